#include "core/filewrite.h"

#include "core/safewrite.h"

#include <QFile>
#include <QFileInfo>

bool writeBytesToFile(const char *data, int size, const QString &fileName, bool truncate, QString *errorText)
{
    if (truncate)
        return safeWriteFile(fileName, data, qMax(size, 0), errorText);
    const QByteArray added = QByteArray::fromRawData(data, qMax(size, 0));
    const QFileInfo info(fileName);
    if (info.isFile() && !info.isSymLink()) {
        // Records are appended one by one (thousands per compile): a plain append, cut back to
        // the old end when it does not fit, so a failure never leaves part of a record.
        QFile file(fileName);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
            if (errorText)
                *errorText = QStringLiteral("%1: %2").arg(fileName, file.errorString());
            return false;
        }
        const qint64 oldSize = file.size();
        if (added.isEmpty() || file.write(added) == added.size())
            return true;
        if (errorText)
            *errorText = QStringLiteral("%1: %2").arg(fileName, file.errorString());
        file.resize(oldSize);
        return false;
    }
    // A new file, or a link in place of one: written whole through the safe writer, which
    // replaces a link instead of writing through it.
    QByteArray whole;
    if (info.exists()) {
        QFile old(fileName);
        if (!info.isFile() || !old.open(QIODevice::ReadOnly)) {
            if (errorText)
                *errorText = QStringLiteral("%1: %2").arg(fileName, old.errorString());
            return false;
        }
        whole = old.readAll();
    }
    return safeWriteFile(fileName, whole + added, errorText);
}
