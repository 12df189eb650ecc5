#pragma once
// A test program's entry point. Alone, a test is a program of its own; in its folder's test
// program (VTL_TEST_GROUPED) it is registered under its source file's name, which the
// program's first argument picks.

#include "controls/controlkinds.h"

using VtlTestMain = int (*)(int argc, char **argv);

// Registers under the base name of the source path (tst_foo for .../tst_foo.cpp).
bool vtlRegisterTest(const char *sourcePath, VtlTestMain main);

#ifdef VTL_TEST_GROUPED
#define VTL_TEST_ENTRY(function) \
    [[maybe_unused]] static const bool vtlTestRegistered_##function = vtlRegisterTest(__FILE__, function);
#else
#define VTL_TEST_ENTRY(function) \
    int main(int argc, char **argv) \
    { \
        ControlKinds::registerAll(); \
        return function(argc, argv); \
    }
#endif
