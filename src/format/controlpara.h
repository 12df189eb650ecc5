/* compile/ControlPara.dat: one 640-byte record per compiled control, little-endian,
 * zero wherever no field sets a byte. The studio's controls write it, the panel runtime
 * reads it; both take the layout from here. Plain C, no Qt. */
#ifndef VTL_FORMAT_CONTROLPARA_H
#define VTL_FORMAT_CONTROLPARA_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
#define VTL_FORMAT_ASSERT(cond, msg) static_assert(cond, msg)
#else
#define VTL_FORMAT_ASSERT(cond, msg) _Static_assert(cond, msg)
#endif

#define CONTROL_PARA_RECORD_SIZE 640
#define CONTROL_PARA_HEADER_SIZE 160
#define CONTROL_PARA_ADDR_SIZE 36
/* The compiler's picture tables hold this many controls per screen. */
#define CONTROL_PARA_MAX_PER_SCREEN 100

#pragma pack(push, 1)

/* Bytes 0-159, the same for every control. */
typedef struct ControlParaHeader {
    uint8_t kind;            /* 10 switch, 11 chart, 12/16/17 data display, 113 trend chart ... */
    uint8_t macroFlag;       /* 1 when the control runs a macro */
    uint8_t macroIndex;      /* the macro's index in the project's macro list */
    uint8_t reserved3;
    int16_t x;               /* scene bounding rectangle, rounded half up toward zero */
    int16_t y;
    int16_t width;           /* at least 1 */
    int16_t height;
    uint32_t pictureOffset;  /* first picture in the screen's control-picture data */
    uint32_t pictureSize;    /* bytes of the control's pictures */
    uint8_t touchEnabled;
    uint8_t showEnabled;
    uint8_t noticeEnabled;
    uint8_t reserved23;
    int32_t touchMode;       /* 0 bit, 1 user level, 2 none, 3 bit and level */
    int32_t touchBitState;
    int32_t touchLevel;
    int32_t noticeBitState;
    int32_t showMode;
    int32_t showBitState;
    int32_t showLevel;
    uint8_t addrTouch[CONTROL_PARA_ADDR_SIZE];
    uint8_t addrNotice[CONTROL_PARA_ADDR_SIZE];  /* its byte 5 is always 1 */
    uint8_t addrShow[CONTROL_PARA_ADDR_SIZE];
} ControlParaHeader;

#pragma pack(pop)

VTL_FORMAT_ASSERT(sizeof(ControlParaHeader) == CONTROL_PARA_HEADER_SIZE, "control header is 160 bytes");
VTL_FORMAT_ASSERT(offsetof(ControlParaHeader, x) == 4, "x at 4");
VTL_FORMAT_ASSERT(offsetof(ControlParaHeader, pictureOffset) == 12, "picture offset at 12");
VTL_FORMAT_ASSERT(offsetof(ControlParaHeader, touchEnabled) == 20, "flags at 20");
VTL_FORMAT_ASSERT(offsetof(ControlParaHeader, touchMode) == 24, "touch mode at 24");
VTL_FORMAT_ASSERT(offsetof(ControlParaHeader, showLevel) == 48, "show level at 48");
VTL_FORMAT_ASSERT(offsetof(ControlParaHeader, addrTouch) == 52, "touch address at 52");
VTL_FORMAT_ASSERT(offsetof(ControlParaHeader, addrNotice) == 88, "notice address at 88");
VTL_FORMAT_ASSERT(offsetof(ControlParaHeader, addrShow) == 124, "show address at 124");

#endif
