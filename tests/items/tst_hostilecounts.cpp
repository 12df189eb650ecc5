// Item streams arrive from files and from the clipboard: a count that the bytes cannot hold
// must be refused before anything is allocated for it.
#include <QPen>
#include "common/testmain.h"

#include "items/qarcitem.h"
#include "items/qelipseitem.h"
#include "items/qfoldlineitem.h"
#include "items/qfreelineitem.h"
#include "items/qlineitem.h"
#include "items/qpolygonitem.h"
#include "items/qrectitem.h"
#include "items/qroundedrect.h"
#include "core/memoryreader.h"
#include "core/vtlstream.h"

#include <QBuffer>
#include <QtEndian>
#include <QtTest>
#include <functional>

namespace {
template <typename Item>
QByteArray written(Item *item)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    pinStreamVersion(out);
    out << item;
    return bytes;
}

// The status of a read from any device and from the open's in-memory one, which decodes where
// the bytes lie; a status of its own (-1) when the two differ.
template <typename Item>
QDataStream::Status readBackHostilecounts(const QByteArray &bytes)
{
    QDataStream::Status status[2];
    for (int opened = 0; opened < 2; ++opened) {
        QBuffer buffer;
        buffer.setData(bytes);
        MemoryReader memory(bytes);
        QIODevice *device = opened ? static_cast<QIODevice *>(&memory) : &buffer;
        device->open(QIODevice::ReadOnly);
        QDataStream in(device);
        pinStreamVersion(in);
        Item item;
        in >> &item;
        status[opened] = in.status();
    }
    return status[0] == status[1] ? status[0] : QDataStream::Status(-1);
}

void putCount(QByteArray &bytes, int offset, quint32 count)
{
    qToBigEndian(count, bytes.data() + offset);
}

using Case = std::function<QDataStream::Status(quint32 count)>;

// The address list is the second-to-last field of these streams (the item id follows).
template <typename Item>
Case addressCountBeforeId()
{
    return [](quint32 count) {
        Item source;
        QByteArray bytes = written(&source);
        putCount(bytes, bytes.size() - 8, count);
        return readBackHostilecounts<Item>(bytes);
    };
}

// The line streams begin with their path.
template <typename Item>
Case leadingPathCount()
{
    return [](quint32 count) {
        Item source;
        QByteArray bytes = written(&source);
        putCount(bytes, 0, count);
        return readBackHostilecounts<Item>(bytes);
    };
}
} // namespace

Q_DECLARE_METATYPE(Case)

class TestHostileCounts : public QObject
{
    Q_OBJECT
private slots:
    void refused_data();
    void refused();
    void malformedPathRefused_data();
    void malformedPathRefused();
    void ellipseAnglesBounded();
};

void TestHostileCounts::refused_data()
{
    QTest::addColumn<Case>("corrupt");
    QTest::newRow("rectangle addresses") << addressCountBeforeId<QRectItem>();
    QTest::newRow("polygon addresses") << addressCountBeforeId<QPolygonItem>();
    QTest::newRow("line addresses") << addressCountBeforeId<QLineItem>();
    QTest::newRow("polyline addresses") << addressCountBeforeId<QFoldLineItem>();
    QTest::newRow("rounded rectangle addresses") << addressCountBeforeId<QRoundedRect>();
    QTest::newRow("arc addresses") << addressCountBeforeId<QArcItem>();
    QTest::newRow("line path") << leadingPathCount<QLineItem>();
    QTest::newRow("free line path") << leadingPathCount<QFreeLineItem>();
}

void TestHostileCounts::refused()
{
    QFETCH(Case, corrupt);
    // An honest empty list still reads; counts beyond the data are refused, not allocated.
    QCOMPARE(corrupt(0), QDataStream::Ok);
    for (quint32 count : {0x7fffffffu, 0xfffffffeu, 50000000u})
        QCOMPARE(corrupt(count), QDataStream::ReadCorruptData);
}

void TestHostileCounts::malformedPathRefused_data()
{
    QTest::addColumn<int>("element");
    QTest::addColumn<quint32>("type");
    QTest::newRow("curve without its data") << 2 << quint32(QPainterPath::CurveToElement);
    QTest::newRow("data without its curve") << 1 << quint32(QPainterPath::CurveToDataElement);
    QTest::newRow("type out of range") << 1 << 7u;
    QTest::newRow("first element not a move") << 0 << quint32(QPainterPath::LineToElement);
}

// Qt's path reader takes element types as they come; a path that Qt's own code would read
// past (a curve without its two data elements) must not reach the item.
void TestHostileCounts::malformedPathRefused()
{
    QFETCH(int, element);
    QFETCH(quint32, type);
    QLineItem source;
    QPainterPath path;
    path.moveTo(0, 0);
    path.lineTo(10, 10);
    path.lineTo(20, 0);
    source.setPath(path);
    QByteArray bytes = written(&source);
    QCOMPARE(readBackHostilecounts<QLineItem>(bytes), QDataStream::Ok);
    // The count, then 20 bytes an element: the type and two doubles.
    putCount(bytes, 4 + element * 20, type);
    QCOMPARE(readBackHostilecounts<QLineItem>(bytes), QDataStream::ReadCorruptData);
}

VTL_TEST_MAIN(TestHostileCounts)

// The angles are stored in degrees and kept in sixteenths: one beyond the geometry's bound
// (which would overflow on the way in) refuses the item, the bound itself still reads.
void TestHostileCounts::ellipseAnglesBounded()
{
    QElipseItem source(QRectF(0, 0, 40, 20));
    source.setSpanAngle(77);
    source.setStartAngle(55);
    const QByteArray bytes = written(&source);
    QByteArray marker(8, '\0');
    qToBigEndian(qint32(77), marker.data());
    qToBigEndian(qint32(55), marker.data() + 4);
    const int at = bytes.indexOf(marker);
    QVERIFY(at > 0);
    for (const int field : {0, 4}) {
        for (const qint32 angle : {qint32(0x7fffffff), qint32(-0x7fffffff - 1), qint32(32768), qint32(-40000)}) {
            QByteArray damaged = bytes;
            qToBigEndian(angle, damaged.data() + at + field);
            QCOMPARE(readBackHostilecounts<QElipseItem>(damaged), QDataStream::ReadCorruptData);
        }
        QByteArray edge = bytes;
        qToBigEndian(qint32(-32767), edge.data() + at + field);
        QCOMPARE(readBackHostilecounts<QElipseItem>(edge), QDataStream::Ok);
    }
    // Set from code, a huge angle is held at the bound instead of overflowing.
    QElipseItem direct(QRectF(0, 0, 40, 20));
    direct.setStartAngle(0x7fffffff);
    direct.setSpanAngle(-0x7fffffff - 1);
    QCOMPARE(direct.startAngle(), 32767);
    QCOMPARE(direct.spanAngle(), -32767);
}

#include "tst_hostilecounts.moc"
