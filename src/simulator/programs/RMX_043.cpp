/*
 * Passes one constant compressed-picture model to shell_main and returns its result.
 */
#include "simulator/shell/shell.h"

int main() {
  static const sim_model model = {"RMX_043", 43, 480, 480, 308, PICTURES_COMPRESSED};
  return shell_main(&model);
}
