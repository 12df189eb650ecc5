// The main window's wiring of the screen editor: its tool box buttons, menu actions, toolbar
// menus, status-bar fields, state combo and undo actions reach the editor's commands once
// each, and a scene made by the window is wired to them.
#include "common/testenv.h"
#include "common/testmain.h"
#include "controls/mfbutton/mfbtnitem.h"
#include "controls/switch/switchitem.h"
#include "dialogs/switch/switchdlg.h"
#include "items/controlids.h"
#include "core/globals.h"
#include "core/startup.h"
#include "core/vtldialogs.h"
#include "controllers/editor/editoractions.h"
#include "editor/itemdialogs.h"
#include "editor/scenehost.h"
#include "editor/vtldrawscene.h"
#include "editor/vtldrawtools.h"
#include "format/controlpara.h"
#include "items/qarcitem.h"
#include "items/qfoldlinebasicitem.h"
#include "items/qpolygonbasicitem.h"
#include "items/qrectbasicitem.h"
#include "items/qrectitem.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mydockwidget.h"
#include "controllers/screen/projecttree.h"
#include "controllers/screen/screenactions.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QStatusBar>
#include <QTreeWidgetItem>
#include <QUndoStack>
#include <QToolBar>
#include <QDockWidget>
#include <QTreeWidget>
#include <QTabBar>
#include <QMenuBar>
#include <QtTest>

#include <cmath>

class TestEditorWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void toolboxButtonCreatesAndPlaces();
    void waitingControlLeavesOnlyByItsClickOrEsc();
    void firstClickAfterTheDialogsOkPlaces();
    void formActionsRunTheirCommandOnce_data();
    void formActionsRunTheirCommandOnce();
    void geometryFieldMovesTheItem();
    void dragRepaintsTheScreenNotTheWholeWindow();
    void stateActionsSwitchTheSelectedControl();
    void selectAllShowsTheWholeSelection();
    void undoStepRelabelsAndCounts();
    void arcDragMarksTheProjectSavable();
    void unrecordedPressCommitsNothing();
    void typedGeometryFields();
    void typedSizeKeptOrRefused_data();
    void typedSizeKeptOrRefused();
    void sceneNoViewShowsLeavesTheFields();
    void tabStepsTheSelectionAndKeepsTheFocus();
    void propertyOnAnEmptyPlaceOpensTheScreenDialog();
    void pointsDrawingEndsWithARightClick_data();
    void pointsDrawingEndsWithARightClick();
    void selectionFrameContrastsWithTheScreen();
    void releaseSnapsOntoANeighbourOnePixelAway();
    void placedAndPastedControlsGetTheirOwnIds();
    void copiesOfAGroupNumberEachOfItsControls_data();
    void copiesOfAGroupNumberEachOfItsControls();
    void everySceneMenuEntryDoesWhatItSays();

private:
    QPoint at(QPointF p) const { return view->mapFromScene(p); }
    void click(QPointF p)
    {
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at(p));
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at(p));
    }
    QGraphicsItem *addRect(QRectF r)
    {
        auto *item = new QRectBasicItem(QRectF(0, 0, r.width(), r.height()), nullptr);
        item->setPos(r.topLeft());
        item->setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable);
        scene->addItemWithZ(item, -1);
        return item;
    }
    QList<QGraphicsItem *> shapes() const
    {
        QList<QGraphicsItem *> list;
        for (QGraphicsItem *item : scene->topLevelItems()) {
            if (!VtlDrawItemBase::isEditorAid(item))
                list << item;
        }
        return list;
    }
    QAction *action(const char *name) const { return w->findChild<QAction *>(QLatin1String(name)); }
    // Typed into a status-bar field as a user types: a click, the old text deleted, the keys, Enter.
    static void typeInto(QLineEdit *field, const QString &text)
    {
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClick(field, Qt::Key_End);
        for (int i = 0; i < 10; ++i)
            QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }

    TestEnv *env = nullptr;
    MainWindow *w = nullptr;
    VtlDrawScene *scene = nullptr;
    QGraphicsView *view = nullptr;
    QStringList boxes;
};

void TestEditorWindow::initTestCase()
{
    env = new TestEnv;
    englishUi = false;
    VtlDialogs::setBoxAnswerer([this](const VtlDialogs::BoxRequest &r) {
        boxes << r.text;
        return int(QMessageBox::Ok);
    });
    Startup::registerMetaTypes();
    w = new MainWindow;
    w->screenActions->createSceneAndView(0, 800, 480);
    w->screenActions->currentSceneIndex = 0;
    scene = w->project->sceneList.first();
    view = w->editView;
    w->resize(1200, 800);
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w));
    view->setFocus();
}

void TestEditorWindow::init()
{
    w->project->undoStack->clear();
    scene->clearSelection();
    qDeleteAll(shapes());
    w->editorActions->tools().currentType = 0;
    ItemDialogs::clear();
    w->editorActions->setPendingControl(nullptr);
    boxes.clear();
}

void TestEditorWindow::cleanupTestCase()
{
    w->project->undoStack->clear();
    delete w;
    delete env;
}

// The tool box's switch button runs the switch dialog; the click in the view places its control.
void TestEditorWindow::toolboxButtonCreatesAndPlaces()
{
    int runs = 0;
    QWidget *parent = nullptr;
    ItemDialogs::setControlDialog(10, [&](QGraphicsItem *, Project &, QWidget *dialogParent) -> QGraphicsItem * {
        ++runs;
        parent = dialogParent;
        auto *s = new SwitchItem;
        s->createDefaultPicture();
        return s;
    });
    auto *button = w->findChild<QPushButton *>(QStringLiteral("btn_switch"));
    QVERIFY(button);
    button->click();
    QCOMPARE(runs, 1);
    QCOMPARE(parent, static_cast<QWidget *>(w));
    QVERIFY(w->editorActions->pendingControl());
    QCOMPARE(w->editorActions->tools().currentType, int(VtlDrawTool::Placing));

    click(QPointF(100, 100));
    QCOMPARE(shapes().size(), 1);
    QCOMPARE(shapes().first()->type(), int(QItemGroup::Type));
    QVERIFY(!w->editorActions->pendingControl());
    QCOMPARE(w->project->undoStack->count(), 1);

    // The history trend button has its own message, shown once.
    w->findChild<QPushButton *>(QStringLiteral("btn_HisTrend"))->click();
    QCOMPARE(boxes, QStringList{QStringLiteral("尚未建立历史采集！")});
}

// The switch dialog from the tool box, its OK pressed with the mouse, and at once a click in
// the screen: the click places the switch, and only it. The window system makes the window
// active again only some time after a modal dialog over it has closed, and the click may come
// first; the offscreen platform activates it at once, so a window of its own stands for the
// lag. A paste abandoned by Ctrl+Z before leaves its copies waiting for a click.
void TestEditorWindow::firstClickAfterTheDialogsOkPlaces()
{
    w->project->noProject = false;
    w->enableProjectActions();
    QWidget lag;
    auto tidy = qScopeGuard([&] {
        VtlDialogs::setDialogAnswerer({});
        QApplication::clipboard()->clear();
        w->project->noProject = true;
        w->enableProjectActions();
        lag.hide();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
    });
    QGraphicsItem *rect = addRect({400, 300, 40, 30});
    scene->clearSelection();
    rect->setSelected(true);
    action("action_copy")->trigger();
    action("action_paste")->trigger();
    QTest::keyClick(view->viewport(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w->editorActions->tools().currentType, 0);

    SwitchDlg::registerDialogs();
    bool pressed = false;
    lag.resize(40, 40);
    VtlDialogs::setDialogAnswerer([&pressed, &lag](QDialog &d) {
        d.show();
        if (!QTest::qWaitForWindowActive(&d))
            return int(QDialog::Rejected);
        auto *box = d.findChild<QDialogButtonBox *>();
        QPushButton *ok = box ? box->button(QDialogButtonBox::Ok) : nullptr;
        if (!ok)
            return int(QDialog::Rejected);
        QTest::mouseClick(ok, Qt::LeftButton);
        pressed = !d.isVisible();
        lag.show();
        lag.activateWindow();
        if (!QTest::qWaitForWindowActive(&lag))
            pressed = false;
        return d.result();
    });
    QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("btn_switch")), Qt::LeftButton);
    QVERIFY(pressed);
    QVERIFY(w->editorActions->pendingControl());
    QVERIFY(!w->isActiveWindow());
    const QPoint down = at({200, 150});
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, down);
    QTest::mouseMove(view->viewport(), down + QPoint(2, 1));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, down + QPoint(2, 1));
    QCOMPARE(shapes().size(), 2);
    QVERIFY(!w->editorActions->pendingControl());
    QGraphicsItem *placed = shapes().at(0) == rect ? shapes().at(1) : shapes().at(0);
    QVERIFY(dynamic_cast<SwitchItem *>(placed));
    QCOMPARE(placed->sceneBoundingRect().topLeft(), QPointF(200, 150));
    QCOMPARE(w->project->undoStack->count(), 1);
    // The status bar names what the click placed.
    QCOMPARE(w->itemXEdit->text(), QStringLiteral("200.0"));
    QCOMPARE(w->itemYEdit->text(), QStringLiteral("150.0"));
}

// After the dialog's OK the control waits for a click in the screen: the status bar says so
// and the cursor shows it. Clicks on the tool box (another control, a drawing tool), a paste,
// Ctrl+Z, a right click and a click while compiling leave it waiting, configured as it was;
// the click places it, and Esc is what drops it.
void TestEditorWindow::waitingControlLeavesOnlyByItsClickOrEsc()
{
    // A project is open, as the menu's controls, paste and copy ask.
    w->project->noProject = false;
    w->enableProjectActions();
    auto closeAgain = qScopeGuard([this] {
        w->project->noProject = true;
        w->enableProjectActions();
    });
    int runs = 0;
    ItemDialogs::setControlDialog(10, [&](QGraphicsItem *, Project &, QWidget *) -> QGraphicsItem * {
        ++runs;
        auto *s = new SwitchItem;
        s->createDefaultPicture();
        // Configured: a word switch, unlike the default.
        s->nOperationType = CTL_SWITCH_FN_WORD;
        return s;
    });
    ItemDialogs::setControlDialog(38, [&](QGraphicsItem *, Project &, QWidget *) -> QGraphicsItem * {
        ++runs;
        auto *b = new MfBtnItem;
        b->createDefaultPicture();
        return b;
    });
    w->toolboxDock->show();
    auto button = [&](const char *name) { return w->findChild<QPushButton *>(QLatin1String(name)); };
    const QString hint = QStringLiteral("单击画面放置开关；按 Esc 放弃");
    // The view follows a pointer with no button held once an item of its scene has a cursor of
    // its own (selection handles do); none has yet.
    const bool tracking = view->viewport()->hasMouseTracking();
    auto trackAsBefore = qScopeGuard([&] { view->viewport()->setMouseTracking(tracking); });
    view->viewport()->setMouseTracking(true);
    auto movePointer = [&](QPointF p) {
        const QPoint there = at(p);
        QMouseEvent move(QEvent::MouseMove, there, view->viewport()->mapToGlobal(there), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &move);
    };
    auto waiting = [&](QItemGroup *control) {
        return w->editorActions->pendingControl() == control && w->editorActions->tools().currentType == VtlDrawTool::Placing
               && w->statusBar()->currentMessage().startsWith(hint) && view->cursor().shape() == Qt::CrossCursor;
    };
    QTest::mouseClick(button("btn_switch"), Qt::LeftButton);
    QCOMPARE(runs, 1);
    QItemGroup *configured = w->editorActions->pendingControl();
    QVERIFY(configured);
    QVERIFY(waiting(configured));

    QApplication::clipboard()->clear();
    auto *copy = new QMimeData;
    copy->setData(QStringLiteral("Vantrel_Item"), QByteArray());
    QApplication::clipboard()->setMimeData(copy);
    const QList<std::pair<QByteArray, std::function<void()>>> tries{
        {"the switch button again", [&] { QTest::mouseClick(button("btn_switch"), Qt::LeftButton); }},
        {"another control's button", [&] { QTest::mouseClick(button("btn_MF"), Qt::LeftButton); }},
        {"the history trend button", [&] { QTest::mouseClick(button("btn_HisTrend"), Qt::LeftButton); }},
        {"the history data button", [&] { QTest::mouseClick(button("btn_hisdataDisplay"), Qt::LeftButton); }},
        {"the menu's data group display", [&] { action("action_DatagroupDisplay")->trigger(); }},
        {"a drawing tool", [&] { QTest::mouseClick(button("btn_rect"), Qt::LeftButton); }},
        {"the text tool", [&] { QTest::mouseClick(button("btn_text"), Qt::LeftButton); }},
        {"the menu's switch", [&] { action("action_bitbutton")->trigger(); }},
        {"paste", [&] { action("action_paste")->trigger(); }},
        {"Ctrl+Z", [&] { QTest::keyClick(view->viewport(), Qt::Key_Z, Qt::ControlModifier); }},
        {"a right click", [&] {
             SceneHost::setMenuRunner([](QMenu &) {});
             QTest::mousePress(view->viewport(), Qt::RightButton, {}, at({300, 300}));
             QTest::mouseRelease(view->viewport(), Qt::RightButton, {}, at({300, 300}));
             SceneHost::setMenuRunner({});
         }},
        {"a click while compiling", [&] {
             w->project->compiling = true;
             click({300, 300});
             w->project->compiling = false;
         }},
        {"the pointer moving", [&] { movePointer({200, 150}); }},
    };
    for (const char *entry : {"action_bitbutton", "action_DatagroupDisplay", "action_paste"})
        QVERIFY2(action(entry)->isEnabled(), entry);
    for (const auto &[what, attempt] : tries) {
        attempt();
        QVERIFY2(waiting(configured), what.constData());
        QVERIFY2(runs == 1 && boxes.isEmpty() && shapes().isEmpty(), what.constData());
    }

    // The pointer's place shows beside the hint.
    movePointer({210, 160});
    QVERIFY2(w->statusBar()->currentMessage().startsWith(hint + QStringLiteral("    x=")),
             qPrintable(w->statusBar()->currentMessage()));

    click({100, 100});
    QCOMPARE(shapes().size(), 1);
    auto *placed = dynamic_cast<SwitchItem *>(shapes().first());
    QVERIFY(placed);
    QCOMPARE(placed->nOperationType, qint32(CTL_SWITCH_FN_WORD));
    QVERIFY(!w->editorActions->pendingControl());
    QCOMPARE(w->editorActions->tools().currentType, 0);
    QVERIFY(!w->statusBar()->currentMessage().contains(hint));
    QCOMPARE(view->cursor().shape(), Qt::ArrowCursor);

    // Esc drops the next one, with the keys on the tool box button last clicked: nothing waits,
    // and the click after places nothing.
    QTest::mouseClick(button("btn_switch"), Qt::LeftButton);
    QVERIFY(waiting(w->editorActions->pendingControl()));
    QTest::mouseClick(button("btn_rect"), Qt::LeftButton);
    QVERIFY(waiting(w->editorActions->pendingControl()));
    QTest::keyClick(button("btn_rect"), Qt::Key_Escape);
    QVERIFY(!w->editorActions->pendingControl());
    QCOMPARE(w->editorActions->tools().currentType, 0);
    QVERIFY(w->statusBar()->currentMessage().isEmpty());
    QCOMPARE(view->cursor().shape(), Qt::ArrowCursor);
    click({300, 100});
    QCOMPARE(shapes().size(), 1);
    // An Esc that reaches the scene itself drops it too.
    QTest::mouseClick(button("btn_switch"), Qt::LeftButton);
    QVERIFY(waiting(w->editorActions->pendingControl()));
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(scene, &esc);
    QVERIFY(!w->editorActions->pendingControl());
    QCOMPARE(w->editorActions->tools().currentType, 0);
    // The tool box works again.
    QTest::mouseClick(button("btn_MF"), Qt::LeftButton);
    QCOMPARE(runs, 4);
    QVERIFY(dynamic_cast<MfBtnItem *>(w->editorActions->pendingControl()));
    QVERIFY(w->statusBar()->currentMessage().startsWith(QStringLiteral("单击画面放置")));
    w->editorActions->setPendingControl(nullptr);
    w->editorActions->tools().currentType = 0;

    // Pasted copies, unlike a control from its dialog, stop waiting at Ctrl+Z.
    click(shapes().first()->sceneBoundingRect().center());
    QVERIFY(shapes().first()->isSelected());
    QVERIFY(action("action_copy")->isEnabled());
    action("action_copy")->trigger();
    action("action_paste")->trigger();
    QCOMPARE(w->editorActions->tools().currentType, int(VtlDrawTool::Placing));
    QTest::keyClick(view->viewport(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w->editorActions->tools().currentType, 0);
    QApplication::clipboard()->clear();
}

// Each action, once triggered, pushes exactly one undo step: none is left unwired, none is
// bound twice (by name as well as by hand).
void TestEditorWindow::formActionsRunTheirCommandOnce_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"action_left", "action_top", "action_widthsame", "action_bringtop", "action_sengtoback",
                             "action_bringforward", "action_bringback", "action_group", "action_delete"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestEditorWindow::formActionsRunTheirCommandOnce()
{
    QFETCH(QString, name);
    QGraphicsItem *a = addRect({10, 10, 20, 10});
    QGraphicsItem *b = addRect({50, 40, 30, 30});
    QGraphicsItem *c = addRect({120, 80, 10, 20});
    for (QGraphicsItem *item : {a, b, c})
        item->setSelected(true);
    // Same size takes the anchor's size.
    VtlDrawScene::setAnchorItem(a, true);
    // A z-order step needs one item.
    if (name.startsWith(QLatin1String("action_b")) || name == QLatin1String("action_sengtoback")) {
        scene->clearSelection();
        b->setSelected(true);
    }
    QAction *triggered = action(name.toLatin1().constData());
    QVERIFY(triggered);
    triggered->setEnabled(true);
    triggered->trigger();
    QCOMPARE(w->project->undoStack->count(), 1);
}

void TestEditorWindow::geometryFieldMovesTheItem()
{
    QGraphicsItem *rect = addRect({100, 100, 40, 30});
    scene->clearSelection();
    rect->setSelected(true);
    QCOMPARE(w->itemNameLabel->text(), QStringLiteral("矩形"));
    QCOMPARE(w->itemXEdit->text(), QStringLiteral("100.0"));
    w->itemXEdit->setEnabled(true);
    w->itemXEdit->setText(QStringLiteral("250"));
    emit w->itemXEdit->editingFinished();
    QCOMPARE(rect->sceneBoundingRect().left(), 250.0);
    QCOMPARE(w->project->undoStack->count(), 1);
}

// A drag of two controls ends with the screen and the fields that changed painted again; the
// other toolbars, the tree, the docks and the tabs are left as they were. Title, fields and the one
// undo step come out as before.
void TestEditorWindow::dragRepaintsTheScreenNotTheWholeWindow()
{
    QGraphicsItem *first = addRect({100, 100, 40, 30});
    QGraphicsItem *second = addRect({300, 120, 50, 20});
    scene->clearSelection();
    first->setSelected(true);
    second->setSelected(true);
    QCoreApplication::processEvents();
    QString title;
    w->composeWindowTitle(title, scene->sceneName);

    struct PaintCount : QObject
    {
        QSet<QObject *> painted;
        bool eventFilter(QObject *o, QEvent *e) override
        {
            if (e->type() == QEvent::Paint)
                painted << o;
            return false;
        }
    } paints;
    qApp->installEventFilter(&paints);
    auto off = qScopeGuard([&] { qApp->removeEventFilter(&paints); });
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at({120, 115}));
    QTest::mouseMove(view->viewport(), at({126, 119}));
    QTest::mouseMove(view->viewport(), at({132, 123}));
    QCoreApplication::processEvents();
    paints.painted.clear();
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at({132, 123}));
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();

    QCOMPARE(first->pos(), QPointF(112, 108));
    QCOMPARE(second->pos(), QPointF(312, 128));
    QCOMPARE(w->project->undoStack->count(), 1);
    QCOMPARE(w->windowTitle(), title);
    QVERIFY(first->isSelected() && second->isSelected());
    const QList<QWidget *> untouched = w->findChildren<QWidget *>();
    for (QWidget *part : untouched) {
        // The toolbar with Undo repaints for the button that became enabled.
        const bool undoBar = part->actions().contains(w->undoAction);
        if ((qobject_cast<QToolBar *>(part) && !undoBar) || qobject_cast<QDockWidget *>(part) || qobject_cast<QTreeWidget *>(part)
            || qobject_cast<QTabBar *>(part) || qobject_cast<QMenuBar *>(part))
            QVERIFY2(!paints.painted.contains(part), qPrintable(part->metaObject()->className() + (QLatin1Char(' ') + part->objectName())));
    }
    QVERIFY(paints.painted.contains(view->viewport()));
    // Asked alone, the window's repaint paints its own frame and none of its parts.
    QCoreApplication::processEvents();
    paints.painted.clear();
    w->screenActions->PreviewWindow();
    QCoreApplication::processEvents();
    QVERIFY(paints.painted.contains(w));
    QVERIFY(!paints.painted.contains(view->viewport()));
    QVERIFY(!paints.painted.contains(w->statusBar()));

    // One control left selected: its fields show where the drag put it.
    scene->clearSelection();
    second->setSelected(true);
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at({330, 135}));
    QTest::mouseMove(view->viewport(), at({340, 140}));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at({340, 140}));
    QCOMPARE(second->pos(), QPointF(322, 133));
    QCOMPARE(w->itemXEdit->text(), QStringLiteral("322.0"));
    QCOMPARE(w->itemYEdit->text(), QStringLiteral("133.0"));
    action("action_undo") ? action("action_undo")->trigger() : w->project->undoStack->undo();
    QCOMPARE(second->pos(), QPointF(312, 128));
    QCOMPARE(w->itemXEdit->text(), QStringLiteral("312.0"));
}

// Edit > Select All from nothing selected and Ctrl+A after a click on one control show the same:
// every selectable control on the screen with its handles and padlock, the fields of the box
// around them all, the state combo of the control with most states and the same actions
// enabled; Qt's own selection of the screen's area takes the same controls and fills the same
// fields.
void TestEditorWindow::selectAllShowsTheWholeSelection()
{
    if (w->languageCombo->count() == 0)
        w->languageCombo->addItem(QStringLiteral("中文"));
    // Edit > Select All is on while a project is open.
    w->project->noProject = false;
    w->enableProjectActions();
    const auto closed = qScopeGuard([this] {
        w->project->noProject = true;
        w->enableProjectActions();
    });
    QGraphicsItem *plain = addRect({100, 100, 40, 30});
    QGraphicsItem *locked = addRect({300, 120, 50, 20});
    locked->setFlag(QGraphicsItem::ItemIsMovable, false);
    QGraphicsItem *unselectable = addRect({600, 50, 30, 30});
    unselectable->setFlag(QGraphicsItem::ItemIsSelectable, false);
    QGraphicsItem *outside = addRect({-100, 50, 40, 20});
    QList<SwitchItem *> switches;
    for (const auto &[states, at] : {std::pair{2, QPointF(420, 260)}, {3, QPointF(200, 300)}}) {
        auto *s = new SwitchItem;
        s->createDefaultPicture();
        MultiStateOperation multi;
        multi.nStateCount = states;
        s->setMultiStateOperation(multi);
        s->nOperationType = 5;
        s->setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable);
        scene->addItemWithZ(s, -1);
        s->setPos(at);
        switches << s;
    }
    QCOMPARE(switches.at(1)->stateNames().size(), 3);
    const QList<QGraphicsItem *> all{plain, locked, unselectable, outside, switches.at(0), switches.at(1)};
    const QList<bool> taken{true, true, false, false, true, true};

    struct Shown
    {
        QList<bool> selected;
        QStringList fields;
        QStringList enabled;
        QImage pixels;
    };
    const auto shown = [&] {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        Shown s;
        for (QGraphicsItem *item : all)
            s.selected << item->isSelected();
        s.fields = QStringList{w->itemXEdit->text(), w->itemYEdit->text(), w->itemWidthEdit->text(),
                               w->itemHeightEdit->text(), w->itemNameLabel->text(), w->controlCountEdit->text(),
                               QString::number(w->stateCombo->count()), QString::number(w->stateCombo->currentIndex())};
        for (const QAction *a : w->findChildren<QAction *>()) {
            if (a->isEnabled() && !a->objectName().isEmpty())
                s.enabled << a->objectName();
        }
        s.enabled.sort();
        // What the window shows, as its last paints left it (a grab of the widget would paint
        // it anew).
        const QPoint origin = view->viewport()->mapTo(w, QPoint(0, 0));
        s.pixels = w->screen()
                       ->grabWindow(w->winId(), origin.x(), origin.y(), view->viewport()->width(),
                                    view->viewport()->height())
                       .toImage();
        return s;
    };
    // The view shows every control but the one left of the screen.
    view->centerOn(QPointF(370, 200));
    const Shown none = shown();
    QRectF box;
    for (int i = 0; i < all.size(); ++i)
        box |= taken.at(i) ? all.at(i)->sceneBoundingRect() : QRectF();
    const auto one = [](qreal v) { return QString::number(v, 'f', 1); };

    action("action_checkall")->trigger();
    const Shown fromClean = shown();
    QCOMPARE(fromClean.selected, taken);
    QCOMPARE(fromClean.fields, (QStringList{one(box.left()), one(box.top()), one(box.width()), one(box.height()),
                                            QStringLiteral("图形组"), QString::number(all.size()), "3", "0"}));
    // A handle at the corner of a taken control, none at that of the one that cannot be selected.
    const auto changedNear = [&](const QImage &now, QPointF corner) {
        const QPoint c = at(corner);
        int changed = 0;
        for (int dy = -4; dy <= 4; ++dy) {
            for (int dx = -4; dx <= 4; ++dx)
                changed += now.pixel(c + QPoint(dx, dy)) != none.pixels.pixel(c + QPoint(dx, dy)) ? 1 : 0;
        }
        return changed;
    };
    QVERIFY(changedNear(fromClean.pixels, plain->sceneBoundingRect().topLeft()) > 0);
    QVERIFY(changedNear(fromClean.pixels, switches.at(1)->sceneBoundingRect().bottomRight()) > 0);
    QCOMPARE(changedNear(fromClean.pixels, unselectable->sceneBoundingRect().topLeft()), 0);
    // The leftmost control is the anchor: its squares are filled black, the others' white.
    const auto squareFill = [&](const QImage &now, QGraphicsItem *item) {
        return QColor(now.pixel(at(item->sceneBoundingRect().topLeft()) - QPoint(1, 1)));
    };
    QCOMPARE(squareFill(fromClean.pixels, plain), QColor(Qt::black));
    QCOMPARE(squareFill(fromClean.pixels, locked), QColor(Qt::white));

    scene->clearSelection();
    click(locked->sceneBoundingRect().center());
    QCOMPARE(scene->selectedItems(), QList<QGraphicsItem *>{locked});
    QCOMPARE(w->itemWidthEdit->text(), one(50));
    QTest::keyClick(view->viewport(), Qt::Key_A, Qt::ControlModifier);
    const Shown afterOne = shown();
    QCOMPARE(afterOne.selected, fromClean.selected);
    QCOMPARE(afterOne.fields, fromClean.fields);
    QCOMPARE(afterOne.enabled, fromClean.enabled);
    QVERIFY(afterOne.pixels == fromClean.pixels);

    scene->clearSelection();
    QPainterPath screen;
    screen.addRect(QRectF(0, 0, scene->sceneRect().width(), scene->sceneRect().height()));
    scene->setSelectionArea(screen);
    const Shown byQt = shown();
    QCOMPARE(byQt.selected, fromClean.selected);
    QCOMPARE(byQt.fields, fromClean.fields);
    QCOMPARE(byQt.enabled, fromClean.enabled);
}

// The state combo follows the selected switch; the menu's state actions choose its state.
void TestEditorWindow::stateActionsSwitchTheSelectedControl()
{
    if (w->languageCombo->count() == 0)
        w->languageCombo->addItem(QStringLiteral("中文"));
    auto *s = new SwitchItem;
    s->createDefaultPicture();
    s->setStateAppearance(true, QVector<QVector<StateText>>(2, {StateText()}), QVector<StatePicture>(2));
    s->setFlag(QGraphicsItem::ItemIsSelectable, true);
    scene->addItemWithZ(s, -1);
    s->setSelected(true);
    QCOMPARE(w->stateCombo->count(), s->stateNames().size());
    QVERIFY(w->stateCombo->count() >= 2);
    QCOMPARE(s->nCurrentState, 0);
    action("action_stateon")->trigger();
    QCOMPARE(w->stateCombo->currentIndex(), 1);
    QCOMPARE(s->nCurrentState, 1);
    action("action_state0")->trigger();
    QCOMPARE(s->nCurrentState, 0);
    // Selecting it again refills the combo without choosing a state.
    action("action_stateon")->trigger();
    scene->clearSelection();
    s->setSelected(true);
    QCOMPARE(s->nCurrentState, 1);
}

void TestEditorWindow::undoStepRelabelsAndCounts()
{
    addRect({10, 10, 10, 10})->setSelected(true);
    w->controlCountEdit->clear();
    QTest::keyClick(view, Qt::Key_Right);
    const bool chinese = action("action_chinese")->isChecked();
    QCOMPARE(w->undoAction->text(), chinese ? QStringLiteral("撤销") : QStringLiteral("Undo"));
    QCOMPARE(w->controlCountEdit->text(), QStringLiteral("1"));
}

void TestEditorWindow::arcDragMarksTheProjectSavable()
{
    // Save is offered only with a project open, as after the wizard or an open.
    w->project->noProject = false;
    const auto closed = qScopeGuard([this] { w->project->noProject = true; });
    w->project->setSaved(true);
    action("action_save")->setEnabled(false);
    QVERIFY(QArcItem::markModified);
    QArcItem::markModified();
    QVERIFY(!w->project->saved);
    QVERIFY(action("action_save")->isEnabled());
}

// A right click that opens the scene menu, then a left click whose press reaches the scene
// while a dialog still holds the activation: neither recorded a gesture, so nothing is pushed
// and an undo cannot throw one item onto another's old box.
void TestEditorWindow::unrecordedPressCommitsNothing()
{
    QGraphicsItem *a = addRect({100, 100, 40, 30});
    QGraphicsItem *b = addRect({300, 200, 80, 60});
    scene->clearSelection();
    click(QPointF(340, 230));
    QVERIFY(b->isSelected());
    int menus = 0;
    SceneHost::setMenuRunner([&](QMenu &) { ++menus; });
    QTest::mousePress(view->viewport(), Qt::RightButton, {}, at({120, 115}));
    QTest::mouseRelease(view->viewport(), Qt::RightButton, {}, at({120, 115}));
    SceneHost::setMenuRunner({});
    QCOMPARE(menus, 1);
    const QRectF boxA = a->sceneBoundingRect(), boxB = b->sceneBoundingRect();

    QWidget dialog;
    dialog.resize(200, 100);
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QVERIFY(!scene->isActive());
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at({120, 115}));
    dialog.hide();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QVERIFY(scene->isActive());
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at({120, 115}));
    QCOMPARE(w->project->undoStack->count(), 0);
    w->undoAction->trigger();
    QCOMPARE(a->sceneBoundingRect(), boxA);
    QCOMPARE(b->sceneBoundingRect(), boxB);

    // A recorded drag still is one step, and undo puts back the item that moved.
    scene->clearSelection();
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at({120, 115}));
    QTest::mouseMove(view->viewport(), at({150, 135}));
    QTest::mouseMove(view->viewport(), at({180, 155}));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at({180, 155}));
    QCOMPARE(w->project->undoStack->count(), 1);
    QVERIFY(a->sceneBoundingRect() != boxA);
    w->undoAction->trigger();
    QCOMPARE(a->sceneBoundingRect(), boxA);
    QCOMPARE(b->sceneBoundingRect(), boxB);
}

// The status bar's fields take the keys by a click; Enter applies what was typed, as one step.
void TestEditorWindow::typedGeometryFields()
{
    QGraphicsItem *rect = addRect({100, 100, 40, 30});
    scene->clearSelection();
    view->setFocus();
    click(QPointF(120, 115));
    QVERIFY(rect->isSelected());
    auto type = [](QLineEdit *field, const QString &text) {
        QTest::mouseClick(field, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(field));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        for (int i = 0; i < 8; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        QTest::keyClicks(QApplication::focusWidget(), text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    };
    type(w->itemXEdit, QStringLiteral("250"));
    QCOMPARE(rect->sceneBoundingRect().left(), 250.0);
    QCOMPARE(w->project->undoStack->count(), 1);
    const double width = rect->sceneBoundingRect().width();
    type(w->itemWidthEdit, QStringLiteral("90"));
    QCOMPARE(w->project->undoStack->count(), 2);
    QCOMPARE(rect->sceneBoundingRect().width(), 90.0);
    w->undoAction->trigger();
    QCOMPARE(rect->sceneBoundingRect().width(), width);
    // Tab does not take them.
    QVERIFY(!(w->itemXEdit->focusPolicy() & Qt::TabFocus));
}

// A width or height typed into the status bar on the 800 x 480 screen is the item's size, or
// is refused with the reason and changes nothing: a size that fits exactly, one a tenth past
// it, items on each edge and outside on each side, sizes below 1, and keys no number has.
void TestEditorWindow::typedSizeKeptOrRefused_data()
{
    QTest::addColumn<QRectF>("place");
    QTest::addColumn<bool>("width");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("size");     // the item's size afterwards
    QTest::addColumn<QString>("refusal"); // a part of the reason; empty: kept without a word

    const QRectF inside(300, 100, 40, 30);
    QTest::newRow("width that fits exactly") << inside << true << "500" << 500.0 << "";
    QTest::newRow("width a tenth past") << inside << true << "500.1" << 40.0 << "can be at most 500.0";
    QTest::newRow("width within") << inside << true << "170" << 170.0 << "";
    QTest::newRow("height that fits exactly") << inside << false << "380" << 380.0 << "";
    QTest::newRow("height one past") << inside << false << "381" << 30.0 << "can be at most 380.0";
    QTest::newRow("on the left edge, whole width") << QRectF(0, 100, 40, 30) << true << "800" << 800.0 << "";
    QTest::newRow("on the left edge, one past") << QRectF(0, 100, 40, 30) << true << "801" << 40.0 << "at most 800.0";
    QTest::newRow("on the right edge, wider") << QRectF(760, 100, 40, 30) << true << "41" << 40.0 << "at most 40.0";
    QTest::newRow("on the right edge, narrower") << QRectF(760, 100, 40, 30) << true << "25" << 25.0 << "";
    QTest::newRow("on the right edge, the same") << QRectF(760, 100, 40, 30) << true << "40" << 40.0 << "";
    QTest::newRow("on the top edge, taller") << QRectF(300, 0, 40, 30) << false << "480" << 480.0 << "";
    QTest::newRow("on the bottom edge, taller") << QRectF(300, 450, 40, 30) << false << "31" << 30.0 << "at most 30.0";
    QTest::newRow("on the bottom edge, lower") << QRectF(300, 450, 40, 30) << false << "12.5" << 12.5 << "";
    QTest::newRow("outside on the right") << QRectF(850, 100, 40, 30) << true << "60" << 40.0 << "outside the screen";
    QTest::newRow("outside below") << QRectF(300, 500, 40, 30) << false << "60" << 30.0 << "outside the screen";
    QTest::newRow("outside on the left") << QRectF(-100, 100, 40, 30) << true << "150" << 150.0 << "";
    QTest::newRow("outside above") << QRectF(300, -60, 40, 30) << false << "100" << 100.0 << "";
    QTest::newRow("outside on the right, its height") << QRectF(850, 100, 40, 30) << false << "60" << 60.0 << "";
    QTest::newRow("zero width") << inside << true << "0" << 40.0 << "at least 1";
    QTest::newRow("half a pixel high") << inside << false << "0.5" << 30.0 << "at least 1";
    QTest::newRow("a negative width") << inside << true << "-3" << 40.0 << "at least 1";
    QTest::newRow("an exponent is no key of it") << inside << false << "6e-" << 6.0 << "";
}

void TestEditorWindow::typedSizeKeptOrRefused()
{
    QFETCH(QRectF, place);
    QFETCH(bool, width);
    QFETCH(QString, typed);
    QFETCH(double, size);
    QFETCH(QString, refusal);
    englishUi = true;
    auto chinese = qScopeGuard([] { englishUi = false; });
    auto *item = new QRectBasicItem(QRectF(0, 0, place.width(), place.height()), nullptr);
    item->setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable);
    scene->addItemWithZ(item, -1);
    // The bounding rectangle is placed, whatever the pen adds to it.
    const QRectF drawn = item->sceneBoundingRect();
    item->setPos(place.topLeft() - drawn.topLeft());
    const QRectF before = item->sceneBoundingRect();
    QCOMPARE(before.topLeft(), place.topLeft());
    scene->clearSelection();
    item->setSelected(true);
    QCoreApplication::processEvents();
    QLineEdit *field = width ? w->itemWidthEdit : w->itemHeightEdit;
    QVERIFY(field->isEnabled());
    typeInto(field, typed);
    QCoreApplication::processEvents();
    const QRectF after = item->sceneBoundingRect();
    QCOMPARE(after.topLeft(), before.topLeft());
    QCOMPARE(width ? after.width() : after.height(), size);
    QCOMPARE(width ? after.height() : after.width(), width ? before.height() : before.width());
    const bool changed = !qFuzzyCompare(size, width ? before.width() : before.height());
    QCOMPARE(w->project->undoStack->count(), changed ? 1 : 0);
    if (refusal.isEmpty()) {
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join('\n')));
    } else {
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes.first().contains(refusal), qPrintable(boxes.first()));
    }
    // The field shows the size the item has: no typed text is left standing for it.
    QCOMPARE(field->text(), QString::number(size, 'f', 1));
    if (changed) {
        w->undoAction->trigger();
        QCOMPARE(item->sceneBoundingRect(), before);
    }
}

// A screen that no view shows writes nothing into the status bar: the fields keep the item
// of the screen shown, which is what they edit.
void TestEditorWindow::sceneNoViewShowsLeavesTheFields()
{
    QGraphicsItem *rect = addRect({100, 120, 40, 30});
    scene->clearSelection();
    rect->setSelected(true);
    QCoreApplication::processEvents();
    QCOMPARE(w->itemXEdit->text(), QStringLiteral("100.0"));
    w->screenActions->createSceneAndView(0, 800, 480);
    VtlDrawScene *other = w->project->sceneList.last();
    auto drop = qScopeGuard([this] { delete w->project->takeScene(int(w->project->sceneList.size()) - 1); });
    w->editView->setScene(scene);
    auto *elsewhere = new QRectBasicItem(QRectF(0, 0, 20, 20), nullptr);
    elsewhere->setPos(300, 200);
    elsewhere->setFlag(QGraphicsItem::ItemIsSelectable, true);
    other->addItemWithZ(elsewhere, -1);
    elsewhere->setSelected(true);
    other->selItemsChanged();
    QCOMPARE(w->itemXEdit->text(), QStringLiteral("100.0"));
    QCOMPARE(w->itemYEdit->text(), QStringLiteral("120.0"));
}

// Tab in the screen steps the selection through the items, and the keys stay with the screen.
void TestEditorWindow::tabStepsTheSelectionAndKeepsTheFocus()
{
    QList<QGraphicsItem *> items;
    for (int i = 0; i < 5; ++i)
        items << addRect({50.0 + 60 * i, 50, 30, 30});
    scene->clearSelection();
    // A widget beside the screen that Tab could move the focus to, as the tool box offers.
    QLineEdit next(w->centralWidget());
    next.setFocusPolicy(Qt::TabFocus);
    next.show();
    view->setFocus();
    QWidget *focused = QApplication::focusWidget();
    QVERIFY(focused == view || focused == view->viewport());
    const QList<QGraphicsItem *> order = scene->topLevelItems();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QGraphicsItem *first = scene->selectedItems().value(0);
    QVERIFY(first);
    for (int i = 1; i <= 5; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), focused);
        QCOMPARE(scene->selectedItems().size(), 1);
        QCOMPARE(scene->selectedItems().first(), order.at((order.indexOf(first) + i) % order.size()));
    }
    // An arrow still reaches the screen.
    QGraphicsItem *selected = scene->selectedItems().first();
    const QPointF before = selected->pos();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(selected->pos(), before + QPointF(1, 0));
}

// The scene menu's property entry on an empty place opens the dialog of that screen or
// window; a custom keyboard has none, so the entry is not offered as if it did something.
void TestEditorWindow::propertyOnAnEmptyPlaceOpensTheScreenDialog()
{
    QStringList opened;
    VtlDialogs::setDialogAnswerer([&](QDialog &d) { return opened << d.objectName(), int(QDialog::Rejected); });
    bool enabled = false;
    SceneHost::setMenuRunner([&](QMenu &menu) {
        QAction *property = menu.actions().value(0);
        enabled = property && property->isEnabled();
        if (enabled)
            property->trigger();
    });
    auto rightClick = [this](QPointF p) {
        QTest::mousePress(view->viewport(), Qt::RightButton, {}, at(p));
        QTest::mouseRelease(view->viewport(), Qt::RightButton, {}, at(p));
    };
    scene->clearSelection();
    for (int kind : {0, 1, 2}) {
        scene->nSceneKind = kind;
        opened.clear();
        rightClick(QPointF(600, 400));
        QCOMPARE(enabled, kind != 2);
        QCOMPARE(opened.size(), kind == 2 ? 0 : 1);
    }

    // The Properties action with nothing selected opens the same dialog as the menu's entry.
    for (int kind : {0, 1}) {
        scene->nSceneKind = kind;
        opened.clear();
        rightClick(QPointF(600, 400));
        const QStringList byMenu = opened;
        opened.clear();
        scene->clearSelection();
        // Enabled as an opened project enables it; this window holds only a screen.
        action("action_openpropertiset")->setEnabled(true);
        action("action_openpropertiset")->trigger();
        QCOMPARE(opened, byMenu);
    }
    scene->nSceneKind = 0;
    SceneHost::setMenuRunner({});
    VtlDialogs::setDialogAnswerer({});
}

void TestEditorWindow::pointsDrawingEndsWithARightClick_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("onTheLastPoint");   // the right click on the point just clicked, or past it
    for (const char *button : {"btn_foldline", "btn_polygon"}) {
        QTest::newRow(qPrintable(QString("%1, on the last point").arg(button))) << QString(button) << true;
        QTest::newRow(qPrintable(QString("%1, past it").arg(button))) << QString(button) << false;
    }
}

// A fold line or polygon is drawn click by click; a right click ends it, the shape selected and
// one step on the undo stack, and the next click in the screen selects again.
void TestEditorWindow::pointsDrawingEndsWithARightClick()
{
    QFETCH(QString, button);
    QFETCH(bool, onTheLastPoint);
    // The right button's release opens the screen's menu, as every right click does.
    SceneHost::setMenuRunner([](QMenu &) {});
    w->findChild<QPushButton *>(button)->click();
    // The pointer moves with no button held, as between a user's clicks.
    const auto hover = [this](QPointF p) {
        QMouseEvent move(QEvent::MouseMove, at(p), view->viewport()->mapToGlobal(at(p)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &move);
    };
    const QList<QPointF> points{{100, 100}, {180, 120}, {140, 200}};
    for (const QPointF &p : points) {
        hover(p);
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at(p));
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at(p));
    }
    const QPointF end = onTheLastPoint ? points.last() : QPointF(220, 160);
    hover(end);
    QTest::mousePress(view->viewport(), Qt::RightButton, {}, at(end));
    QTest::mouseRelease(view->viewport(), Qt::RightButton, {}, at(end));
    SceneHost::setMenuRunner({});
    QCOMPARE(w->editorActions->tools().currentType, 0);
    QCOMPARE(w->editorActions->tools().multiPointActive, 0);
    const QList<QGraphicsItem *> drawn = shapes();
    QCOMPARE(drawn.size(), 1);
    const int type = button == "btn_foldline" ? int(QFoldLineBasicItem::Type) : int(QPolygonBasicItem::Type);
    QCOMPARE(drawn.first()->type(), type);
    QVERIFY(drawn.first()->isSelected());
    QCOMPARE(w->project->undoStack->count(), 1);
    const QRectF box = drawn.first()->sceneBoundingRect();
    for (const QPointF &p : points)
        QVERIFY2(box.adjusted(-2, -2, 2, 2).contains(p), qPrintable(QString("%1, %2").arg(p.x()).arg(p.y())));

    // Back to selecting: a click on an empty place draws nothing more.
    click(QPointF(600, 400));
    QCOMPARE(shapes().size(), 1);
    QCOMPARE(w->project->undoStack->count(), 1);
}

// The frame around a pressed multiple selection is seen on the screen's own colour.
void TestEditorWindow::selectionFrameContrastsWithTheScreen()
{
    QGraphicsItem *a = addRect({100, 100, 40, 30});
    QGraphicsItem *b = addRect({200, 100, 40, 30});
    const QColor screen = scene->backColor;
    const int mode = scene->backgroundMode;
    scene->backgroundMode = 0;
    for (const QColor &colour : {QColor(Qt::white), QColor(Qt::black), QColor(230, 230, 200)}) {
        scene->backColor = colour;
        scene->clearSelection();
        a->setSelected(true);
        b->setSelected(true);
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at({120, 115}));
        QVERIFY(VtlDrawScene::selectionFrame);
        const QColor line = VtlDrawScene::selectionFrame->lineColor();
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at({120, 115}));
        QVERIFY2(qAbs(line.lightness() - colour.lightness()) >= 128, qPrintable(line.name() + " on " + colour.name()));
    }
    scene->backColor = screen;
    scene->backgroundMode = mode;
}

// A drag upward that stops with the top one pixel below a neighbour's top ends on that top.
void TestEditorWindow::releaseSnapsOntoANeighbourOnePixelAway()
{
    QGraphicsItem *neighbour = addRect({300, 100, 40, 30});
    QGraphicsItem *moved = addRect({100, 200, 40, 30});
    scene->clearSelection();
    const int top = int(std::trunc(neighbour->sceneBoundingRect().top()));
    const int start = int(std::trunc(moved->sceneBoundingRect().top()));
    const int dy = top + 1 - start;
    const QPointF from(120, 215);
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at(from));
    QTest::mouseMove(view->viewport(), at(from + QPointF(0, dy / 2)));
    QTest::mouseMove(view->viewport(), at(from + QPointF(0, dy)));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at(from + QPointF(0, dy)));
    QCOMPARE(int(std::trunc(moved->sceneBoundingRect().top())), top);
    QCOMPARE(w->project->undoStack->count(), 1);
}


// Real controls placed from the tool box, a paste and an edit in the control's dialog: each
// placed or pasted control is numbered in its family, an edit keeps the number, and the tree
// lists them all under the screen.
void TestEditorWindow::placedAndPastedControlsGetTheirOwnIds()
{
    // A project is open, as the copy, paste and drawing entries ask.
    w->project->noProject = false;
    w->enableProjectActions();
    auto closeAgain = qScopeGuard([this] {
        w->project->noProject = true;
        w->enableProjectActions();
    });
    ItemDialogs::setControlDialog(10, [](QGraphicsItem *, Project &, QWidget *) -> QGraphicsItem * {
        auto *s = new SwitchItem;
        s->createDefaultPicture();
        return s;
    });
    ItemDialogs::setControlDialog(38, [](QGraphicsItem *, Project &, QWidget *) -> QGraphicsItem * {
        auto *b = new MfBtnItem;
        b->createDefaultPicture();
        return b;
    });
    // The screen's tree entry, as an open makes it: placed controls are listed under it.
    if (!w->treeActions->sceneEntries[0])
        w->treeActions->sceneEntries[0] = new QTreeWidgetItem(w->treeActions->screenNode, QStringList("000:画面1"));
    qDeleteAll(w->treeActions->sceneEntries[0]->takeChildren());
    w->treeActions->controlEntries.clear();
    const auto idOf = [](QGraphicsItem *item) { return item->data(66537).toStringList().value(19); };
    const auto placeBy = [&](const char *button, QPointF p) -> QGraphicsItem * {
        const QList<QGraphicsItem *> before = shapes();
        w->findChild<QPushButton *>(QLatin1String(button))->click();
        click(p);
        for (QGraphicsItem *item : shapes()) {
            if (!before.contains(item))
                return item;
        }
        return nullptr;
    };
    QGraphicsItem *first = placeBy("btn_switch", QPointF(100, 100));
    QGraphicsItem *button = placeBy("btn_MF", QPointF(300, 100));
    QGraphicsItem *second = placeBy("btn_switch", QPointF(500, 100));
    QVERIFY(first && button && second);
    QCOMPARE(idOf(first), QString("SB0000"));
    QCOMPARE(idOf(button), QString("MF0000"));
    QCOMPARE(idOf(second), QString("SB0001"));

    // Copy and paste with the keys, placed by a click: a third number, the source keeps its own.
    scene->clearSelection();
    first->setSelected(true);
    view->setFocus();
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
    const QList<QGraphicsItem *> before = shapes();
    click(QPointF(100, 300));
    QGraphicsItem *pasted = nullptr;
    for (QGraphicsItem *item : shapes()) {
        if (!before.contains(item))
            pasted = item;
    }
    QVERIFY(pasted);
    QVERIFY(dynamic_cast<SwitchItem *>(pasted));
    QCOMPARE(idOf(pasted), QString("SB0002"));
    QCOMPARE(idOf(first), QString("SB0000"));

    // An edit in the control's dialog puts a new item in its place under the same ID.
    w->editorActions->openControlDialog(button);
    QGraphicsItem *edited = nullptr;
    for (QGraphicsItem *item : shapes()) {
        if (dynamic_cast<MfBtnItem *>(item))
            edited = item;
    }
    QVERIFY(edited && edited != button);
    QCOMPARE(idOf(edited), QString("MF0000"));

    QStringList listed;
    QTreeWidgetItem *entry = w->treeActions->sceneEntries[0];
    for (int k = 0; entry && k < entry->childCount(); ++k)
        listed << entry->child(k)->text(0);
    listed.sort();
    QCOMPARE(listed, (QStringList{"MF0000", "SB0000", "SB0001", "SB0002"}));
}

void TestEditorWindow::copiesOfAGroupNumberEachOfItsControls_data()
{
    QTest::addColumn<bool>("byDrag");
    QTest::newRow("copy and paste") << false;
    QTest::newRow("control-drag") << true;
}

// A user group of two switches and a multi-function button, copied whole: every control of
// the copy takes the smallest number its family has free, no two of them the same, and the
// group's own controls keep theirs.
void TestEditorWindow::copiesOfAGroupNumberEachOfItsControls()
{
    QFETCH(bool, byDrag);
    w->project->noProject = false;
    w->enableProjectActions();
    auto closeAgain = qScopeGuard([this] {
        w->project->noProject = true;
        w->enableProjectActions();
    });
    const auto control = [](QItemGroup *c, const char *id, QPointF p) {
        c->setPos(p);
        ControlIds::setId(c, QLatin1String(id));
        return c;
    };
    auto *first = new SwitchItem;
    first->createDefaultPicture();
    auto *second = new SwitchItem;
    second->createDefaultPicture();
    auto *button = new MfBtnItem;
    button->createDefaultPicture();
    auto *group = new QItemGroup;
    group->addToGroup(control(first, "SB0000", QPointF(100, 100)));
    group->addToGroup(control(second, "SB0001", QPointF(100, 160)));
    group->addToGroup(control(button, "MF0000", QPointF(200, 100)));
    group->setData(66536, 199);
    group->setFlags(QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsMovable);
    scene->addItemWithZ(group, -1);
    scene->clearSelection();
    group->setSelected(true);
    const QList<QGraphicsItem *> before = shapes();
    view->setFocus();
    if (byDrag) {
        const QPointF from = first->sceneBoundingRect().center();
        QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::ControlModifier, at(from));
        QTest::mouseMove(view->viewport(), at(from + QPointF(150, 100)));
        QTest::mouseMove(view->viewport(), at(from + QPointF(300, 200)));
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::ControlModifier, at(from + QPointF(300, 200)));
    } else {
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
        click(QPointF(450, 300));
    }
    QGraphicsItem *copy = nullptr;
    for (QGraphicsItem *item : shapes()) {
        if (!before.contains(item))
            copy = item;
    }
    QVERIFY(copy);
    QCOMPARE(copy->data(66536).toInt(), 199);
    QStringList copied;
    for (QGraphicsItem *leaf : ControlIds::leaves(copy))
        copied << ControlIds::id(leaf);
    copied.sort();
    QCOMPARE(copied, (QStringList{"MF0001", "SB0002", "SB0003"}));
    QCOMPARE(ControlIds::id(first), QString("SB0000"));
    QCOMPARE(ControlIds::id(second), QString("SB0001"));
    QCOMPARE(ControlIds::id(button), QString("MF0000"));
}

namespace {
// The leaf entries of a menu and its submenus, each with the path of titles that leads to it.
void menuLeavesEditorwindow(QMenu *menu, const QString &path, QList<QPair<QString, QAction *>> &out)
{
    for (QAction *a : menu->actions()) {
        if (a->isSeparator())
            continue;
        if (a->menu())
            menuLeavesEditorwindow(a->menu(), path + a->menu()->title() + QLatin1Char('/'), out);
        else
            out.append({path + a->text(), a});
    }
}

QStringList sceneShotEditorwindow(const QList<QGraphicsItem *> &items)
{
    QStringList out;
    for (QGraphicsItem *item : items) {
        const QRectF r = item->sceneBoundingRect();
        out << QStringLiteral("%1 %2,%3 %4x%5 z%6 v%7")
                   .arg(item->type()).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).arg(item->zValue())
                   .arg(item->isVisible());
    }
    out.sort();
    return out;
}
} // namespace

// Every entry of the screen's context menu, chosen after a right click in the view on a
// screen with two shapes and a switch: each opens its dialog, takes its tool, or does what it
// names; an entry that edits is one undo step, and undo gives back the screen as it was.
void TestEditorWindow::everySceneMenuEntryDoesWhatItSays()
{
    // A project is open, as the copy, paste and drawing entries ask.
    w->project->noProject = false;
    w->enableProjectActions();
    auto closeAgain = qScopeGuard([this] {
        w->project->noProject = true;
        w->enableProjectActions();
    });
    EditorActions::installItemDialogs();
    auto restoreDialogs = qScopeGuard([] { ItemDialogs::clear(); });
    if (w->languageCombo->count() == 0)
        w->languageCombo->addItem(QStringLiteral("中文"));
    QStringList dialogs;
    VtlDialogs::setDialogAnswerer([&](QDialog &d) {
        dialogs << (d.objectName().isEmpty() ? QString::fromLatin1(d.metaObject()->className()) : d.objectName());
        return int(QDialog::Rejected);
    });
    VtlDialogs::setBoxAnswerer([&](const VtlDialogs::BoxRequest &r) {
        boxes << r.text;
        return int(QMessageBox::Ok);
    });
    auto restoreAnswerers = qScopeGuard([] {
        VtlDialogs::setDialogAnswerer({});
        VtlDialogs::setBoxAnswerer({});
        SceneHost::setMenuRunner({});
    });
    const auto rightClick = [this](QPointF p) {
        QTest::mousePress(view->viewport(), Qt::RightButton, {}, at(p));
        QTest::mouseRelease(view->viewport(), Qt::RightButton, {}, at(p));
    };

    // The menu's own entries die with it: only their paths and names are kept.
    QList<QPair<QString, QString>> leaves;
    SceneHost::setMenuRunner([&](QMenu &menu) {
        QList<QPair<QString, QAction *>> now;
        menuLeavesEditorwindow(&menu, QString(), now);
        for (const auto &entry : std::as_const(now))
            leaves.append({entry.first, entry.second->objectName()});
    });
    rightClick(QPointF(600, 420));
    QVERIFY(leaves.size() > 40);

    // What each entry is expected to do, by the window action's name.
    enum Effect { Opens, Edits, Copies, PastePlaces, SelectsAll, Grid, Zoom, State };
    QHash<QString, Effect> effects{
        {"action_cut", Edits}, {"action_delete", Edits}, {"action_copy", Copies}, {"action_paste", PastePlaces},
        {"action_copym", Opens}, {"action_checkall", SelectsAll}, {"action_grid", Grid},
        {"action_zoonbig", Zoom}, {"action_zoonfit", Zoom}, {"action_zoonsmall", Zoom},
        {"action_state0", State}, {"action_stateon", State}, {"action_group", Edits}, {"action_split", Edits},
        {"action_bringtop", Edits}, {"action_bringforward", Edits}, {"action_sengtoback", Edits},
        {"action_bringback", Edits}};
    for (const char *name : {"action_top", "action_under", "action_vcenter", "action_left", "action_right",
                             "action_hcenter", "action_horizontal", "action_vertcal", "action_widthsame",
                             "action_heightsame", "action_widthheightsame"})
        effects.insert(QString::fromLatin1(name), Edits);

    int checked = 0;
    for (const auto &leaf : std::as_const(leaves)) {
        const QString name = leaf.second;
        const QByteArray what = (leaf.first + QStringLiteral(" (") + name + QLatin1Char(')')).toUtf8();
        init();
        EditorActions::installItemDialogs();
        QGraphicsItem *a = addRect({100, 100, 40, 30});
        QGraphicsItem *b = addRect({300, 200, 80, 60});
        auto *sw = new SwitchItem;
        sw->createDefaultPicture();
        sw->setStateAppearance(true, QVector<QVector<StateText>>(2, {StateText()}), QVector<StatePicture>(2));
        sw->setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable);
        sw->setPos(500, 300);
        scene->addItemWithZ(sw, -1);
        const Effect effect = effects.value(name, Opens);
        // The selection each entry needs, set as a user would before the right click.
        QList<QGraphicsItem *> chosen{a, b};
        if (name == QLatin1String("action_split")) {
            a->setSelected(true);
            b->setSelected(true);
            action("action_group")->trigger();
            chosen = scene->selectedItems();
            QCOMPARE(chosen.size(), 1);
            w->project->undoStack->clear();
        } else if (name == QLatin1String("action_copym") || leaf.first.startsWith(leaves.first().first)) {
            chosen = {a};
        } else if (effect == State) {
            chosen = {sw};
        } else if (name == QLatin1String("action_bringtop") || name == QLatin1String("action_bringforward")) {
            chosen = {a}; // the lowest of the three
        } else if (name == QLatin1String("action_sengtoback") || name == QLatin1String("action_bringback")) {
            chosen = {sw}; // the highest
        } else if (name == QLatin1String("action_horizontal") || name == QLatin1String("action_vertcal")) {
            // Equal spacing needs three items.
            chosen = {a, b, sw};
        } else if (effect == SelectsAll) {
            chosen = {a};
        } else if (effect == PastePlaces) {
            chosen = {a};
            a->setSelected(true);
            action("action_copy")->trigger();
        }
        // Selected by clicks, the first one the anchor of a multiple selection, as a user does.
        scene->clearSelection();
        click(chosen.first()->sceneBoundingRect().center());
        for (int k = 1; k < chosen.size(); ++k) {
            const QPoint p = at(chosen.at(k)->sceneBoundingRect().center());
            QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::ControlModifier, p);
            QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::ControlModifier, p);
        }
        for (QGraphicsItem *item : chosen)
            QVERIFY2(item->isSelected(), what.constData());
        if (name == QLatin1String("action_state0")) {
            action("action_stateon")->trigger();
            QCOMPARE(sw->nCurrentState, 1);
        }
        w->project->undoStack->clear();
        const QStringList before = sceneShotEditorwindow(shapes());
        const Qt::BrushStyle gridWas = scene->backgroundBrush().style();
        const QTransform zoomWas = view->transform();
        QApplication::clipboard()->clear();
        if (effect == PastePlaces) {
            a->setSelected(true);
            action("action_copy")->trigger();
            scene->clearSelection();
            a->setSelected(true);
        }
        dialogs.clear();
        boxes.clear();

        bool enabled = false;
        SceneHost::setMenuRunner([&](QMenu &menu) {
            QList<QPair<QString, QAction *>> now;
            menuLeavesEditorwindow(&menu, QString(), now);
            for (const auto &entry : std::as_const(now)) {
                if (entry.first == leaf.first && entry.second->isEnabled()) {
                    enabled = true;
                    entry.second->trigger();
                    break;
                }
            }
        });
        const QRectF target = chosen.first()->sceneBoundingRect();
        rightClick(target.center());
        QVERIFY2(enabled, what.constData());
        const int steps = w->project->undoStack->count();
        switch (effect) {
        case Opens:
            QVERIFY2(!dialogs.isEmpty() || !boxes.isEmpty() || w->editorActions->tools().currentType != VtlDrawTool::Select
                         || w->editorActions->pendingControl(),
                     what.constData());
            QVERIFY2(steps == 0, what.constData());
            break;
        case Edits: {
            QVERIFY2(steps == 1, what.constData());
            QVERIFY2(sceneShotEditorwindow(shapes()) != before, what.constData());
            w->undoAction->trigger();
            QVERIFY2(sceneShotEditorwindow(shapes()) == before, what.constData());
            break;
        }
        case Copies:
            QVERIFY2(QApplication::clipboard()->mimeData()
                         && QApplication::clipboard()->mimeData()->hasFormat(QStringLiteral("Vantrel_Item")),
                     what.constData());
            break;
        case PastePlaces:
            QVERIFY2(w->editorActions->tools().currentType == VtlDrawTool::Placing && !scene->pastedCopies.isEmpty(), what.constData());
            qDeleteAll(scene->pastedCopies);
            scene->pastedCopies.clear();
            break;
        case SelectsAll:
            QVERIFY2(a->isSelected() && b->isSelected() && sw->isSelected(), what.constData());
            break;
        case Grid:
            // The grid is the screen's background pattern.
            QVERIFY2(scene->backgroundBrush().style() != gridWas, what.constData());
            action("action_grid")->trigger();
            break;
        case Zoom:
            QVERIFY2(view->transform() != zoomWas || name == QLatin1String("action_zoonfit"), what.constData());
            view->setTransform(zoomWas);
            break;
        case State:
            QVERIFY2(sw->nCurrentState == (name == QLatin1String("action_stateon") ? 1 : 0), what.constData());
            break;
        }
        if (effect != Edits && effect != Opens)
            QVERIFY2(steps == 0, what.constData());
        w->editorActions->tools().currentType = 0;
        ++checked;
    }
    QCOMPARE(checked, leaves.size());
}

VTL_TEST_MAIN(TestEditorWindow)
#include "tst_editorwindow.moc"
