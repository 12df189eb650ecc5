// Drawing tools of the main window: each picks its tool, unless a shape of several points is
// being clicked in.
#include "mainwindow/mainwindow.h"
#include "ui_mainwindow.h"
#include "core/globals.h"
#include "items/qarcitem.h"

#include <QGraphicsView>
#include <QPushButton>

#include "editor/vtldrawtool.h"

namespace {
// Sets the tool that the next mouse gesture uses. During a compile it does nothing at all; between
// the clicks of a shape the tool stays as it is, but the view is still activated.
void pick(MainWindow *w, int type)
{
    if (w->compiling)
        return;
    if (VtlDrawTool::multiPointActive == 0)
        VtlDrawTool::currentType = type;
    // Keys go to the scene the tool draws on.
    if (w->editView)
        w->editView->activateWindow();
}
} // namespace

// The drawing slots only choose the tool and create no item themselves. currentType is one shared
// value, so a choice replaces the one before it.
void MainWindow::OnDrawRect() { pick(this, VtlDrawTool::Rect); }

void MainWindow::OnDrawLine() { pick(this, VtlDrawTool::Line); }

void MainWindow::OnDrawEllipse() { pick(this, VtlDrawTool::Ellipse); }

void MainWindow::OnDrawPolygon() { pick(this, VtlDrawTool::Polygon); }

void MainWindow::OnDrawFoldLine() { pick(this, VtlDrawTool::FoldLine); }

void MainWindow::OnDrawFreeLine() { pick(this, VtlDrawTool::FreeLine); }

void MainWindow::onDrawBlightCircle() { pick(this, VtlDrawTool::LineCircle); }

// Text is not drawn with a tool of its own: it is a control of kind 28, built by its dialog and
// then placed like other controls.
void MainWindow::onDrawText()
{
    // createControlByDialog makes the same test, but its return would not keep the lines after it
    // from activating the view.
    if (VtlDrawTool::multiPointActive || compiling)
        return;
    createControlByDialog(28);
    // Reached whether the dialog was accepted or cancelled.
    if (editView)
        editView->activateWindow();
}

void MainWindow::OnCreateRoundedRect() { pick(this, VtlDrawTool::RoundedRect); }

void MainWindow::OnCreateArc() { pick(this, VtlDrawTool::Arc); }

// To be called once, after ui is set up, because repeated connections would run a slot more than
// once per click. Each tool has a menu action and a button, both on the same slot.
void MainWindow::wireDrawingActions()
{
    // An arc's angle drag changes the project.
    QArcItem::markModified = [] {
        // pwnd is read when the hook runs, not when it is set, so an angle drag without a main
        // window does nothing.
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
