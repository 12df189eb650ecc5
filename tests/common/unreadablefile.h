#pragma once
// A file that opens and then fails its first read: a link to the process's own memory, whose
// first page is never mapped. Where a machine does not give that (a sandbox without it), the
// caller skips rather than passes without the fault.
#include <QFile>
#include <QString>

inline bool makeUnreadableFile(const QString &path)
{
    if (!QFile::link(QStringLiteral("/proc/self/mem"), path))
        return false;
    QFile link(path);
    if (!link.open(QIODevice::ReadOnly))
        return false;
    link.readAll();
    return link.error() != QFileDevice::NoError;
}

#define VTL_MAKE_UNREADABLE_OR_SKIP(path)                                                          \
    do {                                                                                           \
        if (!makeUnreadableFile(path))                                                             \
            QSKIP("this machine gives no file that opens and fails to read");                      \
    } while (0)
