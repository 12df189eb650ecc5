#include "core/safewrite.h"

#include <QAtomicInteger>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <functional>

namespace {

QAtomicInteger<qint64> g_budget(-1);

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

    QSaveFile file(fileName);
    file.setDirectWriteFallback(false);
    // Buffered, Qt 6.4's QSaveFile reports success on a full disk and commits an empty
    // file; unbuffered, every short write shows in the count.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failSafewrite(errorText, fileName, file.errorString());
    qint64 done = 0;
    while (done < size) {
        const char *piece = nullptr;
        const qint64 available = next(&piece, size - done);
        if (available <= 0) {
            file.cancelWriting();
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
                file.cancelWriting();
                return failSafewrite(errorText, fileName, reason.isEmpty() ? QStringLiteral("write failed") : reason);
            }
            written += n;
        }
        done += available;
    }
    if (!file.commit())
        return failSafewrite(errorText, fileName, file.errorString());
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
void setByteBudget(qint64 budget) { g_budget.storeRelaxed(budget < 0 ? -1 : budget); }
qint64 byteBudget() { return g_budget.loadRelaxed(); }
} // namespace SafeWrite
