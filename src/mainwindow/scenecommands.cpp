/*
 * Redoes and undoes the adding and deleting of screens, windows, recipes and data logs. A scene
 * command moves one scene in or out of the scene list, the parallel array of tree entries and the
 * tree, then restores a snapshot of the item data that goes with that state. Recipe and data log
 * commands keep a copy of the deleted record and share two templates that change the list and its
 * tree branch together. A command may be built after its change has been made; its first redo then
 * only marks the project as modified.
 */
#include "mainwindow/scenecommands.h"

#include "core/globals.h"
#include "core/systemsettings.h"
#include "core/vtldialogs.h"
#include "editor/vtldrawscene.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mytreewidget.h"

#include <QMessageBox>

namespace {

// Records the string list each item holds under key 66537. Lists shorter than 20 entries are left
// out, so a restore never touches those items.
void collect(const VtlDrawScene *scene, QHash<QGraphicsItem *, QStringList> &lists)
{
    const QList<QGraphicsItem *> items = scene->items();
    for (QGraphicsItem *item : items) {
        const QStringList list = item->data(66537).toStringList();
        if (list.size() >= 20)
            lists.insert(item, list);
    }
}

// Walks the items now in the scene and looks each one up, so a recorded pointer is never
// dereferenced. Items absent from the snapshot keep their data, and setData is called only where
// the list differs.
void restoreScene(const VtlDrawScene *scene, const QHash<QGraphicsItem *, QStringList> &lists)
{
    const QList<QGraphicsItem *> items = scene->items();
    for (QGraphicsItem *item : items) {
        const auto it = lists.constFind(item);
        if (it != lists.constEnd() && item->data(66537).toStringList() != it.value())
            item->setData(66537, it.value());
    }
}

// Pads with zeros by taking the digits apart: 7 gives 0, 0, 7 and so "007"; 45 gives "045".
QString threeDigits(int n) { return QStringLiteral("%1%2%3").arg(n / 100).arg((n / 10) % 10).arg(n % 10); }

void setTitle(MainWindow *w)
{
    // Without a current scene the title stays as it is.
    if (VtlDrawScene *scene = w->currentDrawScene()) {
        QString title;
        w->composeWindowTitle(title, scene->sceneName);
        w->setWindowTitle(title);
    }
}

void message(MainWindow *w, const QString &text)
{
    QMessageBox box(w);
    box.setText(text);
    VtlDialogs::execBox(box);
}

} // namespace

// Takes the references as they stand now. The extra scene is one that may be outside the list,
// such as a deleted one, whose items must be recorded too.
SceneReferenceState SceneReferenceState::capture(const MainWindow *w, const VtlDrawScene *extra)
{
    SceneReferenceState state;
    for (const VtlDrawScene *scene : std::as_const(w->sceneList))
        collect(scene, state.lists);
    // A scene that is in the list has been collected above and is not walked twice. The cast only
    // matches the list's element type; nothing is changed through it.
    if (extra && !w->sceneList.contains(const_cast<VtlDrawScene *>(extra)))
        collect(extra, state.lists);
    if (w->systemSettings)
        state.firstScene = w->systemSettings->sFirstScene;
    return state;
}

// Mirrors capture: the same scenes are walked and the first-scene setting is written back, so both
// must be extended together.
void SceneReferenceState::restore(MainWindow *w, const VtlDrawScene *extra) const
{
    for (const VtlDrawScene *scene : std::as_const(w->sceneList))
        restoreScene(scene, lists);
    if (extra && !w->sceneList.contains(const_cast<VtlDrawScene *>(extra)))
        restoreScene(extra, lists);
    if (w->systemSettings)
        w->systemSettings->sFirstScene = firstScene;
}

SceneListCommand::SceneListCommand(MainWindow *w, VtlDrawScene *scene, int sceneIndex, int treeRow, bool applied,
                                   bool addition, bool window, const SceneReferenceState &before)
    : scene(scene), sceneIndex(sceneIndex), treeRow(treeRow), applied(applied), w(w), addition(addition),
      window(window)
{
    // The state at construction counts as the one after the change. For an addition it is
    // therefore the state with the scene and "before" the one without; for a deletion the two
    // swap.
    const SceneReferenceState now = SceneReferenceState::capture(w, scene);
    withScene = addition ? now : before;
    withoutScene = addition ? before : now;
}

void SceneListCommand::redo()
{
    // The change is already in place, so repeating it would insert or remove the scene twice.
    if (applied) {
        w->setModified();
        return;
    }
    if (addition) {
        insertStep();
        // The flag tells whether the command's change is in force; undo does nothing while it is
        // false.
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
        // A refused removal leaves the flag set, because the scene is still in the project.
        if (removeStep())
            applied = false;
    } else {
        applied = false;
        insertStep();
    }
}

void SceneListCommand::insertStep()
{
    QTreeWidgetItem *branch = window ? w->windowNode : w->screenNode;
    const int n = w->sceneList.size();
    // The list must have room for one more, since the shift below writes slot n. An index equal to
    // n is allowed and appends.
    if (n >= MainWindow::kMaxScenes || sceneIndex > n)
        return;
    w->sceneList.insert(sceneIndex, scene);
    w->currentSceneIndex = sceneIndex;
    w->showSceneInView(scene);
    const QString keyboard = QObject::tr("自定义键盘");
    // Runs from the top down so that no entry is overwritten before it has moved. With n = 3 and
    // sceneIndex = 1, slot 2 goes to 3, then slot 1 to 2, which frees slot 1.
    for (int k = n; k > sceneIndex; --k) {
        QTreeWidgetItem *entry = w->sceneEntries[k - 1];
        w->sceneEntries[k] = entry;
        // Custom keyboard rows carry this fixed text without a number, so they move but are not
        // rewritten.
        if (!entry || entry->text(0) == keyboard)
            continue;
        const QString text = entry->text(0);
        const int number = text.section(QLatin1Char(':'), 0, 0).toInt();
        // The number is kept and only padded again: "7:Main" becomes "007:Main".
        entry->setText(0, threeDigits(number) + QLatin1Char(':') + text.section(QLatin1Char(':'), 1, 1));
    }
    auto *entry = new QTreeWidgetItem(QStringList(scene->sceneNumber + QLatin1Char(':') + scene->sceneName));
    w->sceneEntries[sceneIndex] = entry;
    // The row in the branch is separate from the index in the scene list and is checked on its
    // own.
    if (branch && treeRow >= 0 && treeRow <= branch->childCount())
        branch->insertChild(treeRow, entry);
    withScene.restore(w, scene);
    setTitle(w);
    w->setModified();
    w->upDatetreeScreenItem();
    w->refreshScreenTabs();

    QTreeWidgetItem *shown = window ? w->windowNodeCopy : w->screenNodeCopy;
    if (!shown || !w->projectTree)
        return;
    const int current = w->currentSceneIndex;
    // A first guess that uses the scene index as a row; the loop below then selects the row whose
    // name matches the scene.
    w->projectTree->setCurrentItem(current >= 0 && current < shown->childCount() ? shown->child(current) : nullptr);
    w->projectTree->setFocus(Qt::MouseFocusReason);
    for (int i = 0; i < shown->childCount(); ++i) {
        const QString text = shown->child(i)->text(0);
        if (text.contains(QLatin1Char(':')) && text.section(QLatin1Char(':'), 1, 1) == scene->sceneName) {
            w->projectTree->setCurrentItem(shown->child(i), 0, QItemSelectionModel::SelectCurrent);
            w->projectTree->setFocus(Qt::ActiveWindowFocusReason);
        }
    }
}

// Takes the scene out and returns true, or returns false with nothing changed. The scene object is
// not deleted, since a later insertStep puts the same pointer back.
bool SceneListCommand::removeStep()
{
    const int n = w->sceneList.size();
    // Windows are checked as screens are: an index past the list or the project's one scene
    // would leave the list and the tree slots apart.
    if (sceneIndex >= n || sceneIndex < 0) {
        if (!window)
            message(w, englishUi ? QObject::tr("please choose a item to delete") : QObject::tr("请选择一个要删除的项"));
        return false;
    }
    if (n == 1) {
        if (!window)
            message(w, englishUi ? QObject::tr("The last one screen can't be delete") : QObject::tr("最后一个画面不可以删除"));
        return false;
    }
    w->currentSceneIndex = sceneIndex;
    if (QTreeWidgetItem *entry = w->sceneEntries[sceneIndex]) {
        // removeChild detaches the row without deleting it.
        if (entry->parent())
            entry->parent()->removeChild(entry);
    }
    w->sceneList.removeAt(sceneIndex);
    // Closes the gap from below: with n = 4 and sceneIndex = 1, slot 2 goes to 1 and slot 3 to 2.
    // Slot 3 is then cleared so that no entry is listed twice.
    for (int k = sceneIndex + 1; k < n && k < MainWindow::kMaxScenes; ++k)
        w->sceneEntries[k - 1] = w->sceneEntries[k];
    w->sceneEntries[n - 1] = nullptr;
    // The scene has left the list by now, so it is passed as the extra one to have its items
    // restored too.
    withoutScene.restore(w, scene);
    w->fixScreenNumbersAfterDelete();
    setTitle(w);
    w->upDatetreeScreenItem();
    w->refreshScreenTabs();
    w->setModified();
    return true;
}

// --- recipes and data logs ---

namespace {

// Puts a record and its tree row back at the same index. With three of each, 0 to 3 are accepted,
// 3 being an append; a bad index changes neither.
template <class Record>
void reinsert(MainWindow *w, QVector<Record> &list, QTreeWidgetItem *node, int index, const Record &record,
              const QString &name)
{
    if (!node || index < 0 || index > list.size() || index > node->childCount())
        return;
    list.insert(index, record);
    auto *entry = new QTreeWidgetItem(QStringList(name));
    entry->setIcon(0, node->icon(0));
    node->insertChild(index, entry);
    w->setModified();
}

// Here the index must name an existing record and row: with three of each, 0 to 2. Both go
// together, because row i stands for record i.
template <class Record>
bool erase(MainWindow *w, QVector<Record> &list, QTreeWidgetItem *node, int index)
{
    if (!node || index < 0 || index >= node->childCount() || index >= list.size())
        return false;
    delete node->takeChild(index);
    list.removeAt(index);
    w->setModified();
    return true;
}

} // namespace

// The record is copied, as undo needs it after the list has dropped its own. Without one, undo
// does nothing.
DeleteRecipeCommand::DeleteRecipeCommand(MainWindow *w, int recipeIndex, bool alreadyDeleted, const RecipeProperty *erased)
    : recipeIndex(recipeIndex), alreadyDeleted(alreadyDeleted), w(w), hasRecord(erased != nullptr)
{
    if (erased)
        record = *erased;
}

void DeleteRecipeCommand::redo()
{
    if (alreadyDeleted) {
        // Cleared after the first redo, so that a redo following an undo really erases the record.
        alreadyDeleted = false;
        w->setModified();
        return;
    }
    if (hasRecord && w->systemSettings)
        erase(w, w->systemSettings->vRecipe, w->recipeNode, recipeIndex);
}

void DeleteRecipeCommand::undo()
{
    if (hasRecord && w->systemSettings)
        reinsert(w, w->systemSettings->vRecipe, w->recipeNode, recipeIndex, record, record.sRecipeName);
}

// Works as the recipe command does, on the data log list and its branch.
DeleteHisdatalogDataCommand::DeleteHisdatalogDataCommand(MainWindow *w, int logIndex, bool alreadyDeleted,
                                                         const HisdatalogProperty *erased)
    : logIndex(logIndex), alreadyDeleted(alreadyDeleted ? 1 : 0), w(w), hasRecord(erased != nullptr)
{
    if (erased)
        record = *erased;
}

void DeleteHisdatalogDataCommand::redo()
{
    if (alreadyDeleted) {
        alreadyDeleted = 0;
        w->setModified();
        return;
    }
    if (hasRecord && w->systemSettings)
        erase(w, w->systemSettings->vHisdatalog, w->hisdatalogNode, logIndex);
}

void DeleteHisdatalogDataCommand::undo()
{
    if (hasRecord && w->systemSettings)
        reinsert(w, w->systemSettings->vHisdatalog, w->hisdatalogNode, logIndex, record, record.sHisdatalogName);
}
