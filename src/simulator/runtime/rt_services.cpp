// Services that start-up and loading call. The alarm, recipe and data collection services
// and the screen change fill in these bodies with their own.
#include <string.h>

#include "simulator/runtime/rt_state.h"




// A keypad or setup window closes an open popup window first.
void popup_window_close(void) { CloseGuiWindow(); }
void prepare_base_window(void) {
  rt.screens.screen_rebuilding = 1;
  refresh_base_window();
}

void screen_change_request(int kind, int screen) {
  rt.sys.system_parameter[SP_SCREEN_REQUEST_KIND] = (uint8_t)kind;
  rt.sys.system_parameter[SP_SCREEN_REQUEST_SCREEN] = (uint8_t)screen;
}

namespace {

struct calibration_defaults {
  int size_code;
  int portrait;
  int32_t cross[5][2];
  int32_t coef[6];
};

const calibration_defaults kCalibration[] = {
    {35, 0, {{40, 40}, {280, 40}, {140, 100}, {40, 200}, {280, 200}}, {-11029, -125, 21201548, -177, 8869, -735855}},
    {35, 1, {{40, 40}, {200, 40}, {100, 140}, {40, 280}, {200, 280}}, {6, 17901, -1976444, 22712, 522, -1584709}},
    {43, 0, {{40, 40}, {440, 40}, {220, 116}, {40, 232}, {440, 232}}, {-16283, -174, 32588472, -1, 10437, -1568170}},
    {43, 1, {{40, 40}, {232, 40}, {116, 220}, {40, 440}, {232, 440}}, {-27, -10202, 18950850, -16841, 88, 31531174}},
    {70, 0, {{80, 80}, {720, 80}, {360, 200}, {80, 400}, {720, 400}}, {-26900, 250, 53715276, 110, 17475, -2515459}},
    {70, 1, {{80, 80}, {400, 80}, {200, 360}, {80, 720}, {400, 720}}, {-16, -17827, 32771670, -27420, -117, 53015336}},
};

}  // namespace

void set_touch_calibration_defaults(void) {
  int code = sim_current_model()->size_code, portrait = orientation_portrait();
  for (const calibration_defaults &c : kCalibration) {
    if (c.size_code != code || c.portrait != portrait) continue;
    memcpy(rt.calib.cal_cross, c.cross, sizeof rt.calib.cal_cross);
    memcpy(rt.calib.cal_coef, c.coef, sizeof c.coef);
    rt.calib.cal_coef[6] = 65536;
  }
}
