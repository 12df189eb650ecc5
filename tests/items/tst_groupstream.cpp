// Group streams: golden bytes, round trips of every child kind nested two deep, controls
// made by their kind code, SVG pictures with their own files, and damaged streams refused
// whole. Built twice: plain and with AddressSanitizer.
#include "items/groupfixtures.h"
#include "common/testmain.h"
#include "items/itemstream.h"
#include "common/testenv.h"
#include "core/eitherdevice.h"

#include <QFile>
#include <QBuffer>
#include <QDateTime>
#include "items/vectorpicture.h"
#include <QSvgRenderer>
#include <QtTest>

using namespace fixtures;

class TestGroupStream : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot before all the others. Without the registration the reader couldn't
    // make a TestControl from its code, and the tests that put one into a group depend on that.
    void initTestCase() { registerTestControl(); }
    void goldenBytes_data();
    void goldenBytes();
    void rectOfKind100IsRounded();
    void eachGroupKindReadsItsOwnTailOnEitherDevice_data();
    void eachGroupKindReadsItsOwnTailOnEitherDevice();
    void everyKindNestedTwoDeepRoundTrips();
    void controlsAreMadeByKindCode();
    void svgChildrenKeepTheirOwnFiles();
    void picturesShareOneRendererPerSource();
    void damagedStreamsAreRefused_data();
    void damagedStreamsAreRefused();
    void streamCutAtEveryByteIsRefused_data();
    void streamCutAtEveryByteIsRefused();

private:
    // Supplies the paths of the picture files the tests write, and lives as long as the test
    // object.
    TestEnv env;
};

// The spaces in the literals only set the fields apart for the reader and are dropped before
// decoding.
static QByteArray hex(const char *text) { return QByteArray::fromHex(QByteArray(text).replace(' ', "")); }

// The number in the first column selects which group goldenBytes builds, so a new row also needs a
// branch there. The expected bytes are written out by hand to pin the format itself: a change made
// to writer and reader alike would pass a round trip but not this.
void TestGroupStream::goldenBytes_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QByteArray>("expected");
    // A group without a name stores the empty text (count 0), not the null one.
    QTest::newRow("empty group") << 0 << hex("00000000 000000c7 00000000 00000007");
    QTest::newRow("nested group and svg picture")
        << 1
        << hex("00000002"
               "00000064 00000000 000000c7 00000000 00000003"
               "0000000d 0000000a 0061002e007300760067 4000000000000000"
               "4024000000000000 4034000000000000 0000000000000000 0000000000000000"
               "4024000000000000 4034000000000000 01 0000000f 00000001 00000006 004c00570031"
               "000000c7 00000002 0067 00000005");
}

// Saves a group built in code, compares it with the fixed bytes, then loads those bytes and saves
// again. The second comparison catches a field the reader drops or misplaces without an error.
void TestGroupStream::goldenBytes()
{
    QFETCH(int, which);
    QFETCH(QByteArray, expected);
    QItemGroup group;
    group.setData(VtlItemData::Kind, 199);
    if (which == 0) {
        group.itemId = 7;
    } else {
        group.setData(VtlItemData::Name, QStringLiteral("g"));
        group.itemId = 5;
        auto *inner = new QItemGroup();
        inner->setData(VtlItemData::Kind, 199);
        inner->itemId = 3;
        group.addToGroup(inner);
        // Children are written in stacking order. The inner group keeps z 0 and the picture gets 2
        // below, so the picture's record comes second whatever the order of adding.
        VectorPicture *svg = ItemStream::makeSvgItem(QStringLiteral("a.svg"));
        svg->setPos(10, 20);
        svg->setZValue(2);
        svg->setData(VtlItemData::Kind, 15);
        svg->setData(VtlItemData::Addresses, QStringList{QStringLiteral("LW1")});
        group.addToGroup(svg);
    }
    const QByteArray bytes = saved(&group);
    QCOMPARE(bytes.toHex(' '), expected.toHex(' '));

    QItemGroup back;
    QDataStream in(bytes);
    pinStreamVersion(in);
    back.load(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(saved(&back).toHex(' '), expected.toHex(' '));
}

// A group of kind 100 stores its rectangle as whole numbers between name and ID. The values are
// rounded, halves upwards: 10.4, 20.5, 99.6 and 50.5 become 10, 21, 100 and 51.
void TestGroupStream::rectOfKind100IsRounded()
{
    auto *rect = new QRectItem();
    rect->setLineType(0);
    // The qualified call goes straight to Qt's own setter, so the fractions are stored as given
    // whatever QRectItem declares under that name.
    rect->QGraphicsRectItem::setRect(QRectF(10.4, 20.5, 99.6, 50.5));
    QItemGroup group;
    group.addToGroup(rect);
    group.setData(VtlItemData::Kind, 100);
    group.setData(VtlItemData::Name, QStringLiteral("n"));
    group.itemId = 9;
    const QByteArray bytes = saved(&group);
    const QByteArray tail = hex("00000064 00000002 006e 0000000a 00000015 00000064 00000033 00000009");
    QCOMPARE(bytes.right(tail.size()).toHex(' '), tail.toHex(' '));

    // The same group under kind 199 has no rectangle in its tail: the ID follows the name
    // directly.
    group.setData(VtlItemData::Kind, 199);
    QVERIFY(saved(&group).endsWith(hex("000000c7 00000002 006e 00000009")));
}

// The kinds that carry their rectangle (100, 101) and two that do not, each followed in the
// stream by another group: read field by field (a buffer) and as the open reads (its own
// device), each group takes its own name, ID and children, and the next one reads whole.
void TestGroupStream::eachGroupKindReadsItsOwnTailOnEitherDevice_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("withRect");
    QTest::newRow("100") << 100 << true;
    QTest::newRow("101") << 101 << true;
    QTest::newRow("102") << 102 << false;
    QTest::newRow("199") << 199 << false;
}

void TestGroupStream::eachGroupKindReadsItsOwnTailOnEitherDevice()
{
    QFETCH(int, kind);
    QFETCH(bool, withRect);
    QItemGroup first, second;
    // The two children span x 3 to 33 and 40 to 100, and y 4 to 24 for both. Their union is 3, 4,
    // 97, 20, which is the rectangle the tail below expects for the kinds that carry one.
    first.addToGroup(new QRectItem(QRectF(3, 4, 30, 20), nullptr));
    first.addToGroup(new QSimpleTextItem(QRectF(40, 4, 60, 20), QStringLiteral("first")));
    first.setData(VtlItemData::Kind, kind);
    first.setData(VtlItemData::Name, QStringLiteral("alpha"));
    first.itemId = 11;
    second.addToGroup(new QElipseItem(QRectF(0, 0, 9, 7)));
    second.setData(VtlItemData::Kind, 199);
    second.setData(VtlItemData::Name, QStringLiteral("beta"));
    second.itemId = 12;
    const QByteArray one = saved(&first);
    const QByteArray bytes = one + saved(&second);
    // name, then x, y, width and height where the kind carries them, then the ID
    const QByteArray tail = hex("0000000a 0061006c007000680061") + (withRect ? hex("00000003 00000004 00000061 00000014") : QByteArray())
                            + hex("0000000b");
    // The extra four bytes compared in front of the tail are the kind, which decides whether a
    // rectangle follows the name.
    QCOMPARE(one.right(tail.size() + 4).toHex(' '), (bytesOf([kind](QDataStream &s) { s << qint32(kind); }) + tail).toHex(' '));

    // Both passes read the same bytes and must give the same groups; only the device under the
    // stream differs.
    for (const bool opened : {false, true}) {
        EitherDevice device(bytes, opened);
        QDataStream in(device.device());
        pinStreamVersion(in);
        QItemGroup a, b;
        // The groups are stored without any length or separator, so the second one loads only if
        // the first stops exactly at its end. Taking a rectangle where there is none would swallow
        // 16 bytes of the next group.
        a.load(in);
        b.load(in);
        QCOMPARE(in.status(), QDataStream::Ok);
        QVERIFY(in.atEnd());
        QCOMPARE(VtlItemData::kind(&a), kind);
        QCOMPARE(VtlItemData::name(&a), QStringLiteral("alpha"));
        QCOMPARE(a.itemId, 11);
        QCOMPARE(a.childItems().size(), 2);
        QCOMPARE(VtlItemData::name(&b), QStringLiteral("beta"));
        QCOMPARE(b.itemId, 12);
        QCOMPARE(b.childItems().size(), 1);
        QCOMPARE(saved(&a) + saved(&b), bytes);
    }
}

// Each child of the copy is of the same class, at the same place, and writes the same bytes.
static void compareGroups(QItemGroup *a, QItemGroup *b)
{
    // Children are paired by index, which works because both lists are in stacking order. A failed
    // QCOMPARE marks the test as failed but returns from this function only, so the caller goes on
    // with its next check.
    const QList<QGraphicsItem *> ca = a->childItems(), cb = b->childItems();
    QCOMPARE(cb.size(), ca.size());
    for (int i = 0; i < ca.size(); ++i) {
        QCOMPARE(cb[i]->type(), ca[i]->type());
        // The type code alone can't tell a class from a subclass that reports the same code, so
        // the real class is compared as well.
        QCOMPARE(typeid(*cb[i]).name(), typeid(*ca[i]).name());
        QCOMPARE(cb[i]->scenePos(), ca[i]->scenePos());
        // A child inside a group must not be dragged or selected by itself, so reading has to
        // leave both flags off.
        QVERIFY(!(cb[i]->flags() & (QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable)));
        const auto write = [](QGraphicsItem *item) { return bytesOf([item](QDataStream &s) { ItemStream::writeItem(s, item); }); };
        QCOMPARE(write(cb[i]), write(ca[i]));
        if (auto *basic = dynamic_cast<QBasicGraphicsItem *>(ca[i]))
            QVERIFY(dynamic_cast<QBasicGraphicsItem *>(cb[i])->securityInfo() == basic->securityInfo());
        // The casts rest on the type comparison above. Nested groups have their own kind, name and
        // ID compared at the end of the inner call.
        if (ca[i]->type() == QItemGroup::Type)
            compareGroups(static_cast<QItemGroup *>(ca[i]), static_cast<QItemGroup *>(cb[i]));
    }
    QCOMPARE(VtlItemData::kind(b), VtlItemData::kind(a));
    QCOMPARE(VtlItemData::name(b), VtlItemData::name(a));
    QCOMPARE(b->itemId, a->itemId);
}

void TestGroupStream::everyKindNestedTwoDeepRoundTrips()
{
    QScopedPointer<QItemGroup> group(nestedEveryShape());
    const QByteArray bytes = saved(group.data());
    QDataStream in(bytes);
    pinStreamVersion(in);
    // A saved group doesn't begin with its own type code; that belongs to the record of a parent.
    // The caller therefore states it, here as 100, the code under which a nested group is stored.
    QScopedPointer<QGraphicsItem> back(ItemStream::readItem(in, 100));
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QVERIFY(back);
    QCOMPARE(back->type(), int(QItemGroup::Type));
    compareGroups(group.data(), static_cast<QItemGroup *>(back.data()));
    QCOMPARE(saved(static_cast<QItemGroup *>(back.data())), bytes);
}

// Puts a control with one field of its own before a plain text, saves the group around them, and
// reads it back under each of the two codes that stand for a group.
void TestGroupStream::controlsAreMadeByKindCode()
{
    auto *control = new TestControl();
    control->extra = 77;
    control->addToGroup(new QRectItem(QRectF(0, 0, 10, 10), nullptr));
    auto *text = new QSimpleTextItem(QRectF(0, 20, 40, 20), QStringLiteral("t"));
    QItemGroup group;
    group.addToGroup(control);
    group.addToGroup(text);
    const QByteArray bytes = saved(&group);
    // Bytes 0 to 3 are the child count and the next four the first child's code, which for a
    // control is its own kind code and not that of a group.
    QCOMPARE(bytes.mid(4, 4), hex("00000016"));

    for (int code : {100, int(QItemGroup::Type)}) {
        QDataStream in(bytes);
        pinStreamVersion(in);
        QScopedPointer<QGraphicsItem> back(ItemStream::readItem(in, code));
        QVERIFY(back);
        QCOMPARE(in.status(), QDataStream::Ok);
        // value(0) gives null for an empty list and dynamic_cast passes null on, so a lost child
        // fails the check below instead of crashing the test.
        auto *read = dynamic_cast<TestControl *>(back->childItems().value(0));
        QVERIFY(read);
        QCOMPARE(read->extra, qint32(77));
        QCOMPARE(read->childItems().size(), 1);
    }
}

void TestGroupStream::svgChildrenKeepTheirOwnFiles()
{
    // The file object closes when the lambda returns, so the text is on disk before any item is
    // made from the path.
    auto writeSvg = [this](const QString &name, int w, int h) {
        QFile f(env.path(name));
        f.open(QIODevice::WriteOnly);
        f.write(QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' width='%1' height='%2'>"
                               "<rect width='%1' height='%2' fill='red'/></svg>").arg(w).arg(h).toUtf8());
        return f.fileName();
    };
    const QString first = writeSvg(QStringLiteral("one.svg"), 40, 20);
    const QString second = writeSvg(QStringLiteral("two.svg"), 10, 30);

    QItemGroup group;
    // The group's own path is set to the second picture on purpose: if a child took its file from
    // the group, the first picture would come back with the wrong one.
    group.setPicturePath(second);
    VectorPicture *a = ItemStream::makeSvgItem(first);
    a->setTransform(QTransform::fromScale(2, 2));
    a->setPos(5, 6);
    a->setZValue(3);
    VectorPicture *b = ItemStream::makeSvgItem(second);
    b->setPos(100, 0);
    b->setVisible(false);
    group.addToGroup(a);
    group.addToGroup(b);

    const QByteArray bytes = saved(&group);
    QItemGroup back;
    QDataStream in(bytes);
    pinStreamVersion(in);
    back.load(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    // Children come in stacking order: the one with the higher z value last.
    const QList<QGraphicsItem *> children = back.childItems();
    QCOMPARE(children.size(), 2);
    // The first picture was added first but has z 3, so it stands at index 1 in the source as well
    // as in the loaded group.
    QCOMPARE(group.childItems().value(1), a);
    QCOMPARE(ItemStream::svgSourcePath(children[1], &back), first);
    QCOMPARE(ItemStream::svgSourcePath(children[0], &back), second);
    // The picture is 40 by 20, scaled by 2 and placed at (5, 6), hence 80 by 40. Transform,
    // position and size must all survive for this to hold.
    QCOMPARE(children[1]->sceneBoundingRect(), QRectF(5, 6, 80, 40));
    QCOMPARE(children[1]->zValue(), 3.0);
    QVERIFY(!children[0]->isVisible());
    // After loading, the group's path is that of its topmost picture, not the one set on the
    // source group.
    QCOMPARE(back.picturePath(), first);

    QScopedPointer<QGraphicsItem> copy(group.Clone());
    QVERIFY(copy);
    const QList<QGraphicsItem *> copied = copy->childItems();
    QCOMPARE(copied.size(), 2);
    // Null is passed for the group here, so the path has to come from the cloned child itself.
    QCOMPARE(ItemStream::svgSourcePath(copied[1], nullptr), first);
    QCOMPARE(ItemStream::svgSourcePath(copied[0], nullptr), second);
    QCOMPARE(copied[1]->sceneBoundingRect(), a->sceneBoundingRect());
}

// The parameter type fixes the width: be64(3) writes a double of eight bytes although its argument
// is an int. The patterns below must match the written fields byte for byte, so the helper has to
// suit the type of each field.
static QByteArray be64(double value)
{
    return bytesOf([value](QDataStream &s) { s << value; });
}

static QByteArray be32(qint32 value)
{
    return bytesOf([value](QDataStream &s) { s << value; });
}

// A group of one child, its stream with the bytes of one written value (found once) put in
// place of others: the small reproducers of fuzzed streams.
static QByteArray groupWith(QGraphicsItem *child, const QByteArray &from, const QByteArray &to)
{
    // Takes over the child, which dies with the group on return. The pattern must occur exactly
    // once, as otherwise some other field might be changed. If it doesn't, the text returned is no
    // valid stream, and the rows that swap a value for itself and expect acceptance will fail.
    QItemGroup group;
    group.addToGroup(child);
    QByteArray bytes = saved(&group);
    const int at = int(bytes.indexOf(from));
    if (at < 0 || bytes.indexOf(from, at + 1) >= 0)
        return QByteArray("sentinel not found once");
    return bytes.replace(at, from.size(), to);
}

static QGraphicsItem *turnedEllipse()
{
    auto *e = new QElipseItem(QRectF(0, 0, 40, 20));
    // An angle unlikely to occur elsewhere in the stream. Being a whole number of eighths, it is
    // exact in binary, so its bytes can be searched for.
    e->setRotation(12.375);
    return e;
}

static QGraphicsItem *placedRect()
{
    auto *r = new QRectItem(QRectF(0, 0, 5, 5), nullptr);
    r->setPos(123.25, 7);
    return r;
}

static QGraphicsItem *spacedText()
{
    auto *t = new QSimpleTextItem(QRectF(0, 0, 60, 20), QStringLiteral("a\nb"));
    // A value whose four bytes won't turn up by chance in another field, as a small number such as
    // 2 would.
    t->setLineInterval(0x1234567);
    return t;
}

static QGraphicsItem *sizedPicture()
{
    QPixmap source(4, 4);
    source.fill(Qt::red);
    auto *p = new QPixmapItem(source, QSize(4, 4));
    // Width and height stand next to each other in the stream, so one pattern can cover them both.
    p->setSceneRect(QRectF(0, 0, 123.25, 77.5));
    return p;
}

// A line whose path's last subpath starts at element 2: its start index is the four bytes
// after the element holding 55.125.
static QGraphicsItem *twoPartLine()
{
    // Elements 0 and 1 form the first part, 2 and 3 the second. Qt writes each element as type, x
    // and y, and after the last one the start index of the current subpath and the fill rule. The
    // patterns below follow that order from the x value 55.125 on.
    QPainterPath path;
    path.moveTo(0, 0);
    path.lineTo(10, 10);
    path.moveTo(20, 0);
    path.lineTo(55.125, 3);
    auto *line = new QLineItem(path, nullptr);
    return line;
}

// A group of three rectangles whose middle record carries the given code and count.
static QByteArray threeRecords(qint32 count, qint32 middleCode)
{
    // Three records are always written, whatever count is put in front, so any count but 3
    // contradicts the data. The middle record keeps the body of a rectangle under the given code,
    // with an intact record after it.
    return bytesOf([&](QDataStream &s) {
        s << count;
        for (int i = 0; i < 3; ++i) {
            QRectItem rect(QRectF(i * 10, 0, 5, 5), nullptr);
            s << qint32(i == 1 ? middleCode : QRectItem::Type) << &rect;
        }
        s << qint32(199) << QString() << qint32(1);
    });
}

static QByteArray nestedEmptyGroups(int depth)
{
    // Starts with the innermost group, which has no children, and wraps it once per round as the
    // only child of another. A depth of 1 skips the loop, and 3 wraps twice.
    QByteArray bytes = hex("00000000 000000c7 ffffffff 00000000");
    for (int i = 1; i < depth; ++i)
        bytes = hex("00000001 00000064") + bytes + hex("000000c7 ffffffff 00000000");
    return bytes;
}

void TestGroupStream::damagedStreamsAreRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("whole") << threeRecords(3, QRectItem::Type) << true;
    // Covers codes no class reports: the holes at 65557 and 65577, both ends of the gap between
    // 65563 and 65571, and values far off or just below 100.
    for (qint32 code : {65557, 65564, 65570, 65577, 0, -1, 99, 66535})
        QTest::newRow(qPrintable(QStringLiteral("unknown code %1").arg(code))) << threeRecords(3, code) << false;
    // The bad record sits one level down and is followed by a good rectangle in the outer group.
    // The whole stream must still be refused, not just the inner group.
    QTest::newRow("unknown code inside a nested group")
        << bytesOf([](QDataStream &s) {
               QRectItem rect(QRectF(0, 0, 5, 5), nullptr);
               s << qint32(2) << qint32(100);
               s.writeRawData(threeRecords(3, 65557).constData(), threeRecords(3, 65557).size());
               s << qint32(QRectItem::Type) << &rect << qint32(199) << QString() << qint32(1);
           })
        << false;
    QTest::newRow("negative count") << threeRecords(-1, QRectItem::Type) << false;
    QTest::newRow("count beyond the data") << threeRecords(0x7fffffff, QRectItem::Type) << false;
    // After the three real records the reader takes the group's kind, 199, for the code of a
    // fourth item.
    QTest::newRow("count of one more") << threeRecords(4, QRectItem::Type) << false;
    // The two depth rows sit on either side of the limit, so an error of one in the depth count
    // fails one of them.
    QTest::newRow("deep but allowed") << nestedEmptyGroups(ItemStream::kMaxDepth) << true;
    QTest::newRow("nested too deep") << nestedEmptyGroups(ItemStream::kMaxDepth + 1) << false;
    const QByteArray nan = be64(qQNaN());
    const QByteArray inf = be64(qInf());
    // Replaces the angle by itself. This shows that the pattern is found once and that the
    // untouched stream is accepted, so the refusals below come from the changed value.
    QTest::newRow("ellipse angle as written") << groupWith(turnedEllipse(), be64(12.375), be64(12.375)) << true;
    QTest::newRow("ellipse angle not a number") << groupWith(turnedEllipse(), be64(12.375), nan) << false;
    // 1e300 is a finite number, so a check for infinity and NaN alone would let it through; a
    // limit on the range is needed. The same goes for the position of 4e9 below.
    QTest::newRow("ellipse angle huge") << groupWith(turnedEllipse(), be64(12.375), be64(1e300)) << false;
    QTest::newRow("child position infinite") << groupWith(placedRect(), be64(123.25), inf) << false;
    QTest::newRow("child position beyond any panel") << groupWith(placedRect(), be64(123.25), be64(4e9)) << false;
    QTest::newRow("text line interval huge") << groupWith(spacedText(), be32(0x1234567), be32(0x7fffffff)) << false;
    QTest::newRow("text line interval negative") << groupWith(spacedText(), be32(0x1234567), be32(-2)) << false;
    QTest::newRow("picture as written") << groupWith(sizedPicture(), be64(123.25), be64(123.25)) << true;
    // 64 million pixels would take about 256 MB at four bytes each, asked for by a record no
    // longer than the small one.
    QTest::newRow("picture of 8000 by 8000")
        << groupWith(sizedPicture(), be64(123.25) + be64(77.5), be64(8000) + be64(8000)) << false;
    QTest::newRow("path as written") << groupWith(twoPartLine(), be64(55.125) + be64(3) + be32(2), be64(55.125) + be64(3) + be32(2)) << true;
    // The path has four elements, so a start index of 0x40000 or -1 points outside them. Qt uses
    // this index to reach an element later on.
    QTest::newRow("path start past its elements")
        << groupWith(twoPartLine(), be64(55.125) + be64(3) + be32(2), be64(55.125) + be64(3) + be32(0x40000)) << false;
    QTest::newRow("path start negative")
        << groupWith(twoPartLine(), be64(55.125) + be64(3) + be32(2), be64(55.125) + be64(3) + be32(-1)) << false;
    QTest::newRow("path fill rule unknown")
        << groupWith(twoPartLine(), be64(55.125) + be64(3) + be32(2) + be32(0), be64(55.125) + be64(3) + be32(2) + be32(9))
        << false;
    QTest::newRow("path element not a number") << groupWith(twoPartLine(), be64(55.125), nan) << false;
    // The type of an element stands right before its x value; 1 is a line, and the enum ends at 3.
    QTest::newRow("path element type beyond the enum")
        << groupWith(twoPartLine(), be32(1) + be64(55.125), be32(0x7fffffff) + be64(55.125)) << false;
    QTest::newRow("svg with a huge address count")
        << hex("00000001 0000000d ffffffff 0000000000000000"
               "0000000000000000 0000000000000000 0000000000000000 0000000000000000"
               "0000000000000000 0000000000000000 01 00000000 7fffffff 00000000")
        << false;
}

// Sends each stream through both ways of reading: readItem, which makes the group itself, and load
// on a group that already exists.
void TestGroupStream::damagedStreamsAreRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, accepted);
    QDataStream in(bytes);
    pinStreamVersion(in);
    QScopedPointer<QGraphicsItem> back(ItemStream::readItem(in, 100));
    QCOMPARE(bool(back), accepted);
    // Result and status must agree: no item may come with an error, and no refusal may leave the
    // status at Ok.
    QCOMPARE(in.status() == QDataStream::Ok, accepted);
    if (!accepted)
        QCOMPARE(in.status(), QDataStream::ReadCorruptData);

    // A group that reads a damaged stream itself is left without any child.
    QItemGroup group;
    QDataStream again(bytes);
    pinStreamVersion(again);
    group.load(again);
    // Children read before the damage was met must be gone again, even though the first records
    // were whole.
    QCOMPARE(group.childItems().isEmpty(), !accepted);
}

void TestGroupStream::streamCutAtEveryByteIsRefused_data()
{
    QTest::addColumn<int>("which");
    QTest::newRow("every shape nested two deep") << 0;
    QTest::newRow("control inside a group") << 1;
    QTest::newRow("svg picture") << 2;
}

void TestGroupStream::streamCutAtEveryByteIsRefused()
{
    QFETCH(int, which);
    // Each branch fills this with a group whose records end differently: all shapes nested, a
    // control with a tail of its own, or a picture with two addresses.
    QScopedPointer<QItemGroup> group;
    if (which == 0) {
        group.reset(nestedEveryShape());
    } else if (which == 1) {
        auto *control = new TestControl();
        control->addToGroup(new QRectItem(QRectF(0, 0, 10, 10), nullptr));
        group.reset(groupOf({control, new QSimpleTextItem(QRectF(0, 0, 9, 9), QStringLiteral("x"))}, 199, {}, 4));
    } else {
        VectorPicture *svg = ItemStream::makeSvgItem(QStringLiteral("missing.svg"));
        svg->setData(VtlItemData::Addresses, QStringList{QStringLiteral("LW1"), QStringLiteral("LW2")});
        group.reset(groupOf({svg}, 100, QStringLiteral("s"), 2));
    }
    const QByteArray bytes = saved(group.data());
    // A picture cut short makes libpng print a read error on stderr for each such cut.
    for (int cut = 0; cut < bytes.size(); ++cut) {
        // Runs from the empty stream to one byte short of the whole, so every field is cut at its
        // start and in its middle.
        const QByteArray part = bytes.left(cut);
        QDataStream in(part);
        pinStreamVersion(in);
        QScopedPointer<QGraphicsItem> back(ItemStream::readItem(in, 100));
        // QDataStream itself reports ReadPastEnd when the data run out. The reader has to turn
        // that into ReadCorruptData, so callers have one status to test for. The message names the
        // cut, which leads to the field concerned.
        if (back || in.status() != QDataStream::ReadCorruptData)
            QFAIL(qPrintable(QStringLiteral("a stream cut after %1 of %2 bytes was accepted").arg(cut).arg(bytes.size())));
    }
}

// A picture built into the program is parsed once for all its items; a file on disk once
// until it changes; a source that is no file gets no picture.
void TestGroupStream::picturesShareOneRendererPerSource()
{
    const QString builtIn = QStringLiteral(":/btn/images/default.vvg");
    QScopedPointer<VectorPicture> a(ItemStream::makeSvgItem(builtIn)), b(ItemStream::makeSvgItem(builtIn));
    QVERIFY(a->renderer()->isValid());
    // Compares pointers, not contents: both items must hold the very same renderer.
    QCOMPARE(a->renderer(), b->renderer());
    QCOMPARE(ItemStream::svgSourcePath(b.data(), nullptr), builtIn);

    const QString file = env.path(QStringLiteral("p.svg"));
    // Opening with Truncate replaces the old text entirely. A failed QVERIFY in here leaves the
    // lambda only, and the test goes on.
    const auto write = [&file](int w) {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' width='%1' height='10'>"
                               "<rect width='%1' height='10'/></svg>").arg(w).toUtf8());
    };
    write(10);
    QScopedPointer<VectorPicture> c(ItemStream::makeSvgItem(file)), d(ItemStream::makeSvgItem(file));
    QCOMPARE(c->renderer(), d->renderer());
    QCOMPARE(c->boundingRect().width(), 10.0);
    // A later time and another size: the file is read again, the old items keep theirs.
    write(12345);
    QFile(file).setFileTime(QDateTime::currentDateTime().addSecs(10), QFileDevice::FileModificationTime);
    QScopedPointer<VectorPicture> e(ItemStream::makeSvgItem(file));
    // The old items still hold their renderer at this point, so its address can't have been reused
    // and different pointers do mean different renderers.
    QVERIFY(e->renderer() != c->renderer());
    QCOMPARE(e->boundingRect().width(), 12345.0);
    // Reading the changed file must not reach back into items made before: they keep the old
    // picture and its size.
    QCOMPARE(c->boundingRect().width(), 10.0);

    // A source that can't be read still gives an item with a renderer, only an invalid one. The
    // path is kept, so the item can still name its source when it is saved again.
    for (const QString &none : {QStringLiteral(":/no/such.vvg"), env.path(QStringLiteral("missing.svg"))}) {
        QScopedPointer<VectorPicture> m(ItemStream::makeSvgItem(none));
        QVERIFY(!m->renderer()->isValid());
        QCOMPARE(ItemStream::svgSourcePath(m.data(), nullptr), none);
    }
}

VTL_TEST_MAIN(TestGroupStream)
#include "tst_groupstream.moc"
