#!/usr/bin/env python3
"""End-to-end run of the real program in a Wayland session: Weston with XWayland, shown on a
virtual X display of its own (Weston's X11 back end draws its output into a window there, so
what Weston composes can be photographed from outside).

Starts the program as a Chinese Wayland desktop starts it (WAYLAND_DISPLAY and DISPLAY both
set, no toolkit platform chosen) and checks that it runs through XWayland, where it can place
itself: its window comes up 623 x 408 and centred on Weston's output (in the window system and
on the composed picture, where the red close image must stand at its place); that the box for
a missing surname opens over the window; that the browser which the hyperlink starts (a fake
xdg-open) gets the program's own environment, not told to run through XWayland too; and that
the close button ends the program with 0.

Needs Debian's weston, xwayland, xdotool, x11-utils and imagemagick.

Usage: wayland_e2e.py PROGRAM [SCREENSHOT.png]

With SCREENSHOT.png it saves there what Weston shows while the box is open.
"""
import os
import pathlib
import re
import signal
import subprocess
import sys
import tempfile
import time

from window_e2e import (SIZE, TITLE, check, expect_clean_exit, failures, stop, virtual_display,
                        wait_for_window, wait_until, window_geometry, x_output)

OUTPUT = (1024, 768)
# The close button's face, in window coordinates: the picture box's one-pixel border, then the
# button at 598, 0, 24 x 24.
CLOSE_FACE_CENTRE = (1 + 598 + 12, 1 + 12)


def start_weston(folder, host_display):
    """Starts Weston on the host X display and returns it with the X display of its XWayland."""
    log = pathlib.Path(folder, "weston.log")
    weston = subprocess.Popen(
        ["weston", "--backend=x11-backend.so", "--xwayland", f"--width={OUTPUT[0]}",
         f"--height={OUTPUT[1]}", "--socket=wayland-test", f"--log={log}"],
        env=dict(os.environ, DISPLAY=host_display), stdout=subprocess.DEVNULL,
        stderr=subprocess.DEVNULL)
    deadline = time.monotonic() + 90
    while time.monotonic() < deadline:
        if weston.poll() is not None:
            sys.exit(f"Weston ended with status {weston.returncode}: {log.read_text()}")
        listening = re.search(r"xserver listening on display (:\d+)",
                              log.read_text() if log.exists() else "")
        if listening:
            return weston, listening.group(1)
        time.sleep(0.1)
    stop(weston)
    sys.exit("Weston's XWayland did not listen within 90 s")


def composed_pixel(host_display, x, y):
    """The colour Weston shows at x, y of its output, read from its window on the host display
    (the only window there, at the top-left corner)."""
    ppm = subprocess.run(["import", "-display", host_display, "-window", "root", "-crop",
                          f"1x1+{x}+{y}", "-depth", "8", "ppm:-"],
                         check=True, capture_output=True).stdout
    return tuple(ppm[-3:])


def other_windows(program, window):
    """The program's visible windows other than its main window."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(program.pid)],
                           capture_output=True, text=True).stdout.split()
    return [shown for shown in found if int(shown) != int(window)]


def inside(inner, outer):
    left, top, width, height = inner
    outer_left, outer_top, outer_width, outer_height = outer
    return (outer_left <= left and left + width <= outer_left + outer_width
            and outer_top <= top and top + height <= outer_top + outer_height)


def fake_browser_opener(folder):
    """Makes FOLDER/xdg-open, which writes the environment it got into FOLDER/environment."""
    opener = pathlib.Path(folder, "xdg-open")
    record = pathlib.Path(folder, "environment")
    opener.write_text(f"#!/bin/sh\nenv -0 > '{record}.part' && mv '{record}.part' '{record}'\n")
    opener.chmod(0o755)
    return record


def check_browser_environment(window, program_env, record):
    """Presses the hyperlink: the browser opener must get the program's own environment, without
    the platform that the program chose for itself; it writes what it got into RECORD."""
    # The hyperlink 超级链接框1 is 139 x 17 at 66, 355 in the picture box, inside its border.
    subprocess.run(["xdotool", "mousemove", "--window", window, str(1 + 66 + 70),
                    str(1 + 355 + 8), "click", "1"], check=True)
    if not wait_until(record.exists, 10):
        check(False, "pressing the hyperlink started no xdg-open")
        return
    got = dict(entry.split("=", 1) for entry in record.read_text().split("\0") if entry)
    # The shell that runs the fake sets these three itself.
    changed = {name for name in got.keys() | program_env.keys()
               if got.get(name) != program_env.get(name)} - {"PWD", "SHLVL", "_"}
    check(not changed, f"the browser's environment differs from the program's in {changed}")


def run_program(program_path, host_display, screenshot):
    with tempfile.TemporaryDirectory() as data_home, tempfile.TemporaryDirectory() as fake_bin:
        browser_environment = fake_browser_opener(fake_bin)
        env = dict(os.environ, XDG_DATA_HOME=data_home, WAYLAND_DISPLAY="wayland-test",
                   XDG_SESSION_TYPE="wayland", LC_ALL="zh_CN.UTF-8",
                   PATH=f"{fake_bin}:{os.environ['PATH']}")
        env.pop("QT_QPA_PLATFORM", None)
        program = subprocess.Popen([program_path], env=env)
        try:
            # Found on XWayland's display: the program did not take Wayland's own way.
            window = wait_for_window(program)
            check(x_output("xdotool", "getwindowname", window).rstrip("\n") == TITLE,
                  "title differs")
            placed = window_geometry(window)
            expected = ((OUTPUT[0] - SIZE[0]) // 2, (OUTPUT[1] - SIZE[1]) // 2, *SIZE)
            check(placed == expected, f"window at {placed} instead of {expected}")

            # Weston may draw a window elsewhere than the window system says: the picture
            # decides. The close image is red with a white cross, away from its centre.
            time.sleep(1)
            red = composed_pixel(host_display, expected[0] + CLOSE_FACE_CENTRE[0] - 6,
                                 expected[1] + CLOSE_FACE_CENTRE[1])
            check(red[0] > 150 and red[1] < 100 and red[2] < 100,
                  f"Weston shows {red} where the close image should be red")

            subprocess.run(["xdotool", "mousemove", "--window", window, "433", "232",
                            "click", "1"], check=True)
            # The box is the program's other window; its title is checked after.
            check(wait_until(lambda: other_windows(program, window), 10),
                  "pressing 开 始 起 名 without a surname opened no box")
            boxes = other_windows(program, window)
            if boxes:
                box = boxes[0]
                check(x_output("xdotool", "getwindowname", box).rstrip("\n") == "出错啦：",
                      "the box's title differs")
                check(inside(window_geometry(box), placed),
                      f"the box at {window_geometry(box)} is not over the window at {placed}")
                if screenshot:
                    time.sleep(0.5)
                    subprocess.run(["import", "-display", host_display, "-window", "root",
                                    "-crop", f"{OUTPUT[0]}x{OUTPUT[1]}+0+0", "+repage",
                                    screenshot], check=True)
                subprocess.run(["xdotool", "key", "Return"], check=True)
                check(wait_until(lambda: not other_windows(program, window), 5),
                      "Enter did not close the box")

            check_browser_environment(window, env, browser_environment)

            subprocess.run(["xdotool", "mousemove", "--window", window,
                            str(CLOSE_FACE_CENTRE[0]), str(CLOSE_FACE_CENTRE[1]), "click", "1"],
                           check=True)
            expect_clean_exit(program, "clicking the close button did not end the program")
        finally:
            stop(program)


def main(program_path, screenshot):
    # ctest ends a test that overruns with SIGTERM: the clean-up below must still run.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("stopped"))
    with tempfile.TemporaryDirectory() as folder:
        os.chmod(folder, 0o700)
        os.environ["XDG_RUNTIME_DIR"] = folder
        with virtual_display() as host_display:
            weston, os.environ["DISPLAY"] = start_weston(folder, host_display)
            try:
                run_program(program_path, host_display, screenshot)
            finally:
                stop(weston)
    if failures:
        sys.exit(f"{len(failures)} check(s) failed")
    print("under Weston the program ran through XWayland: window centred, box over it, the "
          "browser given the program's environment, closed with 0")


if __name__ == "__main__":
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2] if len(sys.argv) == 3 else None)
