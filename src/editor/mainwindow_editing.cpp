// Editing commands of the main window; they do nothing until the screen editor is built.
#include "mainwindow/mainwindow.h"
#include "ui_mainwindow.h"

void MainWindow::SlecetALL() {}

void MainWindow::Reverse_selection() {}

void MainWindow::OnGroupItem() {}

void MainWindow::OnDisGroupItem() {}

void MainWindow::OnCopyItem() {}

void MainWindow::OnCutItem() {}

void MainWindow::OnPasteItem() {}

void MainWindow::OnLockItem() {}

void MainWindow::OnUnLockItem() {}

void MainWindow::SetONState() {}

void MainWindow::SetOFFState() {}

void MainWindow::OnOpenPropertyDlg() {}

void MainWindow::onWidthSame() {}

void MainWindow::onHeightSame() {}

void MainWindow::onWidthHeightSame() {}

void MainWindow::OnSetHSpacingAlign() {}

void MainWindow::OnSetVSpacingAlign() {}

void MainWindow::OnSetLeft() {}

void MainWindow::OnSetRight() {}

void MainWindow::OnSetTop() {}

void MainWindow::OnSetButtom() {}

void MainWindow::OnSetHCenter() {}

void MainWindow::OnSetVCenter() {}

void MainWindow::OnSetHMirror() {}

void MainWindow::OnSetVMirror() {}

void MainWindow::on_action_bringtop_triggered() {}

void MainWindow::on_action_sengtoback_triggered() {}

void MainWindow::on_action_bringforward_triggered() {}

void MainWindow::on_action_bringback_triggered() {}

void MainWindow::RedrawItemChange(QItemGroup *item, int a, int b)
{
    if (item)
        item->changeState(a, b);
}

void MainWindow::RedrawItemPicChange(QItemGroup *item, int a, int b)
{
    if (item)
        item->changeStatePicture(a, b);
}

void MainWindow::HandleRedoUndo() {}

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
    connect(itemYEdit, &QLineEdit::editingFinished, this, &MainWindow::changeItem_y);
    connect(itemWidthEdit, &QLineEdit::editingFinished, this, &MainWindow::changeItem_w);
    connect(itemHeightEdit, &QLineEdit::editingFinished, this, &MainWindow::changeItem_h);
}
