#pragma once
#include <QGraphicsScene>
#include <QPointF>
#include <QPointer>
#include <QVector>

class QGraphicsItem;
class QGraphicsSceneMouseEvent;
class QPainterPath;
class QPolygonBasicItem;
class QFoldLineBasicItem;
class QFreeLineBasicItem;
class QLineCircleBasicItem;
class VtlDrawScene;
class VtlDrawTools;

// A drawing tool: one object per tool type in each host's set (VtlDrawTools), found by the
// set's current type. The scene does its own bookkeeping for every pointer event and then
// hands it to the tool.
class VtlDrawTool
{
public:
    enum ToolType {
        Select = 0, Ellipse = 1, Rect = 2, Line = 3, Polygon = 4, FoldLine = 5, FreeLine = 6,
        LineCircle = 7, RoundedRect = 16, Arc = 17, Placing = 32
    };

    VtlDrawTool(VtlDrawTools &tools, int type);

    virtual void mousePressEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event);
    virtual void mouseMoveEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event);
    virtual void mouseReleaseEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event);
    virtual void mouseDoubleClickEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event);
    // Ends the gesture in progress, keeps what was drawn and makes the select tool current.
    virtual void endDrawing(QGraphicsScene *scene);

    // The dotted red rectangle from the scene's gesture start to current.
    void showRubberRect(QPointF current, QGraphicsScene *scene);
    void removeRubberRect(QGraphicsScene *scene);

    // The common steps of a new shape: item ID, on top, reserved, selectable and movable.
    static void addNewShape(VtlDrawScene *scene, QGraphicsItem *item);
    // One vertex handle at a scene point, when the item has handles.
    static void addPointHandle(QGraphicsScene *scene, QGraphicsItem *item, QPointF scenePos);
    static void setViewCursor(QGraphicsScene *scene, int shape);

    // The set this tool belongs to, whose current type it sets back to Select.
    VtlDrawTools &tools;
    const int type;
    QGraphicsItem *rubberItem = nullptr;
    QPointer<QGraphicsScene> rubberScene;  // where the rubber rectangle lies

protected:
    ~VtlDrawTool() = default;
};

// Ellipse, rectangle, line, rounded rectangle and arc: press, drag, release.
class VtlDrawDragTool : public VtlDrawTool
{
public:
    using VtlDrawTool::VtlDrawTool;
    void mousePressEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsScene *, QGraphicsSceneMouseEvent *) override {}

private:
    QGraphicsItem *buildShape(VtlDrawScene *scene, QGraphicsSceneMouseEvent *event);
};

class VtlDrawRectTool : public VtlDrawDragTool
{
public:
    explicit VtlDrawRectTool(VtlDrawTools &tools) : VtlDrawDragTool(tools, Rect) {}
};
class VtlDrawElipseTool : public VtlDrawDragTool
{
public:
    explicit VtlDrawElipseTool(VtlDrawTools &tools) : VtlDrawDragTool(tools, Ellipse) {}
};
class VtlDrawLineTool : public VtlDrawDragTool
{
public:
    explicit VtlDrawLineTool(VtlDrawTools &tools) : VtlDrawDragTool(tools, Line) {}
};
class VtlDrawRoundedRectTool : public VtlDrawDragTool
{
public:
    explicit VtlDrawRoundedRectTool(VtlDrawTools &tools) : VtlDrawDragTool(tools, RoundedRect) {}
};
class VtlDrawArcTool : public VtlDrawDragTool
{
public:
    explicit VtlDrawArcTool(VtlDrawTools &tools) : VtlDrawDragTool(tools, Arc) {}
};

// Polygon and polyline: left clicks add points, a right click ends the shape.
class VtlDrawPointsTool : public VtlDrawTool
{
public:
    using VtlDrawTool::VtlDrawTool;
    void mousePressEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsScene *, QGraphicsSceneMouseEvent *) override {}
    void mouseDoubleClickEvent(QGraphicsScene *, QGraphicsSceneMouseEvent *) override {}
    void endDrawing(QGraphicsScene *scene) override;

    QVector<QPointF> points;
    QGraphicsItem *item = nullptr;
    QPointF lastClick;

private:
    void applyPoints();
};

class VtlDrawPolygonTool : public VtlDrawPointsTool
{
public:
    explicit VtlDrawPolygonTool(VtlDrawTools &tools) : VtlDrawPointsTool(tools, Polygon) {}
};
class VtlDrawFoldLineTool : public VtlDrawPointsTool
{
public:
    explicit VtlDrawFoldLineTool(VtlDrawTools &tools) : VtlDrawPointsTool(tools, FoldLine) {}
};

class VtlDrawFreeLineTool : public VtlDrawTool
{
public:
    explicit VtlDrawFreeLineTool(VtlDrawTools &tools) : VtlDrawTool(tools, FreeLine) {}
    void mousePressEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsScene *, QGraphicsSceneMouseEvent *) override {}
    void endDrawing(QGraphicsScene *scene) override;

    QVector<QPointF> points;
    QFreeLineBasicItem *item = nullptr;
    int moveCount = 0;

private:
    void finish(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event);
};

class VtlDrawLineCircleTool : public VtlDrawTool
{
public:
    explicit VtlDrawLineCircleTool(VtlDrawTools &tools) : VtlDrawTool(tools, LineCircle) {}
    void mousePressEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsScene *, QGraphicsSceneMouseEvent *) override {}
    void endDrawing(QGraphicsScene *scene) override;

    QPointF lastPress;
    QVector<QPointF> points;
    QPainterPath *path = nullptr;
    QLineCircleBasicItem *item = nullptr;
    QLineCircleBasicItem *guide = nullptr;
    bool buttonHeld = false;
    bool curvePending = false;

private:
    void finish(QGraphicsScene *scene);
};
