/*
 * Swaps the whole outline of a line item between two stored paths: redo sets newPath, undo sets
 * oldPath, both through apply. The command only points at the item and the scene, so both must
 * still exist when it runs. After the path, apply moves the trackers, selects the item, redraws
 * and finishes the edit.
 */
#include "editor/lineitemcommand.h"

#include "editor/editcommand.h"
#include "editor/vtldrawscene.h"
#include "items/graphicsmultipathitem.h"
#include "items/qfoldlinebasicitem.h"
#include "items/qfoldlineitem.h"
#include "items/qfreelinebasicitem.h"
#include "items/qfreelineitem.h"
#include "items/qlinebasicitem.h"
#include "items/qlinecirclebasicitem.h"
#include "items/qlinecircleitem.h"
#include "items/qlineitem.h"

#include <QGraphicsPathItem>

LineItemCommand::LineItemCommand(VtlDrawScene *scene, QGraphicsItem *item, const QPainterPath &oldPath,
                                 const QPainterPath &newPath)
    : scene(scene), item(item), oldPath(oldPath), newPath(newPath)
{
}

LineItemCommand::~LineItemCommand() = default;

void LineItemCommand::apply(const QPainterPath &path)
{
    if (item) {
        switch (item->type()) {
        case QLineItem::Type: case QFoldLineItem::Type: case QFreeLineItem::Type: case QLineBasicItem::Type:
        case QFoldLineBasicItem::Type: case QFreeLineBasicItem::Type: case QLineCircleBasicItem::Type:
            static_cast<QGraphicsPathItem *>(item)->setPath(path);
            break;
        case QLineCircleItem::Type: {
            // The curve line's point-edit guides belong to the drag that is being taken back.
            auto *curve = static_cast<GraphicsMultiPathItem *>(item);
            curve->setPath(path);
            curve->removeEditGuides(scene);
            break;
        }
        // Other types keep their outline, yet they are still selected and the edit still finishes.
        default:
            break;
        }
    }
    if (scene)
        scene->repositionTrackers();
    if (item)
        item->setSelected(true);
    // An empty rectangle makes Qt redraw the whole scene, so no trace of the old outline stays.
    if (scene)
        scene->update(QRectF());
    EditCommand::finish(scene);
}

void LineItemCommand::undo() { apply(oldPath); }

void LineItemCommand::redo() { apply(newPath); }
