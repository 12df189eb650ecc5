// Number, ASCII and date/time displays: the stream of each mode, the compiled record read
// at format/datadisplay.h's offsets (the word counts the runtime reads), the address list,
// and the state pictures the compile renders.
#include "common/itemtree.h"
#include "common/testenv.h"
#include "common/testmain.h"
#include "common/testaddress.h"
#include "controls/controlcontext.h"
#include "controls/datadisplay/datadisplayitem.h"
#include "controltestkit.h"
#include "core/colortext.h"
#include "core/fastpaths.h"
#include "core/globals.h"
#include "format/datadisplay.h"
#include "items/qrectitem.h"
#include "items/qsimpletextitem.h"
#include "items/vtlitemdata.h"
#include "plc/addrtestfixture.h"

#include <QDir>
#include <QGraphicsScene>
#include <QtTest>

#include <functional>
#include <memory>

using namespace ControlTestKit;

// A test data column can only hold a type known to Qt's metatype system, and
// openRefreshGivesWhatTheLongWayGives() keeps such functions in its table. The alias Change
// further down names this same type, so this one declaration serves it too. It has to stand
// outside the anonymous namespace.
Q_DECLARE_METATYPE(std::function<void(DataDisplayItem *, QGraphicsScene *)>)

namespace {

// A display as the dialog leaves it: a background rectangle and the sample text "mText".
DataDisplayItem *display(int mode)
{
    // The caller owns the returned control, and the tests hold it in a unique_ptr. The two parts
    // become its children and are deleted with it.
    auto *d = new DataDisplayItem;
    auto *back = new QRectItem(QRectF(0, 0, 120, 40), nullptr);
    back->setName("1000");
    back->setBackColor(QColor(0, 0, 255));
    back->setLineType(0);
    auto *text = new QSimpleTextItem(QRectF(10, 5, 100, 30), "1234");
    text->setName("mText");
    text->setFrameVisible(false);
    // Background first, text second: children with equal z values are drawn in the order they were
    // added, so the text lies on top.
    d->addToGroup(back);
    d->addToGroup(text);
    d->mPictureItem = back;
    d->mTextItem = text;
    // The control is moved only after its parts are in it. Qt's addToGroup() keeps an item's place
    // in the scene, so joining a control already at (20, 30) would shift the parts by (-20, -30)
    // against it, and the compiled text rectangle would no longer start at (30, 35).
    d->setPos(20, 30);
    // Alignment 4 compiles to DD_ALIGN_LEFT. dateTimeRecord() sets 6 and gets DD_ALIGN_RIGHT.
    d->setAlignment(4);

    NumericParams n;
    n.nMode = 0;
    n.sMonitorAddr = "LW10";
    // Each address in these settings has a word number of its own, 10 to 15 for the number display
    // and 20 and 21 for the ASCII one, so a record field filled from the wrong address shows up as
    // a wrong number. Keep them distinct when adding one.
    n.addrMonitor = TestAddress::word(10);
    n.bAllowInput = true;
    n.bShowMonitorAddr = n.bShowInputFlag = n.bCustomShow = true;
    n.sCustomText = "custom";
    n.bScale = true;
    n.sGain = "2.5";
    n.sOffset = "-1";
    // The type steers several results at once: a hexadecimal type makes the input limit "FF"
    // compile to 255, and a 16-bit type gives the addresses a length of one word.
    n.nDataType = DD_TYPE_HEX16;
    n.nFontType = 1;
    n.sFontName = "Sans";
    n.nFontSize = 2;
    n.nTotalDigits = 6;
    n.nDecimals = 2;
    n.nReservedA = 1;
    // Colour text is red+green+blue, while the record holds red in the lowest byte: "255+0+0"
    // compiles to 0x0000FF and "0+0+255" to 0xFF0000.
    n.sValueColor = "255+0+0";
    n.sValueBackColor = "0+0+255";
    n.sHighColor = "0+255+0";
    n.sLowColor = "255+255+0";
    n.sReservedColor = "1+2+3";
    n.bRangeShow = true;
    n.nRangeSource = 1;
    // The limits are given both as constants and as addresses. With source 1 the record still
    // carries both, so numberRecord() can check 20 and 10 next to the words 11 and 12.
    n.sHighLimit = "20";
    n.sLowLimit = "10";
    n.addrHighLimit = TestAddress::word(11);
    n.addrLowLimit = TestAddress::word(12);
    n.bUseMacro = true;
    n.sMacroName = "m1";
    n.sMacroEntry = "MACRO_MAIN";
    n.nReservedB = 7;
    n.nAlpha = 200;
    n.nInputLimitSource = 1;
    n.addrInputMax = TestAddress::word(13);
    n.addrInputMin = TestAddress::word(14);
    n.sInputMax = "FF";
    n.sInputMin = "1";
    // bInputSameAsMonitor is left at its default, which compiles to 0, so the write address is
    // this word 15 and not the monitor's word 10.
    n.addrInput = TestAddress::word(15);
    n.nLeadingStyle = 1;
    n.bPassword = true;
    n.b3DEffect = true;
    n.bAutoWrap = true;

    AsciiParams a;
    a.nMode = 1;
    a.sMonitorAddr = "LW20";
    a.addrMonitor = TestAddress::word(20);
    a.nDataType = 3;
    a.bAllowInput = true;
    a.bShowMonitorAddr = a.bShowInputFlag = true;
    a.nFontType = 2;
    a.sFontName = "Mono";
    a.nFontSize = 1;
    // An odd count, to show the rounding: two characters to a word need 4 words for 7 characters,
    // and the wide code needs 7.
    a.nCharCount = 7;
    a.nReservedA = 1;
    a.nCode = 1;
    a.sTextColor = "1+2+3";
    a.sBackColor = "4+5+6";
    a.sReservedAddr = "LW0";
    a.bUseMacro = true;
    a.sMacroName = "m2";
    a.sMacroEntry = "MACRO_MAIN";
    a.nReservedB = 3;
    a.nAlpha = 100;
    a.addrInput = TestAddress::word(21);
    a.bByteSwap = true;
    a.b3DEffect = true;
    a.bAutoWrap = true;

    DateTimeParams t;
    t.nMode = 2;
    t.nFontType = 1;
    t.sFontName = "Serif";
    t.nFontSize = 3;
    t.nReservedA = 2;
    t.nDateFormat = 5;
    t.nTimeFormat = 3;
    // All six colour parts differ, so a swapped channel or a swapped text and back colour cannot
    // pass: 7+8+9 must come out as 0x090807.
    t.sTextColor = "7+8+9";
    t.sBackColor = "10+11+12";
    t.bShowDate = t.bShowTime = t.bShowWeek = true;
    t.nReservedB = 1;
    t.sPreviewText = "2026-12-16";
    t.nReservedC = 4;
    t.nAlpha = 50;

    // The last setter decides the mode.
    const QVector<std::function<void()>> setters = {[&] { d->setNumericParams(n); }, [&] { d->setAsciiParams(a); },
                                                    [&] { d->setDateTimeParams(t); }};
    // The other two setters run first, so the control holds settings for all three modes whichever
    // one is asked for. For mode 1 the order is 0, 2, 1. Tests that only assign d->mode
    // afterwards, such as addressListByMode(), depend on this.
    for (int m = 0; m < 3; ++m) {
        if (m != mode)
            setters[m]();
    }
    setters[mode]();
    SecurityInfo security;
    // Gives cloneKeepsSettingsAndParts() a security setting to look for in the copy.
    security.bTouchEnabled = true;
    security.nTouchMode = 0;
    d->setSecurityInfo(security);
    return d;
}

} // namespace

// QtTest runs the private slots in turn. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row, fetching its columns by name; a QFETCH variable
// must therefore match the column's name and type exactly.
class TestDataDisplay : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // QtTest calls init() before each test and each table row. A failed check returns from its
        // test at once and skips the rest of it, so shared state is put back here and not at the
        // end of the tests.
        TestEnv::resetSeams();
        ControlContext::install(nullptr);
        setProjectVersionSource({});
    }

    void wordCountsAgreeWithTheRuntime();
    void everyModeRoundTrips_data();
    void everyModeRoundTrips();
    void olderVectorPictureTakesKindOne();
    void oddModeCarriesNoRecord();
    void damagedStreamIsRefused();
    void numberRecord();
    void writeAddressFollowsInputSettings_data();
    void writeAddressFollowsInputSettings();
    void monitorLengthByType_data();
    void monitorLengthByType();
    void asciiRecord();
    void dateTimeRecord();
    void addressListByMode();
    void statePicturesBlankAndRestore();
    void aPictureTakesTheTextsBackground_data();
    void aPictureTakesTheTextsBackground();
    void openRefreshGivesWhatTheLongWayGives_data();
    void openRefreshGivesWhatTheLongWayGives();
    void cloneKeepsSettingsAndParts();
    void failedAppendCountsAnError();
    void theInputAddressIsWrittenNotPolled_data();
    void theInputAddressIsWrittenNotPolled();

private:
    // QtTest works on one object of this class, so one environment serves the whole run. The
    // picture and append tests take their file paths from it.
    TestEnv env;
};

// On a PLC the panel polls what a display shows (the monitor and the limits) and only writes
// its own input address: the input address stays out of the poll table in both input modes.
void TestDataDisplay::theInputAddressIsWrittenNotPolled_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<int>>("polled");
    QTest::addColumn<int>("input");
    // The limits 11 to 14 are polled together with the monitor, 10. Only the input address, 15, is
    // expected to be missing from the poll table.
    QTest::newRow("number") << 0 << QList<int>{10, 11, 12, 13, 14} << 15;
    QTest::newRow("ASCII") << 1 << QList<int>{20} << 21;
}

void TestDataDisplay::theInputAddressIsWrittenNotPolled()
{
    QFETCH(int, mode);
    QFETCH(QList<int>, polled);
    QFETCH(int, input);
    AddrFixture f;
    QVERIFY(f.ready);
    LocalAddressContext context;
    // The project context only points to this address context, and compiling fills the table in
    // it, so it has to outlive the compile below.
    context.links = AddrFixture::standardLinks();
    LocalControlContext project;
    project.addressContext = &context;
    // display() uses local words. This test swaps in PLC words because it looks at the poll table
    // kept for the link "PLC1".
    const auto plc = [](int n) { return TestAddress::plcWord(n); };
    std::unique_ptr<DataDisplayItem> d(display(mode));
    if (mode == 0) {
        d->numeric.addrMonitor = plc(10);
        d->numeric.addrHighLimit = plc(11);
        d->numeric.addrLowLimit = plc(12);
        d->numeric.addrInputMax = plc(13);
        d->numeric.addrInputMin = plc(14);
        d->numeric.addrInput = plc(15);
        // With the flag on, the write address would be the monitor's own, which is polled anyway,
        // and the test would show nothing about a separate input address.
        d->numeric.bInputSameAsMonitor = false;
    } else {
        d->ascii.addrMonitor = plc(20);
        d->ascii.addrInput = plc(21);
        d->ascii.bInputSameAsMonitor = false;
    }
    // Compiling does two things here: it returns the record and enters the polled addresses in
    // context.table. The table is therefore read only after this line.
    const Record r{d->compileRecord(project, 0)};
    // The input address must still be in the record, otherwise its absence from the poll table
    // could simply mean that it was lost.
    QCOMPARE(r.i32((mode == 0 ? int(CTL_NUM_WRITE_ADDR) : int(CTL_ASCII_WRITE_ADDR)) + CADDR_NUMBER), input);
    QList<int> numbers;
    for (const PlcAddrTableEntry &e : context.table.values("PLC1"))
        numbers << e.nAddress;
    // The table gives its entries in no order the test may count on. Sorted lists can be compared
    // directly, and an address entered twice still shows as an extra number.
    std::sort(numbers.begin(), numbers.end());
    QCOMPARE(numbers, polled);
}

void TestDataDisplay::wordCountsAgreeWithTheRuntime()
{
    // Types 0-4 and the 16-bit binary type are one word, the 32-bit types two.
    const int expected[DD_TYPE_COUNT] = {1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 1};
    // The array is sized by DD_TYPE_COUNT, so if a type is added without an entry here, its
    // expected count is zero-filled and the comparison fails until the table is extended.
    for (int t = 0; t < DD_TYPE_COUNT; ++t)
        QCOMPARE(dd_word_count(t), expected[t]);
    // Both narrow codes pack two bytes into a word and round up, (7 + 1) / 2 = 4. The wide code
    // takes a word per character.
    QCOMPARE(dd_text_word_count(7, DD_CODE_ASCII), 4);
    QCOMPARE(dd_text_word_count(7, DD_CODE_GB2312), 4);
    QCOMPARE(dd_text_word_count(7, DD_CODE_WIDE), 7);
    QCOMPARE(dd_base(DD_TYPE_OCT32), int(DD_BASE_OCT));
    QCOMPARE(dd_base(DD_TYPE_BIN16), int(DD_BASE_BIN));
}

void TestDataDisplay::everyModeRoundTrips_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("number") << 0;
    QTest::newRow("ascii") << 1;
    QTest::newRow("date/time") << 2;
}

void TestDataDisplay::everyModeRoundTrips()
{
    QFETCH(int, mode);
    std::unique_ptr<DataDisplayItem> d(display(mode));
    // These bytes serve twice: they are what the reload reads and what the second save has to
    // match.
    const QByteArray bytes = saved(*d);
    std::unique_ptr<DataDisplayItem> back(reloaded<DataDisplayItem>(bytes, d->kind()));
    QVERIFY(back);
    QCOMPARE(back->mode, mode);
    // The kind follows from the mode. It is also the value the reload is asked for and the first
    // thing the record checks compare.
    QCOMPARE(back->kind(), mode == 0 ? 12 : mode == 1 ? 16 : 17);
    // Equal bytes show that whatever the save writes is read back. They cannot show a setting that
    // the save leaves out, so single settings are checked below as well.
    QCOMPARE(saved(*back), bytes);
    QVERIFY(back->mTextItem);
    QVERIFY(back->mPictureItem);
    QCOMPARE(back->nPictureKind, 3);   // no picture path
    if (mode == 0) {
        QCOMPARE(back->numeric.sGain, QString("2.5"));
        QCOMPARE(back->numeric.addrInputMin.sShowAddr, QString("LW14"));
        QCOMPARE(back->numeric.nAlpha, 200);
        QVERIFY(back->numeric.bCustomShow);
        QVERIFY(!back->numeric.bAutoWrap);   // never stored
    } else if (mode == 1) {
        QCOMPARE(back->ascii.nCharCount, 7);
        QVERIFY(back->ascii.bByteSwap);
        QVERIFY(!back->ascii.bAutoWrap);     // a version-113 file does not carry it
    } else {
        QCOMPARE(back->dateTime.sPreviewText, QString("2026-12-16"));
        QCOMPARE(back->dateTime.nAlpha, 50);
    }
}

void TestDataDisplay::olderVectorPictureTakesKindOne()
{
    std::unique_ptr<DataDisplayItem> d(display(0));
    d->numeric.sPicturePath = "Picture/a.vvg";
    // Picture kind 0 together with a .vvg path is the combination under test: read under version
    // 110 it turns into kind 1, while under version 111 the stored 0 stays.
    d->nPictureKind = 0;
    for (int version : {110, 111}) {
        // Both the save and the reload happen while this object lives, so the bytes are written
        // and read under the same version. It ends with each turn of the loop.
        VersionInForce v(version);
        std::unique_ptr<DataDisplayItem> back(reloaded<DataDisplayItem>(saved(*d), 12));
        QVERIFY(back);
        QCOMPARE(back->nPictureKind, version == 110 ? 1 : 0);
        // Only the number settings were given a path, yet after reading all three sets hold it, so
        // a later change of mode finds the same picture.
        QCOMPARE(back->ascii.sPicturePath, back->numeric.sPicturePath);
        QCOMPARE(back->dateTime.sPicturePath, back->numeric.sPicturePath);
    }
}

void TestDataDisplay::oddModeCarriesNoRecord()
{
    std::unique_ptr<DataDisplayItem> d(display(0));
    d->mode = 5;
    // kind() treats a mode other than 0 and 1 as date/time, hence 17 for mode 5.
    QCOMPARE(d->kind(), 17);
    const QByteArray bytes = saved(*d);
    QByteArray base;
    {
        QDataStream out(&base, QIODevice::WriteOnly);
        pinStreamVersion(out);
        // The qualified call skips the display's own save(), so base holds just what the base
        // class writes. The full save may be only 8 bytes longer, which leaves no room for a block
        // of settings.
        d->QVisableItem::save(out);
    }
    QCOMPARE(bytes.size(), base.size() + 8);
    std::unique_ptr<DataDisplayItem> back(reloaded<DataDisplayItem>(bytes, 17));
    QVERIFY(back);
    QCOMPARE(back->mode, 5);
}

void TestDataDisplay::damagedStreamIsRefused()
{
    std::unique_ptr<DataDisplayItem> d(display(0));
    const QByteArray bytes = saved(*d);
    QDataStream::Status status = QDataStream::Ok;
    // Three bytes short, the last read runs past the end of the data. The reload must then give no
    // item at all, not a half-filled one, and the stream status must say so.
    QVERIFY(!reloaded<DataDisplayItem>(bytes.left(bytes.size() - 3), 12, &status));
    QVERIFY(status != QDataStream::Ok);
}

void TestDataDisplay::numberRecord()
{
    LocalControlContext project;
    // The record stores the macro as its position in this list. "m0" stands first so that "m1"
    // gets index 1, which cannot be mistaken for an unset 0.
    project.macros = {"m0", "m1"};
    std::unique_ptr<DataDisplayItem> d(display(0));
    const Record r{d->compileRecord(project, 3)};
    QCOMPARE(r.b.size(), int(CONTROL_RECORD_SIZE));
    QCOMPARE(r.u8(CTL_KIND), 12);
    QCOMPARE(r.u8(CTL_MACRO_FLAG), 1);
    QCOMPARE(r.u8(CTL_MACRO_INDEX), 1);
    QCOMPARE(r.i16(CTL_NUM_AUTO_WRAP), 1);
    QCOMPARE(r.u8(CTL_NUM_3D), 1);
    QCOMPARE(r.u8(CTL_NUM_INPUT), 1);
    QCOMPARE(r.u8(CTL_NUM_SCALE), 1);
    QCOMPARE(r.u8(CTL_NUM_RANGE), 1);
    QCOMPARE(r.u8(CTL_NUM_INPUT_SAME), 0);
    QCOMPARE(r.u8(CTL_NUM_PASSWORD), 1);
    QCOMPARE(r.i16(CTL_NUM_ALIGN), int(DD_ALIGN_LEFT));
    // The text child at (10, 5, 100, 30) of a control at (20, 30).
    QCOMPARE(r.i16(CTL_NUM_TEXT_X), 30);
    QCOMPARE(r.i16(CTL_NUM_TEXT_Y), 35);
    QCOMPARE(r.i16(CTL_NUM_TEXT_W), 100);
    QCOMPARE(r.i16(CTL_NUM_TEXT_H), 30);
    QCOMPARE(r.i16(CTL_NUM_FONT_TYPE), 1);
    QCOMPARE(r.i16(CTL_NUM_FONT_SIZE), 2);
    QCOMPARE(r.i16(CTL_NUM_DIGITS), 6);
    QCOMPARE(r.i16(CTL_NUM_DECIMALS), 2);
    QCOMPARE(r.i16(CTL_NUM_DATA_TYPE), int(DD_TYPE_HEX16));
    QCOMPARE(r.i16(CTL_NUM_FILL), 1);
    QCOMPARE(r.i16(CTL_NUM_RANGE_SOURCE), 1);
    QCOMPARE(r.i16(CTL_NUM_INPUT_SOURCE), 1);
    QCOMPARE(r.i32(CTL_NUM_COLOR), 0x0000FF);
    QCOMPARE(r.i32(CTL_NUM_BACK_COLOR), 0xFF0000);
    QCOMPARE(r.i32(CTL_NUM_HIGH_COLOR), 0x00FF00);
    QCOMPARE(r.i32(CTL_NUM_LOW_COLOR), 0x00FFFF);
    QCOMPARE(r.f64(CTL_NUM_GAIN), 2.5);
    QCOMPARE(r.f64(CTL_NUM_OFFSET), -1.0);
    QCOMPARE(r.f64(CTL_NUM_HIGH_LIMIT), 20.0);
    QCOMPARE(r.f64(CTL_NUM_LOW_LIMIT), 10.0);
    QCOMPARE(r.f64(CTL_NUM_INPUT_MAX), 255.0);   // hexadecimal text of a hexadecimal type
    QCOMPARE(r.f64(CTL_NUM_INPUT_MIN), 1.0);
    QCOMPARE(r.i32(CTL_NUM_MONITOR_ADDR + CADDR_NUMBER), 10);
    QCOMPARE(d->numeric.addrMonitor.nLength, 1);
    QCOMPARE(r.i32(CTL_NUM_HIGH_ADDR + CADDR_NUMBER), 11);
    QCOMPARE(r.i32(CTL_NUM_LOW_ADDR + CADDR_NUMBER), 12);
    QCOMPARE(r.i32(CTL_NUM_INPUT_MAX_ADDR + CADDR_NUMBER), 13);
    QCOMPARE(r.i32(CTL_NUM_INPUT_MIN_ADDR + CADDR_NUMBER), 14);
    QCOMPARE(r.i32(CTL_NUM_WRITE_ADDR + CADDR_NUMBER), 15);
    QCOMPARE(r.u8(CTL_NUM_WRITE_ADDR + CADDR_FLAG), 1);
    // zero() takes a half-open range, the end not included, so this covers the rest of the record
    // after the number display's last field.
    QVERIFY(r.zero(CTL_NUM_END, CONTROL_RECORD_SIZE));
    QVERIFY(r.zero(162, 164));
    // The lengths stay in the control.
    QCOMPARE(d->numeric.addrInputMax.nLength, 1);
    QCOMPARE(d->numeric.addrInput.nLength, 1);

    // The limit texts are converted anew at each compile by the current type, so changing only the
    // type changes the result.
    d->numeric.nDataType = DD_TYPE_S16;
    QCOMPARE(Record{d->compileRecord(project, 3)}.f64(CTL_NUM_INPUT_MAX), 0.0);   // "FF" is no decimal
}

void TestDataDisplay::writeAddressFollowsInputSettings_data()
{
    // The third column is the expected word number, with -1 standing for no write address. Input
    // to the monitor wins whenever "same" is set, even with input off; the own address 15 is used
    // only with input on and "same" off.
    QTest::addColumn<bool>("input");
    QTest::addColumn<bool>("same");
    QTest::addColumn<int>("number");
    QTest::newRow("own input address") << true << false << 15;
    QTest::newRow("input to the monitor") << true << true << 10;
    QTest::newRow("no input, same as monitor") << false << true << 10;
    QTest::newRow("no input") << false << false << -1;
}

void TestDataDisplay::writeAddressFollowsInputSettings()
{
    QFETCH(bool, input);
    QFETCH(bool, same);
    QFETCH(int, number);
    std::unique_ptr<DataDisplayItem> d(display(0));
    d->numeric.bAllowInput = input;
    d->numeric.bInputSameAsMonitor = same;
    const Record r{d->compileRecord(ControlContext::defaults(), 0)};
    // The flag byte is 1 in all four rows, also where there is no write address, so it cannot be
    // used to tell whether one exists.
    QCOMPARE(r.u8(CTL_NUM_WRITE_ADDR + CADDR_FLAG), 1);
    if (number < 0) {
        // The two ranges leave out just the flag byte checked above; everything else in an absent
        // write address must be zero.
        QVERIFY(r.zero(CTL_NUM_WRITE_ADDR, CTL_NUM_WRITE_ADDR + CADDR_FLAG));
        QVERIFY(r.zero(CTL_NUM_WRITE_ADDR + CADDR_FLAG + 1, CTL_NUM_END));
    } else {
        QCOMPARE(r.i32(CTL_NUM_WRITE_ADDR + CADDR_NUMBER), number);
    }
}

void TestDataDisplay::monitorLengthByType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("words");
    QTest::newRow("float") << int(DD_TYPE_FLOAT) << 2;
    QTest::newRow("hex 16") << int(DD_TYPE_HEX16) << 1;
    QTest::newRow("binary 16") << int(DD_TYPE_BIN16) << 1;
    QTest::newRow("unsigned 32") << int(DD_TYPE_U32) << 2;
}

void TestDataDisplay::monitorLengthByType()
{
    QFETCH(int, type);
    QFETCH(int, words);
    std::unique_ptr<DataDisplayItem> d(display(0));
    d->numeric.nDataType = qint16(type);
    const Record r{d->compileRecord(ControlContext::defaults(), 0)};
    QCOMPARE(d->numeric.addrMonitor.nLength, words);
    // The input limits are values of the same type as the monitor, so their addresses get the same
    // length: 2 words for a float, 1 for hexadecimal 16.
    QCOMPARE(d->numeric.addrInputMin.nLength, words);
    QCOMPARE(r.i16(CTL_NUM_DATA_TYPE), type);   // the runtime takes the words from here
}

void TestDataDisplay::asciiRecord()
{
    std::unique_ptr<DataDisplayItem> d(display(1));
    // display() leaves this address unset. Giving it word 22 here shows that the compile carries
    // it over with its device as well as its number.
    d->ascii.addrReserved = TestAddress::word(22);
    const Record r{d->compileRecord(ControlContext::defaults(), 0)};
    QCOMPARE(r.u8(CTL_KIND), 16);
    QCOMPARE(r.u8(CTL_MACRO_FLAG), 1);
    QCOMPARE(r.i16(CTL_ASCII_AUTO_WRAP), 1);
    QCOMPARE(r.u8(CTL_ASCII_3D), 1);
    QCOMPARE(r.u8(CTL_ASCII_INPUT), 1);
    QCOMPARE(r.u8(CTL_ASCII_INPUT_SAME), 0);
    QCOMPARE(r.u8(CTL_ASCII_BYTE_SWAP), 1);
    QCOMPARE(r.i16(CTL_ASCII_ALIGN), int(DD_ALIGN_LEFT));
    QCOMPARE(r.i16(CTL_ASCII_TEXT_X), 30);
    QCOMPARE(r.i16(CTL_ASCII_TEXT_H), 30);
    QCOMPARE(r.i16(CTL_ASCII_DATA_TYPE), 3);
    QCOMPARE(r.i16(CTL_ASCII_FONT_TYPE), 2);
    QCOMPARE(r.i16(CTL_ASCII_FONT_SIZE), 1);
    QCOMPARE(r.i16(CTL_ASCII_CHARS), 7);
    QCOMPARE(r.i16(CTL_ASCII_CODE), 1);
    QCOMPARE(r.i32(CTL_ASCII_COLOR), 0x030201);
    QCOMPARE(r.i32(CTL_ASCII_BACK_COLOR), 0x060504);
    QCOMPARE(r.i32(CTL_ASCII_MONITOR_ADDR + CADDR_NUMBER), 20);
    QCOMPARE(d->ascii.addrMonitor.nLength, 4);
    QCOMPARE(r.i32(CTL_ASCII_RESERVED_ADDR + CADDR_NUMBER), 22);
    QCOMPARE(r.u8(CTL_ASCII_RESERVED_ADDR + CADDR_DEVICE), r.u8(CTL_ASCII_MONITOR_ADDR + CADDR_DEVICE));
    QCOMPARE(r.i32(CTL_ASCII_WRITE_ADDR + CADDR_NUMBER), 21);
    QCOMPARE(d->ascii.addrInput.nLength, 4);
    QVERIFY(r.zero(CTL_ASCII_END, CONTROL_RECORD_SIZE));

    // The same control is compiled again with two changes. The wide code lengthens the monitor
    // from 4 to 7 words, and input off with "same" off empties the write address completely,
    // without the flag that the number display keeps.
    d->ascii.nCode = DD_CODE_WIDE;
    d->ascii.bAllowInput = false;
    const Record wide{d->compileRecord(ControlContext::defaults(), 0)};
    QCOMPARE(d->ascii.addrMonitor.nLength, 7);
    QVERIFY(wide.zero(CTL_ASCII_WRITE_ADDR, CTL_ASCII_END));
}

void TestDataDisplay::dateTimeRecord()
{
    std::unique_ptr<DataDisplayItem> d(display(2));
    d->setAlignment(6);
    const Record r{d->compileRecord(ControlContext::defaults(), 0)};
    QCOMPARE(r.u8(CTL_KIND), 17);
    // The control also holds number and ASCII settings with a macro switched on, from display().
    // The flag must be 0 because only the settings of the current mode are compiled.
    QCOMPARE(r.u8(CTL_MACRO_FLAG), 0);
    QVERIFY(r.zero(160, 164));
    QCOMPARE(r.u8(CTL_DT_SHOW_DATE), 1);
    QCOMPARE(r.u8(CTL_DT_SHOW_TIME), 1);
    QCOMPARE(r.u8(CTL_DT_SHOW_WEEK), 1);
    QCOMPARE(r.i16(CTL_DT_ALIGN), int(DD_ALIGN_RIGHT));
    QCOMPARE(r.i16(CTL_DT_TEXT_Y), 35);
    QCOMPARE(r.i16(CTL_DT_FONT_TYPE), 1);
    QCOMPARE(r.i16(CTL_DT_FONT_SIZE), 3);
    QCOMPARE(r.i16(CTL_DT_DATE_FORMAT), 5);
    QCOMPARE(r.i16(CTL_DT_TIME_FORMAT), 3);
    QCOMPARE(r.i32(CTL_DT_COLOR), 0x090807);
    QCOMPARE(r.i32(CTL_DT_BACK_COLOR), 0x0C0B0A);
    QVERIFY(r.zero(CTL_DT_END, CONTROL_RECORD_SIZE));

    // A text child with another name has no text rectangle.
    for (QGraphicsItem *child : d->childItems()) {
        if (VtlItemData::name(child) == "mText")
            child->setData(VtlItemData::Name, "other");
    }
    // mTextItem still points to the renamed part, yet the rectangle is empty: the compile finds
    // the text by its name among the children. The range covers the four 16-bit fields from x to
    // height, hence the + 2.
    QVERIFY(Record{d->compileRecord(ControlContext::defaults(), 0)}.zero(CTL_DT_TEXT_X, CTL_DT_TEXT_H + 2));
}

void TestDataDisplay::addressListByMode()
{
    // Labels and type names are picked by this global when they are asked for, so it has to be set
    // before the list is built.
    englishUi = true;
    std::unique_ptr<DataDisplayItem> d(display(0));
    QVector<AddressRef> list = d->addressList();
    QCOMPARE(list.size(), 5);   // the touch address, then monitor, input, maximum, minimum
    // The list points at the control's own fields, not at copies, so a change made through an
    // entry changes the control. The entries are valid only as long as the control is.
    QCOMPARE(list.at(1).pAddress, &d->numeric.addrMonitor);
    QCOMPARE(list.at(1).sLabel, QString("Display date monitoring word addr"));
    QCOMPARE(list.at(2).pAddress, &d->numeric.addrInput);
    QCOMPARE(list.at(3).pAddress, &d->numeric.addrInputMax);
    QCOMPARE(list.at(4).pAddress, &d->numeric.addrInputMin);
    d->mode = 1;
    list = d->addressList();
    QCOMPARE(list.size(), 3);
    QCOMPARE(list.at(1).sLabel, QString("The numerical display monitor word address"));
    d->mode = 2;
    // A date/time display monitors nothing, so only the touch address is left.
    QCOMPARE(d->addressList().size(), 1);
    QCOMPARE(d->typeName(), QString("Data display"));
    englishUi = false;
    QCOMPARE(d->typeName(), QString("数值显示器"));
}

void TestDataDisplay::statePicturesBlankAndRestore()
{
    // The compile renders the normal, above-high and below-low pictures: the text child
    // turns blank on the range colour, then the editor look comes back.
    std::unique_ptr<DataDisplayItem> d(display(0));
    // Full opacity makes the rendered pixels equal the configured colours. With the 200 from
    // display() they would be blends.
    d->numeric.nAlpha = 255;
    QGraphicsScene scene;
    scene.addItem(d.get());
    auto *text = dynamic_cast<QSimpleTextItem *>(d->mTextItem);
    QVERIFY(text);
    // Pattern 1 is the solid fill. With pattern 0 the text child is see-through and its range
    // colour would not appear in the picture.
    text->setPattern(1);
    const QRectF area = d->sceneBoundingRect();
    QCOMPARE(area.size(), QSizeF(120, 40));

    // State 1 takes the above-high colour "0+255+0" and state 2 the below-low colour "255+255+0".
    d->changeStatePicture(1, 0);
    QCOMPARE(text->text(), QString());
    QCOMPARE(text->backColor().rgb(), QColor(0, 255, 0).rgb());
    QCOMPARE(text->zValue(), 3.0);
    QImage high = render(scene, area);
    QCOMPARE(high.size(), QSize(120, 40));
    // The text child covers x 10 to 110 and y 5 to 35 of the picture, so (60, 20) lies inside it,
    // while (3, 2) shows only the background.
    QCOMPARE(high.pixelColor(60, 20).rgb(), QColor(0, 255, 0).rgb());   // inside the text child
    QCOMPARE(high.pixelColor(3, 2).rgb(), QColor(0, 0, 255).rgb());     // the background

    d->changeStatePicture(2, 0);
    QCOMPARE(render(scene, area).pixelColor(60, 20).rgb(), QColor(255, 255, 0).rgb());

    d->changeState(0, 0);
    // The part is fetched again from the control, so the checks read whatever text child it holds
    // after the restore.
    text = dynamic_cast<QSimpleTextItem *>(d->mTextItem);
    QCOMPARE(text->text(), QString("1234"));
    QCOMPARE(text->backColor().rgb(), QColor(0, 0, 255).rgb());
    QCOMPARE(text->zValue(), 1.0);
    QCOMPARE(text->font().pixelSize(), 32);   // font size index 2
    QVERIFY(!d->bRestorePending);
    // The background was rebuilt as the plain rectangle of the value background.
    QCOMPARE(render(scene, area).pixelColor(3, 2).rgb(), QColor(0, 0, 255).rgb());
    // A scene deletes the items still in it. Taken out here, the control is deleted once, by the
    // unique_ptr.
    scene.removeItem(d.get());
}

void TestDataDisplay::aPictureTakesTheTextsBackground_data()
{
    QTest::addColumn<int>("pictureType");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("patternBefore");
    QTest::addColumn<bool>("overAPicture");
    QTest::addColumn<int>("patternAfter");
    const struct { const char *name; int type; const char *file; bool picture; } kinds[] = {
        {"bitmap", 0, "back.png", true},
        {"bitmap not there", 0, "missing.png", false},
        {"vector", 1, ":/btn/images/default.vvg", true},
        {"none", 3, "", false},
    };
    for (const auto &k : kinds) {
        for (int before : {0, 1, 2}) {
            // Over a picture the text is see-through; over the plain background a
            // see-through text takes the solid pattern and any other pattern stays.
            const int after = k.picture ? 0 : (before == 0 ? 1 : before);
            QTest::newRow(qPrintable(QStringLiteral("%1, pattern %2").arg(QLatin1String(k.name)).arg(before)))
                << k.type << QString::fromLatin1(k.file) << before << k.picture << after;
        }
    }
}

// The dialog's picture choice: the picture replaces the background part, and the text over
// it keeps or loses its own background by what lies under it.
void TestDataDisplay::aPictureTakesTheTextsBackground()
{
    QFETCH(int, pictureType);
    QFETCH(QString, file);
    QFETCH(int, patternBefore);
    QFETCH(bool, overAPicture);
    QFETCH(int, patternAfter);
    QImage bitmap(8, 8, QImage::Format_RGB32);
    bitmap.fill(Qt::red);
    // Only back.png is written. The "bitmap not there" row names a file that does not exist and
    // must end like the row without a picture, with a plain rectangle.
    QVERIFY(bitmap.save(env.path(QStringLiteral("back.png"))));
    // Resource paths and the empty path are passed on unchanged; other names are placed in the
    // test folder.
    const QString path = file.startsWith(QLatin1Char(':')) || file.isEmpty() ? file : env.path(file);
    std::unique_ptr<DataDisplayItem> d(display(0));
    auto *text = dynamic_cast<QSimpleTextItem *>(d->mTextItem);
    QVERIFY(text);
    text->setPattern(patternBefore);
    // display() hides the frame. It is shown first here so that the check below can see it being
    // switched off over a picture.
    text->setFrameVisible(true);
    d->changePicture(path, pictureType, 255, QColor(0, 0, 255));
    QCOMPARE(d->mPictureItem->type() == QRectItem::Type, !overAPicture);
    QCOMPARE(text->pattern(), patternAfter);
    QCOMPARE(text->frameVisible(), !overAPicture);
    // The text stays the top part, over the new picture.
    QCOMPARE(d->childItems().last(), d->mTextItem);
    // The new part takes over the box of the old one: the control's position (20, 30) and the
    // background's size of 120 by 40.
    QCOMPARE(d->mPictureItem->sceneBoundingRect(), QRectF(20, 30, 120, 40));
}

using Change = std::function<void(DataDisplayItem *, QGraphicsScene *)>;

void TestDataDisplay::openRefreshGivesWhatTheLongWayGives_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<Change>("change");
    const auto back = [](DataDisplayItem *d) { return static_cast<QRectItem *>(d->mPictureItem); };
    const QVector<QPair<const char *, Change>> changes = {
        {"as read", [](DataDisplayItem *, QGraphicsScene *) {}},
        {"another colour", [=](DataDisplayItem *d, QGraphicsScene *) { back(d)->setBackColor(QColor(1, 2, 3)); }},
        {"another alpha", [=](DataDisplayItem *d, QGraphicsScene *) { back(d)->setAlpha(77); }},
        {"a frame", [=](DataDisplayItem *d, QGraphicsScene *) { back(d)->setLineType(1); }},
        {"a pattern", [=](DataDisplayItem *d, QGraphicsScene *) { back(d)->setPattern(2); }},
        {"the part moved", [=](DataDisplayItem *d, QGraphicsScene *) { back(d)->moveBy(3, -2); }},
        {"its box moved", [=](DataDisplayItem *d, QGraphicsScene *) { back(d)->setRect(QRectF(2, 3, 50, 20)); }},
        {"its box off its origin, in the same place", [=](DataDisplayItem *d, QGraphicsScene *) {
             const QRectF r = back(d)->rect();
             // The qualified call goes around QRectItem's own setRect() and shifts only the box
             // inside the item. For a box at (0, 0) the origin becomes (3.25, -1.5), and the
             // moveBy() after it cancels that, so the rectangle covers the same place as before.
             back(d)->QGraphicsRectItem::setRect(r.translated(3.25, -1.5));
             back(d)->moveBy(-3.25, 1.5);
         }},
        {"its box off its origin, moved", [=](DataDisplayItem *d, QGraphicsScene *) {
             // Here nothing cancels the shift, so the rectangle really lies 4 to the right and 6
             // down.
             back(d)->QGraphicsRectItem::setRect(back(d)->rect().translated(4, 6));
         }},
        {"smaller than the text", [=](DataDisplayItem *d, QGraphicsScene *) { back(d)->setRect(QRectF(0, 0, 20, 10)); }},
        {"rotated", [=](DataDisplayItem *d, QGraphicsScene *) { back(d)->setRotation(90); }},
        {"above the text", [=](DataDisplayItem *d, QGraphicsScene *) { back(d)->setZValue(2); }},
        {"hidden", [=](DataDisplayItem *d, QGraphicsScene *) { back(d)->setVisible(false); }},
        {"selectable", [=](DataDisplayItem *d, QGraphicsScene *) { back(d)->setFlags(QGraphicsItem::ItemIsSelectable); }},
        {"with an ID", [=](DataDisplayItem *d, QGraphicsScene *) { back(d)->itemId = 5; }},
        {"another name", [=](DataDisplayItem *d, QGraphicsScene *) { back(d)->setName("1001"); }},
        {"the control moved", [](DataDisplayItem *d, QGraphicsScene *) { d->setPos(5, 7); }},
        {"in a scene", [](DataDisplayItem *d, QGraphicsScene *scene) { scene->addItem(d); }},
        {"a see-through text", [](DataDisplayItem *d, QGraphicsScene *) {
             static_cast<QSimpleTextItem *>(d->mTextItem)->setPattern(0);
         }},
        {"the text rotated", [](DataDisplayItem *d, QGraphicsScene *) { d->mTextItem->setRotation(90); }},
        {"a third part", [](DataDisplayItem *d, QGraphicsScene *) {
             d->addToGroup(new QRectItem(QRectF(0, 0, 4, 4), nullptr));
         }},
    };
    for (int mode : {0, 1, 2})
        for (const auto &c : changes)
            QTest::addRow("mode %d, %s", mode, c.first) << mode << c.second;
}

// The open's refresh keeps a plain background only where it is what a new one would be: the
// control, its parts and its save are what a background made anew gives, whatever was
// changed on the part, the text or the control before.
void TestDataDisplay::openRefreshGivesWhatTheLongWayGives()
{
    QFETCH(int, mode);
    QFETCH(Change, change);
    std::unique_ptr<DataDisplayItem> source(display(mode));
    {
        // Saved as the studio saves it, with the background a refresh made.
        FastPaths::Off off;
        // The full refresh runs while the fast paths are off, so the saved background is one made
        // anew and not the bare rectangle that display() builds.
        source->changeState(0, 0);
    }
    const QByteArray bytes = saved(*source);
    // Both controls are read from the same bytes and get the same change, so a difference at the
    // end can only come from the refresh.
    std::unique_ptr<DataDisplayItem> fast(reloaded<DataDisplayItem>(bytes, source->kind()));
    std::unique_ptr<DataDisplayItem> slow(reloaded<DataDisplayItem>(bytes, source->kind()));
    QVERIFY(fast && slow && fast->mPictureItem && fast->mTextItem);
    QGraphicsScene fastScene, slowScene;
    change(fast.get(), &fastScene);
    change(slow.get(), &slowScene);
    // The text is looked up again among the parts before the refresh, on both sides alike, since
    // the change may have altered the parts.
    fast->mTextItem = fast->textItem();
    // Kept only to compare pointers afterwards: the same pointer means that the refresh left the
    // background in place.
    QGraphicsItem *const readBack = fast->mPictureItem;
    fast->changeState(fast->currentState(), 0);
    // The background just read, and one from the dialog whose box is off its origin, are what
    // a new one would be: they stay.
    const QByteArray tag(QTest::currentDataTag());
    // Tags begin with the mode, as in "mode 0, as read", so only their end is compared. In the
    // other rows the test does not ask whether the part was kept, just that the outcome is equal.
    if (tag.endsWith("as read") || tag.endsWith("in the same place"))
        QCOMPARE(fast->mPictureItem, readBack);
    {
        FastPaths::Off off;
        slow->mTextItem = slow->textItem();
        slow->changeState(slow->currentState(), 0);
    }
    QCOMPARE(ItemTree::of(fast.get()), ItemTree::of(slow.get()));
    QCOMPARE(fast->nPictureKind, slow->nPictureKind);
    QCOMPARE(saved(*fast), saved(*slow));
    // Only the "in a scene" row put the controls into these scenes; for the others the call
    // changes nothing. They must be out before the scenes end, as a scene deletes what it still
    // holds.
    fastScene.removeItem(fast.get());
    slowScene.removeItem(slow.get());
    QGraphicsScene a, b;
    a.addItem(fast.get());
    b.addItem(slow.get());
    // The area covers both controls, so a part that sticks out on one side only is compared too.
    const QRectF area = fast->sceneBoundingRect() | slow->sceneBoundingRect();
    QVERIFY(render(a, area) == render(b, area));
    a.removeItem(fast.get());
    b.removeItem(slow.get());
}

void TestDataDisplay::cloneKeepsSettingsAndParts()
{
    std::unique_ptr<DataDisplayItem> d(display(1));
    d->setData(VtlItemData::Name, "dd");
    // Clone() returns a more general pointer. If the copy were of another class, the cast would
    // give null and the next check would fail.
    std::unique_ptr<DataDisplayItem> copy(dynamic_cast<DataDisplayItem *>(d->Clone()));
    QVERIFY(copy);
    QCOMPARE(copy->childItems().size(), d->childItems().size());
    QVERIFY(copy->mTextItem);
    QCOMPARE(copy->sceneBoundingRect(), d->sceneBoundingRect());
    // Comparing whole records covers the settings the compile reads in one step, without naming
    // each field.
    QCOMPARE(copy->compileRecord(ControlContext::defaults(), 0), d->compileRecord(ControlContext::defaults(), 0));
    QCOMPARE(copy->securityInfo().bTouchEnabled, true);
}

void TestDataDisplay::failedAppendCountsAnError()
{
    QVERIFY(QDir(env.programFolder()).mkpath("compile/ControlPara.dat"));   // a folder: no append
    std::unique_ptr<DataDisplayItem> d(display(0));
    int errors = 0;
    // The count is raised through the pointer and never reset by the call. That is why the
    // successful compile below must leave it at 1.
    d->compileItem(ControlContext::defaults(), 0, &errors, 0);
    QCOMPARE(errors, 1);
    // The folder has to be gone before the next try, since a file of that name cannot be created
    // beside it.
    QVERIFY(QDir(env.programFolder()).rmdir("compile/ControlPara.dat"));
    d->compileItem(ControlContext::defaults(), 0, &errors, 0);
    QCOMPARE(errors, 1);
    // Exactly one record in the file: the failed try left nothing behind and the second one wrote
    // its record once.
    QCOMPARE(QFileInfo(env.path("compile/ControlPara.dat")).size(), qint64(CONTROL_RECORD_SIZE));
}

VTL_TEST_MAIN(TestDataDisplay)
#include "tst_datadisplay.moc"
