/*
 * Removes pasted items on undo and adds the same ones back on redo, where they replace the current
 * selection.
 */
#include "editor/pastecommand.h"

#include "editor/editcommand.h"
#include "editor/editorhost.h"
#include "editor/scenehost.h"
#include "editor/vtldrawscene.h"

pasteCommand::pasteCommand(VtlDrawScene *scene, const QList<QGraphicsItem *> &items, bool skipRedo)
    : items(items), scene(scene), skipRedo(skipRedo)
{
}

pasteCommand::~pasteCommand() = default;

void pasteCommand::redo()
{
    if (skipRedo || !scene) {
        skipRedo = false;
        EditCommand::markModified(scene);
        return;
    }
    scene->clearSelection();
    for (QGraphicsItem *item : std::as_const(items)) {
        scene->addItemWithZ(item, -1);
        addItemTrackers(scene, item);
        // setSelected ignores an item that lacks this flag, so it must be set first.
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        item->setFlag(QGraphicsItem::ItemIsMovable, true);
        item->setSelected(true);
        EditCommand::addTreeEntries(item, scene);
    }
    // A null rectangle repaints the whole scene.
    scene->update(QRectF());
    EditCommand::finish(scene);
}

void pasteCommand::undo()
{
    if (scene) {
        for (QGraphicsItem *item : std::as_const(items))
            scene->removeItemAndTrackers(item);
    }
    SceneHost::of(scene)->frame().removeItemsFromTree(items);
    SceneHost::of(scene)->frame().repaintWindow();
    EditCommand::finish(scene);
}
