// The editor's hit test: Qt's answer for a point (itemAt with IntersectsItemShape, topmost
// first), found among the few top-level items whose bounds cover the point.
#include "editor/vtldrawscene.h"

#include <QGraphicsItem>

namespace {

// What Qt's point test takes: the bounds, a line's zero extent widened a little, in the
// scene; then the shape.
bool hitsPoint(const QGraphicsItem *item, const QPointF &pos)
{
    QRectF bounds = item->boundingRect();
    if (!bounds.width())
        bounds.adjust(qreal(-0.00001), 0, qreal(0.00001), 0);
    if (!bounds.height())
        bounds.adjust(0, qreal(-0.00001), 0, qreal(0.00001));
    const QTransform t = item->sceneTransform();
    const bool translateOnly = t.type() <= QTransform::TxTranslate;
    const QRectF inScene = translateOnly ? bounds.translated(t.dx(), t.dy()) : t.mapRect(bounds);
    if (!inScene.intersects(QRectF(pos, QSizeF(1, 1))))
        return false;
    const QPointF local = translateOnly ? QPointF(pos.x() - t.dx(), pos.y() - t.dy()) : t.inverted().map(pos);
    return item->contains(local);
}

// The hit test Qt would make in this subtree; false when an item asks for more than it does.
constexpr QGraphicsItem::GraphicsItemFlags kOwnRules =
    QGraphicsItem::ItemClipsChildrenToShape | QGraphicsItem::ItemContainsChildrenInShape
    | QGraphicsItem::ItemIgnoresTransformations | QGraphicsItem::ItemIgnoresParentOpacity
    | QGraphicsItem::ItemDoesntPropagateOpacityToChildren;

bool plain(const QGraphicsItem *item) { return !(item->flags() & kOwnRules) && item->opacity() == 1.0; }

// The topmost hit of the subtree, as Qt stacks it: children behind their parent, the parent,
// the children in front, each list by z and by the order they joined.
bool topmostHit(QGraphicsItem *item, const QPointF &pos, QGraphicsItem **hit)
{
    if (!item->isVisible())
        return true;
    if (!plain(item))
        return false;
    const QList<QGraphicsItem *> children = item->childItems();
    for (int i = int(children.size()) - 1; i >= 0; --i) {
        QGraphicsItem *child = children.at(i);
        if (child->flags() & QGraphicsItem::ItemStacksBehindParent)
            continue;
        if (!topmostHit(child, pos, hit))
            return false;
        if (*hit)
            return true;
    }
    if (hitsPoint(item, pos)) {
        *hit = item;
        return true;
    }
    for (int i = int(children.size()) - 1; i >= 0; --i) {
        QGraphicsItem *child = children.at(i);
        if (!(child->flags() & QGraphicsItem::ItemStacksBehindParent))
            continue;
        if (!topmostHit(child, pos, hit))
            return false;
        if (*hit)
            return true;
    }
    return true;
}

} // namespace

QGraphicsItem *VtlDrawScene::itemAtPoint(const QGraphicsScene *scene, const QPointF &pos, const QTransform &device)
{
    const auto *own = qobject_cast<const VtlDrawScene *>(scene);
    if (!own)
        return scene ? scene->itemAt(pos, device) : nullptr;
    const QRectF point(pos, QSizeF(1, 1));
    // The editor's aids (handle layer, padlocks) are left out of the list: neither has a shape.
    const QList<QGraphicsItem *> tops = own->topLevelItems();
    for (QGraphicsItem *top : tops) {
        if (!top->isVisible())
            continue;
        QRectF bounds = top->sceneBoundingRect();
        if (!top->childItems().isEmpty())
            bounds |= top->mapRectToScene(top->childrenBoundingRect());
        // A line's zero extent counts as a little more, as in the test itself.
        if (!bounds.adjusted(-1, -1, 1, 1).intersects(point))
            continue;
        QGraphicsItem *hit = nullptr;
        if (!topmostHit(top, pos, &hit))
            return scene->itemAt(pos, device);
        if (hit)
            return hit;
    }
    return nullptr;
}
