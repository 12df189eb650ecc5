// The pieces of the compile one by one: pictures, the compile order, the file layouts.
#include "compilefixture.h"
#include "common/testmain.h"

#include "compiler/compileorder.h"
#include "compiler/sceneaccess.h"
#include "format/controlpara.h"
#include "format/macrofiles.h"
#include "items/qrectitem.h"
#include "items/vtldrawlineex.h"
#include "items/vtldrawtackerrect.h"

#include <QPainter>

class TstCompilePieces : public QObject
{
    Q_OBJECT

private slots:
    void rgb565_data();
    void rgb565();
    void compressedPicturesRestoreExactly();
    void plainFileNames_data();
    void plainFileNames();
    void macroImageOfTheCompiledMacros();
    void compileOrderSortsOverlapsByZThenAlone();
    void compileOrderIsThatOfEveryPairCompared_data();
    void compileOrderIsThatOfEveryPairCompared();
    void picturesAreWhatTheSceneDrawsOfTheirItems_data();
    void picturesAreWhatTheSceneDrawsOfTheirItems();
};

namespace {

// An item that is its rectangle, as given: negative or empty sizes stay as they are.
class Box : public QGraphicsItem
{
public:
    explicit Box(const QRectF &rect) : rect(rect) {}
    QRectF boundingRect() const override { return rect; }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}

private:
    QRectF rect;
};

// The compile order worked out the long way: every pair of top-level items compared.
QList<QGraphicsItem *> orderComparingEveryPair(const QGraphicsScene *scene)
{
    const QList<QGraphicsItem *> tops = SceneAccess::topLevelItems(scene);
    QList<QGraphicsItem *> overlap, alone;
    QVector<bool> done(tops.size(), false);
    for (int i = 0; i < tops.size(); ++i) {
        if (done.at(i))
            continue;
        QList<int> group{i};
        done[i] = true;
        for (int next = 0; next < group.size(); ++next) {
            for (int other = 0; other < tops.size(); ++other) {
                if (!done.at(other)
                    && tops.at(other)->sceneBoundingRect().intersects(tops.at(group.at(next))->sceneBoundingRect())) {
                    done[other] = true;
                    group.append(other);
                }
            }
        }
        if (group.size() < 2)
            alone.append(tops.at(i));
        else
            for (int member : group)
                overlap.append(tops.at(member));
    }
    std::stable_sort(overlap.begin(), overlap.end(),
                     [](const QGraphicsItem *a, const QGraphicsItem *b) { return a->zValue() < b->zValue(); });
    return overlap + alone;
}

} // namespace

void TstCompilePieces::rgb565_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("red") << QColor(255, 0, 0) << QByteArray("\x00\xf8", 2);
    QTest::newRow("green") << QColor(0, 255, 0) << QByteArray("\xe0\x07", 2);
    QTest::newRow("blue") << QColor(0, 0, 255) << QByteArray("\x1f\x00", 2);
    QTest::newRow("white") << QColor(255, 255, 255) << QByteArray("\xff\xff", 2);
    QTest::newRow("transparent") << QColor(0, 0, 0, 0) << QByteArray("\x00\x00", 2);
}

void TstCompilePieces::rgb565()
{
    QFETCH(QColor, color);
    QFETCH(QByteArray, bytes);
    QImage image(3, 2, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    const QByteArray out = CompilePictures::imageToRgb565(image);
    QCOMPARE(out.size(), 12);
    QCOMPARE(out.mid(10, 2), bytes);
}

void TstCompilePieces::compressedPicturesRestoreExactly()
{
    // A noisy picture compresses worst; the output area must hold it all the same.
    QByteArray raw(800 * 480 * 2, '\0');
    quint32 seed = 12345;
    for (char &c : raw) {
        seed = seed * 1103515245u + 12345u;
        c = char(seed >> 24);
    }
    for (const QByteArray &picture : {raw, QByteArray(1, 'x'), QByteArray(1024 * 600 * 2, '\x11')}) {
        const QByteArray packed = CompilePictures::compressPicture(picture);
        QVERIFY(packed.size() <= picture.size() + picture.size() / 16 + 67);
        QCOMPARE(CompileFixture::unpack(packed, {quint32(packed.size())}, {int(picture.size())}).value(0), picture);
    }
}

void TstCompilePieces::plainFileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("plain");
    QTest::newRow("name") << "Mitsubishi" << true;
    QTest::newRow("dots inside") << "FX.2N" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("parent") << ".." << false;
    QTest::newRow("climbs") << "a..b" << false;
    QTest::newRow("slash") << "a/b" << false;
    QTest::newRow("backslash") << "a\\b" << false;
}

void TstCompilePieces::plainFileNames()
{
    QFETCH(QString, name);
    QFETCH(bool, plain);
    QCOMPARE(CompileFiles::isPlainFileName(name), plain);
}

void TstCompilePieces::compileOrderSortsOverlapsByZThenAlone()
{
    QGraphicsScene scene;
    auto *lone = new FakeControl(10, QRectF(300, 300, 10, 10), Qt::red);
    auto *top = new FakeControl(15, QRectF(0, 0, 20, 20), Qt::red);
    auto *bottom = new FakeControl(12, QRectF(10, 10, 20, 20), Qt::red);
    auto *chained = new FakeControl(19, QRectF(25, 25, 20, 20), Qt::red);
    top->setZValue(3);
    bottom->setZValue(1);
    chained->setZValue(2);
    for (QGraphicsItem *item : std::initializer_list<QGraphicsItem *>{lone, top, bottom, chained})
        scene.addItem(item);
    const QList<QGraphicsItem *> order = CompileOrder::build(&scene);
    QCOMPARE(order, (QList<QGraphicsItem *>{bottom, chained, top, lone}));

    // On one z the group keeps the order its overlaps were found in, breadth first from the
    // topmost item: the scene lists d, c, b, a; d meets b, b meets c, c meets a.
    QGraphicsScene level;
    auto *a = new FakeControl(10, QRectF(56, 5, 10, 10), Qt::red);
    auto *b = new FakeControl(10, QRectF(5, 5, 50, 2), Qt::red);
    auto *c = new FakeControl(10, QRectF(50, 0, 10, 10), Qt::red);
    auto *d = new FakeControl(10, QRectF(0, 0, 10, 10), Qt::red);
    for (QGraphicsItem *item : std::initializer_list<QGraphicsItem *>{a, b, c, d})
        level.addItem(item);
    QCOMPARE(SceneAccess::topLevelItems(&level), (QList<QGraphicsItem *>{d, c, b, a}));
    QCOMPARE(CompileOrder::build(&level), (QList<QGraphicsItem *>{d, b, c, a}));
}

void TstCompilePieces::compileOrderIsThatOfEveryPairCompared_data()
{
    QTest::addColumn<QList<QRectF>>("rects");
    QTest::addColumn<int>("zLevels");
    const qreal inf = std::numeric_limits<qreal>::infinity();
    const qreal nan = std::numeric_limits<qreal>::quiet_NaN();
    // A screen of many items: scattered, some overlapping in chains across the screen, some
    // drawn right to left or bottom to top, some with no width or height, one as the screen.
    const auto scattered = [](int count, quint32 seed, bool withScreen) {
        QList<QRectF> rects;
        if (withScreen)
            rects << QRectF(0, 0, 480, 272);
        for (int i = 0; i < count; ++i) {
            seed = seed * 1103515245u + 12345u;
            const qreal x = (seed >> 8) % 470, y = (seed >> 4) % 262;
            seed = seed * 1103515245u + 12345u;
            qreal w = 1 + (seed >> 9) % 60, h = 1 + (seed >> 5) % 40;
            if (i % 7 == 3)
                w = -w;
            if (i % 11 == 5)
                h = -h;
            if (i % 13 == 8)
                w = 0;
            if (i % 17 == 9)
                h = 0;
            rects << QRectF(x, y, w, h);
        }
        return rects;
    };
    QTest::newRow("few, scattered") << scattered(10, 7, false) << 1;
    QTest::newRow("many, scattered") << scattered(120, 11, false) << 1;
    QTest::newRow("many, over the screen's background") << scattered(100, 23, true) << 3;
    QTest::newRow("many on three levels") << scattered(200, 5, false) << 3;
    // Edges that touch meet nothing; one more pixel of overlap does.
    QList<QRectF> row;
    for (int i = 0; i < 20; ++i)
        row << QRectF(i * 20, 0, 20, 20) << QRectF(i * 20 + 19, 100, 21, 20);
    QTest::newRow("touching, and overlapping by one") << row << 2;
    // Items at the far edges of the bounds the grid covers, and one of them that spans it.
    QList<QRectF> edges{QRectF(-1000, -1000, 1, 1), QRectF(5000, 3000, 1, 1), QRectF(-1000, 0, 6001, 1)};
    edges << scattered(30, 3, false);
    QTest::newRow("far apart") << edges << 1;
    QList<QRectF> endless = scattered(40, 9, false);
    endless << QRectF(0, 10, inf, 5) << QRectF(-inf, 50, 10, 5);
    QTest::newRow("an endless item") << endless << 1;
    QList<QRectF> undefined = scattered(40, 13, false);
    undefined << QRectF(nan, 10, 20, 5);
    QTest::newRow("an item at no place") << undefined << 1;
    QList<QRectF> unmeasured = scattered(40, 17, false);
    // QRectF::intersects has such an item meet what lies past its one known edge.
    unmeasured << QRectF(30, 10, nan, 5) << QRectF(40, 8, 10, 10) << QRectF(60, 40, 8, nan) << QRectF(62, 45, 5, 5);
    QTest::newRow("an item of no width, one of no height") << unmeasured << 1;
    QList<QRectF> same;
    for (int i = 0; i < 30; ++i)
        same << QRectF(10, 10, 30, 30);
    QTest::newRow("all in one place") << same << 2;
    // No grid can be laid: no item has a size, or the bounds are too far apart to divide.
    QList<QRectF> flat;
    for (int i = 0; i < 30; ++i)
        flat << QRectF(10 + (i % 3) * 5, i * 4, i % 2 ? 0 : 20, i % 2 ? 8 : 0);
    QTest::newRow("no item with a size") << flat << 2;
    QList<QRectF> vast = scattered(30, 19, false);
    vast << QRectF(-1e308, 20, 1e307, 10) << QRectF(9e307, 20, 1e307, 10) << QRectF(-1e308, 25, 1.8e308, 1);
    QTest::newRow("bounds too far apart to divide") << vast << 2;
}

void TstCompilePieces::compileOrderIsThatOfEveryPairCompared()
{
    QFETCH(QList<QRectF>, rects);
    QFETCH(int, zLevels);
    QGraphicsScene scene;
    for (int i = 0; i < rects.size(); ++i) {
        auto *box = new Box(rects.at(i));
        box->setZValue((i * 7) % zLevels);
        scene.addItem(box);
    }
    const QList<QGraphicsItem *> expected = orderComparingEveryPair(&scene);
    QCOMPARE(CompileOrder::build(&scene), expected);
}

void TstCompilePieces::picturesAreWhatTheSceneDrawsOfTheirItems_data()
{
    QTest::addColumn<QSize>("target");
    QTest::addColumn<QRectF>("source");
    QTest::newRow("the screen at its size") << QSize(480, 272) << QRectF(0, 0, 480, 272);
    QTest::newRow("the screen onto another shape") << QSize(200, 160) << QRectF(0, 0, 480, 272);
    QTest::newRow("a part at its size") << QSize(70, 50) << QRectF(85, 95, 70, 50);
    QTest::newRow("a part onto another shape") << QSize(40, 90) << QRectF(85, 95, 70, 50);
}

// The pictures drawn from the items they show are those Qt's render draws with every other
// item hidden: the background without the separately compiled controls and the editor aids
// (an aid that is part of a shape too), each control alone; the aids show again afterwards.
void TstCompilePieces::picturesAreWhatTheSceneDrawsOfTheirItems()
{
    QFETCH(QSize, target);
    QFETCH(QRectF, source);
    VtlDrawScene scene;
    scene.setScreenRect(QRectF(0, 0, 480, 272));
    CompileFixture::addBackground(&scene, QColor(0, 0, 160));
    auto *shape = new QRectItem(QRectF(0, 0, 60, 40), nullptr);
    shape->setBackColor(Qt::yellow);
    shape->setPos(100, 100);
    scene.addItemWithZ(shape, 1);
    auto *partAid = new VtlDrawTackerRect(QPointF(20, 20), shape);
    partAid->setBrush(Qt::cyan);
    auto *below = new FakeControl(KIND_DROPDOWN, QRectF(90, 90, 40, 40), Qt::red);
    scene.addItemWithZ(below, 2);
    auto *above = new FakeControl(KIND_DROPDOWN, QRectF(110, 110, 40, 40), Qt::green);
    scene.addItemWithZ(above, 3);
    auto *guide = new VtlDrawLineEx(QLineF(80, 80, 170, 170));
    guide->setPen(QPen(Qt::white, 5));
    scene.addItemWithZ(guide, 4);
    const QList<QGraphicsItem *> controls{below, above};
    const auto isSeparate = [&controls](QGraphicsItem *item) { return controls.contains(item); };
    const auto isAid = [](QGraphicsItem *item) { return item->type() >= 66533 && item->type() <= 66536; };

    // Qt's render with every item but those shown hidden.
    const auto byHiding = [&](const std::function<bool(QGraphicsItem *)> &shows) {
        QList<QGraphicsItem *> hidden;
        for (QGraphicsItem *item : scene.items()) {
            if (isAid(item) || (!item->parentItem() && !shows(item))) {
                item->setVisible(false);
                hidden << item;
            }
        }
        QImage image(target, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            scene.render(&painter, QRectF(QPointF(), target), source, Qt::IgnoreAspectRatio);
        }
        for (QGraphicsItem *item : hidden)
            item->setVisible(true);
        return image;
    };
    const QImage background = byHiding([&](QGraphicsItem *item) { return !isSeparate(item); });
    QList<QImage> alone;
    for (QGraphicsItem *control : controls)
        alone << byHiding([control](QGraphicsItem *item) { return item == control; });

    const auto drawn = [&](const std::function<void(QPainter *)> &draw) {
        QImage image(target, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        draw(&painter);
        return image;
    };
    SceneAccess::beginRenders(&scene);
    // A failed comparison leaves the function: the scene's renders end all the same.
    const auto ended = qScopeGuard([&scene] { SceneAccess::endRenders(&scene); });
    QVERIFY(!partAid->isVisible());
    QCOMPARE(drawn([&](QPainter *p) {
                 SceneAccess::renderBackground(&scene, p, QRectF(QPointF(), target), source, isSeparate);
             }),
             background);
    for (int i = 0; i < controls.size(); ++i) {
        QCOMPARE(drawn([&](QPainter *p) {
                     SceneAccess::renderAlone(&scene, controls.at(i), p, QRectF(QPointF(), target), source);
                 }),
                 alone.at(i));
    }
    // No control, nothing drawn.
    QImage clear(target, QImage::Format_ARGB32_Premultiplied);
    clear.fill(Qt::transparent);
    QCOMPARE(drawn([&](QPainter *p) {
                 SceneAccess::renderAlone(&scene, nullptr, p, QRectF(QPointF(), target), source);
             }),
             clear);
    SceneAccess::endRenders(&scene);
    QVERIFY(partAid->isVisible());
    QVERIFY(guide->isVisible());
    // What is compared shows something: the shape, without the controls over it.
    QVERIFY(background != alone.at(0) && alone.at(0) != alone.at(1));
}

// MarcoRun.dat: a header of counts and sizes, then each macro's binary; a name that would
// leave script/, a binary too big for its 16-bit size and one macro past the limit each fail
// the compile and write nothing.
void TstCompilePieces::macroImageOfTheCompiledMacros()
{
    CompileFixture f;
    CompileThrd *thread = f.actions.compileThread();
    const auto put = [&f](const QString &name, int size, char fill) {
        QFile file(f.env.path(QStringLiteral("script/%1.bin").arg(name)));
        QVERIFY(QDir().mkpath(QFileInfo(file).path()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(size, fill));
    };
    const auto macros = [&f](const QStringList &names) {
        f.project.macros.clear();
        for (const QString &name : names) {
            MacroRecord macro;
            macro.sName = name;
            f.project.macros << macro;
        }
    };
    const QString image = f.file(QStringLiteral("MarcoRun.dat"));

    const auto refused = [&](const QString &text) {
        QVERIFY(!thread->compileMacroFile());
        QCoreApplication::processEvents();
        QVERIFY2(!f.rows().isEmpty() && f.rows().last().startsWith(text), qPrintable(f.rows().join('\n')));
        QVERIFY(!QFile::exists(image));
    };

    // The name comes from the project file: it names a file of script/ and nothing else.
    put(QStringLiteral("Mac1"), 10, 1);
    macros({QStringLiteral("../script/Mac1")});
    refused(QStringLiteral("宏指令名称../script/Mac1不能作为文件名"));

    put(QStringLiteral("Big"), MACRO_BINARY_LIMIT + 1, 3);
    macros({QStringLiteral("Big")});
    refused(QStringLiteral("宏指令Big编译后为65536字节"));

    QStringList names;
    for (int i = 0; i < MACRO_LIMIT + 1; ++i) {
        put(QStringLiteral("M%1").arg(i), 10 + i, char(i));
        names << QStringLiteral("M%1").arg(i);
    }
    macros(names);
    refused(QStringLiteral("宏指令共101条"));

    names.removeLast();
    macros(names);
    QVERIFY(QDir().mkpath(f.env.path(QStringLiteral("compile"))));
    QVERIFY2(thread->compileMacroFile(), qPrintable(f.rows().join('\n')));
    const QByteArray bytes = f.read(QStringLiteral("MarcoRun.dat"));
    int binaries = 0;
    for (int i = 0; i < MACRO_LIMIT; ++i)
        binaries += 10 + i;
    QCOMPARE(bytes.size(), 1024 + binaries);
    QCOMPARE(quint8(bytes.at(0)), quint8(100));
    // The last macro's size in its header slot and its bytes at the end.
    QCOMPARE(quint8(bytes.at(MACRO_RUN_SIZES + 2 * 99)), quint8(109));
    QCOMPARE(bytes.right(109), QByteArray(109, char(99)));
}

VTL_TEST_MAIN(TstCompilePieces)
#include "tst_compilepieces.moc"
