#pragma once
#include <QPainterPath>
#include <QUndoCommand>

class QGraphicsItem;
class VtlDrawScene;

// New outline of a line-type item after a drag of its points.
class LineItemCommand : public QUndoCommand
{
public:
    LineItemCommand(VtlDrawScene *scene, QGraphicsItem *item, const QPainterPath &oldPath,
                    const QPainterPath &newPath);
    ~LineItemCommand() override;
    void undo() override;
    void redo() override;

    VtlDrawScene *scene;
    QGraphicsItem *item;
    QPainterPath oldPath;
    QPainterPath newPath;

private:
    void apply(const QPainterPath &path);
};
