#include "items/qfreelinebasicitem.h"

QFreeLineBasicItem::QFreeLineBasicItem(const QPainterPath &path, QGraphicsItem *parent) : VtlBasicShape(path, parent) {}
QFreeLineBasicItem::QFreeLineBasicItem() = default;

QGraphicsItem *QFreeLineBasicItem::Clone()
{
    auto *copy = new QFreeLineBasicItem();
    cloneInto(copy);
    copy->setSecurityInfo(m_security);
    return copy;
}

QDataStream &operator<<(QDataStream &stream, QFreeLineBasicItem *item)
{
    QBasicGraphicsItem::writeStream<QFreeLineItem>(stream, item);
    return stream;
}

QDataStream &operator>>(QDataStream &stream, QFreeLineBasicItem *item)
{
    QBasicGraphicsItem::readStream<QFreeLineItem>(stream, item);
    return stream;
}
