#pragma once
/* Pictures of compile/: RGB565, little-endian, rows top to bottom, no padding.
 * New-platform models store each picture as its own LZO1X stream and list the stream
 * lengths in compile/PicLenPara.dat (all values uint32 little-endian):
 *   0     sheet_length[200]     compressed background of scene i (SheetPixel.dat)
 *   800   control_sum[200]      compressed bytes of scene i's control pictures (ControlPixel.dat)
 *   1600  control_count[200]    number of scene i's control pictures
 *   2400 + 4000 * i             scene i: 1000 compressed lengths in file order
 * The file holds 2400 + 4000 * n bytes for n scenes. A picture's place in its file is the
 * sum of the lengths before it. */
#include <stdint.h>
#include "format/layoutassert.h"

#define VTL_PIC_TABLE_ENTRIES 200
#define VTL_PIC_SCENE_LIST 1000        /* control pictures of one scene */
#define VTL_PIC_HEADER_BYTES 2400
#define VTL_PIC_SCENE_BYTES 4000

#define VTL_RGB565(argb) ((uint16_t)((((argb) >> 8) & 0xF800u) | (((argb) >> 5) & 0x07E0u) | (((argb) & 0xFFu) >> 3)))

#pragma pack(push, 1)
typedef struct pic_len_header {
    uint32_t sheet_length[VTL_PIC_TABLE_ENTRIES];
    uint32_t control_sum[VTL_PIC_TABLE_ENTRIES];
    uint32_t control_count[VTL_PIC_TABLE_ENTRIES];
} pic_len_header;
#pragma pack(pop)

VTL_LAYOUT_ASSERT(sizeof(pic_len_header) == VTL_PIC_HEADER_BYTES, "pic_len_header is 2400 bytes");
VTL_LAYOUT_ASSERT(VTL_PIC_SCENE_LIST * 4 == VTL_PIC_SCENE_BYTES, "scene length list is 4000 bytes");
