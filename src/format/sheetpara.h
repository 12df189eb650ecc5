#pragma once
/* compile/SheetPara.dat: one 60-byte record per screen and window, in scene order (custom
 * keyboards have none). compile/ControlPara.dat: 640-byte records; the records of the k-th
 * screen record start after the sum of byte 1 (record_count) of the records before it: the
 * screen's control records in control order, then its macro-call records.
 * Every integer is little-endian. */
#include <stdint.h>
#include "format/layoutassert.h"

#define VTL_SCENE_LIMIT 200            /* scenes of a project, and entries of per-scene tables */
#define VTL_SCENE_CONTROL_LIMIT 100    /* separately compiled controls of one scene */
#define VTL_SHEET_NAME_BYTES 40
#define VTL_CONTROL_RECORD_SIZE 640
#define VTL_MACRO_CALL_KIND 127

#pragma pack(push, 1)
typedef struct sheet_record {
    uint8_t sheet_type;        /* 0 screen, 1 window */
    uint8_t record_count;      /* control records + macro-call records of the scene */
    uint8_t centred;           /* window shown centred on the panel */
    uint8_t number;            /* the scene's number modulo 256 */
    uint8_t title_bar;         /* window's title-bar flag */
    uint8_t close_button;      /* window has a close button */
    char name[VTL_SHEET_NAME_BYTES]; /* GB2312, zero-padded, no terminator when full */
    int16_t width;
    int16_t height;
    int16_t x;                 /* window position on the panel */
    int16_t y;
    uint8_t pad[2];
    uint32_t picture_bytes;    /* uncompressed bytes of the scene's control pictures */
} sheet_record;

typedef struct macro_call_record {
    uint8_t kind;              /* VTL_MACRO_CALL_KIND */
    uint8_t zero1;
    int16_t macro_index;       /* position in the project's macro list */
    int16_t trigger_type;      /* 0 unconditional, 1 triggered by trigger_addr */
    uint8_t pad[2];
    int32_t zero2[3];
    int32_t run_rate;          /* units of 100 ms */
    int32_t run_count;         /* 0 runs for ever */
    int32_t zero3;
    uint8_t trigger_addr[36];  /* compiled address */
    uint8_t rest[572];
} macro_call_record;
#pragma pack(pop)

VTL_LAYOUT_ASSERT(sizeof(sheet_record) == 60, "sheet_record is 60 bytes");
VTL_LAYOUT_ASSERT(sizeof(macro_call_record) == VTL_CONTROL_RECORD_SIZE, "macro_call_record is 640 bytes");
