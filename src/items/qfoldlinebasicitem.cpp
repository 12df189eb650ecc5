#include "qfoldlinebasicitem.h"

QFoldLineBasicItem::QFoldLineBasicItem(const QPainterPath &path, QGraphicsItem *parent) : QFoldLineItem(path, parent) {}
QFoldLineBasicItem::QFoldLineBasicItem() = default;

QGraphicsItem *QFoldLineBasicItem::Clone()
{
    auto *copy = new QFoldLineBasicItem();
    copy->setName(name());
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

void QFoldLineBasicItem::compileItem(int a, void *b, int c)
{
    QFoldLineItem::compileItem(a, b, c);
    QBasicGraphicsItem::compileItem(a, b, c);
}

QDataStream &operator<<(QDataStream &stream, QFoldLineBasicItem *item)
{
    QBasicGraphicsItem::writeStream<QFoldLineItem>(stream, item);
    return stream;
}

QDataStream &operator>>(QDataStream &stream, QFoldLineBasicItem *item)
{
    QBasicGraphicsItem::readStream<QFoldLineItem>(stream, item);
    return stream;
}
