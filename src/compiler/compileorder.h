#pragma once
#include <QList>
#include <QRectF>

class QGraphicsItem;
class QGraphicsScene;
class QItemGroup;

// The order in which the compile visits a scene's controls, shared by the picture pass and
// the screen compile: a control's position among the separately compiled controls of this
// order is its control index.
namespace CompileOrder {

// The box an item compiles with: a history trend's without the editor's time labels, which
// appear once it has been drawn, so the order does not hang on whether it was.
QRectF compiledRect(const QGraphicsItem *item);
// Overlapping items (by compiledRect) sorted by z (stable), then the items that overlap nothing.
QList<QGraphicsItem *> build(const QGraphicsScene *scene);
// A control the panel draws itself, with pictures and a record of its own.
bool isSeparateControl(const QGraphicsItem *item, int languageCount);
// The separately compiled controls of the scene in compile order. Taken once a screen: the
// pictures and the records both index this one list.
QList<QItemGroup *> separateControls(const QGraphicsScene *scene, int languageCount);
// The kinds counted before a compile starts (static texts by the same rule).
bool isCountedKind(int kind);

} // namespace CompileOrder
