#pragma once
/* compile/Curve.dat: byte 0 curve count (0..9), curve records from byte 1, zeros to 499,
 * byte 500 data-transfer count, data-transfer entries from 501. The file is exactly
 * 501 + 120 * transfers bytes. Little-endian. */
#include <stdint.h>
#include "format/layoutassert.h"

#define VTL_CURVE_LIMIT 9
#define VTL_DATA_TRANS_LIMIT 10
#define VTL_CURVE_TRANS_OFFSET 500

#pragma pack(push, 1)
typedef struct curve_record {
    uint8_t zero0;
    uint8_t data_type;         /* 0 s16, 1 s32, 2 u16, 3 u32, 4 bcd16, 5 bcd32, 6 float */
    uint8_t channels;
    uint8_t scene_index;
    uint8_t control_index;     /* control within its scene, compile order */
    uint8_t zero5;
    uint8_t kind;              /* 113 trend, 40 X-Y trend, 47 history trend */
    uint8_t zero7;
    int32_t sample_seconds;
    int32_t zero12;
    uint8_t read_addr[36];     /* compiled address */
} curve_record;

typedef struct data_trans_entry {
    uint8_t zero0[3];
    uint8_t trigger_type;
    uint8_t data_type;
    uint8_t zero5;
    int16_t interval;
    int16_t length;
    uint8_t zero10[2];
    uint8_t source_addr[36];
    uint8_t target_addr[36];
    uint8_t trigger_addr[36];
} data_trans_entry;
#pragma pack(pop)

VTL_LAYOUT_ASSERT(sizeof(curve_record) == 52, "curve_record is 52 bytes");
VTL_LAYOUT_ASSERT(sizeof(data_trans_entry) == 120, "data_trans_entry is 120 bytes");
VTL_LAYOUT_ASSERT(1 + VTL_CURVE_LIMIT * 52 <= VTL_CURVE_TRANS_OFFSET, "curve records end before 500");
