// Project file commands of the main window; they do nothing until the project file subsystem is built.
#include "mainwindow/mainwindow.h"
#include "ui_mainwindow.h"

void MainWindow::createprodlg() {}

void MainWindow::createopenprodlg() {}

void MainWindow::createopenprodlg(QString fileName) { Q_UNUSED(fileName) }

void MainWindow::createsavedlg() { saveProject(); }

void MainWindow::closeProject() {}

void MainWindow::openRecentFile() {}

void MainWindow::on_action_save_as_triggered() {}

void MainWindow::on_actionCompress_triggered() {}

void MainWindow::addMenuActions() {}

bool MainWindow::saveProject()
{
    return false;   // no project file can be written yet
}

void MainWindow::wireProjectActions()
{
    connect(ui->action_new_pro, &QAction::triggered, this, &MainWindow::createprodlg);
    connect(ui->action_open_pro, &QAction::triggered, this, qOverload<>(&MainWindow::createopenprodlg));
    connect(ui->action_save, &QAction::triggered, this, &MainWindow::createsavedlg);
    connect(ui->action_close, &QAction::triggered, this, &MainWindow::closeProject);
}
