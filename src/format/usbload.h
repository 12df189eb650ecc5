#pragma once
/* compile/Usbload.bin: the 904-byte package header for the panel. Integers little-endian,
 * texts GB2312 zero-filled to their field and cut at its width. compile/load.bin carries the
 * same description as a Qt data stream (version Qt_4_6). */
#include <stdint.h>
#include "format/layoutassert.h"

#define VTL_USBLOAD_BYTES 904
#define VTL_USBLOAD_DRIVER_SLOTS 4
#define VTL_USBLOAD_DRIVER_BYTES 50
#define VTL_USBLOAD_PASSWORD_BYTES 10

#pragma pack(push, 1)
typedef struct usbload_header {
    uint8_t start_screen;
    uint8_t upload_password;
    uint8_t upload_enabled;
    uint8_t high_level_password;
    int32_t font_option;
    int32_t message_count;
    int32_t version;
    int32_t scene_count;       /* capped at 256 */
    int32_t macro_count;
    int32_t orientation;
    int32_t link_count;
    int32_t collect_groups;
    uint8_t reserved36[30];
    char model[10];
    char password[VTL_USBLOAD_PASSWORD_BYTES];
    char title[32];
    char start_screen_name[128];
    uint8_t reserved246[2];
    uint32_t sheet_pixel_bytes;
    uint32_t control_pixel_bytes;
    uint32_t addr_para_bytes;
    uint32_t pic_len_bytes;
    uint8_t reserved264[40];
    char drivers[VTL_USBLOAD_DRIVER_SLOTS][VTL_USBLOAD_DRIVER_BYTES];
    uint8_t reserved504[400];
} usbload_header;
#pragma pack(pop)

VTL_LAYOUT_ASSERT(sizeof(usbload_header) == VTL_USBLOAD_BYTES, "usbload_header is 904 bytes");
