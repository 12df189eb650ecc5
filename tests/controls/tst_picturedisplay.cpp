// The picture display: its stream, the picture of each state as the editor and the compiler
// show it, its monitor address in the address list and the multiple copy, its copy and record.
#include "common/testenv.h"
#include "common/testmain.h"
#include "controlfixture.h"
#include "controls/picturedisplay/imageitem.h"
#include "controls/controlcontext.h"
#include "core/globals.h"
#include "core/memoryreader.h"
#include "core/picturefiles.h"
#include "format/showpara.h"
#include "items/qitemgroup.h"
#include "items/qpixmapitem.h"
#include "items/qrectitem.h"
#include "format/itemkinds.h"
#include "items/itemstream.h"
#include "items/vectorpicture.h"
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
    void aScreenReadShowsWhatAReadAndRefreshShow_data();
    void aScreenReadShowsWhatAReadAndRefreshShow();
    void aScreenReadCutAnywhereFailsAsBefore();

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
    QString svgFile(const QString &name, int width, int height, const char *fill)
    {
        const QString path = env.path(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(QString("<svg xmlns='http://www.w3.org/2000/svg' width='%1' height='%2'>"
                           "<rect width='%1' height='%2' fill='%3'/></svg>")
                       .arg(width)
                       .arg(height)
                       .arg(fill)
                       .toUtf8());
        return path;
    }
    QByteArray storedDisplay(const QString &stored, const QRectF &place, int showing);
    static QStringList shown(ImageItem *d);
    static std::unique_ptr<ImageItem> readOnScreen(const QByteArray &bytes, bool inMemory, QString *after);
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

// A display as a screen stores it: its picture part (a bitmap or vector picture on place, an
// empty bitmap, a second part beside it, or none), then states of every source, two pictures
// of each (a missing file, a state without picture and an unknown source among them), and the
// state it shows. A marker follows, to see where each read stops.
QByteArray TestPictureDisplay::storedDisplay(const QString &stored, const QRectF &place, int showing)
{
    ImageItem d;
    const QString blue = picture("stored.png", Qt::blue);
    if (stored.startsWith("bitmap") || stored == "empty bitmap") {
        auto *part = new QPixmapItem(stored == "empty bitmap" ? QPixmap() : QPixmap(blue), place.size().toSize());
        part->setPos(place.topLeft());
        part->setName("stored part");
        VtlItemData::set(part, VtlItemData::Kind, 3);
        VtlItemData::set(part, VtlItemData::Addresses, QStringList{"LW1", "LB2"});
        d.addToGroup(part);
        if (stored == "bitmap and a shape")
            d.addToGroup(new QRectItem(QRectF(1, 2, 3, 4), nullptr));
    } else if (stored.startsWith("vector")) {
        VectorPicture *part = ItemStream::makeSvgItem(svgFile("stored.svg", 16, 9, "#0000ff"));
        part->setTransform(QTransform::fromScale(place.width() / 16, place.height() / 9));
        part->setPos(place.topLeft());
        VtlItemData::set(part, VtlItemData::Kind, 4);
        VtlItemData::set(part, VtlItemData::Addresses, QStringList{"LW3", "", "LB4"});
        d.addToGroup(part);
    }
    d.setData(VtlItemData::Kind, int(KIND_PICTURE));
    d.setData(VtlItemData::Name, QString("display"));
    d.itemId = 41;
    d.stateEntries = {{"red.png", picture("red.png", Qt::red), 0, 10},
                      {"a.svg", svgFile("a.svg", 10, 10, "#00ff00"), 1, 11},
                      {"green.png", picture("green.png", Qt::green), 2, 12},
                      {"gone.png", env.path("gone.png"), 0, 13},
                      {"", "", 0, 14},
                      {"b.svg", svgFile("b.svg", 30, 7, "#ff00ff"), 1, 15},
                      {"odd.png", picture("odd.png", Qt::yellow), 7, 16}};
    d.nCurrentState = qint16(showing);
    d.displayMode = 1;
    d.switchCondition = 2;
    d.monitorAddressText = "LW9";
    d.monitorAddress.sShowAddr = "LW9";
    d.stateCount = 7;
    d.switchInterval = 4;
    QByteArray bytes = saved(d);
    if (stored == "vector, its position alone far out") {
        // Its position, after the part count and code, the path, the z value and the rectangle.
        const QString path = env.path("stored.svg");
        QByteArray far;
        QDataStream field(&far, QIODevice::WriteOnly);
        pinStreamVersion(field);
        field << 1e300;
        bytes.replace(4 + 4 + 4 + 2 * path.size() + 8 + 32, 8, far);
    }
    QDataStream out(&bytes, QIODevice::Append);
    pinStreamVersion(out);
    out << qint32(0x5a5a);
    return bytes;
}

// Everything a read display shows and keeps, doubles by their bits.
QStringList TestPictureDisplay::shown(ImageItem *d)
{
    if (!d)
        return {"none"};
    const auto rect = [](const QRectF &r) { return QString::asprintf("%a %a %a %a", r.x(), r.y(), r.width(), r.height()); };
    QStringList s{QString::fromLatin1(saved(*d).toHex()), rect(d->boundingRect()), d->picturePath(),
                  QString::number(d->itemId), VtlItemData::name(d), QString::number(VtlItemData::kind(d))};
    for (QGraphicsItem *child : d->childItems()) {
        const QTransform t = child->transform();
        s << QString("type %1 flags %2 z %3 visible %4 grouped %5").arg(child->type()).arg(int(child->flags()))
                 .arg(child->zValue()).arg(child->isVisible()).arg(child->group() == d)
          << QString::asprintf("pos %a %a", child->pos().x(), child->pos().y())
          << QString::asprintf("transform %a %a %a %a %a %a", t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy())
          << rect(child->sceneBoundingRect()) << VtlItemData::name(child)
          << QString::number(VtlItemData::kind(child)) << VtlItemData::addresses(child).join(',');
        if (auto *bitmap = dynamic_cast<QPixmapItem *>(child)) {
            const QImage image = bitmap->pixmap().toImage();
            s << QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes()).toHex());
            s << rect(bitmap->storedSceneRect());
        }
        if (auto *vector = dynamic_cast<VectorPicture *>(child))
            s << vector->source;
    }
    const QImage painted = render(d, 2);
    s << QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(painted.constBits()), painted.sizeInBytes()).toHex());
    return s;
}

// The display as a screen's read gives it, from the bytes in memory as an open reads them or
// from another device; after: the stream's status and position at the end, and what follows.
std::unique_ptr<ImageItem> TestPictureDisplay::readOnScreen(const QByteArray &bytes, bool inMemory, QString *after)
{
    MemoryReader memory(bytes);
    QBuffer buffer;
    buffer.setData(bytes);
    QIODevice &device = inMemory ? static_cast<QIODevice &>(memory) : buffer;
    device.open(QIODevice::ReadOnly);
    QDataStream in(&device);
    pinStreamVersion(in);
    std::unique_ptr<ImageItem> item(ImageItem::readShown(in));
    const qint64 at = device.pos();
    const int status = in.status();
    qint32 marker = 0;
    in >> marker;
    *after = QString("status %1 at %2 marker %3").arg(status).arg(at).arg(marker);
    return item;
}

void TestPictureDisplay::aScreenReadShowsWhatAReadAndRefreshShow_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QRectF>("place");
    QTest::addColumn<int>("showing");
    // 110.8 + 23 - 110.8 is not 23: the group's bounds keep the stored part's rounded place.
    const QRectF rounding(98, 110.8, 44, 23), plain(30, 20, 60, 40), scaled(12.3, 45.6, 47.3, 21.9);
    const char *states[] = {"red bitmap", "green vector", "green bitmap (source 2)", "missing file",
                            "no picture", "magenta vector", "unknown source"};
    for (int s = 0; s < 7; ++s) {
        QTest::addRow("bitmap stored, %s", states[s]) << "bitmap" << rounding << s;
        QTest::addRow("vector stored, %s", states[s]) << "vector" << scaled << s;
    }
    QTest::newRow("bitmap stored whole, red bitmap") << "bitmap" << plain << 0;
    QTest::newRow("bitmap stored whole, green vector") << "bitmap" << plain << 1;
    QTest::newRow("bitmap at -0, magenta vector") << "bitmap" << QRectF(-0.0, -0.0, 44, 23) << 5;
    QTest::newRow("vector at -0, red bitmap") << "vector" << QRectF(-0.0, 3, 47.3, 21.9) << 0;
    QTest::newRow("empty bitmap stored, red bitmap") << "empty bitmap" << plain << 0;
    QTest::newRow("empty bitmap stored, missing file") << "empty bitmap" << plain << 3;
    QTest::newRow("bitmap and a shape, red bitmap") << "bitmap and a shape" << rounding << 0;
    QTest::newRow("no parts, red bitmap") << "none" << plain << 0;
    QTest::newRow("state beyond the list") << "bitmap" << rounding << 7;
    QTest::newRow("state below the list") << "bitmap" << rounding << -1;
    // A stored part beyond the plane that geometry is kept in is damage, for either reader.
    QTest::newRow("bitmap stored far out") << "bitmap" << QRectF(1e300, 5, 44, 23) << 0;
    QTest::newRow("vector stored far out") << "vector" << QRectF(5, 1e300, 47.3, 21.9) << 0;
    QTest::newRow("vector stored, its position alone far out")
        << "vector, its position alone far out" << QRectF(5, 5, 47.3, 21.9) << 0;
}

// A read for a screen shows the current state's picture: from bytes in memory the stored part
// is only read past, from any other device it is made and then replaced. Either way the
// display, its bytes, its parts, its bounds and its pixels are the same, and the read stops
// where the display ends.
void TestPictureDisplay::aScreenReadShowsWhatAReadAndRefreshShow()
{
    QFETCH(QString, stored);
    QFETCH(QRectF, place);
    QFETCH(int, showing);
    const QByteArray bytes = storedDisplay(stored, place, showing);
    for (bool inScope : {false, true}) {
        std::unique_ptr<PictureFileScope> scope(inScope ? new PictureFileScope : nullptr);
        QString fastEnd, slowEnd;
        const std::unique_ptr<ImageItem> fast = readOnScreen(bytes, true, &fastEnd);
        const std::unique_ptr<ImageItem> slow = readOnScreen(bytes, false, &slowEnd);
        const bool farOut = place.x() > 1e10 || place.y() > 1e10 || stored.endsWith("far out");
        QCOMPARE(bool(slow), !farOut);
        if (!farOut)
            QCOMPARE(slowEnd, QString("status 0 at %1 marker %2").arg(bytes.size() - 4).arg(0x5a5a));
        QCOMPARE(fastEnd, slowEnd);
        QCOMPARE(shown(fast.get()), shown(slow.get()));
    }
}

// Cut at every byte, a display read from memory fails, or reads, as one read from another
// device: the same status, the same place in the stream, the same display.
void TestPictureDisplay::aScreenReadCutAnywhereFailsAsBefore()
{
    for (const QString &stored : {"bitmap", "vector"}) {
        const QByteArray whole = storedDisplay(stored, QRectF(98, 110.8, 44, 23), stored == "bitmap" ? 1 : 0);
        for (int n = 0; n <= whole.size(); ++n) {
            const QByteArray cut = whole.left(n);
            QString fastEnd, slowEnd;
            const std::unique_ptr<ImageItem> fast = readOnScreen(cut, true, &fastEnd);
            const std::unique_ptr<ImageItem> slow = readOnScreen(cut, false, &slowEnd);
            QVERIFY2(fastEnd == slowEnd, qPrintable(QString("%1 cut at %2: %3 / %4").arg(stored).arg(n).arg(fastEnd, slowEnd)));
            QVERIFY2(bool(fast) == bool(slow), qPrintable(QString("%1 cut at %2").arg(stored).arg(n)));
            if (slow && n < whole.size() - 4)
                QFAIL(qPrintable(QString("%1 read whole when cut at %2").arg(stored).arg(n)));
            if (fast)
                QCOMPARE(shown(fast.get()), shown(slow.get()));
        }
    }
}

VTL_TEST_MAIN(TestPictureDisplay)
#include "tst_picturedisplay.moc"
