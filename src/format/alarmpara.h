/* AlarmPara.dat: the bit-alarm block, then the condition (word) alarm block. */
#ifndef VTL_FORMAT_ALARMPARA_H
#define VTL_FORMAT_ALARMPARA_H
#include "format/datatype.h"
#include "format/format.h"

enum {
  ALARMPARA_FILE_SIZE = 47840,
  ALARMPARA_TEXT_SIZE = 50,
  ALARMPARA_BIT_BLOCK = 0,          /* u8 enabled, u16 count at 4, records from 44 */
  ALARMPARA_BIT_BLOCK_SIZE = 38960,
  ALARMPARA_BIT_ENABLED = 0,
  ALARMPARA_BIT_COUNT = 4,
  ALARMPARA_BIT_RECORDS = 44,
  ALARMPARA_BIT_RECORD_SIZE = 76,
  ALARMPARA_BIT_RECORD_VALUE = 8,   /* double, cleared at load */
  ALARMPARA_BIT_CAPACITY = 512,
  ALARMPARA_BIT_UPLOAD = 38956,
  ALARMPARA_COND_BLOCK = 38960,     /* offsets below are inside this block */
  ALARMPARA_COND_BLOCK_SIZE = 8880,
  ALARMPARA_COND_RECORDS = 44,
  ALARMPARA_COND_RECORD_SIZE = 276,
  ALARMPARA_COND_LEVEL_SIZE = 64,
  ALARMPARA_COND_CAPACITY = 32,
  ALARMPARA_COND_UPLOAD = 8876
};

/* The headers of the two blocks: the compiled address of the alarms' first bit or word. */
enum {
  ALARMPARA_BIT_SCAN_TIME = 1,      /* u8 */
  ALARMPARA_BIT_MODE = 3,           /* 0 bits of a bit device, 1 bits of words, 2 a number */
  ALARMPARA_HEADER_ADDR = 8,        /* compiled address (both blocks) */
  ALARMPARA_COND_ENABLED = 0,
  ALARMPARA_COND_COUNT = 1,         /* u8 */
  ALARMPARA_COND_SCAN_TIME = 2,     /* u8 */
  ALARMPARA_COND_LEVELS = 20,       /* four 64-byte level blocks in a record */
  ALARMPARA_COND_DATA_TYPE = 1      /* u8 in the first level block: the value's data type */
};

/* A bit alarm's record. The two values are the runtime's: the bit as last sampled and as the
 * scan before it left it. */
enum {
  ALARMPARA_BIT_RECORD_USED = 0,      /* u8 1 when the alarm is used */
  ALARMPARA_BIT_RECORD_JUMP = 2,      /* u16 screen shown when it rises, 0xFFFF none */
  ALARMPARA_BIT_RECORD_BACK = 4,      /* u16 screen shown when it clears, 0xFFFF none */
  ALARMPARA_BIT_RECORD_PREVIOUS = 16, /* double */
  ALARMPARA_BIT_RECORD_TEXT = 24      /* the first language's text */
};

/* A condition alarm's record (the word's values, the runtime's) and each of its four level
 * blocks. */
enum {
  ALARMPARA_COND_RECORD_VALUE = 4,    /* double */
  ALARMPARA_COND_RECORD_PREVIOUS = 12,/* double */
  ALARMPARA_COND_LEVEL_USED = 0,      /* u8 1 when the level is used */
  ALARMPARA_COND_LEVEL_LIMIT = 4,     /* double */
  ALARMPARA_COND_LEVEL_TEXT = 12      /* the first language's text */
};

/* A condition alarm word and its levels: each level reads the word by its own data type
 * (0 u16, 1 u32, 2 s16, 3 s32, 4 BCD16, 5 BCD32, 6 float), and the word takes as many
 * internal words as its widest level, so the next word starts after that. */
static inline int alarmpara_cond_type_words(int type)
{
  return vtl_type_words(type);
}

/* The words a compiled condition record takes: its four level blocks' types decide. */
static inline int alarmpara_cond_record_words(const unsigned char *record)
{
  int words = 1, l;
  for (l = 0; l < 4; ++l) {
    const int w = alarmpara_cond_type_words(record[ALARMPARA_COND_LEVELS + ALARMPARA_COND_LEVEL_SIZE * l +
                                                   ALARMPARA_COND_DATA_TYPE]);
    if (w > words) words = w;
  }
  return words;
}

/* AlarmMuti.dat: the 50-byte texts of every alarm in every language, nothing between them.
 * First the bit alarms' (alarm by alarm, each alarm's languages in order), then the condition
 * alarms' (alarm by alarm, language by language, the four levels in order). The records of
 * AlarmPara.dat hold the first language's texts; the panel reads this file whole for the
 * others. The entry numbers below are where writer and reader meet. */
enum {
  ALARMMUTI_TEXT_SIZE = ALARMPARA_TEXT_SIZE,
  ALARMMUTI_MAX_LANGUAGES = 6,
  ALARMMUTI_MAX_SIZE = ALARMMUTI_TEXT_SIZE * ALARMMUTI_MAX_LANGUAGES *
                       (ALARMPARA_BIT_CAPACITY + 4 * ALARMPARA_COND_CAPACITY)
};

/* The entry of bit alarm n in language l, with languages texts to each bit alarm. */
static inline long alarmmuti_bit_entry(long n, long l, long languages)
{
  return n * languages + l;
}

/* The entry of condition alarm w, level c (0 low-low .. 3 high-high), in language l: after the
 * bit alarms' bits x bit_languages texts, languages x 4 texts to each condition alarm. */
static inline long alarmmuti_cond_entry(long bits, long bit_languages, long w, long l, long c, long languages)
{
  return bits * bit_languages + (w * languages + l) * 4 + c;
}

VTL_FORMAT_ASSERT(ALARMPARA_BIT_RECORDS + ALARMPARA_BIT_CAPACITY * ALARMPARA_BIT_RECORD_SIZE + 4 == ALARMPARA_COND_BLOCK,
                  "the bit block is 38960 bytes");
VTL_FORMAT_ASSERT(ALARMPARA_BIT_BLOCK + ALARMPARA_BIT_BLOCK_SIZE == ALARMPARA_COND_BLOCK, "bit block size");
VTL_FORMAT_ASSERT(ALARMPARA_COND_BLOCK + ALARMPARA_COND_RECORDS + ALARMPARA_COND_CAPACITY * ALARMPARA_COND_RECORD_SIZE + 4 ==
                      ALARMPARA_FILE_SIZE, "AlarmPara.dat is 47840 bytes");
VTL_FORMAT_ASSERT(ALARMPARA_COND_BLOCK + ALARMPARA_COND_BLOCK_SIZE == ALARMPARA_FILE_SIZE, "condition block size");
VTL_FORMAT_ASSERT(ALARMPARA_COND_UPLOAD == ALARMPARA_COND_RECORDS + ALARMPARA_COND_CAPACITY * ALARMPARA_COND_RECORD_SIZE,
                  "the upload flag ends the block");
VTL_FORMAT_ASSERT(ALARMPARA_COND_LEVELS + 4 * ALARMPARA_COND_LEVEL_SIZE == ALARMPARA_COND_RECORD_SIZE, "four levels a record");
VTL_FORMAT_ASSERT(ALARMPARA_BIT_RECORD_TEXT + ALARMPARA_TEXT_SIZE <= ALARMPARA_BIT_RECORD_SIZE, "a bit record holds its text");
VTL_FORMAT_ASSERT(ALARMPARA_COND_LEVEL_TEXT + ALARMPARA_TEXT_SIZE <= ALARMPARA_COND_LEVEL_SIZE, "a level block holds its text");
VTL_FORMAT_ASSERT(ALARMPARA_COND_RECORD_PREVIOUS + 8 <= ALARMPARA_COND_LEVELS, "the word's values precede its levels");

#endif
