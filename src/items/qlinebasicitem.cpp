#include "qlinebasicitem.h"

QLineBasicItem::QLineBasicItem(const QPainterPath &path, QGraphicsItem *parent) : QLineItem(path, parent) {}
QLineBasicItem::QLineBasicItem() = default;

QGraphicsItem *QLineBasicItem::Clone()
{
    auto *copy = new QLineBasicItem();
    cloneInto(copy);
    copy->setSecurityInfo(m_security);
    return copy;
}

void QLineBasicItem::compileItem(int a, void *b, int c)
{
    QLineItem::compileItem(a, b, c);
    QBasicGraphicsItem::compileItem(a, b, c);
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
