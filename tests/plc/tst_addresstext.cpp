/*
 * Checks how an address text becomes a record, from the parser to the check of an input field.
 * AddressText::parse takes the text, a kind and the links, and returns a code; the record is
 * filled only when that code is 1. AddressText::message turns a code into the warning that
 * checkEdit shows behind the field's label. Device addresses need an AddrFixture alive first, as
 * the drivers and the address library come from its folder.
 */
#include "plc/addresstext.h"
#include "common/testmain.h"
#include "plc/addrtestfixture.h"
#include "core/systemparams.h"
#include "core/vtldialogs.h"

#include <QLineEdit>
#include <QTranslator>
#include <QtTest>

class TestAddressText : public QObject
{
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void refusalLeavesRecordUnchanged();
    void firstLinkWins();
    void messages();
    void defaults();
    void checkEdit();
};

void TestAddressText::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    // 1 is accepted, 5 out of range, 6 an area of the wrong kind, 8 empty, 9 no such device and 10
    // a format error.
    QTest::addColumn<int>("code");
    // expected fields on acceptance: connect, regIndex, word, number, area, connection name
    QTest::addColumn<int>("connect");
    // Internal areas count LB 0, LW 1, RWI 2; for a device it is the area's place in its driver.
    QTest::addColumn<int>("regIndex");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("connection");

    QTest::newRow("lb0") << "lb0" << 0 << 1 << 0 << 0 << "0" << "LB" << "";
    QTest::newRow("Lb4095") << "Lb4095" << 0 << 1 << 0 << 0 << "4095" << "LB" << "";
    // The limit applies to the value, 4095, while the number keeps its zeros.
    QTest::newRow("leading zeros kept") << "LB0004095" << 0 << 1 << 0 << 0 << "0004095" << "LB" << "";
    QTest::newRow("lw12 keeps case") << "lw12" << 1 << 1 << 0 << 1 << "12" << "lw" << "";
    QTest::newRow("RWI4095") << "RWI4095" << 1 << 1 << 0 << 2 << "4095" << "RWI" << "";
    // In refused rows the columns after the code are only fillers; parse() returns before it
    // fetches them.
    QTest::newRow("LB4096") << "LB4096" << 0 << 5 << 0 << 0 << "" << "" << "";
    // Each internal area at both ends of its range and one past it.
    QTest::newRow("LW0") << "LW0" << 1 << 1 << 0 << 1 << "0" << "LW" << "";
    QTest::newRow("LW4095") << "LW4095" << 1 << 1 << 0 << 1 << "4095" << "LW" << "";
    QTest::newRow("LW4096") << "LW4096" << 1 << 5 << 0 << 0 << "" << "" << "";
    QTest::newRow("rwi0") << "rwi0" << 1 << 1 << 0 << 2 << "0" << "rwi" << "";
    QTest::newRow("RWI4096") << "RWI4096" << 1 << 5 << 0 << 0 << "" << "" << "";
    QTest::newRow("zeros before the last number") << "LW00004095" << 1 << 1 << 0 << 1 << "00004095" << "LW" << "";
    QTest::newRow("zeros before one past it") << "LW00004096" << 1 << 5 << 0 << 0 << "" << "" << "";
    QTest::newRow("zeros before five digits") << "LB010000" << 0 << 5 << 0 << 0 << "" << "" << "";
    // A number too long for an integer type must still come out as out of range, not wrap round to
    // a small value or count as a format error.
    QTest::newRow("too large for int") << "LB99999999999" << 0 << 5 << 0 << 0 << "" << "" << "";
    QTest::newRow("too large for int64") << "LW999999999999999999999999" << 1 << 5 << 0 << 0 << "" << "" << "";
    QTest::newRow("LW for a bit") << "LW1" << 0 << 6 << 0 << 0 << "" << "" << "";
    QTest::newRow("LB for a word") << "LB1" << 1 << 6 << 0 << 0 << "" << "" << "";
    // Kind 2 takes no internal area, not even one for words.
    QTest::newRow("internal for kind 2") << "RWI1" << 2 << 6 << 0 << 0 << "" << "" << "";
    QTest::newRow("space") << "LB 1" << 0 << 10 << 0 << 0 << "" << "" << "";
    QTest::newRow("empty") << "" << 0 << 8 << 0 << 0 << "" << "" << "";
    // Spaces alone count as empty (8), while a space inside an address is a format error (10).
    QTest::newRow("blank") << "  " << 1 << 8 << 0 << 0 << "" << "" << "";
    QTest::newRow("PLC word") << "[PLC1]D100" << 1 << 1 << 1 << 6 << "100" << "D" << "PLC1";
    // Device and register are both matched without regard to case, but stored differently: the
    // area takes the driver's spelling, "X", and the connection name stays as typed, "plc2".
    QTest::newRow("device ignores case") << "[plc2]x17" << 0 << 1 << 2 << 0 << "17" << "X" << "plc2";
    // The number is kept as text, so the point and the bit after it survive.
    QTest::newRow("S7 bit") << "[S7]V10.3" << 0 << 1 << 1 << 4 << "10.3" << "V" << "S7";
    QTest::newRow("no such device") << "[PLC9]D1" << 1 << 9 << 0 << 0 << "" << "" << "";
    QTest::newRow("nothing in brackets") << "[]D1" << 1 << 10 << 0 << 0 << "" << "" << "";
    QTest::newRow("nothing after bracket") << "[PLC1]" << 1 << 10 << 0 << 0 << "" << "" << "";
    QTest::newRow("second bracket") << "[PLC1]]D1" << 1 << 10 << 0 << 0 << "" << "" << "";
    // One past the end of D, whose last word, 7999, is accepted below.
    QTest::newRow("PLC out of range") << "[PLC1]D8000" << 1 << 5 << 0 << 0 << "" << "" << "";
    QTest::newRow("PLC last word") << "[PLC1]D7999" << 1 << 1 << 1 << 6 << "7999" << "D" << "PLC1";
    QTest::newRow("PLC first word") << "[PLC1]D0" << 1 << 1 << 1 << 6 << "0" << "D" << "PLC1";
    QTest::newRow("PLC number too large") << "[PLC1]D99999999999" << 1 << 5 << 0 << 0 << "" << "" << "";
    QTest::newRow("PLC wrong kind") << "[PLC1]D1" << 0 << 6 << 0 << 0 << "" << "" << "";
    // X is octal on this device, so 8 is no digit: a format error and not a range error.
    QTest::newRow("PLC bad digit") << "[PLC1]X18" << 0 << 10 << 0 << 0 << "" << "" << "";
}

void TestAddressText::parse()
{
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(int, code);
    AddrFixture f;
    QVERIFY(f.ready);
    PlcAddress a;
    // A marker that no address uses as its base here; the last check shows that parsing leaves the
    // field alone.
    a.cNumBase = 'x';
    QCOMPARE(AddressText::parse(&a, text, kind, AddrFixture::standardLinks()), code);
    if (code != 1)
        return;
    QFETCH(int, connect);
    QFETCH(int, regIndex);
    QFETCH(QString, number);
    QFETCH(QString, area);
    QFETCH(QString, connection);
    QCOMPARE(int(a.nConnect), connect);
    QCOMPARE(int(a.nRegIndex), regIndex);
    // For a device the kind itself is stored, for internal memory whether it is a word.
    QCOMPARE(int(a.bWordAddr), connect ? kind : kind == 1);
    // The shown text is exactly what was typed, even where the area's name is stored in another
    // case.
    QCOMPARE(a.sShowAddr, text);
    QCOMPARE(a.sAddrNum, number);
    QCOMPARE(a.sRegName, area);
    QCOMPARE(a.sConnectName, connection);
    QCOMPARE(a.nLength, 1);
    QCOMPARE(a.cNumBase, qint8('x'));
}

void TestAddressText::refusalLeavesRecordUnchanged()
{
    AddrFixture f(false);   // without the library every PLC address is refused with 9
    QVERIFY(f.ready);
    PlcAddress a;
    a.sShowAddr = "LW5";
    const PlcAddress before = a;
    QCOMPARE(AddressText::parse(&a, "[PLC1]D1", 1, AddrFixture::standardLinks()), 9);
    // Internal addresses are judged without the library, so this is refused for its range and not
    // with 9.
    QCOMPARE(AddressText::parse(&a, "LB5000", 0, AddrFixture::standardLinks()), 5);
    QVERIFY(a == before);
    // Comes after the comparison, because an accepted text overwrites the record.
    QCOMPARE(AddressText::parse(&a, "LB5", 0, AddrFixture::standardLinks()), 1);
}

void TestAddressText::firstLinkWins()
{
    AddrFixture f;
    QVERIFY(f.ready);
    const QVector<PlcLink> links = {
        AddrFixture::link(0, {AddrFixture::device("A", "SIEMENS", "Siemens_S7_200")}),
        AddrFixture::link(1, {AddrFixture::device("DEV", "MITSUBISHI", "Mitsubishi_Fx2n")}),
        AddrFixture::link(2, {AddrFixture::device("dev", "SIEMENS", "Siemens_S7_200")})};
    PlcAddress a;
    // D100 is a word of the FX2N and no register of the S7-200: the request went to link 2's device.
    QCOMPARE(AddressText::parse(&a, "[Dev]D100", 1, links), 1);
    QCOMPARE(int(a.nConnect), 2);
}

void TestAddressText::messages()
{
    QCOMPARE(AddressText::message(5), QString("地址值超出范围！"));
    QCOMPARE(AddressText::message(6), QString("寄存器类型与地址要求不匹配！"));
    QCOMPARE(AddressText::message(8), QString("输入地址不能为空！"));
    QCOMPARE(AddressText::message(9), QString("没有添加该协议！"));
    QCOMPARE(AddressText::message(10), QString("输入格式错误！"));
    // A code without a message of its own falls back to the format error.
    QCOMPARE(AddressText::message(3), QString("输入格式错误！"));

    QTranslator english;
    QVERIFY(english.load(":/language/images/language/En.qm"));
    // The text is translated when message() is called, so the same codes give English from here
    // on.
    QCoreApplication::installTranslator(&english);
    QCOMPARE(AddressText::message(8), QString("Input address can not be empty!"));
    QCOMPARE(AddressText::message(5), QString("Address value is out of range!"));
    QCOMPARE(AddressText::message(6), QString("Register type and address does not match!"));
    QCOMPARE(AddressText::message(9), QString("This protocol has not been added!"));
    QCOMPARE(AddressText::message(10), QString("Input format error!"));
    // The application outlives this function, and later tests compare the Chinese texts.
    QCoreApplication::removeTranslator(&english);
}

void TestAddressText::defaults()
{
    // The flag runs opposite to the kind used elsewhere: true means a bit here, while kind 0 is a
    // bit and kind 1 a word.
    const PlcAddress bit = AddressText::defaultAddress(true), word = AddressText::defaultAddress(false);
    QCOMPARE(bit.sShowAddr, QString("LB0"));
    QCOMPARE(word.sShowAddr, QString("LW0"));
    QCOMPARE(word.sRegName, QString("LW"));
    // Unlike parsing "LW0", which sets the register index and the word flag to 1, the default word
    // leaves both at 0. The two records are therefore not equal.
    QCOMPARE(int(word.nRegIndex), 0);
    QCOMPARE(int(word.bWordAddr), 0);
    QCOMPARE(AddressText::defaultAddressText(0), QString("LB0"));
    QCOMPARE(AddressText::defaultAddressText(1), QString("LW0"));
    QVERIFY(AddressText::defaultAddressText(2).isEmpty());
}

// The check of an address field against the project's links: a refusal warns once with the
// field's label, selects the text and leaves the record alone; an accepted text is stored.
void TestAddressText::checkEdit()
{
    AddrFixture f;
    QVERIFY(f.ready);
    SystemParams params;
    params.plcLinks = AddrFixture::standardLinks();
    QStringList shown, buttons;
    // Holds references to the local lists, so it is withdrawn before the function ends.
    VtlDialogs::setBoxAnswerer([&](const VtlDialogs::BoxRequest &r) {
        shown << r.title + "|" + r.text;
        buttons << r.buttonTexts;
        return 0;
    });
    QLineEdit edit;
    edit.setText("LB4096");
    PlcAddress a;
    QVERIFY(!AddressText::checkEdit(&a, "地址", &edit, 0, &params, nullptr));
    // The label is put straight before the message, which itself begins with the same word; hence
    // the doubled 地址.
    QCOMPARE(shown, QStringList{"VantrelStudio|地址地址值超出范围！"});
    QCOMPARE(buttons, QStringList{"确定"});
    QCOMPARE(edit.selectedText(), QString("LB4096"));
    QVERIFY(a == PlcAddress());

    edit.setText("[plc1]D10");
    QVERIFY(AddressText::checkEdit(&a, "地址", &edit, 1, &params, nullptr));
    QCOMPARE(edit.text(), QString("[plc1]D10"));
    QCOMPARE(int(a.bWordAddr), 1);
    QCOMPARE(a.sConnectName, QString("plc1"));
    // Still the one box from the refusal above: an accepted text shows none.
    QCOMPARE(shown.size(), 1);

    // Without a project's parameters a PLC address names no device.
    QVERIFY(!AddressText::checkEdit(&a, "地址", &edit, 1, nullptr, nullptr));
    QCOMPARE(shown.last(), QString("VantrelStudio|地址没有添加该协议！"));
    // The record still holds the address accepted before, as a refusal does not clear it.
    QCOMPARE(a.sConnectName, QString("plc1"));

    // An emptied field says that it is empty.
    edit.clear();
    QVERIFY(!AddressText::checkEdit(&a, "地址", &edit, 1, &params, nullptr));
    QCOMPARE(shown.last(), QString("VantrelStudio|地址输入地址不能为空！"));
    VtlDialogs::setBoxAnswerer(nullptr);
}

VTL_TEST_MAIN(TestAddressText)
#include "tst_addresstext.moc"
