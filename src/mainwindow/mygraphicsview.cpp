#include "mainwindow/mygraphicsview.h"

#include "editor/vtldrawscene.h"

#include <QKeyEvent>

bool myGraphicsView::event(QEvent *e)
{
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Tab) {
        if (auto *drawScene = qobject_cast<VtlDrawScene *>(scene()))
            drawScene->keyPressEvent(static_cast<QKeyEvent *>(e));
        // Accepted, or the key would go on to the parents and move the focus out of the screen.
        e->accept();
        return true;
    }
    return QGraphicsView::event(e);
}
