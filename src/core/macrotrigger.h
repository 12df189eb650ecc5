#pragma once
#include <QString>

#include "core/plcaddress.h"

// One screen-macro call of a screen or window.
struct MacroTrigger
{
    QString sMacroName;
    QString sEntry = QStringLiteral("MACRO_MAIN");
    qint32 nRate = 0;          // units of 100 ms
    qint32 nRunCount = 0;      // 0 runs without end
    qint16 nMode = 0;          // 0 always, 1 when the trigger address is set
    PlcAddress triggerAddr;
    qint32 nExtraValue = 0;    // carried unchanged
    bool bExtraFlag = false;   // carried unchanged

    bool operator==(const MacroTrigger &o) const
    {
        return sMacroName == o.sMacroName && sEntry == o.sEntry && nRate == o.nRate && nRunCount == o.nRunCount
            && nMode == o.nMode && triggerAddr == o.triggerAddr && nExtraValue == o.nExtraValue
            && bExtraFlag == o.bExtraFlag;
    }
};
