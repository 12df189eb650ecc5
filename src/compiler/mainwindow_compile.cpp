// Compile commands of the main window; they do nothing until the compiler is built.
#include "mainwindow/mainwindow.h"
#include "ui_mainwindow.h"

void MainWindow::StartCompileThread() {}

void MainWindow::SignalCompileEnd() {}

void MainWindow::writeLogoBitmap() {}

void MainWindow::writeSheetBitmap(int index) { Q_UNUSED(index) }

void MainWindow::RenderWidget(QItemGroup *item, int a, int b, bool c) { Q_UNUSED(item) Q_UNUSED(a) Q_UNUSED(b) Q_UNUSED(c) }

void MainWindow::wireCompileActions()
{
    connect(ui->action_compile, &QAction::triggered, this, &MainWindow::StartCompileThread);
}
