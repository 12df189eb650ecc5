// Transfer commands of the main window; they do nothing until panel transfer is built.
#include "mainwindow/mainwindow.h"
#include "ui_mainwindow.h"

void MainWindow::ExecuteOffLineMonitor() {}

void MainWindow::USB_DownLoad() {}

void MainWindow::UpGrade() {}

void MainWindow::setUsbDriver() {}

void MainWindow::OnCreatUploadDlg() {}

void MainWindow::StartDownload() {}

void MainWindow::StartSimulator_off() {}

void MainWindow::on_action_online_simulation_triggered() {}

void MainWindow::wireTransferActions()
{
    connect(ui->action_offline_simulation, &QAction::triggered, this, &MainWindow::ExecuteOffLineMonitor);
    connect(ui->action_USBdownload, &QAction::triggered, this, &MainWindow::USB_DownLoad);
    connect(ui->action_upgrade, &QAction::triggered, this, &MainWindow::UpGrade);
    connect(ui->action_usbdriver, &QAction::triggered, this, &MainWindow::setUsbDriver);
    connect(ui->action_upload, &QAction::triggered, this, &MainWindow::OnCreatUploadDlg);
}
