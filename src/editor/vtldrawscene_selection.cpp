// The selection: the top-level items it is taken from, the handle squares and padlocks of the
// selected items, and what the status bar shows of them.
#include "editor/vtldrawscene.h"
#include "editor/vtldrawscene_shared.h"

#include "core/globals.h"
#include "editor/editorhost.h"
#include "editor/scenehost.h"
#include "editor/vtldrawtools.h"
#include "editor/vtldrawtool.h"
#include "items/classcast.h"
#include "items/graphicsmultipathitem.h"
#include "items/graphicspathitemext.h"
#include "items/graphicspolygonitemnorext.h"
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
#include "items/qpixmapitem.h"
#include "items/qpolygonbasicitem.h"
#include "items/qpolygonitem.h"
#include "items/qrectbasicitem.h"
#include "items/qrectitem.h"
#include "items/qroundedrect.h"
#include "items/qroundedrectbasic.h"
#include "items/qsimpletextitem.h"
#include "items/vtldrawhandlelayer.h"
#include "items/vtldrawitembase.h"
#include "items/vtldrawlineex.h"
#include "items/vtldrawlinetackerrect.h"
#include "items/vtldrawlockrect.h"
#include "items/vtlitemdata.h"

using namespace VtlDrawSceneShared;

// Every picture keeps the rectangle it covers now as the one it rescales from. Walked from
// the top-level items down, which spares sorting the handles in with them.
static void refreshPictureRectsBelow(QGraphicsItem *item)
{
    // The type is tested before the static_cast, which does no check of its own. The rectangle
    // stored is the item's bounding box in scene coordinates, so it already takes in the position
    // and transforms of its parents.
    if (item->type() == QPixmapItem::Type)
        static_cast<QPixmapItem *>(item)->setSceneRect(item->sceneBoundingRect());
    // Children are visited whatever the type of the parent, so a picture nested several groups
    // deep is reached too.
    for (QGraphicsItem *child : item->childItems())
        refreshPictureRectsBelow(child);
}

void VtlDrawScene::refreshPictureRects()
{
    // topItemAlive must come first in the test: an entry may point at an item deleted since the
    // list was built, and scene() may be called on a live one only. A live item that has left this
    // scene is passed over.
    for (int i = 0; i < topItems.size(); ++i) {
        if (topItemAlive(i) && topItems.at(i)->scene() == this)
            refreshPictureRectsBelow(topItems.at(i));
    }
}

bool VtlDrawScene::topItemAlive(int i) const
{
    // The base pointer was stored when the list was built, so a possibly dead item need not be
    // cast or asked for its type here. A null base stands for an item without one, such as a
    // picture, and then the item pointer itself is looked up. Call this before using
    // topItems.at(i) wherever items may have been deleted since the last rebuildTopItems.
    VtlDrawItemBase *base = topItemBases.value(i);
    return base ? VtlDrawItemBase::isLive(base) : VtlDrawItemBase::isLive(topItems.at(i));
}

void VtlDrawScene::rebuildTopItems()
{
    // The two lists run in parallel: entry i of topItemBases belongs to entry i of topItems. They
    // are cleared and filled together, and a null base is appended as well, or the indexes would
    // drift apart.
    topItems.clear();
    topItemBases.clear();
    const QList<QGraphicsItem *> top = topLevelItems();
    for (QGraphicsItem *item : top) {
        // Padlocks, the handle layer and the two helper line types are top-level items too, but
        // they are left out so that they get no handles of their own and are not taken as
        // neighbours to snap to.
        const int t = item->type();
        if (t != VtlDrawLockRect::Type && t != VtlDrawHandleLayer::Type && t != VtlDrawLineEx::Type
            && t != VtlDrawLineTackerRect::Type) {
            // watchLive is called on the same object that topItemAlive later hands to isLive: the
            // base where there is one, otherwise the picture.
            VtlDrawItemBase *base = drawBase(item);
            if (base)
                base->watchLive();
            else if (t == QPixmapItem::Type)
                static_cast<QPixmapItem *>(item)->watchLive();
            topItems.append(item);
            topItemBases.append(base);
        }
    }
}

// --- handles and status ---

void VtlDrawScene::selItemsChanged()
{
    // The rebuild has to come first, because updateTrackers and multiStatus both walk topItems.
    rebuildTopItems();
    updateTrackers(false);
    multiStatus();
    refreshItemStatus();
}

void VtlDrawScene::updateTrackers(bool repositionOnly)
{
    // While placement is deferred, requests are merged into one. A full request outweighs any
    // number of reposition-only ones: true, false, true leaves placementFull set, and
    // placeDeferredHandles then makes a single placeHandles(false) call.
    if (placementDeferred) {
        placementWanted = true;
        placementFull = placementFull || !repositionOnly;
        return;
    }
    placeHandles(repositionOnly);
}

void VtlDrawScene::placeDeferredHandles()
{
    if (!placementWanted)
        return;
    // The flags are copied and cleared before the work starts, so a request recorded while the
    // handles are being placed is kept for the next call and not wiped afterwards.
    const bool full = placementFull;
    placementWanted = placementFull = false;
    placeHandles(!full);
}

// Box handles that only moved with their item are drawn shifted instead of placed: a drag of
// 2,000 controls moves no square at its steps, its release, its undo or redo. The squares are
// put there when something reads or changes them.
void VtlDrawScene::placeHandles(bool repositionOnly)
{
    for (int i = 0; i < topItems.size(); ++i) {
        // An item deleted since the last selection change is passed over, never reached.
        VtlDrawItemBase *base = topItemBases.at(i);
        // Liveness is settled through the base before the item pointer is used. Items without a
        // base end here and get no handles from this method.
        if (!base || !VtlDrawItemBase::isLive(base))
            continue;
        QGraphicsItem *item = topItems.at(i);
        if (item->scene() != this)
            continue;
        // Rectangles named BOUNDRECT get neither handles nor a padlock, even when selected.
        const int t = item->type();
        if ((t == QRectItem::Type || t == QRectBasicItem::Type)
            && VtlItemData::name(item) == QLatin1String("BOUNDRECT"))
            continue;
        const bool selected = item->isSelected();
        if (selected) {
            // These shapes are edited by their vertices, so they take the vertex branches below.
            // The others take handles around their bounding box.
            const bool pointShape = t == QLineItem::Type || t == QFoldLineItem::Type || t == QFreeLineItem::Type
                                    || t == QLineBasicItem::Type || t == QFoldLineBasicItem::Type
                                    || t == QFreeLineBasicItem::Type || isPolygonType(t)
                                    || t == QLineCircleItem::Type || t == QLineCircleBasicItem::Type;
            // A placement of squares leaves the item as it is, so its box serves the padlock too.
            QRectF box;
            if (!pointShape) {
                box = item->sceneBoundingRect();
                // shiftTrackers is tried first, and the squares are placed anew only when it
                // returns false.
                if (!base->shiftTrackers(box))
                    base->placeTrackers(box, this);
            } else if (auto *path = dynamic_cast<GraphicsPathItemExt *>(item)) {
                // The vertex squares are updated before they are reattached, and the box is read
                // last. The other two vertex branches keep the same order.
                path->updateVertexTrackers(this);
                base->reattachTrackers(this);
                box = item->sceneBoundingRect();
            } else if (auto *poly = dynamic_cast<GraphicsPolygonItemNorExt *>(item)) {
                poly->updateVertexTrackers(this);
                base->reattachTrackers(this);
                box = item->sceneBoundingRect();
            } else if (auto *curve = dynamic_cast<GraphicsMultiPathItem *>(item)) {
                curve->updateVertexTrackers(this);
                base->reattachTrackers(this);
                box = item->sceneBoundingRect();
            } else {
                // A vertex shape that none of the three casts recognises falls back to handles
                // around its box.
                box = item->sceneBoundingRect();
                base->placeTrackers(box, this);
            }
            // The padlock goes to the top left corner of the box. The last argument is true when
            // the item lacks the movable flag, that is, when it is locked.
            base->updateLockIcon(box.topLeft(), this, !(item->flags() & QGraphicsItem::ItemIsMovable));
        }
        // Only a full placement touches visibility and the anchor. A reposition-only pass leaves
        // the squares of items that were just deselected as they are, so a selection change has to
        // ask for a full one.
        if (!repositionOnly) {
            if (!selected)
                base->anchor = false;
            base->setTrackersVisible(selected);
        }
    }
}

void VtlDrawScene::refreshItemStatus()
{
    SceneHost *host = this->host();
    if (host->compiling())
        return;
    const QList<QGraphicsItem *> selected = selection();
    if (selected.isEmpty())
        return;
    // The count is taken from the frame's current scene, which need not be this one.
    if (VtlDrawScene *current = host->frame().currentScene())
        host->frame().setItemCount(current->topLevelCount());
    if (selected.size() == 1) {
        QGraphicsItem *item = selected.first();
        host->frame().setItemFieldsEnabled(true);
        // The text stays null for a type not listed below, and the type field then keeps what it
        // showed before.
        QString text;
        switch (item->type()) {
        case QRectItem::Type: case QRectBasicItem::Type: text = typeText("Rect", "矩形"); break;
        case QElipseItem::Type: case QElipseBasicItem::Type: text = typeText("Ellipse", "椭圆"); break;
        case QLineItem::Type: case QLineBasicItem::Type: text = typeText("Line", "直线"); break;
        case QPolygonItem::Type: case QPolygonBasicItem::Type: text = typeText("Polygon", "多边形"); break;
        case QFoldLineItem::Type: case QFoldLineBasicItem::Type: text = typeText("PolyLine", "折线"); break;
        case QFreeLineItem::Type: case QFreeLineBasicItem::Type: text = typeText("FreeLine", "自由直线"); break;
        case QSimpleTextItem::Type: text = typeText("StaticText", "静态文本"); break;
        case QLineCircleItem::Type: case QLineCircleBasicItem::Type: text = typeText("Curve", "曲线"); break;
        case QRoundedRect::Type: case QRoundedRectBasic::Type: text = typeText("RoundRect", "圆角矩形"); break;
        case QArcItem::Type: case QArcBasicItem::Type: text = typeText("BasicArc", "基本扇形"); break;
        case QItemGroup::Type:
            // A group supplies its own type name instead of a fixed text.
            if (auto *group = dynamic_cast<QItemGroup *>(item))
                text = group->typeName();
            break;
        default: break;
        }
        if (!text.isNull())
            host->frame().setItemTypeText(text);
        showItemGeometry(item);
        return;
    }
    host->frame().setItemTypeText(typeText("GraphicsGroup", "图形组"));
    // Edges with negative coordinates take no part in the union. With lefts of -5 and 40 and a
    // largest right edge of 140, the fields show a left of 40.0 and a width of 100.0.
    double left = 10000, top = 10000, right = 0, bottom = 0;
    for (QGraphicsItem *item : selected) {
        const QRectF r = item->sceneBoundingRect();
        if (r.left() >= 0)
            left = qMin(left, r.left());
        if (r.top() >= 0)
            top = qMin(top, r.top());
        if (r.right() >= 0)
            right = qMax(right, r.right());
        if (r.bottom() >= 0)
            bottom = qMax(bottom, r.bottom());
    }
    host->frame().setGeometryFields(fixed1(left), fixed1(top), fixed1(right - left), fixed1(bottom - top), false);
}

void VtlDrawScene::showItemGeometry(QGraphicsItem *item)
{
    if (!item || !takesInput())
        return;
    const QRectF r = item->sceneBoundingRect();
    // A position left of or above the origin is shown as 0.0: -3.2 gives "0.0", 12.34 gives
    // "12.3". The item itself is not moved.
    const QString x = r.left() < 0 ? QStringLiteral("0.0") : fixed1(r.left());
    const QString y = r.top() < 0 ? QStringLiteral("0.0") : fixed1(r.top());
    // The scene box is the default size. The cases below replace it with the shape's own width and
    // height, which are in item coordinates and so do not grow when the item is rotated.
    QSizeF size = r.size();
    switch (item->type()) {
    case QRectItem::Type:
        if (auto *rect = dynamic_cast<QGraphicsRectItem *>(item))
            size = rect->rect().size();
        break;
    case QElipseItem::Type: case QElipseBasicItem::Type:
        if (auto *ellipse = dynamic_cast<QGraphicsEllipseItem *>(item))
            size = ellipse->rect().size();
        break;
    case QRoundedRect::Type:
        if (auto *rounded = dynamic_cast<QRoundedRect *>(item))
            size = QSizeF(rounded->width(), rounded->height());
        break;
    case QArcItem::Type: case QArcBasicItem::Type:
        if (auto *arc = dynamic_cast<QArcItem *>(item)) {
            // An arc fills the fields itself, with the last argument true, and returns so that the
            // general call at the end does not overwrite them.
            host()->frame().setGeometryFields(fixed1(r.left()), fixed1(r.top()), fixed1(arc->width()),
                                                    fixed1(arc->height()), true);
            return;
        }
        break;
    default: break;
    }
    host()->frame().setGeometryFields(x, y, fixed1(size.width()), fixed1(size.height()), false);
}

void VtlDrawScene::multiStatus()
{
    SceneHost *host = this->host();
    if (host->compiling() || selection().isEmpty())
        return;
    // The combo's present state is the starting value, raised to 0 when it is negative. It
    // survives only if no selected group is found below.
    int index = qMax(host->frame().stateIndex(), 0);
    int n = 0;
    for (int i = 0; i < topItems.size(); ++i) {
        QGraphicsItem *item = topItems.at(i);
        if (!topItemAlive(i) || item->parentItem() || !item->isSelected() || item->type() != QItemGroup::Type)
            continue;
        auto *group = classCast<QItemGroup>(item);
        if (!group)
            continue;
        // The count is the largest among the selected groups, while the index comes from the last
        // one visited. A group with 5 states at state 4 followed by one with 2 states at state 1
        // gives n = 5 and index 1.
        n = qMax(n, group->stateNameCount());
        index = qMax(group->currentState(), 0);
    }
    // The index must stay below the count. With no group selected n is 0, so the combo is filled
    // with no states and index 0.
    if (index >= n)
        index = 0;
    host->frame().fillStateCombo(n, index);
}

void VtlDrawScene::Thing_property()
{
    // Nothing opens unless singleSelectedItem returns an item.
    if (QGraphicsItem *item = singleSelectedItem())
        host()->openItemProperty(item);
}

void VtlDrawScene::Onkey_paste(QGraphicsItem *, QGraphicsItem *)
{
    // Both arguments are ignored; the call only switches the current tool to Placing.
    host()->tools().currentType = VtlDrawTool::Placing;
}
