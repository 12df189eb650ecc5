#pragma once
#include <QList>

class QGraphicsItem;
class QGraphicsScene;
class VtlDrawScene;

// The refresh steps that end every undo and redo of an item command, and the shared helpers.
namespace EditCommand {

// Handles follow their items, then the whole scene repaints.
void repositionAndUpdate(VtlDrawScene *scene);
// The modified flag of the scene's project.
void markModified(VtlDrawScene *scene);
// Modified, the scene into the editing view, the scene made current.
void finish(VtlDrawScene *scene);
// The same after a step that only moved items.
void finishMoves(VtlDrawScene *scene);
// Kind KIND_USER_GROUP: a group made by the group command.
bool isUserGroup(const QGraphicsItem *item);
// Tree entries of an item put back under its scene's entry: the members of a user group
// (at every depth), else the item itself.
void addTreeEntries(QGraphicsItem *item, VtlDrawScene *scene);

// Takes an item's handles out of the scene; the item keeps its list.
void takeTrackersOut(QGraphicsScene *scene, QGraphicsItem *item);

// New resize handles at the item's scene rectangle, added to the scene. Handles of an
// earlier life of the item that are out of every scene are deleted.
void createTrackers(QGraphicsItem *item, QGraphicsScene *scene);

} // namespace EditCommand

// Puts an item's selection handles back into a scene; creates none.
void addItemTrackers(QGraphicsScene *scene, QGraphicsItem *item);
