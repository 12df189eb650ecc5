// The pieces of the compile one by one: pictures, the compile order, the file layouts.
#include "compilefixture.h"
#include "common/testmain.h"

#include "compiler/compileorder.h"
#include "compiler/sceneaccess.h"

class TstCompilePieces : public QObject
{
    Q_OBJECT

private slots:
    void rgb565_data();
    void rgb565();
    void compressedPicturesRestoreExactly();
    void plainFileNames_data();
    void plainFileNames();
    void compileOrderSortsOverlapsByZThenAlone();
};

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

VTL_TEST_MAIN(TstCompilePieces)
#include "tst_compilepieces.moc"
