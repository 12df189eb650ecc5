// Drawing tools of the main window; they do nothing until the screen editor is built.
#include "mainwindow/mainwindow.h"

void MainWindow::OnDrawRect() {}

void MainWindow::OnDrawLine() {}

void MainWindow::OnDrawEllipse() {}

void MainWindow::OnDrawPolygon() {}

void MainWindow::OnDrawFoldLine() {}

void MainWindow::OnDrawFreeLine() {}

void MainWindow::onDrawBlightCircle() {}

void MainWindow::onDrawText() {}

void MainWindow::OnCreateRoundedRect() {}

void MainWindow::OnCreateArc() {}

