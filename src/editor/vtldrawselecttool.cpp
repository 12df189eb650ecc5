/*
 * Turns mouse input on the scene into picking, moving, Ctrl duplication and handle resizing, and
 * holds the geometry for scaling groups and matching sizes. A press decides the gesture and stores
 * the grabbed handle; moves read both and reshape the single selected item according to its kind;
 * a release puts both back to idle. Frames, pointer positions and handle hits are in scene
 * coordinates and are mapped into the item before its geometry is set. When a resize turns an item
 * over, the stored handle is renumbered, because the next move starts again from the item's new
 * frame.
 */
#include "editor/vtldrawselecttool.h"
#include "items/controlids.h"

#include <QDebug>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>

#include "editor/additemcommand.h"
#include "editor/itemdialogs.h"
#include "editor/scenehost.h"
#include "editor/vtldrawscene.h"
#include "items/graphicsmultipathitem.h"
#include "items/graphicspathitemext.h"
#include "items/graphicspolygonitemnorext.h"
#include "items/itemscaling.h"
#include "items/itemtools.h"
#include "items/qarcbasicitem.h"
#include "items/qarcitem.h"
#include "items/qelipsebasicitem.h"
#include "items/qelipseitem.h"
#include "items/qfoldlinebasicitem.h"
#include "items/qfoldlineitem.h"
#include "items/qfreelinebasicitem.h"
#include "items/qfreelineitem.h"
#include "items/qitemgroup.h"
#include "items/qlinebasicitem.h"
#include "items/qlinecirclebasicitem.h"
#include "items/qlinecircleitem.h"
#include "items/qlineitem.h"
#include "items/qpolygonbasicitem.h"
#include "items/qpolygonitem.h"
#include "items/qrectbasicitem.h"
#include "items/qrectitem.h"
#include "items/qroundedrect.h"
#include "items/qroundedrectbasic.h"
#include "items/qsimpletextitem.h"
#include "items/vtldrawhandlelayer.h"
#include "items/vtldrawlineex.h"
#include "items/vtldrawlinetackerrect.h"
#include "items/vtlitemdata.h"

namespace {

// Sorts item types by how they are reshaped: KBox and KArc through a rectangle, KGroup by scaling
// its children, KLine, KPathLine and KPolygon vertex by vertex, KCurve through its own point
// editing. KNone marks items that get no handle work.
enum Kind { KNone, KBox, KArc, KGroup, KLine, KPathLine, KPolygon, KCurve };

// Null and unlisted types both give KNone, so the result of a lookup can be passed straight in. A
// new item type must be listed here before its handles respond, and a new kind also needs a branch
// in mouseMoveEvent.
Kind kindOf(QGraphicsItem *item)
{
    if (!item)
        return KNone;
    switch (item->type()) {
    case QRectItem::Type: case QRectBasicItem::Type: case QElipseItem::Type: case QElipseBasicItem::Type:
    case QRoundedRect::Type: case QRoundedRectBasic::Type: case QSimpleTextItem::Type: return KBox;
    case QArcItem::Type: case QArcBasicItem::Type: return KArc;
    case QItemGroup::Type: return KGroup;
    case QLineItem::Type: case QLineBasicItem::Type: return KLine;
    case QFoldLineItem::Type: case QFoldLineBasicItem::Type: case QFreeLineItem::Type: case QFreeLineBasicItem::Type:
        return KPathLine;
    case QPolygonItem::Type: case QPolygonBasicItem::Type: return KPolygon;
    case QLineCircleItem::Type: case QLineCircleBasicItem::Type: return KCurve;
    default: return KNone;
    }
}

// Hit testing needs a view transform for items that ignore the view's scaling. The first view
// supplies it even if the scene is shown in several; with no view the identity is used. The hit
// may be part of a group, so callers that want the whole group pass it to topAncestor.
QGraphicsItem *itemUnder(QGraphicsScene *scene, QPointF pos)
{
    const QList<QGraphicsView *> views = scene->views();
    return VtlDrawScene::itemAtPoint(scene, pos, views.isEmpty() ? QTransform() : views.first()->transform());
}

// Gives 0 for items of neither class; resizeBox raises that to 1 before using it as a limit.
int penMinimum(QGraphicsItem *item)
{
    if (auto *ellipse = dynamic_cast<QElipseItem *>(item))
        return ellipse->lineWidth();
    if (auto *rounded = dynamic_cast<QRoundedRect *>(item))
        return rounded->lineWidth();
    return 0;
}

// The editor's scene keeps its selection list between changes; a drag asks at every step.
QList<QGraphicsItem *> selectionOf(QGraphicsScene *scene)
{
    if (auto *s = qobject_cast<VtlDrawScene *>(scene))
        return s->selection();
    return scene->selectedItems();
}

// Checked before handle work and before matching sizes. Picking and selecting do not ask, so they
// keep working while the host is compiling.
bool editsRefused(const QGraphicsScene *scene)
{
    return SceneHost::of(scene)->compiling();
}

} // namespace

// Needs a non-null item: kindOf accepts null, but the fallback calls the item. The same rectangle
// is used to find a handle and as the start of a resize step, so both uses must keep agreeing or
// the dragged edge would start from a different place than its handle.
QRectF VtlDrawSelectTool::handleFrame(QGraphicsItem *item)
{
    if (kindOf(item) == KArc) {
        if (auto *arc = dynamic_cast<QArcItem *>(item))
            return item->mapRectToScene(arc->rect());
    }
    return item->sceneBoundingRect();
}

bool VtlDrawSelectTool::hasHandleWork(QGraphicsItem *item)
{
    return kindOf(item) != KNone;
}

// Returns the handle number at a scene position, or 0 for none. For a curve the question goes to
// mousePressEdit, an editing call and not a plain query; mouseMoveEvent leaves its curve branch
// before the hover test, so this path runs from a press and not from hovering.
int VtlDrawSelectTool::hitAt(QGraphicsItem *item, QPointF pos)
{
    const Kind k = kindOf(item);
    if (k == KNone)
        return 0;
    if (k == KCurve) {
        if (auto *curve = dynamic_cast<GraphicsMultiPathItem *>(item))
            return curve->mousePressEdit(pos);
        return 0;
    }
    VtlDrawItemBase *base = VtlDrawScene::drawBase(item);
    return base ? base->hitHandle(pos, handleFrame(item), true) : 0;
}

void VtlDrawSelectTool::mousePressEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event)
{
    // Whatever the last gesture left behind is dropped first, since several paths below return
    // early and the later test for GestureNone relies on a fresh value.
    keepProportions = false;
    gesture = GestureNone;
    auto *s = qobject_cast<VtlDrawScene *>(scene);
    const QPointF p = s ? s->gestureStartPos : event->scenePos();

    // Any button but the left one just adjusts the selection. Pressing on an item that is already
    // selected keeps the whole selection; pressing on another one replaces it. Empty space changes
    // nothing and leaves the event unaccepted.
    if (event->button() != Qt::LeftButton) {
        QGraphicsItem *hit = itemUnder(scene, p);
        if (!hit)
            return;
        // Groups are selected as a whole, so the test and the selection both use the outermost
        // ancestor of the hit.
        QGraphicsItem *top = VtlDrawScene::topAncestor(hit);
        if (!scene->selectedItems().contains(top))
            scene->clearSelection();
        top->setSelected(true);
        event->accept();
        return;
    }

    // items() returns a list by value, so taking items out of the scene does not disturb the loop.
    for (QGraphicsItem *item : scene->items()) {
        if (item->type() == VtlDrawLineEx::Type || item->type() == VtlDrawLineTackerRect::Type)
            scene->removeItem(item);
    }

    const Qt::KeyboardModifiers mods = event->modifiers();
    QGraphicsItem *hit = itemUnder(scene, p);
    // The comparison is exact: Shift together with Ctrl does not count. Shift adds to the
    // selection and does not toggle, so a second Shift press on a selected item leaves it
    // selected.
    if (mods == Qt::ShiftModifier && hit) {
        VtlDrawScene::topAncestor(hit)->setSelected(true);
        event->accept();
        gesture = GestureMove;
    }

    // Read after the Shift step, so an item just added counts. With one item selected before, a
    // Shift press on a second gives two here, and the handle test is skipped.
    const QList<QGraphicsItem *> selected = selectionOf(scene);
    if (selected.size() == 1) {
        QGraphicsItem *item = selected.first();
        // Handles are tested before the item under the pointer. A handle that overlaps another
        // item therefore starts a resize, and it also overrides the move chosen by Shift above.
        grabbedHandle = hitAt(item, p);
        if (grabbedHandle != 0) {
            // Asked once per press and kept for the drag; only the group branch of the move
            // handler uses it.
            keepProportions = ItemDialogs::keepsProportions(item);
            gesture = GestureResize;
            event->accept();
            return;
        }
        // The result is not needed: with or without a copy, gesture is still GestureNone unless
        // Shift set it, and the block below picks the move.
        tryDuplicate(s, event, item);
    } else if (selected.size() > 1) {
        if (hit && VtlDrawScene::topAncestor(hit)->isSelected())
            event->accept();
    }

    if (gesture == GestureNone) {
        // Looked up again because tryDuplicate may have put a new item at this position since the
        // first lookup.
        hit = itemUnder(scene, p);
        if (hit) {
            gesture = GestureMove;
            if (mods == Qt::ShiftModifier && !hit->isSelected())
                hit->setSelected(true);
        } else {
            if (mods != Qt::ShiftModifier)
                scene->clearSelection();
            // A press on empty space. Shift keeps the current selection so that the band can add
            // to it; without Shift the selection is emptied.
            gesture = GestureRubberBand;
        }
    }
}

// Copies the selected item if the press has exactly Ctrl held, the scene allows it and the pointer
// is on that item. False means nothing was added to the scene and the selection is unchanged.
bool VtlDrawSelectTool::tryDuplicate(VtlDrawScene *scene, QGraphicsSceneMouseEvent *event, QGraphicsItem *selected)
{
    if (!scene || event->modifiers() != Qt::ControlModifier || !scene->bCtrlDragCopy)
        return false;
    // The hit is raised to its outermost ancestor, so pressing on a child of the selected group
    // copies the group. A press elsewhere must not copy, although one item is selected.
    QGraphicsItem *hit = itemUnder(scene, scene->gestureStartPos);
    if (!hit || VtlDrawScene::topAncestor(hit) != selected)
        return false;
    QGraphicsItem *copy = nullptr;
    const int t = selected->type();
    // Groups and texts are cloned through ItemTools and get their flags here; the other kinds use
    // their own Clone(). If neither yields an item, the function gives up before any ID is taken.
    if (t == QItemGroup::Type || t == QSimpleTextItem::Type) {
        ItemTools::cloneItem(copy, selected);
        if (copy) {
            copy->setFlag(QGraphicsItem::ItemIsSelectable, true);
            copy->setFlag(QGraphicsItem::ItemIsMovable, true);
        }
    } else if (kindOf(selected) != KNone) {
        if (VtlDrawItemBase *base = VtlDrawScene::drawBase(selected))
            copy = base->Clone();
    }
    if (!copy)
        return false;
    // A copy is a new item of the project: it never shares the source's ID.
    SceneHost *host = SceneHost::of(scene);
    // The ID is set and reserved before the copy enters the scene, so the scene does not see it
    // with a borrowed ID.
    if (VtlDrawItemBase *base = VtlDrawScene::drawBase(copy)) {
        base->itemId = host->nextItemId();
        host->reserveItemId(base->itemId, true);
    }
    scene->addItemWithZ(copy, -1);
    // The ID above covers the copy itself; what ControlIds::leaves finds in it is renumbered one
    // by one, which matters for a group whose children were copied too.
    for (QGraphicsItem *leaf : ControlIds::leaves(copy))
        VtlDrawScene::renewItemId(leaf);
    // The selection passes from the source to the copy, so the source is not dragged along and
    // stays where it was.
    selected->setSelected(false);
    copy->setSelected(true);
    // Pushed once the copy has its IDs and is in the scene, so the command records a finished
    // item.
    host->pushCommand(new addItemToScence(scene, copy, true));
    scene->pressDuplicate = copy;
    return true;
}

// The tables follow handles numbered 1 to 8 around the frame, with 1, 3, 5, 7 at the corners and
// 2, 4, 6, 8 at the edges. Flip 1 swaps left and right, 16 top and bottom, 17 both. Dragging
// handle 4 across the opposite edge gives flip 1 and lr[4] = 8, so the next move goes on pulling
// the edge under the pointer. Index 0 is a filler for "no handle".
void VtlDrawSelectTool::mirrorHandle(int flip)
{
    static const int lr[9] = {0, 3, 2, 1, 8, 7, 6, 5, 4};
    static const int tb[9] = {0, 7, 6, 5, 4, 3, 2, 1, 8};
    static const int both[9] = {0, 5, 6, 7, 8, 1, 2, 3, 4};
    // Polylines and polygons use grabbedHandle as a vertex number, which can exceed 8; this guard
    // keeps such a value out of the tables.
    if (grabbedHandle < 1 || grabbedHandle > 8)
        return;
    switch (flip) {
    case 1: grabbedHandle = lr[grabbedHandle]; break;
    case 16: grabbedHandle = tb[grabbedHandle]; break;
    case 17: grabbedHandle = both[grabbedHandle]; break;
    default: break;
    }
}

// One drag step for a box-like item. r is its present frame and q the pointer, both in scene
// coordinates. If the new size is refused, the item, its trackers and the grabbed handle keep
// their last accepted state.
void VtlDrawSelectTool::resizeBox(QGraphicsScene *scene, QGraphicsItem *item, const QRectF &r, QPointF q, bool ctrl)
{
    VtlDrawItemBase *base = VtlDrawScene::drawBase(item);
    if (!base)
        return;
    // The result may have a negative width or height once the handle has crossed the opposite
    // side, hence the qAbs in the tests below.
    const QRectF n = base->resizeByHandle(grabbedHandle, q, r, ctrl);
    const int t = item->type();
    if (t == QElipseItem::Type || t == QElipseBasicItem::Type || t == QRoundedRect::Type
        || t == QRoundedRectBasic::Type) {
        // Ellipses and rounded rectangles must stay larger than two line widths in both
        // directions. With a line width of 3, a width of 6 is refused and 7 is accepted; a width
        // of 0 is treated as 1.
        const int w = qMax(penMinimum(item), 1);
        if (qAbs(n.width()) <= 2 * w || qAbs(n.height()) <= 2 * w)
            return;
    }
    QRectF local = item->mapRectFromScene(n);
    // mapRect normalises; keep the sign of the dragged rectangle to know about a turn-over.
    local = QRectF(item->mapFromScene(n.topLeft()), n.size());
    // Makes the size positive and tells which sides were swapped. The setters below therefore get
    // an upright rectangle, and the swap is kept for mirrorHandle.
    const int flip = VtlDrawItemBase::normalizeRect(local);
    if (auto *rect = dynamic_cast<QRectItem *>(item))
        rect->setRect(local);
    else if (auto *ellipse = dynamic_cast<QElipseItem *>(item))
        ellipse->setRect(local);
    else if (auto *rounded = dynamic_cast<QRoundedRect *>(item))
        rounded->setRect(local);
    else if (auto *text = dynamic_cast<QSimpleTextItem *>(item))
        text->setRect(local);
    scene->update();
    // Trackers live in the scene, so they get the scene rectangle n and not the local one.
    base->placeTrackers(n.normalized(), scene);
    // Last, because everything above still refers to the handle number the step began with.
    mirrorHandle(flip);
}

// Handles both hovering and dragging: with GestureNone it looks for a handle to choose the cursor,
// with GestureResize it reshapes the item. The frame is read afresh on each call, so a drag is a
// chain of small steps and not one change measured from the press.
void VtlDrawSelectTool::mouseMoveEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event)
{
    const QPointF q = event->scenePos();
    const QList<QGraphicsItem *> selected = selectionOf(scene);
    QGraphicsItem *item = selected.size() == 1 ? selected.first() : nullptr;
    // True while hovering or resizing with exactly one movable item of a known kind. The rubber
    // band and the move gesture skip the block, as does a host that is compiling.
    const bool handleWork = item && gesture != GestureRubberBand && gesture != GestureMove
                            && (item->flags() & QGraphicsItem::ItemIsMovable) && kindOf(item) != KNone
                            && !editsRefused(scene);
    // A hovered handle keeps its own cursor: handles are no items, so what lies under the
    // pointer would otherwise set another one.
    bool onHandle = false;
    if (handleWork) {
        const QRectF r = handleFrame(item);
        switch (grabbedHandle) {
        // Bit 1 says the height is being dragged, bit 16 the width; a corner sets both, giving 17.
        // resizeGroupByHandle reads the bits to decide which side follows the other. Hovering,
        // with handle 0, leaves the last value in place.
        case 1: case 3: case 5: case 7: resizeAxes = 17; break;
        case 2: case 6: resizeAxes = 1; break;
        case 4: case 8: resizeAxes = 16; break;
        default: break;
        }
        const bool ctrl = event->modifiers() == Qt::ControlModifier;
        const bool shift = event->modifiers() == Qt::ShiftModifier;
        const Kind k = kindOf(item);
        // Curves get each move, hovering included, and decide themselves what to do with it. The
        // return also keeps the cursor code below from running for them.
        if (k == KCurve) {
            if (auto *curve = dynamic_cast<GraphicsMultiPathItem *>(item))
                curve->mouseMoveEdit(scene, q);
            scene->update();
            if (auto *s = qobject_cast<VtlDrawScene *>(scene))
                s->selItemsChanged();
            return;
        }
        if (gesture == GestureNone) {
            // Hovering: a found handle sets its own cursor and onHandle, which stops the last
            // block from replacing it. If none is found, the arrow set here may still be changed
            // there.
            const int h = hitAt(item, q);
            if (h < 1) {
                setViewCursor(scene, Qt::ArrowCursor);
            } else if (VtlDrawItemBase *base = VtlDrawScene::drawBase(item)) {
                const QList<QGraphicsView *> views = scene->views();
                if (!views.isEmpty())
                    views.first()->setCursor(base->handleCursor(h));
                onHandle = true;
            }
        } else if (grabbedHandle != 0 && gesture == GestureResize) {
            switch (k) {
            case KBox:
                resizeBox(scene, item, r, q, ctrl);
                break;
            case KArc:
                if (auto *arc = dynamic_cast<QArcItem *>(item)) {
                    // The last argument is fixed to true, where boxes pass the state of Ctrl; the
                    // key thus makes no difference for arcs.
                    const QRectF n = arc->resizeByHandle(grabbedHandle, q, r, true);
                    // A nearly flat arc is not applied. The step is dropped and the arc keeps its
                    // last size until the pointer moves on.
                    if (qAbs(n.width()) <= 0.5 || qAbs(n.height()) <= 0.5) {
                        scene->update();
                        break;
                    }
                    QRectF local(item->mapFromScene(n.topLeft()), n.size());
                    const int flip = VtlDrawItemBase::normalizeRect(local);
                    arc->setRect(local);
                    arc->placeTrackers(n.normalized(), scene);
                    scene->update();
                    mirrorHandle(flip);
                }
                break;
            case KGroup:
                resizeGroupByHandle(scene, item, r, grabbedHandle, q, ctrl, keepProportions);
                break;
            case KLine:
                if (auto *line = dynamic_cast<QLineItem *>(item)) {
                    // Snapping is switched on just for these two calls. Both need it, so that the
                    // vertex and its tracker land on the same point, and it is cleared again so
                    // that later vertex changes are not snapped.
                    line->axisSnap = shift;
                    line->moveVertex(grabbedHandle, q);
                    line->moveVertexTracker(grabbedHandle, q);
                    line->axisSnap = false;
                    // The end arrow depends on the line's end, so it is applied again after the
                    // vertex has moved.
                    line->applyEndArrow();
                    scene->update();
                }
                break;
            case KPathLine:
                if (auto *line = dynamic_cast<GraphicsPathItemExt *>(item)) {
                    // For this kind the handle number is the vertex number, so it may go beyond 8.
                    line->moveVertex(grabbedHandle, q);
                    line->moveVertexTracker(grabbedHandle, q);
                    line->applyEndArrow();
                    scene->update();
                }
                break;
            case KPolygon:
                if (auto *polygon = dynamic_cast<QPolygonItem *>(item)) {
                    polygon->moveVertex(grabbedHandle, q);
                    polygon->moveVertexTracker(grabbedHandle, q);
                    polygon->setPattern(polygon->pattern());
                    scene->update();
                }
                break;
            default:
                break;
            }
        }
    }
    // What lies under a hovering pointer decides its shape.
    if (grabbedHandle == 0 && gesture == GestureNone && !onHandle) {
        QGraphicsItem *under = itemUnder(scene, q);
        // Over a handle layer or line tracker neither branch applies, and the cursor stays as it
        // is.
        if (!under)
            setViewCursor(scene, Qt::ArrowCursor);
        else if (under->type() != VtlDrawHandleLayer::Type && under->type() != VtlDrawLineTackerRect::Type)
            setViewCursor(scene, Qt::SizeAllCursor);
    } else if (gesture == GestureMove) {
        // This branch asks for a repaint and does not change any position.
        scene->update();
    }
}

// Point editing of a curve is closed while the curve is still the one selected item. The gesture
// and handle are then cleared for any button, which returns the move handler to hovering.
void VtlDrawSelectTool::mouseReleaseEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        const QList<QGraphicsItem *> selected = selectionOf(scene);
        if (selected.size() == 1 && kindOf(selected.first()) == KCurve) {
            if (auto *curve = dynamic_cast<GraphicsMultiPathItem *>(selected.first()))
                curve->finishPointEdit();
        }
    }
    gesture = GestureNone;
    grabbedHandle = 0;
    setViewCursor(scene, Qt::ArrowCursor);
}

// Reacts to the left button with exactly Shift. It selects the hit item itself, without going up
// to its outermost ancestor as a press does.
void VtlDrawSelectTool::mouseDoubleClickEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || event->modifiers() != Qt::ShiftModifier)
        return;
    if (QGraphicsItem *hit = itemUnder(scene, event->scenePos()); hit && !hit->isSelected())
        hit->setSelected(true);
}

// --- resizing geometry ---

QPointF VtlDrawSelectTool::scalePointByHandle(const int &anchor, const QPointF &p, const QRectF &r,
                                              const double &sx, const double &sy)
{
    return ItemScaling::scalePointByHandle(anchor, p, r, sx, sy);
}

// Callers here pass oldRect in scene coordinates, the factors as new size over old size, and
// handle as the one being pulled, so the opposite side stays put.
void VtlDrawSelectTool::scaleChildItems(QGraphicsItem *group, const QRectF &oldRect, const double &sx,
                                        const double &sy, int handle)
{
    ItemScaling::scaleChildItems(group, oldRect, sx, sy, handle);
}

// Looks at direct children only. A result of 0 means that no child with a counted type and a pen
// was found, not that the lines are thin; resizeGroupByHandle depends on that difference.
double VtlDrawSelectTool::maxChildLineWidth(QGraphicsItem *group)
{
    double widest = 0;
    if (!group)
        return widest;
    for (QGraphicsItem *child : group->childItems()) {
        const int t = child->type();
        // These tests rely on the numeric order of the Type constants. Renumbering a type, or
        // giving a new one a number inside a range, changes what counts as a line here.
        const bool lineKind = (t >= QRectItem::Type && t <= QFreeLineItem::Type)
                              || (t >= QLineCircleItem::Type && t <= QArcItem::Type)
                              || (t >= QRectBasicItem::Type && t <= QFreeLineBasicItem::Type)
                              || (t >= QLineCircleBasicItem::Type && t <= QArcBasicItem::Type);
        if (!lineKind)
            continue;
        if (auto *shape = dynamic_cast<QAbstractGraphicsShapeItem *>(child)) {
            // Qt draws a pen of width 0 as a one-pixel line, so it counts as 1.0 and cannot be
            // mistaken for "no line found".
            const double w = shape->pen().widthF();
            widest = qMax(widest, w == 0 ? 1.0 : w);
        }
    }
    return widest;
}

// Scales a group from its old scene rectangle o to the one given by the pointer. Steps that would
// make it too small are ignored, leaving children and trackers untouched.
void VtlDrawSelectTool::resizeGroupByHandle(QGraphicsScene *scene, QGraphicsItem *group, const QRectF &o,
                                            int handle, QPointF pos, bool ctrl, bool keep)
{
    VtlDrawItemBase *base = VtlDrawScene::drawBase(group);
    if (!base)
        return;
    // Resized freely at first; proportions are applied below, so the flag is false even with Ctrl
    // held.
    QRectF n = base->resizeByHandle(handle, pos, o, false);
    if (ctrl || keep) {
        // Height over width to be held: the old one with keep, otherwise 1 for Ctrl alone. An old
        // width of 0.05 or less would give a useless quotient, so 1 is used.
        const double k = keep ? (o.width() <= 0.05 ? 1.0 : o.height() / o.width()) : 1.0;
        const double a = base->aspectRatio();
        // Bit 1 is tested first, so at corners the height leads. With o 200 by 100, k is 0.5; a
        // corner dragged to 300 by 120 gets the width 120 / 0.5 = 240 if a is 1. Pulling handle 4
        // to 300 gives the height 0.5 * 300 = 150. A size of 0 is refused by the next test.
        if (resizeAxes & 1)
            n.setWidth(k > 0.05 ? n.height() / k * a : 0);
        else if (resizeAxes & 16)
            n.setHeight(k * n.width() / a);
        else
            n.setSize(QSizeF(0, 0));
    }
    // Keeps the divisions below from dividing by zero. Negative sizes fail as well, so a group
    // cannot be turned over and needs no mirrorHandle.
    if (!(qAbs(o.width()) > 0 && qAbs(o.height()) > 0 && n.width() > 1.0 && n.height() > 1.0))
        return;
    const double sx = n.width() / o.width();
    const double sy = n.height() / o.height();
    const QRectF l = group->mapRectFromScene(n);
    const double w = maxChildLineWidth(group);
    // Without lines, 0.5 is the lower limit. Otherwise both sides must exceed twice the widest
    // line: with w = 4, a side of 8 is refused and 8.5 passes.
    if (w == 0) {
        if (!(qAbs(l.height()) > 0.5 && l.width() > 0.5))
            return;
    } else if (!(2 * w < qAbs(l.height()) && 2 * w < qAbs(l.width()))) {
        return;
    }
    // The children are scaled before the trackers are placed on the new frame n.
    scaleChildItems(group, o, sx, sy, handle);
    base->placeTrackers(n, scene);
    scene->update();
}

// Needs at least two selected items and returns null otherwise. Of several anchors the first in
// the selection list is taken.
QGraphicsItem *VtlDrawSelectTool::sameSizeReference(QGraphicsScene *scene)
{
    const QList<QGraphicsItem *> selected = scene->selectedItems();
    if (selected.size() < 2)
        return nullptr;
    // The anchor is the reference the user chose; without one, the leftmost item.
    for (QGraphicsItem *item : selected) {
        if (VtlDrawScene::isAnchorItem(item))
            return item;
    }
    QGraphicsItem *best = selected.first();
    double bestLeft = best->sceneBoundingRect().left();
    for (QGraphicsItem *item : selected) {
        const double left = item->sceneBoundingRect().left();
        // Strictly less, so among items with the same left edge the earlier one in the list stays.
        if (left < bestLeft) {
            bestLeft = left;
            best = item;
        }
    }
    qDebug() << "dLeftXCoord--------" << bestLeft << best;
    return best;
}

// The low four bits of mode multiply the width factor, the next four the height factor. Mode 17
// matches both, 1 the width and 16 the height.
void VtlDrawSelectTool::makeSameSize(int mode, QGraphicsScene *scene)
{
    if (!scene || editsRefused(scene))
        return;
    bool anchored = false;
    for (QGraphicsItem *item : scene->selectedItems())
        anchored = anchored || VtlDrawScene::isAnchorItem(item);
    QGraphicsItem *reference = sameSizeReference(scene);
    // sameSizeReference can fall back to the leftmost item, but sizes are matched only if an
    // anchor was really chosen.
    if (!anchored || !reference)
        return;
    // Measured once before the loop, so every item is compared with the same size.
    const double refW = reference->sceneBoundingRect().width();
    const double refH = reference->sceneBoundingRect().height();
    const int count = scene->selectedItems().size();
    for (int i = 0; i < count; ++i) {
        // The selection is read again for each step, and the loop stops if it has become shorter
        // than at the start.
        const QList<QGraphicsItem *> selected = scene->selectedItems();
        if (i >= selected.size())
            break;
        QGraphicsItem *item = selected.at(i);
        const QRectF r = item->sceneBoundingRect();
        // Fixed items are left alone; empty ones would cause a division by zero.
        if (!(item->flags() & QGraphicsItem::ItemIsMovable) || r.width() <= 0 || r.height() <= 0)
            continue;
        // For a reference of 100 by 40 and an item of 50 by 20, mode 1 gives sx = 2 * 1 = 2 and sy
        // = 2 * 0 = 0. The zero becomes 1 below, so the height is kept.
        double sx = refW / r.width() * (mode & 15);
        double sy = refH / r.height() * ((mode & 255) >> 4);
        if (sx <= 0)
            sx = 1;
        if (sy <= 0)
            sy = 1;
        if (item == reference)
            sx = sy = 1;
        // Built from the item's top-left corner in the scene, so that corner stays while the right
        // and bottom edges move.
        const QRectF target = item->mapRectFromScene(QRectF(r.topLeft(), QSizeF(r.width() * sx, r.height() * sy)));
        switch (item->type()) {
        case QRectItem::Type: case QRectBasicItem::Type:
            if (auto *rect = dynamic_cast<QRectItem *>(item))
                rect->setRect(target);
            break;
        case QSimpleTextItem::Type:
            if (auto *text = dynamic_cast<QSimpleTextItem *>(item))
                text->setRect(target);
            break;
        case QRoundedRect::Type: case QRoundedRectBasic::Type:
            if (auto *rounded = dynamic_cast<QRoundedRect *>(item))
                rounded->setRect(target);
            break;
        case QElipseItem::Type: case QElipseBasicItem::Type:
            if (auto *ellipse = dynamic_cast<QGraphicsEllipseItem *>(item))
                ellipse->setRect(target);
            break;
        case QArcItem::Type: case QArcBasicItem::Type:
            if (auto *arc = dynamic_cast<QArcItem *>(item)) {
                // An arc's bounds differ from the rectangle it is cut from, so target would not
                // fit; its own rectangle is multiplied instead.
                const QRectF own = arc->rect();
                arc->setRect(QRectF(own.topLeft(), QSizeF(own.width() * sx, own.height() * sy)));
            }
            break;
        case QLineItem::Type: case QFoldLineItem::Type: case QFreeLineItem::Type: case QLineBasicItem::Type:
        case QFoldLineBasicItem::Type: case QFreeLineBasicItem::Type:
            if (auto *line = dynamic_cast<GraphicsPathItemExt *>(item))
                ItemScaling::scaleLine(line, 1, r, sx, sy);
            break;
        case QPolygonItem::Type: case QPolygonBasicItem::Type:
            if (auto *polygon = dynamic_cast<QGraphicsPolygonItem *>(item)) {
                QPolygonF points = polygon->polygon();
                // Each vertex goes to the scene, is scaled there relative to anchor 1, and comes
                // back, because r and the factors belong to the scene.
                for (QPointF &p : points)
                    p = item->mapFromScene(scalePointByHandle(1, item->mapToScene(p), r, sx, sy));
                polygon->setPolygon(points);
            }
            break;
        case QLineCircleItem::Type: case QLineCircleBasicItem::Type:
            if (auto *curve = dynamic_cast<GraphicsMultiPathItem *>(item))
                ItemScaling::scaleCurve(curve, 1, r, sx, sy);
            break;
        case QItemGroup::Type:
            // Here the number names the pulled handle, not the fixed one: 5 lies opposite 1, so
            // groups grow from the same corner as the other kinds.
            scaleChildItems(item, r, sx, sy, 5);
            break;
        default:
            break;
        }
    }
}
