#!/usr/bin/env python3
"""Checks that the layers include only what they may, and exits non-zero, naming each include
that crosses a line:

- core/ includes no toolkit header (<Q...>) and no file of either front end (qt/, win32/); only
  core/platform/ includes the operating system's headers;
- qt/ includes nothing of win32/, and win32/ nothing of qt/ or the toolkit.

Usage: check_layers.py SOURCE_FOLDER
       check_layers.py --self-test   (shows that a crossing include of each kind is caught)
"""
import pathlib
import re
import sys
import tempfile

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
SYSTEM_HEADERS = re.compile(
    r"^(windows\.h|w[a-z]*\.h|commctrl\.h|shellapi\.h|shlobj\.h|uxtheme\.h|unistd\.h|fcntl\.h|"
    r"sys/.*|pthread\.h|iconv\.h|dirent\.h|signal\.h|errno\.h|time\.h|langinfo\.h)$")


def crossings(root):
    found = []
    for path in sorted(root.rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        relative = path.relative_to(root).as_posix()
        layer = relative.split("/")[0]
        if layer not in ("core", "qt", "win32"):
            continue
        for bracket, name in INCLUDE.findall(path.read_text(encoding="utf-8")):
            wrong = None
            if layer == "core":
                if name.startswith(("qt/", "win32/")) or (bracket == "<" and name.startswith("Q")):
                    wrong = "core includes a front end or the toolkit"
                elif (bracket == "<" and SYSTEM_HEADERS.match(name)
                      and not relative.startswith("core/platform/")):
                    wrong = "only core/platform/ includes the operating system's headers"
            elif layer == "qt" and name.startswith("win32/"):
                wrong = "the Qt front end includes the Windows one"
            elif layer == "win32" and (name.startswith("qt/")
                                       or (bracket == "<" and name.startswith("Q"))):
                wrong = "the Windows front end includes the Qt one or the toolkit"
            if wrong:
                found.append(f"{relative}: #include {bracket}{name}: {wrong}")
    return found


def self_test():
    """Plants one crossing include of each kind in a copy of the layers' files."""
    plants = {"core/planted.cpp": '#include "qt/mainwindow.h"\n',
              "core/planted2.cpp": "#include <unistd.h>\n",
              "qt/planted.cpp": '#include "win32/look.h"\n',
              "win32/planted.cpp": "#include <QWidget>\n"}
    with tempfile.TemporaryDirectory() as folder:
        copy = pathlib.Path(folder)
        for name, text in plants.items():
            (copy / name).parent.mkdir(parents=True, exist_ok=True)
            (copy / name).write_text(text)
        caught = {line.split(":")[0] for line in crossings(copy)}
    missed = sorted(set(plants) - caught)
    if missed:
        sys.exit(f"self-test failed: missed {missed}")
    print(f"all {len(plants)} planted crossings caught")


def main(arguments):
    if arguments == ["--self-test"]:
        self_test()
        return
    found = crossings(pathlib.Path(arguments[0]))
    for line in found:
        print(line, file=sys.stderr)
    if found:
        sys.exit(f"{len(found)} include(s) cross a layer")
    print("every layer includes only what it may")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(sys.argv[1:])
