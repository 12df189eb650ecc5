#include "editor/tablemovedcommand.h"

#include <QGraphicsItem>

#include "editor/editcommand.h"
#include "editor/vtldrawscene.h"
#include "items/itempropertyeditor.h"
#include "items/vtldrawitembase.h"

#include <algorithm>

tableMovedCommand::tableMovedCommand(VtlDrawScene *scene, QGraphicsItem *item, const QList<QRectF> &newRects,
                                     const QList<QRectF> &oldRects, int)
    : scene(scene), item(item), newRects(newRects), oldRects(oldRects)
{
}

void tableMovedCommand::redo()
{
    // The edit is on screen when the command is pushed.
    if (first) {
        first = false;
        EditCommand::markModified(scene);
        return;
    }
    apply(newRects);
}

void tableMovedCommand::apply(const QList<QRectF> &rects)
{
    if (!item)
        return;
    QList<QGraphicsItem *> children = item->childItems();
    children.erase(std::remove_if(children.begin(), children.end(), VtlDrawItemBase::isEditorAid), children.end());
    // A control that gained or lost a child since the drag is left as it is.
    if (children.size() != rects.size())
        return;
    for (int k = 0; k < children.size(); ++k) {
        ItemPropertyEditor editor(children.at(k));
        editor.setWidth(rects.at(k).width());
        editor.setHeight(rects.at(k).height());
        children.at(k)->setPos(rects.at(k).topLeft());
    }
    item->setSelected(true);
    EditCommand::repositionAndUpdate(scene);
    EditCommand::markModified(scene);
}
