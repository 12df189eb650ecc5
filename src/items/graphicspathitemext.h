#pragma once
#include <QGraphicsPathItem>
#include "items/vtldrawitembase.h"

class QGraphicsScene;

// Base of the straight line, the polyline and the free-hand line: one handle per vertex and
// an end arrow kept in the path as a second subpath.
class GraphicsPathItemExt : public QGraphicsPathItem, public VtlDrawItemBase
{
public:
    GraphicsPathItemExt(const QPainterPath &path, QGraphicsItem *parent);
    GraphicsPathItemExt();
    // For a stream reader, which sets the pen itself: Qt's default pen until then.
    enum StreamTarget { ForStream };
    explicit GraphicsPathItemExt(StreamTarget) { endArrow = 0; }

    int handleCount() const override;
    QPointF handlePos(int handle, const QRectF &rect) const override;
    bool handlesFollowRect() const override { return false; }
    QCursor handleCursor(int handle) const override;
    virtual QRectF moveVertex(int index, QPointF scenePos);

    void createVertexTrackers(QGraphicsScene *scene);
    void updateVertexTrackers(QGraphicsScene *scene);
    void moveVertexTracker(const int &index, const QPointF &scenePos);

    void setEndArrow(int code);
    void applyEndArrow();
    QPainterPath arrowHeadPath() const;

protected:
    // Strokes the line and fills its head in the line colour whatever the dash style.
    void paintLine(QPainter *painter, const QStyleOptionGraphicsItem *option);
protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override
    {
        followSceneChange(this, change, value);
        return QGraphicsPathItem::itemChange(change, value);
    }
};
