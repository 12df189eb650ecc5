#include "qlinebasicitem.h"

QLineBasicItem::QLineBasicItem(const QPainterPath &path, QGraphicsItem *parent) : QLineItem(path, parent) {}
QLineBasicItem::QLineBasicItem() = default;

QGraphicsItem *QLineBasicItem::Clone()
{
    auto *copy = new QLineBasicItem();
    copy->setPath(mapToScene(path()));
    copy->setPen(pen());
    copy->setLineType(lineType());
    copy->setLineWidth(lineWidth());
    copy->setName(name());
    copy->setPos(mapFromScene(scenePos()));
    copy->setFlag(QGraphicsItem::ItemIsSelectable);
    copy->setFlag(QGraphicsItem::ItemIsMovable);
    copy->setVisible(isVisible());
    // The copied path carries the arrow head already.
    copy->VtlDrawItemBase::endArrow = VtlDrawItemBase::endArrow;
    copy->setSecurityInfo(m_security);
    copy->itemId = itemId;
    return copy;
}

void QLineBasicItem::compileItem(int a, void *b, int c)
{
    QLineItem::compileItem(a, b, c);
    QBasicGraphicsItem::compileItem(a, b, c);
}

QDataStream &operator<<(QDataStream &stream, QLineBasicItem *item)
{
    QBasicGraphicsItem::writeStream<QLineItem>(stream, item);
    return stream;
}

QDataStream &operator>>(QDataStream &stream, QLineBasicItem *item)
{
    QBasicGraphicsItem::readStream<QLineItem>(stream, item);
    return stream;
}
