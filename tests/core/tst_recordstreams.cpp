/*
 * Checks how system parameters, system settings and project information travel through a
 * QDataStream. Helpers turn a record into bytes and bytes into a record at a chosen version, and
 * the tests compare records, bytes or both. Fixture files fix the layout, older versions show what
 * the readers fill in, and cut, altered or miscounted blocks show that a refusal leaves the record
 * as it was. The cut and altered blocks share a wrapper that hides the record type behind byte
 * arrays. Streams are pinned before the first value, because the encoding of Qt types depends on
 * the stream version.
 */
#include "core/recordfixtures.h"
#include "common/testmain.h"
#include "common/testenv.h"

#include "core/vtlstream.h"
#include "core/eitherdevice.h"

#include <QBuffer>
#include <QFile>
#include <QtTest>

#include <functional>
#include <memory>

// The record blocks 4, 5 and 11 of the project file: golden bytes, round trips, the
// completion of older files and the refusal of damaged blocks.

namespace {

// The test tables carry these values as int, which spares the enum a metatype declaration.
enum Block { Params, Settings, Info };

// A file that cannot be opened gives an empty array. goldenBytes checks for that first, so a
// missing file is reported by its name and not as a mismatch of bytes.
QByteArray fixture(const QString &name)
{
    QFile f(TestEnv::sourceDir() + QStringLiteral("/tests/core/fixtures/") + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Hands the callback a stream that is already pinned, so callers write just their values. It
// encodes whole blocks and also single texts or lists, whose bytes are then searched for or
// measured inside a block.
template <typename Fn>
QByteArray writeBlock(Fn write)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    pinStreamVersion(s);
    write(s);
    return bytes;
}

// Without a version the bytes are those of 113, the layout that the fixture files are compared
// with.
QByteArray paramsBytes(const SystemParams &p, int version = 113)
{
    return writeBlock([&](QDataStream &s) { writeSystemParams(s, p, version); });
}

QByteArray settingsBytes(const SystemSettings &r, int version = 113)
{
    return writeBlock([&](QDataStream &s) { writeSystemSettings(s, r, version); });
}

// Project information goes through its stream operator, which takes no version argument.
QByteArray infoBytes(const ProjectInfo &i)
{
    return writeBlock([&](QDataStream &s) { s << i; });
}

// Reads a block; true when it was taken.
bool readParams(const QByteArray &bytes, SystemParams &p, int version = 113, QString *error = nullptr)
{
    // A block counts as taken when the reader agrees and the stream is still Ok. Bytes left over
    // behind the block are not looked at, so a test that cares about the exact end has to check it
    // itself.
    QDataStream s(bytes);
    pinStreamVersion(s);
    return readSystemParams(s, p, version, error) && s.status() == QDataStream::Ok;
}

bool readSettings(const QByteArray &bytes, SystemSettings &r, int version = 113, QString *error = nullptr)
{
    QDataStream s(bytes);
    pinStreamVersion(s);
    // The status is meaningful only after the read, so the result is kept first and the two are
    // combined afterwards.
    const bool ok = readSystemSettings(s, r, version, error);
    return ok && s.status() == QDataStream::Ok;
}

// Overwrites four bytes in place in big-endian order, the default of QDataStream, so offset + 3
// must lie inside the array. 0x12345678 is stored as 12 34 56 78 through shifts by 24, 16, 8 and
// 0. The change to unsigned keeps the bits of a negative value: -1 becomes four bytes of FF.
void putInt32(QByteArray &bytes, int offset, qint32 value)
{
    const quint32 v = quint32(value);
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = char(v >> (24 - 8 * i));
}

QByteArray int32Bytes(qint32 value)
{
    QByteArray b(4, 0);
    putInt32(b, 0, value);
    return b;
}

// The bytes of a stored text begin with its length, four bytes, followed by two bytes per UTF-16
// unit. "user8" takes 4 + 10 = 14 bytes. Searching for this pattern therefore finds the start of
// the length and not of the characters, and its size leads to the field behind the text.
QByteArray textBytes(const QString &text)
{
    return writeBlock([&](QDataStream &s) { s << text; });
}

} // namespace

class TestRecordStreams : public QObject
{
    Q_OBJECT
private slots:
    void goldenBytes_data();
    void goldenBytes();
    void unsavedFieldsKeepTheirValues();
    void paramsCutLongLists();
    void paramsOlderVersions();
    void settingsOlderVersions_data();
    void settingsOlderVersions();
    void settingsBlocksGrowAtTheEnd();
    void userPasswordsArePadded();
    void dataLogUploadCountResizes();
    void truncatedBlocksAreRefused_data();
    void truncatedBlocksAreRefused();
    // Damage is tried on the same blocks and versions as truncation, so a row added to that table
    // serves both tests.
    void damagedBytesAreHandled_data() { truncatedBlocksAreRefused_data(); }
    void damagedBytesAreHandled();
    void badCountsAreRefused_data();
    void badCountsAreRefused();
    void operatorsUseTheVersionInForce();
    void severalOfEachTravelWithTheirOwnValues();
    void listsAtTheirCapacityTravelOneMoreIsRefused_data();
    void listsAtTheirCapacityTravelOneMoreIsRefused();
};

void TestRecordStreams::goldenBytes_data()
{
    QTest::addColumn<int>("block");
    QTest::addColumn<bool>("populated");
    QTest::addColumn<QString>("file");
    QTest::newRow("system parameters, new") << int(Params) << false << "params_default.bin";
    QTest::newRow("system parameters, populated") << int(Params) << true << "params_populated.bin";
    QTest::newRow("system settings, new") << int(Settings) << false << "settings_default.bin";
    QTest::newRow("system settings, populated") << int(Settings) << true << "settings_populated.bin";
    // The project information is compared with populatedInfo whatever the flag says; the column is
    // filled because each row needs a value for it.
    QTest::newRow("project information") << int(Info) << true << "info_populated.bin";
}

// Writes to the hand-encoded bytes and reads them back to the same record.
void TestRecordStreams::goldenBytes()
{
    QFETCH(int, block);
    QFETCH(bool, populated);
    QFETCH(QString, file);
    const QByteArray golden = fixture(file);
    QVERIFY2(!golden.isEmpty(), qPrintable(file));

    switch (block) {
    case Params: {
        const SystemParams expected = populated ? populatedParams() : SystemParams();
        // Writer and reader are each held against the file on their own. A mistake made alike in
        // both would survive a plain round trip but not this comparison.
        QCOMPARE(paramsBytes(expected), golden);
        SystemParams read;
        QVERIFY(readParams(golden, read));
        QVERIFY(read == expected);
        // Writing the read record again catches a difference in a stored field that the record's
        // operator== might not compare.
        QCOMPARE(paramsBytes(read), golden);
        break;
    }
    case Settings: {
        const SystemSettings expected = populated ? populatedSettings() : SystemSettings();
        QCOMPARE(settingsBytes(expected), golden);
        SystemSettings read;
        QVERIFY(readSettings(golden, read));
        QVERIFY(read == expected);
        QCOMPARE(settingsBytes(read), golden);
        break;
    }
    case Info: {
        const ProjectInfo expected = populatedInfo();
        QCOMPARE(infoBytes(expected), golden);
        ProjectInfo read;
        QDataStream s(golden);
        pinStreamVersion(s);
        // The operator returns no verdict, so the stream status below tells whether the read
        // worked.
        s >> read;
        QCOMPARE(s.status(), QDataStream::Ok);
        QVERIFY(read == expected);
        QCOMPARE(infoBytes(read), golden);
        break;
    }
    }
}

// Two or three of every record a project holds several of (links with their devices, macros
// of both lists, variables, recipes, data logs with their channels, transfers, alarms), each
// value its own: written and read back, on the open's device and on a buffer, each record
// equal to its own and to no neighbour.
void TestRecordStreams::severalOfEachTravelWithTheirOwnValues()
{
    // The populated record supplies the models. The first link is copied out before the lists are
    // cleared, and each new link starts from that copy, so fields not set in the loop keep the
    // fixture's values.
    SystemParams params = populatedParams();
    const PlcLink firstLink = params.plcLinks.first();
    params.plcLinks.clear();
    params.globalMacros.clear();
    params.initMacros.clear();
    params.variables.clear();
    for (int i = 0; i < 3; ++i) {
        PlcLink link = firstLink;
        link.nLinkNo = i;
        link.sLinkName = QStringLiteral("link%1").arg(i);
        link.nPort = i % 2;
        link.nPanelStation = 3 + i;
        // The shift doubles the rate each time: 4800, 9600, 19200.
        link.nBaudRate = 4800 << i;
        link.nIpPort = 600 + i;
        link.protocols.clear();
        // Link i gets 2 + i devices, so the lists have lengths 2, 3 and 4 and a count taken from a
        // neighbouring link would show. Stations differ as well: device 2 of link 1 gets 10 * 1 +
        // 2 + 1 = 13.
        for (int d = 0; d < 2 + i; ++d) {
            PlcProtocol device = firstLink.protocols.first();
            device.sDeviceName = QStringLiteral("PLC%1_%2").arg(i).arg(d);
            device.nStation = 10 * i + d + 1;
            device.nTimeout = 200 + d;
            device.nRetry = d;
            device.driver.registerNames = {QStringLiteral("R%1").arg(d), QStringLiteral("D")};
            device.sExtraText2 = QStringLiteral("x%1%2").arg(i).arg(d);
            link.protocols << device;
        }
        params.plcLinks << link;
        GlobalScript g;
        g.sMacroName = QStringLiteral("global%1").arg(i);
        g.sEntry = QStringLiteral("entry%1").arg(i);
        g.nRunRate = 4 + i;
        // Just the middle macro is controlled by an address, so a flag that slips to a neighbour
        // is noticed.
        g.bAddrControl = i == 1;
        g.nControlType = i;
        g.controlAddr.sAddrNum = QString::number(30 + i);
        g.nControlOn = 1 - i % 2;
        g.nRunCount = 9 - i;
        params.globalMacros << g;
        params.initMacros << InitScript{QStringLiteral("init%1").arg(i), QStringLiteral("e%1").arg(i)};
        VariableRecord v;
        v.sName = QStringLiteral("var%1").arg(i);
        v.nType = i + 1;
        v.addr = plcWordAddress();
        v.addr.sAddrNum = QString::number(100 + i);
        params.variables << v;
    }
    // The second link setting is a copy of the first with its own name and one changed word, which
    // also carries a negative value through the stream.
    params.linkSettings << params.linkSettings.first();
    params.linkSettings.last().sLinkName = QStringLiteral("second");
    params.linkSettings.last().settingWords[4] = -3;

    SystemSettings settings = populatedSettings();
    // The models are copied before the lists are emptied; a reference into the list would be left
    // dangling by the clear below.
    const RecipeProperty recipe = settings.vRecipe.first();
    const HisdatalogProperty log = settings.vHisdatalog.first();
    settings.vRecipe.clear();
    settings.vHisdatalog.clear();
    settings.vDataTrans.clear();
    for (int i = 0; i < 3; ++i) {
        RecipeProperty r = recipe;
        r.sRecipeName = QStringLiteral("recipe%1").arg(i);
        r.nDataType = i;
        // The stated length and row count agree with the data built below: recipe i has two rows
        // of i + 1 values. Row 1 of recipe 2 holds 210, 211 and 212.
        r.nRecipeLen = 1 + i;
        r.nRecipeTotalNum = 2;
        r.sRowHeadName = {QStringLiteral("r%1a").arg(i), QStringLiteral("r%1b").arg(i)};
        r.sRecipeData.clear();
        for (int row = 0; row < 2; ++row) {
            QStringList values;
            for (int v = 0; v <= i; ++v)
                values << QString::number(100 * i + 10 * row + v);
            r.sRecipeData << values;
        }
        settings.vRecipe << r;
        HisdatalogProperty h = log;
        h.sHisdatalogName = QStringLiteral("log%1").arg(i);
        h.nSampleSize = 100 + i;
        h.nTimeInterval = 5 + i;
        h.vData.clear();
        // Log i gets i + 1 channels, each with its own address and zoom. Channel 1 of log 2 has
        // the address LW41 and the zoom 1.25.
        for (int c = 0; c <= i; ++c) {
            HisdatalogData channel = log.vData.first();
            channel.nDataType = c;
            channel.sAddrName = QStringLiteral("LW%1").arg(20 * i + c);
            channel.sZoomStr = QString::number(c + 0.25);
            h.vData << channel;
        }
        // The sample length is set from the list after it is filled, so the two agree for each
        // log.
        h.nSampleLen = int(h.vData.size());
        settings.vHisdatalog << h;
        DataTransProperty d;
        d.nDataType = i;
        d.nDataLen = 3 + i;
        d.nTriggerType = i % 2;
        d.nTimeInterval = 7 + i;
        d.sSrcAddr.sAddrNum = QString::number(40 + i);
        settings.vDataTrans << d;
    }
    // One more alarm takes two entries, one per message language, while the read length and both
    // screen lists count it once.
    settings.bitAlarm.vAlarm << BitAlarmEntry{false, QStringLiteral("a2l0")} << BitAlarmEntry{true, QStringLiteral("a2l1")};
    settings.bitAlarm.nReadLen = 3;
    settings.bitAlarm.vJumpScreen << QStringLiteral("画面3");
    settings.bitAlarm.vBackScreen << QStringLiteral("未使用");
    // The second condition alarm differs from the first in a single level, so mixing up the two
    // entries or their levels breaks the comparison.
    CondAlarmEntry second = settings.condAlarm.vAlarm.first();
    second.levels[2] = CondAlarmLevel{true, 7, QStringLiteral("mid"), QStringLiteral("12.5")};
    settings.condAlarm.vAlarm << second;
    settings.condAlarm.nReadLen = 2;

    // The blocks lie back to back in one array. The settings can be read correctly only if the
    // parameter reader stops exactly at the end of its own block.
    const QByteArray bytes = paramsBytes(params) + settingsBytes(settings);
    for (const bool opened : {false, true}) {
        // The stream only points at the device, so the device is declared first and outlives it.
        EitherDevice device(bytes, opened);
        QDataStream in(device.device());
        pinStreamVersion(in);
        // These two variables hide the helper functions of the same names inside the loop, which
        // is why the readers are called directly, with the version given.
        SystemParams readParams;
        SystemSettings readSettings;
        QVERIFY(readSystemParams(in, readParams, 113));
        QVERIFY(readSystemSettings(in, readSettings, 113));
        QCOMPARE(in.status(), QDataStream::Ok);
        QVERIFY(in.atEnd());
        // The sizes are settled before at(i) is used, because at does not accept an index outside
        // the list.
        QCOMPARE(readParams.plcLinks.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QVERIFY(readParams.plcLinks.at(i) == params.plcLinks.at(i));
            QCOMPARE(readParams.plcLinks.at(i).protocols.size(), 2 + i);
            QVERIFY(readParams.globalMacros.at(i) == params.globalMacros.at(i));
            QVERIFY(readParams.initMacros.at(i) == params.initMacros.at(i));
            QVERIFY(readParams.variables.at(i) == params.variables.at(i));
            QVERIFY(readSettings.vRecipe.at(i) == settings.vRecipe.at(i));
            QVERIFY(readSettings.vHisdatalog.at(i) == settings.vHisdatalog.at(i));
            QVERIFY(readSettings.vDataTrans.at(i) == settings.vDataTrans.at(i));
        }
        QVERIFY(readParams == params);
        QVERIFY(readSettings == settings);
        QCOMPARE(paramsBytes(readParams) + settingsBytes(readSettings), bytes);
    }
}

void TestRecordStreams::unsavedFieldsKeepTheirValues()
{
    SystemParams written = populatedParams();
    // These fields are not stored. The record read into gets values unlike the written ones, so a
    // value that travelled, or a reader that reset the field, would be noticed.
    written.sFlashText = QStringLiteral("128M(nandFlash)");
    written.nCloudMode = 4;
    written.blockVariables = written.variables;
    SystemParams read;
    read.sFlashText = QStringLiteral("kept");
    read.nCloudMode = 2;
    QVERIFY(readParams(paramsBytes(written), read));
    QCOMPARE(read.sFlashText, QStringLiteral("kept"));
    QCOMPARE(read.nCloudMode, qint16(2));
    QVERIFY(read.blockVariables.isEmpty());

    // A device's unsaved driver members stay as the entry held them.
    read.plcLinks[0].protocols[0].driver.Baud = 115200;
    // This read goes into a record that already holds the link and its device. The rate set by
    // hand survives only because the reader fills the entry it finds; a reader that starts from a
    // new device would lose it.
    QVERIFY(readParams(paramsBytes(written), read));
    QCOMPARE(read.plcLinks[0].protocols[0].driver.Baud, 115200);

    ProjectInfo info = populatedInfo();
    info.sExtraText = info.sPortField = info.sPortChoice1 = info.sPortChoice2 = info.sPortName
        = QStringLiteral("unsaved");
    ProjectInfo infoRead;
    QDataStream s(infoBytes(info));
    pinStreamVersion(s);
    s >> infoRead;
    QVERIFY(infoRead.sExtraText.isEmpty() && infoRead.sPortField.isEmpty()
            && infoRead.sPortChoice1.isEmpty() && infoRead.sPortChoice2.isEmpty()
            && infoRead.sPortName.isEmpty());
    // A stored number comes through, which shows that the empty texts above are not just the sign
    // of a failed read.
    QCOMPARE(infoRead.nInfoValue2, 9);

    RecipeProperty recipe;
    recipe.vRecipeDataSpare = {{QStringLiteral("x")}};
    recipe.curLan = 3;
    recipe.lanCount = 4;
    SystemSettings settings;
    settings.vRecipe = {recipe};
    SystemSettings settingsRead;
    QVERIFY(readSettings(settingsBytes(settings), settingsRead));
    // Recipes in the list are new to this record, so their unstored members come back with the
    // defaults: no spare data, language 0 and a count of 1.
    QVERIFY(settingsRead.vRecipe.at(0).vRecipeDataSpare.isEmpty());
    QCOMPARE(settingsRead.vRecipe.at(0).curLan, 0);
    QCOMPARE(settingsRead.vRecipe.at(0).lanCount, 1);
}

void TestRecordStreams::paramsCutLongLists()
{
    SystemParams p = populatedParams();
    // Each list goes past what the reader keeps: 7 settings become 5, 70 initial macros become 64
    // and 130 global macros become 128.
    p.linkSettings = QVector<LinkSetting>(7, p.linkSettings.at(0));
    p.initMacros = QVector<InitScript>(70, p.initMacros.at(0));
    p.globalMacros = QVector<GlobalScript>(130, p.globalMacros.at(0));
    const QByteArray bytes = paramsBytes(p);
    // The writer stores the full counts and not the cut ones, so the reader is the one that meets
    // a number above its limit.
    QVERIFY(bytes.contains(int32Bytes(7)) && bytes.contains(int32Bytes(70)) && bytes.contains(int32Bytes(130)));

    SystemParams read;
    QVERIFY(readParams(bytes, read));
    QCOMPARE(read.linkSettings.size(), 5);
    QCOMPARE(read.initMacros.size(), 64);
    QCOMPARE(read.globalMacros.size(), 128);
    QVERIFY(read.plcLinks == p.plcLinks);
    QVERIFY(read.variables == p.variables);
    // The start picture is stored behind the variables, near the end of the block, so it comes out
    // right only if the reader stayed in step after the long lists.
    QCOMPARE(read.sStartScreenPicture, p.sStartScreenPicture);
}

void TestRecordStreams::paramsOlderVersions()
{
    const SystemParams p = populatedParams();     // its global macro is address-controlled

    SystemParams v110;
    QVERIFY(readParams(paramsBytes(p, 110), v110, 110));
    // The address control is taken from version 111 on. A block of version 110 reads as false
    // although the written macro had it set.
    QCOMPARE(v110.globalMacros.at(0).bAddrControl, false);
    SystemParams v111;
    QVERIFY(readParams(paramsBytes(p, 111), v111, 111));
    QCOMPARE(v111.globalMacros.at(0).bAddrControl, true);

    // Version 101 has no start-screen fields: the next block follows the variables.
    const QByteArray v101 = paramsBytes(p, 101);
    // The 102 block is longer by exactly the start-screen fields: one byte for the flag, the
    // picture text with its length, and two bytes for the time.
    QCOMPARE(v101.size(), paramsBytes(p, 102).size() - 1 - int(textBytes(p.sStartScreenPicture).size()) - 2);
    // The extra number stands in for the next block. A reader that looked for start-screen fields
    // in a 101 block would eat into it, and the value read at the end would be wrong.
    QByteArray withNext = v101 + int32Bytes(0x12345678);
    QDataStream s(withNext);
    pinStreamVersion(s);
    SystemParams read;
    // The fields absent from the block get values of their own beforehand, which shows that the
    // reader leaves them alone instead of setting defaults.
    read.bStartScreen = false;
    read.sStartScreenPicture = QStringLiteral("before");
    read.nStartScreenTime = 9;
    QVERIFY(readSystemParams(s, read, 101));
    QCOMPARE(read.sStartScreenPicture, QStringLiteral("before"));
    QCOMPARE(read.nStartScreenTime, qint16(9));
    qint32 next = 0;
    s >> next;
    QCOMPARE(next, 0x12345678);
}

void TestRecordStreams::settingsOlderVersions_data()
{
    // The versions sit at the edges of a change. Up to 106 there is no bit-alarm kind, up to 111
    // no screens per alarm and no message languages, and 112 has those but not the upload flags of
    // 113.
    QTest::addColumn<int>("version");
    QTest::newRow("106") << 106;
    QTest::newRow("110") << 110;
    QTest::newRow("111") << 111;
    QTest::newRow("112") << 112;
}

void TestRecordStreams::settingsOlderVersions()
{
    QFETCH(int, version);
    SystemSettings written = populatedSettings();
    // Three alarms in two languages make the six entries. The read length of 3 also decides how
    // many unused screens an old block is completed with.
    written.bitAlarm.nReadLen = 3;
    written.bitAlarm.vAlarm.resize(6);

    SystemSettings read;
    QString error;
    QVERIFY2(readSettings(settingsBytes(written, version), read, version, &error), qPrintable(error));

    // Blocks up to 106 do not store the kind, so the reader falls back to 0; from 107 on the
    // stored 2 comes through.
    QCOMPARE(read.bitAlarm.BitAlarmType, version <= 106 ? 0 : 2);
    QCOMPARE(read.bitAlarm.sReadAddr, written.bitAlarm.sReadAddr);
    QCOMPARE(read.bitAlarm.vAlarm.size(), 6);
    // The expected list is the written data log with its upload flag cleared, because that flag is
    // stored from 113 on while the rest of the log is in these versions too.
    QVERIFY(read.vHisdatalog == QVector<HisdatalogProperty>(1, [&] {
                HisdatalogProperty h = written.vHisdatalog.at(0);
                h.nIsUpLoad = false;
                return h;
            }()));
    // Nothing of the versions above 112 is there: the upload flags and the cloud stay off.
    QCOMPARE(read.bitAlarm.nIsUpLoad, false);
    QCOMPARE(read.m_nCloudIndex, 0);

    // Without the fields of 112 the reader makes up one unused screen per alarm and a single
    // language, so the lists still match the number of alarms. From 112 on the stored values
    // count.
    if (version <= 111) {
        const QStringList unused(3, QStringLiteral("未使用"));
        QCOMPARE(read.bitAlarm.vJumpScreen, unused);
        QCOMPARE(read.bitAlarm.vBackScreen, unused);
        QCOMPARE(read.bitAlarm.nCurLan, 0);
        QCOMPARE(read.bitAlarm.nLanCount, 1);
        QCOMPARE(read.mullanproperty, MulLanProperty());
        // One message language, so the condition alarms still compile.
        QCOMPARE(read.condAlarm.nCurLan, 0);
        QCOMPARE(read.condAlarm.nLanCount, 1);
    } else {
        QCOMPARE(read.bitAlarm.vJumpScreen, written.bitAlarm.vJumpScreen);
        QCOMPARE(read.bitAlarm.nLanCount, 2);
        QCOMPARE(read.mullanproperty, written.mullanproperty);
    }
}

// Later versions only add to the end of the block, except the bit-alarm kind of 107.
void TestRecordStreams::settingsBlocksGrowAtTheEnd()
{
    const SystemSettings s = populatedSettings();
    const QByteArray v113 = settingsBytes(s, 113);
    const QByteArray v112 = settingsBytes(s, 112);
    const QByteArray v111 = settingsBytes(s, 111);
    QCOMPARE(v113, fixture(QStringLiteral("settings_populated.bin")));
    // Each block starts with all the bytes of the version before it, so a reader of the older
    // layout can stop where its own fields end. A new field in the middle would break this.
    QVERIFY(v113.startsWith(v112) && v112.startsWith(v111));
    // The eleven bytes new in 113 are two single bytes, the four-byte count of upload flags, one
    // flag for the one data log, and the four-byte cloud index.
    QCOMPARE(v113.size() - v112.size(), 1 + 1 + 4 + 1 + 4);
    // The bit-alarm kind takes four bytes inside the block, so here just the sizes are compared;
    // 106 is no prefix of 111.
    QCOMPARE(settingsBytes(s, 106).size(), v111.size() - 4);
}

void TestRecordStreams::userPasswordsArePadded()
{
    SystemSettings written;
    written.vUserPWD = QStringList{QStringLiteral("11"), QStringLiteral("22"), QStringLiteral("33")};
    SystemSettings read;
    QVERIFY(readSettings(settingsBytes(written), read));
    QCOMPARE(read.vUserPWD.size(), 8);
    // The stored passwords win and the missing ones are filled from the defaults: with three
    // stored, levels 4 to 8 equal those of a new record.
    QCOMPARE(read.vUserPWD.mid(0, 3), written.vUserPWD);
    QCOMPARE(read.vUserPWD.mid(3), SystemSettings().vUserPWD.mid(3));

    // The record still holds the three passwords of the first read. An empty stored list has to
    // replace them with all the defaults, so nothing old may stay behind.
    written.vUserPWD.clear();
    QVERIFY(readSettings(settingsBytes(written), read));
    QCOMPARE(read.vUserPWD, SystemSettings().vUserPWD);
}

void TestRecordStreams::dataLogUploadCountResizes()
{
    SystemSettings written = populatedSettings();
    QByteArray bytes = settingsBytes(written);
    // The block ends with the upload-flag count, one flag per data log, the cloud index.
    QCOMPARE(bytes.right(9), int32Bytes(1) + QByteArray(1, '\x01') + int32Bytes(2));
    // The single flag is replaced by three, on, off and on, although the block still holds one
    // data log. The length given to QByteArray matters, because the middle byte is zero and would
    // otherwise end the text.
    bytes = bytes.left(bytes.size() - 9) + int32Bytes(3) + QByteArray("\x01\x00\x01", 3) + int32Bytes(2);
    SystemSettings read;
    QVERIFY(readSettings(bytes, read));
    // The flag count decides the length of the list: two logs are added so that each flag has one.
    QCOMPARE(read.vHisdatalog.size(), 3);
    QCOMPARE(read.vHisdatalog.at(0).sHisdatalogName, QStringLiteral("log"));
    QCOMPARE(read.vHisdatalog.at(0).nIsUpLoad, true);
    QCOMPARE(read.vHisdatalog.at(1).nIsUpLoad, false);
    // The third log exists through its flag alone, so apart from that flag it must equal a default
    // one.
    QCOMPARE(read.vHisdatalog.at(2), [] { HisdatalogProperty h; h.nIsUpLoad = true; return h; }());
    QCOMPARE(read.m_nCloudIndex, 2);
}

void TestRecordStreams::truncatedBlocksAreRefused_data()
{
    QTest::addColumn<int>("block");
    QTest::addColumn<int>("version");
    QTest::newRow("system parameters 113") << int(Params) << 113;
    QTest::newRow("system parameters 101") << int(Params) << 101;
    QTest::newRow("system settings 113") << int(Settings) << 113;
    QTest::newRow("system settings 111") << int(Settings) << 111;
    QTest::newRow("system settings 106") << int(Settings) << 106;
    // Project information has no versions, so the number in this row is not used.
    QTest::newRow("project information") << int(Info) << 113;
}

namespace {

// One block of the tables below, written once: its bytes, a reader that starts from a record
// made once, and the writer that gives the bytes a taken record means.
struct BlockCase
{
    QByteArray full;
    // Reads bytes into a fresh record; true when taken. unchanged tells whether the record
    // is still the fresh one; written holds what the record writes back.
    std::function<bool(const QByteArray &, bool *unchanged, QByteArray *written)> read;
};

// Binds a typed reader and writer into functions that deal in bytes only, so one test body can
// serve three record types. The two functions are captured by copy and stay usable after this call
// returns.
template <typename Record>
BlockCase blockCase(const QByteArray &full, std::function<bool(const QByteArray &, Record &, bool *)> read,
                    std::function<QByteArray(const Record &)> write)
{
    // The shared pointer keeps the untouched record alive as long as any copy of the returned
    // function exists. Each read then works on its own copy, so one attempt cannot affect the
    // next.
    const auto fresh = std::make_shared<const Record>();
    return {full, [fresh, read, write](const QByteArray &bytes, bool *unchanged, QByteArray *written) {
                Record r = *fresh;
                // This starts as true, so a reader that does not set it passes the check for a
                // reason. The settings reader does set it, from its error text.
                bool explained = true;
                const bool taken = read(bytes, r, &explained);
                // A refusal must say why.
                *unchanged = r == *fresh && (taken || explained);
                // Bytes are written back only for a taken block, and a caller that does not need
                // them passes null, as the truncation test does.
                if (taken && written)
                    *written = write(r);
                return taken;
            }};
}

// Reader and writer capture the same version, so a taken record is written back in the layout it
// was read in and the sizes can be compared.
BlockCase blockUnderTest(int block, int version)
{
    switch (block) {
    case Params:
        return blockCase<SystemParams>(
            paramsBytes(populatedParams(), version),
            [version](const QByteArray &b, SystemParams &p, bool *) { return readParams(b, p, version); },
            [version](const SystemParams &p) { return paramsBytes(p, version); });
    case Settings:
        return blockCase<SystemSettings>(
            settingsBytes(populatedSettings(), version),
            [version](const QByteArray &b, SystemSettings &r, bool *explained) {
                QString error;
                const bool ok = readSettings(b, r, version, &error);
                *explained = !error.isEmpty();
                return ok;
            },
            [version](const SystemSettings &r) { return settingsBytes(r, version); });
    default:
        return blockCase<ProjectInfo>(
            infoBytes(populatedInfo()),
            [](const QByteArray &b, ProjectInfo &info, bool *) {
                QDataStream s(b);
                pinStreamVersion(s);
                s >> info;
                // The operator reports failure through the stream alone, and no error text exists,
                // so the explanation flag is left as it is.
                return s.status() == QDataStream::Ok;
            },
            [](const ProjectInfo &info) { return infoBytes(info); });
    }
}

} // namespace

// Every strict prefix of a block is refused, and the record keeps what it held.
void TestRecordStreams::truncatedBlocksAreRefused()
{
    QFETCH(int, block);
    QFETCH(int, version);
    const BlockCase c = blockUnderTest(block, version);
    // The lengths run from 0, the empty block, up to one byte less than the whole, so a cut inside
    // a number, inside a text or between two fields is each tried.
    for (int length = 0; length < c.full.size(); ++length) {
        bool unchanged = false;
        if (c.read(c.full.left(length), &unchanged, nullptr) || !unchanged)
            QFAIL(qPrintable(QStringLiteral("a block cut at byte %1 of %2 was taken").arg(length).arg(c.full.size())));
    }
}

// A block with any one byte damaged is refused with the record as it was, or taken as just
// what the bytes say: written back, it gives what the whole block gives written back, but
// for the damaged field itself (a changed character, a flag byte that reads as true and
// writes 1, a bounded count that writes its bound). A misread field elsewhere shows as a
// difference outside it.
void TestRecordStreams::damagedBytesAreHandled()
{
    QFETCH(int, block);
    QFETCH(int, version);
    const BlockCase c = blockUnderTest(block, version);
    // What the whole block means, written back: an older version's completion shows here.
    bool unchanged = false;
    QByteArray meant;
    // The undamaged block must be taken first; otherwise there would be nothing to compare the
    // damaged ones with.
    QVERIFY(c.read(c.full, &unchanged, &meant));
    for (int i = 0; i < c.full.size(); ++i) {
        // In the top byte of a big-endian count, 0xFF and 0x80 make the number negative and 0x7F
        // makes it huge. In other places the same values alter flags, characters and low bytes.
        for (char value : {char(0xFF), char(0x80), char(0x7F)}) {
            QByteArray damaged = c.full;
            damaged[i] = value;
            QByteArray written;
            const QString what = QStringLiteral("byte %1 set to %2").arg(i).arg(uchar(value));
            if (!c.read(damaged, &unchanged, &written)) {
                // The flag is also false when a refused settings block gave no error text, so this
                // failure can mean a missing reason as well as a changed record.
                if (!unchanged)
                    QFAIL(qPrintable(what + QStringLiteral(" was refused but left a half-read record")));
                continue;
            }
            // Equal sizes come first, because the loop below compares the two arrays index by
            // index.
            if (written.size() != meant.size())
                QFAIL(qPrintable(what + QStringLiteral(" was taken as a record of %1 bytes").arg(written.size())));
            for (int k = 0; k < written.size(); ++k) {
                // Differences up to three bytes away belong to the damaged field, as an integer
                // has four bytes. If byte 3 of a count is damaged and the bound is written back,
                // byte 0 may change too, and |0 - 3| = 3 is still allowed.
                if (written.at(k) != meant.at(k) && qAbs(k - i) > 3)
                    QFAIL(qPrintable(what + QStringLiteral(" was misread: byte %1 differs when written back").arg(k)));
            }
        }
    }
}

void TestRecordStreams::badCountsAreRefused_data()
{
    // The list name does two jobs: it selects the place to patch, and it must appear in the
    // reader's error text. Rewording an error in the reader therefore means changing the rows
    // here.
    QTest::addColumn<QString>("list");
    QTest::addColumn<qint32>("count");
    QTest::addColumn<bool>("taken");
    const qint32 huge = 0x7FFFFFFF;
    // Eight and nine stand on either side of the password limit, so the first is the one row that
    // is taken.
    QTest::newRow("user passwords: 8") << "user password" << 8 << true;
    QTest::newRow("user passwords: 9") << "user password" << 9 << false;
    QTest::newRow("user passwords: all bits") << "user password" << qint32(-1) << false;
    QTest::newRow("recipes: negative") << "recipe" << -5 << false;
    QTest::newRow("recipes: huge") << "recipe" << huge << false;
    QTest::newRow("recipe rows: huge") << "recipe row" << huge << false;
    QTest::newRow("recipe values: beyond the memory") << "recipe value" << 102401 << false;
    QTest::newRow("data logs: huge") << "data log" << huge << false;
    QTest::newRow("channels: 33") << "data-log channel" << 33 << false;
    QTest::newRow("bit alarms: huge") << "bit alarm" << huge << false;
    QTest::newRow("bit alarms: negative") << "bit alarm" << -1 << false;
    QTest::newRow("condition alarms: huge") << "condition alarm" << huge << false;
    QTest::newRow("reserved entries: huge") << "reserved entry" << huge << false;
    QTest::newRow("data transfers: 256") << "data transfer" << 256 << false;
    QTest::newRow("language names: huge") << "language name" << huge << false;
    QTest::newRow("jump screens: 513") << "jump screen" << 513 << false;
    QTest::newRow("upload flags: huge") << "data-log upload flag" << huge << false;
    // The leading "params " sends the row to the parameter block; it is cut off before the name is
    // looked for in the error.
    QTest::newRow("parameters, language names: huge") << "params language name" << huge << false;
    QTest::newRow("parameters, link settings: negative") << "params link setting" << -1 << false;
    QTest::newRow("parameters, link settings: huge") << "params link setting" << huge << false;
    QTest::newRow("parameters, PLC devices: huge") << "params PLC device" << huge << false;
}

// A stored count outside its limits refuses the whole block, naming the list, and never
// reads (or allocates) by it. Each count is found behind a marker value of the record.
void TestRecordStreams::badCountsAreRefused()
{
    QFETCH(QString, list);
    QFETCH(qint32, count);
    QFETCH(bool, taken);

    if (list.startsWith(QLatin1String("params "))) {
        SystemParams p = populatedParams();
        // The device count is stored right behind this number, so an unusual value makes it easy
        // to find by searching the bytes.
        p.plcLinks[0].nLinkValue4 = 0x5A5A5A5A;
        p.sIpPort = QStringLiteral("PORT");
        QByteArray bytes = paramsBytes(p);
        // The language count lies four bytes before the only name in its list. The link-setting
        // count has no marker of its own and is found at a fixed distance of 12 + 8 bytes behind
        // the text "user8", so a field added between them moves it.
        int offset = -1;
        if (list == QLatin1String("params language name"))
            offset = bytes.indexOf(textBytes(QStringLiteral("中文"))) - 4;
        else if (list == QLatin1String("params link setting"))
            offset = bytes.indexOf(textBytes(QStringLiteral("user8"))) + int(textBytes(QStringLiteral("user8")).size()) + 12 + 8;
        else
            offset = bytes.indexOf(int32Bytes(0x5A5A5A5A)) + 4;
        QVERIFY(offset > 0);
        putInt32(bytes, offset, count);
        SystemParams read;
        QString error;
        QCOMPARE(readParams(bytes, read, 113, &error), taken);
        // A link-setting count above five is the writer's own (it cuts the list), so a
        // huge one is refused only by the data that does not follow.
        if (list != QLatin1String("params link setting") || count < 0)
            QVERIFY2(error.contains(list.mid(7)), qPrintable(error));
        QVERIFY(!error.isEmpty());
        // The fields in front of the bad count were readable, yet none of them may reach the
        // caller's record.
        QVERIFY(read == SystemParams());
        return;
    }

    SystemSettings s = populatedSettings();
    // The markers sit next to the counts to be patched. Numbers and some texts are the last field
    // before a count; other texts are the first entry of a list, whose count is then four bytes
    // earlier. indexOf returns the first match, so a marker must not occur earlier in the block.
    s.reservedRecord2.nValues[10] = 0x7A7A7A7A;
    s.bitAlarm.nScanTime = 0x5A5A5A5A;
    s.condAlarm.nScanTime = 0x4B4B4B4B;
    s.vRecipe[0].sRecipeRegNum = QStringLiteral("REGN");
    s.vHisdatalog[0].sFullNoticAddr.sConnectName = QStringLiteral("FULL");
    s.sPWD = QStringLiteral("PWDX");
    s.mullanproperty.vLanguageName = {QStringLiteral("LANG")};
    s.bitAlarm.vJumpScreen = {QStringLiteral("JUMP")};
    QByteArray bytes = settingsBytes(s);
    // Gives the offset just behind a stored text, length included, which is where the next field
    // begins.
    auto after = [&](const QString &text) {
        const QByteArray t = textBytes(text);
        return int(bytes.indexOf(t) + t.size());
    };
    // The first recipe row is encoded the same way as inside the block, which gives a pattern to
    // search for where no marker helps.
    const QByteArray firstRow = writeBlock([&](QDataStream &out) { out << s.vRecipe[0].sRecipeData.at(0); });
    QMap<QString, int> offsets;
    offsets[QStringLiteral("user password")] = bytes.indexOf(textBytes(QStringLiteral("3907"))) - 4;
    offsets[QStringLiteral("recipe")] = bytes.indexOf(int32Bytes(0x7A7A7A7A)) + 4;
    offsets[QStringLiteral("recipe row")] = after(QStringLiteral("REGN"));
    // The row count comes directly behind the register text and takes four bytes; the value count
    // of the first row follows it.
    offsets[QStringLiteral("recipe value")] = after(QStringLiteral("REGN")) + 4;
    // The data-log count follows the second row and the row heads, so their encoded sizes are
    // added to the end of the first row. This holds as long as the recipe has two rows and is the
    // only one.
    offsets[QStringLiteral("data log")] = bytes.indexOf(firstRow) + int(firstRow.size())
        + int(writeBlock([&](QDataStream &out) { out << s.vRecipe[0].sRecipeData.at(1) << s.vRecipe[0].sRowHeadName; }).size());
    offsets[QStringLiteral("data-log channel")] = after(QStringLiteral("FULL"));
    offsets[QStringLiteral("bit alarm")] = bytes.indexOf(int32Bytes(0x5A5A5A5A)) + 4;
    offsets[QStringLiteral("condition alarm")] = bytes.indexOf(int32Bytes(0x4B4B4B4B)) + 4;
    offsets[QStringLiteral("reserved entry")] = after(QStringLiteral("PWDX")) + 1;
    // The transfer count comes right after the reserved count, which works because the populated
    // record has no reserved entries.
    offsets[QStringLiteral("data transfer")] = after(QStringLiteral("PWDX")) + 5;
    offsets[QStringLiteral("language name")] = bytes.indexOf(textBytes(QStringLiteral("LANG"))) - 4;
    offsets[QStringLiteral("jump screen")] = bytes.indexOf(textBytes(QStringLiteral("JUMP"))) - 4;
    offsets[QStringLiteral("data-log upload flag")] = after(QStringLiteral("JUMP")) + 2;
    // A name without an entry in the map gives -1 and fails the next check, so a new row cannot
    // patch a wrong place unnoticed.
    const int offset = offsets.value(list, -1);
    QVERIFY(offset > 0);
    putInt32(bytes, offset, count);

    SystemSettings read;
    QString error;
    QCOMPARE(readSettings(bytes, read, 113, &error), taken);
    if (!taken) {
        QVERIFY2(error.contains(list), qPrintable(error));
        QVERIFY(read == SystemSettings());
        QDataStream st(bytes);
        pinStreamVersion(st);
        SystemSettings viaOperator;
        st >> viaOperator;
        // The stream operator cannot return an error, so it reports the refusal by marking the
        // stream as corrupt.
        QCOMPARE(st.status(), QDataStream::ReadCorruptData);
    }
}

// Each list of the settings at its capacity travels whole, every entry its own; one entry
// more refuses the block, naming the list, and leaves the record as it was.
void TestRecordStreams::listsAtTheirCapacityTravelOneMoreIsRefused_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("entries");
    QTest::addColumn<bool>("taken");
    // The limits are taken from the constants of the records, so the rows follow when a limit
    // changes.
    const struct { const char *list; int capacity; } lists[] = {
        {"data-log channel", HisdatalogProperty::kMaxChannels},
        {"data transfer", SettingsLimits::kDataTrans},
        {"language name", SettingsLimits::kLanguages},
        {"user password", SettingsLimits::kUserPasswords},
        {"data log", SettingsLimits::kDataLogs},
        // The values of all rows together, the second row beyond what the first left.
        {"recipe value", RecipeProperty::kRecipeMemWords},
    };
    // Each list gives two rows: exactly at its capacity, which is taken, and one above, which is
    // refused.
    for (const auto &l : lists) {
        QTest::addRow("%s: %d", l.list, l.capacity) << QString::fromLatin1(l.list) << l.capacity << true;
        QTest::addRow("%s: %d", l.list, l.capacity + 1) << QString::fromLatin1(l.list) << l.capacity + 1 << false;
    }
}

void TestRecordStreams::listsAtTheirCapacityTravelOneMoreIsRefused()
{
    QFETCH(QString, list);
    QFETCH(int, entries);
    QFETCH(bool, taken);
    SystemSettings s = populatedSettings();
    // Each entry told apart by its own text or number.
    QStringList seen;
    if (list == QLatin1String("data-log channel")) {
        // The model is copied before the list is cleared, and value(0) gives a default channel
        // should the fixture have none.
        const HisdatalogData model = s.vHisdatalog.first().vData.value(0);
        s.vHisdatalog.first().vData.clear();
        for (int i = 0; i < entries; ++i) {
            HisdatalogData d = model;
            d.sZoomStr = QString::number(i);
            s.vHisdatalog.first().vData << d;
        }
    } else if (list == QLatin1String("data transfer")) {
        const DataTransProperty model = s.vDataTrans.first();
        s.vDataTrans.clear();
        for (int i = 0; i < entries; ++i) {
            DataTransProperty d = model;
            d.nTimeInterval = 1000 + i;
            s.vDataTrans << d;
        }
    } else if (list == QLatin1String("language name")) {
        s.mullanproperty.vLanguageName.clear();
        for (int i = 0; i < entries; ++i)
            s.mullanproperty.vLanguageName << QStringLiteral("L%1").arg(i);
    } else if (list == QLatin1String("recipe value")) {
        RecipeProperty &r = s.vRecipe.first();
        // The values are split over two rows, the second taking the odd one: five entries would
        // make rows of 2 and 3. Neither row exceeds the limit by itself, so the reader has to add
        // up the rows to refuse the larger case.
        r.sRecipeData = {QStringList(entries / 2, QStringLiteral("1")), QStringList(entries - entries / 2, QStringLiteral("2"))};
    } else if (list == QLatin1String("user password")) {
        s.vUserPWD.clear();
        for (int i = 0; i < entries; ++i)
            s.vUserPWD << QString::number(100 + i);
    } else {
        // The last branch serves the data logs, here and in the checks below. A list added to the
        // table needs a branch of its own in both places, or it would be tested as a data log.
        const HisdatalogProperty model = s.vHisdatalog.first();
        s.vHisdatalog.clear();
        for (int i = 0; i < entries; ++i) {
            HisdatalogProperty h = model;
            h.sHisdatalogName = QStringLiteral("log%1").arg(i);
            s.vHisdatalog << h;
        }
    }
    const QByteArray bytes = settingsBytes(s);
    SystemSettings read;
    QString error;
    QCOMPARE(readSettings(bytes, read, 113, &error), taken);
    if (!taken) {
        QVERIFY2(error.contains(list), qPrintable(error));
        QVERIFY(read == SystemSettings());
        return;
    }
    // A taken block must leave the error text empty, so that a caller can rely on a text meaning a
    // refusal.
    QVERIFY2(error.isEmpty(), qPrintable(error));
    if (list == QLatin1String("data-log channel")) {
        // The size comes before the entries, because first and at need the elements to be there.
        QCOMPARE(read.vHisdatalog.first().vData.size(), entries);
        for (int i = 0; i < entries; ++i)
            QCOMPARE(read.vHisdatalog.first().vData.at(i).sZoomStr, QString::number(i));
    } else if (list == QLatin1String("data transfer")) {
        QCOMPARE(read.vDataTrans.size(), entries);
        for (int i = 0; i < entries; ++i)
            QCOMPARE(read.vDataTrans.at(i).nTimeInterval, 1000 + i);
    } else if (list == QLatin1String("language name")) {
        QCOMPARE(read.mullanproperty.vLanguageName, s.mullanproperty.vLanguageName);
    } else if (list == QLatin1String("user password")) {
        QCOMPARE(read.vUserPWD, s.vUserPWD);
    } else if (list == QLatin1String("recipe value")) {
        QCOMPARE(read.vRecipe.first().sRecipeData, s.vRecipe.first().sRecipeData);
    } else {
        QCOMPARE(read.vHisdatalog.size(), entries);
        for (int i = 0; i < entries; ++i)
            QCOMPARE(read.vHisdatalog.at(i).sHisdatalogName, QStringLiteral("log%1").arg(i));
    }
    // What comes after the list is read in step: the whole record compares alike.
    QCOMPARE(settingsBytes(read), bytes);
}

void TestRecordStreams::operatorsUseTheVersionInForce()
{
    // Without a main window the version in force is the current one.
    QByteArray bytes;
    {
        QDataStream s(&bytes, QIODevice::WriteOnly);
        pinStreamVersion(s);
        const SystemParams params = populatedParams();
        // The parameters are streamed through a pointer, the other two records directly. All three
        // go without a version argument, so the operators have to find it themselves.
        s << &params << populatedSettings() << populatedInfo();
        // A null pointer must write nothing: the comparison below allows just the three fixtures,
        // one after another.
        s << static_cast<const SystemParams *>(nullptr);
    }
    QCOMPARE(bytes, fixture(QStringLiteral("params_populated.bin")) + fixture(QStringLiteral("settings_populated.bin"))
                        + fixture(QStringLiteral("info_populated.bin")));
    QDataStream s(bytes);
    pinStreamVersion(s);
    SystemParams params;
    SystemSettings settings;
    ProjectInfo info;
    s >> &params >> settings >> info;
    // The stream is already at its end here, so reading a single byte for the null pointer would
    // spoil the status checked next.
    s >> static_cast<SystemParams *>(nullptr);
    QCOMPARE(s.status(), QDataStream::Ok);
    QVERIFY(s.atEnd());
    QVERIFY(params == populatedParams());
    QVERIFY(settings == populatedSettings());
    QVERIFY(info == populatedInfo());
}

VTL_TEST_MAIN(TestRecordStreams)
#include "tst_recordstreams.moc"
