/* Recipe.dat: the recipe block (names and data words). The runtime reads the block and,
 * behind it, a name table the studio does not write (zeros). */
#ifndef VTL_FORMAT_RECIPE_H
#define VTL_FORMAT_RECIPE_H
#include "format/format.h"

enum {
  RECIPE_FILE_SIZE = 208904,
  RECIPE_ENABLED = 0,               /* 1: recipes compiled */
  RECIPE_TRANSFER = 1,              /* u8 (runtime): 1 a PLC download prepared, 2 an upload wanted */
  RECIPE_COUNT = 2,                 /* u8: recipes */
  RECIPE_DATA_TYPE = 3,             /* u8: 0 and 2 one word a value, 1, 3 and 4 two words */
  RECIPE_DOWNLOAD = 4,              /* u8: 1 download to the target allowed */
  RECIPE_UPLOAD = 5,                /* u8: 1 upload from the source allowed */
  RECIPE_SOURCE_IS_TARGET = 6,      /* u8: 1 the upload reads the download target */
  RECIPE_VALUES = 8,                /* u16: values a recipe */
  RECIPE_SET_NAME = 10,             /* RECIPE_NAME_SIZE bytes GB2312: the set's name */
  RECIPE_TARGET_ADDR = 32,          /* compiled address of the download target */
  RECIPE_SOURCE_ADDR = 68,          /* compiled address of the upload source */
  RECIPE_NAME_SIZE = 20,
  RECIPE_NAMES = 104,
  RECIPE_NAME_CAPACITY = 200,
  RECIPE_DATA = 4104,
  RECIPE_DATA_WORDS = 102400,
  RECIPE_NAME_TABLE_SIZE = 2000     /* runtime table behind the block */
};

VTL_FORMAT_ASSERT(RECIPE_SET_NAME + RECIPE_NAME_SIZE <= RECIPE_TARGET_ADDR, "the set's name before the addresses");
VTL_FORMAT_ASSERT(RECIPE_NAMES + RECIPE_NAME_CAPACITY * RECIPE_NAME_SIZE == RECIPE_DATA, "the name table is 4000 bytes");
VTL_FORMAT_ASSERT(RECIPE_DATA + 2 * RECIPE_DATA_WORDS == RECIPE_FILE_SIZE, "Recipe.dat is 208904 bytes");

#endif
