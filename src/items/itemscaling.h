#pragma once
#include <QPointF>
#include <QRectF>

class QGraphicsItem;
class GraphicsPathItemExt;
class GraphicsMultiPathItem;
class QPolygonItem;

// How drawn items follow a resize about a fixed corner. The select tool's resizing and the
// item property editor share these; anchors are the corners 1 top-left, 3 top-right,
// 5 bottom-right and 7 bottom-left.
namespace ItemScaling {

QPointF scalePointByHandle(const int &anchor, const QPointF &p, const QRectF &r, const double &sx, const double &sy);
// The corner that stays fixed while a box handle (1 to 8) is dragged.
int anchorForHandle(int handle);
// Makes every child of the group follow a resize of the group's scene rect oldRect by sx, sy
// with handle grabbed; nested groups follow about the same corner.
void scaleChildItems(QGraphicsItem *group, const QRectF &oldRect, const double &sx, const double &sy, int handle);

// The points of a line's first subpath, then its end arrow rebuilt.
void scaleLine(GraphicsPathItemExt *line, int anchor, const QRectF &r, double sx, double sy);
// Every polygon point, then its fill pattern re-applied over the new outline.
void scalePolygon(QPolygonItem *polygon, int anchor, const QRectF &r, double sx, double sy);
// The point subpaths of a curve line (its arrow head left out), then its stored end arrow.
void scaleCurve(GraphicsMultiPathItem *curve, int anchor, const QRectF &r, double sx, double sy);

}
