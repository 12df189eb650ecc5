/*
 * Keeps the last used folders in memory only: one shared folder, and one for each kind, which
 * set() does not touch.
 */
#include "core/lastfolder.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace {
QString g_folder;
QHash<int, QString> g_kinds;
} // namespace

QString LastFolder::get() { return g_folder; }

void LastFolder::set(const QString &folder) { g_folder = folder; }

QString LastFolder::folderOf(const QString &path)
{
    const int cut = path.lastIndexOf(QLatin1Char('/'));
    // "/a/b.txt" gives "/a/"; a path without a slash gives an empty text.
    return cut < 0 ? QString() : path.left(cut + 1);
}

QString LastFolder::get(Kind kind) { return g_kinds.value(int(kind)); }

void LastFolder::chose(Kind kind, const QString &path)
{
    if (path.isEmpty())
        return;
    const QString plain = QDir::fromNativeSeparators(path);
    // isDir() asks the disk, so a folder that does not exist is taken for a file and its parent is
    // kept.
    g_kinds.insert(int(kind), QFileInfo(plain).isDir() ? QDir::cleanPath(plain) : QFileInfo(plain).absolutePath());
}

void LastFolder::forgetKinds() { g_kinds.clear(); }

QString LastFolder::firstExisting(const QStringList &candidates)
{
    for (const QString &candidate : candidates) {
        const QString plain = QDir::fromNativeSeparators(candidate);
        const QFileInfo info(plain);
        if (!plain.isEmpty() && info.isDir())
            return QDir::cleanPath(info.absoluteFilePath());
    }
    return QDir::homePath();
}
