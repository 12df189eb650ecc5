/*
 * Creates new shapes from mouse input and keeps the set of tools from which the active one is
 * found by type. Drag tools show a rubber rectangle and build the shape on release; the point,
 * free-line and curve tools add their item on the first press and extend it as more input arrives.
 * New items get an ID, enter the scene and are then pushed as an add command, after which the tool
 * drops its pointer but not the item. Finishing sets the shared currentType back to Select, and
 * multiPointActive tells the rest of the editor that a drawing spans several clicks.
 */
#include "editor/vtldrawtool.h"

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>

#include "editor/additemcommand.h"
#include "editor/scenehost.h"
#include "editor/vtldrawscene.h"
#include "editor/vtldrawselecttool.h"
#include "editor/vtldrawtools.h"
#include "items/qarcbasicitem.h"
#include "items/qelipsebasicitem.h"
#include "items/qfoldlinebasicitem.h"
#include "items/qfreelinebasicitem.h"
#include "items/qlinebasicitem.h"
#include "items/qlinecirclebasicitem.h"
#include "items/qpolygonbasicitem.h"
#include "items/qrectbasicitem.h"
#include "items/qroundedrectbasic.h"
#include "items/vtldrawtackerrect.h"

namespace {
// Null for a scene of another class, which callers must check before using it.
VtlDrawScene *drawScene(QGraphicsScene *scene)
{
    return qobject_cast<VtlDrawScene *>(scene);
}

// The tolerance only absorbs rounding; a press one pixel away counts as a different point.
bool samePoint(QPointF a, QPointF b)
{
    return qAbs(a.x() - b.x()) <= 1e-12 && qAbs(a.y() - b.y()) <= 1e-12;
}

// Callers put the item into the scene before calling this, so the command is created for an item
// that is already there.
void pushAdd(QGraphicsScene *scene, QGraphicsItem *item)
{
    SceneHost::of(scene)->pushCommand(new addItemToScence(drawScene(scene), item, true));
}
} // namespace

// The list holds addresses of this object's own members, so its entries are valid just as long as
// the object is.
VtlDrawTools::VtlDrawTools()
    : list{&rectTool, &elipseTool, &lineTool, &polygonTool, &selectTool, &foldLineTool, &freeLineTool,
           &lineCircleTool, &roundedRectTool, &arcTool}
{
}

// Returns null for a type without a tool. The order of the list matters only if two tools had the
// same type, as the first match wins.
VtlDrawTool *VtlDrawTools::findTool(int type) const
{
    for (VtlDrawTool *tool : list) {
        if (tool->type == type)
            return tool;
    }
    return nullptr;
}

VtlDrawTool::VtlDrawTool(VtlDrawTools &tools, int type) : tools(tools), type(type)
{
}

// Changes the first view alone; other views of the same scene keep their cursor.
void VtlDrawTool::setViewCursor(QGraphicsScene *scene, int shape)
{
    if (!scene)
        return;
    const QList<QGraphicsView *> views = scene->views();
    if (!views.isEmpty())
        views.first()->setCursor(Qt::CursorShape(shape));
}

void VtlDrawTool::mousePressEvent(QGraphicsScene *, QGraphicsSceneMouseEvent *) {}

void VtlDrawTool::mouseMoveEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *)
{
    setViewCursor(scene, Qt::CrossCursor);
}

// By default a release ends the tool. Tools that need several clicks override this so that they
// stay active.
void VtlDrawTool::mouseReleaseEvent(QGraphicsScene *, QGraphicsSceneMouseEvent *)
{
    tools.currentType = Select;
}

void VtlDrawTool::mouseDoubleClickEvent(QGraphicsScene *, QGraphicsSceneMouseEvent *) {}

// Subclasses clear their own item and points first and then call this, which hands control back to
// the select tool.
void VtlDrawTool::endDrawing(QGraphicsScene *scene)
{
    tools.currentType = Select;
    setViewCursor(scene, Qt::ArrowCursor);
}

void VtlDrawTool::removeRubberRect(QGraphicsScene *scene)
{
    if (!rubberItem)
        return;
    // A scene that went took its rubber rectangle with it.
    if (!rubberScene) {
        // Just the pointer is cleared: the item was destroyed with its scene, and deleting it
        // again would free it twice.
        rubberItem = nullptr;
        return;
    }
    if (VtlDrawScene *s = drawScene(scene))
        s->removeItemAndTrackers(rubberItem);
    else if (rubberItem->scene())
        rubberItem->scene()->removeItem(rubberItem);
    // Taking an item out of a scene hands its ownership to the caller, so it is deleted here after
    // the removal.
    delete rubberItem;
    rubberItem = nullptr;
}

// Rebuilds the rectangle for each pointer position instead of changing it, so the old one has to
// go first or a trail of them would remain.
void VtlDrawTool::showRubberRect(QPointF current, QGraphicsScene *scene)
{
    VtlDrawScene *s = drawScene(scene);
    if (!s)
        return;
    removeRubberRect(scene);
    const QPointF start = s->gestureStartPos;
    // Works for a drag in any direction: a start at (100, 100) and a pointer at (60, 130) give the
    // corner (60, 100) and the size 40 by 30.
    const QRectF r(qMin(start.x(), current.x()), qMin(start.y(), current.y()), qAbs(current.x() - start.x()),
                   qAbs(current.y() - start.y()));
    auto *rect = new QRectItem(r, nullptr);
    rect->setPattern(0);
    rect->setLineType(3);
    rect->setLineColor(QColor(255, 0, 0, 255));
    rubberItem = rect;
    // Remembered together with the item, so that removeRubberRect can tell whether the scene still
    // exists.
    rubberScene = s;
    s->addItemWithZ(rect, -1);
    // The preview must not be picked or dragged while the real shape is being drawn.
    rect->setFlag(QGraphicsItem::ItemIsSelectable, false);
    rect->setFlag(QGraphicsItem::ItemIsMovable, false);
}

// Common entry for new shapes. The ID is fetched once, written to the item before it joins the
// scene, and reserved afterwards, so the next shape gets another one. It does not push a command;
// callers do that.
void VtlDrawTool::addNewShape(VtlDrawScene *scene, QGraphicsItem *item)
{
    SceneHost *host = SceneHost::of(scene);
    const int id = host->nextItemId();
    if (VtlDrawItemBase *base = VtlDrawScene::drawBase(item))
        base->itemId = id;
    scene->addItemWithZ(item, -1);
    host->reserveItemId(id, false);
    item->setFlag(QGraphicsItem::ItemIsSelectable, true);
    item->setFlag(QGraphicsItem::ItemIsMovable, true);
}

// Adds a handle for a vertex given in scene coordinates. Does nothing if the item has handles
// turned off, so callers need not check. Handles must be added in vertex order, because the select
// tool uses their number as the vertex number.
void VtlDrawTool::addPointHandle(QGraphicsScene *scene, QGraphicsItem *item, QPointF scenePos)
{
    VtlDrawItemBase *base = VtlDrawScene::drawBase(item);
    if (!base || !base->handlesEnabled || !scene)
        return;
    base->appendHandle(new VtlDrawTackerRect(scenePos));
    base->reattachTrackers(scene);
}

// --- drag tools ---

void VtlDrawDragTool::mousePressEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    scene->clearSelection();
    event->accept();
}

void VtlDrawDragTool::mouseMoveEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event)
{
    VtlDrawScene *s = drawScene(scene);
    // Without a pressed button the move only sets the cursor, and no preview appears.
    if (s && s->buttonDown)
        showRubberRect(event->scenePos(), scene);
    VtlDrawTool::mouseMoveEvent(scene, event);
}

// Makes the shape from the stored press and release positions, adds it to the scene and returns
// it, or null for a type it does not draw. Pushing the command and selecting are left to
// mouseReleaseEvent.
QGraphicsItem *VtlDrawDragTool::buildShape(VtlDrawScene *scene, QGraphicsSceneMouseEvent *event)
{
    const QPointF p = scene->pressPos;
    const QPointF r = scene->releasePos;
    const double w = qAbs(r.x() - p.x());
    const double h = qAbs(r.y() - p.y());
    const QPointF t(qMin(p.x(), r.x()), qMin(p.y(), r.y()));
    // One side above 10 is enough to count as a drag, so 30 by 4 is taken as drawn. At 10 by 10 or
    // less the press is treated as a click and the shape gets its default size.
    const bool sized = w > 10.0 || h > 10.0;
    switch (type) {
    case Rect: {
        // For a click the far corner is the press point plus 100. A press at (50, 50) released at
        // (55, 48) gives the corner (50, 48) and the size 100 by 102.
        const QRectF rect = sized ? QRectF(t.x(), t.y(), w, h)
                                  : QRectF(t.x(), t.y(), p.x() + 100 - t.x(), p.y() + 100 - t.y());
        auto *item = new QRectBasicItem(rect, nullptr);
        addNewShape(scene, item);
        item->createTrackers(1, scene, item->sceneBoundingRect());
        return item;
    }
    case Ellipse: {
        auto *item = new QElipseBasicItem(QRectF(t.x(), t.y(), 100, 100));
        addNewShape(scene, item);
        item->createTrackers(1, scene, item->mapRectToScene(item->rect()));
        // The ellipse starts at 100 by 100 and already has its trackers; a real drag then changes
        // width and height through the setters.
        if (sized) {
            item->setWidth(w);
            item->setHeight(h);
        }
        return item;
    }
    case RoundedRect: {
        auto *item = new QRoundedRectBasic();
        item->setBackColor(QColor(255, 255, 255, 255));
        item->setPos(t);
        addNewShape(scene, item);
        item->createTrackers(1, scene, item->sceneBoundingRect());
        if (sized) {
            item->setWidth(w);
            item->setHeight(h);
        }
        return item;
    }
    case Arc: {
        auto *item = new QArcBasicItem();
        item->setBackColor(QColor(255, 255, 255, 255));
        addNewShape(scene, item);
        item->setLineType(0);
        item->setPos(t);
        item->createTrackers(1, scene, item->mapRectToScene(item->rect()));
        if (sized) {
            const QRectF b = item->boundingRect();
            // The arc keeps the proportions of its bounding rectangle and the longer drag side
            // leads. With a ratio of 2, a drag of 80 by 30 gives 80 by 40, and one of 20 by 60
            // gives 120 by 60. An empty height falls back to 1.
            const double ratio = b.height() > 0 ? b.width() / b.height() : 1.0;
            if (w > h) {
                item->setWidth(w);
                item->setHeight(w / ratio);
            } else {
                item->setWidth(h * ratio);
                item->setHeight(h);
            }
        }
        return item;
    }
    case Line: {
        // Lines do not use the limit of 10: even a short drag gives a line of that length. Only
        // when both points coincide is a diagonal of 100 by 100 drawn instead.
        const QPointF e = samePoint(r, p) ? p + QPointF(100, 100) : r;
        QPainterPath path(p);
        path.lineTo(e);
        auto *item = new QLineBasicItem(path, nullptr);
        addNewShape(scene, item);
        // Start first, then end, to match the order of the vertices in the path.
        addPointHandle(scene, item, p);
        addPointHandle(scene, item, e);
        event->accept();
        return item;
    }
    default:
        return nullptr;
    }
}

void VtlDrawDragTool::mouseReleaseEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event)
{
    // The preview goes before the shape is built, so it cannot remain in the scene on the early
    // return.
    removeRubberRect(scene);
    VtlDrawScene *s = drawScene(scene);
    if (!s)
        return;
    if (QGraphicsItem *item = buildShape(s, event)) {
        pushAdd(scene, item);
        item->setSelected(true);
    }
    setViewCursor(scene, Qt::ArrowCursor);
    tools.currentType = Select;
}

// --- polygon and polyline ---

void VtlDrawPointsTool::applyPoints()
{
    // The points are kept in scene coordinates and mapped into the item on each call, so they stay
    // correct if the item has a position of its own. A single point gives a polyline that has a
    // start and no segment.
    if (!item || points.isEmpty())
        return;
    if (auto *polygon = dynamic_cast<QPolygonBasicItem *>(item)) {
        QPolygonF local;
        for (const QPointF &p : std::as_const(points))
            local << polygon->mapFromScene(p);
        polygon->setPolygon(local);
    } else if (auto *line = dynamic_cast<QFoldLineBasicItem *>(item)) {
        QPainterPath path(line->mapFromScene(points.first()));
        for (int i = 1; i < points.size(); ++i)
            path.lineTo(line->mapFromScene(points.at(i)));
        line->setPath(path);
    }
}

void VtlDrawPointsTool::mousePressEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event)
{
    const QPointF q = event->scenePos();
    // A second press on the same spot, as in a double click, must not add another vertex. The left
    // button merely keeps the drawing open; the right one ends it without a further handle.
    if (samePoint(lastClick, q)) {
        if (event->button() == Qt::LeftButton) {
            if (item)
                item->setSelected(true);
            event->accept();
            return;
        }
        if (event->button() == Qt::RightButton) {
            if (item)
                item->setSelected(true);
            event->accept();
            item = nullptr;
            points.clear();
            tools.multiPointActive = 0;
            tools.currentType = Select;
            return;
        }
    }
    lastClick = q;
    if (event->button() == Qt::LeftButton) {
        if (item) {
            // The last entry follows the pointer. After a press at A and moves to B the list is A,
            // B; a press at B makes it A, B, B, where the middle one is now fixed and the last one
            // follows the next moves.
            points.append(q);
            item->setSelected(true);
            event->accept();
            addPointHandle(scene, item, q);
            return;
        }
        VtlDrawScene *s = drawScene(scene);
        if (!s)
            return;
        points.clear();
        points.append(q);
        // First press: the item starts with this one point.
        if (type == Polygon)
            item = new QPolygonBasicItem(QPolygonF(points));
        else
            item = new QFoldLineBasicItem(QPainterPath(q), nullptr);
        addNewShape(s, item);
        addPointHandle(scene, item, q);
        // The command is pushed with the first point. Later presses extend the same item and push
        // nothing more, so the whole drawing is one command.
        pushAdd(scene, item);
        scene->clearSelection();
        item->setSelected(true);
        event->accept();
        tools.multiPointActive = 1;
        return;
    }
    if (event->button() == Qt::RightButton) {
        if (item) {
            // The right button ends the drawing where the pointer last was. That point is already
            // in the list through the moves, so it needs a handle but no new entry.
            addPointHandle(scene, item, q);
            scene->clearSelection();
            item->setSelected(true);
            event->accept();
        }
        // Lets go of the item without deleting it, since it now belongs to the scene.
        item = nullptr;
        points.clear();
        tools.currentType = Select;
        tools.multiPointActive = 0;
    }
}

void VtlDrawPointsTool::mouseMoveEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event)
{
    if (item) {
        // The first move after the first press adds the point that follows the pointer; later
        // moves overwrite it, so moving alone does not add vertices.
        if (points.size() < 2)
            points.append(event->scenePos());
        else
            points.last() = event->scenePos();
        applyPoints();
        item->setSelected(true);
        event->accept();
    }
    VtlDrawTool::mouseMoveEvent(scene, event);
}

void VtlDrawPointsTool::endDrawing(QGraphicsScene *scene)
{
    if (item && !points.isEmpty()) {
        VtlDrawItemBase *base = VtlDrawScene::drawBase(item);
        // When drawing is ended from outside, the following point may not have its handle yet.
        // Comparing the two counts adds it just in that case.
        if (base && base->handles.size() < points.size())
            addPointHandle(scene, item, points.last());
    }
    item = nullptr;
    points.clear();
    tools.multiPointActive = 0;
    VtlDrawTool::endDrawing(scene);
}

// --- free line ---

void VtlDrawFreeLineTool::finish(QGraphicsScene *, QGraphicsSceneMouseEvent *event)
{
    // The event may be null, so it is accepted only if there is one.
    if (event)
        event->accept();
    item = nullptr;
    points.clear();
    moveCount = 0;
    tools.currentType = Select;
}

void VtlDrawFreeLineTool::mousePressEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        // A left press starts a line if none is open; if one is, the press selects it and ends the
        // drawing.
        if (!item) {
            VtlDrawScene *s = drawScene(scene);
            if (!s)
                return;
            const QPointF q = event->scenePos();
            points.clear();
            points.append(q);
            item = new QFreeLineBasicItem(QPainterPath(q), nullptr);
            addNewShape(s, item);
            addPointHandle(scene, item, q);
            pushAdd(scene, item);
            scene->clearSelection();
            item->setSelected(true);
            event->accept();
            return;
        }
        scene->clearSelection();
        item->setSelected(true);
        finish(scene, event);
        return;
    }
    if (event->button() == Qt::RightButton) {
        if (item) {
            scene->clearSelection();
            item->setSelected(true);
        }
        finish(scene, event);
    }
}

void VtlDrawFreeLineTool::mouseMoveEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event)
{
    if (item) {
        bool record = true;
        if (item->handlesEnabled) {
            // With handles on, three moves are skipped and the fourth is recorded with a handle,
            // so points and handles stay equal in number. With handles off, each move is recorded.
            if (++moveCount <= 3) {
                record = false;
            } else {
                moveCount = 0;
                addPointHandle(scene, item, event->scenePos());
            }
        }
        if (record) {
            points.append(event->scenePos());
            // The path is rebuilt from all points, since they are held in scene coordinates and
            // must be mapped into the item.
            QPainterPath path(item->mapFromScene(points.first()));
            for (int i = 1; i < points.size(); ++i)
                path.lineTo(item->mapFromScene(points.at(i)));
            item->setPath(path);
            item->setSelected(true);
            event->accept();
        }
    }
    VtlDrawTool::mouseMoveEvent(scene, event);
}

void VtlDrawFreeLineTool::mouseReleaseEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event)
{
    // The finished line ends up as the only selected item; if no line was open, the selection is
    // just emptied.
    scene->clearSelection();
    if (item)
        item->setSelected(true);
    finish(scene, event);
}

void VtlDrawFreeLineTool::endDrawing(QGraphicsScene *scene)
{
    item = nullptr;
    points.clear();
    moveCount = 0;
    VtlDrawTool::endDrawing(scene);
}

// --- curve line ---

void VtlDrawLineCircleTool::finish(QGraphicsScene *scene)
{
    // The guide belongs to this tool, so it is taken out of the scene and deleted, along with any
    // preview segment not yet fixed. The curve itself stays in the scene.
    if (guide) {
        if (guide->scene())
            guide->scene()->removeItem(guide);
        delete guide;
        guide = nullptr;
    }
    delete path;
    path = nullptr;
    if (item) {
        // Unlike shapes that go through addNewShape, the curve gets these flags when it is
        // finished. They are set before setSelected, because Qt ignores selecting an item that is
        // not selectable.
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        item->setFlag(QGraphicsItem::ItemIsMovable, true);
        item->setSelected(true);
    }
    item = nullptr;
    points.clear();
    tools.multiPointActive = 0;
    Q_UNUSED(scene)
}

void VtlDrawLineCircleTool::mousePressEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event)
{
    const QPointF q = event->scenePos();
    if (event->button() == Qt::LeftButton) {
        VtlDrawScene *s = drawScene(scene);
        if (!s)
            return;
        buttonHeld = true;
        lastPress = q;
        // Appended on press, before it is known whether the segment will be straight or curved;
        // the release decides that.
        points.append(q);
        if (!item) {
            // The tool's own copy of the path, to which releases add segments before handing it to
            // the item.
            path = new QPainterPath(q);
            item = new QLineCircleBasicItem(*path, nullptr);
            SceneHost *host = SceneHost::of(scene);
            const int id = host->nextItemId();
            item->itemId = id;
            s->addItemWithZ(item, -1);
            host->reserveItemId(id, false);
            pushAdd(scene, item);
            scene->clearSelection();
            item->setSelected(true);
            tools.multiPointActive = 1;
        }
        if (!guide) {
            // A separate item for the preview. It is not pushed as a command and gets no ID here.
            guide = new QLineCircleBasicItem(QPainterPath(q), nullptr);
            scene->addItem(guide);
        }
        addPointHandle(scene, item, q);
        event->accept();
        return;
    }
    if (event->button() == Qt::RightButton) {
        tools.currentType = Select;
        finish(scene);
        setViewCursor(scene, Qt::ArrowCursor);
        // Taken, or the view would start a rubber band that drops the finished curve's selection.
        event->accept();
    }
}

void VtlDrawLineCircleTool::mouseMoveEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event)
{
    VtlDrawTool::mouseMoveEvent(scene, event);
    const QPointF m = event->scenePos();
    // Movement of up to 25, counted as horizontal plus vertical distance from the last press, is
    // ignored, so a slightly shaky click does not become a curve.
    if (points.isEmpty() || (lastPress - m).manhattanLength() <= 25.0 || !guide)
        return;
    // With the button held the last segment is bent. The first point has no segment before it, so
    // there is nothing to bend.
    if (buttonHeld) {
        if (points.size() < 2)
            return;
        curvePending = true;
        const QPointF l = points.last();
        // The control point is the pointer mirrored at the last point: for l = (100, 100) and m =
        // (130, 120), k is (70, 80). The curve thus arrives at l heading towards the pointer.
        const QPointF k = 2 * l - m;
        const QPointF a = points.at(points.size() - 2);
        QPainterPath p(a);
        p.cubicTo(a, k, l);
        guide->setPath(p);
    } else {
        // With the button up, a straight preview runs from the last point to the pointer.
        QPainterPath p(points.last());
        p.lineTo(m);
        guide->setPath(p);
    }
}

void VtlDrawLineCircleTool::mouseReleaseEvent(QGraphicsScene *, QGraphicsSceneMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Cleared before the early return, so that releasing after the first point also switches the
    // moves to the straight preview.
    buttonHeld = false;
    if (points.size() <= 1 || !path || !item)
        return;
    const QPointF m = event->scenePos();
    if (curvePending) {
        curvePending = false;
        const QPointF l = points.last();
        const QPointF k = 2 * l - m;
        // The control point goes before the end point: a, l becomes a, k, l. The start is
        // therefore third from the end, and the end point stays last, where the next segment
        // begins.
        points.insert(points.size() - 1, k);
        const QPointF a = points.at(points.size() - 3);
        path->moveTo(a);
        path->cubicTo(a, k, l);
        item->setPath(*path);
        // A line from l to itself empties the preview until the next move.
        QPainterPath g(l);
        g.lineTo(l);
        guide->setPath(g);
    } else {
        QPainterPath g(m);
        g.lineTo(m);
        guide->setPath(g);
        // A straight segment joins the last two pressed points; where the button was released does
        // not matter.
        path->moveTo(points.at(points.size() - 2));
        path->lineTo(points.last());
        item->setPath(*path);
    }
}

void VtlDrawLineCircleTool::endDrawing(QGraphicsScene *scene)
{
    // Segments already fixed are kept and the curve is selected; then the base class switches back
    // to the select tool.
    finish(scene);
    VtlDrawTool::endDrawing(scene);
}
