#pragma once
#include <QByteArray>
#include <QColor>
#include <QDataStream>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QSysInfo>
#include <QtEndian>

#include <cstring>
#include <type_traits>
#include <typeinfo>

#include "core/memoryreader.h"

// A run of fields decoded straight from the bytes of the open's device: QDataStream asks its
// device once for every field, and an open of millions of small fields spends more on those
// calls than on the fields. FieldRun::read(in, a, b, c) gives the values, the status and the
// position that `in >> a >> b >> c` gives: the fields are decoded as QDataStream decodes them
// (byte order, double precision, every colour model, null and empty texts) and the device is
// moved past them at once. A run the bytes left do not hold whole, or with a text of an odd
// length, and a stream on any other device, are read field by field by the stream itself, so
// what watches a device's reads still sees every field.
namespace FieldRun {

namespace detail {

struct Memory
{
    const char *at;
    const char *end;
    bool bigEndian;
    bool ok = true;

    bool has(qint64 n)
    {
        ok = ok && end - at >= n;
        return ok;
    }
    template <typename T> T integer()
    {
        T v{};
        if (!has(qint64(sizeof v)))
            return v;
        std::memcpy(&v, at, sizeof v);
        at += sizeof v;
        return bigEndian ? qFromBigEndian(v) : qFromLittleEndian(v);
    }
    double real()
    {
        const quint64 bits = integer<quint64>();
        double v;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }
};

// Each decode gives its field the value or marks the run short; a short run is read again
// field by field, which gives every field its value anew.
template <typename T>
std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool> && sizeof(T) <= 8> decode(Memory &m, T &v,
                                                                                            const QDataStream &)
{
    v = m.integer<T>();
}
inline void decode(Memory &m, bool &v, const QDataStream &) { v = m.integer<quint8>() != 0; }
inline void decode(Memory &m, double &v, const QDataStream &) { v = m.real(); }
// A float is stored as a double from Qt 4.6 on, as four bytes before.
inline void decode(Memory &m, float &v, const QDataStream &in)
{
    if (in.version() >= QDataStream::Qt_4_6) {
        v = float(m.real());
        return;
    }
    const quint32 bits = m.integer<quint32>();
    std::memcpy(&v, &bits, sizeof v);
}
inline void decode(Memory &m, QPointF &v, const QDataStream &)
{
    const double x = m.real();
    const double y = m.real();
    v = QPointF(x, y);
}
inline void decode(Memory &m, QRectF &v, const QDataStream &)
{
    const double x = m.real(), y = m.real(), w = m.real(), h = m.real();
    v = QRectF(x, y, w, h);
}
inline void decode(Memory &m, QColor &v, const QDataStream &in)
{
    constexpr int kSize = 11;   // model, alpha, red, green, blue, pad
    if (!m.has(kSize))
        return;
    const char *start = m.at;
    const qint8 model = m.integer<qint8>();
    const quint16 alpha = m.integer<quint16>(), red = m.integer<quint16>(), green = m.integer<quint16>(),
                  blue = m.integer<quint16>(), pad = m.integer<quint16>();
    if (model == QColor::Rgb && pad == 0) {
        v = QColor::fromRgba64(red, green, blue, alpha);
        return;
    }
    // Any other colour is left to Qt, which keeps every model's fields as they were stored.
    QDataStream own(QByteArray::fromRawData(start, kSize));
    own.setVersion(in.version());
    own.setByteOrder(in.byteOrder());
    own >> v;
}
inline void decode(Memory &m, QString &v, const QDataStream &)
{
    const quint32 bytes = m.integer<quint32>();
    if (!m.ok)
        return;
    if (bytes == 0xffffffffu) {
        v = QString();
        return;
    }
    if (bytes == 0) {
        v = QString(QLatin1String(""));
        return;
    }
    // An odd length is damage, which the stream itself reports.
    if ((bytes & 1) || !m.has(qint64(bytes))) {
        m.ok = false;
        return;
    }
    const qsizetype length = qsizetype(bytes / 2);
    v = QString(length, Qt::Uninitialized);
    std::memcpy(v.data(), m.at, bytes);
    m.at += bytes;
    if (m.bigEndian != (QSysInfo::ByteOrder == QSysInfo::BigEndian)) {
        quint16 *c = reinterpret_cast<quint16 *>(v.data());
        for (qsizetype i = 0; i < length; ++i)
            c[i] = qbswap(c[i]);
    }
}

// Moves past a text as decode reads it, without making it; false where decode would fail.
inline bool skipText(Memory &m)
{
    const quint32 bytes = m.integer<quint32>();
    if (!m.ok || bytes == 0xffffffffu || bytes == 0)
        return m.ok;
    if ((bytes & 1) || !m.has(qint64(bytes)))
        return m.ok = false;
    m.at += bytes;
    return true;
}
// Moves past a list of texts as QDataStream reads one whole; false where any text is not whole.
inline bool skipTextList(Memory &m)
{
    const quint32 count = m.integer<quint32>();
    for (quint32 i = 0; i < count && m.ok; ++i)
        skipText(m);
    return m.ok;
}

// Where the fields are as decode reads them, on the open's device.
inline MemoryReader *memoryOf(const QDataStream &in)
{
    QIODevice *device = in.device();
    if (!device || typeid(*device) != typeid(MemoryReader) || in.version() < QDataStream::Qt_4_0
        || in.floatingPointPrecision() != QDataStream::DoublePrecision)
        return nullptr;
    return static_cast<MemoryReader *>(device);
}

// The bytes from the stream's position on, for a reader that decodes a field of its own where
// they lie; no reader (null) on any other device.
struct InPlace
{
    MemoryReader *reader = nullptr;
    qint64 from = 0;
    Memory m{nullptr, nullptr, false};

    // Moves the device past what m has decoded.
    void advance() const { reader->seek(from + (m.at - (reader->data().constData() + from))); }
};

inline InPlace inPlace(const QDataStream &in)
{
    InPlace p;
    p.reader = memoryOf(in);
    if (p.reader) {
        const QByteArray &bytes = p.reader->data();
        p.from = p.reader->pos();
        p.m = Memory{bytes.constData() + p.from, bytes.constData() + bytes.size(),
                     in.byteOrder() == QDataStream::BigEndian};
    }
    return p;
}

} // namespace detail

template <typename... T>
QDataStream &read(QDataStream &in, T &...fields)
{
    static_assert(sizeof...(T) > 0);
    if (MemoryReader *reader = detail::memoryOf(in)) {
        const QByteArray &bytes = reader->data();
        const qint64 from = reader->pos();
        detail::Memory m{bytes.constData() + from, bytes.constData() + bytes.size(),
                         in.byteOrder() == QDataStream::BigEndian};
        (detail::decode(m, fields, in), ...);
        if (m.ok) {
            reader->seek(from + (m.at - (bytes.constData() + from)));
            return in;
        }
    }
    return (in >> ... >> fields);
}

} // namespace FieldRun
