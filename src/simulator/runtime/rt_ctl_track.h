// The moving track.
#pragma once

int track_hit(int slot);
void track_touch(int slot);
void track_paint(int slot);
