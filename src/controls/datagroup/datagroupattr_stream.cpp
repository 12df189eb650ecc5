// The data group's stream: the control base block, the settings, one entry per channel and
// the axes with the Y limit source; the same layout at every version.
#include "controls/datagroup/datagroupattr.h"

#include <QDataStream>

#include <limits>

#include "controls/trendparts/trendparts.h"

void QTrendDataGroupAttr::save(QDataStream &out)
{
    QVisableItem::save(out);
    const qint32 count = qMax<qint32>(0, m_ChannelCount);
    out << m_LeftToRight << qint32(m_SampleMode) << count << qint32(m_DataType) << m_TriggerAddr << m_ReadAddr
        << m_SampleAddr << qint32(m_SampleCount) << m_DrawPoints << m_DrawLine << m_BackgroundColor << m_FrameColor
        << m_BottomColor;
    TrendParts::writeChannels(out, m_Channels, count);
    TrendParts::writeAxes(out, m_XYDisplay, TrendParts::AxisFields::LimitSource);
}

void QTrendDataGroupAttr::load(QDataStream &in)
{
    QVisableItem::load(in);
    if (in.status() != QDataStream::Ok)
        return;
    in >> m_LeftToRight >> m_SampleMode >> m_ChannelCount >> m_DataType >> m_TriggerAddr >> m_ReadAddr
        >> m_SampleAddr >> m_SampleCount >> m_DrawPoints >> m_DrawLine >> m_BackgroundColor >> m_FrameColor
        >> m_BottomColor;
    if (in.status() != QDataStream::Ok)
        return;
    // Only the bytes left bound the count.
    if (!TrendParts::readChannels(in, m_ChannelCount, 0, std::numeric_limits<qint32>::max(), m_Channels))
        return;
    // The time fields belong to the history trend: they keep what they had.
    TrendParts::readAxes(in, m_XYDisplay, TrendParts::AxisFields::LimitSource);
}
