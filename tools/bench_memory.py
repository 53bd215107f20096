#!/usr/bin/env python3
"""Peak memory of an autoplay that draws every frame.

Runs `nomcast --autoplay N --headless --shots DIR` (with a picture folder, autoplay presents
every frame) and reads the process's resident set (VmRSS) and its peak so far (VmHWM) from
/proc/PID/status each time a run line ("run 7: ...") is printed. Prints one line per run and a
summary:

    memory_runs=20 peak_rss_mb=... rss_run10_mb=... rss_run20_mb=... growth_10_20_mb=...

  tools/bench_memory.py <nomcast> [--runs N] [--renderer software|opengl] [nomcast flags ...]
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile


def status_kb(pid, key):
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith(key + ":"):
                    return int(line.split()[1])
    except OSError:
        pass
    return None


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("nomcast")
    ap.add_argument("--runs", type=int, default=20)
    ap.add_argument("--renderer", default="opengl")
    ap.add_argument("--seed", type=int, default=7)
    a, extra = ap.parse_known_args()
    extra = [x for x in extra if x != "--"]

    work = tempfile.mkdtemp(prefix="nomcast-memory-")
    try:
        cmd = [a.nomcast, "--headless", "--renderer", a.renderer, "--autoplay", str(a.runs),
               "--seed", str(a.seed), "--shots", os.path.join(work, "shots"), "--data-dir",
               os.path.join(work, "data")] + extra
        p = subprocess.Popen(cmd, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        rss = {}
        peak = 0
        for line in p.stdout:
            m = re.match(r"run (\d+):", line)
            if not m:
                continue
            n = int(m.group(1))
            now, hwm = status_kb(p.pid, "VmRSS"), status_kb(p.pid, "VmHWM")
            if now is None or hwm is None:
                continue
            rss[n] = now
            peak = max(peak, hwm)
            print(f"run {n}: rss {now / 1024:.1f} MB, peak so far {hwm / 1024:.1f} MB", flush=True)
        rc = p.wait()
    finally:
        shutil.rmtree(work, ignore_errors=True)
    if rc != 0 or not rss:
        print(f"autoplay failed (exit {rc})", file=sys.stderr)
        return 1
    last = max(rss)
    mid = min(rss, key=lambda n: abs(n - last / 2))
    mb = lambda kb: f"{kb / 1024:.1f}"
    print(f"memory_runs={last} peak_rss_mb={mb(peak)} rss_run{mid}_mb={mb(rss[mid])} "
          f"rss_run{last}_mb={mb(rss[last])} growth_{mid}_{last}_mb={mb(rss[last] - rss[mid])}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
