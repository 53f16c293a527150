#!/usr/bin/env python3
"""The performance figures: each one's measurement beside its floor, their ratio and its goal.

    figures.py table CORE.json PAINT.json START.json [WINE.json SIZES.json]
                                                        prints the tables in Markdown: Linux,
                                                        then Windows under Wine when given
    figures.py check NAMER_BENCH                        runs the computing benchmarks briefly
                                                        and exits 1 when a guarded ratio or a
                                                        click's allocations are out of bounds
                                                        (the quick check that ctest runs)

CORE.json and PAINT.json are Google Benchmark's JSON output with repetitions, of namer_bench and
namer_paint_bench; START.json and WINE.json are firstpaint's output for the program and its start
floor, on Linux and under Wine; SIZES.json holds the stripped sizes of the Windows program and its
floor in bytes, as {"program": N, "floor": N}. Medians are compared. CPU time is used for the work
that only computes, since on a shared machine the wall clock also counts the time other programs
hold the processor; wall time for work that waits on the disk (marked UseRealTime) and for whole
starts of a program. A start's ratio is the median of the ratios of the runs made in the same
round, and a memory figure's excess the median of the rounds' differences, so that a burst of
load on the machine weighs on both sides of each.
"""
import json
import os
import statistics
import subprocess
import sys
import tempfile

# (figure, benchmark, floor benchmark, goal for the ratio or None, bound that the quick check
# allows). The check's bounds leave room for the noise of a shared machine and an optimised debug
# build. The generator's and the click's goals hold them where they are today.
RATIOS = [
    ("`generateNames`, featured", "BM_GenerateNames/run:0", "BM_GenerateNamesFloor/run:0", 2.0, 4.0),
    ("`generateNames`, one-character", "BM_GenerateNames/run:1", "BM_GenerateNamesFloor/run:1", 2.0, 4.0),
    ("`generateNames`, fixed middle", "BM_GenerateNames/run:2", "BM_GenerateNamesFloor/run:2", 2.0, 4.0),
    ("start-up list loading, against the same work flushed to the disk",
     "BM_LoadAllLists/real_time", "BM_LoadAllListsFloor/sync:1/real_time", 1.5, None),
    ("start-up list loading, against the same work left to the system",
     "BM_LoadAllLists/real_time", "BM_LoadAllListsFloor/sync:0/real_time", None, None),
    ("splitting the four files and filling the stores", "BM_SplitAndFill", "BM_SplitIntoViewsFloor", 2.0, 8.0),
    ("click → 20 labels repainted (offscreen)", "BM_ClickRepaint", "BM_ClickRepaintFloor", 1.15, None),
]
LONG_CLICK = "BM_ClickRepaintLongSurname"
LONG_CLICK_MS_GOAL = 100.0
LONG_CLICK_MIB_GOAL = 30.0
# Heap allocations a click may make beyond its floor's: none, whatever the mode.
ALLOCATION_RUNS = ["run:0", "run:1", "run:2"]

# The start on Linux: (figure, firstpaint's key, goal for the ratio).
LINUX_START_RATIOS = [
    ("exec → window mapped", "map_ms", 1.10),
    ("exec → first paint", "paint_ms", 1.10),
    ("CPU time to first paint", "cpu_ms", 1.10),
]
# (figure, firstpaint's key, goal for the excess in MiB).
LINUX_START_MEMORY = [
    ("peak memory at first paint", "peak_kib", 1.5),
    ("peak memory 3 s after first paint", "peak_after_kib", 1.5),
]
# Idle wake-ups a second, all threads, from 1 to 3 s after first paint: the status bar's clock
# ticks once a second, and today's program wakes 5 to 6 times a second (the floor, which has no
# clock, none).
IDLE_WAKEUPS_GOAL = 6.0
WINE_MAP_GOAL = 1.15
WINE_MAP_SLACK_MS = 15.0
WINE_MEMORY_GOAL_MIB = 2.0
EXE_SIZE_GOAL_BYTES = 1_200_000


def medians(path):
    with open(path, encoding="utf-8") as file:
        report = json.load(file)
    found = {}
    for entry in report["benchmarks"]:
        if entry.get("aggregate_name") == "median":
            seconds = entry["real_time"] if entry["run_name"].endswith("/real_time") else entry["cpu_time"]
            found[entry["run_name"]] = {"time": seconds, "unit": entry["time_unit"],
                                        "allocations": entry.get("allocations"),
                                        "peak_added_kib": entry.get("peak_added_kib")}
    return found


def starts(path):
    """The program's runs and the floor's, from firstpaint's output: the floor is start-floor."""
    with open(path, encoding="utf-8") as file:
        lines = [json.loads(line) for line in file if line.strip()]
    floor = next(line for line in lines if "start-floor" in os.path.basename(line["program"]))
    program = next(line for line in lines if line is not floor)
    return program, floor


def round_ratio(program, floor, key):
    return statistics.median(ours / base for ours, base in zip(program[key], floor[key]))


def round_excess(program, floor, key):
    return statistics.median(ours - base for ours, base in zip(program[key], floor[key]))


def milliseconds(figure):
    return figure["time"] * {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[figure["unit"]]


def row(figure, ours, floor, ratio, goal, met):
    shown = "" if met is None else ("yes" if met else "**no**")
    return f"| {figure} | {ours} | {floor} | {ratio} | {goal} | {shown} |"


HEADER = ["| figure | median | floor | ratio | goal | met |", "|---|---|---|---|---|---|"]


def start_rows(program, floor, where):
    rows = []
    for label, key, goal in LINUX_START_RATIOS:
        ratio = round_ratio(program, floor, key)
        rows.append(row(f"{label} {where}", f"{statistics.median(program[key]):.1f} ms",
                        f"{statistics.median(floor[key]):.1f} ms", f"{ratio:.2f}", f"≤ {goal:.2f}",
                        ratio <= goal))
    for label, key, goal in LINUX_START_MEMORY:
        extra = round_excess(program, floor, key) / 1024
        rows.append(row(f"{label} {where}", f"{statistics.median(program[key]) / 1024:.1f} MiB",
                        f"{statistics.median(floor[key]) / 1024:.1f} MiB", f"{extra:+.2f} MiB",
                        f"≤ +{goal} MiB", extra <= goal))
    wakeups = statistics.median(program["wakeups_per_s"])
    rows.append(row(f"idle wake-ups a second {where}", f"{wakeups:.1f}",
                    f"{statistics.median(floor['wakeups_per_s']):.1f}",
                    f"{wakeups - statistics.median(floor['wakeups_per_s']):+.1f}",
                    f"≤ {IDLE_WAKEUPS_GOAL:.0f} (today)", wakeups <= IDLE_WAKEUPS_GOAL))
    return rows


def computing_rows(found):
    rows = []
    for label, name, floor_name, goal, _ in RATIOS:
        ours, base = found[name], found[floor_name]
        ratio = ours["time"] / base["time"]
        rows.append(row(label, f"{ours['time']:.2f} {ours['unit']}", f"{base['time']:.2f} {base['unit']}",
                        f"{ratio:.2f}", "" if goal is None else f"≤ {goal}",
                        None if goal is None else ratio <= goal))
    long_click, short_click = milliseconds(found[LONG_CLICK]), milliseconds(found["BM_ClickRepaint"])
    rows.append(row("click → 20 labels repainted, 1 MiB surname (offscreen)", f"{long_click:.1f} ms",
                    f"{short_click:.2f} ms", f"{long_click / short_click:.0f}",
                    f"≤ {LONG_CLICK_MS_GOAL:.0f} ms", long_click <= LONG_CLICK_MS_GOAL))
    added = found[LONG_CLICK]["peak_added_kib"] / 1024
    rows.append(row("memory a click with a 1 MiB surname adds at its peak", f"{added:.1f} MiB", "", "",
                    f"≤ {LONG_CLICK_MIB_GOAL:.0f} MiB", added <= LONG_CLICK_MIB_GOAL))
    for run in ALLOCATION_RUNS:
        ours = found[f"BM_GenerateNames/{run}"]["allocations"]
        base = found[f"BM_GenerateNamesFloor/{run}"]["allocations"]
        rows.append(row(f"heap allocations per click, `generateNames` {run}", f"{ours:.0f}", f"{base:.0f}",
                        f"+{ours - base:.0f}", "+0", ours <= base))
    ours = found["BM_SplitAndFill"]["allocations"]
    base = found["BM_SplitIntoViewsFloor"]["allocations"]
    rows.append(row("heap allocations, splitting and filling", f"{ours:.0f}", f"{base:.0f}", "", "", None))
    return rows


def wine_rows(program, floor, sizes):
    ratio = round_ratio(program, floor, "map_ms")
    slower = round_excess(program, floor, "map_ms")
    extra = round_excess(program, floor, "peak_after_kib") / 1024
    size_ratio = sizes["program"] / sizes["floor"]
    return [
        row("exec → window mapped under Wine", f"{statistics.median(program['map_ms']):.1f} ms",
            f"{statistics.median(floor['map_ms']):.1f} ms", f"{ratio:.2f} ({slower:+.1f} ms)",
            f"≤ {WINE_MAP_GOAL} or ≤ +{WINE_MAP_SLACK_MS:.0f} ms",
            ratio <= WINE_MAP_GOAL or slower <= WINE_MAP_SLACK_MS),
        row("peak memory 3 s after first paint under Wine",
            f"{statistics.median(program['peak_after_kib']) / 1024:.1f} MiB",
            f"{statistics.median(floor['peak_after_kib']) / 1024:.1f} MiB", f"{extra:+.2f} MiB",
            f"≤ +{WINE_MEMORY_GOAL_MIB:.0f} MiB", extra <= WINE_MEMORY_GOAL_MIB),
        row("idle wake-ups a second under Wine", f"{statistics.median(program['wakeups_per_s']):.1f}",
            f"{statistics.median(floor['wakeups_per_s']):.1f}",
            f"{round_excess(program, floor, 'wakeups_per_s'):+.1f}", "", None),
        row("the .exe, stripped", f"{sizes['program'] / 1e6:.2f} MB", f"{sizes['floor'] / 1e6:.2f} MB",
            f"{size_ratio:.1f}", f"≤ {EXE_SIZE_GOAL_BYTES / 1e6:.1f} MB",
            sizes["program"] <= EXE_SIZE_GOAL_BYTES),
    ]


def table(core_path, paint_path, start_path, wine_path=None, sizes_path=None):
    found = {**medians(core_path), **medians(paint_path)}
    program, floor = starts(start_path)
    print("Linux\n")
    print("\n".join(HEADER + start_rows(program, floor, "under Xvfb") + computing_rows(found)))
    if wine_path is None:
        return
    program, floor = starts(wine_path)
    with open(sizes_path, encoding="utf-8") as file:
        sizes = json.load(file)
    print("\nWindows under Wine\n")
    print("\n".join(HEADER + wine_rows(program, floor, sizes)))


def check(bench_program):
    with tempfile.TemporaryDirectory() as folder:
        out = os.path.join(folder, "core.json")
        subprocess.run([bench_program, "--benchmark_filter=GenerateNames|Split",
                        "--benchmark_min_time=0.05", "--benchmark_repetitions=5",
                        "--benchmark_enable_random_interleaving=true",
                        "--benchmark_report_aggregates_only=true", "--benchmark_out_format=json",
                        f"--benchmark_out={out}"], check=True, stdout=subprocess.DEVNULL)
        found = medians(out)
    failures = []
    for label, name, floor_name, _, bound in RATIOS:
        if bound is None or name not in found:
            continue
        ratio = found[name]["time"] / found[floor_name]["time"]
        print(f"{label}: {ratio:.2f} (at most {bound})")
        if ratio > bound:
            failures.append(label)
    for run in ALLOCATION_RUNS:
        ours = found[f"BM_GenerateNames/{run}"]["allocations"]
        base = found[f"BM_GenerateNamesFloor/{run}"]["allocations"]
        print(f"allocations per click, {run}: {ours:.0f} against the floor's {base:.0f}")
        if ours > base:
            failures.append(f"allocations {run}")
    if failures:
        print("out of bounds: " + ", ".join(failures))
        return 1
    return 0


if __name__ == "__main__":
    if len(sys.argv) in (5, 7) and sys.argv[1] == "table":
        table(*sys.argv[2:])
    elif len(sys.argv) == 3 and sys.argv[1] == "check":
        sys.exit(check(sys.argv[2]))
    else:
        sys.exit(__doc__)
