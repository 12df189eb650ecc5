#include "compiler/compileorder.h"

#include "compiler/sceneaccess.h"
#include "items/qitemgroup.h"
#include "items/separatecontrol.h"

#include <QGraphicsScene>

#include <algorithm>
#include <vector>

namespace {

// An item's scene rectangle as QRectF::intersects reads it: its edges in order, and whether
// it is null (such a rectangle meets nothing).
struct Edges
{
    qreal left, right, top, bottom;
    bool null;
    explicit Edges(const QRectF &r)
    {
        left = right = r.x();
        (r.width() < 0 ? left : right) += r.width();
        top = bottom = r.y();
        (r.height() < 0 ? top : bottom) += r.height();
        null = left == right || top == bottom;
    }
    bool meets(const Edges &o) const
    {
        return !null && !o.null && !(left >= o.right || o.left >= right) && !(top >= o.bottom || o.top >= bottom);
    }
};

// The items of group (indices into tops) that meet item, transitively, in the order found.
// Iterative, so a scene of many mutually overlapping items cannot exhaust the stack; the
// rectangles are taken once, so a screen of n items costs n x n comparisons, not n x n
// scene rectangles.
void collectCompileorder(const std::vector<Edges> &rects, int item, QVector<int> &out, std::vector<bool> &seen)
{
    const int start = int(out.size());
    out.append(item);
    seen[std::size_t(item)] = true;
    const int count = int(rects.size());
    for (int next = start; next < out.size(); ++next) {
        const Edges &rect = rects[std::size_t(out.at(next))];
        if (rect.null)
            continue;
        for (int other = 0; other < count; ++other) {
            if (!seen[std::size_t(other)] && rects[std::size_t(other)].meets(rect)) {
                seen[std::size_t(other)] = true;
                out.append(other);
            }
        }
    }
}

} // namespace

bool CompileOrder::isCountedKind(int kind) { return SeparateControl::isAlwaysSeparateKind(kind); }

bool CompileOrder::isSeparateControl(const QGraphicsItem *item, int languageCount)
{
    return SeparateControl::isSeparate(item, languageCount);
}

QList<QGraphicsItem *> CompileOrder::build(const QGraphicsScene *scene)
{
    const QList<QGraphicsItem *> tops = SceneAccess::topLevelItems(scene);
    std::vector<Edges> rects;
    rects.reserve(std::size_t(tops.size()));
    for (const QGraphicsItem *item : tops)
        rects.emplace_back(item->sceneBoundingRect());
    QList<QGraphicsItem *> overlap;
    QList<QGraphicsItem *> alone;
    std::vector<bool> done(std::size_t(tops.size()), false);
    QVector<int> group;
    for (int i = 0; i < tops.size(); ++i) {
        if (done[std::size_t(i)])
            continue;
        group.clear();
        // Overlap groups are closed, so an item of an earlier group never meets this one.
        collectCompileorder(rects, i, group, done);
        if (group.size() < 2) {
            alone.append(tops.at(i));
        } else {
            for (const int member : std::as_const(group))
                overlap.append(tops.at(member));
        }
    }
    // A bubble sort that swaps only on a strictly smaller z: a stable sort by z, each z read once.
    QList<std::pair<qreal, QGraphicsItem *>> byZ;
    byZ.reserve(overlap.size());
    for (QGraphicsItem *item : std::as_const(overlap))
        byZ.append({item->zValue(), item});
    std::stable_sort(byZ.begin(), byZ.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QList<QGraphicsItem *> out;
    out.reserve(byZ.size() + alone.size());
    for (const auto &entry : std::as_const(byZ))
        out.append(entry.second);
    out.append(alone);
    return out;
}

QList<QItemGroup *> CompileOrder::separateControls(const QGraphicsScene *scene, int languageCount)
{
    QList<QItemGroup *> out;
    const QList<QGraphicsItem *> order = build(scene);
    for (QGraphicsItem *item : order) {
        if (isSeparateControl(item, languageCount))
            out.append(static_cast<QItemGroup *>(item));
    }
    return out;
}
