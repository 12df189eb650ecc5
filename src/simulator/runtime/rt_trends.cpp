// Trends, XY curves, data groups and the collected history: the tick that ages the live
// samples, the painters that plot them, and the decoding of history samples.
#include <math.h>
#include <stdio.h>
#include <string.h>

#include "format/historydatapara.h"
#include "format/histrend.h"
#include "simulator/runtime/rt_bytes.h"
#include "simulator/runtime/rt_state.h"

static double history_sample_value(const uint8_t *channel, const uint8_t *sample, int offset, int record_size);


namespace {

uint8_t *SP() { return rt.sys.system_parameter; }
runtime_control &C(int slot) { return rt.screens.control[slot]; }
controls_state &K() { return rt.controls; }
int i16(const runtime_control &c, int at) { return (int16_t)ctl_u16(c, at); }
double value_at(const runtime_control &c, int addr) { return ctl_double(c, addr + CADDR_VALUE); }

int points_limit() {
  int pw = 0, ph = 0;
  display_panel_size(&pw, &ph);
  int w = pw > ph ? pw : ph;
  return w > POINT_BUFFER ? POINT_BUFFER : w;
}

float *trend_samples(int record, int curve) {
  return reinterpret_cast<float *>(rt.services.curve_samples[record][curve]);
}

const uint8_t *curve_rec(int i) { return rt.services.curves + (size_t)i * CURVE_RECORD_SIZE; }

struct plot {
  int x, y, w, h;
};

// A plot area inside the control's window, or none when its numbers make no sense.
bool plot_of(const runtime_control &c, int at, plot *p) {
  int32_t x = ctl_i32(c, at), y = ctl_i32(c, at + 4), w = ctl_i32(c, at + 8), h = ctl_i32(c, at + 12);
  if (w < 1 || h < 1 || w > 4096 || h > 4096 || x < -4096 || x > 4096 || y < -4096 || y > 4096) return false;
  *p = {x - ctl_u16(c, CTL_X), y - ctl_u16(c, CTL_Y), w, h};
  return true;
}

struct in_window {
  gui_context saved;
  gui_handle old;
  explicit in_window(int slot) {
    gui_lock();
    gui_save_context(&saved);
    gui_handle h = painter_control_window(slot);
    old = gui_win_select(h ? h : rt.screens.win.base_window);
    painter_draw_control_picture(slot, 0);
  }
  ~in_window() {
    gui_win_select(old);
    gui_restore_context(&saved);
    gui_unlock();
  }
};

int y_of(const plot &p, double v, double min, double max) {
  int y = p.y + p.h - 1 - (int)((p.h - 1) * (v - min) / (max - min));
  if (y < p.y) y = p.y;
  if (y > p.y + p.h - 1) y = p.y + p.h - 1;
  return y;
}

void polyline(int n, uint32_t colour, int style) {
  if (n < 1) return;
  gui_set_color(colour & 0xFFFFFF);
  gui_set_pen_size(style >= 1 && style <= 5 ? style : 1);
  int xy[POINT_BUFFER * 2];
  for (int i = 0; i < 2 * n; ++i) xy[i] = K().points[i];
  gui_draw_polyline(xy, n, 0, 0);
  gui_set_pen_size(1);
}

// The channel's offset inside a history sample (behind the two texts).
int channel_offset(int channel) {
  int at = 20;
  for (int k = 0; k < channel && k < COLLECT_CHANNEL_CAPACITY; ++k) {
    int t = rt.services.collect_config[COLLECT_CHANNELS + k * COLLECT_CHANNEL_SIZE];
    at += (t == 0 || t == 2) ? 2 : 4;
  }
  return at;
}

const uint8_t *history_record(uint32_t i) {
  int size = trend_history_record_size();
  if (size <= 0 || (uint64_t)(i + 1) * (uint64_t)size > HISTORY_AREA_SIZE) return nullptr;
  return K().history + (size_t)i * size;
}

int seconds_of(const uint8_t *rec) {
  // the time text hh:mm:ss at byte 10
  int h = (rec[10] - '0') * 10 + (rec[11] - '0'), m = (rec[13] - '0') * 10 + (rec[14] - '0'),
      s = (rec[16] - '0') * 10 + (rec[17] - '0');
  return (h * 60 + m) * 60 + s;
}

// A collected value as its channel shows it; with shifted false, before the channel's decimal
// point is placed (the word's own number), which is what a history trend's show range and
// its Y axis, whose own decimals place the point in the labels, are given in.
double channel_value(int channel, const uint8_t *rec, bool shifted = true) {
  if (channel < 0 || channel >= COLLECT_CHANNEL_CAPACITY) return 0;
  const uint8_t *ch = rt.services.collect_config + COLLECT_CHANNELS + channel * COLLECT_CHANNEL_SIZE;
  double v = history_sample_value(ch, rec, channel_offset(channel), trend_history_record_size());
  if (ch[COLLECT_CHANNEL_SCALED]) v = v * le_double(ch + COLLECT_CHANNEL_GAIN) + le_double(ch + COLLECT_CHANNEL_OFFSET);
  if (shifted && ch[COLLECT_CHANNEL_DATA_TYPE] != 4) v = number_divide_by_power_of_ten(ch[COLLECT_CHANNEL_DECIMALS], v);
  return v;
}

}  // namespace

uint32_t trend_history_sample_count(void) {
  uint32_t n = le32(rt.services.collect_config + 24);
  int size = trend_history_record_size();
  uint32_t cap = size > 0 ? (uint32_t)(HISTORY_AREA_SIZE / size) : 0;
  return n > cap ? cap : n;
}

int trend_history_record_size(void) { return rt.services.collect_config[1] * 2 + 20; }

void trend_refresh_tick(void) {
  int n = rt.services.curve_count;
  if (n > CURVE_CAPACITY) n = CURVE_CAPACITY;
  for (int i = 0; i < n; ++i) {
    uint8_t *r = rt.services.curves + (size_t)i * CURVE_RECORD_SIZE;
    int kind = r[CURVE_REC_KIND];
    if (kind != KIND_TREND && kind != KIND_XY_CURVE) continue;
    // Curve.dat asks for one read only: an internal-memory curve is read again every tick, as a
    // PLC curve is by its polls, so its newest sample follows the words.
    if (r[CURVE_REC_READ_ADDR + CADDR_CONNECTION] == 0) r[CURVE_REC_REQUEST] = 1;
    int64_t period = (int64_t)le32s(r + CURVE_REC_SAMPLE_SECONDS) * 1000;
    if (K().curve_elapsed[i] < period) {
      K().curve_elapsed[i] += 75;
      continue;
    }
    if (kind == KIND_TREND) {
      for (int c = 0; c < 8; ++c) {
        float *s = trend_samples(i, c);
        memmove(s + 1, s, sizeof(float) * (CURVE_POINTS - 1));
      }
      if (K().curve_count[i] < 254) ++K().curve_count[i];
    }
    K().curve_elapsed[i] = 0;
    K().curve_new[i] = 1;
  }
}

static int curve_record_index(int slot) {
  if (slot < 0 || slot >= CONTROL_SLOTS) return 100;
  int screen = SP()[SP_POPUP_OPEN] == 1 && slot >= screen_base_control_count() ? SP()[SP_POPUP_SCREEN] : SP()[SP_CURRENT_SHEET];
  int first = SP()[SP_POPUP_OPEN] == 1 && slot >= screen_base_control_count() ? screen_base_control_count() : 0;
  int index = slot - first;
  int n = rt.services.curve_count;
  if (n > CURVE_CAPACITY) n = CURVE_CAPACITY;
  for (int i = 0; i < n; ++i) {
    const uint8_t *r = curve_rec(i);
    if (r[CURVE_REC_KIND] == C(slot).kind && r[CURVE_REC_SCENE] == screen && r[CURVE_REC_CONTROL] == index) return i;
  }
  return 100;
}

void trend_paint(int slot) {
  runtime_control &c = C(slot);
  int rec = curve_record_index(slot);
  double clear = value_at(c, 256), refresh = value_at(c, 220);
  if (rec == 100) {
    if (c.redraw) {
      in_window g(slot);
      c.redraw = 0;
    }
    return;
  }
  if (clear == 1 && ctl_double(c, 284) == 0) {
    memset(rt.services.curve_samples[rec], 0, sizeof rt.services.curve_samples[rec]);
    K().curve_count[rec] = 0;
    in_window g(slot);
  }
  put_le_double(c.rec + 284, clear);
  if (refresh == 1 && (K().curve_new[rec] || c.redraw || ctl_double(c, 248) != 1)) {
    K().curve_new[rec] = 0;
    c.redraw = 0;
    double vmin = ctl_double(c, 196), vmax = ctl_double(c, 204);
    plot p;
    if (vmax > vmin && plot_of(c, 160, &p)) {
      in_window g(slot);
      int points = ctl_i32(c, 180), curves = ctl_i32(c, 184);
      if (points < 1) points = 1;
      if (points > CURVE_POINTS) points = CURVE_POINTS;
      if (curves > 8) curves = 8;
      double step = points > 1 ? (double)(p.w - 1) / (points - 1) : p.w - 1;
      bool newest_left = ctl_i32(c, 188) == 1;
      for (int k = 0; k < curves; ++k) {
        int d = 292 + 24 * k;
        double max = ctl_double(c, d + 8), min = ctl_double(c, d + 16);
        if (!(max > min)) break;
        float *s = trend_samples(rec, k);
        int n = K().curve_count[rec] + 1;
        if (n > points) n = points;
        if (n > points_limit()) n = points_limit();
        int m = 0;
        for (int j = 0; j < n; ++j) {
          double off = step * j;
          if (off > p.w - 1) break;
          double v = s[j];
          if (v > max) v = s[j] = (float)max;
          if (v < min) v = s[j] = (float)min;
          K().points[2 * m] = (int16_t)(newest_left ? p.x + off : p.x + p.w - 1 - off);
          K().points[2 * m + 1] = (int16_t)y_of(p, v, min, max);
          ++m;
        }
        polyline(m, (uint32_t)ctl_i32(c, d), c.rec[d + 4] - 1);
      }
    }
  }
  put_le_double(c.rec + 248, refresh);
}

static int xy_take_sample(int curve, int record) {
  if (record < 0 || record >= CURVE_CAPACITY || curve < 0 || curve >= 8) return 0;
  float x = (float)trunc(K().xy_current[record][curve][0]), y = (float)trunc(K().xy_current[record][curve][1]);
  float *X = K().xy_x[record][curve], *Y = K().xy_y[record][curve];
  if (X[0] == x && Y[0] == y) return 0;
  memmove(X + 1, X, sizeof(float) * (CURVE_POINTS - 1));
  memmove(Y + 1, Y, sizeof(float) * (CURVE_POINTS - 1));
  X[0] = x;
  Y[0] = y;
  return 1;
}

void trend_paint_xy_curve(int slot) {
  runtime_control &c = C(slot);
  int rec = curve_record_index(slot);
  double clear = value_at(c, 268), run = value_at(c, 232);
  if (rec == 100) {
    if (c.redraw) {
      in_window g(slot);
      c.redraw = 0;
    }
    return;
  }
  if (clear == 1 && ctl_double(c, 296) == 0) {
    memset(K().xy_x[rec], 0, sizeof K().xy_x[rec]);
    memset(K().xy_y[rec], 0, sizeof K().xy_y[rec]);
    memset(K().xy_count[rec], 0, sizeof K().xy_count[rec]);
    in_window g(slot);
  }
  put_le_double(c.rec + 296, clear);
  if (run == 1) {
    double count = ctl_double(c, 224) + 1;
    int period = ctl_i32(c, 176);
    if (count >= (double)period * 10 || c.redraw) {
      count = 0;
      c.redraw = 0;
      plot p;
      double xmin = ctl_double(c, 192), xmax = ctl_double(c, 200), ymin = ctl_double(c, 208), ymax = ctl_double(c, 216);
      if (plot_of(c, 160, &p)) {
        in_window g(slot);
        if (xmin < xmax && ymin < ymax) {
          int points = ctl_i32(c, 180), curves = ctl_i32(c, 184);
          if (points > CURVE_POINTS) points = CURVE_POINTS;
          if (points > points_limit()) points = points_limit();
          if (curves > 8) curves = 8;
          for (int k = 0; k < curves; ++k) {
            int d = 304 + 24 * k;
            double max = ctl_double(c, d + 8), min = ctl_double(c, d + 16);
            if (xy_take_sample(k, rec) && K().xy_count[rec][k] < points) ++K().xy_count[rec][k];
            int n = K().xy_count[rec][k];
            if (n > points) n = points;
            float *X = K().xy_x[rec][k], *Y = K().xy_y[rec][k];
            for (int j = 0; j < n; ++j) {
              if (X[j] > max) X[j] = (float)max;
              if (X[j] < min) X[j] = (float)min;
              if (Y[j] > max) Y[j] = (float)max;
              if (Y[j] < min) Y[j] = (float)min;
              int x = p.x + (int)((X[j] - xmin) * (p.w - 1) / (xmax - xmin));
              if (x < p.x) x = p.x;
              if (x > p.x + p.w - 1) x = p.x + p.w - 1;
              K().points[2 * j] = (int16_t)x;
              K().points[2 * j + 1] = (int16_t)y_of(p, Y[j], ymin, ymax);
            }
            polyline(n, (uint32_t)ctl_i32(c, d), c.rec[d + 4]);
          }
        }
      }
    }
    put_le_double(c.rec + 224, count);
  }
  put_le_double(c.rec + 260, run);
}

static void history_font_by_size(int pixels) {
  switch (pixels) {
    case 12: gui_set_font(&font_file12); break;
    case 16: gui_set_font(&font_file16); break;
    case 24: gui_set_font(&font_file24); break;
    case 48: gui_set_font(&font_file48); break;
    default: gui_set_font(&gui_font_ascii16); break;
  }
}

void trend_paint_data_group(int slot) {
  runtime_control &c = C(slot);
  if (!c.redraw) return;
  int decimals = i16(c, 200);
  double min = ctl_double(c, 204), max = ctl_double(c, 212);
  if (i16(c, 408)) {
    if (!K().data_group_ready) return;  // waits for the collection's data
    max = number_divide_by_power_of_ten(decimals, value_at(c, 372));
  }
  c.redraw = 0;
  plot p;
  if (!plot_of(c, 160, &p)) return;
  in_window g(slot);
  if (i16(c, 408) && i16(c, 232) == 1) {
    history_font_by_size(i16(c, 230));
    gui_set_color((uint32_t)(uint16_t)ctl_u16(c, 236));
    int mode = gui_set_draw_mode(GUI_DM_TRANS);
    int d = i16(c, 234);
    if (d >= 1 && d <= 100)
      for (int i = 0; i <= d; ++i) {
        char text[64];
        number_format_fixed(decimals, i * max / d, text, sizeof text);
        int y = p.y + p.h - 1 - i * (p.h - 1) / d;
        int w = gui_get_string_width(text);
        gui_disp_string_at(text, p.x - 10 - w, y - gui_get_font_ysize() / 2);
      }
    gui_set_draw_mode(mode);
  }
  if (!(max > min)) return;
  int points = ctl_i32(c, 184);
  int samples = i16(c, 228);
  if (points < 1) points = 1;
  if (points > CURVE_POINTS) points = CURVE_POINTS;
  double step = (points > 1 && samples != 1) ? (double)(p.w - 1) / (points - 1) : p.w - 1;
  bool newest_left = ctl_i32(c, 192) == 1;
  int n = K().data_group_count < points ? K().data_group_count : points;
  if (n > points_limit()) n = points_limit();
  int m = 0;
  for (int j = 0; j < n; ++j) {
    double off = step * j;
    if (off > p.w - 1) break;
    double v = K().data_group[j];
    if (v > max) v = K().data_group[j] = (uint16_t)max;
    if (v < min) v = K().data_group[j] = (uint16_t)min;
    K().points[2 * m] = (int16_t)(newest_left ? p.x + off : p.x + p.w - 1 - off);
    K().points[2 * m + 1] = (int16_t)y_of(p, v, min, max);
    ++m;
  }
  polyline(m, (uint32_t)ctl_i32(c, 412), c.rec[416]);
}

static double history_sample_value(const uint8_t *channel, const uint8_t *sample, int offset, int record_size) {
  int type = channel[0];
  int bytes = (type == 0 || type == 2) ? 2 : (type == 1 || type == 3 || type == 4) ? 4 : 2;
  if (offset < 0 || offset > record_size - bytes) return 0;  // no int overflow for a wild offset
  const uint8_t *p = sample + offset;
  // the collection stores what internal memory holds: words low byte first, low word first
  uint32_t u = bytes == 2 ? le16(p) : le32(p);
  switch (type) {
    case 0: return (uint16_t)u;
    case 1: return (double)u;  // an unsigned value with its top bit set stays positive
    case 2: return (int16_t)u;
    case 3: return (int32_t)u;
    case 4: {
      float f;
      memcpy(&f, &u, 4);
      return f;
    }
    default: return (uint16_t)u;
  }
}

void trend_time_add(int h, int m, int s, int add, int *out) {
  int64_t t = ((int64_t)h * 60 + m) * 60 + s + add;
  t %= 86400;
  if (t < 0) t += 86400;
  out[0] = (int)(t / 3600);
  out[1] = (int)(t / 60 % 60);
  out[2] = (int)(t % 60);
}

static int history_find_time(int seconds) {
  uint32_t n = trend_history_sample_count();
  if (n == 0) return 0;
  const uint8_t *newest = history_record(n - 1);
  if (!newest) return 0;
  int t = seconds_of(newest), back = 0;
  for (uint32_t i = n; i-- > 0;) {
    const uint8_t *r = history_record(i);
    if (!r) break;
    int d = t - seconds_of(r);
    if (d < 0) d += 86400;
    if (d > seconds) break;
    back = (int)(n - 1 - i);
  }
  return back;
}

void trend_paint_history(int slot) {
  runtime_control &c = C(slot);
  if (!c.redraw) return;
  c.redraw = 0;
  plot p;
  if (!plot_of(c, 180, &p)) return;
  int span = (i16(c, 162) * 60 + i16(c, 164)) * 60 + i16(c, 166);
  if (span <= 0) span = 1;
  uint32_t n = trend_history_sample_count();
  int back = history_find_time(span);
  uint32_t first = n ? n - 1 - (uint32_t)back : 0;
  in_window g(slot);
  if (c.rec[160] == 1) {
    history_font_by_size(i16(c, CTL_HT_FONT_SIZE));
    // The labels take the axis colour of the record, not the colour the last painter left.
    gui_set_color((uint32_t)ctl_i32(c, CTL_HT_Y_AXIS_COLOR) & 0xFFFFFF);
    int mode = gui_set_draw_mode(GUI_DM_TRANS);
    int d = i16(c, 172);
    int h, m, s;
    const uint8_t *oldest = n ? history_record(first) : nullptr;
    if (oldest) {
      int t = seconds_of(oldest);
      h = t / 3600;
      m = t / 60 % 60;
      s = t % 60;
    } else {
      h = rt.tasks.panel_clock.hour;
      m = rt.tasks.panel_clock.minute;
      s = rt.tasks.panel_clock.second;
    }
    if (d >= 1 && d <= 100)
      for (int i = 0; i <= d; ++i) {
        int t[3];
        trend_time_add(h, m, s, i * span / d, t);
        char text[16];
        if (i16(c, 170)) snprintf(text, sizeof text, "%02d:%02d:%02d", t[0], t[1], t[2]);
        else snprintf(text, sizeof text, "%02d:%02d", t[0], t[1]);
        gui_disp_string_hcenter_at(text, p.x + i * p.w / d, p.y + p.h + 15);
      }
    gui_set_draw_mode(mode);
  }
  if (!n) return;
  int channels = ctl_i32(c, CTL_HT_CURVES);
  if (channels < 0) channels = 0;
  if (channels > CTL_HT_MAX_PENS) channels = CTL_HT_MAX_PENS;
  const uint8_t *oldest = history_record(first);
  if (!oldest) return;
  int t0 = seconds_of(oldest);
  for (int k = 0; k < channels; ++k) {
    int e = CTL_HT_PENS + CTL_HT_PEN_SIZE * k;
    int channel = ctl_i32(c, e + CTL_HT_PEN_CHANNEL);
    double lo = ctl_double(c, e + CTL_HT_PEN_MIN), hi = ctl_double(c, e + CTL_HT_PEN_MAX);
    if (!(hi > lo)) continue;
    int m = 0, last_x = -100000;
    for (uint32_t i = first; i < n && m < points_limit(); ++i) {
      const uint8_t *r = history_record(i);
      if (!r) break;
      double v = channel_value(channel, r, false);
      if (v > hi) v = hi;
      if (v < lo) v = lo;
      int dt = seconds_of(r) - t0;
      if (dt < 0) dt += 86400;
      int x = p.x + (int)((int64_t)dt * (p.w - 1) / span);
      if (x > p.x + p.w - 1) x = p.x + p.w - 1;
      if (x == last_x) continue;
      last_x = x;
      K().points[2 * m] = (int16_t)x;
      K().points[2 * m + 1] = (int16_t)y_of(p, v, lo, hi);
      ++m;
    }
    polyline(m, (uint32_t)ctl_i32(c, e + CTL_HT_PEN_COLOR), c.rec[e + CTL_HT_PEN_STYLE]);
  }
}

void trend_paint_history_table(int slot) {
  runtime_control &c = C(slot);
  if (!c.redraw) return;
  c.redraw = 0;
  plot p;
  if (!plot_of(c, 160, &p)) return;
  int rows = i16(c, 180);
  if (rows < 1 || rows > 100) return;
  int row_h = p.h / rows;
  gui_context saved;
  gui_lock_guard lock;
  gui_save_context(&saved);
  gui_handle h = painter_control_window(slot);
  gui_handle old = gui_win_select(h ? h : rt.screens.win.base_window);
  painter_draw_control_picture(slot, rt.sys.nCurLan);
  display_set_font_by_size(i16(c, 178));
  gui_set_color((uint32_t)ctl_i32(c, 184) & 0xFFFFFF);
  int mode = gui_set_draw_mode(GUI_DM_TRANS);
  uint32_t n = trend_history_sample_count();
  int64_t start = (int64_t)n + ctl_i32(c, 188) - rows;
  if (start < 0) start = 0;
  // The record holds 32 boundaries: time, date and 32 channels fit 33 columns at most.
  int columns = i16(c, CTL_HISDATA_COLUMNS);
  if (columns > CTL_HISDATA_MAX_CHANNELS + 1) columns = CTL_HISDATA_MAX_CHANNELS + 1;
  for (int r = 0; r < rows; ++r) {
    uint32_t i = (uint32_t)(start + r);
    if (i >= n) break;
    const uint8_t *rec = history_record(i);
    if (!rec) break;
    int col = 0;
    auto cell = [&](const char *text) {
      if (col >= columns) return;
      // The record holds the boundaries between columns: the last column ends at the table's right.
      double left = col == 0 ? 0 : ctl_double(c, CTL_HISDATA_BOUNDS + 8 * (col - 1));
      double right = col + 1 >= columns ? 1.0 : ctl_double(c, CTL_HISDATA_BOUNDS + 8 * col);
      if (!(left >= 0 && right <= 1 && right > left)) right = left;
      gui_rect cellr = {p.x + (int)(left * p.w), p.y + r * row_h, p.x + (int)(right * p.w) - 1, p.y + (r + 1) * row_h - 1};
      gui_disp_string_in_rect(text, &cellr, GUI_TA_HCENTER | GUI_TA_VCENTER);
      ++col;
    };
    char text[24];
    if (c.rec[176] == 1) {
      memcpy(text, rec + 10, 10);
      text[10] = 0;
      cell(text);
    }
    if (c.rec[177] == 1) {
      memcpy(text, rec, 10);
      text[10] = 0;
      cell(text);
    }
    for (int ch = 0; ch < COLLECT_CHANNEL_CAPACITY && ch < CTL_HISDATA_MAX_CHANNELS && col < columns; ++ch) {
      if (c.rec[CTL_HISDATA_CHANNELS + ch] != 1) continue;
      const uint8_t *d = rt.services.collect_config + COLLECT_CHANNELS + ch * COLLECT_CHANNEL_SIZE;
      number_format_fixed(d[COLLECT_CHANNEL_DECIMALS], channel_value(ch, rec), text, sizeof text);
      cell(text);
    }
  }
  gui_set_draw_mode(mode);
  gui_win_select(old);
  gui_restore_context(&saved);
}
