/*
 * An ellipse item that hands each item change to the shared base's followSceneChange first, then
 * returns what Qt's ellipse class makes of it.
 */
#pragma once
#include <QGraphicsEllipseItem>
#include "items/vtldrawitembase.h"

class GraphicsEllipseItemNorExt : public QGraphicsEllipseItem, public VtlDrawItemBase
{
public:
    GraphicsEllipseItemNorExt() = default;
    GraphicsEllipseItemNorExt(const QRectF &rect, QGraphicsItem *parent)
        : QGraphicsEllipseItem(rect, parent) {}
protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override
    {
        followSceneChange(this, change, value);
        return QGraphicsEllipseItem::itemChange(change, value);
    }
};
