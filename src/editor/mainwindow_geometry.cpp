// The status bar's geometry fields, what a click in a screen enables, the two toolbar combos,
// the gesture slots that record undo steps, delete, control ID numbers, library scenes and
// the refit of control pictures.
#include "mainwindow/mainwindow.h"

#include "core/systemparams.h"
#include "editor/deletecommand.h"
#include "editor/lineitemcommand.h"
#include "editor/movescommand.h"
#include "editor/polygonitemcommand.h"
#include "editor/sizecommand.h"
#include "editor/vtldrawscene.h"
#include "items/itempropertyeditor.h"
#include "items/qitemgroup.h"
#include "items/qpixmapitem.h"
#include "items/qroundedrect.h"
#include "items/vtldrawitembase.h"
#include "items/vtlitemdata.h"

#include <QComboBox>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QLineEdit>
#include <QPainterPath>
#include <QSet>
#include <QUndoStack>

namespace {

// The window's form actions and menus, by their object names.
QAction *windowAction(QObject *w, const char *name)
{
    // A name that matches no child yields this one shared, unparented action, so callers can chain
    // setEnabled() without a null test; whatever they set on it reaches no menu or button.
    static QAction dummy;
    QAction *a = w->findChild<QAction *>(QLatin1String(name));
    return a ? a : &dummy;
}

QMenu *windowMenu(QObject *w, const char *name)
{
    return w->findChild<QMenu *>(QLatin1String(name));
}

bool sizesDiffer(double a, double b)
{
    // The tolerance scales with the smaller magnitude: 100 against 100.5 differs, since 0.5
    // exceeds 1e-10. Two zeros compare equal, while zero against any other number differs because
    // the tolerance is then zero.
    return qAbs(a - b) > 1e-12 * qMin(qAbs(a), qAbs(b));
}

bool isStandAloneMirrorable(int type)
{
    // The stand-alone shapes but the arc.
    return (type >= 65571 && type <= 65576) || type == 65578 || type == 65579;
}

} // namespace

bool MainWindow::geometryFieldHasFocus() const
{
    for (const QLineEdit *edit : {itemXEdit, itemYEdit, itemWidthEdit, itemHeightEdit}) {
        if (edit && edit->hasFocus())
            return true;
    }
    return false;
}

// x (or y) typed into the status bar: the bounding rectangle's edge lands on it.
static void applyPositionField(MainWindow *w, QLineEdit *edit, bool horizontal)
{
    const double typed = edit->text().toDouble();
    VtlDrawScene *scene = w->currentDrawScene();
    if (!scene || w->compiling)
        return;
    QGraphicsItem *item = scene->singleSelectedItem();
    if (!item)
        return;
    // Kept before the move, because the undo step needs the position the item came from.
    const QPointF old = item->pos();
    double v = typed;
    const double limit = horizontal ? scene->sceneRect().width() : scene->sceneRect().height();
    const QRectF b = item->boundingRect();
    // A value beyond the scene puts the item flush with the far edge: in a scene 800 wide, 900
    // typed for an item 100 wide becomes 700. Negative values become 0.
    if (v > limit)
        v = limit - (horizontal ? b.width() : b.height());
    else if (v < 0)
        v = 0;
    // Rounded rectangles, plain and stand-alone, are placed by their pen as stored files expect.
    if (auto *rounded = dynamic_cast<QRoundedRect *>(item)) {
        // The offset here is a share of the pen width and not the bounding rectangle's edge: with
        // v = 100 and a pen of 2, x becomes about 101.02.
        const int pen = rounded->lineWidth();
        if (horizontal)
            item->setX(v + pen / 1.958);
        else
            item->setY(v + pen / 1.98);
        scene->updateTrackers(false);
    } else {
        // setX() and setY() place the item's origin, while the bounding rectangle is in the item's
        // own coordinates. With a left edge at -5 and v = 100 the origin goes to 105, which brings
        // the edge to 100.
        if (horizontal)
            item->setX(v - b.left());
        else
            item->setY(v - b.top());
        scene->updateTrackers(true);
    }
    const QPointF now = item->pos();
    // Typing the position the item already has adds no undo step. The item has moved by now, and
    // push() calls the command's redo() at once.
    if (qAbs(now.x() - old.x()) > 1e-12 || qAbs(now.y() - old.y()) > 1e-12)
        w->undoStack->push(new MovesCommand(scene, {item}, {old}));
}

// Width (or height) typed into the status bar, about the item's top-left corner.
static void applySizeField(MainWindow *w, QLineEdit *edit, bool horizontal)
{
    double v = edit->text().toDouble();
    VtlDrawScene *scene = w->currentDrawScene();
    if (!scene || w->compiling)
        return;
    QGraphicsItem *item = scene->singleSelectedItem();
    if (!item)
        return;
    // Size and corner are read before the editor touches the item, since the command needs both to
    // restore it.
    const QSizeF oldSize = item->boundingRect().size();
    const QRectF s = item->sceneBoundingRect();
    const QPointF oldTopLeft = s.topLeft();
    const double room = horizontal ? scene->sceneRect().width() - s.left() : scene->sceneRect().height() - s.top();
    // The upper bound is applied first, so the minimum of 1 wins. In a scene 800 wide with the
    // item's left edge at 750, 100 typed gives 50; where no room is left the result is 1.
    v = qMax(qMin(v, room), 1.0);
    ItemPropertyEditor editor(item);
    if (horizontal)
        editor.setWidth(v);
    else
        editor.setHeight(v);
    scene->updateTrackers(true);
    // The size is read back from the item and not taken from the typed value, so an edit that left
    // both dimensions as they were pushes nothing.
    const QSizeF now = item->boundingRect().size();
    if (sizesDiffer(now.width(), oldSize.width()) || sizesDiffer(now.height(), oldSize.height()))
        w->undoStack->push(new SizeCommand(scene, item, oldSize, oldTopLeft));
}

void MainWindow::changeItem_x() { applyPositionField(this, itemXEdit, true); }

void MainWindow::changeItem_y() { applyPositionField(this, itemYEdit, false); }

void MainWindow::changeItem_w() { applySizeField(this, itemWidthEdit, true); }

void MainWindow::changeItem_h() { applySizeField(this, itemHeightEdit, false); }

void MainWindow::OnSingleClickItem()
{
    // onFrmLanguageChange() returns early while this flag is down, so nothing triggered by the
    // updates below can run a language change.
    uiReady = false;
    VtlDrawScene *scene = currentDrawScene();
    QGraphicsItem *item = scene ? scene->singleSelectedItem() : nullptr;
    const QList<QLineEdit *> fields{itemXEdit, itemYEdit, itemWidthEdit, itemHeightEdit};
    if (item) {
        windowAction(this, "action_copym")->setEnabled(true);
        for (QLineEdit *edit : fields)
            edit->setEnabled(true);
        windowAction(this, "action_split")->setEnabled(VtlItemData::kind(item) == 199);
        const bool mirror = isStandAloneMirrorable(item->type());
        windowAction(this, "action_h")->setEnabled(mirror);
        windowAction(this, "action_v")->setEnabled(mirror);
    } else {
        // Without exactly one item to work on, the actions that need it go grey and the fields are
        // emptied, so no numbers of an earlier item stay on show.
        for (const char *name : {"action_h", "action_v", "action_split", "action_copym"})
            windowAction(this, name)->setEnabled(false);
        for (QLineEdit *edit : fields) {
            edit->setEnabled(false);
            edit->clear();
        }
    }
    uiReady = true;
}

void MainWindow::onFrmLanguageChange(int index)
{
    // Filling the combo also emits index changes; the two flags and the count keep those from
    // reaching the controls.
    if (!languageTextsReady || !uiReady || !languageCombo || languageCombo->count() == 0)
        return;
    // Qt reports -1 when a combo has no current entry; it is stored as 0.
    if (systemParams)
        systemParams->nCurrentLanguage = qint16(qMax(index, 0));
    const int language = languageCombo->currentIndex();
    for (VtlDrawScene *scene : std::as_const(sceneList)) {
        const QList<QGraphicsItem *> all = scene->items();
        for (QGraphicsItem *item : all) {
            // items() also lists children, so those are passed over here and only top-level groups
            // are told of the language.
            if (item->parentItem() || item->type() != QItemGroup::Type)
                continue;
            if (auto *control = dynamic_cast<QItemGroup *>(item))
                control->changeLanguage(language);
        }
    }
}

void MainWindow::onFrmStatecmbChange(int index)
{
    if (index < 0) {
        stateCombo->clear();
        return;
    }
    VtlDrawScene *scene = currentDrawScene();
    if (!scene || scene->items().isEmpty())
        return;
    // An index past the last entry falls back to the first state: 5 with three entries becomes 0.
    if (index >= stateCombo->count())
        index = 0;
    // If this alters the combo while its signal is connected, the slot is entered once more with
    // the same index. That inner call finds the index already set, so no further signal follows.
    stateCombo->setCurrentIndex(index);
    const QList<QGraphicsItem *> selected = scene->selectedItems();
    for (QGraphicsItem *item : selected) {
        if (item->parentItem() || item->type() != QItemGroup::Type)
            continue;
        if (auto *control = dynamic_cast<QItemGroup *>(item))
            control->changeState(index, languageCombo ? languageCombo->currentIndex() : 0);
    }
    // A null rectangle makes the scene redraw as a whole.
    scene->update(QRectF());
}

void MainWindow::itemsMoved(VtlDrawScene *scene, QList<QGraphicsItem *> items, QList<QPointF> oldPositions)
{
    undoStack->push(new MovesCommand(scene, items, oldPositions));
}

void MainWindow::itemResize(VtlDrawScene *scene, QGraphicsItem *item, QSizeF oldSize, QPointF oldTopLeft)
{
    // The same command as applySizeField() pushes; there the size comes from the bounding
    // rectangle and the corner is in scene coordinates.
    undoStack->push(new SizeCommand(scene, item, oldSize, oldTopLeft));
}

void MainWindow::lineItemchanged(VtlDrawScene *scene, QGraphicsItem *item, QPainterPath oldPath,
                                 QPainterPath newPath)
{
    undoStack->push(new LineItemCommand(scene, item, oldPath, newPath));
}

void MainWindow::polygonchanged(VtlDrawScene *scene, QGraphicsItem *item, QPolygonF oldPolygon,
                                QPolygonF newPolygon)
{
    undoStack->push(new PolygonItemCommand(scene, item, oldPolygon, newPolygon));
}

void MainWindow::OnDeleteItem()
{
    VtlDrawScene *scene = currentDrawScene();
    // The command is given only the scene, so the empty selection is caught here, before a step
    // without effect lands on the stack.
    if (compiling || !scene || scene->selectedItems().isEmpty())
        return;
    undoStack->push(new DeleteCommand(scene));
    // push() has already run the command's redo(), so the count is taken after the deletion.
    controlCountEdit->setText(QString::number(scene->topLevelItems().size()));
}

// Gives the lowest number not in use behind the prefix, over the scenes in sceneList. With 0, 1
// and 3 taken and the prefix "AB" the result is "AB0002". Nothing is reserved: a second call
// returns the same ID until an item carries it.
QString MainWindow::nextFreeItemId(const QString &prefix)
{
    QSet<int> used;
    auto collect = [&](VtlDrawScene *scene) {
        if (!scene)
            return;
        const QList<QGraphicsItem *> all = scene->items();
        for (QGraphicsItem *item : all) {
            const QStringList list = item->data(VtlItemData::Addresses).toStringList();
            // The ID is entry 19 of the address list, so a list shorter than 20 has none to read.
            if (list.size() < 20 || !list.at(19).startsWith(prefix))
                continue;
            bool ok = false;
            // The whole rest must be a number: "AB0012" counts as 12, while "AB12x" and a bare
            // "AB" are ignored.
            const int n = list.at(19).mid(prefix.size()).toInt(&ok, 10);
            if (ok)
                used.insert(n);
        }
    };
    for (VtlDrawScene *scene : std::as_const(sceneList))
        collect(scene);
    int n = 0;
    while (used.contains(n))
        ++n;
    // Four digits is a minimum width; 12345 would be written in full.
    return prefix + QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0'));
}

void MainWindow::fitItemPictures(QGraphicsItem *item)
{
    auto *control = dynamic_cast<QItemGroup *>(item);
    if (!control || item->type() != QItemGroup::Type)
        return;
    // Taken once, before the picture is altered, so that placing and sizing work from the same
    // rectangle.
    const QRectF r = item->sceneBoundingRect();
    QPixmapItem *picture = nullptr;
    if (control->kind() == 10) {
        picture = dynamic_cast<QPixmapItem *>(control->pictureItem());
    } else if (control->kind() == 34) {
        // For this kind the picture is searched among the direct children, and the first one of
        // the picture type is used.
        for (QGraphicsItem *child : item->childItems()) {
            if (child->type() == QPixmapItem::Type) {
                picture = static_cast<QPixmapItem *>(child);
                break;
            }
        }
    }
    if (!picture || picture->type() != QPixmapItem::Type)
        return;
    picture->placeInSceneRect(r);
    picture->setPixmapSize(r);
}

void MainWindow::prepareLibraryScene(int index)
{
    if (index < 0 || index >= libraryScenes.size())
        return;
    VtlDrawScene *scene = libraryScenes.at(index);
    QPainterPath area;
    area.addRect(QRectF(QPointF(0, 0), scene->sceneRect().bottomRight()));
    // Selecting by area is used to collect the items: it takes in only selectable ones that touch
    // the rectangle from the origin to the scene's bottom right corner. Each is deselected again
    // below, so none of them stays marked.
    scene->setSelectionArea(area);
    const QList<QGraphicsItem *> selected = scene->selectedItems();
    for (QGraphicsItem *item : selected) {
        item->setFlag(QGraphicsItem::ItemIsMovable, false);
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        item->setSelected(false);
        if (VtlDrawItemBase *base = VtlDrawScene::drawBase(item))
            base->setLockIconEnabled(false);
    }
}
