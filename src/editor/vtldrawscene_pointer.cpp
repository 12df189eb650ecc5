// The pointer over the scene: press, moves and release of a gesture, its recording and its
// undo step, the double click and the wheel.
#include "editor/vtldrawscene.h"
#include "editor/vtldrawscene_shared.h"

#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QGraphicsView>
#include <QSignalBlocker>
#include <algorithm>

#include "core/globals.h"
#include "editor/editorhost.h"
#include "editor/scenehost.h"
#include "editor/vtldrawtools.h"
#include "editor/tablemovedcommand.h"
#include "editor/vtldrawselecttool.h"
#include "editor/vtldrawtool.h"
#include "items/qrectitem.h"
#include "items/vtldrawhandlelayer.h"
#include "items/vtlitemdata.h"
#include "format/itemkinds.h"

using namespace VtlDrawSceneShared;

// For the length of a release: every road out of it places the squares it asked for.
struct DeferredPlacement
{
    // The flag's earlier value is kept, so when one of these stands inside another only the
    // outermost places the handles.
    explicit DeferredPlacement(VtlDrawScene *s) : scene(s), outer(s->placementDeferred)
    {
        scene->placementDeferred = true;
    }
    ~DeferredPlacement()
    {
        scene->placementDeferred = outer;
        if (!outer)
            scene->placeDeferredHandles();
    }
    VtlDrawScene *scene;
    bool outer;
};

void VtlDrawScene::wheelEvent(QGraphicsSceneWheelEvent *event)
{
    // Only Ctrl alone zooms. The event goes on to the base class in either case.
    if (event->modifiers() == Qt::ControlModifier) {
        if (event->delta() < 0)
            host()->frame().zoomOut();
        else if (event->delta() > 0)
            host()->frame().zoomIn();
    }
    QGraphicsScene::wheelEvent(event);
}

void VtlDrawScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    VtlDrawTools &tools = host()->tools();
    if (host()->compiling()) {
        event->ignore();
        return;
    }
    // The tool acts first, so the item is looked up in the scene as the tool left it.
    if (VtlDrawTool *tool = tools.findTool(tools.currentType))
        tool->mouseDoubleClickEvent(this, event);
    if (QGraphicsItem *item = itemAtPoint(this, event->scenePos()))
        emit DoubleClickItem(topAncestor(item));
    event->accept();
}

namespace {
// The lists are parallel and have to be emptied together. An empty list of positions is also how
// the release knows that the press recorded nothing.
void clearGesture(VtlDrawScene *scene)
{
    scene->gestureItems.clear();
    scene->gestureOldPositions.clear();
}
} // namespace

// The order matters. A part of a composite control is looked for first, then the margins and the
// frame are worked out, then the tool and Qt handle the press, and recordGestureStart comes last
// so that it sees the selection the click has produced.
void VtlDrawScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    SceneHost *host = this->host();
    VtlDrawTools &tools = host->tools();
    const QPointF pos = event->scenePos();
    // All three start at the press point: the first move measures its delta from here, and the
    // threshold that tells a drag from a click is counted from here.
    lastPointerPos = pointerPos = gestureStartPos = pos;
    clearGesture(this);

    if (QGraphicsItem *single = singleSelectedItem())
        host->fitItemPictures(single);
    refreshPictureRects();

    if (event->button() == Qt::LeftButton) {
        buttonDown = true;
        pressPos = pos;
        // This has to come before the tool and Qt see the press: when a line is caught, its
        // control is by then no longer movable.
        if (!host->compiling())
            compositePartHit();
        pressMargins.clear();
        if (QGraphicsItem *hit = itemAtPoint(this, pressPos)) {
            QGraphicsItem *top = topAncestor(hit);
            const bool wasSelected = top->isSelected();
            // Selected only so that the box below includes it. The former state returns at the end
            // of this block, which leaves the click's effect on the selection to the handlers that
            // follow.
            if (event->modifiers() == Qt::ControlModifier)
                top->setSelected(true);
            const QList<QGraphicsItem *> selected = selection();
            QRectF box;
            if (selected.contains(top)) {
                const QRectF area = containmentArea();
                // Seeded inside out, with left and top at the area's far edges and right and
                // bottom at its near ones, so that the first movable item inside the area replaces
                // them. In an area from 0 to 800, an item from 100 to 200 gives l = 100 and r =
                // 200. Locked items do not count.
                double l = area.left() + area.width(), t = area.top() + area.height();
                double r = area.left(), b = area.top();
                for (QGraphicsItem *item : selected) {
                    setAnchorItem(item, false);
                    if (item->flags() & QGraphicsItem::ItemIsMovable) {
                        const QRectF s = item->sceneBoundingRect();
                        l = qMin(l, s.left());
                        t = qMin(t, s.top());
                        r = qMax(r, s.right());
                        b = qMax(b, s.bottom());
                    }
                }
                box = QRectF(QPointF(l, t), QPointF(r, b));
                if (selected.size() >= 2 && !selectionFrame && !host->compiling()) {
                    // The frame starts one unit outside the box at the left and top and ends flush
                    // at the right and bottom: a box from 100 to 200 gets a frame from 99, 101
                    // wide.
                    selectionFrame = new QRectItem(QRectF(l - 1, t - 1, box.width() + 1, box.height() + 1), nullptr);
                    selectionFrame->setPattern(0);
                    selectionFrame->setLineType(1);
                    // Drawn over the screen's own colour (a picture counts as light): black on a
                    // light screen, white on a dark one.
                    const QColor bg = backgroundMode == 0 && backColor.isValid() ? backColor : QColor(Qt::white);
                    selectionFrame->setLineColor(bg.lightness() >= 128 ? QColor(Qt::black) : QColor(Qt::white));
                    selectionFrame->setData(VtlItemData::Name, QStringLiteral("BOUNDRECT"));
                    addItemWithZ(selectionFrame, -1);
                    selectionFrame->setZValue(0);
                    // The frame has no handles and no status of its own: no refresh for it.
                    {
                        const QSignalBlocker quiet(this);
                        selectionFrame->setSelected(true);
                    }
                    // The blocker kept the selection signal from going out, so the scene has to be
                    // told separately that its selection has changed.
                    selectionChangedQuietly();
                }
            } else {
                box = top->sceneBoundingRect();
            }
            // The distances to the left, top, right and bottom edges, in the order in which
            // mouseMoveEvent reads them by index. A press at (130, 60) in a box from (100, 50) to
            // (200, 90) gives 30, 10, -70 and -30.
            pressMargins << pressPos.x() - box.left() << pressPos.y() - box.top() << pressPos.x() - box.right()
                         << pressPos.y() - box.bottom();
            top->setSelected(wasSelected);
        }
    }

    if (!takesInput())
        return;
    // Nothing that changes the items happens while the compile thread reads them.
    if (host->compiling()) {
        event->accept();
        return;
    }
    // Reset at each press, so that commitGesture does not compare with a copy left from an earlier
    // gesture.
    pressDuplicate = nullptr;
    VtlDrawTool *tool = tools.findTool(tools.currentType);
    if (tool)
        tool->mousePressEvent(this, event);
    VtlDrawSelectTool *select = tools.select();
    // A press that the select tool has taken as a resize is kept from Qt, whose own handling would
    // change the selection or begin a move. The tool must therefore have seen the press before
    // this test.
    if (tools.currentType == VtlDrawTool::Select && tool == select
        && select->gesture != VtlDrawSelectTool::GestureResize && event->button() == Qt::LeftButton)
        QGraphicsScene::mousePressEvent(event);
    if (host->placingControl() && tools.currentType == VtlDrawTool::Placing) {
        event->accept();
    } else {
        if (pastePending) {
            pressPos = pos;
            buttonDown = true;
            VtlDrawTool::setViewCursor(this, Qt::ArrowCursor);
            event->accept();
        }
        emit SingleClickItem();
        // The click places the pasted copies waiting for it, or drops them: the host's one road
        // into placing, which the release takes for a control from its dialog.
        if (host->frame().currentScene() == this)
            host->placePendingControl();
    }
    recordGestureStart(event);
}

// Lists the selection and, as the last entry, the item under the pointer. A single selected item
// that is pressed directly is thus listed twice, and commitGesture takes the extra entry off again
// for a move.
void VtlDrawScene::recordGestureStart(QGraphicsSceneMouseEvent *event)
{
    VtlDrawTools &tools = host()->tools();
    clearGesture(this);
    // A shape tool records its own undo step when it makes the shape; other buttons move nothing.
    if (editedGroup || tools.currentType != VtlDrawTool::Select || event->button() != Qt::LeftButton)
        return;
    gestureItems = selection();
    // A press on a handle square takes its item, as one on the item itself would.
    QGraphicsItem *hit = VtlDrawHandleLayer::ownerAt(this, event->scenePos());
    if (!hit)
        hit = itemAtPoint(this, event->scenePos());
    if (hit)
        gestureItems.append(hit);
    if (gestureItems.isEmpty())
        return;
    QGraphicsItem *first = gestureItems.first();
    // The size and corner of the first item alone are kept; commitGesture compares the size to
    // tell a resize from a move.
    gestureOldSize = first->boundingRect().size();
    gestureOldTopLeft = first->sceneBoundingRect().topLeft();
    gestureOldPositions.clear();
    // Two entries are what a press on a single selected item gives, the case in which its outline
    // can be reshaped. The old outlines are emptied first, so that one from an earlier gesture
    // cannot be compared.
    if (gestureItems.size() == 2) {
        gestureOldPath = QPainterPath();
        gestureOldPolygon = QPolygonF();
        if (isPathType(first->type())) {
            if (auto *path = dynamic_cast<QGraphicsPathItem *>(first))
                gestureOldPath = path->path();
        } else if (isPolygonType(first->type())) {
            if (auto *poly = dynamic_cast<QGraphicsPolygonItem *>(first))
                gestureOldPolygon = poly->polygon();
        }
    }
    // Entry i belongs to entry i of gestureItems, a repeated item included.
    for (QGraphicsItem *item : std::as_const(gestureItems))
        gestureOldPositions << item->pos();
}

// Drags of parts, guide lines and the selection frame are cleared away first, whatever the button.
// Then items are pulled inside and snapped, the tool finishes, commitGesture reports the result,
// and Qt's own release comes after that. Reporting earlier would miss the corrections; leaving the
// frame in place would count it as a selected item.
void VtlDrawScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    SceneHost *host = this->host();
    VtlDrawTools &tools = host->tools();
    const DeferredPlacement placeOnce(this);
    // Runs before the early returns, so that a control whose line was dragged gets its movable
    // flag back even when the scene takes no input.
    endLineDrag();
    if (resizedMainPart) {
        // The pictures are fitted before the command is made, so that its new rectangles describe
        // the finished state.
        refitPartPictures(resizedMainPart);
        host->pushCommand(new tableMovedCommand(this, resizedMainPart, childRects(resizedMainPart),
                                                partRectsAtPress, 1));
        if (QGraphicsItem *control = topAncestor(resizedMainPart))
            control->setFlag(QGraphicsItem::ItemIsMovable, resizedMainWasMovable);
        resizedMainPart = nullptr;
    }
    titleRectPart = nullptr;
    columnRectPart = nullptr;
    // Each guide is taken out of the scene before it is deleted, and the list is emptied
    // afterwards so that no pointer to a deleted line remains.
    for (QGraphicsItem *guide : std::as_const(guideLines)) {
        removeItemAndTrackers(guide);
        delete guide;
    }
    guideLines.clear();
    releasePos = event->scenePos();

    if (QGraphicsItem *single = singleSelectedItem()) {
        host->fitItemPictures(single);
        host->frame().setActionEnabled(EditorHost::MultiCopyAction, true);
    } else {
        host->frame().setActionEnabled(EditorHost::MultiCopyAction, false);
    }
    if (selectionFrame && selectionFrame->scene() == this) {
        {
            const QSignalBlocker quiet(this);
            selectionFrame->setSelected(false);
            removeItemAndTrackers(selectionFrame);
        }
        // The kept selection loses the frame alone; built again, it cost the release a walk
        // of the whole selection.
        if (selectionDirty || !cachedSelection.removeOne(selectionFrame))
            selectionChangedQuietly();
        // A move command may still list the frame, so it stays allocated.
        selectionFrame = nullptr;
    }
    refreshPictureRects();
    // Whatever road the release takes, the press's recording ends with it. Old positions
    // are listed only by a left press of the select tool that recorded its gesture.
    const bool recorded = !gestureOldPositions.isEmpty();
    if (!takesInput()) {
        clearGesture(this);
        return;
    }

    // Another button opens the scene's menu, but only over the view that the host has on show;
    // otherwise the release goes on below.
    if (event->button() != Qt::LeftButton) {
        QGraphicsView *view = firstView();
        if (releasePos.x() <= sceneRect().width() && releasePos.y() <= sceneRect().height() && view
            && view == host->frame().view()) {
            // Selected before the menu runs, so that the item under the pointer belongs to the
            // selection while the menu is open.
            if (QGraphicsItem *item = itemAtPoint(this, releasePos))
                topAncestor(item)->setSelected(true);
            const QString start = englishUi ? tr("Start") : tr("启动");
            // Dropped before the menu runs, so that no recorded item pointer is kept across
            // whatever the menu does.
            clearGesture(this);
            // The menu paints the screen while it waits.
            placeDeferredHandles();
            if (sceneName != start)
                host->frame().runSceneMenu(this);
            buttonDown = false;
            return;
        }
    }
    const QList<QGraphicsItem *> selected = selection();
    if (selected.isEmpty())
        host->frame().setItemTypeText(tr("          "));
    else if (selected.size() == 1 && VtlItemData::kind(selected.first()) == KIND_USER_GROUP)
        host->frame().setActionEnabled(EditorHost::UngroupAction, true);

    const bool editing = !host->compiling();
    VtlSnapBox snapEdges;
    if (buttonDown && !selected.isEmpty() && editing) {
        buttonDown = false;
        // Done before the tool's release and commitGesture, so that the positions reported are
        // those after the correction. The edges handed back here go on to snapToNeighbour.
        keepSelectionInside(&snapEdges);
        if (selected.size() >= 2) {
            // With two or more items selected one should be the anchor: an existing one is kept,
            // otherwise the first item is chosen.
            const bool anyAnchor = std::any_of(selected.begin(), selected.end(), isAnchorItem);
            if (!anyAnchor)
                setAnchorItem(selected.first(), true);
        }
        updateTrackers(false);
    }

    VtlDrawTool *tool = tools.findTool(tools.currentType);
    if (!tool && tools.currentType == VtlDrawTool::Placing) {
        if (event->button() == Qt::LeftButton)
            host->placePendingControl();
        // A control that is still not placed (another button, a compile running) waits on.
        if (!host->placingControl()) {
            VtlDrawTool::setViewCursor(this, Qt::ArrowCursor);
            tools.currentType = VtlDrawTool::Select;
        }
        // The rectangle tool lends its rubber band to placing; mouseMoveEvent shows it, and here
        // it is taken away.
        if (VtlDrawTool *rect = tools.findTool(VtlDrawTool::Rect))
            rect->removeRubberRect(this);
    } else if (tool && editing) {
        VtlDrawSelectTool *select = tools.select();
        // Only a real drag snaps, more than 1 unit along either axis: from (50, 50), a release at
        // (51, 50) is still a click, one at (52, 50) is a drag.
        if (tool == select && select->gesture == VtlDrawSelectTool::GestureMove && !selection().isEmpty()
            && (qAbs(releasePos.x() - gestureStartPos.x()) > 1.0 || qAbs(releasePos.y() - gestureStartPos.y()) > 1.0))
            snapToNeighbour(&snapEdges);
        tool->mouseReleaseEvent(this, event);
    }
    // Comes after the snap and the tool's release so that it sees the final geometry, and only
    // when the press recorded something to compare with.
    if (editing && recorded)
        commitGesture(event);
    clearGesture(this);

    // Kept because Qt's release can reduce a multiple selection to the clicked item; the last
    // branch below selects these items again.
    const QList<QGraphicsItem *> before = selection();
    QGraphicsScene::mouseReleaseEvent(event);

    QGraphicsItem *hit = itemAtPoint(this, pressPos);
    if (event->modifiers() == Qt::ControlModifier) {
        const QList<QGraphicsItem *> now = selection();
        // With Ctrl the first of several items becomes the anchor, after the mark has been taken
        // off all of them. A single item carries no mark.
        if (now.size() >= 2) {
            for (QGraphicsItem *item : now)
                setAnchorItem(item, false);
            setAnchorItem(now.first(), true);
        } else if (now.size() == 1) {
            setAnchorItem(now.first(), false);
        }
        if (!now.isEmpty())
            updateTrackers(true);
    } else if (hit && before.contains(topAncestor(hit)) && before.size() >= 2) {
        for (QGraphicsItem *item : before) {
            item->setSelected(true);
            setAnchorItem(item, false);
        }
        setAnchorItem(topAncestor(hit), true);
        updateTrackers(true);
    }
    update(QRectF());
    host->frame().repaintWindow();
    buttonDown = false;
    pressDuplicate = nullptr;
}

// Emits at most one signal, tried in the order path, polygon, size, position. The first difference
// wins, because reshaping an item can change its size and position as well, and the later tests
// would report the same gesture again.
void VtlDrawScene::commitGesture(QGraphicsSceneMouseEvent *event)
{
    if (gestureItems.isEmpty() || event->button() != Qt::LeftButton)
        return;
    QGraphicsItem *first = gestureItems.first();
    QPainterPath newPath;
    QPolygonF newPolygon;
    // The same condition as in recordGestureStart. In other cases the outlines stay empty, and an
    // empty outline on either side skips its comparison.
    if (gestureItems.size() == 2) {
        if (isPathType(first->type())) {
            if (auto *path = dynamic_cast<QGraphicsPathItem *>(first))
                newPath = path->path();
        } else if (isPolygonType(first->type())) {
            if (auto *poly = dynamic_cast<QGraphicsPolygonItem *>(first))
                newPolygon = poly->polygon();
        }
    }
    QList<QPointF> newPositions;
    newPositions.reserve(gestureItems.size());
    for (QGraphicsItem *item : std::as_const(gestureItems))
        newPositions << item->pos();
    if (!newPath.isEmpty() && !gestureOldPath.isEmpty() && newPath != gestureOldPath) {
        emit lineItemDrag(this, first, gestureOldPath, newPath);
        return;
    }
    if (!newPolygon.isEmpty() && !gestureOldPolygon.isEmpty() && polygonsDiffer(newPolygon, gestureOldPolygon)) {
        emit polygonDrag(this, first, gestureOldPolygon, newPolygon);
        return;
    }
    // The size is in the item's own coordinates, so a plain move does not alter it. The comparison
    // allows for rounding in the last digits.
    const QSizeF size = first->boundingRect().size();
    if (!qFuzzyCompare(size.width(), gestureOldSize.width()) || !qFuzzyCompare(size.height(), gestureOldSize.height())) {
        emit itemResize(this, first, gestureOldSize, gestureOldTopLeft);
        return;
    }
    if (pressDuplicate && pressDuplicate == first) {
        // Undoing the add takes the copy away wherever it was dragged; redo puts it back there.
        return;
    }
    if (pointsDiffer(newPositions, gestureOldPositions)) {
        // The item under the press point, recorded after the selection, is often a selected
        // item again: list each once. The selection lists each item once already.
        QList<QGraphicsItem *> moved = gestureItems;
        QList<QPointF> old = gestureOldPositions;
        // With A and B selected and the press on A, the list is A, B, A: the last entry is found
        // at index 0, below 2, so it goes together with its position. An item that occurs only at
        // the end stays.
        if (moved.size() >= 2 && moved.indexOf(moved.last()) < moved.size() - 1) {
            moved.removeLast();
            old.removeLast();
        }
        emit itemsMoved(this, moved, old);
    }
}

void VtlDrawScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (!takesInput())
        return;
    SceneHost *host = this->host();
    VtlDrawTools &tools = host->tools();
    // Guide lines last for one move: the old ones go here, and showGuideLines further down draws
    // new ones if the drag still calls for them.
    for (QGraphicsItem *guide : std::as_const(guideLines)) {
        removeItemAndTrackers(guide);
        delete guide;
    }
    guideLines.clear();
    // The old position is passed on before the new one is read. moveEditedPart takes its delta
    // from the two and may put a held value into pointerPos.
    lastPointerPos = pointerPos;
    pointerPos = event->scenePos();
    const bool editing = !host->compiling();
    if (editing)
        moveEditedPart(event);

    VtlDrawSelectTool *select = tools.select();
    if (editing && buttonDown && !selection().isEmpty() && tools.currentType == VtlDrawTool::Select) {
        const QList<QGraphicsItem *> selected = selection();
        // The box starts from the first item, movable or not, and is widened by the movable ones.
        QRectF box = selected.first()->sceneBoundingRect();
        for (QGraphicsItem *item : selected) {
            if (item->flags() & QGraphicsItem::ItemIsMovable)
                box |= item->sceneBoundingRect();
        }
        const QRectF area = containmentArea();
        const QPointF p = QCursor::pos();
        const QPointF s = event->scenePos();
        // A press that hit no item left no margins, and 0 stands in for them.
        auto margin = [this](int k) { return pressMargins.size() > k ? pressMargins.at(k) : 0.0; };
        // Puts the mouse cursor back to where the box touches the area again, once it is more than
        // 1 unit outside. p.x() - s.x() is the offset from scene to screen: with the area at 0,
        // the cursor at 500, the scene point at 20 and a margin of 30, the cursor goes to 510,
        // which at a zoom of 1 is scene point 30 and a left edge of 0.
        if (box.left() < area.left() - 1.0)
            QCursor::setPos(int(std::trunc(std::trunc(area.left() + p.x() - s.x()) + margin(0))), int(p.y()));
        if (box.top() < area.top() - 1.0)
            QCursor::setPos(int(p.x()), int(std::trunc(std::trunc(area.top() + p.y() - s.y()) + margin(1))));
        // For a press inside the box the right and bottom margins are negative, so adding them
        // leads back from the area's far edge.
        if (area.right() + 1.0 < box.right())
            QCursor::setPos(int(std::trunc(std::trunc(area.right() + p.x() - s.x()) + margin(2))), int(p.y()));
        if (area.bottom() + 1.0 < box.bottom())
            QCursor::setPos(int(p.x()), int(std::trunc(std::trunc(area.bottom() + p.y() - s.y()) + margin(3))));
        // The same threshold as for the snap at the release, so a click with a slight tremor shows
        // no guide lines.
        if (select->gesture == VtlDrawSelectTool::GestureMove && (selected.first()->flags() & QGraphicsItem::ItemIsMovable)
            && (qAbs(pointerPos.x() - gestureStartPos.x()) > 1.0 || qAbs(pointerPos.y() - gestureStartPos.y()) > 1.0))
            showGuideLines();
    }

    VtlDrawTool *tool = tools.findTool(tools.currentType);
    if (!tool) {
        if (tools.currentType == VtlDrawTool::Placing) {
            VtlDrawTool *rect = tools.findTool(VtlDrawTool::Rect);
            if (rect && buttonDown)
                rect->showRubberRect(event->scenePos(), this);
            VtlDrawTool::setViewCursor(this, Qt::CrossCursor);
        }
    } else if (editing) {
        // The tool comes first, then Qt, which moves the items; the handles are placed after both
        // so that they follow the new positions.
        tool->mouseMoveEvent(this, event);
        QGraphicsScene::mouseMoveEvent(event);
        if (tools.currentType == VtlDrawTool::Select && buttonDown && !selection().isEmpty())
            placeHandles(true);
    }
    if (pastePending)
        VtlDrawTool::setViewCursor(this, Qt::CrossCursor);
    // Shows the event's own position, not pointerPos, which a line drag may have held back. It is
    // updated during a compile too.
    host->frame().showPointerText(QStringLiteral("x=%1,y=%2").arg(event->scenePos().x()).arg(event->scenePos().y()));
}
