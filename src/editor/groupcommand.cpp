/*
 * Two undo commands that mirror each other: groupCommand moves the selected items into a
 * QItemGroup, disgroupCommand takes such a group apart. Both read the selection in their
 * constructor, so they must be created while it still stands; QUndoStack::push then runs redo at
 * once. Both use releaseMember to free a member and finishGroup to make the group usable. When the
 * selection does not fit, redo and undo only call markModified.
 */
#include "editor/groupcommand.h"

#include "editor/editcommand.h"
#include "editor/editorhost.h"
#include "editor/scenehost.h"
#include "editor/vtldrawscene.h"
#include "items/qitemgroup.h"
#include "items/vtlitemdata.h"
#include "format/itemkinds.h"

namespace {

// A member back on its own: selectable, movable, selected, with its handles.
void releaseMember(VtlDrawScene *scene, QItemGroup *group, QGraphicsItem *member, double z)
{
    group->removeFromGroup(member);
    scene->addItemWithZ(member, z);
    addItemTrackers(scene, member);
    // Selectable has to be set before setSelected: grouping switched it off, and Qt does not
    // select an item without that flag.
    member->setFlag(QGraphicsItem::ItemIsSelectable, true);
    member->setFlag(QGraphicsItem::ItemIsMovable, true);
    member->setSelected(true);
}

} // namespace

groupCommand::groupCommand(VtlDrawScene *scene) : group(new QItemGroup), scene(scene)
{
    if (scene)
        items = scene->selectedItems();
}

groupCommand::~groupCommand() = default;

void groupCommand::finishGroup(VtlDrawScene *scene, QItemGroup *group)
{
    group->setFlag(QGraphicsItem::ItemIsSelectable, true);
    group->setFlag(QGraphicsItem::ItemIsMovable, true);
    EditCommand::createTrackers(group, scene);
    group->setSelected(true);
    group->setData(VtlItemData::Kind, KIND_USER_GROUP);
    SceneHost::of(scene)->frame().setActionEnabled(EditorHost::UngroupAction, true);
    EditCommand::finish(scene);
}

void groupCommand::redo()
{
    if (items.size() < 2 || !scene) {
        EditCommand::markModified(scene);
        return;
    }
    for (QGraphicsItem *item : std::as_const(items))
        item->setFlag(QGraphicsItem::ItemIsMovable, true);
    scene->updateTrackers(false);
    scene->clearSelection();
    for (QGraphicsItem *item : std::as_const(items)) {
        item->setFlag(QGraphicsItem::ItemIsSelectable, false);
        // A member's handles would stay behind as loose scene items.
        EditCommand::takeTrackersOut(scene, item);
        group->addToGroup(item);
    }
    scene->addItemWithZ(group, -1);
    finishGroup(scene, group);
}

void groupCommand::undo()
{
    if (items.size() < 2 || !scene) {
        EditCommand::markModified(scene);
        return;
    }
    scene->removeItemAndTrackers(group);
    scene->clearSelection();
    // childItems returns a list of its own, so taking members out of the group does not disturb
    // the loop. Each member goes back with the z it already has.
    const QList<QGraphicsItem *> members = group->childItems();
    for (QGraphicsItem *member : members)
        releaseMember(scene, group, member, member->zValue());
    EditCommand::finish(scene);
}

disgroupCommand::disgroupCommand(VtlDrawScene *scene) : scene(scene)
{
    if (!scene)
        return;
    items = scene->selectedItems();
    // For any other selection group stays null, which is what redo and undo test.
    if (items.size() == 1 && EditCommand::isUserGroup(items.first()) && items.first()->type() == QItemGroup::Type) {
        group = static_cast<QItemGroup *>(items.first());
        groupZ = group->zValue();
    }
}

disgroupCommand::~disgroupCommand() = default;

void disgroupCommand::redo()
{
    if (!group || !scene) {
        EditCommand::markModified(scene);
        return;
    }
    scene->removeItemAndTrackers(group);
    scene->clearSelection();
    // Saved before the loop empties the group, as undo has no other record of the members. memberZ
    // runs parallel to it: entry i belongs to child i.
    children = group->childItems();
    // The members come out on top; their stacking inside the group is what undo restores.
    memberZ.clear();
    for (QGraphicsItem *member : std::as_const(children)) {
        memberZ << member->zValue();
        releaseMember(scene, group, member, -1);
    }
    EditCommand::finish(scene);
}

void disgroupCommand::undo()
{
    if (items.size() != 1 || !group || !scene) {
        EditCommand::markModified(scene);
        return;
    }
    scene->clearSelection();
    if (children.size() < 2)
        return;
    for (int i = 0; i < children.size(); ++i) {
        QGraphicsItem *member = children.at(i);
        member->setFlag(QGraphicsItem::ItemIsSelectable, false);
        EditCommand::takeTrackersOut(scene, member);
        // Members that had z 1 and 4 inside the group get 1 and 4 back here, before they rejoin
        // it.
        if (i < memberZ.size())
            member->setZValue(memberZ.at(i));
        group->addToGroup(member);
    }
    scene->addItemWithZ(group, groupZ);
    groupCommand::finishGroup(scene, group);
}
