#include "items/itemtools.h"

#include "items/qarcbasicitem.h"
#include "items/qelipsebasicitem.h"
#include "items/qfoldlinebasicitem.h"
#include "items/qfreelinebasicitem.h"
#include "items/qitemgroup.h"
#include "items/qlinebasicitem.h"
#include "items/qlinecirclebasicitem.h"
#include "items/qpixmapitem.h"
#include "items/qpolygonbasicitem.h"
#include "items/qrectbasicitem.h"
#include "items/qroundedrectbasic.h"
#include "items/qsimpletextitem.h"
#include "items/vtlitemdata.h"
#include "items/vtlitemdatastore.h"

namespace {

template <class T>
QGraphicsItem *cloneAs(QGraphicsItem *src)
{
    T *item = dynamic_cast<T *>(src);
    return item ? item->Clone() : nullptr;
}

QGraphicsItem *clonePlain(QGraphicsItem *src)
{
    switch (src->type()) {
    case QRectItem::Type: return cloneAs<QRectItem>(src);
    case QElipseItem::Type: return cloneAs<QElipseItem>(src);
    case QLineItem::Type: return cloneAs<QLineItem>(src);
    case QPolygonItem::Type: return cloneAs<QPolygonItem>(src);
    case QFoldLineItem::Type: return cloneAs<QFoldLineItem>(src);
    case QFreeLineItem::Type: return cloneAs<QFreeLineItem>(src);
    case QSimpleTextItem::Type: return cloneAs<QSimpleTextItem>(src);
    case QItemGroup::Type: return cloneAs<QItemGroup>(src);
    case QPixmapItem::Type: return cloneAs<QPixmapItem>(src);
    case QLineCircleItem::Type: return cloneAs<QLineCircleItem>(src);
    case QRoundedRect::Type: return cloneAs<QRoundedRect>(src);
    case QArcItem::Type: return cloneAs<QArcItem>(src);
    default: return nullptr;
    }
}

QGraphicsItem *cloneBasic(QGraphicsItem *src)
{
    switch (src->type()) {
    case QRectBasicItem::Type: return cloneAs<QRectBasicItem>(src);
    case QElipseBasicItem::Type: return cloneAs<QElipseBasicItem>(src);
    case QLineBasicItem::Type: return cloneAs<QLineBasicItem>(src);
    case QPolygonBasicItem::Type: return cloneAs<QPolygonBasicItem>(src);
    case QFoldLineBasicItem::Type: return cloneAs<QFoldLineBasicItem>(src);
    case QFreeLineBasicItem::Type: return cloneAs<QFreeLineBasicItem>(src);
    case QLineCircleBasicItem::Type: return cloneAs<QLineCircleBasicItem>(src);
    case QRoundedRectBasic::Type: return cloneAs<QRoundedRectBasic>(src);
    case QArcBasicItem::Type: return cloneAs<QArcBasicItem>(src);
    default: return nullptr;
    }
}

// The three slots mirror the source, whatever the class's Clone put there; a slot that reads
// as none stays out of Qt's table of item data (items/vtlitemdatastore.h), where every pasted
// shape left an entry that each later save looked up.
void finish(QGraphicsItem *out, QGraphicsItem *src)
{
    out->setFlag(QGraphicsItem::ItemIsSelectable, false);
    VtlItemData::set(out, VtlItemData::Addresses, src->data(VtlItemData::Addresses));
    VtlItemData::set(out, VtlItemData::Kind, src->data(VtlItemData::Kind));
    VtlItemData::set(out, VtlItemData::Name, src->data(VtlItemData::Name));
}

}

void ItemTools::cloneItem(QGraphicsItem *&out, QGraphicsItem *src)
{
    // A dialog opened for a new shape has no item to copy.
    out = nullptr;
    if (!src)
        return;
    out = clonePlain(src);
    if (!out)
        out = cloneBasic(src);
    if (out)
        finish(out, src);
}

void ItemTools::clonePartItem(QGraphicsItem *&out, QGraphicsItem *src)
{
    out = clonePlain(src);
    if (out)
        finish(out, src);
}
