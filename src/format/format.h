/* Shared by every layout header of src/format/: the compile-time check that a layout adds
 * up. Plain C, so the studio (C++ with Qt) and the panel runtime (C-style C++) include the
 * same file. */
#ifndef VTL_FORMAT_FORMAT_H
#define VTL_FORMAT_FORMAT_H

#ifdef __cplusplus
#define VTL_FORMAT_ASSERT(cond, text) static_assert(cond, text)
#else
#define VTL_FORMAT_ASSERT(cond, text) _Static_assert(cond, text)
#endif

/* One block of the panel's flash: the compiled files are addressed by block number. */
enum { VTL_FLASH_BLOCK_SIZE = 131072 };

#endif
