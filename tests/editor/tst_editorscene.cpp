// The scene and the select tool without a main window: z order, handles and lock pictures
// that live and die with their items, control ID numbers, the keyboard fit, the same-size
// reference, table line drags on locked controls and the resize rules. Built a second time
// with AddressSanitizer, which shows any handle left dangling.
#include "common/testenv.h"
#include "common/testmain.h"
#include "editor/groupcommand.h"
#include "editor/scenehost.h"
#include "editor/vtldrawscene.h"
#include "editor/vtldrawselecttool.h"
#include "editor/vtldrawtools.h"
#include "items/itemstream.h"
#include "items/qarcitem.h"
#include "items/qelipseitem.h"
#include "items/qfoldlineitem.h"
#include "items/qfreelineitem.h"
#include "items/qitemgroup.h"
#include "items/qlinecircleitem.h"
#include "items/qlineitem.h"
#include "items/qpixmapitem.h"
#include "items/qpolygonitem.h"
#include "items/qrectitem.h"
#include "items/qroundedrect.h"
#include "items/qsimpletextitem.h"
#include "items/vtldrawlockrect.h"
#include "items/vtldrawhandlelayer.h"
#include "items/vtldrawtackerrect.h"
#include "items/vtlitemdata.h"

#include <algorithm>
#include <QGraphicsSceneMouseEvent>
#include "items/vectorpicture.h"
#include <QGraphicsView>
#include <QPainter>
#include <QPainterPath>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QUndoStack>
#include <QtTest>

#include <functional>
#include <utility>
#include <vector>

namespace {

class TestHost : public SceneHost
{
public:
    QString model;
    QString freeId(const QString &prefix) const { return prefix + QStringLiteral("0006"); }
    QString nextFreeItemId(const QString &prefix) const override { return freeId(prefix); }
    QString modelName() const override { return model; }
};

// A table-like control: kind 36 with one column line.
class TableGroup : public QItemGroup
{
public:
    int kind() const override { return 36; }
};

// A control of the given kind.
class KindedGroup : public QItemGroup
{
public:
    explicit KindedGroup(int kind) : code(kind) {}
    int kind() const override { return code; }

private:
    int code;
};

QRectItem *rectAtEditorscene(const QRectF &r)
{
    auto *item = new QRectItem(r, nullptr);
    item->setFlag(QGraphicsItem::ItemIsSelectable, true);
    item->setFlag(QGraphicsItem::ItemIsMovable, true);
    return item;
}

void sendMouse(QGraphicsScene *scene, QEvent::Type type, QPointF pos)
{
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(pos);
    event.setButton(Qt::LeftButton);
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
    QCoreApplication::sendEvent(scene, &event);
}

} // namespace

class TestEditorScene : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { SceneHost::standAloneStack()->clear(); }

    void zOrderOnAdd();
    void itemsInStackingOrder();
    void keptSelectionFollowsEveryChange();
    void keptTopLevelFollowsEveryChange();
    void removeTakesHandlesAndLock();
    void padlockFollowsItsItem();
    void padlockRepaintsWhenItsItemShowsOrHides();
    void addedItemsAreToldTheyShowOnceAtOnce();
    void hitTestGivesWhatItemAtGives();
    void handlesLiveAndDieWithTheirItem();
    void squareDeletedWhileShiftedLeavesTheList();
    void handleSquaresPaintAsThePainterDraws_data();
    void handleSquaresPaintAsThePainterDraws();
    void renewItemIdKeepsLongNumbers();
    void keyboardFit();
    void newScreenSizeRepaintsTheViews();
    void sameSizeReference();
    void sameSizeTakesEveryShapeKind_data();
    void sameSizeTakesEveryShapeKind();
    void lockedTableLineNotDragged();
    void tableLineGrabbedOnlyNearIt();
    void tableLineKeepsClearOfItsNeighbours();
    void pictureOfAResizedPartFillsItAgain();
    void mirrorHandle_data();
    void mirrorHandle();
    void groupResizeMinimum();
    void selectAreaTakesWhatTheSelectionAreaTakes();

private:
    TestEnv env;
    TestHost host;
};

void TestEditorScene::zOrderOnAdd()
{
    VtlDrawScene scene;
    QCOMPARE(scene.topZValue(), 0.0);
    auto *a = rectAtEditorscene(QRectF(0, 0, 10, 10));
    auto *b = rectAtEditorscene(QRectF(0, 0, 10, 10));
    scene.addItemWithZ(a);
    scene.addItemWithZ(b);
    QCOMPARE(a->zValue(), 1.0);
    QCOMPARE(b->zValue(), 2.0);
    auto *c = rectAtEditorscene(QRectF(0, 0, 10, 10));
    c->setZValue(7);
    scene.addItemWithZ(c);
    QCOMPARE(c->zValue(), 8.0);
    auto *d = rectAtEditorscene(QRectF(0, 0, 10, 10));
    scene.addItemWithZ(d, 0.0);
    QCOMPARE(d->zValue(), 0.0);
    auto *handle = new VtlDrawTackerRect(QPointF(5, 5));
    scene.addItemWithZ(handle);
    QCOMPARE(handle->zValue(), 9999.0);
    QVERIFY(!scene.topLevelItems().contains(handle));
}

// The scene keeps no index, so Qt lists its items in no stable order; the scene's own list
// must stack them as Qt paints them (Qt's rect query, which sorts, with every item shown).
void TestEditorScene::itemsInStackingOrder()
{
    VtlDrawScene scene;
    QList<QRectItem *> rects;
    for (int i = 0; i < 12; ++i)
        rects << rectAtEditorscene(QRectF(i * 3, i * 2, 40, 30));
    // Join in an order unlike that of their addresses, most at equal z.
    for (int i : {7, 2, 11, 0, 5, 9, 3, 10, 1, 8, 4, 6})
        scene.addItem(rects.at(i));
    rects.at(4)->setZValue(3);
    rects.at(9)->setZValue(-2);
    // A removal makes Qt keep its items by address; the item added again joins last.
    scene.removeItem(rects.at(0));
    scene.addItem(rects.at(0));
    auto *behind = rectAtEditorscene(QRectF(0, 0, 5, 5));
    behind->setParentItem(rects.at(5));
    behind->setFlag(QGraphicsItem::ItemStacksBehindParent);
    auto *over = rectAtEditorscene(QRectF(0, 0, 6, 6));
    over->setParentItem(rects.at(5));
    auto *under = rectAtEditorscene(QRectF(0, 0, 7, 7));
    under->setParentItem(rects.at(5));
    under->setZValue(-1);

    const QRectF all = scene.itemsBoundingRect().adjusted(-1, -1, 1, 1);
    for (Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
        const QList<QGraphicsItem *> painted = scene.QGraphicsScene::items(all, Qt::IntersectsItemBoundingRect, order);
        QCOMPARE(painted.size(), 15);
        QCOMPARE(scene.items(order), painted);
        QCOMPARE(VtlDrawScene::stackedItems(&scene, order), painted);
        QList<QGraphicsItem *> tops;
        for (QGraphicsItem *item : painted) {
            if (!item->parentItem())
                tops << item;
        }
        QCOMPARE(VtlDrawScene::stackedTopLevelButAids(&scene, order), tops);
    }
    // A plain scene's top-level items but the editor aids, by z (it keeps no join order).
    struct Aid : QGraphicsRectItem
    {
        int type() const override { return 66535; }
    };
    QGraphicsScene plain;
    QList<QGraphicsItem *> byZ(4);
    for (const auto &[slot, z] : {std::pair{2, 2.0}, {0, -1.0}, {3, 5.0}, {1, 0.0}}) {
        byZ[slot] = plain.addRect(QRectF(0, 0, 10, 10));
        byZ[slot]->setZValue(z);
    }
    (new QGraphicsRectItem(byZ.at(1)))->setZValue(9);
    plain.addItem(new Aid);
    QCOMPARE(VtlDrawScene::stackedTopLevelButAids(&plain), byZ);
    QCOMPARE(VtlDrawScene::stackedTopLevelButAids(&plain, Qt::DescendingOrder), QList<QGraphicsItem *>(byZ.crbegin(), byZ.crend()));
    QCOMPARE(scene.items().first(), rects.at(4));
    QCOMPARE(scene.items().last(), rects.at(9));
    // Hidden items keep their place in the list.
    rects.at(7)->hide();
    QCOMPARE(scene.items(Qt::AscendingOrder).indexOf(rects.at(7)), 1);
}

void TestEditorScene::removeTakesHandlesAndLock()
{
    VtlDrawScene scene;
    QRectItem *item = rectAtEditorscene(QRectF(10, 20, 100, 50));
    scene.addItemWithZ(item);
    item->createTrackers(1, &scene, item->sceneBoundingRect());
    item->setFlag(QGraphicsItem::ItemIsMovable, false);
    item->setSelected(true);
    QVERIFY(item->lockIcon);
    // The padlock stands beside its item in the scene, never as its child.
    QCOMPARE(item->lockIcon->parentItem(), nullptr);
    QCOMPARE(item->lockIcon->scene(), &scene);
    QCOMPARE(item->lockIcon->scenePos(), QPointF(10, 20));

    scene.removeItemAndTrackers(item);
    QVERIFY(!item->scene());
    QVERIFY(!item->lockIcon);
    QCOMPARE(item->handles.size(), 8);
    QVERIFY(!VtlDrawHandleLayer::sceneOf(item));
    // Only the scene's handle layer stays, with nothing to draw.
    VtlDrawHandleLayer *layer = VtlDrawHandleLayer::of(&scene, false);
    QVERIFY(layer);
    QCOMPARE(scene.items(), QList<QGraphicsItem *>{layer});
    QCOMPARE(layer->shownHandleCount(), 0);
    delete item; // takes its handles along
}

// The padlock beside a locked item goes where the item goes, draws only while the item shows,
// is never what a press finds, and all padlocks share one picture.
void TestEditorScene::padlockFollowsItsItem()
{
    VtlDrawScene scene;
    scene.setSceneRect(QRectF(0, 0, 200, 120));
    QRectItem *item = rectAtEditorscene(QRectF(10, 20, 100, 50));
    QRectItem *other = rectAtEditorscene(QRectF(120, 20, 40, 40));
    for (QRectItem *r : {item, other}) {
        scene.addItemWithZ(r);
        r->setFlag(QGraphicsItem::ItemIsMovable, false);
        r->updateLockIcon(r->sceneBoundingRect().topLeft(), &scene, true);
    }
    QVERIFY(item->lockIcon && other->lockIcon);
    QCOMPARE(static_cast<QGraphicsPixmapItem *>(item->lockIcon)->pixmap().cacheKey(),
             static_cast<QGraphicsPixmapItem *>(other->lockIcon)->pixmap().cacheKey());
    QGraphicsItem *lock = item->lockIcon;
    QCOMPARE(scene.itemAt(lock->sceneBoundingRect().center(), QTransform()), item);

    item->setPos(item->pos() + QPointF(30, 5));
    QCOMPARE(lock->scenePos(), QPointF(40, 25));
    const QSizeF size = lock->sceneBoundingRect().size();
    item->setTransform(QTransform::fromScale(2, 2));
    QCOMPARE(lock->scenePos(), QPointF(50, 45));
    QCOMPARE(lock->sceneBoundingRect().size(), size * 2);
    item->setTransform(QTransform());

    scene.removeItem(item);
    QVERIFY(!lock->scene());
    scene.addItem(item);
    QCOMPARE(lock->scene(), &scene);
    QCOMPARE(item->lockIcon, lock);

    const auto picture = [&scene] {
        QImage image(200, 120, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        scene.render(&painter, QRectF(0, 0, 200, 120), QRectF(0, 0, 200, 120));
        return image;
    };
    item->hide();
    const QImage hidden = picture();
    scene.removeItem(item);
    QCOMPARE(picture(), hidden);
    scene.addItem(item);
    item->show();
    QVERIFY(picture() != hidden);

    delete item;
    int locks = 0;
    for (QGraphicsItem *left : scene.items())
        locks += left->type() == VtlDrawLockRect::Type ? 1 : 0;
    QCOMPARE(locks, 1);
    QVERIFY(other->lockIcon && other->lockIcon->scene() == &scene);
}

// A padlock's area is repainted each time its item is hidden or shown again (it is drawn only
// while the item is visible), and not at the scene's first polish, which tells every item
// that it is visible: a project read made thousands of padlocks dirty in scenes nobody sees.
void TestEditorScene::padlockRepaintsWhenItsItemShowsOrHides()
{
    VtlDrawScene scene;
    // As a read leaves a scene: its rectangle set, the whole scene to be painted.
    scene.setScreenRect(QRectF(0, 0, 200, 120));
    QList<QRectF> changed;
    connect(&scene, &QGraphicsScene::changed, this, [&changed](const QList<QRectF> &rects) { changed += rects; });
    QRectItem *item = rectAtEditorscene(QRectF(10, 20, 100, 50));
    scene.addItemWithZ(item);
    item->setFlag(QGraphicsItem::ItemIsMovable, false);
    item->updateLockIcon(item->sceneBoundingRect().topLeft(), &scene, true);
    QVERIFY(item->lockIcon);
    const QRectF lock = item->lockIcon->sceneBoundingRect();
    const auto lockRepainted = [&] {
        for (int pass = 0; pass < 3; ++pass)
            QCoreApplication::processEvents();
        // The padlock's own area, not the item's or the scene's around it.
        const bool repainted = std::any_of(changed.cbegin(), changed.cend(), [&lock](const QRectF &r) {
            return r.contains(lock.center()) && r.width() <= lock.width() + 2;
        });
        changed.clear();
        return repainted;
    };
    QVERIFY(!lockRepainted());
    item->hide();
    QVERIFY(lockRepainted());
    item->show();
    QVERIFY(lockRepainted());
    item->hide();
    QVERIFY(lockRepainted());

    // A padlock made for a hidden item is repainted when the item shows.
    QRectItem *hidden = rectAtEditorscene(QRectF(120, 20, 40, 40));
    scene.addItemWithZ(hidden);
    hidden->hide();
    hidden->setFlag(QGraphicsItem::ItemIsMovable, false);
    hidden->updateLockIcon(hidden->sceneBoundingRect().topLeft(), &scene, true);
    QVERIFY(hidden->lockIcon);
    const QRectF hiddenLock = hidden->lockIcon->sceneBoundingRect();
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::processEvents();
    changed.clear();
    hidden->show();
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::processEvents();
    QVERIFY(std::any_of(changed.cbegin(), changed.cend(), [&hiddenLock](const QRectF &r) {
        return r.contains(hiddenLock.center()) && r.width() <= hiddenLock.width() + 2;
    }));
}

namespace {
// Notes what Qt tells an item of its being shown.
class ShownNotes : public QGraphicsRectItem
{
public:
    using QGraphicsRectItem::QGraphicsRectItem;
    QList<GraphicsItemChange> told;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override
    {
        if (change == ItemVisibleChange || change == ItemVisibleHasChanged)
            told << change;
        return QGraphicsRectItem::itemChange(change, value);
    }
};
} // namespace

void TestEditorScene::addedItemsAreToldTheyShowOnceAtOnce()
{
    VtlDrawScene scene;
    auto *shown = new ShownNotes(0, 0, 10, 10);
    auto *hidden = new ShownNotes(20, 0, 10, 10);
    hidden->hide();
    hidden->told.clear();
    auto *part = new ShownNotes(2, 2, 4, 4, shown);
    scene.addItem(shown);
    scene.addItem(hidden);
    const QList<QGraphicsItem::GraphicsItemChange> once{QGraphicsItem::ItemVisibleChange,
                                                        QGraphicsItem::ItemVisibleHasChanged};
    scene.polishAddedItems();
    QCOMPARE(shown->told, once);
    QCOMPARE(part->told, once);
    QVERIFY(hidden->told.isEmpty());
    // Qt's own pass, queued when they were added, tells them nothing more.
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::processEvents();
    QCOMPARE(shown->told, once);
    QCOMPARE(part->told, once);
    QVERIFY(hidden->told.isEmpty());
    // An item added later is told by that pass, as ever.
    auto *later = new ShownNotes(40, 0, 10, 10);
    scene.addItem(later);
    QVERIFY(later->told.isEmpty());
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::processEvents();
    QCOMPARE(later->told, once);
}

// The editor's hit test against Qt's itemAt at points over and between items of every form:
// shapes, a line of no height, texts, groups with members (one stacked behind its group, one
// hidden), a rotated and a scaled item, equal z values, a hidden item, a padlock and the
// handle layer, and a half-transparent item (which Qt answers).
void TestEditorScene::hitTestGivesWhatItemAtGives()
{
    VtlDrawScene scene;
    scene.setSceneRect(QRectF(0, 0, 400, 300));
    QList<QGraphicsItem *> all;
    for (int i = 0; i < 40; ++i) {
        const QPointF at(10 + (i % 8) * 45, 10 + (i / 8) * 55);
        QGraphicsItem *item = nullptr;
        switch (i % 6) {
        case 0: item = rectAtEditorscene(QRectF(0, 0, 50, 30)); break;
        case 1: item = new QElipseItem(QRectF(0, 0, 40, 40)); break;
        case 2: {
            QPainterPath path(QPointF(0, 0));
            path.lineTo(60, 0);
            item = new QLineItem(path, nullptr);
            break;
        }
        case 3: {
            auto *group = new QItemGroup;
            auto *a = rectAtEditorscene(QRectF(0, 0, 30, 20));
            auto *b = new QElipseItem(QRectF(20, 10, 30, 30));
            auto *behind = rectAtEditorscene(QRectF(-10, -10, 70, 60));
            group->addToGroup(a);
            group->addToGroup(b);
            group->addToGroup(behind);
            behind->setFlag(QGraphicsItem::ItemStacksBehindParent, true);
            if (i % 4 == 3)
                b->hide();
            item = group;
            break;
        }
        case 4: item = rectAtEditorscene(QRectF(0, 0, 40, 25)); item->setRotation(30); break;
        default: item = new QElipseItem(QRectF(0, 0, 25, 25)); item->setScale(1.8); break;
        }
        item->setPos(at);
        // Pairs of equal z: the later one stacks above.
        scene.addItemWithZ(item, 1 + i / 2);
        all << item;
    }
    all.at(5)->hide();
    all.at(7)->setOpacity(0.5);
    auto *locked = static_cast<QRectItem *>(all.at(0));
    locked->setFlag(QGraphicsItem::ItemIsMovable, false);
    locked->updateLockIcon(locked->sceneBoundingRect().topLeft(), &scene, true);
    locked->createTrackers(1, &scene, locked->sceneBoundingRect());
    QVERIFY(locked->lockIcon);
    int hits = 0;
    for (int y = 0; y < 300; y += 3) {
        for (int x = 0; x < 400; x += 3) {
            const QPointF p(x + 0.5, y + 0.25);
            QGraphicsItem *expected = scene.itemAt(p, QTransform());
            QCOMPARE(VtlDrawScene::itemAtPoint(&scene, p), expected);
            hits += expected ? 1 : 0;
        }
    }
    QVERIFY(hits > 1000);
}

void TestEditorScene::handlesLiveAndDieWithTheirItem()
{
    // The scene goes first while an undo step still holds a removed item.
    QRectItem *held = rectAtEditorscene(QRectF(0, 0, 50, 50));
    {
        VtlDrawScene scene;
        scene.addItemWithZ(held);
        held->createTrackers(1, &scene, held->sceneBoundingRect());
        scene.removeItemAndTrackers(held);
    }
    QCOMPARE(held->handles.size(), 8);
    // It goes into another scene, which it brings its handles to.
    {
        VtlDrawScene other;
        other.addItemWithZ(held);
        held->setSelected(true);
        QCOMPARE(VtlDrawHandleLayer::sceneOf(held), &other);
        QVERIFY(VtlDrawHandleLayer::of(&other, false)->draws(held));
        for (QGraphicsItem *h : std::as_const(held->handles))
            QVERIFY(!h->scene());
        // The scene deletes its items in its own order: handles first or last.
        other.removeItem(held);
        other.addItem(held);
        held = nullptr;
    }
    // An item deleted while its handles are in the scene takes them out.
    VtlDrawScene scene;
    QRectItem *item = rectAtEditorscene(QRectF(0, 0, 50, 50));
    scene.addItemWithZ(item);
    item->createTrackers(1, &scene, item->sceneBoundingRect());
    VtlDrawHandleLayer *layer = VtlDrawHandleLayer::of(&scene, false);
    QCOMPARE(scene.items().size(), 2);
    QCOMPARE(layer->shownHandleCount(), 8);
    delete item;
    QCOMPARE(scene.items(), QList<QGraphicsItem *>{layer});
    QCOMPARE(layer->shownHandleCount(), 0);
    // A fresh set replaces the old one without leaving it in the layer.
    QRectItem *again = rectAtEditorscene(QRectF(0, 0, 50, 50));
    scene.addItemWithZ(again);
    again->createTrackers(1, &scene, again->sceneBoundingRect());
    again->createTrackers(1, &scene, again->sceneBoundingRect());
    QCOMPARE(scene.items().size(), 2);
    QCOMPARE(layer->shownHandleCount(), 8);
    // The layer goes with its scene and lets go of an item it drew that lives on.
    QRectItem *kept = rectAtEditorscene(QRectF(0, 0, 50, 50));
    {
        VtlDrawScene gone;
        kept->createTrackers(1, &gone, kept->sceneBoundingRect());
        QCOMPARE(VtlDrawHandleLayer::sceneOf(kept), &gone);
    }
    QCOMPARE(VtlDrawHandleLayer::sceneOf(kept), nullptr);
    delete kept;
}

// A square deleted on its own while its item's squares are shown shifted leaves the list; the
// others stay where they were shown, and the layer shows and counts what is left.
void TestEditorScene::squareDeletedWhileShiftedLeavesTheList()
{
    VtlDrawScene scene;
    QRectItem *item = rectAtEditorscene(QRectF(10, 10, 50, 40));
    scene.addItemWithZ(item);
    item->placeTrackers(item->sceneBoundingRect(), &scene);
    item->placeTrackers(item->sceneBoundingRect(), &scene);
    item->setPos(30, 20);
    const QRectF r = item->sceneBoundingRect();
    QVERIFY(item->shiftTrackers(r));
    // The first square, read, is handle 1's, where it is shown.
    const QPointF corner = item->handlePos(1, r);
    QCOMPARE(static_cast<QGraphicsRectItem *>(item->handles.first())->rect(), QRectF(corner.x() - 3, corner.y() - 3, 5, 5));
    QVERIFY(item->shiftTrackers(r.translated(7, 4)));
    QGraphicsItem *third = item->handles.unsettled().at(2);
    delete third;
    QCOMPARE(item->handles.size(), 7);
    QVERIFY(!item->handles.unsettled().contains(third));
    for (int k = 0; k < 7; ++k) {
        const QPointF p = item->handlePos(k < 2 ? k + 1 : k + 2, r.translated(7, 4));
        QCOMPARE(static_cast<QGraphicsRectItem *>(item->handles.at(k))->rect(), QRectF(p.x() - 3, p.y() - 3, 5, 5));
    }
    QCOMPARE(VtlDrawHandleLayer::of(&scene, false)->shownHandleCount(), 7);
}

void TestEditorScene::handleSquaresPaintAsThePainterDraws_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("format");
    QTest::newRow("image") << QStringLiteral("image") << int(QImage::Format_ARGB32_Premultiplied);
    QTest::newRow("image of 32-bit pixels") << QStringLiteral("image") << int(QImage::Format_RGB32);
    QTest::newRow("image, moved") << QStringLiteral("moved") << int(QImage::Format_ARGB32);
    QTest::newRow("clipped by a rectangle") << QStringLiteral("clip") << int(QImage::Format_ARGB32_Premultiplied);
    QTest::newRow("clipped by two") << QStringLiteral("two clips") << int(QImage::Format_ARGB32_Premultiplied);
    QTest::newRow("half opaque") << QStringLiteral("opacity") << int(QImage::Format_ARGB32_Premultiplied);
    QTest::newRow("scaled") << QStringLiteral("scaled") << int(QImage::Format_ARGB32_Premultiplied);
    QTest::newRow("16-bit pixels") << QStringLiteral("image") << int(QImage::Format_RGB16);
    QTest::newRow("the view, a part of it") << QStringLiteral("view") << int(QImage::Format_ARGB32_Premultiplied);
}

// The squares come out the same written as pixels as drawn by the painter, whatever the
// painter is set to: on an image or a widget, moved, clipped, scaled, translucent, with the
// anchor's squares, squares across each other and at the image's edge.
void TestEditorScene::handleSquaresPaintAsThePainterDraws()
{
    QFETCH(QString, target);
    QFETCH(int, format);
    VtlDrawScene scene;
    scene.setSceneRect(QRectF(0, 0, 160, 120));
    QList<QGraphicsItem *> items;
    for (const QRectF &r : {QRectF(1.5, 2, 40, 30), QRectF(37.25, 20.5, 50, 44), QRectF(90, 60.75, 69, 59),
                            QRectF(4, 5.5, 33, 27)}) {
        items << rectAtEditorscene(r);
        scene.addItemWithZ(items.last());
    }
    for (QGraphicsItem *item : std::as_const(items))
        item->setSelected(true);
    VtlDrawScene::setAnchorItem(items.at(1), true);
    scene.updateTrackers(false);
    // One square of other colours is drawn as its item would draw it.
    auto *odd = static_cast<QGraphicsRectItem *>(VtlDrawScene::drawBase(items.at(2))->handles.at(3));
    odd->setPen(QPen(Qt::red, 2));
    VtlDrawHandleLayer::changed(VtlDrawScene::drawBase(items.at(2)));

    // Each switch answers what it was set to before.
    bool answered = true;
    auto paint = [&](bool direct) {
        const bool was = VtlDrawHandleLayer::setDirectPixels(direct);
        QImage image(160, 120, QImage::Format(format));
        image.fill(QColor(30, 90, 160));
        if (target == QLatin1String("view")) {
            QGraphicsView view(&scene);
            view.setFrameShape(QFrame::NoFrame);
            view.resize(200, 160);
            view.viewport()->render(&image, QPoint(-7, 3), QRegion(10, 5, 134, 100));
        } else {
            QPainter painter(&image);
            if (target == QLatin1String("moved"))
                painter.translate(-5, 7);
            else if (target == QLatin1String("clip"))
                painter.setClipRect(QRect(35, 15, 60, 70));
            else if (target == QLatin1String("two clips"))
                painter.setClipRegion(QRegion(0, 0, 50, 50) + QRegion(60, 60, 90, 50));
            else if (target == QLatin1String("opacity"))
                painter.setOpacity(0.5);
            else if (target == QLatin1String("scaled"))
                painter.scale(1.5, 1.5);
            scene.render(&painter, QRectF(0, 0, 160, 120), QRectF(0, 0, 160, 120));
        }
        answered = answered && VtlDrawHandleLayer::setDirectPixels(was) == direct;
        return image;
    };
    const QImage drawn = paint(false);
    const QImage written = paint(true);
    // The squares were there to be drawn.
    QImage bare(drawn.size(), drawn.format());
    {
        scene.clearSelection();
        bare = paint(false);
    }
    QVERIFY(drawn != bare);
    QCOMPARE(written, drawn);
    QVERIFY(answered);
}

void TestEditorScene::renewItemIdKeepsLongNumbers()
{
    // The ID comes from the host of the item's scene.
    VtlDrawScene scene;
    scene.setHost(&host);
    const struct { const char *id, *renewed; } cases[] = {
        {"BT0003", "BT0006"},
        {"BT12345", "BT0006"},   // five digits: the whole number goes, not four of them
        {"SW9", "SW0006"},
        {"AB", "AB0006"},
    };
    for (const auto &c : cases) {
        QRectItem item(QRectF(0, 0, 1, 1), nullptr);
        scene.addItem(&item);
        QStringList list;
        for (int i = 0; i < 20; ++i)
            list << QString();
        list[19] = QLatin1String(c.id);
        item.setData(VtlItemData::Addresses, list);
        VtlDrawScene::renewItemId(&item);
        QCOMPARE(item.data(VtlItemData::Addresses).toStringList().at(19), QLatin1String(c.renewed));
    }
    // A short list is left alone.
    QRectItem item(QRectF(0, 0, 1, 1), nullptr);
    item.setData(VtlItemData::Addresses, QStringList{QStringLiteral("x")});
    VtlDrawScene::renewItemId(&item);
    QCOMPARE(item.data(VtlItemData::Addresses).toStringList(), QStringList{QStringLiteral("x")});
}

namespace {
// The union of what a widget was asked to paint.
struct PaintedRegion : QObject
{
    QRegion region;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            region += static_cast<QPaintEvent *>(event)->region();
        return false;
    }
};
} // namespace

// A view of the editor keeps its own large scene rectangle: a new screen size (a new direction
// of the panel) repaints the background where the screen was and where it now is.
void TestEditorScene::newScreenSizeRepaintsTheViews()
{
    VtlDrawScene scene;
    scene.setScreenRect(QRectF(0, 0, 300, 100));
    QGraphicsView view(&scene);
    view.setSceneRect(0, 0, 1920, 1080);
    view.resize(400, 400);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCoreApplication::processEvents();
    PaintedRegion painted;
    view.viewport()->installEventFilter(&painted);
    scene.setScreenRect(QRectF(0, 0, 100, 300));
    QTRY_VERIFY(!painted.region.isEmpty());
    const QRect changed = view.mapFromScene(QRectF(0, 0, 300, 300)).boundingRect().intersected(view.viewport()->rect());
    QVERIFY(!changed.isEmpty());
    QVERIFY((QRegion(changed) - painted.region).isEmpty());
}

void TestEditorScene::keyboardFit()
{
    VtlDrawScene keyboard;
    keyboard.setHost(&host);
    keyboard.nSceneKind = 2;
    keyboard.setScreenRect(QRectF(0, 0, 320, 230));
    QRectItem *key = rectAtEditorscene(QRectF(0, 0, 64, 46));
    key->setPos(64, 46);
    keyboard.addItemWithZ(key);
    host.model = QStringLiteral("RMX-4.3");
    keyboard.fitKeyboardToModel();
    QCOMPARE(keyboard.screenRect, QRectF(0, 0, 260, 180));
    const QRectF r = key->sceneBoundingRect();
    QVERIFY(qAbs(r.left() - 64 * 260.0 / 320) < 1e-9);
    QVERIFY(qAbs(r.width() - 64 * 260.0 / 320) < 1e-6);
    QVERIFY(qAbs(r.height() - 46 * 180.0 / 230) < 1e-6);

    // A keyboard smaller than a pixel takes the model's size and divides by nothing.
    VtlDrawScene empty;
    empty.setHost(&host);
    empty.nSceneKind = 2;
    empty.setScreenRect(QRectF(0, 0, 0.5, 0.5));
    QRectItem *lone = rectAtEditorscene(QRectF(0, 0, 10, 10));
    empty.addItemWithZ(lone);
    host.model = QStringLiteral("7.0");
    empty.fitKeyboardToModel();
    QCOMPARE(empty.screenRect, QRectF(0, 0, 320, 230));
    QCOMPARE(lone->sceneBoundingRect(), QRectF(0, 0, 10, 10));

    // An unknown model changes nothing.
    host.model = QStringLiteral("other");
    empty.fitKeyboardToModel();
    QCOMPARE(empty.screenRect, QRectF(0, 0, 320, 230));
}

void TestEditorScene::sameSizeReference()
{
    VtlDrawScene scene;
    // The item further right by its own rectangle but moved left by its position is the
    // leftmost on screen.
    QRectItem *a = rectAtEditorscene(QRectF(100, 0, 50, 50));
    a->setPos(-80, 0);          // on screen at x = 20
    QRectItem *b = rectAtEditorscene(QRectF(40, 0, 30, 30));
    QRectItem *c = rectAtEditorscene(QRectF(60, 100, 20, 20));
    for (QRectItem *item : {a, b, c}) {
        scene.addItemWithZ(item);
        item->setSelected(true);
    }
    QCOMPARE(VtlDrawSelectTool::sameSizeReference(&scene), a);
    // The anchor the user chose is the reference.
    VtlDrawScene::setAnchorItem(c, true);
    QCOMPARE(VtlDrawSelectTool::sameSizeReference(&scene), c);
    VtlDrawSelectTool::makeSameWidthHeight(&scene);
    QCOMPARE(b->sceneBoundingRect().size(), QSizeF(20, 20));
    QCOMPARE(b->sceneBoundingRect().topLeft(), QPointF(40, 0));
}

void TestEditorScene::sameSizeTakesEveryShapeKind_data()
{
    QTest::addColumn<QString>("kind");
    for (const char *kind : {"rectangle", "text", "rounded", "ellipse", "arc", "line", "fold line", "free line",
                             "polygon", "curve", "group"})
        QTest::newRow(kind) << QString(kind);
}

// Each shape the user draws, 40 x 30 at (200, 50), takes the anchor's 20 x 20 from its own
// top-left corner.
void TestEditorScene::sameSizeTakesEveryShapeKind()
{
    QFETCH(QString, kind);
    const QRectF box(200, 50, 40, 30);
    QPainterPath diagonal(box.topLeft());
    diagonal.lineTo(box.center());
    diagonal.lineTo(box.bottomRight());
    QGraphicsItem *item = nullptr;
    if (kind == "rectangle") {
        item = new QRectItem(box, nullptr);
    } else if (kind == "text") {
        item = new QSimpleTextItem(box, QStringLiteral("T"));
    } else if (kind == "rounded") {
        auto *rounded = new QRoundedRect;
        rounded->setRect(box);
        item = rounded;
    } else if (kind == "ellipse") {
        item = new QElipseItem(box);
    } else if (kind == "arc") {
        auto *arc = new QArcItem;
        arc->setRect(box);
        item = arc;
    } else if (kind == "line") {
        item = new QLineItem(diagonal, nullptr);
    } else if (kind == "fold line") {
        item = new QFoldLineItem(diagonal, nullptr);
    } else if (kind == "free line") {
        item = new QFreeLineItem(diagonal, nullptr);
    } else if (kind == "polygon") {
        item = new QPolygonItem(QPolygonF({box.topLeft(), box.topRight(), box.bottomRight()}));
    } else if (kind == "curve") {
        item = new QLineCircleItem(diagonal, nullptr);
    } else {
        auto *group = new QItemGroup;
        group->addToGroup(new QRectItem(QRectF(box.topLeft(), QSizeF(20, 30)), nullptr));
        group->addToGroup(new QRectItem(QRectF(box.topLeft() + QPointF(20, 0), QSizeF(20, 30)), nullptr));
        item = group;
    }
    item->setFlag(QGraphicsItem::ItemIsSelectable, true);
    item->setFlag(QGraphicsItem::ItemIsMovable, true);
    VtlDrawScene scene;
    QRectItem *anchor = rectAtEditorscene(QRectF(20, 20, 20, 20));
    scene.addItemWithZ(anchor);
    scene.addItemWithZ(item);
    anchor->setSelected(true);
    item->setSelected(true);
    VtlDrawScene::setAnchorItem(anchor, true);
    const QRectF before = item->sceneBoundingRect();
    const QSizeF target = anchor->sceneBoundingRect().size();
    VtlDrawSelectTool::makeSameWidthHeight(&scene);
    const QRectF after = item->sceneBoundingRect();
    // A pen drawn about the outline may leave a pixel either way.
    QVERIFY2(qAbs(after.width() - target.width()) <= 1.5 && qAbs(after.height() - target.height()) <= 1.5,
             qPrintable(QStringLiteral("%1 x %2 from %3 x %4").arg(after.width()).arg(after.height())
                            .arg(before.width()).arg(before.height())));
    QVERIFY2((after.topLeft() - before.topLeft()).manhattanLength() <= 1.5,
             qPrintable(QStringLiteral("at %1, %2").arg(after.left()).arg(after.top())));
    QCOMPARE(anchor->sceneBoundingRect().size(), target);
}

void TestEditorScene::lockedTableLineNotDragged()
{
    VtlDrawScene scene;
    auto *table = new TableGroup;
    auto *frame = new QRectItem(QRectF(0, 0, 200, 100), nullptr);
    QPainterPath path(QPointF(100, 0));
    path.lineTo(100, 100);
    auto *column = new QLineItem(path, nullptr);
    column->setData(VtlItemData::Name, QStringLiteral("VLine0"));
    table->addToGroup(frame);
    table->addToGroup(column);
    table->setFlag(QGraphicsItem::ItemIsSelectable, true);
    scene.addItemWithZ(table);
    table->setSelected(true);

    // Locked: the press does not grab the line.
    table->setFlag(QGraphicsItem::ItemIsMovable, false);
    sendMouse(&scene, QEvent::GraphicsSceneMousePress, QPointF(100.5, 50));
    QVERIFY(!scene.editedGroup);
    sendMouse(&scene, QEvent::GraphicsSceneMouseRelease, QPointF(100.5, 50));

    // Movable: the line is grabbed, and the release always ends the drag.
    table->setFlag(QGraphicsItem::ItemIsMovable, true);
    sendMouse(&scene, QEvent::GraphicsSceneMousePress, QPointF(100.5, 50));
    QCOMPARE(scene.editedGroup, table);
    QVERIFY(!(table->flags() & QGraphicsItem::ItemIsMovable));
    sendMouse(&scene, QEvent::GraphicsSceneMouseRelease, QPointF(100.5, 50));
    QVERIFY(!scene.editedGroup);
    QVERIFY(table->flags() & QGraphicsItem::ItemIsMovable);
    QCOMPARE(SceneHost::standAloneStack()->count(), 1);
}

namespace {
// A table at (40, 30), 300 x 200, with two column lines (at 140 and 220 on the scene) and two
// row lines (at 80 and 150), selected and movable.
struct LinedTable
{
    VtlDrawScene scene;
    TableGroup *table = new TableGroup;
    QList<QLineItem *> columns, rows;

    LinedTable()
    {
        scene.setScreenRect(QRectF(0, 0, 800, 480));
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&scene, &activate);
        table->addToGroup(new QRectItem(QRectF(40, 30, 300, 200), nullptr));
        for (int x : {140, 220}) {
            QPainterPath path(QPointF(x, 30));
            path.lineTo(x, 230);
            columns << new QLineItem(path, nullptr);
            columns.last()->setData(VtlItemData::Name, QStringLiteral("VLine%1").arg(columns.size() - 1));
            table->addToGroup(columns.last());
        }
        for (int y : {80, 150}) {
            QPainterPath path(QPointF(40, y));
            path.lineTo(340, y);
            rows << new QLineItem(path, nullptr);
            rows.last()->setData(VtlItemData::Name, QStringLiteral("HLine%1").arg(rows.size() - 1));
            table->addToGroup(rows.last());
        }
        table->setFlag(QGraphicsItem::ItemIsSelectable, true);
        table->setFlag(QGraphicsItem::ItemIsMovable, true);
        scene.addItemWithZ(table);
        table->setSelected(true);
    }
};
} // namespace

// A press grabs a line of the table from 2 px before it to 2 px past it, and only that line;
// beyond either side, or outside the table on any side, it grabs none.
void TestEditorScene::tableLineGrabbedOnlyNearIt()
{
    LinedTable t;
    struct Case { const char *name; QLineItem *line; bool column; double offset; bool grabbed; };
    QList<Case> cases;
    for (int k = 0; k < 2; ++k) {
        for (bool column : {true, false}) {
            QLineItem *line = (column ? t.columns : t.rows).at(k);
            cases << Case{"2.5 before", line, column, -2.5, false} << Case{"2 before", line, column, -2, false}
                  << Case{"1.5 before", line, column, -1.5, true} << Case{"on", line, column, 0, true}
                  << Case{"2 past", line, column, 2, true} << Case{"2.5 past", line, column, 2.5, false};
        }
    }
    for (const Case &c : cases) {
        const QRectF at = c.line->sceneBoundingRect();
        // Across a column line half way between the rows, along a row line between the columns.
        const QPointF press = c.column ? QPointF(at.left() + c.offset, 115) : QPointF(180, at.top() + c.offset);
        sendMouse(&t.scene, QEvent::GraphicsSceneMousePress, press);
        const QString name = QStringLiteral("%1 %2 %3").arg(VtlItemData::name(c.line), c.name).arg(press.x());
        QVERIFY2(t.scene.draggedLine == (c.grabbed ? c.line : nullptr), qPrintable(name));
        sendMouse(&t.scene, QEvent::GraphicsSceneMouseRelease, press);
        QVERIFY2(!t.scene.draggedLine, qPrintable(name));
    }
    for (const QPointF outside : {QPointF(39, 115), QPointF(341, 115), QPointF(140, 29), QPointF(140, 231)}) {
        t.table->setSelected(true);
        sendMouse(&t.scene, QEvent::GraphicsSceneMousePress, outside);
        QVERIFY2(!t.scene.draggedLine, qPrintable(QStringLiteral("%1,%2").arg(outside.x()).arg(outside.y())));
        sendMouse(&t.scene, QEvent::GraphicsSceneMouseRelease, outside);
    }
}

// A dragged line keeps 10 px from the line before it and the one after it, or from the table's
// edge where it has none; a move past that leaves it where the last move put it. The only line
// of its kind is held 10 px inside the edges instead.
void TestEditorScene::tableLineKeepsClearOfItsNeighbours()
{
    struct Step { double to; double lineAt; };
    struct Case { const char *name; bool column; int line; QList<Step> steps; bool only = false; };
    const QList<Case> cases{
        // The first column (140): from the table's left edge (40) to the next column (220).
        {"first column toward the edge", true, 0, {{60, 60}, {50, 60}, {49, 60}, {51, 51}}},
        {"first column toward the next", true, 0, {{200, 200}, {210, 200}, {211, 200}, {209, 209}}},
        // The last column (220): from the column before (140) to the right edge (340).
        {"last column toward the one before", true, 1, {{160, 160}, {150, 160}, {151, 151}}},
        {"last column toward the edge", true, 1, {{320, 320}, {330, 320}, {331, 320}, {329, 329}}},
        // The rows (80, 150) between the top (30) and the bottom (230) edges.
        {"first row toward the edge", false, 0, {{45, 45}, {40, 45}, {41, 41}}},
        {"last row toward the edge", false, 1, {{219, 219}, {220, 219}, {300, 219}}},
        {"last row toward the one before", false, 1, {{91, 91}, {90, 91}, {20, 91}}},
        {"only column to both edges", true, 0, {{51, 51}, {49, 50}, {20, 50}, {329, 329}, {331, 330}}, true},
        {"only row to both edges", false, 0, {{41, 41}, {39, 40}, {219, 219}, {221, 220}, {400, 220}}, true},
    };
    for (const Case &c : cases) {
        LinedTable t;
        QLineItem *line = (c.column ? t.columns : t.rows).at(c.line);
        if (c.only)
            delete (c.column ? t.columns : t.rows).takeLast();
        auto place = [&] { return c.column ? line->sceneBoundingRect().left() : line->sceneBoundingRect().top(); };
        const double start = place();
        const QPointF press = c.column ? QPointF(start, 115) : QPointF(180, start);
        sendMouse(&t.scene, QEvent::GraphicsSceneMousePress, press);
        QCOMPARE(t.scene.draggedLine, line);
        for (const Step &s : c.steps) {
            sendMouse(&t.scene, QEvent::GraphicsSceneMouseMove, c.column ? QPointF(s.to, 115) : QPointF(180, s.to));
            QVERIFY2(qAbs(place() - s.lineAt) < 0.01,
                     qPrintable(QStringLiteral("%1, to %2: the line at %3").arg(c.name).arg(s.to).arg(place())));
        }
        sendMouse(&t.scene, QEvent::GraphicsSceneMouseRelease, c.column ? QPointF(c.steps.last().to, 115)
                                                                   : QPointF(180, c.steps.last().to));
        QVERIFY(!t.scene.draggedLine);
    }
}

// The picture part of an animation resized from its corner: once the button lets go, its
// pictures of both kinds fill the part, which the resize alone scales them into.
void TestEditorScene::pictureOfAResizedPartFillsItAgain()
{
    VtlDrawScene scene;
    scene.setScreenRect(QRectF(0, 0, 800, 480));
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&scene, &activate);
    auto *control = new KindedGroup(22);
    auto *back = new QRectItem(QRectF(0, 0, 300, 200), nullptr);
    auto *main = new QItemGroup;
    main->setData(VtlItemData::Name, QStringLiteral("mMain"));
    auto *frame = new QRectItem(QRectF(10, 10, 100, 60), nullptr);
    QSvgRenderer drawing(QByteArray("<svg xmlns='http://www.w3.org/2000/svg' width='40' height='30'>"
                                    "<rect width='40' height='30' fill='red'/></svg>"));
    auto *vector = new VectorPicture(QString(), &drawing);
    vector->setPos(30, 25);
    QPixmap dots(8, 8);
    dots.fill(Qt::blue);
    auto *pixels = new QPixmapItem(dots, dots.size());
    pixels->placeInSceneRect(QRectF(20, 20, 8, 8));
    pixels->setPixmapSize(QRectF(20, 20, 8, 8));
    main->addToGroup(frame);
    main->addToGroup(vector);
    main->addToGroup(pixels);
    control->addToGroup(back);
    control->addToGroup(main);
    control->setFlag(QGraphicsItem::ItemIsSelectable, true);
    control->setFlag(QGraphicsItem::ItemIsMovable, true);
    scene.addItemWithZ(control);
    control->setSelected(true);

    const QRectF pressed = main->sceneBoundingRect();
    sendMouse(&scene, QEvent::GraphicsSceneMousePress, pressed.bottomRight());
    sendMouse(&scene, QEvent::GraphicsSceneMouseMove, pressed.bottomRight() + QPointF(40, 20));
    const QRectF part = main->sceneBoundingRect();
    QVERIFY2(part.width() > pressed.width() + 30 && part.height() > pressed.height() + 10, "the part was resized");
    const QRectF frameBefore = frame->sceneBoundingRect();
    QVERIFY(vector->sceneBoundingRect().width() < part.width() - 10);
    sendMouse(&scene, QEvent::GraphicsSceneMouseRelease, pressed.bottomRight() + QPointF(40, 20));
    const auto near = [](const QRectF &a, const QRectF &b) {
        return qAbs(a.left() - b.left()) < 0.01 && qAbs(a.top() - b.top()) < 0.01 && qAbs(a.right() - b.right()) < 0.01
               && qAbs(a.bottom() - b.bottom()) < 0.01;
    };
    QVERIFY2(near(vector->sceneBoundingRect(), part), "the vector picture fills the part");
    QVERIFY2(near(pixels->sceneBoundingRect(), part), "the pixel picture fills the part");
    QCOMPARE(frame->sceneBoundingRect(), frameBefore);
    QVERIFY(control->flags() & QGraphicsItem::ItemIsMovable);
}

void TestEditorScene::mirrorHandle_data()
{
    QTest::addColumn<int>("flip");
    QTest::addColumn<QList<int>>("renumbered"); // for handles 1 to 8
    QTest::newRow("left-right") << 1 << QList<int>{3, 2, 1, 8, 7, 6, 5, 4};
    QTest::newRow("top-bottom") << 16 << QList<int>{7, 6, 5, 4, 3, 2, 1, 8};
    QTest::newRow("both") << 17 << QList<int>{5, 6, 7, 8, 1, 2, 3, 4};
    QTest::newRow("other") << 2 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8};
}

void TestEditorScene::mirrorHandle()
{
    QFETCH(int, flip);
    QFETCH(QList<int>, renumbered);
    VtlDrawSelectTool *tool = SceneHost::standAlone()->tools().select();
    for (int h = 1; h <= 8; ++h) {
        tool->grabbedHandle = h;
        tool->mirrorHandle(flip);
        QCOMPARE(tool->grabbedHandle, renumbered.at(h - 1));
    }
    tool->grabbedHandle = 0;
}

void TestEditorScene::groupResizeMinimum()
{
    VtlDrawScene scene;
    auto *group = new QItemGroup;
    auto *part = new QRectItem(QRectF(0, 0, 100, 100), nullptr);
    part->setLineWidth(2);
    group->addToGroup(part);
    scene.addItemWithZ(group);
    VtlDrawSelectTool *tool = scene.host()->tools().select();
    tool->resizeAxes = 17;
    const QRectF o = group->sceneBoundingRect();
    // A 2-unit pen: 4 units or less is refused, 5 is taken.
    tool->resizeGroupByHandle(&scene, group, o, 5, o.topLeft() + QPointF(4, 4), false, false);
    QCOMPARE(group->sceneBoundingRect(), o);
    tool->resizeGroupByHandle(&scene, group, o, 5, o.topLeft() + QPointF(o.width() / 2, o.height() / 2), false, false);
    QCOMPARE(group->sceneBoundingRect().size(), o.size() / 2);
}

// The quick area selection against Qt's own on a 200 x 200 screen: items inside, outside,
// across the edge (an ellipse whose bounds cross the corner while the curve stays out), a
// line, one that cannot be selected, a rectangle and an ellipse of no size (no shape), a
// group with a part and one with none (no shape), one across the edge, and one selected before
// that now lies outside.
void TestEditorScene::selectAreaTakesWhatTheSelectionAreaTakes()
{
    VtlDrawScene scene;
    scene.setScreenRect(QRectF(0, 0, 400, 400));
    const QRectF screen(0, 0, 200, 200);
    QList<QGraphicsItem *> all;
    auto put = [&](QGraphicsItem *item) {
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        scene.addItemWithZ(item);
        all << item;
        return item;
    };
    put(rectAtEditorscene({20, 20, 30, 30}));
    put(rectAtEditorscene({250, 20, 30, 30}));
    put(rectAtEditorscene({180, 100, 40, 20}));
    put(new QElipseItem(QRectF(195, 195, 40, 40)));
    put(new QElipseItem(QRectF(190, 10, 40, 40)));
    QPainterPath line(QPointF(10, 150));
    line.lineTo(120, 190);
    put(new QLineItem(line, nullptr));
    put(rectAtEditorscene({60, 60, 10, 10}))->setFlag(QGraphicsItem::ItemIsSelectable, false);
    put(rectAtEditorscene({80, 80, 0, 0}));
    put(new QElipseItem(QRectF(90, 90, 0, 0)));
    const auto group = [](QPointF at, QGraphicsItem *part) {
        auto *g = new QItemGroup;
        if (part)
            g->addToGroup(part);
        g->setPos(at);
        return g;
    };
    put(group({100, 30}, rectAtEditorscene({0, 0, 20, 10})));
    put(group({120, 120}, nullptr));
    put(group({190, 60}, rectAtEditorscene({0, 0, 30, 10})));
    QGraphicsItem *leftBehind = put(rectAtEditorscene({300, 300, 20, 20}));

    QSignalSpy announced(&scene, &QGraphicsScene::selectionChanged);
    auto selected = [&] {
        QList<bool> on;
        for (QGraphicsItem *item : std::as_const(all))
            on << item->isSelected();
        return on;
    };
    QPainterPath area;
    area.addRect(screen);
    leftBehind->setSelected(true);
    announced.clear();
    scene.setSelectionArea(area);
    const QList<bool> expected = selected();
    QCOMPARE(announced.size(), 1);
    QCOMPARE(expected, QList<bool>({true, false, true, false, true, true, false, false, false, true, false, true, false}));

    scene.clearSelection();
    leftBehind->setSelected(true);
    announced.clear();
    scene.selectArea(screen);
    QCOMPARE(selected(), expected);
    QCOMPARE(announced.size(), 1);
    // Nothing changes: nothing announced.
    scene.selectArea(screen);
    QCOMPARE(announced.size(), 1);
}

// The scene keeps its selection list between changes: every road by which a selection changes,
// the quiet ones of the scene's own handlers too, leaves it equal to Qt's.
void TestEditorScene::keptSelectionFollowsEveryChange()
{
    VtlDrawScene scene;
    scene.setScreenRect(QRectF(0, 0, 400, 300));
    QList<QRectItem *> r;
    for (int i = 0; i < 5; ++i) {
        r << rectAtEditorscene(QRectF(10 + i * 60, 10, 40, 30));
        scene.addItemWithZ(r.last(), i + 1);
    }
    const QPointF onThird = r.at(2)->sceneBoundingRect().center();
    const std::vector<std::pair<const char *, std::function<void()>>> steps = {
        {"one selected", [&] { r.at(0)->setSelected(true); }},
        {"a second", [&] { r.at(1)->setSelected(true); }},
        {"an area", [&] { scene.selectArea(QRectF(0, 0, 400, 300)); }},
        {"the press's frame", [&] { sendMouse(&scene, QEvent::GraphicsSceneMousePress, onThird); }},
        {"the frame gone at the release", [&] { sendMouse(&scene, QEvent::GraphicsSceneMouseRelease, onThird); }},
        {"one dropped", [&] { r.at(4)->setSelected(false); }},
        {"all selected", [&] { scene.selectAllItems(); }},
        {"one dropped after all", [&] { r.at(3)->setSelected(false); }},
        {"all again with signals blocked", [&] {
             const QSignalBlocker quiet(&scene);
             scene.clearSelection();
             scene.selectAllItems();
         }},
        {"one dropped after the quiet one", [&] { r.at(3)->setSelected(false); }},
        {"one hidden", [&] { r.at(3)->setVisible(false); }},
        {"one no longer selectable", [&] { r.at(4)->setFlag(QGraphicsItem::ItemIsSelectable, false); }},
        {"one taken out", [&] { scene.removeItem(r.at(2)); }},
        {"one deleted", [&] { delete r.at(1); }},
        {"all cleared", [&] { scene.clearSelection(); }},
    };
    int framed = 0;
    for (const auto &step : steps) {
        (void)scene.selection();
        step.second();
        const QList<QGraphicsItem *> kept = scene.selection();
        const QList<QGraphicsItem *> now = scene.selectedItems();
        QVERIFY2(kept.size() == now.size()
                     && QSet<QGraphicsItem *>(kept.begin(), kept.end()) == QSet<QGraphicsItem *>(now.begin(), now.end()),
                 step.first);
        framed = qMax(framed, int(now.size()));
    }
    // The press did select its frame with the five rectangles.
    QCOMPARE(framed, 6);
    delete r.at(2);
}

// The list a save walks, kept from one save to the next, against a walk over every item after
// each change that could leave it stale.
void TestEditorScene::keptTopLevelFollowsEveryChange()
{
    VtlDrawScene scene;
    scene.setScreenRect(QRectF(0, 0, 400, 300));
    QUndoStack stack;
    QList<QRectItem *> r;
    for (int i = 0; i < 6; ++i) {
        r << rectAtEditorscene(QRectF(10 + i * 60, 10, 40, 30));
        scene.addItemWithZ(r.last(), i + 1);
    }
    auto *control = new QItemGroup;
    auto *part = rectAtEditorscene(QRectF(10, 100, 40, 30));
    auto *picture = ItemStream::makeSvgItem(QStringLiteral(":/nothing.svg"));
    control->addToGroup(part);
    control->addToGroup(picture);
    scene.addItemWithZ(control, 10);
    QGraphicsItemGroup *plain = nullptr;
    const auto select = [&](QList<QGraphicsItem *> items) {
        scene.clearSelection();
        for (QGraphicsItem *item : items)
            item->setSelected(true);
    };
    const std::vector<std::pair<const char *, std::function<void()>>> steps = {
        {"one added", [&] { scene.addItemWithZ(rectAtEditorscene(QRectF(0, 200, 20, 20)), 20); }},
        {"one added by Qt's own addItem", [&] { static_cast<QGraphicsScene &>(scene).addItem(rectAtEditorscene(QRectF(30, 200, 20, 20))); }},
        {"one locked (its padlock joins)", [&] { select({r.at(5)}); scene.lockSelection(true); }},
        {"one selected (its handles join)", [&] { select({r.at(4)}); }},
        {"one taken out", [&] { scene.removeItem(r.at(3)); }},
        {"one deleted", [&] { delete r.at(2); r[2] = nullptr; }},
        {"two grouped", [&] { select({r.at(0), r.at(1)}); stack.push(new groupCommand(&scene)); }},
        {"the group undone", [&] { stack.undo(); }},
        {"the group redone", [&] { stack.redo(); }},
        {"ungrouped", [&] { select({r.at(0)->parentItem()}); stack.push(new disgroupCommand(&scene)); }},
        {"the ungroup undone", [&] { stack.undo(); }},
        {"the ungroup redone", [&] { stack.redo(); }},
        {"a part let go in its scene", [&] { control->removeFromGroup(part); }},
        {"a picture let go in its scene", [&] { control->removeFromGroup(picture); }},
        {"both taken back", [&] { control->addToGroup(part), control->addToGroup(picture); }},
        {"a top-level item made a part by its parent", [&] { r.at(4)->setParentItem(control); }},
        {"the first kept item made a part", [&] {
             const QList<QGraphicsItem *> kept = scene.keptTopLevel();
             kept.first()->setParentItem(kept.first() == control ? kept.last() : control);
         }},
        {"a part let go by setParentItem", [&] { r.at(4)->setParentItem(nullptr); }},
        {"a drawn item in a plain Qt group", [&] { plain = scene.createItemGroup({r.at(5)}); }},
        {"the drawn item let go of the plain group", [&] { plain->removeFromGroup(r.at(5)); }},
        {"the plain group taken apart", [&] { scene.destroyItemGroup(plain); }},
        {"a z changed", [&] { r.at(5)->setZValue(-3); }},
        {"the undo stack emptied", [&] { stack.clear(); }},
        {"the scene cleared", [&] { scene.clear(); }},
    };
    const auto walk = [&scene] {
        QSet<QGraphicsItem *> top;
        for (QGraphicsItem *item : scene.unsortedItems()) {
            if (!item->parentItem() && !VtlDrawItemBase::isEditorAid(item))
                top << item;
        }
        return top;
    };
    // What leaves the list as it was keeps it: a save of an unchanged screen walks no part.
    const QList<QGraphicsItem *> before = scene.keptTopLevel();
    r.at(0)->setPos(5, 5);
    r.at(0)->setZValue(7);
    part->setVisible(false);
    part->setPos(1, 1);
    part->setVisible(true);
    QVERIFY(scene.keptTopLevel().constData() == before.constData());
    for (const auto &step : steps) {
        (void)scene.keptTopLevel();
        step.second();
        const QList<QGraphicsItem *> kept = scene.keptTopLevel();
        QVERIFY2(int(kept.size()) == int(walk().size()) && QSet<QGraphicsItem *>(kept.begin(), kept.end()) == walk(),
                 step.first);
    }
}

VTL_TEST_MAIN(TestEditorScene)
#include "tst_editorscene.moc"
