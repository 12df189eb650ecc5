/*
 * Copies and streams the stand-alone polygon, leaving the shape's own share to
 * QPolygonItem::cloneInto and the stream helpers of QBasicGraphicsItem.
 */
#include "items/qpolygonbasicitem.h"

QPolygonBasicItem::QPolygonBasicItem(const QPolygonF &polygon) : VtlBasicShape(polygon) {}
QPolygonBasicItem::QPolygonBasicItem() = default;

QGraphicsItem *QPolygonBasicItem::Clone()
{
    auto *copy = new QPolygonBasicItem();
    cloneInto(copy);
    // cloneInto knows just what a QPolygonItem holds, so the security info is carried over here.
    copy->setSecurityInfo(m_security);
    return copy;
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
