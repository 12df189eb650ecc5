// Bar charts, meters and donuts: the stream of each chart type, the compiled record at
// format/chart.h's offsets, and the state pictures the compile renders (value bar,
// pointer, arc) drawn and probed at known pixels.
#include "common/testenv.h"
#include "common/testmain.h"
#include "common/testaddress.h"
#include "controls/chart/chartitem.h"
#include "controls/chart/donutringitem.h"
#include "controls/controlcontext.h"
#include "controltestkit.h"
#include "core/globals.h"
#include "format/chart.h"
#include "items/qelipseitem.h"
#include "items/qlineitem.h"
#include "items/qpolygonitem.h"
#include "items/qrectitem.h"
#include "items/vtlitemdata.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionGraphicsItem>
#include <QtTest>

#include <memory>

using namespace ControlTestKit;

namespace {

// Builds a sample bar, meter and donut in code and checks what the chart control makes of them.
// Most tests take one of these builders and send the chart through saving and reloading,
// compileRecord(), the address list or the state pictures. They then compare bytes, fields or
// pixels with numbers that follow from the builder's geometry, so moving a part, recolouring it or
// renumbering an address breaks expectations further down. compileRecord() also writes derived
// values such as address lengths back into the chart, which is why some checks read the item after
// the call.
QRectItem *rect(const QRectF &r, const QColor &color, const QString &name)
{
    auto *item = new QRectItem(r, nullptr);
    item->setBackColor(color);
    item->setLineType(0);
    item->setName(name);
    return item;
}

// A bar chart 100 x 60 at (10, 20): a white frame and a scale.
ChartItem *barChart()
{
    auto *c = new ChartItem;
    // The frame ends at x = 10 + 80 = 90, where the scale begins. barRecord() expects these two
    // numbers back as nBarAreaW and nScaleX.
    c->addToGroup(rect(QRectF(10, 20, 80, 60), Qt::white, "FrameItem"));
    c->addToGroup(rect(QRectF(90, 20, 20, 60), Qt::gray, "ScaleItem"));
    c->nChartType = 0;
    CommonChartParams p;
    p.nShapeNumber = 4;
    p.sMonitorAddr = "LW1";
    // Each address gets its own word number, so a record or list that swaps two of them fails its
    // comparison.
    p.addrMonitor = TestAddress::word(1);
    p.addrSourceMax = TestAddress::word(2);
    p.addrSourceMin = TestAddress::word(3);
    p.nDataType = 6;
    p.nRangeSource = 1;
    p.nDirection = 5;
    p.sBarColor = "255+0+0";
    p.sBackColor = "1+1+1";
    p.sSourceMin = "LW3";
    p.sSourceMax = "LW2";
    // The middle value set below is the midpoint of this range: (-5 + 95) / 2 = 45.
    p.dDisplayMin = -5;
    p.dDisplayMax = 95;
    p.nFrameForm = 0;
    p.nPattern = 1;
    p.sPatternColor = "0+0+0";
    p.ptShapeA = QPoint(3, 4);
    p.nShapeValues[5] = 9;
    p.sShapeC = "shape";
    p.bAlarm = true;
    p.nAlarmSource = 1;
    p.addrAlarmMin = TestAddress::word(4);
    p.addrAlarmMax = TestAddress::word(5);
    p.bTwoPoles = true;
    p.sMiddleValue = "45";
    p.dMiddleValue = 45;
    c->setCommonChartParams(p);
    return c;
}

// A meter whose dial is (100, 50, 120, 120), its marks in a child group.
ChartItem *meterChart(int pointerType, int direction)
{
    auto *c = new ChartItem;
    // The dial fixes the expected centre and radius: 100 + 60 = 160, 50 + 60 = 110, and 120 / 2 =
    // 60.
    auto *dial = new QElipseItem(QRectF(100, 50, 120, 120));
    dial->setBackColor(Qt::white);
    dial->setLineType(0);
    dial->setName("mMeterCircle");
    c->addToGroup(dial);
    auto *marks = new QItemGroup;
    QPainterPath path;
    // The line goes 3 right and 4 down, so its length is the square root of 9 + 16, which is 5.
    // meterRecord() expects that as the main scale length.
    path.moveTo(160, 52);
    path.lineTo(163, 56);
    auto *mark = new QLineItem(path, nullptr);
    mark->setName("MainLineScal0");
    marks->addToGroup(mark);
    c->addToGroup(marks);
    c->nChartType = 2;
    MeterParams p;
    p.nDirection = direction;
    p.sMonitorAddr = "LW7";
    p.addrMonitor = TestAddress::word(7);
    p.nDataType = 3;
    p.sMin = "0";
    p.sMax = "100";
    p.dMax = 100;
    p.sDisplayColor = "0+0+255";
    p.sBackColor = "255+255+255";
    // The picture test looks for this red at the pointer and the hub. The display colour is blue,
    // so the two cannot be confused there.
    p.sScaleColor = "255+0+0";
    p.nMainDivisions = 5;
    p.nSubDivisions = 2;
    p.bShowScaleValues = true;
    p.nPointerType = pointerType;
    p.nStartAngle = 0;
    p.nSpanAngle = 180;
    p.nAlarmSource = 1;
    p.addrAlarmMin = TestAddress::word(8);
    p.addrAlarmMax = TestAddress::word(9);
    p.nMeterShape = 1;
    c->setMeterParams(p);
    return c;
}

// The corner is a parameter because the record test needs one ring with room around it and one
// close to the origin. The ring is 80 wide to agree with nRadius = 40.
ChartItem *donutChart(const QPointF &at)
{
    auto *c = new ChartItem;
    auto *ring = new QElipseItem(QRectF(at, QSizeF(80, 80)));
    ring->setName("mDonut1");
    c->addToGroup(ring);
    c->nChartType = 3;
    DonutParams p;
    p.nLineType = 1;
    p.nLineWidth = 4;
    p.nFillWidth = 6;
    p.nRadius = 40;
    p.nSpanAngle = 270;
    p.nAlpha = 128;
    p.nStartAngle = 45;
    p.lineColor = QColor(10, 20, 30);
    p.dMin = 1;
    p.dMax = 9;
    p.sMonitorAddr = "LW6";
    p.nDataType = 1;
    p.addrMonitor = TestAddress::word(6);
    c->setDonutParams(p);
    return c;
}

// Counts matches at every depth below the item, but not the item itself. It matches any part of a
// name, so "Pointer" also counts "mPointerBase": a meter showing both its hub and its pointer
// gives 2.
int countNamed(const QGraphicsItem *item, const QString &part)
{
    int n = 0;
    for (QGraphicsItem *child : item->childItems()) {
        if (VtlItemData::name(child).contains(part))
            ++n;
        n += countNamed(child, part);
    }
    return n;
}

// Searches depth first and returns the first exact match, or nullptr when there is none. The exact
// comparison keeps a search for "Pointer" from returning the hub "mPointerBase".
QGraphicsItem *findNamed(const QGraphicsItem *item, const QString &name)
{
    for (QGraphicsItem *child : item->childItems()) {
        if (VtlItemData::name(child) == name)
            return child;
        if (QGraphicsItem *found = findNamed(child, name))
            return found;
    }
    return nullptr;
}

} // namespace

// Qt Test runs the private slots as tests and pairs each one with the _data slot of the same name,
// which supplies its rows. One instance serves the whole run, so env lives across all the tests.
class TestChart : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row, so a control context or
    // version source installed by one does not carry over into the next.
    void init()
    {
        TestEnv::resetSeams();
        ControlContext::install(nullptr);
        setProjectVersionSource({});
    }

    void everyChartTypeRoundTrips_data();
    void everyChartTypeRoundTrips();
    void donutBlockNeedsVersion112();
    void otherChartTypeCarriesOnlyItsType();
    void barRecord();
    void meterRecord();
    void donutRecordKeepsARingMargin();
    void addressListAndMonitorPair();
    void pointerGeometry_data();
    void pointerGeometry();
    void meterStatePictures();
    void barStatePictures_data();
    void barStatePictures();
    void donutArcHidesForItsPicture();
    void donutRingPaintsAboutItsMiddle();
    void cloneCopiesPartsAndSettings();

private:
    TestEnv env;
};

// These are the types that save settings of their own. Type 1 has a separate test, since it writes
// nothing after its type.
void TestChart::everyChartTypeRoundTrips_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("bar") << 0;
    QTest::newRow("meter") << 2;
    QTest::newRow("donut") << 3;
}

// Saves, reloads and saves again. Equal bytes show that what is written is also read, but a field
// missing from both directions would go unnoticed, so some fields are compared by value as well.
void TestChart::everyChartTypeRoundTrips()
{
    QFETCH(int, type);
    std::unique_ptr<ChartItem> c(type == 0 ? barChart() : type == 2 ? meterChart(3, 8) : donutChart({10, 20}));
    const QByteArray bytes = saved(*c);
    // 11 is the control kind, the same number barRecord() reads at CTL_KIND.
    std::unique_ptr<ChartItem> back(reloaded<ChartItem>(bytes, 11));
    QVERIFY(back);
    QCOMPARE(back->nChartType, type);
    QCOMPARE(saved(*back), bytes);
    QCOMPARE(back->childItems().size(), c->childItems().size());
    if (type == 0) {
        QCOMPARE(back->common.ptShapeA, QPoint(3, 4));
        QCOMPARE(back->common.nShapeValues[5], 9);
        QCOMPARE(back->common.dMiddleValue, 45.0);
        QCOMPARE(back->common.addrAlarmMax.sShowAddr, QString("LW5"));
    } else if (type == 2) {
        QCOMPARE(back->meter.sScaleColor, QString("255+0+0"));
        QCOMPARE(back->meter.nMeterShape, 1);
    } else {
        QCOMPARE(back->donut.lineColor, QColor(10, 20, 30));
        QCOMPARE(back->donut.nFillWidth, 6);
    }
}

void TestChart::donutBlockNeedsVersion112()
{
    std::unique_ptr<ChartItem> c(donutChart({10, 20}));
    const QByteArray now = saved(*c);
    // Holds version 111 until the end of the function, so both the second save and the read
    // further down run under it. The first save has to come before this line.
    VersionInForce old(111);
    const QByteArray before = saved(*c);
    QVERIFY(before.size() < now.size());
    // A file of version 111 ends the chart after its type: a following value is still there.
    QByteArray bytes = before;
    {
        QDataStream out(&bytes, QIODevice::Append);
        pinStreamVersion(out);
        out << qint32(4242);
    }
    QDataStream in(bytes);
    pinStreamVersion(in);
    // If the reader still expected a donut block here, it would take the trailing 4242 as part of
    // it or run past the end.
    std::unique_ptr<QGraphicsItem> back(ItemStream::readItem(in, 11));
    QVERIFY(back);
    qint32 next = 0;
    in >> next;
    QCOMPARE(next, 4242);
}

void TestChart::otherChartTypeCarriesOnlyItsType()
{
    std::unique_ptr<ChartItem> c(barChart());
    // The bar settings stay filled in while the type says 1, so the size check below shows that
    // the type, not the presence of settings, decides what is saved.
    c->nChartType = 1;
    QByteArray base;
    {
        QDataStream out(&base, QIODevice::WriteOnly);
        pinStreamVersion(out);
        // The qualified call bypasses the chart's own save() and writes just the part shared by
        // visible items. What saved() adds on top is the chart's share: 4 bytes for the type.
        c->QVisableItem::save(out);
    }
    const QByteArray bytes = saved(*c);
    QCOMPARE(bytes.size(), base.size() + 4);
    std::unique_ptr<ChartItem> back(reloaded<ChartItem>(bytes, 11));
    QVERIFY(back);
    QCOMPARE(back->nChartType, 1);
    const Record r{back->compileRecord(ControlContext::defaults(), 0)};
    QCOMPARE(r.i32(CTL_CHART_TYPE), 1);
    QVERIFY(r.zero(164, CONTROL_RECORD_SIZE));
}

// Checks the bar's fields in the record, then the values that compiling stores back into the
// chart: address lengths and the positions of its parts.
void TestChart::barRecord()
{
    std::unique_ptr<ChartItem> c(barChart());
    const Record r{c->compileRecord(ControlContext::defaults(), 2)};
    QCOMPARE(r.b.size(), int(CONTROL_RECORD_SIZE));
    QCOMPARE(r.u8(CTL_KIND), 11);
    QCOMPARE(r.u8(CTL_MACRO_FLAG), 0);
    QCOMPARE(r.i16(CTL_X), 10);
    QCOMPARE(r.i16(CTL_WIDTH), 100);
    QCOMPARE(r.i32(CTL_CHART_TYPE), 0);
    QCOMPARE(r.u8(CTL_BAR_TWO_POLES), 1);
    QCOMPARE(r.u8(165), 0);
    QCOMPARE(r.i16(CTL_BAR_DATA_TYPE), 6);
    QCOMPARE(r.i16(CTL_BAR_RANGE_SOURCE), 1);
    QCOMPARE(r.i16(CTL_BAR_DIRECTION), 5);
    QCOMPARE(r.f64(CTL_BAR_MIDDLE), 45.0);
    QCOMPARE(r.f64(CTL_BAR_MIN), -5.0);
    QCOMPARE(r.f64(CTL_BAR_MAX), 95.0);
    QCOMPARE(r.i32(CTL_BAR_MONITOR_ADDR + CADDR_NUMBER), 1);
    QCOMPARE(r.i32(CTL_BAR_SOURCE_MAX_ADDR + CADDR_NUMBER), 2);
    QCOMPARE(r.i32(CTL_BAR_SOURCE_MIN_ADDR + CADDR_NUMBER), 3);
    // 32-bit float, range from addresses: two words each.
    QCOMPARE(c->common.addrMonitor.nLength, 2);
    QCOMPARE(c->common.addrSourceMax.nLength, 2);
    QCOMPARE(c->common.addrSourceMin.nLength, 2);
    QVERIFY(r.zero(CTL_BAR_END, CONTROL_RECORD_SIZE));
    // The geometry the dialog's parts give.
    QCOMPARE(c->common.nBarAreaW, qint16(80));
    QCOMPARE(c->common.nScaleX, qint16(90));

    // With range source 0 the compile must leave the length of the range address alone. The length
    // is first set to 1 because the compile above left it at 2, which would hide an unwanted
    // write.
    c->common.nRangeSource = 0;
    c->common.addrSourceMax.nLength = 1;
    c->compileRecord(ControlContext::defaults(), 2);
    QCOMPARE(c->common.addrSourceMax.nLength, 1);
}

void TestChart::meterRecord()
{
    std::unique_ptr<ChartItem> c(meterChart(3, 8));
    const Record r{c->compileRecord(ControlContext::defaults(), 0)};
    QCOMPARE(r.i32(CTL_CHART_TYPE), 2);
    QCOMPARE(r.i16(CTL_METER_DATA_TYPE), 3);
    QVERIFY(r.zero(166, 168));
    QCOMPARE(r.i32(CTL_METER_DIRECTION), 8);
    // The colour text lists red, green, blue, while the record keeps red in the lowest byte.
    // "0+0+255" therefore becomes 0xFF0000, and the red scale colour becomes 0x0000FF.
    QCOMPARE(r.i32(CTL_METER_DISPLAY_COLOR), 0xFF0000);
    QCOMPARE(r.i32(CTL_METER_BACK_COLOR), 0xFFFFFF);
    QCOMPARE(r.i32(CTL_METER_SCALE_COLOR), 0x0000FF);
    QCOMPARE(r.i32(CTL_METER_POINTER), 3);
    QCOMPARE(r.i32(CTL_METER_SHAPE), 1);
    QCOMPARE(r.f64(CTL_METER_MAX), 100.0);
    // Radius and centre come from the dial's rectangle, not from the chart's settings.
    QCOMPARE(r.f64(CTL_METER_RADIUS), 60.0);
    QCOMPARE(r.f64(CTL_METER_CENTRE_X), 160.0);
    QCOMPARE(r.f64(CTL_METER_CENTRE_Y), 110.0);
    QCOMPARE(r.i32(CTL_METER_MONITOR_ADDR + CADDR_NUMBER), 7);
    QCOMPARE(c->meter.addrMonitor.nLength, 2);
    QVERIFY(r.zero(CTL_METER_END, CONTROL_RECORD_SIZE));
    QCOMPARE(c->meter.nDialW, qint16(120));
    QCOMPARE(c->meter.dMainScaleLength, 5.0);   // the 3 x 4 mark

    // Data type 3 took two words above and type 2 takes one, so a second compile also has to
    // shorten a length that an earlier one set.
    c->meter.nDataType = 2;
    c->compileRecord(ControlContext::defaults(), 0);
    QCOMPARE(c->meter.addrMonitor.nLength, 1);
}

void TestChart::donutRecordKeepsARingMargin()
{
    std::unique_ptr<ChartItem> c(donutChart({10, 20}));
    const Record r{c->compileRecord(ControlContext::defaults(), 0)};
    // The header grows by nLineWidth + 1 on every side.
    QCOMPARE(r.i16(CTL_X), 5);
    QCOMPARE(r.i16(CTL_Y), 15);
    QCOMPARE(r.i16(CTL_WIDTH), 90);
    QCOMPARE(r.i16(CTL_HEIGHT), 90);
    QCOMPARE(r.i32(CTL_CHART_TYPE), 3);
    QCOMPARE(r.i16(CTL_DONUT_DATA_TYPE), 1);
    QVERIFY(r.zero(166, 168));
    // QColor(10, 20, 30) is 0x0A, 0x14, 0x1E. With red in the lowest byte that reads 0x1E140A.
    QCOMPARE(r.i32(CTL_DONUT_COLOR), 0x1E140A);
    QVERIFY(r.zero(172, 176));
    QCOMPARE(r.i32(CTL_DONUT_LINE_WIDTH), 4);
    QCOMPARE(r.i32(CTL_DONUT_FILL_WIDTH), 6);
    QCOMPARE(r.i32(CTL_DONUT_SPAN), 270);
    QCOMPARE(r.i32(CTL_DONUT_ALPHA), 128);
    QCOMPARE(r.i32(CTL_DONUT_START), 45);
    QCOMPARE(r.i32(CTL_DONUT_FULL_RING), 0);
    QCOMPARE(r.f64(CTL_DONUT_MIN), 1.0);
    QCOMPARE(r.f64(CTL_DONUT_MAX), 9.0);
    QCOMPARE(r.f64(CTL_DONUT_RADIUS), 40.0);
    // The centre is that of the ring itself, 10 + 40 and 20 + 40. The margin on the header does
    // not move it.
    QCOMPARE(r.f64(CTL_DONUT_CENTRE_X), 50.0);
    QCOMPARE(r.f64(CTL_DONUT_CENTRE_Y), 60.0);
    QCOMPARE(c->donut.addrMonitor.nLength, 2);
    QVERIFY(r.zero(CTL_DONUT_END, CONTROL_RECORD_SIZE));

    // At (3, 3) a margin of 5 would put the corner at -2. The header then keeps the plain
    // rectangle, with x = 3 and width 80.
    std::unique_ptr<ChartItem> edge(donutChart({3, 3}));
    const Record e{edge->compileRecord(ControlContext::defaults(), 0)};
    QCOMPARE(e.i16(CTL_X), 3);
    QCOMPARE(e.i16(CTL_WIDTH), 80);

    // Under version 110 the block stays zero although the chart still holds its donut settings.
    VersionInForce old(110);
    QVERIFY(Record{c->compileRecord(ControlContext::defaults(), 0)}.zero(164, CONTROL_RECORD_SIZE));
}

void TestChart::addressListAndMonitorPair()
{
    englishUi = true;
    SecurityInfo security;
    // Turning this on adds the fourth entry, after the meter's monitor address and its two alarm
    // addresses.
    security.bShowEnabled = true;
    security.nShowMode = 0;
    std::unique_ptr<ChartItem> m(meterChart(0, 8));
    m->setSecurityInfo(security);
    const QVector<AddressRef> list = m->addressList();
    QCOMPARE(list.size(), 4);
    // The list points into the chart's own settings and does not hold copies, so its entries are
    // valid only as long as the chart lives and keeps those members.
    QCOMPARE(list.at(0).pAddress, &m->meter.addrMonitor);
    QCOMPARE(list.at(0).sLabel, QString("Chart monitoring word address"));
    QCOMPARE(list.at(1).pAddress, &m->meter.addrAlarmMin);
    QCOMPARE(list.at(2).pAddress, &m->meter.addrAlarmMax);
    QCOMPARE(list.at(0).nFlag, qint16(1));
    QVERIFY(list.at(3).sLabel.startsWith(QString("图表")));
    QCOMPARE(m->typeName(), QString("Chart"));
    englishUi = false;
    QCOMPARE(m->typeName(), QString("图表"));

    std::unique_ptr<ChartItem> bar(barChart());
    // These are the five addresses barChart() sets: monitor, range maximum and minimum, alarm
    // minimum and maximum.
    QCOMPARE(bar->addressList().size(), 5);

    const QByteArray before = saved(*m);
    // Handing back the chart's own addresses must change nothing in the saved bytes, and neither
    // may an empty list. Only then does a new address show that the text form is updated too.
    m->setMultiCopyAddresses(m->multiCopyAddresses());
    QCOMPARE(saved(*m), before);
    m->setMultiCopyAddresses({});
    QCOMPARE(saved(*m), before);
    m->setMultiCopyAddresses({TestAddress::word(99)});
    QCOMPARE(m->meter.sMonitorAddr, QString("LW99"));
}

// The points start from the dial's centre (160, 110). The thin pointer is 50 long and ends 10
// short of the rim, while the thick one is 40 long. The width column is compared only for the two
// line pointers, so the polygon rows carry 0.
void TestChart::pointerGeometry_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QPolygonF>("points");   // scene points of the pointer before rotation
    QTest::addColumn<int>("width");
    QTest::newRow("thin") << 0 << QPolygonF({QPointF(160, 110), QPointF(160, 60)}) << 1;
    QTest::newRow("thick") << 1 << QPolygonF({QPointF(160, 110), QPointF(160, 70)}) << 3;
    QTest::newRow("diamond") << 2
                             << QPolygonF({QPointF(160, 110), QPointF(154, 94), QPointF(160, 60), QPointF(166, 94)}) << 0;
    QTest::newRow("triangle") << 3 << QPolygonF({QPointF(156, 110), QPointF(160, 60), QPointF(164, 110)}) << 0;
}

void TestChart::pointerGeometry()
{
    QFETCH(int, type);
    QFETCH(QPolygonF, points);
    QFETCH(int, width);
    std::unique_ptr<ChartItem> c(meterChart(type, 8));
    c->changeStatePicture(1, 0);
    QGraphicsItem *hub = findNamed(c.get(), "mPointerBase");
    QVERIFY(hub);
    // The hub is 8 x 8 about the dial's centre: 160 - 4 = 156 and 110 - 4 = 106.
    QCOMPARE(hub->sceneBoundingRect(), QRectF(156, 106, 8, 8));
    QGraphicsItem *pointer = findNamed(c.get(), "Pointer");
    QVERIFY(pointer);
    // The outline stays upright and the turn is kept as the item's rotation. 90 is the start angle
    // 0 plus half of the 180 degree span.
    QCOMPARE(pointer->rotation(), 90.0);
    // Without this origin the pointer would swing about the item's (0, 0) instead of the hub.
    QCOMPARE(pointer->transformOriginPoint(), QPointF(160, 110));
    // Types 0 and 1 are drawn as a line, types 2 and 3 as a polygon, and the two kinds are stacked
    // at different heights.
    if (auto *line = dynamic_cast<QLineItem *>(pointer)) {
        QCOMPARE(line->path().elementAt(0), points.at(0));
        QCOMPARE(QPointF(line->path().elementAt(1)), points.at(1));
        QCOMPARE(line->lineWidth(), width);
        QCOMPARE(pointer->zValue(), 6.0);
    } else {
        auto *polygon = dynamic_cast<QPolygonItem *>(pointer);
        QVERIFY(polygon);
        QCOMPARE(polygon->polygon(), points);
        QCOMPARE(pointer->zValue(), 3.0);
    }
}

void TestChart::meterStatePictures()
{
    // The triangle from 0 over 180 degrees clockwise points to three o'clock.
    QGraphicsScene scene;
    std::unique_ptr<ChartItem> c(meterChart(3, 8));
    // The scene takes ownership while the unique_ptr keeps the chart as well. The chart is
    // declared after the scene and so is destroyed first, and a destroyed item leaves its scene by
    // itself. That order matters when a failed check returns before removeItem().
    scene.addItem(c.get());
    const QRectF dial(100, 50, 120, 120);
    c->changeStatePicture(1, 0);
    QImage shown = render(scene, dial);
    QCOMPARE(shown.size(), QSize(120, 120));
    // Image pixels are scene points less the dial's corner (100, 50).
    QCOMPARE(shown.pixelColor(80, 60).rgb(), QColor(255, 0, 0).rgb());   // (180, 110): the pointer
    QCOMPARE(shown.pixelColor(60, 60).rgb(), QColor(255, 0, 0).rgb());   // the hub
    QCOMPARE(shown.pixelColor(30, 60).rgb(), QColor(Qt::white).rgb());   // nine o'clock
    QCOMPARE(shown.pixelColor(60, 30).rgb(), QColor(Qt::white).rgb());   // twelve o'clock

    c->changeStatePicture(0, 0);
    // State 0 takes away the hub together with the pointer, as the count would include either.
    QCOMPARE(countNamed(c.get(), "Pointer"), 0);
    QImage bare = render(scene, dial);
    QCOMPARE(bare.pixelColor(80, 60).rgb(), QColor(Qt::white).rgb());
    QCOMPARE(bare.pixelColor(60, 60).rgb(), QColor(Qt::white).rgb());

    // Counter-clockwise from 0: nine o'clock.
    c->meter.nDirection = 0;
    c->changeState(1, 0);
    // Pixel (40, 60) is scene point (140, 110), 20 to the left of the centre.
    QCOMPARE(render(scene, dial).pixelColor(40, 60).rgb(), QColor(255, 0, 0).rgb());
    // Other states change nothing; a pointer type outside the table builds only the hub.
    c->changeStatePicture(2, 0);
    // The pointer and hub from the state before are still there, one of each.
    QCOMPARE(countNamed(c.get(), "Pointer"), 2);
    // The old pointer has to go first, or the count after the change to type 5 could still include
    // it.
    c->changeStatePicture(0, 0);
    c->meter.nPointerType = 5;
    c->changeStatePicture(1, 0);
    QCOMPARE(countNamed(c.get(), "Pointer"), 1);
    QVERIFY(findNamed(c.get(), "mPointerBase"));

    // A meter left with its dial alone (its marks' group lost) shows the state with no pointer.
    ChartItem dialOnly;
    auto *dialPart = new QElipseItem(QRectF(0, 0, 50, 50));
    dialPart->setName("mMeterCircle");
    dialOnly.addToGroup(dialPart);
    dialOnly.nChartType = 2;
    dialOnly.changeStatePicture(1, 0);
    // The dial is still the only child, so not even a hub was added.
    QCOMPARE(dialOnly.childItems().size(), 1);
    scene.removeItem(c.get());
}

// Pixels are relative to the chart's corner (10, 20). The frame covers x 0 to 80 and y 0 to 60, so
// its halves meet at x = 40 and y = 30, and each pair of probes lies on opposite sides of one of
// these lines.
void TestChart::barStatePictures_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QPoint>("filled");   // image pixels of a 100 x 60 chart
    QTest::addColumn<QPoint>("empty");
    QTest::newRow("up: lower half") << 5 << QPoint(40, 50) << QPoint(40, 10);
    QTest::newRow("down: upper half") << 6 << QPoint(40, 10) << QPoint(40, 50);
    QTest::newRow("right: left half") << 4 << QPoint(20, 30) << QPoint(70, 30);
    QTest::newRow("left: right half") << 3 << QPoint(70, 30) << QPoint(20, 30);
}

// Goes from no bar to a full bar to a half bar. State 0 means different things in the two calls:
// changeStatePicture(0, 0) draws no bar, while changeState(0, 0) draws the half bar.
void TestChart::barStatePictures()
{
    QFETCH(int, direction);
    QFETCH(QPoint, filled);
    QFETCH(QPoint, empty);
    QGraphicsScene scene;
    std::unique_ptr<ChartItem> c(barChart());
    c->common.nDirection = direction;
    c->common.addrMonitor = TestAddress::word(1);
    scene.addItem(c.get());
    const QRectF area(10, 20, 100, 60);
    const QRgb red = QColor(255, 0, 0).rgb();

    c->changeStatePicture(0, 0);
    QImage bare = render(scene, area);
    QVERIFY(bare.pixel(filled) != red && bare.pixel(empty) != red);
    c->changeStatePicture(1, 0);
    QImage full = render(scene, area);
    QCOMPARE(full.size(), QSize(100, 60));
    QCOMPARE(full.pixel(filled), red);
    QCOMPARE(full.pixel(empty), red);
    c->changeState(0, 0);
    // The half bar has to replace the full one. A full bar left behind would also keep the empty
    // probe red.
    QCOMPARE(countNamed(c.get(), "mShowRect"), 1);
    QImage half = render(scene, area);
    QCOMPARE(half.pixel(filled), red);
    QVERIFY(half.pixel(empty) != red);
    scene.removeItem(c.get());
}

// Picture 0 hides an open arc and picture 1 shows it again, while a full ring stays visible for
// picture 0 too.
void TestChart::donutArcHidesForItsPicture()
{
    std::unique_ptr<ChartItem> arc(donutChart({10, 20}));
    arc->changeStatePicture(0, 0);
    QVERIFY(!arc->isVisible());
    arc->changeState(1, 0);
    QVERIFY(!arc->isVisible());   // changeState leaves a donut alone
    arc->changeStatePicture(1, 0);
    QVERIFY(arc->isVisible());
    arc->donut.bFullRing = true;
    arc->changeStatePicture(0, 0);
    QVERIFY(arc->isVisible());
    const ControlPictureFacts facts = arc->pictureFacts();
    QCOMPARE(facts.chartType, 3);
    QCOMPARE(facts.donutLineWidth, 4);
    QVERIFY(facts.donutFullCircle);
}

// The dialog's 60 x 60 ring, and one resized to 120 x 90: the circle keeps the rect's middle
// and scales its radius with the shorter side.
void TestChart::donutRingPaintsAboutItsMiddle()
{
    DonutRingItem square(QRectF(10, 20, 60, 60));
    // The middle is (40, 50) and the circle is 24 across, so it begins at 40 - 12 = 28 and 50 - 12
    // = 38.
    QCOMPARE(square.ringRect(), QRectF(28, 38, 24, 24));
    DonutRingItem wide(QRectF(0, 0, 120, 90));
    // The shorter side is 90, so the diameter grows to 24 * 90 / 60 = 36. About the middle (60,
    // 45) that begins at 42 and 27.
    QCOMPARE(wide.ringRect(), QRectF(42, 27, 36, 36));

    QImage painted(120, 90, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, and the probes below take any alpha above 0 as ink.
    painted.fill(Qt::transparent);
    {
        QPainter painter(&painted);
        QStyleOptionGraphicsItem option;
        wide.paint(&painter, &option, nullptr);
    }
    // The circle's box spans x 42 to 78 and y 27 to 63, so its last pixels on the right and at the
    // bottom are 77 and 62.
    const auto inked = [&](int x, int y) { return qAlpha(painted.pixel(x, y)) > 0; };
    // Left, right, top and bottom of the circle about (60, 45); the corners of the rect stay bare.
    QVERIFY(inked(42, 45) && inked(77, 45) && inked(60, 27) && inked(60, 62));
    QVERIFY(!inked(2, 2) && !inked(117, 87) && !inked(100, 45));
}

void TestChart::cloneCopiesPartsAndSettings()
{
    std::unique_ptr<ChartItem> c(meterChart(2, 8));
    c->setData(VtlItemData::Name, "meter");
    std::unique_ptr<ChartItem> copy(dynamic_cast<ChartItem *>(c->Clone()));
    QVERIFY(copy);
    QCOMPARE(copy->childItems().size(), 2);
    QCOMPARE(copy->sceneBoundingRect(), c->sceneBoundingRect());
    // Comparing whole records covers the settings and the geometry taken from the parts in one
    // step.
    QCOMPARE(copy->compileRecord(ControlContext::defaults(), 0), c->compileRecord(ControlContext::defaults(), 0));
    QCOMPARE(VtlItemData::name(copy.get()), QString("meter"));
    ChartItem empty;
    // A chart without parts gives no clone, so callers of Clone() have to expect a null pointer.
    QVERIFY(!empty.Clone());
}

VTL_TEST_MAIN(TestChart)
#include "tst_chart.moc"
