// The tree's context menus, double-click editors and recipe and data-log entries.
#include "mainwindow/mainwindow.h"

#include "core/globals.h"
#include "core/systemsettings.h"
#include "core/vtldialogs.h"
#include "mainwindow/scenecommands.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QMessageBox>
#include <QTreeWidgetItem>
#include <QUndoStack>

int (*MainWindow::recipeDialogRunner)(MainWindow *, RecipeProperty *) = nullptr;
int (*MainWindow::hisdatalogDialogRunner)(MainWindow *, HisdatalogProperty *) = nullptr;

void MainWindow::tree_digitAlarm() {}

void MainWindow::handleCondAlarm() {}

namespace {

void limitWarning(MainWindow *w, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, QString(), text, QMessageBox::Ok, w);
    VtlDialogs::execBox(box);
}

// One record per list can be made from the tree; the dialog edits a fresh default record.
template <class Record>
void createRecord(MainWindow *w, QVector<Record> &list, QTreeWidgetItem *node, Record &last,
                  int (*runner)(MainWindow *, Record *), const QString &fullText, QString Record::*name)
{
    if (!list.isEmpty()) {
        limitWarning(w, fullText);
        return;
    }
    Record record;
    if (runner && runner(w, &record) == QDialog::Accepted && node) {
        list.append(record);
        auto *entry = new QTreeWidgetItem(node, QStringList(record.*name));
        entry->setIcon(0, node->icon(0));
        last = record;
    }
    w->setModified();
}

int actionIndex(QObject *sender, int index, bool *ok)
{
    *ok = true;
    if (index >= 0)
        return index;
    auto *action = qobject_cast<QAction *>(sender);
    *ok = action != nullptr;
    return action ? action->data().toInt() : index;
}

} // namespace

void MainWindow::handleCreateRecipe()
{
    if (noProject || !systemSettings)
        return;
    createRecord(this, systemSettings->vRecipe, recipeNode, lastRecipe, recipeDialogRunner,
                 englishUi ? tr("Has reached its maximum number formula, please delete after another")
                           : tr("已经达到最大配方数量，请删除后再新建。"),
                 &RecipeProperty::sRecipeName);
}

void MainWindow::handleCreateHisdatalog()
{
    if (noProject || !systemSettings)
        return;
    createRecord(this, systemSettings->vHisdatalog, hisdatalogNode, lastHisdatalog, hisdatalogDialogRunner,
                 englishUi ? tr("Date collection has full,plese deleted and built")
                           : tr("已经达到最大数据采集数量，请删除后再新建。"),
                 &HisdatalogProperty::sHisdatalogName);
}

void MainWindow::handleDeleteRecipe(int index)
{
    bool ok = false;
    index = actionIndex(sender(), index, &ok);
    if (!ok || !systemSettings || !recipeNode)
        return;
    RecipeProperty erased;
    const bool removed = index >= 0 && index < recipeNode->childCount() && index < systemSettings->vRecipe.size();
    if (removed) {
        erased = systemSettings->vRecipe.at(index);
        delete recipeNode->takeChild(index);
        systemSettings->vRecipe.removeAt(index);
    }
    undoStack->push(new DeleteRecipeCommand(this, index, true, removed ? &erased : nullptr));
}

void MainWindow::handleDeleteHisdatalog(int index)
{
    bool ok = false;
    index = actionIndex(sender(), index, &ok);
    if (!ok || !systemSettings || !hisdatalogNode)
        return;
    HisdatalogProperty erased;
    const bool removed =
        index >= 0 && index < hisdatalogNode->childCount() && index < systemSettings->vHisdatalog.size();
    if (removed) {
        erased = systemSettings->vHisdatalog.at(index);
        delete hisdatalogNode->takeChild(index);
        systemSettings->vHisdatalog.removeAt(index);
    }
    undoStack->push(new DeleteHisdatalogDataCommand(this, index, true, removed ? &erased : nullptr));
}

void MainWindow::showNumDlg_ScreenAndWindow(QString name, QTreeWidgetItem *item) { Q_UNUSED(name) Q_UNUSED(item) }

void MainWindow::treeItemLDclick(QTreeWidgetItem *item, int column)
{
    Q_UNUSED(column)
    if (linkNodeDoubleClicked(item))
        return;
}

void MainWindow::SlotItemClicked(QTreeWidgetItem *item, int column)
{
    Q_UNUSED(column)
    if (QApplication::mouseButtons() == Qt::RightButton && linkNodeMenu(item, QCursor::pos()))
        return;
}
