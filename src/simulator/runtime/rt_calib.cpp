/*
 * Collects five pairs of raw reading and cross position by touch, fits the touch mapping to them
 * and shows whether the fit worked. A request byte makes calib_serve_requests open the window;
 * calib_cb then advances the step with each accepted touch, and the fifth one runs the solve. The
 * result stays up until a later calib_serve_requests pass finds its time over and deletes the
 * window, so that pass has to keep running. The functions share rt.calib_window, and the crosses
 * in rt.calib must be filled in before the window opens.
 */
#include "simulator/runtime/rt_calib.h"

#include <stdio.h>
#include <string.h>

#include "simulator/kernel/os_kernel.h"
#include "simulator/runtime/rt_state.h"

namespace {

calib_window_state &CW() { return rt.calib_window; }

// Negative positions become 0 before the narrowing: a plain cast would turn -3 into 65533.
void raw_is_position(int x, int y, uint16_t *rx, uint16_t *ry) {
  *rx = (uint16_t)(x < 0 ? 0 : x);
  *ry = (uint16_t)(y < 0 ? 0 : y);
}
// Never null, since the setter swaps a null for the default; the touch handler calls it unchecked.
calib_raw_fn raw_source = raw_is_position;

bool big() { return sim_current_model()->size_code == 70; }
int box_side() { return big() ? 160 : 80; }

void screen_size(int *w, int *h) {
  int size = sim_current_model()->size_code;
  int lw = size == 35 ? 320 : size == 70 ? 800 : 480, lh = size == 35 ? 240 : size == 70 ? 480 : 272;
  bool portrait = load_orientation_portrait() != 0;
  *w = portrait ? lh : lw;
  *h = portrait ? lw : lh;
}

const gui_font *text_font() { return sim_current_model()->size_code == 35 ? &gui_font_ascii16 : &gui_font_ascii24; }

// The label is a single character, '1' + i, which suits the indexes 0 to 4 used here.
void draw_cross(int i) {
  int x = rt.calib.cal_cross[i][0], y = rt.calib.cal_cross[i][1];
  int arm = big() ? 40 : 20;
  gui_set_color(GUI_RED);
  gui_draw_hline(y, x - arm, x + arm);
  gui_draw_vline(x, y - arm, y + arm);
  gui_draw_rect(x - 5, y - 5, x + 5, y + 5);
  char n[2] = {(char)('1' + i), 0};
  gui_disp_string_at(n, big() ? x - 68 : x - 28, y - 12);
}

void show_result(const char *text) {
  int size = sim_current_model()->size_code;
  int y = size == 35 ? 108 : size == 70 ? 228 : 124;
  gui_set_bk_color(GUI_WHITE);
  gui_clear();
  gui_set_color(GUI_BLACK);
  gui_set_font(text_font());
  gui_disp_string_at(text, 100, y);
}

// calib_solve changes the coefficients only when it returns 0, so saving is tied to that result.
// Selecting the window directs the result text into it, and the former selection is put back
// afterwards.
void finish() {
  calib_window_state &c = CW();
  c.result = calib_solve();
  gui_handle old = gui_win_select(c.window);
  if (c.result == 0) {
    load_save_touch_calibration();
    load_touch_calibration();
    show_result("Calibration_Success");
  } else {
    // The old mapping stays in use: nothing is saved.
    show_result("Calibration_Failed");
  }
  gui_win_select(old);
  c.close_at = os_time_get() + OS_MS(1200);
}

void calib_cb(gui_message *m) {
  calib_window_state &c = CW();
  switch (m->id) {
    case GUI_MSG_PAINT: {
      // Painting here would clear the window and wipe the result text that finish() drew.
      if (c.step >= 5) break;  // the result stays on show
      gui_set_bk_color(GUI_WHITE);
      gui_clear();
      gui_set_color(GUI_BLACK);
      gui_set_font(text_font());
      int size = sim_current_model()->size_code;
      bool portrait = load_orientation_portrait() != 0;
      int tx = size == 70 ? (portrait ? 100 : 280) : (portrait ? 40 : 100);
      gui_disp_string_at("Please Touch Cross Center", tx, 0);
      // Starting at the current step leaves out the crosses already touched: after two touches,
      // crosses 3 to 5 remain.
      for (int i = c.step; i < 5; ++i) draw_cross(i);
      break;
    }
    case GUI_MSG_TOUCH: {
      // Releases are ignored, and the step test keeps the index into samples within 0 to 4.
      if (c.step >= 5 || !m->touch->pressed) break;
      gui_rect box;
      calib_point_box(c.step, &box);
      int x = m->touch->x, y = m->touch->y;
      if (x < box.x0 || x > box.x1 || y < box.y0 || y > box.y1) break;
      uint16_t rx = 0, ry = 0;
      // The sample pairs the raw reading with the centre of the cross, not with the touched pixel,
      // so the accuracy of the fit depends on how well the user hits the centre.
      raw_source(x, y, &rx, &ry);
      int32_t *s = c.samples[c.step];
      s[0] = rx;
      s[1] = ry;
      s[2] = rt.calib.cal_cross[c.step][0];
      s[3] = rt.calib.cal_cross[c.step][1];
      ++c.step;
      if (c.step == 5) {
        c.running = 0;
        finish();
      } else {
        if (!big()) file_debug_printf("READY WM_PAINT\n");
        gui_win_invalidate(c.window);
      }
      break;
    }
    case GUI_MSG_DELETE:
      // A window deleted before the fifth touch asks for the prepare pass here; after a full run
      // calib_serve_requests sets the same request itself.
      if (c.step < 5) rt.screens.window_request[WR_BASE_PREPARE] = 1;
      c.window = 0;
      c.running = 0;
      break;
  }
}

}  // namespace

void calib_set_raw_source(calib_raw_fn fn) { raw_source = fn ? fn : raw_is_position; }

// The box is centred on the cross and calib_cb counts its edges as inside. With a side of 80, a
// cross at (40, 40) accepts x and y from 0 to 80. A bad index returns 0 and leaves out untouched.
int calib_point_box(int index, gui_rect *out) {
  if (index < 0 || index >= 5) return 0;
  int half = box_side() / 2;
  int x = rt.calib.cal_cross[index][0], y = rt.calib.cal_cross[index][1];
  *out = {x - half, y - half, x - half + box_side(), y - half + box_side()};
  return 1;
}

void calib_setting(void) {
  file_debug_printf("Calibrate_Setting\n");
  if (big()) {
    file_debug_printf("Calibrate_Setting\r\n");
    CW().running = 1;
    message_window_close();
  }
  gui_lock_guard g;
  calib_window_state &c = CW();
  if (c.window && gui_win_is_valid(c.window)) gui_win_delete(c.window);
  int w, h;
  screen_size(&w, &h);
  // The step is reset before the window exists, because painting and touch handling both read it.
  c.step = 0;
  c.close_at = 0;
  c.window = gui_win_create(0, 0, w, h, 0, GUI_WF_SHOW | GUI_WF_STAYONTOP, calib_cb);
}

void calib_serve_requests(void) {
  calib_window_state &c = CW();
  uint8_t *wr = rt.screens.window_request;
  // The signed difference still works when the tick counter wraps: with close_at 0xFFFFFFF0 and
  // the time 0x10 it is 32, so the window closes. The step test matters because close_at is 0
  // while points are still being taken.
  if (c.window && c.step >= 5 && (int32_t)(os_time_get() - c.close_at) >= 0) {
    gui_lock_guard g;
    gui_win_delete(c.window);
    c.window = 0;
    // The screen task shows the current screen again: a change from here would stop the
    // dispatcher itself. The request that opened the window dropped the screen's paint
    // request, without which no control answers a touch: the prepare pass sets it again.
    window_screen_change_request(1, rt.sys.system_parameter[SP_CURRENT_SHEET]);
    wr[WR_BASE_PREPARE] = 1;
  }
  if (!wr[WR_CALIBRATION]) return;
  // The request is cleared before the window test, so one that arrives while a calibration is open
  // is dropped, not kept for later.
  wr[WR_CALIBRATION] = 0;
  if (c.window) return;
  file_debug_printf("Calibrate_Setting\r\n");
  c.running = 1;
  calib_setting();
}

// Every sum in single precision, each product formed as a 32-bit integer first.
int calib_solve(void) {
  // Fits screen = a + b * raw x + c * raw y for each screen axis through the normal equations.
  // Readings up to 46340 keep the squares within int32_t.
  const int32_t(*s)[4] = CW().samples;
  float n = 5, sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
  for (int j = 0; j < 5; ++j) {
    int32_t x = s[j][0], y = s[j][1];
    sx += (float)x;
    sy += (float)y;
    sxx += (float)(int32_t)(x * x);
    syy += (float)(int32_t)(y * y);
    sxy += (float)(int32_t)(x * y);
  }
  // Determinant of the symmetric matrix {n, sx, sy; sx, sxx, sxy; sy, sxy, syy}, expanded along
  // its first row.
  float det = n * (sxx * syy - sxy * sxy) + sx * (sxy * sy - sx * syy) + sy * (sx * sxy - sy * sxx);
  // Raw points that coincide or lie on one line give a determinant of zero and no unique mapping.
  // Returning here comes before any write to cal_coef.
  if (det > -0.1f && det < 0.1f) {
    file_debug_printf("Determinant is too small!\n");
    return 1;
  }
  // The cofactors of that matrix; symmetry makes six of the nine enough. Divided by det they form
  // its inverse, which both axes share.
  float m00 = sxx * syy - sxy * sxy, m01 = sxy * sy - sx * syy, m02 = sx * sxy - sy * sxx;
  float m11 = n * syy - sy * sy, m12 = sx * sy - n * sxy, m22 = n * sxx - sx * sx;
  int32_t k[7];
  for (int axis = 0; axis < 2; ++axis) {
    float z = 0, zx = 0, zy = 0;
    for (int j = 0; j < 5; ++j) {
      int32_t v = s[j][2 + axis];
      z += (float)v;
      zx += (float)(int32_t)(v * s[j][0]);
      zy += (float)(int32_t)(v * s[j][1]);
    }
    float a = m00 * z + m01 * zx + m02 * zy;
    float b = m01 * z + m11 * zx + m12 * zy;
    float c = m02 * z + m12 * zx + m22 * zy;
    // Coefficients are kept as fixed point with 16 fraction bits, truncated toward zero: a factor
    // of 1.0 becomes 65536 and an offset of 10 pixels 655360.
    k[3 * axis + 0] = (int32_t)(a / det * 65536);
    k[3 * axis + 1] = (int32_t)(b / det * 65536);
    k[3 * axis + 2] = (int32_t)(c / det * 65536);
  }
  k[6] = 65536;
  file_debug_printf("%10d %10d %10d\n", k[0], k[1], k[2]);
  file_debug_printf("%10d %10d %10d%10d\n", k[3], k[4], k[5], k[6]);
  memcpy(rt.calib.cal_coef, k, sizeof k);
  return 0;
}

// The crosses and mapping a panel of each size and orientation starts with.
namespace {

// One row for a size and orientation. coef holds six values because the seventh, the scale 65536,
// is the same for all rows.
struct calibration_defaults {
  int size_code;
  int portrait;
  int32_t cross[5][2];
  int32_t coef[6];
};

const calibration_defaults kCalibration[] = {
    {35, 0, {{40, 40}, {280, 40}, {140, 100}, {40, 200}, {280, 200}}, {-11029, -125, 21201548, -177, 8869, -735855}},
    {35, 1, {{40, 40}, {200, 40}, {100, 140}, {40, 280}, {200, 280}}, {6, 17901, -1976444, 22712, 522, -1584709}},
    {43, 0, {{40, 40}, {440, 40}, {220, 116}, {40, 232}, {440, 232}}, {-16283, -174, 32588472, -1, 10437, -1568170}},
    {43, 1, {{40, 40}, {232, 40}, {116, 220}, {40, 440}, {232, 440}}, {-27, -10202, 18950850, -16841, 88, 31531174}},
    {70, 0, {{80, 80}, {720, 80}, {360, 200}, {80, 400}, {720, 400}}, {-26900, 250, 53715276, 110, 17475, -2515459}},
    {70, 1, {{80, 80}, {400, 80}, {200, 360}, {80, 720}, {400, 720}}, {-16, -17827, 32771670, -27420, -117, 53015336}},
};

}  // namespace

// A size and orientation without a row leaves rt.calib unchanged. The orientation is compared for
// equality, so it has to be exactly 0 or 1 to match.
void calib_set_defaults(void) {
  int code = sim_current_model()->size_code, portrait = load_orientation_portrait();
  for (const calibration_defaults &c : kCalibration) {
    if (c.size_code != code || c.portrait != portrait) continue;
    memcpy(rt.calib.cal_cross, c.cross, sizeof rt.calib.cal_cross);
    // The length is that of the row's six values; the size of the seven-value destination would
    // read past the row.
    memcpy(rt.calib.cal_coef, c.coef, sizeof c.coef);
    rt.calib.cal_coef[6] = 65536;
  }
}
