#pragma once
#include <QGraphicsItem>

// An item that is its bounding rectangle alone and draws nothing: it stands in for a part
// that is not made, so what Qt computes from a part's bounds comes from Qt's own arithmetic.
class BoundsOnlyItem final : public QGraphicsItem
{
public:
    QRectF bounds;
    QRectF boundingRect() const override { return bounds; }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}
};
