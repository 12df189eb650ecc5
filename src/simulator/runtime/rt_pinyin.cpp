/*
 * Turns typed pinyin into a string of UTF-8 candidates and converts such text to GB2312. The
 * search goes from the first letter to its group of records and takes the first syllable that
 * matches; the conversion decodes each three-byte character and looks its code point up in a
 * sorted pair table. The functions keep no state and only read the generated tables.
 */
#include "simulator/runtime/rt_pinyin.h"

#include <string.h>

const char *pinyin_search(const char *typed, int n, int *count) {
  *count = 0;
  if (!typed || n <= 0) return nullptr;
  for (int i = 0; i < n; ++i)
    if (typed[i] < 'a' || typed[i] > 'z') return nullptr;
  const pinyin_group &g = pinyin_groups[typed[0] - 'a'];
  for (int r = 0; r < g.count; ++r) {
    const pinyin_record &rec = pinyin_records[g.first + r];
    // A single letter takes the group's first record; "zh" needs a rest that begins with "h".
    if (n == 1 || (strlen(rec.rest) >= (size_t)(n - 1) && !memcmp(rec.rest, typed + 1, (size_t)(n - 1)))) {
      *count = (int)(strlen(rec.utf8) / 3);
      return rec.utf8;
    }
  }
  return nullptr;
}

uint16_t pinyin_unicode_to_gb2312(uint16_t code_point) {
  int lo = 0, hi = gb2312_pair_count - 1;
  // Binary search: it relies on the pairs being in ascending code point order.
  while (lo <= hi) {
    int mid = (lo + hi) / 2;
    uint16_t key = gb2312_pairs[mid][0];
    if (key == code_point) return gb2312_pairs[mid][1];
    if (key < code_point) lo = mid + 1;
    else hi = mid - 1;
  }
  return 0;
}

int pinyin_utf8_to_gb2312(const uint8_t *src, int n, uint8_t *dst, int cap) {
  int o = 0;
  auto put = [&](uint8_t b) {
    if (o < cap) dst[o++] = b;
  };
  for (int i = 0; i < n;) {
    uint8_t c = src[i];
    int len = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : 1;
    // A character cut off by the end of the text becomes shorter than three bytes and is copied
    // raw, so src is not read past n.
    if (i + len > n) len = n - i;
    if (len == 3) {
      uint16_t cp = (uint16_t)(((c & 0x0F) << 12) | ((src[i + 1] & 0x3F) << 6) | (src[i + 2] & 0x3F));
      uint16_t gb = pinyin_unicode_to_gb2312(cp);
      if (gb) {
        put((uint8_t)(gb >> 8));
        put((uint8_t)gb);
      } else {
        for (int k = 0; k < 3; ++k) put(src[i + k]);
      }
    } else {
      for (int k = 0; k < len; ++k) put(src[i + k]);
    }
    i += len;
  }
  if (o < cap) dst[o] = 0;
  return o;
}
