#include "core/systemparams.h"

#include "core/defaultpasswords.h"
#include "core/globals.h"

#include <QCoreApplication>

namespace {

// The older panel settings, numbered 0 to 33.
const qint8 kLegacyFlagDefaults[SystemParams::kLegacyFlagCount] = {
    0, 0, 1, 10, 0, 1, 0, 0, 0, 0,      // 0-9
    1, 0, 1, 1, 0, 0, 0, 1, 0, 0,       // 10-19
    0, 0, 0, 1, 0, 0, 1, 1, 1, 1,       // 20-29
    0, 0, 0, 1,                         // 30-33
};

} // namespace

SystemParams::SystemParams()
{
    for (int i = 0; i < kLegacyFlagCount; ++i)
        legacyFlags[i] = kLegacyFlagDefaults[i];
    textDefaults = {QStringLiteral("0"), QStringLiteral("255+255+255"), QStringLiteral("0+0+0"),
                    QStringLiteral("宋体"), QStringLiteral("10"), QStringLiteral("0"),
                    QStringLiteral("0"), QStringLiteral("0")};
    for (int n = 1; n <= kLegacyUserCount; ++n) {
        LegacyUser &user = users[n - 1];
        user.bEnabled = false;
        user.sName = QStringLiteral("user") + QString::number(n);
        user.sPassword = DefaultPasswords::legacyUser(n);
        for (int k = 0; k < 8; ++k)
            user.levels[k] = k < n;
    }
    modelFiles = {QStringLiteral("model.dat"), QStringLiteral("TRQModel.dat"),
                  QStringLiteral("NWmodel.dat"), QStringLiteral("OCmodel.dat"),
                  QStringLiteral("IUmodel.dat"), QStringLiteral("PDmodel.dat"),
                  QStringLiteral("UFmodel.dat"), QStringLiteral("AFmodel.dat"),
                  QStringLiteral("MOVAmodel.dat"), QStringLiteral("EZmodel.dat"),
                  QStringLiteral("GIOmodel.dat"), QStringLiteral("UBmodel.dat"),
                  QStringLiteral("OHmodel.dat")};
    languageNames.append(englishUi ? QCoreApplication::translate("SystemParams", "Chinese")
                                   : QCoreApplication::translate("SystemParams", "中文"));
}

bool LegacyUser::operator==(const LegacyUser &o) const
{
    for (int k = 0; k < 8; ++k) {
        if (levels[k] != o.levels[k])
            return false;
    }
    return bEnabled == o.bEnabled && sName == o.sName && sPassword == o.sPassword;
}

bool LinkSetting::operator==(const LinkSetting &o) const
{
    for (int i = 0; i < 12; ++i) {
        if (settingBytes[i] != o.settingBytes[i])
            return false;
    }
    for (int i = 0; i < 5; ++i) {
        if (settingWords[i] != o.settingWords[i])
            return false;
    }
    return nSettingValue == o.nSettingValue && sLinkName == o.sLinkName
        && sSettingText1 == o.sSettingText1 && sMaker == o.sMaker && sIpAddress1 == o.sIpAddress1
        && sIpPort1 == o.sIpPort1 && sIpAddress2 == o.sIpAddress2 && sIpPort2 == o.sIpPort2
        && settingList1 == o.settingList1 && settingList2 == o.settingList2;
}

bool GlobalScript::operator==(const GlobalScript &o) const
{
    return sMacroName == o.sMacroName && sEntry == o.sEntry && nRunRate == o.nRunRate
        && bAddrControl == o.bAddrControl && nControlType == o.nControlType
        && controlAddr == o.controlAddr && nControlOn == o.nControlOn && nRunCount == o.nRunCount;
}

bool SystemParams::operator==(const SystemParams &o) const
{
    for (int i = 0; i < kLegacyFlagCount; ++i) {
        if (legacyFlags[i] != o.legacyFlags[i])
            return false;
    }
    for (int i = 0; i < kLegacyUserCount; ++i) {
        if (users[i] != o.users[i])
            return false;
    }
    return nSpareByte == o.nSpareByte && nPanelWidth == o.nPanelWidth && nPanelHeight == o.nPanelHeight
        && nSpareInt == o.nSpareInt && sSpareText1 == o.sSpareText1 && sSpareText2 == o.sSpareText2
        && sSpareText3 == o.sSpareText3 && sSpareText4 == o.sSpareText4 && sModelText == o.sModelText
        && sSpareText5 == o.sSpareText5 && sSpareText6 == o.sSpareText6 && sIpAddress == o.sIpAddress
        && sIpPort == o.sIpPort && spareList == o.spareList && cSpareColor1 == o.cSpareColor1
        && cSpareColor2 == o.cSpareColor2 && textDefaults == o.textDefaults
        && sModelName == o.sModelName && nOrientation == o.nOrientation && sSizeText == o.sSizeText
        && sResolutionText == o.sResolutionText && sDisplayText == o.sDisplayText
        && sMemoryText == o.sMemoryText && sFlashText == o.sFlashText
        && sVoltageText == o.sVoltageText && sComPortsText == o.sComPortsText
        && sCanPortsText == o.sCanPortsText && sUsbText == o.sUsbText
        && sEthernetText == o.sEthernetText && nScreenWidth == o.nScreenWidth
        && nScreenHeight == o.nScreenHeight && sExtraText == o.sExtraText && modelFiles == o.modelFiles
        && nLanguageCount == o.nLanguageCount && nCurrentLanguage == o.nCurrentLanguage
        && languageNames == o.languageNames && nCloudMode == o.nCloudMode && plcLinks == o.plcLinks
        && linkSettings == o.linkSettings && initMacros == o.initMacros
        && globalMacros == o.globalMacros && blockVariables == o.blockVariables
        && variables == o.variables && bStartScreen == o.bStartScreen
        && sStartScreenPicture == o.sStartScreenPicture && nStartScreenTime == o.nStartScreenTime;
}
