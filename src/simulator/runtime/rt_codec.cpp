// PLC value codecs by protocol byte and word order.
#include "simulator/runtime/rt_codec.h"

#include <string.h>

#include "simulator/runtime/rt_state.h"

namespace {

bool low_first_id(int id) {
  switch (id) {
    case 3: case 4: case 14: case 18: case 20: case 24: case 25: return true;
    default: return false;
  }
}

// Two decimal digits from one byte: 0x47 gives 47. Nibbles above 9 are not rejected, so 0x1F gives
// 10 + 15 = 25.
int bcd_byte(uint8_t b) { return 10 * (b >> 4) + (b & 0x0F); }

// The four bytes of a 32-bit value, highest first, for the order.
void order32(int order, const uint8_t *b, uint8_t out[4]) {
  // For bytes arriving as 11 22 33 44 (hex), low first gives 0x44332211, high first 0x11223344 and
  // the normal order 0x33441122.
  if (order == CODEC_LOW_FIRST) {
    out[0] = b[3]; out[1] = b[2]; out[2] = b[1]; out[3] = b[0];
  } else if (order == CODEC_HIGH_FIRST) {
    out[0] = b[0]; out[1] = b[1]; out[2] = b[2]; out[3] = b[3];
  } else {
    // two words, each high byte first, the low word first
    out[0] = b[2]; out[1] = b[3]; out[2] = b[0]; out[3] = b[1];
  }
}

}  // namespace

// The order is worked out anew from the configuration and the device in progress, so it can change
// between two requests on one port. A port other than 0 or 1 gets the normal order.
int codec_byte_order(int port) {
  if (port < 0 || port > 1) return CODEC_NORMAL;
  const uint8_t *c = rt.sys.com_config[port];
  int id = c[COM_PROTOCOL], sub = c[COM_SUB_TYPE];
  // This test comes first, so device 'o' forces low first even on a protocol that the next line
  // would call high first.
  if (low_first_id(id) || rt.comm.port[port].device == 'o') return CODEC_LOW_FIRST;
  if (id == 2 || (id == 1 && sub == 4)) return CODEC_HIGH_FIRST;
  return CODEC_NORMAL;
}

// The device test looks at port 0 whatever protocol is passed in, so the answer can differ from
// codec_byte_order(1) for the same protocol.
int codec_low_byte_first(int protocol) {
  return low_first_id(protocol) || rt.comm.port[0].device == 'o';
}

// The normal and high-first orders differ only in how they place words, so for a single word they
// agree: 12 34 (hex) gives 0x1234, and low first gives 0x3412.
uint16_t codec_word(int order, const uint8_t *b) {
  return order == CODEC_LOW_FIRST ? (uint16_t)(b[0] | (b[1] << 8)) : (uint16_t)((b[0] << 8) | b[1]);
}

// Same bits read as two's complement: 0xFFFE becomes -2.
int16_t codec_int16(int order, const uint8_t *b) { return (int16_t)codec_word(order, b); }

// Only the byte order is settled here; the digits are decoded by the order-free helper. Bytes 0x12
// 0x34 give 1234, or 3412 when low first.
int codec_bcd16(int order, const uint8_t *b) {
  uint8_t high = order == CODEC_LOW_FIRST ? b[1] : b[0], low = order == CODEC_LOW_FIRST ? b[0] : b[1];
  return codec_bcd16_to_int(high, low);
}

// Reads exactly four bytes at b, as do the other 32-bit codecs built on it or on order32.
uint32_t codec_dword(int order, const uint8_t *b) {
  uint8_t o[4];
  order32(order, b, o);
  return ((uint32_t)o[0] << 24) | ((uint32_t)o[1] << 16) | ((uint32_t)o[2] << 8) | o[3];
}

int32_t codec_int32(int order, const uint8_t *b) { return (int32_t)codec_dword(order, b); }

int codec_bcd32(int order, const uint8_t *b) {
  // 32-bit BCD knows no high-first order: those ports use the normal one.
  uint8_t o[4];
  // On a high-first port the bytes 12 34 56 78 therefore decode to 56781234, while codec_dword
  // reads the same bytes as 0x12345678.
  order32(order == CODEC_HIGH_FIRST ? CODEC_NORMAL : order, b, o);
  return codec_bcd32_to_int(o[0], o[1], o[2], o[3]);
}

// The ordered bits are copied, not converted, into the float. In the normal order 00 00 3F 80
// becomes 0x3F800000, which is 1.0.
float codec_float(int order, const uint8_t *b) {
  uint32_t raw = codec_dword(order, b);
  float f;
  memcpy(&f, &raw, sizeof f);
  return f;
}

// Any type outside 0, 2 and 4 counts as four bytes, including the unknown ones for which
// codec_value returns 0.
int codec_type_bytes(int type) { return type == 0 || type == 2 || type == 4 ? 2 : 4; }

// A double holds every 16-bit and 32-bit integer exactly, so one return type serves all the cases
// without loss. The buffer must hold codec_type_bytes(type) bytes.
double codec_value(int order, int type, const uint8_t *b) {
  switch (type) {
    case 0: return codec_word(order, b);
    case 1: return codec_dword(order, b);
    case 2: return codec_int16(order, b);
    case 3: return codec_int32(order, b);
    case 4: return codec_bcd16(order, b);
    case 5: return codec_bcd32(order, b);
    case 6: return codec_float(order, b);
    default: return 0;
  }
}

int16_t codec_bytes_to_int16(uint8_t high, uint8_t low) { return (int16_t)(uint16_t)((high << 8) | low); }
// Each byte is widened to unsigned before its shift: a b3 of 0x80 or more would otherwise be
// shifted into the sign bit of an int.
int32_t codec_bytes_to_int32(uint8_t b3, uint8_t b2, uint8_t b1, uint8_t b0) {
  return (int32_t)(((uint32_t)b3 << 24) | ((uint32_t)b2 << 16) | ((uint32_t)b1 << 8) | b0);
}
// Each byte carries two decimal digits, hence the weights in steps of 100: 0x12 and 0x34 give 12 *
// 100 + 34 = 1234.
int codec_bcd16_to_int(uint8_t high, uint8_t low) { return 100 * bcd_byte(high) + bcd_byte(low); }
int codec_bcd32_to_int(uint8_t b3, uint8_t b2, uint8_t b1, uint8_t b0) {
  return 1000000 * bcd_byte(b3) + 10000 * bcd_byte(b2) + 100 * bcd_byte(b1) + bcd_byte(b0);
}

// Generates the seven named codecs of one port. Each packs its arguments in arrival order and asks
// codec_byte_order at the time of the call, so a reply must be decoded while its request is still
// the one in progress.
#define VTL_PORT_CODECS(name, port)                                                              \
  uint16_t name##_bytes_to_word(uint8_t b0, uint8_t b1) {                                        \
    const uint8_t b[2] = {b0, b1};                                                               \
    return codec_word(codec_byte_order(port), b);                                                \
  }                                                                                              \
  int16_t name##_bytes_to_int16(uint8_t b0, uint8_t b1) {                                        \
    const uint8_t b[2] = {b0, b1};                                                               \
    return codec_int16(codec_byte_order(port), b);                                               \
  }                                                                                              \
  int name##_bcd16_to_int(uint8_t b0, uint8_t b1) {                                              \
    const uint8_t b[2] = {b0, b1};                                                               \
    return codec_bcd16(codec_byte_order(port), b);                                               \
  }                                                                                              \
  uint32_t name##_bytes_to_dword(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3) {               \
    const uint8_t b[4] = {b0, b1, b2, b3};                                                       \
    return codec_dword(codec_byte_order(port), b);                                               \
  }                                                                                              \
  int32_t name##_bytes_to_int32(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3) {                \
    const uint8_t b[4] = {b0, b1, b2, b3};                                                       \
    return codec_int32(codec_byte_order(port), b);                                               \
  }                                                                                              \
  int name##_bcd32_to_int(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3) {                      \
    const uint8_t b[4] = {b0, b1, b2, b3};                                                       \
    return codec_bcd32(codec_byte_order(port), b);                                               \
  }                                                                                              \
  float name##_bytes_to_float(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3) {                  \
    const uint8_t b[4] = {b0, b1, b2, b3};                                                       \
    return codec_float(codec_byte_order(port), b);                                               \
  }

VTL_PORT_CODECS(codec_com1, 0)
VTL_PORT_CODECS(codec_com2, 1)
