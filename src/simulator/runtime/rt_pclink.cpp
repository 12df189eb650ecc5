// The PC link task and the two transfer message tasks.
#include "simulator/runtime/rt_pclink.h"

#include <stdio.h>
#include <string.h>

#include "simulator/kernel/os_kernel.h"
#include "simulator/runtime/rt_bytes.h"
#include "simulator/runtime/rt_state.h"

namespace {

pclink_state &L() { return rt.pclink; }

// Only the pointer and the length are kept, so the buffer must outlive the call: the callers pass
// reply, chunk or history_image from the link state, not a local array.
void hand_over(const uint8_t *data, uint32_t length) {
  L().send = data;
  L().send_length = length;
}

// Copies the caller's record, a stack array in every call here, into the lasting reply buffer
// before handing it over. The records passed are 8 or 24 bytes long, within the 32 of reply.
void prepare(const uint8_t *bytes, uint32_t length) {
  memset(L().reply, 0, sizeof L().reply);
  memcpy(L().reply, bytes, length < sizeof L().reply ? length : sizeof L().reply);
  hand_over(L().reply, length);
}

// The length handed over is the caller's, not the text's, and the zeroed buffer supplies the
// padding: the firmware text has 22 characters and goes out as 24 bytes, the last two zero. The
// copy is bounded by strlen alone, so a text must fit in reply.
void prepare_text(const char *text, uint32_t length) {
  memset(L().reply, 0, sizeof L().reply);
  memcpy(L().reply, text, strlen(text));
  hand_over(L().reply, length);
}

// Version record and panel type share their tail: the date and the revision letter.
void put_release(uint8_t *r) {
  // Bytes 0 to 3 belong to the caller and 16 to 18 are left as they are, so the record must be
  // zeroed beforehand and at least 20 bytes long.
  r[4] = 1, r[5] = 2, r[6] = 3, r[7] = 4;
  memcpy(r + 8, "20150713", 8);
  r[19] = 'A';
}

void prepare_version() {
  uint8_t r[24] = {0, 0, 0, 0x71};
  put_release(r);
  if (L().fast_link) file_debug_printf("SendHMIVersionToPC set to 921600\n");
  prepare(r, sizeof r);
}

void prepare_panel_type() {
  const uint8_t type = 0;
  uint8_t r[24] = {type, 0x01, 0x03, 0x00};
  put_release(r);
  file_debug_printf("SendHMITypeToPC %d\r\n", type);
  L().type_sent = 1;
  prepare(r, sizeof r);
}

void prepare_password_answer(bool needed) {
  file_debug_printf(needed ? "SendPasswordToPC\r\n" : "SendNoPasswordToPC\r\n");
  prepare_text(needed ? "VTLPLEASEPASSWORD" : "VTLNOPASSWORDTolp", 32);
}

// Clears the flag before pending, so one flag gives one wait; with the flag clear it returns at
// once. err is not looked at, so the upload goes on whether or not a message came.
void wait_ack() {
  if (!L().ack) return;
  L().ack = 0;
  int err = 0;
  os_mbox_pend(L().mailbox, 1000, &err);
}

void show_message(const char *title, const char *text) {
  rt.message.message_title = title;
  rt.message.message_text = text;
  message_window_show();
}

// Mode 10 is set before the enabled check, so the message task also sees an upload start when the
// reply is only the no-recipe text.
void upload_recipes() {
  L().mode = 10;
  const uint8_t *block = rt.services.recipe_block;
  if (block[RECIPE_ENABLED] != 1) {
    prepare_text("NORECIPEYDATA", 13);
    return;
  }
  startup_stop_runtime_tasks();
  uint8_t header[8];
  put_be32(header, RECIPE_FILE_SIZE);
  header[4] = rt.sys.com_config[0][COM_PROTOCOL];
  header[5] = rt.sys.com_config[0][COM_SUB_TYPE];
  header[6] = rt.sys.com_config[1][COM_PROTOCOL];
  header[7] = rt.sys.com_config[1][COM_SUB_TYPE];
  prepare(header, sizeof header);
  L().chunks_sent = 0;
  for (uint32_t at = 0; at < RECIPE_FILE_SIZE; at += PCLINK_CHUNK) {
    // The wait stands before the refill because each pass reuses the one chunk buffer that the
    // previous hand-off still points at. With 10 bytes left, n is 10 and 22 zeros follow, yet the
    // hand-off still says 32.
    wait_ack();
    // The last chunk carries the block's final bytes and zeros, never bytes behind it.
    const uint32_t n = RECIPE_FILE_SIZE - at < (uint32_t)PCLINK_CHUNK ? RECIPE_FILE_SIZE - at : (uint32_t)PCLINK_CHUNK;
    memset(L().chunk, 0, sizeof L().chunk);
    memcpy(L().chunk, block + at, n);
    hand_over(L().chunk, PCLINK_CHUNK);
    ++L().chunks_sent;
  }
  prepare_text("RECIPEDATAFINISH1234", 20);
  show_message("Upload Data", "UpLoading Finish!!!");
  int err = 0;
  os_mbox_pend(L().mailbox, 1000, &err);
}

void upload_history() {
  // With the scheduler locked no other task runs between the two collect calls.
  os_sched_lock();
  collect_stage_all();
  collect_history_to_buffer();
  os_sched_unlock();
  if (rt.services.collect_config[COLLECT_ENABLED] != 1) {
    prepare_text("NOHISTORYDATA", 13);
    return;
  }
  L().image_length = pclink_history_image();
  L().mode = 10;
  hand_over(L().history_image, PCLINK_CHUNK);
  // Set last, when the image, its length and the first 32 bytes are ready for whoever acts on the
  // flag.
  L().history_upload = 1;
}

}  // namespace

uint32_t pclink_history_image(void) {
  uint8_t *img = L().history_image;
  const uint8_t *col = rt.services.collect_config;
  uint32_t samples = le32(col + COLLECT_COUNT);
  // Two bytes a word plus 20 more for each sample: 5 words make 30 bytes. The product below is
  // taken in 64 bits so that a huge count cannot wrap past the limit; at 30 bytes a sample the
  // count is cut to 43690.
  const uint32_t size = 2u * col[COLLECT_WORDS] + 20u;
  if ((uint64_t)samples * size > 1310720u) samples = 1310720u / size;
  const uint32_t d = samples * size;
  // Rounds down to 32 and adds two blocks, which leaves 33 to 64 zero bytes between the samples
  // and the closing text. For d = 300 the samples end at 2348, e is 2400 and the length 2528.
  const uint32_t e = ((d + PCLINK_HISTORY_HEADER) / 32 + 2) * 32;
  const uint32_t length = e + 128;
  // Zero-filled: no byte of an earlier image stays in this one.
  memset(img, 0, length);
  put_be32(img, length);
  put_be32(img + 4, samples);
  img[11] = col[COLLECT_WORDS];
  // Connections 1 and 2 index com_config as 0 and 1; for another value the protocol and sub-type
  // bytes become 0xFF instead of reading outside the table.
  const int connection = col[COLLECT_SOURCE_ADDR + CADDR_CONNECTION];
  const bool port = connection == 1 || connection == 2;
  img[12] = port ? rt.sys.com_config[connection - 1][COM_PROTOCOL] : 0xFF;
  put_be32(img + 13, d);
  img[20] = port ? rt.sys.com_config[connection - 1][COM_SUB_TYPE] : 0xFF;
  file_read_block_range(BLOCK_COLLECT, 0, img + 32, PCLINK_HISTORY_HEADER - 32);
  memcpy(img + PCLINK_HISTORY_HEADER, rt.controls.history, d);
  memcpy(img + e, "HISTORYDATAFINISH123", 20);
  return length;
}

// Serves at most one state, then the separate recipe flag, so one round can do both. Cases that
// end idle clear the state before they work, so a request set meanwhile survives for the next
// round. The two waiting states have no case and are left as they are.
void pclink_round(void) {
  switch (L().state) {
    case LINK_UPLOAD_HISTORY:
      L().state = LINK_IDLE;
      os_time_dly(OS_MS(600));
      upload_history();
      break;
    case LINK_PASSWORD_CHECK: {
      memcpy(L().password_field, L().password, sizeof L().password_field);
      L().state = LINK_WAITING_PASSWORD;
      if (L().password_enable == 0) {
        prepare_password_answer(false);
        L().state = LINK_WAITING;
        int err = 0;
        os_mbox_pend(L().mailbox, 100, &err);
      } else {
        prepare_password_answer(true);
      }
      break;
    }
    case LINK_VERSION:
      L().state = LINK_IDLE;
      prepare_version();
      break;
    case LINK_FIRMWARE_TEXT:
      L().state = LINK_IDLE;
      prepare_text("Version:113-2019.06.11", 24);
      break;
    case LINK_STOP_NO_PASSWORD:
      startup_stop_runtime_tasks();
      prepare_password_answer(false);
      L().state = LINK_WAITING;
      break;
    case LINK_PASSWORD_NEEDED:
      prepare_password_answer(true);
      L().state = LINK_WAITING_PASSWORD;
      break;
    case LINK_PANEL_TYPE:
      L().state = LINK_IDLE;
      os_time_dly(OS_MS(20));
      prepare_panel_type();
      break;
    default: break;
  }
  if (L().recipe_upload == 1) {
    L().recipe_upload = 0;
    os_time_dly(OS_MS(600));
    upload_recipes();
  }
}

void pclink_task(void *) {
  // Created before the first round because the uploads and the password check pend on it; a task
  // started again keeps the existing mailbox.
  if (!L().mailbox) L().mailbox = os_mbox_create(nullptr);
  for (;;) {
    pclink_round();
    os_time_dly(OS_MS(600));
  }
}

void pclink_upload_history_progress(const char *progress) {
  // Static because show_message stores the pointer, which has to stay valid after the return.
  static char text[64];
  const bool own = progress && progress[0] == ':' && progress[1] == '0';
  snprintf(text, sizeof text, "UpLoading.......\n%s", own ? progress : "100%");
  show_message("Upload History", text);
}

namespace {

// Modes 1 and 10 step on to 2 and 11 at once, so tasks are stopped and the window opened once per
// transfer; mode 11 then refreshes the progress each pass. Without a project, 10 and 11 are left
// untouched.
void message_round(bool with_project) {
  switch (L().mode) {
    case 1:
      startup_stop_runtime_tasks();
      L().mode = 2;
      if (with_project) file_debug_printf("Download_message\r\n");
      show_message("Usb DownLoad", "DownLoading.......\nPlease Wait......");
      break;
    case 10:
      if (!with_project) break;
      os_time_dly(OS_MS(160));
      L().mode = 11;
      startup_stop_runtime_tasks();
      show_message("Upload Data", "UpLoading.......\nPlease Wait......");
      break;
    case 11:
      if (with_project) pclink_upload_history_progress("");
      break;
    default: break;
  }
}

}  // namespace

void pclink_transfer_message_task(void *) {
  L().mode = 0;
  os_time_dly(OS_MS(6));
  for (;;) {
    message_round(true);
    os_time_dly(OS_MS(200));
  }
}

void pclink_transfer_message_idle(void *) {
  for (;;) {
    message_round(false);
    os_time_dly(OS_MS(200));
  }
}
