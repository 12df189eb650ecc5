// The system files of compile/ as the panel reads them: one project with distinct settings
// compiled whole, then each file's fields read at offsets written out as numbers. A compiled
// address is checked by its area byte (+1) and its number (+8).
#include "compiler/compilefixture.h"
#include "common/testmain.h"
#include "goldenrecord.h"

#include "controls/trend/trendattr.h"
#include "core/apppaths.h"
#include "items/qrectitem.h"
#include "plc/addresstext.h"
#include "plc/serialcatalogue.h"

#include <QtTest>

using Golden::Field;
using Golden::bit;
using Golden::word;
using Golden::B;
using Golden::W;

namespace {

// A trend 200 x 100 at (10, 20) reading LW40 every 5 s: the screen's one curve.
QTrendAttr *trend()
{
    auto *t = new QTrendAttr;
    auto *back = new QRectItem(QRectF(10, 20, 200, 100), nullptr);
    back->setName("backRect");
    back->setLineType(0);
    back->setBackColor(Qt::white);
    t->addToGroup(back);
    // The channel count and the channel list are set separately and have to agree; curve() expects
    // the 2 in the curve record.
    t->m_ChannelCount = 2;
    t->m_Channels = {TrendChannel(), TrendChannel()};
    t->m_DataType = 6;
    t->m_ReadAddr = word(40);
    t->m_SampleTime = 5;
    t->m_SampleCount = 80;
    return t;
}

} // namespace

// QtTest runs initTestCase() first and cleanupTestCase() last, so the one project is compiled once
// and the slots between them just read its files. They depend on that compile and not on each
// other, so a new slot can go anywhere in the list. A setting changed for one slot may shift the
// numbers another slot expects.
class TestGoldenFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void sysPara();
    void sheetPara();
    void macroCallRecord();
    void picLenPara();
    void macroFiles();
    void addrPara();
    void alarmPara();
    void alarmMuti();
    void collect();
    void recipe();
    void curve();
    void usbLoad();

private:
    // Null until initTestCase() fills it. Deleting a null pointer does nothing, so
    // cleanupTestCase() needs no check.
    CompileFixture *f = nullptr;
    // Copy of the parsed M100 address, kept so that addrPara() can look up its register code after
    // the compile.
    PlcAddress plcTrigger;
    QByteArray read(const char *name) const { return f->read(QString::fromLatin1(name)); }
};

void TestGoldenFiles::initTestCase()
{
    f = new CompileFixture;
    // One PLC on the first port, station 3, whose bit M100 the trend's trigger polls.
    QVERIFY(f->env.copyFromProgramDir("Link/serial") && f->env.copyFromProgramDir("libCommon.so"));
    PlcProtocol plc;
    plc.sDeviceName = "PLC1";
    plc.sMaker = "MITSUBISHI";
    plc.sProtocol = "Mitsubishi_Fx2n";
    plc.nStation = 3;
    plc.nMaxLength = 32;
    plc.driver = loadSerialDriverFile(plc.sMaker,
                                      AppPaths::inProgramFolder("Link/serial/MITSUBISHI/Mitsubishi_Fx2n.ini"));
    PlcLink link;
    link.sLinkName = "link0";
    link.protocols = {plc};
    f->params.plcLinks = {link};
    PlcAddress trigger;
    // The device name in brackets is looked up in plcLinks, so the link has to be in the
    // parameters before this call.
    QCOMPARE(AddressText::parse(&trigger, "[PLC1]M100", 0, f->params.plcLinks), 1);
    SystemParams &p = f->params;
    // One setting with two compiled forms: SysPara.dat is expected to hold 1 for it, Usbload.bin
    // the 2 itself.
    p.nOrientation = 2;
    p.nStartScreenTime = 7;
    p.nLanguageCount = 2;

    SystemSettings &s = f->settings;
    // Screens are set by name and compiled to their position in the project: Main is 0, Second 1
    // and Win 2. The start screen therefore reads 1 in SysPara.dat, although the number of Second
    // is 007.
    s.sFirstScene = "Second";
    s.nScreensaver = 9;
    s.nFlickFqc = 12;
    // The two sound settings are stored inverted. On gives 0 for the alarm sound and off gives 1
    // for the touch sound, so one of each shows the inversion.
    s.bAlarmVoice = true;
    s.bTouchVoice = false;
    s.bScreensaver = true;
    s.sScreensaver = "Main";
    s.sAuxScene = "Win";
    s.nDefautUser = 3;
    // Eight texts that compile to four-byte numbers from offset 60 on; password 8 is at 60 + 7 * 4
    // = 88.
    s.vUserPWD = {"11", "22", "33", "44", "55", "66", "77", "88"};
    s.bHighLevelPWD = true;
    s.bNeedUpLoad = false;
    s.bOperate = true;
    s.sHighLevelPWD = "4321";
    s.bUploadPWD = true;
    // This password stays text and goes to Usbload.bin, whereas the high-level one above becomes
    // the number 4321 in SysPara.dat.
    s.sUploadPWD = "up";
    s.m_nCloudIndex = 2;
    s.panelStatus.bCurSceneId = true;
    s.panelStatus.sSceneAddr = word(100);
    // The recipe address is given without switching its status on. sysPara() expects flag 0
    // together with number 101, so an address is written even when its flag is off. The scene
    // switch address below checks the same for the controls.
    s.panelStatus.sRecipeAddr = word(101);
    s.panelStatus.bCurUserLevel = true;
    s.panelStatus.sUserLevelAddr = word(102);
    s.plcControl.bCtlCurUserId = true;
    s.plcControl.sCurUserIdAddr = word(103);
    s.plcControl.sSceneSwitchAddr = word(104);

    s.clock.bDownloadToHMI = true;
    s.clock.bWriteToPLC = true;
    s.clock.bReadFromPLC = false;
    s.clock.writeSync.nTriggerType = 1;
    s.clock.writeSync.nTimeInterval = 30;
    s.clock.writeSync.sAddr = word(700);
    s.clock.writeSync.sTriggerAddr = bit(710);
    // Trigger type 0 still comes with a trigger address, and sysPara() expects its number 730 all
    // the same.
    s.clock.readSync.nTriggerType = 0;
    s.clock.readSync.nTimeInterval = 45;
    s.clock.readSync.sAddr = word(720);
    s.clock.readSync.sTriggerAddr = bit(730);

    BitAlarmProperty &bits = s.bitAlarm;
    bits.BitAlarmType = 1;
    bits.sReadAddr = bit(200);
    bits.nReadLen = 2;
    bits.nScanTime = 3;
    bits.nLanCount = 2;
    bits.nIsUpLoad = true;
    bits.vJumpScreen = {"Second", "Main"};
    // No screen is called "nowhere", so the back screen of alarm 1 has to compile to -1, which
    // keeps it apart from screen 0.
    bits.vBackScreen = {"Main", "nowhere"};
    // The entries go alarm by alarm with one per language, so the index is alarm * 2 + language.
    // Alarm 1 starts at entry 2, whose false flag makes the whole alarm read as not in use,
    // although its second language says true.
    bits.vAlarm = {{true, "bit0"}, {true, "bit0 en"}, {false, "bit1"}, {true, "bit1 en"}};
    CondAlarmProperty &cond = s.condAlarm;
    cond.sReadAddr = word(210);
    cond.nReadLen = 1;
    cond.nScanTime = 4;
    cond.nLanCount = 1;
    cond.nIsUpLoad = false;
    CondAlarmEntry entry;
    for (int level = 0; level < 4; ++level) {
        // Level 1 is switched off but keeps its code, limit and message, because the files are
        // expected to carry those for an unused level too.
        entry.levels[level].bUse = level != 1;
        entry.levels[level].nLevelCode = 10 + level;
        // The limit is entered as text and compiled to a double. The levels get 100.5, 201, 301.5
        // and 402, so a swapped level shows.
        entry.levels[level].sLimit = QString::number(100.5 * (level + 1));
        entry.levels[level].sMessage = QString("level%1").arg(level);
    }
    cond.vAlarm = {entry};

    HisdatalogProperty log;
    log.bValid = true;
    log.nSampleLen = 2;
    log.nSampleType = 1;
    log.bFullStop = true;
    log.bFullNotic = false;
    log.nTimeInterval = 5;
    log.nTriggerTime = 6;
    log.nFullNoticPercent = 80;
    log.nSampleSize = 1000;
    log.sTriggerAddr = bit(300);
    log.sDataAddr = word(310);
    log.sFullNoticAddr = bit(320);
    log.nIsUpLoad = true;
    // The two channels differ in type, length, decimals and zoom, so a record read at the wrong
    // stride cannot match by chance.
    for (int i = 0; i < 2; ++i) {
        HisdatalogData d;
        d.nDataType = 3 + i;
        d.nDataLen = 5 + i;
        d.nDataPointLen = 1 + i;
        d.bZoom = i == 0;
        // "x" is no number, and the scale of channel 1 is expected to compile to 0.
        d.sZoomStr = i ? "x" : "2.5";
        d.sOffsetStr = "-1.25";
        d.sAddrName = QString("ch%1").arg(i);
        log.vData.append(d);
    }
    s.vHisdatalog = {log};

    RecipeProperty recipe;
    recipe.bValid = true;
    recipe.nRecipeTotalNum = 2;
    recipe.nDataType = 2;
    recipe.bWRecipeToPlc = true;
    recipe.bRRecipeFromPlc = false;
    // The read address differs from the write address and reading is off, yet recipe() expects 410
    // in the file.
    recipe.bRaddrSameWaddr = false;
    recipe.nRecipeLen = 3;
    recipe.sRecipeName = "rcp";
    recipe.sWRecipeAddr = word(400);
    recipe.sRRecipeAddr = word(410);
    recipe.sRowHeadName = {"r0", "r1"};
    // One row per recipe. The row count and row length have to match nRecipeTotalNum 2 and
    // nRecipeLen 3 above. The -4 checks that values are stored signed.
    recipe.sRecipeData = {{"1", "2", "3"}, {"-4", "5", "6"}};
    s.vRecipe = {recipe};

    DataTransProperty transfer;
    transfer.nDataType = 1;
    transfer.nDataLen = 4;
    transfer.nTriggerType = 1;
    transfer.nTimeInterval = 7;
    transfer.sTriggerAddr = bit(500);
    transfer.sSrcAddr = word(510);
    transfer.sDestAddr = word(520);
    s.vDataTrans = {transfer};

    // macroFiles() reads script/m0.bin and script/m1.bin from this folder after the compile.
    QDir().mkpath(f->env.path("script"));
    for (const char *name : {"m0", "m1"}) {
        MacroRecord macro;
        macro.sName = QString::fromLatin1(name);
        macro.sSource = "void MACRO_MAIN(void) {}\n";
        macro.bCompiled = true;
        f->project.macros << macro;
    }
    MacroVariable wide;
    wide.sName = "v0";
    wide.address = word(900);
    wide.nDataType = 3;
    wide.nAccess = 1;
    // Two values of data type 3 take four words, so the variable table is expected to show 4 and
    // not this length.
    wide.nLength = 2;
    MacroVariable flag;
    flag.sName = "v1";
    flag.address = bit(901);
    flag.nDataType = 0;
    flag.nAccess = 0;
    flag.nLength = 1;
    // Index 1 is m1, so this has to come after the loop that adds the macros. m0 stays without
    // variables to show what an empty table looks like.
    f->project.macros[1].variables = {wide, flag};
    GlobalScript global;
    global.sMacroName = "m1";
    global.nRunRate = 5;
    global.nRunCount = 3;
    global.bAddrControl = true;
    global.controlAddr = bit(800);
    p.globalMacros = {global};
    InitScript init1, init0;
    init1.sMacroName = "m1";
    init0.sMacroName = "m0";
    // m1 is listed ahead of m0 on purpose: the file has to hold positions 1, 0, which shows that
    // the list order is kept and not the project order.
    p.initMacros = {init1, init0};
    VtlDrawScene *main = f->addScene("Main");
    main->sceneNumber = "003";
    QTrendAttr *curve = trend();
    // The trigger is what gives the project a PLC address to poll; addrPara() expects its single
    // row from it.
    curve->m_TriggerAddr = trigger;
    main->addItem(curve);
    plcTrigger = trigger;
    MacroTrigger call;
    call.sMacroName = "m1";
    call.nRate = 6;
    call.nRunCount = 9;
    call.nMode = 1;
    call.triggerAddr = bit(600);
    main->macroTriggers = {call};
    // Left empty on purpose, so that the files show a screen with no records and no pictures
    // between two others. The order of the addScene() calls decides the screen positions used
    // throughout the checks.
    f->addScene("Second")->sceneNumber = "007";
    VtlDrawScene *window = f->addScene("Win", 1, 200, 100);
    window->sceneNumber = "012";
    window->centered = true;
    window->windowFlag = true;
    window->closeButton = false;
    // Everything above has to be set before this call, since the slots look at nothing but its
    // result. The compile and its success are checked apart, and each prints the compile rows when
    // it fails.
    QVERIFY2(f->compile(), qPrintable(f->rows().join(QLatin1Char('\n'))));
    QVERIFY2(f->succeeded(), qPrintable(f->rows().join('\n')));
}

void TestGoldenFiles::cleanupTestCase()
{
    delete f;
}

void TestGoldenFiles::sysPara()
{
    // A failed QCOMPARE leaves the slot at once, so a file of the wrong size is reported before
    // any offset in it is read. The other slots check the size first for the same reason.
    const QByteArray b = read("SysPara.dat");
    QCOMPARE(b.size(), 4990);
    GOLDEN(b, {{0, 1, 1, "one"},
               {1, 1, 1, "vertical"},
               {2, 1, 1, "start screen"},
               {3, 1, 9, "screensaver time"},
               {4, 1, 12, "flicker"},
               {7, 1, 0, "alarm sound off"},
               {8, 1, 1, "touch sound off"},
               {9, 1, 1, "screensaver on"},
               {10, 1, 0, "screensaver screen"},
               {12, 1, 2, "aux screen"},
               {13, 1, 7, "start logo time"},
               {14, 1, 0, "start logo"},
               {18, 1, 3, "scene count"},
               {20, 1, 3, "default user"},
               {25, 1, 3, "default user again"},
               {42, 2, 10, "ten"},
               {60, 4, 11, "password 1"},
               {64, 4, 22, "password 2"},
               {88, 4, 88, "password 8"},
               {92, 1, 1, "clock to the panel"},
               {93, 1, 1, "clock written to the PLC"},
               {94, 1, 0, "clock read from the PLC"},
               {148, 4, 1, "clock write trigger type"},
               {152, 4, 30, "clock write interval"},
               {156 + 1, 1, W, "clock write address area"},
               {156 + 3, 1, 7, "clock write address words"},
               {156 + 8, 4, 700, "clock write address number"},
               {192 + 1, 1, B, "clock write trigger area"},
               {192 + 8, 4, 710, "clock write trigger number"},
               {236, 4, 0, "clock read trigger type"},
               {240, 4, 45, "clock read interval"},
               {244 + 3, 1, 7, "clock read address words"},
               {244 + 8, 4, 720, "clock read address number"},
               {280 + 8, 4, 730, "clock read trigger number"},
               {344, 1, 1, "status 0 flag"},
               {348 + 1, 1, W, "status 0 area"},
               {348 + 8, 4, 100, "status 0 number"},
               {384, 1, 0, "status 1 flag"},
               {388 + 8, 4, 101, "status 1 number"},
               {424, 1, 1, "status 2 flag"},
               {428 + 8, 4, 102, "status 2 number"},
               {744, 1, 0, "control 0 flag"},
               {748 + 8, 4, 104, "control 0 number"},
               {864, 1, 1, "control 3 flag"},
               {868 + 1, 1, W, "control 3 area"},
               {868 + 8, 4, 103, "control 3 number"},
               {1304, 1, 1, "high-level password"},
               {1305, 1, 0, "upload"},
               {1306, 1, 1, "operate"},
               {1308, 4, 4321, "high-level password value"},
               {1312, 1, 1, "global macros"},
               {1316, 1, 1, "global macro 0 position"},
               {1317, 1, 5, "global macro 0 rate"},
               {1324, 4, 3, "global macro 0 count"},
               {2084, 1, 2, "init macros"},
               {2086, 1, 0, "no init macro"},
               {2108, 1, 1, "init macro 0 position"},
               {2109, 1, 0, "init macro 1 position"},
               {2170, 2, 1, "global macro 0 address control"},
               {2174 + 1, 1, B, "global macro 0 control area"},
               {2174 + 8, 4, 800, "global macro 0 control number"},
               {2164, 2, 0, "current language"},
               {2166, 2, 2, "languages"},
               {2168, 2, 2, "cloud protocol"}});
    // The compiled date is that of the run, so the expected month and year are taken from the
    // clock instead of being written out.
    const QDate today = QDate::currentDate();
    GOLDEN(b, {{336, 4, today.month(), "month"}, {340, 4, today.year(), "year"}});
    // The end of a zero range is exclusive: byte 148 holds the trigger type 1 and does not belong
    // to it. These ranges catch a field written into a gap, which the single field checks would
    // miss.
    QVERIFY(Golden::zero(b, 95, 148));
    QVERIFY(Golden::zero(b, 228, 236));
    QVERIFY(Golden::zero(b, 1144, 1300));
}

void TestGoldenFiles::sheetPara()
{
    const QByteArray b = read("SheetPara.dat");
    QCOMPARE(b.size(), 3 * 60);
    // The 60-byte records follow the order in which the screens were added.
    const QByteArray main = b.mid(0, 60), second = b.mid(60, 60), window = b.mid(120, 60);
    GOLDEN(main, {{0, 1, 0, "screen"},
                  {1, 1, 2, "records: the trend and the macro call"},
                  {3, 1, 3, "number"},
                  {46, 2, 480, "width"},
                  {48, 2, 272, "height"},
                  {50, 2, 0, "x"},
                  {52, 2, 0, "y"}});
    // The size of the compiled picture is not fixed here; it just has to be there, while Second,
    // which has no controls, must show 0.
    QVERIFY(Golden::readUnsigned(main, 56, 4) > 0);
    // The name takes 40 bytes, from 6 up to the width at 46.
    QCOMPARE(main.mid(6, 40), Golden::text("Main", 40));
    GOLDEN(second, {{0, 1, 0, "screen"}, {1, 1, 0, "records"}, {3, 1, 7, "number"}, {56, 4, 0, "picture bytes"}});
    // The position of a centred window is worked out from the 480 x 272 screen: x is (480 - 200) /
    // 2 = 140 and y is (272 - 100) / 2 = 86.
    GOLDEN(window, {{0, 1, 1, "window"},
                    {1, 1, 0, "records"},
                    {2, 1, 1, "centred"},
                    {3, 1, 12, "number"},
                    {4, 1, 1, "title bar"},
                    {5, 1, 0, "close button"},
                    {46, 2, 200, "width"},
                    {48, 2, 100, "height"},
                    {50, 2, 140, "x"},
                    {52, 2, 86, "y"}});
    QCOMPARE(window.mid(6, 40), Golden::text("Win", 40));
}

void TestGoldenFiles::macroCallRecord()
{
    // The trend's record, then the screen's macro call.
    const QByteArray b = read("ControlPara.dat");
    QCOMPARE(b.size(), 2 * 640);
    // The cast keeps the byte unsigned, since plain char may be signed and would turn values above
    // 127 negative.
    QCOMPARE(int(quint8(b.at(0))), 113);
    const QByteArray call = b.mid(640, 640);
    GOLDEN(call, {{0, 1, 127, "kind"},
                  {2, 2, 1, "macro index"},
                  {4, 2, 1, "trigger type"},
                  {20, 4, 6, "run rate"},
                  {24, 4, 9, "run count"},
                  {32 + 1, 1, B, "trigger area"},
                  {32 + 8, 4, 600, "trigger number"}});
    QVERIFY(Golden::zero(call, 6, 20));
    // The trigger address takes 36 bytes, from 32 to 68, and the rest of the 640-byte record stays
    // empty for a macro call.
    QVERIFY(Golden::zero(call, 68, 640));
}

void TestGoldenFiles::picLenPara()
{
    const QByteArray b = read("PicLenPara.dat");
    // The first 2400 bytes are three tables of 800, each with room for 200 four-byte entries:
    // background bytes, picture bytes and picture counts per screen. After them each screen has
    // 4000 bytes of single picture lengths.
    QCOMPARE(b.size(), 2400 + 3 * 4000);
    // The three backgrounds one after another make SheetPixel.dat.
    QCOMPARE(qint64(Golden::readUnsigned(b, 0, 4) + Golden::readUnsigned(b, 4, 4) + Golden::readUnsigned(b, 8, 4)),
             QFileInfo(f->file("SheetPixel.dat")).size());
    QVERIFY(Golden::zero(b, 12, 800));
    // One trend picture on the first screen: its length is the screen's total.
    const quint32 first = Golden::readUnsigned(b, 2400, 4);
    GOLDEN(b, {{1600, 4, 1, "pictures of screen 0"},
               {1604, 4, 0, "pictures of screen 1"},
               {800, 4, first, "picture bytes of screen 0"},
               {804, 4, 0, "picture bytes of screen 1"},
               {2404, 4, 0, "second picture of screen 0"}});
    QVERIFY(first > 0);
    // With one picture in the whole project, its length has to equal the size of the file that
    // holds the pictures.
    QCOMPARE(qint64(first), QFileInfo(f->file("ControlPixel.dat")).size());
}

void TestGoldenFiles::macroFiles()
{
    const QByteArray run = read("MarcoRun.dat");
    // Gives an empty array when the file cannot be opened, which the isEmpty() check below turns
    // into a failure instead of comparing against nothing.
    const auto binary = [this](const char *name) {
        QFile file(f->env.path(QString::fromLatin1(name)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray m0 = binary("script/m0.bin"), m1 = binary("script/m1.bin");
    QVERIFY(!m0.isEmpty() && !m1.isEmpty());
    // A fixed head of 1024 bytes, then the macro binaries without padding. The two-byte sizes from
    // offset 102 on are what tells where one binary ends and the next starts.
    QCOMPARE(run.size(), 1024 + m0.size() + m1.size());
    GOLDEN(run, {{0, 1, 2, "records"}, {1, 1, 0xFF, "marker"}, {102, 2, m0.size(), "size 0"},
                 {104, 2, m1.size(), "size 1"}, {106, 2, 0, "size 2"}});
    QVERIFY(Golden::zero(run, 2, 102));
    QVERIFY(Golden::zero(run, 302, 1024));
    QCOMPARE(run.mid(1024), m0 + m1);

    // One table per compiled macro: m0 without variables, then m1's two.
    const QByteArray vars = read("MarcoVar.dat");
    // A table is 4 bytes of head and room for 25 variables of 36 bytes: 4 + 25 * 36 = 904. The
    // first variable of m1 is thus at 904 + 4 and the second at 904 + 40.
    QCOMPARE(vars.size(), 2 * 904);
    GOLDEN(vars, {{2, 1, 0, "m0 variables"},
                  {904 + 2, 1, 2, "m1 variables"},
                  {904 + 4 + 1, 1, W, "v0 area"},
                  {904 + 4 + 3, 1, 4, "v0 words"},
                  {904 + 4 + 5, 1, 1, "v0 access"},
                  {904 + 4 + 6, 1, 3, "v0 data type"},
                  {904 + 4 + 8, 4, 900, "v0 number"},
                  {904 + 40 + 1, 1, B, "v1 area"},
                  {904 + 40 + 3, 1, 1, "v1 words"},
                  {904 + 40 + 5, 1, 0, "v1 access"},
                  {904 + 40 + 6, 1, 0, "v1 data type"},
                  {904 + 40 + 8, 4, 901, "v1 number"}});
    QVERIFY(Golden::zero(vars, 0, 904));
    // Two variables end at 4 + 2 * 36 = 76, and the slots after them must be empty.
    QVERIFY(Golden::zero(vars, 904 + 76, 2 * 904));
}

void TestGoldenFiles::addrPara()
{
    const QByteArray b = read("AddrPara.dat");
    QCOMPARE(b.size(), 200 + 12);
    PlcProtocol device;
    PlcLink link;
    QVERIFY(plcTrigger.findProtocol(device, link, f->params.plcLinks));
    // The expected code is asked from the loaded driver, not written out. It is cut to a byte
    // because the field in the row is one byte wide.
    const int code = quint8(plcTrigger.registerCode(device, plcTrigger.nRegIndex));
    // A code of 0 would also match a field that was never filled.
    QVERIFY(code != 0);
    GOLDEN(b, {{0, 1, 1, "rows of screen 0"},
               {1, 1, 0, "rows of screen 1"},
               {200, 1, code, "register code"},
               {201, 1, 1, "connection: first port"},
               {202, 1, 0, "plain read"},
               {203, 1, 3, "station"},
               {204, 2, 1, "length"},
               {206, 2, 0, "spare"},
               {208, 4, 100, "start address"}});
    // One row count per screen in 200 bytes. Just the first screen polls the PLC, so the counts of
    // the others stay 0.
    QVERIFY(Golden::zero(b, 2, 200));
}

void TestGoldenFiles::alarmPara()
{
    const QByteArray b = read("AlarmPara.dat");
    // Bit alarm records of 76 bytes start at 44, and 44 + 512 * 76 = 38956 is where the upload
    // flag follows. Condition records of 276 bytes start at 39004, and 39004 + 32 * 276 = 47836 is
    // the last field.
    QCOMPARE(b.size(), 47840);
    GOLDEN(b, {{0, 1, 1, "bit alarms on"},
               {1, 1, 3, "scan time"},
               {3, 1, 1, "type"},
               {4, 2, 2, "bit alarm count"},
               {8 + 1, 1, B, "read address area"},
               {8 + 8, 4, 200, "read address number"},
               {44, 1, 1, "alarm 0 in use"},
               {46, 2, 1, "alarm 0 jump screen"},
               {48, 2, 0, "alarm 0 back screen"},
               {120, 1, 0, "alarm 1 in use"},
               {122, 2, 0, "alarm 1 jump screen"},
               {124, 2, -1, "alarm 1 back screen"},
               {38956, 4, 1, "bit alarms upload"},
               {38960, 1, 1, "condition alarms on"},
               {38961, 1, 1, "condition alarm count"},
               {38962, 1, 4, "condition scan time"},
               {38968 + 1, 1, W, "condition read area"},
               {38968 + 8, 4, 210, "condition read number"},
               {39004 + 20, 1, 1, "level 0 in use"},
               {39004 + 21, 1, 10, "level 0 code"},
               {39004 + 24, 8, 100.5, "level 0 limit"},
               {39004 + 84, 1, 0, "level 1 in use"},
               {39004 + 85, 1, 11, "level 1 code"},
               {39004 + 88, 8, 201, "level 1 limit"},
               {39004 + 212, 1, 1, "level 3 in use"},
               {39004 + 216, 8, 402, "level 3 limit"},
               {47836, 4, 0, "condition alarms upload"}});
    QCOMPARE(b.mid(44 + 24, 50), Golden::text("bit0", 50));
    // The text of alarm 1 is that of its first language, entry 2 of vAlarm; the second language is
    // checked in alarmMuti().
    QCOMPARE(b.mid(120 + 24, 50), Golden::text("bit1", 50));
    QCOMPARE(b.mid(39004 + 20 + 12, 50), Golden::text("level0", 50));
    // A condition record is 20 bytes and then four levels of 64, with the limit 4 and the message
    // 12 bytes into the level. Level 3 starts at 20 + 3 * 64 = 212.
    QCOMPARE(b.mid(39004 + 20 + 3 * 64 + 12, 50), Golden::text("level3", 50));
    QVERIFY(Golden::zero(b, 44 + 2 * 76, 38956));
    QVERIFY(Golden::zero(b, 39004, 39004 + 20));
    QVERIFY(Golden::zero(b, 39004 + 276, 47836));
}

void TestGoldenFiles::alarmMuti()
{
    const QByteArray b = read("AlarmMuti.dat");
    // 50 bytes per text: two bit alarms in two languages, then one condition alarm with four
    // levels in one language, so 8 texts and 400 bytes.
    QCOMPARE(b.size(), 50 * (2 * 2 + 4 * 1 * 1));
    // Bit alarm texts come first, each alarm with its languages side by side. Alarm 1 and level 1
    // are listed although they are not in use.
    const char *texts[] = {"bit0", "bit0 en", "bit1", "bit1 en", "level0", "level1", "level2", "level3"};
    for (int i = 0; i < 8; ++i)
        QCOMPARE(b.mid(50 * i, 50), Golden::text(texts[i], 50));
}

void TestGoldenFiles::collect()
{
    const QByteArray b = read("Collect.dat");
    // Channel records of 40 bytes start at 140, and 140 + 32 * 40 = 1420 is where the upload flag
    // follows. Channel 1 is therefore at 180 with its name at 200.
    QCOMPARE(b.size(), 1424);
    GOLDEN(b, {{2, 1, 2, "channels"},
               {3, 1, 1, "sample type"},
               {4, 1, 1, "stop when full"},
               {5, 1, 0, "fill notice"},
               {6, 1, 1, "valid"},
               {12, 2, 5, "interval"},
               {14, 2, 6, "trigger time"},
               {16, 2, 80, "notice percent"},
               {20, 4, 1000, "samples"},
               {32 + 1, 1, B, "trigger area"},
               {32 + 8, 4, 300, "trigger number"},
               {68 + 1, 1, W, "data area"},
               {68 + 8, 4, 310, "data number"},
               {104 + 1, 1, B, "notice area"},
               {104 + 8, 4, 320, "notice number"},
               {140, 1, 3, "channel 0 type"},
               {141, 1, 5, "channel 0 length"},
               {142, 1, 1, "channel 0 decimals"},
               {143, 1, 1, "channel 0 zoom"},
               {144, 8, 2.5, "channel 0 scale"},
               {152, 8, -1.25, "channel 0 offset"},
               {180, 1, 4, "channel 1 type"},
               {181, 1, 6, "channel 1 length"},
               {182, 1, 2, "channel 1 decimals"},
               {183, 1, 0, "channel 1 zoom"},
               {184, 8, 0, "channel 1 scale (no number)"},
               {1420, 4, 1, "upload"}});
    QCOMPARE(b.mid(160, 20), Golden::text("ch0", 20));
    QCOMPARE(b.mid(200, 20), Golden::text("ch1", 20));
    QVERIFY(Golden::zero(b, 0, 2));
    QVERIFY(Golden::zero(b, 24, 32));
    QVERIFY(Golden::zero(b, 220, 1420));
}

void TestGoldenFiles::recipe()
{
    const QByteArray b = read("Recipe.dat");
    // The row names start at 104 with 20 bytes each and the values at 4104, which leaves room for
    // 200 names.
    QCOMPARE(b.size(), 208904);
    GOLDEN(b, {{0, 1, 1, "valid"},
               {2, 1, 2, "recipes"},
               {3, 1, 2, "data type"},
               {4, 1, 1, "write to PLC"},
               {5, 1, 0, "read from PLC"},
               {6, 1, 0, "same address"},
               {8, 2, 3, "values per recipe"},
               {32 + 1, 1, W, "write area"},
               {32 + 8, 4, 400, "write number"},
               {68 + 1, 1, W, "read area"},
               {68 + 8, 4, 410, "read number"},
               {4104, 2, 1, "recipe 0 value 0"},
               {4106, 2, 2, "recipe 0 value 1"},
               {4108, 2, 3, "recipe 0 value 2"},
               {4110, 2, -4, "recipe 1 value 0"},
               {4112, 2, 5, "recipe 1 value 1"},
               {4114, 2, 6, "recipe 1 value 2"}});
    QCOMPARE(b.mid(10, 20), Golden::text("rcp", 20));
    QCOMPARE(b.mid(104, 20), Golden::text("r0", 20));
    QCOMPARE(b.mid(124, 20), Golden::text("r1", 20));
    QVERIFY(Golden::zero(b, 144, 4104));
    // Values are packed by the real recipe length, two bytes each: recipe 1 value 0 is at 4104 + 2
    // * 3 = 4110, and the six values end at 4116.
    QVERIFY(Golden::zero(b, 4116, 208904));
}

void TestGoldenFiles::curve()
{
    const QByteArray b = read("Curve.dat");
    // The curve count is byte 0 and the transfer count byte 500, so records start at the odd
    // offsets 1 and 501. A transfer takes 120 bytes: 12 for its settings and 36 for each of three
    // addresses.
    QCOMPARE(b.size(), 501 + 120);
    GOLDEN(b, {{0, 1, 1, "curves"},
               {1 + 1, 1, 6, "data type"},
               {1 + 2, 1, 2, "channels"},
               {1 + 3, 1, 0, "screen"},
               {1 + 4, 1, 0, "control"},
               {1 + 6, 1, 113, "kind"},
               {1 + 8, 4, 5, "sample time"},
               {1 + 16 + 1, 1, W, "read area"},
               {1 + 16 + 8, 4, 40, "read number"},
               {500, 1, 1, "transfers"},
               {501 + 3, 1, 1, "trigger type"},
               {501 + 4, 1, 1, "data type"},
               {501 + 6, 2, 7, "interval"},
               {501 + 8, 2, 4, "length"},
               {501 + 12 + 1, 1, B, "trigger area"},
               {501 + 12 + 8, 4, 500, "trigger number"},
               {501 + 48 + 1, 1, W, "source area"},
               {501 + 48 + 8, 4, 510, "source number"},
               {501 + 84 + 1, 1, W, "target area"},
               {501 + 84 + 8, 4, 520, "target number"}});
    // The read address of the one curve ends at 1 + 16 + 36 = 53; room for further curves up to
    // the transfer count stays empty.
    QVERIFY(Golden::zero(b, 53, 500));
}

void TestGoldenFiles::usbLoad()
{
    const QByteArray b = read("Usbload.bin");
    QCOMPARE(b.size(), 904);
    // The sizes at 248 to 260 are compared with the files on disk, so this record has to agree
    // with what the same compile wrote.
    GOLDEN(b, {{0, 1, 0, "start screen"},
               {1, 1, 1, "upload password"},
               {2, 1, 0, "upload"},
               {3, 1, 1, "high-level password"},
               {8, 4, 0, "messages"},
               {12, 4, 113, "version"},
               {16, 4, 3, "scenes"},
               {20, 4, 2, "macros"},
               {24, 4, 2, "orientation"},
               {28, 4, f->params.plcLinks.size(), "links"},
               {32, 4, 1, "data collections"},
               {248, 4, QFileInfo(f->file("SheetPixel.dat")).size(), "SheetPixel.dat bytes"},
               {252, 4, QFileInfo(f->file("ControlPixel.dat")).size(), "ControlPixel.dat bytes"},
               {256, 4, QFileInfo(f->file("AddrPara.dat")).size(), "AddrPara.dat bytes"},
               {260, 4, QFileInfo(f->file("PicLenPara.dat")).size(), "PicLenPara.dat bytes"}});
    QCOMPARE(b.mid(66, 10), Golden::text("RMX043", 10));
    QCOMPARE(b.mid(76, 10), Golden::text("up", 10));
    QVERIFY(Golden::zero(b, 36, 66));
}

VTL_TEST_MAIN(TestGoldenFiles)
#include "tst_goldenfiles.moc"
