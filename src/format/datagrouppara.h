/* The data group chart's fields of its ControlPara.dat record (kind 14) that the runtime's
 * port engines and sampling read: the words it plots, where they come from, and the trigger
 * bit that restarts it. */
#ifndef VTL_FORMAT_DATAGROUPPARA_H
#define VTL_FORMAT_DATAGROUPPARA_H
#include "format/compiledaddr.h"
#include "format/controlpara.h"

enum {
  CTL_GROUP_TOTAL_WORDS = 184,   /* i32 */
  CTL_GROUP_MODE = 196,          /* i32: 1 the word count comes from the length address */
  CTL_GROUP_WORKING_WORDS = 228, /* u16: runtime copy of the word count */
  CTL_GROUP_ADDR = 264,          /* compiled address of the first word */
  CTL_GROUP_TRIGGER_ADDR = 300,  /* compiled address of the restart bit */
  CTL_GROUP_LENGTH_ADDR = 336    /* compiled address of the word count (mode 1) */
};

VTL_FORMAT_ASSERT(CTL_GROUP_ADDR + CADDR_SIZE == CTL_GROUP_TRIGGER_ADDR, "the trigger follows the source");
VTL_FORMAT_ASSERT(CTL_GROUP_TRIGGER_ADDR + CADDR_SIZE == CTL_GROUP_LENGTH_ADDR, "the length follows the trigger");

#endif
