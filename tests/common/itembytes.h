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

// The item's fields alone.
inline QByteArray written(QGraphicsItem *item)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    pinStreamVersion(out);
    ItemStream::writeItem(out, item);
    return bytes;
}

// The item's record code before its fields, as a scene block holds it.
inline QByteArray withCode(QGraphicsItem *item)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    pinStreamVersion(out);
    out << qint32(ItemStream::recordCode(item));
    ItemStream::writeItem(out, item);
    return bytes;
}

} // namespace ItemBytes
