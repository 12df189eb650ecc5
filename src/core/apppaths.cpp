#include "core/apppaths.h"

#include <QCoreApplication>
#include <QDir>

namespace AppPaths {
namespace {
QString g_override;
}

QString programFolder()
{
    if (!g_override.isEmpty())
        return g_override;
    return QCoreApplication::applicationDirPath();
}

QString inProgramFolder(const QString &relative)
{
    return QDir(programFolder()).filePath(relative);
}

void setProgramFolderOverride(const QString &folder) { g_override = folder; }

} // namespace AppPaths
