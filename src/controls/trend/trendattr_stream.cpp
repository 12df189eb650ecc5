// The trend chart's stream: the control base block, the settings, one entry per channel
// and the axis fields that the axis page keeps; the same layout at every version.
#include "controls/trend/trendattr.h"

#include <QDataStream>
#include <QIODevice>

#include "format/trend.h"

namespace {

void writeAxisX(QDataStream &out, const XYDisplay &d)
{
    out << d.m_X_ShowTicks << d.m_X_ShowYAxis << d.m_X_AxisColor << d.m_X_GridColor << qint16(d.m_X_Major)
        << qint16(d.m_X_Sub) << d.m_X_ShowMarks << qint16(d.m_X_FontSize) << d.m_X_Min << d.m_X_Max
        << qint16(d.m_X_TotalDigits) << qint16(d.m_X_Fractional);
}

void writeAxisY(QDataStream &out, const XYDisplay &d)
{
    out << d.m_Y_ShowTicks << d.m_Y_ShowXAxis << d.m_Y_AxisColor << d.m_Y_GridColor << qint16(d.m_Y_Major)
        << qint16(d.m_Y_Sub) << d.m_Y_ShowMarks << qint16(d.m_Y_FontSize) << d.m_Y_Min << d.m_Y_Max
        << qint16(d.m_Y_TotalDigits) << qint16(d.m_Y_Fractional);
}

} // namespace

void QTrendAttr::save(QDataStream &out)
{
    QVisableItem::save(out);
    // No more pens than the record holds, so that every saved trend reads back.
    const qint32 count = qBound<qint32>(0, nChannelCount, CTL_TREND_MAX_PENS);
    out << bLeftToRight << count << qint32(nDataType) << addrTrigger << addrRead << addrClear
        << qint32(nSampleTime) << qint32(nSamplePoints) << bDrawPoints << bDrawLine << colorBack << colorFrame
        << colorFill;
    // The count governs the stream: a channel the list lacks is written as a default pen.
    for (int i = 0; i < count; ++i) {
        const TrendChannel c = i < channels.size() ? channels.at(i) : TrendChannel();
        out << c.cColor << qint32(c.nWidth) << c.dMax << c.dMin;
    }
    writeAxisX(out, display);
    writeAxisY(out, display);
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
    // No trend carries more pens than its record holds, nor more than the bytes left.
    const QIODevice *device = in.device();
    if (nChannelCount > CTL_TREND_MAX_PENS
        || (nChannelCount > 0 && device && !device->isSequential()
            && qint64(nChannelCount) * kTrendChannelStreamBytes > device->bytesAvailable())) {
        in.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    channels.clear();
    for (qint32 i = 0; i < nChannelCount && in.status() == QDataStream::Ok; ++i) {
        TrendChannel c;
        in >> c.cColor >> c.nWidth >> c.dMax >> c.dMin;
        channels.append(c);
    }
    XYDisplay &d = display;
    d = XYDisplay();
    in >> d.m_X_ShowTicks >> d.m_X_ShowYAxis >> d.m_X_AxisColor >> d.m_X_GridColor >> d.m_X_Major >> d.m_X_Sub
        >> d.m_X_ShowMarks >> d.m_X_FontSize >> d.m_X_Min >> d.m_X_Max >> d.m_X_TotalDigits >> d.m_X_Fractional;
    in >> d.m_Y_ShowTicks >> d.m_Y_ShowXAxis >> d.m_Y_AxisColor >> d.m_Y_GridColor >> d.m_Y_Major >> d.m_Y_Sub
        >> d.m_Y_ShowMarks >> d.m_Y_FontSize >> d.m_Y_Min >> d.m_Y_Max >> d.m_Y_TotalDigits >> d.m_Y_Fractional;
}
