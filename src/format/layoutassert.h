#pragma once
/* Size checks of the compiled-file layouts, for C and C++ readers alike. */
#ifdef __cplusplus
#define VTL_LAYOUT_ASSERT(cond, msg) static_assert(cond, msg)
#else
#define VTL_LAYOUT_ASSERT(cond, msg) _Static_assert(cond, msg)
#endif
