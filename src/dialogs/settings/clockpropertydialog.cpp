/*
 * Edits a clock record owned by the caller. The constructor loads it into the widgets and copies
 * its four addresses into members, the slots enable or grey out fields to suit the chosen
 * direction and trigger mode, and accept() checks the addresses and writes everything back. The
 * record stays untouched until those checks pass, so leaving the dialog any other way drops the
 * edits. setupUi() connects the on_widget_signal slots by name, so renaming a widget or a slot
 * breaks its link.
 */
#include "dialogs/settings/clockpropertydialog.h"
#include "ui_clockpropertydialog.h"

#include "core/helprequest.h"
#include "core/systemsettings.h"
#include "dialogs/dialogkit.h"
#include "dialogs/settings/settingsdialogs.h"

#include <QButtonGroup>

ClockPropertyDialog::ClockPropertyDialog(Project &project, ClockProperty *settings, QWidget *parent)
    : QDialog(parent), ui(new Ui::ClockPropertyDialog), m_project(project), m_settings(settings)
{
    ui->setupUi(this);
    DialogKit::fixSize(this);
    // Button ids double as the stored trigger types, 0 for interval and 1 for address, since
    // accept() saves checkedId() unchanged.
    m_writeMode = new QButtonGroup(this);
    m_writeMode->setObjectName(QStringLiteral("nWriteTriggerType"));
    m_writeMode->addButton(ui->bWriteByTimeInterval, 0);
    m_writeMode->addButton(ui->bWriteByAddrTrigger, 1);
    m_readMode = new QButtonGroup(this);
    m_readMode->setObjectName(QStringLiteral("nReadTriggerType"));
    m_readMode->addButton(ui->bReadByTimeInterval, 0);
    m_readMode->addButton(ui->bReadByAddrTrigger, 1);
    // The ranges have to be in place before the values load, because setValue() clamps to the
    // current range. A stored 0 shows as 1 and a stored 300 as 255, and accept() then saves the
    // clamped number.
    ui->nWriteTimeInterval->setRange(1, 255);
    ui->nReadTimeInterval->setRange(1, 255);

    const ClockProperty &c = *settings;
    ui->bDownloadToHMI->setChecked(c.bDownloadToHMI);
    ui->bWriteToPLC->setChecked(c.bWriteToPLC);
    ui->nWriteDataType->setCurrentIndex(c.writeSync.nDataType);
    ui->nWriteDataLen->setCurrentIndex(c.writeSync.nDataLen);
    ui->sWriteAddr->setText(c.writeSync.sAddr.sShowAddr);
    ui->nWriteTimeInterval->setValue(c.writeSync.nTimeInterval);
    ui->sWriteTriggerAddr->setText(c.writeSync.sTriggerAddr.sShowAddr);
    // A stored mode outside the two leaves neither button checked.
    m_writeMode->setExclusive(false);
    ui->bWriteByTimeInterval->setChecked(c.writeSync.nTriggerType == 0);
    ui->bWriteByAddrTrigger->setChecked(c.writeSync.nTriggerType == 1);
    m_writeMode->setExclusive(true);
    ui->bReadFromPLC->setChecked(c.bReadFromPLC);
    ui->nReadDataType->setCurrentIndex(c.readSync.nDataType);
    ui->nReadDataLen->setCurrentIndex(c.readSync.nDataLen);
    ui->sReadAddr->setText(c.readSync.sAddr.sShowAddr);
    ui->nReadTimeInterval->setValue(c.readSync.nTimeInterval);
    ui->sReadTriggerAddr->setText(c.readSync.sTriggerAddr.sShowAddr);
    // An exclusive group doesn't let setChecked(false) clear its checked button, so the read pair
    // is loaded with exclusivity off too.
    m_readMode->setExclusive(false);
    ui->bReadByTimeInterval->setChecked(c.readSync.nTriggerType == 0);
    ui->bReadByAddrTrigger->setChecked(c.readSync.nTriggerType == 1);
    m_readMode->setExclusive(true);

    // setChecked() doesn't emit clicked(), so the slots are called by hand to match the enabled
    // states to the loaded values.
    on_bWriteToPLC_clicked(c.bWriteToPLC);
    on_bReadFromPLC_clicked(c.bReadFromPLC);
    // If the record has both directions on, the later block wins: write is enabled and read
    // greyed, then read is enabled and write greyed.
    if (c.bWriteToPLC) {
        ui->bWriteToPLC->setEnabled(true);
        ui->bReadFromPLC->setEnabled(false);
    }
    if (c.bReadFromPLC) {
        ui->bReadFromPLC->setEnabled(true);
        ui->bWriteToPLC->setEnabled(false);
    }
    on_bWriteByTimeInterval_clicked(ui->bWriteByTimeInterval->isChecked());
    on_bReadByTimeInterval_clicked(ui->bReadByTimeInterval->isChecked());

    // The line edits show only sShowAddr, so the full addresses are kept here. The address buttons
    // edit these copies, and accept() stores them.
    m_writeAddr = c.writeSync.sAddr;
    m_writeTrigger = c.writeSync.sTriggerAddr;
    m_readAddr = c.readSync.sAddr;
    m_readTrigger = c.readSync.sTriggerAddr;
}

ClockPropertyDialog::~ClockPropertyDialog() { delete ui; }

// The two directions exclude each other: the one switched on greys the other out.
void ClockPropertyDialog::on_bWriteToPLC_clicked(bool checked) { ui->bReadFromPLC->setEnabled(!checked); }
void ClockPropertyDialog::on_bReadFromPLC_clicked(bool checked) { ui->bWriteToPLC->setEnabled(!checked); }

void ClockPropertyDialog::on_bWriteByTimeInterval_clicked(bool checked)
{
    ui->nWriteTimeInterval->setEnabled(checked);
    ui->sWriteTriggerAddr->setEnabled(!checked);
    ui->pushButton_addrBegin_2->setEnabled(!checked);
}

// Runs the interval slot with the opposite state, so one function decides which of the write
// trigger fields are enabled.
void ClockPropertyDialog::on_bWriteByAddrTrigger_clicked(bool checked) { on_bWriteByTimeInterval_clicked(!checked); }

void ClockPropertyDialog::on_bReadByTimeInterval_clicked(bool checked)
{
    ui->nReadTimeInterval->setEnabled(checked);
    ui->sReadTriggerAddr->setEnabled(!checked);
    ui->pushButton_addrBegin_4->setEnabled(!checked);
}

void ClockPropertyDialog::on_bReadByAddrTrigger_clicked(bool checked) { on_bReadByTimeInterval_clicked(!checked); }

void ClockPropertyDialog::on_pushButton_addrBegin_clicked()
{
    // The 1 passed for the clock addresses and the 0 for the trigger addresses match what accept()
    // gives checkAddress().
    DialogKit::enterAddress(&m_writeAddr, 1, this, ui->sWriteAddr);
}

void ClockPropertyDialog::on_pushButton_addrBegin_2_clicked()
{
    DialogKit::enterAddress(&m_writeTrigger, 0, this, ui->sWriteTriggerAddr);
}

void ClockPropertyDialog::on_pushButton_addrBegin_3_clicked()
{
    DialogKit::enterAddress(&m_readAddr, 1, this, ui->sReadAddr);
}

void ClockPropertyDialog::on_pushButton_addrBegin_4_clicked()
{
    DialogKit::enterAddress(&m_readTrigger, 0, this, ui->sReadTriggerAddr);
}

void ClockPropertyDialog::on_buttonBox_helpRequested() { HelpRequest::show(this, 126); }

// The first check to fail returns with the dialog still open and the record unchanged. The write
// and read addresses are checked only when their direction is ticked.
void ClockPropertyDialog::accept()
{
    if (ui->bWriteToPLC->isChecked() && !DialogKit::checkAddress(m_project, &m_writeAddr, tr("写入地址："), ui->sWriteAddr, 1, this))
        return;
    if (ui->bWriteByAddrTrigger->isChecked()
        && !DialogKit::checkAddress(m_project, &m_writeTrigger, tr("写入触发地址："), ui->sWriteTriggerAddr, 0, this))
        return;
    if (ui->bReadFromPLC->isChecked() && !DialogKit::checkAddress(m_project, &m_readAddr, tr("读取地址："), ui->sReadAddr, 1, this))
        return;
    if (ui->bReadByAddrTrigger->isChecked()
        && !DialogKit::checkAddress(m_project, &m_readTrigger, tr("读取触发地址："), ui->sReadTriggerAddr, 0, this))
        return;
    // Both directions are saved in full, even one that is switched off, so its addresses and
    // interval are there when it is switched on again.
    ClockProperty &c = *m_settings;
    c.bDownloadToHMI = ui->bDownloadToHMI->isChecked();
    c.bWriteToPLC = ui->bWriteToPLC->isChecked();
    c.writeSync.nDataType = ui->nWriteDataType->currentIndex();
    c.writeSync.nDataLen = ui->nWriteDataLen->currentIndex();
    c.writeSync.sAddr = m_writeAddr;
    c.writeSync.nTimeInterval = ui->nWriteTimeInterval->value();
    c.writeSync.sTriggerAddr = m_writeTrigger;
    // checkedId() is -1 when neither button of the group is checked.
    c.writeSync.nTriggerType = m_writeMode->checkedId();
    c.bReadFromPLC = ui->bReadFromPLC->isChecked();
    c.readSync.nDataType = ui->nReadDataType->currentIndex();
    c.readSync.nDataLen = ui->nReadDataLen->currentIndex();
    c.readSync.sAddr = m_readAddr;
    c.readSync.nTimeInterval = ui->nReadTimeInterval->value();
    c.readSync.sTriggerAddr = m_readTrigger;
    c.readSync.nTriggerType = m_readMode->checkedId();
    QDialog::accept();
}
