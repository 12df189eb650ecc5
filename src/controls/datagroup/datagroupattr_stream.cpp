// The data group's stream: the control base block, the settings, one entry per channel and
// the axes with the Y limit source; the same layout at every version.
#include "controls/datagroup/datagroupattr.h"

#include <QDataStream>
#include <QIODevice>

void QTrendDataGroupAttr::save(QDataStream &out)
{
    QVisableItem::save(out);
    const qint32 count = qMax<qint32>(0, m_ChannelCount);
    out << m_LeftToRight << qint32(m_SampleMode) << count << qint32(m_DataType) << m_TriggerAddr << m_ReadAddr
        << m_SampleAddr << qint32(m_SampleCount) << m_DrawPoints << m_DrawLine << m_BackgroundColor << m_FrameColor
        << m_BottomColor;
    for (int i = 0; i < count; ++i) {
        const TrendChannel c = i < m_Channels.size() ? m_Channels.at(i) : TrendChannel();
        out << c.cColor << qint32(c.nWidth) << c.dMax << c.dMin;
    }
    const XYDisplay &d = m_XYDisplay;
    out << d.m_X_ShowTicks << d.m_X_ShowYAxis << d.m_X_AxisColor << d.m_X_GridColor << qint16(d.m_X_Major)
        << qint16(d.m_X_Sub) << d.m_X_ShowMarks << qint16(d.m_X_FontSize) << d.m_X_Min << d.m_X_Max
        << qint16(d.m_X_TotalDigits) << qint16(d.m_X_Fractional);
    out << d.m_Y_ShowTicks << d.m_Y_ShowXAxis << d.m_Y_AxisColor << d.m_Y_GridColor << qint16(d.m_Y_Major)
        << qint16(d.m_Y_Sub) << d.m_Y_ShowMarks << qint16(d.m_Y_FontSize) << qint16(d.m_Y_MaxSource) << d.m_Y_MaxAddr
        << d.m_Y_Min << d.m_Y_Max << qint16(d.m_Y_TotalDigits) << qint16(d.m_Y_Fractional);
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
    // A negative count, or more channels than the bytes left, is a damaged stream.
    const QIODevice *device = in.device();
    if (m_ChannelCount < 0
        || (m_ChannelCount > 0 && device && !device->isSequential()
            && qint64(m_ChannelCount) * kTrendChannelStreamBytes > device->bytesAvailable())) {
        in.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    m_Channels.clear();
    for (qint32 i = 0; i < m_ChannelCount && in.status() == QDataStream::Ok; ++i) {
        TrendChannel c;
        in >> c.cColor >> c.nWidth >> c.dMax >> c.dMin;
        m_Channels.append(c);
    }
    // The time fields belong to the history trend: they keep what they had.
    XYDisplay &d = m_XYDisplay;
    in >> d.m_X_ShowTicks >> d.m_X_ShowYAxis >> d.m_X_AxisColor >> d.m_X_GridColor >> d.m_X_Major >> d.m_X_Sub
        >> d.m_X_ShowMarks >> d.m_X_FontSize >> d.m_X_Min >> d.m_X_Max >> d.m_X_TotalDigits >> d.m_X_Fractional;
    in >> d.m_Y_ShowTicks >> d.m_Y_ShowXAxis >> d.m_Y_AxisColor >> d.m_Y_GridColor >> d.m_Y_Major >> d.m_Y_Sub
        >> d.m_Y_ShowMarks >> d.m_Y_FontSize >> d.m_Y_MaxSource >> d.m_Y_MaxAddr >> d.m_Y_Min >> d.m_Y_Max
        >> d.m_Y_TotalDigits >> d.m_Y_Fractional;
}
