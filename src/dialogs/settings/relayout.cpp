/*
 * Moves a project to another panel model and rescales its scenes to the new screen.
 * relayoutForModel() settles the model and its pixel size before it changes anything, then updates
 * the parameters and derives two factors, old size over new. These are divisors: positions and
 * sizes are divided by them. relayScene() uses them on ordinary scenes, keyboard scenes fit
 * themselves, and the new screen size must already be in the parameters when the scenes are
 * handled.
 */
#include "dialogs/settings/relayout.h"

#include "core/modelcatalogue.h"
#include "core/projectinfo.h"
#include "core/systemparams.h"
#include "core/systemsettings.h"
#include "editor/scenehost.h"
#include "editor/vtldrawscene.h"
#include "items/itempropertyeditor.h"
#include "items/qlinecircleitem.h"
#include "items/qpixmapitem.h"
#include "items/qrectitem.h"
#include "items/vtlitemdata.h"
#include "project/project.h"

#include <QGraphicsItem>
#include "format/itemkinds.h"

namespace SettingsRelayout {

namespace {

// Items the re-layout moves but never resizes.
constexpr int kUnsizedKind = KIND_FIXED_SIZE;
// No edge of a re-laid item lies beyond this scene coordinate.
constexpr double kEdgeLimit = 1174.0;

void resetLockIcon(QGraphicsItem *item, QGraphicsScene *scene)
{
    VtlDrawItemBase *base = VtlDrawScene::drawBase(item);
    if (!base)
        return;
    base->updateLockIcon(item->sceneBoundingRect().topLeft(), scene, item->flags() & QGraphicsItem::ItemIsMovable);
}

// Walks the whole item tree, so pictures nested inside groups are found as well.
void collectPictures(QGraphicsItem *item, QList<QPixmapItem *> &out)
{
    if (auto *picture = dynamic_cast<QPixmapItem *>(item))
        out << picture;
    for (QGraphicsItem *child : item->childItems())
        collectPictures(child, out);
}

void relayScene(VtlDrawScene *scene, double sx, double sy, const SystemParams &params)
{
    const QList<QGraphicsItem *> top = scene->topLevelItems();
    for (QGraphicsItem *item : top)
        item->setSelected(false);
    // Scales the left and top edges of the bounding rectangle rather than the item's origin. With
    // b.x() at -5, a scene position of 105 and sx of 2, the edge goes from 100 to 50 and the
    // position becomes 55.
    for (QGraphicsItem *item : top) {
        const QRectF b = item->boundingRect();
        item->setPos((b.x() + item->scenePos().x()) / sx - b.x(), (b.y() + item->scenePos().y()) / sy - b.y());
    }
    // Runs after all top-level items have moved, so each picture records its new place in the
    // scene.
    QList<QPixmapItem *> pictures;
    for (QGraphicsItem *item : top)
        collectPictures(item, pictures);
    for (QPixmapItem *picture : std::as_const(pictures))
        picture->setSceneRect(picture->sceneBoundingRect());

    for (QGraphicsItem *item : top) {
        if (item->data(VtlItemData::Kind).toInt() == kUnsizedKind)
            continue;
        // A wide pen or an arrow head would be scaled into the new size: take them off while
        // the item is measured.
        auto *line = dynamic_cast<QLineCircleItem *>(item);
        auto *rect = dynamic_cast<QRectItem *>(item);
        const int arrow = line ? line->endArrow() : 0;
        const int pen = rect ? rect->lineWidth() : 1;
        if (line)
            line->setEndArrow(0);
        if (rect && pen != 1)
            rect->setLineWidth(1);
        ItemPropertyEditor editor(item);
        editor.setWidth(item->sceneBoundingRect().width() / sx);
        editor.setHeight(item->sceneBoundingRect().height() / sy);
        if (line && arrow != 0)
            line->setEndArrow(arrow);
        if (rect && pen != 1)
            rect->setLineWidth(pen);

        // Measured after the arrow and pen are back, so the full extent counts. A bottom edge at
        // 1200 moves the item up by 26.
        QRectF r = item->sceneBoundingRect();
        if (r.y() + r.height() > kEdgeLimit)
            item->moveBy(0, kEdgeLimit - (r.y() + r.height()));
        // Measured again because the vertical shift may have moved the item.
        r = item->sceneBoundingRect();
        if (r.x() + r.width() > kEdgeLimit)
            item->moveBy(kEdgeLimit - (r.x() + r.width()), 0);
        scene->host()->fitItemPictures(item);
        if (!(item->flags() & QGraphicsItem::ItemIsMovable))
            resetLockIcon(item, scene);
    }
    scene->updateTrackers(false);
    // Scenes of kind 0 take the exact screen size from the parameters; the others scale their own
    // rectangle.
    if (scene->nSceneKind == 0)
        scene->setScreenRect(QRectF(0, 0, params.nScreenWidth, params.nScreenHeight));
    else
        scene->setScreenRect(QRectF(0, 0, scene->sceneRect().width() / sx, scene->sceneRect().height() / sy));
}

} // namespace

// Reads text such as "800*480", with spaces around the numbers allowed. A missing star, a part
// that is no whole number, or a size of zero or less gives false and leaves both outputs
// untouched.
bool parsePixels(const QString &pixels, int *width, int *height)
{
    const int star = int(pixels.indexOf(QLatin1Char('*')));
    if (star < 0)
        return false;
    bool okW = false, okH = false;
    const int w = pixels.left(star).trimmed().toInt(&okW);
    const int h = pixels.mid(star + 1).trimmed().toInt(&okH);
    if (!okW || !okH || w <= 0 || h <= 0)
        return false;
    *width = w;
    *height = h;
    return true;
}

// Returns false, with the project unchanged, when there are no parameters, the model is unknown or
// its pixel text cannot be read.
bool relayoutForModel(Project &project, const QString &modelName, int direction)
{
    SystemParams *params = project.systemParams;
    const QMap<QString, ModelInfo> &models = ModelCatalogue::instance().models();
    const auto it = models.constFind(modelName);
    if (!params || it == models.constEnd())
        return false;
    const ModelInfo &m = it.value();
    int w = 0, h = 0;
    if (!parsePixels(m.pixels(), &w, &h))
        return false;

    params->sSizeText = m.sizeText();
    params->sResolutionText = m.pixels();
    params->sDisplayText = m.displayText();
    params->sMemoryText = m.memory();
    params->sFlashText = m.flashText();
    params->sVoltageText = m.voltage();
    params->sComPortsText = m.comPortsText();
    params->sCanPortsText = m.canPortsText();
    params->sUsbText = m.usbText();
    params->sEthernetText = m.ethernetText();
    params->sModelName = modelName;
    if (project.projectInfo)
        project.projectInfo->sModelName = modelName;

    // The old size must be read before it is overwritten below. Direction 2 turns the screen:
    // going from 800 by 480 to a model of 800*480 gives a screen of 480 by 800, with sx 800/480
    // and sy 480/800. The panel size stays 800 by 480.
    const double oldW = params->nScreenWidth, oldH = params->nScreenHeight;
    double sx = 1, sy = 1;
    if (direction == 2) {
        sx = oldW / h;
        sy = oldH / w;
        params->nScreenWidth = h;
        params->nScreenHeight = w;
    } else {
        sx = oldW / w;
        sy = oldH / h;
        params->nScreenWidth = w;
        params->nScreenHeight = h;
    }
    params->nPanelWidth = w;
    params->nPanelHeight = h;

    // An empty old size gives no factor: the scenes then only take the new screen size.
    const bool scalable = sx > 1e-9 && sy > 1e-9;
    for (VtlDrawScene *scene : std::as_const(project.sceneList)) {
        if (!scene)
            continue;
        // Keyboard scenes are tested first, so they are fitted even when there is no usable
        // factor.
        if (scene->nSceneKind == 2)
            scene->fitKeyboardToModel();
        else if (scalable)
            relayScene(scene, sx, sy, *params);
        else if (scene->nSceneKind == 0)
            scene->setScreenRect(QRectF(0, 0, params->nScreenWidth, params->nScreenHeight));
    }
    // The start scene gets only its new rectangle here; this call does not scale its items.
    if (params->bStartScreen && project.startScene)
        project.startScene->setScreenRect(QRectF(0, 0, params->nScreenWidth, params->nScreenHeight));
    if (project.services.showResolution)
        project.services.showResolution(m.pixels());
    return true;
}

} // namespace SettingsRelayout
