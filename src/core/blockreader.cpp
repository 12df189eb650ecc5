#include "core/blockreader.h"

#include "core/globals.h"

QString BlockReader::error() const
{
    if (!why.isEmpty())
        return why;
    switch (s.status()) {
    case QDataStream::Ok:
        return QString();
    case QDataStream::ReadPastEnd:
        return QStringLiteral("the block ends early");
    default:
        return QStringLiteral("the block is damaged");
    }
}

void BlockReader::refuse(const QString &reason)
{
    if (why.isEmpty() && ok())
        why = reason;
    s.setStatus(QDataStream::ReadCorruptData);
}

bool BlockReader::count(qint32 &n, qint32 limit, const char *what)
{
    n = 0;
    if (!ok())
        return false;
    qint32 stored = 0;
    s >> stored;
    if (!ok())
        return false;
    if (stored < 0 || stored > limit) {
        refuse(QStringLiteral("%1 count %2 outside 0..%3").arg(QLatin1String(what)).arg(stored).arg(limit));
        return false;
    }
    n = stored;
    return true;
}

bool BlockReader::stringList(QStringList &list, qint32 limit, const char *what)
{
    list.clear();
    qint32 n = 0;
    if (!count(n, limit, what))
        return false;
    for (qint32 i = 0; i < n; ++i) {
        QString text;
        s >> text;
        if (!ok())
            return false;
        list.append(text);
    }
    return true;
}

namespace {
std::function<int()> g_testVersion;
thread_local const int *t_projectVersion = nullptr;
}

int projectVersionInForce()
{
    if (g_testVersion)
        return g_testVersion();
    return t_projectVersion ? *t_projectVersion : kProjectVersion;
}

void setProjectVersionSource(std::function<int()> source) { g_testVersion = std::move(source); }

const int *setThreadProjectVersion(const int *version)
{
    const int *const was = t_projectVersion;
    t_projectVersion = version;
    return was;
}
