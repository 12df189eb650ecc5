#pragma once
// Internal and PLC addresses as a test names them.
#include "core/plcaddress.h"

#include <QString>

namespace TestAddress {

// LWn; `base` is the number-base letter an address dialog leaves ('d'), 0 where none set it.
inline PlcAddress word(int n, char base = 0)
{
    PlcAddress a;
    a.sRegName = QStringLiteral("LW");
    a.nRegIndex = 1;
    a.bWordAddr = 1;
    a.cNumBase = base;
    a.sAddrNum = QString::number(n);
    a.sShowAddr = QStringLiteral("LW%1").arg(n);
    return a;
}

// LBn.
inline PlcAddress bit(int n)
{
    PlcAddress a;
    a.sAddrNum = QString::number(n);
    a.sShowAddr = QStringLiteral("LB%1").arg(n);
    return a;
}

// One word Dn of the device on link 1 (AddrFixture::standardLinks names it PLC1).
inline PlcAddress plcWord(int n, const QString &device = QStringLiteral("PLC1"))
{
    PlcAddress a;
    a.nConnect = 1;
    a.sConnectName = device;
    a.sRegName = QStringLiteral("D");
    a.sAddrNum = QString::number(n);
    a.nLength = 1;
    a.rebuildShowAddr();
    return a;
}

} // namespace TestAddress
