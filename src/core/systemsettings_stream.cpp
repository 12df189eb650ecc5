#include "core/blockreader.h"
#include "core/defaultpasswords.h"
#include "core/systemsettings.h"

#include <QDataStream>
#include <QDate>
#include <QTime>

// Block 5 of the project file. The stream order differs from the declaration order in
// places (the language names, the screen lists, the upload flags, the alarm levels);
// stored files rely on it.

namespace {


void writeReserved(QDataStream &s, const ReservedRecord &r)
{
    s << r.sText1 << r.sText2 << r.nValue1 << r.sText3 << r.sText4;
    for (qint32 v : r.nValues)
        s << v;
}

void readReserved(BlockReader &in, ReservedRecord &r)
{
    in >> r.sText1 >> r.sText2 >> r.nValue1 >> r.sText3 >> r.sText4;
    for (qint32 &v : r.nValues)
        in >> v;
}

void writeClockSync(QDataStream &s, const ClockSyncProperty &c)
{
    s << c.nDataType << c.nDataLen << c.nTriggerType << c.nTimeInterval << c.sAddr << c.sTriggerAddr;
}

void readClockSync(BlockReader &in, ClockSyncProperty &c)
{
    in >> c.nDataType >> c.nDataLen >> c.nTriggerType >> c.nTimeInterval >> c.sAddr >> c.sTriggerAddr;
}

void writeRecipe(QDataStream &s, const RecipeProperty &r)
{
    s << r.bValid << r.bWRecipeToPlc << r.bRRecipeFromPlc << r.bRaddrSameWaddr << r.sRecipeName
      << r.sDescription << r.nRecipeLen << r.nRecipeTotalNum << r.nDataType << r.sWRecipeAddr
      << r.sRRecipeAddr << r.sRecMemAddrRange << r.sCurrRecAddrRange << r.sRecipeRegNum;
    s << qint32(r.sRecipeData.size());
    for (const QStringList &row : r.sRecipeData)
        s << row;
    s << r.sRowHeadName;
}

void readRecipe(BlockReader &in, RecipeProperty &r)
{
    in >> r.bValid >> r.bWRecipeToPlc >> r.bRRecipeFromPlc >> r.bRaddrSameWaddr >> r.sRecipeName
        >> r.sDescription >> r.nRecipeLen >> r.nRecipeTotalNum >> r.nDataType >> r.sWRecipeAddr
        >> r.sRRecipeAddr >> r.sRecMemAddrRange >> r.sCurrRecAddrRange >> r.sRecipeRegNum;
    qint32 rows = 0;
    if (!in.count(rows, RecipeProperty::kRecipeMemWords, "recipe row"))
        return;
    // Every value of the set lives in the recipe memory, so the rows together hold no
    // more values than it has words.
    qint32 values = 0;
    r.sRecipeData.clear();
    for (qint32 i = 0; i < rows; ++i) {
        QStringList row;
        if (!in.stringList(row, RecipeProperty::kRecipeMemWords - values, "recipe value"))
            return;
        values += row.size();
        r.sRecipeData.append(row);
    }
    in.stringList(r.sRowHeadName, RecipeProperty::kRecipeMemWords, "recipe name");
}

void writeDataLog(QDataStream &s, const HisdatalogProperty &h)
{
    s << h.bValid << h.bFullStop << h.bFullNotic << h.bReserved1 << h.sHisdatalogName << h.nSampleLen
      << h.nSampleSize << h.nSampleType << h.nTimeInterval << h.nTriggerTime << h.nFullNoticPercent
      << h.sTriggerAddr << h.sDataAddr << h.sFullNoticAddr;
    s << qint32(h.vData.size());
    for (const HisdatalogData &d : h.vData) {
        s << d.nDataType << d.nDataShowType << d.nDataLen << d.nDataPointLen << d.bZoom << d.sAddrName
          << d.sZoomStr << d.sOffsetStr;
    }
}

void readDataLog(BlockReader &in, HisdatalogProperty &h)
{
    in >> h.bValid >> h.bFullStop >> h.bFullNotic >> h.bReserved1 >> h.sHisdatalogName >> h.nSampleLen
        >> h.nSampleSize >> h.nSampleType >> h.nTimeInterval >> h.nTriggerTime >> h.nFullNoticPercent
        >> h.sTriggerAddr >> h.sDataAddr >> h.sFullNoticAddr;
    qint32 n = 0;
    if (!in.count(n, HisdatalogProperty::kMaxChannels, "data-log channel"))
        return;
    h.vData.clear();
    for (qint32 i = 0; i < n && in.ok(); ++i) {
        HisdatalogData d;
        in >> d.nDataType >> d.nDataShowType >> d.nDataLen >> d.nDataPointLen >> d.bZoom >> d.sAddrName
            >> d.sZoomStr >> d.sOffsetStr;
        h.vData.append(d);
    }
}

void writeCondEntry(QDataStream &s, const CondAlarmEntry &e)
{
    for (const CondAlarmLevel &l : e.levels)
        s << l.nLevelCode << l.bUse << l.sMessage << l.sLimit;
}

void readCondEntry(BlockReader &in, CondAlarmEntry &e)
{
    for (CondAlarmLevel &l : e.levels)
        in >> l.nLevelCode >> l.bUse >> l.sMessage >> l.sLimit;
}

void writeDataTrans(QDataStream &s, const DataTransProperty &d)
{
    s << d.nDataType << d.nDataLen << d.nTriggerType << d.nTimeInterval << d.sTriggerAddr << d.sSrcAddr
      << d.sDestAddr;
}

void readDataTrans(BlockReader &in, DataTransProperty &d)
{
    in >> d.nDataType >> d.nDataLen >> d.nTriggerType >> d.nTimeInterval >> d.sTriggerAddr >> d.sSrcAddr
        >> d.sDestAddr;
}

// Reads "count, then the records" into a list that starts empty.
template <typename T, typename ReadOne>
void readList(BlockReader &in, QVector<T> &list, qint32 limit, const char *what, ReadOne readOne)
{
    qint32 n = 0;
    if (!in.count(n, limit, what))
        return;
    list.clear();
    for (qint32 i = 0; i < n && in.ok(); ++i) {
        T record;
        readOne(in, record);
        list.append(record);
    }
}

// What a file older than the current version does not hold.
void completeOlderBlock(SystemSettings &r, int version)
{
    if (version <= 106)
        r.bitAlarm.BitAlarmType = 0;
    if (version <= 111) {
        r.bitAlarm.nCurLan = 0;
        r.bitAlarm.nLanCount = 1;
        r.bitAlarm.vJumpScreen.clear();
        r.bitAlarm.vBackScreen.clear();
        const qint32 alarms = qBound(0, r.bitAlarm.nReadLen, BitAlarmProperty::kMaxAlarms);
        for (qint32 i = 0; i < alarms; ++i) {
            r.bitAlarm.vJumpScreen.append(unusedScreenText());
            r.bitAlarm.vBackScreen.append(unusedScreenText());
        }
        // These files hold one message language; a language count of 0 would compile
        // their condition alarms to nothing.
        r.condAlarm.nCurLan = 0;
        r.condAlarm.nLanCount = 1;
    }
    // The compile reads the passwords of all eight levels.
    while (r.vUserPWD.size() < SettingsLimits::kUserPasswords)
        r.vUserPWD.append(DefaultPasswords::userLevel(int(r.vUserPWD.size()) + 1));
}

} // namespace

void writeSystemSettings(QDataStream &s, const SystemSettings &r, int version)
{
    s << r.sReserved1 << r.sReserved2 << r.m_strModelName << r.bReserved << r.sFirstScene
      << r.nScreensaver << r.nFlickFqc << r.bAlarmVoice << r.bTouchVoice << r.bScreensaver
      << r.bInitScene << r.sScreensaver << r.sAuxScene << r.nInitTime << r.nDefautUser
      << r.bHighLevelPWD << r.bNeedUpLoad << r.bOperate << r.bUploadPWD << r.sUploadPWD
      << r.sHighLevelPWD << r.vUserPWD << r.sReserved3;
    writeReserved(s, r.reservedRecord1);
    writeReserved(s, r.reservedRecord2);

    s << qint32(r.vRecipe.size());
    for (const RecipeProperty &recipe : r.vRecipe)
        writeRecipe(s, recipe);
    s << qint32(r.vHisdatalog.size());
    for (const HisdatalogProperty &log : r.vHisdatalog)
        writeDataLog(s, log);

    const BitAlarmProperty &bit = r.bitAlarm;
    if (version > 106)
        s << bit.BitAlarmType;
    s << bit.sReadAddr << bit.nReadLen << bit.nScanTime << qint32(bit.vAlarm.size());
    for (const BitAlarmEntry &e : bit.vAlarm)
        s << e.bUse << e.sMessage;

    const CondAlarmProperty &cond = r.condAlarm;
    s << cond.sReadAddr << cond.nReadLen << cond.nScanTime << qint32(cond.vAlarm.size());
    for (const CondAlarmEntry &e : cond.vAlarm)
        writeCondEntry(s, e);

    const PanelStatusProperty &ps = r.panelStatus;
    s << ps.bCurSceneId << ps.bCurRecipeId << ps.bCurUserLevel << ps.sSceneAddr << ps.sRecipeAddr
      << ps.sUserLevelAddr;
    const PLCControlProperty &pc = r.plcControl;
    s << pc.bCtlSceneSwitch << pc.bCtlRecipeChange << pc.bCtlRecipeWrite << pc.bCtlCurUserId
      << pc.sSceneSwitchAddr << pc.sRecipeChangeAddr << pc.sRecipeWriteAddr << pc.sCurUserIdAddr;
    s << r.clock.bDownloadToHMI << r.clock.bWriteToPLC << r.clock.bReadFromPLC;
    writeClockSync(s, r.clock.writeSync);
    writeClockSync(s, r.clock.readSync);

    s << r.bUsePWD << r.sPWD;
    s << false << qint32(0);        // reserved flag and reserved entries

    s << qint32(r.vDataTrans.size());
    for (const DataTransProperty &d : r.vDataTrans)
        writeDataTrans(s, d);

    if (version > 111) {
        const MulLanProperty &ml = r.mullanproperty;
        s << ml.m_nLanNum << ml.m_nCurLan << ml.vLanguageName << ml.m_nCurLanNum << ml.m_nInit;
        s << bit.nCurLan << bit.nLanCount << cond.nCurLan << cond.nLanCount;
        s << bit.vBackScreen << bit.vJumpScreen;
    }
    if (version > 112) {
        s << cond.nIsUpLoad << bit.nIsUpLoad;
        s << qint32(r.vHisdatalog.size());
        for (const HisdatalogProperty &log : r.vHisdatalog)
            s << log.nIsUpLoad;
        s << r.m_nCloudIndex;
    }
}

bool readSystemSettings(QDataStream &stream, SystemSettings &settings, int version, QString *error)
{
    BlockReader in(stream);
    SystemSettings r = settings;

    in >> r.sReserved1 >> r.sReserved2 >> r.m_strModelName >> r.bReserved >> r.sFirstScene
        >> r.nScreensaver >> r.nFlickFqc >> r.bAlarmVoice >> r.bTouchVoice >> r.bScreensaver
        >> r.bInitScene >> r.sScreensaver >> r.sAuxScene >> r.nInitTime >> r.nDefautUser
        >> r.bHighLevelPWD >> r.bNeedUpLoad >> r.bOperate >> r.bUploadPWD >> r.sUploadPWD
        >> r.sHighLevelPWD;
    in.stringList(r.vUserPWD, SettingsLimits::kUserPasswords, "user password");
    in >> r.sReserved3;
    readReserved(in, r.reservedRecord1);
    readReserved(in, r.reservedRecord2);

    readList(in, r.vRecipe, SettingsLimits::kRecipes, "recipe", readRecipe);
    readList(in, r.vHisdatalog, SettingsLimits::kDataLogs, "data log", readDataLog);

    BitAlarmProperty &bit = r.bitAlarm;
    if (version > 106)
        in >> bit.BitAlarmType;
    in >> bit.sReadAddr >> bit.nReadLen >> bit.nScanTime;
    readList(in, bit.vAlarm, BitAlarmProperty::kMaxAlarms * SettingsLimits::kLanguages, "bit alarm",
             [](BlockReader &reader, BitAlarmEntry &e) { reader >> e.bUse >> e.sMessage; });

    CondAlarmProperty &cond = r.condAlarm;
    in >> cond.sReadAddr >> cond.nReadLen >> cond.nScanTime;
    readList(in, cond.vAlarm, CondAlarmProperty::kMaxAlarms * SettingsLimits::kLanguages, "condition alarm",
             readCondEntry);

    PanelStatusProperty &ps = r.panelStatus;
    in >> ps.bCurSceneId >> ps.bCurRecipeId >> ps.bCurUserLevel >> ps.sSceneAddr >> ps.sRecipeAddr
        >> ps.sUserLevelAddr;
    PLCControlProperty &pc = r.plcControl;
    in >> pc.bCtlSceneSwitch >> pc.bCtlRecipeChange >> pc.bCtlRecipeWrite >> pc.bCtlCurUserId
        >> pc.sSceneSwitchAddr >> pc.sRecipeChangeAddr >> pc.sRecipeWriteAddr >> pc.sCurUserIdAddr;
    in >> r.clock.bDownloadToHMI >> r.clock.bWriteToPLC >> r.clock.bReadFromPLC;
    readClockSync(in, r.clock.writeSync);
    readClockSync(in, r.clock.readSync);

    in >> r.bUsePWD >> r.sPWD;
    bool reservedFlag = false;
    in >> reservedFlag;
    qint32 reservedCount = 0;
    if (in.count(reservedCount, SettingsLimits::kReservedEntries, "reserved entry")) {
        for (qint32 i = 0; i < reservedCount && in.ok(); ++i) {
            QString text1, text2;
            QDate date;
            QTime time;
            in >> text1 >> text2 >> date >> time;
        }
    }

    readList(in, r.vDataTrans, SettingsLimits::kDataTrans, "data transfer", readDataTrans);

    if (version > 111) {
        MulLanProperty &ml = r.mullanproperty;
        in >> ml.m_nLanNum >> ml.m_nCurLan;
        in.stringList(ml.vLanguageName, SettingsLimits::kLanguages, "language name");
        in >> ml.m_nCurLanNum >> ml.m_nInit;
        in >> bit.nCurLan >> bit.nLanCount >> cond.nCurLan >> cond.nLanCount;
        in.stringList(bit.vBackScreen, BitAlarmProperty::kMaxAlarms, "back screen");
        in.stringList(bit.vJumpScreen, BitAlarmProperty::kMaxAlarms, "jump screen");
    }
    if (version > 112) {
        in >> cond.nIsUpLoad >> bit.nIsUpLoad;
        qint32 logs = 0;
        if (in.count(logs, SettingsLimits::kDataLogs, "data-log upload flag")) {
            r.vHisdatalog.resize(logs);
            for (HisdatalogProperty &log : r.vHisdatalog)
                in >> log.nIsUpLoad;
        }
        in >> r.m_nCloudIndex;
    }

    if (!in.ok()) {
        if (error)
            *error = in.error();
        return false;
    }
    // A language count beyond what a panel shows cannot be a setting: each language of
    // each alarm would cost a text in the compile.
    bit.nLanCount = qBound(0, bit.nLanCount, SettingsLimits::kPanelLanguages);
    cond.nLanCount = qBound(0, cond.nLanCount, SettingsLimits::kPanelLanguages);
    completeOlderBlock(r, version);
    settings = r;
    return true;
}

QDataStream &operator<<(QDataStream &stream, const SystemSettings &settings)
{
    writeSystemSettings(stream, settings, projectVersionInForce());
    return stream;
}

QDataStream &operator>>(QDataStream &stream, SystemSettings &settings)
{
    readSystemSettings(stream, settings, projectVersionInForce());
    return stream;
}
