// Project tree, screen and window commands of the main window; they do nothing until the project tree is built.
#include "mainwindow/mainwindow.h"
#include "ui_mainwindow.h"
#include "newproject/midifylogo.h"
#include "mainwindow/screendialogs.h"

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

void MainWindow::wireTreeActions()
{
    connect(ui->action_waring, &QAction::triggered, this, &MainWindow::tree_digitAlarm);
    connect(ui->action_conalarm, &QAction::triggered, this, &MainWindow::handleCondAlarm);
    connect(ui->action_rep, &QAction::triggered, this, &MainWindow::handleCreateRecipe);
    connect(ui->action_datasamp, &QAction::triggered, this, &MainWindow::handleCreateHisdatalog);
    connect(ui->action_new_screen, &QAction::triggered, this, &MainWindow::OnAddNewScreen);
    connect(ui->action_upscreen, &QAction::triggered, this, &MainWindow::OnSetTheFrontScreen);
    connect(ui->action_nextscreen, &QAction::triggered, this, &MainWindow::OnSetTheNextScreen);

    // The screen, window and logo dialogs and the tree follow the window's signals.
    connect(this, &MainWindow::InitScreenDlg, screenDialog, &QTreeCtrlNewScreenDlg::InitScreenDlg);
    connect(this, &MainWindow::InitScreenPropertyDlg, screenDialog, &QTreeCtrlNewScreenDlg::InitScreenPropertyDlg);
    connect(this, &MainWindow::newscreen_Assign, screenDialog, &QTreeCtrlNewScreenDlg::newscreen_Assign);
    connect(this, &MainWindow::screenProperty_assign, screenDialog, &QTreeCtrlNewScreenDlg::screenProperty_assign);
    connect(this, &MainWindow::copyScreen, screenDialog, &QTreeCtrlNewScreenDlg::copyScreen);
    connect(this, &MainWindow::deleteScreen, screenDialog, &QTreeCtrlNewScreenDlg::deleteScreen);
    connect(this, &MainWindow::ModifyLogoScreenDlg, logoDialog, &MidifyLogo::ModifyLogoScreenDlg);
    connect(this, &MainWindow::InitWindowDlg, windowDialog, &QNewWindowDlg::InitWindowDlg);
    connect(this, &MainWindow::InitWindowPropertyDlg, windowDialog, &QNewWindowDlg::InitWindowPropertyDlg);
    connect(this, &MainWindow::newwindow_Assign, windowDialog, &QNewWindowDlg::newwindow_Assign);
    connect(this, &MainWindow::windowProperty_assign, windowDialog, &QNewWindowDlg::windowProperty_assign);
    connect(this, &MainWindow::copyWindow, windowDialog, &QNewWindowDlg::copyWindow);
    connect(this, &MainWindow::deleteWindow, windowDialog, &QNewWindowDlg::deleteWindow);
    connect(this, &MainWindow::showNumDlg, this, &MainWindow::showNumDlg_ScreenAndWindow);
    connect(this, &MainWindow::upDate_treeScreenItem, this, &MainWindow::upDatetreeScreenItem);
    connect(this, &MainWindow::reTreeScreenAndWindow, this, &MainWindow::reTree_ScreenAndWindow);
    connect(this, &MainWindow::openProreTreeCtl, this, &MainWindow::openPro_reTreeCtl);
}
