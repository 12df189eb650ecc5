#include "compiler/sceneaccess.h"

#include "editor/vtldrawscene.h"
#include "items/vtldrawitembase.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QPainter>
#include <QHash>
#include <algorithm>

namespace {

// Editor aids hidden for the renders of a scene, to show again afterwards.
QHash<const QGraphicsScene *, QList<QGraphicsItem *>> &hiddenAids()
{
    static QHash<const QGraphicsScene *, QList<QGraphicsItem *>> hidden;
    return hidden;
}

// QGraphicsScene::render with the items to draw given instead of found: Qt draws the scene
// that way, each given item's top-level item with its descendants in their stacking order.
// Hiding the other items instead marks each of them, and the scene, for a redraw.
class ItemPainter : public QGraphicsScene
{
public:
    static void render(QGraphicsScene *scene, QPainter *painter, const QRectF &target, const QRectF &source,
                       QList<QGraphicsItem *> items)
    {
        if (target.isEmpty() || source.isEmpty())
            return;
        // Drawn bottom first, the order render() gives the items it finds.
        std::reverse(items.begin(), items.end());
        const qreal xratio = target.width() / source.width();
        const qreal yratio = target.height() / source.height();
        painter->save();
        painter->setClipRect(target, Qt::IntersectClip);
        QTransform transform;
        transform *= QTransform()
                         .translate(target.left(), target.top())
                         .scale(xratio, yratio)
                         .translate(-source.left(), -source.top());
        painter->setWorldTransform(transform, true);
        (scene->*&ItemPainter::drawBackground)(painter, source);
        // drawItems reads no style options: each item's are made as it is drawn.
        if (!items.isEmpty())
            (scene->*&ItemPainter::drawItems)(painter, int(items.size()), items.data(), nullptr, nullptr);
        (scene->*&ItemPainter::drawForeground)(painter, source);
        painter->restore();
    }
};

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
    if (!scene)
        return {};
    // Topmost first, as stackedItems lists them; their children need no sorting here.
    return VtlDrawScene::stackedTopLevelButAids(scene, Qt::DescendingOrder);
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

void SceneAccess::beginRenders(QGraphicsScene *scene)
{
    if (!scene)
        return;
    // A selected item draws its selection.
    scene->clearSelection();
    const QList<QGraphicsItem *> all = VtlDrawScene::unsortedItems(scene);
    for (QGraphicsItem *item : all) {
        // The type first: few items are aids, and an item keeps its parent in another block.
        if (VtlDrawItemBase::isEditorAid(item) && item->parentItem() && item->isVisible()) {
            item->setVisible(false);
            hiddenAids()[scene].append(item);
        }
    }
}

void SceneAccess::endRenders(QGraphicsScene *scene)
{
    // Editing is blocked while the compile renders, so every hidden item is still alive.
    const QList<QGraphicsItem *> hidden = hiddenAids().take(scene);
    for (QGraphicsItem *item : hidden) {
        if (item->scene() == scene)
            item->setVisible(true);
    }
}

void SceneAccess::renderBackground(QGraphicsScene *scene, QPainter *painter, const QRectF &target,
                                   const QRectF &source, const std::function<bool(QGraphicsItem *)> &isSeparate)
{
    if (!scene)
        return;
    // What render() finds there, less what belongs to a separate control or an editor aid.
    QList<QGraphicsItem *> items = scene->QGraphicsScene::items(source, Qt::IntersectsItemBoundingRect);
    items.removeIf([&isSeparate](QGraphicsItem *item) {
        QGraphicsItem *top = item->topLevelItem();
        return VtlDrawItemBase::isEditorAid(top) || (isSeparate && isSeparate(top));
    });
    ItemPainter::render(scene, painter, target, source, items);
}

void SceneAccess::renderAlone(QGraphicsScene *scene, QGraphicsItem *item, QPainter *painter, const QRectF &target,
                              const QRectF &source)
{
    // A control hidden in the editor is drawn as nothing: Qt draws no hidden item.
    if (scene && item)
        ItemPainter::render(scene, painter, target, source, {item});
}

void SceneAccess::renderAll(QGraphicsScene *scene, QPainter *painter, const QRectF &target, const QRectF &source)
{
    // Everything the panel shows there; a padlock or a handle is the editor's and stays out.
    renderBackground(scene, painter, target, source, nullptr);
}
