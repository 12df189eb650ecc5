/*
 * Moves a MultiStateOperation between a record and the form. loadInfo fills the widgets and the
 * two working addresses; savePage checks both addresses and only then writes operation. The state
 * values live apart in stateValues, whose length follows the number of states, and each run of
 * that slot announces the count with StatusCountChanged.
 */
#include "dialogs/pages/qmstatebtn.h"
#include "ui_qmstatebtn.h"

#include "dialogs/dialogkit.h"
#include "plc/addresstext.h"

QMStateBtn::QMStateBtn(Project &project, QWidget *parent)
    : QWidget(parent), project(project), ui(new Ui::QMStateBtn)
{
    ui->setupUi(this);
    const QList<QAbstractButton *> modes{ui->RB_keyinput,      ui->RB_IncreasePro,   ui->RB_DecreasePro,
                                         ui->RB_IncreaseProRe, ui->RB_DecreaseProRE, ui->RB_Holding};
    // The position in the list becomes the button's id, and savePage stores that id as nMode.
    // Reordering the list would change the meaning of stored modes.
    for (int id = 0; id < modes.size(); ++id)
        ui->buttonGroup->setId(modes.at(id), id);
    ui->LE_Monitor->setText(AddressText::defaultAddressText(1));
    ui->LE_WriteAddr->setText(AddressText::defaultAddressText(1));
}

QMStateBtn::~QMStateBtn() { delete ui; }

void QMStateBtn::on_SP_TotalNO_valueChanged(int count)
{
    // A new state gets its own index as value: going from 3 to 5 states appends 3 and 4. Shrinking
    // drops the values at the end, so growing again brings back the index values, not the dropped
    // ones.
    while (stateValues.size() < count)
        stateValues.append(double(stateValues.size()));
    if (stateValues.size() > count)
        stateValues.resize(qMax(0, count));
    emit StatusCountChanged(count);
}

void QMStateBtn::on_CK_ASSame_clicked(bool on)
{
    if (ui->LE_Monitor->text().isEmpty())
        return;
    if (on)
        ui->LE_WriteAddr->setText(ui->LE_Monitor->text());
    ui->LE_Monitor->setEnabled(!on);
    ui->LE_WriteAddr->setEnabled(!on);
    // The panel writes to the monitor address then: a write address entered would be lost.
    ui->PB_WriteAddr->setEnabled(!on);
}

void QMStateBtn::on_PB_MonitorAddr_clicked()
{
    if (DialogKit::enterAddress(&monitorAddress, 1, this, ui->LE_Monitor) && ui->CK_ASSame->isChecked())
        ui->LE_WriteAddr->setText(ui->LE_Monitor->text());
}

void QMStateBtn::on_PB_WriteAddr_clicked() { DialogKit::enterAddress(&writeAddress, 1, this, ui->LE_WriteAddr); }

void QMStateBtn::loadInfo(const MultiStateOperation &op)
{
    DialogKit::selectIndex(ui->CB_DataType, op.nDataType);
    ui->CK_ASSame->setChecked(op.bSameAddress);
    ui->LE_Monitor->setText(op.addrMonitor.sShowAddr);
    ui->LE_WriteAddr->setText(op.addrWrite.sShowAddr);
    monitorAddress = op.addrMonitor;
    writeAddress = op.addrWrite;
    ui->SP_TotalNO->setValue(op.nStateCount);
    // A mode this page does not offer leaves the buttons as they are.
    if (QAbstractButton *mode = ui->buttonGroup->button(op.nMode))
        mode->setChecked(true);
    // setChecked does not emit clicked, so the slot is called by hand to set the enabled state of
    // the write field and its button.
    on_CK_ASSame_clicked(ui->CK_ASSame->isChecked());
    // The spin box signals only a real change; this emit announces the count even when the box
    // already showed it.
    emit StatusCountChanged(op.nStateCount);
}

bool QMStateBtn::savePage()
{
    if (!DialogKit::checkAddress(project, &monitorAddress, tr("监控地址"), ui->LE_Monitor, 1, this)) {
        ui->LE_Monitor->setFocus();
        return false;
    }
    if (!DialogKit::checkAddress(project, &writeAddress, tr("写入地址"), ui->LE_WriteAddr, 1, this)) {
        ui->LE_WriteAddr->setFocus();
        return false;
    }
    operation.nDataType = ui->CB_DataType->currentIndex();
    operation.bSameAddress = ui->CK_ASSame->isChecked();
    operation.addrMonitor = monitorAddress;
    operation.addrWrite = writeAddress;
    operation.nStateCount = ui->SP_TotalNO->value();
    operation.nMode = ui->buttonGroup->checkedId();
    operation.values = stateValues;
    return true;
}
