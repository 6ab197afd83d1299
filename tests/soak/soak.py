#!/usr/bin/env python3
"""Random input for the real program under Xvfb; soak.sh starts it.

One seeded generator decides every event, so a seed names a run. Events go to the
program's visible windows (the board, the palette, the topics list, every topic window
it opens and the message boxes in between), always inside a client area, never on a
frame or title bar, with at least 50 ms between two of them. Every topic of the list is
opened in turn. The run fails when the program dies other than by its own exit
question, when a sanitizer writes a report, or when the board does not answer a ping
for 10 s, or
when a picture of the folder it was started in has changed or gone.
"""

import argparse
import glob
import hashlib
import os
import random
import re
import shlex
import subprocess
import sys
import time

LIST_TITLE = "التمارين"
PING_SECONDS = 10
START_SECONDS = 60

# Keys a teacher reaches; no Alt+F4 or Alt+Space (the window manager's close and menu)
# and no Ctrl+Alt (its desktop switches).
PLAIN_KEYS = (
    [chr(c) for c in range(ord("a"), ord("z") + 1)]
    + [str(d) for d in range(10)]
    + ["space", "Return", "BackSpace", "Tab", "Escape", "Up", "Down", "Left", "Right", "Prior", "Next",
       "Home", "End", "Insert", "Delete", "Menu", "Alt_L", "minus", "period", "slash", "comma"]
    + ["F%d" % n for n in range(1, 13)]
    + ["KP_%d" % n for n in range(10)]
    + ["KP_Multiply", "KP_Add", "KP_Subtract", "KP_Divide", "KP_Decimal", "KP_Enter"]
)
ALT_REFUSED = {"F4", "space", "Tab", "Escape"}
TYPED = "0123456789.-+x*/^() "


def run(*args, timeout=10):
    try:
        return subprocess.run(args, capture_output=True, text=True, timeout=timeout).stdout
    except subprocess.TimeoutExpired:
        return ""


def geometry(window):
    """The client area's place and size on the screen, or None when it is gone."""
    info = run("xwininfo", "-id", str(window))
    vals = {}
    for line in info.splitlines():
        line = line.strip()
        for key, name in (("Absolute upper-left X:", "x"), ("Absolute upper-left Y:", "y"),
                          ("Width:", "w"), ("Height:", "h")):
            if line.startswith(key):
                vals[name] = int(line.split()[-1])
        if line.startswith("Map State:"):
            vals["mapped"] = line.endswith("IsViewable")
    if len(vals) < 5 or not vals["mapped"] or vals["w"] < 8 or vals["h"] < 8:
        return None
    return vals


class Failure(Exception):
    pass


class Soak:
    def __init__(self, a):
        self.a = a
        self.rng = random.Random(a.seed)
        self.logs = os.path.join(a.out, "logs")
        self.events = 0
        self.starts = 0
        self.exits = 0
        self.pings = []
        self.answered = 0
        self.app = None
        self.board = None
        self.entries = []
        self.opened = set()
        self.topic_titles = set()
        self.seen, self.seen_at = [], 0.0

    # ------------------------------------------------------------------ the program

    def start(self):
        env = dict(os.environ)
        env["HOME"] = os.path.join(self.a.out, "home")
        env["ASAN_OPTIONS"] = "detect_leaks=0:log_path=%s/asan" % self.logs
        env["UBSAN_OPTIONS"] = "halt_on_error=1:print_stacktrace=1:log_path=%s/ubsan" % self.logs
        prefix = shlex.split(os.environ.get("SOAK_AS_USER", ""))
        log = open(os.path.join(self.logs, "app-%d.log" % self.starts), "w")
        self.app = subprocess.Popen(prefix + [self.a.program], cwd=os.path.join(self.a.out, "work"), env=env,
                                    stdout=log, stderr=subprocess.STDOUT)
        self.starts += 1
        end = time.time() + START_SECONDS
        while time.time() < end:
            self.check_alive()
            wins = self.windows(fresh=True)
            if wins:
                big = max(wins, key=lambda w: w[1]["w"] * w[1]["h"])
                if big[1]["w"] > 1000:
                    self.board = big[0]
                    time.sleep(1)
                    return
            time.sleep(0.2)
        raise Failure("the board did not appear within %d s" % START_SECONDS)

    def reports(self):
        return sorted(glob.glob(os.path.join(self.logs, "asan*")) + glob.glob(os.path.join(self.logs, "ubsan*")))

    def check_alive(self):
        if self.reports():
            raise Failure("sanitizer report: " + ", ".join(self.reports()))
        rc = self.app.poll()
        if rc is None:
            return
        if rc == 0:
            # The exit question answered Yes: the teacher may start the program again.
            self.exits += 1
            self.start()
            return
        raise Failure("the program ended with status %d" % rc)

    def windows(self, fresh=False):
        # Asking the X server for every window's place costs more than an event; half a
        # second old is new enough.
        if not fresh and time.time() - self.seen_at < 0.5:
            return self.seen
        out = run("xdotool", "search", "--onlyvisible", "--pid", str(self.app.pid))
        found = []
        for line in out.split():
            g = geometry(line)
            if g:
                found.append((line, g))
        self.seen, self.seen_at = found, time.time()
        return found

    def title(self, window):
        return run("xdotool", "getwindowname", str(window)).strip()

    # ------------------------------------------------------------------ answering

    def ping(self):
        still = []
        for p in self.pings:
            rc = p.poll()
            if rc is None:
                still.append(p)
            elif rc == 0:
                self.answered += 1
            elif rc == 1:
                self.check_alive()
                raise Failure("the board did not answer for %d s" % PING_SECONDS)
        self.pings = still
        if len(self.pings) < 4 and self.board:
            env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0")
            self.pings.append(subprocess.Popen([self.a.ping, str(self.board), str(PING_SECONDS)], env=env))

    # ------------------------------------------------------------------ events

    def pause(self):
        self.events += 1
        time.sleep(self.rng.uniform(0.05, 0.12))

    def point(self, g):
        return (g["x"] + self.rng.randint(1, g["w"] - 2), g["y"] + self.rng.randint(1, g["h"] - 2))

    def target(self, wins):
        board = [w for w in wins if w[0] == self.board]
        palette = [w for w in wins if 600 <= w[1]["w"] <= 760 and 70 <= w[1]["h"] <= 120]
        others = [w for w in wins if w not in board and w not in palette]
        r = self.rng.random()
        if others and r < 0.45:
            return self.rng.choice(others)
        if palette and r < 0.7:
            return palette[0]
        return board[0] if board else self.rng.choice(wins)

    def key(self):
        k = self.rng.choice(PLAIN_KEYS)
        m = self.rng.random()
        if m < 0.12:
            k = "shift+" + k
        elif m < 0.24:
            k = "ctrl+" + k
        elif m < 0.28 and k not in ALT_REFUSED:
            k = "alt+" + k
        run("xdotool", "key", k)
        self.pause()

    def one(self):
        wins = self.windows()
        if not wins:
            self.pause()
            return
        win, g = self.target(wins)
        kind = self.rng.random()
        if kind < 0.40:
            x, y = self.point(g)
            button = "3" if self.rng.random() < 0.15 else "1"
            run("xdotool", "mousemove", str(x), str(y), "click", button)
            self.pause()
        elif kind < 0.47:
            x, y = self.point(g)
            run("xdotool", "mousemove", str(x), str(y), "click", "--repeat", "2", "--delay", "60", "1")
            self.pause()
            self.pause()
        elif kind < 0.65:
            x, y = self.point(g)
            button = "3" if self.rng.random() < 0.1 else "1"
            run("xdotool", "mousemove", str(x), str(y), "mousedown", button)
            self.pause()
            for _ in range(self.rng.randint(2, 7)):
                x, y = self.point(g)
                run("xdotool", "mousemove", str(x), str(y))
                self.pause()
            run("xdotool", "mouseup", button)
            self.pause()
        elif kind < 0.93:
            self.key()
        else:
            text = "".join(self.rng.choice(TYPED) for _ in range(self.rng.randint(1, 6)))
            run("xdotool", "type", "--delay", "60", text)
            for _ in text:
                self.pause()

    # ------------------------------------------------------------------ the topics

    def find_list(self):
        for win, g in self.windows(fresh=True):
            if self.title(win) == LIST_TITLE:
                return win, g
        return None

    def show_list(self):
        found = self.find_list()
        if not found:
            run("xdotool", "windowactivate", "--sync", str(self.board), timeout=3)
            run("xdotool", "key", "--window", str(self.board), "Menu")
            self.pause()
            end = time.time() + 10
            while not found and time.time() < end:
                time.sleep(0.2)
                found = self.find_list()
        if found:
            run("xdotool", "windowactivate", "--sync", found[0], timeout=3)
        return found

    def read_entries(self):
        """The click points of the list's entries: the white text on its rows."""
        found = self.show_list()
        if not found:
            raise Failure("the topics list did not appear")
        win, g = found
        shot = os.path.join(self.a.out, "topics-list.ppm")
        subprocess.run(["import", "-window", win, "-depth", "8", shot], capture_output=True, timeout=20)
        with open(shot, "rb") as f:
            ppm = f.read()
        head = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", ppm)
        if not head:
            raise Failure("the topics list could not be read")
        w, h, data = int(head.group(1)), int(head.group(2)), ppm[head.end():]
        points = []
        # Rows of 34 pixels below the headings, as the list lays them out; an entry is a
        # stretch of white text on its row, words a few pixels apart.
        for top in range(16 + 34 + 10, h - 20, 34):
            xs = set()
            for y in range(top + 4, min(h, top + 27)):
                row = data[3 * y * w: 3 * (y + 1) * w]
                xs.update(x for x in range(w) if min(row[3 * x: 3 * x + 3]) > 200)
            runs = []
            for x in sorted(xs):
                if runs and x - runs[-1][1] < 16:
                    runs[-1][1] = x
                else:
                    runs.append([x, x])
            points += [((a + b) // 2, top + 15) for a, b in runs]
        self.entries = points

    def open_topic(self, i):
        before = {w for w, _ in self.windows(fresh=True)}
        found = self.show_list()
        if not found:
            return False
        x, y = self.entries[i]
        run("xdotool", "mousemove", str(found[1]["x"] + x), str(found[1]["y"] + y), "click", "1")
        self.pause()
        end = time.time() + 8
        while time.time() < end:
            new = [w for w, _ in self.windows(fresh=True) if w not in before]
            if new:
                self.topic_titles.update(self.title(w) for w in new)
                return True
            time.sleep(0.2)
        return False

    # ------------------------------------------------------------------ the run

    def work_files(self):
        work = os.path.join(self.a.out, "work")
        out = {}
        for name in sorted(os.listdir(work)):
            with open(os.path.join(work, name), "rb") as f:
                out[name] = hashlib.sha256(f.read()).hexdigest()
        return out

    def go(self):
        pictures = self.work_files()
        subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        end = time.time() + 15
        while "window id" not in run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK") and time.time() < end:
            time.sleep(0.1)
        self.start()
        self.read_entries()
        finish = time.time() + self.a.seconds
        every = max(2.0, (self.a.seconds - 10) / max(1, len(self.entries)))
        next_topic, i, tries = time.time(), 0, 0
        last_ping = 0
        while time.time() < finish:
            self.check_alive()
            if time.time() - last_ping > 2:
                self.ping()
                last_ping = time.time()
            if self.entries and i < len(self.entries) and time.time() >= next_topic:
                # A message box in the way goes with Escape first.
                run("xdotool", "key", "Escape")
                self.pause()
                opened = self.open_topic(i)
                if opened:
                    self.opened.add(i)
                if opened or tries >= 2:
                    i, tries = i + 1, 0
                else:
                    tries += 1
                next_topic = time.time() + every
                continue
            self.one()
        self.check_alive()
        for p in self.pings:
            p.wait(timeout=PING_SECONDS + 5)
        self.ping()
        self.app.terminate()
        try:
            self.app.wait(timeout=30)
        except subprocess.TimeoutExpired:
            self.app.kill()
        if self.reports():
            raise Failure("sanitizer report: " + ", ".join(self.reports()))
        now = self.work_files()
        changed = [n for n in pictures if now.get(n) != pictures[n]]
        if changed:
            raise Failure("the starting folder's pictures changed: " + ", ".join(changed))


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--program", required=True)
    p.add_argument("--ping", required=True)
    p.add_argument("--seconds", type=float, default=300)
    p.add_argument("--seed", type=int, required=True)
    p.add_argument("--out", required=True)
    a = p.parse_args()
    print("soak: seed %d, %g s" % (a.seed, a.seconds), flush=True)
    s = Soak(a)
    status = 0
    try:
        s.go()
        verdict = "ok"
    except Failure as e:
        verdict = "FAILED: %s" % e
        status = 1
    finally:
        if s.app and s.app.poll() is None:
            s.app.kill()
    print("soak: seed %d, %d events, %d pings answered, %d of %d topics opened, %d starts (%d exits asked for)"
          % (a.seed, s.events, s.answered, len(s.opened), len(s.entries), s.starts, s.exits))
    for t in sorted(s.topic_titles):
        print("soak: opened %s" % t)
    print("soak: %s (logs in %s)" % (verdict, s.logs), flush=True)
    return status


if __name__ == "__main__":
    sys.exit(main())
