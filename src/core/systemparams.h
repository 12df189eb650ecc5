#pragma once
#include "core/plcaddress.h"
#include "core/plclink.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QVector>

class QDataStream;

// One entry of the older user list; the user levels in force are the system settings'.
struct LegacyUser
{
    bool bEnabled = false;
    QString sName;
    QString sPassword;
    bool levels[8] = {};

    bool operator==(const LegacyUser &o) const;
    bool operator!=(const LegacyUser &o) const { return !(*this == o); }
};

// Older connection settings: stored and streamed, not interpreted.
struct LinkSetting
{
    qint8 settingBytes[12] = {};
    qint16 settingWords[5] = {};
    qint32 nSettingValue = 0;
    QString sLinkName;
    QString sSettingText1;
    QString sMaker;
    QString sIpAddress1;
    QString sIpPort1;
    QString sIpAddress2;
    QString sIpPort2;
    QStringList settingList1;
    QStringList settingList2;

    bool operator==(const LinkSetting &o) const;
    bool operator!=(const LinkSetting &o) const { return !(*this == o); }
};

struct InitScript
{
    QString sMacroName;
    QString sEntry;

    bool operator==(const InitScript &o) const { return sMacroName == o.sMacroName && sEntry == o.sEntry; }
    bool operator!=(const InitScript &o) const { return !(*this == o); }
};

struct GlobalScript
{
    QString sMacroName;
    QString sEntry;
    qint32 nRunRate = 0;            // units of 100 ms
    bool bAddrControl = false;
    qint32 nControlType = 0;
    PlcAddress controlAddr;
    qint32 nControlOn = 0;
    qint32 nRunCount = 0;

    bool operator==(const GlobalScript &o) const;
    bool operator!=(const GlobalScript &o) const { return !(*this == o); }
};

// One named address of the variable table.
struct VariableRecord
{
    QString sName;
    qint32 nType = 0;
    PlcAddress addr;

    bool operator==(const VariableRecord &o) const
    {
        return sName == o.sName && nType == o.nType && addr == o.addr;
    }
    bool operator!=(const VariableRecord &o) const { return !(*this == o); }
};

// The project-wide record of the target panel and its connections (block 4).
class SystemParams
{
public:
    static constexpr int kLegacyFlagCount = 34;
    static constexpr int kLegacyUserCount = 8;
    // Entries of the vectors that the project file keeps; the surplus is not saved.
    static constexpr int kSavedLinkSettings = 5;
    static constexpr int kSavedInitMacros = 64;
    static constexpr int kSavedGlobalMacros = 128;

    SystemParams();

    qint8 nSpareByte = 0;
    qint8 legacyFlags[kLegacyFlagCount] = {};
    qint32 nPanelWidth = 800;
    qint32 nPanelHeight = 600;
    qint32 nSpareInt = 0;
    QString sSpareText1;
    QString sSpareText2;
    QString sSpareText3;
    QString sSpareText4;
    QString sModelText;
    QString sSpareText5;
    QString sSpareText6;
    QString sIpAddress = QStringLiteral("0.0.0.0");
    QString sIpPort = QStringLiteral("8000");
    QStringList spareList;
    QColor cSpareColor1 = QColor(0, 0, 0);
    QColor cSpareColor2 = QColor(255, 0, 0);
    LegacyUser users[kLegacyUserCount];
    QStringList textDefaults;
    QString sModelName;
    qint32 nOrientation = 1;        // 1 landscape, 2 portrait
    QString sSizeText;
    QString sResolutionText;
    QString sDisplayText;
    QString sMemoryText;
    QString sFlashText;             // not saved
    QString sVoltageText;
    QString sComPortsText;
    QString sCanPortsText;
    QString sUsbText;
    QString sEthernetText;
    qint32 nScreenWidth = 800;
    qint32 nScreenHeight = 480;
    QString sExtraText;
    QStringList modelFiles;
    qint16 nLanguageCount = 6;
    qint16 nCurrentLanguage = 0;
    QVector<QString> languageNames;
    qint16 nCloudMode = 0;          // not saved
    QVector<PlcLink> plcLinks;
    QVector<LinkSetting> linkSettings;
    QVector<InitScript> initMacros;
    QVector<GlobalScript> globalMacros;
    QVector<VariableRecord> blockVariables;   // from the project file's last block
    QVector<VariableRecord> variables;
    bool bStartScreen = false;
    QString sStartScreenPicture;
    qint16 nStartScreenTime = 0;

    bool operator==(const SystemParams &o) const;
    bool operator!=(const SystemParams &o) const { return !(*this == o); }
};

// Limits of the stored lists that the format itself does not cut.
namespace ParamsLimits {
constexpr qint32 kTexts = 65536;            // entries of any text list
constexpr qint32 kLanguages = 16;
constexpr qint32 kLinks = 256;
constexpr qint32 kVariables = 65536;
} // namespace ParamsLimits

// Block 4, written and read at a project-file version (101 gates the start-screen
// fields, 110 the global macros' address control). The reader refuses a truncated or
// damaged block: the record keeps what it held, the stream is put into an error state
// and the result is false, with the reason in *error when given.
void writeSystemParams(QDataStream &stream, const SystemParams &params, int version);
bool readSystemParams(QDataStream &stream, SystemParams &params, int version, QString *error = nullptr);

// The same at the version in force; a missing record writes or reads nothing.
QDataStream &operator<<(QDataStream &stream, const SystemParams *params);
QDataStream &operator>>(QDataStream &stream, SystemParams *params);
