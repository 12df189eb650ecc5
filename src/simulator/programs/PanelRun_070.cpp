/*
 * Runs the shell on its own constant raw-picture model until shell_main returns.
 */
#include "simulator/shell/shell.h"

int main() {
  static const sim_model model = {"PanelRun_070", 70, 800, 800, 516, PICTURES_RAW};
  return shell_main(&model);
}
