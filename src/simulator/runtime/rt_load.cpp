// Loading of the compiled project: system parameters, screen table, records, pictures, and
// the boot, logo and no-project screens.
#include <lzo/lzo1x.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "simulator/runtime/rt_bytes.h"
#include "simulator/runtime/rt_state.h"

namespace {

// Reads a block into the scratch buffer, which holds zeros wherever the file has no data.
uint8_t *load_block(uint16_t block, uint32_t len) {
  // Longer requests are cut to the buffer. The returned pointer is the shared scratch buffer, so a
  // caller must copy what it needs before the next load_block or any other read into flash_buf.
  if (len > FLASH_BUF_SIZE) len = FLASH_BUF_SIZE;
  memset(rt.file.flash_buf, 0, len);
  file_read_block(block, rt.file.flash_buf, len);
  return rt.file.flash_buf;
}

bool lzo_ready() {
  // The static initialiser runs lzo_init once, on the first call, and keeps its result for every
  // later unpack.
  static bool ok = lzo_init() == LZO_E_OK;
  return ok;
}

// Decompresses one LZO1X stream with both bounds enforced; returns the output length or -1.
long unpack(const uint8_t *in, uint32_t in_len, uint8_t *out, uint32_t out_cap) {
  // Empty input counts as a failure, so a read that delivered nothing is not taken for a picture
  // of zero bytes.
  if (!lzo_ready() || in_len == 0) return -1;
  // LZO uses this variable both ways: it takes the room in the output buffer and gives back the
  // number of bytes written.
  lzo_uint out_len = out_cap;
  int rc = lzo1x_decompress_safe(in, in_len, out, &out_len, nullptr);
  if (rc != LZO_E_OK) return -1;
  return (long)out_len;
}

// Screen positions and logo sizes for one panel size. boot and logo are indexed by orientation
// first, while no_project is indexed by text line, each pair being x and y.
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
  // A size code not in the table gets the second entry, the one for code 43.
  return kLayouts[1];
}

// What the load reads that the compile writes for every project, pictures aside.
const char *const kEveryCompileWrites[] = {"compile/AddrPara.dat", "compile/AlarmPara.dat", "compile/Curve.dat",
                                           "compile/SheetPixel.dat"};

int screen_count() { return rt.sys.system_parameter[SP_SCREEN_COUNT]; }

// Both limits matter: the project's own screen count, and the SCREEN_LIMIT columns of the picture
// length tables that this index goes into.
bool picture_screen(int screen) { return screen >= 0 && screen < screen_count() && screen < SCREEN_LIMIT; }

const char kNoProject1[] = "\xC3\xBB\xD3\xD0\xD7\xE9\xCC\xAC\xBB\xF2\xCA\xC7\xD7\xE9\xCC\xAC\xD2\xD1\xBE\xAD\xCB\xF0\xBB\xB5";
const char kNoProject2[] = "\xC7\xEB\xD6\xD8\xD0\xC2\xCF\xC2\xD4\xD8";

// Caps the words per request and raises the cycle to at least 12, changing the port configuration
// in place. The COM2 cap of 32 comes first and the protocol caps can lower it further: COM2 with
// protocol 3 and 40 words goes to 32, then to 27. On COM1 the cap of 32 holds just for protocols
// that codec_low_byte_first accepts.
void limit_com(uint8_t *com, bool second) {
  int protocol = com[COM_PROTOCOL];
  if (second && com[COM_MAX_WORDS] > 32) com[COM_MAX_WORDS] = 32;
  if (protocol == 3 || protocol == 7 || protocol == 10) {
    if (com[COM_MAX_WORDS] > 27) com[COM_MAX_WORDS] = 27;
  } else if (!second && codec_low_byte_first(protocol)) {
    if (com[COM_MAX_WORDS] > 32) com[COM_MAX_WORDS] = 32;
  } else if (protocol == 2) {
    if (com[COM_MAX_WORDS] > 16) com[COM_MAX_WORDS] = 16;
  }
  if (com[COM_CYCLE] < 12) com[COM_CYCLE] = 12;
}

}  // namespace

// The result is exactly 0 or 1 because callers use it as an index into the layout tables. It reads
// the spread system parameters, so load_read_system_parameter has to run first.
int load_orientation_portrait(void) { return rt.sys.system_parameter[SP_ORIENTATION] != 0; }

// An index outside the table gives 0, which load_read_sheet_pixel then treats as a screen without
// a picture.
int load_screen_width(int screen) {
  if (screen < 0 || screen >= SHEET_TABLE_ENTRIES) return 0;
  return le16(&rt.screens.sheet_s[screen * SHEET_RECORD_SIZE + SHEET_WIDTH]);
}

int load_screen_height(int screen) {
  if (screen < 0 || screen >= SHEET_TABLE_ENTRIES) return 0;
  return le16(&rt.screens.sheet_s[screen * SHEET_RECORD_SIZE + SHEET_HEIGHT]);
}

// An empty file still counts as present; whether the contents are usable is decided by
// load_project_intact.
int load_project_present(void) { return file_size("compile/upLoad.vtr") >= 0; }

int load_project_intact(void) {
  // The studio writes SYSPARA_FILE_SIZE bytes; the rest of the runtime's block stays zero.
  if (file_size("compile/SysPara.dat") < SYSPARA_FILE_SIZE) return 0;
  // The screen count comes from the system parameters already in memory, but the screen records
  // are read from the file into a local table. The check can therefore run after
  // load_read_system_parameter and before load_project.
  int count = rt.sys.system_parameter[SP_SCREEN_COUNT];
  if (count < 1 || count > rt.screens.screen_limit) return 0;
  uint8_t sheets[SCREEN_LIMIT * SHEET_RECORD_SIZE];
  uint32_t want = (uint32_t)count * SHEET_RECORD_SIZE;
  // A short read means that the screen table and the stated screen count disagree.
  if (file_read_range("compile/SheetPara.dat", 0, sheets, want) != want) return 0;
  // Each screen states its control count in one byte. Their sum has to fit the control area and be
  // covered by ControlPara.dat; the 64-bit products keep the comparison free of overflow.
  uint32_t records = 0;
  for (int s = 0; s < count; ++s) records += sheets[s * SHEET_RECORD_SIZE + SHEET_RECORD_COUNT];
  if ((uint64_t)records * CONTROL_RECORD_SIZE > CONTROL_AREA_SIZE) return 0;
  if (records > 0 && file_size("compile/ControlPara.dat") < (int64_t)records * CONTROL_RECORD_SIZE) return 0;
  // A compile stopped halfway leaves the files it had not come to out: loaded anyway, the
  // panel stays on "Booting..." or runs without its pictures, alarms or polling.
  for (const char *name : kEveryCompileWrites)
    if (file_size(name) < 0) return 0;
  // The compressed family needs its length tables and one common ControlPixel.dat. The other
  // family has a numbered file per screen, and a missing one matters just where the screen table
  // states picture bytes.
  if (sim_current_model()->picture_family == PICTURES_COMPRESSED) {
    if (file_size("compile/PicLenPara.dat") < 0 || file_size("compile/ControlPixel.dat") < 0) return 0;
  } else {
    for (int s = 0; s < count; ++s) {
      char name[64];
      snprintf(name, sizeof name, "compile/ControlPixel%d.dat", s);
      uint32_t stated = le32(&sheets[s * SHEET_RECORD_SIZE + SHEET_PICTURE_BYTES]);
      if (stated > 0 && file_size(name) < 0) return 0;
    }
  }
  // Message displays take their texts from SimMessage.dat, written only for them.
  if (records > 0 && file_size("compile/SimMessage.dat") < 0) {
    // This pass overwrites the scratch buffer, so nothing a caller still needs may be in it.
    uint32_t len = records * CONTROL_RECORD_SIZE;
    if (file_read_range("compile/ControlPara.dat", 0, rt.file.flash_buf, len) != len) return 0;
    for (uint32_t r = 0; r < records; ++r)
      if (rt.file.flash_buf[r * CONTROL_RECORD_SIZE + CTL_KIND] == KIND_MESSAGE) return 0;
  }
  return 1;
}

namespace {

// One runtime place of the system parameter image.
struct image_part {
  // Byte offset of the block inside sys_image.
  uint32_t at;
  // A function gives the address, so the table refers to a place in rt without storing a pointer
  // to it.
  uint8_t *(*place)();
  uint32_t size;
};

uint8_t *p_system_parameter() { return rt.sys.system_parameter; }
uint8_t *p_clock_sync() { return rt.sys.clock_sync; }
uint8_t *p_compile_time() { return rt.sys.compile_time; }
uint8_t *p_reports() { return rt.sys.reports; }
uint8_t *p_plc_control() { return rt.sys.plc_control; }
uint8_t *p_macro_config() { return rt.sys.macro_config; }
uint8_t *p_macro_task_config() { return rt.sys.macro_task_config; }
uint8_t *p_com1() { return rt.sys.com_config[0]; }
uint8_t *p_com2() { return rt.sys.com_config[1]; }
uint8_t *p_macro_tables() { return rt.sys.macro_tables; }
uint8_t *p_station1() { return rt.sys.station_table[0]; }
uint8_t *p_station2() { return rt.sys.station_table[1]; }

// The byte blocks spread from the image and copied back on a save, in image order.
const image_part kImageParts[] = {
    {SYSPARA_SYSTEM_PARAMETER, p_system_parameter, SYSPARA_SYSTEM_PARAMETER_SIZE},
    {SYSPARA_CLOCK_SYNC, p_clock_sync, SYSPARA_CLOCK_SYNC_SIZE},
    {SYSPARA_COMPILE_TIME, p_compile_time, SYSPARA_COMPILE_TIME_SIZE},
    {SYSPARA_REPORTS, p_reports, sizeof rt.sys.reports},
    {SYSPARA_PLC_CONTROL, p_plc_control, sizeof rt.sys.plc_control},
    {SYSPARA_GLOBAL_MACROS, p_macro_config, SYSPARA_GLOBAL_MACROS_SIZE},
    {SYSPARA_INIT_MACROS, p_macro_task_config, SYSPARA_INIT_MACROS_SIZE},
    {SYSPARA_COM_CONFIG1, p_com1, SYSPARA_COM_CONFIG_SIZE},
    {SYSPARA_COM_CONFIG2, p_com2, SYSPARA_COM_CONFIG_SIZE},
    {SYSPARA_GLOBAL_MACRO_CONTROL, p_macro_tables, sizeof rt.sys.macro_tables},
    {SYSPARA_STATION_TABLE1, p_station1, SYSPARA_STATION_TABLE_SIZE},
    {SYSPARA_STATION_TABLE2, p_station2, SYSPARA_STATION_TABLE_SIZE},
};

}  // namespace

// Spreads sys_image, whatever it holds, to its runtime places. It returns 1 when the first four
// COM1 configuration bytes are all 0xFF or all 0, which load_read_system_parameter takes as the
// sign of a blank image.
int load_unpack_system_parameter(void) {
  const uint8_t *img = rt.sys.sys_image;
  for (const image_part &part : kImageParts) memcpy(part.place(), img + part.at, part.size);
  // The flags and the language and cloud words are kept as host integers, so they are converted
  // from little-endian here and are not part of kImageParts.
  for (int i = 0; i < SYSPARA_UPLOAD_FLAGS_COUNT; ++i) rt.sys.upload_flags[i] = le32(img + SYSPARA_UPLOAD_FLAGS + 4 * i);
  rt.sys.nCurLan = le16(img + SYSPARA_SYSTEM_LAN);
  rt.sys.nTotalLan = le16(img + SYSPARA_SYSTEM_LAN + 2);
  rt.sys.system_cloud = le16(img + SYSPARA_SYSTEM_CLOUD);
  const uint8_t *c = img + SYSPARA_COM_CONFIG1;
  bool all_ff = c[0] == 0xFF && c[1] == 0xFF && c[2] == 0xFF && c[3] == 0xFF;
  bool all_00 = c[0] == 0 && c[1] == 0 && c[2] == 0 && c[3] == 0;
  return all_ff || all_00;
}

// The reverse of load_unpack_system_parameter; a field added to one has to be added to the other.
// Image bytes outside the listed blocks keep their loaded values. The finished image ends up in
// flash_buf and is not written to a file here, so the caller has to use it before the buffer is
// filled again.
void load_save_system_parameter(void) {
  uint8_t *img = rt.sys.sys_image;
  for (const image_part &part : kImageParts) memcpy(img + part.at, part.place(), part.size);
  for (int i = 0; i < SYSPARA_UPLOAD_FLAGS_COUNT; ++i) put_le32(img + SYSPARA_UPLOAD_FLAGS + 4 * i, rt.sys.upload_flags[i]);
  put_le16(img + SYSPARA_SYSTEM_LAN, rt.sys.nCurLan);
  put_le16(img + SYSPARA_SYSTEM_LAN + 2, rt.sys.nTotalLan);
  put_le16(img + SYSPARA_SYSTEM_CLOUD, rt.sys.system_cloud);
  memcpy(rt.file.flash_buf, img, SYSPARA_IMAGE_SIZE);
}

void load_read_system_parameter(void) {
  // A missing file leaves zeros in the buffer, so the COM1 bytes are 0 and the backup branch below
  // is taken.
  memcpy(rt.sys.sys_image, load_block(BLOCK_SYSPARA, SYSPARA_IMAGE_SIZE), SYSPARA_IMAGE_SIZE);
  if (load_unpack_system_parameter()) {
    file_debug_printf("here bak\r\n");
    // The backup copy has no file of its own here: only a complete copy replaces the image.
    if (file_read_block_range(BLOCK_SYSPARA_BACKUP, 0, rt.file.flash_buf, SYSPARA_IMAGE_SIZE) == SYSPARA_IMAGE_SIZE)
      memcpy(rt.sys.sys_image, rt.file.flash_buf, SYSPARA_IMAGE_SIZE);
  }
  // The image may just have been replaced by the backup, so it is spread again; without a
  // replacement this repeats the same copy. The result no longer matters.
  load_unpack_system_parameter();
  // A language total above 10 is taken as unset: 0xFFFF becomes one language with index 0. These
  // corrections change the runtime fields, and the image takes them over at the next save.
  if (rt.sys.nTotalLan > 10) {
    rt.sys.nCurLan = 0;
    rt.sys.nTotalLan = 1;
  }
  // An index past the project's languages (an empty language list stores 0xFFFF) shows the first.
  if (rt.sys.nCurLan >= rt.sys.nTotalLan) rt.sys.nCurLan = 0;
  file_debug_printf("system_lan.nTotalLan: %d\r\n", rt.sys.nTotalLan);
  file_debug_printf("system_lan.nCurLan: %d\r\n", rt.sys.nCurLan);
}

void load_touch_calibration(void) {
  uint8_t rec[100];
  // The record starts at byte 1100 of the system page and has one slot per orientation. Each slot
  // is seven big-endian 32-bit values followed by a three-byte signature: landscape uses bytes 13
  // to 40 and 41 to 43, portrait 53 to 80 and 81 to 83.
  memcpy(rec, rt.calib.system_page + 1100, sizeof rec);
  // Defaults go in first, so a slot without the signature leaves the panel with them.
  calib_set_defaults();
  int base = load_orientation_portrait() ? 53 : 13;
  const uint8_t *sig = rec + base + 28;
  if (sig[0] == 'v' && sig[1] == 't' && sig[2] == 'l') {
    for (int i = 0; i < 7; ++i) rt.calib.cal_coef[i] = (int32_t)be32(rec + base + 4 * i);
  }
}

void load_save_touch_calibration(void) {
  // Writes into system_page itself, so a later load_touch_calibration finds the new values. The
  // slot of the other orientation stays as it was.
  uint8_t *rec = rt.calib.system_page + 1100;
  int base = load_orientation_portrait() ? 53 : 13;
  for (int i = 0; i < 7; ++i) put_be32(rec + base + 4 * i, (uint32_t)rt.calib.cal_coef[i]);
  // Three bytes without a terminator, exactly what the load compares.
  memcpy(rec + base + 28, "vtl", 3);
  // The whole page is left in the scratch buffer, not just the changed record, ready for the
  // caller to store.
  memcpy(rt.file.flash_buf, rt.calib.system_page, SYSTEM_PAGE_SIZE);
}

void load_show_boot_screen(void) {
  gui_lock_guard g;
  const model_layout &l = layout();
  int o = load_orientation_portrait();
  // Selecting the desktop first makes the clear and the text go there and not to whichever window
  // was selected before.
  gui_win_select(gui_win_get_desktop());
  gui_set_bk_color(GUI_BLUE);
  gui_clear();
  gui_set_font(&gui_font_ascii24);
  gui_set_color(GUI_WHITE);
  gui_disp_string_at("Booting...", l.boot[o][0], l.boot[o][1]);
}

void load_show_no_project_screen(void) {
  gui_lock_guard g;
  const model_layout &l = layout();
  gui_win_select(gui_win_get_desktop());
  gui_set_bk_color(GUI_BLUE);
  gui_clear();
  display_set_font_by_size(16);
  gui_set_color(GUI_WHITE);
  // The index here is the text line, not the orientation: for size code 35 the lines stand at y
  // 130 and y 150 in both orientations.
  gui_disp_string_at(kNoProject1, l.no_project[0][0], l.no_project[0][1]);
  gui_disp_string_at(kNoProject2, l.no_project[1][0], l.no_project[1][1]);
}

// Unpacks the logo into rt.pictures.background, which load_read_sheet_pixel also fills.
// load_show_start_logo therefore has to draw it before a screen background is read. Returns 0 when
// there is no file or it does not unpack.
int load_start_logo(void) {
  rt.pictures.logo_loaded = 0;
  int64_t size = file_block_size(BLOCK_LOGO_PIXEL);
  if (size <= 0) return 0;
  uint32_t n = size > LOGO_FILE_MAX ? (uint32_t)LOGO_FILE_MAX : (uint32_t)size;
  memset(rt.file.flash_buf, 0, n);
  // From here n is the number of bytes really read; with 0 the unpack reports failure.
  n = file_read_block_range(BLOCK_LOGO_PIXEL, 0, rt.file.flash_buf, n);
  const model_layout &l = layout();
  int o = load_orientation_portrait();
  // Two bytes per pixel: the landscape logo for size code 43 takes 480 * 272 * 2 = 261120 bytes.
  uint32_t want = (uint32_t)l.logo[o][0] * (uint32_t)l.logo[o][1] * 2;
  long got = unpack(rt.file.flash_buf, n, rt.pictures.background, BACKGROUND_BUF_SIZE);
  if (got < 0) return 0;
  // A stream shorter than the logo is filled up with zeros, so the draw does not show what was in
  // the shared buffer before.
  if ((uint32_t)got < want) memset(rt.pictures.background + got, 0, want - (uint32_t)got);
  rt.pictures.logo_loaded = 1;
  return 1;
}

void load_show_start_logo(void) {
  if (!rt.pictures.logo_loaded) return;
  gui_lock_guard g;
  const model_layout &l = layout();
  int o = load_orientation_portrait();
  gui_win_select(gui_win_get_desktop());
  gui_draw_bitmap565(0, 0, l.logo[o][0], l.logo[o][1], rt.pictures.background);
  file_debug_printf("CCC 333 %d\r\n", l.logo[o][0] * l.logo[o][1] * 2);
}

// Returns the background pixels of one screen, or null when there are none to show. The pointer
// leads to the shared background buffer and its contents last until the next background or logo
// load. The screen table and, for compressed pictures, the length tables have to be loaded first.
const uint8_t *load_read_sheet_pixel(int screen) {
  if (!picture_screen(screen)) return nullptr;
  uint64_t w = (uint64_t)load_screen_width(screen), h = (uint64_t)load_screen_height(screen);
  // Width and height are 16-bit values whose product times two can pass 32 bits, hence the 64-bit
  // arithmetic before the size check.
  uint64_t want = w * h * 2;
  if (want == 0 || want > BACKGROUND_BUF_SIZE) return nullptr;
  if (sim_current_model()->picture_family == PICTURES_COMPRESSED) {
    // The streams lie one after another in the file, so a screen starts at the sum of the lengths
    // before it. With lengths 1000, 1500 and 800, screen 2 starts at 2500.
    uint64_t offset = 0;
    for (int s = 0; s < screen; ++s) offset += rt.pictures.piclen[0][s];
    uint32_t len = rt.pictures.piclen[0][screen];
    int64_t size = file_size("compile/SheetPixel.dat");
    // The stream has to fit the scratch buffer and end inside the file before it is read.
    if (len == 0 || len > FLASH_BUF_SIZE || size < 0 || offset + len > (uint64_t)size) return nullptr;
    if (file_read_range("compile/SheetPixel.dat", offset, rt.file.flash_buf, len) != len) return nullptr;
    long got = unpack(rt.file.flash_buf, len, rt.pictures.background, BACKGROUND_BUF_SIZE);
    if (got < 0) return nullptr;
    if ((uint64_t)got < want) memset(rt.pictures.background + got, 0, (size_t)(want - (uint64_t)got));
    return rt.pictures.background;
  }
  // Raw pictures have no length table; the start follows from the sizes of the earlier screens.
  // After two screens of 480 by 272, screen 2 starts at 522240.
  uint64_t offset = 0;
  for (int s = 0; s < screen; ++s) offset += (uint64_t)load_screen_width(s) * (uint64_t)load_screen_height(s) * 2;
  if (file_read_range("compile/SheetPixel.dat", offset, rt.pictures.background, (uint32_t)want) != want) return nullptr;
  return rt.pictures.background;
}

namespace {
// Holds either the raw control pictures of the loaded screens back to back, or the unpacked
// pictures of a single screen, depending on the picture family.
uint8_t control_pictures[CONTROL_PICTURE_BUF_SIZE];
uint32_t control_pictures_used;  // high-water mark, so a reset clears only what was written
// Compressed length of each chunk of the screen unpacked last.
uint32_t chunk_len[PICLEN_CHUNKS_LIMIT];

// Code that writes to control_pictures has to report its end here, or load_reset leaves old bytes
// behind.
void mark_used(uint64_t end) {
  if (end > control_pictures_used) control_pictures_used = (uint32_t)end;
}
}  // namespace

void load_reset(void) {
  memset(control_pictures, 0, control_pictures_used);
  control_pictures_used = 0;
  memset(chunk_len, 0, sizeof chunk_len);
}

// Packs the screens' files back to back and stores where each ends: stated sizes of 1000, 200 and
// 500 give offsets 0, 1000, 1200 and 1700. The loop stops at the first screen that fails, so the
// loaded screens are those from 0 up to raw_pictures_loaded. The sizes come from the screen table,
// which has to be loaded before.
void load_raw_control_pictures(void) {
  uint64_t total = 0;
  rt.pictures.raw_pictures_loaded = 0;
  rt.pictures.raw_picture_offset[0] = 0;
  // The offset table has one entry more than SCREEN_LIMIT, so the end written at i + 1 stays
  // inside it.
  int count = screen_count() < SCREEN_LIMIT ? screen_count() : SCREEN_LIMIT;
  for (int i = 0; i < count; ++i) {
    char name[64];
    snprintf(name, sizeof name, "compile/ControlPixel%d.dat", i);
    int64_t size = file_size(name);
    uint32_t stated = le32(&rt.screens.sheet_s[i * SHEET_RECORD_SIZE + SHEET_PICTURE_BYTES]);
    if (size < 0 || stated > (uint64_t)size || total + stated > CONTROL_PICTURE_BUF_SIZE) break;
    if (file_read_range(name, 0, control_pictures + total, stated) != stated) break;
    total += stated;
    mark_used(total);
    rt.pictures.raw_pictures_loaded = i + 1;
    rt.pictures.raw_picture_offset[i + 1] = (uint32_t)total;
  }
}

// Gives the control pictures of a screen and sets control_picture_len to match. The result is not
// null even on failure; a length of 0 tells that there is nothing to draw from it. For compressed
// pictures the caller has to raise picture_reload when the screen changes, otherwise the pictures
// unpacked last are returned again.
const uint8_t *load_screen_pictures(int screen) {
  if (sim_current_model()->picture_family == PICTURES_RAW) {
    int n = rt.pictures.raw_pictures_loaded;
    if (screen < 0 || screen >= n) {
      // A screen that was not loaded gets the end of the packed data with length 0.
      rt.pictures.control_picture_len = 0;
      return control_pictures + rt.pictures.raw_picture_offset[n];
    }
    rt.pictures.control_picture_len = rt.pictures.raw_picture_offset[screen + 1] - rt.pictures.raw_picture_offset[screen];
    return control_pictures + rt.pictures.raw_picture_offset[screen];
  }
  if (!rt.pictures.picture_reload) return control_pictures;
  // Flag and length are cleared before any check, so a failed load reports no pictures and is not
  // tried again until the flag is raised.
  rt.pictures.picture_reload = 0;
  rt.pictures.control_picture_len = 0;
  if (!picture_screen(screen)) return control_pictures;

  // A short read leaves zero lengths, and a zero length ends the chunk loop below.
  memset(chunk_len, 0, sizeof chunk_len);
  file_read_block_range(BLOCK_PICLEN_PARA, PICLEN_CHUNKS + (uint32_t)screen * PICLEN_CHUNK_TABLE_SIZE, chunk_len, sizeof chunk_len);
  file_debug_printf("SingleWidgetLen[0] 0x%x \r\n", (unsigned)chunk_len[0]);

  uint64_t offset = 0;
  for (int s = 0; s < screen; ++s) offset += rt.pictures.piclen[1][s];
  uint32_t len = rt.pictures.piclen[1][screen];
  int64_t size = file_block_size(BLOCK_CONTROL_PIXEL);
  // The early returns leave the length at 0, so old bytes in the buffer do not count as pictures
  // of this screen.
  if (len == 0 || len > FLASH_BUF_SIZE || size < 0 || offset + len > (uint64_t)size) return control_pictures;
  if (file_read_range("compile/ControlPixel.dat", offset, rt.file.flash_buf, len) != len) return control_pictures;

  uint32_t chunks = rt.pictures.piclen[2][screen];
  if (chunks > PICLEN_CHUNKS_LIMIT) chunks = PICLEN_CHUNKS_LIMIT;
  // in walks the compressed bytes and out the unpacked ones. Chunks of 300 and 200 bytes that
  // unpack to 4000 and 2500 put the second one at 4000 and give a length of 6500.
  uint32_t in = 0, out = 0;
  for (uint32_t c = 0; c < chunks; ++c) {
    uint32_t clen = chunk_len[c];
    // in does not pass len, since each chunk has to fit the rest before it is added, so the
    // unsigned subtraction cannot wrap.
    if (clen == 0 || clen > len - in) break;
    long got = unpack(rt.file.flash_buf + in, clen, control_pictures + out, CONTROL_PICTURE_BUF_SIZE - out);
    if (got < 0) {
      mark_used(CONTROL_PICTURE_BUF_SIZE);  // a failed unpack may have written anywhere in its room
      break;
    }
    in += clen;
    out += (uint32_t)got;
  }
  // Counts the chunks that unpacked before a stop, so the pictures in them stay usable.
  rt.pictures.control_picture_len = out;
  mark_used(out);
  return control_pictures;
}

// Fills the runtime from the compiled files. load_read_system_parameter has to come first, because
// the screen count, the orientation and both port configurations are used here. The steps share
// the scratch buffer, so each copies its data out before the next one reads.
void load_project(void) {
  uint8_t *buf;
  uint8_t *sp = rt.sys.system_parameter;

  // 1. trend curves and data transmission
  buf = load_block(BLOCK_CURVE, 262144);
  // The count is read as a signed byte: 0xFF becomes -1 and, like a count that is too large, ends
  // up as CURVE_CAPACITY.
  int curves = (int8_t)buf[CURVE_COUNT];
  if (curves < 0 || curves > CURVE_CAPACITY) curves = CURVE_CAPACITY;
  rt.services.curve_count = curves;
  memcpy(rt.services.curves, buf + CURVE_RECORDS, (size_t)curves * CURVE_RECORD_SIZE);
  memset(rt.services.curve_samples, 0, sizeof rt.services.curve_samples);
  memset(rt.services.curve_flags, 0, sizeof rt.services.curve_flags);
  int trans = buf[CURVE_DATA_TRANS_COUNT];
  // Unlike the curve count, a transmission count that is too large drops all entries.
  if (trans > CURVE_DATA_TRANS_CAPACITY) trans = 0;
  rt.services.data_trans_count = trans;
  memcpy(rt.services.data_trans, buf + CURVE_DATA_TRANS, (size_t)trans * CURVE_DATA_TRANS_SIZE);
  file_debug_printf("DataTransmissionNO %d\r\n", trans);

  // 2. touch calibration
  load_touch_calibration();

  // 3. screen table
  buf = load_block(BLOCK_SHEET_PARA, FLASH_BLOCK_SIZE);
  // Clearing the whole table gives entries past the project's screens a size of zero.
  memset(rt.screens.sheet_s, 0, sizeof rt.screens.sheet_s);
  memcpy(rt.screens.sheet_s, buf, (size_t)sp[SP_SCREEN_COUNT] * SHEET_RECORD_SIZE);

  // 4. internal memory
  memset(rt.memory.internal_bits, 0, sizeof rt.memory.internal_bits);
  // The memory is cleared ahead of step 19, which puts the language index into word 4003; clearing
  // afterwards would wipe it.
  memset(rt.memory.internal_words_w, 0, sizeof rt.memory.internal_words_w);
  memset(rt.memory.internal_words_z, 0, sizeof rt.memory.internal_words_z);

  // 5. recipes
  buf = load_block(BLOCK_RECIPE, 262144);
  if (buf[RECIPE_ENABLED] == 1) {
    memcpy(rt.services.recipe_block, buf, RECIPE_FILE_SIZE);
    memcpy(rt.services.recipe_names, buf + RECIPE_FILE_SIZE, RECIPE_NAME_TABLE_SIZE);
  }
  // Runs with or without an enabled recipe file, after the internal memory has been cleared.
  recipe_init_memory();

  // 6. alarms
  buf = load_block(BLOCK_ALARM_TEXTS, ALARM_TEXT_TABLE_SIZE);
  memcpy(rt.services.alarm_texts, buf, ALARM_TEXT_TABLE_SIZE);
  buf = load_block(BLOCK_ALARM_PARA, 262144);
  memcpy(rt.services.alarm_digital, buf, ALARMPARA_BIT_BLOCK_SIZE);
  memcpy(rt.services.alarm_word_block, buf + ALARMPARA_COND_BLOCK, ALARMPARA_COND_BLOCK_SIZE);
  file_debug_printf("Alarm_Digital.length %d\r\n", (int)ALARMPARA_BIT_BLOCK_SIZE);
  if (rt.services.alarm_digital[ALARMPARA_BIT_ENABLED] == 1) {
    // The stated record count is limited to what fits in the block, so the clearing of the 8-byte
    // values stays inside alarm_digital.
    int count = le16(rt.services.alarm_digital + ALARMPARA_BIT_COUNT);
    const int capacity = (ALARMPARA_BIT_BLOCK_SIZE - ALARMPARA_BIT_RECORDS) / ALARMPARA_BIT_RECORD_SIZE;
    if (count > capacity) count = capacity;
    for (int i = 0; i < count; ++i) memset(rt.services.alarm_digital + ALARMPARA_BIT_RECORDS + i * ALARMPARA_BIT_RECORD_SIZE + ALARMPARA_BIT_RECORD_VALUE, 0, 8);
  }
  alarm_load_reset();
  rt.services.alarm_digital[2] = 0;
  put_le16(rt.services.alarm_digital + 6, 0);
  rt.services.alarm_word_block[3] = 0;
  put_le16(rt.services.alarm_word_block + 4, 0);
  memset(rt.services.alarm_counters, 0, sizeof rt.services.alarm_counters);
  // Either alarm kind is enough. The history is restored after the resets above, so that they do
  // not act on restored data.
  if (rt.services.alarm_digital[ALARMPARA_BIT_ENABLED] == 1 || rt.services.alarm_word_block[0] == 1) {
    alarm_history_restore();
    rt.services.alarms_present = 1;
  }

  // 7. COM1 request size
  limit_com(rt.sys.com_config[0], false);

  // 8. first message area
  memcpy(rt.services.message_area1, load_block(BLOCK_MESSAGE_AREA1, MESSAGE_AREA1_SIZE), MESSAGE_AREA1_SIZE);

  // 9. COM2 request size
  limit_com(rt.sys.com_config[1], true);

  // 10. second message area and the message texts
  memcpy(rt.services.message_area2, load_block(BLOCK_MESSAGE_AREA2, MESSAGE_AREA2_SIZE), MESSAGE_AREA2_SIZE);
  file_debug_printf("Read_Message\r\n");
  memcpy(rt.services.message_text, load_block(BLOCK_SIM_MESSAGE, MESSAGE_TEXT_SIZE), MESSAGE_TEXT_SIZE);

  // 11. picture length tables
  buf = load_block(BLOCK_PICLEN_PARA, 262144);
  // Table 0 holds the compressed length of each screen background, table 1 that of its control
  // pictures and table 2 the number of chunks in them.
  for (int t = 0; t < 3; ++t)
    for (int s = 0; s < SCREEN_LIMIT; ++s) rt.pictures.piclen[t][s] = le32(buf + PICLEN_BACKGROUND + t * PICLEN_TABLE_SIZE + s * 4);

  // 12. data collection
  memcpy(rt.services.collect_config, load_block(BLOCK_COLLECT, 2000), COLLECT_CONFIG_SIZE);
  collect_history_restore();

  // 13. port modes, engines idle, write queues and the momentary record empty
  com_reset_ports();

  // 14. port engines
  for (int p = 0; p < 2; ++p) {
    rt.services.port[p].request_state = 0;
    // Protocol 13 with sub type 0 gets the multi-device flag whatever the project says, so macro
    // reads on that port use each variable's own station and not the port's.
    if (rt.sys.com_config[p][COM_PROTOCOL] == 13 && rt.sys.com_config[p][COM_SUB_TYPE] == 0) rt.sys.com_config[p][COM_MULTI_DEVICE] = 1;
  }
  memset(rt.services.engine_table1, 1, sizeof rt.services.engine_table1);
  memset(rt.services.engine_table2, 1, sizeof rt.services.engine_table2);

  // 15. macros
  macro_load_config();

  // 16. control records
  memset(rt.screens.control_area, 0, sizeof rt.screens.control_area);
  // The area was zeroed just before, so records the file does not supply read as zeros.
  file_read_block(BLOCK_CONTROL_PARA, rt.screens.control_area, CONTROL_AREA_SIZE);

  // 17. per-screen control counts
  for (int s = 0; s < sp[SP_SCREEN_COUNT]; ++s) rt.screens.control_count[s] = rt.screens.sheet_s[s * SHEET_RECORD_SIZE + SHEET_RECORD_COUNT];

  // 18. bit-group width of each port
  for (int p = 0; p < 2; ++p) {
    int id = rt.sys.com_config[p][COM_PROTOCOL], sub = rt.sys.com_config[p][COM_SUB_TYPE];
    // The width sets how macro_reply rounds a bit address to the start of its group. Protocol 9
    // gets 16 with sub type 3 and 8 with any other.
    bool wide = id == 14 || id == 13 || id == 11 || id == 5 || (id == 8 && sub == 0) || (id == 9 && sub == 3);
    rt.services.port[p].bit_group = wide ? 16 : 8;
  }

  // 19. language and user level
  rt.memory.internal_words_w[4003] = rt.sys.nCurLan;
  // Word and shadow start out equal after a load.
  rt.memory.lw4003_shadow = rt.sys.nCurLan;
  // A level kept in the saved parameters is not carried over; each load starts at level 1.
  sp[SP_USER_LEVEL] = 1;
  // The local copy keeps the stored value. A height of 10 is rewritten to 0 in the parameters,
  // while the second layout below is still decided from what was read.
  uint16_t close_height = le16(sp + SP_CLOSE_BUTTON_HEIGHT);
  if (close_height == 10) put_le16(sp + SP_CLOSE_BUTTON_HEIGHT, 0);
  rt.services.setup_chinese_layout = sp[SP_DEFAULT_LEVEL] == 1;
  rt.services.setup_second_layout = close_height == 1;

  // This comes last because it needs the screen table and the screen count. Compressed control
  // pictures are unpacked screen by screen in load_screen_pictures instead.
  if (sim_current_model()->picture_family == PICTURES_RAW) load_raw_control_pictures();
}
