// Project tree, screen and window commands of the main window; they do nothing until the project tree is built.
#include "mainwindow/mainwindow.h"

void MainWindow::tree_digitAlarm() {}

void MainWindow::handleCondAlarm() {}

void MainWindow::handleCreateRecipe() {}

void MainWindow::handleCreateHisdatalog() {}

void MainWindow::OnAddNewScreen() {}

void MainWindow::OnSetTheFrontScreen() {}

void MainWindow::OnSetTheNextScreen() {}

void MainWindow::showNumDlg_ScreenAndWindow(QString name, QTreeWidgetItem *item) { Q_UNUSED(name) Q_UNUSED(item) }

void MainWindow::upDatetreeScreenItem() {}

void MainWindow::reTree_ScreenAndWindow() {}

void MainWindow::openPro_reTreeCtl() {}

void MainWindow::onScreenChange(int index) { Q_UNUSED(index) }

void MainWindow::pTabScreenChange(int index) { Q_UNUSED(index) }

void MainWindow::buildProjectTree() {}

