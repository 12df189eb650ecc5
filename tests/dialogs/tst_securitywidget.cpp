// The permission page: its form, what each combination of groups stores, the address
// refusals and the load/save round trip.
#include "pagefixture.h"
#include "common/testmain.h"

#include "controls/switch/switchitem.h"
#include "dialogs/pages/securitywidget.h"

#include <QRadioButton>

// Drives the page through its named child widgets, then compares the SecurityInfo record it
// yields, or loads a record and looks at the widgets. Each test body builds its own Page, so no
// widget state passes from one case to the next. Edits reach the record through savePage(), so
// tests call it before reading stored values from securityInfo(); showSecurityInfo() and
// loadFromItem() carry data the other way. The two touch sub-groups combine into one mode: 0 by
// bit, 1 by level, 2 for neither and 3 for both.
class TestSecurityWidget : public QObject
{
    Q_OBJECT
private slots:
    void formHasEveryFieldAndStartsOff();
    // Qt Test pairs a slot with the one of the same name plus _data and runs it once per row, so
    // the two names must change together.
    void groupsStoreTheirModes_data();
    void groupsStoreTheirModes();
    void levelOnlyResetsTheTouchAddress();
    void badAddressesAreRefusedInOrder_data();
    void badAddressesAreRefusedInOrder();
    void recordsComeBackFromLoadAndSave();
    void loadShowsUnknownModesAndZeroStates();
    void switchingAGroupOnChecksItsOne();
    void touchEnableAndDisable();
    void loadFromItemTakesOnlyControls();
};

namespace {
// Bundles a fixture with a page built on its project, plus lookups by object name. Renaming a
// widget in the form breaks these lookups at run time, not at compile time.
struct Page
{
    // Must stay above page: members are constructed in declaration order and page's initializer
    // uses f.project. Destruction runs in reverse, so the page goes before its fixture.
    PageFixture f;
    SecurityWidget page{f.project};
    QGroupBox *group(const char *name) { return child<QGroupBox>(page, name); }
    QLineEdit *edit(const char *name) { return child<QLineEdit>(page, name); }
    QRadioButton *radio(const char *name) { return child<QRadioButton>(page, name); }
    QComboBox *combo(const char *name) { return child<QComboBox>(page, name); }
};
} // namespace

void TestSecurityWidget::formHasEveryFieldAndStartsOff()
{
    Page p;
    // One widget per record field, in record order.
    for (const char *name : {"groupBox_Touch", "groupBox_TouchByBit", "groupBox_touchlevel", "groupBox_Notice",
                             "GroupV", "groupBox_ShowByBit", "groupBox_showlevel"}) {
        QGroupBox *g = p.group(name);
        QVERIFY2(g, name);
        QVERIFY2(g->isCheckable() && !g->isChecked(), name);
    }
    for (const char *name : {"edit_ctlAddrT", "edit_noticeAddr", "edit_ctlAddrV"})
        QCOMPARE(p.edit(name)->text(), QStringLiteral("LB0"));
    for (const char *name : {"radioButton_1", "radioButton_2", "radioButton_3", "radioButton_4", "radioButton_5",
                             "radioButton_6"})
        QVERIFY2(p.radio(name) && !p.radio(name)->isChecked(), name);
    for (const char *name : {"comboBox_Touch_UserLevel", "comboBox_Show_UserLevel"}) {
        // The entries read "1" to "8" while the record holds the index 0 to 7, so a stored level
        // is one less than the text shown.
        QCOMPARE(p.combo(name)->count(), 8);
        QCOMPARE(p.combo(name)->itemText(0), QStringLiteral("1"));
        QCOMPARE(p.combo(name)->itemText(7), QStringLiteral("8"));
    }
    for (const char *name : {"btn_ctlAddrT", "btn_noticeAddr", "btn_ctlAddrV"}) {
        auto *b = child<QPushButton>(p.page, name);
        QVERIFY2(b && b->text().isEmpty() && b->isFlat() && !b->icon().isNull(), name);
    }

    // A new control: everything off, the three fields back to "LB0" whatever they held.
    p.edit("edit_ctlAddrT")->setText(QStringLiteral("garbage"));
    // Garbage in one field and nothing in the other: with the groups off neither is validated, so
    // the save succeeds without a message.
    p.edit("edit_noticeAddr")->setText(QString());
    QVERIFY(p.page.savePage());
    const SecurityInfo &r = p.page.securityInfo();
    QCOMPARE(r.bTouchEnabled, false);
    // Mode 2 means no condition, which is what a page with both sub-groups off stores.
    QCOMPARE(r.nTouchMode, 2);
    QCOMPARE(r.bNoticeEnabled, false);
    QCOMPARE(r.bShowEnabled, false);
    QCOMPARE(r.nShowMode, 2);
    QCOMPARE(p.edit("edit_ctlAddrT")->text(), QStringLiteral("LB0"));
    QCOMPARE(p.edit("edit_noticeAddr")->text(), QStringLiteral("LB0"));
    QVERIFY(p.f.messages.isEmpty());
}

void TestSecurityWidget::groupsStoreTheirModes_data()
{
    QTest::addColumn<bool>("touch");
    QTest::addColumn<bool>("touchBit");
    QTest::addColumn<bool>("touchLevel");
    QTest::addColumn<bool>("zeroState");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("address");
    // Columns run touch, touchBit, touchLevel, zeroState, then the expected mode, state and
    // address. This row has by-bit alone, giving mode 0, and picks radioButton_2, giving state 0;
    // the typed LB5 is kept.
    QTest::newRow("by bit, state 0") << true << true << false << true << 0 << 0 << "LB5";
    QTest::newRow("by bit and level") << true << true << true << false << 3 << 1 << "LB5";
    // With neither sub-group on, the mode is 2, the state is 0 and the typed LB5 is replaced by
    // LB0.
    QTest::newRow("no condition") << true << false << false << false << 2 << 0 << "LB0";
    // The sub-groups are read whether or not the touch group is on; the field is reset.
    QTest::newRow("touch off, by bit on") << false << true << false << false << 0 << 1 << "LB0";
}

void TestSecurityWidget::groupsStoreTheirModes()
{
    QFETCH(bool, touch);
    QFETCH(bool, touchBit);
    QFETCH(bool, touchLevel);
    QFETCH(bool, zeroState);
    QFETCH(int, mode);
    QFETCH(int, state);
    QFETCH(QString, address);
    Page p;
    p.group("groupBox_Touch")->setChecked(touch);
    // The by-bit group is clicked, not just set, because the click is what selects its one state
    // when no radio button is chosen yet. Rows without zeroState rely on this for their state of
    // 1.
    clickGroup(p.group("groupBox_TouchByBit"), touchBit);
    p.group("groupBox_touchlevel")->setChecked(touchLevel);
    if (zeroState)
        p.radio("radioButton_2")->setChecked(true);
    // Set to the last entry in every row, so a level stored while the level group is off would
    // show up as 7 instead of 0.
    p.combo("comboBox_Touch_UserLevel")->setCurrentIndex(7);
    p.edit("edit_ctlAddrT")->setText(QStringLiteral("LB5"));
    // Show by bit and a notice, with their own fields.
    p.group("GroupV")->setChecked(true);
    clickGroup(p.group("groupBox_ShowByBit"), true);
    p.edit("edit_ctlAddrV")->setText(QStringLiteral("LB6"));
    // The click alone would leave the notice at state 1; choosing radioButton_4 afterwards makes
    // it 0.
    clickGroup(p.group("groupBox_Notice"), true);
    p.radio("radioButton_4")->setChecked(true);
    p.edit("edit_noticeAddr")->setText(QStringLiteral("LB7"));

    QVERIFY(p.page.savePage());
    const SecurityInfo &r = p.page.securityInfo();
    QCOMPARE(r.bTouchEnabled, touch);
    QCOMPARE(r.nTouchMode, mode);
    QCOMPARE(r.addrTouch.sShowAddr, address);
    // The length stays 1 in every row, including those where the address is reset.
    QCOMPARE(r.addrTouch.nLength, qint32(1));
    QCOMPARE(r.nTouchBitState, state);
    // Among these rows only mode 3 has the level group on, so only there is index 7 stored. Mode 1
    // is covered by levelOnlyResetsTheTouchAddress().
    QCOMPARE(r.nTouchLevel, mode == 3 ? 7 : 0);
    QCOMPARE(r.bShowEnabled, true);
    QCOMPARE(r.nShowMode, 0);
    QCOMPARE(r.addrShow.sShowAddr, QStringLiteral("LB6"));
    // No show radio button is picked above, so this 1 comes from clicking the group on.
    QCOMPARE(r.nShowBitState, 1);
    QCOMPARE(r.bNoticeEnabled, true);
    QCOMPARE(r.addrNotice.sShowAddr, QStringLiteral("LB7"));
    QCOMPARE(r.nNoticeBitState, 0);
}

// Mode 1 uses no bit, so the typed LB9 is dropped both from the field and from the record, even
// though touch is enabled.
void TestSecurityWidget::levelOnlyResetsTheTouchAddress()
{
    Page p;
    p.group("groupBox_Touch")->setChecked(true);
    p.group("groupBox_touchlevel")->setChecked(true);
    p.edit("edit_ctlAddrT")->setText(QStringLiteral("LB9"));
    // Chosen by text this time: "3" is the third entry, hence the stored level 2.
    p.combo("comboBox_Touch_UserLevel")->setCurrentText(QStringLiteral("3"));
    QVERIFY(p.page.savePage());
    const SecurityInfo &r = p.page.securityInfo();
    QCOMPARE(r.bTouchEnabled, true);
    QCOMPARE(r.nTouchMode, 1);
    QCOMPARE(r.nTouchLevel, 2);
    QCOMPARE(p.edit("edit_ctlAddrT")->text(), QStringLiteral("LB0"));
    QCOMPARE(r.addrTouch.sShowAddr, QStringLiteral("LB0"));
}

void TestSecurityWidget::badAddressesAreRefusedInOrder_data()
{
    QTest::addColumn<QString>("touch");
    QTest::addColumn<QString>("show");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("focus");
    // Touch has no number and show is empty, yet only touch is expected to be reported: the order
    // is touch, show, notice. Each later row makes the earlier fields valid so that the next check
    // is reached.
    QTest::newRow("touch and show bad") << "LB" << "" << "LB1" << "触控控制地址" << "edit_ctlAddrT";
    QTest::newRow("show empty") << "LB1" << "" << "LB1" << "显现控制地址" << "edit_ctlAddrV";
    QTest::newRow("notice a word") << "LB1" << "LB1" << "LW0" << "解锁通知地址" << "edit_noticeAddr";
}

void TestSecurityWidget::badAddressesAreRefusedInOrder()
{
    QFETCH(QString, touch);
    QFETCH(QString, show);
    QFETCH(QString, notice);
    QFETCH(QString, label);
    QFETCH(QString, focus);
    Page p;
    // The focus check below needs a shown page, since QApplication::focusWidget() reports only a
    // widget holding the keyboard focus.
    showPage(p.page);
    p.group("groupBox_Touch")->setChecked(true);
    clickGroup(p.group("groupBox_TouchByBit"), true);
    p.group("GroupV")->setChecked(true);
    clickGroup(p.group("groupBox_ShowByBit"), true);
    clickGroup(p.group("groupBox_Notice"), true);
    p.edit("edit_ctlAddrT")->setText(touch);
    p.edit("edit_ctlAddrV")->setText(show);
    p.edit("edit_noticeAddr")->setText(notice);
    // A copy, not a reference: a reference could follow the page's own record and make the final
    // comparison pass whatever the save did.
    const SecurityInfo before = p.page.securityInfo();

    QVERIFY(!p.page.savePage());
    // Exactly one message, so the save stops at the first bad address instead of listing them all.
    QCOMPARE(p.f.messages.size(), 1);
    QVERIFY2(p.f.messages.first().startsWith(label), qPrintable(p.f.messages.first()));
    QCOMPARE(QApplication::focusWidget(), p.edit(qPrintable(focus)));
    QVERIFY(p.page.securityInfo() == before);
}

// Touch uses both conditions and show only the level, so the trip covers mode 3 and mode 1
// together, with a zero touch state and a zero notice state.
void TestSecurityWidget::recordsComeBackFromLoadAndSave()
{
    Page a;
    a.group("groupBox_Touch")->setChecked(true);
    clickGroup(a.group("groupBox_TouchByBit"), true);
    a.group("groupBox_touchlevel")->setChecked(true);
    a.radio("radioButton_2")->setChecked(true);
    a.combo("comboBox_Touch_UserLevel")->setCurrentIndex(4);
    a.edit("edit_ctlAddrT")->setText(QStringLiteral("LB12"));
    a.group("GroupV")->setChecked(true);
    a.group("groupBox_showlevel")->setChecked(true);
    a.combo("comboBox_Show_UserLevel")->setCurrentIndex(6);
    clickGroup(a.group("groupBox_Notice"), true);
    a.edit("edit_noticeAddr")->setText(QStringLiteral("LB3"));
    QVERIFY(a.page.savePage());
    const SecurityInfo saved = a.page.securityInfo();
    QCOMPARE(saved.nTouchMode, 3);
    QCOMPARE(saved.nShowMode, 1);

    // A second page on the same project starts with its groups off, so whatever it shows must come
    // from the loaded record.
    SecurityWidget b(a.f.project);
    b.showSecurityInfo(saved);
    QVERIFY(b.savePage());
    QVERIFY(b.securityInfo() == saved);
    // The record comparison covers the stored values; these checks confirm that the widgets
    // themselves were filled.
    QCOMPARE(child<QLineEdit>(b, "edit_ctlAddrT")->text(), QStringLiteral("LB12"));
    QVERIFY(child<QRadioButton>(b, "radioButton_2")->isChecked());
    QCOMPARE(child<QComboBox>(b, "comboBox_Show_UserLevel")->currentIndex(), 6);
}

void TestSecurityWidget::loadShowsUnknownModesAndZeroStates()
{
    Page p;
    SecurityInfo r;
    r.bTouchEnabled = true;
    // Mode 5 matches none of 0 to 3: the touch group still shows as on, but both of its sub-groups
    // stay off.
    r.nTouchMode = 5;
    r.bShowEnabled = true;
    r.nShowMode = 0;
    // A state of 7 is neither 0 nor 1 and is expected to select radioButton_6, not radioButton_5.
    r.nShowBitState = 7;
    r.bNoticeEnabled = true;
    r.nNoticeBitState = 0;
    p.page.showSecurityInfo(r);
    QVERIFY(p.group("groupBox_Touch")->isChecked());
    QVERIFY(!p.group("groupBox_TouchByBit")->isChecked());
    QVERIFY(!p.group("groupBox_touchlevel")->isChecked());
    QVERIFY(p.group("groupBox_ShowByBit")->isChecked());
    QVERIFY(p.radio("radioButton_6")->isChecked());
    QVERIFY(p.radio("radioButton_4")->isChecked());
}

void TestSecurityWidget::switchingAGroupOnChecksItsOne()
{
    Page p;
    clickGroup(p.group("groupBox_TouchByBit"), true);
    QVERIFY(p.radio("radioButton_1")->isChecked());
    // A state already chosen stays.
    p.radio("radioButton_4")->setChecked(true);
    clickGroup(p.group("groupBox_Notice"), true);
    QVERIFY(p.radio("radioButton_4")->isChecked());
    // A click that leaves the group off also selects the one state when nothing was chosen before.
    clickGroup(p.group("groupBox_ShowByBit"), false);
    QVERIFY(p.radio("radioButton_5")->isChecked());
}

void TestSecurityWidget::touchEnableAndDisable()
{
    Page p;
    p.group("groupBox_Touch")->setChecked(true);
    p.group("groupBox_Notice")->setChecked(true);
    // Disabling and enabling again clears the checks: both groups come back usable but off, so an
    // earlier choice is lost.
    p.page.setTouchEnabled(false);
    p.page.setTouchEnabled(true);
    QVERIFY(p.group("groupBox_Touch")->isEnabled() && !p.group("groupBox_Touch")->isChecked());
    QVERIFY(p.group("groupBox_Notice")->isEnabled() && !p.group("groupBox_Notice")->isChecked());

    p.group("groupBox_Touch")->setChecked(true);
    // Unlike setTouchEnabled(false), this keeps the check mark, which is why the save below still
    // stores touch as enabled.
    p.page.setTouchDisabled(true);
    QVERIFY(!p.group("groupBox_Touch")->isEnabled());
    // Hidden or disabled, the group still counts.
    p.page.setTouchGroupsVisible(false);
    QVERIFY(p.page.savePage());
    QCOMPARE(p.page.securityInfo().bTouchEnabled, true);
}

void TestSecurityWidget::loadFromItemTakesOnlyControls()
{
    Page p;
    SwitchItem control;
    SecurityInfo r;
    r.bShowEnabled = true;
    r.nShowMode = 1;
    r.nShowLevel = 3;
    control.setSecurityInfo(r);
    // A null item is accepted and leaves the page as it was.
    p.page.loadFromItem(nullptr);
    QVERIFY(!p.group("GroupV")->isChecked());
    p.page.loadFromItem(&control);
    QVERIFY(p.group("GroupV")->isChecked());
    // The level is used directly as the index, so 3 selects the entry reading "4".
    QCOMPARE(p.combo("comboBox_Show_UserLevel")->currentIndex(), 3);
    // The page never writes into the item.
    p.group("GroupV")->setChecked(false);
    QVERIFY(p.page.savePage());
    // The page now holds show as off while the item still equals r, so carrying the result back is
    // left to the caller.
    QVERIFY(control.securityInfo() == r);
}

// The .moc include after this is needed because the Q_OBJECT class is defined in a .cpp; without
// it the meta-object code is missing at link time.
VTL_TEST_MAIN(TestSecurityWidget)
#include "tst_securitywidget.moc"
