// What the studio decides from a model name: every model of the shipped catalogue, and the
// limits a download is held against.
#include "core/modelcatalogue.h"
#include "core/panelmodel.h"
#include "common/testenv.h"
#include "common/testmain.h"

#include <QtTest>

// The size column travels through QVariant, which needs the type declared as a metatype. The macro
// specialises a Qt template, so it has to stand outside the unnamed namespace below.
Q_DECLARE_METATYPE(PanelModel::Size)

namespace {

using Size = PanelModel::Size;

// The expected answers for one model. The rows are plain braced lists, so the order of the members
// is the order of the values, and with six bools in a row the compiler will not notice two that
// are swapped or a member put in between. A new member needs a value in every row, a column in
// catalogueModels_data() and a check in catalogueModels().
struct PanelModelRow
{
    const char *model;
    // 0 is the VTL models and also the answer for a name that no series rule takes. Every other
    // value counts as the new platform.
    int series;
    Size size;
    // True for 10.2 inch as well as for 7.0 inch; this is the class that most of the limits
    // follow.
    bool sevenInch;
    // Goes by the name's token and not by the size: RMX035 is small, PD301-3.5A is not, though
    // both are 3.5 inch.
    bool small;
    // Not tied to a small screen: in this table it is true for the 7.0 and 10.2 inch models and
    // for the 050H ones.
    bool smallDrivers;          // USB and the compile
    // Differs from the flag above for the 050H models, which are true there and false here.
    bool smallSerialDrivers;
    // The 7.0 inch models without the 10.2 inch ones.
    bool sevenInchAlone;
    // True for 7.0 inch and 050H, false for 10.2 inch.
    bool oneDataDisplayPicture;
    QList<int> panelCodes;          // USB model check; empty: not checked
    // Each inner list is one group of codes. VTL035H is the one with two: 'f' first, then the
    // group it shares with VTL035. The letters are stored as their character values, so 'd', 'h'
    // and 'i' are 100, 104 and 105, the numbers that VTL035 has in panelCodes.
    QList<QList<int>> serialCodes;  // serial model check, in the order tried
    // Does not follow from the size: RMX050 and PLW050 take the small font, MOVA050 of the same
    // size does not.
    bool smallFont;
};

// Every model of model.dat and of the series files.
const PanelModelRow kPanelModels[] = {
    {"VTL035", 0, Size::Inch3_5, false, true, false, false, false, false, {100, 104, 105}, {{'d', 'h', 'i'}}, true},
    {"VTL035W01", 0, Size::Inch3_5, false, true, false, false, false, false, {100, 104, 105}, {{'d', 'h', 'i'}}, true},
    {"VTL035H", 0, Size::Inch3_5, false, true, false, false, false, false, {100, 104, 105}, {{'f'}, {'d', 'h', 'i'}}, true},
    {"VTL043", 0, Size::Inch4_3, false, false, false, false, false, false, {110}, {{'n'}}, true},
    {"VTL070", 0, Size::Inch7_0, true, false, true, true, true, true, {115}, {{'s'}}, false},
    {"RMX024", 1, Size::Inch2_4, false, true, false, false, false, false, {18}, {}, true},
    {"RMX028", 1, Size::Inch2_8, false, true, false, false, false, false, {19}, {}, true},
    {"RMX032", 1, Size::Inch3_2, false, true, false, false, false, false, {10}, {}, true},
    {"RMX035", 1, Size::Inch3_5, false, true, false, false, false, false, {10, 12, 14}, {{'d', 'h', 'i'}}, true},
    {"RMX043", 1, Size::Inch4_3, false, false, false, false, false, false, {11}, {{'n'}}, true},
    {"RMX050", 1, Size::Inch5_0, false, false, false, false, false, false, {16}, {}, true},
    {"RMX050H", 1, Size::Inch5_0H, false, false, true, false, false, true, {17}, {}, false},
    {"RMX070", 1, Size::Inch7_0, true, false, true, true, true, true, {15}, {{'s'}}, false},
    {"RMX043N", 1, Size::Inch4_3, false, false, false, false, false, false, {11}, {{'n'}}, true},
    {"RMX043S", 1, Size::Inch4_3, false, false, false, false, false, false, {11}, {{'n'}}, true},
    {"MWP043", 1, Size::Inch4_3, false, false, false, false, false, false, {11}, {{'n'}}, true},
    {"MWP070", 1, Size::Inch7_0, true, false, true, true, true, true, {}, {{'s'}}, false},
    {"MOVA024", 2, Size::Inch2_4, false, true, false, false, false, false, {18}, {}, true},
    {"MOVA028", 2, Size::Inch2_8, false, true, false, false, false, false, {19}, {}, true},
    {"MOVA032", 2, Size::Inch3_2, false, true, false, false, false, false, {10}, {}, true},
    {"MOVA035", 2, Size::Inch3_5, false, true, false, false, false, false, {10, 12, 14}, {{'d', 'h', 'i'}}, true},
    {"MOVA043", 2, Size::Inch4_3, false, false, false, false, false, false, {11}, {{'n'}}, true},
    {"MOVA050", 2, Size::Inch5_0, false, false, false, false, false, false, {}, {}, false},
    {"MOVA050H", 2, Size::Inch5_0H, false, false, true, false, false, true, {}, {}, false},
    {"MOVA070", 2, Size::Inch7_0, true, false, true, true, true, true, {}, {{'s'}}, false},
    {"GX4028F", 3, Size::Inch2_8, false, true, false, false, false, false, {19}, {}, true},
    {"GX4035F", 3, Size::Inch3_5, false, true, false, false, false, false, {10, 12, 14}, {{'d', 'h', 'i'}}, true},
    {"GX4043F", 3, Size::Inch4_3, false, false, false, false, false, false, {11}, {{'n'}}, true},
    {"GX4070F", 3, Size::Inch7_0, true, false, true, true, true, true, {}, {{'s'}}, false},
    {"PD301-3.5A", 4, Size::Inch3_5, false, false, false, false, false, false, {}, {}, true},
    {"PD301-4.3A", 4, Size::Inch4_3, false, false, false, false, false, false, {}, {}, true},
    {"PD301-7.0A", 4, Size::Inch7_0, true, false, true, true, true, true, {15}, {{'s'}}, false},
    {"PLW024", 5, Size::Inch2_4, false, true, false, false, false, false, {18}, {}, true},
    {"PLW028", 5, Size::Inch2_8, false, true, false, false, false, false, {19}, {}, true},
    {"PLW032", 5, Size::Inch3_2, false, true, false, false, false, false, {10}, {}, true},
    {"PLW035", 5, Size::Inch3_5, false, true, false, false, false, false, {10, 12, 14}, {{'d', 'h', 'i'}}, true},
    {"PLW043", 5, Size::Inch4_3, false, false, false, false, false, false, {11}, {{'n'}}, true},
    {"PLW050", 5, Size::Inch5_0, false, false, false, false, false, false, {}, {}, true},
    {"PLW050H", 5, Size::Inch5_0H, false, false, true, false, false, true, {}, {}, false},
    {"PLW070", 5, Size::Inch7_0, true, false, true, true, true, true, {}, {{'s'}}, false},
    {"PLW043N", 5, Size::Inch4_3, false, false, false, false, false, false, {11}, {{'n'}}, true},
    {"Q7035E", 6, Size::Inch3_5, false, true, false, false, false, false, {10, 12, 14}, {{'d', 'h', 'i'}}, true},
    {"Q7043S", 6, Size::Inch4_3, false, false, false, false, false, false, {11}, {{'n'}}, true},
    {"Q7043E", 6, Size::Inch4_3, false, false, false, false, false, false, {11}, {{'n'}}, true},
    {"Q7070S", 6, Size::Inch7_0, true, false, true, true, true, true, {}, {{'s'}}, false},
    {"Q7070E", 6, Size::Inch7_0, true, false, true, true, true, true, {}, {{'s'}}, false},
    {"Q7102S", 6, Size::Inch10_2, true, false, true, true, false, false, {}, {{'s'}}, false},
    {"Q7102E", 6, Size::Inch10_2, true, false, true, true, false, false, {}, {{'s'}}, false},
    {"HTB043P", 7, Size::Inch4_3, false, false, false, false, false, false, {11}, {{'n'}}, true},
    {"HTB070P", 7, Size::Inch7_0, true, false, true, true, true, true, {}, {{'s'}}, false},
};

// The lists whose models the table above must match exactly. A list that is not named here is not
// compared with the table.
const char *const kShippedModelLists[] = {"model.dat", "TRQModel.dat", "NWmodel.dat", "OCmodel.dat", "IUmodel.dat",
                                    "PDmodel.dat", "UFmodel.dat", "AFmodel.dat", "MOVAmodel.dat", "EZmodel.dat",
                                    "GIOmodel.dat", "UBmodel.dat", "OHmodel.dat"};

} // namespace

// Checks PanelModel from several sides: the table gives every shipped model its full set of
// answers, made-up names show which token each rule goes by and which one wins, and the limits are
// compared once more as plain numbers. Each slot with a _data partner runs once for every row of
// that partner.
class TestPanelModel : public QObject
{
    Q_OBJECT
private slots:
    // A model the catalogue gains must be given its answers here first.
    void theTableHoldsEveryCatalogueModel()
    {
        TestEnv env;
        QStringList shipped;
        for (const char *file : kShippedModelLists) {
            QVERIFY2(env.copyFromProgramDir(QLatin1String(file)), file);
            // A new catalogue for each list, so that keys() gives the names of this list alone.
            ModelCatalogue catalogue;
            QVERIFY2(catalogue.loadSeriesFile(QLatin1String(file)), file);
            shipped << catalogue.models().keys();
        }
        // A model may stand in more than one list. The table's own names are not reduced in this
        // way, so a model entered there twice fails the comparison.
        shipped.removeDuplicates();
        QStringList tabled;
        for (const PanelModelRow &e : kPanelModels)
            tabled << QLatin1String(e.model);
        // The lists are compared element by element, so both must be in the same order. The check
        // works both ways: it fails for a shipped model without a row and for a row whose model is
        // in no list.
        shipped.sort();
        tabled.sort();
        QCOMPARE(tabled, shipped);
    }

    void catalogueModels_data()
    {
        // The columns must come in the order and with the types of the values streamed in below,
        // because Qt Test matches them by position.
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("series");
        QTest::addColumn<Size>("size");
        QTest::addColumn<bool>("sevenInch");
        QTest::addColumn<bool>("small");
        QTest::addColumn<bool>("smallDrivers");
        QTest::addColumn<bool>("smallSerialDrivers");
        QTest::addColumn<bool>("sevenInchAlone");
        QTest::addColumn<bool>("oneDataDisplayPicture");
        QTest::addColumn<QList<int>>("panelCodes");
        QTest::addColumn<QList<QList<int>>>("serialCodes");
        QTest::addColumn<bool>("smallFont");
        for (const PanelModelRow &e : kPanelModels)
            QTest::newRow(e.model) << QString::fromLatin1(e.model) << e.series << e.size << e.sevenInch << e.small
                                   << e.smallDrivers << e.smallSerialDrivers << e.sevenInchAlone
                                   << e.oneDataDisplayPicture << e.panelCodes << e.serialCodes << e.smallFont;
    }

    void catalogueModels()
    {
        QFETCH(QString, model);
        QFETCH(int, series);
        QFETCH(Size, size);
        QFETCH(bool, sevenInch);
        QFETCH(bool, small);
        QFETCH(bool, smallDrivers);
        QCOMPARE(PanelModel::series(model), series);
        // The platform has no column of its own; it follows from the series, where 0 alone is the
        // old one.
        QCOMPARE(PanelModel::isNewPlatform(model), series != 0);
        QCOMPARE(PanelModel::size(model), size);
        QCOMPARE(PanelModel::isSevenInchGroup(model), sevenInch);
        QCOMPARE(PanelModel::isSmallScreen(model), small);
        QCOMPARE(PanelModel::takesSmallDrivers(model), smallDrivers);
        QFETCH(bool, sevenInchAlone);
        QFETCH(bool, oneDataDisplayPicture);
        QFETCH(QList<int>, panelCodes);
        QFETCH(QList<QList<int>>, serialCodes);
        QCOMPARE(PanelModel::isSevenInch(model), sevenInchAlone);
        QCOMPARE(PanelModel::dataDisplayIsOnePicture(model), oneDataDisplayPicture);
        // The platform is passed in beside the name and decides between sets of codes: VTL035
        // gives 100, 104, 105 and RMX035 gives 10, 12, 14.
        QCOMPARE(PanelModel::panelCodes(model, series != 0), panelCodes);
        // Takes the name alone, so VTL035 and RMX035 get the same group here although their codes
        // above differ.
        QCOMPARE(PanelModel::serialPanelCodes(model), serialCodes);
        QFETCH(bool, smallFont);
        QCOMPARE(PanelModel::takesSmallFont(model), smallFont);
        QFETCH(bool, smallSerialDrivers);
        QCOMPARE(PanelModel::takesSmallSerialDrivers(model), smallSerialDrivers);
        // The limits follow the classes, not the size; the memory a screen's controls may take
        // is less when the project collects history data.
        for (const bool dataLogs : {false, true}) {
            const PanelModel::Limits l = PanelModel::limits(model, dataLogs);
            QCOMPARE(l.screens, sevenInch ? 67 : 200);
            QCOMPARE(l.macroImage, sevenInch ? qint64(149504) : qint64(524288));
            // 0 stands for no limit, not for no room.
            QCOMPARE(l.sheetPictures, small ? qint64(3211264) : qint64(0));
            QCOMPARE(l.controlPictures, small ? qint64(3735552) : qint64(0));
            QCOMPARE(l.compressedScreen, 524288u);
            QCOMPARE(l.historyMemory, sevenInch ? qint64(524288) : qint64(2097152));
            // Data logs take 524288 bytes off either class: 1507328 becomes 983040 for the large
            // panels, 2162688 becomes 1638400 for the others.
            QCOMPARE(l.screenControlBytes, sevenInch ? (dataLogs ? 983040u : 1507328u) : (dataLogs ? 1638400u : 2162688u));
            // For the large panels the raw USB figure is 65536 above the one before, with and
            // without data logs. For the others the two are equal.
            QCOMPARE(l.rawScreenControlsUsb,
                     sevenInch ? (dataLogs ? qint64(1048576) : qint64(1572864)) : (dataLogs ? qint64(1638400) : qint64(2162688)));
            // Large panels have the same figure as over USB. The others have less, and data logs
            // cost them more here: 1638400 falls to 589824, which is 1048576 less.
            QCOMPARE(l.rawScreenControlsSerial,
                     sevenInch ? (dataLogs ? qint64(1048576) : qint64(1572864)) : (dataLogs ? qint64(589824) : qint64(1638400)));
        }
    }

    // Each rule is its own table of name tokens, tried in its own order; where a name's first
    // size token is another than the rule's, the rule's tokens decide.
    void rulesGoByTheirOwnTokens_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("large");
        QTest::addColumn<bool>("small");
        QTest::addColumn<bool>("smallDrivers");
        QTest::addColumn<bool>("smallSerialDrivers");
        QTest::addColumn<bool>("smallFont");
        QTest::addColumn<QList<QList<int>>>("serialCodes");
        // A bare {} has no type that could be streamed into the column, hence a named empty list.
        const QList<QList<int>> none;
        // Two tokens in one name: 070 makes it large and 035 makes it small, so both classes hold
        // at once. The serial codes try 035 first and give its group, not the {'s'} of 070.
        QTest::newRow("035 and 070") << "X035-070" << true << true << true << true << true << QList<QList<int>>{{'d', 'h', 'i'}};
        // The written 7.0 makes it large, while the small font and the serial codes come from 043.
        QTest::newRow("043 and 7.0") << "X043-7.0" << true << false << true << true << true << QList<QList<int>>{{'n'}};
        // The written form counts for the small font but not for the small screen or the serial
        // codes, which know 035. PD301-3.5A in the table above gets its answers in this way.
        QTest::newRow("written 3.5") << "X3.5" << false << false << false << false << true << none;
        QTest::newRow("written 4.3") << "X4.3" << false << false << false << false << true << none;
        // size() recognises 2.4, yet none of these rules does.
        QTest::newRow("written 2.4") << "X2.4" << false << false << false << false << false << none;
        // Unlike Q7102 below, the written 10.2 does not make a panel large.
        QTest::newRow("written 10.2") << "X10.2" << false << false << false << false << false << none;
        // The one token that gives the small drivers without the small serial drivers.
        QTest::newRow("050H") << "X050H" << false << false << true << false << false << none;
        QTest::newRow("written 5.0H") << "X5.0H" << false << false << true << false << false << none;
        QTest::newRow("Q7102") << "Q7102" << true << false << true << true << false << QList<QList<int>>{{'s'}};
        QTest::newRow("written 7.0") << "X7.0" << true << false << true << true << false << QList<QList<int>>{{'s'}};
        QTest::newRow("024") << "X024" << false << true << false << false << true << none;
    }

    void rulesGoByTheirOwnTokens()
    {
        QFETCH(QString, model);
        QFETCH(bool, large);
        QFETCH(bool, small);
        QFETCH(bool, smallDrivers);
        QFETCH(bool, smallSerialDrivers);
        QFETCH(bool, smallFont);
        QFETCH(QList<QList<int>>, serialCodes);
        QCOMPARE(PanelModel::isSevenInchGroup(model), large);
        QCOMPARE(PanelModel::isSmallScreen(model), small);
        QCOMPARE(PanelModel::takesSmallDrivers(model), smallDrivers);
        QCOMPARE(PanelModel::takesSmallSerialDrivers(model), smallSerialDrivers);
        QCOMPARE(PanelModel::takesSmallFont(model), smallFont);
        QCOMPARE(PanelModel::serialPanelCodes(model), serialCodes);
        // The limits go by the large class even when the name is also small: X035-070 gets 67
        // screens.
        QCOMPARE(PanelModel::limits(model, false).screens, large ? 67 : 200);
    }

    // Names outside the catalogue: the first size token wins, sizes may be written out.
    void namesOutsideTheCatalogue_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<Size>("size");
        QTest::newRow("035 before 043") << "X035-043" << Size::Inch3_5;
        // "050" is contained in "050H", so the longer token has to be tried first or this name
        // would come out as plain 5.0 inch.
        QTest::newRow("050H before 050") << "X050H" << Size::Inch5_0H;
        QTest::newRow("written 5.0H") << "X5.0H" << Size::Inch5_0H;
        QTest::newRow("written 5.0") << "X5.0" << Size::Inch5_0;
        QTest::newRow("written 2.4") << "X2.4" << Size::Inch2_4;
        QTest::newRow("written 2.8") << "X2.8" << Size::Inch2_8;
        QTest::newRow("written 3.2") << "X3.2" << Size::Inch3_2;
        QTest::newRow("045") << "X045" << Size::Inch4_5;
        QTest::newRow("written 4.5") << "X4.5" << Size::Inch4_5;
        // The whole Q7102 is needed for 10.2 inch; its first letters are not enough.
        QTest::newRow("Q71 alone") << "Q7100" << Size::Unknown;
        // A known series does not supply a size: MOVA100 belongs to series 2 and its size is still
        // unknown.
        QTest::newRow("no size") << "MOVA100" << Size::Unknown;
        QTest::newRow("empty") << "" << Size::Unknown;
        // Neither the lower-case q7102 nor the digits 102 alone are taken for a size.
        QTest::newRow("case counts") << "rmxq7102" << Size::Unknown;
        // The catalogue's size texts, as the project keeps them.
        QTest::newRow("size text 7.0") << "7.0 inch" << Size::Inch7_0;
        QTest::newRow("size text 10.2") << "10.2 inch" << Size::Inch10_2;
        QTest::newRow("size text 5.0") << "5.0 inch" << Size::Inch5_0;
        QTest::newRow("size text 3.5") << "3.5 inch" << Size::Inch3_5;
    }

    void namesOutsideTheCatalogue()
    {
        QFETCH(QString, model);
        QFETCH(Size, size);
        QCOMPARE(PanelModel::size(model), size);
        // Holds for every name here, unknown sizes included: the answer is true for 7.0 inch and
        // nothing else, so "10.2 inch" gives false.
        QCOMPARE(PanelModel::isSevenInch(model), size == Size::Inch7_0);
    }

    void seriesTokens_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("series");
        // PLW stands first in the name and RMX still wins, so the order of the rules decides and
        // not the position in the text.
        QTest::newRow("RMX before PLW") << "PLW-RMX" << 1;
        QTest::newRow("MOVA") << "MOVA100" << 2;
        // The GX4 models are recognised together with their size, as in GX4043F. With 050, which
        // is not among them, the name falls back to series 0.
        QTest::newRow("GX4 without its size") << "GX4050F" << 0;
        QTest::newRow("Q7 alone") << "Q7" << 6;
        QTest::newRow("lower case") << "rmx043" << 0;
    }

    void seriesTokens()
    {
        QFETCH(QString, model);
        QFETCH(int, series);
        QCOMPARE(PanelModel::series(model), series);
    }

    // Each figure for a large and an other panel, with and without data logs: values that all
    // differ, so a swap shows.
    void limits_data()
    {
        // catalogueModels() works out its expected limits from the class flags. Here they are
        // written out for each row, so a mistake in those conditions cannot hide one in the
        // limits.
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("dataLogs");
        QTest::addColumn<int>("screens");
        QTest::addColumn<qint64>("macroImage");
        QTest::addColumn<qint64>("sheetPictures");
        QTest::addColumn<qint64>("controlPictures");
        QTest::addColumn<quint32>("screenControlBytes");
        QTest::addColumn<qint64>("rawUsb");
        QTest::addColumn<qint64>("rawSerial");
        QTest::addColumn<qint64>("historyMemory");
        QTest::newRow("7 inch") << "RMX070" << false << 67 << qint64(149504) << qint64(0) << qint64(0) << 1507328u
                                << qint64(1572864) << qint64(1572864) << qint64(524288);
        // A VTL model with the same limits as an RMX one: the large class counts, not the series
        // or the platform.
        QTest::newRow("7 inch, data logs") << "VTL070" << true << 67 << qint64(149504) << qint64(0) << qint64(0)
                                           << 983040u << qint64(1048576) << qint64(1048576) << qint64(524288);
        QTest::newRow("10.2 inch") << "Q7102S" << false << 67 << qint64(149504) << qint64(0) << qint64(0) << 1507328u
                                   << qint64(1572864) << qint64(1572864) << qint64(524288);
        // Neither large nor small: the larger general figures apply, but there is no limit on the
        // pictures.
        QTest::newRow("4.3 inch") << "VTL043" << false << 200 << qint64(524288) << qint64(0) << qint64(0) << 2162688u
                                  << qint64(2162688) << qint64(1638400) << qint64(2097152);
        QTest::newRow("4.3 inch, data logs") << "RMX043" << true << 200 << qint64(524288) << qint64(0) << qint64(0)
                                             << 1638400u << qint64(1638400) << qint64(589824) << qint64(2097152);
        // The small class adds the two picture limits and leaves the other figures as for 4.3
        // inch.
        QTest::newRow("3.5 inch") << "RMX035" << false << 200 << qint64(524288) << qint64(3211264) << qint64(3735552)
                                  << 2162688u << qint64(2162688) << qint64(1638400) << qint64(2097152);
        // Not a small screen: no whole-file limits, whatever its size.
        QTest::newRow("3.5 inch written out") << "PD301-3.5A" << true << 200 << qint64(524288) << qint64(0)
                                              << qint64(0) << 1638400u << qint64(1638400) << qint64(589824) << qint64(2097152);
        // The written 7.0 counts as large, whereas the written 3.5 above does not count as small.
        QTest::newRow("7.0 inch written out") << "PD301-7.0A" << true << 67 << qint64(149504) << qint64(0) << qint64(0)
                                              << 983040u << qint64(1048576) << qint64(1048576) << qint64(524288);
    }

    void limits()
    {
        QFETCH(QString, model);
        QFETCH(bool, dataLogs);
        QFETCH(int, screens);
        QFETCH(qint64, macroImage);
        QFETCH(qint64, sheetPictures);
        QFETCH(qint64, controlPictures);
        QFETCH(quint32, screenControlBytes);
        QFETCH(qint64, rawUsb);
        QFETCH(qint64, rawSerial);
        QFETCH(qint64, historyMemory);
        const PanelModel::Limits l = PanelModel::limits(model, dataLogs);
        QCOMPARE(l.screens, screens);
        QCOMPARE(l.macroImage, macroImage);
        QCOMPARE(l.sheetPictures, sheetPictures);
        QCOMPARE(l.controlPictures, controlPictures);
        // The same for every panel, with or without data logs, so it has no column.
        QCOMPARE(l.compressedScreen, 524288u);
        QCOMPARE(l.screenControlBytes, screenControlBytes);
        QCOMPARE(l.rawScreenControlsUsb, rawUsb);
        QCOMPARE(l.rawScreenControlsSerial, rawSerial);
        QCOMPARE(l.historyMemory, historyMemory);
    }
};

VTL_TEST_GUILESS_MAIN(TestPanelModel)
#include "tst_panelmodel.moc"
