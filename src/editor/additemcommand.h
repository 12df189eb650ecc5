#pragma once
#include <QUndoCommand>

class QGraphicsItem;
class VtlDrawScene;

// One new item the editor has already put into the scene: drawn, duplicated or placed.
class addItemToScence : public QUndoCommand
{
public:
    addItemToScence(VtlDrawScene *scene, QGraphicsItem *item, bool skipRedo);
    ~addItemToScence() override;
    void undo() override;
    void redo() override;

    VtlDrawScene *scene;
    QGraphicsItem *item;
    bool skipRedo;
};
