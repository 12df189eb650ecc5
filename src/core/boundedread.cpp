#include "core/boundedread.h"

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

namespace {

// Qt's path code takes every curve element to be followed by its two data elements and
// reads past the element list otherwise; its stream reader checks neither that nor the type.
bool wellFormed(const QPainterPath &path)
{
    const int n = path.elementCount();
    for (int i = 0; i < n; ++i) {
        const QPainterPath::ElementType type = path.elementAt(i).type;
        if (type == QPainterPath::MoveToElement || type == QPainterPath::LineToElement)
            continue;
        if (type != QPainterPath::CurveToElement || i == 0 || i + 2 >= n
            || path.elementAt(i + 1).type != QPainterPath::CurveToDataElement
            || path.elementAt(i + 2).type != QPainterPath::CurveToDataElement)
            return false;
        i += 2;
    }
    return n == 0 || path.elementAt(0).type == QPainterPath::MoveToElement;
}

} // namespace

QDataStream &operator>>(QDataStream &stream, BoundedRead<QPainterPath> target)
{
    target.value = QPainterPath();
    // Each element: a 32-bit type and two doubles; then the start index and fill rule.
    if (!countFits(stream, 4 + 8 + 8, 4 + 4))
        return stream;
    stream >> target.value;
    if (stream.status() == QDataStream::Ok && !wellFormed(target.value)) {
        target.value = QPainterPath();
        stream.setStatus(QDataStream::ReadCorruptData);
    }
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
