/*
 * Edits one transfer entry through private copies of its three addresses. The constructor fills
 * the form from the entry, the address buttons change the copies, and accept() checks the form and
 * copies before writing everything back. Cancelling, or a refused OK, therefore leaves the entry
 * as it was. The selected data type decides which kind of address is asked for and how much memory
 * one element takes.
 */
#include "dialogs/settings/datatranspropertydialog.h"
#include "ui_datatranspropertydialog.h"

#include "core/globals.h"
#include "core/reciperecords.h"
#include "dialogs/dialogkit.h"
#include "format/compiledaddr.h"
#include "plc/addresstext.h"

#include <QButtonGroup>

DataTransPropertyDialog::DataTransPropertyDialog(Project &project, DataTransProperty *entry, QWidget *parent)
    : QDialog(parent), ui(new Ui::DataTransPropertyDialog), m_project(project), m_entry(entry)
{
    ui->setupUi(this);
    DialogKit::fixSize(this);
    ui->nTimeInterval->setRange(1, 60);
    // Wider than the 1 to 64 that accept() takes: 65 can be entered here and is refused there with
    // a message.
    ui->nDataLen->setRange(1, 999999);
    if (ui->label_9->text().isEmpty())
        ui->label_9->setText(tr("传输方式："));
    // The button ids are the stored nTriggerType values: 0 for the time interval, 1 for the
    // address trigger.
    m_mode = new QButtonGroup(this);
    m_mode->setObjectName(QStringLiteral("nTriggerType"));
    m_mode->addButton(ui->bTimeInterval, 0);
    m_mode->addButton(ui->bAddrTrigger, 1);

    ui->nDataType->setCurrentIndex(entry->nDataType);
    ui->nDataLen->setValue(entry->nDataLen);
    // An nTriggerType other than 0 or 1 has no button, so the group stays as the form set it up.
    if (QAbstractButton *b = m_mode->button(entry->nTriggerType))
        b->setChecked(true);
    ui->nTimeInterval->setValue(entry->nTimeInterval);
    ui->sTriggerAddr->setText(entry->sTriggerAddr.sShowAddr);
    ui->sSrcAddr->setText(entry->sSrcAddr.sShowAddr);
    ui->sDestAddr->setText(entry->sDestAddr.sShowAddr);
    m_trigger = entry->sTriggerAddr;
    m_src = entry->sSrcAddr;
    m_dest = entry->sDestAddr;

    // toggled reports changes alone, so the panels' first state has to be set by hand after the
    // mode is checked.
    ui->fTimeInterval->setVisible(ui->bTimeInterval->isChecked());
    ui->fAddrTrigger->setVisible(ui->bAddrTrigger->isChecked());
    connect(ui->bTimeInterval, &QAbstractButton::toggled, ui->fTimeInterval, &QWidget::setVisible);
    connect(ui->bAddrTrigger, &QAbstractButton::toggled, ui->fAddrTrigger, &QWidget::setVisible);
    // Connected after the filling, so that opening an entry resets none of its addresses.
    connect(ui->nDataType, &QComboBox::currentIndexChanged, this, &DataTransPropertyDialog::dataTypeChanged);
}

DataTransPropertyDialog::~DataTransPropertyDialog() { delete ui; }

// Type 0 gives address kind 0, types 1 and up give kind 1; the pickers and the checks must both
// use this value.
int DataTransPropertyDialog::dataKind() const { return ui->nDataType->currentIndex() == 0 ? 0 : 1; }

// An address chosen for the old type may not suit the new one, so source and destination both go
// back to the default. The trigger address does not depend on the data type and stays.
void DataTransPropertyDialog::dataTypeChanged(int index)
{
    m_src = AddressText::defaultAddress(index == 0);
    m_dest = AddressText::defaultAddress(index == 0);
    ui->sSrcAddr->setText(m_src.sShowAddr);
    ui->sDestAddr->setText(m_dest.sShowAddr);
}

void DataTransPropertyDialog::on_pushButton_addrBegin_clicked()
{
    DialogKit::enterAddress(&m_trigger, 0, this, ui->sTriggerAddr);
}

void DataTransPropertyDialog::on_pushButton_addrBegin_2_clicked()
{
    DialogKit::enterAddress(&m_src, dataKind(), this, ui->sSrcAddr);
}

void DataTransPropertyDialog::on_pushButton_addrBegin_3_clicked()
{
    DialogKit::enterAddress(&m_dest, dataKind(), this, ui->sDestAddr);
}

void DataTransPropertyDialog::accept()
{
    const int kind = dataKind();
    // The trigger address is checked just in address mode; in interval mode it is stored
    // unchecked.
    if (ui->bAddrTrigger->isChecked()
        && !DialogKit::checkAddress(m_project, &m_trigger, englishUi ? tr("Trigger Addr:") : tr("触发地址："), ui->sTriggerAddr, 0, this))
        return;
    if (!DialogKit::checkAddress(m_project, &m_src, tr("源地址："), ui->sSrcAddr, kind, this))
        return;
    if (!DialogKit::checkAddress(m_project, &m_dest, tr("目标地址："), ui->sDestAddr, kind, this))
        return;
    const int n = ui->nDataLen->text().toInt();
    if (n < 1 || n > 64) {
        DialogKit::warnUntitled(this, englishUi ? tr("The length must be between 1 and 64") : tr("长度要在1-64之间"));
        ui->nDataLen->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The panel copies nothing of a run that leaves its internal memory.
    const qint64 units = qint64(n) * (ui->nDataType->currentIndex() == 2 ? 2 : 1);
    const struct
    {
        const PlcAddress &address;
        QString label;
        QLineEdit *edit;
    } runs[] = {{m_src, tr("源地址："), ui->sSrcAddr}, {m_dest, tr("目标地址："), ui->sDestAddr}};
    // Stops at the first run that does not fit, the source before the destination. With type index
    // 2 each element takes two units, so a length of 40 is tested as 80 units while the message
    // still says 40.
    for (const auto &run : runs) {
        qint64 last = 0;
        if (DialogKit::internalRunFits(run.address, units, &last))
            continue;
        DialogKit::warnUntitled(this, tr("%1%2起的%3个数据到%4%5，超出内部地址%4%6！")
                                       .arg(run.label, run.address.sShowAddr)
                                       .arg(n)
                                       .arg(run.address.sRegName.toUpper())
                                       .arg(last)
                                       .arg(INTERNAL_LAST));
        run.edit->setFocus(Qt::OtherFocusReason);
        run.edit->selectAll();
        return;
    }
    // Reached after every check has passed, so the entry is not left half updated.
    m_entry->nDataType = ui->nDataType->currentIndex();
    m_entry->nDataLen = ui->nDataLen->value();
    m_entry->nTriggerType = m_mode->checkedId();
    m_entry->nTimeInterval = ui->nTimeInterval->value();
    m_entry->sTriggerAddr = m_trigger;
    m_entry->sSrcAddr = m_src;
    m_entry->sDestAddr = m_dest;
    QDialog::accept();
}
