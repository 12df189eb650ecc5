#pragma once
#include <QList>

class QGraphicsItem;
class QGraphicsScene;
class QItemGroup;

// The order in which the compile visits a scene's controls, shared by the picture pass and
// the screen compile: a control's position among the separately compiled controls of this
// order is its control index.
namespace CompileOrder {

// Overlapping items sorted by z (stable), then the items that overlap nothing.
QList<QGraphicsItem *> build(const QGraphicsScene *scene);
// A control the panel draws itself, with pictures and a record of its own.
bool isSeparateControl(const QGraphicsItem *item, int languageCount);
// The separately compiled controls of the scene in compile order.
QList<QItemGroup *> separateControls(const QGraphicsScene *scene, int languageCount);
// The kinds counted before a compile starts (static texts by the same rule).
bool isCountedKind(int kind);

} // namespace CompileOrder
