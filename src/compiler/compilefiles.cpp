/*
 * Swaps the compile folder so that a failed compile can be undone. beginFreshFolder renames
 * compile/ to the set-aside name, then either keepFreshFolder drops the old copy or
 * restoreEarlierFolder moves it back. The set-aside folder on disk is itself the record of an
 * unfinished compile, so this also works after a restart.
 */
#include "compiler/compilefiles.h"

#include "core/apppaths.h"
#include "core/safewrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString CompileFiles::path(const QString &relative)
{
    return AppPaths::inProgramFolder(relative);
}

bool CompileFiles::isPlainFileName(const QString &name)
{
    // Two dots are refused anywhere in the name: "a..b" fails while "a.b" passes.
    if (name.isEmpty() || name == QLatin1String(".") || name.contains(QLatin1String("..")))
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() == 0)
            return false;
    }
    return true;
}

void CompileFiles::removeFilesBelow(const QString &folder)
{
    const QFileInfo info(folder);
    // A link is removed as itself, never followed into a folder elsewhere.
    if (info.isDir() && !info.isSymLink()) {
        const QFileInfoList entries = QDir(info.absoluteFilePath()).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot);
        for (const QFileInfo &entry : entries)
            removeFilesBelow(entry.absoluteFilePath());
        return;
    }
    QFile::remove(info.absoluteFilePath());
}

namespace {

QString compileFolder() { return CompileFiles::path(QStringLiteral("compile")); }
QString earlierFolder() { return CompileFiles::path(CompileFiles::EarlierFolder); }

// Removes a folder and what it holds; a link is removed as itself, never followed.
bool removeFolder(const QString &folder)
{
    const QFileInfo info(folder);
    // The link test comes first because exists() follows a link and is false when its target is
    // gone.
    if (info.isSymLink() || (info.exists() && !info.isDir()))
        return QFile::remove(folder);
    // A folder that is not there counts as removed.
    return !info.exists() || QDir(folder).removeRecursively();
}

} // namespace

bool CompileFiles::beginFreshFolder(QString *error)
{
    const QString fresh = compileFolder();
    const QString earlier = earlierFolder();
    // An earlier folder still set aside is the last good one (a compile that never ended):
    // what stands at compile/ is half written and goes.
    if (QFileInfo::exists(earlier) || QFileInfo(earlier).isSymLink()) {
        removeFolder(fresh);
    } else if (QFileInfo::exists(fresh) || QFileInfo(fresh).isSymLink()) {
        if (!QDir().rename(fresh, earlier)) {
            if (error)
                *error = QStringLiteral("%1 cannot be set aside").arg(QDir::toNativeSeparators(fresh));
            return false;
        }
    }
    if (!QDir().mkpath(fresh)) {
        // Puts the folder just renamed back, so a failure here does not leave the program without
        // its last output.
        restoreEarlierFolder();
        if (error)
            *error = QStringLiteral("%1 cannot be made").arg(QDir::toNativeSeparators(fresh));
        return false;
    }
    SafeWrite::deferSyncsBelow(fresh);
    return true;
}

bool CompileFiles::keepFreshFolder(QString *error)
{
    // The new files must be on disk before the old folder is deleted; in the other order a power
    // cut could lose both.
    const bool durable = SafeWrite::syncFolder(compileFolder(), error);
    SafeWrite::deferSyncsBelow(QString());
    if (!durable)
        return false;
    removeFolder(earlierFolder());
    return true;
}

void CompileFiles::restoreEarlierFolder()
{
    SafeWrite::deferSyncsBelow(QString());
    const QString earlier = earlierFolder();
    // With nothing set aside compile/ stays as it is, so calling this at each program start does
    // no harm.
    if (!QFileInfo::exists(earlier) && !QFileInfo(earlier).isSymLink())
        return;
    const QString fresh = compileFolder();
    // The rename needs the target gone. If removal fails, the earlier folder stays aside and a
    // later call can try again.
    if (removeFolder(fresh))
        QDir().rename(earlier, fresh);
}
