#pragma once
// What the files of VtlDrawScene share: the item types the scene tells apart, tests of them,
// and the status bar's number and type texts.
#include "core/globals.h"
#include "editor/vtldrawscene.h"
#include "items/qitemgroup.h"
#include "items/vtldrawhandlelayer.h"
#include "items/vtldrawlineex.h"
#include "items/vtldrawlinetackerrect.h"
#include "items/vtldrawlockrect.h"

#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QString>

namespace VtlDrawSceneShared {

constexpr int kHandleType = VtlDrawHandleLayer::Type;
constexpr int kLockType = VtlDrawLockRect::Type;
constexpr int kGuideType = VtlDrawLineEx::Type;
constexpr int kEditPointType = VtlDrawLineTackerRect::Type;
constexpr int kGroupType = 65559;
constexpr int kPictureType = 65560;

inline bool isStandAloneShape(int t)
{
    return (t >= 65571 && t <= 65576) || (t >= 65578 && t <= 65580);
}

inline int controlKind(QGraphicsItem *item)
{
    if (!item || item->type() != kGroupType)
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
    return t == 65553 || t == 65555 || t == 65556 || t == 65561 || t == 65573 || t == 65575 || t == 65576
           || t == 65578;
}

inline bool isPolygonType(int t)
{
    return t == 65554 || t == 65574;
}

inline bool pointsDiffer(const QList<QPointF> &a, const QList<QPointF> &b)
{
    if (a.size() != b.size())
        return true;
    for (int i = 0; i < a.size(); ++i) {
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
    return QString::number(v, 'f', 1);
}

inline QString typeText(const char *english, const char *chinese)
{
    return englishUi ? VtlDrawScene::tr(english) : VtlDrawScene::tr(chinese);
}

} // namespace VtlDrawSceneShared
