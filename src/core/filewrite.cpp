#include "core/filewrite.h"

#include <QFile>

bool writeBytesToFile(const char *data, int size, const QString &fileName, bool truncate)
{
    QFile file(fileName);
    // Unbuffered, so that a short write shows in the count rather than at close.
    const QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::Unbuffered
        | (truncate ? QIODevice::Truncate : QIODevice::Append);
    if (!file.open(mode))
        return false;
    bool ok = size <= 0 || file.write(data, size) == size;
    file.close();
    return ok && file.error() == QFileDevice::NoError;
}
