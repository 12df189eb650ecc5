// The polling list: the addresses of the screen on show and of the system services the
// engines read, one row a read, and the data group requests split to the port's limit.
#pragma once

void polling_load_screen_addresses(int screen);
void polling_add_system_entries(void);
void polling_split_data_group_requests(int limit);
int polling_word_alarm_word_count(void);
void polling_clear_screen_rows(void);
