/*
 * Hands the shell a constant model with raw pictures; shell_main's result becomes the exit code.
 */
#include "simulator/shell/shell.h"

int main() {
  static const sim_model model = {"PanelRun_043", 43, 480, 480, 308, PICTURES_RAW};
  return shell_main(&model);
}
