// The picture display's record: how the panel picks the picture, and the monitored address.
#include "controls/picturedisplay/imageitem.h"
#include "core/controlcontext.h"

#include "controls/controlparts.h"
#include "core/compiledaddr.h"
#include "core/lebuffer.h"
#include "format/showpara.h"

QByteArray ImageItem::compileRecord(const ControlContext &project, int controlIndex)
{
    // The header call creates the whole zeroed record; the fields below are written into it
    // through r, so it has to come first.
    QByteArray record = compileHeader(project, controlIndex, false, QString());
    const LeBuffer r(record);
    r.putI16(CTL_PICTURE_MODE, displayMode);
    r.putI16(CTL_PICTURE_CONDITION, switchCondition);
    // A static display counts as one picture whatever stateCount holds: mode 0 with a count of 5
    // writes 1.
    r.putI16(CTL_PICTURE_COUNT, displayMode == 0 ? 1 : stateCount);
    r.putI16(CTL_PICTURE_INTERVAL, switchInterval);
    const AddrUseInfo use = controlAddrUse();
    compiled_addr monitor;
    // Compiled for every condition, time switching included; the condition field written above
    // says how the picture is chosen.
    monitorAddress.compile(monitor, use, project.addresses());
    r.putAddr(CTL_PICTURE_MONITOR_ADDR, monitor);
    return record;
}

void ImageItem::compileItem(const ControlContext &project, int, int *compileCounter, int controlIndex)
{
    ControlParts::appendCompiled(compileRecord(project, controlIndex), compileCounter);
}
