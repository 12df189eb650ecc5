// Stand-alone shapes: type codes, the access block inside their streams, its checks on
// reading, the defaults of a new shape, and cloning with the access settings.
#include "items/groupfixtures.h"
#include "common/testmain.h"
#include "items/itemstream.h"
#include "common/testenv.h"
#include "items/vtldrawlockrect.h"

#include <QGraphicsScene>

#include <QtTest>

using namespace fixtures;

namespace {

// Keeps the fixture shapes that carry access settings and deletes the rest at once. Both halves of
// the list were made on the heap for the caller, so whoever takes the result deletes each shape in
// it.
QList<QGraphicsItem *> basicShapes()
{
    QList<QGraphicsItem *> shapes;
    for (QGraphicsItem *item : everyShape(0)) {
        if (dynamic_cast<QBasicGraphicsItem *>(item))
            shapes << item;
        else
            delete item;
    }
    return shapes;
}

// Makes the shape through its default constructor and hands it to the caller. An unknown code
// gives null, which the callers here don't test for, so a code added to kTypes needs a case here
// too.
QGraphicsItem *newShape(int type)
{
    switch (type) {
    case QRectBasicItem::Type: return new QRectBasicItem();
    case QElipseBasicItem::Type: return new QElipseBasicItem();
    case QLineBasicItem::Type: return new QLineBasicItem();
    case QPolygonBasicItem::Type: return new QPolygonBasicItem();
    case QFoldLineBasicItem::Type: return new QFoldLineBasicItem();
    case QFreeLineBasicItem::Type: return new QFreeLineBasicItem();
    case QLineCircleBasicItem::Type: return new QLineCircleBasicItem();
    case QRoundedRectBasic::Type: return new QRoundedRectBasic();
    case QArcBasicItem::Type: return new QArcBasicItem();
    default: return nullptr;
    }
}

QByteArray streamOf(QGraphicsItem *item)
{
    // The bytes hold no type code in front: the code travels separately, which is why readBack has
    // to be told the type.
    return bytesOf([item](QDataStream &s) { ItemStream::writeItem(s, item); });
}

// The stream of the item's plain class, written through that class's own writer.
QByteArray plainStreamOf(QGraphicsItem *item)
{
    // The inner cast goes down to the real class and the outer one up to its plain base, so that
    // overload resolution picks the plain class's operator. Streaming the derived pointer could
    // pick the writer that adds the access block. A type without a case leaves the result empty.
    return bytesOf([item](QDataStream &s) {
        switch (item->type()) {
        case QRectBasicItem::Type: s << static_cast<QRectItem *>(static_cast<QRectBasicItem *>(item)); break;
        case QElipseBasicItem::Type: s << static_cast<QElipseItem *>(static_cast<QElipseBasicItem *>(item)); break;
        case QLineBasicItem::Type: s << static_cast<QLineItem *>(static_cast<QLineBasicItem *>(item)); break;
        case QPolygonBasicItem::Type: s << static_cast<QPolygonItem *>(static_cast<QPolygonBasicItem *>(item)); break;
        case QFoldLineBasicItem::Type: s << static_cast<QFoldLineItem *>(static_cast<QFoldLineBasicItem *>(item)); break;
        case QFreeLineBasicItem::Type: s << static_cast<QFreeLineItem *>(static_cast<QFreeLineBasicItem *>(item)); break;
        case QLineCircleBasicItem::Type: s << static_cast<QLineCircleItem *>(static_cast<QLineCircleBasicItem *>(item)); break;
        case QRoundedRectBasic::Type: s << static_cast<QRoundedRect *>(static_cast<QRoundedRectBasic *>(item)); break;
        case QArcBasicItem::Type: s << static_cast<QArcItem *>(static_cast<QArcBasicItem *>(item)); break;
        }
    });
}

// Null means either that the reader refused the bytes or that it left some unread, so a caller
// that gets an item also knows the stream was used up to its last byte. The caller owns the item.
QGraphicsItem *readBack(const QByteArray &bytes, int type)
{
    QDataStream in(bytes);
    pinStreamVersion(in);
    QGraphicsItem *item = ItemStream::readItem(in, type);
    if (item && !in.atEnd()) {
        delete item;
        return nullptr;
    }
    return item;
}

// Must stay in ascending order: typeCodes appends this list to smaller codes and compares it with
// a sorted one. The numbers are written out, counted from Qt's UserType of 65536, so 65571 is
// UserType + 35. Taking them from the classes would only compare the constants with themselves.
const QList<int> kTypes{65571, 65572, 65573, 65574, 65575, 65576, 65578, 65579, 65580};

}

class TestBasicShapes : public QObject
{
    Q_OBJECT

private slots:
    void typeCodes();
    void streamHoldsTheAccessBlockBeforeTheItemId();
    void accessFieldsOutOfRangeKeepTheirValue_data();
    void accessFieldsOutOfRangeKeepTheirValue();
    void newShapesStartWithTheControlDefaults();
    void cloneCopiesTheAccessSettings();
    void aPadlockIsNeverHit();

private:
    TestEnv env;
};

// Each shape is made by its code and asked for it again, first for the nine shapes with access
// settings and then for the fixture's whole set.
void TestBasicShapes::typeCodes()
{
    QList<int> types;
    for (int type : kTypes) {
        QScopedPointer<QGraphicsItem> item(newShape(type));
        types << item->type();
    }
    QCOMPARE(types, kTypes);

    // The whole table: every class of a screen reports its own code; 65557 and 65577 none.
    QList<int> all;
    // Sorting makes the order of the fixture irrelevant, but not its content: a class that is
    // absent, or delivered twice, makes the list differ from the 21 expected codes.
    for (QGraphicsItem *item : everyShape(0)) {
        all << item->type();
        delete item;
    }
    // The group is added by hand, as the one code expected here that the fixture's list doesn't
    // deliver.
    QItemGroup group;
    all << group.type();
    std::sort(all.begin(), all.end());
    QList<int> expected{65551, 65552, 65553, 65554, 65555, 65556, 65558, 65559, 65560, 65561, 65562, 65563};
    expected << kTypes;
    QCOMPARE(all, expected);
}

// Builds the expected stream out of three separately written pieces instead of fixed bytes, so the
// check is on the position of the access block and holds for any geometry.
void TestBasicShapes::streamHoldsTheAccessBlockBeforeTheItemId()
{
    const QList<QGraphicsItem *> shapes = basicShapes();
    QCOMPARE(shapes.size(), 9);
    for (QGraphicsItem *shape : shapes) {
        auto *basic = dynamic_cast<QBasicGraphicsItem *>(shape);
        const int id = dynamic_cast<VtlDrawItemBase *>(shape)->itemId;
        const QByteArray bytes = streamOf(shape);
        const QByteArray plain = plainStreamOf(shape);
        const QByteArray block = bytesOf([basic](QDataStream &s) { writeSecurityInfo(s, basic->securityInfo()); });
        const QByteArray idBytes = bytesOf([id](QDataStream &s) { s << qint32(id); });
        // The plain stream ends in the item ID, a qint32 of four bytes. Cutting these off, adding
        // the block and then the ID gives the expected order; a plain stream of 100 bytes would
        // contribute its first 96. Hex text makes a mismatch readable in the log.
        QCOMPARE(bytes.toHex(), (plain.left(plain.size() - 4) + block + idBytes).toHex());

        QScopedPointer<QGraphicsItem> back(readBack(bytes, shape->type()));
        QVERIFY2(back, qPrintable(QString::number(shape->type())));
        QCOMPARE(back->type(), shape->type());
        QVERIFY(dynamic_cast<QBasicGraphicsItem *>(back.data())->securityInfo() == basic->securityInfo());
        QCOMPARE(dynamic_cast<VtlDrawItemBase *>(back.data())->itemId, id);
        // Writing the copy again catches fields that the comparisons above don't look at, such as
        // geometry and pen.
        QCOMPARE(streamOf(back.data()), bytes);
        delete shape;
    }
}

// The touch level has no expected column because it must come back as written, even 9 or -7. The
// expected 2 and 1 are the values the target holds before reading. The negative row tells keeping
// from clamping, as a clamp to the lower end wouldn't give them.
void TestBasicShapes::accessFieldsOutOfRangeKeepTheirValue_data()
{
    QTest::addColumn<int>("touchMode");
    QTest::addColumn<int>("showBitState");
    QTest::addColumn<int>("touchLevel");
    QTest::addColumn<int>("expectedTouchMode");
    QTest::addColumn<int>("expectedShowBitState");
    QTest::newRow("in range") << 1 << 0 << 4 << 1 << 0;
    QTest::newRow("mode 5, bit state 3") << 5 << 3 << 9 << 2 << 1;
    QTest::newRow("negative") << -1 << -1 << -7 << 2 << 1;
}

void TestBasicShapes::accessFieldsOutOfRangeKeepTheirValue()
{
    QFETCH(int, touchMode);
    QFETCH(int, showBitState);
    QFETCH(int, touchLevel);
    QFETCH(int, expectedTouchMode);
    QFETCH(int, expectedShowBitState);
    QRectBasicItem source(QRectF(0, 0, 10, 10), nullptr);
    SecurityInfo stored;
    stored.nTouchMode = touchMode;
    stored.nShowBitState = showBitState;
    stored.nTouchLevel = touchLevel;
    source.setSecurityInfo(stored);

    QRectBasicItem target;
    SecurityInfo before;
    // A new shape has bit state 0, so 1 can only survive if the reader leaves the field alone;
    // with 0 a reset to the default would pass unnoticed. The touch mode stays at its default of
    // 2, which serves the same purpose.
    before.nShowBitState = 1;
    target.setSecurityInfo(before);
    const QByteArray bytes = streamOf(&source);
    QDataStream in(bytes);
    pinStreamVersion(in);
    in >> &target;
    // A value out of range isn't a damaged stream: the field is skipped over, the status stays Ok
    // and the fields after it are still read from their right places.
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(target.securityInfo().nTouchMode, expectedTouchMode);
    QCOMPARE(target.securityInfo().nShowBitState, expectedShowBitState);
    QCOMPARE(target.securityInfo().nTouchLevel, touchLevel);
}

// The defaults are checked on a copy read from the stream, so they must also survive writing and
// reading.
void TestBasicShapes::newShapesStartWithTheControlDefaults()
{
    QList<QGraphicsItem *> shapes;
    for (int type : kTypes)
        shapes << newShape(type);
    // The constructors that take geometry are separate code paths and must set up the same access
    // defaults as the ones without arguments.
    shapes << new QRectBasicItem(QRectF(0, 0, 5, 5), nullptr) << new QElipseBasicItem(QRectF(0, 0, 5, 5))
           << new QPolygonBasicItem(QPolygonF({QPointF(0, 0), QPointF(5, 5)}))
           << new QLineBasicItem(polyline({QPointF(0, 0), QPointF(5, 5)}), nullptr);
    for (QGraphicsItem *shape : shapes) {
        QScopedPointer<QGraphicsItem> back(readBack(streamOf(shape), shape->type()));
        QVERIFY(back);
        const SecurityInfo info = dynamic_cast<QBasicGraphicsItem *>(back.data())->securityInfo();
        QVERIFY(!info.bTouchEnabled && !info.bNoticeEnabled && !info.bShowEnabled);
        QCOMPARE(info.addrTouch.sShowAddr, QStringLiteral("LB0"));
        QCOMPARE(info.addrNotice.sShowAddr, QStringLiteral("LB0"));
        QCOMPARE(info.addrShow.sShowAddr, QStringLiteral("LB0"));
        QCOMPARE(info.nTouchMode, 2);
        QCOMPARE(info.nShowMode, 2);
        QCOMPARE(info.nTouchBitState + info.nTouchLevel + info.nNoticeBitState + info.nShowBitState + info.nShowLevel, 0);
        delete shape;
    }
}

// Checks two things for each shape: that the clone starts out equal, item ID included, and that it
// shares no access settings with its source afterwards.
void TestBasicShapes::cloneCopiesTheAccessSettings()
{
    const QList<QGraphicsItem *> shapes = basicShapes();
    for (QGraphicsItem *shape : shapes) {
        auto *basic = dynamic_cast<QBasicGraphicsItem *>(shape);
        QScopedPointer<QGraphicsItem> copy(dynamic_cast<VtlDrawItemBase *>(shape)->Clone());
        QCOMPARE(copy->type(), shape->type());
        QCOMPARE(copy->sceneBoundingRect(), shape->sceneBoundingRect());
        auto *copied = dynamic_cast<QBasicGraphicsItem *>(copy.data());
        QVERIFY(copied->securityInfo() == basic->securityInfo());
        QCOMPARE(dynamic_cast<VtlDrawItemBase *>(copy.data())->itemId, dynamic_cast<VtlDrawItemBase *>(shape)->itemId);

        // Changes the clone only and then looks at the source. LB12 is the touch address the
        // fixture gives its shapes, so it must still be there while the clone holds LB99.
        SecurityInfo changed = copied->securityInfo();
        changed.addrTouch.sShowAddr = QStringLiteral("LB99");
        copied->setSecurityInfo(changed);
        QCOMPARE(basic->securityInfo().addrTouch.sShowAddr, QStringLiteral("LB12"));
        // The gradient ratio exists on the ellipse alone. The static_cast on the clone relies on
        // the type comparison above, which ends the test on a mismatch.
        if (auto *ellipse = dynamic_cast<QElipseBasicItem *>(shape))
            QCOMPARE(static_cast<QElipseBasicItem *>(copy.data())->gradientRatio(), ellipse->gradientRatio());
        delete shape;
    }
}

// A locked shape's padlock is drawn over its top left, but a press anywhere on it, inside or
// beyond the shape, finds what lies below: the shape, or nothing.
void TestBasicShapes::aPadlockIsNeverHit()
{
    QGraphicsScene scene;
    // From addItem on the scene owns the rectangle and deletes it when it goes out of scope.
    auto *rect = new QRectItem(QRectF(0, 0, 80, 60), nullptr);
    rect->setPos(50, 40);
    scene.addItem(rect);
    rect->setFlag(QGraphicsItem::ItemIsMovable, false);
    // Its top left a little outside the shape, so the padlock lies partly beyond it.
    rect->updateLockIcon(rect->sceneBoundingRect().topLeft() - QPointF(6, 6), &scene, true);
    QVERIFY(rect->lockIcon);
    QCOMPARE(rect->lockIcon->scene(), &scene);
    const QRectF padlock = rect->lockIcon->sceneBoundingRect();
    // The probes below are set in from the padlock's edges by up to 2 units, so a padlock without
    // a real extent would make them meaningless.
    QVERIFY(padlock.width() > 5 && padlock.height() > 5);
    // Probes the centre and three corners, so that points over the shape as well as beside it can
    // turn up.
    for (const QPointF &p : {padlock.center(), padlock.topLeft() + QPointF(1, 1), padlock.bottomRight() - QPointF(1, 1),
                              QPointF(padlock.left() + 2, padlock.bottom() - 2)}) {
        // Looks through the whole stack at the point, not just its top, since a padlock hidden
        // under another item would still count as hit.
        for (QGraphicsItem *item : scene.items(p))
            QVERIFY2(item->type() != VtlDrawLockRect::Type, qPrintable(QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y())));
        QCOMPARE(scene.itemAt(p, QTransform()), rect->sceneBoundingRect().contains(p) ? rect : nullptr);
    }
}

VTL_TEST_MAIN(TestBasicShapes)
#include "tst_basicshapes.moc"
