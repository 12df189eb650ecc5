// The system-settings compile: the order of its passes, system_parameter, the date and
// time, and writing the files.
#include "core/addresscontext.h"
#include "core/apppaths.h"
#include "core/gbtext.h"
#include "core/safewrite.h"
#include "core/sysfilescompiler.h"
#include "core/systemparams.h"
#include "core/systemsettings.h"

#include <QDebug>
#include <QDir>
#include <QRegularExpression>

// Builds the content of SysPara.dat in a byte image that is held by reference, so it can carry
// over from one run to the next. compile checks the passwords, zeroes the image, lets the passes
// fill their areas through LeBuffer views and writes the image last; writeSysPara refreshes a few
// areas and writes it again. Messages go to a sink, while failures come back as false. The entry
// points at the end reach a compiler through a per-thread project pointer, which has to be set
// first.
SysFilesCompiler::SysFilesCompiler(SystemSettings &settings, SystemParams &params, QByteArray &sysParaImage,
                                   CompiledDataTransArea &dataTrans, AddressCompileContext &addresses,
                                   const QString &compileFolder, MessageSink messages)
    : settings(settings), params(params), sysParaImage(sysParaImage), dataTrans(dataTrans), addresses(addresses),
      compileFolder(compileFolder), messages(std::move(messages))
{
    // The passes write at fixed offsets, so an image of another size is replaced by zeros. One of
    // the right size keeps its content, which writeSysPara needs to refresh an image filled
    // earlier.
    if (sysParaImage.size() != SysPara::kSize)
        sysParaImage = QByteArray(SysPara::kSize, '\0');
}

void SysFilesCompiler::warn(const QString &text) const
{
    // Calling an empty std::function throws, so a compiler built without a sink stays silent.
    if (messages)
        messages(text, MSG_WARNING);
}

void SysFilesCompiler::error(const QString &text) const
{
    if (messages)
        messages(text, MSG_ERROR);
}

QByteArray SysFilesCompiler::textField(const QString &text, int width, const QString &field)
{
    bool lossless = true;
    const QByteArray bytes = GbText::fixedField(text, width, &lossless);
    // The set holds the text alone, not the field: a text used in two fields warns for the first
    // one only. The bytes are returned either way, so a lossy text does not stop the compile.
    if (!lossless && !lossyTexts.contains(text)) {
        lossyTexts.insert(text);
        warn(tr("%1“%2”含有面板字库（GB2312）没有的字符，已按“?”编译！").arg(field, text));
    }
    return bytes;
}

compiled_addr SysFilesCompiler::compileAddr(PlcAddress &address, int useKind, int dataCode)
{
    AddrUseInfo use;
    use.nUseKind = useKind;
    use.nDataCode = dataCode;
    compiled_addr out;
    address.compile(out, use, addresses);
    return out;
}

double decimalOrZero(const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? value : 0.0;
}

qint32 passwordValue(const QString &text, bool *ok)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]*$"));
    // toInt would also accept a sign, so the pattern runs first and rejects "-5". toInt then
    // settles the range: "2147483647" fits, "2147483648" does not and gives 0. "007" and "7" have
    // the same value.
    bool fits = digits.match(text).hasMatch();
    qint32 value = 0;
    if (fits && !text.isEmpty())
        value = text.toInt(&fits, 10);
    if (ok)
        *ok = fits;
    return fits ? value : 0;
}

bool SysFilesCompiler::checkPasswords()
{
    // A password the panel cannot compare as a number would silently become 0.
    for (int i = 0; i < settings.vUserPWD.size() && i < 8; ++i) {
        bool ok = false;
        passwordValue(settings.vUserPWD.at(i), &ok);
        if (!ok) {
            error(tr("用户等级%1的密码必须是数字（sUser%1PWD），编译停止！").arg(i + 1));
            return false;
        }
    }
    bool ok = false;
    passwordValue(settings.sHighLevelPWD, &ok);
    if (!ok) {
        error(tr("最高权限密码必须是数字（sHighLevelPWD），编译停止！"));
        return false;
    }
    return true;
}

int SysFilesCompiler::sceneIndexByName(const QString &name) const
{
    for (int i = 0; i < sceneNames.size(); ++i) {
        if (sceneNames.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

bool SysFilesCompiler::compile()
{
    lossyTexts.clear();
    // This comes before the image is zeroed, so a rejected password leaves the last image
    // untouched.
    if (!checkPasswords())
        return false;
    image().zero();
    // A failure from here on leaves the image cleared or half filled, while SysPara.dat on disk is
    // still the earlier one.
    if (!compileCollect())
        return false;
    compileSystemParameter();
    compileSystemLan();
    compileUploadFlags();
    compileLinks();
    if (!compileAlarms())
        return false;
    if (!compileRecipe())
        return false;
    compileGlobalMacros();
    compileInitMacros();
    compileDataTrans();
    compileClock();
    compileStationTables();
    return writeSysParaFile();
}

bool SysFilesCompiler::writeSysPara()
{
    if (!checkPasswords())
        return false;
    // Links, macros and the other tables keep what the image already holds, since it is not zeroed
    // as a whole here.
    compileSystemParameter();
    return writeSysParaFile();
}

void SysFilesCompiler::compileSystemParameter()
{
    const LeBuffer sp = image().sub(SysPara::kSystemParameter, SysPara::kSystemParameterSize);
    sp.zero();
    sp.putU8(0, 1);
    sp.putU8(1, params.nOrientation == 1 ? 0 : 1);
    sp.putU8(2, quint32(sceneIndexByName(settings.sFirstScene)));
    sp.putU8(3, quint32(settings.nScreensaver));
    sp.putU8(4, quint32(settings.nFlickFqc));
    sp.putU8(6, 0);
    // Bytes 7 and 8 hold their flags inverted, unlike byte 9 below: bAlarmVoice switched on stores
    // 0.
    sp.putU8(7, settings.bAlarmVoice ? 0 : 1);
    sp.putU8(8, settings.bTouchVoice ? 0 : 1);
    sp.putU8(9, settings.bScreensaver ? 1 : 0);
    sp.putU8(10, quint32(sceneIndexByName(settings.sScreensaver)));
    sp.putU8(12, quint32(sceneIndexByName(settings.sAuxScene)));
    sp.putU8(13, quint32(params.nStartScreenTime));
    sp.putU8(14, params.bStartScreen && !params.sStartScreenPicture.isEmpty() ? 1 : 0);
    sp.putU8(18, quint32(sceneNames.size()));
    sp.putU8(20, quint32(settings.nDefautUser));
    sp.putU8(25, quint32(settings.nDefautUser));
    sp.putI16(36, 0);
    sp.putI16(42, 10);
    sp.putI32(44, 0);
    sp.putI32(56, 0);
    for (int i = 0; i < 8; ++i) {
        // All eight slots are written: with three passwords set, slots 3 to 7 take the empty text
        // and hold 0.
        const QString text = i < settings.vUserPWD.size() ? settings.vUserPWD.at(i) : QString();
        sp.putI32(SysPara::kPasswords + 4 * i, passwordValue(text, nullptr));
    }

    // The date first, then the time, as the panel's clock is set from them.
    const QDateTime stamp = now();
    // Both parts come from one reading of the clock; two readings could straddle midnight and pair
    // the old date with the new time.
    const QDate date = stamp.date();
    const QTime time = stamp.time();
    const LeBuffer dt = image().sub(SysPara::kDateTime, SysPara::kDateTimeSize);
    // The offsets run from the second up to the year, 4 bytes each. A Sunday at 14:05:09 stores 9,
    // 5, 14 and then 7, as Qt counts Monday as 1.
    dt.putI32(0, time.second());
    dt.putI32(4, time.minute());
    dt.putI32(8, time.hour());
    dt.putI32(12, date.dayOfWeek());
    dt.putI32(16, date.day());
    dt.putI32(20, date.month());
    dt.putI32(24, date.year());

    struct Entry { bool flag; PlcAddress *addr; };
    const Entry status[] = {{settings.panelStatus.bCurSceneId, &settings.panelStatus.sSceneAddr},
                            {settings.panelStatus.bCurRecipeId, &settings.panelStatus.sRecipeAddr},
                            {settings.panelStatus.bCurUserLevel, &settings.panelStatus.sUserLevelAddr}};
    const Entry control[] = {{settings.plcControl.bCtlSceneSwitch, &settings.plcControl.sSceneSwitchAddr},
                             {settings.plcControl.bCtlRecipeChange, &settings.plcControl.sRecipeChangeAddr},
                             {settings.plcControl.bCtlRecipeWrite, &settings.plcControl.sRecipeWriteAddr},
                             {settings.plcControl.bCtlCurUserId, &settings.plcControl.sCurUserIdAddr}};
    const auto writeEntries = [this](int offset, const Entry *entries, int count) {
        const LeBuffer area = image().sub(offset, SysPara::kStatusEntryCount * SysPara::kStatusEntrySize);
        area.zero();
        for (int k = 0; k < count; ++k) {
            // An entry switched off still gets its address compiled, with data code 4 in place of
            // 12, and a flag byte of 0. Entries past count stay zero from the clearing above.
            const compiled_addr addr = compileAddr(*entries[k].addr, 6, entries[k].flag ? 12 : 4);
            area.putU8(k * SysPara::kStatusEntrySize, entries[k].flag ? 1 : 0);
            area.putAddr(k * SysPara::kStatusEntrySize + 4, addr);
        }
    };
    writeEntries(SysPara::kPanelStatus, status, 3);
    writeEntries(SysPara::kPlcControl, control, 4);
}

void SysFilesCompiler::compileSystemLan()
{
    image().putI16(SysPara::kSystemLan, 0);
    image().putI16(SysPara::kSystemLan + 2, params.nLanguageCount);
}

bool SysFilesCompiler::writeSysParaFile()
{
    qDebug() << "system file fize 2" << SysPara::kComConfig2;
    qDebug() << "cloud protocol" << settings.m_nCloudIndex;
    qDebug() << "new system file fize" << SysPara::kSize;
    return writeFile(QStringLiteral("SysPara.dat"), sysParaImage);
}

bool SysFilesCompiler::writeFile(const QString &fileName, const QByteArray &bytes)
{
    const QString path = QDir(compileFolder).filePath(fileName);
    // The earlier file stays whole when this one cannot be written in full.
    QString reason;
    if (safeWriteFile(path, bytes, &reason))
        return true;
    qWarning() << reason;
    error(tr("文件%1写入失败，编译停止！").arg(QDir::toNativeSeparators(path)));
    return false;
}

// --- the entry points on the open project ---

namespace {
thread_local SysFilesProject *t_threadSysFilesProject = nullptr;
}

SysFilesProject *SysFilesProject::ofThread() { return t_threadSysFilesProject; }

SysFilesProject *SysFilesProject::setForThread(SysFilesProject *project)
{
    SysFilesProject *const was = t_threadSysFilesProject;
    t_threadSysFilesProject = project;
    // With the earlier pointer a scope can restore it when it ends, so scopes can nest. The
    // project is neither owned nor deleted here.
    return was;
}

bool SystemSettings::compile()
{
    // No project on this thread gives false, just like a failed compile. The lambda works on the
    // compiler that run supplies, not on this object's fields.
    return t_threadSysFilesProject && t_threadSysFilesProject->run([](SysFilesCompiler &c) { return c.compile(); });
}

bool SystemSettings::writeSysPara()
{
    return t_threadSysFilesProject && t_threadSysFilesProject->run([](SysFilesCompiler &c) { return c.writeSysPara(); });
}

int SystemSettings::sceneIndexByName(const QString &name)
{
    return t_threadSysFilesProject ? t_threadSysFilesProject->sceneIndexByName(name) : -1;
}
