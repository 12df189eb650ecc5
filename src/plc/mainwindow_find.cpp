// Find and table commands of the main window; the finds do nothing until their subsystem is built.
#include "mainwindow/mainwindow.h"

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
