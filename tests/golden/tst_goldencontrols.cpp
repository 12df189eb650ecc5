// The 640-byte control records as the panel reads them: each control built with distinct
// values and compiled by its own writer, then its fields read back at offsets written out as
// numbers. A compiled address is checked by its area byte (+1) and its number (+8).
#include "common/testenv.h"
#include "common/testmain.h"
#include "goldenrecord.h"

#include "controls/alarmdisplay/alarmitem.h"
#include "controls/chart/chartitem.h"
#include "controls/controlcontext.h"
#include "controls/datadisplay/datadisplayitem.h"
#include "controls/flowblock/flowblockitem.h"
#include "controls/gifdisplay/staticpictureitem.h"
#include "controls/hisalarm/hisalarmitem.h"
#include "controls/historydata/historydatashowattr.h"
#include "controls/picturedisplay/imageitem.h"
#include "controls/statictext/statictextitem.h"
#include "controls/switch/switchitem.h"
#include "controls/trend/trendattr.h"
#include "controls/compilestate.h"
#include "core/blockreader.h"
#include "items/qelipseitem.h"
#include "items/qlineitem.h"
#include "items/qpixmapitem.h"
#include "items/qrectitem.h"
#include "items/qsimpletextitem.h"
#include "items/vtlitemdata.h"
#include "controls/gifwriter.h"

#include <QtTest>

#include <memory>

using Golden::Field;
using Golden::bit;
using Golden::word;
using Golden::B;
using Golden::W;

namespace {

// The project as a control sees it while it compiles, for one scope.
struct InProject
{
    // The member context is already built when this body runs, so its address can be installed
    // here. Declare an InProject before the first compile of a test.
    InProject()
    {
        ControlContext::install(&context);
        setProjectVersionSource([] { return 113; });
    }
    // Undoes both global settings while context is still alive, since members are destroyed after
    // this body. QCOMPARE, QVERIFY and GOLDEN leave a test by returning, so a failing test cleans
    // up here too and the next one does not meet a pointer to a dead context.
    ~InProject()
    {
        ControlContext::install(nullptr);
        setProjectVersionSource({});
    }
    // Tests fill in its macros, offsets, sizes, scene names or language count before they compile.
    // Most pass the same object to compileRecord as well, so the argument and the installed
    // context agree.
    LocalControlContext context;
};

// The item is made without a parent, and each caller hands it to a group with addToGroup. The name
// is set here because the controls' parts carry fixed names, such as "FrameItem" or "backRect".
QRectItem *rect(const QRectF &r, const QString &name)
{
    auto *item = new QRectItem(r, nullptr);
    item->setLineType(0);
    item->setBackColor(Qt::white);
    item->setName(name);
    return item;
}

// Fills in the parameters of all five operation structures whatever the type is, each with its own
// numbers. A writer that took the wrong structure would then show up: the write address must be 31
// for a bit switch, 41 for a word switch and 52 for a multi-state one. The caller owns the result;
// both callers put it in a unique_ptr.
SwitchItem *switchOf(int type)
{
    auto *s = new SwitchItem;
    s->createDefaultPicture();
    // One fraction lies below a half and one above. commonHeader expects 10 and 21, so a writer
    // that cut the fraction off would fail with y 20.
    s->setPos(10.4, 20.6);
    BitOperation bitOp;
    bitOp.addrWrite = bit(31);
    bitOp.nOperation = 3;
    bitOp.bReservedA = true;
    // The two bytes differ, so a swapped byte order cannot pass.
    bitOp.nReservedC = 0x1234;
    WordOperation wordOp;
    wordOp.addrWrite = word(41);
    wordOp.addrSecond = word(42);
    wordOp.nOperation = 1;
    wordOp.nDataType = 6;
    // This and the other fractions used here are exact in binary. That matters because
    // Golden::check compares doubles with no tolerance.
    wordOp.dConstant = 2.5;
    wordOp.dMax = 99.5;
    wordOp.dMin = -7.25;
    wordOp.nTotalDigits = 7;
    wordOp.nDecimals = 3;
    wordOp.bReservedA = true;
    wordOp.bSecondAddr = true;
    ScreenOperation screen;
    screen.nOperation = 2;
    screen.nReservedA = 9;
    // Must match a name in the sceneNames of switchRecord. The record holds both this text and its
    // index there, 2.
    screen.sScreenName = "MAIN";
    screen.bLoginIfLevelLow = true;
    screen.bChangeLevel = true;
    screen.nNewLevel = 4;
    FunctionOperation function;
    function.nFunction = 6;
    function.nSubOperation = 11;
    function.sReservedA = "fn";
    function.bReservedB = true;
    MultiStateOperation multi;
    multi.nMode = 4;
    multi.nDataType = 1;
    multi.nStateCount = 3;
    multi.values = {1, 2, 3};
    // The two addresses differ, and the record must keep both: 51 in the address at byte 184 and
    // 52 in the one at 220.
    multi.addrMonitor = word(51);
    multi.addrWrite = word(52);
    s->setOperation(type, bitOp, wordOp, screen, function, multi);
    MonitorParams monitor;
    monitor.nMode = 2;
    monitor.bWordAddress = true;
    // Even with this flag set, the record must carry the monitor's own address, 61, and not a copy
    // of the operation's address.
    monitor.bSameAsOperation = true;
    monitor.nBitIndex = 5;
    monitor.nDataType = 3;
    monitor.nStateCount = 3;
    monitor.nReservedA = 8;
    monitor.addrMonitor = word(61);
    // No row looks for these values, and bytes 344 to 639 of the record must be zero, so they may
    // not spill into its end.
    monitor.customValues = {5, 6, 7};
    s->setMonitorParams(monitor);
    // Three states, to match nStateCount above, with one text in each, to match the single
    // language set below.
    QVector<QVector<StateText>> texts(3);
    QVector<StatePicture> pictures(3);
    for (int i = 0; i < 3; ++i) {
        StateText t;
        t.sText = QString("T%1").arg(i);
        t.sFontFamily = "Sans";
        t.nPixelSize = 12;
        t.color = Qt::blue;
        texts[i] = {t};
        pictures[i].nKind = 3;
        pictures[i].backColor = Qt::green;
        // States 0 and 1 must appear as 20 and 21 in bytes 165 and 166. Different values per state
        // show whether the writer mixes them up.
        pictures[i].nFlicker = 20 + i;
    }
    s->setStateAppearance(true, texts, pictures);
    s->bCloudUpload = true;
    s->nLanguageCount = 1;
    return s;
}

// A display as its dialog leaves it: a background and the sample text "mText" at (30, 35).
DataDisplayItem *displayOf(int mode)
{
    // The mode chooses which parameter structure is set, and with it the kind of record the
    // display compiles to: 12 for numbers, 16 for text, 17 for date and time. The caller owns the
    // result.
    auto *d = new DataDisplayItem;
    auto *back = rect(QRectF(0, 0, 120, 40), "1000");
    auto *text = new QSimpleTextItem(QRectF(10, 5, 100, 30), "1234");
    text->setName("mText");
    text->setFrameVisible(false);
    d->addToGroup(back);
    d->addToGroup(text);
    // The display is put together by hand here, so its two pointers are set by hand as well. They
    // point at the same items that were just added to the group.
    d->mPictureItem = back;
    d->mTextItem = text;
    // Moves the parts along with the group: the text at (10, 5) comes to (10 + 20, 5 + 30) = (30,
    // 35), which is what the records must hold.
    d->setPos(20, 30);
    d->setAlignment(4);
    if (mode == 0) {
        NumericParams n;
        n.nMode = 0;
        // Six different numbers, 10 to 15, so that each address in the record can be told from its
        // neighbours.
        n.addrMonitor = word(10);
        n.addrHighLimit = word(11);
        n.addrLowLimit = word(12);
        n.addrInputMax = word(13);
        n.addrInputMin = word(14);
        // Differs from the monitor address, 10, which is why the "input same as monitor" byte is
        // expected to be 0.
        n.addrInput = word(15);
        n.bAllowInput = true;
        n.bScale = true;
        // Gain, offset and limits are given as text, but the record holds them as doubles: "2.5"
        // becomes 2.5 at byte 212.
        n.sGain = "2.5";
        n.sOffset = "-1.5";
        n.nDataType = 3;
        n.nFontType = 1;
        n.nFontSize = 2;
        n.nTotalDigits = 6;
        n.nDecimals = 2;
        // Red, green and blue in decimal. The record stores them in that order as bytes 1, 2, 3
        // and then 0, which reads little-endian as 0x030201.
        n.sValueColor = "1+2+3";
        n.sValueBackColor = "4+5+6";
        n.sHighColor = "7+8+9";
        n.sLowColor = "10+11+12";
        n.bRangeShow = true;
        // The limits are given both as addresses and as text, and the record must hold both sets
        // next to the source chosen here.
        n.nRangeSource = 1;
        n.sHighLimit = "20.5";
        n.sLowLimit = "10.25";
        n.nInputLimitSource = 1;
        n.sInputMax = "300";
        n.sInputMin = "-30";
        n.nLeadingStyle = 1;
        n.bPassword = true;
        n.b3DEffect = true;
        n.bAutoWrap = true;
        d->setNumericParams(n);
    } else if (mode == 1) {
        AsciiParams a;
        a.nMode = 1;
        a.addrMonitor = word(20);
        // Not the monitor address, 20, so byte 166 of the text record must be 0.
        a.addrInput = word(21);
        a.nDataType = 3;
        a.bAllowInput = true;
        a.nFontType = 2;
        a.nFontSize = 1;
        a.nCharCount = 8;
        a.nCode = 1;
        a.sTextColor = "1+2+3";
        a.sBackColor = "4+5+6";
        a.bByteSwap = true;
        a.b3DEffect = true;
        a.bAutoWrap = true;
        d->setAsciiParams(a);
    } else {
        DateTimeParams t;
        t.nMode = 2;
        t.nFontType = 1;
        t.nFontSize = 3;
        t.nDateFormat = 5;
        t.nTimeFormat = 2;
        t.sTextColor = "7+8+9";
        t.sBackColor = "10+11+12";
        // Date and weekday are switched on and the time is left alone, so bytes 164 to 166 must
        // read 1, 0, 1. Two flags written in each other's place would show.
        t.bShowDate = true;
        t.bShowWeek = true;
        d->setDateTimeParams(t);
    }
    return d;
}

// Works on any type with an AlarmDisplayInfo member named info. Call it before createTable,
// because the row count set here decides how the table's height is divided.
template <class T>
void fillAlarmTable(T &t)
{
    AlarmDisplayInfo &i = t.info;
    i.frameColor = QColor(1, 2, 3);
    // Differs from the 12 given to the column titles below; the record's font size must be this
    // one.
    i.fontSize = 16;
    i.fontFamily = "Sans";
    i.textColor = QColor(4, 5, 6);
    // With the title row that makes six rows, so a table 120 high has rows of 20.
    i.rowCount = 5;
    i.titleBackColor = QColor(7, 8, 9);
    i.titleTextColor = QColor(10, 11, 12);
    i.showTime = true;
    i.showDate = true;
    i.languageCount = 2;
    // The second language is current, yet the titles expected in the record are those of language
    // 0. Only the alarm display's record also stores this index.
    i.currentLanguage = 1;
    for (int l = 0; l < 2; ++l) {
        AlarmTextInfo h;
        h.fontSize = 12;
        h.fontFamily = "Serif";
        h.timeText = l ? "t1" : "Time";
        h.dateText = l ? "d1" : "Date";
        // Thirteen characters for a field of ten: the record must hold "Message123", cut with no
        // closing zero.
        h.messageText = l ? "m1" : "Message123456";
        i.texts.append(h);
    }
}

} // namespace

// Each test follows the same path: build a control, compile it inside an InProject, compare the
// listed fields, then require the unused tail up to byte 640 to be zero. The zero check catches a
// field that is written past the part the table knows, so a new field needs both a row and a new
// start for that range.
class TestGoldenControls : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function, and before each row of the data-driven ones,
    // so no test starts from what the one before it set.
    void init() { TestEnv::resetSeams(); }

    void commonHeader();
    void switchRecord_data();
    void switchRecord();
    void chartRecord();
    void dataDisplayRecord();
    void pictureDisplayRecord();
    void alarmDisplayRecords_data();
    void alarmDisplayRecords();
    void flowBlockRecord();
    void staticTextRecord();
    void gifDisplayRecord();
    void historyDataRecord();
    void trendRecord();

private:
    // One environment shared by all the tests and alive for the whole run. Only gifDisplayRecord
    // asks it for a path.
    TestEnv env;
};

// Checks the first 160 bytes, ahead of the part each control lays out for itself. A lamp switch
// (type 4) stands for all controls here, as it adds no operation data of its own.
void TestGoldenControls::commonHeader()
{
    InProject project;
    project.context.macros = {"m0", "m1", "m2"};
    // Entry 3 goes with the 3 passed to compileRecord below. All four bytes of each number differ,
    // so a wrong byte order or a swap of offset and size fails.
    project.context.offsets[3] = 0x01020304;
    project.context.sizes[3] = 0x0A0B0C0D;
    std::unique_ptr<SwitchItem> s(switchOf(4));
    s->bUseMacro = true;
    // The third name in the macros list, so the record must hold index 2.
    s->sMacroName = "m2";
    SecurityInfo security;
    security.bTouchEnabled = true;
    security.bShowEnabled = true;
    security.bNoticeEnabled = true;
    security.nTouchMode = 3;
    security.nTouchBitState = 1;
    security.nTouchLevel = 5;
    security.nNoticeBitState = 1;
    security.nShowMode = 1;
    security.nShowBitState = 0;
    security.nShowLevel = 6;
    security.addrTouch = bit(21);
    security.addrNotice = bit(22);
    // A word address, while touch and notice have bit addresses. The area byte must therefore
    // follow each address and cannot be one constant.
    security.addrShow = word(23);
    s->setSecurityInfo(security);
    // The size of the default picture is measured instead of written as a number, so the test
    // survives a change of that picture. Adding 0.5 before the cut to int rounds to the nearest
    // pixel.
    const QRectF box = s->sceneBoundingRect();
    const QByteArray r = s->compileRecord(project.context, 3);
    QCOMPARE(r.size(), 640);
    // Each address takes 36 bytes, so the three begin at 52, 88 and 124 and end at 160. Inside an
    // address, +1 is the area letter, +5 a flag and +8 the number. Only the notice address has its
    // flag set.
    GOLDEN(r, {{0, 1, 10, "kind"},
               {1, 1, 1, "macro flag"},
               {2, 1, 2, "macro index"},
               {3, 1, 0, "zero"},
               {4, 2, 10, "x"},
               {6, 2, 21, "y"},
               {8, 2, int(box.width() + 0.5), "width"},
               {10, 2, int(box.height() + 0.5), "height"},
               {12, 4, 0x01020304, "picture offset"},
               {16, 4, 0x0A0B0C0D, "picture bytes"},
               {20, 1, 1, "touch enabled"},
               {21, 1, 1, "show enabled"},
               {22, 1, 1, "notice enabled"},
               {24, 4, 3, "touch mode"},
               {28, 4, 1, "touch bit state"},
               {32, 4, 5, "touch level"},
               {36, 4, 1, "notice bit state"},
               {40, 4, 1, "show mode"},
               {44, 4, 0, "show bit state"},
               {48, 4, 6, "show level"},
               {52 + 1, 1, B, "touch address area"},
               {52 + 5, 1, 0, "touch address flag"},
               {52 + 8, 4, 21, "touch address number"},
               {88 + 1, 1, B, "notice address area"},
               {88 + 5, 1, 1, "notice address flag"},
               {88 + 8, 4, 22, "notice address number"},
               {124 + 1, 1, W, "show address area"},
               {124 + 5, 1, 0, "show address flag"},
               {124 + 8, 4, 23, "show address number"}});
}

void TestGoldenControls::switchRecord_data()
{
    QTest::addColumn<int>("type");
    // The position in this list is the operation type, so the order matters. A new type needs a
    // name here, a higher loop bound and a case in switchRecord.
    const char *types[] = {"bit", "word", "screen", "function", "lamp", "multi-state"};
    for (int type = 0; type <= 5; ++type)
        QTest::newRow(types[type]) << type;
}

// Compiles the same set of parameters once per operation type. Bytes 168 to 283 change their
// meaning with the type; the bytes around them are checked by the lists shared between the types.
void TestGoldenControls::switchRecord()
{
    QFETCH(int, type);
    InProject project;
    // "MAIN" is third, so a screen switch must store index 2.
    project.context.sceneNames = {"first", "second", "MAIN"};
    // Bytes 160-166 and the monitor part (284-343) every type but word and function writes.
    const std::initializer_list<Field> common = {
        {160, 1, 1, "cloud upload"}, {164, 1, 1, "3D"}, {165, 1, 20, "flicker 0"}, {166, 1, 21, "flicker 1"}};
    // A named initializer_list keeps its values alive as long as the variable, so it can be handed
    // to GOLDEN further down just like a table in braces.
    const std::initializer_list<Field> monitor = {
        {284, 1, 1, "monitor word address"}, {285, 1, 1, "monitor same as operation"},
        {288, 4, 2, "monitor mode"},         {292, 4, 5, "monitor bit"},
        {296, 4, 3, "monitor data type"},    {300, 4, 3, "monitor states"},
        {304, 4, 8, "monitor reserved"},     {308 + 1, 1, W, "monitor address area"},
        {308 + 8, 4, 61, "monitor address number"}};
    {
        // The inner block destroys the switch before project takes the installed context away.
        std::unique_ptr<SwitchItem> s(switchOf(type));
        const QByteArray r = s->compileRecord(project.context, 0);
        QCOMPARE(r.size(), 640);
        QCOMPARE(int(quint8(r.at(0))), 10);
        GOLDEN(r, {{162, 2, type, "operation type"}});
        GOLDEN(r, common);
        // The monitor parameters are set for these two types as well, but their records must leave
        // that part empty.
        if (type == 1 || type == 3)
            QVERIFY(Golden::zero(r, 284, 344));
        else
            GOLDEN(r, monitor);
        // The monitor address starts at 308 and takes 36 bytes, so nothing may follow from 344 on,
        // whatever the type.
        QVERIFY(Golden::zero(r, 344, 640));
        switch (type) {
        case 0:
            GOLDEN(r, {{168, 1, 1, "reserved A"},
                       {169, 1, 0, "reserved B"},
                       {172, 4, 0x1234, "reserved C"},
                       {176, 4, 3, "operation"},
                       {180 + 1, 1, B, "write address area"},
                       {180 + 5, 1, 1, "write address flag (alternate)"},
                       {180 + 8, 4, 31, "write address number"}});
            break;
        case 1:
            // The doubles sit at 188, 196 and 204, which are not multiples of 8. They can only be
            // read byte by byte, as readDouble does. The second address ends at 248 + 36 = 284,
            // where the monitor part would begin.
            GOLDEN(r, {{168, 1, 1, "reserved A"},
                       {169, 1, 1, "second address"},
                       {172, 4, 7, "digits"},
                       {176, 4, 3, "decimals"},
                       {180, 4, 1, "operation"},
                       {184, 4, 6, "data type"},
                       {188, 8, 2.5, "constant"},
                       {196, 8, 99.5, "maximum"},
                       {204, 8, -7.25, "minimum"},
                       {212 + 1, 1, W, "write address area"},
                       {212 + 5, 1, 1, "write address flag (input)"},
                       {212 + 8, 4, 41, "write address number"},
                       {248 + 1, 1, W, "second address area"},
                       {248 + 8, 4, 42, "second address number"}});
            break;
        case 2:
            GOLDEN(r, {{168, 1, 1, "login if level low"},
                       {169, 1, 1, "change level"},
                       {180, 4, 2, "screen operation"},
                       {184, 4, 9, "screen reserved"},
                       {188, 4, 2, "screen index"},
                       {192, 4, 4, "new level"}});
            // Compares all ten bytes, so the six zeros after the name are checked too.
            QCOMPARE(r.mid(170, 10), Golden::text("MAIN", 10));
            break;
        case 3:
            GOLDEN(r, {{168, 1, 1, "reserved B"}, {169, 1, 0, "reserved C"}, {180, 4, 6, "function"},
                       {184, 4, 11, "sub-operation"}});
            QCOMPARE(r.mid(170, 10), Golden::text("fn", 10));
            break;
        case 4:
            // A lamp has no operation. Values of the other types are set in the switch all the
            // same, and none of them may leak into its record.
            QVERIFY(Golden::zero(r, 168, 284));
            break;
        case 5:
            GOLDEN(r, {{168, 1, 0, "same address"},
                       {172, 4, 3, "state count"},
                       {176, 4, 4, "mode"},
                       {180, 4, 1, "data type"},
                       {184 + 1, 1, W, "monitor address area"},
                       {184 + 8, 4, 51, "monitor address number"},
                       {220 + 1, 1, W, "write address area"},
                       {220 + 8, 4, 52, "write address number"}});
            break;
        }
    }
}

// The chart type at byte 160 decides how the bytes after it are laid out: 164 is the two-poles
// flag of a bar chart, but the data type of a meter or a donut. Each layout is therefore built and
// checked in its own block.
void TestGoldenControls::chartRecord()
{
    InProject project;
    // Adds a frame from x 10 to 90 and a scale right beside it from 90 to 110, and makes the chart
    // a bar chart.
    const auto barParts = [](ChartItem &c) {
        c.addToGroup(rect(QRectF(10, 20, 80, 60), "FrameItem"));
        c.addToGroup(rect(QRectF(90, 20, 20, 60), "ScaleItem"));
        c.nChartType = 0;
    };
    {
        // Bar chart.
        ChartItem c;
        barParts(c);
        CommonChartParams p;
        p.addrMonitor = word(1);
        p.addrSourceMax = word(2);
        p.addrSourceMin = word(3);
        p.nDataType = 6;
        // With source 1 the ends of the range come from the two addresses above, and the bytes
        // from 304 on stay zero. The next block uses source 0, where those bytes hold the fixed
        // ends.
        p.nRangeSource = 1;
        p.nDirection = 5;
        p.dDisplayMin = -5.5;
        p.dDisplayMax = 95.25;
        p.bTwoPoles = true;
        p.dMiddleValue = 45.125;
        c.setCommonChartParams(p);
        const QByteArray r = c.compileRecord(project.context, 0);
        GOLDEN(r, {{0, 1, 11, "kind"},
                   {160, 4, 0, "chart type"},
                   {164, 1, 1, "two poles"},
                   {166, 2, 6, "data type"},
                   {168, 2, 1, "range source"},
                   {170, 2, 5, "direction"},
                   {172, 8, 45.125, "middle value"},
                   {180, 8, -5.5, "display minimum"},
                   {188, 8, 95.25, "display maximum"},
                   {196 + 1, 1, W, "monitor area"},
                   {196 + 8, 4, 1, "monitor number"},
                   {232 + 8, 4, 2, "source maximum number"},
                   {268 + 8, 4, 3, "source minimum number"}});
        QVERIFY(Golden::zero(r, 304, 640));
    }
    {
        // Bar chart of a fixed range: its ends follow the addresses, none of them 0.
        ChartItem c;
        barParts(c);
        CommonChartParams p;
        p.addrMonitor = word(1);
        p.nDataType = 2;
        p.nRangeSource = 0;
        // Given as text but stored as a double. -20.5 and 180.25 are exact in binary, so they can
        // be compared without a tolerance.
        p.sSourceMin = QStringLiteral("-20.5");
        p.sSourceMax = QStringLiteral("180.25");
        p.dDisplayMin = 3.5;
        p.dDisplayMax = 97;
        c.setCommonChartParams(p);
        const QByteArray r = c.compileRecord(project.context, 0);
        GOLDEN(r, {{0, 1, 11, "kind"},
                   {166, 2, 2, "data type"},
                   {168, 2, 0, "range source"},
                   {180, 8, 3.5, "display minimum"},
                   {188, 8, 97, "display maximum"},
                   {196 + 8, 4, 1, "monitor number"},
                   {304, 8, -20.5, "source minimum"},
                   {312, 8, 180.25, "source maximum"}});
        // The fixed range adds two doubles at 304 and 312, so the empty tail starts 16 bytes later
        // than in the block above.
        QVERIFY(Golden::zero(r, 320, 640));
    }
    {
        // Meter: the dial (100, 50, 120, 120).
        ChartItem c;
        auto *dial = new QElipseItem(QRectF(100, 50, 120, 120));
        dial->setName("mMeterCircle");
        c.addToGroup(dial);
        c.nChartType = 2;
        MeterParams p;
        p.nDirection = 7;
        p.addrMonitor = word(7);
        p.nDataType = 3;
        p.dMin = -10.5;
        p.dMax = 100.25;
        // Text colours here, a QColor in the donut below; both must end up as the same red, green,
        // blue bytes.
        p.sDisplayColor = "1+2+3";
        p.sBackColor = "4+5+6";
        p.sScaleColor = "7+8+9";
        p.nPointerType = 2;
        p.nMeterShape = 1;
        c.setMeterParams(p);
        // Radius and centre are expected from the dial's bounding rectangle, so an outline that
        // widens it is counted as well. For exactly (100, 50, 120, 120) they would be radius 60
        // and centre (160, 110).
        const QRectF d = dial->sceneBoundingRect();
        const QByteArray r = c.compileRecord(project.context, 0);
        GOLDEN(r, {{160, 4, 2, "chart type"},
                   {164, 2, 3, "data type"},
                   {168, 4, 7, "direction"},
                   {172, 4, 0x030201, "display colour"},
                   {176, 4, 0x060504, "back colour"},
                   {180, 4, 0x090807, "scale colour"},
                   {184, 4, 2, "pointer"},
                   {188, 4, 1, "shape"},
                   {192, 8, -10.5, "minimum"},
                   {200, 8, 100.25, "maximum"},
                   {208, 8, d.width() / 2, "radius"},
                   {216, 8, d.x() + d.width() / 2, "centre x"},
                   {224, 8, d.y() + d.height() / 2, "centre y"},
                   {232 + 1, 1, W, "monitor area"},
                   {232 + 8, 4, 7, "monitor number"}});
        QVERIFY(Golden::zero(r, 268, 640));
    }
    {
        // Donut: the ring (30, 40, 100, 100).
        ChartItem c;
        auto *ring = new QElipseItem(QRectF(30, 40, 100, 100));
        ring->setName("mDonut");
        c.addToGroup(ring);
        c.nChartType = 3;
        DonutParams p;
        p.nLineWidth = 4;
        p.nFillWidth = 12;
        p.nSpanAngle = 270;
        p.nAlpha = 200;
        p.nStartAngle = 45;
        p.bFullRing = true;
        p.lineColor = QColor(1, 2, 3);
        p.dMin = -1.5;
        p.dMax = 88.5;
        p.nDataType = 2;
        p.addrMonitor = word(9);
        c.setDonutParams(p);
        // Taken from the item for the same reason as the dial's: a plain (30, 40, 100, 100) would
        // give radius 50 and centre (80, 90).
        const QRectF d = ring->sceneBoundingRect();
        const QByteArray r = c.compileRecord(project.context, 0);
        GOLDEN(r, {{160, 4, 3, "chart type"},
                   {164, 2, 2, "data type"},
                   {168, 4, 0x030201, "line colour"},
                   {172, 4, 0, "zero"},
                   {176, 4, 4, "line width"},
                   {180, 4, 12, "fill width"},
                   {184, 4, 270, "span"},
                   {188, 4, 200, "alpha"},
                   {192, 4, 45, "start"},
                   {196, 4, 1, "full ring"},
                   {200, 8, -1.5, "minimum"},
                   {208, 8, 88.5, "maximum"},
                   {216, 8, d.width() / 2, "radius"},
                   {224, 8, d.x() + d.width() / 2, "centre x"},
                   {232, 8, d.y() + d.height() / 2, "centre y"},
                   {240 + 1, 1, W, "monitor area"},
                   {240 + 8, 4, 9, "monitor number"}});
        QVERIFY(Golden::zero(r, 276, 640));
    }
}

// The three modes give three kinds of record with different layouts. The text's x, for instance,
// is at 172 in the number record but at 170 in the other two.
void TestGoldenControls::dataDisplayRecord()
{
    InProject project;
    {
        std::unique_ptr<DataDisplayItem> d(displayOf(0));
        const QByteArray r = d->compileRecord(project.context, 0);
        GOLDEN(r, {{0, 1, 12, "kind"},
                   {160, 2, 1, "auto wrap"},
                   {164, 1, 1, "3D"},
                   {165, 1, 1, "input"},
                   {166, 1, 1, "scale"},
                   {167, 1, 1, "range show"},
                   {168, 1, 0, "input same as monitor"},
                   {169, 1, 1, "password"},
                   {172, 2, 30, "text x"},
                   {174, 2, 35, "text y"},
                   {176, 2, 100, "text width"},
                   {178, 2, 30, "text height"},
                   {180, 2, 1, "font type"},
                   {182, 2, 2, "font size"},
                   {184, 2, 6, "digits"},
                   {186, 2, 2, "decimals"},
                   {188, 2, 3, "data type"},
                   {190, 2, 1, "leading style"},
                   {192, 2, 1, "range source"},
                   {194, 2, 1, "input limit source"},
                   {196, 4, 0x030201, "value colour"},
                   {200, 4, 0x060504, "value back colour"},
                   {204, 4, 0x090807, "high colour"},
                   {208, 4, 0x0C0B0A, "low colour"},
                   {212, 8, 2.5, "gain"},
                   {220, 8, -1.5, "offset"},
                   {228, 8, 20.5, "high limit"},
                   {236, 8, 10.25, "low limit"},
                   {244, 8, 300, "input maximum"},
                   {252, 8, -30, "input minimum"},
                   {260 + 8, 4, 10, "monitor number"},
                   {296 + 8, 4, 11, "high limit address number"},
                   {332 + 8, 4, 12, "low limit address number"},
                   {368 + 8, 4, 13, "input maximum address number"},
                   {404 + 8, 4, 14, "input minimum address number"},
                   {440 + 1, 1, W, "input address area"},
                   {440 + 5, 1, 1, "input address flag"},
                   {440 + 8, 4, 15, "input address number"}});
        // Six addresses of 36 bytes from 260 on end at 260 + 216 = 476.
        QVERIFY(Golden::zero(r, 476, 640));
    }
    {
        std::unique_ptr<DataDisplayItem> d(displayOf(1));
        const QByteArray r = d->compileRecord(project.context, 0);
        GOLDEN(r, {{0, 1, 16, "kind"},
                   {160, 2, 1, "auto wrap"},
                   {164, 1, 1, "3D"},
                   {165, 1, 1, "input"},
                   {166, 1, 0, "input same as monitor"},
                   {167, 1, 1, "byte swap"},
                   {170, 2, 30, "text x"},
                   {172, 2, 35, "text y"},
                   {174, 2, 100, "text width"},
                   {176, 2, 30, "text height"},
                   {178, 2, 3, "data type"},
                   {180, 2, 2, "font type"},
                   {182, 2, 1, "font size"},
                   {184, 2, 8, "characters"},
                   {186, 2, 1, "code"},
                   {188, 4, 0x030201, "text colour"},
                   {192, 4, 0x060504, "back colour"},
                   {196 + 1, 1, W, "monitor area"},
                   {196 + 8, 4, 20, "monitor number"},
                   {268 + 1, 1, W, "input area"},
                   {268 + 8, 4, 21, "input number"}});
        QVERIFY(Golden::zero(r, 304, 640));
    }
    {
        std::unique_ptr<DataDisplayItem> d(displayOf(2));
        const QByteArray r = d->compileRecord(project.context, 0);
        GOLDEN(r, {{0, 1, 17, "kind"},
                   {164, 1, 1, "show date"},
                   {165, 1, 0, "show time"},
                   {166, 1, 1, "show week"},
                   {170, 2, 30, "text x"},
                   {172, 2, 35, "text y"},
                   {174, 2, 100, "text width"},
                   {176, 2, 30, "text height"},
                   {178, 2, 1, "font type"},
                   {180, 2, 3, "font size"},
                   {182, 2, 5, "date format"},
                   {184, 2, 2, "time format"},
                   {188, 4, 0x090807, "text colour"},
                   {192, 4, 0x0C0B0A, "back colour"}});
        // The other two records keep the auto wrap setting in these bytes; the date and time
        // record must leave them empty.
        QVERIFY(Golden::zero(r, 160, 164));
        QVERIFY(Golden::zero(r, 196, 640));
    }
}

void TestGoldenControls::pictureDisplayRecord()
{
    InProject project;
    ImageItem d;
    QPixmap white(60, 40);
    // A new QPixmap has undefined contents until it is filled.
    white.fill(Qt::white);
    auto *part = new QPixmapItem(white, QSize(60, 40));
    part->setPos(30, 20);
    d.addToGroup(part);
    d.displayMode = 1;
    d.switchCondition = 2;
    d.monitorAddress = word(5);
    // Only one picture is in the group, yet the record must say 3, so the count comes from this
    // field and not from the children.
    d.stateCount = 3;
    d.switchInterval = 7;
    const QByteArray r = d.compileRecord(project.context, 0);
    // The current picture and the interval counter must start at 0, whatever the picture count and
    // the interval are.
    GOLDEN(r, {{0, 1, 15, "kind"},
               {160, 2, 1, "display mode"},
               {162, 2, 2, "switch condition"},
               {164, 2, 0, "current picture"},
               {166, 2, 3, "picture count"},
               {168, 2, 0, "interval counter"},
               {170, 2, 7, "interval"},
               {172 + 1, 1, W, "monitor area"},
               {172 + 8, 4, 5, "monitor number"}});
    QVERIFY(Golden::zero(r, 208, 640));
}

// The number is both the expected first byte and the test's choice of class: 18 builds an
// AlarmItem, 20 a HisAlarmItem.
void TestGoldenControls::alarmDisplayRecords_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("alarm display") << 18;
    QTest::newRow("history alarm display") << 20;
}

void TestGoldenControls::alarmDisplayRecords()
{
    QFETCH(int, kind);
    InProject project;
    // A 200 x 120 table at (0, 10), not grown at the screen's left edge; 6 rows of 20 with the title.
    {
        std::unique_ptr<AlarmTableItem> t;
        if (kind == 18)
            t = std::make_unique<AlarmItem>();
        else
            t = std::make_unique<HisAlarmItem>();
        fillAlarmTable(*t);
        t->createTable(QRectF(0, 10, 200, 120));
        // The last argument is true for kind 18 only, whose record has the current language at
        // 248. Its two ratios therefore sit four bytes later than in the history record.
        const QByteArray r = t->compileTable(project.context, 0, kind == 18);
        // The title takes the first 20 pixels: the rows start at 10 + 20 = 30 and are 120 - 20 =
        // 100 high.
        GOLDEN(r, {{0, 1, kind, "kind"},
                   {160, 4, 0, "x"},
                   {164, 4, 30, "rows top"},
                   {168, 4, 200, "width"},
                   {172, 4, 100, "rows height"},
                   {176, 1, 1, "show time"},
                   {177, 1, 1, "show date"},
                   {180, 4, 0x030201, "frame colour"},
                   {184, 4, 16, "font size"},
                   {188, 4, 0x060504, "text colour"},
                   {192, 4, 5, "rows"},
                   {196, 4, 0x090807, "title back colour"},
                   {200, 4, 0x0C0B0A, "title text colour"}});
        QCOMPARE(r.mid(216, 10), Golden::text("Time", 10));
        QCOMPARE(r.mid(226, 10), Golden::text("Date", 10));
        QCOMPARE(r.mid(236, 10), QByteArray("Message123"));
        QVERIFY(Golden::zero(r, 178, 180));
        QVERIFY(Golden::zero(r, 204, 216));
        // The separators the table draws at a third and two thirds of the width.
        if (kind == 18) {
            // The comparison is exact, so the ratios are worked out from the separator positions,
            // 200 / 3 and 400 / 3, divided by the width. Writing 1.0 / 3 instead could differ in
            // the last bit.
            GOLDEN(r, {{248, 4, 1, "current language"},
                       {252, 8, (200.0 / 3) / 200, "ratio 1"},
                       {260, 8, (400.0 / 3) / 200, "ratio 2"}});
            QVERIFY(Golden::zero(r, 268, 640));
        } else {
            GOLDEN(r, {{248, 8, (200.0 / 3) / 200, "ratio 1"}, {256, 8, (400.0 / 3) / 200, "ratio 2"}});
            QVERIFY(Golden::zero(r, 264, 640));
        }
    }
}

void TestGoldenControls::flowBlockRecord()
{
    InProject project;
    FlowBlockItem f;
    FlowBlockParams p;
    // The table below has no row for the colours; it covers the orientation, the movement and the
    // trigger.
    p.flowFrontColor = "255+255+255";
    p.flowBackColor = "255+0+0";
    p.pipeFrontColor = "255+255+255";
    p.pipeBackColor = "0+0+255";
    p.frameColor = "0+0+0";
    p.orientation = 2;
    p.direction = 1;
    p.speed = 4;
    p.blockCount = 2;
    p.triggerAddress = bit(12);
    f.setFlowParams(p);
    f.addToGroup(rect(QRectF(10, 20, 18, 108), "Flow0"));
    f.changeStatePicture(0, 0);
    const QByteArray r = f.compileRecord(project.context, 0);
    GOLDEN(r, {{0, 1, 21, "kind"},
               {1, 1, 0, "macro flag"},
               {160, 2, 2, "orientation"},
               {162, 2, 1, "direction"},
               {164, 2, 4, "speed"},
               {166, 2, 0, "step counter"},
               {168, 2, 0, "picture on show"},
               {172 + 1, 1, B, "trigger area"},
               {172 + 8, 4, 12, "trigger number"}});
    QVERIFY(Golden::zero(r, 208, 640));
}

void TestGoldenControls::staticTextRecord()
{
    InProject project;
    // Set in the context, not in the control, and it must come back as the language count at byte
    // 162.
    project.context.languages = 3;
    StaticTextItem t;
    t.createDefaultPicture();
    const QByteArray r = t.compileRecord(project.context, 0);
    GOLDEN(r, {{0, 1, 28, "kind"}, {1, 1, 0, "macro flag"}, {160, 2, 0, "zero"}, {162, 2, 3, "languages"}});
    QVERIFY(Golden::zero(r, 164, 640));
}

void TestGoldenControls::gifDisplayRecord()
{
    const QString path = env.path("g.gif");
    // Checked at once, because without the file the frame count below would fail and hide the real
    // cause.
    QVERIFY(GifWriter::writeGif(path, 5));
    InProject project;
    QStaticPictureItem g;
    g.addToGroup(rect(QRectF(0, 0, 100, 100), "frame"));
    QPixmap first(100, 100);
    first.fill(Qt::white);
    // The group holds a single picture, but the record must say 5 frames, the count used to write
    // the GIF.
    g.addToGroup(new QPixmapItem(first, QSize(100, 100)));
    g.para.gifPath = path;
    g.para.bitControl = 1;
    g.para.validState = 0;
    g.para.controlAddress = bit(33);
    const QByteArray r = g.compileRecord(project.context, 0);
    GOLDEN(r, {{0, 1, 34, "kind"},
               {160, 4, 5, "frames"},
               {164, 4, 0, "current frame"},
               {168, 2, 1, "bit control"},
               {170, 2, 0, "valid state"},
               {172 + 1, 1, B, "control address area"},
               {172 + 8, 4, 33, "control address number"}});
    QVERIFY(Golden::zero(r, 208, 640));
}

void TestGoldenControls::historyDataRecord()
{
    InProject project;
    // A table (100, 50, 480, 150): grown by the 2-pixel border to (98, 48, 484, 154); six rows
    // of 25 with the title.
    QHistoryDataShowAttr t;
    t.addToGroup(rect(QRectF(100, 50, 480, 150), "mFramRect"));
    // The right line is added first on purpose. The record must list the boundaries from left to
    // right, 260 before 420, whatever the order of the children.
    for (double x : {420.0, 260.0}) {
        auto *line = new QLineItem();
        QPainterPath path;
        path.moveTo(x, 50);
        path.lineTo(x, 200);
        line->setPath(path);
        line->setName(QString("VLine%1").arg(int(x)));
        t.addToGroup(line);
    }
    t.m_ShowTime = true;
    t.m_ShowDate = false;
    // Time and two channels are shown and the date is not, which makes the three columns expected
    // at 182 and two boundaries between them. Channel 3, beyond the end of this list, must read 0.
    t.m_ShowChannel = {true, false, true};
    t.m_RowCount = 5;
    t.m_TextColor = QColor(1, 2, 3);
    const QByteArray r = t.compileRecord(project.context, 0);
    // Positions are those of the grown table. The title takes one row of 25, so the data starts at
    // 73 and is 129 high. A boundary is a share of the grown width: (260 - 98) / 484 is about
    // 0.335.
    GOLDEN(r, {{0, 1, 32, "kind"},
               {4, 2, 98, "x"},
               {6, 2, 48, "y"},
               {8, 2, 484, "width"},
               {10, 2, 154, "height"},
               {160, 4, 98, "table x"},
               {164, 4, 48 + 25, "data top"},
               {168, 4, 484, "table width"},
               {172, 4, 154 - 25, "data height"},
               {176, 1, 1, "show time"},
               {177, 1, 0, "show date"},
               {178, 2, 0, "data font"},
               {180, 2, 5, "rows"},
               {182, 2, 3, "columns"},
               {184, 4, 0x030201, "text colour"},
               {188, 4, 0, "first row"},
               {192, 1, 1, "channel 0"},
               {193, 1, 0, "channel 1"},
               {194, 1, 1, "channel 2"},
               {195, 1, 0, "channel 3"},
               {224, 8, (260.0 - 98) / 484, "boundary 0"},
               {232, 8, (420.0 - 98) / 484, "boundary 1"},
               {240, 8, 0, "boundary 2"}});
    QVERIFY(Golden::zero(r, 480, 640));
}

void TestGoldenControls::trendRecord()
{
    InProject project;
    // A trend 200 x 100 at (10, 20): the plot (40, 28, 155, 76).
    QTrendAttr t;
    auto *back = rect(QRectF(10, 20, 200, 100), "backRect");
    t.addToGroup(back);
    t.m_ChannelCount = 2;
    for (int i = 0; i < 2; ++i) {
        TrendChannel c;
        // Each pen gets its own colour, width and range, so pens in the wrong order would fail.
        c.cColor = QColor(1 + i, 2 + i, 3 + i);
        c.nWidth = 2 + i;
        c.dMax = 100.5 + i;
        c.dMin = -1.25 - i;
        t.m_Channels.append(c);
    }
    t.m_DataType = 6;
    t.m_ReadAddr = word(40);
    t.m_TriggerAddr = bit(3);
    t.m_ClearAddr = bit(4);
    t.m_SampleTime = 5;
    t.m_SampleCount = 80;
    t.m_LeftToRight = true;
    t.m_XYDisplay.m_X_Fractional = 2;
    t.m_XYDisplay.m_Y_Min = -50;
    t.m_XYDisplay.m_Y_Max = 150;
    CompileState state;
    // This call takes no context, so the one installed by project is what the trend can find. The
    // state must outlive the call, as it is passed by pointer.
    const QByteArray r = t.compileRecord(project.context, 1, 4, &state);
    // Each pen takes 24 bytes: colour at +0, style at +4, maximum at +8, minimum at +16. Pen 0
    // starts at 292 and pen 1 at 316, so the zero tail begins at 340. The style byte holds the
    // channel's width, 2 and 3.
    GOLDEN(r, {{0, 1, 113, "kind"},
               {160, 4, 40, "plot x"},
               {164, 4, 28, "plot y"},
               {168, 4, 155, "plot width"},
               {172, 4, 76, "plot height"},
               {176, 4, 5, "sample time"},
               {180, 4, 80, "sample points"},
               {184, 4, 2, "channels"},
               {188, 4, 1, "left to right"},
               {192, 2, 2, "x decimals"},
               {196, 8, -50, "y minimum"},
               {204, 8, 150, "y maximum"},
               {212, 4, 0, "zero"},
               {216, 4, 0, "zero"},
               {220 + 1, 1, B, "trigger area"},
               {220 + 8, 4, 3, "trigger number"},
               {256 + 1, 1, B, "clear area"},
               {256 + 8, 4, 4, "clear number"},
               {292, 4, 0x030201, "pen 0 colour"},
               {296, 1, 2, "pen 0 style"},
               {300, 8, 100.5, "pen 0 maximum"},
               {308, 8, -1.25, "pen 0 minimum"},
               {316, 4, 0x040302, "pen 1 colour"},
               {320, 1, 3, "pen 1 style"},
               {324, 8, 101.5, "pen 1 maximum"},
               {332, 8, -2.25, "pen 1 minimum"}});
    QVERIFY(Golden::zero(r, 340, 640));
}

// The moc file is included after this because the class with Q_OBJECT is defined in a source file
// and not in a header.
VTL_TEST_MAIN(TestGoldenControls)
#include "tst_goldencontrols.moc"
