// The panel's system bits and words (task 16), the retained-data image.
#pragma once

void sysbits_task(void *arg);
void sysbits_retained_image_to_buffer(void);
