#pragma once
// An item's bytes as the project file stores it: two ways to the same item must give the
// same bytes.
#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QGraphicsItem>

#include "core/vtlstream.h"
#include "items/itemstream.h"

namespace ItemBytes {

inline QByteArray streamed(QGraphicsItem *item, bool withCode)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    pinStreamVersion(out);
    if (withCode)
        out << qint32(ItemStream::recordCode(item));
    ItemStream::writeItem(out, item);
    return bytes;
}

// The item's fields alone.
inline QByteArray written(QGraphicsItem *item) { return streamed(item, false); }

// The item's record code before its fields, as a scene block holds it.
inline QByteArray withCode(QGraphicsItem *item) { return streamed(item, true); }

} // namespace ItemBytes
