/*
 * Small stateless helpers that classify items by their type number, compare point lists and format
 * status bar texts. The type tests work on plain integers, so callers can read type() once and put
 * several questions to it. The group test goes on to ask the item for its kind, which is what the
 * table test expects.
 */
#pragma once
// What the files of VtlDrawScene share: tests of the item types the scene tells apart,
// and the status bar's number and type texts.
#include "core/globals.h"
#include "editor/vtldrawscene.h"
#include "items/qarcbasicitem.h"
#include "items/qfoldlinebasicitem.h"
#include "items/qfoldlineitem.h"
#include "items/qfreelinebasicitem.h"
#include "items/qfreelineitem.h"
#include "items/qitemgroup.h"
#include "items/qlinebasicitem.h"
#include "items/qlinecirclebasicitem.h"
#include "items/qlinecircleitem.h"
#include "items/qlineitem.h"
#include "items/qpolygonbasicitem.h"
#include "items/qpolygonitem.h"
#include "items/qrectbasicitem.h"
#include "items/vtldrawhandlelayer.h"
#include "items/vtldrawlineex.h"
#include "items/vtldrawlinetackerrect.h"
#include "items/vtldrawlockrect.h"

#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QString>

namespace VtlDrawSceneShared {

inline bool isStandAloneShape(int t)
{
    // Both tests are ranges over the Type constants, so they depend on the numeric order of those
    // constants. A new type numbered inside a range counts as a stand-alone shape.
    return (t >= QRectBasicItem::Type && t <= QFreeLineBasicItem::Type)
           || (t >= QLineCircleBasicItem::Type && t <= QArcBasicItem::Type);
}

inline int controlKind(QGraphicsItem *item)
{
    // -1 means "not a group" and also covers a null item. isTableKind answers false for it, so the
    // result can be passed on unchecked.
    if (!item || item->type() != QItemGroup::Type)
        return -1;
    auto *group = dynamic_cast<QItemGroup *>(item);
    return group ? group->kind() : -1;
}

inline bool isTableKind(int k)
{
    return k == 18 || k == 20 || k == 30 || k == 32 || k == 36 || k == 37;
}

inline bool isPathType(int t)
{
    return t == QLineItem::Type || t == QFoldLineItem::Type || t == QFreeLineItem::Type
           || t == QLineCircleItem::Type || t == QLineBasicItem::Type || t == QFoldLineBasicItem::Type
           || t == QFreeLineBasicItem::Type || t == QLineCircleBasicItem::Type;
}

inline bool isPolygonType(int t)
{
    return t == QPolygonItem::Type || t == QPolygonBasicItem::Type;
}

inline bool pointsDiffer(const QList<QPointF> &a, const QList<QPointF> &b)
{
    // Order counts: the same points listed in another sequence differ. Two empty lists are equal.
    if (a.size() != b.size())
        return true;
    for (int i = 0; i < a.size(); ++i) {
        // The tolerance is absolute and applied to each coordinate, so it absorbs rounding noise
        // only: a shift of 0.001 already counts as a difference.
        if (qAbs(a.at(i).x() - b.at(i).x()) > 1e-12 || qAbs(a.at(i).y() - b.at(i).y()) > 1e-12)
            return true;
    }
    return false;
}

inline bool polygonsDiffer(const QPolygonF &a, const QPolygonF &b)
{
    return pointsDiffer(QList<QPointF>(a.begin(), a.end()), QList<QPointF>(b.begin(), b.end()));
}

inline QString fixed1(double v)
{
    // One decimal is always written, with a point whatever the locale: 5 gives "5.0".
    return QString::number(v, 'f', 1);
}

inline QString typeText(const char *english, const char *chinese)
{
    // The language is looked up on each call, and both texts go through the translation context of
    // VtlDrawScene.
    return englishUi ? VtlDrawScene::tr(english) : VtlDrawScene::tr(chinese);
}

} // namespace VtlDrawSceneShared
