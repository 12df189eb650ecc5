// The key a vector picture keeps its pixels under, against the key it was made as before: the
// fields printed into a text, the nine doubles of the transform to 17 digits. Two pictures
// may share pixels only when every field is the same, to the last bit of each double.
#include "common/testmain.h"
#include "items/vectorpicture.h"

#include <QRandomGenerator>
#include <QTextStream>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {

struct KeyFields
{
    quint64 stamp = 7;
    QSize size{52, 33};
    qreal ratio = 1.0;
    int hints = 1;
    QTransform toPixels{2.5, 0, 0, 0, 1.75, 0, 0.25, 0.5, 1};
    QRgb highlight = 0;
    bool selected = false;

    QString key() const { return VectorPicture::pixelsKey(stamp, size, ratio, hints, toPixels, highlight, selected); }
    // As the paint wrote it into a text.
    QString text() const
    {
        QString out;
        QTextStream(&out) << "vtl-picture:" << stamp << ':' << size.width() << 'x' << size.height() << ':' << ratio
                          << ':' << hints << ':' << qSetRealNumberPrecision(17) << toPixels.m11() << ','
                          << toPixels.m12() << ',' << toPixels.m13() << ',' << toPixels.m21() << ',' << toPixels.m22()
                          << ',' << toPixels.m23() << ',' << toPixels.m31() << ',' << toPixels.m32() << ','
                          << toPixels.m33() << ':' << highlight << ':' << selected;
        return out;
    }
};

// The transform with one of its nine entries replaced.
QTransform withEntry(const QTransform &t, int entry, double value)
{
    double m[9] = {t.m11(), t.m12(), t.m13(), t.m21(), t.m22(), t.m23(), t.m31(), t.m32(), t.m33()};
    m[entry] = value;
    return QTransform(m[0], m[1], m[2], m[3], m[4], m[5], m[6], m[7], m[8]);
}

double entry(const QTransform &t, int i)
{
    const double m[9] = {t.m11(), t.m12(), t.m13(), t.m21(), t.m22(), t.m23(), t.m31(), t.m32(), t.m33()};
    return m[i];
}

} // namespace

Q_DECLARE_METATYPE(KeyFields)

class TestVectorPictureKey : public QObject
{
    Q_OBJECT

private slots:
    void eachFieldTellsPicturesApart_data();
    void eachFieldTellsPicturesApart();
    void equalFieldsShareTheKey();
    void agreesWithTheTextKey();
};

void TestVectorPictureKey::eachFieldTellsPicturesApart_data()
{
    QTest::addColumn<KeyFields>("other");
    // Whether the text told them apart too: it wrote the ratio in six digits.
    QTest::addColumn<bool>("textTold");
    const KeyFields base;
    const auto add = [](const char *name, const KeyFields &f, bool textTold = true) {
        QTest::newRow(name) << f << textTold;
    };
    KeyFields f = base;
    f.stamp = base.stamp + 1;
    add("another drawing", f);
    f = base;
    f.size.rwidth() += 1;
    add("one pixel wider", f);
    f = base;
    f.size.rheight() += 1;
    add("one pixel higher", f);
    f = base;
    f.size = base.size.transposed();
    add("width and height swapped", f);
    f = base;
    f.ratio = 2.0;
    add("pixel ratio 2", f);
    f = base;
    f.ratio = std::nextafter(1.0, 2.0);
    add("pixel ratio in the last digit", f, false);
    f = base;
    f.hints = 3;
    add("other render hints", f);
    f = base;
    f.selected = true;
    add("selected", f);
    f.highlight = qRgba(0, 0, 0, 255);
    add("selected with its outline colour", f);
    KeyFields g = f;
    g.highlight = qRgba(0, 0, 1, 255);
    QTest::newRow("outline colour in its last bit") << g << true;
    static const char *const names[9] = {"m11", "m12", "m13", "m21", "m22", "m23", "m31", "m32", "m33"};
    for (int i = 0; i < 9; ++i) {
        f = base;
        const double v = entry(base.toPixels, i);
        f.toPixels = withEntry(base.toPixels, i, std::nextafter(v, std::numeric_limits<double>::infinity()));
        QTest::addRow("%s in its last digit", names[i]) << f << true;
        if (v != 0) {
            f.toPixels = withEntry(base.toPixels, i, -v);
            QTest::addRow("%s of the other sign", names[i]) << f << true;
        }
    }
    // Fields whose bits could stand for each other's, were they packed without their places.
    f = base;
    f.toPixels = withEntry(withEntry(base.toPixels, 6, base.toPixels.m32()), 7, base.toPixels.m31());
    add("translation x and y swapped", f);
}

void TestVectorPictureKey::eachFieldTellsPicturesApart()
{
    QFETCH(KeyFields, other);
    QFETCH(bool, textTold);
    const KeyFields base;
    QVERIFY(base.key() != other.key());
    QCOMPARE(base.text() != other.text(), textTold);
}

void TestVectorPictureKey::equalFieldsShareTheKey()
{
    // The same transform reached another way, the same size and stamp made anew.
    KeyFields a;
    KeyFields b;
    b.toPixels = QTransform::fromTranslate(0.25, 0.5);
    b.toPixels.scale(2.5, 1.75);
    b.size = QSize(a.size.width(), a.size.height());
    QCOMPARE(b.toPixels, a.toPixels);
    QCOMPARE(a.key(), b.key());
    QVERIFY(a.key().startsWith(QStringLiteral("vtl-picture:")));
    // A zero of either sign draws alike (a flipped transform makes its zeros negative).
    b.toPixels = QTransform(2.5, -0.0, -0.0, -0.0, 1.75, -0.0, 0.25, 0.5, 1);
    QCOMPARE(a.text(), b.text());
    QCOMPARE(a.key(), b.key());
}

// Fields drawn from small pools, so that many pairs are equal in some fields and not in
// others: the keys are equal exactly when the texts are.
void TestVectorPictureKey::agreesWithTheTextKey()
{
    QRandomGenerator random(92);
    // Two of them differ in the last digit only, two in the sign of nothing.
    const double entries[] = {0.1 + 0.2, 0.3, 0.0, -0.0};
    const QRgb colours[] = {0u, qRgba(0, 0, 0, 255), qRgba(255, 255, 255, 255)};
    const auto pick = [&random](const auto &pool) { return pool[random.bounded(int(std::size(pool)))]; };
    const auto draw = [&] {
        KeyFields f;
        f.stamp = random.bounded(3);
        f.size = QSize(random.bounded(2) + 40, random.bounded(2) + 40);
        f.ratio = random.bounded(2) ? 1.0 : 1.5;
        f.hints = random.bounded(2) ? 1 : 3;
        f.toPixels = QTransform(pick(entries), 0, 0, 0, 1.75, 0, pick(entries), pick(entries), 1);
        f.selected = random.bounded(2);
        f.highlight = f.selected ? pick(colours) : 0u;
        return f;
    };
    QVector<KeyFields> drawn;
    for (int i = 0; i < 400; ++i)
        drawn << draw();
    int same = 0;
    for (int i = 0; i < drawn.size(); ++i) {
        for (int j = i + 1; j < drawn.size(); ++j) {
            const bool textSame = drawn.at(i).text() == drawn.at(j).text();
            same += textSame;
            QVERIFY2((drawn.at(i).key() == drawn.at(j).key()) == textSame, qPrintable(drawn.at(i).text()));
        }
    }
    // The pools are small enough that some pairs are the same picture.
    QVERIFY(same > 0);
}

VTL_TEST_MAIN(TestVectorPictureKey)
#include "tst_vectorpicturekey.moc"
