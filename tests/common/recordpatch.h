#pragma once
// Bytes a test lays over a compiled record: (offset, byte) pairs, little-endian as the panel
// reads them.
#include "format/compiledaddr.h"

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <utility>
#include <vector>

namespace RecordPatch {

typedef std::vector<std::pair<int, uint8_t>> bytes_t;

inline bytes_t i16(int at, int v) { return {{at, (uint8_t)v}, {at + 1, (uint8_t)(v >> 8)}}; }
inline bytes_t i32(int at, int64_t v) {
  bytes_t b;
  for (int i = 0; i < 4; ++i) b.push_back({at + i, (uint8_t)((uint64_t)v >> (8 * i))});
  return b;
}
inline bytes_t f64(int at, double v) {
  uint8_t raw[8];
  memcpy(raw, &v, 8);
  bytes_t b;
  for (int i = 0; i < 8; ++i) b.push_back({at + i, raw[i]});
  return b;
}
// An internal address: device 'B' or 'W', its number and word count.
inline bytes_t addr(int at, char device, uint32_t number, int words = 1) {
  bytes_t b = {{at + CADDR_CONNECTION, 0}, {at + CADDR_DEVICE, (uint8_t)device}, {at + CADDR_WORDS, (uint8_t)words}};
  bytes_t n = i32(at + CADDR_NUMBER, number);
  b.insert(b.end(), n.begin(), n.end());
  return b;
}
inline bytes_t join(std::initializer_list<bytes_t> parts) {
  bytes_t all;
  for (const bytes_t &p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}
inline void add(bytes_t &to, const bytes_t &b) { to.insert(to.end(), b.begin(), b.end()); }

} // namespace RecordPatch
