/*
 * Compares, writes and reads the access block. Writer and reader rely on one fixed field order
 * with no tags or version of their own, so a field moved or added in one must change in the other.
 * A full read takes the first two fields and hands them to the tail reader, which does the
 * checking and the storing.
 */
#include "items/securityinfo.h"
#include "core/fieldrun.h"

#include <QDataStream>

bool SecurityInfo::operator==(const SecurityInfo &o) const
{
    return bTouchEnabled == o.bTouchEnabled && nTouchMode == o.nTouchMode && addrTouch == o.addrTouch
        && nTouchBitState == o.nTouchBitState && nTouchLevel == o.nTouchLevel
        && bNoticeEnabled == o.bNoticeEnabled && nNoticeBitState == o.nNoticeBitState
        && addrNotice == o.addrNotice && bShowEnabled == o.bShowEnabled && nShowMode == o.nShowMode
        && addrShow == o.addrShow && nShowBitState == o.nShowBitState && nShowLevel == o.nShowLevel;
}

void writeSecurityInfo(QDataStream &out, const SecurityInfo &info)
{
    out << info.bTouchEnabled << qint32(info.nTouchMode) << info.addrTouch << qint32(info.nTouchBitState)
        << qint32(info.nTouchLevel);
    out << info.bNoticeEnabled << qint32(info.nNoticeBitState) << info.addrNotice;
    out << info.bShowEnabled << qint32(info.nShowMode) << info.addrShow << qint32(info.nShowBitState)
        << qint32(info.nShowLevel);
}

void readSecurityInfo(QDataStream &in, SecurityInfo &info)
{
    bool touchEnabled = false;
    qint32 touchMode = 0;
    FieldRun::read(in, touchEnabled, touchMode);
    readSecurityInfoTail(in, touchEnabled, touchMode, info);
}

static bool isMode(qint32 v) { return v >= 0 && v <= 3; }
static bool isBitState(qint32 v) { return v == 0 || v == 1; }

void readSecurityInfoTail(QDataStream &in, bool touchEnabled, qint32 touchMode, SecurityInfo &info)
{
    // Starts from info rather than from defaults, so a rejected value falls back to the caller's:
    // a touchMode of 7 over a stored 1 leaves 1.
    SecurityInfo r = info;
    qint32 touchBit = 0, noticeBit = 0, showMode = 0, showBit = 0;
    r.bTouchEnabled = touchEnabled;
    in >> r.addrTouch;
    FieldRun::read(in, touchBit, r.nTouchLevel, r.bNoticeEnabled, noticeBit);
    in >> r.addrNotice;
    FieldRun::read(in, r.bShowEnabled, showMode);
    in >> r.addrShow;
    FieldRun::read(in, showBit, r.nShowLevel);
    // QDataStream keeps its first error until reset, so one test after the last field is enough,
    // before info is touched.
    if (in.status() != QDataStream::Ok)
        return;
    // An out-of-range value costs only its own field; levels and flags are taken unchecked.
    if (isMode(touchMode))
        r.nTouchMode = touchMode;
    if (isBitState(touchBit))
        r.nTouchBitState = touchBit;
    if (isBitState(noticeBit))
        r.nNoticeBitState = noticeBit;
    if (isMode(showMode))
        r.nShowMode = showMode;
    if (isBitState(showBit))
        r.nShowBitState = showBit;
    info = r;
}
