// The panel's own windows (time setting, password, screen save and backlight setting, touch
// calibration) opened by function switches the studio's switch dialog made and compiled,
// driven by a finger on the headless panel: the window's widgets touched where they lie, the
// keypad's keys typed, and the screen and the memory read back.
#include "contract/dialogfill.h"
#include "contract/panelfixture.h"
#include "common/testmain.h"

#include "controls/switch/switchitem.h"
#include "dialogs/switch/switchdlg.h"
#include "format/syspara.h"

#include "simulator/runtime/rt_calib.h"
#include "simulator/runtime/rt_setup.h"
#include "simulator/runtime/rt_startup.h"

#include <QComboBox>

class TstPanelWindows : public QObject
{
    Q_OBJECT

private slots:
    void timeSettingDates_data();
    void timeSettingDates();
    void timeSettingFieldBounds_data();
    void timeSettingFieldBounds();
    void slidersAtTheirEnds_data();
    void slidersAtTheirEnds();
    void passwordSetting_data();
    void passwordSetting();
    void calibration();
};

namespace panelwindows {

// The host's clock stands still unless a test moves it: 16 December 2026, 10:00:00, a
// Wednesday. The panel's clock follows it, and the clock words follow the panel's clock.
panel_clock_t hostNow;
void resetHostClock() { hostNow = {0, 0, 10, 3, 16, 12, 2026}; }
void hostClock(panel_clock_t *c) { *c = hostNow; }

// Function codes as the switch dialog's function list numbers them (it skips code 6).
enum { kMenu = 1, kScreenSave = 3, kCalibration = 4, kTime = 5, kBacklight = 15 };
int functionIndex(int code) { return code < 6 ? code : code - 1; }

// The clock is written to LW100..LW106 every second: year - 2000, month, day, hour, minute,
// second, day of the week.
const int kClockWords = 100;

struct WindowPanel : PanelFixture
{
    SwitchItem *opener = nullptr;

    explicit WindowPanel(bool chinese)
    {
        resetHostClock();
        startup_set_clock_source(hostClock);
        // The default user level 1 gives the panel's windows their Chinese tables.
        settings().nDefautUser = chinese ? 1 : 2;
        if (chinese)
            studio.env.copyFromProgramDir(QStringLiteral("Firmware/HZ.bin"));
        ClockProperty &clock = settings().clock;
        clock.bWriteToPLC = true;
        clock.writeSync.nTriggerType = 0;
        clock.writeSync.nTimeInterval = 1;
        clock.writeSync.sAddr = internal(QStringLiteral("LW100"));
    }
    ~WindowPanel() { startup_set_clock_source(nullptr); }

    // A function switch made by the switch dialog, at the screen's lower right.
    bool addFunctionSwitch(int code)
    {
        SwitchDlg dialog(nullptr, project(), nullptr);
        if (!fillSwitchDialog(dialog, {QStringLiteral("radio_function")},
                              {{QStringLiteral("combo_Funciton"), functionIndex(code)}}))
            return false;
        opener = dynamic_cast<SwitchItem *>(dialog.takeResult());
        if (!opener)
            return false;
        scene->addItem(opener);
        opener->setPos(400, 220);
        return true;
    }
    void openByTheSwitch() { tap(box(opener).center()); }

    static gui_handle widget(int id)
    {
        for (int i = 0; i < rt.setup.widget_count; ++i)
            if (gui_win_is_valid(rt.setup.widgets[i]) && gui_win_get_id(rt.setup.widgets[i]) == id)
                return rt.setup.widgets[i];
        return 0;
    }
    static QRect widgetRect(int id)
    {
        gui_rect r;
        if (!setup_widget_rect(id, &r))
            return QRect();
        return QRect(QPoint(r.x0, r.y0), QPoint(r.x1, r.y1));
    }
    // A widget of the open setup window touched; false when the window has none of that id.
    bool touchWidget(int id)
    {
        const QRect r = widgetRect(id);
        if (r.isNull())
            return false;
        tap(r.center());
        return true;
    }
    static QString buttonText(int id)
    {
        const gui_handle h = widget(id);
        return h ? QString::fromLatin1(gui_button_get_text(h)) : QString();
    }
    // The keypad's entry field: red after a refused Enter.
    static bool entryRefused()
    {
        gui_rect e;
        if (!keypad_key_rect("entry", &e))
            return false;
        return pixel(e.x0 + 3, e.y0 + 3) == shade(Qt::red) && rt.keypads.rejected == 1;
    }
    // A field of the time window typed on its keypad: true when the keypad took it (the
    // window is back), false when it refused it (Esc brings the window back unchanged).
    bool typeField(int button, const QString &digits)
    {
        if (!touchWidget(button) || !rt.keypads.window)
            return false;
        // A leading minus is the sign key's, pressed after the digits.
        const bool negative = digits.startsWith(QLatin1Char('-'));
        QStringList keys = digits.mid(negative ? 1 : 0).split(QString(), Qt::SkipEmptyParts);
        if (negative)
            keys << QStringLiteral("+/-");
        if (!enter(keys).isEmpty())
            return false;
        advance(400);
        if (rt.keypads.window) {
            if (!entryRefused())
                qWarning("a keypad left open without a red entry");
            key("Esc");
            advance(400);
            return false;
        }
        return rt.setup.kind == SETUP_TIME;
    }
    QVector<int> clockWords() const
    {
        QVector<int> out;
        for (int i = 0; i < 7; ++i)
            out << word(kClockWords + i);
        return out;
    }
};

// The button ids of the time window's fields.
enum { kYear = 2348, kMonth, kDay, kHour, kMinute, kSecond, kWeekday, kApply, kCancel };

// A touch controller whose readings are a known linear map of the screen.
void linearRaw(int x, int y, uint16_t *rx, uint16_t *ry)
{
    *rx = uint16_t(2 * x + 100);
    *ry = uint16_t(4 * y + 50);
}

} // namespace panelwindows

using namespace panelwindows;

// Dates typed into the time window: a day that exists is set and the clock runs on from it
// (through the month's end and the leap day); one that does not is refused at APPLY with the
// day's button turned red, and the clock keeps its time.
void TstPanelWindows::timeSettingDates_data()
{
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<bool>("exists");
    // The date one second after 23:59:59 of the date set (year - 2000, month, day).
    QTest::addColumn<QVector<int>>("next");
    const auto row = [](const char *tag, bool zh, int y, int m, int d, bool exists, QVector<int> next = {}) {
        QTest::newRow(tag) << zh << y << m << d << exists << next;
    };
    row("29 February 2000: every 400 years a leap year", false, 2000, 2, 29, true, {0, 3, 1});
    row("28 February 2000: the leap day follows", true, 2000, 2, 28, true, {0, 2, 29});
    row("29 February 2100: a century is no leap year", false, 2100, 2, 29, false);
    row("28 February 2100: March follows", true, 2100, 2, 28, true, {100, 3, 1});
    row("29 February 2024", true, 2024, 2, 29, true, {24, 3, 1});
    row("28 February 2024: the leap day follows", false, 2024, 2, 28, true, {24, 2, 29});
    row("29 February 2023", false, 2023, 2, 29, false);
    row("28 February 2023: March follows", false, 2023, 2, 28, true, {23, 3, 1});
    row("30 February 2024", true, 2024, 2, 30, false);
    row("31 January", false, 2031, 1, 31, true, {31, 2, 1});
    row("31 March", true, 2031, 3, 31, true, {31, 4, 1});
    row("30 April", false, 2031, 4, 30, true, {31, 5, 1});
    row("31 April", true, 2031, 4, 31, false);
    row("31 May", true, 2031, 5, 31, true, {31, 6, 1});
    row("30 June", true, 2031, 6, 30, true, {31, 7, 1});
    row("31 June", false, 2031, 6, 31, false);
    row("31 July", false, 2031, 7, 31, true, {31, 8, 1});
    row("31 August", false, 2031, 8, 31, true, {31, 9, 1});
    row("30 September", false, 2031, 9, 30, true, {31, 10, 1});
    row("31 September", true, 2031, 9, 31, false);
    row("31 October", true, 2031, 10, 31, true, {31, 11, 1});
    row("30 November", false, 2031, 11, 30, true, {31, 12, 1});
    row("31 November", false, 2031, 11, 31, false);
    row("31 December 2099: a new year follows", false, 2099, 12, 31, true, {100, 1, 1});
    row("31 December 2100, the last day offered", true, 2100, 12, 31, true, {101, 1, 1});
    row("1 January 2000, the first day offered", false, 2000, 1, 1, true, {0, 1, 2});
}

void TstPanelWindows::timeSettingDates()
{
    QFETCH(bool, chinese);
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(bool, exists);
    QFETCH(QVector<int>, next);
    WindowPanel panel(chinese);
    QVERIFY(panel.addFunctionSwitch(kTime));
    QString why;
    QVERIFY2(panel.run(&why), qPrintable(why));
    panel.advance(1200);
    QCOMPARE(panel.clockWords(), (QVector<int>{26, 12, 16, 10, 0, 0, 3}));
    panel.openByTheSwitch();
    QCOMPARE(rt.setup.kind, int(SETUP_TIME));
    QCOMPARE(panel.buttonText(kYear), QStringLiteral("2026"));
    // Year, month and day, then the last second of that day.
    const QVector<QPair<int, int>> typed{{kYear, year}, {kMonth, month}, {kDay, day},
                                         {kHour, 23}, {kMinute, 59}, {kSecond, 59}};
    for (const auto &t : typed) {
        QVERIFY2(panel.typeField(t.first, QString::number(t.second)), qPrintable(QString::number(t.first)));
        QCOMPARE(panel.buttonText(t.first), QString::number(t.second));
    }
    const QRect dayButton = panel.widgetRect(kDay);
    const uint32_t dayFace = panel.pixel(dayButton.left() + 2, dayButton.top() + 2);
    QVERIFY(panel.touchWidget(kApply));
    if (!exists) {
        // Refused: the window stays with the day in red, and the clock runs on as it was.
        QCOMPARE(rt.setup.kind, int(SETUP_TIME));
        QCOMPARE(panel.pixel(dayButton.left() + 2, dayButton.top() + 2), panel.shade(Qt::red));
        QVERIFY(panel.pixel(dayButton.left() + 2, dayButton.top() + 2) != dayFace);
        panel.advance(1500);
        QCOMPARE(panel.clockWords(), (QVector<int>{26, 12, 16, 10, 0, 0, 3}));
        QVERIFY(panel.touchWidget(kCancel));
        QCOMPARE(rt.setup.kind, int(SETUP_NONE));
        QCOMPARE(rt.tasks.panel_clock.year, 2026);
        return;
    }
    QCOMPARE(rt.setup.kind, int(SETUP_NONE));
    const panel_clock_t &c = rt.tasks.panel_clock;
    QCOMPARE(QVector<int>({c.year, c.month, c.day}), QVector<int>({year, month, day}));
    // The clock words show the day set; a second on, the next day.
    panel.advance(1200);
    QCOMPARE(panel.clockWords().mid(0, 6), (QVector<int>{year - 2000, month, day, 23, 59, 59}));
    ++hostNow.second;
    panel.advance(1200);
    QCOMPARE(panel.clockWords().mid(0, 6), next + QVector<int>({0, 0, 0}));
}

// Each field of the time window at a bound: the keypad refuses one past it (its entry turns
// red, the field keeps its value) and takes the bound. With the other fields' values, all
// different, the fields land in their own clock words.
void TstPanelWindows::timeSettingFieldBounds_data()
{
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<int>("field");  // 0 year, 1 month, 2 day, 3 hour, 4 minute, 5 second, 6 day of the week
    QTest::addColumn<QString>("past");
    QTest::addColumn<int>("bound");
    QTest::newRow("year 1999, 2000") << false << 0 << "1999" << 2000;
    QTest::newRow("year 1900, 2000") << true << 0 << "1900" << 2000;
    QTest::newRow("year 2101, 2100") << false << 0 << "2101" << 2100;
    QTest::newRow("month 13, 12") << true << 1 << "13" << 12;
    QTest::newRow("month -1, 0") << false << 1 << "-1" << 0;
    QTest::newRow("day 32, 31") << false << 2 << "32" << 31;
    QTest::newRow("day -1, 0") << true << 2 << "-1" << 0;
    QTest::newRow("hour 24, 23") << false << 3 << "24" << 23;
    QTest::newRow("hour -1, 0") << false << 3 << "-1" << 0;
    QTest::newRow("minute 60, 59") << true << 4 << "60" << 59;
    QTest::newRow("second 60, 59") << false << 5 << "60" << 59;
    QTest::newRow("second 1.5, 0") << false << 5 << "1.5" << 0;
    QTest::newRow("day of the week 60, 59 (the bound of the minutes)") << true << 6 << "60" << 59;
}

void TstPanelWindows::timeSettingFieldBounds()
{
    QFETCH(bool, chinese);
    QFETCH(int, field);
    QFETCH(QString, past);
    QFETCH(int, bound);
    QVector<int> values{2040, 7, 9, 8, 10, 11, 5};
    values[field] = bound;
    WindowPanel panel(chinese);
    QVERIFY(panel.addFunctionSwitch(kTime));
    QString why;
    QVERIFY2(panel.run(&why), qPrintable(why));
    panel.openByTheSwitch();
    QCOMPARE(rt.setup.kind, int(SETUP_TIME));
    const QString before = panel.buttonText(kYear + field);
    QVERIFY(!panel.typeField(kYear + field, past));
    QCOMPARE(rt.setup.kind, int(SETUP_TIME));
    QCOMPARE(panel.buttonText(kYear + field), before);
    for (int i = 0; i < 7; ++i) {
        QVERIFY2(panel.typeField(kYear + i, QString::number(values[i])), qPrintable(QString::number(i)));
        QCOMPARE(panel.buttonText(kYear + i), QString::number(values[i]));
    }
    QVERIFY(panel.touchWidget(kApply));
    QCOMPARE(rt.setup.kind, int(SETUP_NONE));
    // Month 0 and day 0 are taken as they are; the running clock makes a date of them.
    if ((field == 1 || field == 2) && bound == 0)
        return;
    panel.advance(1200);
    QVector<int> expected = values;
    expected[0] -= 2000;
    QCOMPARE(panel.clockWords(), expected);
}

// The screen save and backlight windows by their own switches, and the screen save window by
// the setting menu: the slider touched at each end shows the end's value; APPLY keeps it,
// CANCEL leaves the value as it was (the backlight follows the slider meanwhile).
void TstPanelWindows::slidersAtTheirEnds_data()
{
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<int>("function");
    QTest::addColumn<bool>("farEnd");
    QTest::addColumn<bool>("apply");
    QTest::addColumn<int>("shown");   // the entry's value after the touch
    QTest::addColumn<int>("kept");    // the system byte after the window closed
    // The project starts with a screen save time of 5 minutes, the backlight at 80 %.
    QTest::newRow("screen save, near end, apply") << false << int(kScreenSave) << false << true << 1 << 1;
    QTest::newRow("screen save, far end, apply") << true << int(kScreenSave) << true << true << 60 << 60;
    QTest::newRow("screen save, near end, cancel") << true << int(kScreenSave) << false << false << 1 << 5;
    QTest::newRow("screen save by the menu, far end, apply") << false << int(kMenu) << true << true << 60 << 60;
    QTest::newRow("backlight, near end, apply") << true << int(kBacklight) << false << true << 0 << 0;
    QTest::newRow("backlight, near end, cancel") << false << int(kBacklight) << false << false << 0 << 80;
    QTest::newRow("backlight, far end, apply") << false << int(kBacklight) << true << true << 100 << 100;
}

void TstPanelWindows::slidersAtTheirEnds()
{
    QFETCH(bool, chinese);
    QFETCH(int, function);
    QFETCH(bool, farEnd);
    QFETCH(bool, apply);
    QFETCH(int, shown);
    QFETCH(int, kept);
    WindowPanel panel(chinese);
    panel.settings().nScreensaver = 5;
    QVERIFY(panel.addFunctionSwitch(function));
    QString why;
    QVERIFY2(panel.run(&why), qPrintable(why));
    const int byte = function == kBacklight ? SP_BACKLIGHT : SP_SCREENSAVER_TIME;
    // The backlight as an earlier visit of its window left it.
    if (function == kBacklight)
        rt.sys.system_parameter[SP_BACKLIGHT] = 80;
    const int before = rt.sys.system_parameter[byte];
    QCOMPARE(before, function == kBacklight ? 80 : 5);
    panel.openByTheSwitch();
    if (function == kMenu) {
        QCOMPARE(rt.setup.kind, int(SETUP_PARAMETER));
        QVERIFY(panel.touchWidget(2350));  // Screen Save
    }
    QCOMPARE(rt.setup.kind, function == kBacklight ? int(SETUP_BACKLIGHT) : int(SETUP_SCREEN_SAVE));
    QCOMPARE(QString::fromLatin1(gui_text_get_text(rt.setup.entry)), QString::number(before));
    const QRect slider = panel.widgetRect(304);
    panel.tap(QPoint(farEnd ? slider.right() : slider.left(), slider.center().y()));
    QCOMPARE(QString::fromLatin1(gui_text_get_text(rt.setup.entry)), QString::number(shown));
    QCOMPARE(gui_slider_get_value(rt.setup.slider), shown);
    if (function == kBacklight)
        QCOMPARE(int(rt.sys.system_parameter[SP_BACKLIGHT]), shown);
    const int applyId = function == kBacklight ? 2358 : 2356;
    QVERIFY(panel.touchWidget(apply ? applyId : applyId + 1));
    // From the menu the window returns to it; from its own switch it closes.
    QCOMPARE(rt.setup.kind, function == kMenu ? int(SETUP_PARAMETER) : int(SETUP_NONE));
    QCOMPARE(int(rt.sys.system_parameter[byte]), kept);
}

// The password window from the setting menu: a level's password typed on the keypad (its
// bound taken, one past it refused), APPLY keeps it and the login keypad logs in with it at
// that level; CANCEL keeps the old one.
void TstPanelWindows::passwordSetting_data()
{
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("apply");
    QTest::newRow("level 1, apply") << false << 1 << QString("4711") << true;
    QTest::newRow("level 8, apply") << true << 8 << QString("86420") << true;
    QTest::newRow("level 4, the longest password") << false << 4 << QString("99999999") << true;
    QTest::newRow("level 5, cancel") << true << 5 << QString("1357") << false;
}

void TstPanelWindows::passwordSetting()
{
    QFETCH(bool, chinese);
    QFETCH(int, level);
    QFETCH(QString, password);
    QFETCH(bool, apply);
    WindowPanel panel(chinese);
    SystemSettings &s = panel.settings();
    for (int k = 0; k < 8; ++k)
        s.vUserPWD[k] = QString::number(111 * (k + 1));
    QVERIFY(panel.addFunctionSwitch(kMenu));
    auto *login = new SwitchItem;
    login->createDefaultPicture();
    FunctionOperation op;
    op.nFunction = 7;  // change user level
    login->setFunctionOperation(op);
    panel.scene->addItem(login);
    login->setPos(20, 220);
    QString why;
    QVERIFY2(panel.run(&why), qPrintable(why));
    panel.openByTheSwitch();
    QCOMPARE(rt.setup.kind, int(SETUP_PARAMETER));
    QVERIFY(panel.touchWidget(2348));  // Password
    QCOMPARE(rt.setup.kind, int(SETUP_PASSWORD));
    // Each level's button shows its password masked, one star a digit.
    for (int k = 1; k <= 8; ++k)
        QCOMPARE(panel.buttonText(2347 + k), QString(QString::number(111 * k).size(), QLatin1Char('*')));
    QVERIFY(panel.touchWidget(2347 + level));
    QVERIFY(rt.keypads.window);
    QCOMPARE(panel.enter({"1", "0", "0", "0", "0", "0", "0", "0", "0"}), QString());  // nine digits
    panel.advance(400);
    QVERIFY(panel.entryRefused());
    QVERIFY(panel.key("Clr"));
    QCOMPARE(panel.enter(password.split(QString(), Qt::SkipEmptyParts)), QString());
    panel.advance(400);
    QCOMPARE(rt.setup.kind, int(SETUP_PASSWORD));
    QCOMPARE(panel.buttonText(2347 + level), QString(password.size(), QLatin1Char('*')));
    QVERIFY(panel.touchWidget(apply ? 2356 : 2357));
    QCOMPARE(rt.setup.kind, int(SETUP_PARAMETER));
    QVERIFY(panel.touchWidget(2351));  // Cancel
    QCOMPARE(rt.setup.kind, int(SETUP_NONE));
    for (int k = 1; k <= 8; ++k) {
        const int32_t kept = int32_t(le32(rt.sys.system_parameter + SP_PASSWORDS + 4 * (k - 1)));
        QCOMPARE(kept, k == level && apply ? password.toInt() : 111 * k);
    }
    // The login keypad: the new password logs in at the level, the old one no longer.
    const QString old = QString::number(111 * level);
    for (const QString &typed : {old, password}) {
        rt.sys.system_parameter[SP_USER_LEVEL] = 1;
        panel.tap(PanelFixture::box(login).center());
        QVERIFY(rt.keypads.window);
        QCOMPARE(panel.enter(typed.split(QString(), Qt::SkipEmptyParts)), QString());
        panel.advance(400);
        const bool logsIn = (typed == password) == apply;
        QCOMPARE(int(rt.sys.system_parameter[SP_USER_LEVEL]), logsIn ? level : 1);
        if (rt.keypads.window) {
            panel.key("Esc");
            panel.advance(400);
        }
    }
}

// The calibration window by its function switch: five crosses touched where they are drawn
// give the controller's mapping back, and the screen answers touches again when it closes.
void TstPanelWindows::calibration()
{
    WindowPanel panel(false);
    QVERIFY(panel.addFunctionSwitch(kCalibration));
    SwitchDlg dialog(nullptr, panel.project(), nullptr);
    QVERIFY(fillSwitchDialog(dialog, {QStringLiteral("radio_bit")},
                             {{QStringLiteral("edit_operatingAddr"), QStringLiteral("LB20")},
                              {QStringLiteral("comboBox_operateType"), 3}}));
    QGraphicsItem *bit = dialog.takeResult();
    QVERIFY(bit);
    panel.scene->addItem(bit);
    bit->setPos(40, 40);
    QString why;
    QVERIFY2(panel.run(&why), qPrintable(why));
    const QVector<uint32_t> screen = PanelFixture::area(QRect(0, 0, 480, 272));
    calib_set_raw_source(linearRaw);
    panel.openByTheSwitch();
    QVERIFY(rt.calib_window.window != 0);
    for (int i = 0; i < 5; ++i) {
        const QPoint cross(rt.calib.cal_cross[i][0], rt.calib.cal_cross[i][1]);
        // The cross is drawn where it is to be touched.
        QVERIFY(PanelFixture::pixel(cross.x(), cross.y()) != PanelFixture::pixel(cross.x() + 30, cross.y() + 30));
        panel.tap(cross);
        QCOMPARE(rt.calib_window.step, i + 1);
    }
    calib_set_raw_source(nullptr);
    QCOMPARE(rt.calib_window.result, 0);
    const int32_t *k = rt.calib.cal_coef;
    const int32_t expected[7] = {-50 * 65536, 32768, 0, int32_t(-12.5 * 65536), 0, 16384, 65536};
    for (int i = 0; i < 7; ++i)
        QVERIFY2(qAbs(k[i] - expected[i]) <= 2 + qAbs(expected[i]) / 100000, qPrintable(QString::number(i)));
    panel.advance(1500);
    QCOMPARE(rt.calib_window.window, 0);
    QCOMPARE(PanelFixture::area(QRect(0, 0, 480, 272)), screen);
    panel.tap(PanelFixture::box(bit).center());
    QCOMPARE(panel.bit(20), 1);
    panel.tap(PanelFixture::box(bit).center());
    QCOMPARE(panel.bit(20), 0);
}

VTL_TEST_MAIN(TstPanelWindows)
#include "tst_panelwindows.moc"
