#pragma once
// One fuzz target: the reader it feeds (LLVMFuzzerTestOneInput) and the seed inputs it
// starts from, made by the studio's own writers. Built with libFuzzer where the compiler is
// clang and VTL_FUZZ is on; otherwise linked to replaymain.cpp, which replays the seeds and
// the kept reproducers and mutates the seeds for a bounded time.
#include <QByteArray>
#include <QList>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace FuzzTarget {
// The target's name: its reproducers live in tests/fuzz/regressions/<name>/.
extern const char *const name;
QList<QByteArray> seeds();
// Makes the application and the program folder the readers expect; once per process.
void setUp();
} // namespace FuzzTarget
