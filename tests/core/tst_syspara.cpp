/*
 * Compiles small projects through SysFilesFixture and checks the resulting SysPara.dat byte by
 * byte at fixed offsets. A test fills the fixture's params and settings, calls compile(), reads
 * the file back and picks out values with u8, u16 and i32. The messages gathered in rows, the PLC
 * address table and the data transfer records are checked from the fixture itself. Expected
 * offsets are written as the start of a block plus an offset inside it, so moving a block means
 * changing them throughout.
 */
#include "core/apppaths.h"
#include "core/protocolids.h"
#include "common/testmain.h"
#include "plc/serialcatalogue.h"
#include "core/sysfilesfixture.h"

#include <QtTest>

class TestSysPara : public QObject
{
    Q_OBJECT
private slots:
    void defaultProject();
    void systemParameterBytes();
    void eachSystemFlagOnItsOwn_data();
    void eachSystemFlagOnItsOwn();
    void statusAndControlEntries();
    void writeSysParaRefreshesOnlyItsBytes();
    void passwords_data();
    void passwords();
    void modbusRtuLink();
    void protocolIds_data();
    void protocolIds();
    void catalogueMakersHaveIds();
    void linkEdgeCases();
    void tooManyDevices();
    void globalAndInitMacros();
    void aMacroNotFoundLeavesNoGap_data();
    void aMacroNotFoundLeavesNoGap();
    void macroOverflow();
    void clockAndUploadFlags();
    void dataTransfers();
    void everyTransferKeepsItsOwnFields();
    void aTransfersPlcTriggerIsPolledItsDataIsNot();
    void twoLinksKeepTheirOwnRecordsAndTables_data();
    void twoLinksKeepTheirOwnRecordsAndTables();
};

// Pins the file of an untouched project, so a changed default or a moved block shows up here
// first.
void TestSysPara::defaultProject()
{
    SysFilesFixture f;
    QVERIFY(f.compile());
    const QByteArray sp = f.read("SysPara.dat");
    QCOMPARE(sp.size(), 4990);
    // The file on disk must equal the image the fixture holds in memory, byte for byte.
    QCOMPARE(sp, f.image);

    QCOMPARE(u8(sp, 0), quint8(1));
    QCOMPARE(u8(sp, 1), quint8(0));          // landscape
    QCOMPARE(u8(sp, 2), quint8(0xFF));       // no start screen named
    QCOMPARE(u8(sp, 3), quint8(1));
    QCOMPARE(u8(sp, 4), quint8(10));
    QCOMPARE(u8(sp, 7), quint8(1));          // no alarm sound
    QCOMPARE(u8(sp, 8), quint8(0));          // touch sound
    QCOMPARE(u8(sp, 18), quint8(3));
    QCOMPARE(u8(sp, 20), quint8(1));
    QCOMPARE(u8(sp, 25), quint8(1));
    QCOMPARE(u16(sp, 42), quint16(10));
    // One 32-bit number per user level, so the eight take bytes 60 to 91, the end of the system
    // parameter block.
    const qint32 passwords[8] = {3907, 5163, 7240, 9581, 6032, 4719, 2856, 8394};
    for (int i = 0; i < 8; ++i)
        QCOMPARE(i32(sp, 60 + 4 * i), passwords[i]);
    // The compile time as seven 32-bit numbers from 316 to 343, with seconds first and the year
    // last.
    const qint32 when[7] = {9, 5, 14, 7, 9, 6, 2024};
    for (int i = 0; i < 7; ++i)
        QCOMPARE(i32(sp, 316 + 4 * i), when[i]);
    QCOMPARE(u16(sp, 2166), quint16(6));      // language count
    // Set when the project lists no init macro. It stays 0 when macros were listed but none was
    // found, so an empty table can be told from an unused one.
    QCOMPARE(u8(sp, 2084 + 2), quint8(1));    // no init macro
    QVERIFY(allZero(sp, 1144, 156));
    QVERIFY(allZero(sp, 2124, 40));           // no link
    QVERIFY(allZero(sp, 4730, 260));
    QVERIFY(f.rows.isEmpty());

    // The alarm files are always written, the collect and recipe files only when used.
    QCOMPARE(f.read("AlarmPara.dat"), QByteArray(47840, '\0'));
    QVERIFY(QFile::exists(f.file("AlarmMuti.dat")));
    QCOMPARE(QFileInfo(f.file("AlarmMuti.dat")).size(), 0);
    QVERIFY(!QFile::exists(f.file("Collect.dat")));
    QVERIFY(!QFile::exists(f.file("Recipe.dat")));
}

// Gives the settings unusual values to pin how each is converted: names to scene positions, large
// numbers to their low byte, password text to a number.
void TestSysPara::systemParameterBytes()
{
    SysFilesFixture f;
    f.params.nOrientation = 2;
    f.params.bStartScreen = true;
    f.params.sStartScreenPicture = "logo.bmp";
    f.params.nStartScreenTime = 3;
    f.settings.sFirstScene = "alarm";           // case is ignored
    f.settings.sScreensaver = "窗口1";
    // A name that matches no scene is stored as 0xFF at byte 12, the same mark byte 2 carries when
    // no start scene is named.
    f.settings.sAuxScene = "none such";
    f.settings.nScreensaver = 300;              // low 8 bits
    f.settings.bAlarmVoice = true;
    f.settings.bTouchVoice = false;
    f.settings.bScreensaver = true;
    f.settings.nDefautUser = 5;
    f.settings.vUserPWD[0] = "0042";
    f.settings.vUserPWD[1] = "";
    f.settings.m_nCloudIndex = 3;
    f.settings.mullanproperty.m_nCurLan = 2;    // the file always starts in language 0
    f.params.nLanguageCount = 4;
    // The fixture starts with 3 scenes, so 297 more make 300, and 300 - 256 = 44 is what byte 18
    // holds.
    for (int i = 0; i < 297; ++i)               // 300 scenes: the count keeps its low 8 bits
        f.sceneNames << QString("s%1").arg(i);
    QVERIFY(f.compile());
    const QByteArray sp = f.read("SysPara.dat");
    QCOMPARE(u8(sp, 18), quint8(44));
    QCOMPARE(u16(sp, 2164), quint16(0));
    QCOMPARE(u16(sp, 2166), quint16(4));
    QCOMPARE(u16(sp, 2168), quint16(3));
    QCOMPARE(u8(sp, 1), quint8(1));
    // Scenes are stored by position counted from 0: "alarm" is 1 here and "窗口1" is 2 at byte 10.
    QCOMPARE(u8(sp, 2), quint8(1));
    QCOMPARE(u8(sp, 3), quint8(44));
    QCOMPARE(u8(sp, 7), quint8(0));
    QCOMPARE(u8(sp, 8), quint8(1));
    QCOMPARE(u8(sp, 9), quint8(1));
    QCOMPARE(u8(sp, 10), quint8(2));
    QCOMPARE(u8(sp, 12), quint8(0xFF));
    QCOMPARE(u8(sp, 13), quint8(3));
    QCOMPARE(u8(sp, 14), quint8(1));
    // The default user goes to two places, bytes 20 and 25, and both must follow the setting.
    QCOMPARE(u8(sp, 20), quint8(5));
    QCOMPARE(u8(sp, 25), quint8(5));
    // The text is read as decimal whatever its leading zeros, and an empty password is stored as
    // 0.
    QCOMPARE(i32(sp, 60), 42);
    QCOMPARE(i32(sp, 64), 0);

    // A start screen without a picture is not shown.
    f.params.sStartScreenPicture.clear();
    QVERIFY(f.compile());
    QCOMPARE(u8(f.read("SysPara.dat"), 14), quint8(0));
}

// Each of the alarm voice, touch voice and screensaver flags set alone and cleared alone, the
// others the other way: each lands in its own byte (the voices' bytes say "silent").
void TestSysPara::eachSystemFlagOnItsOwn_data()
{
    QTest::addColumn<int>("flag");   // 0 alarm voice, 1 touch voice, 2 screensaver
    QTest::addColumn<bool>("on");
    for (int flag = 0; flag < 3; ++flag) {
        QTest::addRow("flag %d on alone", flag) << flag << true;
        QTest::addRow("flag %d off alone", flag) << flag << false;
    }
}

void TestSysPara::eachSystemFlagOnItsOwn()
{
    QFETCH(int, flag);
    QFETCH(bool, on);
    SysFilesFixture f;
    bool *flags[3] = {&f.settings.bAlarmVoice, &f.settings.bTouchVoice, &f.settings.bScreensaver};
    // For flag 1 on alone the settings become false, true, false, so bytes 7, 8 and 9 read 1, 0,
    // 0. Two flags swapped by mistake would fail at least one row.
    for (int i = 0; i < 3; ++i)
        *flags[i] = i == flag ? on : !on;
    // Three different numbers near the flags, so a value written to a neighbour's byte is noticed.
    f.settings.nScreensaver = 17;
    f.settings.nFlickFqc = 9;
    f.settings.nDefautUser = 4;
    QVERIFY(f.compile());
    const QByteArray sp = f.read("SysPara.dat");
    QCOMPARE(u8(sp, 7), quint8(f.settings.bAlarmVoice ? 0 : 1));
    QCOMPARE(u8(sp, 8), quint8(f.settings.bTouchVoice ? 0 : 1));
    QCOMPARE(u8(sp, 9), quint8(f.settings.bScreensaver ? 1 : 0));
    QCOMPARE(u8(sp, 3), quint8(17));
    QCOMPARE(u8(sp, 4), quint8(9));
    QCOMPARE(u8(sp, 20), quint8(4));
}

// Status entries start at 344 and control entries at 744, ten of 40 bytes in each block. An entry
// holds its flag at 0 and its compiled address from 4 on, with the station at byte 2 of that
// address.
void TestSysPara::statusAndControlEntries()
{
    SysFilesFixture f;
    f.params.plcLinks = {PlcLink()};
    f.params.plcLinks[0].protocols = {SysFilesFixture::device("PLC1", "MODBUS", "Modbus_RTU", 7)};
    f.settings.panelStatus.bCurSceneId = true;
    f.settings.panelStatus.sSceneAddr = SysFilesFixture::plcWord("PLC1", 100);
    // An address whose flag is clear is still compiled into its entry, at 384, but must stay out
    // of the polling table checked at the end.
    f.settings.panelStatus.sRecipeAddr = SysFilesFixture::plcWord("PLC1", 200);   // flag clear
    f.settings.plcControl.bCtlCurUserId = true;
    QVERIFY(f.compile());
    const QByteArray sp = f.read("SysPara.dat");

    QCOMPARE(u8(sp, 344), quint8(1));
    QCOMPARE(u8(sp, 344 + 4), quint8(1));          // PLC address on the first link
    QCOMPARE(u8(sp, 344 + 4 + 2), quint8(7));      // its station
    QCOMPARE(u8(sp, 384), quint8(0));
    QCOMPARE(u8(sp, 384 + 4 + 2), quint8(7));      // compiled though its flag is clear
    // Entries 3 to 9 of the status block, from 464 up to the control block at 744.
    QVERIFY(allZero(sp, 344 + 3 * 40, 7 * 40));
    // The current user flag belongs to the fourth control entry, at 744 + 120 = 864.
    QCOMPARE(u8(sp, 744 + 3 * 40), quint8(1));
    QVERIFY(allZero(sp, 744 + 4 * 40, 6 * 40));

    // Only the address whose flag is set joins the polling table.
    const QList<PlcAddrTableEntry> polled = f.addresses.table.values("PLC1");
    QCOMPARE(polled.size(), 1);
    // The scene address is in the table under data code 12. A size of 1 shows that the recipe
    // address was left out.
    QCOMPARE(polled.first().nDataCode, 12);
}

// writeSysPara updates an already compiled file in place. It may touch the system parameters and
// the time stamp, and must leave the tables made by the full compile as they were.
void TestSysPara::writeSysParaRefreshesOnlyItsBytes()
{
    SysFilesFixture f;
    // A link and a macro give the later blocks real content, so wiping or rebuilding them would
    // show in the comparison.
    f.params.plcLinks = {PlcLink()};
    f.params.plcLinks[0].protocols = {SysFilesFixture::device("PLC1", "MODBUS", "Modbus_RTU", 1)};
    f.params.globalMacros = {GlobalScript()};
    f.params.globalMacros[0].sMacroName = "m";
    f.macroNames = {"m"};
    QVERIFY(f.compile());
    const QByteArray compiled = f.read("SysPara.dat");

    // Settings changed after the compile reach the file only through system_parameter.
    f.settings.sFirstScene = "画面1";
    f.settings.nDefautUser = 3;
    // This and the next three changes belong to blocks outside the refreshed ranges: upload flags,
    // clock, com_config and language count. If one of them reached the file, the byte loop would
    // name its position.
    f.settings.bNeedUpLoad = true;
    f.settings.clock.bWriteToPLC = true;
    f.params.plcLinks[0].nBaudRate = 19200;
    f.params.nLanguageCount = 2;
    f.stamp = QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5));
    QVERIFY(f.compiler().writeSysPara());
    const QByteArray refreshed = f.read("SysPara.dat");
    QCOMPARE(refreshed.size(), 4990);
    for (int i = 0; i < 4990; ++i) {
        // The two refreshed ranges are bytes 0 to 91, the system parameters, and 316 to 343, the
        // seven numbers of the time stamp.
        if ((i >= 0 && i < 92) || (i >= 316 && i < 344))
            continue;
        QVERIFY2(compiled.at(i) == refreshed.at(i), qPrintable(QString("byte %1 changed").arg(i)));
    }
    // The first scene now names position 0, where the compiled file had 0xFF.
    QCOMPARE(u8(refreshed, 2), quint8(0));
    QCOMPARE(u8(refreshed, 20), quint8(3));
    QCOMPARE(i32(refreshed, 340), 2025);
    QCOMPARE(i32(refreshed, 316), 5);
}

void TestSysPara::passwords_data()
{
    QTest::addColumn<int>("level");       // 0 for the high-level password
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("field");
    QTest::newRow("letter in level 3") << 3 << "12a4" << false << "sUser3PWD";
    // Digits alone are not enough: the number must also fit a signed 32-bit field, whose largest
    // value is 2147483647.
    QTest::newRow("beyond 32 bits") << 8 << "99999999999" << false << "sUser8PWD";
    // toInt would accept a sign, so this row needs a check of the characters themselves.
    QTest::newRow("sign") << 1 << "-5" << false << "sUser1PWD";
    QTest::newRow("high level letters") << 0 << "abc" << false << "sHighLevelPWD";
    QTest::newRow("high level digits") << 0 << "0123" << true << "";
    QTest::newRow("empty level") << 2 << "" << true << "";
}

// A good password lands in its own number in the file. A bad one stops the compile with one error
// row that names the settings field.
void TestSysPara::passwords()
{
    QFETCH(int, level);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(QString, field);
    SysFilesFixture f;
    if (level == 0)
        f.settings.sHighLevelPWD = text;
    else
        f.settings.vUserPWD[level - 1] = text;
    QCOMPARE(f.compile(), accepted);
    if (accepted) {
        const QByteArray sp = f.read("SysPara.dat");
        QCOMPARE(i32(sp, level == 0 ? 1308 : 60 + 4 * (level - 1)), text.isEmpty() ? 0 : text.toInt());
        return;
    }
    const QStringList errors = f.rowsOf(MSG_ERROR);
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().contains(field), qPrintable(errors.first()));
    QVERIFY(!errors.first().contains(text));        // the password itself is not shown
    // The passwords are checked before anything is written, so a refused compile leaves no
    // half-made set of files.
    QVERIFY(QDir(f.folder()).entryList(QDir::Files).isEmpty());
    // The short path makes the same check by itself and must not create the file either.
    QVERIFY(!f.compiler().writeSysPara());
    QVERIFY(!QFile::exists(f.file("SysPara.dat")));
}

// Pins one whole 20-byte com_config record for a link with a single device, together with that
// link's station table.
void TestSysPara::modbusRtuLink()
{
    SysFilesFixture f;
    PlcLink link;
    link.sLinkName = "COM1";
    link.nBaudRate = 9600;
    link.nDataBits = 1;
    link.nParity = 0;
    link.nStopBits = 0;
    link.nRsMode = 1;
    link.nPanelStation = 2;
    // The protocol name is in lower case on purpose, since the series lookup ignores case and must
    // still find number 2.
    PlcProtocol device = SysFilesFixture::device("PLC1", "MODBUS", "modbus_rtu", 1);
    device.nMaxLength = 64;
    device.nInterval = 5;
    device.nRetry = 3;
    device.nTimeout = 1500;
    link.protocols = {device};
    f.params.plcLinks = {link};
    QVERIFY(f.compile());
    const QByteArray sp = f.read("SysPara.dat");

    // The baud rate is stored as a code, 3 for 9600. Max length 64 is 40 in hex, and the timeout
    // 1500 is 0x05dc, stored low byte first as dc 05 00 00.
    QCOMPARE(sp.mid(2124, 20).toHex(), QByteArray("00030001400201050300010201000000dc050000"));
    QVERIFY(allZero(sp, 2144, 20));
    // A station entry is the port's bit plus the station number: 0x100 for the first port and
    // station 1 give 0x101.
    QCOMPARE(u16(sp, 4730), quint16(0x0101));
    QVERIFY(allZero(sp, 4732, 126));
    // Each port's table is 130 bytes: 64 two-byte entries, then the number of entries at byte 128.
    QCOMPARE(u8(sp, 4730 + 128), quint8(1));
    QVERIFY(allZero(sp, 4860, 130));
}

void TestSysPara::protocolIds_data()
{
    QTest::addColumn<QString>("maker");
    QTest::addColumn<QString>("protocol");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("subType");
    // The numbers the panel runtime knows, written out: a reordered table fails here. The
    // match ignores case, so makers and series are given in other cases.
    const QVector<QPair<QString, QStringList>> makers = {
        {"custom", {"CUSTOM_NULL", "CUSTOM_PENETRATE"}},
        {"modbus", {"MODBUS_ASCII", "MODBUS_ASCII_SLAVER", "MODBUS_RTU", "MODBUS_RTU_SLAVER", "MODBUS_MOVA"}},
        {"siemens", {"SIEMENS_S7_200", "SIEMENS_S7_300_MPI"}},
        {"panasonic", {}},
        {"mitsubishi", {"MITSUBISHI_FX", "MITSUBISHI_FX2N", "MITSUBISHI_FX3U", "MITSUBISHI_FX485BD",
                        "MITSUBISHI_Q00J", "MITSUBISHI_QC24N"}},
        {"fatek", {}},
        {"hollysys", {}},
        {"delta", {"DELTA_DVP", "DELTA_ES"}},
        {"omron", {"OMRON_CP1H", "OMRON_CPM"}},
        {"vigor", {"VIGOR_M", "VIGOR_VB", "VIGOR_VH", "VIGOR_VS"}},
        {"xinjie", {"XINJIE_XC", "XINJIE_XCM", "XINJIE_XD"}},
        {"fuji", {}},
        {"haiwell", {"HAIWELL_N", "HAIWELL_S"}},
        {"keyence", {"kv", "kv1000", "kv3000"}},
        {"lg", {"LG_K10S", "LG_K10S1", "LG_K120S", "LG_K200S", "LG_K300S", "LG_K30S", "LG_K60S", "LG_K80S",
                "LG_XGB_CNET"}},
        {"emerson", {"EMERSON_EC10", "EMERSON_EC20"}},
        {"yuanda", {"YUANDA_X"}},
        {"graphic", {"GRAPHIC_VS"}},
        {"letrun", {"LETRUN_LC", "LETRUN_LCH", "LETRUN_LC485BD"}},
        {"powtran", {"POWTRAN_ASCII"}},
        {"kewei", {"kewei"}},
        {"quanqiao", {"quanqiao"}},
        {"huixiang", {"huixiang"}},
        {"xikong", {"xikong"}},
        {"yitian", {}},
        {"YOULI", {"YOULI"}},
        {"aibus", {"aibus"}},
        {"VANTREL", {"VANTREL_VTL"}},
    };
    // The position in the list is the expected id and the position in the series list the expected
    // sub type, so the order of the rows above is part of the test. A new maker has to go where
    // the runtime's number puts it.
    for (int id = 0; id < makers.size(); ++id) {
        const QString maker = makers.at(id).first;
        const QStringList series = makers.at(id).second;
        // A maker without a series list takes any protocol name, and its sub type is 0.
        if (series.isEmpty())
            QTest::addRow("%s", qPrintable(maker)) << maker << "AnyName" << id << 0;
        for (int s = 0; s < series.size(); ++s)
            QTest::addRow("%s/%s", qPrintable(maker), qPrintable(series.at(s))) << maker << series.at(s) << id << s;
    }
    // A name missing from the maker's list falls back to sub type 0, the number of the first
    // series, and protocolIds expects no warning for it.
    QTest::newRow("unknown series") << "DELTA" << "DELTA_XX" << 7 << 0;
}

void TestSysPara::protocolIds()
{
    QFETCH(QString, maker);
    QFETCH(QString, protocol);
    QFETCH(int, id);
    QFETCH(int, subType);
    // Ties the list above to the size of the real table: a maker added there but not here would
    // otherwise go untested.
    QCOMPARE(VTL_PROTOCOL_MAKER_COUNT, 28);
    SysFilesFixture f;
    f.params.plcLinks = {PlcLink()};
    f.params.plcLinks[0].protocols = {SysFilesFixture::device("D", maker, protocol, 1)};
    QVERIFY(f.compile());
    const QByteArray sp = f.read("SysPara.dat");
    // Bytes 10 and 11 of the first link's com_config record hold the maker id and the sub type.
    QCOMPARE(int(u8(sp, 2124 + 10)), id);
    QCOMPARE(int(u8(sp, 2124 + 11)), subType);
    QVERIFY(f.rowsOf(MSG_WARNING).isEmpty());
}

void TestSysPara::catalogueMakersHaveIds()
{
    // Every maker of the serial driver catalogue must be one the panel speaks, and every
    // protocol of a maker with a series list must be in that list.
    TestEnv env;
    // The driver files have to be in the test environment before the catalogue is loaded.
    QVERIFY(env.copyFromProgramDir("Link/serial"));
    const QMap<QString, SerialManufacturer> makers = loadSerialManufacturers();
    // With an empty catalogue the loop below would check nothing and still pass.
    QVERIFY(!makers.isEmpty());
    for (const SerialManufacturer &m : makers) {
        const int id = protocolIdOf(m.sKey);
        QVERIFY2(id >= 0, qPrintable(m.sKey));
        // The series list ends with a null pointer, so a null first entry means there is no list
        // and no name to compare.
        if (!vtlProtocolMakers[id].series[0])
            continue;
        for (const QString &protocol : m.protocols) {
            bool listed = false;
            for (int s = 0; vtlProtocolMakers[id].series[s]; ++s)
                listed = listed || protocol.compare(vtlProtocolMakers[id].series[s], Qt::CaseInsensitive) == 0;
            QVERIFY2(listed, qPrintable(m.sKey + "/" + protocol));
        }
    }
}

// Covers a link with no device, a link with several, and a third link for which com_config has no
// room, since it holds two records of 20 bytes.
void TestSysPara::linkEdgeCases()
{
    SysFilesFixture f;
    PlcLink empty;
    empty.sLinkName = "COM1";
    PlcLink three;
    three.sLinkName = "COM2";
    three.nPort = 1;
    three.nBaudRate = 115200;
    three.protocols = {SysFilesFixture::device("A", "DELTA", "DELTA_ES", 4), SysFilesFixture::device("B", "DELTA", "DELTA_ES", 5),
                       SysFilesFixture::device("C", "OMRON", "OMRON_CPM", 6)};
    f.params.plcLinks = {empty, three};
    QVERIFY(f.compile());
    const QByteArray sp = f.read("SysPara.dat");

    // The link without a device is passed over and is no fault (every new project has one); the
    // next one still compiles.
    QVERIFY(allZero(sp, 2124, 20));
    // Code 7 stands for 115200 baud. The third link would bring 9600, code 3, so this byte later
    // tells whether the record was overwritten.
    QCOMPARE(u8(sp, 2144 + 1), quint8(7));
    QCOMPARE(u8(sp, 2144 + 6), quint8(4));      // the first device only
    // Marks a link with more than one device. The record has room for a single station, and the
    // others are found in the station table.
    QCOMPARE(u8(sp, 2144 + 9), quint8(1));
    QCOMPARE(u8(sp, 2144 + 10), quint8(7));
    QCOMPARE(u8(sp, 2144 + 11), quint8(1));
    QCOMPARE(f.rowsOf(MSG_WARNING).size(), 0);
    // The table is chosen by the link's port, not by its place in the list. Nothing uses port 0,
    // so the first table stays empty.
    QCOMPARE(u8(sp, 4730 + 128), quint8(0));
    // The second port's bit is 0x200, so stations 4, 5 and 6 become 0x204, 0x205 and 0x206.
    QCOMPARE(u16(sp, 4860), quint16(0x204));
    QCOMPARE(u16(sp, 4862), quint16(0x205));
    QCOMPARE(u16(sp, 4864), quint16(0x206));
    QCOMPARE(u8(sp, 4860 + 128), quint8(3));

    // A third link leaves the second's record as it is, with a warning naming it.
    PlcLink extra = three;
    extra.sLinkName = "NET";
    extra.nBaudRate = 9600;
    extra.protocols = {SysFilesFixture::device("D", "DELTA", "DELTA_ES", 9)};
    f.params.plcLinks = {empty, three, extra};
    // Drops the rows of the first compile, so the count below belongs to the second alone.
    f.rows.clear();
    QVERIFY(f.compile());
    const QByteArray again = f.read("SysPara.dat");
    QCOMPARE(u8(again, 2144 + 1), quint8(7));
    QCOMPARE(u8(again, 2144 + 6), quint8(4));
    QCOMPARE(f.rowsOf(MSG_WARNING).size(), 1);   // the link without a device warns nothing
    QVERIFY(f.rowsOf(MSG_WARNING).last().contains("NET"));
}

// A station table holds 64 entries. The first link brings 70 devices, and the extra six must be
// left out without harming the count or the next table.
void TestSysPara::tooManyDevices()
{
    SysFilesFixture f;
    PlcLink first;
    first.sLinkName = "COM1";
    for (int i = 0; i < 70; ++i)
        first.protocols << SysFilesFixture::device(QString("D%1").arg(i), "MODBUS", "Modbus_RTU", i + 1);
    PlcLink second;
    second.sLinkName = "COM2";
    second.nPort = 1;
    second.protocols = {SysFilesFixture::device("S", "MODBUS", "Modbus_RTU", 9)};
    f.params.plcLinks = {first, second};
    QVERIFY(f.compile());
    const QByteArray sp = f.read("SysPara.dat");
    QCOMPARE(sp.size(), 4990);
    for (int j = 0; j < 64; ++j)
        QCOMPARE(u16(sp, 4730 + 2 * j), quint16(0x100 | (j + 1)));
    QCOMPARE(u8(sp, 4730 + 128), quint8(64));
    // A 65th entry, 0x141, would put 0x41 on the count at byte 128 and 1 on this byte.
    QCOMPARE(u8(sp, 4730 + 129), quint8(0));
    QCOMPARE(u16(sp, 4860), quint16(0x209));   // the second table is untouched by the first
    QCOMPARE(u8(sp, 4860 + 128), quint8(1));
    const QStringList warnings = f.rowsOf(MSG_WARNING);
    QCOMPARE(warnings.size(), 1);
    QVERIFY(warnings.first().contains("D64") && warnings.first().contains("D69"));
    // D63 took the last free slot, so the warning has to begin with D64.
    QVERIFY(!warnings.first().contains("D63"));
}

// Follows macros from their names in the project to the tables. Global macros have a count at
// 1312, 12-byte entries from 1316 and 40-byte control records from 2170. Init macros have their
// own table at 2084, with the macro numbers from byte 24 on.
void TestSysPara::globalAndInitMacros()
{
    SysFilesFixture f;
    // A macro is stored as its position in this list, so Pump is 1 and Init is 2.
    f.macroNames = {"lib", "Pump", "Init"};
    GlobalScript pump;
    pump.sMacroName = "Pump";
    pump.nRunRate = 300;
    // Too large for 16 bits, so a count cut down on its way to the file would fail. The rate of
    // 300 does keep just its low byte, 44.
    pump.nRunCount = 70000;
    pump.bAddrControl = true;
    pump.controlAddr.sShowAddr = "LB12";
    pump.controlAddr.sAddrNum = "12";
    GlobalScript gone;
    gone.sMacroName = "pump";           // case counts: no such macro
    f.params.globalMacros = {pump, gone};
    InitScript init;
    init.sMacroName = "Init";
    f.params.initMacros = {init};
    QVERIFY(f.compile());
    const QByteArray sp = f.read("SysPara.dat");

    QCOMPARE(u8(sp, 1312), quint8(1));
    QCOMPARE(u8(sp, 1316), quint8(1));
    QCOMPARE(u8(sp, 1317), quint8(44));
    QCOMPARE(i32(sp, 1324), 70000);
    // The dropped second macro leaves no trace: the rest of the entries up to 2084 are zero, as
    // are the control records after the first.
    QVERIFY(allZero(sp, 1328, 2084 - 1328));
    QCOMPARE(u16(sp, 2170), quint16(1));
    // The control address starts 4 bytes into its record, with the letter of the address at byte 1
    // and its number at byte 8.
    QCOMPARE(u8(sp, 2174 + 1), quint8('B'));
    QCOMPARE(i32(sp, 2174 + 8), 12);
    QVERIFY(allZero(sp, 2210, 4730 - 2210));
    QCOMPARE(u8(sp, 2084), quint8(1));
    QCOMPARE(u8(sp, 2084 + 2), quint8(0));
    QCOMPARE(u8(sp, 2084 + 24), quint8(2));

    // The order of the rows counts too: the warning about the lost macro comes before the two info
    // rows.
    QCOMPARE(f.rows.size(), 3);
    QCOMPARE(f.rows.at(0).second, MSG_WARNING);
    QCOMPARE(f.rows.at(0).first, QString("全局宏部分被删掉"));
    QCOMPARE(f.rows.at(1), qMakePair(QString("本组态工程使用全局宏......."), MSG_INFO));
    QCOMPARE(f.rows.at(2), qMakePair(QString("本组态工程使用初始化宏......."), MSG_INFO));

    // Every global macro gone: only the warning.
    f.rows.clear();
    f.params.globalMacros = {gone};
    f.params.initMacros.clear();
    QVERIFY(f.compile());
    QCOMPARE(u8(f.read("SysPara.dat"), 1312), quint8(0));
    // With no global macro left, the info row about global macros is not given. The init macros
    // below behave differently.
    QCOMPARE(f.rows.size(), 1);
    QCOMPARE(f.rows.at(0).second, MSG_WARNING);

    // Every init macro gone: an empty table that does not claim "no init macro", the
    // warning, and the info row all the same.
    f.rows.clear();
    f.params.globalMacros.clear();
    InitScript lost;
    lost.sMacroName = "init";
    // Two lost names still give a single warning.
    f.params.initMacros = {lost, lost};
    QVERIFY(f.compile());
    // Covers the whole 40-byte table, so the "no init macro" byte at offset 2 is 0 here as well.
    QVERIFY(allZero(f.read("SysPara.dat"), 2084, 40));
    QCOMPARE(f.rows.size(), 2);
    QCOMPARE(f.rows.at(0), qMakePair(QString("初始化宏部分被删掉"), MSG_WARNING));
    QCOMPARE(f.rows.at(1), qMakePair(QString("本组态工程使用初始化宏......."), MSG_INFO));
}

// A list name that no macro has, at the start, in the middle or at the end of the global and
// init lists: the entries found are packed from the first slot on, each with its own rate,
// count and control address, and nothing is left of the one dropped.
void TestSysPara::aMacroNotFoundLeavesNoGap_data()
{
    QTest::addColumn<int>("missing");
    QTest::newRow("first") << 0;
    QTest::newRow("middle") << 1;
    QTest::newRow("last") << 2;
}

void TestSysPara::aMacroNotFoundLeavesNoGap()
{
    // The position in both lists, counted from 0, that gets a name no macro has.
    QFETCH(int, missing);
    SysFilesFixture f;
    f.macroNames = {"lib", "Pump", "Fan", "Heat"};
    const QStringList listed = {"Pump", "Fan", "Heat"};
    for (int j = 0; j < 3; ++j) {
        GlobalScript g;
        g.sMacroName = j == missing ? QStringLiteral("gone") : listed.at(j);
        g.nRunRate = 11 + j;
        g.nRunCount = 1001 + 7 * j;
        // The middle macro has no control flag but does have an address, which the check below
        // expects to be compiled all the same.
        g.bAddrControl = j != 1;
        g.controlAddr.sShowAddr = QString("LB%1").arg(21 + j);
        g.controlAddr.sAddrNum = QString::number(21 + j);
        f.params.globalMacros << g;
        InitScript s;
        // The init list runs backwards, Heat, Fan, Pump, so a table filled from the wrong list
        // gives the wrong numbers.
        s.sMacroName = j == missing ? QStringLiteral("gone") : listed.at(2 - j);
        f.params.initMacros << s;
    }
    QVERIFY(f.compile());
    const QByteArray sp = f.read("SysPara.dat");

    QCOMPARE(u8(sp, 1312), quint8(2));
    QCOMPARE(u8(sp, 2084), quint8(2));
    // Counts the slots used in the file, while j counts places in the project's list. They part
    // once the missing entry is passed.
    int n = 0;
    for (int j = 0; j < 3; ++j) {
        if (j == missing)
            continue;
        const QByteArray where = QByteArray("list entry ") + QByteArray::number(j);
        // With the middle one missing, j = 2 is the second slot: entry 1328 and control record
        // 2210, holding rate 13, count 1015 and address 23.
        const int entry = 1316 + 12 * n, control = 2170 + 40 * n;
        QVERIFY2(u8(sp, entry) == quint8(f.macroNames.indexOf(listed.at(j))), where);
        QVERIFY2(u8(sp, entry + 1) == quint8(11 + j), where);
        QVERIFY2(i32(sp, entry + 8) == 1001 + 7 * j, where);
        QVERIFY2(u16(sp, control) == quint16(j != 1 ? 1 : 0), where);
        QVERIFY2(i32(sp, control + 4 + 8) == 21 + j, where);
        QVERIFY2(u8(sp, 2084 + 24 + n) == quint8(f.macroNames.indexOf(listed.at(2 - j))), where);
        ++n;
    }
    // The third slot of the global entries, control records and init numbers must be empty, with
    // no copy left behind by the packing.
    QVERIFY(allZero(sp, 1316 + 24, 12));
    QVERIFY(allZero(sp, 2170 + 80, 40));
    QCOMPARE(u8(sp, 2084 + 24 + 2), quint8(0));
    QCOMPARE(f.rowsOf(MSG_WARNING), QStringList({"全局宏部分被删掉", "初始化宏部分被删掉"}));
}

// Lists more macros than the tables hold, 70 for 64 global slots and 20 for 16 init slots. All the
// names exist, so lack of room is the one reason to drop any.
void TestSysPara::macroOverflow()
{
    SysFilesFixture f;
    for (int i = 0; i < 70; ++i) {
        f.macroNames << QString("g%1").arg(i);
        GlobalScript g;
        g.sMacroName = f.macroNames.last();
        f.params.globalMacros << g;
    }
    for (int i = 0; i < 20; ++i) {
        InitScript s;
        s.sMacroName = QString("g%1").arg(i);
        f.params.initMacros << s;
    }
    QVERIFY(f.compile());
    const QByteArray sp = f.read("SysPara.dat");
    QCOMPARE(sp.size(), 4990);
    QCOMPARE(u8(sp, 1312), quint8(64));
    // The last global entry is at 1316 + 12 * 63 = 2072 and ends right where the init table
    // begins, at 2084.
    QCOMPARE(u8(sp, 1312 + 4 + 12 * 63), quint8(63));
    QCOMPARE(u8(sp, 2084), quint8(16));
    // Byte 2123 is the last of the init table, so a 17th number would land on the first byte of
    // com_config.
    QCOMPARE(u8(sp, 2084 + 24 + 15), quint8(15));
    QCOMPARE(u8(sp, 2124), quint8(0));              // nothing spilled into com_config
    const QStringList warnings = f.rowsOf(MSG_WARNING);
    QCOMPARE(warnings.size(), 2);
    // The global warning comes first, then the init warning. Each names the macros dropped and
    // must not name the last one kept.
    QVERIFY(warnings.at(0).contains("g64") && warnings.at(0).contains("g69") && !warnings.at(0).contains("g63"));
    QVERIFY(warnings.at(1).contains("g16") && warnings.at(1).contains("g19") && !warnings.at(1).contains("g15"));
}

// The clock has a write half at 140 and a read half at 228, each 88 bytes long, with its flags at
// 92. In each half the trigger type is at byte 8, the interval at 12, the PLC address at 16 and
// the trigger address at 52.
void TestSysPara::clockAndUploadFlags()
{
    SysFilesFixture f;
    f.params.plcLinks = {PlcLink()};
    f.params.plcLinks[0].protocols = {SysFilesFixture::device("PLC1", "MODBUS", "Modbus_RTU", 3)};
    // A reference into the fixture's settings, so the lengths the compile writes back can be read
    // through it afterwards.
    ClockProperty &clock = f.settings.clock;
    clock.bDownloadToHMI = true;
    clock.bReadFromPLC = true;
    clock.writeSync.sAddr = SysFilesFixture::plcWord("PLC1", 10);
    clock.readSync.sAddr = SysFilesFixture::plcWord("PLC1", 20);
    clock.readSync.nTriggerType = 1;
    clock.readSync.nTimeInterval = 30;
    f.settings.bHighLevelPWD = true;
    f.settings.bOperate = true;
    f.settings.sHighLevelPWD = "246810";
    QVERIFY(f.compile());
    const QByteArray sp = f.read("SysPara.dat");

    // Two of the three clock flags were set. Writing to the PLC was left off, and the byte between
    // them stays 0.
    QCOMPARE(sp.mid(92, 3), QByteArray::fromHex("010001"));
    QVERIFY(allZero(sp, 95, 45));
    QVERIFY(allZero(sp, 140, 8));
    // The write half's interval was not touched above, so its default of 60 is expected.
    QCOMPARE(i32(sp, 140 + 12), 60);
    QCOMPARE(u8(sp, 140 + 16), quint8(1));         // the write half is compiled in full
    // The compile sets the address length to 7 in the file, and the settings checked below hold
    // the same number.
    QCOMPARE(u8(sp, 140 + 16 + 3), quint8(7));
    QCOMPARE(i32(sp, 228 + 8), 1);
    QCOMPARE(i32(sp, 228 + 12), 30);
    QCOMPARE(u8(sp, 228 + 16 + 3), quint8(7));
    QCOMPARE(u8(sp, 228 + 52 + 1), quint8('B'));
    QCOMPARE(clock.writeSync.sAddr.nLength, 7);
    QCOMPARE(clock.readSync.sAddr.nLength, 7);
    const QList<PlcAddrTableEntry> polled = f.addresses.table.values("PLC1");
    // Both halves are compiled, but writing is off, so the read address alone is polled.
    QCOMPARE(polled.size(), 1);
    QCOMPARE(polled.first().nLength, 7);           // the read half, data code 12
    QCOMPARE(polled.first().nDataCode, 12);

    // The two flags turn on the bytes at 1304 and 1306. The high-level password follows as a
    // 32-bit number at 1308.
    QCOMPARE(sp.mid(1300, 8), QByteArray::fromHex("0000000001000100"));
    QCOMPARE(i32(sp, 1308), 246810);
}

// Data transfers are not part of SysPara.dat. The compile leaves them in the fixture's dataTrans
// as a count and an area of ten 120-byte records.
void TestSysPara::dataTransfers()
{
    SysFilesFixture f;
    for (int i = 0; i < 3; ++i) {
        DataTransProperty d;
        d.nDataType = 1;
        d.nDataLen = 10 + i;
        d.nTriggerType = 2;
        d.nTimeInterval = 500;
        d.sSrcAddr.sAddrNum = QString::number(i);
        f.settings.vDataTrans << d;
    }
    QVERIFY(f.compile());
    QCOMPARE(int(f.dataTrans.count), 3);
    // The tail for Curve.dat is one count byte and the used records only, 3 * 120 = 360, not the
    // whole area.
    QCOMPARE(f.dataTrans.curveTail().size(), 1 + 360);      // Curve.dat: 500 + 361 = 861 bytes
    const QByteArray r = f.dataTrans.records;
    // Trigger type 2 is at byte 3, data type 1 at 4, the interval 500 = 0x01f4 at 6 and the length
    // 10 at 8, with the low byte first.
    QCOMPARE(r.mid(0, 12).toHex(), QByteArray("000000020100f4010a000000"));
    QCOMPARE(i32(r, 120 + 48 + 8), 1);
    QCOMPARE(u16(r, 240 + 8), quint16(12));
    // Three records use 360 bytes, and the seven free ones stay zero.
    QVERIFY(allZero(r, 360, 7 * 120));

    // More than the area holds: the first ten, and a warning naming the rest.
    f.settings.vDataTrans = QVector<DataTransProperty>(12);
    QVERIFY(f.compile());
    QCOMPARE(int(f.dataTrans.count), 10);
    QCOMPARE(f.dataTrans.records.size(), 1200);
    const QStringList warnings = f.rowsOf(MSG_WARNING);
    QCOMPARE(warnings.size(), 1);
    // The warning counts transfers from 1, so the two left out are 11 and 12.
    QVERIFY(warnings.first().contains("11") && warnings.first().contains("12"));
}

// Three transfers whose every field differs from the others': each record holds its own.
void TestSysPara::everyTransferKeepsItsOwnFields()
{
    SysFilesFixture f;
    for (int i = 0; i < 3; ++i) {
        DataTransProperty d;
        d.nTriggerType = i == 1 ? 1 : 0;
        d.nDataType = 2 - i;
        d.nTimeInterval = 300 + i;
        d.nDataLen = 17 + 5 * i;
        d.sTriggerAddr.sAddrNum = QString::number(40 + i);
        // The source and the target are word addresses and the trigger is left as a bit, so a
        // mixed-up address shows in its letter, 'W' or 'B', as well as in its number.
        d.sSrcAddr.bWordAddr = 1;
        d.sSrcAddr.sShowAddr = QString("LW%1").arg(500 + i);
        d.sSrcAddr.sAddrNum = QString::number(500 + i);
        d.sDestAddr.bWordAddr = 1;
        d.sDestAddr.sShowAddr = QString("LW%1").arg(900 + 3 * i);
        d.sDestAddr.sAddrNum = QString::number(900 + 3 * i);
        f.settings.vDataTrans << d;
    }
    QVERIFY(f.compile());
    QCOMPARE(int(f.dataTrans.count), 3);
    const QByteArray r = f.dataTrans.records;
    for (int i = 0; i < 3; ++i) {
        // A record holds three addresses of 36 bytes each, the trigger at 12, the source at 48 and
        // the target at 84, which ends it at 120. For the third transfer their numbers are 42, 502
        // and 906, its interval 302 and its length 27.
        const int at = 120 * i;
        const QByteArray where = QByteArray("transfer ") + QByteArray::number(i);
        QVERIFY2(u8(r, at + 3) == quint8(i == 1 ? 1 : 0), where);
        QVERIFY2(u8(r, at + 4) == quint8(2 - i), where);
        QVERIFY2(u16(r, at + 6) == quint16(300 + i), where);
        QVERIFY2(u16(r, at + 8) == quint16(17 + 5 * i), where);
        QVERIFY2(u8(r, at + 12 + 1) == quint8('B') && i32(r, at + 12 + 8) == 40 + i, where);
        QVERIFY2(u8(r, at + 48 + 1) == quint8('W') && i32(r, at + 48 + 8) == 500 + i, where);
        QVERIFY2(u8(r, at + 84 + 1) == quint8('W') && i32(r, at + 84 + 8) == 900 + 3 * i, where);
    }
    QVERIFY(allZero(r, 360, 7 * 120));
}

// Two transfers of PLC addresses, each its own: the trigger of each enters the PLC address table
// (data code 12), the source and the target are moved by the transfer itself and do not.
void TestSysPara::aTransfersPlcTriggerIsPolledItsDataIsNot()
{
    SysFilesFixture f;
    // The address library gives each PLC address its number.
    QVERIFY(f.env.copyFromProgramDir("Link/serial") && f.env.copyFromProgramDir("libCommon.so"));
    PlcProtocol plc = SysFilesFixture::device("PLC1", "MITSUBISHI", "Mitsubishi_Fx2n", 4);
    // The device needs its driver description loaded, because here the real address numbers are
    // checked.
    plc.driver = loadSerialDriverFile("MITSUBISHI", AppPaths::inProgramFolder("Link/serial/MITSUBISHI/Mitsubishi_Fx2n.ini"));
    f.params.plcLinks = {PlcLink()};
    f.params.plcLinks[0].protocols = {plc};
    for (int i = 0; i < 2; ++i) {
        DataTransProperty d;
        d.sTriggerAddr = SysFilesFixture::plcWord("PLC1", 10 + i);
        d.sSrcAddr = SysFilesFixture::plcWord("PLC1", 20 + i);
        d.sDestAddr = SysFilesFixture::plcWord("PLC1", 30 + i);
        f.settings.vDataTrans << d;
    }
    QVERIFY(f.compile());
    QList<int> polled;
    for (const PlcAddrTableEntry &e : f.addresses.table.values("PLC1")) {
        QCOMPARE(e.nDataCode, 12);
        polled << e.nAddress;
    }
    // The order in which the table returns its entries is not under test, so they are sorted
    // before the comparison.
    std::sort(polled.begin(), polled.end());
    // Addresses 20, 21, 30 and 31 belong to sources and targets, and any of them in the table
    // would fail here.
    QCOMPARE(polled, (QList<int>{10, 11}));
    // Every address still compiles to its device and number.
    const QByteArray r = f.dataTrans.records;
    for (int i = 0; i < 2; ++i) {
        // Byte 2 of a compiled address is the station, 4 for this device.
        QCOMPARE(u8(r, 120 * i + 12 + 2), quint8(4));
        QCOMPARE(i32(r, 120 * i + 48 + 8), 20 + i);
        QCOMPARE(i32(r, 120 * i + 84 + 8), 30 + i);
    }
}

// Two links, each with its own devices and settings, every value differing from the other
// link's: the com_config records follow the links' order, the station tables their ports.
void TestSysPara::twoLinksKeepTheirOwnRecordsAndTables_data()
{
    QTest::addColumn<int>("firstPort");
    QTest::newRow("first link on the first port") << 0;
    QTest::newRow("first link on the second port") << 1;
}

// Runs the same two links with their ports swapped. The com_config records must not move, while
// the station tables must change places.
void TestSysPara::twoLinksKeepTheirOwnRecordsAndTables()
{
    QFETCH(int, firstPort);
    SysFilesFixture f;
    PlcLink a;
    a.sLinkName = "COM1";
    a.nPort = firstPort;
    a.nBaudRate = 19200;
    a.nParity = 1;
    a.nStopBits = 1;
    a.nDataBits = 0;
    a.nRsMode = 2;
    a.nPanelStation = 5;
    PlcProtocol one = SysFilesFixture::device("A1", "DELTA", "DELTA_ES", 7);
    one.nMaxLength = 32;
    one.nInterval = 9;
    one.nRetry = 2;
    one.nTimeout = 700;
    a.protocols = {one};
    PlcLink b;
    b.sLinkName = "COM2";
    b.nLinkNo = 1;
    // The other port, so each link fills a station table of its own.
    b.nPort = 1 - firstPort;
    b.nBaudRate = 57600;
    b.nParity = 2;
    b.nStopBits = 0;
    b.nDataBits = 1;
    b.nRsMode = 1;
    b.nPanelStation = 6;
    PlcProtocol two = SysFilesFixture::device("B1", "OMRON", "OMRON_CPM", 12);
    two.nMaxLength = 48;
    two.nInterval = 4;
    two.nRetry = 5;
    two.nTimeout = 1300;
    b.protocols = {two, SysFilesFixture::device("B2", "OMRON", "OMRON_CPM", 13)};
    f.params.plcLinks = {a, b};
    QVERIFY(f.compile());
    const QByteArray sp = f.read("SysPara.dat");

    // parity, baud code, stop bits, data bits, max length, panel station, station, interval,
    // retry, several devices, maker id, series, RS mode; the timeout at 16.
    QCOMPARE(sp.mid(2124, 13).toHex(), QByteArray("01040100200507090200070102"));
    // Three zero bytes pad the record up to the timeout at byte 16, where 700 = 0x02bc is stored
    // low byte first.
    QCOMPARE(sp.mid(2124, 20).mid(13).toHex(), QByteArray("000000bc020000"));
    // The second link has two devices, so its tenth byte is 1, and its station byte is 0c, the 12
    // of the first device.
    QCOMPARE(sp.mid(2144, 13).toHex(), QByteArray("020600013006"  "0c0405010801" "01"));
    QCOMPARE(i32(sp, 2144 + 16), 1300);
    // With firstPort 1 the first link's table is at 4860 and holds 0x207, while the second link's
    // is at 4730 with 0x10c and 0x10d.
    const int tableA = firstPort == 0 ? 4730 : 4860, tableB = firstPort == 0 ? 4860 : 4730;
    const int bitA = firstPort == 0 ? 0x100 : 0x200, bitB = firstPort == 0 ? 0x200 : 0x100;
    QCOMPARE(u16(sp, tableA), quint16(bitA | 7));
    QVERIFY(allZero(sp, tableA + 2, 126));
    QCOMPARE(u8(sp, tableA + 128), quint8(1));
    QCOMPARE(u16(sp, tableB), quint16(bitB | 12));
    QCOMPARE(u16(sp, tableB + 2), quint16(bitB | 13));
    QVERIFY(allZero(sp, tableB + 4, 124));
    QCOMPARE(u8(sp, tableB + 128), quint8(2));
    QVERIFY(f.rowsOf(MSG_WARNING).isEmpty());
}

VTL_TEST_MAIN(TestSysPara)
#include "tst_syspara.moc"
