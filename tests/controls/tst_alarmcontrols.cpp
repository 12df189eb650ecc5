// The alarm display, the history alarm display and the alarm bar: streams at every version
// and the conversion of older projects, the headers shown per language, the text lists, the
// copies, the records and their pictures.
#include "common/testenv.h"
#include "common/testmain.h"
#include "controlfixture.h"
#include "controls/alarmbar/alarmbar.h"
#include "controls/alarmdisplay/alarmitem.h"
#include "controls/hisalarm/hisalarmitem.h"
#include "core/globals.h"
#include "format/showpara.h"
#include "items/qsimpletextitem.h"
#include "items/vtlitemdata.h"

#include <QtTest>

using namespace ControlFixture;

namespace {

// Gives a table settings that mostly differ by field and language, so that a value dropped or
// swapped on the way shows up in a comparison. It touches nothing but info and itemId, and so
// serves both displays and their shared base. languages must be at least 1, or currentLanguage
// becomes -1. Text records are appended, so a second call on the same table would add to the first
// call's records instead of replacing them.
template <class T>
void fillTable(T &t, int languages)
{
    AlarmDisplayInfo &i = t.info;
    i.frameColor = QColor(255, 0, 0);
    // frameBackColor stays invalid: it must come back invalid.
    i.fontSize = 16;
    i.fontFamily = "Sans";
    i.textColor = QColor(0, 0, 255);
    i.rowCount = 5;
    i.titleBackColor = QColor(0, 255, 0);
    i.titleTextColor = QColor(255, 255, 255);
    i.showTime = true;
    i.showDate = true;
    i.reservedFlag = true;
    i.groupSet = true;
    // streamLengthsByVersion counts the bytes of these names, so their number and their length of
    // two characters must stay as they are.
    i.groupNames = {"g1", "g2"};
    // The last language is current, so with two languages the index is 1, which cannot be mistaken
    // for a default of 0.
    i.currentLanguage = languages - 1;
    i.languageCount = languages;
    for (int l = 0; l < languages; ++l) {
        AlarmTextInfo h;
        // Language 1 gets size 13. A conversion that resets the size to 12 is therefore visible
        // there, while on language 0 it would not be.
        h.fontSize = 12 + l;
        h.fontFamily = "Serif";
        h.timeText = QString("time%1").arg(l);
        h.dateText = QString("date%1").arg(l);
        h.messageText = QString("msg%1").arg(l);
        h.clearTimeText = QString("ct%1").arg(l);
        h.clearDateText = QString("cd%1").arg(l);
        i.texts.append(h);
    }
    t.itemId = 9;
}

QString headerText(QItemGroup &t, const QString &name)
{
    for (QGraphicsItem *child : t.childItems()) {
        if (VtlItemData::name(child) == name) {
            if (auto *text = dynamic_cast<QSimpleTextItem *>(child))
                return text->text();
        }
    }
    return QStringLiteral("<none>");
}

} // namespace

class TestAlarmControls : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and again before every data row, so rows start
    // from the same state too.
    void init() { TestEnv::resetSeams(); }

    void tablesRoundTripByteForByte();
    void streamLengthsByVersion();
    void olderAlarmDisplayGetsARecordPerLanguage();
    void headersOfTheShownColumns_data();
    void headersOfTheShownColumns();
    void textListsAndReplace();
    void copiesAlwaysGiveAControl();
    void tableRecordGeometry_data();
    void tableRecordGeometry();
    void tableRecordFields();
    void tablePicturePerLanguage();

    void barRoundTripsAndShowsTheSample();
    void barRecord();

private:
    TestEnv env;
};

// Saves, reads back by kind code and saves again. Equal bytes prove that reading and writing agree
// with each other, but not that a setting was streamed at all, so single fields are checked as
// well.
void TestAlarmControls::tablesRoundTripByteForByte()
{
    ProjectVersion v(113);
    AlarmItem a;
    fillTable(a, 2);
    // Builds the child parts, so the stream carries them too and the child counts can be compared
    // below.
    a.createTable(QRectF(10, 10, 200, 120));
    const QByteArray bytes = saved(a);
    auto back = reloaded<AlarmItem>(bytes, 18);
    QVERIFY(back);
    QCOMPARE(saved(*back), bytes);
    QVERIFY(!back->info.frameBackColor.isValid());
    QCOMPARE(back->info.groupNames, QStringList({"g1", "g2"}));
    QCOMPARE(back->currentLanguage(), 1);
    QCOMPARE(back->info.texts.at(1).clearDateText, QString("cd1"));
    QCOMPARE(back->childItems().size(), a.childItems().size());

    HisAlarmItem h;
    fillTable(h, 2);
    auto hback = reloaded<HisAlarmItem>(saved(h), 20);
    QVERIFY(hback);
    QCOMPARE(saved(*hback), saved(h));
    // The history display does not keep its group names, language and language count.
    QVERIFY(hback->info.groupNames.isEmpty());
    // fillTable set language 1 and count 2, so 0 and 1 here are the values of a fresh object, not
    // values that were read.
    QCOMPARE(hback->info.currentLanguage, 0);
    QCOMPARE(hback->info.languageCount, 1);
    QCOMPARE(hback->info.texts.at(1).clearTimeText, QString("ct1"));
}

// The same objects are saved at two versions, so a difference in length can come only from the
// version in force.
void TestAlarmControls::streamLengthsByVersion()
{
    AlarmItem a;
    fillTable(a, 1);
    HisAlarmItem h;
    fillTable(h, 1);
    QByteArray a113, a111, h113, h111;
    {
        // ~ProjectVersion clears the version source, so the version lasts as long as this block
        // and the saves have to happen inside it.
        ProjectVersion v(113);
        a113 = saved(a);
        h113 = saved(h);
    }
    {
        ProjectVersion v(111);
        a111 = saved(a);
        h111 = saved(h);
    }
    // The 8 bytes are the current language and the language count, 4 bytes each. The group names
    // are in the stream at both versions: of the 28 bytes the alarm display has over the history
    // display at 113, 20 remain at 111.
    QCOMPARE(a113.size() - a111.size(), 8);
    QCOMPARE(h113, h111);
    // The names as a count and two texts of two characters, then the two ints.
    QCOMPARE(a113.size() - h113.size(), 4 + 2 * (4 + 4) + 8);
    // Alarm bars write the same at every version.
    AlarmBar bar;
    bar.createDefaultPicture();
    QByteArray b113, b100;
    {
        ProjectVersion v(113);
        b113 = saved(bar);
    }
    {
        ProjectVersion v(100);
        b100 = saved(bar);
    }
    QCOMPARE(b113, b100);
}

// The stream holds two languages but the project counts three. Loading at version 111 must give
// three records: the first two keep their time, date and message texts, the third is empty, and
// all get the default font, so language 1 goes from size 13 to 12.
void TestAlarmControls::olderAlarmDisplayGetsARecordPerLanguage()
{
    AlarmItem a;
    fillTable(a, 2);
    // Plays two parts: 111 is the version the stream is written and read at, and 3 is the language
    // count the conversion fills up to.
    ProjectVersion v(111, 3);
    auto back = reloaded<AlarmItem>(saved(a), 18);
    QVERIFY(back);
    QCOMPARE(back->info.texts.size(), 3);
    for (int l = 0; l < 3; ++l) {
        const AlarmTextInfo &t = back->info.texts.at(l);
        QCOMPARE(t.fontSize, 12);
        QCOMPARE(t.fontFamily, QString("宋体"));
        QCOMPARE(t.timeText, l < 2 ? QString("time%1").arg(l) : QString());
        QCOMPARE(t.messageText, l < 2 ? QString("msg%1").arg(l) : QString());
        QVERIFY(t.clearTimeText.isEmpty() && t.clearDateText.isEmpty());
    }
    // A project that counts no language still gives the old display one record.
    {
        // With a count of 0 the result is still one record, taken from language 0, so code that
        // reads the first record finds one.
        ProjectVersion none(111, 0);
        auto one = reloaded<AlarmItem>(saved(a), 18);
        QVERIFY(one);
        QCOMPARE(one->info.texts.size(), 1);
        QCOMPARE(one->info.texts.at(0).messageText, QString("msg0"));
    }
    // A file of version 112 already has a record per language: kept as it is.
    {
        // The project again counts three languages, but the two stored records are neither filled
        // up nor reset: language 1 keeps its size of 13.
        ProjectVersion current(112, 3);
        auto kept = reloaded<AlarmItem>(saved(a), 18);
        QVERIFY(kept);
        QCOMPARE(kept->info.texts.size(), 2);
        QCOMPARE(kept->info.texts.at(1).fontSize, a.info.texts.at(1).fontSize);
        QCOMPARE(kept->info.texts.at(1).timeText, QString("time1"));
    }
    // The history display converts nothing.
    HisAlarmItem h;
    fillTable(h, 2);
    auto hback = reloaded<HisAlarmItem>(saved(h), 20);
    QCOMPARE(hback->info.texts.size(), 2);
    QCOMPARE(hback->info.texts.at(1).fontSize, 13);
}

// The part names number the shown columns from the left, not the kinds of column. With the time
// hidden, the date moves to Text0 and the message to Text1, and no Text2 is made.
void TestAlarmControls::headersOfTheShownColumns_data()
{
    QTest::addColumn<bool>("time");
    QTest::addColumn<bool>("date");
    QTest::addColumn<QStringList>("headers");   // Text0, Text1, Text2
    QTest::newRow("all") << true << true << QStringList({"time1", "date1", "msg1"});
    QTest::newRow("no time") << false << true << QStringList({"date1", "msg1", "<none>"});
    QTest::newRow("no date") << true << false << QStringList({"time1", "msg1", "<none>"});
    QTest::newRow("message only") << false << false << QStringList({"msg1", "<none>", "<none>"});
}

void TestAlarmControls::headersOfTheShownColumns()
{
    QFETCH(bool, time);
    QFETCH(bool, date);
    QFETCH(QStringList, headers);
    AlarmItem a;
    fillTable(a, 2);
    a.info.showTime = time;
    a.info.showDate = date;
    a.info.currentLanguage = 0;
    a.createTable(QRectF(0, 0, 200, 120));
    // The table was built in language 0, so finding the texts of language 1 proves that the switch
    // rewrites the existing headers. The state 3 passed along is not taken over: currentState() is
    // still 0 at the end.
    a.changeState(3, 1);
    QCOMPARE(a.currentLanguage(), 1);
    for (int c = 0; c < 3; ++c)
        QCOMPARE(headerText(a, QString("Text%1").arg(c)), headers.at(c));
    // Two languages allow the indexes 0 and 1. The values just outside that range must leave the
    // current language alone.
    for (int bad : {-1, 2}) {
        a.changeLanguage(bad);
        QCOMPARE(a.currentLanguage(), 1);
    }
    QCOMPARE(a.currentState(), 0);
}

void TestAlarmControls::textListsAndReplace()
{
    AlarmItem a;
    fillTable(a, 2);
    ItemTextList list = a.textList();
    QCOMPARE(list.sName, QString("报警显示器"));
    // The list runs through the languages and, within each, through time, date and message. An
    // entry is at language * 3 + state, so entry 3 is the time text of language 1.
    QCOMPARE(list.languageIndexes, QVector<int>({0, 0, 0, 1, 1, 1}));
    QCOMPARE(list.stateIndexes, QVector<int>({0, 1, 2, 0, 1, 2}));
    QCOMPARE(list.stateLabels.at(2), QString("消息:"));
    a.replaceText(1, 2, "new");
    // State 3 and, in the next call, language 2 are one past the end, and both calls must change
    // nothing.
    a.replaceText(1, 3, "x");
    a.replaceText(2, 0, "x");
    QCOMPARE(a.info.texts.at(1).messageText, QString("new"));
    QCOMPARE(a.textList().texts.at(3), QString("time1"));

    HisAlarmItem h;
    fillTable(h, 1);
    // The labels follow this global at the time textList() is called. It is set back below so that
    // later checks do not run with English labels.
    englishUi = true;
    list = h.textList();
    QCOMPARE(list.stateIndexes, QVector<int>({0, 1, 2, 3, 4}));
    QCOMPARE(list.stateLabels.at(3), QString("Delete time"));
    // The history display has five texts per language, with the delete date before the delete
    // time. State 3 is therefore clearTimeText, which the replacement below relies on, and state 5
    // is out of range.
    QCOMPARE(list.texts, QVector<QString>({"time0", "date0", "cd0", "ct0", "msg0"}));
    englishUi = false;
    h.replaceText(0, 3, "cleared");
    h.replaceText(0, 5, "nothing");
    QCOMPARE(h.info.texts.at(0).clearTimeText, QString("cleared"));
    QVERIFY(h.multiCopyAddresses().isEmpty());
}

void TestAlarmControls::copiesAlwaysGiveAControl()
{
    ProjectVersion v(113);
    AlarmItem a;
    fillTable(a, 2);
    a.createTable(QRectF(0, 0, 200, 120));
    // Clone() hands over a new object that the caller must delete. The type is checked first
    // because the static casts that follow depend on it.
    std::unique_ptr<QGraphicsItem> copy(a.Clone());
    QVERIFY(dynamic_cast<AlarmItem *>(copy.get()));
    QCOMPARE(saved(*static_cast<AlarmItem *>(copy.get())), saved(a));
    QCOMPARE(static_cast<AlarmItem *>(copy.get())->info.reserved, a.info.reserved);

    // Without parts: still a control of the same kind, with every setting.
    AlarmItem bareAlarm;
    HisAlarmItem bareHistory;
    AlarmBar bareBar;
    bareBar.speed = 4;
    // Cloning through the base pointer tests the virtual call, and comparing kind() shows that the
    // copy is of the same control type.
    for (QItemGroup *bare : {static_cast<QItemGroup *>(&bareAlarm), static_cast<QItemGroup *>(&bareHistory),
                             static_cast<QItemGroup *>(&bareBar)}) {
        std::unique_ptr<QGraphicsItem> c(bare->Clone());
        auto *group = dynamic_cast<QItemGroup *>(c.get());
        QVERIFY(group);
        QCOMPARE(group->kind(), bare->kind());
    }
    std::unique_ptr<QGraphicsItem> barCopy(bareBar.Clone());
    QCOMPARE(static_cast<AlarmBar *>(barCopy.get())->speed, 4);
}

void TestAlarmControls::tableRecordGeometry_data()
{
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QList<int>>("header");    // x, y, width, height
    QTest::addColumn<QList<int>>("specific");  // 160, 164, 168, 172
    // The height is shared by the title and the rows: 120 / (5 + 1) = 20 for the title, so the
    // rows start at 10 + 20 and take the other 100. With x at 1 the rectangle is recorded as it
    // is.
    QTest::newRow("at 1: not grown") << QRectF(1, 10, 200, 120) << 5 << QList<int>({1, 10, 200, 120})
                                     << QList<int>({1, 10 + 20, 200, 100});
    // Growing by 2 on every side turns 2, 2, 196, 116 into 0, 0, 200, 120. The title height comes
    // from the grown rectangle: 120 / 6 = 20.
    QTest::newRow("at 2, 2: grown") << QRectF(2, 2, 196, 116) << 5 << QList<int>({0, 0, 200, 120})
                                    << QList<int>({0, 20, 200, 100});
    // Grown to 8, 8, 100, 60. With no rows the title takes the whole height, so the rows start at
    // 8 + 60 = 68 and have height 0.
    QTest::newRow("rows -1 as 0") << QRectF(10, 10, 96, 56) << -1 << QList<int>({8, 8, 100, 60})
                                  << QList<int>({8, 68, 100, 0});
}

void TestAlarmControls::tableRecordGeometry()
{
    QFETCH(QRectF, rect);
    QFETCH(int, rows);
    QFETCH(QList<int>, header);
    QFETCH(QList<int>, specific);
    for (int kind : {18, 20}) {
        std::unique_ptr<AlarmTableItem> t;
        if (kind == 18)
            t = std::make_unique<AlarmItem>();
        else
            t = std::make_unique<HisAlarmItem>();
        fillTable(*t, 1);
        // The table is built with no fewer than 0 rows, and the raw count is put back just before
        // compiling. The record must then carry -1 unchanged as its row count while its geometry
        // treats it as 0.
        t->info.rowCount = qMax(rows, 0);
        t->createTable(rect);
        t->info.rowCount = rows;
        const Record r{t->compileTable(ControlContext::defaults(), 0, kind == 18)};
        QCOMPARE(r.u8(CTL_KIND), kind);
        QCOMPARE(QList<int>({r.i16(CTL_X), r.i16(CTL_Y), r.i16(CTL_WIDTH), r.i16(CTL_HEIGHT)}), header);
        QCOMPARE(QList<int>({r.i32(CTL_ALARM_X), r.i32(CTL_ALARM_ROWS_TOP), r.i32(CTL_ALARM_WIDTH),
                             r.i32(CTL_ALARM_ROWS_HEIGHT)}),
                 specific);
        QCOMPARE(r.i32(CTL_ALARM_ROW_COUNT), rows);
    }
}

void TestAlarmControls::tableRecordFields()
{
    AlarmItem a;
    fillTable(a, 2);
    // Twelve characters for a field of ten bytes: the text is cut to "1234567890" and fills the
    // field with no closing zero. The shorter "abc" below is padded with zeros.
    a.info.texts[0].timeText = "123456789012";
    a.info.texts[0].dateText = "abc";
    a.createTable(QRectF(0, 0, 200, 120));
    // The separators drawn at a third and two thirds; others in any order give the same split.
    ProjectVersion v(113);
    Record r{a.compileRecord(v.context, 0)};
    QCOMPARE(r.u8(CTL_ALARM_SHOW_TIME), 1);
    QCOMPARE(r.u8(CTL_ALARM_SHOW_DATE), 1);
    // Colours are stored with red in the lowest byte: pure red is 255, green 255 * 256 = 65280 and
    // blue 255 * 65536 = 16711680.
    QCOMPARE(r.u32(CTL_ALARM_FRAME_COLOR), 255u);
    QCOMPARE(r.u32(CTL_ALARM_TEXT_COLOR), 16711680u);
    QCOMPARE(r.u32(CTL_ALARM_TITLE_BACK), 65280u);
    QCOMPARE(r.u32(CTL_ALARM_TITLE_TEXT), 16777215u);
    QCOMPARE(r.i32(CTL_ALARM_FONT_SIZE), 16);
    QCOMPARE(r.bytes(CTL_ALARM_TIME_HEADER, 10), QByteArray("1234567890"));
    QCOMPARE(r.bytes(CTL_ALARM_DATE_HEADER, 10), QByteArray("abc\0\0\0\0\0\0\0", 10));
    // The headers come from text record 0 although language 1 is current.
    QCOMPARE(r.bytes(CTL_ALARM_MESSAGE_HEADER, 10), QByteArray("msg0\0\0\0\0\0\0", 10));
    QCOMPARE(r.i32(CTL_ALARM_LANGUAGE), 1);
    // The separators are stored as fractions of the table's width, here one third and two thirds,
    // so the field does not depend on the size in pixels.
    QCOMPARE(r.f64(CTL_ALARM_RATIO1), (200.0 / 3) / 200);
    QCOMPARE(r.f64(CTL_ALARM_RATIO2), (400.0 / 3) / 200);
    // The gaps between the fields and the rest of the record must be zero, which catches a value
    // written at a wrong offset or past the last field.
    QVERIFY(r.zero(178, 180) && r.zero(204, 216) && r.zero(246, 248) && r.zero(CTL_ALARM_END, CONTROL_RECORD_SIZE));

    HisAlarmItem h;
    fillTable(h, 1);
    h.createTable(QRectF(0, 0, 200, 120));
    r = Record{h.compileRecord(v.context, 0)};
    QCOMPARE(r.f64(CTL_HISALARM_RATIO1), (200.0 / 3) / 200);
    QCOMPARE(r.f64(CTL_HISALARM_RATIO2), (400.0 / 3) / 200);
    QVERIFY(r.zero(CTL_HISALARM_END, CONTROL_RECORD_SIZE));

    // No separator: 0.67; no language field before version 112.
    AlarmItem plain;
    fillTable(plain, 1);
    // With the message as the sole column there is no separator to measure, so the first ratio
    // falls back to a fixed value.
    plain.info.showTime = false;
    plain.info.showDate = false;
    plain.createTable(QRectF(0, 0, 200, 120));
    ProjectVersion old(111);
    r = Record{plain.compileRecord(old.context, 0)};
    QCOMPARE(r.f64(CTL_ALARM_RATIO1), 0.67);
    QCOMPARE(r.i32(CTL_ALARM_LANGUAGE), 0);
}

void TestAlarmControls::tablePicturePerLanguage()
{
    // render() puts the control into a scene and takes it out again before that scene is
    // destroyed, so the test keeps ownership and deletes the control at the end.
    auto *a = new AlarmItem;
    fillTable(*a, 2);
    // fillTable leaves this colour invalid; the picture needs a real one for the rows' background
    // to be recognised.
    a->info.frameBackColor = QColor(255, 255, 0);
    a->createTable(QRectF(10, 10, 200, 120));
    for (int language = 0; language < 2; ++language) {
        a->changeState(0, language);
        QCOMPARE(headerText(*a, "Text2"), QString("msg%1").arg(language));
        // Grown by 2 as the compiler renders it: the title row, then the rows' background.
        const QImage picture = render(a, 2);
        // The margin adds 2 on both sides: 200 + 4 by 120 + 4. The picture starts at scene point
        // 8, 8, so pixel 30, 3 is scene point 38, 11 in the title row, and pixel 30, 40 is 38, 48
        // among the rows.
        QCOMPARE(picture.size(), QSize(204, 124));
        QCOMPARE(picture.pixel(30, 3), qRgb(0, 255, 0));
        QCOMPARE(picture.pixel(30, 40), qRgb(255, 255, 0));
    }
    delete a;
}

void TestAlarmControls::barRoundTripsAndShowsTheSample()
{
    AlarmBar bar;
    bar.createDefaultPicture();
    QCOMPARE(VtlItemData::name(&bar), QString("mMain"));
    // The frame colour is left out on purpose: the check after reloading expects it to be invalid
    // still.
    bar.backColor = QColor(1, 2, 3);
    bar.textColor = QColor(0, 255, 0);
    bar.reserved1 = 11;
    bar.reserved9 = 9;
    bar.reserved10 = 10;
    bar.pattern = 3;
    bar.groupSet = true;
    bar.groupNames = {"a"};
    bar.speed = 5;
    bar.direction = 2;
    bar.order = 1;
    const QByteArray bytes = saved(bar);
    auto back = reloaded<AlarmBar>(bytes, 19);
    QVERIFY(back);
    QCOMPARE(saved(*back), bytes);
    QVERIFY(!back->frameColor.isValid());
    QCOMPARE(back->reserved10, 10);
    QCOMPARE(back->groupNames, QStringList({"a"}));

    // The compiled picture is the empty box; the editor gets its sample back.
    bar.changeStatePicture(0, 0);
    QCOMPARE(headerText(bar, "mText"), QString());
    bar.changeState(0, 0);
    QCOMPARE(headerText(bar, "mText"), QString("Sample Message"));
    // A bar without parts (a damaged or stand-in one) has no text to set either way.
    AlarmBar bare;
    bare.changeState(0, 0);
    bare.changeStatePicture(0, 0);
    QVERIFY(bare.childItems().isEmpty());
    englishUi = true;
    QCOMPARE(bar.typeName(), QString("Dynamic Alarm"));
    englishUi = false;

    auto *shown = new AlarmBar;
    shown->createDefaultPicture();
    const QImage picture = render(shown);
    QCOMPARE(picture.size(), QSize(100, 100));
    QCOMPARE(picture.pixel(1, 1), qRgb(224, 224, 224));
    QCOMPARE(picture.pixel(6, 6), qRgb(192, 192, 192));
    delete shown;
}

void TestAlarmControls::barRecord()
{
    AlarmBar bar;
    bar.createDefaultPicture();
    // The bar's rectangle follows its parts as they join it.
    for (QGraphicsItem *child : bar.childItems()) {
        // The text leaves the group before its rectangle changes and joins it again afterwards,
        // because a group takes in a child's bounds when the child is added. childItems() returns
        // its own list, so the loop is not disturbed by this.
        if (VtlItemData::name(child) == "mText") {
            bar.removeFromGroup(child);
            // The fractions test the rounding to whole pixels: 10.4 gives 10, 20.6 gives 21, 100.5
            // gives 101 and 30.2 gives 30.
            static_cast<QSimpleTextItem *>(child)->setRect(QRectF(10.4, 20.6, 100.5, 30.2));
            bar.addToGroup(child);
        }
    }
    bar.backColor = QColor(255, 255, 255);
    bar.textColor = QColor(0, 255, 0);
    bar.fontSize = 20;
    bar.speed = 3;
    bar.direction = 1;
    bar.order = 2;
    Record r{bar.compileRecord(ControlContext::defaults(), 0)};
    // The record's layout, offsets written out as numbers: a header that names a field at
    // the wrong place fails here even where writer and runtime agree with each other.
    QCOMPARE(r.b.size(), 640);
    // The frame colour was never set on this bar, and an invalid colour is recorded as 0.
    const struct { int offset; qint32 value; const char *field; } fields[] = {
        {160, 10, "box x"},         {164, 21, "box y"},          {168, 101, "box width"},
        {172, 30, "box height"},    {176, 0, "reserved"},        {180, 0, "frame colour"},
        {184, 0xFFFFFF, "background colour"},                   {192, 0x00FF00, "text colour"},
        {196, 20, "font size"},     {200, 3, "speed"},           {204, 1, "direction"},
        {208, 2, "order"},
    };
    for (const auto &field : fields)
        QVERIFY2(r.i32(field.offset) == field.value, field.field);
    QCOMPARE(r.u8(0), 19);
    // The text part now reaches to 10.4 + 100.5 = 110.9, which rounds to 111.
    QCOMPARE(r.i16(8), 111);   // the bar's own rectangle in the header
    QVERIFY(r.zero(212, 640));
    bar.setPos(-20.4, 0);
    r = Record{bar.compileRecord(ControlContext::defaults(), 0)};
    // The box moves to 10.4 - 20.4, about -10. Adding 0.5 and cutting towards zero gives -9, and
    // its low 16 bits are 65536 - 9 = 65527. The upper half of the 32-bit field stays zero, so the
    // sign is not extended.
    QCOMPARE(r.u32(160), 65527u);
}

VTL_TEST_MAIN(TestAlarmControls)
#include "tst_alarmcontrols.moc"
