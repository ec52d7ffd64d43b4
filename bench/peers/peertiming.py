"""Shared timing for the peer programs: runs the work up to the given number of times
in this one process and prints every wall time in milliseconds, in order, as one
JSON line. The first is the cold call (imports done, nothing else warmed); the table
keeps it apart from the warm ones. With QUILLET_BENCH_BUDGET_MS set, no further
call starts once that much time has gone, but one warm call always runs."""
import json
import os
import sys
import tempfile
import time

_SCRATCH = tempfile.TemporaryDirectory()


def scratch(name):
    """A path for the file the work writes, in a folder removed when the peer ends.
    QUILLET_BENCH_KEEP_PEER_OUTPUT names a folder to write into instead, to compare
    the peer's file with ours."""
    return os.path.join(os.environ.get("QUILLET_BENCH_KEEP_PEER_OUTPUT") or _SCRATCH.name, name)


def report(work):
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    budget = float(os.environ.get("QUILLET_BENCH_BUDGET_MS", "inf"))
    times = []
    while len(times) < runs and (len(times) < 2 or sum(times) < budget):
        start = time.perf_counter()
        work()
        times.append((time.perf_counter() - start) * 1000.0)
    print(json.dumps({"ms": times}))
