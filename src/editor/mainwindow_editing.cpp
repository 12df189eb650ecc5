// Editing commands of the main window: each takes the current scene and forwards to it.
// Nothing that changes items runs while a compile reads the project.
#include "mainwindow/mainwindow.h"
#include "ui_mainwindow.h"

#include <QUndoStack>

#include "editor/groupcommand.h"
#include "editor/vtldrawscene.h"
#include "editor/zordercommand.h"
#include "items/vtlitemdata.h"

namespace {

// Null stands for two cases, a running compile and no current scene, so callers need just one test
// before they push a command.
VtlDrawScene *editedScene(MainWindow *w)
{
    return w->compiling ? nullptr : w->currentDrawScene();
}

} // namespace

// Takes the current scene directly, so a compile does not hold it back.
void MainWindow::SlecetALL()
{
    if (VtlDrawScene *scene = currentDrawScene())
        scene->selectAllItems();
}

void MainWindow::Reverse_selection()
{
    if (VtlDrawScene *scene = currentDrawScene())
        scene->reverseSelection();
}

// Groups the selection as one undo step. The constructor of groupCommand reads the selected items,
// and push then runs redo, so the group exists when push returns.
void MainWindow::OnGroupItem()
{
    VtlDrawScene *scene = editedScene(this);
    if (!scene)
        return;
    // The same limit as in groupCommand, which does nothing useful with fewer than two items;
    // testing it here keeps empty steps off the undo stack.
    if (scene->selectedItems().size() > 1)
        undoStack->push(new groupCommand(scene));
    ui->action_copym->setEnabled(true);
}

// Acts on exactly one selected item, and only if its kind is 199. disgroupCommand makes its own
// checks on the selection again and stays without a group if they fail.
void MainWindow::OnDisGroupItem()
{
    VtlDrawScene *scene = editedScene(this);
    if (!scene)
        return;
    QGraphicsItem *item = scene->singleSelectedItem();
    if (!item || VtlItemData::kind(item) != 199)
        return;
    undoStack->push(new disgroupCommand(scene));
    // By now redo has run and left the former members selected in place of the one group.
    ui->action_copym->setEnabled(false);
}

void MainWindow::OnCopyItem()
{
    if (VtlDrawScene *scene = currentDrawScene())
        scene->copyToClipboard();
}

// Pushes nothing on undoStack itself, so a step that undoes the cut can only come from the scene.
void MainWindow::OnCutItem()
{
    if (VtlDrawScene *scene = currentDrawScene())
        scene->cutToClipboard();
}

void MainWindow::OnPasteItem()
{
    if (VtlDrawScene *scene = currentDrawScene())
        scene->pasteFromClipboard();
}

// Locking and unlocking share one scene method; the flag tells them apart.
void MainWindow::OnLockItem()
{
    if (VtlDrawScene *scene = currentDrawScene())
        scene->lockSelection(true);
}

void MainWindow::OnUnLockItem()
{
    if (VtlDrawScene *scene = currentDrawScene())
        scene->lockSelection(false);
}

// The size, spacing, alignment and mirror slots from here on only forward to the scene. They hold
// no selection test and push no command, so both are up to the scene's methods. Without a current
// scene they do nothing.
void MainWindow::onWidthSame()
{
    if (VtlDrawScene *scene = currentDrawScene())
        scene->sameWidth();
}

void MainWindow::onHeightSame()
{
    if (VtlDrawScene *scene = currentDrawScene())
        scene->sameHeight();
}

void MainWindow::onWidthHeightSame()
{
    if (VtlDrawScene *scene = currentDrawScene())
        scene->sameWidthHeight();
}

void MainWindow::OnSetHSpacingAlign()
{
    if (VtlDrawScene *scene = currentDrawScene())
        scene->distributeHorizontally();
}

void MainWindow::OnSetVSpacingAlign()
{
    if (VtlDrawScene *scene = currentDrawScene())
        scene->distributeVertically();
}

void MainWindow::OnSetLeft()
{
    if (VtlDrawScene *scene = currentDrawScene())
        scene->alignLeft();
}

void MainWindow::OnSetRight()
{
    if (VtlDrawScene *scene = currentDrawScene())
        scene->alignRight();
}

void MainWindow::OnSetTop()
{
    if (VtlDrawScene *scene = currentDrawScene())
        scene->alignTop();
}

void MainWindow::OnSetButtom()
{
    if (VtlDrawScene *scene = currentDrawScene())
        scene->alignBottom();
}

void MainWindow::OnSetHCenter()
{
    if (VtlDrawScene *scene = currentDrawScene())
        scene->alignHCenter();
}

void MainWindow::OnSetVCenter()
{
    if (VtlDrawScene *scene = currentDrawScene())
        scene->alignVCenter();
}

// The argument picks the direction: 1 for this slot, 2 for OnSetVMirror.
void MainWindow::OnSetHMirror()
{
    if (VtlDrawScene *scene = currentDrawScene())
        scene->mirrorItem(1);
}

void MainWindow::OnSetVMirror()
{
    if (VtlDrawScene *scene = currentDrawScene())
        scene->mirrorItem(2);
}

// The name has the on_object_signal form that Qt connects by itself in setupUi, and
// wireEditingActions has no connect for the four stacking slots. Renaming one would cut it off
// from its action without a compile error, and an extra connect beside the automatic one would
// push the command twice.
void MainWindow::on_action_bringtop_triggered()
{
    if (VtlDrawScene *scene = editedScene(this))
        undoStack->push(new bringtopCommand(scene));
}

void MainWindow::on_action_sengtoback_triggered()
{
    // The selection is not tested in the stacking slots, unlike in OnGroupItem, so a command is
    // pushed even when nothing is selected.
    if (VtlDrawScene *scene = editedScene(this))
        undoStack->push(new bringBottomCommand(scene));
}

void MainWindow::on_action_bringforward_triggered()
{
    if (VtlDrawScene *scene = editedScene(this))
        undoStack->push(new zValueUpChangeCommand(scene));
}

void MainWindow::on_action_bringback_triggered()
{
    if (VtlDrawScene *scene = editedScene(this))
        undoStack->push(new zValueDownChangeCommand(scene));
}

// Passes both values on unchanged and ignores a null item. It leaves the undo stack alone, so a
// state change made this way is no undo step.
void MainWindow::RedrawItemChange(QItemGroup *item, int a, int b)
{
    if (item)
        item->changeState(a, b);
}

// Twin of RedrawItemChange that goes to changeStatePicture.
void MainWindow::RedrawItemPicChange(QItemGroup *item, int a, int b)
{
    if (item)
        item->changeStatePicture(a, b);
}

// To be called once, when both ui and the item fields of the status bar exist: connect takes the
// pointers as they are at this moment. A second call would run each slot twice, and a toggle such
// as Reverse_selection would then cancel itself out.
void MainWindow::wireEditingActions()
{
    connect(ui->action_checkall, &QAction::triggered, this, &MainWindow::SlecetALL);
    connect(ui->action_reverse_selection, &QAction::triggered, this, &MainWindow::Reverse_selection);
    connect(ui->action_group, &QAction::triggered, this, &MainWindow::OnGroupItem);
    connect(ui->action_split, &QAction::triggered, this, &MainWindow::OnDisGroupItem);
    connect(ui->action_delete, &QAction::triggered, this, &MainWindow::OnDeleteItem);
    connect(ui->action_copy, &QAction::triggered, this, &MainWindow::OnCopyItem);
    connect(ui->action_cut, &QAction::triggered, this, &MainWindow::OnCutItem);
    connect(ui->action_paste, &QAction::triggered, this, &MainWindow::OnPasteItem);
    connect(ui->action_lock, &QAction::triggered, this, &MainWindow::OnLockItem);
    connect(ui->action_delock, &QAction::triggered, this, &MainWindow::OnUnLockItem);
    connect(ui->action_widthsame, &QAction::triggered, this, &MainWindow::onWidthSame);
    connect(ui->action_heightsame, &QAction::triggered, this, &MainWindow::onHeightSame);
    connect(ui->action_widthheightsame, &QAction::triggered, this, &MainWindow::onWidthHeightSame);
    connect(ui->action_left, &QAction::triggered, this, &MainWindow::OnSetLeft);
    connect(ui->action_right, &QAction::triggered, this, &MainWindow::OnSetRight);
    connect(ui->action_top, &QAction::triggered, this, &MainWindow::OnSetTop);
    connect(ui->action_under, &QAction::triggered, this, &MainWindow::OnSetButtom);
    connect(ui->action_hcenter, &QAction::triggered, this, &MainWindow::OnSetHCenter);
    connect(ui->action_vcenter, &QAction::triggered, this, &MainWindow::OnSetVCenter);
    connect(ui->action_horizontal, &QAction::triggered, this, &MainWindow::OnSetHSpacingAlign);
    connect(ui->action_vertcal, &QAction::triggered, this, &MainWindow::OnSetVSpacingAlign);
    connect(ui->action_h, &QAction::triggered, this, &MainWindow::OnSetHMirror);
    connect(ui->action_v, &QAction::triggered, this, &MainWindow::OnSetVMirror);
    connect(ui->action_stateon, &QAction::triggered, this, &MainWindow::SetONState);
    connect(ui->action_state0, &QAction::triggered, this, &MainWindow::SetOFFState);
    connect(ui->action_copym, &QAction::triggered, this, &MainWindow::MultiCopyDlg);
    connect(ui->action_openpropertiset, &QAction::triggered, this, &MainWindow::OnOpenPropertyDlg);

    // The item fields of the status bar move and size the selected item.
    connect(itemXEdit, &QLineEdit::editingFinished, this, &MainWindow::changeItem_x);
    // editingFinished comes on Return and also when the field loses focus, so these slots can run
    // although the text has not changed.
    connect(itemYEdit, &QLineEdit::editingFinished, this, &MainWindow::changeItem_y);
    connect(itemWidthEdit, &QLineEdit::editingFinished, this, &MainWindow::changeItem_w);
    connect(itemHeightEdit, &QLineEdit::editingFinished, this, &MainWindow::changeItem_h);
}
