// The X-Y trend's stream: the control base block, the settings, one entry per channel and
// the twelve fields of each axis; the same layout at every version.
#include "controls/xytrend/xytrend.h"

#include <QDataStream>

#include "controls/trendparts/trendparts.h"
#include "format/xytrend.h"

void XYtrend::save(QDataStream &out)
{
    QVisableItem::save(out);
    // No more channels than the record holds, so that every saved control reads back.
    const qint32 count = qBound<qint32>(0, m_ChannelCount, CTL_XY_MAX_PENS);
    out << m_Reserved << count << qint32(m_DataType) << m_TriggerAddr << m_ReadAddr << m_ClearAddr
        << qint32(m_SampleTime) << qint32(m_SampleCount) << m_DrawPoints << m_DrawLine << m_BackgroundColor
        << m_FrameColor << m_BottomColor;
    TrendParts::writeChannels(out, m_Channels, count);
    TrendParts::writeAxes(out, m_XYDisplay, TrendParts::AxisFields::Common);
}

void XYtrend::load(QDataStream &in)
{
    QVisableItem::load(in);
    if (in.status() != QDataStream::Ok)
        return;
    in >> m_Reserved >> m_ChannelCount >> m_DataType >> m_TriggerAddr >> m_ReadAddr >> m_ClearAddr >> m_SampleTime
        >> m_SampleCount >> m_DrawPoints >> m_DrawLine >> m_BackgroundColor >> m_FrameColor >> m_BottomColor;
    if (in.status() != QDataStream::Ok)
        return;
    if (!TrendParts::readChannels(in, m_ChannelCount, 0, CTL_XY_MAX_PENS, m_Channels))
        return;
    // The time and limit fields belong to other controls: they keep what they had.
    TrendParts::readAxes(in, m_XYDisplay, TrendParts::AxisFields::Common);
}
