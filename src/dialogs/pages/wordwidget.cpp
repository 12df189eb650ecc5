/*
 * Edits what a word switch writes and how. The data type sets validators, limit texts and digit
 * ranges through applyDataTypeLimits; the operation decides which fields are visible and applies
 * those limits again. As each of these changes resets the limits, loadInfo must select type and
 * operation before it fills in the record's own limits. savePage checks the address and then fills
 * op.
 */
#include "dialogs/pages/wordwidget.h"
#include "ui_wordwidget.h"

#include "core/doublevalidator.h"
#include "dialogs/dialogkit.h"
#include "plc/addresstext.h"

#include <QLocale>

namespace {
// These types take two words; savePage gives their addresses length 2.
bool is32Bit(int dataType) { return dataType == 1 || dataType == 3 || dataType == 5 || dataType == 6; }

// A field's number; 0 when its text is none.
double numberOf(const QString &text)
{
    // The user's locale is tried first, so "1,5" is 1.5 where the comma is the decimal sign. Text
    // the locale refuses gets a second try in the plain notation with a point, and an empty field
    // ends as 0.
    bool ok = false;
    double value = QLocale().toDouble(text, &ok);
    if (!ok)
        value = text.toDouble(&ok);
    return ok ? value : 0;
}
} // namespace

// digits is the length of the longest number without its sign: 65535 has 5, 4294967295 has 10. The
// default row, also used for index -1 of an empty selection, has 0 digits and so leaves no room in
// the digit boxes.
WordWidget::Limits WordWidget::limitsOf(int dataType)
{
    switch (dataType) {
    case 0: return {0, 65535, 5};
    case 1: return {0, 4294967295.0, 10};
    case 2: return {-32768, 32767, 5};
    case 3: return {-2147483648.0, 2147483647, 10};
    case 4: return {0, 9999, 4};
    case 5: return {0, 99999999, 8};
    case 6: return {-2147483648.0, 2147483647, 10};
    default: return {-2147483648.0, 2147483647, 0};
    }
}

WordWidget::WordWidget(Project &project, QWidget *parent) : QWidget(parent), project(project), ui(new Ui::WordWidget)
{
    ui->setupUi(this);
    ui->comboBox_dataType->setCurrentIndex(2);
    // Called directly because the index signal does not come when the list already stood at 2.
    applyDataTypeLimits();
    showOperationFields(0);
    ui->edit_operatingAddr->setText(AddressText::defaultAddressText(1));
}

WordWidget::~WordWidget() { delete ui; }

void WordWidget::showOperationFields(int operation)
{
    // All parts start hidden and each case names what its operation needs. An unknown operation
    // returns early and leaves the visible fields alone.
    bool constant = false, minimum = false, maximum = false, total = false, decimals = false;
    switch (operation) {
    case 0: constant = true; break;
    case 1: minimum = maximum = total = decimals = true; break;
    case 2: minimum = maximum = total = true; break;
    case 3: constant = maximum = true; break;
    case 4: constant = minimum = true; break;
    case 5:
    case 6: constant = minimum = maximum = true; break;
    default: return;
    }
    ui->label_5->setVisible(constant);
    ui->edit_value->setVisible(constant);
    ui->label_6->setVisible(minimum);
    ui->edit_min->setVisible(minimum);
    ui->label_7->setVisible(maximum);
    ui->edit_max->setVisible(maximum);
    ui->label_8->setVisible(total);
    ui->spin_total->setVisible(total);
    ui->label_9->setVisible(decimals);
    ui->spin_dot->setVisible(decimals);
}

void WordWidget::on_comboBox_operateType_currentIndexChanged(int operation)
{
    showOperationFields(operation);
    // A new operation also puts the limit texts back to the full range of the type and the digit
    // counts to their defaults.
    applyDataTypeLimits();
}

void WordWidget::applyDataTypeLimits()
{
    const Limits l = limitsOf(ui->comboBox_dataType->currentIndex());
    // One validator serves the three fields; the old one goes with its limits.
    auto *next = new DoubleValidator(l.minimum, l.maximum, l.digits, this);
    ui->edit_value->setValidator(next);
    ui->edit_max->setValidator(next);
    ui->edit_min->setValidator(next);
    // Deleted after all three fields have the new validator, so none of them is left with the old
    // one. On the first call the pointer is null and delete does nothing.
    delete validator;
    validator = next;
    ui->edit_max->setText(DialogKit::numberText(l.maximum));
    ui->edit_min->setText(DialogKit::numberText(l.minimum));
    // The ranges come before the values, as setValue clamps to them. Type 4 has 4 digits, which
    // allows 0 to 4 in total and 0 to 3 decimals.
    ui->spin_total->setRange(0, l.digits);
    ui->spin_dot->setRange(0, qMax(0, l.digits - 1));
    ui->spin_total->setValue(4);
    ui->spin_dot->setValue(0);
}

void WordWidget::loadInfo(const WordOperation &operation)
{
    op = operation;
    ui->edit_operatingAddr->setText(operation.addrWrite.sShowAddr);
    DialogKit::selectIndex(ui->comboBox_dataType, operation.nDataType);
    DialogKit::selectIndex(ui->comboBox_operateType, operation.nOperation);
    ui->edit_value->setText(DialogKit::numberText(operation.dConstant));
    writeAddress = operation.addrWrite;
    // Run by hand, as selecting an entry that was already current gives no signal. It overwrites
    // limits and digit counts, so those follow below; edit_value is not touched and may be filled
    // before.
    on_comboBox_operateType_currentIndexChanged(ui->comboBox_operateType->currentIndex());
    ui->edit_value->setEnabled(true);
    ui->edit_max->setText(DialogKit::numberText(operation.dMax));
    ui->edit_min->setText(DialogKit::numberText(operation.dMin));
    secondAddress = operation.addrSecond;
    // Clamped to the range of the data type: 6 digits stored with type 0 show as 5.
    ui->spin_total->setValue(operation.nTotalDigits);
    ui->spin_dot->setValue(operation.nDecimals);
}

bool WordWidget::savePage()
{
    if (!DialogKit::checkAddress(project, &writeAddress, tr("写入地址"), ui->edit_operatingAddr, 1, this)) {
        ui->edit_operatingAddr->setFocus();
        return false;
    }
    const int dataType = ui->comboBox_dataType->currentIndex();
    // Both addresses get the length of the data type: type 3 gives 2, type 2 gives 1.
    const int length = is32Bit(dataType) ? 2 : 1;
    writeAddress.nLength = length;
    secondAddress.nLength = length;
    op.addrWrite = writeAddress;
    op.nOperation = ui->comboBox_operateType->currentIndex();
    op.nDataType = dataType;
    op.dConstant = numberOf(ui->edit_value->text());
    op.dMax = numberOf(ui->edit_max->text());
    op.dMin = numberOf(ui->edit_min->text());
    op.nTotalDigits = ui->spin_total->text().toInt();
    op.nDecimals = ui->spin_dot->text().toInt();
    op.addrSecond = secondAddress;
    return true;
}

// The text as it stands in the field, which need not have passed a check.
QString WordWidget::addressText() const { return ui->edit_operatingAddr->text(); }

void WordWidget::on_btn_wordAddr_clicked()
{
    DialogKit::enterAddress(&writeAddress, 1, this, ui->edit_operatingAddr);
}
