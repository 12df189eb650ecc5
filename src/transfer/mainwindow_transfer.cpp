// Transfer commands of the main window; they do nothing until panel transfer is built.
#include "mainwindow/mainwindow.h"

void MainWindow::ExecuteOffLineMonitor() {}

void MainWindow::USB_DownLoad() {}

void MainWindow::UpGrade() {}

void MainWindow::setUsbDriver() {}

void MainWindow::OnCreatUploadDlg() {}

void MainWindow::StartDownload() {}

void MainWindow::StartSimulator_off() {}

void MainWindow::on_action_online_simulation_triggered() {}

