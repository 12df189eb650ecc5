// The helpers of format/ that the studio's writers and the panel's readers share, with literal
// numbers: the drop-down list's panel font at both ends of each of its steps, and the entries of
// the alarm texts file.
#include "format/alarmpara.h"
#include "format/dropdown.h"
#include "common/testmain.h"

#include <QtTest>

class TestFormatTables : public QObject
{
    Q_OBJECT
private slots:
    void dropDownFontSteps_data();
    void dropDownFontSteps();
    void alarmTextEntries();
};

void TestFormatTables::dropDownFontSteps_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("pixels");
    const int rows[][2] = {{0, 12},  {12, 12}, {13, 16}, {16, 16}, {17, 24},
                           {24, 24}, {25, 32}, {32, 32}, {33, 48}, {256, 48}};
    for (const auto &r : rows)
        QTest::addRow("size %d", r[0]) << r[0] << r[1];
}

void TestFormatTables::dropDownFontSteps()
{
    QFETCH(int, size);
    QFETCH(int, pixels);
    QCOMPARE(dropdown_font_pixels(size), pixels);
}

void TestFormatTables::alarmTextEntries()
{
    // Three bit alarms of two languages, then the condition alarms of three languages.
    QCOMPARE(alarmmuti_bit_entry(0, 0, 2), 0L);
    QCOMPARE(alarmmuti_bit_entry(0, 1, 2), 1L);
    QCOMPARE(alarmmuti_bit_entry(2, 1, 2), 5L);
    QCOMPARE(alarmmuti_cond_entry(3, 2, 0, 0, 0, 3), 6L);
    QCOMPARE(alarmmuti_cond_entry(3, 2, 0, 0, 3, 3), 9L);
    QCOMPARE(alarmmuti_cond_entry(3, 2, 0, 1, 0, 3), 10L);
    QCOMPARE(alarmmuti_cond_entry(3, 2, 1, 0, 0, 3), 18L);
    QCOMPARE(alarmmuti_cond_entry(3, 2, 1, 2, 3, 3), 29L);
    QCOMPARE(int(ALARMMUTI_TEXT_SIZE), 50);
    QCOMPARE(int(ALARMMUTI_MAX_LANGUAGES), 6);
    QCOMPARE(long(ALARMMUTI_MAX_SIZE), 50L * 6 * (512 + 4 * 32));
}

VTL_TEST_MAIN(TestFormatTables)
#include "tst_formattables.moc"
