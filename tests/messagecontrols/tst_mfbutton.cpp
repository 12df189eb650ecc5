// The multi-function button: its stream at both sides of the versions that added fields,
// damaged streams, its picture and texts, lists and copies, and its record.
#include "../controls/controlfixture.h"
#include "common/testmain.h"
#include "common/testenv.h"
#include "controls/mfbutton/mfbtnitem.h"
#include "core/globals.h"
#include "format/mfbutton.h"
#include "items/qsimpletextitem.h"
#include "core/addresscontext.h"
#include "core/plclink.h"

#include <QDir>
#include <QFile>
#include "items/vectorpicture.h"
#include <QtTest>

using namespace ControlFixture;

namespace {

// Builds a panel register by hand: internal(true, 7) is LW7 and internal(false, 3) is LB3. No
// length is set, as compiling decides that for a word from its data type.
PlcAddress internal(bool wordMfbutton, int number)
{
    PlcAddress a;
    a.bWordAddr = wordMfbutton ? 1 : 0;
    a.nRegIndex = wordMfbutton ? 1 : 0;
    a.sRegName = wordMfbutton ? "LW" : "LB";
    a.sAddrNum = QString::number(number);
    a.cNumBase = 'd';
    a.sShowAddr = a.sRegName + a.sAddrNum;
    return a;
}

// The actions count from 1: set ON, set OFF, invert, momentary. The compiled record holds them
// from 0.
MfBtnOperation coil(int number, int action)
{
    MfBtnOperation op;
    op.kind = 1;
    op.bitAddress = internal(false, number);
    op.bitAction = action;
    return op;
}

// The type alone, from 1 to 7, decides how many registers the word takes. The value stays a double
// for all of them.
MfBtnOperation wordMfbutton(int number, int action, int type, double value)
{
    MfBtnOperation op;
    op.kind = 2;
    op.wordAddress = internal(true, number);
    op.wordAction = action;
    op.dataType = type;
    op.value = value;
    return op;
}

// The target is given by name. Its place in the project is looked up at compile time, so the
// stored index is left alone here.
MfBtnOperation screen(int action, const QString &target)
{
    MfBtnOperation op;
    op.kind = 3;
    op.screenAction = action;
    op.targetName = target;
    return op;
}

StateText textMfbutton(const QString &t, const QColor &c, int size = 20)
{
    StateText e;
    e.sFontFamily = "Sans";
    e.sText = t;
    e.nPixelSize = size;
    e.color = c;
    // Two style bits together make 9, so a reader that kept just one of them would fail the round
    // trip.
    e.nStyle = 1 | 8;
    return e;
}

// A button as its dialog leaves it: default picture, one state in languages languages,
// a coil, a word and a screen operation.
std::unique_ptr<MfBtnItem> button(int languages = 2)
{
    auto b = std::make_unique<MfBtnItem>();
    b->createDefaultPicture();
    b->setPos(30, 40);
    QVector<StateText> texts;
    for (int l = 0; l < languages; ++l)
        texts << textMfbutton(QString("go%1").arg(l), l == 0 ? QColor(255, 0, 0) : QColor(0, 0, 255));
    // The outer list holds states and the inner one languages. This button has a single state,
    // whose texts are "go0" in red and "go1" in blue.
    b->stateTexts = {texts};
    StatePicture p;
    p.nKind = 1;
    p.sPath = ":/btn/images/default.vvg";
    p.nFlicker = 2;
    b->statePictures = {p};
    // One operation of each kind, with optional fields set on the word and the screen one so that
    // the stream test covers them too.
    b->operationList = {coil(3, 1), wordMfbutton(7, 2, 3, 1234), screen(1, "Second")};
    b->operationList[1].valueFromAddress = true;
    b->operationList[1].valueAddress = internal(true, 99);
    b->operationList[2].screenFlag = true;
    b->useMacro = true;
    b->macroName = "m1";
    b->macroEntry = "MACRO_MAIN";
    // Negative, so that a reader taking it as unsigned or narrower would be noticed.
    b->spareValue = -5;
    b->use3DEffect = true;
    b->languageIndex = 1;
    b->languageCount = languages;
    return b;
}

} // namespace

// The tests share one TestEnv and its folder on disk, so a test that checks the size of
// ControlPara.dat removes the file first.
class TestMfButton : public QObject
{
    Q_OBJECT
    TestEnv env;

private slots:
    // defaultPictureAndNames leaves englishUi on. Without this reset before each test the Chinese
    // names expected later would not match.
    void init() { englishUi = false; }
    void defaultPictureAndNames();
    void streamRoundTripsAtEachVersion_data();
    void streamRoundTripsAtEachVersion();
    void damagedStreamsAreRefused();
    void storedListsReadBackUpToTheirCapacity_data();
    void storedListsReadBackUpToTheirCapacity();
    void missingPictureShowsTheDefaultButKeepsItsPath();
    void pictureAndTextOfALanguage();
    void languageEntriesArePadded();
    void textsAddressesAndMultiCopy();
    void cloneKeepsEverythingButTheCaches();
    void macroCheckAndHeaderBytes();
    void recordStepsAtTheirOffsets();
    void onlyEightStepsAreCompiled();
    void wordStepsTakeTheRegistersOfTheirType_data();
    void wordStepsTakeTheRegistersOfTheirType();
    void plcStepsArePolledOnlyWhenTheyReadTheirAddress_data();
    void plcStepsArePolledOnlyWhenTheyReadTheirAddress();
    void failedAppendCountsAnError();
};

void TestMfButton::defaultPictureAndNames()
{
    MfBtnItem b;
    b.createDefaultPicture();
    // childItems() returns the parts in stacking order, so the text at place 2 lies above the
    // picture at place 1.
    const QList<QGraphicsItem *> parts = b.childItems();
    QCOMPARE(parts.size(), 3);
    QVERIFY(dynamic_cast<VectorPicture *>(parts.at(1)));
    auto *t = dynamic_cast<QSimpleTextItem *>(parts.at(2));
    QVERIFY(t);
    QCOMPARE(t->text(), QString());
    // All parts fit a 100 by 100 button, with half a unit allowed for the edge.
    for (QGraphicsItem *part : parts)
        QVERIFY(QRectF(0, 0, 100.5, 100.5).contains(part->sceneBoundingRect()));
    QCOMPARE(b.picturePath(), QString(":/btn/images/default.vvg"));
    QCOMPARE(b.kind(), 38);
    QCOMPARE(b.typeName(), QString("多功能按钮"));
    englishUi = true;
    QCOMPARE(b.typeName(), QString("Multifunction button"));
    // The names follow the indicator's state count, which is 0 for a new button, and not the list
    // of texts.
    QVERIFY(b.stateNames().isEmpty());
}

// Each row lies in a different range: below the 3D flag, with the flag but without the language
// fields, and with both.
void TestMfButton::streamRoundTripsAtEachVersion_data()
{
    QTest::addColumn<int>("version");
    QTest::newRow("102: no 3D, no languages") << 102;
    QTest::newRow("111: 3D, no languages") << 111;
    QTest::newRow("113: every field") << 113;
}

void TestMfButton::streamRoundTripsAtEachVersion()
{
    QFETCH(int, version);
    ProjectVersion v(version, 2);
    auto b = button();
    // 0x12345 needs 17 bits. Dropping the top one leaves 0x2345, which is what must come back.
    b->operationList[0].bitAction = 0x12345;   // stored as its low 16 bits
    b->operationList[0].executeType = true;
    b->indicator.nStateCount = 2;
    b->indicator.customValues = {1.5, -2};
    b->stateIndex = 0;
    const QByteArray bytes = saved(*b);
    auto back = reloaded<MfBtnItem>(bytes, 38);
    QVERIFY(back);
    QCOMPARE(back->useMacro, true);
    QCOMPARE(back->macroName, QString("m1"));
    QCOMPARE(back->macroEntry, QString("MACRO_MAIN"));
    QCOMPARE(back->spareValue, -5);
    QCOMPARE(back->stateTexts.size(), 1);
    QCOMPARE(back->stateTexts.at(0).size(), 2);
    QCOMPARE(back->stateTexts.at(0).at(1).sText, QString("go1"));
    QCOMPARE(back->stateTexts.at(0).at(1).color, QColor(0, 0, 255));
    QCOMPARE(back->stateTexts.at(0).at(1).nStyle, 9);
    QCOMPARE(back->statePictures.at(0).nFlicker, 2);
    QCOMPARE(back->operationList.size(), 3);
    QCOMPARE(back->operationList.at(0).bitAction, 0x2345);
    QCOMPARE(back->operationList.at(0).executeType, true);
    QCOMPARE(back->operationList.at(0).bitAddress.sShowAddr, QString("LB3"));
    QCOMPARE(back->operationList.at(1).wordAddress.sShowAddr, QString("LW7"));
    QCOMPARE(back->operationList.at(1).dataType, 3);
    QCOMPARE(back->operationList.at(1).value, 1234.0);
    QCOMPARE(back->operationList.at(1).valueAddress.sShowAddr, QString("LW99"));
    QCOMPARE(back->operationList.at(2).targetName, QString("Second"));
    QCOMPARE(back->operationList.at(2).screenFlag, true);
    QCOMPARE(back->indicator.nStateCount, 2);
    QCOMPARE(back->indicator.customValues, QVector<double>({1.5, -2}));
    // Fields the version does not hold come back as their defaults: no 3D effect, language 0 and a
    // count of one, although both texts were stored.
    QCOMPARE(back->use3DEffect, version > 102);
    QCOMPARE(back->languageIndex, version > 111 ? 1 : 0);
    QCOMPARE(back->languageCount, version > 111 ? 2 : 1);
    QVERIFY(back->pictureItem());
    QVERIFY(back->textItem());
    // A button read back streams to the same bytes.
    QCOMPARE(saved(*back), bytes);
}

void TestMfButton::damagedStreamsAreRefused()
{
    ProjectVersion v(113, 2);
    auto b = button();
    // The first cut lacks a single byte and the rest follow in steps of 5, so they fall in the
    // base block, the lists and the operations.
    const QByteArray bytes = saved(*b);
    for (int cut = bytes.size() - 1; cut > 0; cut -= 5)
        QVERIFY2(!reloaded<MfBtnItem>(bytes.left(cut), 38), qPrintable(QString::number(cut)));

    // The operation count: 16 read, 17 or a negative count refused.
    auto many = button();
    many->operationList.clear();
    many->stateTexts.clear();
    many->statePictures.clear();
    // Screen operations without a name are enough here, as it is the count that is tested: 16
    // load, and the seventeenth, which save() still writes, makes the reader refuse.
    for (int i = 0; i < 16; ++i)
        many->operationList << screen(2, QString());
    QVERIFY(reloaded<MfBtnItem>(saved(*many), 38));
    many->operationList << screen(2, QString());
    QVERIFY(!reloaded<MfBtnItem>(saved(*many), 38));
    // With all three lists empty the operation count is a plain 0 at a place that can be worked
    // out.
    many->operationList.clear();
    QByteArray none = saved(*many);
    // The operation count follows the base block, the macro fields and the two empty lists.
    QByteArray head;
    {
        QBuffer buffer(&head);
        buffer.open(QIODevice::WriteOnly);
        QDataStream out(&buffer);
        // The same stream version as the real save, set before anything is written. Otherwise a
        // type could be encoded with another length and the offset would be wrong.
        pinStreamVersion(out);
        // The qualified call runs the base class's save alone. The line after adds the button's
        // own fields in their stored order, so the length of head is the offset of the operation
        // count.
        many->QVisableItem::save(out);
        out << many->useMacro << many->macroName << many->macroEntry << qint32(many->spareValue) << qint32(0) << qint32(0);
    }
    const int at = int(head.size());
    // Guards the offset: if a field is ever added before the count, this is likely to fail first
    // instead of the loop patching some other value.
    QCOMPARE(none.mid(at, 4), QByteArray(4, '\0'));
    for (qint32 bad : {qint32(-1), qint32(17), qint32(0x7fffffff)}) {
        QByteArray damaged = none;
        // Highest byte first, as QDataStream stores it: 17 becomes 00 00 00 11.
        damaged[at] = char(bad >> 24);
        damaged[at + 1] = char(bad >> 16);
        damaged[at + 2] = char(bad >> 8);
        damaged[at + 3] = char(bad);
        QVERIFY(!reloaded<MfBtnItem>(damaged, 38));
    }
    // The unpatched stream loads, so the count alone caused the refusals.
    QVERIFY(reloaded<MfBtnItem>(none, 38));
}

// A foreign file may carry up to 256 text states and 256 pictures, each as small as a stored
// entry gets (a state with no languages; a picture with no path and no colour), in a button
// with no steps, so that the lists nearly end the stream; the last one accepted reads back
// whole, the first one past is refused.
void TestMfButton::storedListsReadBackUpToTheirCapacity_data()
{
    // Each list is tried with one entry, with the last accepted count and with the first refused
    // one.
    QTest::addColumn<bool>("pictures");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("256 text states") << false << 256 << true;
    QTest::newRow("257 text states") << false << 257 << false;
    QTest::newRow("one text state") << false << 1 << true;
    QTest::newRow("256 pictures") << true << 256 << true;
    QTest::newRow("257 pictures") << true << 257 << false;
    QTest::newRow("one picture") << true << 1 << true;
}

void TestMfButton::storedListsReadBackUpToTheirCapacity()
{
    QFETCH(bool, pictures);
    QFETCH(int, count);
    QFETCH(bool, accepted);
    ProjectVersion v(113, 2);
    auto b = button();
    // Without operations and macro names few bytes follow the lists, so a reader that judges a
    // count by the bytes left gets the hardest case.
    b->operationList.clear();
    b->useMacro = false;
    b->macroName.clear();
    b->macroEntry.clear();
    if (pictures) {
        StatePicture bare;
        bare.nKind = 3;
        b->statePictures = QVector<StatePicture>(count, bare);
    } else {
        // The inner lists stay empty, so each state is stored as no more than its count of
        // languages.
        b->stateTexts = QVector<QVector<StateText>>(count);
    }
    QDataStream::Status status = QDataStream::Ok;
    auto back = reloaded<MfBtnItem>(saved(*b), 38, &status);
    QCOMPARE(bool(back), accepted);
    // A refusal must show in the stream's status as well as in the missing item, since whatever
    // reads on from the same stream looks at that status.
    QCOMPARE(status == QDataStream::Ok, accepted);
    if (!accepted)
        return;
    QCOMPARE(back->statePictures.size(), b->statePictures.size());
    QCOMPARE(back->stateTexts.size(), b->stateTexts.size());
    QCOMPARE(back->languageCount, 2);
    // Comparing the streams covers the entries themselves, where the checks above compare just the
    // list sizes.
    QCOMPARE(saved(*back), saved(*b));
}

void TestMfButton::missingPictureShowsTheDefaultButKeepsItsPath()
{
    ProjectVersion v(113, 2);
    auto b = button();
    // Nothing creates this folder, so the picture can't be loaded.
    const QString gone = env.path("gone/button.png");
    b->statePictures[0].nKind = 0;
    b->statePictures[0].sPath = gone;
    auto back = reloaded<MfBtnItem>(saved(*b), 38);
    QVERIFY(back);
    back->changeState(back->currentState(), back->currentLanguage());
    QVERIFY(dynamic_cast<VectorPicture *>(back->pictureItem()));
    QVERIFY(back->showsStandIn());
    QCOMPARE(back->statePictures.at(0).sPath, gone);
    QCOMPARE(back->statePictures.at(0).nKind, 0);
    auto again = reloaded<MfBtnItem>(saved(*back), 38);
    QVERIFY(again);
    QCOMPARE(again->statePictures.at(0).sPath, gone);

    // A picture that loads replaces the stand-in at the old picture's size.
    QDir().mkpath(env.path("pics"));
    // Much smaller than the button: 10 by 10 must be stretched to the 100 by 100 of the picture it
    // replaces.
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(Qt::green);
    const QString real = env.path("pics/b.png");
    QVERIFY(image.save(real));
    back->statePictures[0].sPath = real;
    back->changeStatePicture(0, 0);
    QVERIFY(!back->showsStandIn());
    QVERIFY(!dynamic_cast<VectorPicture *>(back->pictureItem()));
    QCOMPARE(back->pictureItem()->sceneBoundingRect().size().toSize(), QSize(100, 100));
    // The text stays above the picture.
    QCOMPARE(back->childItems().last(), back->textItem());

    // A picture of another PC's own picture folder opens from this one's.
    auto other = button();
    other->statePictures[0].nKind = 0;
    other->statePictures[0].sPath = "E:/old/Mycustom/lamp/on.png";
    auto moved = reloaded<MfBtnItem>(saved(*other), 38);
    QVERIFY(moved);
    // What stands before the Mycustom folder is replaced by the current folder and the rest is
    // kept, so "lamp/on.png" is found under this program's Mycustom.
    QCOMPARE(moved->statePictures.at(0).sPath, QDir::currentPath() + "/Mycustom/lamp/on.png");
}

void TestMfButton::pictureAndTextOfALanguage()
{
    auto b = button();
    auto *t = dynamic_cast<QSimpleTextItem *>(b->textItem());
    QVERIFY(t);
    // Gives the picture and the language's look but no text: the colour is already the blue of
    // language 1 while the string is empty.
    b->changeStatePicture(0, 1);
    QCOMPARE(t->text(), QString());
    QCOMPARE(t->textColor(), QColor(0, 0, 255));
    b->changeLanguage(1);
    QCOMPARE(t->text(), QString("go1"));
    QCOMPARE(b->languageIndex, 1);
    b->changeLanguage(0);
    QCOMPARE(t->text(), QString("go0"));
    // button() set this to 1, and showing language 0 does not change it.
    QCOMPARE(b->languageIndex, 1);   // the appearance page's choice, not the editor's
    // Out of bounds changes nothing.
    for (auto [state, language] : {std::pair{1, 0}, {-1, 0}, {0, 2}, {0, -1}}) {
        // One state and two languages, so each pair breaks exactly one bound, and the text of the
        // last valid call must stay.
        b->changeState(state, language);
        QCOMPARE(t->text(), QString("go0"));
    }
}

void TestMfButton::languageEntriesArePadded()
{
    for (auto [model, size] : {std::pair{QString("4.3 inch"), 16}, {QString("7.0 inch"), 30}}) {
        LocalControlContext project;
        project.sizeText = model;
        // The context is a local object known by its pointer. It is removed before the checks,
        // because a failing QCOMPARE returns at once and would leave the pointer to a dead object
        // installed.
        ControlContext::install(&project);
        auto b = button(1);
        b->ensureLanguageEntries(1, 3);
        ControlContext::install(nullptr);
        QCOMPARE(b->stateTexts.at(0).size(), 3);
        QCOMPARE(b->stateTexts.at(0).at(0).sText, QString("go0"));
        QCOMPARE(b->stateTexts.at(0).at(2).sText, QString());
        QCOMPARE(b->stateTexts.at(0).at(2).color, QColor(0, 0, 0));
        // The size of an added text depends on the panel model: 16 for the 4.3 inch one, 30 for
        // the 7.0 inch one. Its string is empty and its colour black.
        QCOMPARE(b->stateTexts.at(0).at(2).nPixelSize, size);
        b->ensureLanguageEntries(1, 2);
        // Asking for two languages leaves the three texts in place. Unlike the message display,
        // the button is not cut.
        QCOMPARE(b->stateTexts.at(0).size(), 3);
    }
    // A button with no text list at all gets one.
    MfBtnItem empty;
    empty.ensureLanguageEntries(1, 2);
    QCOMPARE(empty.stateTexts.size(), 1);
    // A state has to be created first, as there is none to pad, and it then gets one text per
    // language.
    QCOMPARE(empty.stateTexts.at(0).size(), 2);
}

void TestMfButton::textsAddressesAndMultiCopy()
{
    auto b = button(3);
    const ItemTextList list = b->textList();
    QCOMPARE(list.sName, QString("多功能按钮"));
    // Three languages of a single state, so the language runs and the state stays 0.
    QCOMPARE(list.languageIndexes, QVector<int>({0, 1, 2}));
    QCOMPARE(list.stateIndexes, QVector<int>({0, 0, 0}));
    QCOMPARE(list.stateLabels, QStringList({"状态:0", "状态:0", "状态:0"}));
    QCOMPARE(list.texts, QStringList({"go0", "go1", "go2"}));
    // The text list writes every text the button holds, whatever its indicator's state count.
    b->setStateText(0, 1, "new");
    QCOMPARE(b->stateTexts.at(0).at(1).sText, QString("new"));
    // The write above was made with the indicator's count at 0, this one with 1. Both must reach
    // the text.
    b->indicator.nStateCount = 1;
    b->setStateText(0, 1, "newer");
    QCOMPARE(b->stateTexts.at(0).at(1).sText, QString("newer"));
    // Languages go from 0 to 2 here, so this write is ignored.
    b->setStateText(0, 3, "past");
    QCOMPARE(b->stateNames(), QStringList({"状态0"}));

    SecurityInfo s;
    // The touch condition adds the third address, LB50. The screen operation brings none, and
    // LW99, where the word step takes its value, is not in the list.
    s.bTouchEnabled = true;
    s.nTouchMode = 0;
    s.addrTouch = internal(false, 50);
    b->setSecurityInfo(s);
    const QVector<AddressRef> uses = b->addressList();
    QCOMPARE(uses.size(), 3);
    QCOMPARE(uses.at(0).pAddress->sShowAddr, QString("LB3"));
    QCOMPARE(uses.at(0).sLabel, QString("多功能按钮--位开关"));
    QCOMPARE(uses.at(0).nFlag, qint16(0));
    QCOMPARE(uses.at(1).pAddress->sShowAddr, QString("LW7"));
    QCOMPARE(uses.at(1).sLabel, QString("多功能按钮--字开关"));
    QCOMPARE(uses.at(1).nFlag, qint16(1));
    QCOMPARE(uses.at(2).pAddress->sShowAddr, QString("LB50"));
    QCOMPARE(uses.at(2).sLabel, QString("多功能按钮--权限地址"));
    // The entries point into the operations: the address list edits them.
    uses.at(0).pAddress->sShowAddr = "LB4";
    // The edit went through the pointer, so the list must not be used after operationList is
    // changed in a way that moves its entries, such as the insert below.
    QCOMPARE(b->operationList.at(0).bitAddress.sShowAddr, QString("LB4"));

    // Put before the screen operation, so that the copied addresses are LB3's successor LB4, LW7
    // and LB9.
    b->operationList.insert(2, coil(9, 3));
    const QList<PlcAddress> copies = b->multiCopyAddresses();
    QCOMPARE(copies.size(), 3);
    QCOMPARE(copies.at(2).sShowAddr, QString("LB9"));
    // Two addresses for three operations: they are handed out in order, and the last operation
    // keeps LB9.
    b->setMultiCopyAddresses({internal(false, 20), internal(true, 21)});
    QCOMPARE(b->operationList.at(0).bitAddress.sShowAddr, QString("LB20"));
    QCOMPARE(b->operationList.at(1).wordAddress.sShowAddr, QString("LW21"));
    QCOMPARE(b->operationList.at(2).bitAddress.sShowAddr, QString("LB9"));
}

void TestMfButton::cloneKeepsEverythingButTheCaches()
{
    ProjectVersion v(113, 2);
    auto b = button();
    b->setPos(0, 0);
    b->itemId = 77;
    b->textList();
    std::unique_ptr<QGraphicsItem> item(b->Clone());
    auto *copy = dynamic_cast<MfBtnItem *>(item.get());
    QVERIFY(copy);
    // The copy has its own three parts, and the picture and text are found among them again, so it
    // can be redrawn without the original.
    QCOMPARE(copy->childItems().size(), 3);
    QCOMPARE(copy->itemId, 77);
    QCOMPARE(copy->picturePath(), b->picturePath());
    QVERIFY(copy->pictureItem());
    QVERIFY(copy->textItem());
    // Equal streams stand for equality of every stored field. The item id is checked separately
    // above.
    QCOMPARE(saved(*copy), saved(*b));
    MfBtnItem bare;
    // A button that never got its parts can't be copied and gives null, so a caller has to check
    // the result.
    QVERIFY(!bare.Clone());
}

void TestMfButton::macroCheckAndHeaderBytes()
{
    LocalControlContext project;
    project.macros = {"a", "m1", "c"};
    project.compiled = {true, false, true};
    auto b = button();
    QString name;
    // 0 means that the macro exists but is not compiled, -1 that no macro has the name, and 1 that
    // nothing stands in the way. The name comes back through the second argument.
    QCOMPARE(b->checkMacro(project, name), 0);
    QCOMPARE(name, QString("m1"));
    QCOMPARE(Record{b->compileRecord(project, 0)}.u8(1), 1);
    // The macro's place in the project's list, counted from 0: "m1" is at 1 whether compiled or
    // not.
    QCOMPARE(Record{b->compileRecord(project, 0)}.u8(2), 1);
    b->macroName = "M1";   // names are case-sensitive
    QCOMPARE(b->checkMacro(project, name), -1);
    // A name that is not found gives the length of the list, 3, which is one past the last valid
    // place.
    QCOMPARE(Record{b->compileRecord(project, 0)}.u8(2), 3);
    b->macroName = "c";
    QCOMPARE(b->checkMacro(project, name), 1);
    // With the macro switched off the check passes whatever the name, and both header bytes are 0,
    // so byte 2 means a place only while byte 1 is 1.
    b->useMacro = false;
    QCOMPARE(b->checkMacro(project, name), 1);
    QCOMPARE(Record{b->compileRecord(project, 0)}.u8(1), 0);
    QCOMPARE(Record{b->compileRecord(project, 0)}.u8(2), 0);
}

void TestMfButton::recordStepsAtTheirOffsets()
{
    LocalControlContext project;
    project.sceneNames = {"Main", "Other", "SECOND"};
    // The index matches the second argument of compileRecord below. The two values land at offsets
    // 12 and 16.
    project.offsets[2] = 4000;
    project.sizes[2] = 20000;
    auto b = button();
    b->useMacro = false;
    // Four steps of 52 bytes from offset 168 on, so they start at 168, 220, 272 and 324 and end at
    // 376. The rest of the 640 bytes must be zero.
    b->operationList = {coil(3, 1), coil(4, 4), wordMfbutton(7, 2, 2, -70000.5), screen(1, "second")};
    const Record r{b->compileRecord(project, 2)};
    QCOMPARE(r.b.size(), 640);
    QCOMPARE(r.u8(0), 38);
    QCOMPARE(r.i16(4), 30);
    QCOMPARE(r.i16(6), 40);
    QCOMPARE(r.i32(12), 4000);
    QCOMPARE(r.i32(16), 20000);
    QCOMPARE(r.u8(160), 1);    // 3D
    QCOMPARE(r.u8(161), 4);
    QCOMPARE(r.u8(162), 0);
    QCOMPARE(r.u8(163), 2);    // flicker of the picture
    QVERIFY(r.zero(164, 168));
    // Set ON LB3: type 1, action 0, the address at 8 with byte 5 set.
    QCOMPARE(r.u8(168), 1);
    QCOMPARE(r.u8(172), 0);
    // Within an address, byte 1 holds the second letter of the register's name, B for LB or W for
    // LW, and the number is at byte 8.
    QCOMPARE(r.u8(168 + 8 + 1), int('B'));
    QCOMPARE(r.i32(168 + 8 + 8), 3);
    QCOMPARE(r.u8(168 + 8 + 5), 1);
    // Momentary LB4: action 3, byte 5 left 0.
    QCOMPARE(r.u8(220), 1);
    QCOMPARE(r.u8(224), 3);
    QCOMPARE(r.i32(220 + 8 + 8), 4);
    QCOMPARE(r.u8(220 + 8 + 5), 0);
    // Write -70000.5 as 32-bit signed into LW7: action 1, type 1, value at 8, address at 16.
    QCOMPARE(r.u8(272), 2);
    QCOMPARE(r.u8(276), 1);
    QCOMPARE(r.u8(277), 1);
    // The value is stored as a double at 8 within the step, with its fraction, even though the
    // type is a whole number.
    QCOMPARE(r.f64(280), -70000.5);
    QCOMPARE(r.u8(272 + 16 + 1), int('W'));
    QCOMPARE(r.u8(272 + 16 + 5), 1);
    QCOMPARE(r.i32(272 + 16 + 8), 7);
    // Compiling sets the length in the button itself: no length was given, and the 32-bit type
    // makes it 2.
    QCOMPARE(b->operationList.at(2).wordAddress.nLength, 2);
    // Open the third scene, found whatever the letter case.
    QCOMPARE(r.u8(324), 3);
    QCOMPARE(r.u8(328), 0);
    // "SECOND" is at place 2 of the scene names.
    QCOMPARE(r.i32(332), 2);
    QVERIFY(r.zero(336, 376));
    QVERIFY(r.zero(376, 640));

    // 16-bit unsigned: one register, type byte 2; a vanished target opens scene 0.
    b->operationList = {wordMfbutton(8, 1, 3, 0), screen(3, "gone")};
    // The default context is used here and "gone" is not found, so the target falls back to 0, the
    // same value as a real first scene.
    const Record u{b->compileRecord(ControlContext::defaults(), 0)};
    QCOMPARE(u.u8(168 + 4), 0);
    QCOMPARE(u.u8(168 + 5), 2);
    QCOMPARE(b->operationList.at(0).wordAddress.nLength, 1);
    QCOMPARE(u.u8(220), 3);
    QCOMPARE(u.u8(224), 2);
    QCOMPARE(u.i32(228), 0);
    // An operation of no known kind compiles to a zero entry but keeps its place.
    MfBtnOperation odd;
    odd.kind = 9;
    b->operationList = {odd, coil(1, 2)};
    const Record o{b->compileRecord(ControlContext::defaults(), 0)};
    QCOMPARE(o.u8(161), 2);
    // The unknown step takes up its 52 bytes and counts in byte 161, so the coil after it is at
    // 220 and not at 168.
    QVERIFY(o.zero(168, 220));
    QCOMPARE(o.u8(220), 1);
    QCOMPARE(o.u8(224), 1);
}

void TestMfButton::onlyEightStepsAreCompiled()
{
    auto b = button();
    b->operationList.clear();
    for (int i = 0; i < 10; ++i)
        b->operationList << coil(i, 3);
    const Record r{b->compileRecord(ControlContext::defaults(), 0)};
    QCOMPARE(r.u8(161), 8);
    // The eighth step starts at 168 + 7 * 52 = 532 and its number is 16 bytes further on. It is
    // coil 7, so the first eight of the ten are kept.
    QCOMPARE(r.i32(168 + 7 * 52 + 16), 7);
    // 584 is 168 + 8 * 52, the end of the step table. The two extra coils must not spill past it.
    QVERIFY(r.zero(584, 640));
}

// Each data type the word step offers: the 32-bit ones (signed, unsigned, BCD, float) write
// two registers, the 16-bit ones one; the type byte is the dialog's order; the value goes as
// given, at both ends of its type's range; the same in every step place.
void TestMfButton::wordStepsTakeTheRegistersOfTheirType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("typeByte");
    QTest::addColumn<int>("words");
    QTest::addColumn<double>("value");
    // The first column is the type as the dialog stores it, from 1, and the second the constant
    // expected in the record. The values lie at the ends of the types' ranges, with a negative
    // fraction for the float.
    QTest::newRow("16-bit signed, lowest") << 1 << int(MULTI_TYPE_S16) << 1 << -32768.0;
    QTest::newRow("16-bit signed, highest") << 1 << int(MULTI_TYPE_S16) << 1 << 32767.0;
    QTest::newRow("32-bit signed, lowest") << 2 << int(MULTI_TYPE_S32) << 2 << -2147483648.0;
    QTest::newRow("16-bit unsigned, highest") << 3 << int(MULTI_TYPE_U16) << 1 << 65535.0;
    QTest::newRow("32-bit unsigned, highest") << 4 << int(MULTI_TYPE_U32) << 2 << 4294967295.0;
    QTest::newRow("16-bit BCD") << 5 << int(MULTI_TYPE_BCD16) << 1 << 9999.0;
    QTest::newRow("32-bit BCD") << 6 << int(MULTI_TYPE_BCD32) << 2 << 99999999.0;
    QTest::newRow("float") << 7 << int(MULTI_TYPE_FLOAT) << 2 << -3.25;
}

void TestMfButton::wordStepsTakeTheRegistersOfTheirType()
{
    QFETCH(int, type);
    QFETCH(int, typeByte);
    QFETCH(int, words);
    QFETCH(double, value);
    // The first step, one with neighbours on both sides, and the last.
    for (int place : {0, 1, CTL_MULTI_STEP_LIMIT - 1}) {
        auto b = button();
        b->operationList.clear();
        for (int i = 0; i < CTL_MULTI_STEP_LIMIT; ++i)
            b->operationList << coil(i, 1);
        // The word address starts as the other width: the type alone decides it.
        MfBtnOperation op = wordMfbutton(20 + place, 2, type, value);
        // Gives 2 where 1 is expected and 1 where 2 is, so a length left over from another type
        // can't pass by chance.
        op.wordAddress.nLength = 3 - words;
        b->operationList[place] = op;
        const Record r{b->compileRecord(ControlContext::defaults(), 0)};
        // Here the offsets come from the format's constants, while recordStepsAtTheirOffsets has
        // them as plain numbers. A changed constant would make that test fail.
        const int at = CTL_MULTI_STEPS + CTL_MULTI_STEP_SIZE * place;
        QCOMPARE(b->operationList.at(place).wordAddress.nLength, words);
        QCOMPARE(r.u8(at + CTL_MULTI_STEP_TYPE), int(MULTI_STEP_WORD));
        QCOMPARE(r.u8(at + CTL_MULTI_STEP_ACTION), 1);
        QCOMPARE(r.u8(at + CTL_MULTI_STEP_DATA_TYPE), typeByte);
        QCOMPARE(r.f64(at + CTL_MULTI_STEP_VALUE), value);
        QCOMPARE(r.i32(at + CTL_MULTI_STEP_WORD_ADDR + CADDR_NUMBER), 20 + place);
        QCOMPARE(r.u8(at + CTL_MULTI_STEP_WORD_ADDR + CADDR_FLAG), 1);
        // The neighbouring steps stay coils.
        for (int other : {place - 1, place + 1}) {
            // The first step has no left neighbour and the last no right one, so those places are
            // skipped.
            if (other >= 0 && other < CTL_MULTI_STEP_LIMIT)
                QCOMPARE(r.u8(CTL_MULTI_STEPS + CTL_MULTI_STEP_SIZE * other + CTL_MULTI_STEP_TYPE), int(MULTI_STEP_BIT));
        }
    }
}

// On a PLC the panel polls only what a step reads: setting a bit ON or OFF and writing a word
// only write, while inverting a bit and the momentary bit read it first. Each step in its own
// place with its own register, so a step polled for another's action shows.
void TestMfButton::plcStepsArePolledOnlyWhenTheyReadTheirAddress_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("polled");
    QTest::addColumn<int>("flag");
    // Of the five rows, only the momentary bit has 0 as its flag, although it is polled like the
    // invert. Flag and polling are therefore checked apart.
    QTest::newRow("bit set ON") << 1 << 1 << false << 1;
    QTest::newRow("bit set OFF") << 1 << 2 << false << 1;
    QTest::newRow("bit invert") << 1 << 3 << true << 1;
    QTest::newRow("bit momentary") << 1 << 4 << true << 0;
    QTest::newRow("word write") << 2 << 1 << false << 1;
}

void TestMfButton::plcStepsArePolledOnlyWhenTheyReadTheirAddress()
{
    QFETCH(int, kind);
    QFETCH(int, action);
    QFETCH(bool, polled);
    QFETCH(int, flag);
    // The address library in this test's own program folder, and one FX2N at station 3.
    QVERIFY(env.copyFromProgramDir("libCommon.so"));
    PlcProtocol device;
    // The address names its connection by this text, and the poll table is keyed by it, so the
    // three places must agree.
    device.sDeviceName = "PLC1";
    device.sMaker = "MITSUBISHI";
    device.sProtocol = "Mitsubishi_Fx2n";
    device.nStation = 3;
    device.nMaxLength = 32;
    device.driver.registerNames = QStringList{"X", "Y", "M", "S", "T", "C", "D", "TN", "CN"};
    PlcLink link;
    link.sLinkName = "link0";
    link.protocols = {device};
    LocalAddressContext context;
    context.links = {link};
    LocalControlContext project;
    // The project holds a pointer to the context, so the context must live until the record is
    // compiled and the table read.
    project.addressContext = &context;
    auto plc = [](const QString &reg, int n, bool word) {
        PlcAddress a;
        a.nConnect = 1;
        a.sConnectName = "PLC1";
        a.sRegName = reg;
        a.bWordAddr = word ? 1 : 0;
        a.sAddrNum = QString::number(n);
        a.nLength = 1;
        // Comes after the register, number and connection are set, since the shown address is
        // built from them.
        a.rebuildShowAddr();
        return a;
    };
    auto b = button();
    b->useMacro = false;
    // Its place after two internal coils, which no poll table holds.
    b->operationList = {coil(1, 3), coil(2, 4)};
    MfBtnOperation op = kind == 1 ? coil(0, action) : wordMfbutton(0, action, 1, 77);
    if (kind == 1)
        op.bitAddress = plc("M", 100 + action, false);
    else
        op.wordAddress = plc("D", 200 + action, true);
    b->operationList << op;
    const Record r{b->compileRecord(project, 0)};
    // The third step, at 168 + 2 * 52 = 272.
    const int at = CTL_MULTI_STEPS + CTL_MULTI_STEP_SIZE * 2;
    const int address = at + (kind == 1 ? int(CTL_MULTI_STEP_BIT_ADDR) : int(CTL_MULTI_STEP_WORD_ADDR));
    QCOMPARE(r.u8(at + CTL_MULTI_STEP_ACTION), action - 1);
    QCOMPARE(r.u8(address + CADDR_CONNECTION), 1);
    QCOMPARE(r.u8(address + CADDR_STATION), 3);
    QCOMPARE(r.u8(address + CADDR_FLAG), flag);
    const QList<PlcAddrTableEntry> entries = context.table.values("PLC1");
    QCOMPARE(entries.size(), polled ? 1 : 0);
    if (polled) {
        // The polled address must be the converted number the record holds, otherwise the panel
        // would read one place and write another.
        QCOMPARE(entries.first().nAddress, r.i32(address + CADDR_NUMBER));
        QCOMPARE(entries.first().nStation, 3);
        QCOMPARE(entries.first().nDataCode, 8);
    }
    // Nothing may be filed under another connection either: the whole table is as long as this
    // device's part.
    QCOMPARE(context.table.size(), entries.size());
}

void TestMfButton::failedAppendCountsAnError()
{
    QDir(env.programFolder()).mkpath("compile");
    QFile::remove(env.path("compile/ControlPara.dat"));
    auto b = button();
    int errors = 0;
    b->compileItem(ControlContext::defaults(), 0, &errors, 0);
    QCOMPARE(errors, 0);
    // One button appends one record of 640 bytes.
    QCOMPARE(QFileInfo(env.path("compile/ControlPara.dat")).size(), qint64(640));
    QFile::remove(env.path("compile/ControlPara.dat"));
    // A folder in the file's place makes the append fail. The file has to be removed first, and
    // the folder is taken away at the end so that the path can be written again.
    QDir(env.programFolder()).mkpath("compile/ControlPara.dat");
    b->compileItem(ControlContext::defaults(), 0, &errors, 0);
    // The counter is the caller's and is added to, not set: it goes from 0 to 1 for the single
    // failed record.
    QCOMPARE(errors, 1);
    QDir(env.programFolder()).rmdir("compile/ControlPara.dat");
}

VTL_TEST_MAIN(TestMfButton)
#include "tst_mfbutton.moc"
