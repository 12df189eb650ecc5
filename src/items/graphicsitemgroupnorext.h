#pragma once
#include <QGraphicsItemGroup>
#include "items/vtldrawitembase.h"

class GraphicsItemGroupNorExt : public QGraphicsItemGroup, public VtlDrawItemBase
{
public:
    explicit GraphicsItemGroupNorExt(QGraphicsItem *parent) : QGraphicsItemGroup(parent) {}
};
