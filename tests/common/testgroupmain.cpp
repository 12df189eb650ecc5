// The main of a folder's test program: runs the test its first argument names.
#include "common/testentry.h"

#include "controls/controlkinds.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace {

std::map<std::string, VtlTestMain> &registry()
{
    static std::map<std::string, VtlTestMain> tests;
    return tests;
}

// A test that starts its own program again (with the program's path and arguments of its
// own) is found through the environment.
const char *const kTestVariable = "VTL_TEST_PROGRAM";

} // namespace

bool vtlRegisterTest(const char *sourcePath, VtlTestMain main)
{
    std::string name = sourcePath;
    name = name.substr(name.find_last_of('/') + 1);
    name = name.substr(0, name.find('.'));
    return registry().emplace(name, main).second;
}

int main(int argc, char **argv)
{
    ControlKinds::registerAll();
    if (argc > 1) {
        const auto test = registry().find(argv[1]);
        if (test != registry().end()) {
            setenv(kTestVariable, argv[1], 1);
            argv[1] = argv[0];
            return test->second(argc - 1, argv + 1);
        }
    }
    if (const char *name = getenv(kTestVariable)) {
        const auto test = registry().find(name);
        if (test != registry().end())
            return test->second(argc, argv);
    }
    fprintf(stderr, "usage: %s TEST [test arguments]\ntests:", argv[0]);
    for (const auto &test : registry())
        fprintf(stderr, " %s", test.first.c_str());
    fprintf(stderr, "\n");
    return 2;
}
