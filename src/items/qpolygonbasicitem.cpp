#include "qpolygonbasicitem.h"

QPolygonBasicItem::QPolygonBasicItem(const QPolygonF &polygon) : QPolygonItem(polygon) {}
QPolygonBasicItem::QPolygonBasicItem() = default;

QGraphicsItem *QPolygonBasicItem::Clone()
{
    auto *copy = new QPolygonBasicItem();
    cloneInto(copy);
    copy->setSecurityInfo(m_security);
    return copy;
}

void QPolygonBasicItem::compileItem(int a, void *b, int c)
{
    QPolygonItem::compileItem(a, b, c);
    QBasicGraphicsItem::compileItem(a, b, c);
}

QDataStream &operator<<(QDataStream &stream, QPolygonBasicItem *item)
{
    QBasicGraphicsItem::writeStream<QPolygonItem>(stream, item);
    return stream;
}

QDataStream &operator>>(QDataStream &stream, QPolygonBasicItem *item)
{
    QBasicGraphicsItem::readStream<QPolygonItem>(stream, item);
    return stream;
}
