#include "items/qfreelineitem.h"
#include "items/vtllinestream.h"

QFreeLineItem::QFreeLineItem(const QPainterPath &path, QGraphicsItem *parent)
    : VtlPolylineItem(path, parent)
{
}

QFreeLineItem::QFreeLineItem()
    : QFreeLineItem(QPainterPath(), nullptr)
{
}

QGraphicsItem *QFreeLineItem::Clone()
{
    // Unlike the polyline, the free-hand line's copy comes without the name.
    auto *copy = new QFreeLineItem();
    cloneInto(copy);
    return copy;
}

QDataStream &operator<<(QDataStream &stream, QFreeLineItem *item)
{
    VtlLineStream::write(stream, item);
    return stream;
}

QDataStream &operator>>(QDataStream &stream, QFreeLineItem *item)
{
    VtlLineStream::readInto(stream, item);
    return stream;
}
