#include "core/boundedread.h"

#include "core/fastpaths.h"
#include "core/fieldrun.h"
#include "core/memoryreader.h"

#include <QIODevice>
#include <QVarLengthArray>

#include <cmath>
#include <cstring>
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
    char head[4];
    qint64 available = 0;
    // The open's bytes are looked at where they lie: a peek through the device's buffer
    // cost more than the rest of a short list's read.
    if (const FieldRun::detail::InPlace here = FieldRun::detail::inPlace(stream); here.reader) {
        available = here.m.end - here.m.at;
        if (available >= 4)
            std::memcpy(head, here.m.at, 4);
    } else {
        available = device->peek(head, 4) < 4 ? 0 : device->bytesAvailable();
    }
    if (available < 4) {
        stream.setStatus(QDataStream::ReadPastEnd);
        return false;
    }
    const quint32 count = stream.byteOrder() == QDataStream::BigEndian ? qFromBigEndian<quint32>(head)
                                                                       : qFromLittleEndian<quint32>(head);
    const qint64 needed = count == 0 ? 0 : qint64(count) * bytesPerElement + tailBytes;
    if (needed > available - 4) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    return true;
}

} // namespace

namespace {

// The list as Qt's reader leaves it, decoded where the open's bytes lie; false when the bytes
// there are not a whole list of whole texts, which Qt's reader then takes.
bool readListInPlace(QDataStream &stream, QStringList &list)
{
    FieldRun::detail::InPlace here = FieldRun::detail::inPlace(stream);
    if (!here.reader || !BoundedAt::list(here.m, list))
        return false;
    here.advance();
    return true;
}

} // namespace

QDataStream &operator>>(QDataStream &stream, BoundedRead<QStringList> target)
{
    target.value.clear();
    // A string takes its 4-byte length at least.
    if (countFits(stream, 4, 0) && !readListInPlace(stream, target.value))
        stream >> target.value;
    return stream;
}

namespace {

enum : qint32 { MoveTo = 0, LineTo = 1, CurveTo = 2, CurveToData = 3 };

struct RawElement
{
    qint32 type;
    double x, y;
};

// Qt's path code takes every curve element to be followed by its two data elements and
// reads past the element list otherwise; its stream reader checks neither that nor the type,
// and takes the start of the last subpath as an element index without looking.
bool wellFormed(const RawElement *elements, int n, qint32 start, qint32 fillRule)
{
    if (n == 0 || elements[0].type != MoveTo || start < 0 || start >= n)
        return false;
    if (fillRule != Qt::OddEvenFill && fillRule != Qt::WindingFill)
        return false;
    for (int i = 0; i < n; ++i) {
        const RawElement &e = elements[i];
        if (!StreamGeometry::fits(e.x) || !StreamGeometry::fits(e.y))
            return false;
        if (e.type == MoveTo || e.type == LineTo)
            continue;
        if (e.type != CurveTo || i + 2 >= n || elements[i + 1].type != CurveToData
            || elements[i + 2].type != CurveToData)
            return false;
        i += 2;
    }
    return true;
}

// Builds the path Qt's stream reader makes of these elements, whose form is checked: the same
// elements, start of the last subpath and fill rule, its bounds to be computed and no convexity
// known. The public calls build those elements only when every subpath starts once (two moves
// in a row become one) and the stored start is the last move; other paths are left to Qt's
// reader (false). Each element is first placed at a point unlike its neighbours, so no call
// drops it as a repeat, then moved where the stream puts it, which also marks the path as Qt's
// reader leaves it.
bool buildPath(const RawElement *elements, int n, qint32 start, qint32 fillRule, QPainterPath &path)
{
    int lastMove = -1;
    for (int i = 0; i < n; ++i) {
        if (elements[i].type != MoveTo)
            continue;
        if (i > 0 && elements[i - 1].type == MoveTo)
            return false;
        lastMove = i;
    }
    if (lastMove != start)
        return false;
    QPainterPath built;
    for (int i = 0; i < n; ++i) {
        const QPointF apart(i + 1, 0);
        switch (elements[i].type) {
        case MoveTo: built.moveTo(apart); break;
        case LineTo: built.lineTo(apart); break;
        default:
            // A curve and its two data elements (wellFormed holds them together).
            built.cubicTo(apart, QPointF(i + 2, 0), QPointF(i + 3, 0));
            i += 2;
            break;
        }
    }
    if (built.elementCount() != n)
        return false;
    built.setFillRule(Qt::FillRule(fillRule));
    for (int i = 0; i < n; ++i)
        built.setElementPositionAt(i, elements[i].x, elements[i].y);
    path = built;
    return true;
}

// Paths read lately, by their stored bytes. A project repeats its lines (a screen copied, a
// control pasted many times), and a path of the same bytes is the same path: sharing it saves
// each repeat the path's two allocations. Only short paths are kept; the stored bytes passed
// every check the first time, so a repeat needs none. (No count of eight or fewer elements
// reads the same in the other byte order, so the bytes tell the order too.)
struct RecentPath
{
    static constexpr int kMaxBytes = 4 + 8 * 20 + 8;   // eight elements
    int size = 0;
    char bytes[kMaxBytes];
    QPainterPath path;
};

RecentPath &recentPathSlot(const char *bytes, int size)
{
    static thread_local RecentPath recent[32];
    // A few multiplies over the words: Qt's hash of bytes cost a path's read a tenth more.
    quint64 h = quint64(size);
    int at = 0;
    for (; at + 8 <= size; at += 8) {
        quint64 word;
        std::memcpy(&word, bytes + at, 8);
        h = (h ^ word) * 0x9E3779B97F4A7C15ull;
    }
    quint64 tail = 0;
    std::memcpy(&tail, bytes + at, size_t(size - at));
    h = (h ^ tail) * 0x9E3779B97F4A7C15ull;
    return recent[h >> 59];   // the top five bits
}

enum class PathAt { Built, Damaged, ForQt };

// The path whose count is at m (and fits), checked and built where its bytes lie (buildPath);
// Damaged when it is not well formed (m past it), ForQt when it is but buildPath leaves it to
// Qt's reader (m anywhere).
PathAt pathAt(FieldRun::detail::Memory &m, QPainterPath &path)
{
    const char *stored = m.at;
    const qint32 count = m.integer<qint32>();
    if (count == 0) {
        path = QPainterPath();
        return PathAt::Built;
    }
    const qint64 storedSize = 4 + qint64(count) * 20 + 8;
    RecentPath *recent = nullptr;
    if (storedSize <= RecentPath::kMaxBytes && FastPaths::on()) {
        recent = &recentPathSlot(stored, int(storedSize));
        if (recent->size == storedSize && std::memcmp(recent->bytes, stored, size_t(storedSize)) == 0) {
            path = recent->path;
            m.at = stored + storedSize;
            return PathAt::Built;
        }
    }
    QVarLengthArray<RawElement, 8> elements;
    elements.reserve(count);
    for (qint32 i = 0; i < count; ++i) {
        RawElement e{};
        e.type = m.integer<qint32>();
        e.x = m.real();
        e.y = m.real();
        elements.append(e);
    }
    const qint32 start = m.integer<qint32>();
    const qint32 fillRule = m.integer<qint32>();
    Q_ASSERT(m.ok);
    if (!m.ok || !wellFormed(elements.constData(), int(elements.size()), start, fillRule))
        return PathAt::Damaged;
    if (!buildPath(elements.constData(), int(elements.size()), start, fillRule, path))
        return PathAt::ForQt;
    if (recent) {
        recent->size = int(storedSize);
        std::memcpy(recent->bytes, stored, size_t(storedSize));
        recent->path = path;
    }
    return PathAt::Built;
}

// The open's device holds the whole path in memory once its count fits: the elements are
// checked and built where they lie, or Qt's reader takes the same bytes from the stream itself.
// Written out again and read a second time, as every other device's path is, each path cost
// two buffers and two streams; the open reads thousands of lines.
bool readPathInPlace(QDataStream &stream, QPainterPath &path)
{
    FieldRun::detail::InPlace here = FieldRun::detail::inPlace(stream);
    if (!here.reader)
        return false;
    switch (pathAt(here.m, path)) {
    case PathAt::Built:
        here.advance();
        break;
    case PathAt::Damaged:
        // Past the path, as a read field by field leaves the stream.
        here.advance();
        stream.setStatus(QDataStream::ReadCorruptData);
        break;
    case PathAt::ForQt:
        stream >> path;
        break;
    }
    return true;
}

// Whether the count at m, with at least bytesPerElement bytes for each element and tailBytes
// after them, fits in what m still holds (as countFits asks the device).
bool countFitsAt(const FieldRun::detail::Memory &m, qint64 bytesPerElement, qint64 tailBytes)
{
    const qint64 available = m.end - m.at;
    if (available < 4)
        return false;
    quint32 count;
    std::memcpy(&count, m.at, 4);
    count = m.bigEndian ? qFromBigEndian(count) : qFromLittleEndian(count);
    const qint64 needed = count == 0 ? 0 : qint64(count) * bytesPerElement + tailBytes;
    return needed <= available - 4;
}

} // namespace

QDataStream &operator>>(QDataStream &stream, BoundedRead<QPainterPath> target)
{
    target.value = QPainterPath();
    // Each element: a 32-bit type and two doubles; then the start index and fill rule.
    if (!countFits(stream, 4 + 8 + 8, 4 + 4))
        return stream;
    if (readPathInPlace(stream, target.value))
        return stream;
    qint32 count = 0;
    stream >> count;
    if (count == 0 || stream.status() != QDataStream::Ok)
        return stream;
    // Types are read as integers: a value outside the element types must never become one.
    QVector<RawElement> elements;
    elements.reserve(count);
    for (qint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        RawElement e{};
        stream >> e.type >> e.x >> e.y;
        elements.append(e);
    }
    qint32 start = 0, fillRule = 0;
    stream >> start >> fillRule;
    if (stream.status() != QDataStream::Ok)
        return stream;
    if (!wellFormed(elements.constData(), int(elements.size()), start, fillRule)) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return stream;
    }
    // Checked, the same bytes go through Qt's own reader, so the path is exactly what Qt
    // would have made of them.
    QByteArray clean;
    {
        QDataStream out(&clean, QIODevice::WriteOnly);
        out.setVersion(stream.version());
        out.setByteOrder(stream.byteOrder());
        out.setFloatingPointPrecision(stream.floatingPointPrecision());
        out << count;
        for (const RawElement &e : elements)
            out << e.type << e.x << e.y;
        out << start << fillRule;
    }
    QDataStream in(clean);
    in.setVersion(stream.version());
    in.setByteOrder(stream.byteOrder());
    in.setFloatingPointPrecision(stream.floatingPointPrecision());
    in >> target.value;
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

namespace BoundedAt {

bool path(FieldRun::detail::Memory &m, QPainterPath &path)
{
    return m.ok && countFitsAt(m, 4 + 8 + 8, 4 + 4) && pathAt(m, path) == PathAt::Built && m.ok;
}

bool list(FieldRun::detail::Memory &m, QStringList &list)
{
    // A string takes its 4-byte length at least.
    if (!m.ok || !countFitsAt(m, 4, 0))
        return false;
    const quint32 count = m.integer<quint32>();
    static const QDataStream format;   // decode takes a stream for its precision, which no text uses
    QStringList read;
    read.reserve(qsizetype(count));
    for (quint32 i = 0; i < count && m.ok; ++i) {
        QString text;
        FieldRun::detail::decode(m, text, format);
        read.append(text);
    }
    if (!m.ok)
        return false;
    list = read;
    return true;
}

} // namespace BoundedAt

namespace StreamGeometry {

bool fits(double value, double limit)
{
    return std::isfinite(value) && std::fabs(value) <= limit;
}

bool fits(const QPointF &point)
{
    return fits(point.x()) && fits(point.y());
}

bool fits(const QRectF &rect)
{
    return fits(rect.x()) && fits(rect.y()) && fits(rect.width()) && fits(rect.height())
        && fits(rect.x() + rect.width()) && fits(rect.y() + rect.height());
}

bool fits(const QPolygonF &polygon)
{
    for (const QPointF &p : polygon) {
        if (!fits(p))
            return false;
    }
    return true;
}

bool fitsExtent(const QRectF &rect)
{
    return fits(rect) && fits(rect.width(), kMaxExtent) && fits(rect.height(), kMaxExtent);
}

bool refuse(QDataStream &stream, bool valuesFit)
{
    if (!valuesFit && stream.status() == QDataStream::Ok)
        stream.setStatus(QDataStream::ReadCorruptData);
    return !valuesFit;
}

} // namespace StreamGeometry

bool readBoundedCount(QDataStream &in, qint32 *count, int minRecordSize, qint32 limit)
{
    qint32 n = 0;
    in >> n;
    if (in.status() != QDataStream::Ok)
        return false;
    const QIODevice *device = in.device();
    bool ok = n >= 0 && n <= limit;
    if (ok && device && !device->isSequential())
        ok = qint64(n) * minRecordSize <= device->bytesAvailable();
    if (!ok) {
        in.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    *count = n;
    return true;
}
