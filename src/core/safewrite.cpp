#include "core/safewrite.h"

#include <QAtomicInteger>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSaveFile>
#include <QStringList>
#include <QVector>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <thread>
#include <vector>
#include <unistd.h>

namespace {

QAtomicInteger<qint64> g_budget(-1);
QAtomicInteger<int> g_syncsFail(0);
QAtomicInteger<quint64> g_tempCounter(0);

QMutex g_deferMutex;
QString g_deferredFolder; // absolute, with a trailing separator; empty: none

bool syncDeferredFor(const QString &fileName)
{
    const QMutexLocker lock(&g_deferMutex);
    return !g_deferredFolder.isEmpty() && QFileInfo(fileName).absoluteFilePath().startsWith(g_deferredFolder);
}

// How many of n bytes the disk still takes.
qint64 takeBudget(qint64 n)
{
    for (;;) {
        const qint64 left = g_budget.loadRelaxed();
        if (left < 0)
            return n;
        const qint64 taken = qMin(left, n);
        if (g_budget.testAndSetRelaxed(left, left - taken))
            return taken;
    }
}

bool failSafewrite(QString *errorText, const QString &fileName, const QString &reason)
{
    if (errorText)
        *errorText = QStringLiteral("%1: %2").arg(fileName, reason);
    return false;
}

// next(buffer, max) gives the next piece of the content (0 at its end, -1 on a read error).
bool writeAtomically(const QString &fileName, qint64 size, const std::function<qint64(const char **, qint64)> &next,
                     QString *errorText)
{
    // QSaveFile follows a link to its target; a link planted where our file belongs must
    // not redirect the write, so the link itself goes.
    const QFileInfo info(fileName);
    if (info.isSymLink() && !QFile::remove(fileName))
        return failSafewrite(errorText, fileName, QStringLiteral("cannot replace the symbolic link"));
    // A device or a pipe where the file belongs is not ours to replace (as root the rename
    // would put a plain file in place of /dev/full).
    if (!info.isSymLink() && info.exists() && !info.isFile())
        return failSafewrite(errorText, fileName, QStringLiteral("not a regular file"));

    const bool deferred = syncDeferredFor(fileName);
    // The fresh folder's files are still replaced whole (temporary file, then rename), only
    // their sync waits for the folder's.
    QSaveFile saveFile(fileName);
    QFile tempFile(fileName + QStringLiteral(".vtw") + QString::number(g_tempCounter.fetchAndAddRelaxed(1)));
    QFileDevice &file = deferred ? static_cast<QFileDevice &>(tempFile) : saveFile;
    const auto cancel = [&] {
        if (deferred) {
            tempFile.close();
            tempFile.remove();
        } else {
            saveFile.cancelWriting();
        }
    };
    saveFile.setDirectWriteFallback(false);
    // Buffered, Qt 6.4's QSaveFile reports success on a full disk and commits an empty
    // file; unbuffered, every short write shows in the count.
    const QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::Unbuffered;
    if (!(deferred ? tempFile.open(mode | QIODevice::NewOnly) : saveFile.open(mode)))
        return failSafewrite(errorText, fileName, file.errorString());
    qint64 done = 0;
    while (done < size) {
        const char *piece = nullptr;
        const qint64 available = next(&piece, size - done);
        if (available <= 0) {
            cancel();
            return failSafewrite(errorText, fileName, QStringLiteral("the content could not be read"));
        }
        qint64 written = 0;
        while (written < available) {
            const qint64 allowed = takeBudget(available - written);
            const qint64 n = allowed > 0 ? file.write(piece + written, allowed) : 0;
            if (n <= 0 || allowed < available - written) {
                QString reason = allowed <= 0 || n <= 0 ? file.errorString() : QString();
                if (allowed < available - written)
                    reason = QStringLiteral("No space left on device");
                cancel();
                return failSafewrite(errorText, fileName, reason.isEmpty() ? QStringLiteral("write failed") : reason);
            }
            written += n;
        }
        done += available;
    }
    if (!deferred) {
        if (!saveFile.commit())
            return failSafewrite(errorText, fileName, saveFile.errorString());
        return true;
    }
    tempFile.close();
    if (tempFile.error() != QFileDevice::NoError) {
        const QString reason = tempFile.errorString();
        tempFile.remove();
        return failSafewrite(errorText, fileName, reason);
    }
    if (std::rename(QFile::encodeName(tempFile.fileName()).constData(), QFile::encodeName(fileName).constData()) != 0) {
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        tempFile.remove();
        return failSafewrite(errorText, fileName, reason);
    }
    return true;
}

// fdatasync of a file, or fsync of a folder, opened without following a link.
bool syncPath(const QString &path, bool folder, QString *errorText)
{
    if (g_syncsFail.loadRelaxed())
        return failSafewrite(errorText, path, QString::fromLocal8Bit(std::strerror(EIO)));
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDONLY | O_CLOEXEC | O_NOFOLLOW | (folder ? O_DIRECTORY : 0));
    if (fd < 0)
        return failSafewrite(errorText, path, QString::fromLocal8Bit(std::strerror(errno)));
    const int rc = folder ? ::fsync(fd) : ::fdatasync(fd);
    const int syncErrno = errno;
    ::close(fd);
    if (rc != 0)
        return failSafewrite(errorText, path, QString::fromLocal8Bit(std::strerror(syncErrno)));
    return true;
}

} // namespace

bool safeWriteFile(const QString &fileName, const QByteArray &data, QString *errorText)
{
    return safeWriteFile(fileName, data.constData(), data.size(), errorText);
}

bool safeWriteFile(const QString &fileName, const char *data, qint64 size, QString *errorText)
{
    qint64 offset = 0;
    return writeAtomically(fileName, size, [&](const char **piece, qint64 max) {
        *piece = data + offset;
        offset += max;
        return max;
    }, errorText);
}

bool safeWriteFile(const QString &fileName, const QByteArrayList &pieces, QString *errorText)
{
    qint64 size = 0;
    for (const QByteArray &piece : pieces)
        size += piece.size();
    // Small pieces are gathered into one write: a call to the system per piece of a few
    // kilobytes costs more than copying it into a buffer that stays in the cache (and small
    // enough to come from the heap, not from fresh pages).
    constexpr qsizetype kGather = 64 * 1024;
    std::vector<char> gathered;
    qsizetype index = 0;
    qsizetype offset = 0;
    return writeAtomically(fileName, size, [&](const char **out, qint64 max) -> qint64 {
        // max is all that is left, so every piece fits it whole.
        Q_UNUSED(max);
        qint64 filled = 0;
        while (index < pieces.size()) {
            const QByteArray &piece = pieces.at(index);
            const qsizetype left = piece.size() - offset;
            if (filled == 0 && left >= kGather) {
                *out = piece.constData() + offset;
                ++index;
                offset = 0;
                return left;
            }
            if (gathered.empty())
                gathered.resize(size_t(qMin<qint64>(kGather, size)));
            const qsizetype n = qMin<qsizetype>(left, kGather - filled);
            std::memcpy(gathered.data() + filled, piece.constData() + offset, size_t(n));
            filled += n;
            offset += n;
            if (offset == piece.size()) {
                ++index;
                offset = 0;
            }
            if (filled == kGather)
                break;
        }
        *out = gathered.data();
        return filled;
    }, errorText);
}

bool safeCopyToFile(const QString &fileName, QIODevice &source, qint64 size, QString *errorText)
{
    constexpr qint64 kChunk = 1 << 16;
    QByteArray buffer;
    return writeAtomically(fileName, size, [&](const char **piece, qint64 max) {
        buffer.resize(int(qMin(max, kChunk)));
        const qint64 n = source.read(buffer.data(), buffer.size());
        *piece = buffer.constData();
        return n;
    }, errorText);
}

namespace SafeWrite {
void deferSyncsBelow(const QString &folder)
{
    const QMutexLocker lock(&g_deferMutex);
    g_deferredFolder = folder.isEmpty() ? QString() : QDir(folder).absolutePath() + QLatin1Char('/');
}

bool syncFolder(const QString &folder, QString *errorText)
{
    QStringList files;
    QStringList folders;
    QStringList pending{QDir(folder).absolutePath()};
    while (!pending.isEmpty()) {
        const QString at = pending.takeLast();
        folders << at;
        const QFileInfoList entries = QDir(at).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden);
        for (const QFileInfo &entry : entries) {
            if (entry.isSymLink())
                continue;
            if (entry.isDir())
                pending << entry.absoluteFilePath();
            else if (entry.isFile())
                files << entry.absoluteFilePath();
        }
    }
    // Syncs running side by side share the journal's commits; one after another, each file
    // waits for a commit of its own.
    QAtomicInteger<int> next(0);
    QAtomicInteger<int> failedAt(-1);
    QVector<QString> reasons(files.size());
    const auto work = [&] {
        for (int i = next.fetchAndAddRelaxed(1); i < files.size(); i = next.fetchAndAddRelaxed(1)) {
            if (!syncPath(files[i], false, &reasons[i]))
                failedAt.testAndSetRelaxed(-1, i);
        }
    };
    std::vector<std::thread> workers;
    for (int n = qMin(int(files.size()), 8) - 1; n > 0; --n)
        workers.emplace_back(work);
    work();
    for (std::thread &t : workers)
        t.join();
    if (failedAt.loadRelaxed() >= 0) {
        if (errorText)
            *errorText = reasons[failedAt.loadRelaxed()];
        return false;
    }
    for (const QString &at : std::as_const(folders)) {
        if (!syncPath(at, true, errorText))
            return false;
    }
    return true;
}

void setSyncsFail(bool fail) { g_syncsFail.storeRelaxed(fail ? 1 : 0); }

void setByteBudget(qint64 budget) { g_budget.storeRelaxed(budget < 0 ? -1 : budget); }
qint64 byteBudget() { return g_budget.loadRelaxed(); }
} // namespace SafeWrite
