#pragma once

class QGraphicsItem;

// Which controls the panel draws itself, from pictures and a record of their own, and so
// leaves out of the screen's background picture. The editor's render and the compiler ask
// the same rule.
namespace SeparateControl {

// The kinds that are always drawn apart.
bool isAlwaysSeparateKind(int kind);
// An item of the scene: a control of such a kind, or a static text (kind 28) of a project with
// more than one language or whose show permission is on.
bool isSeparate(const QGraphicsItem *item, int languageCount);

} // namespace SeparateControl
