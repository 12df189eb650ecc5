#include "graphicspathitemext.h"
#include "vtldrawtackerrect.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

GraphicsPathItemExt::GraphicsPathItemExt(const QPainterPath &path, QGraphicsItem *parent)
    : QGraphicsPathItem(path, parent)
{
    QPen p = pen();
    p.setWidth(1);
    setPen(p);
    endArrow = 0;
}

GraphicsPathItemExt::GraphicsPathItemExt()
    : GraphicsPathItemExt(QPainterPath(), nullptr)
{
}

int GraphicsPathItemExt::handleCount() const
{
    return path().toFillPolygon(QTransform()).size();
}

QPointF GraphicsPathItemExt::handlePos(int handle, const QRectF &) const
{
    const QPolygonF fill = path().toFillPolygon(QTransform());
    if (handle < 1 || handle > fill.size())
        return QPointF(0, 0);
    return mapToScene(fill.at(handle - 1));
}

QCursor GraphicsPathItemExt::handleCursor(int) const
{
    return sizeAllCursor();
}

QRectF GraphicsPathItemExt::moveVertex(int index, QPointF scenePos)
{
    QPainterPath p = path();
    if (index >= 1 && index <= p.elementCount()) {
        const QPointF local = mapFromScene(scenePos);
        p.setElementPositionAt(index - 1, local.x(), local.y());
        setPath(p);
    }
    return QRectF(0, 0, 0, 0);
}

void GraphicsPathItemExt::createVertexTrackers(QGraphicsScene *scene)
{
    if (!scene)
        return;
    const QList<QPolygonF> subs = path().toSubpathPolygons(QTransform());
    if (subs.isEmpty())
        return;
    for (const QPointF &p : subs.first()) {
        auto *handle = new VtlDrawTackerRect(mapToScene(p));
        scene->addItem(handle);
        handles.append(handle);
    }
}

void GraphicsPathItemExt::updateVertexTrackers(QGraphicsScene *scene)
{
    const QList<QPolygonF> subs = path().toSubpathPolygons(QTransform());
    if (subs.isEmpty())
        return;
    const QPolygonF &points = subs.first();
    if (handles.isEmpty()) {
        createVertexTrackers(scene);
        return;
    }
    if (handles.size() != points.size())
        return;
    for (int i = 0; i < points.size(); ++i) {
        auto *handle = dynamic_cast<QGraphicsRectItem *>(handles.at(i));
        if (!handle)
            continue;
        const QPointF &p = points.at(i);
        handle->setRect(mapRectToScene(QRectF(p.x() - 3, p.y() - 3, 5, 5)));
        colourVertexHandle(handle);
    }
}

void GraphicsPathItemExt::moveVertexTracker(const int &index, const QPointF &scenePos)
{
    if (index < 1 || index > handles.size())
        return;
    auto *handle = dynamic_cast<QGraphicsRectItem *>(handles.at(index - 1));
    if (handle)
        handle->setRect(QRectF(scenePos.x() - 3, scenePos.y() - 3, 5, 5));
}

void GraphicsPathItemExt::setEndArrow(int code)
{
    endArrow = code;
    applyEndArrow();
}

void GraphicsPathItemExt::applyEndArrow()
{
    const QList<QPolygonF> subs = path().toSubpathPolygons(QTransform());
    if (subs.isEmpty())
        return;
    const QPolygonF &line = subs.first();
    if (line.size() < 2)
        return;
    QPainterPath body;
    body.addPolygon(line);
    if (endArrow == 0) {
        if (subs.size() > 1)
            setPath(body);
        return;
    }
    if (hasArrowHead(endArrow))
        body.addPath(arrowHead(endArrow, line.at(line.size() - 2), line.last(), pen().width()));
    setPath(body);
}

QPainterPath GraphicsPathItemExt::arrowHeadPath() const
{
    const QList<QPolygonF> subs = path().toSubpathPolygons(QTransform());
    if (subs.isEmpty() || subs.first().size() < 2)
        return QPainterPath();
    const QPolygonF &line = subs.first();
    return arrowHead(endArrow, line.at(line.size() - 2), line.last(), pen().width());
}

void GraphicsPathItemExt::paintLine(QPainter *painter, const QStyleOptionGraphicsItem *option)
{
    painter->setPen(pen());
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(path());
    const QPainterPath head = arrowHeadPath();
    if (!head.isEmpty()) {
        QPen solid = pen();
        solid.setStyle(Qt::SolidLine);
        solid.setJoinStyle(Qt::MiterJoin);
        painter->setPen(solid);
        painter->setBrush(QBrush(pen().color(), Qt::SolidPattern));
        painter->drawPath(head);
    }
    if (option->state & QStyle::State_Selected)
        highlightSelected(this, painter, option);
}
