/*
 * Gives a line item a dotted pen and reports its destruction to the guide owner, if set.
 */
#include "items/vtldrawlineex.h"
#include "items/vtldrawguideowner.h"

#include <QPen>

VtlDrawLineEx::VtlDrawLineEx(QLineF line, QGraphicsItem *parent)
    : QGraphicsLineItem(line, parent)
{
    QPen dotted;
    dotted.setStyle(Qt::DotLine);
    setPen(dotted);
}

VtlDrawLineEx::~VtlDrawLineEx()
{
    if (guideOwner)
        guideOwner->guideDestroyed(this);
}
