#pragma once
#include <QUndoCommand>

class QGraphicsItem;
class VtlDrawScene;

// Swaps an item for its copy edited in a property dialog. The caller has taken the old item
// out; the push puts the copy in at the old item's z value.
class ModifyItemCommand : public QUndoCommand
{
public:
    ModifyItemCommand(QGraphicsItem *oldItem, QGraphicsItem *newItem, VtlDrawScene *scene);
    ~ModifyItemCommand() override;
    void undo() override;
    void redo() override;

    VtlDrawScene *scene;
    QGraphicsItem *oldItem;
    QGraphicsItem *newItem;

private:
    void swap(QGraphicsItem *in, QGraphicsItem *out);
};
