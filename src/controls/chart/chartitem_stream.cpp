// The chart's stream: the control base block, the chart type, then the current type's
// settings; the donut's only above version 111.
#include "controls/chart/chartitem.h"

#include <QDataStream>

#include "controls/chart/donutringitem.h"
#include "core/blockreader.h"
#include "items/vtlitemdata.h"

// The order and width of the fields are the file format, with no tags or lengths between them.
// load() has to read the same sequence; a field added, dropped or moved on one side shifts
// whatever follows it in the stream.
void ChartItem::save(QDataStream &out)
{
    // The version is the one in force in the program, not a value read from this stream, so load()
    // must run under a version on the same side of 111 as the save did.
    const int v = projectVersionInForce();
    QVisableItem::save(out);
    // The type goes ahead of the settings because load() needs it to choose which block to read. A
    // type without a branch below writes nothing more.
    out << qint32(nChartType);
    if (nChartType == 0) {
        // The casts fix the width on disk, 2 bytes for qint16 and 4 for qint32, whatever the
        // member's type is.
        const CommonChartParams &p = common;
        out << qint32(p.nReservedA) << qint32(p.nShapeNumber) << p.sMonitorAddr << p.addrMonitor << p.addrSourceMax
            << p.addrSourceMin << qint16(p.nDataType) << qint16(p.nRangeSource) << qint32(p.nDirection) << p.sBarColor
            << p.sBackColor << qint16(p.nReservedB) << p.bReservedC << p.bReservedD << qint32(p.nReservedG)
            << qint16(p.nReservedE) << p.sReservedF << qint32(p.nFormCode) << p.dMainScaleLength
            << qint16(p.nReservedH) << p.sSourceMin << p.sSourceMax << p.bReservedI << p.dDisplayMin << p.dDisplayMax
            << qint32(p.nFrameForm) << p.bReservedJ << p.bReservedK << qint16(p.nReservedL) << p.bReservedM
            << qint16(p.nPattern) << p.sPatternColor << p.sReservedN << p.bReservedO << qint16(p.nReservedP)
            << qint16(p.nReservedQ) << p.ptShapeA << p.ptShapeB << qint32(p.nShapeA) << p.sShapeA << p.sShapeB
            << p.sShapeC;
        // No element count is written, so the number of shape values is itself part of the format.
        for (qint32 value : p.nShapeValues)
            out << value;
        out << p.bShapeA << qint32(p.nShapeB);
        out << p.bAlarm << qint16(p.nAlarmSource) << p.sAlarmMin << p.sAlarmMax << p.sReservedR << p.sReservedS
            << p.addrAlarmMin << p.addrAlarmMax << qint16(p.nReservedT) << qint16(p.nReservedU)
            << qint16(p.nReservedV) << p.bReservedW << p.bTwoPoles << p.sMiddleValue << p.dMiddleValue;
    } else if (nChartType == 2) {
        // The order differs from the bar's: here the compiled addresses follow the alarm settings
        // near the end, and the meter shape closes the block.
        const MeterParams &p = meter;
        out << qint32(p.nReservedA) << qint32(p.nDirection) << p.sMonitorAddr << qint16(p.nDataType)
            << qint16(p.nReservedB) << qint16(p.nRangeSource) << p.sMin << p.sMax << p.bReservedC << p.dMin << p.dMax
            << p.bReservedD << p.sDisplayColor << p.sBackColor << p.sScaleColor << qint16(p.nMainDivisions)
            << qint16(p.nSubDivisions) << p.dMainScaleLength << p.bShowSubScale << p.bShowScaleValues
            << qint32(p.nPointerType) << qint16(p.nReservedF) << qint16(p.nReservedH) << qint16(p.nReservedI)
            << qint16(p.nStartAngle) << qint16(p.nSpanAngle) << p.bAlarm << qint16(p.nAlarmSource) << p.sAlarmMin
            << p.sAlarmMax << p.sReservedJ << p.sReservedK << p.addrAlarmMin << p.addrAlarmMax << p.addrMonitor
            << p.addrSourceMax << p.addrSourceMin << p.bReservedL << qint32(p.nMeterShape);
    } else if (nChartType == 3 && v > 111) {
        // At version 111 or lower a donut streams its type alone, and load() then leaves the donut
        // settings at the values they already had.
        const DonutParams &p = donut;
        out << qint32(p.nReservedA) << p.sMonitorAddr << qint16(p.nDataType) << qint32(p.nAlpha)
            << qint32(p.nLineType) << qint32(p.nLineWidth) << qint32(p.nRadius) << qint32(p.nSpanAngle)
            << qint32(p.nStartAngle) << p.lineColor << p.addrMonitor << p.bFullRing << p.dMin << p.dMax
            << qint32(p.nFillWidth);
    }
}

void ChartItem::load(QDataStream &in)
{
    const int v = projectVersionInForce();
    QVisableItem::load(in);
    // A base block that failed to read ends the load before the chart type is touched, so the
    // settings are not filled from a stream that is already out of step.
    if (in.status() != QDataStream::Ok)
        return;
    in >> nChartType;
    if (nChartType == 0) {
        // Unlike save(), there are no casts here: the width read follows from each member's type.
        // Changing a member from 16 to 32 bits would therefore break the reading of stored charts
        // although save() still writes the old width.
        CommonChartParams &p = common;
        in >> p.nReservedA >> p.nShapeNumber >> p.sMonitorAddr >> p.addrMonitor >> p.addrSourceMax >> p.addrSourceMin
            >> p.nDataType >> p.nRangeSource >> p.nDirection >> p.sBarColor >> p.sBackColor >> p.nReservedB
            >> p.bReservedC >> p.bReservedD >> p.nReservedG >> p.nReservedE >> p.sReservedF >> p.nFormCode
            >> p.dMainScaleLength >> p.nReservedH >> p.sSourceMin >> p.sSourceMax >> p.bReservedI >> p.dDisplayMin
            >> p.dDisplayMax >> p.nFrameForm >> p.bReservedJ >> p.bReservedK >> p.nReservedL >> p.bReservedM
            >> p.nPattern >> p.sPatternColor >> p.sReservedN >> p.bReservedO >> p.nReservedP >> p.nReservedQ
            >> p.ptShapeA >> p.ptShapeB >> p.nShapeA >> p.sShapeA >> p.sShapeB >> p.sShapeC;
        // Iterates by reference so that the values land in the array, whose size sets how many are
        // read.
        for (qint32 &value : p.nShapeValues)
            in >> value;
        in >> p.bShapeA >> p.nShapeB;
        in >> p.bAlarm >> p.nAlarmSource >> p.sAlarmMin >> p.sAlarmMax >> p.sReservedR >> p.sReservedS
            >> p.addrAlarmMin >> p.addrAlarmMax >> p.nReservedT >> p.nReservedU >> p.nReservedV >> p.bReservedW
            >> p.bTwoPoles >> p.sMiddleValue >> p.dMiddleValue;
    } else if (nChartType == 2) {
        MeterParams &p = meter;
        in >> p.nReservedA >> p.nDirection >> p.sMonitorAddr >> p.nDataType >> p.nReservedB >> p.nRangeSource >> p.sMin
            >> p.sMax >> p.bReservedC >> p.dMin >> p.dMax >> p.bReservedD >> p.sDisplayColor >> p.sBackColor
            >> p.sScaleColor >> p.nMainDivisions >> p.nSubDivisions >> p.dMainScaleLength >> p.bShowSubScale
            >> p.bShowScaleValues >> p.nPointerType >> p.nReservedF >> p.nReservedH >> p.nReservedI >> p.nStartAngle
            >> p.nSpanAngle >> p.bAlarm >> p.nAlarmSource >> p.sAlarmMin >> p.sAlarmMax >> p.sReservedJ
            >> p.sReservedK >> p.addrAlarmMin >> p.addrAlarmMax >> p.addrMonitor >> p.addrSourceMax
            >> p.addrSourceMin >> p.bReservedL >> p.nMeterShape;
    } else if (nChartType == 3 && v > 111) {
        // The field order mirrors save(), with the fill width last.
        DonutParams &p = donut;
        in >> p.nReservedA >> p.sMonitorAddr >> p.nDataType >> p.nAlpha >> p.nLineType >> p.nLineWidth >> p.nRadius
            >> p.nSpanAngle >> p.nStartAngle >> p.lineColor >> p.addrMonitor >> p.bFullRing >> p.dMin >> p.dMax
            >> p.nFillWidth;
        // Has to come after the reads, since it uses bFullRing and nRadius, and after the base
        // load, since it works on the child items.
        restoreRing();
    }
}

// A ring streams as a plain ellipse: it gets its own painting back from the record.
void ChartItem::restoreRing()
{
    if (!donut.bFullRing)
        return;
    // childItems() returns a list of its own, so taking a child out of the group below does not
    // disturb the indexes.
    const QList<QGraphicsItem *> children = childItems();
    for (int i = 0; i < children.size(); ++i) {
        QGraphicsItem *child = children.at(i);
        auto *ellipse = child->type() == QElipseItem::Type ? dynamic_cast<QElipseItem *>(child) : nullptr;
        // Skips a child that already is a DonutRingItem, so a ring is not converted twice.
        if (!ellipse || dynamic_cast<DonutRingItem *>(child) || !VtlItemData::name(child).startsWith(QLatin1String("mDonut")))
            continue;
        // The rect is mapped to the parent, which folds the ellipse's position into it: a 60 x 60
        // rect at the origin of an ellipse placed at (10, 5) becomes a rect at (10, 5).
        auto *ring = new DonutRingItem(ellipse->mapRectToParent(ellipse->rect()));
        ring->setPen(ellipse->pen());
        ring->setBackColor(ellipse->backColor());
        ring->setFrontColor(ellipse->frontColor());
        ring->setLineType(ellipse->lineType());
        ring->setPattern(ellipse->pattern());
        ring->setName(ellipse->name());
        ring->setZValue(ellipse->zValue());
        // The radius comes from the donut settings because the ellipse does not carry it.
        ring->setRingRadius(donut.nRadius);
        ring->itemId = ellipse->itemId;
        ring->setFlags(ellipse->flags());
        // The ellipse is deleted only after its last property was copied, and it leaves the group
        // first so that the group no longer refers to it.
        removeFromGroup(ellipse);
        delete ellipse;
        addToGroup(ring);
        // stackBefore() works among siblings, so the ring must already be in the group. If the
        // ellipse was the last child, the newly added ring is in its place without this.
        if (i + 1 < children.size())
            ring->stackBefore(children.at(i + 1)); // the stream keeps its order of parts
        // One ring per chart is converted; the loop ends at the first match.
        return;
    }
}
