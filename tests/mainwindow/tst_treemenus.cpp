// The project tree's context menus and double-click editors as the user meets them (a real
// right or double click on the tree), and the multiple copy of the Edit menu.
#include "common/testenv.h"
#include "controls/switch/switchitem.h"
#include "core/globals.h"
#include "core/modelcatalogue.h"
#include "core/projectinfo.h"
#include "core/startup.h"
#include "core/systemparams.h"
#include "core/systemsettings.h"
#include "core/vtldialogs.h"
#include "editor/scenehost.h"
#include "editor/vtldrawscene.h"
#include "items/qitemgroup.h"
#include "items/qrectitem.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/multicopydialog.h"
#include "mainwindow/mytreewidget.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsView>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QUndoStack>
#include <QtTest>

namespace {

QStringList childTexts(QTreeWidgetItem *node)
{
    QStringList texts;
    for (int i = 0; node && i < node->childCount(); ++i)
        texts << node->child(i)->text(0);
    return texts;
}

struct Window
{
    TestEnv env;
    MainWindow w;
    SystemSettings settings;
    SystemParams params;
    ProjectInfo info;

    explicit Window(const QList<int> &kinds)
    {
        env.copyFromProgramDir("model.dat");
        params.sModelName = ModelCatalogue::instance().models().firstKey();
        w.systemSettings = &settings;
        w.systemParams = &params;
        w.projectInfo = &info;
        w.noProject = false;
        for (int i = 0; i < kinds.size(); ++i) {
            w.createSceneAndView(0, 800, 480);
            VtlDrawScene *scene = w.sceneList.last();
            scene->nSceneKind = kinds.at(i);
            scene->sceneNumber = QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'));
            scene->sceneName = (kinds.at(i) == 0 ? QStringLiteral("Screen%1") : QStringLiteral("Window%1")).arg(i);
        }
        w.openPro_reTreeCtl();
        w.refreshScreenTabs();
    }
    ~Window()
    {
        w.undoStack->clear();
        w.systemSettings = nullptr;
        w.systemParams = nullptr;
        w.projectInfo = nullptr;
    }
    VtlDrawScene *scene(int i) { return w.sceneList.at(i); }
    bool modified() const { return w.findChild<QAction *>("action_save")->isEnabled(); }
    void clearModified() { w.findChild<QAction *>("action_save")->setEnabled(false); }

    // Presses on the entry with the mouse, as the user does.
    void press(QTreeWidgetItem *entry, Qt::MouseButton button = Qt::RightButton)
    {
        w.projectTree->scrollToItem(entry);
        const QPoint at = w.projectTree->visualItemRect(entry).center();
        QVERIFY2(at.y() > 0 || w.projectTree->visualItemRect(entry).isValid(), "entry not shown");
        QTest::mousePress(w.projectTree->viewport(), button, {}, at);
        QTest::mouseRelease(w.projectTree->viewport(), button, {}, at);
    }
    void doubleClick(QTreeWidgetItem *entry)
    {
        w.projectTree->scrollToItem(entry);
        const QPoint at = w.projectTree->visualItemRect(entry).center();
        int seen = 0;
        auto c = QObject::connect(w.projectTree, &QTreeWidget::itemDoubleClicked, [&] { ++seen; });
        QTest::mouseClick(w.projectTree->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(w.projectTree->viewport(), Qt::LeftButton, {}, at);
        QObject::disconnect(c);
        QVERIFY2(seen == 1, "no double click");
    }
};

// What a menu offered, and the entry chosen in it (empty: dismissed).
struct MenuSpy
{
    QStringList shown;
    QList<QVariant> data;
    int menus = 0;
    QString choose;
    MenuSpy()
    {
        SceneHost::setMenuRunner([this](QMenu &menu) {
            ++menus;
            for (QAction *a : menu.actions()) {
                shown << a->text();
                data << a->data();
            }
            for (QAction *a : menu.actions()) {
                if (!choose.isEmpty() && a->text() == choose)
                    a->trigger();
            }
        });
    }
    ~MenuSpy() { SceneHost::setMenuRunner({}); }
};

} // namespace

class TestTreeMenus : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        englishUi = false;
        Startup::registerMetaTypes();
    }
    void cleanup()
    {
        VtlDialogs::setBoxAnswerer({});
        VtlDialogs::setDialogAnswerer({});
        MainWindow::recipeDialogRunner = nullptr;
        MainWindow::hisdatalogDialogRunner = nullptr;
        for (auto &runner : MainWindow::settingsEditorRunners)
            runner = nullptr;
        englishUi = false;
    }

    void menuOfEachNode_data();
    void menuOfEachNode();
    void menuNeedsRightButtonAndProject();
    void screenEntryMenuShowsThatScreen();
    void recipeMenuOpensAndDeletes();
    void doubleClickEditors();
    void doubleClickOpensScreens();
    void multiCopyGrid_data();
    void multiCopyGrid();
    void multiCopyGivesNewIdsAndCountsAddresses();
    void multiCopyNeedsOneSelected();
};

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
    Window f({0, 1});
    MainWindow &w = f.w;
    englishUi = english;
    auto *com1 = new QTreeWidgetItem(w.linkNode, QStringList("COM1"));
    auto *com2 = new QTreeWidgetItem(w.linkNode, QStringList("COM2"));
    auto *com2Device = new QTreeWidgetItem(com2, QStringList("PLC"));
    auto *ethernet = new QTreeWidgetItem(w.linkNode, QStringList("以太网"));
    auto *ethernetDevice = new QTreeWidgetItem(ethernet, QStringList("PLC"));
    auto *recipe = new QTreeWidgetItem(w.recipeNode, QStringList("COM1"));
    auto *log = new QTreeWidgetItem(w.hisdatalogNode, QStringList("画面"));
    Q_UNUSED(com1)
    w.projectTree->expandAll();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QMap<QString, QTreeWidgetItem *> nodes{
        {"COM1", com1}, {"COM2/PLC", com2Device}, {"以太网", ethernet}, {"以太网/PLC", ethernetDevice},
        {"alarm", w.alarmNode}, {"macro", w.macroNode}, {"screens", w.screenNodeCopy},
        {"start", w.startScreenNode}, {"windows", w.windowNodeCopy}, {"window", w.windowNodeCopy->child(0)},
        {"recipes", w.recipeNode}, {"recipe", recipe}, {"logs", w.hisdatalogNode}, {"log", log},
        {"clock", w.clockNode}, {"global", w.globalMacroNode}, {"root", w.rootNode}};
    MenuSpy spy;
    f.press(nodes.value(node));
    QCOMPARE(spy.shown, entries);
    QCOMPARE(spy.menus, entries.isEmpty() ? 0 : 1);
}

void TestTreeMenus::menuNeedsRightButtonAndProject()
{
    Window f({0});
    MainWindow &w = f.w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    MenuSpy spy;
    f.press(w.screenNodeCopy, Qt::LeftButton);
    w.compiling = true;
    f.press(w.screenNodeCopy);
    w.compiling = false;
    w.noProject = true;
    f.press(w.screenNodeCopy);
    QCOMPARE(spy.menus, 0);
    w.noProject = false;
    f.press(w.screenNodeCopy);
    QCOMPARE(spy.menus, 1);

    // The start screen menu names what the next step does.
    f.params.bStartScreen = true;
    f.press(w.startScreenNode);
    f.params.sStartScreenPicture = "logo.bmp";
    f.press(w.startScreenNode);
    QCOMPARE(spy.shown, (QStringList{"新建画面", "添加启动画面", "修改/删除启动画面"}));

    // Dismissing the windows node's menu still marks the project modified.
    f.clearModified();
    f.press(w.windowNodeCopy);
    QVERIFY(f.modified());
}

void TestTreeMenus::screenEntryMenuShowsThatScreen()
{
    Window f({0, 0, 0});
    MainWindow &w = f.w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    MenuSpy spy;
    w.currentSceneIndex = 0;
    f.press(w.screenNodeCopy->child(2));
    QCOMPARE(spy.shown, (QStringList{"打开(&O)", "删除(&D)", "属性(&P)", "复制(&C)"}));
    QCOMPARE(w.currentSceneIndex, 2);
    QCOMPARE(w.editView->scene(), f.scene(2));
    QCOMPARE(w.screenCombo->currentText(), QString("Screen2"));
    QVERIFY(w.windowTitle().contains("Screen2"));

    // Its Delete entry deletes that screen, after the question.
    VtlDialogs::setBoxAnswerer([](const VtlDialogs::BoxRequest &) { return int(QMessageBox::Ok); });
    spy.choose = "删除(&D)";
    f.press(w.screenNodeCopy->child(1));
    QCOMPARE(w.sceneList.size(), 2);
    QCOMPARE(childTexts(w.screenNodeCopy), (QStringList{"000:Screen0", "002:Screen2"}));
}

void TestTreeMenus::recipeMenuOpensAndDeletes()
{
    Window f({0});
    MainWindow &w = f.w;
    RecipeProperty a, b;
    a.sRecipeName = "A";
    b.sRecipeName = "B";
    f.settings.vRecipe = {a, b};
    w.openPro_reTreeCtl();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    MainWindow::recipeDialogRunner = [](MainWindow *mw, RecipeProperty *r, int index) {
        // The dialog edits the project's own record.
        if (r != &mw->systemSettings->vRecipe[index])
            return int(QDialog::Rejected);
        r->sRecipeName = "Renamed";
        return int(QDialog::Accepted);
    };
    MenuSpy spy;
    spy.choose = "打开";
    f.clearModified();
    f.press(w.recipeNode->child(1));
    QCOMPARE(spy.data, (QList<QVariant>{1, 1}));
    QCOMPARE(childTexts(w.recipeNode), (QStringList{"A", "Renamed"}));
    QCOMPARE(f.settings.vRecipe.at(1).sRecipeName, QString("Renamed"));
    QVERIFY(f.modified());

    spy.choose = "删除";
    f.press(w.recipeNode->child(0));
    QCOMPARE(childTexts(w.recipeNode), QStringList{"Renamed"});
    QCOMPARE(f.settings.vRecipe.size(), 1);
    QCOMPARE(w.undoStack->count(), 1);

    // By double click; a cancelled dialog keeps the name but still marks the project modified.
    MainWindow::recipeDialogRunner = [](MainWindow *, RecipeProperty *r, int) {
        r->sRecipeName = "Lost";
        return int(QDialog::Rejected);
    };
    f.clearModified();
    f.doubleClick(w.recipeNode->child(0));
    QCOMPARE(childTexts(w.recipeNode), QStringList{"Renamed"});
    QVERIFY(f.modified());
}

void TestTreeMenus::doubleClickEditors()
{
    Window f({0});
    MainWindow &w = f.w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    static QList<int> ran;
    ran.clear();
    MainWindow::settingsEditorRunners[MainWindow::SystemParamEditor] = [](MainWindow *) { ran << 0; return 0; };
    MainWindow::settingsEditorRunners[MainWindow::ClockEditor] = [](MainWindow *) { ran << 3; return 0; };
    MainWindow::settingsEditorRunners[MainWindow::DataTransferEditor] = [](MainWindow *) { ran << 5; return 0; };
    MainWindow::settingsEditorRunners[MainWindow::CondAlarmEditor] = [](MainWindow *) { ran << 7; return 0; };
    MainWindow::settingsEditorRunners[MainWindow::GlobalMacroEditor] = [](MainWindow *) { ran << 8; return 0; };
    MainWindow::settingsEditorRunners[MainWindow::InitMacroEditor] = [](MainWindow *) { ran << 9; return 0; };

    // A cancelled editor still leaves the project modified.
    f.clearModified();
    f.doubleClick(w.clockNode);
    QCOMPARE(ran, QList<int>{3});
    QVERIFY(f.modified());
    // The macro nodes are found in either language.
    englishUi = true;
    f.doubleClick(w.globalMacroNode);
    englishUi = false;
    f.doubleClick(w.initMacroNode);
    f.doubleClick(w.condAlarmNode);
    f.doubleClick(w.dataTransferNode);
    f.doubleClick(w.systemParamNode);
    QCOMPARE(ran, (QList<int>{3, 8, 9, 7, 5, 0}));
    // Branch nodes open nothing; nothing opens while compiling or without a project.
    for (QTreeWidgetItem *branch : {w.recipeNode, w.hisdatalogNode, w.alarmNode, w.macroNode, w.systemSettingsNode})
        f.doubleClick(branch);
    w.compiling = true;
    f.doubleClick(w.clockNode);
    w.compiling = false;
    w.noProject = true;
    f.doubleClick(w.clockNode);
    w.noProject = false;
    QCOMPARE(ran.size(), 6);

    // The cloud editor writes the project's index only on OK.
    f.settings.m_nCloudIndex = 0;
    VtlDialogs::setDialogAnswerer([](QDialog &d) {
        auto *combo = d.findChild<QComboBox *>("cloudComboBox");
        combo->setCurrentIndex(combo->count() - 1);
        return int(QDialog::Rejected);
    });
    f.doubleClick(w.cloudNode);
    QCOMPARE(f.settings.m_nCloudIndex, 0);
}

void TestTreeMenus::doubleClickOpensScreens()
{
    Window f({0, 0, 1});
    MainWindow &w = f.w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    for (VtlDrawScene *s : std::as_const(w.sceneList))
        s->setSceneRect(0, 0, 3000, 3000);
    w.currentSceneIndex = 0;
    f.doubleClick(w.screenNodeCopy->child(1));
    QCOMPARE(w.currentSceneIndex, 1);
    QCOMPARE(w.editView->scene(), f.scene(1));
    QCOMPARE(w.editView->horizontalScrollBar()->value(), 0);
    QCOMPARE(w.screenCombo->currentText(), QString("Screen1"));
    // A window keeps its scroll position; a screen is shown from its top-left corner.
    f.doubleClick(w.windowNodeCopy->child(0));
    QCOMPARE(w.currentSceneIndex, 2);
    QCOMPARE(w.editView->scene(), f.scene(2));
    w.editView->verticalScrollBar()->setValue(40);
    const int scrolled = w.editView->verticalScrollBar()->value();
    QVERIFY(scrolled > 0);
    f.doubleClick(w.windowNodeCopy->child(0));
    QCOMPARE(w.editView->verticalScrollBar()->value(), scrolled);
    f.doubleClick(w.screenNodeCopy->child(0));
    QCOMPARE(w.editView->verticalScrollBar()->value(), 0);

    // The start screen is shown; the title and the combo stay with the screen.
    w.createLogoScreenOfModelSize();
    QVERIFY(w.startScene);
    auto *start = new QTreeWidgetItem(w.startScreenNode, QStringList("启动"));
    w.projectTree->expandAll();
    const QString title = w.windowTitle();
    const int comboIndex = w.screenCombo->currentIndex();
    f.doubleClick(start);
    QCOMPARE(w.editView->scene(), static_cast<QGraphicsScene *>(w.startScene));
    QCOMPARE(w.windowTitle(), title);
    QCOMPARE(w.screenCombo->currentIndex(), comboIndex);
}

void TestTreeMenus::multiCopyGrid_data()
{
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("copies");
    QTest::addColumn<QPointF>("last");
    // 40 x 20 at the top-left of 800 x 480, steps 50 and 30.
    QTest::newRow("defaults") << QPointF(0, 0) << 1 << 5 << 5 << 24 << QPointF(200, 120);
    QTest::newRow("column order") << QPointF(0, 0) << 2 << 5 << 5 << 24 << QPointF(200, 120);
    // Each row is cut at the right edge; the rows go on.
    QTest::newRow("right edge") << QPointF(700, 0) << 1 << 5 << 3 << 5 << QPointF(750, 60);
    // Rows stop at the bottom edge (a copy touching it is made).
    QTest::newRow("bottom edge") << QPointF(0, 400) << 1 << 2 << 5 << 5 << QPointF(50, 460);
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
    Window f({0});
    MainWindow &w = f.w;
    VtlDrawScene *s = f.scene(0);
    s->setSceneRect(0, 0, 800, 480);
    auto *rect = new QRectItem(QRectF(at, QSizeF(40, 20)), nullptr);
    rect->setFlag(QGraphicsItem::ItemIsSelectable, true);
    s->addItemWithZ(rect, 1);
    rect->setSelected(true);
    const int before = s->topLevelItems().size();
    VtlDialogs::setDialogAnswerer([&](QDialog &d) {
        auto &m = static_cast<QMultiCopy &>(d);
        m.Column->setValue(columns);
        m.Row->setValue(rows);
        (direction == 1 ? m.Increse_Right : m.Increse_Down)->setChecked(true);
        d.findChild<QPushButton *>("OK")->click();
        return d.result();
    });
    w.MultiCopyDlg();
    QCOMPARE(s->topLevelItems().size(), before + copies);
    QCOMPARE(w.undoStack->count(), 1);
    if (copies > 0) {
        QRectF furthest;
        for (QGraphicsItem *item : s->topLevelItems()) {
            const QRectF r = item->sceneBoundingRect();
            if (item != rect && r.bottom() >= furthest.bottom() && r.right() >= furthest.right())
                furthest = r;
        }
        QCOMPARE(furthest.topLeft(), last);
    }
    w.undoStack->undo();
    QCOMPARE(s->topLevelItems().size(), before);
    w.undoStack->redo();
    QCOMPARE(s->topLevelItems().size(), before + copies);
}

void TestTreeMenus::multiCopyGivesNewIdsAndCountsAddresses()
{
    Window f({0});
    MainWindow &w = f.w;
    VtlDrawScene *s = f.scene(0);
    s->setSceneRect(0, 0, 800, 480);
    auto *sw = new SwitchItem;
    sw->createDefaultPicture();
    sw->nOperationType = 0;
    sw->bitOp.addrWrite.sRegName = "LB";
    sw->bitOp.addrWrite.sAddrNum = "10";
    sw->bitOp.addrWrite.bWordAddr = 0;
    sw->bitOp.addrWrite.rebuildShowAddr();
    QStringList list = sw->data(66537).toStringList();
    while (list.size() < 20)
        list << QString();
    list[19] = "SB0001";
    sw->setData(66537, list);
    sw->setFlag(QGraphicsItem::ItemIsSelectable, true);
    s->addItemWithZ(sw, 1);
    w.addItemToTree(sw);
    w.upDatetreeScreenItem();
    sw->setSelected(true);
    VtlDialogs::setDialogAnswerer([&](QDialog &d) {
        auto &m = static_cast<QMultiCopy &>(d);
        m.Column->setValue(3);
        m.Row->setValue(2);
        m.Column_Interval->setValue(0);
        m.Row_Interval->setValue(0);
        m.if_Increse_Address->click();
        m.Increse_Interval->setValue(2);
        d.findChild<QPushButton *>("OK")->click();
        return d.result();
    });
    w.MultiCopyDlg();

    // In fill order, row by row: the addresses count up from the source's at step 2.
    QList<QGraphicsItem *> copies = s->topLevelItems();
    copies.removeOne(sw);
    QCOMPARE(copies.size(), 5);
    std::sort(copies.begin(), copies.end(), [](QGraphicsItem *a, QGraphicsItem *b) {
        const QPointF p = a->sceneBoundingRect().topLeft(), q = b->sceneBoundingRect().topLeft();
        return p.y() != q.y() ? p.y() < q.y() : p.x() < q.x();
    });
    QStringList addresses, ids;
    for (QGraphicsItem *copy : copies) {
        auto *c = dynamic_cast<SwitchItem *>(copy);
        QVERIFY(c);
        addresses << c->bitOp.addrWrite.sShowAddr;
        ids << copy->data(66537).toStringList().value(19);
    }
    QCOMPARE(addresses, (QStringList{"LB12", "LB14", "LB16", "LB18", "LB20"}));
    QCOMPARE(sw->bitOp.addrWrite.sShowAddr, QString("LB10"));
    ids.sort();
    ids.removeDuplicates();
    QCOMPARE(ids.size(), 5);
    QVERIFY(!ids.contains("SB0001"));
    QCOMPARE(childTexts(w.sceneEntries[0]).size(), 6);

    // Undo takes only the copies' entries; the source keeps its own.
    w.undoStack->undo();
    QCOMPARE(childTexts(w.sceneEntries[0]), QStringList{"SB0001"});
    QCOMPARE(childTexts(w.screenNodeCopy->child(0)), QStringList{"SB0001"});
    w.undoStack->redo();
    QCOMPARE(childTexts(w.sceneEntries[0]).size(), 6);
    w.undoStack->undo();
    QCOMPARE(childTexts(w.sceneEntries[0]), QStringList{"SB0001"});
}

void TestTreeMenus::multiCopyNeedsOneSelected()
{
    Window f({0});
    MainWindow &w = f.w;
    VtlDrawScene *s = f.scene(0);
    for (int i = 0; i < 2; ++i) {
        auto *rect = new QRectItem(QRectF(i * 100, 0, 40, 20), nullptr);
        rect->setFlag(QGraphicsItem::ItemIsSelectable, true);
        s->addItemWithZ(rect, 1);
        rect->setSelected(true);
    }
    bool hidden = false;
    VtlDialogs::setDialogAnswerer([&](QDialog &d) {
        hidden = !d.findChild<QWidget *>("Increse_Interval")->isVisibleTo(&d);
        d.findChild<QPushButton *>("OK")->click();
        return d.result();
    });
    w.MultiCopyDlg();
    QVERIFY(hidden);
    QCOMPARE(s->topLevelItems().size(), 2);
    QCOMPARE(w.undoStack->count(), 0);
    VtlDialogs::setDialogAnswerer([](QDialog &d) {
        d.findChild<QPushButton *>("cancel")->click();
        return d.result();
    });
    s->clearSelection();
    s->topLevelItems().first()->setSelected(true);
    w.MultiCopyDlg();
    QCOMPARE(s->topLevelItems().size(), 2);
}

QTEST_MAIN(TestTreeMenus)
#include "tst_treemenus.moc"
