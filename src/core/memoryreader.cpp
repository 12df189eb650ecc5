/*
 * Copies bytes between a QIODevice and a byte array, counting the reader's position and the
 * writer's filled length apart from the array's size.
 */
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
    if (at + size > bytes.size() || !base) {
        // An array of 5000 bytes and a write ending at 5001 give at least 10000 bytes, so few
        // writes resize.
        bytes.resize(qsizetype(qMax(at + size, qMax<qint64>(bytes.size() * 2, qMax<qint64>(bytes.capacity(), 4096)))));
        base = bytes.data();
    }
    std::memcpy(base + at, data, size_t(size));
    used = qMax(used, at + size);
    return size;
}

void MemoryWriter::finish()
{
    if (bytes.size() != used)
        bytes.resize(qsizetype(used));
    // The next write must fetch the pointer anew, since the resize may move the bytes.
    base = nullptr;
}
