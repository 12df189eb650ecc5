#include "qelipsebasicitem.h"

QElipseBasicItem::QElipseBasicItem(const QRectF &rect) : QElipseItem(rect) {}
QElipseBasicItem::QElipseBasicItem() = default;

QGraphicsItem *QElipseBasicItem::Clone()
{
    QElipseBasicItem *copy;
    if (spanAngle() == 360) {
        copy = new QElipseBasicItem(mapRectToScene(rect()));
    } else {
        copy = new QElipseBasicItem(rect());
        copy->setSpanAngle(spanAngle());
        copy->setStartAngle(startAngle());
        copy->setPos(mapRectToScene(rect()).topLeft() - copy->boundingRect().topLeft());
    }
    copy->setPen(pen());
    copy->setBackColor(backColor());
    copy->setFrontColor(frontColor());
    copy->setName(name());
    copy->setLineType(lineType());
    copy->setGradientPattern(gradientRatio(), pattern());
    copy->setFlag(QGraphicsItem::ItemIsSelectable);
    copy->setFlag(QGraphicsItem::ItemIsMovable);
    copy->setSecurityInfo(m_security);
    copy->itemId = itemId;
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
