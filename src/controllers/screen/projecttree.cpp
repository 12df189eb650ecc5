#include "controllers/screen/projecttree.h"
#include "editor/editcommand.h"

#include "core/globals.h"
#include "core/plclink.h"
#include "core/systemparams.h"
#include "core/systemsettings.h"
#include "core/vtldialogs.h"
#include "editor/scenehost.h"
#include "editor/vtldrawscene.h"
#include "items/vtlitemdata.h"
#include "controllers/screen/scenecommands.h"
#include "controllers/screen/treehost.h"
#include "dialogs/settings/vtl_cloudpropertydlg.h"
#include "dialogs/language/vtl_mullanguagedlg.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QIcon>
#include <QMenu>
#include <QMessageBox>
#include <QScrollBar>
#include <QSet>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QUndoStack>


namespace {

// The tree's texts are the main window's: they keep its entries in the catalogue.
QString treeMw(const char *text) { return QCoreApplication::translate("MainWindow", text); }

// A control is an item whose attribute list carries its ID in entry 19.
constexpr int kTreeControlListMin = 20;

QString controlId(const QGraphicsItem *item)
{
    const QStringList list = item->data(VtlItemData::Addresses).toStringList();
    return list.size() >= kTreeControlListMin ? list.at(19) : QString();
}

using EditCommand::isUserGroup;

// controlId for an item read through its data once: most items (a control's parts) hold no
// list, and a list is read in place.
QString controlIdOf(const QVariant &data)
{
    if (data.metaType() == QMetaType::fromType<QStringList>()) {
        const auto &list = *static_cast<const QStringList *>(data.constData());
        return list.size() >= kTreeControlListMin ? list.at(19) : QString();
    }
    if (!data.isValid())
        return QString();
    const QStringList list = data.toStringList();
    return list.size() >= kTreeControlListMin ? list.at(19) : QString();
}

// The IDs of a scene's controls, topmost first: the order of the scene's items() (every item,
// parts too) kept to the items that hold one. Every item is asked for its list, as there, or
// only the candidates when given (a superset of the items that hold an ID); only
// the items above a control are put in order, rather than every part of every control: the
// top-level ones by z when no two of them share one (else as the scene stacks them all), and
// children as items() visits them (those stacked behind their parent after it).
QStringList controlIdsTopmostFirst(const VtlDrawScene *scene, const QList<QGraphicsItem *> *candidates = nullptr)
{
    struct Control
    {
        QGraphicsItem *item;
        QString id;
        qreal z;
    };
    QList<Control> controls;
    QSet<QGraphicsItem *> above;   // the ancestors of the controls
    // The order the items are asked in does not matter: the IDs are put in order below.
    const QList<QGraphicsItem *> all = candidates ? *candidates : scene->unsortedItems();
    for (QGraphicsItem *item : all) {
        QString id = controlIdOf(item->data(VtlItemData::Addresses));
        // The ID first: the group test costs a second look-up.
        if (id.isEmpty() || isUserGroup(item))
            continue;
        controls.append({item, std::move(id), 0});
        for (QGraphicsItem *p = item->parentItem(); p && !above.contains(p); p = p->parentItem())
            above.insert(p);
    }
    QStringList out;
    if (controls.isEmpty())
        return out;
    out.reserve(controls.size());
    const auto byZ = [](auto &list) {
        // Topmost first; false when two share a z (or one has none), which z cannot order.
        std::sort(list.begin(), list.end(), [](const auto &a, const auto &b) { return a.z > b.z; });
        for (qsizetype i = 0; i < list.size(); ++i) {
            if (qIsNaN(list.at(i).z) || (i > 0 && list.at(i - 1).z == list.at(i).z))
                return false;
        }
        return true;
    };
    // Most screens: every control top-level, none inside another.
    if (above.isEmpty()) {
        for (Control &control : controls)
            control.z = control.item->zValue();
        if (byZ(controls)) {
            for (const Control &control : std::as_const(controls))
                out << control.id;
            return out;
        }
    }

    QHash<const QGraphicsItem *, QString> ids;
    ids.reserve(controls.size());
    for (const Control &control : std::as_const(controls))
        ids.insert(control.item, control.id);
    auto visit = [&](auto &&self, QGraphicsItem *item) -> void {
        const auto id = ids.constFind(item);
        if (!above.contains(item)) {
            if (id != ids.cend())
                out << *id;
            return;
        }
        const QList<QGraphicsItem *> children = item->childItems();
        qsizetype behind = 0;
        while (behind < children.size() && (children.at(behind)->flags() & QGraphicsItem::ItemStacksBehindParent))
            ++behind;
        for (qsizetype i = children.size() - 1; i >= behind; --i)
            self(self, children.at(i));
        if (id != ids.cend())
            out << *id;
        for (qsizetype i = behind - 1; i >= 0; --i)
            self(self, children.at(i));
    };
    struct Top
    {
        QGraphicsItem *item;
        qreal z;
    };
    QList<Top> tops;
    for (const Control &control : std::as_const(controls)) {
        if (!control.item->parentItem() && !above.contains(control.item))
            tops.append({control.item, control.item->zValue()});
    }
    for (QGraphicsItem *holder : std::as_const(above)) {
        if (!holder->parentItem())
            tops.append({holder, holder->zValue()});
    }
    if (byZ(tops)) {
        for (const Top &top : std::as_const(tops))
            visit(visit, top.item);
        return out;
    }
    // Equal z values stack in the order the items joined the scene, which the scene keeps.
    const QList<QGraphicsItem *> stacked = VtlDrawScene::stackedTopLevel(scene);
    for (qsizetype i = stacked.size() - 1; i >= 0; --i)
        visit(visit, stacked.at(i));
    return out;
}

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

void setControlEntriesHidden(const QList<QTreeWidgetItem *> &entries, bool hidden)
{
    for (QTreeWidgetItem *control : entries) {
        if (control->treeWidget())
            control->setHidden(hidden);
    }
}

void hideControlEntries(const QList<QTreeWidgetItem *> &entries) { setControlEntriesHidden(entries, true); }

QModelIndex modelIndexOf(QTreeWidget *tree, QTreeWidgetItem *item)
{
    if (!item)
        return QModelIndex();
    QTreeWidgetItem *parent = item->parent();
    const int row = parent ? parent->indexOfChild(item) : tree->indexOfTopLevelItem(item);
    return tree->model()->index(row, 0, modelIndexOf(tree, parent));
}

// Shows the rows below the entry at the index, rows on their way out: through the view, which
// spares it a search for each row (a quarter of the time). Their own hidden flag, which only a
// row put back into the tree reads, is left as it is.
void showRowsGoing(QTreeWidget *tree, const QModelIndex &entry, int rows)
{
    for (int k = 0; k < rows; ++k)
        tree->setRowHidden(k, entry, false);
}

// The same for every entry of a branch that goes whole.
void showRowsOfBranchGoing(QTreeWidget *tree, QTreeWidgetItem *branch)
{
    if (!tree || !branch || branch->treeWidget() != tree)
        return;
    const QModelIndex at = modelIndexOf(tree, branch);
    for (int i = 0; i < branch->childCount(); ++i) {
        if (const int rows = branch->child(i)->childCount())
            showRowsGoing(tree, tree->model()->index(i, 0, at), rows);
    }
}

// Every entry below the node (not the node) folded.
void foldEntries(QTreeWidgetItem *node)
{
    for (int i = 0; node && i < node->childCount(); ++i) {
        node->child(i)->setExpanded(false);
        foldEntries(node->child(i));
    }
}

void limitWarning(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, QString(), text, QMessageBox::Ok, parent);
    VtlDialogs::execBox(box);
}

// One record per list can be made from the tree; the dialog edits a fresh default record.
// False, after the warning, when the list is full.
template <class Record>
bool createRecord(Project &project, QWidget *parent, QVector<Record> &list, QTreeWidgetItem *node, Record &last,
                  int (*runner)(Project &, QWidget *, Record *, int), const QString &fullText,
                  QString Record::*name)
{
    if (!list.isEmpty()) {
        limitWarning(parent, fullText);
        return false;
    }
    Record record;
    if (runner && runner(project, parent, &record, -1) == QDialog::Accepted && node) {
        list.append(record);
        auto *entry = new QTreeWidgetItem(node, QStringList(record.*name));
        entry->setIcon(0, node->icon(0));
        last = record;
    }
    return true;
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

// Each entry's text is chosen by the interface language before it is translated.
QAction *addEntry(QMenu &menu, const char *chinese, const char *english)
{
    return menu.addAction(englishUi ? treeMw(english) : treeMw(chinese));
}

bool isSerialPort(const QString &text) { return text == treeMw("COM1") || text == treeMw("COM2"); }

} // namespace

ProjectTree::ProjectTree(Project &project, TreeHost &host, QObject *parent)
    : QObject(parent), doc(project), host(host)
{
    screenNodeCopy = new QTreeWidgetItem(0);
    windowNodeCopy = new QTreeWidgetItem(0);
    // The screen actions insert and take scenes; the entry slots follow the list.
    connect(&doc, &Project::sceneAdded, this, &ProjectTree::onSceneAdded);
    connect(&doc, &Project::sceneRemoved, this, &ProjectTree::onSceneRemoved);
    connect(&doc, &Project::sceneRenamed, this, &ProjectTree::onSceneRenamed);
    connect(&doc, &Project::recordsChanged, this, &ProjectTree::fillRecordBranches);
    connect(&doc, &Project::reset, this, [this] { treeRestorePending = false; });
}

ProjectTree::~ProjectTree()
{
    freeRetiredRows();
    // Made without a parent; the tree owns them once they are shown.
    for (QTreeWidgetItem *branch : {screenNodeCopy, windowNodeCopy}) {
        if (branch && !branch->parent() && !branch->treeWidget())
            delete branch;
    }
}

void ProjectTree::markModified()
{
    doc.setModified();
    host.enableSave();
}

void ProjectTree::build(QTreeWidget *treeWidget)
{
    tree = treeWidget;
    tree->setFocusPolicy(Qt::NoFocus);
    tree->setColumnCount(1);
    tree->header()->hide();

    rootNode = new QTreeWidgetItem(tree, QStringList(treeMw("设置")));
    rootNode->setIcon(0, QIcon(QStringLiteral(":/tree/images/tree/HMI.ico")));

    auto node = [](QTreeWidgetItem *parent, const QString &text, const QString &icon) {
        auto *item = new QTreeWidgetItem(parent, QStringList(text));
        item->setIcon(0, QIcon(icon));
        return item;
    };
    linkNode = node(rootNode, treeMw("连接设置"), QStringLiteral(":/tree/images/tree/com.ico"));
    screenNode = node(rootNode, treeMw("画面"), QStringLiteral(":/tree/images/tree/screen.ico"));
    windowNode = node(rootNode, treeMw("窗口"), QStringLiteral(":/tree/images/tree/window.ico"));
    startScreenNode = node(rootNode, treeMw("启动画面"), QStringLiteral(":/tree/images/tree/screen.ico"));
    systemSettingsNode = node(rootNode, treeMw("系统设置"), QStringLiteral(":/tree/images/tree/HMIsetting.ico"));
    systemParamNode = node(systemSettingsNode, treeMw("参数设置"), QStringLiteral(":/tree/images/tree/HMIsetting.ico"));
    panelStatusNode = node(systemSettingsNode, treeMw("HMI状态"), QStringLiteral(":/tree/images/tree/HMISelect.ico"));
    plcControlNode = node(systemSettingsNode, treeMw("PLC控制"), QStringLiteral(":/tree/images/tree/PLCcontral.ico"));
    clockNode = node(systemSettingsNode, treeMw("时钟"), QStringLiteral(":/tree/images/tree/clock.ico"));
    fileProtectionNode = node(systemSettingsNode, treeMw("文件保护"), QStringLiteral(":/tree/images/tree/prjpsw.ico"));
    languageNode = node(systemSettingsNode, treeMw("语言设置"), QStringLiteral(":/tree/images/tree/userset.ico"));
    cloudNode = node(systemSettingsNode, treeMw("云端设置"), QStringLiteral(":/tree/images/tree/cloud.ico"));
    hisdatalogNode = node(rootNode, treeMw("数据采集"), QStringLiteral(":/tree/images/tree/hisdata.ico"));
    alarmNode = node(rootNode, treeMw("报警登录"), QStringLiteral(":/btn/images/alarm.ico"));
    const QVariant alarmIcon = alarmNode->data(0, Qt::DecorationRole);
    const QIcon shared = alarmIcon.canConvert<QIcon>() ? alarmIcon.value<QIcon>() : QIcon();
    bitAlarmNode = new QTreeWidgetItem(alarmNode, QStringList(treeMw("数位地址报警")));
    bitAlarmNode->setIcon(0, shared);
    condAlarmNode = new QTreeWidgetItem(alarmNode, QStringList(treeMw("条件报警")));
    condAlarmNode->setIcon(0, shared);
    macroNode = node(rootNode, treeMw("宏指令"), QStringLiteral(":/tree/images/tree/script.ico"));
    globalMacroNode = node(macroNode, treeMw("全局宏"), QStringLiteral(":/tree/images/tree/globalScript.ico"));
    initMacroNode = node(macroNode, englishUi ? treeMw("Init Macros") : treeMw("初始化宏"),
                         QStringLiteral(":/tree/images/tree/initScrpit.ico"));
    recipeNode = node(rootNode, treeMw("配方"), QStringLiteral(":/tree/images/tree/recipe.ico"));
    dataTransferNode = node(rootNode, treeMw("资料传输"), QStringLiteral(":/tree/images/tree/import.ico"));

    connect(tree, &QTreeWidget::itemDoubleClicked, this, &ProjectTree::treeItemLDclick);
    connect(tree, &QTreeWidget::itemPressed, this, &ProjectTree::SlotItemClicked);
    tree->expandAll();
}

// --- following the scene list ---

void ProjectTree::onSceneAdded(int index)
{
    // A scene put back in the middle takes its slot; the ones after it move up one. An
    // appended scene gets its entry from whoever made it.
    const int n = qMin<int>(doc.sceneList.size(), kMaxScenes);
    if (index < 0 || index >= n - 1)
        return;
    for (int k = n - 1; k > index; --k)
        sceneEntries[k] = sceneEntries[k - 1];
    sceneEntries[index] = nullptr;
}

void ProjectTree::onSceneRemoved(int index)
{
    if (index < 0 || index >= kMaxScenes)
        return;
    // The entry goes with its control entries (an undo makes a new one); the slots after it
    // move down one.
    if (QTreeWidgetItem *entry = sceneEntries[index]) {
        for (int k = 0; k < entry->childCount(); ++k)
            controlEntries.removeAll(entry->child(k));
        delete entry;
    }
    const int n = doc.sceneList.size();
    for (int k = index + 1; k <= n && k < kMaxScenes; ++k)
        sceneEntries[k - 1] = sceneEntries[k];
    if (n < kMaxScenes)
        sceneEntries[n] = nullptr;
}

void ProjectTree::onSceneRenamed(int index)
{
    VtlDrawScene *scene = doc.sceneList.value(index);
    if (!scene || index >= kMaxScenes || !sceneEntries[index])
        return;
    sceneEntries[index]->setText(0, scene->sceneNumber + QLatin1Char(':') + scene->sceneName);
}

// --- rebuilding ---

void ProjectTree::clearTree()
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

void ProjectTree::upDatetreeScreenItem()
{
    if (!rootNode)
        return;
    showBranchCopies();
    hideCopiedControlEntries();
    tree->expandAll();
    VtlDrawScene *scene = host.currentScene();
    host.setControlCount(scene ? int(scene->topLevelItems().size()) : 0);
}

void ProjectTree::showBranchCopies()
{
    // Shown before they go, as in reTree_ScreenAndWindow.
    showRowsOfBranchGoing(tree, screenNodeCopy);
    showRowsOfBranchGoing(tree, windowNodeCopy);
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
    // A clone does not carry the hidden state: the branches are shown, their control entries
    // hidden (hideCopiedControlEntries).
    screenNodeCopy->setHidden(false);
    windowNodeCopy->setHidden(false);
}

void ProjectTree::hideCopiedControlEntries()
{
    for (QTreeWidgetItem *copy : {screenNodeCopy, windowNodeCopy}) {
        for (int i = 0; copy && i < copy->childCount(); ++i) {
            QTreeWidgetItem *entry = copy->child(i);
            for (int k = 0; k < entry->childCount(); ++k)
                entry->child(k)->setHidden(true);
        }
    }
}

void ProjectTree::foldTree()
{
    if (tree)
        tree->collapseAll();
}

void ProjectTree::freeRetiredRows() { qDeleteAll(std::exchange(retiredRows, {})); }

void ProjectTree::reTree_ScreenAndWindow(bool fold, bool keepRows)
{
    freeRetiredRows();
    // A row kept for later leaves the tree now, and is freed with the others kept.
    const auto drop = [this, keepRows](QTreeWidgetItem *row) {
        if (!row)
            return;
        if (!keepRows) {
            delete row;
            return;
        }
        if (QTreeWidgetItem *parent = row->parent())
            parent->removeChild(row);
        else if (QTreeWidget *view = row->treeWidget())
            view->takeTopLevelItem(view->indexOfTopLevelItem(row));
        retiredRows.append(row);
    };
    // Each hidden row is a persistent index of the view, and rows taken out with thousands of
    // them below cost many times what showing them first does (200 screens: some 27 ms
    // against 8). Nobody sees it: they are on their way out.
    QSet<QTreeWidgetItem *> entries;
    for (QTreeWidgetItem *entry : sceneEntries) {
        if (entry)
            entries.insert(entry);
    }
    showRowsOfBranchGoing(tree, screenNodeCopy);
    showRowsOfBranchGoing(tree, windowNodeCopy);
    for (QTreeWidgetItem *branch : {screenNode, windowNode}) {
        if (!tree || !branch || branch->treeWidget() != tree)
            continue;
        const QModelIndex at = modelIndexOf(tree, branch);
        for (int row = 0; row < branch->childCount(); ++row) {
            QTreeWidgetItem *entry = branch->child(row);
            if (entry->childCount() > 0 && entries.contains(entry))
                showRowsGoing(tree, tree->model()->index(row, 0, at), entry->childCount());
        }
    }
    // Control entries anywhere else (there should be none) as they were.
    for (QTreeWidgetItem *control : std::as_const(controlEntries)) {
        QTreeWidgetItem *entry = control->parent();
        const bool shown = entry && entries.contains(entry) && entry->parent()
                           && (entry->parent() == screenNode || entry->parent() == windowNode);
        if (!shown && control->treeWidget())
            control->setHidden(false);
    }
    drop(screenNodeCopy);
    drop(windowNodeCopy);
    screenNodeCopy = new QTreeWidgetItem(0);
    windowNodeCopy = new QTreeWidgetItem(0);
    if (screenNode)
        screenNode->setHidden(false);
    if (windowNode)
        windowNode->setHidden(false);

    // Every slot goes, those beyond the list as well (there should be none), so no slot is
    // left pointing at a deleted item. A branch that holds entries only gives them up at
    // once: one row removal for the branch, where one a row made a signal each.
    for (QTreeWidgetItem *&entry : sceneEntries)
        entry = nullptr;
    for (QTreeWidgetItem *branch : {screenNode, windowNode}) {
        if (!branch || branch->childCount() == 0)
            continue;
        bool onlyEntries = true;
        for (int row = 0; onlyEntries && row < branch->childCount(); ++row)
            onlyEntries = entries.contains(branch->child(row));
        if (!onlyEntries)
            continue;
        for (QTreeWidgetItem *entry : branch->takeChildren()) {
            entries.remove(entry);
            drop(entry);
        }
    }
    qDeleteAll(entries);
    controlEntries.clear();

    delete startScreenEntry;
    startScreenEntry = nullptr;
    if (startScreenNode)
        startScreenNode->setHidden(false);
    if (fold)
        foldTree();

    if (doc.systemSettings)
        doc.systemSettings->vRecipe.clear();

    for (VtlDrawScene *&scene : doc.sceneList) {
        delete scene;
        scene = nullptr;
    }
    doc.sceneList.clear();
    delete doc.startScene;
    doc.startScene = nullptr;

    doc.undoStack->clear();
    host.clearItemFields();
}

void ProjectTree::openPro_reTreeCtl(const QHash<const VtlDrawScene *, QList<QGraphicsItem *>> &numbered)
{
    // Every row is unfolded once all are in: an unfolding of the whole tree lays it out at
    // once, and one before the rows came in hid its scroll bar for a moment. The two branches
    // that the copies stand in for are hidden by then, so they are unfolded here, as that
    // unfolding left them.
    screenNode->setExpanded(true);
    windowNode->setExpanded(true);
    screenNode->takeChildren();
    startScreenNode->takeChildren();
    if (doc.startScene)
        startScreenEntry = new QTreeWidgetItem(startScreenNode, QStringList(treeMw("启动")));

    // Each scene's entry is built with its control entries before it joins its branch, and
    // the branches take them in one insertion each; the control entries are hidden once,
    // when every row is in the tree (a row is hidden only there): each hidden row is a
    // persistent index that every later row insertion would update.
    QList<QTreeWidgetItem *> screens, windows;
    const QTreeWidgetItem bare(QStringList{QString()});
    const int n = qMin<int>(doc.sceneList.size(), kMaxScenes);
    for (int i = 0; i < n; ++i) {
        VtlDrawScene *scene = doc.sceneList.at(i);
        const QString text = scene->sceneNumber + QLatin1Char(':') + scene->sceneName;
        if (scene->nSceneKind != 0 && scene->nSceneKind != 1)
            continue;
        sceneEntries[i] = new QTreeWidgetItem(QStringList(text));
        (scene->nSceneKind == 0 ? screens : windows).append(sceneEntries[i]);
        const auto known = numbered.constFind(scene);
        const QStringList ids = controlIdsTopmostFirst(scene, known != numbered.cend() ? &*known : nullptr);
        for (const QString &id : ids) {
            // A copy of a bare entry shares its empty column data: two allocations fewer.
            auto *control = new QTreeWidgetItem(bare);
            control->setText(0, id);
            sceneEntries[i]->addChild(control);
            controlEntries.append(control);
        }
    }
    screenNode->addChildren(screens);
    windowNode->addChildren(windows);
    fillRecordBranches();
    showBranchCopies();
    hideControlEntries(controlEntries);
    hideCopiedControlEntries();
    // As upDatetreeScreenItem ends; the records' entries were filled after it and stay
    // folded, as new rows do.
    tree->expandAll();
    for (QTreeWidgetItem *branch : {linkNode, recipeNode, hisdatalogNode})
        foldEntries(branch);
    VtlDrawScene *scene = host.currentScene();
    host.setControlCount(scene ? int(scene->topLevelItems().size()) : 0);
}

const QIcon &ProjectTree::recordIcon(RecordIcon kind)
{
    // Each icon file is decoded once (an .ico holds several sizes), not at every open.
    static const char *const files[] = {":/tree/images/tree/recipe.ico", ":/tree/images/tree/com.ico",
                                        ":/tree/images/tree/hisdata.ico"};
    QIcon &icon = recordIcons[kind];
    if (icon.isNull())
        icon = QIcon(QString::fromLatin1(files[kind]));
    return icon;
}

void ProjectTree::fillRecordBranches()
{
    if (!rootNode)
        return;
    dropChildren(recipeNode);
    if (doc.systemSettings) {
        for (const RecipeProperty &recipe : std::as_const(doc.systemSettings->vRecipe)) {
            auto *entry = new QTreeWidgetItem(recipeNode, QStringList(recipe.sRecipeName));
            entry->setIcon(0, recordIcon(RecipeIcon));
        }
    }

    dropChildren(linkNode);
    if (doc.systemParams) {
        const QIcon &linkIcon = recordIcon(LinkIcon);
        for (const PlcLink &link : std::as_const(doc.systemParams->plcLinks)) {
            auto *entry = new QTreeWidgetItem(linkNode, QStringList(link.sLinkName));
            entry->setIcon(0, linkIcon);
            for (const PlcProtocol &protocol : link.protocols) {
                auto *child = new QTreeWidgetItem(entry, QStringList(protocol.sDeviceName));
                child->setIcon(0, linkIcon);
            }
        }
        const QString ports = doc.systemParams->sComPortsText;
        if (!ports.contains(treeMw("COM1")) && linkNode->childCount() > 0)
            linkNode->child(0)->setFlags(linkNode->child(0)->flags() & ~Qt::ItemIsEnabled);
        if (!ports.contains(treeMw("COM2")) && linkNode->childCount() > 1)
            linkNode->child(1)->setFlags(linkNode->child(1)->flags() & ~Qt::ItemIsEnabled);
    }

    dropChildren(hisdatalogNode);
    if (doc.systemSettings) {
        for (const HisdatalogProperty &log : std::as_const(doc.systemSettings->vHisdatalog)) {
            auto *entry = new QTreeWidgetItem(hisdatalogNode, QStringList(log.sHisdatalogName));
            entry->setIcon(0, recordIcon(LogIcon));
        }
    }
}

// --- entries of scenes and controls ---

void ProjectTree::selectScreenEntry(const QString &sceneName)
{
    if (!screenNode)
        return;
    for (int row = 0; row < screenNode->childCount(); ++row) {
        const QStringList parts = screenNode->child(row)->text(0).split(QLatin1Char(':'));
        if (parts.size() >= 2 && parts.at(1) == sceneName) {
            screenNode->child(row)->setSelected(true);
            break;
        }
    }
}

void ProjectTree::addItemToSceneTree(QGraphicsItem *item, int sceneIndex)
{
    if (!item || sceneIndex < 0 || sceneIndex >= doc.sceneList.size() || sceneIndex >= kMaxScenes)
        return;
    if (doc.sceneList.at(sceneIndex)->nSceneKind == 2 || !sceneEntries[sceneIndex])
        return;
    const QString id = controlId(item);
    if (id.isEmpty())
        return;
    auto *entry = new QTreeWidgetItem(sceneEntries[sceneIndex], QStringList(id));
    controlEntries.append(entry);
    hideControlEntries(controlEntries);
}

void ProjectTree::removeItemFromTree(QGraphicsItem *item)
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
    for (int i = int(controlEntries.size()) - 1; i >= 0; --i) {
        if (controlEntries.at(i)->text(0) == id)
            controlEntries.removeAt(i);
    }
    for (int i = 0; i < doc.sceneList.size() && i < kMaxScenes; ++i)
        deleteChildrenNamed(sceneEntries[i], id);
    for (QTreeWidgetItem *copy : {screenNodeCopy, windowNodeCopy}) {
        if (!copy)
            continue;
        for (int i = 0; i < copy->childCount(); ++i)
            deleteChildrenNamed(copy->child(i), id);
    }
}

void ProjectTree::removeItemsFromTree(const QList<QGraphicsItem *> &items)
{
    for (QGraphicsItem *item : items)
        removeItemFromTree(item);
}

void ProjectTree::addControlEntry(QGraphicsItem *item, int sceneIndex)
{
    if (!item || sceneIndex < 0 || sceneIndex >= kMaxScenes || !sceneEntries[sceneIndex])
        return;
    const QString id = controlId(item);
    if (id.isEmpty())
        return;
    controlEntries.append(new QTreeWidgetItem(sceneEntries[sceneIndex], QStringList(id)));
}

QStringList ProjectTree::sceneEntryTexts() const
{
    QStringList texts;
    for (QTreeWidgetItem *branch : {screenNode, windowNode}) {
        for (int i = 0; branch && i < branch->childCount(); ++i)
            texts << branch->child(i)->text(0);
    }
    return texts;
}

QStringList ProjectTree::itemTexts() const
{
    QStringList texts;
    if (!tree)
        return texts;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        texts << (*it)->text(0);
    return texts;
}

QTreeWidgetItem *ProjectTree::currentItem() const { return tree ? tree->currentItem() : nullptr; }

QTreeWidgetItem *ProjectTree::branch(SceneKind kind) const
{
    return kind == SceneKind::Window ? windowNode : screenNode;
}

QTreeWidgetItem *ProjectTree::shownBranch(SceneKind kind) const
{
    return kind == SceneKind::Window ? windowNodeCopy : screenNodeCopy;
}

std::optional<SceneKind> ProjectTree::branchKind(const QTreeWidgetItem *node) const
{
    if (!node)
        return std::nullopt;
    for (const SceneKind kind : {SceneKind::Screen, SceneKind::Window}) {
        if (node == shownBranch(kind) || node == branch(kind))
            return kind;
    }
    return std::nullopt;
}

void ProjectTree::selectNewEntry(int sceneIndex, SceneKind kind)
{
    QTreeWidgetItem *branch = shownBranch(kind);
    if (!branch || !tree || sceneIndex < 0 || sceneIndex >= kMaxScenes || !sceneEntries[sceneIndex])
        return;
    const QString name = sceneEntries[sceneIndex]->text(0).section(QLatin1Char(':'), 1, 1);
    tree->setCurrentItem(branch->child(sceneIndex));
    tree->setFocus();
    for (int i = 0; i < branch->childCount(); ++i) {
        if (branch->child(i)->text(0).section(QLatin1Char(':'), 1, 1) == name) {
            tree->setCurrentItem(branch->child(i), 0, QItemSelectionModel::Select | QItemSelectionModel::Current);
            tree->setFocus(Qt::ActiveWindowFocusReason);
        }
    }
}

void ProjectTree::selectRestoredEntry(int sceneIndex, const QString &sceneName, SceneKind kind)
{
    QTreeWidgetItem *shown = shownBranch(kind);
    if (!shown || !tree)
        return;
    tree->setCurrentItem(sceneIndex >= 0 && sceneIndex < shown->childCount() ? shown->child(sceneIndex) : nullptr);
    tree->setFocus(Qt::MouseFocusReason);
    for (int i = 0; i < shown->childCount(); ++i) {
        const QString text = shown->child(i)->text(0);
        if (text.contains(QLatin1Char(':')) && text.section(QLatin1Char(':'), 1, 1) == sceneName) {
            tree->setCurrentItem(shown->child(i), 0, QItemSelectionModel::SelectCurrent);
            tree->setFocus(Qt::ActiveWindowFocusReason);
        }
    }
}

int ProjectTree::treeChildIndex(QTreeWidgetItem *parent, QTreeWidgetItem *child)
{
    return parent ? parent->indexOfChild(child) : -1;
}

void ProjectTree::saveTreeState()
{
    if (!tree)
        return;
    savedTreeScroll = tree->verticalScrollBar()->value();
    auto expanded = [](QTreeWidgetItem *item) { return item && item->treeWidget() && item->isExpanded(); };
    savedNodeExpanded[0] = expanded(screenNodeCopy);
    savedNodeExpanded[1] = expanded(windowNodeCopy);
    savedNodeExpanded[2] = expanded(linkNode);
    if (linkNode && linkNode->childCount() > 0)
        savedNodeExpanded[3] = expanded(linkNode->child(0));
    if (linkNode && linkNode->childCount() > 1)
        savedNodeExpanded[4] = expanded(linkNode->child(1));
    treeRestorePending = true;
}

void ProjectTree::restoreTreeState()
{
    if (!treeRestorePending)
        return;
    struct { QTreeWidgetItem *node; bool present; } nodes[] = {
        {screenNodeCopy, screenNode != nullptr},
        {windowNodeCopy, windowNode != nullptr},
        {linkNode, linkNode != nullptr},
        {linkNode ? linkNode->child(0) : nullptr, true},
        {linkNode ? linkNode->child(1) : nullptr, true},
    };
    for (int i = 0; i < 5; ++i) {
        if (nodes[i].node && nodes[i].present)
            nodes[i].node->setExpanded(savedNodeExpanded[i]);
    }
    if (tree)
        tree->verticalScrollBar()->setValue(savedTreeScroll);
    treeRestorePending = false;
}

// --- settings editors, recipes and data logs ---

bool ProjectTree::runSettingsEditor(SettingsEditors::Editor editor)
{
    if (editor < 0 || editor >= SettingsEditors::EditorCount || !SettingsEditors::runners[editor])
        return false;
    SettingsEditors::runners[editor](doc, host.dialogParent());
    return true;
}

void ProjectTree::tree_digitAlarm()
{
    if (runSettingsEditor(SettingsEditors::BitAlarmEditor))
        markModified();
}

void ProjectTree::handleCondAlarm()
{
    if (runSettingsEditor(SettingsEditors::CondAlarmEditor))
        markModified();
}

void ProjectTree::handleCreateRecipe()
{
    if (doc.noProject || !doc.systemSettings)
        return;
    if (createRecord(doc, host.dialogParent(), doc.systemSettings->vRecipe, recipeNode, doc.lastRecipe,
                     SettingsEditors::recipeRunner,
                     englishUi ? treeMw("Has reached its maximum number formula, please delete after another")
                               : treeMw("已经达到最大配方数量，请删除后再新建。"),
                     &RecipeProperty::sRecipeName))
        markModified();
}

void ProjectTree::handleCreateHisdatalog()
{
    if (doc.noProject || !doc.systemSettings)
        return;
    if (createRecord(doc, host.dialogParent(), doc.systemSettings->vHisdatalog, hisdatalogNode,
                     doc.lastHisdatalog, SettingsEditors::hisdatalogRunner,
                     englishUi ? treeMw("Date collection has full,plese deleted and built")
                               : treeMw("已经达到最大数据采集数量，请删除后再新建。"),
                     &HisdatalogProperty::sHisdatalogName))
        markModified();
}

void ProjectTree::handleDeleteRecipe(int index)
{
    bool ok = false;
    index = actionIndex(sender(), index, &ok);
    if (!ok || !doc.systemSettings || !recipeNode)
        return;
    RecipeProperty erased;
    const bool removed = index >= 0 && index < recipeNode->childCount() && index < doc.systemSettings->vRecipe.size();
    if (removed) {
        erased = doc.systemSettings->vRecipe.at(index);
        delete recipeNode->takeChild(index);
        doc.systemSettings->vRecipe.removeAt(index);
    }
    doc.undoStack->push(new DeleteRecipeCommand(*this, index, true, removed ? &erased : nullptr));
}

void ProjectTree::handleDeleteHisdatalog(int index)
{
    bool ok = false;
    index = actionIndex(sender(), index, &ok);
    if (!ok || !doc.systemSettings || !hisdatalogNode)
        return;
    HisdatalogProperty erased;
    const bool removed =
        index >= 0 && index < hisdatalogNode->childCount() && index < doc.systemSettings->vHisdatalog.size();
    if (removed) {
        erased = doc.systemSettings->vHisdatalog.at(index);
        delete hisdatalogNode->takeChild(index);
        doc.systemSettings->vHisdatalog.removeAt(index);
    }
    doc.undoStack->push(new DeleteHisdatalogDataCommand(*this, index, true, removed ? &erased : nullptr));
}

void ProjectTree::handleOpenRecipe(int index)
{
    bool ok = false;
    index = actionIndex(sender(), index, &ok);
    if (!ok || index < 0 || !doc.systemSettings || index >= doc.systemSettings->vRecipe.size() || !SettingsEditors::recipeRunner)
        return;
    RecipeProperty &record = doc.systemSettings->vRecipe[index];
    if (SettingsEditors::recipeRunner(doc, host.dialogParent(), &record, index) == QDialog::Accepted && recipeNode
        && index < recipeNode->childCount())
        recipeNode->child(index)->setText(0, record.sRecipeName);
    markModified();
}

void ProjectTree::handleOpenHisdatalog(int index)
{
    bool ok = false;
    index = actionIndex(sender(), index, &ok);
    if (!ok || index < 0 || !doc.systemSettings || index >= doc.systemSettings->vHisdatalog.size()
        || !SettingsEditors::hisdatalogRunner)
        return;
    HisdatalogProperty &record = doc.systemSettings->vHisdatalog[index];
    if (SettingsEditors::hisdatalogRunner(doc, host.dialogParent(), &record, index) == QDialog::Accepted && hisdatalogNode
        && index < hisdatalogNode->childCount())
        hisdatalogNode->child(index)->setText(0, record.sHisdatalogName);
    markModified();
}

// --- double click ---

void ProjectTree::treeItemLDclick(QTreeWidgetItem *item, int column)
{
    Q_UNUSED(column)
    if (!item || !(item->flags() & Qt::ItemIsEnabled) || doc.compiling || !tree)
        return;
    QTreeWidgetItem *current = tree->currentItem();
    QTreeWidgetItem *parent = current ? current->parent() : nullptr;
    if (!parent || doc.noProject)
        return;
    const QString text = current->text(0);
    if (parent == startScreenNode) {
        emit startScreenActivated();
        return;
    }
    // A screen opens scrolled to its corner, a window as it was.
    if (const std::optional<SceneKind> kind = branchKind(parent)) {
        emit sceneEntryActivated(text, *kind == SceneKind::Screen);
        return;
    }

    // Settings nodes are told apart by identity: their texts change with the language.
    const struct { QTreeWidgetItem *node; SettingsEditors::Editor editor; } editors[] = {
        {systemParamNode, SettingsEditors::SystemParamEditor},   {panelStatusNode, SettingsEditors::PanelStatusEditor},
        {plcControlNode, SettingsEditors::PlcControlEditor},     {clockNode, SettingsEditors::ClockEditor},
        {fileProtectionNode, SettingsEditors::FileProtectionEditor},
        {dataTransferNode, SettingsEditors::DataTransferEditor}, {bitAlarmNode, SettingsEditors::BitAlarmEditor},
        {condAlarmNode, SettingsEditors::CondAlarmEditor},       {globalMacroNode, SettingsEditors::GlobalMacroEditor},
        {initMacroNode, SettingsEditors::InitMacroEditor},
    };
    for (const auto &e : editors) {
        if (item == e.node) {
            if (runSettingsEditor(e.editor))
                markModified();
            return;
        }
    }
    if (item == languageNode) {
        if (doc.systemSettings) {
            MulLanProperty &stored = doc.systemSettings->mullanproperty;
            MulLanguageBlock block;
            block.m_nLanNum = stored.m_nLanNum;
            block.m_nCurLan = stored.m_nCurLan;
            block.m_nCurLanNum = stored.m_nCurLanNum;
            block.m_nInit = stored.m_nInit;
            block.languageNames = QVector<QString>(stored.vLanguageName.cbegin(), stored.vLanguageName.cend());
            Vtl_MulLanguageDlg dialog(doc, host.dialogParent(), &block);
            if (VtlDialogs::execDialog(dialog) == QDialog::Accepted) {
                stored.m_nLanNum = block.m_nLanNum;
                stored.m_nCurLan = block.m_nCurLan;
                stored.m_nCurLanNum = block.m_nCurLanNum;
                stored.m_nInit = block.m_nInit;
                stored.vLanguageName = QStringList(block.languageNames.cbegin(), block.languageNames.cend());
            }
        }
        markModified();
        return;
    }
    if (item == cloudNode) {
        if (doc.systemSettings) {
            int index = doc.systemSettings->m_nCloudIndex;
            Vtl_CloudPropertyDlg dialog(host.dialogParent(), &index);
            VtlDialogs::execDialog(dialog);
            doc.systemSettings->m_nCloudIndex = index;
        }
        markModified();
        return;
    }
    if (parent == linkNode) {
        host.openLink(text);
        markModified();
        return;
    }
    if (parent->parent() == linkNode) {
        host.openProtocol(parent->text(0), text);
        markModified();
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

// --- context menus ---

void ProjectTree::showLinkMenu()
{
    QMenu menu(tree);
    connect(addEntry(menu, "打开", "Open"), &QAction::triggered, this, [this] { host.editCurrentLink(); });
    connect(addEntry(menu, "增加协议", "Add Agreement"), &QAction::triggered, this, [this] { host.addProtocol(); });
    SceneHost::runMenu(menu);
}

void ProjectTree::showDelMenu()
{
    QMenu menu(tree);
    connect(addEntry(menu, "打开", "Open"), &QAction::triggered, this, [this] { host.openCurrentProtocol(); });
    connect(addEntry(menu, "删除", "delete"), &QAction::triggered, this, [this] { host.deleteProtocol(); });
    SceneHost::runMenu(menu);
}

void ProjectTree::showAlarmLoginMenu()
{
    QMenu menu(tree);
    connect(addEntry(menu, "新增报警登录", "Add AlarmLogin"), &QAction::triggered, this, &ProjectTree::tree_digitAlarm);
    SceneHost::runMenu(menu);
}

void ProjectTree::showMacroNodeMenu()
{
    QMenu menu(tree);
    connect(addEntry(menu, "添加宏指令", "AddMacro"), &QAction::triggered, this, [this] { host.addMacro(); });
    connect(addEntry(menu, "打开宏指令编辑器", "Open MacroEdit"), &QAction::triggered, this,
            [this] { host.openMacroEditor(); });
    SceneHost::runMenu(menu);
}

void ProjectTree::showBranchMenu(SceneKind kind)
{
    QMenu menu(tree);
    QAction *entry = kind == SceneKind::Window ? addEntry(menu, "新建窗口", "NewWindow")
                                               : addEntry(menu, "新建画面", "NewScreen");
    connect(entry, &QAction::triggered, this, [this, kind] { emit newSceneRequested(kind); });
    SceneHost::runMenu(menu);
}

void ProjectTree::showStartScreenMenu()
{
    QMenu menu(tree);
    const bool present =
        doc.systemParams && doc.systemParams->bStartScreen && !doc.systemParams->sStartScreenPicture.isEmpty();
    QAction *entry = present ? addEntry(menu, "修改/删除启动画面", "Modify/delete start screen")
                             : addEntry(menu, "添加启动画面", "Add StartScreen");
    connect(entry, &QAction::triggered, this, &ProjectTree::startScreenRequested);
    SceneHost::runMenu(menu);
}

void ProjectTree::showSceneMenu(SceneKind kind)
{
    QMenu menu(tree);
    const struct { const char *chinese, *english; void (ProjectTree::*request)(SceneKind); } entries[] = {
        {"打开(&O)", "Open(&O)", &ProjectTree::openSceneRequested},
        {"删除(&D)", "Delete(&D)", &ProjectTree::deleteSceneRequested},
        {"属性(&P)", "Property(&P)", &ProjectTree::scenePropertyRequested},
        {"复制(&C)", "Copy(&C)", &ProjectTree::copySceneRequested},
    };
    for (const auto &e : entries) {
        const auto request = e.request;
        connect(addEntry(menu, e.chinese, e.english), &QAction::triggered, this,
                [this, request, kind] { emit (this->*request)(kind); });
    }
    SceneHost::runMenu(menu);
}

void ProjectTree::SlotItemClicked(QTreeWidgetItem *item, int column)
{
    Q_UNUSED(column)
    if (QApplication::mouseButtons() != Qt::RightButton || doc.compiling || !tree)
        return;
    QTreeWidgetItem *current = tree->currentItem();
    QTreeWidgetItem *parent = current ? current->parent() : nullptr;
    if (!parent)
        return;
    const QString text = current->text(0);
    if (text == treeMw("触摸屏") || text.isEmpty() || doc.noProject)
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
    } else if (const std::optional<SceneKind> branchOf = branchKind(current)) {
        showBranchMenu(*branchOf);
        if (*branchOf == SceneKind::Window)
            markModified();
    } else if (current == startScreenNode) {
        showStartScreenMenu();
    } else if (const std::optional<SceneKind> entryOf = branchKind(parent)) {
        emit sceneEntryActivated(text, false);
        showSceneMenu(*entryOf);
    } else if (item && (item == recipeNode || item == hisdatalogNode)) {
        QMenu menu;
        if (item == recipeNode)
            connect(addEntry(menu, "新建配方", "New Recipe"), &QAction::triggered, this, &ProjectTree::handleCreateRecipe);
        else
            connect(addEntry(menu, "新建数据采集", "New DataCollect"), &QAction::triggered, this,
                    &ProjectTree::handleCreateHisdatalog);
        SceneHost::runMenu(menu);
    } else if (item && item->parent() && (item->parent() == recipeNode || item->parent() == hisdatalogNode)) {
        const bool recipe = item->parent() == recipeNode;
        const int row = treeChildIndex(item->parent(), item);
        QMenu menu;
        QAction *open = addEntry(menu, "打开", "Open");
        QAction *remove = recipe ? addEntry(menu, "删除", "Delete") : addEntry(menu, "删除", "Delte");
        open->setData(row);
        remove->setData(row);
        // The slots take the row from the triggering action.
        connect(open, SIGNAL(triggered()), this, recipe ? SLOT(handleOpenRecipe()) : SLOT(handleOpenHisdatalog()));
        connect(remove, SIGNAL(triggered()), this, recipe ? SLOT(handleDeleteRecipe()) : SLOT(handleDeleteHisdatalog()));
        SceneHost::runMenu(menu);
    }
}
