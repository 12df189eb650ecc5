#include "compiler/compileorder.h"

#include "compiler/sceneaccess.h"
#include "items/qitemgroup.h"
#include "items/separatecontrol.h"

#include <QGraphicsScene>

#include <algorithm>
#include <vector>

namespace {

// The items of group (indices into tops) that meet item, transitively, in the order found.
// Iterative, so a scene of many mutually overlapping items cannot exhaust the stack; the
// rectangles are taken once, so a screen of n items costs n x n comparisons, not n x n
// scene rectangles.
void collectCompileorder(const QVector<QRectF> &rects, int item, QVector<int> &out, std::vector<bool> &seen)
{
    const int start = int(out.size());
    out.append(item);
    seen[std::size_t(item)] = true;
    for (int next = start; next < out.size(); ++next) {
        const QRectF rect = rects.at(out.at(next));
        for (int other = 0; other < rects.size(); ++other) {
            if (!seen[std::size_t(other)] && rects.at(other).intersects(rect)) {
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
    QVector<QRectF> rects;
    rects.reserve(tops.size());
    for (const QGraphicsItem *item : tops)
        rects.append(item->sceneBoundingRect());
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
    // A bubble sort that swaps only on a strictly smaller z: a stable sort by z.
    std::stable_sort(overlap.begin(), overlap.end(),
                     [](const QGraphicsItem *a, const QGraphicsItem *b) { return a->zValue() < b->zValue(); });
    return overlap + alone;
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
