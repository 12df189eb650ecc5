// The frame the main window builds in code: combos, docks, status bar, view, enabling,
// edit menus and the run-time language switch.
#include "mainwindow/aboutdlg.h"
#include "common/testmain.h"
#include "core/globals.h"
#include "core/helpkey.h"
#include "editor/itemdialogs.h"
#include "mainwindow/controladapters.h"
#include "mainwindow/mainwindow.h"
#include "newproject/midifylogo.h"
#include "mainwindow/mydockwidget.h"
#include "mainwindow/mytreewidget.h"
#include "dialogs/screens/screendialogs.h"
#include "core/startup.h"
#include "common/testenv.h"
#include "ui_aboutdlg.h"
#include "ui_mainwindow.h"
#include "ui_qcopyscreendlg.h"
#include "ui_qcopywindowdlg.h"
#include "core/vtldialogs.h"
#include "editor/vtldrawscene.h"
#include "core/vtlstream.h"
#include "core/projectinfo.h"
#include "core/systemparams.h"
#include "core/systemsettings.h"
#include "project/project.h"

#include <QComboBox>
#include <QDockWidget>
#include <QFile>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidgetItem>
#include <QUndoStack>
#include <QDialogButtonBox>
#include <QVBoxLayout>
#include <QAbstractButton>
#include <QtTest>

// Builds a real MainWindow in each test and drives it through its own members: actions are
// triggered, slots called or events sent, and the resulting widget state is compared. Project
// state is mostly faked by setting project->noProject and then calling enableProjectActions(),
// since the flag alone changes no widget. The interface language is the global englishUi, shared
// by the tests and put back to Chinese before each one. Views, scenes and tree items that a test
// lends to the window live on the stack, so the test takes them back before it returns.
class TestFrame : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again for each data row. A failed QCOMPARE
    // returns from a test at once, possibly with English still on, so the language is reset here
    // and not at the end of the tests.
    void init()
    {
        englishUi = false;
        Startup::registerMetaTypes();
    }
    void toolbarsAndStatusBar();
    void docksAndToggles();
    void flatToolboxButtons();
    // Qt Test pairs a slot with the one of the same name plus _data: that one fills the table
    // first, then the test runs once per row.
    void ctrlWheelOnScrollBar_data();
    void ctrlWheelOnScrollBar();
    void zoomSteps();
    void zoomOnView();
    void zoomKeepsTheMiddleAfterASceneChange();
    void gridOnEveryScene();
    void dragModes();
    void enablingFollowsNoProject();
    void editMenus();
    void composeWindowTitle_data();
    void composeWindowTitle();
    void languageSwitchAtRunTime();
    void clickingCheckedEntrySwitches();
    void treeNodesRenamed();
    void aboutDialog();
    void f1InADialogPressesItsHelpButton();
    void theWindowLendsItsProjectWhatOnlyItHas();
    void damagedShapeLibraryCount();
    void shapeLibraryLoadedForPicking();
};

void TestFrame::toolbarsAndStatusBar()
{
    // Declared before the window, so it is destroyed after it and outlasts whatever the window
    // does while closing.
    TestEnv env;
    MainWindow w;
    // The standard toolbar ends with redo, then undo.
    const QList<QAction *> standard = w.ui->standardToolBar->actions();
    QCOMPARE(standard.at(standard.size() - 1), w.undoAction);
    QCOMPARE(standard.at(standard.size() - 2), w.redoAction);
    QCOMPARE(w.undoAction->objectName(), QString("action_undo"));
    // keyBindings() gives the list for the platform the test runs on, so the expectation holds
    // where Redo has other or several shortcuts.
    QCOMPARE(w.redoAction->shortcuts(), QKeySequence::keyBindings(QKeySequence::Redo));
    QCOMPARE(w.screenCombo->width(), 120);
    // The leading blank belongs to the text; the Chinese wording is expected because init() turned
    // English off.
    QCOMPARE(w.stateLabel->text(), QString(" 状态"));

    // A status bar becomes the parent of the widgets added to it, so the parent shows that a field
    // was really put into the bar and not merely created.
    const QList<QWidget *> fields{w.pageMemoryLabel, w.pageMemoryEdit, w.controlCountLabel, w.controlCountEdit,
                                  w.resolutionLabel, w.resolutionEdit, w.itemNameLabel, w.positionLabel,
                                  w.leftLabel, w.itemXEdit, w.topLabel, w.itemYEdit, w.sizeLabel, w.widthLabel,
                                  w.itemWidthEdit, w.heightLabel, w.itemHeightEdit};
    for (QWidget *f : fields)
        QCOMPARE(f->parentWidget(), static_cast<QWidget *>(w.ui->statusBar));
    QVERIFY(w.pageMemoryEdit->isEnabled() && w.controlCountEdit->isEnabled());
    // With no project open there is no item to describe, so these start disabled, unlike the two
    // figures checked above.
    for (QWidget *f : std::initializer_list<QWidget *>{w.itemNameLabel, w.itemXEdit, w.itemYEdit, w.itemWidthEdit,
                                                       w.itemHeightEdit, w.resolutionEdit})
        QVERIFY(!f->isEnabled());
    // Empty at the start; languageSwitchAtRunTime() shows the label receiving its wording from a
    // language switch.
    QCOMPARE(w.itemNameLabel->text(), QString());
    QCOMPARE(w.pageMemoryLabel->text(), QString("页面内存"));
    QCOMPARE(w.ui->statusBar->currentMessage(), QString("就绪"));
    // One decimal place, no range.
    QString text = "12.3";
    // validate() takes text and cursor position by reference and may change them, so both have to
    // be variables.
    int pos = 0;
    QCOMPARE(w.itemXEdit->validator()->validate(text, pos), QValidator::Acceptable);
    text = "12.34";
    // Two decimals may be judged invalid or merely intermediate; the test accepts either, as long
    // as the text is not taken as finished.
    QVERIFY(w.itemXEdit->validator()->validate(text, pos) != QValidator::Acceptable);
}

void TestFrame::docksAndToggles()
{
    TestEnv env;
    MainWindow w;
    // isVisible() is false for any child of a hidden window, so without this the visibility checks
    // below would say nothing about the docks.
    w.show();
    QCOMPARE(w.dockWidgetArea(w.projectDock), Qt::LeftDockWidgetArea);
    QCOMPARE(w.dockWidgetArea(w.toolboxDock), Qt::RightDockWidgetArea);
    // The numbers tell the docks apart when one is closed; 0, passed to dockWidgetClose() further
    // down, matches neither of these.
    QCOMPARE(w.projectDock->dockNumber, 1);
    QCOMPARE(w.toolboxDock->dockNumber, 3);
    QVERIFY(w.projectDock->isVisible());
    QVERIFY(!w.toolboxDock->isVisible());
    QCOMPARE(w.projectTabs->count(), 1);
    QCOMPARE(w.projectTabs->currentIndex(), 0);
    QCOMPARE(w.toolboxScroll->widget(), w.ui->m_toolwidgetCtl);
    QCOMPARE(w.toolboxDock->maximumWidth(), 335);
    // Shown with a project, the toolbox sits docked on the right, not in a window of its own.
    w.project->noProject = false;
    // Reads the flag set just before, so the order matters: called first, it would still find no
    // project and leave the toolbox hidden.
    w.enableProjectActions();
    QVERIFY(w.toolboxDock->isVisible());
    QVERIFY(!w.toolboxDock->isFloating());
    QVERIFY(!w.toolboxDock->isWindow());
    QCOMPARE(w.dockWidgetArea(w.toolboxDock), Qt::RightDockWidgetArea);
    // A docked widget's geometry is relative to the main window, so a left edge past half the
    // width means it really lies on the right-hand side.
    QVERIFY(w.toolboxDock->geometry().left() > w.width() / 2);
    // Back to no project, which hides the toolbox again before the toggles are tried.
    w.project->noProject = true;
    w.enableProjectActions();

    // Closing a dock by its button unchecks its toggle; the toggle shows it again.
    w.projectDock->close();
    QVERIFY(!w.ui->action_42->isChecked());
    // trigger() flips the checked state as a click would, so the unchecked entry becomes checked
    // and brings the dock back.
    w.ui->action_42->trigger();
    QVERIFY(w.ui->action_42->isChecked());
    QVERIFY(w.projectDock->isVisible());
    w.messageDock->close();
    QVERIFY(!w.ui->action_41->isChecked());
    w.dockWidgetClose(0);   // a dock without a number changes nothing
    QVERIFY(w.ui->action_42->isChecked());

    w.ui->action_36->trigger();
    QVERIFY(!w.ui->standardToolBar->isVisible());
    w.ui->action_37->trigger();
    QVERIFY(!w.ui->mapToolBar->isVisible());
    w.ui->action_40->trigger();
    QVERIFY(!w.ui->statusBar->isVisible());
    w.ui->action_38->trigger();   // no effect of its own
    // These two entries are tried in opposite directions: the project dock was reopened above and
    // now goes away, while the message dock was closed and now comes back.
    w.ui->action_project_manager->trigger();
    QVERIFY(!w.projectDock->isVisible());
    w.ui->action_information_output->trigger();
    QVERIFY(w.messageDock->isVisible());
}

void TestFrame::flatToolboxButtons()
{
    TestEnv env;
    MainWindow w;
    QPushButton *button = w.ui->btn_switch;
    QVERIFY(button->isFlat());
    // The three points are the local, scene and global positions. The events are made by hand so
    // the result doesn't depend on where the real pointer is.
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    // sendEvent() delivers at once and passes through the event filters installed on the button,
    // so the flat state can be checked on the next line.
    QCoreApplication::sendEvent(button, &enter);
    QVERIFY(!button->isFlat());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(button, &leave);
    QVERIFY(button->isFlat());
}

void TestFrame::ctrlWheelOnScrollBar_data()
{
    // The modifiers travel as a plain int, a type the test table knows without registration, and
    // are turned back into flags when the event is built.
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("swallowed");
    QTest::newRow("ctrl") << int(Qt::ControlModifier) << true;
    QTest::newRow("none") << int(Qt::NoModifier) << false;
    // Ctrl together with another modifier is let through, so the filter has to compare the
    // modifiers as a whole; testing just the Ctrl bit would fail this row.
    QTest::newRow("ctrl+shift") << int(Qt::ControlModifier | Qt::ShiftModifier) << false;
}

void TestFrame::ctrlWheelOnScrollBar()
{
    QFETCH(int, modifiers);
    QFETCH(bool, swallowed);
    TestEnv env;
    MainWindow w;
    QGraphicsView view;
    w.editView = &view;
    // An angle delta of 120 is one notch of an ordinary wheel.
    QWheelEvent wheel(QPointF(1, 1), QPointF(1, 1), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::KeyboardModifiers(modifiers), Qt::NoScrollPhase, false);
    // The filter is called directly because its return value is the thing under test: true means
    // the event stops here and the scroll bar never sees it.
    QCOMPARE(w.eventFilter(view.verticalScrollBar(), &wheel), swallowed);
    // The horizontal bar gets the same event and must let it through in all three rows, Ctrl
    // included.
    QVERIFY(!w.eventFilter(view.horizontalScrollBar(), &wheel));
    // The view was declared after the window and is destroyed first, so the window would otherwise
    // close while holding a dangling pointer.
    w.editView = nullptr;
}

void TestFrame::zoomSteps()
{
    TestEnv env;
    MainWindow w;
    QList<int> seen;
    // From 100 the steps are 25 wide: 75, 50, 25, and the fourth call stays at the lower bound of
    // 25. No view is set, so this covers the percentage alone.
    for (int i = 0; i < 4; ++i) {
        w.OnSetZoomSmall();
        seen << w.zoomPercent;
    }
    QCOMPARE(seen, (QList<int>{75, 50, 25, 25}));
    // Eleven steps lead from 25 to 300 (25 + 11 * 25); the twelfth must stay at the upper bound.
    for (int i = 0; i < 12; ++i)
        w.OnSetZoomEnlarge();
    QCOMPARE(w.zoomPercent, 300);
    w.OnSetZoomFit();
    QCOMPARE(w.zoomPercent, 100);
}

void TestFrame::zoomOnView()
{
    TestEnv env;
    MainWindow w;
    QGraphicsView view;
    w.editView = &view;
    // A translation set beforehand shows whether zooming replaces the scale alone or throws away
    // the rest of the matrix.
    view.setTransform(QTransform::fromTranslate(7, -3));
    // Two steps, 100 to 125 to 150 percent, so a scale of 1.5. Multiplying 1.25 by 1.5 step by
    // step would give 1.875 instead.
    w.OnSetZoomEnlarge();
    w.OnSetZoomEnlarge();
    // The scale is set afresh from the percentage, not multiplied step by step.
    QCOMPARE(view.transform().m11(), 1.5);
    QCOMPARE(view.transform().m22(), 1.5);
    QCOMPARE(view.transform().dx(), 7.0);
    QCOMPARE(view.transform().dy(), -3.0);
    // Six of these ten steps reach 300 percent from 150; the other four are past the bound.
    for (int i = 0; i < 10; ++i)
        w.OnSetZoomEnlarge();
    QCOMPARE(view.transform().m11(), 3.0);
    // Past the bound the view is not touched.
    view.setTransform(QTransform::fromScale(2, 2));
    w.OnSetZoomEnlarge();
    QCOMPARE(view.transform().m11(), 2.0);
    w.OnSetZoomFit();
    QCOMPARE(view.transform().m11(), 1.0);
    QCOMPARE(view.transform().dx(), 0.0);   // the last matrix set had no translation
    w.editView = nullptr;
}

// The view's middle stays put through a zoom, also when the view was scrolled home on a
// scene it was just given, as a tab switch does.
void TestFrame::zoomKeepsTheMiddleAfterASceneChange()
{
    TestEnv env;
    MainWindow w;
    // Both scenes are larger than the 400 by 300 view, so the scroll bars have a range and the
    // view is able to move its middle.
    QGraphicsScene first(0, 0, 3000, 2000), second(0, 0, 1000, 800);
    QGraphicsView view(&first);
    view.resize(400, 300);
    view.show();
    w.editView = &view;
    w.project->noProject = false;
    // The zoom is driven through the actions here, and trigger() does nothing on a disabled
    // action, so they have to be enabled first.
    w.enableProjectActions();
    QVERIFY(w.ui->action_zoonbig->isEnabled());
    // Gives the scene point now under the viewport's centre. It is worked out anew on each call,
    // so it can be compared before and after a zoom.
    const auto middle = [&] { return view.mapToScene(view.viewport()->rect().center()); };
    // Starts with the second scene because the view already shows the first, so both passes are a
    // real change of scene.
    for (QGraphicsScene *scene : {&second, &first}) {
        view.setScene(scene);
        // Scrolled home, the middle lies near (200, 150). At 1.25 the view covers about 320 units
        // across, so its left edge must move to about 40 and the bar to about 50 for the middle to
        // stay.
        view.horizontalScrollBar()->setValue(0);
        view.verticalScrollBar()->setValue(0);
        const QPointF before = middle();
        w.ui->action_zoonbig->trigger();
        QCOMPARE(view.transform().m11(), 1.25);
        // Scroll bars hold whole pixels, so the middle may shift a little; two scene units allow
        // for that. The scene's width in the message tells which pass failed.
        QVERIFY2(QLineF(middle(), before).length() < 2.0, qPrintable(QString::number(scene->width())));
        // Also brings the zoom back to 100 percent, which the next pass needs for its scale to
        // come out as 1.25 again.
        w.ui->action_zoonsmall->trigger();
        QVERIFY(QLineF(middle(), before).length() < 2.0);
    }
    w.editView = nullptr;
}

void TestFrame::gridOnEveryScene()
{
    TestEnv env;
    MainWindow w;
    VtlDrawScene screen, window, keyboard;
    // Scenes of different kinds, because the grid must not depend on the kind.
    window.nSceneKind = 1;
    keyboard.nSceneKind = 2;
    // A colour of its own lets the test see that switching the grid changes the brush's style and
    // leaves the colour alone.
    screen.setBackgroundBrush(QColor(10, 20, 30));
    w.project->sceneList = {&screen, &window};
    w.OnSetSceneGrid();
    QVERIFY(w.gridOn);
    QCOMPARE(screen.backgroundBrush().style(), Qt::Dense7Pattern);
    QCOMPARE(screen.backgroundBrush().color(), QColor(10, 20, 30));
    QCOMPARE(window.backgroundBrush().style(), Qt::Dense7Pattern);
    // A scene added later follows the setting once its creation applies the grid.
    w.project->sceneList << &keyboard;
    // Applies the current setting without flipping it, whereas OnSetSceneGrid() flips it first;
    // calling that one here would turn the grid off.
    w.applySceneGrid();
    QCOMPARE(keyboard.backgroundBrush().style(), Qt::Dense7Pattern);
    w.OnSetSceneGrid();
    for (VtlDrawScene *s : {&screen, &window, &keyboard})
        QCOMPARE(s->backgroundBrush().style(), Qt::NoBrush);
    // With the grid off the brush paints nothing but still carries the colour, so it isn't lost
    // when the grid is switched on again.
    QCOMPARE(screen.backgroundBrush().color(), QColor(10, 20, 30));
    // The scenes are stack objects that die before the window, so the project must not keep
    // pointers to them.
    w.project->sceneList.clear();
}

void TestFrame::dragModes()
{
    TestEnv env;
    MainWindow w;
    w.OnSetDagViewModel();   // no view: nothing happens
    QGraphicsView view;
    w.editView = &view;
    w.OnSetDagViewModel();
    QCOMPARE(view.dragMode(), QGraphicsView::ScrollHandDrag);
    w.OnSetDagViewModelArrow();
    QCOMPARE(view.dragMode(), QGraphicsView::RubberBandDrag);
    w.editView = nullptr;
}

void TestFrame::enablingFollowsNoProject()
{
    TestEnv env;
    MainWindow w;
    w.show();
    Ui_MainWindow *f = w.ui;
    // A sample across the toolbars and menus: file, clipboard, drawing, zoom, build, arranging and
    // sizing entries.
    const QList<QAction *> editing{f->action_new_screen, f->action_save, f->action_cut, f->action_rect,
                                   f->action_bitbutton, f->action_zoonbig, f->action_grid, f->action_tool,
                                   f->action_TextView, f->action_compile, f->action_script, f->action_h,
                                   f->action_bringtop, f->action_left, f->action_widthsame, f->graphicsitem};
    // The check macros return from the function they stand in, here the lambda. A failure is
    // recorded, but the test goes on to its next step.
    auto check = [&](bool on) {
        for (QAction *a : editing)
            QVERIFY2(a->isEnabled() == on, qPrintable(a->objectName()));
        QCOMPARE(w.spacingMenu->isEnabled(), on);
        QCOMPARE(w.alignMenu->isEnabled(), on);
        QCOMPARE(w.orderMenu->isEnabled(), on);
        QCOMPARE(w.stateCombo->isEnabled(), on);
        QCOMPARE(w.toolboxDock->isVisible(), on);
        // Stays disabled in both states, so it isn't compared with the argument.
        QVERIFY(!f->action_split->isEnabled());
        // Project commands, the view toggles, language, help and undo keep their state.
        for (QAction *a : {f->action_new_pro, f->action_open_pro, f->action_quit, f->action_H, f->action_42,
                           f->action_english, f->action_Vantrel})
            QVERIFY2(a->isEnabled(), qPrintable(a->objectName()));
    };
    check(false);
    w.project->noProject = false;
    w.enableProjectActions();
    check(true);
    // Going back is tested too, since the first check sees the state after construction and not
    // that the entries are switched off again.
    w.project->noProject = true;
    w.enableProjectActions();
    check(false);
}

void TestFrame::editMenus()
{
    TestEnv env;
    MainWindow w;
    // A copy of the action list taken before the second enabling, so its size can serve as the
    // expected count at the end.
    const QList<QAction *> bar = w.ui->mapToolBar->actions();
    const int h = int(bar.indexOf(w.ui->action_h));
    // A missing action would give -1, and the comparisons below would then start at the toolbar's
    // first entry.
    QVERIFY(h >= 0);
    QCOMPARE(bar.at(h + 1), w.alignMenu->menuAction());
    QCOMPARE(bar.at(h + 2), w.spacingMenu->menuAction());
    QCOMPARE(bar.at(h + 3), w.orderMenu->menuAction());
    QCOMPARE(bar.at(h + 4), w.ui->action_v);
    QCOMPARE(w.spacingMenu->actions().size(), 5);
    QCOMPARE(w.alignMenu->actions().size(), 6);
    QCOMPARE(w.orderMenu->actions().size(), 4);
    // As a child of the toolbar the menu is deleted together with it.
    QCOMPARE(w.alignMenu->parent(), w.ui->mapToolBar);
    // A second enabling builds nothing new.
    QMenu *spacing = w.spacingMenu;
    w.enableProjectActions();
    // Compares the pointers: a menu rebuilt with the same entries would still fail, and the
    // toolbar's count below would show one added twice.
    QCOMPARE(w.spacingMenu, spacing);
    QCOMPARE(w.ui->mapToolBar->actions().size(), bar.size());
}

void TestFrame::composeWindowTitle_data()
{
    // The title names the project's file as this system writes paths, whatever the title was.
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("saveAsTarget");
    QTest::addColumn<QString>("expected");
    // Folder "D:\p\" and name "a" give "D:/p/a.sm": the backslashes are turned and the extension
    // is added.
    QTest::newRow("record's backslashes") << "D:\\p\\" << "" << "VantrelStudio--D:/p/a.sm--Screen2";
    QTest::newRow("folder without separator") << "/p" << "" << "VantrelStudio--/p/a.sm--Screen2";
    // The ".sm" in the folder must not be taken for the end of the file name.
    QTest::newRow("folder named like a file") << "/x.sm/" << "" << "VantrelStudio--/x.sm/a.sm--Screen2";
    // A save-as target replaces the folder and name altogether; nothing of "/p/a.sm" is left.
    QTest::newRow("save-as target") << "/p/" << "/q/b.sm" << "VantrelStudio--/q/b.sm--Screen2";
    // With no name the path part goes together with its dashes, so there are two dashes and not
    // four before the screen.
    QTest::newRow("no project name") << "" << "" << "VantrelStudio--Screen2";
}

void TestFrame::composeWindowTitle()
{
    QFETCH(QString, folder);
    QFETCH(QString, saveAsTarget);
    QFETCH(QString, expected);
    TestEnv env;
    MainWindow w;
    // An old title with another path and screen; nothing of "D:\old\z.sm" or "Screen1" may turn up
    // in the result.
    w.setWindowTitle("VantrelStudio--D:\\old\\z.sm--Screen1");
    w.project->replaceRecords(new SystemParams, new SystemSettings, new ProjectInfo);
    w.project->projectInfo->sProjectFolder = folder;
    // The row with an empty folder also gets an empty name; the other rows use "a".
    w.project->projectInfo->sProjectName = folder.isEmpty() ? QString() : QString("a");
    w.project->saveAsTarget = saveAsTarget;
    QString result;
    w.composeWindowTitle(result, "Screen2");
    QCOMPARE(result, expected);
}

void TestFrame::languageSwitchAtRunTime()
{
    TestEnv env;
    MainWindow w;
    w.setWindowTitle("VantrelStudio--/p/a.sm--Screen1");
    // The screen dialog's fill-style list is refilled whatever was selected.
    auto *styles = new QComboBox(w.screenActions->screenDialog);
    // The list is made by the test, so its object name and its place under the dialog are what the
    // switch has to find it by.
    styles->setObjectName("newscreen_style_combobox");
    styles->addItems({"a", "b", "c"});
    styles->setCurrentIndex(2);
    // A control chosen in Chinese: its state entries follow the switch, choice kept.
    w.stateCombo->addItems({"状态0", "状态1", "状态2"});
    w.stateCombo->setCurrentIndex(2);
    w.ui->action_english->trigger();
    // The entries are renamed by number, entry 2 from "状态2" to "St2", with neither the count nor
    // the choice changed.
    QCOMPARE(w.stateCombo->count(), 3);
    QCOMPARE(w.stateCombo->itemText(0), QString("St0"));
    QCOMPARE(w.stateCombo->itemText(2), QString("St2"));
    QCOMPARE(w.stateCombo->currentIndex(), 2);
    // The three entries give way to thirteen styles, and the choice goes to 1 although 2 was
    // selected.
    QCOMPARE(styles->count(), 13);
    QCOMPARE(styles->currentIndex(), 1);
    QCOMPARE(styles->itemText(0), QString("Transition"));
    QCOMPARE(styles->itemText(10), QString("top right-Spoke"));
    // Moved off 1 again, so the switch back to Chinese has to reset it and cannot pass by leaving
    // it alone.
    styles->setCurrentIndex(5);
    QVERIFY(englishUi);
    QVERIFY(w.ui->action_english->isChecked() && !w.ui->action_chinese->isChecked());
    QCOMPARE(w.windowTitle(), QString("VantrelStudio--/p/a.sm--Screen1"));
    // The form, the code-built texts and the kept dialogs.
    QCOMPARE(w.ui->action_paste->text(), QString("Paste(&P)"));
    QCOMPARE(w.projectDock->windowTitle(), QString("Window"));
    QCOMPARE(w.projectTabs->tabText(0), QString("System Parameters"));
    QCOMPARE(w.toolboxDock->windowTitle(), QString("ToolBar"));
    QCOMPARE(w.messageDock->windowTitle(), QString("InfoOutput"));
    QCOMPARE(w.undoAction->text(), QString("Undo"));
    QCOMPARE(w.redoAction->statusTip(), QString("Redo the last operation"));
    QCOMPARE(w.positionLabel->text(), QString("Coordinates:"));
    QCOMPARE(w.itemNameLabel->text(), QString("Control Name"));
    QCOMPARE(w.languageLabel->text(), QString("Language"));
    QCOMPARE(w.pageMemoryLabel->text(), QString("Page Memory"));
    QCOMPARE(w.controlCountLabel->text(), QString("Controls"));
    QCOMPARE(w.ui->statusBar->currentMessage(), QString("Ready"));
    QCOMPARE(w.spacingMenu->title(), QString("Spacing"));
    QCOMPARE(w.alignMenu->actions().at(5)->text(), QString("Vertical Center"));
    QCOMPARE(w.orderMenu->actions().at(0)->text(), QString("Moved To The Top"));
    // These dialogs are kept by screenActions between uses, so a switch has to reword them in
    // place, even though none has been opened here.
    QCOMPARE(w.screenActions->copyScreenDialog->windowTitle(), QString("Copy To Current Screen"));
    QCOMPARE(w.screenActions->copyScreenDialog->ui->label->text(), QString("Screen Name:"));
    QCOMPARE(w.screenActions->copyScreenDialog->ui->pushButton_ok->text(), QString("Ok"));
    QCOMPARE(w.screenActions->copyWindowDialog->ui->label->text(), QString("Window Name:"));
    QCOMPARE(w.screenActions->copyWindowDialog->ui->pushButton_cancle->text(), QString("Cancel"));
    QCOMPARE(w.screenActions->screenDialog->windowTitle(), QString("New Screen"));
    QCOMPARE(w.screenActions->windowDialog->windowTitle(), QString("New Window"));
    QCOMPARE(w.screenActions->startScreenDialog->windowTitle(), QString("MidifyLogo"));

    w.ui->action_chinese->trigger();
    QVERIFY(!englishUi);
    QVERIFY(w.ui->action_chinese->isChecked() && !w.ui->action_english->isChecked());
    QCOMPARE(w.ui->action_paste->text(), QString("粘贴(&P)"));
    QCOMPARE(w.projectDock->windowTitle(), QString("窗口"));
    QCOMPARE(w.toolboxTabs->tabText(0), QString("控件"));
    QCOMPARE(w.undoAction->text(), QString("撤销"));
    QCOMPARE(w.sizeLabel->text(), QString("控件大小:"));
    QCOMPARE(w.stateLabel->text(), QString(" 状态"));
    // The state list keeps its choice of 2 on the way back too, unlike the style list, which
    // returns to 1.
    QCOMPARE(w.stateCombo->itemText(1), QString("状态1"));
    QCOMPARE(w.stateCombo->currentIndex(), 2);
    QCOMPARE(w.orderMenu->title(), QString("层次"));
    QCOMPARE(w.screenActions->copyScreenDialog->ui->pushButton_ok->text(), QString(" 确定 "));
    QCOMPARE(w.screenActions->copyWindowDialog->windowTitle(), QString("复制到当前窗口"));
    QCOMPARE(w.screenActions->screenDialog->windowTitle(), QString("新建画面"));
    QCOMPARE(styles->itemText(12), QString("中心辐射"));
    QCOMPARE(styles->currentIndex(), 1);
    // The toolkit's own texts follow too.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("取消"));
    QCOMPARE(w.windowTitle(), QString("VantrelStudio--/p/a.sm--Screen1"));
}

void TestFrame::clickingCheckedEntrySwitches()
{
    TestEnv env;
    MainWindow w;
    QVERIFY(w.ui->action_chinese->isChecked());
    w.ui->action_chinese->trigger();   // the entry in force: over to English
    QVERIFY(englishUi);
    QVERIFY(w.ui->action_english->isChecked() && !w.ui->action_chinese->isChecked());
    // The same click from the English side, so the rule is shown to work both ways.
    w.ui->action_english->trigger();
    QVERIFY(!englishUi);
    QVERIFY(w.ui->action_chinese->isChecked() && !w.ui->action_english->isChecked());
}

void TestFrame::treeNodesRenamed()
{
    TestEnv env;
    MainWindow w;
    QTreeWidgetItem settings, links, language;
    // The children belong to their parent item and are deleted with it. Their texts are their
    // numbers, so an untouched child is easy to tell.
    for (int i = 0; i < 5; ++i)
        new QTreeWidgetItem(&links, QStringList{QString::number(i)});
    w.treeActions->rootNode = &settings;
    w.treeActions->linkNode = &links;
    w.treeActions->languageNode = &language;
    w.ui->action_english->trigger();
    QCOMPARE(settings.text(0), QString("Settings"));
    QCOMPARE(language.text(0), QString(" Language"));
    // With five children the switch rewords numbers 3 and 4; child 2 still reads "2".
    QCOMPARE(links.child(3)->text(0), QString("Ethernet"));
    QCOMPARE(links.child(4)->text(0), QString("CAN Bus"));
    QCOMPARE(links.child(2)->text(0), QString("2"));
    // With six children the children keep their texts.
    new QTreeWidgetItem(&links, QStringList{"5"});
    w.ui->action_chinese->trigger();
    // The node itself is still renamed with six children, while its child keeps the English text
    // from the switch before.
    QCOMPARE(links.text(0), QString("连接设置"));
    QCOMPARE(links.child(3)->text(0), QString("Ethernet"));
    // The items are on the stack and die before the window, so the pointers are cleared first.
    w.treeActions->rootNode = w.treeActions->linkNode = w.treeActions->languageNode = nullptr;
}

void TestFrame::f1InADialogPressesItsHelpButton()
{
    TestEnv env;
    MainWindow w;
    // A settings dialog's button box, a form's own help button, and a dialog without help.
    QDialog boxed;
    auto *boxedEdit = new QLineEdit(&boxed);
    // The box makes its own help button and reports a press through helpRequested, so no object
    // name is needed for this dialog.
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Help, &boxed);
    int boxedHelp = 0;
    connect(buttons, &QDialogButtonBox::helpRequested, this, [&boxedHelp] { ++boxedHelp; });
    auto *layout = new QVBoxLayout(&boxed);
    layout->addWidget(boxedEdit);
    layout->addWidget(buttons);
    QDialog own;
    auto *ownEdit = new QLineEdit(&own);
    auto *ownHelp = new QPushButton(QStringLiteral("帮助"), &own);
    // The form's button is recognised by its object name; its text plays no part, as the "?"
    // buttons further down show.
    ownHelp->setObjectName(QStringLiteral("m_helpBtn"));
    // There is no layout in this dialog, so the button is moved below the edit, which would
    // otherwise be covered.
    ownHelp->move(0, 30);
    int ownClicks = 0;
    connect(ownHelp, &QPushButton::clicked, this, [&ownClicks] { ++ownClicks; });
    QDialog plain;
    auto *plainEdit = new QLineEdit(&plain);
    for (QDialog *d : {&boxed, &own, &plain})
        d->show();

    // The key goes to the edit, not to the button, so the help button has to be looked up from the
    // widget that received it.
    QTest::keyClick(boxedEdit, Qt::Key_F1);
    QCOMPARE(boxedHelp, 1);
    QTest::keyClick(ownEdit, Qt::Key_F1);
    QCOMPARE(ownClicks, 1);
    // A disabled help button is no help; without one the key goes on to the widget.
    ownHelp->setEnabled(false);
    QTest::keyClick(ownEdit, Qt::Key_F1);
    QCOMPARE(ownClicks, 1);
    QVERIFY(!HelpKey::helpButtonOf(plainEdit));
    QTest::keyClick(plainEdit, Qt::Key_F1);
    // One press from each of the first two dialogs: F1 in the plain dialog must not have reached a
    // help button in another open dialog.
    QCOMPARE(boxedHelp + ownClicks, 2);

    // The names the forms give their help buttons, any case of "help"; a name that only
    // begins or ends like one is another button.
    const struct { const char *name; bool help; } names[] = {
        {"help", true}, {"Help", true}, {"HELP", true}, {"HelpButton", true}, {"m_helpBtn", true},
        {"pushButton_help", true}, {"helper", false}, {"hel", false}, {"m_helpBtn2", false}, {"okButton", false},
    };
    for (const auto &n : names) {
        QDialog form;
        auto *edit = new QLineEdit(&form);
        auto *button = new QPushButton(QStringLiteral("?"), &form);
        button->setObjectName(QLatin1String(n.name));
        button->move(0, 30);
        form.show();
        // For "helper" the table says false, so the lookup must return something other than the
        // button; false equals false and the row passes. The name is the message on failure.
        QVERIFY2((HelpKey::helpButtonOf(edit) == button) == n.help, n.name);
    }
}

// The dialogs that edit the window's project reach the window's state through that project.
void TestFrame::theWindowLendsItsProjectWhatOnlyItHas()
{
    TestEnv env;
    MainWindow w;
    auto *params = new SystemParams;
    params->languageNames = {QStringLiteral("中文"), QStringLiteral("English"), QStringLiteral("Deutsch")};
    params->nLanguageCount = 3;
    // The record is exchanged through a plain pointer, so the old one is deleted here or it would
    // leak.
    delete w.project->systemParams;
    w.project->systemParams = params;
    // Refilled in the order of the names, so a combo index is also a language number: 2 is
    // Deutsch, 1 is English.
    w.languageCombo->clear();
    w.languageCombo->addItems(params->languageNames);
    // The static text and the message display open in the language the screens show.
    QList<int> opened;
    // The answerer receives each dialog in place of a user. It notes the language index, or -9 if
    // the list is missing, a value currentIndex() cannot give, and then cancels.
    VtlDialogs::setDialogAnswerer([&opened](QDialog &d) {
        auto *language = d.findChild<QComboBox *>(QStringLiteral("lanCombox"));
        opened << (language ? language->currentIndex() : -9);
        return int(QDialog::Rejected);
    });
    for (int shown : {2, 1}) {
        w.languageCombo->setCurrentIndex(shown);
        for (int kind : {28, 35})
            QVERIFY(!ItemDialogs::controlDialog(kind)(nullptr, *w.project, &w));
    }
    // The answerer holds a reference to a local list, so it is removed before that list goes out
    // of scope.
    VtlDialogs::setDialogAnswerer({});
    QCOMPARE(opened, (QList<int>{2, 2, 1, 1}));
    // A change of model shows its resolution in the status bar.
    QVERIFY(w.project->services.showResolution);
    w.project->services.showResolution(QStringLiteral("800*480"));
    QCOMPARE(w.resolutionEdit->text(), QStringLiteral("800*480"));
    // The text list reaches the controls through their own text operations.
    QCOMPARE(w.controlTexts, &ControlAdapters::groupTexts());
}

void TestFrame::aboutDialog()
{
    TestEnv env;
    for (bool english : {false, true}) {
        // Set before the dialog is built, since its texts are compared straight after
        // construction.
        englishUi = english;
        AboutDlg dialog;
        QCOMPARE(dialog.windowTitle(), english ? QString("About VantrelStudio") : QString("关于 VantrelStudio"));
        QCOMPARE(dialog.size(), QSize(489, 209));
        // Equal minimum and maximum sizes mean the user cannot resize the dialog.
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        QCOMPARE(dialog.ui->label->text(), QString("VantrelStudio V2.0.003.113"));
        QCOMPARE(dialog.ui->time_label->text(), QString("2019-08-07"));
        QCOMPARE(dialog.ui->linkLabel->font().pointSize(), 14);
        QVERIFY(dialog.ui->linkLabel->openExternalLinks());
        QVERIFY(!dialog.ui->label_2->text().isEmpty());
        QVERIFY(!dialog.ui->textEdit->toPlainText().isEmpty());
        for (QWidget *off : std::initializer_list<QWidget *>{dialog.ui->label, dialog.ui->label_2,
                                                             dialog.ui->textEdit, dialog.ui->time_label})
            QVERIFY(!off->isEnabled());
    }
    // The loop ended in English; the window below has to start in Chinese for the title expected
    // at the end.
    englishUi = false;
    // The About entry runs it modally through the dialog seam.
    MainWindow w;
    QString title;
    // Notes the title, then presses the dialog's own OK button and returns the result that press
    // produced, so the button's connection is tested as well.
    VtlDialogs::setDialogAnswerer([&](QDialog &d) {
        title = d.windowTitle();
        QTest::mouseClick(d.findChild<QPushButton *>("OKBtn"), Qt::LeftButton);
        return int(d.result());
    });
    w.ui->action_Vantrel->trigger();
    VtlDialogs::setDialogAnswerer({});
    QCOMPARE(title, QString("关于 VantrelStudio"));
}

void TestFrame::damagedShapeLibraryCount()
{
    // A count far beyond what the file holds makes no scenes past the file's end.
    TestEnv env;
    QFile file(env.path("android_new.nb"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QDataStream out(&file);
    // Fixes the stream's format, so the bytes written don't depend on the Qt version in use.
    pinStreamVersion(out);
    // The largest value a qint32 can hold, 2147483647, followed by no data at all.
    out << qint32(0x7FFFFFFF);
    file.close();
    {
        // The inner block destroys this window before the file is opened again for appending.
        MainWindow w;
        QVERIFY(w.libraryScenes.isEmpty());
    }
    // One byte after the count, or a few scenes' worth: no scene out of nothing.
    for (int extra : {1, 64}) {
        // Appending adds up: after the first pass one byte follows the count, after the second 65.
        QVERIFY(file.open(QIODevice::Append));
        file.write(QByteArray(extra, '\0'));
        file.close();
        MainWindow w;
        // Allows at most one scene per four bytes: (1 + 1) / 4 gives 0 for the first pass and (64
        // + 1) / 4 gives 16 for the second, the extra 1 covering the byte from the pass before.
        QVERIFY(w.libraryScenes.size() <= (extra + 1) / 4);
    }
}

void TestFrame::shapeLibraryLoadedForPicking()
{
    // The built-in library's pages are read whole; their shapes can be picked but not moved,
    // and the window goes with them.
    TestEnv env;
    // Must come before the window is made, because the library is read during construction.
    QVERIFY(env.copyFromProgramDir("android_new.nb"));
    // On the heap so that the test can destroy it at a chosen point, with the library loaded.
    auto *w = new MainWindow;
    QVERIFY(!w->libraryScenes.isEmpty());
    // Counted because the checks in the loop would pass unseen if the scenes held no shapes.
    int shapes = 0;
    for (VtlDrawScene *scene : w->libraryScenes) {
        // Top-level items alone are looked at; the parts inside a group are not checked on their
        // own.
        for (QGraphicsItem *item : scene->topLevelItems()) {
            QVERIFY(!(item->flags() & QGraphicsItem::ItemIsMovable));
            QVERIFY(item->flags() & QGraphicsItem::ItemIsSelectable);
            QVERIFY(!item->isSelected());
            ++shapes;
        }
    }
    QVERIFY(shapes > 0);
    // The last step of the test: tearing down the window with its loaded scenes must not crash.
    delete w;
}

// The class with Q_OBJECT is declared in this source file and not in a header, so its generated
// moc code has to be included below, after the class.
VTL_TEST_MAIN(TestFrame)
#include "tst_frame.moc"
