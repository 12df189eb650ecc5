// The replies of the port engines: the received bytes are port.rx[0 .. received), decoded
// into the controls' addresses, the PLC control entries, the clock, the curves and the data
// groups.
#pragma once

void reply_done(int port);
void reply_dispatch(int port);
void reply_decode_screen_poll(int port);
void reply_decode_plc_control(int port);
void reply_decode_clock(int port);
void reply_decode_curves(int port);
void reply_decode_data_group(int port);
