#pragma once
#include <QByteArray>
#include <QMultiMap>
#include <QString>

#include <cstring>

// The 36-byte compiled address by which every compiled file names a memory location.
// Byte 0 connection, 1 area or register code, 2 station (PLC) or number-base letter
// (internal), 3 words of the access, 5 flag, 8-11 address number (little-endian); the rest
// belongs to the caller.
struct compiled_addr
{
    quint8 bytes[36] = {};

    quint8 &operator[](int i) { return bytes[i]; }
    quint8 operator[](int i) const { return bytes[i]; }
    qint32 addressNumber() const
    {
        return qint32(quint32(bytes[8]) | quint32(bytes[9]) << 8 | quint32(bytes[10]) << 16
                      | quint32(bytes[11]) << 24);
    }
    void setAddressNumber(qint32 value)
    {
        for (int i = 0; i < 4; ++i)
            bytes[8 + i] = quint8(quint32(value) >> (8 * i));
    }
    const char *constData() const { return reinterpret_cast<const char *>(bytes); }
};
static_assert(sizeof(compiled_addr) == 36, "compiled_addr is 36 bytes");

// How a caller uses the address it compiles: use kind first, data code last; compile reads
// only those two.
struct AddrUseInfo
{
    qint32 nUseKind = 0;
    qint32 nValue2 = 0;
    qint32 nValue3 = 0;
    qint32 nValue4 = 0;
    qint32 nDataCode = 0;
};

// A screen control's use (kind 1) of an address it compiles, with the data code the poll keeps.
inline AddrUseInfo controlAddrUse(int dataCode = 8)
{
    AddrUseInfo use;
    use.nUseKind = 1;
    use.nDataCode = dataCode;
    return use;
}

// One compiled PLC address as the project compiler polls it; the same 20-byte record is
// what the address library's conversions and read blocks are given in.
struct PlcAddrTableEntry
{
    qint16 nDevice = 0;      // 1-based position of the device over all links
    qint16 nRegIndex = -1;   // position of the register in the device's registerNames
    qint32 nLength = 0;
    qint32 nStation = 0;
    qint32 nAddress = 0;
    qint32 nDataCode = 0;
};
static_assert(sizeof(PlcAddrTableEntry) == 20, "PlcAddrTableEntry is 20 bytes");
using PlcAddrUse = PlcAddrTableEntry;

// Connection name -> compiled PLC addresses; the newest entry of a name comes first.
using PlcAddrTable = QMultiMap<QString, PlcAddrTableEntry>;

// The 80-byte address record exchanged with the address library.
struct AddrLibAddress
{
    qint32 nReserved = 0;
    qint32 nLength = 0;
    qint32 nStation = 0;
    char sRegName[32] = {};
    char sAddrValue[32] = {};
    qint32 nLast = 1;

    // Texts are cut to 31 bytes so the terminator always fits; reads stop at 32 bytes.
    static void setText(char *field, const QByteArray &text)
    {
        std::memset(field, 0, 32);
        std::memcpy(field, text.constData(), size_t(qMin<qsizetype>(text.size(), 31)));
    }
    static QString text(const char *field) { return QString::fromLatin1(field, int(qstrnlen(field, 32))); }

    void setRegName(const QString &name) { setText(sRegName, name.toLatin1()); }
    void setAddrValue(const QString &value) { setText(sAddrValue, value.toLatin1()); }
    QString regName() const { return text(sRegName); }
    QString addrValue() const { return text(sAddrValue); }
};
static_assert(sizeof(AddrLibAddress) == 80, "AddrLibAddress is 80 bytes");
