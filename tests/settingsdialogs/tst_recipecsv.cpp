/*
 * Runs RecipeCsv's encoder and decoder on byte arrays alone, with no dialog and no disk file. The
 * accepted texts are one the encoder produced and one written by hand in English, both compared
 * field by field. For the refusals, a sound base text of thirteen lines has single lines replaced
 * or its end cut off, and the decoder must answer with the fault, the line and the column that the
 * table gives. Lines and columns count from 1, and 0 means that there is none to name.
 */
#include "dialogs/settings/recipecsv.h"
#include "common/testmain.h"

#include <QTextCodec>
#include <QtTest>

#include <initializer_list>
#include <utility>

// Needed for a Fault to travel through a test table: addColumn and QFETCH store values in a
// QVariant, which refuses an enum that is not declared as a metatype.
Q_DECLARE_METATYPE(RecipeCsv::Fault)

namespace {

// Two recipes of two values, every setting different, in the Chinese interface's words.
const QStringList kRecipeCsvBase = {"名称:加药", "描述:早班", "配方长度:2", "配方总数:2", "数据类型:16位正整数",
                                    "是否写配方到PLC:1", "写入地址:LW3", "是否从PLC中读配方:0", "是否与写地址相同:0",
                                    "读取地址:LW40", "甲,乙,", "5,6,", "7,8,"};

// The base file with lines (1-based) replaced; lines past `keep` dropped.
QByteArray recipeCsvWith(std::initializer_list<std::pair<int, QString>> changes, int keep = 13)
{
    // A copy, so that one row's changes never reach the next row through the shared base.
    QStringList lines = kRecipeCsvBase;
    for (const auto &c : changes)
        lines[c.first - 1] = c.second;
    // The cut comes after the changes, so a changed line past keep is dropped too. With keep 12
    // the text ends after "5,6,", with no line end behind it.
    return lines.mid(0, keep).join('\n').toUtf8();
}

// Settings whose counts only are under test: no data lines, so a count taken reads on to
// the first missing value line (12) and a count refused stops on its own line.
QByteArray recipeCsvSized(const QString &type, qint64 len, qint64 count)
{
    return recipeCsvWith({{3, QStringLiteral("配方长度:%1").arg(len)},
                          {4, QStringLiteral("配方总数:%1").arg(count)},
                          {5, "数据类型:" + type}},
                         11);
}

} // namespace

// Qt Test calls the private slots by itself, and runs refusals once for each row that
// refusals_data adds.
class TestRecipeCsv : public QObject
{
    Q_OBJECT
private slots:
    void readsEveryField();
    void readsEitherLanguage();
    void refusals_data();
    void refusals();
};

// What the writer wrote (GBK, CR LF, terminated cells) reads back whole; short lines read
// as empty cells and cells past the last recipe are left out.
void TestRecipeCsv::readsEveryField()
{
    // The comma in the name and the quotes in the description are there to force quoting; the two
    // flags differ, so that swapped lines would show.
    const QStringList settings = {"名称:加药,撬", "描述:早班\"A\"", "配方长度:3", "配方总数:2", "数据类型:32位整数",
                                  "是否写配方到PLC:1", "写入地址:LW3", "是否从PLC中读配方:1", "是否与写地址相同:0",
                                  "读取地址:LW40"};
    // Three names and a third cell "x" are given for two recipes. The "x" is no 32-bit integer, so
    // the decoder must drop surplus cells before it checks types, or this file would be refused.
    const QByteArray bytes =
        RecipeCsv::encode(settings, {"甲", "乙", "丙"}, {{"-2147483648", "2147483647", "x"}, {"5"}, {"", "-9"}});
    // A setting line is quoted as one cell, label included, because the comma in the name would
    // otherwise split it.
    QVERIFY(QTextCodec::codecForName("GBK")->toUnicode(bytes).startsWith("\"名称:加药,撬\"\r\n"));
    const RecipeCsv::Decoded d = RecipeCsv::decode(bytes);
    QCOMPARE(d.fault, RecipeCsv::Fault::None);
    const RecipeCsv::Recipe &r = d.recipe;
    QCOMPARE(r.name, QString("加药,撬"));
    QCOMPARE(r.description, QString("早班\"A\""));
    QCOMPARE(r.itemCount, 3);
    QCOMPARE(r.recipeCount, 2);
    // Types are numbered by their place in the list: 0 and 1 are unsigned 16 and 32 bits, 2 and 3
    // signed 16 and 32 bits, 4 is float.
    QCOMPARE(r.dataType, 3);
    QVERIFY(r.writeToPlc);
    QCOMPARE(r.writeAddress, QString("LW3"));
    QCOMPARE(r.readFromPlc, std::optional<bool>(true));
    QVERIFY(!r.sameAsWrite);
    QCOMPARE(r.readAddress, QString("LW40"));
    QCOMPARE(r.recipeNames, (QStringList{"甲", "乙"}));
    // The outer list runs over value lines and the inner over recipes, the other way round from
    // RecipeProperty::sRecipeData, which holds one list for each recipe. The short line {"5"}
    // comes back padded to two cells.
    QCOMPARE(r.rows, (QVector<QStringList>{{"-2147483648", "2147483647"}, {"5", ""}, {"", "-9"}}));
}

// English labels and type names, LF ends and no trailing commas, as an editor leaves them;
// the read-from-PLC line may lose its label and is then not given.
void TestRecipeCsv::readsEitherLanguage()
{
    const QByteArray english = "Name:Mix\nDescription:By hand\nRecipeLength:2\nRecipe count:1\nData type:32-Bit Float\n"
                               "Whether to write the recipe into PLC:0\nWrite address:LW20\n1\n"
                               "Is the same as the write address:1\nRead address:LW20\nA\n12.5000\n-3\n";
    const RecipeCsv::Decoded d = RecipeCsv::decode(english);
    QCOMPARE(d.fault, RecipeCsv::Fault::None);
    QCOMPARE(d.recipe.name, QString("Mix"));
    QCOMPARE(d.recipe.dataType, 4);
    QVERIFY(!d.recipe.writeToPlc && d.recipe.sameAsWrite);
    QCOMPARE(d.recipe.writeAddress, QString("LW20"));
    // The bare "1" must not be taken as true: an absent label gives an empty optional, which a
    // caller can tell from a flag that was set to 0.
    QVERIFY(!d.recipe.readFromPlc.has_value());
    QCOMPARE(d.recipe.recipeNames, QStringList{"A"});
    QCOMPARE(d.recipe.rows, (QVector<QStringList>{{"12.5000"}, {"-3"}}));
    // English type names under Chinese labels: the two languages may be mixed within one file. The
    // base cells 5 to 8 fit all five types, so nothing but the spelling decides.
    for (int type = 0; type < 5; ++type) {
        static const char *const names[] = {"16-Bit Unsigned Int", "32-Bit Unsigned Int", "16-Bit Signed Int",
                                            "32-Bit Signed Int", "32-Bit Float"};
        const RecipeCsv::Decoded t = RecipeCsv::decode(recipeCsvWith({{5, QString("数据类型:") + names[type]}}));
        QCOMPARE(t.fault, RecipeCsv::Fault::None);
        QCOMPARE(t.recipe.dataType, type);
    }
}

void TestRecipeCsv::refusals_data()
{
    using F = RecipeCsv::Fault;
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<RecipeCsv::Fault>("fault");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    // Both lengths include the label, which is three characters in Chinese: 3 + 17 = 20 is the
    // longest name line, 3 + 42 = 45 the longest description line. Characters are counted, not
    // UTF-8 bytes.
    const QString x17(17, 'x'), x42(42, 'x');
    QTest::newRow("sound") << recipeCsvWith({}) << F::None << 0 << 0;
    QTest::newRow("empty file") << QByteArray() << F::Name << 1 << 0;
    QTest::newRow("plain table") << QByteArray("a,b\n1,2\n") << F::Name << 1 << 0;
    QTest::newRow("name line of 20") << recipeCsvWith({{1, "名称:" + x17}}) << F::None << 0 << 0;
    QTest::newRow("name line of 21") << recipeCsvWith({{1, "名称:x" + x17}}) << F::NameTooLong << 1 << 0;
    QTest::newRow("description unlabelled") << recipeCsvWith({{2, "早班"}}) << F::Description << 2 << 0;
    QTest::newRow("description line of 45") << recipeCsvWith({{2, "描述:" + x42}}) << F::None << 0 << 0;
    QTest::newRow("description line of 46") << recipeCsvWith({{2, "描述:x" + x42}}) << F::DescriptionTooLong << 2 << 0;
    QTest::newRow("length unlabelled") << recipeCsvWith({{3, "2"}}) << F::Count << 3 << 0;
    QTest::newRow("length not a number") << recipeCsvWith({{3, "配方长度:lots"}}) << F::Count << 3 << 0;
    QTest::newRow("length 0") << recipeCsvSized("16位正整数", 0, 1) << F::Count << 3 << 0;
    QTest::newRow("count 0") << recipeCsvSized("16位正整数", 1, 0) << F::Count << 4 << 0;
    QTest::newRow("count empty") << recipeCsvWith({{4, "配方总数:"}}) << F::Count << 4 << 0;
    QTest::newRow("type unknown") << recipeCsvWith({{5, "数据类型:16 bit"}}) << F::DataType << 5 << 0;
    QTest::newRow("type unlabelled") << recipeCsvWith({{5, "16位正整数"}}) << F::DataType << 5 << 0;
    // The counts the recipe memory holds, from both sides, for one and two words a value.
    QTest::newRow("16 bits, 102400 x 1") << recipeCsvSized("16位正整数", 102400, 1) << F::Damaged << 12 << 0;
    QTest::newRow("16 bits, 102401 x 1") << recipeCsvSized("16位正整数", 102401, 1) << F::Count << 3 << 0;
    QTest::newRow("16 bits, 102400 x 2") << recipeCsvSized("16位整数", 102400, 2) << F::Count << 4 << 0;
    QTest::newRow("16 bits, 1 x 200") << recipeCsvSized("16位正整数", 1, 200) << F::Damaged << 12 << 0;
    QTest::newRow("16 bits, 1 x 201") << recipeCsvSized("16位正整数", 1, 201) << F::Count << 4 << 0;
    QTest::newRow("16 bits, 512 x 200") << recipeCsvSized("16位整数", 512, 200) << F::Damaged << 12 << 0;
    QTest::newRow("16 bits, 513 x 200") << recipeCsvSized("16位整数", 513, 200) << F::Count << 4 << 0;
    QTest::newRow("32 bits, 2048 x 25") << recipeCsvSized("32位整数", 2048, 25) << F::Damaged << 12 << 0;
    QTest::newRow("32 bits, 2048 x 26") << recipeCsvSized("32位正整数", 2048, 26) << F::Count << 4 << 0;
    // 2049 floats take just 4098 words, far below the memory, so this row holds the separate bound
    // of 2048 two-word values in a recipe.
    QTest::newRow("float, 2049 x 1") << recipeCsvSized("32位浮点数", 2049, 1) << F::Count << 3 << 0;
    QTest::newRow("write flag unlabelled") << recipeCsvWith({{6, "1"}}) << F::Damaged << 6 << 0;
    QTest::newRow("write address unlabelled") << recipeCsvWith({{7, "LW3"}}) << F::Damaged << 7 << 0;
    // A known label in the wrong place is refused as well: labels are tied to their line and are
    // not looked up by name.
    QTest::newRow("write address, other label") << recipeCsvWith({{7, "读取地址:LW3"}}) << F::Damaged << 7 << 0;
    QTest::newRow("read flag 2") << recipeCsvWith({{8, "是否从PLC中读配方:2"}}) << F::Damaged << 8 << 0;
    QTest::newRow("same flag yes") << recipeCsvWith({{9, "是否与写地址相同:yes"}}) << F::Damaged << 9 << 0;
    QTest::newRow("same flag unlabelled") << recipeCsvWith({{9, "1"}}) << F::Damaged << 9 << 0;
    QTest::newRow("read address unlabelled") << recipeCsvWith({{10, "LW40"}}) << F::Damaged << 10 << 0;
    QTest::newRow("names line only") << recipeCsvWith({}, 11) << F::Damaged << 12 << 0;
    QTest::newRow("last value line missing") << recipeCsvWith({}, 12) << F::Damaged << 13 << 0;
    // A blank line is damage, unlike a line of empty cells such as ",," which is accepted further
    // down.
    QTest::newRow("blank value line") << recipeCsvWith({{12, ""}}) << F::Damaged << 12 << 0;
    // Cells against the data type: the file's line and the recipe's column.
    const auto cells = [](const char *type, const QString &first, const QString &second) {
        return recipeCsvWith({{5, QString("数据类型:") + type}, {13, first + ',' + second + ','}});
    };
    QTest::newRow("empty cells") << cells("16位正整数", "", "") << F::None << 0 << 0;
    QTest::newRow("cell past the recipes") << recipeCsvWith({{12, "5,6,abc,"}}) << F::None << 0 << 0;
    QTest::newRow("letters") << cells("16位正整数", "7", "abc") << F::DataType << 13 << 2;
    QTest::newRow("first row's cell") << recipeCsvWith({{12, "x,6,"}, {13, "y,8,"}}) << F::DataType << 12 << 1;
    QTest::newRow("u16 bounds") << cells("16位正整数", "0", "65535") << F::None << 0 << 0;
    QTest::newRow("u16 -1") << cells("16位正整数", "-1", "0") << F::DataType << 13 << 1;
    QTest::newRow("u16 65536") << cells("16位正整数", "0", "65536") << F::DataType << 13 << 2;
    QTest::newRow("u32 bounds") << cells("32位正整数", "0", "4294967295") << F::None << 0 << 0;
    QTest::newRow("u32 -1") << cells("32位正整数", "-1", "0") << F::DataType << 13 << 1;
    QTest::newRow("u32 4294967296") << cells("32位正整数", "0", "4294967296") << F::DataType << 13 << 2;
    QTest::newRow("s16 bounds") << cells("16位整数", "-32768", "32767") << F::None << 0 << 0;
    QTest::newRow("s16 -32769") << cells("16位整数", "-32769", "0") << F::DataType << 13 << 1;
    QTest::newRow("s16 32768") << cells("16位整数", "0", "32768") << F::DataType << 13 << 2;
    QTest::newRow("s32 bounds") << cells("32位整数", "-2147483648", "2147483647") << F::None << 0 << 0;
    QTest::newRow("s32 -2147483649") << cells("32位整数", "-2147483649", "0") << F::DataType << 13 << 1;
    QTest::newRow("s32 2147483648") << cells("32位整数", "0", "2147483648") << F::DataType << 13 << 2;
    QTest::newRow("float") << cells("32位浮点数", "-12.5", "3e38") << F::None << 0 << 0;
    // 1e400 lies beyond even a double, whose largest value is about 1.8e308, so it cannot be read
    // as a finite number.
    QTest::newRow("float beyond double") << cells("32位浮点数", "0", "1e400") << F::DataType << 13 << 2;
    QTest::newRow("float inf") << cells("32位浮点数", "inf", "0") << F::DataType << 13 << 1;
    QTest::newRow("float letters") << cells("32位浮点数", "1.5", "x") << F::DataType << 13 << 2;
    // The value is in range for 16 bits; it is refused because an integer type takes no decimal
    // point, rather than being rounded.
    QTest::newRow("decimals in an integer") << cells("16位整数", "1.5", "0") << F::DataType << 13 << 1;
}

void TestRecipeCsv::refusals()
{
    QFETCH(QByteArray, bytes);
    QFETCH(RecipeCsv::Fault, fault);
    QFETCH(int, line);
    QFETCH(int, column);
    // One call gives the fault, its place and the recipe, so the fault has to be looked at before
    // the recipe is used.
    const RecipeCsv::Decoded d = RecipeCsv::decode(bytes);
    QCOMPARE(d.fault, fault);
    QCOMPARE(d.line, line);
    QCOMPARE(d.column, column);
    // A refusal hands back nothing of the file.
    if (fault != RecipeCsv::Fault::None)
        QCOMPARE(d.recipe.recipeCount, 0);
}

VTL_TEST_GUILESS_MAIN(TestRecipeCsv)
#include "tst_recipecsv.moc"
