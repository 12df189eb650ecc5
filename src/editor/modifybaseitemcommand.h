#pragma once
#include <QUndoCommand>

class QGraphicsItem;
class VtlDrawScene;

// A drawn shape swapped for its copy edited in a property dialog. The push makes the swap;
// the copy takes the shape's movable flag and place in the stacking order. Neither the
// editing view nor the tree changes.
class ModifyBaseItemCommand : public QUndoCommand
{
public:
    ModifyBaseItemCommand(VtlDrawScene *scene, QGraphicsItem *oldItem, QGraphicsItem *newItem);
    ~ModifyBaseItemCommand() override;
    void undo() override;
    void redo() override;

    VtlDrawScene *scene;
    QGraphicsItem *oldItem;
    QGraphicsItem *newItem;

private:
    void swap(QGraphicsItem *in, QGraphicsItem *out);
};
