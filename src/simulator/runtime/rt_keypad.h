// The numeric keypads of the panel: decimal, hexadecimal, octal and binary windows built from
// layout tables per build and orientation, the typed text, its conversion, Enter and Esc.
#pragma once
#include <stdint.h>

#include "simulator/kit/gui.h"

enum {
  KEYPAD_TEXT_MAX = 64,
  KEYPAD_ENTRY_CHARS = 100,  // the entry field holds more than the text ever reaches
  KEYPAD_ID_LIMITS = 352,
  KEYPAD_ID_ENTRY = 256,
  KEYPAD_ID_FIRST_KEY = 2348,
  KEYPAD_KEYS_MAX = 24
};

enum { KEYPAD_DECIMAL = 0, KEYPAD_HEX = 1, KEYPAD_OCTAL = 2, KEYPAD_BINARY = 3 };

// The open keypad window: which keypad, the typed text and its widgets.
struct keypad_window_state {
  int kind;
  char text[KEYPAD_TEXT_MAX + 1];
  int32_t text_len;
  uint16_t decimal_slot;
  uint8_t rejected;
  uint8_t escape_pending;  // a special target's Esc brings its window back after 200 ms
  uint8_t deferred_delete[2];  // tasks 4 and 16, stopped when they let go of the kit lock
  gui_handle window, limits_line, entry;
  gui_handle keys[KEYPAD_KEYS_MAX];
  int key_count;
  char limits[50];
  // The held key: its identifier (0 none), the repeat counter and the first-repeat mode.
  int repeat_id;
  int repeat_counter;
  uint8_t repeat_first;
};

// Created by the request dispatcher for window request bytes 14, 11, 12 and 13.
void keypad_decimal_create(void);
void keypad_hex_create(void);
void keypad_octal_create(void);
void keypad_binary_create(void);
// The dispatcher's pass over the keypad requests: one window at a time.
void keypad_serve_requests(void);

// base kind 0 decimal, 1 hexadecimal, 2 octal, 3 binary; status 0, or -2, -3, -4 on failure.
double keypad_text_to_number(int base_kind, int *status);
void keypad_show_entry(int rejected);
void keypad_enter_control(void);
void keypad_enter_special(void);
void keypad_escape(void);
// Stops a task for the open keypad; one that holds the kit lock is stopped once it lets go.
void keypad_delete_task(int id);
// Deletes the keypad window when the keypad closes another way.
void keypad_window_delete(void);
// A key of the open keypad by its identifier, as a press (1) or a release (0).
void keypad_key(int id, int pressed);
// The alarm task's 200 ms round: a key still held types again, first in the 9th round after
// its press, then every 2nd.
void keypad_repeat_round(void);
// The window of a keyboard that has a title: rect is its table's window, content_bottom the
// lowest edge of its widgets in the client. Returns the frame; the widgets go on its client.
gui_handle keypad_titled_window_create(const int rect[4], int content_bottom, const char *title, gui_callback cb);
// Where a key of the open keypad lies on the screen (tests and the Xvfb road touch it there).
int keypad_key_rect(const char *label, gui_rect *out);
