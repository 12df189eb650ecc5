#pragma once
// Little-endian fields read straight from compiled or stored bytes at offsets the test writes
// out, so a layout that moves a field fails the test instead of following it.
#include <QByteArray>
#include <QtEndian>

#include <cstring>

namespace TestBytes {

inline quint8 u8(const QByteArray &b, int at) { return quint8(b.at(at)); }
inline quint16 u16(const QByteArray &b, int at) { return qFromLittleEndian<quint16>(b.constData() + at); }
inline int i16(const QByteArray &b, int at) { return qint16(qFromLittleEndian<quint16>(b.constData() + at)); }
inline quint32 u32(const QByteArray &b, int at) { return qFromLittleEndian<quint32>(b.constData() + at); }
inline qint32 i32(const QByteArray &b, int at) { return qint32(qFromLittleEndian<quint32>(b.constData() + at)); }
inline double f64(const QByteArray &b, int at)
{
    const quint64 bits = qFromLittleEndian<quint64>(b.constData() + at);
    double d;
    std::memcpy(&d, &bits, 8);
    return d;
}
// True when every byte of [from, to) is 0.
inline bool zero(const QByteArray &b, int from, int to)
{
    for (int i = from; i < to; ++i) {
        if (b.at(i) != 0)
            return false;
    }
    return true;
}

// A compiled record and its fields.
struct Record
{
    QByteArray b;
    int u8(int o) const { return TestBytes::u8(b, o); }
    int i16(int o) const { return TestBytes::i16(b, o); }
    qint32 i32(int o) const { return TestBytes::i32(b, o); }
    quint32 u32(int o) const { return TestBytes::u32(b, o); }
    double f64(int o) const { return TestBytes::f64(b, o); }
    QByteArray bytes(int o, int n) const { return b.mid(o, n); }
    bool zero(int from, int to) const { return TestBytes::zero(b, from, to); }
};

} // namespace TestBytes
