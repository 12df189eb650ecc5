/*
 * Undo and redo run the same swap() with the two shapes exchanged, so one of them is in the scene
 * while the other waits outside it.
 */
#include "editor/modifybaseitemcommand.h"

#include "editor/editcommand.h"
#include "editor/vtldrawscene.h"

ModifyBaseItemCommand::ModifyBaseItemCommand(VtlDrawScene *scene, QGraphicsItem *oldItem, QGraphicsItem *newItem)
    : scene(scene), oldItem(oldItem), newItem(newItem)
{
}

ModifyBaseItemCommand::~ModifyBaseItemCommand() = default;

void ModifyBaseItemCommand::swap(QGraphicsItem *in, QGraphicsItem *out)
{
    if (!scene || !in || !out)
        return;
    // The incoming shape inherits this height, so neighbours keep their order above and below it.
    const double z = out->zValue();
    scene->removeItemAndTrackers(out);
    scene->addItemWithZ(in, z);
    addItemTrackers(scene, in);
    in->setFlag(QGraphicsItem::ItemIsSelectable, true);
    // Selection works only on a selectable item, hence the flag first.
    in->setSelected(true);
    scene->update(QRectF());
    EditCommand::markModified(scene);
}

void ModifyBaseItemCommand::redo()
{
    // A locked shape stays locked.
    if (newItem && oldItem)
        newItem->setFlag(QGraphicsItem::ItemIsMovable, oldItem->flags() & QGraphicsItem::ItemIsMovable);
    swap(newItem, oldItem);
}

void ModifyBaseItemCommand::undo() { swap(oldItem, newItem); }
