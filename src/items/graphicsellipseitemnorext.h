#pragma once
#include <QGraphicsEllipseItem>
#include "items/vtldrawitembase.h"

class GraphicsEllipseItemNorExt : public QGraphicsEllipseItem, public VtlDrawItemBase
{
public:
    GraphicsEllipseItemNorExt() = default;
    GraphicsEllipseItemNorExt(const QRectF &rect, QGraphicsItem *parent)
        : QGraphicsEllipseItem(rect, parent) {}
};
