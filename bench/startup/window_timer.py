#!/usr/bin/env python3
"""Times a program from its start to its window on an X display.

  window_timer.py TITLE_REGEX -- PROGRAM [ARGUMENTS...]

Starts the program, waits for a mapped window whose title matches
TITLE_REGEX (`xdotool search --onlyvisible --name`, asked again every few
milliseconds: its own --sync waits half a second between tries), then reads the window's
pixels with xwd until they are drawn (not one colour, and the same in two
reads one after the other: the program has painted and stopped painting).
Ends the program it started (SIGTERM, then SIGKILL) and prints

  mapped SECONDS drawn SECONDS

measured from the moment before the program was started. The environment
(DISPLAY, HOME, ...) is passed on as it is. WINDOW_TIMEOUT (seconds,
default 60) bounds the wait; exit status 1 when the window did not come.
"""
import os
import signal
import struct
import subprocess
import sys
import time


def pixels(window):
    """The window's pixel bytes (xwd without its header and colour map), or
    None when it could not be read."""
    try:
        data = subprocess.run(["xwd", "-silent", "-id", window], capture_output=True, timeout=10).stdout
    except subprocess.TimeoutExpired:
        return None
    if len(data) < 100:
        return None
    header_size, = struct.unpack(">I", data[0:4])
    ncolors, = struct.unpack(">I", data[76:80])
    return data[header_size + 12 * ncolors:]


def uniform(data):
    if not data:
        return True
    step = 4
    first = data[:step]
    return data == first * (len(data) // step) + data[len(data) - len(data) % step:]


def main():
    if len(sys.argv) < 4 or sys.argv[2] != "--":
        sys.exit(__doc__)
    title = sys.argv[1]
    command = sys.argv[3:]
    limit = float(os.environ.get("WINDOW_TIMEOUT", "60"))
    start = time.monotonic()
    program = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                               start_new_session=True)
    try:
        windows = []
        while not windows:
            if program.poll() is not None:
                print(f"window_timer: the program ended (status {program.returncode}) before a window named "
                      f"{title!r} came", file=sys.stderr)
                return 1
            if time.monotonic() - start > limit:
                print(f"window_timer: no window named {title!r} within {limit:g} s", file=sys.stderr)
                return 1
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title],
                                   capture_output=True, text=True)
            windows = found.stdout.split()
            if not windows:
                time.sleep(0.002)
        mapped = time.monotonic() - start
        window = windows[0]
        # Drawn: the start of the first read that showed the final pixels
        # (at most one read after the program finished painting them).
        drawn = None
        previous = None
        seen = None
        while time.monotonic() - start < limit:
            began = time.monotonic() - start
            now = pixels(window)
            if now is not None and not uniform(now) and now == previous:
                drawn = seen
                break
            if now != previous:
                seen = began
            previous = now
        if drawn is None:
            print(f"window_timer: the window {title!r} was not drawn within {limit:g} s", file=sys.stderr)
            return 1
        print(f"mapped {mapped:.3f} drawn {drawn:.3f}")
        return 0
    finally:
        if program.poll() is None:
            program.terminate()
            try:
                program.wait(timeout=5)
            except subprocess.TimeoutExpired:
                program.kill()
                program.wait()


if __name__ == "__main__":
    sys.exit(main())
