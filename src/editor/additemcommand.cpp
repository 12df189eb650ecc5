/*
 * Undo takes the item out of the scene and the tree, and redo puts it back; the command keeps the
 * pointer and does not delete the item. QUndoStack::push calls redo at once, so skipRedo lets that
 * first call set just the modified flag when the item is already in place.
 */
#include "editor/additemcommand.h"

#include "editor/editcommand.h"
#include "editor/editorhost.h"
#include "editor/scenehost.h"
#include "editor/vtldrawscene.h"

addItemToScence::addItemToScence(VtlDrawScene *scene, QGraphicsItem *item, bool skipRedo)
    : scene(scene), item(item), skipRedo(skipRedo)
{
}

addItemToScence::~addItemToScence() = default;

void addItemToScence::undo()
{
    if (!item || !scene) {
        EditCommand::markModified(scene);
        return;
    }
    scene->removeItemAndTrackers(item);
    // From here on the item is out of the scene, so the next redo has to add it.
    skipRedo = false;
    SceneHost::of(scene)->frame().removeItemsFromTree({item});
    SceneHost::of(scene)->frame().repaintWindow();
    EditCommand::finish(scene);
}

void addItemToScence::redo()
{
    if (skipRedo || !item || !scene) {
        EditCommand::markModified(scene);
        return;
    }
    // Leaves the returning item as the sole selection.
    scene->clearSelection();
    scene->addItemWithZ(item, -1);
    // A duplicated user group gets its members' entries back, as undo removed them.
    EditCommand::addTreeEntries(item, scene);
    item->setFlag(QGraphicsItem::ItemIsMovable, true);
    item->setFlag(QGraphicsItem::ItemIsSelectable, true);
    item->setSelected(true);
    SceneHost::of(scene)->frame().selectionClicked();
    addItemTrackers(scene, item);
    EditCommand::finish(scene);
}
