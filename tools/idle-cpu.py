#!/usr/bin/env python3
"""The real game left idle on each screen a player can leave it on, measured
from outside: the game's CPU and the X server's, both counted.

Each run starts a fresh Xvfb and a fresh copy of the data, reaches one screen
the way a player does (by mouse, by keys, by Continue, by --load), lets it
settle, then reads both processes' CPU time (/proc/PID/schedstat) and the
game's wake-ups (its main thread's context switches) over a span. Prints, per path and window
mode, the median and the spread over the runs; with --before, the same runs
of a second build, alternated with the first so both see the same moments of
the machine.

  python3 tools/idle-cpu.py [--build DIR] [--before DIR] [--runs N]
      [--seconds S] [--settle S] [--size WxH] [--paths P,...] [--modes M,...]

Needs Xvfb and xdotool (scripts/install-deps.sh installs them).
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

PATHS = ["title", "mouse", "keys", "continue", "load", "trade", "build", "log", "chart",
         "paused"]
MODES = ["fullscreen", "windowed"]
SURFACE_W, SURFACE_H = 800, 600

# A two-player game saved on player 1's turn, player 1 holding the first
# colour group whole (so the build screen opens on it) and a few squares
# more (so the trade screen has squares to offer).
SAVE_SCRIPT = """start
click 440 280
dialog D1 OKBtn click
wait 100
set Squares[1].Owner 1
set Squares[3].Owner 1
set Squares[5].Owner 1
set Squares[6].Owner 1
set Squares[12].Owner 1
wait 100
click 120 500
dialog DOptions Edit1 set idle
dialog DOptions BBSave click
dialog DOptions BitBtn1 click
quit
"""


def fail(text):
    print(f"idle-cpu: {text}", file=sys.stderr)
    sys.exit(1)


def cpu_ns(pid):
    """CPU time of all the process's threads, in nanoseconds."""
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/schedstat") as f:
                total += int(f.read().split()[0])
        except FileNotFoundError:
            pass  # a thread that ended meanwhile
    return total


def resident_mb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS"):
                return int(line.split()[1]) / 1024
    return 0.0


def switches(pid):
    n = 0
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                n += int(line.split()[1])
    return n


def square_centre(data, square):
    with open(os.path.join(data, "coordinates.txt")) as f:
        rows = [line.split() for line in f if line.strip()]
    x, y = rows[square]
    return 30 * int(x) + 30, 30 * int(y) + 30


class Display:
    """One Xvfb, torn down with the run."""

    def __init__(self, size):
        self.number = 90
        while os.path.exists(f"/tmp/.X11-unix/X{self.number}") or os.path.exists(
                f"/tmp/.X{self.number}-lock"):
            self.number += 1
        self.proc = subprocess.Popen(
            ["Xvfb", f":{self.number}", "-screen", "0", f"{size}x24", "-nolisten", "tcp"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            if os.path.exists(f"/tmp/.X11-unix/X{self.number}"):
                break
            time.sleep(0.05)
        self.env = dict(os.environ, DISPLAY=f":{self.number}")

    def xdo(self, *args):
        return subprocess.run(["xdotool", *args], env=self.env, capture_output=True,
                              text=True).stdout

    def window(self, name, seconds=10):
        """The id of the visible window whose name is exactly `name`."""
        end = time.time() + seconds
        while time.time() < end:
            out = self.xdo("search", "--onlyvisible", "--name", f"^{name}$").split()
            if out:
                return out[-1]
            time.sleep(0.05)
        return None

    def geometry(self, window):
        values = {}
        for line in self.xdo("getwindowgeometry", "--shell", window).splitlines():
            key, _, value = line.partition("=")
            values[key] = int(value) if value.lstrip("-").isdigit() else value
        return values["X"], values["Y"], values["WIDTH"], values["HEIGHT"]

    def close(self):
        self.proc.kill()
        self.proc.wait()


class Run:
    """The game on one display, reached one screen by one path."""

    def __init__(self, build, work, display, mode, path):
        self.display = display
        self.data = os.path.join(work, "data")
        self.game = None
        args = [os.path.join(build, "app", "zelvoria"), "--data-dir", self.data,
                "--fullscreen" if mode == "fullscreen" else "--windowed"]
        if path in ("load", "trade", "build", "log", "chart", "paused"):
            args += ["--load", os.path.join(self.data, "Save", "idle.sav")]
        env = dict(display.env, QT_QPA_PLATFORM="xcb",
                   XDG_RUNTIME_DIR=os.path.join(work, "runtime"),
                   XDG_CONFIG_HOME=os.path.join(work, "config"),
                   XDG_DATA_HOME=os.path.join(work, "share"))
        self.game = subprocess.Popen(args, env=env, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL)
        self.window = display.window("Space Zelvoria")
        if not self.window:
            raise RuntimeError("the game's window did not appear")
        time.sleep(1.0)  # the first frames

    def to_screen(self, x, y):
        wx, wy, w, h = self.display.geometry(self.window)
        scale = min(w / SURFACE_W, h / SURFACE_H)
        left = wx + (w - SURFACE_W * scale) / 2
        top = wy + (h - SURFACE_H * scale) / 2
        return str(int(left + (x + 0.5) * scale)), str(int(top + (y + 0.5) * scale))

    def click(self, x, y):
        self.display.xdo("mousemove", *self.to_screen(x, y))
        time.sleep(0.1)
        self.display.xdo("click", "1")
        time.sleep(0.3)

    def key(self, name):
        self.display.xdo("key", name)
        time.sleep(0.3)

    def rest_pointer(self, x, y):
        self.display.xdo("mousemove", *self.to_screen(x, y))
        time.sleep(0.1)

    def reach(self, path):
        # Where a player's pointer would rest: the board's empty middle.
        middle = (400, 230)
        if path == "title":
            self.rest_pointer(600, 120)
        elif path == "mouse":
            self.click(440, 280)
            dialog = self.display.window("Start")
            if not dialog:
                raise RuntimeError("the start dialog did not appear")
            x, y, w, h = self.display.geometry(dialog)
            # OK lies at the dialog's lower left.
            self.display.xdo("mousemove", str(x + w // 10), str(y + h - h // 12))
            time.sleep(0.1)
            self.display.xdo("click", "1")
            time.sleep(0.3)
        elif path == "keys":
            self.key("n")
            if not self.display.window("Start"):
                raise RuntimeError("the start dialog did not appear")
            self.key("Return")
            self.rest_pointer(*middle)
        elif path == "continue":
            self.key("c")
            self.rest_pointer(*middle)
        elif path == "load":
            self.rest_pointer(*middle)
        elif path == "trade":
            self.rest_pointer(*middle)
            self.key("t")
        elif path == "build":
            self.click(*square_centre(self.data, 1))
            self.rest_pointer(*middle)
        elif path == "log":
            self.rest_pointer(*middle)
            self.key("l")
        elif path == "chart":
            self.rest_pointer(*middle)
            self.key("g")
        elif path == "paused":
            self.rest_pointer(*middle)
            self.key("h")

    def measure(self, seconds):
        g, x = self.game.pid, self.display.proc.pid
        g0, x0, s0, t0 = cpu_ns(g), cpu_ns(x), switches(g), time.monotonic()
        time.sleep(seconds)
        g1, x1, s1, t1 = cpu_ns(g), cpu_ns(x), switches(g), time.monotonic()
        if self.game.poll() is not None:
            raise RuntimeError("the game ended while idle")
        wall = t1 - t0
        return (100 * (g1 - g0) / 1e9 / wall, 100 * (x1 - x0) / 1e9 / wall, (s1 - s0) / wall,
                resident_mb(g))

    def close(self):
        if self.game and self.game.poll() is None:
            self.game.kill()
            self.game.wait()


def prepare(build, work, kept):
    """A fresh copy of the data with the saves the paths start from; `kept`:
    with a game kept for Continue (without one, a new game asks nothing)."""
    data = os.path.join(work, "data")
    shutil.copytree(os.path.join(build, "data"), data)
    os.makedirs(os.path.join(work, "runtime"), mode=0o700)
    env = dict(os.environ, XDG_RUNTIME_DIR=os.path.join(work, "runtime"),
               XDG_CONFIG_HOME=os.path.join(work, "config"),
               XDG_DATA_HOME=os.path.join(work, "share"), QT_QPA_PLATFORM="offscreen")
    driver = os.path.join(build, "app", "zelvoria-script")
    done = subprocess.run([driver, "-"], input=SAVE_SCRIPT, text=True, cwd=data, env=env,
                          capture_output=True)
    save = os.path.join(data, "Save", "idle.sav")
    if done.returncode != 0 or not os.path.exists(save):
        fail(f"the driver could not save the game: {done.stderr.strip()}")
    if not kept:
        for name in ("last-game.autosave", "last-game.autosave.json"):
            if os.path.exists(os.path.join(data, "Save", name)):
                os.remove(os.path.join(data, "Save", name))
        return
    # Continue offers the autosave: the same record.
    shutil.copy(save, os.path.join(data, "Save", "last-game.autosave"))
    if os.path.exists(save + ".json"):
        shutil.copy(save + ".json", os.path.join(data, "Save", "last-game.autosave.json"))


def one(build, mode, path, args):
    work = tempfile.mkdtemp(prefix="idle-cpu.")
    display = Display(args.size)
    run = None
    try:
        prepare(build, work, path == "continue")
        run = Run(build, work, display, mode, path)
        run.reach(path)
        time.sleep(args.settle)
        return run.measure(args.seconds)
    finally:
        if run:
            run.close()
        display.close()
        shutil.rmtree(work, ignore_errors=True)


def spread(values):
    return f"{statistics.median(values):5.2f} ({min(values):.2f}–{max(values):.2f})"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default="build")
    parser.add_argument("--before", help="a second build, measured alternately")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--seconds", type=float, default=8)
    parser.add_argument("--settle", type=float, default=3)
    parser.add_argument("--size", default="1920x1080")
    parser.add_argument("--paths", default=",".join(PATHS))
    parser.add_argument("--modes", default=",".join(MODES))
    args = parser.parse_args()
    for tool in ("Xvfb", "xdotool"):
        if not shutil.which(tool):
            fail(f"{tool} is missing (scripts/install-deps.sh installs it)")
    builds = {"now": os.path.abspath(args.build)}
    if args.before:
        builds["before"] = os.path.abspath(args.before)
    for name, build in builds.items():
        for f in ("zelvoria", "zelvoria-script"):
            if not os.access(os.path.join(build, "app", f), os.X_OK):
                fail(f"{name}: {f} is missing in {build}/app (build it first)")
    paths = args.paths.split(",")
    modes = args.modes.split(",")
    for p in paths:
        if p not in PATHS:
            fail(f"no path {p}; the paths are {', '.join(PATHS)}")
    for m in modes:
        if m not in MODES:
            fail(f"no mode {m}; the modes are {', '.join(MODES)}")

    results = {}
    for _ in range(args.runs):
        for mode in modes:
            for path in paths:
                for name, build in builds.items():
                    try:
                        r = one(build, mode, path, args)
                    except RuntimeError as e:
                        fail(f"{name} {mode} {path}: {e}")
                    results.setdefault((name, mode, path), []).append(r)
                    print(f"  {name:6} {mode:10} {path:8} game {r[0]:.2f} %  X {r[1]:.2f} %"
                          f"  total {r[0] + r[1]:.2f} %  {r[2]:.0f} wake-ups/s",
                          file=sys.stderr, flush=True)

    print(f"Idle CPU at {args.size}, % of one core: median (min–max) of {args.runs} runs "
          f"of {args.seconds:g} s after {args.settle:g} s")
    print()
    head = ("| mode | screen | build | game | X server | together | game wake-ups/s "
            "| resident MB |")
    print(head)
    print("|" + "---|" * (head.count("|") - 1))
    for mode in modes:
        for path in paths:
            for name in builds:
                rs = results[(name, mode, path)]
                print(f"| {mode} | {path} | {name} | {spread([r[0] for r in rs])} | "
                      f"{spread([r[1] for r in rs])} | {spread([r[0] + r[1] for r in rs])} | "
                      f"{statistics.median(r[2] for r in rs):.0f} | "
                      f"{statistics.median(r[3] for r in rs):.0f} |")


if __name__ == "__main__":
    main()
