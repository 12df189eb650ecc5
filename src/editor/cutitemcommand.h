#pragma once
#include <QList>
#include <QUndoCommand>

class QGraphicsItem;
class VtlDrawScene;

// Items the scene's cut has already taken out (and written to the clipboard).
class cutItemCommand : public QUndoCommand
{
public:
    cutItemCommand(VtlDrawScene *scene, const QList<QGraphicsItem *> &items, bool cutDone);
    ~cutItemCommand() override;
    void undo() override;
    void redo() override;

    VtlDrawScene *scene;
    QList<QGraphicsItem *> items;
    bool cutDone;
};
