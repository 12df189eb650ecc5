// The moving track: its stream and damaged streams, its picture parts (a missing file shows
// the stand-in but keeps its path), its lists and copies, and its record at its offsets.
#include "../controls/controlfixture.h"
#include "common/testmain.h"
#include "common/testenv.h"
#include "common/testaddress.h"
#include "controls/movetrack/movetrackitem.h"
#include "core/globals.h"

#include <QDir>
#include <QFile>
#include "items/vectorpicture.h"
#include <QtTest>

using namespace ControlFixture;

namespace {

// Builds the item that the tests start from. Range type 1 takes its limits from the addresses LW5
// and LW6; other values leave the limit fields of the attributes at their defaults.
std::unique_ptr<moveTrackItem> track(int rangeType)
{
    auto t = std::make_unique<moveTrackItem>();
    // The item needs its picture before it is used: listsAndCopies shows that a bare item, given
    // neither picture nor attributes, cannot be cloned.
    t->createDefaultPicture();
    MoveTrackAttr a;
    a.sWriteAddr = "LW0";
    a.writeAddr = TestAddress::word(0, 'd');
    a.nRangeType = qint16(rangeType);
    if (rangeType == 1) {
        a.sMinValue = "LW5";
        a.minAddr = TestAddress::word(5, 'd');
        a.sMaxValue = "LW6";
        a.maxAddr = TestAddress::word(6, 'd');
    }
    t->setAttributes(a);
    return t;
}

} // namespace

// Qt Test runs the private slots on one object, so env and the files below it carry over from one
// test to the next. A test that leaves something on disk has to clear it itself.
class TestMoveTrack : public QObject
{
    Q_OBJECT
    TestEnv env;

private slots:
    // Qt Test calls this before each test function. A failed QCOMPARE returns at once, so a test
    // that stops while englishUi is true would otherwise pass that on to the next.
    void init() { englishUi = false; }
    void streamRoundTrips();
    void damagedStreamsAreRefused();
    void missingPictureKeepsItsPath();
    void listsAndCopies();
    void recordAtItsOffsets();
    void failedAppendCountsAnError();
};

void TestMoveTrack::streamRoundTrips()
{
    // A named local, so it lives until the function returns and spans both the save and the
    // reload.
    ProjectVersion v(113);
    auto t = track(1);
    t->m_attr.nMoveDistance = 450;
    t->m_attr.nDirection = 1;
    // Filled on purpose: an empty value after the reload then proves that the field was left out
    // of the stream.
    t->m_attr.sSpare = "not streamed";
    auto back = reloaded<moveTrackItem>(saved(*t), 50);
    QVERIFY(back);
    QCOMPARE(back->m_attr.nMoveDistance, 450);
    QCOMPARE(back->m_attr.nDirection, qint16(1));
    QCOMPARE(back->m_attr.nRangeType, qint16(1));
    QCOMPARE(back->m_attr.sMinValue, QString("LW5"));
    QCOMPARE(back->m_attr.maxAddr.sShowAddr, QString("LW6"));
    QCOMPARE(back->m_attr.picture.nKind, 1);
    QCOMPARE(back->m_attr.picture.sPath, moveTrackItem::kDefaultPicture);
    QVERIFY(back->m_attr.sSpare.isEmpty());
    // Saving the reloaded item must give the same bytes, which also covers streamed fields not
    // compared one by one above.
    QCOMPARE(saved(*back), saved(*t));
}

void TestMoveTrack::damagedStreamsAreRefused()
{
    ProjectVersion v(113);
    auto t = track(0);
    const QByteArray bytes = saved(*t);
    // Cuts the stream at every seventh length, starting one byte short: 100 bytes would be tried
    // at 99, 92, 85 and so on down to 1. The failing length is printed. An empty stream is not
    // tried.
    for (int cut = bytes.size() - 1; cut > 0; cut -= 7)
        QVERIFY2(!reloaded<moveTrackItem>(bytes.left(cut), 50), qPrintable(QString::number(cut)));
}

void TestMoveTrack::missingPictureKeepsItsPath()
{
    ProjectVersion v(113);
    auto t = track(0);
    t->m_attr.picture.nKind = 0;
    t->m_attr.picture.sPath = env.path("gone.png");
    t->moveBy(120, 70);   // away from the origin, so a stand-in left at (0, 0) would show
    auto back = reloaded<moveTrackItem>(saved(*t), 50);
    QVERIFY(back);
    QVERIFY(back->pictureItem());
    // Taken as a value before changeStatePicture, because that call replaces the picture item.
    const QRectF shown = back->pictureItem()->sceneBoundingRect();
    back->changeStatePicture(0, 0);
    QVERIFY(back->showsStandIn());
    // The stand-in takes the place of the picture it replaces.
    QCOMPARE(back->pictureItem()->sceneBoundingRect().topLeft(), shown.topLeft());
    QVERIFY(dynamic_cast<VectorPicture *>(back->pictureItem()));
    QCOMPARE(back->streamPicture().sPath, env.path("gone.png"));
    QCOMPARE(back->m_attr.picture.sPath, env.path("gone.png"));
    QVERIFY(saved(*back).contains(saved(*t).right(40)));
    // One picture part replaces the other; the back rectangle stays.
    QCOMPARE(back->childItems().size(), 2);
}

void TestMoveTrack::listsAndCopies()
{
    auto t = track(0);
    QCOMPARE(t->typeName(), QString("移动轨迹"));
    englishUi = true;
    QCOMPARE(t->typeName(), QString("移动轨迹"));
    englishUi = false;
    QCOMPARE(t->addressList().size(), 1);
    QCOMPARE(t->addressList().first().sLabel, QString("移动轨迹--写入地址"));
    auto r = track(1);
    const QVector<AddressRef> refs = r->addressList();
    // The order matters: write address first, then minimum, then maximum.
    QCOMPARE(refs.size(), 3);
    QCOMPARE(refs.at(1).pAddress->sShowAddr, QString("LW5"));
    QCOMPARE(refs.at(2).pAddress->sShowAddr, QString("LW6"));
    for (const AddressRef &ref : refs)
        QCOMPARE(ref.nFlag, 1);

    // An empty list must leave the present address alone, not clear it.
    t->setMultiCopyAddresses({});
    QCOMPARE(t->m_attr.sWriteAddr, QString("LW0"));
    t->setMultiCopyAddresses({TestAddress::word(9, 'd')});
    QCOMPARE(t->m_attr.sWriteAddr, QString("LW9"));
    QCOMPARE(t->multiCopyAddresses().first().sShowAddr, QString("LW9"));

    t->setData(66535, "track1");
    // The cast gives null for a failed clone and for a wrong type alike, so the check below covers
    // both.
    std::unique_ptr<moveTrackItem> copy(dynamic_cast<moveTrackItem *>(t->Clone()));
    QVERIFY(copy);
    QCOMPARE(copy->m_attr.sWriteAddr, QString("LW9"));
    QCOMPARE(copy->data(66535).toString(), QString("track1"));
    QCOMPARE(copy->childItems().size(), 2);
    moveTrackItem empty;
    QVERIFY(!empty.Clone());
}

void TestMoveTrack::recordAtItsOffsets()
{
    auto t = track(0);
    const Record r{t->compileRecord(ControlContext::defaults(), 0)};
    QCOMPARE(r.b.size(), 640);
    QCOMPARE(r.u8(0), 50);
    QCOMPARE(r.u8(1), 0);
    QCOMPARE(r.i32(160), 100);
    QCOMPARE(r.i16(164), 3);
    QCOMPARE(r.i16(166), 0);
    QCOMPARE(r.i32(168), 0);
    QCOMPARE(r.i32(172), 0);
    QCOMPARE(r.i32(176), 100);
    // Address blocks are 36 bytes each: write address at 180, minimum at 216, maximum at 252,
    // ending at 288. The rest, up to 640, stays zero.
    QVERIFY(!r.zero(180, 216));
    QVERIFY(r.zero(288, 640));

    auto a = track(1);
    const Record ar{a->compileRecord(ControlContext::defaults(), 0)};
    // With range type 1 the limits come from addresses, so both constant limits are zero and the
    // two address blocks are filled instead.
    QCOMPARE(ar.i32(172), 0);
    QCOMPARE(ar.i32(176), 0);
    QVERIFY(!ar.zero(216, 252));
    QVERIFY(!ar.zero(252, 288));
    QVERIFY(ar.bytes(216, 36) != ar.bytes(252, 36));

    // With range type 0 the limits are parsed from text: "abc" is no number and gives 0, while
    // "250" gives 250.
    t->m_attr.sMinValue = "abc";
    t->m_attr.sMaxValue = "250";
    const Record c{t->compileRecord(ControlContext::defaults(), 0)};
    QCOMPARE(c.i32(172), 0);
    QCOMPARE(c.i32(176), 250);
}

void TestMoveTrack::failedAppendCountsAnError()
{
    QDir(env.programFolder()).mkpath("compile");
    // Removed first, so that the size below measures exactly one record.
    QFile::remove(env.path("compile/ControlPara.dat"));
    auto t = track(0);
    int errors = 0;
    t->compileItem(ControlContext::defaults(), 0, &errors, 0);
    QCOMPARE(errors, 0);
    QCOMPARE(QFileInfo(env.path("compile/ControlPara.dat")).size(), qint64(640));
    QFile::remove(env.path("compile/ControlPara.dat"));
    // A folder under the file's name makes opening it for writing fail. The file from the first
    // call must go before the folder can be made.
    QDir(env.programFolder()).mkpath("compile/ControlPara.dat");
    t->compileItem(ControlContext::defaults(), 0, &errors, 0);
    QCOMPARE(errors, 1);
    QDir(env.programFolder()).rmdir("compile/ControlPara.dat");
}

VTL_TEST_MAIN(TestMoveTrack)
#include "tst_movetrack.moc"
