/*
 * Draws a polyline whose end shape lives in the pen's join and cap. Both setEndShape and the
 * stream reader in items/vtllinestream.h get those from shapePen, and endShape works the code back
 * out of the join.
 */
#include "items/vtlpolylineitem.h"

VtlPolylineItem::VtlPolylineItem(const QPainterPath &path, QGraphicsItem *parent)
    : VtlLineAttributes(path, parent)
{
    setLineType(1);
}

void VtlPolylineItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    paintLine(painter, option);
}

void VtlPolylineItem::shapePen(QPen &p, int code)
{
    if (code == 1) {
        p.setJoinStyle(Qt::RoundJoin);
        p.setCapStyle(Qt::RoundCap);
    } else if (code == 2) {
        p.setJoinStyle(Qt::BevelJoin);
        p.setCapStyle(Qt::SquareCap);
    } else {
        // Other codes land here too, so after setEndShape(7) endShape returns 0.
        p.setJoinStyle(Qt::MiterJoin);
        p.setCapStyle(Qt::FlatCap);
    }
}

void VtlPolylineItem::setEndShape(int code)
{
    m_endShape = code;
    QPen p = pen();
    shapePen(p, code);
    setPen(p);
}

int VtlPolylineItem::endShape()
{
    // Read back from the join the pen really has (setEndShape sets join and cap together).
    switch (pen().joinStyle()) {
    case Qt::RoundJoin: m_endShape = 1; break;
    case Qt::BevelJoin: m_endShape = 2; break;
    default: m_endShape = 0; break;
    }
    return m_endShape;
}

void VtlPolylineItem::cloneInto(VtlPolylineItem *copy) const
{
    // The copy gets no position of its own, so the path carries it: point (5,5) of an unrotated
    // item at (10,0) becomes (15,5).
    copy->setPath(mapToScene(path()));
    copy->setPen(pen());
    copy->setLineType(m_lineType);
    copy->setFlag(QGraphicsItem::ItemIsSelectable);
    copy->setFlag(QGraphicsItem::ItemIsMovable);
    copy->VtlDrawItemBase::endArrow = VtlDrawItemBase::endArrow;
    copy->itemId = itemId;
}
