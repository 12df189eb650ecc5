/* The GIF display's part of its ControlPara.dat record (kind 34), bytes 160-207; the rest of
 * the record is 0. Its pictures are frameCount frames of equal size, one after another. */
#ifndef VTL_FORMAT_GIFPARA_H
#define VTL_FORMAT_GIFPARA_H
#include "format/compiledaddr.h"
#include "format/controlpara.h"

enum {
  CTL_GIF_FRAMES = 160,         /* i32: frames compiled, at most CTL_GIF_MAX_FRAMES */
  CTL_GIF_CURRENT = 164,        /* i32: the panel's frame on show, 0 in the file */
  CTL_GIF_BIT_CONTROL = 168,    /* i16: 1 when the control bit holds the animation */
  CTL_GIF_VALID_STATE = 170,    /* i16: bit state in which the animation runs */
  CTL_GIF_CONTROL_ADDR = 172,   /* compiled address */
  CTL_GIF_END = 208,
  CTL_GIF_MAX_FRAMES = 12
};

VTL_FORMAT_ASSERT(CTL_GIF_CONTROL_ADDR + CADDR_SIZE == CTL_GIF_END, "the control bit ends the GIF part");

#endif
