// The panel's side of the transfer link: the PC link task prepares the replies the link's
// transport would send (version record, firmware text, panel type, password answers) and
// uploads the recipe table or the collected history; the message tasks show the transfer
// windows. No receiver or transport exists here: only these tasks change the link state.
#pragma once
#include <stdint.h>

#include "format/recipe.h"

enum {
  PCLINK_REPLY_SIZE = 32,
  PCLINK_CHUNK = 32,
  PCLINK_HISTORY_HEADER = 2048,
  PCLINK_HISTORY_IMAGE_SIZE = PCLINK_HISTORY_HEADER + 1310720 + 3 * 32 + 128
};

enum {
  LINK_IDLE = 0,
  LINK_UPLOAD_HISTORY = 1,
  LINK_PASSWORD_CHECK = 2,
  LINK_VERSION = 3,
  LINK_FIRMWARE_TEXT = 4,
  LINK_WAITING = 5,
  LINK_STOP_NO_PASSWORD = 6,
  LINK_PASSWORD_NEEDED = 7,
  LINK_PANEL_TYPE = 8,
  LINK_WAITING_PASSWORD = 2000
};

struct pclink_state {
  int32_t state;
  int32_t recipe_upload;   // 1: upload the recipe table
  uint8_t mode;            // 0 none, 1 download starts, 2 downloading, 10 upload starts, 11 uploading
  uint8_t ack;             // the transport acknowledged the last chunk
  uint8_t history_upload;  // the transport sends the rest of the history image
  uint8_t type_sent;
  uint8_t fast_link;       // the link runs at 921600 baud
  uint8_t password_enable;
  uint8_t password[10];
  uint8_t password_field[10];
  uint8_t reply[PCLINK_REPLY_SIZE];
  uint8_t chunk[PCLINK_CHUNK];
  const uint8_t *send;     // the hand-off the transport reads
  uint32_t send_length;
  uint32_t chunks_sent;
  uint32_t image_length;
  struct os_event *mailbox;
  uint8_t history_image[PCLINK_HISTORY_IMAGE_SIZE];
};

// One round of the PC link task's duties (the task sleeps 600 ms between them).
void pclink_round(void);
// Builds the history upload image from the collection; its length.
uint32_t pclink_history_image(void);
void pclink_task(void *);
void pclink_transfer_message_task(void *);
void pclink_transfer_message_idle(void *);
void pclink_upload_history_progress(const char *progress);
