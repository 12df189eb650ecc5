#include "qroundedrectbasic.h"

QRoundedRectBasic::QRoundedRectBasic() = default;

QGraphicsItem *QRoundedRectBasic::Clone()
{
    auto *copy = new QRoundedRectBasic();
    const QRectF sceneRect = sceneBoundingRect();
    copy->setXRadius(xRadius());
    copy->setYRadius(yRadius());
    copy->setBackColor(backColor());
    copy->setFrontColor(frontColor());
    copy->setPattern(pattern());
    copy->setLineType(lineType());
    copy->setFlag(QGraphicsItem::ItemIsMovable);
    copy->setFlag(QGraphicsItem::ItemIsSelectable);
    copy->setName(name());
    copy->setLineColor(lineColor());
    copy->setLineWidth(lineWidth());
    copy->setHeight(height());
    copy->setWidth(width());
    copy->setPos(sceneRect.topLeft() - copy->boundingRect().topLeft());
    copy->setAlpha(alpha());
    copy->setSecurityInfo(m_security);
    copy->itemId = itemId;
    return copy;
}

void QRoundedRectBasic::compileItem(int a, void *b, int c)
{
    QRoundedRect::compileItem(a, b, c);
    QBasicGraphicsItem::compileItem(a, b, c);
}

QDataStream &operator<<(QDataStream &stream, QRoundedRectBasic *item)
{
    QBasicGraphicsItem::writeStream<QRoundedRect>(stream, item);
    return stream;
}

QDataStream &operator>>(QDataStream &stream, QRoundedRectBasic *item)
{
    QBasicGraphicsItem::readStream<QRoundedRect>(stream, item);
    return stream;
}
