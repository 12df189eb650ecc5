#pragma once
#include "core/compiledaddr.h"

#include <QByteArray>
#include <QtEndian>

#include <cstring>

// A little-endian writer over a fixed-size block of a compiled file. Every write is
// bounded by the block: a field that would reach past its end is not written at all
// (and asserts in debug builds), so no layout mistake can grow or overrun a file.
class LeBuffer
{
public:
    LeBuffer(char *data, int size) : d(reinterpret_cast<uchar *>(data)), n(size) {}
    explicit LeBuffer(QByteArray &bytes) : LeBuffer(bytes.data(), int(bytes.size())) {}

    int size() const { return n; }
    char *data() const { return reinterpret_cast<char *>(d); }
    // A window onto part of this block, bounded the same way.
    LeBuffer sub(int offset, int size) const
    {
        if (!fits(offset, size))
            return LeBuffer(nullptr, 0);
        return LeBuffer(data() + offset, size);
    }

    bool putU8(int offset, quint32 value) const
    {
        if (!fits(offset, 1))
            return false;
        d[offset] = uchar(value & 0xFF);
        return true;
    }
    bool putI16(int offset, qint32 value) const
    {
        if (!fits(offset, 2))
            return false;
        qToLittleEndian<quint16>(quint16(value & 0xFFFF), d + offset);
        return true;
    }
    bool putI32(int offset, qint32 value) const
    {
        if (!fits(offset, 4))
            return false;
        qToLittleEndian<quint32>(quint32(value), d + offset);
        return true;
    }
    bool putF32(int offset, float value) const
    {
        quint32 bits;
        std::memcpy(&bits, &value, 4);
        return putI32(offset, qint32(bits));
    }
    bool putF64(int offset, double value) const
    {
        if (!fits(offset, 8))
            return false;
        quint64 bits;
        std::memcpy(&bits, &value, 8);
        qToLittleEndian<quint64>(bits, d + offset);
        return true;
    }
    bool putBytes(int offset, const void *bytes, int size) const
    {
        if (!fits(offset, size))
            return false;
        if (size > 0)
            std::memcpy(d + offset, bytes, size_t(size));
        return true;
    }
    bool putBytes(int offset, const QByteArray &bytes) const
    {
        return putBytes(offset, bytes.constData(), int(bytes.size()));
    }
    bool putAddr(int offset, const compiled_addr &addr) const
    {
        return putBytes(offset, addr.bytes, int(sizeof addr.bytes));
    }
    void zero() const
    {
        if (n > 0)
            std::memset(d, 0, size_t(n));
    }

private:
    bool fits(int offset, int size) const
    {
        const bool ok = d && offset >= 0 && size >= 0 && qint64(offset) + size <= n;
        Q_ASSERT_X(ok, "LeBuffer", "field outside its block");
        return ok;
    }

    uchar *d;
    int n;
};
