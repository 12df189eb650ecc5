#pragma once
#include "core/macrotrigger.h"

#include <QList>
#include <QPointF>
#include <QRectF>

#include <functional>

class QGraphicsItem;
class QGraphicsScene;
class QPainter;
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

// The renders of a screen's pictures. begin clears the selection and hides the editor aids
// Qt would draw as a part of another item (an aid is mostly an item of its own, left out of
// the renders without being hidden); end shows them again. No other item changes: hiding
// and showing items marks them and the scene for a redraw, thousands of times a compile.
void beginRenders(QGraphicsScene *scene);
void endRenders(QGraphicsScene *scene);
// The background: the scene without its separately compiled controls and editor aids.
void renderBackground(QGraphicsScene *scene, QPainter *painter, const QRectF &target, const QRectF &source,
                      const std::function<bool(QGraphicsItem *)> &isSeparate);
// One control alone over the scene's background, as the scene draws it.
void renderAlone(QGraphicsScene *scene, QGraphicsItem *item, QPainter *painter, const QRectF &target,
                 const QRectF &source);
// The scene as the panel shows it, without editor aids (an open donut is drawn over what lies
// beneath it).
void renderAll(QGraphicsScene *scene, QPainter *painter, const QRectF &target, const QRectF &source);

} // namespace SceneAccess
