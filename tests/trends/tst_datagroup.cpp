// The data group chart: its stream and the damaged forms it refuses, the record at literal
// offsets, the channel count it writes, its sample curves and scale numbers around a compile.
#include "common/testenv.h"
#include "common/testmain.h"
#include "controls/controlcontext.h"
#include "controls/controlpicturefactory.h"
#include "controls/controltestkit.h"
#include "controls/datagroup/datagroupattr.h"
#include "core/globals.h"
#include "items/qfoldlineitem.h"
#include "items/qrectitem.h"
#include "items/vtlitemdata.h"

#include "golden/goldenrecord.h"

#include <QGraphicsScene>
#include <QtTest>

#include <memory>

using namespace ControlTestKit;

namespace {

// Every field depends on i, so a mixed-up channel shows. channel(1) is colour 11, 21, 199, width
// 2, range -1 to 200. Up to i = 25 the red part stays within 255.
TrendChannel channel(int i)
{
    TrendChannel c;
    c.cColor = QColor(10 * i + 1, 20 + i, 200 - i);
    c.nWidth = 1 + i % 5;
    c.dMax = 100.0 * (i + 1);
    c.dMin = -i;
    return c;
}

// The caller owns the group, and the group owns the rectangle once it is added. The default
// rectangle is the one recordAtItsOffsets expects in the record.
QTrendDataGroupAttr *dataGroup(int channels, const QRectF &rect = QRectF(10, 20, 200, 100))
{
    auto *g = new QTrendDataGroupAttr;
    auto *back = new QRectItem(rect, nullptr);
    back->setName("backRect");
    back->setLineType(0);
    g->addToGroup(back);
    // Count and list are separate fields, and a test may set them to disagree, as
    // channelCountIsWhatIsWritten does.
    g->m_ChannelCount = channels;
    for (int i = 0; i < channels; ++i)
        g->m_Channels.append(channel(i));
    return g;
}

// Looks at direct children only and ignores case. Visibility is optional because scale numbers can
// be hidden while they still exist.
int named(const QGraphicsItem *item, const QString &prefix, bool visibleOnly = false)
{
    int n = 0;
    for (QGraphicsItem *child : item->childItems())
        n += VtlItemData::name(child).startsWith(prefix, Qt::CaseInsensitive) && (!visibleOnly || child->isVisible());
    return n;
}

// Offset of the channel count: the base block, the direction flag, the sampling mode.
int countOffset(QTrendDataGroupAttr &g)
{
    QByteArray base;
    QDataStream out(&base, QIODevice::WriteOnly);
    pinStreamVersion(out);
    // The qualified call writes the base part alone. It is measured on the object under test, with
    // the pinned stream version, so the offset fits that object's own stream.
    g.QVisableItem::save(out);
    return int(base.size()) + 1 + 4;
}

} // namespace

class TestDataGroup : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Both are global. A failed check leaves its test at once, so addressListNameAndClone may
        // not get to switch the language back.
        ControlContext::install(nullptr);
        englishUi = false;
    }

    void streamRoundTrip()
    {
        std::unique_ptr<QTrendDataGroupAttr> g(dataGroup(2));
        g->m_LeftToRight = false;
        g->m_SampleMode = 1;
        g->m_DataType = 3;
        g->m_SampleAddr.sShowAddr = "LW70";
        g->m_SampleCount = 321;
        g->m_DrawPoints = false;
        g->m_XYDisplay.m_Y_MaxSource = 1;
        g->m_XYDisplay.m_Y_MaxAddr.sShowAddr = "LW90";
        g->m_XYDisplay.m_Y_Max = 77;
        g->m_XYDisplay.m_X_Hour = 5;      // the history trend's: not streamed here
        g->m_XYDisplay.m_X_DisplayTime = false;
        const QByteArray bytes = saved(*g);
        // Direction, mode and count lead the settings.
        const int at = countOffset(*g) - 5;
        // One byte of direction, then mode, channel count and data type as four bytes each, high
        // byte first: 0, 1, 2, 3.
        QCOMPARE(bytes.mid(at, 13), QByteArray::fromHex("00" "00000001" "00000002" "00000003"));
        std::unique_ptr<QTrendDataGroupAttr> back(reloaded<QTrendDataGroupAttr>(bytes, 14));
        QVERIFY(back);
        // Saving the copy again compares all streamed fields at once; the checks below name the
        // important ones.
        QCOMPARE(saved(*back), bytes);
        QVERIFY(!back->m_LeftToRight);
        QCOMPARE(back->m_SampleMode, 1);
        QCOMPARE(back->m_SampleAddr.sShowAddr, QString("LW70"));
        QCOMPARE(back->m_SampleCount, 321);
        QVERIFY(!back->m_DrawPoints);
        QCOMPARE(back->m_Channels.size(), 2);
        QCOMPARE(back->m_Channels.at(1).cColor, channel(1).cColor);
        QCOMPARE(back->m_XYDisplay.m_Y_MaxSource, qint16(1));
        QCOMPARE(back->m_XYDisplay.m_Y_MaxAddr.sShowAddr, QString("LW90"));
        QCOMPARE(back->m_XYDisplay.m_Y_Max, 77.0);
        // The reloaded object has its default of 1, not the 5 set above, so the field really is
        // absent from the stream.
        QCOMPARE(back->m_XYDisplay.m_X_Hour, qint16(1));
        QVERIFY(back->m_XYDisplay.m_X_DisplayTime);
    }

    void damagedStreamsAreRefused_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("cut");
        QTest::newRow("negative count") << -1 << 0;
        QTest::newRow("huge count") << 0x7fffffff << 0;
        // The count claims 40 channels, but the stream ends after the single one that was saved.
        QTest::newRow("more channels than bytes") << 40 << 0;
    }

    void damagedStreamsAreRefused()
    {
        QFETCH(int, count);
        QFETCH(int, cut);
        std::unique_ptr<QTrendDataGroupAttr> g(dataGroup(1));
        QByteArray bytes = saved(*g);
        QDataStream patch(&bytes, QIODevice::ReadWrite);
        // Overwrites just the four count bytes in place; the rest of the stream stays valid, so
        // the count alone causes the refusal.
        patch.device()->seek(countOffset(*g));
        patch << qint32(count);
        bytes.truncate(bytes.size() - cut);
        QDataStream::Status status = QDataStream::Ok;
        // Refusal means two things here: no object comes back, and the status says corrupt data.
        QVERIFY(!reloaded<QTrendDataGroupAttr>(bytes, 14, &status));
        QCOMPARE(status, QDataStream::ReadCorruptData);
    }

    void everyTruncationIsRefused()
    {
        std::unique_ptr<QTrendDataGroupAttr> g(dataGroup(2));
        const QByteArray bytes = saved(*g);
        // Tries the lengths 0, 3, 6 and so on below the full size. Either a null object or a bad
        // status is enough.
        for (int n = 0; n < bytes.size(); n += 3) {
            QDataStream::Status status = QDataStream::Ok;
            std::unique_ptr<QTrendDataGroupAttr> back(reloaded<QTrendDataGroupAttr>(bytes.left(n), 14, &status));
            QVERIFY2(!back || status != QDataStream::Ok, qPrintable(QString::number(n)));
        }
    }

    void recordAtItsOffsets()
    {
        std::unique_ptr<QTrendDataGroupAttr> g(dataGroup(2));
        // A default channel beside channel(1), so the defaults are pinned too: red, width 1, 1000
        // to 0.
        g->m_Channels[0] = TrendChannel();
        g->m_DataType = 3;
        g->m_SampleCount = 150;
        g->m_LeftToRight = true;
        g->m_SampleMode = 1;
        g->m_XYDisplay.m_X_Fractional = 2;
        g->m_XYDisplay.m_Y_Min = -5;
        g->m_XYDisplay.m_Y_Max = 250;
        g->m_XYDisplay.m_Y_FontSize = 24;
        g->m_XYDisplay.m_Y_Major = 6;
        g->m_XYDisplay.m_Y_MaxSource = 1;
        g->m_ReadAddr = Golden::word(12);
        // Four addresses of their own, so a swap of two shows.
        g->m_TriggerAddr = Golden::bit(33);
        g->m_SampleAddr = Golden::word(44);
        g->m_XYDisplay.m_Y_MaxAddr = Golden::word(55);
        const Record r{g->compileRecord(ControlContext::defaults(), 3)};
        QCOMPARE(r.b.size(), 640);
        QCOMPARE(r.u8(0), 14);
        // Placed at (10, 20), 200 by 100: the plot area 40, 28, 155, 76.
        QCOMPARE(r.i16(4), 10);
        QCOMPARE(r.i16(6), 20);
        QCOMPARE(r.i16(8), 200);
        QCOMPARE(r.i16(10), 100);
        QCOMPARE(r.i32(160), 40);
        QCOMPARE(r.i32(164), 28);
        // 155 is 0.775 of the width of 200, the same share that the sample curves use.
        QCOMPARE(r.i32(168), 155);
        QCOMPARE(r.i32(172), 76);
        QCOMPARE(r.u8(176), 3);
        // The end of the range is exclusive: byte 184 already holds the sample count.
        QVERIFY(r.zero(177, 184));
        QCOMPARE(r.i32(184), 150);
        QCOMPARE(r.i32(188), 2);
        QCOMPARE(r.i32(192), 1);
        QCOMPARE(r.i32(196), 1);
        QCOMPARE(r.i16(200), 2);
        QCOMPARE(r.f64(204), -5.0);
        QCOMPARE(r.f64(212), 250.0);
        QVERIFY(r.zero(220, 230));
        QCOMPARE(r.i16(230), 24);
        QCOMPARE(r.i16(232), 1);
        QCOMPARE(r.i16(234), 6);
        QVERIFY(r.zero(236, 264));
        // The read, trigger, length and limit addresses: area and number.
        QCOMPARE(r.u8(264 + 1), int('W'));
        QCOMPARE(r.i32(264 + 8), 12);
        QCOMPARE(r.u8(300 + 1), int('B'));
        QCOMPARE(r.i32(300 + 8), 33);
        QCOMPARE(r.u8(336 + 1), int('W'));
        QCOMPARE(r.i32(336 + 8), 44);
        QCOMPARE(r.u8(372 + 1), int('W'));
        QCOMPARE(r.i32(372 + 8), 55);
        QCOMPARE(r.i16(408), 1);
        // A red channel, solid, 1000 to 0, then the second one's colour, width and range.
        QCOMPARE(r.b.mid(412, 8), QByteArray::fromHex("FF00000001000000"));
        QCOMPARE(r.f64(420), 1000.0);
        QCOMPARE(r.f64(428), 0.0);
        QCOMPARE(r.b.mid(436, 8), QByteArray::fromHex("0B15C70002000000"));
        QCOMPARE(r.f64(444), 200.0);
        QCOMPARE(r.f64(452), -1.0);
        QVERIFY(r.zero(460, 640));
        // The flags that were 1 above, each 0 alone: their neighbours keep their values.
        g->m_LeftToRight = false;
        g->m_XYDisplay.m_Y_ShowTicks = false;
        const Record flipped{g->compileRecord(ControlContext::defaults(), 3)};
        QCOMPARE(flipped.i32(188), 2);
        QCOMPARE(flipped.i32(192), 0);
        QCOMPARE(flipped.i32(196), 1);
        QCOMPARE(flipped.i16(230), 24);
        QCOMPARE(flipped.i16(232), 0);
        QCOMPARE(flipped.i16(234), 6);
        // 32-bit types read two words at the sample and the limit address; the control keeps it.
        QCOMPARE(g->m_SampleAddr.nLength, 2);
        QCOMPARE(g->m_XYDisplay.m_Y_MaxAddr.nLength, 2);
        QCOMPARE(g->m_ReadAddr.nLength, 1);
        // Type 2 reads one word. Compiling again is what brings the length back from 2 to 1, so
        // the record itself is not looked at.
        g->m_DataType = 2;
        g->compileRecord(ControlContext::defaults(), 3);
        QCOMPARE(g->m_SampleAddr.nLength, 1);
    }

    void channelCountIsWhatIsWritten_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("written");
        // The number written is the smallest of the count, the stored channels and 8.
        QTest::newRow("twelve counted, twelve stored") << 12 << 12 << 8;
        QTest::newRow("three counted, one stored") << 3 << 1 << 1;
        QTest::newRow("none") << 0 << 2 << 0;
    }

    void channelCountIsWhatIsWritten()
    {
        QFETCH(int, count);
        QFETCH(int, stored);
        QFETCH(int, written);
        std::unique_ptr<QTrendDataGroupAttr> g(dataGroup(stored));
        g->m_ChannelCount = count;
        const Record r{g->compileRecord(ControlContext::defaults(), 0)};
        QCOMPARE(r.i32(188), written);
        // Everything after the last written channel is zero: from 604 with eight channels, from
        // 436 with one, and from 412 with none.
        QVERIFY(r.zero(412 + 24 * written, 640));
    }

    void sampleCurvesAndScaleNumbers()
    {
        std::unique_ptr<QTrendDataGroupAttr> g(dataGroup(1, QRectF(0, 0, 400, 250)));
        g->m_XYDisplay.m_X_Major = 3;
        ControlPictureFactory().drawTrendGrid(g.get(), g->gridLook());
        QCOMPARE(named(g.get(), "PenLine"), 1);
        const int numbers = named(g.get(), "YMainText");
        QVERIFY(numbers > 0);

        // A constant limit: only the curves go.
        g->changeStatePicture(0, 0);
        QCOMPARE(named(g.get(), "PenLine"), 0);
        QCOMPARE(named(g.get(), "YMainText", true), numbers);
        // A fixed seed for the redrawn curves, set back to 0 further down so that it does not
        // reach other tests.
        ControlPictureFactory::setSampleSeed(11);
        g->changeStatePicture(1, 0);
        QCOMPARE(named(g.get(), "PenLine"), 1);
        // Three divisions still give four steps of 0.775 w / 4.
        QPainterPath path;
        for (QGraphicsItem *child : g->childItems())
            if (VtlItemData::name(child) == "PenLine0")
                path = static_cast<QFoldLineItem *>(child)->path();
        // Five points make four steps, each 77.5 wide for a width of 400.
        QCOMPARE(path.elementCount(), 5);
        QCOMPARE(path.elementAt(1).x - path.elementAt(0).x, 0.775 * 400 / 4);
        // A rubber band over the group takes the group, none of its sample curves: they
        // are no items of their own to select.
        {
            QGraphicsScene scene;
            g->setFlag(QGraphicsItem::ItemIsSelectable, true);
            scene.addItem(g.get());
            QPainterPath band;
            band.addRect(g->sceneBoundingRect().adjusted(-5, -5, 5, 5));
            scene.setSelectionArea(band);
            QVERIFY(g->isSelected());
            for (QGraphicsItem *child : g->childItems())
                QVERIFY2(!VtlItemData::name(child).startsWith("PenLine") || !child->isSelected(),
                         qPrintable(VtlItemData::name(child)));
            scene.clearSelection();
            // The scene owns what is added to it and would delete the group when the block ends.
            // Removing it leaves the unique_ptr as the only owner.
            scene.removeItem(g.get());
        }

        // The panel draws the scale of an address limit: hidden around the rendering.
        g->m_XYDisplay.m_Y_MaxSource = 1;
        g->changeStatePicture(0, 0);
        QCOMPARE(named(g.get(), "PenLine"), 0);
        QCOMPARE(named(g.get(), "YMainText", true), 0);
        g->changeStatePicture(1, 0);
        QCOMPARE(named(g.get(), "YMainText", true), numbers);
        ControlPictureFactory::setSampleSeed(0);

        // One unit high and without divisions: both channels must still get their curve.
        std::unique_ptr<QTrendDataGroupAttr> flat(dataGroup(2, QRectF(0, 0, 100, 1)));
        flat->m_XYDisplay.m_X_Major = 0;
        flat->changeStatePicture(1, 0);
        QCOMPARE(named(flat.get(), "PenLine"), 2);
    }

    void addressListNameAndClone()
    {
        std::unique_ptr<QTrendDataGroupAttr> g(dataGroup(1));
        g->m_SampleMode = 0;
        const QVector<AddressRef> list = g->addressList();
        QCOMPARE(list.size(), 3);
        QCOMPARE(list.at(0).sLabel, QString::fromUtf8("触发地址"));
        QCOMPARE(list.at(2).sLabel, QString::fromUtf8("采样地址"));
        // The list points at the control's own member, so a change made through it reaches the
        // control.
        QCOMPARE(list.at(2).pAddress, &g->m_SampleAddr);
        QCOMPARE(g->typeName(), QString::fromUtf8("数据群组"));
        englishUi = true;
        QCOMPARE(g->typeName(), QString("Data Group"));
        QCOMPARE(g->addressList().at(2).sLabel, QString("Sample addr"));
        englishUi = false;

        g->m_XYDisplay.m_X_Hour = 3;  // not streamed, but cloned
        g->m_SampleMode = 1;          // not the default, so the copy shows it was copied
        std::unique_ptr<QTrendDataGroupAttr> copy(dynamic_cast<QTrendDataGroupAttr *>(g->Clone()));
        QVERIFY(copy);
        QCOMPARE(copy->m_XYDisplay.m_X_Hour, qint16(3));
        // The streams cannot show m_X_Hour, so it is compared on its own above.
        QCOMPARE(saved(*copy), saved(*g));
        QCOMPARE(copy->compileRecord(ControlContext::defaults(), 0), g->compileRecord(ControlContext::defaults(), 0));
        // A group that dataGroup() did not fill has no background rectangle or channels, and Clone
        // gives null for it.
        QTrendDataGroupAttr bare;
        QVERIFY(!bare.Clone());
    }

private:
    // A member, so the environment is there before the first test and lasts until the test object
    // is destroyed.
    TestEnv env;
};

VTL_TEST_MAIN(TestDataGroup)
#include "tst_datagroup.moc"
