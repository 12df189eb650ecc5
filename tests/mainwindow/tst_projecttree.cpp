// The project tree, the screen list with its combo and tabs, item IDs, and the screen and
// window operations of the main window.
#include "common/testenv.h"
#include "core/globals.h"
#include "core/modelcatalogue.h"
#include "core/plclink.h"
#include "core/projectinfo.h"
#include "core/startup.h"
#include "core/systemparams.h"
#include "core/systemsettings.h"
#include "core/vtldialogs.h"
#include "editor/vtldrawscene.h"
#include "items/qitemgroup.h"
#include "items/qrectbasicitem.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mytreewidget.h"
#include "mainwindow/screendialogs.h"
#include "newproject/midifylogo.h"
#include "ui_mainwindow.h"

#include <QComboBox>
#include <QGraphicsView>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidgetItemIterator>
#include <QUndoStack>
#include <QtTest>

namespace {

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

QStringList childTexts(QTreeWidgetItem *node)
{
    QStringList texts;
    for (int i = 0; node && i < node->childCount(); ++i)
        texts << node->child(i)->text(0);
    return texts;
}

// A main window with a project of scenes named and numbered in list order; kinds as given.
struct Window
{
    TestEnv env;
    MainWindow w;
    SystemSettings settings;
    SystemParams params;
    ProjectInfo info;

    explicit Window(const QList<int> &kinds = {})
    {
        w.systemSettings = &settings;
        w.systemParams = &params;
        w.projectInfo = &info;
        w.noProject = false;
        for (int i = 0; i < kinds.size(); ++i) {
            w.createSceneAndView(0, 800, 480);
            VtlDrawScene *scene = w.sceneList.last();
            scene->nSceneKind = kinds.at(i);
            scene->sceneNumber = QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'));
            scene->sceneName = (kinds.at(i) == 0 ? QStringLiteral("Screen%1") : kinds.at(i) == 1
                                    ? QStringLiteral("Window%1") : QStringLiteral("Keyboard%1")).arg(i);
        }
    }
    ~Window()
    {
        w.systemSettings = nullptr;
        w.systemParams = nullptr;
        w.projectInfo = nullptr;
    }
    VtlDrawScene *scene(int i) { return w.sceneList.at(i); }
};

} // namespace

class TestProjectTree : public QObject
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
        englishUi = false;
    }
    void fixedNodesInBothLanguages();
    void initMacroTextAtBuild();
    void openFillsTreeAndRefreshKeepsCopies();
    void controlEntriesUseOneThreshold();
    void resetEmptiesTheProject();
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
    void refuses201stScene();
    void newScreenFlow();
    void startScreenOnAndOff();
    void pointDragInNewSceneIsUndoable();
};

void TestProjectTree::fixedNodesInBothLanguages()
{
    Window f;
    MainWindow &w = f.w;
    QCOMPARE(w.projectTree->topLevelItemCount(), 1);
    QCOMPARE(childTexts(w.rootNode), (QStringList{"连接设置", "画面", "窗口", "启动画面", "系统设置", "数据采集",
                                                  "报警登录", "宏指令", "配方", "资料传输"}));
    QCOMPARE(childTexts(w.systemSettingsNode),
             (QStringList{"参数设置", "HMI状态", "PLC控制", "时钟", "文件保护", "语言设置", "无线设置"}));
    QCOMPARE(childTexts(w.macroNode), (QStringList{"全局宏", "初始化宏"}));
    QCOMPARE(w.bitAlarmNode->icon(0).cacheKey(), w.alarmNode->icon(0).cacheKey());
    QCOMPARE(w.condAlarmNode->icon(0).cacheKey(), w.alarmNode->icon(0).cacheKey());
    QCOMPARE(w.projectTree->focusPolicy(), Qt::NoFocus);

    w.ui->action_english->trigger();
    QCOMPARE(childTexts(w.rootNode), (QStringList{"Connection Settings", "Screen", "Window", "StartScreen",
                                                  "System Settings", "Data Collection", "Alarm Login", "Macro",
                                                  "Recipe", "Data Transfer"}));
    QCOMPARE(w.rootNode->text(0), QString("Settings"));
    QCOMPARE(w.clockNode->text(0), QString(" clockSetting"));
    QCOMPARE(w.cloudNode->text(0), QString(" WIFI"));
    QCOMPARE(w.initMacroNode->text(0), QString("InitMacro"));
    w.ui->action_chinese->trigger();
    QCOMPARE(w.screenNode->text(0), QString("画面"));
}

void TestProjectTree::initMacroTextAtBuild()
{
    // The constructor's language pass renames it at once; the build text is seen before.
    englishUi = true;
    TestEnv env;
    MainWindow w;
    QCOMPARE(w.initMacroNode->text(0), QString("InitMacro"));
    QCOMPARE(w.cloudNode->text(0), QString(" WIFI"));
}

void TestProjectTree::openFillsTreeAndRefreshKeepsCopies()
{
    Window f({0, 1, 2, 0});
    MainWindow &w = f.w;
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
    w.createStartSceneAndView(0, 800, 480);

    w.openPro_reTreeCtl();
    QCOMPARE(childTexts(w.screenNode), (QStringList{"000:Screen0", "003:Screen3"}));
    QCOMPARE(childTexts(w.windowNode), QStringList{"001:Window1"});
    QCOMPARE(w.sceneEntries[2], nullptr);
    QCOMPARE(childTexts(w.startScreenNode), QStringList{"启动"});
    QCOMPARE(childTexts(w.recipeNode), QStringList{"R1"});
    QCOMPARE(childTexts(w.hisdatalogNode), QStringList{"Log1"});
    QCOMPARE(childTexts(w.linkNode), (QStringList{"COM1", "COM2"}));
    QCOMPARE(childTexts(w.linkNode->child(0)), QStringList{"PLC1"});
    QVERIFY(w.linkNode->child(0)->flags() & Qt::ItemIsEnabled);
    QVERIFY(!(w.linkNode->child(1)->flags() & Qt::ItemIsEnabled));
    QCOMPARE(w.controlEntries.size(), 2);

    // After a refresh the root shows the copies first and hides the real branches and
    // every control entry.
    QCOMPARE(childTexts(w.rootNode), (QStringList{"连接设置", "画面", "窗口", "画面", "窗口", "启动画面", "系统设置",
                                                  "数据采集", "报警登录", "宏指令", "配方", "资料传输"}));
    QCOMPARE(w.rootNode->child(1), w.screenNodeCopy);
    QVERIFY(w.screenNode->isHidden() && w.windowNode->isHidden() && !w.screenNodeCopy->isHidden());
    QCOMPARE(childTexts(w.screenNodeCopy), childTexts(w.screenNode));
    for (QTreeWidgetItemIterator it(w.projectTree); *it; ++it) {
        if ((*it)->text(0).startsWith("SB") || (*it)->text(0).startsWith("MF"))
            QVERIFY((*it)->isHidden());
    }
    w.currentSceneIndex = 1;
    w.upDatetreeScreenItem();
    QCOMPARE(w.controlCountEdit->text(), QString("1"));
}

void TestProjectTree::controlEntriesUseOneThreshold()
{
    // A control list of exactly 20 entries gets an entry on open and from the editor, and
    // removing the control takes the entry away again.
    Window f({0});
    MainWindow &w = f.w;
    QItemGroup *opened = control("SB0001", 20);
    f.scene(0)->addItemWithZ(opened);
    w.openPro_reTreeCtl();
    QCOMPARE(w.controlEntries.size(), 1);
    QItemGroup *added = control("SB0002", 20);
    f.scene(0)->addItemWithZ(added);
    w.addItemToTree(added);
    QCOMPARE(w.controlEntries.size(), 2);
    w.removeItemsFromTree({opened, added});
    QVERIFY(w.controlEntries.isEmpty());
    QCOMPARE(w.sceneEntries[0]->childCount(), 0);

    // A user group inside a user group: every control at every depth loses its entry.
    auto *outer = new QItemGroup, *inner = new QItemGroup;
    QItemGroup *a = control("SB0003"), *b = control("SB0004");
    inner->addToGroup(a);
    inner->setData(66536, 199);
    outer->addToGroup(inner);
    outer->addToGroup(b);
    outer->setData(66536, 199);
    f.scene(0)->addItemWithZ(outer);
    w.addItemToTree(a);
    w.addItemToTree(b);
    w.upDatetreeScreenItem();
    w.removeItemFromTree(outer);
    QVERIFY(w.controlEntries.isEmpty());
    QCOMPARE(w.screenNodeCopy->child(0)->childCount(), 0);
}

void TestProjectTree::resetEmptiesTheProject()
{
    Window f({0, 1});
    MainWindow &w = f.w;
    f.scene(0)->addItemWithZ(control("SB0001"));
    RecipeProperty recipe;
    f.settings.vRecipe << recipe;
    w.createStartSceneAndView(0, 800, 480);
    w.openPro_reTreeCtl();
    QPointer<VtlDrawScene> screen = f.scene(0);
    QPointer<VtlDrawScene> start = w.startScene;
    w.undoStack->push(new QUndoCommand);
    w.itemXEdit->setText("12");

    w.clearTree();
    QCOMPARE(childTexts(w.windowNode), QStringList{"001:Window1"});
    w.reTree_ScreenAndWindow();
    QVERIFY(w.sceneList.isEmpty() && !screen && !start && !w.startScreenEntry);
    QVERIFY(w.controlEntries.isEmpty());
    QCOMPARE(w.windowNode->childCount(), 0);
    QVERIFY(!w.screenNode->isHidden() && !w.windowNode->isHidden());
    QVERIFY(!w.screenNodeCopy->treeWidget());
    QVERIFY(f.settings.vRecipe.isEmpty());
    QCOMPARE(w.undoStack->count(), 0);
    QVERIFY(w.itemXEdit->text().isEmpty() && !w.itemXEdit->isEnabled());
    QVERIFY(!w.rootNode->isExpanded());
    // A second reset on the empty window deletes nothing more and leaves no stale slot.
    w.reTree_ScreenAndWindow();
    for (QTreeWidgetItem *slot : w.sceneEntries)
        QCOMPARE(slot, nullptr);
}

void TestProjectTree::setCurrentSceneFindsByName()
{
    Window f({0, 1, 0});
    MainWindow &w = f.w;
    w.openPro_reTreeCtl();
    w.setCurrentScene(f.scene(1));
    QCOMPARE(w.currentSceneIndex, 1);
    QVERIFY(w.projectTree->selectedItems().isEmpty());
    w.setCurrentScene(f.scene(2));
    QCOMPARE(w.currentSceneIndex, 2);
    QVERIFY(w.sceneEntries[2]->isSelected());
    // Two scenes with one name: the first in list order wins.
    f.scene(2)->sceneName = f.scene(0)->sceneName;
    w.setCurrentScene(f.scene(2));
    QCOMPARE(w.currentSceneIndex, 0);
    w.setCurrentScene(nullptr);
    QCOMPARE(w.currentSceneIndex, 0);
}

void TestProjectTree::switchingByTreeComboAndTab()
{
    // Created as Screen, Window, Screen: combo and tabs follow the tree's order.
    Window f({0, 1, 0});
    MainWindow &w = f.w;
    f.scene(2)->addItemWithZ(control("SB0001"));
    f.scene(2)->addItemWithZ(control("SB0002"));
    w.openPro_reTreeCtl();
    w.currentSceneIndex = 0;
    w.refreshScreenTabs();
    QStringList combo, tabs;
    for (int i = 0; i < w.screenCombo->count(); ++i)
        combo << w.screenCombo->itemText(i);
    for (int i = 0; i < w.screenTabs->count(); ++i)
        tabs << w.screenTabs->tabText(i);
    QCOMPARE(combo, (QStringList{"Screen0", "Screen2", "Window1"}));
    QCOMPARE(tabs, combo);
    QCOMPARE(w.currentSceneIndex, 0);

    w.screenTabs->setCurrentIndex(1);
    QCOMPARE(w.currentSceneIndex, 2);
    QCOMPARE(w.editView->scene(), f.scene(2));
    QCOMPARE(w.screenCombo->currentIndex(), 1);
    QCOMPARE(w.controlCountEdit->text(), QString("2"));

    w.screenCombo->setCurrentIndex(2);
    QCOMPARE(w.editView->scene(), f.scene(1));
    QCOMPARE(w.screenTabs->currentIndex(), 2);

    // The tree's open entry shows the scene its menu made current, and marks the project.
    w.saved = true;
    w.currentSceneIndex = w.sceneIndexOfEntry(w.screenNodeCopy->child(1)->text(0));
    w.newscreen_open();
    QCOMPARE(w.editView->scene(), f.scene(2));
    QVERIFY(!w.saved);
    QVERIFY(w.windowTitle().endsWith("--Screen2"));
}

void TestProjectTree::nextAndPrevious()
{
    Window f({0, 1, 2, 0, 2});
    MainWindow &w = f.w;
    f.info.sProjectFolder = "/home/p/";
    f.info.sProjectName = "demo";
    w.currentSceneIndex = 1;
    w.OnSetTheNextScreen();
    QCOMPARE(w.currentSceneIndex, 3);
    QCOMPARE(w.editView->scene(), f.scene(3));
    QCOMPARE(w.windowTitle(), QString("VantrelStudio--\\home\\p\\demo.sm--Screen3"));
    QCOMPARE(f.info.sProjectFolder, QString("/home/p/"));
    w.OnSetTheNextScreen();   // only a keyboard follows
    QCOMPARE(w.currentSceneIndex, 3);
    w.OnSetTheFrontScreen();
    QCOMPARE(w.currentSceneIndex, 1);
    w.currentSceneIndex = 0;
    w.OnSetTheFrontScreen();
    QCOMPARE(w.currentSceneIndex, 0);
}

void TestProjectTree::itemIdsAtEveryDepth()
{
    Window f({0, 0});
    MainWindow &w = f.w;
    QCOMPARE(w.nextItemId(), 0);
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
    QCOMPARE(w.nextItemId(), 8);
    QVERIFY(!w.reserveItemId(7, false));
    QVERIFY(w.reserveItemId(5, false));
    QVERIFY(w.reserveItemId(5, true) == false);
    QVERIFY(w.reserveItemId(-1, false));
    QVERIFY(w.reserveItemId(-1, true));
}

void TestProjectTree::scenesSizedByModelAndOrientation()
{
    Window f;
    MainWindow &w = f.w;
    QVERIFY(f.env.copyFromProgramDir("model.dat"));
    QString model;
    const QMap<QString, ModelInfo> &models = ModelCatalogue::instance().models();
    for (auto it = models.constBegin(); it != models.constEnd(); ++it) {
        if (it.value().pixels() == "800*480")
            model = it.key();
    }
    QVERIFY(!model.isEmpty());
    f.params.sModelName = model;
    f.info.sOrientationText = "垂直";
    w.createScreenOfModelSize();
    QCOMPARE(w.sceneList.size(), 1);
    QCOMPARE(w.sceneList.last()->screenRect, QRectF(0, 0, 480, 800));
    QCOMPARE(w.editView->sceneRect(), QRectF(0, 0, 1920, 1080));
    auto *width = w.windowDialog->findChild<QSpinBox *>("spinBox_w");
    if (width) {
        width->setValue(200);
        w.windowDialog->findChild<QSpinBox *>("spinBox_h")->setValue(100);
        w.createWindowOfDialogSize();
        QCOMPARE(w.sceneList.last()->screenRect, QRectF(0, 0, 100, 200));
    }
    f.info.sOrientationText = "水平";
    w.createLogoScreenOfModelSize();
    QCOMPARE(w.startScene->screenRect, QRectF(0, 0, 800, 480));
    f.params.sModelName = "no such model";
    const int count = w.sceneList.size();
    w.createScreenOfModelSize();
    QCOMPARE(w.sceneList.size(), count);
}

void TestProjectTree::sceneIndexOfEntry_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("index");
    QTest::newRow("screen") << "002:Screen2" << 2;
    QTest::newRow("window") << "001:Window1" << 1;
    QTest::newRow("unknown name") << "009:Nobody" << 0;
    QTest::newRow("no colon") << "Screen2" << 0;
    QTest::newRow("two colons") << "002:Screen2:x" << 0;
}

void TestProjectTree::sceneIndexOfEntry()
{
    QFETCH(QString, text);
    QFETCH(int, index);
    Window f({0, 1, 0});
    QCOMPARE(f.w.sceneIndexOfEntry(text), index);
}

void TestProjectTree::nameTakenAsksOnce()
{
    Window f({0, 1});
    f.w.openPro_reTreeCtl();
    QStringList shown;
    VtlDialogs::setBoxAnswerer([&](const VtlDialogs::BoxRequest &r) {
        shown << r.title + "|" + r.text + "|" + r.buttonTexts.join(",");
        return int(QMessageBox::Ok);
    });
    QVERIFY(f.w.isSceneNameTaken("Window1"));
    QVERIFY(!f.w.isSceneNameTaken("window1"));
    englishUi = true;
    QVERIFY(f.w.isSceneNameTaken("Screen0"));
    QCOMPARE(shown, (QStringList{"VantrelStudio|名字已经存在，请重新输入|确定",
                                 "VantrelStudio|Name already exists, please re-enter|Ok"}));
}

void TestProjectTree::renameAndRenumberScreenReferences()
{
    Window f({0, 0, 0, 0, 2});
    MainWindow &w = f.w;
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
    list[120] = "2";
    list[101] = "4";
    list[102] = "p";
    list[103] = "4";
    list[104] = "3";
    list[93] = "1";
    multi->setData(66537, list);
    f.scene(1)->addItemWithZ(multi);
    // A list too short for the reference entries is left alone.
    QItemGroup *shortList = control("SB0006", 20);
    f.scene(1)->addItemWithZ(shortList);
    QItemGroup *keyboardButton = button("SB0007", 2, "Screen2");
    f.scene(4)->addItemWithZ(keyboardButton);

    w.renameScreenReferences("Screen2", "Main");
    auto entry = [](QGraphicsItem *item, int i) { return item->data(66537).toStringList().at(i); };
    QCOMPARE(entry(to2, 56), QString("Main"));
    QCOMPARE(entry(alsoTo2, 56), QString("Main"));
    QCOMPARE(entry(to1, 56), QString("Screen1"));
    QCOMPARE(entry(to1, 57), QString("0"));
    QCOMPARE(entry(multi, 93), QString("0"));
    QCOMPARE(entry(keyboardButton, 56), QString("Screen2"));
    QCOMPARE(shortList->data(66537).toStringList().size(), 20);

    // Deleting screen 2: its buttons go to 0 and the first scene, higher numbers move down.
    w.openPro_reTreeCtl();
    w.currentSceneIndex = 2;
    VtlDrawScene *removed = w.sceneList.takeAt(2);
    w.fixScreenSwitchTargets();
    QCOMPARE(entry(to1, 48), QString("1"));
    QCOMPARE(entry(to2, 48), QString("0"));
    QCOMPARE(entry(to2, 56), QString("Screen0"));
    QCOMPARE(entry(to3, 48), QString("2"));
    QCOMPARE(entry(multi, 102), QString("p"));
    QCOMPARE(entry(multi, 104), QString("2"));
    delete removed;
}

void TestProjectTree::deleteScreenRulesAndFirstScreen()
{
    Window f({0, 1, 1});
    MainWindow &w = f.w;
    w.openPro_reTreeCtl();
    f.settings.sFirstScene = "Screen0";
    QStringList shown;
    VtlDialogs::setBoxAnswerer([&](const VtlDialogs::BoxRequest &r) { return shown << r.text, int(QMessageBox::Ok); });
    w.projectTree->setCurrentItem(w.screenNodeCopy->child(0));
    w.newscreen_delete();
    QCOMPARE(shown, QStringList{"最后一个画面不可以删除"});
    QCOMPARE(f.settings.sFirstScene, QString("Screen0"));

    // With a second screen the dialog's delete runs; declined, the name stays.
    w.createSceneAndView(0, 800, 480);
    f.scene(3)->sceneName = "Screen3";
    f.scene(3)->sceneNumber = "003";
    w.sceneEntries[3] = new QTreeWidgetItem(w.screenNode, QStringList("003:Screen3"));
    w.upDatetreeScreenItem();
    // The screen dialog asks before it deletes; No leaves everything.
    bool agree = false;
    VtlDialogs::setBoxAnswerer([&](const VtlDialogs::BoxRequest &r) {
        shown << r.text;
        return agree ? int(QMessageBox::Ok) : int(QMessageBox::No);
    });
    w.currentSceneIndex = 0;
    w.projectTree->setCurrentItem(w.screenNodeCopy->child(0));
    w.newscreen_delete();
    QCOMPARE(w.sceneList.size(), 4);
    QCOMPARE(f.settings.sFirstScene, QString("Screen0"));
    agree = true;
    w.projectTree->setCurrentItem(w.screenNodeCopy->child(0));
    w.newscreen_delete();
    QCOMPARE(w.sceneList.size(), 3);
    QVERIFY(f.settings.sFirstScene.isEmpty());
}

void TestProjectTree::renameFollowsFirstScreen()
{
    Window f({0, 0});
    MainWindow &w = f.w;
    w.openPro_reTreeCtl();
    f.settings.sFirstScene = "Screen1";
    w.currentSceneIndex = 1;
    VtlDialogs::setDialogAnswerer([](QDialog &) { return int(QDialog::Accepted); });
    connect(&w, &MainWindow::screenProperty_assign, &w, [&] { f.scene(1)->sceneName = "Main"; });
    w.newscreen_property();
    QCOMPARE(f.settings.sFirstScene, QString("Main"));
    // Another screen's rename leaves it.
    w.currentSceneIndex = 0;
    w.newscreen_property();
    QCOMPARE(f.settings.sFirstScene, QString("Main"));
}

void TestProjectTree::refuses201stScene()
{
    Window f;
    MainWindow &w = f.w;
    for (int i = 0; i < MainWindow::kMaxScenes; ++i)
        w.sceneList << new VtlDrawScene(&w);
    int dialogs = 0;
    QStringList shown;
    VtlDialogs::setDialogAnswerer([&](QDialog &) { return ++dialogs, int(QDialog::Accepted); });
    VtlDialogs::setBoxAnswerer([&](const VtlDialogs::BoxRequest &r) { return shown << r.text, int(QMessageBox::Ok); });
    w.tree_newscreen();
    w.tree_newWindow();
    w.newscreen_copy();
    w.newswindow_copy();
    QCOMPARE(dialogs, 0);
    QCOMPARE(shown.size(), 4);
    QCOMPARE(shown.first(), QString("一个工程最多只能有200个画面和窗口"));
    w.sceneList.clear();
}

void TestProjectTree::newScreenFlow()
{
    Window f({0, 1});
    MainWindow &w = f.w;
    QItemGroup *button = control("SB0001", 60);
    QStringList list = button->data(66537).toStringList();
    list[57] = "1";
    button->setData(66537, list);
    f.scene(1)->addItemWithZ(button);
    w.openPro_reTreeCtl();
    // The screen dialog's part: the scene, its entry, and it becomes current.
    connect(&w, &MainWindow::newscreen_Assign, &w, [&] {
        w.createSceneAndView(0, 800, 480);
        VtlDrawScene *scene = w.sceneList.last();
        scene->sceneName = "Fresh";
        scene->sceneNumber = "002";
        w.currentSceneIndex = w.sceneList.size() - 1;
        w.sceneEntries[w.currentSceneIndex] = new QTreeWidgetItem(w.screenNode, QStringList("002:Fresh"));
    });
    VtlDialogs::setDialogAnswerer([](QDialog &) { return int(QDialog::Rejected); });
    w.saved = true;
    w.tree_newscreen();
    QCOMPARE(w.sceneList.size(), 2);
    QVERIFY(w.saved);
    VtlDialogs::setDialogAnswerer([](QDialog &dialog) {
        return dialog.windowTitle() == "新建画面" ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
    w.tree_newscreen();
    QCOMPARE(w.sceneList.size(), 3);
    QVERIFY(!w.saved);
    QCOMPARE(childTexts(w.screenNodeCopy), (QStringList{"000:Screen0", "002:Fresh"}));
    QCOMPARE(w.projectTree->currentItem()->text(0), QString("002:Fresh"));
    QCOMPARE(w.screenCombo->currentText(), QString("Fresh"));
    QCOMPARE(w.editView->scene(), w.sceneList.last());
    QCOMPARE(button->data(66537).toStringList().at(57), QString("0"));
}

void TestProjectTree::startScreenOnAndOff()
{
    Window f({0});
    MainWindow &w = f.w;
    QVERIFY(f.env.copyFromProgramDir("model.dat"));
    f.params.sModelName = ModelCatalogue::instance().models().firstKey();
    w.openPro_reTreeCtl();
    // The start-screen dialog stores what the user chose before it accepts.
    bool enable = true;
    VtlDialogs::setDialogAnswerer([&](QDialog &) {
        f.params.bStartScreen = enable;
        f.params.sStartScreenPicture = "logo.bmp";
        return int(QDialog::Accepted);
    });
    w.tree_modifylogoscreen();
    QCOMPARE(w.startScreenDialog->windowTitle(), QString("添加启动画面"));
    QVERIFY(w.startScene);
    QCOMPARE(w.startScene->sceneName, QString("启动"));
    QCOMPARE(childTexts(w.startScreenNode), QStringList{"启动"});
    // Replacing it keeps one entry; switching it off removes entry and scene.
    w.tree_modifylogoscreen();
    QCOMPARE(w.startScreenDialog->windowTitle(), QString("修改/删除启动画面"));
    QCOMPARE(childTexts(w.startScreenNode), QStringList{"启动"});
    enable = false;
    w.tree_modifylogoscreen();
    QVERIFY(!w.startScene && !w.startScreenEntry);
    QCOMPARE(w.startScreenNode->childCount(), 0);
    QCOMPARE(w.editView->scene(), f.scene(0));
}

void TestProjectTree::pointDragInNewSceneIsUndoable()
{
    Window f;
    MainWindow &w = f.w;
    w.createSceneAndView(0, 800, 480);
    VtlDrawScene *scene = w.sceneList.last();
    if (scene->metaObject()->indexOfSignal("polygonDrag(VtlDrawScene*,QGraphicsItem*,QPolygonF,QPolygonF)") < 0)
        QSKIP("the scene's point-drag signal and the window's slot come with the screen editor");
    auto *polygon = new QGraphicsPolygonItem(QPolygonF({QPointF(0, 0), QPointF(9, 0), QPointF(0, 9)}));
    scene->addItem(polygon);
    const QPolygonF old = polygon->polygon();
    QPolygonF moved = old;
    moved[1] = QPointF(20, 0);
    QVERIFY(QMetaObject::invokeMethod(scene, "polygonDrag", Q_ARG(VtlDrawScene *, scene),
                                      Q_ARG(QGraphicsItem *, polygon), Q_ARG(QPolygonF, old), Q_ARG(QPolygonF, moved)));
    QCOMPARE(w.undoStack->count(), 1);
}

QTEST_MAIN(TestProjectTree)
#include "tst_projecttree.moc"
