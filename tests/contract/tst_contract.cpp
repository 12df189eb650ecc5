// The studio-panel contract, a table per behaviour: each row sets a project up as its dialog
// leaves it, compiles it, runs it on the headless panel and checks what the panel does.
#include "contract/dialogfill.h"
#include "contract/panelfixture.h"
#include "common/testmain.h"
#include "common/panelclock.h"

#include "controls/alarmbar/alarmbar.h"
#include "controls/chart/chartitem.h"
#include "controls/controlparts.h"
#include "controls/datagroup/datagroupattr.h"
#include "controls/datadisplay/datadisplayitem.h"
#include "controls/historydata/historydatashowattr.h"
#include "controls/histrend/histrendattr.h"
#include "controls/mfbutton/mfbtnitem.h"
#include "controls/switch/switchitem.h"
#include "controls/trend/trendattr.h"
#include "controls/xytrend/xytrend.h"
#include "dialogs/alarmbar/alarmbardlg.h"
#include "dialogs/alarmdisplay/alarmlistdlg.h"
#include "dialogs/shapes/statictexts.h"
#include "dialogs/shapes/statictextdlg.h"
#include "core/gbtext.h"
#include "project/projectfile.h"
#include "ui_statictextdlg.h"
#include "dialogs/chart/chartcommonpages.h"
#include "dialogs/chart/chartmeterpages.h"
#include "dialogs/chart/donutdlg.h"
#include "dialogs/chart/qchartdlg.h"
#include "dialogs/datadisplay/qvaluedlg.h"
#include "dialogs/datadisplay/qvaluepages.h"
#include "dialogs/dropdown/dropdownlistdlg.h"
#include "dialogs/historydata/qhistorydatashow.h"
#include "dialogs/settings/condalarmdialog.h"
#include "dialogs/settings/datatranspropertydialog.h"
#include "dialogs/settings/hmistatusdialog.h"
#include "dialogs/settings/plccontroldialog.h"
#include "dialogs/settings/recipepropertydialog.h"
#include "dialogs/switch/switchdlg.h"
#include "dialogs/trend/qhistrenddisplaydlg.h"
#include "dialogs/trend/qhistrenddisplaygendlg.h"
#include "dialogs/trend/qhistrenddisplayxydlg.h"
#include "dialogs/trend/qtrend.h"
#include "dialogs/trend/xytrenddlg.h"
#include "dialogs/trend/xytrendgendlg.h"
#include "format/chart.h"
#include "format/curve.h"
#include "format/datadisplay.h"
#include "format/datagrouppara.h"
#include "format/dropdown.h"
#include "format/historydatapara.h"
#include "format/histrend.h"
#include "format/syspara.h"
#include "items/itempropertyeditor.h"
#include "items/qrectitem.h"
#include "items/qsimpletextitem.h"
#include "mainwindow/screensfixture.h"
#include "ui_condalarmdialog.h"
#include "ui_datatranspropertydialog.h"
#include "ui_hmistatusdialog.h"
#include "ui_plccontroldialog.h"
#include "ui_recipepropertydialog.h"

#include "simulator/runtime/rt_controls.h"
#include "simulator/runtime/rt_keypad.h"
#include "simulator/runtime/rt_startup.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>

#include <cstring>
#include <functional>
#include <memory>
#include <tuple>

class TstContract : public QObject
{
    Q_OBJECT

private slots:
    void switchOperations_data();
    void switchOperations();
    void switchOperationsTogether();
    void switchIndicatorFollowsTheOperation();
    void switchTextAlignmentPerState();
    void numberDisplays_data();
    void numberDisplays();
    void numberDisplaysOfEveryTypeTogether();
    void numberInputWithDecimals();
    void numberInputTypes_data();
    void numberInputTypes();
    void numberInputScaled_data();
    void numberInputScaled();
    void bitAlarms();
    void conditionAlarms_data();
    void conditionAlarms();
    void alarmBar();
    void recipes_data();
    void recipes();
    void recipeRowsAndLengthDisagree();
    void dataTransfer_data();
    void dataTransfer();
    void xyTrendDataTypes_data();
    void xyTrendDataTypes();
    void moreThanFourCharts_data();
    void moreThanFourCharts();
    void historyTrendBox();
    void alarmScreens_data();
    void alarmScreens();
    void alarmScreensRenamed();
    void multifunctionSetData_data();
    void multifunctionSetData();
    void multifunctionInput_data();
    void multifunctionInput();
    void recipeDataTypes_data();
    void recipeDataTypes();
    void keypadLimits_data();
    void keypadLimits();
    void login_data();
    void login();
    void plcControl_data();
    void plcControl();
    void touchByUserLevel_data();
    void touchByUserLevel();
    void shownByBit_data();
    void shownByBit();
    void dataGroupLengthFromAddress();
    void dataCollectionReadBack();
    void operatorRoad();
    void wakeOrderInOneTick();
    void chartsOverRecipeWords_data();
    void chartsOverRecipeWords();
    void messageDisplayStates_data();
    void messageDisplayStates();
    void thirtyTwoBitValues_data();
    void thirtyTwoBitValues();
    void alarmTextsInEveryLanguage_data();
    void alarmTextsInEveryLanguage();
    void conditionAlarmLevelsInUse_data();
    void conditionAlarmLevelsInUse();
    void barChartSourceRange_data();
    void barChartSourceRange();
    void meterScaleFollowsItsRange();
    void historyTrendYAxisFollowsShowRange_data();
    void historyTrendYAxisFollowsShowRange();
    void sevenInchLineInTwoLanguages();
    void dropDownTextFitsItsBox_data();
    void dropDownTextFitsItsBox();
    void wordSwitchOwnLimits_data();
    void wordSwitchOwnLimits();
    void dropDownPicks_data();
    void dropDownPicks();
};

namespace {

// A switch made by its dialog.
SwitchItem *switchByDialog(Project &project, const QStringList &radios, const Fields &fields = {})
{
    SwitchDlg dialog(nullptr, project, nullptr);
    if (!fillSwitchDialog(dialog, radios, fields))
        return nullptr;
    return dynamic_cast<SwitchItem *>(dialog.takeResult());
}

QGraphicsItem *place(VtlDrawScene *scene, QGraphicsItem *item, qreal x, qreal y)
{
    scene->addItem(item);
    item->setPos(x, y);
    return item;
}

// Placed by its box, as the editor's click places a new control: the dialogs build some
// controls with parts left of or above the item's position.
QGraphicsItem *placeBox(VtlDrawScene *scene, QGraphicsItem *item, qreal x, qreal y)
{
    scene->addItem(item);
    item->moveBy(x - item->sceneBoundingRect().left(), y - item->sceneBoundingRect().top());
    return item;
}

// A number input on LW100 runs on the panel (the word after it marked 0x7777, so a 16-bit write
// shows it untouched) and a finger opens its keypad; the keypad's line of limits is checked
// when one is given. What went wrong, or nothing.
QString openInputKeypad(PanelFixture &panel, QGraphicsItem *made, const QString &limitsLine, QGraphicsItem **input)
{
    *input = place(panel.scene, made, 20, 20);
    QString why;
    if (!panel.run(&why))
        return why;
    rt.services.setup_chinese_layout = 0;
    panel.write(101, 0x7777);
    panel.tap(PanelFixture::box(*input).center());
    if (rt.keypads.window == 0)
        return QStringLiteral("no keypad");
    if (!limitsLine.isEmpty() && QString::fromLatin1(rt.keypads.limits) != limitsLine)
        return QStringLiteral("limits \"%1\", expected \"%2\"").arg(QString::fromLatin1(rt.keypads.limits), limitsLine);
    return QString();
}

// The slot of the first control of a kind on the shown screen, -1 when none.
int slotOf(int kind, int nth = 0)
{
    for (int i = 0; i < CONTROL_SLOTS; ++i)
        if (rt.screens.control[i].kind == kind && nth-- == 0)
            return i;
    return -1;
}

} // namespace

// Each operation of a switch made by its dialog, touched on the panel.
void TstContract::switchOperations_data()
{
    QTest::addColumn<QStringList>("radios");
    QTest::addColumn<Fields>("fields");
    QTest::addColumn<int>("touches");
    QTest::addColumn<QString>("address");  // what the touches leave, read back
    QTest::addColumn<int>("expected");

    const QStringList bit{QStringLiteral("radio_bit")}, word{QStringLiteral("radio_word")};
    const auto bitOp = [](int op) {
        return Fields{{QStringLiteral("edit_operatingAddr"), QStringLiteral("LB20")}, {QStringLiteral("comboBox_operateType"), op}};
    };
    QTest::newRow("bit set") << bit << bitOp(0) << 1 << QString("LB20") << 1;
    QTest::newRow("bit reset (the bit starts set)") << bit << bitOp(1) << 1 << QString("LB20") << 0;
    QTest::newRow("bit momentary, let go") << bit << bitOp(2) << 1 << QString("LB20") << 0;
    QTest::newRow("bit alternate, twice") << bit << bitOp(3) << 2 << QString("LB20") << 0;
    QTest::newRow("bit alternate, once") << bit << bitOp(3) << 1 << QString("LB20") << 1;
    const Fields constant{{QStringLiteral("edit_operatingAddr"), QStringLiteral("LW30")},
                          {QStringLiteral("comboBox_operateType"), 0},
                          {QStringLiteral("edit_value"), QStringLiteral("1234")}};
    QTest::newRow("word constant") << word << constant << 1 << QString("LW30") << 1234;
    const Fields add{{QStringLiteral("edit_operatingAddr"), QStringLiteral("LW30")},
                     {QStringLiteral("comboBox_operateType"), 3},
                     {QStringLiteral("edit_value"), QStringLiteral("7")},
                     {QStringLiteral("edit_max"), QStringLiteral("100")}};
    QTest::newRow("word add, three times") << word << add << 3 << QString("LW30") << 21;
}

void TstContract::switchOperations()
{
    QFETCH(QStringList, radios);
    QFETCH(Fields, fields);
    QFETCH(int, touches);
    QFETCH(QString, address);
    QFETCH(int, expected);
    PanelFixture panel;
    SwitchItem *made = switchByDialog(panel.project(), radios, fields);
    QVERIFY(made);
    place(panel.scene, made, 100, 60);
    QString why;
    QVERIFY2(panel.run(&why), qPrintable(why));
    const int number = address.mid(2).toInt();
    if (QTest::currentDataTag() == QLatin1String("bit reset (the bit starts set)"))
        rt.memory.internal_bits[number] = 1;
    const QPoint centre = PanelFixture::box(made).center();
    for (int i = 0; i < touches; ++i)
        panel.tap(centre);
    QCOMPARE(address.startsWith(QLatin1String("LB")) ? panel.bit(number) : int(panel.word(number)), expected);
}

// Every operation above on one screen, each switch on its own address: each touch writes its
// own switch's address alone.
void TstContract::switchOperationsTogether()
{
    struct Row
    {
        QStringList radios;
        Fields fields;
        int touches;
        int number;  // LB or LW
        int expected;
    };
    const QStringList bit{QStringLiteral("radio_bit")}, word{QStringLiteral("radio_word")};
    const auto bitOp = [](int address, int op) {
        return Fields{{QStringLiteral("edit_operatingAddr"), QStringLiteral("LB%1").arg(address)},
                      {QStringLiteral("comboBox_operateType"), op}};
    };
    const auto wordOp = [](int address, int op, const QString &value) {
        return Fields{{QStringLiteral("edit_operatingAddr"), QStringLiteral("LW%1").arg(address)},
                      {QStringLiteral("comboBox_operateType"), op},
                      {QStringLiteral("edit_value"), value},
                      {QStringLiteral("edit_max"), QStringLiteral("100")}};
    };
    const QList<Row> rows{{bit, bitOp(21, 0), 1, 21, 1},         {bit, bitOp(22, 1), 1, 22, 0},
                          {bit, bitOp(23, 2), 1, 23, 0},         {bit, bitOp(24, 3), 2, 24, 0},
                          {bit, bitOp(25, 3), 1, 25, 1},         {word, wordOp(31, 0, "1234"), 1, 31, 1234},
                          {word, wordOp(32, 3, "7"), 3, 32, 21}, {word, wordOp(33, 3, "5"), 1, 33, 5}};
    PanelFixture panel;
    QList<QRect> boxes;
    for (int i = 0; i < rows.size(); ++i) {
        SwitchItem *made = switchByDialog(panel.project(), rows.at(i).radios, rows.at(i).fields);
        QVERIFY(made);
        place(panel.scene, made, 10 + (i % 4) * 110, 20 + (i / 4) * 110);
        const QRect box = PanelFixture::box(made);
        QVERIFY(QRect(0, 0, 480, 272).contains(box));
        for (const QRect &other : std::as_const(boxes))
            QVERIFY(!other.intersects(box));
        boxes << box;
    }
    QString why;
    QVERIFY2(panel.run(&why), qPrintable(why));
    rt.memory.internal_bits[22] = 1;
    const auto value = [&panel](const Row &r) {
        return r.radios == QStringList{QStringLiteral("radio_bit")} ? panel.bit(r.number) : int(panel.word(r.number));
    };
    for (int i = 0; i < rows.size(); ++i) {
        QList<int> before;
        for (const Row &r : rows)
            before << value(r);
        for (int t = 0; t < rows.at(i).touches; ++t)
            panel.tap(boxes.at(i).center());
        QCOMPARE(value(rows.at(i)), rows.at(i).expected);
        for (int j = 0; j < rows.size(); ++j) {
            if (j != i)
                QVERIFY2(value(rows.at(j)) == before.at(j), qPrintable(QStringLiteral("%1 after %2").arg(j).arg(i)));
        }
    }
}

// A new switch made a word switch, then a lamp, then a bit switch: its lamp follows the bit it
// writes again.
void TstContract::switchIndicatorFollowsTheOperation()
{
    PanelFixture panel;
    SwitchItem *made = switchByDialog(panel.project(), {QStringLiteral("radio_word"), QStringLiteral("radio_indicator"),
                                                        QStringLiteral("radio_bit")},
                                      {{QStringLiteral("comboBox_operateType"), 3}});
    QVERIFY(made);
    QCOMPARE(made->monitor.addrMonitor.sShowAddr, made->bitOp.addrWrite.sShowAddr);
    place(panel.scene, made, 100, 60);
    QString why;
    QVERIFY2(panel.run(&why), qPrintable(why));
    const QRect box = PanelFixture::box(made);
    const QVector<uint32_t> off = PanelFixture::area(box);
    panel.tap(box.center());
    QCOMPARE(panel.bit(0), 1);
    QVERIFY(PanelFixture::area(box) != off);
    panel.tap(box.center());
    QCOMPARE(panel.bit(0), 0);
    QCOMPARE(PanelFixture::area(box), off);
}

// A two-state lamp whose OFF text is aligned left and ON text right: each state's picture
// keeps its own, whichever state the editor showed last.
void TstContract::switchTextAlignmentPerState()
{
    PanelFixture panel;
    auto *s = new SwitchItem;
    s->createDefaultPicture();
    BitOperation bit;
    bit.addrWrite = PanelFixture::internal(QStringLiteral("LB7"));
    bit.nOperation = 3;
    s->setBitOperation(bit);
    MonitorParams monitor;
    monitor.nMode = 1;
    monitor.bSameAsOperation = true;
    monitor.addrMonitor = bit.addrWrite;
    monitor.nStateCount = 2;
    s->setMonitorParams(monitor);
    QVector<QVector<StateText>> texts(2);
    QVector<StatePicture> pictures(2);
    for (int i = 0; i < 2; ++i) {
        StateText t;
        t.sText = QStringLiteral("MM");
        t.nPixelSize = 24;
        t.color = QColor(255, 255, 255);
        t.nStyle = 16 * (i == 0 ? 1 : 2);  // left, right
        texts[i] = {t};
        pictures[i].nKind = 3;
        pictures[i].backColor = QColor(0, 0, 255);
    }
    s->setStateAppearance(false, texts, pictures);
    s->changeState(1, 0);  // the editor shows ON (right) last
    place(panel.scene, s, 100, 60);
    ItemPropertyEditor(s).setWidth(200);
    ItemPropertyEditor(s).setHeight(60);
    QString why;
    QVERIFY2(panel.run(&why), qPrintable(why));
    const QRect box = PanelFixture::box(s);
    // The mean column of the text's white ink; -1 when there is none.
    const auto inkColumn = [&box] {
        const uint32_t white = PanelFixture::shade(Qt::white);
        qint64 sum = 0, n = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                if (PanelFixture::pixel(x, y) == white) {
                    sum += x;
                    ++n;
                }
        return n > 20 ? double(sum) / n : -1.0;
    };
    const double off = inkColumn();
    panel.tap(box.center());
    QCOMPARE(panel.bit(7), 1);
    const double on = inkColumn();
    QVERIFY2(off > 0 && on > 0 && on - off > 20, qPrintable(QStringLiteral("%1 %2").arg(off).arg(on)));
}

// A number display of each data type, made by its dialog: the text it shows of its words.
void TstContract::numberDisplays_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<quint32>("value");  // LW10 and LW11
    QTest::addColumn<QString>("shown");
    QTest::newRow("signed 16") << int(DD_TYPE_S16) << 0xFE0Cu << "-500";
    QTest::newRow("unsigned 16") << int(DD_TYPE_U16) << 0xFE0Cu << "65036";
    QTest::newRow("BCD 16") << int(DD_TYPE_BCD16) << 0x1234u << "1234";
    QTest::newRow("signed 32") << int(DD_TYPE_S32) << 0xFFFE7960u << "-100000";
    QTest::newRow("unsigned 32") << int(DD_TYPE_U32) << 0x000186A0u << "100000";
    QTest::newRow("BCD 32") << int(DD_TYPE_BCD32) << 0x00123456u << "123456";
    QTest::newRow("float") << int(DD_TYPE_FLOAT) << 0x40490000u << "3.140625";  // 3.140625f
}

void TstContract::numberDisplays()
{
    QFETCH(int, type);
    QFETCH(quint32, value);
    QFETCH(QString, shown);
    PanelFixture panel;
    std::unique_ptr<QGraphicsItem> made;
    {
        QValueDlg dialog(nullptr, panel.project());
        dialog.basePage()->monitorEdit->setText(QStringLiteral("LW10"));
        dialog.basePage()->dataTypeCombo->setCurrentIndex(type);
        dialog.formatPage()->digitsSpin->setValue(10);
        if (type == DD_TYPE_FLOAT)
            dialog.formatPage()->decimalsSpin->setValue(6);
        dialog.confyButton();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        made.reset(dialog.takeResult());
    }
    QVERIFY(made);
    place(panel.scene, made.release(), 20, 20);
    QString why;
    QVERIFY2(panel.run(&why), qPrintable(why));
    // The word after a 16-bit value must not reach it.
    panel.write32(10, type == DD_TYPE_S16 || type == DD_TYPE_U16 || type == DD_TYPE_BCD16 ? value | 0x00770000u : value);
    const int slot = slotOf(12);
    QVERIFY(slot >= 0);
    QCOMPARE(PanelFixture::shownText(slot), shown);
}

// A display of each data type made by its dialog, all on one screen, each on words of its
// own: each shows its own words as its type reads them, and the panel paints it so: two
// displays of one text are painted alike, of other texts not. Written anew, each repaints
// with no more than the word's change.
void TstContract::numberDisplaysOfEveryTypeTogether()
{
    PanelFixture panel;
    struct Row
    {
        int type;
        quint32 words;
        const char *shown;
        quint32 again;
        const char *shownAgain;
        QGraphicsItem *item = nullptr;
    };
    Row rows[] = {
        {DD_TYPE_S16, 0xFE0Cu, "-500", 0x0007u, "7"},
        {DD_TYPE_S32, 0xFFFFFE0Cu, "-500", 0x00010000u, "65536"},
        {DD_TYPE_U16, 1234u, "1234", 65535u, "65535"},
        {DD_TYPE_BCD16, 0x1234u, "1234", 0x9999u, "9999"},
        {DD_TYPE_U32, 100000u, "100000", 0xFFFFFFFFu, "4294967295"},
        {DD_TYPE_BCD32, 0x00100000u, "100000", 0x99999999u, "99999999"},
        {DD_TYPE_FLOAT, 0x40490000u, "3.140625", 0xC0490000u, "-3.140625"},
    };
    for (int i = 0; i < int(std::size(rows)); ++i) {
        QValueDlg dialog(nullptr, panel.project());
        dialog.basePage()->monitorEdit->setText(QStringLiteral("LW%1").arg(10 + 2 * i));
        dialog.basePage()->dataTypeCombo->setCurrentIndex(rows[i].type);
        dialog.formatPage()->digitsSpin->setValue(10);
        if (rows[i].type == DD_TYPE_FLOAT)
            dialog.formatPage()->decimalsSpin->setValue(6);
        dialog.confyButton();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        rows[i].item = placeBox(panel.scene, dialog.takeResult(), 10 + (i % 2) * 200, 10 + (i / 2) * 60);
    }
    QVERIFY(panel.studio.env.copyFromProgramDir(QStringLiteral("Firmware/HZ.bin")));
    QString why;
    QVERIFY2(panel.run(&why), qPrintable(why));
    const auto slotAt = [](const QGraphicsItem *item) {
        const QRect box = PanelFixture::box(item);
        for (int i = 0; i < CONTROL_SLOTS; ++i) {
            const runtime_control &c = rt.screens.control[i];
            if (c.kind == KIND_NUMBER && ctl_u16(c, CTL_X) == box.x() && ctl_u16(c, CTL_Y) == box.y())
                return i;
        }
        return -1;
    };
    const auto writeAll = [&](bool again) {
        // A 16-bit value's next word holds a mark of its own that must not reach it.
        for (int i = 0; i < int(std::size(rows)); ++i) {
            const quint32 v = again ? rows[i].again : rows[i].words;
            const bool narrow = rows[i].type == DD_TYPE_S16 || rows[i].type == DD_TYPE_U16 || rows[i].type == DD_TYPE_BCD16;
            rt.memory.internal_words_w[10 + 2 * i] = quint16(v);
            rt.memory.internal_words_w[11 + 2 * i] = narrow ? quint16(0x0070 + i) : quint16(v >> 16);
        }
        panel.advance(400);
    };
    writeAll(false);
    QVector<QVector<uint32_t>> painted;
    for (const Row &row : rows) {
        const int slot = slotAt(row.item);
        QVERIFY2(slot >= 0, row.shown);
        QCOMPARE(PanelFixture::shownText(slot), QString::fromLatin1(row.shown));
        painted << PanelFixture::area(PanelFixture::box(row.item));
    }
    QCOMPARE(PanelFixture::box(rows[0].item).size(), PanelFixture::box(rows[6].item).size());
    for (int i = 0; i < int(std::size(rows)); ++i) {
        for (int j = i + 1; j < int(std::size(rows)); ++j) {
            const bool same = qstrcmp(rows[i].shown, rows[j].shown) == 0;
            QVERIFY2((painted.at(i) == painted.at(j)) == same, qPrintable(QStringLiteral("%1 / %2").arg(rows[i].shown, rows[j].shown)));
        }
    }
    writeAll(true);
    for (int i = 0; i < int(std::size(rows)); ++i) {
        QCOMPARE(PanelFixture::shownText(slotAt(rows[i].item)), QString::fromLatin1(rows[i].shownAgain));
        QVERIFY2(PanelFixture::area(PanelFixture::box(rows[i].item)) != painted.at(i), rows[i].shownAgain);
    }
}

// A number input with two decimals and limits 0..5000 made by its dialog: the keypad's 12.34
// writes 1234, and 6000, past the limits however they are scaled, is refused with nothing
// written.
void TstContract::numberInputWithDecimals()
{
    PanelFixture panel;
    std::unique_ptr<QGraphicsItem> made;
    {
        QValueDlg dialog(nullptr, panel.project());
        QVERIFY(fillNumberDialog(dialog, {QStringLiteral("LW100"), true, QStringLiteral("0"), QStringLiteral("5000"), 5, 2}));
        made.reset(dialog.takeResult());
    }
    QGraphicsItem *input = place(panel.scene, made.release(), 20, 20);
    QString why;
    QVERIFY2(panel.run(&why), qPrintable(why));
    panel.tap(PanelFixture::box(input).center());
    QVERIFY(rt.keypads.window != 0);
    QCOMPARE(panel.enter({"1", "2", ".", "3", "4"}), QString());
    panel.advance(400);
    QCOMPARE(panel.word(100), quint16(1234));
    QCOMPARE(PanelFixture::shownText(slotOf(12)), QStringLiteral("12.34"));
    panel.tap(PanelFixture::box(input).center());
    QCOMPARE(panel.enter({"6", "0", "0", "0"}), QString());
    QVERIFY(rt.keypads.window != 0);  // refused: the keypad stays
    QCOMPARE(panel.word(100), quint16(1234));
}

// A number input of each data type, its limits the type's whole range: the keypad of its base
// takes a value on each bound and refuses one past it, and the words hold the value typed
// (the word after a 16-bit value untouched).
void TstContract::numberInputTypes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<quint32>("words");  // LW100 low, LW101 high
    QTest::addColumn<QString>("limitsLine");  // the keypad's line of limits, in its base
    const auto keys = [](const char *digits, bool negative = false) {
        QStringList out = QString::fromLatin1(digits).split(QString(), Qt::SkipEmptyParts);
        if (negative)
            out << QStringLiteral("+/-");
        return out;
    };
    const QString s16lo("-32768"), s16hi("32767"), s32lo("-2147483648"), s32hi("2147483647");
    QTest::newRow("signed 16, bottom") << int(DD_TYPE_S16) << s16lo << s16hi << keys("32768", true)
        << true << 0x8000u << QString("MIN:-32768        MAX:32767");
    QTest::newRow("signed 16, top") << int(DD_TYPE_S16) << s16lo << s16hi << keys("32767")
        << true << 0x7FFFu << QString("");
    QTest::newRow("signed 16, one past its top") << int(DD_TYPE_S16) << s16lo << s16hi << keys("32768")
        << false << 0u << QString("");
    QTest::newRow("signed 16, one under its bottom") << int(DD_TYPE_S16) << s16lo << s16hi << keys("32769", true)
        << false << 0u << QString("");
    QTest::newRow("unsigned 16, top") << int(DD_TYPE_U16) << "0" << "65535" << keys("65535")
        << true << 0xFFFFu << QString("");
    QTest::newRow("unsigned 16, one past its top") << int(DD_TYPE_U16) << "0" << "65535" << keys("65536")
        << false << 0u << QString("");
    QTest::newRow("unsigned 16, negative") << int(DD_TYPE_U16) << "0" << "65535" << keys("1", true)
        << false << 0u << QString("");
    QTest::newRow("signed 32, bottom") << int(DD_TYPE_S32) << s32lo << s32hi << keys("2147483648", true)
        << true << 0x80000000u << QString("");
    QTest::newRow("signed 32, top") << int(DD_TYPE_S32) << s32lo << s32hi << keys("2147483647")
        << true << 0x7FFFFFFFu << QString("");
    QTest::newRow("signed 32, one past its top") << int(DD_TYPE_S32) << s32lo << s32hi << keys("2147483648")
        << false << 0u << QString("");
    QTest::newRow("unsigned 32, top") << int(DD_TYPE_U32) << "0" << "4294967295" << keys("4294967295")
        << true << 0xFFFFFFFFu << QString("MIN:0        MAX:4294967295");
    QTest::newRow("unsigned 32, one past its top") << int(DD_TYPE_U32) << "0" << "4294967295" << keys("4294967296")
        << false << 0u << QString("");
    QTest::newRow("BCD 16, top") << int(DD_TYPE_BCD16) << "0" << "9999" << keys("9999")
        << true << 0x9999u << QString("");
    QTest::newRow("BCD 16, one past its top") << int(DD_TYPE_BCD16) << "0" << "9999" << keys("10000")
        << false << 0u << QString("");
    QTest::newRow("BCD 32, top") << int(DD_TYPE_BCD32) << "0" << "99999999" << keys("99999999")
        << true << 0x99999999u << QString("");
    QTest::newRow("BCD 32, a value over 2^31 coded") << int(DD_TYPE_BCD32) << "0" << "99999999" << keys("87654321")
        << true << 0x87654321u << QString("");
    QTest::newRow("BCD 32, one past its top") << int(DD_TYPE_BCD32) << "0" << "99999999" << keys("100000000")
        << false << 0u << QString("");
    QTest::newRow("float, a fraction") << int(DD_TYPE_FLOAT) << "-100" << "100" << QStringList{"1", ".", "5", "+/-"}
        << true << 0xBFC00000u << QString("MIN:-100.0        MAX:100.0");
    QTest::newRow("float, one past its top") << int(DD_TYPE_FLOAT) << "-100" << "100" << keys("100.5")
        << false << 0u << QString("");
    QTest::newRow("hexadecimal 16") << int(DD_TYPE_HEX16) << "0" << "FFFF" << keys("ABCD")
        << true << 0xABCDu << QString("MIN:0        MAX:FFFF");
    QTest::newRow("hexadecimal 32") << int(DD_TYPE_HEX32) << "0" << "FFFFFFFF" << keys("89ABCDEF")
        << true << 0x89ABCDEFu << QString("MIN:0        MAX:FFFFFFFF");
    QTest::newRow("octal 16, top") << int(DD_TYPE_OCT16) << "0" << "177777" << keys("177777")
        << true << 0xFFFFu << QString("MIN:0         MAX:177777");
    QTest::newRow("octal 16, one past its top") << int(DD_TYPE_OCT16) << "0" << "177777" << keys("200000")
        << false << 0u << QString("");
    QTest::newRow("octal 32") << int(DD_TYPE_OCT32) << "0" << "37777777777" << keys("1234567")
        << true << 01234567u << QString("MIN:0         MAX:37777777777");
    QTest::newRow("binary 16") << int(DD_TYPE_BIN16) << "0" << "1111111111111111" << keys("1011")
        << true << 11u << QString("MIN:0         MAX:177777");
}

void TstContract::numberInputTypes()
{
    QFETCH(int, type);
    QFETCH(QString, min);
    QFETCH(QString, max);
    QFETCH(QStringList, keys);
    QFETCH(bool, accepted);
    QFETCH(quint32, words);
    QFETCH(QString, limitsLine);
    PanelFixture panel;
    std::unique_ptr<QGraphicsItem> made;
    {
        QValueDlg dialog(nullptr, panel.project());
        QValueBaseDlg *base = dialog.basePage();
        base->monitorEdit->setText(QStringLiteral("LW100"));
        base->dataTypeCombo->setCurrentIndex(type);
        dialog.formatPage()->digitsSpin->setValue(10);
        dialog.formatPage()->decimalsSpin->setValue(type == DD_TYPE_FLOAT ? 1 : 0);
        base->allowInputCheck->click();
        base->inputMinEdit->setText(min);
        base->inputMaxEdit->setText(max);
        dialog.confyButton();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        made.reset(dialog.takeResult());
    }
    QGraphicsItem *input = nullptr;
    QCOMPARE(openInputKeypad(panel, made.release(), limitsLine, &input), QString());
    for (const QString &k : keys)
        QVERIFY2(panel.key(k.toLatin1().constData()), qPrintable(k));
    // The keypads of the other bases confirm with "Enter".
    QVERIFY(panel.key("Ent") || panel.key("Enter"));
    panel.advance(400);
    QCOMPARE(rt.keypads.window == 0, accepted);
    QCOMPARE(panel.word(100), quint16(words));
    QCOMPARE(panel.word(101), quint16(accepted && dd_word_count(type) == 2 ? words >> 16 : 0x7777));
}

// A scaled number input (shown = word x gain + offset) whose limits are the word's range:
// the keypad's limits are the scaled ones, past the word's type where the gain takes them,
// reversed by a negative gain; each bound typed writes the word's own bound, one past it is
// refused. An input without scaling keeps its keypad within its type.
void TstContract::numberInputScaled_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("scaled");
    QTest::addColumn<QString>("gain");
    QTest::addColumn<QString>("offset");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    QTest::addColumn<QString>("typed");  // a leading '-' is typed as +/- after the digits
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<quint32>("words");
    QTest::addColumn<QString>("limitsLine");
    const int u16 = DD_TYPE_U16, s16 = DD_TYPE_S16, u32 = DD_TYPE_U32, s32 = DD_TYPE_S32;
    QTest::newRow("unsigned 16 x10, top") << u16 << true << "10" << "0" << 0 << "0" << "65535" << "655350"
        << true << 65535u << QString("MIN:0        MAX:655350");
    QTest::newRow("unsigned 16 x10, one past its top") << u16 << true << "10" << "0" << 0 << "0" << "65535"
        << "655351" << false << 0u << QString();
    QTest::newRow("unsigned 16 x10, one decimal, top") << u16 << true << "10" << "0" << 1 << "0" << "6553.5"
        << "65535" << true << 65535u << QString("MIN:0.0        MAX:65535.0");
    QTest::newRow("signed 16 x2 +100, bottom") << s16 << true << "2" << "100" << 0 << "-32768" << "32767"
        << "-65436" << true << 0x8000u << QString("MIN:-65436        MAX:65634");
    QTest::newRow("signed 16 x2 +100, top") << s16 << true << "2" << "100" << 0 << "-32768" << "32767"
        << "65634" << true << 0x7FFFu << QString();
    QTest::newRow("signed 16 x2 +100, one past its top") << s16 << true << "2" << "100" << 0 << "-32768"
        << "32767" << "65635" << false << 0u << QString();
    QTest::newRow("signed 16 x2 +100, one under its bottom") << s16 << true << "2" << "100" << 0 << "-32768"
        << "32767" << "-65437" << false << 0u << QString();
    QTest::newRow("unsigned 16 x-1, reversed, far end") << u16 << true << "-1" << "0" << 0 << "0" << "100"
        << "-100" << true << 100u << QString("MIN:-100        MAX:0");
    QTest::newRow("unsigned 16 x-1, reversed, one past") << u16 << true << "-1" << "0" << 0 << "0" << "100"
        << "-101" << false << 0u << QString();
    QTest::newRow("unsigned 32 x4, top") << u32 << true << "4" << "0" << 0 << "0" << "4294967295"
        << "17179869180" << true << 0xFFFFFFFFu << QString("MIN:0        MAX:17179869180");
    QTest::newRow("signed 32 x3, bottom") << s32 << true << "3" << "0" << 0 << "-2147483648" << "2147483647"
        << "-6442450944" << true << 0x80000000u << QString("MIN:-6442450944        MAX:6442450941");
    QTest::newRow("unsigned 16 unscaled, top") << u16 << false << "10" << "0" << 0 << "0" << "65535" << "65535"
        << true << 65535u << QString("MIN:0        MAX:65535");
    QTest::newRow("unsigned 16 unscaled, one past its top") << u16 << false << "10" << "0" << 0 << "0" << "65535"
        << "65536" << false << 0u << QString();
    QTest::newRow("signed 16 unscaled, limits past its type") << s16 << false << "10" << "0" << 0 << "-40000"
        << "40000" << "32768" << false << 0u << QString("MIN:-32768        MAX:32767");
}

void TstContract::numberInputScaled()
{
    QFETCH(int, type);
    QFETCH(bool, scaled);
    QFETCH(QString, gain);
    QFETCH(QString, offset);
    QFETCH(int, decimals);
    QFETCH(QString, min);
    QFETCH(QString, max);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(quint32, words);
    QFETCH(QString, limitsLine);
    PanelFixture panel;
    std::unique_ptr<QGraphicsItem> made;
    {
        QValueDlg dialog(nullptr, panel.project());
        QValueBaseDlg *base = dialog.basePage();
        base->monitorEdit->setText(QStringLiteral("LW100"));
        base->dataTypeCombo->setCurrentIndex(type);
        dialog.formatPage()->digitsSpin->setValue(10);
        dialog.formatPage()->decimalsSpin->setValue(decimals);
        base->allowInputCheck->click();
        base->inputMinEdit->setText(min);
        base->inputMaxEdit->setText(max);
        base->scaleGroup->setChecked(scaled);
        base->gainEdit->setText(gain);
        base->offsetEdit->setText(offset);
        dialog.confyButton();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        made.reset(dialog.takeResult());
    }
    QGraphicsItem *input = nullptr;
    QCOMPARE(openInputKeypad(panel, made.release(), limitsLine, &input), QString());
    const bool negative = typed.startsWith('-');
    for (const QChar k : typed.mid(negative ? 1 : 0))
        QVERIFY2(panel.key(QString(k).toLatin1().constData()), qPrintable(typed));
    if (negative)
        QVERIFY(panel.key("+/-"));
    QVERIFY(panel.key("Ent"));
    panel.advance(400);
    QCOMPARE(rt.keypads.window == 0, accepted);
    QCOMPARE(panel.word(100), quint16(words));
    QCOMPARE(panel.word(101), quint16(accepted && dd_word_count(type) == 2 ? words >> 16 : 0x7777));
}

// Bit alarms on LB10..LB12: a set bit raises its alarm, and the history keeps it after it
// clears.
void TstContract::bitAlarms()
{
    PanelFixture panel;
    BitAlarmProperty &bits = panel.settings().bitAlarm;
    bits.BitAlarmType = 0;
    bits.sReadAddr = PanelFixture::internal(QStringLiteral("LB10"));
    bits.nReadLen = 3;
    bits.vAlarm.clear();
    bits.vJumpScreen.clear();
    bits.vBackScreen.clear();
    for (int i = 0; i < 3; ++i) {
        BitAlarmEntry e;
        e.sMessage = QStringLiteral("bit %1").arg(i);
        bits.vAlarm.append(e);
    }
    QString why;
    QVERIFY2(panel.run(&why), qPrintable(why));
    rt.memory.internal_bits[11] = 1;
    panel.advance(3000);
    QCOMPARE(PanelFixture::activeAlarms(), QStringList{"bit 1"});
    rt.memory.internal_bits[11] = 0;
    rt.memory.internal_bits[12] = 1;
    panel.advance(3000);
    QCOMPARE(PanelFixture::activeAlarms(), QStringList{"bit 2"});
    QCOMPARE(PanelFixture::alarmHistory(), (QStringList{"bit 1", "bit 2"}));
}

namespace {

// One level of a condition word as the dialog's row takes it: data type index, limit digits.
struct Level
{
    int type = -1;  // -1: the level is not used
    QString limit;
    QString message;
};
using Word = QVector<Level>;  // four levels
using Writes = QVector<QPair<int, quint16>>;  // words written: number, value

// The condition-alarm dialog filled row by row as a user does, and confirmed.
// With second, the messages of the project's second language too, by row (four a word).
bool makeConditionAlarms(Project &project, CondAlarmProperty &block, const QString &first, const QVector<Word> &words,
                         const QStringList &second = {})
{
    CondAlarmDialog dialog(project, &block);
    Ui::CondAlarmDialog *ui = dialog.form();
    ui->sReadAddr->setText(first);
    ui->nReadLen->setCurrentIndex(words.size());
    for (int w = 0; w < words.size(); ++w) {
        for (int k = 0; k < 4; ++k) {
            const Level &level = words[w].value(k);
            const int row = 4 * w + k;
            ui->CondAlarmTable->setCurrentCell(row, 0);
            ui->CondAlarmTable->item(row, 0)->setCheckState(level.type < 0 ? Qt::Unchecked : Qt::Checked);
            if (level.type < 0)
                continue;
            ui->nDataType->setCurrentIndex(level.type);
            ui->sLimit->setText(level.limit);
            emit ui->sLimit->textEdited(level.limit);
            ui->sMessage->setText(level.message);
            emit ui->sMessage->textEdited(level.message);
        }
    }
    if (!second.isEmpty() && ui->lanCombox->count() > 1) {
        ui->lanCombox->setCurrentIndex(1);
        for (int row = 0; row < second.size(); ++row) {
            if (second[row].isEmpty())
                continue;
            ui->CondAlarmTable->setCurrentCell(row, 0);
            ui->sMessage->setText(second[row]);
            emit ui->sMessage->textEdited(second[row]);
        }
        ui->lanCombox->setCurrentIndex(0);
    }
    dialog.accept();
    return dialog.result() == QDialog::Accepted;
}

} // namespace

void TstContract::conditionAlarms_data()
{
    QTest::addColumn<QVector<Word>>("words");
    QTest::addColumn<Writes>("writes");
    QTest::addColumn<QStringList>("raised");

    // Word 0: low-low as a signed 16-bit word, high-high as a signed 32-bit one; the dialog
    // then places word 1 at LW2.
    const Word mixed = {{2, QStringLiteral("0"), QStringLiteral("w0 below 0")}, {}, {},
                        {3, QStringLiteral("70000"), QStringLiteral("w0 above 70000")}};
    const Word plain = {{}, {}, {}, {0, QStringLiteral("100"), QStringLiteral("w1 above 100")}};
    using W = Writes;
    QTest::newRow("16-bit level of a mixed word reads one word") << QVector<Word>{mixed, plain}
                                                                 << W{{0, 0xFFFB}} << QStringList{"w0 below 0"};
    // 70001 = 0x00011171: as 16 bits it would be 4465.
    QTest::newRow("32-bit level reads two words") << QVector<Word>{mixed, plain} << W{{0, 0x1171}, {1, 0x0001}}
                                                  << QStringList{"w0 above 70000"};
    // LW1 is the upper half of word 0's 32-bit level, not word 1.
    QTest::newRow("LW1 belongs to the 32-bit word 0") << QVector<Word>{mixed, plain} << W{{1, 200}}
                                                      << QStringList{"w0 above 70000"};
    QTest::newRow("word 1 raised by LW2") << QVector<Word>{mixed, plain} << W{{2, 200}}
                                          << QStringList{"w1 above 100"};
}

void TstContract::conditionAlarms()
{
    QFETCH(QVector<Word>, words);
    QFETCH(Writes, writes);
    QFETCH(QStringList, raised);
    PanelFixture panel;
    QVERIFY(makeConditionAlarms(panel.project(), panel.settings().condAlarm, QStringLiteral("LW0"), words));
    QString why;
    QVERIFY2(panel.run(&why), qPrintable(why));
    for (const auto &w : writes)
        rt.memory.internal_words_w[w.first] = w.second;
    panel.advance(3000);
    QCOMPARE(PanelFixture::activeAlarms(), raised);
    QCOMPARE(PanelFixture::alarmHistory(), raised);
}


// An alarm bar: its compiled box carries no sample text, so with no active alarm the panel
// shows it empty, and a raised alarm runs over a clean box.
void TstContract::alarmBar()
{
    PanelFixture panel;
    BitAlarmProperty &bits = panel.settings().bitAlarm;
    bits.sReadAddr = PanelFixture::internal(QStringLiteral("LB10"));
    bits.nReadLen = 1;
    bits.vAlarm.clear();
    bits.vJumpScreen.clear();
    bits.vBackScreen.clear();
    BitAlarmEntry e;
    e.sMessage = QStringLiteral("PUMP STOPPED PUMP STOPPED");
    bits.vAlarm.append(e);
    auto *bar = new AlarmBar;
    bar->createDefaultPicture();
    bar->textColor = QColor(255, 255, 0);
    bar->fontSize = 16;
    bar->speed = 1;
    bar->direction = 1;
    bar->order = 1;
    place(panel.scene, bar, 20, 100);
    ItemPropertyEditor(bar).setWidth(300);
    ItemPropertyEditor(bar).setHeight(30);
    QVERIFY(panel.studio.env.copyFromProgramDir(QStringLiteral("Firmware/HZ.bin")));
    QString why;
    QVERIFY2(panel.run(&why), qPrintable(why));
    const QRect inside = PanelFixture::box(ControlParts::childNamed(bar, QStringLiteral("mText"))).adjusted(2, 2, -2, -2);
    panel.advance(2000);
    const QVector<uint32_t> empty = PanelFixture::area(inside);
    QCOMPARE(PanelFixture::count(inside, empty.first()), empty.size());
    rt.memory.internal_bits[10] = 1;
    panel.advance(4000);
    QCOMPARE(PanelFixture::activeAlarms().size(), 1);
    const int ink = empty.size() - PanelFixture::count(inside, empty.first());
    QVERIFY2(ink > 20, qPrintable(QString::number(ink)));
}

// Recipes made by their dialog and loaded and saved on the panel through the recipe words
// (RWI0 the number, RWI1.. the values, LB3992 saves).
void TstContract::recipes_data()
{
    QTest::addColumn<int>("length");    // typed on the General tab, the data tab never opened
    QTest::addColumn<int>("recipe");    // loaded on the panel
    QTest::addColumn<QVector<int>>("values");
    QTest::newRow("length kept") << 3 << 1 << QVector<int>{4, 5, 6};
    QTest::newRow("length raised on the General tab") << 5 << 1 << QVector<int>{4, 5, 6, 0, 0};
    QTest::newRow("length lowered on the General tab") << 2 << 2 << QVector<int>{7, 8};
}

void TstContract::recipes()
{
    QFETCH(int, length);
    QFETCH(int, recipe);
    QFETCH(QVector<int>, values);
    PanelFixture panel;
    RecipeProperty r;
    r.sRecipeName = QStringLiteral("R");
    r.nRecipeLen = 3;
    r.nRecipeTotalNum = 3;
    r.sRowHeadName = {"a", "b", "c"};
    r.sRecipeData = {{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}};
    {
        RecipePropertyDialog dialog(panel.project(), &r, 0);
        dialog.form()->nRecipeLen->setValue(length);
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    for (const QStringList &row : r.sRecipeData)
        QCOMPARE(row.size(), length);
    panel.settings().vRecipe = {r};
    QString why;
    QVERIFY2(panel.run(&why), qPrintable(why));
    uint16_t *z = rt.memory.internal_words_z;
    z[0] = uint16_t(recipe);
    panel.advance(500);
    for (int k = 0; k < values.size(); ++k)
        QCOMPARE(int(z[1 + k]), values.at(k));
    // Saved back from the words into the recipe.
    z[1] = 4242;
    rt.memory.internal_bits[3992] = 1;
    panel.advance(500);
    z[0] = 0;
    panel.advance(500);
    QCOMPARE(int(z[1]), 1);
    z[0] = uint16_t(recipe);
    panel.advance(500);
    QCOMPARE(int(z[1]), 4242);
}

// A stored recipe set whose rows are shorter than its length is refused by name: the panel
// would find each recipe at its neighbour's values.
void TstContract::recipeRowsAndLengthDisagree()
{
    PanelFixture panel;
    RecipeProperty r;
    r.sRecipeName = QStringLiteral("Dough");
    r.nRecipeLen = 5;
    r.nRecipeTotalNum = 2;
    r.sRowHeadName = {"a", "b"};
    r.sRecipeData = {{"1", "2", "3", "0", "0"}, {"4", "5", "6"}};
    panel.settings().vRecipe = {r};
    const QStringList rows = panel.refusedRows();
    QVERIFY2(rows.filter(QStringLiteral("Dough")).size() == 1, qPrintable(rows.join('\n')));
    QVERIFY(!QFile::exists(panel.studio.file(QStringLiteral("Recipe.dat"))));
}

// A data transfer made by its dialog: a run inside internal memory copies on the panel; a
// run past LW4095 is refused by the dialog and nothing is stored.
void TstContract::dataTransfer_data()
{
    QTest::addColumn<int>("type");  // 1 words, 2 double words
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("bits") << 0 << QString("LB10") << QString("LB20") << 3 << true;
    QTest::newRow("words") << 1 << QString("LW10") << QString("LW20") << 3 << true;
    QTest::newRow("double words") << 2 << QString("LW10") << QString("LW20") << 2 << true;
    QTest::newRow("words up to LW4095") << 1 << QString("LW10") << QString("LW4093") << 3 << true;
    QTest::newRow("words past LW4095") << 1 << QString("LW10") << QString("LW4094") << 3 << false;
    QTest::newRow("double words past LW4095") << 2 << QString("LW4092") << QString("LW20") << 3 << false;
}

void TstContract::dataTransfer()
{
    QFETCH(int, type);
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(int, length);
    QFETCH(bool, accepted);
    PanelFixture panel;
    DataTransProperty entry;
    {
        DataTransPropertyDialog dialog(panel.project(), &entry);
        Ui::DataTransPropertyDialog *ui = dialog.form();
        ui->nDataType->setCurrentIndex(type);
        ui->sSrcAddr->setText(source);
        ui->sDestAddr->setText(target);
        ui->nDataLen->setValue(length);
        dialog.accept();
        QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
        QCOMPARE(panel.studio.boxes.size(), accepted ? 0 : 1);
    }
    if (!accepted) {
        QCOMPARE(entry.nDataLen, DataTransProperty().nDataLen);
        return;
    }
    panel.settings().vDataTrans = {entry};
    QString why;
    QVERIFY2(panel.run(&why), qPrintable(why));
    const int from = source.mid(2).toInt(), to = target.mid(2).toInt();
    if (type == 0) {
        // Set, clear, set: a swapped or shifted run shows as a wrong pattern.
        for (int k = 0; k < length; ++k)
            rt.memory.internal_bits[from + k] = uint8_t(k % 2 == 0);
        panel.advance(3000);
        for (int k = 0; k < length; ++k)
            QCOMPARE(panel.bit(to + k), int(k % 2 == 0));
        QCOMPARE(panel.bit(to + length), 0);
        return;
    }
    const int words = length * (type == 2 ? 2 : 1);
    for (int k = 0; k < words; ++k)
        rt.memory.internal_words_w[from + k] = uint16_t(1000 + k);
    panel.advance(3000);
    for (int k = 0; k < words; ++k)
        QCOMPARE(int(panel.word(to + k)), 1000 + k);
    QCOMPARE(int(panel.word(to + words)), 0);
}

// An X-Y trend of each 16-bit data type made by its dialog: the panel takes -500 as signed
// and 65036 as unsigned, as the dialog's type says.
void TstContract::xyTrendDataTypes_data()
{
    QTest::addColumn<int>("type");  // the dialog's index
    QTest::addColumn<quint32>("raw");
    QTest::addColumn<double>("value");
    QTest::newRow("signed 16") << 0 << 0xFE0Cu << -500.0;
    QTest::newRow("unsigned 16") << 2 << 0xFE0Cu << 65036.0;
    QTest::newRow("signed 32") << 1 << 0xFFFFFE0Cu << -500.0;
    QTest::newRow("unsigned 32") << 3 << 0xFFFFFE0Cu << 4294966796.0;
    QTest::newRow("BCD 16") << 4 << 0x1234u << 1234.0;
    QTest::newRow("BCD 32") << 5 << 0x12345678u << 12345678.0;
}

void TstContract::xyTrendDataTypes()
{
    QFETCH(int, type);
    QFETCH(quint32, raw);
    QFETCH(double, value);
    PanelFixture panel;
    std::unique_ptr<XYtrend> built;
    {
        XYTrendDlg dialog(nullptr, panel.project(), nullptr);
        XYTrendGenDlg *page = dialog.channelPage();
        page->findChild<QLineEdit *>(QStringLiteral("LE_TriggerAddr"))->setText(QStringLiteral("LB5"));
        page->findChild<QLineEdit *>(QStringLiteral("LE_ReadAddr"))->setText(QStringLiteral("LW40"));
        page->findChild<QComboBox *>(QStringLiteral("comboBox_dataType"))->setCurrentIndex(type);
        dialog.on_accept_clicked();
        built.reset(dialog.takeResult());
    }
    QVERIFY(built);
    place(panel.scene, built->Clone(), 40, 20);
    QString why;
    QVERIFY2(panel.run(&why), qPrintable(why));
    rt.memory.internal_bits[5] = 1;
    const bool wide = type == 1 || type == 3 || type == 5;
    if (wide) {
        panel.write32(40, raw, 0);
        panel.write32(42, raw, 0);
    } else {
        panel.write(40, quint16(raw), 0);
        panel.write(41, quint16(raw), 0);
    }
    panel.advance(3000);
    QCOMPARE(rt.controls.xy_current[0][0][0], value);
    QCOMPARE(rt.controls.xy_current[0][0][1], value);
}

// More than four charts of one kind on a screen: the panel keeps a curve for each and the
// last one draws.
void TstContract::moreThanFourCharts_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("charts");
    QTest::newRow("six trend charts") << int(KIND_TREND) << 6;
    QTest::newRow("nine trend charts") << int(KIND_TREND) << 9;
    QTest::newRow("six X-Y trends") << int(KIND_XY_CURVE) << 6;
    QTest::newRow("six history trends") << int(KIND_HISTORY_TREND) << 6;
}

void TstContract::moreThanFourCharts()
{
    QFETCH(int, kind);
    QFETCH(int, charts);
    PanelFixture panel;
    QList<QGraphicsItem *> made;
    if (kind == KIND_HISTORY_TREND) {
        // One collection of a channel a chart, sampled every round.
        HisdatalogProperty log;
        log.sHisdatalogName = QStringLiteral("log");
        log.bValid = true;
        log.nTimeInterval = 0;
        log.nSampleSize = 500;
        log.sDataAddr = PanelFixture::internal(QStringLiteral("LW40"));
        log.nSampleLen = charts;
        for (int i = 0; i < charts; ++i) {
            HisdatalogData channel;
            channel.sAddrName = QStringLiteral("ch%1").arg(i);
            log.vData << channel;
        }
        panel.settings().vHisdatalog = {log};
        startup_set_clock_source(PanelClock::ticking);
    }
    for (int i = 0; i < charts; ++i) {
        const int x = 5 + (i % 3) * 158, y = 5 + (i / 3) * 88;
        if (kind == KIND_HISTORY_TREND) {
            auto *trend = new QHistrendAttr;
            auto *frame = new QRectItem(QRectF(0, 0, 150, 80), nullptr);
            frame->setName(QStringLiteral("backRect"));
            trend->addToGroup(frame);
            HisTrendChannel pen;
            pen.sName = QStringLiteral("ch%1").arg(i);
            trend->m_Channels = {pen};
            trend->m_CurveNum = 1;
            trend->m_XYDisplay.m_X_DisplayTime = false;
            trend->m_XYDisplay.m_X_Hour = 0;
            trend->m_XYDisplay.m_X_Second = 10;
            made << place(panel.scene, trend, x, y);
        } else if (kind == KIND_TREND) {
            auto *trend = new QTrendAttr;
            auto *plot = new QRectItem(QRectF(0, 0, 150, 80), nullptr);
            plot->setName(QStringLiteral("backRect"));
            trend->addToGroup(plot);
            trend->m_TriggerAddr = PanelFixture::internal(QStringLiteral("LB5"));
            trend->m_ReadAddr = PanelFixture::internal(QStringLiteral("LW%1").arg(40 + i));
            trend->m_DataType = 2;
            trend->m_ChannelCount = 1;
            trend->m_Channels = {TrendChannel()};
            made << place(panel.scene, trend, x, y);
        } else {
            XYTrendDlg dialog(nullptr, panel.project(), nullptr);
            XYTrendGenDlg *page = dialog.channelPage();
            page->findChild<QLineEdit *>(QStringLiteral("LE_TriggerAddr"))->setText(QStringLiteral("LB5"));
            page->findChild<QLineEdit *>(QStringLiteral("LE_ReadAddr"))->setText(QStringLiteral("LW%1").arg(40 + 2 * i));
            dialog.on_accept_clicked();
            std::unique_ptr<XYtrend> built(dialog.takeResult());
            QVERIFY(built);
            QGraphicsItem *copy = built->Clone();
            made << place(panel.scene, copy, x, y);
            ItemPropertyEditor(copy).setWidth(150);
            ItemPropertyEditor(copy).setHeight(80);
        }
    }
    QString why;
    QVERIFY2(panel.run(&why), qPrintable(why));
    if (kind != KIND_HISTORY_TREND)
        QCOMPARE(rt.services.curve_count, charts);
    rt.memory.internal_bits[5] = 1;
    // Off the origin: an X-Y trend takes a point only when it differs from its last one, and
    // its empty history starts at (0, 0).
    for (int i = 0; i < 2 * charts; ++i)
        rt.memory.internal_words_w[40 + i] = 100;
    panel.advance(2000);
    for (int i = 0; i < 2 * charts; ++i)
        rt.memory.internal_words_w[40 + i] = 600;
    panel.advance(4000);
    const uint32_t red = PanelFixture::shade(Qt::red);
    const int last = PanelFixture::count(PanelFixture::box(made.last()), red);
    startup_set_clock_source(nullptr);
    QVERIFY2(last > 10, qPrintable(QString::number(last)));
}

// A history trend on a data collection, its editor time labels in a large font sticking out
// of its box: the compiled picture and the record take the same box, two compiles give the
// same bytes, and the panel draws the labels in the axis colour.
void TstContract::historyTrendBox()
{
    PanelFixture panel;
    CompileFixture::addBackground(panel.scene, Qt::white);
    HisdatalogProperty log;
    log.sHisdatalogName = QStringLiteral("log");
    log.bValid = true;
    log.nSampleSize = 500;
    log.sDataAddr = PanelFixture::internal(QStringLiteral("LW100"));
    log.nSampleLen = 1;
    HisdatalogData channel;
    channel.sAddrName = QStringLiteral("ch");
    log.vData = {channel};
    panel.settings().vHisdatalog = {log};

    auto *trend = new QHistrendAttr;
    auto *frame = new QRectItem(QRectF(0, 0, 240, 120), nullptr);
    frame->setName(QStringLiteral("backRect"));
    frame->setBackColor(QColor(128, 128, 128));
    frame->setLineType(0);
    trend->addToGroup(frame);
    HisTrendChannel pen;
    pen.sName = QStringLiteral("ch");
    trend->m_Channels = {pen};
    trend->m_CurveNum = 1;
    trend->m_XYDisplay.m_X_DisplayTime = true;
    trend->m_XYDisplay.m_X_FontSize = 40;
    trend->m_XYDisplay.m_X_Major = 2;
    trend->m_XYDisplay.m_Y_AxisColor = QColor(0, 0, 255);
    place(panel.scene, trend, 40, 20);
    trend->changeStatePicture(1, 0);  // the editor's labels, in a font larger than the box allows
    QVERIFY(trend->sceneBoundingRect().height() > 120.5);

    QVERIFY(panel.studio.compile());
    QVERIFY2(panel.studio.succeeded(), qPrintable(panel.studio.rows().join('\n')));
    const QByteArray records = panel.studio.read(QStringLiteral("ControlPara.dat"));
    const QByteArray pictures = panel.studio.read(QStringLiteral("ControlPixel.dat"));
    trend->changeStatePicture(1, 0);
    QVERIFY(panel.studio.env.copyFromProgramDir(QStringLiteral("Firmware/HZ.bin")));
    QString why;
    QVERIFY2(panel.run(&why), qPrintable(why));
    QCOMPARE(panel.studio.read(QStringLiteral("ControlPara.dat")), records);
    QCOMPARE(panel.studio.read(QStringLiteral("ControlPixel.dat")), pictures);
    const int slot = slotOf(KIND_HISTORY_TREND);
    QVERIFY(slot >= 0);
    const runtime_control &c = rt.screens.control[slot];
    QCOMPARE(int(ctl_u16(c, CTL_WIDTH)), 240);
    QCOMPARE(int(ctl_u16(c, CTL_HEIGHT)), 120);
    QCOMPARE(ctl_i32(c, CTL_PICTURE_BYTES), 240 * 120 * 2);
    panel.advance(5000);
    // The labels lie under the plot, down to below the box.
    const QRect labels = PanelFixture::box(frame).adjusted(0, 100, 0, 60) & QRect(0, 0, 480, 272);
    const int blue = PanelFixture::count(labels, PanelFixture::shade(QColor(0, 0, 255)));
    QVERIFY2(blue > 10, qPrintable(QString::number(blue)));
}

// A bit alarm with a jump and a back screen: the panel shows the jump screen while the bit is
// set and the back screen after it clears; with no back screen it stays where the alarm led.
void TstContract::alarmScreens_data()
{
    QTest::addColumn<QString>("jump");
    QTest::addColumn<QString>("back");
    QTest::addColumn<int>("whileSet");
    QTest::addColumn<int>("afterClear");
    QTest::newRow("jump and back") << QString("画面2") << QString("画面3") << 1 << 2;
    QTest::newRow("jump only") << QString("画面3") << unusedScreenText() << 2 << 2;
    QTest::newRow("back only") << unusedScreenText() << QString("画面2") << 0 << 1;
}

void TstContract::alarmScreens()
{
    QFETCH(QString, jump);
    QFETCH(QString, back);
    QFETCH(int, whileSet);
    QFETCH(int, afterClear);
    PanelFixture panel;
    CompileFixture::addBackground(panel.studio.addScene(QStringLiteral("画面2")), Qt::green);
    CompileFixture::addBackground(panel.studio.addScene(QStringLiteral("画面3")), Qt::blue);
    BitAlarmProperty &bits = panel.settings().bitAlarm;
    bits.sReadAddr = PanelFixture::internal(QStringLiteral("LB10"));
    bits.nReadLen = 2;
    bits.vAlarm.clear();
    for (int i = 0; i < 2; ++i) {
        BitAlarmEntry e;
        e.sMessage = QStringLiteral("bit %1").arg(i);
        bits.vAlarm.append(e);
    }
    // The second alarm carries the screens: the first one's must not be taken for them.
    bits.vJumpScreen = QStringList{unusedScreenText(), jump};
    bits.vBackScreen = QStringList{unusedScreenText(), back};
    QString why;
    QVERIFY2(panel.run(&why), qPrintable(why));
    QCOMPARE(int(rt.sys.system_parameter[SP_CURRENT_SHEET]), 0);
    rt.memory.internal_bits[11] = 1;
    panel.advance(3000);
    QCOMPARE(PanelFixture::activeAlarms(), QStringList{"bit 1"});
    QCOMPARE(int(rt.sys.system_parameter[SP_CURRENT_SHEET]), whileSet);
    rt.memory.internal_bits[11] = 0;
    panel.advance(3000);
    QCOMPARE(PanelFixture::activeAlarms(), QStringList());
    QCOMPARE(int(rt.sys.system_parameter[SP_CURRENT_SHEET]), afterClear);
}

// The jump and back screens renamed through their property dialogs after the alarm named
// them: the panel still jumps to the one and comes back to the other.
void TstContract::alarmScreensRenamed()
{
    PanelFixture panel;
    CompileFixture::addBackground(panel.studio.addScene(QStringLiteral("画面2")), Qt::green);
    CompileFixture::addBackground(panel.studio.addScene(QStringLiteral("画面3")), Qt::blue);
    for (int i = 0; i < panel.project().sceneList.size(); ++i)
        panel.project().sceneList.at(i)->sceneNumber = QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'));
    BitAlarmProperty &bits = panel.settings().bitAlarm;
    bits.sReadAddr = PanelFixture::internal(QStringLiteral("LB10"));
    bits.nReadLen = 2;
    bits.vAlarm = {BitAlarmEntry{true, QStringLiteral("bit 0")}, BitAlarmEntry{true, QStringLiteral("bit 1")}};
    bits.vJumpScreen = QStringList{unusedScreenText(), QStringLiteral("画面2")};
    bits.vBackScreen = QStringList{unusedScreenText(), QStringLiteral("画面3")};
    {
        // The project's tree and screen actions, as the window has them.
        ScreensFrame frame;
        QTreeWidget treeWidget;
        ProjectTree tree(panel.project(), frame);
        ScreenActions screens(panel.project(), tree, frame);
        frame.actions = &screens;
        tree.build(&treeWidget);
        tree.openPro_reTreeCtl();
        QString name;
        VtlDialogs::setDialogAnswerer([&name](QDialog &d) {
            d.findChild<QLineEdit *>(QStringLiteral("newscreen_name_lineedit"))->setText(name);
            d.findChild<QPushButton *>(QStringLiteral("pushButton_sure"))->click();
            return d.result();
        });
        for (const auto &[index, renamed] : {std::pair{1, QStringLiteral("报警画面")}, std::pair{2, QStringLiteral("返回画面")}}) {
            name = renamed;
            screens.currentSceneIndex = index;
            screens.sceneProperty(SceneKind::Screen);
            QCOMPARE(panel.project().sceneList.at(index)->sceneName, renamed);
        }
        VtlDialogs::setDialogAnswerer([](QDialog &) { return int(QDialog::Rejected); });
        panel.project().undoStack->clear();
    }
    QCOMPARE(bits.vJumpScreen, (QStringList{unusedScreenText(), QStringLiteral("报警画面")}));
    QCOMPARE(bits.vBackScreen, (QStringList{unusedScreenText(), QStringLiteral("返回画面")}));
    QString why;
    QVERIFY2(panel.run(&why), qPrintable(why));
    QCOMPARE(int(rt.sys.system_parameter[SP_CURRENT_SHEET]), 0);
    rt.memory.internal_bits[11] = 1;
    panel.advance(3000);
    QCOMPARE(PanelFixture::activeAlarms(), QStringList{"bit 1"});
    QCOMPARE(int(rt.sys.system_parameter[SP_CURRENT_SHEET]), 1);
    rt.memory.internal_bits[11] = 0;
    panel.advance(3000);
    QCOMPARE(PanelFixture::activeAlarms(), QStringList());
    QCOMPARE(int(rt.sys.system_parameter[SP_CURRENT_SHEET]), 2);
}

namespace {

// A multi-function button of word steps, as its dialog's OK leaves it: each step's data type
// (the dialog's code, 1..7), its action and its constant.
MfBtnItem *multifunctionButton(const QVector<MfBtnOperation> &steps)
{
    auto *button = new MfBtnItem;
    button->createDefaultPicture();
    button->stateTexts = {{StateText()}};
    StatePicture grey;
    grey.nKind = 3;
    grey.backColor = QColor(128, 128, 128);
    button->statePictures = {grey};
    button->operationList = steps;
    return button;
}

MfBtnOperation wordStep(int word, int dataType, int action, double value = 0)
{
    MfBtnOperation op;
    op.kind = 2;
    op.wordAddress = PanelFixture::internal(QStringLiteral("LW%1").arg(word));
    // The dialog gives the address the data type's register count.
    op.wordAddress.nLength = dataType == 2 || dataType == 4 || dataType == 6 || dataType == 7 ? 2 : 1;
    op.wordAction = action;
    op.dataType = dataType;
    op.value = value;
    return op;
}

} // namespace

// A "set data" step of each of the seven data types: the words it leaves, and the word after
// a 16-bit value untouched.
void TstContract::multifunctionSetData_data()
{
    QTest::addColumn<int>("dataType");  // the dialog's code
    QTest::addColumn<double>("value");
    QTest::addColumn<quint32>("words");  // LW20 low, LW21 high
    QTest::addColumn<bool>("wide");
    QTest::newRow("signed 16") << 1 << -1234.0 << 0xFB2Eu << false;
    QTest::newRow("signed 32") << 2 << -100000.0 << 0xFFFE7960u << true;
    QTest::newRow("unsigned 16") << 3 << 65000.0 << 0xFDE8u << false;
    QTest::newRow("unsigned 32") << 4 << 3000000000.0 << 0xB2D05E00u << true;
    QTest::newRow("BCD 16") << 5 << 1234.0 << 0x1234u << false;
    QTest::newRow("BCD 32") << 6 << 12345678.0 << 0x12345678u << true;
    QTest::newRow("float") << 7 << 3.140625 << 0x40490000u << true;
}

void TstContract::multifunctionSetData()
{
    QFETCH(int, dataType);
    QFETCH(double, value);
    QFETCH(quint32, words);
    QFETCH(bool, wide);
    PanelFixture panel;
    MfBtnItem *button = multifunctionButton({wordStep(20, dataType, 2, value)});
    place(panel.scene, button, 100, 60);
    ItemPropertyEditor(button).setWidth(80);
    ItemPropertyEditor(button).setHeight(40);
    QString why;
    QVERIFY2(panel.run(&why), qPrintable(why));
    panel.write(21, 0x7777, 0);
    panel.write(22, 0x6666);
    panel.tap(PanelFixture::box(button).center());
    QCOMPARE(panel.word(20), quint16(words));
    QCOMPARE(panel.word(21), quint16(wide ? words >> 16 : 0x7777));
    QCOMPARE(panel.word(22), quint16(0x6666));
}

// A "user input" step: the keypad offers the step's data type and its value lands as that
// type says, a value outside the type refused.
void TstContract::multifunctionInput_data()
{
    QTest::addColumn<int>("dataType");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<quint32>("words");
    QTest::newRow("signed 16, negative") << 1 << QStringList{"1", "2", "3", "+/-"} << true << 0xFF85u;
    QTest::newRow("signed 16, past its top") << 1 << QStringList{"4", "0", "0", "0", "0"} << false << 0u;
    QTest::newRow("unsigned 16, top") << 3 << QStringList{"6", "5", "5", "3", "5"} << true << 0xFFFFu;
    QTest::newRow("unsigned 16, negative") << 3 << QStringList{"5", "+/-"} << false << 0u;
    QTest::newRow("signed 32, negative") << 2 << QStringList{"7", "0", "0", "0", "0", "+/-"} << true << 0xFFFEEE90u;
    QTest::newRow("unsigned 32") << 4 << QStringList{"7", "0", "0", "0", "0"} << true << 70000u;
    // Each type's bounds, and one past them.
    const auto keys = [](const char *digits, bool negative = false) {
        QStringList out = QString::fromLatin1(digits).split(QString(), Qt::SkipEmptyParts);
        if (negative)
            out << QStringLiteral("+/-");
        return out;
    };
    QTest::newRow("signed 16, top") << 1 << keys("32767") << true << 0x7FFFu;
    QTest::newRow("signed 16, one past its top") << 1 << keys("32768") << false << 0u;
    QTest::newRow("signed 16, bottom") << 1 << keys("32768", true) << true << 0x8000u;
    QTest::newRow("signed 16, one under its bottom") << 1 << keys("32769", true) << false << 0u;
    QTest::newRow("unsigned 16, one past its top") << 3 << keys("65536") << false << 0u;
    QTest::newRow("unsigned 16, bottom") << 3 << keys("0") << true << 0u;
    QTest::newRow("signed 32, top") << 2 << keys("2147483647") << true << 0x7FFFFFFFu;
    QTest::newRow("signed 32, one past its top") << 2 << keys("2147483648") << false << 0u;
    QTest::newRow("signed 32, bottom") << 2 << keys("2147483648", true) << true << 0x80000000u;
    QTest::newRow("signed 32, one under its bottom") << 2 << keys("2147483649", true) << false << 0u;
    QTest::newRow("unsigned 32, top") << 4 << keys("4294967295") << true << 0xFFFFFFFFu;
    QTest::newRow("unsigned 32, one past its top") << 4 << keys("4294967296") << false << 0u;
    QTest::newRow("unsigned 32, negative") << 4 << keys("1", true) << false << 0u;
    QTest::newRow("BCD 16, top") << 5 << keys("9999") << true << 0x9999u;
    QTest::newRow("BCD 16, one past its top") << 5 << keys("10000") << false << 0u;
    QTest::newRow("BCD 32, top") << 6 << keys("99999999") << true << 0x99999999u;
    QTest::newRow("BCD 32, one past its top") << 6 << keys("100000000") << false << 0u;
    QTest::newRow("float, a fraction") << 7 << QStringList{"1", ".", "5", "+/-"} << true << 0xBFC00000u;
    QTest::newRow("float, top") << 7 << keys("99999999") << true << 0x4CBEBC20u;
    QTest::newRow("float, one past its top") << 7 << keys("100000000") << false << 0u;
}

void TstContract::multifunctionInput()
{
    QFETCH(int, dataType);
    QFETCH(QStringList, keys);
    QFETCH(bool, accepted);
    QFETCH(quint32, words);
    PanelFixture panel;
    MfBtnItem *button = multifunctionButton({wordStep(20, dataType, 1)});
    place(panel.scene, button, 100, 60);
    ItemPropertyEditor(button).setWidth(80);
    ItemPropertyEditor(button).setHeight(40);
    QString why;
    QVERIFY2(panel.run(&why), qPrintable(why));
    rt.services.setup_chinese_layout = 0;
    // The word after the step's: a 16-bit value leaves it as it was.
    panel.write(21, 0x7777);
    panel.tap(PanelFixture::box(button).center());
    QVERIFY(rt.keypads.window != 0);
    QCOMPARE(panel.enter(keys), QString());
    panel.advance(400);
    QCOMPARE(rt.keypads.window == 0, accepted);
    QCOMPARE(panel.word(20), quint16(words));
    const bool wide = dataType == 2 || dataType == 4 || dataType == 6 || dataType == 7;
    QCOMPARE(panel.word(21), quint16(wide && accepted ? words >> 16 : 0x7777));
}

// A recipe set of each data type, three recipes of two values: the panel loads each recipe's
// own words (two-word values start at RWI2) and saves them back.
void TstContract::recipeDataTypes_data()
{
    QTest::addColumn<int>("dataType");
    QTest::addColumn<QVector<QStringList>>("rows");
    QTest::addColumn<int>("recipe");
    QTest::addColumn<QVector<int>>("words");  // RWI1.. or RWI2..
    const QVector<QStringList> small = {{"11", "12"}, {"21", "-22"}, {"31", "32"}};
    QTest::newRow("unsigned 16, first") << 0 << QVector<QStringList>{{"11", "65000"}, {"21", "22"}, {"31", "32"}} << 0
                                        << QVector<int>{11, 65000};
    QTest::newRow("signed 16, middle") << 2 << small << 1 << QVector<int>{21, 0xFFEA};
    QTest::newRow("signed 16, last") << 2 << small << 2 << QVector<int>{31, 32};
    QTest::newRow("unsigned 32, last") << 1 << QVector<QStringList>{{"1", "2"}, {"3", "4"}, {"70000", "3000000000"}} << 2
                                       << QVector<int>{0x1170, 0x0001, 0x5E00, 0xB2D0};
    QTest::newRow("signed 32, middle") << 3 << QVector<QStringList>{{"1", "2"}, {"-100000", "5"}, {"6", "7"}} << 1
                                       << QVector<int>{0x7960, 0xFFFE, 5, 0};
    QTest::newRow("float, last") << 4 << QVector<QStringList>{{"1", "2"}, {"3", "4"}, {"3.140625", "-2"}} << 2
                                 << QVector<int>{0x0000, 0x4049, 0x0000, 0xC000};
}

void TstContract::recipeDataTypes()
{
    QFETCH(int, dataType);
    QFETCH(QVector<QStringList>, rows);
    QFETCH(int, recipe);
    QFETCH(QVector<int>, words);
    PanelFixture panel;
    RecipeProperty r;
    r.sRecipeName = QStringLiteral("R");
    r.nDataType = dataType;
    r.nRecipeLen = 2;
    r.nRecipeTotalNum = 3;
    r.sRowHeadName = {"a", "b", "c"};
    r.sRecipeData = rows;
    {
        RecipePropertyDialog dialog(panel.project(), &r, 0);
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    QCOMPARE(r.nDataType, dataType);
    panel.settings().vRecipe = {r};
    QString why;
    QVERIFY2(panel.run(&why), qPrintable(why));
    uint16_t *z = rt.memory.internal_words_z;
    const int first = words.size() > 2 ? 2 : 1;
    z[0] = uint16_t(recipe);
    panel.advance(500);
    for (int k = 0; k < words.size(); ++k)
        QCOMPARE(int(z[first + k]), words.at(k));
    QCOMPARE(int(z[first + words.size()]), 0);
    // Saved back: the recipe keeps the words, its neighbours keep theirs.
    z[first] = 4242;
    rt.memory.internal_bits[3992] = 1;
    panel.advance(500);
    const int other = recipe == 0 ? 1 : 0;
    z[0] = uint16_t(other);
    panel.advance(500);
    QVERIFY(int(z[first]) != 4242);
    z[0] = uint16_t(recipe);
    panel.advance(500);
    QCOMPARE(int(z[first]), 4242);
    QCOMPARE(int(z[first + 1]), words.at(1));
}

// Keypad limits at both bounds and one step past them: a number input's limits are in the
// operator's units, a word switch's in the words it writes, divided by its decimals.
void TstContract::keypadLimits_data()
{
    QTest::addColumn<bool>("wordSwitch");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("word");  // LW100 after the entry
    // Number input: signed 16, 2 decimals, limits -3.25..20.25.
    QTest::newRow("number input, low bound") << false << QStringList{"3", ".", "2", "5", "+/-"} << true << 0xFEBB;
    QTest::newRow("number input, under the low bound") << false << QStringList{"3", ".", "2", "6", "+/-"} << false << 0;
    QTest::newRow("number input, high bound") << false << QStringList{"2", "0", ".", "2", "5"} << true << 2025;
    QTest::newRow("number input, over the high bound") << false << QStringList{"2", "0", ".", "2", "6"} << false << 0;
    // Word switch: signed 16, 2 decimals, limits -500..1000 words.
    QTest::newRow("word switch, low bound") << true << QStringList{"5", "+/-"} << true << 0xFE0C;
    QTest::newRow("word switch, under the low bound") << true << QStringList{"5", ".", "0", "1", "+/-"} << false << 0;
    QTest::newRow("word switch, high bound") << true << QStringList{"1", "0"} << true << 1000;
    QTest::newRow("word switch, over the high bound") << true << QStringList{"1", "0", ".", "0", "1"} << false << 0;
}

void TstContract::keypadLimits()
{
    QFETCH(bool, wordSwitch);
    QFETCH(QStringList, keys);
    QFETCH(bool, accepted);
    QFETCH(int, word);
    PanelFixture panel;
    QGraphicsItem *input = nullptr;
    if (wordSwitch) {
        SwitchItem *made = switchByDialog(panel.project(), {QStringLiteral("radio_word")},
                                          {{QStringLiteral("edit_operatingAddr"), QStringLiteral("LW100")}});
        QVERIFY(made);
        WordOperation op = made->wordOp;
        op.nOperation = 1;
        op.nDataType = 2;
        op.dMin = -500;
        op.dMax = 1000;
        op.nTotalDigits = 6;
        op.nDecimals = 2;
        made->setWordOperation(op);
        input = place(panel.scene, made, 100, 60);
    } else {
        std::unique_ptr<QGraphicsItem> made;
        QValueDlg dialog(nullptr, panel.project());
        QValueBaseDlg *base = dialog.basePage();
        base->monitorEdit->setText(QStringLiteral("LW100"));
        base->dataTypeCombo->setCurrentIndex(DD_TYPE_S16);
        base->allowInputCheck->click();
        base->inputMinEdit->setText(QStringLiteral("-3.25"));
        base->inputMaxEdit->setText(QStringLiteral("20.25"));
        dialog.formatPage()->digitsSpin->setValue(5);
        dialog.formatPage()->decimalsSpin->setValue(2);
        dialog.confyButton();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        made.reset(dialog.takeResult());
        input = place(panel.scene, made.release(), 20, 20);
    }
    QString why;
    QVERIFY2(panel.run(&why), qPrintable(why));
    rt.services.setup_chinese_layout = 0;
    panel.tap(PanelFixture::box(input).center());
    QVERIFY(rt.keypads.window != 0);
    QCOMPARE(panel.enter(keys), QString());
    panel.advance(400);
    QCOMPARE(rt.keypads.window == 0, accepted);
    QCOMPARE(int(panel.word(100)), word);
}

// The login keypad of a "change user level" switch: the highest-authority password logs in
// at level 8 even where a level shares it, a level's own password at its level, a wrong one
// changes nothing.
void TstContract::login_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("level");
    QTest::newRow("highest authority") << QString("97531") << 8;
    QTest::newRow("level 3") << QString("333") << 3;
    QTest::newRow("level 8's own") << QString("888") << 8;
    QTest::newRow("wrong") << QString("334") << 1;
}

void TstContract::login()
{
    QFETCH(QString, password);
    QFETCH(int, level);
    PanelFixture panel;
    SystemSettings &s = panel.settings();
    s.bHighLevelPWD = true;
    s.bOperate = true;
    s.sHighLevelPWD = QStringLiteral("97531");
    s.vUserPWD = {QStringLiteral("111"), QStringLiteral("97531"), QStringLiteral("333"), QStringLiteral("444"),
                  QStringLiteral("555"), QStringLiteral("666"), QStringLiteral("777"), QStringLiteral("888")};
    auto *login = new SwitchItem;
    login->createDefaultPicture();
    FunctionOperation op;
    op.nFunction = 7;  // change user level
    login->setFunctionOperation(op);
    place(panel.scene, login, 100, 60);
    QString why;
    QVERIFY2(panel.run(&why), qPrintable(why));
    rt.services.setup_chinese_layout = 0;
    QCOMPARE(int(rt.sys.system_parameter[SP_USER_LEVEL]), 1);
    panel.tap(PanelFixture::box(login).center());
    QVERIFY(rt.keypads.window != 0);
    QCOMPARE(QString::fromLatin1(rt.keypads.limits), QStringLiteral("Change User Level:"));
    QCOMPARE(panel.enter(password.split(QString(), Qt::SkipEmptyParts)), QString());
    panel.advance(400);
    QCOMPARE(int(rt.sys.system_parameter[SP_USER_LEVEL]), level);
}

// The PLC changes the screen (by its number) and the user level through the words its dialog
// names, and the panel reports both in the status words of its own dialog: each bound taken,
// one past it refused and nothing reported.
void TstContract::plcControl_data()
{
    QTest::addColumn<int>("screenWord");  // LW30: a screen's number, -1 left as it starts
    QTest::addColumn<int>("levelWord");   // LW33
    QTest::addColumn<int>("screen");      // the index of the screen shown
    QTest::addColumn<int>("level");
    QTest::newRow("number 1") << 1 << -1 << 2 << 1;
    QTest::newRow("number 2, the highest below the count") << 2 << -1 << 1 << 1;
    QTest::newRow("number 3, the screen count") << 3 << -1 << 0 << 1;
    QTest::newRow("level 8") << -1 << 8 << 0 << 8;
    QTest::newRow("level 2") << -1 << 2 << 0 << 2;
    QTest::newRow("level 9") << -1 << 9 << 0 << 1;
}

void TstContract::plcControl()
{
    QFETCH(int, screenWord);
    QFETCH(int, levelWord);
    QFETCH(int, screen);
    QFETCH(int, level);
    PanelFixture panel;
    VtlDrawScene *second = panel.studio.addScene(QStringLiteral("画面2"));
    VtlDrawScene *third = panel.studio.addScene(QStringLiteral("画面3"));
    CompileFixture::addBackground(second, Qt::green);
    CompileFixture::addBackground(third, Qt::blue);
    // Numbers unlike the indexes: the PLC names a screen by its number, which the panel
    // takes only below the screen count.
    panel.scene->sceneNumber = QStringLiteral("0");
    second->sceneNumber = QStringLiteral("2");
    third->sceneNumber = QStringLiteral("1");
    {
        PLCControlDialog dialog(panel.project(), &panel.settings().plcControl);
        Ui::PLCControlDialog *ui = dialog.form();
        ui->bCtlSceneSwitch->setChecked(true);
        ui->lineEdit_sSwitchSceneAddr->setText(QStringLiteral("LW30"));
        ui->bCtlCurUserId->setChecked(true);
        ui->lineEdit_sCtlUserIdAddr->setText(QStringLiteral("LW33"));
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    {
        HMIStatusDialog dialog(panel.project(), &panel.settings().panelStatus);
        Ui::HMIStatusDialog *ui = dialog.form();
        ui->bCurSceneId->setChecked(true);
        ui->lineEdit_screen->setText(QStringLiteral("LW40"));
        ui->bCurUserLevel->setChecked(true);
        ui->lineEdit_userlevel->setText(QStringLiteral("LW41"));
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    QString why;
    QVERIFY2(panel.run(&why), qPrintable(why));
    QCOMPARE(int(rt.sys.system_parameter[SP_USER_LEVEL]), 1);
    panel.write(40, 77, 0);
    panel.write(41, 77, 0);
    if (screenWord >= 0)
        panel.write(30, uint16_t(screenWord), 1000);
    if (levelWord >= 0)
        panel.write(33, uint16_t(levelWord), 1000);
    QCOMPARE(int(rt.sys.system_parameter[SP_CURRENT_SHEET]), screen);
    QCOMPARE(int(rt.sys.system_parameter[SP_USER_LEVEL]), level);
    // A change is reported, and only a change.
    QCOMPARE(panel.word(40) != 77, screen != 0);
    QCOMPARE(int(panel.word(41)), level != 1 ? level : 77);
}

// A bit switch whose permission page allows touches from a user level on: the user at that
// level and above sets the bit, the one just below does not.
void TstContract::touchByUserLevel_data()
{
    QTest::addColumn<int>("lowest");  // the permission page's level, 1..8
    QTest::addColumn<int>("user");
    QTest::addColumn<int>("bit");
    QTest::newRow("level 3, user 3") << 3 << 3 << 1;
    QTest::newRow("level 3, user 2") << 3 << 2 << 0;
    QTest::newRow("level 3, user 8") << 3 << 8 << 1;
    QTest::newRow("level 8, user 8") << 8 << 8 << 1;
    QTest::newRow("level 8, user 7") << 8 << 7 << 0;
    QTest::newRow("level 1, user 1") << 1 << 1 << 1;
}

void TstContract::touchByUserLevel()
{
    QFETCH(int, lowest);
    QFETCH(int, user);
    QFETCH(int, bit);
    PanelFixture panel;
    SwitchItem *made = switchByDialog(panel.project(), {QStringLiteral("radio_bit")},
                                      {{QStringLiteral("edit_operatingAddr"), QStringLiteral("LB20")},
                                       {QStringLiteral("comboBox_operateType"), 0},
                                       {QStringLiteral("groupBox_Touch"), true},
                                       {QStringLiteral("groupBox_touchlevel"), true},
                                       {QStringLiteral("comboBox_Touch_UserLevel"), lowest - 1}});
    QVERIFY(made);
    QCOMPARE(made->securityInfo().nTouchMode, 1);
    place(panel.scene, made, 100, 60);
    QString why;
    QVERIFY2(panel.run(&why), qPrintable(why));
    rt.sys.system_parameter[SP_USER_LEVEL] = uint8_t(user);
    panel.tap(PanelFixture::box(made).center());
    QCOMPARE(panel.bit(20), bit);
}

// A bit switch whose permission page shows it only while LB5 is on, or only while it is off:
// the panel draws it, or leaves the screen's black, as the bit says.
void TstContract::shownByBit_data()
{
    QTest::addColumn<bool>("whileOn");
    QTest::addColumn<int>("bit");
    QTest::addColumn<bool>("shown");
    QTest::newRow("shown while on, bit on") << true << 1 << true;
    QTest::newRow("shown while on, bit off") << true << 0 << false;
    QTest::newRow("shown while off, bit off") << false << 0 << true;
    QTest::newRow("shown while off, bit on") << false << 1 << false;
}

void TstContract::shownByBit()
{
    QFETCH(bool, whileOn);
    QFETCH(int, bit);
    QFETCH(bool, shown);
    PanelFixture panel;
    SwitchItem *made = switchByDialog(panel.project(), {QStringLiteral("radio_bit")},
                                      {{QStringLiteral("edit_operatingAddr"), QStringLiteral("LB20")},
                                       {QStringLiteral("GroupV"), true},
                                       {QStringLiteral("groupBox_ShowByBit"), true},
                                       {QStringLiteral("edit_ctlAddrV"), QStringLiteral("LB5")},
                                       {whileOn ? QStringLiteral("radioButton_5") : QStringLiteral("radioButton_6"), true}});
    QVERIFY(made);
    QCOMPARE(made->securityInfo().nShowMode, 0);
    QCOMPARE(made->securityInfo().nShowBitState, whileOn ? 1 : 0);
    place(panel.scene, made, 100, 60);
    QString why;
    QVERIFY2(panel.run(&why), qPrintable(why));
    rt.memory.internal_bits[5] = uint8_t(bit);
    panel.advance(1000);
    const QRect box = PanelFixture::box(made).adjusted(2, 2, -2, -2);
    const int black = PanelFixture::count(box, PanelFixture::shade(Qt::black));
    QCOMPARE(black < box.width() * box.height(), shown);
}

// A data group chart whose word count comes from an address: a rising trigger bit takes the
// count from the length word and the words from the read address.
void TstContract::dataGroupLengthFromAddress()
{
    PanelFixture panel;
    auto *group = new QTrendDataGroupAttr;
    auto *back = new QRectItem(QRectF(0, 0, 200, 100), nullptr);
    back->setName(QStringLiteral("backRect"));
    group->addToGroup(back);
    group->m_Channels = {TrendChannel()};
    group->m_ChannelCount = 1;
    group->m_DataType = 2;
    group->m_SampleMode = 1;
    group->m_TriggerAddr = PanelFixture::internal(QStringLiteral("LB6"));
    group->m_ReadAddr = PanelFixture::internal(QStringLiteral("LW40"));
    group->m_SampleAddr = PanelFixture::internal(QStringLiteral("LW70"));
    place(panel.scene, group, 40, 40);
    QString why;
    QVERIFY2(panel.run(&why), qPrintable(why));
    for (int k = 0; k < 8; ++k)
        rt.memory.internal_words_w[40 + k] = uint16_t(300 + 10 * k);
    panel.write(70, 5);
    rt.memory.internal_bits[6] = 1;
    panel.advance(2000);
    QCOMPARE(int(rt.controls.data_group_count), 5);
    for (int k = 0; k < 5; ++k)
        QCOMPARE(int(rt.controls.data_group[k]), 300 + 10 * k);
}

namespace {

// The ink of a cell: the offsets from its first inked pixel of every pixel that differs from
// the cell's ground, so that equal texts compare equal wherever their cells lie.
QVector<QPoint> inkOf(const QRect &cell)
{
    const uint32_t ground = PanelFixture::pixel(cell.left(), cell.top());
    QVector<QPoint> ink;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            if (PanelFixture::pixel(x, y) != ground)
                ink << QPoint(x, y);
    if (ink.isEmpty())
        return ink;
    int left = ink.first().x(), top = ink.first().y();
    for (const QPoint &p : ink)
        left = qMin(left, p.x());
    for (QPoint &p : ink)
        p -= QPoint(left, top);
    return ink;
}

} // namespace

// A data collection of four channels of different types read back by a history data display
// made by its dialog: the signed 16-bit and the signed 32-bit channel both show -5, the
// unsigned word with two decimals and the float with two both show 12.34, and the two texts
// differ.
void TstContract::dataCollectionReadBack()
{
    PanelFixture panel;
    CompileFixture::addBackground(panel.scene, Qt::white);
    QVERIFY(panel.studio.env.copyFromProgramDir(QStringLiteral("Firmware/HZ.bin")));
    HisdatalogProperty log;
    log.sHisdatalogName = QStringLiteral("log");
    log.bValid = true;
    log.nSampleType = 1;  // on the trigger bit: one sample, row 0
    log.sTriggerAddr = PanelFixture::internal(QStringLiteral("LB7"));
    log.nSampleSize = 100;
    log.sDataAddr = PanelFixture::internal(QStringLiteral("LW100"));
    const QVector<QPair<int, int>> channels = {{2, 0}, {3, 0}, {0, 2}, {4, 2}};  // type, decimals
    log.nSampleLen = channels.size();
    for (int i = 0; i < channels.size(); ++i) {
        HisdatalogData d;
        d.nDataType = channels.at(i).first;
        d.nDataPointLen = channels.at(i).second;
        d.nDataLen = 6;
        d.sAddrName = QStringLiteral("c%1").arg(i);
        log.vData << d;
    }
    panel.settings().vHisdatalog = {log};
    std::unique_ptr<QHistoryDataShowAttr> built;
    {
        QHistoryDataShow dialog(nullptr, panel.project(), nullptr);
        dialog.on_accept_clicked();
        built.reset(dialog.takeResult());
    }
    QVERIFY(built);
    place(panel.scene, built->Clone(), 0, 20);
    QString why;
    QVERIFY2(panel.run(&why), qPrintable(why));
    float f = 12.34f;
    quint32 bits;
    std::memcpy(&bits, &f, 4);
    panel.write(100, 0xFFFB, 0);
    panel.write32(101, 0xFFFFFFFBu, 0);
    panel.write(103, 1234, 0);
    panel.write32(104, bits, 0);
    rt.memory.internal_bits[7] = 1;
    panel.advance(2000);
    const int slot = slotOf(KIND_HISTORY_DATA);
    QVERIFY(slot >= 0);
    runtime_control &c = rt.screens.control[slot];
    QCOMPARE(int(trend_history_sample_count()), 1);
    c.redraw = 1;
    panel.advance(400);
    const int columns = ctl_u16(c, CTL_HISDATA_COLUMNS), rows = ctl_u16(c, CTL_HISDATA_ROWS);
    const int firstChannel = (c.rec[CTL_HISDATA_SHOW_TIME] == 1) + (c.rec[CTL_HISDATA_SHOW_DATE] == 1);
    QCOMPARE(columns, firstChannel + 4);
    const int x = ctl_i32(c, CTL_HISDATA_X), y = ctl_i32(c, CTL_HISDATA_Y), w = ctl_i32(c, CTL_HISDATA_WIDTH),
              h = ctl_i32(c, CTL_HISDATA_HEIGHT);
    QVector<QVector<QPoint>> ink;
    for (int k = 0; k < 4; ++k) {
        const int col = firstChannel + k;
        const double left = col == 0 ? 0 : ctl_double(c, CTL_HISDATA_BOUNDS + 8 * (col - 1));
        const double right = col + 1 == columns ? 1.0 : ctl_double(c, CTL_HISDATA_BOUNDS + 8 * col);
        ink << inkOf(QRect(QPoint(x + int(left * w) + 2, y + 2), QPoint(x + int(right * w) - 3, y + h / rows - 3)));
        QVERIFY2(ink.last().size() > 10, qPrintable(QString::number(k)));
    }
    QVERIFY2(ink[0] == ink[1], "-5 as a signed word and as a signed double word");
    QVERIFY2(ink[2] == ink[3], "12.34 as a word with two decimals and as a float");
    QVERIFY(ink[0] != ink[2]);
}

namespace {

// A number input of 0..2 (or, without input, a display) of a word made by its dialog.
QGraphicsItem *numberByDialog(Project &project, const QString &address, bool input)
{
    QValueDlg dialog(nullptr, project);
    if (!fillNumberDialog(dialog, {address, input, QStringLiteral("0"), QStringLiteral("2")}))
        return nullptr;
    return dialog.takeResult();
}

} // namespace

// An operator's road over one screen: a recipe chosen on a number input of RWI0 shows its
// values in the displays of RWI1 and RWI2, and a bit switch of LB11 raises the alarm that
// jumps to 画面2; the same switch there clears it and brings the back screen 画面1 again. VTL_KEEP_COMPILE keeps the
// compiled folder for the same road in the simulator's window.
void TstContract::operatorRoad()
{
    PanelFixture panel;
    VtlDrawScene *second = panel.studio.addScene(QStringLiteral("画面2"));
    CompileFixture::addBackground(second, Qt::red);
    BitAlarmProperty &bits = panel.settings().bitAlarm;
    bits.sReadAddr = PanelFixture::internal(QStringLiteral("LB10"));
    bits.nReadLen = 2;
    bits.vAlarm.clear();
    for (int i = 0; i < 2; ++i) {
        BitAlarmEntry e;
        e.sMessage = QStringLiteral("alarm %1").arg(i);
        bits.vAlarm.append(e);
    }
    bits.vJumpScreen = QStringList{unusedScreenText(), QStringLiteral("画面2")};
    bits.vBackScreen = QStringList{unusedScreenText(), QStringLiteral("画面1")};
    RecipeProperty r;
    r.sRecipeName = QStringLiteral("R");
    r.nRecipeLen = 2;
    r.nRecipeTotalNum = 3;
    r.sRowHeadName = {"a", "b", "c"};
    r.sRecipeData = {{"11", "12"}, {"21", "22"}, {"31", "32"}};
    {
        RecipePropertyDialog dialog(panel.project(), &r, 0);
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    panel.settings().vRecipe = {r};
    QGraphicsItem *chooser = numberByDialog(panel.project(), QStringLiteral("RWI0"), true);
    QVERIFY(chooser);
    place(panel.scene, chooser, 20, 20);
    place(panel.scene, numberByDialog(panel.project(), QStringLiteral("RWI1"), false), 20, 90);
    place(panel.scene, numberByDialog(panel.project(), QStringLiteral("RWI2"), false), 20, 160);
    SwitchItem *alarmSwitch = switchByDialog(panel.project(), {QStringLiteral("radio_bit")},
                                             {{QStringLiteral("edit_operatingAddr"), QStringLiteral("LB11")},
                                              {QStringLiteral("comboBox_operateType"), 3}});
    QVERIFY(alarmSwitch);
    place(panel.scene, alarmSwitch, 300, 60);
    // The same switch on the alarm's screen lets the operator clear it there.
    SwitchItem *clearSwitch = switchByDialog(panel.project(), {QStringLiteral("radio_bit")},
                                             {{QStringLiteral("edit_operatingAddr"), QStringLiteral("LB11")},
                                              {QStringLiteral("comboBox_operateType"), 3}});
    QVERIFY(clearSwitch);
    place(second, clearSwitch, 300, 60);
    QString why;
    QVERIFY2(panel.run(&why), qPrintable(why));
    QVERIFY(PanelFixture::keepCompiledFolder(panel.studio.env.path(QStringLiteral("compile"))));
    rt.services.setup_chinese_layout = 0;
    panel.tap(PanelFixture::box(chooser).center());
    QVERIFY(rt.keypads.window != 0);
    QCOMPARE(panel.enter({QStringLiteral("2")}), QString());
    panel.advance(600);
    QCOMPARE(int(rt.memory.internal_words_z[0]), 2);
    QStringList shown;
    for (int n = 0; n < 3; ++n)
        shown << PanelFixture::shownText(slotOf(12, n));
    shown.sort();
    QCOMPARE(shown, (QStringList{"2", "31", "32"}));
    panel.tap(PanelFixture::box(alarmSwitch).center());
    panel.advance(3000);
    QCOMPARE(PanelFixture::activeAlarms(), QStringList{"alarm 1"});
    QCOMPARE(int(rt.sys.system_parameter[SP_CURRENT_SHEET]), 1);
    panel.tap(PanelFixture::box(clearSwitch).center());
    panel.advance(3000);
    QCOMPARE(panel.bit(11), 0);
    QCOMPARE(int(rt.sys.system_parameter[SP_CURRENT_SHEET]), 0);
}

namespace {

// What a task sees when it wakes: the tick, the data collection's sample count and newest
// value, the number display's text and the active alarms.
struct Glimpse
{
    uint32_t tick = 0;
    uint32_t samples = 0;
    int newest = -1;
    QString shown;
    int alarms = 0;
};

Glimpse glimpse(int displaySlot)
{
    Glimpse g;
    g.tick = os_time_get();
    g.samples = trend_history_sample_count();
    if (g.samples > 0)
        g.newest = le16(rt.controls.history + size_t(g.samples - 1) * size_t(trend_history_record_size()) + 20);
    g.shown = PanelFixture::shownText(displaySlot);
    g.alarms = rt.alarm.active.count;
    return g;
}

// A task of the test at a priority the runtime leaves free: it looks once every tick.
struct WakeSpy
{
    int displaySlot = -1;
    QVector<Glimpse> seen;

    static void task(void *arg)
    {
        auto *spy = static_cast<WakeSpy *>(arg);
        for (;;) {
            spy->seen << glimpse(spy->displaySlot);
            os_time_dly(1);
        }
    }
};

} // namespace

// A data collection of LW100, a number display of LW100 and a bit alarm of LB10, all from
// the studio, due in one tick: the services run by priority, lower first. Spies at the free
// priorities 1, 8 and 19 see that tick before every service; after the housekeeping (5, the
// collection), the sampling (6, the displays' values) and the UI task (7); and after the
// request dispatcher (10, the display's repaint), just before the alarm task (20).
void TstContract::wakeOrderInOneTick()
{
    PanelFixture panel;
    place(panel.scene, numberByDialog(panel.project(), QStringLiteral("LW100"), false), 20, 20);
    HisdatalogProperty log;
    log.sHisdatalogName = QStringLiteral("log");
    log.bValid = true;
    log.nSampleType = 0;
    log.nTimeInterval = 1;
    log.nSampleSize = 100;
    log.sDataAddr = PanelFixture::internal(QStringLiteral("LW100"));
    log.nSampleLen = 1;
    HisdatalogData channel;
    channel.nDataLen = 6;
    channel.sAddrName = QStringLiteral("v");
    log.vData << channel;
    panel.settings().vHisdatalog = {log};
    BitAlarmProperty &bits = panel.settings().bitAlarm;
    bits.sReadAddr = PanelFixture::internal(QStringLiteral("LB10"));
    bits.nReadLen = 1;
    BitAlarmEntry e;
    e.sMessage = QStringLiteral("high");
    bits.vAlarm = {e};
    bits.vJumpScreen.clear();
    bits.vBackScreen.clear();
    QString why;
    QVERIFY2(panel.run(&why), qPrintable(why));
    const int slot = slotOf(12);
    QVERIFY(slot >= 0);

    // The collection's period from two samples; the inputs change one tick before the next.
    uint32_t sampledAt[2] = {0, 0};
    for (int k = 0; k < 2; ++k) {
        const uint32_t before = trend_history_sample_count();
        for (int n = 0; n < 6000 && trend_history_sample_count() == before; ++n)
            panel.advance(1);
        QVERIFY(trend_history_sample_count() == before + 1);
        sampledAt[k] = os_time_get();
    }
    const uint32_t due = 2 * sampledAt[1] - sampledAt[0];
    panel.advance(int(due - 1 - os_time_get()));
    const uint32_t samples = trend_history_sample_count();
    WakeSpy first, middle, last;
    for (WakeSpy *spy : {&first, &middle, &last})
        spy->displaySlot = slot;
    QCOMPARE(os_task_create(WakeSpy::task, &first, 1, 256, 0), int(OS_ERR_NONE));
    QCOMPARE(os_task_create(WakeSpy::task, &middle, 8, 256, 0), int(OS_ERR_NONE));
    QCOMPARE(os_task_create(WakeSpy::task, &last, 19, 256, 0), int(OS_ERR_NONE));
    os_run();  // each looks once in the tick before
    rt.memory.internal_words_w[100] = 777;
    rt.memory.internal_bits[10] = 1;
    panel.advance(1);
    QCOMPARE(os_time_get(), due);
    const Glimpse after = glimpse(slot);
    for (WakeSpy *spy : {&first, &middle, &last}) {
        QCOMPARE(spy->seen.size(), 2);
        QCOMPARE(spy->seen.last().tick, due);
    }
    const Glimpse &before = first.seen.last(), &collected = middle.seen.last(), &shown = last.seen.last();
    QCOMPARE(before.samples, samples);
    QVERIFY(before.shown != QLatin1String("777"));
    QCOMPARE(before.alarms, 0);
    // The collection has its sample; the display's value is read but not yet painted.
    QCOMPARE(collected.samples, samples + 1);
    QCOMPARE(collected.newest, 777);
    QVERIFY(collected.shown != QLatin1String("777"));
    QCOMPARE(collected.alarms, 0);
    // The dispatcher (10) has painted it; the alarm task has not run yet.
    QCOMPARE(shown.shown, QStringLiteral("777"));
    QCOMPARE(shown.alarms, 0);
    QCOMPARE(after.alarms, 1);
    QCOMPARE(PanelFixture::activeAlarms(), QStringList{"high"});
    for (uint8_t prio : {1, 8, 19})
        os_task_del(prio);
}

// A trend chart and an X-Y trend made by their dialogs over the recipe words (RWI10 and on):
// the panel samples them as it samples LW, and the chart draws.
void TstContract::chartsOverRecipeWords_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("trend chart") << int(KIND_TREND);
    QTest::newRow("X-Y trend") << int(KIND_XY_CURVE);
}

void TstContract::chartsOverRecipeWords()
{
    QFETCH(int, kind);
    PanelFixture panel;
    const auto fill = [](XYTrendGenDlg *page) {
        page->findChild<QLineEdit *>(QStringLiteral("LE_TriggerAddr"))->setText(QStringLiteral("LB5"));
        page->findChild<QLineEdit *>(QStringLiteral("LE_ReadAddr"))->setText(QStringLiteral("RWI10"));
    };
    std::unique_ptr<QGraphicsItem> built;
    if (kind == KIND_TREND) {
        QTrend dialog(nullptr, panel.project(), nullptr);
        fill(dialog.channelPage());
        dialog.on_accept_clicked();
        built.reset(dialog.takeResult());
    } else {
        XYTrendDlg dialog(nullptr, panel.project(), nullptr);
        fill(dialog.channelPage());
        dialog.on_accept_clicked();
        built.reset(dialog.takeResult());
    }
    QVERIFY(built);
    QGraphicsItem *chart = place(panel.scene, built.release(), 20, 20);
    ItemPropertyEditor(chart).setWidth(200);
    ItemPropertyEditor(chart).setHeight(120);
    QString why;
    QVERIFY2(panel.run(&why), qPrintable(why));
    QCOMPARE(rt.services.curve_count, 1);
    rt.memory.internal_bits[5] = 1;
    uint16_t *z = rt.memory.internal_words_z;
    z[10] = z[11] = 100;
    panel.advance(2000);
    z[10] = z[11] = 600;
    panel.advance(4000);
    const int red = PanelFixture::count(PanelFixture::box(chart), PanelFixture::shade(Qt::red));
    QVERIFY2(red > 10, qPrintable(QString::number(red)));
}

// A message display of three states made by its dialog (LW12, a text and a text colour per
// state and language), its word written as a PLC would: the panel shows the text of the
// word's state, and a word past the last state shows the last one (the word is unsigned, so
// -1 is 65535). Each text has a width of its own, which tells the state and language shown.
void TstContract::messageDisplayStates_data()
{
    QTest::addColumn<bool>("bits32");
    QTest::addColumn<int>("language");  // the panel's, set by LW4003
    QTest::addColumn<qint64>("value");
    QTest::addColumn<int>("state");
    QTest::newRow("0: the first state") << false << 0 << qint64(0) << 0;
    QTest::newRow("1") << false << 0 << qint64(1) << 1;
    QTest::newRow("2: the last state") << false << 0 << qint64(2) << 2;
    QTest::newRow("3: one past the last") << false << 0 << qint64(3) << 2;
    QTest::newRow("40000") << false << 0 << qint64(40000) << 2;
    QTest::newRow("-1: 65535") << false << 0 << qint64(-1) << 2;
    QTest::newRow("32 bits, 1") << true << 0 << qint64(1) << 1;
    QTest::newRow("32 bits, 65536: its low word 0") << true << 0 << qint64(65536) << 2;
    QTest::newRow("language 1, 1") << false << 1 << qint64(1) << 1;
    QTest::newRow("language 1, 7: past the last") << false << 1 << qint64(7) << 2;
}

void TstContract::messageDisplayStates()
{
    QFETCH(bool, bits32);
    QFETCH(int, language);
    QFETCH(qint64, value);
    QFETCH(int, state);
    PanelFixture panel;
    QVERIFY(panel.studio.env.copyFromProgramDir(QStringLiteral("Firmware/HZ.bin")));
    panel.project().systemParams->languageNames = {QStringLiteral("中文"), QStringLiteral("English")};
    panel.project().systemParams->nLanguageCount = 2;
    // Half-width cells of 8 pixels at font size 16, a Chinese character two: 1, 4, 7, 2, 5, 8.
    const QStringList texts[2] = {{QStringLiteral("A"), QStringLiteral("运行"), QStringLiteral("STOPPED")},
                                  {QStringLiteral("ON"), QStringLiteral("READY"), QStringLiteral("OVERHEAT")}};
    const int cells[2][3] = {{1, 4, 7}, {2, 5, 8}};
    const QColor fonts[2] = {QColor(200, 10, 20), QColor(240, 200, 0)};
    const QColor fore(30, 180, 40), back(50, 60, 170), frame(90, 100, 110);

    std::unique_ptr<QGraphicsItem> built;
    {
        qMessageShow dialog(nullptr, panel.project(), 0, nullptr);
        QVERIFY(fillMessageDialog(dialog, {QStringLiteral("LW12"), bits32, {texts[0], texts[1]}, {fonts[0], fonts[1]},
                                           fore, back, frame}));
        built.reset(dialog.takeResult());
    }
    QVERIFY(built);
    QGraphicsItem *display = place(panel.scene, built.release(), 30, 30);
    // Inputs of the word and of the language, for the same road by a finger in the simulator's
    // window (scripts/sim_xvfb_message.sh); the row writes the words as a PLC does.
    for (const auto &[word, max, y] : {std::tuple{QStringLiteral("LW12"), QStringLiteral("65535"), 30},
                                       std::tuple{QStringLiteral("LW4003"), QStringLiteral("1"), 100}}) {
        QValueDlg dialog(nullptr, panel.project());
        QVERIFY(fillNumberDialog(dialog, {word, true, QStringLiteral("0"), max}));
        place(panel.scene, dialog.takeResult(), 200, y);
    }
    QString why;
    QVERIFY2(panel.run(&why), qPrintable(why));
    QVERIFY(PanelFixture::keepCompiledFolder(panel.studio.env.path(QStringLiteral("compile"))));
    const QRect box = PanelFixture::box(display);
    const QRect textBox = PanelFixture::box(ControlParts::childNamed(display, QStringLiteral("mText")));
    QVERIFY(box.contains(textBox) && box != textBox);

    // What the panel shows, "language/state", or why it shows none: the frame's colour around the
    // text box, in it only the back colour and the ink of one text, centred, in its own colour.
    const auto shown = [&]() -> QString {
        const int ring = box.width() * box.height() - textBox.width() * textBox.height();
        if (PanelFixture::count(box, PanelFixture::shade(frame)) - PanelFixture::count(textBox, PanelFixture::shade(frame)) != ring)
            return QStringLiteral("not the frame's colour around the text box");
        const QRect ink = PanelFixture::ink(textBox, PanelFixture::shade(back));
        if (ink.isNull())
            return QStringLiteral("no text");
        if (qAbs(ink.center().x() - textBox.center().x()) > 2 || qAbs(ink.center().y() - textBox.center().y()) > 4)
            return QStringLiteral("the text off the box's centre");
        for (int l = 0; l < 2; ++l)
            for (int s = 0; s < 3; ++s)
                if (ink.width() > 8 * cells[l][s] - 4 && ink.width() <= 8 * cells[l][s]) {
                    const int inked = textBox.width() * textBox.height() - PanelFixture::count(textBox, PanelFixture::shade(back));
                    return PanelFixture::count(textBox, PanelFixture::shade(fonts[l])) == inked
                        ? QStringLiteral("%1/%2").arg(l).arg(s) : QStringLiteral("%1/%2 in another colour").arg(l).arg(s);
                }
        return QStringLiteral("ink %1 wide").arg(ink.width());
    };
    const auto writeValue = [&](qint64 v) {
        if (bits32)
            panel.write32(12, uint32_t(v));
        else
            panel.write(12, uint16_t(v));
    };
    QCOMPARE(shown(), QStringLiteral("0/0"));
    if (language != 0) {
        panel.write(4003, uint16_t(language));
        QCOMPARE(shown(), QStringLiteral("%1/0").arg(language));
    }
    writeValue(value);
    QCOMPARE(shown(), QStringLiteral("%1/%2").arg(language).arg(state));
    // and back: the display follows every change of its word
    writeValue(0);
    QCOMPARE(shown(), QStringLiteral("%1/0").arg(language));
}

namespace {

// The controls whose dialogs offer a 32-bit type for the word they read.
enum WideControl { BarChart, Meter, Ring, MultiState, DropDown, Trend, WordSwitchAdd, WordSwitchSubtract, NumberInput,
                   NumberRange };

// A chart made by its dialog: the type's page filled with the word, the data type and the
// range, then OK.
QGraphicsItem *chartByDialog(Project &project, int kind, int type, const QString &address, const QString &min,
                             const QString &max)
{
    QChartDlg dialog(nullptr, project);
    const auto fill = [&](QLineEdit *word, QComboBox *types, QLineEdit *low, QLineEdit *high) {
        word->setText(address);
        types->setCurrentIndex(type);
        low->setText(min);
        high->setText(max);
    };
    if (kind == Meter) {
        dialog.commonPage()->m_MeterButton_2->click();
        QChartMeter *m = dialog.meterPage();
        fill(m->Monitor_Address, m->datatype_comboBox, m->min_spinBox, m->max_spinBox);
    } else if (kind == Ring) {
        dialog.commonPage()->m_DonutBtn->click();
        DonutDlg *d = dialog.donutPage();
        fill(d->Monitor_Address, d->Date_type, d->min_spinBox, d->max_spinBox);
    } else {
        QChartCommon *c = dialog.commonPage();
        fill(c->Monitor_Address, c->Date_type, c->min_numEdit, c->max_numEdit);
        // The bar reads its word against the source range: the same as the shown one here.
        c->min_Spinbox->setText(min);
        c->max_Spinbox->setText(max);
    }
    dialog.confyButton();
    return dialog.result() == QDialog::Accepted ? dialog.takeResult() : nullptr;
}

} // namespace

// A control made by its dialog with a 32-bit type (or a signed one) on LW20, its words
// written as a PLC would: the panel takes the whole value by the control's type, where its
// low word alone, or the raw bits, would show something else. A chart or a multi-state
// switch draws otherwise than for the low word alone; a word switch's step starts from the
// whole value.
void TstContract::thirtyTwoBitValues_data()
{
    QTest::addColumn<int>("control");
    QTest::addColumn<int>("type");  // the dialog's index: 0 u16, 1 u32, 2 s16, 3 s32, 4 BCD16, 5 BCD32, 6 float
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");  // a drop-down list: its second item's value (the first is 0)
    QTest::addColumn<quint32>("words");   // LW20 and LW21; a number input: the value typed
    QTest::addColumn<double>("expected"); // the value the panel reads; a word switch or an input: the words left
    QTest::newRow("bar chart, unsigned 32") << int(BarChart) << 1 << "0" << "100000" << 65586u << 65586.0;
    QTest::newRow("bar chart, float") << int(BarChart) << 6 << "0" << "100" << 0x42480000u << 50.0;
    QTest::newRow("bar chart, BCD 32") << int(BarChart) << 5 << "0" << "20000" << 0x00012345u << 12345.0;
    QTest::newRow("meter, signed 32") << int(Meter) << 3 << "-100" << "100" << 0xFFFFFFCEu << -50.0;
    QTest::newRow("ring, unsigned 32") << int(Ring) << 1 << "0" << "200000" << 105536u << 105536.0;
    QTest::newRow("multi-state switch, unsigned 32") << int(MultiState) << 1 << "" << "" << 65537u << 65537.0;
    QTest::newRow("drop-down list, float") << int(DropDown) << 6 << "" << "1.5" << 0x3FC00000u << 1.5;
    QTest::newRow("trend chart, signed 32") << int(Trend) << 1 << "" << "" << 0xFFFEEE90u << -70000.0;
    QTest::newRow("word switch add, unsigned 32") << int(WordSwitchAdd) << 1 << "0" << "100000" << 65541u << 65542.0;
    QTest::newRow("word switch subtract, signed 32") << int(WordSwitchSubtract) << 3 << "-100000" << "100000"
                                                     << 65536u << 65535.0;
    QTest::newRow("word switch add, signed 16") << int(WordSwitchAdd) << 2 << "-100" << "100" << 0xFFFBu
                                                << double(0xFFFC);
    // The input's limits from LW32 (minimum) and LW30 (maximum), written before the touch.
    QTest::newRow("number input, unsigned 32, limits from words") << int(NumberInput) << int(DD_TYPE_U32) << "0"
                                                                  << "100000" << 70000u << 70000.0;
    // The shown range's limits from LW32 (low) and LW30 (high): the limits the display holds.
    QTest::newRow("number display, signed 32, range from words") << int(NumberRange) << int(DD_TYPE_S32) << "-100"
                                                                 << "70000" << 69000u << 70000.0;
}

void TstContract::thirtyTwoBitValues()
{
    QFETCH(int, control);
    QFETCH(int, type);
    QFETCH(QString, min);
    QFETCH(QString, max);
    QFETCH(quint32, words);
    QFETCH(double, expected);
    PanelFixture panel;
    QVERIFY(panel.studio.env.copyFromProgramDir(QStringLiteral("Firmware/HZ.bin")));
    QGraphicsItem *made = nullptr;
    int kind = KIND_CHART, monitor = 0;
    switch (control) {
    case BarChart: case Meter: case Ring:
        made = chartByDialog(panel.project(), control, type, QStringLiteral("LW20"), min, max);
        monitor = control == BarChart ? int(CTL_BAR_MONITOR_ADDR)
                  : control == Meter  ? int(CTL_METER_MONITOR_ADDR)
                                      : int(CTL_DONUT_MONITOR_ADDR);
        break;
    case MultiState:
        made = switchByDialog(panel.project(), {QStringLiteral("radio_Mstate")},
                              {{QStringLiteral("LE_Monitor"), QStringLiteral("LW20")},
                               {QStringLiteral("LE_WriteAddr"), QStringLiteral("LW20")},
                               {QStringLiteral("CB_DataType"), type},
                               {QStringLiteral("SP_TotalNO"), 3}});
        // a look of its own for each state, so that the state shows
        if (auto *s = dynamic_cast<SwitchItem *>(made)) {
            QVector<QVector<StateText>> texts(3);
            QVector<StatePicture> pictures(3);
            for (int i = 0; i < 3; ++i) {
                StateText t;
                t.sText = QString::number(i);
                t.nPixelSize = 16;
                t.color = QColor(255, 255, 255);
                texts[i] = {t};
                pictures[i].nKind = 3;
                pictures[i].backColor = QColor(40 + 90 * i, 200 - 70 * i, 30 + 50 * i);
            }
            s->setStateAppearance(false, texts, pictures);
        }
        kind = KIND_SWITCH;
        monitor = CTL_SWITCH_STATE_MONITOR_ADDR;
        break;
    case DropDown: {
        DropDownListDlg dialog(nullptr, panel.project(), nullptr);
        dialog.findChild<QLineEdit *>(QStringLiteral("edit_operatingAddr"))->setText(QStringLiteral("LW20"));
        dialog.findChild<QComboBox *>(QStringLiteral("comboBox_dataType"))->setCurrentIndex(type);
        auto *table = dialog.findChild<QTableWidget *>(QStringLiteral("tableWidget"));
        table->setCurrentCell(1, 1);
        QVERIFY(dialog.editor());
        dialog.editor()->setText(max);
        QMetaObject::invokeMethod(dialog.editor(), "editingFinished");
        QMetaObject::invokeMethod(&dialog, "on_m_okBtn_clicked");
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        made = dialog.takeResult();
        kind = KIND_DROPDOWN;
        monitor = CTL_DROP_WORD_ADDR;
        break;
    }
    case Trend: {
        QTrend dialog(nullptr, panel.project(), nullptr);
        XYTrendGenDlg *page = dialog.channelPage();
        page->findChild<QLineEdit *>(QStringLiteral("LE_TriggerAddr"))->setText(QStringLiteral("LB5"));
        page->findChild<QLineEdit *>(QStringLiteral("LE_ReadAddr"))->setText(QStringLiteral("LW20"));
        page->findChild<QComboBox *>(QStringLiteral("comboBox_dataType"))->setCurrentIndex(type);
        dialog.on_accept_clicked();
        made = dialog.takeResult();
        kind = KIND_TREND;
        break;
    }
    case NumberInput: {
        QValueDlg dialog(nullptr, panel.project());
        QValueBaseDlg *base = dialog.basePage();
        base->monitorEdit->setText(QStringLiteral("LW20"));
        base->dataTypeCombo->setCurrentIndex(type);
        base->allowInputCheck->click();
        base->inputLimitSourceCombo->setCurrentIndex(1);
        base->inputMaxAddrEdit->setText(QStringLiteral("LW30"));
        base->inputMinAddrEdit->setText(QStringLiteral("LW32"));
        dialog.formatPage()->digitsSpin->setValue(8);
        dialog.confyButton();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        made = dialog.takeResult();
        kind = KIND_NUMBER;
        break;
    }
    case NumberRange: {
        QValueDlg dialog(nullptr, panel.project());
        dialog.basePage()->monitorEdit->setText(QStringLiteral("LW20"));
        dialog.basePage()->dataTypeCombo->setCurrentIndex(type);
        auto *format = dialog.formatPage();
        format->digitsSpin->setValue(8);
        format->rangeGroup->setChecked(true);
        format->rangeSourceCombo->setCurrentIndex(1);
        format->highAddrEdit->setText(QStringLiteral("LW30"));
        format->lowAddrEdit->setText(QStringLiteral("LW32"));
        dialog.confyButton();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        made = dialog.takeResult();
        kind = KIND_NUMBER;
        break;
    }
    default:
        made = switchByDialog(panel.project(), {QStringLiteral("radio_word")},
                              {{QStringLiteral("edit_operatingAddr"), QStringLiteral("LW20")},
                               {QStringLiteral("comboBox_dataType"), type},
                               {QStringLiteral("comboBox_operateType"), control == WordSwitchAdd ? 3 : 4},
                               {QStringLiteral("edit_value"), QStringLiteral("1")},
                               {QStringLiteral("edit_min"), min},
                               {QStringLiteral("edit_max"), max}});
        kind = KIND_SWITCH;
        monitor = CTL_SWITCH_WORD_ADDR;
        break;
    }
    QVERIFY(made);
    place(panel.scene, made, 40, 40);
    // A chart's word has a number input of its type beside it, for the same road by a finger
    // in the simulator's window (scripts/sim_xvfb_wide.sh); the row writes the words as a PLC does.
    if (control == BarChart || control == Meter || control == Ring) {
        static const QHash<int, int> numberType{{1, DD_TYPE_U32}, {3, DD_TYPE_S32}, {5, DD_TYPE_BCD32},
                                                {6, DD_TYPE_FLOAT}};
        QValueDlg dialog(nullptr, panel.project());
        dialog.basePage()->dataTypeCombo->setCurrentIndex(numberType.value(type));
        QVERIFY(fillNumberDialog(dialog, {QStringLiteral("LW20"), true, min, max, 8}));
        place(panel.scene, dialog.takeResult(), 300, 40);
    }
    QString why;
    QVERIFY2(panel.run(&why), qPrintable(why));
    QVERIFY(PanelFixture::keepCompiledFolder(panel.studio.env.path(QStringLiteral("compile"))));
    const int slot = slotOf(kind);
    QVERIFY(slot >= 0);
    const QRect box = PanelFixture::box(made);
    const bool wide = type == 1 || type == 3 || type == 5 || type == 6;
    const auto put = [&](quint32 v) {
        if (wide)
            panel.write32(20, v);
        else
            panel.write(20, quint16(v));
    };
    if (control == Trend) {
        rt.memory.internal_bits[5] = 1;
        put(words);
        panel.advance(2000);
        float sampled;
        memcpy(&sampled, rt.services.curve_samples[0][0], sizeof sampled);
        QCOMPARE(double(sampled), expected);
        return;
    }
    if (control == NumberInput) {
        panel.write32(30, max.toUInt());
        panel.write32(32, min.toUInt());
        panel.tap(box.center());
        QVERIFY(rt.keypads.window != 0);
        QStringList keys;
        for (const QChar digit : QString::number(words))
            keys << QString(digit);
        QCOMPARE(panel.enter(keys), QString());
        panel.advance(400);
        QCOMPARE(double(panel.word(20) | quint32(panel.word(21)) << 16), expected);
        return;
    }
    if (control == NumberRange) {
        panel.write32(30, quint32(max.toInt()));
        panel.write32(32, quint32(min.toInt()));
        put(words);
        const runtime_control &c = rt.screens.control[slot];
        QCOMPARE(ctl_double(c, CTL_NUM_HIGH_ADDR + CADDR_VALUE), expected);
        QCOMPARE(ctl_double(c, CTL_NUM_LOW_ADDR + CADDR_VALUE), min.toDouble());
        QCOMPARE(PanelFixture::shownText(slot), QString::number(words));
        return;
    }
    if (control == WordSwitchAdd || control == WordSwitchSubtract) {
        put(words);
        panel.tap(box.center());
        const quint32 left = panel.word(20) | (wide ? quint32(panel.word(21)) << 16 : 0u);
        QCOMPARE(double(left), expected);
        return;
    }
    // What the low word alone shows, then the whole value.
    put(words & 0xFFFFu);
    const QVector<uint32_t> lowAlone = PanelFixture::area(box);
    put(words);
    QCOMPARE(ctl_double(rt.screens.control[slot], monitor + CADDR_VALUE), expected);
    QVERIFY(PanelFixture::area(box) != lowAlone);
}

namespace {

// A language-switch button made by the switch dialog: the function "language" and the
// language's name chosen.
SwitchItem *languageSwitch(Project &project, int language)
{
    return switchByDialog(project, {QStringLiteral("radio_function")},
                          {{QStringLiteral("combo_Funciton"), 12}, {QStringLiteral("combo_Type"), language}});
}

} // namespace

// Alarms in the project's two languages and a language-switch button for each: after a
// switch every alarm raised (bit and condition) shows its text in that language in the active
// list and the history, and the alarms already active are shown in it too. The texts of the
// second language reach the panel only through AlarmMuti.dat.
void TstContract::alarmTextsInEveryLanguage_data()
{
    QTest::addColumn<QVector<int>>("switches");  // the buttons touched in turn, by language
    QTest::addColumn<QStringList>("active");     // the alarm raised before the switches first
    QTest::addColumn<QStringList>("history");
    const QStringList first{"pump stopped", "tank low", "w0 below 0"};
    const QStringList second{"PUMP-2", "TANK-2", "W0-LOW-2"};
    QTest::newRow("first language") << QVector<int>{} << first << first;
    QTest::newRow("second language") << QVector<int>{1} << second << QStringList{first[0], second[1], second[2]};
    QTest::newRow("second, then the first again") << QVector<int>{1, 0} << first << first;
}

void TstContract::alarmTextsInEveryLanguage()
{
    QFETCH(QVector<int>, switches);
    QFETCH(QStringList, active);
    QFETCH(QStringList, history);
    PanelFixture panel;
    panel.project().systemParams->languageNames = {QStringLiteral("中文"), QStringLiteral("English")};
    panel.project().systemParams->nLanguageCount = 2;
    // The bit alarms as the bit-alarm dialog's OK leaves them in two languages: each alarm's
    // entries one language after the other.
    BitAlarmProperty &bits = panel.settings().bitAlarm;
    bits.BitAlarmType = 0;
    bits.sReadAddr = PanelFixture::internal(QStringLiteral("LB10"));
    bits.nReadLen = 2;
    bits.nLanCount = 2;
    bits.vAlarm.clear();
    bits.vJumpScreen.clear();
    bits.vBackScreen.clear();
    for (const char *text : {"pump stopped", "PUMP-2", "tank low", "TANK-2"}) {
        BitAlarmEntry e;
        e.sMessage = text;
        bits.vAlarm.append(e);
    }
    const Word low = {{2, QStringLiteral("0"), QStringLiteral("w0 below 0")}, {}, {}, {}};
    QVERIFY(makeConditionAlarms(panel.project(), panel.settings().condAlarm, QStringLiteral("LW0"), {low},
                                {QStringLiteral("W0-LOW-2")}));
    QCOMPARE(panel.settings().condAlarm.nLanCount, 2);
    QVector<SwitchItem *> buttons;
    for (int language = 0; language < 2; ++language) {
        SwitchItem *button = languageSwitch(panel.project(), language);
        QVERIFY(button);
        place(panel.scene, button, 300, 40 + 90 * language);
        buttons << button;
    }
    QString why;
    QVERIFY2(panel.run(&why), qPrintable(why));
    rt.memory.internal_bits[10] = 1;
    panel.advance(3000);
    QCOMPARE(PanelFixture::activeAlarms(), QStringList{"pump stopped"});
    for (int language : switches)
        panel.tap(PanelFixture::box(buttons[language]).center());
    QCOMPARE(int(rt.sys.nCurLan), switches.isEmpty() ? 0 : switches.last());
    rt.memory.internal_bits[11] = 1;
    rt.memory.internal_words_w[0] = 0xFFFB;  // -5
    panel.advance(3000);
    QCOMPARE(PanelFixture::activeAlarms(), active);
    QCOMPARE(PanelFixture::alarmHistory(), history);
}

// A condition word whose levels are ticked in every combination, limits low-low 10, low 20,
// high 80, high-high 90 (a level left unticked keeps the 0 of a new row): five words of one
// combination at -5, 15, 50, 85 and 95 raise the innermost ticked level that holds, and an
// unticked level bounds no other. Then every word goes to 200: a high level stays raised
// while high-high is unticked, and the words raise high-high, or high when it is unticked.
void TstContract::conditionAlarmLevelsInUse_data()
{
    QTest::addColumn<int>("used");  // bit 0 low-low, 1 low, 2 high, 3 high-high
    for (int used = 1; used < 16; ++used) {
        QStringList names;
        for (int l = 0; l < 4; ++l)
            if (used & (1 << l))
                names << QStringList{"LL", "L", "H", "HH"}[l];
        QTest::newRow(qPrintable(names.join('+'))) << used;
    }
}

void TstContract::conditionAlarmLevelsInUse()
{
    QFETCH(int, used);
    const QStringList names{"LL", "L", "H", "HH"};
    const QStringList limits{"10", "20", "80", "90"};
    const QVector<int> values{-5, 15, 50, 85, 95};
    const auto ticked = [&](int l) { return (used & (1 << l)) != 0; };
    QVector<Word> words;
    for (int value : values) {
        Word w(4);
        for (int l = 0; l < 4; ++l)
            if (ticked(l))
                w[l] = {2, limits[l], QStringLiteral("%1 %2").arg(value).arg(names[l])};
        words << w;
    }
    // The level each value raises, told in words: below 10 low-low, else low below 20; above
    // 90 high-high, else high above 80; an unticked level leaves its values to the next one in.
    const auto raisedAt = [&](int v) -> int {
        if (v < 10 && ticked(0))
            return 0;
        if (v < 20 && ticked(1))
            return 1;
        if (v > 90 && ticked(3))
            return 3;
        if (v > 80 && ticked(2))
            return 2;
        return -1;
    };
    PanelFixture panel;
    QVERIFY(makeConditionAlarms(panel.project(), panel.settings().condAlarm, QStringLiteral("LW0"), words));
    QString why;
    QVERIFY2(panel.run(&why), qPrintable(why));
    QStringList raised;
    QVector<int> levels;
    for (int w = 0; w < values.size(); ++w) {
        rt.memory.internal_words_w[w] = quint16(qint16(values[w]));
        levels << raisedAt(values[w]);
        if (levels.last() >= 0)
            raised << QStringLiteral("%1 %2").arg(values[w]).arg(names[levels.last()]);
    }
    panel.advance(3000);
    QCOMPARE(PanelFixture::activeAlarms(), raised);
    QCOMPARE(PanelFixture::alarmHistory(), raised);

    QStringList after;
    QVector<bool> kept(values.size(), false);
    for (int w = 0; w < values.size(); ++w)
        if (levels[w] == 3 || (levels[w] == 2 && !ticked(3))) {
            after << QStringLiteral("%1 %2").arg(values[w]).arg(names[levels[w]]);
            kept[w] = true;
        }
    for (int w = 0; w < values.size(); ++w) {
        rt.memory.internal_words_w[w] = 200;
        const int level = ticked(3) ? 3 : ticked(2) ? 2 : -1;
        if (!kept[w] && level >= 0)
            after << QStringLiteral("%1 %2").arg(values[w]).arg(names[level]);
    }
    panel.advance(3000);
    QCOMPARE(PanelFixture::activeAlarms(), after);
}

namespace {

// The share of a bar chart's box that the bar covers: the pixels that differ from the empty
// bar, over those of the full one.
struct BarGauge
{
    QRect box;
    QVector<uint32_t> empty;
    int full = 0;
    int covered() const
    {
        const QVector<uint32_t> now = PanelFixture::area(box);
        int n = 0;
        for (int i = 0; i < now.size(); ++i)
            n += now[i] != empty[i];
        return n;
    }
    double share() const { return full ? double(covered()) / full : -1; }
};

} // namespace

// A bar chart by its dialog on LW100 (shown with one decimal), source range 0..12000 and show
// range 0..1200: the word is read against the source range, so 12000 (1200.0) fills the bar,
// 6000 (600.0) half of it and 600 (60.0) a twentieth. A two-pole middle is given on the shown
// scale: 600 lies half-way. Limits from two words read the same way.
void TstContract::barChartSourceRange_data()
{
    QTest::addColumn<int>("rangeSource");  // 0 constants, 1 LW110 (minimum) and LW111 (maximum)
    QTest::addColumn<QString>("middle");   // the two-pole middle, empty for none
    QTest::addColumn<int>("word");
    QTest::addColumn<double>("share");
    QTest::addColumn<int>("lowWord");  // the minimum (LW110 or the constant); the maximum is 12000 less it
    QTest::newRow("600.0, half") << 0 << QString() << 6000 << 0.5 << 0;
    QTest::newRow("constants 1000..11000, 350.0") << 0 << QString() << 3500 << 0.25 << 1000;
    QTest::newRow("60.0, a twentieth") << 0 << QString() << 600 << 0.05 << 0;
    QTest::newRow("1200.0, full") << 0 << QString() << 12000 << 1.0 << 0;
    QTest::newRow("two poles about 600, at 900.0") << 0 << QStringLiteral("600") << 9000 << 0.25 << 0;
    QTest::newRow("two poles about 600, at 300.0") << 0 << QStringLiteral("600") << 3000 << 0.25 << 0;
    QTest::newRow("limits from words, 600.0") << 1 << QString() << 6000 << 0.5 << 0;
    QTest::newRow("limits from words 1000..11000, 350.0") << 1 << QString() << 3500 << 0.25 << 1000;
}

void TstContract::barChartSourceRange()
{
    QFETCH(int, rangeSource);
    QFETCH(QString, middle);
    QFETCH(int, word);
    QFETCH(double, share);
    QFETCH(int, lowWord);
    PanelFixture panel;
    QChartDlg dialog(nullptr, panel.project());
    QChartCommon *c = dialog.commonPage();
    c->Monitor_Address->setText(QStringLiteral("LW100"));
    c->Date_type->setCurrentIndex(0);
    c->range_Combox->setCurrentIndex(rangeSource);
    if (rangeSource == 1) {
        c->m_sMinlineEdit->setText(QStringLiteral("LW110"));
        c->m_sMaxlineEdit->setText(QStringLiteral("LW111"));
    } else {
        c->min_Spinbox->setText(QString::number(lowWord));
        c->max_Spinbox->setText(QString::number(12000 - lowWord));
    }
    c->min_numEdit->setText(QStringLiteral("0"));
    c->max_numEdit->setText(QStringLiteral("1200"));
    if (!middle.isEmpty()) {
        c->twopoles_checkBox->click();
        c->twopoles_numEdit->setText(middle);
    }
    dialog.confyButton();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    auto *chart = dynamic_cast<ChartItem *>(dialog.takeResult());
    QVERIFY(chart);
    if (!middle.isEmpty())
        chart->common.dMiddleValue = middle.toDouble();  // as the dialog's OK keeps the typed middle
    place(panel.scene, chart, 40, 20);
    QString why;
    QVERIFY2(panel.run(&why), qPrintable(why));
    panel.write(110, quint16(lowWord));
    panel.write(111, 12000 - quint16(lowWord));
    BarGauge gauge;
    gauge.box = PanelFixture::box(chart);
    const double pole = middle.isEmpty() ? 0 : 6000;
    panel.write(100, 1);  // a change, so that the bar is drawn again on its limits
    panel.write(100, quint16(pole));
    gauge.empty = PanelFixture::area(gauge.box);
    panel.write(100, 12000);
    gauge.full = gauge.covered();
    if (!middle.isEmpty()) {
        // The full span of a two-pole bar runs from its middle: the covered share is doubled.
        gauge.full *= 2;
    }
    QVERIFY(gauge.full > 100);
    panel.write(100, quint16(word));
    QVERIFY2(qAbs(gauge.share() - share) < 0.03, qPrintable(QString::number(gauge.share())));
}

// A meter placed from its dialog with the range 0..1200: its scale reads 0, 300, 600 and 900
// the first time, in the control the editor shows and so in the panel's picture, which is the
// picture of the same meter opened again and OK'd.
void TstContract::meterScaleFollowsItsRange()
{
    PanelFixture panel;
    QChartDlg dialog(nullptr, panel.project());
    dialog.commonPage()->m_MeterButton_2->click();
    QChartMeter *m = dialog.meterPage();
    m->Monitor_Address->setText(QStringLiteral("LW100"));
    m->datatype_comboBox->setCurrentIndex(0);
    m->min_spinBox->setText(QStringLiteral("0"));
    m->max_spinBox->setText(QStringLiteral("1200"));
    dialog.confyButton();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    auto *first = dynamic_cast<ChartItem *>(dialog.takeResult());
    QVERIFY(first);
    QStringList scale;
    const std::function<void(const QGraphicsItem *)> texts = [&](const QGraphicsItem *item) {
        if (auto *text = dynamic_cast<const QSimpleTextItem *>(item))
            scale << text->text();
        for (const QGraphicsItem *child : item->childItems())
            texts(child);
    };
    texts(first);
    scale.sort();
    QCOMPARE(scale, (QStringList{"0", "300", "600", "900"}));
    QChartDlg again(first, panel.project());
    again.confyButton();
    QCOMPARE(again.result(), int(QDialog::Accepted));
    auto *second = dynamic_cast<ChartItem *>(again.takeResult());
    QVERIFY(second);
    // The dialog's meter has its scale's labels left of and above its position: placed by
    // their boxes, both lie whole on the screen.
    placeBox(panel.scene, first, 20, 20);
    placeBox(panel.scene, second, 220, 20);
    QVERIFY(panel.studio.env.copyFromProgramDir(QStringLiteral("Firmware/HZ.bin")));
    QString why;
    QVERIFY2(panel.run(&why), qPrintable(why));
    panel.write(100, 600);
    const QRect a = PanelFixture::box(first), b = PanelFixture::box(second);
    QCOMPARE(a.topLeft(), QPoint(20, 20));
    QCOMPARE(a.size(), b.size());
    QVERIFY(PanelFixture::area(a) == PanelFixture::area(b));
    QCOMPARE(ctl_double(rt.screens.control[slotOf(KIND_CHART)], CTL_METER_MAX), 1200.0);
}

// A history trend by its dialog over a collection of LW100 with one decimal: the show range
// set on the general page is what the Y axis's numbers read (the axis page's decimal places
// the point), and a range set on the axis page alone becomes the curve's. The panel draws the
// word against that range: 12000 (1200.0) at the top of a 0..12000 range, half-way on 0..24000.
void TstContract::historyTrendYAxisFollowsShowRange_data()
{
    QTest::addColumn<QString>("showMax");  // typed on the general page, empty for untouched
    QTest::addColumn<QString>("axisMax");  // typed on the axis page, empty for untouched
    QTest::addColumn<QString>("top");      // the Y axis's top number
    QTest::addColumn<double>("height");    // where 12000 is drawn, a share of the plot's height
    QTest::newRow("show range 0..12000") << "12000" << "" << "1200.0" << 1.0;
    QTest::newRow("axis range 0..24000") << "" << "24000" << "2400.0" << 0.5;
    QTest::newRow("both: the show range") << "12000" << "24000" << "1200.0" << 1.0;
}

void TstContract::historyTrendYAxisFollowsShowRange()
{
    QFETCH(QString, showMax);
    QFETCH(QString, axisMax);
    QFETCH(QString, top);
    QFETCH(double, height);
    PanelFixture panel;
    CompileFixture::addBackground(panel.scene, Qt::white);
    HisdatalogProperty log;
    log.sHisdatalogName = QStringLiteral("log");
    log.bValid = true;
    log.nSampleSize = 500;
    log.nTimeInterval = 1;
    log.sDataAddr = PanelFixture::internal(QStringLiteral("LW100"));
    log.nSampleLen = 1;
    HisdatalogData channel;
    channel.sAddrName = QStringLiteral("weight");
    channel.nDataPointLen = 1;
    log.vData = {channel};
    panel.settings().vHisdatalog = {log};

    QHisTrendDisplayDlg dialog(nullptr, panel.project(), nullptr);
    const auto edit = [&](QObject *page, const char *name, const QString &text) {
        auto *e = page->findChild<QLineEdit *>(name);
        QVERIFY(e);
        e->setText(text);
        emit e->editingFinished();
    };
    if (!showMax.isEmpty())
        edit(dialog.generalPage(), "LE_Max", showMax);
    if (!axisMax.isEmpty())
        edit(dialog.axisPage(), "Y_Max", axisMax);
    dialog.axisPage()->findChild<QSpinBox *>("Y_Fractional")->setValue(1);
    dialog.axisPage()->findChild<QSpinBox *>("X_Hour")->setValue(0);
    dialog.axisPage()->findChild<QSpinBox *>("X_Second")->setValue(10);
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QHistrendAttr *trend = dialog.takeResult();
    QVERIFY(trend);
    const QString label = ControlParts::childNamed(trend, QStringLiteral("VTxt0"))
                              ? static_cast<QSimpleTextItem *>(ControlParts::childNamed(trend, QStringLiteral("VTxt0")))->text()
                              : QString();
    QCOMPARE(label, top);
    place(panel.scene, trend, 40, 20);
    struct Clock
    {
        Clock() { startup_set_clock_source(PanelClock::ticking); }
        ~Clock() { startup_set_clock_source(nullptr); }
    } clock;
    QString why;
    QVERIFY2(panel.run(&why), qPrintable(why));
    panel.write(100, 12000);
    panel.advance(5000);
    const int slot = slotOf(KIND_HISTORY_TREND);
    QVERIFY(slot >= 0);
    const runtime_control &c = rt.screens.control[slot];
    const QRect plot(ctl_i32(c, CTL_HT_PLOT_X), ctl_i32(c, CTL_HT_PLOT_Y), ctl_i32(c, CTL_HT_PLOT_W),
                     ctl_i32(c, CTL_HT_PLOT_H));
    rt.screens.control[slot].redraw = 1;
    panel.advance(400);
    const uint32_t red = PanelFixture::shade(QColor(255, 0, 0));
    int lowest = -1;
    for (int y = plot.top(); y <= plot.bottom(); ++y)
        if (PanelFixture::count(QRect(plot.left(), y, plot.width(), 1), red) > 0)
            lowest = y;
    QVERIFY(lowest >= 0);
    const double drawn = double(plot.top() + plot.height() - 1 - lowest) / (plot.height() - 1);
    QVERIFY2(qAbs(drawn - height) < 0.05, qPrintable(QString::number(drawn)));
}

// The packaging line of this turn on a 7-inch panel (RMX070, 800 x 480) in two project
// languages, every control by its dialog: a static text, the two language buttons, the
// switches of two bit alarms, number inputs of the condition word LW0 (high only, above 100)
// and of LW100 (one decimal), an alarm display, a history display and an alarm bar, a bar
// chart (source 0..12000, shown 0..1200), a meter (0..12000) and a history trend (0..12000)
// of LW100, a drop-down list. On the panel the alarms come in the first language, the
// switch to the second shows them in it and raises the next in it; the bar stands half-way
// at 600.0. VTL_KEEP_COMPILE keeps the compiled folder and VTL_KEEP_PROJECT the project
// file, for scripts/sim_xvfb_line70.sh.
void TstContract::sevenInchLineInTwoLanguages()
{
    PanelFixture panel;
    SystemParams &params = *panel.project().systemParams;
    params.sModelName = QStringLiteral("RMX070");
    params.nScreenWidth = 800;
    params.nScreenHeight = 480;
    params.languageNames = {QStringLiteral("中文"), QStringLiteral("English")};
    params.nLanguageCount = 2;
    panel.scene->setScreenRect(QRectF(0, 0, 800, 480));
    CompileFixture::addBackground(panel.scene, QColor(32, 48, 64));
    Project &project = panel.project();
    const auto at = [&](QGraphicsItem *item, qreal x, qreal y, qreal w = 0, qreal h = 0) {
        QVERIFY(item);
        place(panel.scene, item, x, y);
        if (w > 0)
            ItemPropertyEditor(item).setWidth(w);
        if (h > 0)
            ItemPropertyEditor(item).setHeight(h);
        // A resize keeps the centre: the corner back where it was asked for.
        item->setPos(item->pos() + QPointF(x, y) - item->sceneBoundingRect().topLeft());
    };

    BitAlarmProperty &bits = panel.settings().bitAlarm;
    bits.BitAlarmType = 0;
    bits.sReadAddr = PanelFixture::internal(QStringLiteral("LB10"));
    bits.nReadLen = 2;
    bits.nLanCount = 2;
    bits.vAlarm.clear();
    bits.vJumpScreen.clear();
    bits.vBackScreen.clear();
    const QStringList bitTexts{QStringLiteral("薄膜卷用完"), QStringLiteral("Film roll empty"), QStringLiteral("封口温度低"),
                               QStringLiteral("Sealer too cold")};
    for (const QString &text : bitTexts) {
        BitAlarmEntry e;
        e.sMessage = text;
        bits.vAlarm.append(e);
    }
    const Word high = {{}, {}, {2, QStringLiteral("100"), QStringLiteral("张力过高")}, {}};
    QVERIFY(makeConditionAlarms(project, panel.settings().condAlarm, QStringLiteral("LW0"), {high},
                                {QString(), QString(), QStringLiteral("Tension too high")}));

    {
        StaticTexts dialog(nullptr, project, 0, nullptr);
        Ui::StaticTextDlg *ui = dialog.page()->ui;
        ui->plainTextEdit->setPlainText(QStringLiteral("包装线设置"));
        dialog.page()->setCurrentFontColor(Qt::white);
        ui->lanCombox->setCurrentIndex(1);
        ui->plainTextEdit->setPlainText(QStringLiteral("Packing line settings"));
        dialog.page()->setCurrentFontColor(Qt::white);
        ui->lanCombox->setCurrentIndex(0);
        QMetaObject::invokeMethod(&dialog, "on_accept_clicked");
        at(dialog.takeResult(), 450, 280);
    }
    QVector<SwitchItem *> languages;
    for (int language = 0; language < 2; ++language) {
        languages << languageSwitch(project, language);
        at(languages.last(), 560 + 120 * language, 10, 100, 40);
    }
    QVector<SwitchItem *> alarmSwitches;
    for (int bit = 10; bit <= 11; ++bit) {
        alarmSwitches << switchByDialog(project, {QStringLiteral("radio_bit")},
                                        {{QStringLiteral("edit_operatingAddr"), QStringLiteral("LB%1").arg(bit)},
                                         {QStringLiteral("comboBox_operateType"), 3}});
        at(alarmSwitches.last(), 560 + 120 * (bit - 10), 60, 100, 40);
    }
    for (const NumberFields &f : {NumberFields{QStringLiteral("LW0"), true, QStringLiteral("-1000"), QStringLiteral("1000"), 5, 0},
                                  NumberFields{QStringLiteral("LW100"), true, QStringLiteral("0"), QStringLiteral("2000"), 5, 1}}) {
        QValueDlg dialog(nullptr, project, nullptr);
        QVERIFY(fillNumberDialog(dialog, f));
        at(dialog.takeResult(), f.address == QLatin1String("LW0") ? 560 : 680, 110, 70, 40);
    }
    {
        AlarmListDlg dialog(nullptr, 0, project, nullptr);
        dialog.accept();
        at(dialog.takeResult(), 20, 10, 520, 140);
    }
    {
        AlarmListDlg dialog(nullptr, 1, project, nullptr);
        dialog.accept();
        at(dialog.takeResult(), 20, 160, 520, 110);
    }
    {
        AlarmbarDlg dialog(nullptr, project, nullptr);
        dialog.accept();
        at(dialog.takeResult(), 20, 440, 760, 30);
    }
    ChartItem *bar = nullptr;
    {
        QChartDlg dialog(nullptr, project);
        QChartCommon *c = dialog.commonPage();
        c->Monitor_Address->setText(QStringLiteral("LW100"));
        c->Date_type->setCurrentIndex(0);
        c->min_Spinbox->setText(QStringLiteral("0"));
        c->max_Spinbox->setText(QStringLiteral("12000"));
        c->min_numEdit->setText(QStringLiteral("0"));
        c->max_numEdit->setText(QStringLiteral("1200"));
        dialog.confyButton();
        bar = dynamic_cast<ChartItem *>(dialog.takeResult());
        at(bar, 560, 170);
    }
    {
        QChartDlg dialog(nullptr, project);
        dialog.commonPage()->m_MeterButton_2->click();
        QChartMeter *m = dialog.meterPage();
        m->Monitor_Address->setText(QStringLiteral("LW100"));
        m->datatype_comboBox->setCurrentIndex(0);
        m->min_spinBox->setText(QStringLiteral("0"));
        m->max_spinBox->setText(QStringLiteral("12000"));
        dialog.confyButton();
        at(dialog.takeResult(), 670, 170, 120, 120);
    }
    HisdatalogProperty log;
    log.sHisdatalogName = QStringLiteral("line");
    log.bValid = true;
    log.nSampleSize = 500;
    log.nTimeInterval = 1;
    log.sDataAddr = PanelFixture::internal(QStringLiteral("LW100"));
    log.nSampleLen = 1;
    HisdatalogData weight;
    weight.sAddrName = QStringLiteral("weight");
    weight.nDataPointLen = 1;
    log.vData = {weight};
    panel.settings().vHisdatalog = {log};
    {
        QHisTrendDisplayDlg dialog(nullptr, project, nullptr);
        auto *showMax = dialog.generalPage()->findChild<QLineEdit *>("LE_Max");
        showMax->setText(QStringLiteral("12000"));
        emit showMax->editingFinished();
        dialog.axisPage()->findChild<QSpinBox *>("Y_Fractional")->setValue(1);
        dialog.axisPage()->findChild<QSpinBox *>("X_Hour")->setValue(0);
        dialog.axisPage()->findChild<QSpinBox *>("X_Minute")->setValue(2);
        dialog.accept();
        at(dialog.takeResult(), 20, 280, 420, 150);
    }
    {
        DropDownListDlg dialog(nullptr, project, nullptr);
        dialog.findChild<QLineEdit *>(QStringLiteral("edit_operatingAddr"))->setText(QStringLiteral("LW20"));
        QMetaObject::invokeMethod(&dialog, "on_m_okBtn_clicked");
        at(dialog.takeResult(), 450, 390, 100, 30);
    }

    const QString keepProject = qEnvironmentVariable("VTL_KEEP_PROJECT");
    if (!keepProject.isEmpty())
        QVERIFY(ProjectFile::write(project, keepProject, 1));
    struct Clock
    {
        Clock() { startup_set_clock_source(PanelClock::ticking); }
        ~Clock() { startup_set_clock_source(nullptr); }
    } clock;
    QVERIFY(panel.studio.env.copyFromProgramDir(QStringLiteral("Firmware/HZ.bin")));
    QString why;
    QVERIFY2(panel.run(&why, "RMX_070"), qPrintable(why));
    QVERIFY(PanelFixture::keepCompiledFolder(panel.studio.env.path(QStringLiteral("compile"))));
    QCOMPARE(int(rt.display.W), 800);
    const auto texts = [] {
        QList<QByteArray> out;
        for (int i = 0; i < rt.alarm.active.count; ++i)
            out << QByteArray(rt.alarm.active.text[i], int(qstrnlen(rt.alarm.active.text[i], 50)));
        return out;
    };
    const auto gb = [](const QString &text) { return GbText::encode(text); };
    panel.tap(PanelFixture::box(alarmSwitches[0]).center());
    panel.write(0, 150);
    panel.advance(3000);
    QCOMPARE(texts(), (QList<QByteArray>{gb(bitTexts[0]), gb(QStringLiteral("张力过高"))}));
    panel.tap(PanelFixture::box(languages[1]).center());
    panel.tap(PanelFixture::box(alarmSwitches[1]).center());
    panel.advance(3000);
    QCOMPARE(texts(), (QList<QByteArray>{gb(bitTexts[1]), gb(QStringLiteral("Tension too high")), gb(bitTexts[3])}));

    BarGauge gauge;
    gauge.box = PanelFixture::box(bar);
    panel.write(100, 1);
    panel.write(100, 0);
    gauge.empty = PanelFixture::area(gauge.box);
    panel.write(100, 12000);
    gauge.full = gauge.covered();
    panel.write(100, 6000);
    QVERIFY2(qAbs(gauge.share() - 0.5) < 0.03, qPrintable(QString::number(gauge.share())));
}

// A drop-down list by its dialog, of each font size: the panel draws the shown entry's text
// centred in its box in a font of its own, and the box the dialog gives it holds that text
// whole, as high as in a box far higher than the font (a second list of the same dialog); the
// editor shows that text in the box.
void TstContract::dropDownTextFitsItsBox_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("drawnAs");  // the panel's font the size takes
    for (int size : {12, 16, 20, 24, 32})
        QTest::newRow(qPrintable(QStringLiteral("%1 pixels").arg(size))) << size << size;
    QTest::newRow("13 pixels, in the 16-pixel font") << 13 << 16;
}

void TstContract::dropDownTextFitsItsBox()
{
    QFETCH(int, size);
    QFETCH(int, drawnAs);
    PanelFixture panel;
    QVector<QGraphicsItem *> lists;
    for (int i = 0; i < 3; ++i) {
        DropDownListDlg dialog(nullptr, panel.project(), nullptr);
        dialog.findChild<QLineEdit *>(QStringLiteral("edit_operatingAddr"))->setText(QStringLiteral("LW100"));
        dialog.findChild<QSpinBox *>(QStringLiteral("fontSize_spinBox"))->setValue(i < 2 ? size : drawnAs);
        QMetaObject::invokeMethod(&dialog, "on_m_okBtn_clicked");
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        lists << dialog.takeResult();
        QVERIFY(lists.last());
        place(panel.scene, lists.last(), 20, 20 + 120 * i);
    }
    ItemPropertyEditor(lists[1]).setHeight(100);
    auto *text = dynamic_cast<QSimpleTextItem *>(ControlParts::childNamed(lists[0], QStringLiteral("mText")));
    QVERIFY(text);
    QCOMPARE(text->text(), QStringLiteral("state_0"));
    QVERIFY(panel.studio.env.copyFromProgramDir(QStringLiteral("Firmware/HZ.bin")));
    QString why;
    QVERIFY2(panel.run(&why), qPrintable(why));
    const auto inkOf = [](QGraphicsItem *list) {
        const QRect box = PanelFixture::box(list);
        const QRect inside = box.adjusted(1, 1, -1, -1);
        return PanelFixture::ink(inside, PanelFixture::pixel(inside.left(), inside.top()));
    };
    const QRect shown = inkOf(lists[0]), whole = inkOf(lists[1]);
    QVERIFY(!whole.isEmpty());
    QCOMPARE(shown.height(), whole.height());
    QCOMPARE(shown.height(), inkOf(lists[2]).height());

    // The editor's picture inside the box, left of the button, holds the text alone, about as
    // high as the panel's (the two fonts differ by up to 3 pixels).
    const QGraphicsItem *frame = ControlParts::childNamed(lists[0], QStringLiteral("mFrameRect"));
    QVERIFY(frame);
    const QRectF local = frame->boundingRect() & QRectF(0, 0, 84, 1000);
    QImage editor(local.size().toSize(), QImage::Format_RGB32);
    QPainter painter(&editor);
    panel.scene->render(&painter, QRectF(editor.rect()), local.translated(lists[0]->scenePos()));
    painter.end();
    const QColor plain = editor.pixelColor(2, 2);
    QRect drawn;
    for (int y = 1; y < editor.height() - 1; ++y)
        for (int x = 1; x < editor.width() - 1; ++x)
            if (editor.pixelColor(x, y) != plain)
                drawn |= QRect(x, y, 1, 1);
    const QRect box = PanelFixture::box(lists[0]);
    const QRect left(box.left() + 2, box.top() + 1, 78, box.height() - 2);
    const QRect panelText = PanelFixture::ink(left, PanelFixture::pixel(left.left(), left.top()));
    QVERIFY2(qAbs(drawn.height() - panelText.height()) <= 3,
             qPrintable(QStringLiteral("editor %1, panel %2").arg(drawn.height()).arg(panelText.height())));
}

// A word switch's keypad holds the limits its word page was given, equal ones too: each value
// one past a limit is refused (the keypad stays, nothing written), the value on it written. Limits
// left empty on the page take the data type's range.
void TstContract::wordSwitchOwnLimits_data()
{
    QTest::addColumn<int>("type");  // the page's data type
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    QTest::addColumn<QStringList>("refused");
    QTest::addColumn<QString>("accepted");
    QTest::addColumn<quint32>("written");  // LW100, and LW101 above it
    const auto row = [](const char *name, int type, const QString &min, const QString &max, const QStringList &refused,
                        const QString &accepted, quint32 written) {
        QTest::newRow(name) << type << min << max << refused << accepted << written;
    };
    row("unsigned 16, equal", 0, "5", "5", {"4", "6"}, "5", 5);
    row("unsigned 16, low bound", 0, "10", "200", {"9"}, "10", 10);
    row("unsigned 16, high bound", 0, "10", "200", {"201"}, "200", 200);
    row("unsigned 16, from 0", 0, "0", "100", {"101"}, "100", 100);
    row("unsigned 32, equal", 1, "70000", "70000", {"69999", "70001"}, "70000", 70000);
    row("signed 16, equal", 2, "-5", "-5", {"-6", "-4"}, "-5", 0xFFFB);
    row("signed 16, negative bounds", 2, "-300", "-20", {"-301", "-19"}, "-300", 0xFED4);
    row("signed 16, up to 0", 2, "-100", "0", {"-101", "1"}, "-100", 0xFF9C);
    row("signed 32, equal", 3, "-70000", "-70000", {"-70001", "-69999"}, "-70000", 0xFFFEEE90u);
    row("BCD 16, equal", 4, "12", "12", {"11", "13"}, "12", 0x12);
    row("BCD 32, equal", 5, "123456", "123456", {"123455", "123457"}, "123456", 0x123456);
    // 2.500001: the entered value is moved a millionth away from zero before it is written.
    row("float, equal", 6, "2.5", "2.5", {"2.4", "2.6"}, "2.5", 0x40200004u);
    row("unsigned 16, left empty: the type's range", 0, "", "", {"65536"}, "65535", 65535);
    row("signed 16, left empty: the type's range", 2, "", "", {"-32769", "32768"}, "-32768", 0x8000);
}

void TstContract::wordSwitchOwnLimits()
{
    QFETCH(int, type);
    QFETCH(QString, min);
    QFETCH(QString, max);
    QFETCH(QStringList, refused);
    QFETCH(QString, accepted);
    QFETCH(quint32, written);
    PanelFixture panel;
    // Type and operation first: choosing them fills the limits with the type's range.
    SwitchItem *made = switchByDialog(panel.project(), {QStringLiteral("radio_word")},
                                      {{QStringLiteral("edit_operatingAddr"), QStringLiteral("LW100")},
                                       {QStringLiteral("comboBox_dataType"), type},
                                       {QStringLiteral("comboBox_operateType"), 1},
                                       {QStringLiteral("edit_min"), min},
                                       {QStringLiteral("edit_max"), max}});
    QVERIFY(made);
    place(panel.scene, made, 100, 60);
    QString why;
    QVERIFY2(panel.run(&why), qPrintable(why));
    rt.services.setup_chinese_layout = 0;
    // A value as its keys: digits and point, the sign last.
    const auto keys = [](QString value) {
        const bool negative = value.startsWith(QLatin1Char('-'));
        if (negative)
            value.remove(0, 1);
        QStringList out;
        for (QChar c : value)
            out << QString(c);
        if (negative)
            out << QStringLiteral("+/-");
        return out;
    };
    panel.tap(PanelFixture::box(made).center());
    QVERIFY(rt.keypads.window != 0);
    for (const QString &value : refused) {
        QCOMPARE(panel.enter(keys(value)), QString());
        panel.advance(400);
        QVERIFY2(rt.keypads.window != 0, qPrintable(value + QStringLiteral(" was taken")));
        QCOMPARE(int(rt.keypads.rejected), 1);
        QCOMPARE(panel.word(100), uint16_t(0));
        QCOMPARE(panel.word(101), uint16_t(0));
        QVERIFY(panel.key("Clr"));
    }
    QCOMPARE(panel.enter(keys(accepted)), QString());
    panel.advance(400);
    QCOMPARE(rt.keypads.window, gui_handle(0));
    QCOMPARE(quint32(panel.word(100)) | quint32(panel.word(101)) << 16, written);
}

// A drop-down list of each data type, its two items on the type's bounds: the item a finger
// picks writes its value in the type's words (the word after a 16-bit value untouched), and
// the list shows that item again when it is drawn from the word.
void TstContract::dropDownPicks_data()
{
    QTest::addColumn<int>("type");  // the dialog's: 0 u16, 1 u32, 2 s16, 3 s32, 4 BCD16, 5 BCD32, 6 float
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<int>("picked");
    QTest::addColumn<quint32>("words");
    QTest::addColumn<bool>("wide");
    QTest::newRow("unsigned 16, top") << 0 << QStringList{"0", "65535"} << 1 << 0xFFFFu << false;
    QTest::newRow("unsigned 16, bottom") << 0 << QStringList{"0", "65535"} << 0 << 0u << false;
    QTest::newRow("signed 16, bottom") << 2 << QStringList{"-32768", "32767"} << 0 << 0x8000u << false;
    QTest::newRow("signed 16, top") << 2 << QStringList{"-32768", "32767"} << 1 << 0x7FFFu << false;
    QTest::newRow("unsigned 32, top") << 1 << QStringList{"0", "4294967295"} << 1 << 0xFFFFFFFFu << true;
    QTest::newRow("signed 32, bottom") << 3 << QStringList{"-2147483648", "2147483647"} << 0 << 0x80000000u << true;
    QTest::newRow("signed 32, top (a float item rounds to 2^31)") << 3 << QStringList{"-2147483648", "2147483647"} << 1
                                                                   << 0x7FFFFFFFu << true;
    QTest::newRow("BCD 16, written as it comes") << 4 << QStringList{"12", "9999"} << 1 << 9999u << false;
    QTest::newRow("BCD 32, written as it comes") << 5 << QStringList{"0", "12345678"} << 1 << 12345678u << true;
    QTest::newRow("float") << 6 << QStringList{"-1.5", "2.25"} << 0 << 0xBFC00000u << true;
}

void TstContract::dropDownPicks()
{
    QFETCH(int, type);
    QFETCH(QStringList, values);
    QFETCH(int, picked);
    QFETCH(quint32, words);
    QFETCH(bool, wide);
    PanelFixture panel;
    QGraphicsItem *made = nullptr;
    {
        DropDownListDlg dialog(nullptr, panel.project(), nullptr);
        dialog.findChild<QLineEdit *>(QStringLiteral("edit_operatingAddr"))->setText(QStringLiteral("LW20"));
        dialog.findChild<QComboBox *>(QStringLiteral("comboBox_dataType"))->setCurrentIndex(type);
        auto *table = dialog.findChild<QTableWidget *>(QStringLiteral("tableWidget"));
        for (int row = 0; row < values.size(); ++row) {
            table->setCurrentCell(row, 1);
            QVERIFY(dialog.editor());
            dialog.editor()->setText(values.at(row));
            QMetaObject::invokeMethod(dialog.editor(), "editingFinished");
        }
        QMetaObject::invokeMethod(&dialog, "on_m_okBtn_clicked");
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        made = dialog.takeResult();
    }
    QVERIFY(made);
    place(panel.scene, made, 40, 40);
    QString why;
    QVERIFY2(panel.run(&why), qPrintable(why));
    const int slot = slotOf(KIND_DROPDOWN);
    QVERIFY(slot >= 0);
    const gui_handle list = rt.screens.painter.window[slot];
    // The other item first, so that the pick changes the selection.
    gui_dropdown_set_sel(list, 1 - picked);
    panel.write(21, 0x7777);
    const QRect box = PanelFixture::box(made);
    panel.tap(box.center());
    QVERIFY(gui_dropdown_is_open(list));
    panel.tap(QPoint(box.center().x(), box.bottom() + 1 + picked * box.height() + box.height() / 2));
    QVERIFY(!gui_dropdown_is_open(list));
    QCOMPARE(panel.word(20), quint16(words));
    QCOMPARE(panel.word(21), quint16(wide ? words >> 16 : 0x7777));
    // Drawn again from the word: the same item.
    gui_dropdown_set_sel(list, 1 - picked);
    rt.screens.control[slot].redraw = 1;
    panel.advance(400);
    QCOMPARE(gui_dropdown_get_sel(list), picked);
}

VTL_TEST_MAIN(TstContract)
#include "tst_contract.moc"
