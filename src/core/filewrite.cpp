#include "core/filewrite.h"

#include "core/safewrite.h"

#include <QFile>
#include <QFileInfo>

bool writeBytesToFile(const char *data, int size, const QString &fileName, bool truncate, QString *errorText)
{
    const QByteArray added = size > 0 ? QByteArray(data, size) : QByteArray();
    if (truncate)
        return safeWriteFile(fileName, added, errorText);
    // Appending rewrites the whole file, so a failure cannot leave it cut inside the old part.
    QByteArray whole;
    if (QFileInfo::exists(fileName)) {
        QFile old(fileName);
        if (!QFileInfo(fileName).isFile() || !old.open(QIODevice::ReadOnly)) {
            if (errorText)
                *errorText = QStringLiteral("%1: %2").arg(fileName, old.errorString());
            return false;
        }
        whole = old.readAll();
    }
    return safeWriteFile(fileName, whole + added, errorText);
}
