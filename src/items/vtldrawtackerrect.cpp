#include "items/vtldrawtackerrect.h"

#include <QBrush>

#include "items/vtldrawhandlelayer.h"
#include "items/vtldrawitembase.h"

VtlDrawTackerRect::VtlDrawTackerRect(QPointF centre, QGraphicsItem *parent)
    : QGraphicsRectItem(QRectF(centre.x() - 3, centre.y() - 3, 5, 5), parent)
{
    setBrush(QBrush(Qt::white, Qt::SolidPattern));
    setFlag(QGraphicsItem::ItemIsSelectable, false);
    setFlag(QGraphicsItem::ItemIsMovable, false);
    setZValue(9999);
}

VtlDrawTackerRect::~VtlDrawTackerRect()
{
    if (owner) {
        // The others keep their places by index: put where a pending shift shows them first.
        owner->settleShift();
        owner->handles.list.removeAll(this);
        VtlDrawHandleLayer::changed(owner);
    }
}
