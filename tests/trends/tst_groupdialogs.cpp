// The data group and history trend dialogs with their pages: a new control at once, an edit
// that keeps every setting, the order of refusals, the sampling and limit switches, and the
// history trend's curves bound by the data collection's channels.
#include "dialogs/pagefixture.h"
#include "common/testmain.h"

#include "controls/datagroup/datagroupattr.h"
#include "controls/histrend/histrendattr.h"
#include "core/globals.h"
#include "dialogs/pages/securitywidget.h"
#include "dialogs/trend/datagroupgendlg.h"
#include "dialogs/trend/qdatagroup.h"
#include "dialogs/trend/qdatagroupchartxydlg.h"
#include "dialogs/trend/qhistrenddisplaydlg.h"
#include "dialogs/trend/qhistrenddisplaygendlg.h"
#include "dialogs/trend/qhistrenddisplayxydlg.h"
#include "dialogs/trend/trenddialogs.h"
#include "editor/itemdialogs.h"
#include "items/qsimpletextitem.h"
#include "items/vtlitemdata.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGraphicsView>
#include <QRegularExpression>
#include <QTabWidget>

#include <memory>

namespace {

// A dialog with no child called tabWidget gives an empty list, because the loop condition tests
// the pointer before asking for the count. A wrong object name therefore fails in the comparison
// and does not crash.
QStringList tabTitles(QDialog &dialog)
{
    QStringList titles;
    auto *tabs = dialog.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    for (int i = 0; tabs && i < tabs->count(); ++i)
        titles << tabs->tabText(i);
    return titles;
}

// Only direct children are searched; a part nested inside another part would not be found.
bool hasPart(QGraphicsItem *control, const QString &name)
{
    for (QGraphicsItem *child : control->childItems())
        if (VtlItemData::name(child) == name)
            return true;
    return false;
}

// The texts of the control's picture that read as times of day.
QStringList timeTexts(QGraphicsItem *control)
{
    // The pattern is anchored at the start only, so "00:15" matches and so would "00:15:30", while
    // a scale number such as "100" does not. Being static, it is compiled once for all calls.
    static const QRegularExpression time(QStringLiteral("^\\d\\d:\\d\\d"));
    QStringList texts;
    for (QGraphicsItem *child : control->childItems())
        if (auto *text = dynamic_cast<QSimpleTextItem *>(child); text && time.match(text->text()).hasMatch())
            texts << text->text();
    return texts;
}

// Two controls count as equal when save() writes the same bytes, so a comparison covers just what
// save() puts in the stream. Both sides of a comparison use the same default stream version.
QByteArray streamOf(QVisableItem *item)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    item->save(out);
    return bytes;
}

// Both groups are switched on before the address is set to "LB", an area with no number. The fault
// can be lifted without touching the text: the caller switches GroupV off again and the page then
// passes.
void breakShowAddress(SecurityWidget *page)
{
    clickGroup(child<QGroupBox>(*page, "GroupV"), true);
    clickGroup(child<QGroupBox>(*page, "groupBox_ShowByBit"), true);
    child<QLineEdit>(*page, "edit_ctlAddrV")->setText(QStringLiteral("LB"));
}

// A first data collection with these channels.
void addCollection(PageFixture &f, const QStringList &channels)
{
    // The tests compare the name 采集1 literally, so it must stay in step with them. An empty
    // channel list still appends a collection, one with no channels.
    HisdatalogProperty collection;
    collection.sHisdatalogName = QStringLiteral("采集1");
    for (const QString &name : channels) {
        HisdatalogData channel;
        channel.sAddrName = name;
        collection.vData.append(channel);
    }
    f.project.systemSettings->vHisdatalog.append(collection);
}

// Each field depends on the index, so mixed-up curves show up in a comparison: curve(1, ...) has
// colour (30, 101, 199), width 2 and range -1.5 to 501. The index must stay at 8 or below, since
// 30 * 9 = 270 is no valid colour part.
HisTrendChannel curve(int i, const QString &name)
{
    HisTrendChannel c;
    c.cColor = QColor(30 * i, 100 + i, 200 - i);
    c.nWidth = 1 + i % 5;
    c.sName = name;
    c.dMax = 500.0 + i;
    c.dMin = -1.5 * i;
    return c;
}

// setCurrentIndex sends no change signal when the index is already current, so choosing the
// present entry runs none of the page's handlers for a change.
void setCombo(QComboBox *combo, int index) { combo->setCurrentIndex(index); }

} // namespace

// Every test builds its own PageFixture or page, so settings and collected messages do not pass
// from one test to the next. Slots ending in _data supply the rows for the slot of the same name.
class TestGroupDialogs : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this after every test function and data row, also when a check has returned
    // early. Without it a test that turns englishUi on would leave the later ones with English
    // titles.
    void cleanup() { englishUi = false; }
    void newDataGroupAtOnce();
    void dataGroupRefusalsAndSwitches();
    void dataGroupEditKeepsSettings();
    void axisMarksLoadPerAxis_data();
    void axisMarksLoadPerAxis();
    void axisRowsFollowTicksAndGrid_data();
    void axisRowsFollowTicksAndGrid();
    void newHistoryTrendAtOnce();
    void historyTrendCurvesFollowTheCollection();
    void historyTrendRangeRefusedAndEdit();
    void historyTrendAxisPage();
    void historyTrendYAxisReadsTheFirstCurve_data();
    void historyTrendYAxisReadsTheFirstCurve();
    void registeredForBothKinds();
};

// A null control means a new one, and it is accepted without any input, so the checks on the
// result pin the default settings. The dialog is never shown here: isVisible() would be false for
// every child, so the checks ask isHidden(), which reports what was hidden explicitly.
void TestGroupDialogs::newDataGroupAtOnce()
{
    PageFixture f;
    QDataGroup dialog(nullptr, f.project, nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("数据群组"));
    QCOMPARE(tabTitles(dialog), QStringList({"通道设置", "显示设置", "权限设置"}));
    QWidget *page = dialog.channelPage();
    QVERIFY(child<QGroupBox>(*page, "groupBox_Postion")->isHidden());
    QVERIFY(child<QLineEdit>(*page, "LE_Max")->isHidden());
    QVERIFY(!child<QLineEdit>(*page, "m_SampleAddrLineEdit")->isEnabled());
    QVERIFY(!child<QPushButton>(*page, "m_SampleAddr_EntryBtn")->isEnabled());
    QCOMPARE(child<QComboBox>(*page, "comboBox_Sample")->currentText(), QStringLiteral("常量"));
    QCOMPARE(child<QSpinBox>(*page, "m_SampleNum_SpinBox")->value(), 100);
    QVERIFY(child<QLineEdit>(*dialog.axisPage(), "X_Min")->isHidden());
    QVERIFY(child<QLineEdit>(*dialog.axisPage(), "Y_Max_lineEdit")->isHidden());
    QVERIFY(child<QGroupBox>(*dialog.securityPage(), "groupBox_ShowByBit") != nullptr);

    dialog.on_accept_clicked();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The unique_ptr deletes the item when the test ends, so takeResult() has to hand over an item
    // that the dialog no longer deletes.
    std::unique_ptr<QTrendDataGroupAttr> g(dialog.takeResult());
    QVERIFY(g);
    QCOMPARE(g->m_ChannelCount, 1);
    QCOMPARE(g->m_Channels.size(), 1);
    QCOMPARE(g->m_Channels.at(0).cColor, QColor(255, 0, 0));
    QCOMPARE(g->m_DataType, 2);
    QCOMPARE(g->m_TriggerAddr.sShowAddr, QStringLiteral("LB0"));
    QCOMPARE(g->m_ReadAddr.sShowAddr, QStringLiteral("LW0"));
    QCOMPARE(g->m_SampleAddr.sShowAddr, QStringLiteral("LW0"));
    QCOMPARE(g->m_SampleCount, 100);
    QCOMPARE(g->m_SampleMode, 0);
    QVERIFY(g->m_LeftToRight && g->m_DrawPoints && g->m_DrawLine);
    QCOMPARE(g->m_BackgroundColor, QColor(240, 240, 240));
    QCOMPARE(g->m_FrameColor, QColor(0, 0, 255));
    QCOMPARE(g->m_BottomColor, QColor(0, 0, 255));
    QCOMPARE(g->m_XYDisplay.m_Y_MaxSource, qint16(0));
    QCOMPARE(g->m_XYDisplay.m_Y_Max, 1000.0);
    // The parts are looked up on the returned control itself: accepting must deliver a drawn
    // picture, not just stored settings.
    QVERIFY(hasPart(g.get(), QStringLiteral("backRect")));
    QVERIFY(hasPart(g.get(), QStringLiteral("PenLine0")));
    QVERIFY(hasPart(g.get(), QStringLiteral("YMainText0")));
    QVERIFY(f.messages.isEmpty());

    // The English interface changes the titles only.
    englishUi = true;
    // A second dialog is built after the flag changes, so the titles are those chosen during
    // construction. The button and the preview group keep their Chinese texts.
    QDataGroup english(nullptr, f.project, nullptr);
    QCOMPARE(english.windowTitle(), QStringLiteral("Data Group"));
    QCOMPARE(tabTitles(english), QStringList({"ChannelSet", "DisplaySet", "PermissionSet"}));
    QCOMPARE(child<QPushButton>(english, "accept")->text(), QStringLiteral("确定"));
    QCOMPARE(child<QGroupBox>(english, "groupBox")->title(), QStringLiteral("预览"));
}

// One dialog goes through four refusals and is then accepted, so a refusal must leave it usable.
// The dialog is shown first because a field can report keyboard focus only in an active window.
void TestGroupDialogs::dataGroupRefusalsAndSwitches()
{
    PageFixture f;
    QDataGroup dialog(nullptr, f.project, nullptr);
    showPage(dialog);
    QWidget *page = dialog.channelPage();
    auto *sampleMode = child<QComboBox>(*page, "comboBox_Sample");
    auto *sampleEdit = child<QLineEdit>(*page, "m_SampleAddrLineEdit");
    auto *points = child<QSpinBox>(*page, "m_SampleNum_SpinBox");
    // The mode goes to 1 and back to 0 so that both directions of the switch are seen. Index 1
    // opens the sample address, index 0 closes it, and the point count stays enabled in both.
    setCombo(sampleMode, 1);
    QVERIFY(sampleEdit->isEnabled() && points->isEnabled());
    setCombo(sampleMode, 0);
    QVERIFY(!sampleEdit->isEnabled() && points->isEnabled());

    // The permission page is checked first.
    child<QLineEdit>(*page, "LE_TriggerAddr")->setText(QStringLiteral("LW"));
    // Two faults are present now, the trigger address "LW" and the permission page's address. A
    // single message, about the permission page, proves which check comes first and that the
    // checking stops there.
    breakShowAddress(dialog.securityPage());
    dialog.on_accept_clicked();
    QCOMPARE(f.messages.size(), 1);
    QVERIFY2(f.messages.first().startsWith(QStringLiteral("显现控制地址")), qPrintable(f.messages.first()));
    QVERIFY(!dialog.newItem());
    // Closing the group lifts the permission fault although the bad text is still in its field.
    // Otherwise the following refusals would all stop at this page.
    clickGroup(child<QGroupBox>(*dialog.securityPage(), "GroupV"), false);

    // A bad read address leaves the sample address unchecked.
    child<QLineEdit>(*page, "LE_TriggerAddr")->setText(QStringLiteral("LB1"));
    auto *read = child<QLineEdit>(*page, "LE_ReadAddr");
    // "LB1" has just been given as the trigger address, where it passes, yet it is refused as a
    // read address; "LW1" passes there later. The emptied sample address is a second fault that
    // must stay unreported for now.
    read->setText(QStringLiteral("LB1"));
    sampleEdit->setText(QString());
    dialog.on_accept_clicked();
    QCOMPARE(f.messages.size(), 2);
    QVERIFY2(f.messages.last().startsWith(QStringLiteral("读取地址")), qPrintable(f.messages.last()));
    // The refused field gets the focus, so the user lands on the entry to correct.
    QVERIFY(read->hasFocus());

    // The sample address is checked in constant mode too.
    read->setText(QStringLiteral("LW1"));
    dialog.on_accept_clicked();
    QCOMPARE(f.messages.size(), 3);
    QVERIFY2(f.messages.last().startsWith(QStringLiteral("采样地址")), qPrintable(f.messages.last()));
    QVERIFY(!dialog.newItem());
    sampleEdit->setText(QStringLiteral("LW9"));

    // A limit from an address with an empty address is refused on the axis page.
    QWidget *axes = dialog.axisPage();
    auto *limitSource = child<QComboBox>(*axes, "m_LimitSourcecbBox");
    // Source 1 takes the limit from an address: the address field replaces the number field, and
    // the two are never offered together.
    setCombo(limitSource, 1);
    auto *limitEdit = child<QLineEdit>(*axes, "Y_Max_lineEdit");
    QVERIFY(!limitEdit->isHidden() && child<QLineEdit>(*axes, "Y_Max")->isHidden());
    limitEdit->clear();
    dialog.on_accept_clicked();
    QCOMPARE(f.messages.size(), 4);
    QVERIFY2(f.messages.last().startsWith(QStringLiteral("最大值地址")), qPrintable(f.messages.last()));
    QVERIFY(!dialog.newItem());
    // Rejected is also the result a QDialog starts with, so this shows that none of the four
    // refusals ended the dialog as accepted.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));

    limitEdit->setText(QStringLiteral("LW0"));
    dialog.on_accept_clicked();
    std::unique_ptr<QTrendDataGroupAttr> g(dialog.takeResult());
    QVERIFY(g);
    QCOMPARE(g->m_XYDisplay.m_Y_MaxSource, qint16(1));
    QCOMPARE(g->m_XYDisplay.m_Y_MaxAddr.sShowAddr, QStringLiteral("LW0"));
    // With the limit taken from an address the fixed number is saved as 0, not as the 1000 that a
    // new control holds.
    QCOMPARE(g->m_XYDisplay.m_Y_Max, 0.0);
    QCOMPARE(g->m_SampleAddr.sShowAddr, QStringLiteral("LW9"));
}

// Most values differ from those of a new control, so a setting that the dialog dropped or reset
// would show up as a default in the result.
void TestGroupDialogs::dataGroupEditKeepsSettings()
{
    PageFixture f;
    QTrendDataGroupAttr old;
    TrendChannel c;
    c.cColor = QColor(1, 2, 3);
    c.nWidth = 4;
    c.dMax = 55;
    c.dMin = 5;
    old.m_Channels = {c};
    old.m_DataType = 6;
    old.m_SampleMode = 1;
    old.m_SampleCount = 500;
    old.m_LeftToRight = false;
    old.m_DrawLine = false;
    old.m_SampleAddr.sShowAddr = QStringLiteral("LW44");
    old.m_XYDisplay.m_Y_MaxSource = 1;
    old.m_XYDisplay.m_Y_MaxAddr.sShowAddr = QStringLiteral("LW60");
    old.m_XYDisplay.m_Y_Min = 20;
    old.m_XYDisplay.m_X_Min = 5;
    old.m_XYDisplay.m_X_Max = 50;
    ControlPictureFactory().drawTrendGrid(&old, old.gridLook());
    // The snapshot is taken after the drawing, when the old control is complete. Taken earlier, it
    // could differ from the later stream for reasons that have nothing to do with the dialog.
    const QByteArray before = streamOf(&old);

    QDataGroup dialog(&old, f.project, nullptr);
    QCOMPARE(child<QComboBox>(*dialog.channelPage(), "comboBox_Sample")->currentIndex(), 1);
    QVERIFY(child<QLineEdit>(*dialog.channelPage(), "m_SampleAddrLineEdit")->isEnabled());
    // The stored minimum of 20 does not appear: the field shows 0 while the maximum comes from an
    // address, and 0 is what gets saved.
    QCOMPARE(child<QLineEdit>(*dialog.axisPage(), "Y_Min")->text(), QStringLiteral("0"));
    QCOMPARE(child<QLineEdit>(*dialog.axisPage(), "Y_Max_lineEdit")->text(), QStringLiteral("LW60"));
    dialog.on_accept_clicked();
    std::unique_ptr<QTrendDataGroupAttr> g(dialog.takeResult());
    QVERIFY(g);
    // The edit produces a separate control. The one passed in must be byte for byte what it was,
    // even after accepting.
    QCOMPARE(streamOf(&old), before);
    QCOMPARE(g->m_Channels.at(0).cColor, QColor(1, 2, 3));
    QCOMPARE(g->m_Channels.at(0).nWidth, 4);
    QCOMPARE(g->m_Channels.at(0).dMax, 55.0);   // hidden, yet kept
    QCOMPARE(g->m_DataType, 6);
    QCOMPARE(g->m_SampleMode, 1);
    QCOMPARE(g->m_SampleCount, 500);
    QVERIFY(!g->m_LeftToRight);
    QVERIFY(!g->m_DrawLine);
    QCOMPARE(g->m_SampleAddr.sShowAddr, QStringLiteral("LW44"));
    QCOMPARE(g->m_XYDisplay.m_Y_MaxAddr.sShowAddr, QStringLiteral("LW60"));
    QCOMPARE(g->m_XYDisplay.m_Y_Min, 0.0);
    // The X range is not this dialog's: it is saved as the fields hold it.
    QCOMPARE(g->m_XYDisplay.m_X_Min, 0.0);
    // The control came in with 5 to 50, so 0 to 1000 shows that neither end of its range reached
    // the fields.
    QCOMPARE(g->m_XYDisplay.m_X_Max, 1000.0);
}

// The collection must exist before the dialog is built, since the new trend takes its collection
// name and its first channel T1 from it.
void TestGroupDialogs::newHistoryTrendAtOnce()
{
    PageFixture f;
    addCollection(f, {"T1", "T2", "T3"});
    QHisTrendDisplayDlg dialog(nullptr, f.project, nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("历史趋势图"));
    QCOMPARE(tabTitles(dialog), QStringList({"一般", "XY轴", "权限设置"}));
    // Touch and unlock notice are off, not hidden.
    auto *touch = child<QGroupBox>(*dialog.securityPage(), "groupBox_ShowByBit");
    QVERIFY(touch);
    // A scene's items() counts nested children too, so one entry means a single item without any
    // parts below it.
    QCOMPARE(child<QGraphicsView>(dialog, "graphicsView")->scene()->items().size(), 1);

    // A signal can be invoked by name like a slot. Emitting the box's accepted signal tests the
    // connection to the dialog as well, which a direct call of accept() would skip.
    QMetaObject::invokeMethod(dialog.buttonBox(), "accepted");
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    std::unique_ptr<QHistrendAttr> t(dialog.takeResult());
    QVERIFY(t);
    QCOMPARE(t->m_CurveNum, 1);
    QCOMPARE(t->m_CollectName, QStringLiteral("采集1"));
    // The current curve is stored counting from 1, while the combo box that chooses it counts from
    // 0.
    QCOMPARE(t->m_CurntChanel, 1);
    QCOMPARE(t->m_Channels.size(), 1);
    QCOMPARE(t->m_Channels.at(0).sName, QStringLiteral("T1"));
    QCOMPARE(t->m_BackgroundColor, QColor(240, 240, 240));
    QCOMPARE(t->m_BottomColor, QColor(255, 255, 0));
    // A new control takes the form's font sizes.
    QCOMPARE(t->m_XYDisplay.m_X_FontSize, qint16(12));
    QCOMPARE(t->m_XYDisplay.m_Y_FontSize, qint16(12));
    QCOMPARE(t->m_XYDisplay.m_X_Hour, qint16(1));
    QVERIFY(!t->securityInfo().bTouchEnabled && !t->securityInfo().bNoticeEnabled);
    QVERIFY(hasPart(t.get(), QStringLiteral("mBGRect")));
    QVERIFY(hasPart(t.get(), QStringLiteral("PenLine0")));
    // One hour is divided into four steps of 60 / 4 = 15 minutes, which gives five labels with
    // both ends included. The list comparison also fixes their order among the child items.
    QCOMPARE(timeTexts(t.get()), QStringList({"00:00", "00:15", "00:30", "00:45", "01:00"}));
    QVERIFY(f.messages.isEmpty());

    // With 显示时间 off the picture has no time labels.
    QHisTrendDisplayDlg untimed(nullptr, f.project, nullptr);
    // Just the time labels depend on this box: the curve PenLine0 must still be drawn without
    // them.
    child<QCheckBox>(untimed, "X_DisplayTime")->setChecked(false);
    QMetaObject::invokeMethod(untimed.buttonBox(), "accepted");
    std::unique_ptr<QHistrendAttr> u(untimed.takeResult());
    QVERIFY(u && !u->m_XYDisplay.m_X_DisplayTime);
    QCOMPARE(timeTexts(u.get()), QStringList());
    QVERIFY(hasPart(u.get(), QStringLiteral("PenLine0")));

    englishUi = true;
    QHisTrendDisplayDlg english(nullptr, f.project, nullptr);
    QCOMPARE(english.windowTitle(), QStringLiteral("Historic Trend Display"));
    QCOMPARE(tabTitles(english), QStringList({"General", "X-Y Axis", "permissionSet"}));
}

// The general page is tested alone, without its dialog. Loading null starts it as for a new
// control.
void TestGroupDialogs::historyTrendCurvesFollowTheCollection()
{
    PageFixture f;
    addCollection(f, {"T1", "T2", "T3"});
    QHisTrendDisplayGenDlg page(f.project);
    page.LoadGenPage(nullptr);
    auto *count = child<QComboBox>(page, "NumberofCurve");
    auto *current = child<QComboBox>(page, "CB_CurrentValue");
    auto *source = child<QComboBox>(page, "CB_DataSource");
    auto *style = child<QComboBox>(page, "CB_lineStyle");

    // No more curves than channels.
    setCombo(count, 4);
    // Index 4 asks for five curves, since index 0 stands for one. The collection has three
    // channels, so the count falls back to 3 and the list of curves gets three entries.
    QCOMPARE(count->currentText(), QStringLiteral("3"));
    QCOMPARE(current->count(), 3);
    QCOMPARE(current->currentIndex(), 0);
    // An unnamed curve shows the channel of its own position.
    setCombo(current, 2);
    QCOMPARE(source->currentText(), QStringLiteral("T3"));
    style->setCurrentIndex(2);   // the dashed icon stores 3
    // The choice goes to the record of the current curve, the third one. Once it is named T2 it no
    // longer follows its position, which would give T3.
    setCombo(source, 1);
    QCOMPARE(page.channels().at(2).nWidth, 3);
    QCOMPARE(page.channels().at(2).sName, QStringLiteral("T2"));

    // A smaller count keeps the records past it.
    setCombo(count, 1);
    // Index 1 means two curves. The third, which was current, now lies past the count, so the
    // current curve falls back to 1 while its record stays in the list of three.
    QHistrendAttr out;
    page.SaveGenPage(&out);
    QCOMPARE(out.m_CurveNum, 2);
    QCOMPARE(out.m_Channels.size(), 3);
    QCOMPARE(out.m_CurntChanel, 1);

    // Without channels nothing is current and the count saves as 0.
    PageFixture empty;
    addCollection(empty, {});
    QHisTrendDisplayGenDlg bare(empty.project);
    bare.LoadGenPage(nullptr);
    QHistrendAttr none;
    bare.SaveGenPage(&none);
    QCOMPARE(none.m_CurveNum, 0);
}

// The channels are named T3 and T1, against the order of the collection, so a load that assigned
// channels by position would be noticed.
void TestGroupDialogs::historyTrendRangeRefusedAndEdit()
{
    PageFixture f;
    addCollection(f, {"T1", "T2", "T3"});
    QHistrendAttr old;
    old.m_CurveNum = 2;
    old.m_CurntChanel = 2;
    old.m_CollectName = QStringLiteral("采集1");
    old.m_Channels = {curve(0, "T3"), curve(1, "T1")};
    old.m_BackgroundColor = QColor(1, 1, 1);
    old.m_BottomColor = QColor(2, 2, 2);
    old.m_XYDisplay.m_X_Hour = 3;
    old.m_XYDisplay.m_X_TimeFormat = 1;
    old.m_XYDisplay.m_X_FontSize = 24;
    old.m_XYDisplay.m_Y_Min = 0.5;
    ControlPictureFactory().drawTrendGrid(&old, old.gridLook());
    const QByteArray before = streamOf(&old);

    QHisTrendDisplayDlg dialog(&old, f.project, nullptr);
    showPage(dialog);
    auto *yMin = child<QLineEdit>(*dialog.axisPage(), "Y_Min");
    auto *yMax = child<QLineEdit>(*dialog.axisPage(), "Y_Max");
    QCOMPARE(yMin->text(), QStringLiteral("0.5"));
    yMin->setText(QStringLiteral("500"));
    yMax->setText(QStringLiteral("100"));
    // The refusal sits in accept() itself, so it works whichever way the dialog is accepted. Here
    // the minimum 500 is above the maximum 100.
    dialog.accept();
    QCOMPARE(f.messages, QStringList({QStringLiteral("Y轴最小值大于最大值！")}));
    QVERIFY(yMin->hasFocus());
    QVERIFY(!dialog.newItem());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));

    // The maximum is still 100, so both ends are now equal. That is accepted: a range is refused
    // when the minimum is greater, not when it is the same.
    yMin->setText(QStringLiteral("100"));
    dialog.accept();
    std::unique_ptr<QHistrendAttr> t(dialog.takeResult());
    QVERIFY(t);
    QCOMPARE(streamOf(&old), before);
    QCOMPARE(t->m_CurveNum, 2);
    QCOMPARE(t->m_CurntChanel, 1);   // loading makes curve 1 current
    QCOMPARE(t->m_Channels.size(), 2);
    QCOMPARE(t->m_Channels.at(0).sName, QStringLiteral("T3"));
    QCOMPARE(t->m_Channels.at(1).sName, QStringLiteral("T1"));
    QCOMPARE(t->m_Channels.at(1).dMax, 501.0);
    QCOMPARE(t->m_BackgroundColor, QColor(1, 1, 1));
    QCOMPARE(t->m_BottomColor, QColor(2, 2, 2));
    QCOMPARE(t->m_XYDisplay.m_X_Hour, qint16(3));
    QCOMPARE(t->m_XYDisplay.m_X_TimeFormat, qint16(1));
    QCOMPARE(t->m_XYDisplay.m_X_FontSize, qint16(24));
    QCOMPARE(t->m_XYDisplay.m_Y_Min, 100.0);
}

// An empty text means that the field is not touched at all. The axis and the two curves start with
// different ranges, so each expected number tells where it was taken from.
void TestGroupDialogs::historyTrendYAxisReadsTheFirstCurve_data()
{
    QTest::addColumn<int>("edited");   // the curve whose range is typed on the general page, 0 none
    QTest::addColumn<QString>("curveMin");
    QTest::addColumn<QString>("curveMax");
    QTest::addColumn<QString>("axisMin");   // typed on the axis page, empty left alone
    QTest::addColumn<QString>("axisMax");
    QTest::addColumn<double>("low");   // the saved axis, which is also the first curve's range
    QTest::addColumn<double>("high");
    QTest::addColumn<double>("secondLow");
    QTest::addColumn<double>("secondHigh");
    // Loaded: axis 0.5..800, first curve -2..400, second -3..600.
    QTest::newRow("nothing typed") << 0 << "" << "" << "" << "" << -2.0 << 400.0 << -3.0 << 600.0;
    // The untyped end comes from the axis, not from the curve: 7 typed with the loaded 800 gives
    // 7..800, and the curve's own 400 is replaced.
    QTest::newRow("axis minimum alone") << 0 << "" << "" << "7" << "" << 7.0 << 800.0 << -3.0 << 600.0;
    QTest::newRow("axis maximum alone") << 0 << "" << "" << "" << "900" << 0.5 << 900.0 << -3.0 << 600.0;
    QTest::newRow("axis range") << 0 << "" << "" << "7" << "900" << 7.0 << 900.0 << -3.0 << 600.0;
    QTest::newRow("first curve's minimum") << 1 << "-30" << "" << "" << "" << -30.0 << 400.0 << -3.0 << 600.0;
    QTest::newRow("first curve's maximum") << 1 << "" << "350" << "" << "" << -2.0 << 350.0 << -3.0 << 600.0;
    // Both pages were edited here. The curve's range wins and the 7..900 typed on the axis page is
    // dropped.
    QTest::newRow("first curve over the axis") << 1 << "-30" << "350" << "7" << "900" << -30.0 << 350.0 << -3.0 << 600.0;
    QTest::newRow("second curve alone") << 2 << "-40" << "450" << "" << "" << -2.0 << 400.0 << -40.0 << 450.0;
    // An edit of the second curve does not count as one of the first, so the typed axis range
    // still becomes the first curve's.
    QTest::newRow("second curve and axis") << 2 << "-40" << "450" << "7" << "900" << 7.0 << 900.0 << -40.0 << 450.0;
}

// The Y axis's numbers read the first curve's range: a range typed on the axis page alone
// becomes that curve's, whole; otherwise the axis takes the curve's. Other curves keep theirs.
void TestGroupDialogs::historyTrendYAxisReadsTheFirstCurve()
{
    QFETCH(int, edited);
    QFETCH(QString, curveMin);
    QFETCH(QString, curveMax);
    QFETCH(QString, axisMin);
    QFETCH(QString, axisMax);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(double, secondLow);
    QFETCH(double, secondHigh);
    PageFixture f;
    addCollection(f, {"T1", "T2"});
    QHistrendAttr old;
    old.m_CurveNum = 2;
    old.m_CurntChanel = 1;
    old.m_CollectName = QStringLiteral("采集1");
    old.m_Channels = {curve(0, "T1"), curve(1, "T2")};
    // These replace the helper's ranges, with which the first curve would run from 0 to 500.
    old.m_Channels[0].dMin = -2;
    old.m_Channels[0].dMax = 400;
    old.m_Channels[1].dMin = -3;
    old.m_Channels[1].dMax = 600;
    old.m_XYDisplay.m_Y_Min = 0.5;
    old.m_XYDisplay.m_Y_Max = 800;
    ControlPictureFactory().drawTrendGrid(&old, old.gridLook());

    QHisTrendDisplayDlg dialog(&old, f.project, nullptr);
    showPage(dialog);
    // setText() does not send editingFinished, which Qt sends when the user presses Enter or
    // leaves the field, so it is emitted by hand. An empty text returns before that, and the page
    // sees no edit.
    const auto type = [](QWidget *page, const char *name, const QString &text) {
        if (text.isEmpty())
            return;
        auto *edit = child<QLineEdit>(*page, name);
        edit->setText(text);
        emit edit->editingFinished();
    };
    // The curve must be chosen before its range is typed, because the two range fields belong to
    // the current curve. Curve numbers in the rows start at 1, hence the subtraction.
    if (edited > 0)
        setCombo(child<QComboBox>(*dialog.generalPage(), "CB_CurrentValue"), edited - 1);
    type(dialog.generalPage(), "LE_Min", curveMin);
    type(dialog.generalPage(), "LE_Max", curveMax);
    // The axis is typed after the curve, so a curve range that wins does so by rule and not
    // because it was entered last.
    type(dialog.axisPage(), "Y_Min", axisMin);
    type(dialog.axisPage(), "Y_Max", axisMax);
    dialog.accept();
    std::unique_ptr<QHistrendAttr> t(dialog.takeResult());
    QVERIFY(t);
    QCOMPARE(t->m_Channels.size(), 2);
    QCOMPARE(t->m_XYDisplay.m_Y_Min, low);
    QCOMPARE(t->m_XYDisplay.m_Y_Max, high);
    QCOMPARE(t->m_Channels.at(0).dMin, low);
    QCOMPARE(t->m_Channels.at(0).dMax, high);
    QCOMPARE(t->m_Channels.at(1).dMin, secondLow);
    QCOMPARE(t->m_Channels.at(1).dMax, secondHigh);
}

void TestGroupDialogs::historyTrendAxisPage()
{
    QHistrendAttr control;
    XYDisplay &d = control.m_XYDisplay;
    // Several of these values do not come back as given: font size 20 is saved as 0, time format 2
    // as -1, 12 hours as 8 and 2 major steps as 3. A load and save through this page can thus
    // change a control.
    d.m_Y_FontSize = 20;
    d.m_X_TimeFormat = 2;
    d.m_X_Hour = 12;
    d.m_Y_Major = 2;
    d.m_Y_ShowMarks = false;   // the Y ticks bring the marks back
    d.m_X_DisplayTime = false;
    QHisTrendDisplayXYDlg page;
    page.LoadXYPage(&control);
    QVERIFY(child<QGroupBox>(page, "groupBox_3")->isHidden());
    QVERIFY(!child<QGroupBox>(page, "groupBox_4")->isHidden());
    // Saving goes into a fresh control, so what is read back comes from the page or from a
    // default, not from the control that was loaded.
    QHistrendAttr out;
    page.SaveXYPage(&out);
    QCOMPARE(out.m_XYDisplay.m_Y_FontSize, qint16(0));
    QCOMPARE(out.m_XYDisplay.m_X_TimeFormat, qint16(-1));
    QCOMPARE(out.m_XYDisplay.m_X_Hour, qint16(8));
    QCOMPARE(out.m_XYDisplay.m_Y_Major, qint16(3));
    QVERIFY(out.m_XYDisplay.m_Y_ShowMarks);
    QVERIFY(!out.m_XYDisplay.m_X_DisplayTime);

    // Y ticks off while the grid stays on hides the scale group.
    auto *ticks = child<QCheckBox>(page, "Y_Show_Ticks");
    // click() toggles the box and sends clicked as a user would; setChecked() would not send that
    // signal.
    ticks->click();
    QVERIFY(child<QGroupBox>(page, "groupBox_4")->isHidden());
    ticks->click();
    QVERIFY(!child<QGroupBox>(page, "groupBox_4")->isHidden());
    // Both X boxes off hide the time rows; they are still saved.
    child<QCheckBox>(page, "X_Show_Ticks")->click();
    child<QCheckBox>(page, "X_Show_Y_Axis")->click();
    QVERIFY(child<QCheckBox>(page, "X_DisplayTime")->isHidden());
    QVERIFY(child<QSpinBox>(page, "X_Major")->isHidden());
    // Hidden rows keep their values: the hours are still saved as 8 although nothing of them is on
    // offer.
    page.SaveXYPage(&out);
    QVERIFY(!out.m_XYDisplay.m_X_ShowTicks && !out.m_XYDisplay.m_X_ShowYAxis);
    QCOMPARE(out.m_XYDisplay.m_X_Hour, qint16(8));
}

// The registry is emptied first, so both entries must come from registerDialogs(), and emptied
// again at the end so that they do not reach later tests.
void TestGroupDialogs::registeredForBothKinds()
{
    PageFixture f;
    addCollection(f, {"T1"});
    ItemDialogs::clear();
    TrendDialogs::registerDialogs();
    int runs = 0;
    // The answerer accepts each dialog in place of a user. invokeMethod returns false when a
    // dialog has no on_accept_clicked, and then accept is called by name.
    VtlDialogs::setDialogAnswerer([&runs](QDialog &dialog) {
        ++runs;
        if (!QMetaObject::invokeMethod(&dialog, "on_accept_clicked"))
            QMetaObject::invokeMethod(&dialog, "accept");
        return dialog.result();
    });
    std::unique_ptr<QGraphicsItem> group(ItemDialogs::controlDialog(14)(nullptr, f.project, nullptr));
    // dynamic_cast of a null pointer gives null, so this check fails both for a wrong type and for
    // a missing result.
    QVERIFY(dynamic_cast<QTrendDataGroupAttr *>(group.get()));
    std::unique_ptr<QGraphicsItem> trend(ItemDialogs::controlDialog(47)(nullptr, f.project, nullptr));
    QVERIFY(dynamic_cast<QHistrendAttr *>(trend.get()));
    QCOMPARE(runs, 2);
    ItemDialogs::clear();
}

// Each row turns on one axis alone. With both on or both off, a page that mixed up the two flags
// would still pass.
void TestGroupDialogs::axisMarksLoadPerAxis_data()
{
    QTest::addColumn<bool>("xMarks");
    QTest::addColumn<bool>("yMarks");
    QTest::newRow("x only") << true << false;
    QTest::newRow("y only") << false << true;
}

// Each axis's marks box shows its own flag, with the rows it shows, and saves it back.
void TestGroupDialogs::axisMarksLoadPerAxis()
{
    QFETCH(bool, xMarks);
    QFETCH(bool, yMarks);
    PageFixture f;
    QDataGroupChartXYDlg page(f.project);
    XYDisplay d;
    d.m_X_ShowMarks = xMarks;
    d.m_Y_ShowMarks = yMarks;
    page.loadXYDisplay(d);
    QCOMPARE(child<QCheckBox>(page, "X_If_Show_Marks")->isChecked(), xMarks);
    QCOMPARE(child<QCheckBox>(page, "Y_If_Show_Marks")->isChecked(), yMarks);
    // The X marks bring their font size row, the Y marks a whole group; each must follow its own
    // flag.
    QCOMPARE(!child<QWidget>(page, "X_Font_Size")->isHidden(), xMarks);
    QCOMPARE(!child<QWidget>(page, "groupBox_4")->isHidden(), yMarks);
    XYDisplay out;
    QVERIFY(page.saveXYDisplay(&out));
    QCOMPARE(out.m_X_ShowMarks, xMarks);
    QCOMPARE(out.m_Y_ShowMarks, yMarks);
}

void TestGroupDialogs::axisRowsFollowTicksAndGrid_data()
{
    QTest::addColumn<bool>("x");
    QTest::addColumn<bool>("marksOn");
    // The two loops give four rows, each axis with its marks on and off, named for example "x
    // axis, marks off".
    for (bool x : {true, false})
        for (bool marks : {true, false})
            QTest::addRow("%s axis, marks %s", x ? "x" : "y", marks ? "on" : "off") << x << marks;
}

// The rows an axis offers follow its two boxes, whichever was clicked and whatever the other
// shows: the axis colour with the ticks, the grid colour with the grid, the steps and the
// marks with either, and the marks' own row with the marks. The clicks pass every change
// of either box from each of the four states.
void TestGroupDialogs::axisRowsFollowTicksAndGrid()
{
    QFETCH(bool, x);
    QFETCH(bool, marksOn);
    PageFixture f;
    QDataGroupChartXYDlg page(f.project);
    const QString a = x ? "X" : "Y";
    auto *ticks = child<QCheckBox>(page, qPrintable(a + "_Show_Ticks"));
    // The names cross over: the grid box of the X axis is X_Show_Y_Axis and that of the Y axis is
    // Y_Show_X_Axis.
    auto *grid = child<QCheckBox>(page, qPrintable(a + (x ? "_Show_Y_Axis" : "_Show_X_Axis")));
    auto *marks = child<QCheckBox>(page, qPrintable(a + "_If_Show_Marks"));
    QVERIFY(ticks && grid && marks);
    // A click toggles, so it is made only when the box differs from the wanted state. The loop
    // below never clicks this box again.
    if (marks->isChecked() != marksOn)
        marks->click();
    // A widget that does not exist counts as not shown, so a misspelt name fails as soon as its
    // row is expected.
    const auto shown = [&](const char *name) {
        auto *w = page.findChild<QWidget *>(QLatin1String(name));
        return w && !w->isHidden();
    };
    const QStringList axisColour = {"label_" + a + "AxisColor", a + "_Axis_Color"};
    const QStringList gridColour = {"label_" + a + "GridColor", a + "_Grid_Color"};
    const QStringList steps = {"label_" + a + "Major", a + "_Major", "label_" + a + "Sub", a + "_Sub"};
    const QStringList range = x ? QStringList{"label_XFontSize", "X_Font_Size"} : QStringList{"groupBox_4"};
    // Ticks, grid, ticks, grid from one state and grid, ticks, grid, ticks from the other
    // way round: each of the eight changes once.
    const QList<QCheckBox *> clicks = {ticks, grid, ticks, grid, grid, ticks, grid, ticks};
    // Starting with both on, the first four clicks lead to grid alone, neither, ticks alone and
    // both again; the last four lead to ticks alone, neither, grid alone and both. From another
    // start the same eight changes come in a different order.
    for (int k = 0; k < clicks.size(); ++k) {
        clicks.at(k)->click();
        // The expected state is read from the boxes after each click, so the checks hold whatever
        // state the page starts in.
        const bool t = ticks->isChecked(), g = grid->isChecked();
        const QString where = QStringLiteral("after click %1: ticks %2, grid %3").arg(k).arg(t).arg(g);
        for (const QString &n : axisColour)
            QVERIFY2(shown(qPrintable(n)) == t, qPrintable(n + " " + where));
        for (const QString &n : gridColour)
            QVERIFY2(shown(qPrintable(n)) == g, qPrintable(n + " " + where));
        for (const QString &n : steps)
            QVERIFY2(shown(qPrintable(n)) == (t || g), qPrintable(n + " " + where));
        QVERIFY2(!marks->isHidden() == (t || g), qPrintable("marks " + where));
        // The marks' own row needs two things: the marks box on, and the ticks or the grid on.
        // With both of those off it must hide even though the marks box is still checked.
        for (const QString &n : range)
            QVERIFY2(shown(qPrintable(n)) == ((t || g) && marksOn), qPrintable(n + " " + where));
    }
}

// The class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included here, after the definition; without it the test class would not link.
VTL_TEST_MAIN(TestGroupDialogs)
#include "tst_groupdialogs.moc"
