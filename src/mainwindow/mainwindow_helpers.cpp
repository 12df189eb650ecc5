// Small services of the main window that the whole studio calls.
#include "mainwindow/mainwindow.h"

#include "ui_mainwindow.h"

void MainWindow::setModified()
{
    project->setModified();
    ui->action_save->setEnabled(true);
}
