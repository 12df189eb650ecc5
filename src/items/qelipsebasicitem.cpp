#include "items/qelipsebasicitem.h"

QElipseBasicItem::QElipseBasicItem(const QRectF &rect) : VtlBasicShape(rect) {}
QElipseBasicItem::QElipseBasicItem() = default;

QGraphicsItem *QElipseBasicItem::Clone()
{
    auto *copy = new QElipseBasicItem(cloneRect());
    cloneInto(copy);
    copy->setSecurityInfo(m_security);
    return copy;
}

QDataStream &operator<<(QDataStream &stream, QElipseBasicItem *item)
{
    QBasicGraphicsItem::writeStream<QElipseItem>(stream, item);
    return stream;
}

QDataStream &operator>>(QDataStream &stream, QElipseBasicItem *item)
{
    QBasicGraphicsItem::readStream<QElipseItem>(stream, item);
    return stream;
}
