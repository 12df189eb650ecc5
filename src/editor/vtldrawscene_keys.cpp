// The scene's editing keys: arrows nudge the selection by one unit (one move step per key
// press and release), Shift and the arrows grow or shrink it by one unit (one size step),
// Tab steps through the items, Ctrl+Shift+A selects all, Escape leaves drawing or placing.
#include "editor/vtldrawscene.h"

#include <QGraphicsView>
#include <QKeyEvent>
#include <QPainterPath>

#include "editor/aligncommand.h"
#include "editor/editorhost.h"
#include "editor/scenehost.h"
#include "editor/vtldrawtools.h"
#include "editor/vtldrawtool.h"
#include "items/itempropertyeditor.h"
#include "items/vtlitemdata.h"
#include "format/itemkinds.h"

namespace {

// Turns key events into changes to the selected items. A press with exactly Shift and an arrow
// resizes the selection and ends there; any other arrow press first notes the selected items and
// where they stand, then moves them in the switch below. The release compares those noted
// positions with the present ones and emits a single signal for the step, so a nudge is not
// reported until the key comes up. The lists noted at the press are the state shared by the two
// handlers, and the release empties them. While the host is compiling, neither a resize nor a
// nudge touches an item.
bool isArrow(int key) { return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down; }

// The resize and the nudge skip an item without this flag, so a locked item in a mixed selection
// stays put while the others change.
bool movable(const QGraphicsItem *item) { return item->flags() & QGraphicsItem::ItemIsMovable; }

} // namespace

void VtlDrawScene::keyPressEvent(QKeyEvent *event)
{
    if (!isActive())
        return;
    SceneHost *host = this->host();
    VtlDrawTools &tools = host->tools();
    const int key = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers();

    // The modifiers are compared as a whole: Shift together with Ctrl fails this test, and the
    // arrow goes on to the nudge.
    if (mods == Qt::ShiftModifier && isArrow(key)) {
        if (host->compiling())
            return;
        // Three parallel lists: entry i of each describes the same item. Only items that were
        // really resized are appended, so an item stopped at a limit is not part of the undo step.
        QList<QGraphicsItem *> changed;
        QList<QSizeF> oldSizes;
        QList<QPointF> oldPositions;
        const QList<QGraphicsItem *> selected = selectedItems();
        for (QGraphicsItem *item : selected) {
            if (!movable(item) || VtlItemData::kind(item) == KIND_FIXED_SIZE)
                continue;
            const QRectF r = item->sceneBoundingRect();
            // Both old values are read before the editor changes anything. The size is in the
            // item's own coordinates, the corner in the scene's.
            const QSizeF oldSize = item->boundingRect().size();
            const QPointF oldTopLeft = r.topLeft();
            ItemPropertyEditor editor(item);
            // A side shrinks only while the result stays above 0: a width of 2 goes to 1, a width
            // of 1 stays. Growing needs the right or bottom edge to lie short of the screen's edge
            // before the step.
            if (key == Qt::Key_Left && r.width() - 1 > 0)
                editor.setWidth(r.width() - 1);
            else if (key == Qt::Key_Right && r.right() < screenRect.right())
                editor.setWidth(r.width() + 1);
            else if (key == Qt::Key_Up && r.height() - 1 > 0)
                editor.setHeight(r.height() - 1);
            else if (key == Qt::Key_Down && r.bottom() < screenRect.bottom())
                editor.setHeight(r.height() + 1);
            else
                continue;
            changed << item;
            oldSizes << oldSize;
            oldPositions << oldTopLeft;
        }
        updateTrackers(false);
        if (!changed.isEmpty()) {
            // Each step is undoable like any other resize.
            host->pushCommand(new AlignCommand(this, changed, oldSizes, oldPositions));
            host->frame().setModified();
        }
        update(QRectF());
        return;
    }

    // Taken before the switch moves anything. With nothing selected the item list becomes empty,
    // and the release then emits nothing.
    if (isArrow(key)) {
        keyMoveItems = selectedItems();
        if (!keyMoveItems.isEmpty()) {
            keyMoveOldPositions.clear();
            for (QGraphicsItem *item : std::as_const(keyMoveItems))
                keyMoveOldPositions << item->pos();
        }
    }

    // The box around the selection in the scene, seeded from the first item and not from 0: items
    // spanning 10 to 30 and 50 to 80 give l = 10 and r = 80. Locked items count too, so one
    // standing at an edge holds the whole selection back.
    const QList<QGraphicsItem *> selected = selectedItems();
    double l = 0, t = 0, r = 0, b = 0;
    for (int i = 0; i < selected.size(); ++i) {
        const QRectF s = selected.at(i)->sceneBoundingRect();
        l = i ? qMin(l, s.left()) : s.left();
        t = i ? qMin(t, s.top()) : s.top();
        r = i ? qMax(r, s.right()) : s.right();
        b = i ? qMax(b, s.bottom()) : s.bottom();
    }
    QGraphicsView *view = host->frame().view();
    // This limit serves Down and Right only; Up and Left are bounded by the screen rectangle's own
    // edges.
    const QRectF limit = view ? view->sceneRect() : screenRect;

    switch (key) {
    case Qt::Key_Escape:
        if (VtlDrawTool *tool = tools.findTool(tools.currentType)) {
            tool->endDrawing(this);
        } else if (tools.currentType == VtlDrawTool::Placing) {
            // The mode has to leave Placing along with the pending control, because the pointer
            // handlers act on the mode.
            tools.currentType = VtlDrawTool::Select;
            VtlDrawTool::setViewCursor(this, Qt::ArrowCursor);
            host->clearPendingControl();
        }
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right: {
        QPointF step;
        bool room = false;
        if (key == Qt::Key_Up) {
            room = t > screenRect.top();
            step = QPointF(0, -1);
        } else if (key == Qt::Key_Left) {
            room = l > screenRect.left();
            step = QPointF(-1, 0);
        } else if (key == Qt::Key_Down) {
            room = limit.bottom() > b;
            step = QPointF(0, 1);
        } else {
            room = limit.right() > r;
            step = QPointF(1, 0);
        }
        // A blocked nudge leaves the switch and still reaches the base class at the end; one that
        // moved the items returns before that.
        if (!room || host->compiling())
            break;
        for (QGraphicsItem *item : selected) {
            // setPos places the item's origin, not its visible corner, so the bounding rectangle's
            // offset is taken off. With the corner at (40, 20), a rectangle starting at (-1, -1)
            // and a step to the right, the origin goes to (42, 21) and the corner lands on (41,
            // 20).
            if (movable(item))
                item->setPos(item->sceneBoundingRect().topLeft() - item->boundingRect().topLeft() + step);
        }
        updateTrackers(false);
        host->frame().setModified();
        update(QRectF());
        return;
    }
    case Qt::Key_Tab:
    case Qt::Key_End: {
        const QList<QGraphicsItem *> top = topLevelItems();
        // With none or several items selected there is no place to step from: the first item joins
        // the selection and nothing is deselected.
        if (selected.size() != 1) {
            if (!top.isEmpty())
                top.first()->setSelected(true);
            return;
        }
        const int i = top.indexOf(selected.first());
        // The step wraps round: with 3 items, index 2 leads to (2 + 1) % 3 = 0. A selected child
        // is not in the top-level list, so it gives -1 and the selection stays as it is.
        if (i >= 0) {
            selected.first()->setSelected(false);
            top.at((i + 1) % top.size())->setSelected(true);
        }
        update(QRectF());
        break;
    }
    case Qt::Key_A:
        if (mods == (Qt::ControlModifier | Qt::ShiftModifier))
            selectArea(QRectF(0, 0, sceneRect().width(), sceneRect().height()));
        break;
    default:
        break;
    }
    QGraphicsScene::keyPressEvent(event);
}

void VtlDrawScene::keyReleaseEvent(QKeyEvent *event)
{
    QGraphicsScene::keyReleaseEvent(event);
    if (!isArrow(event->key()))
        return;
    keyMoveNewPositions.clear();
    // Read from the items noted at the press, not from the present selection, so that the new and
    // old positions pair up by index.
    for (QGraphicsItem *item : std::as_const(keyMoveItems))
        keyMoveNewPositions << item->pos();
    if (!keyMoveItems.isEmpty() && keyMoveNewPositions != keyMoveOldPositions)
        emit itemsMoved(this, keyMoveItems, keyMoveOldPositions);
    // Emptied after each arrow release, so that a further release without a new press finds no
    // items and emits nothing.
    keyMoveOldPositions.clear();
    keyMoveItems.clear();
}
