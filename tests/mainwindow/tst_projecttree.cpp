// The project tree, the screen list with its combo and tabs, item IDs, and the screen and
// window operations: on a project with its tree and screen actions, and through the main
// window where its frame takes part (languages, the combo, the wiring of scenes).
#include "common/testenv.h"
#include "common/testmain.h"
#include "core/globals.h"
#include "core/modelcatalogue.h"
#include "core/plclink.h"
#include "core/startup.h"
#include "core/vtldialogs.h"
#include "editor/editcommand.h"
#include "controls/mfbutton/mfbtnitem.h"
#include "controls/switch/switchitem.h"
#include "editor/vtldrawscene.h"
#include "format/controlpara.h"
#include "format/mfbutton.h"
#include "items/controlids.h"
#include "items/qitemgroup.h"
#include "items/qrectbasicitem.h"
#include "items/qrectitem.h"
#include "mainwindow/mainwindow.h"
#include "project/projectactions.h"
#include "project/projectfile.h"
#include "mainwindow/mytreewidget.h"
#include "dialogs/screens/screendialogs.h"
#include "mainwindow/screensfixture.h"
#include "newproject/midifylogo.h"
#include "ui_mainwindow.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGraphicsView>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidgetItemIterator>
#include <QUndoStack>
#include <QtTest>
#include <functional>
#include <malloc.h>

namespace {

// Makes a bare control: an item group whose data key 66537 holds a list of empty strings, with the
// ID at index 19. The entries count must be at least 20, since a shorter list has no index 19 to
// write to. An empty id gives a list that is long enough but names no control. The item belongs to
// the caller until a scene or a group takes it in.
QItemGroup *control(const QString &id, int entries = 60)
{
    auto *item = new QItemGroup;
    QStringList list;
    for (int i = 0; i < entries; ++i)
        list << QString();
    list[19] = id;
    item->setData(66537, list);
    return item;
}

// A main window with a project of scenes named and numbered in list order.
struct Window
{
    // Members are built in this order and destroyed in reverse, so the environment exists before
    // the main window starts and is still there while the window goes down.
    TestEnv env;
    MainWindow w;
    // These records are declared after the window and so die before it. The project only borrows
    // their addresses, which is why the destructor has to take them back.
    SystemSettings settings;
    SystemParams params;
    ProjectInfo info;
    ProjectTree &tree = *w.treeActions;
    ScreenActions &screens = *w.screenActions;

    // Gives the window's project its records and marks it open, then adds one scene for each kind
    // given. No tree entries are asked for here; a test that needs them calls openPro_reTreeCtl()
    // itself.
    explicit Window(const QList<int> &kinds = {})
    {
        w.project->systemSettings = &settings;
        w.project->systemParams = &params;
        w.project->projectInfo = &info;
        w.project->noProject = false;
        for (int i = 0; i < kinds.size(); ++i) {
            screens.createSceneAndView(0, 800, 480);
            // createSceneAndView() appends the scene to the list and hands nothing back here, so
            // the new one is picked up as the last.
            VtlDrawScene *scene = w.project->sceneList.last();
            scene->nSceneKind = kinds.at(i);
            // The number is the list index padded to three digits, as in "002" for i = 2. The name
            // carries the plain index, so {0, 1, 0} gives Screen0, Window1 and Screen2. Any kind
            // other than 0 is named Window, a keyboard too.
            scene->sceneNumber = QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'));
            scene->sceneName = (kinds.at(i) == 0 ? QStringLiteral("Screen%1") : QStringLiteral("Window%1")).arg(i);
        }
    }
    ~Window()
    {
        // The undo steps go first, while the scenes and records they may refer to still exist. The
        // pointers are then set to null because the records are destroyed before the window, whose
        // project would otherwise hold dangling addresses.
        w.project->undoStack->clear();
        w.project->systemSettings = nullptr;
        w.project->systemParams = nullptr;
        w.project->projectInfo = nullptr;
    }
    VtlDrawScene *scene(int i) { return w.project->sceneList.at(i); }
};


// --- the tree as the open and the close built it before they were made faster, the reference
// the tree is held to (the same rows, order, states, icons and entry lists) ---

QString oldControlId(const QGraphicsItem *item)
{
    // Data that is missing or is no list converts to an empty list, and a list of 19 entries ends
    // at index 18. Both give an empty ID, which callers read as "no control".
    const QStringList list = item->data(66537).toStringList();
    return list.size() >= 20 ? list.at(19) : QString();
}

// Sets the hidden flag on the rows two levels below each copied branch, which are the control
// rows; the scene rows between them keep their state. A null copy ends the inner loop before it
// starts.
void oldShowCopies(ProjectTree &t, bool hidden)
{
    for (QTreeWidgetItem *copy : {t.screenNodeCopy, t.windowNodeCopy}) {
        for (int i = 0; copy && i < copy->childCount(); ++i) {
            QTreeWidgetItem *entry = copy->child(i);
            for (int k = 0; k < entry->childCount(); ++k)
                entry->child(k)->setHidden(hidden);
        }
    }
}

// Collapses every row below the node at every depth but leaves the node itself as it was. A null
// node is accepted.
void oldFold(QTreeWidgetItem *node)
{
    for (int i = 0; node && i < node->childCount(); ++i) {
        node->child(i)->setExpanded(false);
        oldFold(node->child(i));
    }
}

// The reference for openPro_reTreeCtl(). It fills the real branches from the scene list, clones
// them into the visible copies, hides the real ones and the control rows, and then sets the
// expansion. It works on the same ProjectTree members as the real open, so describeTree() can read
// both trees alike.
void oldOpen(ScreensFixture &f)
{
    ProjectTree &t = f.tree;
    Project &doc = f.project;
    t.widget()->expandAll();
    t.screenNode->takeChildren();
    t.startScreenNode->takeChildren();
    if (doc.startScene)
        t.startScreenEntry = new QTreeWidgetItem(t.startScreenNode, QStringList(QCoreApplication::translate("MainWindow", "启动")));
    QList<QTreeWidgetItem *> screens, windows;
    // Slots are indexed by position in the scene list, and the slot array has kMaxScenes places,
    // so scenes past that get no row.
    const int n = qMin<int>(doc.sceneList.size(), ProjectTree::kMaxScenes);
    for (int i = 0; i < n; ++i) {
        VtlDrawScene *scene = doc.sceneList.at(i);
        // A scene of another kind, such as a keyboard, gets no row. Its slot is left alone and the
        // later scenes still use their own list index, so with kinds {0, 1, 2, 0} the last screen
        // sits in slot 3, not 2.
        if (scene->nSceneKind != 0 && scene->nSceneKind != 1)
            continue;
        t.sceneEntries[i] = new QTreeWidgetItem(QStringList(scene->sceneNumber + QLatin1Char(':') + scene->sceneName));
        (scene->nSceneKind == 0 ? screens : windows).append(t.sceneEntries[i]);
        // items() lists children as well as top-level items, topmost first. That order becomes the
        // order of the control rows, so a control inside a user group gets a row of its own
        // without any walk through the group.
        const QList<QGraphicsItem *> items = scene->items();
        for (QGraphicsItem *item : items) {
            const QString id = oldControlId(item);
            // A user group is passed over even when its list holds an ID; its members come up
            // separately in the same loop.
            if (!id.isEmpty() && !EditCommand::isUserGroup(item))
                t.controlEntries.append(new QTreeWidgetItem(t.sceneEntries[i], QStringList(id)));
        }
    }
    t.screenNode->addChildren(screens);
    t.windowNode->addChildren(windows);
    doc.notifyRecordsChanged();
    oldShowCopies(t, false);
    // Deleting a tree item takes it out of its parent and frees its children, so the earlier
    // copies leave nothing under the root. After a close these pointers hold detached placeholder
    // rows, which can be deleted the same way.
    delete t.screenNodeCopy;
    delete t.windowNodeCopy;
    t.screenNode->setHidden(true);
    t.windowNode->setHidden(true);
    // clone() copies the branch with all its rows, so it has to run after the scene and control
    // rows are in place. From here the copies hold rows of their own, and a change to a real row
    // does not reach them.
    t.screenNodeCopy = t.screenNode->clone();
    t.windowNodeCopy = t.windowNode->clone();
    // Rows 1 and 2 put the copies directly after the connection branch and ahead of the hidden
    // real branches.
    t.rootNode->insertChild(1, t.screenNodeCopy);
    t.rootNode->insertChild(2, t.windowNodeCopy);
    t.screenNodeCopy->setHidden(false);
    t.windowNodeCopy->setHidden(false);
    for (QTreeWidgetItem *control : std::as_const(t.controlEntries))
        control->setHidden(true);
    // The real control rows are hidden through controlEntries, which does not know the cloned
    // ones. Those have to be reached through the copies.
    oldShowCopies(t, true);
    // Expansion belongs to the view, and freshly inserted rows start collapsed, so this comes
    // after the copies are in. The three record branches are folded again afterwards, because
    // expandAll() opens them too.
    t.widget()->expandAll();
    for (QTreeWidgetItem *branch : {t.linkNode, t.recipeNode, t.hisdatalogNode})
        oldFold(branch);
    // The control count covers top-level items alone, so a user group counts once whatever it
    // holds. Without a current scene it is 0.
    VtlDrawScene *scene = f.currentScene();
    f.setControlCount(scene ? int(scene->topLevelItems().size()) : 0);
}

// The reference for reTree_ScreenAndWindow(). It shows the hidden rows again, replaces the copies
// with detached placeholders, frees the scene rows, and then empties the project: recipes, scenes,
// start screen and undo steps.
void oldClose(ScreensFixture &f)
{
    ProjectTree &t = f.tree;
    Project &doc = f.project;
    oldShowCopies(t, false);
    // This has to run before the scene rows are freed: the control rows are their children and die
    // with them, which would leave these pointers dangling.
    for (QTreeWidgetItem *control : std::as_const(t.controlEntries))
        control->setHidden(false);
    delete t.screenNodeCopy;
    delete t.windowNodeCopy;
    t.screenNodeCopy = new QTreeWidgetItem(0);
    t.windowNodeCopy = new QTreeWidgetItem(0);
    t.screenNode->setHidden(false);
    t.windowNode->setHidden(false);
    // Collects the scene rows before any is freed. The loop goes by reference so that each slot is
    // set to null at the same time, and the set then tells which rows are still to be deleted.
    QSet<QTreeWidgetItem *> entries;
    for (QTreeWidgetItem *&entry : t.sceneEntries) {
        if (entry)
            entries.insert(entry);
        entry = nullptr;
    }
    // A branch that holds nothing but known scene rows is emptied in one call. If a row of another
    // origin sits among them, the branch is skipped and its scene rows are deleted one by one
    // further down, which leaves the foreign row in place.
    for (QTreeWidgetItem *branch : {t.screenNode, t.windowNode}) {
        bool onlyEntries = branch->childCount() > 0;
        for (int row = 0; onlyEntries && row < branch->childCount(); ++row)
            onlyEntries = entries.contains(branch->child(row));
        if (!onlyEntries)
            continue;
        for (QTreeWidgetItem *entry : branch->takeChildren()) {
            // A row freed here must leave the set, or qDeleteAll() below would delete it a second
            // time.
            entries.remove(entry);
            delete entry;
        }
    }
    qDeleteAll(entries);
    // The list is emptied without deleting anything: control rows under a scene row were freed
    // with it, and one that hangs elsewhere still belongs to its parent.
    t.controlEntries.clear();
    delete t.startScreenEntry;
    t.startScreenEntry = nullptr;
    t.startScreenNode->setHidden(false);
    t.widget()->collapseAll();
    doc.systemSettings->vRecipe.clear();
    qDeleteAll(doc.sceneList);
    doc.sceneList.clear();
    delete doc.startScene;
    doc.startScene = nullptr;
    doc.undoStack->clear();
    f.clearItemFields();
}

// Every row of the tree, hidden ones too, by depth in tree order: its text, states, icon (by
// picture, numbered as first seen), which node or entry it is; then the entry lists.
QStringList describeTree(ScreensFixture &f)
{
    // Turns the tree into text so that two trees with different pointers can be compared row by
    // row. The last two lines are the control entry list and the control count, a position the
    // tests rely on when they read the list from the end.
    ProjectTree &t = f.tree;
    QList<QImage> pictures;
    // Compares icons by their pixels at 16 by 16, because equal pictures loaded for two trees need
    // not share a cache key. The first picture met is 0, the next new one 1, and a row without an
    // icon shows "-". Both trees are walked in the same order, so equal trees get equal numbers.
    const auto picture = [&](const QIcon &icon) {
        if (icon.isNull())
            return QStringLiteral("-");
        const QImage image = icon.pixmap(16, 16).toImage();
        qsizetype k = pictures.indexOf(image);
        if (k < 0) {
            k = pictures.size();
            pictures << image;
        }
        return QString::number(k);
    };
    // Names the rows the ProjectTree members point at, so the text also shows whether a member
    // points at the right row and not just at one with the same label. A member that is null adds
    // a null key, which no row can match.
    QHash<const QTreeWidgetItem *, QString> names = {{t.screenNode, "screenNode"}, {t.windowNode, "windowNode"},
                                                     {t.screenNodeCopy, "screenCopy"}, {t.windowNodeCopy, "windowCopy"},
                                                     {t.startScreenEntry, "startEntry"}};
    for (int i = 0; i < ProjectTree::kMaxScenes; ++i) {
        if (t.sceneEntries[i])
            names.insert(t.sceneEntries[i], QStringLiteral("slot%1").arg(i));
    }
    QStringList rows;
    // The iterator without flags visits hidden and collapsed rows as well, so a wrong hidden state
    // cannot drop a row from the description.
    for (QTreeWidgetItemIterator it(&f.treeWidget); *it; ++it) {
        QTreeWidgetItem *row = *it;
        int depth = 0;
        for (QTreeWidgetItem *p = row->parent(); p; p = p->parent())
            ++depth;
        // Two spaces for each level. A control in a real branch lies at depth 3 (root, branch,
        // scene, control), so its line starts with six spaces, as in "      SB0005 hidden icon -".
        rows << QString(depth * 2, QLatin1Char(' ')) + row->text(0) + (row->isHidden() ? " hidden" : "")
                    + (row->isExpanded() ? " expanded" : "") + (row->isDisabled() ? " disabled" : "")
                    + (row == f.treeWidget.currentItem() ? " current" : "") + " icon " + picture(row->icon(0))
                    + (names.contains(row) ? " = " + names.value(row) : QString());
    }
    QStringList controls;
    // Lists the control entries in their own order, each with the slot of its scene row, such as
    // "slot0/SB0001". A row that has left the widget is marked "outside", so an entry kept too
    // long shows up.
    for (QTreeWidgetItem *entry : std::as_const(t.controlEntries)) {
        QTreeWidgetItem *scene = entry->parent();
        controls << (scene ? names.value(scene, scene->text(0)) : QStringLiteral("none")) + "/" + entry->text(0)
                        + (entry->treeWidget() ? "" : " outside");
    }
    rows << "controls: " + controls.join(QLatin1Char(' '));
    rows << QStringLiteral("control count %1").arg(f.controlCount);
    return rows;
}

// Controls as users leave them: stacked by z and, at equal z, by the order they joined; inside
// user groups at every depth, one stacked behind its group; parts without an ID, a part with
// one, a user group with an ID of its own, lists too short to hold one; movable and locked.
QStringList idList(const QString &id)
{
    QStringList list(60);
    list[19] = id;
    return list;
}

// Fills an empty project with the same content each time, so two fixtures can be built alike and
// compared. Names and numbers come from the list position, so scenes already present would shift
// them. The records at the end are assigned, not appended, and a second fill after a close does
// not double them.
void fillProject(ScreensFixture &f)
{
    // Positions 0, 2 and 5 are screens, 1 and 4 are windows, and 3 is a keyboard. Five of the six
    // scenes therefore get a row, which is the count the retired rows are checked against later.
    for (int kind : {0, 1, 0, 2, 1, 0}) {
        f.screens.createSceneAndView(0, 800, 480);
        VtlDrawScene *s = f.project.sceneList.last();
        const int i = int(f.project.sceneList.size()) - 1;
        s->nSceneKind = kind;
        s->sceneNumber = QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'));
        s->sceneName = QStringLiteral("S%1").arg(i);
    }
    auto movable = [](QGraphicsItem *item, bool on) {
        item->setFlag(QGraphicsItem::ItemIsMovable, on);
        return item;
    };
    // Puts the members into a group and sets the mark under key 66536 that the tests use for a
    // user group. Without the mark the group would count as an ordinary item, as control() makes
    // them.
    auto userGroup = [](std::initializer_list<QGraphicsItem *> members) {
        auto *group = new QItemGroup;
        for (QGraphicsItem *m : members)
            group->addToGroup(m);
        group->setData(66536, 199);
        return group;
    };
    VtlDrawScene *s0 = f.scene(0);
    s0->addItemWithZ(movable(control("SB0001"), true), 3);
    s0->addItemWithZ(movable(control("SB0002"), false), 1);
    s0->addItemWithZ(movable(control("MF0003"), true), 3);   // ties with SB0001: joined after it
    QItemGroup *parted = control("SB0004");
    parted->addToGroup(new QRectItem(QRectF(0, 0, 5, 5), nullptr));
    parted->addToGroup(control("SB0005"));                    // a part with a list of its own
    s0->addItemWithZ(parted, 2);
    QItemGroup *behind = control("SB0006");
    QItemGroup *inner = userGroup({behind, control("SB0007")});
    // Flagged to lie behind its parent, SB0006 comes after its whole group in the list from the
    // top: SB0008, SB0009, SB0007, SB0006.
    behind->setFlag(QGraphicsItem::ItemStacksBehindParent, true);
    QItemGroup *raised = control("SB0008");
    QItemGroup *outer = userGroup({raised, inner, control("SB0009")});
    // A member's z counts among its siblings. SB0008 moves ahead of SB0009, which joined later,
    // but does not rise above scene items that lie over the outer group at z 4.
    raised->setZValue(5);
    outer->setData(66537, idList("UG0010"));                  // a user group is never listed
    s0->addItemWithZ(outer, 4);
    auto *tooShort = new QItemGroup;
    tooShort->setData(66537, QStringList(19, "SB0011"));      // too short to hold an ID
    s0->addItemWithZ(tooShort, 5);
    s0->addItemWithZ(control("", 30), 5);
    s0->addItemWithZ(new QRectItem(QRectF(0, 0, 9, 9), nullptr), 0);
    // A list held as plain values reads as well: twenty entries hold an ID, nineteen none.
    for (int entries : {20, 19}) {
        QVariantList values(entries, QString());
        // With 20 entries the value lands at index 19 and is read as the ID PV0020. With 19 it
        // lands at index 18, where no ID is looked for, so PV0019 must not appear in any list.
        values[qMin(19, entries - 1)] = QStringLiteral("PV%1").arg(entries, 4, 10, QLatin1Char('0'));
        auto *held = new QItemGroup;
        held->setData(66537, values);
        // The z values 26 and 25 lie above everything else on this screen, so PV0020 is the first
        // control listed.
        s0->addItemWithZ(held, 6 + entries);
    }
    // A control of ID parts stacked in front of it, and a user group of one member stacked behind it.
    QItemGroup *front = control("SB0040");
    // Parts lie in front of their group and the last to join is on top, so the list runs SB0042,
    // SB0041, SB0040.
    front->addToGroup(control("SB0041"));
    front->addToGroup(control("SB0042"));
    s0->addItemWithZ(front, 8);
    QItemGroup *behindOnly = control("SB0043");
    behindOnly->setFlag(QGraphicsItem::ItemStacksBehindParent, true);
    s0->addItemWithZ(userGroup({behindOnly}), 9);
    auto *shapeWithId = new QRectItem(QRectF(0, 0, 9, 9), nullptr);
    shapeWithId->setData(66537, idList("SB0012"));
    // Shares z 2 with SB0004 and joins after it, so SB0012 comes ahead of that group and its part:
    // SB0012, SB0005, SB0004.
    s0->addItemWithZ(shapeWithId, 2);
    f.scene(1)->addItemWithZ(movable(control("SB0013"), false), 1);
    f.scene(1)->addItemWithZ(userGroup({control("SB0014"), control("SB0015")}), 1);
    // Top-level controls alone, each at a z of its own; then with a user group among them.
    for (const auto &[id, z] : {std::pair{"SB0020", 2.0}, {"SB0021", 7.0}, {"SB0022", -2.0}})
        f.scene(2)->addItemWithZ(control(id), z);
    f.scene(2)->addItemWithZ(new QRectItem(QRectF(0, 0, 9, 9), nullptr), 3);
    QItemGroup *lifted = control("SB0031");
    f.scene(4)->addItemWithZ(userGroup({control("SB0030"), lifted}), 1);
    lifted->setZValue(3);   // members at z values of their own too
    f.scene(4)->addItemWithZ(control("SB0032"), 4);
    f.scene(4)->addItemWithZ(control("SB0033"), 0.5);
    f.scene(3)->addItemWithZ(control("KY0016"), 1);           // a keyboard has no entry
    // Twelve controls share three z values, so each z holds four that only the order of joining
    // separates. At z 2 are c = 2, 5, 8 and 11, listed from the top as SB0111, SB0108, SB0105,
    // SB0102.
    for (int c = 0; c < 12; ++c)
        f.scene(5)->addItemWithZ(movable(control(QStringLiteral("SB%1").arg(100 + c, 4, 10, QLatin1Char('0'))), c % 2),
                                 c % 3);
    f.screens.createStartSceneAndView(0, 800, 480);
    RecipeProperty recipe;
    recipe.sRecipeName = "R1";
    // Two recipes with one name, and below two equal devices on one link: the branches must show a
    // row for each record and not merge equal names.
    f.settings.vRecipe = {recipe, recipe};
    HisdatalogProperty log;
    log.sHisdatalogName = "Log1";
    f.settings.vHisdatalog = {log};
    PlcLink com1, com2;
    com1.sLinkName = "COM1";
    com2.sLinkName = "COM2";
    PlcProtocol device;
    device.sDeviceName = "PLC1";
    com1.protocols << device << device;
    com2.protocols << device;
    f.params.plcLinks = {com1, com2};
    // Names COM1 alone as a port. The tree shows a link that is not named here as disabled, so the
    // two links give rows in both states.
    f.params.sComPortsText = "COM1";
}

} // namespace

class TestProjectTree : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // The language flag is global and outlives a test, so each test starts from Chinese, the
        // language most expected texts are written in.
        englishUi = false;
        Startup::registerMetaTypes();
    }
    void cleanup()
    {
        // The answerers are lambdas that often capture a test's locals by reference. They must be
        // gone before the next test, or a dialog there would call into variables that no longer
        // exist.
        VtlDialogs::setBoxAnswerer({});
        VtlDialogs::setDialogAnswerer({});
        englishUi = false;
    }
    void fixedNodesInBothLanguages();
    void initMacroTextAtBuild();
    void openFillsTreeAndRefreshKeepsCopies();
    void openAndCloseBuildTheTreeAsBefore();
    void rowsKeptForLaterGoWithTheTree();
    void controlEntriesUseOneThreshold();
    void resetEmptiesTheProject();
    void entrySlotsFollowTheSceneList();
    void setCurrentSceneFindsByName();
    void switchingByTreeComboAndTab();
    void nextAndPrevious();
    void itemIdsAtEveryDepth();
    void scenesSizedByModelAndOrientation();
    void sceneIndexOfEntry_data();
    void sceneIndexOfEntry();
    void nameTakenAsksOnce();
    void renameAndRenumberScreenReferences();
    void deleteScreenRulesAndFirstScreen();
    void renameFollowsFirstScreen();
    void renameCarriesEveryScreenReference_data();
    void renameCarriesEveryScreenReference();
    void refuses201stScene();
    void newScreenFlow();
    void startScreenOnAndOff();
    void everySceneIsWiredOnce();
    void pointDragInNewSceneIsUndoable();
    void openedScreensPushUndoSteps();
    void reopenGivesBackWhatTheProjectHeld();
    void reopenInAShownWindowShowsItsTabs();
};

void TestProjectTree::fixedNodesInBothLanguages()
{
    // Goes through the main window and not the fixture because the language actions belong to its
    // menus. The order of the children matters as much as the texts, since the lists are compared
    // as a whole.
    Window f;
    MainWindow &w = f.w;
    ProjectTree &t = f.tree;
    QCOMPARE(w.projectTree->topLevelItemCount(), 1);
    QCOMPARE(childTexts(t.rootNode), (QStringList{"连接设置", "画面", "窗口", "启动画面", "系统设置", "数据采集",
                                                  "报警登录", "宏指令", "配方", "资料传输"}));
    QCOMPARE(childTexts(t.systemSettingsNode),
             (QStringList{"参数设置", "HMI状态", "PLC控制", "时钟", "文件保护", "语言设置", "无线设置"}));
    QCOMPARE(childTexts(t.macroNode), (QStringList{"全局宏", "初始化宏"}));
    // Equal cache keys mean that the rows share one icon, not merely icons that look alike.
    QCOMPARE(t.bitAlarmNode->icon(0).cacheKey(), t.alarmNode->icon(0).cacheKey());
    QCOMPARE(t.condAlarmNode->icon(0).cacheKey(), t.alarmNode->icon(0).cacheKey());
    QCOMPARE(w.projectTree->focusPolicy(), Qt::NoFocus);

    w.ui->action_english->trigger();
    QCOMPARE(childTexts(t.rootNode), (QStringList{"Connection Settings", "Screen", "Window", "StartScreen",
                                                  "System Settings", "Data Collection", "Alarm Login", "Macro",
                                                  "Recipe", "Data Transfer"}));
    QCOMPARE(t.rootNode->text(0), QString("Settings"));
    // The leading space is part of this text and of the WIFI one below, so a trimmed label would
    // fail the comparison.
    QCOMPARE(t.clockNode->text(0), QString(" clockSetting"));
    QCOMPARE(t.cloudNode->text(0), QString(" WIFI"));
    QCOMPARE(t.initMacroNode->text(0), QString("InitMacro"));
    // The branches the tree shows once a project is open are copies made in English here.
    t.upDatetreeScreenItem();
    QCOMPARE(t.screenNodeCopy->text(0), QString("Screen"));
    w.ui->action_chinese->trigger();
    QCOMPARE(t.screenNode->text(0), QString("画面"));
    QCOMPARE(t.screenNodeCopy->text(0), QString("画面"));
    QCOMPARE(t.windowNodeCopy->text(0), QString("窗口"));
}

void TestProjectTree::initMacroTextAtBuild()
{
    // The constructor's language pass renames it at once; the build text is seen before.
    englishUi = true;
    TestEnv env;
    MainWindow w;
    QCOMPARE(w.treeActions->initMacroNode->text(0), QString("InitMacro"));
    QCOMPARE(w.treeActions->cloudNode->text(0), QString(" WIFI"));
    // The catalogue in force outlives the window: the next tests build their trees in Chinese.
    w.ui->action_chinese->trigger();
}

void TestProjectTree::openFillsTreeAndRefreshKeepsCopies()
{
    // The false leaves the opening of the tree to the test, so scenes, records and the start
    // screen can be put in place first and openPro_reTreeCtl() finds them all.
    ScreensFixture f({0, 1, 2, 0}, false);
    ProjectTree &t = f.tree;
    f.scene(0)->addItemWithZ(control("SB0001"));
    f.scene(1)->addItemWithZ(control("MF0002"));
    f.scene(2)->addItemWithZ(control("SB0003"));
    RecipeProperty recipe;
    recipe.sRecipeName = "R1";
    f.settings.vRecipe << recipe;
    HisdatalogProperty log;
    log.sHisdatalogName = "Log1";
    f.settings.vHisdatalog << log;
    PlcLink com1, com2;
    com1.sLinkName = "COM1";
    com2.sLinkName = "COM2";
    PlcProtocol device;
    device.sDeviceName = "PLC1";
    com1.protocols << device;
    f.params.plcLinks = {com1, com2};
    f.params.sComPortsText = "COM1";
    f.screens.createStartSceneAndView(0, 800, 480);

    // One call has to fill the scene branches, the start screen and the record branches. The
    // keyboard at position 2 leaves an empty slot there and does not shift Screen3 out of slot 3.
    t.openPro_reTreeCtl();
    QCOMPARE(childTexts(t.screenNode), (QStringList{"000:Screen0", "003:Screen3"}));
    QCOMPARE(childTexts(t.windowNode), QStringList{"001:Window1"});
    QCOMPARE(t.sceneEntries[2], nullptr);
    QCOMPARE(childTexts(t.startScreenNode), QStringList{"启动"});
    QCOMPARE(childTexts(t.recipeNode), QStringList{"R1"});
    QCOMPARE(childTexts(t.hisdatalogNode), QStringList{"Log1"});
    QCOMPARE(childTexts(t.linkNode), (QStringList{"COM1", "COM2"}));
    QCOMPARE(childTexts(t.linkNode->child(0)), QStringList{"PLC1"});
    // Enabled follows the port text: COM1 is named in it, COM2 is not. The COM2 row is still
    // shown, though nothing can be chosen there.
    QVERIFY(t.linkNode->child(0)->flags() & Qt::ItemIsEnabled);
    QVERIFY(!(t.linkNode->child(1)->flags() & Qt::ItemIsEnabled));
    // SB0001 and MF0002 count. SB0003 lies on the keyboard, which has no row to hang an entry
    // under.
    QCOMPARE(t.controlEntries.size(), 2);

    // After a refresh the root shows the copies first and hides the real branches and
    // every control entry.
    QCOMPARE(childTexts(t.rootNode), (QStringList{"连接设置", "画面", "窗口", "画面", "窗口", "启动画面", "系统设置",
                                                  "数据采集", "报警登录", "宏指令", "配方", "资料传输"}));
    QCOMPARE(t.rootNode->child(1), t.screenNodeCopy);
    QVERIFY(t.screenNode->isHidden() && t.windowNode->isHidden() && !t.screenNodeCopy->isHidden());
    QCOMPARE(childTexts(t.screenNodeCopy), childTexts(t.screenNode));
    for (QTreeWidgetItemIterator it(&f.treeWidget); *it; ++it) {
        if ((*it)->text(0).startsWith("SB") || (*it)->text(0).startsWith("MF"))
            QVERIFY((*it)->isHidden());
    }
    // The refresh takes the control count from the current scene; scene 1 holds a single control.
    f.screens.currentSceneIndex = 1;
    t.upDatetreeScreenItem();
    QCOMPARE(f.controlCount, 1);

    // The records' branches follow the records when they change.
    f.settings.vRecipe << recipe;
    f.project.notifyRecordsChanged();
    QCOMPARE(childTexts(t.recipeNode), (QStringList{"R1", "R1"}));
}

void TestProjectTree::openAndCloseBuildTheTreeAsBefore()
{
    // One fixture goes through the real tree code and the other through oldOpen() and oldClose().
    // After every step both are described as text and must be equal, so any difference in order,
    // state, icon or entry list fails at the step that caused it.
    ScreensFixture now({}, false), before({}, false);
    // Reports the first row that differs and returns the verdict on the whole lists. value() gives
    // an empty string past the end, so lists of different length still point at the first extra
    // row.
    const auto same = [&](const char *step) {
        const QStringList a = describeTree(now), b = describeTree(before);
        if (a != b) {
            for (int i = 0; i < qMax(a.size(), b.size()); ++i) {
                if (a.value(i) != b.value(i)) {
                    qWarning("%s, row %d: now '%s', before '%s'", step, i, qPrintable(a.value(i)), qPrintable(b.value(i)));
                    break;
                }
            }
        }
        return a == b;
    };
    for (ScreensFixture *f : {&now, &before})
        fillProject(*f);
    now.tree.openPro_reTreeCtl();
    oldOpen(before);
    QVERIFY(same("open"));
    // The rows the reference is sure to hold: a changed order or a lost hidden flag shows.
    const QStringList rows = describeTree(now);
    QVERIFY(rows.contains("      SB0005 hidden icon -"));
    // The second line from the end is the control list. A fixed text is checked besides the
    // comparison, because two trees that were both wrong in the same way would still be equal to
    // each other.
    QCOMPARE(rows.at(rows.size() - 2),
             QString("controls: slot0/PV0020 slot0/SB0043 slot0/SB0042 slot0/SB0041 slot0/SB0040 slot0/SB0008 slot0/SB0009 slot0/SB0007 slot0/SB0006 slot0/MF0003 slot0/SB0001 "
                     "slot0/SB0012 slot0/SB0005 slot0/SB0004 slot0/SB0002 slot1/SB0015 slot1/SB0014 slot1/SB0013 "
                     "slot2/SB0021 slot2/SB0020 slot2/SB0022 slot4/SB0032 slot4/SB0031 slot4/SB0030 slot4/SB0033 "
                     "slot5/SB0111 slot5/SB0108 slot5/SB0105 slot5/SB0102 slot5/SB0110 slot5/SB0107 slot5/SB0104 "
                     "slot5/SB0101 slot5/SB0109 slot5/SB0106 slot5/SB0103 slot5/SB0100"));

    // The close with the current row on a copied entry, then an open after the open.
    for (ScreensFixture *f : {&now, &before}) {
        // The current row sits inside a copy that the close takes away, so the move of the current
        // row is part of what the two closes must have in common.
        f->treeWidget.setCurrentItem(f->tree.screenNodeCopy->child(1));
        f->screens.currentSceneIndex = 1;
    }
    // The open's close: the rows leave the tree as they did, kept until freed.
    now.tree.reTree_ScreenAndWindow(true, true);
    oldClose(before);
    QVERIFY(same("close"));
    QCOMPARE(now.tree.retiredRows.size(), 7);   // two branch copies, five screen and window entries
    for (const QTreeWidgetItem *row : std::as_const(now.tree.retiredRows))
        QVERIFY(!row->parent() && !row->treeWidget());
    now.tree.freeRetiredRows();
    QVERIFY(now.tree.retiredRows.isEmpty());
    for (ScreensFixture *f : {&now, &before})
        fillProject(*f);
    // As an open builds it: the items that hold an ID named for some screens (in another
    // order, with parts that hold none besides), the others asked item by item.
    QHash<const VtlDrawScene *, QList<QGraphicsItem *>> numbered;
    // Takes scenes 0, 2 and 4 and leaves 1, 3 and 5 out of the hash, so one open runs through both
    // ways of finding the controls.
    for (int i = 0; i < now.project.sceneList.size(); i += 2) {
        VtlDrawScene *scene = now.scene(i);
        QList<QGraphicsItem *> &items = numbered[scene];
        // Prepending reverses the order of the items with an ID, and now and then a part without
        // one is mixed in. The open must therefore sort and filter what it is given and may not
        // rely on the order of the lists.
        for (QGraphicsItem *item : scene->unsortedItems()) {
            if (!ControlIds::id(item).isEmpty())
                items.prepend(item);
            else if (item->parentItem() && items.size() % 3 == 0)
                items.append(item);
        }
    }
    now.tree.openPro_reTreeCtl(numbered);
    oldOpen(before);
    QVERIFY(same("open after an open"));

    // The edits the tree follows, each on both.
    const QList<std::pair<const char *, std::function<void(ScreensFixture &)>>> edits = {
        {"control added", [](ScreensFixture &f) {
             QItemGroup *item = control("SB0200");
             f.scene(1)->addItemWithZ(item);
             f.screens.addItemToTree(item);
         }},
        {"refreshed", [](ScreensFixture &f) { f.tree.upDatetreeScreenItem(); }},
        {"user group removed", [](ScreensFixture &f) {
             f.tree.removeItemFromTree(f.scene(1)->topLevelItems().at(1));
             f.tree.upDatetreeScreenItem();
         }},
        {"screen renamed", [](ScreensFixture &f) {
             f.scene(2)->sceneName = "Renamed";
             f.project.notifySceneRenamed(2);
             f.tree.upDatetreeScreenItem();
         }},
        {"screen taken out", [](ScreensFixture &f) {
             // takeScene() hands the scene over to the caller, so it is deleted here. The later
             // scenes move down one place, and the slot names in the description show whether
             // their rows moved with them.
             delete f.project.takeScene(0);
             f.tree.upDatetreeScreenItem();
         }},
    };
    for (const auto &edit : edits) {
        edit.second(now);
        edit.second(before);
        QVERIFY2(same(edit.first), edit.first);
    }
    // A control entry the close does not take with a screen is shown again, as it was.
    for (ScreensFixture *f : {&now, &before}) {
        // A control entry whose parent is no scene row, placed under a branch the close does not
        // empty. It survives the close, so its hidden flag has to be undone there.
        auto *stray = new QTreeWidgetItem(f->tree.linkNode, QStringList("stray"));
        f->tree.controlEntries << new QTreeWidgetItem(stray, QStringList("SB9999"));
        f->tree.controlEntries.last()->setHidden(true);
    }
    now.tree.reTree_ScreenAndWindow();
    oldClose(before);
    QVERIFY(same("last close"));
    // Any other close frees its rows at once.
    QVERIFY(now.tree.retiredRows.isEmpty());
    QVERIFY(!now.tree.linkNode->child(now.tree.linkNode->childCount() - 1)->child(0)->isHidden());
}


void TestProjectTree::rowsKeptForLaterGoWithTheTree()
{
    // Reports its own deletion through the flag. The flag is declared outside the inner block so
    // that it is still there to be written when the fixture goes at the end of that block.
    struct Row : QTreeWidgetItem
    {
        explicit Row(bool &freed) : freed(freed) {}
        ~Row() override { freed = true; }
        bool &freed;
    };
    bool freed = false;
    {
        ScreensFixture f({0}, false);
        f.tree.retiredRows << new Row(freed);
    }
    QVERIFY(freed);
}

void TestProjectTree::controlEntriesUseOneThreshold()
{
    // A control list of exactly 20 entries gets an entry on open and from the editor, and
    // removing the control takes the entry away again.
    ScreensFixture f({0}, false);
    ProjectTree &t = f.tree;
    // Exactly 20 entries is the shortest list with an index 19, so this is the limit where a
    // control starts to have an ID. Opening, adding and removing must agree on it, or an entry
    // would be made that is never taken away, or the other way round.
    QItemGroup *opened = control("SB0001", 20);
    f.scene(0)->addItemWithZ(opened);
    t.openPro_reTreeCtl();
    QCOMPARE(t.controlEntries.size(), 1);
    QItemGroup *added = control("SB0002", 20);
    f.scene(0)->addItemWithZ(added);
    f.screens.addItemToTree(added);
    QCOMPARE(t.controlEntries.size(), 2);
    t.removeItemsFromTree({opened, added});
    QVERIFY(t.controlEntries.isEmpty());
    QCOMPARE(t.sceneEntries[0]->childCount(), 0);

    // A user group inside a user group: every control at every depth loses its entry.
    auto *outer = new QItemGroup, *inner = new QItemGroup;
    QItemGroup *a = control("SB0003"), *b = control("SB0004");
    inner->addToGroup(a);
    inner->setData(66536, 199);
    outer->addToGroup(inner);
    outer->addToGroup(b);
    outer->setData(66536, 199);
    f.scene(0)->addItemWithZ(outer);
    f.screens.addItemToTree(a);
    f.screens.addItemToTree(b);
    t.upDatetreeScreenItem();
    t.removeItemFromTree(outer);
    QVERIFY(t.controlEntries.isEmpty());
    QCOMPARE(t.screenNodeCopy->child(0)->childCount(), 0);
}

void TestProjectTree::resetEmptiesTheProject()
{
    ScreensFixture f({0, 1}, false);
    ProjectTree &t = f.tree;
    f.scene(0)->addItemWithZ(control("SB0001"));
    RecipeProperty recipe;
    f.settings.vRecipe << recipe;
    f.screens.createStartSceneAndView(0, 800, 480);
    t.openPro_reTreeCtl();
    // A QPointer turns null when its scene is destroyed, so the checks below show that the scenes
    // were really freed and not just dropped from the lists.
    QPointer<VtlDrawScene> screen = f.scene(0);
    QPointer<VtlDrawScene> start = f.project.startScene;
    f.project.undoStack->push(new QUndoCommand);
    f.controlCount = 7;

    // clearTree() on its own leaves the scene rows where they are; it is the reset after it that
    // removes them.
    t.clearTree();
    QCOMPARE(childTexts(t.windowNode), QStringList{"001:Window1"});
    t.reTree_ScreenAndWindow();
    QVERIFY(f.project.sceneList.isEmpty() && !screen && !start && !t.startScreenEntry);
    QVERIFY(t.controlEntries.isEmpty());
    QCOMPARE(t.windowNode->childCount(), 0);
    QVERIFY(!t.screenNode->isHidden() && !t.windowNode->isHidden());
    // The pointer stays valid after a reset but names a placeholder outside the widget. Code that
    // uses the copies must not take a non-null pointer as proof that they are shown.
    QVERIFY(!t.screenNodeCopy->treeWidget());
    QVERIFY(f.settings.vRecipe.isEmpty());
    QCOMPARE(f.project.undoStack->count(), 0);
    // One reset clears the item fields once. The list holds every call the fixture recorded, so an
    // extra call would fail here too.
    QCOMPARE(f.calls, QStringList{"clearItemFields"});
    QVERIFY(!t.rootNode->isExpanded());
    // A second reset on the empty project deletes nothing more and leaves no stale slot.
    t.reTree_ScreenAndWindow();
    for (QTreeWidgetItem *slot : t.sceneEntries)
        QCOMPARE(slot, nullptr);
}

void TestProjectTree::entrySlotsFollowTheSceneList()
{
    // Scenes put into the middle of the list or taken out of it move the entry slots after
    // them; a renamed scene's entry shows its number and name.
    ScreensFixture f({0, 0, 1});
    ProjectTree &t = f.tree;
    QTreeWidgetItem *second = t.sceneEntries[1], *window = t.sceneEntries[2];
    auto *inserted = new VtlDrawScene;
    // Inserting makes no row by itself: slot 1 is empty and the two slots after it move up by one.
    // Slots and scene list share their index, so leaving them in place would tie each later row to
    // the wrong scene.
    f.project.insertScene(1, inserted);
    QCOMPARE(t.sceneEntries[1], nullptr);
    QCOMPARE(t.sceneEntries[2], second);
    QCOMPARE(t.sceneEntries[3], window);
    QCOMPARE(f.project.takeScene(1), inserted);
    QCOMPARE(t.sceneEntries[1], second);
    QCOMPARE(t.sceneEntries[3], nullptr);
    delete inserted;

    // A scene taken out takes its entry with it (an undo makes a new one).
    QCOMPARE(f.project.takeScene(1), f.wired.at(1));
    QCOMPARE(t.screenNode->childCount(), 1);
    QCOMPARE(childTexts(t.screenNode), QStringList{"000:Screen0"});
    QCOMPARE(t.sceneEntries[1], window);
    QCOMPARE(t.sceneEntries[2], nullptr);
    delete f.wired.at(1);

    f.scene(1)->sceneName = "Popup";
    f.scene(1)->sceneNumber = "009";
    // The index is the position in the list, not the scene number, which has just been changed to
    // 009. The row is rewritten from the scene's fields, so they must be set before the call.
    f.project.notifySceneRenamed(1);
    QCOMPARE(childTexts(t.windowNode), QStringList{"009:Popup"});
}

void TestProjectTree::setCurrentSceneFindsByName()
{
    ScreensFixture f({0, 1, 0});
    ScreenActions &s = f.screens;
    s.setCurrentScene(f.scene(1));
    QCOMPARE(s.currentSceneIndex, 1);
    // A window made current leaves no row selected, while for a screen its row in the real branch
    // is selected, as the next lines show.
    QVERIFY(f.treeWidget.selectedItems().isEmpty());
    s.setCurrentScene(f.scene(2));
    QCOMPARE(s.currentSceneIndex, 2);
    QVERIFY(f.tree.sceneEntries[2]->isSelected());
    // Two scenes with one name: the scene given is the current one, not its namesake.
    s.setCurrentScene(f.scene(1));
    f.scene(2)->sceneName = f.scene(0)->sceneName;
    s.setCurrentScene(f.scene(2));
    QCOMPARE(s.currentSceneIndex, 2);
    // Null changes nothing: the index stays at the last scene and is not reset to 0.
    s.setCurrentScene(nullptr);
    QCOMPARE(s.currentSceneIndex, 2);
}

void TestProjectTree::switchingByTreeComboAndTab()
{
    // Created as Screen, Window, Screen: combo and tabs follow the tree's order.
    Window f({0, 1, 0});
    MainWindow &w = f.w;
    ScreenActions &s = f.screens;
    f.scene(2)->addItemWithZ(control("SB0001"));
    f.scene(2)->addItemWithZ(control("SB0002"));
    f.tree.openPro_reTreeCtl();
    s.currentSceneIndex = 0;
    s.refreshScreenTabs();
    // The combo and the tabs list screens first and windows after them, so a row there is not a
    // scene index: rows 0, 1 and 2 stand for scenes 0, 2 and 1.
    QStringList combo, tabs;
    for (int i = 0; i < w.screenCombo->count(); ++i)
        combo << w.screenCombo->itemText(i);
    for (int i = 0; i < w.screenTabs->count(); ++i)
        tabs << w.screenTabs->tabText(i);
    QCOMPARE(combo, (QStringList{"Screen0", "Screen2", "Window1"}));
    QCOMPARE(tabs, combo);
    QCOMPARE(s.currentSceneIndex, 0);

    // Tab 1 has to lead to scene 2. View, combo and control count must follow, and the combo
    // taking over the row must not start a second switch that ends on another scene.
    w.screenTabs->setCurrentIndex(1);
    QCOMPARE(s.currentSceneIndex, 2);
    QCOMPARE(w.editView->scene(), f.scene(2));
    QCOMPARE(w.screenCombo->currentIndex(), 1);
    QCOMPARE(w.controlCountEdit->text(), QString("2"));

    w.screenCombo->setCurrentIndex(2);
    QCOMPARE(w.editView->scene(), f.scene(1));
    QCOMPARE(w.screenTabs->currentIndex(), 2);

    // The tree's open entry shows the scene its menu made current, and marks the project.
    w.project->saved = true;
    // The copied row says "002:Screen2", from which the scene is found again by its name.
    // openScene() then shows whatever currentSceneIndex points at, so the index must be set first.
    s.currentSceneIndex = s.sceneIndexOfEntry(f.tree.screenNodeCopy->child(1)->text(0));
    s.openScene();
    QCOMPARE(w.editView->scene(), f.scene(2));
    QVERIFY(!w.project->saved);
    QVERIFY(w.windowTitle().endsWith("--Screen2"));
}

void TestProjectTree::nextAndPrevious()
{
    ScreensFixture f({0, 1, 2, 0, 2});
    ScreenActions &s = f.screens;
    f.info.sProjectFolder = "/home/p/";
    f.info.sProjectName = "demo";
    // From scene 1 the next is 3, since the keyboard at 2 is passed over; going back from 3 skips
    // it again and reaches 1. At either end the call does nothing and does not wrap round.
    s.currentSceneIndex = 1;
    s.OnSetTheNextScreen();
    QCOMPARE(s.currentSceneIndex, 3);
    QCOMPARE(f.view->scene(), f.scene(3));
    QCOMPARE(f.title, QString("VantrelStudio--/home/p/demo.sm--Screen3"));
    // The title is put together from folder and name, and the stored folder must come out of that
    // unchanged.
    QCOMPARE(f.info.sProjectFolder, QString("/home/p/"));
    s.OnSetTheNextScreen();   // only a keyboard follows
    QCOMPARE(s.currentSceneIndex, 3);
    s.OnSetTheFrontScreen();
    QCOMPARE(s.currentSceneIndex, 1);
    s.currentSceneIndex = 0;
    s.OnSetTheFrontScreen();
    QCOMPARE(s.currentSceneIndex, 0);
}

void TestProjectTree::itemIdsAtEveryDepth()
{
    ScreensFixture f({0, 0});
    Project &p = f.project;
    // An empty project starts at 0. Later the next ID is one more than the highest in use: with 0,
    // 1, 3 and 7 taken it is 8, and the gaps at 2 and 4 are not filled.
    QCOMPARE(p.nextItemId(), 0);
    for (int id : {0, 1}) {
        auto *item = new QRectBasicItem(QRectF(0, 0, 5, 5), nullptr);
        item->itemId = id;
        f.scene(0)->addItemWithZ(item);
    }
    // An item inside a user group keeps its ID in use.
    auto *group = new QItemGroup;
    auto *member = new QRectBasicItem(QRectF(0, 0, 5, 5), nullptr);
    member->itemId = 7;
    group->addToGroup(member);
    group->setData(66536, 199);
    group->itemId = 3;
    f.scene(1)->addItemWithZ(group);
    QCOMPARE(p.nextItemId(), 8);
    // 7 is in use inside the user group and is refused. 5 is free and is granted once; asked for
    // again it is refused, although no item carries it. -1 is granted each time, so it can stand
    // for "no ID" on any number of items.
    QVERIFY(!p.reserveItemId(7, false));
    QVERIFY(p.reserveItemId(5, false));
    QVERIFY(p.reserveItemId(5, true) == false);
    QVERIFY(p.reserveItemId(-1, false));
    QVERIFY(p.reserveItemId(-1, true));
}

void TestProjectTree::scenesSizedByModelAndOrientation()
{
    ScreensFixture f;
    ScreenActions &s = f.screens;
    QString model;
    const QMap<QString, ModelInfo> &models = ModelCatalogue::instance().models();
    // Looks for a model by its resolution, so that the test does not depend on a certain name in
    // the catalogue. The check after it stops the test if none has this size, since an empty model
    // name would make the later sizes meaningless.
    for (auto it = models.constBegin(); it != models.constEnd(); ++it) {
        if (it.value().pixels() == "800*480")
            model = it.key();
    }
    QVERIFY(!model.isEmpty());
    f.params.sModelName = model;
    // The stored code decides, not the text of the interface language the project was made in.
    f.params.nOrientation = 2;
    f.info.sOrientationText = "Vertical";
    s.createScreenOfModelSize();
    QCOMPARE(f.project.sceneList.size(), 1);
    QCOMPARE(f.project.sceneList.last()->screenRect, QRectF(0, 0, 480, 800));
    QCOMPARE(f.view->scene(), f.project.sceneList.last());
    s.createLogoScreenOfModelSize();
    QCOMPARE(f.project.startScene->screenRect, QRectF(0, 0, 480, 800));
    // The start screen is freed and set to null by hand, so the next one is made from nothing and
    // not as a replacement.
    delete f.project.startScene;
    f.project.startScene = nullptr;
    f.info.sOrientationText = "垂直";
    s.windowDialog->findChild<QSpinBox *>("spinBox_w")->setValue(200);
    s.windowDialog->findChild<QSpinBox *>("spinBox_h")->setValue(100);
    // A window takes its size from the dialog as entered: 200 by 100 stays that way even though
    // the orientation is still 2.
    s.createWindowOfDialogSize();
    QCOMPARE(f.project.sceneList.last()->screenRect, QRectF(0, 0, 200, 100));
    f.params.nOrientation = 1;
    s.createLogoScreenOfModelSize();
    QCOMPARE(f.project.startScene->screenRect, QRectF(0, 0, 800, 480));
    // A model the catalogue does not know has no size, so no scene is added; the list is compared
    // by length to show it.
    f.params.sModelName = "no such model";
    const int count = f.project.sceneList.size();
    s.createScreenOfModelSize();
    QCOMPARE(f.project.sceneList.size(), count);
}

void TestProjectTree::sceneIndexOfEntry_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("index");
    QTest::newRow("screen") << "002:Screen2" << 2;
    QTest::newRow("window") << "001:Window1" << 1;
    // What cannot be resolved gives 0, the same value as a hit on the first scene, so callers
    // cannot tell the two apart. The text must have exactly one colon, and the name after it must
    // match.
    QTest::newRow("unknown name") << "009:Nobody" << 0;
    QTest::newRow("no colon") << "Screen2" << 0;
    QTest::newRow("two colons") << "002:Screen2:x" << 0;
}

void TestProjectTree::sceneIndexOfEntry()
{
    QFETCH(QString, text);
    QFETCH(int, index);
    ScreensFixture f({0, 1, 0});
    QCOMPARE(f.screens.sceneIndexOfEntry(text), index);
}

void TestProjectTree::nameTakenAsksOnce()
{
    ScreensFixture f({0, 1});
    QStringList shown;
    // Records title, text and buttons of each box. The answer for a free name shows no box at all,
    // which the list proves by holding two texts after three questions.
    VtlDialogs::setBoxAnswerer([&](const VtlDialogs::BoxRequest &r) {
        shown << r.title + "|" + r.text + "|" + r.buttonTexts.join(",");
        return int(QMessageBox::Ok);
    });
    QVERIFY(f.screens.isSceneNameTaken("Window1"));
    // The comparison heeds upper and lower case, so "window1" is free beside "Window1".
    QVERIFY(!f.screens.isSceneNameTaken("window1"));
    englishUi = true;
    QVERIFY(f.screens.isSceneNameTaken("Screen0"));
    QCOMPARE(shown, (QStringList{"VantrelStudio|名字已经存在，请重新输入|确定",
                                 "VantrelStudio|Name already exists, please re-enter|Ok"}));
}

void TestProjectTree::renameAndRenumberScreenReferences()
{
    ScreensFixture f({0, 0, 0, 0, 2});
    ScreenActions &s = f.screens;
    // A switch that leads to a screen: entry 48 holds the target's list index and entry 56 its
    // name. Entry 57 starts as "1" so that the test can see it being reset. The 130 entries make
    // room for the indexes up to 120 that the multi-function buttons below use.
    auto button = [](const QString &id, int target, const QString &name) {
        QItemGroup *item = control(id, 130);
        QStringList list = item->data(66537).toStringList();
        list[48] = QString::number(target);
        list[56] = name;
        list[57] = "1";
        item->setData(66537, list);
        return item;
    };
    QItemGroup *to1 = button("SB0001", 1, "Screen1"), *to2 = button("SB0002", 2, "Screen2");
    QItemGroup *to3 = button("SB0003", 3, "Screen3"), *alsoTo2 = button("SB0004", 2, "Screen2");
    for (QItemGroup *item : {to1, to2, to3, alsoTo2})
        f.scene(0)->addItemWithZ(item);
    QItemGroup *multi = control("MF0005", 130);
    QStringList list = multi->data(66537).toStringList();
    // Two steps, at entries 101/102 and 103/104, each starting with "4". The first has "p" where a
    // screen index would be and must stay as it is; the second points at screen 3 and has to
    // follow when a lower screen goes.
    list[120] = "2";
    list[101] = "4";
    list[102] = "p";
    list[103] = "4";
    list[104] = "3";
    list[93] = "1";
    multi->setData(66537, list);
    f.scene(1)->addItemWithZ(multi);
    // A multi-function button whose screen change opens the screen that goes.
    QItemGroup *multiTo2 = control("MF0008", 130);
    list = multiTo2->data(66537).toStringList();
    list[120] = "1";
    list[101] = "4";
    list[102] = "2";
    list[94] = "Screen2";
    multiTo2->setData(66537, list);
    f.scene(1)->addItemWithZ(multiTo2);
    // A control of another family whose entries look like a screen step changes no screen.
    QItemGroup *other = control("BT0009", 130);
    list = other->data(66537).toStringList();
    list[120] = "1";
    list[101] = "4";
    list[102] = "3";
    other->setData(66537, list);
    f.scene(1)->addItemWithZ(other);
    // A list too short for the reference entries is left alone.
    QItemGroup *shortList = control("SB0006", 20);
    f.scene(1)->addItemWithZ(shortList);
    QItemGroup *keyboardButton = button("SB0007", 2, "Screen2");
    f.scene(4)->addItemWithZ(keyboardButton);

    // Matches by name and rewrites entry 56. Entries 57 and 93 go to "0" on buttons whose target
    // was not renamed too, but the button on the keyboard scene keeps its old name: that kind of
    // scene is not searched.
    s.renameScreenReferences("Screen2", "Main");
    auto entry = [](QGraphicsItem *item, int i) { return item->data(66537).toStringList().at(i); };
    QCOMPARE(entry(to2, 56), QString("Main"));
    QCOMPARE(entry(alsoTo2, 56), QString("Main"));
    QCOMPARE(entry(to1, 56), QString("Screen1"));
    QCOMPARE(entry(to1, 57), QString("0"));
    QCOMPARE(entry(multi, 93), QString("0"));
    QCOMPARE(entry(keyboardButton, 56), QString("Screen2"));
    QCOMPARE(shortList->data(66537).toStringList().size(), 20);

    // Deleting screen 2: its buttons go to 0 and the first scene, higher numbers move down.
    VtlDrawScene *removed = f.project.takeScene(2);
    s.fixScreenSwitchTargets(2);
    QCOMPARE(entry(to1, 48), QString("1"));
    QCOMPARE(entry(to2, 48), QString("0"));
    QCOMPARE(entry(to2, 56), QString("Screen0"));
    QCOMPARE(entry(to3, 48), QString("2"));
    QCOMPARE(entry(multi, 102), QString("p"));
    QCOMPARE(entry(multi, 104), QString("2"));
    QCOMPARE(entry(multiTo2, 102), QString("0"));
    QCOMPARE(entry(multiTo2, 94), QString("Screen0"));
    QCOMPARE(entry(other, 102), QString("3"));
    delete removed;
}

void TestProjectTree::deleteScreenRulesAndFirstScreen()
{
    // One screen and two windows: the windows do not count when the last screen is to be deleted,
    // so three scenes are not enough to allow it.
    ScreensFixture f({0, 1, 1});
    ScreenActions &s = f.screens;
    ProjectTree &t = f.tree;
    f.settings.sFirstScene = "Screen0";
    QStringList shown;
    // The comma stores the text and then returns the button, which keeps the answerer to one
    // expression.
    VtlDialogs::setBoxAnswerer([&](const VtlDialogs::BoxRequest &r) { return shown << r.text, int(QMessageBox::Ok); });
    f.treeWidget.setCurrentItem(t.screenNodeCopy->child(0));
    s.deleteScene(SceneKind::Screen);
    QCOMPARE(shown, QStringList{"最后一个画面不可以删除"});
    QCOMPARE(f.settings.sFirstScene, QString("Screen0"));

    // With a second screen the delete runs after the question; No leaves everything.
    s.createSceneAndView(0, 800, 480);
    // The new screen is given its name, number and row by hand, as no dialog ran. The row goes
    // into slot 3 to match the list index, and the refresh copies it into the branch that
    // deleteScene() takes its row from.
    f.scene(3)->sceneName = "Screen3";
    f.scene(3)->sceneNumber = "003";
    t.sceneEntries[3] = new QTreeWidgetItem(t.screenNode, QStringList("003:Screen3"));
    t.upDatetreeScreenItem();
    bool agree = false;
    // The lambda reads agree by reference, so the same answerer says No first and Ok later.
    VtlDialogs::setBoxAnswerer([&](const VtlDialogs::BoxRequest &r) {
        shown << r.text;
        return agree ? int(QMessageBox::Ok) : int(QMessageBox::No);
    });
    s.currentSceneIndex = 0;
    f.treeWidget.setCurrentItem(t.screenNodeCopy->child(0));
    s.deleteScene(SceneKind::Screen);
    QCOMPARE(f.project.sceneList.size(), 4);
    QCOMPARE(f.settings.sFirstScene, QString("Screen0"));
    agree = true;
    // The current row is set anew before each delete, because a refresh replaces the copied rows
    // and a row chosen before it may be gone.
    f.treeWidget.setCurrentItem(t.screenNodeCopy->child(0));
    s.deleteScene(SceneKind::Screen);
    QCOMPARE(f.project.sceneList.size(), 3);
    // The first screen was the one deleted, so its name is cleared rather than passed on to
    // another screen.
    QVERIFY(f.settings.sFirstScene.isEmpty());
    QCOMPARE(childTexts(t.screenNodeCopy), QStringList{"003:Screen3"});
}

void TestProjectTree::renameFollowsFirstScreen()
{
    ScreensFixture f({0, 0});
    ScreenActions &s = f.screens;
    f.settings.sFirstScene = "Screen1";
    s.currentSceneIndex = 1;
    QString name = "Main";
    // Fills in the dialog and presses its button instead of just returning a result, so the
    // dialog's own checks and storing run. It reads name by reference and serves both renames.
    VtlDialogs::setDialogAnswerer([&](QDialog &d) {
        d.findChild<QLineEdit *>("newscreen_name_lineedit")->setText(name);
        d.findChild<QPushButton *>("pushButton_sure")->click();
        return d.result();
    });
    s.sceneProperty(SceneKind::Screen);
    QCOMPARE(f.scene(1)->sceneName, QString("Main"));
    QCOMPARE(f.settings.sFirstScene, QString("Main"));
    // Another screen's rename leaves it.
    s.currentSceneIndex = 0;
    name = "Home";
    s.sceneProperty(SceneKind::Screen);
    QCOMPARE(f.settings.sFirstScene, QString("Main"));
    QCOMPARE(childTexts(f.tree.screenNodeCopy), (QStringList{"000:Home", "001:Main"}));
}

// Every kind of record that names a screen or window, each renamed through the property
// dialog, undone and redone; a record of the same kind that names another screen stays.
namespace {
// Names the record under test. The test data column is a plain int, so the rows cast these values
// and the switch in the test compares them again.
enum ScreenRecord { SwitchJump, SwitchOpens, ButtonStep, FirstScreen, ScreenSaver, FurtherScreen, AlarmJump, AlarmBack };
}

void TestProjectTree::renameCarriesEveryScreenReference_data()
{
    QTest::addColumn<int>("record");
    QTest::addColumn<bool>("window");
    // The bit alarm whose screen is renamed.
    QTest::addColumn<int>("alarm");
    QTest::newRow("switch jumps") << int(SwitchJump) << false << 1;
    QTest::newRow("switch opens a window") << int(SwitchOpens) << true << 1;
    QTest::newRow("multi-function step") << int(ButtonStep) << false << 1;
    QTest::newRow("first screen") << int(FirstScreen) << false << 1;
    QTest::newRow("screen saver") << int(ScreenSaver) << false << 1;
    QTest::newRow("further screen") << int(FurtherScreen) << false << 1;
    QTest::newRow("bit alarm jump") << int(AlarmJump) << false << 1;
    QTest::newRow("bit alarm back") << int(AlarmBack) << false << 1;
    QTest::newRow("bit alarm jump to a window") << int(AlarmJump) << true << 1;
    QTest::newRow("first bit alarm's jump") << int(AlarmJump) << false << 0;
    QTest::newRow("first bit alarm's back") << int(AlarmBack) << false << 0;
}

void TestProjectTree::renameCarriesEveryScreenReference()
{
    QFETCH(int, record);
    QFETCH(bool, window);
    QFETCH(int, alarm);
    ScreensFixture f({0, 0, 1});
    ScreenActions &s = f.screens;
    // Of the scenes {0, 0, 1} number 1 is a screen and 2 the window. Scene 0 is never the target,
    // because its name stands in the records that must not change.
    const int target = window ? 2 : 1;
    const QString was = f.scene(target)->sceneName;
    auto *jump = new SwitchItem;
    jump->createDefaultPicture();
    jump->nOperationType = CTL_SWITCH_FN_SCREEN;
    jump->screenOp.nOperation = record == SwitchOpens ? 2 : 0;
    auto *other = new SwitchItem;
    other->createDefaultPicture();
    other->nOperationType = CTL_SWITCH_FN_SCREEN;
    other->screenOp.sScreenName = "Screen0";
    auto *button = new MfBtnItem;
    button->createDefaultPicture();
    MfBtnOperation step;
    step.kind = MULTI_STEP_SCREEN;
    step.screenAction = 1;
    step.targetName = "Screen0";
    // Two steps in one button: the second is the record under test and the first names Screen0, so
    // a rename that touched all steps of a button would be seen.
    button->operationList = {step, step};
    f.scene(0)->addItemWithZ(jump);
    f.scene(0)->addItemWithZ(other);
    f.scene(2)->addItemWithZ(button);
    BitAlarmProperty &alarms = f.settings.bitAlarm;
    alarms.nReadLen = 3;
    // One entry for each of the three alarms. The first two start as unused and the third names
    // Screen0, which is the neighbour that has to stay.
    alarms.vJumpScreen = QStringList{unusedScreenText(), unusedScreenText(), "Screen0"};
    alarms.vBackScreen = alarms.vJumpScreen;
    // The record under test and, beside it, its kind naming Screen0.
    QString *named = nullptr;
    QString *beside = nullptr;
    switch (record) {
    case SwitchJump:
    case SwitchOpens: named = &jump->screenOp.sScreenName, beside = &other->screenOp.sScreenName; break;
    case ButtonStep: named = &button->operationList[1].targetName, beside = &button->operationList[0].targetName; break;
    case FirstScreen: named = &f.settings.sFirstScene, beside = &f.settings.sScreensaver; break;
    case ScreenSaver: named = &f.settings.sScreensaver, beside = &f.settings.sAuxScene; break;
    case FurtherScreen: named = &f.settings.sAuxScene, beside = &f.settings.sFirstScene; break;
    case AlarmJump: named = &alarms.vJumpScreen[alarm], beside = &alarms.vJumpScreen[2]; break;
    case AlarmBack: named = &alarms.vBackScreen[alarm], beside = &alarms.vBackScreen[2]; break;
    }
    *named = was;
    *beside = "Screen0";
    // A snapshot of the scene name, the record and its neighbour. For alarms it holds both lists
    // in full, so a change in the wrong alarm, or in the back list when the jump list was meant,
    // is caught as well.
    auto shown = [&] {
        return QStringList{f.scene(target)->sceneName, record == AlarmJump || record == AlarmBack
                                                           ? alarms.vJumpScreen.join(',') + '|' + alarms.vBackScreen.join(',')
                                                           : *named, *beside};
    };
    const QStringList before = shown();

    s.currentSceneIndex = target;
    VtlDialogs::setDialogAnswerer([&](QDialog &d) {
        // The screen and the window dialog name their fields and buttons differently, so the names
        // are chosen by what is being renamed.
        d.findChild<QLineEdit *>(window ? "lineEdit_name" : "newscreen_name_lineedit")->setText("Renamed");
        d.findChild<QPushButton *>(window ? "pushButton_ok" : "pushButton_sure")->click();
        return d.result();
    });
    if (window)
        s.sceneProperty(SceneKind::Window);
    else
        s.sceneProperty(SceneKind::Screen);
    QCOMPARE(f.scene(target)->sceneName, QString("Renamed"));
    QCOMPARE(*named, QString("Renamed"));
    QCOMPARE(*beside, QString("Screen0"));
    const QStringList after = shown();
    // Only the record under test changed.
    QCOMPARE(after.at(1), QString(before.at(1)).replace(was, "Renamed"));
    // The rename and the records that follow it make a single step. One undo must bring back all
    // of them and one redo set them again, which the snapshots compare.
    QCOMPARE(f.project.undoStack->count(), 1);
    f.project.undoStack->undo();
    QCOMPARE(shown(), before);
    f.project.undoStack->redo();
    QCOMPARE(shown(), after);
}

void TestProjectTree::refuses201stScene()
{
    ScreensFixture f;
    // Fills the list up to the limit directly, without addScene(), so the scenes are neither wired
    // nor given rows; the count is all that matters here.
    for (int i = 0; i < ProjectTree::kMaxScenes; ++i)
        f.project.sceneList << new VtlDrawScene(&f.project);
    int dialogs = 0;
    QStringList shown;
    VtlDialogs::setDialogAnswerer([&](QDialog &) { return ++dialogs, int(QDialog::Accepted); });
    VtlDialogs::setBoxAnswerer([&](const VtlDialogs::BoxRequest &r) { return shown << r.text, int(QMessageBox::Ok); });
    f.screens.newScene(SceneKind::Screen);
    f.screens.newScene(SceneKind::Window);
    f.screens.copyScene(SceneKind::Screen);
    f.screens.copyScene(SceneKind::Window);
    // The limit is checked before any dialog opens, so the user does not fill in a form in vain.
    // Each of the four calls gives one box.
    QCOMPARE(dialogs, 0);
    QCOMPARE(shown.size(), 4);
    QCOMPARE(shown.first(), QString("一个工程最多只能有200个画面和窗口"));
    // Drops the pointers from the list without deleting the scenes.
    f.project.sceneList.clear();
}

void TestProjectTree::newScreenFlow()
{
    ScreensFixture f({0, 1});
    ScreenActions &s = f.screens;
    QItemGroup *button = control("SB0001", 60);
    QStringList list = button->data(66537).toStringList();
    list[57] = "1";
    button->setData(66537, list);
    f.scene(1)->addItemWithZ(button);
    s.refreshScreenTabs();
    // A cancelled dialog must leave no trace: no scene, and the project still counts as saved.
    VtlDialogs::setDialogAnswerer([](QDialog &) { return int(QDialog::Rejected); });
    f.project.saved = true;
    s.newScene(SceneKind::Screen);
    QCOMPARE(f.project.sceneList.size(), 2);
    QVERIFY(f.project.saved);
    // Answers the new-screen dialog alone and rejects any other, so an unexpected dialog cannot be
    // accepted by accident.
    VtlDialogs::setDialogAnswerer([](QDialog &dialog) {
        if (dialog.windowTitle() != "新建画面")
            return int(QDialog::Rejected);
        dialog.findChild<QLineEdit *>("newscreen_name_lineedit")->setText("Fresh");
        dialog.findChild<QSpinBox *>("spinBox")->setValue(2);
        dialog.findChild<QPushButton *>("pushButton_sure")->click();
        return dialog.result();
    });
    s.newScene(SceneKind::Screen);
    QCOMPARE(f.project.sceneList.size(), 3);
    QVERIFY(!f.project.saved && f.saveEnabled);
    // The number set in the dialog becomes "002" and heads the row text. Tree, combo, view and
    // wiring must all have moved on to the new scene from the one call.
    QCOMPARE(childTexts(f.tree.screenNodeCopy), (QStringList{"000:Screen0", "002:Fresh"}));
    QCOMPARE(f.treeWidget.currentItem()->text(0), QString("002:Fresh"));
    QCOMPARE(f.combo.currentText(), QString("Fresh"));
    QCOMPARE(f.view->scene(), f.project.sceneList.last());
    QCOMPARE(f.wired.last(), f.project.sceneList.last());
    // Making a screen also resets entry 57 on buttons elsewhere in the project, on a window here,
    // as a rename does.
    QCOMPARE(button->data(66537).toStringList().at(57), QString("0"));
    QCOMPARE(f.project.undoStack->count(), 1);
}

void TestProjectTree::startScreenOnAndOff()
{
    ScreensFixture f({0});
    ScreenActions &s = f.screens;
    // The start-screen dialog stores what the user chose before it accepts.
    bool enable = true;
    QImage logo(40, 30, QImage::Format_RGB32);
    logo.fill(QColor(10, 120, 230));
    const QString logoFile = f.env.path("logo.png");
    QVERIFY(logo.save(logoFile));
    // Stands in for the dialog: writes the choice into the parameters and accepts. enable is read
    // by reference, so the last part of the test can switch the start screen off with the same
    // lambda.
    VtlDialogs::setDialogAnswerer([&](QDialog &) {
        f.params.bStartScreen = enable;
        f.params.sStartScreenPicture = logoFile;
        return int(QDialog::Accepted);
    });
    s.tree_modifylogoscreen();
    QCOMPARE(s.startScreenDialog->windowTitle(), QString("添加启动画面"));
    QVERIFY(f.project.startScene);
    QCOMPARE(f.project.startScene->sceneName, QString("启动"));
    // The editor shows the chosen picture, as after the wizard.
    VtlDrawScene *start = f.project.startScene;
    QCOMPARE(start->picturePath, logoFile);
    QCOMPARE(start->backgroundMode, 1);
    QVERIFY(start->startScreen);
    // Draws the 800 by 480 screen at a tenth of its size onto black. The middle pixel has the
    // picture's colour only if the picture was really loaded and painted, which the fields checked
    // above cannot prove.
    QImage shown(80, 48, QImage::Format_RGB32);
    shown.fill(Qt::black);
    {
        QPainter painter(&shown);
        start->render(&painter, QRectF(0, 0, 80, 48), start->screenRect);
    }
    QCOMPARE(shown.pixelColor(40, 24), QColor(10, 120, 230));
    QCOMPARE(childTexts(f.tree.startScreenNode), QStringList{"启动"});
    // Replacing it keeps one entry; switching it off removes entry and scene.
    s.tree_modifylogoscreen();
    QCOMPARE(s.startScreenDialog->windowTitle(), QString("修改/删除启动画面"));
    QCOMPARE(childTexts(f.tree.startScreenNode), QStringList{"启动"});
    enable = false;
    s.tree_modifylogoscreen();
    QVERIFY(!f.project.startScene && !f.tree.startScreenEntry);
    QCOMPARE(f.tree.startScreenNode->childCount(), 0);
    // The view showed the scene that was just removed, so it has to move to one that still exists.
    QCOMPARE(f.view->scene(), f.scene(0));
}

void TestProjectTree::everySceneIsWiredOnce()
{
    // New, added by the file reader or put back by an undo: each scene is wired when it
    // comes into the project; the start screen is no editing scene.
    ScreensFixture f({0, 0});
    QCOMPARE(f.wired, (QList<VtlDrawScene *>{f.scene(0), f.scene(1)}));
    auto *read = new VtlDrawScene;
    f.project.addScene(read);
    QCOMPARE(f.wired.last(), read);
    f.screens.createLogoScreenOfModelSize();
    QVERIFY(f.project.startScene);
    // Two scenes from the fixture and one added make three. The start screen is in the project but
    // must not be in this list.
    QCOMPARE(f.wired.size(), 3);

    VtlDialogs::setBoxAnswerer([](const VtlDialogs::BoxRequest &) { return int(QMessageBox::Ok); });
    f.screens.currentSceneIndex = 1;
    f.treeWidget.setCurrentItem(f.tree.screenNodeCopy->child(1));
    VtlDrawScene *deleted = f.scene(1);
    f.screens.deleteScene(SceneKind::Screen);
    QCOMPARE(f.project.sceneList.size(), 2);
    f.project.undoStack->undo();
    QCOMPARE(f.scene(1), deleted);
    // The delete wires nothing and the undo wires once, so the count goes from 3 to 4. The same
    // scene object comes back and so appears twice in the list.
    QCOMPARE(f.wired.size(), 4);
    QCOMPARE(f.wired.last(), deleted);
}

void TestProjectTree::pointDragInNewSceneIsUndoable()
{
    Window f;
    MainWindow &w = f.w;
    f.screens.createSceneAndView(0, 800, 480);
    VtlDrawScene *scene = w.project->sceneList.last();
    // Looks the signal up by its signature at run time. The call below also goes by name, so the
    // test compiles without the signal and is skipped when the scene does not have it.
    if (scene->metaObject()->indexOfSignal("polygonDrag(VtlDrawScene*,QGraphicsItem*,QPolygonF,QPolygonF)") < 0)
        QSKIP("the scene's point-drag signal and the window's slot come with the screen editor");
    auto *polygon = new QGraphicsPolygonItem(QPolygonF({QPointF(0, 0), QPointF(9, 0), QPointF(0, 9)}));
    scene->addItem(polygon);
    const QPolygonF old = polygon->polygon();
    // A copy with one corner moved; the polygon in the scene keeps its old shape. The signal
    // carries both shapes, as it does after a drag, and the window has to turn them into a single
    // undo step.
    QPolygonF moved = old;
    moved[1] = QPointF(20, 0);
    QVERIFY(QMetaObject::invokeMethod(scene, "polygonDrag", Q_ARG(VtlDrawScene *, scene),
                                      Q_ARG(QGraphicsItem *, polygon), Q_ARG(QPolygonF, old), Q_ARG(QPolygonF, moved)));
    QCOMPARE(w.project->undoStack->count(), 1);
}

void TestProjectTree::openedScreensPushUndoSteps()
{
    // A project written to its file and opened again: dragging, resizing and nudging an item
    // of its screen are undo steps like on a screen made in the studio.
    TestEnv env;
    QVERIFY(env.copyFromProgramDir("model.dat"));
    const QString file = env.path("demo.sm");
    {
        MainWindow writer;
        writer.project->systemParams = new SystemParams;
        writer.project->systemParams->sModelName = ModelCatalogue::instance().models().firstKey();
        writer.project->systemSettings = new SystemSettings;
        writer.project->projectInfo = new ProjectInfo;
        writer.project->projectInfo->sProjectName = "demo";
        auto *scene = new VtlDrawScene;
        scene->sceneName = "Main";
        scene->sceneNumber = "000";
        scene->setScreenRect(QRectF(0, 0, 800, 480));
        scene->addItemWithZ(new QRectItem(QRectF(100, 100, 100, 80), nullptr), 1);
        writer.project->addScene(scene);
        writer.project->noProject = false;
        QVERIFY(ProjectFile::write(*writer.project, file, 1));
    }
    MainWindow w;
    w.projectActions->createopenprodlg(file);
    QVERIFY(!w.project->noProject);
    QCOMPARE(w.project->sceneList.size(), 1);
    VtlDrawScene *scene = w.project->sceneList.first();
    QCOMPARE(w.editView->scene(), scene);
    QGraphicsItem *item = scene->topLevelItems().value(0);
    QVERIFY(item);
    // Both flags are needed for the gestures: without the first a drag would not move the item,
    // and without the second a click would not select it.
    item->setFlag(QGraphicsItem::ItemIsMovable, true);
    item->setFlag(QGraphicsItem::ItemIsSelectable, true);
    w.resize(1200, 800);
    w.show();
    // Key events go to the active window, so the arrow test needs more than a window that is
    // merely visible.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QGraphicsView *view = w.editView;
    view->setFocus();
    // Scrolls to the start of the scene so that the item, at 100 to 200 across and 100 to 180
    // down, lies in the viewport. mapFromScene() would otherwise give points the mouse events
    // cannot hit.
    view->horizontalScrollBar()->setValue(0);
    view->verticalScrollBar()->setValue(0);
    // Moves in four equal steps, since a press and a release alone make no drag. For a move by
    // (40, 20) each step adds (10, 5).
    auto drag = [view](QPointF from, QPointF to) {
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, view->mapFromScene(from));
        for (int i = 1; i <= 4; ++i)
            QTest::mouseMove(view->viewport(), view->mapFromScene(from + (to - from) * i / 4.0));
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, view->mapFromScene(to));
    };
    QUndoStack *stack = w.project->undoStack;
    const QRectF placed = item->sceneBoundingRect();
    struct Gesture { const char *name; std::function<void()> run; QRectF expected; };
    // Each gesture names the rectangle it should leave behind. Resizing clicks the item first to
    // select it and then drags its lower right corner; the arrow key moves the selected item by
    // one unit.
    const QList<Gesture> gestures = {
        {"move", [&] { drag(placed.center(), placed.center() + QPointF(40, 20)); }, placed.translated(40, 20)},
        {"resize", [&] {
             QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->mapFromScene(placed.center()));
             drag(placed.bottomRight(), placed.bottomRight() + QPointF(30, 20));
         }, placed.adjusted(0, 0, 30, 20)},
        {"arrow", [&] {
             scene->clearSelection();
             item->setSelected(true);
             QTest::keyClick(view, Qt::Key_Right);
         }, placed.translated(1, 0)},
    };
    for (const Gesture &g : gestures) {
        // Every round starts with an empty stack and the item at its first place, which the undo
        // of the round before has restored. The expected rectangles can therefore all be worked
        // out from the same starting one.
        stack->clear();
        g.run();
        QVERIFY2(stack->count() == 1, g.name);
        QCOMPARE(item->sceneBoundingRect(), g.expected);
        // The undo button follows the step.
        QVERIFY2(w.undoAction->isEnabled(), g.name);
        stack->undo();
        QCOMPARE(item->sceneBoundingRect(), placed);
        QVERIFY2(!w.undoAction->isEnabled(), g.name);
        QVERIFY2(w.redoAction->isEnabled(), g.name);
    }
}

VTL_TEST_MAIN(TestProjectTree)
#include "tst_projecttree.moc"

// Opening a 200-screen project again and again: every widget and every byte the earlier
// open made goes with it, so the studio's memory stays flat.
void TestProjectTree::reopenGivesBackWhatTheProjectHeld()
{
    TestEnv env;
    QVERIFY(env.copyFromProgramDir("model.dat"));
    const QString file = env.path("many.sm");
    {
        MainWindow writer;
        writer.project->systemParams = new SystemParams;
        writer.project->systemParams->sModelName = ModelCatalogue::instance().models().firstKey();
        writer.project->systemSettings = new SystemSettings;
        writer.project->projectInfo = new ProjectInfo;
        writer.project->projectInfo->sProjectName = "many";
        for (int i = 0; i < 200; ++i) {
            auto *scene = new VtlDrawScene;
            scene->sceneName = QString("S%1").arg(i);
            scene->sceneNumber = QString("%1").arg(i, 3, 10, QLatin1Char('0'));
            scene->setScreenRect(QRectF(0, 0, 800, 480));
            scene->addItemWithZ(new QRectItem(QRectF(10, 10, 50, 40), nullptr), 1);
            writer.project->addScene(scene);
        }
        writer.project->noProject = false;
        QVERIFY(ProjectFile::write(*writer.project, file, 1));
    }
    MainWindow w;
    // Sends the pending deferred deletions at once. Objects released with deleteLater() would
    // otherwise wait for an event loop that does not run here and be counted as still alive.
    const auto reopen = [&] {
        w.projectActions->createopenprodlg(file);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    // Opens a few times before measuring, so that what is set up once and kept does not count as
    // growth.
    for (int i = 0; i < 3; ++i)
        reopen();
    QCOMPARE(w.project->sceneList.size(), 200);
    QCOMPARE(w.screenTabs->count(), 200);
    const int widgets = int(QApplication::allWidgets().size());
    // The bytes the C library has handed out and not got back. This call belongs to glibc, which
    // is what malloc.h is included for.
    const size_t bytes = mallinfo2().uordblks;
    for (int i = 0; i < 20; ++i) {
        reopen();
        QCOMPARE(int(QApplication::allWidgets().size()), widgets);
    }
    // Both values are made signed before the subtraction, because with size_t a drop in memory
    // would wrap round to a huge number.
    const qint64 grown = qint64(mallinfo2().uordblks) - qint64(bytes);
    qInfo("memory in use after 20 more opens: %+lld bytes", grown);
    // One mebibyte over 20 opens leaves about 52 KB for each, enough for noise in the allocator
    // but not for a project of 200 screens that stays behind.
    QVERIFY2(grown < 1024 * 1024, qPrintable(QString::number(grown)));
}

// The tab bar is hidden while a shown window refills it: after an open over an open project
// it is shown again, with a tab for each screen.
void TestProjectTree::reopenInAShownWindowShowsItsTabs()
{
    TestEnv env;
    QVERIFY(env.copyFromProgramDir("model.dat"));
    const QString file = env.path("three.sm");
    {
        MainWindow writer;
        writer.project->systemParams = new SystemParams;
        writer.project->systemParams->sModelName = ModelCatalogue::instance().models().firstKey();
        writer.project->systemSettings = new SystemSettings;
        writer.project->projectInfo = new ProjectInfo;
        writer.project->projectInfo->sProjectName = "three";
        for (int i = 0; i < 3; ++i) {
            auto *scene = new VtlDrawScene;
            scene->sceneName = QString("T%1").arg(i);
            scene->sceneNumber = QString("%1").arg(i, 3, 10, QLatin1Char('0'));
            scene->setScreenRect(QRectF(0, 0, 800, 480));
            writer.project->addScene(scene);
        }
        writer.project->noProject = false;
        QVERIFY(ProjectFile::write(*writer.project, file, 1));
    }
    MainWindow w;
    w.resize(1280, 800);
    w.show();
    // The window must be on screen before the opens, because the hiding and showing of the tab bar
    // under test happens in a visible window.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The first pass opens into an empty window, the second over the project that is already open.
    // The tab count must be 3 both times, so the second open may not add to the old tabs.
    for (int open = 0; open < 2; ++open) {
        w.projectActions->createopenprodlg(file);
        QCOMPARE(w.screenTabs->count(), 3);
        // A widget the layout takes in is shown from the event loop.
        QTRY_VERIFY2(w.screenTabs->tabBar()->isVisible(), qPrintable(QString("open %1").arg(open + 1)));
        QCOMPARE(w.screenTabs->tabText(2), QString("T2"));
    }
}
