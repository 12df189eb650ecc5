#include "core/systemsettings.h"

#include "core/defaultpasswords.h"

SystemSettings::SystemSettings()
{
    registerSettingsMetaTypes();
    m_strModelName = QStringLiteral("");
    vUserPWD = DefaultPasswords::userLevels();
    // The member records start their lists with entries of their own (a bit-alarm block
    // built alone has one "unused" screen each); a new project has none.
    vRecipe.clear();
    vHisdatalog.clear();
    vDataTrans.clear();
    bitAlarm.vAlarm.clear();
    bitAlarm.vJumpScreen.clear();
    bitAlarm.vBackScreen.clear();
    condAlarm.vAlarm.clear();
    mullanproperty.vLanguageName.clear();
}

bool ReservedRecord::operator==(const ReservedRecord &o) const
{
    for (int i = 0; i < 11; ++i) {
        if (nValues[i] != o.nValues[i])
            return false;
    }
    return sText1 == o.sText1 && sText2 == o.sText2 && nValue1 == o.nValue1 && sText3 == o.sText3
        && sText4 == o.sText4;
}

bool MulLanProperty::operator==(const MulLanProperty &o) const
{
    return m_nLanNum == o.m_nLanNum && m_nCurLan == o.m_nCurLan && m_nCurLanNum == o.m_nCurLanNum
        && m_nInit == o.m_nInit && vLanguageName == o.vLanguageName;
}

bool ClockSyncProperty::operator==(const ClockSyncProperty &o) const
{
    return nDataType == o.nDataType && nDataLen == o.nDataLen && nTriggerType == o.nTriggerType
        && nTimeInterval == o.nTimeInterval && sAddr == o.sAddr && sTriggerAddr == o.sTriggerAddr;
}

bool ClockProperty::operator==(const ClockProperty &o) const
{
    return bDownloadToHMI == o.bDownloadToHMI && bWriteToPLC == o.bWriteToPLC
        && bReadFromPLC == o.bReadFromPLC && writeSync == o.writeSync && readSync == o.readSync;
}

bool PanelStatusProperty::operator==(const PanelStatusProperty &o) const
{
    return bCurSceneId == o.bCurSceneId && bCurRecipeId == o.bCurRecipeId
        && bCurUserLevel == o.bCurUserLevel && sSceneAddr == o.sSceneAddr
        && sRecipeAddr == o.sRecipeAddr && sUserLevelAddr == o.sUserLevelAddr;
}

bool PLCControlProperty::operator==(const PLCControlProperty &o) const
{
    return bCtlSceneSwitch == o.bCtlSceneSwitch && bCtlRecipeChange == o.bCtlRecipeChange
        && bCtlRecipeWrite == o.bCtlRecipeWrite && bCtlCurUserId == o.bCtlCurUserId
        && sSceneSwitchAddr == o.sSceneSwitchAddr && sRecipeChangeAddr == o.sRecipeChangeAddr
        && sRecipeWriteAddr == o.sRecipeWriteAddr && sCurUserIdAddr == o.sCurUserIdAddr;
}

bool SystemSettings::operator==(const SystemSettings &o) const
{
    return sReserved1 == o.sReserved1 && sReserved2 == o.sReserved2
        && m_strModelName == o.m_strModelName && bReserved == o.bReserved
        && sFirstScene == o.sFirstScene && nScreensaver == o.nScreensaver && nFlickFqc == o.nFlickFqc
        && bAlarmVoice == o.bAlarmVoice && bTouchVoice == o.bTouchVoice
        && bScreensaver == o.bScreensaver && bInitScene == o.bInitScene
        && sScreensaver == o.sScreensaver && sAuxScene == o.sAuxScene && nInitTime == o.nInitTime
        && nDefautUser == o.nDefautUser && bHighLevelPWD == o.bHighLevelPWD
        && bNeedUpLoad == o.bNeedUpLoad && bOperate == o.bOperate && bUploadPWD == o.bUploadPWD
        && sUploadPWD == o.sUploadPWD && sHighLevelPWD == o.sHighLevelPWD && vUserPWD == o.vUserPWD
        && sReserved3 == o.sReserved3 && reservedRecord1 == o.reservedRecord1
        && reservedRecord2 == o.reservedRecord2 && vRecipe == o.vRecipe
        && vHisdatalog == o.vHisdatalog && bitAlarm == o.bitAlarm && condAlarm == o.condAlarm
        && panelStatus == o.panelStatus && plcControl == o.plcControl && clock == o.clock
        && bUsePWD == o.bUsePWD && sPWD == o.sPWD && vDataTrans == o.vDataTrans
        && mullanproperty == o.mullanproperty && m_nCloudIndex == o.m_nCloudIndex;
}
