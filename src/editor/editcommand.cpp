/*
 * Gives the undo commands their common last steps and their handling of tree entries and handles.
 * Window changes go through the frame that SceneHost::of finds for the scene. An item keeps its
 * own handles: takeTrackersOut and addItemTrackers move the existing set out of and into a scene,
 * while createTrackers makes a new one.
 */
#include "editor/editcommand.h"

#include "editor/editorhost.h"
#include "editor/scenehost.h"
#include "editor/vtldrawscene.h"
#include "items/vtldrawhandlelayer.h"
#include "items/vtldrawtackerrect.h"
#include "items/vtlitemdata.h"
#include "format/itemkinds.h"

namespace EditCommand {

void repositionAndUpdate(VtlDrawScene *scene)
{
    if (!scene)
        return;
    scene->repositionTrackers();
    scene->update(QRectF());
}

void markModified(VtlDrawScene *scene) { SceneHost::of(scene)->frame().setModified(); }

void finish(VtlDrawScene *scene)
{
    SceneHost *host = SceneHost::of(scene);
    host->frame().setModified();
    host->frame().showScene(scene);
    host->frame().setCurrentScene(scene);
}

void finishMoves(VtlDrawScene *scene)
{
    SceneHost *host = SceneHost::of(scene);
    host->frame().setModified();
    host->frame().showScene(scene);
    // A frame that does not override this call treats it as setCurrentScene, just as finish does.
    host->frame().setCurrentSceneAfterMoves(scene);
}

bool isUserGroup(const QGraphicsItem *item) { return item && VtlItemData::kind(item) == KIND_USER_GROUP; }

void addTreeEntries(QGraphicsItem *item, VtlDrawScene *scene)
{
    if (!item)
        return;
    // Removal walks user groups at every depth, so putting back must too.
    if (isUserGroup(item)) {
        // A group gets no entry of its own: one holding A and an inner group of B and C yields
        // entries for A, B and C.
        const QList<QGraphicsItem *> members = item->childItems();
        for (QGraphicsItem *member : members)
            addTreeEntries(member, scene);
        return;
    }
    SceneHost *host = SceneHost::of(scene);
    host->frame().addItemToTree(item, scene);
    host->frame().refreshTree();
    host->frame().repaintWindow();
}

void takeTrackersOut(QGraphicsScene *scene, QGraphicsItem *item)
{
    VtlDrawItemBase *base = VtlDrawScene::drawBase(item);
    if (!scene || !base)
        return;
    // Handles are detached only when they are in this very scene; those elsewhere stay where they
    // are.
    if (VtlDrawHandleLayer::sceneOf(base) == scene)
        base->detachTrackers();
}

void createTrackers(QGraphicsItem *item, QGraphicsScene *scene)
{
    // The item owns its handles: it drops the old set itself.
    if (VtlDrawItemBase *base = VtlDrawScene::drawBase(item); base && scene)
        base->createTrackers(1, scene, item->sceneBoundingRect());
}

} // namespace EditCommand

void addItemTrackers(QGraphicsScene *scene, QGraphicsItem *item)
{
    if (!scene || !item)
        return;
    VtlDrawItemBase *base = VtlDrawScene::drawBase(item);
    // Items without a draw base have no handles to put back and are passed over.
    if (!base)
        return;
    base->reattachTrackers(scene);
}
