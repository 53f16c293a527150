#!/usr/bin/env python3
"""The start tables' judgements: which run is the floor, ratios and excesses taken round by round,
and each goal's bound, on made-up runs of firstpaint."""
import json
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import figures  # noqa: E402


def runs(program, **figures_by_key):
    keys = ["map_ms", "paint_ms", "cpu_ms", "peak_kib", "peak_after_kib", "wakeups_per_s"]
    length = len(next(iter(figures_by_key.values())))
    return {"program": program, **{key: figures_by_key.get(key, [1.0] * length) for key in keys}}


def cells(row):
    return [cell.strip() for cell in row.strip("|").split("|")]


def row_named(rows, start):
    return next(cells(row) for row in rows if row.startswith(f"| {start}"))


class StartFile(unittest.TestCase):
    def test_the_floor_is_found_by_name_in_either_order(self):
        program = runs("/b/qt/tavelin-namer", map_ms=[30.0])
        floor = runs("/b/bench/start-floor.exe", map_ms=[20.0])
        for order in ([program, floor], [floor, program]):
            with self.subTest(first=order[0]["program"]), tempfile.TemporaryDirectory() as folder:
                path = os.path.join(folder, "start.json")
                with open(path, "w", encoding="utf-8") as file:
                    file.write("\n".join(json.dumps(line) for line in order) + "\n")
                found_program, found_floor = figures.starts(path)
                self.assertEqual(found_program["program"], "/b/qt/tavelin-namer")
                self.assertEqual(found_floor["program"], "/b/bench/start-floor.exe")


class LinuxStart(unittest.TestCase):
    # (what, program's runs, floor's runs, figure, ratio or excess shown, met)
    CASES = [
        # Round ratios 1.2, 2.0, 1.1: their median is 1.20, where the medians' ratio is 1.65.
        ("round ratios, not the medians' ratio", dict(map_ms=[12.0, 40.0, 33.0]),
         dict(map_ms=[10.0, 20.0, 30.0]), "exec → window mapped", "1.20", "**no**"),
        ("at the goal", dict(paint_ms=[11.0, 22.0, 33.0]), dict(paint_ms=[10.0, 20.0, 30.0]),
         "exec → first paint", "1.10", "yes"),
        ("CPU under the goal", dict(cpu_ms=[10.5, 21.0, 31.5]), dict(cpu_ms=[10.0, 20.0, 30.0]),
         "CPU time to first paint", "1.05", "yes"),
        # Round differences 1, 1, 4 MiB: their median is +1.0 MiB, the medians' +2.0 MiB.
        ("round differences of memory", dict(peak_kib=[2048.0, 4096.0, 7168.0]),
         dict(peak_kib=[1024.0, 3072.0, 3072.0]), "peak memory at first paint", "+1.00 MiB", "yes"),
        ("memory held after the first paint", dict(peak_after_kib=[40960.0] * 3),
         dict(peak_after_kib=[38912.0] * 3), "peak memory 3 s after first paint", "+2.00 MiB", "**no**"),
        ("more wake-ups than today", dict(wakeups_per_s=[7.0] * 3), dict(wakeups_per_s=[0.0] * 3),
         "idle wake-ups a second", "+7.0", "**no**"),
    ]

    def test_each_figure_against_its_goal(self):
        for what, program, floor, figure, shown, met in self.CASES:
            with self.subTest(what):
                rows = figures.start_rows(runs("program", **program), runs("start-floor", **floor), "")
                row = row_named(rows, figure)
                self.assertEqual(row[3], shown)
                self.assertEqual(row[5], met)


class WineStart(unittest.TestCase):
    SIZES = {"program": 1_100_000, "floor": 550_000}
    # (what, program's map times, floor's map times, met)
    MAP_CASES = [
        ("slower by ratio and by 30 ms", [130.0, 130.0], [100.0, 100.0], "**no**"),
        ("faster than 1.15 times", [110.0, 110.0], [100.0, 100.0], "yes"),
        ("many times slower, by 10 ms", [30.0, 30.0], [20.0, 20.0], "yes"),
    ]

    def test_map_meets_by_ratio_or_by_milliseconds(self):
        for what, program, floor, met in self.MAP_CASES:
            with self.subTest(what):
                rows = figures.wine_rows(runs("program", map_ms=program), runs("start-floor", map_ms=floor),
                                         self.SIZES)
                self.assertEqual(row_named(rows, "exec → window mapped")[5], met)

    def test_the_exe_is_judged_by_its_own_size(self):
        for size, met in ((1_200_000, "yes"), (1_200_001, "**no**")):
            with self.subTest(size=size):
                rows = figures.wine_rows(runs("program", map_ms=[1.0]), runs("start-floor", map_ms=[1.0]),
                                         {"program": size, "floor": 550_000})
                self.assertEqual(row_named(rows, "the .exe")[5], met)


if __name__ == "__main__":
    unittest.main()
