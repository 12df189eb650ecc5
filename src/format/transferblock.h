/* The command block of the studio-to-panel transfer link and its replies.
 * Plain C: the studio's download and the simulator's PC-link side share it.
 * Every multi-byte value inside a block is little-endian unless a field says
 * otherwise; bytes a command does not define are zero. */
#ifndef VTL_FORMAT_TRANSFERBLOCK_H
#define VTL_FORMAT_TRANSFERBLOCK_H

#include <stdint.h>
#include <string.h>

#define VTL_XFER_BLOCK_SIZE   32
#define VTL_XFER_TAG          "VantrelStudioTolp"
#define VTL_XFER_TAG_LEN      17          /* no terminating zero inside the block */
#define VTL_XFER_OFF_CMD      17
#define VTL_XFER_OFF_PARAM    18
#define VTL_XFER_PARAM_LEN    14

/* Acknowledgement: 4 bytes, byte 0 'O' accepts; bytes 1-3 carry nothing. */
#define VTL_XFER_ACK_SIZE     4
#define VTL_XFER_ACK_OK       0x4F
#define VTL_XFER_REPLY_MAX    32          /* reply blocks of 0x31, 0x53 and 0x26 */

/* Data of one command goes in pieces of at most this many bytes on the new platform. */
#define VTL_XFER_SEGMENT      0x80000u
/* ControlPara.dat and the project archive are refused above this size. */
#define VTL_XFER_MAX_LARGE_FILE 0x200000u
/* Old platform: the archive goes in pieces of this many bytes. */
#define VTL_XFER_OLD_ARCHIVE_PIECE 256u

/* Upload path: the panel's 17-character answer to an upload request. */
#define VTL_XFER_NEED_PASSWORD "VTLPLEASEPASSWORD"
#define VTL_XFER_NO_PASSWORD   "VTLNOPASSWORDTolp"
#define VTL_XFER_PASSWORD_LEN  10

enum vtl_xfer_command {
    VTL_CMD_SYS_PROP        = 0x0a,  /* SysPara.dat */
    VTL_CMD_CONTROL_PARA    = 0x0b,  /* ControlPara.dat; old: byte 18 scene count; new: 18-19 segment digits */
    VTL_CMD_SHEET_PARA      = 0x0c,
    VTL_CMD_CURVE           = 0x0d,
    VTL_CMD_ALARM_PARA      = 0x0e,
    VTL_CMD_SHEET_PIXEL     = 0x0f,  /* 18-19 screen/chunk digits; 20-23 length, big-endian */
    VTL_CMD_CONTROL_PIXEL   = 0x10,  /* 18-19 screen/chunk digits; 20-23 length, big-endian */
    VTL_CMD_DRIVER_FILE1    = 0x11,  /* 18-21 file size */
    VTL_CMD_ADDR_PARA       = 0x12,
    VTL_CMD_DRIVER_FILE2    = 0x13,  /* 18-21 file size */
    VTL_CMD_PIC_LEN_PARA    = 0x14,  /* new platform only */
    VTL_CMD_COLLECT         = 0x15,
    VTL_CMD_ALARM_MUTI      = 0x16,
    VTL_CMD_SIM_MESSAGE     = 0x17,
    VTL_CMD_FONT            = 0x18,  /* 18-19 chunk digits */
    VTL_CMD_RECIPE          = 0x19,
    VTL_CMD_REBOOT          = 0x1a,
    VTL_CMD_DOWNLOAD_END    = 0x1b,
    VTL_CMD_MARCO_RUN       = 0x1d,
    VTL_CMD_PROJECT_ARCHIVE = 0x1e,  /* new: 18-19 segment digits; data: 4-byte big-endian length + file */
    VTL_CMD_LOGO_PIXEL      = 0x1f,  /* new: 18-21 total length, 22-23 segment digits */
    VTL_CMD_VERSION_QUERY   = 0x26,  /* reply: up to 32 bytes of ASCII */
    VTL_CMD_CHECK_MODEL     = 0x31,  /* 18 password flag, 19-28 upload password; reply byte 0 = model code */
    VTL_CMD_UPLOAD_HISTORY  = 0x32,
    VTL_CMD_UPLOAD_PROJECT  = 0x33,
    VTL_CMD_INIT_TERMINAL   = 0x34,
    VTL_CMD_SEG_END         = 0x35,
    VTL_CMD_MARCO_VAR       = 0x36,
    VTL_CMD_CHECK_PASSWORD  = 0x37,  /* 18-27 password */
    VTL_CMD_ACK             = 0x4f,
    VTL_CMD_CHECK_VERSION   = 0x53,  /* reply bytes 0-3: firmware version, big-endian */
    VTL_CMD_FIRMWARE_BEGIN  = 0x69,  /* 21-24 length, 25-28 byte sum */
    VTL_CMD_FIRMWARE_END    = 0x6a
};

#ifdef __cplusplus
static_assert(sizeof(VTL_XFER_TAG) - 1 == VTL_XFER_TAG_LEN, "tag length");
static_assert(VTL_XFER_OFF_PARAM + VTL_XFER_PARAM_LEN == VTL_XFER_BLOCK_SIZE, "block layout");
#else
_Static_assert(sizeof(VTL_XFER_TAG) - 1 == VTL_XFER_TAG_LEN, "tag length");
_Static_assert(VTL_XFER_OFF_PARAM + VTL_XFER_PARAM_LEN == VTL_XFER_BLOCK_SIZE, "block layout");
#endif

/* A zeroed block with the tag and the command byte. */
static inline void vtl_xfer_block_init(uint8_t *block, uint8_t command)
{
    memset(block, 0, VTL_XFER_BLOCK_SIZE);
    memcpy(block, VTL_XFER_TAG, VTL_XFER_TAG_LEN);
    block[VTL_XFER_OFF_CMD] = command;
}

/* 1 when the block starts with the tag. */
static inline int vtl_xfer_block_tag_ok(const uint8_t *block)
{
    return memcmp(block, VTL_XFER_TAG, VTL_XFER_TAG_LEN) == 0;
}

/* Segment, screen and chunk numbers travel as two binary digits: n / 10, n % 10. */
static inline void vtl_xfer_put_digits(uint8_t *at, unsigned number)
{
    at[0] = (uint8_t)(number / 10u);
    at[1] = (uint8_t)(number % 10u);
}

static inline unsigned vtl_xfer_get_digits(const uint8_t *at)
{
    return (unsigned)at[0] * 10u + at[1];
}

static inline void vtl_xfer_put_le32(uint8_t *at, uint32_t value)
{
    at[0] = (uint8_t)value;
    at[1] = (uint8_t)(value >> 8);
    at[2] = (uint8_t)(value >> 16);
    at[3] = (uint8_t)(value >> 24);
}

static inline uint32_t vtl_xfer_get_le32(const uint8_t *at)
{
    return (uint32_t)at[0] | (uint32_t)at[1] << 8 | (uint32_t)at[2] << 16 | (uint32_t)at[3] << 24;
}

static inline void vtl_xfer_put_be32(uint8_t *at, uint32_t value)
{
    at[0] = (uint8_t)(value >> 24);
    at[1] = (uint8_t)(value >> 16);
    at[2] = (uint8_t)(value >> 8);
    at[3] = (uint8_t)value;
}

static inline uint32_t vtl_xfer_get_be32(const uint8_t *at)
{
    return (uint32_t)at[0] << 24 | (uint32_t)at[1] << 16 | (uint32_t)at[2] << 8 | (uint32_t)at[3];
}

#endif /* VTL_FORMAT_TRANSFERBLOCK_H */
