// The screen editor as the user drives it: a project's screen in a shown editing view, the
// editor's commands and QTest mouse events. Every shape is drawn with its tool; items are
// selected, dragged, resized by each handle and duplicated with Ctrl; each gesture is one undo
// step that undoes exactly. The status bar's fields show and take geometry.
#include "common/testenv.h"
#include "common/testmain.h"
#include "core/vtldialogs.h"
#include "editor/editorfixture.h"
#include "core/globals.h"
#include "core/startup.h"
#include "editor/vtldrawscene.h"
#include "editor/vtldrawselecttool.h"
#include "editor/vtldrawtools.h"
#include "items/qarcbasicitem.h"
#include "items/qarcitem.h"
#include "items/qelipsebasicitem.h"
#include "items/qfoldlinebasicitem.h"
#include "items/qfoldlineitem.h"
#include "items/qfreelinebasicitem.h"
#include "format/itemkinds.h"
#include "items/qitemgroup.h"
#include "items/vtlitemdata.h"
#include "items/qlinebasicitem.h"
#include "items/qlinecirclebasicitem.h"
#include "items/qpolygonbasicitem.h"
#include "items/qrectbasicitem.h"
#include "items/qrectitem.h"
#include "items/qroundedrectbasic.h"
#include "items/vtldrawhandlelayer.h"

#include <QGraphicsView>
#include <QPainter>
#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>
#include <cmath>

class TestScreenEditor : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void drawDragShapes_data();
    void drawDragShapes();
    void drawPointShapes_data();
    void drawPointShapes();
    void drawFreeAndCurveLines();
    void dragMovesOneUndoStep();
    void moveListsEachItemOnce_data();
    void moveListsEachItemOnce();
    void resizeByEachHandle_data();
    void resizeByEachHandle();
    void resizeGroupScalesChildren();
    void arcAngleHandlesFollowTheirAngles();
    void handlesShownWhereTheItemIsDuringADrag_data();
    void handlesShownWhereTheItemIsDuringADrag();
    void reshapeLineAndPolygon();
    void ctrlDuplicate();
    void editsRefusedWhileCompiling();
    void statusTexts();
    void statusAfterARelease_data();
    void statusAfterARelease();
    void statusBoxTakesTheScreenEdge();
    void clickOnAGroupOffersUngroup();
    void ungroupOnlyForAUserGroup_data();
    void ungroupOnlyForAUserGroup();
    void languageComboSwitchesControls_data();
    void languageComboSwitchesControls();
    void clickRepaintsThePreviewAndShowsTheFields();
    void pointShapesGetVertexHandles_data();
    void pointShapesGetVertexHandles();
    void typedGeometry();
    void handlesGoWithTheirItem();
    void handlesDrawnByOneLayer();
    void handlesFollowTheSelection();
    void releaseHidesTheSquaresItDeselects();
    void releaseSnapsTheSelectionsEdge_data();
    void releaseSnapsTheSelectionsEdge();
    void releaseSnapsToATopOnePixelAbove_data();
    void releaseSnapsToATopOnePixelAbove();
    void groupDragLeavesSquaresWhereShown_data();
    void groupDragLeavesSquaresWhereShown();
    void resizeByAHandleAfterAMove_data();
    void resizeByAHandleAfterAMove();

private:
    QPoint at(QPointF scenePos) const { return view->mapFromScene(scenePos); }
    void press(QPointF p, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {})
    {
        QTest::mousePress(view->viewport(), b, m, at(p));
    }
    // A move with the button held goes through QTest; a hovering one (QTest would only warp
    // the cursor) is sent as the window system sends it.
    void moveTo(QPointF p)
    {
        if (QTestPrivate::qtestMouseButtons != Qt::NoButton) {
            QTest::mouseMove(view->viewport(), at(p));
            return;
        }
        const QPoint local = at(p);
        QMouseEvent hover(QEvent::MouseMove, local, view->viewport()->mapToGlobal(local), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &hover);
    }
    void release(QPointF p, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {})
    {
        QTest::mouseRelease(view->viewport(), b, m, at(p));
    }
    // Press, a few moves on the way, release.
    void drag(QPointF from, QPointF to, Qt::KeyboardModifiers m = {})
    {
        press(from, Qt::LeftButton, m);
        for (int i = 1; i <= 4; ++i)
            moveTo(from + (to - from) * i / 4.0);
        release(to, Qt::LeftButton, m);
    }
    QGraphicsItem *drawRect(QRectF r)
    {
        actions->OnDrawRect();
        drag(r.topLeft(), r.bottomRight());
        return scene->selectedItems().value(0);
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

    TestEnv *env = nullptr;
    EditorFixture *f = nullptr;
    EditorActions *actions = nullptr;
    TestFrame *frame = nullptr;
    Project *project = nullptr;
    VtlDrawScene *scene = nullptr;
    QGraphicsView *view = nullptr;
};

void TestScreenEditor::initTestCase()
{
    env = new TestEnv;
    englishUi = false;
    Startup::registerMetaTypes();
    f = new EditorFixture;
    actions = &f->actions;
    frame = &f->frame;
    project = &f->project;
    scene = f->scene;
    view = &f->view;
    view->resize(1200, 800);
    view->show();
    QVERIFY(QTest::qWaitForWindowActive(view));
    view->setFocus();
    QVERIFY(scene->isActive());
}

// Through the scene's host: a release repaints the window's preview once, and a rectangle's
// fields are written without putting their cursors home (only an arc's are).
void TestScreenEditor::clickRepaintsThePreviewAndShowsTheFields()
{
    auto *item = new QRectItem(QRectF(300, 300, 40, 20), nullptr);
    item->setFlag(QGraphicsItem::ItemIsSelectable, true);
    scene->addItemWithZ(item);
    frame->cursorsHome = true;
    const int before = frame->repaints;
    press(QPointF(320, 310));
    release(QPointF(320, 310));
    QVERIFY(item->isSelected());
    QCOMPARE(frame->repaints, before + 1);
    QCOMPARE(frame->fields[EditorHost::FieldX], QStringLiteral("300.0"));
    QVERIFY(!frame->cursorsHome);
    scene->removeItemAndTrackers(item);
    delete item;
}

void TestScreenEditor::init()
{
    for (VtlDrawTool *tool : actions->tools().all())
        tool->endDrawing(scene);
    project->undoStack->clear();
    scene->clearSelection();
    qDeleteAll(shapes());
    actions->tools().currentType = 0;
    actions->tools().multiPointActive = 0;
    project->compiling = false;
    englishUi = false;
}

void TestScreenEditor::cleanupTestCase()
{
    delete f;
    delete env;
}

// Each drag tool turns one press, drag and release into one shape, selected, on top, and
// one undo step that takes it away and puts it back.
void TestScreenEditor::drawDragShapes_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<int>("type");
    QTest::addColumn<QRectF>("expected"); // the shape's own rectangle in the scene

    QTest::newRow("rectangle") << int(VtlDrawTool::Rect) << int(QRectBasicItem::Type) << QRectF(100, 100, 200, 150);
    QTest::newRow("ellipse") << int(VtlDrawTool::Ellipse) << int(QElipseBasicItem::Type) << QRectF(100, 100, 200, 150);
    QTest::newRow("rounded") << int(VtlDrawTool::RoundedRect) << int(QRoundedRectBasic::Type) << QRectF(100, 100, 200, 150);
    // An arc stays square: the larger of the two sides.
    QTest::newRow("arc") << int(VtlDrawTool::Arc) << int(QArcBasicItem::Type) << QRectF(100, 100, 200, 200);
    QTest::newRow("line") << int(VtlDrawTool::Line) << int(QLineBasicItem::Type) << QRectF(100, 100, 200, 150);
}

void TestScreenEditor::drawDragShapes()
{
    QFETCH(int, tool);
    QFETCH(int, type);
    QFETCH(QRectF, expected);

    QGraphicsItem *older = drawRect(QRectF(500, 300, 50, 50));
    project->undoStack->clear();

    actions->tools().currentType = tool;
    drag(QPointF(100, 100), QPointF(300, 250));

    QCOMPARE(actions->tools().currentType, 0);
    QCOMPARE(shapes().size(), 2);
    QGraphicsItem *item = scene->selectedItems().value(0);
    QVERIFY(item);
    QCOMPARE(item->type(), type);
    QVERIFY(item->zValue() > older->zValue());
    QVERIFY(item->flags() & QGraphicsItem::ItemIsMovable);
    QRectF own = item->sceneBoundingRect();
    if (auto *arc = dynamic_cast<QArcItem *>(item))
        own = arc->mapRectToScene(arc->rect());
    else if (auto *ellipse = dynamic_cast<QGraphicsEllipseItem *>(item))
        own = ellipse->mapRectToScene(ellipse->rect());
    else if (auto *line = dynamic_cast<QGraphicsPathItem *>(item))
        own = line->mapRectToScene(line->path().controlPointRect());
    QCOMPARE(own, expected);
    // No rubber rectangle stays behind.
    QCOMPARE(actions->tools().findTool(VtlDrawTool::Rect)->rubberItem, nullptr);

    QCOMPARE(project->undoStack->count(), 1);
    const QRectF drawn = item->sceneBoundingRect();
    project->undoStack->undo();
    QVERIFY(!item->scene());
    QCOMPARE(shapes().size(), 1);
    project->undoStack->redo();
    QCOMPARE(item->scene(), scene);
    QVERIFY(item->isSelected());
    QCOMPARE(item->sceneBoundingRect(), drawn);
    QVERIFY(item->zValue() > older->zValue());
}

void TestScreenEditor::drawPointShapes_data()
{
    QTest::addColumn<int>("tool");
    QTest::newRow("polygon") << int(VtlDrawTool::Polygon);
    QTest::newRow("polyline") << int(VtlDrawTool::FoldLine);
}

// Left clicks fix points, the right click ends the shape where the pointer last moved.
void TestScreenEditor::drawPointShapes()
{
    QFETCH(int, tool);
    actions->tools().currentType = tool;
    const QList<QPointF> clicks{{100, 100}, {200, 120}, {180, 220}};
    for (const QPointF &p : clicks) {
        moveTo(p);
        press(p);
        release(p);
    }
    // A drawing action in the middle of the shape changes nothing.
    actions->OnDrawRect();
    QCOMPARE(actions->tools().currentType, tool);
    moveTo(QPointF(90, 200));
    press(QPointF(90, 200), Qt::RightButton);
    release(QPointF(90, 200), Qt::RightButton);

    QCOMPARE(actions->tools().currentType, 0);
    QCOMPARE(actions->tools().multiPointActive, 0);
    QCOMPARE(shapes().size(), 1);
    QGraphicsItem *item = shapes().first();
    QPolygonF points;
    if (auto *polygon = dynamic_cast<QGraphicsPolygonItem *>(item))
        points = polygon->mapToScene(polygon->polygon());
    else
        points = item->mapToScene(static_cast<QGraphicsPathItem *>(item)->path().toSubpathPolygons().first());
    QCOMPARE(points, QPolygonF({{100, 100}, {200, 120}, {180, 220}, {90, 200}}));
    QCOMPARE(VtlDrawScene::drawBase(item)->handles.size(), 4);

    // The whole shape is one undo step.
    QCOMPARE(project->undoStack->count(), 1);
    project->undoStack->undo();
    QVERIFY(shapes().isEmpty());
    project->undoStack->redo();
    QCOMPARE(shapes().size(), 1);
    QVERIFY(item->isSelected());
}

void TestScreenEditor::drawFreeAndCurveLines()
{
    // Free line: the press point and one point in four moves.
    actions->tools().currentType = VtlDrawTool::FreeLine;
    press(QPointF(50, 50));
    for (int i = 1; i <= 9; ++i)
        moveTo(QPointF(50 + 10 * i, 50 + 3 * i));
    release(QPointF(140, 77));
    QCOMPARE(actions->tools().currentType, 0);
    QCOMPARE(shapes().size(), 1);
    auto *free = dynamic_cast<QFreeLineBasicItem *>(shapes().first());
    QVERIFY(free);
    QCOMPARE(VtlDrawScene::drawBase(free)->handles.size(), 3);
    QCOMPARE(project->undoStack->count(), 1);

    // Curve line: a click at A, a press at B dragged by 30 makes a cubic A..B.
    project->undoStack->clear();
    qDeleteAll(shapes());
    actions->tools().currentType = VtlDrawTool::LineCircle;
    const QPointF a(100, 300), b(200, 300);
    press(a);
    release(a);
    press(b);
    for (int i = 1; i <= 3; ++i)
        moveTo(b + QPointF(10 * i, 0));
    release(b + QPointF(30, 0));
    press(QPointF(300, 350), Qt::RightButton);
    release(QPointF(300, 350), Qt::RightButton);
    QCOMPARE(actions->tools().currentType, 0);
    QCOMPARE(actions->tools().multiPointActive, 0);
    QCOMPARE(shapes().size(), 1);
    auto *curve = dynamic_cast<QLineCircleBasicItem *>(shapes().first());
    QVERIFY(curve);
    QVERIFY(curve->isSelected());
    const QPainterPath path = curve->path();
    QCOMPARE(path.elementCount(), 4); // moveTo(A), cubicTo(A, K, B)
    QVERIFY(path.elementAt(1).isCurveTo());
    QCOMPARE(QPointF(path.elementAt(1)), a);
    QCOMPARE(QPointF(path.elementAt(2)), b - QPointF(30, 0));
    QCOMPARE(QPointF(path.elementAt(3)), b);
    QCOMPARE(project->undoStack->count(), 1);
    project->undoStack->undo();
    QVERIFY(!curve->scene());
    project->undoStack->redo();
    QCOMPARE(curve->scene(), scene);
}

void TestScreenEditor::dragMovesOneUndoStep()
{
    QGraphicsItem *rect = drawRect(QRectF(100, 100, 100, 80));
    project->undoStack->clear();
    const QPointF before = rect->pos();
    drag(QPointF(150, 140), QPointF(210, 170));
    QCOMPARE(rect->pos(), before + QPointF(60, 30));
    QCOMPARE(project->undoStack->count(), 1);
    // Handles follow the item.
    VtlDrawItemBase *base = VtlDrawScene::drawBase(rect);
    QCOMPARE(static_cast<QGraphicsRectItem *>(base->handles.at(0))->rect().center(),
             rect->sceneBoundingRect().topLeft() + QPointF(-0.5, -0.5));
    project->undoStack->undo();
    QCOMPARE(rect->pos(), before);
    project->undoStack->redo();
    QCOMPARE(rect->pos(), before + QPointF(60, 30));

    // A click that does not move records nothing.
    press(QPointF(200, 160));
    release(QPointF(200, 160));
    QCOMPARE(project->undoStack->count(), 1);

    // Dragged past the left screen edge, the item comes back flush with it.
    project->undoStack->clear();
    drag(QPointF(200, 160), QPointF(20, 160));
    QCOMPARE(rect->sceneBoundingRect().left(), 0.0);
}

// The move a drag announces lists each recorded item once, with the place it had at the press:
// the pressed item is recorded after the selection, as itself or as a part of a control.
void TestScreenEditor::moveListsEachItemOnce_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("onPart");
    QTest::newRow("one, pressed") << 1 << false;
    QTest::newRow("two, one pressed") << 2 << false;
    QTest::newRow("a control, its part pressed") << 1 << true;
}

void TestScreenEditor::moveListsEachItemOnce()
{
    QFETCH(int, selected);
    QFETCH(bool, onPart);
    QList<QGraphicsItem *> items;
    QGraphicsItem *part = nullptr;
    if (onPart) {
        auto *group = new QItemGroup;
        part = new QRectItem(QRectF(100, 100, 80, 60), nullptr);
        group->addToGroup(part);
        group->setFlag(QGraphicsItem::ItemIsMovable, true);
        group->setFlag(QGraphicsItem::ItemIsSelectable, true);
        scene->addItemWithZ(group);
        items << group;
    } else {
        items << drawRect(QRectF(100, 100, 80, 60)) << drawRect(QRectF(300, 140, 90, 50));
    }
    scene->clearSelection();
    for (int i = 0; i < selected; ++i)
        items.at(i)->setSelected(true);
    QList<QPointF> before;
    for (QGraphicsItem *item : std::as_const(items))
        before << item->pos();
    QSignalSpy moves(scene, &VtlDrawScene::itemsMoved);
    drag(QPointF(140, 130), QPointF(180, 160));
    QCOMPARE(moves.count(), 1);
    const auto listed = moves.at(0).at(1).value<QList<QGraphicsItem *>>();
    const auto old = moves.at(0).at(2).value<QList<QPointF>>();
    QCOMPARE(old.size(), listed.size());
    QCOMPARE(QSet<QGraphicsItem *>(listed.begin(), listed.end()).size(), listed.size());
    for (int i = 0; i < selected; ++i) {
        QVERIFY(listed.contains(items.at(i)));
        QCOMPARE(old.at(listed.indexOf(items.at(i))), before.at(i));
        QCOMPARE(items.at(i)->pos(), before.at(i) + QPointF(40, 30));
    }
    // The pressed part is recorded too, where it stays inside its control.
    if (part) {
        QVERIFY(listed.contains(part));
        QCOMPARE(old.at(listed.indexOf(part)), part->pos());
    }
}

void TestScreenEditor::resizeByEachHandle_data()
{
    QTest::addColumn<int>("handle");
    for (int h = 1; h <= 8; ++h)
        QTest::newRow(qPrintable(QStringLiteral("handle %1").arg(h))) << h;
}

void TestScreenEditor::resizeByEachHandle()
{
    QFETCH(int, handle);
    QGraphicsItem *rect = drawRect(QRectF(200, 150, 200, 100));
    project->undoStack->clear();
    auto *base = VtlDrawScene::drawBase(rect);
    const QRectF r0 = rect->sceneBoundingRect();
    const QPointF grab = base->handlePos(handle, r0);
    const QPointF to = grab + QPointF(24, -16);
    drag(grab, to);

    const QRectF expected = base->resizeByHandle(handle, to, r0, false).normalized();
    QCOMPARE(rect->sceneBoundingRect(), expected);
    QCOMPARE(project->undoStack->count(), 1);
    QCOMPARE(static_cast<QGraphicsRectItem *>(base->handles.at(4))->rect().center(),
             expected.bottomRight() + QPointF(-0.5, -0.5));
    project->undoStack->undo();
    QCOMPARE(rect->sceneBoundingRect(), r0);
    project->undoStack->redo();
    QCOMPARE(rect->sceneBoundingRect(), expected);
}

// The arc's two angle handles sit on its ends: a drag of either turns that end, leaves the
// arc's rectangle as it was, and every handle ends where its item now puts it.
void TestScreenEditor::arcAngleHandlesFollowTheirAngles()
{
    actions->tools().currentType = VtlDrawTool::Arc;
    drag(QPointF(100, 100), QPointF(300, 300));
    auto *arc = dynamic_cast<QArcItem *>(scene->selectedItems().value(0));
    QVERIFY(arc);
    VtlDrawItemBase *base = VtlDrawScene::drawBase(arc);
    QCOMPARE(base->handles.size(), 10);
    const QRectF frame = arc->mapRectToScene(arc->rect());
    const QPointF centre = frame.center();
    for (int handle : {9, 10}) {
        const double startBefore = arc->startAngle();
        const double spanBefore = arc->spanAngle();
        const QPointF grab = base->handlePos(handle, frame);
        // Over to the left of the centre, a little below it: another angle than either end's.
        drag(grab, centre + QPointF(-80, 30));
        QVERIFY(arc->startAngle() != startBefore || arc->spanAngle() != spanBefore);
        QCOMPARE(arc->mapRectToScene(arc->rect()), frame);
        for (int h = 1; h <= 10; ++h) {
            const QPointF p = base->handlePos(h, frame);
            QCOMPARE(static_cast<QGraphicsRectItem *>(base->handles.at(h - 1))->rect(),
                     QRectF(p.x() - 3, p.y() - 3, 5, 5));
        }
    }
}

void TestScreenEditor::handlesShownWhereTheItemIsDuringADrag_data()
{
    QTest::addColumn<QString>("before");
    QTest::newRow("just drawn") << QString();
    QTest::newRow("after a drag") << QStringLiteral("drag");
    QTest::newRow("after a drag and its undo") << QStringLiteral("undo");
    QTest::newRow("after a drag, its undo and redo") << QStringLiteral("redo");
}

// During a drag the handles are drawn over the item at each step (shifted as a whole where
// only the item moved), whatever placed them last: the drawing tool, a drag, an undo or redo.
void TestScreenEditor::handlesShownWhereTheItemIsDuringADrag()
{
    QFETCH(QString, before);
    QGraphicsItem *rect = drawRect(QRectF(100, 100, 100, 80));
    if (!before.isEmpty())
        drag(QPointF(150, 140), QPointF(210, 170));
    if (before == QLatin1String("undo") || before == QLatin1String("redo"))
        project->undoStack->undo();
    if (before == QLatin1String("redo"))
        project->undoStack->redo();
    VtlDrawItemBase *base = VtlDrawScene::drawBase(rect);
    const QPointF from = rect->sceneBoundingRect().center();
    press(from);
    for (const QPointF by : {QPointF(20, 10), QPointF(45, 25), QPointF(70, 40)}) {
        moveTo(from + by);
        const QRectF r = rect->sceneBoundingRect();
        QCOMPARE(r.center(), from + by);
        for (int h = 1; h <= base->handles.size(); ++h) {
            const QPointF p = base->handlePos(h, r);
            const QRectF shown = static_cast<QGraphicsRectItem *>(base->handles.at(h - 1))->rect().translated(base->trackerShift());
            QCOMPARE(shown, QRectF(p.x() - 3, p.y() - 3, 5, 5));
        }
    }
    release(from + QPointF(70, 40));
}

void TestScreenEditor::resizeGroupScalesChildren()
{
    auto *group = new QItemGroup;
    auto *a = new QRectItem(QRectF(0, 0, 100, 50), nullptr);
    auto *b = new QRectItem(QRectF(100, 50, 100, 50), nullptr);
    group->addToGroup(a);
    group->addToGroup(b);
    group->setPos(100, 100);
    group->setFlag(QGraphicsItem::ItemIsMovable, true);
    group->setFlag(QGraphicsItem::ItemIsSelectable, true);
    scene->addItemWithZ(group);
    group->createTrackers(1, scene, group->sceneBoundingRect());
    group->setSelected(true);

    const QRectF r0 = group->sceneBoundingRect();
    drag(r0.bottomRight(), r0.bottomRight() + QPointF(200, 100));
    // The bottom-right handle scales about the top-left corner.
    QCOMPARE(group->sceneBoundingRect(), QRectF(r0.topLeft(), r0.size() * 2));
    QCOMPARE(b->sceneBoundingRect(), QRectF(300, 200, 200, 100));
    QCOMPARE(project->undoStack->count(), 1);
    project->undoStack->undo();
    QCOMPARE(group->sceneBoundingRect(), r0);
    QCOMPARE(b->sceneBoundingRect(), QRectF(200, 150, 100, 50));
}

void TestScreenEditor::reshapeLineAndPolygon()
{
    actions->tools().currentType = VtlDrawTool::Line;
    drag(QPointF(100, 100), QPointF(300, 100));
    auto *line = dynamic_cast<QLineBasicItem *>(scene->selectedItems().value(0));
    QVERIFY(line);
    project->undoStack->clear();
    const QPainterPath before = line->path();
    drag(QPointF(300, 100), QPointF(320, 160));
    QCOMPARE(line->mapToScene(QPointF(line->path().elementAt(1))), QPointF(320, 160));
    QCOMPARE(project->undoStack->count(), 1);
    project->undoStack->undo();
    QCOMPARE(line->path(), before);

    actions->tools().currentType = VtlDrawTool::Polygon;
    for (const QPointF &p : {QPointF(400, 100), QPointF(500, 100)}) {
        moveTo(p);
        press(p);
        release(p);
    }
    moveTo(QPointF(450, 200));
    press(QPointF(450, 200), Qt::RightButton);
    release(QPointF(450, 200), Qt::RightButton);
    auto *polygon = dynamic_cast<QPolygonBasicItem *>(scene->selectedItems().value(0));
    QVERIFY(polygon);
    project->undoStack->clear();
    const QPolygonF shape = polygon->polygon();
    drag(QPointF(450, 200), QPointF(460, 260));
    QCOMPARE(polygon->mapToScene(polygon->polygon().at(2)), QPointF(460, 260));
    QCOMPARE(project->undoStack->count(), 1);
    project->undoStack->undo();
    QCOMPARE(polygon->polygon(), shape);
}

void TestScreenEditor::ctrlDuplicate()
{
    QGraphicsItem *rect = drawRect(QRectF(100, 100, 100, 80));
    project->undoStack->clear();
    const int id = VtlDrawScene::drawBase(rect)->itemId;
    const QPointF before = rect->pos();
    drag(QPointF(150, 140), QPointF(250, 200), Qt::ControlModifier);

    QCOMPARE(shapes().size(), 2);
    QCOMPARE(rect->pos(), before);
    QGraphicsItem *copy = scene->selectedItems().value(0);
    QVERIFY(copy && copy != rect);
    QCOMPARE(copy->sceneBoundingRect(), rect->sceneBoundingRect().translated(100, 60));
    QVERIFY(copy->zValue() > rect->zValue());
    // A copy is a new item of the project.
    QVERIFY(VtlDrawScene::drawBase(copy)->itemId != id);
    // Duplicating and dragging the copy is one step.
    QCOMPARE(project->undoStack->count(), 1);
    project->undoStack->undo();
    QVERIFY(!copy->scene());
    QCOMPARE(shapes().size(), 1);
    project->undoStack->redo();
    QCOMPARE(copy->sceneBoundingRect(), rect->sceneBoundingRect().translated(100, 60));
}

// The compile thread reads the items: no gesture or field changes them meanwhile.
void TestScreenEditor::editsRefusedWhileCompiling()
{
    QGraphicsItem *rect = drawRect(QRectF(100, 100, 100, 80));
    project->undoStack->clear();
    const QRectF r0 = rect->sceneBoundingRect();
    project->compiling = true;
    drag(QPointF(150, 140), QPointF(250, 200));
    drag(r0.bottomRight(), r0.bottomRight() + QPointF(40, 40));
    frame->fields[EditorHost::FieldX] = QStringLiteral("300");
    actions->changeItem_x();
    frame->fields[EditorHost::FieldWidth] = QStringLiteral("30");
    actions->changeItem_w();
    actions->tools().currentType = VtlDrawTool::Rect;
    drag(QPointF(400, 300), QPointF(500, 400));
    QCOMPARE(rect->sceneBoundingRect(), r0);
    QCOMPARE(shapes().size(), 1);
    QCOMPARE(project->undoStack->count(), 0);
    project->compiling = false;
}

void TestScreenEditor::statusTexts()
{
    actions->tools().currentType = VtlDrawTool::Polygon;
    for (const QPointF &p : {QPointF(100, 100), QPointF(200, 100)}) {
        moveTo(p);
        press(p);
        release(p);
    }
    moveTo(QPointF(150, 200));
    press(QPointF(150, 200), Qt::RightButton);
    release(QPointF(150, 200), Qt::RightButton);
    QGraphicsItem *polygon = scene->selectedItems().value(0);
    QVERIFY(polygon);
    scene->clearSelection();
    polygon->setSelected(true);
    QCOMPARE(frame->typeText, QStringLiteral("多边形"));
    englishUi = true;
    scene->clearSelection();
    polygon->setSelected(true);
    QCOMPARE(frame->typeText, QStringLiteral("Polygon"));
    QCOMPARE(frame->fields[EditorHost::FieldX], QStringLiteral("100.0"));
    QCOMPARE(frame->fields[EditorHost::FieldWidth], QStringLiteral("100.0"));

    // Two items: the box leaves out the left edge that lies off the screen.
    auto *a = new QRectItem(QRectF(10, 20, 30, 40), nullptr);
    auto *b = new QRectItem(QRectF(-5, 50, 20, 10), nullptr);
    scene->addItemWithZ(a);
    scene->addItemWithZ(b);
    scene->clearSelection();
    a->setSelected(true);
    b->setSelected(true);
    QCOMPARE(frame->typeText, QStringLiteral("GraphicsGroup"));
    QCOMPARE(frame->fields[EditorHost::FieldX], QStringLiteral("10.0"));
    QCOMPARE(frame->fields[EditorHost::FieldY], QStringLiteral("20.0"));
    QCOMPARE(frame->fields[EditorHost::FieldWidth], QStringLiteral("30.0"));
    QCOMPARE(frame->fields[EditorHost::FieldHeight], QStringLiteral("40.0"));

    // A plain group shows its type name.
    auto *group = new QItemGroup;
    group->addToGroup(new QRectItem(QRectF(300, 300, 10, 10), nullptr));
    group->setFlag(QGraphicsItem::ItemIsSelectable, true);
    scene->addItemWithZ(group);
    scene->clearSelection();
    group->setSelected(true);
    QCOMPARE(frame->typeText, QStringLiteral("Composite figure"));

    // The pointer position in the status bar.
    moveTo(QPointF(12, 34));
    QCOMPARE(frame->pointerText, QStringLiteral("x=12,y=34"));
}

// The status shows where a release left the selection, written once for the turn of the
// event loop that brought the release; a geometry field being typed in keeps its text.
void TestScreenEditor::statusAfterARelease_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("typing");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("one") << 1 << false << QStringList{"140.0", "130.0", "80.0", "60.0"};
    QTest::newRow("two") << 2 << false << QStringList{"140.0", "130.0", "290.0", "90.0"};
    QTest::newRow("two, typing") << 2 << true << QStringList{"typed", "typed", "typed", "typed"};
}

void TestScreenEditor::statusAfterARelease()
{
    QFETCH(int, count);
    QFETCH(bool, typing);
    QFETCH(QStringList, shown);
    QGraphicsItem *a = drawRect(QRectF(100, 100, 80, 60));
    QGraphicsItem *b = drawRect(QRectF(300, 140, 90, 50));
    scene->clearSelection();
    a->setSelected(true);
    b->setSelected(count == 2);
    QCoreApplication::processEvents();
    press(QPointF(150, 130));
    for (int i = 1; i <= 4; ++i)
        moveTo(QPointF(150, 130) + QPointF(10, 7.5) * i);
    QCoreApplication::processEvents();
    frame->fieldFocus = typing;
    for (QString &text : frame->fields)
        text = QStringLiteral("typed");
    frame->geometryWrites = 0;
    release(QPointF(190, 160));
    QCoreApplication::processEvents();
    frame->fieldFocus = false;
    QCOMPARE(a->sceneBoundingRect().topLeft(), QPointF(140, 130));
    const QStringList fields{frame->fields[EditorHost::FieldX], frame->fields[EditorHost::FieldY],
                             frame->fields[EditorHost::FieldWidth], frame->fields[EditorHost::FieldHeight]};
    QCOMPARE(fields, shown);
    QCOMPARE(frame->geometryWrites, typing ? 0 : 1);
}

// The box of a multiple selection takes an item whose edge lies on the screen's edge.
void TestScreenEditor::statusBoxTakesTheScreenEdge()
{
    auto *a = new QRectItem(QRectF(0, 0, 30, 40), nullptr);
    auto *b = new QRectItem(QRectF(50, 60, 20, 10), nullptr);
    scene->addItemWithZ(a);
    scene->addItemWithZ(b);
    scene->clearSelection();
    a->setSelected(true);
    b->setSelected(true);
    QCOMPARE(frame->typeText, QStringLiteral("图形组"));
    const QStringList fields{frame->fields[EditorHost::FieldX], frame->fields[EditorHost::FieldY],
                             frame->fields[EditorHost::FieldWidth], frame->fields[EditorHost::FieldHeight]};
    QCOMPARE(fields, (QStringList{"0.0", "0.0", "70.0", "70.0"}));
}

// A click on a group made of the selection offers its ungrouping.
void TestScreenEditor::clickOnAGroupOffersUngroup()
{
    drawRect(QRectF(100, 100, 80, 60));
    drawRect(QRectF(200, 100, 80, 60));
    scene->selectAllItems();
    actions->OnGroupItem();
    QGraphicsItem *group = scene->selectedItems().value(0);
    QVERIFY(group);
    QCOMPARE(scene->selectedItems().size(), 1);
    frame->actionOn[EditorHost::UngroupAction] = false;
    press(QPointF(140, 130));
    release(QPointF(140, 130));
    QCOMPARE(scene->selectedItems(), QList<QGraphicsItem *>{group});
    QVERIFY(frame->actionOn[EditorHost::UngroupAction]);
}

// Ungroup is offered for, and takes apart, one user group only: with nothing, a shape or a
// plain group selected it stays off and pushes no step.
void TestScreenEditor::ungroupOnlyForAUserGroup_data()
{
    QTest::addColumn<int>("selection"); // 0 nothing, 1 a rectangle, 2 a plain group, 3 a user group
    QTest::addColumn<bool>("offered");
    QTest::newRow("nothing") << 0 << false;
    QTest::newRow("rectangle") << 1 << false;
    QTest::newRow("plain group") << 2 << false;
    QTest::newRow("user group") << 3 << true;
}

void TestScreenEditor::ungroupOnlyForAUserGroup()
{
    QFETCH(int, selection);
    QFETCH(bool, offered);
    QGraphicsItem *a = drawRect(QRectF(100, 100, 80, 60));
    drawRect(QRectF(200, 100, 80, 60));
    scene->clearSelection();
    if (selection == 1)
        a->setSelected(true);
    if (selection >= 2) {
        scene->selectAllItems();
        actions->OnGroupItem();
        QGraphicsItem *group = scene->selectedItems().value(0);
        QVERIFY(group);
        if (selection == 2)
            group->setData(VtlItemData::Kind, KIND_GROUP);
    }
    frame->actionOn[EditorHost::UngroupAction] = !offered;
    actions->OnSingleClickItem();
    QCOMPARE(frame->actionOn[EditorHost::UngroupAction], offered);
    const int steps = project->undoStack->count();
    frame->actionOn[EditorHost::MultiCopyAction] = true;
    actions->OnDisGroupItem();
    QCOMPARE(project->undoStack->count(), steps + (offered ? 1 : 0));
    // The group taken apart leaves several items: nothing to copy many times.
    QCOMPARE(frame->actionOn[EditorHost::MultiCopyAction], !offered);
}

namespace {
struct LanguageNoter : QItemGroup
{
    QList<int> seen;
    void changeLanguage(int language) override { seen << language; }
};
} // namespace

// The language combo switches every control, a one-language project's too; with no combo, or
// before the project's texts are set up, it switches none.
void TestScreenEditor::languageComboSwitchesControls_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<bool>("ready");
    QTest::addColumn<bool>("switched");
    QTest::newRow("one language") << 1 << true << true;
    QTest::newRow("three languages") << 3 << true << true;
    QTest::newRow("no combo") << 0 << true << false;
    QTest::newRow("texts not ready") << 3 << false << false;
}

void TestScreenEditor::languageComboSwitchesControls()
{
    QFETCH(int, entries);
    QFETCH(bool, ready);
    QFETCH(bool, switched);
    auto *control = new LanguageNoter;
    scene->addItemWithZ(control, -1);
    frame->languages = entries;
    frame->language = entries - 1;
    actions->languageTextsReady = ready;
    actions->onFrmLanguageChange(frame->language);
    QCOMPARE(control->seen, switched ? QList<int>{entries - 1} : QList<int>{});
    actions->languageTextsReady = false;
    frame->languages = 0;
    frame->language = 0;
}

// Lines and polylines, of the screen's own and stand-alone, get a square on each point.
void TestScreenEditor::pointShapesGetVertexHandles_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("polyline") << 0;
    QTest::newRow("stand-alone polyline") << 1;
    QTest::newRow("stand-alone line") << 2;
}

void TestScreenEditor::pointShapesGetVertexHandles()
{
    QFETCH(int, kind);
    QPainterPath path(QPointF(100, 100));
    path.lineTo(200, 150);
    if (kind != 2)
        path.lineTo(260, 100);
    QGraphicsItem *item = kind == 0 ? static_cast<QGraphicsItem *>(new QFoldLineItem(path, nullptr))
                          : kind == 1 ? static_cast<QGraphicsItem *>(new QFoldLineBasicItem(path, nullptr))
                                      : static_cast<QGraphicsItem *>(new QLineBasicItem(path, nullptr));
    item->setFlag(QGraphicsItem::ItemIsSelectable, true);
    scene->addItemWithZ(item);
    scene->clearSelection();
    item->setSelected(true);
    VtlDrawItemBase *base = VtlDrawScene::drawBase(item);
    QVERIFY(base);
    const QPolygonF points = path.toSubpathPolygons().first();
    QCOMPARE(base->handles.size(), points.size());
    for (int i = 0; i < points.size(); ++i) {
        const auto *square = dynamic_cast<QGraphicsRectItem *>(base->handles.at(i));
        QVERIFY(square);
        QVERIFY(square->rect().adjusted(-1, -1, 1, 1).contains(points.at(i)));
    }
}

void TestScreenEditor::typedGeometry()
{
    QGraphicsItem *rect = drawRect(QRectF(100, 100, 100, 80));
    project->undoStack->clear();
    actions->OnSingleClickItem();
    QVERIFY(frame->fieldsEnabled);

    frame->fields[EditorHost::FieldX] = QStringLiteral("5000");
    actions->changeItem_x();
    QCOMPARE(rect->sceneBoundingRect().left(), 700.0);
    QCOMPARE(project->undoStack->count(), 1);
    frame->fields[EditorHost::FieldX] = QStringLiteral("-3");
    actions->changeItem_x();
    QCOMPARE(rect->sceneBoundingRect().left(), 0.0);
    // The same value again is no step.
    actions->changeItem_x();
    QCOMPARE(project->undoStack->count(), 2);

    // A text that is no number is no size: refused with the reason, nothing changes.
    const QSizeF size = rect->sceneBoundingRect().size();
    QStringList refusals;
    VtlDialogs::setBoxAnswerer([&refusals](const VtlDialogs::BoxRequest &r) { return refusals << r.text, int(QMessageBox::Ok); });
    frame->fields[EditorHost::FieldWidth] = QStringLiteral("abc");
    actions->changeItem_w();
    VtlDialogs::setBoxAnswerer({});
    QCOMPARE(refusals, QStringList{QStringLiteral("宽度至少为1。")});
    QCOMPARE(rect->sceneBoundingRect().size(), size);
    QCOMPARE(project->undoStack->count(), 2);
    project->undoStack->undo();
    project->undoStack->undo();
    QCOMPARE(rect->sceneBoundingRect().topLeft(), QPointF(100, 100));

    // A rounded rectangle is placed by its pen, as stored files expect.
    actions->tools().currentType = VtlDrawTool::RoundedRect;
    drag(QPointF(300, 300), QPointF(400, 380));
    auto *rounded = dynamic_cast<QRoundedRectBasic *>(scene->selectedItems().value(0));
    QVERIFY(rounded);
    rounded->setLineWidth(2);
    frame->fields[EditorHost::FieldX] = QStringLiteral("10");
    actions->changeItem_x();
    QCOMPARE(rounded->x(), 10 + 2 / 1.958);
    frame->fields[EditorHost::FieldY] = QStringLiteral("10");
    actions->changeItem_y();
    QCOMPARE(rounded->y(), 10 + 2 / 1.98);

    // With two items selected the fields are off.
    rect->setSelected(true);
    actions->OnSingleClickItem();
    QVERIFY(!frame->fieldsEnabled);
    QVERIFY(frame->fields[EditorHost::FieldX].isEmpty());
}

// An item takes its handles along out of its scene and back, and nothing is left
// dangling when it is deleted, undone or its scene goes.
void TestScreenEditor::handlesGoWithTheirItem()
{
    QGraphicsItem *rect = drawRect(QRectF(100, 100, 100, 80));
    VtlDrawItemBase *base = VtlDrawScene::drawBase(rect);
    QCOMPARE(base->handles.size(), 8);
    rect->setFlag(QGraphicsItem::ItemIsMovable, false);
    scene->updateTrackers(false);
    QVERIFY(base->lockIcon);
    // The padlock stands beside its item in the scene, never as its child.
    QCOMPARE(base->lockIcon->parentItem(), nullptr);
    QCOMPARE(base->lockIcon->scene(), rect->scene());

    actions->OnDeleteItem();
    QVERIFY(!rect->scene());
    QVERIFY(!VtlDrawHandleLayer::sceneOf(base));
    QVERIFY(!base->lockIcon);
    project->undoStack->undo();
    QCOMPARE(rect->scene(), scene);
    scene->clearSelection();
    rect->setSelected(true);
    QCOMPARE(VtlDrawHandleLayer::sceneOf(base), scene);
    QVERIFY(base->trackersShown());
    QCOMPARE(VtlDrawHandleLayer::of(scene, false)->shownHandleCount(), 8);
    // Straight out of the scene by Qt: the handles follow.
    scene->removeItem(rect);
    QVERIFY(!VtlDrawHandleLayer::sceneOf(base));
    scene->addItem(rect);
    scene->updateTrackers(false);
    project->undoStack->clear();
}

// The handles of the selection are squares one layer item draws; nothing hits the layer, so
// the select tool finds a handle by its geometry alone: a rubber band selects the items and
// never the layer, the drawn squares follow a drag and its undo, a press on the part of a
// square outside its item resizes, and a hover on a square shows its resize cursor.
void TestScreenEditor::handlesDrawnByOneLayer()
{
    QGraphicsItem *a = drawRect(QRectF(100, 100, 100, 80));
    QGraphicsItem *b = drawRect(QRectF(300, 100, 100, 80));
    project->undoStack->clear();
    scene->clearSelection();
    VtlDrawItemBase *base = VtlDrawScene::drawBase(a);
    // Whether the screen shows a handle square at a scene point: the pixels around it change
    // when the selection goes.
    auto squareShownAt = [this](QPointF p) {
        auto patch = [&] {
            QImage image(9, 9, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            scene->render(&painter, QRectF(0, 0, 9, 9), QRectF(p - QPointF(4.5, 4.5), QSizeF(9, 9)));
            return image;
        };
        const QList<QGraphicsItem *> selected = scene->selectedItems();
        const QImage shown = patch();
        scene->clearSelection();
        const QImage hidden = patch();
        for (QGraphicsItem *item : selected)
            item->setSelected(true);
        return shown != hidden;
    };
    const QPointF corner = base->handlePos(1, a->sceneBoundingRect());

    drag(QPointF(60, 60), QPointF(450, 250));
    QCOMPARE(scene->selectedItems().size(), 2);
    int layers = 0;
    for (QGraphicsItem *item : scene->items())
        layers += VtlDrawItemBase::isEditorAid(item) ? 1 : 0;
    QCOMPARE(layers, 1);
    VtlDrawHandleLayer *layer = VtlDrawHandleLayer::of(scene, false);
    QVERIFY(layer && layer->scene() == scene);
    QCOMPARE(layer->shownHandleCount(), 16);
    QVERIFY(squareShownAt(corner));
    QCOMPARE(scene->itemAt(corner + QPointF(-2, -2), QTransform()), nullptr);

    // The whole selection dragged by a: the squares go along, and come back with the undo.
    const QPointF aFrom = a->pos(), bFrom = b->pos();
    drag(QPointF(150, 140), QPointF(210, 170));
    QVERIFY(a->pos() != aFrom);
    QCOMPARE(b->pos() - bFrom, a->pos() - aFrom);
    const QPointF movedCorner = base->handlePos(1, a->sceneBoundingRect());
    QVERIFY(squareShownAt(movedCorner));
    QVERIFY(!squareShownAt(corner));
    QCOMPARE(project->undoStack->count(), 1);
    project->undoStack->undo();
    QCOMPARE(a->pos(), aFrom);
    QVERIFY(squareShownAt(corner));
    QVERIFY(!squareShownAt(movedCorner));

    // A hover on the right-hand square, then a press on its corner outside the item.
    scene->clearSelection();
    a->setSelected(true);
    QCOMPARE(layer->shownHandleCount(), 8);
    const QRectF r0 = a->sceneBoundingRect();
    moveTo(base->handlePos(4, r0) + QPointF(1, 0));
    QCOMPARE(view->cursor().shape(), Qt::SizeHorCursor);
    moveTo(r0.center());
    QCOMPARE(view->cursor().shape(), Qt::SizeAllCursor);
    project->undoStack->clear();
    const QPointF grab = base->handlePos(5, r0) + QPointF(1, 1);
    drag(grab, grab + QPointF(20, 10));
    QCOMPARE(scene->selectedItems(), QList<QGraphicsItem *>{a});
    QVERIFY(a->sceneBoundingRect().width() > r0.width() + 15);
    QVERIFY(a->sceneBoundingRect().height() > r0.height() + 5);
    QCOMPARE(a->sceneBoundingRect().topLeft(), r0.topLeft());
    QCOMPARE(project->undoStack->count(), 1);
    project->undoStack->undo();
    QCOMPARE(a->sceneBoundingRect(), r0);
}

// What the layer shows after select all, at each step of a drag, after the release and the
// undo, and after the selection is cleared, is each time what a placement of every square
// for real, read again whole, shows: a drag shows the squares shifted and places them at the
// release, a move has the layer read the rectangles alone, hidden squares are kept.
void TestScreenEditor::handlesFollowTheSelection()
{
    QGraphicsItem *a = drawRect(QRectF(100, 100, 80, 60));
    QGraphicsItem *b = drawRect(QRectF(300, 140, 90, 50));
    QGraphicsItem *c = drawRect(QRectF(500, 220, 70, 70));
    project->undoStack->clear();
    scene->clearSelection();
    VtlDrawHandleLayer *layer = VtlDrawHandleLayer::of(scene, false);
    QVERIFY(layer);
    auto shot = [this] {
        QImage image(700, 400, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        scene->render(&painter, QRectF(0, 0, 700, 400), QRectF(0, 0, 700, 400));
        return image;
    };
    // The same picture with every square placed again and read again by the layer.
    auto placedForReal = [&] {
        scene->updateTrackers(true);
        layer->handlesChanged();
        return shot();
    };
    auto squareAt = [](QGraphicsItem *item, int handle) {
        return static_cast<QGraphicsRectItem *>(VtlDrawScene::drawBase(item)->handles.at(handle - 1));
    };
    auto cornerOf = [](QGraphicsItem *item) { return item->sceneBoundingRect().topLeft() + QPointF(-0.5, -0.5); };
    const QImage none = shot();

    scene->selectAllItems();
    QCOMPARE(layer->shownHandleCount(), 24);
    // The leftmost is the anchor, its squares inverted.
    QVERIFY(VtlDrawScene::isAnchorItem(a));
    QCOMPARE(squareAt(a, 1)->brush().color(), QColor(Qt::black));
    QCOMPARE(squareAt(b, 1)->brush().color(), QColor(Qt::white));
    const QImage selected = shot();
    QVERIFY(selected != none);
    QCOMPARE(selected, placedForReal());

    // Cleared, the squares go; selected again, the kept ones come back as they were.
    scene->clearSelection();
    QCOMPARE(layer->shownHandleCount(), 0);
    QCOMPARE(shot(), none);
    QCOMPARE(VtlDrawHandleLayer::ownerAt(scene, cornerOf(a)), nullptr);
    // Hidden squares inside the bounds of shown ones stay unpainted.
    scene->clearSelection();
    a->setSelected(true);
    c->setSelected(true);
    QCOMPARE(layer->shownHandleCount(), 16);
    const QRect bArea = b->sceneBoundingRect().adjusted(-6, -6, 6, 6).toAlignedRect();
    QCOMPARE(shot().copy(bArea), none.copy(bArea));
    scene->selectAllItems();
    QCOMPARE(shot(), selected);

    const QPointF aFrom = a->pos(), bFrom = b->pos(), cFrom = c->pos();
    const QPointF grab = b->sceneBoundingRect().center();
    const QPointF bCorner = cornerOf(b);
    press(grab);
    moveTo(grab + QPointF(20, 10));
    moveTo(grab + QPointF(37, 23));
    QCOMPARE(b->pos(), bFrom + QPointF(37, 23));
    QCOMPARE(c->pos(), cFrom + QPointF(37, 23));
    // A step hits the squares where they are shown, not where they were placed.
    QCOMPARE(VtlDrawHandleLayer::ownerAt(scene, cornerOf(b)), b);
    QCOMPARE(VtlDrawHandleLayer::ownerAt(scene, bCorner), nullptr);
    const QImage step = shot();
    QVERIFY(step != selected);
    QCOMPARE(step, placedForReal());
    moveTo(grab + QPointF(41, 29));
    release(grab + QPointF(41, 29));
    QCOMPARE(project->undoStack->count(), 1);
    for (QGraphicsItem *item : {a, b, c}) {
        QCOMPARE(squareAt(item, 1)->rect().center(), cornerOf(item));
        QCOMPARE(VtlDrawScene::drawBase(item)->trackerShift(), QPointF());
    }
    QCOMPARE(VtlDrawHandleLayer::ownerAt(scene, cornerOf(c)), c);
    const QImage released = shot();
    QCOMPARE(released, placedForReal());

    project->undoStack->undo();
    QCOMPARE(a->pos(), aFrom);
    QCOMPARE(b->pos(), bFrom);
    QCOMPARE(squareAt(b, 1)->rect().center(), bCorner);
    const QImage undone = shot();
    QVERIFY(undone != released);
    QCOMPARE(undone, placedForReal());
    QCOMPARE(VtlDrawHandleLayer::ownerAt(scene, bCorner), b);
    project->undoStack->clear();
}

// A Ctrl-click that takes a control out of the selection (with Ctrl-drag copies off) hides its
// squares at the release, and the picture is what every square placed and read again shows.
void TestScreenEditor::releaseHidesTheSquaresItDeselects()
{
    QGraphicsItem *a = drawRect(QRectF(100, 100, 80, 60));
    QGraphicsItem *b = drawRect(QRectF(300, 140, 90, 50));
    QGraphicsItem *c = drawRect(QRectF(500, 220, 70, 70));
    project->undoStack->clear();
    scene->selectAllItems();
    VtlDrawHandleLayer *layer = VtlDrawHandleLayer::of(scene, false);
    QVERIFY(layer);
    QCOMPARE(layer->shownHandleCount(), 24);
    auto shot = [this] {
        QImage image(700, 400, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        scene->render(&painter, QRectF(0, 0, 700, 400), QRectF(0, 0, 700, 400));
        return image;
    };
    scene->bCtrlDragCopy = false;
    const QPointF p = b->sceneBoundingRect().center();
    press(p, Qt::LeftButton, Qt::ControlModifier);
    release(p, Qt::LeftButton, Qt::ControlModifier);
    scene->bCtrlDragCopy = true;
    QVERIFY(a->isSelected() && c->isSelected());
    QVERIFY(!b->isSelected());
    QCOMPARE(layer->shownHandleCount(), 16);
    QVERIFY(!VtlDrawScene::drawBase(b)->trackersShown());
    const QImage released = shot();
    scene->updateTrackers(false);
    layer->handlesChanged();
    QCOMPARE(released, shot());
}

// A drag to the right that stops a pixel short of a neighbour's left edge snaps the selection's
// left edge onto it: the edge is the leftmost of all the selected items, whichever the selection
// lists first (the rows put the leftmost among the first and among the last drawn).
void TestScreenEditor::releaseSnapsTheSelectionsEdge_data()
{
    QTest::addColumn<bool>("leftmostFirst");
    QTest::newRow("leftmost drawn last") << false;
    QTest::newRow("leftmost drawn first") << true;
}

void TestScreenEditor::releaseSnapsTheSelectionsEdge()
{
    QFETCH(bool, leftmostFirst);
    QGraphicsItem *neighbour = drawRect(QRectF(400, 300, 30, 30));
    QList<QGraphicsItem *> row;
    for (int i = 0; i < 6; ++i)
        row << drawRect(QRectF(leftmostFirst ? 100 + 30 * i : 250 - 30 * i, 100, 20, 20));
    QGraphicsItem *leftmost = leftmostFirst ? row.first() : row.last();
    QGraphicsItem *rightmost = leftmostFirst ? row.last() : row.first();
    scene->clearSelection();
    for (QGraphicsItem *item : std::as_const(row))
        item->setSelected(true);
    project->undoStack->clear();
    const int edge = int(std::trunc(neighbour->sceneBoundingRect().left()));
    const double left = leftmost->sceneBoundingRect().left();
    // Whole pixels of travel that leave the selection's truncated left edge at edge - 1.
    const double dx = edge - 1 - std::floor(left);
    QCOMPARE(int(std::trunc(left + dx)), edge - 1);
    const QPointF grab = rightmost->sceneBoundingRect().center();
    const QPointF from = rightmost->pos();
    press(grab);
    moveTo(grab + QPointF(std::floor(dx / 2), 0));
    moveTo(grab + QPointF(dx, 0));
    release(grab + QPointF(dx, 0));
    QCOMPARE(int(std::trunc(leftmost->sceneBoundingRect().left())), edge);
    QCOMPARE(rightmost->pos().y(), from.y());
    QCOMPARE(project->undoStack->count(), 1);
}

// Moved up to one pixel below a neighbour's top, the selection's top snaps to it, whatever the
// length of the last step up.
void TestScreenEditor::releaseSnapsToATopOnePixelAbove_data()
{
    QTest::addColumn<double>("lastStep");
    QTest::newRow("one pixel") << 1.0;
    QTest::newRow("three pixels") << 3.0;
}

void TestScreenEditor::releaseSnapsToATopOnePixelAbove()
{
    QFETCH(double, lastStep);
    drawRect(QRectF(400, 99, 30, 30));
    QGraphicsItem *moved = drawRect(QRectF(100, 130, 20, 20));
    scene->clearSelection();
    moved->setSelected(true);
    const int top = int(std::trunc(moved->sceneBoundingRect().top()));
    const QPointF grab = moved->sceneBoundingRect().center();
    // Whole pixels up that leave the top one pixel below the neighbour's.
    const double up = top - 100;
    press(grab);
    moveTo(grab - QPointF(0, up - lastStep));
    moveTo(grab - QPointF(0, up));
    release(grab - QPointF(0, up));
    QCOMPARE(int(std::trunc(moved->sceneBoundingRect().top())), 99);
}

VTL_TEST_MAIN(TestScreenEditor)
// Squares of a group drag are shown shifted and put in place when read: after the drag, its
// undo and redo, and a drag the screen's edge stops, every square read from an item is where
// its item puts it, shown, and hit where it is.
void TestScreenEditor::groupDragLeavesSquaresWhereShown_data()
{
    QTest::addColumn<QString>("then");
    QTest::addColumn<QPointF>("by");
    QTest::newRow("moved") << QString() << QPointF(60, 30);
    QTest::newRow("moved, undone") << QStringLiteral("undo") << QPointF(60, 30);
    QTest::newRow("moved, undone, redone") << QStringLiteral("redo") << QPointF(60, 30);
    QTest::newRow("stopped by the right edge") << QString() << QPointF(5000, 0);
    QTest::newRow("stopped by the bottom edge, undone") << QStringLiteral("undo") << QPointF(0, 5000);
    QTest::newRow("stopped by the left edge, undone, redone") << QStringLiteral("redo") << QPointF(-5000, 0);
}

void TestScreenEditor::groupDragLeavesSquaresWhereShown()
{
    QFETCH(QString, then);
    QFETCH(QPointF, by);
    const QList<QGraphicsItem *> group = {drawRect(QRectF(200, 150, 80, 60)), drawRect(QRectF(320, 170, 50, 90)),
                                          drawRect(QRectF(250.5, 260, 64, 40))};
    scene->clearSelection();
    for (QGraphicsItem *item : group)
        item->setSelected(true);
    project->undoStack->clear();
    QList<QRectF> before;
    for (QGraphicsItem *item : group)
        before << item->sceneBoundingRect();
    const QPointF grab = group.at(1)->sceneBoundingRect().center();
    drag(grab, grab + by);
    QCOMPARE(project->undoStack->count(), 1);
    const QRectF area = view->sceneRect();
    QRectF box;
    for (QGraphicsItem *item : group)
        box |= item->sceneBoundingRect();
    if (by.x() > 1000)
        QCOMPARE(box.right(), area.right());
    else if (by.y() > 1000)
        QCOMPARE(box.bottom(), area.bottom());
    else if (by.x() < -1000)
        QCOMPARE(box.left(), area.left());
    else
        QCOMPARE(box.topLeft(), before.at(0).topLeft() + by);
    // The release moved no square but the anchor's, which change colour: they are shown shifted.
    int shifted = 0;
    for (QGraphicsItem *item : group) {
        const bool anchored = VtlDrawScene::isAnchorItem(item);
        QCOMPARE(VtlDrawScene::drawBase(item)->trackerShift().isNull(), anchored);
        shifted += anchored ? 0 : 1;
    }
    QCOMPARE(shifted, 2);
    const QList<QRectF> moved = {group.at(0)->sceneBoundingRect(), group.at(1)->sceneBoundingRect(),
                                 group.at(2)->sceneBoundingRect()};
    if (then == QLatin1String("undo") || then == QLatin1String("redo"))
        project->undoStack->undo();
    if (then == QLatin1String("redo"))
        project->undoStack->redo();
    const QList<QRectF> &expected = then == QLatin1String("undo") ? before : moved;
    VtlDrawHandleLayer *layer = VtlDrawHandleLayer::of(scene, false);
    QVERIFY(layer);
    QCOMPARE(layer->shownHandleCount(), 24);
    for (int i = 0; i < group.size(); ++i) {
        QCOMPARE(group.at(i)->sceneBoundingRect(), expected.at(i));
        VtlDrawItemBase *base = VtlDrawScene::drawBase(group.at(i));
        // Where the layer shows and hits them, before they are read.
        for (int h = 1; h <= 8; ++h) {
            const QPointF p = base->handlePos(h, expected.at(i));
            const QRectF shown = static_cast<QGraphicsRectItem *>(base->handles.unsettled().at(h - 1))
                                     ->rect()
                                     .translated(base->trackerShift());
            QCOMPARE(shown, QRectF(p.x() - 3, p.y() - 3, 5, 5));
            if (h == 1 || h == 5)
                QCOMPARE(VtlDrawHandleLayer::ownerAt(scene, p + QPointF(-0.5, -0.5)), group.at(i));
        }
        for (int h = 1; h <= 8; ++h) {
            const QPointF p = base->handlePos(h, expected.at(i));
            QCOMPARE(static_cast<QGraphicsRectItem *>(base->handles.at(h - 1))->rect(), QRectF(p.x() - 3, p.y() - 3, 5, 5));
        }
        QCOMPARE(base->trackerShift(), QPointF());
    }
}

// A handle of an item whose squares a drag left shifted resizes from where it is shown, dragged
// alone or with another and then selected alone; its squares then sit on the new box, and the
// other's, hidden, where the drag left them.
void TestScreenEditor::resizeByAHandleAfterAMove_data()
{
    QTest::addColumn<int>("handle");
    QTest::addColumn<bool>("alone");
    QTest::newRow("bottom right, alone") << 5 << true;
    QTest::newRow("top left, alone") << 1 << true;
    QTest::newRow("right middle, dragged with another") << 4 << false;
    QTest::newRow("top middle, dragged with another") << 2 << false;
}

void TestScreenEditor::resizeByAHandleAfterAMove()
{
    QFETCH(int, handle);
    QFETCH(bool, alone);
    QGraphicsItem *rect = drawRect(QRectF(200, 150, 120, 80));
    QGraphicsItem *other = drawRect(QRectF(400, 150, 60, 60));
    scene->clearSelection();
    rect->setSelected(true);
    if (!alone)
        other->setSelected(true);
    drag(rect->sceneBoundingRect().center(), rect->sceneBoundingRect().center() + QPointF(40, 30));
    project->undoStack->clear();
    auto *base = VtlDrawScene::drawBase(rect);
    // The pressed item of two becomes the anchor, whose squares change colour and are placed.
    QVERIFY(!VtlDrawScene::drawBase(alone ? rect : other)->trackerShift().isNull());
    scene->clearSelection();
    rect->setSelected(true);
    const QRectF r0 = rect->sceneBoundingRect();
    const QRectF otherAt = other->sceneBoundingRect();
    const QPointF grab = base->handlePos(handle, r0);
    const QPointF to = grab + QPointF(-16, 22);
    drag(grab, to);
    const QRectF expected = base->resizeByHandle(handle, to, r0, false).normalized();
    QCOMPARE(rect->sceneBoundingRect(), expected);
    QCOMPARE(other->sceneBoundingRect(), otherAt);
    QCOMPARE(project->undoStack->count(), 1);
    for (int h = 1; h <= 8; ++h) {
        const QPointF p = base->handlePos(h, expected);
        QCOMPARE(static_cast<QGraphicsRectItem *>(base->handles.at(h - 1))->rect(), QRectF(p.x() - 3, p.y() - 3, 5, 5));
    }
    if (!alone) {
        VtlDrawItemBase *second = VtlDrawScene::drawBase(other);
        const QPointF p = second->handlePos(5, otherAt);
        QCOMPARE(static_cast<QGraphicsRectItem *>(second->handles.at(4))->rect(), QRectF(p.x() - 3, p.y() - 3, 5, 5));
    }
    project->undoStack->undo();
    QCOMPARE(rect->sceneBoundingRect(), r0);
    const QPointF p = base->handlePos(handle, r0);
    QCOMPARE(static_cast<QGraphicsRectItem *>(base->handles.at(handle - 1))->rect(), QRectF(p.x() - 3, p.y() - 3, 5, 5));
}

#include "tst_screeneditor.moc"
