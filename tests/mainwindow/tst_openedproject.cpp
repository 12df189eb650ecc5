// What File > Open leaves in the window, where the open takes short cuts to get there: the
// screen tabs measured once after a refill, the records' branches of the tree, the item IDs
// the open reserves.
#include "common/testenv.h"
#include "common/testmain.h"
#include "core/modelcatalogue.h"
#include "core/plclink.h"
#include "core/projectinfo.h"
#include "core/systemparams.h"
#include "core/systemsettings.h"
#include "editor/vtldrawscene.h"
#include "items/qitemgroup.h"
#include "items/qrectitem.h"
#include "items/itemstream.h"
#include "items/qitemgroup.h"
#include "items/vectorpicture.h"
#include "items/vtlitemdata.h"
#include "format/itemkinds.h"
#include "core/globals.h"
#include "mainwindow/mainwindow.h"
#include "controllers/screen/projecttree.h"
#include "controllers/screen/screenactions.h"
#include "mainwindow/screensfixture.h"
#include "mainwindow/screentabs.h"
#include "project/projectactions.h"
#include "project/projectfile.h"
#include "mainwindow/mydockwidget.h"
#include "mainwindow/mytreewidget.h"
#include "mainwindow/projecthostadapter.h"
#include "controllers/editor/editoractions.h"
#include "controllers/plc/findactions.h"
#include "core/msgtype.h"
#include "ui_mainwindow.h"

#include <QApplication>
#include <QDialog>
#include <QDockWidget>
#include <QLabel>
#include <QMessageBox>
#include <QScrollBar>
#include <QTabBar>
#include <QTimer>
#include <QTabWidget>
#include <QTreeWidgetItemIterator>
#include <QComboBox>
#include <QGraphicsView>
#include <QLineEdit>
#include <QTableWidget>
#include <QScopeGuard>
#include <QVBoxLayout>
#include <QtTest>
#include <functional>

namespace {

// Screen s of a project written here: "S<s>", numbered s, 800 x 480.
VtlDrawScene *numberedScene(int s)
{
    auto *scene = new VtlDrawScene;
    scene->sceneName = QStringLiteral("S%1").arg(s);
    scene->sceneNumber = QStringLiteral("%1").arg(s, 3, 10, QLatin1Char('0'));
    scene->setScreenRect(QRectF(0, 0, 800, 480));
    return scene;
}

// A project written to the file as the studio saves it: the records every project here needs
// (a known model and a name), and what fill adds.
bool writeProject(const QString &file, const QString &name, const std::function<void(Project &)> &fill)
{
    MainWindow writer;
    Project &p = *writer.project;
    p.systemParams = new SystemParams;
    p.systemParams->sModelName = ModelCatalogue::instance().models().firstKey();
    p.systemSettings = new SystemSettings;
    p.projectInfo = new ProjectInfo;
    p.projectInfo->sProjectName = name;
    fill(p);
    p.noProject = false;
    return ProjectFile::write(p, file, 1);
}

QStringList names(const QString &joined) { return joined.isEmpty() ? QStringList() : joined.split(QLatin1Char(',')); }

// Each tab's place and the bar's size hints, as the user gets them.
QStringList geometry(QTabWidget &tabs)
{
    QStringList out;
    QTabBar *bar = tabs.tabBar();
    for (int i = 0; i < bar->count(); ++i) {
        const QRect r = bar->tabRect(i);
        out << QStringLiteral("%1 %2,%3 %4x%5").arg(bar->tabText(i)).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }
    out << QStringLiteral("hint %1x%2 min %3x%4")
               .arg(bar->sizeHint().width())
               .arg(bar->sizeHint().height())
               .arg(bar->minimumSizeHint().width())
               .arg(bar->minimumSizeHint().height());
    return out;
}

void fill(QTabWidget &tabs, const QStringList &texts)
{
    while (tabs.count() > 0) {
        QWidget *page = tabs.widget(0);
        tabs.removeTab(0);
        delete page;
    }
    for (const QString &text : texts)
        tabs.addTab(new QLabel, text);
}

// A control that notes the languages it is switched to, under its name.
class LanguageProbe : public QItemGroup
{
public:
    LanguageProbe(QStringList &seen, const QString &name) : seen(seen), name(name) {}
    void changeLanguage(int language) override { seen << QStringLiteral("%1 %2").arg(name).arg(language); }

private:
    QStringList &seen;
    QString name;
};

} // namespace

class TstOpenedProject : public QObject
{
    Q_OBJECT

private slots:
    void refilledTabsAreLaidOutAsAPlainBar_data();
    void refilledTabsAreLaidOutAsAPlainBar();
    void openFoldsTheRecordsEntries();
    void openReservesEachItemIdOnce();
    void tabsNameEachScreenByItsEntry_data();
    void tabsNameEachScreenByItsEntry();
    void openAfterOpenKeepsTheActionsOnUnlessSeenWithout();
    void languageRefillSwitchesNoControl();
    void openDropsThePicturesThatShowNothing();
    void openAfterOpenKeepsTheTreesScrollBar();
    void firstSceneShownJoinsTheCentralLayout();
    void openAfterOpenListsTheScreensAsAFreshOpen_data();
    void openAfterOpenListsTheScreensAsAFreshOpen();
    void languageSwitchesEachTopLevelControl();
    void closeLeavesNoScreenListed();
    void startScreenEntryNamesItselfAndBack_data();
    void startScreenEntryNamesItselfAndBack();
};

void TstOpenedProject::refilledTabsAreLaidOutAsAPlainBar_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("heldHidden");
    // Names of differing widths, more than the bar holds (its scroll buttons), fewer, none.
    const QString many = QStringLiteral("画面1,Main,画面十二,A,Alarm overview,画面3,B2,设置画面,Trend,画面100,X,Recipes");
    QTest::newRow("first fill, shown") << QString() << many << false;
    QTest::newRow("first fill, held hidden") << QString() << many << true;
    QTest::newRow("fewer, held hidden") << many << QStringLiteral("画面1,Main") << true;
    QTest::newRow("more, shown") << QStringLiteral("画面1") << many << false;
    QTest::newRow("emptied") << many << QString() << true;
    QTest::newRow("emptied, shown") << many << QString() << false;
    QTest::newRow("one, shown") << QString() << QStringLiteral("画面1") << false;
}

void TstOpenedProject::refilledTabsAreLaidOutAsAPlainBar()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(bool, heldHidden);
    QWidget frame;
    auto *layout = new QVBoxLayout(&frame);
    auto *screen = new ScreenTabWidget;
    auto *plain = new QTabWidget;
    for (QTabWidget *tabs : {static_cast<QTabWidget *>(screen), plain}) {
        tabs->setMaximumHeight(20);
        layout->addWidget(tabs);
    }
    frame.resize(420, 60);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    fill(*screen, names(before));
    fill(*plain, names(after));

    // As the screen list refills them: measured once, at the end.
    ScreenTabBar *bar = screen->screenBar();
    QCOMPARE(static_cast<QTabBar *>(bar), screen->tabBar());
    bar->beginRefill();
    QVERIFY(bar->isRefilling());
    if (heldHidden)
        bar->hide();
    fill(*screen, names(after));
    bar->endRefill();
    QVERIFY(!bar->isRefilling());
    if (heldHidden)
        bar->show();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(geometry(*screen), geometry(*plain));
    QCOMPARE(screen->currentIndex(), plain->currentIndex());

    // A tab added by itself later is measured at once, as in a plain bar.
    screen->addTab(new QLabel, QStringLiteral("Late screen"));
    plain->addTab(new QLabel, QStringLiteral("Late screen"));
    QCoreApplication::sendPostedEvents();
    QCOMPARE(geometry(*screen), geometry(*plain));
}

// The link, recipe and data-log entries are filled before the screens' rows are hidden and
// folded after the tree is unfolded: they show folded, as rows made after the unfolding do.
void TstOpenedProject::openFoldsTheRecordsEntries()
{
    TestEnv env;
    QVERIFY(env.copyFromProgramDir("model.dat"));
    const QString file = env.path("records.sm");
    {
        MainWindow writer;
        Project &p = *writer.project;
        p.systemParams = new SystemParams;
        p.systemParams->sModelName = ModelCatalogue::instance().models().firstKey();
        PlcLink com1, com2;
        com1.sLinkName = QStringLiteral("COM1");
        com2.sLinkName = QStringLiteral("COM2");
        com2.nLinkNo = com2.nPort = 1;
        PlcProtocol device;
        device.sDeviceName = QStringLiteral("PLC1");
        com1.protocols << device;
        p.systemParams->plcLinks = {com1, com2};
        p.systemParams->sComPortsText = QStringLiteral("COM1,COM2");
        p.systemSettings = new SystemSettings;
        RecipeProperty recipe;
        recipe.sRecipeName = QStringLiteral("R1");
        p.systemSettings->vRecipe << recipe;
        HisdatalogProperty log;
        log.sHisdatalogName = QStringLiteral("Log1");
        p.systemSettings->vHisdatalog << log;
        p.projectInfo = new ProjectInfo;
        p.projectInfo->sProjectName = QStringLiteral("records");
        auto *scene = new VtlDrawScene;
        scene->sceneName = QStringLiteral("Main");
        scene->sceneNumber = QStringLiteral("000");
        scene->setScreenRect(QRectF(0, 0, 800, 480));
        p.addScene(scene);
        p.noProject = false;
        QVERIFY(ProjectFile::write(p, file, 1));
    }
    MainWindow w;
    w.resize(1280, 800);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    ProjectTree &t = *w.treeActions;
    for (int open = 0; open < 2; ++open) {
        w.projectActions->createopenprodlg(file);
        QVERIFY(!w.project->noProject);
        // The branches themselves stay unfolded, their entries at every depth folded.
        QVERIFY(t.linkNode->isExpanded() && t.recipeNode->isExpanded() && t.hisdatalogNode->isExpanded());
        QStringList entries;
        const std::function<void(QTreeWidgetItem *)> walk = [&](QTreeWidgetItem *node) {
            for (int i = 0; i < node->childCount(); ++i) {
                QTreeWidgetItem *entry = node->child(i);
                entries << entry->text(0) + (entry->isExpanded() ? QStringLiteral(" (expanded)") : QString());
                walk(entry);
            }
        };
        for (QTreeWidgetItem *branch : {t.linkNode, t.recipeNode, t.hisdatalogNode})
            walk(branch);
        QCOMPARE(entries, (QStringList{"COM1", "PLC1", "COM2", "R1", "Log1"}));
    }
}

// An open reserves the IDs of the screens' items in stacking order, each once, the numbers
// other items share too.
void TstOpenedProject::openReservesEachItemIdOnce()
{
    TestEnv env;
    QVERIFY(env.copyFromProgramDir("model.dat"));
    const QString file = env.path("ids.sm");
    QVERIFY(writeProject(file, QStringLiteral("ids"), [&](Project &p) {
        const QList<QList<int>> ids = {{4, 9, 4}, {-1, 9, 2, 7}};
        for (int s = 0; s < ids.size(); ++s) {
            VtlDrawScene *scene = numberedScene(s);
            for (int i = 0; i < ids.at(s).size(); ++i) {
                auto *rect = new QRectItem(QRectF(10 + 60 * i, 10, 50, 40), nullptr);
                rect->itemId = ids.at(s).at(i);
                scene->addItemWithZ(rect, i + 1);
            }
            p.addScene(scene);
        }
    }));
    MainWindow w;
    w.projectActions->createopenprodlg(file);
    QVERIFY(!w.project->noProject);
    // The second screen comes back with its items in the order 7, 2, 9, -1.
    QCOMPARE(w.project->itemIdList, (QList<int>{4, 9, 7, 2, -1}));
    // The next item drawn takes the number after the largest.
    QCOMPARE(w.project->nextItemId(), 10);
}

void TstOpenedProject::tabsNameEachScreenByItsEntry_data()
{
    QTest::addColumn<QStringList>("numbers");
    QTest::addColumn<QStringList>("sceneNames");
    QTest::addColumn<QStringList>("tabs");
    QTest::newRow("numbered") << QStringList{"000", "001", "002"} << QStringList{"Main", "Lobby", "Alarm"}
                              << QStringList{"Main", "Lobby", "Alarm"};
    // A screen of a file without its number: its entry starts with the colon.
    QTest::newRow("no number") << QStringList{"000", "", "002"} << QStringList{"Main", "Lobby", "Alarm"}
                               << QStringList{"Main", "Lobby", "Alarm"};
    QTest::newRow("one a letter long") << QStringList{"", "1", "12"} << QStringList{"A", "B", "C"}
                                       << QStringList{"A", "B", "C"};
    // The name is the last field: a name with a colon of its own leads to no screen.
    QTest::newRow("colon in a name") << QStringList{"000", "001", "002"} << QStringList{"Main", "x:Lobby", "Lobby"}
                                     << QStringList{"Main", "Lobby"};
}

void TstOpenedProject::tabsNameEachScreenByItsEntry()
{
    QFETCH(QStringList, numbers);
    QFETCH(QStringList, sceneNames);
    QFETCH(QStringList, tabs);
    ScreensFixture f({0, 0, 0}, false);
    for (int i = 0; i < 3; ++i) {
        f.scene(i)->sceneNumber = numbers.at(i);
        f.scene(i)->sceneName = sceneNames.at(i);
    }
    f.tree.openPro_reTreeCtl();
    f.screens.refreshScreenTabs();
    QStringList shown;
    for (int i = 0; i < f.tabs.count(); ++i)
        shown << f.tabs.tabText(i);
    QCOMPARE(shown, tabs);
}

// A saved project of one empty screen, written by a window of its own.
static bool writeOneScreenProject(const QString &file, const QString &name)
{
    return writeProject(file, name, [&](Project &p) {
        auto *scene = new VtlDrawScene;
        scene->sceneName = QStringLiteral("Main");
        scene->sceneNumber = QStringLiteral("000");
        scene->setScreenRect(QRectF(0, 0, 800, 480));
        p.addScene(scene);
    });
}

// An open after an open turns the actions off only when the frame shows without a project (a
// box of the read, a read that failed): off and on within one pass they repainted nearly the
// whole window for nothing.
void TstOpenedProject::openAfterOpenKeepsTheActionsOnUnlessSeenWithout()
{
    TestEnv env;
    QVERIFY(env.copyFromProgramDir("model.dat"));
    const QString file = env.path("twice.sm");
    QVERIFY(writeOneScreenProject(file, QStringLiteral("twice")));
    MainWindow w;
    w.resize(1280, 800);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.projectActions->createopenprodlg(file);
    QVERIFY(!w.project->noProject);
    QAction *close = w.ui->action_close;
    auto *toolbox = w.toolboxDock;
    QVERIFY(close->isEnabled());
    const bool toolboxShown = toolbox && toolbox->isVisible();

    int changes = 0;
    connect(close, &QAction::enabledChanged, this, [&] { ++changes; });
    w.project->saved = true;
    w.projectActions->createopenprodlg(file);
    QVERIFY(!w.project->noProject);
    QCOMPARE(changes, 0);
    QVERIFY(close->isEnabled());
    QCOMPARE(toolbox && toolbox->isVisible(), toolboxShown);

    // A read that fails shows its box over a frame without a project, and leaves it so.
    bool boxSeen = false, offBehindBox = false, toolboxBehindBox = true, unfoldedBehindBox = true;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            boxSeen = true;
            offBehindBox = !close->isEnabled();
            toolboxBehindBox = toolbox && toolbox->isVisible();
            unfoldedBehindBox = w.treeActions->rootNode->isExpanded();
            box->done(QMessageBox::Ok);
        }
    });
    poll.start(10);
    w.project->saved = true;
    w.projectActions->createopenprodlg(env.path("missing.sm"));
    poll.stop();
    QVERIFY(w.project->noProject);
    QVERIFY(boxSeen);
    QVERIFY(offBehindBox);
    QVERIFY(!toolboxBehindBox);
    QVERIFY(!unfoldedBehindBox);
    QVERIFY(!close->isEnabled());
    QVERIFY(!w.treeActions->rootNode->isExpanded());
}

// An open after an open leaves the tree's scroll bar where it is: folded with the old
// project's rows gone and unfolded with the new ones in, it went and came back within one
// pass, which repainted the whole dock. The tree ends as a first open leaves it. The screen
// tabs' bar, hidden and shown again for the same screens, was laid out anew a pass later.
void TstOpenedProject::openAfterOpenKeepsTheTreesScrollBar()
{
    TestEnv env;
    QVERIFY(env.copyFromProgramDir("model.dat"));
    const QString file = env.path("long.sm");
    QVERIFY(writeProject(file, QStringLiteral("long"), [&](Project &p) {
        for (int s = 0; s < 60; ++s) {
            VtlDrawScene *scene = numberedScene(s);
            scene->addItemWithZ(new QRectItem(QRectF(10, 10, 50, 40), nullptr), 1);
            p.addScene(scene);
        }
    }));
    MainWindow w;
    w.resize(1280, 800);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const auto rows = [&w] {
        QStringList list;
        for (QTreeWidgetItemIterator it(static_cast<QTreeWidget *>(w.projectTree)); *it; ++it)
            list << QStringLiteral("%1 %2 %3").arg((*it)->text(0)).arg((*it)->isHidden()).arg((*it)->isExpanded());
        return list;
    };
    w.projectActions->createopenprodlg(file);
    QTest::qWait(50);
    QScrollBar *bar = static_cast<QTreeWidget *>(w.projectTree)->verticalScrollBar();
    QVERIFY(bar->isVisible());
    const QStringList first = rows();
    struct HideWatch : QObject
    {
        int hides = 0;
        bool eventFilter(QObject *, QEvent *e) override
        {
            hides += e->type() == QEvent::Hide;
            return false;
        }
    } watch;
    bar->installEventFilter(&watch);
    // Nor the screen tabs' bar, whose screens are the same.
    QTabBar *tabBar = w.screenTabs->tabBar();
    QVERIFY(tabBar->isVisible());
    const QRect tabPlace = tabBar->geometry();
    tabBar->installEventFilter(&watch);
    // Save and Ungroup end off as they were: on and off again, each laid its tool bar out anew.
    int flips = 0;
    for (QAction *action : {w.ui->action_save, w.ui->action_split})
        connect(action, &QAction::changed, this, [&flips] { ++flips; });
    QVERIFY(!w.ui->action_save->isEnabled() && !w.ui->action_split->isEnabled());
    // A screen chosen by its tab shows from its start.
    QScrollBar *across = w.editView->horizontalScrollBar();
    QScrollBar *down = w.editView->verticalScrollBar();
    across->setValue(5);
    down->setValue(7);
    // The tabs start again at the first screen, as a first open leaves them.
    w.screenTabs->setCurrentIndex(2);
    QCOMPARE(w.editView->scene(), w.project->sceneList.at(2));
    QCOMPARE(QPoint(across->value(), down->value()), QPoint(0, 0));
    // So does the next or the previous one, one chosen in the combo (the first too), and the
    // one the refilled tabs show.
    const std::pair<std::function<void()>, int> steps[] = {
        {[&w] { w.screenActions->OnSetTheNextScreen(); }, 3},
        {[&w] { w.screenActions->OnSetTheFrontScreen(); }, 2},
        {[&w] { w.screenCombo->setCurrentIndex(4); }, 4},
        {[&w] { w.screenCombo->setCurrentIndex(0); }, 0},
        {[&w] { w.screenTabs->setCurrentIndex(1); }, 1},
        {[&] {
             // The screen it shows is the one shown already, which a view keeps where it is.
             w.screenTabs->setCurrentIndex(0);
             across->setValue(5);
             down->setValue(7);
             w.screenActions->refreshScreenTabs();
         },
         -1},
    };
    for (const auto &[step, shown] : steps) {
        across->setValue(5);
        down->setValue(7);
        step();
        if (shown >= 0)
            QCOMPARE(w.editView->scene(), w.project->sceneList.at(shown));
        QCOMPARE(QPoint(across->value(), down->value()), QPoint(0, 0));
    }
    // An open leaves the view one step from its start; from there, its scroll bars do not move
    // (and repaint) on the way.
    across->setValue(1);
    down->setValue(1);
    int moves = 0;
    for (QScrollBar *scroll : {across, down})
        connect(scroll, &QScrollBar::valueChanged, this, [&moves] { ++moves; });
    w.project->saved = true;
    w.projectActions->createopenprodlg(file);
    QCOMPARE(moves, 0);
    QCOMPARE(QPoint(across->value(), down->value()), QPoint(1, 1));
    QCOMPARE(flips, 0);
    QCOMPARE(w.screenTabs->currentIndex(), 0);
    QCOMPARE(w.editView->scene(), w.project->sceneList.first());
    QTest::qWait(50);
    QCOMPARE(watch.hides, 0);
    QCOMPARE(tabBar->geometry(), tabPlace);
    QVERIFY(bar->isVisible());
    QCOMPARE(rows(), first);

    // A dialog shown once the open is done is no box of the read: the tree stays unfolded and
    // the actions on.
    w.project->saved = true;
    w.projectActions->createopenprodlg(file);
    QDialog later(&w);
    later.show();
    QTest::qWait(50);
    later.close();
    QCOMPARE(rows(), first);
    QVERIFY(w.ui->action_close->isEnabled());
}

// The language list refilled (an open, a new project) switches no control: an open switches
// them once its screens are tidied, and afterwards the list switches them as before.
void TstOpenedProject::languageRefillSwitchesNoControl()
{
    TestEnv env;
    QVERIFY(env.copyFromProgramDir("model.dat"));
    const QString file = env.path("languages.sm");
    QVERIFY(writeOneScreenProject(file, QStringLiteral("languages")));
    MainWindow w;
    w.projectActions->createopenprodlg(file);
    QVERIFY(!w.project->noProject);
    QVERIFY(w.editorActions->languageTextsReady);
    // The switch sets the project's current language; the refill leaves it.
    w.project->systemParams->nCurrentLanguage = 3;
    w.projectHost->showLanguages({QStringLiteral("L1"), QStringLiteral("L2")});
    QCOMPARE(w.project->systemParams->nCurrentLanguage, qint16(3));
    QVERIFY(w.editorActions->languageTextsReady);
    w.languageCombo->setCurrentIndex(1);
    QCOMPARE(w.project->systemParams->nCurrentLanguage, qint16(1));
}

// An open drops every picture group whose box is empty in the scene, whatever holds it, with
// its parts; a group inside one goes with it; nothing else goes.
void TstOpenedProject::openDropsThePicturesThatShowNothing()
{
    TestEnv env;
    QVERIFY(env.copyFromProgramDir("model.dat"));
    const QString file = env.path("empty.sm");
    const auto kindOf = [](QGraphicsItem *item, int kind) {
        item->setData(VtlItemData::Kind, kind);
        return item;
    };
    const auto group = [](int id, const QList<QGraphicsItem *> &parts) {
        auto *g = new QItemGroup;
        for (QGraphicsItem *part : parts)
            g->addToGroup(part);
        g->setData(VtlItemData::Kind, int(KIND_GROUP));
        g->itemId = id;
        return g;
    };
    const auto rect = [](int id, const QRectF &r) {
        auto *item = new QRectItem(r, nullptr);
        item->itemId = id;
        return item;
    };
    QVERIFY(writeProject(file, QStringLiteral("empty"), [&](Project &p) {
        auto *scene = new VtlDrawScene;
        scene->sceneName = QStringLiteral("S");
        scene->sceneNumber = QStringLiteral("000");
        scene->setScreenRect(QRectF(0, 0, 800, 480));
        // A picture part flattened to nothing, in a group that shows a rectangle besides.
        VectorPicture *flat = ItemStream::makeSvgItem(QStringLiteral(":/btn/images/default.vvg"));
        flat->setTransform(QTransform::fromScale(0, 0));
        flat->setPos(300, 300);
        kindOf(flat, KIND_GROUP);
        auto *holder = group(7, {flat, new QRectItem(QRectF(300, 300, 30, 20), nullptr)});
        kindOf(holder, KIND_STATIC_PICTURE);
        const QList<QGraphicsItem *> top{
            group(1, {}),                                                        // no parts
            group(2, {new QRectItem(QRectF(40, 40, 0, 0), nullptr)}),            // a part of no size
            group(3, {group(31, {})}),                                           // one inside another
            kindOf(rect(4, QRectF(60, 60, 0, 0)), KIND_GROUP),                   // a group by its kind only
            rect(5, QRectF(80, 80, 0, 0)),                                       // of no size, no group
            group(6, {new QRectItem(QRectF(100, 100, 20, 20), nullptr)}),        // shows something
            holder,
        };
        for (int i = 0; i < top.size(); ++i)
            scene->addItemWithZ(top.at(i), i + 1);
        p.addScene(scene);
    }));
    const auto ids = [](VtlDrawScene *scene) {
        QList<int> list;
        for (QGraphicsItem *item : scene->topLevelItems())
            list << VtlDrawScene::drawBase(item)->itemId;
        std::sort(list.begin(), list.end());
        return list;
    };
    const auto holderParts = [](VtlDrawScene *scene) {
        for (QGraphicsItem *item : scene->topLevelItems()) {
            if (VtlDrawScene::drawBase(item)->itemId == 7)
                return int(item->childItems().size());
        }
        return -1;
    };
    Project read;
    QVERIFY(ProjectFile::read(read, file));
    QCOMPARE(ids(read.sceneList.first()), (QList<int>{1, 2, 3, 4, 5, 6, 7}));
    QCOMPARE(holderParts(read.sceneList.first()), 2);

    MainWindow w;
    w.projectActions->createopenprodlg(file);
    QVERIFY(!w.project->noProject);
    VtlDrawScene *opened = w.project->sceneList.first();
    QCOMPARE(ids(opened), (QList<int>{5, 6, 7}));
    QCOMPARE(holderParts(opened), 1);
    // The numbers of the dropped ones are not kept from later items.
    QList<int> kept = w.project->itemIdList;
    std::sort(kept.begin(), kept.end());
    QCOMPARE(kept, (QList<int>{5, 6, 7}));
    int parts = 0;
    for (QGraphicsItem *item : opened->unsortedItems())
        parts += item->parentItem() ? 1 : 0;
    QCOMPARE(parts, 2);   // the rectangles of 6 and 7
}

// A project of screens given as "name", "w:name" for a window, "name[ID ID]" with controls.
static bool writeScreens(const QString &file, const QString &screens)
{
    return writeProject(file, QStringLiteral("screens"), [&](Project &p) {
        const QStringList entries = names(screens);
        for (int i = 0; i < entries.size(); ++i) {
            QString name = entries.at(i);
            auto *scene = new VtlDrawScene;
            if (name.startsWith(QLatin1String("w:"))) {
                scene->nSceneKind = 1;
                name = name.mid(2);
            }
            const qsizetype bracket = name.indexOf(QLatin1Char('['));
            const QStringList ids = bracket < 0 ? QStringList() : name.mid(bracket + 1).chopped(1).split(QLatin1Char(' '));
            scene->sceneName = bracket < 0 ? name : name.left(bracket);
            scene->sceneNumber = QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'));
            scene->setScreenRect(QRectF(0, 0, 800, 480));
            for (int k = 0; k < ids.size(); ++k) {
                auto *rect = new QRectItem(QRectF(10 + 60 * k, 10, 50, 40), nullptr);
                QStringList list(60, QString());
                list[19] = ids.at(k);
                rect->setData(66537, list);
                scene->addItemWithZ(rect, k + 1);
            }
            p.addScene(scene);
        }
    });
}

// What the screen combo and tabs show, with the bar's layout and where each name leads.
static QStringList screenList(MainWindow &w)
{
    QStringList combo, tabs;
    for (int i = 0; i < w.screenCombo->count(); ++i)
        combo << w.screenCombo->itemText(i);
    QSet<QWidget *> pages;
    for (int i = 0; i < w.screenTabs->count(); ++i) {
        tabs << w.screenTabs->tabText(i);
        if (w.screenTabs->widget(i))
            pages.insert(w.screenTabs->widget(i));
    }
    const VtlDrawScene *shown = w.editView ? qobject_cast<VtlDrawScene *>(w.editView->scene()) : nullptr;
    QStringList out{QStringLiteral("combo %1 @%2").arg(combo.join(QLatin1Char(','))).arg(w.screenCombo->currentIndex()),
                    QStringLiteral("tabs %1 @%2, %3 pages").arg(tabs.join(QLatin1Char(','))).arg(w.screenTabs->currentIndex()).arg(pages.size()),
                    QStringLiteral("bar %1").arg(w.screenTabs->tabBar()->isVisible() ? "shown" : "hidden"),
                    QStringLiteral("scene %1 of %2, shown %3")
                        .arg(w.screenActions->currentSceneIndex)
                        .arg(w.project->sceneList.size())
                        .arg(w.project->sceneList.indexOf(const_cast<VtlDrawScene *>(shown))),
                    QStringLiteral("title %1, %2 controls").arg(w.windowTitle(), w.controlCountEdit->text())};
    out += geometry(*w.screenTabs);
    // The scene each tab leads to, the tab that was current again at the end.
    const int current = w.screenTabs->currentIndex();
    QStringList targets;
    for (int i = 0; i < w.screenTabs->count(); ++i) {
        w.screenTabs->setCurrentIndex(i);
        targets << QString::number(w.screenActions->currentSceneIndex);
    }
    w.screenTabs->setCurrentIndex(current);
    QCoreApplication::sendPostedEvents();
    return out << QStringLiteral("targets %1").arg(targets.join(QLatin1Char(',')));
}

void TstOpenedProject::openAfterOpenListsTheScreensAsAFreshOpen_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("tabs");
    const QString many = QStringLiteral("画面1,Main,画面十二,A,Alarm overview,画面3,B2,设置画面,Trend,画面100,X,Recipes");
    const QString others = QStringLiteral("P1,P2,P3,P4,Long name of a screen,P6,P7,P8,P9,P10,P11,P12");
    QTest::newRow("more") << QStringLiteral("A,B") << many << many;
    QTest::newRow("fewer") << many << QStringLiteral("Main,Lobby,Alarm") << QStringLiteral("Main,Lobby,Alarm");
    QTest::newRow("as many, other names") << many << others << others;
    QTest::newRow("as many, same names") << many << many << many;
    QTest::newRow("as many, the first renamed") << QStringLiteral("Main,Lobby,Alarm") << QStringLiteral("Start,Lobby,Alarm")
                                                << QStringLiteral("Start,Lobby,Alarm");
    QTest::newRow("none before") << QString() << QStringLiteral("Main") << QStringLiteral("Main");
    // A control whose ID is a screen's name brings that screen's tab forward.
    QTest::newRow("control named as a screen") << QStringLiteral("A,B,C") << QStringLiteral("S0[SB0001 S2],S1,S2")
                                               << QStringLiteral("S0,S2,S1");
    QTest::newRow("two screens of one name") << QStringLiteral("A,B,C") << QStringLiteral("S0,Dup,Dup,S3")
                                             << QStringLiteral("S0,Dup,S3");
    QTest::newRow("windows after screens") << QStringLiteral("A") << QStringLiteral("w:W0,S1,w:W2,S3")
                                           << QStringLiteral("S1,S3,W0,W2");
    QTest::newRow("a screen named as the start screen") << QStringLiteral("A,B") << QStringLiteral("Main,启动")
                                                        << QStringLiteral("Main,启动");
}

// The combo and tabs an open leaves do not depend on what the open before left in them: the
// same entries, bar, layout and current screen as in a window that opens the project first.
void TstOpenedProject::openAfterOpenListsTheScreensAsAFreshOpen()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QString, tabs);
    TestEnv env;
    QVERIFY(env.copyFromProgramDir("model.dat"));
    const QString first = env.path("first.sm"), second = env.path("second.sm");
    QVERIFY(writeScreens(second, after));
    QVERIFY(before.isEmpty() || writeScreens(first, before));

    const auto shown = [](MainWindow &w) {
        w.resize(1280, 800);
        w.show();
        return QTest::qWaitForWindowExposed(&w);
    };
    const auto open = [](MainWindow &w, const QString &file) {
        w.project->saved = true;
        w.projectActions->createopenprodlg(file);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTRY_VERIFY(w.screenTabs->tabBar()->isVisible());
        QCoreApplication::sendPostedEvents();
    };
    MainWindow fresh;
    QVERIFY(shown(fresh));
    open(fresh, second);
    QCOMPARE(fresh.screenTabs->count(), names(tabs).size());
    for (int i = 0; i < fresh.screenTabs->count(); ++i)
        QCOMPARE(fresh.screenTabs->tabText(i), names(tabs).at(i));

    MainWindow again;
    QVERIFY(shown(again));
    if (!before.isEmpty()) {
        open(again, first);
        // The bar scrolled to its last tab before the next open.
        again.screenTabs->setCurrentIndex(again.screenTabs->count() - 1);
        QCoreApplication::sendPostedEvents();
    }
    open(again, second);
    QCOMPARE(screenList(again), screenList(fresh));

    // A refresh that changes no name leaves the list as it was, the last tab current.
    again.screenTabs->setCurrentIndex(again.screenTabs->count() - 1);
    QCoreApplication::sendPostedEvents();
    const QStringList kept = screenList(again);
    again.screenActions->refreshScreenTabs();
    QTRY_VERIFY(again.screenTabs->tabBar()->isVisible());
    QCoreApplication::sendPostedEvents();
    QCOMPARE(screenList(again), kept);
}

// The language list switches every control at the top of each screen, and no control that
// is a part of a group: the group is switched, and a plain group keeps its parts as they are.
void TstOpenedProject::languageSwitchesEachTopLevelControl()
{
    TestEnv env;
    QVERIFY(env.copyFromProgramDir("model.dat"));
    const QString file = env.path("switched.sm");
    QVERIFY(writeScreens(file, QStringLiteral("S0,S1")));
    MainWindow w;
    w.projectActions->createopenprodlg(file);
    QVERIFY(!w.project->noProject);
    QStringList seen;
    VtlDrawScene *first = w.project->sceneList.at(0), *second = w.project->sceneList.at(1);
    first->addItemWithZ(new LanguageProbe(seen, QStringLiteral("a")), 5);
    auto *group = new LanguageProbe(seen, QStringLiteral("group"));
    group->addToGroup(new LanguageProbe(seen, QStringLiteral("part")));
    auto *nested = new QItemGroup;
    nested->addToGroup(new LanguageProbe(seen, QStringLiteral("deep part")));
    group->addToGroup(nested);
    second->addItemWithZ(group, 6);
    second->addItemWithZ(new QRectItem(QRectF(0, 0, 10, 10), nullptr), 7);
    second->addItemWithZ(new LanguageProbe(seen, QStringLiteral("b")), 8);

    w.projectHost->showLanguages({QStringLiteral("L1"), QStringLiteral("L2")});
    QVERIFY(seen.isEmpty());
    w.languageCombo->setCurrentIndex(1);
    seen.sort();
    QCOMPARE(seen, (QStringList{"a 1", "b 1", "group 1"}));
    QCOMPARE(w.project->systemParams->nCurrentLanguage, qint16(1));
}

// The editing view joins the central layout when it first shows a screen, and stays there
// once, last, whatever shows a screen again.
void TstOpenedProject::firstSceneShownJoinsTheCentralLayout()
{
    MainWindow w;
    VtlDrawScene first, second;
    w.projectHost->showFirstScene(&first);
    QVERIFY(w.editView && w.editLayout);
    QVERIFY(w.editLayout->indexOf(w.editView) >= 0);
    QCOMPARE(w.editLayout->indexOf(w.editView), w.editLayout->count() - 1);
    const int count = w.editLayout->count();
    w.projectHost->showFirstScene(&second);
    QCOMPARE(w.editLayout->count(), count);
    QCOMPARE(w.editLayout->indexOf(w.editView), count - 1);
    QCOMPARE(w.editView->scene(), &second);

    // The screen tabs stand above the view in the layout, however the two were found there.
    const QList<QList<QWidget *>> found = {{}, {w.screenTabs}, {w.editView}, {w.editView, w.screenTabs},
                                           {w.screenTabs, w.editView}};
    for (const QList<QWidget *> &widgets : found) {
        for (QWidget *widget : {static_cast<QWidget *>(w.screenTabs), static_cast<QWidget *>(w.editView)})
            w.editLayout->removeWidget(widget);
        for (QWidget *widget : widgets)
            w.editLayout->addWidget(widget);
        w.screenHost.placeScreenTabs();
        QCOMPARE(w.editLayout->count(), 2);
        QCOMPARE(w.editLayout->indexOf(w.screenTabs), 0);
        QCOMPARE(w.editLayout->indexOf(w.editView), 1);
        QCOMPARE(w.ui->centralWidget->layout(), w.editLayout);
    }
    w.editView->setScene(nullptr);
}

// File > Close leaves no screen of the project in the tool bar's combo, in the tabs or in the
// title; the next open lists its own.
void TstOpenedProject::closeLeavesNoScreenListed()
{
    TestEnv env;
    QVERIFY(env.copyFromProgramDir("model.dat"));
    const QString file = env.path("closed.sm"), next = env.path("next.sm");
    QVERIFY(writeScreens(file, QStringLiteral("Main,Lobby,w:Popup")));
    QVERIFY(writeScreens(next, QStringLiteral("Other")));
    MainWindow w;
    w.resize(1280, 800);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.projectActions->createopenprodlg(file);
    QCOMPARE(w.screenCombo->count(), 3);
    w.screenCombo->setCurrentIndex(1);
    w.project->saved = true;
    w.ui->action_close->trigger();
    QVERIFY(w.project->noProject);
    QCOMPARE(w.screenCombo->count(), 0);
    QCOMPARE(w.screenCombo->currentText(), QString());
    QCOMPARE(w.screenTabs->count(), 0);
    QCOMPARE(w.windowTitle(), QStringLiteral("VantrelStudio"));
    w.projectActions->createopenprodlg(next);
    QCOMPARE(w.screenCombo->count(), 1);
    QCOMPARE(w.screenCombo->currentText(), QStringLiteral("Other"));
}

// The tree's start screen entry shows the start screen and names it: a tab of its own is the
// current one, the combo names no screen, the title and the control count are its own. Each way back to a screen names
// that screen again and takes the start screen's tab away.
void TstOpenedProject::startScreenEntryNamesItselfAndBack_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("before"); // the screen shown before the start screen
    QTest::addColumn<QString>("back");   // the screen each way leads to
    QTest::addColumn<bool>("switched");  // the language switched to English while it shows
    QTest::newRow("the screen's tab") << false << "tab" << "画面1" << "画面1" << false;
    QTest::newRow("another screen's entry") << false << "tree" << "画面1" << "画面2" << false;
    QTest::newRow("the combo") << false << "combo" << "画面1" << "画面3" << false;
    QTest::newRow("the next screen") << false << "next" << "画面1" << "画面2" << false;
    QTest::newRow("the previous screen, to the first") << false << "previous" << "画面2" << "画面1" << false;
    QTest::newRow("a control's message row") << false << "message" << "画面1" << "画面2" << false;
    QTest::newRow("a found control's row") << false << "found" << "画面1" << "画面2" << false;
    QTest::newRow("English, the screen's tab") << true << "tab" << "画面1" << "画面1" << false;
    QTest::newRow("switched to English while shown") << false << "tab" << "画面1" << "画面1" << true;
    // A screen of the start screen's name: the start screen's own tab still leads to it.
    QTest::newRow("a screen named as the start screen") << false << "named" << "画面1" << "画面1" << false;
}

void TstOpenedProject::startScreenEntryNamesItselfAndBack()
{
    QFETCH(bool, english);
    QFETCH(QString, way);
    QFETCH(QString, before);
    QFETCH(QString, back);
    QFETCH(bool, switched);
    TestEnv env;
    QVERIFY(env.copyFromProgramDir("model.dat"));
    QVERIFY(env.copyFromProgramDir("Link/serial"));
    const QString file = env.path("everykind.sm");
    QVERIFY(QFile::copy(TestEnv::sourceDir() + QStringLiteral("/tests/mainwindow/fixtures/everykind.sm"), file));
    englishUi = english;
    MainWindow w;
    auto chinese = qScopeGuard([&w] {
        w.ui->action_chinese->trigger();
        englishUi = false;
    });
    w.resize(1280, 800);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.projectActions->createopenprodlg(file);
    QVERIFY(w.project->startScene);
    const QString start = english ? QStringLiteral("Start") : QStringLiteral("启动");
    if (way == QLatin1String("named")) {
        w.project->sceneList.at(2)->sceneName = start;
        w.screenActions->refreshScreenTabs();
    }
    const int screens = w.screenTabs->count();
    QCOMPARE(w.screenTabs->tabText(0), QStringLiteral("画面1"));
    const auto entry = [&w](const QString &text) -> QTreeWidgetItem * {
        w.projectTree->expandAll();
        for (QTreeWidgetItemIterator it(w.projectTree); *it; ++it) {
            if ((*it)->text(0) == text)
                return *it;
        }
        return nullptr;
    };
    const auto doubleClick = [&w](QTreeWidgetItem *item) {
        w.projectTree->scrollToItem(item);
        const QPoint at = w.projectTree->visualItemRect(item).center();
        QTest::mouseClick(w.projectTree->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(w.projectTree->viewport(), Qt::LeftButton, {}, at);
    };
    // An item of the first screen selected by a click: its fields show until the start screen
    // is shown.
    QTRY_VERIFY(w.editView->isVisible());
    VtlDrawScene *first = w.project->sceneList.first();
    const QPoint onTheSwitch = w.editView->mapFromScene(QPointF(24, 24));
    QTest::mousePress(w.editView->viewport(), Qt::LeftButton, {}, onTheSwitch);
    QTest::mouseRelease(w.editView->viewport(), Qt::LeftButton, {}, onTheSwitch);
    QCoreApplication::processEvents();
    QCOMPARE(first->selectedItems().size(), 1);
    const QString selectedX = w.itemXEdit->text();
    QVERIFY(!selectedX.isEmpty() && w.itemXEdit->isEnabled());
    w.screenCombo->setCurrentIndex(w.screenCombo->findText(before));
    QTreeWidgetItem *startEntry = entry(start);
    QVERIFY(startEntry);
    doubleClick(startEntry);
    QCOMPARE(w.editView->scene(), static_cast<QGraphicsScene *>(w.project->startScene));
    QCOMPARE(w.screenTabs->count(), screens + 1);
    QCOMPARE(w.screenTabs->currentIndex(), screens);
    QCOMPARE(w.screenTabs->tabText(screens), start);
    QCOMPARE(w.screenCombo->currentIndex(), -1);
    QVERIFY2(w.windowTitle().endsWith(QStringLiteral("--") + start), qPrintable(w.windowTitle()));
    const int startItems = w.project->startScene->topLevelCount();
    QVERIFY(startItems != w.project->sceneList.first()->topLevelCount());
    QCOMPARE(w.controlCountEdit->text(), QString::number(startItems));
    for (QLineEdit *field : {w.itemXEdit, w.itemYEdit, w.itemWidthEdit, w.itemHeightEdit})
        QVERIFY(field->text().isEmpty() && !field->isEnabled());
    // Its own tab pressed again keeps it.
    QTabBar *bar = w.screenTabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(screens).center());
    QCOMPARE(w.editView->scene(), static_cast<QGraphicsScene *>(w.project->startScene));
    if (switched) {
        w.ui->action_english->trigger();
        QCOMPARE(w.screenTabs->tabText(screens), QStringLiteral("Start"));
        QVERIFY2(w.windowTitle().endsWith(QStringLiteral("--Start")), qPrintable(w.windowTitle()));
    }

    // A row of the message panel that leads to a control of the second screen.
    VtlDrawScene *second = w.project->sceneList.at(1);
    QGraphicsItem *control = second->topLevelItems().value(0);
    QVERIFY(control);
    const auto doubleClickRow = [&w](MsgOutPut *place) {
        w.messageDock->show();
        w.MessageOutEx(QStringLiteral("row"), MSG_INFO, place);
        QTRY_VERIFY(w.messageTable->isVisible());
        QCoreApplication::processEvents();
        QTableWidgetItem *row = w.messageTable->item(w.messageTable->rowCount() - 1, 0);
        QVERIFY(row);
        w.messageTable->scrollToItem(row);
        const QPoint at = w.messageTable->visualItemRect(row).center();
        QVERIFY(w.messageTable->viewport()->rect().contains(at));
        QTest::mouseClick(w.messageTable->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(w.messageTable->viewport(), Qt::LeftButton, {}, at);
    };
    if (way == QLatin1String("tab") || way == QLatin1String("named")) {
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
    } else if (way == QLatin1String("tree")) {
        doubleClick(entry(QStringLiteral("002:画面2")));
    } else if (way == QLatin1String("combo")) {
        w.screenCombo->setCurrentIndex(w.screenCombo->findText(back));
    } else if (way == QLatin1String("next")) {
        w.ui->action_nextscreen->trigger();
    } else if (way == QLatin1String("previous")) {
        w.ui->action_upscreen->trigger();
    } else if (way == QLatin1String("message")) {
        doubleClickRow(new MsgOutPut(control, 1));
    } else {
        auto *found = new MsgOutPut;
        found->open = [&w, control] {
            const MsgOutPut target(control, 1);
            w.findActions->jumpToTarget(&target);
        };
        doubleClickRow(found);
    }
    const int position = w.screenCombo->findText(back);
    QVERIFY(position >= 0);
    QCOMPARE(qobject_cast<VtlDrawScene *>(w.editView->scene())->sceneName, back);
    QCOMPARE(w.screenTabs->count(), screens);
    QCOMPARE(w.screenTabs->currentIndex(), position);
    QCOMPARE(w.screenCombo->currentIndex(), position);
    QVERIFY2(w.windowTitle().endsWith(QStringLiteral("--") + back), qPrintable(w.windowTitle()));
    QCOMPARE(w.controlCountEdit->text(), QString::number(w.project->sceneList.at(position)->topLevelCount()));
    if (back == QStringLiteral("画面1")) {
        QCOMPARE(w.itemXEdit->text(), selectedX);
        QVERIFY(w.itemXEdit->isEnabled());
    }
    // A language switch while a screen shows brings no start screen's tab back.
    if (switched) {
        w.ui->action_chinese->trigger();
        QCOMPARE(w.screenTabs->count(), screens);
        QVERIFY2(w.windowTitle().endsWith(QStringLiteral("--") + back), qPrintable(w.windowTitle()));
    }
}

VTL_TEST_MAIN(TstOpenedProject)
#include "tst_openedproject.moc"
