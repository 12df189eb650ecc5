#pragma once
#include <QGraphicsPathItem>
#include "items/vtldrawitembase.h"

// The plain path item with the drawing mix-in: the base of the rounded rectangle and the arc.
class GraphicsPathItemNorExt : public QGraphicsPathItem, public VtlDrawItemBase
{
public:
    GraphicsPathItemNorExt() = default;
protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override
    {
        followSceneChange(this, change, value);
        return QGraphicsPathItem::itemChange(change, value);
    }
};
