#pragma once
// A screen's items as the user sees and stores them, and a control placed as the editor's
// click places the one its tool's dialog left pending.
#include "controllers/editor/editoractions.h"
#include "items/itemstream.h"
#include "items/qitemgroup.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QList>
#include <QPointF>

namespace SceneItems {

// The visible top-level items the project file keeps, bottom first.
inline QList<QGraphicsItem *> stored(const QGraphicsScene *scene)
{
    QList<QGraphicsItem *> top;
    for (QGraphicsItem *i : scene->items(Qt::AscendingOrder))
        if (!i->parentItem() && i->isVisible() && ItemStream::isStreamable(i))
            top << i;
    return top;
}

inline QGraphicsItem *place(QGraphicsScene *scene, QGraphicsItem *item, QPointF at = {100, 100})
{
    scene->addItem(item);
    item->setPos(at);
    item->setFlag(QGraphicsItem::ItemIsMovable, true);
    item->setFlag(QGraphicsItem::ItemIsSelectable, true);
    return item;
}

// Null when the dialog left no control (refused or cancelled).
inline QGraphicsItem *placePending(EditorActions &actions, QGraphicsScene *scene)
{
    QItemGroup *pending = actions.pendingControl();
    if (!pending)
        return nullptr;
    QGraphicsItem *copy = pending->Clone();
    actions.setPendingControl(nullptr);
    return place(scene, copy);
}

} // namespace SceneItems
