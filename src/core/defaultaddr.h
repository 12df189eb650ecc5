#pragma once
#include "core/plcaddress.h"

// The internal default addresses of the settings records: a default address that names
// the first internal word or bit. Its other fields keep their defaults (so bWordAddr and
// nRegIndex stay 0 for "LW0" as well).
inline PlcAddress internalWordAddr()
{
    PlcAddress a;
    a.nConnect = 0;
    a.sRegName = QStringLiteral("LW");
    a.sShowAddr = QStringLiteral("LW0");
    return a;
}

inline PlcAddress internalBitAddr()
{
    PlcAddress a;
    a.nConnect = 0;
    a.sRegName = QStringLiteral("LB");
    a.sShowAddr = QStringLiteral("LB0");
    return a;
}
