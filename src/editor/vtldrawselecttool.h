#pragma once
#include <QRectF>

#include "editor/vtldrawtool.h"

// The tool of type 0: picks, drags, duplicates with Ctrl and resizes by handles.
class VtlDrawSelectTool : public VtlDrawTool
{
public:
    enum Gesture { GestureNone = 0, GestureRubberBand = 1, GestureMove = 2, GestureResize = 3 };

    explicit VtlDrawSelectTool(VtlDrawTools &tools) : VtlDrawTool(tools, Select) {}

    void mousePressEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event) override;

    // Renumbers the grabbed handle after a resize turned the rectangle over (flip 1, 16, 17).
    void mirrorHandle(int flip);

    // Resizing geometry, shared with the item property editor and the arrangement.
    static QPointF scalePointByHandle(const int &anchor, const QPointF &p, const QRectF &r,
                                      const double &sx, const double &sy);
    static void scaleChildItems(QGraphicsItem *group, const QRectF &oldRect, const double &sx,
                                const double &sy, int handle);
    static double maxChildLineWidth(QGraphicsItem *group);
    void resizeGroupByHandle(QGraphicsScene *scene, QGraphicsItem *group, const QRectF &oldRect,
                             int handle, QPointF pos, bool ctrl, bool keep);
    static QGraphicsItem *sameSizeReference(QGraphicsScene *scene);
    static void makeSameSize(int mode, QGraphicsScene *scene);
    static void makeSameWidthHeight(QGraphicsScene *scene) { makeSameSize(17, scene); }
    static void makeSameHeight(QGraphicsScene *scene) { makeSameSize(16, scene); }
    static void makeSameWidth(QGraphicsScene *scene) { makeSameSize(1, scene); }

    // The handle rectangle of an item: arcs their own rect in the scene, else the scene bounds.
    static QRectF handleFrame(QGraphicsItem *item);
    // Whether the select tool resizes or reshapes this kind of item.
    static bool hasHandleWork(QGraphicsItem *item);

    int gesture = GestureNone;
    int grabbedHandle = 0;
    int resizeAxes = 18;
    bool keepProportions = false;

private:
    int hitAt(QGraphicsItem *item, QPointF pos);
    bool tryDuplicate(VtlDrawScene *scene, QGraphicsSceneMouseEvent *event, QGraphicsItem *selected);
    void resizeBox(QGraphicsScene *scene, QGraphicsItem *item, const QRectF &r, QPointF q, bool ctrl);
};
