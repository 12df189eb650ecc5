#include "editor/lineitemcommand.h"

#include "editor/editcommand.h"
#include "editor/vtldrawscene.h"
#include "items/graphicsmultipathitem.h"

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
        case 65553: case 65555: case 65556: case 65573: case 65575: case 65576: case 65578:
            static_cast<QGraphicsPathItem *>(item)->setPath(path);
            break;
        case 65561: {
            // The curve line's point-edit guides belong to the drag that is being taken back.
            auto *curve = static_cast<GraphicsMultiPathItem *>(item);
            curve->setPath(path);
            curve->removeEditGuides(scene);
            break;
        }
        default:
            break;
        }
    }
    if (scene)
        scene->repositionTrackers();
    if (item)
        item->setSelected(true);
    if (scene)
        scene->update(QRectF());
    EditCommand::finish(scene);
}

void LineItemCommand::undo() { apply(oldPath); }

void LineItemCommand::redo() { apply(newPath); }
