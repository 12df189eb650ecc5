#include "qrectbasicitem.h"

QRectBasicItem::QRectBasicItem(const QRectF &rect, QGraphicsItem *parent) : QRectItem(rect, parent) {}
QRectBasicItem::QRectBasicItem() = default;

QGraphicsItem *QRectBasicItem::Clone()
{
    auto *copy = new QRectBasicItem();
    cloneInto(copy);
    copy->setSecurityInfo(m_security);
    return copy;
}

void QRectBasicItem::compileItem(int a, void *b, int c)
{
    QRectItem::compileItem(a, b, c);
    QBasicGraphicsItem::compileItem(a, b, c);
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
