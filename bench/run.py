#!/usr/bin/env python3
"""Measures zuv against the floor on generated programs and prints a Markdown table.

For every kind and size the program is generated once (bench/gen.py), then zuv and the
floor run on it under /usr/bin/time -v, each the given number of times; the table shows the
best wall time and the peak resident memory of that run. Called by scripts/bench, which
builds the two programs first:

  run.py --zuv PATH --floor PATH --work DIR [--stream 3,4,5,6] [--names 3,4,5]
         [--straight 3,4,5,6] [--repeat 3] [--timeout 600]
"""

import argparse
import os
import re
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))


# Table rows by program: the generator's kind and its extra arguments.
PROGRAMS = {"stream": ("stream", []), "straight": ("stream", ["--straight"]), "names": ("names", [])}


def generate(program, n, work):
    path = os.path.join(work, "%s_%d.z" % (program, n))
    if not os.path.exists(path):
        kind, extra = PROGRAMS[program]
        subprocess.run([sys.executable, os.path.join(HERE, "gen.py"), kind, str(n), "-o", path]
                       + extra, check=True, stderr=subprocess.DEVNULL)
    with open(path, "rb") as f:
        lines = sum(chunk.count(b"\n") for chunk in iter(lambda: f.read(1 << 20), b""))
    return path, lines


class Run:
    def __init__(self, seconds, rss_kb, status, stderr):
        self.seconds = seconds
        self.rss_kb = rss_kb
        self.status = status
        self.stderr = stderr


def timed(cmd, timeout, stats_path):
    """One run under /usr/bin/time -v: wall time measured here, peak memory from time."""
    start = time.perf_counter()
    try:
        p = subprocess.run(["/usr/bin/time", "-v", "-o", stats_path] + cmd, timeout=timeout,
                           stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    except subprocess.TimeoutExpired:
        return Run(None, None, "timeout", "")
    seconds = time.perf_counter() - start
    rss = None
    with open(stats_path) as f:
        for line in f:
            m = re.search(r"Maximum resident set size \(kbytes\): (\d+)", line)
            if m:
                rss = int(m.group(1))
    return Run(seconds, rss, p.returncode, p.stderr.decode(errors="replace"))


def best(cmd, repeat, timeout, stats_path, output):
    runs = []
    for _ in range(repeat):
        # Every run writes a new file: truncating the last run's output (100 MB for zuv on
        # the largest stream) is work the kernel does inside the open, which would be timed.
        if os.path.exists(output):
            os.remove(output)
        r = timed(cmd, timeout, stats_path)
        runs.append(r)
        if r.seconds is None:
            break
    done = [r for r in runs if r.seconds is not None]
    return min(done, key=lambda r: r.seconds) if done else runs[0]


def stop_line(stderr):
    """The line where zuv stopped, from its FILE:LINE:COL: error NNN: MESSAGE report."""
    m = re.search(r":(\d+):(\d+): error (\d+): (.*)", stderr)
    if not m:
        return None, stderr.strip().splitlines()[-1] if stderr.strip() else "?"
    return int(m.group(1)), "error %s at line %s: %s" % (m.group(3), m.group(1), m.group(4))


def fmt_rate(lines, seconds):
    if not seconds:
        return "-"
    rate = lines / seconds
    return "%.2fM" % (rate / 1e6) if rate >= 1e6 else "%.0fk" % (rate / 1e3)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--zuv", required=True)
    p.add_argument("--floor", required=True)
    p.add_argument("--work", required=True)
    p.add_argument("--stream", default="3,4,5,6", help="powers of ten for the stream program")
    p.add_argument("--names", default="3,4,5", help="powers of ten for the many-names program")
    p.add_argument("--straight", default="", help="powers of ten for the stream program without "
                   "if statements and loops")
    p.add_argument("--repeat", type=int, default=3)
    p.add_argument("--timeout", type=float, default=600)
    a = p.parse_args()
    os.makedirs(a.work, exist_ok=True)
    stats = os.path.join(a.work, "time.txt")

    header = ("| program | N | lines | zuv s | zuv lines/s | growth per 10x | zuv peak RSS MB "
              "| floor s | floor lines/s | floor peak RSS MB | zuv / floor | zuv result |")
    print(header)
    print("|" + "|".join(["---"] * 12) + "|")
    notes = []
    for kind, powers in (("stream", a.stream), ("straight", a.straight), ("names", a.names)):
        previous = None
        for e in [int(x) for x in powers.split(",") if x]:
            n = 10 ** e
            src, lines = generate(kind, n, a.work)
            asm = os.path.join(a.work, "%s_%d.asm" % (kind, n))
            tok = os.path.join(a.work, "%s_%d.tok" % (kind, n))
            z = best([a.zuv, "-o", asm, src], a.repeat, a.timeout, stats, asm)
            f = best([a.floor, src, tok], a.repeat, a.timeout, stats, tok)
            if z.status == 0:
                result, done_lines = "complete", lines
            elif z.status == "timeout":
                result, done_lines = "timeout after %gs" % a.timeout, None
            else:
                stopped, result = stop_line(z.stderr)
                done_lines = stopped
                result = "stopped: " + result
                notes.append("%s %d: %s" % (kind, n, result))
            growth = "-"
            if previous and previous.status == 0 and z.status == 0:
                growth = "%.1fx" % (z.seconds / previous.seconds)
            ratio = "%.2f" % (z.seconds / f.seconds) if z.seconds and f.seconds else "-"
            zs = "%.3f" % z.seconds if z.seconds is not None else "-"
            fs = "%.3f" % f.seconds if f.seconds is not None else "-"
            zr = "%.1f" % (z.rss_kb / 1024) if z.rss_kb else "-"
            fr = "%.1f" % (f.rss_kb / 1024) if f.rss_kb else "-"
            print("| %s | 10^%d | %d | %s | %s | %s | %s | %s | %s | %s | %s | %s |" % (
                kind, e, lines, zs, fmt_rate(done_lines or 0, z.seconds) if done_lines else "-",
                growth, zr, fs, fmt_rate(lines, f.seconds), fr, ratio,
                result if len(result) < 60 else result[:57] + "..."), flush=True)
            previous = z
            for path in (asm, tok):
                if os.path.exists(path):
                    os.remove(path)
    if notes:
        print()
        print("zuv lines/s counts the lines read up to the stop; the time is the time to that stop.")


if __name__ == "__main__":
    main()
