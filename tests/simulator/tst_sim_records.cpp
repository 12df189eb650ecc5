// Data collection, recipes and the PC link's prepared replies, headless, from the
// Collect.dat and Recipe.dat the studio's system-file compile writes.
#include "common/panelfinger.h"
#include "format/collect.h"
#include "format/macrofiles.h"
#include "format/recipe.h"
#include "common/testentry.h"
#include "simulator/simfixture.h"

namespace {

void boot_project(const studio_project &base) {
  studio_project p = base;
  write_screens({fx_screen()}, 0, p);
  boot();
  os_advance(2200);  // the alarm task's warm-up lets the collection start
}

uint8_t *col() { return rt.services.collect_config; }
uint32_t samples() { return le32(col() + 24); }
uint32_t capacity() { return le32(col() + 20); }
const uint8_t *sample(uint32_t i) { return rt.controls.history + (size_t)i * (2 * col()[1] + 20); }

studio_collect three_channels() {
  studio_collect c;
  c.channel_types = {0, 1, 2};  // one, two and one word
  c.source = "LW100";
  return c;
}

}  // namespace

SIM_TEST(three_channels_sampled_every_round_with_their_time_and_words) {
  studio_project p;
  p.collect = {three_channels()};
  p.collect[0].capacity = 1234;
  boot_project(p);
  CHECK_EQ(col()[1], 4);          // words a sample: S = 28
  CHECK_EQ(capacity(), 1250u);    // raised to whole pages of 50
  for (int k = 0; k < 4; ++k) rt.memory.internal_words_w[100 + k] = (uint16_t)(0x1111 * (k + 1));
  const uint32_t before = samples();
  os_advance(1000);  // ten housekeeping rounds, a sample each (period 0)
  CHECK_EQ(samples() - before, 10u);
  const uint8_t *s = sample(samples() - 1);
  CHECK(std::string((const char *)s, 10) == "2026/12/16");
  CHECK(std::string((const char *)s + 10, 8) == "10:15:30");
  CHECK_EQ(s[20], 0x11);
  CHECK_EQ(s[21], 0x11);
  CHECK_EQ(s[26], 0x44);
  CHECK_EQ(s[27], 0x44);
}

// A collection from a PLC: each reply to the collection's read is a sample of its words, in
// the order they came; a reply short of its words samples what it holds, the words that did
// not come as 0, never the bytes an earlier reply left behind.
SIM_TEST(a_collection_from_a_plc_samples_only_the_words_that_came) {
  studio_project p;
  p.collect = {three_channels()};
  p.links.clear();
  write_screens({fx_screen()}, 0, p);
  startup_init();
  uint8_t *src = col() + COLLECT_SOURCE_ADDR;
  src[CADDR_CONNECTION] = 1;
  src[CADDR_DEVICE] = 'D';
  put_le32(src + CADDR_NUMBER, 200);
  rt.sys.com_config[0][COM_PROTOCOL] = 5;
  com_port_state &port = rt.comm.port[0];
  const struct {
    std::vector<uint8_t> rx;
    uint16_t words[4];
  } replies[] = {{{0x11, 0x11, 0x22, 0x22, 0x33, 0x33, 0x44, 0x44}, {0x1111, 0x2222, 0x3333, 0x4444}},
                 {{0x0A, 0x0A, 0x0B, 0x0B}, {0x0A0A, 0x0B0B, 0, 0}},
                 {{0x55, 0x55, 0x66, 0x66, 0x77, 0x77, 0x88, 0x88}, {0x5555, 0x6666, 0x7777, 0x8888}}};
  uint32_t n = samples();
  for (const auto &r : replies) {
    collect_port_request(0);
    CHECK_EQ(port.address, 200);
    CHECK_EQ(port.words, 4);
    memcpy(port.rx, r.rx.data(), r.rx.size());
    port.received = (uint16_t)r.rx.size();
    reply_dispatch(0);
    CHECK_EQ(samples(), ++n);
    const uint8_t *s = sample(samples() - 1);
    for (int k = 0; k < 4; ++k) CHECK_EQ(s[20 + 2 * k] | s[21 + 2 * k] << 8, r.words[k]);
  }
}

SIM_TEST(a_periodic_trigger_counts_its_period_in_rounds) {
  studio_project p;
  p.collect = {three_channels()};
  p.collect[0].period = 1;  // 9 x 120 >= 1000: the tenth round samples
  boot_project(p);
  const uint32_t before = samples();
  os_advance(3000);
  CHECK_EQ(samples() - before, 3u);
}

SIM_TEST(a_full_buffer_stops_or_drops_its_oldest_and_raises_the_notice) {
  struct row {
    bool stop;
    uint32_t first_kept;
  } rows[] = {{true, 0}, {false, 10}};
  for (const row &r : rows) {
    if (!r.stop) {  // a second runtime from program start
      rt_reset();
      os_set_virtual_time(1);
      startup_set_clock_source(fixture_clock);
      startup_set_ms_source(fixture_ms);
      sim_set_model(sim_model_by_name("RMX_043"));
    }
    studio_project p;
    p.collect = {three_channels()};
    p.collect[0].capacity = 50;
    p.collect[0].trigger = 1;  // only on the bit: the test samples by hand
    p.collect[0].full_stop = r.stop;
    p.collect[0].notice = true;
    p.collect[0].percent = 50;
    p.collect[0].notice_addr = "LB7";
    boot_project(p);
    for (uint32_t i = 0; i < 60; ++i) {
      rt.memory.internal_words_w[100] = (uint16_t)i;
      if (i == 24) CHECK_EQ(rt.memory.internal_bits[7], 0);
      if (!(r.stop && samples() >= capacity())) collect_sample_internal();
      if (i == 24) CHECK_EQ(rt.memory.internal_bits[7], 1);  // at 25 of 50
    }
    CHECK_EQ(samples(), 50u);
    CHECK_EQ(le16(sample(0) + 20), r.first_kept);
    CHECK_EQ(rt.collect.stagings, 1u);  // the 50th sample staged the whole buffer
    // the trigger check itself takes no sample once a stopping buffer is full
    rt.memory.internal_bits[0] = 1;
    os_advance(300);
    CHECK_EQ(samples(), 50u);
  }
}

SIM_TEST(one_limit_for_capacity_and_buffer_with_many_channels) {
  studio_project p;
  studio_collect c;
  c.channel_types.assign(32, 1);  // 64 words: S = 148
  c.capacity = 100000;
  c.trigger = 1;
  c.notice = true;
  c.percent = 100;
  c.notice_addr = "LB7";
  p.collect = {c};
  boot_project(p);
  CHECK_EQ(capacity(), 511900u / 148u);
  for (uint32_t i = 0; i < capacity(); ++i) collect_sample_internal();
  CHECK_EQ(samples(), capacity());
  CHECK_EQ(rt.memory.internal_bits[7], 1);  // the fill notice fires at a reachable count
  collect_sample_internal();
  CHECK_EQ(samples(), capacity());
}

SIM_TEST(a_rising_trigger_bit_that_stays_samples_once) {
  studio_project p;
  p.collect = {three_channels()};
  p.collect[0].trigger = 1;
  p.collect[0].trigger_addr = "LB3";
  boot_project(p);
  CHECK_EQ(samples(), 0u);
  rt.memory.internal_bits[3] = 1;
  os_advance(1000);
  CHECK_EQ(samples(), 1u);
  rt.memory.internal_bits[3] = 0;
  os_advance(300);
  rt.memory.internal_bits[3] = 1;
  os_advance(300);
  CHECK_EQ(samples(), 2u);
}

namespace {

studio_recipe six_recipes(int data_type = 0) {
  studio_recipe r;
  r.data_type = data_type;
  r.values = 4;
  for (int i = 0; i < 6; ++i) {
    r.names.push_back("recipe" + std::to_string(i));
    std::vector<std::string> row;
    for (int k = 0; k < 4; ++k) row.push_back(std::to_string(100 * i + k));
    r.rows.push_back(row);
  }
  return r;
}

uint16_t *Z() { return rt.memory.internal_words_z; }
std::string z_text(int word, int bytes) {
  const char *p = (const char *)(Z() + word);
  return std::string(p, strnlen(p, bytes));
}

}  // namespace

SIM_TEST(writing_a_recipe_number_loads_it_once_and_saving_writes_it_back) {
  studio_project p;
  p.recipes = {six_recipes()};
  boot_project(p);
  CHECK_EQ(Z()[2981], 6);
  CHECK_EQ(Z()[1], 0);  // recipe 0 at start
  CHECK_EQ(Z()[4], 3);
  CHECK(z_text(3000, 20) == "recipe0");
  const uint32_t loads = rt.recipe.loads;
  Z()[0] = 5;
  os_advance(500);
  CHECK_EQ(rt.recipe.loads, loads + 1);
  for (int k = 0; k < 4; ++k) CHECK_EQ(Z()[1 + k], 500 + k);
  CHECK(z_text(2990, 20) == "recipe5");
  CHECK(z_text(3010 + 50, 20) == "recipe5");  // the name table
  // saving: the words go back into recipe 5 and the block is handed over
  Z()[2] = 4242;
  rt.memory.internal_bits[3992] = 1;
  os_advance(500);
  CHECK_EQ(rt.memory.internal_bits[3992], 0);
  CHECK_EQ(rt.recipe.saves, 1u);
  CHECK_EQ(le16(rt.services.recipe_block + 4104 + 2 * (5 * 4 + 1)), 4242);
  CHECK_EQ(le16(rt.file.flash_buf + 4104 + 2 * (5 * 4 + 1)), 4242);
  // a number past the recipes loads nothing
  Z()[1] = 7;
  Z()[0] = 6;
  os_advance(500);
  CHECK_EQ(rt.recipe.loads, loads + 1);
  CHECK_EQ(Z()[1], 7);
}

namespace {
// A function switch of the recipe functions at (x, 200).
fx_control recipe_switch(int x, int sub) { return fx_function_switch(x, 200, 11, sub); }
void tap(int x, int y) { PanelFinger::click(x, y, 300); }
std::vector<std::string> shown_names() {
  std::vector<std::string> names;
  for (int i = 0; i < Z()[2981] && i < 100; ++i) names.push_back(z_text(3010 + 10 * i, 20));
  return names;
}
// The first value of each recipe in the table.
std::vector<int> first_values() {
  std::vector<int> v;
  for (int i = 0; i < rt.services.recipe_block[2]; ++i) v.push_back(le16(rt.services.recipe_block + 4104 + 2 * 4 * i));
  return v;
}
}  // namespace

// Six recipes worked through the recipe functions of their switches: previous and next stop at
// the first and the last recipe, saving writes the words into the current recipe alone, the
// first, a middle and the last recipe deleted close the table over them, a delete with no
// recipe current changes nothing, and appending takes the new name and the words.
SIM_TEST(recipe_switches_step_save_delete_and_append) {
  studio_project p;
  p.recipes = {six_recipes()};
  fx_screen s;
  const int prev = 10, next = 60, save = 110, load = 160, del = 210, append = 260;
  s.controls = {recipe_switch(prev, 2), recipe_switch(next, 3), recipe_switch(save, 4),
                recipe_switch(load, 6), recipe_switch(del, 7), recipe_switch(append, 10)};
  write_screens({s}, 0, p);
  boot();
  os_advance(2200);
  auto at = [](int x) { tap(x + 20, 215); };
  at(prev);
  CHECK_EQ(Z()[0], 0);
  CHECK_EQ(Z()[1], 0);
  for (int k = 1; k <= 5; ++k) {
    at(next);
    CHECK_EQ(Z()[0], k);
    CHECK_EQ(Z()[1], 100 * k);
    CHECK_EQ(Z()[4], 100 * k + 3);
  }
  at(next);  // at the last one
  CHECK_EQ(Z()[0], 5);
  for (int k = 4; k >= 0; --k) at(prev);
  CHECK_EQ(Z()[0], 0);
  CHECK_EQ(Z()[1], 0);
  // Saving into recipe 2 alone.
  Z()[0] = 2;
  os_advance(500);
  CHECK_EQ(Z()[1], 200);
  Z()[2] = 4242;
  at(save);
  CHECK_EQ(le16(rt.services.recipe_block + 4104 + 2 * (2 * 4 + 1)), 4242);
  CHECK_EQ(le16(rt.services.recipe_block + 4104 + 2 * (1 * 4 + 1)), 101);
  CHECK_EQ(le16(rt.services.recipe_block + 4104 + 2 * (3 * 4 + 1)), 301);
  Z()[2] = 0;
  at(load);  // the saved words come back
  CHECK_EQ(Z()[2], 4242);
  // Deleting the middle one, the first one and the last one.
  at(del);
  CHECK(shown_names() == std::vector<std::string>({"recipe0", "recipe1", "recipe3", "recipe4", "recipe5"}));
  CHECK(first_values() == std::vector<int>({0, 100, 300, 400, 500}));
  Z()[0] = 0;
  os_advance(500);
  at(del);
  CHECK(shown_names() == std::vector<std::string>({"recipe1", "recipe3", "recipe4", "recipe5"}));
  CHECK(first_values() == std::vector<int>({100, 300, 400, 500}));
  Z()[0] = 3;
  os_advance(500);
  CHECK_EQ(Z()[1], 500);
  at(del);
  CHECK(shown_names() == std::vector<std::string>({"recipe1", "recipe3", "recipe4"}));
  CHECK(first_values() == std::vector<int>({100, 300, 400}));
  CHECK_EQ(le16(rt.services.recipe_block + 4104 + 2 * 4 * 3), 0);  // the freed row is cleared
  // Recipe 3 is gone: nothing is current, and another delete changes nothing.
  at(del);
  CHECK(shown_names() == std::vector<std::string>({"recipe1", "recipe3", "recipe4"}));
  // Appending takes the name typed and the words on show.
  memcpy(Z() + 2990, "fresh\0\0\0", 8);
  Z()[1] = 77;
  at(append);
  CHECK(shown_names() == std::vector<std::string>({"recipe1", "recipe3", "recipe4", "fresh"}));
  CHECK(first_values() == std::vector<int>({100, 300, 400, 77}));
  CHECK_EQ(Z()[0], 3);
}

// Upload and save from a recipe source on COM2 (D300), through its function switch: the port
// asks the source's four words, and a whole reply fills the recipe's words and saves them
// into the current recipe; a reply that comes back short fills what it holds and saves
// nothing, and the next whole reply saves.
SIM_TEST(a_recipe_upload_from_a_plc_saves_only_a_whole_reply) {
  studio_project p;
  studio_recipe r = six_recipes();
  r.upload = true;
  p.recipes = {r};
  fx_screen s;
  s.controls = {recipe_switch(10, 5)};
  write_screens({s}, 0, p);
  boot();
  rt.sys.com_config[1][COM_PROTOCOL] = 5;  // before the port task looks: it keeps running
  os_advance(2200);
  uint8_t *src = rt.services.recipe_block + RECIPE_SOURCE_ADDR;
  src[CADDR_CONNECTION] = 2;
  src[CADDR_DEVICE] = 'D';
  put_le32(src + CADDR_NUMBER, 300);
  Z()[0] = 2;
  os_advance(500);
  CHECK_EQ(Z()[1], 200);
  com_port_state &port = rt.comm.port[1];
  auto upload = [&](std::vector<uint8_t> words) {
    tap(30, 215);
    os_advance(500);
    CHECK_EQ(port.kind, REQ_RECIPE_UPLOAD);
    CHECK_EQ(port.address, 300);
    CHECK_EQ(port.words, 4);
    memcpy(port.rx, words.data(), words.size());
    port.received = (uint16_t)words.size();
    reply_dispatch(1);
  };
  auto stored = [](int k) { return le16(rt.services.recipe_block + 4104 + 2 * (2 * 4 + k)); };
  upload({0x00, 0x11, 0x00, 0x22});  // two of the four words
  CHECK_EQ(Z()[1], 0x11);
  CHECK_EQ(Z()[2], 0x22);
  CHECK_EQ(Z()[3], 202);
  for (int k = 0; k < 4; ++k) CHECK_EQ(stored(k), 200 + k);
  upload({0x00, 0x31, 0x00, 0x32, 0x00, 0x33, 0x00, 0x34});
  for (int k = 0; k < 4; ++k) {
    CHECK_EQ(Z()[1 + k], 0x31 + k);
    CHECK_EQ(stored(k), 0x31 + k);
  }
  CHECK_EQ(le16(rt.services.recipe_block + 4104 + 2 * (1 * 4)), 100);  // the others stay
}

SIM_TEST(two_word_recipes_fill_from_z2) {
  studio_project p;
  p.recipes = {six_recipes(1)};
  boot_project(p);
  Z()[1] = 0xABCD;
  Z()[0] = 2;
  os_advance(500);
  CHECK_EQ(Z()[1], 0xABCD);
  CHECK_EQ(Z()[2], 200);  // low word first
  CHECK_EQ(Z()[3], 0);
  CHECK_EQ(Z()[8], 203);
}

SIM_TEST(appending_takes_the_new_name_and_is_refused_when_the_table_is_full) {
  studio_project p;
  studio_recipe r = six_recipes();
  r.names.resize(3);
  r.rows.resize(3);
  p.recipes = {r};
  boot_project(p);
  memcpy(Z() + 2990, "fresh\0\0\0", 8);
  Z()[1] = 77;
  CHECK(recipe_append_from_memory());
  CHECK_EQ(Z()[0], 3);
  CHECK_EQ(Z()[2981], 4);
  CHECK_EQ(rt.services.recipe_block[2], 4);
  CHECK(z_text(3010 + 30, 20) == "fresh");
  CHECK_EQ(le16(rt.services.recipe_block + 4104 + 2 * 12), 77);
  // 200 names
  rt.services.recipe_block[2] = 200;
  CHECK(!recipe_append_from_memory());
  CHECK_EQ(rt.services.recipe_block[2], 200);
  // or no room in the 102400 data words: 1024 words a recipe hold 100 recipes
  put_le16(rt.services.recipe_block + 8, 1024);
  rt.services.recipe_block[2] = 100;
  CHECK(!recipe_append_from_memory());
  CHECK_EQ(rt.services.recipe_block[2], 100);
}

SIM_TEST(a_recipe_download_to_internal_words) {
  studio_project p;
  studio_recipe r = six_recipes();
  r.download = true;
  r.target = "LW200";
  p.recipes = {r};
  boot_project(p);
  Z()[0] = 4;
  os_advance(500);
  rt.memory.internal_bits[3990] = 1;
  os_advance(500);
  for (int k = 0; k < 4; ++k) CHECK_EQ(rt.memory.internal_words_w[200 + k], 400 + k);
}

// PLC control entry 1 chooses the recipe by its word: the recipe is loaded and its number
// reported, up to the last recipe and not one past it; the report stays when a switch is
// touched afterwards.
SIM_TEST(plc_control_entry_1_chooses_the_recipe_and_reports_it) {
  studio_project p;
  p.recipes = {six_recipes()};
  fx_screen s;
  fx_control bit = {KIND_SWITCH, 100, 100, 40, 30, {0x07E0, 0xF800}};
  bit.bytes = {{CTL_SWITCH_FUNCTION, CTL_SWITCH_FN_BIT}, {CTL_SWITCH_BIT_OPERATION, 2},  // momentary
               {CTL_SWITCH_BIT_ADDR + CADDR_DEVICE, 'B'}, {CTL_SWITCH_BIT_ADDR + CADDR_WORDS, 1},
               {CTL_SWITCH_BIT_ADDR + CADDR_NUMBER, 40}};
  s.controls = {bit};
  write_screens({s}, 0, p);
  boot();
  os_advance(2200);
  uint8_t *e = rt.sys.plc_control + SYSPARA_ENTRY_SIZE;
  e[0] = 1;
  e[SYSPARA_ENTRY_ADDR + CADDR_DEVICE] = 'W';
  e[SYSPARA_ENTRY_ADDR + CADDR_WORDS] = 1;
  put_le32(e + SYSPARA_ENTRY_ADDR + CADDR_NUMBER, 310);
  uint8_t *report = rt.sys.reports + REPORT_RECIPE * SYSPARA_ENTRY_SIZE;
  report[0] = 1;
  report[SYSPARA_ENTRY_ADDR + CADDR_DEVICE] = 'W';
  put_le32(report + SYSPARA_ENTRY_ADDR + CADDR_NUMBER, 320);
  uint16_t *W = rt.memory.internal_words_w;
  const struct {
    uint16_t chosen;
    int current;  // the recipe then current
  } steps[] = {{3, 3}, {5, 5}, {6, 5}, {2, 2}, {200, 2}, {4, 4}};
  for (const auto &st : steps) {
    W[310] = st.chosen;
    os_advance(500);
    gui_pointer_state down = {110, 110, 1}, up = {-1, -1, 0};
    gui_store_pointer(&down);
    os_advance(25);
    gui_store_pointer(&up);
    os_advance(300);
    if (Z()[0] != st.current || Z()[1] != 100 * st.current || W[320] != st.current) {
      fprintf(stderr, "  %d chosen: recipe %d, Z1 %d, reported %d\n", st.chosen, Z()[0], Z()[1], W[320]);
      CHECK(false);
    }
  }
}

SIM_TEST(plc_control_entry_2_sends_the_current_recipe_when_it_turns_1) {
  studio_project p;
  studio_recipe r = six_recipes();
  r.download = true;
  r.target = "LW200";
  p.recipes = {r};
  boot_project(p);
  Z()[0] = 4;
  os_advance(500);
  // Entry 2 (bytes 80..119 of the PLC control entries) watches LW300.
  uint8_t *e = rt.sys.plc_control + 80;
  e[0] = 1;
  e[4 + CADDR_CONNECTION] = 0;
  e[4 + CADDR_DEVICE] = 'W';
  e[4 + CADDR_WORDS] = 1;
  put_le32(e + 4 + CADDR_NUMBER, 300);
  uint16_t *W = rt.memory.internal_words_w;
  struct step {
    uint16_t value;
    bool sends;
  } steps[] = {{1, true}, {1, false}, {2, false}, {0, false}, {1, true}};
  for (const step &st : steps) {
    for (int k = 0; k < 4; ++k) W[200 + k] = 0;
    W[300] = st.value;
    os_advance(500);
    for (int k = 0; k < 4; ++k) CHECK_EQ(W[200 + k], st.sends ? 400 + k : 0);
  }
}

namespace {

std::vector<uint8_t> sent() {
  return std::vector<uint8_t>(rt.pclink.send, rt.pclink.send + rt.pclink.send_length);
}

}  // namespace

SIM_TEST(the_pc_link_prepares_its_replies) {
  boot_project(studio_project());
  rt.pclink.state = 3;
  os_advance(400);
  const std::vector<uint8_t> version = {0x00, 0x00, 0x00, 0x71, 0x01, 0x02, 0x03, 0x04, '2', '0', '1', '5',
                                        '0', '7', '1', '3', 0x00, 0x00, 0x00, 'A', 0x00, 0x00, 0x00, 0x00};
  CHECK(sent() == version);
  CHECK_EQ(rt.pclink.state, 0);
  rt.pclink.state = 4;
  os_advance(400);
  CHECK_EQ(sent().size(), 24u);
  CHECK(std::string((const char *)rt.pclink.send) == "Version:113-2019.06.11");
  rt.pclink.state = 8;
  os_advance(400);
  CHECK_EQ(sent().size(), 24u);
  CHECK_EQ(sent()[1], 0x01);
  CHECK_EQ(sent()[19], 'A');
  rt.pclink.state = 2;  // no upload password
  os_advance(400);
  CHECK_EQ(sent().size(), 32u);
  CHECK(std::string((const char *)rt.pclink.send) == "VTLNOPASSWORDTolp");
  CHECK_EQ(rt.pclink.state, 5);
  rt.pclink.recipe_upload = 1;  // recipes off
  os_advance(800);
  CHECK_EQ(sent().size(), 13u);
  CHECK(std::string((const char *)rt.pclink.send, 13) == "NORECIPEYDATA");
}

SIM_TEST(the_recipe_table_uploads_in_chunks_ending_inside_the_block) {
  studio_project p;
  p.recipes = {six_recipes()};
  boot_project(p);
  memset(rt.services.recipe_block + RECIPE_FILE_SIZE - 8, 0x5A, 8);
  rt.pclink.recipe_upload = 1;
  os_advance(800);
  CHECK_EQ(rt.pclink.chunks_sent, 6529u);
  CHECK(std::string((const char *)rt.pclink.send, 20) == "RECIPEDATAFINISH1234");
  for (int i = 0; i < 8; ++i) CHECK_EQ(rt.pclink.chunk[i], 0x5A);
  for (int i = 8; i < 32; ++i) CHECK_EQ(rt.pclink.chunk[i], 0);
}

SIM_TEST(the_history_image_of_three_samples_is_zero_filled) {
  studio_project p;
  p.collect = {three_channels()};
  p.collect[0].trigger = 1;
  boot_project(p);
  for (int i = 0; i < 3; ++i) collect_sample_internal();
  memset(rt.pclink.history_image, 0xAA, 4096);
  const uint32_t length = pclink_history_image();
  const uint8_t *img = rt.pclink.history_image;
  CHECK_EQ(length, 2304u);
  CHECK_EQ(be32(img), 2304u);
  CHECK_EQ(be32(img + 4), 3u);
  CHECK_EQ(img[11], 4);
  CHECK_EQ(img[12], 0xFF);  // internal source: no port
  CHECK_EQ(be32(img + 13), 84u);
  CHECK_EQ(img[8], 0);
  CHECK_EQ(img[21], 0);
  CHECK_EQ(img[32 + 6], 1);  // Collect.dat's enabled byte
  CHECK(std::string((const char *)img + 2176, 20) == "HISTORYDATAFINISH123");
  CHECK_EQ(img[2048 + 84], 0);
  CHECK_EQ(img[2175], 0);
  CHECK_EQ(img[2303], 0);
}

SIM_TEST(with_no_macro_configured_the_macro_task_ends_itself) {
  boot_project(studio_project());
  CHECK(!os_task_exists((uint8_t)startup_task_priority(20)));  // the macro task
  CHECK_EQ(macro_count(), 0);
  CHECK_EQ(rt.macro.rounds, 0u);
}

SIM_TEST(a_screen_macro_with_a_run_limit_of_3_and_rate_5) {
  fx_screen s;
  fx_control call{KIND_MACRO, 0, 0, 0, 0, {}};  // bytes 4-11 are the call's own
  call.bytes = {{20, 5}, {24, 3}};  // rate 5 rounds, at most 3 runs, macro 0, always
  s.controls = {call};
  write_screens({s});
  boot();
  os_advance(300);
  rt.macro.header[0] = 1;  // one macro without variables, enabled
  rt.macro.enabled = 1;
  runtime_control &c = rt.screens.control[0];
  CHECK_EQ(c.kind, KIND_MACRO);
  int starts = 0;
  for (int round = 0; round < 100; ++round) {
    const uint8_t before = rt.macro.header[2];
    macro_round();
    if (before != MACRO_RUN && rt.macro.header[2] == MACRO_RUN) {
      ++starts;
      CHECK_EQ(round % 5, 0);  // every fifth round after the init round
    }
  }
  CHECK_EQ(starts, 3);
  CHECK_EQ(le32s(c.rec + 8), 3);
}

SIM_TEST(macro_reads_are_queued_once_and_at_most_1000) {
  boot_project(studio_project());
  uint8_t *v = rt.macro.entries[0] + 4;
  rt.macro.entries[0][2] = 1;
  v[CADDR_CONNECTION] = 1;
  v[CADDR_DEVICE] = 'D';
  v[CADDR_STATION] = 1;
  v[CADDR_WORDS] = 1;
  put_le32(v + CADDR_NUMBER, 100);
  CHECK(macro_queue_read(0, 0, 0));
  CHECK(!macro_queue_read(0, 0, 0));  // the same address for the same macro
  for (int a = 1; a < 1000; ++a) {
    put_le32(v + CADDR_NUMBER, 100 + a);
    CHECK(macro_queue_read(0, 0, 0));
  }
  put_le32(v + CADDR_NUMBER, 5000);
  CHECK(!macro_queue_read(0, 0, 0));
  CHECK_EQ(rt.macro.queue_count[0], 1000);
}

namespace {

// Variable k of macro 0 on a port: device, address, data type (0 bit, 1 s16, 4 u32 ...).
void macro_var(int k, int connection, char device, int32_t address, int type, int words = 1) {
  uint8_t *v = rt.macro.entries[0] + 4 + CADDR_SIZE * k;
  memset(v, 0, CADDR_SIZE);
  v[CADDR_CONNECTION] = (uint8_t)connection;
  v[CADDR_DEVICE] = (uint8_t)device;
  v[CADDR_WORDS] = (uint8_t)words;
  v[MACRO_VAR_TYPE] = (uint8_t)type;
  put_le32(v + CADDR_NUMBER, (uint32_t)address);
  if (rt.macro.entries[0][2] < k + 1) rt.macro.entries[0][2] = (uint8_t)(k + 1);
}
double macro_value(int k) { return le_double(rt.macro.entries[0] + 4 + CADDR_SIZE * k + CADDR_VALUE); }

// One poll row of the port, so that macro reads have polls to alternate with.
void one_poll_row(int port) {
  rt.comm.polling_list[0] = addr_entry{'D', (uint8_t)(port + 1), 0, 0, 1, 500};
  rt.comm.polling_count = 1;
}

void answer(int port, std::vector<uint8_t> bytes) {
  com_port_state &p = rt.comm.port[port];
  memcpy(p.rx, bytes.data(), bytes.size());
  p.received = (uint16_t)bytes.size();
  reply_dispatch(port);
}

}  // namespace

SIM_TEST(macro_reads_alternate_with_polls_and_their_replies_fill_the_variables) {
  startup_init();
  rt.sys.com_config[0][COM_PROTOCOL] = 5;
  rt.macro.header[0] = 1;
  macro_var(0, 1, 'D', 100, 1);     // s16
  macro_var(1, 1, 'D', 101, 4, 2);  // u32, two words
  macro_var(2, 1, 'M', 13, 0);      // a bit, asked from bit 8
  for (int k = 0; k < 3; ++k) CHECK(macro_queue_read(0, 0, k));
  rt.macro.entries[0][1] = 3;
  one_poll_row(0);
  com_port_state &p = rt.comm.port[0];
  struct turn {
    char device;
    int32_t address;
    int words;
    std::vector<uint8_t> reply;  // empty: a poll, not answered as a macro read
  };
  const turn turns[] = {
      {'D', 100, 1, {0xFF, 0xFE}},
      {'D', 500, 1, {}},
      {'D', 101, 2, {0x00, 0x02, 0x00, 0x01}},
      {'D', 500, 1, {}},
      {'M', 8, 1, {0x20}},
  };
  for (const turn &t : turns) {
    com_poll_next(0);
    CHECK_EQ(p.device, t.device);
    CHECK_EQ(p.address, t.address);
    CHECK_EQ(p.words, t.words);
    if (!t.reply.empty()) answer(0, t.reply);
  }
  CHECK(macro_value(0) == -2);
  CHECK(macro_value(1) == 0x10002);
  CHECK(macro_value(2) == 1);  // bit 13: bit 5 from bit 8
  CHECK_EQ(rt.macro.queue_count[0], 0);
  CHECK_EQ(rt.macro.entries[0][1], 0);
  CHECK_EQ(rt.macro.entries[0][0], 1);  // values complete
  // A poll's reply is not taken for a macro read that waits, even of the same block.
  macro_var(0, 1, 'D', 500, 2);
  CHECK(macro_queue_read(0, 0, 0));
  com_poll_next(0);  // a poll's turn
  com_poll_next(0);  // the macro read's turn: D500 asked and left unanswered
  CHECK_EQ(rt.macro.reading[0], 1);
  com_poll_next(0);  // the poll of D500
  CHECK_EQ(p.address, 500);
  answer(0, {0x00, 0x09});
  CHECK_EQ(rt.macro.queue_count[0], 1);
  CHECK(macro_value(0) == 0);
  // COM1 asks it again; a reply of a block without it leaves it queued.
  com_poll_next(0);
  CHECK_EQ(p.address, 500);
  p.address = 400;
  answer(0, {0x00, 0x09});
  CHECK_EQ(rt.macro.queue_count[0], 1);
  CHECK(macro_value(0) == 0);
}

// Macro reads of one station on both ports: COM1 asks it as the replacement words give it,
// COM2 as it is, and each port's reply fills its own port's variable alone.
SIM_TEST(macro_reads_on_two_ports_ask_their_own_stations) {
  startup_init();
  for (int port = 0; port < 2; ++port) {
    rt.sys.com_config[port][COM_PROTOCOL] = 5;
    rt.sys.com_config[port][COM_MULTI_DEVICE] = 1;
    rt.sys.station_table[port][0] = 7;  // entries 256 + 7 and 256 + 4
    rt.sys.station_table[port][1] = 1;
    rt.sys.station_table[port][2] = 4;
    rt.sys.station_table[port][3] = 1;
    rt.sys.station_table[port][128] = 2;
  }
  rt.memory.internal_words_w[3800] = 111;
  rt.memory.internal_words_w[3802] = 9;
  rt.macro.header[0] = 1;
  macro_var(0, 1, 'D', 100, 1);
  macro_var(1, 2, 'D', 100, 1);
  for (int k = 0; k < 2; ++k) rt.macro.entries[0][4 + CADDR_SIZE * k + CADDR_STATION] = 4;
  CHECK(macro_queue_read(0, 0, 0));
  CHECK(macro_queue_read(1, 0, 1));
  rt.comm.polling_list[0] = addr_entry{'D', 1, 0, 0, 1, 500};
  rt.comm.polling_list[1] = addr_entry{'D', 2, 0, 0, 1, 500};
  rt.comm.polling_count = 2;
  com_poll_next(0);
  com_poll_next(1);
  CHECK_EQ(rt.comm.port[0].address, 100);
  CHECK_EQ(rt.comm.port[0].station, 9);
  CHECK_EQ(rt.comm.port[1].address, 100);
  CHECK_EQ(rt.comm.port[1].station, 4);
  answer(0, {0x00, 0x11});
  CHECK(macro_value(0) == 0x11);
  CHECK(macro_value(1) == 0);
  answer(1, {0x00, 0x22});
  CHECK(macro_value(0) == 0x11);
  CHECK(macro_value(1) == 0x22);
  CHECK_EQ(rt.macro.queue_count[0] + rt.macro.queue_count[1], 0);
}

SIM_TEST(com2_gives_up_an_unanswered_macro_read_at_its_next_turn) {
  startup_init();
  rt.sys.com_config[1][COM_PROTOCOL] = 5;
  rt.macro.header[0] = 1;
  macro_var(0, 2, 'D', 100, 2);
  macro_var(1, 2, 'D', 200, 2);
  CHECK(macro_queue_read(1, 0, 0));
  CHECK(macro_queue_read(1, 0, 1));
  one_poll_row(1);
  com_port_state &p = rt.comm.port[1];
  com_poll_next(1);
  CHECK_EQ(p.address, 100);
  com_poll_next(1);
  CHECK_EQ(p.address, 500);
  com_poll_next(1);  // 100 went unanswered: dropped, 200 asked
  CHECK_EQ(p.address, 200);
  CHECK_EQ(rt.macro.queue_count[1], 1);
  answer(1, {0x00, 0x2A});
  CHECK(macro_value(1) == 42);
  CHECK_EQ(rt.macro.queue_count[1], 0);
  CHECK_EQ(rt.macro.reading[1], 0);
}

static int runSimTests(int argc, char **argv) { return sim_run_all(argc, argv); }
VTL_TEST_ENTRY(runSimTests)
