/*
 * Copies and streams the stand-alone rectangle, leaving the shape's own share to
 * QRectItem::cloneInto and the stream helpers of QBasicGraphicsItem.
 */
#include "items/qrectbasicitem.h"

QRectBasicItem::QRectBasicItem(const QRectF &rect, QGraphicsItem *parent) : VtlBasicShape(rect, parent) {}
QRectBasicItem::QRectBasicItem() = default;

QGraphicsItem *QRectBasicItem::Clone()
{
    auto *copy = new QRectBasicItem();
    cloneInto(copy);
    // Not part of cloneInto, whose target is a plain QRectItem, so it is copied separately.
    copy->setSecurityInfo(m_security);
    return copy;
}

QDataStream &operator<<(QDataStream &stream, QRectBasicItem *item)
{
    QBasicGraphicsItem::writeStream<QRectItem>(stream, item);
    return stream;
}

QDataStream &operator>>(QDataStream &stream, QRectBasicItem *item)
{
    QBasicGraphicsItem::readStream<QRectItem>(stream, item);
    return stream;
}
