#!/usr/bin/env python3
"""End-to-end run of the real program with Orca, the screen reader, as a blind user meets it.

On a virtual X display with a window manager (Orca follows the active window, and only a window
manager makes a window active) and a private session bus, starts Orca with its debug log, then
the program, and drives the program with the keyboard alone while reading what Orca speaks from
the log (each utterance is logged as SPEECH OUTPUT, whether or not a speech synthesiser runs).

Checks that Orca speaks the window's title and the surname box with its label when the program
starts; that after a surname is pasted, Tab walks to the start button and Space presses it, Orca
speaks the result group's name and the twenty names; that with 取双字名 checked the middle
character box is spoken with its label; and that a two-character run is spoken too. Then Tab
leads into the names and the arrow keys walk three of them, each spoken with its meaning;
Ctrl+C copies the focused name, and the context menu's 复制全部名字 copies all twenty, one a
line (read back from the clipboard).

Needs Debian's orca, openbox, xdotool and xsel, and at-spi2-core and dbus for the buses.

Usage: orca_e2e.py PROGRAM DATA_FOLDER
"""
import os
import pathlib
import re
import subprocess
import sys
import tempfile
import threading
import time
import tty

from accessibility_e2e import desktop_session, read_list
from window_e2e import TITLE, check, failures, stop

SURNAME = "欧阳"
# An utterance, then its voice: "SPEECH OUTPUT: 'text' voice=name{...}" (the voice name and the
# space before the brace come and go).
SPOKEN = re.compile(r" - SPEECH OUTPUT: '(.*)'(?: voice=\w+)? ?\{")
NAMES_SEPARATOR = "，"
# Between a focused name and its meaning.
MEANING_SEPARATOR = "，含义"


class Speech:
    """What Orca has spoken so far. Orca's debug log goes to a pseudo-terminal, which Python
    writes line by line (a plain file would be written in blocks, and only in full at the end);
    a thread drains it as it grows, so that Orca never waits on it."""

    def __init__(self):
        self.reader, writer = os.openpty()
        tty.setraw(writer)
        self.device = os.ttyname(writer)
        # Held open, so that the terminal stays up however often Orca opens and closes it.
        self.writer = writer
        self.heard = []
        self.unread = 0
        self.lock = threading.Lock()
        threading.Thread(target=self._drain, daemon=True).start()

    def _drain(self):
        pending = b""
        while True:
            try:
                chunk = os.read(self.reader, 65536)
            except OSError:
                return
            if not chunk:
                return
            pending += chunk
            *lines, pending = pending.split(b"\n")
            for line in lines:
                match = SPOKEN.search(line.decode("utf-8", "replace"))
                if match:
                    with self.lock:
                        self.heard.append(match.group(1))

    def wait_for(self, wanted, seconds=30, settle=None):
        """Returns the first utterance not yet waited past for which wanted(text) holds, or None
        once the time is up or, with settle, once Orca has said something other than a key's
        name and then kept quiet for settle seconds; the utterances before it count as read."""
        deadline = time.monotonic() + seconds
        said, quiet_since = 0, None
        while True:
            with self.lock:
                for index in range(self.unread, len(self.heard)):
                    if wanted(self.heard[index]):
                        self.unread = index + 1
                        return self.heard[index]
                # Orca names a pressed key with a space after the name.
                now_said = sum(not text.endswith(" ") for text in self.heard[self.unread:])
            now = time.monotonic()
            if now_said != said:
                said, quiet_since = now_said, now
            if now > deadline or (settle and quiet_since and now - quiet_since > settle):
                with self.lock:
                    self.unread = len(self.heard)
                return None
            time.sleep(0.05)


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True)


def tab_to(speech, wanted, presses):
    """Presses Tab up to presses times, until Orca speaks an utterance for which wanted holds:
    Orca speaks each control the focus reaches, so this walks the window by ear. Orca is taken
    to be done with a control once it has kept quiet for a while; on a busy machine it may pause
    for a second or more between a group's name and the control's, so the while is long."""
    for _ in range(presses):
        xdotool("key", "Tab")
        if speech.wait_for(wanted, seconds=30, settle=3):
            return True
    return False


def spoken_names(speech):
    """Waits for the result group to be spoken and returns the names spoken with it."""
    group = speech.wait_for(lambda text: text.startswith("起名结果"))
    check(group is not None, "Orca did not speak the result group's name after the run")
    if group is None:
        return []
    names = speech.wait_for(lambda text: NAMES_SEPARATOR in text, seconds=30)
    check(names is not None, "Orca did not speak the names after the result group")
    return names.rstrip(".").split(NAMES_SEPARATOR) if names else []


def clipboard():
    return subprocess.run(["xsel", "--clipboard", "--output"], capture_output=True, text=True,
                          check=True).stdout


def walk_names(speech, names):
    """From the result group Tab goes into the names and Right walks on through the first row;
    each is spoken as "欧阳浦，含义…". Ctrl+C copies the last, and the context menu's second
    command all twenty."""
    meant = lambda text: MEANING_SEPARATOR in text and text.split(MEANING_SEPARATOR)[0] in names
    spoken = []
    for key in ("Tab", "Right", "Right"):
        xdotool("key", key)
        said = speech.wait_for(meant, seconds=30)
        check(said is not None, f"Orca spoke no name with its meaning after {key}")
        spoken.append(said.split(MEANING_SEPARATOR)[0] if said else None)
    check(len(set(spoken)) == 3, f"the walk did not reach three names: {spoken}")
    xdotool("key", "ctrl+c")
    copied = wait_for_clipboard(lambda text: text == spoken[-1])
    check(copied == spoken[-1], f"Ctrl+C on {spoken[-1]!r} copied {copied!r}")
    xdotool("key", "Menu")
    reached = False
    for _ in range(3):
        xdotool("key", "Down")
        if speech.wait_for(lambda text: text.startswith("复制全部名字"), seconds=10):
            reached = True
            break
    check(reached, "Down in the context menu did not reach 复制全部名字 by ear")
    xdotool("key", "Return")
    copied = wait_for_clipboard(lambda text: len(text.splitlines()) == 20)
    check(sorted(copied.splitlines()) == sorted(names),
          f"复制全部名字 copied {copied!r}, not the twenty names spoken")


def wait_for_clipboard(wanted, seconds=30):
    """The clipboard's text once wanted holds for it, or as it is when the time is up."""
    deadline = time.monotonic() + seconds
    while True:
        text = clipboard()
        if wanted(text) or time.monotonic() > deadline:
            return text
        time.sleep(0.1)


def check_names(names, kind, allowed):
    check(len(names) == 20, f"Orca spoke {len(names)} names, not 20: {names}")
    for name in names:
        check(name.startswith(SURNAME) and allowed(name[len(SURNAME):]),
              f"Orca spoke {name!r}, which is no {kind} boy's name")


def start_orca(folder):
    """Starts Orca with preferences of its own, in English, without a speech server: with none
    running, Orca still logs every utterance. Speech Dispatcher is told not to start one."""
    speech = Speech()
    config = pathlib.Path(folder, "config")
    (config / "speech-dispatcher").mkdir(parents=True)
    (config / "speech-dispatcher" / "speechd.conf").write_text("DisableAutoSpawn\n")
    env = dict(os.environ, HOME=folder, XDG_CONFIG_HOME=str(config), LC_ALL="C.UTF-8")
    orca = subprocess.Popen(["orca", "--replace", f"--debug-file={speech.device}", "-u",
                             str(pathlib.Path(folder, "prefs"))],
                            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if speech.wait_for(lambda text: True, seconds=30) is None:
        stop(orca)
        sys.exit("Orca spoke nothing within 30 s of its start")
    return orca, speech


def run_program(program_path, data_folder, speech):
    featured = {line.split("|")[0] for line in read_list(data_folder, "azz.txt")}
    common = set(read_list(data_folder, "ahz.txt"))
    with tempfile.TemporaryDirectory() as data_home:
        # In Chinese, as its users run it; Orca itself speaks English, so its words are stable.
        env = dict(os.environ, XDG_DATA_HOME=data_home, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   LC_ALL="zh_CN.UTF-8")
        program = subprocess.Popen([program_path], env=env)
        try:
            check(speech.wait_for(lambda text: text == TITLE, seconds=20) is not None,
                  "Orca did not speak the window's title when the program started")
            check(speech.wait_for(lambda text: text.startswith("宝宝姓： text")) is not None,
                  "Orca did not speak the surname box with its label as the first focus")

            # Pasted: typed through xdotool, characters that the keyboard map lacks are
            # sometimes lost, as the program may read the first before the map that holds it.
            subprocess.run(["xsel", "--clipboard", "--input"], input=SURNAME, text=True,
                           check=True)
            xdotool("key", "ctrl+v")
            # 男, 女, the birthday, the four option boxes (the middle character box is still
            # disabled), then the start button.
            check(tab_to(speech, lambda text: text.startswith("开 始 起 名 push button"), 8),
                  "eight Tabs from the surname box did not reach the start button by ear")
            xdotool("key", "space")
            check_names(spoken_names(speech), "one-character", lambda given: given in common)

            # From the results the focus goes on through a name and the close button to the
            # surname box, then as before.
            check(tab_to(speech, lambda text: text.startswith("取双字名 check box"), 10),
                  "ten Tabs from the results did not reach 取双字名")
            xdotool("key", "space")
            check(tab_to(speech, lambda text: text.startswith("指定中间字： text"), 2),
                  "two Tabs from 取双字名 did not reach the middle character box, spoken with "
                  "its label")
            check(tab_to(speech, lambda text: text.startswith("开 始 起 名 push button"), 1),
                  "Tab from the middle character box did not reach the start button")
            xdotool("key", "space")
            names = spoken_names(speech)
            check_names(names, "two-character",
                        lambda given: given[0] in featured and given[1:] in common)
            walk_names(speech, names)
        finally:
            stop(program)


def main(program_path, data_folder):
    with desktop_session() as folder:
        # Orca follows the active window, and only a window manager makes a window active.
        window_manager = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                                          stderr=subprocess.DEVNULL)
        orca = None
        try:
            orca, speech = start_orca(folder)
            run_program(program_path, data_folder, speech)
        finally:
            for helper in (orca, window_manager):
                if helper:
                    stop(helper)
    if failures:
        print("What Orca spoke:", *speech.heard, sep="\n  ", file=sys.stderr)
        sys.exit(f"{len(failures)} check(s) failed")
    print("What Orca spoke:", *speech.heard, sep="\n  ")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
