#pragma once
#include "items/qelipseitem.h"

// The ring of a donut chart: an ellipse part that draws a circle of its own radius about the
// centre of its rect instead of filling the rect. It streams as the ellipse it is (the chart's
// record carries the radius), and its Clone keeps the ring, so a placed or copied donut paints
// as the dialog's preview did.
class DonutRingItem : public QElipseItem
{
public:
    explicit DonutRingItem(const QRectF &rect);

    // Radius in pixels for the 60 x 60 rect the dialog builds; a resized ring scales with it.
    void setRingRadius(int radius) { m_radius = radius; update(); }
    int ringRadius() const { return m_radius; }
    // The circle of the ring in item coordinates.
    QRectF ringRect() const;

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    QGraphicsItem *Clone() override;

private:
    int m_radius = 12;
};
