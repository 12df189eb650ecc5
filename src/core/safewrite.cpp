#include "core/safewrite.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

bool fail(QString *errorText, const QString &fileName, const QString &reason)
{
    if (errorText)
        *errorText = QStringLiteral("%1: %2").arg(fileName, reason);
    return false;
}

} // namespace

bool safeWriteFile(const QString &fileName, const QByteArray &data, QString *errorText)
{
    return safeWriteFile(fileName, data.constData(), data.size(), errorText);
}

bool safeWriteFile(const QString &fileName, const char *data, qint64 size, QString *errorText)
{
    // QSaveFile follows a link to its target; a link planted where our file belongs must
    // not redirect the write, so the link itself goes.
    const QFileInfo info(fileName);
    if (info.isSymLink() && !QFile::remove(fileName))
        return fail(errorText, fileName, QStringLiteral("cannot replace the symbolic link"));
    // A device or a pipe where the file belongs is not ours to replace (as root the rename
    // would put a plain file in place of /dev/full).
    if (!info.isSymLink() && info.exists() && !info.isFile())
        return fail(errorText, fileName, QStringLiteral("not a regular file"));

    QSaveFile file(fileName);
    file.setDirectWriteFallback(false);
    // Buffered, Qt 6.4's QSaveFile reports success on a full disk and commits an empty
    // file; unbuffered, every short write shows in the count.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(errorText, fileName, file.errorString());
    qint64 done = 0;
    while (done < size) {
        const qint64 n = file.write(data + done, size - done);
        if (n <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting();
            return fail(errorText, fileName, reason.isEmpty() ? QStringLiteral("write failed") : reason);
        }
        done += n;
    }
    if (!file.commit())
        return fail(errorText, fileName, file.errorString());
    return true;
}
