// A small test runner for the headless panel runtime: each test gets a fresh runtime, kit
// and kernel, virtual time, a fixed panel clock and its own temporary program folder.
#pragma once
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "simulator/kernel/os_kernel.h"
#include "simulator/runtime/rt_state.h"

// Each test file keeps a registry of its own: the files of one test program run apart.
namespace {

struct sim_test {
  const char *name;
  void (*fn)();
};

// The list is a function-local static, so it is built on the first call. Registrations run as
// static initialisers before main, and a namespace-scope vector defined elsewhere might not exist
// yet at that point.
std::vector<sim_test> &sim_tests() {
  static std::vector<sim_test> tests;
  return tests;
}

static int g_failures_in_test = 0;

struct sim_register {
  sim_register(const char *name, void (*fn)()) { sim_tests().push_back({name, fn}); }
};

} // namespace

// The forward declaration lets the registration object take the function's address before the body
// that follows the macro. Tests therefore run in the order they stand in the file, and the name is
// also the text the command-line filter searches.
#define SIM_TEST(name)                                     \
  static void name();                                      \
  static sim_register name##_registration(#name, name);   \
  static void name()

// A failed check is counted and the test carries on, so a test that can't continue has to return
// by itself.
#define CHECK(cond)                                                                \
  do {                                                                             \
    if (!(cond)) {                                                                 \
      fprintf(stderr, "  %s:%d: CHECK failed: %s\n", __FILE__, __LINE__, #cond);   \
      ++g_failures_in_test;                                                        \
    }                                                                              \
  } while (0)

// Each operand is evaluated once and cast to long long, so fractions are dropped: 2.7 and 2
// compare equal.
#define CHECK_EQ(a, b)                                                                          \
  do {                                                                                          \
    long long _a = (long long)(a), _b = (long long)(b);                                         \
    if (_a != _b) {                                                                             \
      fprintf(stderr, "  %s:%d: %s == %s failed: %lld != %lld (0x%llx != 0x%llx)\n", __FILE__, \
              __LINE__, #a, #b, _a, _b, _a, _b);                                                \
      ++g_failures_in_test;                                                                     \
    }                                                                                           \
  } while (0)

static std::string g_base_dir;

static void fixture_clock(panel_clock_t *c) {
  c->second = 30;
  c->minute = 15;
  c->hour = 10;
  c->weekday = 3;
  c->day = 16;
  c->month = 12;
  c->year = 2026;
}

static uint32_t fixture_ms() { return 123456; }

// A fresh program folder with an empty compile/ and Firmware/.
static std::string fresh_folder() {
  // mkdtemp replaces the X's in place, so this must be a writable array, and the result points
  // into it. The path is copied to a string before the array goes out of scope.
  char tmpl[] = "/tmp/vtlsim.XXXXXX";
  char *dir = mkdtemp(tmpl);
  if (!dir) abort();
  std::string d = dir;
  mkdir((d + "/compile").c_str(), 0755);
  mkdir((d + "/Firmware").c_str(), 0755);
  if (chdir(d.c_str()) != 0) abort();
  return d;
}

// The folder must already exist, otherwise the open fails and the program aborts. A length of 0
// leaves an empty file and never touches data.
static void write_file(const std::string &relative, const void *data, size_t len) {
  FILE *f = fopen(relative.c_str(), "wb");
  if (!f) abort();
  if (len) fwrite(data, 1, len, f);
  fclose(f);
}

static void write_file(const std::string &relative, const std::vector<uint8_t> &data) {
  write_file(relative, data.data(), data.size());
}

static void remove_tree(const std::string &dir) {
  std::string cmd = "rm -rf '" + dir + "'";
  if (system(cmd.c_str()) != 0) fprintf(stderr, "  could not remove %s\n", dir.c_str());
}

static int sim_run_all(int argc, char **argv) {
  int passed = 0, failed = 0;
  char cwd[4096];
  if (!getcwd(cwd, sizeof cwd)) return 1;
  g_base_dir = cwd;
  for (const sim_test &t : sim_tests()) {
    // The first argument is a case-sensitive substring: "popup" runs each test whose name contains
    // it.
    if (argc > 1 && strstr(t.name, argv[1]) == nullptr) continue;
    rt_reset();
    os_set_virtual_time(1);
    startup_set_clock_source(fixture_clock);
    startup_set_ms_source(fixture_ms);
    sim_set_model(sim_model_by_name("RMX_043"));
    std::string dir = fresh_folder();
    g_failures_in_test = 0;
    t.fn();
    // The working directory moves back before the temporary folder is deleted. g_base_dir comes
    // from getcwd and is absolute, so this works even if the test changed directory.
    if (chdir(g_base_dir.c_str()) != 0) return 1;
    remove_tree(dir);
    if (g_failures_in_test) {
      ++failed;
      fprintf(stderr, "FAIL %s\n", t.name);
    } else {
      ++passed;
      fprintf(stderr, "PASS %s\n", t.name);
    }
  }
  rt_reset();
  printf("%d passed, %d failed\n", passed, failed);
  return failed ? 1 : 0;
}
