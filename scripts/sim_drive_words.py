#!/usr/bin/env python3
"""Changes words of the panel's internal memory in a running simulator, from outside it.

The simulator has no PLC link and runs no macro code, so nothing inside it changes words
faster than its clock words; this stands in for a PLC. Every PERIOD ms (100) it writes
COUNT words from word FIRST, each a new value, through /proc/PID/mem, which does not stop
the program: the writing costs this process, not the simulator.
ADDRESS is where LW0 lies in the program file (its symbol rt plus LW0's offset in rt).

Usage: sim_drive_words.py ADDRESS FIRST COUNT PID [PERIOD]
"""
import os
import struct
import sys
import time


def load_base(pid):
    """Where the program file was placed: a position-independent one anywhere."""
    exe = os.path.realpath(f"/proc/{pid}/exe")
    with open(exe, "rb") as f:
        elf_type = struct.unpack_from("<H", f.read(18), 16)[0]
    if elf_type != 3:
        return 0
    with open(f"/proc/{pid}/maps") as maps:
        for line in maps:
            fields = line.split()
            if len(fields) >= 6 and fields[5] == exe and int(fields[2], 16) == 0:
                return int(fields[0].split("-")[0], 16)
    sys.exit(f"no mapping of {exe} in process {pid}")


def main():
    if len(sys.argv) < 5:
        sys.exit(__doc__)
    address, first, count, pid = (int(a, 0) for a in sys.argv[1:5])
    period = (int(sys.argv[5]) if len(sys.argv) > 5 else 100) / 1000
    at = load_base(pid) + address + 2 * first
    step = 0
    try:
        with open(f"/proc/{pid}/mem", "r+b", buffering=0) as mem:
            due = time.monotonic()
            while True:
                step += 1
                mem.seek(at)
                mem.write(struct.pack(f"<{count}H", *((step + 7 * i) & 0xFFFF for i in range(count))))
                due += period
                time.sleep(max(0.0, due - time.monotonic()))
    except OSError as e:
        if step <= 1:
            sys.exit(f"cannot write the memory of process {pid}: {e}")
        # the simulator has ended


if __name__ == "__main__":
    main()
