/* The multi-function button's part of its control record (kind 38), bytes 160-583; the rest
 * of the record is 0. The step table itself (count, first step, step size, type and the two
 * address places) is in format/controlpara.h. Little-endian. */
#ifndef VTL_FORMAT_MFBUTTON_H
#define VTL_FORMAT_MFBUTTON_H
#include "format/compiledaddr.h"
#include "format/controlpara.h"
#include "format/format.h"

enum {
  CTL_MULTI_3D = 160,             /* u8 */
  CTL_MULTI_RUNNING_STEP = 162,   /* u8: the panel's own */
  CTL_MULTI_FLICKER = 163,        /* u8: flicker of the one state picture */
  CTL_MULTI_STEP_ACTION = 4,      /* u8 within a step: the operation's action - 1 */
  CTL_MULTI_STEP_DATA_TYPE = 5,   /* u8 within a word step: its data type - 1 */
  CTL_MULTI_STEP_VALUE = 8,       /* f64 within a word step */
  CTL_MULTI_STEP_TARGET = 8,      /* i32 within a screen step: the target's scene index */
  CTL_MULTI_STEP_LIMIT = 8,       /* steps the record has room for */
  CTL_MULTI_END = 584,
  /* step types */
  MULTI_STEP_BIT = 1,
  MULTI_STEP_WORD = 2,
  MULTI_STEP_SCREEN = 3,
  /* a word step's data type byte: the dialog's order, not the switches' */
  MULTI_TYPE_S16 = 0,
  MULTI_TYPE_S32 = 1,
  MULTI_TYPE_U16 = 2,
  MULTI_TYPE_U32 = 3,
  MULTI_TYPE_BCD16 = 4,
  MULTI_TYPE_BCD32 = 5,
  MULTI_TYPE_FLOAT = 6
};

/* A word step's data type as the switches' keypad codes number it (0 u16, 1 u32, 2 s16,
 * 3 s32; BCD and float alike). */
static inline int multi_type_as_switch_type(int type) {
  switch (type) {
    case MULTI_TYPE_S16: return 2;
    case MULTI_TYPE_S32: return 3;
    case MULTI_TYPE_U16: return 0;
    case MULTI_TYPE_U32: return 1;
    default: return type;
  }
}

VTL_FORMAT_ASSERT(CTL_MULTI_STEPS + CTL_MULTI_STEP_LIMIT * CTL_MULTI_STEP_SIZE == CTL_MULTI_END, "eight steps");
VTL_FORMAT_ASSERT(CTL_MULTI_STEP_WORD_ADDR + CADDR_SIZE <= CTL_MULTI_STEP_SIZE, "the word address fits its step");

#endif
