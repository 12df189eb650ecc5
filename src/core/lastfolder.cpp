#include "core/lastfolder.h"

namespace {
QString g_folder;
}

QString LastFolder::get() { return g_folder; }

void LastFolder::set(const QString &folder) { g_folder = folder; }

QString LastFolder::folderOf(const QString &path)
{
    const int cut = path.lastIndexOf(QLatin1Char('/'));
    return cut < 0 ? QString() : path.left(cut + 1);
}
