#pragma once
#include <QDataStream>
#include <QPainterPath>
#include <QPolygonF>
#include <QStringList>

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
