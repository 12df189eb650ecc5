/*
 * Joins a bare QGraphicsItem to the drawing mix-in; boundingRect and paint stay pure virtual here,
 * so a subclass must supply both.
 */
#pragma once
#include <QGraphicsItem>
#include "items/vtldrawitembase.h"

class GraphicsSimpleTextItemNorExt : public QGraphicsItem, public VtlDrawItemBase
{
public:
    explicit GraphicsSimpleTextItemNorExt(QGraphicsItem *parent) : QGraphicsItem(parent) {}
protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override
    {
        followSceneChange(this, change, value);
        return QGraphicsItem::itemChange(change, value);
    }
};
