#!/usr/bin/env python3
"""The performance figures: each one's measurement beside its floor, their ratio and its goal.

    figures.py table CORE.json PAINT.json START.json   prints the table in Markdown
    figures.py check NAMER_BENCH                        runs the computing benchmarks briefly
                                                        and exits 1 when a guarded ratio or a
                                                        click's allocations are out of bounds
                                                        (the quick check that ctest runs)

CORE.json and PAINT.json are Google Benchmark's JSON output with repetitions, of namer_bench and
namer_paint_bench; START.json is firstpaint's output. Medians are compared. CPU time is used for
the work that only computes, since on a shared machine the wall clock also counts the time other
programs hold the processor; wall time for work that waits on the disk (marked UseRealTime) and
for whole starts of a program.
"""
import json
import os
import subprocess
import sys
import tempfile

# (figure, benchmark, floor benchmark, goal for the ratio, bound that the quick check allows).
# The check's bounds leave room for the noise of a shared machine and an optimised debug build.
RATIOS = [
    ("`generateNames`, featured", "BM_GenerateNames/run:0", "BM_GenerateNamesFloor/run:0", 2.0, 4.0),
    ("`generateNames`, one-character", "BM_GenerateNames/run:1", "BM_GenerateNamesFloor/run:1", 2.0, 4.0),
    ("`generateNames`, fixed middle", "BM_GenerateNames/run:2", "BM_GenerateNamesFloor/run:2", 2.0, 4.0),
    ("start-up list loading (write safely, read back, fill)", "BM_LoadAllLists/real_time",
     "BM_LoadAllListsFloor/real_time", 1.5, None),
    ("splitting the four files and filling the stores", "BM_SplitAndFill", "BM_SplitIntoViewsFloor", 2.0, 8.0),
    ("click → 20 labels repainted (offscreen)", "BM_ClickRepaint", "BM_ClickRepaintFloor", 1.15, None),
]
# (figure, benchmark, floor benchmark, goal): figures whose floor is the same work on short text,
# and whose goal is the time they may add to it, in milliseconds.
ADDED_TIMES = [
    ("click → 20 labels repainted, 1 MiB surname (offscreen)", "BM_ClickRepaintLongSurname",
     "BM_ClickRepaint", 100.0),
]
# Heap allocations a click may make beyond its floor's: none, whatever the mode.
ALLOCATION_RUNS = ["run:0", "run:1", "run:2"]
PEAK_MEMORY_GOAL_KIB = 4 * 1024
START_GOAL = 1.15


def medians(path):
    with open(path, encoding="utf-8") as file:
        report = json.load(file)
    found = {}
    for entry in report["benchmarks"]:
        if entry.get("aggregate_name") == "median":
            seconds = entry["real_time"] if entry["run_name"].endswith("/real_time") else entry["cpu_time"]
            found[entry["run_name"]] = {"time": seconds, "unit": entry["time_unit"],
                                        "allocations": entry.get("allocations")}
    return found


def starts(path):
    with open(path, encoding="utf-8") as file:
        lines = [json.loads(line) for line in file if line.strip()]
    program = next(line for line in lines if not line["program"].endswith("floor-window"))
    floor = next(line for line in lines if line["program"].endswith("floor-window"))
    return program, floor


def milliseconds(figure):
    return figure["time"] * {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[figure["unit"]]


def row(figure, ours, floor, ratio, goal, met):
    return f"| {figure} | {ours} | {floor} | {ratio} | {goal} | {'yes' if met else '**no**'} |"


def table(core_path, paint_path, start_path):
    found = {**medians(core_path), **medians(paint_path)}
    program, floor = starts(start_path)
    rows = ["| figure | median | floor | ratio | goal | met |", "|---|---|---|---|---|---|"]
    for label, key in (("exec → window mapped under Xvfb", "map_ms"),
                       ("exec → first paint under Xvfb", "paint_ms")):
        ratio = program[key] / floor[key]
        rows.append(row(label, f"{program[key]:.1f} ms", f"{floor[key]:.1f} ms", f"{ratio:.2f}",
                        f"≤ {START_GOAL}", ratio <= START_GOAL))
    extra = program["peak_kib"] - floor["peak_kib"]
    rows.append(row("peak memory at first paint", f"{program['peak_kib'] / 1024:.1f} MiB",
                    f"{floor['peak_kib'] / 1024:.1f} MiB", f"+{extra / 1024:.1f} MiB",
                    f"≤ +{PEAK_MEMORY_GOAL_KIB // 1024} MiB", extra <= PEAK_MEMORY_GOAL_KIB))
    for label, name, floor_name, goal, _ in RATIOS:
        ours, base = found[name], found[floor_name]
        ratio = ours["time"] / base["time"]
        rows.append(row(label, f"{ours['time']:.2f} {ours['unit']}", f"{base['time']:.2f} {base['unit']}",
                        f"{ratio:.2f}", f"≤ {goal}", ratio <= goal))
    for label, name, floor_name, goal in ADDED_TIMES:
        ours, base = milliseconds(found[name]), milliseconds(found[floor_name])
        rows.append(row(label, f"{ours:.2f} ms", f"{base:.2f} ms", f"+{ours - base:.2f} ms",
                        f"≤ +{goal:.0f} ms", ours - base <= goal))
    for run in ALLOCATION_RUNS:
        ours = found[f"BM_GenerateNames/{run}"]["allocations"]
        base = found[f"BM_GenerateNamesFloor/{run}"]["allocations"]
        rows.append(row(f"heap allocations per click, `generateNames` {run}", f"{ours:.0f}", f"{base:.0f}",
                        f"+{ours - base:.0f}", "+0", ours <= base))
    ours = found["BM_SplitAndFill"]["allocations"]
    base = found["BM_SplitIntoViewsFloor"]["allocations"]
    rows.append(f"| heap allocations, splitting and filling | {ours:.0f} | {base:.0f} | | | |")
    print("\n".join(rows))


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
    if len(sys.argv) == 5 and sys.argv[1] == "table":
        table(*sys.argv[2:])
    elif len(sys.argv) == 3 and sys.argv[1] == "check":
        sys.exit(check(sys.argv[2]))
    else:
        sys.exit(__doc__)
