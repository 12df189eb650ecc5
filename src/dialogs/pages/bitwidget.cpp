/*
 * Edits the address and operation of a bit switch. The address being entered lives in
 * writeAddress, and savePage moves it into the record only once it has passed the check.
 */
#include "dialogs/pages/bitwidget.h"
#include "ui_bitwidget.h"

#include "dialogs/dialogkit.h"
#include "plc/addresstext.h"

BitWidget::BitWidget(Project &project, QWidget *parent) : QWidget(parent), project(project), ui(new Ui::BitWidget)
{
    ui->setupUi(this);
    ui->edit_operatingAddr->setText(AddressText::defaultAddressText(0));
}

BitWidget::~BitWidget() { delete ui; }

void BitWidget::loadInfo(const BitOperation &operation)
{
    // This already sends AddrChanged, before writeAddress and op are updated, so a listener has to
    // use the text it is given.
    ui->edit_operatingAddr->setText(operation.addrWrite.sShowAddr);
    DialogKit::selectIndex(ui->comboBox_operateType, operation.nOperation);
    writeAddress = operation.addrWrite;
    op = operation;
}

bool BitWidget::savePage()
{
    if (!DialogKit::checkAddress(project, &writeAddress, tr("写入地址"), ui->edit_operatingAddr, 0, this)) {
        ui->edit_operatingAddr->setFocus();
        return false;
    }
    // The record covers one bit, whatever length the address came with.
    writeAddress.nLength = 1;
    op.addrWrite = writeAddress;
    op.nOperation = ui->comboBox_operateType->currentIndex();
    return true;
}

QString BitWidget::addressText() const { return ui->edit_operatingAddr->text(); }

void BitWidget::on_btn_bitAddr_clicked() { DialogKit::enterAddress(&writeAddress, 0, this, ui->edit_operatingAddr); }
