/*
 * Runs the shell on a constant model that takes compressed pictures.
 */
#include "simulator/shell/shell.h"

int main() {
  static const sim_model model = {"RMX_035", 35, 320, 320, 276, PICTURES_COMPRESSED};
  return shell_main(&model);
}
