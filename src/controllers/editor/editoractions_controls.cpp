// Control-creating commands: a control's dialog builds it, a clone of it waits as the pending
// control, and the next click in the screen places it.
#include "controllers/editor/editoractions.h"
#include "format/controlpara.h"
#include "items/controlids.h"

#include "controls/chart/chartitem.h"
#include "core/globals.h"
#include "core/vtldialogs.h"
#include "dialogs/alarmbar/alarmbardlg.h"
#include "dialogs/alarmdisplay/alarmlistdlg.h"
#include "dialogs/chart/qchartdlg.h"
#include "dialogs/datadisplay/qvaluedlg.h"
#include "dialogs/dropdown/dropdownlistdlg.h"
#include "dialogs/shapes/shapedialogs.h"
#include "dialogs/messagedisplay/qmessageshow.h"
#include "dialogs/mfbutton/mfbtndlg.h"
#include "dialogs/movetrack/movetrackdlg.h"
#include "dialogs/picturedisplay/qimageshowdlg.h"
#include "dialogs/switch/switchdlg.h"
#include "dialogs/trend/trenddialogs.h"
#include "editor/editorhost.h"
#include "editor/additemcommand.h"
#include "editor/itemdialogs.h"
#include "editor/pastecommand.h"
#include "editor/vtldrawscene.h"
#include "editor/vtldrawtools.h"
#include "items/itempropertyeditor.h"
#include "items/itemtools.h"
#include "items/qitemgroup.h"
#include "items/vtldrawitembase.h"
#include "items/vtlitemdata.h"
#include "project/project.h"

#include <QGraphicsView>
#include <QShortcut>
#include <QUndoStack>
#include "format/itemkinds.h"

// Creates controls through their dialogs and places them, or pasted copies, at the next click.
// installItemDialogs must have registered a kind's builder before createControlByDialog can run
// it; the resulting clone is kept in m_pendingControl and the tool becomes Placing. The click
// reaches AddItemToScene, which lets placePendingItem size, number, position and record the item.
// Until releasePendingControl runs, the waiting control is owned here; afterwards it belongs to
// the scene. Pasted copies wait in the scene's own list and take the same route through
// placePastedCopies.
void EditorActions::installItemDialogs()
{
    ShapeDialogs::registerDialogs();
    DataDisplayDialogs::registerDialogs();
    ChartDialogs::registerDialogs();
    SwitchDlg::registerDialogs();
    TrendDialogs::registerDialogs();
    MFBtnDlg::registerDialogs();
    qMessageShow::registerDialogs();
    DropDownListDlg::registerDialogs();
    moveTrackDlg::registerDialogs();
    AlarmListDlg::registerDialogs();
    AlarmbarDlg::registerDialogs();
    QImageShowDlg::registerDialogs();
    ItemDialogs::setProportionRule([](const QGraphicsItem *item) {
        // The cast gives null for anything but a chart, so the rule answers false for all other
        // items.
        const auto *chart = dynamic_cast<const ChartItem *>(item);
        return chart && chart->keepsProportions();
    });
}

void EditorActions::setPendingControl(QItemGroup *control)
{
    // Passing the control that already waits must do nothing: going on would delete it and then
    // store the dangling pointer.
    if (control == m_pendingControl)
        return;
    delete m_pendingControl;
    m_pendingControl = control;
    // The hint reads m_pendingControl for its text and for the Esc key, so it comes after the
    // assignment.
    showPlacingHint();
}

// Lets go of the control without deleting it. setPendingControl(nullptr) would delete an item the
// scene already holds, so a placed control must be released through this method. An item that is
// not the waiting one is ignored.
void EditorActions::releasePendingControl(QGraphicsItem *placed)
{
    // The placed control is the scene's from here on.
    if (placed == m_pendingControl) {
        m_pendingControl = nullptr;
        showPlacingHint();
    }
}

void EditorActions::dropPendingControl()
{
    if (!m_pendingControl)
        return;
    setPendingControl(nullptr);
    // Only the Placing tool is reset, as it has nothing left to place; any other tool stays in
    // force.
    if (tools().currentType == VtlDrawTool::Placing)
        tools().currentType = VtlDrawTool::Select;
    if (QGraphicsView *view = frame().view())
        view->setCursor(Qt::ArrowCursor);
}

void EditorActions::showPlacingHint()
{
    // The shortcut is a child of the view's window and dies with it; the QPointer then reads null.
    // It is enabled only while a control waits, so Esc is otherwise free for other uses in the
    // window.
    if (m_dropKey)
        m_dropKey->setEnabled(m_pendingControl != nullptr);
    frame().showPlacingHint(m_pendingControl ? tr("单击画面放置%1；按 Esc 放弃")
                                                  .arg(m_pendingControl->typeName())
                                            : QString());
}

bool EditorActions::refuseWhilePlacing()
{
    if (!m_pendingControl)
        return false;
    showPlacingHint();
    return true;
}

bool EditorActions::hasDataCollectionOrSay()
{
    if (m_project.hasDataCollection())
        return true;
    VtlDialogs::ask(frame().dialogParent(), QMessageBox::Information, QStringLiteral("VantrelStudio"),
                    englishUi ? tr("Haven't set up the data collection") : tr("没有建立数据采集"),
                    QMessageBox::Ok);
    return false;
}

void EditorActions::createControlByDialog(int kind)
{
    // refuseWhilePlacing stands last because it shows the hint again, which is wanted only when
    // the waiting control is the actual reason for refusing.
    if (tools().multiPointActive || m_project.compiling || refuseWhilePlacing())
        return;
    const ItemDialogs::Builder run = ItemDialogs::controlDialog(kind);
    // A kind without a registered builder ends here quietly, with tool and cursor unchanged.
    if (!run)
        return;
    QGraphicsItem *built = run(nullptr, m_project, frame().dialogParent());
    // Stays null when the dialog gives no item; the cast below then gives null too, and the branch
    // that returns to the Select tool runs.
    QGraphicsItem *copy = nullptr;
    if (built)
        ItemTools::cloneItem(copy, built);
    // Only the clone lives on; the dialog's own item is deleted here whether or not cloning gave a
    // result.
    delete built;
    auto *control = dynamic_cast<QItemGroup *>(copy);
    if (control) {
        // A newer creation replaces a control that was never placed.
        if (QGraphicsView *view = frame().view()) {
            // The focus may be on the tool box or the tree: Esc reaches the control from there too.
            if (!m_dropKey) {
                // Created at the first placing and reused later. If the window has been destroyed
                // meanwhile, the pointer is null again and a new shortcut is made for the present
                // window.
                m_dropKey = new QShortcut(QKeySequence(Qt::Key_Escape), view->window());
                m_dropKey->setContext(Qt::WindowShortcut);
                connect(m_dropKey, &QShortcut::activated, this, &EditorActions::dropPendingControl);
            }
            view->setCursor(Qt::CrossCursor);
        }
        // Follows the creation of the shortcut, because the hint it triggers also switches the key
        // on.
        setPendingControl(control);
        // AddItemToScene places the control only while this tool is in force.
        tools().currentType = VtlDrawTool::Placing;
    } else {
        // Reached without a control, or with a clone that is not a QItemGroup and so cannot wait
        // as one; deleting null does nothing.
        delete copy;
        tools().currentType = VtlDrawTool::Select;
    }
}

void EditorActions::createbitbtndlg() { createControlByDialog(KIND_SWITCH); }

void EditorActions::createMFbtndlg() { createControlByDialog(KIND_MULTIFUNCTION); }

void EditorActions::createstaticpicturedlg() { createControlByDialog(KIND_STATIC_PICTURE); }

void EditorActions::createtrendchartdlg() { createControlByDialog(KIND_TREND); }

void EditorActions::createalarmcontroldlg() { createControlByDialog(KIND_ALARM); }

void EditorActions::createdynalarmbar() { createControlByDialog(KIND_ALARM_BAR); }

void EditorActions::createhisalarm() { createControlByDialog(KIND_ALARM_HISTORY); }

void EditorActions::createchart() { createControlByDialog(KIND_CHART); }

void EditorActions::createvalue() { createControlByDialog(KIND_NUMBER); }

void EditorActions::createimage() { createControlByDialog(KIND_PICTURE); }

void EditorActions::createhisrecord()
{
    // These checks are repeated in createControlByDialog. They stand here as well so that the
    // message about data collection does not appear when the creation would be refused anyway.
    if (tools().multiPointActive || m_project.compiling || refuseWhilePlacing())
        return;
    if (!hasDataCollectionOrSay())
        return;
    createControlByDialog(KIND_HISTORY_DATA);
}

void EditorActions::createmsgdisplay() { createControlByDialog(KIND_MESSAGE); }

void EditorActions::createflowblock() { createControlByDialog(KIND_FLOW_BLOCK); }

void EditorActions::createXYtrend() { createControlByDialog(KIND_XY_CURVE); }

void EditorActions::createHisTrenddlg()
{
    // Checked ahead of the data collection, as in createhisrecord, so a refused creation opens no
    // message box.
    if (tools().multiPointActive || m_project.compiling || refuseWhilePlacing())
        return;
    if (!m_project.hasDataCollection()) {
        VtlDialogs::ask(frame().dialogParent(), QMessageBox::Warning, QString(),
                        englishUi ? tr("Don't established history collection") : tr("尚未建立历史采集！"),
                        QMessageBox::Ok);
        return;
    }
    createControlByDialog(KIND_HISTORY_TREND);
}

void EditorActions::on_btn_HisTrend_clicked()
{
    if (tools().multiPointActive || m_project.compiling || refuseWhilePlacing())
        return;
    if (!m_project.hasDataCollection()) {
        VtlDialogs::ask(frame().dialogParent(), QMessageBox::Warning, QString(),
                        englishUi ? tr("Don't established history collection!") : tr("尚未建立历史采集！"),
                        QMessageBox::Ok);
        return;
    }
    createControlByDialog(KIND_HISTORY_TREND);
}

void EditorActions::createDataGroupdlg() { createControlByDialog(KIND_DATA_GROUP); }

void EditorActions::createDropListdlg() { createControlByDialog(KIND_DROPDOWN); }

void EditorActions::createMoveTrack() { createControlByDialog(KIND_MOVING_TRACK); }

void EditorActions::OnCreateTable() { createControlByDialog(KIND_TABLE); }

void EditorActions::OnCreateScales() { createControlByDialog(KIND_SCALE_MARKS); }

QRectF EditorActions::itemLayoutRect(QGraphicsItem *item)
{
    // A KIND_GROUP item carries its layout rectangle as item data, which is used instead of its
    // bounding rectangle. If the data was never set, Qt returns an empty rectangle at the origin.
    if (VtlItemData::kind(item) == KIND_GROUP)
        return item->data(VtlItemData::LayoutRect).toRectF();
    return item->sceneBoundingRect();
}

void EditorActions::AddItemToScene()
{
    VtlDrawScene *scene = frame().currentScene();
    if (!scene)
        return;
    // The compile thread reads the scenes: nothing is placed meanwhile.
    if (!m_project.compiling) {
        // One click places one thing: the control from its dialog, or else the pasted copies
        // (copies of a paste abandoned by Ctrl+Z still lie in the list until a click drops them).
        if (m_pendingControl && tools().currentType == VtlDrawTool::Placing)
            placePendingItem(m_pendingControl);
        else if (!scene->pastedCopies.isEmpty() && tools().currentType == VtlDrawTool::Placing)
            placePendingItem(nullptr);
    }
    // Runs on every click with a current scene, even during a compile: the click then places
    // nothing, but still ends the paste.
    scene->pastePending = false;
    // Copies left waiting are dropped: the next paste reads the clipboard anew.
    qDeleteAll(scene->pastedCopies);
    // qDeleteAll frees the items but leaves their pointers in the list, so it must be emptied.
    // Copies just placed are not affected, as placePastedCopies took them out of the list first.
    scene->pastedCopies.clear();
}

// A null item stands for the scene's pasted copies. Anything else is the waiting control, which is
// handed to the scene here.
void EditorActions::placePendingItem(QGraphicsItem *item)
{
    VtlDrawScene *scene = frame().currentScene();
    if (!scene)
        return;
    const QPointF r = scene->releasePos, p = scene->gestureStartPos;
    // The drag may run in any direction. Pressed at (100, 80) and released at (40, 200), it gives
    // a width of 60, a height of 120 and the corner (40, 80). One side of 10 or more is enough to
    // count as a drag, so 3 by 40 sets both sizes.
    double w = qAbs(r.x() - p.x()), h = qAbs(r.y() - p.y());
    const QPointF corner(qMin(r.x(), p.x()), qMin(r.y(), p.y()));
    // A plain click keeps the size the control's dialog built; only a drag sets one.
    const bool sized = !(float(w) < 10.0f && float(h) < 10.0f);
    // What is placed now ends up as the only selection.
    scene->clearSelection();

    if (!item) {
        if (QGraphicsItem *copy = placePastedCopies()) {
            copy->setFlag(QGraphicsItem::ItemIsMovable, true);
            copy->setFlag(QGraphicsItem::ItemIsSelectable, true);
            copy->setSelected(true);
            // The pasted copy is placed in its stead: the control waiting goes.
            setPendingControl(nullptr);
        }
        // Several copies also end here: placePastedCopies has already positioned and selected them
        // and pushed their undo step.
        return;
    }
    const int kindCode = VtlItemData::kind(item);
    // A picture part goes to the press position rather than the drag's corner, and gets neither a
    // renewed ID text nor an entry in the tree.
    if (kindCode == KIND_PICTURE_PART) {
        if (sized) {
            ItemPropertyEditor editor(item);
            editor.setWidth(w);
            editor.setHeight(h);
        }
        m_project.giveNewItemId(item);
        scene->addItemWithZ(item, -1);
        // An item's bounding rectangle need not start at its origin. With a top left of (-50, -20)
        // and a press at (200, 100), the position becomes (250, 120), and the visible corner lies
        // under the press.
        item->setPos(scene->pressPos - item->boundingRect().topLeft());
        item->setFlag(QGraphicsItem::ItemIsMovable, true);
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        item->setSelected(true);
        // Without the release, the next change of the waiting control would delete this item out
        // of the scene.
        releasePendingControl(item);
        m_project.undoStack->push(new addItemToScence(scene, item, true));
        return;
    }
    if (sized && item->type() == QItemGroup::Type) {
        auto *group = dynamic_cast<QItemGroup *>(item);
        if (group && group->kind() == KIND_CHART && ItemDialogs::keepsProportions(item)) {
            const QRectF own = item->boundingRect();
            // The longer side of the drag is kept and the other follows the chart's proportions.
            // For a chart of 200 by 100 the ratio is 2: a drag of 300 by 90 becomes 300 by 150,
            // one of 60 by 120 becomes 240 by 120. A height of zero falls back to a square instead
            // of dividing by it.
            const double ratio = own.height() > 0 ? own.width() / own.height() : 1.0;
            if (w > h)
                h = qAbs(w / ratio);
            else
                w = qAbs(ratio * h);
        }
        // Resizing comes before positioning, since the position below is computed from the
        // bounding rectangle, which depends on the size.
        ItemPropertyEditor editor(item);
        editor.setWidth(w);
        editor.setHeight(h);
    }
    // The dialog's control was built outside the project: its clone carries no ID of it yet.
    m_project.giveNewItemId(item);
    scene->addItemWithZ(item, -1);
    item->setPos(corner - item->boundingRect().topLeft());
    // A placed control is numbered in its family, so the tree and the control table name it.
    VtlDrawScene::renewItemId(item);
    frame().addItemToTree(item, scene);
    if (kindCode == KIND_FIXED_SIZE && item->type() == QItemGroup::Type) {
        // A control of fixed size shows no resize handles; an item without a draw base is left as
        // it is.
        if (VtlDrawItemBase *base = VtlDrawScene::drawBase(item))
            base->handlesEnabled = false;
    }
    item->setFlag(QGraphicsItem::ItemIsMovable, true);
    item->setFlag(QGraphicsItem::ItemIsSelectable, true);
    releasePendingControl(item);
    // Pushed last, when the item has its ID, size and position: push() runs redo() at once, on an
    // item that is already in the scene.
    m_project.undoStack->push(new addItemToScence(scene, item, true));
    item->setSelected(true);
}

QGraphicsItem *EditorActions::placePastedCopies()
{
    VtlDrawScene *scene = frame().currentScene();
    if (!scene || scene->pastedCopies.isEmpty())
        return nullptr;
    // A copy of the list, because the scene's own is emptied next while the loops below still need
    // the items.
    const QList<QGraphicsItem *> copies = scene->pastedCopies;
    // The copies are the scene's now: the waiting list lets go of them.
    scene->pastedCopies.clear();
    const QPointF p = scene->pressPos;
    for (QGraphicsItem *copy : copies) {
        // Every pasted item gets a fresh project-wide ID, and its controls fresh ID texts.
        m_project.giveNewItemId(copy);
        // One at a time, each added before the next is numbered: no two copies share a number.
        scene->addItemWithZ(copy, -1);
        // A pasted group may hold several controls, and each of them needs its own ID text, not
        // just the group.
        for (QGraphicsItem *leaf : ControlIds::leaves(copy))
            VtlDrawScene::renewItemId(leaf);
        frame().addItemToTree(copy, scene);
    }
    // A single copy is put with its top left corner at the press point, and is returned so that
    // the caller can finish it.
    if (copies.size() == 1) {
        QGraphicsItem *copy = copies.first();
        copy->setPos(p - copy->boundingRect().topLeft());
        copy->setSelected(true);
        m_project.undoStack->push(new pasteCommand(scene, copies, true));
        return copy;
    }
    // Several copies keep their arrangement: the top left corner of all sources together is found
    // first and then mapped to the press point.
    double minLeft = 0, minTop = 0;
    for (int i = 0; i < scene->pasteSources.size(); ++i) {
        const QRectF r = itemLayoutRect(scene->pasteSources.at(i));
        // The first source sets the minimum. Starting from 0 would go wrong for sources at 300 and
        // 400, whose copies would land 300 too far to the right.
        minLeft = i ? qMin(minLeft, r.left()) : r.left();
        minTop = i ? qMin(minTop, r.top()) : r.top();
    }
    for (int i = 0; i < copies.size(); ++i) {
        QGraphicsItem *copy = copies.at(i);
        // Copies and sources are matched by index. A copy without a source gets the common corner,
        // so its offset is zero and it lands at the press point.
        const QRectF layout = i < scene->pasteSources.size() ? itemLayoutRect(scene->pasteSources.at(i))
                                                             : QRectF(minLeft, minTop, 0, 0);
        // With sources at (100, 40) and (250, 60) and a press at (500, 300), the copies appear at
        // (500, 300) and (650, 320).
        copy->setPos(p + QPointF(layout.left() - minLeft, layout.top() - minTop) - copy->boundingRect().topLeft());
        copy->setSelected(true);
    }
    // One command holds all copies, so a single undo takes the whole paste back.
    m_project.undoStack->push(new pasteCommand(scene, copies, true));
    // Null here does not mean failure: the copies are placed, but there is no single one to
    // return.
    return nullptr;
}
