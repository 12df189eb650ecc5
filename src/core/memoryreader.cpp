#include "core/memoryreader.h"

#include <cstring>

bool MemoryReader::seek(qint64 pos)
{
    if (!QIODevice::seek(pos))
        return false;
    at = pos;
    return true;
}

qint64 MemoryReader::readData(char *data, qint64 maxSize)
{
    const qint64 n = qMin(maxSize, qint64(bytes.size()) - at);
    if (n <= 0)
        return 0;
    std::memcpy(data, bytes.constData() + at, size_t(n));
    at += n;
    return n;
}
