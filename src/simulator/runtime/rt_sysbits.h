// The panel's system bits and words (task 16), the retained-data image.
#pragma once

void system_bits_service(void);
void system_words_service(void);
void task_system(void *arg);
void retained_image_to_buffer(void);
