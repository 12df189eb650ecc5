// The one CSV codec of the text list, the address usage table and the recipe file: records
// split where no quote is open, fields by either layout, and bytes that lose no character.
#include "core/csvcodec.h"
#include "common/testmain.h"

#include <QTextCodec>
#include <QtTest>

// Lets the layout travel through QVariant, which the test table's addColumn and QFETCH use. It
// must stand at global scope, ahead of those uses.
Q_DECLARE_METATYPE(CsvCodec::Fields)

class TestCsvCodec : public QObject
{
    Q_OBJECT
private slots:
    void records_data();
    void records();
    void fields_data();
    void fields();
    void bytes_data();
    void bytes();
};

void TestCsvCodec::records_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("records");
    // The pair CR LF counts as one line end, so there is no empty record between a and b.
    QTest::newRow("every line end") << "a\r\nb\rc\nd" << QStringList{"a", "b", "c", "d"};
    QTest::newRow("last line end starts nothing") << "a\n" << QStringList{"a"};
    QTest::newRow("lone CR at the end") << "a\r" << QStringList{"a"};
    QTest::newRow("empty line kept") << "a\n\nb\n" << QStringList{"a", "", "b"};
    // The quotes stay in the record; taking them off is the work of splitFields().
    QTest::newRow("break inside quotes") << "\"x\r\ny\",z\nw" << QStringList{"\"x\r\ny\",z", "w"};
    // The doubled quote closes and at once reopens the field, so the first line break is still
    // inside it. The quote after b closes it, and the second break ends the record.
    QTest::newRow("doubled quote stays open") << "\"a\"\"\nb\"\nc" << QStringList{"\"a\"\"\nb\"", "c"};
    QTest::newRow("nothing") << "" << QStringList{};
}

void TestCsvCodec::records()
{
    QFETCH(QString, text);
    QFETCH(QStringList, records);
    QCOMPARE(CsvCodec::splitRecords(text), records);
}

// Separated puts commas between fields, so "a,b," has three, the last empty. Terminated ends each
// field with a comma, so the same text has two, and an empty line has one field in the first
// layout and none in the second.
void TestCsvCodec::fields_data()
{
    using F = CsvCodec::Fields;
    QTest::addColumn<QString>("record");
    QTest::addColumn<CsvCodec::Fields>("layout");
    QTest::addColumn<QStringList>("fields");
    QTest::newRow("separated: empty line") << "" << F::Separated << QStringList{""};
    QTest::newRow("separated: trailing comma") << "a,b," << F::Separated << QStringList{"a", "b", ""};
    // Of the three quotes at the end, the first two stand for one quote in the text and the third
    // closes the field.
    QTest::newRow("separated: quoted") << "\"a,b\",\"say \"\"hi\"\"\"" << F::Separated
                                       << QStringList{"a,b", "say \"hi\""};
    QTest::newRow("separated: quote at the end") << "a,\"b\"" << F::Separated << QStringList{"a", "b"};
    // Each kind of line break inside a field is quoted, so the record stays one line.
    QTest::newRow("separated: line breaks") << "\"x\ny\",\"a\rb\",\"c\r\nd\",\" e \"\"\"," << F::Separated
                                            << QStringList{"x\ny", "a\rb", "c\r\nd", " e \"", ""};
    QTest::newRow("terminated: empty line") << "" << F::Terminated << QStringList{};
    QTest::newRow("terminated: one empty cell") << "," << F::Terminated << QStringList{""};
    QTest::newRow("terminated: trailing comma") << "a,b," << F::Terminated << QStringList{"a", "b"};
    QTest::newRow("terminated: no trailing comma") << "a,b" << F::Terminated << QStringList{"a", "b"};
    // The quotes alone make this last field count, even with no comma after it.
    QTest::newRow("terminated: quoted empty last") << "a,\"\"" << F::Terminated << QStringList{"a", ""};
    QTest::newRow("terminated: quoted commas and breaks") << "\"a,b\",\"\r\",\"\n\",c," << F::Terminated
                                                          << QStringList{"a,b", "\r", "\n", "c"};
}

void TestCsvCodec::fields()
{
    QFETCH(QString, record);
    QFETCH(CsvCodec::Fields, layout);
    QFETCH(QStringList, fields);
    QCOMPARE(CsvCodec::splitFields(record, layout), fields);
    // A row without fields stops here; writing is checked only where there is at least one field.
    if (fields.isEmpty())
        return;
    // What the codec writes it reads back the same, in either layout.
    const QString written = CsvCodec::formatRecord(fields, layout);
    // Compares fields, not text, because the writer need not quote as the input did: b may be
    // given as "b". Two copies in a row also check that the first record ends where it should.
    QCOMPARE(CsvCodec::parse(written + "\n" + written + "\n", layout), (QList<QStringList>{fields, fields}));
}

void TestCsvCodec::bytes_data()
{
    QTextCodec *gbk = QTextCodec::codecForName("GBK");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("written");   // encode(text) gives bytes
    // The expected bytes come from Qt's codec, not from the one under test.
    QTest::newRow("gbk, as earlier releases") << gbk->fromUnicode("名称,們,1\r\n") << "名称,們,1\r\n" << true;
    // These characters have no GBK form, so the whole text is written as UTF-8.
    QTest::newRow("beyond gbk: utf-8") << QString("한국어,ß,😀\n").toUtf8() << "한국어,ß,😀\n" << true;
    QTest::newRow("ascii") << QByteArray("a,b\n") << "a,b\n" << true;
    // Read correctly, but not written back the same: encode() gives GBK for a text that fits it.
    QTest::newRow("utf-8 of a linux editor") << QString("名称,1\n").toUtf8() << "名称,1\n" << false;
    QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF") + QString("名称").toUtf8() << "名称" << false;
    // The literal is split because a is a hex digit and would otherwise join the escape before it.
    // After a mark the bytes are read as UTF-8 even when broken, with U+FFFD for the bad byte.
    QTest::newRow("mark before broken utf-8") << QByteArray("\xEF\xBB\xBF" "a\xFF") << QString("a") + QChar(0xFFFD)
                                              << false;
}

void TestCsvCodec::bytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(bool, written);
    QCOMPARE(CsvCodec::decode(bytes), text);
    if (written)
        QCOMPARE(CsvCodec::encode(text), bytes);
}

VTL_TEST_MAIN(TestCsvCodec)
#include "tst_csvcodec.moc"
