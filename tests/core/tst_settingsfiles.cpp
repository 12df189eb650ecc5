/*
 * Compiles made-up settings into the panel's binary files and compares the bytes at fixed offsets.
 * A test fills the settings or params of a SysFilesFixture, calls compile(), reads the files back
 * with read() and looks at the warning and error rows gathered on the way. The files keep a fixed
 * size whatever the settings hold, except AlarmMuti.dat, which grows by 50 bytes per text. The
 * expected offsets are therefore sums of header, record number times record size, and field. Two
 * tests check the GB2312 table directly, and the last one checks writeBytesToFile without a
 * compile.
 */
#include "core/filewrite.h"
#include "common/testmain.h"
#include "common/filesizelimit.h"
#include "core/sysfilesfixture.h"
#include "core/vtlstream.h"

#include <QTextCodec>
#include <QtTest>


class TestSettingsFiles : public QObject
{
    Q_OBJECT
private slots:
    void bitAlarms();
    void conditionAlarm();
    void bitAndConditionAlarmsTogether();
    void alarmTextsCut();
    void alarmOverflow();
    void everyCapacityOnItsLimitAndOnePast_data();
    void everyCapacityOnItsLimitAndOnePast();
    void alarmLanguagesBounded();
    void textsOutsideGb2312_data();
    void textsOutsideGb2312();
    void gb2312TableMatchesAnIndependentCodec();
    void everyCellEncodesToItselfAgainAndAgain();
    void declaredCountsFollowWhatIsDefined();
    void settingsAddressesAreNotPolled();
    void collectFile();
    void recipeFile();
    void recipeValues_data();
    void recipeValues();
    void recipeOverflow();
    void writeFailureStopsCompile_data();
    void writeFailureStopsCompile();
    void plantedLinkIsReplaced();
    void fileWriter();
};

namespace {

// Texts are stored alarm by alarm with all languages of one together, so language k of alarm i is
// entry i * languages + k, while the screens have one entry per alarm. Alarm 1 alone names screens
// and alarm 2 alone is switched off. The lists are appended to, so call this once on fresh
// settings.
void addBitAlarms(SystemSettings &s, int count, int languages)
{
    s.bitAlarm.nReadLen = count;
    s.bitAlarm.nLanCount = languages;
    s.bitAlarm.nScanTime = 2;
    s.bitAlarm.BitAlarmType = 1;
    s.bitAlarm.nIsUpLoad = true;
    for (int i = 0; i < count; ++i) {
        s.bitAlarm.vJumpScreen << (i == 1 ? QStringLiteral("窗口1") : unusedScreenText());
        s.bitAlarm.vBackScreen << (i == 1 ? QStringLiteral("ALARM") : unusedScreenText());
        for (int k = 0; k < languages; ++k) {
            BitAlarmEntry e;
            e.bUse = i != 2;
            e.sMessage = k == 0 ? QStringLiteral("温度过高%1").arg(i) : QStringLiteral("Overheat %1").arg(i);
            s.bitAlarm.vAlarm << e;
        }
    }
}

} // namespace

void TestSettingsFiles::bitAlarms()
{
    SysFilesFixture f;
    addBitAlarms(f.settings, 3, 2);
    f.settings.bitAlarm.sReadAddr.sAddrNum = "16";
    QVERIFY(f.compile());
    const QByteArray para = f.read("AlarmPara.dat");
    const QByteArray muti = f.read("AlarmMuti.dat");
    // 44 bytes of header and 512 records of 76 end at 38956, and a 4-byte word closes the bit
    // block at 38960. The condition block adds 44 + 32 * 276 + 4 = 8880, which makes 47840.
    QCOMPARE(para.size(), 47840);
    // 3 alarms in 2 languages at 50 bytes each.
    QCOMPARE(muti.size(), 300);

    QCOMPARE(para.left(4).toHex(), QByteArray("01020001"));
    QCOMPARE(u16(para, 4), quint16(3));
    QCOMPARE(u8(para, 8 + 1), quint8('B'));
    QCOMPARE(i32(para, 8 + 8), 16);
    QCOMPARE(i32(para, 38956), 1);
    // Inside a 76-byte record the use flag is at 0, the screen to jump to at 2, the one to go back
    // to at 4 and the text at 24, 50 bytes long.
    QCOMPARE(u8(para, 44), quint8(1));
    QCOMPARE(u16(para, 44 + 2), quint16(0xFFFF));            // "未使用"
    QCOMPARE(u16(para, 44 + 76 + 2), quint16(2));
    QCOMPARE(u16(para, 44 + 76 + 4), quint16(1));            // case ignored
    QCOMPARE(u8(para, 44 + 152), quint8(0));                 // alarm 2 unused
    QCOMPARE(decodeGb2312(para.mid(44 + 76 + 24, 50)), QString("温度过高1"));
    // The unused records have to be zero right up to the word at 38956. With no condition alarms
    // the whole second block is zero too.
    QVERIFY(allZero(para, 44 + 3 * 76, 38956 - 44 - 3 * 76));
    QVERIFY(allZero(para, 38960, 8880));

    // Alarm by alarm, every language.
    const QStringList expected{"温度过高0", "Overheat 0", "温度过高1", "Overheat 1", "温度过高2", "Overheat 2"};
    for (int i = 0; i < 6; ++i) {
        const QByteArray field = muti.mid(50 * i, 50);
        QCOMPARE(decodeGb2312(field), expected.at(i));
        // Decoding shows the text; comparing with the fixed field also covers the padding, all 50
        // bytes.
        QCOMPARE(field, GbText::fixedField(expected.at(i), 50));
    }

    // Fewer entries than the alarms need: the missing ones compile empty, with a warning.
    f.settings.bitAlarm.vAlarm.resize(3);
    // The three entries left are both languages of alarm 0 and the first of alarm 1. Alarm 2
    // therefore has an empty text in its record, the text file keeps its 300 bytes, and one
    // warning covers all that is missing.
    QVERIFY(f.compile());
    QCOMPARE(f.read("AlarmMuti.dat").size(), 300);
    QVERIFY(allZero(f.read("AlarmPara.dat"), 44 + 2 * 76 + 24, 50));
    QCOMPARE(f.rowsOf(MSG_WARNING).size(), 1);
}

void TestSettingsFiles::conditionAlarm()
{
    SysFilesFixture f;
    CondAlarmProperty &c = f.settings.condAlarm;
    c.nReadLen = 1;
    c.nLanCount = 2;
    c.nScanTime = 5;
    CondAlarmEntry e;
    // The third limit is not a number and is expected as 0.0 below.
    const char *limits[4] = {"12.5", "-3", "x", ""};
    for (int l = 0; l < 4; ++l) {
        e.levels[l].nLevelCode = l + 1;
        e.levels[l].sLimit = limits[l];
        e.levels[l].sMessage = QStringLiteral("压力%1级").arg(l);
    }
    e.levels[3].bUse = false;
    // Copied after level 3 was switched off. The limits of 99 are there to be ignored: finding one
    // in the record would mean it was taken from the second language.
    CondAlarmEntry english = e;
    for (int l = 0; l < 4; ++l) {
        english.levels[l].sMessage = QStringLiteral("Pressure %1").arg(l);
        english.levels[l].sLimit = "99";
    }
    c.vAlarm = {e, english};
    QVERIFY(f.compile());
    const QByteArray para = f.read("AlarmPara.dat");
    const QByteArray muti = f.read("AlarmMuti.dat");
    // The record takes the first language; the texts of both follow one another.
    QCOMPARE(muti.size(), 400);
    // One alarm has 4 levels of 50 bytes per language, so the second language starts at 200 and
    // its last level at 350.
    QCOMPARE(decodeGb2312(muti.mid(200, 50)), QString("Pressure 0"));
    QCOMPARE(decodeGb2312(muti.mid(350, 50)), QString("Pressure 3"));
    QVERIFY(allZero(para, 0, 38960));
    const int block = 38960;
    QCOMPARE(para.mid(block, 3).toHex(), QByteArray("010105"));
    QCOMPARE(u8(para, block + 8 + 1), quint8('B'));       // default LW0 is a bit-form record
    // A condition alarm record has 20 bytes before its four levels of 64, 276 in all. Within a
    // level the use flag is at 0, the code at 1, the limit as a double at 4 and the text at 12.
    const int level0 = block + 44 + 20;
    QCOMPARE(u8(para, level0), quint8(1));
    QCOMPARE(u8(para, level0 + 1), quint8(1));
    QCOMPARE(f64(para, level0 + 4), 12.5);
    QCOMPARE(f64(para, level0 + 64 + 4), -3.0);
    QCOMPARE(f64(para, level0 + 128 + 4), 0.0);
    QCOMPARE(u8(para, level0 + 192), quint8(0));
    QCOMPARE(decodeGb2312(para.mid(level0 + 64 + 12, 50)), QString("压力1级"));
    // Level 3 is switched off, yet its text still takes its place in the file; leaving it out
    // would shift every text after it.
    QCOMPARE(decodeGb2312(muti.mid(150, 50)), QString("压力3级"));
    QVERIFY(allZero(para, block + 44 + 276, 8880 - 44 - 276));
}

// Both kinds of alarm in one project, each with its own number of languages and every text,
// code and limit its own: the records take each alarm's first language, and AlarmMuti.dat
// holds every bit alarm's texts, then every condition alarm's, level by level; the entry
// missing at the end compiles empty in its own place.
void TestSettingsFiles::bitAndConditionAlarmsTogether()
{
    SysFilesFixture f;
    addBitAlarms(f.settings, 2, 3);
    // With three languages the third text of alarm i is entry 3 * i + 2, which makes the texts of
    // the two alarms differ in every language.
    for (int i = 0; i < 2; ++i)
        f.settings.bitAlarm.vAlarm[3 * i + 2].sMessage = QStringLiteral("Third %1").arg(i);
    CondAlarmProperty &c = f.settings.condAlarm;
    c.nReadLen = 3;
    c.nLanCount = 2;
    c.nScanTime = 7;
    // Selects the word form, expected below as 'W' where a default address gives 'B'.
    c.sReadAddr.bWordAddr = 1;
    c.sReadAddr.sShowAddr = "LW300";
    c.sReadAddr.sAddrNum = "300";
    const auto levelText = [](int w, int k, int l) { return QStringLiteral("C%1 L%2 lang%3").arg(w).arg(l).arg(k); };
    for (int w = 0; w < 3; ++w) {
        for (int k = 0; k < 2; ++k) {
            CondAlarmEntry e;
            for (int l = 0; l < 4; ++l) {
                // Switches off levels 0 and 3 of the first alarm, level 2 of the second and level
                // 1 of the third, so no two alarms share a pattern and a mixed-up record shows.
                e.levels[l].bUse = (w + l) % 3 != 0;
                e.levels[l].nLevelCode = 10 * w + l + 1;
                // The language is part of the limit: level 2 of alarm 1 has 120.5 in the first
                // language and 121.5 in the second. Halves are exact in a double, so the checks
                // can compare with ==.
                e.levels[l].sLimit = QString::number(100 * w + 10 * l + k + 0.5);
                e.levels[l].sMessage = levelText(w, k, l);
            }
            c.vAlarm << e;
        }
    }
    // The last alarm's second language is missing.
    c.vAlarm.removeLast();
    QVERIFY(f.compile());
    const QByteArray para = f.read("AlarmPara.dat");
    const QByteArray muti = f.read("AlarmMuti.dat");
    // 6 bit alarm texts and 24 condition alarm texts, 1500 bytes, with the four texts of the
    // removed entry still counted.
    QCOMPARE(muti.size(), 50 * (2 * 3 + 3 * 2 * 4));

    const QStringList bitTexts{"温度过高0", "Overheat 0", "Third 0", "温度过高1", "Overheat 1", "Third 1"};
    for (int i = 0; i < 6; ++i)
        QCOMPARE(muti.mid(50 * i, 50), GbText::fixedField(bitTexts.at(i), 50));
    for (int w = 0; w < 3; ++w) {
        for (int k = 0; k < 2; ++k) {
            for (int l = 0; l < 4; ++l) {
                // The 6 bit texts come first, then 4 levels per entry. The missing entry, alarm 2
                // in language 1, begins at text 6 + 5 * 4 = 26, byte 1300, and runs to the end of
                // the file.
                const int at = 50 * (6 + (w * 2 + k) * 4 + l);
                const QString expected = w == 2 && k == 1 ? QString() : levelText(w, k, l);
                QCOMPARE(muti.mid(at, 50), GbText::fixedField(expected, 50));
            }
        }
    }

    // The bit block's records are untouched by the condition block, and the reverse.
    QCOMPARE(u16(para, 4), quint16(2));
    QCOMPARE(para.mid(44 + 24, 50), GbText::fixedField(QStringLiteral("温度过高0"), 50));
    QCOMPARE(para.mid(44 + 76 + 24, 50), GbText::fixedField(QStringLiteral("温度过高1"), 50));
    QVERIFY(allZero(para, 44 + 2 * 76, 38956 - 44 - 2 * 76));
    const int block = 38960;
    QCOMPARE(para.mid(block, 3).toHex(), QByteArray("010307"));
    QCOMPARE(u8(para, block + 8 + 1), quint8('W'));
    QCOMPARE(i32(para, block + 8 + 8), 300);
    for (int w = 0; w < 3; ++w) {
        for (int l = 0; l < 4; ++l) {
            const int level = block + 44 + 276 * w + 20 + 64 * l;
            const QByteArray where = QByteArray("alarm ") + QByteArray::number(w) + " level " + QByteArray::number(l);
            QVERIFY2(u8(para, level) == quint8((w + l) % 3 != 0 ? 1 : 0), where);
            QVERIFY2(u8(para, level + 1) == quint8(10 * w + l + 1), where);
            QVERIFY2(f64(para, level + 4) == 100 * w + 10 * l + 0.5, where);
            // The record has the first language's text, hence the 0 for the language.
            QVERIFY2(para.mid(level + 12, 50) == GbText::fixedField(levelText(w, 0, l), 50), where);
        }
    }
    // The range stops at 8876, before the word that closes the block.
    QVERIFY(allZero(para, block + 44 + 3 * 276, 8876 - 44 - 3 * 276));
    // One row speaks for the whole missing entry, not one for each of its four levels.
    QCOMPARE(f.rowsOf(MSG_WARNING), QStringList({"报警信息不全：缺少的报警按空信息编译！"}));
}

void TestSettingsFiles::alarmTextsCut()
{
    SysFilesFixture f;
    addBitAlarms(f.settings, 2, 1);
    f.settings.bitAlarm.vAlarm[0].sMessage = QString(60, 'a');
    // 49 ASCII bytes, then a two-byte character across the 50-byte boundary.
    f.settings.bitAlarm.vAlarm[1].sMessage = QString(49, 'b') + QStringLiteral("温");
    QVERIFY(f.compile());
    const QByteArray para = f.read("AlarmPara.dat");
    const QByteArray muti = f.read("AlarmMuti.dat");
    // 60 characters are cut to 50 and fill the field with no terminator. The byte after the field,
    // at 74 of the record, has to stay zero.
    QCOMPARE(para.mid(44 + 24, 50), QByteArray(50, 'a'));
    QCOMPARE(u8(para, 44 + 74), quint8(0));
    QCOMPARE(muti.left(50), QByteArray(50, 'a'));
    QCOMPARE(muti.mid(50, 49), QByteArray(49, 'b'));
    // The cut counts bytes, not characters: the first half of the two-byte character stays as the
    // last byte of the field and the second half is dropped.
    QCOMPARE(u8(muti, 99), quint8(GbText::encode(QStringLiteral("温")).at(0)));
    QCOMPARE(muti.size(), 100);
}

void TestSettingsFiles::alarmOverflow()
{
    SysFilesFixture f;
    addBitAlarms(f.settings, 600, 1);
    f.settings.bitAlarm.nIsUpLoad = false;
    CondAlarmProperty &c = f.settings.condAlarm;
    c.nReadLen = 40;
    c.nLanCount = 1;
    c.vAlarm = QVector<CondAlarmEntry>(40);
    c.nIsUpLoad = true;
    QVERIFY(f.compile());
    const QByteArray para = f.read("AlarmPara.dat");
    QCOMPARE(para.size(), 47840);
    QCOMPARE(u16(para, 4), quint16(512));
    // Record 511 starts at 44 + 511 * 76 = 38880 and its text at 38904. The record ends at 38956,
    // exactly where the closing word begins.
    QCOMPARE(decodeGb2312(para.mid(44 + 511 * 76 + 24, 50)), QString("温度过高511"));
    QCOMPARE(i32(para, 38956), 0);                   // the last records spill nowhere
    QCOMPARE(u8(para, 38960), quint8(1));
    QCOMPARE(u8(para, 38960 + 1), quint8(32));
    // The 32nd condition alarm, the last one with room, has its first level in use.
    QCOMPARE(u8(para, 38960 + 44 + 31 * 276 + 20), quint8(1));
    QCOMPARE(i32(para, 38960 + 8876), 1);
    // The texts are cut to the same limits as the records: 50 * (512 + 128) = 32000 bytes, not the
    // number the settings ask for.
    QCOMPARE(f.read("AlarmMuti.dat").size(), 50 * (512 + 4 * 32));
    const QStringList warnings = f.rowsOf(MSG_WARNING);
    QCOMPARE(warnings.size(), 2);
    // Each warning gives the first alarm left out, counted from 1, and the number that was asked
    // for.
    QVERIFY(warnings.at(0).contains("513") && warnings.at(0).contains("600"));
    QVERIFY(warnings.at(1).contains("33") && warnings.at(1).contains("40"));
}

// Every list the panel's files hold a fixed number of, with exactly that many and with one
// more: on the limit all compile without a word; one past it the last is left out, the count
// stays at the limit and one warning names the first one left out.
void TestSettingsFiles::everyCapacityOnItsLimitAndOnePast_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("onePast");
    const struct { const char *list; int limit; } lists[] = {
        {"global macros", 64}, {"init macros", 16},    {"devices of a link", 64}, {"bit alarms", 512},
        {"condition alarms", 32}, {"data transfers", 10}, {"recipes", 200},          {"collected channels", 32},
    };
    // Two rows per list, one with exactly the limit and one with a single entry more.
    for (const auto &l : lists) {
        QTest::addRow("%s: %d", l.list, l.limit) << QString::fromLatin1(l.list) << l.limit << false;
        QTest::addRow("%s: %d", l.list, l.limit + 1) << QString::fromLatin1(l.list) << l.limit << true;
    }
}

void TestSettingsFiles::everyCapacityOnItsLimitAndOnePast()
{
    QFETCH(QString, list);
    QFETCH(int, limit);
    QFETCH(bool, onePast);
    const int n = limit + (onePast ? 1 : 0);
    SysFilesFixture f;
    // Each branch fills one list and leaves here a reader for its count, which is called after the
    // compile. The lambdas hold f by reference, so they must not outlive this test.
    std::function<int()> compiled;
    if (list == QLatin1String("global macros") || list == QLatin1String("init macros")) {
        for (int i = 0; i < n; ++i) {
            f.macroNames << QString("m%1").arg(i + 1);
            if (list == QLatin1String("global macros")) {
                GlobalScript g;
                g.sMacroName = f.macroNames.last();
                f.params.globalMacros << g;
            } else {
                InitScript s;
                s.sMacroName = f.macroNames.last();
                f.params.initMacros << s;
            }
        }
        // Both counts are single bytes in SysPara.dat, at offsets of their own.
        const int at = list == QLatin1String("global macros") ? 1312 : 2084;
        compiled = [&f, at] { return int(u8(f.read("SysPara.dat"), at)); };
    } else if (list == QLatin1String("devices of a link")) {
        PlcLink link;
        link.sLinkName = "COM1";
        for (int i = 0; i < n; ++i)
            link.protocols << SysFilesFixture::device(QString("D%1").arg(i + 1), "MODBUS", "Modbus_RTU", i + 1);
        f.params.plcLinks = {link};
        compiled = [&f] { return int(u8(f.read("SysPara.dat"), 4730 + 128)); };
    } else if (list == QLatin1String("bit alarms")) {
        addBitAlarms(f.settings, n, 1);
        compiled = [&f] { return int(u16(f.read("AlarmPara.dat"), 4)); };
    } else if (list == QLatin1String("condition alarms")) {
        f.settings.condAlarm.nReadLen = n;
        f.settings.condAlarm.nLanCount = 1;
        f.settings.condAlarm.vAlarm = QVector<CondAlarmEntry>(n);
        compiled = [&f] { return int(u8(f.read("AlarmPara.dat"), 38960 + 1)); };
    } else if (list == QLatin1String("data transfers")) {
        f.settings.vDataTrans = QVector<DataTransProperty>(n);
        // This count is taken from the fixture's dataTrans, not from a file.
        compiled = [&f] { return int(f.dataTrans.count); };
    } else if (list == QLatin1String("recipes")) {
        RecipeProperty r;
        // One value per recipe keeps the data far below its own limit, so the number of recipes is
        // what overflows.
        r.nRecipeLen = 1;
        r.nRecipeTotalNum = n;
        for (int i = 0; i < n; ++i) {
            r.sRowHeadName << QString("r%1").arg(i + 1);
            r.sRecipeData << QStringList{QString::number(i)};
        }
        f.settings.vRecipe = {r};
        compiled = [&f] { return int(u8(f.read("Recipe.dat"), 2)); };
    } else {
        // Takes whatever name the branches above do not match, at present "collected channels". A
        // list added to the table needs its own branch, or it would be tested as this one.
        HisdatalogProperty log;
        log.sHisdatalogName = "log";
        log.nSampleLen = n;
        log.vData = QVector<HisdatalogData>(n);
        f.settings.vHisdatalog = {log};
        compiled = [&f] { return int(u8(f.read("Collect.dat"), 2)); };
    }
    QVERIFY(f.compile());
    // The count is the limit in both kinds of row, full or one past.
    QCOMPARE(compiled(), limit);
    const QStringList warnings = f.rowsOf(MSG_WARNING);
    QCOMPARE(warnings.size(), onePast ? 1 : 0);
    if (onePast) {
        const QString first = QString::number(limit + 1);
        // Entries are counted from 1, so the first one left out is limit + 1. The warning may give
        // it as a number such as 513 or by a name such as m65 or D65.
        QVERIFY2(warnings.first().contains(first) || warnings.first().contains(QString("m%1").arg(first))
                     || warnings.first().contains(QString("D%1").arg(first)),
                 qPrintable(warnings.first()));
    }
}

// A stored language count far beyond the panel's languages is bounded when the settings are
// read and again when they are compiled, not turned into a text per missing language.
void TestSettingsFiles::alarmLanguagesBounded()
{
    SysFilesFixture f;
    addBitAlarms(f.settings, 1, 1);
    f.settings.bitAlarm.nLanCount = 100000000;
    f.settings.condAlarm.nReadLen = 1;
    f.settings.condAlarm.nLanCount = 100000000;
    f.settings.condAlarm.vAlarm = QVector<CondAlarmEntry>(1);

    QByteArray block;
    {
        // The block ends the writing stream before the bytes are read back.
        QDataStream out(&block, QIODevice::WriteOnly);
        // The encoding of QDataStream depends on its version, so writer and reader pin it alike.
        // Both sides also get the same 113.
        pinStreamVersion(out);
        writeSystemSettings(out, f.settings, 113);
    }
    SystemSettings back;
    QDataStream in(block);
    pinStreamVersion(in);
    QVERIFY(readSystemSettings(in, back, 113));
    // Reading brings the count down to 6, the bound for both kinds of alarm.
    QCOMPARE(back.bitAlarm.nLanCount, 6);
    QCOMPARE(back.condAlarm.nLanCount, 6);

    // Compiles f.settings, which still has the count of 100000000, and not the copy read back.
    // This checks the second bound apart from the first.
    QVERIFY(f.compile());
    // 300 bytes for one bit alarm in 6 languages and 1200 for one condition alarm with 4 levels in
    // 6 languages.
    QCOMPARE(f.read("AlarmMuti.dat").size(), 6 * 50 + 6 * 4 * 50);
    QCOMPARE(decodeGb2312(f.read("AlarmMuti.dat").left(50)), QString("温度过高0"));
    const QStringList warnings = f.rowsOf(MSG_WARNING);
    // At least two, because the languages without an entry may bring warnings of their own after
    // these.
    QVERIFY(warnings.size() >= 2);
    QVERIFY(warnings.at(0).contains("100000000"));
    QVERIFY(warnings.at(1).contains("100000000"));

    // Negative counts write nothing, and say so.
    SysFilesFixture g;
    addBitAlarms(g.settings, 1, 1);
    g.settings.bitAlarm.nReadLen = -1;
    g.settings.condAlarm.nReadLen = -3;
    QVERIFY(g.compile());
    // Negative counts leave the file at its full size with every byte zero.
    QCOMPARE(g.read("AlarmPara.dat"), QByteArray(47840, '\0'));
    const QStringList negative = g.rowsOf(MSG_WARNING);
    QCOMPARE(negative.size(), 2);
    QVERIFY(negative.at(0).contains("-1") && negative.at(1).contains("-3"));
}

void TestSettingsFiles::textsOutsideGb2312_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("GB2312") << QStringLiteral("温度 OK") << GbText::encode(QStringLiteral("温度")) + " OK";
    // The emoji is two QChars, a surrogate pair, but one character, so it becomes one "?" and not
    // two.
    QTest::newRow("emoji") << QStringLiteral("a\U0001F600b") << QByteArray("a?b");
    QTest::newRow("Arabic") << QStringLiteral("\u0645\u0631") << QByteArray("??");
    QTest::newRow("sharp s") << QStringLiteral("Stra\u00DFe") << QByteArray("Stra?e");
    QTest::newRow("euro, GBK only") << QStringLiteral("5\u20AC") << QByteArray("5?");
    QTest::newRow("traditional, GBK only") << QStringLiteral("\u9AD4") << QByteArray("?");
    QTest::newRow("small roman numeral, GBK only") << QStringLiteral("\u2170") << QByteArray("?");
    // Half a surrogate pair is no character at all and still has to give one "?".
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) << QByteArray("?");
}

// The panel's fonts hold GB2312 only: any other character is compiled as "?", and the user
// is told which text of which field, once per text.
void TestSettingsFiles::textsOutsideGb2312()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    SysFilesFixture f;
    addBitAlarms(f.settings, 3, 1);
    f.settings.bitAlarm.vAlarm[0].sMessage = text;
    // The text now stands in two alarms and, further down, in a channel name. Three uses must
    // still give one warning.
    f.settings.bitAlarm.vAlarm[2].sMessage = text;
    HisdatalogProperty log;
    log.nSampleLen = 1;
    log.vData = {HisdatalogData()};
    log.vData[0].sAddrName = text;
    f.settings.vHisdatalog = {log};
    QVERIFY(f.compile());
    const QByteArray para = f.read("AlarmPara.dat");
    QCOMPARE(para.mid(44 + 24, 50), bytes + QByteArray(50 - bytes.size(), '\0'));
    QCOMPARE(f.read("AlarmMuti.dat").left(bytes.size()), bytes);
    // The first channel record is at 140 and its name 20 bytes into it.
    QCOMPARE(f.read("Collect.dat").mid(140 + 20, bytes.size()), bytes);
    QVERIFY(!decodeGb2312(para.mid(44 + 24, 50)).isNull());
    const QStringList warnings = f.rowsOf(MSG_WARNING);
    // True for the first row alone, the one whose characters are all in GB2312; no warning may
    // come up for it.
    const bool lossless = bytes == GbText::encode(QStringLiteral("温度")) + " OK";
    QCOMPARE(warnings.size(), lossless ? 0 : 1);
    if (!lossless) {
        QVERIFY2(warnings.first().contains(text), qPrintable(warnings.first()));
        // The first field the text is compiled in: the collection's channel.
        QVERIFY2(warnings.first().contains(QStringLiteral("通道1")), qPrintable(warnings.first()));
    }
}

// Every two-byte cell the table accepts is one Python's strict gb2312 codec decodes, and no
// other; GBK's extra cells are not among them.
void TestSettingsFiles::gb2312TableMatchesAnIndependentCodec()
{
    QByteArray cells;
    // 87 lead bytes and 94 trail bytes give 8178 cells, or 16356 bytes sent to Python. It answers
    // with one digit for each cell, in the same order.
    for (int lead = 0xA1; lead <= 0xF7; ++lead)
        for (int trail = 0xA1; trail <= 0xFE; ++trail)
            cells += char(lead), cells += char(trail);
    QProcess python;
    python.start("python3", {"-c", "import sys\nd=sys.stdin.buffer.read()\n"
                                   "out=[]\n"
                                   "for i in range(0,len(d),2):\n"
                                   "  try: d[i:i+2].decode('gb2312'); out.append('1')\n"
                                   "  except UnicodeDecodeError: out.append('0')\n"
                                   "sys.stdout.write(''.join(out))"});
    QVERIFY(python.waitForStarted());
    python.write(cells);
    // The script reads until its input ends, so without closing the channel it would wait on and
    // waitForFinished would time out.
    python.closeWriteChannel();
    QVERIFY(python.waitForFinished());
    const QByteArray verdicts = python.readAllStandardOutput();
    // Checked before the loop, so that verdict i surely belongs to cell i.
    QCOMPARE(verdicts.size(), cells.size() / 2);
    for (int i = 0; i < verdicts.size(); ++i) {
        const uchar lead = uchar(cells.at(2 * i)), trail = uchar(cells.at(2 * i + 1));
        QVERIFY2(GbText::isGb2312Cell(lead, trail) == (verdicts.at(i) == '1'),
                 qPrintable(QString::number(lead << 8 | trail, 16)));
    }
    // Two cells outside the loops' ranges: a lead byte below A1 and a trail byte above FE.
    QVERIFY(!GbText::isGb2312Cell(0x81, 0x40));
    QVERIFY(!GbText::isGb2312Cell(0xA1, 0xFF));
}

// Every character of the table becomes its own cell, the first time and every time after it,
// in a text of them all; a character of GBK's extra cells becomes "?" each time.
void TestSettingsFiles::everyCellEncodesToItselfAgainAndAgain()
{
    QTextCodec *gbk = QTextCodec::codecForName("GBK");
    QVERIFY(gbk);
    QString text;
    QByteArray cells;
    for (int lead = 0xA1; lead <= 0xF7; ++lead)
        for (int trail = 0xA1; trail <= 0xFE; ++trail)
            if (GbText::isGb2312Cell(uchar(lead), uchar(trail))) {
                const char cell[2] = {char(lead), char(trail)};
                // GBK contains GB2312 with the same codes, so its codec can supply the character
                // of each cell.
                text += gbk->toUnicode(cell, 2);
                cells.append(cell, 2);
            }
    // One QChar per cell. A cell decoded to more or fewer would shift all that follow.
    QCOMPARE(text.size(), cells.size() / 2);
    for (int round = 0; round < 2; ++round) {
        // Starts as the opposite of what is expected, so the check below also proves that encode
        // sets it. The same is done with true in the second loop.
        bool lossless = false;
        QCOMPARE(GbText::encode(text + "A", &lossless), cells + "A");
        QVERIFY(lossless);
    }
    // 0x8140 and 0xA2A1 are GBK's, not GB2312's.
    const QString extra = gbk->toUnicode("\x81\x40\xa2\xa1", 4);
    QCOMPARE(extra.size(), 2);
    for (int round = 0; round < 2; ++round) {
        bool lossless = true;
        // The ordinary character after the two replaced ones has to keep its own code, so a
        // failure does not spread to what follows it.
        QCOMPARE(GbText::encode(extra + text.left(1), &lossless), QByteArray("??") + cells.left(2));
        QVERIFY(!lossless);
    }
}

// The count bytes say what was written: declared numbers that the defined entries do not
// match compile what is defined, with a warning.
void TestSettingsFiles::declaredCountsFollowWhatIsDefined()
{
    SysFilesFixture f;
    HisdatalogProperty log;
    log.sHisdatalogName = "log";
    // Five channels are declared and two defined: two are written, and the warning gives both
    // numbers.
    log.nSampleLen = 5;
    log.vData = QVector<HisdatalogData>(2);
    log.vData[1].nDataLen = 4;
    f.settings.vHisdatalog = {log};
    RecipeProperty r;
    r.sRecipeName = "rcp";
    r.nRecipeLen = 1;
    // 300 is above the file's 200 recipes as well as above the two defined. The two defined decide
    // the count, and the warning gives the declared 300.
    r.nRecipeTotalNum = 300;
    r.sRowHeadName = {"a", "b"};
    r.sRecipeData = {{"1"}, {"2"}};
    f.settings.vRecipe = {r};
    QVERIFY(f.compile());
    const QByteArray c = f.read("Collect.dat");
    QCOMPARE(u8(c, 2), quint8(2));
    // The 4 set on the second channel marks its record, which starts 40 bytes after the first.
    QCOMPARE(u8(c, 140 + 40 + 1), quint8(4));
    QVERIFY(allZero(c, 140 + 2 * 40, 30 * 40));
    const QByteArray d = f.read("Recipe.dat");
    QCOMPARE(u8(d, 2), quint8(2));
    const QStringList warnings = f.rowsOf(MSG_WARNING);
    QCOMPARE(warnings.size(), 2);
    QVERIFY(warnings.at(0).contains("log") && warnings.at(0).contains("5") && warnings.at(0).contains("2"));
    QVERIFY(warnings.at(1).contains("rcp") && warnings.at(1).contains("300"));

    // Matching numbers compile without a word.
    f.rows.clear();
    f.settings.vHisdatalog[0].nSampleLen = 2;
    f.settings.vRecipe[0].nRecipeTotalNum = 2;
    QVERIFY(f.compile());
    QVERIFY(f.rowsOf(MSG_WARNING).isEmpty());
}

// The alarm, collect and recipe addresses are read by their own tasks on the panel and stay
// out of the polling table.
void TestSettingsFiles::settingsAddressesAreNotPolled()
{
    SysFilesFixture f;
    f.params.plcLinks = {PlcLink()};
    f.params.plcLinks[0].protocols = {SysFilesFixture::device("PLC1", "MODBUS", "Modbus_RTU", 1)};
    addBitAlarms(f.settings, 1, 1);
    // Seven different words of PLC1 are used from here on, one for each kind of address, so one
    // that did reach the table would appear there.
    f.settings.bitAlarm.sReadAddr = SysFilesFixture::plcWord("PLC1", 1);
    f.settings.condAlarm.nReadLen = 1;
    f.settings.condAlarm.vAlarm = QVector<CondAlarmEntry>(1);
    f.settings.condAlarm.sReadAddr = SysFilesFixture::plcWord("PLC1", 2);
    HisdatalogProperty log;
    log.vData = {HisdatalogData()};
    log.sTriggerAddr = SysFilesFixture::plcWord("PLC1", 3);
    log.sDataAddr = SysFilesFixture::plcWord("PLC1", 4);
    log.sFullNoticAddr = SysFilesFixture::plcWord("PLC1", 5);
    f.settings.vHisdatalog = {log};
    RecipeProperty r;
    r.sRowHeadName = {"a"};
    r.nRecipeLen = 1;
    r.sRecipeData = {{"1"}};
    r.sWRecipeAddr = SysFilesFixture::plcWord("PLC1", 6);
    r.sRRecipeAddr = SysFilesFixture::plcWord("PLC1", 7);
    f.settings.vRecipe = {r};
    QVERIFY(f.compile());
    QVERIFY(f.addresses.table.values("PLC1").isEmpty());
    // The same device is polled for an address that asks for it.
    f.settings.panelStatus.bCurSceneId = true;
    f.settings.panelStatus.sSceneAddr = SysFilesFixture::plcWord("PLC1", 8);
    QVERIFY(f.compile());
    // Checks the emptiness above: the same device and the same kind of address do reach the table
    // when something asks for polling, so the empty list was not due to a device that cannot be
    // used.
    QCOMPARE(f.addresses.table.values("PLC1").size(), 1);
}

void TestSettingsFiles::collectFile()
{
    SysFilesFixture f;
    HisdatalogProperty log;
    log.bValid = true;
    log.bFullStop = true;
    log.nSampleLen = 3;
    log.nSampleSize = 100000;
    log.nSampleType = 2;
    log.nTimeInterval = 5;
    log.nTriggerTime = 30;
    log.nIsUpLoad = true;
    log.sDataAddr.sAddrNum = "200";
    log.sTriggerAddr.sAddrNum = "7";
    for (int i = 0; i < 3; ++i) {
        HisdatalogData d;
        d.nDataType = i;
        d.nDataLen = 6;
        d.nDataPointLen = 2;
        d.bZoom = i == 0;
        d.sZoomStr = i == 0 ? "1.5" : "";
        d.sOffsetStr = i == 1 ? "-0.25" : "";
        d.sAddrName = QStringLiteral("温度通道%1").arg(i);
        log.vData << d;
    }
    // The second, default collection adds nothing to the size of the file and brings up no row.
    f.settings.vHisdatalog = {log, HisdatalogProperty()};
    QVERIFY(f.compile());
    const QByteArray c = f.read("Collect.dat");
    // 140 bytes of header, 32 channel records of 40 and a closing word of 4 make 1424.
    QCOMPARE(c.size(), 1424);
    QCOMPARE(c.left(8).toHex(), QByteArray("0000030201000100"));
    // Three 16-bit numbers with the low byte first: 5, 30 and 90. The first two are the interval
    // and the trigger time set above.
    QCOMPARE(c.mid(12, 6).toHex(), QByteArray("05001e005a00"));
    // 100000 does not fit 16 bits, so the sample size needs the full 32-bit field.
    QCOMPARE(i32(c, 20), 100000);
    // Address records are 36 bytes long and stand at 32, 68 and 104, up to the channels at 140.
    // The address number is 8 bytes into each.
    QCOMPARE(i32(c, 32 + 8), 7);
    QCOMPARE(i32(c, 68 + 8), 200);
    QCOMPARE(u8(c, 104 + 1), quint8('B'));
    // Type, length, point length and zoom flag, one byte each. The zoom factor follows as a double
    // at 4, the offset at 12 and the name at 20, which fills the 40 bytes.
    QCOMPARE(c.mid(140, 4).toHex(), QByteArray("00060201"));
    QCOMPARE(f64(c, 140 + 4), 1.5);
    // An offset left empty compiles as 0.0.
    QCOMPARE(f64(c, 140 + 12), 0.0);
    QCOMPARE(f64(c, 180 + 12), -0.25);
    QCOMPARE(decodeGb2312(c.mid(220 + 20, 20)), QString("温度通道2"));
    QVERIFY(allZero(c, 140 + 3 * 40, 29 * 40));
    QCOMPARE(i32(c, 1420), 1);
    QVERIFY(f.rows.isEmpty());

    // More channels than the file has records for: the first 32, and a warning.
    f.settings.vHisdatalog[0].nSampleLen = 40;
    f.settings.vHisdatalog[0].vData = QVector<HisdatalogData>(40);
    QVERIFY(f.compile());
    const QByteArray full = f.read("Collect.dat");
    QCOMPARE(full.size(), 1424);
    QCOMPARE(u8(full, 2), quint8(32));
    QCOMPARE(u8(full, 140 + 31 * 40 + 1), quint8(4));
    // The last record ends at 1420, so a 33rd channel would have overwritten this word.
    QCOMPARE(i32(full, 1420), 1);
    QCOMPARE(f.rowsOf(MSG_WARNING).size(), 1);
}

void TestSettingsFiles::recipeFile()
{
    SysFilesFixture f;
    RecipeProperty r;
    r.nDataType = 3;
    r.nRecipeLen = 3;
    r.nRecipeTotalNum = 2;
    r.bWRecipeToPlc = true;
    r.sRecipeName = QStringLiteral("配方名称超过二十个字节的长名字");   // 30 bytes in GB2312
    r.sRowHeadName = {QStringLiteral("第一号"), QString(20, 'n')};
    r.sRecipeData = {{"1", "-1", "70000"}, {"2", "3", "4"}};
    r.sWRecipeAddr.sAddrNum = "100";
    r.sRRecipeAddr.sAddrNum = "300";
    f.settings.vRecipe = {r};
    QVERIFY(f.compile());
    const QByteArray d = f.read("Recipe.dat");
    // 104 bytes of header and 200 names of 20 reach 4104; 102400 words of two bytes follow, 208904
    // in all.
    QCOMPARE(d.size(), 208904);
    QCOMPARE(d.left(10).toHex(), QByteArray("01000203010001000300"));
    QCOMPARE(d.mid(10, 20), GbText::encode(r.sRecipeName).left(20));
    // 15 characters of two bytes are cut at 20 bytes, which leaves the first 10 whole.
    QCOMPARE(decodeGb2312(d.mid(10, 20)), QStringLiteral("配方名称超过二十个字"));
    QCOMPARE(i32(d, 32 + 8), 100);
    QCOMPARE(i32(d, 68 + 8), 300);
    QCOMPARE(decodeGb2312(d.mid(104, 20)), QStringLiteral("第一号"));
    QCOMPARE(d.mid(124, 20), QByteArray(20, 'n'));          // no terminator at 20 bytes
    QVERIFY(allZero(d, 144, 4104 - 144));
    // Type 3 takes two words per value, the low one first: 70000 is 0x11170, so 0x1170 and then 1,
    // and -1 is 0xFFFF twice. The recipes follow one another without a gap, three values each.
    const quint16 words[12] = {1, 0, 0xFFFF, 0xFFFF, 0x1170, 0x0001, 2, 0, 3, 0, 4, 0};
    for (int i = 0; i < 12; ++i)
        QCOMPARE(u16(d, 4104 + 2 * i), words[i]);
    QVERIFY(allZero(d, 4104 + 24, 208904 - 4104 - 24));
}

void TestSettingsFiles::recipeValues_data()
{
    QTest::addColumn<int>("dataType");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("u16 full range") << 0 << "65535" << QByteArray::fromHex("ffff");
    QTest::newRow("u16 negative kept") << 0 << "-2" << QByteArray::fromHex("feff");
    QTest::newRow("u16 too big") << 0 << "65536" << QByteArray::fromHex("0000");
    QTest::newRow("u32 full range") << 1 << "4294967295" << QByteArray::fromHex("ffffffff");
    // 3000000000 is 0xB2D05E00, stored from the lowest byte up. It fits the unsigned type, while
    // the signed one further down turns the same text into 0.
    QTest::newRow("u32 above signed") << 1 << "3000000000" << QByteArray::fromHex("005ed0b2");
    QTest::newRow("s16") << 2 << "-2" << QByteArray::fromHex("feff");
    // Out of range gives 0, not a wrapped value: 40000 is 0x9C40, and its low 16 bits would have
    // shown as 409c.
    QTest::newRow("s16 above range") << 2 << "40000" << QByteArray::fromHex("0000");
    QTest::newRow("s32 above range") << 3 << "3000000000" << QByteArray::fromHex("00000000");
    QTest::newRow("float") << 4 << "0.5" << QByteArray::fromHex("0000003f");
    QTest::newRow("not a number") << 1 << "abc" << QByteArray::fromHex("00000000");
}

void TestSettingsFiles::recipeValues()
{
    QFETCH(int, dataType);
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    SysFilesFixture f;
    RecipeProperty r;
    r.nDataType = dataType;
    r.nRecipeLen = 2;
    r.sRowHeadName = {"a"};
    r.sRecipeData = {{text, "7"}};
    f.settings.vRecipe = {r};
    QVERIFY(f.compile());
    const QByteArray d = f.read("Recipe.dat");
    QCOMPARE(d.mid(4104, bytes.size()).toHex(), bytes.toHex());
    // The next value is packed right after.
    const QByteArray seven = dataType == 4 ? QByteArray::fromHex("0000e040")
                                           : QByteArray::fromHex("07000000").left(bytes.size());
    // The 7 shows how wide the first value was. It has to start 2 or 4 bytes after it, as 0700,
    // 07000000 or, for the float type, 7.0 in its own encoding.
    QCOMPARE(d.mid(4104 + bytes.size(), seven.size()).toHex(), seven.toHex());
}

void TestSettingsFiles::recipeOverflow()
{
    SysFilesFixture f;
    RecipeProperty names;
    names.nRecipeLen = 1;
    names.nRecipeTotalNum = 250;
    for (int i = 0; i < 250; ++i) {
        names.sRowHeadName << QString("r%1").arg(i);
        names.sRecipeData << QStringList{QString::number(i)};
    }
    f.settings.vRecipe = {names};
    QVERIFY(f.compile());
    QByteArray d = f.read("Recipe.dat");
    QCOMPARE(d.size(), 208904);
    QCOMPARE(u8(d, 2), quint8(200));
    // Name 199 is the last with room: it starts at 4084 and its 20 bytes end at 4104, where the
    // values begin.
    QCOMPARE(d.mid(104 + 199 * 20, 4), QByteArray("r199"));
    QCOMPARE(u16(d, 4104 + 2 * 199), quint16(199));
    QVERIFY(allZero(d, 4104 + 400, 2 * 102400 - 400));
    QStringList warnings = f.rowsOf(MSG_WARNING);
    QCOMPARE(warnings.size(), 1);
    QVERIFY(warnings.first().contains("201") && warnings.first().contains("250"));

    // Recipes of 30000 double words: the second no longer fits the 102400 words, and
    // the third goes with it.
    f.rows.clear();
    RecipeProperty words;
    words.nDataType = 1;
    // 30000 double words are 60000 words. One recipe fits the 102400; two would need 120000.
    words.nRecipeLen = 30000;
    words.nRecipeTotalNum = 3;
    words.sRowHeadName = {"first", "second", "third"};
    words.sRecipeData = {QStringList(30000, "1"), QStringList(30000, "2"), QStringList(30000, "3")};
    f.settings.vRecipe = {words};
    QVERIFY(f.compile());
    d = f.read("Recipe.dat");
    QCOMPARE(d.size(), 208904);
    QCOMPARE(u8(d, 2), quint8(1));
    // The last value of the first recipe is there, so a recipe is written whole or left out whole,
    // never cut where the room ends.
    QCOMPARE(u16(d, 4104 + 4 * 29999), quint16(1));
    QVERIFY(allZero(d, 4104 + 4 * 30000, 2 * 102400 - 4 * 30000));
    QVERIFY(allZero(d, 124, 40));                   // names of the dropped recipes
    warnings = f.rowsOf(MSG_WARNING);
    QCOMPARE(warnings.size(), 1);
    QVERIFY(warnings.first().contains("2") && warnings.first().contains("3"));
}

// A full disk in the middle of a compile: the file that does not fit stops the compile
// with a red row, the files before it are new, and it and every file after it are still the
// last compile's, whole.
void TestSettingsFiles::writeFailureStopsCompile_data()
{
    QTest::addColumn<QString>("blocked");
    QTest::addColumn<int>("room");
    QTest::addColumn<QStringList>("renewed");
    // The limit holds for each file by itself. 1000 bytes stop Collect.dat with its 1424 before
    // anything is renewed; 40000 let it and the single 50-byte text of AlarmMuti.dat pass and stop
    // AlarmPara.dat with 47840; 100000 stop only Recipe.dat with 208904.
    QTest::newRow("Collect.dat") << "Collect.dat" << 1000 << QStringList();
    QTest::newRow("AlarmPara.dat") << "AlarmPara.dat" << 40000 << QStringList{"AlarmMuti.dat", "Collect.dat"};
    QTest::newRow("Recipe.dat") << "Recipe.dat" << 100000
                                << QStringList{"AlarmMuti.dat", "AlarmPara.dat", "Collect.dat"};
}

void TestSettingsFiles::writeFailureStopsCompile()
{
    QFETCH(QString, blocked);
    QFETCH(int, room);
    QFETCH(QStringList, renewed);
    SysFilesFixture f;
    f.settings.vHisdatalog = {HisdatalogProperty()};
    f.settings.vRecipe = {RecipeProperty()};
    f.settings.vRecipe[0].sRowHeadName = {"r"};
    f.settings.vRecipe[0].nRecipeLen = 1;
    f.settings.vRecipe[0].sRecipeData = {{"1"}};
    addBitAlarms(f.settings, 1, 1);
    // This compile has to succeed, as its files are what the failed one is compared with.
    QVERIFY(f.compile());
    const QStringList names{"AlarmMuti.dat", "AlarmPara.dat", "Collect.dat", "Recipe.dat", "SysPara.dat"};
    QMap<QString, QByteArray> before;
    for (const QString &name : names)
        before[name] = f.read(name);

    // Every file changes in the second compile.
    f.settings.vHisdatalog[0].nSampleType = 2;
    f.settings.vRecipe[0].sRecipeData = {{"2"}};
    f.settings.bitAlarm.nScanTime = 9;
    f.settings.bitAlarm.vAlarm[0].sMessage = "changed";
    bool ok = true;
    {
        // Confined to the second compile, so reading and comparing the files runs without the
        // limit.
        FileSizeLimit limit(room);
        ok = f.compile();
    }
    QVERIFY(!ok);
    const QStringList errors = f.rowsOf(MSG_ERROR);
    // One row and no more: the compile ends at the first file that fails instead of reporting each
    // one after it.
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().contains(blocked), qPrintable(errors.first()));
    for (const QString &name : names) {
        const QByteArray now = f.read(name);
        QCOMPARE(now.size(), before[name].size());
        // Holds both ways: a file on the list must have changed, and one not on it must be the
        // same to the byte.
        QVERIFY2((now != before[name]) == renewed.contains(name), qPrintable(name));
    }
    // Hidden and system entries are listed too, so a leftover under a dotted name would show. The
    // names are written in QDir's order, sorted without regard to case.
    QCOMPARE(QDir(f.folder()).entryList(QDir::Files | QDir::Hidden | QDir::System), names);

    // A place that cannot take the file fails the same way.
    SysFilesFixture g;
    // A folder with the name of the file stands where the file should go, so the write fails with
    // no limit on its size.
    QVERIFY(QDir(g.folder()).mkdir("SysPara.dat"));
    QVERIFY(!g.compile());
    QCOMPARE(g.rowsOf(MSG_ERROR).size(), 1);
    // The failure reaches the caller of the single step as well, not just that of the whole
    // compile.
    QVERIFY(!g.compiler().writeSysPara());
}

// A link planted in compile/ is replaced by the file, never written through.
void TestSettingsFiles::plantedLinkIsReplaced()
{
    SysFilesFixture f;
    const QString victim = f.env.path("victim.txt");
    {
        QFile v(victim);
        // The block closes the file, so its text is on disk before the compile meets the link.
        QVERIFY(v.open(QIODevice::WriteOnly));
        v.write("keep me");
    }
    QVERIFY(QFile::link(victim, f.file("SysPara.dat")));
    QVERIFY(f.compile());
    QVERIFY(!QFileInfo(f.file("SysPara.dat")).isSymLink());
    QCOMPARE(f.read("SysPara.dat").size(), 4990);
    QFile v(victim);
    QVERIFY(v.open(QIODevice::ReadOnly));
    QCOMPARE(v.readAll(), QByteArray("keep me"));
}

void TestSettingsFiles::fileWriter()
{
    TestEnv env;
    const QString path = env.path("out.bin");
    QVERIFY(writeBytesToFile("abcdef", 6, path, true));
    // The last argument chooses between replacing the file, true, and appending to it, false.
    QVERIFY(writeBytesToFile("gh", 2, path, false));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("abcdefgh"));
    f.close();
    QVERIFY(writeBytesToFile("xy", 2, path, true));     // a longer file ends up with exactly the new bytes
    QCOMPARE(QFileInfo(path).size(), 2);
    // Missing folders are not created; the write fails.
    QVERIFY(!writeBytesToFile("xy", 2, env.path("no/such/folder/out.bin"), true));
    // An append that does not fit leaves the file as it was, not cut.
    QVERIFY(writeBytesToFile(QByteArray(3000, 'a').constData(), 3000, path, true));
    bool ok = true;
    {
        FileSizeLimit limit(4096);
        // 3000 + 3000 bytes pass the limit of 4096. A plain append would have left 1096 bytes of
        // 'b' behind, so the old content has to be checked byte by byte and not just the result.
        ok = writeBytesToFile(QByteArray(3000, 'b').constData(), 3000, path, false);
    }
    QVERIFY(!ok);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray(3000, 'a'));
    // Nothing written over it empties it; nothing appended keeps it.
    QVERIFY(writeBytesToFile("", 0, path, false));
    // With a size of 0 the two modes differ in full: appending keeps the 3000 bytes, and replacing
    // leaves an empty file.
    QCOMPARE(QFileInfo(path).size(), 3000);
    QVERIFY(writeBytesToFile("", 0, path, true));
    QCOMPARE(QFileInfo(path).size(), 0);
}

VTL_TEST_MAIN(TestSettingsFiles)
#include "tst_settingsfiles.moc"
