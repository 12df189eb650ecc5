// Drawing tools of the main window: each picks its tool, unless a shape of several points is
// being clicked in.
#include "mainwindow/mainwindow.h"
#include "ui_mainwindow.h"
#include "core/globals.h"
#include "items/qarcitem.h"

#include <QPushButton>

#include "editor/vtldrawtool.h"

namespace {
void pick(int type)
{
    if (VtlDrawTool::multiPointActive == 0)
        VtlDrawTool::currentType = type;
}
} // namespace

void MainWindow::OnDrawRect() { pick(VtlDrawTool::Rect); }

void MainWindow::OnDrawLine() { pick(VtlDrawTool::Line); }

void MainWindow::OnDrawEllipse() { pick(VtlDrawTool::Ellipse); }

void MainWindow::OnDrawPolygon() { pick(VtlDrawTool::Polygon); }

void MainWindow::OnDrawFoldLine() { pick(VtlDrawTool::FoldLine); }

void MainWindow::OnDrawFreeLine() { pick(VtlDrawTool::FreeLine); }

void MainWindow::onDrawBlightCircle() { pick(VtlDrawTool::LineCircle); }

void MainWindow::onDrawText() {}

void MainWindow::OnCreateRoundedRect() { pick(VtlDrawTool::RoundedRect); }

void MainWindow::OnCreateArc() { pick(VtlDrawTool::Arc); }

void MainWindow::wireDrawingActions()
{
    // An arc's angle drag changes the project.
    QArcItem::markModified = [] {
        if (pwnd)
            pwnd->setModified();
    };
    connect(ui->action_rect, &QAction::triggered, this, &MainWindow::OnDrawRect);
    connect(ui->action_line, &QAction::triggered, this, &MainWindow::OnDrawLine);
    connect(ui->action_ellipse, &QAction::triggered, this, &MainWindow::OnDrawEllipse);
    connect(ui->action_polygon, &QAction::triggered, this, &MainWindow::OnDrawPolygon);
    connect(ui->action_foldline, &QAction::triggered, this, &MainWindow::OnDrawFoldLine);
    connect(ui->action_freeline, &QAction::triggered, this, &MainWindow::OnDrawFreeLine);
    connect(ui->action_blight_circle, &QAction::triggered, this, &MainWindow::onDrawBlightCircle);
    connect(ui->action_text, &QAction::triggered, this, &MainWindow::onDrawText);
    connect(ui->action_RoundedRect, &QAction::triggered, this, &MainWindow::OnCreateRoundedRect);
    connect(ui->action_ArcItem, &QAction::triggered, this, &MainWindow::OnCreateArc);
    connect(ui->btn_rect, &QPushButton::clicked, this, &MainWindow::OnDrawRect);
    connect(ui->btn_line, &QPushButton::clicked, this, &MainWindow::OnDrawLine);
    connect(ui->btn_elipse, &QPushButton::clicked, this, &MainWindow::OnDrawEllipse);
    connect(ui->btn_polygon, &QPushButton::clicked, this, &MainWindow::OnDrawPolygon);
    connect(ui->btn_foldline, &QPushButton::clicked, this, &MainWindow::OnDrawFoldLine);
    connect(ui->btn_freeline, &QPushButton::clicked, this, &MainWindow::OnDrawFreeLine);
    connect(ui->btn_linecycle, &QPushButton::clicked, this, &MainWindow::onDrawBlightCircle);
    connect(ui->btn_text, &QPushButton::clicked, this, &MainWindow::onDrawText);
    connect(ui->btn_roundrect, &QPushButton::clicked, this, &MainWindow::OnCreateRoundedRect);
    connect(ui->btn_arc, &QPushButton::clicked, this, &MainWindow::OnCreateArc);
}
