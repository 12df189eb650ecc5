/*
 * Edits a path made of straight and curved segments, each a subpath of its own, with an optional
 * arrow head as the last subpath. A press picks a segment and node by hit test, moves rebuild the
 * path from cached nodes, and finishPointEdit drops the cache. Curve control points are not stored
 * but recovered from the end tangents of the flattened subpath. The two guide lines and the
 * control handle are separate scene items that this item owns and deletes.
 */
#include "items/graphicsmultipathitem.h"
#include "items/vtldrawlineex.h"
#include "items/vtldrawlockrect.h"
#include "items/vtldrawlinetackerrect.h"
#include "items/vtldrawtackerrect.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QtMath>
#include <cmath>

static QPainterPath pathOf(const QPolygonF &polygon)
{
    QPainterPath p;
    p.addPolygon(polygon);
    return p;
}

// A strict test within 3 units on both axes: for q at (10, 10), x = 12.9 is near and x = 13 is
// not.
static bool near(QPointF p, QPointF q)
{
    return q.x() - 3 < p.x() && p.x() < q.x() + 3 && q.y() - 3 < p.y() && p.y() < q.y() + 3;
}

GraphicsMultiPathItem::GraphicsMultiPathItem(const QPainterPath &path, QGraphicsItem *parent)
    : QGraphicsPathItem(path, parent)
{
    endArrow = 0;
}

GraphicsMultiPathItem::GraphicsMultiPathItem()
    : GraphicsMultiPathItem(QPainterPath(), nullptr)
{
}

GraphicsMultiPathItem::~GraphicsMultiPathItem()
{
    // No guide may outlive the line it shows.
    deleteGuides();
}

QVariant GraphicsMultiPathItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    // This change is reported before the move happens, so scene() is still the old scene. Leaving
    // it, also for no scene at all, drops the guides.
    if (change == ItemSceneChange && value.value<QGraphicsScene *>() != scene())
        deleteGuides();
    followSceneChange(this, change, value);
    return QGraphicsPathItem::itemChange(change, value);
}

// Forgets a guide that is going away by other means, so deleteGuides does not delete it a second
// time.
void GraphicsMultiPathItem::guideDestroyed(QGraphicsItem *guide)
{
    if (guide == guideLineA)
        guideLineA = nullptr;
    if (guide == guideLineB)
        guideLineB = nullptr;
    if (guide == controlHandle)
        controlHandle = nullptr;
}

// Flattened segments in item coordinates: a straight one has 2 points, a curve more. The arrow
// head must be exactly one subpath at the end, since just one is removed: two segments and a head
// give three subpaths, of which two are returned.
QList<QPolygonF> GraphicsMultiPathItem::segmentPolygons() const
{
    QList<QPolygonF> subs = path().toSubpathPolygons(QTransform());
    if (hasArrowHead(endArrow) && !subs.isEmpty())
        subs.removeLast();
    return subs;
}

std::optional<QPointF> GraphicsMultiPathItem::tangentIntersection(QPointF start, QPointF end,
                                                                  const QPainterPath &path)
{
    if (path.isEmpty())
        return std::nullopt;
    const double a = path.slopeAtPercent(0);
    const double b = path.slopeAtPercent(1);
    // A vertical tangent has no finite slope and is handled apart: its x is known, and y comes
    // from the other tangent.
    const bool va = std::isinf(a) || std::isnan(a), vb = std::isinf(b) || std::isnan(b);
    if (va && vb)
        return std::nullopt;
    // Tangents within a hair of parallel meet far away and would bulge the curve wildly.
    if (!va && !vb && qAbs(a - b) <= 1e-9 * qMax(1.0, qMax(qAbs(a), qAbs(b))))
        return std::nullopt;
    if (va)
        return QPointF(start.x(), end.y() + b * (start.x() - end.x()));
    if (vb)
        return QPointF(end.x(), start.y() + a * (end.x() - start.x()));
    // Both tangents set equal and solved for x. From (0, 0) with slope 1 to (10, 0) with slope -1,
    // x is 10 / 2 = 5 and y is 5.
    const double x = (end.y() - start.y() + a * start.x() - b * end.x()) / (a - b);
    return QPointF(x, start.y() + a * (x - start.x()));
}

// Gives start and end for a straight segment, and start, control point and end for a curve. A
// curve whose tangents do not meet comes back as two nodes. The indexes match segmentPolygons as
// long as no polygon has fewer than two points.
QList<QPolygonF> GraphicsMultiPathItem::segmentNodes() const
{
    QList<QPolygonF> nodes;
    for (const QPolygonF &poly : segmentPolygons()) {
        if (poly.size() < 2)
            continue;
        if (poly.size() == 2) {
            nodes.append(QPolygonF({poly.first(), poly.last()}));
            continue;
        }
        const std::optional<QPointF> cp = tangentIntersection(poly.first(), poly.last(), pathOf(poly));
        if (cp)
            nodes.append(QPolygonF({poly.first(), *cp, poly.last()}));
        else
            nodes.append(QPolygonF({poly.first(), poly.last()}));
    }
    return nodes;
}

// Returns the segment number from 1, or 0 for no hit. Only points count, so the middle of a long
// straight segment is not hit. At a joint the earlier segment wins.
int GraphicsMultiPathItem::hitSegment(QPointF scenePos) const
{
    const QList<QPolygonF> subs = segmentPolygons();
    for (int i = 0; i < subs.size(); ++i) {
        const QPolygonF poly = mapToScene(subs.at(i));
        if (poly.size() >= 3) {
            const std::optional<QPointF> cp = tangentIntersection(poly.first(), poly.last(), pathOf(poly));
            if (cp && near(scenePos, *cp))
                return i + 1;
        }
        for (const QPointF &p : poly) {
            if (near(scenePos, p))
                return i + 1;
        }
    }
    return 0;
}

// Returns 0 for the start, 1 for the control point or a straight segment's end, 2 for a curve's
// end. A hit on a flattened curve point that is no node gives -1.
int GraphicsMultiPathItem::hitNodeIndex(QPointF scenePos) const
{
    const QList<QPolygonF> nodes = segmentNodes();
    if (nodes.isEmpty())
        return -1;
    const int s = hitSegment(scenePos) - 1;
    if (s < 0 || s >= nodes.size())
        return -1;
    const QPolygonF q = mapToScene(nodes.at(s));
    for (int i = 0; i < q.size(); ++i) {
        if (near(scenePos, q.at(i)))
            return i;
    }
    return -1;
}

QCursor GraphicsMultiPathItem::cursorAt(QPointF scenePos) const
{
    const QList<QPolygonF> nodes = segmentNodes();
    const int s = hitSegment(scenePos) - 1;
    if (nodes.isEmpty() || s < 0 || s >= nodes.size())
        return QCursor(Qt::ArrowCursor);
    if (hitNodeIndex(scenePos) >= 0)
        return sizeAllCursor();
    return QCursor(Qt::SizeAllCursor);
}

int GraphicsMultiPathItem::mousePressEdit(QPointF scenePos)
{
    // The next drag must start from the path as it is now, not from nodes of an earlier one.
    nodeCache.clear();
    editSegment = hitSegment(scenePos);
    if (editSegment == 1 && !handles.isEmpty() && handles.first()) {
        // The start of the whole line stays where it is.
        QRectF r = handles.first()->sceneBoundingRect();
        // The bounding rectangle includes the pen's width; the square's own rectangle leaves it
        // out.
        if (auto *square = dynamic_cast<QGraphicsRectItem *>(handles.first()))
            r = square->mapRectToScene(square->rect());
        if (r.x() <= scenePos.x() && scenePos.x() <= r.x() + r.width()
            && r.y() <= scenePos.y() && scenePos.y() <= r.y() + r.height()) {
            editSegment = 0;
            return 0;
        }
    }
    // editNode keeps its old value here, which is why the moves test editSegment first.
    if (editSegment < 1)
        return 0;
    editNode = hitNodeIndex(scenePos);
    return editSegment;
}

void GraphicsMultiPathItem::mouseMoveEdit(QGraphicsScene *scene, QPointF scenePos)
{
    if (scene && !scene->views().isEmpty())
        scene->views().first()->setCursor(editSegment < 1 ? cursorAt(scenePos) : sizeAllCursor());
    // Node 0 is not dragged: a joint is moved as the end of the segment before it, and the line's
    // start stays fixed.
    if (editSegment > 0 && (editNode == 1 || editNode == 2)) {
        moveNode(editSegment, scenePos, scene, editNode);
        const int s = editSegment - 1;
        // The segment's end is node 1 of two or node 2 of three. Only then does a vertex handle
        // follow; dragging a control point leaves the handles alone.
        const bool movedEnd = s < nodeCache.size()
            && ((nodeCache.at(s).size() == 2 && editNode == 1)
                || (nodeCache.at(s).size() == 3 && editNode == 2));
        if (movedEnd)
            moveVertexTracker(editSegment, scenePos);
        applyEndArrow(6);
        return;
    }
    if (scene && scene->itemAt(scenePos, QTransform()))
        showEditGuides(hitSegment(scenePos), scene);
}

void GraphicsMultiPathItem::finishPointEdit()
{
    editSegment = 0;
    nodeCache.clear();
}

void GraphicsMultiPathItem::moveNode(int segment, QPointF scenePos, QGraphicsScene *scene, int node)
{
    // Filled once per drag. Recovering the control point from the flattened curve on each move
    // would let rounding build up.
    if (nodeCache.isEmpty())
        nodeCache = segmentNodes();
    if (nodeCache.isEmpty())
        return;
    const int s = segment - 1;
    if (s < 0 || s >= nodeCache.size())
        return;
    const QPolygonF q = mapToScene(nodeCache.at(s));
    const QPointF p = mapFromScene(scenePos);

    deleteGuides();
    if (q.size() == 3) {
        if (node == 1)
            showGuides(QLineF(q.at(0), scenePos), QLineF(q.at(2), scenePos), scenePos, scene);
        else if (node == 2)
            showGuides(QLineF(q.at(0), q.at(1)), QLineF(q.at(1), scenePos), q.at(1), scene);
    }

    QPolygonF &nodes = nodeCache[s];
    // The next segment's start moves along with this one's end, or the line would come apart at
    // the joint.
    const bool hasNext = s + 1 < nodeCache.size() && !nodeCache.at(s + 1).isEmpty();
    if (node == 1) {
        nodes[1] = p;
        if (nodes.size() == 2 && hasNext)
            nodeCache[s + 1][0] = p;
    } else if (node == 2 && nodes.size() > 2) {
        nodes[2] = p;
        if (hasNext)
            nodeCache[s + 1][0] = p;
    }

    QPainterPath rebuilt;
    for (const QPolygonF &n : qAsConst(nodeCache)) {
        // Each segment begins with its own moveTo, which keeps it a separate subpath for
        // segmentPolygons.
        if (n.size() == 2) {
            rebuilt.moveTo(n.at(0));
            rebuilt.lineTo(n.last());
        } else if (n.size() == 3) {
            rebuilt.moveTo(n.at(0));
            // With the first control point on the start, both end tangents run through the middle
            // node, so tangentIntersection can find it again.
            rebuilt.cubicTo(n.at(0), n.at(1), n.at(2));
        }
    }
    // The old head goes back on unchanged because applyEndArrow removes the last subpath when
    // endArrow has a head; without it, a real segment would be lost.
    if (hasArrowHead(endArrow)) {
        const QList<QPolygonF> old = path().toSubpathPolygons(QTransform());
        if (!old.isEmpty())
            rebuilt.addPolygon(old.last());
    }
    setPath(rebuilt);
    applyEndArrow(6);
}

// Segment numbers start at 1. Only curves have guides; for a straight segment or no hit, guides
// already shown stay.
void GraphicsMultiPathItem::showEditGuides(int segment, QGraphicsScene *scene)
{
    if (!scene || segment < 1)
        return;
    const QList<QPolygonF> nodes = segmentNodes();
    if (segment > nodes.size() || nodes.at(segment - 1).size() != 3)
        return;
    deleteGuides();
    const QPolygonF q = mapToScene(nodes.at(segment - 1));
    showGuides(QLineF(q.at(0), q.at(1)), QLineF(q.at(1), q.at(2)), q.at(1), scene);
}

// Overwrites the guide pointers, so callers run deleteGuides first. Guides that addGuideToScene
// turns down are still held here and deleted later.
void GraphicsMultiPathItem::showGuides(QLineF a, QLineF b, QPointF handleAt, QGraphicsScene *scene)
{
    if (!scene)
        return;
    guideLineA = new VtlDrawLineEx(a);
    guideLineB = new VtlDrawLineEx(b);
    controlHandle = new VtlDrawLineTackerRect(handleAt);
    for (QGraphicsItem *guide : {static_cast<QGraphicsItem *>(guideLineA),
                                 static_cast<QGraphicsItem *>(guideLineB),
                                 static_cast<QGraphicsItem *>(controlHandle)})
        addGuideToScene(guide, scene);
    guideLineA->guideOwner = this;
    guideLineB->guideOwner = this;
    controlHandle->guideOwner = this;
}

void GraphicsMultiPathItem::removeEditGuides(QGraphicsScene *scene)
{
    if (scene)
        deleteGuides();
}

void GraphicsMultiPathItem::deleteGuides()
{
    VtlDrawLineEx *a = guideLineA, *b = guideLineB;
    VtlDrawLineTackerRect *h = controlHandle;
    // The pointers are cleared before the deletes, and each guideOwner before its guide goes, so
    // nothing refers back to a half-deleted guide. Repeated calls do nothing.
    guideLineA = guideLineB = nullptr;
    controlHandle = nullptr;
    for (VtlDrawLineEx *line : {a, b}) {
        if (line) {
            line->guideOwner = nullptr;
            delete line;
        }
    }
    if (h) {
        h->guideOwner = nullptr;
        delete h;
    }
}

void GraphicsMultiPathItem::addGuideToScene(QGraphicsItem *guide, QGraphicsScene *scene)
{
    if (!guide || !scene || !scene->inherits("VtlDrawScene"))
        return;
    const bool keepsZ = guide->type() == VtlDrawTackerRect::Type || guide->type() == VtlDrawLockRect::Type;
    double top = 0;
    // Makes the first item set the top even below 0: with z values -7 and -3 the guide goes to -2,
    // and in an empty scene to 1. Children are skipped because their z orders them only within
    // their parent.
    bool any = false;
    for (QGraphicsItem *item : scene->items()) {
        if (item->parentItem())
            continue;
        if (!any || item->zValue() > top)
            top = item->zValue();
        any = true;
    }
    scene->addItem(guide);
    if (!keepsZ)
        guide->setZValue(top + 1);
    guide->setFlag(QGraphicsItem::ItemIsSelectable, false);
    guide->setFlag(QGraphicsItem::ItemIsMovable, false);
}

// Makes one handle for the line's start and one per segment end, so handle 0 is the start and
// handle n the end of segment n. moveVertexTracker relies on this order.
void GraphicsMultiPathItem::createVertexTrackers(int kind, QGraphicsScene *scene)
{
    if ((kind != 1 && kind != 2) || !scene)
        return;
    const QList<QPolygonF> nodes = segmentNodes();
    for (int i = 0; i < nodes.size(); ++i) {
        const QPolygonF q = mapToScene(nodes.at(i));
        QList<QPointF> at;
        if (i == 0)
            at.append(q.first());
        at.append(q.last());
        for (const QPointF &p : at)
            appendHandle(new VtlDrawTackerRect(p));
    }
    reattachTrackers(scene);
}

void GraphicsMultiPathItem::updateVertexTrackers(QGraphicsScene *scene)
{
    const QList<QPolygonF> nodes = segmentNodes();
    // Each segment's start plus the last end, in item coordinates and in the same order as the
    // handles.
    QPolygonF points;
    for (const QPolygonF &n : nodes)
        points.append(n.first());
    if (!nodes.isEmpty())
        points.append(nodes.last().last());
    if (handles.size() != points.size() && handles.isEmpty()) {
        createVertexTrackers(1, scene);
        return;
    }
    placeVertexHandles(this, points);
}

void GraphicsMultiPathItem::moveVertexTracker(const int &index, const QPointF &scenePos)
{
    moveVertexHandle(index, scenePos);
}

void GraphicsMultiPathItem::applyEndArrow(int code)
{
    QList<QPolygonF> subs = path().toSubpathPolygons(QTransform());
    if (subs.isEmpty())
        return;
    // Goes by the stored endArrow, not by code: it must describe the head now in the path.
    if (hasArrowHead(endArrow))
        subs.removeLast();
    if (subs.isEmpty())
        return;
    QPainterPath body;
    // Curves are written back as their flattened points, so the path holds only straight pieces
    // afterwards.
    for (const QPolygonF &poly : qAsConst(subs))
        body.addPolygon(poly);
    const QPolygonF &last = subs.last();
    const QPointF p2 = last.last();
    QPointF p1 = last.first();
    if (last.size() >= 3) {
        // On a curve the head points along the end tangent, from the control point; otherwise it
        // points from the segment's start.
        if (const std::optional<QPointF> cp = tangentIntersection(last.first(), last.last(), pathOf(last)))
            p1 = *cp;
    }
    // Code 6 stands for the arrow already stored, used to redraw the head after an edit.
    if (code == 6)
        code = endArrow;
    if (hasArrowHead(code))
        body.addPath(arrowHead(code, p1, p2, pen().width()));
    setPath(body);
}

void GraphicsMultiPathItem::setEndArrow(int code)
{
    // The path changes before the code is stored. The other way round, adding a head to a bare
    // one-segment line would take that segment for the old head and stop with nothing drawn.
    applyEndArrow(code);
    endArrow = code;
}
