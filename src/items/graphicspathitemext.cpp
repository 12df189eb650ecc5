/*
 * Keeps a line as the first subpath of a painter path and its arrow head, if there is one, as the
 * second. Handles are made and placed from the first subpath, while applyEndArrow rebuilds the
 * whole path from that subpath and the current arrow code. Painting strokes the stored path, then
 * computes the head afresh and fills it.
 */
#include "items/graphicspathitemext.h"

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
    // Handles are numbered from 1, so handle 1 reads point 0; a number outside the polygon gives
    // the scene origin.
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
        // path() returns a copy, so the change counts only once setPath stores it. Just this
        // element moves; the head is rebuilt by applyEndArrow, not here.
        p.setElementPositionAt(index - 1, local.x(), local.y());
        setPath(p);
    }
    return QRectF(0, 0, 0, 0);
}

void GraphicsPathItemExt::createVertexTrackers(QGraphicsScene *scene)
{
    if (!scene)
        return;
    // Taking the first subpath alone keeps the points of an arrow head from getting handles of
    // their own.
    const QList<QPolygonF> subs = path().toSubpathPolygons(QTransform());
    if (!subs.isEmpty())
        addVertexHandles(this, scene, subs.first());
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
    // Handles pair with points by position, so when the counts differ they stay where they are.
    if (handles.size() != points.size())
        return;
    placeVertexHandles(this, points);
}

void GraphicsPathItemExt::moveVertexTracker(const int &index, const QPointF &scenePos)
{
    // Callers count from 1 and the handle list from 0: index 3 moves the handle at position 2.
    moveVertexHandle(index - 1, scenePos);
}

void GraphicsPathItemExt::setEndArrow(int code)
{
    endArrow = code;
    applyEndArrow();
}

void GraphicsPathItemExt::applyEndArrow()
{
    // Without an arrow only a second subpath (an old head) is taken off: a path of one
    // subpath stays as it is, and the open meets thousands of them.
    if (endArrow == 0) {
        const QPainterPath current = path();
        int moves = 0;
        // The count stops at the second move, so a line of three points gives 1 and returns with
        // its path untouched.
        for (int i = 0, n = current.elementCount(); i < n && moves < 2; ++i)
            moves += current.elementAt(i).type == QPainterPath::MoveToElement;
        if (moves < 2)
            return;
    }
    const QList<QPolygonF> subs = path().toSubpathPolygons(QTransform());
    if (subs.isEmpty())
        return;
    const QPolygonF &line = subs.first();
    if (line.size() < 2)
        return;
    // Starting from the first subpath alone drops the old head, so repeated calls do not pile up
    // heads.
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
        // A dashed pen would break up the small outline of the head, so its copy is solid, with
        // mitred joins for sharp corners.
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
