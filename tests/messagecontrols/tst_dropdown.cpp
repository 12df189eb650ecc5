// The drop-down list: its stream and damaged streams, the states a foreign file may bring,
// its lists and copies, the macro check, and its record at the offsets the panel reads.
#include "../controls/controlfixture.h"
#include "common/testmain.h"
#include "common/testenv.h"
#include "common/testaddress.h"
#include "controls/dropdown/dropdownlistitem.h"
#include "core/globals.h"
#include "items/qpixmapitem.h"
#include "items/qrectitem.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace ControlFixture;

namespace {

// Builds a list with one state per value, numbered from 0, and one text in each state. A text that
// is missing becomes empty, because value(i) returns a default past the end: two values with one
// text leave state 1 blank. The rectangle gives the group one drawn part. Several tests rely on
// the fixed colours, style, address and reserved value, so changing them here changes the expected
// bytes there.
std::unique_ptr<DropDownListItem> list(const QStringList &values, const QStringList &texts)
{
    auto d = std::make_unique<DropDownListItem>();
    d->addToGroup(new QRectItem(QRectF(0, 0, 108, 18), nullptr));
    d->wordAddress = TestAddress::word(30, 'd');
    d->dataType = 0;
    d->backColor = QColor(255, 0, 0);
    d->textColor = QColor(255, 255, 255);
    d->direction = 1;
    d->reservedValue = 77;
    DropDownStyle style;
    style.alignment = 1;
    style.fontSize = 24;
    style.color = QColor(1, 2, 3);
    d->styles = {style};
    for (int i = 0; i < values.size(); ++i)
        d->states.append({i, values.at(i), {texts.value(i)}});
    // The count is a field apart from the states, which lets tests make the two disagree.
    d->stateCount = qint32(values.size());
    return d;
}

// Reads the four bytes as an integer and copies the bits into a float, since a pointer cast would
// break the aliasing rules. The bits 0x3FC00000 come out as 1.5.
float f32(const Record &r, int o)
{
    const quint32 bits = r.u32(o);
    float f;
    std::memcpy(&f, &bits, 4);
    return f;
}

} // namespace

// Checks the item without any dialog: most tests build one with list(), then pass it through
// saved() and reloaded() or through compileRecord() and compare the outcome. The TestEnv is a
// member, so its folder is shared by the test functions, and a test that leaves something behind
// there has to clear it.
class TestDropDown : public QObject
{
    Q_OBJECT
    TestEnv env;

private slots:
    // Qt Test calls init() before each test function, so the English setting that
    // listsAndMacroCheck leaves on does not reach the next one.
    void init() { englishUi = false; }
    void streamRoundTrips();
    void damagedStreamsAreRefused();
    void foreignStatesAreClamped();
    void listsAndMacroCheck();
    void cloneAndPictures();
    void recordAtItsOffsets();
    void textsCutOnACharacter_data();
    void textsCutOnACharacter();
    void wordLengthFollowsTheDataType();
    void failedAppendCountsAnError();
};

void TestDropDown::streamRoundTrips()
{
    ProjectVersion v(113);
    auto d = list({"0", "1.5", "abc"}, {"关", "开", "自动"});
    // The extra text and the extra style are there to be dropped: after reloading, state 0 has one
    // text and the list has one style, the first of each.
    d->states[0].texts << "second text";
    d->styles << DropDownStyle();
    d->useMacro = true;
    d->macroName = "m1";
    auto back = reloaded<DropDownListItem>(saved(*d), 39);
    QVERIFY(back);
    QCOMPARE(back->stateCount, 3);
    QCOMPARE(back->states.size(), 3);
    QCOMPARE(back->states.at(0).texts, QVector<QString>({"关"}));
    QCOMPARE(back->states.at(2).valueText, QString("abc"));
    QCOMPARE(back->states.at(2).number, 2);
    QCOMPARE(back->styles.size(), 1);
    QCOMPARE(back->styles.first().fontSize, qint16(24));
    QCOMPARE(back->styles.first().alignment, qint16(1));
    QCOMPARE(back->styles.first().color, QColor(1, 2, 3));
    QCOMPARE(back->wordAddress.sShowAddr, QString("LW30"));
    QCOMPARE(back->backColor, QColor(255, 0, 0));
    QCOMPARE(back->direction, qint16(1));
    QCOMPARE(back->reservedValue, 77);
    QVERIFY(back->useMacro);
    QCOMPARE(back->macroName, QString("m1"));
    // The first pass may drop extras, so the stability check starts from the reloaded item:
    // saving, loading and saving again must give the same bytes.
    QCOMPARE(saved(*back), saved(*reloaded<DropDownListItem>(saved(*back), 39)));
}

void TestDropDown::damagedStreamsAreRefused()
{
    ProjectVersion v(113);
    auto d = list({"0", "1"}, {"a", "b"});
    const QByteArray bytes = saved(*d);
    // Cuts the stream shorter by three bytes at a time, starting one byte below full length; every
    // such prefix must be refused, not loaded in part.
    for (int cut = bytes.size() - 1; cut > 0; cut -= 3)
        QVERIFY2(!reloaded<DropDownListItem>(bytes.left(cut), 39), qPrintable(QString::number(cut)));
    // The state count is the stream's last count: negative or huge is refused.
    const int at = int(bytes.size()) - 2 * (4 + 4 + 2 + 4 + 2) - 4;
    // Each state takes 16 bytes: a 4-byte number, then two strings of a 4-byte length and one
    // 2-byte character. Two states make 32, and the count sits 4 bytes before them. This check
    // confirms the offset before it is damaged; it holds only while values and texts are one
    // character long.
    QCOMPARE(bytes.mid(at, 4), QByteArray::fromHex("00000002"));
    for (qint32 bad : {qint32(-1), qint32(0x7fffffff)}) {
        QByteArray damaged = bytes;
        // The count is written big-endian, as the stream stores it.
        qToBigEndian(bad, damaged.data() + at);
        QVERIFY(!reloaded<DropDownListItem>(damaged, 39));
    }
}

void TestDropDown::foreignStatesAreClamped()
{
    ProjectVersion v(113);
    QStringList values;
    for (int i = 0; i < 20; ++i)
        values << QString::number(i * 10);
    auto d = list(values, values);
    d->stateCount = 3;   // disagrees with the states it holds
    auto back = reloaded<DropDownListItem>(saved(*d), 39);
    QVERIFY(back);
    // Of the 20 saved states the first 16 survive, and the count follows them instead of the
    // stored 3. The last one kept is index 15, whose value is 15 * 10 = 150.
    QCOMPARE(back->states.size(), 16);
    QCOMPARE(back->stateCount, 16);
    QCOMPARE(back->states.last().valueText, QString("150"));
    const Record r{back->compileRecord(v.context, 0)};
    QCOMPARE(r.i32(200), 16);
    QCOMPARE(f32(r, 220 + 4 * 15), 150.0f);

    // A record compiles no more states than it has room for, whatever the count says.
    d->stateCount = 20;
    const Record over{d->compileRecord(v.context, 0)};
    QCOMPARE(over.i32(200), 16);
    // Texts take 16 bytes each from offset 284, so 16 of them end at 540. States 16 to 19 would
    // spill over 540 to 604, and this range would show it.
    QVERIFY(over.zero(548, 640));
}

void TestDropDown::listsAndMacroCheck()
{
    auto d = list({"0", "1"}, {"停", "走"});
    SecurityInfo s;
    s.bTouchEnabled = true;
    s.nTouchMode = 0;
    // The helper makes a word address, so the next lines turn it into a bit address. With touch
    // control enabled, it becomes the second entry of the address list.
    s.addrTouch = TestAddress::word(5, 'd');
    s.addrTouch.bWordAddr = 0;
    s.addrTouch.sRegName = "LB";
    s.addrTouch.sShowAddr = "LB5";
    d->setSecurityInfo(s);
    const QVector<AddressRef> refs = d->addressList();
    QCOMPARE(refs.size(), 2);
    QCOMPARE(refs.at(0).sLabel, QString("下拉框--监视地址"));
    QCOMPARE(refs.at(0).nFlag, 1);
    QCOMPARE(refs.at(0).pAddress->sShowAddr, QString("LW30"));
    QCOMPARE(refs.at(1).sLabel, QString("下拉框--权限地址"));

    const ItemTextList t = d->textList();
    QCOMPARE(t.sName, QString("下拉框"));
    QCOMPARE(t.stateIndexes, QVector<int>({0, 1}));
    QCOMPARE(t.stateLabels, QVector<QString>({"状态0", "状态1"}));
    QCOMPARE(t.texts, QVector<QString>({"停", "走"}));
    // Every row names its language, so the lists stay the same length.
    QCOMPARE(t.languageIndexes, QVector<int>({0, 0}));
    QCOMPARE(d->stateNames(), QStringList({"状态0", "状态1"}));

    QCOMPARE(d->multiCopyAddresses().first().sShowAddr, QString("LW30"));
    // An empty list leaves the address as it was, so LW30 is still expected.
    d->setMultiCopyAddresses({});
    QCOMPARE(d->wordAddress.sShowAddr, QString("LW30"));
    d->setMultiCopyAddresses({TestAddress::word(31, 'd')});
    QCOMPARE(d->wordAddress.sShowAddr, QString("LW31"));

    LocalControlContext c;
    c.macros = {"a", "b"};
    // This list runs parallel to the macro names: "a" is compiled, "b" is not.
    c.compiled = {true, false};
    QString name;
    d->macroName = "zz";
    // With the macro switched off the check passes even for an unknown name, but the name is still
    // reported. Once it is on, -1 means unknown, 0 known but not compiled, and 1 ready to use.
    QCOMPARE(d->checkMacro(c, name), 1);
    QCOMPARE(name, QString("zz"));
    d->useMacro = true;
    QCOMPARE(d->checkMacro(c, name), -1);
    d->macroName = "b";
    QCOMPARE(d->checkMacro(c, name), 0);
    d->macroName = "a";
    QCOMPARE(d->checkMacro(c, name), 1);

    // The texts are chosen when asked for, so the same item now answers in English.
    englishUi = true;
    QCOMPARE(d->typeName(), QString("Drop down list button"));
    QCOMPARE(d->addressList().first().sLabel, QString("DropDownList--monitor addr"));
}

void TestDropDown::cloneAndPictures()
{
    auto d = list({"0", "1", "2"}, {"a", "b", "c"});
    std::unique_ptr<DropDownListItem> copy(dynamic_cast<DropDownListItem *>(d->Clone()));
    QVERIFY(copy);
    // Comparing the saved bytes covers everything the stream holds, without listing the fields.
    QCOMPARE(saved(*copy), saved(*d));

    DropDownListItem empty;
    // A default-built item, with no parts and no states, yields a null clone, so callers have to
    // test for it.
    QVERIFY(!empty.Clone());

    // A picture part goes with a change of state; the drawn parts stay.
    auto *picture = new QPixmapItem;
    d->addToGroup(picture);
    // The two children are the rectangle from list() and the picture. The first state change
    // removes the picture; the second has none to remove and must leave the rectangle.
    QCOMPARE(d->childItems().size(), 2);
    d->changeState(1, 0);
    QCOMPARE(d->childItems().size(), 1);
    d->changeState(0, 0);
    QCOMPARE(d->childItems().size(), 1);
}

void TestDropDown::recordAtItsOffsets()
{
    auto d = list({"0", "1.5", "abc"}, {"off", "on", "auto"});
    d->useMacro = true;
    d->macroName = "m";
    const Record r{d->compileRecord(ControlContext::defaults(), 0)};
    QCOMPARE(r.b.size(), 640);
    QCOMPARE(r.u8(0), 39);
    QCOMPARE(r.u8(1), 1);
    QCOMPARE(r.u8(2), 0);
    QCOMPARE(r.u8(160), 0);
    QCOMPARE(r.i32(200), 3);
    // A colour is stored as red, green, blue and a zero byte.
    QCOMPARE(r.bytes(204, 4), QByteArray::fromHex("ff000000"));
    QCOMPARE(r.bytes(208, 4), QByteArray::fromHex("ffffff00"));
    QCOMPARE(r.i32(212), 24);
    QCOMPARE(r.i16(216), 1);
    QCOMPARE(f32(r, 220), 0.0f);
    QCOMPARE(f32(r, 224), 1.5f);
    // "abc" is not a number, so its value compiles as 0.
    QCOMPARE(f32(r, 228), 0.0f);
    // There are 16 float slots of 4 bytes, from 220 up to 284. Three are used, so the rest, from
    // 232 on, must be zero.
    QVERIFY(r.zero(232, 284));
    QCOMPARE(r.bytes(284, 16), QByteArray("off").append(QByteArray(13, '\0')));
    QCOMPARE(r.bytes(300, 16), QByteArray("on").append(QByteArray(14, '\0')));
    QCOMPARE(r.bytes(316, 16), QByteArray("auto").append(QByteArray(12, '\0')));
    // The 16 text slots run from 284 to 540. Three are used, up to 332, and the other 13 stay
    // zero.
    QVERIFY(r.zero(332, 540));
    QCOMPARE(r.i16(540), 1);
    QCOMPARE(r.i32(544), 77);
    QVERIFY(r.zero(548, 640));
    // The word address: LW30 in the compiled address's number field.
    QVERIFY(!r.zero(164, 200));
}

void TestDropDown::textsCutOnACharacter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("field");
    QTest::newRow("five bytes") << "abcde" << QByteArray("abcde").append(QByteArray(11, '\0'));
    // The panel forces the 16th byte to 0, so a text keeps to 15.
    QTest::newRow("twenty bytes") << "abcdefghijklmnopqrst" << QByteArray("abcdefghijklmno").append('\0');
    // 状态 is D7 B4 CC AC: seven characters and a half would split the eighth.
    QTest::newRow("odd cut keeps whole characters")
        << "a状态状态状态状态" << QByteArray::fromHex("61d7b4ccacd7b4ccacd7b4ccacd7b400");
    // Eight two-byte characters need 16 bytes, but only 15 may be used. Seven take 14, which
    // leaves two zero bytes at the end.
    QTest::newRow("eight characters keep seven") << "状态状态状态状态"
                                                 << QByteArray::fromHex("d7b4ccacd7b4ccacd7b4ccacd7b40000");
}

void TestDropDown::textsCutOnACharacter()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, field);
    auto d = list({"1"}, {text});
    const Record r{d->compileRecord(ControlContext::defaults(), 0)};
    // Offset 284 is the text slot of state 0, the only state here.
    QCOMPARE(r.bytes(284, 16), field);
}

void TestDropDown::wordLengthFollowsTheDataType()
{
    ProjectVersion v(113);
    for (int type = 0; type < 7; ++type) {
        auto d = list({"1"}, {"x"});
        d->dataType = type;
        const Record r{d->compileRecord(v.context, 0)};
        QCOMPARE(r.u8(160), type);
        // Types 1, 3, 5 and 6 take two registers and the others one. The length is checked on the
        // item itself after compiling, then on a reloaded copy.
        const int registers = (type == 1 || type == 3 || type == 5 || type == 6) ? 2 : 1;
        QCOMPARE(d->wordAddress.nLength, registers);
        QCOMPARE(reloaded<DropDownListItem>(saved(*d), 39)->wordAddress.nLength, registers);
    }
}

void TestDropDown::failedAppendCountsAnError()
{
    QDir(env.programFolder()).mkpath("compile");
    // A leftover file would spoil the size check, since records are appended: 640 bytes must be
    // exactly one record.
    QFile::remove(env.path("compile/ControlPara.dat"));
    auto d = list({"0", "1"}, {"a", "b"});
    int errors = 0;
    d->compileItem(ControlContext::defaults(), 0, &errors, 0);
    QCOMPARE(errors, 0);
    QCOMPARE(QFileInfo(env.path("compile/ControlPara.dat")).size(), qint64(640));
    QFile::remove(env.path("compile/ControlPara.dat"));
    // A folder with the file's name makes opening it for writing fail, which raises the same
    // counter from 0 to 1.
    QDir(env.programFolder()).mkpath("compile/ControlPara.dat");
    d->compileItem(ControlContext::defaults(), 0, &errors, 0);
    QCOMPARE(errors, 1);
    // The environment is shared, so the blocking folder is removed again.
    QDir(env.programFolder()).rmdir("compile/ControlPara.dat");
}

// The class with Q_OBJECT is declared in a .cpp file, so the generated .moc has to be included
// after it.
VTL_TEST_MAIN(TestDropDown)
#include "tst_dropdown.moc"
