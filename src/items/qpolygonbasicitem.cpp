#include "qpolygonbasicitem.h"

QPolygonBasicItem::QPolygonBasicItem(const QPolygonF &polygon) : QPolygonItem(polygon) {}
QPolygonBasicItem::QPolygonBasicItem() = default;

QGraphicsItem *QPolygonBasicItem::Clone()
{
    auto *copy = new QPolygonBasicItem();
    copy->setName(name());
    copy->setPolygon(mapToScene(polygon()));
    copy->setPen(pen());
    copy->setLineType(lineType());
    copy->setBackColor(backColor());
    copy->setFrontColor(frontColor());
    copy->setPattern(pattern());
    copy->setFlag(QGraphicsItem::ItemIsSelectable);
    copy->setFlag(QGraphicsItem::ItemIsMovable);
    copy->setSecurityInfo(m_security);
    copy->itemId = itemId;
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
