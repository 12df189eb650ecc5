// The controls a project carries without a dialog of their own (scheduler, message board, spin
// button) and the table: their streams and damaged streams, what they show, their text and
// address lists and their copies.
#include "../controls/controlfixture.h"
#include "common/testmain.h"
#include "common/testenv.h"
#include "controls/messageboard/messageboardattr.h"
#include "controls/scheduler/scheduleritem.h"
#include "controls/spinbutton/rollgraphicitem.h"
#include "controls/table/tableitem.h"
#include "core/globals.h"
#include "items/qlineitem.h"
#include "items/qpixmapitem.h"
#include "items/qrectitem.h"
#include "items/qsimpletextitem.h"
#include "items/vtlitemdata.h"

#include <QDir>
#include "items/vectorpicture.h"
#include <QPainterPath>
#include <QtTest>

using namespace ControlFixture;

namespace {

// An address whose word flag also decides its register index and its length, 2 for a word and 1
// for a bit. The shown text joins register and number, so "LW" and 10 give "LW10".
PlcAddress address(const char *reg, int number, bool word, int connect = 0)
{
    PlcAddress a;
    a.nConnect = qint8(connect);
    a.bWordAddr = word ? 1 : 0;
    a.nRegIndex = word ? 1 : 0;
    a.sRegName = reg;
    a.sAddrNum = QString::number(number);
    a.cNumBase = 'd';
    a.nLength = word ? 2 : 1;
    a.sShowAddr = a.sRegName + a.sAddrNum;
    return a;
}

// A blue text whose style is 1 | 8 = 9. The tests expect 9 back from a stream, and bold with
// underline, without italic, once it is shown.
StateText text(const QString &s, int size = 20)
{
    StateText e;
    e.sFontFamily = "宋体";
    e.sText = s;
    e.nPixelSize = size;
    e.color = QColor(0, 0, 255);
    e.nStyle = 1 | 8;
    return e;
}

// A scheduler with a picture part, a text part, state 0 in two languages, a plain-colour
// picture and two commands, the first with two operations.
std::unique_ptr<SchedulerItem> scheduler()
{
    auto s = std::make_unique<SchedulerItem>();
    auto *picture = new QRectItem(QRectF(0, 0, 120, 60), nullptr);
    picture->setName("1000");
    s->addToGroup(picture);
    s->addToGroup(new QSimpleTextItem(QRectF(0, 0, 120, 60), QString()));
    // The part pointers are looked up after both parts have joined the group; the tests reach the
    // shown picture and text through them.
    s->mPictureItem = s->pictureItem();
    s->mTextItem = s->textItem();
    s->m_nReserved = 7;
    // One state with two languages, the index in the inner list being the language.
    s->m_stateTexts = {{text("早班"), text("Early")}};
    s->m_statePictures = {StatePicture{3, QString(), 0, 255, QColor(255, 0, 0)}};
    ScheduleCommand first;
    first.operationAddress = address("LW", 10, true);
    first.nAddrType = 1;
    first.nOption1 = 3;
    // A negative option shows whether the sign survives the stream.
    first.nOption2 = -4;
    first.units = QStringList{"分", "min"};
    first.descriptions = QStringList{"温度", "Temperature"};
    // The second operation has a description in one language only, and the second command below
    // has no units at all. The padding test relies on these uneven lists.
    first.operations = {ScheduleOperation{1.5, {"开", "on"}, 2.5, 3.5}, ScheduleOperation{4, {"关"}, 5, 6}};
    ScheduleCommand second;
    second.operationAddress = address("LB", 3, false);
    second.descriptions = QStringList{"泵"};
    s->m_commands = {first, second};
    return s;
}

// Overwrites the four bytes at an offset with a count, high byte first as QDataStream writes by
// default. The array is taken by value, so the caller's stream stays whole and can be damaged
// again elsewhere. The offset must leave four bytes inside the array.
QByteArray withCount(QByteArray bytes, int offset, qint32 value)
{
    qToBigEndian(value, bytes.data() + offset);
    return bytes;
}

// The names of the direct children in the order childItems gives them, so a comparison checks the
// order of the parts as well as their names.
QStringList childNames(const QGraphicsItem *item)
{
    QStringList names;
    for (const QGraphicsItem *c : item->childItems())
        names << VtlItemData::name(c);
    return names;
}

} // namespace

class TestCarriedControls : public QObject
{
    Q_OBJECT
    TestEnv env;

private slots:
    // QtTest calls this before each test function. A failed check leaves a function at once,
    // perhaps while the interface is still set to English, and the next test would then compare
    // Chinese labels with English ones.
    void init() { englishUi = false; }
    void schedulerStreamAtEachVersion_data();
    void schedulerStreamAtEachVersion();
    void schedulerRefusesDamagedStreams();
    void schedulerShowsStateZeroOnly();
    void schedulerMissingPictureKeepsItsPath();
    void schedulerPictureOfEachKind_data();
    void schedulerPictureOfEachKind();
    void schedulerTextRowsAndPadding();
    void schedulerAddressesNamesAndCopy();
    void boardStreamAndDamage();
    void boardTitlesByLanguage();
    void boardTextTableAndCopy();
    void spinButtonStreamAndDamage();
    void spinButtonAddressesAndMultiCopy();
    void tableStreamCopyAndDamage();
};

// Versions on both sides of the change at 110: a picture path comes back as stored at 109, and
// under the current folder from 110 on.
void TestCarriedControls::schedulerStreamAtEachVersion_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("resolved");
    QTest::newRow("109 keeps stored paths") << 109 << false;
    QTest::newRow("110 re-roots them") << 110 << true;
    QTest::newRow("113") << 113 << true;
}

void TestCarriedControls::schedulerStreamAtEachVersion()
{
    QFETCH(int, version);
    QFETCH(bool, resolved);
    ProjectVersion v(version, 2);
    auto s = scheduler();
    // The folder in front of Mycustom doesn't belong to the running program. Re-rooted, the path
    // becomes the current folder followed by "/Mycustom/lamp.vvg".
    s->m_statePictures.append(StatePicture{1, "D:/old/Mycustom/lamp.vvg", 1, 80, QColor(1, 2, 3)});
    auto back = reloaded<SchedulerItem>(saved(*s), 41);
    QVERIFY(back);
    QCOMPARE(back->m_nReserved, 7);
    QCOMPARE(back->m_stateTexts.size(), 1);
    QCOMPARE(back->m_stateTexts.at(0).at(1).sText, QString("Early"));
    QCOMPARE(back->m_stateTexts.at(0).at(0).nStyle, 9);
    QCOMPARE(back->m_commands.size(), 2);
    const ScheduleCommand &c = back->m_commands.at(0);
    QCOMPARE(c.operationAddress.sShowAddr, QString("LW10"));
    QCOMPARE(c.operationAddress.nLength, 2);
    QCOMPARE(c.nOption1, 3);
    QCOMPARE(c.nOption2, -4);
    QCOMPARE(c.units, QStringList({"分", "min"}));
    QCOMPARE(c.operations.size(), 2);
    QCOMPARE(c.operations.at(0).dValueA, 1.5);
    QCOMPARE(c.operations.at(0).dValueB, 2.5);
    QCOMPARE(c.operations.at(0).dValueC, 3.5);
    QCOMPARE(c.operations.at(1).descriptions, QVector<QString>({"关"}));
    // A list that was empty when saved comes back empty; reading doesn't pad it to the two
    // languages.
    QCOMPARE(back->m_commands.at(1).units, QStringList());
    QCOMPARE(back->m_statePictures.at(1).nAlpha, 80);
    QCOMPARE(back->m_statePictures.at(1).sPath,
             resolved ? QDir::currentPath() + "/Mycustom/lamp.vvg" : QString("D:/old/Mycustom/lamp.vvg"));
    QCOMPARE(back->currentState(), 0);
    QCOMPARE(back->currentLanguage(), -1);
    // Byte equality can be asked only where the paths are kept. From 110 on the second picture's
    // path has changed in reading, so saving again gives other bytes.
    if (!resolved)
        QCOMPARE(saved(*back), saved(*s));
}

// Damage comes in two forms: a stream cut short, and a whole stream with an impossible count. The
// reader has to give no control in either case, rather than one that is partly filled.
void TestCarriedControls::schedulerRefusesDamagedStreams()
{
    ProjectVersion v(113, 2);
    auto s = scheduler();
    const QByteArray full = saved(*s);
    // Cuts run from one byte short down towards the start in steps of five, so they fall inside
    // fields as well as between them. The length is the failure message, which tells where a cut
    // was accepted.
    for (int cut = full.size() - 1; cut > 0; cut -= 5)
        QVERIFY2(!reloaded<SchedulerItem>(full.left(cut), 41), qPrintable(QString::number(cut)));

    // Where the counts lie: an empty scheduler ends with its three counts; one command
    // without texts or operations follows the third.
    s->m_stateTexts.clear();
    s->m_statePictures.clear();
    s->m_commands.clear();
    const QByteArray empty = saved(*s);
    // The untouched stream must be read first. Otherwise a refusal further down could come from
    // the empty lists instead of the changed count.
    QVERIFY(reloaded<SchedulerItem>(empty, 41));
    // Each count takes four bytes, so the states, pictures and commands counts start 12, 8 and 4
    // bytes before the end.
    const int states = empty.size() - 12, pictures = empty.size() - 8, commands = empty.size() - 4;
    s->m_commands = {ScheduleCommand()};
    const QByteArray one = saved(*s);
    QVERIFY(reloaded<SchedulerItem>(one, 41));
    // The bytes in front of the commands count are the same as in the empty stream, so its offset
    // still holds. The units count starts 12 bytes after it, the descriptions count 16, and the
    // operations count is the last four bytes. A change to the fields of a command moves these
    // offsets.
    const int units = commands + 12, descriptions = commands + 16, operations = one.size() - 4;
    // Minus one, the lowest 32-bit number and the highest one. The two negative ones test the
    // sign, the last a count far larger than the bytes left could fill.
    for (qint32 bad : {-1, qint32(0x80000000), 0x7fffffff}) {
        for (int at : {states, pictures, commands})
            QVERIFY2(!reloaded<SchedulerItem>(withCount(empty, at, bad), 41), qPrintable(QString::number(at)));
        for (int at : {units, descriptions, operations})
            QVERIFY2(!reloaded<SchedulerItem>(withCount(one, at, bad), 41), qPrintable(QString::number(at)));
    }
}

void TestCarriedControls::schedulerShowsStateZeroOnly()
{
    ProjectVersion v(113, 2);
    auto s = scheduler();
    // The state comes first and the language second, so this asks for state 0 in English.
    s->changeState(0, 1);
    // The pointer is used to the end of the test, which requires that a change of state writes
    // into the existing text part and doesn't make a new one.
    auto *shown = dynamic_cast<QSimpleTextItem *>(s->mTextItem);
    QVERIFY(shown);
    QCOMPARE(shown->text(), QString("Early"));
    QCOMPARE(shown->textColor(), QColor(0, 0, 255));
    QVERIFY(shown->isBold() && shown->isUnderline() && !shown->isItalic());
    auto *picture = dynamic_cast<QRectItem *>(s->mPictureItem);
    QVERIFY(picture);
    // The part now shown still carries the name that the picture part was given when the scheduler
    // was built.
    QCOMPARE(VtlItemData::name(picture), QString("1000"));
    QVERIFY(qAbs(picture->rect().width() - 120) < 2 && qAbs(picture->rect().height() - 60) < 2);
    QCOMPARE(picture->backColor(), QColor(255, 0, 0));
    // The text stays above the picture.
    QCOMPARE(s->childItems().last(), s->mTextItem);

    s->changeState(0, 0);
    QCOMPARE(shown->text(), QString("早班"));
    // State 1 doesn't exist, and languages -1 and 2 lie on either side of the two there are. Each
    // call has to leave the picture part and the text as they were.
    for (const auto &call : {std::pair<int, int>{1, 1}, {0, -1}, {0, 2}}) {
        QGraphicsItem *before = s->mPictureItem;
        s->changeState(call.first, call.second);
        QCOMPARE(s->mPictureItem, before);
        QCOMPARE(shown->text(), QString("早班"));
    }
    // A language beyond the list is ignored by this call too, and the last valid text stays.
    s->changeLanguage(5);
    QCOMPARE(shown->text(), QString("早班"));
}

void TestCarriedControls::schedulerMissingPictureKeepsItsPath()
{
    ProjectVersion v(113, 2);
    auto s = scheduler();
    const QString gone = env.path("gone.png");
    s->m_statePictures = {StatePicture{0, gone, 0, 255, QColor()}};
    auto back = reloaded<SchedulerItem>(saved(*s), 41);
    QVERIFY(back);
    back->changeState(0, 0);
    QVERIFY(back->showsStandIn());
    QVERIFY(dynamic_cast<VectorPicture *>(back->mPictureItem));
    QCOMPARE(back->m_statePictures.at(0).sPath, gone);
    QCOMPARE(back->m_statePictures.at(0).nKind, 0);
    auto again = reloaded<SchedulerItem>(saved(*back), 41);
    QVERIFY(again);
    QCOMPARE(again->m_statePictures.at(0).sPath, gone);
    QCOMPARE(again->m_statePictures.at(0).nKind, 0);

    // Once the file is there, it shows at the picture part's size.
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(Qt::green);
    // The file appears only now, after two readings without it, so the next change of state has to
    // look at the disk again.
    QVERIFY(image.save(gone));
    again->changeState(0, 0);
    QVERIFY(!again->showsStandIn());
    auto *pixmap = dynamic_cast<QPixmapItem *>(again->mPictureItem);
    QVERIFY(pixmap);
    QCOMPARE(again->childItems().size(), 2);
}

// Each kind of picture replaces the picture part in the part's own box: a bitmap file, a
// vector file (its path kept for the save), a plain colour, and a missing bitmap's stand-in.
void TestCarriedControls::schedulerPictureOfEachKind_data()
{
    QTest::addColumn<int>("pictureType");
    QTest::addColumn<QString>("file");  // in the test's folder, or a resource
    QTest::addColumn<int>("partType");
    QTest::addColumn<bool>("standIn");
    QTest::newRow("bitmap") << 0 << "shown.png" << int(QPixmapItem::Type) << false;
    QTest::newRow("vector") << 1 << ":/btn/images/default.vvg" << int(VectorPicture::Type) << false;
    QTest::newRow("plain colour") << 3 << "" << int(QRectItem::Type) << false;
    QTest::newRow("missing bitmap") << 0 << "never-made.png" << int(VectorPicture::Type) << true;
}

void TestCarriedControls::schedulerPictureOfEachKind()
{
    QFETCH(int, pictureType);
    QFETCH(QString, file);
    QFETCH(int, partType);
    QFETCH(bool, standIn);
    ProjectVersion v(113, 2);
    auto s = scheduler();
    // Control and part are both moved off the origin. A new part placed at zero, or one that
    // missed either of the two offsets, would then show up as a wrong box.
    s->setPos(30, 40);
    s->mPictureItem->moveBy(7, 5);
    // The box is taken in scene coordinates before the change, because the old part is replaced by
    // it.
    const QRectF box = s->mPictureItem->sceneBoundingRect();
    QImage image(16, 8, QImage::Format_RGB32);
    image.fill(Qt::green);
    // The bitmap is written for every row, but under the name "shown.png" only, so
    // "never-made.png" is still missing when its row runs.
    QVERIFY(image.save(env.path("shown.png")));
    // A resource path and the empty path are passed on unchanged; a plain file name is placed in
    // the test's folder.
    const QString path = file.startsWith(':') || file.isEmpty() ? file : env.path(file);
    s->changePicture(path, pictureType, 200, QColor(1, 2, 3));
    QVERIFY(s->mPictureItem);
    QCOMPARE(s->mPictureItem->type(), partType);
    QCOMPARE(s->showsStandIn(), standIn);
    const QRectF now = s->mPictureItem->sceneBoundingRect();
    // Half a pixel is allowed on each side, as scaling a 16 by 8 image to the part's box may not
    // give the exact numbers.
    QVERIFY2(qAbs(now.x() - box.x()) < 0.5 && qAbs(now.y() - box.y()) < 0.5 && qAbs(now.width() - box.width()) < 0.5
                 && qAbs(now.height() - box.height()) < 0.5,
             qPrintable(QStringLiteral("%1,%2 %3x%4").arg(now.x()).arg(now.y()).arg(now.width()).arg(now.height())));
    if (pictureType == 1)
        QCOMPARE(s->picturePath(), path);
    // The opacity 200 becomes the alpha of the fill colour.
    if (pictureType == 3)
        QCOMPARE(static_cast<QRectItem *>(s->mPictureItem)->backColor(), QColor(1, 2, 3, 200));
    // One picture part, beside the text.
    QCOMPARE(s->childItems().size(), 2);
}

void TestCarriedControls::schedulerTextRowsAndPadding()
{
    ProjectVersion v(113, 2);
    auto s = scheduler();
    const ItemTextList list = s->textList();
    QCOMPARE(list.sName, QString("时间表"));
    // Seven rows for each language: the state text, four for the first command (description, unit
    // and two operations) and two for the second, 1 + 4 + 2 = 7, so 14 for two languages.
    QCOMPARE(list.texts.size(), 14);
    QCOMPARE(list.languageIndexes.mid(0, 7), QVector<int>(7, 0));
    // The state index is the row's number within its language and starts again at 0 for the second
    // one.
    QCOMPARE(list.stateIndexes.mid(7, 7), QVector<int>({0, 1, 2, 3, 4, 5, 6}));
    QCOMPARE(list.stateLabels.mid(0, 7), QVector<QString>({"文本", "命令:0描述", "命令:0单位", "命令:0操作描述",
                                                          "命令:0操作描述", "命令:1描述", "命令:1单位"}));
    // Texts that don't exist are listed as empty strings: the second operation has no English, and
    // the second command has neither an English description nor a unit. The rows therefore line up
    // in both languages.
    QCOMPARE(list.texts.mid(7, 7), QVector<QString>({"Early", "Temperature", "min", "on", "", "", ""}));

    // Every list is padded to both languages, even when the row asked for does not exist;
    // the entry made takes the text size of the panel's line.
    for (const auto &[size, pixels] : {std::pair<const char *, int>{"7.0 inch", 30}, {"4.3 inch", 16}}) {
        v.context.sizeText = QString::fromLatin1(size);
        s->m_stateTexts[0].removeLast();
        // Removing the English text forces the call below to make a new entry. On the second pass
        // it is the entry made in the first pass that goes, so the other panel size gets its own
        // new one.
        s->setTextListEntry(1, 99, "x");
        QCOMPARE(s->m_stateTexts.at(0).size(), 2);
        QCOMPARE(s->m_stateTexts.at(0).at(1).nPixelSize, pixels);
        QCOMPARE(s->m_stateTexts.at(0).at(1).color, QColor(0, 0, 0));
        QCOMPARE(s->m_stateTexts.at(0).at(1).nStyle, 0);
    }
    // The units of the second command grew from none to two, the descriptions of the second
    // operation from one to two.
    QCOMPARE(s->m_commands.at(1).units.size(), 2);
    QCOMPARE(s->m_commands.at(0).operations.at(1).descriptions.size(), 2);

    // Each row reaches its own text.
    const QStringList written{"t", "d0", "u0", "o0", "o1", "d1", "u1"};
    for (int row = 0; row < written.size(); ++row)
        s->setTextListEntry(1, row, written.at(row));
    const ItemTextList after = s->textList();
    for (int row = 0; row < written.size(); ++row)
        QCOMPARE(after.texts.at(7 + row), written.at(row));
    QCOMPARE(after.texts.at(0), QString("早班"));
    s->setTextListEntry(2, 0, "no such language");
    // This call takes the row first and the language second, the reverse of setTextListEntry. Row
    // 1 in language 0 is the first command's description.
    s->setStateText(1, 0, "via the viewer");
    QCOMPARE(s->m_commands.at(0).descriptions.at(0), QString("via the viewer"));

    // Without any state, row 0 has nothing to take and the later rows keep their place.
    s->m_stateTexts.clear();
    s->setTextListEntry(0, 0, "lost");
    // Row 3 is the first operation of the first command, with or without a state text in row 0.
    s->setTextListEntry(0, 3, "op");
    QVERIFY(s->m_stateTexts.isEmpty());
    QCOMPARE(s->m_commands.at(0).operations.at(0).descriptions.at(0), QString("op"));
    QCOMPARE(s->textList().texts.at(0), QString());
}

void TestCarriedControls::schedulerAddressesNamesAndCopy()
{
    ProjectVersion v(113, 2);
    auto s = scheduler();
    QVector<AddressRef> refs = s->addressList();
    QCOMPARE(refs.size(), 2);
    // The list points at the address inside the command itself, so a change through the pointer
    // reaches the control. The pointers end with the commands, which is why the list is fetched
    // anew after the clear below.
    QCOMPARE(refs.at(0).pAddress, &s->m_commands[0].operationAddress);
    QCOMPARE(refs.at(0).sLabel, QString("时间表--操作地址"));
    // The flag is 1 for LW10 and 0 for LB3.
    QCOMPARE(refs.at(0).nFlag, qint16(1));
    QCOMPARE(refs.at(1).nFlag, qint16(0));
    SecurityInfo security;
    security.bTouchEnabled = true;
    security.nTouchMode = 0;
    s->setSecurityInfo(security);
    s->m_commands.clear();
    // Touch control is switched on at this point, yet a scheduler without commands lists no
    // address. The spin button, by contrast, adds a row for it.
    QVERIFY(s->addressList().isEmpty());
    QVERIFY(s->multiCopyAddresses().isEmpty());
    englishUi = true;
    QCOMPARE(s->typeName(), QString("Schedule"));
    englishUi = false;
    QCOMPARE(s->stateNames(), QStringList());
    QString macro;
    QCOMPARE(s->checkMacro(ControlContext::defaults(), macro), 1);
    // One entry for each of the two state texts, both of which use this font family.
    QCOMPARE(s->extraStrings(), QStringList({"宋体", "宋体"}));

    // The assignment destroys the first scheduler, and the references taken from its list above
    // must not be used from here on.
    s = scheduler();
    s->setData(VtlItemData::Name, "sched1");
    s->itemId = 42;
    std::unique_ptr<SchedulerItem> copy(dynamic_cast<SchedulerItem *>(s->Clone()));
    QVERIFY(copy);
    QCOMPARE(copy->data(VtlItemData::Name).toString(), QString("sched1"));
    QCOMPARE(copy->itemId, 42);
    QCOMPARE(copy->m_commands.at(0).operations.size(), 2);
    QCOMPARE(copy->childItems().size(), 2);
    QVERIFY(copy->mPictureItem && copy->mTextItem);
    // Equal streams cover all the fields that are saved; the checks above add the name, the id and
    // the part pointers.
    QCOMPARE(saved(*copy), saved(*s));
    // A scheduler without parts has nothing to copy and gives a null pointer.
    SchedulerItem bare;
    QVERIFY(!bare.Clone());
}

void TestCarriedControls::boardStreamAndDamage()
{
    ProjectVersion v(113, 2);
    qMessageBoradAttr board;
    board.addToGroup(new QRectItem(QRectF(0, 0, 200, 100), nullptr));
    board.bShowNumber = true;
    board.bShowDate = true;
    board.nValue1 = -3;
    // 70000 doesn't fit in 16 bits, so this value would come back changed if the stream or the
    // field were narrower.
    board.nValue6 = 70000;
    board.nTitleFontSize = 18;
    board.sTitleFont = "黑体";
    board.sFont2 = "宋体";
    board.cColor4 = QColor(9, 8, 7);
    // This call fills in the default titles, so the English title below can be set only after it.
    // The title of language 0 stays at its default and is checked as such.
    board.setLanguageCount(2);
    board.titles[1].messageTitle = "Message";
    const QByteArray bytes = saved(board);
    auto back = reloaded<qMessageBoradAttr>(bytes, 37);
    QVERIFY(back);
    QVERIFY(back->bShowNumber && !back->bShowTime && back->bShowDate);
    QCOMPARE(back->nValue1, qint16(-3));
    QCOMPARE(back->nValue6, 70000);
    QCOMPARE(back->cColor4, QColor(9, 8, 7));
    // A colour that was never set must stay invalid through the stream and not turn into black.
    QVERIFY(!back->cColor1.isValid());
    QCOMPARE(back->titles.size(), 2);
    QCOMPARE(back->titles.at(1).language, 1);
    QCOMPARE(back->titles.at(1).messageTitle, QString("Message"));
    QCOMPARE(back->titles.at(0).dateTitle, QString("日期"));
    QCOMPARE(saved(*back), bytes);

    for (int cut = bytes.size() - 1; cut > 0; cut -= 5)
        QVERIFY2(!reloaded<qMessageBoradAttr>(bytes.left(cut), 37), qPrintable(QString::number(cut)));
    // A count below one is an empty list, a count the bytes cannot hold is damage.
    board.titles.clear();
    // Without titles the stream ends with their count, in the last four bytes. Unlike the
    // scheduler's counts, a negative one is accepted here and read as no titles; a million with no
    // bytes behind it is refused.
    const QByteArray none = saved(board);
    auto empty = reloaded<qMessageBoradAttr>(withCount(none, none.size() - 4, -5), 37);
    QVERIFY(empty);
    QVERIFY(empty->titles.isEmpty());
    QVERIFY(!reloaded<qMessageBoradAttr>(withCount(none, none.size() - 4, 1000000), 37));
}

void TestCarriedControls::boardTitlesByLanguage()
{
    qMessageBoradAttr board;
    QList<QSimpleTextItem *> texts;
    // Rectangles and texts alternate, so the text children have to be found by type; a plain child
    // index would hit a rectangle.
    for (int i = 0; i < 3; ++i) {
        board.addToGroup(new QRectItem(QRectF(0, 0, 10, 10), nullptr));
        texts << new QSimpleTextItem(QRectF(0, 0, 50, 20), "old");
        board.addToGroup(texts.last());
    }
    board.nTitleFontSize = 22;
    board.sTitleFont = "黑体";
    board.setLanguageCount(3);
    // Growing the list gives each new language its number and the default titles. Shrinking it
    // drops the languages at the end, so language 0 is what remains.
    QCOMPARE(board.titles.size(), 3);
    QCOMPARE(board.titles.at(2).language, 2);
    QCOMPARE(board.titles.at(2).numberTitle, QString("编号"));
    QCOMPARE(board.titles.at(2).timeTitle, QString("时间"));
    QCOMPARE(board.titles.at(2).messageTitle, QString("留言信息"));
    board.setLanguageCount(1);
    QCOMPARE(board.titles.size(), 1);
    QCOMPARE(board.titles.at(0).language, 0);

    // No column flag: only the first text child changes, to the message title.
    board.changeLanguage(0);
    QCOMPARE(texts.at(0)->text(), QString("留言信息"));
    QCOMPARE(texts.at(0)->font().pixelSize(), 22);
    QCOMPARE(texts.at(1)->text(), QString("old"));

    // All three: number, time and date take the three texts; the message is not shown.
    board.bShowNumber = board.bShowTime = board.bShowDate = true;
    board.setTextListEntry(0, qMessageBoradAttr::NumberColumn, "No.");
    board.changeLanguage(0);
    QCOMPARE(texts.at(0)->text(), QString("No."));
    QCOMPARE(texts.at(1)->text(), QString("时间"));
    QCOMPARE(texts.at(2)->text(), QString("日期"));
    // One language is left, so 1 and -1 are both out of range and the titles on show stay.
    board.changeLanguage(1);
    board.changeLanguage(-1);
    QCOMPARE(texts.at(0)->text(), QString("No."));
}

void TestCarriedControls::boardTextTableAndCopy()
{
    qMessageBoradAttr board;
    board.setLanguageCount(2);
    // Four rows for each language, in the order date, message, number, time. This differs from the
    // order on the board, where number comes first, then time and date.
    const ItemTextList list = board.textList();
    QCOMPARE(list.sName, QString("留言板"));
    QCOMPARE(list.languageIndexes, QVector<int>({0, 0, 0, 0, 1, 1, 1, 1}));
    QCOMPARE(list.stateIndexes, QVector<int>({0, 1, 2, 3, 0, 1, 2, 3}));
    QCOMPARE(list.stateLabels.mid(0, 4), QVector<QString>({"日期:", "留言信息:", "编号:", "时间:"}));
    QCOMPARE(list.texts.mid(4, 4), QVector<QString>({"日期", "留言信息", "编号", "时间"}));
    // Language 1, row 3 is the English time title, entry 1 * 4 + 3 = 7 in the list.
    board.replaceText(1, 3, "Time");
    // The rows end at 3 and the languages at 1, so neither of these two entries exists.
    board.setTextListEntry(1, 4, "none");
    board.setTextListEntry(2, 0, "none");
    QCOMPARE(board.textList().texts.at(7), QString("Time"));
    QCOMPARE(board.extraStrings().size(), 2);
    englishUi = true;
    QCOMPARE(board.typeName(), QString("Message board"));
    englishUi = false;

    // Titles alone aren't enough for a copy: without a child the clone is null, and with the text
    // part added below it succeeds.
    QVERIFY(!board.Clone());
    board.addToGroup(new QSimpleTextItem(QRectF(0, 0, 50, 20), "t"));
    board.setData(VtlItemData::Name, "board");
    board.nValue5 = 5;
    std::unique_ptr<qMessageBoradAttr> copy(dynamic_cast<qMessageBoradAttr *>(board.Clone()));
    QVERIFY(copy);
    QCOMPARE(copy->nValue5, qint16(5));
    QCOMPARE(copy->titles.at(1).timeTitle, QString("Time"));
    QCOMPARE(copy->data(VtlItemData::Name).toString(), QString("board"));
    QCOMPARE(saved(*copy), saved(board));
}

// Each number and string gets a value of its own, so two fields swapped between writing and
// reading can't go unseen. Adding a field to the settings shifts the values that follow it, and
// with them the numbers expected below.
void TestCarriedControls::spinButtonStreamAndDamage()
{
    ProjectVersion v(113);
    rollGraphicItem spin;
    spin.addToGroup(new QRectItem(QRectF(0, 0, 60, 60), nullptr));
    SpinButtonSettings &s = spin.settings;
    // The counter runs through all three loops: the six 32-bit fields get 100001 to 100006, the
    // seven 16-bit fields -7 to -13, and the eight strings the numbers 14 to 21.
    int n = 1;
    for (qint32 *f : {&s.nSetting1, &s.nSetting2, &s.nSetting3, &s.nSetting4, &s.nSetting5, &s.nSetting6})
        *f = 100000 + n++;
    for (qint16 *f : {&s.nSetting7, &s.nSetting8, &s.nSetting9, &s.nSetting10, &s.nSetting11, &s.nSetting12,
                      &s.nSetting13})
        *f = qint16(-n++);
    for (QString *f : {&s.sSetting1, &s.sSetting2, &s.sSetting3, &s.sSetting4, &s.sSetting5, &s.sSetting6,
                       &s.sSetting7, &s.sSetting8})
        *f = QString("文%1").arg(n++);
    // The second and fourth flags are set and their neighbours aren't, so a shift by one place
    // shows.
    s.bSetting2 = s.bSetting4 = true;
    s.writeAddr = address("LW", 20, true, 1);
    s.writeAddr.sConnectName = "PLC1";
    s.sWriteAddrText = "LW20";
    s.secondAddr = address("LB", 5, false);
    s.thirdAddr = address("LW", 6, true);
    const QByteArray bytes = saved(spin);

    std::unique_ptr<rollGraphicItem> back = reloaded<rollGraphicItem>(bytes, 44);
    QVERIFY(back);
    const SpinButtonSettings &r = back->settings;
    QCOMPARE(r.nSetting1, 100001);
    QCOMPARE(r.nSetting6, 100006);
    QCOMPARE(r.nSetting7, qint16(-7));
    QCOMPARE(r.nSetting13, qint16(-13));
    QCOMPARE(r.sSetting1, QString("文14"));
    QCOMPARE(r.sSetting8, QString("文21"));
    QVERIFY(!r.bSetting1 && r.bSetting2 && !r.bSetting3 && r.bSetting4);
    QCOMPARE(r.writeAddr.sConnectName, QString("PLC1"));
    QCOMPARE(r.writeAddr.nConnect, qint8(1));
    QCOMPARE(r.writeAddr.nLength, 2);
    QCOMPARE(r.sWriteAddrText, QString("LW20"));
    QCOMPARE(r.secondAddr.sShowAddr, QString("LB5"));
    QCOMPARE(r.thirdAddr.sShowAddr, QString("LW6"));
    QCOMPARE(saved(*back), bytes);
    // The older code makes the same control.
    QVERIFY(reloaded<rollGraphicItem>(bytes, 33));

    // As with the other controls, no shortened stream may give a control, and the length of the
    // cut is reported if one does.
    for (int cut = bytes.size() - 1; cut > 0; cut -= 5)
        QVERIFY2(!reloaded<rollGraphicItem>(bytes.left(cut), 44), qPrintable(QString::number(cut)));
}

void TestCarriedControls::spinButtonAddressesAndMultiCopy()
{
    rollGraphicItem spin;
    spin.settings.writeAddr = address("LW", 20, true);
    QVector<AddressRef> refs = spin.addressList();
    // Only the write address is listed; the second and third addresses of the settings have no
    // row.
    QCOMPARE(refs.size(), 1);
    QCOMPARE(refs.at(0).pAddress, &spin.settings.writeAddr);
    QCOMPARE(refs.at(0).sLabel, QString("旋转按钮--写入地址"));
    QCOMPARE(refs.at(0).nFlag, qint16(1));
    SecurityInfo security;
    security.bTouchEnabled = true;
    security.nTouchMode = 0;
    // With touch control on and mode 0, the touch address joins the list as a second row with a
    // label of its own.
    security.addrTouch = address("LB", 9, false);
    spin.setSecurityInfo(security);
    refs = spin.addressList();
    QCOMPARE(refs.size(), 2);
    QCOMPARE(refs.at(1).pAddress->sShowAddr, QString("LB9"));
    QCOMPARE(refs.at(1).sLabel, QString("旋转按钮--权限地址"));
    englishUi = true;
    QCOMPARE(spin.addressList().at(0).sLabel, QString("Rotating button--Write addr"));
    QCOMPARE(spin.typeName(), QString("Spin button"));
    englishUi = false;

    // An empty list leaves the write address alone.
    spin.setMultiCopyAddresses({});
    QCOMPARE(spin.settings.writeAddr.sShowAddr, QString("LW20"));
    // Only the first address is taken and LW99 is dropped. The stored text of the address has to
    // change along with it, or it would still name LW20.
    spin.setMultiCopyAddresses({address("LW", 22, true), address("LW", 99, true)});
    QCOMPARE(spin.settings.sWriteAddrText, QString("LW22"));
    QCOMPARE(spin.multiCopyAddresses().size(), 1);
    QCOMPARE(spin.multiCopyAddresses().first().sShowAddr, QString("LW22"));

    // The settings are filled in, but without a part the clone is null; adding the rectangle is
    // what makes it possible.
    QVERIFY(!spin.Clone());
    spin.addToGroup(new QRectItem(QRectF(0, 0, 60, 60), nullptr));
    spin.setData(VtlItemData::Name, "spin");
    std::unique_ptr<rollGraphicItem> copy(dynamic_cast<rollGraphicItem *>(spin.Clone()));
    QVERIFY(copy);
    QCOMPARE(copy->settings.sWriteAddrText, QString("LW22"));
    // The write address and the touch address: the copy takes over the security settings too.
    QCOMPARE(copy->addressList().size(), 2);
    QCOMPARE(copy->data(VtlItemData::Name).toString(), QString("spin"));
    QCOMPARE(saved(*copy), saved(spin));
}

void TestCarriedControls::tableStreamCopyAndDamage()
{
    ProjectVersion v(113);
    QTableItem table;
    auto *rect = new QRectItem(QRectF(0, 0, 160, 160), nullptr);
    rect->setName("mRect");
    table.addToGroup(rect);
    // Three rows need two dividing lines. In a height of 160 they lie at y 53 and 106, named
    // HLine1 and HLine2.
    for (int i = 1; i <= 2; ++i) {
        QPainterPath path(QPointF(0, 53 * i));
        path.lineTo(160, 53 * i);
        auto *line = new QLineItem(path, nullptr);
        line->setName(QString("HLine%1").arg(i));
        table.addToGroup(line);
    }
    // The kind kept with the item is 105, while the stream is read under code 36. The copy made
    // further down must still report 105.
    table.setData(VtlItemData::Kind, 105);
    table.setData(VtlItemData::Name, "table");
    TableAttributes a;
    a.nHCount = 3;
    a.nVCount = 1;
    a.bBorder = true;
    a.bHLines = true;
    a.backColor = QColor(224, 224, 224);
    a.borderColor = QColor(1, 2, 3);
    a.lineColor = QColor(4, 5, 6);
    a.nLineType = 4;
    a.nAlpha = 200;
    // Only the vertical count follows an address. The horizontal address is left untouched, and
    // LW0 is what it reads back as.
    a.bVDynamic = true;
    a.vAddr = address("LW", 33, true, 2);
    a.vAddr.sConnectName = "PLC2";
    table.setAttributes(a);
    const QByteArray bytes = saved(table);
    auto back = reloaded<QTableItem>(bytes, 36);
    QVERIFY(back);
    const TableAttributes &r = back->attributes();
    QCOMPARE(r.nHCount, qint16(3));
    QCOMPARE(r.nLineType, qint16(4));
    QCOMPARE(r.nAlpha, qint16(200));
    QCOMPARE(r.borderColor, QColor(1, 2, 3));
    QVERIFY(!r.bHDynamic && r.bVDynamic);
    QCOMPARE(r.hAddr.sShowAddr, QString("LW0"));
    QCOMPARE(r.vAddr.sConnectName, QString("PLC2"));
    QCOMPARE(r.vAddr.nConnect, qint8(2));
    QCOMPARE(r.vAddr.nLength, 2);
    // The parts come back in the order they were added, the rectangle first with the lines above
    // it.
    QCOMPARE(childNames(back.get()), QStringList({"mRect", "HLine1", "HLine2"}));
    QCOMPARE(saved(*back), bytes);
    for (int cut = bytes.size() - 1; cut > 0; cut -= 5)
        QVERIFY2(!reloaded<QTableItem>(bytes.left(cut), 36), qPrintable(QString::number(cut)));

    // The copy is made from the table that was read, so equal bytes here cover the stream and the
    // clone together.
    std::unique_ptr<QTableItem> copy(dynamic_cast<QTableItem *>(back->Clone()));
    QVERIFY(copy);
    QCOMPARE(childNames(copy.get()), QStringList({"mRect", "HLine1", "HLine2"}));
    QCOMPARE(VtlItemData::kind(copy.get()), 105);
    QCOMPARE(copy->data(VtlItemData::Name).toString(), QString("table"));
    QCOMPARE(saved(*copy), bytes);
    // A table without its parts can't be copied.
    QTableItem bare;
    QVERIFY(!bare.Clone());
    englishUi = true;
    QCOMPARE(bare.typeName(), QString("Table"));
}

// The class with Q_OBJECT is defined in this source file, so its moc file has to be included here,
// after the class.
VTL_TEST_MAIN(TestCarriedControls)
#include "tst_carriedcontrols.moc"
