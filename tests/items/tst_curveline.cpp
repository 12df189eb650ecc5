// The curve line's point editing: segments and nodes, node handles, dragging nodes, the
// edit guides and their lifetime, and its end arrow.
#include "items/qlinecircleitem.h"
#include "common/testmain.h"
#include "common/testenv.h"
#include "items/vtldrawlineex.h"
#include "items/vtldrawlinetackerrect.h"
#include "editor/vtldrawscene.h"
#include "items/vtldrawtackerrect.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QtTest>

namespace {

// A straight segment (0, 0)-(100, 0) and a curve from (100, 0) to (200, 0) bent towards (150, 50).
QPainterPath chain()
{
    QPainterPath p;
    p.moveTo(0, 0);
    p.lineTo(100, 0);
    p.moveTo(100, 0);
    p.cubicTo(QPointF(100, 0), QPointF(150, 50), QPointF(200, 0));
    return p;
}

bool near(QPointF a, QPointF b, double eps)
{
    return QLineF(a, b).length() < eps;
}

int guideCount(QGraphicsScene &scene)
{
    int n = 0;
    for (QGraphicsItem *item : scene.items())
        n += item->type() == VtlDrawLineEx::Type || item->type() == VtlDrawLineTackerRect::Type;
    return n;
}

} // namespace

class TestCurveLine : public QObject
{
    Q_OBJECT
private slots:
    void segmentsAndNodes();
    void nodeHandles();
    void pressOnTheStartEditsNothing();
    void draggingAnEndMovesTheNextStart();
    void draggingTheControlPointShowsGuides();
    void hoverShowsGuidesOfCurvesOnly();
    void guidesLeaveWithTheItem();
    void guidesDieWithTheItem();
    void sceneDeletesGuidesFirst();
    void endArrowFollowsTheEndTangent();
    void onlyCodesOneToFiveHaveAHead_data();
    void onlyCodesOneToFiveHaveAHead();

private:
    TestEnv env;
};

void TestCurveLine::segmentsAndNodes()
{
    QLineCircleItem line(chain(), nullptr);
    const QList<QPolygonF> nodes = line.segmentNodes();
    QCOMPARE(nodes.size(), 2);
    QCOMPARE(nodes.at(0), QPolygonF({QPointF(0, 0), QPointF(100, 0)}));
    QCOMPARE(nodes.at(1).size(), 3);
    // The tangents are those of the flattened curve, so the control point comes out near it.
    QVERIFY(near(nodes.at(1).at(1), QPointF(150, 50), 10.0));

    // A curve whose control point lies on the chord is a straight segment.
    QPainterPath flat;
    flat.moveTo(0, 0);
    flat.cubicTo(QPointF(0, 0), QPointF(50, 0), QPointF(100, 0));
    QLineCircleItem straight(flat, nullptr);
    QCOMPARE(straight.segmentNodes().first().size(), 2);

    QVERIFY(!QLineCircleItem::tangentIntersection(QPointF(), QPointF(), QPainterPath()));
}

void TestCurveLine::nodeHandles()
{
    VtlDrawScene scene;
    auto *line = new QLineCircleItem(chain(), nullptr);
    scene.addItem(line);
    line->updateVertexTrackers(&scene);
    QCOMPARE(line->handles.size(), 3);
    const QPointF centres[] = {QPointF(0, 0), QPointF(100, 0), QPointF(200, 0)};
    for (int i = 0; i < 3; ++i)
        QCOMPARE(static_cast<VtlDrawTackerRect *>(line->handles.at(i))->rect(),
                 QRectF(centres[i].x() - 3, centres[i].y() - 3, 5, 5));
    line->updateVertexTrackers(&scene);
    QCOMPARE(static_cast<VtlDrawTackerRect *>(line->handles.at(0))->brush().color(), QColor(Qt::green));
    line->moveVertexTracker(3, QPointF(9, 9)); // counts from 0: there is no handle 3
    line->moveVertexTracker(2, QPointF(9, 9));
    QCOMPARE(static_cast<VtlDrawTackerRect *>(line->handles.at(2))->rect(), QRectF(6, 6, 5, 5));
}

void TestCurveLine::pressOnTheStartEditsNothing()
{
    VtlDrawScene scene;
    auto *line = new QLineCircleItem(chain(), nullptr);
    scene.addItem(line);
    line->updateVertexTrackers(&scene);
    QCOMPARE(line->mousePressEdit(QPointF(0, 0)), 0);
    QCOMPARE(line->mousePressEdit(QPointF(100, 0)), 1);
    QCOMPARE(line->currentEditNode(), 1);
    QCOMPARE(line->mousePressEdit(QPointF(50, 50)), 0);
}

void TestCurveLine::draggingAnEndMovesTheNextStart()
{
    VtlDrawScene scene;
    auto *line = new QLineCircleItem(chain(), nullptr);
    scene.addItem(line);
    line->updateVertexTrackers(&scene);
    QCOMPARE(line->mousePressEdit(QPointF(100, 0)), 1);
    line->mouseMoveEdit(&scene, QPointF(100, 20));
    line->finishPointEdit();
    const QList<QPolygonF> nodes = line->segmentNodes();
    QCOMPARE(nodes.size(), 2);
    QCOMPARE(nodes.at(0).last(), QPointF(100, 20));
    QCOMPARE(nodes.at(1).first(), QPointF(100, 20));
    QCOMPARE(nodes.at(1).last(), QPointF(200, 0));
    QCOMPARE(nodes.at(0).first(), QPointF(0, 0));
    QCOMPARE(static_cast<VtlDrawTackerRect *>(line->handles.at(1))->rect(), QRectF(97, 17, 5, 5));
    QCOMPARE(guideCount(scene), 0); // a straight segment has no guides
}

void TestCurveLine::draggingTheControlPointShowsGuides()
{
    VtlDrawScene scene;
    auto *line = new QLineCircleItem(chain(), nullptr);
    scene.addItem(line);
    line->updateVertexTrackers(&scene);
    const QPointF cp = line->segmentNodes().at(1).at(1);
    QCOMPARE(line->mousePressEdit(cp), 2);
    QCOMPARE(line->currentEditNode(), 1);
    line->mouseMoveEdit(&scene, QPointF(150, 80));
    QVERIFY(line->guideA() && line->guideB() && line->guideHandle());
    QCOMPARE(line->guideA()->line(), QLineF(QPointF(100, 0), QPointF(150, 80)));
    QCOMPARE(line->guideB()->line(), QLineF(QPointF(200, 0), QPointF(150, 80)));
    QCOMPARE(line->guideHandle()->rect(), QRectF(147, 77, 5, 5));
    QVERIFY(line->guideA()->zValue() > line->zValue());
    QVERIFY(!(line->guideA()->flags() & QGraphicsItem::ItemIsSelectable));
    QCOMPARE(guideCount(scene), 3);
    // The square handles stay where they are.
    QCOMPARE(static_cast<VtlDrawTackerRect *>(line->handles.at(2))->rect(), QRectF(197, -3, 5, 5));
    line->mouseMoveEdit(&scene, QPointF(150, 100));
    QCOMPARE(guideCount(scene), 3); // replaced, not piled up
    line->finishPointEdit();
    QVERIFY(near(line->segmentNodes().at(1).at(1), QPointF(150, 100), 15.0));
}

void TestCurveLine::hoverShowsGuidesOfCurvesOnly()
{
    VtlDrawScene scene;
    auto *line = new QLineCircleItem(chain(), nullptr);
    scene.addItem(line);
    line->showEditGuides(2, &scene);
    QCOMPARE(guideCount(scene), 3);
    QCOMPARE(line->guideA()->line().p1(), QPointF(100, 0));
    // A straight segment, or one beyond the count, leaves the curve's guides.
    line->showEditGuides(1, &scene);
    line->showEditGuides(5, &scene);
    QCOMPARE(guideCount(scene), 3);
    line->removeEditGuides(&scene);
    QCOMPARE(guideCount(scene), 0);
    QVERIFY(!line->guideA());

    // Only an editor scene takes guides.
    QGraphicsScene plain;
    auto *other = new QLineCircleItem(chain(), nullptr);
    plain.addItem(other);
    other->showEditGuides(2, &plain);
    QCOMPARE(guideCount(plain), 0);
}

void TestCurveLine::guidesLeaveWithTheItem()
{
    VtlDrawScene scene;
    auto *line = new QLineCircleItem(chain(), nullptr);
    scene.addItem(line);
    line->showEditGuides(2, &scene);
    QCOMPARE(guideCount(scene), 3);
    scene.removeItem(line);
    QCOMPARE(guideCount(scene), 0);
    QVERIFY(!line->guideA() && !line->guideB() && !line->guideHandle());
    delete line;
}

void TestCurveLine::guidesDieWithTheItem()
{
    VtlDrawScene scene;
    auto *line = new QLineCircleItem(chain(), nullptr);
    scene.addItem(line);
    line->showEditGuides(2, &scene);
    QCOMPARE(guideCount(scene), 3);
    delete line;
    QCOMPARE(guideCount(scene), 0);
}

void TestCurveLine::sceneDeletesGuidesFirst()
{
    // Guides above the line come first in the scene's stacking order; the scene may delete
    // them before the line, which must then not delete them again.
    auto *scene = new VtlDrawScene;
    auto *line = new QLineCircleItem(chain(), nullptr);
    scene->addItem(line);
    line->showEditGuides(2, scene);
    auto *guide = line->guideA();
    delete guide;
    QVERIFY(!line->guideA());
    QVERIFY(line->guideB());
    delete scene; // deletes the line and the remaining guides once each
}

void TestCurveLine::endArrowFollowsTheEndTangent()
{
    QPainterPath straight;
    straight.moveTo(100, 0);
    straight.lineTo(200, 0);
    QLineCircleItem line(straight, nullptr);
    line.setEndArrow(1);
    QList<QPolygonF> subs = line.path().toSubpathPolygons();
    QCOMPARE(subs.size(), 2);
    QCOMPARE(subs.last(), QPolygonF({QPointF(200, 0), QPointF(188, -6), QPointF(188, 6), QPointF(200, 0)}));
    line.setEndArrow(2);
    line.setEndArrow(0);
    QCOMPARE(line.path().toSubpathPolygons().size(), 1);

    QLineCircleItem curve(chain(), nullptr);
    curve.setEndArrow(4);
    curve.applyEndArrow(6);
    subs = curve.path().toSubpathPolygons();
    QCOMPARE(subs.size(), 3);
    // The diamond lies along the tangent from the control point (150, 50) to (200, 0).
    const QPolygonF head = subs.last();
    QCOMPARE(head.size(), 5);
    const QPointF back = head.at(2); // 24 units back along the tangent
    const QPointF direction = (QPointF(200, 0) - back) / QLineF(back, QPointF(200, 0)).length();
    QVERIFY(near(direction, QPointF(1, -1) / std::sqrt(2.0), 0.15));
}

void TestCurveLine::onlyCodesOneToFiveHaveAHead_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("head");
    QTest::newRow("0") << 0 << false;
    for (int code = 1; code <= 5; ++code)
        QTest::addRow("%d", code) << code << true;
    QTest::newRow("6") << 6 << false;
    QTest::newRow("9") << 9 << false;
    QTest::newRow("-1") << -1 << false;
}

void TestCurveLine::onlyCodesOneToFiveHaveAHead()
{
    QFETCH(int, code);
    QFETCH(bool, head);
    VtlDrawScene scene;
    auto *line = new QLineCircleItem(chain(), nullptr);
    line->setPen(QPen(Qt::black, 3));
    scene.addItem(line);
    line->setEndArrow(code);
    // Segmenting, hit testing and painting agree on whether the last subpath is a head.
    QCOMPARE(line->path().toSubpathPolygons().size(), head ? 3 : 2);
    QCOMPARE(line->segmentNodes().size(), 2);
    QCOMPARE(line->hitSegment(QPointF(200, 0)), 2);
    line->updateVertexTrackers(&scene);
    QCOMPARE(line->handles.size(), 3);

    QImage image(220, 120, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(10, 60);
    QStyleOptionGraphicsItem option;
    line->paint(&painter, &option, nullptr);
    painter.end();
    // The end of the curve is drawn as a line whatever the code.
    QVERIFY(qGray(image.pixel(10 + 199, 60 + 0)) < 128 || qGray(image.pixel(10 + 198, 60 + 1)) < 128);
    // A point 8 back along the end tangent and 3.5 across it lies under every head, and
    // beside the bare line.
    const QPointF d = QPointF(1, -1) / std::sqrt(2.0), n = QPointF(1, 1) / std::sqrt(2.0);
    const QPointF probe = QPointF(200, 0) - 8 * d + 3.5 * n;
    const bool filled = qGray(image.pixel(qRound(10 + probe.x()), qRound(60 + probe.y()))) < 128;
    QCOMPARE(filled, head);
}

VTL_TEST_MAIN(TestCurveLine)
#include "tst_curveline.moc"
