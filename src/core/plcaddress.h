#pragma once
#include <QString>
#include <QVector>

class QDataStream;
class AddressCompileContext;
struct AddrLibAddress;
struct AddrUseInfo;
struct compiled_addr;
struct PlcLink;
struct PlcProtocol;

// One address of the panel's internal memory (LB bits, LW and RWI words, 0 to 4095) or of
// a PLC register reached through a device of a PLC link.
class PlcAddress
{
public:
    qint8 nConnect = 0;      // 0 internal memory; 1 or 2 the panel's serial port of the link
    qint8 nRegIndex = 0;     // internal: 0 LB, 1 LW, 2 RWI; PLC: position in registerNames
    qint8 cNumBase = 0;      // number-base letter ('d' for internal addresses from the dialog)
    qint8 bWordAddr = 0;     // 0 bit, 1 word
    QString sShowAddr = QStringLiteral("LB0");
    QString sAddrNum = QStringLiteral("0");
    QString sRegName = QStringLiteral("LB");
    QString sConnectName;    // device name of a PLC address; null for internal memory
    qint32 nLength = 1;

    // Recomputes sShowAddr from the parts: "[device]" prefix for a PLC address.
    void rebuildShowAddr();

    // Fills the bytes of the compiled address that the address defines; a PLC address also
    // rewrites nConnect from its link and may enter the context's PLC address table.
    void compile(compiled_addr &out, AddrUseInfo use, AddressCompileContext &context);
    // The first link and device whose name equals sConnectName ignoring case.
    bool findProtocol(PlcProtocol &protocol, PlcLink &link, const QVector<PlcLink> &links) const;
    // The address library's register code and address number; 0 on any failure.
    qint8 registerCode(PlcProtocol protocol, int regIndex) const;
    qint32 addressNumber(PlcProtocol protocol, int regIndex) const;
    // The count addresses that follow this one by step (the source not among them).
    QVector<AddrLibAddress> multiCopyRaw(int step, int count, const QVector<PlcLink> &links) const;
    QVector<PlcAddress> multiCopy(int step, int count, const QVector<PlcLink> &links) const;

    bool operator==(const PlcAddress &o) const;
    bool operator!=(const PlcAddress &o) const { return !(*this == o); }
};

QDataStream &operator<<(QDataStream &stream, const PlcAddress &address);
QDataStream &operator>>(QDataStream &stream, PlcAddress &address);
