/*
 * Holds ModelCatalogue and ModelInfo against the shipped model lists and against small XML lists
 * that the tests write themselves. Each test first makes a TestEnv, because the catalogue is given
 * bare names and finds them in that folder. Some tests fill a local catalogue through load() or
 * loadSeriesFile() and look at what it then holds. The others work on the shared instance(), which
 * outlives a test: they reset it before they rely on its state and again at their end, so that no
 * models pass from one test to the next. After a reset, the next use through instance() reads
 * model.dat without a load() call.
 */
#include "core/modelcatalogue.h"
#include "common/testmain.h"
#include "core/systemparams.h"
#include "common/testenv.h"

#include <QFile>
#include <QtTest>

// The panel model catalogue: the shipped model lists and the reading rules.
class TestModelCatalogue : public QObject
{
    Q_OBJECT
private slots:
    void shippedListsCoverEveryFamilyAndSize();
    void describesAModel();
    void missingModelDatLeavesItUnloaded();
    void malformedFileKeepsEarlierModels();
    void readingRules_data();
    void readingRules();
    void lastFileWins();
    void seriesFilesStopAtTheProjectModel();

private:
    // Puts a list where the catalogue will find it by its bare name. Truncate lets a test write
    // the same name twice, as the malformed file test does, and f closes on return, so the content
    // is complete before the catalogue reads it. QVERIFY returns without a value, so the helper
    // has to be void.
    static void writeFile(const TestEnv &env, const QString &name, const QByteArray &content)
    {
        QFile f(env.path(name));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }
};

namespace {

// Each name is both copied into the test folder and read on its own. model.dat is among them, so
// the copying also provides what the shared catalogue reads later.
const char *const kSeriesFiles[] = {"model.dat", "TRQModel.dat", "NWmodel.dat", "OCmodel.dat",
                                    "IUmodel.dat", "PDmodel.dat", "UFmodel.dat", "AFmodel.dat",
                                    "MOVAmodel.dat", "EZmodel.dat", "GIOmodel.dat", "UBmodel.dat",
                                    "OHmodel.dat"};

// Wraps the Model elements in a whole document. The root can be replaced, which one reading rule
// uses to show that its name does not matter.
QByteArray modelXml(const QByteArray &models, const QByteArray &root = "VTLModel")
{
    return "<?xml version=\"1.0\"?><" + root + ">" + models + "</" + root + ">";
}

} // namespace

// Every model that the simulators, the compiler and the transfer tell apart can be chosen:
// each family token and each size class appears, with its resolution.
void TestModelCatalogue::shippedListsCoverEveryFamilyAndSize()
{
    TestEnv env;
    for (const char *name : kSeriesFiles) {
        QVERIFY2(env.copyFromProgramDir(QLatin1String(name)), name);
        // A fresh catalogue for each list, so the models of one list do not mix with those of
        // another.
        ModelCatalogue series;
        QVERIFY2(series.loadSeriesFile(QLatin1String(name)), name);
    }
    ModelCatalogue &catalogue = ModelCatalogue::instance();
    catalogue.resetForTest();
    QVERIFY(ModelCatalogue::instance().isLoaded());
    const QMap<QString, ModelInfo> &models = catalogue.models();

    // These names are looked up in the shared catalogue. The local ones of the loop above are gone
    // by now.
    const char *const required[] = {"VTL035", "VTL035H", "VTL035W01", "VTL043", "VTL070", "RMX024", "RMX028",
                                    "RMX032", "RMX035", "RMX043", "RMX043N", "RMX043S", "RMX050",
                                    "RMX050H", "RMX070", "MOVA035", "MOVA043", "MOVA070",
                                    "GX4028F", "GX4035F", "GX4043F", "GX4070F", "PD301-3.5A",
                                    "PD301-4.3A", "PD301-7.0A", "PLW035", "PLW043", "PLW050H",
                                    "PLW070", "Q7035E", "Q7043S", "Q7070E", "Q7102S", "Q7102E",
                                    "HTB043P", "HTB070P"};
    for (const char *name : required)
        QVERIFY2(models.contains(QLatin1String(name)), name);
    // No exact MWP name is asked for: one model with these letters anywhere in its name is enough.
    bool hasMwp = false;
    for (auto it = models.cbegin(); it != models.cend(); ++it)
        hasMwp = hasMwp || it.key().contains(QLatin1String("MWP"));
    QVERIFY(hasMwp);

    // The 5.0 inch size is left out because it comes in two resolutions, which the loop below
    // tells apart by name. For a size that is not listed, value() gives an empty text, which does
    // not match a model that has a resolution.
    const QMap<QString, QString> resolutionBySize = {
        {"2.4 inch", "320*240"}, {"2.8 inch", "320*240"}, {"3.2 inch", "320*240"},
        {"3.5 inch", "320*240"}, {"4.3 inch", "480*272"}, {"7.0 inch", "800*480"},
        {"10.2 inch", "800*480"}};
    for (auto it = models.cbegin(); it != models.cend(); ++it) {
        const ModelInfo &m = it.value();
        QVERIFY2(m.nColors > 0 && !m.sMemory.isEmpty() && !m.sFlash.isEmpty() && !m.sVoltage.isEmpty()
                     && m.bCom1 && m.bUsb,
                 qPrintable(it.key()));
        // The longer token has to be tried first, since "050H" also contains "050". In the other
        // order RMX050H would be held to 480*272 instead of 800*480.
        if (it.key().contains(QLatin1String("050H")))
            QCOMPARE(m.sPixels, QStringLiteral("800*480"));
        else if (it.key().contains(QLatin1String("050")))
            QCOMPARE(m.sPixels, QStringLiteral("480*272"));
        else
            QVERIFY2(resolutionBySize.value(m.sizeText()) == m.sPixels, qPrintable(it.key()));
    }
    catalogue.resetForTest();
}

void TestModelCatalogue::describesAModel()
{
    TestEnv env;
    QVERIFY(env.copyFromProgramDir(QStringLiteral("model.dat")));
    ModelCatalogue catalogue;
    QVERIFY(catalogue.load());
    // value() gives a default ModelInfo for an unknown name, so a model dropped from the list
    // shows up as wrong texts below and not as a crash.
    const ModelInfo m = catalogue.models().value(QStringLiteral("Q7070E"));
    QCOMPARE(m.sizeText(), QStringLiteral("7.0 inch"));
    QCOMPARE(m.pixels(), QStringLiteral("800*480"));
    // The display text writes the size without a trailing ".0", so 7.0 becomes "7", while
    // sizeText() keeps one decimal. The 10.2 inch model below shows that other decimals stay.
    QCOMPARE(m.displayText(), QStringLiteral("65536 Colors 7 TFT LCD"));
    // Compared with the model's own field, so the flash size in the shipped list may change
    // without touching this test.
    QCOMPARE(m.flashText(), m.sFlash + QStringLiteral("(nandFlash)"));
    QCOMPARE(m.comPortsText(), QStringLiteral("COM1/COM2/COM3"));
    QCOMPARE(m.canPortsText(), QStringLiteral("CAN1"));
    QCOMPARE(m.usbText(), QStringLiteral("USB device"));
    QCOMPARE(m.ethernetText(), QStringLiteral("Ethernet"));
    const ModelInfo small = catalogue.models().value(QStringLiteral("Q7102S"));
    QCOMPARE(small.displayText(), QStringLiteral("65536 Colors 10.2 TFT LCD"));
    QCOMPARE(small.ethernetText(), QString());

    // A default ModelInfo has no ports, and its text is empty. The flags are then set one at a
    // time to show that the slash stands between ports and not before the first: COM2 and COM3
    // without COM1 give "COM2/COM3".
    ModelInfo ports;
    QCOMPARE(ports.comPortsText(), QString());
    ports.bCom2 = true;
    QCOMPARE(ports.comPortsText(), QStringLiteral("COM2"));
    ports.bCom1 = false;
    ports.bCom3 = true;
    QCOMPARE(ports.comPortsText(), QStringLiteral("COM2/COM3"));
    ports.bCan2 = true;
    QCOMPARE(ports.canPortsText(), QStringLiteral("CAN2"));
}

void TestModelCatalogue::missingModelDatLeavesItUnloaded()
{
    TestEnv env;
    ModelCatalogue &catalogue = ModelCatalogue::instance();
    // An earlier test may have loaded the shared catalogue, and a loaded one would not show what a
    // folder without model.dat leads to.
    catalogue.resetForTest();
    QVERIFY(!ModelCatalogue::instance().isLoaded());
    QVERIFY(ModelCatalogue::instance().models().isEmpty());
    // The next use tries again.
    writeFile(env, QStringLiteral("model.dat"), modelXml("<Model name=\"A\"><Inch>7</Inch></Model>"));
    QVERIFY(ModelCatalogue::instance().isLoaded());
    QVERIFY(ModelCatalogue::instance().models().contains(QStringLiteral("A")));
    catalogue.resetForTest();
}

void TestModelCatalogue::malformedFileKeepsEarlierModels()
{
    TestEnv env;
    // The text breaks off inside B's closing Inch tag. A is already complete and stays, B is not
    // entered, and load() still reports failure.
    writeFile(env, QStringLiteral("model.dat"),
              "<VTLModel><Model name=\"A\"><Inch>4.3</Inch></Model><Model name=\"B\"><Inch>7</Inc");
    ModelCatalogue catalogue;
    // The pattern expects a debug message in quotes. It must be announced before load(), takes up
    // one message, and fails the test if none comes, so the second load below needs its own.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^\".+\"$"));
    QVERIFY(!catalogue.load());
    QVERIFY(catalogue.models().contains(QStringLiteral("A")));
    QVERIFY(!catalogue.models().contains(QStringLiteral("B")));

    writeFile(env, QStringLiteral("model.dat"), "not xml at all");
    // A new catalogue is needed here, as the first one still holds A.
    ModelCatalogue other;
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^\".+\"$"));
    QVERIFY(!other.load());
    QVERIFY(other.models().isEmpty());
}

void TestModelCatalogue::readingRules_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("sizeText");
    QTest::addColumn<int>("colors");
    QTest::addColumn<QString>("comPorts");
    QTest::addColumn<QString>("pixels");
    QTest::newRow("no inch, no colours")
        << modelXml("<Model name=\"X\"><Pixels>800*480</Pixels></Model>") << "X" << "0.0 inch" << 0 << ""
        << "800*480";
    QTest::newRow("true in any case")
        << modelXml("<Model name=\"X\"><COM1>TRUE</COM1><COM2>True</COM2><COM3>true</COM3></Model>") << "X"
        << "0.0 inch" << 0 << "COM1/COM2/COM3" << "";
    QTest::newRow("1 and yes are not true")
        << modelXml("<Model name=\"X\"><COM1>1</COM1><COM2>yes</COM2><COM3>false</COM3></Model>") << "X"
        << "0.0 inch" << 0 << "" << "";
    QTest::newRow("any root, any depth")
        << modelXml("<Series><Model name=\"X\"><Inch>4.3</Inch><Colors>65536</Colors></Model></Series>",
                    "Whatever")
        << "X" << "4.3 inch" << 65536 << "" << "";
    QTest::newRow("not numbers") << modelXml("<Model name=\"X\"><Inch>big</Inch><Colors>many</Colors></Model>")
                                 << "X" << "0.0 inch" << 0 << "" << "";
    QTest::newRow("empty child sets nothing")
        << modelXml("<Model name=\"X\"><Pixels></Pixels><Inch/><Colors>256</Colors></Model>") << "X"
        << "0.0 inch" << 256 << "" << "";
    // An unknown element is passed over, but not what is inside it: the Inch within Note still
    // sets the model's size to 5.0.
    QTest::newRow("unknown children ignored")
        << modelXml("<Model name=\"X\"><Note><Inch>5</Inch></Note><Extra>1</Extra></Model>") << "X"
        << "5.0 inch" << 0 << "" << "";
    // A model without a name is kept under the empty key.
    QTest::newRow("no name") << modelXml("<Model><Inch>3.5</Inch></Model>") << "" << "3.5 inch" << 0 << ""
                             << "";
}

void TestModelCatalogue::readingRules()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, name);
    QFETCH(QString, sizeText);
    QFETCH(int, colors);
    QFETCH(QString, comPorts);
    QFETCH(QString, pixels);
    TestEnv env;
    writeFile(env, QStringLiteral("list.dat"), xml);
    ModelCatalogue catalogue;
    QVERIFY(catalogue.loadSeriesFile(QStringLiteral("list.dat")));
    // Comparing the whole key list also catches a second model entered by mistake.
    QCOMPARE(catalogue.models().keys(), QStringList{name});
    const ModelInfo m = catalogue.models().value(name);
    QCOMPARE(m.sizeText(), sizeText);
    QCOMPARE(m.nColors, colors);
    QCOMPARE(m.comPortsText(), comPorts);
    QCOMPARE(m.pixels(), pixels);
    // Reading a list through loadSeriesFile() does not count as having loaded the catalogue, even
    // when it succeeds.
    QVERIFY(!catalogue.isLoaded());
}

void TestModelCatalogue::lastFileWins()
{
    TestEnv env;
    // X stands twice in one list, so the rule is checked within a file, where 5 replaces 4.3, and
    // then across files, where 7 replaces 5.
    writeFile(env, QStringLiteral("a.dat"), modelXml("<Model name=\"X\"><Inch>4.3</Inch></Model>"
                                                     "<Model name=\"X\"><Inch>5</Inch></Model>"));
    writeFile(env, QStringLiteral("b.dat"), modelXml("<Model name=\"X\"><Inch>7</Inch></Model>"));
    ModelCatalogue catalogue;
    QVERIFY(catalogue.loadSeriesFile(QStringLiteral("a.dat")));
    QCOMPARE(catalogue.models().value(QStringLiteral("X")).dInch, 5.0);
    QVERIFY(catalogue.loadSeriesFile(QStringLiteral("b.dat")));
    QCOMPARE(catalogue.models().value(QStringLiteral("X")).dInch, 7.0);
    QCOMPARE(catalogue.models().size(), 1);
    QVERIFY(!catalogue.loadSeriesFile(QStringLiteral("missing.dat")));
}

void TestModelCatalogue::seriesFilesStopAtTheProjectModel()
{
    TestEnv env;
    // model.dat does not know PX, so the series lists have to be read to find it.
    writeFile(env, QStringLiteral("model.dat"), modelXml("<Model name=\"A\"/>"));
    writeFile(env, QStringLiteral("PDmodel.dat"), modelXml("<Model name=\"PX\"><Inch>4.3</Inch></Model>"));
    // PX stands here too, with another size. Had reading gone on past PDmodel.dat, PX would be 7
    // inches instead of 4.3 and M would be present.
    writeFile(env, QStringLiteral("MOVAmodel.dat"),
              modelXml("<Model name=\"PX\"><Inch>7</Inch></Model><Model name=\"M\"/>"));
    ModelCatalogue &catalogue = ModelCatalogue::instance();
    catalogue.resetForTest();
    SystemParams params;
    params.sModelName = QStringLiteral("PX");
    loadModelFilesForProject(params);
    QCOMPARE(catalogue.models().value(QStringLiteral("PX")).dInch, 4.3);
    QVERIFY(!catalogue.models().contains(QStringLiteral("M")));
    // A model that no file knows reads them all and stays unknown.
    params.sModelName = QStringLiteral("nowhere");
    loadModelFilesForProject(params);
    QVERIFY(catalogue.models().contains(QStringLiteral("M")));
    QVERIFY(!catalogue.models().contains(params.sModelName));
    catalogue.resetForTest();
}

VTL_TEST_MAIN(TestModelCatalogue)
#include "tst_modelcatalogue.moc"
