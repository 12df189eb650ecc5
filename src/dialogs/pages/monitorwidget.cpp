/*
 * Edits the monitor of a switch: off, a bit, or a word with several states. The bit and word
 * groups exclude each other, and the click handlers keep them so while announcing the resulting
 * state count or the bit lamp. Both address fields share one address record, which loading fills
 * and saving checks before anything reaches params. Ticking a "same" box requests the operation's
 * address by signal, and the answer comes back through the setOperationAddress functions.
 */
#include "dialogs/pages/monitorwidget.h"
#include "ui_monitorwidget.h"

#include "dialogs/dialogkit.h"
#include "plc/addresstext.h"

Monitorwidget::Monitorwidget(Project &project, QWidget *parent)
    : QWidget(parent), project(project), ui(new Ui::Monitorwidget)
{
    ui->setupUi(this);
    // Custom state values have no editor on this page: the states are 0, 1, 2, ...
    ui->btn_customValue->setEnabled(false);
    ui->label_2->setEnabled(false);
    ui->spinBox_bitIndex->setEnabled(false);
    ui->groupBox->setChecked(false);
    ui->edit_bitAddr->setText(AddressText::defaultAddressText(0));
    ui->edit_wordAddr->setText(AddressText::defaultAddressText(1));
    // The values start as 0, 1, 2 up to the spin box's initial count; later changes of the count
    // only extend or cut this list.
    customValues.clear();
    for (int i = 0; i < ui->spin_statusCount->value(); ++i)
        customValues.append(i);
}

Monitorwidget::~Monitorwidget() { delete ui; }

void Monitorwidget::emitCount() { emit StatusCountChanged(ui->spin_statusCount->value()); }

void Monitorwidget::setOperationType(int type)
{
    nOperationType = type;
    if (type == 4) {
        ui->groupBox->setChecked(true);
        // setChecked does not emit clicked, so the handler is called directly to enable the two
        // groups and announce the states.
        on_groupBox_clicked(true);
        ui->groupBox->setCheckable(false);
    } else {
        // A lamp's group counts as on. Making the group checkable checks it, so the state it
        // had is put back: a change of function must not switch the indicator on or off.
        const bool wasOn = !ui->groupBox->isCheckable() || ui->groupBox->isChecked();
        ui->groupBox->setCheckable(true);
        ui->groupBox->setChecked(wasOn);
    }
}

// Changes the tick only; no state count is announced from here.
void Monitorwidget::setIndicatorChecked(bool on)
{
    const QSignalBlocker block(ui->groupBox);
    ui->groupBox->setChecked(on);
}

void Monitorwidget::showIndicatorGroup()
{
    ui->groupBox->show();
    ui->groupBox->setChecked(true);
    emit StatusCountChanged(2);
}

void Monitorwidget::hideIndicatorGroup()
{
    ui->groupBox->hide();
    emit StatusCountChanged(1);
}

void Monitorwidget::showWordGroup() { ui->group_word->show(); }

void Monitorwidget::hideWordGroup() { ui->group_word->hide(); }

// A field whose "same" box is clear keeps the address entered for it; the bit and the word field
// are decided separately.
void Monitorwidget::setOperationAddress(const QString &text)
{
    if (ui->check_sameBit->isChecked())
        ui->edit_bitAddr->setText(text);
    if (ui->check_sameWord->isChecked())
        ui->edit_wordAddr->setText(text);
}

// A changed kind runs the combo box handler, which puts the default address in the field. A caller
// passing both must therefore set the kind before the address. Kinds outside the list are ignored.
void Monitorwidget::setOperationAddressType(int kind)
{
    if (ui->check_sameBit->isChecked() && kind >= 0 && kind < ui->comboBox_bitAddr->count())
        ui->comboBox_bitAddr->setCurrentIndex(kind);
}

void Monitorwidget::setSameAddressLocked(bool locked)
{
    if (locked) {
        // Only the first lock remembers the boxes. A second call would find them already cleared
        // and overwrite a remembered true with false.
        if (!sameLocked) {
            sameBitBeforeLock = ui->check_sameBit->isChecked();
            sameWordBeforeLock = ui->check_sameWord->isChecked();
            sameLocked = true;
        }
        // Clearing the boxes runs their handlers, which enable the address fields again for manual
        // entry.
        ui->check_sameBit->setChecked(false);
        ui->check_sameWord->setChecked(false);
        ui->check_sameBit->setEnabled(false);
        ui->check_sameWord->setEnabled(false);
        return;
    }
    // This has to come before the restore below, which ticks a box again only if it is enabled,
    // that is, if its group is the one selected.
    ui->check_sameBit->setEnabled(ui->group_bit->isChecked());
    ui->check_sameWord->setEnabled(ui->group_word->isChecked());
    // A lamp that followed the operation before the function was a lamp follows the new
    // operation again; checking the box takes the operation's address and kind.
    if (sameLocked) {
        sameLocked = false;
        if (sameBitBeforeLock && ui->check_sameBit->isEnabled())
            ui->check_sameBit->setChecked(true);
        if (sameWordBeforeLock && ui->check_sameWord->isEnabled())
            ui->check_sameWord->setChecked(true);
    }
}

// Off means one state. On resumes the selected kind: the bit group reports a bit lamp, otherwise
// the word group is selected and the spin box's count goes out.
void Monitorwidget::on_groupBox_clicked(bool on)
{
    if (!on) {
        emit StatusCountChanged(1);
        return;
    }
    ui->group_bit->setEnabled(true);
    ui->group_word->setEnabled(true);
    if (ui->group_bit->isChecked()) {
        ui->group_bit->setChecked(true);
        on_group_bit_clicked(true);
    } else {
        ui->group_word->setChecked(true);
        emitCount();
    }
}

void Monitorwidget::on_group_bit_clicked(bool on)
{
    // Unticking one group selects the other. setChecked emits no clicked signal, so the two
    // handlers do not call each other.
    ui->group_word->setChecked(!on);
    // The "same" box is offered only for operation types 0 and 1, and only while its group is
    // selected.
    ui->check_sameBit->setEnabled(nOperationType <= 1 && on);
    if (on)
        emit signalBitLamp();
    else
        emitCount();
}

void Monitorwidget::on_group_word_clicked(bool on)
{
    ui->group_bit->setChecked(!on);
    ui->check_sameWord->setEnabled(nOperationType <= 1 && on);
    if (on)
        emitCount();
    else
        emit signalBitLamp();
}

// Entry 0 is a bit address and any other a word address, for which a bit index is needed too. The
// text is replaced by the default of the new kind, so code that sets both must write the address
// last.
void Monitorwidget::on_comboBox_bitAddr_currentIndexChanged(int index)
{
    const bool word = index != 0;
    ui->edit_bitAddr->setText(AddressText::defaultAddressText(word ? 1 : 0));
    ui->label_2->setEnabled(word);
    ui->spinBox_bitIndex->setEnabled(word);
}

void Monitorwidget::on_check_sameBit_stateChanged(int state)
{
    const bool same = state == Qt::Checked;
    // Runs for ticks made by code as well as by the user, so loading a tied monitor also requests
    // the operation's address.
    if (same)
        emit signalSetCheckSame(0);
    ui->comboBox_bitAddr->setEnabled(!same);
    ui->edit_bitAddr->setEnabled(!same);
    ui->btn_bitAddr->setEnabled(!same);
}

void Monitorwidget::on_check_sameWord_stateChanged(int state)
{
    const bool same = state == Qt::Checked;
    if (same)
        emit signalSetCheckSame(0);
    ui->edit_wordAddr->setEnabled(!same);
    ui->btn_wordAddr->setEnabled(!same);
}

void Monitorwidget::on_spin_statusCount_valueChanged(int count)
{
    // Existing values survive a change of the count and new ones equal their position: growing
    // from 2 to 4 appends 2 and 3. Values cut off by shrinking are not remembered.
    while (customValues.size() < count)
        customValues.append(double(customValues.size()));
    if (customValues.size() > count)
        customValues.resize(qMax(0, count));
    emit StatusCountChanged(count);
}

void Monitorwidget::on_btn_bitAddr_clicked()
{
    DialogKit::enterAddress(&monitorAddress, ui->comboBox_bitAddr->currentIndex() == 0 ? 0 : 1,
                             this, ui->edit_bitAddr);
}

void Monitorwidget::on_btn_wordAddr_clicked() { DialogKit::enterAddress(&monitorAddress, 1, this, ui->edit_wordAddr); }

void Monitorwidget::loadFromItem(QGraphicsItem *control)
{
    auto *item = dynamic_cast<SwitchItem *>(control);
    if (!item)
        return;
    params = item->monitor;
    switch (params.nMode) {
    case 1:
        ui->groupBox->setChecked(true);
        ui->group_bit->setChecked(true);
        ui->group_word->setChecked(false);
        // Set before the address, because a change of this box resets the address text to a
        // default.
        ui->comboBox_bitAddr->setCurrentIndex(params.bWordAddress ? 1 : 0);
        ui->edit_bitAddr->setText(params.addrMonitor.sShowAddr);
        ui->spinBox_bitIndex->setValue(params.nBitIndex);
        // Ticked after the address is filled in, since the tick requests the operation's address
        // and disables the fields.
        ui->check_sameBit->setChecked(params.bSameAsOperation);
        break;
    case 2:
        ui->groupBox->setChecked(true);
        ui->group_word->setChecked(true);
        ui->edit_wordAddr->setText(params.addrMonitor.sShowAddr);
        DialogKit::selectIndex(ui->combo_dataType, params.nDataType);
        ui->check_sameWord->setChecked(params.bSameAsOperation);
        ui->spin_statusCount->setValue(params.nStateCount);
        // Assigned after the spin box, whose handler resizes customValues and would otherwise
        // alter the loaded values.
        customValues = params.customValues;
        // Unticks the bit group, sets whether the "same" box can be used and announces the loaded
        // state count.
        on_group_word_clicked(true);
        break;
    case 0:
        ui->groupBox->setChecked(false);
        on_groupBox_clicked(false);
        ui->group_bit->setEnabled(false);
        ui->group_word->setEnabled(false);
        return;
    default:
        return;
    }
    // The fields show only the address text; the whole record is kept for the address dialog and
    // for savePage. Modes other than 1 and 2 return earlier and leave it untouched.
    monitorAddress = params.addrMonitor;
}

bool Monitorwidget::savePage()
{
    // A lamp's group is not checkable and so never counts as off. When the indicator is off only
    // the mode and the state count change; the other fields of params keep their values.
    if (ui->groupBox->isCheckable() && !ui->groupBox->isChecked()) {
        params.nMode = 0;
        params.nStateCount = 1;
        return true;
    }
    if (ui->group_bit->isChecked()) {
        const bool word = ui->comboBox_bitAddr->currentIndex() != 0;
        // The check comes before any write to params, so a rejected address leaves the last saved
        // record intact.
        if (!DialogKit::checkAddress(project, &monitorAddress, tr("监视地址"), ui->edit_bitAddr, word ? 1 : 0, this)) {
            ui->edit_bitAddr->setFocus();
            return false;
        }
        monitorAddress.nLength = 1;
        params.nMode = 1;
        params.addrMonitor = monitorAddress;
        // A bit has two states, whatever the spin box of the word group shows.
        params.nStateCount = 2;
        params.bSameAsOperation = ui->check_sameBit->isChecked();
        params.bWordAddress = word;
        params.nBitIndex = ui->spinBox_bitIndex->value();
        return true;
    }
    if (ui->group_word->isChecked()) {
        if (!DialogKit::checkAddress(project, &monitorAddress, tr("监视地址"), ui->edit_wordAddr, 1, this)) {
            ui->edit_wordAddr->setFocus();
            return false;
        }
        // Data type entry 1 takes a length of 2, the others a length of 1.
        monitorAddress.nLength = ui->combo_dataType->currentIndex() == 1 ? 2 : 1;
        params.nMode = 2;
        params.addrMonitor = monitorAddress;
        params.bSameAsOperation = ui->check_sameWord->isChecked();
        params.nDataType = ui->combo_dataType->currentIndex();
        params.nStateCount = ui->spin_statusCount->value();
        params.customValues = customValues;
        return true;
    }
    return true;
}
