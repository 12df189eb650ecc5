/*
 * Resizes drawn items by scaling their geometry about one fixed corner of a scene rectangle,
 * instead of putting a scale transform on them. scaleChildItems turns the dragged handle into an
 * anchor and hands each child to scaleChild, which either sets a new rectangle or passes the item
 * to one of the point-by-point functions. Nested groups come back into scaleChildItems with the
 * same rectangle and handle, so the whole tree moves about one corner. The rectangle must be the
 * one from before the resize, in scene coordinates.
 */
#include "items/itemscaling.h"

#include "items/vectorpicture.h"

#include "items/qarcbasicitem.h"
#include "items/qelipsebasicitem.h"
#include "items/qfoldlinebasicitem.h"
#include "items/qfreelinebasicitem.h"
#include "items/qitemgroup.h"
#include "items/qlinebasicitem.h"
#include "items/qlinecirclebasicitem.h"
#include "items/qpixmapitem.h"
#include "items/qpolygonbasicitem.h"
#include "items/qrectbasicitem.h"
#include "items/qroundedrectbasic.h"
#include "items/qsimpletextitem.h"

namespace ItemScaling {

// The point's distance from the fixed corner is multiplied and laid off from that corner again.
// With anchor 5, r from (0,0) to (100,50), sx 2 and sy 1, the point (80,10) goes to (100 - 20 * 2,
// 50 - 40 * 1) = (60,10). Callers must pass 1, 3, 5 or 7: any other anchor gives (0,0) whatever p
// is.
QPointF scalePointByHandle(const int &anchor, const QPointF &p, const QRectF &r, const double &sx, const double &sy)
{
    const double left = r.x(), top = r.y(), right = r.x() + r.width(), bottom = r.y() + r.height();
    switch (anchor) {
    case 1: return QPointF(left + (p.x() - left) * sx, top + (p.y() - top) * sy);
    case 3: return QPointF(right - (right - p.x()) * sx, top + (p.y() - top) * sy);
    case 5: return QPointF(right - (right - p.x()) * sx, bottom - (bottom - p.y()) * sy);
    case 7: return QPointF(left + (p.x() - left) * sx, bottom - (bottom - p.y()) * sy);
    default: return QPointF(0, 0);
    }
}

// A corner handle is held by the opposite corner, 1 by 5 and 3 by 7. An even handle gets one
// corner of the far side; which one makes no difference while the factor along that side is 1.
int anchorForHandle(int handle)
{
    switch (handle) {
    case 1: case 2: return 5;
    case 3: return 7;
    case 4: case 5: case 6: return 1;
    case 7: case 8: return 3;
    default: return 0;
    }
}

// r is in scene coordinates and p in the item's own, so the point is scaled in the scene and
// mapped back. This keeps the result right for items that are moved, rotated or nested.
static QPointF scaleThroughScene(const QGraphicsItem *item, const QPointF &p, int anchor, const QRectF &r,
                                 double sx, double sy)
{
    return item->mapFromScene(scalePointByHandle(anchor, item->mapToScene(p), r, sx, sy));
}

void scaleLine(GraphicsPathItemExt *line, int anchor, const QRectF &r, double sx, double sy)
{
    QPainterPath path = line->path();
    const QList<QPolygonF> polygons = path.toSubpathPolygons(QTransform());
    if (polygons.isEmpty())
        return;
    const QPolygonF &first = polygons.first();
    // Point i stands for path element i only while the subpath is made of straight segments; a
    // curve would be flattened into more points than it has elements. The second bound keeps the
    // index inside the path.
    for (int i = 0; i < first.size() && i < path.elementCount(); ++i) {
        const QPointF p = scaleThroughScene(line, first.at(i), anchor, r, sx, sy);
        path.setElementPositionAt(i, p.x(), p.y());
    }
    line->setPath(path);
    line->applyEndArrow();
}

void scalePolygon(QPolygonItem *polygon, int anchor, const QRectF &r, double sx, double sy)
{
    QPolygonF points = polygon->polygon();
    for (QPointF &p : points)
        p = scaleThroughScene(polygon, p, anchor, r, sx, sy);
    polygon->setPolygon(points);
    polygon->setPattern(polygon->pattern());
}

void scaleCurve(GraphicsMultiPathItem *curve, int anchor, const QRectF &r, double sx, double sy)
{
    QList<QPolygonF> polygons = curve->path().toSubpathPolygons(QTransform());
    // The old head stays last while the points move: re-applying the arrow takes the last
    // subpath off as the head, and must not take a piece of the line instead.
    QPolygonF head;
    // With a single subpath there is no separate head to set aside, so that subpath is scaled as
    // the line.
    if (VtlDrawItemBase::hasArrowHead(curve->VtlDrawItemBase::endArrow) && polygons.size() > 1)
        head = polygons.takeLast();
    QPainterPath rebuilt;
    for (QPolygonF &polygon : polygons) {
        for (QPointF &p : polygon)
            p = scaleThroughScene(curve, p, anchor, r, sx, sy);
        QPainterPath part;
        part.addPolygon(polygon);
        rebuilt.addPath(part);
    }
    if (!head.isEmpty()) {
        QPainterPath part;
        part.addPolygon(head);
        rebuilt.addPath(part);
    }
    curve->setPath(rebuilt);
    curve->applyEndArrow(6);
}

// Works out the child's new rectangle first, then picks by type code how to apply it. Lines,
// polygons, curves and groups ignore that rectangle and scale their contents instead. A child
// whose class does not match its type code is left as it was.
static void scaleChild(QGraphicsItem *child, int anchor, const QRectF &oldRect, double sx, double sy, int handle)
{
    const int type = child->type();
    QRectF r;
    if (type == QPixmapItem::Type) {
        // The kept size, at the place the picture shows now: the kept rect's corner is stale
        // once the group has moved or the picture was read from a stream.
        auto *picture = dynamic_cast<QPixmapItem *>(child);
        r = child->sceneBoundingRect();
        if (picture && !picture->storedSceneRect().size().isEmpty())
            r.setSize(picture->storedSceneRect().size());
    } else if (type == QArcItem::Type || type == QArcBasicItem::Type) {
        auto *arc = dynamic_cast<QArcItem *>(child);
        // setRect below takes the arc's own rectangle, so that one is measured; the scene bounds
        // need not be equal to it.
        r = arc ? child->mapRectToScene(arc->rect()) : child->sceneBoundingRect();
    } else {
        r = child->sceneBoundingRect();
    }
    QRectF scaled(scalePointByHandle(anchor, r.topLeft(), oldRect, sx, sy), QSizeF(r.width() * sx, r.height() * sy));
    // Both picture kinds are placed by scene coordinates below, while the other shapes take a
    // rectangle in their own.
    if (type != QPixmapItem::Type && type != VectorPicture::Type)
        scaled = child->mapRectFromScene(scaled);
    // A negative factor gives a negative size. With anchor 1 at (0,0) and sx -1, a child from x 10
    // to 30 becomes x -10 with width -20, which is turned into x -30 with width 20.
    scaled = scaled.normalized();

    switch (type) {
    case QRectItem::Type: case QRectBasicItem::Type:
        if (auto *rect = dynamic_cast<QRectItem *>(child))
            rect->setRect(scaled);
        break;
    case QElipseItem::Type: case QElipseBasicItem::Type:
        if (auto *ellipse = dynamic_cast<QElipseItem *>(child))
            ellipse->setRect(scaled);
        break;
    case QSimpleTextItem::Type:
        if (auto *text = dynamic_cast<QSimpleTextItem *>(child))
            text->setRect(scaled);
        break;
    case QRoundedRect::Type: case QRoundedRectBasic::Type:
        if (auto *rounded = dynamic_cast<QRoundedRect *>(child))
            rounded->setRect(scaled);
        break;
    case QArcItem::Type: case QArcBasicItem::Type:
        if (auto *arc = dynamic_cast<QArcItem *>(child))
            arc->setRect(scaled);
        break;
    case QPixmapItem::Type:
        if (auto *picture = dynamic_cast<QPixmapItem *>(child))
            picture->setSceneRect(scaled);
        break;
    case VectorPicture::Type: {
        const QRectF now = child->sceneBoundingRect();
        // The factor is relative to the size shown now and is combined with the existing
        // transform: 50 wide now and 100 wanted adds a factor of 2. An empty picture would divide
        // by zero, so it is only moved.
        if (now.width() > 0 && now.height() > 0)
            child->setTransform(QTransform::fromScale(scaled.width() / now.width(), scaled.height() / now.height()), true);
        // Going through the item and on to its parent cancels the item's own transform and leaves
        // the scene point in the parent's coordinates, which setPos expects.
        child->setPos(child->mapToParent(child->mapFromScene(scaled.topLeft())));
        break;
    }
    case QLineItem::Type: case QFoldLineItem::Type: case QFreeLineItem::Type:
    case QLineBasicItem::Type: case QFoldLineBasicItem::Type: case QFreeLineBasicItem::Type:
        if (auto *line = dynamic_cast<GraphicsPathItemExt *>(child))
            scaleLine(line, anchor, oldRect, sx, sy);
        break;
    case QPolygonItem::Type: case QPolygonBasicItem::Type:
        if (auto *polygon = dynamic_cast<QPolygonItem *>(child))
            scalePolygon(polygon, anchor, oldRect, sx, sy);
        break;
    case QLineCircleItem::Type: case QLineCircleBasicItem::Type:
        if (auto *curve = dynamic_cast<GraphicsMultiPathItem *>(child))
            scaleCurve(curve, anchor, oldRect, sx, sy);
        break;
    case QItemGroup::Type:
        scaleChildItems(child, oldRect, sx, sy, handle);
        break;
    default:
        break;
    }
}

void scaleChildItems(QGraphicsItem *group, const QRectF &oldRect, const double &sx, const double &sy, int handle)
{
    auto *qtGroup = dynamic_cast<QGraphicsItemGroup *>(group);
    if (!qtGroup)
        return;
    const int anchor = anchorForHandle(handle);
    // A copy of the child list, so taking children out and putting them back does not disturb the
    // loop.
    const QList<QGraphicsItem *> children = group->childItems();
    for (QGraphicsItem *child : children) {
        if (VtlDrawItemBase::isEditorAid(child))
            continue; // the lock picture is no part of the figure
        scaleChild(child, anchor, oldRect, sx, sy, handle);
        // Taken out and put back, so the group's bounds follow its children.
        qtGroup->removeFromGroup(child);
        qtGroup->addToGroup(child);
    }
}

}
