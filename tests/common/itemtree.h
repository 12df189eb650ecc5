#pragma once
// An item and every part of it as text, depth first in child order, with what a file does
// not hold (class, flags, place, boxes, transform, pen and brush, the item data slots): two
// ways to the same item must give the same text.
#include <QAbstractGraphicsShapeItem>
#include <QDebug>
#include <QGraphicsItem>
#include <QString>

#include <typeinfo>

#include "items/vtldrawitembase.h"
#include "items/vtlitemdata.h"

namespace ItemTree {

inline QString of(const QGraphicsItem *item, int depth = 0)
{
    QString out;
    {
        QDebug d(&out);
        d.nospace() << QByteArray(depth * 2, ' ').constData() << typeid(*item).name() << ' ' << item->type()
                    << " flags " << int(item->flags()) << " visible " << item->isVisible() << " enabled "
                    << item->isEnabled() << " opacity " << item->opacity() << " z " << item->zValue() << " pos "
                    << item->pos() << " box " << item->boundingRect() << " children box "
                    << item->childrenBoundingRect() << ' ' << item->transform() << " rotation " << item->rotation()
                    << " scale " << item->scale() << " name " << VtlItemData::name(item) << " kind "
                    << VtlItemData::kind(item) << " addresses " << VtlItemData::addresses(item);
        if (auto *shape = dynamic_cast<const QAbstractGraphicsShapeItem *>(item))
            d << ' ' << shape->pen() << ' ' << shape->brush();
        if (auto *base = dynamic_cast<const VtlDrawItemBase *>(item))
            d << " id " << base->itemId;
    }
    out += QLatin1Char('\n');
    for (const QGraphicsItem *child : item->childItems())
        out += of(child, depth + 1);
    return out;
}

} // namespace ItemTree
