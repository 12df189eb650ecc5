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
    const qint32 count = qBound<qint32>(0, m_ChannelCount, CTL_TREND_MAX_PENS);
    out << m_LeftToRight << count << qint32(m_DataType) << m_TriggerAddr << m_ReadAddr << m_ClearAddr
        << qint32(m_SampleTime) << qint32(m_SampleCount) << m_DrawPoints << m_DrawLine << m_BackgroundColor << m_FrameColor
        << m_BottomColor;
    TrendParts::writeChannels(out, m_Channels, count);
    TrendParts::writeAxes(out, m_XYDisplay, TrendParts::AxisFields::Common);
}

void QTrendAttr::load(QDataStream &in)
{
    QVisableItem::load(in);
    if (in.status() != QDataStream::Ok)
        return;
    in >> m_LeftToRight >> m_ChannelCount >> m_DataType >> m_TriggerAddr >> m_ReadAddr >> m_ClearAddr >> m_SampleTime
        >> m_SampleCount >> m_DrawPoints >> m_DrawLine >> m_BackgroundColor >> m_FrameColor >> m_BottomColor;
    if (in.status() != QDataStream::Ok)
        return;
    // No trend carries more pens than its record holds, nor more than the bytes left; a
    // negative count reads as no pens.
    if (!TrendParts::readChannels(in, m_ChannelCount, std::numeric_limits<qint32>::min(), CTL_TREND_MAX_PENS, m_Channels))
        return;
    // The trend keeps none of the fields it does not stream.
    m_XYDisplay = XYDisplay();
    TrendParts::readAxes(in, m_XYDisplay, TrendParts::AxisFields::Common);
}
