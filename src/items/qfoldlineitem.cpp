#include "items/qfoldlineitem.h"
#include "items/vtllinestream.h"

QFoldLineItem::QFoldLineItem(const QPainterPath &path, QGraphicsItem *parent)
    : VtlPolylineItem(path, parent)
{
}

QFoldLineItem::QFoldLineItem()
    : QFoldLineItem(QPainterPath(), nullptr)
{
}

QGraphicsItem *QFoldLineItem::Clone()
{
    auto *copy = new QFoldLineItem();
    copy->setName(name());
    cloneInto(copy);
    return copy;
}

QDataStream &operator<<(QDataStream &stream, QFoldLineItem *item)
{
    VtlLineStream::write(stream, item);
    return stream;
}

QDataStream &operator>>(QDataStream &stream, QFoldLineItem *item)
{
    VtlLineStream::readInto(stream, item);
    return stream;
}
