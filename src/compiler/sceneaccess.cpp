#include "compiler/sceneaccess.h"

#include "editor/vtldrawscene.h"

#include <QGraphicsItem>
#include <QHash>
#include <QPointer>

namespace {

bool isEditorAid(const QGraphicsItem *item)
{
    const int t = item->type();
    return t >= QGraphicsItem::UserType + 997 && t <= QGraphicsItem::UserType + 1000;   // 66533..66536
}

// Items hidden by a render, per scene, to show again afterwards.
QHash<const QGraphicsScene *, QList<QGraphicsItem *>> &hiddenItems()
{
    static QHash<const QGraphicsScene *, QList<QGraphicsItem *>> hidden;
    return hidden;
}

void hideItem(const QGraphicsScene *scene, QGraphicsItem *item)
{
    if (item->isVisible()) {
        item->setVisible(false);
        hiddenItems()[scene].append(item);
    }
}

} // namespace

int SceneAccess::kind(const VtlDrawScene *scene) { return scene ? scene->nSceneKind : 0; }
QString SceneAccess::name(const VtlDrawScene *scene) { return scene ? scene->sceneName : QString(); }
QString SceneAccess::number(const VtlDrawScene *scene) { return scene ? scene->sceneNumber : QString(); }
QRectF SceneAccess::screenRect(const VtlDrawScene *scene) { return scene ? scene->screenRect : QRectF(); }
bool SceneAccess::centred(const VtlDrawScene *scene) { return scene && scene->centered; }
bool SceneAccess::titleBar(const VtlDrawScene *scene) { return scene && scene->windowFlag; }
bool SceneAccess::closeButton(const VtlDrawScene *scene) { return scene && scene->closeButton; }
QPoint SceneAccess::windowPos(const VtlDrawScene *scene) { return scene ? scene->windowPos : QPoint(); }
QList<MacroTrigger> SceneAccess::macroTriggers(const VtlDrawScene *scene) { return scene ? scene->macroTriggers : QList<MacroTrigger>(); }

QList<QGraphicsItem *> SceneAccess::topLevelItems(const QGraphicsScene *scene)
{
    QList<QGraphicsItem *> out;
    if (!scene)
        return out;
    const QList<QGraphicsItem *> all = scene->items();
    for (QGraphicsItem *item : all) {
        if (!item->parentItem() && !isEditorAid(item))
            out.append(item);
    }
    return out;
}

void SceneAccess::collectOverlappingItems(const QGraphicsScene *scene, QGraphicsItem *item, QList<QGraphicsItem *> &out)
{
    if (!item || out.contains(item))
        return;
    out.append(item);
    const QRectF rect = item->sceneBoundingRect();
    const QList<QGraphicsItem *> tops = topLevelItems(scene);
    for (QGraphicsItem *other : tops) {
        if (other != item && !out.contains(other) && other->sceneBoundingRect().intersects(rect))
            collectOverlappingItems(scene, other, out);
    }
}

void SceneAccess::hideForRender(QGraphicsScene *scene, const std::function<bool(QGraphicsItem *)> &isSeparate)
{
    if (!scene)
        return;
    scene->clearSelection();
    const QList<QGraphicsItem *> all = scene->items();
    for (QGraphicsItem *item : all) {
        if (isEditorAid(item) || (!item->parentItem() && isSeparate && isSeparate(item)))
            hideItem(scene, item);
    }
}

void SceneAccess::restoreAfterRender(QGraphicsScene *scene)
{
    // Editing is blocked while the compile renders, so every hidden item is still alive.
    const QList<QGraphicsItem *> items = hiddenItems().take(scene);
    for (QGraphicsItem *item : items) {
        if (item->scene() == scene)
            item->setVisible(true);
    }
}

void SceneAccess::isolateItemForRender(QGraphicsScene *scene, QGraphicsItem *item, bool on)
{
    if (!scene)
        return;
    if (!on) {
        restoreAfterRender(scene);
        return;
    }
    scene->clearSelection();
    const QList<QGraphicsItem *> tops = scene->items();
    for (QGraphicsItem *other : tops) {
        if (isEditorAid(other) || (!other->parentItem() && other != item))
            hideItem(scene, other);
    }
}
