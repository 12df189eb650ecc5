#pragma once
#include <QGraphicsItem>
#include "items/vtldrawitembase.h"

class GraphicsSimpleTextItemNorExt : public QGraphicsItem, public VtlDrawItemBase
{
public:
    explicit GraphicsSimpleTextItemNorExt(QGraphicsItem *parent) : QGraphicsItem(parent) {}
};
