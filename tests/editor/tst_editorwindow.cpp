// The main window's wiring of the screen editor: its tool box buttons, menu actions, toolbar
// menus, status-bar fields, state combo and undo actions reach the editor's commands once
// each, and a scene made by the window is wired to them.
#include "common/testenv.h"
#include "common/testmain.h"
#include "controls/switch/switchitem.h"
#include "core/globals.h"
#include "core/startup.h"
#include "core/vtldialogs.h"
#include "editor/actions/editoractions.h"
#include "editor/itemdialogs.h"
#include "editor/scenehost.h"
#include "editor/vtldrawscene.h"
#include "editor/vtldrawtool.h"
#include "items/qarcitem.h"
#include "items/qrectbasicitem.h"
#include "items/qrectitem.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/screenactions.h"

#include <QAction>
#include <QComboBox>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QUndoStack>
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
    void formActionsRunTheirCommandOnce_data();
    void formActionsRunTheirCommandOnce();
    void geometryFieldMovesTheItem();
    void stateActionsSwitchTheSelectedControl();
    void undoStepRelabelsAndCounts();
    void arcDragMarksTheProjectSavable();
    void unrecordedPressCommitsNothing();
    void typedGeometryFields();
    void tabStepsTheSelectionAndKeepsTheFocus();
    void propertyOnAnEmptyPlaceOpensTheScreenDialog();
    void selectionFrameContrastsWithTheScreen();
    void releaseSnapsOntoANeighbourOnePixelAway();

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
    VtlDrawTool::currentType = 0;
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
    QCOMPARE(VtlDrawTool::currentType, int(VtlDrawTool::Placing));

    click(QPointF(100, 100));
    QCOMPARE(shapes().size(), 1);
    QCOMPARE(shapes().first()->type(), int(QItemGroup::Type));
    QVERIFY(!w->editorActions->pendingControl());
    QCOMPARE(w->project->undoStack->count(), 1);

    // The history trend button has its own message, shown once.
    w->findChild<QPushButton *>(QStringLiteral("btn_HisTrend"))->click();
    QCOMPARE(boxes, QStringList{QStringLiteral("尚未建立历史采集！")});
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

// Tab in the screen steps the selection through the items, and the keys stay with the screen.
void TestEditorWindow::tabStepsTheSelectionAndKeepsTheFocus()
{
    QList<QGraphicsItem *> items;
    for (int i = 0; i < 5; ++i)
        items << addRect({50.0 + 60 * i, 50, 30, 30});
    scene->clearSelection();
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
    scene->nSceneKind = 0;
    SceneHost::setMenuRunner({});
    VtlDialogs::setDialogAnswerer({});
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

VTL_TEST_MAIN(TestEditorWindow)
#include "tst_editorwindow.moc"
