/*
 * Joins Qt's polygon item to the drawing mix-in, so that the polygon's own points serve as its
 * handles. A subclass can change how a point moves, since moveVertex is virtual, while the tracker
 * methods are fixed.
 */
#pragma once
#include <QGraphicsPolygonItem>
#include "items/vtldrawitembase.h"

class QGraphicsScene;

// Base of the polygon: one handle per polygon point.
class GraphicsPolygonItemNorExt : public QGraphicsPolygonItem, public VtlDrawItemBase
{
public:
    GraphicsPolygonItemNorExt() = default;
    GraphicsPolygonItemNorExt(const QPolygonF &polygon, QGraphicsItem *parent)
        : QGraphicsPolygonItem(polygon, parent) {}

    int handleCount() const override;
    QPointF handlePos(int handle, const QRectF &rect) const override;
    bool handlesFollowRect() const override { return false; }
    QCursor handleCursor(int handle) const override;
    virtual QRectF moveVertex(int index, QPointF scenePos);

    void createVertexTrackers(QGraphicsScene *scene);
    void updateVertexTrackers(QGraphicsScene *scene);
    void moveVertexTracker(const int &index, const QPointF &scenePos);
protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override
    {
        // The mix-in sees each change first; the base class then supplies the value Qt goes on
        // with.
        followSceneChange(this, change, value);
        return QGraphicsPolygonItem::itemChange(change, value);
    }
};
