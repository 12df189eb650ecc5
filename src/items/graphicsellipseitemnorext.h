#pragma once
#include <QGraphicsEllipseItem>
#include "vtldrawitembase.h"

class GraphicsEllipseItemNorExt : public QGraphicsEllipseItem, public VtlDrawItemBase
{
public:
    GraphicsEllipseItemNorExt() = default;
    GraphicsEllipseItemNorExt(const QRectF &rect, QGraphicsItem *parent)
        : QGraphicsEllipseItem(rect, parent) {}
};
