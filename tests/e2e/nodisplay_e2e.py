#!/usr/bin/env python3
"""End-to-end start of the real program where the toolkit cannot start: no display at all (no
DISPLAY, no WAYLAND_DISPLAY, the X11 platform asked for), so the toolkit ends the process at
once. Checks that the program had begun nothing that leaves anything behind: its data folder
(XDG_DATA_HOME) stays empty, without even the list folder.

Usage: nodisplay_e2e.py PROGRAM
"""
import os
import pathlib
import subprocess
import sys
import tempfile


def main(program_path):
    with tempfile.TemporaryDirectory() as data_home:
        env = {name: value for name, value in os.environ.items()
               if name not in ("DISPLAY", "WAYLAND_DISPLAY")}
        env.update(XDG_DATA_HOME=data_home, QT_QPA_PLATFORM="xcb")
        status = subprocess.run([program_path], env=env, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL, timeout=30).returncode
        if status == 0:
            sys.exit("the program started without a display")
        left = sorted(str(path.relative_to(data_home))
                      for path in pathlib.Path(data_home).rglob("*"))
        if left:
            sys.exit(f"a start without a display (status {status}) left {left}")
    print(f"without a display the program ended (status {status}) and left nothing")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(sys.argv[1])
