#include "qfreelinebasicitem.h"

QFreeLineBasicItem::QFreeLineBasicItem(const QPainterPath &path, QGraphicsItem *parent) : QFreeLineItem(path, parent) {}
QFreeLineBasicItem::QFreeLineBasicItem() = default;

QGraphicsItem *QFreeLineBasicItem::Clone()
{
    auto *copy = new QFreeLineBasicItem();
    copy->setPath(mapToScene(path()));
    copy->setPen(pen());
    copy->setLineType(lineType());
    copy->setFlag(QGraphicsItem::ItemIsSelectable);
    copy->setFlag(QGraphicsItem::ItemIsMovable);
    copy->VtlDrawItemBase::endArrow = VtlDrawItemBase::endArrow;
    copy->setSecurityInfo(m_security);
    copy->itemId = itemId;
    return copy;
}

void QFreeLineBasicItem::compileItem(int a, void *b, int c)
{
    QFreeLineItem::compileItem(a, b, c);
    QBasicGraphicsItem::compileItem(a, b, c);
}

QDataStream &operator<<(QDataStream &stream, QFreeLineBasicItem *item)
{
    QBasicGraphicsItem::writeStream<QFreeLineItem>(stream, item);
    return stream;
}

QDataStream &operator>>(QDataStream &stream, QFreeLineBasicItem *item)
{
    QBasicGraphicsItem::readStream<QFreeLineItem>(stream, item);
    return stream;
}
