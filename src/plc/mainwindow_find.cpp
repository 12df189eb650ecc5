// Find and table commands of the main window; the finds do nothing until their subsystem is built.
#include "mainwindow/mainwindow.h"
#include "ui_mainwindow.h"

#include "mainwindow/textviewer.h"
#include "core/vtldialogs.h"

void MainWindow::OnFindAddressDlg() {}

void MainWindow::OnTextViewDlg()
{
    TextViewer viewer(this);
    VtlDialogs::execDialog(viewer);
}

void MainWindow::OnDisplayAddrUseDlg() {}

void MainWindow::OnFindItemsDlg() {}

void MainWindow::wireFindActions()
{
    connect(ui->action_address_find, &QAction::triggered, this, &MainWindow::OnFindAddressDlg);
    connect(ui->action_TextView, &QAction::triggered, this, &MainWindow::OnTextViewDlg);
    connect(ui->action_address_table, &QAction::triggered, this, &MainWindow::OnDisplayAddrUseDlg);
    connect(ui->action_items_table, &QAction::triggered, this, &MainWindow::OnFindItemsDlg);
}
