// Find and table commands of the main window; they do nothing until their subsystem is built.
#include "mainwindow.h"

void MainWindow::OnFindAddressDlg() {}

void MainWindow::OnTextViewDlg() {}

void MainWindow::OnDisplayAddrUseDlg() {}

void MainWindow::OnFindItemsDlg() {}

