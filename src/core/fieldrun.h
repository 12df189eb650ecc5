#pragma once
#include <QByteArray>
#include <QColor>
#include <QDataStream>
#include <QPointF>
#include <QRectF>
#include <QtEndian>

#include <cstring>
#include <type_traits>
#include <typeinfo>

#include "core/memoryreader.h"

// Fields of fixed size that follow one another in a stream, read with one call of its device:
// QDataStream asks its device once for every field, and an open of millions of small fields
// spends more on those calls than on the fields. FieldRun::read(in, a, b, c) gives the values,
// the status and the position that `in >> a >> b >> c` gives, a run cut short included. Only a
// stream over a MemoryReader (the open's) reads runs; on any other device each field is read
// on its own, so what watches a device's reads still sees every field.
namespace FieldRun {

// The bytes a field takes in a stream of version 7 or later with double precision.
template <typename T> struct Size;
template <> struct Size<bool> { static constexpr int value = 1; };
template <> struct Size<qint8> { static constexpr int value = 1; };
template <> struct Size<quint8> { static constexpr int value = 1; };
template <> struct Size<qint16> { static constexpr int value = 2; };
template <> struct Size<quint16> { static constexpr int value = 2; };
template <> struct Size<qint32> { static constexpr int value = 4; };
template <> struct Size<quint32> { static constexpr int value = 4; };
template <> struct Size<qint64> { static constexpr int value = 8; };
template <> struct Size<quint64> { static constexpr int value = 8; };
template <> struct Size<double> { static constexpr int value = 8; };
template <> struct Size<QPointF> { static constexpr int value = 16; };
template <> struct Size<QRectF> { static constexpr int value = 32; };
template <> struct Size<QColor> { static constexpr int value = 11; };   // spec, alpha, r, g, b, pad

namespace detail {

struct Bytes
{
    const char *at;
    bool bigEndian;
    template <typename T> T integer()
    {
        T v;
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

template <typename T> void decode(Bytes &b, T &v, const QDataStream &) { v = b.integer<T>(); }
inline void decode(Bytes &b, bool &v, const QDataStream &) { v = *b.at++ != 0; }
inline void decode(Bytes &b, qint8 &v, const QDataStream &) { v = qint8(*b.at++); }
inline void decode(Bytes &b, quint8 &v, const QDataStream &) { v = quint8(*b.at++); }
inline void decode(Bytes &b, double &v, const QDataStream &) { v = b.real(); }
inline void decode(Bytes &b, QPointF &v, const QDataStream &)
{
    const double x = b.real();
    const double y = b.real();
    v = QPointF(x, y);
}
inline void decode(Bytes &b, QRectF &v, const QDataStream &)
{
    const double x = b.real(), y = b.real(), w = b.real(), h = b.real();
    v = QRectF(x, y, w, h);
}
inline void decode(Bytes &b, QColor &v, const QDataStream &in)
{
    const char *start = b.at;
    const qint8 spec = qint8(*b.at++);
    const quint16 alpha = b.integer<quint16>(), red = b.integer<quint16>(), green = b.integer<quint16>(),
                  blue = b.integer<quint16>(), pad = b.integer<quint16>();
    if (spec == QColor::Rgb && pad == 0) {
        v = QColor::fromRgba64(red, green, blue, alpha);
        return;
    }
    // Any other colour is left to Qt, which keeps every spec's fields as they were stored.
    QDataStream own(QByteArray::fromRawData(start, Size<QColor>::value));
    own.setVersion(in.version());
    own.setByteOrder(in.byteOrder());
    own >> v;
}

// Where each field's size is the one above, on the open's device.
inline bool applies(const QDataStream &in)
{
    const QIODevice *device = in.device();
    return device && typeid(*device) == typeid(MemoryReader) && in.version() >= QDataStream::Qt_4_0
        && in.floatingPointPrecision() == QDataStream::DoublePrecision;
}

} // namespace detail

template <typename... T>
QDataStream &read(QDataStream &in, T &...fields)
{
    static_assert(sizeof...(T) > 0);
    constexpr int total = (Size<std::remove_cv_t<T>>::value + ...);
    if (!detail::applies(in))
        return (in >> ... >> fields);
    char bytes[total];
    const int got = in.readRawData(bytes, total);   // a short run marks the stream ReadPastEnd
    if (got == total) {
        detail::Bytes b{bytes, in.byteOrder() == QDataStream::BigEndian};
        (detail::decode(b, fields, in), ...);
        return in;
    }
    // Cut short: the fields take what the stream's own reads would have given them.
    QDataStream rest(QByteArray::fromRawData(bytes, qMax(got, 0)));
    rest.setVersion(in.version());
    rest.setByteOrder(in.byteOrder());
    rest.setFloatingPointPrecision(in.floatingPointPrecision());
    (rest >> ... >> fields);
    return in;
}

} // namespace FieldRun
