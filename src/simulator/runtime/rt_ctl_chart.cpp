// Charts: the bar chart, the meter with its needle and the ring chart, and the needle's
// geometry (the pointer styles and the scan-line fill of a four-cornered polygon).
#include <math.h>
#include <stdlib.h>

#include "format/chart.h"
#include "simulator/runtime/rt_ctl_common.h"

// Paints the three chart kinds out of their control records and fills the needle shapes they need.
// chart_paint picks the painter by type and calls it when a redraw is asked for or the value
// differs from the one last drawn; each painter stores the value it read back into the record,
// which is what that comparison relies on. The meter works out its needle's tip and hands it to
// chart_draw_pointer, whose solid styles end in the scan-line polygon fill. Drawing happens in
// control window coordinates, so record positions lose the control's origin first.
static void fill_quadrilateral(const int *xy);

namespace {

// The control's picture holds two images of w x h 16-bit pixels one after the other: the empty
// bar, then the full one. The empty image is drawn whole and the covered span is copied over it
// from the full one.
void paint_bar_chart(int slot) {
  runtime_control &c = C(slot);
  uint32_t total = 0;
  const uint8_t *pic = painter_control_picture(slot, &total);
  int w = ctl_u16(c, CTL_WIDTH), h = ctl_u16(c, CTL_HEIGHT);
  uint64_t half = (uint64_t)w * h * 2;
  double v = value_at(c, 196);
  // Stored before any early return, so a bar that cannot be drawn is not tried again until its
  // value changes or a redraw is asked for.
  set_double(c, 224, v);
  if (!pic || half == 0 || total < 2 * half) return;
  // The value is read against the source range (constants, or two words); the display
  // range is the scale's, and the two-pole middle is given on that scale.
  const double shown_min = ctl_double(c, CTL_BAR_MIN), shown_max = ctl_double(c, CTL_BAR_MAX);
  double min = ctl_double(c, CTL_BAR_SOURCE_MIN), max = ctl_double(c, CTL_BAR_SOURCE_MAX);
  if (i16(c, CTL_BAR_RANGE_SOURCE) != 0) {
    min = value_at(c, CTL_BAR_SOURCE_MIN_ADDR);
    max = value_at(c, CTL_BAR_SOURCE_MAX_ADDR);
  } else if (!(min != max)) {
    min = shown_min;
    max = shown_max;
  }
  int d = i16(c, 170);
  bool horizontal = d == 3 || d == 4;
  if (!horizontal && d != 5 && d != 6) return;
  int L = horizontal ? w : h;
  // Scales x to 0..L pixels: with L = 200 and a range of 0..100, 25 gives 50. Values outside the
  // range stop at the ends, and for equal bounds one of these two tests returns before the
  // division by zero.
  auto position = [&](double x, double lo, double hi) -> int {
    if (x >= hi) return L;
    if (x <= lo) return 0;
    return (int)((x - lo) * L / (hi - lo));
  };
  int P = position(v, min, max), from = 0, to = P;  // covered span, measured from the bar's home edge
  // Two-pole bar: the span runs between the middle and the value, whichever is lower first. With L
  // = 200, a middle at 100 and a value at 50, it covers 50..100.
  if (c.rec[164]) {
    int r = position(ctl_double(c, 172), shown_min, shown_max);
    from = r < P ? r : P;
    to = r < P ? P : r;
  }
  const uint8_t *fill = pic + half;
  in_control_window g(slot);
  gui_draw_bitmap565(0, 0, w, h, pic);
  int n = to - from;
  if (n <= 0) return;
  int line = w * 2;
  switch (d) {
    // Directions 3 and 5 grow from the right and bottom edges, so their span is mirrored: L = 200
    // and a span of 0..50 start at 150. The source offset equals the target offset to keep both
    // images aligned, and the stride stays a full row although only n pixels of it are copied.
    case 3: gui_draw_bitmap(L - to, 0, n, h, 16, line, fill + (L - to) * 2, nullptr, 1, 1); break;
    case 4: gui_draw_bitmap(from, 0, n, h, 16, line, fill + from * 2, nullptr, 1, 1); break;
    case 5: gui_draw_bitmap(0, L - to, w, n, 16, line, fill + (size_t)(L - to) * line, nullptr, 1, 1); break;
    case 6: gui_draw_bitmap(0, from, w, n, 16, line, fill + (size_t)from * line, nullptr, 1, 1); break;
  }
}

void paint_meter(int slot) {
  runtime_control &c = C(slot);
  in_control_window g(slot);
  painter_draw_control_picture(slot, 0);
  double min = ctl_double(c, 192), max = ctl_double(c, 200), v = value_at(c, 232);
  // Stored before the clamping below; a clamped copy would differ from an out-of-range value and
  // repaint the meter on every pass.
  set_double(c, 260, v);
  if (!(max != min) || !isfinite(min) || !isfinite(max)) return;
  if (v < min) v = min;
  if (v > max) v = max;
  double q = (v - min) / (max - min);
  double r = trunc(ctl_double(c, 208));
  double cx = ctl_double(c, 216) - ctl_u16(c, CTL_X), cy = ctl_double(c, 224) - ctl_u16(c, CTL_Y);
  // The limits also keep the later casts to int defined, and a NaN value is caught here through q.
  if (!isfinite(q) || !isfinite(r) || !isfinite(cx) || !isfinite(cy) || fabs(r) > 10000 || fabs(cx) > 10000 ||
      fabs(cy) > 10000)
    return;
  bool reversed = ctl_i32(c, 168) == 7;
  const double pi = 3.1415926;
  // Angles for a half turn, a full turn and a three-quarter turn that starts an eighth of a turn
  // in. Reversing mirrors each, so the needle runs anticlockwise.
  double a = q * pi, b = q * 6.2831852, k = q * 4.7123889 + 0.78539815;
  if (reversed) {
    a = pi - a;
    b = 6.2831852 - b;
    k = 6.2831852 - k;
  }
  double ex, ey;
  // Where the scale starts: 0 at the left over the top, 1 at the top, 2 at the bottom, 3 at the
  // lower left. For style 0, q = 0 puts the tip at cx - r, q = 0.5 at cy - r and q = 1 at cx + r.
  switch (ctl_i32(c, 188)) {
    case 0: ex = cx - r * cos(a); ey = cy - r * sin(a); break;
    case 1: ex = cx + r * sin(b); ey = cy - r * cos(b); break;
    case 2: ex = cx - r * sin(b); ey = cy + r * cos(b); break;
    case 3: ex = cx - r * sin(k); ey = cy + r * cos(k); break;
    default: return;
  }
  uint32_t colour = (uint32_t)ctl_i32(c, 172);
  gui_set_color(colour & 0xFFFFFF);
  // This plain line remains even when chart_draw_pointer refuses the points or the style adds
  // nothing.
  gui_draw_line((int)cx, (int)cy, (int)ex, (int)ey);
  chart_draw_pointer((int)ex, (int)ey, (int)cx, (int)cy, 1, ctl_i32(c, 184), colour);
}

void paint_ring_chart(int slot) {
  runtime_control &c = C(slot);
  in_control_window g(slot);
  gui_set_color((uint32_t)ctl_i32(c, 168) & 0xFFFFFF);
  painter_draw_control_picture(slot, 0);
  int pen = ctl_i32(c, 180);
  gui_set_pen_size(pen > 0 && pen < 100 ? pen : 1);
  double v = value_at(c, 240), max = ctl_double(c, 208);
  set_double(c, 268, v);
  double q = max != 0 ? v / max : 0;
  double cx = ctl_double(c, 224) - ctl_u16(c, CTL_X), cy = ctl_double(c, 232) - ctl_u16(c, CTL_Y);
  double r = trunc(ctl_double(c, 216));
  if (!isfinite(q) || !isfinite(cx) || !isfinite(cy) || !(r >= 0 && r < 10000) || fabs(cx) > 10000 || fabs(cy) > 10000)
    return;
  int s = ctl_i32(c, 192) % 360;
  // The full ring is measured backwards from the start angle: s = 90 and q = 0.25 draw 0 to 90
  // degrees.
  if (ctl_i32(c, 196) == 1) {
    if (q > 1) q = 1;
    if (q < 0) q = 0;
    if (q > 0) gui_draw_arc((int)cx, (int)cy, (int)r, (int)r, s - (int)(q * 360), s);
  } else if (v != 0) {
    if (q > 1) q = 1;
    if (q < 0) q = 0;
    // Modulo 361 lets a full sweep of 360 stand, which modulo 360 would turn into 0.
    int sweep = ctl_i32(c, 184) % 361;
    gui_draw_arc((int)cx, (int)cy, (int)r, (int)r, s, s + (int)(q * sweep));
  }
}

// ---- needles -----------------------------------------------------------------------------

void fill_triangle_pointer(double ex, double ey, double cx, double cy, double degrees) {
  double L = hypot(ex - cx, ey - cy);
  double half = (L / 2) * tan(degrees * 3.141592654 / 180);
  double ux = (ex - cx) / L, uy = (ey - cy) / L;  // along the needle
  double nx = -uy, ny = ux;
  // The tip is given twice to make four corners; the zero-length edge between the two is skipped
  // by the fill.
  int q[8] = {(int)ex, (int)ey, (int)(cx + nx * half), (int)(cy + ny * half), (int)(cx - nx * half),
              (int)(cy - ny * half), (int)ex, (int)ey};
  fill_quadrilateral(q);
}

}  // namespace

void chart_paint(int slot) {
  runtime_control &c = C(slot);
  int type = ctl_i32(c, CTL_CHART_TYPE);
  int value_addr = type == 0 ? 196 : type == 2 ? 232 : 240;
  int drawn = type == 0 ? 224 : type == 2 ? 260 : 268;
  if (type != 0 && type != 2 && type != 3) return;
  if (!c.redraw && value_at(c, value_addr) == ctl_double(c, drawn)) return;
  c.redraw = 0;
  if (type == 0) paint_bar_chart(slot);
  else if (type == 2) paint_meter(slot);
  else paint_ring_chart(slot);
}

// ---- geometry ----------------------------------------------------------------------------

int chart_draw_pointer(int ex, int ey, int cx, int cy, int width, int style, uint32_t colour) {
  (void)width;
  int pw = 0, ph = 0;
  display_panel_size(&pw, &ph);
  // The longer side is taken as the width whichever way round the panel reports its size.
  int W = pw > ph ? pw : ph, H = pw > ph ? ph : pw;
  if (ex < 0 || ex > W || ey < 0 || ey > H || cx < 0 || cx > W || cy < 0 || cy > H) return -1;
  if (style > 5 || style < 0) return -2;
  if (ex == cx && ey == cy) return -3;
  gui_set_color(colour & 0xFFFFFF);
  double L = hypot((double)ex - cx, (double)ey - cy);
  switch (style) {
    case 0: gui_draw_line(cx, cy, ex, ey); break;
    case 1: {
      // Bresenham's line from the tip to the centre, with dy kept negative so that err balances
      // both axes. Each step also sets the pixel to the right, which thickens steep needles, and
      // the end test comes after drawing so the centre is painted too.
      int x = ex, y = ey, dx = abs(cx - ex), dy = -abs(cy - ey), sx = ex < cx ? 1 : -1, sy = ey < cy ? 1 : -1;
      int err = dx + dy;
      for (;;) {
        gui_draw_pixel(x, y);
        gui_draw_pixel(x + 1, y);
        if (x == cx && y == cy) break;
        int e2 = 2 * err;
        if (e2 >= dy) {
          err += dy;
          x += sx;
        }
        if (e2 <= dx) {
          err += dx;
          y += sy;
        }
      }
      break;
    }
    case 2: {
      double ux = (ex - cx) / L, uy = (ey - cy) / L, nx = -uy, ny = ux;
      // A kite, widest at 30 % of the way from the centre: for L = 140 that is 42 pixels out and
      // 10 to each side.
      double mx = cx + ux * 0.3 * L, my = cy + uy * 0.3 * L, side = L / 2 / 7;
      int q[8] = {cx, cy, (int)(mx + nx * side + 0.5), (int)(my + ny * side + 0.5), ex, ey,
                  (int)(mx - nx * side + 0.5), (int)(my - ny * side - 0.5)};
      fill_quadrilateral(q);
      break;
    }
    case 3: fill_triangle_pointer(ex, ey, cx, cy, 8); break;
    case 4: {
      // An arrow head on a thin shaft: the head takes the last 1/4.5 of the needle, 20 pixels of
      // 90.
      double ax = ex + (cx - ex) / 4.5, ay = ey + (cy - ey) / 4.5;
      fill_triangle_pointer(ex, ey, ax, ay, 30);
      gui_draw_line((int)ax, (int)ay, cx, cy);
      break;
    }
    case 5: break;
  }
  return 0;
}

// Scan-line fill of a four-cornered polygon: for each row the crossings of its edges, sorted,
// filled in pairs.
static void fill_quadrilateral(const int *xy) {
  int ymin = xy[1], ymax = xy[1];
  for (int i = 1; i < 4; ++i) {
    if (xy[2 * i + 1] < ymin) ymin = xy[2 * i + 1];
    if (xy[2 * i + 1] > ymax) ymax = xy[2 * i + 1];
  }
  if (ymax - ymin > 4096) return;
  for (int y = ymin; y <= ymax; ++y) {
    double xs[4];
    int n = 0;
    for (int i = 0; i < 4; ++i) {
      int x0 = xy[2 * i], y0 = xy[2 * i + 1], x1 = xy[(2 * i + 2) % 8], y1 = xy[(2 * i + 3) % 8];
      // A level edge has no single crossing and would divide by zero below.
      if (y0 == y1) continue;
      if (y0 > y1) {
        int t = x0; x0 = x1; x1 = t;
        t = y0; y0 = y1; y1 = t;
      }
      // The lower end is left out, so a corner shared by two edges going down counts once and the
      // crossings pair up. It also leaves row ymax without crossings, hence the corner pixels set
      // after the loop.
      if (y < y0 || y >= y1) continue;
      xs[n++] = x0 + (double)(y - y0) * (x1 - x0) / (y1 - y0);
    }
    for (int i = 1; i < n; ++i)
      for (int j = i; j > 0 && xs[j] < xs[j - 1]; --j) {
        double t = xs[j]; xs[j] = xs[j - 1]; xs[j - 1] = t;
      }
    for (int i = 0; i + 1 < n; i += 2) gui_draw_hline(y, (int)(xs[i] + 0.5), (int)(xs[i + 1] + 0.5));
  }
  // the bottom row of the shape
  for (int i = 0; i < 4; ++i)
    if (xy[2 * i + 1] == ymax) gui_draw_pixel(xy[2 * i], ymax);
}
