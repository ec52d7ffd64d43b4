"""Runs the heavy paths side by side with their Python peers and prints one table.

Usage: benchtable.py BENCH_BUILD_DIR [--rounds N] [--warm N] [--budget SECONDS]
                    [--rows TEXT[,TEXT...]] [--list]

How it measures. Each side runs in its own fresh process, ours and the peer taking
turns for --rounds rounds. In each process the work runs once cold (the first call
in that process) and then up to --warm times more (slow work fewer times, to keep a
process near --budget seconds, but always once); the cold runs and the warm runs
are kept apart: "cold" is the median of the first calls over the rounds, "warm"
the median of all the later calls. The ratio is the peer's warm median over ours.
Peak memory is the maximum resident set (ru_maxrss) of one more fresh process
doing the work once.

Our side is the Google Benchmark programs, one iteration per repetition
(--benchmark_min_time=0), so every repetition is one call; the peers in bench/peers
run with Debian's /usr/bin/python3 on the inputs our benchmarks hand over through
QUILLET_BENCH_INPUTS. One run of ours before the rounds, left out of the figures,
writes those inputs; a load benchmark then reads the kept file, so its first call
in a fresh process does not come just after writing it.

Rows are of four kinds: against a peer; one run whose peak memory counts; a growth
line (the same work at two sizes, time per unit compared); the first open + view in
a fresh window program on one core. Every row carries its target and whether this
run met it. The load average is printed at the start and the end, since the
machine is shared and the numbers move with it."""
import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
PYTHON = "/usr/bin/python3"
MIB = 1024.0 * 1024.0


def peer_row(title, program, names, script, min_ratio, cold_factor=None):
    return dict(kind="peer", title=title, program=program, names=names, script=script, min_ratio=min_ratio,
                cold_factor=cold_factor)


ROWS = [
    peer_row("survey text, 100,000 lines", "import/bench_import", ["BM_SurveyTextFile"], "survey.py", 6.0,
             cold_factor=2.0),
    peer_row("project XML load", "files/bench_files_xml", ["BM_LoadGroundXml"], "xml_load.py", 3.0),
    peer_row("project XML save", "files/bench_files_xml", ["BM_SaveGroundXml"], "xml_save.py", 6.0),
    dict(kind="growth", title="project XML save, 800 -> 3,200 sections", program="files/bench_files_xml",
         name="BM_SaveGroundXmlGrowth", sizes=(800, 3200), max_growth=4.4),
    peer_row("DOI workbook, 200 x 100", "export/bench_export_sheet", ["BM_ExportDOIWorkbook"], "doi.py", 3.0),
    dict(kind="memory", title="DOI workbook, one export of 3,200 sections, project held",
         program="export/bench_export_sheet", names=["BM_ExportDOIWorkbook3200"], max_peak_mib=150.0),
    peer_row("DXF sheet, build + save + free", "export/bench_export_sheet", ["BM_DxfSheetBuildSaveFree/200"],
             "dxf.py", 15.0),
    dict(kind="growth", title="DXF sheet, 800 -> 3,200 sections", program="export/bench_export_sheet",
         name="BM_DxfSheetBuildSaveFree", sizes=(800, 3200), max_growth=4.4),
    peer_row("geometry: crossings, areas, interval points", "common/bench_common_geometry",
             ["BM_Crossings", "BM_CutFillAreas", "BM_IntervalPoints"], "geometry.py", 50.0),
    dict(kind="pair", title="paste 2 x 400 cells, typical sheet against ground sheet", program="app/bench_app",
         names=("BM_PasteBlock/0", "BM_PasteBlock/1"), max_ratio=1.5),
    dict(kind="pair", title="undo of the paste 2 x 400, typical sheet against ground sheet",
         program="app/bench_app", names=("BM_UndoPasteBlock/0", "BM_UndoPasteBlock/1"), max_ratio=1.5),
    dict(kind="app", title="first open + view, 200 x 100, fresh MainApp, one core", program="app/bench_app",
         names=["BM_FirstOpenAndView"], max_cold_ms=1000.0, max_peak_bytes=300e6),
]


class RunError(Exception):
    pass


def loadavg():
    with open("/proc/loadavg") as f:
        return " ".join(f.read().split()[:3])


def run(command, env, label):
    """Runs a program; returns its standard output and its peak resident memory in bytes."""
    with tempfile.TemporaryFile() as errors:
        process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=errors, env=env)
        output = process.stdout.read()
        _, status, usage = os.wait4(process.pid, 0)
        code = os.waitstatus_to_exitcode(status)
        if code != 0:
            errors.seek(0)
            tail = errors.read().decode(errors="replace").strip().splitlines()[-3:]
            raise RunError("%s exited with %d: %s" % (label, code, " / ".join(tail)))
    return output.decode(), usage.ru_maxrss * 1024.0


def ours_once(build, program, names, repetitions, env, prefix=()):
    """One fresh process running each benchmark `repetitions` times, one call each.
    Returns the times in ms by repetition (the benchmarks added up) and the peak."""
    path = os.path.join(build, "bench", program)
    if not os.path.exists(path):
        raise RunError("%s is not built" % path)
    # A benchmark registered with a fixed iteration count carries it in its name.
    pattern = "^(%s)(/iterations:[0-9]+)?$" % "|".join(names)
    # The report goes to a file: the program's own printing shares standard output.
    with tempfile.NamedTemporaryFile(suffix=".json") as report:
        command = list(prefix) + [path, "--benchmark_filter=" + pattern, "--benchmark_min_time=0",
                                  "--benchmark_repetitions=%d" % repetitions, "--benchmark_out=" + report.name,
                                  "--benchmark_out_format=json"]
        _, peak = run(command, env, program)
        try:
            runs = [b for b in json.load(report)["benchmarks"] if b.get("run_type") == "iteration"]
        except ValueError:
            raise RunError("no benchmark %s in %s" % (", ".join(names), program))
    for b in runs:
        b["name"] = b["name"].split("/iterations:")[0]
    for b in runs:
        if b.get("error_occurred"):
            raise RunError("%s: %s" % (b["name"], b.get("error_message", "error")))
    found = {b["name"] for b in runs}
    missing = [n for n in names if n not in found]
    if missing:
        raise RunError("no benchmark %s in %s" % (", ".join(missing), program))
    times = [0.0] * repetitions
    for b in runs:
        unit = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b["time_unit"]]
        times[b.get("repetition_index", 0)] += b["real_time"] / b["iterations"] * unit
    return times, peak


def peer_once(script, inputs, repetitions, env):
    name, *extra = script.split()
    command = [PYTHON, os.path.join(HERE, "peers", name), inputs, str(repetitions)] + extra
    output, peak = run(command, env, name)
    return json.loads(output.strip().splitlines()[-1])["ms"], peak


class Samples:
    def __init__(self):
        self.cold, self.warm = [], []

    def add(self, times):
        self.cold.append(times[0])
        self.warm.extend(times[1:])

    def cold_median(self):
        return statistics.median(self.cold)

    def warm_median(self):
        return statistics.median(self.warm)


def ms(value):
    if value is None:
        return "-"
    if value >= 100:
        return "{:,.0f} ms".format(value)
    return "%.1f ms" % value if value >= 1 else "%.2f ms" % value


def mib(value):
    return "-" if value is None else "%.0f" % (value / MIB)


def prepare(row, build, env, prefix=()):
    """One run left out of the figures: it writes the input files (kept for the later
    processes, which then find them ready as a program opening a file does) and
    hands the peer its inputs. Returns the time of that run."""
    return sum(ours_once(build, row["program"], row["names"], 1, env, prefix)[0])


def warm_calls(warm, budget_ms, estimate_ms):
    """Warm calls for one of our processes: up to `warm`, fewer when the work is slow,
    so that one process stays near the time budget; always at least one."""
    return max(1, min(warm, int(budget_ms / max(estimate_ms, 1e-3)))) if budget_ms else warm


def measure_peer(row, build, inputs, rounds, warm, budget, env):
    estimate = prepare(row, build, env)
    ours, peer = Samples(), Samples()
    for _ in range(rounds):
        ours.add(ours_once(build, row["program"], row["names"], 1 + warm_calls(warm, budget, estimate), env)[0])
        estimate = ours.warm_median()
        peer.add(peer_once(row["script"], inputs, 1 + warm, env)[0])
    _, our_peak = ours_once(build, row["program"], row["names"], 1, env)
    _, peer_peak = peer_once(row["script"], inputs, 1, env)
    ratio = peer.warm_median() / ours.warm_median()
    target = "ratio >= %g" % row["min_ratio"]
    checks = [("ratio", ratio >= row["min_ratio"])]
    if row["cold_factor"]:
        target += "; cold <= %gx warm (now %.1fx)" % (row["cold_factor"], ours.cold_median() / ours.warm_median())
        checks.append(("cold", ours.cold_median() <= row["cold_factor"] * ours.warm_median()))
    return [ms(ours.cold_median()), ms(ours.warm_median()), ms(peer.warm_median()), "%.1fx" % ratio,
            mib(our_peak), mib(peer_peak), target, checks]


def measure_memory(row, build, inputs, rounds, warm, budget, env):
    times, peak = ours_once(build, row["program"], row["names"], 1, env)
    return [ms(times[0]), "-", "-", "-", mib(peak), "-", "peak <= %g MiB" % row["max_peak_mib"],
            [("peak", peak <= row["max_peak_mib"] * MIB)]]


def measure_growth(row, build, inputs, rounds, warm, budget, env):
    small, large = row["sizes"]
    samples = {small: Samples(), large: Samples()}
    for _ in range(rounds):
        for size in (small, large):
            name = "%s/%d" % (row["name"], size)
            calls = warm_calls(warm, budget, samples[size].warm_median()) if samples[size].warm else warm
            samples[size].add(ours_once(build, row["program"], [name], 1 + calls, env)[0])
    _, peak = ours_once(build, row["program"], ["%s/%d" % (row["name"], large)], 1, env)
    growth = samples[large].warm_median() / samples[small].warm_median()
    per_unit = growth / (large / small)
    return ["%s / %s" % (ms(samples[small].cold_median()), ms(samples[large].cold_median())),
            "%s / %s" % (ms(samples[small].warm_median()), ms(samples[large].warm_median())), "-",
            "%.2fx time for %gx work (%.2fx per section)" % (growth, large / small, per_unit), mib(peak), "-",
            "<= %gx time" % row["max_growth"], [("growth", growth <= row["max_growth"])]]


def measure_app(row, build, inputs, rounds, warm, budget, env):
    one_core = ("taskset", "-c", "0")
    prepare(row, build, env, one_core)
    samples = Samples()
    for _ in range(rounds):
        # The second repetition is the same again in that process, for comparison.
        samples.add(ours_once(build, row["program"], row["names"], 2, env, one_core)[0])
    _, peak = ours_once(build, row["program"], row["names"], 1, env, one_core)
    checks = [("first", samples.cold_median() <= row["max_cold_ms"]), ("peak", peak <= row["max_peak_bytes"])]
    return [ms(samples.cold_median()), ms(samples.warm_median()) + " (again)", "-", "-", mib(peak), "-",
            "first <= %g s; peak <= %g MB (%.0f MiB)" % (row["max_cold_ms"] / 1000.0, row["max_peak_bytes"] / 1e6,
                                                          row["max_peak_bytes"] / MIB), checks]


def measure_pair(row, build, inputs, rounds, warm, budget, env):
    """The same work on two inputs, in alternating fresh processes: the first's warm
    median against the second's."""
    first, second = row["names"]
    samples = {first: Samples(), second: Samples()}
    for _ in range(rounds):
        for name in (first, second):
            samples[name].add(ours_once(build, row["program"], [name], 1 + warm, env)[0])
    _, peak = ours_once(build, row["program"], [first], 1, env)
    ratio = samples[first].warm_median() / samples[second].warm_median()
    return ["%s / %s" % (ms(samples[first].cold_median()), ms(samples[second].cold_median())),
            "%s / %s" % (ms(samples[first].warm_median()), ms(samples[second].warm_median())), "-",
            "%.2fx (first / second)" % ratio, mib(peak), "-", "first <= %gx second" % row["max_ratio"],
            [("ratio", ratio <= row["max_ratio"])]]


MEASURE = dict(peer=measure_peer, pair=measure_pair, memory=measure_memory, growth=measure_growth, app=measure_app)
HEADER = ["path", "ours cold", "ours warm", "peer warm", "ratio (peer/ours warm)", "ours peak MiB",
          "peer peak MiB", "target", "met"]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", help="the release build folder with the benchmarks")
    parser.add_argument("--rounds", type=int, default=7, help="alternating rounds, one fresh process a side each")
    parser.add_argument("--warm", type=int, default=3, help="warm calls in each process after the cold one, "
                                                           "at most")
    parser.add_argument("--budget", type=float, default=2.0,
                        help="seconds of calls one process aims at: slow work gets fewer warm calls, never "
                             "fewer than one (0: always --warm)")
    parser.add_argument("--rows", default="", help="only rows whose path contains one of these comma-separated "
                                                   "texts (any case)")
    parser.add_argument("--list", action="store_true", help="list the rows and stop")
    args = parser.parse_args()
    if args.rounds < 1 or args.warm < 1 or args.budget < 0:
        parser.error("--rounds and --warm must be at least 1, --budget not negative")
    wanted = [w.strip().lower() for w in args.rows.split(",") if w.strip()]
    rows = [r for r in ROWS if not wanted or any(w in r["title"].lower() for w in wanted)]
    if args.list:
        print("\n".join(r["title"] for r in ROWS))
        return 0
    if not rows:
        parser.error("no row matches --rows %r; --list shows them" % args.rows)

    start_load = loadavg()
    started = time.monotonic()
    lines = []
    failed = False
    with tempfile.TemporaryDirectory() as inputs:
        env = dict(os.environ, QUILLET_BENCH_INPUTS=inputs, QT_QPA_PLATFORM="offscreen", PYTHONDONTWRITEBYTECODE="1")
        if args.budget:
            env["QUILLET_BENCH_BUDGET_MS"] = "%g" % (args.budget * 1000.0)
        for number, row in enumerate(rows, 1):
            print("[%d/%d] %s ..." % (number, len(rows), row["title"]), end="", file=sys.stderr, flush=True)
            row_start = time.monotonic()
            try:
                cells = MEASURE[row["kind"]](row, args.build, inputs, args.rounds, args.warm, args.budget * 1000.0,
                                             env)
                missed = [label for label, ok in cells[-1] if not ok]
                cells[-1] = "NOT MET: " + ", ".join(missed) if missed else "met"
            except RunError as error:
                failed = True
                cells = ["failed: %s" % error] + ["-"] * 5 + ["", "FAILED"]
            print(" %.0f s, load %s" % (time.monotonic() - row_start, loadavg()), file=sys.stderr, flush=True)
            lines.append("| %s | %s |" % (row["title"], " | ".join(cells)))

    print("load average (1, 5, 15 min) at start: %s; at end: %s; %d cores" % (start_load, loadavg(), os.cpu_count()))
    print("%d alternating rounds, each side in its own fresh process; per process 1 cold call + up to %d warm "
          "(fewer past %g s); peak = ru_maxrss of one fresh process doing the work once; took %.0f s"
          % (args.rounds, args.warm, args.budget, time.monotonic() - started))
    print()
    print("| " + " | ".join(HEADER) + " |")
    print("|" + "---|" * len(HEADER))
    print("\n".join(lines))
    return 1 if failed else 0


sys.exit(main())
