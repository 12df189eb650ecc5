#include "editor/zordercommand.h"

#include "editor/editcommand.h"
#include "editor/vtldrawscene.h"

ZOrderCommand::ZOrderCommand(VtlDrawScene *scene, int mode) : scene(scene), mode(mode)
{
    if (!scene)
        return;
    item = scene->singleSelectedItem();
    const QList<QGraphicsItem *> top = scene->topLevelItems();
    for (QGraphicsItem *topItem : top)
        oldZValues.insert(topItem, topItem->zValue());
    place = item ? int(top.indexOf(item)) : -1;
    topLevels = int(top.size());
}

bool ZOrderCommand::changesAnything() const
{
    if (!item || !scene || place < 0)
        return false;
    // 1 bottom and 2 down move away from the top, 3 up and 4 top towards it.
    return mode == 1 || mode == 2 ? place != topLevels - 1 : place != 0;
}

ZOrderCommand::~ZOrderCommand() = default;

void ZOrderCommand::redo()
{
    // No single item, or one already where the step would put it: the stack deletes a
    // command that is obsolete after its first redo, so nothing is offered to undo.
    if (!changesAnything()) {
        setObsolete(true);
        return;
    }
    scene->changeItemZOrder(item, mode);
    EditCommand::finish(scene);
}

void ZOrderCommand::undo()
{
    if (!item || !scene) {
        EditCommand::markModified(scene);
        return;
    }
    const QList<QGraphicsItem *> top = scene->topLevelItems();
    for (QGraphicsItem *topItem : top) {
        auto it = oldZValues.constFind(topItem);
        if (it != oldZValues.constEnd())
            topItem->setZValue(it.value());
    }
    EditCommand::finish(scene);
}
