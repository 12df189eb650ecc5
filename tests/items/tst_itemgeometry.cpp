// Geometry of the shapes: box handles and their resizing, vertex handles, end arrows, the
// line's axis snap, rect insets, clones, picture scaling, the arc's angle handles and the
// fill patterns with the line attributes.
#include "items/qarcitem.h"
#include "items/classcast.h"
#include "items/qitemgroup.h"
#include "common/testmain.h"
#include "items/qelipseitem.h"
#include "items/qfoldlineitem.h"
#include "items/qfreelineitem.h"
#include "items/qlinecircleitem.h"
#include "items/qlineitem.h"
#include "items/qpixmapitem.h"
#include "items/qpolygonitem.h"
#include "items/qrectitem.h"
#include "items/qroundedrect.h"
#include "items/qsimpletextitem.h"
#include "common/testenv.h"
#include "items/vtldrawhandlelayer.h"
#include "items/vtldrawtackerrect.h"
#include "items/vtlitemdata.h"

#include <QGraphicsScene>
#include <QtTest>
#include <functional>

namespace {

// Makes an open path: a move to the first point and a line to each later one, with nothing drawn
// back to the start. The path therefore has one subpath, which is why the arrow tests can count
// subpaths, 1 for a bare line and 2 for a line with a head.
QPainterPath polyline(const QPolygonF &points)
{
    QPainterPath p;
    p.addPolygon(points);
    return p;
}

// Compares each axis on its own with an absolute, exclusive tolerance. It serves points that come
// out of square roots, sines or a rotation, where the last digits of the result depend on
// rounding.
bool nearItemgeometry(QPointF a, QPointF b, double eps = 1e-6)
{
    return qAbs(a.x() - b.x()) < eps && qAbs(a.y() - b.y()) < eps;
}

// Despite the name, nothing is rounded to a grid: a coordinate closer to zero than eps becomes
// exactly 0 and any other passes unchanged. A residue such as 1e-15 left by the head's arithmetic
// then equals the plain 0 in the expected polygons.
QPolygonF roundTo(const QPolygonF &poly, double eps = 1e-9)
{
    QPolygonF out;
    for (QPointF p : poly)
        out << QPointF(qAbs(p.x()) < eps ? 0 : p.x(), qAbs(p.y()) < eps ? 0 : p.y());
    return out;
}

// A concrete item to test the mix-in's own box operations on.
class BoxItem : public QRectItem
{
};

} // namespace

// QtTest runs the private slots in the order they are declared and feeds a slot from the one with
// the same name plus _data, once per row. A test renamed without its data slot loses its rows. The
// slots build their own items and scenes, so what outlives a slot is the environment member and
// the static hook that arcAngleHandles sets and clears.
class TestItemGeometry : public QObject
{
    Q_OBJECT
private slots:
    void boxHandlePositionsAndHits();
    void eachHandleIsHitOnItsEdgesAndNotPastThem_data();
    void eachHandleIsHitOnItsEdgesAndNotPastThem();
    void resizeByHandle_data();
    void resizeByHandle();
    void normalizeRect();
    void boxShapesFollowTheirHandles_data();
    void boxShapesFollowTheirHandles();
    void lineHitAreas();

    void arrowHead_data();
    void arrowHead();
    void arrowCodeChanges();
    void pathHandlesCountTheFillPolygon();
    void vertexHandlesFollowTheItem();
    void moveVertexMovesOnlyThatVertex();
    void lineAxisSnap_data();
    void lineAxisSnap();

    void rectGeometry();
    void ellipseAnglesAndClone();
    void clonesCoverTheSameSceneArea();
    void pictureScalesFromItsSource();
    void roundedRectGeometry();
    void arcAngleHandles_data();
    void arcAngleHandles();
    void arcAngleOf();
    void arcHandlesFollowTheAngles();
    void pointHandlesFollowTheirPoints_data();
    void pointHandlesFollowTheirPoints();
    void classCastAnswersAsDynamicCast();
    void textAlignmentAndBold();
    void ownBoundingRectsFollowInTheScene();

    void fillPatterns_data();
    void fillPatterns();
    void fillCodesOutsideTheTable();
    void lineAttributes();

private:
    // Built with the test object, so it exists before the first slot runs and until after the
    // last.
    TestEnv env;
};

// Handles are numbered clockwise from the top left corner: odd numbers are corners, even ones the
// middles of the edges. With the box (10, 20, 100, 50), handle 4 lies at x 10 + 100 and y 20 + 25,
// which gives (110, 45).
void TestItemGeometry::boxHandlePositionsAndHits()
{
    BoxItem item;
    const QRectF r(10, 20, 100, 50);
    QCOMPARE(item.handlePos(1, r), QPointF(10, 20));
    QCOMPARE(item.handlePos(4, r), QPointF(110, 45));
    QCOMPARE(item.handlePos(6, r), QPointF(60, 70));
    QCOMPARE(item.handlePos(8, r), QPointF(10, 45));
    // A number outside 1 to 8 is no error for a plain box: it answers the origin. Callers have to
    // check the number themselves if (0, 0) could be mistaken for a real position.
    QCOMPARE(item.handlePos(9, r), QPointF(0, 0));
    QCOMPARE(item.handleCursor(3).shape(), Qt::SizeBDiagCursor);
    QCOMPARE(item.handleCursor(0).shape(), Qt::ArrowCursor);
    // Handle 1 at (10, 20) owns the square from (7, 17) to (12, 22), borders included. The two
    // opposite corners hit, and x = 13 is one pixel past.
    QCOMPARE(item.hitHandle(QPointF(12, 22), r, true), 1);
    QCOMPARE(item.hitHandle(QPointF(7, 17), r, true), 1);
    QCOMPARE(item.hitHandle(QPointF(13, 22), r, true), 0);
    // Overlapping squares on a narrow rect: the lower number wins.
    QCOMPARE(item.hitHandle(QPointF(1, 1), QRectF(0, 0, 2, 2), true), 1);
    // With false as the last argument the handles play no part: the answer is 1 inside the box and
    // 0 outside. The left and top edges count as inside, the right and bottom ones do not, so 9.9
    // hits and 10 misses.
    const QRectF box(0, 0, 10, 10);
    QCOMPARE(item.hitHandle(QPointF(0, 0), box, false), 1);
    QCOMPARE(item.hitHandle(QPointF(9.9, 9.9), box, false), 1);
    QCOMPARE(item.hitHandle(QPointF(10, 5), box, false), 0);
    QCOMPARE(item.hitHandle(QPointF(5, 10), box, false), 0);
    // The same point that gave handle 1 at the start now gives 0, so the switch alone is what
    // turns the handles off.
    item.handlesEnabled = false;
    QCOMPARE(item.hitHandle(QPointF(12, 22), r, true), 0);
}

// Each of the eight squares of a box hit on each of its four edges, and not a hundredth of a
// pixel past any of them; the box itself from its left and top edges, not on its right or
// bottom one.
void TestItemGeometry::eachHandleIsHitOnItsEdgesAndNotPastThem_data()
{
    // One row per handle, so a failure names the handle and the other seven still run.
    QTest::addColumn<int>("handle");
    for (int h = 1; h <= 8; ++h)
        QTest::addRow("handle %d", h) << h;
}

void TestItemGeometry::eachHandleIsHitOnItsEdgesAndNotPastThem()
{
    QFETCH(int, handle);
    BoxItem item;
    // Neighbouring handles are at least 60 apart here and their squares 5 wide, so a point just
    // past one square cannot land in another, and a miss has to be 0. The positions are whole
    // numbers, which keeps the edge comparisons exact.
    const QRectF box(30, 40, 200, 120);
    const QPointF p = item.handlePos(handle, box);
    // The square: 3 pixels before the handle's point and 2 after it.
    const double left = p.x() - 3, right = p.x() + 2, top = p.y() - 3, bottom = p.y() + 2;
    const double d = 0.01;
    // For handle 1 at (30, 40) the square runs from 27 to 32 across and from 37 to 42 down: x = 32
    // must hit and x = 32.01 must not. Two opposite corners are included as well, since a test of
    // one axis at a time would not show a rounded hit area.
    const struct { double x, y; int hit; } points[] = {
        {left, p.y(), handle}, {right, p.y(), handle}, {p.x(), top, handle}, {p.x(), bottom, handle},
        {left, top, handle},   {right, bottom, handle},
        {left - d, p.y(), 0},  {right + d, p.y(), 0},  {p.x(), top - d, 0},  {p.x(), bottom + d, 0},
    };
    // QVERIFY2 is used for its message: the loop has no row name of its own, so the failing point
    // is printed instead.
    for (const auto &pt : points)
        QVERIFY2(item.hitHandle(QPointF(pt.x, pt.y), box, true) == pt.hit,
                 qPrintable(QStringLiteral("(%1, %2)").arg(pt.x).arg(pt.y)));
    QCOMPARE(item.hitHandle(QPointF(box.left(), box.top()), box, false), 1);
    QCOMPARE(item.hitHandle(QPointF(box.left() - d, box.center().y()), box, false), 0);
    QCOMPARE(item.hitHandle(QPointF(box.center().x(), box.top() - d), box, false), 0);
    QCOMPARE(item.hitHandle(QPointF(box.right() - d, box.bottom() - d), box, false), 1);
    QCOMPARE(item.hitHandle(QPointF(box.right(), box.center().y()), box, false), 0);
    QCOMPARE(item.hitHandle(QPointF(box.center().x(), box.bottom()), box, false), 0);
}

void TestItemGeometry::resizeByHandle_data()
{
    QTest::addColumn<int>("handle");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<bool>("square");
    QTest::addColumn<QRectF>("expected");
    // From (0, 0, 100, 50): each handle moves only its own edges.
    QTest::newRow("1") << 1 << QPointF(20, 10) << false << QRectF(20, 10, 80, 40);
    QTest::newRow("2") << 2 << QPointF(70, 10) << false << QRectF(0, 10, 100, 40);
    QTest::newRow("3") << 3 << QPointF(120, 10) << false << QRectF(0, 10, 120, 40);
    QTest::newRow("4") << 4 << QPointF(120, 99) << false << QRectF(0, 0, 120, 50);
    QTest::newRow("5") << 5 << QPointF(40, 80) << false << QRectF(0, 0, 40, 80);
    QTest::newRow("6") << 6 << QPointF(3, 80) << false << QRectF(0, 0, 100, 80);
    QTest::newRow("7") << 7 << QPointF(20, 80) << false << QRectF(20, 0, 80, 80);
    QTest::newRow("8") << 8 << QPointF(20, 80) << false << QRectF(20, 0, 80, 50);
    // An unknown handle number hands the rectangle back unchanged.
    QTest::newRow("9 none") << 9 << QPointF(20, 80) << false << QRectF(0, 0, 100, 50);
    // With a corner handle the longer side decides and the opposite corner stays put. Dragging
    // corner 1 to (20, 10) leaves 80 by 40, so the side is 80; the bottom stays at 50 and the top
    // goes up to 50 - 80 = -30.
    QTest::newRow("1 square") << 1 << QPointF(20, 10) << true << QRectF(20, -30, 80, 80);
    // With an edge handle the dragged dimension decides, even if it is the shorter one. The top
    // moved to 10 leaves a height of 40, so the width drops from 100 to 40 with the left edge
    // fixed.
    QTest::newRow("2 square") << 2 << QPointF(70, 10) << true << QRectF(0, 10, 40, 40);
    QTest::newRow("3 square") << 3 << QPointF(60, 10) << true << QRectF(0, -10, 60, 60);
    QTest::newRow("4 square") << 4 << QPointF(70, 0) << true << QRectF(0, 0, 70, 70);
    QTest::newRow("5 square") << 5 << QPointF(40, 80) << true << QRectF(0, 0, 80, 80);
    QTest::newRow("6 square") << 6 << QPointF(0, 80) << true << QRectF(0, 0, 80, 80);
    // Here the height of 80 beats the width of 50 under the pointer, so the left edge ends at 100
    // - 80 = 20 and not at the pointer's 50.
    QTest::newRow("7 square") << 7 << QPointF(50, 80) << true << QRectF(20, 0, 80, 80);
    QTest::newRow("8 square") << 8 << QPointF(40, 0) << true << QRectF(40, 0, 60, 60);
    // Crossing the opposite edge gives a negative width and no swap of edges. Turning such a
    // rectangle round is left to normalizeRect, which a caller runs afterwards.
    QTest::newRow("past the edge") << 4 << QPointF(-20, 0) << false << QRectF(0, 0, -20, 50);
}

// The item keeps its default rectangle throughout. The result is worked out from the rectangle
// passed in, so one fixed start rectangle serves every row.
void TestItemGeometry::resizeByHandle()
{
    QFETCH(int, handle);
    QFETCH(QPointF, to);
    QFETCH(bool, square);
    QFETCH(QRectF, expected);
    BoxItem item;
    QCOMPARE(item.resizeByHandle(handle, to, QRectF(0, 0, 100, 50), square), expected);
}

// Works on the rectangle in place and returns a code for what was turned: 1 for the width alone,
// 17 for both sides. The covered area stays the same: (5, 5) with sides of -10 reaches back to
// (-5, -5), which becomes the new corner.
void TestItemGeometry::normalizeRect()
{
    QRectF r(0, 0, -20, 50);
    QCOMPARE(VtlDrawItemBase::normalizeRect(r), 1);
    QCOMPARE(r, QRectF(-20, 0, 20, 50));
    r = QRectF(5, 5, -10, -10);
    QCOMPARE(VtlDrawItemBase::normalizeRect(r), 17);
    QCOMPARE(r, QRectF(-5, -5, 10, 10));
}

// Five shapes by eight handles make 40 rows. The order of the names has to match the case numbers
// in the test's switch, where everything past 3 falls to the arc.
void TestItemGeometry::boxShapesFollowTheirHandles_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("handle");
    const char *names[] = {"rect", "ellipse", "text", "rounded rect", "arc"};
    for (int shape = 0; shape < 5; ++shape)
        for (int handle = 1; handle <= 8; ++handle)
            QTest::addRow("%s %d", names[shape], handle) << shape << handle;
}

// Runs one drag the way an editor would: find the handle, hit it, resize, normalize, set. The
// shapes share the mix-in for handles but not a common setter for the rectangle, so two small
// functions per shape hide the difference.
void TestItemGeometry::boxShapesFollowTheirHandles()
{
    QFETCH(int, shape);
    QFETCH(int, handle);
    const QRectF start(10, 20, 60, 40);
    // This pointer owns the item. The mix-in pointer and the lambdas below refer to the same
    // object without owning it, so they must not be used after it is gone.
    std::unique_ptr<QGraphicsItem> item;
    VtlDrawItemBase *base = nullptr;
    std::function<void(const QRectF &)> setRect;
    std::function<QRectF()> rectOf;
    switch (shape) {
    case 0: {
        auto *r = new QRectItem(start, nullptr);
        item.reset(r); base = r;
        setRect = [r](const QRectF &x) { r->setRect(x); };
        rectOf = [r] { return r->rect(); };
        break;
    }
    case 1: {
        auto *e = new QElipseItem(start);
        item.reset(e); base = e;
        setRect = [e](const QRectF &x) { e->setRect(x); };
        rectOf = [e] { return e->rect(); };
        break;
    }
    case 2: {
        auto *t = new QSimpleTextItem(start, QStringLiteral("T"));
        item.reset(t); base = t;
        setRect = [t](const QRectF &x) { t->setRect(x); };
        rectOf = [t] { return t->rect(); };
        break;
    }
    case 3: {
        auto *r = new QRoundedRect;
        r->setRect(start);
        item.reset(r); base = r;
        setRect = [r](const QRectF &x) { r->setRect(x); };
        // The rounded rectangle is read back through four separate values, which are put together
        // here so that it compares like the others.
        rectOf = [r] { return QRectF(r->rectX(), r->rectY(), r->width(), r->height()); };
        break;
    }
    default: {
        auto *a = new QArcItem;
        a->setRect(start);
        item.reset(a); base = a;
        setRect = [a](const QRectF &x) { a->setRect(x); };
        rectOf = [a] { return a->rect(); };
        break;
    }
    }
    // Guards the starting point: at the default line width no shape may inset the rectangle it is
    // given, or the edge sums below would be off by half a pen.
    QCOMPARE(rectOf(), start);
    // Drag the handle by (+10, +7): only the edges it sits on follow.
    const QPointF grabbed = base->handlePos(handle, start);
    // On a 60 by 40 box the handles are at least 20 apart, so the grabbed point lies in one square
    // and the number must come back as it went in.
    QCOMPARE(base->hitHandle(grabbed, start, true), handle);
    QRectF moved = base->resizeByHandle(handle, grabbed + QPointF(10, 7), start, false);
    // This drag cannot flip the box, whose sides shrink to 50 by 33 at the least, so normalizing
    // must leave the rectangle as it is.
    VtlDrawItemBase::normalizeRect(moved);
    setRect(moved);
    const QRectF r = rectOf();
    // The edges that belong to each handle, by the clockwise numbering. Handle 5 moves the right
    // edge from 70 to 80 and the bottom from 60 to 67, while left 10 and top 20 stay. The two
    // distances differ so that swapped axes would show.
    const bool left = handle == 1 || handle == 7 || handle == 8;
    const bool right = handle == 3 || handle == 4 || handle == 5;
    const bool top = handle == 1 || handle == 2 || handle == 3;
    const bool bottom = handle == 5 || handle == 6 || handle == 7;
    QCOMPARE(r.left(), start.left() + (left ? 10 : 0));
    QCOMPARE(r.right(), start.right() + (right ? 10 : 0));
    QCOMPARE(r.top(), start.top() + (top ? 7 : 0));
    QCOMPARE(r.bottom(), start.bottom() + (bottom ? 7 : 0));
}

void TestItemGeometry::lineHitAreas()
{
    // The straight line is hit within a 7-wide stroke; the polyline only on its own pen.
    const QPainterPath path = polyline({QPointF(0, 0), QPointF(100, 0)});
    // Half of the 7-wide stroke is 3.5, so a point 3 away from the line hits and one 5 away
    // misses. The polyline's default pen is 1 wide and reaches only half a pixel, so 3 is already
    // too far.
    QLineItem line(path, nullptr);
    QVERIFY(line.contains(QPointF(50, 3)));
    QVERIFY(!line.contains(QPointF(50, 5)));
    QFoldLineItem fold(path, nullptr);
    QVERIFY(!fold.contains(QPointF(50, 3)));
}

// Heads have their tip at the second point, their base 12 back along the line and wings 6 to
// either side. The notch of code 3 lies 9 back, at 100 - 9 = 91, and the tail of the diamond 24
// back, at 76. Polygons are compared point by point, so the drawing order is part of what is
// expected.
void TestItemGeometry::arrowHead_data()
{
    QTest::addColumn<QPointF>("p1");
    QTest::addColumn<QPointF>("p2");
    QTest::addColumn<int>("code");
    QTest::addColumn<QPolygonF>("head");
    const QPointF o(0, 0), e(100, 0);
    QTest::newRow("1 horizontal") << o << e << 1
        << QPolygonF({QPointF(100, 0), QPointF(88, -6), QPointF(88, 6), QPointF(100, 0)});
    // The open head passes through the tip again between its two wings, so no line joins the
    // wings. That is why it has five points where the closed triangle has four.
    QTest::newRow("2 open") << o << e << 2
        << QPolygonF({QPointF(100, 0), QPointF(88, -6), QPointF(100, 0), QPointF(88, 6), QPointF(100, 0)});
    QTest::newRow("3 notched") << o << e << 3
        << QPolygonF({QPointF(88, -6), QPointF(100, 0), QPointF(88, 6), QPointF(91, 0), QPointF(88, -6)});
    QTest::newRow("4 diamond") << o << e << 4
        << QPolygonF({QPointF(100, 0), QPointF(88, -6), QPointF(76, 0), QPointF(88, 6), QPointF(100, 0)});
    QTest::newRow("1 vertical") << QPointF(50, 0) << QPointF(50, 100) << 1
        << QPolygonF({QPointF(50, 100), QPointF(56, 88), QPointF(44, 88), QPointF(50, 100)});
    QTest::newRow("3 vertical notch") << QPointF(50, 0) << QPointF(50, 100) << 3
        << QPolygonF({QPointF(56, 88), QPointF(50, 100), QPointF(44, 88), QPointF(50, 91), QPointF(56, 88)});
    // A slope this small is taken as exactly horizontal: the wings are 0.4 - 6 and 0.4 + 6 at the
    // very same x of 88. A head turned with the line would have them at slightly different x
    // values.
    QTest::newRow("almost horizontal") << o << QPointF(100, 0.4) << 1
        << QPolygonF({QPointF(100, 0.4), QPointF(88, -5.6), QPointF(88, 6.4), QPointF(100, 0.4)});
    // The same holds for the other axis: an offset of 0.5 over 100 still gives wings level at y =
    // 88, at 0.5 + 6 and 0.5 - 6.
    QTest::newRow("almost vertical") << o << QPointF(0.5, 100) << 1
        << QPolygonF({QPointF(0.5, 100), QPointF(6.5, 88), QPointF(-5.5, 88), QPointF(0.5, 100)});
    // The wing with the smaller y comes first here too, as on a line to the right, so the point
    // order is not simply turned round with the direction.
    QTest::newRow("leftwards") << e << o << 1
        << QPolygonF({QPointF(0, 0), QPointF(12, -6), QPointF(12, 6), QPointF(0, 0)});
}

void TestItemGeometry::arrowHead()
{
    QFETCH(QPointF, p1);
    QFETCH(QPointF, p2);
    QFETCH(int, code);
    QFETCH(QPolygonF, head);
    const QList<QPolygonF> polys = VtlDrawItemBase::arrowHead(code, p1, p2, 0).toSubpathPolygons();
    // Checked before first() is called, which needs a non-empty list, and it also holds that a
    // head is a single subpath.
    QCOMPARE(polys.size(), 1);
    QCOMPARE(roundTo(polys.first()), head);
}

// Follows the head through changes of code and line width. The head is stored in the line's own
// path as a second subpath, so a change has to replace the old one and not add to it.
void TestItemGeometry::arrowCodeChanges()
{
    // A sloped head lies 12 back along the line with wings 6 across it.
    const QPainterPath sloped = VtlDrawItemBase::arrowHead(1, QPointF(0, 0), QPointF(100, 100), 0);
    const QPolygonF s = sloped.toSubpathPolygons().first();
    const QPointF base = (s.at(1) + s.at(2)) / 2;
    QVERIFY(nearItemgeometry(base, QPointF(100 - 12 / std::sqrt(2.0), 100 - 12 / std::sqrt(2.0)), 1e-6));
    QVERIFY(qAbs(QLineF(s.at(1), s.at(2)).length() - 12) < 1e-6);

    QLineItem line(polyline({QPointF(0, 0), QPointF(100, 0)}), nullptr);
    line.setLineWidth(4);
    line.setEndArrow(5);
    QCOMPARE(line.path().toSubpathPolygons().size(), 2);
    // This head is centred on the line's end at (100, 0) and grows with the pen: 8 to each side at
    // width 4, 6 at width 1. Changing the width alone is enough to rebuild it.
    QCOMPARE(line.arrowHeadPath().boundingRect(), QRectF(92, -8, 16, 16));
    line.setLineWidth(1);
    QCOMPARE(line.arrowHeadPath().boundingRect(), QRectF(94, -6, 12, 12));

    line.setEndArrow(2);
    line.setEndArrow(2);
    QCOMPARE(line.path().toSubpathPolygons().size(), 2); // one head only
    line.setEndArrow(0);
    QCOMPARE(line.path().toSubpathPolygons().size(), 1);
    // A code outside the table behaves like 0: the head set just before is taken away and not
    // kept.
    line.setEndArrow(3);
    line.setEndArrow(9);
    QCOMPARE(line.path().toSubpathPolygons().size(), 1);
    QVERIFY(line.arrowHeadPath().isEmpty());

    // Code 0 on a line that never had a head leaves its path untouched, curves included.
    QPainterPath curve;
    // The paths are compared whole because a rebuild from flattened polygons would put short line
    // segments in place of the cubic, though the outline would look much the same.
    curve.moveTo(0, 0);
    curve.cubicTo(10, 10, 20, 10, 30, 0);
    QFoldLineItem fold(curve, nullptr);
    fold.setEndArrow(0);
    QCOMPARE(fold.path(), curve);
}

// Three points give four handles, because a fill polygon is closed by repeating its first point.
// Handle 4 lies on handle 1, and since the lower number wins a hit there answers 1.
void TestItemGeometry::pathHandlesCountTheFillPolygon()
{
    QFoldLineItem fold(polyline({QPointF(0, 0), QPointF(10, 0), QPointF(10, 10)}), nullptr);
    QCOMPARE(fold.handleCount(), 4);
    QCOMPARE(fold.handlePos(4, QRectF()), fold.handlePos(1, QRectF()));
    QCOMPARE(fold.handlePos(5, QRectF()), QPointF(0, 0));
    QCOMPARE(fold.hitHandle(QPointF(0, 0), QRectF(), true), 1);
    QCOMPARE(fold.hitHandle(QPointF(10, 10), QRectF(), true), 3);
    QVERIFY(!fold.handleCursor(1).pixmap().isNull());
}

// These handles are separate scene items without a parent, laid out in scene coordinates. They do
// not travel with the shape, so they have to be updated after it changes. The list counts from 0
// while handle numbers count from 1.
void TestItemGeometry::vertexHandlesFollowTheItem()
{
    // The scene owns the items added to it and deletes them with itself, so the shapes made with
    // new below need no other owner.
    QGraphicsScene scene;
    auto *fold = new QFoldLineItem(polyline({QPointF(0, 0), QPointF(10, 0), QPointF(10, 10)}), nullptr);
    fold->setPos(100, 50);
    scene.addItem(fold);
    fold->updateVertexTrackers(&scene);
    QCOMPARE(fold->handles.size(), 3);
    auto *h = static_cast<VtlDrawTackerRect *>(fold->handles.at(1));
    // The second vertex (10, 0) plus the item's position (100, 50) is (110, 50) in the scene, and
    // the 5-wide square begins 3 before it.
    QCOMPARE(h->rect(), QRectF(107, 47, 5, 5));
    QCOMPARE(VtlDrawHandleLayer::sceneOf(fold), &scene);
    QCOMPARE(h->parentItem(), nullptr);
    QCOMPARE(h->zValue(), 9999.0);
    QCOMPARE(h->brush().color(), QColor(Qt::white));
    // A second update reuses the handles, so the pointer taken above stays valid. It recolours
    // them, green for an ordinary item and black with a white outline for the anchor.
    fold->updateVertexTrackers(&scene);
    QCOMPARE(h->brush().color(), QColor(Qt::green));
    QCOMPARE(h->pen().color(), QColor(Qt::black));
    fold->anchor = true;
    fold->updateVertexTrackers(&scene);
    QCOMPARE(h->brush().color(), QColor(Qt::black));
    QCOMPARE(h->pen().color(), QColor(Qt::white));

    fold->moveVertexTracker(2, QPointF(200, 200));
    QCOMPARE(h->rect(), QRectF(197, 197, 5, 5));
    // Numbers outside 1 to 3 are ignored. That includes 4, although handleCount() counts the
    // closing point of such a line: no handle was made for it.
    fold->moveVertexTracker(4, QPointF(0, 0));
    fold->moveVertexTracker(0, QPointF(0, 0));
    QCOMPARE(h->rect(), QRectF(197, 197, 5, 5));

    // A path that no longer has as many points keeps its handles where they are.
    fold->setPath(polyline({QPointF(0, 0), QPointF(5, 5)}));
    fold->updateVertexTrackers(&scene);
    QCOMPARE(h->rect(), QRectF(197, 197, 5, 5));

    auto *poly = new QPolygonItem(QPolygonF({QPointF(0, 0), QPointF(20, 0), QPointF(0, 20)}));
    poly->setPos(5, 5);
    scene.addItem(poly);
    poly->updateVertexTrackers(&scene);
    QCOMPARE(poly->handles.size(), 3);
    // The third point (0, 20) lies at (5, 25) in the scene, and the square begins 3 before that on
    // both axes.
    QCOMPARE(static_cast<VtlDrawTackerRect *>(poly->handles.at(2))->rect(), QRectF(2, 22, 5, 5));
}

// Vertices are numbered from 1 and moved to a point in scene coordinates, which the item maps into
// its own. At position (5, 5) the target (25, 35) is stored as (20, 30).
void TestItemGeometry::moveVertexMovesOnlyThatVertex()
{
    const QPolygonF points({QPointF(0, 0), QPointF(10, 0), QPointF(10, 10)});
    QFoldLineItem fold(polyline(points), nullptr);
    fold.setPos(5, 5);
    fold.moveVertex(2, QPointF(25, 35));
    QCOMPARE(fold.path().toSubpathPolygons().first(),
             QPolygonF({QPointF(0, 0), QPointF(20, 30), QPointF(10, 10)}));
    const QPainterPath before = fold.path();
    // A number out of range gives back a null rectangle and leaves the path alone, as does 4, one
    // past the last vertex.
    QCOMPARE(fold.moveVertex(0, QPointF(1, 1)), QRectF(0, 0, 0, 0));
    fold.moveVertex(4, QPointF(1, 1));
    QCOMPARE(fold.path(), before);

    // The head is rebuilt from the moved line, not edited.
    fold.setEndArrow(1);
    // The scene point (105, 5) is (100, 0) in the item. Code 1 begins at its tip, so the first
    // point of the second subpath shows where the head now sits.
    fold.moveVertex(3, QPointF(105, 5));
    fold.applyEndArrow();
    const QList<QPolygonF> subs = fold.path().toSubpathPolygons();
    QCOMPARE(subs.size(), 2);
    QCOMPARE(subs.at(1).first(), QPointF(100, 0));

    QPolygonItem poly(points);
    poly.moveVertex(1, QPointF(-5, -5));
    QCOMPARE(poly.polygon(), QPolygonF({QPointF(-5, -5), QPointF(10, 0), QPointF(10, 10)}));
    poly.moveVertex(4, QPointF(1, 1));
    QCOMPARE(poly.polygon().size(), 3);
    // A polygon counts just its corners, 3 here, while an open line with the same points counts 4.
    QCOMPARE(poly.handleCount(), 3);
    QCOMPARE(poly.handlePos(2, QRectF()), QPointF(10, 0));
}

// The moved end is judged against the fixed one at (0, 0): the axis with the larger distance keeps
// its value and the other takes that of the fixed end, so (100, 20) becomes (100, 0). The sign
// does not matter, and equal distances are left as they are.
void TestItemGeometry::lineAxisSnap_data()
{
    QTest::addColumn<bool>("snap");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QPointF>("expected");
    QTest::newRow("near horizontal") << true << QPointF(100, 20) << QPointF(100, 0);
    QTest::newRow("near vertical") << true << QPointF(20, 100) << QPointF(0, 100);
    QTest::newRow("diagonal") << true << QPointF(100, 100) << QPointF(100, 100);
    QTest::newRow("leftwards") << true << QPointF(-100, 10) << QPointF(-100, 0);
    QTest::newRow("upwards") << true << QPointF(10, -100) << QPointF(0, -100);
    QTest::newRow("no snap") << false << QPointF(100, 20) << QPointF(100, 20);
}

void TestItemGeometry::lineAxisSnap()
{
    QFETCH(bool, snap);
    QFETCH(QPointF, to);
    QFETCH(QPointF, expected);
    QLineItem line(polyline({QPointF(0, 0), QPointF(50, 50)}), nullptr);
    line.axisSnap = snap;
    line.moveVertex(2, to);
    // Path elements count from 0, so vertex 2 is element 1. The check on element 0 makes sure that
    // snapping shifts the dragged end and not the fixed one.
    QCOMPARE(QPointF(line.path().elementAt(1)), expected);
    QCOMPARE(QPointF(line.path().elementAt(0)), QPointF(0, 0));
    // The polyline has no snap.
    QFoldLineItem fold(polyline({QPointF(0, 0), QPointF(50, 50)}), nullptr);
    fold.moveVertex(2, to);
    QCOMPARE(QPointF(fold.path().elementAt(1)), to);
}

// setRect takes the outer box and stores it inset by half the pen: width 4 on (0, 0, 100, 50)
// gives (2, 2, 96, 46), and the bounding rectangle adds the pen back. The inset is made when the
// rectangle is set and not when the width changes, so the width has to come first.
void TestItemGeometry::rectGeometry()
{
    QRectItem rect;
    rect.setLineWidth(4);
    rect.setRect(QRectF(0, 0, 100, 50));
    QCOMPARE(rect.rect(), QRectF(2, 2, 96, 46));
    QCOMPARE(rect.boundingRect(), QRectF(0, 0, 100, 50));
    rect.setLineWidth(3);
    rect.setRect(QRectF(0, 0, 100, 50));
    QCOMPARE(rect.rect(), QRectF(1.5, 1.5, 97, 47));
    // Width 1 is drawn with a pen of width 0, so there is nothing to inset.
    rect.setLineWidth(1);
    rect.setRect(QRectF(0, 0, 100, 50));
    QCOMPARE(rect.rect(), QRectF(0, 0, 100, 50));

    rect.setRect(QRectF(10, 10, 100, 50));
    rect.setPattern(2);
    // Moving the left edge keeps the right one at 110, so the width falls from 100 to 80. Moving
    // the top further down likewise keeps the bottom, while setWidth and setHeight keep the top
    // left corner.
    rect.setLeft(30);
    QCOMPARE(rect.rect(), QRectF(30, 10, 80, 50));
    // The brush keeps the old rect until the next rebuild.
    QCOMPARE(rect.brush().gradient()->type(), QGradient::LinearGradient);
    QCOMPARE(static_cast<const QLinearGradient *>(rect.brush().gradient())->start(), QPointF(10, 60));
    // The width is already 80, yet setting it rebuilds the brush: the gradient now starts at the
    // new bottom left corner.
    rect.setWidth(80);
    QCOMPARE(static_cast<const QLinearGradient *>(rect.brush().gradient())->start(), QPointF(30, 60));
    rect.setTop(20);
    QCOMPARE(rect.rect(), QRectF(30, 20, 80, 40));
    rect.setHeight(10);
    QCOMPARE(rect.rect(), QRectF(30, 20, 80, 10));

    // The ellipse stores the rectangle as given at any pen width and answers it as its bounding
    // rectangle.
    QElipseItem ellipse;
    ellipse.setLineWidth(4);
    ellipse.setRect(QRectF(0, 0, 100, 50));
    QCOMPARE(ellipse.rect(), QRectF(0, 0, 100, 50));
    QCOMPARE(ellipse.boundingRect(), QRectF(0, 0, 100, 50));
}

// Angles go in and out as whole degrees, while Qt's ellipse keeps sixteenths: 90 becomes 1440. The
// calls qualified with the Qt class reach the stored values, because the item's own functions of
// the same name hide them.
void TestItemGeometry::ellipseAnglesAndClone()
{
    QElipseItem pie(QRectF(0, 0, 100, 50));
    pie.setSpanAngle(90);
    pie.setStartAngle(45);
    QCOMPARE(pie.QGraphicsEllipseItem::spanAngle(), 1440);
    QCOMPARE(pie.QGraphicsEllipseItem::startAngle(), 720);
    QCOMPARE(pie.spanAngle(), 90);
    pie.setPos(20, 30);
    std::unique_ptr<QGraphicsItem> pieCopy(pie.Clone());
    auto *p = static_cast<QElipseItem *>(pieCopy.get());
    QCOMPARE(p->rect(), QRectF(0, 0, 100, 50));
    QCOMPARE(p->pos(), QPointF(20, 30));
    QCOMPARE(p->startAngle(), 45);

    // A full ellipse is cloned with its position folded into the rectangle, (0, 0) + (20, 30), and
    // itself placed at the origin. The pie above keeps rectangle and position apart. Both copies
    // cover the scene area of their source.
    QElipseItem full(QRectF(0, 0, 100, 50));
    full.setPos(20, 30);
    full.itemId = 8;
    std::unique_ptr<QGraphicsItem> fullCopy(full.Clone());
    auto *f = static_cast<QElipseItem *>(fullCopy.get());
    QCOMPARE(f->rect(), QRectF(20, 30, 100, 50));
    QCOMPARE(f->pos(), QPointF(0, 0));
    QCOMPARE(f->itemId, 8);
    QVERIFY(f->flags() & QGraphicsItem::ItemIsMovable);

    // The centre is the one point a turn about itself leaves in place. It is compared with a
    // tolerance because the rotation goes through floating point.
    pie.rotateAboutCentre(90);
    QVERIFY(nearItemgeometry(pie.transform().map(QPointF(50, 25)), QPointF(50, 25)));
}

// Where a clone folds the position into its geometry, it must itself stand at (0, 0), or the
// offset would count twice. What else is carried over differs by class, so code that clones must
// not rely on the name or the movable flag in general.
void TestItemGeometry::clonesCoverTheSameSceneArea()
{
    QRectItem rect(QRectF(0, 0, 100, 50), nullptr);
    rect.setPos(20, 30);
    rect.setName(QStringLiteral("mRect"));
    rect.setJoinType(1);
    rect.setData(VtlItemData::Kind, 5);
    rect.itemId = 3;
    std::unique_ptr<QGraphicsItem> r(rect.Clone());
    auto *rc = static_cast<QRectItem *>(r.get());
    QCOMPARE(rc->rect(), QRectF(20, 30, 100, 50));
    QCOMPARE(rc->pos(), QPointF(0, 0));
    QCOMPARE(rc->name(), QStringLiteral("mRect"));
    QCOMPARE(rc->joinType(), 1);
    QCOMPARE(rc->itemId, 3);
    // Values stored with setData do not travel with the copy, though the item id does.
    QVERIFY(!rc->data(VtlItemData::Kind).isValid());

    QLineItem line(polyline({QPointF(0, 0), QPointF(50, 0)}), nullptr);
    line.setPos(10, 10);
    line.setEndArrow(1);
    line.itemId = 4;
    std::unique_ptr<QGraphicsItem> l(line.Clone());
    auto *lc = static_cast<QLineItem *>(l.get());
    QCOMPARE(lc->pos(), QPointF(0, 0));
    QCOMPARE(lc->path().toSubpathPolygons().first(), QPolygonF({QPointF(10, 10), QPointF(60, 10)}));
    // The head must appear once in the copy: two subpaths, not three. It has to be left out or
    // replaced when the translated path is handed over.
    QCOMPARE(lc->path().toSubpathPolygons().size(), 2);
    QCOMPARE(lc->endArrow(), 1);
    QCOMPARE(lc->itemId, 4);

    QFoldLineItem fold(polyline({QPointF(0, 0), QPointF(10, 0), QPointF(10, 10)}), nullptr);
    fold.setPos(5, 5);
    fold.setName(QStringLiteral("f"));
    QVERIFY(!(fold.flags() & QGraphicsItem::ItemIsMovable));
    std::unique_ptr<QGraphicsItem> fc(fold.Clone());
    QCOMPARE(static_cast<QFoldLineItem *>(fc.get())->path().toSubpathPolygons().first(),
             QPolygonF({QPointF(5, 5), QPointF(15, 5), QPointF(15, 15)}));
    QCOMPARE(static_cast<QFoldLineItem *>(fc.get())->name(), QStringLiteral("f"));
    QVERIFY(fc->flags() & QGraphicsItem::ItemIsMovable);
    QFreeLineItem free(polyline({QPointF(0, 0), QPointF(10, 0)}), nullptr);
    free.setName(QStringLiteral("g"));
    std::unique_ptr<QGraphicsItem> frc(free.Clone());
    QCOMPARE(static_cast<QFreeLineItem *>(frc.get())->name(), QString());

    QPolygonItem poly(QPolygonF({QPointF(0, 0), QPointF(10, 0), QPointF(0, 10)}));
    poly.setPos(20, 0);
    poly.setPattern(2);
    std::unique_ptr<QGraphicsItem> pc(poly.Clone());
    auto *pcc = static_cast<QPolygonItem *>(pc.get());
    QCOMPARE(pcc->polygon(), QPolygonF({QPointF(20, 0), QPointF(30, 0), QPointF(20, 10)}));
    // The gradient belongs to the moved points: pattern 2 starts at the bottom left of their box,
    // (20, 10), so a brush copied as it stood would fail here.
    QCOMPARE(static_cast<const QLinearGradient *>(pcc->brush().gradient())->start(), QPointF(20, 10));
    QVERIFY(pc->flags() & QGraphicsItem::ItemIsSelectable);

    QLineCircleItem curve(polyline({QPointF(0, 0), QPointF(10, 0)}), nullptr);
    curve.setPos(10, 0);
    curve.setName(QStringLiteral("c"));
    std::unique_ptr<QGraphicsItem> cc(curve.Clone());
    QCOMPARE(static_cast<QLineCircleItem *>(cc.get())->path().toSubpathPolygons().first(),
             QPolygonF({QPointF(10, 0), QPointF(20, 0)}));
    QCOMPARE(static_cast<QLineCircleItem *>(cc.get())->name(), QString());
    QVERIFY(!(cc->flags() & QGraphicsItem::ItemIsMovable));

    QSimpleTextItem text(QRectF(0, 0, 100, 30), QStringLiteral("T"));
    text.setPos(50, 40);
    std::unique_ptr<QGraphicsItem> tc(text.Clone());
    QCOMPARE(static_cast<QSimpleTextItem *>(tc.get())->rect(), QRectF(50, 40, 100, 30));
    QCOMPARE(tc->pos(), QPointF(0, 0));

    QRoundedRect round;
    round.setWidth(60);
    round.setHeight(30);
    round.setPos(7, 9);
    std::unique_ptr<QGraphicsItem> rr(round.Clone());
    // Compared as scene areas, which leaves open how the copy divides the place between its
    // position and its own rectangle.
    QCOMPARE(rr->sceneBoundingRect(), round.sceneBoundingRect());

    QArcItem arc;
    arc.setRect(QRectF(10, 10, 50, 50));
    arc.setPos(3, 4);
    arc.setDrawType(1);
    std::unique_ptr<QGraphicsItem> ac(arc.Clone());
    auto *acc = static_cast<QArcItem *>(ac.get());
    QCOMPARE(acc->mapRectToScene(acc->rect()), arc.mapRectToScene(arc.rect()));
    // The draw type falls back to 0 in the copy although the source was set to 1.
    QCOMPARE(acc->drawType(), 0);
    QCOMPARE(acc->spanAngle(), 90.0);
}

// The picture is scaled at construction, and that scaled 100 by 100 version is what it keeps as
// its source. The sizes given later are met exactly, without keeping the proportions.
void TestItemGeometry::pictureScalesFromItsSource()
{
    QImage image(64, 32, QImage::Format_RGB32);
    image.fill(Qt::red);
    QPixmapItem item(QPixmap::fromImage(image), QSize(100, 100));
    QCOMPARE(item.pixmap().size(), QSize(100, 100));
    QCOMPARE(item.sourcePixmap().size(), QSize(100, 100));
    item.setPixmapSize(QRectF(0, 0, 64, 32));
    QCOMPARE(item.pixmap().size(), QSize(64, 32));
    // Fractions go to the nearest whole pixel: 10.5 becomes 11 and 10.4 becomes 10.
    item.setPixmapSize(QRectF(0, 0, 10.5, 10.4));
    QCOMPARE(item.pixmap().size(), QSize(11, 10));
    QCOMPARE(item.pos(), QPointF(0, 0));

    QGraphicsRectItem group;
    group.setPos(20, 20);
    item.setParentItem(&group);
    // The target is in scene coordinates while the position is relative to the parent at (20, 20),
    // so 200 - 20 and 100 - 20 are expected.
    item.placeInSceneRect(QRectF(200, 100, 50, 50));
    QCOMPARE(item.pos(), QPointF(180, 80));
    QCOMPARE(item.pixmap().size(), QSize(50, 50));
    // Must happen before the end of the test. The group is declared after the picture, so it is
    // destroyed first and would delete its children, and the picture is a stack object.
    item.setParentItem(nullptr);

    item.setFlag(QGraphicsItem::ItemIsMovable);
    item.setZValue(6);
    std::unique_ptr<QPixmapItem> copy(item.Clone());
    QVERIFY(!(copy->flags() & QGraphicsItem::ItemIsMovable));
    QCOMPARE(copy->zValue(), 6.0);
    QCOMPARE(copy->sceneBoundingRect(), item.sceneBoundingRect());
}

void TestItemGeometry::roundedRectGeometry()
{
    QRoundedRect item;
    QCOMPARE(item.path().boundingRect(), QRectF(0, 0, 100, 100));
    QCOMPARE(item.brush().style(), Qt::NoBrush); // no fill until a setter rebuilds it
    item.setBackColor(Qt::white);
    QCOMPARE(item.brush().style(), Qt::SolidPattern);
    item.setLineWidth(3);
    // Inset by half the pen as for the plain rectangle: 10 + 1.5 on the left and 100 - 3 across.
    // At width 1 further down the values are kept as given.
    item.setRect(QRectF(10, 20, 100, 50));
    QCOMPARE(item.rectX(), 11.5);
    QCOMPARE(item.rectY(), 21.5);
    QCOMPARE(item.width(), 97.0);
    QCOMPARE(item.height(), 47.0);
    QCOMPARE(item.path().boundingRect(), QRectF(11.5, 21.5, 97, 47));
    item.setPattern(6);
    item.setWidth(60);
    QCOMPARE(item.path().boundingRect(), QRectF(0, 0, 60, 47));
    QCOMPARE(static_cast<const QLinearGradient *>(item.brush().gradient())->start(), QPointF(11.5, 21.5));
    item.setLineWidth(1);
    item.setRect(QRectF(10, 20, 100, 50));
    QCOMPARE(item.rectX(), 10.0);
    QCOMPARE(item.width(), 100.0);
}

// A fresh arc starts at 45 degrees and spans 90, so it ends at 135. Handle 10 moves the end and
// keeps the start: 10 - 45 is -35, which wraps to 325. Handle 9 moves the start and keeps the end:
// 135 - 100 leaves 35.
void TestItemGeometry::arcAngleHandles_data()
{
    QTest::addColumn<int>("handle");
    QTest::addColumn<double>("direction");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("span");
    QTest::newRow("end to 200") << 10 << 200.0 << 45.0 << 155.0;
    QTest::newRow("end to 10") << 10 << 10.0 << 45.0 << 325.0;
    QTest::newRow("start to 100") << 9 << 100.0 << 100.0 << 35.0;
    QTest::newRow("start to 10") << 9 << 10.0 << 10.0 << 125.0;
}

void TestItemGeometry::arcAngleHandles()
{
    QFETCH(int, handle);
    QFETCH(double, direction);
    QFETCH(double, start);
    QFETCH(double, span);
    QArcItem arc;
    arc.setPos(100, 100);
    int marked = 0;
    // The lambda captures nothing and reaches the count through a static pointer. The pointer is
    // set again on each run because every row has a new local count.
    static int *counter;
    counter = &marked;
    QArcItem::markModified = [] { ++*counter; };
    const double rad = qDegreesToRadians(direction);
    // The arc's centre is at (150, 150) in the scene. Angles run counterclockwise while y grows
    // downwards, hence the minus before the sine. The 40 is arbitrary, as only the direction of
    // the pointer counts.
    const QPointF to(150 + 40 * qCos(rad), 150 - 40 * qSin(rad));
    // The angle handles change the angles inside the item and give back a null rectangle, so a
    // caller must not take that answer for a new box.
    QCOMPARE(arc.resizeByHandle(handle, to, QRectF(), false), QRectF(0, 0, 0, 0));
    QVERIFY(qAbs(arc.startAngle() - start) < 1e-6);
    QVERIFY(qAbs(arc.spanAngle() - span) < 1e-6);
    QCOMPARE(marked, 1);
    // A pointer straight above the centre changes nothing but still marks the project.
    arc.resizeByHandle(handle, QPointF(150.05, 120), QRectF(), false);
    QVERIFY(qAbs(arc.startAngle() - start) < 1e-6);
    QCOMPARE(marked, 2);
    // The hook is static and outlives this test, while the count it reaches does not, so it is
    // cleared before the function ends.
    QArcItem::markModified = nullptr;

    // The box handles stay the mix-in's.
    QCOMPARE(arc.handleCount(), 10);
    QCOMPARE(arc.resizeByHandle(5, QPointF(40, 80), QRectF(0, 0, 100, 50), false), QRectF(0, 0, 40, 80));
    QArcItem fresh;
    // Handle 9 sits halfway between the centre and the arc's start point: (50, 50) and about
    // (85.36, 14.64) give about (67.68, 32.32). The empty rectangle passed in has no influence on
    // it.
    const QPointF h9 = fresh.handlePos(9, QRectF());
    const QPointF startPoint(50 + 50 * qCos(M_PI / 4), 50 - 50 * qSin(M_PI / 4));
    QVERIFY(nearItemgeometry(h9, (QPointF(50, 50) + startPoint) / 2, 1e-6));
    QVERIFY(!fresh.handleCursor(10).pixmap().isNull());
    QCOMPARE(fresh.handleCursor(2).shape(), Qt::SizeVerCursor);
}

// The arguments are the offsets from the centre with y counted upwards, and the answer runs
// counterclockwise from 0 at the right. An offset very close to zero counts as zero: (0.005, 3)
// gives exactly 90 where the arctangent would give about 89.9.
void TestItemGeometry::arcAngleOf()
{
    QCOMPARE(QArcItem::angleOf(1, 1), 45.0);
    QCOMPARE(QArcItem::angleOf(-1, 1), 135.0);
    QCOMPARE(QArcItem::angleOf(-1, -1), 225.0);
    QCOMPARE(QArcItem::angleOf(1, -1), 315.0);
    QCOMPARE(QArcItem::angleOf(0.005, 3), 90.0);
    QCOMPARE(QArcItem::angleOf(5, 0.001), 0.0);
    QCOMPARE(QArcItem::angleOf(-5, 0.001), 180.0);

    QArcItem arc;
    QCOMPARE(arc.boundingRect(), QRectF(0, 0, 100, 100));
    QCOMPARE(arc.brush().color(), QColor(255, 0, 0));
    arc.setLineWidth(5);
    QCOMPARE(arc.boundingRect(), QRectF(0, 0, 100, 100));
    arc.setRect(QRectF(10, 10, 100, 100));
    arc.setWidth(200);
    QCOMPARE(arc.rect(), QRectF(10, 10, 200, 100));
    // The outline begins at the centre of the new rectangle, 10 + 200 / 2 and 10 + 100 / 2.
    QCOMPARE(QPointF(arc.outline().elementAt(0)), QPointF(110, 60));
}

void TestItemGeometry::textAlignmentAndBold()
{
    QSimpleTextItem text(QRectF(0, 0, 100, 30), QStringLiteral("T"));
    QCOMPARE(text.alignmentFlags(), Qt::AlignHCenter | Qt::AlignVCenter);
    QCOMPARE(text.pattern(), 0);
    QCOMPARE(text.font().pixelSize(), 16);
    text.setAlignment(6);
    QCOMPARE(text.alignmentFlags(), Qt::AlignVCenter | Qt::AlignRight);
    // An unknown alignment code is remembered and reported, but the flags stay those of the last
    // valid one, here code 6.
    text.setAlignment(12);
    QCOMPARE(text.alignment(), 12);
    QCOMPARE(text.alignmentFlags(), Qt::AlignVCenter | Qt::AlignRight);
    text.setAlignment(7);
    QCOMPARE(text.alignmentFlags(), Qt::AlignBottom | Qt::AlignLeft);

    text.setBold(true);
    QVERIFY(text.isBold());
    std::unique_ptr<QGraphicsItem> copy(text.Clone());
    QCOMPARE(static_cast<QSimpleTextItem *>(copy.get())->font().weight(), QFont::Bold);

    // Pattern 3 has three stops and pattern 2 has two. Going from one to the other shows that the
    // old stops are dropped and none is left over.
    text.setPattern(3);
    text.setPattern(2);
    QCOMPARE(text.linearGradient().stops().size(), 2);
    text.setRect(QRectF(0, 0, 200, 100));
    // Set after the rectangle, so the radius follows the new size: 100 for a box 200 wide.
    text.setPattern(12);
    QCOMPARE(text.radialGradient().radius(), 100.0);
}

void TestItemGeometry::ownBoundingRectsFollowInTheScene()
{
    // The ellipse, the text and the arc answer their own rect as bounding rect, pen or not;
    // the scene must find them where that rect now is.
    QGraphicsScene scene;
    auto *arc = new QArcItem;
    arc->setLineWidth(10);
    auto *text = new QSimpleTextItem(QRectF(0, 0, 50, 50), QStringLiteral("T"));
    auto *ellipse = new QElipseItem(QRectF(0, 0, 50, 50));
    ellipse->setLineWidth(10);
    QRectItem rect(QRectF(0, 0, 50, 50), nullptr);
    rect.setLineWidth(10);
    // For contrast, the plain rectangle does count its pen: half of 10 is added on each side.
    QCOMPARE(rect.boundingRect(), QRectF(-5, -5, 60, 60));
    for (QGraphicsItem *item : {static_cast<QGraphicsItem *>(arc), static_cast<QGraphicsItem *>(text),
                                static_cast<QGraphicsItem *>(ellipse)}) {
        scene.addItem(item);
        QCOMPARE(item->boundingRect().topLeft(), QPointF(0, 0));
        // Asking for the items makes the scene index them at their old places. Without this the
        // moves below could pass even if a setter failed to announce its change of geometry.
        scene.items(); // build the index
    }
    arc->setRect(QRectF(500, 500, 100, 100));
    text->setRect(QRectF(800, 100, 40, 40));
    ellipse->setRect(QRectF(100, 800, 40, 40));
    QCOMPARE(arc->boundingRect(), QRectF(500, 500, 100, 100));
    // The default arc opens upwards around its centre, now (550, 550), so this small area straight
    // above the centre lies within the shape and not just within its bounding box.
    QVERIFY(scene.items(QRectF(540, 510, 20, 20)).contains(arc));
    QVERIFY(scene.items(QRectF(810, 110, 5, 5)).contains(text));
    QVERIFY(scene.items(QRectF(110, 810, 5, 5), Qt::IntersectsItemBoundingRect).contains(ellipse));
    // The old place must be given up as well, or the scene would go on finding the arc where it no
    // longer is.
    QVERIFY(!scene.items(QRectF(10, 10, 5, 5), Qt::IntersectsItemBoundingRect).contains(arc));
}

void TestItemGeometry::fillPatterns_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QPointF>("start");
    QTest::addColumn<QPointF>("finalStop");
    QTest::addColumn<QString>("stops"); // f front, b back, in stop order
    // Over the rect (0, 0, 100, 50).
    QTest::newRow("2") << 2 << QPointF(0, 50) << QPointF(100, 50) << "fb";
    QTest::newRow("3") << 3 << QPointF(0, 50) << QPointF(100, 50) << "fbf";
    QTest::newRow("4") << 4 << QPointF(100, 0) << QPointF(100, 50) << "fb";
    QTest::newRow("5") << 5 << QPointF(100, 0) << QPointF(100, 50) << "fbf";
    QTest::newRow("6") << 6 << QPointF(0, 0) << QPointF(100, 50) << "fb";
    QTest::newRow("7") << 7 << QPointF(0, 0) << QPointF(100, 50) << "fbf";
    QTest::newRow("8") << 8 << QPointF(0, 50) << QPointF(100, 0) << "bf";
    QTest::newRow("9") << 9 << QPointF(0, 50) << QPointF(100, 0) << "fbf";
    QTest::newRow("10") << 10 << QPointF(100, 0) << QPointF(0, 50) << "bf";
    // The same diagonal as code 6 with the two colours exchanged, just as code 10 runs along the
    // line of code 8 from the other end.
    QTest::newRow("11") << 11 << QPointF(0, 0) << QPointF(100, 50) << "bf";
    // For the two radial codes the columns mean something else: the first point is the centre and
    // the second the focal point, which code 13 puts on the left edge.
    QTest::newRow("12") << 12 << QPointF(50, 25) << QPointF(50, 25) << "bf";
    QTest::newRow("13") << 13 << QPointF(50, 25) << QPointF(0, 25) << "bf";
}

// One table serves six shapes, each laid over the same rectangle, so a pattern has to come out
// alike whichever class draws it.
void TestItemGeometry::fillPatterns()
{
    QFETCH(int, code);
    QFETCH(QPointF, start);
    QFETCH(QPointF, finalStop);
    QFETCH(QString, stops);
    const QColor front(10, 20, 30), back(200, 210, 220);
    // The QtTest macros leave the function they stand in, here the lambda. A failure in one shape
    // therefore ends that check, and the shapes after it are still tried.
    auto check = [&](const QBrush &brush, const char *what) {
        const QGradient *g = brush.gradient();
        QVERIFY2(g, what);
        if (code >= 12) {
            QCOMPARE(g->type(), QGradient::RadialGradient);
            const auto *r = static_cast<const QRadialGradient *>(g);
            QCOMPARE(r->center(), start);
            QCOMPARE(r->focalPoint(), finalStop);
            QCOMPARE(r->radius(), 50.0);
        } else {
            QCOMPARE(g->type(), QGradient::LinearGradient);
            const auto *l = static_cast<const QLinearGradient *>(g);
            QCOMPARE(l->start(), start);
            QCOMPARE(l->finalStop(), finalStop);
        }
        // The count is compared first because the loop reads the stops by the expected length.
        QCOMPARE(g->stops().size(), stops.size());
        for (int i = 0; i < stops.size(); ++i)
            QCOMPARE(g->stops().at(i).second, stops.at(i) == QLatin1Char('f') ? front : back);
    };
    QRectItem rect(QRectF(0, 0, 100, 50), nullptr);
    rect.setFrontColor(front);
    rect.setBackColor(back);
    rect.setPattern(code);
    check(rect.brush(), "rect");
    QElipseItem ellipse(QRectF(0, 0, 100, 50));
    ellipse.setFrontColor(front);
    ellipse.setBackColor(back);
    ellipse.setPattern(code);
    check(ellipse.brush(), "ellipse");
    // The four corners make the polygon's bounding box equal to the rectangle of the other shapes.
    QPolygonItem poly(QPolygonF({QPointF(0, 0), QPointF(100, 0), QPointF(100, 50), QPointF(0, 50)}));
    poly.setFrontColor(front);
    poly.setBackColor(back);
    poly.setPattern(code);
    check(poly.brush(), "polygon");
    QRoundedRect round;
    round.setRect(QRectF(0, 0, 100, 50));
    round.setFrontColor(front);
    round.setBackColor(back);
    round.setPattern(code);
    check(round.brush(), "rounded rect");
    QArcItem arc;
    arc.setRect(QRectF(0, 0, 100, 50));
    arc.setFrontColor(front);
    arc.setBackColor(back);
    arc.setPattern(code);
    check(arc.brush(), "arc");
    QSimpleTextItem text(QRectF(0, 0, 100, 50), QString());
    text.setFrontColor(front);
    text.setBackColor(back);
    text.setPattern(code);
    // The text item is asked for its gradients directly. Wrapping the right one in a brush lets
    // the shared check read it, and the temporary brush lives until the call returns.
    check(code >= 12 ? QBrush(text.radialGradient()) : QBrush(text.linearGradient()), "text");
}

// What a code outside 2 to 13 does depends on the class: the rectangle builds a new brush for some
// of them, while the ellipse and the polygon keep the brush they had.
void TestItemGeometry::fillCodesOutsideTheTable()
{
    QRectItem rect(QRectF(0, 0, 100, 50), nullptr);
    rect.setPattern(0);
    QCOMPARE(rect.brush().style(), Qt::NoBrush);
    rect.setBackColor(Qt::red); // no fill stays no fill
    QCOMPARE(rect.brush().style(), Qt::NoBrush);
    // Code 1 is a solid fill in the back colour, and the red set while there was no fill has been
    // remembered for it.
    rect.setPattern(1);
    QCOMPARE(rect.brush(), QBrush(Qt::red));
    rect.setPattern(20);
    QCOMPARE(rect.brush().style(), Qt::LinearGradientPattern);
    QVERIFY(rect.brush().gradient()->stops().size() <= 2); // the library's own black to white
    rect.setPattern(1);
    // A negative code gives a solid fill as well, but in the front colour. The code itself is
    // reported back unchanged.
    rect.setPattern(-1);
    QCOMPARE(rect.brush().style(), Qt::SolidPattern);
    QCOMPARE(rect.brush().color(), rect.frontColor());
    QCOMPARE(rect.pattern(), -1);

    QElipseItem ellipse;
    const QBrush before = ellipse.brush();
    ellipse.setPattern(20);
    QCOMPARE(ellipse.brush(), before);
    // Makes a ring: clear at 0.5 and the full back colour at 0.51, two stops so close that the
    // edge looks sharp. With the two ends that is four stops. At 1.5 both inner stops fall outside
    // the range, which leaves the two ends.
    ellipse.setGradientPattern(0.5f, 27);
    const QGradientStops ring = ellipse.brush().gradient()->stops();
    QCOMPARE(ring.size(), 4);
    QCOMPARE(ring.at(1).first, 0.5);
    QCOMPARE(ring.at(1).second.alpha(), 0);
    QVERIFY(qAbs(ring.at(2).first - 0.51) < 1e-9);
    QCOMPARE(ring.at(2).second, ellipse.backColor());
    ellipse.setGradientPattern(1.5f, 27); // stops outside 0..1 are left out
    QCOMPARE(ellipse.brush().gradient()->stops().size(), 2);

    QPolygonItem poly(QPolygonF({QPointF(0, 0), QPointF(10, 0), QPointF(0, 10)}));
    QCOMPARE(poly.brush(), QBrush(Qt::black));
    poly.setPattern(14);
    QCOMPARE(poly.brush(), QBrush(Qt::black));
    poly.setPattern(-1);
    QCOMPARE(poly.brush(), QBrush(Qt::black));
    QCOMPARE(poly.pattern(), -1);
}

// The attribute reported by an item and the pen it draws with are not the same. Width 1 is kept as
// 1 but drawn with width 0, Qt's hairline that stays one pixel wide at any zoom.
void TestItemGeometry::lineAttributes()
{
    QRectItem rect;
    rect.setLineWidth(1);
    QCOMPARE(rect.pen().width(), 0);
    QCOMPARE(rect.lineWidth(), 1);
    rect.setLineWidth(0);
    QCOMPARE(rect.pen().width(), 0);
    rect.setLineType(2);
    // An unknown line type is stored and reported while the pen keeps the style of the last valid
    // one, type 2. An unknown join behaves differently: it falls back to a mitre and is reported
    // as 0.
    rect.setLineType(7);
    QCOMPARE(rect.lineType(), 7);
    QCOMPARE(rect.pen().style(), Qt::DashLine);
    rect.setLineType(6);
    QCOMPARE(rect.pen().style(), Qt::CustomDashLine);
    rect.setJoinType(5);
    QCOMPARE(rect.pen().joinStyle(), Qt::MiterJoin);
    QCOMPARE(rect.joinType(), 0);
    rect.setPattern(1);
    // One setter changes both colours, so the outline fades together with the fill.
    rect.setAlpha(128);
    QCOMPARE(rect.brush().color().alpha(), 128);
    QCOMPARE(rect.pen().color().alpha(), 128);
    QCOMPARE(rect.alpha(), 128);

    QLineItem line;
    QCOMPARE(line.pen().width(), 0);
    QCOMPARE(line.pen().capStyle(), Qt::SquareCap);
    QCOMPARE(line.pen().joinStyle(), Qt::BevelJoin);
    QVERIFY(line.flags() & QGraphicsItem::ItemIsMovable);
    line.setLineWidth(3);
    QCOMPARE(line.lineWidth(), 3);
    // Unlike the straight line, the polyline really has a pen of width 1, which scales with the
    // view.
    QFoldLineItem fold;
    QCOMPARE(fold.pen().width(), 1);
    QCOMPARE(fold.lineWidth(), 1);
    QCOMPARE(fold.endShape(), 2);
    QFreeLineItem free;
    QCOMPARE(free.endShape(), 2);
    free.setEndShape(1);
    QCOMPARE(free.pen().joinStyle(), Qt::RoundJoin);
    QCOMPARE(free.pen().capStyle(), Qt::RoundCap);
    // On this class the end shape is stored but the pen keeps its square cap, while on the free
    // line the same code rounds both cap and join.
    QLineCircleItem curve;
    curve.setEndShape(1);
    QCOMPARE(curve.pen().capStyle(), Qt::SquareCap);
    QCOMPARE(curve.endShape(), 1);
    QPolygonItem poly;
    QCOMPARE(poly.pen().width(), 0);
    QVERIFY(!(poly.flags() & QGraphicsItem::ItemIsMovable));
}

// A placement on the same rectangle after the angles changed moves the angle handles.
void TestItemGeometry::arcHandlesFollowTheAngles()
{
    QGraphicsScene scene;
    auto *arc = new QArcItem;
    scene.addItem(arc);
    const QRectF r = arc->sceneBoundingRect();
    arc->placeTrackers(r, &scene);
    // Placing twice still leaves ten handles, eight for the box and two for the angles, so the
    // second call reuses those of the first.
    arc->placeTrackers(r, &scene);
    QCOMPARE(arc->handles.size(), 10);
    const QPointF before = static_cast<QGraphicsRectItem *>(arc->handles.at(8))->rect().center();
    arc->setStartAngle(160);
    arc->placeTrackers(r, &scene);
    const QPointF after = static_cast<QGraphicsRectItem *>(arc->handles.at(8))->rect().center();
    QVERIFY(after != before);
    // The square reaches 3 before its point and 2 after it, so its centre lies half a pixel before
    // the point on both axes. Index 8 in the list is handle 9.
    QCOMPARE(after, arc->handlePos(9, r) + QPointF(-0.5, -0.5));
}

void TestItemGeometry::pointHandlesFollowTheirPoints_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("polygon") << 0;
    QTest::newRow("fold line") << 1;
    QTest::newRow("free line") << 2;
}

// A point dragged inside the box leaves the box as it was: the next placement on the same
// rectangle still moves that point's handle, for every shape whose handles sit on its points.
void TestItemGeometry::pointHandlesFollowTheirPoints()
{
    QFETCH(int, kind);
    // The first and last points fix the box; the middle one moves inside it.
    const QPolygonF points({QPointF(0, 0), QPointF(30, 10), QPointF(40, 40)});
    QGraphicsScene scene;
    QGraphicsItem *item = nullptr;
    VtlDrawItemBase *base = nullptr;
    std::function<void(int, QPointF)> moveVertex;
    if (kind == 0) {
        auto *poly = new QPolygonItem(points);
        item = poly;
        base = poly;
        moveVertex = [poly](int i, QPointF p) { poly->moveVertex(i, p); };
    } else {
        // The cast gives both branches of the conditional a common type; two unrelated pointer
        // types would not compile.
        VtlPolylineItem *line = kind == 1 ? static_cast<VtlPolylineItem *>(new QFoldLineItem(polyline(points), nullptr))
                                          : new QFreeLineItem(polyline(points), nullptr);
        item = line;
        base = line;
        moveVertex = [line](int i, QPointF p) { line->moveVertex(i, p); };
    }
    item->setPos(100, 50);
    scene.addItem(item);
    // Taken once and passed to each placement, so the later call sees the same rectangle although
    // a point has moved.
    const QRectF r = item->sceneBoundingRect();
    base->placeTrackers(r, &scene);
    base->placeTrackers(r, &scene);
    // A lower bound is enough: it covers the three handles read by index below and leaves room for
    // a line that has one more.
    QVERIFY(base->handles.size() >= 3);
    const auto *middle = static_cast<QGraphicsRectItem *>(base->handles.at(1));
    QCOMPARE(middle->rect(), QRectF(127, 57, 5, 5));

    // The scene point (110, 80) is (10, 30) in the item, within the 0 to 40 box, so the two outer
    // points still fix the same box. The handle is expected 3 before the point, at (107, 77).
    moveVertex(2, QPointF(110, 80));
    base->placeTrackers(r, &scene);
    QCOMPARE(middle->rect(), QRectF(107, 77, 5, 5));
    // The points that did not move keep their handles.
    QCOMPARE(static_cast<QGraphicsRectItem *>(base->handles.at(0))->rect(), QRectF(97, 47, 5, 5));
    QCOMPARE(static_cast<QGraphicsRectItem *>(base->handles.at(2))->rect(), QRectF(137, 87, 5, 5));
}

// The kept answer of each class, asked again, is the cast's: across to the mix-in, down to a
// Qt base, and a cast that fails.
void TestItemGeometry::classCastAnswersAsDynamicCast()
{
    QRectItem rect(QRectF(0, 0, 10, 10), nullptr);
    QElipseItem ellipse(QRectF(0, 0, 10, 10));
    QSimpleTextItem text(QRectF(0, 0, 10, 10), QStringLiteral("T"));
    QItemGroup group;
    QGraphicsRectItem plain(0, 0, 5, 5);
    const QList<QGraphicsItem *> items{&rect, &ellipse, &text, &group, &plain};
    // The first round lets each pair of class and target be looked up for the first time, and the
    // second asks for the kept answer. The list mixes classes so that an answer stored for one of
    // them would show if it were given to another.
    for (int round = 0; round < 2; ++round) {
        for (QGraphicsItem *item : items) {
            QCOMPARE(classCast<VtlDrawItemBase>(item), dynamic_cast<VtlDrawItemBase *>(item));
            QCOMPARE(classCast<QGraphicsRectItem>(item), dynamic_cast<QGraphicsRectItem *>(item));
            const QGraphicsItem *constant = item;
            QCOMPARE(classCast<const QGraphicsEllipseItem>(constant), dynamic_cast<const QGraphicsEllipseItem *>(constant));
        }
    }
    // The loop compares two casts with each other and would also pass if both were null
    // throughout. These lines pin down one cast that must succeed and two that must fail.
    QVERIFY(classCast<VtlDrawItemBase>(&rect));
    QCOMPARE(classCast<VtlDrawItemBase>(&plain), nullptr);
    QCOMPARE(classCast<QGraphicsRectItem>(&group), nullptr);
}

VTL_TEST_MAIN(TestItemGeometry)
#include "tst_itemgeometry.moc"
