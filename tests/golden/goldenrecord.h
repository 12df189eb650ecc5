#pragma once
// Golden checks of compiled bytes: a table of (offset, width, value, field) rows, the offsets
// written out as numbers, read little-endian straight from the bytes. Nothing here takes an
// offset from the format headers, so a header that moves a field fails the table.
#include "common/testaddress.h"

#include <QByteArray>
#include <QString>
#include <QtEndian>
#include <QtTest>

#include <cstring>
#include <initializer_list>

namespace Golden {

// width 1, 2 or 4: an integer compared in its low bytes (so -1 and 0xFFFF agree at width 2);
// width 8: a double.
struct Field
{
    template <class V>
    Field(int o, int w, V v, const char *n) : offset(o), width(w), value(double(v)), name(n)
    {
    }
    int offset;
    int width;
    double value;
    const char *name;
};

inline quint64 readUnsigned(const QByteArray &b, int offset, int width)
{
    quint64 v = 0;
    for (int i = width - 1; i >= 0; --i)
        v = (v << 8) | quint8(b.at(offset + i));
    return v;
}

inline double readDouble(const QByteArray &b, int offset)
{
    const quint64 bits = readUnsigned(b, offset, 8);
    double d;
    std::memcpy(&d, &bits, 8);
    return d;
}

// Every row of the table; a failing row names its field, offset, expected and found values.
inline bool check(const QByteArray &bytes, std::initializer_list<Field> fields)
{
    bool ok = true;
    for (const Field &f : fields) {
        if (f.offset + f.width > bytes.size()) {
            qWarning("%s at %d lies past the end (%d bytes)", f.name, f.offset, int(bytes.size()));
            ok = false;
            continue;
        }
        if (f.width == 8) {
            const double found = readDouble(bytes, f.offset);
            if (found != f.value) {
                qWarning("%s at %d: expected %.17g, found %.17g", f.name, f.offset, f.value, found);
                ok = false;
            }
            continue;
        }
        const quint64 mask = f.width >= 8 ? ~quint64(0) : (quint64(1) << (8 * f.width)) - 1;
        const quint64 expected = quint64(qint64(f.value)) & mask;
        const quint64 found = readUnsigned(bytes, f.offset, f.width);
        if (found != expected) {
            qWarning("%s at %d (width %d): expected %llu, found %llu", f.name, f.offset, f.width,
                     static_cast<unsigned long long>(expected), static_cast<unsigned long long>(found));
            ok = false;
        }
    }
    return ok;
}

inline bool zero(const QByteArray &b, int from, int to)
{
    for (int i = from; i < to; ++i) {
        if (b.at(i) != 0) {
            qWarning("byte %d is %d, expected 0 in [%d, %d)", i, int(quint8(b.at(i))), from, to);
            return false;
        }
    }
    return true;
}

// n bytes of text at offset, zero-padded.
inline QByteArray text(const char *s, int n)
{
    QByteArray t(s);
    t.resize(n, '\0');
    return t;
}

// Internal addresses as the dialogs leave them, and the area letters the compiled address
// holds at its byte 1.
using TestAddress::bit;
using TestAddress::word;

const int W = 'W';
const int B = 'B';

} // namespace Golden

// A failing table stops the test after naming every row that differs.
#define GOLDEN(bytes, ...)                                                                                   \
    do {                                                                                                     \
        if (!Golden::check((bytes), __VA_ARGS__))                                                            \
            QFAIL("compiled fields differ: see the rows above");                                             \
    } while (false)
