#include "qfoldlinebasicitem.h"

QFoldLineBasicItem::QFoldLineBasicItem(const QPainterPath &path, QGraphicsItem *parent) : QFoldLineItem(path, parent) {}
QFoldLineBasicItem::QFoldLineBasicItem() = default;

QGraphicsItem *QFoldLineBasicItem::Clone()
{
    auto *copy = new QFoldLineBasicItem();
    copy->setName(name());
    cloneInto(copy);
    copy->setSecurityInfo(m_security);
    return copy;
}

void QFoldLineBasicItem::compileItem(int a, void *b, int c)
{
    QFoldLineItem::compileItem(a, b, c);
    QBasicGraphicsItem::compileItem(a, b, c);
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
