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

qint64 MemoryWriter::writeData(const char *data, qint64 size)
{
    const qint64 at = pos();
    if (at == bytes.size()) {
        bytes.append(data, qsizetype(size));
        return size;
    }
    // After a seek back: over what is there, and on past its end.
    if (at + size > bytes.size())
        bytes.resize(qsizetype(at + size));
    std::memcpy(bytes.data() + at, data, size_t(size));
    return size;
}
