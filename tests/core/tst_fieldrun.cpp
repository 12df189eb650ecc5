// Runs of fixed-size fields read at once from the open's device: the same values, status and
// position as the stream's own operators, for every field type, byte order, precision and
// version, floats stored as doubles or in four bytes, every colour model, null, empty, short and damaged texts inside and at the end of a
// run, and runs cut at every byte; on other devices field by field.
#include "core/fieldrun.h"
#include "common/testmain.h"

#include <QBuffer>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <limits>

class TestFieldRun : public QObject
{
    Q_OBJECT
private slots:
    void readsAsTheStreamDoes_data();
    void readsAsTheStreamDoes();
    void runsBetweenFieldsReadFromWhereTheStreamIs();
    void otherDevicesAreReadFieldByField();
    void textsArePassedOverAsTheStreamReadsThem();
};

namespace {

struct Fields
{
    bool b = false;
    qint8 i8 = 0;
    quint8 u8 = 0;
    qint16 i16 = 0;
    quint16 u16 = 0;
    qint32 i32 = 0;
    quint32 u32 = 0;
    qint64 i64 = 0;
    quint64 u64 = 0;
    double d = 0;
    float f = 0;
    QPointF point;
    QRectF rect;
    QColor first, second;
    QString mid, text;
};

Fields stale()
{
    Fields f;
    f.b = true;
    f.i8 = 11;
    f.u8 = 12;
    f.i16 = 13;
    f.u16 = 14;
    f.i32 = 15;
    f.u32 = 16;
    f.i64 = 17;
    f.u64 = 18;
    f.d = 19.5;
    f.f = 29.5f;
    f.point = QPointF(20, 21);
    f.rect = QRectF(22, 23, 24, 25);
    f.first = f.second = QColor(26, 27, 28);
    f.mid = f.text = QStringLiteral("stale");
    return f;
}

bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool sameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool same(const Fields &a, const Fields &b)
{
    return a.b == b.b && a.i8 == b.i8 && a.u8 == b.u8 && a.i16 == b.i16 && a.u16 == b.u16 && a.i32 == b.i32
        && a.u32 == b.u32 && a.i64 == b.i64 && a.u64 == b.u64 && sameBits(a.d, b.d) && sameBits(a.f, b.f)
        && sameBits(a.point.x(), b.point.x()) && sameBits(a.point.y(), b.point.y())
        && sameBits(a.rect.x(), b.rect.x()) && sameBits(a.rect.y(), b.rect.y())
        && sameBits(a.rect.width(), b.rect.width()) && sameBits(a.rect.height(), b.rect.height())
        && a.first == b.first && a.first.spec() == b.first.spec() && a.second == b.second
        && a.second.spec() == b.second.spec() && a.text == b.text && a.text.isNull() == b.text.isNull()
        && a.mid == b.mid && a.mid.isNull() == b.mid.isNull();
}

void setUp(QDataStream &s, int version, QDataStream::ByteOrder order, QDataStream::FloatingPointPrecision precision)
{
    s.setVersion(version);
    s.setByteOrder(order);
    s.setFloatingPointPrecision(precision);
}

} // namespace

void TestFieldRun::readsAsTheStreamDoes_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("order");
    QTest::addColumn<int>("precision");
    QTest::addColumn<QColor>("first");
    QTest::addColumn<QColor>("second");
    QTest::addColumn<QString>("text");
    const int big = QDataStream::BigEndian, little = QDataStream::LittleEndian;
    const int dbl = QDataStream::DoublePrecision, sgl = QDataStream::SinglePrecision;
    const QColor rgb = QColor::fromRgba64(0x1234, 0x5678, 0x9abc, 0xdef0);
    QTest::newRow("project streams, rgb") << int(QDataStream::Qt_4_6) << big << dbl << rgb << QColor(10, 20, 30)
                                          << QStringLiteral("Gr\u00fc\u00dfe, \u753b\u9762");
    QTest::newRow("little endian") << int(QDataStream::Qt_4_6) << little << dbl << rgb << QColor(Qt::red)
                                   << QStringLiteral("LW100");
    QTest::newRow("hsv and cmyk") << int(QDataStream::Qt_4_6) << big << dbl << QColor::fromHsv(359, 12, 200, 7)
                                  << QColor::fromCmyk(1, 2, 3, 4, 5) << QString();
    QTest::newRow("hsl and extended") << int(QDataStream::Qt_6_0) << big << dbl << QColor::fromHsl(17, 40, 90)
                                      << QColor::fromRgbF(1.5f, -0.25f, 0.5f) << QStringLiteral("");
    QTest::newRow("invalid colour") << int(QDataStream::Qt_4_6) << big << dbl << QColor() << rgb << QStringLiteral("x");
    QTest::newRow("single precision") << int(QDataStream::Qt_4_6) << big << sgl << rgb << QColor(1, 2, 3)
                                      << QStringLiteral("ab");
    QTest::newRow("version 6 colours") << int(QDataStream::Qt_3_3) << big << dbl << QColor(9, 8, 7) << rgb
                                       << QStringLiteral("LB0");
}

void TestFieldRun::readsAsTheStreamDoes()
{
    QFETCH(int, version);
    QFETCH(int, order);
    QFETCH(int, precision);
    QFETCH(QColor, first);
    QFETCH(QColor, second);
    QFETCH(QString, text);
    const auto byteOrder = QDataStream::ByteOrder(order);
    const auto fp = QDataStream::FloatingPointPrecision(precision);

    QByteArray bytes;
    int colourAt = 0, textAt = 0, midAt = 0;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        setUp(out, version, byteOrder, fp);
        out << true << qint8(-5) << quint8(250);
        midAt = int(bytes.size());
        out << text << qint16(-12345) << quint16(54321) << qint32(-123456789)
            << quint32(3456789012u) << qint64(-1234567890123456789LL) << quint64(12345678901234567890ULL)
            << std::numeric_limits<double>::quiet_NaN() << 1.1f << QPointF(-0.0, 1e300) << QRectF(1.5, -2.25, 1e-300, 7);
        colourAt = int(bytes.size());
        out << first << second;
        textAt = int(bytes.size());
        out << text;
        out << qint32(77);   // what follows the run
    }
    // A stored boolean other than 1 and an rgb colour with a pad are read as the stream reads them.
    QByteArray odd = bytes;
    odd[0] = char(2);
    if (version >= QDataStream::Qt_4_0)
        odd[colourAt + 10] = char(1);
    // A text of an odd byte count is damage.
    QByteArray oddText = bytes;
    oddText[textAt + 3] = char(oddText[textAt + 3] | 1);
    QByteArray oddMid = bytes;
    oddMid[midAt + 3] = char(oddMid[midAt + 3] | 1);

    for (const QByteArray &source : {bytes, odd, oddText, oddMid}) {
        for (int cut = 0; cut <= source.size(); ++cut) {
            const QByteArray part = source.left(cut);
            // Both start from values of their own, which every field read must replace.
            Fields theirs = stale(), ours = stale();
            QDataStream a(part);
            setUp(a, version, byteOrder, fp);
            a >> theirs.b >> theirs.i8 >> theirs.u8 >> theirs.mid >> theirs.i16 >> theirs.u16 >> theirs.i32 >> theirs.u32
                >> theirs.i64 >> theirs.u64 >> theirs.d >> theirs.f >> theirs.point >> theirs.rect >> theirs.first >> theirs.second
                >> theirs.text;
            MemoryReader device(part);
            device.open(QIODevice::ReadOnly);
            QDataStream b(&device);
            setUp(b, version, byteOrder, fp);
            FieldRun::read(b, ours.b, ours.i8, ours.u8, ours.mid, ours.i16, ours.u16, ours.i32, ours.u32, ours.i64, ours.u64,
                           ours.d, ours.f, ours.point, ours.rect, ours.first, ours.second, ours.text);
            const QByteArray where = QByteArray("cut at ") + QByteArray::number(cut);
            QVERIFY2(same(ours, theirs), where.constData());
            QCOMPARE(b.status(), a.status());
            QCOMPARE(device.pos(), a.device()->pos());
            if (cut == source.size() && b.status() == QDataStream::Ok) {
                qint32 next = 0;
                b >> next;
                QCOMPARE(next, 77);
            }
        }
    }
}

// Runs read after fields the stream read itself, one right after another and after a peek,
// each from where the stream stands: the same values, status and position as the stream's own
// reads, cut at every byte.
void TestFieldRun::runsBetweenFieldsReadFromWhereTheStreamIs()
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_4_6);
        // The first number reads as the length of a text: a run read from the start of the bytes
        // would decode, wrongly, rather than fall back to the stream.
        out << qint32(4) << QStringLiteral("first run") << quint16(41) << 2.5 << qint8(-3) << QStringLiteral("second")
            << qint64(1) << QPointF(6, -8) << quint32(99) << QStringLiteral("end");
    }
    struct Read
    {
        qint32 a = 1;
        QString b = QStringLiteral("x");
        quint16 c = 2;
        double d = 3;
        qint8 e = 4;
        QString f = QStringLiteral("y");
        qint64 g = 5;
        QPointF h{7, 7};
        quint32 i = 6;
        QString j = QStringLiteral("z");
        bool operator==(const Read &o) const
        {
            return a == o.a && b == o.b && c == o.c && d == o.d && e == o.e && f == o.f && g == o.g && h == o.h
                && i == o.i && j == o.j;
        }
    };
    for (int cut = 0; cut <= bytes.size(); ++cut) {
        const QByteArray part = bytes.left(cut);
        Read theirs, ours;
        QDataStream a(part);
        a.setVersion(QDataStream::Qt_4_6);
        a >> theirs.a >> theirs.b >> theirs.c >> theirs.d >> theirs.e >> theirs.f >> theirs.g >> theirs.h >> theirs.i
            >> theirs.j;
        MemoryReader device(part);
        device.open(QIODevice::ReadOnly);
        QDataStream b(&device);
        b.setVersion(QDataStream::Qt_4_6);
        b >> ours.a;
        FieldRun::read(b, ours.b, ours.c);
        FieldRun::read(b, ours.d, ours.e, ours.f);
        device.peek(3);
        b >> ours.g;
        FieldRun::read(b, ours.h, ours.i, ours.j);
        const QByteArray where = QByteArray("cut at ") + QByteArray::number(cut);
        QVERIFY2(ours == theirs, where.constData());
        QCOMPARE(b.status(), a.status());
        QCOMPARE(device.pos(), a.device()->pos());
    }
}

// A device that counts the reads it is asked for.
class CountingBuffer : public QBuffer
{
public:
    int reads = 0;

protected:
    qint64 readData(char *data, qint64 size) override
    {
        ++reads;
        return QBuffer::readData(data, size);
    }
};

void TestFieldRun::otherDevicesAreReadFieldByField()
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << qint32(1) << true << 2.5 << QPointF(3, 4);
    }
    CountingBuffer device;
    device.setData(bytes);
    device.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    QDataStream in(&device);
    qint32 n = 0;
    bool b = false;
    double d = 0;
    QPointF p;
    FieldRun::read(in, n, b, d, p);
    QCOMPARE(device.reads, 5);
    QCOMPARE(n, 1);
    QCOMPARE(p, QPointF(3, 4));
    QCOMPARE(in.status(), QDataStream::Ok);
}

// A text or a list of texts passed over ends where the stream's own read of it ends, and only
// where that read succeeds: null, empty and whole texts, in either byte order; an odd length
// or one beyond the bytes is refused, and so is a list with any such text or cut anywhere.
void TestFieldRun::textsArePassedOverAsTheStreamReadsThem()
{
    const QStringList texts = {QString(), QString(""), "LW1", QString(200, QChar(0x4e2d))};
    for (const auto order : {QDataStream::BigEndian, QDataStream::LittleEndian}) {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setByteOrder(order);
        out << texts << qint32(7);
        for (int n = 0; n <= bytes.size(); ++n) {
            const QByteArray cut = bytes.left(n);
            QDataStream in(cut);
            in.setByteOrder(order);
            QStringList read;
            in >> read;
            FieldRun::detail::Memory list{cut.constData(), cut.constData() + cut.size(), order == QDataStream::BigEndian};
            const bool passed = FieldRun::detail::skipTextList(list);
            QCOMPARE(passed, in.status() == QDataStream::Ok);
            if (passed)
                QCOMPARE(list.at - cut.constData(), in.device()->pos());
        }
        // Each text alone, and a text of an odd length.
        QDataStream in(bytes);
        in.setByteOrder(order);
        FieldRun::detail::Memory m{bytes.constData() + 4, bytes.constData() + bytes.size(), order == QDataStream::BigEndian};
        in.skipRawData(4);
        for (int i = 0; i < texts.size(); ++i) {
            QString text;
            in >> text;
            QVERIFY(FieldRun::detail::skipText(m));
            QCOMPARE(m.at - bytes.constData(), in.device()->pos());
        }
        const char odd[] = {0, 0, 0, 3, 0, 'a', 0};
        FieldRun::detail::Memory oddText{odd, odd + sizeof odd, true};
        QVERIFY(!FieldRun::detail::skipText(oddText));
    }
}

VTL_TEST_MAIN(TestFieldRun)
#include "tst_fieldrun.moc"
