// A dragged selection kept on the screen, snapped to a neighbour's edge one pixel away, and the
// guide lines that show the edges it lines up with.
#include "editor/vtldrawscene.h"

#include <cmath>

#include "items/qlineitem.h"
#include "items/qrectitem.h"
#include "items/vtldrawitembase.h"

namespace {
// Edges in whole pixels, so that findSnap can compare them with == and a distance of exactly one.
struct EdgeBox {
    int l, t, r, b;
};

EdgeBox truncatedBox(const QRectF &r)
{
    // Truncation goes towards zero, not down: 10.9 becomes 10 and -0.5 becomes 0.
    return {int(std::trunc(r.left())), int(std::trunc(r.top())), int(std::trunc(r.right())),
            int(std::trunc(r.bottom()))};
}

void widen(VtlSnapBox &box, const EdgeBox &e)
{
    box.l = qMin(box.l, e.l);
    box.t = qMin(box.t, e.t);
    box.r = qMax(box.r, e.r);
    box.b = qMax(box.b, e.b);
}
} // namespace

void VtlDrawScene::keepSelectionInside(VtlSnapBox *edges)
{
    const QList<QGraphicsItem *> selected = selection();
    if (selected.isEmpty())
        return;
    QRectF box = selected.first()->sceneBoundingRect();
    const EdgeBox first = truncatedBox(box);
    // The first selected item seeds the box even if it is locked; after it only movable items
    // widen it.
    VtlSnapBox snap{first.l, first.t, first.r, first.b, true};
    for (QGraphicsItem *item : selected) {
        if (item->flags() & QGraphicsItem::ItemIsMovable) {
            const QRectF r = item->sceneBoundingRect();
            box |= r;
            widen(snap, truncatedBox(r));
        }
    }
    const QRectF area = containmentArea();
    // Each side that sticks out adds its overhang. With an area starting at 0 and a box whose left
    // edge is at -12, the shift is +12 in x.
    QPointF shift;
    if (box.left() < area.left())
        shift.rx() += area.left() - box.left();
    if (box.top() < area.top())
        shift.ry() += area.top() - box.top();
    if (box.right() > area.right())
        shift.rx() += area.right() - box.right();
    if (box.bottom() > area.bottom())
        shift.ry() += area.bottom() - box.bottom();
    // The measured edges are handed out only when nothing has to move, since after a shift they
    // would no longer match the items. In the other case *edges is left as the caller passed it.
    if (shift.isNull()) {
        if (edges)
            *edges = snap;
        return;
    }
    // For a top-level item the scene position is also its pos(), so the shift can be added
    // directly. All items get the same shift, which keeps their distances.
    for (QGraphicsItem *item : selected)
        item->setPos(item->scenePos() + shift);
}

// Which neighbour edge the selection stopped one pixel short of: vertical case 1..4 and
// horizontal case 1..4 (0 none), with the edge found.
// The selection's edges are taken from known when it holds them.
static void findSnap(VtlDrawScene *scene, int &vCase, int &vEdge, int &hCase, int &hEdge,
                     const VtlSnapBox *known = nullptr)
{
    // Only the cases are reset here. The edges are written only together with a case, so callers
    // set them to 0 themselves and read them only when the case is not 0.
    vCase = hCase = 0;
    const QList<QGraphicsItem *> selected = scene->selection();
    if (selected.isEmpty())
        return;
    VtlSnapBox box;
    if (known && known->valid) {
        box = *known;
    } else {
        const EdgeBox first = truncatedBox(selected.first()->sceneBoundingRect());
        box = {first.l, first.t, first.r, first.b, true};
        for (QGraphicsItem *item : selected) {
            if (item->flags() & QGraphicsItem::ItemIsMovable)
                widen(box, truncatedBox(item->sceneBoundingRect()));
        }
    }
    // The differences are last minus current: dy > 0 means the pointer went up, dx > 0 that it
    // went left.
    const double dy = scene->lastPointerPos.y() - scene->pointerPos.y();
    const double dx = scene->lastPointerPos.x() - scene->pointerPos.x();
    QList<EdgeBox> others;
    for (int i = 0; i < scene->topItems.size(); ++i) {
        // Liveness is tested before the item is touched, as the list may hold items deleted since
        // it was built.
        if (!scene->topItemAlive(i))
            continue;
        QGraphicsItem *item = scene->topItems.at(i);
        if (!item->isSelected() && !VtlDrawItemBase::isEditorAid(item) && item != VtlDrawScene::selectionFrame)
            others << truncatedBox(item->sceneBoundingRect());
    }
    // The first match in list order wins, and for one neighbour top edges are tried before bottom
    // ones. Moving up with the box top at 101 and a neighbour's top at 100 gives case 1 with edge
    // 100.
    for (const EdgeBox &n : std::as_const(others)) {
        if (dy > 0 && n.t == box.t - 1) { vCase = 1; vEdge = n.t; break; }
        if (dy < 0 && n.t == box.t + 1) { vCase = 2; vEdge = n.t; break; }
        if (dy > 0 && n.b == box.b - 1) { vCase = 3; vEdge = n.b; break; }
        if (dy < 0 && n.b == box.b + 1) { vCase = 4; vEdge = n.b; break; }
    }
    // The horizontal search is independent of the vertical one, so both can hit, with different
    // neighbours. Moving right with the box's right edge at 199 and a neighbour's at 200 gives
    // case 2 with edge 200.
    for (const EdgeBox &n : std::as_const(others)) {
        if (dx < 0 && n.l == box.l + 1) { hCase = 1; hEdge = n.l; break; }
        if (dx < 0 && n.r == box.r + 1) { hCase = 2; hEdge = n.r; break; }
        if (dx > 0 && n.l == box.l - 1) { hCase = 3; hEdge = n.l; break; }
        if (dx > 0 && n.r == box.r - 1) { hCase = 4; hEdge = n.r; break; }
    }
}

void VtlDrawScene::snapToNeighbour(const VtlSnapBox *edges)
{
    int vCase, vEdge = 0, hCase, hEdge = 0;
    findSnap(this, vCase, vEdge, hCase, hEdge, edges);
    const QList<QGraphicsItem *> selected = selection();
    if (vCase) {
        for (QGraphicsItem *item : selected) {
            if (!(item->flags() & QGraphicsItem::ItemIsMovable))
                continue;
            const QRectF s = item->sceneBoundingRect();
            const QRectF b = item->boundingRect();
            switch (vCase) {
            // setY places the item's origin, not its top edge, so the local top is subtracted.
            // With a scene top of 101.4 and a local top of -0.5, y becomes 100 + 0.5 = 100.5,
            // which puts the top edge at 100.
            case 1: case 3: item->setY(std::trunc(s.top() - 1) - b.top()); break;
            case 2: item->setY(std::trunc(s.top() + 1) - b.top()); break;
            // Here the bottom edge has to land on a whole pixel, so y changes by the difference: a
            // bottom at 199.3 goes to 200, and y grows by 0.7.
            case 4: item->setY(item->y() + std::trunc(s.bottom() + 1) - s.bottom()); break;
            }
        }
        // The items have moved, so their handles must follow; the horizontal step does the same
        // after its own move.
        updateTrackers(false);
    }
    if (hCase) {
        for (QGraphicsItem *item : selected) {
            if (!(item->flags() & QGraphicsItem::ItemIsMovable))
                continue;
            // The box is read again for each item, because the vertical step may just have moved
            // it.
            const QRectF s = item->sceneBoundingRect();
            const QRectF b = item->boundingRect();
            switch (hCase) {
            case 1: item->setX(std::trunc(s.left() + 1) - b.left()); break;
            case 3: item->setX(std::trunc(s.left() - 1) - b.left()); break;
            case 2: item->setX(item->x() + std::trunc(s.right() + 1) - s.right()); break;
            case 4: item->setX(item->x() + std::trunc(s.right() - 1) - s.right()); break;
            }
        }
        updateTrackers(false);
    }
}

void VtlDrawScene::showGuideLines()
{
    int vCase, vEdge = 0, hCase, hEdge = 0;
    // No known box is passed, so the edges are measured from where the selection stands now.
    findSnap(this, vCase, vEdge, hCase, hEdge);
    const QRectF area = containmentArea();
    auto addGuide = [this](QPointF a, QPointF b) {
        QPainterPath path(a);
        path.lineTo(b);
        auto *line = new QLineItem(path, nullptr);
        // Without these two flags a guide cannot be picked or dragged like a drawn line.
        line->setFlag(QGraphicsItem::ItemIsSelectable, false);
        line->setFlag(QGraphicsItem::ItemIsMovable, false);
        line->setLineType(1);
        line->setLineColor(QColor(0, 255, 255, 255));
        // The pointer is kept in guideLines so that the guides can be found again later.
        guideLines.append(line);
        addItemWithZ(line, -1);
    };
    // A guide spans the whole containment area along the matched edge. A vertical case gives a
    // horizontal line and the other way round, and both may be drawn at once.
    if (vCase)
        addGuide(QPointF(area.left(), vEdge), QPointF(area.right(), vEdge));
    if (hCase)
        addGuide(QPointF(hEdge, area.top()), QPointF(hEdge, area.bottom()));
}
