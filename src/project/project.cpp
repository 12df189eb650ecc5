/*
 * Holds the state of the open project and tells listeners about changes through signals. Scenes
 * join through insertScene, which gives them the host and the context, and leave through
 * takeScene, which removes both, or are deleted by discardScenes. Item IDs are not counted up:
 * nextItemId walks the listed scenes again and rebuilds itemIdList, which reserveItemId then
 * checks. discardScenes and replaceRecords emit nothing, so their caller has to follow with
 * notifyReset.
 */
#include "project/project.h"
#include "project/projectcontext.h"

#include "core/panelmodel.h"
#include "core/systemparams.h"
#include "core/systemsettings.h"
#include "core/projectinfo.h"
#include "editor/vtldrawscene.h"
#include "items/vtldrawitembase.h"
#include "items/vtlitemdata.h"

#include <QUndoStack>
#include "format/itemkinds.h"

namespace {

// Item IDs of an item and of the members of user groups under it, at every depth.
void collectItemIds(QGraphicsItem *item, QList<int> &ids, int &maximum)
{
    if (auto *base = dynamic_cast<VtlDrawItemBase *>(item)) {
        ids.append(base->itemId);
        maximum = qMax(maximum, base->itemId);
    }
    // Children of other kinds are not visited, so IDs on the parts of an ordinary control do not
    // count.
    if (item->data(VtlItemData::Kind).toInt() == KIND_USER_GROUP) {
        const QList<QGraphicsItem *> members = item->childItems();
        for (QGraphicsItem *member : members)
            collectItemIds(member, ids, maximum);
    }
}

} // namespace

Project::Project(QObject *parent)
    : QObject(parent), undoStack(new QUndoStack(this)), m_context(std::make_unique<ProjectContext>(*this))
{
}

Project::~Project()
{
    // The commands hold items of the scenes: they go first.
    undoStack->clear();
    // Scenes hold the raw context pointer from handHost, so they go here, while m_context still
    // exists; members are destroyed after this body.
    discardScenes();
    replaceRecords(nullptr, nullptr, nullptr);
}

void Project::setModified()
{
    // The flags change before the signals, so a slot that reads them sees the new state.
    saved = false;
    needsCompile = true;
    emit modified();
    emit savedChanged(false);
}

void Project::setSaved(bool on)
{
    saved = on;
    emit savedChanged(on);
}

int Project::modelFamily(const QString &modelName)
{
    return PanelModel::series(modelName);
}

int Project::isNewPlatformModel() const
{
    return modelFamily(systemParams ? systemParams->sModelName : QString());
}

bool Project::hasDataCollection() const
{
    return systemSettings && !systemSettings->vHisdatalog.isEmpty();
}

int Project::sceneIndexByName(const QString &name) const
{
    for (int i = 0; i < sceneList.size(); ++i) {
        // Null entries are skipped, and the first match wins.
        if (sceneList.at(i) && sceneList.at(i)->sceneName.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

int Project::nextItemId()
{
    itemIdList.clear();
    // Starting from -1, a project without items yields 0. IDs 0, 4 and 7 yield 8: gaps are not
    // filled. startScene is not walked.
    int maximum = -1;
    for (VtlDrawScene *scene : std::as_const(sceneList)) {
        const QList<QGraphicsItem *> top = scene->topLevelItems();
        for (QGraphicsItem *item : top)
            collectItemIds(item, itemIdList, maximum);
    }
    return maximum + 1;
}

bool Project::reserveItemId(int id, bool listIsCurrent)
{
    // Pass listIsCurrent as true only when itemIdList is up to date, as right after nextItemId;
    // otherwise every listed scene is walked again.
    if (!listIsCurrent)
        nextItemId();
    // -1 may be held by many items, so finding it in the list still counts as success.
    if (itemIdList.contains(id))
        return id == -1;
    itemIdList.append(id);
    return true;
}

void Project::giveNewItemId(QGraphicsItem *item)
{
    VtlDrawItemBase *base = VtlDrawScene::drawBase(item);
    if (!base)
        return;
    base->itemId = nextItemId();
    // nextItemId built the list before the item had its new ID, so the ID is added here without
    // another walk.
    reserveItemId(base->itemId, true);
}

void Project::addScene(VtlDrawScene *scene)
{
    insertScene(int(sceneList.size()), scene);
}

void Project::insertScene(int index, VtlDrawScene *scene)
{
    // Out-of-range positions are clamped: with three scenes, 9 appends and -2 inserts at the
    // front.
    index = qBound(0, index, int(sceneList.size()));
    sceneList.insert(index, scene);
    // Before the signal, so that listeners meet a scene that already has its host.
    handHost(scene);
    emit sceneAdded(index);
}

void Project::setSceneHost(SceneHost *host)
{
    m_sceneHost = host;
    for (VtlDrawScene *scene : std::as_const(sceneList))
        handHost(scene);
    // The start screen is not in sceneList and would otherwise keep the former host.
    handHost(startScene);
}

void Project::handHost(VtlDrawScene *scene) const
{
    if (scene) {
        scene->setHost(m_sceneHost);
        scene->setControlContext(m_context.get());
    }
}

VtlDrawScene *Project::takeScene(int index)
{
    if (index < 0 || index >= sceneList.size())
        return nullptr;
    VtlDrawScene *scene = sceneList.takeAt(index);
    if (scene) {
        scene->setHost(nullptr);
        scene->setControlContext(nullptr);
    }
    // Sent after the removal: later scenes have already moved down by one index.
    emit sceneRemoved(index);
    return scene;
}

void Project::notifySceneRenamed(int index)
{
    emit sceneRenamed(index);
}

void Project::notifyRecordsChanged()
{
    emit recordsChanged();
}

void Project::discardScenes()
{
    qDeleteAll(sceneList);
    sceneList.clear();
    delete startScene;
    startScene = nullptr;
    macros.clear();
    macroVariableList.clear();
}

void Project::replaceRecords(SystemParams *params, SystemSettings *settings, ProjectInfo *info)
{
    // Comparing pointers lets a caller pass a current record again to keep it. Pointers to a
    // replaced record dangle from here on.
    if (systemParams != params)
        delete systemParams;
    if (systemSettings != settings)
        delete systemSettings;
    if (projectInfo != info)
        delete projectInfo;
    systemParams = params;
    systemSettings = settings;
    projectInfo = info;
}

void Project::notifyReset()
{
    emit reset();
}

void Project::loadSerialCatalogue()
{
    plcDrivers = loadSerialPlcDrivers();
    manufacturers = loadSerialManufacturers();
    protocolNames = loadProtocolNameMap();
}
