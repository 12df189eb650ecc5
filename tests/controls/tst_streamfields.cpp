// Every control kind and every shape, field by field through its own stream code: the reads
// of its load (logged at the device) are the fields; each one in turn gets a value that
// differs from the default and from its neighbours, and the item must read it and write it
// back where it was. A field read into the wrong member, dropped on load, or written from
// a default keeps no value of its own and is named with its offset.
#include "common/testenv.h"
#include "common/testmain.h"
#include "common/itembytes.h"
#include "controlfixture.h"
#include "controls/dropdown/dropdownlistitem.h"
#include "controls/mfbutton/mfbtnitem.h"
#include "items/itemkinds.h"
#include "items/itemstream.h"
#include "items/qarcbasicitem.h"
#include "items/qarcitem.h"
#include "items/qelipsebasicitem.h"
#include "items/qelipseitem.h"
#include "items/qfoldlinebasicitem.h"
#include "items/qfoldlineitem.h"
#include "items/qfreelinebasicitem.h"
#include "items/qfreelineitem.h"
#include "items/qlinebasicitem.h"
#include "items/qlinecirclebasicitem.h"
#include "items/qlinecircleitem.h"
#include "items/qlineitem.h"
#include "items/qpixmapitem.h"
#include "items/qpolygonbasicitem.h"
#include "items/qpolygonitem.h"
#include "items/qrectbasicitem.h"
#include "items/qrectitem.h"
#include "items/qroundedrect.h"
#include "items/qroundedrectbasic.h"
#include "items/qsimpletextitem.h"

#include <QBuffer>
#include <QHash>
#include <QSet>
#include <QtEndian>
#include <QtTest>

#include "core/memoryreader.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>

namespace {

struct FieldRead
{
    qint64 at;
    qint64 size;
    bool operator==(const FieldRead &o) const { return at == o.at && size == o.size; }
};

// A buffer that notes every read its stream makes; unbuffered, so each read is one field
// (a number, or the characters of a text).
class FieldLogBuffer : public QBuffer
{
public:
    QVector<FieldRead> reads;

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 at = pos();
        const qint64 got = QBuffer::readData(data, maxSize);
        if (got > 0)
            reads.append({at, got});
        return got;
    }
};

struct LoadResult
{
    std::unique_ptr<QGraphicsItem> item;
    QVector<FieldRead> reads;
    bool ok = false;
};

LoadResult loadLogged(const QByteArray &bytes, int code)
{
    LoadResult r;
    FieldLogBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    QDataStream in(&buffer);
    pinStreamVersion(in);
    r.item.reset(ItemStream::readItem(in, code));
    r.reads = buffer.reads;
    r.ok = r.item && in.status() == QDataStream::Ok && buffer.atEnd();
    return r;
}

// The same stream read as an open reads it: through its in-memory device, which takes runs of
// fixed-size fields at once.
struct OpenRead
{
    std::unique_ptr<QGraphicsItem> item;
    QDataStream::Status status = QDataStream::Ok;
    qint64 pos = 0;
};

OpenRead loadAsOpened(const QByteArray &bytes, int code)
{
    OpenRead r;
    MemoryReader device(bytes);
    device.open(QIODevice::ReadOnly);
    QDataStream in(&device);
    pinStreamVersion(in);
    r.item.reset(ItemStream::readItem(in, code));
    r.status = in.status();
    r.pos = device.pos();
    return r;
}

quint64 beValue(const QByteArray &b)
{
    quint64 v = 0;
    for (char c : b)
        v = (v << 8) | quint8(c);
    return v;
}

QByteArray beBytes(quint64 v, int size)
{
    QByteArray b(size, '\0');
    for (int i = size - 1; i >= 0; --i, v >>= 8)
        b[i] = char(v & 0xff);
    return b;
}

// Values a field of this size may take in place of its own: first one that differs from
// every other field's (serial), then near ones for fields with a small range.
QVector<QByteArray> otherValues(const QByteArray &now, int serial)
{
    QVector<QByteArray> out;
    const int n = int(now.size());
    const quint64 v = beValue(now);
    switch (n) {
    case 1:
        out << beBytes(v ^ 1, 1) << beBytes(v + 1, 1) << beBytes(v - 1, 1) << beBytes(v + 2, 1);
        break;
    case 2:
    case 4:
        out << beBytes(v + quint64(serial), n) << beBytes(v + 1, n) << beBytes(v + 2, n);
        // Not 0 to -1: that is a null text's length, which reads back as the empty text.
        if (v != 0)
            out << beBytes(v - 1, n);
        break;
    case 8: {
        double d;
        const quint64 bits = v;
        std::memcpy(&d, &bits, 8);
        if (std::isfinite(d)) {
            for (double nd : {d + 0.5 + serial, d + 1.0, d - 1.0, d + 0.25}) {
                quint64 nb;
                std::memcpy(&nb, &nd, 8);
                out << beBytes(nb, 8);
            }
        }
        out << beBytes(v + quint64(serial), 8) << beBytes(v + 1, 8);
        break;
    }
    default: {
        // The characters of a text: each UTF-16 unit moved by the serial.
        QByteArray t = now;
        for (int i = 1; i < t.size(); i += 2)
            t[i] = char('A' + (quint8(t[i]) + serial) % 26);
        if (t != now)
            out << t;
        QByteArray u = now;
        u[u.size() - 1] = char(quint8(u[u.size() - 1]) ^ 1);
        out << u;
        break;
    }
    }
    return out;
}

// Fields (by their place among the reads of the new item's stream) that the writer does
// not take from the field read: the arc's path points, rebuilt from its angles; the pen's
// and brush's parts that a shape keeps in other members; counts written from the list they
// count; a pixmap's PNG bytes, which a change makes another picture.
QSet<int> derivedFields(const QByteArray &name)
{
    static const QHash<QByteArray, QSet<int>> table = {
        {"rect basic", {32}},
        {"ellipse", {15}},
        {"ellipse basic", {15, 37}},
        {"line", {12, 15}},
        {"line basic", {12, 15, 29}},
        {"fold line", {12, 15}},
        {"fold line basic", {12, 15, 29}},
        {"free line", {12, 15}},
        {"free line basic", {12, 15, 29}},
        {"line circle", {1, 4}},
        {"line circle basic", {1, 4, 18}},
        {"polygon", {8, 24}},
        {"polygon basic", {8, 24, 35}},
        {"rounded rect basic", {85}},
        {"arc", {2, 3, 4, 5, 6, 8, 9, 11, 12, 14, 15, 17, 18, 20, 21, 23, 24, 25, 26, 34, 41, 47, 56}},
        {"arc basic", {2, 3, 4, 5, 6, 8, 9, 11, 12, 14, 15, 17, 18, 20, 21, 23, 24, 25, 26, 34, 41, 47, 56, 61}},
        {"text", {12, 13}},
        {"pixmap", {1, 2, 5, 10, 11, 12}},
        // The data display's picture kind: an empty picture path makes it 3 (no picture).
        {"control 12", {51}},
        {"control 16", {51}},
        {"control 17", {51}},
        {"control 43", {51}},
        // The animation's two words that are not used: read past, written as 0.
        {"control 22", {52, 54}},
        // The message display's state count, kept equal to its state records.
        {"control 35", {65}},
        // The first operation's value-from-address flag: its only other value drops the
        // address after it, so a value that keeps the fields that follow is no flag.
        {"control 38", {89}},
        // The drop-down list's state count, taken from its states, and its style count, one.
        {"control 39", {50, 80}},
        // The history trend's curve count, written twice from the one count.
        {"control 47", {65}},
    };
    return table.value(name);
}

struct StreamCase
{
    const char *name;
    int code;
    std::function<QGraphicsItem *()> make;
};

template <class T>
QGraphicsItem *shapeWithRect()
{
    auto *s = new T();
    s->setRect(QRectF(3, 5, 41, 17));
    return s;
}

template <class T>
QGraphicsItem *pathShape()
{
    auto *s = new T();
    QPainterPath path(QPointF(2, 3));
    path.lineTo(19, 7);
    path.lineTo(11, 23);
    s->setPath(path);
    return s;
}

template <class T>
QGraphicsItem *polygonShape()
{
    auto *s = new T();
    s->setPolygon(QPolygonF({QPointF(2, 3), QPointF(19, 7), QPointF(11, 23)}));
    return s;
}

// Lists that are empty on a new control get entries, so their entries' fields are walked
// too; which fields an entry has is still the stream's own business.
void seedLists(QItemGroup *g)
{
    if (auto *b = dynamic_cast<MfBtnItem *>(g)) {
        MfBtnOperation a;
        a.kind = 2;
        a.valueFromAddress = true;
        MfBtnOperation c;
        c.kind = 3;
        b->operationList = {a, c};
    } else if (auto *d = dynamic_cast<DropDownListItem *>(g)) {
        DropDownState one;
        one.texts = {QString("x")};
        DropDownState two;
        two.texts = {QString("y")};
        d->states = {one, two};
        d->stateCount = 2;
    }
}

QVector<StreamCase> streamCases()
{
    QVector<StreamCase> cases;
    cases.append({"rect", QRectItem::Type, [] { return shapeWithRect<QRectItem>(); }});
    cases.append({"rect basic", QRectBasicItem::Type, [] { return shapeWithRect<QRectBasicItem>(); }});
    cases.append({"ellipse", QElipseItem::Type, [] { return shapeWithRect<QElipseItem>(); }});
    cases.append({"ellipse basic", QElipseBasicItem::Type, [] { return shapeWithRect<QElipseBasicItem>(); }});
    cases.append({"line", QLineItem::Type, [] { return pathShape<QLineItem>(); }});
    cases.append({"line basic", QLineBasicItem::Type, [] { return pathShape<QLineBasicItem>(); }});
    cases.append({"fold line", QFoldLineItem::Type, [] { return pathShape<QFoldLineItem>(); }});
    cases.append({"fold line basic", QFoldLineBasicItem::Type, [] { return pathShape<QFoldLineBasicItem>(); }});
    cases.append({"free line", QFreeLineItem::Type, [] { return pathShape<QFreeLineItem>(); }});
    cases.append({"free line basic", QFreeLineBasicItem::Type, [] { return pathShape<QFreeLineBasicItem>(); }});
    cases.append({"line circle", QLineCircleItem::Type, [] { return new QLineCircleItem(); }});
    cases.append({"line circle basic", QLineCircleBasicItem::Type, [] { return new QLineCircleBasicItem(); }});
    cases.append({"polygon", QPolygonItem::Type, [] { return polygonShape<QPolygonItem>(); }});
    cases.append({"polygon basic", QPolygonBasicItem::Type, [] { return polygonShape<QPolygonBasicItem>(); }});
    cases.append({"rounded rect", QRoundedRect::Type, [] { return new QRoundedRect(); }});
    cases.append({"rounded rect basic", QRoundedRectBasic::Type, [] { return new QRoundedRectBasic(); }});
    cases.append({"arc", QArcItem::Type, [] { return new QArcItem(); }});
    cases.append({"arc basic", QArcBasicItem::Type, [] { return new QArcBasicItem(); }});
    cases.append({"text", QSimpleTextItem::Type, [] {
                      auto *t = new QSimpleTextItem();
                      t->setText("ab");
                      return t;
                  }});
    cases.append({"pixmap", QPixmapItem::Type, [] { return new QPixmapItem(QPixmap(3, 2), QSize(7, 5)); }});
    // Every control kind, as the group and scene readers make it.
    for (int code : {10, 11, 12, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 27, 28, 29, 31, 32, 33, 34, 35, 36, 37,
                     38, 39, 40, 41, 43, 44, 47, 50, 113}) {
        static QByteArray names[200];
        names[code % 200] = "control " + QByteArray::number(code);
        cases.append({names[code % 200].constData(), code, [code]() -> QGraphicsItem * {
                          QItemGroup *g = ItemKinds::create(code);
                          seedLists(g);
                          return g;
                      }});
    }
    return cases;
}

} // namespace

class TestStreamFields : public QObject
{
    Q_OBJECT
private slots:
    void everyFieldKeepsItsOwnValue_data();
    void everyFieldKeepsItsOwnValue();
};

void TestStreamFields::everyFieldKeepsItsOwnValue_data()
{
    QTest::addColumn<int>("index");
    const QVector<StreamCase> cases = streamCases();
    for (int i = 0; i < cases.size(); ++i)
        QTest::newRow(cases[i].name) << i;
}

void TestStreamFields::everyFieldKeepsItsOwnValue()
{
    QFETCH(int, index);
    TestEnv env;
    ControlFixture::ProjectVersion version(113, 2);
    const StreamCase c = streamCases().at(index);
    std::unique_ptr<QGraphicsItem> item(c.make());
    QByteArray current = ItemBytes::written(item.get());
    QVERIFY(!current.isEmpty());

    LoadResult base = loadLogged(current, c.code);
    QVERIFY2(base.ok, "the item's own stream does not read back whole");
    QCOMPARE(ItemBytes::written(base.item.get()), current);

    QStringList lost;
    int kept = 0;
    int serial = 1;
    for (int i = 0; i < base.reads.size(); ++i) {
        const FieldRead field = base.reads[i];
        const QByteArray now = current.mid(field.at, field.size);
        bool readTheSame = false;
        QByteArray wrote;
        bool done = false;
        for (const QByteArray &value : otherValues(now, serial)) {
            if (value == now)
                continue;
            QByteArray trial = current;
            trial.replace(field.at, field.size, value);
            LoadResult r = loadLogged(trial, c.code);
            // A value that changes which fields follow (a count, a version, a kind) is a
            // different stream, not a value of this field.
            if (!r.ok || r.reads != base.reads)
                continue;
            readTheSame = true;
            const QByteArray again = ItemBytes::written(r.item.get());
            if (again == trial) {
                current = trial;
                done = true;
                break;
            }
            if (wrote.isEmpty())
                wrote = again.mid(field.at, field.size);
        }
        ++serial;
        if (!done && derivedFields(c.name).contains(i))
            continue;
        if (done)
            ++kept;
        else if (readTheSame)
            lost << QString("offset %1 (%2 bytes, field %3): read %4, wrote %5")
                        .arg(field.at)
                        .arg(field.size)
                        .arg(i)
                        .arg(QString(now.toHex()), QString(wrote.toHex()));
    }
    for (const QString &line : lost)
        qWarning("%s: field not kept at %s", c.name, qPrintable(line));
    QVERIFY2(lost.isEmpty(), "fields not kept: see the lines above");
    QVERIFY(kept > 0);

    // With every field its own, the item reads back and writes the same bytes twice.
    LoadResult once = loadLogged(current, c.code);
    QVERIFY(once.ok);
    const QByteArray first = ItemBytes::written(once.item.get());
    QCOMPARE(first, current);
    LoadResult twice = loadLogged(first, c.code);
    QVERIFY(twice.ok);
    QCOMPARE(ItemBytes::written(twice.item.get()), first);

    // An open reads the same fields, whole and cut short at every byte, as field by field.
    for (int cut = int(current.size()); cut >= 0; --cut) {
        const QByteArray part = current.left(cut);
        FieldLogBuffer buffer;
        buffer.setData(part);
        buffer.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        QDataStream in(&buffer);
        pinStreamVersion(in);
        std::unique_ptr<QGraphicsItem> byField(ItemStream::readItem(in, c.code));
        const OpenRead opened = loadAsOpened(part, c.code);
        const QByteArray where = QByteArray(c.name) + " cut at " + QByteArray::number(cut);
        QVERIFY2(opened.status == in.status() && opened.pos == buffer.pos(), where.constData());
        QVERIFY2(bool(opened.item) == bool(byField), where.constData());
        if (byField)
            QVERIFY2(ItemBytes::written(opened.item.get()) == ItemBytes::written(byField.get()), where.constData());
    }
}

VTL_TEST_MAIN(TestStreamFields)
#include "tst_streamfields.moc"
