/*
 * A group item that reports each item change to the shared base through followSceneChange before
 * Qt's group class handles it.
 */
#pragma once
#include <QGraphicsItemGroup>
#include "items/vtldrawitembase.h"

class GraphicsItemGroupNorExt : public QGraphicsItemGroup, public VtlDrawItemBase
{
public:
    explicit GraphicsItemGroupNorExt(QGraphicsItem *parent) : QGraphicsItemGroup(parent) {}
protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override
    {
        followSceneChange(this, change, value);
        return QGraphicsItemGroup::itemChange(change, value);
    }
};
