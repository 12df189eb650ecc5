// The switch family: press and release of bit, word, screen, function and multi-state
// switches, the momentary release, the repeat of a held word step, and their painting.
#pragma once
#include <stdint.h>

void switch_paint(int slot);
int switch_state_count(int slot);
void switch_press(int slot);
void switch_release(int slot);
void switch_momentary_release(void);
void switch_word_write(int slot);
void switch_multistate_write(int slot);
void switch_screen_action(int slot);
void switch_swap_words_for_protocol(const uint8_t *addr, int type);
void switch_repeat_round(void);  // the alarm task's 200 ms round
