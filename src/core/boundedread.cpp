#include "boundedread.h"

#include <QIODevice>
#include <QtEndian>

namespace {

// True when the count at the stream's position, with at least bytesPerElement bytes for
// each element and tailBytes after them, fits in what the device still holds.
bool countFits(QDataStream &stream, qint64 bytesPerElement, qint64 tailBytes)
{
    if (stream.status() != QDataStream::Ok)
        return false;
    QIODevice *device = stream.device();
    if (!device)
        return false;
    const QByteArray head = device->peek(4);
    if (head.size() < 4) {
        stream.setStatus(QDataStream::ReadPastEnd);
        return false;
    }
    const quint32 count = stream.byteOrder() == QDataStream::BigEndian
        ? qFromBigEndian<quint32>(head.constData())
        : qFromLittleEndian<quint32>(head.constData());
    const qint64 needed = count == 0 ? 0 : qint64(count) * bytesPerElement + tailBytes;
    if (needed > device->bytesAvailable() - 4) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    return true;
}

} // namespace

QDataStream &operator>>(QDataStream &stream, BoundedRead<QStringList> target)
{
    target.value.clear();
    // A string takes its 4-byte length at least.
    if (countFits(stream, 4, 0))
        stream >> target.value;
    return stream;
}

QDataStream &operator>>(QDataStream &stream, BoundedRead<QPainterPath> target)
{
    target.value = QPainterPath();
    // Each element: a 32-bit type and two doubles; then the start index and fill rule.
    if (countFits(stream, 4 + 8 + 8, 4 + 4))
        stream >> target.value;
    return stream;
}

QDataStream &operator>>(QDataStream &stream, BoundedRead<QPolygonF> target)
{
    target.value.clear();
    // A point is two doubles.
    if (countFits(stream, 16, 0))
        stream >> target.value;
    return stream;
}
