#pragma once
// A test program's entry point. Alone, a test is a program of its own; in its folder's test
// program it is registered under its name (VTL_TEST_ID), which the program's first argument picks.

using VtlTestMain = int (*)(int argc, char **argv);

bool vtlRegisterTest(const char *name, VtlTestMain main);

#ifdef VTL_TEST_ID
#define VTL_TEST_ENTRY(function) \
    [[maybe_unused]] static const bool vtlTestRegistered = vtlRegisterTest(VTL_TEST_ID, function);
#else
#define VTL_TEST_ENTRY(function) \
    int main(int argc, char **argv) { return function(argc, argv); }
#endif
