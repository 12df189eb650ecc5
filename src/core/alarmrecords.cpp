#include "core/alarmrecords.h"

bool BitAlarmProperty::operator==(const BitAlarmProperty &o) const
{
    return BitAlarmType == o.BitAlarmType && sReadAddr == o.sReadAddr && nReadLen == o.nReadLen
        && nScanTime == o.nScanTime && nCurLan == o.nCurLan && nLanCount == o.nLanCount
        && nIsUpLoad == o.nIsUpLoad && vJumpScreen == o.vJumpScreen && vBackScreen == o.vBackScreen
        && vAlarm == o.vAlarm;
}

bool CondAlarmEntry::operator==(const CondAlarmEntry &o) const
{
    for (int i = 0; i < kLevelCount; ++i) {
        if (levels[i] != o.levels[i])
            return false;
    }
    return true;
}

bool CondAlarmProperty::operator==(const CondAlarmProperty &o) const
{
    return sReadAddr == o.sReadAddr && nReadLen == o.nReadLen && nScanTime == o.nScanTime
        && nCurLan == o.nCurLan && nLanCount == o.nLanCount && nIsUpLoad == o.nIsUpLoad
        && vAlarm == o.vAlarm;
}
