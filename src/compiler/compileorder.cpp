#include "compiler/compileorder.h"

#include "compiler/sceneaccess.h"
#include "items/qitemgroup.h"
#include "items/separatecontrol.h"

#include <QGraphicsScene>
#include <QSet>

#include <algorithm>

namespace {

void collect(const QList<QGraphicsItem *> &tops, QGraphicsItem *item, QList<QGraphicsItem *> &out,
             QSet<QGraphicsItem *> &seen)
{
    // Iterative, so a scene of many mutually overlapping items cannot exhaust the stack.
    QList<QGraphicsItem *> pending{item};
    seen.insert(item);
    while (!pending.isEmpty()) {
        QGraphicsItem *current = pending.takeFirst();
        out.append(current);
        const QRectF rect = current->sceneBoundingRect();
        for (QGraphicsItem *other : tops) {
            if (!seen.contains(other) && other->sceneBoundingRect().intersects(rect)) {
                seen.insert(other);
                pending.append(other);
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
    QList<QGraphicsItem *> overlap;
    QList<QGraphicsItem *> alone;
    QSet<QGraphicsItem *> done;
    for (QGraphicsItem *item : tops) {
        if (done.contains(item))
            continue;
        QList<QGraphicsItem *> group;
        // Overlap groups are closed, so an item of an earlier group never meets this one.
        collect(tops, item, group, done);
        if (group.size() < 2) {
            alone.append(item);
        } else {
            for (QGraphicsItem *member : qAsConst(group))
                overlap.append(member);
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
