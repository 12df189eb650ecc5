// The history trend's stream: the control base block, the colours, the collection name, the
// current curve (files after version 108), the curve count twice, the curves with their
// channel names and the axes with the time span.
#include "controls/histrend/histrendattr.h"

#include <QDataStream>

#include <limits>

#include "controls/trendparts/trendparts.h"
#include "core/blockreader.h"

void QHistrendAttr::save(QDataStream &out)
{
    QVisableItem::save(out);
    out << m_BackgroundColor << m_BottomColor << m_CollectName;
    if (projectVersionInForce() > 108)
        out << qint32(m_CurntChanel);
    const qint32 count = qMax<qint32>(0, m_CurveNum);
    out << count << count;
    TrendParts::writeChannels(out, m_Channels, count);
    TrendParts::writeAxes(out, m_XYDisplay, TrendParts::AxisFields::TimeSpan);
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
    if (!TrendParts::readChannels(in, m_CurveNum, 0, std::numeric_limits<qint32>::max(), m_Channels))
        return;
    // The Y limit source belongs to the data group: it keeps what it had.
    TrendParts::readAxes(in, m_XYDisplay, TrendParts::AxisFields::TimeSpan);
}
