// Message windows: one small window over the screen for the communication error report,
// the version and the timed result messages.
#pragma once
#include <stdint.h>

#include "simulator/kit/gui.h"

struct message_state {
  const char *message_title;
  const char *message_text;
  int32_t message_window_open;
  gui_handle message_frame;
  gui_handle message_window;
  char comm_error_text[100];
};

void message_window_show(void);
void message_window_create(int x, int y, int w, int h);
void message_window_paint(void);
void message_window_close(void);
void message_comm_error(void);
// The timed result message of a window_request byte; 0 when the byte has none.
int message_timed(int request_byte);
