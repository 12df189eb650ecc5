// The message display: its stream at both sides of version 112 and the conversion of older
// projects, the states and languages it shows, pads and lists, its copy, its record and its
// block of texts.
#include "../controls/controlfixture.h"
#include "common/testmain.h"
#include "common/testenv.h"
#include "controls/compilestate.h"
#include "controls/controlparts.h"
#include "controls/controlpicturefactory.h"
#include "controls/messagedisplay/messageshowattr.h"
#include "core/globals.h"
#include "items/itempropertyeditor.h"
#include "items/qsimpletextitem.h"
#include "items/vtlitemdata.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace ControlFixture;

namespace {

// The text, font colour and size come from the caller. The other fields get fixed values that
// differ from one another and from those a converted old file gets, so a swapped or lost field
// shows in a comparison.
MessageTextRecord textMessagedisplay(const QString &t, const QColor &font, int size = 16)
{
    MessageTextRecord r;
    r.sText = t;
    r.sFontName = "Sans";
    r.nFontIndex = 3;
    r.nFontSize = qint16(size);
    r.fontColor = font;
    r.frameColor = QColor(1, 2, 3);
    r.foreColor = QColor(4, 5, 6);
    r.backColor = QColor(7, 8, 9);
    r.nPattern = 2;
    return r;
}

// A display at (10, 20) with the dialog's three parts, states x languages texts "s<i>l<j>".
std::unique_ptr<QMessageShowAttr> display(int stateCount, int languages)
{
    auto d = std::make_unique<QMessageShowAttr>();
    ControlPictureFactory factory;
    // Qt's addToGroup leaves a part where it stands in the scene, so the parts go in while the
    // group is still at the origin and the move to (10, 20) takes them along.
    for (QGraphicsItem *part : factory.createTextBoxItems())
        d->addToGroup(part);
    d->setPos(10, 20);
    d->monitorAddress.sShowAddr = "LW12";
    // The count is a field of its own beside the list, and the loop below keeps the two equal:
    // display(3, 2) gives a count of 3 and three states with two texts each.
    d->nStateCount = qint16(stateCount);
    d->nMoveDirection = 1;
    d->nMoveSpeed = 5;
    d->sSpare = "spare";
    for (int s = 0; s < stateCount; ++s) {
        MessageStateRecord st;
        // The state's own values differ from its texts' (pattern 3 against 2), which lets the
        // version 111 case tell where a converted text got its pattern.
        st.nSpare = 7;
        st.nPattern = 3;
        // State 0 is red in every language and the later states blue. The padding test and the
        // colour bytes of the text block both rely on this split.
        for (int l = 0; l < languages; ++l)
            st.texts.append(textMessagedisplay(QString("s%1l%2").arg(s).arg(l), s == 0 ? QColor(255, 0, 0) : QColor(0, 0, 255)));
        d->states.append(st);
    }
    return d;
}

QString shownText(QMessageShowAttr &d)
{
    auto *t = dynamic_cast<QSimpleTextItem *>(ControlParts::childNamed(&d, "mText"));
    return t ? t->text() : QString("<none>");
}

} // namespace

// The tests share one TestEnv, the global englishUi and the files in its compile folder, which
// stay from one test to the next. A test that compares file sizes or contents therefore removes
// its files first.
class TestMessageDisplay : public QObject
{
    Q_OBJECT
    TestEnv env;

private slots:
    // QtTest calls init() before each test function and data row. statesTextsAndLabels leaves
    // englishUi on, and the later tests that expect Chinese error texts would fail without this
    // reset.
    void init() { englishUi = false; }
    void streamRoundTripsAtBothVersions_data();
    void streamRoundTripsAtBothVersions();
    void damagedStreamsAreRefused();
    void statesTextsAndLabels();
    void languageEntriesArePaddedAndCut();
    void showingAStateAndItsPicture();
    void cloneCopiesEverything();
    void recordAndTextBlockAtTheirOffsets();
    void textsAreCutOnACharacterBoundary();
    void displaysAreNumberedAndTooManyTextsRefused();
    void failedWritesCountAnError();
};

// 112 and 113 take the branch above 111 in the test and 111 the other, so the rows stand on both
// sides of the format change.
void TestMessageDisplay::streamRoundTripsAtBothVersions_data()
{
    QTest::addColumn<int>("version");
    QTest::newRow("113") << 113;
    QTest::newRow("112") << 112;
    QTest::newRow("111") << 111;
}

void TestMessageDisplay::streamRoundTripsAtBothVersions()
{
    QFETCH(int, version);
    // Neither saved() nor reloaded() is given the version. It comes from this object, which must
    // therefore stay in scope around both calls.
    ProjectVersion v(version, 2);
    v.context.sizeText = "7.0 inch";
    auto d = display(3, 2);
    // Values other than zero, so that a field the stream drops is noticed: under 111 the state 2
    // survives while the language falls back to 0.
    d->nCurrentState = 2;
    d->nCurrentLanguage = 1;
    d->b32Bit = true;
    auto back = reloaded<QMessageShowAttr>(saved(*d), 35);
    QVERIFY(back);
    QCOMPARE(back->nStateCount, qint16(3));
    QCOMPARE(back->states.size(), 3);
    QCOMPARE(back->nCurrentState, 2);
    QCOMPARE(back->b32Bit, true);
    QCOMPARE(back->sSpare, QString("spare"));
    QCOMPARE(back->monitorAddress.sShowAddr, QString("LW12"));
    QCOMPARE(back->nMoveDirection, qint16(1));
    QCOMPARE(back->nMoveSpeed, qint16(5));
    QCOMPARE(back->childItems().size(), 3);
    // Second state, second language: the newer form keeps its own text "s1l1", while an older
    // stream has just the first language's "s1l0" to give it.
    const MessageTextRecord &r = back->states.at(1).texts.at(1);
    if (version > 111) {
        QCOMPARE(back->nCurrentLanguage, qint16(1));
        QCOMPARE(back->states.at(1).nSpare, 7);
        QCOMPARE(r.sText, QString("s1l1"));
        QCOMPARE(r.sFontName, QString("Sans"));
        QCOMPARE(r.nFontIndex, 3);
        QCOMPARE(r.frameColor, QColor(1, 2, 3));
        QCOMPARE(r.nPattern, 2);
    } else {
        // Old files: every language starts with the first one's text, in the state's look.
        QCOMPARE(back->nCurrentLanguage, qint16(0));
        QCOMPARE(back->states.at(1).nSpare, 0);
        QCOMPARE(r.sText, QString("s1l0"));
        // The blue is state 1's font colour and the pattern 3 below is the state's, not the 2 of
        // the saved text. Font name, index, size and frame colour are fixed values in place of
        // Sans, 3, 16 and (1, 2, 3).
        QCOMPARE(r.fontColor, QColor(0, 0, 255));
        QCOMPARE(r.sFontName, QString("宋体"));
        QCOMPARE(r.nFontIndex, 0);
        QCOMPARE(r.nFontSize, qint16(24));
        QCOMPARE(r.frameColor, QColor(224, 224, 224));
        QCOMPARE(r.nPattern, 3);
    }
}

void TestMessageDisplay::damagedStreamsAreRefused()
{
    ProjectVersion v(113, 2);
    auto d = display(3, 2);
    // The cuts below start with only the last byte missing and go down in steps of 7. The
    // fixture's texts, fonts and parts make the stream long enough for the cuts to fall in many
    // different fields.
    const QByteArray bytes = saved(*d);
    // Every cut of the stream is refused, never read past.
    for (int cut = bytes.size() - 1; cut > 0; cut -= 7)
        QVERIFY2(!reloaded<QMessageShowAttr>(bytes.left(cut), 35), qPrintable(QString::number(cut)));

    // A negative or huge state count where the first block's count lies.
    auto empty = std::make_unique<QMessageShowAttr>();
    for (QGraphicsItem *part : ControlPictureFactory().createTextBoxItems())
        empty->addToGroup(part);
    empty->nStateCount = 0;
    // With no states the count is the last value written, so it can be patched from the end of the
    // stream without knowing the offset of anything before it.
    QByteArray none = saved(*empty);
    // The full block of an empty display ends: i16 language, i32 count 0.
    for (qint32 bad : {qint32(-1), qint32(0x7fffffff)}) {
        QByteArray damaged = none;
        const int at = damaged.size() - 4;
        // QDataStream writes integers with the highest byte first, so 0x7fffffff goes in as 7f ff
        // ff ff and -1 as four ff bytes.
        damaged[at] = char(bad >> 24);
        damaged[at + 1] = char(bad >> 16);
        damaged[at + 2] = char(bad >> 8);
        damaged[at + 3] = char(bad);
        QVERIFY(!reloaded<QMessageShowAttr>(damaged, 35));
    }
    // The same bytes undamaged do load, which shows that the refusals above came from the count
    // alone.
    QVERIFY(reloaded<QMessageShowAttr>(none, 35));
}

void TestMessageDisplay::statesTextsAndLabels()
{
    auto d = display(3, 2);
    QCOMPARE(d->stateNames(), QStringList({"状态0", "状态1", "状态2"}));
    QCOMPARE(d->typeName(), QString("消息显示器"));
    const ItemTextList list = d->textList();
    // The list runs through all states of one language before the next, so an entry's place is
    // language * 3 + state here: place 4 is language 1, state 1, text "s1l1".
    QCOMPARE(list.languageIndexes, QVector<int>({0, 0, 0, 1, 1, 1}));
    QCOMPARE(list.stateIndexes, QVector<int>({0, 1, 2, 0, 1, 2}));
    QCOMPARE(list.stateLabels.at(3), QString("状态:0"));
    QCOMPARE(list.texts.at(4), QString("s1l1"));

    // The first write is in range. The other three each break one bound of a display with states 0
    // to 2 and languages 0 to 1, and must be ignored without growing a list.
    d->setStateText(2, 1, "new");
    d->setStateText(3, 0, "out");
    d->setStateText(0, 2, "out");
    d->setStateText(-1, 0, "out");
    QCOMPARE(d->states.at(2).texts.at(1).sText, QString("new"));
    for (const QString &t : d->textList().texts)
        QVERIFY(t != "out");

    englishUi = true;
    QCOMPARE(d->typeName(), QString("Message display"));
    SecurityInfo access;
    // Switching the show condition on is what adds the second address. Without it the list would
    // hold the monitored address alone.
    access.bShowEnabled = true;
    access.nShowMode = 0;
    d->setSecurityInfo(access);
    const QVector<AddressRef> refs = d->addressList();
    QCOMPARE(refs.size(), 2);
    QCOMPARE(refs.at(0).sLabel, QString("Msg-display--monitor addr"));
    QCOMPARE(refs.at(0).nFlag, qint16(1));
    // The entry points at the control's own member, not at a copy, so an edit made through the
    // address list reaches the display.
    QCOMPARE(refs.at(0).pAddress, &d->monitorAddress);
    QCOMPARE(refs.at(1).sLabel, QString("Msg display--limits addr"));

    QList<PlcAddress> addresses = d->multiCopyAddresses();
    QCOMPARE(addresses.size(), 1);
    // The list holds copies: the display changes when they are handed back. An empty list, as in
    // the second call, leaves LW40 in place.
    addresses[0].sShowAddr = "LW40";
    d->setMultiCopyAddresses(addresses);
    QCOMPARE(d->monitorAddress.sShowAddr, QString("LW40"));
    d->setMultiCopyAddresses({});
    QCOMPARE(d->monitorAddress.sShowAddr, QString("LW40"));
}

void TestMessageDisplay::languageEntriesArePaddedAndCut()
{
    auto d = display(2, 1);
    // The second argument is the number of languages. Each state starts with one text and gets two
    // more.
    d->ensureLanguageEntries(1, 3);
    QCOMPARE(d->states.at(0).texts.size(), 3);
    const MessageTextRecord &added = d->states.at(1).texts.at(2);
    // An added text is the state's number, so state 1 gets "1" in the new languages, while its
    // look comes from state 0.
    QCOMPARE(added.sText, QString("1"));
    QCOMPARE(added.nStateValue, qint16(1));
    QCOMPARE(added.fontColor, QColor(255, 0, 0));   // state 0's first text is the model
    QCOMPARE(added.sFontName, QString("Sans"));
    // Padding also resets the state's own look: the pattern was 3 from the helper and is 1 now.
    QCOMPARE(d->states.at(1).frameColor, QColor(224, 224, 224));
    QCOMPARE(d->states.at(1).nPattern, 1);

    // The first state already right: no later state is looked at.
    d->states[1].texts.resize(1);
    d->ensureLanguageEntries(1, 3);
    QCOMPARE(d->states.at(1).texts.size(), 1);

    // Cutting drops texts from the end, so the first language's text is the one that stays.
    d->ensureLanguageEntries(1, 1);
    QCOMPARE(d->states.at(0).texts.size(), 1);
    QCOMPARE(d->states.at(0).texts.at(0).sText, QString("s0l0"));
    // A count of no languages keeps one text per state.
    d->ensureLanguageEntries(1, 0);
    QCOMPARE(d->states.at(0).texts.size(), 1);
}

void TestMessageDisplay::showingAStateAndItsPicture()
{
    auto d = display(3, 2);
    // changeState both draws the text and stores the state and language, unlike changeStatePicture
    // below, which empties the drawn text and leaves the stored pair at 2 and 1.
    d->changeState(2, 1);
    QCOMPARE(d->currentState(), 2);
    QCOMPARE(d->currentLanguage(), 1);
    QCOMPARE(shownText(*d), QString("s2l1"));
    d->changeStatePicture(0, 0);
    QCOMPARE(shownText(*d), QString());
    QCOMPARE(d->currentState(), 2);
    QCOMPARE(d->currentLanguage(), 1);
    // One past the last state and one before the first: both are ignored and state 2 stays
    // current.
    d->changeState(3, 0);
    d->changeState(-1, 0);
    QCOMPARE(d->currentState(), 2);
    // Changing the language keeps the state, so "s2l0" appears. Language 5 of a display with two
    // is refused and 0 stays.
    d->changeLanguage(0);
    QCOMPARE(shownText(*d), QString("s2l0"));
    d->changeLanguage(5);
    QCOMPARE(d->currentLanguage(), 0);
}

void TestMessageDisplay::cloneCopiesEverything()
{
    ProjectVersion v(113, 2);
    auto d = display(3, 2);
    d->nCurrentLanguage = 1;
    d->itemId = 77;
    d->setData(VtlItemData::Name, "msg");
    // Clone returns a base pointer and the caller owns the copy. The cast gives null for any other
    // class, which the next check catches.
    std::unique_ptr<QMessageShowAttr> c(dynamic_cast<QMessageShowAttr *>(d->Clone()));
    QVERIFY(c);
    QCOMPARE(c->childItems().size(), 3);
    QCOMPARE(c->itemId, 77);
    QCOMPARE(VtlItemData::name(c.get()), QString("msg"));
    QCOMPARE(c->nCurrentLanguage, qint16(1));
    // Equal scene rectangles mean that the copy has the original's position as well as its size.
    QCOMPARE(c->sceneBoundingRect(), d->sceneBoundingRect());
    QCOMPARE(c->states.size(), 3);
    QCOMPARE(c->states.at(2).texts.at(1).sText, QString("s2l1"));
    QCOMPARE(c->monitorAddress.sShowAddr, QString("LW12"));
}

void TestMessageDisplay::recordAndTextBlockAtTheirOffsets()
{
    ProjectVersion v(113, 2);
    CompileState state;
    v.context.state = &state;
    // Slot 4 matches the index passed to compileRecord below. The two values come back at offsets
    // 12 and 16 of the record.
    v.context.offsets[4] = 0x1234;
    v.context.sizes[4] = 0x500;
    v.context.macros = {QStringLiteral("m0"), QStringLiteral("m1")};
    v.context.compiled = {true, true};
    auto d = display(3, 2);
    d->b32Bit = true;
    // A text box wider than high, so that its width and height cannot stand for each other.
    QGraphicsItem *text = ControlParts::childNamed(d.get(), "mText");
    QVERIFY(text);
    ItemPropertyEditor(text).setWidth(70);
    ItemPropertyEditor(text).setHeight(30);
    QByteArray block;
    QString error;
    // The record is the return value, while the text block and any error come back through the
    // pointers. The third argument is the display's number, stored in byte 161.
    const Record r{d->compileRecord(v.context, 4, 0, &block, &error)};
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(r.b.size(), 640);
    QCOMPARE(r.u8(0), 35);
    // A display runs no macro, whatever macros the project has.
    QCOMPARE(r.u8(1), 0);
    QCOMPARE(r.u8(2), 0);
    QCOMPARE(r.i16(4), 10);
    QCOMPARE(r.i16(6), 20);
    QCOMPARE(r.i16(8), 100);
    QCOMPARE(r.u32(12), 0x1234u);
    QCOMPARE(r.u32(16), 0x500u);
    QCOMPARE(r.u8(160), 1);
    QCOMPARE(r.u8(161), 0);
    QCOMPARE(r.i16(162), 3);
    QCOMPARE(r.i16(164), 1);
    QCOMPARE(r.i16(166), 5);
    QVERIFY(r.zero(168, 176));
    const QRectF t = ControlParts::childNamed(d.get(), "mText")->sceneBoundingRect();
    // Adding 0.5 before the cut to int rounds a positive coordinate to the nearest whole one, as
    // the record has to.
    QCOMPARE(r.i32(176), int(t.x() + 0.5));
    QCOMPARE(r.i32(180), int(t.y() + 0.5));
    QVERIFY(qAbs(t.width() - t.height()) > 10);
    QCOMPARE(r.i32(184), int(t.width() + 0.5));
    QCOMPARE(r.i32(188), int(t.height() + 0.5));
    // The display was built without setting a length: compileRecord writes it into the control's
    // own address, 2 words for a 32-bit value and 1 after b32Bit is cleared.
    QCOMPARE(d->monitorAddress.nLength, 2);
    QCOMPARE(r.u8(195), 2);  // the monitored address's word count
    QCOMPARE(r.i32(228), 16);
    QVERIFY(r.zero(232, 640));

    // Languages first, then states: red FF 00 00 00, blue 00 00 FF 00.
    QCOMPARE(block.size(), 624);
    QCOMPARE(block.mid(0, 4), QByteArray("\xff\x00\x00\x00", 4));
    QCOMPARE(block.mid(104, 4), QByteArray("\x00\x00\xff\x00", 4));
    QCOMPARE(block.mid(4, 5), QByteArray("s0l0\0", 5));
    // Entry 3 is language 1, state 0, at byte 312, with its text 4 bytes further on. Entry 5 at
    // byte 520 is the last one.
    QCOMPARE(block.mid(3 * 104 + 4, 4), QByteArray("s0l1"));
    QCOMPARE(block.mid(5 * 104 + 4, 4), QByteArray("s2l1"));

    d->b32Bit = false;
    const Record r16{d->compileRecord(v.context, 4, 0, &block, &error)};
    QCOMPARE(r16.u8(160), 0);
    // For a single word this byte is 0, not 1, although the address's own length becomes 1.
    QCOMPARE(r16.u8(195), 0);
    QCOMPARE(d->monitorAddress.nLength, 1);
}

void TestMessageDisplay::textsAreCutOnACharacterBoundary()
{
    // "状态" is D7 B4 CC AC in the panel's encoding.
    QCOMPARE(QMessageShowAttr::panelText("状态", 6), QByteArray("\xd7\xb4\xcc\xac\0\0", 6));
    // A text of exactly the field's size fills it with no closing zero, so a reader must stop at
    // the field's end.
    const QByteArray full = QMessageShowAttr::panelText(QString(100, 'a'), 100);
    QCOMPARE(full, QByteArray(100, 'a'));
    QCOMPARE(QMessageShowAttr::panelText(QString(120, 'a'), 100), QByteArray(100, 'a'));
    // 99 ASCII bytes and a two-byte character: the character goes whole, the last byte is 0.
    const QByteArray cut = QMessageShowAttr::panelText(QString(99, 'a') + "状", 100);
    QCOMPARE(cut.size(), 100);
    QCOMPARE(cut.at(99), '\0');
    // 98 + 2 bytes fill the 100 exactly, so here the two-byte character stays.
    const QByteArray fits = QMessageShowAttr::panelText(QString(98, 'a') + "状", 100);
    QCOMPARE(fits.right(2), QByteArray("\xd7\xb4"));
}

void TestMessageDisplay::displaysAreNumberedAndTooManyTextsRefused()
{
    ProjectVersion v(113, 2);
    CompileState state;
    v.context.state = &state;
    QDir(env.programFolder()).mkpath("compile");
    QFile::remove(env.path("compile/Message.dat"));
    QFile::remove(env.path("compile/ControlPara.dat"));
    auto first = display(3, 2);
    auto second = display(1, 2);
    int errors = 0;
    first->compileItem(v.context, 0, &errors, 0);
    second->compileItem(v.context, 1, &errors, 0);
    QCOMPARE(errors, 0);
    // A display's number is the count before it was compiled, hence 0 and 1 in byte 161 of the two
    // 640-byte records checked below.
    QCOMPARE(state.messageCount, 2);
    QFile records(env.path("compile/ControlPara.dat"));
    QVERIFY(records.open(QIODevice::ReadOnly));
    const QByteArray both = records.readAll();
    QCOMPARE(both.size(), 1280);
    QCOMPARE(int(quint8(both.at(161))), 0);
    QCOMPARE(int(quint8(both.at(640 + 161))), 1);
    // The blocks wait for the compile's end, which writes Message.dat whole.
    QVERIFY(!QFile::exists(env.path("compile/Message.dat")));
    QByteArray firstBlock, secondBlock;
    QString why;
    // Calling compileRecord directly gives the expected blocks and leaves the compile's own count
    // and blocks as they were.
    first->compileRecord(v.context, 0, 0, &firstBlock, &why);
    second->compileRecord(v.context, 1, 1, &secondBlock, &why);
    QCOMPARE(firstBlock.size(), 624);
    QCOMPARE(state.messageBlocks, firstBlock + secondBlock);
    // Block sizes at 2 + 2i, little-endian.
    QCOMPARE(state.messageHeader.mid(2, 4), QByteArray("\x70\x02\xd0\x00", 4));

    // 128 states in 6 languages do not fit a block's 16-bit size: refused, nothing written,
    // and the compile's row names the reason.
    auto big = display(128, 6);
    v.context.languages = 6;
    big->compileItem(v.context, 0, &errors, 2);
    QCOMPARE(state.errors, QStringList{"消息显示器的128个状态、6种语言超过最多630条文字"});
    QCOMPARE(state.messageCount, 2);
    QCOMPARE(state.messageBlocks.size(), 624 + 208);
    QCOMPARE(QFileInfo(env.path("compile/ControlPara.dat")).size(), qint64(1280));

    // The 256th display has no number left.
    state.errors.clear();
    // With 255 displays counted the numbers 0 to 254 are taken. The refusal adds a row to the
    // state's errors but leaves the caller's counter at 0.
    state.messageCount = 255;
    second->compileItem(v.context, 0, &errors, 0);
    QCOMPARE(state.errors, QStringList{"消息显示器超过255个"});
    QCOMPARE(errors, 0);
    QCOMPARE(state.messageCount, 255);
}

// Compiled outside a compile, the display writes its block itself.
void TestMessageDisplay::failedWritesCountAnError()
{
    ProjectVersion v(113, 1);
    QFile::remove(env.path("compile/Message.dat"));
    // A folder with the file's name makes opening it for writing fail. The file an earlier test
    // may have left must go first, or the folder could not be made.
    QDir(env.programFolder()).mkpath("compile/Message.dat");
    QFile::remove(env.path("compile/ControlPara.dat"));
    auto d = display(2, 1);
    int errors = 0;
    d->compileItem(v.context, 0, &errors, 0);
    QCOMPARE(errors, 1);
    // The text block is written before the record, so a failed block leaves no record that would
    // refer to it.
    QVERIFY(!QFile::exists(env.path("compile/ControlPara.dat")));
    QDir(env.programFolder()).rmdir("compile/Message.dat");

    // Where the file can be written, two displays compiled on their own add their blocks in turn.
    auto other = display(3, 1);
    errors = 0;
    d->compileItem(v.context, 0, &errors, 0);
    other->compileItem(v.context, 0, &errors, 1);
    QCOMPARE(errors, 0);
    QByteArray dBlock, otherBlock;
    QString why;
    d->compileRecord(v.context, 0, 0, &dBlock, &why);
    other->compileRecord(v.context, 1, 0, &otherBlock, &why);
    // The blocks are 2 and 3 entries long, 208 and 312 bytes, so the comparison at the end also
    // fails if they were stored in the wrong order.
    QVERIFY(!dBlock.isEmpty() && dBlock.size() != otherBlock.size());
    QFile written(env.path("compile/Message.dat"));
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), dBlock + otherBlock);
}

VTL_TEST_MAIN(TestMessageDisplay)
#include "tst_messagedisplay.moc"
