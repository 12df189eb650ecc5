#include "items/qlinecirclebasicitem.h"

QLineCircleBasicItem::QLineCircleBasicItem(const QPainterPath &path, QGraphicsItem *parent) : VtlBasicShape(path, parent) {}
QLineCircleBasicItem::QLineCircleBasicItem() = default;

QGraphicsItem *QLineCircleBasicItem::Clone()
{
    auto *copy = new QLineCircleBasicItem(mapToScene(path()), nullptr);
    cloneInto(copy);
    copy->setSecurityInfo(m_security);
    return copy;
}

QDataStream &operator<<(QDataStream &stream, QLineCircleBasicItem *item)
{
    QBasicGraphicsItem::writeStream<QLineCircleItem>(stream, item);
    return stream;
}

QDataStream &operator>>(QDataStream &stream, QLineCircleBasicItem *item)
{
    QBasicGraphicsItem::readStream<QLineCircleItem>(stream, item);
    return stream;
}
