// View commands of the main window: zoom in fixed steps, the grid over every scene and
// the two drag modes of the editing view.
#include "mainwindow/mainwindow.h"
#include "ui_mainwindow.h"

#include "editor/vtldrawscene.h"

#include <QGraphicsView>

namespace {
constexpr int kZoomStep = 25;
constexpr int kZoomMin = 25;
constexpr int kZoomMax = 300;

// The scale is always set afresh from the percentage, so steps never accumulate
// rounding; only the translation of the view survives. The point in the middle of the view
// stays there: Qt's own anchor keeps the middle it noted last, which a change of scene sets
// to the middle of the whole scene area, so a zoom after a tab switch jumped there.
void rescale(QGraphicsView *view, qreal s)
{
    if (!view)
        return;
    const QPointF middle = view->mapToScene(view->viewport()->rect().center());
    const QTransform current = view->transform();
    const qreal dx = current.dx();
    const qreal dy = current.dy();
    view->resetTransform();
    view->setTransform(QTransform::fromTranslate(dx, dy), true);
    view->scale(s, s);
    view->centerOn(middle);
}
} // namespace

void MainWindow::OnSetZoomEnlarge()
{
    zoomPercent += kZoomStep;
    if (zoomPercent > kZoomMax) {
        zoomPercent = kZoomMax;
        return;
    }
    rescale(editView, zoomPercent / 100.0);
}

void MainWindow::OnSetZoomFit()
{
    zoomPercent = 100;
    rescale(editView, 1.0);
}

void MainWindow::OnSetZoomSmall()
{
    zoomPercent -= kZoomStep;
    if (zoomPercent < kZoomMin) {
        zoomPercent = kZoomMin;
        return;
    }
    rescale(editView, zoomPercent / 100.0);
}

void MainWindow::OnSetSceneGrid()
{
    gridOn = !gridOn;
    applySceneGrid();
}

void MainWindow::applySceneGrid()
{
    for (VtlDrawScene *scene : std::as_const(project->sceneList)) {
        QBrush brush = scene->backgroundBrush();
        brush.setStyle(gridOn ? Qt::Dense7Pattern : Qt::NoBrush);
        scene->setBackgroundBrush(brush);
    }
}

void MainWindow::OnSetDagViewModel()
{
    if (editView)
        editView->setDragMode(QGraphicsView::ScrollHandDrag);
}

void MainWindow::OnSetDagViewModelArrow()
{
    if (editView)
        editView->setDragMode(QGraphicsView::RubberBandDrag);
}

void MainWindow::wireViewActions()
{
    connect(ui->action_zoonbig, &QAction::triggered, this, &MainWindow::OnSetZoomEnlarge);
    connect(ui->action_zoonfit, &QAction::triggered, this, &MainWindow::OnSetZoomFit);
    connect(ui->action_zoonsmall, &QAction::triggered, this, &MainWindow::OnSetZoomSmall);
    connect(ui->action_grid, &QAction::triggered, this, &MainWindow::OnSetSceneGrid);
    connect(ui->action_panview, &QAction::triggered, this, &MainWindow::OnSetDagViewModel);
    connect(ui->action_arrow, &QAction::triggered, this, &MainWindow::OnSetDagViewModelArrow);
}
