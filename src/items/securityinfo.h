#pragma once
#include "core/plcaddress.h"

class QDataStream;

// The access settings of a panel control or a stand-alone shape: who may touch it, which
// bit receives the unlock notice, and when it is shown. Modes: 0 by bit, 1 by user level,
// 2 none, 3 by bit and user level.
struct SecurityInfo
{
    bool bTouchEnabled = false;
    qint32 nTouchMode = 2;
    PlcAddress addrTouch;
    qint32 nTouchBitState = 0;
    qint32 nTouchLevel = 0;
    bool bNoticeEnabled = false;
    qint32 nNoticeBitState = 0;
    PlcAddress addrNotice;
    bool bShowEnabled = false;
    qint32 nShowMode = 2;
    PlcAddress addrShow;
    qint32 nShowBitState = 0;
    qint32 nShowLevel = 0;

    bool operator==(const SecurityInfo &o) const;
    bool operator!=(const SecurityInfo &o) const { return !(*this == o); }
};

// The access block of the item streams: the thirteen fields in declaration order.
void writeSecurityInfo(QDataStream &out, const SecurityInfo &info);
// Reads the access block into info. A mode outside 0..3 or a bit state outside 0..1 keeps the
// field's previous value; nothing is changed when the stream fails.
void readSecurityInfo(QDataStream &in, SecurityInfo &info);
// The same, for a caller that has already read the block's first two fields.
void readSecurityInfoTail(QDataStream &in, bool touchEnabled, qint32 touchMode, SecurityInfo &info);
