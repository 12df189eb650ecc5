/*
 * Checks what freshly built project records hold, and how colours convert to and from texts,
 * packed numbers, style sheets and the shared combo boxes. The record tests construct an object
 * and compare its fields with literals, so a changed initialiser shows as a failed comparison. The
 * colour tests are mostly table driven: a slot ending in _data fills rows, and QtTest runs the
 * slot of the same name once per row. Some tests flip the global englishUi and put it back,
 * because later tests in the same process see the same flag. The moc file is included last, since
 * the Q_OBJECT class lives in this source file.
 */
#include "core/colortext.h"
#include "common/testmain.h"
#include "core/defaultpasswords.h"
#include "core/globals.h"
#include "core/projectinfo.h"
#include "core/systemparams.h"
#include "core/systemsettings.h"
#include "core/trendrecords.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMetaType>
#include <QtTest>

// Defaults of the project records and the colour texts with the shared combo boxes.
class TestRecords : public QObject
{
    Q_OBJECT
private slots:
    void systemParamsDefaults();
    void languageNameFollowsTheInterface();
    void settingsDefaults();
    void memberRecordsBuiltAlone();
    void trendRecordDefaults();
    void projectInfoDefaults();
    void stringToColor_data();
    void stringToColor();
    void colorToStringDropsAlpha();
    void panelColorPacksRedLow();
    void swatchColor_data();
    void swatchColor();
    void fillPatternCombo();
    void fillFontSizeCombo_data();
    void fillFontSizeCombo();
};

void TestRecords::systemParamsDefaults()
{
    const SystemParams p;
    // Names count from 1 and the array from 0. User n starts with the first n levels set: for
    // user3, k = 0, 1 and 2 are true and 3 to 7 are false.
    for (int n = 1; n <= 8; ++n) {
        const LegacyUser &user = p.users[n - 1];
        QCOMPARE(user.sName, QStringLiteral("user%1").arg(n));
        QVERIFY(!user.bEnabled);
        // Just the length is compared, so the password text can change without touching this test
        // as long as it keeps four characters.
        QCOMPARE(user.sPassword.size(), 4);
        for (int k = 0; k < 8; ++k)
            QCOMPARE(user.levels[k], k < n);
    }
    // The count and both ends pin the list; the eleven names between them are not compared.
    QCOMPARE(p.modelFiles.size(), 13);
    QCOMPARE(p.modelFiles.first(), QStringLiteral("model.dat"));
    QCOMPARE(p.modelFiles.last(), QStringLiteral("OHmodel.dat"));
    QCOMPARE(p.textDefaults, QStringList({"0", "255+255+255", "0+0+0", "宋体", "10", "0", "0", "0"}));
    // The loop below runs to the record's own constant, so this table needs at least
    // kLegacyFlagCount entries; raise the constant and the table has to grow with it. Entry 3 is
    // 10, so the flags are small numbers and not plain booleans.
    const qint8 flags[] = {0, 0, 1, 10, 0, 1, 0, 0, 0, 0, 1, 0, 1, 1, 0, 0, 0, 1, 0, 0,
                           0, 0, 0, 1, 0, 0, 1, 1, 1, 1, 0, 0, 0, 1};
    for (int i = 0; i < SystemParams::kLegacyFlagCount; ++i)
        QCOMPARE(p.legacyFlags[i], flags[i]);
    QCOMPARE(p.cSpareColor1, QColor(0, 0, 0));
    QCOMPARE(p.cSpareColor2, QColor(255, 0, 0));
    QCOMPARE(p.nPanelWidth, 800);
    QCOMPARE(p.nPanelHeight, 600);
    QCOMPARE(p.nScreenWidth, 800);
    QCOMPARE(p.nScreenHeight, 480);
    QCOMPARE(p.nOrientation, 1);
    // QCOMPARE wants the same type on both sides, hence the cast of the literal here and in
    // similar checks.
    QCOMPARE(p.nLanguageCount, qint16(6));
    QCOMPARE(p.sIpAddress, QStringLiteral("0.0.0.0"));
    QCOMPARE(p.sIpPort, QStringLiteral("8000"));
    QVERIFY(p.plcLinks.isEmpty() && p.linkSettings.isEmpty() && p.initMacros.isEmpty()
            && p.globalMacros.isEmpty() && p.variables.isEmpty());
    // The macro list is empty, and value(0) then returns a default-built macro instead of failing
    // as at(0) would. That gives the default control address of a macro.
    QCOMPARE(p.globalMacros.value(0).controlAddr.sShowAddr, QStringLiteral("LB0"));

    const PlcLink link;
    QCOMPARE(link.nBaudRate, 9600);
    QCOMPARE(link.sIpAddress, QStringLiteral("192.168.1.1"));
    QCOMPARE(link.nIpPort, 12345);
}

void TestRecords::languageNameFollowsTheInterface()
{
    // The language name is chosen while the record is being constructed, so each check builds a
    // new SystemParams after the flag has been set. An existing record would not show the change.
    const bool old = englishUi;
    englishUi = false;
    QCOMPARE(SystemParams().languageNames, QVector<QString>{QStringLiteral("中文")});
    englishUi = true;
    QCOMPARE(SystemParams().languageNames, QVector<QString>{QStringLiteral("Chinese")});
    englishUi = old;
}

void TestRecords::settingsDefaults()
{
    const SystemSettings s;
    QCOMPARE(s.vUserPWD, DefaultPasswords::userLevels());
    QCOMPARE(s.vUserPWD.size(), 8);
    // userLevel counts from 1, so the first entry of the list belongs to level 1 and not level 0.
    QCOMPARE(s.vUserPWD.first(), DefaultPasswords::userLevel(1));
    QVERIFY(s.vRecipe.isEmpty() && s.vHisdatalog.isEmpty() && s.vDataTrans.isEmpty());
    // Both screen lists are empty inside the settings, although a BitAlarmProperty built alone
    // starts with one entry in each.
    QVERIFY(s.bitAlarm.vAlarm.isEmpty() && s.bitAlarm.vJumpScreen.isEmpty() && s.bitAlarm.vBackScreen.isEmpty());
    QVERIFY(s.condAlarm.vAlarm.isEmpty() && s.mullanproperty.vLanguageName.isEmpty());
    // isEmpty is true for a null string as well, so the two checks together ask for an empty text
    // that is not null, while the three texts below must be null. QDataStream encodes the two
    // differently, so swapping one for the other would change the bytes a record writes.
    QVERIFY(!s.m_strModelName.isNull() && s.m_strModelName.isEmpty());
    QVERIFY(s.sReserved1.isNull() && s.sPWD.isNull() && s.sFirstScene.isNull());
    QCOMPARE(s.nScreensaver, 1);
    QCOMPARE(s.nFlickFqc, 10);
    QCOMPARE(s.bTouchVoice, true);
    QCOMPARE(s.nInitTime, 1);
    QCOMPARE(s.nDefautUser, 1);
    QCOMPARE(s.m_nCloudIndex, 0);
    QCOMPARE(s.mullanproperty.m_nLanNum, 6);
    QCOMPARE(s.condAlarm.nLanCount, 0);
    QCOMPARE(s.bitAlarm.nLanCount, 1);
    QCOMPARE(s.clock.writeSync.nTimeInterval, 60);

    // Every default address is internal, with the text LW0 or LB0.
    const QVector<QPair<PlcAddress, QString>> addresses = {
        {s.bitAlarm.sReadAddr, "LB0"},         {s.condAlarm.sReadAddr, "LW0"},
        {s.panelStatus.sSceneAddr, "LW0"},     {s.panelStatus.sRecipeAddr, "LW0"},
        {s.panelStatus.sUserLevelAddr, "LW0"}, {s.plcControl.sSceneSwitchAddr, "LW0"},
        {s.plcControl.sRecipeChangeAddr, "LW0"}, {s.plcControl.sRecipeWriteAddr, "LW0"},
        {s.plcControl.sCurUserIdAddr, "LW0"},  {s.clock.writeSync.sAddr, "LW0"},
        {s.clock.writeSync.sTriggerAddr, "LB0"}, {s.clock.readSync.sAddr, "LW0"},
        {s.clock.readSync.sTriggerAddr, "LB0"},
    };
    // The register name is the first two letters of the shown text, so one loop serves both kinds:
    // "LW0" must give the name "LW" and the number "0".
    for (const auto &a : addresses) {
        QCOMPARE(a.first.nConnect, qint8(0));
        QCOMPARE(a.first.sShowAddr, a.second);
        QCOMPARE(a.first.sRegName, a.second.left(2));
        QCOMPARE(a.first.bWordAddr, qint8(0));
        QCOMPARE(a.first.nRegIndex, qint8(0));
        QCOMPARE(a.first.sAddrNum, QStringLiteral("0"));
        QVERIFY(a.first.sConnectName.isNull());
        QCOMPARE(a.first.nLength, 1);
    }
}

// Builds the member types outside SystemSettings, where their own initialisers alone decide the
// values. The results can differ from the same member inside the settings, as with the screen
// lists here.
void TestRecords::memberRecordsBuiltAlone()
{
    const BitAlarmProperty bit;
    QCOMPARE(bit.nReadLen, 0);
    QVERIFY(bit.vAlarm.isEmpty());
    QCOMPARE(bit.sReadAddr.sShowAddr, QStringLiteral("LB0"));
    QCOMPARE(bit.vJumpScreen, QStringList{QStringLiteral("未使用")});
    QCOMPARE(bit.vBackScreen, QStringList{QStringLiteral("未使用")});
    QVERIFY(BitAlarmEntry().bUse && BitAlarmEntry().sMessage.isNull());

    const CondAlarmEntry cond;
    // The loop takes the levels by reference from the entry, so it covers them all however many
    // the entry has.
    for (const CondAlarmLevel &level : cond.levels) {
        QVERIFY(level.bUse);
        QCOMPARE(level.nLevelCode, 0);
        QVERIFY(!level.sMessage.isNull() && level.sMessage.isEmpty());
        QCOMPARE(level.sLimit, QStringLiteral("0"));
    }

    const RecipeProperty recipe;
    QCOMPARE(recipe.nRecipeLen, 4);
    QCOMPARE(recipe.nRecipeTotalNum, 1);
    QVERIFY(recipe.bValid && recipe.bRaddrSameWaddr && !recipe.bWRecipeToPlc && !recipe.bRRecipeFromPlc);
    QCOMPARE(recipe.sWRecipeAddr.sShowAddr, QStringLiteral("LW0"));
    QCOMPARE(recipe.sRRecipeAddr.sShowAddr, QStringLiteral("LW0"));
    QCOMPARE(recipe.sRecipeRegNum, QStringLiteral("RWI0"));
    QCOMPARE(recipe.lanCount, 1);

    const HisdatalogProperty log;
    QCOMPARE(log.nSampleType, 0);
    QCOMPARE(log.nFullNoticPercent, 90);
    QVERIFY(log.vData.isEmpty() && !log.bValid);
    QCOMPARE(log.sTriggerAddr.sShowAddr, QStringLiteral("LB0"));
    QCOMPARE(log.sDataAddr.sShowAddr, QStringLiteral("LW0"));
    QCOMPARE(log.sFullNoticAddr.sShowAddr, QStringLiteral("LB0"));
    QCOMPARE(HisdatalogData().nDataLen, 4);

    const DataTransProperty trans;
    QCOMPARE(trans.nDataLen, 1);
    QCOMPARE(trans.nTimeInterval, 1);
    QCOMPARE(trans.sSrcAddr.sShowAddr, QStringLiteral("LB0"));
    QCOMPARE(trans.sDestAddr.sShowAddr, QStringLiteral("LB0"));

    // The dialogs carry these two in item variants, found by name.
    const SystemSettings settings;
    // fromName finds a type only once it is registered under that name. The record is therefore
    // constructed before the two lookups, and it serves no other purpose here.
    Q_UNUSED(settings);
    QVERIFY(QMetaType::fromName("HisdatalogData").isValid());
    QVERIFY(QMetaType::fromName("DataTransProperty").isValid());
    // The value taken out of the variant must equal the one put in, which relies on the record's
    // own operator==.
    const QVariant v = QVariant::fromValue(trans);
    QCOMPARE(v.value<DataTransProperty>(), trans);
}

void TestRecords::trendRecordDefaults()
{
    const XYDisplay xy;
    QCOMPARE(xy.m_X_Hour, qint16(1));
    QCOMPARE(xy.m_X_Minute, qint16(0));
    QCOMPARE(xy.m_X_Second, qint16(0));
    QCOMPARE(xy.m_X_TimeFormat, qint16(0));
    QCOMPARE(xy.m_X_Min, 0.0);
    QCOMPARE(xy.m_X_Max, 1000.0);
    QCOMPARE(xy.m_Y_Min, 0.0);
    QCOMPARE(xy.m_Y_Max, 1000.0);
    QCOMPARE(xy.m_Y_MaxSource, qint16(0));
    QCOMPARE(xy.m_X_GridColor, QColor(0, 128, 0));
    QCOMPARE(xy.m_Y_AxisColor, QColor(0, 0, 0));
    QCOMPARE(xy.m_Y_MaxAddr.sShowAddr, QStringLiteral("LB0"));

    // A trend grows its curves with default pens; the existing ones keep theirs.
    QVector<TrendChannel> curves(2);
    // Changing curve 0 before the growth tells a kept pen from a default one. Index 1 was there
    // before resize(4) and indices 2 and 3 are new, yet all three must read as defaults.
    curves[0].nWidth = 3;
    curves.resize(4);
    QCOMPARE(curves[0].nWidth, 3);
    for (int i = 1; i < 4; ++i) {
        QCOMPARE(curves[i].cColor, QColor(255, 0, 0));
        QCOMPARE(curves[i].nWidth, 1);
        QCOMPARE(curves[i].dMin, 0.0);
        QCOMPARE(curves[i].dMax, 1000.0);
    }
    QVERIFY(!HisTrendChannel().sName.isNull() && HisTrendChannel().sName.isEmpty());
}

void TestRecords::projectInfoDefaults()
{
    const ProjectInfo info;
    // A default QColor is invalid, which is not the same as black. Code that uses these two
    // colours has to expect an unset one.
    QVERIFY(!info.cScreenColor1.isValid() && !info.cScreenColor2.isValid());
    QVERIFY(info.sProjectFolder.isEmpty() && info.sPortName.isEmpty());
    QCOMPARE(info.nInfoValue1, 0);
    QCOMPARE(info.nInfoValue2, 0);
    QVERIFY(!info.bInfoFlag1 && !info.bInfoFlag2);
}

void TestRecords::stringToColor_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("color");
    QTest::newRow("red") << "255+0+0" << QColor(255, 0, 0);
    // Empty parts vanish before the parts are counted, so "255++0+0" leaves 255, 0 and 0.
    QTest::newRow("empty part dropped") << "255++0+0" << QColor(255, 0, 0);
    // With fewer than three parts left the result is valid black, not an invalid colour and not a
    // partly filled one.
    QTest::newRow("two parts") << "12+34" << QColor(0, 0, 0);
    QTest::newRow("empty") << "" << QColor(0, 0, 0);
    QTest::newRow("extra part ignored") << "1+2+3+4" << QColor(1, 2, 3);
    // toInt gives 0 for text that is no number, so the bad part turns into 0 while the others keep
    // their values and the colour stays valid.
    QTest::newRow("not a number") << "x+2+3" << QColor(0, 2, 3);
    QTest::newRow("all differ") << "12+200+7" << QColor(12, 200, 7);
    QTest::newRow("one digit each") << "1+2+3" << QColor(1, 2, 3);
    QTest::newRow("two digits each") << "10+99+45" << QColor(10, 99, 45);
    QTest::newRow("bounds") << "0+255+0" << QColor(0, 255, 0);
    QTest::newRow("leading zeros") << "007+010+255" << QColor(7, 10, 255);
    QTest::newRow("trailing plus") << "1+2+3+" << QColor(1, 2, 3);
    // The plus is a separator and never a sign, so a leading one makes an empty part that is
    // dropped.
    QTest::newRow("leading plus") << "+1+2+3" << QColor(1, 2, 3);
    QTest::newRow("four digits") << "0255+1+2" << QColor(255, 1, 2);
    // Out of range: the colour Qt makes of it, which is not valid.
    QTest::newRow("above 255") << "256+1+2" << QColor(256, 1, 2, 255);
    // Going below 0 has the same effect as going above 255: QColor's constructor returns an
    // invalid colour, and nothing is clamped.
    QTest::newRow("negative") << "-1+2+3" << QColor(-1, 2, 3, 255);
    QTest::newRow("spaces") << " 1+ 2+3 " << QColor(1, 2, 3);
    QTest::newRow("letter after a number") << "1+2+3x" << QColor(1, 2, 0);
    // The first digit is a full-width character, which must count as no number and give 0.
    QTest::newRow("not latin digits") << QString::fromUtf8("１+2+3") << QColor(0, 2, 3);
    QTest::newRow("leading and doubled separators") << "+9++8+7+" << QColor(9, 8, 7);
    // The expected parts come from toInt itself, so this row follows whatever Qt makes of blanks
    // around a number.
    QTest::newRow("spaces around the numbers")
        << " 7 + 8 +9" << QColor(QStringLiteral(" 7 ").toInt(), QStringLiteral(" 8 ").toInt(), 9);
}

void TestRecords::stringToColor()
{
    QFETCH(QString, text);
    QFETCH(QColor, color);
    const QColor c = ColorText::stringToColor(text);
    QCOMPARE(c, color);
    // The read of the common form in place gives what the general one gives.
    const QStringList parts = text.split(QLatin1Char('+'), Qt::SkipEmptyParts);
    // This is the reference any shortcut in stringToColor has to match, validity included: split
    // at the plus, drop empty parts, fewer than three means black, and a fourth part is ignored.
    const QColor general = parts.size() < 3 ? QColor(0, 0, 0)
                                            : QColor(parts.at(0).toInt(), parts.at(1).toInt(), parts.at(2).toInt(), 255);
    QCOMPARE(c, general);
    QCOMPARE(c.isValid(), general.isValid());
    // Out-of-range rows end in an invalid colour, whose alpha is not looked at.
    if (c.isValid())
        QCOMPARE(c.alpha(), 255);
}

void TestRecords::colorToStringDropsAlpha()
{
    // The alpha of 128 leaves no trace, so a colour that goes through its text comes back opaque.
    QCOMPARE(ColorText::colorToString(QColor(0, 0, 255, 128)), QStringLiteral("0+0+255"));
    QCOMPARE(ColorText::colorToString(QColor(255, 255, 255)), QStringLiteral("255+255+255"));
}

// Every control's compiled colours go through this one packing, an unreadable colour text too.
void TestRecords::panelColorPacksRedLow()
{
    // Red goes into the lowest byte and blue into the third: 0x12, 0x34 and 0x56 pack to 0x563412,
    // the reverse of the order in QRgb.
    QCOMPARE(ColorText::panelColor(QColor(0x12, 0x34, 0x56)), 0x563412u);
    QCOMPARE(ColorText::panelColor(QColor(255, 254, 253, 7)), 0xFDFEFFu);
    // An invalid colour packs to 0, the same number as black, so the two cannot be told apart
    // afterwards. The two texts below read as invalid colours and end the same way, with no
    // component cut to a byte.
    QCOMPARE(ColorText::panelColor(QColor()), 0u);
    QCOMPARE(ColorText::panelColor(ColorText::stringToColor(QStringLiteral("-1+2+3"))), 0u);
    QCOMPARE(ColorText::panelColor(ColorText::stringToColor(QStringLiteral("1+2+300"))), 0u);
}

// A colour button's colour read back from its style sheet: as the swatch writes it, and as
// the designer forms spell their first colour.
void TestRecords::swatchColor_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QColor>("color");
    // This row feeds the writer's output to the reader, so swatchSheet and swatchColor have to
    // change together.
    QTest::newRow("written") << ColorText::swatchSheet(QColor(12, 34, 56)) << QColor(12, 34, 56);
    QTest::newRow("form rgb") << "background-color: rgb(255, 128, 7);" << QColor(255, 128, 7);
    QTest::newRow("form rgb, no spaces") << "background:rgb(1,2,3)" << QColor(1, 2, 3);
    QTest::newRow("named") << "background-color: red" << QColor(Qt::red);
    // An rgb with two or four parts gives an invalid colour. That differs from stringToColor,
    // where two parts give black and a fourth is ignored.
    QTest::newRow("rgb of two parts") << "background: rgb(1, 2)" << QColor();
    QTest::newRow("rgb of four parts") << "background: rgb(1, 2, 3, 4)" << QColor();
    // A text colour must not be mistaken for the background.
    QTest::newRow("no background") << "color: rgb(1, 2, 3)" << QColor();
}

void TestRecords::swatchColor()
{
    QFETCH(QString, sheet);
    QFETCH(QColor, color);
    QCOMPARE(ColorText::swatchColor(sheet), color);
}

void TestRecords::fillPatternCombo()
{
    // The item texts depend on englishUi at the moment of filling, so one box is filled under each
    // setting. The flag is put back before the first check, because a failed check leaves the slot
    // at once.
    const bool old = englishUi;
    englishUi = true;
    QComboBox english;
    ColorText::fillPatternCombo(&english);
    englishUi = false;
    QComboBox chinese;
    ColorText::fillPatternCombo(&chinese);
    englishUi = old;

    QCOMPARE(english.count(), 13);
    QCOMPARE(english.itemText(0), QStringLiteral("Transition"));
    // Filling leaves index 1 selected rather than the first item.
    QCOMPARE(english.currentIndex(), 1);
    QCOMPARE(english.currentText(), QStringLiteral("Solid"));
    QCOMPARE(english.itemText(12), QStringLiteral("Hub-Spoke"));
    QCOMPARE(chinese.itemText(0), QStringLiteral("透明"));
    QCOMPARE(chinese.itemText(10), QStringLiteral("右上角辐射"));
    QVERIFY(!chinese.itemData(3).isValid());
}

void TestRecords::fillFontSizeCombo_data()
{
    QTest::addColumn<QString>("sizeText");
    QTest::addColumn<QString>("selected");
    QTest::newRow("7 inch") << "7.0 inch" << "15";
    QTest::newRow("4.3 inch") << "4.3 inch" << "21";
    // An empty size text selects the same size as the 4.3 inch model.
    QTest::newRow("no model") << "" << "21";
}

void TestRecords::fillFontSizeCombo()
{
    QFETCH(QString, sizeText);
    QFETCH(QString, selected);
    // The validator becomes a child of this object and not of the box. The owner is declared
    // first, so it is destroyed after the box that uses its validator.
    QObject owner;
    QComboBox combo;
    QVERIFY(ColorText::fillFontSizeCombo(&combo, sizeText, &owner));
    // Sizes run from 5 to 256 without gaps, which makes 256 - 5 + 1 = 252 items; index i holds
    // size i + 5.
    QCOMPARE(combo.count(), 252);
    QCOMPARE(combo.itemText(0), QStringLiteral("5"));
    QCOMPARE(combo.itemText(251), QStringLiteral("256"));
    QVERIFY(combo.isEditable());
    QCOMPARE(combo.currentText(), selected);
    QVERIFY(combo.validator());
    QCOMPARE(combo.validator()->parent(), &owner);

    for (QString text : {QStringLiteral("4"), QStringLiteral("300")}) {
        int pos = int(text.size());
        // A validator may call "4" intermediate, since more digits can follow, so the check asks
        // just that the text is not acceptable as it stands.
        QVERIFY(combo.validator()->validate(text, pos) != QValidator::Acceptable);
    }
    QString inRange = QStringLiteral("256");
    int pos = 3;
    QCOMPARE(combo.validator()->validate(inRange, pos), QValidator::Acceptable);
    // A null box is reported as false and not dereferenced.
    QVERIFY(!ColorText::fillFontSizeCombo(nullptr, sizeText, &owner));
}

VTL_TEST_MAIN(TestRecords)
#include "tst_records.moc"
