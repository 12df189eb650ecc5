#pragma once
#include "items/graphicspathitemext.h"
#include "items/vtlshapeattributes.h"

// The polyline and the free-hand line: one item but for the type code and what a clone
// copies. Their end shape is the pen's join (with the matching cap).
class VtlPolylineItem : public VtlLineAttributes<GraphicsPathItemExt>
{
public:
    VtlPolylineItem(const QPainterPath &path, QGraphicsItem *parent);

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    void compileItem(int, void *, int) {}

    void setEndShape(int code);
    // The pen join and cap an end shape code gives.
    static void shapePen(QPen &pen, int code);
    int endShape();

protected:
    // Everything a clone copies but the name, in Clone's order.
    void cloneInto(VtlPolylineItem *copy) const;

private:
    int m_endShape = 0;
};
