"""Runs the heavy paths side by side with their Python peers and prints one table:
path, our median, the peer's median, the ratio and the peak resident memory of each.

Usage: benchtable.py BENCH_BUILD_DIR [RUNS]
Our side is the Google Benchmark programs (medians of RUNS repetitions); the peers
in bench/peers run with Debian's /usr/bin/python3 on the inputs our benchmarks hand
over through QUILLET_BENCH_INPUTS. Peak memory is the maximum resident set of a
fresh process doing the work once, input generation included: one run is what an
export or a load costs, while repeated runs in one process also count what the
allocator keeps back between them."""
import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
PYTHON = "/usr/bin/python3"

# path, our (program, benchmarks added up), peer script
ROWS = [
    ("survey text, 100,000 lines", ("import/bench_import", ["BM_SurveyTextFile"]), "survey.py"),
    ("project XML load", ("files/bench_files_xml", ["BM_LoadGroundXml"]), "xml_load.py"),
    ("project XML save", ("files/bench_files_xml", ["BM_SaveGroundXml"]), "xml_save.py"),
    ("DOI workbook", ("export/bench_export_sheet", ["BM_ExportDOIWorkbook"]), "doi.py"),
    ("DOI workbook, 3,200 sections", ("export/bench_export_sheet", ["BM_ExportDOIWorkbook3200"]), "doi.py 3200"),
    ("DXF sheet, build + save", ("export/bench_export_sheet", ["BM_BuildSheetDrawing", "BM_SaveSheetDrawing"]),
     "dxf.py"),
    ("crossings, areas, interval points",
     ("common/bench_common_geometry", ["BM_Crossings", "BM_CutFillAreas", "BM_IntervalPoints"]), "geometry.py"),
]


def run(command, env):
    """Runs a program; returns its standard output and its peak resident memory in MB."""
    process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env)
    output = process.stdout.read()
    _, status, usage = os.wait4(process.pid, 0)
    process.returncode = os.waitstatus_to_exitcode(status)
    if process.returncode != 0:
        sys.exit("%s failed with exit code %d" % (" ".join(command), process.returncode))
    return output.decode(), usage.ru_maxrss / 1024.0


def ours(build, program, names, runs, env):
    total, peak = 0.0, 0.0
    for name in names:
        command = [os.path.join(build, "bench", program), "--benchmark_filter=^%s$" % name]
        output, _ = run(command + ["--benchmark_repetitions=%d" % runs, "--benchmark_format=json"], env)
        medians = [b for b in json.loads(output)["benchmarks"] if b.get("aggregate_name") == "median"]
        if not medians or medians[0].get("error_occurred"):
            sys.exit("%s gave no median" % name)
        unit = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[medians[0]["time_unit"]]
        total += medians[0]["real_time"] * unit
        _, memory = run(command + ["--benchmark_min_time=0"], env)
        peak = max(peak, memory)
    return total, peak


def peer(script, inputs, runs, env):
    name, *extra = script.split()
    command = [PYTHON, os.path.join(HERE, "peers", name), inputs]
    output, _ = run(command + [str(runs)] + extra, env)
    _, memory = run(command + ["1"] + extra, env)
    return json.loads(output.strip().splitlines()[-1])["ms"], memory


def main():
    build = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    with tempfile.TemporaryDirectory() as inputs:
        env = dict(os.environ, QUILLET_BENCH_INPUTS=inputs, QT_QPA_PLATFORM="offscreen")
        lines = ["| path | ours | peer | ratio | ours peak MB | peer peak MB |", "|---|---|---|---|---|---|"]
        for title, (program, names), script in ROWS:
            our_ms, our_mb = ours(build, program, names, runs, env)
            peer_ms, peer_mb = peer(script, inputs, runs, env)
            lines.append("| %s | %.1f ms | %.1f ms | %.1fx faster | %.0f | %.0f |"
                         % (title, our_ms, peer_ms, peer_ms / our_ms, our_mb, peer_mb))
            print(lines[-1], file=sys.stderr, flush=True)
    print("\n".join(lines))


main()
