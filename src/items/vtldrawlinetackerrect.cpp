/*
 * Draws a green dot and tells its guide owner, if set, when it is destroyed.
 */
#include "items/vtldrawlinetackerrect.h"
#include "items/vtldrawguideowner.h"

#include <QBrush>

// A centre at 10 spans 7 to 12.
VtlDrawLineTackerRect::VtlDrawLineTackerRect(QPointF centre, QGraphicsItem *parent)
    : QGraphicsEllipseItem(QRectF(centre.x() - 3, centre.y() - 3, 5, 5), parent)
{
    setBrush(QBrush(Qt::darkGreen, Qt::SolidPattern));
}

VtlDrawLineTackerRect::~VtlDrawLineTackerRect()
{
    if (guideOwner)
        guideOwner->guideDestroyed(this);
}
