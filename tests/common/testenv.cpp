/*
 * Points the process's current folder, the program folder override and the user-scope settings
 * paths at one temporary folder, and copies in files from the built program folder on request.
 */
#include "common/testenv.h"

#include "core/apppaths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

TestEnv::TestEnv()
{
    oldCurrent = QDir::currentPath();
    AppPaths::setProgramFolderOverride(dir.path());
    QDir::setCurrent(dir.path());
    const QString config = QDir(dir.path()).filePath(QStringLiteral(".config"));
    QDir().mkpath(config);
    qputenv("XDG_CONFIG_HOME", config.toLocal8Bit());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config);
}

TestEnv::~TestEnv()
{
    // Runs before the dir member is destroyed, so the process has left the temporary folder by the
    // time QTemporaryDir removes it.
    QDir::setCurrent(oldCurrent);
    AppPaths::setProgramFolderOverride(QString());
}

QString TestEnv::path(const QString &relative) const
{
    return QDir(dir.path()).filePath(relative);
}

bool TestEnv::copyFromProgramDir(const QString &relative) const
{
    const QString src = QDir(builtProgramDir()).filePath(relative);
    const QString dst = path(relative);
    QFileInfo info(src);
    if (info.isFile()) {
        QDir().mkpath(QFileInfo(dst).absolutePath());
        // QFile::copy does not overwrite, so a copy left by an earlier call has to go first.
        QFile::remove(dst);
        return QFile::copy(src, dst);
    }
    if (!info.isDir())
        return false;
    QDirIterator it(src, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    // Stays true for a folder without files, which then creates nothing in the destination.
    bool ok = true;
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = QDir(dst).filePath(QDir(src).relativeFilePath(file));
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::remove(target);
        // The copy stands left of && so that one failure still lets the remaining files be copied.
        ok = QFile::copy(file, target) && ok;
    }
    return ok;
}

QString TestEnv::builtProgramDir() { return qEnvironmentVariable("VTL_PROGRAM_DIR"); }
QString TestEnv::sourceDir() { return qEnvironmentVariable("VTL_SOURCE_DIR"); }
