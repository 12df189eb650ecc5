// History trend command of the main window; it does nothing until the trend controls are built.
#include "mainwindow/mainwindow.h"

void MainWindow::on_btn_HisTrend_clicked() {}

