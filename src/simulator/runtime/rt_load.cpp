// Loading of the compiled project: system parameters, screen table, records, pictures, and
// the boot, logo and no-project screens.
#include <lzo/lzo1x.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "simulator/runtime/rt_state.h"

namespace {

uint16_t le16(const uint8_t *p) { return (uint16_t)(p[0] | (p[1] << 8)); }
uint32_t le32(const uint8_t *p) { return (uint32_t)p[0] | ((uint32_t)p[1] << 8) | ((uint32_t)p[2] << 16) | ((uint32_t)p[3] << 24); }
void put_le16(uint8_t *p, uint16_t v) {
  p[0] = (uint8_t)v;
  p[1] = (uint8_t)(v >> 8);
}
void put_le32(uint8_t *p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = (uint8_t)(v >> (8 * i));
}
uint32_t be32(const uint8_t *p) { return ((uint32_t)p[0] << 24) | ((uint32_t)p[1] << 16) | ((uint32_t)p[2] << 8) | p[3]; }
void put_be32(uint8_t *p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = (uint8_t)(v >> (24 - 8 * i));
}

// Reads a block into the scratch buffer, which holds zeros wherever the file has no data.
uint8_t *load_block(uint16_t block, uint32_t len) {
  if (len > FLASH_BUF_SIZE) len = FLASH_BUF_SIZE;
  memset(rt.flash_buf, 0, len);
  read_block_file(block, rt.flash_buf, len);
  return rt.flash_buf;
}

bool lzo_ready() {
  static bool ok = lzo_init() == LZO_E_OK;
  return ok;
}

// Decompresses one LZO1X stream with both bounds enforced; returns the output length or -1.
long unpack(const uint8_t *in, uint32_t in_len, uint8_t *out, uint32_t out_cap) {
  if (!lzo_ready() || in_len == 0) return -1;
  lzo_uint out_len = out_cap;
  int rc = lzo1x_decompress_safe(in, in_len, out, &out_len, nullptr);
  if (rc != LZO_E_OK) return -1;
  return (long)out_len;
}

struct model_layout {
  int size_code;
  int boot[2][2];      // landscape, portrait
  int no_project[2][2];
  int logo[2][2];      // width, height per orientation
};

const model_layout kLayouts[] = {
    {35, {{140, 110}, {110, 150}}, {{60, 130}, {60, 150}}, {{320, 240}, {240, 320}}},
    {43, {{220, 126}, {126, 230}}, {{140, 126}, {140, 146}}, {{480, 272}, {272, 480}}},
    {70, {{380, 230}, {230, 390}}, {{300, 230}, {300, 250}}, {{800, 480}, {480, 800}}},
};

const model_layout &layout() {
  int code = sim_current_model()->size_code;
  for (const model_layout &l : kLayouts)
    if (l.size_code == code) return l;
  return kLayouts[1];
}

struct gui_guard {
  gui_guard() { gui_lock(); }
  ~gui_guard() { gui_unlock(); }
};

int screen_count() { return rt.system_parameter[18]; }

bool picture_screen(int screen) { return screen >= 0 && screen < screen_count() && screen < SCREEN_LIMIT; }

const char kNoProject1[] = "\xC3\xBB\xD3\xD0\xD7\xE9\xCC\xAC\xBB\xF2\xCA\xC7\xD7\xE9\xCC\xAC\xD2\xD1\xBE\xAD\xCB\xF0\xBB\xB5";
const char kNoProject2[] = "\xC7\xEB\xD6\xD8\xD0\xC2\xCF\xC2\xD4\xD8";

void limit_com(uint8_t *com, bool second) {
  int protocol = com[10];
  if (second && com[4] > 32) com[4] = 32;
  if (protocol == 3 || protocol == 7 || protocol == 10) {
    if (com[4] > 27) com[4] = 27;
  } else if (!second && is_low_byte_first_protocol(protocol)) {
    if (com[4] > 32) com[4] = 32;
  } else if (protocol == 2) {
    if (com[4] > 16) com[4] = 16;
  }
  if (com[7] < 12) com[7] = 12;
}

}  // namespace

int orientation_portrait(void) { return rt.system_parameter[1] != 0; }

int screen_width(int screen) {
  if (screen < 0 || screen >= SHEET_TABLE_ENTRIES) return 0;
  return le16(&rt.sheet_s[screen * SHEET_RECORD_SIZE + 46]);
}

int screen_height(int screen) {
  if (screen < 0 || screen >= SHEET_TABLE_ENTRIES) return 0;
  return le16(&rt.sheet_s[screen * SHEET_RECORD_SIZE + 48]);
}

int project_present(void) {
  char *path = rt_path("compile/upLoad.vtr");
  if (!path) return 0;
  FILE *f = fopen(path, "rb");
  free(path);
  if (!f) return 0;
  fclose(f);
  return 1;
}

int project_intact(void) {
  if (rt_file_size("compile/SysPara.dat") < SYSPARA_SIZE) return 0;
  int count = rt.system_parameter[18];
  if (count < 1 || count > rt.screen_limit) return 0;
  uint8_t sheets[SCREEN_LIMIT * SHEET_RECORD_SIZE];
  uint32_t want = (uint32_t)count * SHEET_RECORD_SIZE;
  if (rt_read_file_range("compile/SheetPara.dat", 0, sheets, want) != want) return 0;
  uint32_t records = 0;
  for (int s = 0; s < count; ++s) records += sheets[s * SHEET_RECORD_SIZE + 1];
  if ((uint64_t)records * CONTROL_RECORD_SIZE > CONTROL_AREA_SIZE) return 0;
  if (records > 0 && rt_file_size("compile/ControlPara.dat") < (int64_t)records * CONTROL_RECORD_SIZE) return 0;
  return 1;
}

int unpack_system_parameter(void) {
  const uint8_t *img = rt.sys_image;
  memcpy(rt.system_parameter, img, 92);
  memcpy(rt.clock_sync, img + 92, 224);
  memcpy(rt.compile_time, img + 316, 28);
  memcpy(rt.reports, img + 344, 400);
  memcpy(rt.plc_control, img + 744, 400);
  for (int i = 0; i < 3; ++i) rt.values_1300[i] = le32(img + 1300 + 4 * i);
  memcpy(rt.macro_config, img + 1312, 772);
  memcpy(rt.macro_task_config, img + 2084, 40);
  memcpy(rt.com_config[0], img + 2124, 20);
  memcpy(rt.com_config[1], img + 2144, 20);
  rt.nCurLan = le16(img + 2164);
  rt.nTotalLan = le16(img + 2166);
  rt.value_2168 = le16(img + 2168);
  memcpy(rt.macro_tables, img + 2170, 2560);
  memcpy(rt.station_table, img + 4730, 130);
  memcpy(rt.tail_4860, img + 4860, 130);
  const uint8_t *c = img + 2124;
  bool all_ff = c[0] == 0xFF && c[1] == 0xFF && c[2] == 0xFF && c[3] == 0xFF;
  bool all_00 = c[0] == 0 && c[1] == 0 && c[2] == 0 && c[3] == 0;
  return all_ff || all_00;
}

void save_system_parameter(void) {
  uint8_t *img = rt.sys_image;
  memcpy(img, rt.system_parameter, 92);
  memcpy(img + 92, rt.clock_sync, 224);
  memcpy(img + 316, rt.compile_time, 28);
  memcpy(img + 344, rt.reports, 400);
  memcpy(img + 744, rt.plc_control, 400);
  for (int i = 0; i < 3; ++i) put_le32(img + 1300 + 4 * i, rt.values_1300[i]);
  memcpy(img + 1312, rt.macro_config, 772);
  memcpy(img + 2084, rt.macro_task_config, 40);
  memcpy(img + 2124, rt.com_config[0], 20);
  memcpy(img + 2144, rt.com_config[1], 20);
  put_le16(img + 2164, rt.nCurLan);
  put_le16(img + 2166, rt.nTotalLan);
  put_le16(img + 2168, rt.value_2168);
  memcpy(img + 2170, rt.macro_tables, 2560);
  memcpy(img + 4730, rt.station_table, 130);
  memcpy(img + 4860, rt.tail_4860, 130);
  memcpy(rt.flash_buf, img, SYSPARA_SIZE);
}

void read_system_parameter(void) {
  memcpy(rt.sys_image, load_block(BLOCK_SYSPARA, SYSPARA_SIZE), SYSPARA_SIZE);
  if (unpack_system_parameter()) {
    debug_printf("here bak\r\n");
    // The backup copy has no file of its own here: only a complete copy replaces the image.
    if (read_block_range(BLOCK_SYSPARA_BACKUP, 0, rt.flash_buf, SYSPARA_SIZE) == SYSPARA_SIZE)
      memcpy(rt.sys_image, rt.flash_buf, SYSPARA_SIZE);
  }
  unpack_system_parameter();
  if (rt.nTotalLan > 10) {
    rt.nCurLan = 0;
    rt.nTotalLan = 1;
  }
  debug_printf("system_lan.nTotalLan: %d\r\n", rt.nTotalLan);
  debug_printf("system_lan.nCurLan: %d\r\n", rt.nCurLan);
}

void load_touch_calibration(void) {
  uint8_t rec[100];
  memcpy(rec, rt.system_page + 1100, sizeof rec);
  set_touch_calibration_defaults();
  int base = orientation_portrait() ? 53 : 13;
  const uint8_t *sig = rec + base + 28;
  if (sig[0] == 'v' && sig[1] == 't' && sig[2] == 'l') {
    for (int i = 0; i < 7; ++i) rt.cal_coef[i] = (int32_t)be32(rec + base + 4 * i);
  }
}

void save_touch_calibration(void) {
  uint8_t *rec = rt.system_page + 1100;
  int base = orientation_portrait() ? 53 : 13;
  for (int i = 0; i < 7; ++i) put_be32(rec + base + 4 * i, (uint32_t)rt.cal_coef[i]);
  memcpy(rec + base + 28, "vtl", 3);
  memcpy(rt.flash_buf, rt.system_page, SYSTEM_PAGE_SIZE);
}

void show_boot_screen(void) {
  gui_guard g;
  const model_layout &l = layout();
  int o = orientation_portrait();
  gui_win_select(gui_win_get_desktop());
  gui_set_bk_color(GUI_BLUE);
  gui_clear();
  gui_set_font(&gui_font_ascii24);
  gui_set_color(GUI_WHITE);
  gui_disp_string_at("Booting...", l.boot[o][0], l.boot[o][1]);
}

void show_no_project_screen(void) {
  gui_guard g;
  const model_layout &l = layout();
  gui_win_select(gui_win_get_desktop());
  gui_set_bk_color(GUI_BLUE);
  gui_clear();
  set_font_by_size(16);
  gui_set_color(GUI_WHITE);
  gui_disp_string_at(kNoProject1, l.no_project[0][0], l.no_project[0][1]);
  gui_disp_string_at(kNoProject2, l.no_project[1][0], l.no_project[1][1]);
}

int load_start_logo(void) {
  rt.logo_loaded = 0;
  int64_t size = block_file_size(BLOCK_LOGO_PIXEL);
  if (size <= 0) return 0;
  uint32_t n = size > LOGO_FILE_MAX ? (uint32_t)LOGO_FILE_MAX : (uint32_t)size;
  memset(rt.flash_buf, 0, n);
  n = read_block_range(BLOCK_LOGO_PIXEL, 0, rt.flash_buf, n);
  const model_layout &l = layout();
  int o = orientation_portrait();
  uint32_t want = (uint32_t)l.logo[o][0] * (uint32_t)l.logo[o][1] * 2;
  long got = unpack(rt.flash_buf, n, rt.background, BACKGROUND_BUF_SIZE);
  if (got < 0) return 0;
  if ((uint32_t)got < want) memset(rt.background + got, 0, want - (uint32_t)got);
  rt.logo_loaded = 1;
  return 1;
}

void show_start_logo(void) {
  if (!rt.logo_loaded) return;
  gui_guard g;
  const model_layout &l = layout();
  int o = orientation_portrait();
  gui_win_select(gui_win_get_desktop());
  gui_draw_bitmap565(0, 0, l.logo[o][0], l.logo[o][1], rt.background);
  debug_printf("CCC 333 %d\r\n", l.logo[o][0] * l.logo[o][1] * 2);
}

const uint8_t *read_sheet_pixel(int screen) {
  if (!picture_screen(screen)) return nullptr;
  uint64_t w = (uint64_t)screen_width(screen), h = (uint64_t)screen_height(screen);
  uint64_t want = w * h * 2;
  if (want == 0 || want > BACKGROUND_BUF_SIZE) return nullptr;
  if (sim_current_model()->picture_family == PICTURES_COMPRESSED) {
    uint64_t offset = 0;
    for (int s = 0; s < screen; ++s) offset += rt.piclen[0][s];
    uint32_t len = rt.piclen[0][screen];
    int64_t size = rt_file_size("compile/SheetPixel.dat");
    if (len == 0 || len > FLASH_BUF_SIZE || size < 0 || offset + len > (uint64_t)size) return nullptr;
    if (rt_read_file_range("compile/SheetPixel.dat", offset, rt.flash_buf, len) != len) return nullptr;
    long got = unpack(rt.flash_buf, len, rt.background, BACKGROUND_BUF_SIZE);
    if (got < 0) return nullptr;
    if ((uint64_t)got < want) memset(rt.background + got, 0, (size_t)(want - (uint64_t)got));
    return rt.background;
  }
  uint64_t offset = 0;
  for (int s = 0; s < screen; ++s) offset += (uint64_t)screen_width(s) * (uint64_t)screen_height(s) * 2;
  if (rt_read_file_range("compile/SheetPixel.dat", offset, rt.background, (uint32_t)want) != want) return nullptr;
  return rt.background;
}

namespace {
uint8_t control_pictures[CONTROL_PICTURE_BUF_SIZE];
uint32_t control_pictures_used;  // high-water mark, so a reset clears only what was written
uint32_t chunk_len[PICLEN_CHUNKS_MAX];

void mark_used(uint64_t end) {
  if (end > control_pictures_used) control_pictures_used = (uint32_t)end;
}
}  // namespace

void load_reset(void) {
  memset(control_pictures, 0, control_pictures_used);
  control_pictures_used = 0;
  memset(chunk_len, 0, sizeof chunk_len);
}

void load_raw_control_pictures(void) {
  uint64_t total = 0;
  rt.raw_pictures_loaded = 0;
  rt.raw_picture_offset[0] = 0;
  int count = screen_count() < SCREEN_LIMIT ? screen_count() : SCREEN_LIMIT;
  for (int i = 0; i < count; ++i) {
    char name[64];
    snprintf(name, sizeof name, "compile/ControlPixel%d.dat", i);
    int64_t size = rt_file_size(name);
    uint32_t stated = le32(&rt.sheet_s[i * SHEET_RECORD_SIZE + 56]);
    if (size < 0 || stated > (uint64_t)size || total + stated > CONTROL_PICTURE_BUF_SIZE) break;
    if (rt_read_file_range(name, 0, control_pictures + total, stated) != stated) break;
    total += stated;
    mark_used(total);
    rt.raw_pictures_loaded = i + 1;
    rt.raw_picture_offset[i + 1] = (uint32_t)total;
  }
}

const uint8_t *load_screen_pictures(int screen) {
  if (sim_current_model()->picture_family == PICTURES_RAW) {
    int n = rt.raw_pictures_loaded;
    if (screen < 0 || screen >= n) {
      rt.control_picture_len = 0;
      return control_pictures + rt.raw_picture_offset[n];
    }
    rt.control_picture_len = rt.raw_picture_offset[screen + 1] - rt.raw_picture_offset[screen];
    return control_pictures + rt.raw_picture_offset[screen];
  }
  if (!rt.picture_reload) return control_pictures;
  rt.picture_reload = 0;
  rt.control_picture_len = 0;
  if (!picture_screen(screen)) return control_pictures;

  memset(chunk_len, 0, sizeof chunk_len);
  read_block_range(BLOCK_PICLEN_PARA, 2400 + (uint32_t)screen * 4000, chunk_len, sizeof chunk_len);
  debug_printf("SingleWidgetLen[0] 0x%x \r\n", (unsigned)chunk_len[0]);

  uint64_t offset = 0;
  for (int s = 0; s < screen; ++s) offset += rt.piclen[1][s];
  uint32_t len = rt.piclen[1][screen];
  int64_t size = block_file_size(BLOCK_CONTROL_PIXEL);
  if (len == 0 || len > FLASH_BUF_SIZE || size < 0 || offset + len > (uint64_t)size) return control_pictures;
  if (rt_read_file_range("compile/ControlPixel.dat", offset, rt.flash_buf, len) != len) return control_pictures;

  uint32_t chunks = rt.piclen[2][screen];
  if (chunks > PICLEN_CHUNKS_MAX) chunks = PICLEN_CHUNKS_MAX;
  uint32_t in = 0, out = 0;
  for (uint32_t c = 0; c < chunks; ++c) {
    uint32_t clen = chunk_len[c];
    if (clen == 0 || clen > len - in) break;
    long got = unpack(rt.flash_buf + in, clen, control_pictures + out, CONTROL_PICTURE_BUF_SIZE - out);
    if (got < 0) {
      mark_used(CONTROL_PICTURE_BUF_SIZE);  // a failed unpack may have written anywhere in its room
      break;
    }
    in += clen;
    out += (uint32_t)got;
  }
  rt.control_picture_len = out;
  mark_used(out);
  return control_pictures;
}

void load_project(void) {
  uint8_t *buf;
  uint8_t *sp = rt.system_parameter;

  // 1. trend curves and data transmission
  buf = load_block(BLOCK_CURVE, 262144);
  int curves = (int8_t)buf[0];
  if (curves < 0 || curves > CURVE_MAX) curves = CURVE_MAX;
  rt.curve_count = curves;
  memcpy(rt.curves, buf + 1, (size_t)curves * CURVE_RECORD_SIZE);
  memset(rt.curve_samples, 0, sizeof rt.curve_samples);
  memset(rt.curve_flags, 0, sizeof rt.curve_flags);
  int trans = buf[500];
  if (trans > DATA_TRANS_MAX) trans = 0;
  rt.data_trans_count = trans;
  memcpy(rt.data_trans, buf + 501, (size_t)trans * DATA_TRANS_SIZE);
  debug_printf("DataTransmissionNO %d\r\n", trans);

  // 2. touch calibration
  load_touch_calibration();

  // 3. screen table
  buf = load_block(BLOCK_SHEET_PARA, FLASH_BLOCK_SIZE);
  memset(rt.sheet_s, 0, sizeof rt.sheet_s);
  memcpy(rt.sheet_s, buf, (size_t)sp[18] * SHEET_RECORD_SIZE);

  // 4. internal memory
  memset(rt.internal_bits, 0, sizeof rt.internal_bits);
  memset(rt.internal_words_w, 0, sizeof rt.internal_words_w);
  memset(rt.internal_words_z, 0, sizeof rt.internal_words_z);

  // 5. recipes
  buf = load_block(BLOCK_RECIPE, 262144);
  if (buf[0] == 1) {
    memcpy(rt.recipe_block, buf, RECIPE_BLOCK_SIZE);
    memcpy(rt.recipe_names, buf + RECIPE_BLOCK_SIZE, RECIPE_NAMES_SIZE);
  }
  recipe_init_memory();

  // 6. alarms
  buf = load_block(BLOCK_ALARM_TEXTS, FLASH_BLOCK_SIZE);
  memcpy(rt.alarm_texts, buf, FLASH_BLOCK_SIZE);
  buf = load_block(BLOCK_ALARM_PARA, 262144);
  memcpy(rt.alarm_digital, buf, ALARM_DIGITAL_SIZE);
  memcpy(rt.alarm_word_block, buf + ALARM_DIGITAL_SIZE, ALARM_WORD_SIZE);
  debug_printf("Alarm_Digital.length %d\r\n", (int)ALARM_DIGITAL_SIZE);
  if (rt.alarm_digital[0] == 1) {
    int count = le16(rt.alarm_digital + 4);
    const int capacity = (ALARM_DIGITAL_SIZE - ALARM_RECORDS_AT) / ALARM_RECORD_SIZE;
    if (count > capacity) count = capacity;
    for (int i = 0; i < count; ++i) memset(rt.alarm_digital + ALARM_RECORDS_AT + i * ALARM_RECORD_SIZE + 8, 0, 8);
  }
  memset(rt.alarm_active, 0, sizeof rt.alarm_active);
  memset(rt.alarm_counters, 0, sizeof rt.alarm_counters);
  if (rt.alarm_digital[0] == 1 || rt.alarm_word_block[0] == 1) {
    alarm_history_restore();
    rt.alarms_present = 1;
  }

  // 7. COM1 request size
  limit_com(rt.com_config[0], false);

  // 8. first message area
  memcpy(rt.message_area1, load_block(BLOCK_MESSAGE_AREA1, MESSAGE_AREA1_SIZE), MESSAGE_AREA1_SIZE);

  // 9. COM2 request size
  limit_com(rt.com_config[1], true);

  // 10. second message area and the message texts
  memcpy(rt.message_area2, load_block(BLOCK_MESSAGE_AREA2, MESSAGE_AREA2_SIZE), MESSAGE_AREA2_SIZE);
  debug_printf("Read_Message\r\n");
  memcpy(rt.message_text, load_block(BLOCK_SIM_MESSAGE, MESSAGE_TEXT_SIZE), MESSAGE_TEXT_SIZE);

  // 11. picture length tables
  buf = load_block(BLOCK_PICLEN_PARA, 262144);
  for (int t = 0; t < 3; ++t)
    for (int s = 0; s < SCREEN_LIMIT; ++s) rt.piclen[t][s] = le32(buf + t * 800 + s * 4);

  // 12. data collection
  memcpy(rt.collect_config, load_block(BLOCK_COLLECT, 2000), COLLECT_CONFIG_SIZE);
  collect_history_restore();

  // 13. port modes
  for (int p = 0; p < 2; ++p) {
    const uint8_t *c = rt.com_config[p];
    rt.port[p].answering_mode = c[10] == 1 && (c[11] == 1 || c[11] == 3);
  }

  // 14. port engines
  for (int p = 0; p < 2; ++p) {
    rt.port[p].request_state = 0;
    if (rt.com_config[p][10] == 13 && rt.com_config[p][11] == 0) rt.com_config[p][9] = 1;
  }
  memset(rt.engine_table1, 1, sizeof rt.engine_table1);
  memset(rt.engine_table2, 1, sizeof rt.engine_table2);

  // 15. macros
  macro_load_config();

  // 16. control records
  memset(rt.control_area, 0, sizeof rt.control_area);
  read_block_file(BLOCK_CONTROL_PARA, rt.control_area, CONTROL_AREA_SIZE);

  // 17. per-screen control counts
  for (int s = 0; s < sp[18]; ++s) rt.control_count[s] = rt.sheet_s[s * SHEET_RECORD_SIZE + 1];

  // 18. bit-group width of each port
  for (int p = 0; p < 2; ++p) {
    int id = rt.com_config[p][10], sub = rt.com_config[p][11];
    bool wide = id == 14 || id == 13 || id == 11 || id == 5 || (id == 8 && sub == 0) || (id == 9 && sub == 3);
    rt.port[p].bit_group = wide ? 16 : 8;
  }

  // 19. language and user level
  rt.internal_words_w[4003] = rt.nCurLan;
  rt.lw4003_shadow = rt.nCurLan;
  sp[20] = 1;
  uint16_t close_height = le16(sp + 42);
  if (close_height == 10) put_le16(sp + 42, 0);
  rt.setup_chinese_layout = sp[25] == 1;
  rt.setup_second_layout = close_height == 1;

  if (sim_current_model()->picture_family == PICTURES_RAW) load_raw_control_pictures();
}
