# SPDX-License-Identifier: GPL-3.0-or-later
# The table bench/run prints: reads the benchmark, start-up and keystroke
# results in the folder given first (made with the number of repetitions given
# second), and says the load average given third, that of the run's start.
import json
import os
import re
import statistics
import sys

results, repetitions, load_at_start = sys.argv[1], sys.argv[2], sys.argv[3]
UNITS = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}
CLEAR = re.compile(r"^bench::bareClear$")
# The curve commands whose functions need no sine or cosine.
PLAIN_CURVES = ("main_polynomial", "root", "polynomial7")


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
# (calls/sine_curve beside calls/sinl_curve): at least 3 times as fast.
OWN_TRIG = re.compile(r"^calls/(sine|cosine)_(\w+)$")
LIBRARY_OF = {"sine": "sinl", "cosine": "cosl"}


def library_twin(name):
    own = OWN_TRIG.match(name)
    return own and f"calls/{LIBRARY_OF[own.group(1)]}_{own.group(2)}"


def within(factor, seconds, clear):
    return f"≤ {factor}× clear", seconds <= factor * clear


def engine_target(name, seconds, clear):
    if name.startswith("curveCommand/"):
        return within(1.0 if name.split("/", 1)[1] in PLAIN_CURVES else 1.5, seconds, clear)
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


WINDOW_FACTORS = {"spinEditStep": 5, "barArrowStep": 2.5, "berechnenClick": 2.5}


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
    if name in WINDOW_FACTORS:
        return within(WINDOW_FACTORS[name], seconds, clear)
    if name == "exploreStep":
        return "< 2 ms", seconds < 2e-3
    if name.startswith("tactile/"):
        return "< 300 ms", seconds < 300e-3
    return "< 1 ms", seconds < 1e-3


rows = []
context = None
for file, program, target in (("engine.json", "kurvato_bench", engine_target),
                              ("windows.json", "kurvato_window_bench", window_target)):
    context, cases = medians(os.path.join(results, file))
    window_cases = cases
    clears = [seconds for name, seconds in cases.items() if CLEAR.match(name)]
    if not clears:
        sys.exit(f"bench/run: {program} ran no bare clear")
    clear = statistics.median(clears)
    rows.append((f"{program}: bare clear", duration(clear), "", "", "reference", ""))
    for name, seconds in cases.items():
        if CLEAR.match(name) or name.startswith(("calls/sinl_", "calls/cosl_")):
            continue
        twin = library_twin(name)
        if twin in cases:
            library = cases[twin]
            rows.append((name, duration(seconds), f"{twin.split('/')[1]} {duration(library)}",
                         f"{seconds / library:.2f}", "≤ 1/3× library",
                         "yes" if 3 * seconds <= library else "NO"))
            continue
        goal, met = target(name, seconds, clear)
        rows.append((name, duration(seconds), "clear", f"{seconds / clear:.2f}", goal,
                     "—" if met is None else ("yes" if met else "NO")))

with open(os.path.join(results, "startup.json")) as f:
    startup = json.load(f)
kurvato = startup["programs"]["kurvato"]
minimal = startup["programs"]["minimal"]
for label, key, show in (("start-up to window mapped", "median_seconds", duration),
                         ("peak resident memory", "median_maxrss_kib",
                          lambda kib: f"{kib / 1024:.1f} MiB")):
    ratio = kurvato[key] / minimal[key]
    rows.append((label, show(kurvato[key]), f"minimal {show(minimal[key])}", f"{ratio:.2f}",
                 "≤ 1.25× minimal", "yes" if ratio <= 1.25 else "NO"))

with open(os.path.join(results, "keystroke.json")) as f:
    keystroke = json.load(f)
kurvato = keystroke["kurvato"]["median_seconds"]
minimal = keystroke["minimal"]["median_seconds"]
rows.append(("keystroke to pixels on screen (Xvfb)", duration(kurvato),
             f"minimal {duration(minimal)}", f"{kurvato / minimal:.2f}", "≤ 1.3× minimal",
             "yes" if kurvato <= 1.3 * minimal else "NO"))

header = ("case", "median", "against", "ratio", "target", "met")
widths = [max(len(str(row[i])) for row in rows + [header]) for i in range(len(header))]


def line(cells):
    return "| " + " | ".join(str(c).ljust(w) for c, w in zip(cells, widths)) + " |"


print(f"{context['date']}, {context['num_cpus']} × {context['mhz_per_cpu']} MHz, "
      f"load average {load_at_start} at the start, {os.getloadavg()[0]:.1f} at the end, "
      f"benchmark repetitions {repetitions}, "
      f"start-up runs {startup['runs']}, keystroke runs {keystroke['runs']}")
print(line(header))
print("|" + "|".join("-" * (w + 2) for w in widths) + "|")
for row in rows:
    print(line(row))
