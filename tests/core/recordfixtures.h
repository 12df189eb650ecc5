/*
 * Fills whole records with mostly different values, so that a field left out or read from its
 * neighbour's place gives a visibly wrong value. Each function builds its record from defaults and
 * returns it by value, so a test may change its copy without touching another test's. The params
 * take their one variable's address from the PLC address function; the settings and the project
 * info are built on their own. Counts, lists and names agree with each other within a record, so a
 * change to one value usually needs a matching change in its partners, and in the hand encoding
 * too.
 */
#pragma once
// Fully populated records, the same as fixtures/make_golden.py encodes by hand.
#include "core/projectinfo.h"
#include "core/systemparams.h"
#include "core/systemsettings.h"

// Defined inline so that several test sources can include this header and still link. The address
// points at the device populatedParams() sets up: the same connection name, and a register name
// its driver lists.
inline PlcAddress plcWordAddress()
{
    PlcAddress a;
    a.nConnect = 1;
    // Index 3 is the place of "4x" in the driver's registerNames in populatedParams(), counted
    // from 0: "0x", "1x", "3x", "4x". Keep the index and sRegName in step.
    a.nRegIndex = 3;
    a.cNumBase = 'd';
    a.bWordAddr = 1;
    // Written out rather than rebuilt from the parts, so it has to be kept equal to the connection
    // name in brackets, the register name and the number: [PLC1] + 4x + 10.
    a.sShowAddr = QStringLiteral("[PLC1]4x10");
    a.sAddrNum = QStringLiteral("10");
    a.sRegName = QStringLiteral("4x");
    a.sConnectName = QStringLiteral("PLC1");
    a.nLength = 2;
    return a;
}

inline SystemParams populatedParams()
{
    SystemParams p;
    p.nSpareByte = 7;
    p.sModelName = QStringLiteral("RMX070");
    p.sExtraText = QStringLiteral("x");
    p.nOrientation = 2;
    p.sSizeText = QStringLiteral("7.0 inch");
    p.sResolutionText = QStringLiteral("800*480");
    p.sDisplayText = QStringLiteral("65536 Colors 7 TFT LCD");
    p.sMemoryText = QStringLiteral("16M");
    p.sVoltageText = QStringLiteral("DC24V");
    p.sComPortsText = QStringLiteral("COM1/COM2/COM3");
    p.sCanPortsText = QStringLiteral("CAN1");
    p.sUsbText = QStringLiteral("USB device");
    p.sEthernetText = QStringLiteral("Ethernet");
    // Width and height here are the reverse of nPanelWidth and nPanelHeight below (480 by 800
    // against 800 by 480), so taking one pair for the other is noticed.
    p.nScreenWidth = 480;
    p.nScreenHeight = 800;
    // The count equals the number of names in languageNames, and the current language, 1, is a
    // valid index into that list.
    p.nLanguageCount = 2;
    p.nCurrentLanguage = 1;
    p.languageNames = {QStringLiteral("中文"), QStringLiteral("English")};
    for (int i = 0; i < SystemParams::kLegacyFlagCount; ++i) {
        // Positions 4 to 7 and 17 to 29 hold only 0 or 1, by the parity of the index; the others
        // hold 40 + i, which tells their position. So index 3 gives 43, 4 gives 0, 5 gives 1 and
        // 30 gives 70. The sum fits a qint8 up to index 87.
        const bool flag = (i >= 4 && i <= 7) || (i >= 17 && i <= 29);
        p.legacyFlags[i] = qint8(flag ? i % 2 : 40 + i);
    }
    p.nPanelWidth = 800;
    p.nPanelHeight = 480;
    p.nSpareInt = 99;
    p.sSpareText1 = QStringLiteral("s1");
    p.sSpareText2 = QStringLiteral("s2");
    p.sSpareText3 = QStringLiteral("s3");
    p.sSpareText4 = QStringLiteral("s4");
    p.sSpareText5 = QStringLiteral("s5");
    p.sSpareText6 = QStringLiteral("s6");
    p.sModelText = QStringLiteral("RMX070(7.0)");
    p.spareList = {QStringLiteral("a"), QStringLiteral("b")};
    p.sIpAddress = QStringLiteral("10.0.0.2");
    p.sIpPort = QStringLiteral("9000");
    p.cSpareColor1 = QColor(1, 2, 3);
    // This colour has an alpha of its own, 7, while the one before is opaque, so a lost alpha
    // shows.
    p.cSpareColor2 = QColor(4, 5, 6, 7);
    // Only the third user is filled; the others keep their defaults, so a shift in the user table
    // is seen.
    p.users[2].bEnabled = true;
    p.users[2].sName = QStringLiteral("op");
    p.users[2].sPassword = QStringLiteral("1234");

    LinkSetting ls;
    // The bytes run from 1 to 12 and the words below from 100 to 104, so each element tells its
    // index. The bounds are plain numbers and must stay within the sizes of the arrays in
    // LinkSetting.
    for (int i = 0; i < 12; ++i)
        ls.settingBytes[i] = qint8(i + 1);
    for (int i = 0; i < 5; ++i)
        ls.settingWords[i] = qint16(100 + i);
    ls.nSettingValue = 555;
    ls.sLinkName = QStringLiteral("ln");
    ls.sSettingText1 = QStringLiteral("st1");
    ls.sMaker = QStringLiteral("mk");
    ls.sIpAddress1 = QStringLiteral("ip1");
    ls.sIpPort1 = QStringLiteral("p1");
    ls.sIpAddress2 = QStringLiteral("ip2");
    ls.sIpPort2 = QStringLiteral("p2");
    // Four equal entries against one in settingList2, so the two lists differ in length as well as
    // in content.
    ls.settingList1 = QStringList(4, QStringLiteral("0"));
    ls.settingList2 = {QStringLiteral("z")};
    p.linkSettings = {ls};
    // The texts are given by position, so reordering the members of InitScript would swap them
    // without an error.
    p.initMacros = {InitScript{QStringLiteral("init"), QStringLiteral("ent")}};
    GlobalScript g;
    g.sMacroName = QStringLiteral("glob");
    g.sEntry = QStringLiteral("MACRO_MAIN");
    g.nRunRate = 5;
    g.bAddrControl = true;
    g.nControlType = 1;
    g.nControlOn = 1;
    g.nRunCount = 3;
    p.globalMacros = {g};

    PlcLink link;
    link.nLinkNo = 1;
    link.sLinkName = QStringLiteral("COM1");
    link.nPort = 0;
    link.bLinkFlag = true;
    link.nLinkValue1 = 11;
    link.nLinkValue2 = 12;
    link.nLinkValue3 = 13;
    link.nLinkValue4 = 14;
    link.nPanelStation = 2;
    link.nBaudRate = 19200;
    link.nDataBits = 0;
    link.nParity = 2;
    link.nStopBits = 1;
    link.nRsMode = 1;
    link.sIpAddress = QStringLiteral("192.168.1.9");
    link.nIpPort = 502;
    PlcProtocol dev;
    dev.sDeviceName = QStringLiteral("PLC1");
    dev.sMaker = QStringLiteral("MODBUS");
    dev.sProtocol = QStringLiteral("Modbus_RTU");
    dev.nStation = 3;
    dev.nTimeout = 300;
    dev.nMaxLength = 64;
    dev.nRetry = 2;
    dev.nInterval = 10;
    dev.nCycleTime = 100;
    dev.driver.sDriverName = QStringLiteral("Modbus_RTU");
    dev.driver.registerNames = {QStringLiteral("0x"), QStringLiteral("1x"), QStringLiteral("3x"),
                                QStringLiteral("4x")};
    // The driver's defaults run from 21 to 26 and differ from the device's own station, timeout
    // and other values above, so the two sets can't be mixed up unnoticed.
    dev.driver.DefaultStation = 21;
    dev.driver.DefaultTimeout = 22;
    dev.driver.DefaultMaxRwLen = 23;
    dev.driver.DefaultRetryTimes = 24;
    dev.driver.DefaultIntervalTime = 25;
    dev.driver.DefaultCollectRate = 26;
    dev.sExtraText1 = QStringLiteral("e1");
    dev.nExtraValue1 = 31;
    dev.bExtraFlag = true;
    dev.nExtraValue2 = 32;
    dev.sExtraText2 = QStringLiteral("e2");
    // The nested records are put together from the inside out: the device must be complete before
    // it goes into the link, and the link before it goes into the params. A later change to the
    // local variables would not reach the result.
    link.protocols = {dev};
    p.plcLinks = {link};
    VariableRecord v;
    v.sName = QStringLiteral("speed");
    v.nType = 2;
    v.addr = plcWordAddress();
    p.variables = {v};
    p.bStartScreen = true;
    p.sStartScreenPicture = QStringLiteral("logo.bmp");
    p.nStartScreenTime = 3;
    return p;
}

inline SystemSettings populatedSettings()
{
    SystemSettings s;
    s.sReserved1 = QStringLiteral("r1");
    s.sReserved2 = QStringLiteral("r2");
    s.m_strModelName = QStringLiteral("m");
    s.bReserved = true;
    s.sFirstScene = QStringLiteral("画面1");
    s.nScreensaver = 5;
    s.nFlickFqc = 8;
    s.bAlarmVoice = true;
    s.bTouchVoice = false;
    s.bScreensaver = true;
    s.bInitScene = true;
    s.sScreensaver = QStringLiteral("saver");
    s.sAuxScene = QStringLiteral("aux");
    s.nInitTime = 7;
    s.nDefautUser = 3;
    s.bHighLevelPWD = s.bNeedUpLoad = s.bOperate = s.bUploadPWD = true;
    s.sUploadPWD = QStringLiteral("up");
    s.sHighLevelPWD = QStringLiteral("9999");
    s.sReserved3 = QStringLiteral("r3");
    s.reservedRecord1.sText1 = QStringLiteral("a");
    s.reservedRecord1.sText2 = QStringLiteral("b");
    s.reservedRecord1.nValue1 = 1;
    s.reservedRecord1.sText3 = QStringLiteral("c");
    s.reservedRecord1.sText4 = QStringLiteral("d");
    // Continues from nValue1 = 1, so the twelve numbers of this record read 1 to 12 in order.
    for (int i = 0; i < 11; ++i)
        s.reservedRecord1.nValues[i] = 2 + i;

    RecipeProperty r;
    r.bWRecipeToPlc = true;
    r.bRaddrSameWaddr = false;
    r.sRecipeName = QStringLiteral("rcp");
    r.sDescription = QStringLiteral("d");
    r.nRecipeLen = 3;
    r.nRecipeTotalNum = 2;
    r.nDataType = 3;
    r.sRRecipeAddr.sShowAddr = QStringLiteral("LW100");
    r.sRRecipeAddr.nRegIndex = 1;
    r.sRRecipeAddr.sAddrNum = QStringLiteral("100");
    r.sRRecipeAddr.bWordAddr = 1;
    r.sRecMemAddrRange = QStringLiteral("RWI0-RWI5");
    r.sCurrRecAddrRange = QStringLiteral("LW0-LW2");
    // Two rows of three values, in line with nRecipeTotalNum = 2 and nRecipeLen = 3, and one row
    // head for each row. The values are texts and include a negative number and 70000, which does
    // not fit 16 bits.
    r.sRecipeData = {{QStringLiteral("1"), QStringLiteral("-1"), QStringLiteral("70000")},
                     {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}};
    r.sRowHeadName = {QStringLiteral("A"), QStringLiteral("B")};
    s.vRecipe = {r};

    HisdatalogProperty h;
    h.bValid = true;
    h.bFullStop = true;
    h.bReserved1 = true;
    h.sHisdatalogName = QStringLiteral("log");
    h.nSampleLen = 2;
    h.nSampleSize = 100;
    h.nSampleType = 1;
    h.nTimeInterval = 5;
    h.nTriggerTime = 30;
    h.nFullNoticPercent = 80;
    HisdatalogData ch;
    ch.nDataType = 1;
    ch.nDataShowType = 2;
    ch.nDataLen = 6;
    ch.nDataPointLen = 2;
    ch.bZoom = true;
    ch.sAddrName = QStringLiteral("LW10");
    ch.sZoomStr = QStringLiteral("1.5");
    ch.sOffsetStr = QStringLiteral("0.5");
    // Two channels, as nSampleLen says: one filled and one left at its defaults, so a reader must
    // also get past a channel with nothing set.
    h.vData = {ch, HisdatalogData()};
    h.nIsUpLoad = true;
    s.vHisdatalog = {h};

    s.bitAlarm.BitAlarmType = 2;
    s.bitAlarm.nReadLen = 2;
    s.bitAlarm.nScanTime = 3;
    s.bitAlarm.nCurLan = 1;
    s.bitAlarm.nLanCount = 2;
    s.bitAlarm.nIsUpLoad = true;
    s.bitAlarm.vJumpScreen = {QStringLiteral("未使用"), QStringLiteral("画面1")};
    s.bitAlarm.vBackScreen = {QStringLiteral("画面2"), QStringLiteral("未使用")};
    // Two alarms by two languages, with the languages of one alarm side by side: entry = alarm * 2
    // + language, so "a1l0" is at 1 * 2 + 0 = 2. The screen lists above have one entry for each
    // alarm. Changing nLanCount changes how many entries are needed.
    s.bitAlarm.vAlarm = {BitAlarmEntry{true, QStringLiteral("a0l0")}, BitAlarmEntry{false, QStringLiteral("a0l1")},
                         BitAlarmEntry{true, QStringLiteral("a1l0")}, BitAlarmEntry{true, QString()}};
    s.condAlarm.nReadLen = 1;
    s.condAlarm.nScanTime = 2;
    s.condAlarm.nLanCount = 1;
    CondAlarmEntry e;
    // Two levels are set, one on and one off, with a positive and a negative value text; any
    // further level stays at its default.
    e.levels[0] = CondAlarmLevel{true, 1, QStringLiteral("hi"), QStringLiteral("100")};
    e.levels[1] = CondAlarmLevel{false, 2, QStringLiteral("lo"), QStringLiteral("-5")};
    s.condAlarm.vAlarm = {e};
    s.panelStatus.bCurSceneId = true;
    s.plcControl.bCtlRecipeWrite = true;
    s.clock.bDownloadToHMI = true;
    s.clock.bReadFromPLC = true;
    // Both directions hold the same kind of fields, so their intervals differ (30 and 61), and
    // only the write side sets a trigger type.
    s.clock.writeSync.nTriggerType = 1;
    s.clock.writeSync.nTimeInterval = 30;
    s.clock.readSync.nTimeInterval = 61;
    s.bUsePWD = true;
    s.sPWD = QStringLiteral("secret");
    DataTransProperty d;
    d.nDataType = 1;
    d.nDataLen = 8;
    d.nTriggerType = 1;
    d.nTimeInterval = 2;
    s.vDataTrans = {d};
    // Matches the two language names below; the current language, 1, is the second of them.
    s.mullanproperty.m_nLanNum = 2;
    s.mullanproperty.m_nCurLan = 1;
    s.mullanproperty.m_nCurLanNum = 1;
    s.mullanproperty.m_nInit = true;
    s.mullanproperty.vLanguageName = {QStringLiteral("中文"), QStringLiteral("English")};
    s.m_nCloudIndex = 2;
    return s;
}

inline ProjectInfo populatedInfo()
{
    ProjectInfo i;
    i.sProjectFolder = QStringLiteral("D:\\work\\");
    i.sProjectName = QStringLiteral("demo");
    i.sModelName = QStringLiteral("RMX070");
    i.sOrientationText = QStringLiteral("水平");
    i.sInfoText1 = QStringLiteral("i1");
    i.sLinkNumberText = QStringLiteral("1");
    i.sLinkName = QStringLiteral("连接1");
    i.sInfoText2 = QStringLiteral("i2");
    i.sInfoText3 = QStringLiteral("");
    // Maker and type repeat the maker and protocol of the device in populatedParams(), and the
    // first screen below is the one populatedSettings() names.
    i.sPlcMaker = QStringLiteral("MODBUS");
    i.sPlcType = QStringLiteral("Modbus_RTU");
    i.sFirstScreenName = QStringLiteral("画面1");
    i.cScreenColor1 = QColor(197, 222, 255);
    i.cScreenColor2 = QColor(197, 222, 255);
    i.nInfoValue1 = 4;
    i.sInfoText4 = QStringLiteral("i4");
    i.bInfoFlag1 = true;
    i.bInfoFlag2 = false;
    i.nInfoValue2 = 9;
    return i;
}
