// Item streams: golden bytes of one fully set item per class, and round trips of tables
// of items that cover every fill pattern, line type and end arrow.
#include "items/itemstream.h"
#include "common/testmain.h"
#include "items/qarcitem.h"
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
#include "items/vtlitemdata.h"
#include "core/vtlstream.h"
#include "core/memoryreader.h"
#include "core/fastpaths.h"

#include <QBitmap>
#include <QBuffer>
#include <QPainter>
#include <QtTest>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>

namespace {

// Checks that graphics items are written and read in a fixed byte layout. This helper collects
// what a callback writes at the pinned stream version, and streamOf(), readInto() and readBack()
// build on it. The golden tests set an item's fields and compare its bytes with a list written out
// field by field; the round trips read the bytes into another item and compare getters. Further
// tests set the quicker ways of handling pictures, fonts and lines against Qt's own stream or
// against the same bytes read alone, and feed in damaged, short or hand-made bytes.
QByteArray bytesOfItemStreams(const std::function<void(QDataStream &)> &write)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    pinStreamVersion(s);
    write(s);
    return bytes;
}

// The stream operator is chosen by the static type of the pointer, so callers have to pass the
// item's own class and not a QGraphicsItem pointer.
template <class Item>
QByteArray streamOf(Item *item)
{
    return bytesOfItemStreams([item](QDataStream &s) { s << item; });
}

// Reads into an item that already exists and may hold old values. Bytes left over count as a
// failure, which catches a reader that takes one field too few. A failed check leaves this helper
// only; the calling test goes on.
template <class Item>
void readInto(const QByteArray &bytes, Item *item)
{
    QDataStream s(bytes);
    pinStreamVersion(s);
    s >> item;
    QCOMPARE(s.status(), QDataStream::Ok);
    QVERIFY(s.atEnd());
}

// An item read back as an open reads it: made by the stream's own reader, not by the test.
template <class Item>
std::unique_ptr<Item> readBack(const QByteArray &bytes)
{
    // The result is null when the stream reports an error or bytes are left over, so callers check
    // the pointer before they look at any field.
    QDataStream s(bytes);
    pinStreamVersion(s);
    std::unique_ptr<QGraphicsItem> read(ItemStream::readItem(s, Item::Type));
    if (s.status() != QDataStream::Ok || !s.atEnd())
        return nullptr;
    return std::unique_ptr<Item>(dynamic_cast<Item *>(read.release()));
}

// Stores the two values under the same data keys that the streams read them from.
void setData(QGraphicsItem *item, int kind, const QStringList &addresses)
{
    item->setData(VtlItemData::Kind, kind);
    item->setData(VtlItemData::Addresses, addresses);
}

// Each address is three UTF-16 units, so in the streams it is a length of 6 followed by six bytes.
const QStringList kAddresses{QStringLiteral("LW0"), QStringLiteral("LB1")};

// The polygon becomes one move and then a line to each further point. It stays open unless the
// last point repeats the first.
QPainterPath polylineItemstreams(std::initializer_list<QPointF> points)
{
    QPainterPath p;
    p.addPolygon(QPolygonF(points));
    return p;
}

// Also compares the kind of each element, so a line and a curve through equal points differ. The
// points are compared with Qt's tolerant operator; sameBits() below is the exact one.
bool samePath(const QPainterPath &a, const QPainterPath &b)
{
    if (a.elementCount() != b.elementCount())
        return false;
    for (int i = 0; i < a.elementCount(); ++i) {
        if (a.elementAt(i).type != b.elementAt(i).type || QPointF(a.elementAt(i)) != QPointF(b.elementAt(i)))
            return false;
    }
    return true;
}

// The three attributes of a table row, spread over the codes so that every fill pattern,
// every line type and every end arrow appears.
struct Variant
{
    // Width is the pen width and alpha the opacity of the whole item, from 0 to 255.
    int pattern, lineType, arrow, width, alpha;
};

// Row 6 gives arrow 9 in place of 6, and row 13 gives pattern 13, line type 5, arrow 9, width 2
// and alpha 125. Fourteen rows are needed to meet each pattern. The alpha drops by 10 a row and
// would be negative from row 26 on, so tests with higher row numbers bring their own values.
Variant variant(int row)
{
    return Variant{row % 14, row % 8, row % 7 == 6 ? 9 : row % 7, 1 + row % 4, 255 - 10 * row};
}

} // namespace

// The golden tests pin the layout itself, which a round trip cannot do: if writer and reader
// changed alike, the round trip would still pass while files saved earlier no longer read.
class TestItemStreams : public QObject
{
    Q_OBJECT
private slots:
    void encodingsAtVersion12();
    void rectGoldenBytes();
    void ellipseGoldenBytes();
    void textGoldenBytes();
    void storedFontsOfOneSaveKeepEachFontsOwnForm();
    void pictureGoldenBytes();
    void lineGoldenBytes_data();
    void lineGoldenBytes();
    void polygonGoldenBytes();
    void roundedRectGoldenBytes();
    void arcGoldenBytes();

    void rectRoundTrip_data();
    void rectRoundTrip();
    void ellipseRoundTrip_data();
    void ellipseRoundTrip();
    void textRoundTrip_data();
    void textRoundTrip();
    void pictureRoundTrip();
    void picturesSeenBeforeReadAndWriteAsQtDoes();
    void damagedPictureReadsAsQtReadsIt();
    void pictureTooBigToKeepWritesAsQtDoes();
    void lineRoundTrip_data();
    void lineRoundTrip();
    void polylineRoundTrip_data();
    void polylineRoundTrip();
    void curveLineRoundTrip_data();
    void curveLineRoundTrip();
    void polygonRoundTrip_data();
    void polygonRoundTrip();
    void roundedRectRoundTrip_data();
    void roundedRectRoundTrip();
    void arcRoundTrip_data();
    void arcRoundTrip();

    void linesReadInARowGiveWhatEachGivesAlone();
    void linesWriteAsFieldByField();
    void endShapeSurvivesTheStream_data();
    void endShapeSurvivesTheStream();
    void polygonTakesTheStoredAlpha();
    void shortStreamLeavesItemInvisible();
    void streamedDefaultsReplaceHeldValues();

private:
    TestEnv env;
};

void TestItemStreams::encodingsAtVersion12()
{
    // A colour is its model (1, RGB), alpha, red, green, blue, pad, each 16-bit channel the 8-bit value twice.
    QCOMPARE(bytesOfItemStreams([](QDataStream &s) { s << QColor(10, 20, 30, 128); }).toHex(),
             QByteArray("0180800a0a14141e1e0000"));
    // A float is written as an 8-byte double.
    QCOMPARE(bytesOfItemStreams([](QDataStream &s) { s << 0.5f; }).toHex(), QByteArray("3fe0000000000000"));
    // A font keeps the old weight numbers: bold is 75, after family, point and pixel size,
    // style hint, strategy and the old character-set byte.
    QFont font(QStringLiteral("A"));
    font.setPixelSize(16);
    font.setWeight(QFont::Bold);
    const QByteArray f = bytesOfItemStreams([&font](QDataStream &s) { s << font; });
    // The offset adds up the fields ahead of the weight: 4 bytes of length and 2 for the letter A,
    // 8 for the point size, 4 for the pixel size, and one each for hint, strategy and character
    // set, 21 in all.
    QCOMPARE(quint8(f.at(4 + 2 + 8 + 4 + 1 + 1 + 1)), quint8(75));
}

void TestItemStreams::rectGoldenBytes()
{
    QRectItem item;
    // Half of the pen width is taken off each side of the rectangle set next: with a width of 4,
    // (0, 0) to (100, 50) goes out as (2, 2) to (98, 48).
    item.setLineWidth(4);
    item.setRect(QRectF(0, 0, 100, 50));
    item.setLineColor(QColor(10, 20, 30));
    item.setBackColor(QColor(200, 100, 50, 128));
    item.setFrontColor(QColor(1, 2, 3));
    item.setPattern(7);
    item.setPos(20, 30);
    item.setLineType(3);
    // Hidden, so the visible byte is 00. The other golden tests leave their items shown.
    item.setVisible(false);
    item.setName(QStringLiteral("mBackRect"));
    item.setJoinType(2);
    setData(&item, 199, kAddresses);
    item.itemId = 42;

    // Spelled out in hex instead of through a stream, so this test also fixes the byte order and
    // the number encodings that the other golden tests take from QDataStream. Kind 199 is c7, item
    // ID 42 is 2a, and the nine letters of the name take 18 bytes, 0x12.
    const QByteArray golden = QByteArray::fromHex(
        "4000000000000000" "4000000000000000"           // top-left (2, 2)
        "4058800000000000" "4048000000000000"           // bottom-right (98, 48)
        "01ffff0a0a14141e1e0000" "00000004"             // pen colour, width
        "018080c8c864643232" "0000"                     // back colour
        "01ffff010102020303" "0000"                     // front colour
        "00000007"                                      // pattern
        "4034000000000000" "403e000000000000"           // scene position (20, 30)
        "00000003" "00"                                 // line type, visible
        "00000012" "006d004200610063006b0052006500630074" // "mBackRect"
        "00000002" "000000c7"                           // join, kind
        "00000002" "00000006004c00570030" "00000006004c00420031" // addresses
        "0000002a");                                    // item ID
    QCOMPARE(streamOf(&item).toHex(), golden.toHex());
}

void TestItemStreams::ellipseGoldenBytes()
{
    QElipseItem item(QRectF(5, 6, 70, 40));
    item.setLineColor(QColor(9, 8, 7));
    item.setLineWidth(3);
    item.setName(QStringLiteral("mEllipse"));
    item.setExtraInt(77);
    item.setLineType(2);
    item.setBackColor(QColor(0, 128, 0));
    item.setFrontColor(QColor(0, 0, 255, 100));
    item.setSpanAngle(90);
    item.setStartAngle(45);
    // 0.25 is exact as a float and as a double, so the expected double matches to the bit. A ratio
    // such as 0.3 would differ in its last digits.
    item.setGradientPattern(0.25f, 27);
    setData(&item, 5, kAddresses);
    item.setPos(3, 4);
    item.itemId = 7;

    // The rectangle goes out as two corners, (5, 6) and (5 + 70, 6 + 40), and not as a position
    // and size. The addresses appear twice, once after the angles and once after the kind.
    const QByteArray expected = bytesOfItemStreams([](QDataStream &s) {
        s << QColor(9, 8, 7) << qint32(3) << QPointF(5, 6) << QPointF(75, 46);
        s << QStringLiteral("mEllipse") << qint32(77) << qint32(27) << qint32(2) << 0.0;
        s << QColor(0, 128, 0) << QColor(0, 0, 255, 100) << qint32(90) << qint32(45) << kAddresses;
        s << QPointF(3, 4) << true << qint32(5) << kAddresses << 0.25 << qint32(7);
    });
    QCOMPARE(streamOf(&item).toHex(), expected.toHex());
}

void TestItemStreams::textGoldenBytes()
{
    QSimpleTextItem item(QRectF(1, 2, 80, 30), QStringLiteral("温度\nT"));
    item.setTextColor(QColor(1, 1, 1));
    item.setBackColor(QColor(2, 2, 2));
    item.setFrontColor(QColor(3, 3, 3));
    item.setAlignment(9);
    item.setPattern(12);
    item.setFrameVisible(false);
    // The frame is off, yet its colour is still part of the stream, so a hidden frame keeps its
    // colour.
    item.setFrameColor(QColor(4, 4, 4));
    item.setLineInterval(2);
    item.setName(QStringLiteral("mText"));
    item.setData(VtlItemData::Extra, 3);
    item.setPos(10, 20);
    setData(&item, 8, kAddresses);
    item.setFitSize(true);
    item.setZValue(4.5);
    item.setBold(true);
    item.setPixelSize(20);

    // An unset stretch goes out as Qt 4.6 wrote its default, 100.
    QFont font = item.font();
    // Makes sure that the item's own font really has no stretch set; otherwise the expected 100
    // would prove nothing about the replacement.
    QCOMPARE(font.stretch(), int(QFont::AnyStretch));
    font.setStretch(100);
    const QByteArray expected = bytesOfItemStreams([&font](QDataStream &s) {
        s << QRectF(1, 2, 80, 30) << QStringLiteral("温度\nT") << font << QColor(1, 1, 1);
        s << QColor(2, 2, 2) << QColor(3, 3, 3) << qint32(9) << qint32(12) << false;
        s << QColor(4, 4, 4) << qint32(2) << QStringLiteral("mText") << qint32(3);
        s << QPointF(10, 20) << true << qint32(8) << kAddresses << true << 4.5;
    });
    const QByteArray written = streamOf(&item);
    QCOMPARE(written.toHex(), expected.toHex());
    // The stretch word: after the rectangle, the text, the family, the point and pixel sizes
    // and five bytes of hints, weight and flags.
    const int stretchAt = 32 + 12 + 4 + 2 * int(font.family().size()) + 8 + 4 + 5;
    QCOMPARE(written.mid(stretchAt, 2).toHex(), QByteArray("0064"));

    // Both forms read: Qt 4.6's 100 and Qt 6's 0.
    for (const char *stretch : {"0064", "0000"}) {
        // Only the two bytes of the stretch are swapped; the rest of the stream stays as written.
        QByteArray bytes = written;
        bytes.replace(stretchAt, 2, QByteArray::fromHex(stretch));
        QSimpleTextItem back;
        readInto(bytes, &back);
        QCOMPARE(back.text(), QStringLiteral("温度\nT"));
        QCOMPARE(back.font().pixelSize(), 20);
        // A stored 100 comes back as an unset stretch, the same as a stored 0. Writing either one
        // again then gives 100, which the last comparison checks.
        QCOMPARE(back.font().stretch(), int(QFont::AnyStretch));
        QCOMPARE(streamOf(&back).toHex(), written.toHex());
    }
}

// A whole save keeps the stored form of the last font it met: every font, a copy or not,
// set or unset stretch, must still go out as it would alone.
void TestItemStreams::storedFontsOfOneSaveKeepEachFontsOwnForm()
{
    QFont base(QStringLiteral("Sans"));
    base.setPixelSize(20);
    // A plain copy shares its data with base, the easiest case for a form kept from the font
    // before. The fonts below differ from it in one point each.
    const QFont copy = base;
    QFont otherFamily = base;
    otherFamily.setFamily(QStringLiteral("Serif"));
    QFont stretched = base;
    stretched.setStretch(150);
    QFont bold = copy;
    bold.setBold(true);
    QFont unset = base;
    // The mask records which attributes were set explicitly. This font holds the values of base
    // but none of its marks, so a comparison that overlooks the mask would take it for base.
    unset.setResolveMask(0);
    // The program's default font first: nothing kept yet may pass for it.
    const QList<QFont> fonts{QFont(), base, copy, otherFamily, base, stretched, bold, copy, unset, base};
    const auto bytesOf = [](const QFont &f) { return bytesOfItemStreams([&f](QDataStream &s) { s << f; }); };
    // Worked out before the StoredFonts object exists, so nothing kept for a save can flow into
    // the values it is measured against.
    QList<QByteArray> alone;
    for (const QFont &f : fonts)
        alone << bytesOf(storedFont(f));
    // These four lines show that the comparison can tell fonts apart: the copy has the same bytes
    // as base, while another family, a set stretch and bold each change them.
    QCOMPARE(alone.at(1), alone.at(2));
    QVERIFY(alone.at(1) != alone.at(3));
    QVERIFY(alone.at(1) != alone.at(5));
    QVERIFY(alone.at(1) != alone.at(6));
    // Marks the save: the storedFont() calls below fall within the life of this object, and those
    // above came before it.
    const StoredFonts save;
    for (int i = 0; i < fonts.size(); ++i) {
        const QFont stored = storedFont(fonts.at(i));
        QCOMPARE(bytesOf(stored), alone.at(i));
        QCOMPARE(stored.stretch(), fonts.at(i).stretch() == QFont::AnyStretch ? 100 : fonts.at(i).stretch());
        // Filling in the stretch may touch the stretch mark; the other marks have to pass through
        // unchanged.
        QCOMPARE(stored.resolveMask() & ~uint(QFont::StretchResolved),
                 fonts.at(i).resolveMask() & ~uint(QFont::StretchResolved));
    }
}

void TestItemStreams::pictureGoldenBytes()
{
    QPixmap picture(4, 2);
    picture.fill(Qt::red);
    // The picture is 4 by 2 pixels and is shown at 8 by 4. The stream holds the source pixels next
    // to the shown rectangle, so a saved picture can be resized later without loss.
    QPixmapItem item(picture, QSize(8, 4));
    item.setZValue(2);
    item.setPos(5, 6);
    item.setName(QStringLiteral("mPic"));
    setData(&item, 1, kAddresses);
    const QPixmap source = item.sourcePixmap();

    // Unlike rectangles, lines and polygons, a picture has no item ID at the end; the addresses
    // are the last field.
    const QByteArray expected = bytesOfItemStreams([&source](QDataStream &s) {
        s << 2.0 << QRectF(0, 0, 8, 4) << source << QPointF(5, 6) << true;
        s << QStringLiteral("mPic") << qint32(1) << kAddresses;
    });
    QCOMPARE(streamOf(&item).toHex(), expected.toHex());
}

void TestItemStreams::lineGoldenBytes_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("endShapeWritten");
    // The straight line reads the cap back (round 1), the others the join (round 1).
    QTest::newRow("line") << 0 << 1;
    QTest::newRow("polyline") << 1 << 1;
    QTest::newRow("free line") << 2 << 1;
    QTest::newRow("curve line") << 3 << 1;
}

// The item is built inside each case, so its bytes and its path are copied out before it goes.
void TestItemStreams::lineGoldenBytes()
{
    QFETCH(int, kind);
    QFETCH(int, endShapeWritten);
    const QPainterPath path = polylineItemstreams({QPointF(0, 0), QPointF(50, 0), QPointF(50, 40)});
    // A generic lambda, so that streamOf() sees the actual class of each line and picks that
    // class's stream operator.
    auto fill = [&](auto *item) {
        item->setLineColor(QColor(1, 2, 3));
        item->setLineWidth(3);
        // Set after the colour, which therefore goes out as (1, 2, 3, 99). The alpha is also
        // written as a number of its own, between the path and the width.
        item->setAlpha(99);
        item->setPos(7, 8);
        item->setName(QStringLiteral("mLine"));
        item->setLineType(4);
        item->setEndArrow(2);
        item->setEndShape(1);
        setData(item, 12, kAddresses);
        item->itemId = 31;
        return streamOf(item);
    };
    QByteArray actual;
    // The path as the item holds it, with the arrow head already added. The stream contains the
    // head, so the bare path given to the constructor would not match.
    QPainterPath written;
    switch (kind) {
    case 0: { QLineItem i(path, nullptr); actual = fill(&i); written = i.path(); break; }
    case 1: { QFoldLineItem i(path, nullptr); actual = fill(&i); written = i.path(); break; }
    case 2: { QFreeLineItem i(path, nullptr); actual = fill(&i); written = i.path(); break; }
    default: { QLineCircleItem i(path, nullptr); actual = fill(&i); written = i.path(); break; }
    }
    QCOMPARE(written.toSubpathPolygons().size(), 2); // line and head
    const QByteArray expected = bytesOfItemStreams([&](QDataStream &s) {
        s << written << qint32(99) << qint32(3) << QColor(1, 2, 3, 99) << QPointF(7, 8) << true;
        s << QStringLiteral("mLine") << qint32(4) << qint32(2) << qint32(endShapeWritten);
        s << qint32(12) << kAddresses << qint32(31);
    });
    QCOMPARE(actual.toHex(), expected.toHex());
}

void TestItemStreams::polygonGoldenBytes()
{
    const QPolygonF poly({QPointF(0, 0), QPointF(10, 0), QPointF(0, 10)});
    QPolygonItem item(poly);
    item.setName(QStringLiteral("mPoly"));
    // Comes before the back colour on purpose: the white default front colour takes alpha 100,
    // while the back colour set afterwards keeps its own 255. The line colour keeps its 50 in the
    // same way.
    item.setAlpha(100);
    item.setBackColor(QColor(10, 10, 10)); // opaque: its own alpha
    item.setLineType(5);
    item.setLineWidth(1);
    item.setLineColor(QColor(20, 20, 20, 50));
    item.setPattern(9);
    item.setPos(3, 3);
    setData(&item, 2, kAddresses);
    item.itemId = 11;

    const QByteArray expected = bytesOfItemStreams([&poly](QDataStream &s) {
        s << QStringLiteral("mPoly") << poly << qint32(100) << qint32(5) << qint32(1);
        s << QColor(20, 20, 20, 50) << QColor(10, 10, 10) << QColor(255, 255, 255, 100);
        s << qint32(9) << QPointF(3, 3) << true << qint32(2) << kAddresses << qint32(11);
    });
    QCOMPARE(streamOf(&item).toHex(), expected.toHex());
    // Read back, the back colour keeps its own alpha; the fill's alpha is the front colour's.
    QPolygonItem back;
    readInto(expected, &back);
    QCOMPARE(back.backColor(), QColor(10, 10, 10));
    QCOMPARE(back.frontColor(), QColor(255, 255, 255, 100));
    QCOMPARE(back.alpha(), 100);
}

void TestItemStreams::roundedRectGoldenBytes()
{
    QRoundedRect item;
    item.setXRadius(6);
    item.setYRadius(4);
    item.setLineWidth(2);
    // With a pen of width 2 the rectangle of 60 by 40 leaves an inner size of 58 by 38, and that
    // inner size is what the stream holds.
    item.setRect(QRectF(0, 0, 60, 40));
    item.setLineColor(QColor(5, 5, 5));
    item.setBackColor(QColor(6, 6, 6));
    item.setFrontColor(QColor(7, 7, 7));
    item.setPattern(12);
    item.setPos(1, 2);
    item.setLineType(2);
    item.setName(QStringLiteral("mRound"));
    setData(&item, 3, kAddresses);
    item.itemId = 9;
    // Taken from the item once everything is set, since the stream stores the finished outline
    // along with the size and radii.
    const QPainterPath path = item.path();

    const QByteArray expected = bytesOfItemStreams([&path](QDataStream &s) {
        s << path << 58.0 << 38.0 << 6.0 << 4.0 << QColor(5, 5, 5) << qint32(2);
        s << QColor(6, 6, 6) << QColor(7, 7, 7) << qint32(12) << QPointF(1, 2) << qint32(2);
        s << QStringLiteral("mRound") << true << qint32(3) << kAddresses << qint32(9);
    });
    QCOMPARE(streamOf(&item).toHex(), expected.toHex());
}

void TestItemStreams::arcGoldenBytes()
{
    QArcItem item;
    // An arc keeps its rectangle whole: it goes out as (10, 10, 80, 60) even with a pen of width
    // 5, unlike the rectangle and the rounded rectangle, which lose half the pen on each side.
    item.setRect(QRectF(10, 10, 80, 60));
    item.setStartAngle(30);
    item.setSpanAngle(200);
    item.setLineColor(QColor(1, 1, 1));
    item.setLineWidth(5);
    item.setBackColor(QColor(2, 2, 2));
    item.setFrontColor(QColor(3, 3, 3));
    item.setPattern(4);
    item.setPos(6, 6);
    item.setLineType(5);
    // Set after the three colours, so each of them goes out with alpha 120, and the number follows
    // once more as a field of its own.
    item.setAlpha(120);
    item.setName(QStringLiteral("mDonut"));
    setData(&item, 4, kAddresses);
    item.itemId = 13;
    const QPainterPath path = item.path();

    const QByteArray expected = bytesOfItemStreams([&path](QDataStream &s) {
        s << path << QRectF(10, 10, 80, 60) << 30.0 << 200.0 << QColor(1, 1, 1, 120) << qint32(5);
        s << QColor(2, 2, 2, 120) << QColor(3, 3, 3, 120) << qint32(4) << QPointF(6, 6);
        s << qint32(5) << qint32(120) << QStringLiteral("mDonut") << true << qint32(4);
        s << kAddresses << qint32(13);
    });
    QCOMPARE(streamOf(&item).toHex(), expected.toHex());
}

// A row holds only its number; the tests call variant() again to get the same values. The row
// title shows the codes, so a failure names the combination at once.
static void addVariantRows(int count)
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < count; ++i) {
        const Variant v = variant(i);
        QTest::addRow("pattern %d line %d arrow %d", v.pattern, v.lineType, v.arrow) << i;
    }
}

void TestItemStreams::rectRoundTrip_data()
{
    QTest::addColumn<int>("row");
    // The pattern has a column of its own because the last two rows use codes that variant()
    // cannot produce.
    QTest::addColumn<int>("pattern");
    for (int i = 0; i < 16; ++i) {
        const Variant v = variant(i);
        QTest::addRow("pattern %d line %d arrow %d", v.pattern, v.lineType, v.arrow) << i << v.pattern;
    }
    // Codes out of the table keep the fill the rectangle had, a new rectangle's.
    QTest::newRow("pattern -1") << 16 << -1;
    QTest::newRow("pattern 30") << 17 << 30;
}

void TestItemStreams::rectRoundTrip()
{
    QFETCH(int, row);
    QFETCH(int, pattern);
    Variant v = variant(row);
    // Overrides the computed pattern. For the first 16 rows it is the same value again, and for
    // rows 16 and 17 it is -1 and 30.
    v.pattern = pattern;
    QRectItem item;
    // The width comes ahead of the rectangle, as in the golden test, since the pen decides how far
    // the stored rectangle is drawn in.
    item.setLineWidth(v.width);
    item.setRect(QRectF(row, 2 * row, 100, 40));
    item.setLineColor(QColor(row, 0, 0));
    item.setBackColor(QColor(0, row, 0));
    item.setFrontColor(QColor(0, 0, row));
    item.setPattern(v.pattern);
    item.setLineType(v.lineType);
    item.setJoinType(row % 3);
    // Follows the colours so that the alpha reaches them. The comparisons below take whole
    // colours, so an alpha lost on the way shows as a colour that differs.
    item.setAlpha(v.alpha);
    item.setPos(row, -row);
    item.setVisible(row % 2);
    item.setName(QStringLiteral("r%1").arg(row));
    setData(&item, row, kAddresses);
    item.itemId = 1000 + row;

    // Goes through the stream's own reader and not into an item made here, so it also covers the
    // choice of class by type number.
    const std::unique_ptr<QRectItem> read = readBack<QRectItem>(streamOf(&item));
    QVERIFY(read);
    const QRectItem &back = *read;
    QCOMPARE(back.rect(), item.rect());
    QCOMPARE(back.pen(), item.pen());
    QCOMPARE(back.lineColor(), item.lineColor());
    QCOMPARE(back.pen().width(), item.pen().width());
    QCOMPARE(back.lineWidth(), v.width);
    QCOMPARE(back.backColor(), item.backColor());
    QCOMPARE(back.frontColor(), item.frontColor());
    // A code outside the table has to come back as the number it was, even though it selects no
    // fill. Dropping it would change the file at the next save.
    QCOMPARE(back.pattern(), v.pattern);
    QCOMPARE(back.lineType(), v.lineType);
    QCOMPARE(back.pen().style(), item.pen().style());
    QCOMPARE(back.joinType(), row % 3);
    QCOMPARE(back.name(), item.name());
    QCOMPARE(back.isVisible(), item.isVisible());
    QCOMPARE(back.pos(), QPointF(row, -row));
    QCOMPARE(back.data(VtlItemData::Kind).toInt(), row);
    QCOMPARE(back.data(VtlItemData::Addresses).toStringList(), kAddresses);
    QCOMPARE(back.itemId, 1000 + row);
    // The brush is not a stored field. It is built again from pattern and colours, so this shows
    // that the reader also refreshes what depends on them.
    QCOMPARE(back.brush(), item.brush());
}

void TestItemStreams::ellipseRoundTrip_data()
{
    addVariantRows(14);
    QTest::newRow("ring") << 100;
}

void TestItemStreams::ellipseRoundTrip()
{
    QFETCH(int, row);
    // The ring row needs values of its own: variant(100) would give an alpha of 255 - 1000.
    const Variant v = row == 100 ? Variant{27, 1, 0, 2, 200} : variant(row);
    QElipseItem item(QRectF(row, row, 90, 60));
    item.setLineWidth(v.width);
    item.setLineColor(QColor(row, 1, 2));
    item.setBackColor(QColor(3, row, 4));
    item.setFrontColor(QColor(5, 6, row));
    // 0.3 has no exact binary form. It is written as a double, and turning that back into a float
    // gives the same float, so the exact comparison below holds.
    item.setGradientPattern(0.3f, v.pattern);
    item.setLineType(v.lineType);
    item.setAlpha(v.alpha);
    // The ring is a full turn; the other rows run from 0 to 130 degrees, so an empty span is
    // covered too.
    item.setSpanAngle(row == 100 ? 360 : 10 * row);
    item.setStartAngle(row);
    item.setExtraInt(row + 1);
    item.setName(QStringLiteral("e%1").arg(row));
    item.setPos(-row, row);
    item.setVisible(row % 3);
    setData(&item, row, kAddresses);
    item.itemId = row + 5;

    QElipseItem back;
    readInto(streamOf(&item), &back);
    QCOMPARE(back.rect(), item.rect());
    QCOMPARE(back.pen(), item.pen());
    QCOMPARE(back.backColor(), item.backColor());
    QCOMPARE(back.frontColor(), item.frontColor());
    QCOMPARE(back.pattern(), v.pattern);
    QCOMPARE(back.lineType(), v.lineType);
    QCOMPARE(back.spanAngle(), item.spanAngle());
    QCOMPARE(back.startAngle(), item.startAngle());
    QCOMPARE(back.gradientRatio(), 0.3f);
    QCOMPARE(back.extraInt(), row + 1);
    QCOMPARE(back.name(), item.name());
    QCOMPARE(back.pos(), item.pos());
    QCOMPARE(back.isVisible(), item.isVisible());
    QCOMPARE(back.data(VtlItemData::Kind).toInt(), row);
    QCOMPARE(back.addressList(), kAddresses);
    QCOMPARE(back.itemId, row + 5);
    QCOMPARE(back.brush(), item.brush());
}

void TestItemStreams::textRoundTrip_data() { addVariantRows(14); }

void TestItemStreams::textRoundTrip()
{
    QFETCH(int, row);
    const Variant v = variant(row);
    // The text holds a line break and a letter outside Latin-1, which would not survive a stream
    // of single-byte text.
    QSimpleTextItem item(QRectF(0, 0, 50 + row, 20), QStringLiteral("行%1\n2").arg(row));
    item.setTextColor(QColor(row, 0, 0));
    item.setBackColor(QColor(0, row, 0));
    item.setFrontColor(QColor(0, 0, row));
    item.setAlpha(v.alpha);
    item.setPattern(v.pattern);
    // Runs through the codes 0 to 10 and starts again at row 11. The flags worked out from the
    // code are compared as well as the code itself.
    item.setAlignment(row % 11);
    item.setFrameVisible(row % 2);
    item.setFrameColor(QColor(row, row, 0));
    item.setLineInterval(row % 3);
    item.setLetterSpacing(row % 4);
    item.setUnderline(row % 2);
    item.setItalic(row % 3 == 0);
    item.setBold(row % 4 == 0);
    item.setPixelSize(10 + row);
    item.setFontFamily(QStringLiteral("WenQuanYi Micro Hei"));
    item.setFitSize(row % 5 == 0);
    item.setName(QStringLiteral("t%1").arg(row));
    item.setData(VtlItemData::Extra, row);
    item.setPos(row, 1);
    // A single hidden row is enough here, and the others stay shown.
    item.setVisible(row != 3);
    // Odd rows give a half, so a depth stored as an integer would be noticed.
    item.setZValue(row / 2.0);
    setData(&item, row, kAddresses);

    const std::unique_ptr<QSimpleTextItem> read = readBack<QSimpleTextItem>(streamOf(&item));
    QVERIFY(read);
    const QSimpleTextItem &back = *read;
    QCOMPARE(back.rect(), item.rect());
    QCOMPARE(back.text(), item.text());
    // The whole font is compared, which takes in family, pixel size, letter spacing, underline and
    // italics. Bold is checked once more by itself, because the stream holds weights in an older
    // numbering.
    QCOMPARE(back.font(), item.font());
    QCOMPARE(back.isBold(), row % 4 == 0);
    QCOMPARE(back.textColor(), item.textColor());
    QCOMPARE(back.backColor(), item.backColor());
    QCOMPARE(back.frontColor(), item.frontColor());
    QCOMPARE(back.alignment(), row % 11);
    QCOMPARE(back.alignmentFlags(), item.alignmentFlags());
    QCOMPARE(back.pattern(), v.pattern);
    QCOMPARE(back.fillBrush(), item.fillBrush());
    QCOMPARE(back.linearGradient(), item.linearGradient());
    QCOMPARE(back.radialGradient(), item.radialGradient());
    QCOMPARE(back.flags(), item.flags());
    QCOMPARE(back.frameVisible(), item.frameVisible());
    QCOMPARE(back.frameColor(), item.frameColor());
    QCOMPARE(back.lineInterval(), row % 3);
    QCOMPARE(back.fitSize(), item.fitSize());
    QCOMPARE(back.name(), item.name());
    QCOMPARE(back.data(VtlItemData::Extra).toInt(), row);
    QCOMPARE(back.pos(), item.pos());
    QCOMPARE(back.isVisible(), item.isVisible());
    QCOMPARE(back.zValue(), item.zValue());
    QCOMPARE(back.data(VtlItemData::Kind).toInt(), row);
    QCOMPARE(back.data(VtlItemData::Addresses).toStringList(), kAddresses);
}

void TestItemStreams::pictureRoundTrip()
{
    QImage image(64, 32, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QPixmapItem item(QPixmap::fromImage(image), QSize(100, 100));
    // Replaces the 100 by 100 given to the constructor: the position becomes (50, 60) and the
    // shown size 80 by 40, while the source stays 64 by 32.
    item.setSceneRect(QRectF(50, 60, 80, 40));
    item.setZValue(3);
    item.setVisible(false);
    item.setName(QStringLiteral("mPic"));
    setData(&item, 2, kAddresses);

    QPixmapItem back;
    readInto(streamOf(&item), &back);
    // The stored rect keeps the new item's top-left and takes the size read.
    QCOMPARE(back.storedSceneRect(), QRectF(0, 0, 80, 40));
    // Pixmaps have no equality operator, so the pixels are compared as images.
    QCOMPARE(back.sourcePixmap().toImage(), item.sourcePixmap().toImage());
    QCOMPARE(back.pixmap().size(), QSize(80, 40));
    QCOMPARE(back.pos(), QPointF(50, 60));
    QCOMPARE(back.isVisible(), false);
    QCOMPARE(back.zValue(), 3.0);
    QCOMPARE(back.name(), QStringLiteral("mPic"));
    QCOMPARE(back.data(VtlItemData::Kind).toInt(), 2);
    QCOMPARE(back.data(VtlItemData::Addresses).toStringList(), kAddresses);
}

// A picture already decoded or encoded once is taken from what was made then: read from the
// open's device, the first time and again, it gives the pixels, depth, status and position of
// Qt's own reader; written again it gives Qt's bytes, and a picture set anew writes its own.
void TestItemStreams::picturesSeenBeforeReadAndWriteAsQtDoes()
{
    QImage gradient(23, 7, QImage::Format_RGB32);
    // The factors keep each channel between 0 and 255: the largest x, 22, gives red 242 and blue
    // 134, and the largest y, 6, gives green 180. No two neighbouring pixels are alike, so a
    // shifted row or column would show.
    for (int y = 0; y < gradient.height(); ++y)
        for (int x = 0; x < gradient.width(); ++x)
            gradient.setPixel(x, y, qRgb(x * 11, y * 30, 200 - x * 3));
    QImage seeThrough(5, 9, QImage::Format_ARGB32);
    seeThrough.fill(qRgba(10, 200, 30, 77));
    // Rows of whole bytes: Qt leaves a mono row's spare bits as they come and writes them.
    QBitmap mono(16, 6);
    mono.fill(Qt::color1);
    // Covers the forms a stored picture can take here: opaque, with alpha, one bit deep and null.
    const QList<QPixmap> pictures = {QPixmap::fromImage(gradient), QPixmap::fromImage(seeThrough), mono, QPixmap()};
    const auto qtBytes = [](const QPixmap &p) { return bytesOfItemStreams([&p](QDataStream &s) { s << p; }); };
    for (int i = 0; i < pictures.size(); ++i) {
        const QPixmap &picture = pictures.at(i);
        const QByteArray where = "picture " + QByteArray::number(i);
        QPixmapItem item;
        item.setSourcePixmap(picture);
        item.setPixmapSize(QRectF(0, 0, 40, 30));
        const QByteArray bytes = streamOf(&item);
        // Looks for Qt's bytes within the item's, since the picture lies between the rectangle and
        // the position.
        QVERIFY2(bytes.contains(qtBytes(picture)), where.constData());
        // The second write may come from what the first one kept, and must be the same to the
        // byte.
        QVERIFY2(streamOf(&item) == bytes, where.constData());
        // The yardstick: this read goes through the stream's ordinary byte array device, not
        // through MemoryReader.
        std::unique_ptr<QPixmapItem> byQt = readBack<QPixmapItem>(bytes);
        QVERIFY2(byQt, where.constData());
        // The first round may have to decode the picture and the second may find it decoded
        // already; both must give the same item.
        for (int round = 0; round < 2; ++round) {
            MemoryReader device(bytes);
            device.open(QIODevice::ReadOnly);
            QDataStream in(&device);
            pinStreamVersion(in);
            std::unique_ptr<QGraphicsItem> read(ItemStream::readItem(in, QPixmapItem::Type));
            auto *opened = dynamic_cast<QPixmapItem *>(read.get());
            QVERIFY2(opened && in.status() == QDataStream::Ok && device.atEnd(), where.constData());
            // The depth is checked apart from the pixels because a one-bit picture turned into a
            // colour one can look the same and still be written differently.
            QVERIFY2(opened->sourcePixmap().depth() == byQt->sourcePixmap().depth(), where.constData());
            QVERIFY2(opened->sourcePixmap().toImage() == byQt->sourcePixmap().toImage(), where.constData());
            QVERIFY2(opened->pixmap().toImage() == byQt->pixmap().toImage(), where.constData());
            QVERIFY2(streamOf(opened) == streamOf(byQt.get()), where.constData());
        }
    }
    // Another picture on the same item, and a picture changed after it was written once.
    QPixmapItem item;
    // Shares its pixels with the list entry until it is painted on. Painting makes it a separate
    // copy, so the entry stays as it was.
    QPixmap changing = pictures.at(0);
    item.setSourcePixmap(changing);
    const QByteArray first = streamOf(&item);
    {
        // The braces end the painter before the pixmap is handed on; a pixmap must not be passed
        // around while it is being painted.
        QPainter painter(&changing);
        painter.fillRect(0, 0, 3, 3, Qt::red);
    }
    item.setSourcePixmap(changing);
    QVERIFY(streamOf(&item) != first);
    QVERIFY(streamOf(&item).contains(qtBytes(changing)));
    // Returns to a picture written earlier in this test, so bytes kept for the item's previous
    // picture must not be used for it.
    item.setSourcePixmap(pictures.at(1));
    QVERIFY(streamOf(&item).contains(qtBytes(pictures.at(1))));
}

// A picture whose PNG is whole in form but damaged inside (its data fails its check) reads
// from the open's device as Qt's reader reads it: the same picture, status and position.
void TestItemStreams::damagedPictureReadsAsQtReadsIt()
{
    QImage image(17, 5, QImage::Format_RGB32);
    image.fill(qRgb(40, 90, 160));
    QPixmapItem item;
    item.setSourcePixmap(QPixmap::fromImage(image));
    QByteArray bytes = streamOf(&item);
    const int data = int(bytes.indexOf("IDAT"));
    QVERIFY(data > 0);
    // The chunk name takes four bytes, so this changes the third byte of the compressed data. The
    // chunk lengths stay right, which leaves the picture whole in form, while its checksum no
    // longer fits.
    bytes[data + 6] = char(bytes.at(data + 6) ^ 0x55);
    {
        // A known number behind the item. If a reader stopped too early or too late in the damaged
        // picture, this number would not come out as 77.
        QDataStream tail(&bytes, QIODevice::Append);
        tail << qint32(77);
    }
    struct Read { QDataStream::Status status; qint64 pos; qint32 next; QImage picture; };
    // Runs the same read on either device. Status and position are noted before the trailing
    // number is read, since that read moves on and may change the status.
    const auto readFrom = [](QIODevice &device) {
        device.open(QIODevice::ReadOnly);
        QDataStream in(&device);
        pinStreamVersion(in);
        std::unique_ptr<QGraphicsItem> read(ItemStream::readItem(in, QPixmapItem::Type));
        auto *picture = dynamic_cast<QPixmapItem *>(read.get());
        Read r{in.status(), device.pos(), 0, picture ? picture->sourcePixmap().toImage() : QImage()};
        in >> r.next;
        return r;
    };
    QBuffer buffer;
    buffer.setData(bytes);
    MemoryReader memory(bytes);
    // No result is laid down in advance: whatever Qt's reader makes of the damage, a partial
    // picture or none, is what the memory device has to give.
    const Read qt = readFrom(buffer);
    const Read ours = readFrom(memory);
    QCOMPARE(ours.status, qt.status);
    QCOMPARE(ours.pos, qt.pos);
    QCOMPARE(ours.next, qt.next);
    QCOMPARE(ours.picture, qt.picture);
}

// A picture whose PNG is larger than the encoded pictures kept is written each time, as Qt
// writes it.
void TestItemStreams::pictureTooBigToKeepWritesAsQtDoes()
{
    // Noise hardly compresses: 1800 * 1800 pixels with three random bytes each are about 9.7
    // million bytes, above the limit of 8 MiB, which is 8388608.
    QImage noise(1800, 1800, QImage::Format_RGB32);
    quint32 seed = 12345;
    for (int y = 0; y < noise.height(); ++y) {
        auto *row = reinterpret_cast<quint32 *>(noise.scanLine(y));
        for (int x = 0; x < noise.width(); ++x) {
            // Unsigned arithmetic wraps at 32 bits by definition, and the start value is fixed, so
            // each run has the same noise. The low eight bits, the least random ones, are shifted
            // out and the top byte is set to opaque.
            seed = seed * 1664525u + 1013904223u;
            row[x] = 0xff000000u | (seed >> 8);
        }
    }
    const QPixmap picture = QPixmap::fromImage(noise);
    const QByteArray qt = bytesOfItemStreams([&picture](QDataStream &s) { s << picture; });
    // Guards the premise of the test: a smaller PNG would pass below without reaching the case
    // meant here.
    QVERIFY(qt.size() > 8 * 1024 * 1024);
    QPixmapItem item;
    item.setSourcePixmap(picture);
    for (int round = 0; round < 2; ++round)
        QVERIFY(streamOf(&item).contains(qt));
}

// Shared by three line classes that have the same setters and stream fields. The flag says whether
// Line is the straight one, whose join style is left out of the comparison.
template <class Line>
static void checkLineRoundTrip(int row, bool straight)
{
    const Variant v = variant(row);
    Line item(polylineItemstreams({QPointF(0, 0), QPointF(40, row), QPointF(80, 3 * row)}), nullptr);
    item.setLineColor(QColor(row, 10, 20));
    item.setLineWidth(v.width);
    item.setLineType(v.lineType);
    item.setAlpha(v.alpha);
    // Comes after the width and type, with code 9 among the values. The head becomes part of the
    // path, so the path comparison below also finds a head that is missing or doubled after the
    // read.
    item.setEndArrow(v.arrow);
    item.setEndShape(row % 3);
    item.setPos(row, 2);
    item.setVisible(row % 2);
    item.setName(QStringLiteral("l%1").arg(row));
    setData(&item, row, kAddresses);
    item.itemId = 50 + row;

    Line back;
    readInto(streamOf(&item), &back);
    QVERIFY(samePath(back.path(), item.path()));
    QCOMPARE(back.lineColor(), item.lineColor());
    QCOMPARE(back.alpha(), v.alpha);
    QCOMPARE(back.lineWidth(), v.width);
    QCOMPARE(back.lineType(), v.lineType);
    QCOMPARE(back.pen().style(), item.pen().style());
    QCOMPARE(back.endArrow(), v.arrow);
    QCOMPARE(back.endShape(), row % 3);
    QCOMPARE(back.pen().capStyle(), item.pen().capStyle());
    if (!straight)
        QCOMPARE(back.pen().joinStyle(), item.pen().joinStyle());
    QCOMPARE(back.name(), item.name());
    QCOMPARE(back.pos(), item.pos());
    QCOMPARE(back.isVisible(), item.isVisible());
    QCOMPARE(back.data(VtlItemData::Kind).toInt(), row);
    QCOMPARE(back.data(VtlItemData::Addresses).toStringList(), kAddresses);
    QCOMPARE(back.itemId, 50 + row);
}

void TestItemStreams::lineRoundTrip_data() { addVariantRows(16); }
void TestItemStreams::lineRoundTrip()
{
    QFETCH(int, row);
    checkLineRoundTrip<QLineItem>(row, true);
}

void TestItemStreams::polylineRoundTrip_data() { addVariantRows(16); }
void TestItemStreams::polylineRoundTrip()
{
    QFETCH(int, row);
    checkLineRoundTrip<QFoldLineItem>(row, false);
    checkLineRoundTrip<QFreeLineItem>(row, false);
}

void TestItemStreams::curveLineRoundTrip_data() { addVariantRows(16); }

void TestItemStreams::curveLineRoundTrip()
{
    QFETCH(int, row);
    const Variant v = variant(row);
    QPainterPath path;
    path.moveTo(0, 0);
    path.lineTo(100, 0);
    // Moving to the point already reached looks idle but starts a new subpath, so the item has two
    // segments, a line and a curve, and segmentNodes() reports two.
    path.moveTo(100, 0);
    path.cubicTo(QPointF(100, 0), QPointF(150, 50 + row), QPointF(200, 0));
    QLineCircleItem item(path, nullptr);
    item.setLineColor(QColor(row, 1, 1));
    item.setLineWidth(v.width);
    item.setLineType(v.lineType);
    item.setAlpha(v.alpha);
    item.setEndArrow(v.arrow);
    item.setEndShape(row % 4);
    item.setPos(row, row);
    item.setVisible(row % 2);
    item.setName(QStringLiteral("c%1").arg(row));
    setData(&item, row, kAddresses);
    item.itemId = 70 + row;

    QLineCircleItem back;
    readInto(streamOf(&item), &back);
    // Exactly one head comes back: the stored head is replaced, not doubled.
    QCOMPARE(back.path().toSubpathPolygons().size(), item.path().toSubpathPolygons().size());
    // Two subpaths are the segments themselves and the third is the head, which is there only for
    // arrow codes that have one.
    QCOMPARE(back.path().toSubpathPolygons().size(), VtlDrawItemBase::hasArrowHead(v.arrow) ? 3 : 2);
    QCOMPARE(back.segmentNodes().size(), 2);
    QCOMPARE(back.lineColor(), item.lineColor());
    QCOMPARE(back.lineWidth(), v.width);
    QCOMPARE(back.lineType(), v.lineType);
    QCOMPARE(back.endArrow(), v.arrow);
    QCOMPARE(back.endShape(), row % 4);
    QCOMPARE(back.name(), item.name());
    QCOMPARE(back.pos(), item.pos());
    QCOMPARE(back.isVisible(), item.isVisible());
    QCOMPARE(back.data(VtlItemData::Kind).toInt(), row);
    QCOMPARE(back.data(VtlItemData::Addresses).toStringList(), kAddresses);
    QCOMPARE(back.itemId, 70 + row);
}

void TestItemStreams::polygonRoundTrip_data()
{
    addVariantRows(14);
    QTest::newRow("pattern 14") << 200;
    QTest::newRow("pattern -1") << 201;
}

void TestItemStreams::polygonRoundTrip()
{
    QFETCH(int, row);
    // Rows 200 and 201 stand for patterns just outside the table, 14 and -1. They bring a full
    // alpha of 255, because variant() would work out a negative one for them.
    Variant v = row >= 200 ? Variant{row == 200 ? 14 : -1, 1, 0, 3, 255} : variant(row);
    QPolygonItem item(QPolygonF({QPointF(0, 0), QPointF(60 + row, 0), QPointF(0, 30)}));
    item.setLineType(v.lineType);
    item.setLineWidth(v.width);
    item.setBackColor(QColor(row % 256, 1, 2));
    item.setFrontColor(QColor(3, 4, row % 256));
    // Reaches both fill colours, which are already set. The line colour follows it and so keeps
    // its own alpha of 77.
    item.setAlpha(v.alpha);
    item.setLineColor(QColor(9, 9, 9, 77));
    item.setPattern(v.pattern);
    item.setName(QStringLiteral("p%1").arg(row));
    item.setPos(row, 0);
    item.setVisible(row % 2);
    setData(&item, row, kAddresses);
    item.itemId = row;

    QPolygonItem back;
    readInto(streamOf(&item), &back);
    QCOMPARE(back.polygon(), item.polygon());
    QCOMPARE(back.backColor(), item.backColor());
    QCOMPARE(back.frontColor(), item.frontColor());
    QCOMPARE(back.alpha(), v.alpha);
    QCOMPARE(back.lineType(), v.lineType);
    QCOMPARE(back.lineWidth(), v.width);
    QCOMPARE(back.lineColor(), QColor(9, 9, 9, 77));
    QCOMPARE(back.pattern(), v.pattern);
    // For codes outside 0 to 13 the number must survive, but the brush is not compared.
    if (v.pattern >= 0 && v.pattern <= 13)
        QCOMPARE(back.brush(), item.brush());
    QCOMPARE(back.name(), item.name());
    QCOMPARE(back.pos(), item.pos());
    QCOMPARE(back.isVisible(), item.isVisible());
    QCOMPARE(back.data(VtlItemData::Kind).toInt(), row);
    QCOMPARE(back.data(VtlItemData::Addresses).toStringList(), kAddresses);
    QCOMPARE(back.itemId, row);
}

void TestItemStreams::roundedRectRoundTrip_data() { addVariantRows(14); }

void TestItemStreams::roundedRectRoundTrip()
{
    QFETCH(int, row);
    const Variant v = variant(row);
    QRoundedRect item;
    item.setXRadius(row);
    // From row 11 on the vertical radius is more than half the height, 22 against 20. It must come
    // back as set and not cut down to what fits.
    item.setYRadius(2 * row);
    item.setLineWidth(v.width);
    // Sets the inner size directly: the height reads back as 40 whatever the pen width, whereas
    // setRect() takes the pen off first.
    item.setWidth(80 + row);
    item.setHeight(40);
    item.setLineColor(QColor(1, row, 1));
    item.setBackColor(QColor(2, 2, row));
    item.setFrontColor(QColor(row, 3, 3));
    item.setAlpha(v.alpha);
    item.setPattern(v.pattern);
    item.setLineType(v.lineType);
    item.setPos(row, 3);
    item.setVisible(row % 2);
    item.setName(QStringLiteral("rr%1").arg(row));
    setData(&item, row, kAddresses);
    item.itemId = row * 3;

    QRoundedRect back;
    readInto(streamOf(&item), &back);
    QVERIFY(samePath(back.path(), item.path()));
    QCOMPARE(back.width(), item.width());
    QCOMPARE(back.height(), 40.0);
    QCOMPARE(back.xRadius(), double(row));
    QCOMPARE(back.yRadius(), 2.0 * row);
    QCOMPARE(back.lineColor(), item.lineColor());
    QCOMPARE(back.lineWidth(), v.width);
    QCOMPARE(back.backColor(), item.backColor());
    QCOMPARE(back.frontColor(), item.frontColor());
    QCOMPARE(back.pattern(), v.pattern);
    QCOMPARE(back.brush(), item.brush());
    QCOMPARE(back.lineType(), v.lineType);
    QCOMPARE(back.name(), item.name());
    QCOMPARE(back.pos(), item.pos());
    QCOMPARE(back.isVisible(), item.isVisible());
    QCOMPARE(back.data(VtlItemData::Kind).toInt(), row);
    QCOMPARE(back.data(VtlItemData::Addresses).toStringList(), kAddresses);
    QCOMPARE(back.itemId, row * 3);
    QCOMPARE(back.rectX(), 0.0);
}

void TestItemStreams::arcRoundTrip_data() { addVariantRows(14); }

void TestItemStreams::arcRoundTrip()
{
    QFETCH(int, row);
    const Variant v = variant(row);
    QArcItem item;
    item.setRect(QRectF(row, row, 90, 70));
    item.setStartAngle(10 * row);
    // The spans go from 20 to 215 degrees, on both sides of the half turn.
    item.setSpanAngle(20 + 15 * row);
    item.setLineColor(QColor(row, 0, 9));
    item.setLineWidth(v.width);
    item.setBackColor(QColor(9, row, 0));
    item.setFrontColor(QColor(0, 9, row));
    item.setPattern(v.pattern);
    item.setLineType(v.lineType);
    item.setAlpha(v.alpha);
    // The draw type is not part of the stream. It is set here so that the last comparison can show
    // the item that was read keeping its own 0.
    item.setDrawType(1);
    item.setPos(2, row);
    item.setVisible(row % 2);
    item.setName(QStringLiteral("a%1").arg(row));
    setData(&item, row, kAddresses);
    item.itemId = row + 100;

    QArcItem back;
    readInto(streamOf(&item), &back);
    QCOMPARE(back.rect(), item.rect());
    QCOMPARE(back.startAngle(), 10.0 * row);
    QCOMPARE(back.spanAngle(), 20.0 + 15 * row);
    QVERIFY(samePath(back.outline(), item.outline()));
    QVERIFY(samePath(back.path(), item.path()));
    QCOMPARE(back.lineColor(), item.lineColor());
    QCOMPARE(back.lineWidth(), v.width);
    QCOMPARE(back.backColor(), item.backColor());
    QCOMPARE(back.frontColor(), item.frontColor());
    QCOMPARE(back.pattern(), v.pattern);
    QCOMPARE(back.brush(), item.brush());
    QCOMPARE(back.lineType(), v.lineType);
    QCOMPARE(back.pen().style(), item.pen().style());
    QCOMPARE(back.name(), item.name());
    QCOMPARE(back.pos(), item.pos());
    QCOMPARE(back.isVisible(), item.isVisible());
    QCOMPARE(back.data(VtlItemData::Kind).toInt(), row);
    QCOMPARE(back.data(VtlItemData::Addresses).toStringList(), kAddresses);
    QCOMPARE(back.itemId, row + 100);
    QCOMPARE(back.drawType(), 0);
}

namespace {

// A line's stored fields, written by hand so that a colour can be any model and any raw value.
struct StoredLine
{
    int type;
    QVector<QPointF> points;
    quint16 color[6];   // model, alpha, red (or hue), green, blue, pad
    qint32 alpha, width, lineType, endShape;
};

// The row number goes into position, visibility, name, kind, address and ID, so a line that took
// one of these from its neighbour is recognised. The constant 0 after the line type is the end
// arrow, so no head is added to the path. At least one point is needed.
QByteArray storedLineBytes(const StoredLine &l, int row)
{
    return bytesOfItemStreams([&](QDataStream &s) {
        QPainterPath path;
        path.moveTo(l.points.first());
        for (int i = 1; i < l.points.size(); ++i)
            path.lineTo(l.points.at(i));
        // The model is a single byte in the stream although the table holds it as a word; the five
        // words after it go out at full width.
        s << path << l.alpha << l.width << qint8(l.color[0]);
        for (int i = 1; i < 6; ++i)
            s << l.color[i];
        s << QPointF(row, 2 * row) << bool(row % 2) << QStringLiteral("l%1").arg(row) << l.lineType << qint32(0)
          << l.endShape << qint32(row) << QStringList{QStringLiteral("LW%1").arg(row)} << qint32(100 + row);
    });
}

// Brings the item back to its own class before writing, because the stream operator goes by static
// type. Types other than the first two are taken for free lines, which holds for the rows used
// here.
QByteArray writtenLine(QGraphicsItem *item)
{
    switch (item->type()) {
    case QLineItem::Type: return streamOf(static_cast<QLineItem *>(item));
    case QFoldLineItem::Type: return streamOf(static_cast<QFoldLineItem *>(item));
    default: return streamOf(static_cast<QFreeLineItem *>(item));
    }
}

QPen linePen(QGraphicsItem *item) { return static_cast<QGraphicsPathItem *>(item)->pen(); }
QPainterPath linePath(QGraphicsItem *item) { return static_cast<QGraphicsPathItem *>(item)->path(); }

// Compares the bytes of the coordinates, so 0.0 and -0.0 differ although the usual comparison
// calls them equal. The fill rule is compared too.
bool sameBits(const QPainterPath &a, const QPainterPath &b)
{
    if (a.elementCount() != b.elementCount() || a.fillRule() != b.fillRule())
        return false;
    for (int i = 0; i < a.elementCount(); ++i) {
        const QPainterPath::Element ea = a.elementAt(i), eb = b.elementAt(i);
        if (ea.type != eb.type || std::memcmp(&ea.x, &eb.x, sizeof ea.x) || std::memcmp(&ea.y, &eb.y, sizeof ea.y))
            return false;
    }
    return true;
}

} // namespace

// The open reads a project's lines one after another from memory, and a line may take the
// pen or the path of one read before. Each line of such a run, where every row differs from
// the one before in one stored field only (colours that Qt calls equal among them), must
// be what the same bytes give read alone, on a thread that has read nothing before.
void TestItemStreams::linesReadInARowGiveWhatEachGivesAlone()
{
    const int L = QLineItem::Type, F = QFoldLineItem::Type, H = QFreeLineItem::Type;
    // The paths b and negZero differ just in the sign of one zero. Reusing one for the other would
    // pass a plain comparison but change the bytes written later.
    const QVector<QPointF> a{{0, 0}, {40, 10}}, b{{0, 0}, {40, 11}}, negZero{{-0.0, 0}, {40, 11}};
    // Nine points, well above the two of the other paths, in case short and long paths are handled
    // differently.
    QVector<QPointF> long9;
    for (int i = 0; i < 9; ++i)
        long9 << QPointF(i * 5, i % 2);
    // Hues are stored in hundredths of a degree, so 36000 is 360. The words of the extended
    // colours are 16-bit floats: 0x3c00 is 1, 0x3800 is 0.5 and 0x8000 is -0.
    QVector<StoredLine> rows = {
        {L, a, {1, 0xffff, 0x0a0a, 0x1414, 0x1e1e, 0}, 200, 2, 1, 1},
        {L, a, {1, 0xffff, 0x0a0a, 0x1414, 0x1e1e, 0}, 200, 2, 1, 1},   // a repeat
        {L, a, {1, 0xffff, 0x0b0b, 0x1414, 0x1e1e, 0}, 200, 2, 1, 1},
        {L, a, {1, 0xffff, 0x0b0b, 0x1414, 0x1e1e, 5}, 200, 2, 1, 1},   // a pad kept
        {L, a, {1, 0xffff, 0x0b0b, 0x1414, 0x1e1e, 5}, 201, 2, 1, 1},
        {L, a, {1, 0xffff, 0x0b0b, 0x1414, 0x1e1e, 5}, 201, 3, 1, 1},
        {L, a, {1, 0xffff, 0x0b0b, 0x1414, 0x1e1e, 5}, 201, 3, 2, 1},
        {L, a, {1, 0xffff, 0x0b0b, 0x1414, 0x1e1e, 5}, 201, 3, 2, 2},
        {F, a, {1, 0xffff, 0x0b0b, 0x1414, 0x1e1e, 5}, 201, 3, 2, 2},   // another class's end shape
        {H, a, {1, 0xffff, 0x0b0b, 0x1414, 0x1e1e, 5}, 201, 3, 2, 2},
        {H, a, {1, 0xffff, 0x0b0b, 0x1414, 0x1e1e, 5}, 201, 3, 2, 0},
        {H, a, {2, 0xffff, 0, 0xffff, 0xffff, 0}, 201, 3, 2, 0},        // HSV, hue 0
        {H, a, {2, 0xffff, 36000, 0xffff, 0xffff, 0}, 201, 3, 2, 0},    // and 360: equal to Qt
        {L, a, {5, 0x3c00, 0x0000, 0x3c00, 0x3800, 0}, 201, 3, 2, 0},   // extended RGB, red 0
        {L, a, {5, 0x3c00, 0x8000, 0x3c00, 0x3800, 0}, 201, 3, 2, 0},   // and -0: equal to Qt
        {L, b, {1, 0xffff, 0, 0, 0, 0}, 255, 1, 1, 0},
        {L, negZero, {1, 0xffff, 0, 0, 0, 0}, 255, 1, 1, 0},
        {L, b, {1, 0xffff, 0, 0, 0, 0}, 255, 1, 1, 0},
        {F, long9, {1, 0xffff, 0, 0, 0, 0}, 255, 1, 1, 0},
        {F, long9, {1, 0xffff, 0, 0, 0, 0}, 255, 1, 1, 0},
        {L, a, {1, 0xffff, 0x0a0a, 0x1414, 0x1e1e, 0}, 200, 2, 1, 1},   // the first again, after all
    };
    // More paths of one size than lately read paths are kept: some meet another's place.
    for (int i = 0; i < 40; ++i)
        rows.append({L, {{0, 0}, {40, 20.0 + i}}, {1, 0xffff, 0, 0, 0, 0}, 255, 1, 1, 0});
    // Each row is kept twice: by itself for the reading alone, and joined to the others for the
    // reading in a run.
    QByteArray all;
    QVector<QByteArray> each;
    for (int r = 0; r < rows.size(); ++r) {
        each << storedLineBytes(rows.at(r), r);
        all += each.last();
    }
    // A standard vector, because it can hold pointers that move but do not copy.
    std::vector<std::unique_ptr<QGraphicsItem>> alone(size_t(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        // A new thread begins with none of the pens or paths kept for a thread. Joining at once
        // means the threads run one after another, and the variables captured by reference outlive
        // them.
        std::thread([&, r] {
            QDataStream s(each.at(r));
            pinStreamVersion(s);
            alone[size_t(r)].reset(ItemStream::readItem(s, rows.at(r).type));
        }).join();
        QVERIFY(alone[size_t(r)]);
    }
    // In the second round the run meets whatever the first left behind, including a first row that
    // follows the last of 61 others.
    for (int round = 0; round < 2; ++round) {
        MemoryReader memory(all);
        memory.open(QIODevice::ReadOnly);
        QDataStream s(&memory);
        pinStreamVersion(s);
        for (int r = 0; r < rows.size(); ++r) {
            const QByteArray where = "row " + QByteArray::number(r);
            const std::unique_ptr<QGraphicsItem> inRow(ItemStream::readItem(s, rows.at(r).type));
            QVERIFY2(inRow && s.status() == QDataStream::Ok, where.constData());
            QGraphicsItem *one = alone[size_t(r)].get();
            // Three views of the same line: its bytes when written again, its pen, and its path to
            // the bit. The bytes alone would not show a pen that differs from the stored colour or
            // width.
            QVERIFY2(writtenLine(inRow.get()) == writtenLine(one), where.constData());
            const QPen p = linePen(inRow.get()), q = linePen(one);
            QVERIFY2(p == q && p.joinStyle() == q.joinStyle() && p.capStyle() == q.capStyle(), where.constData());
            QVERIFY2(sameBits(linePath(inRow.get()), linePath(one)), where.constData());
        }
        QVERIFY(s.atEnd());
    }
}

// A line's fields after its path are written at once; the bytes must be those the stream
// writes field by field, in each byte order, at the versions and precision that change them,
// for texts null, empty and wide and for colours of every model.
void TestItemStreams::linesWriteAsFieldByField()
{
    // Holds a negative zero and a fraction that is exact in single precision too, so each of the
    // forms below can carry the path.
    const QPainterPath path = polylineItemstreams({QPointF(0, 0), QPointF(50, -0.0), QPointF(50, 40.25)});
    // One colour for each way of holding it: 8-bit channels, 16-bit channels whose two bytes
    // differ, HSV, and values outside 0 to 1, which need the extended model.
    const QColor colors[] = {QColor(1, 2, 3), QColor::fromRgba64(0x0102, 0x0304, 0x0506, 0x0708),
                             QColor::fromHsv(200, 100, 50), QColor::fromRgbF(0.25f, 2.5f, -0.5f)};
    // A null string is stored as the length 0xFFFFFFFF and an empty one as 0, so the two must not
    // be mixed up. The address list below has both as well.
    const QString names[] = {QString(), QStringLiteral(""), QStringLiteral("\u753b\u9762 mLine")};
    const QStringList addresses[] = {{}, {QStringLiteral("LW0"), QString(), QStringLiteral("")}};
    struct Form
    {
        QDataStream::ByteOrder order;
        QDataStream::FloatingPointPrecision precision;
        int version;
    };
    // The first form is that of the project's own files. The others change the byte order, the
    // precision or the version, any of which can alter how numbers and colours are laid out.
    const Form forms[] = {{QDataStream::BigEndian, QDataStream::DoublePrecision, kVtlStreamVersion},
                          {QDataStream::LittleEndian, QDataStream::DoublePrecision, kVtlStreamVersion},
                          {QDataStream::BigEndian, QDataStream::SinglePrecision, kVtlStreamVersion},
                          {QDataStream::BigEndian, QDataStream::DoublePrecision, QDataStream::Qt_3_3},
                          {QDataStream::LittleEndian, QDataStream::DoublePrecision, QDataStream::Qt_6_4}};
    int row = 0;
    // Each item goes through 4 colours and 3 names, and each of these 12 settings through 5 forms.
    // The row number runs on from one item to the next, so the later items meet other values.
    auto check = [&](auto *item) {
        for (const QColor &color : colors) {
            for (int n = 0; n < 3; ++n) {
                item->setLineColor(color);
                item->setLineWidth(1 + row % 4);
                item->setAlpha(90 + row);
                item->setLineType(1 + row % 5);
                item->setEndShape(row % 3);
                item->setPos(row * 0.5, -row);
                item->setVisible(row % 2);
                item->setName(names[n]);
                setData(item, row, addresses[row % 2]);
                item->itemId = 40 + row;
                for (const Form &form : forms) {
                    QByteArray bytes[2];
                    for (int slow = 0; slow < 2; ++slow) {
                        // The object turns the quick way off for as long as it lives, so it has to
                        // be held in a variable that outlasts the write. In the first pass the
                        // pointer is null and the quick way stays on.
                        std::unique_ptr<FastPaths::Off> off(slow ? new FastPaths::Off : nullptr);
                        QDataStream s(&bytes[slow], QIODevice::WriteOnly);
                        s.setVersion(form.version);
                        s.setByteOrder(form.order);
                        s.setFloatingPointPrecision(form.precision);
                        s << item;
                    }
                    const QByteArray where = "type " + QByteArray::number(item->type()) + ", row "
                                             + QByteArray::number(row) + ", version " + QByteArray::number(form.version);
                    QVERIFY2(bytes[0] == bytes[1], where.constData());
                }
                ++row;
            }
        }
    };
    QLineItem line(path, nullptr);
    check(&line);
    QFoldLineItem fold(path, nullptr);
    check(&fold);
    QFreeLineItem free(path, nullptr);
    check(&free);
    QLineCircleItem curve(path, nullptr);
    check(&curve);
    // Colours only a stream makes: RGB with a pad, a hue of 360.
    for (const StoredLine &stored : {StoredLine{QLineItem::Type, {{0, 0}, {4, 4}}, {1, 0xffff, 1, 2, 3, 5}, 255, 1, 1, 0},
                                     StoredLine{QLineItem::Type, {{0, 0}, {4, 4}}, {2, 0xffff, 36000, 9, 9, 0}, 255, 1, 1, 0}}) {
        const QByteArray bytes = storedLineBytes(stored, 3);
        QLineItem read;
        readInto(bytes, &read);
        QByteArray fast = streamOf(&read), slow;
        {
            // The braces limit the switch to this one write.
            const FastPaths::Off off;
            slow = streamOf(&read);
        }
        QCOMPARE(fast.toHex(), slow.toHex());
        // The 11 bytes of the colour as stored, one for the model and two for each of five words.
        // Finding them in the output shows that pad and hue were kept and not put into a tidier
        // form.
        const QByteArray color = bytesOfItemStreams([&](QDataStream &s) {
            s << qint8(stored.color[0]);
            for (int i = 1; i < 6; ++i)
                s << stored.color[i];
        });
        QVERIFY(fast.contains(color));
    }
}

void TestItemStreams::endShapeSurvivesTheStream_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("endShape");
    QTest::addColumn<int>("cap");
    for (int shape = 0; shape <= 2; ++shape) {
        // End shape 1 is a round cap, 2 a square one, and 0 a flat one. The cap is given in each
        // row so that the test does not rely on the item's own conversion.
        const int cap = shape == 1 ? Qt::RoundCap : shape == 2 ? Qt::SquareCap : Qt::FlatCap;
        QTest::addRow("line %d", shape) << 0 << shape << cap;
        QTest::addRow("polyline %d", shape) << 1 << shape << cap;
        QTest::addRow("free line %d", shape) << 2 << shape << cap;
    }
}

void TestItemStreams::endShapeSurvivesTheStream()
{
    QFETCH(int, kind);
    QFETCH(int, endShape);
    QFETCH(int, cap);
    const QPainterPath path = polylineItemstreams({QPointF(0, 0), QPointF(30, 30)});
    auto check = [&](auto *item, auto *back) {
        item->setEndShape(endShape);
        // The item read into starts with its default shape, so the cap compared below must have
        // come from the stream.
        readInto(streamOf(item), back);
        QCOMPARE(back->endShape(), endShape);
        QCOMPARE(int(back->pen().capStyle()), cap);
        QCOMPARE(back->pen().capStyle(), item->pen().capStyle());
    };
    if (kind == 0) {
        QLineItem item(path, nullptr), back;
        check(&item, &back);
    } else if (kind == 1) {
        QFoldLineItem item(path, nullptr), back;
        check(&item, &back);
    } else {
        QFreeLineItem item(path, nullptr), back;
        check(&item, &back);
    }
}

// Bytes laid out field by field as the stored polygon stream is described, with the colours'
// components written as Qt 4.6 writes a QColor: the alpha field is the front colour's; the
// back colour and the pen keep the alpha they were stored with.
void TestItemStreams::polygonTakesTheStoredAlpha()
{
    // Repeats an 8-bit value in both bytes of a channel: 200 * 257 is 51400, or 0xc8c8. The
    // leading 1 is the RGB model and the closing 0 the pad.
    auto colour = [](QDataStream &s, int r, int g, int b, int a) {
        s << qint8(1) << quint16(a * 257) << quint16(r * 257) << quint16(g * 257) << quint16(b * 257) << quint16(0);
    };
    const QByteArray bytes = bytesOfItemStreams([&](QDataStream &s) {
        s << quint32(0xFFFFFFFF);                           // null name
        s << quint32(3) << 0.0 << 0.0 << 10.0 << 0.0 << 0.0 << 10.0;
        s << qint32(100) << qint32(1) << qint32(1);         // alpha, line type, line width
        colour(s, 20, 20, 20, 50);                          // pen
        colour(s, 10, 20, 30, 200);                         // back
        colour(s, 40, 50, 60, 255);                         // front
        // In order: pattern, position (3, 4), visible, kind 0, an empty address list and item ID
        // 7.
        s << qint32(1) << 3.0 << 4.0 << quint8(1) << qint32(0) << quint32(0) << qint32(7);
    });
    QPolygonItem back;
    readInto(bytes, &back);
    QCOMPARE(back.backColor(), QColor(10, 20, 30, 200));
    // The front colour was stored with alpha 255 but takes the 100 of the item's own field. The
    // back colour and the pen are not touched by it.
    QCOMPARE(back.frontColor(), QColor(40, 50, 60, 100));
    QCOMPARE(back.alpha(), 100);
    QCOMPARE(back.brush().color(), QColor(10, 20, 30, 200));
    QCOMPARE(back.pen().color(), QColor(20, 20, 20, 50));
    QCOMPARE(back.polygon().size(), 3);
    QCOMPARE(back.pos(), QPointF(3, 4));
    QCOMPARE(back.itemId, 7);
    // Written again, the same bytes but for the front colour's alpha, which now is the item's.
    QCOMPARE(streamOf(&back).size(), bytes.size());
}

void TestItemStreams::shortStreamLeavesItemInvisible()
{
    QRectItem item;
    QByteArray bytes = streamOf(&item);
    // The two corners take 32 bytes, so the cut falls inside the pen colour, whose 11 bytes are
    // down to 8. The fields after it are missing altogether.
    bytes.truncate(40);
    QRectItem back;
    QDataStream s(bytes);
    pinStreamVersion(s);
    s >> &back;
    QCOMPARE(s.status(), QDataStream::ReadPastEnd);
    // An item read only in part must not appear in the picture with half of its values.
    QVERIFY(!back.isVisible());
}

// Kind 0, no addresses and no name are kept by leaving them out of the item's data: an item
// that held values before must lose them all the same.
void TestItemStreams::streamedDefaultsReplaceHeldValues()
{
    QRectItem plainRect;
    const QByteArray rectBytes = streamOf(&plainRect);
    // Given values first, because an empty item would pass even if the reader skipped the defaults
    // it meets.
    QRectItem rect;
    rect.setName(QStringLiteral("old"));
    setData(&rect, 7, kAddresses);
    readInto(rectBytes, &rect);
    QVERIFY(VtlItemData::name(&rect).isNull());
    QCOMPARE(VtlItemData::kind(&rect), 0);
    QVERIFY(VtlItemData::addresses(&rect).isEmpty());
    // Written again, the item must give the bytes of one that never held a value.
    QCOMPARE(streamOf(&rect), rectBytes);

    QSimpleTextItem plainText(QRectF(0, 0, 40, 20), QStringLiteral("t"));
    const QByteArray textBytes = streamOf(&plainText);
    QSimpleTextItem text(QRectF(0, 0, 40, 20), QStringLiteral("t"));
    text.setName(QStringLiteral("old"));
    // A text has one more field of this sort, the extra number, which has to fall back to 0 as
    // well.
    text.setData(VtlItemData::Extra, 3);
    setData(&text, 7, kAddresses);
    readInto(textBytes, &text);
    QVERIFY(text.name().isNull());
    QCOMPARE(text.data(VtlItemData::Extra).toInt(), 0);
    QCOMPARE(VtlItemData::kind(&text), 0);
    QVERIFY(VtlItemData::addresses(&text).isEmpty());
    QCOMPARE(streamOf(&text), textBytes);

    // An empty name is not a missing one: the stream tells them apart.
    QRectItem emptyName;
    // This constructor gives an empty string that is not null; a default QString would be null and
    // test the other case.
    emptyName.setName(QString(""));
    QRectItem back;
    readInto(streamOf(&emptyName), &back);
    QVERIFY(!VtlItemData::name(&back).isNull());
    QCOMPARE(streamOf(&back), streamOf(&emptyName));
}

VTL_TEST_MAIN(TestItemStreams)
#include "tst_itemstreams.moc"
