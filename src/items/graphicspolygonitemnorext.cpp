#include "graphicspolygonitemnorext.h"
#include "vtldrawtackerrect.h"

#include <QGraphicsScene>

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
        poly[index - 1] = mapFromScene(scenePos);
        setPolygon(poly);
    }
    return QRectF(0, 0, 0, 0);
}

void GraphicsPolygonItemNorExt::createVertexTrackers(QGraphicsScene *scene)
{
    if (!scene)
        return;
    for (const QPointF &p : polygon()) {
        auto *handle = new VtlDrawTackerRect(mapToScene(p));
        scene->addItem(handle);
        handles.append(handle);
    }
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
    if (handles.size() < poly.size())
        return;
    for (int i = 0; i < poly.size(); ++i) {
        auto *handle = dynamic_cast<QGraphicsRectItem *>(handles.at(i));
        if (!handle)
            continue;
        const QPointF &p = poly.at(i);
        handle->setRect(mapRectToScene(QRectF(p.x() - 3, p.y() - 3, 5, 5)));
        colourVertexHandle(handle);
    }
}

void GraphicsPolygonItemNorExt::moveVertexTracker(const int &index, const QPointF &scenePos)
{
    if (index < 1 || index > handles.size())
        return;
    auto *handle = dynamic_cast<QGraphicsRectItem *>(handles.at(index - 1));
    if (handle)
        handle->setRect(QRectF(scenePos.x() - 3, scenePos.y() - 3, 5, 5));
}
