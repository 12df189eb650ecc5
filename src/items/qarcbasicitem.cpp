#include "items/qarcbasicitem.h"

QArcBasicItem::QArcBasicItem() = default;

QGraphicsItem *QArcBasicItem::Clone()
{
    auto *copy = new QArcBasicItem();
    cloneInto(copy);
    copy->setSecurityInfo(m_security);
    return copy;
}

QDataStream &operator<<(QDataStream &stream, QArcBasicItem *item)
{
    QBasicGraphicsItem::writeStream<QArcItem>(stream, item);
    return stream;
}

QDataStream &operator>>(QDataStream &stream, QArcBasicItem *item)
{
    QBasicGraphicsItem::readStream<QArcItem>(stream, item);
    return stream;
}
