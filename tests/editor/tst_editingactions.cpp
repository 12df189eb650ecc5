// The editor's editing commands on a shown screen of a project, without a main window:
// arrangement, keyboard editing, the clipboard (also across two processes), control creation
// through a dialog and the property dialogs' replacement of an item. Each edit is one undo
// step that undoes exactly.
#include "common/sceneitems.h"
#include "common/testenv.h"
#include "common/testentry.h"
#include "editor/editorfixture.h"
#include "controllers/editor/editoractions.h"
#include "controls/chart/chartitem.h"
#include "controls/picturedisplay/imageitem.h"
#include "controls/gifdisplay/staticpictureitem.h"
#include "controls/switch/switchitem.h"
#include "core/globals.h"
#include "core/startup.h"
#include "core/systemsettings.h"
#include "core/vtldialogs.h"
#include "editor/itemdialogs.h"
#include "editor/tablemovedcommand.h"
#include "editor/vtldrawscene.h"
#include "editor/vtldrawtools.h"
#include "format/controlpara.h"
#include "format/itemkinds.h"
#include "items/itempropertyeditor.h"
#include "items/qelipsebasicitem.h"
#include "items/qfoldlinebasicitem.h"
#include "items/qitemgroup.h"
#include "items/qpixmapitem.h"
#include "items/qrectitem.h"
#include "items/qlinecirclebasicitem.h"
#include "items/qpolygonbasicitem.h"
#include "items/qrectbasicitem.h"
#include "items/qroundedrect.h"
#include "items/qroundedrectbasic.h"
#include "items/vtldrawitembase.h"

#include <QApplication>
#include <QClipboard>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QMimeData>
#include <QProcess>
#include <QUndoStack>
#include <QtTest>
#include <cstdio>

namespace {

QRectBasicItem *rectAt(QRectF r)
{
    auto *item = new QRectBasicItem(QRectF(0, 0, r.width(), r.height()), nullptr);
    item->setPos(r.topLeft());
    item->setFlag(QGraphicsItem::ItemIsMovable, true);
    item->setFlag(QGraphicsItem::ItemIsSelectable, true);
    return item;
}

// What a writer process puts on its clipboard: a rectangle, a switch and a polyline.
QList<QGraphicsItem *> clipboardFixture()
{
    QGraphicsItem *a = rectAt(QRectF(100, 50, 30, 20));
    VtlDrawScene::drawBase(a)->itemId = 7;
    auto *s = new SwitchItem;
    s->createDefaultPicture();
    s->setPos(40, 80);
    QStringList ids(20);
    ids[19] = QStringLiteral("SW0003");
    s->setData(66537, ids);
    s->setZValue(2);
    QPainterPath path(QPointF(0, 0));
    path.lineTo(10, 0);
    path.lineTo(10, 20);
    auto *line = new QFoldLineBasicItem(path, nullptr);
    line->setPos(60, 20);
    line->setZValue(3);
    for (QGraphicsItem *item : {a, static_cast<QGraphicsItem *>(s), static_cast<QGraphicsItem *>(line)})
        item->setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable);
    return {a, s, line};
}

// A group that answers a kind of its own, as a control of that kind (or one a project brings
// with a code no control here has) would.
class KindGroup : public QItemGroup
{
public:
    explicit KindGroup(int code) : code(code) {}
    int kind() const override { return code; }
    int code;
};

} // namespace

class TestEditingActions : public QObject
{
    Q_OBJECT
private slots:
    void editedItemLandsByItsKind_data();
    void editedItemLandsByItsKind();
    void editedItemSizeByItsKindCode_data();
    void editedItemSizeByItsKindCode();
    void dataDisplaysShareOneDialog_data();
    void dataDisplaysShareOneDialog();
    void historyDialogsNeedADataCollection_data();
    void historyDialogsNeedADataCollection();
    void dragEndingAPixelShortSnapsToTheNeighbour_data();
    void dragEndingAPixelShortSnapsToTheNeighbour();
    void dragOnePixelShortShowsTheGuideLine();
    void dragPastAnEdgeHoldsThePointerAtIt_data();
    void dragPastAnEdgeHoldsThePointerAtIt();
    void viewDoubleClickOpensTheControlsDialog_data();
    void viewDoubleClickOpensTheControlsDialog();
    void shiftArrowSizesWithinBounds_data();
    void shiftArrowSizesWithinBounds();
    void historyCommandsWaitSilentlyWhileBusy_data();
    void historyCommandsWaitSilentlyWhileBusy();
    void fittingPicturesTakesTheStaticPictureNotOtherKinds_data();
    void fittingPicturesTakesTheStaticPictureNotOtherKinds();
    void initTestCase();
    void init();
    void cleanupTestCase();
    void actionsTakeTheirHostBack();

    void arrangement_data();
    void arrangement();
    void distributeLaysOutAtMost200();
    void stackingThatChangesNothingPushesNothing();
    void lockMarksModifiedAndRefusedWhileCompiling();
    void mirrorUndoesExactly_data();
    void mirrorUndoesExactly();
    void keyNudgesAndSizeSteps();
    void newStepClearsRedo();
    void chartsKeepProportions_data();
    void chartsKeepProportions();
    void tabAndEscape();
    void selectAllAndReverse();
    void selectAllAnchorsTheUpperOfTheLeftmost_data();
    void selectAllAnchorsTheUpperOfTheLeftmost();
    void pastePlacesWithFreshIds();
    void pasteWaitsThroughAPressElsewhere();
    void pasteAcrossProcesses();
    void damagedBlockRefused_data();
    void damagedBlockRefused();
    void cutUndoRestores();
    void createControlAndPlace();
    void propertyDialogReplacesItem();
    void shapeDialogs();
    void undoStepsRefreshTheFrame();
    void tableMoveUndo();
    void eachEditorDrawsWithItsOwnTool();
    void rubberRectangleGoesWithItsScene();

private:
    QPoint at(QPointF p) const { return view->mapFromScene(p); }
    void click(QPointF p)
    {
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at(p));
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at(p));
    }
    void drag(QPointF from, QPointF to)
    {
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at(from));
        QTest::mouseMove(view->viewport(), at((from + to) / 2));
        QTest::mouseMove(view->viewport(), at(to));
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at(to));
    }
    QGraphicsItem *add(QGraphicsItem *item)
    {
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
    void select(const QList<QGraphicsItem *> &items)
    {
        scene->clearSelection();
        for (QGraphicsItem *item : items)
            item->setSelected(true);
    }
    void key(int k, Qt::KeyboardModifiers m = {})
    {
        QTest::keyPress(view, Qt::Key(k), m);
        QTest::keyRelease(view, Qt::Key(k), m);
    }

    TestEnv *env = nullptr;
    EditorFixture *f = nullptr;
    EditorActions *actions = nullptr;
    Project *project = nullptr;
    VtlDrawScene *scene = nullptr;
    QGraphicsView *view = nullptr;
    QStringList boxes;
};

void TestEditingActions::initTestCase()
{
    env = new TestEnv;
    englishUi = false;
    VtlDialogs::setBoxAnswerer([this](const VtlDialogs::BoxRequest &r) {
        boxes << r.text;
        return int(QMessageBox::Ok);
    });
    Startup::registerMetaTypes();
    f = new EditorFixture;
    actions = &f->actions;
    project = &f->project;
    scene = f->scene;
    view = &f->view;
    view->resize(1200, 800);
    view->show();
    QVERIFY(QTest::qWaitForWindowActive(view));
    view->setFocus();
    QVERIFY(scene->isActive());
}

void TestEditingActions::init()
{
    project->undoStack->clear();
    scene->clearSelection();
    qDeleteAll(shapes());
    actions->tools().currentType = 0;
    actions->tools().multiPointActive = 0;
    project->compiling = false;
    englishUi = false;
    boxes.clear();
    ItemDialogs::clear();
    actions->setPendingControl(nullptr);
    view->setFocus();
}

void TestEditingActions::cleanupTestCase()
{
    delete f;
    delete env;
}

// Three fixed rectangles, the middle one locked; each action moves or sizes the movable ones
// to the expected scene rectangles, and one undo gives every rectangle its old place back.
void TestEditingActions::arrangement_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("lockMiddle");
    QTest::addColumn<QList<QRectF>>("expected");
    // a (10,10 20x10), b (50,40 10x30), c (100,20 30x20); a is the anchor.
    QTest::newRow("left") << "OnSetLeft" << true << QList<QRectF>{{10, 10, 20, 10}, {50, 40, 10, 30}, {10, 20, 30, 20}};
    QTest::newRow("right") << "OnSetRight" << true << QList<QRectF>{{110, 10, 20, 10}, {50, 40, 10, 30}, {100, 20, 30, 20}};
    QTest::newRow("top") << "OnSetTop" << true << QList<QRectF>{{10, 10, 20, 10}, {50, 40, 10, 30}, {100, 10, 30, 20}};
    QTest::newRow("bottom") << "OnSetButtom" << true << QList<QRectF>{{10, 60, 20, 10}, {50, 40, 10, 30}, {100, 50, 30, 20}};
    QTest::newRow("bottom unlocked") << "OnSetButtom" << false << QList<QRectF>{{10, 60, 20, 10}, {50, 40, 10, 30}, {100, 50, 30, 20}};
    QTest::newRow("top unlocked") << "OnSetTop" << false << QList<QRectF>{{10, 10, 20, 10}, {50, 10, 10, 30}, {100, 10, 30, 20}};
    // Centred on one line through the span 10..70 (or 10..130).
    QTest::newRow("hcenter") << "OnSetHCenter" << true << QList<QRectF>{{10, 35, 20, 10}, {50, 40, 10, 30}, {100, 30, 30, 20}};
    QTest::newRow("vcenter") << "OnSetVCenter" << true << QList<QRectF>{{60, 10, 20, 10}, {50, 40, 10, 30}, {55, 20, 30, 20}};
    // Gap (100 - 30 - 10) / 2 = 30 after a's right edge.
    QTest::newRow("hspacing") << "OnSetHSpacingAlign" << false << QList<QRectF>{{10, 10, 20, 10}, {60, 40, 10, 30}, {100, 20, 30, 20}};
    // The anchor's width or height; the locked one keeps its own.
    QTest::newRow("samewidth") << "onWidthSame" << true << QList<QRectF>{{10, 10, 20, 10}, {50, 40, 10, 30}, {100, 20, 20, 20}};
    QTest::newRow("sameheight") << "onHeightSame" << true << QList<QRectF>{{10, 10, 20, 10}, {50, 40, 10, 30}, {100, 20, 30, 10}};
    QTest::newRow("samesize") << "onWidthHeightSame" << false << QList<QRectF>{{10, 10, 20, 10}, {50, 40, 20, 10}, {100, 20, 20, 10}};
}

void TestEditingActions::arrangement()
{
    QFETCH(QString, action);
    QFETCH(bool, lockMiddle);
    QFETCH(QList<QRectF>, expected);
    QList<QGraphicsItem *> items{add(rectAt({10, 10, 20, 10})), add(rectAt({50, 40, 10, 30})),
                                 add(rectAt({100, 20, 30, 20}))};
    items[1]->setFlag(QGraphicsItem::ItemIsMovable, !lockMiddle);
    select(items);
    VtlDrawScene::setAnchorItem(items[0], true);
    QList<QRectF> before;
    for (QGraphicsItem *item : items)
        before << item->sceneBoundingRect();
    QCOMPARE(before.at(2), QRectF(100, 20, 30, 20));

    QVERIFY(QMetaObject::invokeMethod(actions, action.toLatin1().constData()));
    for (int i = 0; i < items.size(); ++i)
        QCOMPARE(items[i]->sceneBoundingRect(), expected[i]);
    QCOMPARE(project->undoStack->count(), 1);
    project->undoStack->undo();
    for (int i = 0; i < items.size(); ++i)
        QCOMPARE(items[i]->sceneBoundingRect(), before[i]);
    project->undoStack->redo();
    for (int i = 0; i < items.size(); ++i)
        QCOMPARE(items[i]->sceneBoundingRect(), expected[i]);
    // Once more on what is already arranged (centring is not: the span shrinks): nothing
    // moves, so no step is pushed.
    if (!action.contains(QLatin1String("Center")))
        QVERIFY(QMetaObject::invokeMethod(actions, action.toLatin1().constData()));
    for (int i = 0; i < items.size(); ++i)
        QCOMPARE(items[i]->sceneBoundingRect(), expected[i]);
    QCOMPARE(project->undoStack->count(), 1);

    // Same size needs the anchor: without one nothing changes and nothing is pushed.
    if (action.contains(QLatin1String("Same"))) {
        project->undoStack->undo();
        project->undoStack->clear();
        for (QGraphicsItem *item : items)
            VtlDrawScene::setAnchorItem(item, false);
        QVERIFY(QMetaObject::invokeMethod(actions, action.toLatin1().constData()));
        for (int i = 0; i < items.size(); ++i)
            QCOMPARE(items[i]->sceneBoundingRect(), before[i]);
        QCOMPARE(project->undoStack->count(), 0);
    }

    // One item is not enough for any of them.
    project->undoStack->clear();
    select({items[2]});
    QVERIFY(QMetaObject::invokeMethod(actions, action.toLatin1().constData()));
    QCOMPARE(project->undoStack->count(), 0);
}

// With 201 selected only 200 take part (which ones is the selection's order): they end evenly
// spaced over their own span, and the one left out keeps its place.
void TestEditingActions::distributeLaysOutAtMost200()
{
    QList<QGraphicsItem *> items;
    QHash<QGraphicsItem *, double> before;
    for (int i = 0; i < 201; ++i) {
        items << add(rectAt(QRectF(i < 200 ? i * 3 + (i % 2) : 700, 300, 1, 1)));
        before.insert(items.last(), items.last()->sceneBoundingRect().left());
    }
    select(items);
    actions->OnSetHSpacingAlign();
    std::sort(items.begin(), items.end(), [](QGraphicsItem *a, QGraphicsItem *b) {
        return a->sceneBoundingRect().left() < b->sceneBoundingRect().left();
    });
    bool found = false;
    for (int out = 0; out < items.size() && !found; ++out) {
        if (items[out]->sceneBoundingRect().left() != before.value(items[out]))
            continue;
        QList<double> lefts;
        for (int i = 0; i < items.size(); ++i) {
            if (i != out)
                lefts << items[i]->sceneBoundingRect().left();
        }
        const double step = (lefts.last() - lefts.first()) / 199.0;
        found = true;
        for (int i = 1; i < lefts.size() && found; ++i)
            found = qAbs(lefts[i] - lefts[i - 1] - step) < 1e-6;
    }
    QVERIFY(found);
}

// A z-order step with no single item, or on an item already where it would go, changes
// nothing and leaves the undo stack and the saved state as they were.
void TestEditingActions::stackingThatChangesNothingPushesNothing()
{
    QGraphicsItem *low = add(rectAt({10, 10, 20, 10}));
    QGraphicsItem *high = add(rectAt({60, 40, 20, 10}));
    // Numbers with a gap, as after a delete: only the order counts.
    low->setZValue(2);
    high->setZValue(7);
    project->undoStack->clear();
    project->saved = true;
    const struct { QGraphicsItem *item; const char *slot; } noops[] = {
        {high, "on_action_bringtop_triggered"}, {high, "on_action_bringforward_triggered"},
        {low, "on_action_sengtoback_triggered"}, {low, "on_action_bringback_triggered"},
        {nullptr, "on_action_bringtop_triggered"}, {nullptr, "on_action_sengtoback_triggered"}};
    for (const auto &c : noops) {
        select(c.item ? QList<QGraphicsItem *>{c.item} : QList<QGraphicsItem *>{low, high});
        QVERIFY(QMetaObject::invokeMethod(actions, c.slot));
        QVERIFY2(project->undoStack->count() == 0, c.slot);
        QCOMPARE(low->zValue(), 2.0);
        QCOMPARE(high->zValue(), 7.0);
        QVERIFY2(project->saved, c.slot);
    }
    // A real change is one step, and its undo gives the old numbers back; a no-op after
    // that undo leaves it to redo.
    select({low});
    actions->on_action_bringtop_triggered();
    QCOMPARE(project->undoStack->count(), 1);
    QVERIFY(low->zValue() > high->zValue());
    project->undoStack->undo();
    QCOMPARE(low->zValue(), 2.0);
    QCOMPARE(high->zValue(), 7.0);
    select({high});
    actions->on_action_bringtop_triggered();
    QVERIFY(project->undoStack->canRedo());
}

void TestEditingActions::lockMarksModifiedAndRefusedWhileCompiling()
{
    QGraphicsItem *a = add(rectAt({10, 10, 20, 10}));
    QGraphicsItem *b = add(rectAt({60, 40, 20, 10}));
    select({a, b});
    project->saved = true;
    actions->OnLockItem();
    QVERIFY(!(a->flags() & QGraphicsItem::ItemIsMovable));
    QVERIFY(!project->saved);
    QCOMPARE(project->undoStack->count(), 0);
    actions->OnUnLockItem();
    QVERIFY(a->flags() & QGraphicsItem::ItemIsMovable);

    // While the compile thread reads the project nothing is arranged or grouped.
    project->compiling = true;
    for (const char *slot : {"OnSetLeft", "OnSetTop", "onWidthSame", "OnGroupItem", "OnLockItem",
                             "on_action_bringtop_triggered"})
        QVERIFY(QMetaObject::invokeMethod(actions, slot));
    QCOMPARE(a->sceneBoundingRect(), QRectF(10, 10, 20, 10));
    QVERIFY(a->flags() & QGraphicsItem::ItemIsMovable);
    QCOMPARE(project->undoStack->count(), 0);
    key(Qt::Key_Right);
    key(Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(a->sceneBoundingRect(), QRectF(10, 10, 20, 10));
    QCOMPARE(project->undoStack->count(), 0);
}

void TestEditingActions::mirrorUndoesExactly_data()
{
    QTest::addColumn<int>("kind"); // 0 polyline, 1 curve line, 2 polygon
    QTest::addColumn<int>("mode");
    QTest::newRow("polyline h") << 0 << 1;
    QTest::newRow("polyline v") << 0 << 2;
    QTest::newRow("curve h") << 1 << 1;
    QTest::newRow("polygon v") << 2 << 2;
}

void TestEditingActions::mirrorUndoesExactly()
{
    QFETCH(int, kind);
    QFETCH(int, mode);
    QGraphicsItem *item = nullptr;
    QPainterPath path(QPointF(0, 0));
    if (kind == 0) {
        path.lineTo(10, 0);
        path.lineTo(10, 20);
        item = new QFoldLineBasicItem(path, nullptr);
    } else if (kind == 1) {
        path.cubicTo(QPointF(30, 60), QPointF(60, -20), QPointF(90, 40));
        item = new QLineCircleBasicItem(path, nullptr);
    } else {
        item = new QPolygonBasicItem(QPolygonF({QPointF(0, 0), QPointF(30, 0), QPointF(0, 10)}));
    }
    item->setFlag(QGraphicsItem::ItemIsSelectable, true);
    add(item);
    select({item});
    auto *pathItem = dynamic_cast<QGraphicsPathItem *>(item);
    auto *polygonItem = dynamic_cast<QGraphicsPolygonItem *>(item);
    const QPainterPath oldPath = pathItem ? pathItem->path() : QPainterPath();
    const QPolygonF oldPolygon = polygonItem ? polygonItem->polygon() : QPolygonF();

    QVERIFY(QMetaObject::invokeMethod(actions, mode == 1 ? "OnSetHMirror" : "OnSetVMirror"));
    QCOMPARE(project->undoStack->count(), 1);
    if (kind == 0 && mode == 1) {
        const QPainterPath p = pathItem->path();
        QCOMPARE(QPointF(p.elementAt(0)), QPointF(10, 0));
        QCOMPARE(QPointF(p.elementAt(1)), QPointF(0, 0));
        QCOMPARE(QPointF(p.elementAt(2)), QPointF(0, 20));
    } else if (kind == 2) {
        QCOMPARE(polygonItem->polygon(), QPolygonF({QPointF(0, 10), QPointF(30, 10), QPointF(0, 0)}));
    }
    const QPainterPath mirroredPath = pathItem ? pathItem->path() : QPainterPath();
    // Another selection does not change what undo mirrors back.
    scene->clearSelection();
    project->undoStack->undo();
    if (pathItem)
        QCOMPARE(pathItem->path(), oldPath);
    else
        QCOMPARE(polygonItem->polygon(), oldPolygon);
    project->undoStack->redo();
    if (pathItem)
        QCOMPARE(pathItem->path(), mirroredPath);
}

void TestEditingActions::keyNudgesAndSizeSteps()
{
    QGraphicsItem *a = add(rectAt({0, 10, 20, 10}));
    QGraphicsItem *locked = add(rectAt({50, 40, 10, 10}));
    locked->setFlag(QGraphicsItem::ItemIsMovable, false);
    select({a, locked});
    // The locked item does not move but counts for the limit: the box's left is 0.
    key(Qt::Key_Left);
    QCOMPARE(a->sceneBoundingRect().topLeft(), QPointF(0, 10));
    QCOMPARE(project->undoStack->count(), 0);
    for (int i = 0; i < 3; ++i)
        key(Qt::Key_Down);
    QCOMPARE(a->sceneBoundingRect().topLeft(), QPointF(0, 13));
    QCOMPARE(locked->sceneBoundingRect().topLeft(), QPointF(50, 40));
    QCOMPARE(project->undoStack->count(), 3);
    project->undoStack->undo();
    QCOMPARE(a->sceneBoundingRect().topLeft(), QPointF(0, 12));
    // Keypad arrows move like plain ones.
    key(Qt::Key_Right, Qt::KeypadModifier);
    QCOMPARE(a->sceneBoundingRect().topLeft(), QPointF(1, 12));

    // Shift and an arrow: one size step, undoable.
    project->undoStack->clear();
    select({a});
    project->saved = true;
    const QRectF sized = a->sceneBoundingRect();
    key(Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(a->sceneBoundingRect(), sized.adjusted(0, 0, 1, 0));
    QVERIFY(!project->saved);
    QCOMPARE(project->undoStack->count(), 1);
    project->undoStack->undo();
    QCOMPARE(a->sceneBoundingRect(), sized);
    // An item one unit high does not shrink.
    QGraphicsItem *thin = add(rectAt({200, 200, 10, 1}));
    select({thin});
    key(Qt::Key_Up, Qt::ShiftModifier);
    QCOMPARE(thin->sceneBoundingRect(), QRectF(200, 200, 10, 1));
}

// A delete undone leaves it on the redo side; a nudge after it is a new step and the redo
// side goes, so redo cannot delete everything again.
void TestEditingActions::newStepClearsRedo()
{
    QGraphicsItem *a = add(rectAt({10, 10, 20, 10}));
    add(rectAt({40, 10, 20, 10}));
    actions->SlecetALL();
    actions->OnDeleteItem();
    QVERIFY(shapes().isEmpty());
    project->undoStack->undo();
    QCOMPARE(shapes().size(), 2);
    QVERIFY(project->undoStack->canRedo());
    select({a});
    key(Qt::Key_Right);
    QCOMPARE(a->sceneBoundingRect().topLeft(), QPointF(11, 10));
    QVERIFY(!project->undoStack->canRedo());
    project->undoStack->redo();
    QCOMPARE(shapes().size(), 2);
}

void TestEditingActions::chartsKeepProportions_data()
{
    QTest::addColumn<int>("chartType");
    QTest::addColumn<int>("frameForm");
    QTest::addColumn<QSizeF>("size");
    // A 100 x 60 chart whose bottom-right handle is dragged 40 right and 30 down.
    QTest::newRow("meter") << 2 << 0 << QSizeF(150, 90);
    QTest::newRow("donut") << 3 << 0 << QSizeF(150, 90);
    QTest::newRow("round chart 1") << 0 << 1 << QSizeF(150, 90);
    QTest::newRow("round chart 2") << 0 << 2 << QSizeF(150, 90);
    QTest::newRow("bar chart") << 0 << 0 << QSizeF(140, 90);
    QTest::newRow("histogram") << 0 << 3 << QSizeF(140, 90);
}

void TestEditingActions::chartsKeepProportions()
{
    QFETCH(int, chartType);
    QFETCH(int, frameForm);
    QFETCH(QSizeF, size);
    EditorActions::installItemDialogs();
    auto *chart = new ChartItem;
    chart->addToGroup(new QRectItem(QRectF(100, 100, 100, 60), nullptr));
    chart->nChartType = chartType;
    chart->common.nFrameForm = frameForm;
    chart->setFlag(QGraphicsItem::ItemIsSelectable, true);
    chart->setFlag(QGraphicsItem::ItemIsMovable, true);
    add(chart);
    select({chart});
    actions->tools().currentType = VtlDrawTool::Select;
    const QPointF corner = chart->sceneBoundingRect().bottomRight();
    drag(corner, corner + QPointF(40, 30));
    const QRectF now = chart->sceneBoundingRect();
    QCOMPARE(now.topLeft(), QPointF(100, 100));
    QCOMPARE(now.size(), size);
    QCOMPARE(project->undoStack->count(), 1);
}

void TestEditingActions::tabAndEscape()
{
    QGraphicsItem *low = add(rectAt({10, 10, 10, 10}));
    QGraphicsItem *high = add(rectAt({40, 10, 10, 10}));
    select({low});
    key(Qt::Key_Tab);
    QCOMPARE(scene->selectedItems(), QList<QGraphicsItem *>{high});
    // Two selected: the topmost joins.
    select({low});
    QGraphicsItem *mid = add(rectAt({70, 10, 10, 10}));
    select({low, high});
    key(Qt::Key_Tab);
    QVERIFY(mid->isSelected() && low->isSelected() && high->isSelected());

    actions->tools().currentType = VtlDrawTool::Placing;
    key(Qt::Key_Escape);
    QCOMPARE(actions->tools().currentType, 0);
    QCOMPARE(shapes().size(), 3);
}

// Whatever order the items were drawn in, select all anchors the leftmost, of two the upper.
void TestEditingActions::selectAllAnchorsTheUpperOfTheLeftmost_data()
{
    QTest::addColumn<QList<int>>("order");   // 0 lower, 1 upper, 2 higher but to the right
    QTest::newRow("lower, upper, right") << QList<int>{0, 1, 2};
    QTest::newRow("right, upper, lower") << QList<int>{2, 1, 0};
    QTest::newRow("upper, lower, right") << QList<int>{1, 0, 2};
    QTest::newRow("right, lower, upper") << QList<int>{2, 0, 1};
}

void TestEditingActions::selectAllAnchorsTheUpperOfTheLeftmost()
{
    QFETCH(QList<int>, order);
    const QList<QRectF> rects{{20, 90, 10, 10}, {20, 30, 10, 10}, {300, 10, 10, 10}};
    QList<QGraphicsItem *> items{nullptr, nullptr, nullptr};
    for (int i : order)
        items[i] = add(rectAt(rects.at(i)));
    actions->SlecetALL();
    QCOMPARE(scene->selectedItems().size(), 3);
    for (int i = 0; i < 3; ++i)
        QVERIFY2(VtlDrawScene::isAnchorItem(items.at(i)) == (i == 1), qPrintable(QString::number(i)));
}

void TestEditingActions::selectAllAndReverse()
{
    QGraphicsItem *lower = add(rectAt({20, 90, 10, 10}));
    QGraphicsItem *upper = add(rectAt({20, 30, 10, 10}));
    QGraphicsItem *right = add(rectAt({300, 10, 10, 10}));
    select({right});
    actions->SlecetALL();
    QCOMPARE(scene->selectedItems().size(), 3);
    // The smallest left edge, of two the upper one, is the anchor.
    QVERIFY(VtlDrawScene::isAnchorItem(upper));
    QVERIFY(!VtlDrawScene::isAnchorItem(lower) && !VtlDrawScene::isAnchorItem(right));

    select({right});
    actions->Reverse_selection();
    QVERIFY(lower->isSelected() && upper->isSelected() && !right->isSelected());
    QVERIFY(right->flags() & QGraphicsItem::ItemIsSelectable);
}

// Three items copied at (100,50), (40,80) and (60,20) and placed by a click at (200,200).
// A press in a scene the editor does not show (a gallery's) leaves the pasted copies waiting
// for the click in the screen.
void TestEditingActions::pasteWaitsThroughAPressElsewhere()
{
    const QList<QGraphicsItem *> sources = clipboardFixture();
    for (QGraphicsItem *item : sources)
        add(item);
    select(sources);
    actions->OnCopyItem();
    actions->OnPasteItem();
    QCOMPARE(scene->pastedCopies.size(), 3);
    VtlDrawScene other;
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&other, &activate);
    QVERIFY(other.isActive());
    QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
    press.setButton(Qt::LeftButton);
    press.setButtons(Qt::LeftButton);
    press.setScenePos(QPointF(50, 50));
    QCoreApplication::sendEvent(&other, &press);
    QCOMPARE(scene->pastedCopies.size(), 3);
    QCOMPARE(actions->tools().currentType, int(VtlDrawTool::Placing));
    click(QPointF(200, 200));
    QVERIFY(scene->pastedCopies.isEmpty());
    QCOMPARE(scene->selectedItems().size(), 3);
}

void TestEditingActions::pastePlacesWithFreshIds()
{
    const QList<QGraphicsItem *> sources = clipboardFixture();
    for (QGraphicsItem *item : sources)
        add(item);
    select(sources);
    actions->OnCopyItem();
    QVERIFY(QApplication::clipboard()->mimeData()->hasFormat("Vantrel_Item"));
    actions->OnPasteItem();
    QCOMPARE(actions->tools().currentType, int(VtlDrawTool::Placing));
    QCOMPARE(scene->pastedCopies.size(), 3);
    click(QPointF(200, 200));
    QCOMPARE(actions->tools().currentType, 0);
    QVERIFY(scene->pastedCopies.isEmpty());
    const QList<QGraphicsItem *> placed = scene->selectedItems();
    QCOMPARE(placed.size(), 3);
    QList<QPointF> corners;
    QSet<int> ids;
    for (QGraphicsItem *item : placed) {
        corners << item->sceneBoundingRect().topLeft();
        ids.insert(VtlDrawScene::drawBase(item)->itemId);
        QVERIFY(!sources.contains(item));
        QVERIFY(item->flags() & QGraphicsItem::ItemIsMovable);
    }
    auto byXY = [](QPointF a, QPointF b) { return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y()); };
    std::sort(corners.begin(), corners.end(), byXY);
    // Each keeps its offset from the common box's corner (the pens' half widths included).
    QList<QPointF> expected;
    double minLeft = 1e9, minTop = 1e9;
    for (QGraphicsItem *source : sources) {
        minLeft = qMin(minLeft, source->sceneBoundingRect().left());
        minTop = qMin(minTop, source->sceneBoundingRect().top());
    }
    for (QGraphicsItem *source : sources)
        expected << QPointF(200, 200) + source->sceneBoundingRect().topLeft() - QPointF(minLeft, minTop);
    std::sort(expected.begin(), expected.end(), byXY);
    QCOMPARE(corners, expected);
    QVERIFY(qAbs(corners.at(0).y() - 260) <= 1 && qAbs(corners.at(2).x() - 260) <= 1);
    QCOMPARE(ids.size(), 3);
    for (QGraphicsItem *source : sources)
        QVERIFY(!ids.contains(VtlDrawScene::drawBase(source)->itemId));
    for (QGraphicsItem *item : placed) {
        if (item->type() == QItemGroup::Type)
            QVERIFY(item->data(66537).toStringList().value(19) != QStringLiteral("SW0003"));
    }
    QCOMPARE(project->undoStack->count(), 1);
    project->undoStack->undo();
    QCOMPARE(shapes().size(), 3);
    // The next click places nothing.
    click(QPointF(300, 300));
    QCOMPARE(shapes().size(), 3);
}

// A second process writes the block of its copy; this one pastes it.
void TestEditingActions::pasteAcrossProcesses()
{
    QProcess writer;
    writer.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--write-clipboard-block")});
    QVERIFY(writer.waitForFinished(30000));
    QCOMPARE(writer.exitCode(), 0);
    const QByteArray block = writer.readAllStandardOutput();
    QVERIFY(!block.isEmpty());

    auto *mime = new QMimeData;
    mime->setData(QStringLiteral("Vantrel_Item"), block);
    QApplication::clipboard()->setMimeData(mime);
    actions->OnPasteItem();
    click(QPointF(300, 300));
    const QList<QGraphicsItem *> placed = scene->selectedItems();
    QCOMPARE(placed.size(), 3);

    // What this process read is what the writer wrote: written again, byte for byte the same.
    const QList<QGraphicsItem *> originals = clipboardFixture();
    QCOMPARE(VtlDrawScene::clipboardBlock(scene->pasteSources, false), block);
    QCOMPARE(VtlDrawScene::clipboardBlock(originals, false), block);
    // The placed copies have the writer's sizes and fresh IDs.
    QList<int> types;
    for (QGraphicsItem *item : placed) {
        types << item->type();
        QVERIFY(VtlDrawScene::drawBase(item)->itemId != 7);
        if (item->type() == QItemGroup::Type)
            QVERIFY(item->data(66537).toStringList().value(19) != QStringLiteral("SW0003"));
        for (QGraphicsItem *original : originals) {
            if (original->type() == item->type())
                QCOMPARE(item->sceneBoundingRect().size(), original->sceneBoundingRect().size());
        }
    }
    std::sort(types.begin(), types.end());
    QCOMPARE(types, (QList<int>{QItemGroup::Type, QRectBasicItem::Type, QFoldLineBasicItem::Type}));
    qDeleteAll(originals);
}

void TestEditingActions::damagedBlockRefused_data()
{
    QTest::addColumn<QByteArray>("block");
    QByteArray good;
    {
        QGraphicsItem *item = rectAt({10, 10, 30, 30});
        good = VtlDrawScene::clipboardBlock({item, rectAt({50, 50, 5, 5})}, false);
        delete item;
    }
    QTest::newRow("cut short") << good.left(good.size() - 5);
    QByteArray unknown = good;
    // The second record's code (after the count and the whole first record) made unknown.
    const int second = 4 + (good.size() - 4) / 2;
    unknown[second] = char(0x7f);
    QTest::newRow("unknown code") << unknown;
    QByteArray negative = good;
    negative[0] = char(0xff);
    QTest::newRow("negative count") << negative;
    QByteArray nan = good;
    // The last record's z value is not a number.
    for (int i = 0; i < 8; ++i)
        nan[nan.size() - 8 + i] = char(0xff);
    QTest::newRow("bad z") << nan;
}

void TestEditingActions::damagedBlockRefused()
{
    QFETCH(QByteArray, block);
    QGraphicsItem *kept = add(rectAt({10, 10, 10, 10}));
    auto *pending = new QItemGroup;
    actions->setPendingControl(pending);
    auto *mime = new QMimeData;
    mime->setData(QStringLiteral("Vantrel_Item"), block);
    QApplication::clipboard()->setMimeData(mime);
    // While a control waits for its click the paste does not start: Esc drops the control first.
    actions->OnPasteItem();
    QCOMPARE(actions->pendingControl(), pending);
    QVERIFY(boxes.isEmpty());
    actions->setPendingControl(nullptr);
    actions->OnPasteItem();
    QCOMPARE(boxes.size(), 1);
    QVERIFY(boxes.first().contains(QStringLiteral("损坏")));
    QVERIFY(!scene->pastePending);
    QVERIFY(scene->pastedCopies.isEmpty());
    QCOMPARE(actions->tools().currentType, 0);
    QCOMPARE(shapes(), QList<QGraphicsItem *>{kept});
    QCOMPARE(project->undoStack->count(), 0);
}

void TestEditingActions::cutUndoRestores()
{
    QGraphicsItem *a = add(rectAt({10, 10, 10, 10}));
    QGraphicsItem *b = add(rectAt({40, 10, 10, 10}));
    const double za = a->zValue(), zb = b->zValue();
    select({a, b});
    actions->OnCutItem();
    QVERIFY(shapes().isEmpty());
    QCOMPARE(project->undoStack->count(), 1);
    project->undoStack->undo();
    QCOMPARE(shapes().size(), 2);
    QCOMPARE(a->zValue(), za);
    QCOMPARE(b->zValue(), zb);
    // The clipboard still holds the cut items.
    actions->OnPasteItem();
    QCOMPARE(scene->pastedCopies.size(), 2);
    actions->tools().currentType = 0;
    click(QPointF(500, 400));
    QCOMPARE(shapes().size(), 2);
    // Cut while compiling does nothing.
    select({a});
    project->compiling = true;
    actions->OnCutItem();
    QVERIFY(a->scene());
}

// A control kind with a dialog: the accepted dialog's control waits and a click places it;
// a kind without a dialog does nothing.
void TestEditingActions::createControlAndPlace()
{
    int runs = 0;
    actions->createbitbtndlg();
    QCOMPARE(actions->tools().currentType, 0);
    QVERIFY(!actions->pendingControl());

    ItemDialogs::setControlDialog(10, [&runs](QGraphicsItem *item, Project &, QWidget *) -> QGraphicsItem * {
        ++runs;
        if (item)
            return nullptr;
        auto *s = new SwitchItem;
        s->createDefaultPicture();
        // The size the dialog built, unlike any default.
        ItemPropertyEditor editor(s);
        editor.setWidth(108);
        editor.setHeight(18);
        return s;
    });
    // No dialog while a polygon is being clicked in, nor while compiling.
    actions->tools().multiPointActive = 1;
    actions->createbitbtndlg();
    actions->tools().multiPointActive = 0;
    project->compiling = true;
    actions->createbitbtndlg();
    project->compiling = false;
    QCOMPARE(runs, 0);

    actions->createbitbtndlg();
    QCOMPARE(runs, 1);
    QCOMPARE(actions->tools().currentType, int(VtlDrawTool::Placing));
    QItemGroup *first = actions->pendingControl();
    QVERIFY(first);
    // A second creation before any click does not start: the first control waits on, and one
    // control is placed.
    actions->createbitbtndlg();
    QCOMPARE(runs, 1);
    QCOMPARE(actions->pendingControl(), first);

    // Placing is refused while compiling.
    project->compiling = true;
    click(QPointF(100, 100));
    QVERIFY(shapes().isEmpty());
    project->compiling = false;

    actions->tools().currentType = VtlDrawTool::Placing;
    click(QPointF(100, 100));
    QCOMPARE(shapes().size(), 1);
    QGraphicsItem *placed = shapes().first();
    // A click places the control at the size its dialog built.
    const QRectF clicked = placed->sceneBoundingRect();
    QVERIFY(qAbs(clicked.left() - 100) < 1 && qAbs(clicked.top() - 100) < 1);
    QVERIFY2(qAbs(clicked.width() - 108) < 1 && qAbs(clicked.height() - 18) < 1,
             qPrintable(QString("%1x%2").arg(clicked.width()).arg(clicked.height())));
    QVERIFY(!actions->pendingControl());
    QCOMPARE(actions->tools().currentType, 0);

    actions->createbitbtndlg();
    drag(QPointF(300, 200), QPointF(400, 210));
    QCOMPARE(shapes().size(), 2);
    const QRectF r = scene->selectedItems().value(0)->sceneBoundingRect();
    QVERIFY2(qAbs(r.width() - 100) < 1 && qAbs(r.height() - 10) < 1, qPrintable(QString("%1x%2").arg(r.width()).arg(r.height())));
    QCOMPARE(project->undoStack->count(), 2);
    project->undoStack->undo();
    QCOMPARE(shapes().size(), 1);

    // The history record display needs a data collection.
    QVERIFY(!project->hasDataCollection());
    actions->createhisrecord();
    QCOMPARE(boxes, QStringList{QStringLiteral("没有建立数据采集")});
    actions->createHisTrenddlg();
    QCOMPARE(boxes.last(), QStringLiteral("尚未建立历史采集！"));
}

// The switch's dialog builds a new switch; the copy replaces the old one as one undo step,
// at the old place and size, and undo shows the old one again.
void TestEditingActions::propertyDialogReplacesItem()
{
    auto *old = new SwitchItem;
    old->createDefaultPicture();
    old->setFlag(QGraphicsItem::ItemIsSelectable, true);
    add(old);
    ItemPropertyEditor(old).setWidth(80);
    old->setPos(120, 60);
    // A z of its own, which a new item never has: the copy must take the old one's place in
    // the stacking order, not its own.
    old->setZValue(5);
    const QRectF oldRect = old->sceneBoundingRect();
    const double oldZ = old->zValue();
    // A switch's dialog builds its new switch where the old one is.
    ItemDialogs::setControlDialog(10, [](QGraphicsItem *item, Project &, QWidget *) -> QGraphicsItem * {
        if (!item)
            return nullptr;
        auto *s = new SwitchItem;
        s->createDefaultPicture();
        s->setPos(item->pos());
        return s;
    });
    select({old});
    actions->OnOpenPropertyDlg();
    QCOMPARE(project->undoStack->count(), 1);
    QVERIFY(!old->scene());
    QGraphicsItem *now = shapes().value(0);
    QVERIFY(now && now != old);
    QVERIFY(qAbs(now->sceneBoundingRect().left() - oldRect.left()) < 1);
    QVERIFY(qAbs(now->sceneBoundingRect().width() - oldRect.width()) < 1);
    QCOMPARE(now->zValue(), oldZ);
    project->undoStack->undo();
    QCOMPARE(shapes(), QList<QGraphicsItem *>{old});
    QVERIFY(old->isVisible());
    QCOMPARE(old->zValue(), oldZ);
    project->undoStack->redo();
    QCOMPARE(shapes(), QList<QGraphicsItem *>{now});

    // No dialog opens while compiling, nor for a kind without one.
    project->undoStack->clear();
    project->compiling = true;
    actions->SlotItemDBClick(now);
    project->compiling = false;
    auto *group = new QItemGroup;
    add(group);
    actions->SlotItemDBClick(group);
    QCOMPARE(project->undoStack->count(), 0);
}

void TestEditingActions::shapeDialogs()
{
    // Fill-shape form: the dialog edits a copy; cancel pushes nothing.
    QGraphicsItem *rect = add(rectAt({10, 10, 40, 20}));
    rect->setFlag(QGraphicsItem::ItemIsMovable, false);
    bool accept = false;
    ItemDialogs::setShapeEditor(ItemDialogs::FillShape, [&accept](QGraphicsItem *copy, Project &, QWidget *) {
        dynamic_cast<QRectItem *>(copy)->setBackColor(Qt::red);
        return accept;
    });
    actions->SlotItemDBClick(rect);
    QCOMPARE(project->undoStack->count(), 0);
    QCOMPARE(shapes(), QList<QGraphicsItem *>{rect});
    accept = true;
    actions->SlotItemDBClick(rect);
    QCOMPARE(project->undoStack->count(), 1);
    QGraphicsItem *edited = shapes().value(0);
    QVERIFY(edited != rect && edited->type() == QRectBasicItem::Type);
    QVERIFY(!(edited->flags() & QGraphicsItem::ItemIsMovable));
    QVERIFY(edited->isSelected());
    project->undoStack->undo();
    QCOMPARE(shapes(), QList<QGraphicsItem *>{rect});

    // A stand-alone rounded rectangle keeps its class and access settings through the
    // dialog, which builds a plain one.
    auto *rounded = new QRoundedRectBasic;
    rounded->setRect(QRectF(0, 0, 60, 30));
    rounded->setPos(200, 100);
    rounded->setFlag(QGraphicsItem::ItemIsSelectable, true);
    SecurityInfo access;
    access.bShowEnabled = true;
    access.nShowMode = 1;
    access.nShowLevel = 4;
    rounded->setSecurityInfo(access);
    add(rounded);
    ItemDialogs::setShapeDialog(ItemDialogs::RoundedRectShape, [](QGraphicsItem *, Project &, QWidget *) -> QGraphicsItem * {
        auto *plain = new QRoundedRect;
        plain->setRect(QRectF(0, 0, 10, 10));
        return plain;
    });
    scene->clearSelection();
    actions->SlotItemDBClick(rounded);
    QCOMPARE(scene->selectedItems().size(), 1);
    auto *result = dynamic_cast<QRoundedRectBasic *>(scene->selectedItems().value(0));
    QVERIFY(result && result != rounded);
    QCOMPARE(result->securityInfo().bShowEnabled, true);
    QCOMPARE(result->securityInfo().nShowMode, 1);
    QCOMPARE(result->securityInfo().nShowLevel, 4);
}

// Every undo step relabels the frame's undo actions and recounts the screen's items.
void TestEditingActions::undoStepsRefreshTheFrame()
{
    QGraphicsItem *a = add(rectAt({10, 10, 10, 10}));
    select({a});
    f->frame.relabels = 0;
    f->frame.itemCount = -1;
    key(Qt::Key_Right);
    QVERIFY(f->frame.relabels > 0);
    QCOMPARE(f->frame.itemCount, 1);
    const int relabels = f->frame.relabels;
    project->undoStack->undo();
    QVERIFY(f->frame.relabels > relabels);

    // The count is of the screen's own items: a group counts once, and neither the handles
    // of a selection nor the picture of a locked item count.
    QGraphicsItem *b = add(rectAt({40, 10, 10, 10}));
    QGraphicsItem *c = add(rectAt({70, 10, 10, 10}));
    QGraphicsItem *d = add(rectAt({100, 10, 10, 10}));
    select({c, d});
    actions->OnGroupItem();
    select({b});
    actions->OnLockItem();
    select({a, b});
    f->frame.itemCount = -1;
    key(Qt::Key_Right);
    QCOMPARE(f->frame.itemCount, 3);
    project->undoStack->undo();
    QCOMPARE(f->frame.itemCount, 3);
}

// Undo gives each child its former place and size; a control that gained a child since the
// drag is left alone, and the project stays as it was.
void TestEditingActions::tableMoveUndo()
{
    auto *table = new QItemGroup;
    auto *c1 = new QRectItem(QRectF(0, 0, 20, 10), nullptr);
    auto *c2 = new QRectItem(QRectF(0, 0, 20, 10), nullptr);
    c2->setPos(30, 0);
    table->addToGroup(c1);
    table->addToGroup(c2);
    add(table);
    const QList<QRectF> oldRects{{0, 0, c1->boundingRect().width(), c1->boundingRect().height()},
                                 {30, 0, c2->boundingRect().width(), c2->boundingRect().height()}};
    c2->setPos(40, 5);
    const QList<QRectF> newRects{oldRects[0], {40, 5, oldRects[1].width(), oldRects[1].height()}};
    project->undoStack->push(new tableMovedCommand(scene, table, newRects, oldRects, 1));
    project->undoStack->undo();
    QCOMPARE(c2->pos(), QPointF(30, 0));
    project->undoStack->redo();
    QCOMPARE(c2->pos(), QPointF(40, 5));

    table->addToGroup(new QRectItem(QRectF(0, 0, 5, 5), nullptr));
    project->saved = true;
    project->undoStack->undo();
    QCOMPARE(c2->pos(), QPointF(40, 5));
    QVERIFY(project->saved);
}

// Run as the writing studio: the block of the fixture's copy on standard output.
// The editor's actions are their project's scene host while they live, and take back only
// their own host when they go.
void TestEditingActions::actionsTakeTheirHostBack()
{
    EditorFixture f;
    SceneHost *first = f.scene->host();
    QVERIFY(first != SceneHost::standAlone());
    {
        EditorActions second(f.project, f.frame);
        QVERIFY(f.scene->host() != first);
        QVERIFY(f.scene->host() != SceneHost::standAlone());
    }
    QCOMPARE(f.scene->host(), SceneHost::standAlone());
    SceneHost other;
    {
        EditorActions third(f.project, f.frame);
        f.project.setSceneHost(&other);
    }
    QCOMPARE(f.scene->host(), &other);
    f.project.setSceneHost(nullptr);
}

// The tool in force is the editor's own: picking one in a second editor (another window or
// project) leaves this one's, and a scene of no editor (a shape picker) picks with its own.
void TestEditingActions::eachEditorDrawsWithItsOwnTool()
{
    EditorFixture other;
    other.actions.OnDrawRect();
    QCOMPARE(other.actions.tools().currentType, int(VtlDrawTool::Rect));
    QCOMPARE(actions->tools().currentType, int(VtlDrawTool::Select));
    QCOMPARE(SceneHost::standAlone()->tools().currentType, int(VtlDrawTool::Select));
    // Here the drag is the select tool's rubber band: nothing is drawn.
    drag(QPointF(100, 100), QPointF(200, 180));
    QCOMPARE(shapes().size(), 0);
    QCOMPARE(project->undoStack->count(), 0);

    actions->OnDrawEllipse();
    drag(QPointF(100, 100), QPointF(200, 180));
    QCOMPARE(shapes().size(), 1);
    QCOMPARE(shapes().first()->type(), int(QElipseBasicItem::Type));
    QCOMPARE(actions->tools().currentType, int(VtlDrawTool::Select));
    // The other editor's rectangle tool still waits for its drag, its screen untouched.
    QCOMPARE(other.actions.tools().currentType, int(VtlDrawTool::Rect));
    QCOMPARE(other.project.undoStack->count(), 0);
    QVERIFY(SceneItems::stored(other.scene).isEmpty());
}

// A screen deleted in the middle of a drag takes the tool's rubber rectangle with it; the
// release that lands on the next screen ends the drag there.
void TestEditingActions::rubberRectangleGoesWithItsScene()
{
    auto *doomed = new VtlDrawScene;
    project->addScene(doomed);
    doomed->setScreenRect(QRectF(0, 0, 800, 480));
    view->setScene(doomed);
    actions->OnDrawRect();
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at(QPointF(100, 100)));
    QTest::mouseMove(view->viewport(), at(QPointF(150, 140)));
    QTest::mouseMove(view->viewport(), at(QPointF(200, 180)));
    VtlDrawTool *rect = actions->tools().findTool(VtlDrawTool::Rect);
    QVERIFY(rect->rubberItem);
    QCOMPARE(rect->rubberItem->scene(), doomed);

    view->setScene(scene);
    delete project->takeScene(int(project->sceneList.indexOf(doomed)));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at(QPointF(200, 180)));
    QCOMPARE(rect->rubberItem, nullptr);
    QCOMPARE(actions->tools().currentType, int(VtlDrawTool::Select));
    // The next drag draws and leaves no rubber rectangle behind.
    actions->OnDrawRect();
    drag(QPointF(300, 200), QPointF(400, 260));
    QCOMPARE(rect->rubberItem, nullptr);
    QVERIFY(!shapes().isEmpty());
}

static int runEditingActions(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--write-clipboard-block") == 0) {
        QApplication app(argc, argv);
        const QList<QGraphicsItem *> items = clipboardFixture();
        const QByteArray block = VtlDrawScene::clipboardBlock(items, false);
        qDeleteAll(items);
        fwrite(block.constData(), 1, size_t(block.size()), stdout);
        return 0;
    }
    QApplication app(argc, argv);
    TestEditingActions test;
    return QTest::qExec(&test, argc, argv);
}
VTL_TEST_ENTRY(runEditingActions)

// After a resize the picture part of a static picture fills its control; other kinds that
// hold a picture part (a picture display) keep theirs where it is.
// The copy a dialog gives back lands on the old item's spot for the kinds that are placed so
// (by the group's kind or by the kind code in the item's data), and keeps the spot its dialog
// gave it for the rest: a bound of each list and a code just past it.
void TestEditingActions::editedItemLandsByItsKind_data()
{
    QTest::addColumn<int>("groupKind");
    QTest::addColumn<int>("kindCode");
    QTest::addColumn<bool>("atOld");
    // Switches, alarm bars, multi-function buttons and the scheduler keep their dialog's spot.
    const QSet<int> groupsAtOld{11, 12, 14, 15, 16, 17, 18, 20, 21, 24, 25, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36,
                                37, 39, 40, 42, 43, 44, 45, 46, 47, 50, 113};
    const QSet<int> codesAtOld{30, 31, 32, 34, 36, 40, 100, 101, 102, 103, 105, 106, 108, 109, 110, 111, 112, 114, 116,
                               119, 150, 151, 152};
    // 26 is a group kind that is not placed, so each row below tests its data code alone.
    for (int kind = 9; kind <= 51; ++kind)
        QTest::newRow(qPrintable(QStringLiteral("group kind %1").arg(kind))) << kind << 0 << groupsAtOld.contains(kind);
    for (int kind : {112, 113, 114})
        QTest::newRow(qPrintable(QStringLiteral("group kind %1").arg(kind))) << kind << 0 << groupsAtOld.contains(kind);
    for (int code = 29; code <= 41; ++code)
        QTest::newRow(qPrintable(QStringLiteral("data code %1").arg(code))) << 26 << code << codesAtOld.contains(code);
    for (int code = 99; code <= 153; ++code)
        QTest::newRow(qPrintable(QStringLiteral("data code %1").arg(code))) << 26 << code << codesAtOld.contains(code);
}

void TestEditingActions::editedItemLandsByItsKind()
{
    QFETCH(int, groupKind);
    QFETCH(int, kindCode);
    QFETCH(bool, atOld);
    auto *old = new KindGroup(groupKind);
    old->addToGroup(new QRectItem(QRectF(0, 0, 40, 30), nullptr));
    old->setPos(200, 150);
    if (kindCode)
        old->setData(VtlItemData::Kind, kindCode);
    add(old);
    const QPointF oldSpot = old->sceneBoundingRect().topLeft();
    // What a dialog gives back: the same shape, where the dialog put it.
    QItemGroup built;
    built.addToGroup(new QRectItem(QRectF(0, 0, 40, 30), nullptr));
    built.setPos(10, 20);
    actions->applyEditedItem(old, &built);
    QCOMPARE(project->undoStack->count(), 1);
    QGraphicsItem *now = shapes().value(0);
    QVERIFY(now && now != old);
    const QPointF spot = now->sceneBoundingRect().topLeft();
    if (atOld)
        QCOMPARE(spot, oldSpot);
    else
        QVERIFY2((spot - oldSpot).manhattanLength() > 100, qPrintable(QStringLiteral("%1,%2").arg(spot.x()).arg(spot.y())));
}

// The size the copy takes from the old item (40 x 30) follows the old item's kind code; the
// dialog's copy is 60 x 20.
void TestEditingActions::editedItemSizeByItsKindCode_data()
{
    QTest::addColumn<int>("kindCode");
    QTest::addColumn<QSizeF>("size");
    QTest::newRow("none: the old size") << 0 << QSizeF(40, 30);
    QTest::newRow("table: the old width, its own proportions") << int(KIND_TABLE) << QSizeF(40, 40.0 / 3);
    QTest::newRow("width scaled") << int(KIND_WIDTH_SCALED) << QSizeF(40, 40.0 / 3);
    QTest::newRow("keeps its size") << int(KIND_KEEP_SIZE) << QSizeF(60, 20);
    QTest::newRow("fixed size") << int(KIND_FIXED_SIZE) << QSizeF(39, 39);
    QTest::newRow("drawn table: the old size") << int(KIND_TABLE_DRAWING) << QSizeF(40, 30);
}

void TestEditingActions::editedItemSizeByItsKindCode()
{
    QFETCH(int, kindCode);
    QFETCH(QSizeF, size);
    auto *old = new KindGroup(26);
    old->addToGroup(new QRectItem(QRectF(0, 0, 40, 30), nullptr));
    old->setPos(200, 150);
    if (kindCode)
        old->setData(VtlItemData::Kind, kindCode);
    add(old);
    QItemGroup built;
    built.addToGroup(new QRectItem(QRectF(0, 0, 60, 20), nullptr));
    actions->applyEditedItem(old, &built);
    QGraphicsItem *now = shapes().value(0);
    QVERIFY(now && now != old);
    const QSizeF got = now->sceneBoundingRect().size();
    QVERIFY2(qAbs(got.width() - size.width()) < 1.5 && qAbs(got.height() - size.height()) < 1.5,
             qPrintable(QStringLiteral("%1 x %2").arg(got.width()).arg(got.height())));
}

// The number, text and date/time displays open the one dialog registered for the number display.
void TestEditingActions::dataDisplaysShareOneDialog_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("number") << int(KIND_NUMBER);
    QTest::newRow("text") << int(KIND_ASCII);
    QTest::newRow("date and time") << int(KIND_DATETIME);
}

void TestEditingActions::dataDisplaysShareOneDialog()
{
    QFETCH(int, kind);
    int opened = 0;
    ItemDialogs::setControlDialog(KIND_NUMBER, [&opened](QGraphicsItem *, Project &, QWidget *) -> QGraphicsItem * {
        ++opened;
        return nullptr;
    });
    auto *control = new KindGroup(kind);
    control->addToGroup(new QRectItem(QRectF(0, 0, 40, 30), nullptr));
    add(control);
    actions->openControlDialog(control);
    QCOMPARE(opened, 1);
}

// A history data display or history trend opens its dialog, by a double click or by its create
// commands, only in a project with a data collection; without one the user is told so and
// nothing opens. Other kinds do not ask.
void TestEditingActions::historyDialogsNeedADataCollection_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("road");
    QTest::addColumn<bool>("collection");
    QTest::addColumn<bool>("opens");
    for (const QString &road : {QStringLiteral("double click"), QStringLiteral("create")}) {
        QTest::newRow(qPrintable(road + QStringLiteral(", history data, none"))) << int(KIND_HISTORY_DATA) << road << false << false;
        QTest::newRow(qPrintable(road + QStringLiteral(", history data, one"))) << int(KIND_HISTORY_DATA) << road << true << true;
        QTest::newRow(qPrintable(road + QStringLiteral(", history trend, none"))) << int(KIND_HISTORY_TREND) << road << false << false;
        QTest::newRow(qPrintable(road + QStringLiteral(", history trend, one"))) << int(KIND_HISTORY_TREND) << road << true << true;
    }
    QTest::newRow("tool button, history trend, none") << int(KIND_HISTORY_TREND) << QStringLiteral("button") << false << false;
    QTest::newRow("tool button, history trend, one") << int(KIND_HISTORY_TREND) << QStringLiteral("button") << true << true;
    QTest::newRow("double click, trend, none") << int(KIND_TREND) << QStringLiteral("double click") << false << true;
}

void TestEditingActions::historyDialogsNeedADataCollection()
{
    QFETCH(int, kind);
    QFETCH(QString, road);
    QFETCH(bool, collection);
    QFETCH(bool, opens);
    SystemSettings settings;
    if (collection)
        settings.vHisdatalog.append(HisdatalogProperty());
    project->systemSettings = &settings;
    int opened = 0;
    ItemDialogs::setControlDialog(kind, [&opened](QGraphicsItem *, Project &, QWidget *) -> QGraphicsItem * {
        ++opened;
        return nullptr;
    });
    if (road == QLatin1String("double click")) {
        auto *control = new KindGroup(kind);
        control->addToGroup(new QRectItem(QRectF(0, 0, 40, 30), nullptr));
        add(control);
        actions->openControlDialog(control);
    } else if (road == QLatin1String("button")) {
        actions->on_btn_HisTrend_clicked();
    } else if (kind == KIND_HISTORY_DATA) {
        actions->createhisrecord();
    } else {
        actions->createHisTrenddlg();
    }
    project->systemSettings = nullptr;
    QCOMPARE(opened, opens ? 1 : 0);
    QCOMPARE(boxes.size(), opens ? 0 : 1);
    QCOMPARE(project->undoStack->count(), 0);
}

// An item dragged toward another and let go one pixel short of its edge (top, bottom, left or
// right, from either side) is snapped onto that edge; two pixels short, it stays where it was
// let go. One undo takes it back to where the drag began.
void TestEditingActions::dragEndingAPixelShortSnapsToTheNeighbour_data()
{
    QTest::addColumn<QString>("edge");
    QTest::addColumn<int>("from");   // the side it comes from: -1 above or left, 1 below or right
    QTest::addColumn<int>("gap");  // pixels short of the edge when let go
    QTest::addColumn<bool>("creeping");  // the last pointer step is one pixel
    for (const char *edge : {"top", "bottom", "left", "right"}) {
        for (int from : {-1, 1}) {
            for (bool creeping : {false, true}) {
                const QString name = QStringLiteral("%1, from %2%3")
                                         .arg(edge, from < 0 ? "before" : "after", creeping ? ", last step 1 px" : "");
                QTest::newRow(qPrintable(name)) << QString(edge) << from << 1 << creeping;
            }
        }
    }
    QTest::newRow("top, from after, 2 short") << "top" << 1 << 2 << false;
    QTest::newRow("left, from before, 2 short") << "left" << -1 << 2 << false;
}

void TestEditingActions::dragEndingAPixelShortSnapsToTheNeighbour()
{
    QFETCH(QString, edge);
    QFETCH(int, from);
    QFETCH(int, gap);
    QFETCH(bool, creeping);
    const bool vertical = edge == QLatin1String("top") || edge == QLatin1String("bottom");
    // Of another size than the item moved: its other edges never line up at the same time.
    QGraphicsItem *neighbour = add(rectAt({300, 300, 60, 50}));
    // Far from the neighbour along the other axis, on the side it comes from along this one.
    QGraphicsItem *moved = add(rectAt(vertical ? QRectF(100, 300 + from * 150, 40, 30) : QRectF(300 + from * 200, 500, 40, 30)));
    select({moved});
    auto edgeOf = [&edge](const QRectF &r) {
        return edge == QLatin1String("top") ? r.top() : edge == QLatin1String("bottom") ? r.bottom()
             : edge == QLatin1String("left") ? r.left() : r.right();
    };
    const double target = edgeOf(neighbour->sceneBoundingRect());
    const QRectF start = moved->sceneBoundingRect();
    const double by = target + from * gap - edgeOf(start);
    const QPointF press = start.center();
    const QPointF release = press + (vertical ? QPointF(0, by) : QPointF(by, 0));
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, view->mapFromScene(press));
    if (creeping) {
        const double back = by > 0 ? -1 : 1;
        QTest::mouseMove(view->viewport(), view->mapFromScene(release + (vertical ? QPointF(0, back) : QPointF(back, 0))));
    }
    QTest::mouseMove(view->viewport(), view->mapFromScene(release));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, view->mapFromScene(release));
    const double now = edgeOf(moved->sceneBoundingRect());
    QCOMPARE(now, gap == 1 ? target : target + from * gap);
    QVERIFY(scene->guideLines.isEmpty());
    QCOMPARE(project->undoStack->count(), 1);
    project->undoStack->undo();
    QCOMPARE(moved->sceneBoundingRect(), start);
}

// While the drag holds an item one pixel short of a neighbour's top, the view paints a cyan
// guide along that edge; the release takes it away.
void TestEditingActions::dragOnePixelShortShowsTheGuideLine()
{
    QGraphicsItem *neighbour = add(rectAt({300, 300, 60, 50}));
    QGraphicsItem *moved = add(rectAt({100, 450, 40, 30}));
    select({moved});
    const double top = neighbour->sceneBoundingRect().top();
    const QPointF press = moved->sceneBoundingRect().center();
    const double shortBy = moved->sceneBoundingRect().top() - (top + 1);
    const QPointF held = press - QPointF(0, shortBy);
    auto cyanAlong = [this](double y) {
        const QImage painted = view->viewport()->grab().toImage();
        int cyan = 0;
        for (double x = 500; x < 700; x += 1) {
            const QPoint at = view->mapFromScene(QPointF(x, y));
            if (painted.rect().contains(at) && painted.pixelColor(at) == QColor(0, 255, 255))
                ++cyan;
        }
        return cyan;
    };
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, view->mapFromScene(press));
    QTest::mouseMove(view->viewport(), view->mapFromScene(held + QPointF(0, 10)));
    QCOMPARE(scene->guideLines.size(), 0);
    QCOMPARE(cyanAlong(top), 0);
    // The move that starts from one pixel short shows the guide.
    QTest::mouseMove(view->viewport(), view->mapFromScene(held));
    QTest::mouseMove(view->viewport(), view->mapFromScene(held - QPointF(0, 1)));
    QCOMPARE(scene->guideLines.size(), 1);
    QVERIFY2(cyanAlong(top) > 50, qPrintable(QString::number(cyanAlong(top))));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, view->mapFromScene(held - QPointF(0, 1)));
    QCOMPARE(scene->guideLines.size(), 0);
    QCOMPARE(cyanAlong(top), 0);
}

// Two items dragged past an edge of the area they are kept in: the pointer is put back where
// the selection's box meets that edge, keeping the place the press took in the box (20 from
// its left, 10 from its top, 80 from its right, 60 from its bottom).
void TestEditingActions::dragPastAnEdgeHoldsThePointerAtIt_data()
{
    QTest::addColumn<QString>("edge");
    QTest::newRow("left") << "left";
    QTest::newRow("top") << "top";
    QTest::newRow("right") << "right";
    QTest::newRow("bottom") << "bottom";
}

void TestEditingActions::dragPastAnEdgeHoldsThePointerAtIt()
{
    QFETCH(QString, edge);
    QGraphicsItem *a = add(rectAt({100, 50, 40, 30}));
    QGraphicsItem *b = add(rectAt({160, 90, 40, 30}));
    select({a, b});
    // The box (100, 50) to (200, 120) taken 10 past the edge.
    const QRectF area = scene->containmentArea();
    const QPointF drag = edge == QLatin1String("left")    ? QPointF(area.left() - 110, 0)
                         : edge == QLatin1String("top")   ? QPointF(0, area.top() - 60)
                         : edge == QLatin1String("right") ? QPointF(area.right() + 10 - 200, 0)
                                                          : QPointF(0, area.bottom() + 10 - 120);
    const QPointF press(120, 60);
    const QPointF last = press + drag + QPointF(1, 1);
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, view->mapFromScene(press));
    QTest::mouseMove(view->viewport(), view->mapFromScene(press + drag));
    const QPoint pointer(500, 400);
    QCursor::setPos(pointer);
    QTest::mouseMove(view->viewport(), view->mapFromScene(last));
    const QPoint put = QCursor::pos();
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, view->mapFromScene(last));
    QPoint expected = pointer;
    if (edge == QLatin1String("left"))
        expected.setX(int(area.left() + pointer.x() - last.x() + 20));
    else if (edge == QLatin1String("top"))
        expected.setY(int(area.top() + pointer.y() - last.y() + 10));
    else if (edge == QLatin1String("right"))
        expected.setX(int(area.right() + pointer.x() - last.x() - 80));
    else
        expected.setY(int(area.bottom() + pointer.y() - last.y() - 60));
    QCOMPARE(put, expected);
}

// A double click in the view on a control opens its dialog once; one just outside the control,
// on any side, or one while a compile runs, opens nothing.
void TestEditingActions::viewDoubleClickOpensTheControlsDialog_data()
{
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<bool>("compiling");
    QTest::addColumn<int>("opened");
    // The control covers (200, 150) to (240, 180).
    QTest::newRow("inside") << QPointF(220, 165) << false << 1;
    QTest::newRow("just inside the top left") << QPointF(201, 151) << false << 1;
    QTest::newRow("just inside the bottom right") << QPointF(239, 179) << false << 1;
    QTest::newRow("left of it") << QPointF(197, 165) << false << 0;
    QTest::newRow("right of it") << QPointF(243, 165) << false << 0;
    QTest::newRow("above it") << QPointF(220, 147) << false << 0;
    QTest::newRow("below it") << QPointF(220, 183) << false << 0;
    QTest::newRow("inside, compiling") << QPointF(220, 165) << true << 0;
}

void TestEditingActions::viewDoubleClickOpensTheControlsDialog()
{
    QFETCH(QPointF, at);
    QFETCH(bool, compiling);
    QFETCH(int, opened);
    int runs = 0;
    ItemDialogs::setControlDialog(KIND_NUMBER, [&runs](QGraphicsItem *item, Project &, QWidget *) -> QGraphicsItem * {
        runs += item ? 1 : 100;
        return nullptr;
    });
    auto *control = new KindGroup(KIND_NUMBER);
    control->addToGroup(new QRectItem(QRectF(0, 0, 40, 30), nullptr));
    control->setPos(200, 150);
    control->setFlag(QGraphicsItem::ItemIsSelectable, true);
    control->setFlag(QGraphicsItem::ItemIsMovable, true);
    add(control);
    project->compiling = compiling;
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, view->mapFromScene(at));
    project->compiling = false;
    QCOMPARE(runs, opened);
    QCOMPARE(control->scenePos(), QPointF(200, 150));
}

// Shift and an arrow size a movable item by one unit: not a locked one nor one of a fixed size,
// not past the screen's right or bottom edge, and never down to nothing.
void TestEditingActions::shiftArrowSizesWithinBounds_data()
{
    QTest::addColumn<int>("arrow");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<double>("edgeGap");  // the item's right or bottom this far from the screen's; < 0: far
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("fixedSize");
    QTest::addColumn<QSizeF>("change");
    const QSizeF plain(30, 20);
    QTest::newRow("right") << int(Qt::Key_Right) << plain << -1.0 << false << false << QSizeF(1, 0);
    QTest::newRow("left") << int(Qt::Key_Left) << plain << -1.0 << false << false << QSizeF(-1, 0);
    QTest::newRow("down") << int(Qt::Key_Down) << plain << -1.0 << false << false << QSizeF(0, 1);
    QTest::newRow("up") << int(Qt::Key_Up) << plain << -1.0 << false << false << QSizeF(0, -1);
    QTest::newRow("right, 1 short of the edge") << int(Qt::Key_Right) << plain << 1.0 << false << false << QSizeF(1, 0);
    QTest::newRow("right, on the edge") << int(Qt::Key_Right) << plain << 0.0 << false << false << QSizeF(0, 0);
    QTest::newRow("down, 1 short of the edge") << int(Qt::Key_Down) << plain << 1.0 << false << false << QSizeF(0, 1);
    QTest::newRow("down, on the edge") << int(Qt::Key_Down) << plain << 0.0 << false << false << QSizeF(0, 0);
    QTest::newRow("left, 2 wide") << int(Qt::Key_Left) << QSizeF(2, 20) << -1.0 << false << false << QSizeF(-1, 0);
    QTest::newRow("left, 1 wide") << int(Qt::Key_Left) << QSizeF(1, 20) << -1.0 << false << false << QSizeF(0, 0);
    QTest::newRow("up, 2 high") << int(Qt::Key_Up) << QSizeF(30, 2) << -1.0 << false << false << QSizeF(0, -1);
    QTest::newRow("up, 1 high") << int(Qt::Key_Up) << QSizeF(30, 1) << -1.0 << false << false << QSizeF(0, 0);
    QTest::newRow("locked") << int(Qt::Key_Right) << plain << -1.0 << true << false << QSizeF(0, 0);
    QTest::newRow("fixed size") << int(Qt::Key_Down) << plain << -1.0 << false << true << QSizeF(0, 0);
    QTest::newRow("fixed size, locked") << int(Qt::Key_Left) << plain << -1.0 << true << true << QSizeF(0, 0);
}

void TestEditingActions::shiftArrowSizesWithinBounds()
{
    QFETCH(int, arrow);
    QFETCH(QSizeF, size);
    QFETCH(double, edgeGap);
    QFETCH(bool, locked);
    QFETCH(bool, fixedSize);
    QFETCH(QSizeF, change);
    QGraphicsItem *item = add(rectAt(QRectF(QPointF(300, 200), size)));
    if (edgeGap >= 0) {
        const QRectF r = item->sceneBoundingRect();
        if (arrow == Qt::Key_Right)
            item->moveBy(scene->screenRect.right() - edgeGap - r.right(), 0);
        else
            item->moveBy(0, scene->screenRect.bottom() - edgeGap - r.bottom());
    }
    if (fixedSize)
        item->setData(VtlItemData::Kind, int(KIND_FIXED_SIZE));
    item->setFlag(QGraphicsItem::ItemIsMovable, !locked);
    select({item});
    project->saved = true;
    const QRectF before = item->sceneBoundingRect();
    key(arrow, Qt::ShiftModifier);
    const QRectF after = item->sceneBoundingRect();
    QCOMPARE(after.topLeft(), before.topLeft());
    QCOMPARE(after.size() - before.size(), change);
    const bool sized = !change.isNull();
    QCOMPARE(project->undoStack->count(), sized ? 1 : 0);
    QCOMPARE(project->saved, !sized);
}

// While a compile runs or a polygon is being clicked in, the history commands do nothing at
// all: not even the word that the data collection is missing, which would read as the reason.
void TestEditingActions::historyCommandsWaitSilentlyWhileBusy_data()
{
    QTest::addColumn<QString>("road");
    QTest::addColumn<QString>("busy");
    for (const char *road : {"history data", "history trend", "tool button"}) {
        for (const char *busy : {"compiling", "drawing a polygon"})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(road, busy))) << QString(road) << QString(busy);
    }
}

void TestEditingActions::historyCommandsWaitSilentlyWhileBusy()
{
    QFETCH(QString, road);
    QFETCH(QString, busy);
    SystemSettings settings;
    project->systemSettings = &settings;
    int opened = 0;
    for (int kind : {int(KIND_HISTORY_DATA), int(KIND_HISTORY_TREND)}) {
        ItemDialogs::setControlDialog(kind, [&opened](QGraphicsItem *, Project &, QWidget *) -> QGraphicsItem * {
            ++opened;
            return nullptr;
        });
    }
    auto run = [&] {
        if (road == QLatin1String("history data"))
            actions->createhisrecord();
        else if (road == QLatin1String("history trend"))
            actions->createHisTrenddlg();
        else
            actions->on_btn_HisTrend_clicked();
    };
    if (busy == QLatin1String("compiling"))
        project->compiling = true;
    else
        actions->tools().multiPointActive = 1;
    run();
    project->compiling = false;
    actions->tools().multiPointActive = 0;
    QCOMPARE(boxes, QStringList());
    QCOMPARE(opened, 0);
    // Idle again, the same command says why it cannot open.
    run();
    project->systemSettings = nullptr;
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(opened, 0);
}

void TestEditingActions::fittingPicturesTakesTheStaticPictureNotOtherKinds_data()
{
    QTest::addColumn<bool>("staticPicture");
    QTest::addColumn<bool>("fitted");
    QTest::newRow("static picture") << true << true;
    QTest::newRow("picture display") << false << false;
}

void TestEditingActions::fittingPicturesTakesTheStaticPictureNotOtherKinds()
{
    QFETCH(bool, staticPicture);
    QFETCH(bool, fitted);
    QGraphicsScene scene;
    QItemGroup *control = staticPicture ? static_cast<QItemGroup *>(new QStaticPictureItem) : new ImageItem;
    control->addToGroup(new QRectItem(QRectF(0, 0, 100, 80), nullptr));
    QPixmap pixmap(30, 20);
    pixmap.fill(Qt::white);
    auto *part = new QPixmapItem(pixmap, QSize(30, 20));
    part->setPos(10, 10);
    control->addToGroup(part);
    scene.addItem(control);
    const QRectF before = part->sceneBoundingRect();
    EditorActions::fitControlPictures(control);
    if (fitted)
        QCOMPARE(part->sceneBoundingRect(), control->sceneBoundingRect());
    else
        QCOMPARE(part->sceneBoundingRect(), before);
}

#include "tst_editingactions.moc"
