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
}

ZOrderCommand::~ZOrderCommand() = default;

void ZOrderCommand::redo()
{
    if (!item || !scene) {
        EditCommand::markModified();
        return;
    }
    scene->changeItemZOrder(item, mode);
    EditCommand::finish(scene);
}

void ZOrderCommand::undo()
{
    if (!item || !scene) {
        EditCommand::markModified();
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
