// The main loops' task bodies: the UI task, the request dispatcher, housekeeping and the
// statistics task.
#pragma once

void tasks_ui(void *arg);
void tasks_dispatcher(void *arg);
void tasks_housekeeping(void *arg);
void tasks_statistics(void *arg);
void tasks_reset(void);
