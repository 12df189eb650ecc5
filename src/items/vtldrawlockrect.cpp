#include "items/vtldrawlockrect.h"

#include "items/vtldrawitembase.h"

#include <QGraphicsScene>
#include <QPixmap>

QPixmap VtlDrawLockRect::sharedPicture()
{
    static const QPixmap picture = [] {
        const QPixmap file(QStringLiteral(":/btn/images/lock.png"));
        return file.isNull() ? file : file.scaled(15, 15, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }();
    return picture;
}

VtlDrawLockRect::VtlDrawLockRect(VtlDrawItemBase *owner, QGraphicsItem *ownerItem, QPointF local)
    : owner(owner), ownerItem(ownerItem), local(local)
{
    setPixmap(sharedPicture());
    setFlag(QGraphicsItem::ItemIsSelectable, false);
    setFlag(QGraphicsItem::ItemIsMovable, false);
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
    setZValue(10000);
    drawnShown = ownerItem && ownerItem->isVisible();
    follow();
}

VtlDrawLockRect::~VtlDrawLockRect()
{
    // Deleted first (its scene going), the padlock leaves no pointer behind in its item.
    if (owner && owner->lockIcon == this)
        owner->lockIcon = nullptr;
}

void VtlDrawLockRect::setLocal(QPointF point)
{
    local = point;
    follow();
}

void VtlDrawLockRect::follow()
{
    if (!ownerItem)
        return;
    // Placed before it changes scene: a move in a scene is a repaint there, outside none.
    // Drawn as a child would be: at the local point, through the item's own transform.
    const QTransform t = ownerItem->sceneTransform();
    const QTransform linear(t.m11(), t.m12(), t.m13(), t.m21(), t.m22(), t.m23(), 0, 0, t.m33());
    if (transform() != linear)
        setTransform(linear);
    const QPointF at = t.map(local);
    if (pos() != at)
        setPos(at);
    QGraphicsScene *target = ownerItem->scene();
    if (scene() != target) {
        if (scene())
            scene()->removeItem(this);
        if (target)
            target->addItem(this);
    }
}

void VtlDrawLockRect::followVisibility()
{
    const bool shown = ownerItem && ownerItem->isVisible();
    if (shown == drawnShown)
        return;
    drawnShown = shown;
    update();
}

void VtlDrawLockRect::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    if (ownerItem && !ownerItem->isVisible())
        return;
    QGraphicsPixmapItem::paint(painter, option, widget);
}
