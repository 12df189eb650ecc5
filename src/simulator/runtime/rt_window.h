// Screen change and window stack: the base screen, at most one popup window over it, the
// requests that change them, and the per-screen cache of shown values.
#pragma once

void window_change_screen(int screen);
void window_open_popup(int screen);
void window_close_popup(void);
void window_prepare_base(void);
void window_screen_change_request(int kind, int screen);
int window_find_screen_by_number(int number);
void window_serve_screen_request(void);
void window_serve_alarm_screen_requests(void);
void window_save_displayed_values(int screen, int mode);
void window_restore_displayed_values(int mode, int screen);
void window_create_base(void);
void window_create_popup(int x, int y, const char *title, int w, int h, int title_bar);
void window_refresh_base(void);
void window_screen_state_reset(void);
