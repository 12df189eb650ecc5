/*
 * Builds an address's display text, compares addresses and streams them. The stream carries no
 * field names, so writer and reader must list the same fields in the same order.
 */
#include "core/plcaddress.h"
#include "core/fieldrun.h"

#include <QDataStream>

void PlcAddress::rebuildShowAddr()
{
    // With device "PLC1", register "D" and number "100" the text is "[PLC1]D100"; with nConnect 0
    // the device name is ignored.
    const QString prefix = nConnect != 0 ? QLatin1Char('[') + sConnectName + QLatin1Char(']') : QString();
    sShowAddr = prefix + sRegName + sAddrNum;
}

bool PlcAddress::operator==(const PlcAddress &o) const
{
    // QString's == treats null and empty as equal, but QDataStream writes them differently, hence
    // the extra isNull comparison.
    return nConnect == o.nConnect && nRegIndex == o.nRegIndex && cNumBase == o.cNumBase
        && bWordAddr == o.bWordAddr && sShowAddr == o.sShowAddr && sAddrNum == o.sAddrNum
        && sRegName == o.sRegName && sConnectName == o.sConnectName
        && sConnectName.isNull() == o.sConnectName.isNull() && nLength == o.nLength;
}

// The stream order is not the declaration order; project files and the clipboard rely on it.
QDataStream &operator<<(QDataStream &stream, const PlcAddress &a)
{
    stream << a.sShowAddr << a.nConnect << a.nRegIndex << a.cNumBase << a.sAddrNum << a.sRegName
           << a.bWordAddr << a.nLength << a.sConnectName;
    return stream;
}

QDataStream &operator>>(QDataStream &stream, PlcAddress &a)
{
    FieldRun::read(stream, a.sShowAddr, a.nConnect, a.nRegIndex, a.cNumBase, a.sAddrNum, a.sRegName, a.bWordAddr,
                   a.nLength, a.sConnectName);
    return stream;
}
