// The project commands in the frame: the controller and its host made, the menus wired, and
// the forwards for callers still on the window.
#include "mainwindow/mainwindow.h"

#include <QMenu>

#include "mainwindow/projecthostadapter.h"
#include "project/pictureexport.h"
#include "project/projectactions.h"
#include "project/projectarchive.h"
#include "ui_mainwindow.h"

// Creates the project controller together with the host through which it reaches the window, then
// connects menu actions to it. The host comes first because the controller takes it by reference,
// and createProjectActions has to run before the other two methods, which use projectActions.
void MainWindow::createProjectActions()
{
    projectHost = new ProjectHostAdapter(this);
    projectActions = new ProjectActions(*project, *projectHost, this);
}

void MainWindow::addMenuActions()
{
    ui->menu_E->addAction(ui->action_macro_find);
    ui->menu_E->addAction(ui->action_macro_admin);
    // Each insertion lands directly before action_cut, which gives the order undo, redo,
    // separator, cut.
    ui->menu_E->insertAction(ui->action_cut, undoAction);
    ui->menu_E->insertAction(ui->action_cut, redoAction);
    ui->menu_E->insertSeparator(ui->action_cut);
    for (QAction *recent : recentFileActions) {
        if (!recent)
            continue;
        ui->menu_recentFile->addAction(recent);
        // The path is read from the action when it is triggered, so an entry whose data has
        // changed opens the file it holds by then.
        connect(recent, &QAction::triggered, projectActions,
                [this, recent] { projectActions->openRecentFile(recent->data().toString()); });
    }
    projectActions->updateRecentFiles();
}

void MainWindow::wireProjectActions()
{
    connect(ui->action_new_pro, &QAction::triggered, projectActions, &ProjectActions::createprodlg);
    connect(ui->action_open_pro, &QAction::triggered, projectActions, qOverload<>(&ProjectActions::createopenprodlg));
    connect(ui->action_save, &QAction::triggered, projectActions, &ProjectActions::createsavedlg);
    connect(ui->action_save_as, &QAction::triggered, projectActions, &ProjectActions::saveAs);
    connect(ui->action_close, &QAction::triggered, projectActions, &ProjectActions::closeProject);
    connect(ui->actionCompress, &QAction::triggered, projectActions, &ProjectActions::compress);
}

