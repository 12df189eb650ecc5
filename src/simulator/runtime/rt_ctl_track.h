// The moving track.
#pragma once

int moving_track_hit(int slot);
void moving_track_touch(int slot);
void moving_track_paint(int slot);
