// The in-memory device the open reads a project through: the same bytes, positions and ends
// as a QBuffer over the same bytes, through reads that cross its buffer, peeks and seeks; and
// the one a save writes through: a QBuffer's bytes, after seeks back and over the end too.
#include "core/memoryreader.h"
#include "common/testmain.h"

#include <QBuffer>
#include <QDataStream>
#include <QtTest>

#include <functional>

class TestMemoryReader : public QObject
{
    Q_OBJECT
private slots:
    void readsAsAQBufferDoes();
    void streamsReadTheSameFields();
    void writesAsAQBufferDoes();
};

namespace {
// 40,000 bytes, more than QIODevice buffers at once, no two neighbours alike.
QByteArray sample()
{
    QByteArray bytes(40000, Qt::Uninitialized);
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i * 7 + i / 251) & 0xff);
    return bytes;
}
} // namespace

void TestMemoryReader::readsAsAQBufferDoes()
{
    const QByteArray bytes = sample();
    MemoryReader ours(bytes);
    QBuffer theirs;
    theirs.setData(bytes);
    QVERIFY(ours.open(QIODevice::ReadOnly));
    QVERIFY(theirs.open(QIODevice::ReadOnly));
    QCOMPARE(ours.size(), qint64(bytes.size()));
    QVERIFY(!ours.isSequential());
    QCOMPARE(ours.write("x", 1), qint64(-1));

    // Each step: seek to (-1: stay), peek n, then read n.
    struct Step { qint64 seek; qint64 peek; qint64 read; };
    const Step steps[] = {
        {-1, 4, 4},         {-1, 0, 1},        {-1, 3, 16381},   // to the end of the first buffer
        {-1, 2, 2},         {-1, 16384, 20},   {10, 4, 8},       // back inside what was read
        {16383, 8, 3},      {-1, 1, 40000},    {39998, 4, 4},    // across an end
        {40000, 1, 1},      {0, 0, 100},       {20000, 5, 1},    // at the end, back to the start
        {19999, 2, 2},      {-1, 16385, 16385}, {-1, 9, 9},
    };
    for (const Step &step : steps) {
        if (step.seek >= 0) {
            QCOMPARE(ours.seek(step.seek), theirs.seek(step.seek));
        }
        QCOMPARE(ours.peek(step.peek), theirs.peek(step.peek));
        QCOMPARE(ours.pos(), theirs.pos());
        QCOMPARE(ours.read(step.read), theirs.read(step.read));
        QCOMPARE(ours.pos(), theirs.pos());
        QCOMPARE(ours.bytesAvailable(), theirs.bytesAvailable());
        QCOMPARE(ours.atEnd(), theirs.atEnd());
    }
    QVERIFY(!ours.seek(-1));
}

void TestMemoryReader::streamsReadTheSameFields()
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        for (int i = 0; i < 3000; ++i)
            out << qint32(i * 31) << quint8(i) << double(i) / 8 << QStringLiteral("text %1").arg(i) << bool(i & 1);
    }
    MemoryReader device(bytes);
    QVERIFY(device.open(QIODevice::ReadOnly));
    QDataStream in(&device);
    for (int i = 0; i < 3000; ++i) {
        qint32 n = 0;
        quint8 b = 0;
        double d = 0;
        QString s;
        bool odd = false;
        in >> n >> b >> d >> s >> odd;
        QCOMPARE(n, qint32(i * 31));
        QCOMPARE(b, quint8(i));
        QCOMPARE(d, double(i) / 8);
        QCOMPARE(s, QStringLiteral("text %1").arg(i));
        QCOMPARE(odd, bool(i & 1));
    }
    QVERIFY(in.atEnd());
    QCOMPARE(in.status(), QDataStream::Ok);
    qint32 past = 0;
    in >> past;
    QCOMPARE(in.status(), QDataStream::ReadPastEnd);
}

void TestMemoryReader::writesAsAQBufferDoes()
{
    const QByteArray text = sample();
    QByteArray theirs("kept"), ours("kept");
    QBuffer buffer(&theirs);
    MemoryWriter writer(ours);
    // Both start at the beginning of what is there, as a write-only QBuffer does.
    QVERIFY(buffer.open(QIODevice::WriteOnly) && writer.open(QIODevice::WriteOnly));
    QCOMPARE(theirs, ours);
    const auto both = [&](const std::function<void(QIODevice &)> &step) {
        step(buffer);
        step(writer);
        QCOMPARE(writer.size(), buffer.size());
        // The array is the writer's until it is finished; writing goes on after.
        writer.finish();
        QCOMPARE(ours, theirs);
        QCOMPARE(writer.pos(), buffer.pos());
        QCOMPARE(writer.size(), buffer.size());
    };
    both([](QIODevice &d) {
        QDataStream out(&d);
        out << qint32(-7) << 2.5 << QStringLiteral("LW100") << true;
    });
    both([&](QIODevice &d) { QCOMPARE(d.write(text), text.size()); });
    both([](QIODevice &d) { QVERIFY(d.seek(3)); });
    both([](QIODevice &d) { QCOMPARE(d.write("over", 4), 4); });
    both([&](QIODevice &d) { QVERIFY(d.seek(d.size() - 2)); });
    both([](QIODevice &d) { QCOMPARE(d.write("past the end", 12), 12); });
    both([](QIODevice &d) { QCOMPARE(d.write("", 0), 0); });
    QCOMPARE(writer.read(1), QByteArray());
}

VTL_TEST_MAIN(TestMemoryReader)
#include "tst_memoryreader.moc"
