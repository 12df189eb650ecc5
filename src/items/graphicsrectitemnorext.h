/*
 * Joins Qt's rectangle item to the drawing mix-in and passes each item change to the mix-in before
 * the Qt base class decides the result.
 */
#pragma once
#include <QGraphicsRectItem>
#include "items/vtldrawitembase.h"

class GraphicsRectItemNorExt : public QGraphicsRectItem, public VtlDrawItemBase
{
public:
    GraphicsRectItemNorExt() = default;
    GraphicsRectItemNorExt(const QRectF &rect, QGraphicsItem *parent)
        : QGraphicsRectItem(rect, parent) {}
protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override
    {
        followSceneChange(this, change, value);
        return QGraphicsRectItem::itemChange(change, value);
    }
};
