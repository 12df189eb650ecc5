// The panel's system bits and words: runtime state shown in internal memory, and the
// words and bits whose writing changes the panel. A writable word keeps a shadow of what
// this service wrote last; a word that differs from it was written by someone else.
#include <stdio.h>
#include <string.h>

#include "simulator/kernel/os_kernel.h"
#include "simulator/runtime/rt_bytes.h"
#include "simulator/runtime/rt_state.h"

namespace {

uint8_t *SP() { return rt.sys.system_parameter; }
uint8_t *LB() { return rt.memory.internal_bits; }
uint16_t *LW() { return rt.memory.internal_words_w; }
uint16_t &shadow(int word) { return rt.controls.shadow[word - SYSWORD_FIRST]; }

int bcd_of(int v) {
  v = ((v % 10000) + 10000) % 10000;
  return ((v / 1000) << 12) | ((v / 100 % 10) << 8) | ((v / 10 % 10) << 4) | (v % 10);
}

// Two BCD digits; a digit above 10 counts as 0 (a digit of 10 stays 10, as the panel reads).
int from_bcd(uint16_t w) {
  int hi = (w >> 4) & 0xF, lo = w & 0xF;
  if (hi > 10) hi = 0;
  if (lo > 10) lo = 0;
  return hi * 10 + lo;
}

// A word the runtime owns: shows the value at every cycle.
void show(int word, uint16_t v) {
  LW()[word] = v;
  shadow(word) = v;
}

// A writable word: a value someone wrote is handed on (store returns whether to save),
// then the word shows the runtime's value again.
template <typename Store, typename Read>
bool writable(int word, Store store, Read read) {
  bool save = false;
  if (LW()[word] != shadow(word)) save = store(LW()[word]);
  show(word, read());
  return save;
}

void set_clock_field(int index, int value) {
  // the clock setting of the panel takes year (two digits), month, day, hour, minute,
  // second, weekday
  if (index >= 0 && index < 7) rt.services.clock_to_set[index] = value;
}

}  // namespace

void sysbits_retained_image_to_buffer(void) {
  uint8_t *img = rt.file.flash_buf;
  memset(img, 0, RETAINED_IMAGE_SIZE);
  for (int i = 0; i < 900; ++i) {
    uint16_t w = LW()[3000 + i];
    img[2 * i] = (uint8_t)(w >> 8);
    img[2 * i + 1] = (uint8_t)w;
  }
  memcpy(img + 2000, LB() + 3000, 900);
  if (rt.services.alarms_present) memcpy(img + 3000, &rt.alarm.recent, sizeof rt.alarm.recent);
  ++rt.controls.retained_saves;
  file_debug_printf(rt.services.alarms_present ? "1\n" : "0\r\n");
}

static void system_bits_service(void) {
  LB()[3970] = SP()[SP_TOUCH_SOUND_OFF];
  LB()[3972] = SP()[SP_ALARM_SOUND_OFF];
  if (LB()[3990] == 1) recipe_download_step();
  if (LB()[3991] == 1) recipe_upload_step();
  if (LB()[3992] == 1) recipe_save_from_memory();
  LB()[3990] = LB()[3991] = LB()[3992] = 0;
  LB()[3993] = rt.services.port[0].state == 5;
  LB()[3994] = rt.services.port[0].state == 6;
  if (LB()[3995] == 1) sysbits_retained_image_to_buffer();
  uint8_t hold = LB()[3996];
  controls_state &k = rt.controls;
  if (hold == 1 && k.lb3996_last == 0 && k.hold_state == 0) {
    k.hold_state = 1;
  } else if (hold == 0 && k.lb3996_last == 1 && k.hold_state == 1) {
    k.hold_state = 0;
    k.transfer_counters[0] = k.transfer_counters[1] = 0;
  }
  k.lb3996_last = hold;
  LB()[3997] = !rt.services.port[0].awaiting_reply;
  LB()[3998] = !rt.services.port[1].awaiting_reply;
  static const int kSaves[] = {3999, 3980, 3981, 3982};
  for (int b : kSaves)
    if (LB()[b] == 1) {
      load_save_system_parameter();
      LB()[b] = 0;
    }
  if (LB()[3984] == 1) {
    put_le32(rt.services.collect_config + 24, 0);
    int d = screen_find_history_data_display();
    if (d >= 0) rt.screens.control[d].redraw = 1;
    LB()[3984] = 0;
  }
  if (LB()[4000] == 1) LB()[4000] = 0;
  LB()[4001] = SP()[24];
}

static void system_words_service(void) {
  const uint8_t *sp = SP();
  bool save = false;
  show(3919, screen_sheet_record(sp[SP_CURRENT_SHEET])[SHEET_NUMBER]);
  // clock: second, minute, hour, day, month, year, weekday
  const panel_clock_t &c = rt.tasks.panel_clock;
  const int fields[7] = {c.second, c.minute, c.hour, c.day, c.month, c.year, c.weekday};
  const int setting[7] = {5, 4, 3, 2, 1, 0, 6};
  for (int i = 0; i < 7; ++i) {
    int w = 3920 + i;
    if (LW()[w] == shadow(w)) {
      LW()[w] = (uint16_t)bcd_of(fields[i]);
    } else {
      int v = i == 5 ? from_bcd(LW()[w]) : from_bcd(LW()[w]);
      set_clock_field(setting[i], v);
    }
    shadow(w) = LW()[w];
  }
  show(3927, sp[SP_USER_LEVEL]);
  int level = sp[SP_USER_LEVEL];
  if (level >= 1 && level <= 8) {
    uint32_t pw = le32(sp + SP_PASSWORDS + 4 * (level - 1));
    show(3928, (uint16_t)pw);
    show(3929, (uint16_t)(pw >> 16));
  }
  for (int l = 1; l <= 8; ++l) {
    int lo = 3930 + 2 * (l - 1), hi = lo + 1;
    uint8_t *at = SP() + SP_PASSWORDS + 4 * (l - 1);
    if (LW()[lo] != shadow(lo) || LW()[hi] != shadow(hi)) {
      put_le32(at, (uint32_t)LW()[hi] << 16 | LW()[lo]);
      save = true;
    }
    uint32_t pw = le32(at);
    show(lo, (uint16_t)pw);
    show(hi, (uint16_t)(pw >> 16));
  }
  writable(3946, [](uint16_t v) { SP()[SP_SCREENSAVER_TIME] = (uint8_t)v; return false; },
           [] { return (uint16_t)SP()[SP_SCREENSAVER_TIME]; });
  show(3947, SP()[SP_BLINK_PERIOD]);
  show(3948, 0);
  show(3949, 0);
  show(3950, 0);
  static const int kComBytes[6] = {0, 1, 2, 3, 5, 6};
  for (int port = 0; port < 2; ++port) {
    int first = port == 0 ? 3951 : 3959;
    for (int i = 0; i < 6; ++i) {
      uint8_t *b = &rt.sys.com_config[port][kComBytes[i]];
      save |= writable(first + i, [b](uint16_t v) { *b = (uint8_t)v; return true; }, [b] { return (uint16_t)*b; });
    }
    show(first + 6, rt.sys.com_config[port][COM_PROTOCOL]);
    show(first + 7, rt.sys.com_config[port][COM_SUB_TYPE]);
  }
  show(3967, rt.alarm.history.count);
  show(3968, (uint16_t)le32(rt.services.collect_config + 24));
  show(3969, rt.alarm.active.count);
  show(3970, SP()[SP_TOUCH_SOUND_OFF]);
  writable(3972, [](uint16_t v) { SP()[SP_ALARM_SOUND_OFF] = (uint8_t)v; return false; },
           [] { return (uint16_t)SP()[SP_ALARM_SOUND_OFF]; });
  save |= writable(4003,
                   [](uint16_t v) {
                     if (v >= rt.sys.nTotalLan) return false;
                     rt.sys.nCurLan = v;
                     alarm_refresh_language();
                     screen_redraw_controls_on_show();
                     return true;
                   },
                   [] { return rt.sys.nCurLan; });
  int32_t kmax = (int32_t)rt.controls.keypad.max, kmin = (int32_t)rt.controls.keypad.min;
  show(3973, (uint16_t)kmax);
  show(3974, (uint16_t)((uint32_t)kmax >> 16));
  show(3975, (uint16_t)kmin);
  show(3976, (uint16_t)((uint32_t)kmin >> 16));
  show(3990, 0x0017);
  show(3991, 0x0006);
  show(3992, 0x2014);
  show(4005, le16(SP() + 36));
  show(4006, le16(SP() + 38));
  show(4007, le16(SP() + 40));
  show(4009, rt.services.recipe_block[2]);
  if (save) load_save_system_parameter();
}

void sysbits_task(void *) {
  for (;;) {
    system_bits_service();
    system_words_service();
    if (rt.services.data_trans_count > 0) datatrans_run();
    os_time_dly(OS_MS(400));
  }
}
