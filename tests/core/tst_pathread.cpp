// A path and a list of texts read from the open's in-memory device are decoded where their
// bytes lie; from any other device they go through Qt's own readers. Both must give the same
// path (elements, start of the last subpath, fill rule, and what a later edit appends to) or
// list (null and empty texts apart), status and position, for what Qt's writers make and for
// what only a stream holds, whole and cut at every byte.
#include "core/boundedread.h"
#include "core/memoryreader.h"
#include "common/testmain.h"

#include <QBuffer>
#include <QtTest>

#include <cmath>
#include <cstring>

namespace {

struct PathElement
{
    qint32 type;
    double x, y;
};

// A path as a stream holds it, which need not be one Qt's setters would make.
QByteArray rawPath(const QVector<PathElement> &elements, qint32 start, qint32 fillRule)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << qint32(elements.size());
    for (const PathElement &e : elements)
        out << e.type << e.x << e.y;
    out << start << fillRule;
    return bytes;
}

QByteArray pathBytes(const QPainterPath &path)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << path;
    return bytes;
}

struct PathReadResult
{
    QPainterPath path;
    QDataStream::Status status;
    qint64 pos;
    qint32 next = 0;
};

PathReadResult readPathFrom(QIODevice &device)
{
    device.open(QIODevice::ReadOnly);
    QDataStream in(&device);
    PathReadResult r;
    // A path of its own first, which the read must replace whatever happens.
    r.path.addRect(1, 2, 3, 4);
    in >> bounded(r.path);
    r.status = in.status();
    r.pos = device.pos();
    if (r.status == QDataStream::Ok)
        in >> r.next;
    return r;
}

bool samePathElements(const QPainterPath &a, const QPainterPath &b)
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
    if (!samePathElements(a, b) || pathBytes(a) != pathBytes(b) || a.boundingRect() != b.boundingRect())
        return false;
    a.lineTo(7.5, -3.25);
    b.lineTo(7.5, -3.25);
    a.closeSubpath();
    b.closeSubpath();
    return samePathElements(a, b) && pathBytes(a) == pathBytes(b);
}

} // namespace

class TestPathRead : public QObject
{
    Q_OBJECT
private slots:
    void inPlaceReadsAsQtDoes_data();
    void inPlaceReadsAsQtDoes();
    void listInPlaceReadsAsQtDoes_data();
    void listInPlaceReadsAsQtDoes();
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
    QTest::newRow("polyline") << pathBytes(polyline) << true;
    QPainterPath two = polyline;
    two.moveTo(40, 41);
    two.lineTo(42, 43);
    two.setFillRule(Qt::WindingFill);
    QTest::newRow("two subpaths, winding") << pathBytes(two) << true;
    QPainterPath curve(QPointF(0, 0));
    curve.cubicTo(QPointF(10, 0), QPointF(20, 5), QPointF(30, 30));
    curve.lineTo(30, 40);
    curve.closeSubpath();
    QTest::newRow("curve, closed") << pathBytes(curve) << true;
    QTest::newRow("a move alone") << rawPath({{M, 5, 6}}, 0, odd) << true;
    QTest::newRow("empty") << pathBytes(QPainterPath()) << true;
    // Only a stream holds these: repeated points, two moves in a row, a start that is not
    // the last move, a curve's data at its own points.
    QTest::newRow("repeated points") << rawPath({{M, 1, 1}, {L, 1, 1}, {L, 1, 1}, {C, 1, 1}, {D, 1, 1}, {D, 1, 1}}, 0, odd)
                                     << true;
    QTest::newRow("two moves in a row") << rawPath({{M, 1, 2}, {M, 3, 4}, {L, 5, 6}}, 1, odd) << true;
    QTest::newRow("start at the first move") << rawPath({{M, 1, 2}, {L, 3, 4}, {M, 5, 6}, {L, 7, 8}}, 0, winding)
                                             << true;
    QTest::newRow("start at a line") << rawPath({{M, 1, 2}, {L, 3, 4}, {L, 5, 6}}, 2, odd) << true;
    QTest::newRow("lines only after the start") << rawPath({{M, 0, 0}, {L, 1, 0}}, 0, odd) << true;
    QTest::newRow("negative zero") << rawPath({{M, -0.0, 0}, {L, 0, -0.0}}, 0, odd) << true;
    // Damage, refused the same way.
    QTest::newRow("curve without its data") << rawPath({{M, 0, 0}, {C, 1, 1}, {D, 2, 2}}, 0, odd) << false;
    QTest::newRow("first not a move") << rawPath({{L, 0, 0}, {L, 1, 1}}, 0, odd) << false;
    QTest::newRow("type out of range") << rawPath({{M, 0, 0}, {7, 1, 1}}, 0, odd) << false;
    QTest::newRow("start past the end") << rawPath({{M, 0, 0}, {L, 1, 1}}, 2, odd) << false;
    QTest::newRow("fill rule unknown") << rawPath({{M, 0, 0}, {L, 1, 1}}, 0, 2) << false;
    QTest::newRow("not finite") << rawPath({{M, 0, 0}, {L, std::nan(""), 1}}, 0, odd) << false;
    QTest::newRow("beyond the bound") << rawPath({{M, 0, 0}, {L, 1, 40000}}, 0, odd) << false;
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
        const PathReadResult qt = readPathFrom(buffer);
        MemoryReader memory(part);
        const PathReadResult ours = readPathFrom(memory);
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

void TestPathRead::listInPlaceReadsAsQtDoes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const auto list = [](const QStringList &l) {
        QByteArray b;
        QDataStream out(&b, QIODevice::WriteOnly);
        out << l;
        return b;
    };
    QTest::newRow("empty") << list({});
    QTest::newRow("addresses") << list({QStringLiteral("LW100"), QStringLiteral("[PLC1]D7"), QStringLiteral("LB3")});
    QTest::newRow("null, empty and wide texts")
        << list({QString(), QStringLiteral(""), QStringLiteral("\u753b\u9762 1"), QString()});
    QByteArray odd = list({QStringLiteral("ab"), QStringLiteral("cd")});
    odd[4 + 3] = char(3);   // the first text's length, odd
    QTest::newRow("a text of odd length") << odd;
    QByteArray many = list({QStringLiteral("ab")});
    many[3] = char(2);   // a count beyond the texts there
    QTest::newRow("fewer texts than counted") << many;
}

void TestPathRead::listInPlaceReadsAsQtDoes()
{
    QFETCH(QByteArray, bytes);
    QByteArray whole = bytes;
    {
        QDataStream out(&whole, QIODevice::Append);
        out << qint32(77);
    }
    for (int cut = int(whole.size()); cut >= 0; --cut) {
        const QByteArray part = whole.left(cut);
        QStringList lists[2] = {{QStringLiteral("stale")}, {QStringLiteral("stale")}};
        QDataStream::Status status[2];
        qint64 pos[2];
        qint32 next[2] = {0, 0};
        QBuffer buffer;
        buffer.setData(part);
        MemoryReader memory(part);
        QIODevice *devices[2] = {&buffer, &memory};
        for (int i = 0; i < 2; ++i) {
            devices[i]->open(QIODevice::ReadOnly);
            QDataStream in(devices[i]);
            in >> bounded(lists[i]);
            status[i] = in.status();
            pos[i] = devices[i]->pos();
            if (status[i] == QDataStream::Ok)
                in >> next[i];
        }
        const QByteArray where = "cut at " + QByteArray::number(cut);
        QVERIFY2(status[0] == status[1] && pos[0] == pos[1] && next[0] == next[1], where.constData());
        QVERIFY2(lists[0] == lists[1], where.constData());
        for (int t = 0; t < lists[0].size(); ++t)
            QVERIFY2(lists[0].at(t).isNull() == lists[1].at(t).isNull(), where.constData());
    }
}

VTL_TEST_MAIN(TestPathRead)
#include "tst_pathread.moc"
