// The date and time display: its text by the chosen date, week and time formats, and its
// repaint every few passes.
#include <stdio.h>

#include "format/datadisplay.h"
#include "simulator/runtime/rt_ctl_common.h"

namespace {

// Builds the date, week and time text from the panel clock and draws it over the control's
// picture. datetime_paint counts the passes and, when a repaint is due, has datetime_text compose
// the string before it takes the window guard, then picks the font and alignment from the record.
// The week setting matters twice: it adds the day's name and switches to the fonts used for
// Chinese text.
const gui_font *select_text_font(int code, int chinese) {
  static const gui_font *const kChinese[] = {&font_file12, &font_file16, &font_file24, &font_file48,
                                             &font_file64, &font_file96, &font_file192};
  if (chinese) return code >= 0 && code <= 6 ? kChinese[code] : &font_file16;
  switch (code) {
    case 0: return &font_file12;
    case 1: return &gui_font_ascii16;
    case 2: return &gui_font_ascii24;
    case 3: return &font_file48;
    case 4: return &font_file64;
    case 5: return &font_file96;
    case 6: return &font_file192;
    default: return &gui_font_ascii16;
  }
}

// Codes other than 1 and 2 align to the right.
int text_align_flags(int align) {
  return (align == 2 ? GUI_TA_LEFT : align == 1 ? GUI_TA_HCENTER : GUI_TA_RIGHT) | GUI_TA_VCENTER;
}

}  // namespace

void datetime_paint(int slot) {
  runtime_control &c = C(slot);
  bool due = c.redraw;
  // With the time shown the text is renewed every 7 passes, otherwise every 11. A redraw request
  // paints at once and does not restart the count.
  int period = c.rec[CTL_DT_SHOW_TIME] ? 7 : 11;
  if (++c.pass_counter >= period) {
    c.pass_counter = 0;
    due = true;
  }
  if (!due) return;
  c.redraw = 0;
  char text[80];
  datetime_text(slot, text, sizeof text);
  in_control_window g(slot);
  painter_draw_control_picture(slot, 0);
  gui_set_font(select_text_font(i16(c, CTL_DT_FONT_SIZE), c.rec[CTL_DT_SHOW_WEEK] != 0));
  // Transparent mode lets the picture just drawn show behind the characters.
  int mode = gui_set_draw_mode(GUI_DM_TRANS);
  gui_set_color((uint32_t)ctl_i32(c, CTL_DT_COLOR) & 0xFFFFFF);
  int x0 = i16(c, CTL_DT_TEXT_X) - ctl_u16(c, CTL_X), y0 = i16(c, CTL_DT_TEXT_Y) - ctl_u16(c, CTL_Y);
  gui_rect r = {x0, y0, x0 + i16(c, CTL_DT_TEXT_W), y0 + i16(c, CTL_DT_TEXT_H)};
  gui_disp_string_in_rect(text, &r, text_align_flags(ctl_u16(c, CTL_DT_ALIGN)));
  gui_set_draw_mode(mode);
}

// Joins the chosen parts in the fixed order date, week, time. A part that is switched off or has
// an unknown format stays empty, and out is cut to cap.
void datetime_text(int slot, char *out, size_t cap) {
  runtime_control &c = C(slot);
  const panel_clock_t &k = rt.tasks.panel_clock;
  char date[32] = "", week[24] = "", tm[24] = "";
  int y = k.year, m = k.month, d = k.day;
  if (c.rec[CTL_DT_SHOW_DATE]) {
    // Formats go by threes: year, month or day first, each with slash, dot and hyphen. The
    // trailing space parts the date from what follows.
    switch (i16(c, CTL_DT_DATE_FORMAT)) {
      case 0: snprintf(date, sizeof date, "%d/%02d/%02d ", y, m, d); break;
      case 1: snprintf(date, sizeof date, "%d.%02d.%02d ", y, m, d); break;
      case 2: snprintf(date, sizeof date, "%d-%02d-%02d ", y, m, d); break;
      case 3: snprintf(date, sizeof date, "%02d/%02d/%d ", m, d, y); break;
      case 4: snprintf(date, sizeof date, "%02d.%02d.%d ", m, d, y); break;
      case 5: snprintf(date, sizeof date, "%02d-%02d-%d ", m, d, y); break;
      case 6: snprintf(date, sizeof date, "%02d/%02d/%d ", d, m, y); break;
      case 7: snprintf(date, sizeof date, "%02d.%02d.%d ", d, m, y); break;
      case 8: snprintf(date, sizeof date, "%02d-%02d-%d ", d, m, y); break;
    }
  }
  if (c.rec[CTL_DT_SHOW_WEEK]) {
    // GB2312 of 星期日 .. 星期六
    static const char *const kChinese[] = {"\xD0\xC7\xC6\xDA\xC8\xD5", "\xD0\xC7\xC6\xDA\xD2\xBB",
                                           "\xD0\xC7\xC6\xDA\xB6\xFE", "\xD0\xC7\xC6\xDA\xC8\xFD",
                                           "\xD0\xC7\xC6\xDA\xCB\xC4", "\xD0\xC7\xC6\xDA\xCE\xE5",
                                           "\xD0\xC7\xC6\xDA\xC1\xF9"};
    static const char *const kEnglish[] = {" Sunday ", " Monday ", " Tuesday ", " Wednesday ",
                                           " Thursday ", " Friday ", " Saturday "};
    // A weekday outside 0..6 would index past the tables, so it falls back to Sunday.
    int w = k.weekday >= 0 && k.weekday <= 6 ? k.weekday : 0;
    // Language 0 gets the Chinese names, every other language the English ones, which carry their
    // own spaces.
    snprintf(week, sizeof week, "%s", rt.sys.nCurLan == 0 ? kChinese[w] : kEnglish[w]);
  }
  if (c.rec[CTL_DT_SHOW_TIME]) {
    switch (i16(c, CTL_DT_TIME_FORMAT)) {
      case 0: snprintf(tm, sizeof tm, "%02d:%02d", k.hour, k.minute); break;
      case 1: snprintf(tm, sizeof tm, "%02d:%02d:%02d", k.hour, k.minute, k.second); break;
      case 2: snprintf(tm, sizeof tm, "%02d-%02d", k.hour, k.minute); break;
      case 3: snprintf(tm, sizeof tm, "%02d-%02d-%02d", k.hour, k.minute, k.second); break;
    }
  }
  char all[96];
  snprintf(all, sizeof all, "%s%s%s", date, week, tm);
  // Limits the text to 64 bytes. The three buffers together hold at most 77 characters, so the
  // join above fits, and for a shorter text this zero lies behind its end.
  all[64] = 0;
  snprintf(out, cap, "%s", all);
}
