#include "compiler/sceneaccess.h"

#include "editor/vtldrawscene.h"

#include <QGraphicsItem>
#include <QHash>
#include <QPointer>
#include <QSet>

namespace {

bool isEditorAid(const QGraphicsItem *item)
{
    const int t = item->type();
    return t >= QGraphicsItem::UserType + 997 && t <= QGraphicsItem::UserType + 1000;   // 66533..66536
}

// Items hidden by a render, per scene, to show again afterwards; during the renders of a
// screen's controls, also the one control shown among them.
struct Hidden
{
    QList<QGraphicsItem *> items;
    QSet<QGraphicsItem *> set;
    QGraphicsItem *shown = nullptr;
};

QHash<const QGraphicsScene *, Hidden> &hiddenItems()
{
    static QHash<const QGraphicsScene *, Hidden> hidden;
    return hidden;
}

void hideItem(const QGraphicsScene *scene, QGraphicsItem *item)
{
    if (item->isVisible()) {
        item->setVisible(false);
        Hidden &h = hiddenItems()[scene];
        h.items.append(item);
        h.set.insert(item);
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
    // Topmost first, as stackedItems lists them; their children need no sorting here.
    const QList<QGraphicsItem *> tops = VtlDrawScene::stackedTopLevel(scene);
    out.reserve(tops.size());
    for (auto it = tops.crbegin(); it != tops.crend(); ++it) {
        if (!isEditorAid(*it))
            out.append(*it);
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
    const Hidden hidden = hiddenItems().take(scene);
    for (QGraphicsItem *item : hidden.items) {
        if (item->scene() == scene)
            item->setVisible(true);
    }
}

void SceneAccess::beginControlRenders(QGraphicsScene *scene)
{
    if (!scene)
        return;
    scene->clearSelection();
    const QList<QGraphicsItem *> all = scene->items();
    for (QGraphicsItem *item : all) {
        if (isEditorAid(item) || !item->parentItem())
            hideItem(scene, item);
    }
}

void SceneAccess::showForRender(QGraphicsScene *scene, QGraphicsItem *item, bool on)
{
    auto it = hiddenItems().find(scene);
    if (!scene || !item || it == hiddenItems().end())
        return;
    // A control hidden before the renders began stays hidden: it is drawn as nothing.
    if (on && it->set.contains(item)) {
        item->setVisible(true);
        it->shown = item;
    } else if (!on && it->shown == item) {
        item->setVisible(false);
        it->shown = nullptr;
    }
}

void SceneAccess::renderWithAllShown(QGraphicsScene *scene, const std::function<void()> &render)
{
    auto it = hiddenItems().find(scene);
    if (it == hiddenItems().end()) {
        render();
        return;
    }
    const Hidden hidden = *it;
    for (QGraphicsItem *item : hidden.items)
        item->setVisible(true);
    render();
    for (QGraphicsItem *item : hidden.items) {
        if (item != hidden.shown)
            item->setVisible(false);
    }
}
