/*
 * Maps a stored picture path to one under the current picture folder. With a PictureFileScope
 * active, results are cached there and its folder is used; otherwise each call works the path out
 * against the process's current folder.
 */
#include "controls/controlcontext.h"

#include <QDir>
#include <QFileInfo>

#include "core/picturefiles.h"

namespace {

QString currentFolderForPictures()
{
    if (PictureFileScope *scope = PictureFileScope::current())
        return scope->currentPath();
    return QDir::currentPath();
}

QString rerootPicturePath(const QString &path, int kind)
{
    // The order of tests matters: a path containing Picture is returned unchanged even if it also
    // contains Mycustom.
    if (path.contains(QLatin1String("Picture")))
        return path;
    // The current folder is asked of the system only for the paths re-rooted in it: an open
    // resolves a path for every picture of every control.
    if (path.contains(QLatin1String("Mycustom")))
        return currentFolderForPictures() + QStringLiteral("/Mycustom") + path.section(QStringLiteral("Mycustom"), -1, -1);
    const QString suffix = QFileInfo(path).suffix();
    for (const char *known : {"jpg", "jpeg", "png", "bmp"}) {
        if (suffix.contains(QLatin1String(known)))
            return path;
    }
    if (kind == 1 && (path.contains(QLatin1String("Extern")) || path.contains(QLatin1String("extern")))) {
        const QString word = path.contains(QLatin1String("extern")) ? QStringLiteral("extern") : QStringLiteral("Extern");
        // Keeps what follows the last occurrence of the word: old/Extern/a/b.gif becomes the
        // current folder plus /Extern/a/b.gif.
        return currentFolderForPictures() + QStringLiteral("/Extern") + path.section(word, -1, -1);
    }
    return path;
}

} // namespace

QString resolvePicturePath(const QString &path, int kind)
{
    PictureFileScope *scope = PictureFileScope::current();
    if (!scope)
        return rerootPicturePath(path, kind);
    // Kind 1 has its own cache because the Extern rule applies to it alone.
    QHash<QString, QString> &known = scope->rerootedPaths(kind == 1);
    auto it = known.constFind(path);
    if (it == known.constEnd())
        it = known.insert(path, rerootPicturePath(path, kind));
    return *it;
}
