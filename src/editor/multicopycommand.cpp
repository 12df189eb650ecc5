/*
 * Takes a batch of copies out of the scene and the tree on undo and puts the same objects back on
 * redo, as removal does not delete them.
 */
#include "editor/multicopycommand.h"

#include "editor/editcommand.h"
#include "editor/editorhost.h"
#include "editor/scenehost.h"
#include "editor/vtldrawscene.h"

multiCopyCommand::multiCopyCommand(VtlDrawScene *scene, const QList<QGraphicsItem *> &copies,
                                   QGraphicsItem *source, bool skipRedo)
    : scene(scene), copies(copies), skipRedo(skipRedo)
{
    Q_UNUSED(source)
}

multiCopyCommand::~multiCopyCommand() = default;

void multiCopyCommand::redo()
{
    // Push runs redo at once; with skipRedo set that call only marks the change, and clearing the
    // flag lets the next redo add the copies.
    if (skipRedo || !scene) {
        skipRedo = false;
        EditCommand::markModified(scene);
        return;
    }
    for (QGraphicsItem *copy : std::as_const(copies)) {
        // -1 asks for the top: with the highest z at 5, three copies get 6, 7 and 8 in list order.
        scene->addItemWithZ(copy, -1);
        addItemTrackers(scene, copy);
        // A copied user group gets its members' entries back, as undo removed them.
        EditCommand::addTreeEntries(copy, scene);
    }
    EditCommand::finish(scene);
}

void multiCopyCommand::undo()
{
    if (scene) {
        for (QGraphicsItem *copy : std::as_const(copies))
            scene->removeItemAndTrackers(copy);
    }
    SceneHost::of(scene)->frame().removeItemsFromTree(copies);
    SceneHost::of(scene)->frame().repaintWindow();
    EditCommand::finish(scene);
}
