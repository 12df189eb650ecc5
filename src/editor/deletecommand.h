#pragma once
#include <QList>
#include <QUndoCommand>

class QGraphicsItem;
class VtlDrawScene;

// Deletes the selected items of a scene: they leave the scene at construction, their tree
// entries at the push. The items stay allocated for the undo.
class DeleteCommand : public QUndoCommand
{
public:
    explicit DeleteCommand(VtlDrawScene *scene, QUndoCommand *parent = nullptr);
    ~DeleteCommand() override;
    void undo() override;
    void redo() override;

    QList<QGraphicsItem *> items;
    VtlDrawScene *scene;
};
