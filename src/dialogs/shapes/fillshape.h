#pragma once
#include "items/qelipseitem.h"
#include "items/qpolygonitem.h"
#include "items/qrectitem.h"

#include <QGraphicsItem>

// The closed shapes share one set of accessors but no common base: the edit is applied
// through the item's own class (the stand-alone variants derive from the plain ones).
template <class Fn>
bool withFillShape(QGraphicsItem *item, Fn &&fn)
{
    if (!item)
        return false;
    if (auto *r = dynamic_cast<QRectItem *>(item)) {
        fn(r);
        return true;
    }
    if (auto *e = dynamic_cast<QElipseItem *>(item)) {
        fn(e);
        return true;
    }
    if (auto *p = dynamic_cast<QPolygonItem *>(item)) {
        fn(p);
        return true;
    }
    return false;
}
