/*
 * Declares the undo step for a move, which holds its items by pointer without deleting them.
 */
#pragma once
#include <QList>
#include <QPointF>
#include <QUndoCommand>

class QGraphicsItem;
class VtlDrawScene;

// New positions of items the editor has already moved.
class MovesCommand : public QUndoCommand
{
public:
    MovesCommand(VtlDrawScene *scene, const QList<QGraphicsItem *> &items, const QList<QPointF> &oldPositions,
                 QUndoCommand *parent = nullptr);
    ~MovesCommand() override;
    void undo() override;
    void redo() override;
    // mergeWith is not overridden, so two moves in a row stay separate undo steps despite the
    // shared id.
    int id() const override { return 12345; }

    QList<QGraphicsItem *> items;
    QList<QPointF> oldPositions;
    QList<QPointF> newPositions;
    VtlDrawScene *scene;
};
