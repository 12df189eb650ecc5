// The X-Y trend: its stream and the damaged forms it refuses, the record and the curve entry
// at literal offsets, and the sample pen lines of its picture.
#include "common/testenv.h"
#include "common/testmain.h"
#include "controls/compilestate.h"
#include "controls/controlcontext.h"
#include "controls/controltestkit.h"
#include "controls/xytrend/xytrend.h"
#include "core/globals.h"
#include "items/qfoldlineitem.h"
#include "items/qrectitem.h"
#include "items/vtlitemdata.h"

#include <QGraphicsScene>
#include <QtTest>

#include <memory>

using namespace ControlTestKit;

namespace {

// Gives each index its own colour, width and range, so a swapped or shifted channel shows up in a
// comparison. Channel 2 gets colour (21, 22, 198), width 3, maximum 300 and minimum -2.
TrendChannel channelXytrend(int i)
{
    TrendChannel c;
    c.cColor = QColor(10 * i + 1, 20 + i, 200 - i);
    c.nWidth = 1 + i % 5;
    c.dMax = 100.0 * (i + 1);
    c.dMin = -i;
    return c;
}

// An X-Y trend whose back part spans rect.
XYtrend *xyTrend(int channels, const QRectF &rect = QRectF(10, 20, 200, 100))
{
    // The caller owns the returned trend, and the back part belongs to the group once added. Count
    // and channel list are set separately here, which lets a test make them disagree afterwards.
    auto *t = new XYtrend;
    auto *back = new QRectItem(rect, nullptr);
    back->setName("backRect");
    back->setLineType(0);
    t->addToGroup(back);
    t->m_ChannelCount = channels;
    for (int i = 0; i < channels; ++i)
        t->m_Channels.append(channelXytrend(i));
    return t;
}

// Counts direct children by name prefix in any letter case, so "penline3" and the bare "PenLine"
// both count. Each match adds 1 because the bool converts to an int.
int penLines(const QGraphicsItem *item)
{
    int n = 0;
    for (QGraphicsItem *child : item->childItems())
        n += VtlItemData::name(child).startsWith("PenLine", Qt::CaseInsensitive);
    return n;
}

// Offset of the channel count: the base block, then the reserved flag.
int countOffsetXytrend(XYtrend &t)
{
    // The qualified save call writes the base class part alone into a scratch buffer, whose length
    // is where the trend's own fields begin. The extra 1 steps over the one-byte reserved flag.
    QByteArray base;
    QDataStream out(&base, QIODevice::WriteOnly);
    pinStreamVersion(out);
    t.QVisableItem::save(out);
    return int(base.size()) + 1;
}

} // namespace

class TestXYTrend : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and each data row, so a context or an English
    // interface left by an earlier test cannot leak into the next.
    void init()
    {
        ControlContext::install(nullptr);
        englishUi = false;
    }

    void newControlStreamsItsDefaults()
    {
        std::unique_ptr<XYtrend> t(xyTrend(1));
        // Replaces the helper's numbered channel with a default-built one, so the stream holds
        // nothing but defaults and the channel colour comes back red.
        t->m_Channels[0] = TrendChannel();
        const QByteArray bytes = saved(*t);
        const int at = countOffsetXytrend(*t) - 1;
        QCOMPARE(quint8(bytes.at(at)), quint8(0));            // reserved flag
        // The channel count follows the flag directly as a big-endian 32-bit 1, and the next four
        // bytes hold 2.
        QCOMPARE(bytes.mid(at + 1, 8), QByteArray::fromHex("0000000100000002"));
        std::unique_ptr<XYtrend> back(reloaded<XYtrend>(bytes, 40));
        QVERIFY(back);
        // Saving the reloaded trend again and comparing bytes covers the streamed fields that are
        // not compared one by one below.
        QCOMPARE(saved(*back), bytes);
        QCOMPARE(back->m_TriggerAddr.sShowAddr, QString("LB0"));
        QCOMPARE(back->m_ReadAddr.sShowAddr, QString("LW0"));
        QCOMPARE(back->m_ClearAddr.sShowAddr, QString("LB0"));
        QCOMPARE(back->m_SampleTime, 1);
        QCOMPARE(back->m_SampleCount, 60);
        QCOMPARE(back->m_BottomColor, QColor(255, 255, 0));
        QCOMPARE(back->m_Channels.size(), 1);
        QCOMPARE(back->m_Channels.at(0).cColor, QColor(Qt::red));
    }

    void roundTripKeepsEveryField()
    {
        std::unique_ptr<XYtrend> t(xyTrend(3));
        t->m_Reserved = true;
        t->m_DataType = 6;
        t->m_ReadAddr.sShowAddr = "LW40";
        t->m_ReadAddr.sAddrNum = "40";
        t->m_SampleTime = 7;
        t->m_SampleCount = 99;
        t->m_DrawLine = false;
        t->m_XYDisplay.m_X_Min = -5;
        t->m_XYDisplay.m_Y_Fractional = 3;
        t->m_XYDisplay.m_X_Hour = 9;   // the history trend's: not streamed here
        const QByteArray bytes = saved(*t);
        std::unique_ptr<XYtrend> back(reloaded<XYtrend>(bytes, 40));
        QVERIFY(back);
        QCOMPARE(saved(*back), bytes);
        QVERIFY(back->m_Reserved);
        QCOMPARE(back->m_Channels.size(), 3);
        QCOMPARE(back->m_Channels.at(2).dMax, 300.0);
        QCOMPARE(back->m_Channels.at(2).cColor, channelXytrend(2).cColor);
        QCOMPARE(back->m_XYDisplay.m_X_Min, -5.0);
        QCOMPARE(back->m_XYDisplay.m_Y_Fractional, qint16(3));
        // The 9 set above is lost in the stream, so the reloaded trend shows 1, the value it had
        // without any stream data.
        QCOMPARE(back->m_XYDisplay.m_X_Hour, qint16(1));
        QVERIFY(!back->m_DrawLine);

        // A count beyond the record is saved as the eight channels it holds.
        std::unique_ptr<XYtrend> wide(xyTrend(12));
        std::unique_ptr<XYtrend> eight(reloaded<XYtrend>(saved(*wide), 40));
        QVERIFY(eight);
        QCOMPARE(eight->m_ChannelCount, 8);
        QCOMPARE(eight->m_Channels.size(), 8);

        // A trend whose channels were all taken away opens as it was saved.
        std::unique_ptr<XYtrend> none(xyTrend(0));
        const QByteArray empty = saved(*none);
        std::unique_ptr<XYtrend> emptyBack(reloaded<XYtrend>(empty, 40));
        QVERIFY(emptyBack);
        QCOMPARE(emptyBack->m_ChannelCount, 0);
        QCOMPARE(saved(*emptyBack), empty);
    }

    // Each row gives the count to write over the true one and the number of bytes to cut from the
    // end.
    void damagedStreamsAreRefused_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("cut");
        QTest::newRow("nine channels") << 9 << 0;
        QTest::newRow("negative count") << -1 << 0;
        QTest::newRow("huge count") << 0x7fffffff << 0;
        // Eight is a permitted count, so a range check alone would let this row through. The
        // stream holds one channel and loses another 40 bytes, so the refusal must come from the
        // missing data.
        QTest::newRow("more channels than bytes") << 8 << 40;
    }

    void damagedStreamsAreRefused()
    {
        QFETCH(int, count);
        QFETCH(int, cut);
        std::unique_ptr<XYtrend> t(xyTrend(1));
        QByteArray bytes = saved(*t);
        // Overwrites the four count bytes in place and leaves the rest of the stream as saved. A
        // qint32 has the same layout in every stream version, so this stream needs no version
        // pinned.
        QDataStream patch(&bytes, QIODevice::ReadWrite);
        patch.device()->seek(countOffsetXytrend(*t));
        patch << qint32(count);
        bytes.truncate(bytes.size() - cut);
        QDataStream::Status status = QDataStream::Ok;
        QVERIFY(!reloaded<XYtrend>(bytes, 40, &status));
        QCOMPARE(status, QDataStream::ReadCorruptData);
    }

    void everyTruncationIsRefused()
    {
        std::unique_ptr<XYtrend> t(xyTrend(2));
        const QByteArray bytes = saved(*t);
        // Tries lengths 0, 3, 6 and so on, and stops short of the full size, which is a valid
        // stream. Either a null result or a bad status counts as a refusal.
        for (int n = 0; n < bytes.size(); n += 3) {
            QDataStream::Status status = QDataStream::Ok;
            std::unique_ptr<XYtrend> back(reloaded<XYtrend>(bytes.left(n), 40, &status));
            QVERIFY2(!back || status != QDataStream::Ok, qPrintable(QString::number(n)));
        }
    }

    void recordAtItsOffsets()
    {
        std::unique_ptr<XYtrend> t(xyTrend(3, QRectF(10.4, 20, 300.6, 100)));
        t->m_DataType = 6;
        t->m_SampleTime = 5;
        t->m_SampleCount = 80;
        t->m_XYDisplay.m_X_Fractional = 2;
        t->m_XYDisplay.m_Y_Fractional = 1;
        t->m_XYDisplay.m_X_Min = -10;
        t->m_XYDisplay.m_X_Max = 90;
        t->m_XYDisplay.m_Y_Min = -50;
        t->m_XYDisplay.m_Y_Max = 150;
        // A trigger and a clear bit of their own.
        for (auto [address, n] : {std::pair<PlcAddress *, int>{&t->m_TriggerAddr, 5}, {&t->m_ClearAddr, 9}}) {
            // Different numbers, 5 for the trigger and 9 for the clear address, show below that
            // each address lands in its own block of the record.
            address->sAddrNum = QString::number(n);
            address->sShowAddr = QStringLiteral("LB%1").arg(n);
        }
        const QRectF box = t->sceneBoundingRect();
        CompileState state;
        // The arguments 2 and 4 come back as bytes 3 and 4 of the curve entry checked further
        // down.
        const Record r{t->compileRecord(ControlContext::defaults(), 2, 4, &state)};
        QCOMPARE(r.b.size(), 640);
        QCOMPARE(r.u8(0), 40);
        QCOMPARE(r.i16(4), int(box.x() + 0.5));
        QCOMPARE(r.i16(8), int(box.width() + 0.5));
        // The plot area is a fixed share of the box. Left and top include the box origin, width
        // and height do not. Here the width is 0.775 * 300.6 + 0.5 = 233.465, stored as 233.
        QCOMPARE(r.i32(160), int(0.15 * box.width() + box.x() + 0.5));
        QCOMPARE(r.i32(164), int(0.08 * box.height() + box.y() + 0.5));
        QCOMPARE(r.i32(168), int(0.775 * box.width() + 0.5));
        QCOMPARE(r.i32(172), int(0.76 * box.height() + 0.5));
        QCOMPARE(r.i32(176), 5);
        QCOMPARE(r.i32(180), 80);
        QCOMPARE(r.i32(184), 3);
        QCOMPARE(r.i16(188), 2);
        QCOMPARE(r.i16(190), 1);
        QCOMPARE(r.f64(192), -10.0);
        QCOMPARE(r.f64(200), 90.0);
        QCOMPARE(r.f64(208), -50.0);
        QCOMPARE(r.f64(216), 150.0);
        QVERIFY(r.zero(224, 232));
        // The two address blocks are 36 bytes apart, at 232 and 268, and the channel table starts
        // another 36 bytes on, at 304. In each block byte 1 is the letter and the number sits at
        // +8.
        QCOMPARE(r.u8(232 + 1), int('B'));
        QCOMPARE(r.i32(232 + 8), 5);
        QCOMPARE(r.u8(268 + 1), int('B'));
        QCOMPARE(r.i32(268 + 8), 9);
        for (int i = 0; i < 3; ++i) {
            // A channel takes 24 bytes: colour, width, three zero bytes, then maximum and minimum
            // as doubles. Channel 2 starts at 352 and ends at 376, where the zero check after the
            // loop begins.
            const int at = 304 + 24 * i;
            const QColor c = channelXytrend(i).cColor;
            // Red is in the lowest byte and blue in the third. Channel 0 with colour (1, 20, 200)
            // is stored as 0xC81401.
            QCOMPARE(r.i32(at), c.blue() << 16 | c.green() << 8 | c.red());
            QCOMPARE(r.u8(at + 4), 1 + i);
            QVERIFY(r.zero(at + 5, at + 8));
            QCOMPARE(r.f64(at + 8), 100.0 * (i + 1));
            QCOMPARE(r.f64(at + 16), double(-i));
        }
        QVERIFY(r.zero(376, 640));

        // The float type reads two words; the control keeps the length.
        QCOMPARE(t->m_ReadAddr.nLength, 2);
        QCOMPARE(state.curveCount, 1);
        const Record e{state.curveRecords.left(52)};
        QCOMPARE(e.u8(0), 0);
        QCOMPARE(e.u8(1), 6);
        QCOMPARE(e.u8(2), 3);
        QCOMPARE(e.u8(3), 2);
        QCOMPARE(e.u8(4), 4);
        QCOMPARE(e.u8(6), 40);
        QCOMPARE(e.i32(8), 5);
        // Compiling writes the read length back into the control, so the same trend is compiled
        // again with another type to show that the length also goes down from 2 to 1.
        t->m_DataType = 0;
        t->compileRecord(ControlContext::defaults(), 2, 4, &state);
        QCOMPARE(t->m_ReadAddr.nLength, 1);
    }

    void golden()
    {
        // Scene x 10.4 and width 300.6 give header x 10, width 301, plot left 55.
        std::unique_ptr<XYtrend> t(xyTrend(1, QRectF(10.4, 20, 300.6, 100)));
        // The back part adds no margin to the bounding box. The rounded values below depend on
        // that.
        QCOMPARE(t->sceneBoundingRect(), QRectF(10.4, 20, 300.6, 100));
        const Record r{t->compileRecord(ControlContext::defaults(), 0, 0, nullptr)};
        QCOMPARE(r.i16(4), 10);
        QCOMPARE(r.i16(8), 301);
        // 0.15 * 300.6 + 10.4 + 0.5 is 55.99, and the conversion to int drops the fraction.
        QCOMPARE(r.i32(160), 55);
    }

    // The number written is the smallest of the counted channels, the stored channels and the
    // limit of eight.
    void channelCountIsWhatIsWritten_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("written");
        QTest::newRow("twelve counted, twelve stored") << 12 << 12 << 8;
        QTest::newRow("three counted, one stored") << 3 << 1 << 1;
        QTest::newRow("none") << 0 << 2 << 0;
    }

    void channelCountIsWhatIsWritten()
    {
        QFETCH(int, count);
        QFETCH(int, stored);
        QFETCH(int, written);
        std::unique_ptr<XYtrend> t(xyTrend(stored));
        // Set after the helper has filled the list, so count and list differ. Three counted with
        // one stored must not read past the list, and none counted must ignore the two stored.
        t->m_ChannelCount = count;
        CompileState state;
        const Record r{t->compileRecord(ControlContext::defaults(), 0, 0, &state)};
        QCOMPARE(r.i32(184), written);
        QCOMPARE(quint8(state.curveRecords.at(2)), quint8(written));
        // The channel table must be blank from the first unused slot on: offset 304 for no
        // channels, 328 for one and 496 for eight.
        QVERIFY(r.zero(304 + 24 * written, 640));
    }

    void fullCurveTableLeavesAWarning()
    {
        std::unique_ptr<XYtrend> t(xyTrend(1));
        CompileState state;
        // The same state is passed each time, so the entries pile up. Nine fit without a warning,
        // and the tenth call below finds the table full.
        for (int i = 0; i < 9; ++i)
            t->compileRecord(ControlContext::defaults(), 0, i, &state);
        QCOMPARE(state.curveCount, 9);
        QVERIFY(state.warnings.isEmpty());
        const Record r{t->compileRecord(ControlContext::defaults(), 0, 9, &state)};
        QCOMPARE(r.u8(0), 40);          // the record is still written
        QCOMPARE(state.curveCount, 9);
        QCOMPARE(state.warnings.size(), 1);
        QVERIFY(state.warnings.first().contains(QString::fromUtf8("曲线表已满")));
        state.resetCurvesAndMessages();
        QVERIFY(state.warnings.isEmpty());
    }

    void samplePenLines()
    {
        std::unique_ptr<XYtrend> t(xyTrend(2));
        const QStringList names{"PenLine0", "PenLine7", "penline3", "PenLineX", "PenLine"};
        for (const QString &name : names) {
            // The path has only a start point, inside the trend, so these lines do not widen its
            // bounding box. The trend owns them once they are added.
            auto *line = new QFoldLineItem(QPainterPath(QPointF(20, 30)), nullptr);
            line->setName(name);
            t->addToGroup(line);
        }
        // State 0 removes the children named PenLine plus a number, in any letter case, and draws
        // no new ones.
        t->changeStatePicture(0, 0);
        QCOMPARE(penLines(t.get()), 2);   // PenLineX and PenLine stay

        // Fewer than four major divisions still give four steps: five points a pen.
        t->m_XYDisplay.m_X_Major = 2;
        // A fixed seed makes the sample curves repeatable, which the comparison with the twin
        // needs.
        XYtrend::setSampleSeed(7);
        t->changeStatePicture(1, 0);
        // The two lines left over from before plus one new pen for each of the two channels.
        QCOMPARE(penLines(t.get()), 4);
        QPainterPath first;
        for (QGraphicsItem *child : t->childItems()) {
            // The line added by hand under this name was removed by the first picture change, so
            // this finds the newly drawn pen of channel 0.
            if (VtlItemData::name(child) == "PenLine0")
                first = static_cast<QFoldLineItem *>(child)->path();
        }
        QCOMPARE(first.elementCount(), 5);
        QVERIFY(t->sceneBoundingRect().contains(first.boundingRect()));
        // A rubber band over the trend takes the trend, none of its sample curves: they
        // are no items of their own to select.
        {
            QGraphicsScene scene;
            // A selection area picks up only items with this flag, so without it the check that
            // the trend is selected would fail.
            t->setFlag(QGraphicsItem::ItemIsSelectable, true);
            scene.addItem(t.get());
            QPainterPath band;
            band.addRect(t->sceneBoundingRect().adjusted(-5, -5, 5, 5));
            scene.setSelectionArea(band);
            QVERIFY(t->isSelected());
            for (QGraphicsItem *child : t->childItems())
                QVERIFY2(!VtlItemData::name(child).startsWith("PenLine") || !child->isSelected(),
                         qPrintable(VtlItemData::name(child)));
            scene.clearSelection();
            // The scene took ownership when the trend was added. Removing it hands the trend back
            // to the unique_ptr, otherwise both would delete it.
            scene.removeItem(t.get());
        }

        // The same seed draws the same pens.
        std::unique_ptr<XYtrend> twin(xyTrend(2));
        twin->m_XYDisplay.m_X_Major = 2;
        // The seed is not set again here, so the match also shows that each drawing starts afresh
        // from the seed and does not carry on from the previous one.
        twin->changeStatePicture(1, 0);
        for (QGraphicsItem *child : twin->childItems()) {
            if (VtlItemData::name(child) == "PenLine0")
                QCOMPARE(static_cast<QFoldLineItem *>(child)->path(), first);
        }
        // The seed is static and outlives this test, so it is set to 0 for the tests that follow.
        XYtrend::setSampleSeed(0);
    }

    void flatControlStillGetsPens()
    {
        // A box one unit high and zero major divisions are the smallest inputs for the curve
        // steps. Each of the three channels must still get its pen.
        std::unique_ptr<XYtrend> t(xyTrend(3, QRectF(0, 0, 100, 1)));
        t->m_XYDisplay.m_X_Major = 0;
        t->changeStatePicture(1, 0);
        QCOMPARE(penLines(t.get()), 3);
    }

    void addressListAndName()
    {
        std::unique_ptr<XYtrend> t(xyTrend(1));
        const QVector<AddressRef> list = t->addressList();
        QCOMPARE(list.size(), 3);
        QCOMPARE(list.at(0).sLabel, QString::fromUtf8("触发地址"));
        QCOMPARE(list.at(1).sLabel, QString::fromUtf8("读取地址"));
        QCOMPARE(list.at(2).sLabel, QString::fromUtf8("清除地址"));
        // The list points at the control's own address, not at a copy, so a change made through
        // the entry reaches the trend.
        QCOMPARE(list.at(1).pAddress, &t->m_ReadAddr);
        QCOMPARE(t->typeName(), QString::fromUtf8("X-Y曲线"));
        // Names and labels are chosen at each call, so switching the language takes effect on a
        // trend that already exists.
        englishUi = true;
        QCOMPARE(t->typeName(), QString("X-Y Curve"));
        QCOMPARE(t->addressList().at(2).sLabel, QString("Delete addr"));
        englishUi = false;
    }

    void cloneCopiesOrRefuses()
    {
        std::unique_ptr<XYtrend> t(xyTrend(2));
        t->m_XYDisplay.m_Y_MaxSource = 1;   // not streamed, but cloned
        t->m_Reserved = true;
        t->setData(VtlItemData::Name, "xy");
        std::unique_ptr<XYtrend> copy(dynamic_cast<XYtrend *>(t->Clone()));
        QVERIFY(copy);
        // A clone made only by saving and reloading would lose this field, so it is checked apart
        // from the byte comparison of the two streams below.
        QCOMPARE(copy->m_XYDisplay.m_Y_MaxSource, qint16(1));
        QCOMPARE(VtlItemData::name(copy.get()), QString("xy"));
        QCOMPARE(saved(*copy), saved(*t));
        QCOMPARE(copy->compileRecord(ControlContext::defaults(), 0, 0, nullptr), t->compileRecord(ControlContext::defaults(), 0, 0, nullptr));

        // This trend has neither a back part nor channels, and Clone returns null for it instead
        // of an empty copy.
        XYtrend bare;
        QVERIFY(!bare.Clone());
    }

private:
    // As a member it is built with the test object and lives until that object goes, so it spans
    // the whole run and not a single test.
    TestEnv env;
};

VTL_TEST_MAIN(TestXYTrend)
#include "tst_xytrend.moc"
