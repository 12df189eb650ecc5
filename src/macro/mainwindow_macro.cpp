// Macro commands of the main window; they do nothing until the macro subsystem is built.
#include "mainwindow/mainwindow.h"
#include "ui_mainwindow.h"

void MainWindow::slotAddMacro() {}

void MainWindow::slotOpenMacro() {}

void MainWindow::on_action_macro_find_triggered() {}

void MainWindow::on_action_macro_admin_triggered() {}

void MainWindow::on_action_GlobalMacro_triggered() {}

void MainWindow::on_action_InitMacro_triggered() {}

void MainWindow::wireMacroActions()
{
    connect(ui->action_script, &QAction::triggered, this, &MainWindow::slotOpenMacro);
}
