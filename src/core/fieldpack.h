#pragma once
#include <QColor>
#include <QDataStream>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QSysInfo>
#include <QVarLengthArray>
#include <QtEndian>

#include <cstring>

// A run of fields encoded as QDataStream encodes them, then handed to the stream in one write:
// the stream asks its device once for every field, and a save of thousands of items spent more
// on those calls than on the fields. Only streams whose encodings are the ones below pack
// (Qt 4.0 or later, doubles as doubles); a colour packs only as plain RGB, the one model whose
// every stored field the public calls give.
namespace FieldPack {

inline bool packs(const QDataStream &stream)
{
    return stream.device() && stream.version() >= QDataStream::Qt_4_0
        && stream.floatingPointPrecision() == QDataStream::DoublePrecision;
}

// RGB with no pad: what fromRgba64 makes of its channels (operator== compares every field).
inline bool plainColor(const QColor &color)
{
    return color.spec() == QColor::Rgb && QColor::fromRgba64(color.rgba64()) == color;
}

class Pack
{
public:
    explicit Pack(const QDataStream &stream) : big(stream.byteOrder() == QDataStream::BigEndian) {}

    template <typename T> void integer(T v)
    {
        v = big ? qToBigEndian(v) : qToLittleEndian(v);
        raw(&v, sizeof v);
    }
    void add(qint32 v) { integer(v); }
    void add(bool v) { integer(qint8(v ? 1 : 0)); }
    void add(double v)
    {
        quint64 bits;
        std::memcpy(&bits, &v, sizeof bits);
        integer(bits);
    }
    void add(const QPointF &p)
    {
        add(p.x());
        add(p.y());
    }
    // The caller has seen plainColor.
    void add(const QColor &c)
    {
        const QRgba64 v = c.rgba64();
        integer(qint8(QColor::Rgb));
        integer(quint16(v.alpha()));
        integer(quint16(v.red()));
        integer(quint16(v.green()));
        integer(quint16(v.blue()));
        integer(quint16(0));
    }
    void add(const QString &s)
    {
        if (s.isNull()) {
            integer(quint32(0xffffffffu));
            return;
        }
        const qsizetype n = s.size();
        integer(quint32(n * 2));
        if (big == (QSysInfo::ByteOrder == QSysInfo::BigEndian)) {
            raw(s.constData(), size_t(n * 2));
            return;
        }
        for (const QChar c : s)
            integer(c.unicode());
    }
    void add(const QStringList &list)
    {
        integer(quint32(list.size()));
        for (const QString &s : list)
            add(s);
    }

    void writeTo(QDataStream &stream) const { stream.writeRawData(bytes.constData(), int(bytes.size())); }

private:
    void raw(const void *data, size_t n)
    {
        const qsizetype at = bytes.size();
        bytes.resize(at + qsizetype(n));
        std::memcpy(bytes.data() + at, data, n);
    }

    bool big;
    QVarLengthArray<char, 256> bytes;
};

} // namespace FieldPack
