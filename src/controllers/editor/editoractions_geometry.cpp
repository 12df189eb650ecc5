// The status bar's geometry fields, what a click in a screen enables, the two toolbar combos,
// the gesture slots that record undo steps, delete, control ID numbers, library scenes and the
// refit of control pictures.
#include "controllers/editor/editoractions.h"
#include "format/controlpara.h"

#include "core/globals.h"
#include "core/systemparams.h"
#include "core/vtldialogs.h"
#include "editor/editorhost.h"
#include "editor/deletecommand.h"
#include "editor/lineitemcommand.h"
#include "editor/movescommand.h"
#include "editor/polygonitemcommand.h"
#include "items/controlids.h"
#include "editor/sizecommand.h"
#include "editor/vtldrawscene.h"
#include "items/itempropertyeditor.h"
#include "items/qfreelinebasicitem.h"
#include "items/qitemgroup.h"
#include "items/qlinecirclebasicitem.h"
#include "items/qpixmapitem.h"
#include "items/qrectbasicitem.h"
#include "items/qroundedrect.h"
#include "items/qroundedrectbasic.h"
#include "items/vtldrawitembase.h"
#include "items/vtlitemdata.h"
#include "project/project.h"

#include <QPainterPath>
#include <QSet>
#include <QUndoStack>
#include "format/itemkinds.h"

namespace {

// The tolerance is relative to the smaller magnitude: near 100 it is 1e-10, so 100 and
// 100.00000000001 count as the same size. When one value is 0 the tolerance is 0 too, and any
// difference counts.
bool sizesDiffer(double a, double b)
{
    return qAbs(a - b) > 1e-12 * qMin(qAbs(a), qAbs(b));
}

// The first test is a range over the numeric Type constants, so it depends on their order: a type
// numbered between the rectangle and the free line is taken as mirrorable without being named
// here. The line circle and the rounded rectangle are named one by one.
bool isStandAloneMirrorable(int type)
{
    // The stand-alone shapes but the arc.
    return (type >= QRectBasicItem::Type && type <= QFreeLineBasicItem::Type) || type == QLineCircleBasicItem::Type
           || type == QRoundedRectBasic::Type;
}

} // namespace

// x (or y) typed into the status bar: the bounding rectangle's edge lands on it.
void EditorActions::applyPositionField(bool horizontal)
{
    const double typed = frame().geometryFieldText(horizontal ? EditorHost::FieldX : EditorHost::FieldY).toDouble();
    VtlDrawScene *scene = frame().currentScene();
    if (!scene || m_project.compiling)
        return;
    QGraphicsItem *item = scene->singleSelectedItem();
    if (!item)
        return;
    // The position is read before the item is moved, because the undo step below needs it.
    const QPointF old = item->pos();
    double v = typed;
    // Only a value past the screen's far side is pulled back, by the item's own extent. On a
    // screen 800 wide, 900 typed for an item 100 wide becomes 700, while 750 is taken as typed.
    // Negative values become 0.
    const double limit = horizontal ? scene->sceneRect().width() : scene->sceneRect().height();
    const QRectF b = item->boundingRect();
    if (v > limit)
        v = limit - (horizontal ? b.width() : b.height());
    else if (v < 0)
        v = 0;
    // Rounded rectangles, plain and stand-alone, are placed by their pen as stored files expect.
    if (auto *rounded = dynamic_cast<QRoundedRect *>(item)) {
        // The pen's share is added to the typed value here, and the bounding rectangle is not
        // consulted as it is for the other items.
        const int pen = rounded->lineWidth();
        if (horizontal)
            item->setX(v + pen / 1.958);
        else
            item->setY(v + pen / 1.98);
        scene->updateTrackers(false);
    } else {
        // The item's origin need not be its top-left corner, so the local offset of the bounding
        // rectangle is taken off. With a left edge at -2 and 100 typed, the position becomes 102
        // and the visible edge lands on 100.
        if (horizontal)
            item->setX(v - b.left());
        else
            item->setY(v - b.top());
        scene->updateTrackers(true);
    }
    // The item has already moved by now, and a step is pushed only if it really did. Typing the
    // present position again therefore leaves the undo stack, and with it the redo steps, alone.
    const QPointF now = item->pos();
    if (qAbs(now.x() - old.x()) > 1e-12 || qAbs(now.y() - old.y()) > 1e-12)
        m_project.undoStack->push(new MovesCommand(scene, {item}, {old}));
}

// Width (or height) typed into the status bar, about the item's top-left corner. The item
// keeps to the screen: a size that would take it past the screen's right (bottom) edge, or
// below 1, is refused with the reason and changes nothing; the field shows the size again.
void EditorActions::applySizeField(bool horizontal)
{
    const QString typed = frame().geometryFieldText(horizontal ? EditorHost::FieldWidth : EditorHost::FieldHeight);
    VtlDrawScene *scene = frame().currentScene();
    if (!scene || m_project.compiling)
        return;
    QGraphicsItem *item = scene->singleSelectedItem();
    if (!item)
        return;
    bool number = false;
    // Text that is no number is passed to sizeRefusal as 0, so it gets the same refusal as a size
    // below 1.
    const double v = typed.toDouble(&number);
    // Size and corner are kept from before the edit for the undo step. The size is the item's own,
    // while the limits are checked with the scene rectangle, since the screen's edges are given in
    // scene coordinates.
    const QSizeF oldSize = item->boundingRect().size();
    const QRectF s = item->sceneBoundingRect();
    const QPointF oldTopLeft = s.topLeft();
    const double now = horizontal ? s.width() : s.height();
    const double edge = horizontal ? s.left() : s.top();
    const double screen = horizontal ? scene->sceneRect().width() : scene->sceneRect().height();
    const QString why = sizeRefusal(horizontal, number ? v : 0.0, now, edge, screen);
    // Null is tested first because a null string also counts as empty. Null goes on to the edit;
    // an unchanged size ends here without a message; a real reason is shown.
    if (!why.isNull()) {
        // The field is set back before the message opens, so the refused number is not left
        // standing behind it.
        scene->showItemGeometry(item);
        if (!why.isEmpty())
            VtlDialogs::ask(frame().dialogParent(), QMessageBox::Warning, QStringLiteral("VantrelStudio"), why,
                            QMessageBox::Ok);
        return;
    }
    ItemPropertyEditor editor(item);
    if (horizontal)
        editor.setWidth(v);
    else
        editor.setHeight(v);
    scene->updateTrackers(true);
    const QSizeF after = item->boundingRect().size();
    // The result is measured again instead of trusting the typed value: if the editor left the
    // item's size as it was, no undo step is made.
    if (sizesDiffer(after.width(), oldSize.width()) || sizesDiffer(after.height(), oldSize.height()))
        m_project.undoStack->push(new SizeCommand(scene, item, oldSize, oldTopLeft));
}

// Null when the size may be applied; empty when it is the size the item has; else the reason.
QString EditorActions::sizeRefusal(bool horizontal, double size, double now, double edge, double screen) const
{
    const bool en = englishUi;
    // The order of the checks matters. This one comes first, so the later ones can count on a size
    // of at least 1.
    if (size < 1.0)
        return horizontal ? (en ? tr("The width must be at least 1.") : tr("宽度至少为1。"))
                          : (en ? tr("The height must be at least 1.") : tr("高度至少为1。"));
    // This stands before the edge checks so that an item already hanging over the edge can have
    // its field confirmed without a warning. At 750 with width 100 on a screen 800 wide, 100 is
    // accepted as unchanged, but 90 is refused with a maximum of 50.
    if (!sizesDiffer(size, now))
        return QLatin1String("");
    const auto number = [](double x) { return QString::number(x, 'f', 1); };
    // With the edge at or past the screen's end no width or height could fit, and the maximum in
    // the next message would come out as zero or negative, so this case has its own text.
    if (edge >= screen) {
        const QString text = horizontal
            ? (en ? tr("The item lies outside the screen (its left edge at %1, the screen %2 wide): move it into the screen first.")
                  : tr("控件在画面之外（左边在%1，画面宽%2）：请先把它移进画面。"))
            : (en ? tr("The item lies outside the screen (its top edge at %1, the screen %2 high): move it into the screen first.")
                  : tr("控件在画面之外（上边在%1，画面高%2）：请先把它移进画面。"));
        return text.arg(number(edge), number(screen));
    }
    // The small allowance lets a size that exactly reaches the edge pass in spite of rounding in
    // the sum.
    if (edge + size > screen + 1e-9) {
        const QString text = horizontal
            ? (en ? tr("A width of %1 reaches past the screen: the item's left edge is at %2 on a screen %3 wide, so its width can be at most %4.")
                  : tr("宽度%1超出画面：控件左边在%2，画面宽%3，宽度最大为%4。"))
            : (en ? tr("A height of %1 reaches past the screen: the item's top edge is at %2 on a screen %3 high, so its height can be at most %4.")
                  : tr("高度%1超出画面：控件上边在%2，画面高%3，高度最大为%4。"));
        // The order of the arguments is fixed by the placeholders %1 to %4 in both languages. A
        // translation may move the placeholders within its text but must keep their numbers.
        return text.arg(number(size), number(edge), number(screen), number(screen - edge));
    }
    return QString();
}

void EditorActions::changeItem_x() { applyPositionField(true); }

void EditorActions::changeItem_y() { applyPositionField(false); }

void EditorActions::changeItem_w() { applySizeField(true); }

void EditorActions::changeItem_h() { applySizeField(false); }

void EditorActions::OnSingleClickItem()
{
    // While this is false onFrmLanguageChange returns at once, so updating the frame here cannot
    // set off a language switch. Any early return added below would have to set it back to true.
    m_uiReady = false;
    VtlDrawScene *scene = frame().currentScene();
    QGraphicsItem *item = scene ? scene->singleSelectedItem() : nullptr;
    if (item) {
        frame().setActionEnabled(EditorHost::MultiCopyAction, true);
        frame().setGeometryFieldsEnabled(true);
        // Ungrouping is offered for groups with the user group's kind only. A control is an item
        // group as well, but its parts are not to be taken apart.
        frame().setActionEnabled(EditorHost::UngroupAction, VtlItemData::kind(item) == KIND_USER_GROUP);
        const bool mirror = isStandAloneMirrorable(item->type());
        frame().setActionEnabled(EditorHost::MirrorHAction, mirror);
        frame().setActionEnabled(EditorHost::MirrorVAction, mirror);
    } else {
        // Without a single selected item all four actions go off, and the geometry fields are
        // emptied as well as disabled.
        for (EditorHost::SelectionAction action : {EditorHost::MirrorHAction, EditorHost::MirrorVAction,
                                                   EditorHost::UngroupAction, EditorHost::MultiCopyAction})
            frame().setActionEnabled(action, false);
        frame().setGeometryFieldsEnabled(false);
    }
    m_uiReady = true;
}

void EditorActions::onFrmLanguageChange(int index)
{
    // Changes are ignored until the language texts are ready, while the selection is being shown,
    // and when the combo has no entries, as during refilling.
    if (!languageTextsReady || !m_uiReady || frame().languageEntries() == 0)
        return;
    // A combo without a choice reports -1, which is stored as 0, so the project never keeps a
    // negative language from here.
    if (m_project.systemParams)
        m_project.systemParams->nCurrentLanguage = qint16(qMax(index, 0));
    // The controls take the index the frame reports, which is 0 when it has no combo. Every scene
    // in the project is switched, not just the one on view.
    const int language = frame().languageIndex();
    for (VtlDrawScene *scene : std::as_const(m_project.sceneList)) {
        // Each control switches by itself: no stacking order is needed, and the scene's kept
        // list of top-level items spares a walk over every part. Only the item group and its
        // subclasses have its type.
        const QList<QGraphicsItem *> tops = scene->keptTopLevel();
        for (QGraphicsItem *item : tops) {
            if (item->type() == QItemGroup::Type)
                static_cast<QItemGroup *>(item)->changeLanguage(language);
        }
    }
}

void EditorActions::onFrmStatecmbChange(int index)
{
    // A negative index means that no state is chosen; the combo is cleared and the controls keep
    // the state they show.
    if (index < 0) {
        frame().clearStateCombo();
        return;
    }
    VtlDrawScene *scene = frame().currentScene();
    if (!scene || scene->items().isEmpty())
        return;
    // An index past the last state falls back to the first: 5 with four states becomes 0. It is
    // written back to the combo so that the combo and the controls agree.
    if (index >= frame().stateCount())
        index = 0;
    frame().setStateIndex(index);
    const QList<QGraphicsItem *> selected = scene->selectedItems();
    for (QGraphicsItem *item : selected) {
        // Parts inside a group are passed over, since they are reached through their control.
        // Controls that are not selected keep their state.
        if (item->parentItem() || item->type() != QItemGroup::Type)
            continue;
        if (auto *control = dynamic_cast<QItemGroup *>(item))
            control->changeState(index, frame().languageIndex());
    }
    // A null rectangle makes Qt repaint the whole scene.
    scene->update(QRectF());
}

void EditorActions::itemsMoved(VtlDrawScene *scene, QList<QGraphicsItem *> items, QList<QPointF> oldPositions)
{
    // Lining up items that already line up moves nothing: no step.
    bool moved = false;
    // The shorter list sets the bound, so lists of unequal length are not overrun. The search
    // stops at the first item that moved; one is enough to record the whole list as a single step.
    // Empty lists record nothing.
    for (int i = 0; i < qMin(items.size(), oldPositions.size()) && !moved; ++i)
        moved = items.at(i)->pos() != oldPositions.at(i);
    if (!moved)
        return;
    m_project.undoStack->push(new MovesCommand(scene, items, oldPositions));
}

// Only the old geometry is handed over, as in applySizeField, where the item already has its new
// size when the step is pushed. Unlike there, the size is not compared first: each call makes a
// step.
void EditorActions::itemResize(VtlDrawScene *scene, QGraphicsItem *item, QSizeF oldSize, QPointF oldTopLeft)
{
    m_project.undoStack->push(new SizeCommand(scene, item, oldSize, oldTopLeft));
}

// The step is given the path before and after the edit, so both directions are known without
// asking the item. Calls are recorded even if the two paths are equal.
void EditorActions::lineItemchanged(VtlDrawScene *scene, QGraphicsItem *item, QPainterPath oldPath,
                                    QPainterPath newPath)
{
    m_project.undoStack->push(new LineItemCommand(scene, item, oldPath, newPath));
}

void EditorActions::polygonchanged(VtlDrawScene *scene, QGraphicsItem *item, QPolygonF oldPolygon,
                                   QPolygonF newPolygon)
{
    m_project.undoStack->push(new PolygonItemCommand(scene, item, oldPolygon, newPolygon));
}

void EditorActions::OnDeleteItem()
{
    VtlDrawScene *scene = frame().currentScene();
    if (m_project.compiling || !scene || scene->selectedItems().isEmpty())
        return;
    // Pushing runs the command's redo at once, so the count and the cleared fields below must come
    // after it to show the scene without the deleted items.
    m_project.undoStack->push(new DeleteCommand(scene));
    frame().setItemCount(scene->topLevelItems().size());
    clearFieldsOfRemovedSelection(scene);
}

QString EditorActions::nextFreeItemId(const QString &prefix) const
{
    // Numbers are gathered from all scenes, because an ID has to be unique in the project and not
    // just on its screen. Nothing is reserved: a number counts as used only once an item in a
    // scene carries it.
    QSet<int> used;
    for (VtlDrawScene *scene : std::as_const(m_project.sceneList)) {
        if (scene)
            ControlIds::collectUsed(scene->items(), prefix, used);
    }
    return ControlIds::firstFree(prefix, used);
}

void EditorActions::fitControlPictures(QGraphicsItem *item)
{
    auto *control = dynamic_cast<QItemGroup *>(item);
    if (!control || item->type() != QItemGroup::Type)
        return;
    // The rectangle is taken before the picture is touched, so placing and sizing both work from
    // the same frame even if the picture's change alters the control's bounds.
    const QRectF r = item->sceneBoundingRect();
    QPixmapItem *picture = nullptr;
    if (control->kind() == KIND_SWITCH) {
        picture = dynamic_cast<QPixmapItem *>(control->pictureItem());
    } else if (control->kind() == KIND_STATIC_PICTURE) {
        // A static picture has no accessor used here, so its first direct child of the pixmap type
        // is taken; further ones are left as they are.
        for (QGraphicsItem *child : item->childItems()) {
            if (child->type() == QPixmapItem::Type) {
                picture = static_cast<QPixmapItem *>(child);
                break;
            }
        }
    }
    // Other kinds of control, and controls without a picture, end here unchanged.
    if (!picture || picture->type() != QPixmapItem::Type)
        return;
    picture->placeInSceneRect(r);
    picture->setPixmapSize(r);
}

void EditorActions::prepareLibraryScene(VtlDrawScene *scene)
{
    if (!scene)
        return;
    scene->selectArea(QRectF(QPointF(0, 0), scene->sceneRect().bottomRight()));
    // This list is a copy, so deselecting items in the loop does not disturb the iteration. Items
    // outside the selected area keep their flags.
    const QList<QGraphicsItem *> selected = scene->selectedItems();
    for (QGraphicsItem *item : selected) {
        // Library items can be picked but not dragged.
        item->setFlag(QGraphicsItem::ItemIsMovable, false);
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        item->setSelected(false);
        if (VtlDrawItemBase *base = VtlDrawScene::drawBase(item))
            base->setLockIconEnabled(false);
    }
}
