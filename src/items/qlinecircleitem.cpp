#include "items/qlinecircleitem.h"
#include "items/vtllinestream.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

QLineCircleItem::QLineCircleItem(const QPainterPath &path, QGraphicsItem *parent)
    : VtlLineAttributes(path, parent)
{
    setLineType(1);
    setLineWidth(1);
}

QLineCircleItem::QLineCircleItem()
    : QLineCircleItem(QPainterPath(), nullptr)
{
}

void QLineCircleItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    painter->setPen(pen());
    QList<QPolygonF> subs = path().toSubpathPolygons(QTransform());
    QPolygonF head;
    if (hasArrowHead(VtlDrawItemBase::endArrow) && !subs.isEmpty())
        head = subs.takeLast();
    QPainterPath body;
    for (const QPolygonF &poly : qAsConst(subs))
        body.addPolygon(poly);
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(body);
    if (!head.isEmpty()) {
        QPen solid = pen();
        solid.setStyle(Qt::SolidLine);
        solid.setJoinStyle(Qt::MiterJoin);
        painter->setBrush(QBrush(pen().color(), Qt::SolidPattern));
        painter->setPen(solid);
        painter->drawPolygon(head);
    }
    if (option->state & QStyle::State_Selected)
        highlightSelected(this, painter, option);
}

QGraphicsItem *QLineCircleItem::Clone()
{
    auto *copy = new QLineCircleItem(mapToScene(path()), nullptr);
    cloneInto(copy);
    return copy;
}

void QLineCircleItem::cloneInto(QLineCircleItem *copy) const
{
    copy->setPen(pen());
    copy->setLineType(m_lineType);
    copy->VtlDrawItemBase::endArrow = VtlDrawItemBase::endArrow;
    copy->itemId = itemId;
}

QDataStream &operator<<(QDataStream &stream, QLineCircleItem *item)
{
    VtlLineStream::write(stream, item);
    return stream;
}

QDataStream &operator>>(QDataStream &stream, QLineCircleItem *item)
{
    const VtlLineStream::Fields f = VtlLineStream::read(stream);
    if (StreamGeometry::refuse(stream, StreamGeometry::fits(f.pos)))
        return stream;
    VtlLineStream::applyFirst(item, f, VtlLineStream::pen(f));
    // The stored path carries its head already: with the code in place first, the rebuild
    // takes that head off before it puts the new one on.
    item->VtlDrawItemBase::endArrow = f.endArrow;
    item->setEndArrow(f.endArrow);
    item->setEndShape(f.endShape);
    VtlLineStream::applyLast(item, f);
    return stream;
}
