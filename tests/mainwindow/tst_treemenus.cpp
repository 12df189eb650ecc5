// The project tree's context menus and double-click editors as the user meets them (a real
// right or double click on the tree), and the multiple copy of the Edit menu.
#include "controls/mfbutton/mfbtnitem.h"
#include "common/testmain.h"
#include "controls/switch/switchitem.h"
#include "macroeditor/addlib.h"
#include "format/controlpara.h"
#include "format/mfbutton.h"
#include "controllers/editor/editoractions.h"
#include "core/globals.h"
#include "core/modelcatalogue.h"
#include "core/plclink.h"
#include "core/reciperecords.h"
#include "core/projectinfo.h"
#include "core/startup.h"
#include "core/systemparams.h"
#include "core/systemsettings.h"
#include "core/vtldialogs.h"
#include "editor/scenehost.h"
#include "editor/vtldrawscene.h"
#include "editor/vtldrawtools.h"
#include "items/qitemgroup.h"
#include "items/qrectitem.h"
#include "macro/macronames.h"
#include "mainwindow/mainwindow.h"
#include "dialogs/multicopy/multicopydialog.h"
#include "mainwindow/mytreewidget.h"
#include "mainwindow/screensfixture.h"
#include "ui_mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsView>
#include <QTabBar>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QUndoStack>
#include <QtTest>

namespace {

// Presses on the entry with the mouse, as the user does.
void press(QTreeWidget *tree, QTreeWidgetItem *entry, Qt::MouseButton button = Qt::RightButton)
{
    // visualItemRect() gives viewport coordinates for the current scroll position, so scrolling
    // has to come first.
    tree->scrollToItem(entry);
    const QPoint at = tree->visualItemRect(entry).center();
    // A failed QVERIFY2 returns from this helper alone: the failure is recorded, but the calling
    // test runs on.
    QVERIFY2(at.y() > 0 || tree->visualItemRect(entry).isValid(), "entry not shown");
    // Item views take their mouse events on the viewport, so a press sent to the tree widget
    // itself would not reach the entry.
    QTest::mousePress(tree->viewport(), button, {}, at);
    QTest::mouseRelease(tree->viewport(), button, {}, at);
}

// Sends the sequence of a real double click: press, release, double-click press, release. It
// counts the tree's own signal, so a click that missed the entry fails here rather than in a later
// check.
void doubleClick(QTreeWidget *tree, QTreeWidgetItem *entry)
{
    tree->scrollToItem(entry);
    const QPoint at = tree->visualItemRect(entry).center();
    int seen = 0;
    auto c = QObject::connect(tree, &QTreeWidget::itemDoubleClicked, [&] { ++seen; });
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
    // The finger lifts again: a button left down would spoil the next test's right press.
    QTest::mouseRelease(tree->viewport(), Qt::LeftButton, {}, at);
    // The lambda refers to the local counter, so the connection has to end before this function
    // returns.
    QObject::disconnect(c);
    QVERIFY2(seen == 1, "no double click");
}

// A whole main window with an open project, built from a list of scene kinds. Settings, parameters
// and project info are plain members here and are lent to the project by pointer, so a test can
// change them directly and see the window react.
struct TreeMenusWindow
{
    // Declared before the window, so the environment is in place when the window is built and is
    // torn down after it.
    TestEnv env;
    MainWindow w;
    // This and the next two members are declared after the window and therefore destroyed before
    // it, which is why the destructor detaches them from the project.
    SystemSettings settings;
    SystemParams params;
    ProjectInfo info;
    // These references are bound from w, so they have to stay below it in the declaration order.
    Project &p = *w.project;
    ProjectTree &t = *w.treeActions;
    ScreenActions &s = *w.screenActions;

    // Makes one scene per entry of kinds, where 0 gives a screen and 1 a window. {0, 0, 1} gives
    // Screen0, Screen1 and Window2, numbered 000, 001 and 002: the counter runs over both kinds
    // together.
    explicit TreeMenusWindow(const QList<int> &kinds)
    {
        // The model list comes from the built program folder; without it there is no model.
        if (!env.copyFromProgramDir("model.dat") || ModelCatalogue::instance().models().isEmpty())
            qFatal("no model.dat in VTL_PROGRAM_DIR (%s)", qPrintable(TestEnv::builtProgramDir()));
        // firstKey() needs a map that is not empty, which the check above makes sure of.
        params.sModelName = ModelCatalogue::instance().models().firstKey();
        p.systemSettings = &settings;
        p.systemParams = &params;
        p.projectInfo = &info;
        p.noProject = false;
        for (int i = 0; i < kinds.size(); ++i) {
            s.createSceneAndView(0, 800, 480);
            // The new scene is taken from the end of the list, and its kind, number and name are
            // filled in afterwards.
            VtlDrawScene *scene = p.sceneList.last();
            scene->nSceneKind = kinds.at(i);
            // Pads to three digits in base 10, so index 2 becomes 002.
            scene->sceneNumber = QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'));
            scene->sceneName = (kinds.at(i) == 0 ? QStringLiteral("Screen%1") : QStringLiteral("Window%1")).arg(i);
        }
        // Runs after the loop because tree and tabs show the kinds, numbers and names set there.
        t.openPro_reTreeCtl();
        s.refreshScreenTabs();
    }
    // The undo stack is emptied while settings and parameters are still attached. The pointers are
    // then cleared, because the window and its project outlive the members they point to.
    ~TreeMenusWindow()
    {
        p.undoStack->clear();
        p.systemSettings = nullptr;
        p.systemParams = nullptr;
        p.projectInfo = nullptr;
    }
    // The index is the place in sceneList, not the scene number: once a screen is deleted, the
    // ones behind it move up.
    VtlDrawScene *scene(int i) { return p.sceneList.at(i); }
    // Shown, active (a scene takes the pointer only in the active window), the screen's tab clicked.
    bool showActiveOnScreen(int screen)
    {
        // Gives the view enough room for the scene points that the drawing and dragging tests
        // press on.
        w.resize(1200, 800);
        w.show();
        w.activateWindow();
        if (!QTest::qWaitForWindowActive(&w))
            return false;
        QTabBar *bar = w.screenTabs->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(screen).center());
        // False also when the click brought up another scene. Tab index and scene index are taken
        // as equal, as they are in the {0, 0} projects that use this.
        return w.editView->scene() == scene(screen);
    }
    // Judged by the Save action, which is what the user sees, and not by the project's saved flag.
    bool modified() const { return w.findChild<QAction *>("action_save")->isEnabled(); }
    // Touches the Save action alone. A test that checks the project's flag as well has to set it
    // itself.
    void clearModified() { w.findChild<QAction *>("action_save")->setEnabled(false); }

    // The member hides the free function of the same name, so the call has to be qualified with
    // ::.
    void press(QTreeWidgetItem *entry, Qt::MouseButton button = Qt::RightButton)
    {
        ::press(w.projectTree, entry, button);
    }
    void doubleClick(QTreeWidgetItem *entry) { ::doubleClick(w.projectTree, entry); }
};

// What a menu offered, and the entry chosen in it (empty: dismissed).
struct MenuSpy
{
    // Texts accumulate over all menus run while the spy lives; three menus with one entry each
    // leave three texts here.
    QStringList shown;
    QList<QVariant> data;
    // Counted separately from the texts, so a menu without entries would still be noticed.
    int menus = 0;
    // Compared with the whole entry text, including shortcuts such as (&O). It can be changed
    // between presses.
    QString choose;
    // Takes over the running of menus, so no menu opens a loop that waits for a user. The runner
    // keeps a pointer to this object, so the spy has to stay where it was created.
    MenuSpy()
    {
        SceneHost::setMenuRunner([this](QMenu &menu) {
            ++menus;
            for (QAction *a : menu.actions()) {
                shown << a->text();
                data << a->data();
            }
            // A second pass, so all entries are recorded before a command runs and possibly
            // changes what the menu refers to.
            for (QAction *a : menu.actions()) {
                if (!choose.isEmpty() && a->text() == choose)
                    a->trigger();
            }
        });
    }
    // Removes the runner, which would otherwise point to a destroyed spy.
    ~MenuSpy() { SceneHost::setMenuRunner({}); }
};

} // namespace

class TestTreeMenus : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // Each function starts as it would alone, whatever ran before it.
        englishUi = false;
        Startup::registerMetaTypes();
    }
    // The answerers and runners outlive a test function, and many of the lambdas refer to its
    // local variables. They are dropped here even when the test stopped at a failed check.
    void cleanup()
    {
        VtlDialogs::setBoxAnswerer({});
        VtlDialogs::setDialogAnswerer({});
        SettingsEditors::recipeRunner = nullptr;
        SettingsEditors::hisdatalogRunner = nullptr;
        // Iterates by reference, so the stored runners themselves are cleared and not copies of
        // them.
        for (auto &runner : SettingsEditors::runners)
            runner = nullptr;
        englishUi = false;
    }

    void menuOfEachNode_data();
    void menuOfEachNode();
    void entriesReachTheirCommands();
    void menuNeedsRightButtonAndProject();
    void screenEntryMenuShowsThatScreen();
    void recipeMenuOpensAndDeletes();
    void doubleClickEditors();
    void macroManagersFromNodesAndMenus();
    void macroNodeAddsAMacroAndOpensItsEditor_data();
    void macroNodeAddsAMacroAndOpensItsEditor();
    void doubleClickOpensScreens();
    void multiCopyGrid_data();
    void multiCopyGrid();
    void multiCopyGivesNewIdsAndCountsAddresses();
    void multiCopyNeedsOneSelected();
    void multiCopyBoxesKeepToTheirRanges_data();
    void multiCopyBoxesKeepToTheirRanges();
    void startScreenReplacedKeepsItsEdits();
    void renameAndDeleteReachTheControlsTargets();
    void undoOnAnotherScreenBringsItsTitleAndTab();
    void undoOfADragShowsItsScreenAndFields_data();
    void undoOfADragShowsItsScreenAndFields();
    void firstScreenChosenAfterADeleteStays();
    void everyTreeMenuEntryDoesWhatItSays();
};

// The node column is a key of the map in menuOfEachNode(), so a new row needs an entry there too.
// An empty entry list stands for a node that opens no menu at all.
void TestTreeMenus::menuOfEachNode_data()
{
    QTest::addColumn<QString>("node");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("COM1") << "COM1" << false << QStringList{"打开", "增加协议"};
    QTest::newRow("COM2 device") << "COM2/PLC" << false << QStringList{"打开", "删除"};
    QTest::newRow("device english") << "COM2/PLC" << true << QStringList{"Open", "delete"};
    QTest::newRow("ethernet") << "以太网" << false << QStringList{};
    QTest::newRow("ethernet device") << "以太网/PLC" << false << QStringList{};
    QTest::newRow("alarm") << "alarm" << false << QStringList{"新增报警登录"};
    QTest::newRow("macro") << "macro" << false << QStringList{"添加宏指令", "打开宏指令编辑器"};
    QTest::newRow("macro english") << "macro" << true << QStringList{"AddMacro", "Open MacroEdit"};
    QTest::newRow("screens") << "screens" << false << QStringList{"新建画面"};
    QTest::newRow("start screen") << "start" << false << QStringList{"添加启动画面"};
    QTest::newRow("windows") << "windows" << false << QStringList{"新建窗口"};
    QTest::newRow("window entry") << "window" << true << QStringList{"Open(&O)", "Delete(&D)", "Property(&P)", "Copy(&C)"};
    QTest::newRow("recipes") << "recipes" << true << QStringList{"New Recipe"};
    // A recipe named like a serial port or a branch is still a recipe.
    QTest::newRow("recipe COM1") << "recipe" << false << QStringList{"打开", "删除"};
    QTest::newRow("data logs") << "logs" << false << QStringList{"新建数据采集"};
    QTest::newRow("data log english") << "log" << true << QStringList{"Open", "Delte"};
    QTest::newRow("clock") << "clock" << false << QStringList{};
    QTest::newRow("global macro") << "global" << false << QStringList{};
    QTest::newRow("top level") << "root" << false << QStringList{};
}

void TestTreeMenus::menuOfEachNode()
{
    QFETCH(QString, node);
    QFETCH(bool, english);
    QFETCH(QStringList, entries);
    TreeMenusWindow f({0, 1});
    MainWindow &w = f.w;
    // Set after the window was built with englishUi false, so the tree already has its texts and
    // the menu is what has to follow the language at the moment of the press.
    englishUi = english;
    auto *com1 = new QTreeWidgetItem(f.t.linkNode, QStringList("COM1"));
    auto *com2 = new QTreeWidgetItem(f.t.linkNode, QStringList("COM2"));
    // The entries added here have no project record behind them. That is enough, because this test
    // opens menus and chooses nothing.
    auto *com2Device = new QTreeWidgetItem(com2, QStringList("PLC"));
    auto *ethernet = new QTreeWidgetItem(f.t.linkNode, QStringList("以太网"));
    auto *ethernetDevice = new QTreeWidgetItem(ethernet, QStringList("PLC"));
    auto *recipe = new QTreeWidgetItem(f.t.recipeNode, QStringList("COM1"));
    // Named after a branch on purpose: the entry has to be recognised by its place in the tree,
    // not by its text.
    auto *log = new QTreeWidgetItem(f.t.hisdatalogNode, QStringList("画面"));
    Q_UNUSED(com1)
    w.projectTree->expandAll();
    // The tree must be shown and laid out before the position of an entry can be pressed on.
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QMap<QString, QTreeWidgetItem *> nodes{
        {"COM1", com1}, {"COM2/PLC", com2Device}, {"以太网", ethernet}, {"以太网/PLC", ethernetDevice},
        {"alarm", f.t.alarmNode}, {"macro", f.t.macroNode}, {"screens", f.t.screenNodeCopy},
        {"start", f.t.startScreenNode}, {"windows", f.t.windowNodeCopy}, {"window", f.t.windowNodeCopy->child(0)},
        {"recipes", f.t.recipeNode}, {"recipe", recipe}, {"logs", f.t.hisdatalogNode}, {"log", log},
        {"clock", f.t.clockNode}, {"global", f.t.globalMacroNode}, {"root", f.t.rootNode}};
    MenuSpy spy;
    f.press(nodes.value(node));
    QCOMPARE(spy.shown, entries);
    // A node without entries must not run an empty menu, so the count has to stay 0 there.
    QCOMPARE(spy.menus, entries.isEmpty() ? 0 : 1);
}

void TestTreeMenus::entriesReachTheirCommands()
{
    // Each entry leads to its command: the link and macro ones to the frame's subsystems,
    // the screen and window ones out of the tree as requests for the screen actions.
    ScreensFixture f({0, 1});
    // The tree is tested without a main window here: the fixture's calls list collects both what
    // the link and macro subsystems are asked and, through the connections below, the signals the
    // tree sends out.
    ProjectTree &t = f.tree;
    auto *com1 = new QTreeWidgetItem(t.linkNode, QStringList("COM1"));
    auto *device = new QTreeWidgetItem(com1, QStringList("PLC"));
    const struct { const char *name; void (ProjectTree::*signal)(); } requests[] = {
        {"startScreen", &ProjectTree::startScreenRequested}, {"start", &ProjectTree::startScreenActivated},
    };
    for (const auto &r : requests) {
        // Captured by value, since the loop variable is gone when the signal arrives; the fixture
        // can be captured by reference because it lives through the whole test.
        const QString name = QString::fromLatin1(r.name);
        QObject::connect(&t, r.signal, [&f, name] { f.calls << name; });
    }
    // The screen and window requests, named by the kind they carry.
    const struct { const char *screen, *window; void (ProjectTree::*signal)(SceneKind); } sceneRequests[] = {
        {"newScreen", "newWindow", &ProjectTree::newSceneRequested},
        {"openScreen", "openWindow", &ProjectTree::openSceneRequested},
        {"deleteScreen", "deleteWindow", &ProjectTree::deleteSceneRequested},
        {"screenProperty", "windowProperty", &ProjectTree::scenePropertyRequested},
        {"copyScreen", "copyWindow", &ProjectTree::copySceneRequested},
    };
    for (const auto &r : sceneRequests) {
        const QString screen = QString::fromLatin1(r.screen), window = QString::fromLatin1(r.window);
        // One signal serves both kinds, so the recorded name depends on the kind it carries:
        // newSceneRequested gives newWindow for SceneKind::Window and newScreen otherwise.
        QObject::connect(&t, r.signal, [&f, screen, window](SceneKind kind) {
            f.calls << (kind == SceneKind::Window ? window : screen);
        });
    }
    // Writes the flag as 0 or 1, so an entry activated without going to the corner reads "entry
    // 000:Screen0 0".
    QObject::connect(&t, &ProjectTree::sceneEntryActivated, [&f](const QString &text, bool home) {
        f.calls << QStringLiteral("entry %1 %2").arg(text).arg(int(home));
    });
    f.treeWidget.expandAll();
    f.treeWidget.resize(300, 600);
    f.treeWidget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.treeWidget));

    // A screen or window entry gives two calls in a fixed order: the press first activates the
    // entry with flag 0, then the chosen command sends its request. The other nodes give the
    // command alone.
    const struct { QTreeWidgetItem *node; const char *entry; QStringList calls; } cases[] = {
        {com1, "打开", {"editCurrentLink"}},
        {com1, "增加协议", {"addProtocol"}},
        {device, "打开", {"openCurrentProtocol"}},
        {device, "删除", {"deleteProtocol"}},
        {t.macroNode, "添加宏指令", {"addMacro"}},
        {t.macroNode, "打开宏指令编辑器", {"openMacroEditor"}},
        {t.screenNodeCopy, "新建画面", {"newScreen"}},
        {t.startScreenNode, "添加启动画面", {"startScreen"}},
        {t.windowNodeCopy, "新建窗口", {"newWindow"}},
        {t.screenNodeCopy->child(0), "打开(&O)", {"entry 000:Screen0 0", "openScreen"}},
        {t.screenNodeCopy->child(0), "删除(&D)", {"entry 000:Screen0 0", "deleteScreen"}},
        {t.screenNodeCopy->child(0), "属性(&P)", {"entry 000:Screen0 0", "screenProperty"}},
        {t.screenNodeCopy->child(0), "复制(&C)", {"entry 000:Screen0 0", "copyScreen"}},
        {t.windowNodeCopy->child(0), "打开(&O)", {"entry 001:Window1 0", "openWindow"}},
        {t.windowNodeCopy->child(0), "删除(&D)", {"entry 001:Window1 0", "deleteWindow"}},
        {t.windowNodeCopy->child(0), "属性(&P)", {"entry 001:Window1 0", "windowProperty"}},
        {t.windowNodeCopy->child(0), "复制(&C)", {"entry 001:Window1 0", "copyWindow"}},
    };
    MenuSpy spy;
    for (const auto &c : cases) {
        // Cleared per case, so the comparison also catches extra calls and calls left from the
        // case before.
        f.calls.clear();
        spy.choose = QString::fromUtf8(c.entry);
        press(&f.treeWidget, c.node);
        QCOMPARE(f.calls, c.calls);
    }
    // Double clicks open a link, a device, a screen from its corner, a window as it was,
    // and the start screen.
    new QTreeWidgetItem(t.startScreenNode, QStringList("启动"));
    // Repeated because the start screen entry was added after the first expansion and has to be
    // visible to be clicked.
    f.treeWidget.expandAll();
    f.calls.clear();
    for (QTreeWidgetItem *entry : {com1, device, t.screenNodeCopy->child(0), t.windowNodeCopy->child(0),
                                   t.startScreenNode->child(0)})
        doubleClick(&f.treeWidget, entry);
    // A link is passed by its name and a device by its path below the link. The screen carries
    // flag 1 and the window flag 0.
    QCOMPARE(f.calls, (QStringList{"openLink COM1", "openProtocol COM1/PLC", "entry 000:Screen0 1",
                                   "entry 001:Window1 0", "start"}));
}

void TestTreeMenus::menuNeedsRightButtonAndProject()
{
    TreeMenusWindow f({0});
    MainWindow &w = f.w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    MenuSpy spy;
    // These three presses must show nothing, each for one reason: the wrong button, a running
    // compile, no project.
    f.press(f.t.screenNodeCopy, Qt::LeftButton);
    f.p.compiling = true;
    f.press(f.t.screenNodeCopy);
    f.p.compiling = false;
    f.p.noProject = true;
    f.press(f.t.screenNodeCopy);
    QCOMPARE(spy.menus, 0);
    f.p.noProject = false;
    // The same press with nothing in its way gives a menu, which shows that the earlier zero came
    // from the conditions and not from a missed entry.
    f.press(f.t.screenNodeCopy);
    QCOMPARE(spy.menus, 1);

    // The start screen menu names what the next step does.
    f.params.bStartScreen = true;
    // A start screen that is switched on but has no picture still offers to add one; with a
    // picture set, the next press offers to change or delete it.
    f.press(f.t.startScreenNode);
    f.params.sStartScreenPicture = "logo.bmp";
    f.press(f.t.startScreenNode);
    // One entry from each of the three menus run since the spy was made, in order.
    QCOMPARE(spy.shown, (QStringList{"新建画面", "添加启动画面", "修改/删除启动画面"}));

    // Dismissing the windows node's menu still marks the project modified.
    f.clearModified();
    f.press(f.t.windowNodeCopy);
    // No entry was chosen, so the mark comes from opening the menu alone.
    QVERIFY(f.modified());
}

void TestTreeMenus::screenEntryMenuShowsThatScreen()
{
    TreeMenusWindow f({0, 0, 0});
    MainWindow &w = f.w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    MenuSpy spy;
    // Begins on another screen, so that index 2 below has to come from the press.
    f.s.currentSceneIndex = 0;
    f.press(f.t.screenNodeCopy->child(2));
    QCOMPARE(spy.shown, (QStringList{"打开(&O)", "删除(&D)", "属性(&P)", "复制(&C)"}));
    // The right press alone switches index, canvas, combo and title to the entry's screen,
    // although no entry was chosen.
    QCOMPARE(f.s.currentSceneIndex, 2);
    QCOMPARE(w.editView->scene(), f.scene(2));
    QCOMPARE(w.screenCombo->currentText(), QString("Screen2"));
    QVERIFY(w.windowTitle().contains("Screen2"));

    // Its Delete entry deletes that screen, after the question.
    VtlDialogs::setBoxAnswerer([](const VtlDialogs::BoxRequest &) { return int(QMessageBox::Ok); });
    spy.choose = "删除(&D)";
    // The list still has all three screens, so child 1 is Screen1, while Screen2 is the one in
    // view from the press before.
    f.press(f.t.screenNodeCopy->child(1));
    QCOMPARE(f.p.sceneList.size(), 2);
    // The remaining screens keep their numbers: 002 does not move up to 001.
    QCOMPARE(childTexts(f.t.screenNodeCopy), (QStringList{"000:Screen0", "002:Screen2"}));
}

void TestTreeMenus::recipeMenuOpensAndDeletes()
{
    TreeMenusWindow f({0});
    MainWindow &w = f.w;
    RecipeProperty a, b;
    a.sRecipeName = "A";
    b.sRecipeName = "B";
    f.settings.vRecipe = {a, b};
    // Rebuilds the tree, because the recipes were put into the settings after the fixture had
    // built it.
    f.t.openPro_reTreeCtl();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    SettingsEditors::recipeRunner = [](Project &project, QWidget *, RecipeProperty *r, int index) {
        // The dialog edits the project's own record.
        if (r != &project.systemSettings->vRecipe[index])
            return int(QDialog::Rejected);
        r->sRecipeName = "Renamed";
        return int(QDialog::Accepted);
    };
    MenuSpy spy;
    spy.choose = "打开";
    f.clearModified();
    f.press(f.t.recipeNode->child(1));
    // Both entries of the menu, open and delete, carry the index of the recipe that was pressed.
    QCOMPARE(spy.data, (QList<QVariant>{1, 1}));
    QCOMPARE(childTexts(f.t.recipeNode), (QStringList{"A", "Renamed"}));
    QCOMPARE(f.settings.vRecipe.at(1).sRecipeName, QString("Renamed"));
    QVERIFY(f.modified());

    spy.choose = "删除";
    f.press(f.t.recipeNode->child(0));
    QCOMPARE(childTexts(f.t.recipeNode), QStringList{"Renamed"});
    QCOMPARE(f.settings.vRecipe.size(), 1);
    // The delete is the one step on the stack; the rename through the dialog before it pushed
    // none.
    QCOMPARE(f.p.undoStack->count(), 1);

    // By double click; a cancelled dialog keeps the name but still marks the project modified.
    SettingsEditors::recipeRunner = [](Project &, QWidget *, RecipeProperty *r, int) {
        // Changes the record it was given and then cancels, so the tree would show this name if it
        // were refreshed regardless of the result.
        r->sRecipeName = "Lost";
        return int(QDialog::Rejected);
    };
    f.clearModified();
    f.doubleClick(f.t.recipeNode->child(0));
    QCOMPARE(childTexts(f.t.recipeNode), QStringList{"Renamed"});
    QVERIFY(f.modified());
}

void TestTreeMenus::doubleClickEditors()
{
    TreeMenusWindow f({0});
    MainWindow &w = f.w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Static, so the lambdas below can reach it without a capture. It keeps its content between
    // runs and has to be cleared.
    static QList<int> ran;
    ran.clear();
    // Each runner notes its own number and returns 0, which is QDialog::Rejected, so all of these
    // editors count as cancelled.
    SettingsEditors::runners[SettingsEditors::SystemParamEditor] = [](Project &, QWidget *) { ran << 0; return 0; };
    SettingsEditors::runners[SettingsEditors::ClockEditor] = [](Project &, QWidget *) { ran << 3; return 0; };
    SettingsEditors::runners[SettingsEditors::DataTransferEditor] = [](Project &, QWidget *) { ran << 5; return 0; };
    SettingsEditors::runners[SettingsEditors::CondAlarmEditor] = [](Project &, QWidget *) { ran << 7; return 0; };
    SettingsEditors::runners[SettingsEditors::GlobalMacroEditor] = [](Project &, QWidget *) { ran << 8; return 0; };
    SettingsEditors::runners[SettingsEditors::InitMacroEditor] = [](Project &, QWidget *) { ran << 9; return 0; };

    // A cancelled editor still leaves the project modified.
    f.clearModified();
    f.doubleClick(f.t.clockNode);
    QCOMPARE(ran, QList<int>{3});
    QVERIFY(f.modified());
    // The macro nodes are found in either language.
    englishUi = true;
    f.doubleClick(f.t.globalMacroNode);
    englishUi = false;
    f.doubleClick(f.t.initMacroNode);
    f.doubleClick(f.t.condAlarmNode);
    f.doubleClick(f.t.dataTransferNode);
    f.doubleClick(f.t.systemParamNode);
    // The order of the double clicks after the clock: global macro, initial macro, conditional
    // alarm, data transfer, system parameters.
    QCOMPARE(ran, (QList<int>{3, 8, 9, 7, 5, 0}));
    // Branch nodes open nothing; nothing opens while compiling or without a project.
    for (QTreeWidgetItem *branch : {f.t.recipeNode, f.t.hisdatalogNode, f.t.alarmNode, f.t.macroNode, f.t.systemSettingsNode})
        f.doubleClick(branch);
    f.p.compiling = true;
    f.doubleClick(f.t.clockNode);
    f.p.compiling = false;
    f.p.noProject = true;
    f.doubleClick(f.t.clockNode);
    f.p.noProject = false;
    // Still the six runs from before: neither the branch nodes nor the two blocked double clicks
    // added one.
    QCOMPARE(ran.size(), 6);

    // The cloud editor writes the project's index only on OK.
    f.settings.m_nCloudIndex = 0;
    VtlDialogs::setDialogAnswerer([](QDialog &d) {
        auto *combo = d.findChild<QComboBox *>("cloudComboBox");
        // Makes a choice in the combo before cancelling, since a rejected dialog must not write it
        // to the project.
        combo->setCurrentIndex(combo->count() - 1);
        return int(QDialog::Rejected);
    });
    f.doubleClick(f.t.cloudNode);
    QCOMPARE(f.settings.m_nCloudIndex, 0);
}

void TestTreeMenus::macroManagersFromNodesAndMenus()
{
    // The managers the window installs: the tree's nodes and the 添加 menu's entries open them.
    TreeMenusWindow f({0});
    f.w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.w));
    QStringList opened;
    // Cleared by cleanup(), because it refers to the local list of opened dialogs.
    VtlDialogs::setDialogAnswerer([&opened](QDialog &d) {
        opened << d.objectName() + ":" + d.windowTitle();
        return int(QDialog::Accepted);
    });
    f.doubleClick(f.t.globalMacroNode);
    f.doubleClick(f.t.initMacroNode);
    for (QAction *action : {f.w.ui->action_GlobalMacro, f.w.ui->action_InitMacro}) {
        // A disabled action ignores trigger(), so it is enabled by hand.
        action->setEnabled(true);
        action->trigger();
    }
    // The first pair comes from the tree's nodes and the second from the menu, and both lead to
    // the same two dialogs.
    QCOMPARE(opened, QStringList({"globalScriptDlg:全局宏管理器", "initScriptDlg:初始化宏管理器",
                                  "globalScriptDlg:全局宏管理器", "initScriptDlg:初始化宏管理器"}));
    // Nothing opens while compiling.
    f.p.compiling = true;
    f.w.ui->action_GlobalMacro->trigger();
    f.p.compiling = false;
    // The trigger during the compile added nothing to the four.
    QCOMPARE(opened.size(), 4);
}

// The macro node's "添加宏指令", chosen in its menu: the name asked, then the new macro (a macro,
// from the macro template, not built) opens in the editor and the project is marked. A name
// cancelled adds and marks nothing and opens no editor; while compiling there is no menu.
void TestTreeMenus::macroNodeAddsAMacroAndOpensItsEditor_data()
{
    QTest::addColumn<bool>("named");
    QTest::addColumn<bool>("compiling");
    QTest::newRow("named") << true << false;
    QTest::newRow("cancelled") << false << false;
    // Named as well, so if a dialog did open while compiling, the answerer would accept it and a
    // macro would be added.
    QTest::newRow("compiling") << true << true;
}

void TestTreeMenus::macroNodeAddsAMacroAndOpensItsEditor()
{
    QFETCH(bool, named);
    QFETCH(bool, compiling);
    TreeMenusWindow f({0});
    f.w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.w));
    // A record that is not a macro is already in the list. The new one has to be appended behind
    // it and carry its own isMacro value.
    MacroRecord library;
    library.sName = QStringLiteral("Lib1");
    library.isMacro = false;
    f.p.macros = {library};
    // Both marks are reset, the project's flag here and the Save action next, because the end of
    // the test checks them separately.
    f.p.saved = true;
    f.clearModified();
    QStringList opened;
    // Answers two dialogs in turn: the name dialog gets a name and is accepted when the row asks
    // for it, while the editor that follows, or an unnamed dialog, falls through to the cancel at
    // the end.
    VtlDialogs::setDialogAnswerer([&opened, named](QDialog &d) {
        opened << QString::fromLatin1(d.metaObject()->className());
        if (auto *name = qobject_cast<AddLib *>(&d); name && named) {
            name->mNameEdit->setText(QStringLiteral("Pump2"));
            // Runs the dialog's own accept step and passes on its result, so the answer is what
            // the dialog made of the name and not a fixed Accepted.
            name->accepted();
            return name->result();
        }
        return int(QDialog::Rejected);
    });
    // Set after the window is up, so it affects the menu and not the setup.
    f.p.compiling = compiling;
    MenuSpy spy;
    spy.choose = QStringLiteral("添加宏指令");
    f.press(f.t.macroNode);
    f.p.compiling = false;
    // Dropped before the checks, as the answerer refers to the local list.
    VtlDialogs::setDialogAnswerer(nullptr);
    // While compiling the node offers no menu at all.
    QCOMPARE(spy.shown.contains(spy.choose), !compiling);
    if (!named || compiling) {
        // A cancelled name got as far as the name dialog; a compile stops before any dialog.
        QCOMPARE(opened, compiling ? QStringList() : QStringList{"AddLib"});
        QCOMPARE(f.p.macros.size(), 1);
        QVERIFY(f.p.saved);
        QVERIFY(!f.modified());
        return;
    }
    QCOMPARE(opened, (QStringList{"AddLib", "MacroEdit"}));
    QCOMPARE(f.p.macros.size(), 2);
    // The reference stays valid because the list is not changed again in this test.
    const MacroRecord &added = f.p.macros.last();
    QCOMPARE(added.sName, QStringLiteral("Pump2"));
    QVERIFY(added.isMacro);
    QCOMPARE(added.sSource, MacroNames::newMacroTemplate());
    QVERIFY(!added.isCompiled());
    QVERIFY(!f.p.saved);
    QVERIFY(f.modified());
}

void TestTreeMenus::doubleClickOpensScreens()
{
    TreeMenusWindow f({0, 0, 1});
    MainWindow &w = f.w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    for (VtlDrawScene *s : std::as_const(f.p.sceneList))
        s->setSceneRect(0, 0, 3000, 3000);
    // Starts on a different screen than the one to be opened, so the index has to change.
    f.s.currentSceneIndex = 0;
    f.doubleClick(f.t.screenNodeCopy->child(1));
    QCOMPARE(f.s.currentSceneIndex, 1);
    QCOMPARE(w.editView->scene(), f.scene(1));
    QCOMPARE(w.editView->horizontalScrollBar()->value(), 0);
    QCOMPARE(w.screenCombo->currentText(), QString("Screen1"));
    // A window keeps its scroll position; a screen is shown from its top-left corner.
    f.doubleClick(f.t.windowNodeCopy->child(0));
    QCOMPARE(f.s.currentSceneIndex, 2);
    QCOMPARE(w.editView->scene(), f.scene(2));
    w.editView->verticalScrollBar()->setValue(40);
    // Read back because the scroll bar limits the value to its range; the check after it makes
    // sure there is a scrolled position to lose.
    const int scrolled = w.editView->verticalScrollBar()->value();
    QVERIFY(scrolled > 0);
    // The window is already in view, so opening it again must leave the position alone.
    f.doubleClick(f.t.windowNodeCopy->child(0));
    QCOMPARE(w.editView->verticalScrollBar()->value(), scrolled);
    f.doubleClick(f.t.screenNodeCopy->child(0));
    // A screen goes to the corner even though the view was scrolled just before.
    QCOMPARE(w.editView->verticalScrollBar()->value(), 0);

    // The start screen is shown and named: the title names it, the combo no screen.
    f.s.createLogoScreenOfModelSize();
    QVERIFY(f.p.startScene);
    auto *start = new QTreeWidgetItem(f.t.startScreenNode, QStringList("启动"));
    w.projectTree->expandAll();
    f.doubleClick(start);
    // The cast gives both sides of QCOMPARE the same pointer type, which the macro requires.
    QCOMPARE(w.editView->scene(), static_cast<QGraphicsScene *>(f.p.startScene));
    QCOMPARE(w.windowTitle(), QStringLiteral("VantrelStudio--启动"));
    // -1 means that no entry of the combo is selected, as the start screen is not one of the
    // screens listed there.
    QCOMPARE(w.screenCombo->currentIndex(), -1);
}

void TestTreeMenus::multiCopyGrid_data()
{
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    // Without the source: 5 x 5 cells give 24 copies. Starting at x = 700, a 40 wide copy fits at
    // 750 (right edge 790) but not at 800, so three rows hold 6 cells and give 5 copies.
    QTest::addColumn<int>("copies");
    // Top-left corner of the copy furthest right and down. By default that is 4 x 50 = 200 and 4 x
    // 30 = 120. Starting at y = 400 the rows lie at 400, 430 and 460; the last one ends at 480,
    // exactly on the edge, and counts.
    QTest::addColumn<QPointF>("last");
    // 40 x 20 at the top-left of 800 x 480, steps 50 and 30.
    QTest::newRow("defaults") << QPointF(0, 0) << 1 << 5 << 5 << 24 << QPointF(200, 120);
    // The direction changes the order in which cells are filled, not which cells there are, so the
    // numbers equal those of the row above.
    QTest::newRow("column order") << QPointF(0, 0) << 2 << 5 << 5 << 24 << QPointF(200, 120);
    // Each row is cut at the right edge; the rows go on.
    QTest::newRow("right edge") << QPointF(700, 0) << 1 << 5 << 3 << 5 << QPointF(750, 60);
    // Rows stop at the bottom edge (a copy touching it is made).
    QTest::newRow("bottom edge") << QPointF(0, 400) << 1 << 2 << 5 << 5 << QPointF(50, 460);
    // One cell is the source itself. No copy is made and the last position is not looked at.
    QTest::newRow("one cell") << QPointF(0, 0) << 1 << 1 << 1 << 0 << QPointF();
}

void TestTreeMenus::multiCopyGrid()
{
    QFETCH(QPointF, at);
    QFETCH(int, direction);
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(int, copies);
    QFETCH(QPointF, last);
    TreeMenusWindow f({0});
    VtlDrawScene *s = f.scene(0);
    // The copies are limited by the scene rectangle, so the edge rows depend on these numbers.
    s->setSceneRect(0, 0, 800, 480);
    auto *rect = new QRectItem(QRectF(at, QSizeF(40, 20)), nullptr);
    // setSelected() has no effect on an item without this flag, and the dialog copies the selected
    // item.
    rect->setFlag(QGraphicsItem::ItemIsSelectable, true);
    s->addItemWithZ(rect, 1);
    rect->setSelected(true);
    // Counted after the source was added, so the difference later is the number of copies.
    const int before = s->topLevelItems().size();
    VtlDialogs::setDialogAnswerer([&](QDialog &d) {
        // A cast without a run-time check: it relies on the multiple copy dialog being the only
        // one this test opens.
        auto &m = static_cast<QMultiCopy &>(d);
        m.Column->setValue(columns);
        m.Row->setValue(rows);
        (direction == 1 ? m.Increse_Right : m.Increse_Down)->setChecked(true);
        d.findChild<QPushButton *>("OK")->click();
        return d.result();
    });
    f.s.MultiCopyDlg();
    QCOMPARE(s->topLevelItems().size(), before + copies);
    // One step for the whole grid, pushed even when there was no cell to copy into.
    QCOMPARE(f.p.undoStack->count(), 1);
    if (copies > 0) {
        // Starts as an empty rectangle at 0,0 and is replaced by a copy that reaches at least as
        // far both down and right, which ends at the corner cell whatever the order of the items.
        QRectF furthest;
        for (QGraphicsItem *item : s->topLevelItems()) {
            const QRectF r = item->sceneBoundingRect();
            if (item != rect && r.bottom() >= furthest.bottom() && r.right() >= furthest.right())
                furthest = r;
        }
        QCOMPARE(furthest.topLeft(), last);
    }
    f.p.undoStack->undo();
    QCOMPARE(s->topLevelItems().size(), before);
    // The redo has to bring all copies back as well, not just be possible.
    f.p.undoStack->redo();
    QCOMPARE(s->topLevelItems().size(), before + copies);
}

void TestTreeMenus::multiCopyGivesNewIdsAndCountsAddresses()
{
    TreeMenusWindow f({0});
    VtlDrawScene *s = f.scene(0);
    s->setSceneRect(0, 0, 800, 480);
    auto *sw = new SwitchItem;
    sw->createDefaultPicture();
    sw->nOperationType = 0;
    sw->bitOp.addrWrite.sRegName = "LB";
    sw->bitOp.addrWrite.sAddrNum = "10";
    sw->bitOp.addrWrite.bWordAddr = 0;
    // The address shown is put together from the fields set above, so it has to be rebuilt after
    // them; the checks below compare this text.
    sw->bitOp.addrWrite.rebuildShowAddr();
    QStringList list = sw->data(66537).toStringList();
    while (list.size() < 20)
        list << QString();
    // The list was filled up to 20 entries, so index 19 exists. The tree lists the control under
    // this id, and the copies' ids are read from the same place.
    list[19] = "SB0001";
    sw->setData(66537, list);
    sw->setFlag(QGraphicsItem::ItemIsSelectable, true);
    s->addItemWithZ(sw, 1);
    // addItemWithZ() was called on the scene directly, so the tree entries are added by hand, in
    // both branches that are checked after the undo.
    f.s.addItemToTree(sw);
    f.t.upDatetreeScreenItem();
    sw->setSelected(true);
    VtlDialogs::setDialogAnswerer([&](QDialog &d) {
        auto &m = static_cast<QMultiCopy &>(d);
        // 3 x 2 cells, of which the source takes one, leave five copies.
        m.Column->setValue(3);
        m.Row->setValue(2);
        // A gap of 0 is allowed and puts the copies edge to edge.
        m.Column_Interval->setValue(0);
        m.Row_Interval->setValue(0);
        // Comes before the step is set: the step's box stays hidden until this is ticked, as
        // multiCopyNeedsOneSelected() shows.
        m.if_Increse_Address->click();
        m.Increse_Interval->setValue(2);
        d.findChild<QPushButton *>("OK")->click();
        return d.result();
    });
    f.s.MultiCopyDlg();

    // In fill order, row by row: the addresses count up from the source's at step 2.
    QList<QGraphicsItem *> copies = s->topLevelItems();
    copies.removeOne(sw);
    QCOMPARE(copies.size(), 5);
    // Sorted by y and then x, since the order of topLevelItems() follows the stacking and not the
    // filling of the grid.
    std::sort(copies.begin(), copies.end(), [](QGraphicsItem *a, QGraphicsItem *b) {
        const QPointF p = a->sceneBoundingRect().topLeft(), q = b->sceneBoundingRect().topLeft();
        return p.y() != q.y() ? p.y() < q.y() : p.x() < q.x();
    });
    QStringList addresses, ids;
    for (QGraphicsItem *copy : copies) {
        // Gives null if a copy were of another type, and the check below then stops the test
        // before it is used.
        auto *c = dynamic_cast<SwitchItem *>(copy);
        QVERIFY(c);
        addresses << c->bitOp.addrWrite.sShowAddr;
        ids << copy->data(66537).toStringList().value(19);
    }
    // Copy k gets 10 + 2 x k: 12 for the first and 20 for the fifth. The source does not count as
    // a step.
    QCOMPARE(addresses, (QStringList{"LB12", "LB14", "LB16", "LB18", "LB20"}));
    QCOMPARE(sw->bitOp.addrWrite.sShowAddr, QString("LB10"));
    ids.sort();
    ids.removeDuplicates();
    // Still five after duplicates were removed, so no two copies share an id.
    QCOMPARE(ids.size(), 5);
    QVERIFY(!ids.contains("SB0001"));
    // The source and its five copies.
    QCOMPARE(childTexts(f.t.sceneEntries[0]).size(), 6);

    // Undo takes only the copies' entries; the source keeps its own.
    f.p.undoStack->undo();
    QCOMPARE(childTexts(f.t.sceneEntries[0]), QStringList{"SB0001"});
    QCOMPARE(childTexts(f.t.screenNodeCopy->child(0)), QStringList{"SB0001"});
    // Redone and undone once more, because the entries made by a redo have to be found and removed
    // again too.
    f.p.undoStack->redo();
    QCOMPARE(childTexts(f.t.sceneEntries[0]).size(), 6);
    f.p.undoStack->undo();
    QCOMPARE(childTexts(f.t.sceneEntries[0]), QStringList{"SB0001"});
}

void TestTreeMenus::multiCopyNeedsOneSelected()
{
    TreeMenusWindow f({0});
    VtlDrawScene *s = f.scene(0);
    // Two selected items, one more than the copy accepts.
    for (int i = 0; i < 2; ++i) {
        auto *rect = new QRectItem(QRectF(i * 100, 0, 40, 20), nullptr);
        rect->setFlag(QGraphicsItem::ItemIsSelectable, true);
        s->addItemWithZ(rect, 1);
        rect->setSelected(true);
    }
    bool hidden = false;
    VtlDialogs::setDialogAnswerer([&](QDialog &d) {
        // isVisibleTo() tells whether the box is hidden inside the dialog, whether or not the
        // dialog itself is on screen. The flag starts false, so the check below also proves that
        // the dialog was opened.
        hidden = !d.findChild<QWidget *>("Increse_Interval")->isVisibleTo(&d);
        d.findChild<QPushButton *>("OK")->click();
        return d.result();
    });
    f.s.MultiCopyDlg();
    QVERIFY(hidden);
    QCOMPARE(s->topLevelItems().size(), 2);
    // An accepted dialog with two items selected leaves no empty undo step behind.
    QCOMPARE(f.p.undoStack->count(), 0);
    VtlDialogs::setDialogAnswerer([](QDialog &d) {
        d.findChild<QPushButton *>("cancel")->click();
        return d.result();
    });
    s->clearSelection();
    s->topLevelItems().first()->setSelected(true);
    // One item is selected now, so it is the cancel that keeps the count at two.
    f.s.MultiCopyDlg();
    QCOMPARE(s->topLevelItems().size(), 2);
}

void TestTreeMenus::multiCopyBoxesKeepToTheirRanges_data()
{
    // Object name of the spin box, used by the test to find it in the dialog.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");   // over the whole text
    QTest::addColumn<int>("steps");       // then presses of the up (+) or down (-) arrow
    QTest::addColumn<int>("value");
    // Each box starts and ends elsewhere, so a box given another's range or start shows.
    QTest::newRow("X count starts at 5") << "Column" << QString() << 0 << 5;
    QTest::newRow("Y count starts at 5") << "Row" << QString() << 0 << 5;
    QTest::newRow("X gap starts at 10") << "Column_Interval" << QString() << 0 << 10;
    QTest::newRow("Y gap starts at 10") << "Row_Interval" << QString() << 0 << 10;
    QTest::newRow("address step starts at 1") << "Increse_Interval" << QString() << 0 << 1;
    QTest::newRow("X count 99") << "Column" << "99" << 0 << 99;
    // The box refuses the key that would pass 99: after 1 and 0 the third digit is dropped and 10
    // remains.
    QTest::newRow("X count 100 refused") << "Column" << "100" << 0 << 10;
    // 97 and four steps would be 101; the arrows stop at 99.
    QTest::newRow("X count stepped past 99") << "Column" << "97" << 4 << 99;
    // Starts at 5, and six steps down stop at 1, since a count of 0 is not allowed.
    QTest::newRow("X count stepped below 1") << "Column" << QString() << -6 << 1;
    QTest::newRow("Y count 99") << "Row" << "99" << 0 << 99;
    QTest::newRow("Y count 100 refused") << "Row" << "100" << 0 << 10;
    QTest::newRow("Y count stepped past 99") << "Row" << "98" << 3 << 99;
    QTest::newRow("Y count stepped below 1") << "Row" << "3" << -4 << 1;
    QTest::newRow("X gap 800") << "Column_Interval" << "800" << 0 << 800;
    // Refused at the third digit: 80 fits the range, 801 does not.
    QTest::newRow("X gap 801 refused") << "Column_Interval" << "801" << 0 << 80;
    QTest::newRow("X gap stepped past 800") << "Column_Interval" << "799" << 2 << 800;
    QTest::newRow("Y gap 480") << "Row_Interval" << "480" << 0 << 480;
    QTest::newRow("Y gap 481 refused") << "Row_Interval" << "481" << 0 << 48;
    // 10 and eleven steps down stop at 0; unlike a count, a gap may be 0.
    QTest::newRow("Y gap stepped below 0") << "Row_Interval" << QString() << -11 << 0;
    QTest::newRow("address step 256") << "Increse_Interval" << "256" << 0 << 256;
    // 25 is within 256, 257 is not, so the last digit is dropped.
    QTest::newRow("address step 257 refused") << "Increse_Interval" << "257" << 0 << 25;
    // From 1 two steps down end at 0: the address step may be 0 but not negative.
    QTest::newRow("address step stepped to 0") << "Increse_Interval" << QString() << -2 << 0;
}

// The dialog's boxes as the user meets them: where each starts, and what typing or the arrow
// keys can make of it at each end of its range.
void TestTreeMenus::multiCopyBoxesKeepToTheirRanges()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(int, steps);
    QFETCH(int, value);
    TreeMenusWindow f({0});
    VtlDrawScene *s = f.scene(0);
    auto *rect = new QRectItem(QRectF(0, 0, 40, 20), nullptr);
    rect->setFlag(QGraphicsItem::ItemIsSelectable, true);
    s->addItemWithZ(rect, 1);
    // The dialog works on one selected item, so the test gives it exactly that.
    rect->setSelected(true);
    // Stays -1 when the box is not found, a value that no row expects.
    int shown = -1;
    VtlDialogs::setDialogAnswerer([&](QDialog &d) {
        auto &m = static_cast<QMultiCopy &>(d);
        // Shows the address step box, which is hidden at first; for the other boxes it makes no
        // difference.
        m.if_Increse_Address->click();
        auto *spin = d.findChild<QSpinBox *>(box);
        if (spin) {
            if (!typed.isEmpty()) {
                // Selects the start value, so the typed digits replace it instead of being added
                // to it.
                spin->selectAll();
                QTest::keyClicks(spin, typed);
            }
            for (int i = 0; i < qAbs(steps); ++i)
                QTest::keyClick(spin, steps > 0 ? Qt::Key_Up : Qt::Key_Down);
            // Read while the dialog is open, before the cancel below ends it.
            shown = spin->value();
        }
        d.findChild<QPushButton *>("cancel")->click();
        return d.result();
    });
    f.s.MultiCopyDlg();
    QCOMPARE(shown, value);
    QCOMPARE(s->topLevelItems().size(), 1);
}

// Every entry of every context menu of the tree, chosen in a whole window after a right press
// on its node: an entry that names a dialog opens one (cancelled, it changes nothing), the
// deletes delete (the screen's as one undo step), Open shows the screen; no modal loop runs
// outside the dialog seam.
void TestTreeMenus::everyTreeMenuEntryDoesWhatItSays()
{
    // One menu entry and what choosing it must lead to. Cases run in a loop within one function,
    // not as data rows.
    struct Case
    {
        const char *node;
        const char *entry;
        // "dialog" needs a dialog, "refused" a single box and no dialog, and both leave all
        // records as they were. "gone" needs a shorter record list; "undoable gone" needs one
        // scene fewer and an undo that brings it back.
        const char *effect; // "dialog", "refused", "gone", "undoable gone", "shown"
    };
    const Case cases[] = {
        {"COM1", "打开", "dialog"},        {"COM1", "增加协议", "dialog"},
        {"COM1/PLC", "打开", "dialog"},    {"COM1/PLC2", "删除", "gone"},
        {"alarm", "新增报警登录", "dialog"}, {"macro", "添加宏指令", "dialog"},
        {"macro", "打开宏指令编辑器", "dialog"},
        {"screens", "新建画面", "dialog"},  {"start", "添加启动画面", "dialog"},
        {"windows", "新建窗口", "dialog"},
        {"screen", "打开(&O)", "shown"},    {"screen", "删除(&D)", "undoable gone"},
        {"screen", "属性(&P)", "dialog"},   {"screen", "复制(&C)", "dialog"},
        {"window", "打开(&O)", "shown"},    {"window", "删除(&D)", "undoable gone"},
        {"window", "属性(&P)", "dialog"},   {"window", "复制(&C)", "dialog"},
        {"recipes", "新建配方", "refused"},  {"recipe", "打开", "dialog"},      {"recipe", "删除", "gone"},
        {"logs", "新建数据采集", "refused"}, {"log", "打开", "dialog"},          {"log", "删除", "gone"},
    };
    for (const Case &c : cases) {
        // Put into the checks' messages, because a failure inside the loop would not say which
        // case it was.
        const QByteArray what = QByteArray(c.node) + " / " + c.entry;
        // A new window per case, so an entry that deletes something does not affect the next one.
        TreeMenusWindow f({0, 0, 1});
        MainWindow &w = f.w;
        PlcLink com1, com2;
        com1.sLinkName = "COM1";
        com2.sLinkName = "COM2";
        com2.nLinkNo = 1;
        PlcProtocol device;
        device.sDeviceName = "PLC";
        com1.protocols << device;
        // The first device of COM1 cannot go: the second one can.
        device.sDeviceName = "PLC2";
        com1.protocols << device;
        f.params.plcLinks = {com1, com2};
        f.params.sComPortsText = "COM1,COM2";
        RecipeProperty recipe;
        recipe.sRecipeName = "R";
        // The one recipe and the one data log set here are also why the two entries for a new one
        // are refused.
        f.settings.vRecipe = {recipe};
        HisdatalogProperty log;
        log.sHisdatalogName = "L";
        f.settings.vHisdatalog = {log};
        // The links, recipes and logs were set after the fixture built its tree, so it is built
        // again before any node is looked up.
        f.t.openPro_reTreeCtl();
        w.projectTree->expandAll();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));

        QStringList dialogs, boxes;
        // Notes each dialog and cancels it, which is why the "dialog" cases must leave all counts
        // unchanged.
        VtlDialogs::setDialogAnswerer([&](QDialog &d) {
            dialogs << QString::fromLatin1(d.metaObject()->className());
            return int(QDialog::Rejected);
        });
        VtlDialogs::setBoxAnswerer([&](const VtlDialogs::BoxRequest &r) {
            boxes << r.text;
            // The user agrees: 是 is Yes in some questions, Ok in others.
            return int(r.buttons & QMessageBox::Yes ? QMessageBox::Yes : QMessageBox::Ok);
        });
        // A window that opens a modal loop of its own is closed and named.
        QStringList strayModals;
        // A modal loop still delivers timer events, so this can find and close a window that
        // bypassed the answerers; otherwise the press would not return.
        QTimer guard;
        QObject::connect(&guard, &QTimer::timeout, [&] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                strayModals << QString::fromLatin1(modal->metaObject()->className());
                if (auto *d = qobject_cast<QDialog *>(modal))
                    d->reject();
                else
                    modal->close();
            }
        });
        guard.start(200);

        // Looked up after the rebuild, which replaces the child entries. The screen used is
        // Screen1 and not the current one.
        const QMap<QString, QTreeWidgetItem *> nodes{
            {"COM1", f.t.linkNode->child(0)}, {"COM1/PLC", f.t.linkNode->child(0)->child(0)},
            {"COM1/PLC2", f.t.linkNode->child(0)->child(1)},
            {"alarm", f.t.alarmNode}, {"macro", f.t.macroNode}, {"screens", f.t.screenNodeCopy},
            {"start", f.t.startScreenNode}, {"windows", f.t.windowNodeCopy},
            {"screen", f.t.screenNodeCopy->child(1)}, {"window", f.t.windowNodeCopy->child(0)},
            {"recipes", f.t.recipeNode}, {"recipe", f.t.recipeNode->child(0)},
            {"logs", f.t.hisdatalogNode}, {"log", f.t.hisdatalogNode->child(0)}};
        QTreeWidgetItem *node = nodes.value(QString::fromUtf8(c.node));
        QVERIFY2(node, what.constData());
        // The counts before the press; the checks below compare with them.
        const int scenes = f.p.sceneList.size();
        const int devices = f.params.plcLinks.at(0).protocols.size();
        const int recipes = f.settings.vRecipe.size(), logs = f.settings.vHisdatalog.size();
        const int macros = f.p.macros.size();
        // Emptied so that the step counts below refer to the chosen entry alone.
        f.p.undoStack->clear();
        // Screen0 is current, so the "shown" cases have to move to another scene.
        f.s.currentSceneIndex = 0;

        MenuSpy spy;
        spy.choose = QString::fromUtf8(c.entry);
        // Press, menu, command and answers all run inside this call, so the results can be read
        // right after it.
        f.press(node);
        guard.stop();
        // Checked first: with a misspelt entry nothing would be triggered, and the "unchanged"
        // checks would pass without testing anything.
        QVERIFY2(spy.shown.contains(spy.choose), what.constData());
        QVERIFY2(strayModals.isEmpty(), (what + " " + strayModals.join(' ').toUtf8()).constData());
        const QByteArray effect(c.effect);
        if (effect == "dialog" || effect == "refused") {
            // One record of each list can be made from the tree: a second is refused with a box.
            if (effect == "dialog")
                QVERIFY2(!dialogs.isEmpty(), (what + " " + boxes.join(' ').toUtf8()).constData());
            else
                QVERIFY2(dialogs.isEmpty() && boxes.size() == 1, what.constData());
            // Cancelled: nothing was added, removed or pushed.
            QVERIFY2(f.p.sceneList.size() == scenes, what.constData());
            QVERIFY2(f.params.plcLinks.at(0).protocols.size() == devices, what.constData());
            QVERIFY2(f.settings.vRecipe.size() == recipes && f.settings.vHisdatalog.size() == logs, what.constData());
            QVERIFY2(f.p.macros.size() == macros, what.constData());
            QVERIFY2(f.p.undoStack->count() == 0, what.constData());
        } else if (effect == "shown") {
            // value() gives null for an index out of range, which the check below reports instead
            // of a crash.
            VtlDrawScene *shown = f.p.sceneList.value(f.s.currentSceneIndex);
            const QString expected = QString::fromUtf8(c.node) == QLatin1String("screen") ? "Screen1" : "Window2";
            QVERIFY2(shown && shown->sceneName == expected, what.constData());
            QVERIFY2(w.editView->scene() == shown, what.constData());
        } else if (effect == "gone") {
            // Compares all three lists, as one effect name covers devices, recipes and data logs;
            // just one of them belongs to the case at hand.
            const bool fewer = f.params.plcLinks.at(0).protocols.size() < devices
                               || f.settings.vRecipe.size() < recipes || f.settings.vHisdatalog.size() < logs;
            QVERIFY2(fewer, what.constData());
        } else {
            QVERIFY2(f.p.sceneList.size() == scenes - 1, what.constData());
            QVERIFY2(f.p.undoStack->count() == 1, what.constData());
            f.p.undoStack->undo();
            QVERIFY2(f.p.sceneList.size() == scenes, what.constData());
        }
        // Both answerers refer to variables of this pass of the loop, so they go before the pass
        // ends.
        VtlDialogs::setDialogAnswerer({});
        VtlDialogs::setBoxAnswerer({});
    }
}

VTL_TEST_MAIN(TestTreeMenus)
#include "tst_treemenus.moc"

// Edits made on a start screen stay undoable after the start-screen dialog replaced or
// removed it: undo puts the old start screen back, then takes back what was drawn on it.
void TestTreeMenus::startScreenReplacedKeepsItsEdits()
{
    TreeMenusWindow f({0});
    MainWindow &w = f.w;
    w.resize(1200, 800);
    w.show();
    w.activateWindow();
    // A scene takes the pointer only in the active window.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // Captured by reference: true makes the dialog set a start screen, and setting it to false
    // further down makes the same answerer remove it.
    bool on = true;
    VtlDialogs::setDialogAnswerer([&](QDialog &d) {
        d.findChild<QRadioButton *>(on ? "radioButton" : "radioButton_2")->click();
        if (on)
            d.findChild<QLineEdit *>("newscreen_picture_lineedit")->setText("logo.bmp");
        d.findChild<QPushButton *>("pushButton_sure")->click();
        return d.result();
    });
    MenuSpy spy;
    spy.choose = "添加启动画面";
    f.press(f.t.startScreenNode);
    // Kept to recognise this scene when an undo brings it back.
    VtlDrawScene *first = f.p.startScene;
    QVERIFY(first);
    QCOMPARE(w.editView->scene(), first);
    // The screen's tab is still the current one: a click on it brings the screen back, and
    // the start screen's entry shows the start screen again.
    QTabBar *bar = w.screenTabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
    QCOMPARE(w.editView->scene(), f.scene(0));
    QVERIFY2(w.windowTitle().endsWith("Screen0"), qPrintable(w.windowTitle()));
    f.doubleClick(f.t.startScreenNode->child(0));
    QCOMPARE(w.editView->scene(), first);

    QGraphicsView *view = w.editView;
    // Converts scene points to viewport points, since mouse events are sent in viewport
    // coordinates.
    auto at = [view](QPointF p) { return view->mapFromScene(p); };
    w.editorActions->tools().currentType = VtlDrawTool::Rect;
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at({60, 60}));
    QTest::mouseMove(view->viewport(), at({100, 90}));
    QTest::mouseMove(view->viewport(), at({160, 120}));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at({160, 120}));
    // The drawn rectangle is left selected, which is how the test gets hold of it.
    QCOMPARE(first->selectedItems().size(), 1);
    QGraphicsItem *drawn = first->selectedItems().first();

    // The menu's text has changed because a picture is set now; the old text would no longer
    // match.
    spy.choose = "修改/删除启动画面";
    f.press(f.t.startScreenNode);
    VtlDrawScene *second = f.p.startScene;
    // The dialog makes a new scene even though the same picture is given again, so what was drawn
    // belongs to a scene that is no longer in the project.
    QVERIFY(second && second != first);
    // The entry is replaced and not added a second time.
    QCOMPARE(childTexts(f.t.startScreenNode), QStringList{"启动"});
    on = false;
    f.press(f.t.startScreenNode);
    QVERIFY(!f.p.startScene);
    QCOMPARE(f.t.startScreenNode->childCount(), 0);
    QVERIFY(!f.params.bStartScreen);

    // The steps come back in reverse: first the removal, then the replacement, then the drawing.
    w.undoAction->trigger();
    QCOMPARE(f.p.startScene, second);
    QVERIFY(f.params.bStartScreen);
    w.undoAction->trigger();
    QCOMPARE(f.p.startScene, first);
    QCOMPARE(childTexts(f.t.startScreenNode), QStringList{"启动"});
    // The drawn item came back together with its scene, so the next undo still finds it there.
    QCOMPARE(drawn->scene(), first);
    w.undoAction->trigger();
    // Reads the item after it left the scene, which works because the undone step keeps it for a
    // redo.
    QVERIFY(!drawn->scene());
    QCOMPARE(f.p.startScene, first);
    // And forward again to no start screen.
    for (int i = 0; i < 3; ++i)
        w.redoAction->trigger();
    QVERIFY(!f.p.startScene);
    QVERIFY(!f.params.bStartScreen);
    QCOMPARE(f.t.startScreenNode->childCount(), 0);
    // With the start screen gone, the view falls back to the screen.
    QCOMPARE(view->scene(), f.scene(0));
}

// A switch and a multi-function button keep their target screen by name in their own
// records: a rename through the screen's property dialog carries into both and is undone
// with them; a delete of the screen names both in its question and changes neither.
void TestTreeMenus::renameAndDeleteReachTheControlsTargets()
{
    TreeMenusWindow f({0, 0, 1});
    MainWindow &w = f.w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto *jump = new SwitchItem;
    jump->createDefaultPicture();
    jump->nOperationType = CTL_SWITCH_FN_SCREEN;
    jump->screenOp.sScreenName = "Screen1";
    f.scene(0)->addItemWithZ(jump);
    auto *button = new MfBtnItem;
    button->createDefaultPicture();
    MfBtnOperation open;
    open.kind = MULTI_STEP_SCREEN;
    open.screenAction = 1;
    open.targetName = "Screen1";
    // A copy that differs in its target alone. It is aimed at Screen0, so a rename of Screen1 must
    // leave it as it is.
    MfBtnOperation other = open;
    other.targetName = "Screen0";
    // The matching step is second, so a rename that looks at the first step alone would be
    // noticed.
    button->operationList = {other, open};
    f.scene(2)->addItemWithZ(button);
    f.settings.sFirstScene = "Screen1";
    // Collects all names that are involved, in one order: the screen, the switch, the button's two
    // steps, the first screen. The third is the one that must not change.
    auto targets = [&] {
        return QStringList{f.scene(1)->sceneName, jump->screenOp.sScreenName, button->operationList.at(0).targetName,
                           button->operationList.at(1).targetName, f.settings.sFirstScene};
    };

    VtlDialogs::setDialogAnswerer([](QDialog &d) {
        d.findChild<QLineEdit *>("newscreen_name_lineedit")->setText("Target");
        d.findChild<QPushButton *>("pushButton_sure")->click();
        return d.result();
    });
    MenuSpy spy;
    spy.choose = "属性(&P)";
    f.press(f.t.screenNodeCopy->child(1));
    // The property dialog's one change reached the other scene's controls and the first-screen
    // setting, not just the screen itself.
    QCOMPARE(targets(), (QStringList{"Target", "Target", "Screen0", "Target", "Target"}));
    QCOMPARE(childTexts(f.t.screenNodeCopy), (QStringList{"000:Screen0", "001:Target"}));
    w.undoAction->trigger();
    QCOMPARE(targets(), (QStringList{"Screen1", "Screen1", "Screen0", "Screen1", "Screen1"}));
    QCOMPARE(childTexts(f.t.screenNodeCopy), (QStringList{"000:Screen0", "001:Screen1"}));
    QVERIFY(w.screenCombo->findText("Screen1") >= 0);
    w.redoAction->trigger();
    QCOMPARE(targets(), (QStringList{"Target", "Target", "Screen0", "Target", "Target"}));

    QStringList asked;
    // The comma operator notes the question and then gives Ok as the answer.
    VtlDialogs::setBoxAnswerer([&](const VtlDialogs::BoxRequest &r) { return asked << r.text, int(QMessageBox::Ok); });
    spy.choose = "删除(&D)";
    f.press(f.t.screenNodeCopy->child(1));
    QCOMPARE(f.p.sceneList.size(), 2);
    QCOMPARE(asked.size(), 1);
    const QStringList lines = asked.first().split('\n');
    // The first line, the question itself, is left out. Then follow a heading and one line per
    // control, with its screen in brackets; the button counts once although it has two steps.
    QCOMPARE(lines.mid(1), (QStringList{"以下控件仍切换到此画面：", "[Screen0] " + jump->typeName(),
                                        "[Window2] " + button->typeName()}));
    // After the delete the targets still name the missing screen, as the question had announced.
    QCOMPARE(jump->screenOp.sScreenName, QString("Target"));
    QCOMPARE(button->operationList.at(1).targetName, QString("Target"));
}

// An undo of an edit made on another screen shows that screen whole: canvas, title and tab.
void TestTreeMenus::undoOnAnotherScreenBringsItsTitleAndTab()
{
    TreeMenusWindow f({0, 0});
    MainWindow &w = f.w;
    QVERIFY(f.showActiveOnScreen(1));
    QTabBar *bar = w.screenTabs->tabBar();
    QGraphicsView *view = w.editView;
    auto at = [view](QPointF p) { return view->mapFromScene(p); };
    // Drawing with the mouse, and not adding an item directly, is what puts a step on the undo
    // stack.
    w.editorActions->tools().currentType = VtlDrawTool::Rect;
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at({60, 60}));
    QTest::mouseMove(view->viewport(), at({120, 100}));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at({120, 100}));
    QCOMPARE(f.p.undoStack->count(), 1);

    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
    QCOMPARE(w.editView->scene(), f.scene(0));
    // Makes sure that the other screen is in view before the undo, otherwise the checks below
    // would hold without it.
    QVERIFY(w.windowTitle().endsWith("Screen0"));
    w.undoAction->trigger();
    QCOMPARE(w.editView->scene(), f.scene(1));
    QVERIFY2(w.windowTitle().endsWith("Screen1"), qPrintable(w.windowTitle()));
    QCOMPARE(w.screenTabs->currentIndex(), 1);
    QCOMPARE(w.screenCombo->currentText(), QString("Screen1"));
    QCOMPARE(f.s.currentSceneIndex, 1);
}

// A drag's undo and redo, on the screen in view and from another one: the dragged screen is
// shown with its title, tab, tree entry and the fields of where its control now is.
void TestTreeMenus::undoOfADragShowsItsScreenAndFields_data()
{
    QTest::addColumn<bool>("fromAnother");
    QTest::newRow("screen in view") << false;
    QTest::newRow("another screen in view") << true;
}

void TestTreeMenus::undoOfADragShowsItsScreenAndFields()
{
    QFETCH(bool, fromAnother);
    TreeMenusWindow f({0, 0});
    MainWindow &w = f.w;
    QVERIFY(f.showActiveOnScreen(1));
    QTabBar *bar = w.screenTabs->tabBar();
    // Covers 100,100 to 140,130 in the scene, so the press at 120,115 hits its centre and the
    // release at 140,125 moves it by 20 and 10.
    auto *rect = new QRectItem(QRectF(0, 0, 40, 30), nullptr);
    rect->setPos(100, 100);
    rect->setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable);
    f.scene(1)->addItemWithZ(rect, -1);
    rect->setSelected(true);
    // Read after the selection, as the fields show the selected control. The texts are kept to
    // compare with after the undo.
    const QString x0 = w.itemXEdit->text(), y0 = w.itemYEdit->text();
    QVERIFY(!x0.isEmpty());

    QGraphicsView *view = w.editView;
    auto at = [view](QPointF p) { return view->mapFromScene(p); };
    w.editorActions->tools().currentType = VtlDrawTool::Select;
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at({120, 115}));
    QTest::mouseMove(view->viewport(), at({130, 120}));
    QTest::mouseMove(view->viewport(), at({140, 125}));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at({140, 125}));
    QCOMPARE(f.p.undoStack->count(), 1);
    QCOMPARE(rect->pos(), QPointF(120, 110));
    const QString x1 = w.itemXEdit->text(), y1 = w.itemYEdit->text();
    // Compares the differences, so the check does not depend on how the fields relate to pos().
    QCOMPARE(x1.toDouble() - x0.toDouble(), 20.0);
    QCOMPARE(y1.toDouble() - y0.toDouble(), 10.0);
    QVERIFY(w.windowTitle().endsWith("Screen1"));

    if (fromAnother) {
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
        QCOMPARE(w.editView->scene(), f.scene(0));
    }
    // Takes the selection off the tree entry, so finding it selected later proves that the undo
    // put it there.
    f.t.screenNode->child(1)->setSelected(false);
    // Checks everything that belongs to a screen in view. A failing QCOMPARE returns from this
    // lambda alone, and the test goes on with the failure recorded.
    const auto shows = [&](const QString &x, const QString &y) {
        QCOMPARE(w.editView->scene(), f.scene(1));
        QVERIFY2(w.windowTitle().endsWith("Screen1"), qPrintable(w.windowTitle()));
        QCOMPARE(w.screenTabs->currentIndex(), 1);
        QCOMPARE(f.s.currentSceneIndex, 1);
        QVERIFY(f.t.screenNode->child(1)->isSelected());
        QVERIFY(rect->isSelected());
        QCOMPARE(w.itemXEdit->text(), x);
        QCOMPARE(w.itemYEdit->text(), y);
    };
    // An undo counts as a change too; the Save action is switched off first so that this can be
    // seen.
    f.clearModified();
    w.undoAction->trigger();
    QCOMPARE(rect->pos(), QPointF(100, 100));
    shows(x0, y0);
    QVERIFY(f.modified());
    // Deselected and cleared again, so that the redo has to do both on its own.
    f.t.screenNode->child(1)->setSelected(false);
    f.clearModified();
    w.redoAction->trigger();
    QCOMPARE(rect->pos(), QPointF(120, 110));
    shows(x1, y1);
    QVERIFY(f.modified());
}

// A first screen chosen after a screen was deleted is the user's: neither the delete's
// undo nor its redo puts back the choice that held when the delete was made.
void TestTreeMenus::firstScreenChosenAfterADeleteStays()
{
    TreeMenusWindow f({0, 0, 0});
    MainWindow &w = f.w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The first screen is not the one deleted below, so the delete has no reason to change this
    // choice.
    f.settings.sFirstScene = "Screen0";
    VtlDialogs::setBoxAnswerer([](const VtlDialogs::BoxRequest &) { return int(QMessageBox::Ok); });
    MenuSpy spy;
    spy.choose = "删除(&D)";
    f.press(f.t.screenNodeCopy->child(1));
    QCOMPARE(f.p.sceneList.size(), 2);
    // Changed directly in the settings, behind the delete and outside the undo stack.
    f.settings.sFirstScene = "Screen2";
    w.undoAction->trigger();
    QCOMPARE(f.p.sceneList.size(), 3);
    QCOMPARE(f.settings.sFirstScene, QString("Screen2"));
    // Screen1 is deleted again, which leaves Screen0 and Screen2 for the next part.
    w.redoAction->trigger();
    QCOMPARE(f.p.sceneList.size(), 2);
    QCOMPARE(f.settings.sFirstScene, QString("Screen2"));

    // Deleting the first screen itself clears the choice; its undo gives it back.
    f.settings.sFirstScene = "Screen2";
    // Child 1 is Screen2 now, because the redo above removed Screen1 from the tree.
    f.press(f.t.screenNodeCopy->child(1));
    QCOMPARE(f.p.sceneList.size(), 1);
    QVERIFY(f.settings.sFirstScene.isEmpty());
    w.undoAction->trigger();
    QCOMPARE(f.settings.sFirstScene, QString("Screen2"));
}
