"""Shared timing for the peer programs: runs the work a few times and prints the
median wall time in milliseconds as one JSON line."""
import json
import statistics
import sys
import time


def report(work):
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    times = []
    for _ in range(runs):
        start = time.perf_counter()
        work()
        times.append((time.perf_counter() - start) * 1000.0)
    print(json.dumps({"ms": statistics.median(times)}))
