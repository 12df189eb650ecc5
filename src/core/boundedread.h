#pragma once
#include <QDataStream>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <QStringList>

#include "core/fieldrun.h"

// Qt's readers of lists and paths trust the element count they read: they reserve it before
// reading anything, and a path reader loops it even past the end of the data. Item streams
// come from files and from the clipboard, which any process can set, so every such count is
// checked against the bytes still there first. A count that cannot fit marks the stream
// corrupt and reads nothing more.
template <typename T>
struct BoundedRead
{
    T &value;
};

template <typename T>
inline BoundedRead<T> bounded(T &value)
{
    return BoundedRead<T>{value};
}

QDataStream &operator>>(QDataStream &stream, BoundedRead<QStringList> target);
QDataStream &operator>>(QDataStream &stream, BoundedRead<QPainterPath> target);
QDataStream &operator>>(QDataStream &stream, BoundedRead<QPolygonF> target);

// The same readers over bytes already in memory, for a reader that decodes a run of fields
// where they lie (FieldRun): each gives what the stream reader gives and moves m past it when
// the bytes are whole and sound; false (m and the value anywhere) when the stream reader would
// meet damage, a short read or a form it leaves to Qt, which the caller then reads field by
// field.
namespace BoundedAt {
bool path(FieldRun::detail::Memory &m, QPainterPath &path);
bool list(FieldRun::detail::Memory &m, QStringList &list);
} // namespace BoundedAt

// Reads a stored count of records at least minRecordSize bytes long each: a count that is
// negative, above limit or more than the bytes left can hold marks the stream corrupt.
bool readBoundedCount(QDataStream &in, qint32 *count, int minRecordSize, qint32 limit);

// Geometry read from an item stream: a value that is not finite, or a coordinate or size
// beyond anything a panel shows, is damage. Qt would turn it into undefined integer
// conversions, or into pictures and texts of gigabytes.
namespace StreamGeometry {
constexpr double kMaxCoordinate = 32767;   // positions, points, angles, z values
constexpr double kMaxExtent = 4096;        // what is drawn into memory: pictures, line intervals

bool fits(double value, double limit = kMaxCoordinate);
bool fits(const QPointF &point);
bool fits(const QRectF &rect);
bool fits(const QPolygonF &polygon);
// A rectangle whose picture is made in memory: it fits, and so do its width and height
// within kMaxExtent.
bool fitsExtent(const QRectF &rect);
// True when the values do not fit: the item must not take them. A stream still good is
// then marked corrupt.
bool refuse(QDataStream &stream, bool valuesFit);
} // namespace StreamGeometry
