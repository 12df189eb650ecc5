#include "plc/addrtestfixture.h"
#include "common/testmain.h"
#include "plc/addresstext.h"
#include "core/compiledaddr.h"
#include "core/plcaddress.h"
#include "core/vtlstream.h"

#include <QtTest>

class TestPlcAddress : public QObject
{
    Q_OBJECT
private slots:
    void defaultStreamsToGoldenBytes();
    void streamRoundTrip();
    void rebuildShowAddr();
    void compileTexts_data();
    void compileTexts();
    void compileInternalNumberNotDecimal();
    void compilePlcTable();
    void compileWithoutLibraryOrDevice();
    void multiCopyInternal_data();
    void multiCopyInternal();
    void multiCopyPlc();
    void compilingClaim();
};

static QByteArray blockHex(const compiled_addr &b)
{
    return QByteArray(b.constData(), 36).toHex(' ');
}

// A block of 36 bytes with the given leading bytes and address number.
static QByteArray expectedBlock(int connect, int code, int station, qint32 number)
{
    compiled_addr b;
    b[0] = quint8(connect);
    b[1] = quint8(code);
    b[2] = quint8(station);
    b.setAddressNumber(number);
    return blockHex(b);
}

void TestPlcAddress::defaultStreamsToGoldenBytes()
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        pinStreamVersion(out);
        out << PlcAddress();
    }
    const QByteArray golden = QByteArray::fromHex(
        "00000006004c00420030"   // "LB0"
        "000000"                 // nConnect, nRegIndex, cNumBase
        "000000020030"           // "0"
        "00000004004c0042"       // "LB"
        "00"                     // bWordAddr
        "00000001"               // nLength
        "ffffffff");             // null connection name
    QCOMPARE(bytes.toHex(), golden.toHex());

    PlcAddress back;
    back.sConnectName = "x";
    QDataStream in(bytes);
    pinStreamVersion(in);
    in >> back;
    QVERIFY(back == PlcAddress());
    QVERIFY(back.sConnectName.isNull());
}

void TestPlcAddress::streamRoundTrip()
{
    PlcAddress a;
    a.nConnect = 2;
    a.nRegIndex = 6;
    a.cNumBase = 'd';
    a.bWordAddr = 1;
    a.sConnectName = QString::fromUtf8("三菱一号");
    a.sRegName = "D";
    a.sAddrNum = "100";
    a.nLength = -7;
    a.rebuildShowAddr();
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        pinStreamVersion(out);
        out << a << PlcAddress();
    }
    PlcAddress b, c;
    QDataStream in(bytes);
    pinStreamVersion(in);
    in >> b >> c;
    QVERIFY(b == a);
    QVERIFY(c == PlcAddress());
    QVERIFY(in.atEnd());
    b = b;
    QVERIFY(b == a);
}

void TestPlcAddress::rebuildShowAddr()
{
    PlcAddress a;
    a.sRegName = "LW";
    a.sAddrNum = "100";
    a.rebuildShowAddr();
    QCOMPARE(a.sShowAddr, QString("LW100"));
    a.nConnect = 1;
    a.sConnectName = "PLC1";
    a.sRegName = "D";
    a.rebuildShowAddr();
    QCOMPARE(a.sShowAddr, QString("[PLC1]D100"));
}

void TestPlcAddress::compileTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("block");
    QTest::newRow("LB15") << "LB15" << 0 << 1 << expectedBlock(0, 'B', 0, 15);
    QTest::newRow("LW100") << "LW100" << 1 << 1 << expectedBlock(0, 'W', 0, 100);
    QTest::newRow("lw7") << "lw7" << 1 << 1 << expectedBlock(0, 'W', 0, 7);
    QTest::newRow("RWI7") << "RWI7" << 1 << 1 << expectedBlock(0, 'Z', 0, 7);
    // FX2N on the link numbered 0: connection 1, D is its 7th register, station 3.
    QTest::newRow("[PLC1]D100") << "[PLC1]D100" << 1 << 1 << expectedBlock(1, 7, 3, 100);
    // The same PLC on the second link (link number 1): connection 2; X is octal.
    QTest::newRow("[PLC2]X17") << "[PLC2]X17" << 0 << 1 << expectedBlock(2, 1, 4, 15);
    QTest::newRow("[S7]V10.3") << "[S7]V10.3" << 0 << 1 << expectedBlock(1, 5, 2, 83);
    QTest::newRow("[Q]W1F") << "[Q]W1F" << 1 << 1 << expectedBlock(2, 11, 0, 31);
    QTest::newRow("[OM]CIO2.01") << "[OM]CIO2.01" << 0 << 1 << expectedBlock(2, 1, 0, 33);
    QTest::newRow("[FP]R10F") << "[FP]R10F" << 0 << 1 << expectedBlock(2, 3, 1, 175);
    QTest::newRow("LB4096") << "LB4096" << 0 << 5 << QByteArray();
    QTest::newRow("LB99999999999") << "LB99999999999" << 0 << 5 << QByteArray();
    QTest::newRow("LW for a bit") << "LW1" << 0 << 6 << QByteArray();
    QTest::newRow("[PLC1]D for a bit") << "[PLC1]D1" << 0 << 6 << QByteArray();
    QTest::newRow("no device") << "[NONE]D1" << 1 << 9 << QByteArray();
    QTest::newRow("format") << "LX1" << 1 << 10 << QByteArray();
    QTest::newRow("PLC range") << "[PLC1]D8000" << 1 << 5 << QByteArray();
}

// Address texts parse and compile to their blocks, or are refused with their code and
// message.
void TestPlcAddress::compileTexts()
{
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(int, code);
    QFETCH(QByteArray, block);
    AddrFixture f;
    QVERIFY(f.ready);
    LocalAddressContext context;
    context.links = AddrFixture::standardLinks();
    PlcAddress a;
    QCOMPARE(AddressText::parse(&a, text, kind, context.links), code);
    if (code != 1) {
        static const QMap<int, QString> messages = {{5, "地址值超出范围！"}, {6, "寄存器类型与地址要求不匹配！"},
                                                    {9, "没有添加该协议！"}, {10, "输入格式错误！"}};
        QCOMPARE(AddressText::message(code), messages.value(code));
        QVERIFY(a == PlcAddress());
        return;
    }
    compiled_addr out;
    std::memset(out.bytes + 12, 0xee, 24);   // bytes the compile must not touch
    out[3] = 9;
    a.compile(out, AddrUseInfo{1, 0, -1, 0, 8}, context);
    // Bytes 3 and 12-35 belong to the caller.
    QCOMPARE(out[3], quint8(9));
    QCOMPARE(QByteArray(out.constData() + 12, 24), QByteArray(24, '\xee'));
    std::memset(out.bytes + 12, 0, 24);
    out[3] = 0;
    QCOMPARE(blockHex(out), block);
    QCOMPARE(context.table.size(), a.nConnect ? 1 : 0);
}

void TestPlcAddress::compileInternalNumberNotDecimal()
{
    LocalAddressContext context;
    PlcAddress a;
    a.bWordAddr = 1;
    a.sShowAddr = "LW1";
    a.sAddrNum = "1A";
    a.cNumBase = 'd';
    compiled_addr out;
    out.setAddressNumber(77);
    a.compile(out, AddrUseInfo{1, 0, 0, 0, 8}, context);
    QCOMPARE(blockHex(out), expectedBlock(0, 'W', 'd', 0));
    QVERIFY(context.table.isEmpty());
}

void TestPlcAddress::compilePlcTable()
{
    AddrFixture f;
    QVERIFY(f.ready);
    LocalAddressContext context;
    context.links = AddrFixture::standardLinks();
    auto plc = [](const QString &device, const QString &reg, const QString &num) {
        PlcAddress a;
        a.nConnect = 7;
        a.sConnectName = device;
        a.sRegName = reg;
        a.sAddrNum = num;
        a.nLength = 2;
        a.rebuildShowAddr();
        return a;
    };
    compiled_addr out;

    // PLC2 is the second device of the second link, after two on the first: position 6.
    PlcAddress a = plc("plc2", "D", "100");
    a.compile(out, AddrUseInfo{1, 0, 0, 0, 8}, context);
    QCOMPARE(int(a.nConnect), 2);
    QCOMPARE(context.table.size(), 1);
    PlcAddrTableEntry e = context.table.value("plc2");
    QCOMPARE(e.nDevice, qint16(6));
    QCOMPARE(e.nRegIndex, qint16(6));
    QCOMPARE(e.nLength, 2);
    QCOMPARE(e.nStation, 4);
    QCOMPARE(e.nAddress, 100);
    QCOMPARE(e.nDataCode, 8);

    // Register names are exact: "d" is no register, so code and number are 0; still polled.
    PlcAddress lower = plc("PLC1", "d", "5");
    lower.compile(out, AddrUseInfo{1, 0, 0, 0, 11}, context);
    QCOMPARE(blockHex(out), expectedBlock(1, 0, 3, 0));
    QCOMPARE(context.table.value("PLC1").nRegIndex, qint16(-1));
    QCOMPARE(context.table.value("PLC1").nDevice, qint16(1));

    // Data codes 1-6, 9 and 16 and the use kinds 5 and 8 are not polled; -1 and 17 are.
    const int before = int(context.table.size());
    for (int dataCode : {1, 2, 3, 4, 5, 6, 9, 16})
        plc("PLC1", "D", "1").compile(out, AddrUseInfo{1, 0, 0, 0, dataCode}, context);
    for (int useKind : {5, 8})
        plc("PLC1", "D", "1").compile(out, AddrUseInfo{useKind, 0, 0, 0, 8}, context);
    QCOMPARE(int(context.table.size()), before);
    plc("PLC1", "D", "1").compile(out, AddrUseInfo{1, 0, 0, 0, -1}, context);
    plc("PLC1", "D", "2").compile(out, AddrUseInfo{1, 0, 0, 0, 17}, context);
    plc("PLC1", "D", "2").compile(out, AddrUseInfo{1, 0, 0, 0, 17}, context);
    QCOMPARE(int(context.table.size()), before + 3);
    // The newest entry of a name comes first.
    const QList<PlcAddrTableEntry> entries = context.table.values("PLC1");
    QCOMPARE(entries.first().nAddress, 2);
    QCOMPARE(entries.last().nRegIndex, qint16(-1));
}

void TestPlcAddress::compileWithoutLibraryOrDevice()
{
    AddrFixture f(false);
    QVERIFY(f.ready);
    LocalAddressContext context;
    context.links = AddrFixture::standardLinks();
    PlcAddress a;
    a.nConnect = 1;
    a.sConnectName = "PLC2";
    a.sRegName = "D";
    a.sAddrNum = "100";
    a.rebuildShowAddr();
    compiled_addr out;
    a.compile(out, AddrUseInfo{1, 0, 0, 0, 8}, context);
    QCOMPARE(blockHex(out), expectedBlock(2, 0, 4, 0));
    QCOMPARE(context.table.size(), 1);
    QCOMPARE(context.table.value("PLC2").nAddress, 0);
    QVERIFY(context.messages.isEmpty());

    // No device of that name: station 0, a warning, nothing to poll.
    PlcAddress lost = a;
    lost.sConnectName = "GONE";
    lost.nConnect = 1;
    compiled_addr out2;
    out2[2] = 0x55;
    lost.compile(out2, AddrUseInfo{1, 0, 0, 0, 8}, context);
    QCOMPARE(blockHex(out2), expectedBlock(1, 0, 0, 0));
    QCOMPARE(context.messages.size(), 1);
    QVERIFY(context.messages.first().contains("GONE"));
    QCOMPARE(context.table.size(), 1);
}

void TestPlcAddress::multiCopyInternal_data()
{
    QTest::addColumn<QString>("reg");
    QTest::addColumn<QString>("num");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("LW100 +2") << "LW" << "100" << 2 << 3 << QStringList{"LW102", "LW104", "LW106"};
    QTest::newRow("LW10 -4 stays at 0") << "LW" << "10" << -4 << 4 << QStringList{"LW6", "LW2", "LW0", "LW0"};
    QTest::newRow("LB stops at 4095") << "LB" << "4090" << 3 << 3 << QStringList{"LB4093", "LB4095", "LB4095"};
    QTest::newRow("huge step") << "RWI" << "1" << 2000000000 << 2 << QStringList{"RWI4095", "RWI4095"};
    QTest::newRow("count 0") << "LW" << "1" << 1 << 0 << QStringList();
    QTest::newRow("count -1") << "LW" << "1" << 1 << -1 << QStringList();
}

void TestPlcAddress::multiCopyInternal()
{
    QFETCH(QString, reg);
    QFETCH(QString, num);
    QFETCH(int, step);
    QFETCH(int, count);
    QFETCH(QStringList, shown);
    PlcAddress a;
    a.sRegName = reg;
    a.sAddrNum = num;
    a.bWordAddr = reg != "LB";
    a.nLength = 3;
    a.rebuildShowAddr();
    const QVector<AddrLibAddress> raw = a.multiCopyRaw(step, count, {});
    QCOMPARE(raw.size(), shown.size());
    for (const AddrLibAddress &b : raw) {
        QCOMPARE(b.regName(), reg);
        QCOMPARE(b.nStation, 1);
        QCOMPARE(b.nLength, 3);
    }
    QStringList got;
    for (const PlcAddress &c : a.multiCopy(step, count, {})) {
        got << c.sShowAddr;
        QCOMPARE(c.sRegName, reg);
        QCOMPARE(c.bWordAddr, a.bWordAddr);
        QCOMPARE(c.nLength, 3);
    }
    QCOMPARE(got, shown);
}

void TestPlcAddress::multiCopyPlc()
{
    const QVector<PlcLink> links = AddrFixture::standardLinks();
    auto plc = [](const QString &device, const QString &reg, const QString &num) {
        PlcAddress a;
        a.nConnect = 1;
        a.bWordAddr = 1;
        a.sConnectName = device;
        a.sRegName = reg;
        a.sAddrNum = num;
        a.nLength = 4;
        a.rebuildShowAddr();
        return a;
    };
    auto shown = [](const QVector<PlcAddress> &list) {
        QStringList out;
        for (const PlcAddress &a : list)
            out << a.sShowAddr;
        return out;
    };
    {
        AddrFixture f;
        QVERIFY(f.ready);
        const QVector<PlcAddress> copies = plc("PLC1", "X", "6").multiCopy(1, 3, links);
        QCOMPARE(shown(copies), (QStringList{"[PLC1]X7", "[PLC1]X10", "[PLC1]X11"}));
        QCOMPARE(copies.first().sConnectName, QString("PLC1"));
        QCOMPARE(copies.first().nLength, 4);
        QCOMPARE(int(copies.first().bWordAddr), 1);
        // The library stops at the end of W's range: the last address is repeated.
        QCOMPARE(shown(plc("Q", "W", "1FFE").multiCopy(1, 4, links)),
                 (QStringList{"[Q]W1FFF", "[Q]W1FFF", "[Q]W1FFF", "[Q]W1FFF"}));
        // Past the range at once: every copy keeps the source address.
        QCOMPARE(shown(plc("Q", "W", "1FFF").multiCopy(1, 2, links)), (QStringList{"[Q]W1FFF", "[Q]W1FFF"}));
        QCOMPARE(shown(plc("S7", "V", "0.7").multiCopy(8, 2, links)), (QStringList{"[S7]V1.7", "[S7]V2.7"}));
        QCOMPARE(plc("S7", "V", "0.7").multiCopyRaw(1, 1, links).first().nStation, 2);
        // No such device: copies of the source.
        QCOMPARE(shown(plc("NONE", "D", "1").multiCopy(1, 2, links)), (QStringList{"[NONE]D1", "[NONE]D1"}));
    }
    {
        AddrFixture f(false);
        QVERIFY(f.ready);
        QCOMPARE(shown(plc("PLC1", "D", "5").multiCopy(1, 2, links)), (QStringList{"[PLC1]D5", "[PLC1]D5"}));
    }
}

void TestPlcAddress::compilingClaim()
{
    bool compiling = false, other = false;
    QVERIFY(!compiling);
    QVERIFY(CompilingClaim::tryClaim(compiling));
    QVERIFY(compiling);
    QVERIFY(!CompilingClaim::tryClaim(compiling));   // a second compile or download must wait
    QVERIFY(CompilingClaim::tryClaim(other));        // another project's is its own
    CompilingClaim::release(compiling);
    QVERIFY(!compiling && other);
    QVERIFY(CompilingClaim::tryClaim(compiling));
    CompilingClaim::release(compiling);
}

VTL_TEST_MAIN(TestPlcAddress)
#include "tst_plcaddress.moc"
