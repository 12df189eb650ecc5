#include "compiler/compileorder.h"

#include "compiler/sceneaccess.h"
#include "controls/picturefacts.h"
#include "items/qitemgroup.h"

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

bool CompileOrder::isCountedKind(int kind)
{
    switch (kind) {
    case 10: case 11: case 12: case 14: case 15: case 16: case 17: case 18: case 19: case 20: case 21:
    case 32: case 34: case 35: case 38: case 39: case 40: case 47: case 50: case 113:
        return true;
    default:
        return false;
    }
}

bool CompileOrder::isSeparateControl(const QGraphicsItem *item, int languageCount)
{
    if (!item || item->type() != QItemGroup::Type)
        return false;
    const auto *group = static_cast<const QItemGroup *>(item);
    const int kind = group->kind();
    if (isCountedKind(kind))
        return true;
    if (kind != 28)
        return false;
    if (languageCount != 1)
        return true;
    const auto *source = dynamic_cast<const ControlPictureSource *>(item);
    return source && source->pictureFacts().showPermission;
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
