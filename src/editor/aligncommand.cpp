/*
 * Switches a selection between two recorded sets of sizes and positions, undo and redo sharing
 * apply. The caller passes the old geometry, while the constructor reads the new one from the
 * items, so they must already be resized when the command is made.
 */
#include "editor/aligncommand.h"

#include "editor/editcommand.h"
#include "editor/sizecommand.h"
#include "editor/vtldrawscene.h"

AlignCommand::AlignCommand(VtlDrawScene *scene, const QList<QGraphicsItem *> &items,
                           const QList<QSizeF> &oldSizes, const QList<QPointF> &oldPositions)
    : items(items), oldPositions(oldPositions), oldSizes(oldSizes), scene(scene)
{
    for (QGraphicsItem *item : items) {
        newPositions << item->sceneBoundingRect().topLeft();
        newSizes << item->boundingRect().size();
    }
}

AlignCommand::~AlignCommand() = default;

void AlignCommand::apply(const QList<QSizeF> &sizes, const QList<QPointF> &positions)
{
    bool changed = false;
    // The shortest list sets the limit: three items with two sizes change just the first two.
    const int n = qMin(items.size(), qMin(sizes.size(), positions.size()));
    for (int i = 0; i < n; ++i) {
        QGraphicsItem *item = items.at(i);
        SizeCommand::refreshPictures(item);
        const QRectF now = item->sceneBoundingRect();
        // Qt compares these points and sizes approximately, so rounding noise does not count as a
        // change.
        if (now.topLeft() != positions.at(i) || now.size() != sizes.at(i)) {
            SizeCommand::applySizeAndTopLeft(item, sizes.at(i), positions.at(i));
            changed = true;
        }
    }
    // Handles need to follow only when an item was changed; finish runs either way.
    if (changed)
        EditCommand::repositionAndUpdate(scene);
    EditCommand::finish(scene);
}

void AlignCommand::undo() { apply(oldSizes, oldPositions); }

void AlignCommand::redo() { apply(newSizes, newPositions); }
