/*
 * Keeps a fixed table of panel models and a pointer to the current one, at first the second entry;
 * setting null is ignored, and a model set is not copied, so it must outlive its use.
 */
#include "simulator/runtime/rt_config.h"

#include <string.h>

namespace {

const sim_model kModels[] = {
    {"RMX_035", 35, 320, 320, 276, PICTURES_COMPRESSED},
    {"RMX_043", 43, 480, 480, 308, PICTURES_COMPRESSED},
    {"RMX_070", 70, 800, 800, 516, PICTURES_COMPRESSED},
    {"PanelRun_043", 43, 480, 480, 308, PICTURES_RAW},
    {"PanelRun_070", 70, 800, 800, 516, PICTURES_RAW},
};

const sim_model *current = &kModels[1];

}  // namespace

const sim_model *sim_current_model(void) { return current; }

void sim_set_model(const sim_model *model) {
  if (model) current = model;
}

const sim_model *sim_model_by_name(const char *name) {
  for (const sim_model &m : kModels)
    if (name && strcmp(m.name, name) == 0) return &m;
  return nullptr;
}
