// The tree's context menus, double-click editors and recipe and data-log entries; they do
// nothing until those editors are built.
#include "mainwindow/mainwindow.h"

void MainWindow::tree_digitAlarm() {}

void MainWindow::handleCondAlarm() {}

void MainWindow::handleCreateRecipe() {}

void MainWindow::handleCreateHisdatalog() {}

void MainWindow::showNumDlg_ScreenAndWindow(QString name, QTreeWidgetItem *item) { Q_UNUSED(name) Q_UNUSED(item) }

void MainWindow::treeItemLDclick(QTreeWidgetItem *item, int column) { Q_UNUSED(item) Q_UNUSED(column) }

void MainWindow::SlotItemClicked(QTreeWidgetItem *item, int column) { Q_UNUSED(item) Q_UNUSED(column) }
