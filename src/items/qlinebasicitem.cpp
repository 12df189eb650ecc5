#include "items/qlinebasicitem.h"

QLineBasicItem::QLineBasicItem(const QPainterPath &path, QGraphicsItem *parent) : VtlBasicShape(path, parent) {}
QLineBasicItem::QLineBasicItem() = default;

QGraphicsItem *QLineBasicItem::Clone()
{
    auto *copy = new QLineBasicItem();
    cloneInto(copy);
    copy->setSecurityInfo(m_security);
    return copy;
}

QDataStream &operator<<(QDataStream &stream, QLineBasicItem *item)
{
    QBasicGraphicsItem::writeStream<QLineItem>(stream, item);
    return stream;
}

QDataStream &operator>>(QDataStream &stream, QLineBasicItem *item)
{
    QBasicGraphicsItem::readStream<QLineItem>(stream, item);
    return stream;
}
