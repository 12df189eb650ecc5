// The keypad hand-over: the limits and kind of the next keypad, and the value or text it
// hands back; the login.
#pragma once

// mode 1 the control's own limits (words, clamped to the type), 0 the type's range.
void keyentry_limits_word(int mode, int type, int decimals, double min, double max);
void keyentry_limits_number(int mode, double min, double max, int decimals, int type, int slot);
void keyentry_select_kind(void);
void keyentry_login_open(void);
// The guarded screen switch waits for its password.
void keyentry_login_switch_open(int slot);
// The level a password logs in at, 0 when none has it.
int keyentry_level_from_password(double value);
// The lowest level the guarded screen switch waiting for its password asks.
int keyentry_login_switch_level(void);
// The keypad closes with a value: refused (0) outside the limits, else applied to the target.
int keyentry_enter(double value);
int keyentry_enter_text(const char *text, int len);
