// The history trend: its stream at the current and the older version and the damaged forms
// it refuses, the record and the curve entry at literal offsets, the channel look-up and its
// error, the time labels and the sample curves around a compile.
#include "common/testenv.h"
#include "common/testmain.h"
#include "controls/compilestate.h"
#include "controls/controlcontext.h"
#include "controls/controltestkit.h"
#include "controls/histrend/histrendattr.h"
#include "core/globals.h"
#include "items/qfoldlineitem.h"
#include "items/qrectitem.h"
#include "items/qsimpletextitem.h"
#include "items/vtlitemdata.h"

#include <QtTest>

#include <memory>

using namespace ControlTestKit;

namespace {

// Makes each curve differ from its neighbours in every numeric field, so a mixed-up order or field
// shows. Curve 1 has the colour (11, 21, 199), width 2 and the range -1 to 200. The red part stays
// a valid colour value up to i = 25.
HisTrendChannel curveHistrend(int i, const QString &name)
{
    HisTrendChannel c;
    c.cColor = QColor(10 * i + 1, 20 + i, 200 - i);
    c.nWidth = 1 + i % 5;
    c.sName = name;
    c.dMax = 100.0 * (i + 1);
    c.dMin = -i;
    return c;
}

// Builds a trend with a named back rectangle and one curve per name; the caller owns it. Count and
// list agree here, and tests that need them to differ change one of them afterwards.
QHistrendAttr *histrend(const QStringList &names, const QRectF &rect = QRectF(0, 0, 400, 250))
{
    auto *t = new QHistrendAttr;
    auto *back = new QRectItem(rect, nullptr);
    back->setName("mBackRect");
    back->setLineType(0);
    t->addToGroup(back);
    t->m_CurveNum = int(names.size());
    for (int i = 0; i < names.size(); ++i)
        t->m_Channels.append(curveHistrend(i, names.at(i)));
    return t;
}

// Ignores case and sorts, unlike a plain walk over the children, so the result does not depend on
// the order in which parts were added.
QStringList childNames(const QGraphicsItem *item, const QString &prefix)
{
    QStringList names;
    for (QGraphicsItem *child : item->childItems())
        if (VtlItemData::name(child).startsWith(prefix, Qt::CaseInsensitive))
            names << VtlItemData::name(child);
    names.sort();
    return names;
}

// The cast is unchecked: the name must belong to a text item. A missing part gives a null string.
QString textOf(const QGraphicsItem *item, const QString &name)
{
    for (QGraphicsItem *child : item->childItems())
        if (VtlItemData::name(child) == name)
            return static_cast<QSimpleTextItem *>(child)->text();
    return QString();
}

// The qualified call writes the base class's part alone, without the trend's own fields. Its
// length is therefore the offset at which those fields start in a full stream.
int baseSize(QHistrendAttr &t)
{
    QByteArray base;
    QDataStream out(&base, QIODevice::WriteOnly);
    pinStreamVersion(out);
    t.QVisableItem::save(out);
    return int(base.size());
}

} // namespace

class TestHistrend : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and each data row, so a context or language left by an earlier one has
    // no effect.
    void init()
    {
        ControlContext::install(nullptr);
        englishUi = false;
    }

    void streamAtBothVersions()
    {
        std::unique_ptr<QHistrendAttr> t(histrend({QString()}));
        // A default channel replaces the numbered one; the fields checked here lie before the
        // channel records.
        t->m_Channels[0] = HisTrendChannel();
        const int base = baseSize(*t);
        QByteArray current;
        {
            // The version holds while this object lives, so the save must happen inside the block.
            VersionInForce v(113);
            current = saved(*t);
        }
        // Two colours of 11 bytes, no collection name, the current curve, the count twice.
        QCOMPARE(current.mid(base + 22, 16), QByteArray::fromHex("ffffffff" "00000001" "00000001" "00000001"));
        QByteArray older;
        {
            VersionInForce v(108);
            older = saved(*t);
            // The older layout is four bytes shorter, the size of one 32-bit number.
            QCOMPARE(older.size(), current.size() - 4);
            t->m_CurntChanel = 5;
            // Read back while version 108 is still in force; the reader has to expect the same
            // layout as the writer. The current curve comes back as 1.
            std::unique_ptr<QHistrendAttr> back(reloaded<QHistrendAttr>(older, 47));
            QVERIFY(back);
            QCOMPARE(back->m_CurntChanel, 1);
            QCOMPARE(back->m_CurveNum, 1);
        }
        VersionInForce v(113);
        t->m_CollectName = QString::fromUtf8("采集1");
        t->m_CurveNum = 2;
        t->m_CurntChanel = 2;
        // Three records against a count of 2: the third must not reach the stream.
        t->m_Channels = {curveHistrend(0, "A"), curveHistrend(1, "B"), curveHistrend(2, "C")};
        t->m_XYDisplay.m_X_Hour = 8;
        t->m_XYDisplay.m_X_TimeFormat = 1;
        t->m_XYDisplay.m_Y_MaxSource = 1;  // the data group's: not streamed here
        const QByteArray bytes = saved(*t);
        std::unique_ptr<QHistrendAttr> back(reloaded<QHistrendAttr>(bytes, 47));
        QVERIFY(back);
        // Saving the copy again must give the same bytes, which covers the streamed fields that
        // are not compared one by one below.
        QCOMPARE(saved(*back), bytes);
        QCOMPARE(back->m_CollectName, QString::fromUtf8("采集1"));
        QCOMPARE(back->m_CurntChanel, 2);
        QCOMPARE(back->m_Channels.size(), 2);   // records past the count are not streamed
        QCOMPARE(back->m_Channels.at(1).sName, QString("B"));
        QCOMPARE(back->m_XYDisplay.m_X_Hour, qint16(8));
        QCOMPARE(back->m_XYDisplay.m_Y_MaxSource, qint16(0));
    }

    void damagedStreamsAreRefused_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("negative count") << -1;
        QTest::newRow("huge count") << 0x7fffffff;
        // A count of 50 is not absurd in itself; it is wrong because the stream holds the bytes of
        // a single curve.
        QTest::newRow("more curves than bytes") << 50;
    }

    void damagedStreamsAreRefused()
    {
        QFETCH(int, count);
        VersionInForce v(113);
        std::unique_ptr<QHistrendAttr> t(histrend({"A"}));
        QByteArray bytes = saved(*t);
        QDataStream patch(&bytes, QIODevice::ReadWrite);
        // Skips the two colours (22 bytes), the empty collection name and the current curve (4
        // each) to reach the first count. Writing there replaces four bytes and leaves the length
        // as it was.
        patch.device()->seek(baseSize(*t) + 22 + 4 + 4);
        patch << qint32(count);
        QDataStream::Status status = QDataStream::Ok;
        QVERIFY(!reloaded<QHistrendAttr>(bytes, 47, &status));
        // The status must say corrupt data and not merely that the stream ended early.
        QCOMPARE(status, QDataStream::ReadCorruptData);

        const QByteArray whole = saved(*t);
        // Cuts the stream at every third length, from empty to just short of whole. Each piece
        // must give no object or a failed status; an object that does come back is still freed.
        for (int n = 0; n < whole.size(); n += 3) {
            std::unique_ptr<QHistrendAttr> back(reloaded<QHistrendAttr>(whole.left(n), 47, &status));
            QVERIFY2(!back || status != QDataStream::Ok, qPrintable(QString::number(n)));
        }
    }

    void recordAtItsOffsets()
    {
        const QStringList channels{"T1", "P2", "Temp", "F4", "L5"};
        // The two names differ in case alone, and one of them is in the channel list. The
        // rectangle starts away from the origin, so an offset left out of the plot area would
        // show.
        std::unique_ptr<QHistrendAttr> t(histrend({"Temp", "temp"}, QRectF(10, 20, 200, 100)));
        XYDisplay &d = t->m_XYDisplay;
        d.m_X_DisplayTime = true;
        d.m_X_Hour = 2;
        d.m_X_Minute = 30;
        d.m_X_Second = 15;
        d.m_X_FontSize = 24;
        d.m_X_TimeFormat = 1;
        d.m_X_Major = 6;
        d.m_Y_AxisColor = QColor(1, 2, 3);
        d.m_Y_Fractional = 2;
        d.m_Y_Min = -10;
        d.m_Y_Max = 90;
        CompileState state;
        const Record r{t->compileRecord(ControlContext::defaults(), 2, 4, channels, &state)};
        QCOMPARE(r.u8(0), 47);
        QCOMPARE(r.u8(160), 1);
        QCOMPARE(r.u8(161), 0);
        QCOMPARE(r.i16(162), 2);
        QCOMPARE(r.i16(164), 30);
        QCOMPARE(r.i16(166), 15);
        QCOMPARE(r.i16(168), 24);
        QCOMPARE(r.i16(170), 1);
        QCOMPARE(r.i16(172), 6);
        // Colours are stored with red in the lowest byte: (1, 2, 3) becomes 0x030201.
        QCOMPARE(r.i32(176), 0x030201);
        // The plot area follows from the back rectangle: x = 10 + 0.15 * 200 = 40, y = 20 + 0.08 *
        // 100 = 28, width 0.775 * 200 = 155 and height 0.76 * 100 = 76.
        QCOMPARE(r.i32(180), 40);
        QCOMPARE(r.i32(184), 28);
        QCOMPARE(r.i32(188), 155);
        QCOMPARE(r.i32(192), 76);
        QCOMPARE(r.i32(196), 2);
        QCOMPARE(r.i16(200), 2);
        QCOMPARE(r.f64(204), -10.0);
        QCOMPARE(r.f64(212), 90.0);
        const QColor c0 = curveHistrend(0, "").cColor;
        QCOMPARE(r.i32(220), c0.blue() << 16 | c0.green() << 8 | c0.red());
        // A curve takes 28 bytes from 220 on: colour, width and channel index of 4 each, then
        // maximum and minimum of 8 each. The second curve therefore starts at 248.
        QCOMPARE(r.i32(224), 1);
        QCOMPARE(r.i32(228), 2);          // "Temp" is the third channel
        QCOMPARE(r.f64(232), 100.0);      // maximum, then minimum
        QCOMPARE(r.f64(240), 0.0);
        QCOMPARE(r.i32(248 + 4), 2);
        // An unmatched name is stored as the length of the channel list, here 5, one past the last
        // valid index.
        QCOMPARE(r.i32(248 + 8), 5);      // "temp" matches nothing: names compare case-sensitively
        // Two curves end at 220 + 2 * 28 = 276; the rest of the record must be zero.
        QVERIFY(r.zero(276, 640));
        // The curve entry carries no address.
        QCOMPARE(state.curveCount, 1);
        // One entry of 52 bytes stands for the whole trend, not for a single curve. Byte 2 is the
        // number of curves, 0x2f is the type 47, and the last 44 bytes are zero.
        const Record e{state.curveRecords.left(52)};
        QCOMPARE(e.b.toHex(), QByteArray::fromHex("0000020204002f00").toHex() + QByteArray(88, '0'));
        // The unmatched name is an error naming the curve and the channel.
        QCOMPARE(state.errors.size(), 1);
        // Messages count curves from 1, so the curve at index 1 is reported as number 2.
        QVERIFY2(state.errors.first().contains(QString::fromUtf8("曲线2")), qPrintable(state.errors.first()));
        QVERIFY(state.errors.first().contains("temp"));
    }

    void curveCountIsWhatIsWritten_data()
    {
        // The number written is the smallest of the count, the stored records and 8; each row lets
        // a different one of the three decide.
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("written");
        QTest::newRow("twelve counted, twelve stored") << 12 << 12 << 8;
        QTest::newRow("three counted, one stored") << 3 << 1 << 1;
        QTest::newRow("two counted, four stored") << 2 << 4 << 2;
    }

    void curveCountIsWhatIsWritten()
    {
        QFETCH(int, count);
        QFETCH(int, stored);
        QFETCH(int, written);
        QStringList names;
        // The same name for each curve, and it is in the channel list, so no look-up error can
        // hide a wrong count.
        for (int i = 0; i < stored; ++i)
            names << "A";
        std::unique_ptr<QHistrendAttr> t(histrend(names));
        t->m_CurveNum = count;
        CompileState state;
        const Record r{t->compileRecord(ControlContext::defaults(), 0, 0, {"A"}, &state)};
        QCOMPARE(r.i32(196), written);
        // The curve entry must give the same number as the record, not the count set on the
        // control.
        QCOMPARE(quint8(state.curveRecords.at(2)), quint8(written));
        // Nothing may follow the last curve written: with eight curves the zeros start at 220 + 28
        // * 8 = 444.
        QVERIFY(r.zero(220 + 28 * written, 640));
        QVERIFY(state.errors.isEmpty());
    }

    void fullCurveTableStillWritesTheRecord()
    {
        std::unique_ptr<QHistrendAttr> t(histrend({"A"}));
        CompileState state;
        // One shared state gathers an entry from each compile; nine of them fill its curve table.
        for (int i = 0; i < 9; ++i)
            t->compileRecord(ControlContext::defaults(), 0, i, {"A"}, &state);
        QCOMPARE(state.curveCount, 9);
        // The tenth compile finds the table full: the number of entries stays at 9, yet the
        // control's own record is still produced.
        const Record r{t->compileRecord(ControlContext::defaults(), 0, 9, {"A"}, &state)};
        QCOMPARE(r.u8(0), 47);
        QCOMPARE(state.curveCount, 9);
    }

    void timeLabels_data()
    {
        QTest::addColumn<int>("span");
        QTest::addColumn<int>("divisions");
        QTest::addColumn<int>("format");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("an hour in four") << 3600 << 4 << 0 << QStringList{"00:00", "00:15", "00:30", "00:45", "01:00"};
        QTest::newRow("with seconds") << 3600 << 4 << 1
                                      << QStringList{"00:00:00", "00:15:00", "00:30:00", "00:45:00", "01:00:00"};
        // A division is 8 * 3600 / 3 = 9600 seconds, or 2:40.
        QTest::newRow("eight hours in three") << 8 * 3600 << 3 << 0 << QStringList{"00:00", "02:40", "05:20", "08:00"};
        QTest::newRow("no span") << 0 << 2 << 0 << QStringList{"00:00", "00:00", "00:00"};
        // Formats other than 0 and 1 give empty labels, but as many of them as usual.
        QTest::newRow("unknown format") << 3600 << 1 << 2 << QStringList{"", ""};
        QTest::newRow("no division counts as one") << 3600 << 0 << 0 << QStringList{"00:00", "01:00"};
    }

    void timeLabels()
    {
        QFETCH(int, span);
        QFETCH(int, divisions);
        QFETCH(int, format);
        QFETCH(QStringList, labels);
        QStringList texts;
        // There is one label more than divisions. The loop treats zero divisions as one, but
        // passes the zero on, so that timeLabel() has to cope with it.
        for (int t = 0; t <= qMax(1, divisions); ++t)
            texts << QHistrendAttr::timeLabel(t, divisions, span, format);
        QCOMPARE(texts, labels);
        // 8:59:59 in ten divisions: 3240 s each, the last label 09:00:00.
        QCOMPARE(QHistrendAttr::timeLabel(10, 10, 8 * 3600 + 59 * 60 + 59, 1), QString("09:00:00"));
    }

    void samplePenLinesAndTimeLabels()
    {
        std::unique_ptr<QHistrendAttr> t(histrend({"A", "B", "C", "D", "E"}));
        // Names with a number after the prefix, in either case, count as sample parts and are
        // removed by state 0. "HTxtA" and "PenLine" have no number and must stay.
        for (const char *name : {"PenLine0", "penline1", "HTxt0", "htxt12", "HTxtA", "PenLine"}) {
            auto *text = new QSimpleTextItem(QRectF(0, 0, 10, 10), name);
            text->setName(name);
            t->addToGroup(text);
        }
        t->changeStatePicture(0, 0);
        QCOMPARE(childNames(t.get(), "PenLine") + childNames(t.get(), "HTxt"), QStringList({"PenLine", "HTxtA"}));

        // Five divisions give six labels and the five curves five pen lines; the extra 1 in each
        // sum below is the part that survived the removal.
        t->m_XYDisplay.m_X_Major = 5;
        t->changeStatePicture(1, 0);
        QCOMPARE(childNames(t.get(), "PenLine").size(), 1 + 5);
        QCOMPARE(childNames(t.get(), "HTxt").size(), 1 + 6);
        QCOMPARE(textOf(t.get(), "HTxt5"), QString("01:00"));
        // Curve 5 of a 400 by 250 chart at the origin zig-zags between rows 3 and 5 of eight.
        QPainterPath path;
        for (QGraphicsItem *child : t->childItems())
            if (VtlItemData::name(child) == "PenLine4")
                path = static_cast<QFoldLineItem *>(child)->path();
        // Five points across a plot 310 wide lie 77.5 apart. The plot is 190 high, so one of eight
        // rows is 23.75.
        QCOMPARE(path.elementCount(), 5);
        QCOMPARE(QPointF(path.elementAt(0)), QPointF(60, 20 + 3 * 23.75));
        QCOMPARE(QPointF(path.elementAt(1)), QPointF(60 + 77.5, 20 + 5 * 23.75));
        QCOMPARE(QPointF(path.elementAt(4)), QPointF(60 + 310, 20 + 3 * 23.75));

        // State 0 clears the sample parts first; drawing again with the time display off must then
        // add no labels.
        t->changeStatePicture(0, 0);
        t->m_XYDisplay.m_X_DisplayTime = false;
        t->changeStatePicture(1, 0);
        QCOMPARE(childNames(t.get(), "HTxt"), QStringList({"HTxtA"}));
    }

    void addressListNameAndClone()
    {
        std::unique_ptr<QHistrendAttr> t(histrend({"A", "B"}));
        // The trend finds its data by channel name, so it has no address to report.
        QVERIFY(t->addressList().isEmpty());
        QCOMPARE(t->typeName(), QString::fromUtf8("历史数据曲线"));
        englishUi = true;
        QCOMPARE(t->typeName(), QString("History data curve"));
        englishUi = false;

        t->m_CurveNum = 1;  // the clone keeps every record all the same
        std::unique_ptr<QHistrendAttr> copy(dynamic_cast<QHistrendAttr *>(t->Clone()));
        QVERIFY(copy);
        QCOMPARE(copy->m_Channels.size(), 2);
        QCOMPARE(saved(*copy), saved(*t));
        // The clone must compile to the same record. A null state is accepted here: the record is
        // then returned without a curve entry or errors being collected.
        QCOMPARE(copy->compileRecord(ControlContext::defaults(), 0, 0, {"A"}, nullptr), t->compileRecord(ControlContext::defaults(), 0, 0, {"A"}, nullptr));
        // A trend without a back rectangle or any other part cannot be cloned and gives null.
        QHistrendAttr bare;
        QVERIFY(!bare.Clone());
    }

private:
    // A member, so the environment exists before the first test runs and lasts until the last one
    // has finished.
    TestEnv env;
};

VTL_TEST_MAIN(TestHistrend)
#include "tst_histrend.moc"
