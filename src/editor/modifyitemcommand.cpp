/*
 * Exchanges an item for its replacement through one swap() used in both directions, ending in
 * EditCommand::finish().
 */
#include "editor/modifyitemcommand.h"

#include "editor/editcommand.h"
#include "editor/vtldrawscene.h"

ModifyItemCommand::ModifyItemCommand(QGraphicsItem *oldItem, QGraphicsItem *newItem, VtlDrawScene *scene)
    : scene(scene), oldItem(oldItem), newItem(newItem)
{
}

ModifyItemCommand::~ModifyItemCommand() = default;

void ModifyItemCommand::swap(QGraphicsItem *in, QGraphicsItem *out)
{
    if (!scene)
        return;
    // The height comes from oldItem in either direction, so the replacement appears at the old
    // item's level and undo returns the old item to its own.
    if (in)
        scene->addItemWithZ(in, oldItem ? oldItem->zValue() : in->zValue());
    scene->removeItemAndTrackers(out);
    addItemTrackers(scene, in);
    if (in) {
        in->setFlag(QGraphicsItem::ItemIsSelectable, true);
        in->setSelected(true);
    }
    scene->update(QRectF());
    EditCommand::finish(scene);
}

void ModifyItemCommand::undo() { swap(oldItem, newItem); }

void ModifyItemCommand::redo() { swap(newItem, oldItem); }
