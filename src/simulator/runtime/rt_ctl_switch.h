// The switch family: press and release of bit, word, screen, function and multi-state
// switches, the momentary release, the repeat of a held word step, and their painting.
#pragma once
#include <stdint.h>

void switch_paint(int slot);
int switch_state_count(int slot);
void switch_press(int slot);
void switch_release(int slot);
void momentary_switch_release(void);
void mirror_bit_to_lamps(int slot);
void word_switch_write(int slot);
void multistate_switch_write(int slot);
void screen_switch_action(int slot);
void function_switch_action(int slot);
void swap_words_for_protocol(const uint8_t *addr, int type);
void button_repeat_round(void);  // the alarm task's 200 ms round
