// The trend chart: its stream with the channel list bounded, the compiled record and the
// curve entry at their format headers' offsets, and the sample pens of its picture.
#include "common/testenv.h"
#include "common/testmain.h"
#include "controls/compilestate.h"
#include "controls/controlcontext.h"
#include "controls/trend/trendattr.h"
#include "controltestkit.h"
#include "core/globals.h"
#include "format/curve.h"
#include "format/trend.h"
#include "items/qrectitem.h"
#include "items/vtlitemdata.h"

#include <QDir>
#include <QtTest>

#include <memory>

using namespace ControlTestKit;

namespace {

// Each value depends on i, so a pen read from the wrong place shows: pen(1) has colour (10, 21,
// 199), width 2, maximum 200 and minimum -1. Keep i at 25 or below, since 10 * i has to stay
// within a colour's 255.
TrendChannel pen(int i)
{
    TrendChannel c;
    c.cColor = QColor(10 * i, 20 + i, 200 - i);
    c.nWidth = 1 + i % 5;
    c.dMax = 100.0 * (i + 1);
    c.dMin = -i;
    return c;
}

// A trend 200 x 100 at (10, 20) with its background part.
QTrendAttr *trend(int channels, const QSizeF &size = QSizeF(200, 100))
{
    // The caller owns the result; the tests hold it in a unique_ptr.
    auto *t = new QTrendAttr;
    auto *back = new QRectItem(QRectF(QPointF(10, 20), size), nullptr);
    back->setName("backRect");
    back->setLineType(0);
    back->setBackColor(QColor(240, 240, 240));
    t->addToGroup(back);
    // The count and the list are separate fields. They agree here, and the tests that need a
    // mismatch overwrite the count afterwards.
    t->m_ChannelCount = channels;
    for (int i = 0; i < channels; ++i)
        t->m_Channels.append(pen(i));
    t->m_DataType = 6;
    // The three addresses have different numbers, 40, 3 and 4, so one compiled into the place of
    // another is noticed.
    t->m_ReadAddr.sAddrNum = "40";
    t->m_ReadAddr.sShowAddr = "LW40";
    t->m_TriggerAddr.sAddrNum = "3";
    t->m_TriggerAddr.sShowAddr = "LB3";
    t->m_ClearAddr.sAddrNum = "4";
    t->m_ClearAddr.sShowAddr = "LB4";
    t->m_SampleTime = 5;
    t->m_SampleCount = 80;
    t->m_DrawPoints = false;
    t->m_BottomColor = QColor(1, 2, 3);
    t->m_LeftToRight = true;
    t->m_XYDisplay.m_X_Fractional = 2;
    t->m_XYDisplay.m_X_Major = 6;
    t->m_XYDisplay.m_Y_Min = -50;
    t->m_XYDisplay.m_Y_Max = 150;
    t->m_XYDisplay.m_Y_Fractional = 1;
    return t;
}

// Counts direct children only, by the start of their name, so PenLine0 and PenLine1 both count and
// the background does not.
int pens(const QGraphicsItem *item)
{
    int n = 0;
    for (QGraphicsItem *child : item->childItems())
        n += VtlItemData::name(child).startsWith("PenLine");
    return n;
}

} // namespace

class TestTrend : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and data row, so no context installed by an earlier one is
    // left over.
    void init()
    {
        TestEnv::resetSeams();
        ControlContext::install(nullptr);
    }

    void roundTripKeepsTheChannelList();
    void channelCountBeyondTheRecordIsRefused_data();
    void channelCountBeyondTheRecordIsRefused();
    void cloneKeepsUnstreamedAxisFields();
    void record();
    void pensCompileOnlyWhatFitsAndTheListHolds_data();
    void pensCompileOnlyWhatFitsAndTheListHolds();
    void curveEntriesUpToNine();
    void samplePens();
    void flatChartStillGetsPens();
    void addressList();
    void factoryPictureMeetsThePens();

private:
    TestEnv env;
};

void TestTrend::roundTripKeepsTheChannelList()
{
    std::unique_ptr<QTrendAttr> t(trend(3));
    t->m_XYDisplay.m_X_Hour = 7;   // not streamed
    // The bytes are kept so that the reloaded control can be saved again and compared with them,
    // which covers every streamed field at once. The single checks that follow catch a value that
    // was already wrong when first written.
    const QByteArray bytes = saved(*t);
    std::unique_ptr<QTrendAttr> back(reloaded<QTrendAttr>(bytes, 113));
    QVERIFY(back);
    QCOMPARE(saved(*back), bytes);
    QCOMPARE(back->m_Channels.size(), 3);
    QCOMPARE(back->m_Channels.at(2).cColor, pen(2).cColor);
    QCOMPARE(back->m_Channels.at(2).dMax, 300.0);
    QCOMPARE(back->m_ReadAddr.sShowAddr, QString("LW40"));
    QCOMPARE(back->m_XYDisplay.m_Y_Max, 150.0);
    // Back to 1, the value of a newly made control, because the 7 never reached the stream.
    QCOMPARE(back->m_XYDisplay.m_X_Hour, qint16(1));
    QVERIFY(back->m_LeftToRight);

    // More channels than the record holds are saved as the eight it holds.
    std::unique_ptr<QTrendAttr> wide(trend(12));
    std::unique_ptr<QTrendAttr> eight(reloaded<QTrendAttr>(saved(*wide), 113));
    QVERIFY(eight);
    // The count is cut along with the list; a saved count of 12 with eight channels behind it
    // would not be readable.
    QCOMPARE(eight->m_ChannelCount, 8);
    QCOMPARE(eight->m_Channels.size(), 8);

    // A new control before the dialog: count 1, empty list; the stream stays whole.
    QTrendAttr fresh;
    std::unique_ptr<QTrendAttr> again(reloaded<QTrendAttr>(saved(fresh), 113));
    QVERIFY(again);
    // The single channel that the count promises comes back as one list entry, although the saved
    // control had none.
    QCOMPARE(again->m_Channels.size(), 1);
    QCOMPARE(again->m_ReadAddr.sShowAddr, QString("LW0"));
    QCOMPARE(again->m_TriggerAddr.sShowAddr, QString("LB0"));
}

void TestTrend::channelCountBeyondTheRecordIsRefused_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("cut");
    // Nine is the first count over the limit of eight. The huge one is the largest qint32, which
    // must be refused before a list is sized from it. Eight is within the limit, but the stream
    // was saved with one channel and is then cut short.
    QTest::newRow("nine channels") << 9 << false;
    QTest::newRow("huge count") << 0x7fffffff << false;
    QTest::newRow("more than the bytes left") << 8 << true;
}

void TestTrend::channelCountBeyondTheRecordIsRefused()
{
    QFETCH(int, count);
    QFETCH(bool, cut);
    std::unique_ptr<QTrendAttr> t(trend(1));
    QByteArray bytes = saved(*t);
    // The count follows the base block and the direction flag.
    QByteArray base;
    {
        // Saves the base class part alone, to learn its length. The qualified call bypasses the
        // virtual save, which would write the whole trend, and the pinned version keeps the length
        // the same as in the full stream.
        QDataStream out(&base, QIODevice::WriteOnly);
        pinStreamVersion(out);
        t->QVisableItem::save(out);
    }
    // The direction flag is a bool, one byte in a QDataStream.
    const int at = int(base.size()) + 1;
    QDataStream patch(&bytes, QIODevice::ReadWrite);
    patch.device()->seek(at);
    // Overwrites the four bytes of the count in place; the rest of the stream stays as saved for
    // one channel.
    patch << qint32(count);
    if (cut)
        bytes.truncate(bytes.size() - 40);
    QDataStream::Status status = QDataStream::Ok;
    QVERIFY(!reloaded<QTrendAttr>(bytes, 113, &status));
    // The status must be ReadCorruptData, not the ReadPastEnd that running off the end would
    // leave, so the count is judged before the channels are read.
    QCOMPARE(status, QDataStream::ReadCorruptData);
}

void TestTrend::cloneKeepsUnstreamedAxisFields()
{
    std::unique_ptr<QTrendAttr> t(trend(2));
    // Set to a value that a save and reload would turn back into 1, so a clone made through the
    // stream alone fails here.
    t->m_XYDisplay.m_X_Hour = 7;
    t->setData(VtlItemData::Name, "trend");
    std::unique_ptr<QTrendAttr> copy(dynamic_cast<QTrendAttr *>(t->Clone()));
    QVERIFY(copy);
    QCOMPARE(copy->m_XYDisplay.m_X_Hour, qint16(7));
    QCOMPARE(copy->sceneBoundingRect(), t->sceneBoundingRect());
    // Compares the full compiled records, so any field that reaches the record is covered without
    // naming it.
    QCOMPARE(copy->compileRecord(ControlContext::defaults(), 0, 0, nullptr), t->compileRecord(ControlContext::defaults(), 0, 0, nullptr));
    QCOMPARE(VtlItemData::name(copy.get()), QString("trend"));
}

void TestTrend::record()
{
    std::unique_ptr<QTrendAttr> t(trend(3));
    CompileState state;
    // Scene 1 and control 4 are not used in the record checks; they come back in the curve entry
    // further down.
    const Record r{t->compileRecord(ControlContext::defaults(), 1, 4, &state)};
    QCOMPARE(r.b.size(), int(CONTROL_RECORD_SIZE));
    QCOMPARE(r.u8(CTL_KIND), 113);
    QCOMPARE(r.u8(CTL_MACRO_FLAG), 0);
    // The plot lies inside the 200 x 100 background at (10, 20): it starts 30 to the right and 8
    // below that corner.
    QCOMPARE(r.i32(CTL_TREND_PLOT_X), 40);
    QCOMPARE(r.i32(CTL_TREND_PLOT_Y), 28);
    QCOMPARE(r.i32(CTL_TREND_PLOT_W), 155);
    QCOMPARE(r.i32(CTL_TREND_PLOT_H), 76);
    QCOMPARE(r.i32(CTL_TREND_SAMPLE_TIME), 5);
    QCOMPARE(r.i32(CTL_TREND_SAMPLE_POINTS), 80);
    QCOMPARE(r.i32(CTL_TREND_CHANNELS), 3);
    QCOMPARE(r.i32(CTL_TREND_LEFT_TO_RIGHT), 1);
    QCOMPARE(r.i16(CTL_TREND_X_DECIMALS), 2);
    // Bytes between the named fields have to be zero, here and in the other zero checks.
    QVERIFY(r.zero(194, 196));
    QCOMPARE(r.f64(CTL_TREND_Y_MIN), -50.0);
    QCOMPARE(r.f64(CTL_TREND_Y_MAX), 150.0);
    QVERIFY(r.zero(212, 220));
    QCOMPARE(r.i32(CTL_TREND_TRIGGER_ADDR + CADDR_NUMBER), 3);
    QCOMPARE(r.i32(CTL_TREND_CLEAR_ADDR + CADDR_NUMBER), 4);
    // The second pen is read because it tests the step from pen to pen, and because pen(0) has a
    // minimum of 0 that an empty area would also give.
    const int second = CTL_TREND_PENS + CTL_TREND_PEN_SIZE;
    // Red is in the lowest byte and blue in the third: pen(1), colour (10, 21, 199), is stored as
    // 0x00C7150A.
    QCOMPARE(r.i32(second + CTL_TREND_PEN_COLOR), (199 << 16) | (21 << 8) | 10);
    // The byte holds the channel's nWidth, 1 + 1 % 5 = 2.
    QCOMPARE(r.u8(second + CTL_TREND_PEN_STYLE), 2);
    QVERIFY(r.zero(second + 5, second + 8));
    QCOMPARE(r.f64(second + CTL_TREND_PEN_MAX), 200.0);
    QCOMPARE(r.f64(second + CTL_TREND_PEN_MIN), -1.0);
    QVERIFY(r.zero(CTL_TREND_PENS + 3 * CTL_TREND_PEN_SIZE, CONTROL_RECORD_SIZE));   // 364 on

    // The curve entry: a float reads two words a channel.
    QCOMPARE(state.curveCount, 1);
    const Record c{state.curveRecords.left(CURVE_RECORD_SIZE)};
    QCOMPARE(c.u8(0), 0);
    QCOMPARE(c.u8(CURVE_REC_DATA_TYPE), 6);
    QCOMPARE(c.u8(CURVE_REC_CHANNELS), 3);
    QCOMPARE(c.u8(CURVE_REC_SCENE), 1);
    QCOMPARE(c.u8(CURVE_REC_CONTROL), 4);
    QCOMPARE(c.u8(CURVE_REC_KIND), 113);
    QCOMPARE(c.i32(CURVE_REC_SAMPLE_SECONDS), 5);
    QCOMPARE(c.i32(CURVE_REC_READ_ADDR + CADDR_NUMBER), 40);
    // Compiling writes the length into the control's own read address. It is worked out again on
    // each compile: two words for type 6, then one after the change to type 4.
    QCOMPARE(t->m_ReadAddr.nLength, 2);
    t->m_DataType = 4;
    t->compileRecord(ControlContext::defaults(), 1, 4, &state);
    QCOMPARE(t->m_ReadAddr.nLength, 1);
}

void TestTrend::pensCompileOnlyWhatFitsAndTheListHolds_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("listed");
    QTest::addColumn<int>("compiled");
    // The expected number is the smallest of the count, the list's length and eight, and never
    // below 0: 12 and 12 give 8, 3 and 1 give 1, -2 and 2 give 0.
    QTest::newRow("eight") << 8 << 8 << 8;
    QTest::newRow("more than the record holds") << 12 << 12 << 8;
    QTest::newRow("count above the list") << 3 << 1 << 1;
    QTest::newRow("new control") << 1 << 0 << 0;
    QTest::newRow("negative count") << -2 << 2 << 0;
}

void TestTrend::pensCompileOnlyWhatFitsAndTheListHolds()
{
    QFETCH(int, count);
    QFETCH(int, listed);
    QFETCH(int, compiled);
    std::unique_ptr<QTrendAttr> t(trend(listed));
    // Has to follow trend(), which sets the count to the length of the list.
    t->m_ChannelCount = count;
    CompileState state;
    const Record r{t->compileRecord(ControlContext::defaults(), 0, 0, &state)};
    QCOMPARE(r.b.size(), int(CONTROL_RECORD_SIZE));
    QCOMPARE(r.i32(CTL_TREND_CHANNELS), compiled);
    // The curve entry must name the same number of channels as the record.
    QCOMPARE(state.curveRecords.at(CURVE_REC_CHANNELS), char(compiled));
    QVERIFY(r.zero(CTL_TREND_PENS + compiled * CTL_TREND_PEN_SIZE, CONTROL_RECORD_SIZE));
    // Checks the last pen compiled: with eight it is pen(7), whose maximum is 100 * 8 = 800. With
    // none there is no last pen, and the offset would fall before the first.
    if (compiled > 0)
        QCOMPARE(r.f64(CTL_TREND_PENS + (compiled - 1) * CTL_TREND_PEN_SIZE + CTL_TREND_PEN_MAX),
                 100.0 * compiled);
}

void TestTrend::curveEntriesUpToNine()
{
    LocalControlContext project;
    CompileState state;
    project.state = &state;
    // The folder has to exist before the first compileItem, as the control records are written to
    // a file in it.
    QVERIFY(QDir(env.programFolder()).mkpath("compile"));
    std::unique_ptr<QTrendAttr> t(trend(2));
    int errors = 0;
    // The same control is compiled ten times under the numbers 0 to 9. The tenth finds the curve
    // table full, which is not an error: its curve entry is dropped but its control record is
    // still written.
    for (int i = 0; i < 10; ++i)
        t->compileItem(project, 0, &errors, i);
    QCOMPARE(errors, 0);
    QCOMPARE(state.curveCount, int(CURVE_WRITTEN_CAPACITY));
    // Entry 8 is the ninth and last, and belongs to control 8, so the first nine are kept in
    // order.
    QCOMPARE(state.curveRecords.at(8 * CURVE_RECORD_SIZE + CURVE_REC_CONTROL), char(8));
    QFile file(env.path("compile/ControlPara.dat"));
    QCOMPARE(file.size(), qint64(10 * CONTROL_RECORD_SIZE));
}

void TestTrend::samplePens()
{
    QGraphicsScene scene;
    std::unique_ptr<QTrendAttr> t(trend(3));
    // Pure red occurs in no other pen and not in the background, so the red pixels counted below
    // belong to this pen.
    t->m_Channels[0].cColor = QColor(255, 0, 0);
    t->m_Channels[0].nWidth = 1;
    // The scene now owns the item while the unique_ptr still holds it. Because t is declared after
    // the scene, it is destroyed first and takes itself out, even when a check fails early;
    // removeItem at the end gives it back in the normal case.
    scene.addItem(t.get());
    // Taken before any pen is drawn, so a pen that widens the group cannot change the size or
    // origin of the rendered image.
    const QRectF area = t->sceneBoundingRect();
    t->changeStatePicture(1, 0);
    QCOMPARE(pens(t.get()), 3);
    // Pens start in the plot area, at x 40.
    for (QGraphicsItem *child : t->childItems()) {
        if (VtlItemData::name(child) == "PenLine0") {
            const QRectF r = child->sceneBoundingRect();
            // One pixel of slack on each side for the width of the line; the right limit is 40 +
            // 155 + 1 = 196.
            QVERIFY(r.left() >= 39 && r.left() <= 41);
            QVERIFY(r.right() <= 40 + 155 + 1);
        }
    }
    const QImage drawn = render(scene, area);
    QCOMPARE(drawn.size(), QSize(200, 100));
    int red = 0;
    for (int x = 0; x < drawn.width(); ++x) {
        for (int y = 0; y < drawn.height(); ++y)
            red += drawn.pixel(x, y) == QColor(255, 0, 0).rgb();
    }
    QVERIFY(red > 50);
    // Image pixels count from the area's corner, so (5, 5) is scene point (15, 25), and the plot
    // starts at x 40.
    QCOMPARE(drawn.pixel(5, 5), QColor(240, 240, 240).rgb());   // left of the plot: background only
    // Switching on twice adds a second set without removing the first, hence six. Switching off
    // then has to remove both sets.
    t->changeStatePicture(1, 0);
    QCOMPARE(pens(t.get()), 6);
    t->changeStatePicture(0, 0);
    QCOMPARE(pens(t.get()), 0);
    // Scene point (110, 70), inside the plot, shows plain background again.
    QCOMPARE(render(scene, area).pixel(100, 50), QColor(240, 240, 240).rgb());
    scene.removeItem(t.get());
}

void TestTrend::flatChartStillGetsPens()
{
    // Under a pixel and a third high the spreads truncate to 0.
    std::unique_ptr<QTrendAttr> t(trend(2, QSizeF(200, 1)));
    t->m_XYDisplay.m_X_Major = 2;
    t->changeStatePicture(1, 0);
    // Both pens must be there even though the spread is 0; a pen skipped or a division by that
    // spread would show here.
    QCOMPARE(pens(t.get()), 2);
}

void TestTrend::addressList()
{
    englishUi = true;
    std::unique_ptr<QTrendAttr> t(trend(1));
    const QVector<AddressRef> list = t->addressList();
    QCOMPARE(list.size(), 3);
    // The entries point at the control's own address fields, so the list may be used only while
    // the control lives. The order is trigger, read, clear.
    QCOMPARE(list.at(0).pAddress, &t->m_TriggerAddr);
    QCOMPARE(list.at(1).sLabel, QString("Read addr"));
    QCOMPARE(list.at(2).sLabel, QString("Delete addr"));
    QCOMPARE(t->typeName(), QString("Trend chart"));
    englishUi = false;
    QCOMPARE(t->typeName(), QString("趋势图"));
}

void TestTrend::factoryPictureMeetsThePens()
{
    // The dialog builds the picture from the control; the compile's pen switch finds the
    // factory's sample curves by their names.
    QTrendAttr t;
    // trend() is not used, because the factory has to supply every part, the background included.
    t.m_Channels = {pen(0), pen(1)};
    t.m_ChannelCount = 2;
    ControlPictureFactory().drawTrendGrid(&t, t.gridLook());
    QGraphicsItem *plot = nullptr;
    // Here backRect is the plot alone. In trend() the part of that name is the whole picture, with
    // the plot 30 further right.
    for (QGraphicsItem *child : t.childItems()) {
        if (VtlItemData::name(child) == "backRect")
            plot = child;
    }
    QVERIFY(plot);
    // The plot area the record gives the panel is the factory's plot rectangle.
    const Record r{t.compileRecord(ControlContext::defaults(), 0, 0, nullptr)};
    const QRectF area = plot->sceneBoundingRect();
    // The record holds whole numbers, so the two rectangles have to agree after rounding.
    QCOMPARE(r.i32(CTL_TREND_PLOT_X), qRound(area.x()));
    QCOMPARE(r.i32(CTL_TREND_PLOT_Y), qRound(area.y()));
    QCOMPARE(r.i32(CTL_TREND_PLOT_W), qRound(area.width()));
    QCOMPARE(r.i32(CTL_TREND_PLOT_H), qRound(area.height()));
    // These two were drawn by the factory, before any switch. The switch must remove them as its
    // own; if it missed them, switching on again would give four.
    QCOMPARE(pens(&t), 2);
    t.changeStatePicture(0, 0);
    QCOMPARE(pens(&t), 0);
    t.changeStatePicture(1, 0);
    QCOMPARE(pens(&t), 2);
}

VTL_TEST_MAIN(TestTrend)
#include "tst_trend.moc"
