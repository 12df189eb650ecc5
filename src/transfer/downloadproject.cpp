#include "transfer/downloadproject.h"

#include "core/apppaths.h"
#include "core/globals.h"

#include <QDir>

namespace {
TransferHooks &hooks()
{
    static TransferHooks h;
    return h;
}
} // namespace

QString DownloadProject::path(const QString &relative) const
{
    return QDir(folder).filePath(relative);
}

DownloadProject DownloadProject::current()
{
    if (hooks().project)
        return hooks().project();
    DownloadProject project;
    project.folder = AppPaths::programFolder();
    project.englishUi = ::englishUi;
    return project;
}

void setTransferHooks(const TransferHooks &h)
{
    hooks() = h;
}

const TransferHooks &transferHooks()
{
    return hooks();
}
