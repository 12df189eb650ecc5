// The picture display: its stream, the picture of each state as the editor and the compiler
// show it, its monitor address in the address list and the multiple copy, its copy and record.
#include "common/testenv.h"
#include "common/testmain.h"
#include "controlfixture.h"
#include "controls/picturedisplay/imageitem.h"
#include "controls/controlcontext.h"
#include "core/globals.h"
#include "core/picturefiles.h"
#include "format/showpara.h"
#include "items/qitemgroup.h"
#include "items/qpixmapitem.h"
#include "items/qrectitem.h"
#include "format/itemkinds.h"
#include "items/vtlitemdata.h"

#include <QDir>
#include <QFile>
#include <QGraphicsSvgItem>
#include <QtTest>

using namespace ControlFixture;

class TestPictureDisplay : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestEnv::resetSeams(); }

    void fullControlRoundTrips();
    void eachStateShowsItsPicture();
    void aStateReplacesThePicturePartAlone();
    void statesThatCannotShowChangeNothing();
    void vectorPictureKeepsTheSize();
    void monitorAddressByCondition_data();
    void monitorAddressByCondition();
    void cloneAlwaysGivesAControl();
    void record_data();
    void record();
    void picturePathsRerootAlikeInARead();

private:
    QString picture(const QString &name, const QColor &color)
    {
        QImage image(20, 20, QImage::Format_RGB32);
        image.fill(color);
        const QString path = env.path(name);
        image.save(path);
        return path;
    }
    // A display of three states (red, green, blue) 60 x 40 at (30, 20), showing state 0.
    std::unique_ptr<ImageItem> display()
    {
        auto d = std::make_unique<ImageItem>();
        const QColor colors[3] = {Qt::red, Qt::green, Qt::blue};
        for (int i = 0; i < 3; ++i) {
            const QString path = picture(QString("s%1.png").arg(i), colors[i]);
            d->stateEntries.append({QString("s%1.png").arg(i), path, 0, qint16(i)});
        }
        auto *part = new QPixmapItem(QPixmap(stateEntriesPath(*d, 0)), QSize(60, 40));
        part->setPos(30, 20);
        d->addToGroup(part);
        d->displayMode = 1;
        d->switchCondition = 2;
        d->monitorAddressText = "LW5";
        d->monitorAddress.sShowAddr = "LW5";
        d->monitorAddress.sAddrNum = "5";
        d->monitorAddress.sRegName = "LW";
        d->monitorAddress.nRegIndex = 1;
        d->monitorAddress.bWordAddr = 1;
        d->stateCount = 3;
        d->switchInterval = 7;
        d->reservedFlag = true;
        d->reservedValue = -3;
        d->flickerEnabled = true;
        d->itemId = 5;
        return d;
    }
    static QString stateEntriesPath(const ImageItem &d, int i) { return d.stateEntries.at(i).path; }
    static QRgb middle(ImageItem *d)
    {
        const QImage image = render(d);
        return image.pixel(image.width() / 2, image.height() / 2);
    }

    TestEnv env;
};

void TestPictureDisplay::fullControlRoundTrips()
{
    auto d = display();
    d->changeState(2, 0);
    const QByteArray bytes = saved(*d);
    auto back = reloaded<ImageItem>(bytes, 15);
    QVERIFY(back);
    QCOMPARE(saved(*back), bytes);
    QCOMPARE(back->currentState(), 2);
    QCOMPARE(back->stateEntries.size(), 3);
    QCOMPARE(back->stateEntries.at(1).presetValue, qint16(1));
    QCOMPARE(back->monitorAddress.sShowAddr, QString("LW5"));
    QCOMPARE(back->reservedValue, qint16(-3));
    QVERIFY(back->picturePart());
    QCOMPARE(back->stateNames(), QStringList({"0", "1", "2"}));
}

void TestPictureDisplay::eachStateShowsItsPicture()
{
    auto d = display();
    ImageItem *raw = d.get();
    const QRgb colors[3] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)};
    for (int s : {1, 2, 0}) {
        raw->changeState(s, 0);
        QCOMPARE(raw->currentState(), s);
        QCOMPARE(raw->sceneBoundingRect(), QRectF(30, 20, 60, 40));
        QCOMPARE(middle(raw), colors[s]);
    }
    // A file that cannot be read shows nothing, at the same place and size.
    raw->stateEntries[1].path = env.path("gone.png");
    raw->changeState(1, 0);
    QCOMPARE(raw->currentState(), 1);
    QCOMPARE(raw->sceneBoundingRect(), QRectF(30, 20, 60, 40));
    QCOMPARE(qAlpha(middle(raw)), 0);
}

// A display whose picture is a gallery picture (a group marked as its picture part), beside a
// group of shapes of its own: a state replaces the picture and leaves the shapes.
void TestPictureDisplay::aStateReplacesThePicturePartAlone()
{
    auto d = std::make_unique<ImageItem>();
    const QString green = picture(QStringLiteral("green.png"), Qt::green);
    d->stateEntries.append({QStringLiteral("green.png"), green, 0, 0});
    auto *shapes = new QItemGroup;
    shapes->addToGroup(new QRectItem(QRectF(100, 100, 10, 10), nullptr));
    d->addToGroup(shapes);
    auto *gallery = new QItemGroup;
    gallery->addToGroup(new QRectItem(QRectF(30, 20, 60, 40), nullptr));
    gallery->setData(VtlItemData::Kind, int(KIND_PICTURE_PART));
    d->addToGroup(gallery);
    d->stateCount = 1;
    QCOMPARE(d->picturePart(), static_cast<QGraphicsItem *>(gallery));
    d->changeState(0, 0);
    QCOMPARE(d->childItems().size(), 2);
    QVERIFY(d->childItems().contains(shapes));
    QGraphicsItem *shown = d->picturePart();
    QVERIFY(shown && shown->type() == QPixmapItem::Type);
    QCOMPARE(shown->sceneBoundingRect(), QRectF(30, 20, 60, 40));
}

void TestPictureDisplay::statesThatCannotShowChangeNothing()
{
    auto d = display();
    d->changeState(1, 0);
    QGraphicsItem *shown = d->picturePart();
    d->stateEntries[2].fileName.clear();
    d->stateEntries[0].source = 7;
    for (int s : {-1, 3, 2, 0}) {
        d->changeState(s, 0);
        QCOMPARE(d->currentState(), 1);
        QCOMPARE(d->picturePart(), shown);
    }
    ImageItem bare;
    bare.stateEntries = d->stateEntries;
    bare.changeState(1, 0);
    QCOMPARE(bare.currentState(), 0);
    QVERIFY(bare.childItems().isEmpty());
}

void TestPictureDisplay::vectorPictureKeepsTheSize()
{
    const QString svg = env.path("p.svg");
    QFile file(svg);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
               "<rect width='10' height='10' fill='#00ff00'/></svg>");
    file.close();
    auto d = display();
    d->stateEntries[1] = {"p.svg", svg, 1, 1};
    d->changeState(1, 0);
    QGraphicsItem *part = d->picturePart();
    QCOMPARE(part->type(), int(QGraphicsSvgItem::Type));
    QCOMPARE(part->sceneBoundingRect(), QRectF(30, 20, 60, 40));
    QCOMPARE(d->picturePath(), svg);
    QCOMPARE(middle(d.get()), qRgb(0, 255, 0));
    // The copy draws the vector picture again at the same place.
    std::unique_ptr<QGraphicsItem> copy(d->Clone());
    auto *c = dynamic_cast<ImageItem *>(copy.get());
    QCOMPARE(c->picturePart()->type(), int(QGraphicsSvgItem::Type));
    QCOMPARE(c->picturePart()->sceneBoundingRect(), QRectF(30, 20, 60, 40));
}

void TestPictureDisplay::monitorAddressByCondition_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("condition");
    QTest::addColumn<int>("listed");     // -1 none, else its flag
    QTest::addColumn<bool>("copied");
    QTest::newRow("time") << 1 << 0 << -1 << false;
    QTest::newRow("bit") << 1 << 1 << 0 << true;
    QTest::newRow("word") << 1 << 2 << 1 << true;
    QTest::newRow("static, bit") << 0 << 1 << 0 << false;
    QTest::newRow("static, word") << 0 << 2 << 1 << false;
}

void TestPictureDisplay::monitorAddressByCondition()
{
    QFETCH(int, mode);
    QFETCH(int, condition);
    QFETCH(int, listed);
    QFETCH(bool, copied);
    auto d = display();
    d->displayMode = qint16(mode);
    d->switchCondition = qint16(condition);
    const QVector<AddressRef> list = d->addressList();
    QCOMPARE(list.size(), listed < 0 ? 0 : 1);
    if (listed >= 0) {
        QCOMPARE(list.at(0).sLabel, QString("图片显示器监视地址"));
        QCOMPARE(int(list.at(0).nFlag), listed);
        QCOMPARE(list.at(0).pAddress, &d->monitorAddress);
    }
    QCOMPARE(d->multiCopyAddresses().size(), copied ? 1 : 0);
    PlcAddress next;
    next.sShowAddr = "LW6";
    d->setMultiCopyAddresses({next});
    QCOMPARE(d->monitorAddress.sShowAddr, QString(copied ? "LW6" : "LW5"));
    QCOMPARE(d->monitorAddressText, QString(copied ? "LW6" : "LW5"));
    d->setMultiCopyAddresses({});
    QCOMPARE(d->monitorAddress.sShowAddr, QString(copied ? "LW6" : "LW5"));
}

void TestPictureDisplay::cloneAlwaysGivesAControl()
{
    auto d = display();
    d->setPos(0, 0);
    std::unique_ptr<QGraphicsItem> copy(d->Clone());
    auto *c = dynamic_cast<ImageItem *>(copy.get());
    QVERIFY(c);
    // A copied picture part stores its scene rectangle, a read one only its size: compare
    // the copy as the project file gives it back.
    QCOMPARE(saved(*reloaded<ImageItem>(saved(*c), 15)), saved(*d));
    ImageItem bare;
    std::unique_ptr<QGraphicsItem> empty(bare.Clone());
    QVERIFY(dynamic_cast<ImageItem *>(empty.get()));
}

void TestPictureDisplay::record_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("states");
    QTest::addColumn<int>("pictures");
    QTest::newRow("static picture") << 0 << 3 << 1;
    QTest::newRow("three pictures") << 1 << 3 << 3;
    QTest::newRow("no states") << 1 << 0 << 0;
}

void TestPictureDisplay::record()
{
    QFETCH(int, mode);
    QFETCH(int, states);
    QFETCH(int, pictures);
    auto d = display();
    d->displayMode = qint16(mode);
    d->stateCount = qint16(states);
    const Record r{d->compileRecord(ControlContext::defaults(), 0)};
    QCOMPARE(r.b.size(), int(CONTROL_RECORD_SIZE));
    QCOMPARE(r.u8(CTL_KIND), 15);
    QCOMPARE(r.u8(CTL_MACRO_FLAG), 0);
    QCOMPARE(r.i16(CTL_X), 30);
    QCOMPARE(r.i16(CTL_WIDTH), 60);
    QCOMPARE(r.i16(CTL_PICTURE_MODE), mode);
    QCOMPARE(r.i16(CTL_PICTURE_CONDITION), 2);
    QCOMPARE(r.i16(CTL_PICTURE_CURRENT), 0);
    QCOMPARE(r.i16(CTL_PICTURE_COUNT), pictures);
    QCOMPARE(r.i16(CTL_PICTURE_COUNTER), 0);
    QCOMPARE(r.i16(CTL_PICTURE_INTERVAL), 7);
    QCOMPARE(r.u8(CTL_PICTURE_MONITOR_ADDR + CADDR_DEVICE), int('W'));
    QCOMPARE(r.i32(CTL_PICTURE_MONITOR_ADDR + CADDR_NUMBER), 5);
    QVERIFY(r.zero(CTL_PICTURE_END, CONTROL_RECORD_SIZE));
    const ControlPictureFacts facts = d->pictureFacts();
    QCOMPARE(facts.multiPicture, mode == 1);
    QCOMPARE(facts.pictureStateCount, states);
}

// A read remembers each path it re-rooted: what it remembers must answer as the rule itself,
// for each kind of picture apart, whichever kind asked first.
void TestPictureDisplay::picturePathsRerootAlikeInARead()
{
    const QStringList paths = {"C:/old/Extern/a/b.vvg", "D:/x/extern/c.vvg", "E:/y/Mycustom/d.png",
                               "F:/Picture/e.vvg",      "/home/u/f.png",     "/home/u/g.vvg",
                               "/home/u/h.jpeg.bak",    "G:/Extern/i.png",   ""};
    QStringList outside;
    for (const QString &path : paths) {
        for (int kind : {0, 1, 2})
            outside << resolvePicturePath(path, kind);
    }
    QCOMPARE(outside.at(1), QDir::currentPath() + "/Extern/a/b.vvg");
    QCOMPARE(outside.at(2 * 3), QDir::currentPath() + "/Mycustom/d.png");
    QCOMPARE(outside.at(0), paths.at(0)); // a picture file of that path is left where it is
    const PictureFileScope read;
    for (int round = 0; round < 2; ++round) {
        QStringList inside;
        for (const QString &path : paths) {
            for (int kind : round == 0 ? QList<int>{1, 0, 2} : QList<int>{2, 0, 1})
                inside << resolvePicturePath(path, kind);
        }
        QStringList expected;
        for (int i = 0; i < paths.size(); ++i) {
            for (int kind : round == 0 ? QList<int>{1, 0, 2} : QList<int>{2, 0, 1})
                expected << outside.at(i * 3 + kind);
        }
        QCOMPARE(inside, expected);
    }
}

VTL_TEST_MAIN(TestPictureDisplay)
#include "tst_picturedisplay.moc"
