/*
 * Checks the serial PLC catalogue as the loaders return it: against a fixed table of makers and
 * series, against AddrLib's address check, and the loaders against each other. Three of the tests
 * put up an AddrFixture and go on only when it reports ready, since the loaders read what it
 * provides; the last uses a bare TestEnv to see what they return without a catalogue. Each test
 * builds its own environment and loads afresh, so none needs the results of another.
 */
#include "core/addrlibclient.h"
#include "common/testmain.h"
#include "plc/addrtestfixture.h"

#include <QtTest>

// QtTest runs each private slot as a test of its own; a failed QVERIFY or QCOMPARE returns from
// that slot alone, and the others still run.
class TestSerialCatalogue : public QObject
{
    Q_OBJECT
private slots:
    void everyProtocolIdIsCatalogued();
    void everyRegisterRangeIsValidForTheLibrary();
    void loadersReadTheFolders();
    void missingCatalogueIsEmpty();
};

// The makers and series that the panel's protocol ids stand for.
static const QVector<QPair<QString, QStringList>> &protocolIds()
{
    // An empty series list asks only that the maker is there with at least one driver. Maker keys
    // are matched without regard to case, series names exactly.
    static const QVector<QPair<QString, QStringList>> ids = {
        {"Custom", {"Custom_Null", "Custom_Penetrate"}},
        {"MODBUS", {"Modbus_ASCII", "Modbus_ASCII_Slaver", "Modbus_RTU", "Modbus_RTU_Slaver", "Modbus_Mova"}},
        {"SIEMENS", {"Siemens_S7_200", "Siemens_S7_300_MPI"}},
        {"PANASONIC", {}},
        {"MITSUBISHI", {"Mitsubishi_Fx", "Mitsubishi_Fx2n", "Mitsubishi_Fx3U", "Mitsubishi_Fx485BD", "Mitsubishi_Q00J", "Mitsubishi_QC24N"}},
        {"FATEK", {}},
        {"HOLLYSYS", {}},
        {"DELTA", {"DELTA_DVP", "DELTA_ES"}},
        {"OMRON", {"OMRON_CP1H", "OMRON_CPM"}},
        {"VIGOR", {"Vigor_M", "Vigor_VB", "Vigor_VH", "Vigor_VS"}},
        {"XINJIE", {"Xinjie_XC", "Xinjie_XCM", "Xinjie_XD"}},
        {"FUJI", {}},
        {"Haiwell", {"Haiwell_N", "Haiwell_S"}},
        {"KEYENCE", {"KV", "KV1000", "KV3000"}},
        {"LG", {"LG_K10S", "LG_K10S1", "LG_K120S", "LG_K200S", "LG_K300S", "LG_K30S", "LG_K60S", "LG_K80S", "LG_XGB_CNET"}},
        {"EMERSON", {"Emerson_EC10", "Emerson_EC20"}},
        {"YUANDA", {"Yuanda_X"}},
        {"Graphic", {"Graphic_VS"}},
        {"LETRUN", {"LETRUN_LC", "LETRUN_LCH", "LETRUN_LC485BD"}},
        {"POWTRAN", {"POWTRAN_ASCII"}},
        {"KEWEI", {"KEWEI"}},
        {"QUANQIAO", {"QUANQIAO"}},
        {"HUIXIANG", {"HUIXIANG"}},
        {"XIKONG", {"XIKONG"}},
        {"YITIAN", {}},
        {"youli", {"youli"}},
        {"AIBUS", {"AIBUS"}},
        {"VANTREL", {"Vantrel_VTL"}},
    };
    return ids;
}

// The check goes one way: a maker or series in the catalogue that the table lacks does not fail
// it.
void TestSerialCatalogue::everyProtocolIdIsCatalogued()
{
    AddrFixture f;
    QVERIFY(f.ready);
    const QVector<PlcRegisterList> drivers = loadSerialPlcDrivers();
    for (const auto &id : protocolIds()) {
        // Points into drivers, which is const and outlives the loop. The search has no break, so
        // the last of several matching makers is taken.
        const PlcRegisterList *maker = nullptr;
        for (const PlcRegisterList &m : drivers)
            if (m.sMakerKey.compare(id.first, Qt::CaseInsensitive) == 0)
                maker = &m;
        // Has to precede the next check, which dereferences maker.
        QVERIFY2(maker, qPrintable(id.first));
        QVERIFY2(!maker->drivers.isEmpty(), qPrintable(id.first));
        QStringList names;
        for (const PlcDriverInfo &d : maker->drivers)
            names << d.sDriverName;
        for (const QString &series : id.second)
            QVERIFY2(names.contains(series), qPrintable(id.first + "/" + series));
    }
}

// Both ends of every register's range, as the catalogue writes them, pass the library's own
// check; so the studio's labels and the library agree on every register.
void TestSerialCatalogue::everyRegisterRangeIsValidForTheLibrary()
{
    AddrFixture f;
    QVERIFY(f.ready);
    int checked = 0;
    for (const PlcRegisterList &maker : loadSerialPlcDrivers()) {
        for (const PlcDriverInfo &d : maker.drivers) {
            const QString where = maker.sMakerKey + "/" + d.sDriverName;
            // Radix and range are looked up by the index of the name, so equal sizes are what make
            // the at(i) calls below valid.
            QCOMPARE(d.registerRadix.size(), d.registerNames.size());
            QCOMPARE(d.registerRanges.size(), d.registerNames.size());
            QCOMPARE(d.nLastValue, 1);
            for (const QString &r : d.bitRegisters + d.wordRegisters)
                QVERIFY2(d.registerNames.contains(r), qPrintable(where + " " + r));
            for (int i = 0; i < d.registerNames.size(); ++i) {
                const QString reg = d.registerNames.at(i);
                // A register listed as both bit and word is checked as a bit register only.
                const int kind = d.bitRegisters.contains(reg) ? 1 : 2;
                // A range is two addresses around a single hyphen: "0-177" gives "0" and "177". A
                // second hyphen would give three parts and fail.
                const QStringList ends = d.registerRanges.at(i).split('-');
                QCOMPARE(ends.size(), 2);
                // The high end of a word.bit range names the last bit of a byte or a word.
                if (d.registerRadix.at(i) == "D.D")
                    QVERIFY2(ends.at(1).endsWith(".7") || ends.at(1).endsWith(".15"), qPrintable(where + " " + reg));
                for (const QString &end : ends) {
                    AddrLibAddress a;
                    a.setRegName(reg);
                    a.setAddrValue(end);
                    QVERIFY2(AddrLib::checkAddrCorrect(maker.sMakerKey, d.sDriverName, a, kind) == 1,
                             qPrintable(where + " " + reg + end));
                    ++checked;
                }
            }
        }
    }
    // Guards against passing on an empty catalogue, where the loops check nothing. Each register
    // adds two, so it takes at least 251 registers.
    QVERIFY(checked > 500);
}

void TestSerialCatalogue::loadersReadTheFolders()
{
    AddrFixture f;
    QVERIFY(f.ready);
    const QVector<PlcRegisterList> drivers = loadSerialPlcDrivers();
    QStringList keys;
    for (const PlcRegisterList &m : drivers)
        keys << m.sMakerKey;
    // The order expected ignores case: Haiwell comes before HOLLYSYS, though a plain comparison
    // puts capital O before small a.
    QStringList sorted = keys;
    std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    QCOMPARE(keys, sorted);

    const QMap<QString, SerialManufacturer> makers = loadSerialManufacturers();
    QCOMPARE(makers.size(), drivers.size());
    // value() gives an empty entry for a missing maker, so this fails first and first() below is
    // not called on an empty list.
    QCOMPARE(makers.value("MITSUBISHI").sName, QString("三菱"));
    QCOMPARE(makers.value("MITSUBISHI").protocols.first(), QString("Mitsubishi_Fx"));

    const PlcDriverInfo fx = AddrFixture::device("x", "MITSUBISHI", "Mitsubishi_Fx2n").driver;
    QCOMPARE(fx.sManufacturer, QString("MITSUBISHI"));
    // Compares the order too: the names must come in the sequence X, Y, M.
    QCOMPARE(fx.registerNames.mid(0, 3), (QStringList{"X", "Y", "M"}));
    QCOMPARE(fx.registerRadix.first(), QString("O"));
    QCOMPARE(fx.DataBits, 7);
    QCOMPARE(fx.Parity, 2);
    QCOMPARE(fx.WorkMode, 2);

    const QMap<QString, QString> names = loadProtocolNameMap();
    QVERIFY(names.size() >= 50);
    // A maker key in the map would rename the maker where it is listed by its key.
    for (const QString &maker : loadSerialManufacturers().keys())
        QVERIFY2(!names.contains(maker), qPrintable(maker));
    QCOMPARE(names.value("Modbus_RTU_Slaver"), QString("ModbusRTU从站"));
}

void TestSerialCatalogue::missingCatalogueIsEmpty()
{
    TestEnv env;
    QVERIFY(loadSerialPlcDrivers().isEmpty());
    QVERIFY(loadSerialManufacturers().isEmpty());
    QVERIFY(loadProtocolNameMap().isEmpty());
    QFile list(env.path("Link/serial/serial_driver.ini"));
    // Opening a file for writing does not create its folders, so they are made first.
    QVERIFY(QDir().mkpath(env.path("Link/serial")));
    QVERIFY(list.open(QIODevice::WriteOnly));
    // The count says 2 but one entry follows, so the loader has to stop at the end of the text and
    // return that one entry, not an empty or invented second.
    list.write("2\nA one\n");   // fewer lines than counted
    // Closing flushes the buffered text to disk; before that the loader could find the file empty.
    list.close();
    QCOMPARE(loadProtocolNameMap().size(), 1);
}

VTL_TEST_MAIN(TestSerialCatalogue)
#include "tst_serialcatalogue.moc"
