/*
 * Runs the AddrLib functions against the driver files that an AddrFixture lays out, and compares
 * result codes, split texts, register codes, linear numbers and merged blocks. The data-driven
 * address tests take a maker, a protocol and an address per row, build the fixture and then make
 * the call. In the rows, code 1 means accepted, 5 out of range, 6 wrong kind, 8 no number, 9 no
 * driver or library, and 10 malformed or unknown register; kind 1 asks for a bit and 2 for a word.
 * The last two tests look at the raw text fields and at driver files that change between calls.
 */
#include "core/addrlibclient.h"
#include "common/testmain.h"
#include "plc/addrtestfixture.h"

#include <QtTest>

#include <cstdio>

// Qt Test runs the private slots as tests and pairs a slot with the one of the same name ending in
// _data, whose rows it fetches. A new test therefore has to be a private slot, and its column
// names and types have to match the QFETCH lines, or the row aborts.
class TestAddrLib : public QObject
{
    Q_OBJECT
private slots:
    void checkAddrCorrect_data();
    void checkAddrCorrect();
    void checkStrAddrSplitsText_data();
    void checkStrAddrSplitsText();
    void registerCodeAndNumber_data();
    void registerCodeAndNumber();
    void addressNumberFailsWhereTheCheckFails_data();
    void addressNumberFailsWhereTheCheckFails();
    void multiCopyStepsInTheRegistersBase_data();
    void multiCopyStepsInTheRegistersBase();
    void sortOutAddrListMergesBlocks();
    void missingLibraryOrFunction_data();
    void missingLibraryOrFunction();
    void textFieldsAreBounded();
    void answersFollowTheDriverFiles();
};

// Builds the address that the conversion and copy tests hand to the library. The setters go
// through the fixed 32-byte text fields, so a name or number longer than 31 characters would be
// cut here before the library saw it.
static AddrLibAddress block(const QString &reg, const QString &value, int station = 1)
{
    AddrLibAddress a;
    a.nLength = 1;
    a.nStation = station;
    a.setRegName(reg);
    a.setAddrValue(value);
    return a;
}

// The rows come in pairs around a limit: the last address a driver file allows, then the first one
// past it. This fixes the border between code 5, a well-formed number outside the range, and code
// 10, a text that is no number in that register's notation.
void TestAddrLib::checkAddrCorrect_data()
{
    QTest::addColumn<QString>("maker");
    QTest::addColumn<QString>("protocol");
    QTest::addColumn<QString>("reg");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("code");
    const QString mi = "MITSUBISHI", fx = "Mitsubishi_Fx2n";
    QTest::newRow("word D") << mi << fx << "D" << "7999" << 2 << 1;
    QTest::newRow("D past range") << mi << fx << "D" << "8000" << 2 << 5;
    // The number exceeds a 32-bit int, whose largest value is 2147483647. It still has to count as
    // out of range and must not wrap round to a small number that would pass.
    QTest::newRow("D too large for int") << mi << fx << "D" << "99999999999" << 2 << 5;
    QTest::newRow("D as bit") << mi << fx << "D" << "1" << 1 << 6;
    // X counts in octal: 267 is 2*64 + 6*8 + 7 = 183, the last input, and 270 is 184, one too
    // many. In 18 the digit 8 does not exist in octal, so that row gives 10 and not 5.
    QTest::newRow("octal X") << mi << fx << "X" << "267" << 1 << 1;
    QTest::newRow("octal X bad digit") << mi << fx << "X" << "18" << 1 << 10;
    QTest::newRow("octal X past range") << mi << fx << "X" << "270" << 1 << 5;
    QTest::newRow("empty number") << mi << fx << "D" << "" << 2 << 8;
    QTest::newRow("register case-sensitive") << mi << fx << "d" << "1" << 2 << 10;
    QTest::newRow("unknown register") << mi << fx << "ZZ" << "1" << 2 << 10;
    // A text field has 32 bytes with its terminator, so 31 characters is the most it carries. A
    // number of 32 ones cut to 31 would still be well formed and give 5; the expected 10 shows
    // that it is refused for its length.
    QTest::newRow("number of 32 bytes") << mi << fx << "D" << QString(32, '1') << 2 << 10;
    QTest::newRow("register of 32 bytes") << mi << fx << QString(32, 'D') << "1" << 2 << 10;
    QTest::newRow("maker folder ignores case") << "mitsubishi" << "mitsubishi_fx2n" << "D" << "1" << 2 << 1;
    QTest::newRow("unknown protocol") << mi << "Nothing" << "D" << "1" << 2 << 9;
    QTest::newRow("hex W") << mi << "Mitsubishi_Q00J" << "W" << "1FFF" << 2 << 1;
    QTest::newRow("hex W past range") << mi << "Mitsubishi_Q00J" << "W" << "2000" << 2 << 5;
    // The part after the point is a bit of a byte, so it runs from 0 to 7. Bit 8 is a malformed
    // text (10), not a range error (5), and a number without the bit part is malformed too.
    QTest::newRow("byte.bit") << "SIEMENS" << "Siemens_S7_200" << "I" << "15.7" << 1 << 1;
    QTest::newRow("byte.bit bit 8") << "SIEMENS" << "Siemens_S7_200" << "I" << "1.8" << 1 << 10;
    QTest::newRow("byte.bit without bit") << "SIEMENS" << "Siemens_S7_200" << "I" << "1" << 1 << 10;
    QTest::newRow("timer as bit and word") << "SIEMENS" << "Siemens_S7_200" << "T" << "255" << 1 << 1;
    QTest::newRow("word.bit 15") << "OMRON" << "OMRON_CP1H" << "CIO" << "6143.15" << 1 << 1;
    QTest::newRow("word.bit 16") << "OMRON" << "OMRON_CP1H" << "CIO" << "1.16" << 1 << 10;
    // The last character is a hexadecimal bit and what stands before it a decimal word: 886F is
    // word 886, bit 15. 887F is written correctly but lies in the next word, past the range.
    QTest::newRow("decimal word hex bit") << "PANASONIC" << "Panasonic_FP" << "R" << "886F" << 1 << 1;
    QTest::newRow("decimal word hex bit past range") << "PANASONIC" << "Panasonic_FP" << "R" << "887F" << 1 << 5;
    // This protocol has a driver but no registers, so the register is unknown (10). That differs
    // from a protocol without a driver, which gives 9.
    QTest::newRow("no registers") << "Custom" << "Custom_Null" << "D" << "1" << 2 << 10;
    QTest::newRow("relay channel.bit") << "KEYENCE" << "KV1000" << "R" << "599.15" << 1 << 1;
    QTest::newRow("relay bit 16") << "KEYENCE" << "KV1000" << "R" << "0.16" << 1 << 10;
    QTest::newRow("relay without channel") << "KEYENCE" << "KV" << "R" << "16" << 1 << 10;
    // 65534 is the highest offset taken in a data block; 65535 is refused with 5. Block numbers
    // start at 1, so block 0 is out of range as well.
    QTest::newRow("data block last word") << "SIEMENS" << "Siemens_S7_300_MPI" << "DB" << "255.65534" << 2 << 1;
    QTest::newRow("data block word past block") << "SIEMENS" << "Siemens_S7_300_MPI" << "DB" << "1.65535" << 2 << 5;
    QTest::newRow("data block 0") << "SIEMENS" << "Siemens_S7_300_MPI" << "DB" << "0.5" << 2 << 5;
}

void TestAddrLib::checkAddrCorrect()
{
    QFETCH(QString, maker);
    QFETCH(QString, protocol);
    QFETCH(QString, reg);
    QFETCH(QString, value);
    QFETCH(int, kind);
    QFETCH(int, code);
    AddrFixture f;
    QVERIFY(f.ready);
    QCOMPARE(AddrLib::checkAddrCorrect(maker, protocol, reg, value, 1, kind), code);
}

// checkStrAddr takes the address as one text and gives back the register and the number
// separately. Where a row expects a code other than 1, it also expects both outputs to stay empty.
void TestAddrLib::checkStrAddrSplitsText_data()
{
    QTest::addColumn<QString>("maker");
    QTest::addColumn<QString>("protocol");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("reg");
    QTest::addColumn<QString>("number");
    QTest::newRow("D100") << "MITSUBISHI" << "Mitsubishi_Fx2n" << "D100" << 2 << 1 << "D" << "100";
    // The register comes back in the driver's spelling, D for d, while the number keeps its
    // leading zero. checkAddrCorrect, given the register on its own, refuses the lower-case d with
    // 10.
    QTest::newRow("lower case register") << "MITSUBISHI" << "Mitsubishi_Fx2n" << "d0100" << 2 << 1 << "D" << "0100";
    // The longest register name that fits is taken: TN with 5, where a shorter match on T would
    // leave N5 as the number. The next row shows that there is no falling back either: TN5 asked
    // for as a bit gives 6.
    QTest::newRow("longest register wins") << "MITSUBISHI" << "Mitsubishi_Fx2n" << "TN5" << 2 << 1 << "TN" << "5";
    QTest::newRow("TN as bit") << "MITSUBISHI" << "Mitsubishi_Fx2n" << "TN5" << 1 << 6 << "" << "";
    QTest::newRow("VW word") << "SIEMENS" << "Siemens_S7_200" << "VW100" << 2 << 1 << "VW" << "100";
    QTest::newRow("VW as bit") << "SIEMENS" << "Siemens_S7_200" << "VW100" << 1 << 6 << "" << "";
    QTest::newRow("V bit") << "SIEMENS" << "Siemens_S7_200" << "V10.3" << 1 << 1 << "V" << "10.3";
    // A text without a number is malformed (10) here, unlike the empty number passed to
    // checkAddrCorrect, which has its own code 8.
    QTest::newRow("register only") << "MITSUBISHI" << "Mitsubishi_Fx2n" << "D" << 2 << 10 << "" << "";
    QTest::newRow("no register") << "MITSUBISHI" << "Mitsubishi_Fx2n" << "100" << 2 << 10 << "" << "";
    QTest::newRow("too large") << "MITSUBISHI" << "Mitsubishi_Fx2n" << "D99999999999" << 2 << 5 << "" << "";
    QTest::newRow("any register for other kinds") << "MITSUBISHI" << "Mitsubishi_Fx2n" << "X7" << 3 << 1 << "X" << "7";
}

void TestAddrLib::checkStrAddrSplitsText()
{
    QFETCH(QString, maker);
    QFETCH(QString, protocol);
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(int, code);
    QFETCH(QString, reg);
    QFETCH(QString, number);
    AddrFixture f;
    QVERIFY(f.ready);
    // Both strings start out null, which compares equal to the empty text in the rows, so the same
    // comparisons also prove that a failed split wrote nothing.
    QString gotReg, gotNumber;
    QCOMPARE(AddrLib::checkStrAddr(maker, protocol, text, kind, &gotReg, &gotNumber), code);
    QCOMPARE(gotReg, reg);
    QCOMPARE(gotNumber, number);
}

// The number is the address counted in the register's smallest unit. X17 is octal, 8 + 7 = 15;
// V10.3 is 10*8 + 3 = 83; CIO 2.01 is 2*16 + 1 = 33; R10F is 10*16 + 15 = 175. A data block
// address puts the block above 16 bits of offset, so 2.100 is 2*65536 + 100.
void TestAddrLib::registerCodeAndNumber_data()
{
    QTest::addColumn<QString>("maker");
    QTest::addColumn<QString>("protocol");
    QTest::addColumn<QString>("reg");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("number");
    QTest::newRow("FX X octal") << "MITSUBISHI" << "Mitsubishi_Fx2n" << "X" << "17" << 1 << 15;
    QTest::newRow("FX D") << "MITSUBISHI" << "Mitsubishi_Fx2n" << "D" << "100" << 7 << 100;
    QTest::newRow("Q B hex") << "MITSUBISHI" << "Mitsubishi_Q00J" << "B" << "1F" << 5 << 31;
    QTest::newRow("S7 V byte.bit") << "SIEMENS" << "Siemens_S7_200" << "V" << "10.3" << 5 << 83;
    QTest::newRow("CP1H word.bit") << "OMRON" << "OMRON_CP1H" << "CIO" << "2.01" << 1 << 33;
    QTest::newRow("FP R") << "PANASONIC" << "Panasonic_FP" << "R" << "10F" << 3 << 175;
    QTest::newRow("KV relay channel.bit") << "KEYENCE" << "KV" << "R" << "1.15" << 1 << 31;
    QTest::newRow("S7-300 data block") << "SIEMENS" << "Siemens_S7_300_MPI" << "DB" << "2.100" << 9 << 2 * 65536 + 100;
}

void TestAddrLib::registerCodeAndNumber()
{
    QFETCH(QString, maker);
    QFETCH(QString, protocol);
    QFETCH(QString, reg);
    QFETCH(QString, value);
    QFETCH(int, code);
    QFETCH(int, number);
    AddrFixture f;
    QVERIFY(f.ready);
    // Neither start value is expected by a row, so a call that returned true without writing its
    // output would fail the comparison.
    quint8 gotCode = 0;
    qint32 gotNumber = -1;
    QVERIFY(AddrLib::registerCode(maker, protocol, block(reg, value), &gotCode));
    QVERIFY(AddrLib::addressNumber(maker, protocol, block(reg, value), &gotNumber));
    QCOMPARE(int(gotCode), code);
    QCOMPARE(gotNumber, number);
}

// A number that the check refuses has no address number either: the conversion fails as it
// does for a malformed text, and the compiled address takes 0.
void TestAddrLib::addressNumberFailsWhereTheCheckFails_data()
{
    QTest::addColumn<QString>("maker");
    QTest::addColumn<QString>("protocol");
    QTest::addColumn<QString>("reg");
    QTest::addColumn<QString>("value");
    // Octal 400 is 256, past the last input 267 (183). The digits are fine, so a plain conversion
    // would succeed; it is the range check that has to stop it.
    QTest::newRow("octal X past range") << "MITSUBISHI" << "Mitsubishi_Fx2n" << "X" << "400";
    QTest::newRow("D past range") << "MITSUBISHI" << "Mitsubishi_Fx2n" << "D" << "8000";
    QTest::newRow("hex bit past range") << "PANASONIC" << "Panasonic_FP" << "R" << "887F";
    QTest::newRow("relay bit 16") << "KEYENCE" << "KV" << "R" << "0.16";
    QTest::newRow("data block offset past block") << "SIEMENS" << "Siemens_S7_300_MPI" << "DB" << "1.65535";
    QTest::newRow("malformed") << "MITSUBISHI" << "Mitsubishi_Fx2n" << "X" << "8";
    QTest::newRow("empty") << "MITSUBISHI" << "Mitsubishi_Fx2n" << "D" << "";
}

void TestAddrLib::addressNumberFailsWhereTheCheckFails()
{
    QFETCH(QString, maker);
    QFETCH(QString, protocol);
    QFETCH(QString, reg);
    QFETCH(QString, value);
    AddrFixture f;
    QVERIFY(f.ready);
    // The -1 must survive the call: a failed conversion reports through its return value and
    // leaves the output as it was.
    qint32 number = -1;
    QVERIFY(!AddrLib::addressNumber(maker, protocol, block(reg, value), &number));
    QCOMPARE(number, -1);
}

// Three copies are asked for in each row, and the list begins one step after the source address.
// Octal X6 goes on with 7, 10, 11. A row with fewer than three numbers ends where the next step
// would leave the range: D3 with step -2 gives 1, and the next would be -1.
void TestAddrLib::multiCopyStepsInTheRegistersBase_data()
{
    QTest::addColumn<QString>("maker");
    QTest::addColumn<QString>("protocol");
    QTest::addColumn<QString>("reg");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("step");
    QTest::addColumn<QStringList>("numbers");
    QTest::newRow("decimal") << "MITSUBISHI" << "Mitsubishi_Fx2n" << "D" << "100" << 5 << QStringList{"105", "110", "115"};
    QTest::newRow("octal") << "MITSUBISHI" << "Mitsubishi_Fx2n" << "X" << "6" << 1 << QStringList{"7", "10", "11"};
    QTest::newRow("hex stops at range end") << "MITSUBISHI" << "Mitsubishi_Q00J" << "W" << "1FFD" << 1 << QStringList{"1FFE", "1FFF"};
    QTest::newRow("downwards stops at 0") << "MITSUBISHI" << "Mitsubishi_Fx2n" << "D" << "3" << -2 << QStringList{"1"};
    // The carry follows the bits per unit: bit 6 of byte 0 is number 6, then come 7 and 8, and 8
    // is written 1.0. The CIO row carries after bit 15 and writes its bit with two digits, as in
    // 1.00.
    QTest::newRow("byte.bit") << "SIEMENS" << "Siemens_S7_200" << "V" << "0.6" << 1 << QStringList{"0.7", "1.0", "1.1"};
    QTest::newRow("word.bit two digits") << "OMRON" << "OMRON_CP1H" << "CIO" << "0.14" << 1 << QStringList{"0.15", "1.00", "1.01"};
    QTest::newRow("decimal word hex bit") << "PANASONIC" << "Panasonic_FP" << "R" << "E" << 1 << QStringList{"F", "10", "11"};
    QTest::newRow("relay channel.bit") << "KEYENCE" << "KV3000" << "R" << "0.14" << 1 << QStringList{"0.15", "1.00", "1.01"};
    QTest::newRow("data block words") << "SIEMENS" << "Siemens_S7_300_MPI" << "DB" << "2.0" << 2 << QStringList{"2.2", "2.4", "2.6"};
    QTest::newRow("data block stops at its end") << "SIEMENS" << "Siemens_S7_300_MPI" << "DB" << "1.65532" << 1 << QStringList{"1.65533", "1.65534"};
}

void TestAddrLib::multiCopyStepsInTheRegistersBase()
{
    QFETCH(QString, maker);
    QFETCH(QString, protocol);
    QFETCH(QString, reg);
    QFETCH(QString, value);
    QFETCH(int, step);
    QFETCH(QStringList, numbers);
    AddrFixture f;
    QVERIFY(f.ready);
    QVector<AddrLibAddress> blocks;
    // The call returns true also when the range ends early and fewer than three copies come back,
    // so the caller has to go by the list's size. Station 7 differs from the helper's default of
    // 1, which proves that the copies take it from the source.
    QVERIFY(AddrLib::multiCopy(maker, protocol, block(reg, value, 7), step, 3, &blocks));
    QStringList got;
    for (const AddrLibAddress &b : blocks) {
        got << b.addrValue();
        QCOMPARE(b.regName(), reg);
        QCOMPARE(b.nStation, 7);
    }
    QCOMPARE(got, numbers);
}

void TestAddrLib::sortOutAddrListMergesBlocks()
{
    AddrFixture f;
    QVERIFY(f.ready);
    // Makes one use of a register by its index. Index 6 stands for D here, whereas registerCode
    // answers 7 for D, so the two numberings must not be mixed.
    auto use = [](int reg, int address, int length, int station = 1) {
        PlcAddrUse u;
        u.nDevice = 1;
        u.nRegIndex = qint16(reg);
        u.nAddress = address;
        u.nLength = length;
        u.nStation = station;
        u.nDataCode = 8;
        return u;
    };
    // Unsorted input; D100..D102 and D120 fit one 32-word block, D140 does not; another
    // register or station is its own block.
    const QVector<PlcAddrUse> uses = {use(6, 140, 1), use(6, 101, 2), use(6, 100, 1), use(6, 120, 1),
                                      use(0, 5, 1), use(6, 100, 1, 2)};
    QVector<PlcAddrUse> blocks;
    QVERIFY(AddrLib::sortOutAddrList("MITSUBISHI", "Mitsubishi_Fx2n", uses, 32, &blocks));
    // Six uses become four blocks, ordered by register, with station 2 last. D100 to D120 spans 21
    // words and fits in 32; taking in D140 would make 41. The gaps between used words are read
    // along, so the length is 21 and not the 4 words in use.
    QCOMPARE(blocks.size(), 4);
    QCOMPARE(blocks[0].nRegIndex, qint16(0));
    QCOMPARE(blocks[0].nAddress, 5);
    QCOMPARE(blocks[1].nAddress, 100);
    QCOMPARE(blocks[1].nLength, 21);
    QCOMPARE(blocks[2].nAddress, 140);
    QCOMPARE(blocks[2].nLength, 1);
    QCOMPARE(blocks[3].nStation, 2);
}

void TestAddrLib::missingLibraryOrFunction_data()
{
    QTest::addColumn<bool>("stub");
    QTest::newRow("no library") << false;
    QTest::newRow("library without the functions") << true;
}

void TestAddrLib::missingLibraryOrFunction()
{
    QFETCH(bool, stub);
    // With false the fixture leaves libCommon.so out while its ready flag still has to be true.
    // The stub row depends on that, since QFile::copy fails when the target file exists.
    AddrFixture f(false);
    QVERIFY(f.ready);
    // The stub is built beside the test program, so no compile command names the build folder.
    const QString stubLibrary = QCoreApplication::applicationDirPath() + QStringLiteral("/stubcommon/libCommon.so");
    if (stub)
        QVERIFY2(QFile::copy(stubLibrary, f.env.path("libCommon.so")), qPrintable(stubLibrary));
    QString reg, number;
    QCOMPARE(AddrLib::checkStrAddr("MITSUBISHI", "Mitsubishi_Fx2n", "D1", 2, &reg, &number), 9);
    QCOMPARE(AddrLib::checkAddrCorrect("MITSUBISHI", "Mitsubishi_Fx2n", "D", "1", 1, 2), 9);
    quint8 code = 0;
    qint32 value = 0;
    QVERIFY(!AddrLib::registerCode("MITSUBISHI", "Mitsubishi_Fx2n", block("D", "1"), &code));
    QVERIFY(!AddrLib::addressNumber("MITSUBISHI", "Mitsubishi_Fx2n", block("D", "1"), &value));
    QVector<AddrLibAddress> blocks;
    QVERIFY(!AddrLib::multiCopy("MITSUBISHI", "Mitsubishi_Fx2n", block("D", "1"), 1, 2, &blocks));
    QVector<PlcAddrUse> sorted;
    // One use is passed in, so an empty result cannot be put down to empty input.
    QVERIFY(!AddrLib::sortOutAddrList("MITSUBISHI", "Mitsubishi_Fx2n", {PlcAddrUse()}, 32, &sorted));
    QVERIFY(blocks.isEmpty() && sorted.isEmpty());
}

void TestAddrLib::textFieldsAreBounded()
{
    AddrLibAddress a;
    // Fills the object with a non-zero byte, so that a terminator the setter did not write, or a
    // write past its own field, shows up in the checks below.
    std::memset(static_cast<void *>(&a), 0x7f, sizeof a);
    a.setRegName(QString(40, 'R'));
    QCOMPARE(a.sRegName[30], 'R');
    QCOMPARE(a.sRegName[31], '\0');
    QCOMPARE(a.regName(), QString(31, 'R'));
    QCOMPARE(a.sAddrValue[0], '\x7f');   // the neighbour field is untouched
    // A field the library filled without a terminator is read up to its 32 bytes only.
    std::memset(a.sAddrValue, '7', 32);
    // The field has no terminator now, and a reader that looked for one would run on into whatever
    // follows the field.
    QCOMPARE(a.addrValue(), QString(32, '7'));
}

// One program folder asked again and again, as a compile asks: each maker and protocol answers
// from its own file, however its name was written, and the next answer after a file is
// written anew, replaced, removed or put back reads that file.
void TestAddrLib::answersFollowTheDriverFiles()
{
    AddrFixture f;
    QVERIFY(f.ready);
    const QString mi = "MITSUBISHI", fx = "Mitsubishi_Fx2n", q = "Mitsubishi_Q00J";
    const QString file = f.env.path("Link/serial/MITSUBISHI/Mitsubishi_Fx2n.ini");
    const auto d = [&](const QString &maker, const QString &protocol, const QString &number) {
        return AddrLib::checkAddrCorrect(maker, protocol, "D", number, 1, 2);
    };
    // The second round repeats the questions after two protocols have been answered in turn. W
    // exists for Q00J (1) and not for Fx2n (10), so an answer kept under the wrong protocol would
    // show.
    for (int round = 0; round < 2; ++round) {
        QCOMPARE(AddrLib::checkAddrCorrect(mi, q, "W", "1FFF", 1, 2), 1);
        QCOMPARE(AddrLib::checkAddrCorrect(mi, fx, "W", "1FFF", 1, 2), 10);
        QCOMPARE(d("mitsubishi", "mitsubishi_fx2n", "7999"), 1);
        QCOMPARE(d(mi, fx, "8000"), 5);
    }
    QFile in(file);
    QVERIFY(in.open(QIODevice::ReadOnly));
    const QByteArray original = in.readAll();
    in.close();
    // QByteArray::replace does nothing when the text is not found. Without this check a changed
    // driver file would make the steps below write back the same bytes and fail for no visible
    // reason.
    QVERIFY(original.contains(",0-7999,"));
    const auto write = [](const QString &path, const QByteArray &bytes) {
        QFile out(path);
        return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(bytes) == bytes.size();
    };

    // Written anew in place: D holds 0-99.
    QVERIFY(write(file, QByteArray(original).replace(",0-7999,", ",0-99,")));
    QCOMPARE(d(mi, fx, "100"), 5);
    QCOMPARE(d("mitsubishi", "mitsubishi_fx2n", "99"), 1);
    qint32 number = 0;
    QVERIFY(!AddrLib::addressNumber(mi, fx, block("D", "100"), &number));
    // Replaced by another file of the very size: D holds 0-7998.
    const QString other = f.env.path("other.ini");
    QVERIFY(write(other, QByteArray(original).replace(",0-7999,", ",0-7998,")));
    // std::rename puts the new file over the old one in one step, which QFile::rename refuses to
    // do when the target exists. The file's size is unchanged, so size alone cannot tell that the
    // range is now 0-7998.
    QVERIFY(std::rename(QFile::encodeName(other).constData(), QFile::encodeName(file).constData()) == 0);
    QCOMPARE(d(mi, fx, "7999"), 5);
    QCOMPARE(d(mi, fx, "7998"), 1);
    QCOMPARE(AddrLib::checkAddrCorrect(mi, q, "W", "1FFF", 1, 2), 1);
    // Removed: no driver; put back: as at first.
    QVERIFY(QFile::remove(file));
    QCOMPARE(d(mi, fx, "1"), 9);
    quint8 code = 0;
    QVERIFY(!AddrLib::registerCode(mi, fx, block("D", "1"), &code));
    QVERIFY(write(file, original));
    QCOMPARE(d(mi, fx, "7999"), 1);
    QVERIFY(AddrLib::registerCode(mi, fx, block("D", "1"), &code));
    QCOMPARE(code, quint8(7));

    // There but not to be opened: no driver, rather than one without registers.
    const QString shut = f.env.path("Link/serial/MITSUBISHI/Mitsubishi_Shut.ini");
    QVERIFY(write(shut, original));
    QVERIFY(QFile::setPermissions(shut, QFileDevice::Permissions()));
    // A user such as root opens the file in spite of its permissions, and then the case cannot be
    // set up. QSKIP leaves the function, so this step has to stay the last one.
    if (QFile(shut).open(QIODevice::ReadOnly))
        QSKIP("this user opens a file without read permission");
    QCOMPARE(d(mi, "Mitsubishi_Shut", "1"), 9);
}

// Q_OBJECT stands in a .cpp file, so the generated moc code has to be included after the class;
// without it the class's meta-object would be undefined at link time.
VTL_TEST_MAIN(TestAddrLib)
#include "tst_addrlib.moc"
