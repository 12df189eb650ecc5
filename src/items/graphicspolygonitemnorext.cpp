/*
 * Edits a polygon through handles that match its points one to one. Callers number points from 1
 * and the list counts from 0, so handle 1 is point 0. Handles are created on the first update that
 * finds none and are moved to the points after that.
 */
#include "items/graphicspolygonitemnorext.h"

int GraphicsPolygonItemNorExt::handleCount() const
{
    return polygon().size();
}

QPointF GraphicsPolygonItemNorExt::handlePos(int handle, const QRectF &) const
{
    const QPolygonF poly = polygon();
    if (handle < 1 || handle > poly.size())
        return QPointF(0, 0);
    return mapToScene(poly.at(handle - 1));
}

QCursor GraphicsPolygonItemNorExt::handleCursor(int) const
{
    return sizeAllCursor();
}

QRectF GraphicsPolygonItemNorExt::moveVertex(int index, QPointF scenePos)
{
    QPolygonF poly = polygon();
    if (index >= 1 && index <= poly.size()) {
        // The point is stored in item coordinates, and setPolygon puts the changed copy back into
        // the item.
        poly[index - 1] = mapFromScene(scenePos);
        setPolygon(poly);
    }
    return QRectF(0, 0, 0, 0);
}

void GraphicsPolygonItemNorExt::createVertexTrackers(QGraphicsScene *scene)
{
    if (scene)
        addVertexHandles(this, scene, polygon());
}

void GraphicsPolygonItemNorExt::updateVertexTrackers(QGraphicsScene *scene)
{
    const QPolygonF poly = polygon();
    if (poly.isEmpty())
        return;
    if (handles.isEmpty()) {
        createVertexTrackers(scene);
        return;
    }
    // Placing needs a handle for each point, so too few leave all as they are.
    if (handles.size() < poly.size())
        return;
    placeVertexHandles(this, poly);
}

void GraphicsPolygonItemNorExt::moveVertexTracker(const int &index, const QPointF &scenePos)
{
    moveVertexHandle(index - 1, scenePos);
}
