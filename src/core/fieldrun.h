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

// Fields of fixed size that follow one another in a stream, read with one call of its device
// (a text may end a run: its length is read with the run, its characters after it):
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
template <> struct Size<QString> { static constexpr int value = 4; };   // its length; the characters follow

namespace detail {

struct Bytes
{
    const char *at;
    bool bigEndian;
    QString *text = nullptr;   // a text ending the run, and the length of its characters in bytes
    quint32 textBytes = 0;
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

inline void decode(Bytes &b, QString &v, const QDataStream &)
{
    b.text = &v;
    b.textBytes = b.integer<quint32>();
}

// A text's characters after its length, as the stream reads them: all ones is the null text,
// 0 the empty one, an odd count damage; the characters come in steps of a million, so a
// damaged length takes no more memory than the bytes that are there.
inline void readText(QDataStream &in, QString &text, quint32 bytes)
{
    if (bytes == 0xffffffffu) {
        text = QString();
        return;
    }
    if (bytes == 0) {
        text = QString(QLatin1String(""));
        return;
    }
    if (bytes & 1) {
        text = QString();
        in.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    const quint32 length = bytes / 2;
    constexpr quint32 step = 1024 * 1024;
    for (quint32 have = 0; have < length;) {
        const quint32 block = qMin(step, length - have);
        text.resize(qsizetype(have + block));
        char *into = reinterpret_cast<char *>(text.data()) + qsizetype(have) * 2;
        if (in.readRawData(into, int(block * 2)) != int(block * 2)) {
            text = QString();
            in.setStatus(QDataStream::ReadPastEnd);
            return;
        }
        have += block;
    }
    if ((in.byteOrder() == QDataStream::BigEndian) != (QSysInfo::ByteOrder == QSysInfo::BigEndian)) {
        quint16 *c = reinterpret_cast<quint16 *>(text.data());
        for (quint32 i = 0; i < length; ++i)
            c[i] = qbswap(c[i]);
    }
}

template <typename... T> constexpr bool textOnlyLast()
{
    constexpr bool isText[] = {std::is_same_v<std::remove_cv_t<T>, QString>...};
    for (std::size_t i = 0; i + 1 < sizeof...(T); ++i) {
        if (isText[i])
            return false;
    }
    return true;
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
    static_assert(detail::textOnlyLast<T...>(), "a text ends a run: what follows it comes after its characters");
    constexpr int total = (Size<std::remove_cv_t<T>>::value + ...);
    if (!detail::applies(in))
        return (in >> ... >> fields);
    char bytes[total];
    const int got = in.readRawData(bytes, total);   // a short run marks the stream ReadPastEnd
    if (got == total) {
        detail::Bytes b{bytes, in.byteOrder() == QDataStream::BigEndian};
        (detail::decode(b, fields, in), ...);
        if (b.text)
            detail::readText(in, *b.text, b.textBytes);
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
