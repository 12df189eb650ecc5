// The history data display: its stream by file version, the per-language texts that follow the
// editor's state and language switches, its text table, copy and compiled record.
#include "common/testenv.h"
#include "common/testmain.h"
#include "common/testbytes.h"
#include "controls/controlcontext.h"
#include "controls/historydata/historydatashowattr.h"
#include "core/blockreader.h"
#include "core/globals.h"
#include "core/vtlstream.h"
#include "format/historydatapara.h"
#include "items/itemstream.h"
#include "items/qlineitem.h"
#include "items/qrectitem.h"
#include "items/qsimpletextitem.h"
#include "items/vtlitemdata.h"

#include <QtEndian>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

// The stream version is pinned before the first write, as reloadedHistorydatashow pins it before
// the first read. Two saves can then be compared byte for byte, and a difference comes from the
// item alone.
QByteArray savedHistorydatashow(QItemGroup &item)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    pinStreamVersion(out);
    item.save(out);
    return bytes;
}

// The code tells ItemStream::readItem which kind of item to make; 32 is what kind() of the history
// display returns. A refused stream gives a null pointer, and the status is copied out after the
// read so that a test can see how the read ended.
std::unique_ptr<QHistoryDataShowAttr> reloadedHistorydatashow(const QByteArray &bytes, int code = 32,
                                               QDataStream::Status *status = nullptr)
{
    QDataStream in(bytes);
    pinStreamVersion(in);
    QGraphicsItem *item = ItemStream::readItem(in, code);
    if (status)
        *status = in.status();
    return std::unique_ptr<QHistoryDataShowAttr>(dynamic_cast<QHistoryDataShowAttr *>(item));
}


// A table as the dialog draws it: frame, title row, header cells, then the vertical lines.
QHistoryDataShowAttr *table(const QRectF &r, int headerCells)
{
    auto *t = new QHistoryDataShowAttr;
    auto *frame = new QRectItem(r, nullptr);
    frame->setName("mFramRect");
    t->addToGroup(frame);
    // The cells run from left to right, 10 apart, and all start with the text "h". A cell that a
    // language switch leaves alone still reads "h", so the tests can see how many headers were
    // written.
    for (int i = 0; i < headerCells; ++i) {
        auto *cell = new QSimpleTextItem(QRectF(r.x() + i * 10, r.y(), 10, 10), "h");
        cell->setData(VtlItemData::Name, QString("Text%1").arg(i));
        t->addToGroup(cell);
    }
    t->m_ShowTime = true;
    t->m_ShowDate = true;
    // Channel 1 is off, so the headers must go from channel 0 straight to channel 2. In the stream
    // these flags are the count 3 followed by the bytes 01 00 01, the pattern that two tests
    // search for.
    t->m_ShowChannel = {true, false, true};
    t->m_RowCount = 5;
    t->m_TextColor = QColor(1, 2, 3);
    t->m_FgColor = Qt::white;
    t->m_GridColor = Qt::gray;
    t->m_VerticalGrid = true;
    t->m_ReservedText = "kept";
    return t;
}

// The order is that of childItems(), which Qt sorts by stacking order. Only direct children are
// looked at, and the type is checked before the cast.
QStringList headerTexts(const QItemGroup &g)
{
    QStringList out;
    for (QGraphicsItem *c : g.childItems()) {
        if (c->type() == QSimpleTextItem::Type)
            out << static_cast<QSimpleTextItem *>(c)->text();
    }
    return out;
}

struct HistoryProject
{
    // The installed pointer refers to this object's own context, so a test that later changes
    // context.languages needs no new install.
    HistoryProject(int languages, int fileVersion = 113)
    {
        context.languages = languages;
        context.fileVersion = fileVersion;
        context.channels = {"c0", "c1", "c2"};
        ControlContext::install(&context);
    }
    // Null is installed, not the context that was there before, so ending an inner project leaves
    // none installed. The version source is global too: without the reset, a source set by one
    // test would go on answering 105 or 112 in the next.
    ~HistoryProject()
    {
        ControlContext::install(nullptr);
        setProjectVersionSource({});
    }
    LocalControlContext context;
};

} // namespace

class TestHistoryDataShow : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        englishUi = false;
    }
    void languagesFollowTheProject();
    void stateAndLanguageSwitches();
    void streamRoundTripAndDamage();
    void olderStreams();
    void textTable();
    void cloneCopiesEverything();
    void compiledRecord();
    void identity();
};

void TestHistoryDataShow::languagesFollowTheProject()
{
    HistoryProject project(2);
    std::unique_ptr<QHistoryDataShowAttr> t(table(QRectF(0, 0, 100, 60), 6));
    t->changeLanguage(1);
    QCOMPARE(t->m_LanTexts.size(), 2);
    QCOMPARE(t->m_LanChannels.size(), 2);
    QCOMPARE(t->m_LanChannels.at(1).size(), 3);
    QCOMPARE(t->m_LanChannels.at(1).at(2).name, QString("c2"));
    // A mark in language 0: when the list grows from two entries to three, the old ones must stay
    // as they are and only the new one starts with the default texts.
    t->m_LanTexts[0].timeHeader = "T0";
    project.context.languages = 3;
    t->changeLanguage(0);
    QCOMPARE(t->m_LanTexts.size(), 3);
    QCOMPARE(t->m_LanTexts.at(2).dateHeader, QString("日期"));
    QCOMPARE(t->m_LanTexts.at(2).fontName, QString("宋体"));
    QCOMPARE(t->m_LanTexts.at(0).timeHeader, QString("T0"));
    project.context.languages = 2;
    // A language of -1 ends up as language 0, and the lists are still cut back to the project's
    // two entries.
    t->changeLanguage(-1);
    QCOMPARE(t->m_CurLan, 0);
    QCOMPARE(t->m_LanTexts.size(), 2);
    QCOMPARE(t->m_LanChannels.size(), 2);
}

void TestHistoryDataShow::stateAndLanguageSwitches()
{
    HistoryProject project(2);
    std::unique_ptr<QHistoryDataShowAttr> t(table(QRectF(0, 0, 100, 60), 6));
    t->ensureLanguageEntries(2);
    t->m_LanTexts[1] = {24, "宋体", "Time", "Date", ""};
    t->m_LanChannels[1][0].name = "first";
    t->m_LanChannels[1][2].name = "third";
    // The state plays no part: the language decides.
    t->changeState(7, 1);
    // Time and date come first, then the channels whose flag is on: channel 1 is skipped without
    // leaving a gap. Four headers fill four of the six cells, and the last two keep "h".
    QCOMPARE(headerTexts(*t), QStringList({"Time", "Date", "first", "third", "h", "h"}));
    QCOMPARE(static_cast<QSimpleTextItem *>(t->textItem())->font().pixelSize(), 24);
    t->changeState(0, 0);
    QCOMPARE(headerTexts(*t), QStringList({"时间", "日期", "c0", "c2", "h", "h"}));
    // Nothing to show: the cells keep their texts.
    t->m_ShowTime = t->m_ShowDate = false;
    t->m_ShowChannel.clear();
    t->changeLanguage(1);
    QCOMPARE(headerTexts(*t), QStringList({"时间", "日期", "c0", "c2", "h", "h"}));
    // A project opened from a file of version 110 keeps the pictures as read.
    HistoryProject old(2, 110);
    // With the time header on again, a switch to language 1 would have "Time" to write into the
    // first cell. That the cell still reads "时间" shows that the file version held the switch back.
    t->m_ShowTime = true;
    t->changeLanguage(1);
    QCOMPARE(headerTexts(*t).first(), QString("时间"));
}

void TestHistoryDataShow::streamRoundTripAndDamage()
{
    HistoryProject project(2);
    std::unique_ptr<QHistoryDataShowAttr> t(table(QRectF(0, 0, 100, 60), 3));
    t->changeLanguage(0);
    t->m_LanTexts[1].timeHeader = "Time";
    const QByteArray bytes = savedHistorydatashow(*t);
    std::unique_ptr<QHistoryDataShowAttr> back = reloadedHistorydatashow(bytes);
    QVERIFY(back);
    QCOMPARE(savedHistorydatashow(*back), bytes);
    QCOMPARE(back->m_LanTexts.at(1).timeHeader, QString("Time"));
    QVERIFY(back->m_LanTexts.at(1).fontName.isEmpty());   // not in the stream
    QCOMPARE(back->m_ShowChannel, QVector<bool>({true, false, true}));
    QCOMPARE(back->m_ReservedText, QString("kept"));
    std::unique_ptr<QHistoryDataShowAttr> older = reloadedHistorydatashow(bytes, 27);
    QVERIFY(older);
    QCOMPARE(older->kind(), 32);
    // The cuts are 0, 5, 10 and so on, always short of the whole. Either status will do: the data
    // may simply run out, or a check may refuse a value first.
    for (int cut = 0; cut < bytes.size(); cut += 5) {
        QDataStream::Status status = QDataStream::Ok;
        QVERIFY(!reloadedHistorydatashow(bytes.left(cut), 32, &status));
        QVERIFY(status == QDataStream::ReadPastEnd || status == QDataStream::ReadCorruptData);
    }
    // A channel-flag count beyond the bytes left is refused before anything is made for it.
    QByteArray hostile = bytes;
    const int flagsAt = bytes.indexOf(QByteArray::fromHex("00000003010001"));
    QVERIFY(flagsAt > 0);
    // The four count bytes are overwritten in place, in QDataStream's big-endian order. The value
    // is positive, so a check for negative counts alone would let it through.
    qToBigEndian<qint32>(0x7ffffff0, hostile.data() + flagsAt);
    QDataStream::Status status = QDataStream::Ok;
    QVERIFY(!reloadedHistorydatashow(hostile, 32, &status));
    QCOMPARE(status, QDataStream::ReadCorruptData);
}

void TestHistoryDataShow::olderStreams()
{
    HistoryProject project(2);
    std::unique_ptr<QHistoryDataShowAttr> t(table(QRectF(0, 0, 100, 60), 3));
    // Set to the opposite of what the load must yield, so that the check below can tell a default
    // from a value that was read.
    t->m_HorizontalGrid = true;
    setProjectVersionSource([] { return 105; });
    const QByteArray bytes = savedHistorydatashow(*t);
    // A file of version 105: no grid and no per-language data in the stream; the load makes
    // one default entry per project language.
    HistoryProject opened(2, 105);
    setProjectVersionSource([] { return 105; });
    QByteArray v105 = bytes;
    // Drop what a version-105 writer does not write: grid (2 bools and a colour) and later.
    const int gridAt = bytes.indexOf(QByteArray::fromHex("00000003010001")) + 7;
    v105.truncate(gridAt);
    std::unique_ptr<QHistoryDataShowAttr> back = reloadedHistorydatashow(v105);
    QVERIFY(back);
    QVERIFY(!back->m_HorizontalGrid);
    QVERIFY(!back->m_GridColor.isValid());
    // Two entries, one per language of the project. m_LanCount is a value of its own: it is 1
    // below while both lists hold two.
    QCOMPARE(back->m_LanTexts.size(), 2);
    QCOMPARE(back->m_LanChannels.size(), 2);
    QCOMPARE(back->m_LanChannels.at(0).at(1).name, QString("c1"));
    QCOMPARE(back->m_CurLan, 0);
    QCOMPARE(back->m_LanCount, 1);

    // From version 112 the file carries its languages' data: the load makes nothing anew.
    HistoryProject current(3, 112);
    setProjectVersionSource([] { return 112; });
    t->m_CurLan = 1;
    t->m_LanCount = 2;
    // The project now has three languages. Entries made anew would follow that number, so the size
    // is compared with what the saved table holds.
    const int kept = int(t->m_LanTexts.size());
    std::unique_ptr<QHistoryDataShowAttr> same = reloadedHistorydatashow(savedHistorydatashow(*t));
    QVERIFY(same);
    QCOMPARE(same->m_LanTexts.size(), kept);
    QCOMPARE(same->m_LanChannels.size(), t->m_LanChannels.size());
    QCOMPARE(same->m_CurLan, 1);
    QCOMPARE(same->m_LanCount, 2);
}

void TestHistoryDataShow::textTable()
{
    HistoryProject project(2);
    QHistoryDataShowAttr t;
    t.ensureLanguageEntries(2);
    // With two channels, a language has five rows: states 0 and 1 are the channels, 2 the serial
    // header, 3 the time and 4 the date. Row 8 is therefore language 1, state 3.
    t.m_LanChannels[0].resize(2);
    t.m_LanChannels[1].resize(2);
    t.m_LanChannels[1][1].name = "ch1";
    const ItemTextList list = t.textList();
    QCOMPARE(list.sName, QString("历史数据显示器"));
    QCOMPARE(list.texts.size(), 10);
    // Every row's four entries belong together.
    QCOMPARE(list.languageIndexes.size(), 10);
    QCOMPARE(list.languageIndexes, QVector<int>({0, 0, 0, 0, 0, 1, 1, 1, 1, 1}));
    QCOMPARE(list.stateIndexes, QVector<int>({0, 1, 2, 3, 4, 0, 1, 2, 3, 4}));
    QCOMPARE(list.stateLabels.mid(0, 5), QVector<QString>({"数据:0", "数据:1", "序号:", "时间:", "日期:"}));
    QCOMPARE(list.texts.at(6), QString("ch1"));
    QCOMPARE(list.texts.at(8), QString("时间"));
    t.replaceText(1, 3, "Time");
    t.replaceText(1, 2, "No.");
    t.replaceText(1, 0, "ch0");
    // State 5 is one past the last row of a language with two channels; languages 2 and -1 lie
    // outside the list. The full comparison below shows that these calls changed nothing.
    t.replaceText(1, 5, "ignored");
    t.replaceText(2, 3, "ignored");
    t.replaceText(-1, 3, "ignored");
    QCOMPARE(t.m_LanTexts.at(1).timeHeader, QString("Time"));
    QCOMPARE(t.m_LanTexts.at(1).serialHeader, QString("No."));
    QCOMPARE(t.m_LanChannels.at(1).at(0).name, QString("ch0"));
    QCOMPARE(t.textList().texts, QVector<QString>({"c0", "c1", "", "时间", "日期", "ch0", "ch1", "No.", "Time", "日期"}));
    QCOMPARE(t.extraStrings(), QStringList({"宋体", "宋体"}));
}

void TestHistoryDataShow::cloneCopiesEverything()
{
    HistoryProject project(2);
    std::unique_ptr<QHistoryDataShowAttr> t(table(QRectF(0, 0, 100, 60), 3));
    t->changeLanguage(1);
    t->itemId = 8;
    std::unique_ptr<QGraphicsItem> copy(t->Clone());
    auto *c = dynamic_cast<QHistoryDataShowAttr *>(copy.get());
    QVERIFY(c);
    // Comparing the saved bytes covers what the stream carries. The font name, for one, is not in
    // it and is not compared here.
    QCOMPARE(savedHistorydatashow(*c), savedHistorydatashow(*t));
    // A table without child shapes has no copy, whatever its settings.
    QHistoryDataShowAttr empty;
    empty.itemId = 9;
    std::unique_ptr<QGraphicsItem> emptyCopy(empty.Clone());
    QVERIFY(!emptyCopy);
}

void TestHistoryDataShow::compiledRecord()
{
    HistoryProject project(1);
    std::unique_ptr<QHistoryDataShowAttr> t(table(QRectF(100, 50, 480, 150), 4));
    // The right line is added first. The record must still list the bounds from left to right, 260
    // before 420.
    for (double x : {420.0, 260.0}) {
        auto *line = new QLineItem();
        QPainterPath path;
        path.moveTo(x, 50);
        path.lineTo(x, 200);
        line->setPath(path);
        line->setName(QString("VLine%1").arg(int(x)));
        t->addToGroup(line);
    }
    const QByteArray r = t->compileRecord(project.context, 0);
    QCOMPARE(int(quint8(r.at(CTL_KIND))), 32);
    // The frame at (100, 50), 480 by 150, grows by 2 on each side: 100 - 2 = 98 and 480 + 4 = 484,
    // likewise 48 and 154 vertically.
    QCOMPARE(TestBytes::i16(r, CTL_X), 98);
    QCOMPARE(TestBytes::i16(r, CTL_Y), 48);
    QCOMPARE(TestBytes::i16(r, CTL_WIDTH), 484);
    QCOMPARE(TestBytes::i16(r, CTL_HEIGHT), 154);
    QCOMPARE(TestBytes::u32(r, CTL_HISDATA_X), 98u);
    QCOMPARE(TestBytes::u32(r, CTL_HISDATA_WIDTH), 484u);
    // The data area starts 25 below the grown top, and its height is 154 - 25 = 129, so both end
    // at the same bottom edge.
    QCOMPARE(TestBytes::u32(r, CTL_HISDATA_Y), 48u + 25u);
    QCOMPARE(TestBytes::u32(r, CTL_HISDATA_HEIGHT), 129u);
    QCOMPARE(int(r.at(CTL_HISDATA_SHOW_TIME)), 1);
    QCOMPARE(TestBytes::i16(r, CTL_HISDATA_ROWS), 5);
    QCOMPARE(TestBytes::i16(r, CTL_HISDATA_COLUMNS), 4);
    QCOMPARE(TestBytes::u32(r, CTL_HISDATA_TEXT_COLOR), 0x030201u);
    QCOMPARE(r.mid(CTL_HISDATA_CHANNELS, 4), QByteArray::fromHex("01000100"));
    // Bounds are fractions of the grown width, measured from the grown left edge: 162 / 484 is
    // about 0.335 and 322 / 484 about 0.665. The slot after the last line stays 0.
    QCOMPARE(TestBytes::f64(r, CTL_HISDATA_BOUNDS), (260.0 - 98) / 484);
    QCOMPARE(TestBytes::f64(r, CTL_HISDATA_BOUNDS + 8), (420.0 - 98) / 484);
    QCOMPARE(TestBytes::f64(r, CTL_HISDATA_BOUNDS + 16), 0.0);
    QVERIFY(r.mid(CTL_HISDATA_END) == QByteArray(CONTROL_RECORD_SIZE - CTL_HISDATA_END, '\0'));
    // At the screen's edge the table does not grow.
    t->setPos(-99, 0);
    // The move puts the frame's left edge at 100 - 99 = 1. Growing by 2 would give -1, so the edge
    // stays at 1.
    QCOMPARE(TestBytes::i16(t->compileRecord(project.context, 0), CTL_X), 1);
}

void TestHistoryDataShow::identity()
{
    QHistoryDataShowAttr t;
    QCOMPARE(t.kind(), 32);
    QCOMPARE(t.typeName(), QString("历史数据显示器"));
    englishUi = true;
    QCOMPARE(t.typeName(), QString("History data display"));
}

// The test class is declared in a .cpp file, so the code that moc generates for its Q_OBJECT has
// to be included after it.
VTL_TEST_MAIN(TestHistoryDataShow)
#include "tst_historydatashow.moc"
