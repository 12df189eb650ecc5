/* The panel's value types as most control records code them (0 u16, 1 u32, 2 s16, 3 s32,
 * 4 bcd16, 5 bcd32, 6 float; the trend and data group records order the 16- and 32-bit pairs
 * the other way round, which leaves the 32-bit codes where they are). Plain C, for the studio
 * and the panel runtime alike. */
#ifndef VTL_FORMAT_DATATYPE_H
#define VTL_FORMAT_DATATYPE_H

/* Words a value of type code t takes: 2 for the 32-bit codes 1, 3, 5 and 6, else 1. */
static inline int vtl_type_words(int t)
{
  return (t == 1 || t == 3 || t == 5 || t == 6) ? 2 : 1;
}

#endif
