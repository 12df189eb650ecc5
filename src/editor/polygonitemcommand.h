#pragma once
#include <QPolygonF>
#include <QUndoCommand>

class QGraphicsItem;
class VtlDrawScene;

// New points of a polygon after a drag of its points.
class PolygonItemCommand : public QUndoCommand
{
public:
    PolygonItemCommand(VtlDrawScene *scene, QGraphicsItem *item, const QPolygonF &oldPolygon,
                       const QPolygonF &newPolygon);
    ~PolygonItemCommand() override;
    void undo() override;
    void redo() override;

    VtlDrawScene *scene;
    QGraphicsItem *item;
    QPolygonF oldPolygon;
    QPolygonF newPolygon;

private:
    void apply(const QPolygonF &polygon);
};
