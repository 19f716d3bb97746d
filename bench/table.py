# SPDX-License-Identifier: GPL-3.0-or-later
# The table bench/run prints, in Markdown: reads the benchmark, start-up and
# keystroke results in the folder given first (made with the number of
# repetitions given second), and says the load average given third, that of the
# run's start. Each case stands beside its floor (the least work that gives its
# pixels, measured in the same run) where it has one, with its target, and as a
# ratio to the bare clear and to memset of the surface.
import json
import os
import re
import statistics
import sys

results, repetitions, load_at_start = sys.argv[1], sys.argv[2], sys.argv[3]
UNITS = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}
CLEAR = re.compile(r"^bench::bareClear$")
MEMSET = re.compile(r"^bench::memsetSurface$")
# Targets, as ratios to a case's own floor.
CURVE_FACTOR = 1.25
WINDOW_STEP_FACTOR = 1.5
SCALE = 4


# Other threads' wake-ups per step, by case, where the case counts them: the
# whole window steps, which must wake no thread (the largest count seen).
WAKEUPS = {}


def medians(path):
    """Median seconds of every case, in the order the program declares them."""
    with open(path) as f:
        report = json.load(f)
    runs, aggregated = {}, {}
    # Interleaved repetitions come in any order: back to the order of the source.
    entries = sorted(report["benchmarks"],
                     key=lambda e: (e["family_index"], e["per_family_instance_index"]))
    for entry in entries:
        seconds = entry["real_time"] * UNITS[entry["time_unit"]]
        if "wakeups" in entry:
            WAKEUPS.setdefault(entry["run_name"], []).append(entry["wakeups"])
        if entry["run_type"] == "iteration":
            runs.setdefault(entry["run_name"], []).append(seconds)
        elif entry.get("aggregate_name") == "median":
            aggregated[entry["run_name"]] = seconds
    names = list(dict.fromkeys(list(runs) + list(aggregated)))
    # A single repetition reports no aggregates, only its run.
    return report["context"], {
        name: aggregated[name] if name in aggregated else statistics.median(runs[name])
        for name in names
    }


def duration(seconds):
    if seconds >= 1:
        return f"{seconds:.2f} s"
    if seconds >= 1e-3:
        return f"{seconds * 1e3:.2f} ms"
    if seconds >= 1e-6:
        return f"{seconds * 1e6:.1f} µs"
    return f"{seconds * 1e9:.1f} ns"


# Our sine and cosine per call beside the C library's on the same arguments
# (calls/sine_curve beside calls/sinl_curve): at least 3 times as fast where
# the library reduces the argument. Where it needs no reduction, no such factor
# is to be had (the library's polynomial is little more than the call), so the
# call is held to its floor, the call with the polynomial alone, and must stay
# faster than the library.
TRIG_FACTOR = 1.25
OWN_TRIG = re.compile(r"^calls/(sine|cosine)_(\w+)$")
LIBRARY_OF = {"sine": "sinl", "cosine": "cosl"}


def library_twin(name):
    own = OWN_TRIG.match(name)
    return own and f"calls/{LIBRARY_OF[own.group(1)]}_{own.group(2)}"


def within(factor, seconds, clear):
    return f"≤ {factor}× clear", seconds <= factor * clear


def floor_of(name, cases):
    """The name of a case's floor in the same run, if it has one."""
    if name.startswith("curveCommand/"):
        twin = "curveFloor/" + name.split("/", 1)[1]
    elif name in WITH_TABLE:
        twin = "floor/" + WITH_TABLE[name][0]
    else:
        twin = "floor/" + name
    return twin if twin in cases else None


def floor_target(name):
    """The target as a factor of the floor; None where the case's own target holds.

    A window step is held to its floor timed whole, with the repaint of all it
    changed; the part up to the drawing shown is listed beside its own floor."""
    if name.startswith("curveCommand/"):
        return CURVE_FACTOR
    if name.endswith("WholeWindow"):
        return WINDOW_STEP_FACTOR
    return None


def engine_target(name, seconds, clear):
    if name.startswith("helperGrid/"):
        return "≤ 1 s", seconds <= 1.0
    if name.startswith(("explore/", "exploreStepText", "exploreBrailleLine")):
        return "< 1 ms", seconds < 1e-3
    if name == "soundSweep":
        return "< 20 ms", seconds < 20e-3
    if name == "soundStep":
        return "< 2 ms", seconds < 2e-3
    if name in VALUE_TABLE_LIMITS:
        limit = VALUE_TABLE_LIMITS[name]
        return f"< {duration(limit)}", seconds < limit
    return "—", None


# The value table at its cap of 10001 rows: computed, and copied as text.
VALUE_TABLE_LIMITS = {"valueTable/rows10001": 20e-3, "valueTable/tabText10001": 100e-3}


# A case with the value table open, read against the same case without it:
# the table may add at most one bare clear to the step (None: no target, the
# whole step with the table's update and repaint, shown for what it adds).
WITH_TABLE = {"spinEditStepWithTable": ("spinEditStep", 1.0),
              "spinEditStepWholeWindowWithTable": ("spinEditStepWholeWindow", None)}


# The worksheet's cases, each against the time a teacher would notice.
WORKSHEET_LIMITS = {"worksheet/addAndPreview": 30e-3, "worksheet/pdfOfEightCurves": 200e-3,
                    "worksheet/openFileOfEightCurves": 20e-3}


def window_target(name, seconds, clear):
    if name in WORKSHEET_LIMITS:
        limit = WORKSHEET_LIMITS[name]
        return f"< {duration(limit)}", seconds < limit
    if name in WITH_TABLE:
        twin, factor = WITH_TABLE[name]
        added = (seconds - window_cases[twin]) / clear
        if factor is None:
            return f"adds {added:.2f}× clear to {twin}", None
        return f"adds ≤ {factor:g}× clear to {twin} (adds {added:.2f})", added <= factor
    if name == "exploreStep":
        return "< 2 ms", seconds < 2e-3
    if name.startswith("tactile/"):
        return "< 300 ms", seconds < 300e-3
    return "< 1 ms", seconds < 1e-3


rows = []


def ratio(seconds, reference):
    return f"{seconds / reference:.2f}"


def add(name, seconds, against, versus, goal, met, clear, memset):
    rows.append((name, duration(seconds), against, versus, goal,
                 "—" if met is None else ("yes" if met else "NO"),
                 ratio(seconds, clear), ratio(seconds, memset)))


def add_program(program, cases, target, suffix=""):
    clears = [seconds for name, seconds in cases.items() if CLEAR.match(name)]
    memsets = [seconds for name, seconds in cases.items() if MEMSET.match(name)]
    if not clears or not memsets:
        sys.exit(f"bench/run: {program} ran no bare clear or no memset")
    clear, memset = statistics.median(clears), statistics.median(memsets)
    rows.append((f"{program}{suffix}: bare clear", duration(clear), "", "", "reference", "", "1.00",
                 ratio(clear, memset)))
    rows.append((f"{program}{suffix}: memset of the surface", duration(memset), "", "",
                 "physical limit", "", ratio(memset, clear), "1.00"))
    for name, seconds in cases.items():
        if (CLEAR.match(name) or MEMSET.match(name) or name.startswith(("calls/sinl_", "calls/cosl_"))
                or name.startswith(("curveFloor/", "floor/"))):
            continue
        label = name + suffix
        twin = library_twin(name)
        floor = floor_of(name, cases)
        if twin in cases:
            library = cases[twin]
            if floor is not None:
                add(label, seconds, f"floor {duration(cases[floor])}", ratio(seconds, cases[floor]),
                    f"≤ {TRIG_FACTOR:g}× floor, < library ({ratio(seconds, library)}×)",
                    seconds <= TRIG_FACTOR * cases[floor] and seconds < library, clear, memset)
                continue
            add(label, seconds, f"{twin.split('/')[1]} {duration(library)}", ratio(seconds, library),
                "≤ 1/3× library", 3 * seconds <= library, clear, memset)
            continue
        if floor is not None:
            factor = floor_target(name)
            if factor is not None:
                goal, met = f"≤ {factor:g}× floor", seconds <= factor * cases[floor]
            else:
                goal, met = target(name, seconds, clear)
            if name in WAKEUPS:
                woken = max(WAKEUPS[name])
                goal += f", no thread woken ({woken:g})"
                met = met and woken == 0
            if suffix and name in SCALED_LIMITS:
                # The floor enlarges straight into the backing store; the program
                # keeps the enlarged picture as an image of its own and copies the
                # changed rectangle from it, one pass more, so only the limit holds.
                limit = SCALED_LIMITS[name]
                goal, met = f"< {duration(limit)}", seconds < limit
            add(label, seconds, f"floor {duration(cases[floor])}", ratio(seconds, cases[floor]), goal,
                met, clear, memset)
            continue
        goal, met = target(name, seconds, clear)
        add(label, seconds, "", "", goal, met, clear, memset)


# At --scale 4, the whole spin step must also stay below a millisecond.
SCALED_LIMITS = {"spinEditStepWholeWindow": 1e-3}

context = None
window_cases = {}
for file, program, target in (("engine.json", "kurvato_bench", engine_target),
                              ("windows.json", "kurvato_window_bench", window_target)):
    context, cases = medians(os.path.join(results, file))
    window_cases = cases
    add_program(program, cases, target)
scaled = os.path.join(results, "windows-scale4.json")
if os.path.exists(scaled):
    _, cases = medians(scaled)
    window_cases = cases
    add_program("kurvato_window_bench", cases, window_target, f" at --scale {SCALE}")

with open(os.path.join(results, "startup.json")) as f:
    startup = json.load(f)
kurvato = startup["programs"]["kurvato"]
minimal = startup["programs"]["minimal"]
for label, key, show in (("start-up to window mapped", "median_seconds", duration),
                         ("peak resident memory", "median_maxrss_kib",
                          lambda kib: f"{kib / 1024:.1f} MiB")):
    ratio_ = kurvato[key] / minimal[key]
    rows.append((label, show(kurvato[key]), f"minimal {show(minimal[key])}", f"{ratio_:.2f}",
                 "≤ 1.25× minimal", "yes" if ratio_ <= 1.25 else "NO", "", ""))

with open(os.path.join(results, "keystroke.json")) as f:
    keystroke = json.load(f)
kurvato = keystroke["kurvato"]["median_seconds"]
minimal = keystroke["minimal"]["median_seconds"]
rows.append(("keystroke to pixels on screen (Xvfb)", duration(kurvato),
             f"minimal {duration(minimal)}", f"{kurvato / minimal:.2f}", "≤ 1.3× minimal",
             "yes" if kurvato <= 1.3 * minimal else "NO", "", ""))

header = ("case", "median", "against", "ratio", "target", "met", "× clear", "× memset")
widths = [max(len(str(row[i])) for row in rows + [header]) for i in range(len(header))]


def line(cells):
    return "| " + " | ".join(str(c).ljust(w) for c, w in zip(cells, widths)) + " |"




def processor():
    with open("/proc/cpuinfo") as f:
        for entry in f:
            if entry.startswith("model name"):
                return entry.split(":", 1)[1].strip()
    return "unknown processor"


missed = [row[0] for row in rows if row[5] == "NO"]
print(f"Run of {context['date']}: {processor()}, {context['num_cpus']} CPUs at "
      f"{context['mhz_per_cpu']} MHz; load average {load_at_start} at the start, "
      f"{os.getloadavg()[0]:.2f} at the end; benchmark repetitions {repetitions}, "
      f"start-up runs {startup['runs']}, keystroke runs {keystroke['runs']}.")
print()
print(line(header))
print("|" + "|".join("-" * (w + 2) for w in widths) + "|")
for row in rows:
    print(line(row))
print()
print("Every target met." if not missed else "Targets missed: " + ", ".join(missed) + ".")
