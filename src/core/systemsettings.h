#pragma once
#include "core/alarmrecords.h"
#include "core/defaultaddr.h"
#include "core/reciperecords.h"

#include <QString>
#include <QStringList>
#include <QVector>

class QDataStream;

// A reserved record of the settings block: carried, never interpreted.
struct ReservedRecord
{
    QString sText1;
    QString sText2;
    qint32 nValue1 = 0;
    QString sText3;
    QString sText4;
    qint32 nValues[11] = {};

    bool operator==(const ReservedRecord &o) const;
    bool operator!=(const ReservedRecord &o) const { return !(*this == o); }
};

struct MulLanProperty
{
    qint32 m_nLanNum = 6;
    qint32 m_nCurLan = 0;
    qint32 m_nCurLanNum = 0;
    bool m_nInit = false;
    QStringList vLanguageName;

    bool operator==(const MulLanProperty &o) const;
    bool operator!=(const MulLanProperty &o) const { return !(*this == o); }
};

// One direction of the clock exchange with the PLC.
struct ClockSyncProperty
{
    qint32 nDataType = 0;
    qint32 nDataLen = 0;
    qint32 nTriggerType = 0;        // 0 timed, 1 triggered by sTriggerAddr
    qint32 nTimeInterval = 60;
    PlcAddress sAddr = internalWordAddr();
    PlcAddress sTriggerAddr = internalBitAddr();

    bool operator==(const ClockSyncProperty &o) const;
    bool operator!=(const ClockSyncProperty &o) const { return !(*this == o); }
};

struct ClockProperty
{
    bool bDownloadToHMI = false;
    bool bWriteToPLC = false;
    bool bReadFromPLC = false;
    ClockSyncProperty writeSync;
    ClockSyncProperty readSync;

    bool operator==(const ClockProperty &o) const;
    bool operator!=(const ClockProperty &o) const { return !(*this == o); }
};

// Addresses to which the panel reports its current screen, recipe and user level.
struct PanelStatusProperty
{
    bool bCurSceneId = false;
    bool bCurRecipeId = false;
    bool bCurUserLevel = false;
    PlcAddress sSceneAddr = internalWordAddr();
    PlcAddress sRecipeAddr = internalWordAddr();
    PlcAddress sUserLevelAddr = internalWordAddr();

    bool operator==(const PanelStatusProperty &o) const;
    bool operator!=(const PanelStatusProperty &o) const { return !(*this == o); }
};

// Addresses through which the PLC controls the panel.
struct PLCControlProperty
{
    bool bCtlSceneSwitch = false;
    bool bCtlRecipeChange = false;
    bool bCtlRecipeWrite = false;
    bool bCtlCurUserId = false;
    PlcAddress sSceneSwitchAddr = internalWordAddr();
    PlcAddress sRecipeChangeAddr = internalWordAddr();
    PlcAddress sRecipeWriteAddr = internalWordAddr();
    PlcAddress sCurUserIdAddr = internalWordAddr();

    bool operator==(const PLCControlProperty &o) const;
    bool operator!=(const PLCControlProperty &o) const { return !(*this == o); }
};

// Every project-wide setting that is not a system parameter (block 5 of the project file).
class SystemSettings
{
public:
    SystemSettings();

    QString sReserved1;
    QString sReserved2;
    QString m_strModelName;
    bool bReserved = false;
    QString sFirstScene;
    qint32 nScreensaver = 1;
    qint32 nFlickFqc = 10;
    bool bAlarmVoice = false;
    bool bTouchVoice = true;
    bool bScreensaver = false;
    bool bInitScene = false;
    QString sScreensaver;
    QString sAuxScene;
    qint32 nInitTime = 1;
    qint32 nDefautUser = 1;
    bool bHighLevelPWD = false;
    bool bNeedUpLoad = false;
    bool bOperate = false;
    bool bUploadPWD = false;
    QString sUploadPWD;
    QString sHighLevelPWD;
    QStringList vUserPWD;           // user levels 1 to 8
    QString sReserved3;
    ReservedRecord reservedRecord1;
    ReservedRecord reservedRecord2;
    QVector<RecipeProperty> vRecipe;
    QVector<HisdatalogProperty> vHisdatalog;
    BitAlarmProperty bitAlarm;
    CondAlarmProperty condAlarm;
    PanelStatusProperty panelStatus;
    PLCControlProperty plcControl;
    ClockProperty clock;
    bool bUsePWD = false;
    QString sPWD;
    QVector<DataTransProperty> vDataTrans;
    MulLanProperty mullanproperty;
    qint32 m_nCloudIndex = 0;

    bool operator==(const SystemSettings &o) const;
    bool operator!=(const SystemSettings &o) const { return !(*this == o); }

    // The system files of compile/ from the open project (sysfilescompiler.cpp);
    // false when the compile stopped, with the reason in the message panel.
    bool compile();
    // Refreshes system_parameter and the time in the main window's image and writes
    // SysPara.dat again, just before a download.
    bool writeSysPara();
    // Position of the first scene of the open project named so, ignoring case; -1 if none.
    static int sceneIndexByName(const QString &name);
};

// Limits of the stored lists: a count beyond them marks a damaged block.
namespace SettingsLimits {
constexpr qint32 kUserPasswords = 8;
constexpr qint32 kLanguages = 16;
constexpr qint32 kPanelLanguages = 6;       // the languages a panel shows
constexpr qint32 kRecipes = 256;
constexpr qint32 kDataLogs = 256;
constexpr qint32 kDataTrans = 255;          // the compiled count is one byte
constexpr qint32 kReservedEntries = 4096;
} // namespace SettingsLimits

// Block 5, written and read at a project-file version (the thresholds 106, 111 and 112
// gate the later fields). The reader fills what an older file lacks; it refuses a
// truncated or damaged block, leaves the record untouched, puts the stream into an
// error state and returns false, with the reason in *error when given.
void writeSystemSettings(QDataStream &stream, const SystemSettings &settings, int version);
bool readSystemSettings(QDataStream &stream, SystemSettings &settings, int version,
                        QString *error = nullptr);

// The same at the version in force (the main window's projectVersion).
QDataStream &operator<<(QDataStream &stream, const SystemSettings &settings);
QDataStream &operator>>(QDataStream &stream, SystemSettings &settings);
