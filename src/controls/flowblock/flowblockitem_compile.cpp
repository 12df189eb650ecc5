// The flow block's compiled record: the common header, then orientation, direction, speed
// and the trigger bit (format/flowblockpara.h).
#include "controls/flowblock/flowblockitem.h"
#include "core/controlcontext.h"

#include "core/compiledaddr.h"
#include "core/lebuffer.h"
#include "format/flowblockpara.h"

QByteArray FlowBlockItem::compileRecord(const ControlContext &project, int controlIndex)
{
    // One snapshot serves the whole record, so the rectangle in the header and the settings after
    // it belong to the same moment. Being a local copy, its trigger address can be compiled
    // without touching the item's own.
    Snapshot s = snapshot();
    QByteArray record = compileHeader(project, controlIndex, false, QString(), s.rect);
    const LeBuffer r(record);
    r.putI16(CTL_FLOW_ORIENTATION, s.params.orientation);
    r.putI16(CTL_FLOW_DIRECTION, s.params.direction);
    r.putI16(CTL_FLOW_SPEED, s.params.speed);
    const AddrUseInfo use = controlAddrUse();
    compiled_addr trigger;
    s.params.triggerAddress.compile(trigger, use, project.addresses());
    r.putAddr(CTL_FLOW_TRIGGER_ADDR, trigger);
    return record;
}

void FlowBlockItem::compileItem(const ControlContext &project, int, int *compileCounter, int controlIndex)
{
    // The append comes first in the condition, so a null counter loses the error count but not the
    // record.
    if (!appendRecord(compileRecord(project, controlIndex)) && compileCounter)
        ++*compileCounter;
}
