// Editing commands of the main window; they do nothing until the screen editor is built.
#include "mainwindow/mainwindow.h"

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

void MainWindow::MultiCopyDlg() {}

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

void MainWindow::RedrawItemChange(QItemGroup *item, int a, int b) { Q_UNUSED(item) Q_UNUSED(a) Q_UNUSED(b) }

void MainWindow::RedrawItemPicChange(QItemGroup *item, int a, int b) { Q_UNUSED(item) Q_UNUSED(a) Q_UNUSED(b) }

void MainWindow::HandleRedoUndo() {}


