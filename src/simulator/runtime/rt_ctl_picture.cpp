// Pictures: the picture display (still, cycling, or by a bit or a word), the static
// picture's frames and the flow block's running frames.

#include "format/flowblockpara.h"
#include "simulator/runtime/rt_ctl_common.h"

void picture_paint_display(int slot) {
  runtime_control &c = C(slot);
  int mode = i16(c, 160), sub = i16(c, 162), states = i16(c, 166);
  if (states < 1) states = 1;
  if (mode == 0) {
    if (c.redraw) {
      controls_frame_in_window(slot, 0);
      c.redraw = 0;
    }
    return;
  }
  if (sub == 0) {
    int counter = i16(c, 168) + 1;
    if (counter > i16(c, 170) || c.redraw) {
      int frame = i16(c, 164) + 1;
      if (frame >= states || frame < 0) frame = 0;
      put_le16(c.rec + 164, (uint16_t)frame);
      counter = 0;
      controls_frame_in_window(slot, frame);
      c.redraw = 0;
    }
    put_le16(c.rec + 168, (uint16_t)counter);
    return;
  }
  double v = value_at(c, 172);
  if (v == drawn_at(c, 172) && !c.redraw) return;
  set_drawn(c, 172, v);
  set_double(c, 200, v);
  int frame = 0;
  if (sub == 1) frame = v != 0 ? 1 : 0;
  else if (sub == 2 && v >= 0) frame = v > states - 1 ? states - 1 : (int)v;
  controls_frame_in_window(slot, frame);
  c.redraw = 0;
}

void picture_paint_static(int slot) {
  runtime_control &c = C(slot);
  int32_t frames = ctl_i32(c, 160), counter = ctl_i32(c, 164);
  if (frames < 1) frames = 1;
  if (counter >= frames || counter < 0) counter = 0;
  int frame = counter & 0xFF;
  if (frame >= frames) frame = 0;
  if (i16(c, 168) == 1) {
    double v = value_at(c, 172);
    int state = i16(c, 170);
    bool runs = state == 0 ? v != 1 : v != 0;
    if (!runs) frame = 0;
  }
  controls_frame_in_window(slot, frame);
  put_le32(c.rec + 164, (uint32_t)(counter + 1));
  c.redraw = 0;
}

void picture_paint_flow_block(int slot) {
  runtime_control &c = C(slot);
  if (value_at(c, CTL_FLOW_TRIGGER_ADDR) == 0) return;
  int speed = i16(c, CTL_FLOW_SPEED), counter = i16(c, CTL_FLOW_STEP);
  counter += speed == 3 ? 1 : speed == 5 ? 4 : 2;
  if (c.redraw) {
    counter = 8;
    c.redraw = 0;
  }
  if (counter < 8) {
    put_le16(c.rec + CTL_FLOW_STEP, (uint16_t)counter);
    return;
  }
  put_le16(c.rec + CTL_FLOW_STEP, 0);
  int mode = i16(c, CTL_FLOW_ORIENTATION), frame = i16(c, CTL_FLOW_PICTURE);
  if (frame < 0 || frame >= CTL_FLOW_PICTURES) frame = 0;
  if (mode != 1 && mode != 2) return;
  controls_frame_in_window(slot, frame);
  frame = i16(c, CTL_FLOW_DIRECTION) == 1 ? (frame + 2) % 3 : (frame + 1) % 3;
  put_le16(c.rec + CTL_FLOW_PICTURE, (uint16_t)frame);
}
