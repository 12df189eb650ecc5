// A path read from the open's in-memory device is built where its bytes lie; from any other
// device it goes through Qt's own reader. Both must give the same path (elements, start of
// the last subpath, fill rule, and what a later edit appends to), status and position, for
// paths Qt's setters can make and for those only a stream holds, whole and cut at every byte.
#include "core/boundedread.h"
#include "core/memoryreader.h"
#include "common/testmain.h"

#include <QBuffer>
#include <QtTest>

#include <cmath>
#include <cstring>

namespace {

struct Element
{
    qint32 type;
    double x, y;
};

// A path as a stream holds it, which need not be one Qt's setters would make.
QByteArray raw(const QVector<Element> &elements, qint32 start, qint32 fillRule)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << qint32(elements.size());
    for (const Element &e : elements)
        out << e.type << e.x << e.y;
    out << start << fillRule;
    return bytes;
}

QByteArray written(const QPainterPath &path)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << path;
    return bytes;
}

struct Read
{
    QPainterPath path;
    QDataStream::Status status;
    qint64 pos;
    qint32 next = 0;
};

Read readFrom(QIODevice &device)
{
    device.open(QIODevice::ReadOnly);
    QDataStream in(&device);
    Read r;
    // A path of its own first, which the read must replace whatever happens.
    r.path.addRect(1, 2, 3, 4);
    in >> bounded(r.path);
    r.status = in.status();
    r.pos = device.pos();
    if (r.status == QDataStream::Ok)
        in >> r.next;
    return r;
}

bool sameElements(const QPainterPath &a, const QPainterPath &b)
{
    if (a.elementCount() != b.elementCount() || a.fillRule() != b.fillRule())
        return false;
    for (int i = 0; i < a.elementCount(); ++i) {
        const QPainterPath::Element ea = a.elementAt(i), eb = b.elementAt(i);
        if (ea.type != eb.type || std::memcmp(&ea.x, &eb.x, sizeof ea.x) != 0
            || std::memcmp(&ea.y, &eb.y, sizeof ea.y) != 0)
            return false;
    }
    return true;
}

// The same path now and after the same edit: an edit shows the start of the last subpath.
bool samePath(QPainterPath a, QPainterPath b)
{
    if (!sameElements(a, b) || written(a) != written(b) || a.boundingRect() != b.boundingRect())
        return false;
    a.lineTo(7.5, -3.25);
    b.lineTo(7.5, -3.25);
    a.closeSubpath();
    b.closeSubpath();
    return sameElements(a, b) && written(a) == written(b);
}

} // namespace

class TestPathRead : public QObject
{
    Q_OBJECT
private slots:
    void inPlaceReadsAsQtDoes_data();
    void inPlaceReadsAsQtDoes();
};

void TestPathRead::inPlaceReadsAsQtDoes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("accepted");
    enum : qint32 { M = 0, L = 1, C = 2, D = 3 };
    const qint32 odd = Qt::OddEvenFill, winding = Qt::WindingFill;

    QPainterPath polyline(QPointF(2, 3));
    polyline.lineTo(19.125, 7);
    polyline.lineTo(-11, 23.5);
    QTest::newRow("polyline") << written(polyline) << true;
    QPainterPath two = polyline;
    two.moveTo(40, 41);
    two.lineTo(42, 43);
    two.setFillRule(Qt::WindingFill);
    QTest::newRow("two subpaths, winding") << written(two) << true;
    QPainterPath curve(QPointF(0, 0));
    curve.cubicTo(QPointF(10, 0), QPointF(20, 5), QPointF(30, 30));
    curve.lineTo(30, 40);
    curve.closeSubpath();
    QTest::newRow("curve, closed") << written(curve) << true;
    QTest::newRow("a move alone") << raw({{M, 5, 6}}, 0, odd) << true;
    QTest::newRow("empty") << written(QPainterPath()) << true;
    // Only a stream holds these: repeated points, two moves in a row, a start that is not
    // the last move, a curve's data at its own points.
    QTest::newRow("repeated points") << raw({{M, 1, 1}, {L, 1, 1}, {L, 1, 1}, {C, 1, 1}, {D, 1, 1}, {D, 1, 1}}, 0, odd)
                                     << true;
    QTest::newRow("two moves in a row") << raw({{M, 1, 2}, {M, 3, 4}, {L, 5, 6}}, 1, odd) << true;
    QTest::newRow("start at the first move") << raw({{M, 1, 2}, {L, 3, 4}, {M, 5, 6}, {L, 7, 8}}, 0, winding)
                                             << true;
    QTest::newRow("start at a line") << raw({{M, 1, 2}, {L, 3, 4}, {L, 5, 6}}, 2, odd) << true;
    QTest::newRow("lines only after the start") << raw({{M, 0, 0}, {L, 1, 0}}, 0, odd) << true;
    QTest::newRow("negative zero") << raw({{M, -0.0, 0}, {L, 0, -0.0}}, 0, odd) << true;
    // Damage, refused the same way.
    QTest::newRow("curve without its data") << raw({{M, 0, 0}, {C, 1, 1}, {D, 2, 2}}, 0, odd) << false;
    QTest::newRow("first not a move") << raw({{L, 0, 0}, {L, 1, 1}}, 0, odd) << false;
    QTest::newRow("type out of range") << raw({{M, 0, 0}, {7, 1, 1}}, 0, odd) << false;
    QTest::newRow("start past the end") << raw({{M, 0, 0}, {L, 1, 1}}, 2, odd) << false;
    QTest::newRow("fill rule unknown") << raw({{M, 0, 0}, {L, 1, 1}}, 0, 2) << false;
    QTest::newRow("not finite") << raw({{M, 0, 0}, {L, std::nan(""), 1}}, 0, odd) << false;
    QTest::newRow("beyond the bound") << raw({{M, 0, 0}, {L, 1, 40000}}, 0, odd) << false;
}

void TestPathRead::inPlaceReadsAsQtDoes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, accepted);
    QByteArray whole = bytes;
    {
        QDataStream out(&whole, QIODevice::Append);
        out << qint32(77);   // what follows the path
    }
    for (int cut = int(whole.size()); cut >= 0; --cut) {
        const QByteArray part = whole.left(cut);
        QBuffer buffer;
        buffer.setData(part);
        const Read qt = readFrom(buffer);
        MemoryReader memory(part);
        const Read ours = readFrom(memory);
        const QByteArray where = "cut at " + QByteArray::number(cut);
        QVERIFY2(ours.status == qt.status && ours.pos == qt.pos && ours.next == qt.next, where.constData());
        QVERIFY2(samePath(ours.path, qt.path), where.constData());
        if (cut == whole.size()) {
            QCOMPARE(qt.status == QDataStream::Ok, accepted);
            if (accepted)
                QCOMPARE(qt.next, 77);
        }
    }
}

VTL_TEST_MAIN(TestPathRead)
#include "tst_pathread.moc"
