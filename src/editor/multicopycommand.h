#pragma once
#include <QList>
#include <QUndoCommand>

class QGraphicsItem;
class VtlDrawScene;

// The copies the multiple-copy dialog has already laid out in rows and columns.
class multiCopyCommand : public QUndoCommand
{
public:
    multiCopyCommand(VtlDrawScene *scene, const QList<QGraphicsItem *> &copies, QGraphicsItem *source,
                     bool skipRedo);
    ~multiCopyCommand() override;
    void undo() override;
    void redo() override;

    VtlDrawScene *scene;
    QList<QGraphicsItem *> copies;
    bool skipRedo;
};
