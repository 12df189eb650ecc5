// What a simulator program tells the runtime about the panel it stands for.
#pragma once

enum { PICTURES_RAW = 0, PICTURES_COMPRESSED = 1 };

struct sim_model {
  const char *name;   // program name, e.g. "RMX_043"
  int size_code;      // 35, 43 or 70
  int W;              // side of the square frame buffer
  int window_w;       // window size
  int window_h;
  int picture_family; // PICTURES_COMPRESSED or PICTURES_RAW
};

// The model of the program, RMX_043 until one is set.
const sim_model *sim_current_model(void);
void sim_set_model(const sim_model *model);
// The built-in model of a program name, or null.
const sim_model *sim_model_by_name(const char *name);
