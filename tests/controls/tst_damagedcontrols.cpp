// Damaged streams of the controls that show texts, pictures and alarms: cut at every byte or
// with a count that cannot be right, each is refused whole and nothing is left behind. Built
// once more with AddressSanitizer.
#include "common/testenv.h"
#include "common/testmain.h"
#include "controlfixture.h"
#include "controls/alarmbar/alarmbar.h"
#include "controls/alarmdisplay/alarmitem.h"
#include "controls/hisalarm/hisalarmitem.h"
#include "controls/picturedisplay/imageitem.h"
#include "controls/statictext/statictextitem.h"
#include "items/qpixmapitem.h"

#include <QtTest>

using namespace ControlFixture;

namespace {

// Builds controls by kind number, saves them and feeds altered copies of the bytes back to the
// reader. With filled set, a control holds list entries, so cuts also fall inside them; without
// it, its first count is 0 and can be overwritten in place. countOffset() finds that count by
// measuring saved streams. Both tests need a null item and a stream status other than Ok.
std::unique_ptr<QVisableItem> control(int kind, bool filled)
{
    switch (kind) {
    case 15: {
        auto d = std::make_unique<ImageItem>();
        d->addToGroup(new QPixmapItem(QPixmap(8, 8), QSize(8, 8)));
        d->monitorAddressText = "LW1";
        if (filled) {
            d->stateEntries = {{"a.png", "/none/a.png", 0, 0}, {"b.svg", "/none/b.svg", 1, 1}};
            d->stateCount = 2;
        }
        return d;
    }
    case 18: case 20: {
        std::unique_ptr<AlarmTableItem> t;
        if (kind == 18)
            t = std::make_unique<AlarmItem>();
        else
            t = std::make_unique<HisAlarmItem>();
        if (filled) {
            t->info.texts.resize(2);
            t->info.texts[1].messageText = "alarm";
            t->info.groupNames = {"g"};
            t->info.rowCount = 3;
            t->info.showTime = true;
        }
        t->createTable(QRectF(0, 0, 100, 60));
        return t;
    }
    case 19: {
        auto b = std::make_unique<AlarmBar>();
        b->createDefaultPicture();
        if (filled)
            b->groupNames = {"one", "two"};
        return b;
    }
    default: {
        auto s = std::make_unique<StaticTextItem>();
        s->createDefaultPicture();
        if (filled)
            s->setLanguageCount(3);
        return s;
    }
    }
}

// Where the control's first own count sits in the stream of an empty control, and how many
// bytes follow it there.
int countOffset(int kind, QVisableItem &empty)
{
    QByteArray base;
    {
        QDataStream out(&base, QIODevice::WriteOnly);
        pinStreamVersion(out);
        // The qualified call saves only the part shared by visible items, so its size is where the
        // control's own data starts.
        empty.QVisableItem::save(out);
    }
    const int size = int(saved(empty).size());
    switch (kind) {
    // In these two kinds the count comes last when the list is empty, so it is the final 4 bytes.
    case 15: case 19: return size - 4;
    case 18: case 20: return int(base.size());
    default: return size - 12;   // the entries, then the language and the language count
    }
}

} // namespace

class TestDamagedControls : public QObject
{
    Q_OBJECT

private slots:
    void cutAtEveryByte_data();
    void cutAtEveryByte();
    void badCounts_data();
    void badCounts();

private:
    TestEnv env;
};

void TestDamagedControls::cutAtEveryByte_data()
{
    QTest::addColumn<int>("kind");
    for (int kind : {15, 18, 19, 20, 28})
        QTest::newRow(qPrintable(QString("kind %1").arg(kind))) << kind;
}

// Tries each length from 0 to one byte short of the whole stream.
void TestDamagedControls::cutAtEveryByte()
{
    QFETCH(int, kind);
    // Stays in force for the whole function, so saving and reading use the same version.
    ProjectVersion v(113, 2);
    std::unique_ptr<QVisableItem> c = control(kind, true);
    const QByteArray bytes = saved(*c);
    // The uncut stream has to load first. Otherwise a reader that refuses everything would pass
    // the loop.
    QVERIFY(reloaded<QVisableItem>(bytes, kind));
    for (int cut = 0; cut < bytes.size(); ++cut) {
        QDataStream::Status status = QDataStream::Ok;
        auto back = reloaded<QVisableItem>(bytes.left(cut), kind, &status);
        QVERIFY2(!back, qPrintable(QString("cut at %1 of %2").arg(cut).arg(bytes.size())));
        QVERIFY(status != QDataStream::Ok);
    }
}

void TestDamagedControls::badCounts_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<qint32>("count");
    for (int kind : {15, 18, 19, 20, 28}) {
        // A negative count, the largest 32-bit value, one far beyond the data, and 3, which looks
        // plausible but has no entries behind it in the stream.
        for (qint32 count : {qint32(-1), qint32(0x7fffffff), qint32(100000), qint32(3)})
            QTest::newRow(qPrintable(QString("kind %1, count %2").arg(kind).arg(count))) << kind << count;
    }
}

void TestDamagedControls::badCounts()
{
    QFETCH(int, kind);
    QFETCH(qint32, count);
    ProjectVersion v(113, 2);
    std::unique_ptr<QVisableItem> empty = control(kind, false);
    QByteArray bytes = saved(*empty);
    const int at = countOffset(kind, *empty);
    // Confirms that the offset points at a zero count before it is overwritten. If the stream
    // layout changes, this fails instead of the test damaging some other field. QDataStream writes
    // big-endian by default, hence the conversions.
    QCOMPARE(qFromBigEndian<qint32>(bytes.constData() + at), 0);
    qToBigEndian<qint32>(count, bytes.data() + at);
    QDataStream::Status status = QDataStream::Ok;
    auto back = reloaded<QVisableItem>(bytes, kind, &status);
    QVERIFY(!back);
    QVERIFY(status != QDataStream::Ok);
}

VTL_TEST_MAIN(TestDamagedControls)
#include "tst_damagedcontrols.moc"
