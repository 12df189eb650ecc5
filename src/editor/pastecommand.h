#pragma once
#include <QList>
#include <QUndoCommand>

class QGraphicsItem;
class VtlDrawScene;

// Items a paste has already placed, with fresh IDs and their tree entries.
class pasteCommand : public QUndoCommand
{
public:
    pasteCommand(VtlDrawScene *scene, const QList<QGraphicsItem *> &items, bool skipRedo);
    ~pasteCommand() override;
    void undo() override;
    void redo() override;

    QList<QGraphicsItem *> items;
    VtlDrawScene *scene;
    bool skipRedo;
};
