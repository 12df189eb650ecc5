// View commands of the main window: zoom, grid and drag modes.
#include "mainwindow.h"

void MainWindow::OnSetZoomEnlarge() {}

void MainWindow::OnSetZoomFit() {}

void MainWindow::OnSetZoomSmall() {}

void MainWindow::OnSetSceneGrid() {}

void MainWindow::OnSetDagViewModel() {}

void MainWindow::OnSetDagViewModelArrow() {}

