// Message windows: the frame "Message Show" with a title line and a body text, the
// communication error report and the timed result messages.
#include <stdio.h>
#include <string.h>

#include "simulator/kernel/os_kernel.h"
#include "simulator/runtime/rt_state.h"

namespace {

message_state &M() { return rt.message; }

// The land and port rectangles are x, y, width and height, passed in that order to
// message_window_create. body_y is where the first body line starts, below the title.
struct message_geometry {
  int size_code;
  int land[4], port[4];
  const gui_font *title_font;
  const gui_font *body_land, *body_port;
  int body_y;
};

const message_geometry kGeometry[] = {
    {35, {40, 30, 240, 180}, {30, 40, 180, 160}, &gui_font_ascii24, &gui_font_ascii16, &gui_font_ascii16, 24},
    {43, {60, 34, 360, 204}, {34, 60, 204, 240}, &gui_font_ascii24, &gui_font_ascii24, &gui_font_ascii16, 24},
    {70, {100, 60, 600, 360}, {60, 100, 360, 400}, &gui_font_ascii33, &gui_font_ascii40, &gui_font_ascii16, 40},
};

// A size code without an entry takes the second one, 43, so callers always get a usable geometry.
const message_geometry &geometry() {
  int code = sim_current_model()->size_code;
  for (const message_geometry &g : kGeometry)
    if (g.size_code == code) return g;
  return kGeometry[1];
}

// The kit's paint request ends in the same drawing routine that message_window_show calls directly
// when the text changes.
void message_window_callback(gui_message *m) {
  if (m->id != GUI_MSG_PAINT) return;
  gui_set_bk_color(0xFFFF00);
  gui_clear();
  message_window_paint();
}

const char *const kStopBits[] = {"1", "2"};
const char *const kBaud[] = {"1200", "2400", "4800", "9600", "19200", "38400", "57600", "115200", "187500"};
const char *const kDataBits[] = {"7", "8"};
const char *const kParity[] = {"none", "even", "odd"};

// N is deduced from the table, so the bound follows when entries are added. A configuration byte
// outside the table prints "?": baud index 4 gives "19200", index 9 gives "?".
template <size_t N>
const char *setting(const char *const (&table)[N], int index) {
  return index >= 0 && index < (int)N ? table[index] : "?";
}

// The port counts from 0 and is printed from 1. snprintf cuts the text at cap and still ends it
// with a zero.
void append_port(char *out, size_t cap, int port) {
  const uint8_t *c = rt.sys.com_config[port];
  snprintf(out, cap, "com%d\nStop Bit:%s Baud Rate:%s\nData Bit:%s Parity:%s\nError address:%d\n", port + 1,
           setting(kStopBits, c[COM_STOP_BITS]), setting(kBaud, c[COM_BAUD]), setting(kDataBits, c[COM_DATA_BITS]),
           setting(kParity, c[COM_PARITY]), (int)rt.services.port_request_address[port]);
}

// byte is the window_request index that message_timed looks up.
struct timed {
  int byte;
  const char *title;
  const char *text;
  uint32_t ms;  // how long the message stays up
};

const timed kTimed[] = {
    {WR_VERSION, "\nCurrent Version:\n", "\n2018-11-14", 6000},
    {WR_ALARM_EXPORT_DONE, "Export Alarm Data", "Exporting Finish!!!", 2000},
    {WR_ALARM_EXPORT_ERROR, "Export Alarm Data", "Exporting Error!!!", 2000},
    {53, "ImportRecipe", "Finished!", 2000},
    {51, "ImportRecipe", "No U-Disc", 2000},
    {52, "ImportRecipe", "No CSV file", 2000},
    {56, "ExportRecipe", "No U-Disc", 2000},
    {58, "ExportRecipe", "Finished!", 2000},
    {55, "ExportRecipe", "File create error!", 2000},
    {57, "ExportRecipe", "No recipe in HMI!", 2000},
};

// Each line of a text centred on x.
void disp_centred_lines(const char *text, int x, int y) {
  // A line is copied here to be ended with a zero; beyond 255 characters it is cut.
  char line[256];
  const char *p = text;
  int line_h = gui_get_font_ysize();
  for (;;) {
    const char *nl = strchr(p, '\n');
    // Empty lines count too: "\nCurrent Version:\n" gives an empty line, the words, and another
    // empty line, so the words stand one line height lower.
    size_t n = nl ? (size_t)(nl - p) : strlen(p);
    if (n >= sizeof line) n = sizeof line - 1;
    memcpy(line, p, n);
    line[n] = 0;
    gui_disp_string_hcenter_at(line, x, y);
    if (!nl) break;
    p = nl + 1;
    y += line_h;
  }
}

}  // namespace

void message_window_create(int x, int y, int w, int h) {
  gui_lock_guard g;
  int flags = GUI_WF_SHOW | GUI_WF_MEMDEV | GUI_WF_STAYONTOP;
  M().message_frame = gui_frame_create(x, y, w, h, 0, flags, "Message Show", nullptr, 34, 0);
  gui_frame_set_title_font(M().message_frame, geometry().title_font);
  gui_frame_set_title_align(M().message_frame, GUI_TA_HCENTER | GUI_TA_VCENTER);
  gui_handle client = gui_frame_get_client(M().message_frame);
  // The text window lies in the frame's client area, so both handles must be kept, shown and
  // deleted together.
  M().message_window = gui_win_create(0, 0, w, h, client, flags, message_window_callback);
  gui_win_select(M().message_window);
  gui_win_invalidate(M().message_window);
}

void message_window_paint(void) {
  gui_lock_guard g;
  gui_context saved;
  // Drawing may come from a paint callback or from a task in the middle of its own drawing, so
  // font, colours and mode are put back at the end.
  gui_save_context(&saved);
  if (!gui_win_is_visible(M().message_frame)) gui_win_show(M().message_frame);
  if (!gui_win_is_visible(M().message_window)) gui_win_show(M().message_window);
  gui_handle old = gui_win_select(M().message_window);
  gui_rect r;
  gui_win_get_client_rect(M().message_window, &r);
  // The centre is half the client width because drawing coordinates start at the window's own
  // corner.
  int cx = (r.x1 - r.x0) / 2;
  gui_set_bk_color(GUI_WHITE);
  gui_clear();
  const message_geometry &geo = geometry();
  gui_set_color(GUI_BLACK);
  gui_set_font(load_orientation_portrait() ? geo.body_port : geo.body_land);
  gui_set_draw_mode(GUI_DM_TRANS);
  disp_centred_lines(M().message_title ? M().message_title : "", cx, 0);
  gui_set_color(0x0000FF);
  disp_centred_lines(M().message_text ? M().message_text : "", cx, geo.body_y);
  gui_win_select(old);
  gui_restore_context(&saved);
}

void message_window_show(void) {
  // While the keypad is open no message window is created or repainted. message_timed still waits
  // its full time in that case.
  if (rt.tasks.keypad_open == 1) return;
  // An open window is reused: it is painted again with the title and text now set, and keeps its
  // place and size.
  if (M().message_window_open) {
    message_window_paint();
    return;
  }
  const message_geometry &geo = geometry();
  const int *r = load_orientation_portrait() ? geo.port : geo.land;
  message_window_create(r[0], r[1], r[2], r[3]);
  M().message_window_open = 1;
}

void message_window_close(void) {
  // Closing with nothing open does nothing, so message_timed can call this even when no window
  // came up.
  if (M().message_window_open != 1) return;
  file_debug_printf("MessageWindow_Flag %d\r\n", 1);
  {
    gui_lock_guard g;
    // The child goes before its frame, and each handle is checked first because it may no longer
    // name a window.
    if (gui_win_is_valid(M().message_window)) gui_win_delete(M().message_window);
    if (gui_win_is_valid(M().message_frame)) gui_win_delete(M().message_frame);
    M().message_window = M().message_frame = 0;
  }
  int n = screen_base_control_count();
  for (int s = 0; s < n && s < CONTROL_SLOTS; ++s) rt.screens.control[s].redraw = 1;
  // painter_paint_base_screen returns while this flag is set, so the screen can be painted again
  // only from here on.
  M().message_window_open = 0;
  // This also clears the painter's built flag. Without that, the prepare requested below would
  // find the flag set and create no new control windows.
  painter_delete_control_windows();
  window_refresh_base();
  rt.screens.window_request[WR_BASE_PREPARE] = 1;
}

void message_comm_error(void) {
  memset(M().comm_error_text, 0, sizeof M().comm_error_text);
  // If both ports have failed, only COM1 is reported. With no failed port the body stays empty.
  if (rt.services.port[0].failed == 1)
    append_port(M().comm_error_text, sizeof M().comm_error_text, 0);
  else if (rt.services.port[1].failed == 1)
    append_port(M().comm_error_text, sizeof M().comm_error_text, 1);
  M().message_title = "Communicate Error";
  // The window keeps only a pointer to the text, and later repaints read it again, so the text
  // must live in the message state and not on the stack.
  M().message_text = M().comm_error_text;
  message_window_show();
}

// The calling task sleeps while the message is up: byte 53 shows "Finished!" for 2000 ms, then the
// window is closed and 1 returned. An unknown byte returns 0 at once without a wait.
int message_timed(int request_byte) {
  for (const timed &t : kTimed) {
    if (t.byte != request_byte) continue;
    M().message_title = t.title;
    M().message_text = t.text;
    message_window_show();
    os_time_dly(OS_MS(t.ms));
    message_window_close();
    return 1;
  }
  return 0;
}
