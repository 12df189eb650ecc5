// Property dialogs of the items on a screen: the dialog is chosen by the item's class and
// control kind, and its result replaces the item as one undo step.
#include "controllers/editor/editoractions.h"
#include "format/controlpara.h"
#include "items/controlids.h"

#include "editor/editorhost.h"
#include "editor/itemdialogs.h"
#include "editor/modifybaseitemcommand.h"
#include "editor/modifyitemcommand.h"
#include "editor/vtldrawscene.h"
#include "items/itempropertyeditor.h"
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
#include "items/vtldrawitembase.h"
#include "items/vtlitemdata.h"
#include "project/project.h"

#include <QBuffer>
#include <QDataStream>
#include <QUndoStack>
#include <cmath>
#include "format/itemkinds.h"

namespace {

// The plain part of a rounded rectangle or arc read into its stand-alone class.
template <class Plain, class Basic>
QGraphicsItem *asStandAlone(QGraphicsItem *item)
{
    // A failed cast hands the item back untouched, so the caller can use the result in every case.
    auto *plain = dynamic_cast<Plain *>(item);
    if (!plain)
        return item;
    QByteArray bytes;
    {
        // The block closes the buffer and ends the writing stream before the bytes are read.
        // Writer and reader must be set to the same stream version, or the reader could misread
        // the fields.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QDataStream out(&buffer);
        out.setVersion(QDataStream::Qt_4_6);
        out << plain;
    }
    // Reading goes through the plain base class, so just that part is filled. What the stand-alone
    // class adds keeps its constructor's values, which is why keepStandAlone sets the access
    // settings afterwards.
    auto *basic = new Basic;
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_4_6);
    in >> static_cast<Plain *>(basic);
    // On a read error the half-filled item is dropped and the plain one survives.
    if (in.status() != QDataStream::Ok) {
        delete basic;
        return item;
    }
    // The function takes over the item it converts: after success the old pointer is dead and only
    // the returned one may be used.
    delete item;
    return basic;
}

// A stand-alone rounded rectangle or arc stays stand-alone through its dialog, which builds a
// plain one and does not edit access settings: the old class and access settings are kept.
QGraphicsItem *keepStandAlone(QGraphicsItem *oldItem, QGraphicsItem *copy)
{
    // Items without access settings have nothing to carry over, and their copy passes through as
    // it is.
    auto *oldAccess = dynamic_cast<QBasicGraphicsItem *>(oldItem);
    if (!oldAccess)
        return copy;
    if (oldItem->type() == QRoundedRectBasic::Type && copy->type() == QRoundedRect::Type)
        copy = asStandAlone<QRoundedRect, QRoundedRectBasic>(copy);
    else if (oldItem->type() == QArcBasicItem::Type && copy->type() == QArcItem::Type)
        copy = asStandAlone<QArcItem, QArcBasicItem>(copy);
    // This also serves stand-alone shapes that needed no conversion. If a conversion failed, the
    // copy is still plain, the cast gives null and the settings are not carried over.
    if (auto *access = dynamic_cast<QBasicGraphicsItem *>(copy))
        access->setSecurityInfo(oldAccess->securityInfo());
    return copy;
}

bool kindIn(int kind, std::initializer_list<int> kinds)
{
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// Codes no item of this studio carries; an item a project brings with one still lands where
// the item it replaces stood.
bool foreignKindPlacedAtOld(int kindCode)
{
    return kindIn(kindCode, {30, 103, 106, 108, 109, 110, 111, 112, 114, 116, 119, 150, 151, 152});
}
// This list is compared with the group's own kind(), the one above with the kind in the item data.
// For items that are no group the caller passes 0, which matches nothing here.
bool foreignGroupPlacedAtOld(int kind) { return kindIn(kind, {24, 25, 30, 42, 45, 46}); }

} // namespace

// An item that is null or not in a scene of this editor falls back to the current scene, so the
// result can still be null when there is none.
VtlDrawScene *EditorActions::sceneOf(QGraphicsItem *item) const
{
    if (auto *scene = qobject_cast<VtlDrawScene *>(item ? item->scene() : nullptr))
        return scene;
    return frame().currentScene();
}

void EditorActions::SlotItemDBClick(QGraphicsItem *item)
{
    if (m_project.compiling || !item)
        return;
    if (auto *group = dynamic_cast<QItemGroup *>(item); group && item->type() == QItemGroup::Type) {
        const int k = group->kind();
        // This is the first of two filters: openControlDialog checks the kind against its own list
        // again. A new control kind has to be in both before a double click opens its dialog; for
        // other kinds nothing happens.
        const bool opens = k == 10 || k == 11 || k == 12 || (k >= 14 && k <= 25) || (k >= 27 && k <= 43) || k == 45
                           || k == 46 || k == 47 || k == 50 || k == 113;
        if (opens)
            openControlDialog(item);
        return;
    }
    openShapeDialog(item);
}

void EditorActions::openShapeDialog(QGraphicsItem *item)
{
    const int t = item->type();
    // The dialog works on a clone, so cancelling needs no restoring: the clone is deleted and the
    // original was never changed. Once accepted, the clone belongs to the undo step and must not
    // be deleted here.
    auto editInPlace = [this, item](ItemDialogs::EditedShape form) {
        const ItemDialogs::Editor edit = ItemDialogs::shapeEditor(form);
        if (!edit)
            return;
        QGraphicsItem *copy = nullptr;
        ItemTools::cloneItem(copy, item);
        if (!copy)
            return;
        if (edit(copy, m_project, frame().dialogParent()))
            m_project.undoStack->push(new ModifyBaseItemCommand(sceneOf(item), item, copy));
        else
            delete copy;
    };
    // Here the dialog returns a new item instead of changing one. applyEditedItem puts its own
    // clone of it into the scene, so the built item is deleted in either case; deleting null after
    // a cancel does no harm.
    auto build = [this, item](ItemDialogs::BuiltShape form) {
        const ItemDialogs::Builder run = ItemDialogs::shapeDialog(form);
        if (!run)
            return;
        QGraphicsItem *built = run(item, m_project, frame().dialogParent());
        if (built)
            applyEditedItem(item, built);
        delete built;
    };
    // Plain and stand-alone classes share a dialog. Types not listed go to openControlDialog,
    // which returns at once for anything but an item group.
    switch (t) {
    case QRectItem::Type: case QElipseItem::Type: case QPolygonItem::Type: case QRectBasicItem::Type:
    case QElipseBasicItem::Type: case QPolygonBasicItem::Type:
        editInPlace(ItemDialogs::FillShape);
        break;
    case QLineItem::Type: case QFoldLineItem::Type: case QFreeLineItem::Type: case QLineCircleItem::Type:
    case QLineBasicItem::Type: case QFoldLineBasicItem::Type: case QFreeLineBasicItem::Type:
    case QLineCircleBasicItem::Type:
        editInPlace(ItemDialogs::LineShape);
        break;
    case QRoundedRect::Type: case QRoundedRectBasic::Type:
        build(ItemDialogs::RoundedRectShape);
        break;
    case QArcItem::Type: case QArcBasicItem::Type:
        build(ItemDialogs::ArcShape);
        break;
    default:
        openControlDialog(item);
        break;
    }
}

void EditorActions::openControlDialog(QGraphicsItem *item)
{
    auto *group = dynamic_cast<QItemGroup *>(item);
    if (!group || item->type() != QItemGroup::Type)
        return;
    int k = group->kind();
    if (!kindIn(k, {KIND_SWITCH, KIND_CHART, KIND_NUMBER, KIND_ASCII, KIND_DATETIME, KIND_DATA_GROUP, KIND_PICTURE,
                    KIND_ALARM, KIND_ALARM_BAR, KIND_ALARM_HISTORY, KIND_FLOW_BLOCK, KIND_STATIC_TEXT,
                    KIND_SCALE_MARKS, KIND_HISTORY_DATA, KIND_STATIC_PICTURE, KIND_MESSAGE, KIND_TABLE,
                    KIND_MULTIFUNCTION, KIND_DROPDOWN, KIND_XY_CURVE, KIND_HISTORY_TREND, KIND_MOVING_TRACK,
                    KIND_TREND}))
        return;
    // The data collection is checked before the dialog opens, so nobody fills in a form that
    // cannot be used.
    if ((k == KIND_HISTORY_DATA || k == KIND_HISTORY_TREND) && !hasDataCollectionOrSay())
        return;
    // The three data display kinds share one dialog.
    if (k == KIND_ASCII || k == KIND_DATETIME)
        k = KIND_NUMBER;
    // The merged kind serves only to choose the dialog. applyEditedItem reads the kind from the
    // old item again, so text and date displays are still handled as what they are.
    const ItemDialogs::Builder run = ItemDialogs::controlDialog(k);
    if (!run)
        return;
    QGraphicsItem *built = run(item, m_project, frame().dialogParent());
    if (built)
        applyEditedItem(item, built);
    delete built;
}

// Replaces the old item by a clone of the new one that takes over its ID, size and, for most
// kinds, its place. The new item stays with the caller, who deletes it. The steps depend on their
// order: class first, then size, then position, then the undo step.
void EditorActions::applyEditedItem(QGraphicsItem *oldItem, QGraphicsItem *newItem)
{
    // sceneOf accepts null, so the old item can be checked together with the others afterwards.
    VtlDrawScene *scene = sceneOf(oldItem);
    if (!scene || !oldItem || !newItem)
        return;
    // The old rectangle is measured while the item is still in its scene; size and place of the
    // copy both come from it.
    const QRectF r = oldItem->sceneBoundingRect();
    QGraphicsItem *copy = nullptr;
    ItemTools::cloneItem(copy, newItem);
    // Nothing could bring the old item back: without a copy it stays.
    if (!copy)
        return;
    // This may delete the copy and return another object, so it has to run before the ID is set
    // and before the property editor takes hold of the pointer.
    copy = keepStandAlone(oldItem, copy);
    if (VtlDrawItemBase *oldBase = VtlDrawScene::drawBase(oldItem)) {
        if (VtlDrawItemBase *base = VtlDrawScene::drawBase(copy))
            base->itemId = oldBase->itemId;
    }
    // An edited control is the same control: its tree entry and the control table keep its ID.
    if (!ControlIds::id(oldItem).isEmpty())
        ControlIds::setId(copy, ControlIds::id(oldItem));
    // Two kinds are used from here on: the one in the item data, and the group's own, which is 0
    // for anything that is no group. The branches below test one or the other, so a new case must
    // pick the right one.
    const int kindCode = VtlItemData::kind(oldItem);
    auto *oldGroup = oldItem->type() == QItemGroup::Type ? dynamic_cast<QItemGroup *>(oldItem) : nullptr;
    const int kind = oldGroup ? oldGroup->kind() : 0;
    // The cast also matches the stand-alone rounded rectangle, which derives from the plain one.
    auto *oldRounded = dynamic_cast<QRoundedRect *>(oldItem);

    ItemPropertyEditor editor(copy);
    if (kindCode == KIND_FIXED_SIZE) {
        editor.setWidth(39);
        editor.setHeight(39);
    } else if (kindCode == KIND_KEEP_SIZE) {
    } else if (kindCode == KIND_TABLE || kindCode == KIND_WIDTH_SCALED) {
        // The copy's own proportions are read before setWidth changes them. With an old width of
        // 200 and a copy of 100 by 50, the result is 200 by 100. A copy without width takes the
        // old height instead.
        const QRectF own = copy->sceneBoundingRect();
        editor.setWidth(r.width());
        editor.setHeight(own.width() > 0 ? r.width() * (own.height() / own.width()) : r.height());
    } else if (kind == KIND_CHART) {
        double w = r.width(), h = r.height();
        // The longer side of the old rectangle is kept and the other follows the copy's ratio. For
        // an old size of 300 by 100 and a ratio of 2, the height becomes 150.
        if (ItemDialogs::keepsProportions(copy)) {
            const QRectF own = copy->boundingRect();
            const double ratio = own.height() > 0 ? own.width() / own.height() : 1.0;
            if (qAbs(w) > qAbs(h))
                h = qAbs(w / ratio);
            else
                w = qAbs(ratio * h);
        }
        editor.setWidth(w);
        editor.setHeight(h);
    } else if (oldRounded) {
        if (auto *rounded = dynamic_cast<QRoundedRect *>(copy)) {
            // Fractions are dropped, not rounded: 120.7 becomes 120. The values come from the
            // shape's own width and height, not from its bounding rectangle.
            rounded->setWidth(std::trunc(oldRounded->width()));
            rounded->setHeight(std::trunc(oldRounded->height()));
        }
    } else {
        editor.setWidth(r.width());
        editor.setHeight(r.height());
    }
    // The old item stays visible: undo shows it as it was.
    copy->setFlag(QGraphicsItem::ItemIsMovable, oldItem->flags() & QGraphicsItem::ItemIsMovable);
    // The old item leaves the scene but is not deleted, because the undo step refers to it.
    scene->removeItemAndTrackers(oldItem);
    // Qt ignores setSelected on an item that is not selectable, so this has to come before the
    // selection below.
    copy->setFlag(QGraphicsItem::ItemIsSelectable, true);

    // Switches, alarm bars and multi-function buttons keep where their dialog put them.
    const bool placeAtOld =
        kindIn(kindCode, {KIND_SCALE_MARKS, KIND_HISTORY_DATA, KIND_STATIC_PICTURE, KIND_TABLE, KIND_XY_CURVE,
                          KIND_GROUP, KIND_RECT_GROUP, KIND_WIDTH_SCALED, KIND_TABLE_DRAWING})
        || foreignKindPlacedAtOld(kindCode)
        || oldRounded || dynamic_cast<QArcItem *>(oldItem) || dynamic_cast<QSimpleTextItem *>(oldItem)
        || kindIn(kind, {KIND_CHART, KIND_NUMBER, KIND_DATA_GROUP, KIND_PICTURE, KIND_ASCII, KIND_DATETIME, KIND_ALARM,
                         KIND_ALARM_HISTORY, KIND_FLOW_BLOCK, KIND_HISTORY_DATA_OLD, KIND_STATIC_TEXT,
                         KIND_RECIPE_SELECTOR, KIND_SCALE_MARKS, KIND_HISTORY_DATA, KIND_SPIN_BUTTON_OLD,
                         KIND_STATIC_PICTURE, KIND_MESSAGE, KIND_TABLE, KIND_MESSAGE_BOARD, KIND_DROPDOWN,
                         KIND_XY_CURVE, KIND_DATA_DISPLAY_OLD, KIND_SPIN_BUTTON, KIND_HISTORY_TREND,
                         KIND_MOVING_TRACK, KIND_TREND})
        || foreignGroupPlacedAtOld(kind);
    if (placeAtOld) {
        // The position must follow the resizing, since the offset of the bounding rectangle may
        // change with it. For an old corner at (100, 50) and an offset of (-2, -2), the copy goes
        // to (102, 52).
        copy->setPos(r.topLeft() - copy->boundingRect().topLeft());
    } else if (kindCode == KIND_FIXED_SIZE && copy->type() == QItemGroup::Type) {
        if (VtlDrawItemBase *base = VtlDrawScene::drawBase(copy))
            base->handlesEnabled = false;
    }
    copy->setSelected(true);
    m_project.undoStack->push(new ModifyItemCommand(oldItem, copy, scene));
    // The picture is fitted last, when the copy has its final size and place, because the fit uses
    // the control's rectangle in the scene.
    fitControlPictures(copy);
}

void EditorActions::OnOpenPropertyDlg()
{
    VtlDrawScene *scene = frame().currentScene();
    if (!scene)
        return;
    const QList<QGraphicsItem *> selected = scene->selectedItems();
    // One selected item opens its own dialog, an empty selection the properties of the screen or
    // window being edited. With several items selected nothing opens.
    if (selected.size() == 1) {
        SlotItemDBClick(selected.first());
    } else if (selected.isEmpty()) {
        if (scene->nSceneKind == 0)
            frame().openScreenProperty();
        else if (scene->nSceneKind == 1)
            frame().openWindowProperty();
    }
}

void EditorActions::HandleRedoUndo()
{
    // The action texts are renewed even without a scene; the repaint and the item count need one,
    // since a step may have added or removed items.
    frame().relabelUndoActions();
    if (VtlDrawScene *scene = frame().currentScene()) {
        scene->update(QRectF());
        frame().setItemCount(scene->topLevelCount());
    }
}

// The state is only chosen in the combo; its change then reaches onFrmStatecmbChange, which
// applies it to the selected controls.
void EditorActions::SetOFFState() { frame().setStateIndex(0); }

void EditorActions::SetONState() { frame().setStateIndex(1); }
