// PLC value codecs: the bytes of a reply, in the order they arrive, turned into numbers by
// the byte and word order of the port's protocol (protocol id and sub-type of its
// com_config, and the device letter of the request the port has in progress).
#pragma once
#include <stdint.h>

enum { CODEC_NORMAL = 0, CODEC_LOW_FIRST = 1, CODEC_HIGH_FIRST = 2 };

// The order of the port (0 COM1, 1 COM2) for its request in progress.
int codec_byte_order(int port);
// Low byte first protocols, and any protocol while COM1 has a request of device 'o'.
int codec_low_byte_first(int protocol);

// Codecs of a given order; b[0] is the byte that arrived first.
uint16_t codec_word(int order, const uint8_t *b);
int16_t codec_int16(int order, const uint8_t *b);
int codec_bcd16(int order, const uint8_t *b);
uint32_t codec_dword(int order, const uint8_t *b);
int32_t codec_int32(int order, const uint8_t *b);
int codec_bcd32(int order, const uint8_t *b);
float codec_float(int order, const uint8_t *b);
// The value of a reply data type (0 u16, 1 u32, 2 s16, 3 s32, 4 BCD16, 5 BCD32, 6 float);
// an unknown type gives 0.
double codec_value(int order, int type, const uint8_t *b);
int codec_type_bytes(int type);

// Order-free helpers: the caller has already put the bytes highest first.
int16_t codec_bytes_to_int16(uint8_t high, uint8_t low);
int32_t codec_bytes_to_int32(uint8_t b3, uint8_t b2, uint8_t b1, uint8_t b0);
int codec_bcd16_to_int(uint8_t high, uint8_t low);
int codec_bcd32_to_int(uint8_t b3, uint8_t b2, uint8_t b1, uint8_t b0);

// The port's codecs by name.
uint16_t codec_com1_bytes_to_word(uint8_t b0, uint8_t b1);
int16_t codec_com1_bytes_to_int16(uint8_t b0, uint8_t b1);
int codec_com1_bcd16_to_int(uint8_t b0, uint8_t b1);
uint32_t codec_com1_bytes_to_dword(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3);
int32_t codec_com1_bytes_to_int32(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3);
int codec_com1_bcd32_to_int(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3);
float codec_com1_bytes_to_float(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3);
uint16_t codec_com2_bytes_to_word(uint8_t b0, uint8_t b1);
int16_t codec_com2_bytes_to_int16(uint8_t b0, uint8_t b1);
int codec_com2_bcd16_to_int(uint8_t b0, uint8_t b1);
uint32_t codec_com2_bytes_to_dword(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3);
int32_t codec_com2_bytes_to_int32(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3);
int codec_com2_bcd32_to_int(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3);
float codec_com2_bytes_to_float(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3);
