/*
 * Declares a path item whose nodes can be dragged on the scene. One edit spans several calls,
 * mousePressEdit, mouseMoveEdit and finishPointEdit, so the segment and node in hand live in
 * members between them. The guide lines and their handle are kept as members too, and read-only
 * accessors expose them together with the edit state.
 */
#pragma once
#include <QGraphicsPathItem>
#include <QList>
#include <QPolygonF>
#include <optional>

#include "items/vtldrawguideowner.h"
#include "items/vtldrawitembase.h"

class QGraphicsScene;
class VtlDrawLineEx;
class VtlDrawLineTackerRect;

// Base of the curve line: a chain of straight and cubic segments, one subpath each, edited
// node by node with dotted guides over the curve segment under the pointer.
class GraphicsMultiPathItem : public QGraphicsPathItem, public VtlDrawItemBase, public VtlDrawGuideOwner
{
public:
    GraphicsMultiPathItem(const QPainterPath &path, QGraphicsItem *parent);
    GraphicsMultiPathItem();
    ~GraphicsMultiPathItem() override;

    QList<QPolygonF> segmentNodes() const;
    // Static, so it works from its arguments alone; the empty optional lets a caller tell no
    // result from a real point such as (0, 0).
    static std::optional<QPointF> tangentIntersection(QPointF start, QPointF end, const QPainterPath &path);
    int hitSegment(QPointF scenePos) const;
    int hitNodeIndex(QPointF scenePos) const;
    QCursor cursorAt(QPointF scenePos) const;

    int mousePressEdit(QPointF scenePos);
    void mouseMoveEdit(QGraphicsScene *scene, QPointF scenePos);
    void finishPointEdit();
    void moveNode(int segment, QPointF scenePos, QGraphicsScene *scene, int node);
    void showEditGuides(int segment, QGraphicsScene *scene);
    void removeEditGuides(QGraphicsScene *scene);
    static void addGuideToScene(QGraphicsItem *guide, QGraphicsScene *scene);

    void createVertexTrackers(int kind, QGraphicsScene *scene);
    void updateVertexTrackers(QGraphicsScene *scene);
    void moveVertexTracker(const int &index, const QPointF &scenePos);

    void applyEndArrow(int code);
    void setEndArrow(int code);

    // The guides now shown, for the editor and for tests; null when not shown.
    VtlDrawLineEx *guideA() const { return guideLineA; }
    VtlDrawLineEx *guideB() const { return guideLineB; }
    VtlDrawLineTackerRect *guideHandle() const { return controlHandle; }
    int currentEditSegment() const { return editSegment; }
    int currentEditNode() const { return editNode; }

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
    void guideDestroyed(QGraphicsItem *guide) override;

private:
    QList<QPolygonF> segmentPolygons() const;
    void deleteGuides();
    void showGuides(QLineF a, QLineF b, QPointF handleAt, QGraphicsScene *scene);

    QList<QPolygonF> nodeCache;
    // Both indices start at -1, which no list position can equal, so a new item has no segment or
    // node under edit.
    int editSegment = -1;
    int editNode = -1;
    // These are raw pointers to separate items: whatever deletes one must null it here, since the
    // accessors return them unchecked.
    VtlDrawLineEx *guideLineA = nullptr;
    VtlDrawLineEx *guideLineB = nullptr;
    VtlDrawLineTackerRect *controlHandle = nullptr;
};
