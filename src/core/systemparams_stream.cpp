#include "core/blockreader.h"
#include "core/systemparams.h"

#include <QDataStream>

// Block 4 of the project file. Its order is not the declaration order; stored files rely
// on it. The older panel settings travel in four runs, by their numbers.

namespace {


const int kFlagRun[] = {22, 4, 5, 17, 7, 21, 23, 6, 19, 18, 24, 25, 26, 27, 28, 29, 20};
const int kNumberRun1[] = {0, 11, 3, 9, 10, 15, 14, 16};
const int kNumberRun2[] = {8, 2, 12, 13, 1};
const int kNumberRun3[] = {30, 31, 32, 33};

template <size_t N>
void writeNumbers(QDataStream &s, const SystemParams &p, const int (&run)[N])
{
    for (int no : run)
        s << p.legacyFlags[no];
}

template <size_t N>
void readNumbers(BlockReader &in, SystemParams &p, const int (&run)[N])
{
    for (int no : run)
        in >> p.legacyFlags[no];
}

void writeLinkSetting(QDataStream &s, const LinkSetting &l)
{
    const qint8 *b = l.settingBytes;
    const qint16 *w = l.settingWords;
    s << b[0] << b[9] << l.nSettingValue << b[6] << w[2] << b[1] << b[3] << b[2] << b[5] << b[10] << b[11]
      << w[1] << b[4] << b[8] << b[7] << w[0] << w[3] << w[4];
    s << l.sLinkName << l.sMaker << l.sSettingText1 << l.sIpAddress2 << l.sIpPort2 << l.sIpAddress1
      << l.sIpPort1 << l.settingList1 << l.settingList2;
}

void readLinkSetting(BlockReader &in, LinkSetting &l)
{
    qint8 *b = l.settingBytes;
    qint16 *w = l.settingWords;
    in >> b[0] >> b[9] >> l.nSettingValue >> b[6] >> w[2] >> b[1] >> b[3] >> b[2] >> b[5] >> b[10]
        >> b[11] >> w[1] >> b[4] >> b[8] >> b[7] >> w[0] >> w[3] >> w[4];
    in >> l.sLinkName >> l.sMaker >> l.sSettingText1 >> l.sIpAddress2 >> l.sIpPort2 >> l.sIpAddress1
        >> l.sIpPort1;
    in.stringList(l.settingList1, ParamsLimits::kTexts, "link setting text");
    in.stringList(l.settingList2, ParamsLimits::kTexts, "link setting text");
}

void writeGlobalScript(QDataStream &s, const GlobalScript &g)
{
    s << g.sMacroName << g.sEntry << g.nRunRate << g.bAddrControl << g.nControlType << g.controlAddr
      << g.nControlOn << g.nRunCount;
}

void readGlobalScript(BlockReader &in, GlobalScript &g)
{
    in >> g.sMacroName >> g.sEntry >> g.nRunRate >> g.bAddrControl >> g.nControlType >> g.controlAddr
        >> g.nControlOn >> g.nRunCount;
}

// Steps 21 to 23: the writer keeps at most `saved` entries behind the real count.
template <typename T, typename WriteOne>
void writeCut(QDataStream &s, const QVector<T> &list, int saved, WriteOne writeOne)
{
    s << qint32(list.size());
    const int n = qMin(int(list.size()), saved);
    for (int i = 0; i < n; ++i)
        writeOne(s, list.at(i));
}

template <typename T, typename ReadOne>
void readCut(BlockReader &in, QVector<T> &list, int saved, const char *what, ReadOne readOne)
{
    qint32 n = 0;
    // The count may exceed what follows (the writer cuts the list), but never be negative.
    if (!in.count(n, std::numeric_limits<qint32>::max(), what))
        return;
    n = qMin(n, qint32(saved));
    list.clear();
    list.resize(n);
    for (T &entry : list) {
        if (!in.ok())
            return;
        readOne(in, entry);
    }
}

} // namespace

void writeSystemParams(QDataStream &s, const SystemParams &p, int version)
{
    s << p.nSpareByte << p.sModelName << p.sExtraText << p.nOrientation;
    s << p.sSizeText << p.sResolutionText << p.sDisplayText << p.sMemoryText << p.sVoltageText
      << p.sComPortsText << p.sCanPortsText << p.sUsbText << p.sEthernetText;
    s << p.nScreenWidth << p.nScreenHeight << p.nLanguageCount << p.nCurrentLanguage;
    s << qint32(p.languageNames.size());
    for (const QString &name : p.languageNames)
        s << name;
    for (int no : kFlagRun)
        s << (p.legacyFlags[no] != 0);
    writeNumbers(s, p, kNumberRun1);
    s << p.nPanelHeight << p.nPanelWidth;
    writeNumbers(s, p, kNumberRun2);
    s << p.nSpareInt;
    writeNumbers(s, p, kNumberRun3);
    s << p.sSpareText1 << p.sSpareText2 << p.sSpareText3 << p.sSpareText5 << p.sSpareText4 << p.sModelText;
    s << p.spareList;
    s << p.sSpareText6 << p.sIpAddress << p.sIpPort;
    s << p.cSpareColor1 << p.cSpareColor2;
    s << p.textDefaults;
    for (const LegacyUser &user : p.users) {
        s << user.bEnabled << user.sName << user.sPassword;
        for (bool level : user.levels)
            s << level;
    }
    writeCut(s, p.linkSettings, SystemParams::kSavedLinkSettings, writeLinkSetting);
    writeCut(s, p.initMacros, SystemParams::kSavedInitMacros,
             [](QDataStream &out, const InitScript &m) { out << m.sMacroName << m.sEntry; });
    writeCut(s, p.globalMacros, SystemParams::kSavedGlobalMacros, writeGlobalScript);
    s << qint32(p.plcLinks.size());
    for (const PlcLink &link : p.plcLinks)
        s << link;
    s << qint32(p.variables.size());
    for (const VariableRecord &v : p.variables)
        s << v.sName << v.addr << v.nType;
    if (version > 101)
        s << p.bStartScreen << p.sStartScreenPicture << p.nStartScreenTime;
}

bool readSystemParams(QDataStream &stream, SystemParams &params, int version, QString *error)
{
    BlockReader in(stream);
    SystemParams p = params;

    in >> p.nSpareByte >> p.sModelName >> p.sExtraText >> p.nOrientation;
    in >> p.sSizeText >> p.sResolutionText >> p.sDisplayText >> p.sMemoryText >> p.sVoltageText
        >> p.sComPortsText >> p.sCanPortsText >> p.sUsbText >> p.sEthernetText;
    in >> p.nScreenWidth >> p.nScreenHeight >> p.nLanguageCount >> p.nCurrentLanguage;
    qint32 names = 0;
    if (in.count(names, ParamsLimits::kLanguages, "language name")) {
        p.languageNames.resize(names);
        for (QString &name : p.languageNames)
            in >> name;
    }
    for (int no : kFlagRun) {
        bool flag = false;
        in >> flag;
        p.legacyFlags[no] = flag ? 1 : 0;
    }
    readNumbers(in, p, kNumberRun1);
    in >> p.nPanelHeight >> p.nPanelWidth;
    readNumbers(in, p, kNumberRun2);
    in >> p.nSpareInt;
    readNumbers(in, p, kNumberRun3);
    in >> p.sSpareText1 >> p.sSpareText2 >> p.sSpareText3 >> p.sSpareText5 >> p.sSpareText4 >> p.sModelText;
    in.stringList(p.spareList, ParamsLimits::kTexts, "spare text");
    in >> p.sSpareText6 >> p.sIpAddress >> p.sIpPort;
    in >> p.cSpareColor1 >> p.cSpareColor2;
    in.stringList(p.textDefaults, ParamsLimits::kTexts, "text default");
    for (LegacyUser &user : p.users) {
        in >> user.bEnabled >> user.sName >> user.sPassword;
        for (bool &level : user.levels)
            in >> level;
    }
    readCut(in, p.linkSettings, SystemParams::kSavedLinkSettings, "link setting", readLinkSetting);
    readCut(in, p.initMacros, SystemParams::kSavedInitMacros, "init macro",
            [](BlockReader &reader, InitScript &m) { reader >> m.sMacroName >> m.sEntry; });
    readCut(in, p.globalMacros, SystemParams::kSavedGlobalMacros, "global macro", readGlobalScript);
    if (version <= 110) {
        for (GlobalScript &g : p.globalMacros)
            g.bAddrControl = false;
    }
    qint32 links = 0;
    if (in.count(links, ParamsLimits::kLinks, "PLC link")) {
        // In place, so the devices' unsaved driver members keep what they held.
        p.plcLinks.resize(links);
        for (PlcLink &link : p.plcLinks) {
            if (!in.ok())
                break;
            readPlcLink(in, link);
        }
    }
    qint32 variables = 0;
    if (in.count(variables, ParamsLimits::kVariables, "variable")) {
        p.variables.clear();
        for (qint32 i = 0; i < variables && in.ok(); ++i) {
            VariableRecord v;
            in >> v.sName >> v.addr >> v.nType;
            p.variables.append(v);
        }
    }
    if (version > 101)
        in >> p.bStartScreen >> p.sStartScreenPicture >> p.nStartScreenTime;

    if (!in.ok()) {
        if (error)
            *error = in.error();
        return false;
    }
    params = p;
    return true;
}

QDataStream &operator<<(QDataStream &stream, const SystemParams *params)
{
    if (params)
        writeSystemParams(stream, *params, projectVersionInForce());
    return stream;
}

QDataStream &operator>>(QDataStream &stream, SystemParams *params)
{
    if (params)
        readSystemParams(stream, *params, projectVersionInForce());
    return stream;
}
