#include "items/qfoldlinebasicitem.h"

QFoldLineBasicItem::QFoldLineBasicItem(const QPainterPath &path, QGraphicsItem *parent) : VtlBasicShape(path, parent) {}
QFoldLineBasicItem::QFoldLineBasicItem() = default;

QGraphicsItem *QFoldLineBasicItem::Clone()
{
    auto *copy = new QFoldLineBasicItem();
    copy->setName(name());
    cloneInto(copy);
    copy->setSecurityInfo(m_security);
    return copy;
}

QDataStream &operator<<(QDataStream &stream, QFoldLineBasicItem *item)
{
    QBasicGraphicsItem::writeStream<QFoldLineItem>(stream, item);
    return stream;
}

QDataStream &operator>>(QDataStream &stream, QFoldLineBasicItem *item)
{
    QBasicGraphicsItem::readStream<QFoldLineItem>(stream, item);
    return stream;
}
