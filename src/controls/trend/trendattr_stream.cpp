// The trend chart's stream: the control base block, the settings, one entry per channel
// and the axis fields that the axis page keeps; the same layout at every version.
#include "controls/trend/trendattr.h"

#include <QDataStream>

#include <limits>

#include "controls/trendparts/trendparts.h"
#include "format/trend.h"

void QTrendAttr::save(QDataStream &out)
{
    QVisableItem::save(out);
    // No more pens than the record holds, so that every saved trend reads back.
    const qint32 count = qBound<qint32>(0, nChannelCount, CTL_TREND_MAX_PENS);
    out << bLeftToRight << count << qint32(nDataType) << addrTrigger << addrRead << addrClear
        << qint32(nSampleTime) << qint32(nSamplePoints) << bDrawPoints << bDrawLine << colorBack << colorFrame
        << colorFill;
    TrendParts::writeChannels(out, channels, count);
    TrendParts::writeAxes(out, display, TrendParts::AxisFields::Common);
}

void QTrendAttr::load(QDataStream &in)
{
    QVisableItem::load(in);
    if (in.status() != QDataStream::Ok)
        return;
    in >> bLeftToRight >> nChannelCount >> nDataType >> addrTrigger >> addrRead >> addrClear >> nSampleTime
        >> nSamplePoints >> bDrawPoints >> bDrawLine >> colorBack >> colorFrame >> colorFill;
    if (in.status() != QDataStream::Ok)
        return;
    // No trend carries more pens than its record holds, nor more than the bytes left; a
    // negative count reads as no pens.
    if (!TrendParts::readChannels(in, nChannelCount, std::numeric_limits<qint32>::min(), CTL_TREND_MAX_PENS, channels))
        return;
    // The trend keeps none of the fields it does not stream.
    display = XYDisplay();
    TrendParts::readAxes(in, display, TrendParts::AxisFields::Common);
}
