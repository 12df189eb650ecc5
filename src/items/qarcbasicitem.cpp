#include "qarcbasicitem.h"

QArcBasicItem::QArcBasicItem() = default;

QGraphicsItem *QArcBasicItem::Clone()
{
    auto *copy = new QArcBasicItem();
    const QRectF sceneRect = mapRectToScene(rect());
    copy->setPath(outline());
    copy->setRect(rect());
    copy->setStartAngle(startAngle());
    copy->setSpanAngle(spanAngle());
    copy->setBackColor(backColor());
    copy->setFrontColor(frontColor());
    copy->setPattern(pattern());
    copy->setLineType(lineType());
    copy->setFlag(QGraphicsItem::ItemIsMovable);
    copy->setFlag(QGraphicsItem::ItemIsSelectable);
    copy->setName(name());
    copy->setLineColor(lineColor());
    copy->setLineWidth(lineWidth());
    copy->setPos(sceneRect.topLeft() - copy->boundingRect().topLeft());
    copy->setAlpha(alpha());
    copy->setSecurityInfo(m_security);
    copy->itemId = itemId;
    return copy;
}

void QArcBasicItem::compileItem(int a, void *b, int c)
{
    QArcItem::compileItem(a, b, c);
    QBasicGraphicsItem::compileItem(a, b, c);
}

QDataStream &operator<<(QDataStream &stream, QArcBasicItem *item)
{
    QBasicGraphicsItem::writeStream<QArcItem>(stream, item);
    return stream;
}

QDataStream &operator>>(QDataStream &stream, QArcBasicItem *item)
{
    QBasicGraphicsItem::readStream<QArcItem>(stream, item);
    return stream;
}
