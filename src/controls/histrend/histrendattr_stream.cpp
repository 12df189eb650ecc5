// The history trend's stream: the control base block, the colours, the collection name, the
// current curve (files after version 108), the curve count twice, the curves with their
// channel names and the axes with the time span.
#include "controls/histrend/histrendattr.h"

#include <QDataStream>
#include <QIODevice>

#include "core/blockreader.h"

namespace {

// A channel and at least the length of the name.
constexpr int kCurveBytes = kTrendChannelStreamBytes + 4;

} // namespace

void QHistrendAttr::save(QDataStream &out)
{
    QVisableItem::save(out);
    out << m_BackgroundColor << m_BottomColor << m_CollectName;
    if (projectVersionInForce() > 108)
        out << qint32(m_CurntChanel);
    const qint32 count = qMax<qint32>(0, m_CurveNum);
    out << count << count;
    for (int i = 0; i < count; ++i) {
        const HisTrendChannel c = i < m_Channels.size() ? m_Channels.at(i) : HisTrendChannel();
        out << c.cColor << qint32(c.nWidth) << c.dMax << c.dMin << c.sName;
    }
    const XYDisplay &d = m_XYDisplay;
    out << d.m_X_ShowTicks << d.m_X_ShowYAxis << d.m_X_AxisColor << d.m_X_GridColor << qint16(d.m_X_Major)
        << qint16(d.m_X_Sub) << d.m_X_ShowMarks << qint16(d.m_X_FontSize) << d.m_X_Min << d.m_X_Max
        << qint16(d.m_X_TotalDigits) << qint16(d.m_X_Fractional) << d.m_X_DisplayTime << qint16(d.m_X_TimeFormat)
        << qint16(d.m_X_Hour) << qint16(d.m_X_Minute) << qint16(d.m_X_Second);
    out << d.m_Y_ShowTicks << d.m_Y_ShowXAxis << d.m_Y_AxisColor << d.m_Y_GridColor << qint16(d.m_Y_Major)
        << qint16(d.m_Y_Sub) << d.m_Y_ShowMarks << qint16(d.m_Y_FontSize) << d.m_Y_Min << d.m_Y_Max
        << qint16(d.m_Y_TotalDigits) << qint16(d.m_Y_Fractional);
}

void QHistrendAttr::load(QDataStream &in)
{
    QVisableItem::load(in);
    if (in.status() != QDataStream::Ok)
        return;
    in >> m_BackgroundColor >> m_BottomColor >> m_CollectName;
    if (projectVersionInForce() > 108)
        in >> m_CurntChanel;
    qint32 repeated = 0;
    in >> m_CurveNum >> repeated;
    if (in.status() != QDataStream::Ok)
        return;
    // A negative count, or more curves than the bytes left, is a damaged stream.
    const QIODevice *device = in.device();
    if (m_CurveNum < 0
        || (m_CurveNum > 0 && device && !device->isSequential()
            && qint64(m_CurveNum) * kCurveBytes > device->bytesAvailable())) {
        in.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    m_Channels.clear();
    for (qint32 i = 0; i < m_CurveNum && in.status() == QDataStream::Ok; ++i) {
        HisTrendChannel c;
        in >> c.cColor >> c.nWidth >> c.dMax >> c.dMin >> c.sName;
        m_Channels.append(c);
    }
    // The Y limit source belongs to the data group: it keeps what it had.
    XYDisplay &d = m_XYDisplay;
    in >> d.m_X_ShowTicks >> d.m_X_ShowYAxis >> d.m_X_AxisColor >> d.m_X_GridColor >> d.m_X_Major >> d.m_X_Sub
        >> d.m_X_ShowMarks >> d.m_X_FontSize >> d.m_X_Min >> d.m_X_Max >> d.m_X_TotalDigits >> d.m_X_Fractional
        >> d.m_X_DisplayTime >> d.m_X_TimeFormat >> d.m_X_Hour >> d.m_X_Minute >> d.m_X_Second;
    in >> d.m_Y_ShowTicks >> d.m_Y_ShowXAxis >> d.m_Y_AxisColor >> d.m_Y_GridColor >> d.m_Y_Major >> d.m_Y_Sub
        >> d.m_Y_ShowMarks >> d.m_Y_FontSize >> d.m_Y_Min >> d.m_Y_Max >> d.m_Y_TotalDigits >> d.m_Y_Fractional;
}
