#include "compiler/compilefiles.h"

#include "core/apppaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString CompileFiles::path(const QString &relative)
{
    return AppPaths::inProgramFolder(relative);
}

bool CompileFiles::isPlainFileName(const QString &name)
{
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
