#include "qarcbasicitem.h"

QArcBasicItem::QArcBasicItem() = default;

QGraphicsItem *QArcBasicItem::Clone()
{
    auto *copy = new QArcBasicItem();
    cloneInto(copy);
    copy->setSecurityInfo(m_security);
    return copy;
}

void QArcBasicItem::compileItem(int a, void *b, int c)
{
    QArcItem::compileItem(a, b, c);
    QBasicGraphicsItem::compileItem(a, b, c);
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
