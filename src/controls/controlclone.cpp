/*
 * Rebuilds a control's children one by one in scene coordinates and adds them to the copy, with
 * vector pictures remade from their source path.
 */
#include "controls/controlclone.h"

#include "items/vectorpicture.h"

#include "items/itemstream.h"
#include "items/itemtools.h"
#include "items/qitemgroup.h"

void cloneControlChildren(const QItemGroup *source, QItemGroup *copy)
{
    for (QGraphicsItem *child : source->childItems()) {
        QGraphicsItem *part = nullptr;
        if (child->type() == VectorPicture::Type) {
            copy->setPicturePath(source->picturePath());
            VectorPicture *svg = ItemStream::makeSvgItem(ItemStream::svgSourcePath(child, source));
            svg->setZValue(child->zValue());
            const QRectF from = child->sceneBoundingRect();
            const QRectF natural = svg->sceneBoundingRect();
            // A picture of natural width 40 shown 80 wide gets a factor of 2; an empty natural
            // size would divide by zero, so it stays unscaled.
            if (natural.width() > 0 && natural.height() > 0)
                svg->setTransform(QTransform::fromScale(from.width() / natural.width(), from.height() / natural.height()));
            svg->setPos(child->scenePos());
            part = svg;
        } else {
            ItemTools::cloneItem(part, child);
        }
        // part is still null when cloneItem made nothing.
        if (!part)
            continue;
        copy->addToGroup(part);
        part->setFlag(QGraphicsItem::ItemIsSelectable, false);
    }
}
