/*
 * Switches one item between an old and a new size and top-left. The constructor measures the new
 * values off the item, so the resize must come before the command is built. Undo and redo share
 * one path that resizes first and places afterwards.
 */
#include "editor/sizecommand.h"

#include "editor/editcommand.h"
#include "editor/vtldrawscene.h"
#include "items/itempropertyeditor.h"
#include "items/qpixmapitem.h"

SizeCommand::SizeCommand(VtlDrawScene *scene, QGraphicsItem *item, QSizeF oldSize, QPointF oldPosition)
    : item(item), oldSize(oldSize), oldPosition(oldPosition), scene(scene)
{
    if (item) {
        newSize = item->boundingRect().size();
        newPosition = item->sceneBoundingRect().topLeft();
    }
}

SizeCommand::~SizeCommand() = default;

void SizeCommand::refreshPictures(QGraphicsItem *item)
{
    const QList<QGraphicsItem *> children = item->childItems();
    for (QGraphicsItem *child : children) {
        if (child->type() == QPixmapItem::Type)
            static_cast<QPixmapItem *>(child)->setSceneRect(child->sceneBoundingRect());
    }
}

void SizeCommand::applySizeAndTopLeft(QGraphicsItem *item, QSizeF size, QPointF topLeft)
{
    ItemPropertyEditor editor(item);
    editor.setWidth(size.width());
    editor.setHeight(size.height());
    // Read after the resize, which may change the bounding rectangle: if that starts at (-2, -2),
    // a target of (100, 50) gives the position (102, 52).
    item->setPos(topLeft - item->boundingRect().topLeft());
}

void SizeCommand::apply(QSizeF size, QPointF topLeft)
{
    if (item) {
        // Has to precede the resize, or the pictures would take the changed rectangle as their
        // base.
        refreshPictures(item);
        applySizeAndTopLeft(item, size, topLeft);
    }
    EditCommand::repositionAndUpdate(scene);
    EditCommand::finish(scene);
}

void SizeCommand::undo() { apply(oldSize, oldPosition); }

void SizeCommand::redo() { apply(newSize, newPosition); }
