#pragma once
#include "core/defaultaddr.h"

#include <QString>
#include <QStringList>
#include <QVector>

// The screen-list entry of an alarm that jumps to no screen.
inline QString unusedScreenText() { return QStringLiteral("未使用"); }

// The message of one bit alarm in one language.
struct BitAlarmEntry
{
    bool bUse = true;
    QString sMessage;

    bool operator==(const BitAlarmEntry &o) const { return bUse == o.bUse && sMessage == o.sMessage; }
    bool operator!=(const BitAlarmEntry &o) const { return !(*this == o); }
};

// The bit alarms: one alarm per bit of a run starting at sReadAddr. vAlarm is laid out
// alarm-major, nLanCount entries per alarm.
struct BitAlarmProperty
{
    // The alarm records of the compiled block.
    static constexpr qint32 kMaxAlarms = 512;

    qint32 BitAlarmType = 0;
    PlcAddress sReadAddr = internalBitAddr();
    qint32 nReadLen = 0;
    qint32 nScanTime = 1;
    qint32 nCurLan = 0;
    qint32 nLanCount = 1;
    bool nIsUpLoad = false;
    QStringList vJumpScreen = QStringList(unusedScreenText());
    QStringList vBackScreen = QStringList(unusedScreenText());
    QVector<BitAlarmEntry> vAlarm;

    bool operator==(const BitAlarmProperty &o) const;
    bool operator!=(const BitAlarmProperty &o) const { return !(*this == o); }
};

// One limit level of a condition alarm.
struct CondAlarmLevel
{
    bool bUse = true;
    qint32 nLevelCode = 0;
    QString sMessage = QStringLiteral("");
    QString sLimit = QStringLiteral("0");

    bool operator==(const CondAlarmLevel &o) const
    {
        return bUse == o.bUse && nLevelCode == o.nLevelCode && sMessage == o.sMessage && sLimit == o.sLimit;
    }
    bool operator!=(const CondAlarmLevel &o) const { return !(*this == o); }
};

// The four limit levels of one watched value in one language.
struct CondAlarmEntry
{
    static constexpr int kLevelCount = 4;
    CondAlarmLevel levels[kLevelCount];

    bool operator==(const CondAlarmEntry &o) const;
    bool operator!=(const CondAlarmEntry &o) const { return !(*this == o); }
};

// The condition alarms: one alarm per value of a run starting at sReadAddr, laid out
// like the bit alarms.
struct CondAlarmProperty
{
    static constexpr qint32 kMaxAlarms = 32;

    PlcAddress sReadAddr = internalWordAddr();
    qint32 nReadLen = 0;
    qint32 nScanTime = 1;
    qint32 nCurLan = 0;
    qint32 nLanCount = 0;
    bool nIsUpLoad = false;
    QVector<CondAlarmEntry> vAlarm;

    bool operator==(const CondAlarmProperty &o) const;
    bool operator!=(const CondAlarmProperty &o) const { return !(*this == o); }
};
