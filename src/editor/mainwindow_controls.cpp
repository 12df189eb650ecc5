// Control-creating commands of the main window; they do nothing until the controls are built.
#include "mainwindow/mainwindow.h"

void MainWindow::createbitbtndlg() {}

void MainWindow::createMFbtndlg() {}

void MainWindow::createstaticpicturedlg() {}

void MainWindow::createtrendchartdlg() {}

void MainWindow::createalarmcontroldlg() {}

void MainWindow::createdynalarmbar() {}

void MainWindow::createhisalarm() {}

void MainWindow::createchart() {}

void MainWindow::createvalue() {}

void MainWindow::createimage() {}

void MainWindow::createhisrecord() {}

void MainWindow::createmsgdisplay() {}

void MainWindow::createflowblock() {}

void MainWindow::createXYtrend() {}

void MainWindow::createHisTrenddlg() {}

void MainWindow::createDataGroupdlg() {}

void MainWindow::createDropListdlg() {}

void MainWindow::createMoveTrack() {}

void MainWindow::OnCreateTable() {}

void MainWindow::OnCreateScales() {}

