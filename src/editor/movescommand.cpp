/*
 * Moves a list of items between two sets of positions paired with it by index; the new set is read
 * off the items at construction, so they must already stand at their destination.
 */
#include "editor/movescommand.h"

#include "editor/editcommand.h"
#include "editor/vtldrawscene.h"

MovesCommand::MovesCommand(VtlDrawScene *scene, const QList<QGraphicsItem *> &items,
                           const QList<QPointF> &oldPositions, QUndoCommand *parent)
    : QUndoCommand(parent), items(items), oldPositions(oldPositions), scene(scene)
{
    for (QGraphicsItem *item : items)
        newPositions << item->pos();
}

MovesCommand::~MovesCommand() = default;

void MovesCommand::undo()
{
    // The shorter list decides, so surplus items stay where they are.
    const int n = qMin(items.size(), oldPositions.size());
    for (int i = 0; i < n; ++i)
        items.at(i)->setPos(oldPositions.at(i));
    EditCommand::repositionAndUpdate(scene);
    EditCommand::finishMoves(scene);
}

void MovesCommand::redo()
{
    // The redo that push runs normally finds the items in place and skips repositionAndUpdate;
    // finishMoves runs either way.
    bool moved = false;
    const int n = qMin(items.size(), newPositions.size());
    for (int i = 0; i < n; ++i) {
        if (items.at(i)->pos() != newPositions.at(i)) {
            items.at(i)->setPos(newPositions.at(i));
            moved = true;
        }
    }
    if (moved)
        EditCommand::repositionAndUpdate(scene);
    EditCommand::finishMoves(scene);
}
