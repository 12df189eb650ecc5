/*
 * Resolves names against the program folder and supplies the project record a download works from;
 * without a project hook that record has just folder and language filled in.
 */
#include "transfer/downloadproject.h"

#include "core/apppaths.h"
#include "core/globals.h"

#include <QDir>

QString DownloadProject::path(const QString &relative) const
{
    return QDir(folder).filePath(relative);
}

DownloadProject TransferHooks::downloadProject() const
{
    if (project)
        return project();
    DownloadProject project;
    project.folder = AppPaths::programFolder();
    project.englishUi = ::englishUi;
    return project;
}
