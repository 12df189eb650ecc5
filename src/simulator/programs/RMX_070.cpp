/*
 * Enters the shell with a constant compressed-picture model and returns its result.
 */
#include "simulator/shell/shell.h"

int main() {
  static const sim_model model = {"RMX_070", 70, 800, 800, 516, PICTURES_COMPRESSED};
  return shell_main(&model);
}
