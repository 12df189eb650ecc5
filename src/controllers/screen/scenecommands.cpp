/*
 * Carries out and reverts edits of the scene list, scene names, the start screen, recipes and data
 * logs, each as a command with redo and undo. Scene commands work through ScreenActions, the
 * recipe and data log ones directly on ProjectTree and the project's lists. A command can be
 * created after its edit was made; a flag then makes the first redo only mark the project
 * modified. Adding and deleting a scene share one class with two mirrored steps, and snapshots of
 * address lists let each step put references back without overwriting later edits.
 */
#include "controllers/screen/scenecommands.h"

#include "core/globals.h"
#include "core/systemparams.h"
#include "core/systemsettings.h"
#include "core/vtldialogs.h"
#include "editor/vtldrawscene.h"
#include "items/vtlitemdata.h"
#include "project/project.h"
#include "controllers/screen/projecttree.h"
#include "controllers/screen/screenactions.h"

#include <QMessageBox>
#include <QTreeWidgetItem>

namespace {

// The lists are keyed by item pointer, and restoreScene only looks these keys up while walking a
// scene's present items, so the pointer of an item deleted meanwhile is never followed.
void collect(const VtlDrawScene *scene, QHash<QGraphicsItem *, QStringList> &lists)
{
    const QList<QGraphicsItem *> items = scene->items();
    for (QGraphicsItem *item : items) {
        const QStringList list = item->data(VtlItemData::Addresses).toStringList();
        // An item with a shorter list, 19 entries say, gets no record, so a restore leaves it
        // alone.
        if (list.size() >= 20)
            lists.insert(item, list);
    }
}

// A list changed since (by a later edit) is left as it is.
void restoreScene(const VtlDrawScene *scene, const QHash<QGraphicsItem *, QStringList> &lists,
                  const QHash<QGraphicsItem *, QStringList> &expected)
{
    const QList<QGraphicsItem *> items = scene->items();
    for (QGraphicsItem *item : items) {
        const auto it = lists.constFind(item);
        if (it == lists.constEnd())
            continue;
        const QStringList now = item->data(VtlItemData::Addresses).toStringList();
        const auto was = expected.constFind(item);
        // Written only if the item still holds what the command left. With A saved and B expected,
        // an item now at B goes back to A, while one edited to C keeps C. An item without an
        // expected list has nothing to compare with and takes the saved one.
        if (now != it.value() && (was == expected.constEnd() || was.value() == now))
            item->setData(VtlItemData::Addresses, it.value());
    }
}

// Each digit is computed on its own, which gives the leading zeros: 7 becomes "007" and 42 becomes
// "042".
QString threeDigits(int n) { return QStringLiteral("%1%2%3").arg(n / 100).arg((n / 10) % 10).arg(n % 10); }

void message(QWidget *parent, const QString &text)
{
    QMessageBox box(parent);
    box.setText(text);
    VtlDialogs::execBox(box);
}

} // namespace

// A scene that is out of the project's list is reached only through extra; the contains check
// keeps a scene that is in the list from being collected twice.
SceneReferenceState SceneReferenceState::capture(const Project &project, const VtlDrawScene *extra)
{
    SceneReferenceState state;
    for (const VtlDrawScene *scene : std::as_const(project.sceneList))
        collect(scene, state.lists);
    if (extra && !project.sceneList.contains(const_cast<VtlDrawScene *>(extra)))
        collect(extra, state.lists);
    if (project.systemSettings)
        state.firstScene = project.systemSettings->sFirstScene;
    return state;
}

// Puts this state back where the project still matches expected, the state on the other side of
// the change. If the first screen was 1 before and 2 after, undo sets 1 only while it is still 2.
void SceneReferenceState::restore(Project &project, const VtlDrawScene *extra, const SceneReferenceState &expected) const
{
    for (const VtlDrawScene *scene : std::as_const(project.sceneList))
        restoreScene(scene, lists, expected.lists);
    if (extra && !project.sceneList.contains(const_cast<VtlDrawScene *>(extra)))
        restoreScene(extra, lists, expected.lists);
    // A first screen chosen after the command was pushed is the user's later choice.
    if (project.systemSettings && project.systemSettings->sFirstScene == expected.firstScene)
        project.systemSettings->sFirstScene = firstScene;
}

// The state captured here is stored as the one after the change, and before as the one ahead of
// it. For an addition the present state is therefore withScene, for a deletion withoutScene.
SceneListCommand::SceneListCommand(ScreenActions &screens, SceneKind kind, Change change, VtlDrawScene *scene,
                                   int sceneIndex, int treeRow, bool applied, const SceneReferenceState &before)
    : scene(scene), sceneIndex(sceneIndex), treeRow(treeRow), applied(applied), screens(screens), kind(kind),
      addition(change == Addition)
{
    const SceneReferenceState now = SceneReferenceState::capture(screens.project(), scene);
    withScene = addition ? now : before;
    withoutScene = addition ? before : now;
}

void SceneListCommand::redo()
{
    if (applied) {
        screens.markModified();
        return;
    }
    // A refused removal leaves applied false, so a following undo does not insert a scene that was
    // never taken out.
    if (addition) {
        insertStep();
        applied = true;
    } else if (removeStep()) {
        applied = true;
    }
}

void SceneListCommand::undo()
{
    if (!applied)
        return;
    if (addition) {
        if (removeStep())
            applied = false;
    } else {
        applied = false;
        insertStep();
    }
}

// Puts the scene back at its old index, in the list first and then in the tree. A full list or an
// index past its end changes nothing.
void SceneListCommand::insertStep()
{
    Project &project = screens.project();
    ProjectTree &tree = screens.projectTree();
    QTreeWidgetItem *branch = tree.branch(kind);
    const int n = project.sceneList.size();
    if (n >= ScreenActions::kMaxScenes || sceneIndex > n)
        return;
    // The tree's slots after the scene move up with the list.
    project.insertScene(sceneIndex, scene);
    screens.currentSceneIndex = sceneIndex;
    screens.showSceneInView(scene);
    const QString keyboard = QObject::tr("自定义键盘");
    // n was read before the insertion, so it is now the last filled slot. With n = 3 and
    // sceneIndex = 1, slots 3 and 2 are visited and the scene's own slot is not.
    for (int k = n; k > sceneIndex; --k) {
        QTreeWidgetItem *entry = tree.sceneEntries[k];
        if (!entry || entry->text(0) == keyboard)
            continue;
        const QString text = entry->text(0);
        const int number = text.section(QLatin1Char(':'), 0, 0).toInt();
        entry->setText(0, threeDigits(number) + QLatin1Char(':') + text.section(QLatin1Char(':'), 1, 1));
    }
    auto *entry = new QTreeWidgetItem(QStringList(scene->sceneNumber + QLatin1Char(':') + scene->sceneName));
    tree.sceneEntries[sceneIndex] = entry;
    // A treeRow equal to the child count appends the entry.
    if (branch && treeRow >= 0 && treeRow <= branch->childCount())
        branch->insertChild(treeRow, entry);
    withScene.restore(project, scene, withoutScene);
    screens.showCurrentSceneInTitle();
    screens.markModified();
    // The shown branches are copies of the real ones, so they are rebuilt after the entry is in
    // place and before it is selected.
    tree.upDatetreeScreenItem();
    screens.refreshScreenTabs();
    tree.selectRestoredEntry(screens.currentSceneIndex, scene->sceneName, kind);
}

// Takes the scene out and tells the caller whether it did; on false nothing has changed. A refusal
// shows a message for screens and is silent for windows.
bool SceneListCommand::removeStep()
{
    Project &project = screens.project();
    ProjectTree &tree = screens.projectTree();
    QWidget *parent = screens.dialogParent();
    const int n = project.sceneList.size();
    // Windows are checked as screens are: an index past the list or the project's one scene
    // would leave the list and the tree slots apart.
    if (sceneIndex >= n || sceneIndex < 0) {
        if (kind == SceneKind::Screen)
            message(parent, englishUi ? QObject::tr("please choose a item to delete") : QObject::tr("请选择一个要删除的项"));
        return false;
    }
    if (n == 1) {
        if (kind == SceneKind::Screen)
            message(parent, englishUi ? QObject::tr("The last one screen can't be delete") : QObject::tr("最后一个画面不可以删除"));
        return false;
    }
    screens.currentSceneIndex = sceneIndex;
    // The scene's entry leaves the tree and the slots after it move down with the list.
    project.takeScene(sceneIndex);
    // The scene has left the list by now, so it is passed along to have its own items restored
    // too.
    withoutScene.restore(project, scene, withScene);
    screens.fixScreenNumbersAfterDelete();
    screens.showCurrentSceneInTitle();
    tree.upDatetreeScreenItem();
    screens.refreshScreenTabs();
    screens.markModified();
    return true;
}

// --- a rename ---

RenameSceneCommand::RenameSceneCommand(ScreenActions &screens, VtlDrawScene *scene, const QString &oldName,
                                       const QString &newName, const QList<ScreenTargets::Target> &targets)
    : screens(screens), scene(scene), oldName(oldName), newName(newName), targets(targets)
{
}

void RenameSceneCommand::redo()
{
    if (applied) {
        screens.markModified();
        return;
    }
    rename(oldName, newName);
    applied = true;
}

void RenameSceneCommand::undo()
{
    if (!applied)
        return;
    rename(newName, oldName);
    applied = false;
}

// Serves both directions with the names swapped. The scene is found by pointer because its index
// may have moved since; if it is not in the list, neither the name nor the targets change.
void RenameSceneCommand::rename(const QString &from, const QString &to)
{
    Project &project = screens.project();
    const int index = int(project.sceneList.indexOf(scene));
    if (index < 0)
        return;
    scene->sceneName = to;
    for (const ScreenTargets::Target &t : std::as_const(targets)) {
        // A target pointed at another scene since then no longer holds the old name and keeps its
        // later choice.
        if (ScreenTargets::name(t) == from)
            ScreenTargets::setName(t, to);
    }
    project.notifySceneRenamed(index);
    screens.currentSceneIndex = index;
    screens.showSceneInView(scene);
    screens.showCurrentSceneInTitle();
    screens.projectTree().upDatetreeScreenItem();
    screens.refreshScreenTabs();
    screens.markModified();
}

// --- the start screen ---

StartScreenCommand::StartScreenCommand(ScreenActions &screens, VtlDrawScene *before,
                                       const StartScreenSettings &settingsBefore, VtlDrawScene *after,
                                       const StartScreenSettings &settingsAfter)
    : screens(screens), project(screens.project()), before(before), after(after), settingsBefore(settingsBefore),
      settingsAfter(settingsAfter)
{
}

StartScreenCommand::~StartScreenCommand()
{
    // The project owns the scene that is in; the other one is the command's.
    VtlDrawScene *out = applied ? before : after;
    // After a redo the earlier scene is out, after an undo the later one. It may be null, and the
    // comparison with startScene keeps the project's own scene from being deleted here.
    if (out && out != project.startScene)
        delete out;
}

void StartScreenCommand::redo()
{
    if (applied) {
        screens.markModified();
        return;
    }
    put(after, settingsAfter);
    applied = true;
}

void StartScreenCommand::undo()
{
    if (!applied)
        return;
    put(before, settingsBefore);
    applied = false;
}

// Without system parameters the settings are skipped, but the scene is still placed.
void StartScreenCommand::put(VtlDrawScene *scene, const StartScreenSettings &settings)
{
    if (SystemParams *params = screens.project().systemParams) {
        params->bStartScreen = settings.on;
        params->sStartScreenPicture = settings.picture;
        params->nStartScreenTime = settings.seconds;
    }
    screens.placeStartScene(scene);
    screens.markModified();
}

// --- recipes and data logs ---

namespace {

// Row i of the node stands for record i of the list, so the index must fit both before either is
// touched. An index equal to the size appends: with three records, 3 is accepted and 4 is not.
template <class RecordScenecommands>
void reinsert(ProjectTree &tree, QVector<RecordScenecommands> &list, QTreeWidgetItem *node, int index, const RecordScenecommands &record,
              const QString &name)
{
    if (!node || index < 0 || index > list.size() || index > node->childCount())
        return;
    list.insert(index, record);
    auto *entry = new QTreeWidgetItem(QStringList(name));
    entry->setIcon(0, node->icon(0));
    node->insertChild(index, entry);
    tree.markModified();
}

template <class RecordScenecommands>
bool erase(ProjectTree &tree, QVector<RecordScenecommands> &list, QTreeWidgetItem *node, int index)
{
    if (!node || index < 0 || index >= node->childCount() || index >= list.size())
        return false;
    // takeChild hands the row over to the caller, so it has to be deleted here.
    delete node->takeChild(index);
    list.removeAt(index);
    tree.markModified();
    return true;
}

} // namespace

// The record is copied, so erased need not outlive this call. With a null erased there is nothing
// to put back, and undo does nothing.
DeleteRecipeCommand::DeleteRecipeCommand(ProjectTree &tree, int recipeIndex, bool alreadyDeleted,
                                         const RecipeProperty *erased)
    : recipeIndex(recipeIndex), alreadyDeleted(alreadyDeleted), tree(tree), hasRecord(erased != nullptr)
{
    if (erased)
        record = *erased;
}

void DeleteRecipeCommand::redo()
{
    // The flag is used up by the first redo; a redo after an undo really erases the recipe again.
    if (alreadyDeleted) {
        alreadyDeleted = false;
        tree.markModified();
        return;
    }
    if (hasRecord && tree.project().systemSettings)
        erase(tree, tree.project().systemSettings->vRecipe, tree.recipeNode, recipeIndex);
}

// Relies on recipeIndex still being the record's old place, so the recipe returns to the same row
// under its own name.
void DeleteRecipeCommand::undo()
{
    if (hasRecord && tree.project().systemSettings)
        reinsert(tree, tree.project().systemSettings->vRecipe, tree.recipeNode, recipeIndex, record, record.sRecipeName);
}

DeleteHisdatalogDataCommand::DeleteHisdatalogDataCommand(ProjectTree &tree, int logIndex, bool alreadyDeleted,
                                                         const HisdatalogProperty *erased)
    : logIndex(logIndex), alreadyDeleted(alreadyDeleted ? 1 : 0), tree(tree), hasRecord(erased != nullptr)
{
    if (erased)
        record = *erased;
}

// Like the recipe's redo, but on the data log list and its node; both must lose the same row to
// stay aligned.
void DeleteHisdatalogDataCommand::redo()
{
    if (alreadyDeleted) {
        alreadyDeleted = 0;
        tree.markModified();
        return;
    }
    if (hasRecord && tree.project().systemSettings)
        erase(tree, tree.project().systemSettings->vHisdatalog, tree.hisdatalogNode, logIndex);
}

// Without a stored record or system settings the list and the tree stay as they are.
void DeleteHisdatalogDataCommand::undo()
{
    if (hasRecord && tree.project().systemSettings)
        reinsert(tree, tree.project().systemSettings->vHisdatalog, tree.hisdatalogNode, logIndex, record,
                 record.sHisdatalogName);
}
