/*
 * Moves the cut items out of the scene and back, with cutDone telling which side they are on. Redo
 * removes them only while it is false, and undo restores them only while it is true. When the
 * scene has already cut them, the redo run by the push therefore just marks the project modified.
 */
#include "editor/cutitemcommand.h"

#include "editor/editcommand.h"
#include "editor/editorhost.h"
#include "editor/scenehost.h"
#include "editor/vtldrawscene.h"

cutItemCommand::cutItemCommand(VtlDrawScene *scene, const QList<QGraphicsItem *> &items, bool cutDone)
    : scene(scene), items(items), cutDone(cutDone)
{
}

cutItemCommand::~cutItemCommand() = default;

void cutItemCommand::redo()
{
    if (cutDone || items.isEmpty() || !scene) {
        EditCommand::markModified(scene);
        return;
    }
    for (QGraphicsItem *item : std::as_const(items))
        scene->removeItemAndTrackers(item);
    SceneHost::of(scene)->frame().removeItemsFromTree(items);
    SceneHost::of(scene)->frame().repaintWindow();
    cutDone = true;
    EditCommand::finish(scene);
}

void cutItemCommand::undo()
{
    if (!cutDone || !scene) {
        EditCommand::finish(scene);
        return;
    }
    cutDone = false;
    // The old selection goes first, so that the restored items alone end up selected.
    scene->clearSelection();
    for (QGraphicsItem *item : std::as_const(items)) {
        // An item keeps its z value while outside a scene, so it returns at its former depth.
        scene->addItemWithZ(item, item->zValue());
        addItemTrackers(scene, item);
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        item->setFlag(QGraphicsItem::ItemIsMovable, true);
        item->setSelected(true);
        EditCommand::addTreeEntries(item, scene);
    }
    scene->update(QRectF());
    EditCommand::finish(scene);
}
