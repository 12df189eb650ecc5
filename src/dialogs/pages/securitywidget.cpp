/*
 * Shows and collects the access settings of a control: touch, visibility and unlock notice. Touch
 * and show have the same widgets, so a Condition bundles each set and showCondition and
 * conditionMode serve both. The address members are working copies filled by loading, by the
 * address buttons and by the checks in savePage; info is written once all three checks have
 * passed.
 */
#include "dialogs/pages/securitywidget.h"
#include "ui_securitywidget.h"

#include "controls/qvisableitem.h"
#include "dialogs/dialogkit.h"
#include "items/qitemgroup.h"

namespace {

// One condition (touch or show): the by-bit and by-level groups, the bit's field, its "1"
// radio and the level list.
struct Condition
{
    QGroupBox *byBit;
    QGroupBox *byLevel;
    QLineEdit *edit;
    QRadioButton *one;
    QRadioButton *zero;
    QComboBox *level;
};

// Modes are 0 by bit, 1 by level, 2 neither and 3 both. Mode 3 with enabled true checks both
// groups; with enabled false both are unchecked whatever the mode says. A part that is off keeps
// its former text, radio and level, and scratch is not touched.
void showCondition(const Condition &c, bool enabled, int mode, const PlcAddress &address, int bitState,
                   int level, PlcAddress *scratch)
{
    const bool byBit = enabled && (mode == 0 || mode == 3);
    const bool byLevel = enabled && (mode == 1 || mode == 3);
    c.byBit->setChecked(byBit);
    c.byLevel->setChecked(byLevel);
    if (byBit) {
        c.edit->setText(address.sShowAddr);
        *scratch = address;
        (bitState == 1 ? c.one : c.zero)->setChecked(true);
    }
    // A level the list does not have leaves the selection as it is.
    if (byLevel && level >= 0 && level < c.level->count())
        c.level->setCurrentIndex(level);
}

// The mode the two sub-groups make, read whether or not their parent group is on.
int conditionMode(const Condition &c)
{
    // The inverse of showCondition: both groups checked give 3, the bit group alone 0, the level
    // group alone 1, and none 2.
    const bool byBit = c.byBit->isChecked(), byLevel = c.byLevel->isChecked();
    if (byBit && byLevel)
        return 3;
    if (byBit)
        return 0;
    return byLevel ? 1 : 2;
}

// Gives a pair of radios a definite answer when neither is set, with "1" as the default; an
// existing choice is kept.
void checkOneWhenUnset(QRadioButton *one, QRadioButton *zero)
{
    if (!one->isChecked() && !zero->isChecked())
        one->setChecked(true);
}

} // namespace

SecurityWidget::SecurityWidget(Project &project, QWidget *parent)
    : QWidget(parent), project(project), ui(new Ui::SecurityWidget)
{
    ui->setupUi(this);
    // The groups sit at fixed places: a dialog that lays out its tabs gives the page its
    // whole form, never less.
    setMinimumSize(size());
    ui->GroupV->setChecked(false);
    ui->groupBox_Notice->setChecked(false);
    ui->groupBox_Touch->setChecked(false);
}

SecurityWidget::~SecurityWidget() { delete ui; }

void SecurityWidget::loadFromItem(QGraphicsItem *shown)
{
    // The pointer is kept for shownItem even when the item turns out to be no control and the page
    // shows nothing of it.
    item = shown;
    if (!shown || shown->type() != QItemGroup::Type)
        return;
    if (auto *control = dynamic_cast<QVisableItem *>(shown))
        showSecurityInfo(control->securityInfo());
}

void SecurityWidget::showSecurityInfo(const SecurityInfo &r)
{
    // The parent groups get their own flags first; the same flags then go to showCondition, which
    // checks no sub-group under a disabled condition.
    ui->groupBox_Touch->setChecked(r.bTouchEnabled);
    ui->GroupV->setChecked(r.bShowEnabled);
    showCondition({ui->groupBox_TouchByBit, ui->groupBox_touchlevel, ui->edit_ctlAddrT, ui->radioButton_1,
                   ui->radioButton_2, ui->comboBox_Touch_UserLevel},
                  r.bTouchEnabled, r.nTouchMode, r.addrTouch, r.nTouchBitState, r.nTouchLevel, &touchAddress);
    showCondition({ui->groupBox_ShowByBit, ui->groupBox_showlevel, ui->edit_ctlAddrV, ui->radioButton_5,
                   ui->radioButton_6, ui->comboBox_Show_UserLevel},
                  r.bShowEnabled, r.nShowMode, r.addrShow, r.nShowBitState, r.nShowLevel, &showAddress);
    ui->groupBox_Notice->setChecked(r.bNoticeEnabled);
    if (r.bNoticeEnabled) {
        ui->edit_noticeAddr->setText(r.addrNotice.sShowAddr);
        noticeAddress = r.addrNotice;
        (r.nNoticeBitState == 1 ? ui->radioButton_3 : ui->radioButton_4)->setChecked(true);
    }
}

bool SecurityWidget::savePage()
{
    // The default text is really written into the field, so it stays there if a later check fails
    // and the dialog remains open.
    const QString unused = QStringLiteral("LB0");
    // A field whose group is off is checked as the default address, so a stale text never
    // blocks the dialog.
    if (!(ui->groupBox_Touch->isChecked() && ui->groupBox_TouchByBit->isChecked()))
        ui->edit_ctlAddrT->setText(unused);
    if (!DialogKit::checkAddress(project, &touchAddress, tr("触控控制地址"), ui->edit_ctlAddrT, 0, this)) {
        ui->edit_ctlAddrT->setFocus();
        return false;
    }
    if (!(ui->GroupV->isChecked() && ui->groupBox_ShowByBit->isChecked()))
        ui->edit_ctlAddrV->setText(unused);
    if (!DialogKit::checkAddress(project, &showAddress, tr("显现控制地址"), ui->edit_ctlAddrV, 0, this)) {
        ui->edit_ctlAddrV->setFocus();
        return false;
    }
    if (!ui->groupBox_Notice->isChecked())
        ui->edit_noticeAddr->setText(unused);
    if (!DialogKit::checkAddress(project, &noticeAddress, tr("解锁通知地址"), ui->edit_noticeAddr, 0, this)) {
        ui->edit_noticeAddr->setFocus();
        return false;
    }
    // A bit condition covers one address, so the length is fixed here, after the checks and before
    // the copies into info.
    touchAddress.nLength = 1;
    showAddress.nLength = 1;

    const Condition touch{ui->groupBox_TouchByBit, ui->groupBox_touchlevel, ui->edit_ctlAddrT, ui->radioButton_1,
                          ui->radioButton_2, ui->comboBox_Touch_UserLevel};
    // Nothing from here on can refuse, so the record is never left half written.
    info.bTouchEnabled = ui->groupBox_Touch->isChecked();
    // The mode is stored even when touch is off. With touch off and its by-bit group checked, mode
    // 0 is stored, and the field was set to LB0 above.
    info.nTouchMode = conditionMode(touch);
    // Just the parts the mode uses are written. In mode 1 the level is stored, while addrTouch and
    // nTouchBitState keep what info held before.
    if (info.nTouchMode == 0 || info.nTouchMode == 3) {
        info.addrTouch = touchAddress;
        info.nTouchBitState = ui->radioButton_1->isChecked() ? 1 : 0;
    }
    if (info.nTouchMode == 1 || info.nTouchMode == 3)
        info.nTouchLevel = ui->comboBox_Touch_UserLevel->currentIndex();

    info.bNoticeEnabled = ui->groupBox_Notice->isChecked();
    // With the notice off, its bit state and address in info stay as they were; bNoticeEnabled
    // tells whether they count.
    if (info.bNoticeEnabled) {
        info.nNoticeBitState = ui->radioButton_3->isChecked() ? 1 : 0;
        info.addrNotice = noticeAddress;
    }

    const Condition show{ui->groupBox_ShowByBit, ui->groupBox_showlevel, ui->edit_ctlAddrV, ui->radioButton_5,
                         ui->radioButton_6, ui->comboBox_Show_UserLevel};
    // The show condition follows the same rules as touch, with its own groups, radios and level
    // list.
    info.bShowEnabled = ui->GroupV->isChecked();
    info.nShowMode = conditionMode(show);
    if (info.nShowMode == 0 || info.nShowMode == 3) {
        info.addrShow = showAddress;
        info.nShowBitState = ui->radioButton_5->isChecked() ? 1 : 0;
    }
    if (info.nShowMode == 1 || info.nShowMode == 3)
        info.nShowLevel = ui->comboBox_Show_UserLevel->currentIndex();
    return true;
}

void SecurityWidget::setTouchGroupsVisible(bool visible)
{
    ui->groupBox_Touch->setVisible(visible);
    ui->groupBox_TouchByBit->setVisible(visible);
    ui->groupBox_Notice->setVisible(visible);
}

void SecurityWidget::setTouchVisible(bool visible) { ui->groupBox_Touch->setVisible(visible); }

void SecurityWidget::setNoticeVisible(bool visible) { ui->groupBox_Notice->setVisible(visible); }

void SecurityWidget::setTouchEnabled(bool enabled)
{
    // The checks are cleared before the groups are disabled, so savePage stores both as off.
    // Enabling later does not bring the checks back.
    if (!enabled) {
        ui->groupBox_Touch->setChecked(false);
        ui->groupBox_Notice->setChecked(false);
    }
    ui->groupBox_Touch->setEnabled(enabled);
    ui->groupBox_Notice->setEnabled(enabled);
}

void SecurityWidget::setTouchDisabled(bool disabled)
{
    ui->groupBox_Touch->setDisabled(disabled);
    ui->groupBox_Notice->setDisabled(disabled);
}

// The three address buttons ask for kind 0, a bit address, the same kind savePage checks the
// fields for.
void SecurityWidget::on_btn_ctlAddrT_clicked() { DialogKit::enterAddress(&touchAddress, 0, this, ui->edit_ctlAddrT); }

void SecurityWidget::on_btn_noticeAddr_clicked()
{
    DialogKit::enterAddress(&noticeAddress, 0, this, ui->edit_noticeAddr);
}

void SecurityWidget::on_btn_ctlAddrV_clicked() { DialogKit::enterAddress(&showAddress, 0, this, ui->edit_ctlAddrV); }

// clicked comes from the user, not from setChecked, so loading a record does not run these three
// slots; they settle the radios when a group is clicked.
void SecurityWidget::on_groupBox_TouchByBit_clicked(bool) { checkOneWhenUnset(ui->radioButton_1, ui->radioButton_2); }

void SecurityWidget::on_groupBox_Notice_clicked(bool) { checkOneWhenUnset(ui->radioButton_3, ui->radioButton_4); }

void SecurityWidget::on_groupBox_ShowByBit_clicked(bool) { checkOneWhenUnset(ui->radioButton_5, ui->radioButton_6); }
