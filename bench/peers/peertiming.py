"""Shared timing for the peer programs: runs the work a number of times in this one
process and prints every wall time in milliseconds, in order, as one JSON line. The
first is the cold call (imports done, nothing else warmed); the table keeps it apart
from the warm ones."""
import json
import sys
import time


def report(work):
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    times = []
    for _ in range(runs):
        start = time.perf_counter()
        work()
        times.append((time.perf_counter() - start) * 1000.0)
    print(json.dumps({"ms": times}))
