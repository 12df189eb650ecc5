// The X-Y trend and trend chart dialogs with their channel and axis pages: a new control at
// once, an edit that keeps every setting, the order in which refusals are reported, the
// channel list edits and the axis page's clamping, number texts and visibility rule.
#include "dialogs/pagefixture.h"
#include "common/testmain.h"

#include "controls/trend/trendattr.h"
#include "controls/xytrend/xytrend.h"
#include "core/colorbutton.h"
#include "core/globals.h"
#include "core/helprequest.h"
#include "dialogs/pages/securitywidget.h"
#include "dialogs/trend/qdatagroup.h"
#include "dialogs/trend/qtrend.h"
#include "dialogs/trend/qxytrendchartxydlg.h"
#include "dialogs/trend/trenddialogs.h"
#include "dialogs/trend/xytrenddlg.h"
#include "dialogs/trend/xytrendgendlg.h"
#include "editor/itemdialogs.h"
#include "items/vtlitemdata.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QGraphicsView>
#include <QRadioButton>
#include <QTabWidget>

#include <memory>

namespace {

// A dialog without a widget named tabWidget gives an empty list, because the loop tests the
// pointer before it uses it. The caller's comparison then fails in the ordinary way instead of
// crashing.
QStringList tabTitlesTrenddialogs(QDialog &dialog)
{
    QStringList titles;
    auto *tabs = dialog.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    for (int i = 0; tabs && i < tabs->count(); ++i)
        titles << tabs->tabText(i);
    return titles;
}

// Looks at direct children only, so a part nested inside another child is not found. The pen lines
// are named by channel index from 0: a one-channel trend has PenLine0, a three-channel one reaches
// PenLine2.
bool hasPartTrenddialogs(QGraphicsItem *control, const QString &name)
{
    for (QGraphicsItem *child : control->childItems())
        if (VtlItemData::name(child) == name)
            return true;
    return false;
}

// The item's own save() output serves as a fingerprint. Taken before and after a dialog has run,
// two equal streams show that the dialog left the stored settings of its source item alone.
QByteArray streamOfTrenddialogs(QVisableItem *item)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    item->save(out);
    return bytes;
}

// Derives each setting from the index, so that swapped or mixed-up channels show in a comparison.
// Index 3 gives the colour (90, 103, 197), width 4, maximum 503 and minimum -4.5. The width stays
// within 1 to 5; the red part would pass 255 from index 9 on.
TrendChannel channelTrenddialogs(int i)
{
    TrendChannel c;
    c.cColor = QColor(30 * i, 100 + i, 200 - i);
    c.nWidth = 1 + i % 5;
    c.dMax = 500.0 + i;
    c.dMin = -1.5 * i;
    return c;
}

// Settings for the round trip through the axis page. They must be values the page stores
// unchanged: axisPageClampsAndTexts shows that it limits subdivisions and fractional digits to 3
// and total digits to 10, and that a font size outside its list is saved as 0.
XYDisplay oddDisplay()
{
    XYDisplay d;
    d.m_X_ShowTicks = false;
    d.m_X_AxisColor = QColor(1, 2, 3);
    d.m_X_GridColor = QColor(4, 5, 6);
    d.m_X_Major = 7;
    d.m_X_Sub = 3;
    d.m_X_FontSize = 24;
    d.m_X_Min = -20;
    d.m_X_Max = 0.5;
    d.m_X_TotalDigits = 6;
    d.m_X_Fractional = 2;
    d.m_Y_ShowXAxis = false;
    d.m_Y_AxisColor = QColor(7, 8, 9);
    d.m_Y_Major = 9;
    d.m_Y_Sub = 1;
    d.m_Y_ShowMarks = false;
    d.m_Y_FontSize = 48;
    // The minimum lies above the maximum on purpose: the pair has to come back as entered, neither
    // swapped nor refused.
    d.m_Y_Min = 500;
    d.m_Y_Max = 100;
    d.m_Y_TotalDigits = 10;
    d.m_Y_Fractional = 3;
    return d;
}

// A failing QCOMPARE returns from this helper only. The test is marked as failed, but its caller
// carries on with the next line. The hour and maximum source fields are left out because the axis
// page does not carry them.
void compareAxes(const XYDisplay &a, const XYDisplay &b)
{
    QCOMPARE(a.m_X_ShowTicks, b.m_X_ShowTicks);
    QCOMPARE(a.m_X_ShowYAxis, b.m_X_ShowYAxis);
    QCOMPARE(a.m_X_AxisColor, b.m_X_AxisColor);
    QCOMPARE(a.m_X_GridColor, b.m_X_GridColor);
    QCOMPARE(a.m_X_Major, b.m_X_Major);
    QCOMPARE(a.m_X_Sub, b.m_X_Sub);
    QCOMPARE(a.m_X_ShowMarks, b.m_X_ShowMarks);
    QCOMPARE(a.m_X_FontSize, b.m_X_FontSize);
    QCOMPARE(a.m_X_Min, b.m_X_Min);
    QCOMPARE(a.m_X_Max, b.m_X_Max);
    QCOMPARE(a.m_X_TotalDigits, b.m_X_TotalDigits);
    QCOMPARE(a.m_X_Fractional, b.m_X_Fractional);
    QCOMPARE(a.m_Y_ShowTicks, b.m_Y_ShowTicks);
    QCOMPARE(a.m_Y_ShowXAxis, b.m_Y_ShowXAxis);
    QCOMPARE(a.m_Y_AxisColor, b.m_Y_AxisColor);
    QCOMPARE(a.m_Y_GridColor, b.m_Y_GridColor);
    QCOMPARE(a.m_Y_Major, b.m_Y_Major);
    QCOMPARE(a.m_Y_Sub, b.m_Y_Sub);
    QCOMPARE(a.m_Y_ShowMarks, b.m_Y_ShowMarks);
    QCOMPARE(a.m_Y_FontSize, b.m_Y_FontSize);
    QCOMPARE(a.m_Y_Min, b.m_Y_Min);
    QCOMPARE(a.m_Y_Max, b.m_Y_Max);
    QCOMPARE(a.m_Y_TotalDigits, b.m_Y_TotalDigits);
    QCOMPARE(a.m_Y_Fractional, b.m_Y_Fractional);
}

void compareChannels(const QVector<TrendChannel> &a, const QVector<TrendChannel> &b)
{
    // Must come first: on a mismatch the macro returns here, before the loop can index past the
    // end of the shorter list.
    QCOMPARE(a.size(), b.size());
    for (int i = 0; i < a.size(); ++i) {
        QCOMPARE(a[i].cColor, b[i].cColor);
        QCOMPARE(a[i].nWidth, b[i].nWidth);
        QCOMPARE(a[i].dMax, b[i].dMax);
        QCOMPARE(a[i].dMin, b[i].dMin);
    }
}

// A show-by-bit permission with a bad address, on the dialog's permission page.
void breakShowAddressTrenddialogs(SecurityWidget *page)
{
    clickGroup(child<QGroupBox>(*page, "GroupV"), true);
    clickGroup(child<QGroupBox>(*page, "groupBox_ShowByBit"), true);
    // An area name without a number is no complete address. The page refuses it with a message
    // that starts with the show address's label, which refusalsInPageOrder looks for.
    child<QLineEdit>(*page, "edit_ctlAddrV")->setText(QStringLiteral("LB"));
}

} // namespace

// Qt Test runs the private slots as separate tests, in the order they are declared. Each one
// builds its own fixture and dialogs, so none needs an earlier one to have run.
class TestTrendDialogs : public QObject
{
    Q_OBJECT
private slots:
    // Runs after each test, also after one that failed halfway. The language flag is global, and
    // without the reset the tests after englishTitles would meet English titles and messages where
    // they compare Chinese ones.
    void cleanup() { englishUi = false; }
    void newXYTrendAtOnce();
    void newTrendChartAtOnce();
    void editBuildsAnEqualNewControl();
    void refusalsInPageOrder();
    void channelListEdits();
    void axisPageClampsAndTexts();
    void axisVisibilityRule();
    void englishTitles();
    void registeredForBothKinds();
    void channelPickedOfAnEmptyList();
    void helpOpensTheKindsPage();
};

// Passing null as the item asks for a new control. OK is called with nothing filled in, so each
// value checked afterwards is a default that came through the pages into the control.
void TestTrendDialogs::newXYTrendAtOnce()
{
    PageFixture f;
    XYTrendDlg dialog(nullptr, f.project, nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("X-Y曲线"));
    QCOMPARE(tabTitlesTrenddialogs(dialog), QStringList({"通道设置", "显示设置", "权限设置"}));
    // isHidden() is used because the dialog is not shown here: isVisible() would be false for each
    // child, while isHidden() tells only whether the widget itself was hidden.
    QVERIFY(child<QGroupBox>(*dialog.channelPage(), "groupBox_Postion")->isHidden());
    QVERIFY(!child<QGroupBox>(*dialog.securityPage(), "groupBox_ShowByBit")->isHidden());
    // The preview picture is there.
    QCOMPARE(child<QGraphicsView>(dialog, "graphicsView")->scene()->items().size(), 1);

    dialog.on_accept_clicked();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // takeResult() hands the control over to the caller, hence the unique_ptr.
    std::unique_ptr<XYtrend> t(dialog.takeResult());
    QVERIFY(t);
    QCOMPARE(t->m_ChannelCount, 1);
    compareChannels(t->m_Channels, {TrendChannel()});
    QCOMPARE(t->m_DataType, 2);
    QCOMPARE(t->m_TriggerAddr.sShowAddr, QStringLiteral("LB0"));
    QCOMPARE(t->m_ReadAddr.sShowAddr, QStringLiteral("LW0"));
    QCOMPARE(t->m_ClearAddr.sShowAddr, QStringLiteral("LB0"));
    QCOMPARE(t->m_SampleTime, 1);
    QCOMPARE(t->m_SampleCount, 60);
    QVERIFY(t->m_DrawPoints && t->m_DrawLine);
    QCOMPARE(t->m_BackgroundColor, QColor(240, 240, 240));
    QCOMPARE(t->m_FrameColor, QColor(192, 192, 192));
    QCOMPARE(t->m_BottomColor, QColor(255, 255, 0));
    compareAxes(t->m_XYDisplay, XYDisplay());
    QVERIFY(!t->securityInfo().bShowEnabled && !t->securityInfo().bTouchEnabled);
    QVERIFY(hasPartTrenddialogs(t.get(), QStringLiteral("backRect")));
    QVERIFY(hasPartTrenddialogs(t.get(), QStringLiteral("PenLine0")));
    // The fixture collects the messages the dialogs report, so an empty list means that OK found
    // nothing to refuse in the defaults.
    QVERIFY(f.messages.isEmpty());
}

// Same defaults as the X-Y trend, plus the running direction, which only the chart offers: its
// group box is hidden in the X-Y dialog and open here.
void TestTrendDialogs::newTrendChartAtOnce()
{
    PageFixture f;
    QTrend dialog(nullptr, f.project, nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("趋势图"));
    QVERIFY(!child<QGroupBox>(*dialog.channelPage(), "groupBox_Postion")->isHidden());
    QVERIFY(child<QRadioButton>(*dialog.channelPage(), "RB_LeftToRight")->isChecked());
    dialog.on_accept_clicked();
    std::unique_ptr<QTrendAttr> t(dialog.takeResult());
    QVERIFY(t);
    QVERIFY(t->m_LeftToRight);
    QCOMPARE(t->m_SampleTime, 1);
    QCOMPARE(t->m_SampleCount, 60);
    QCOMPARE(t->m_DataType, 2);
    compareChannels(t->m_Channels, {TrendChannel()});
    compareAxes(t->m_XYDisplay, XYDisplay());

    // Right to left reaches the control.
    QTrend again(nullptr, f.project, nullptr);
    // The object name starts with Rb_, while its neighbour is RB_LeftToRight. Object names are
    // case-sensitive, so the spelling has to stay as it is.
    child<QRadioButton>(*again.channelPage(), "Rb_RightToLeft")->setChecked(true);
    again.on_accept_clicked();
    std::unique_ptr<QTrendAttr> right(again.takeResult());
    QVERIFY(!right->m_LeftToRight);
}

// Fills a control with values that differ from a new one's, confirms its dialog untouched and
// compares field by field. A setting that a page forgets to load or to save comes back as a
// default and fails its line.
void TestTrendDialogs::editBuildsAnEqualNewControl()
{
    PageFixture f;
    XYtrend old;
    // The count and the list are separate fields, so both have to be set to agree.
    // channelPickedOfAnEmptyList covers a control in which they do not.
    old.m_ChannelCount = 3;
    old.m_Channels = {channelTrenddialogs(0), channelTrenddialogs(1), channelTrenddialogs(2)};
    old.m_DataType = 6;
    old.m_TriggerAddr.sShowAddr = QStringLiteral("LB7");
    old.m_ReadAddr.sShowAddr = QStringLiteral("LW30");
    old.m_ClearAddr.sShowAddr = QStringLiteral("LB8");
    old.m_SampleTime = 9;
    old.m_SampleCount = 77;
    old.m_DrawPoints = false; // hidden on this dialog, yet kept
    old.m_BackgroundColor = QColor(1, 1, 1);
    old.m_FrameColor = QColor(2, 2, 2);
    old.m_BottomColor = QColor(3, 3, 3);
    old.m_XYDisplay = oddDisplay();
    // Drawn after the last setting, since gridLook() is taken from the item at this moment, and
    // before the snapshot, so that nothing the drawing changes is blamed on the dialog.
    ControlPictureFactory().drawTrendGrid(&old, old.gridLook());
    const QByteArray before = streamOfTrenddialogs(&old);

    XYTrendDlg dialog(&old, f.project, nullptr);
    dialog.on_accept_clicked();
    std::unique_ptr<XYtrend> t(dialog.takeResult());
    QVERIFY(t);
    // OK must build a second control and leave the edited one as it was, down to the byte.
    QCOMPARE(streamOfTrenddialogs(&old), before);
    QCOMPARE(t->m_ChannelCount, 3);
    compareChannels(t->m_Channels, old.m_Channels);
    QCOMPARE(t->m_DataType, 6);
    QCOMPARE(t->m_TriggerAddr.sShowAddr, QStringLiteral("LB7"));
    QCOMPARE(t->m_ReadAddr.sShowAddr, QStringLiteral("LW30"));
    QCOMPARE(t->m_ClearAddr.sShowAddr, QStringLiteral("LB8"));
    QCOMPARE(t->m_SampleTime, 9);
    QCOMPARE(t->m_SampleCount, 77);
    QVERIFY(!t->m_DrawPoints);
    QVERIFY(t->m_DrawLine);
    QCOMPARE(t->m_BackgroundColor, QColor(1, 1, 1));
    QCOMPARE(t->m_FrameColor, QColor(2, 2, 2));
    QCOMPARE(t->m_BottomColor, QColor(3, 3, 3));
    compareAxes(t->m_XYDisplay, oddDisplay());
    // The picture is redrawn for the loaded channels: the third of them has index 2.
    QVERIFY(hasPartTrenddialogs(t.get(), QStringLiteral("PenLine2")));

    QTrendAttr chart;
    chart.m_ChannelCount = 2;
    chart.m_Channels = {channelTrenddialogs(3), channelTrenddialogs(4)};
    chart.m_LeftToRight = false;
    chart.m_XYDisplay = oddDisplay();
    QTrend chartDialog(&chart, f.project, nullptr);
    // Checked before OK, so that a direction lost in loading can be told from one lost in saving.
    QVERIFY(child<QRadioButton>(*chartDialog.channelPage(), "Rb_RightToLeft")->isChecked());
    chartDialog.on_accept_clicked();
    std::unique_ptr<QTrendAttr> c(chartDialog.takeResult());
    QVERIFY(!c->m_LeftToRight);
    compareChannels(c->m_Channels, chart.m_Channels);
    compareAxes(c->m_XYDisplay, oddDisplay());
}

// Several faults are entered at once, and the single message that comes tells which page was asked
// first. The two dialogs differ in that order, so each has its own block.
void TestTrendDialogs::refusalsInPageOrder()
{
    PageFixture f;
    {
        // The X-Y trend checks its channel page first.
        XYTrendDlg dialog(nullptr, f.project, nullptr);
        // The window has to be shown for the focus check below, as hasFocus() is true only in an
        // active window. The second block checks no focus and does without.
        showPage(dialog);
        auto *read = child<QLineEdit>(*dialog.channelPage(), "LE_ReadAddr");
        read->setText(QStringLiteral("LB"));
        child<QLineEdit>(*dialog.channelPage(), "LE_ClearAddr")->setText(QStringLiteral("LW"));
        breakShowAddressTrenddialogs(dialog.securityPage());
        dialog.on_accept_clicked();
        // Three fields are wrong, yet one message comes: OK stops at the first refusal.
        QCOMPARE(f.messages.size(), 1);
        QVERIFY2(f.messages.first().startsWith(QStringLiteral("读取地址")), qPrintable(f.messages.first()));
        QVERIFY(read->hasFocus());
        // A refused OK leaves no half-built control behind.
        QVERIFY(!dialog.newItem());
        // Both channel page addresses are put right together, so the permission page's fault is
        // the only one left for the second OK to report.
        read->setText(QStringLiteral("LW5"));
        child<QLineEdit>(*dialog.channelPage(), "LE_ClearAddr")->setText(QStringLiteral("LB5"));
        dialog.on_accept_clicked();
        QCOMPARE(f.messages.size(), 2);
        QVERIFY2(f.messages.last().startsWith(QStringLiteral("显现控制地址")), qPrintable(f.messages.last()));
        QVERIFY(!dialog.newItem());
        dialog.on_cancel_clicked();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // After a cancel there is nothing to take over, even though OK was tried twice before.
        QVERIFY(!dialog.takeResult());
    }
    f.messages.clear();
    {
        // The trend chart checks its permission page first.
        QTrend dialog(nullptr, f.project, nullptr);
        child<QLineEdit>(*dialog.channelPage(), "LE_ReadAddr")->setText(QStringLiteral("LB"));
        breakShowAddressTrenddialogs(dialog.securityPage());
        dialog.on_accept_clicked();
        QCOMPARE(f.messages.size(), 1);
        QVERIFY2(f.messages.first().startsWith(QStringLiteral("显现控制地址")), qPrintable(f.messages.first()));
        QVERIFY(!dialog.newItem());
        // A QDialog's result is Rejected from the start, so this shows that the refused OK did not
        // accept the dialog; no cancel is needed.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
}

// Works on the channel page alone, without its dialog. The widgets show one channel at a time, and
// the test follows how edits reach the page's m_Channels list and come back on the next visit.
void TestTrendDialogs::channelListEdits()
{
    PageFixture f;
    XYTrendGenDlg page(f.project);
    page.loadFromItem(nullptr);
    auto *count = child<QSpinBox>(page, "spinCount");
    auto *current = child<QComboBox>(page, "CB_CurrentValue");
    auto *minEdit = child<QLineEdit>(page, "LE_Min");
    auto *maxEdit = child<QLineEdit>(page, "LE_Max");
    auto *style = child<QComboBox>(page, "CB_lineStyle");
    QCOMPARE(current->count(), 1);
    QCOMPARE(maxEdit->text(), QStringLiteral("1000"));
    QCOMPARE(minEdit->text(), QStringLiteral("0"));
    QCOMPARE(child<QComboBox>(page, "comboBox_dataType")->currentText(), QStringLiteral("16位正整数"));

    count->setValue(3);
    QCOMPARE(current->count(), 3);
    current->setCurrentIndex(2);
    // setCurrentIndex() does not emit activated(), which Qt sends only for a choice by the user.
    // The signal is therefore raised by hand after each change of channel.
    QMetaObject::invokeMethod(current, "activated", Q_ARG(int, 2));
    style->setCurrentIndex(1); // the dotted icon stores line style 2
    maxEdit->setText(QStringLiteral("abc"));
    // setText() does not count as finished editing either, so editingFinished is raised by hand to
    // make the page take the text.
    QMetaObject::invokeMethod(maxEdit, "editingFinished");
    QCOMPARE(page.m_Channels[2].nWidth, 2);
    // Text that is no number becomes 0 and replaces the default maximum of 1000; the entry is not
    // refused.
    QCOMPARE(page.m_Channels[2].dMax, 0.0);

    // Channel 2's minimum survives a visit to channel 1.
    current->setCurrentIndex(1);
    QMetaObject::invokeMethod(current, "activated", Q_ARG(int, 1));
    minEdit->setText(QStringLiteral("-7.5"));
    QMetaObject::invokeMethod(minEdit, "editingFinished");
    current->setCurrentIndex(0);
    QMetaObject::invokeMethod(current, "activated", Q_ARG(int, 0));
    // Channel 0 still shows its own minimum, so the -7.5 went to index 1 and not to the list as a
    // whole.
    QCOMPARE(minEdit->text(), QStringLiteral("0"));
    current->setCurrentIndex(1);
    QMetaObject::invokeMethod(current, "activated", Q_ARG(int, 1));
    QCOMPARE(minEdit->text(), QStringLiteral("-7.5"));

    // A dropped channel comes back with the defaults.
    count->setValue(2);
    count->setValue(3);
    compareChannels({page.m_Channels[2]}, {TrendChannel()});
    QVERIFY(page.savePage());
    QCOMPARE(page.m_ChannelCount, 3);

    // A stored trend without channels: edits of the channel the page shows touch none.
    XYtrend bare;
    bare.m_ChannelCount = 1;
    bare.m_Channels.clear();
    XYTrendGenDlg barePage(f.project);
    // The count of 1 still lets the page show a channel, but the list has no element 0 behind it.
    // No activated() is raised here, so the style and range edits must leave the empty list alone.
    // Picking the channel is what adds one, as channelPickedOfAnEmptyList shows.
    barePage.loadFromXYTrend(&bare);
    child<QComboBox>(barePage, "CB_lineStyle")->setCurrentIndex(2);
    for (const char *name : {"LE_Min", "LE_Max"}) {
        auto *edit = child<QLineEdit>(barePage, name);
        edit->setText(QStringLiteral("5"));
        QMetaObject::invokeMethod(edit, "editingFinished");
    }
    QVERIFY(barePage.m_Channels.isEmpty());
}

// Loads out-of-range values, saves them into a second record and checks what is left: major
// divisions 2 become 3, subdivisions 5 become 3, total digits 0 and 12 become 1 and 10, and
// fractional digits 7 become 3.
void TestTrendDialogs::axisPageClampsAndTexts()
{
    XYDisplay d;
    // Size 20 is not in the page's list, so the box has no selection (index -1) and the size is
    // saved as 0.
    d.m_X_FontSize = 20;
    d.m_X_Major = 2;
    d.m_X_Sub = 5;
    d.m_X_TotalDigits = 0;
    d.m_X_Fractional = 7;
    d.m_Y_TotalDigits = 12;
    d.m_X_Min = 0.5;
    d.m_X_Max = 1234567;
    d.m_Y_AxisColor = QColor(10, 20, 30, 100);
    d.m_X_Hour = 5;          // not this page's: left alone
    d.m_Y_MaxSource = 1;
    QXYTrendChartXYDlg page;
    page.loadXYDisplay(d);
    QCOMPARE(child<QComboBox>(page, "X_Font_Size")->currentIndex(), -1);
    QCOMPARE(child<QLineEdit>(page, "X_Min")->text(), QStringLiteral("0.5"));
    // The text keeps six significant digits, so 1234567 is shown rounded and is read back as
    // 1234570. Passing through the page can change a large limit, and the expectation below
    // records this.
    QCOMPARE(child<QLineEdit>(page, "X_Max")->text(), QStringLiteral("1.23457e+06"));
    child<QLineEdit>(page, "Y_Min")->clear();

    XYDisplay out;
    // These differ from the 5 and 1 in the loaded record. If the page copied either field across,
    // the last two checks would fail.
    out.m_X_Hour = 9;
    out.m_Y_MaxSource = 0;
    page.saveXYDisplay(&out);
    QCOMPARE(out.m_X_FontSize, qint16(0));
    QCOMPARE(out.m_X_Major, qint16(3));
    QCOMPARE(out.m_X_Sub, qint16(3));
    QCOMPARE(out.m_X_TotalDigits, qint16(1));
    QCOMPARE(out.m_X_Fractional, qint16(3));
    QCOMPARE(out.m_Y_TotalDigits, qint16(10));
    QCOMPARE(out.m_X_Min, 0.5);
    QCOMPARE(out.m_X_Max, 1234570.0);
    // The field emptied above is saved as 0.
    QCOMPARE(out.m_Y_Min, 0.0);
    // The alpha of 100 is lost: the page saves the colour as fully opaque.
    QCOMPARE(out.m_Y_AxisColor, QColor(10, 20, 30));
    QCOMPARE(out.m_Y_FontSize, qint16(16));
    QCOMPARE(out.m_X_Hour, qint16(9));
    QCOMPARE(out.m_Y_MaxSource, qint16(0));
}

// The four rows pin down the rule for the X axis: the axis colour follows the ticks, the grid
// colour follows the grid, the divisions need ticks or grid, and the range needs the marks as
// well. With ticks on but grid and marks off, the divisions stay and the range goes.
void TestTrendDialogs::axisVisibilityRule()
{
    struct Case
    {
        // The upper three fields are the boxes' states as loaded, the lower four the rows expected
        // to be open.
        bool ticks, grid, marks;
        bool axisRow, gridRow, divisions, range;
    };
    const Case cases[] = {
        {true, true, true, true, true, true, true},
        {false, false, true, false, false, false, false},
        {false, true, true, false, true, true, true},
        {true, false, false, true, false, true, false},
    };
    for (const Case &c : cases) {
        XYDisplay d;
        d.m_X_ShowTicks = c.ticks;
        d.m_X_ShowYAxis = c.grid;
        d.m_X_ShowMarks = c.marks;
        QXYTrendChartXYDlg page;
        page.loadXYDisplay(d);
        const QString at = QStringLiteral("ticks %1 grid %2 marks %3").arg(c.ticks).arg(c.grid).arg(c.marks);
        // The table says which rows are shown and isHidden() says the opposite, so the two must
        // differ for the check to pass.
        QVERIFY2(child<QPushButton>(page, "X_Axis_Color")->isHidden() != c.axisRow, qPrintable(at));
        QVERIFY2(child<QPushButton>(page, "X_Grid_Color")->isHidden() != c.gridRow, qPrintable(at));
        QVERIFY2(child<QSpinBox>(page, "X_Major")->isHidden() != c.divisions, qPrintable(at));
        QVERIFY2(child<QCheckBox>(page, "X_If_Show_Marks")->isHidden() != c.divisions, qPrintable(at));
        QVERIFY2(child<QGroupBox>(page, "groupBox_3")->isHidden() != c.range, qPrintable(at));
        // Hidden rows still save what they hold.
        XYDisplay out;
        page.saveXYDisplay(&out);
        compareAxes(out, d);
    }

    // The trend chart shows its X range after loading whatever the marks say; the next
    // click on an X box brings the rule back.
    PageFixture f;
    QTrendAttr chart;
    chart.m_XYDisplay.m_X_ShowMarks = false;
    QTrend dialog(&chart, f.project, nullptr);
    auto *range = child<QGroupBox>(*dialog.axisPage(), "groupBox_3");
    QVERIFY(!range->isHidden());
    auto *ticks = child<QCheckBox>(*dialog.axisPage(), "X_Show_Ticks");
    // Two clicks return the box to its loaded state, so the settings are the same as before. What
    // hides the range is that a click applies the rule, and the marks are still off.
    ticks->click();
    ticks->click();
    QVERIFY(ticks->isChecked());
    QVERIFY(range->isHidden());
}

void TestTrendDialogs::englishTitles()
{
    PageFixture f;
    // Set before the dialogs are built, because their titles are read straight after construction.
    // cleanup() switches it back.
    englishUi = true;
    XYTrendDlg xy(nullptr, f.project, nullptr);
    QCOMPARE(xy.windowTitle(), QStringLiteral("X-Y Curve"));
    QCOMPARE(tabTitlesTrenddialogs(xy), QStringList({"ChannelSet", "DisplaySet", "PermissionSet"}));
    QTrend chart(nullptr, f.project, nullptr);
    QCOMPARE(chart.windowTitle(), QStringLiteral("Trend"));
    QCOMPARE(tabTitlesTrenddialogs(chart), QStringList({"ChannelSet", "DisplaySet", "PermissionSet"}));
}

void TestTrendDialogs::registeredForBothKinds()
{
    PageFixture f;
    // The registry is shared by the whole program. Emptying it first proves that the two dialogs
    // found below were put there by registerDialogs().
    ItemDialogs::clear();
    TrendDialogs::registerDialogs();
    int runs = 0;
    // Stands in for the user: each dialog that would wait for an answer gets its OK slot called,
    // and its result is returned to the code that opened it.
    VtlDialogs::setDialogAnswerer([&runs](QDialog &dialog) {
        ++runs;
        QMetaObject::invokeMethod(&dialog, "on_accept_clicked");
        return dialog.result();
    });
    // Kinds 40 and 113 are the same numbers that helpOpensTheKindsPage expects as help topics. The
    // cast also gives null when no control comes back, so one check covers both the kind and the
    // existence.
    std::unique_ptr<QGraphicsItem> xy(ItemDialogs::controlDialog(40)(nullptr, f.project, nullptr));
    QVERIFY(dynamic_cast<XYtrend *>(xy.get()));
    std::unique_ptr<QGraphicsItem> chart(ItemDialogs::controlDialog(113)(nullptr, f.project, nullptr));
    QVERIFY(dynamic_cast<QTrendAttr *>(chart.get()));
    // One dialog for each kind, so neither control was made without asking.
    QCOMPARE(runs, 2);
    ItemDialogs::clear();
}

// A stored X-Y trend whose file gave it no channel (its count says one): the channel picked in
// the list gets a channel of its own, coloured through its button, and OK keeps that one.
void TestTrendDialogs::channelPickedOfAnEmptyList()
{
    PageFixture f;
    XYTrendDlg first(nullptr, f.project, nullptr);
    first.on_accept_clicked();
    std::unique_ptr<XYtrend> stored(first.takeResult());
    QVERIFY(stored);
    // Only the list is emptied. The count stays at 1, which is why the channel box below still
    // offers one entry.
    stored->m_Channels.clear();
    XYTrendDlg dialog(stored.get(), f.project, nullptr);
    auto *channels = child<QComboBox>(*dialog.channelPage(), "CB_CurrentValue");
    QCOMPARE(channels->count(), 1);
    channels->setCurrentIndex(0);
    // Raised by hand, as setting the index does not emit it. This is the step that gives the empty
    // list a channel for the colour to go to.
    emit channels->activated(0);
    // Replaces the modal colour dialog with a fixed answer. It has to be in place before the
    // click, because the button asks for the colour during the click itself.
    ColorButton::setColorDialogRunner([](const QColor &, QWidget *) { return QColor(12, 130, 90); });
    child<QPushButton>(*dialog.channelPage(), "PB_showColor")->click();
    // The runner is shared by the colour buttons, so it is taken out again before other tests use
    // them.
    ColorButton::setColorDialogRunner({});
    dialog.on_accept_clicked();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    std::unique_ptr<XYtrend> t(dialog.takeResult());
    QVERIFY(t);
    QCOMPARE(t->m_Channels.size(), 1);
    QCOMPARE(t->m_Channels.at(0).cColor, QColor(12, 130, 90));
    // Apart from the picked colour the new channel has default values, here the maximum.
    QCOMPARE(t->m_Channels.at(0).dMax, TrendChannel().dMax);
}

// The help button of each dialog asks for the page of its own kind.
void TestTrendDialogs::helpOpensTheKindsPage()
{
    PageFixture f;
    QList<int> topics;
    // The handler writes to a local list through a reference, so it must be removed before this
    // function ends; that is done right after the clicks.
    HelpRequest::setHandler([&topics](QWidget *, int topic) { topics << topic; });
    QTrend trend(nullptr, f.project, nullptr);
    XYTrendDlg xy(nullptr, f.project, nullptr);
    QDataGroup group(nullptr, f.project, nullptr);
    // The element type is spelled out because the three pointers have different types and no
    // common one could be deduced. The order of the list is the order of the topics expected
    // below.
    for (QDialog *d : std::initializer_list<QDialog *>{&trend, &xy, &group})
        d->findChild<QPushButton *>(QStringLiteral("help"))->click();
    HelpRequest::setHandler({});
    QCOMPARE(topics, QList<int>({113, 40, 14}));
}

VTL_TEST_MAIN(TestTrendDialogs)
#include "tst_trenddialogs.moc"

