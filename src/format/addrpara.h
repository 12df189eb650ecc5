#pragma once
/* compile/AddrPara.dat: a 200-byte table of row counts (byte n = rows of scene n), then the
 * 12-byte rows of scene 0, scene 1, ... back to back. Row k of scene n lies at
 * 200 + 12 * (count[0] + ... + count[n-1] + k). Little-endian. */
#include <stdint.h>
#include "format/layoutassert.h"

#define VTL_ADDR_COUNT_TABLE 200
#define VTL_ADDR_SCENE_ROW_LIMIT 255

#pragma pack(push, 1)
typedef struct addr_entry {
    uint8_t register_code;     /* the address library's code of the block's register */
    uint8_t connection;        /* 1 first serial port, 2 second */
    uint8_t request_kind;      /* 0 plain read */
    uint8_t station;
    uint16_t length;
    uint16_t spare;
    uint32_t start_address;
} addr_entry;
#pragma pack(pop)

VTL_LAYOUT_ASSERT(sizeof(addr_entry) == 12, "addr_entry is 12 bytes");
