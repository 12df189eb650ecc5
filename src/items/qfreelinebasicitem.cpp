#include "qfreelinebasicitem.h"

QFreeLineBasicItem::QFreeLineBasicItem(const QPainterPath &path, QGraphicsItem *parent) : QFreeLineItem(path, parent) {}
QFreeLineBasicItem::QFreeLineBasicItem() = default;

QGraphicsItem *QFreeLineBasicItem::Clone()
{
    auto *copy = new QFreeLineBasicItem();
    cloneInto(copy);
    copy->setSecurityInfo(m_security);
    return copy;
}

void QFreeLineBasicItem::compileItem(int a, void *b, int c)
{
    QFreeLineItem::compileItem(a, b, c);
    QBasicGraphicsItem::compileItem(a, b, c);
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
