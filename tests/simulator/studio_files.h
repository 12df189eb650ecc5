// Compiled files of compile/ written by the studio's own writers, for the runtime's tests:
// the two sides share the layouts of src/format/, and the runtime is tested on what the
// studio really writes. Plain C++ here; the studio (Qt) stays inside studio_files.cpp.
#pragma once
#include <stdint.h>

#include <string>
#include <vector>

struct studio_link {
  std::string maker = "SIEMENS";
  std::string protocol = "Siemens_S7_200";
  int max_words = 40;  // words a request
  int cycle = 5;       // polling interval
  int baud = 9600;
};

// A data transmission as the settings dialog leaves it: internal addresses as typed
// ("LB5", "LW100", "RWI3").
struct studio_data_trans {
  int data_type = 1;  // 0 bits, 1 words, 2 double words
  int length = 1;
  int trigger = 0;    // 0 timed, 1 on the trigger bit
  int interval = 1;
  std::string trigger_addr = "LB0", source = "LW0", target = "LW0";
};

// The project's bit alarms (one per bit from the first address) and condition alarms
// (one value a word from the first word; limits of the four levels, "" leaves a level off).
struct studio_bit_alarms {
  int mode = 0;  // 0 bits, 1 bits of words, 2 a number
  std::string first = "LB0";
  int count = 0;
  std::string text = "bit alarm";  // alarm n gets this text and its number
};
struct studio_cond_alarm {
  int data_type = 0;
  std::string limits[4];
  std::string text = "cond alarm";
};
struct studio_alarms {
  studio_bit_alarms bits;
  std::string cond_first = "LW0";
  std::vector<studio_cond_alarm> cond;
};

// The project's data collection as its settings dialog leaves it.
struct studio_collect {
  bool enabled = true;
  int trigger = 0;      // 0 periodic, 1 trigger bit, 2 clock
  int period = 0;
  int minutes = 1;
  bool full_stop = false;
  bool notice = false;
  int percent = 90;
  int capacity = 100;
  std::string trigger_addr = "LB0", source = "LW0", notice_addr = "LB1";
  std::vector<int> channel_types;  // one channel a type (0 and 2 one word, others two)
};

// The project's recipe set: names and the values of each recipe as typed.
struct studio_recipe {
  int data_type = 0;  // 0 and 2 one word a value, 1, 3 and 4 two
  int values = 4;
  bool download = false, upload = false;
  std::string target = "LW0", source = "LW0";
  std::vector<std::string> names;
  std::vector<std::vector<std::string>> rows;
};

struct studio_project {
  int screens = 1;            // scenes, named "screen 0", "screen 1", ...
  int start_screen = 0;       // a number beyond the scenes names none
  bool start_logo = false;
  bool portrait = false;
  int languages = 1;
  std::vector<studio_link> links = {studio_link()};  // COM1, COM2
  std::vector<studio_data_trans> data_trans;          // written into compile/Curve.dat
  studio_alarms alarms;
  std::vector<studio_collect> collect;  // at most the first is compiled
  std::vector<studio_recipe> recipes;   // at most the first is compiled
};

// The system files (SysPara.dat, AlarmPara.dat, AlarmMuti.dat, ...) as the studio's
// system-file compile writes them into compile/ of the current directory; false when the
// compile failed.
bool studio_write_system_files(const studio_project &project);
// The data-transmission records the studio's system-file compile makes of the project
// (120 bytes each), without writing anything.
std::vector<uint8_t> studio_data_trans_records(const studio_project &project);
// The studio's SysPara.dat of the project, without writing anything.
std::vector<uint8_t> studio_syspara(const studio_project &project);

// The ink of one character as the named face draws it at pixelSize, cropped to its
// bounding box: rows of '#' and '.', empty when the face does not resolve or draws nothing.
std::vector<std::string> face_ink(const char *family, int pixel_size, uint32_t ucs4);

// The 640-byte record the studio's number display compiles when it shows internal word
// LW word as data type type (format/datadisplay.h's codes).
std::vector<uint8_t> studio_number_display_record(int type, uint32_t word);
