// Pinyin input of the Chinese-input keyboard: the syllable table (generated at build time
// from the Unihan database), the search of a typed pinyin and the UTF-8 to GB2312 conversion
// of its candidates.
#pragma once
#include <stdint.h>

struct pinyin_record {
  const char *rest;  // the syllable without its first letter
  const char *utf8;  // candidates, most preferred first, three bytes each
};
struct pinyin_group {
  uint16_t first, count;  // records of one first letter
};

extern const pinyin_record pinyin_records[];
extern const int pinyin_record_count;
extern const pinyin_group pinyin_groups[26];
extern const uint16_t gb2312_pairs[][2];  // (code point, GB2312 code), by code point
extern const int gb2312_pair_count;

// The candidates of a typed pinyin (lower-case letters): the first syllable of its first
// letter that begins with the rest; null and *count 0 when there is none.
const char *pinyin_search(const char *typed, int n, int *count);
// The GB2312 code of a code point, 0 when GB2312 has none.
uint16_t pinyin_unicode_to_gb2312(uint16_t code_point);
// Converts UTF-8 text of n bytes into dst (cap bytes, zero-terminated when room remains);
// a character GB2312 lacks keeps its UTF-8 bytes. Returns the bytes written.
int pinyin_utf8_to_gb2312(const uint8_t *src, int n, uint8_t *dst, int cap);
