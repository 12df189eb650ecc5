/* The flow block's part of its ControlPara.dat record (kind 21), bytes 160-207; the rest of
 * the record is 0. The panel shows the control's three pictures in turn while the trigger
 * bit is set. */
#ifndef VTL_FORMAT_FLOWBLOCKPARA_H
#define VTL_FORMAT_FLOWBLOCKPARA_H
#include "format/compiledaddr.h"
#include "format/controlpara.h"

enum {
  CTL_FLOW_ORIENTATION = 160,   /* i16: 1 horizontal, 2 vertical */
  CTL_FLOW_DIRECTION = 162,     /* i16: 0 toward segment 0, 1 toward the last segment */
  CTL_FLOW_SPEED = 164,         /* i16: 3 low, 4 middle, 5 high */
  CTL_FLOW_STEP = 166,          /* i16: the panel's step counter, 0 in the file */
  CTL_FLOW_PICTURE = 168,       /* i16: the picture on show, 0 in the file */
  CTL_FLOW_TRIGGER_ADDR = 172,  /* compiled address */
  CTL_FLOW_END = 208,
  CTL_FLOW_PICTURES = 3         /* pictures per flow block */
};

VTL_FORMAT_ASSERT(CTL_FLOW_TRIGGER_ADDR + CADDR_SIZE == CTL_FLOW_END, "the trigger ends the flow block's part");

#endif
