// The tree's context menus, double-click editors and recipe and data-log entries; they do
// nothing until those editors are built.
#include "mainwindow/mainwindow.h"

#include <QApplication>
#include <QCursor>

void MainWindow::tree_digitAlarm() {}

void MainWindow::handleCondAlarm() {}

void MainWindow::handleCreateRecipe() {}

void MainWindow::handleCreateHisdatalog() {}

void MainWindow::showNumDlg_ScreenAndWindow(QString name, QTreeWidgetItem *item) { Q_UNUSED(name) Q_UNUSED(item) }

void MainWindow::treeItemLDclick(QTreeWidgetItem *item, int column)
{
    Q_UNUSED(column)
    if (linkNodeDoubleClicked(item))
        return;
}

void MainWindow::SlotItemClicked(QTreeWidgetItem *item, int column)
{
    Q_UNUSED(column)
    if (QApplication::mouseButtons() == Qt::RightButton && linkNodeMenu(item, QCursor::pos()))
        return;
}
