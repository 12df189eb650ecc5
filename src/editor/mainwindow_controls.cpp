// Control-creating commands of the main window: a control's dialog builds it, a clone of it
// waits as the pending control, and the next click in the screen places it.
#include "mainwindow/mainwindow.h"
#include "ui_mainwindow.h"

#include <QGraphicsView>
#include <QPushButton>
#include <QUndoStack>

#include "core/systemsettings.h"
#include "core/vtldialogs.h"
#include "editor/additemcommand.h"
#include "editor/itemdialogs.h"
#include "editor/pastecommand.h"
#include "editor/vtldrawscene.h"
#include "editor/vtldrawtool.h"
#include "items/itempropertyeditor.h"
#include "items/itemtools.h"
#include "items/qitemgroup.h"
#include "items/vtldrawitembase.h"
#include "items/vtlitemdata.h"

// The one place where the dialogs of the controls and shapes plug in: one line per dialog,
// for example ItemDialogs::setControlDialog(10, runSwitchDialog).
void MainWindow::installItemDialogs() {}

bool MainWindow::hasDataCollection() const { return project->hasDataCollection(); }

// Runs the dialog registered for kind and keeps a clone of what it builds in pendingControl, with
// the tool set to Placing. AddItemToScene tests both before it places anything, so they have to be
// set together.
void MainWindow::createControlByDialog(int kind)
{
    if (VtlDrawTool::multiPointActive || compiling)
        return;
    // Looked up at each call, so a dialog registered after the actions were wired still counts. A
    // kind without a dialog leaves the tool and the pending control as they are.
    const ItemDialogs::Builder run = ItemDialogs::controlDialog(kind);
    if (!run)
        return;
    QGraphicsItem *built = run(nullptr, this);
    QGraphicsItem *copy = nullptr;
    // A cancelled dialog gives null: nothing is cloned, copy stays null, both deletes do nothing
    // and the tool ends as Select.
    if (built)
        ItemTools::cloneItem(copy, built);
    delete built;
    // Only a QItemGroup can wait as the pending control; a clone of another class is deleted
    // below.
    auto *control = dynamic_cast<QItemGroup *>(copy);
    if (control) {
        // A newer creation replaces a control that was never placed.
        delete pendingControl;
        pendingControl = control;
        VtlDrawTool::currentType = VtlDrawTool::Placing;
    } else {
        delete copy;
        VtlDrawTool::currentType = VtlDrawTool::Select;
    }
}

// The slots from here on differ in the kind code they pass, which is the key of the dialog table.
// A dialog must be registered under the same number to be found.
void MainWindow::createbitbtndlg() { createControlByDialog(10); }

void MainWindow::createMFbtndlg() { createControlByDialog(38); }

void MainWindow::createstaticpicturedlg() { createControlByDialog(34); }

void MainWindow::createtrendchartdlg() { createControlByDialog(113); }

void MainWindow::createalarmcontroldlg() { createControlByDialog(18); }

void MainWindow::createdynalarmbar() { createControlByDialog(19); }

void MainWindow::createhisalarm() { createControlByDialog(20); }

void MainWindow::createchart() { createControlByDialog(11); }

void MainWindow::createvalue() { createControlByDialog(12); }

void MainWindow::createimage() { createControlByDialog(15); }

void MainWindow::createhisrecord()
{
    // Tested here as well as in createControlByDialog, or the notice below would pop up during a
    // compile or between the clicks of a shape.
    if (VtlDrawTool::multiPointActive || compiling)
        return;
    if (!hasDataCollection()) {
        VtlDialogs::ask(this, QMessageBox::Information, QStringLiteral("VantrelStudio"),
                        englishUi ? tr("Haven't set up the data collection") : tr("没有建立数据采集"), QMessageBox::Ok);
        return;
    }
    createControlByDialog(32);
}

void MainWindow::createmsgdisplay() { createControlByDialog(35); }

void MainWindow::createflowblock() { createControlByDialog(21); }

void MainWindow::createXYtrend() { createControlByDialog(40); }

// Works like createhisrecord, with its own notice text, a warning icon and kind 47.
void MainWindow::createHisTrenddlg()
{
    if (VtlDrawTool::multiPointActive || compiling)
        return;
    if (!hasDataCollection()) {
        VtlDialogs::ask(this, QMessageBox::Warning, QString(),
                        englishUi ? tr("Don't established history collection") : tr("尚未建立历史采集！"),
                        QMessageBox::Ok);
        return;
    }
    createControlByDialog(47);
}

void MainWindow::createDataGroupdlg() { createControlByDialog(14); }

void MainWindow::createDropListdlg() { createControlByDialog(39); }

void MainWindow::createMoveTrack() { createControlByDialog(50); }

void MainWindow::OnCreateTable() { createControlByDialog(36); }

void MainWindow::OnCreateScales() { createControlByDialog(31); }

// Rectangle used to lay out pasted items relative to each other. Items of kind 100 carry theirs as
// item data, which reads as an empty rectangle when it is not set; for others the bounds in the
// scene count.
QRectF MainWindow::itemLayoutRect(QGraphicsItem *item)
{
    if (VtlItemData::kind(item) == 100)
        return item->data(66542).toRectF();
    return item->sceneBoundingRect();
}

// Places what is waiting on the current scene, either the pending control or the pasted copies, as
// long as the tool is Placing. The steps after the placing run during a compile too, so copies
// waiting then are dropped, while a pending control goes on waiting.
void MainWindow::AddItemToScene()
{
    VtlDrawScene *scene = currentDrawScene();
    if (!scene)
        return;
    // The compile thread reads the scenes: nothing is placed meanwhile.
    if (!compiling) {
        if (pendingControl && VtlDrawTool::currentType == VtlDrawTool::Placing)
            placePendingItem(pendingControl);
        // The null argument tells placePendingItem to place the pasted copies instead of a
        // control.
        if (!scene->pastedCopies.isEmpty() && !pendingControl && VtlDrawTool::currentType == VtlDrawTool::Placing)
            placePendingItem(nullptr);
    }
    scene->pastePending = false;
    // Copies left waiting are dropped: the next paste reads the clipboard anew.
    qDeleteAll(scene->pastedCopies);
    // The pointers are dead after qDeleteAll. Copies that were placed are not among them, because
    // placePastedCopies empties this list before it hands them to the scene.
    scene->pastedCopies.clear();
}

// Puts a control where the mouse gesture was drawn, sized to it, or the pasted copies when item is
// null. The two corners of the gesture may come in any order: from (300,200) back to (100,50)
// gives corner (100,50), width 200 and height 150.
void MainWindow::placePendingItem(QGraphicsItem *item)
{
    VtlDrawScene *scene = currentDrawScene();
    if (!scene)
        return;
    const QPointF r = scene->releasePos, p = scene->gestureStartPos;
    double w = qAbs(r.x() - p.x()), h = qAbs(r.y() - p.y());
    const QPointF corner(qMin(r.x(), p.x()), qMin(r.y(), p.y()));
    // A plain click or tiny drag gets a default size: 4 by 3 becomes 40 by 40. Both sides must be
    // under 10, so a drag of 200 by 5 stays 200 by 5.
    if (float(w) < 10.0f && float(h) < 10.0f)
        w = h = 40.0;
    scene->clearSelection();

    if (!item) {
        // Only a single pasted copy comes back here. Several copies give null, since
        // placePastedCopies has already selected them itself.
        if (QGraphicsItem *copy = placePastedCopies()) {
            copy->setFlag(QGraphicsItem::ItemIsMovable, true);
            copy->setFlag(QGraphicsItem::ItemIsSelectable, true);
            copy->setSelected(true);
            pendingControl = nullptr;
        }
        return;
    }
    const int kindCode = VtlItemData::kind(item);
    // Kind 198 takes its size from the drag but its position from pressPos, and it does not go
    // through addItemToTree.
    if (kindCode == 198) {
        ItemPropertyEditor editor(item);
        editor.setWidth(w);
        editor.setHeight(h);
        scene->addItemWithZ(item, -1);
        item->setPos(scene->pressPos - item->boundingRect().topLeft());
        item->setFlag(QGraphicsItem::ItemIsMovable, true);
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        item->setSelected(true);
        // The scene holds the item now. If pendingControl still pointed at it, the next
        // createControlByDialog would delete it out of the scene.
        if (item == pendingControl)
            pendingControl = nullptr;
        // push calls the command's redo at once, so redo meets an item that is already in the
        // scene.
        undoStack->push(new addItemToScence(scene, item, true));
        return;
    }
    if (item->type() == QItemGroup::Type) {
        auto *group = dynamic_cast<QItemGroup *>(item);
        // The longer side of the drag decides and the other follows the chart's own ratio. For a
        // chart of 200 by 100 the ratio is 2: a drag of 300 by 100 becomes 300 by 150, one of 100
        // by 300 becomes 600 by 300. On equal sides the height decides.
        if (group && group->kind() == 11 && ItemDialogs::keepsProportions(item)) {
            const QRectF own = item->boundingRect();
            const double ratio = own.height() > 0 ? own.width() / own.height() : 1.0;
            if (w > h)
                h = qAbs(w / ratio);
            else
                w = qAbs(ratio * h);
        }
        // Only groups are resized; an item of another type keeps the size its dialog gave it.
        ItemPropertyEditor editor(item);
        editor.setWidth(w);
        editor.setHeight(h);
    }
    scene->addItemWithZ(item, -1);
    // An item's bounds need not start at its origin: with bounds from (-5,-5) and corner (100,50),
    // the position (105,55) puts the visible corner on (100,50). The bounds change with the size,
    // so this has to follow the resizing.
    item->setPos(corner - item->boundingRect().topLeft());
    addItemToTree(item);
    if (kindCode == 120 && item->type() == QItemGroup::Type) {
        if (VtlDrawItemBase *base = VtlDrawScene::drawBase(item))
            base->handlesEnabled = false;
    }
    item->setFlag(QGraphicsItem::ItemIsMovable, true);
    item->setFlag(QGraphicsItem::ItemIsSelectable, true);
    if (item == pendingControl)
        pendingControl = nullptr;
    undoStack->push(new addItemToScence(scene, item, true));
    item->setSelected(true);
}

// Moves the waiting copies into the scene at pressPos, selects them and pushes one command for the
// whole set. Returns the copy when there is exactly one, and null for none or several.
QGraphicsItem *MainWindow::placePastedCopies()
{
    VtlDrawScene *scene = currentDrawScene();
    if (!scene || scene->pastedCopies.isEmpty())
        return nullptr;
    const QList<QGraphicsItem *> copies = scene->pastedCopies;
    // The copies are the scene's now: the waiting list lets go of them.
    scene->pastedCopies.clear();
    const QPointF p = scene->pressPos;
    for (QGraphicsItem *copy : copies) {
        // Every pasted item gets a fresh project-wide ID, and its controls fresh ID texts.
        if (VtlDrawItemBase *base = VtlDrawScene::drawBase(copy)) {
            base->itemId = nextItemId();
            reserveItemId(base->itemId, true);
        }
        VtlDrawScene::renewItemId(copy);
        // Goes one level deep: groups directly inside the copy are renewed in this loop, those
        // nested further down are not visited by it.
        const QList<QGraphicsItem *> inner = copy->childItems();
        for (QGraphicsItem *child : inner) {
            if (child->type() == QItemGroup::Type)
                VtlDrawScene::renewItemId(child);
        }
        scene->addItemWithZ(copy, -1);
        addItemToTree(copy);
    }
    if (copies.size() == 1) {
        QGraphicsItem *copy = copies.first();
        copy->setPos(p - copy->boundingRect().topLeft());
        copy->setSelected(true);
        undoStack->push(new pasteCommand(scene, copies, true));
        return copy;
    }
    // Finds the top left corner of the source items taken together. The first source sets the
    // minimum; starting from 0 would give 0 for sources that all lie at positive positions.
    double minLeft = 0, minTop = 0;
    for (int i = 0; i < scene->pasteSources.size(); ++i) {
        const QRectF r = itemLayoutRect(scene->pasteSources.at(i));
        minLeft = i ? qMin(minLeft, r.left()) : r.left();
        minTop = i ? qMin(minTop, r.top()) : r.top();
    }
    for (int i = 0; i < copies.size(); ++i) {
        QGraphicsItem *copy = copies.at(i);
        // Copies and sources are matched by index, and the sources are read now, so they must
        // still exist. With sources at (100,50) and (160,90) and a click at (300,200), the copies
        // land at (300,200) and (360,240). A copy without a source gets offset zero and lands on
        // the click.
        const QRectF layout = i < scene->pasteSources.size() ? itemLayoutRect(scene->pasteSources.at(i))
                                                             : QRectF(minLeft, minTop, 0, 0);
        copy->setPos(p + QPointF(layout.left() - minLeft, layout.top() - minTop) - copy->boundingRect().topLeft());
        copy->setSelected(true);
    }
    undoStack->push(new pasteCommand(scene, copies, true));
    return nullptr;
}

// To be called once, after ui is set up. A second call would double each connection, and one click
// would then run its slot twice.
void MainWindow::wireControlActions()
{
    installItemDialogs();
    connect(ui->action_bitbutton, &QAction::triggered, this, &MainWindow::createbitbtndlg);
    connect(ui->action_MFbtn, &QAction::triggered, this, &MainWindow::createMFbtndlg);
    connect(ui->action_GIFoutput, &QAction::triggered, this, &MainWindow::createstaticpicturedlg);
    connect(ui->action_trendchart, &QAction::triggered, this, &MainWindow::createtrendchartdlg);
    connect(ui->action_arlamcontrol, &QAction::triggered, this, &MainWindow::createalarmcontroldlg);
    connect(ui->action_dynamicarlarm, &QAction::triggered, this, &MainWindow::createdynalarmbar);
    connect(ui->action_histotyarlarm, &QAction::triggered, this, &MainWindow::createhisalarm);
    connect(ui->action_chart, &QAction::triggered, this, &MainWindow::createchart);
    // The chart, value and image slots each hang on two menu actions, besides their button further
    // down.
    connect(ui->graphicsitem, &QAction::triggered, this, &MainWindow::createchart);
    connect(ui->action_value, &QAction::triggered, this, &MainWindow::createvalue);
    connect(ui->dataplay, &QAction::triggered, this, &MainWindow::createvalue);
    connect(ui->action_image, &QAction::triggered, this, &MainWindow::createimage);
    connect(ui->pictruedisplay, &QAction::triggered, this, &MainWindow::createimage);
    connect(ui->action_historyrecord, &QAction::triggered, this, &MainWindow::createhisrecord);
    connect(ui->action_messagedisplay, &QAction::triggered, this, &MainWindow::createmsgdisplay);
    connect(ui->action_flow_block, &QAction::triggered, this, &MainWindow::createflowblock);
    connect(ui->action_X_Y, &QAction::triggered, this, &MainWindow::createXYtrend);
    // This action is the only way to createHisTrenddlg here; none of the buttons below leads to
    // it.
    connect(ui->action_DatagroupDisplay, &QAction::triggered, this, &MainWindow::createHisTrenddlg);
    connect(ui->action_dataGroup, &QAction::triggered, this, &MainWindow::createDataGroupdlg);
    connect(ui->action_droplist, &QAction::triggered, this, &MainWindow::createDropListdlg);
    connect(ui->action_moveTrack, &QAction::triggered, this, &MainWindow::createMoveTrack);
    connect(ui->action_table, &QAction::triggered, this, &MainWindow::OnCreateTable);
    connect(ui->action_mark, &QAction::triggered, this, &MainWindow::OnCreateScales);
    connect(ui->btn_switch, &QPushButton::clicked, this, &MainWindow::createbitbtndlg);
    connect(ui->btn_MF, &QPushButton::clicked, this, &MainWindow::createMFbtndlg);
    connect(ui->btn_gif, &QPushButton::clicked, this, &MainWindow::createstaticpicturedlg);
    connect(ui->btn_trend, &QPushButton::clicked, this, &MainWindow::createtrendchartdlg);
    connect(ui->btn_alarmDisplay, &QPushButton::clicked, this, &MainWindow::createalarmcontroldlg);
    connect(ui->btn_alarmbar, &QPushButton::clicked, this, &MainWindow::createdynalarmbar);
    connect(ui->btn_hisalarmDisplay, &QPushButton::clicked, this, &MainWindow::createhisalarm);
    connect(ui->btn_metre, &QPushButton::clicked, this, &MainWindow::createchart);
    connect(ui->btn_dataDisplay, &QPushButton::clicked, this, &MainWindow::createvalue);
    connect(ui->btn_picture, &QPushButton::clicked, this, &MainWindow::createimage);
    connect(ui->btn_hisdataDisplay, &QPushButton::clicked, this, &MainWindow::createhisrecord);
    connect(ui->btn_messageDisplay, &QPushButton::clicked, this, &MainWindow::createmsgdisplay);
    connect(ui->btn_flow, &QPushButton::clicked, this, &MainWindow::createflowblock);
    connect(ui->btn_XYtrend, &QPushButton::clicked, this, &MainWindow::createXYtrend);
    connect(ui->btn_dataGroup, &QPushButton::clicked, this, &MainWindow::createDataGroupdlg);
    connect(ui->btn_droplist, &QPushButton::clicked, this, &MainWindow::createDropListdlg);
    connect(ui->btn_moveTrack, &QPushButton::clicked, this, &MainWindow::createMoveTrack);
    connect(ui->btn_table, &QPushButton::clicked, this, &MainWindow::OnCreateTable);
    connect(ui->btn_scale, &QPushButton::clicked, this, &MainWindow::OnCreateScales);
}
