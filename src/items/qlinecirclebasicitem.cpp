#include "qlinecirclebasicitem.h"

QLineCircleBasicItem::QLineCircleBasicItem(const QPainterPath &path, QGraphicsItem *parent) : QLineCircleItem(path, parent) {}
QLineCircleBasicItem::QLineCircleBasicItem() = default;

QGraphicsItem *QLineCircleBasicItem::Clone()
{
    auto *copy = new QLineCircleBasicItem(mapToScene(path()), nullptr);
    cloneInto(copy);
    copy->setSecurityInfo(m_security);
    return copy;
}

void QLineCircleBasicItem::compileItem(int a, void *b, int c)
{
    QLineCircleItem::compileItem(a, b, c);
    QBasicGraphicsItem::compileItem(a, b, c);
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
