#include "editor/polygonitemcommand.h"

#include "editor/editcommand.h"
#include "editor/vtldrawscene.h"
#include "items/qpolygonbasicitem.h"
#include "items/qpolygonitem.h"

#include <QGraphicsPolygonItem>

PolygonItemCommand::PolygonItemCommand(VtlDrawScene *scene, QGraphicsItem *item, const QPolygonF &oldPolygon,
                                       const QPolygonF &newPolygon)
    : scene(scene), item(item), oldPolygon(oldPolygon), newPolygon(newPolygon)
{
}

PolygonItemCommand::~PolygonItemCommand() = default;

void PolygonItemCommand::apply(const QPolygonF &polygon)
{
    // The polygons are the item's own points: mapping them to the scene would shift a moved
    // polygon by its position on every step.
    if (item && (item->type() == QPolygonItem::Type || item->type() == QPolygonBasicItem::Type))
        static_cast<QGraphicsPolygonItem *>(item)->setPolygon(polygon);
    if (scene)
        scene->repositionTrackers();
    if (item)
        item->setSelected(true);
    if (scene)
        scene->update(QRectF());
    EditCommand::finish(scene);
}

void PolygonItemCommand::undo() { apply(oldPolygon); }

void PolygonItemCommand::redo() { apply(newPolygon); }
