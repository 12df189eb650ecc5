// The tree's context menus, double-click editors and recipe and data-log entries.
#include "mainwindow/mainwindow.h"

#include "core/globals.h"
#include "core/systemparams.h"
#include "core/systemsettings.h"
#include "core/vtldialogs.h"
#include "editor/scenehost.h"
#include "editor/vtldrawscene.h"
#include "mainwindow/mytreewidget.h"
#include "mainwindow/scenecommands.h"
#include "mainwindow/vtl_cloudpropertydlg.h"
#include "mainwindow/vtl_mullanguagedlg.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGraphicsView>
#include <QMenu>
#include <QMessageBox>
#include <QTreeWidgetItem>
#include <QUndoStack>

int (*MainWindow::recipeDialogRunner)(MainWindow *, RecipeProperty *, int) = nullptr;
int (*MainWindow::hisdatalogDialogRunner)(MainWindow *, HisdatalogProperty *, int) = nullptr;
int (*MainWindow::settingsEditorRunners[MainWindow::SettingsEditorCount])(MainWindow *) = {};

namespace {

void limitWarning(MainWindow *w, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, QString(), text, QMessageBox::Ok, w);
    VtlDialogs::execBox(box);
}

// One record per list can be made from the tree; the dialog edits a fresh default record.
template <class Record>
void createRecord(MainWindow *w, QVector<Record> &list, QTreeWidgetItem *node, Record &last,
                  int (*runner)(MainWindow *, Record *, int), const QString &fullText, QString Record::*name)
{
    if (!list.isEmpty()) {
        limitWarning(w, fullText);
        return;
    }
    Record record;
    if (runner && runner(w, &record, -1) == QDialog::Accepted && node) {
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

void MainWindow::tree_digitAlarm()
{
    if (runSettingsEditor(BitAlarmEditor))
        setModified();
}

void MainWindow::handleCondAlarm()
{
    if (runSettingsEditor(CondAlarmEditor))
        setModified();
}

bool MainWindow::runSettingsEditor(SettingsEditor editor)
{
    if (editor < 0 || editor >= SettingsEditorCount || !settingsEditorRunners[editor])
        return false;
    settingsEditorRunners[editor](this);
    return true;
}

void MainWindow::showSceneOfEntry(const QString &entryText, bool scrollHome)
{
    if (sceneList.isEmpty() || !editView)
        return;
    currentSceneIndex = sceneIndexOfEntry(entryText);
    VtlDrawScene *scene = sceneList.value(currentSceneIndex);
    if (!scene)
        return;
    if (scrollHome)
        showSceneInView(scene);
    else
        editView->setScene(scene);
    QString title = windowTitle();
    composeWindowTitle(title, scene->sceneName);
    setWindowTitle(title);
    if (screenCombo)
        screenCombo->setCurrentIndex(screenCombo->findText(scene->sceneName, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

// --- double click ---

void MainWindow::treeItemLDclick(QTreeWidgetItem *item, int column)
{
    Q_UNUSED(column)
    if (!item || !(item->flags() & Qt::ItemIsEnabled) || compiling || !projectTree)
        return;
    QTreeWidgetItem *current = projectTree->currentItem();
    QTreeWidgetItem *parent = current ? current->parent() : nullptr;
    if (!parent || noProject)
        return;
    const QString text = current->text(0);
    if (parent == startScreenNode) {
        if (editView && startScene)
            editView->setScene(startScene);
        return;
    }
    if (parent == screenNodeCopy || parent == screenNode) {
        showSceneOfEntry(text, true);
        return;
    }
    if (parent == windowNodeCopy || parent == windowNode) {
        showSceneOfEntry(text, false);
        return;
    }

    // Settings nodes are told apart by identity: their texts change with the language.
    const struct { QTreeWidgetItem *node; SettingsEditor editor; } editors[] = {
        {systemParamNode, SystemParamEditor},   {panelStatusNode, PanelStatusEditor},
        {plcControlNode, PlcControlEditor},     {clockNode, ClockEditor},
        {fileProtectionNode, FileProtectionEditor},
        {dataTransferNode, DataTransferEditor}, {bitAlarmNode, BitAlarmEditor},
        {condAlarmNode, CondAlarmEditor},       {globalMacroNode, GlobalMacroEditor},
        {initMacroNode, InitMacroEditor},
    };
    for (const auto &e : editors) {
        if (item == e.node) {
            if (runSettingsEditor(e.editor))
                setModified();
            return;
        }
    }
    if (item == languageNode) {
        if (systemSettings) {
            MulLanProperty &stored = systemSettings->mullanproperty;
            MulLanguageBlock block;
            block.m_nLanNum = stored.m_nLanNum;
            block.m_nCurLan = stored.m_nCurLan;
            block.m_nCurLanNum = stored.m_nCurLanNum;
            block.m_nInit = stored.m_nInit;
            block.languageNames = QVector<QString>(stored.vLanguageName.cbegin(), stored.vLanguageName.cend());
            Vtl_MulLanguageDlg dialog(this, &block);
            if (VtlDialogs::execDialog(dialog) == QDialog::Accepted) {
                stored.m_nLanNum = block.m_nLanNum;
                stored.m_nCurLan = block.m_nCurLan;
                stored.m_nCurLanNum = block.m_nCurLanNum;
                stored.m_nInit = block.m_nInit;
                stored.vLanguageName = QStringList(block.languageNames.cbegin(), block.languageNames.cend());
            }
        }
        setModified();
        return;
    }
    if (item == cloudNode) {
        if (systemSettings) {
            int index = systemSettings->m_nCloudIndex;
            Vtl_CloudPropertyDlg dialog(this, &index);
            VtlDialogs::execDialog(dialog);
            systemSettings->m_nCloudIndex = index;
        }
        setModified();
        return;
    }
    if (parent == linkNode) {
        openLink(text);
        setModified();
        return;
    }
    if (parent->parent() == linkNode) {
        openProtocol(parent->text(0), text);
        setModified();
        return;
    }
    QTreeWidgetItem *itemParent = item->parent();
    if (!itemParent || itemParent == linkNode)
        return;
    if (itemParent == recipeNode)
        handleOpenRecipe(treeChildIndex(recipeNode, item));
    else if (itemParent == hisdatalogNode)
        handleOpenHisdatalog(treeChildIndex(hisdatalogNode, item));
}

void MainWindow::handleOpenRecipe(int index)
{
    bool ok = false;
    index = actionIndex(sender(), index, &ok);
    if (!ok || index < 0 || !systemSettings || index >= systemSettings->vRecipe.size() || !recipeDialogRunner)
        return;
    RecipeProperty &record = systemSettings->vRecipe[index];
    if (recipeDialogRunner(this, &record, index) == QDialog::Accepted && recipeNode && index < recipeNode->childCount())
        recipeNode->child(index)->setText(0, record.sRecipeName);
    setModified();
}

void MainWindow::handleOpenHisdatalog(int index)
{
    bool ok = false;
    index = actionIndex(sender(), index, &ok);
    if (!ok || index < 0 || !systemSettings || index >= systemSettings->vHisdatalog.size() || !hisdatalogDialogRunner)
        return;
    HisdatalogProperty &record = systemSettings->vHisdatalog[index];
    if (hisdatalogDialogRunner(this, &record, index) == QDialog::Accepted && hisdatalogNode
        && index < hisdatalogNode->childCount())
        hisdatalogNode->child(index)->setText(0, record.sHisdatalogName);
    setModified();
}

// --- context menus ---

namespace {

// Each entry's text is chosen by the interface language before it is translated.
QAction *addEntry(QMenu &menu, const QString &chinese, const QString &english)
{
    return menu.addAction(englishUi ? english : chinese);
}

bool isSerialPort(const QString &text)
{
    return text == MainWindow::tr("COM1") || text == MainWindow::tr("COM2");
}

} // namespace

void MainWindow::showLinkMenu()
{
    QMenu menu(projectTree);
    connect(addEntry(menu, tr("打开"), tr("Open")), &QAction::triggered, this, &MainWindow::tree_Linkproperty);
    connect(addEntry(menu, tr("增加协议"), tr("Add Agreement")), &QAction::triggered, this, &MainWindow::addProtocol);
    SceneHost::runMenu(menu);
}

void MainWindow::showDelMenu()
{
    QMenu menu(projectTree);
    connect(addEntry(menu, tr("打开"), tr("Open")), &QAction::triggered, this, &MainWindow::openCurProtocol);
    connect(addEntry(menu, tr("删除"), tr("delete")), &QAction::triggered, this, &MainWindow::delProtocol);
    SceneHost::runMenu(menu);
}

void MainWindow::showAlarmLoginMenu()
{
    QMenu menu(projectTree);
    connect(addEntry(menu, tr("新增报警登录"), tr("Add AlarmLogin")), &QAction::triggered, this, &MainWindow::tree_digitAlarm);
    SceneHost::runMenu(menu);
}

void MainWindow::showMacroNodeMenu()
{
    QMenu menu(projectTree);
    connect(addEntry(menu, tr("添加宏指令"), tr("AddMacro")), &QAction::triggered, this, &MainWindow::slotAddMacro);
    connect(addEntry(menu, tr("打开宏指令编辑器"), tr("Open MacroEdit")), &QAction::triggered, this, &MainWindow::slotOpenMacro);
    SceneHost::runMenu(menu);
}

void MainWindow::showScreensNodeMenu()
{
    QMenu menu(projectTree);
    connect(addEntry(menu, tr("新建画面"), tr("NewScreen")), &QAction::triggered, this, &MainWindow::tree_newscreen);
    SceneHost::runMenu(menu);
}

void MainWindow::showStartScreenMenu()
{
    QMenu menu(projectTree);
    const bool present = systemParams && systemParams->bStartScreen && !systemParams->sStartScreenPicture.isEmpty();
    QAction *entry = present ? addEntry(menu, tr("修改/删除启动画面"), tr("Modify/delete start screen"))
                             : addEntry(menu, tr("添加启动画面"), tr("Add StartScreen"));
    connect(entry, &QAction::triggered, this, &MainWindow::tree_modifylogoscreen);
    SceneHost::runMenu(menu);
}

void MainWindow::showScreenMenu()
{
    QMenu menu(projectTree);
    connect(addEntry(menu, tr("打开(&O)"), tr("Open(&O)")), &QAction::triggered, this, &MainWindow::newscreen_open);
    connect(addEntry(menu, tr("删除(&D)"), tr("Delete(&D)")), &QAction::triggered, this, &MainWindow::newscreen_delete);
    connect(addEntry(menu, tr("属性(&P)"), tr("Property(&P)")), &QAction::triggered, this, &MainWindow::newscreen_property);
    connect(addEntry(menu, tr("复制(&C)"), tr("Copy(&C)")), &QAction::triggered, this, &MainWindow::newscreen_copy);
    SceneHost::runMenu(menu);
}

void MainWindow::showWindowsNodeMenu()
{
    QMenu menu(projectTree);
    connect(addEntry(menu, tr("新建窗口"), tr("NewWindow")), &QAction::triggered, this, &MainWindow::tree_newWindow);
    SceneHost::runMenu(menu);
}

void MainWindow::showWindowMenu()
{
    QMenu menu(projectTree);
    connect(addEntry(menu, tr("打开(&O)"), tr("Open(&O)")), &QAction::triggered, this, &MainWindow::newswindow_open);
    connect(addEntry(menu, tr("删除(&D)"), tr("Delete(&D)")), &QAction::triggered, this, &MainWindow::newswindow_delete);
    connect(addEntry(menu, tr("属性(&P)"), tr("Property(&P)")), &QAction::triggered, this, &MainWindow::newswindow_property);
    connect(addEntry(menu, tr("复制(&C)"), tr("Copy(&C)")), &QAction::triggered, this, &MainWindow::newswindow_copy);
    SceneHost::runMenu(menu);
}

void MainWindow::SlotItemClicked(QTreeWidgetItem *item, int column)
{
    Q_UNUSED(column)
    if (QApplication::mouseButtons() != Qt::RightButton || compiling || !projectTree)
        return;
    QTreeWidgetItem *current = projectTree->currentItem();
    QTreeWidgetItem *parent = current ? current->parent() : nullptr;
    if (!parent)
        return;
    const QString text = current->text(0);
    if (text == tr("触摸屏") || text.isEmpty() || noProject)
        return;

    // Every kind is recognised by the node it is or hangs under, never by its text alone:
    // a recipe or screen may carry any name, "COM1" or "画面" included.
    if (parent == linkNode) {
        if (isSerialPort(text))
            showLinkMenu();
    } else if (parent->parent() == linkNode) {
        if (isSerialPort(parent->text(0)))
            showDelMenu();
    } else if (current == alarmNode) {
        showAlarmLoginMenu();
    } else if (current == macroNode) {
        showMacroNodeMenu();
    } else if (current == screenNodeCopy || current == screenNode) {
        showScreensNodeMenu();
    } else if (current == startScreenNode) {
        showStartScreenMenu();
    } else if (parent == screenNodeCopy || parent == screenNode) {
        showSceneOfEntry(text, false);
        showScreenMenu();
    } else if (current == windowNodeCopy || current == windowNode) {
        showWindowsNodeMenu();
        setModified();
    } else if (parent == windowNodeCopy || parent == windowNode) {
        showSceneOfEntry(text, false);
        showWindowMenu();
    } else if (item && (item == recipeNode || item == hisdatalogNode)) {
        QMenu menu;
        if (item == recipeNode)
            connect(addEntry(menu, tr("新建配方"), tr("New Recipe")), &QAction::triggered, this, &MainWindow::handleCreateRecipe);
        else
            connect(addEntry(menu, tr("新建数据采集"), tr("New DataCollect")), &QAction::triggered, this,
                    &MainWindow::handleCreateHisdatalog);
        SceneHost::runMenu(menu);
    } else if (item && item->parent() && (item->parent() == recipeNode || item->parent() == hisdatalogNode)) {
        const bool recipe = item->parent() == recipeNode;
        const int row = treeChildIndex(item->parent(), item);
        QMenu menu;
        QAction *open = addEntry(menu, tr("打开"), tr("Open"));
        QAction *remove = recipe ? addEntry(menu, tr("删除"), tr("Delete")) : addEntry(menu, tr("删除"), tr("Delte"));
        open->setData(row);
        remove->setData(row);
        // The slots take the row from the triggering action.
        connect(open, SIGNAL(triggered()), this, recipe ? SLOT(handleOpenRecipe()) : SLOT(handleOpenHisdatalog()));
        connect(remove, SIGNAL(triggered()), this, recipe ? SLOT(handleDeleteRecipe()) : SLOT(handleDeleteHisdatalog()));
        SceneHost::runMenu(menu);
    }
}
