// The control base and the switch: streams at every version gate, the address and text lists,
// the appearance, the copy, and the compiled record read back through its format header.
#include "common/testenv.h"
#include "items/qpixmapitem.h"
#include "common/testmain.h"
#include "common/testbytes.h"
#include "controls/controlcontext.h"
#include "controls/switch/switchitem.h"
#include "core/globals.h"
#include "core/vtlstream.h"
#include "format/controlpara.h"
#include "items/itemstream.h"
#include "items/qsimpletextitem.h"
#include "project/project.h"
#include "project/projectcontext.h"

#include <QBuffer>
#include <QScopeGuard>
#include <QGraphicsSvgItem>
#include <QtTest>
#include <QtEndian>
#include <cstring>

namespace {

// Saves through the group reference, so the stream holds the full switch record. The pinned stream
// version keeps the encoding fixed, which lets tests compare two results byte for byte.
QByteArray savedSwitch(QItemGroup &item)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    pinStreamVersion(out);
    item.save(out);
    return bytes;
}

// Returns null when the reader refuses the bytes or yields something other than a switch. The
// caller owns the result, so most tests put it straight into a unique_ptr. The optional status
// tells a refusal apart by its stream error.
SwitchItem *reloadedSwitch(const QByteArray &bytes, QDataStream::Status *status = nullptr)
{
    QDataStream in(bytes);
    pinStreamVersion(in);
    QGraphicsItem *item = ItemStream::readItem(in, 10);
    if (status)
        *status = in.status();
    return dynamic_cast<SwitchItem *>(item);
}

// Builds a switch whose fields mostly differ from their defaults, so a field lost in saving,
// copying or compiling shows up as a difference. Many tests rely on the exact numbers set here, so
// changing one means changing their expectations too. The caller owns the result.
SwitchItem *fullSwitch(int type)
{
    auto *s = new SwitchItem;
    s->createDefaultPicture();
    s->setPos(10, 20);
    BitOperation bit;
    bit.addrWrite.sShowAddr = "LB7";
    bit.addrWrite.sAddrNum = "7";
    bit.nOperation = 3;
    bit.bReservedA = true;
    bit.bReservedB = true;
    bit.nReservedC = 0x2345;
    WordOperation word;
    word.nDataType = 6;
    word.dConstant = 2.5;
    word.bSecondAddr = true;
    word.nTotalDigits = 5;
    word.nDecimals = 2;
    ScreenOperation screen;
    screen.sScreenName = "main";
    screen.bChangeLevel = true;
    screen.nNewLevel = 3;
    FunctionOperation function;
    function.nFunction = 4;
    MultiStateOperation multi;
    multi.nStateCount = 3;
    multi.values = {1, 2, 3};
    s->setOperation(type, bit, word, screen, function, multi);
    MonitorParams monitor;
    monitor.nMode = 2;
    // Type 5 gets three states to match the three multi-state values above; the other types get
    // two. The text and picture lists below are sized from this count so that each state has an
    // entry in both.
    monitor.nStateCount = type == 5 ? 3 : 2;
    monitor.customValues = {5, 6};
    s->setMonitorParams(monitor);
    QVector<QVector<StateText>> texts(monitor.nStateCount);
    QVector<StatePicture> pictures(monitor.nStateCount);
    for (int i = 0; i < monitor.nStateCount; ++i) {
        StateText t;
        t.sText = QString("T%1").arg(i);
        t.sFontFamily = "Sans";
        t.nPixelSize = 12 + i;
        t.color = Qt::blue;
        t.nStyle = 1 | 8;
        texts[i] = {t};
        pictures[i].nKind = 3;
        pictures[i].nAlpha = 100;
        pictures[i].backColor = Qt::green;
        // The flicker differs per state, 1 for state 0 and 2 for state 1, so compiledRecord can
        // tell whether the two bytes were swapped.
        pictures[i].nFlicker = i + 1;
    }
    s->setStateAppearance(true, texts, pictures);
    SecurityInfo security;
    // Touch is enabled with mode 0 and notice is enabled, while show stays off. The address list
    // therefore begins with exactly two access addresses, touch and then notice, before those of
    // the operation.
    security.bTouchEnabled = true;
    security.nTouchMode = 0;
    security.bNoticeEnabled = true;
    security.nNoticeBitState = 1;
    s->setSecurityInfo(security);
    s->bUseMacro = true;
    s->sMacroName = "m2";
    s->sMacroEntry = "MACRO_MAIN";
    s->bCloudUpload = true;
    s->nLanguageCount = 1;
    return s;
}

// Makes reads see a chosen file version for as long as the guard lives. The installed pointer
// refers to the guard's own member, so the guard has to outlive every read that depends on it.
struct VersionGuard
{
    explicit VersionGuard(int fileVersion)
    {
        context.fileVersion = fileVersion;
        ControlContext::install(&context);
    }
    // Puts back null, not the context that was installed before, so guards do not nest: ending an
    // inner one also takes away the outer one's version.
    ~VersionGuard() { ControlContext::install(nullptr); }
    LocalControlContext context;
};

using Record = TestBytes::Record;

Record readRecord(const QByteArray &record) { return Record{record}; }

} // namespace

// Qt Test finds the tests through the private slots. A slot ending in _data supplies the rows for
// the slot with the same name without that ending, so the two must be renamed together.
class TestSwitch : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and each data row. Several tests install a
    // context that lives on their own stack and do not remove it, so this reset is what keeps the
    // next test from using it.
    void init() { TestEnv::resetSeams(); ControlContext::install(nullptr); }

    void newControlKeepsItsAccessDefaults();
    void outOfRangeAccessValuesKeepDefaults();
    void baseAddressListFollowsConditions();
    void headerGeometryRounds_data();
    void headerGeometryRounds();
    void headerCarriesAccessPicturesAndMacro();

    void defaultPictureAndStateNames();
    void everyOperationTypeRoundTrips_data();
    void everyOperationTypeRoundTrips();
    void olderStreamsLackTheirGatedFields();
    void filesUpTo111ResetTheLanguage();
    void damagedStreamIsRefusedWhole();
    void hostileStateCountsAreRefused();
    void missingBitmapFallsBackToDefaultPicture();
    void textEntriesFillUpByPanelSize();
    void addressListOfMultiStateSwitch();
    void multipleCopyAddresses();
    void textListAndFonts();
    void cloneEqualsSource();
    void macroStatus();

    void compiledRecord_data();
    void compiledRecord();

private:
    TestEnv env;
};

void TestSwitch::newControlKeepsItsAccessDefaults()
{
    SwitchItem s;
    s.createDefaultPicture();
    std::unique_ptr<SwitchItem> back(reloadedSwitch(savedSwitch(s)));
    QVERIFY(back);
    const SecurityInfo info = back->securityInfo();
    QCOMPARE(info.nTouchMode, 2);
    QCOMPARE(info.nShowMode, 2);
    QVERIFY(!info.bTouchEnabled && !info.bNoticeEnabled && !info.bShowEnabled);
    QCOMPARE(info.addrTouch.sShowAddr, QString("LB0"));
    QCOMPARE(info.addrNotice.sShowAddr, QString("LB0"));
    QCOMPARE(info.addrShow.sShowAddr, QString("LB0"));
}

void TestSwitch::outOfRangeAccessValuesKeepDefaults()
{
    // The access block sits right after the group part; patch its touch mode to 7.
    SwitchItem s;
    s.createDefaultPicture();
    QByteArray bytes = savedSwitch(s);
    QByteArray group;
    {
        QDataStream out(&group, QIODevice::WriteOnly);
        pinStreamVersion(out);
        s.QItemGroup::save(out);
    }
    // One byte precedes the touch mode in the access block, and the mode is a big-endian 32-bit
    // number, so its low byte lies three further on. The stored 00 00 00 02 becomes 00 00 00 07,
    // with the stream length and all later fields unchanged.
    const int modeAt = int(group.size()) + 1;
    bytes[modeAt + 3] = 7;
    std::unique_ptr<SwitchItem> back(reloadedSwitch(bytes));
    QVERIFY(back);
    QCOMPARE(back->securityInfo().nTouchMode, 2);
    QCOMPARE(back->securityInfo().addrTouch.sShowAddr, QString("LB0"));
    QCOMPARE(back->nOperationType, 0);
}

void TestSwitch::baseAddressListFollowsConditions()
{
    SwitchItem s;
    SecurityInfo info;
    info.bTouchEnabled = true;
    // Touch mode 1 needs no control address, so although all three conditions are enabled only
    // notice and show are listed. Switching to mode 0 further down puts the touch address at the
    // front.
    info.nTouchMode = 1;
    info.bNoticeEnabled = true;
    info.bShowEnabled = true;
    info.nShowMode = 0;
    s.setSecurityInfo(info);
    // A function operation adds no address of its own, which leaves just the base control's
    // addresses in the list.
    s.setFunctionOperation(FunctionOperation());
    englishUi = true;
    QVector<AddressRef> list = s.addressList();
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.at(0).sLabel, QString("switch-Unlock notice addr"));
    QCOMPARE(list.at(1).sLabel, QString("switch-Show right control addr"));
    info.nTouchMode = 0;
    s.setSecurityInfo(info);
    list = s.addressList();
    QCOMPARE(list.at(0).sLabel, QString("switch-trigger right control addr"));
    englishUi = false;
    // The label changes with the flag alone, without touching the switch, so labels are built on
    // each call and not kept.
    QCOMPARE(s.addressList().at(0).sLabel, QString("开关-触控权限控制地址"));
}

void TestSwitch::headerGeometryRounds_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("coordinate");
    QTest::newRow("0.4") << 0.4 << 1 << 0;
    QTest::newRow("1.0") << 1.0 << 1 << 1;
    QTest::newRow("1.5") << 1.5 << 2 << 2;
    QTest::newRow("99.4") << 99.4 << 99 << 99;
    QTest::newRow("-3.7") << -3.7 << 1 << -3;
}

void TestSwitch::headerGeometryRounds()
{
    QFETCH(double, value);
    QFETCH(int, size);
    QFETCH(int, coordinate);
    QCOMPARE(int(QVisableItem::recordSize(value)), size);
    QCOMPARE(int(QVisableItem::recordCoordinate(value)), coordinate);
}

void TestSwitch::headerCarriesAccessPicturesAndMacro()
{
    LocalControlContext project;
    project.macros = {"m0", "m1", "m2"};
    // The picture offset and size are filed under 2, the same number that is passed to
    // compileRecord below.
    project.offsets[2] = 1234;
    project.sizes[2] = 5678;
    std::unique_ptr<SwitchItem> s(fullSwitch(4));
    const Record p = readRecord(s->compileRecord(project, 2));
    QCOMPARE(p.u8(CTL_KIND), 10);
    QCOMPARE(p.u8(CTL_MACRO_FLAG), 1);
    QCOMPARE(p.u8(CTL_MACRO_INDEX), 2);
    QCOMPARE(p.u32(CTL_PICTURE_OFFSET), 1234u);
    QCOMPARE(p.u32(CTL_PICTURE_BYTES), 5678u);
    QCOMPARE(p.i16(CTL_X), 10);
    QCOMPARE(p.i16(CTL_Y), 20);
    QCOMPARE(p.i16(CTL_WIDTH), 100);
    QCOMPARE(p.u8(CTL_TOUCH_ENABLED), 1);
    QCOMPARE(p.u8(CTL_NOTICE_ENABLED), 1);
    QCOMPARE(p.i32(CTL_TOUCH_MODE), 0);
    QCOMPARE(p.i32(CTL_NOTICE_BIT_STATE), 1);
    // fullSwitch leaves the show mode alone, so this is the default of 2 going into the record
    // even though the show condition is off.
    QCOMPARE(p.i32(CTL_SHOW_MODE), 2);
    QCOMPARE(p.u8(CTL_NOTICE_ADDR + CADDR_FLAG), 1);
    QCOMPARE(p.u8(CTL_TOUCH_ADDR + CADDR_FLAG), 0);
    QCOMPARE(p.u8(CTL_SHOW_ADDR + CADDR_FLAG), 0);
    QCOMPARE(p.u8(CTL_TOUCH_ADDR + CADDR_DEVICE), int('B'));
    // A macro name missing from the project does not fail the compile: the index becomes 3, the
    // number of macros, one past the last valid index.
    s->sMacroName = "gone";
    QCOMPARE(readRecord(s->compileRecord(project, 0)).u8(CTL_MACRO_INDEX), 3);
}

void TestSwitch::defaultPictureAndStateNames()
{
    SwitchItem s;
    s.createDefaultPicture();
    QCOMPARE(s.childItems().size(), 3);
    QCOMPARE(s.mPictureItem->type(), int(QGraphicsSvgItem::Type));
    QCOMPARE(s.picturePath(), QString(":/btn/images/gray.vvg"));
    QCOMPARE(qRound(s.mPictureItem->sceneBoundingRect().width()), 100);
    auto *text = dynamic_cast<QSimpleTextItem *>(s.mTextItem);
    QVERIFY(text);
    QCOMPARE(text->text(), QString("OFF"));
    MultiStateOperation multi;
    multi.nStateCount = 3;
    s.setMultiStateOperation(multi);
    QCOMPARE(s.stateNames(), QStringList({"状态0", "状态1", "状态2"}));
    englishUi = true;
    QCOMPARE(s.stateNames().last(), QString("State2"));
    englishUi = false;
    // The raw member and the accessor may disagree: currentState() works out its answer and does
    // not simply hand back nCurrentState.
    s.nCurrentState = 2;
    QCOMPARE(s.currentState(), 0);
}

void TestSwitch::everyOperationTypeRoundTrips_data()
{
    QTest::addColumn<int>("type");
    for (int t = 0; t <= 5; ++t)
        QTest::newRow(qPrintable(QString::number(t))) << t;
    QTest::newRow("unknown type 9") << 9;
}

void TestSwitch::everyOperationTypeRoundTrips()
{
    QFETCH(int, type);
    std::unique_ptr<SwitchItem> s(fullSwitch(type));
    // Written directly so that the row with type 9 surely carries 9 into the stream. An unknown
    // type has to survive loading and saving unchanged.
    s->nOperationType = type;
    const QByteArray bytes = savedSwitch(*s);
    std::unique_ptr<SwitchItem> back(reloadedSwitch(bytes));
    QVERIFY(back);
    // Equal bytes cover every saved field at once, but would also match if save left a field out,
    // so a few fields are checked on their own below.
    QCOMPARE(savedSwitch(*back), bytes);
    QCOMPARE(back->nOperationType, type);
    QCOMPARE(back->texts.size(), s->texts.size());
    QVERIFY(back->mTextItem && back->mPictureItem);
    if (type == 5)
        QCOMPARE(back->multiOp.values, QVector<double>({1, 2, 3}));
}

// projectVersion decides which fields save writes, and loadedVersion which fields the reader
// expects. The two must agree for a given block of bytes, or the reader would look for fields that
// were never written.
void TestSwitch::olderStreamsLackTheirGatedFields()
{
    // Version 100 knows no digits, level change, 3D flag, languages or cloud flag.
    Project project;
    const ProjectContext::Scope working(project);
    for (int type : {1, 2}) {
        std::unique_ptr<SwitchItem> s(fullSwitch(type));
        s->nCurrentLanguage = 2;
        s->nLanguageCount = 3;
        project.projectVersion = 113;
        const QByteArray now = savedSwitch(*s);
        project.projectVersion = 100;
        const QByteArray old = savedSwitch(*s);
        // The 3D flag and the cloud flag take 1 byte each and the two language numbers 4 each, 10
        // in all. The word operation adds two 4-byte digit counts, making 18; the screen operation
        // adds a 1-byte flag and a 4-byte level, making 15.
        QCOMPARE(now.size() - old.size(), type == 1 ? 18 : 15);
        project.loadedVersion = 100;
        std::unique_ptr<SwitchItem> back(reloadedSwitch(old));
        QVERIFY(back);
        QCOMPARE(back->wordOp.nTotalDigits, 0);
        QCOMPARE(back->screenOp.bChangeLevel, false);
        QCOMPARE(back->b3DEffect, false);
        QCOMPARE(back->nCurrentLanguage, 0);
        QCOMPARE(back->nLanguageCount, 1);
        QCOMPARE(back->bCloudUpload, false);
        // Both versions go back to 113 so that the second pass starts from the same state as the
        // first.
        project.loadedVersion = 113;
        project.projectVersion = 113;
    }
}

// The same bytes are read twice, so the language fields are present both times. With file version
// 111 the reader still has to step over them but drops their values, using language 0 and a count
// of 1.
void TestSwitch::filesUpTo111ResetTheLanguage()
{
    std::unique_ptr<SwitchItem> s(fullSwitch(0));
    s->nCurrentLanguage = 1;
    s->nLanguageCount = 2;
    const QByteArray bytes = savedSwitch(*s);
    {
        // The inner block ends this guard before the next one is made; its destructor installs
        // null and would otherwise be able to wipe out the newer version.
        VersionGuard old(111);
        std::unique_ptr<SwitchItem> back(reloadedSwitch(bytes));
        QCOMPARE(back->nCurrentLanguage, 0);
        QCOMPARE(back->nLanguageCount, 1);
    }
    VersionGuard now(113);
    std::unique_ptr<SwitchItem> back(reloadedSwitch(bytes));
    QCOMPARE(back->nCurrentLanguage, 1);
    QCOMPARE(back->nLanguageCount, 2);
}

void TestSwitch::damagedStreamIsRefusedWhole()
{
    std::unique_ptr<SwitchItem> s(fullSwitch(5));
    const QByteArray bytes = savedSwitch(*s);
    // Tries every seventh length from the empty stream up to just short of the full one. Each must
    // yield no item at all, never a half-filled switch. A cut may show up as a plain early end or
    // as a value the reader rejects, so either status is accepted.
    for (int cut = 0; cut < bytes.size(); cut += 7) {
        QDataStream::Status status = QDataStream::Ok;
        SwitchItem *back = reloadedSwitch(bytes.left(cut), &status);
        QVERIFY2(!back, qPrintable(QString("cut at %1").arg(cut)));
        QVERIFY(status == QDataStream::ReadPastEnd || status == QDataStream::ReadCorruptData);
    }
}

// A stored state count beyond a switch's states (a 739-byte clipboard block with 2^20 of
// them once took 600 MB) refuses the record before anything is made per state.
void TestSwitch::hostileStateCountsAreRefused()
{
    std::unique_ptr<SwitchItem> s(fullSwitch(1));
    // 237 serves as a marker: its four bytes 00 00 00 ED occur exactly once in the stream, which
    // the two searches below confirm, so the patch is sure to hit the state count. If a new field
    // in fullSwitch ever produced the same bytes, another number would be needed.
    s->monitor.nStateCount = 237;
    const QByteArray bytes = savedSwitch(*s);
    QByteArray marker(4, '\0');
    qToBigEndian(qint32(237), marker.data());
    const int at = bytes.indexOf(marker);
    QVERIFY(at > 0);
    QCOMPARE(bytes.indexOf(marker, at + 1), -1);
    // The unpatched stream must load, even with texts for only two of its 237 states. This shows
    // that the refusals below come from the count itself and not from the missing entries.
    std::unique_ptr<SwitchItem> honest(reloadedSwitch(bytes));
    QVERIFY(honest);
    QCOMPARE(honest->stateCount(), 237);
    // Covers a huge count, the largest 32-bit value, a negative one and the first count above the
    // limit.
    for (const qint32 count : {qint32(1) << 20, qint32(0x7fffffff), qint32(-1), SwitchItem::kMaxStates + 1}) {
        QByteArray damaged = bytes;
        qToBigEndian(count, damaged.data() + at);
        QDataStream::Status status = QDataStream::Ok;
        std::unique_ptr<SwitchItem> back(reloadedSwitch(damaged, &status));
        QVERIFY2(!back, qPrintable(QString::number(count)));
        QCOMPARE(status, QDataStream::ReadCorruptData);
    }
    // Set from code, the count never lists more states than a switch has.
    SwitchItem direct;
    direct.monitor.nStateCount = 1 << 20;
    QCOMPARE(direct.stateNames().size(), int(SwitchItem::kMaxStates));
}

void TestSwitch::missingBitmapFallsBackToDefaultPicture()
{
    SwitchItem s;
    s.createDefaultPicture();
    StatePicture picture;
    picture.nKind = 0;
    picture.sPath = env.path("missing.png");
    StateText text;
    s.setStateAppearance(false, {{text}, {text}}, {picture, picture});
    s.monitor.nMode = 1;
    // Kind 0 asks for a bitmap file. When it cannot be loaded, the stored entry for that state is
    // itself rewritten to kind 1 with the built-in path, so the fallback is more than a matter of
    // display. The replacement picture item must also go below the text, and childItems() lists
    // siblings in stacking order.
    s.changeStatePicture(1, 0);
    QCOMPARE(s.nCurrentState, 1);
    QCOMPARE(s.pictures.at(1).nKind, 1);
    QCOMPARE(s.pictures.at(1).sPath, QString(":/btn/images/default.vvg"));
    QCOMPARE(s.mPictureItem->type(), int(QGraphicsSvgItem::Type));
    // The text stays above the picture.
    QVERIFY(s.childItems().indexOf(s.mTextItem) > s.childItems().indexOf(s.mPictureItem));
}

void TestSwitch::textEntriesFillUpByPanelSize()
{
    for (const QString &size : {QString("7.0 inch"), QString("4.3 inch")}) {
        LocalControlContext project;
        project.sizeText = size;
        ControlContext::install(&project);
        SwitchItem s;
        StateText one;
        one.sText = "x";
        one.nStyle = 3;
        // The last state has its three languages already.
        s.texts = {{one}, {one}, {one, one, one}};
        // Brings each state up to three languages by appending entries only. Existing texts keep
        // their content, and a state that already has three is left as it is.
        s.ensureLanguageEntries(3, 3);
        QCOMPARE(s.texts.at(0).size(), 3);
        QCOMPARE(s.texts.at(1).size(), 3);
        QCOMPARE(s.texts.at(1).at(0).sText, QString("x"));
        // Added entries do not copy the first language: they are empty, black and unstyled, with a
        // pixel size taken from the installed context's panel size, 30 for 7.0 inch and 16 for 4.3
        // inch.
        QCOMPARE(s.texts.at(1).at(2).nPixelSize, size.startsWith("7.0") ? 30 : 16);
        QCOMPARE(s.texts.at(1).at(2).color, QColor(0, 0, 0));
        QCOMPARE(s.texts.at(1).at(2).nStyle, 0);
        QCOMPARE(s.texts.at(1).at(2).sText, QString());
        QCOMPARE(s.texts.at(2).size(), 3);
        QCOMPARE(s.texts.at(2).at(2).sText, QString("x"));
        QCOMPARE(s.texts.at(2).at(2).nStyle, 3);
    }
}

void TestSwitch::addressListOfMultiStateSwitch()
{
    std::unique_ptr<SwitchItem> s(fullSwitch(5));
    s->multiOp.bSameAddress = true;
    s->multiOp.addrMonitor.sShowAddr = "LW9";
    const QVector<AddressRef> list = s->addressList();
    QCOMPARE(list.size(), 4);   // touch and notice, then monitor and write
    QCOMPARE(list.at(2).nFlag, qint16(0));
    QCOMPARE(list.at(3).nFlag, qint16(1));
    // The list holds pointers to addresses, so what they point at is compared. With bSameAddress
    // set, the write address has taken over the monitor address LW9.
    QCOMPARE(*list.at(2).pAddress, *list.at(3).pAddress);
    // Listing addresses also changes the switch: fullSwitch set the monitor mode to 2, and for
    // this multi-state type it is 0 afterwards.
    QCOMPARE(s->monitor.nMode, 0);
}

void TestSwitch::multipleCopyAddresses()
{
    std::unique_ptr<SwitchItem> s(fullSwitch(5));
    PlcAddress a;
    a.sShowAddr = "LW100";
    // Addresses are handed out in order, monitor first and then write. With one address given for
    // two places, the write address keeps its default LB0.
    s->setMultiCopyAddresses({a});
    QCOMPARE(s->multiOp.addrMonitor.sShowAddr, QString("LW100"));
    QCOMPARE(s->multiOp.addrWrite.sShowAddr, QString("LB0"));
    QCOMPARE(s->multiCopyAddresses().size(), 2);
}

void TestSwitch::textListAndFonts()
{
    LocalControlContext project;
    project.languages = 2;
    ControlContext::install(&project);
    std::unique_ptr<SwitchItem> s(fullSwitch(0));
    // A blank font family must not turn up in extraStrings() as an empty entry.
    s->texts[1][0].sFontFamily.clear();
    const ItemTextList list = s->textList();
    QCOMPARE(list.sName, QString("开关"));
    QCOMPARE(list.texts.size(), 4);
    // Texts are grouped by language and by state within it: with two states, language 1 of state 0
    // sits at 1 * 2 + 0 = 2. fullSwitch made one language only, so textList() also fills in the
    // second one the project asks for.
    QCOMPARE(list.languageIndexes, QVector<int>({0, 0, 1, 1}));
    QCOMPARE(list.stateLabels.at(1), QString("状态:1"));
    QCOMPARE(s->extraStrings(), QStringList({"Sans"}));
    s->setStateText(1, 1, "new");
    QCOMPARE(s->texts.at(1).at(1).sText, QString("new"));
    // A state or language outside the texts writes nothing.
    const QVector<QVector<StateText>> before = s->texts;
    // Each point holds a state in x and a language in y. Two states and two languages exist, so 2
    // is the first index outside in either direction.
    for (const QPoint &at : {QPoint(5, 0), QPoint(-1, 0), QPoint(0, -1), QPoint(0, 2), QPoint(2, 0)})
        s->setStateText(at.x(), at.y(), "ignored");
    QCOMPARE(s->texts.size(), before.size());
    for (int state = 0; state < before.size(); ++state) {
        QCOMPARE(s->texts.at(state).size(), before.at(state).size());
        for (int language = 0; language < before.at(state).size(); ++language)
            QCOMPARE(s->texts.at(state).at(language).sText, before.at(state).at(language).sText);
    }
}

void TestSwitch::cloneEqualsSource()
{
    std::unique_ptr<SwitchItem> s(fullSwitch(1));
    s->itemId = 42;
    s->setPos(0, 0);   // the copy takes its parts' geometry in scene coordinates
    std::unique_ptr<QGraphicsItem> copy(s->Clone());
    auto *c = dynamic_cast<SwitchItem *>(copy.get());
    QVERIFY(c);
    QCOMPARE(savedSwitch(*c), savedSwitch(*s));
    QCOMPARE(c->childItems().size(), s->childItems().size());

    // A switch showing a bitmap of its own is copied with that bitmap, where it was.
    QImage image(16, 12, QImage::Format_RGB32);
    image.fill(Qt::green);
    const QString png = env.path("lamp.png");
    QVERIFY(image.save(png));
    StatePicture bitmap;
    bitmap.nKind = 0;
    bitmap.sPath = png;
    StateText text;
    SwitchItem lamp;
    lamp.createDefaultPicture();
    lamp.setStateAppearance(false, {{text}, {text}}, {bitmap, bitmap});
    lamp.changeStatePicture(0, 0);
    // Proves that the bitmap was really loaded. Had it fallen back to the default picture, the
    // item would be an SVG and the copy below would not exercise the bitmap path.
    QCOMPARE(lamp.mPictureItem->type(), int(QPixmapItem::Type));
    std::unique_ptr<QGraphicsItem> lampCopy(lamp.Clone());
    auto *l = dynamic_cast<SwitchItem *>(lampCopy.get());
    QVERIFY(l);
    QCOMPARE(savedSwitch(*l), savedSwitch(lamp));
    QList<QGraphicsItem *> pixmaps;
    for (QGraphicsItem *part : l->childItems())
        if (part->type() == QPixmapItem::Type)
            pixmaps << part;
    // Exactly one pixmap may be among the copied parts; a second would mean that the picture was
    // added twice.
    QCOMPARE(pixmaps.size(), 1);
    QCOMPARE(pixmaps.first()->sceneBoundingRect(), lamp.mPictureItem->sceneBoundingRect());
}

void TestSwitch::macroStatus()
{
    LocalControlContext project;
    project.macros = {"a", "b"};
    project.compiled = {true, false};
    SwitchItem s;
    QString name;
    // The result is 1 when there is nothing left to do, either because no macro is used or because
    // it is compiled. It is 0 when the macro exists but is not compiled, with its name handed
    // back, and -1 when the project has no such macro. The compiled flags match the macro names by
    // position.
    QCOMPARE(s.checkMacro(project, name), 1);
    s.bUseMacro = true;
    s.sMacroName = "b";
    QCOMPARE(s.checkMacro(project, name), 0);
    QCOMPARE(name, QString("b"));
    s.sMacroName = "a";
    QCOMPARE(s.checkMacro(project, name), 1);
    s.sMacroName = "zz";
    QCOMPARE(s.checkMacro(project, name), -1);
}

void TestSwitch::compiledRecord_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("operation");
    for (int t = 0; t <= 5; ++t)
        QTest::newRow(qPrintable(QString("type %1").arg(t))) << t << 3;
    QTest::newRow("momentary bit") << 0 << 2;
    QTest::newRow("value input word") << 1 << 1;
}

void TestSwitch::compiledRecord()
{
    QFETCH(int, type);
    QFETCH(int, operation);
    LocalControlContext project;
    // The switch asks for "main" and the project has "MAIN" in second place; the expected index 1
    // shows that scene names are matched without regard to case.
    project.sceneNames = {"first", "MAIN"};
    std::unique_ptr<SwitchItem> s(fullSwitch(type));
    s->bitOp.nOperation = operation;
    s->wordOp.nOperation = operation;
    const QByteArray record = s->compileRecord(project, 0);
    QCOMPARE(record.size(), int(CONTROL_RECORD_SIZE));
    const Record p = readRecord(record);
    QCOMPARE(p.i16(CTL_SWITCH_FUNCTION), type);
    QCOMPARE(p.u8(CTL_SWITCH_CLOUD_UPLOAD), 1);
    QCOMPARE(p.u8(CTL_SWITCH_3D), 1);
    QCOMPARE(p.u8(CTL_SWITCH_FLICKER0), 1);
    QCOMPARE(p.u8(CTL_SWITCH_FLICKER1), 2);
    // The record has one fixed size for all controls, so the bytes after the switch's own part
    // must be zero.
    for (int i = CTL_SWITCH_END; i < CONTROL_RECORD_SIZE; ++i)
        QCOMPARE(int(record.at(i)), 0);
    // Word and function switches, types 1 and 3, leave the monitor part at zero although
    // fullSwitch gave them monitor settings.
    const bool monitorPart = type == 0 || type == 2 || type == 4 || type == 5;
    QCOMPARE(p.i32(CTL_SWITCH_MONITOR_MODE), monitorPart ? 2 : 0);
    QCOMPARE(p.i32(CTL_SWITCH_MONITOR_STATES), monitorPart ? s->monitor.nStateCount : 0);
    switch (type) {
    case 0:
        QCOMPARE(p.i32(CTL_SWITCH_BIT_OPERATION), operation);
        // The rows with operations 2 and 3 give opposite flags here. The word address below
        // behaves the other way round: its flag is 0 for operation 3 and 1 for operation 1.
        QCOMPARE(p.u8(CTL_SWITCH_BIT_ADDR + CADDR_FLAG), operation == 3 ? 1 : 0);
        QCOMPARE(p.i32(CTL_SWITCH_BIT_ADDR + CADDR_NUMBER), 7);
        QCOMPARE(p.u8(CTL_SWITCH_BIT_RESERVED_A), 1);
        QCOMPARE(p.u8(CTL_SWITCH_BIT_RESERVED_B), 1);
        QCOMPARE(p.i32(CTL_SWITCH_BIT_RESERVED_C), 0x2345);
        break;
    case 1:
        QCOMPARE(s->wordOp.addrWrite.nLength, 2);   // 32-bit float
        QCOMPARE(p.f64(CTL_SWITCH_WORD_CONSTANT), 2.5);
        QCOMPARE(p.i32(CTL_SWITCH_WORD_DIGITS), 5);
        QCOMPARE(p.u8(CTL_SWITCH_WORD_ADDR + CADDR_FLAG), operation == 3 ? 0 : 1);
        QCOMPARE(p.u8(CTL_SWITCH_WORD_SECOND_FLAG), 1);
        break;
    case 2:
        QCOMPARE(p.i32(CTL_SWITCH_SCREEN_INDEX), 1);
        // The name field is ten bytes padded with zeros, and the explicit length is needed for
        // QByteArray to keep them. The 12-character name below is cut to its first ten bytes with
        // no closing zero, and since no scene has that name its index is -1.
        QCOMPARE(p.bytes(CTL_SWITCH_SCREEN_NAME, 10), QByteArray("main\0\0\0\0\0\0", 10));
        QCOMPARE(p.i32(CTL_SWITCH_SCREEN_LEVEL), 3);
        s->screenOp.sScreenName = "0123456789ab";
        QCOMPARE(readRecord(s->compileRecord(project, 0)).bytes(CTL_SWITCH_SCREEN_NAME, 10), QByteArray("0123456789"));
        QCOMPARE(readRecord(s->compileRecord(project, 0)).i32(CTL_SWITCH_SCREEN_INDEX), -1);
        break;
    case 3: QCOMPARE(p.i32(CTL_SWITCH_FUNCTION_CODE), 4); break;
    case 5:
        QCOMPARE(p.i32(CTL_SWITCH_STATE_COUNT), 3);
        s->multiOp.nDataType = 1;
        s->multiOp.bSameAddress = true;
        s->multiOp.addrMonitor.sShowAddr = "LW3";
        // Called for its effect on the switch, not for the record: compiling stores the address
        // length that follows from the data type and copies the monitor address over the write
        // address when both are to be the same.
        s->compileRecord(project, 0);
        QCOMPARE(s->multiOp.addrWrite.nLength, 2);
        QCOMPARE(s->multiOp.addrWrite, s->multiOp.addrMonitor);
        break;
    default: break;
    }
}

VTL_TEST_MAIN(TestSwitch)
#include "tst_switch.moc"
