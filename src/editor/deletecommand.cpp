/*
 * Takes the selection out of the scene and lets undo return it with its tree entries and handles.
 * The constructor already removes the items; the redo run by the push goes over them again and
 * also clears the tree. Undo does not select the restored items.
 */
#include "editor/deletecommand.h"

#include "editor/editcommand.h"
#include "editor/editorhost.h"
#include "editor/scenehost.h"
#include "editor/vtldrawscene.h"

DeleteCommand::DeleteCommand(VtlDrawScene *scene, QUndoCommand *parent) : QUndoCommand(parent), scene(scene)
{
    if (!scene)
        return;
    // Copied before the removal, since items leaving the scene drop out of its selection.
    items = scene->selectedItems();
    for (QGraphicsItem *item : std::as_const(items))
        scene->removeItemAndTrackers(item);
}

DeleteCommand::~DeleteCommand() = default;

void DeleteCommand::redo()
{
    if (scene) {
        for (QGraphicsItem *item : std::as_const(items))
            scene->removeItemAndTrackers(item);
        scene->update(QRectF());
    }
    SceneHost::of(scene)->frame().removeItemsFromTree(items);
    SceneHost::of(scene)->frame().repaintWindow();
    EditCommand::finish(scene);
}

void DeleteCommand::undo()
{
    if (scene) {
        for (QGraphicsItem *item : std::as_const(items)) {
            // Passing the item's own z value restores its place in the stacking order.
            scene->addItemWithZ(item, item->zValue());
            EditCommand::addTreeEntries(item, scene);
            addItemTrackers(scene, item);
        }
        scene->update(QRectF());
    }
    EditCommand::finish(scene);
}
