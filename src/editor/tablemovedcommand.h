#pragma once
#include <QList>
#include <QRectF>
#include <QUndoCommand>

class QGraphicsItem;
class VtlDrawScene;

// A live edit of a control's own children (a table line, an animation's picture corner):
// each child gets back the size and position of its rectangle.
class tableMovedCommand : public QUndoCommand
{
public:
    tableMovedCommand(VtlDrawScene *scene, QGraphicsItem *item, const QList<QRectF> &newRects,
                      const QList<QRectF> &oldRects, int flag);
    void undo() override { apply(oldRects); }
    void redo() override;

    VtlDrawScene *scene;
    QGraphicsItem *item;
    QList<QRectF> newRects;
    QList<QRectF> oldRects;

private:
    void apply(const QList<QRectF> &rects);
    bool first = true;
};
