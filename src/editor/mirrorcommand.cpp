/*
 * Mirrors one selected shape by replacing its whole outline, held as a QVariant with either a
 * polygon or a painter path. The constructor fixes the outlines before and after, and redo() and
 * undo() merely write one or the other back through setOutline(). No reflection is computed again
 * later, so repeated steps add no rounding error. An invalid QVariant means "not mirrorable"
 * throughout, and both steps then leave the shape alone.
 */
#include "editor/mirrorcommand.h"

#include <QGraphicsPathItem>
#include <QGraphicsPolygonItem>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>

#include "editor/editcommand.h"
#include "editor/vtldrawscene.h"
#include "items/qfoldlinebasicitem.h"
#include "items/qfreelinebasicitem.h"
#include "items/qlinebasicitem.h"
#include "items/qlinecirclebasicitem.h"
#include "items/qpolygonbasicitem.h"
#include "items/vtldrawitembase.h"

bool mirrorCommand::isMirrorable(const QGraphicsItem *item)
{
    if (!item)
        return false;
    const int t = item->type();
    if (t == QPolygonBasicItem::Type)
        return dynamic_cast<const QGraphicsPolygonItem *>(item) != nullptr;
    if (t != QLineBasicItem::Type && t != QFoldLineBasicItem::Type && t != QFreeLineBasicItem::Type
        && t != QLineCircleBasicItem::Type)
        return false;
    // The type number alone is not enough: outline() and mirrored() use the path cast without a
    // test and rely on it having succeeded here.
    const auto *base = dynamic_cast<const VtlDrawItemBase *>(item);
    return base && base->endArrow == 0 && dynamic_cast<const QGraphicsPathItem *>(item);
}

QVariant mirrorCommand::outline(QGraphicsItem *item)
{
    if (!isMirrorable(item))
        return {};
    if (auto *polygon = dynamic_cast<QGraphicsPolygonItem *>(item))
        return QVariant::fromValue(polygon->polygon());
    return QVariant::fromValue(static_cast<QGraphicsPathItem *>(dynamic_cast<QGraphicsPathItem *>(item))->path());
}

void mirrorCommand::setOutline(QGraphicsItem *item, const QVariant &value)
{
    if (!item || !value.isValid())
        return;
    // Both the item's class and the stored type must fit; a polygon value for a path item, for
    // instance, changes nothing.
    if (auto *polygon = dynamic_cast<QGraphicsPolygonItem *>(item); polygon && value.canConvert<QPolygonF>())
        polygon->setPolygon(value.value<QPolygonF>());
    else if (auto *path = dynamic_cast<QGraphicsPathItem *>(item); path && value.canConvert<QPainterPath>())
        path->setPath(value.value<QPainterPath>());
}

QVariant mirrorCommand::mirrored(QGraphicsItem *item, int direction)
{
    if (!isMirrorable(item) || (direction != 1 && direction != 2))
        return {};
    const QRectF r = item->sceneBoundingRect();
    // The axis is the middle of the scene rectangle carried into the item's own coordinates, where
    // the points are kept. With cx = 30 a point at x = 10 goes to 50 and keeps its y.
    const double cx = item->mapFromScene(QPointF(r.x() + 0.5 * r.width(), r.y())).x();
    const double cy = item->mapFromScene(QPointF(r.x(), r.y() + 0.5 * r.height())).y();
    auto reflect = [&](QPointF p) {
        return direction == 1 ? QPointF(2 * cx - p.x(), p.y()) : QPointF(p.x(), 2 * cy - p.y());
    };
    if (auto *polygon = dynamic_cast<QGraphicsPolygonItem *>(item)) {
        QPolygonF points = polygon->polygon();
        for (QPointF &p : points)
            p = reflect(p);
        return QVariant::fromValue(points);
    }
    QPainterPath path = dynamic_cast<QGraphicsPathItem *>(item)->path();
    if (item->type() == QLineCircleBasicItem::Type) {
        // The curves become the polyline of their flattened points.
        QPainterPath rebuilt;
        // Each subpath is flattened and added on its own, so separate strokes are not joined by a
        // line.
        const QList<QPolygonF> parts = path.toSubpathPolygons(QTransform());
        for (QPolygonF part : parts) {
            for (QPointF &p : part)
                p = reflect(p);
            QPainterPath sub;
            sub.addPolygon(part);
            rebuilt.addPath(sub);
        }
        return QVariant::fromValue(rebuilt);
    }
    // Curve control points are elements too and are reflected like the rest; element types stay,
    // so curves remain curves.
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPointF p = reflect(QPointF(path.elementAt(i).x, path.elementAt(i).y));
        path.setElementPositionAt(i, p.x(), p.y());
    }
    return QVariant::fromValue(path);
}

mirrorCommand::mirrorCommand(VtlDrawScene *scene, int direction, bool skipRedo, const QVariant &before)
    : scene(scene), direction(direction), skipRedo(skipRedo)
{
    item = scene ? scene->singleSelectedItem() : nullptr;
    // Both outlines stay invalid here, which turns redo() and undo() into a mere modified mark.
    if (!isMirrorable(item))
        return;
    if (skipRedo) {
        oldOutline = before;
        newOutline = outline(item);
    } else {
        oldOutline = outline(item);
        newOutline = mirrored(item, direction);
    }
}

mirrorCommand::~mirrorCommand() = default;

void mirrorCommand::redo()
{
    if (skipRedo) {
        // push() calls redo() at once, when the shape is already mirrored. Clearing the flag lets
        // a redo after an undo apply the new outline.
        skipRedo = false;
    } else if (oldOutline.isValid() && newOutline.isValid()) {
        setOutline(item, newOutline);
        EditCommand::repositionAndUpdate(scene);
    }
    EditCommand::markModified(scene);
}

void mirrorCommand::undo()
{
    if (oldOutline.isValid() && newOutline.isValid()) {
        setOutline(item, oldOutline);
        EditCommand::repositionAndUpdate(scene);
    }
    EditCommand::markModified(scene);
}
