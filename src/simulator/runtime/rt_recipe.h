// Recipes: the recipe table of Recipe.dat copied to and from the internal 'Z' words (the
// current recipe number in Z0, its values behind it, its name and the first 100 names), and
// the values moved to a download target or taken from an upload source.
#pragma once
#include <stdint.h>

enum {
  RECIPE_Z_COUNT = 2981,
  RECIPE_Z_NEW_NAME = 2990,
  RECIPE_Z_NAME = 3000,
  RECIPE_Z_NAMES = 3010,
  RECIPE_Z_NAMES_SHOWN = 100,
  RECIPE_MESSAGE_SIZE = 9 + 2 * 1024
};

struct recipe_state {
  uint8_t name_fields[2][20];        // the current recipe's name as the name displays show it
  uint8_t message[RECIPE_MESSAGE_SIZE];  // the download message the port engines send
  uint8_t save_after_upload;
  uint8_t send_calls;                // shared by both ports
  double select_last;                // the PLC-selected recipe number taken last
  uint8_t select_taken;
  uint32_t saves;                    // recipe blocks handed to the flash staging buffer
  uint32_t loads;                    // recipes loaded into the words
};

// Values a recipe takes in words, and its first word in the 'Z' words.
int recipe_words(void);
int recipe_count(void);
void recipe_init_memory(void);
void recipe_load_to_memory(int recipe);
void recipe_save_from_memory(void);
// False when the table has no room left for one more recipe (names or data words).
bool recipe_append_from_memory(void);
void recipe_delete_current(void);
void recipe_upload_step(void);
void recipe_download_step(void);
void recipe_select_watch(int entry);

// The port engines' recipe requests and upload replies.
void recipe_port_request(int port);
void recipe_upload_reply(int port);
