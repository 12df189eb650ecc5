/*
 * Draws a circle centred in the item's rect and carries its radius over to clones.
 */
#include "controls/chart/donutringitem.h"

#include <QPainter>

DonutRingItem::DonutRingItem(const QRectF &rect) : QElipseItem(rect) {}

QRectF DonutRingItem::ringRect() const
{
    const QRectF r = rect();
    // The shorter side sets the scale: a 120 x 90 rect gives 1.5, so radius 12 becomes 18 and the
    // circle 36 across.
    const double scale = qMin(r.width(), r.height()) / 60.0;
    const double radius = m_radius * scale;
    return QRectF(r.center().x() - radius, r.center().y() - radius, 2 * radius, 2 * radius);
}

void DonutRingItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    painter->setPen(pen());
    painter->setBrush(brush());
    painter->drawEllipse(ringRect());
    if (isSelected())
        highlightSelected(this, painter, option);
}

QGraphicsItem *DonutRingItem::Clone()
{
    auto *copy = new DonutRingItem(cloneRect());
    cloneInto(copy);
    copy->m_radius = m_radius;
    return copy;
}
