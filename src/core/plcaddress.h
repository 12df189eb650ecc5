#pragma once
#include <QString>

class QDataStream;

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

    bool operator==(const PlcAddress &o) const;
    bool operator!=(const PlcAddress &o) const { return !(*this == o); }
};

QDataStream &operator<<(QDataStream &stream, const PlcAddress &address);
QDataStream &operator>>(QDataStream &stream, PlcAddress &address);
