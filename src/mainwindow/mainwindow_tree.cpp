// The project tree: its fixed nodes, its rebuild after new, open and close, and the entries
// of screens, windows and controls kept in step with the scenes.
#include "mainwindow/mainwindow.h"

#include "core/plclink.h"
#include "core/systemparams.h"
#include "core/systemsettings.h"
#include "editor/vtldrawscene.h"
#include "mainwindow/mytreewidget.h"
#include "mainwindow/screendialogs.h"
#include "newproject/midifylogo.h"
#include "ui_mainwindow.h"

#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QUndoStack>

namespace {

// A control is an item whose attribute list carries its ID in entry 19.
constexpr int kControlListMin = 20;

QString controlId(const QGraphicsItem *item)
{
    const QStringList list = item->data(66537).toStringList();
    return list.size() >= kControlListMin ? list.at(19) : QString();
}

bool isUserGroup(const QGraphicsItem *item) { return item->data(66536).toInt() == 199; }

// Deletes every child of the node whose text is the ID.
void deleteChildrenNamed(QTreeWidgetItem *node, const QString &id)
{
    if (!node)
        return;
    for (int row = node->childCount() - 1; row >= 0; --row) {
        if (node->child(row)->text(0) == id)
            delete node->takeChild(row);
    }
}

void dropChildren(QTreeWidgetItem *node)
{
    if (node)
        qDeleteAll(node->takeChildren());
}

} // namespace

void MainWindow::buildProjectTree()
{
    projectTree = new mytreeWidget;
    projectTree->setFocusPolicy(Qt::NoFocus);
    projectTree->setColumnCount(1);
    projectTree->header()->hide();

    rootNode = new QTreeWidgetItem(projectTree, QStringList(tr("设置")));
    rootNode->setIcon(0, QIcon(QStringLiteral(":/tree/images/tree/HMI.ico")));

    auto node = [this](QTreeWidgetItem *parent, const QString &text, const QString &icon) {
        auto *item = new QTreeWidgetItem(parent, QStringList(text));
        item->setIcon(0, QIcon(icon));
        return item;
    };
    linkNode = node(rootNode, tr("连接设置"), QStringLiteral(":/tree/images/tree/com.ico"));
    screenNode = node(rootNode, tr("画面"), QStringLiteral(":/tree/images/tree/screen.ico"));
    windowNode = node(rootNode, tr("窗口"), QStringLiteral(":/tree/images/tree/window.ico"));
    startScreenNode = node(rootNode, tr("启动画面"), QStringLiteral(":/tree/images/tree/screen.ico"));
    systemSettingsNode = node(rootNode, tr("系统设置"), QStringLiteral(":/tree/images/tree/HMIsetting.ico"));
    systemParamNode = node(systemSettingsNode, tr("参数设置"), QStringLiteral(":/tree/images/tree/HMIsetting.ico"));
    panelStatusNode = node(systemSettingsNode, tr("HMI状态"), QStringLiteral(":/tree/images/tree/HMISelect.ico"));
    plcControlNode = node(systemSettingsNode, tr("PLC控制"), QStringLiteral(":/tree/images/tree/PLCcontral.ico"));
    clockNode = node(systemSettingsNode, tr("时钟"), QStringLiteral(":/tree/images/tree/clock.ico"));
    fileProtectionNode = node(systemSettingsNode, tr("文件保护"), QStringLiteral(":/tree/images/tree/prjpsw.ico"));
    languageNode = node(systemSettingsNode, tr("语言设置"), QStringLiteral(":/tree/images/tree/userset.ico"));
    cloudNode = node(systemSettingsNode, tr("云端设置"), QStringLiteral(":/tree/images/tree/cloud.ico"));
    hisdatalogNode = node(rootNode, tr("数据采集"), QStringLiteral(":/tree/images/tree/hisdata.ico"));
    alarmNode = node(rootNode, tr("报警登录"), QStringLiteral(":/btn/images/alarm.ico"));
    const QVariant alarmIcon = alarmNode->data(0, Qt::DecorationRole);
    const QIcon shared = alarmIcon.canConvert<QIcon>() ? alarmIcon.value<QIcon>() : QIcon();
    bitAlarmNode = new QTreeWidgetItem(alarmNode, QStringList(tr("数位地址报警")));
    bitAlarmNode->setIcon(0, shared);
    condAlarmNode = new QTreeWidgetItem(alarmNode, QStringList(tr("条件报警")));
    condAlarmNode->setIcon(0, shared);
    macroNode = node(rootNode, tr("宏指令"), QStringLiteral(":/tree/images/tree/script.ico"));
    globalMacroNode = node(macroNode, tr("全局宏"), QStringLiteral(":/tree/images/tree/globalScript.ico"));
    initMacroNode = node(macroNode, englishUi ? tr("Init Macros") : tr("初始化宏"),
                         QStringLiteral(":/tree/images/tree/initScrpit.ico"));
    recipeNode = node(rootNode, tr("配方"), QStringLiteral(":/tree/images/tree/recipe.ico"));
    dataTransferNode = node(rootNode, tr("资料传输"), QStringLiteral(":/tree/images/tree/import.ico"));

    connect(projectTree, &QTreeWidget::itemDoubleClicked, this, &MainWindow::treeItemLDclick);
    connect(projectTree, &QTreeWidget::itemPressed, this, &MainWindow::SlotItemClicked);
    projectTree->expandAll();
}

void MainWindow::clearTree()
{
    // Screen entries and the start entry are still held by sceneEntries and startScreenEntry,
    // which the reset deletes; the others are no longer referenced.
    if (startScreenNode)
        startScreenNode->takeChildren();
    dropChildren(linkNode);
    if (screenNode)
        screenNode->takeChildren();
    dropChildren(recipeNode);
    dropChildren(hisdatalogNode);
}

void MainWindow::upDatetreeScreenItem()
{
    if (!rootNode)
        return;
    delete screenNodeCopy;
    screenNodeCopy = nullptr;
    delete windowNodeCopy;
    windowNodeCopy = nullptr;
    if (screenNode->treeWidget())
        screenNode->setHidden(true);
    if (windowNode->treeWidget())
        windowNode->setHidden(true);
    screenNodeCopy = screenNode->clone();
    windowNodeCopy = windowNode->clone();
    rootNode->insertChild(1, screenNodeCopy);
    rootNode->insertChild(2, windowNodeCopy);
    // A clone does not carry the hidden state: show the branches, hide the control entries.
    screenNodeCopy->setHidden(false);
    windowNodeCopy->setHidden(false);
    for (QTreeWidgetItem *copy : {screenNodeCopy, windowNodeCopy}) {
        for (int i = 0; i < copy->childCount(); ++i) {
            QTreeWidgetItem *entry = copy->child(i);
            for (int k = 0; k < entry->childCount(); ++k)
                entry->child(k)->setHidden(true);
        }
    }
    projectTree->expandAll();
    VtlDrawScene *scene = currentDrawScene();
    if (controlCountEdit)
        controlCountEdit->setText(QString::number(scene ? scene->topLevelItems().size() : 0));
}

void MainWindow::refreshScreenTree() { upDatetreeScreenItem(); }

void MainWindow::setCurrentScene(QGraphicsScene *graphicsScene)
{
    auto *scene = qobject_cast<VtlDrawScene *>(graphicsScene);
    if (!scene)
        return;
    const QString name = scene->sceneName;
    for (int i = 0; i < sceneList.size(); ++i) {
        if (sceneList.at(i) && sceneList.at(i)->sceneName == name) {
            currentSceneIndex = i;
            break;
        }
    }
    if (screenNode) {
        for (int row = 0; row < screenNode->childCount(); ++row) {
            const QStringList parts = screenNode->child(row)->text(0).split(QLatin1Char(':'));
            if (parts.size() >= 2 && parts.at(1) == name) {
                screenNode->child(row)->setSelected(true);
                break;
            }
        }
    }
    scene->selItemsChanged();
}

void MainWindow::addItemToTree(QGraphicsItem *item) { addItemToSceneTree(item, currentSceneIndex); }

void MainWindow::addItemToSceneTree(QGraphicsItem *item, int sceneIndex)
{
    if (!item || sceneIndex < 0 || sceneIndex >= sceneList.size() || sceneIndex >= kMaxScenes)
        return;
    if (sceneList.at(sceneIndex)->nSceneKind == 2 || !sceneEntries[sceneIndex])
        return;
    const QString id = controlId(item);
    if (id.isEmpty())
        return;
    auto *entry = new QTreeWidgetItem(sceneEntries[sceneIndex], QStringList(id));
    controlEntries.append(entry);
    for (QTreeWidgetItem *control : std::as_const(controlEntries)) {
        if (control->treeWidget())
            control->setHidden(true);
    }
}

void MainWindow::removeItemFromTree(QGraphicsItem *item)
{
    if (!item)
        return;
    if (isUserGroup(item)) {
        const QList<QGraphicsItem *> members = item->childItems();
        for (QGraphicsItem *member : members)
            removeItemFromTree(member);
        return;
    }
    const QString id = controlId(item);
    if (id.isEmpty())
        return;
    for (int i = controlEntries.size() - 1; i >= 0; --i) {
        if (controlEntries.at(i)->text(0) == id)
            controlEntries.removeAt(i);
    }
    for (int i = 0; i < sceneList.size() && i < kMaxScenes; ++i)
        deleteChildrenNamed(sceneEntries[i], id);
    for (QTreeWidgetItem *copy : {screenNodeCopy, windowNodeCopy}) {
        if (!copy)
            continue;
        for (int i = 0; i < copy->childCount(); ++i)
            deleteChildrenNamed(copy->child(i), id);
    }
}

void MainWindow::removeItemsFromTree(const QList<QGraphicsItem *> &items)
{
    for (QGraphicsItem *item : items)
        removeItemFromTree(item);
}

void MainWindow::addGroupChildrenToTree(QGraphicsItem *group)
{
    VtlDrawScene *scene = currentDrawScene();
    if (!group || !scene)
        return;
    const QList<QGraphicsItem *> children = group->childItems();
    for (QGraphicsItem *child : children) {
        if (isUserGroup(child)) {
            addGroupChildrenToTree(child);
            continue;
        }
        scene->addItemWithZ(child, -1.0);
        addItemToTree(child);
        upDatetreeScreenItem();
        regroupList.append(child);
    }
}

void MainWindow::addControlEntry(QGraphicsItem *item, int sceneIndex)
{
    if (!item || sceneIndex < 0 || sceneIndex >= kMaxScenes || !sceneEntries[sceneIndex])
        return;
    const QString id = controlId(item);
    if (id.isEmpty())
        return;
    controlEntries.append(new QTreeWidgetItem(sceneEntries[sceneIndex], QStringList(id)));
}

void MainWindow::reTree_ScreenAndWindow()
{
    delete screenNodeCopy;
    delete windowNodeCopy;
    screenNodeCopy = new QTreeWidgetItem(0);
    windowNodeCopy = new QTreeWidgetItem(0);
    if (screenNode)
        screenNode->setHidden(false);
    if (windowNode)
        windowNode->setHidden(false);

    for (int i = 0; i < sceneList.size() && i < kMaxScenes; ++i) {
        delete sceneEntries[i];
        sceneEntries[i] = nullptr;
    }
    // Entries of the scene slots beyond the list (there should be none) go as well, so no
    // slot is left pointing at a deleted item.
    for (int i = sceneList.size(); i < kMaxScenes; ++i) {
        delete sceneEntries[i];
        sceneEntries[i] = nullptr;
    }
    controlEntries.clear();

    delete startScreenEntry;
    startScreenEntry = nullptr;
    if (startScreenNode)
        startScreenNode->setHidden(false);
    if (projectTree)
        projectTree->collapseAll();

    if (systemSettings)
        systemSettings->vRecipe.clear();

    for (VtlDrawScene *&scene : sceneList) {
        delete scene;
        scene = nullptr;
    }
    sceneList.clear();
    delete startScene;
    startScene = nullptr;

    undoStack->clear();

    for (QWidget *field : std::initializer_list<QWidget *>{itemNameLabel, itemWidthEdit, itemHeightEdit,
                                                           itemXEdit, itemYEdit}) {
        if (auto *label = qobject_cast<QLabel *>(field))
            label->setText(QString());
        else if (auto *edit = qobject_cast<QLineEdit *>(field))
            edit->setText(QString());
        if (field)
            field->setEnabled(false);
    }
    if (controlCountEdit)
        controlCountEdit->setText(QString());
    if (pageMemoryEdit)
        pageMemoryEdit->setText(QString());
}

void MainWindow::openPro_reTreeCtl()
{
    projectTree->expandAll();
    screenNode->takeChildren();
    startScreenNode->takeChildren();
    if (startScene)
        startScreenEntry = new QTreeWidgetItem(startScreenNode, QStringList(tr("启动")));

    const int n = qMin<int>(sceneList.size(), kMaxScenes);
    for (int i = 0; i < n; ++i) {
        VtlDrawScene *scene = sceneList.at(i);
        const QString text = scene->sceneNumber + QLatin1Char(':') + scene->sceneName;
        if (scene->nSceneKind == 0)
            sceneEntries[i] = new QTreeWidgetItem(screenNode, QStringList(text));
        else if (scene->nSceneKind == 1)
            sceneEntries[i] = new QTreeWidgetItem(windowNode, QStringList(text));
        else
            continue;
        const QList<QGraphicsItem *> items = scene->items();
        for (QGraphicsItem *item : items) {
            if (!isUserGroup(item))
                addControlEntry(item, i);
        }
        for (QTreeWidgetItem *control : std::as_const(controlEntries)) {
            if (control->treeWidget())
                control->setHidden(true);
        }
    }
    upDatetreeScreenItem();

    dropChildren(recipeNode);
    if (systemSettings) {
        for (const RecipeProperty &recipe : std::as_const(systemSettings->vRecipe)) {
            auto *entry = new QTreeWidgetItem(recipeNode, QStringList(recipe.sRecipeName));
            entry->setIcon(0, QIcon(QStringLiteral(":/tree/images/tree/recipe.ico")));
        }
    }

    dropChildren(linkNode);
    if (systemParams) {
        const QIcon linkIcon(QStringLiteral(":/tree/images/tree/com.ico"));
        for (const PlcLink &link : std::as_const(systemParams->plcLinks)) {
            auto *entry = new QTreeWidgetItem(linkNode, QStringList(link.sLinkName));
            entry->setIcon(0, linkIcon);
            for (const PlcProtocol &protocol : link.protocols) {
                auto *child = new QTreeWidgetItem(entry, QStringList(protocol.sDeviceName));
                child->setIcon(0, linkIcon);
            }
        }
        const QString ports = systemParams->sComPortsText;
        if (!ports.contains(tr("COM1")) && linkNode->childCount() > 0)
            linkNode->child(0)->setFlags(linkNode->child(0)->flags() & ~Qt::ItemIsEnabled);
        if (!ports.contains(tr("COM2")) && linkNode->childCount() > 1)
            linkNode->child(1)->setFlags(linkNode->child(1)->flags() & ~Qt::ItemIsEnabled);
    }

    dropChildren(hisdatalogNode);
    if (systemSettings) {
        for (const HisdatalogProperty &log : std::as_const(systemSettings->vHisdatalog)) {
            auto *entry = new QTreeWidgetItem(hisdatalogNode, QStringList(log.sHisdatalogName));
            entry->setIcon(0, QIcon(QStringLiteral(":/tree/images/tree/hisdata.ico")));
        }
    }
}

void MainWindow::PreviewWindow() { update(); }

void MainWindow::wireTreeActions()
{
    connect(ui->action_waring, &QAction::triggered, this, &MainWindow::tree_digitAlarm);
    connect(ui->action_conalarm, &QAction::triggered, this, &MainWindow::handleCondAlarm);
    connect(ui->action_rep, &QAction::triggered, this, &MainWindow::handleCreateRecipe);
    connect(ui->action_datasamp, &QAction::triggered, this, &MainWindow::handleCreateHisdatalog);
    connect(ui->action_new_screen, &QAction::triggered, this, &MainWindow::OnAddNewScreen);
    connect(ui->action_upscreen, &QAction::triggered, this, &MainWindow::OnSetTheFrontScreen);
    connect(ui->action_nextscreen, &QAction::triggered, this, &MainWindow::OnSetTheNextScreen);

    // The screen, window and logo dialogs and the tree follow the window's signals.
    connect(this, &MainWindow::InitScreenDlg, screenDialog, &QTreeCtrlNewScreenDlg::InitScreenDlg);
    connect(this, &MainWindow::InitScreenPropertyDlg, screenDialog, &QTreeCtrlNewScreenDlg::InitScreenPropertyDlg);
    connect(this, &MainWindow::newscreen_Assign, screenDialog, &QTreeCtrlNewScreenDlg::newscreen_Assign);
    connect(this, &MainWindow::screenProperty_assign, screenDialog, &QTreeCtrlNewScreenDlg::screenProperty_assign);
    connect(this, &MainWindow::copyScreen, screenDialog, &QTreeCtrlNewScreenDlg::copyScreen);
    connect(this, &MainWindow::deleteScreen, screenDialog, &QTreeCtrlNewScreenDlg::deleteScreen);
    connect(this, &MainWindow::ModifyLogoScreenDlg, startScreenDialog, &MidifyLogo::ModifyLogoScreenDlg);
    connect(this, &MainWindow::InitWindowDlg, windowDialog, &QNewWindowDlg::InitWindowDlg);
    connect(this, &MainWindow::InitWindowPropertyDlg, windowDialog, &QNewWindowDlg::InitWindowPropertyDlg);
    connect(this, &MainWindow::newwindow_Assign, windowDialog, &QNewWindowDlg::newwindow_Assign);
    connect(this, &MainWindow::windowProperty_assign, windowDialog, &QNewWindowDlg::windowProperty_assign);
    connect(this, &MainWindow::copyWindow, windowDialog, &QNewWindowDlg::copyWindow);
    connect(this, &MainWindow::deleteWindow, windowDialog, &QNewWindowDlg::deleteWindow);
    connect(this, &MainWindow::showNumDlg, this, &MainWindow::showNumDlg_ScreenAndWindow);
    connect(this, &MainWindow::upDate_treeScreenItem, this, &MainWindow::upDatetreeScreenItem);
    connect(this, &MainWindow::reTreeScreenAndWindow, this, &MainWindow::reTree_ScreenAndWindow);
    connect(this, &MainWindow::openProreTreeCtl, this, &MainWindow::openPro_reTreeCtl);
}
