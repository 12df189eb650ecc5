#pragma once
#include "items/qlinecircleitem.h"
#include "items/qlineitem.h"
#include "items/vtlpolylineitem.h"

#include <QGraphicsItem>

// The open lines (straight, fold, free, line-circle and their stand-alone variants) share the
// line accessors; the edit is applied through the item's own class.
template <class Fn>
bool withLineShape(QGraphicsItem *item, Fn &&fn)
{
    if (!item)
        return false;
    if (auto *l = dynamic_cast<QLineItem *>(item)) {
        fn(l);
        return true;
    }
    if (auto *p = dynamic_cast<VtlPolylineItem *>(item)) {
        fn(p);
        return true;
    }
    if (auto *c = dynamic_cast<QLineCircleItem *>(item)) {
        fn(c);
        return true;
    }
    return false;
}
