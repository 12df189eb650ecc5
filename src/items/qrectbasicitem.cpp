#include "qrectbasicitem.h"

QRectBasicItem::QRectBasicItem(const QRectF &rect, QGraphicsItem *parent) : QRectItem(rect, parent) {}
QRectBasicItem::QRectBasicItem() = default;

QGraphicsItem *QRectBasicItem::Clone()
{
    auto *copy = new QRectBasicItem();
    copy->QGraphicsRectItem::setRect(mapRectToScene(rect()));
    copy->setBackColor(backColor());
    copy->setFrontColor(frontColor());
    copy->setPattern(pattern());
    copy->setLineType(lineType());
    copy->setFlag(QGraphicsItem::ItemIsSelectable);
    copy->setFlag(QGraphicsItem::ItemIsMovable);
    copy->setName(name());
    copy->setLineColor(lineColor());
    copy->setLineWidth(lineWidth());
    copy->setJoinType(joinType());
    copy->setSecurityInfo(m_security);
    copy->itemId = itemId;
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
