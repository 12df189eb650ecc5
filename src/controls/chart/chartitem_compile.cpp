// The chart's compiled record: the common header, then the bar chart's, meter's or donut's
// part at the offsets of format/chart.h.
#include "controls/chart/chartitem.h"
#include "core/controlcontext.h"

#include <QDebug>

#include <cmath>

#include "core/blockreader.h"
#include "core/colortext.h"
#include "core/compiledaddr.h"
#include "core/lebuffer.h"
#include "format/chart.h"
#include "items/qelipseitem.h"
#include "items/qitemgroup.h"
#include "items/qlineitem.h"
#include "items/vtlitemdata.h"

namespace {

// Packs a colour into the signed 32-bit form that putI32 stores. The text overload turns its
// string into a colour first and ends here, so both give the same packing.
qint32 packedChartitemcompile(const QColor &c) { return qint32(ColorText::panelColor(c)); }
qint32 packedChartitemcompile(const QString &text) { return packedChartitemcompile(ColorText::stringToColor(text)); }

void rounded(const QRectF &r, qint16 &x, qint16 &y, qint16 &w, qint16 &h)
{
    x = QVisableItem::recordCoordinate(r.x());
    y = QVisableItem::recordCoordinate(r.y());
    w = QVisableItem::recordSize(r.width());
    h = QVisableItem::recordSize(r.height());
}

// The name test is a substring match, so a mark with a prefix or number around MainLineScal still
// counts.
bool isMainScale(const QGraphicsItem *item)
{
    return item->type() == QLineItem::Type && VtlItemData::name(item).contains(QLatin1String("MainLineScal"));
}

double lengthOf(const QGraphicsItem *line)
{
    // The diagonal of the bounding box serves as the length, so a mark may lie at any angle: a box
    // of 30 x 40 gives 50. The box is in the item's own coordinates, so a transform on the item
    // does not count.
    const QRectF r = line->boundingRect();
    return std::sqrt(r.width() * r.width() + r.height() * r.height());
}

// The main scale mark's length: the first mark of each child group, the last group wins;
// ownLines lets a mark that is the control's own child count too.
void mainScaleLength(const QGraphicsItem *control, double &length, bool ownLines)
{
    // The break leaves the inner loop alone, which is why a later group overwrites an earlier one.
    // When no mark is found, length keeps the value the caller passed in.
    for (QGraphicsItem *child : control->childItems()) {
        if (child->type() == QItemGroup::Type) {
            for (QGraphicsItem *part : child->childItems()) {
                if (isMainScale(part)) {
                    length = lengthOf(part);
                    break;
                }
            }
        } else if (ownLines && isMainScale(child)) {
            length = lengthOf(child);
        }
    }
}

QGraphicsItem *childNamed(const QGraphicsItem *control, const QString &name, bool exact)
{
    for (QGraphicsItem *child : control->childItems()) {
        const QString own = VtlItemData::name(child);
        // Returns the first match in child order. Callers must handle null, which means that no
        // child carries the name.
        if (exact ? own == name : own.contains(name))
            return child;
    }
    return nullptr;
}

} // namespace

// Reads the geometry back from the scene items into the settings, since the items may have been
// moved or resized. Type 2 fills meter; the other types, donuts included, go through common.
void ChartItem::refreshGeometry()
{
    const QRectF box = sceneBoundingRect();
    if (nChartType == 2) {
        rounded(box, meter.nChartX, meter.nChartY, meter.nChartW, meter.nChartH);
        for (QGraphicsItem *child : childItems()) {
            // The first ellipse child is taken as the dial whatever its name, unlike
            // compileRecord, which looks for mMeterCircle. Without an ellipse the dial fields keep
            // their earlier values.
            if (child->type() == QElipseItem::Type) {
                rounded(child->sceneBoundingRect(), meter.nDialX, meter.nDialY, meter.nDialW, meter.nDialH);
                break;
            }
        }
        mainScaleLength(this, meter.dMainScaleLength, false);
        return;
    }
    CommonChartParams &p = common;
    rounded(box, p.nChartX, p.nChartY, p.nChartW, p.nChartH);
    if (p.nFrameForm == 0 || p.nFrameForm == 3) {
        // The X fields are cleared first, so a part that is not found leaves 0 there, while its Y,
        // width and height keep their earlier values.
        p.nBarAreaX = 0;
        p.nScaleX = 0;
        const QString barName = p.nFrameForm == 0 ? QStringLiteral("FrameItem") : QStringLiteral("HistogramItem");
        if (QGraphicsItem *bar = childNamed(this, barName, true))
            rounded(bar->sceneBoundingRect(), p.nBarAreaX, p.nBarAreaY, p.nBarAreaW, p.nBarAreaH);
        if (QGraphicsItem *scale = childNamed(this, QStringLiteral("ScaleItem"), true))
            rounded(scale->sceneBoundingRect(), p.nScaleX, p.nScaleY, p.nScaleW, p.nScaleH);
        // The form code set here stays in the settings, so a later save() writes it too.
        if (p.nFrameForm == 3 && !childItems().isEmpty())
            p.nFormCode = 4;
    } else if (p.nFrameForm == 1 || p.nFrameForm == 2) {
        // These two forms have no named bar area; the circle called mFirstCircle stands in for it.
        for (QGraphicsItem *child : childItems()) {
            if (child->type() == QElipseItem::Type && VtlItemData::name(child) == QLatin1String("mFirstCircle")) {
                rounded(child->sceneBoundingRect(), p.nBarAreaX, p.nBarAreaY, p.nBarAreaW, p.nBarAreaH);
                break;
            }
        }
    } else {
        // Any other frame form leaves the bar area, the scale and the main mark's length as they
        // were.
        return;
    }
    mainScaleLength(this, p.dMainScaleLength, true);
}

// Refreshes the geometry, lets compileHeader build the bytes, then writes the chart's fields into
// the same array through r. The header must come first, because the donut branch overwrites some
// of its fields.
QByteArray ChartItem::compileRecord(const ControlContext &project, int controlIndex)
{
    refreshGeometry();
    QByteArray record = compileHeader(project, controlIndex, false, QString());
    const LeBuffer r(record);
    if (nChartType == 3) {
        // The ring's outline reaches past the control: the picture keeps a margin for it.
        const QRectF box = sceneBoundingRect();
        // With a line width of 4 the margin is 5, so a 60 x 60 box at (20, 30) is recorded from
        // (15, 25) with a size of 70 x 70.
        const double g = donut.nLineWidth + 1;
        const double w = box.width() < 1 ? 1 : box.width();
        const double h = box.height() < 1 ? 1 : box.height();
        // Position and size change together or not at all: if either edge would go below 0, the
        // header's own four values stay.
        if (box.x() - g >= 0 && box.y() - g >= 0) {
            r.putI16(CTL_X, recordCoordinate(box.x() - g));
            r.putI16(CTL_Y, recordCoordinate(box.y() - g));
            r.putI16(CTL_WIDTH, recordSize(w + 2 * g));
            r.putI16(CTL_HEIGHT, recordSize(h + 2 * g));
        }
    }
    r.putI32(CTL_CHART_TYPE, nChartType);
    compiled_addr monitor, sourceMax, sourceMin;
    switch (nChartType) {
    case CHART_TYPE_BAR: {
        CommonChartParams &p = common;
        // The word count follows from the data type and has to be set before compile() reads the
        // address. With range source 1 the two limits are read from the device as well, so they
        // take the same length.
        p.addrMonitor.nLength = wordCount(p.nDataType);
        if (p.nRangeSource == 1) {
            p.addrSourceMax.nLength = p.addrMonitor.nLength;
            p.addrSourceMin.nLength = p.addrMonitor.nLength;
        }
        // All three addresses are compiled whatever the range source is, so the record's limit
        // addresses are written in each case.
        p.addrMonitor.compile(monitor, controlAddrUse(), project.addresses());
        p.addrSourceMax.compile(sourceMax, controlAddrUse(), project.addresses());
        p.addrSourceMin.compile(sourceMin, controlAddrUse(), project.addresses());
        r.putU8(CTL_BAR_TWO_POLES, p.bTwoPoles);
        r.putI16(CTL_BAR_DATA_TYPE, p.nDataType);
        r.putI16(CTL_BAR_RANGE_SOURCE, p.nRangeSource);
        r.putI16(CTL_BAR_DIRECTION, p.nDirection);
        r.putF64(CTL_BAR_MIDDLE, p.dMiddleValue);
        r.putF64(CTL_BAR_MIN, p.dDisplayMin);
        r.putF64(CTL_BAR_MAX, p.dDisplayMax);
        r.putAddr(CTL_BAR_MONITOR_ADDR, monitor);
        r.putAddr(CTL_BAR_SOURCE_MAX_ADDR, sourceMax);
        r.putAddr(CTL_BAR_SOURCE_MIN_ADDR, sourceMin);
        if (p.nRangeSource == 0) {
            r.putF64(CTL_BAR_SOURCE_MIN, p.sSourceMin.toDouble());
            r.putF64(CTL_BAR_SOURCE_MAX, p.sSourceMax.toDouble());
        }
        break;
    }
    case CHART_TYPE_METER: {
        MeterParams &p = meter;
        p.addrMonitor.nLength = wordCount(p.nDataType);
        p.addrMonitor.compile(monitor, controlAddrUse(), project.addresses());
        // The name may have more text around it, hence the inexact search. Without such a child
        // the whole control's box serves as the dial.
        QGraphicsItem *dialItem = childNamed(this, QStringLiteral("mMeterCircle"), false);
        const QRectF dial = dialItem ? dialItem->sceneBoundingRect() : sceneBoundingRect();
        r.putI16(CTL_METER_DATA_TYPE, p.nDataType);
        r.putI32(CTL_METER_DIRECTION, p.nDirection);
        r.putI32(CTL_METER_DISPLAY_COLOR, packedChartitemcompile(p.sDisplayColor));
        r.putI32(CTL_METER_BACK_COLOR, packedChartitemcompile(p.sBackColor));
        r.putI32(CTL_METER_SCALE_COLOR, packedChartitemcompile(p.sScaleColor));
        r.putI32(CTL_METER_POINTER, p.nPointerType);
        r.putI32(CTL_METER_SHAPE, p.nMeterShape);
        r.putF64(CTL_METER_MIN, p.dMin);
        r.putF64(CTL_METER_MAX, p.dMax);
        // Radius comes from the width alone. A dial at (100, 50) of 80 x 80 gives radius 40 and
        // centre (140, 90), in scene coordinates.
        r.putF64(CTL_METER_RADIUS, dial.width() / 2);
        r.putF64(CTL_METER_CENTRE_X, dial.x() + dial.width() / 2);
        r.putF64(CTL_METER_CENTRE_Y, dial.y() + dial.height() / 2);
        r.putAddr(CTL_METER_MONITOR_ADDR, monitor);
        break;
    }
    case CHART_TYPE_DONUT: {
        // At version 110 or lower the donut's own fields are not written; the header, with the
        // margin applied above, and the chart type are still returned.
        if (projectVersionInForce() <= 110)
            break;
        DonutParams &p = donut;
        p.addrMonitor.nLength = wordCount(p.nDataType);
        p.addrMonitor.compile(monitor, controlAddrUse(), project.addresses());
        QGraphicsItem *ringItem = childNamed(this, QStringLiteral("mDonut"), false);
        // Same fallback as the meter's dial: the ring's box if found, otherwise the control's. The
        // margin added to the header does not enter here.
        const QRectF ring = ringItem ? ringItem->sceneBoundingRect() : sceneBoundingRect();
        r.putI16(CTL_DONUT_DATA_TYPE, p.nDataType);
        r.putI32(CTL_DONUT_COLOR, packedChartitemcompile(p.lineColor));
        r.putI32(CTL_DONUT_LINE_WIDTH, p.nLineWidth);
        r.putI32(CTL_DONUT_FILL_WIDTH, p.nFillWidth);
        r.putI32(CTL_DONUT_SPAN, p.nSpanAngle);
        r.putI32(CTL_DONUT_ALPHA, p.nAlpha);
        r.putI32(CTL_DONUT_START, p.nStartAngle);
        r.putI32(CTL_DONUT_FULL_RING, p.bFullRing ? 1 : 0);
        r.putF64(CTL_DONUT_MIN, p.dMin);
        r.putF64(CTL_DONUT_MAX, p.dMax);
        r.putF64(CTL_DONUT_RADIUS, ring.width() / 2);
        r.putF64(CTL_DONUT_CENTRE_X, ring.x() + ring.width() / 2);
        r.putF64(CTL_DONUT_CENTRE_Y, ring.y() + ring.height() / 2);
        r.putAddr(CTL_DONUT_MONITOR_ADDR, monitor);
        break;
    }
    default: break;
    }
    return record;
}

// compileCounter may be null; a failed append then goes uncounted.
void ChartItem::compileItem(const ControlContext &project, int, int *compileCounter, int controlIndex)
{
    const QByteArray record = compileRecord(project, controlIndex);
    qDebug() << "compile item ChartItem" << int(CTL_BAR_END);
    // A record that did not reach the file counts as an error of the compile.
    if (!appendRecord(record) && compileCounter)
        ++*compileCounter;
}
