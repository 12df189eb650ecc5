// Drawing tools of the main window: each picks its tool, unless a shape of several points is
// being clicked in.
#include "mainwindow/mainwindow.h"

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

