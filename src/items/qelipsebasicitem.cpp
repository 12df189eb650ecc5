#include "qelipsebasicitem.h"

QElipseBasicItem::QElipseBasicItem(const QRectF &rect) : QElipseItem(rect) {}
QElipseBasicItem::QElipseBasicItem() = default;

QGraphicsItem *QElipseBasicItem::Clone()
{
    auto *copy = new QElipseBasicItem(cloneRect());
    cloneInto(copy);
    copy->setSecurityInfo(m_security);
    return copy;
}

void QElipseBasicItem::compileItem(int a, void *b, int c)
{
    QElipseItem::compileItem(a, b, c);
    QBasicGraphicsItem::compileItem(a, b, c);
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
