#pragma once
#include "core/macrotrigger.h"

#include <QList>
#include <QPointF>
#include <QRectF>

#include <functional>

class QGraphicsItem;
class QGraphicsScene;
class VtlDrawScene;

// What the compile reads of a scene and the render isolation it needs, in one place, so
// the passes do not depend on how the scene keeps its settings.
namespace SceneAccess {

int kind(const VtlDrawScene *scene);            // 0 screen, 1 window, 2 custom keyboard
QString name(const VtlDrawScene *scene);
QString number(const VtlDrawScene *scene);
QRectF screenRect(const VtlDrawScene *scene);
bool centred(const VtlDrawScene *scene);
bool titleBar(const VtlDrawScene *scene);
bool closeButton(const VtlDrawScene *scene);
QPoint windowPos(const VtlDrawScene *scene);
QList<MacroTrigger> macroTriggers(const VtlDrawScene *scene);

// Items without a parent, without the editor's handles, guides and lock pictures, topmost
// first.
QList<QGraphicsItem *> topLevelItems(const QGraphicsScene *scene);
// The item and every top-level item whose bounding rectangle meets it, transitively.
void collectOverlappingItems(const QGraphicsScene *scene, QGraphicsItem *item, QList<QGraphicsItem *> &out);

// A render of the background: nothing selected, the editor's auxiliary items and the
// separately compiled controls hidden. restoreAfterRender shows again what was hidden.
void hideForRender(QGraphicsScene *scene, const std::function<bool(QGraphicsItem *)> &isSeparate);
void restoreAfterRender(QGraphicsScene *scene);
// The renders of a screen's controls, one control at a time: begin hides every top-level
// item and editor aid once; showForRender shows one control (on) and hides it again (off);
// restoreAfterRender ends them. Hiding everything around each control instead would cost
// the whole screen per picture.
void beginControlRenders(QGraphicsScene *scene);
void showForRender(QGraphicsScene *scene, QGraphicsItem *item, bool on);
// Runs render with the hidden items shown, then hides them again (all but the shown control).
void renderWithAllShown(QGraphicsScene *scene, const std::function<void()> &render);

} // namespace SceneAccess
