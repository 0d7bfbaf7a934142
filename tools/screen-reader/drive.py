"""Drive Brightwick by keyboard only (xdotool) while Orca runs, and write what Orca said after
each key to $BW_OUT/transcript.txt (and .json).

Input is keys only. AT-SPI is used only to observe (which control has the focus, the man's
question text to know where to guide him, whether the move buttons are enabled again), never
to press anything.

Sources per step:
  orca   = "SPEECH OUTPUT" lines of Orca's --debug-file (what Orca sent to speech)
  spoken = lines the speech-dispatcher text-log "synthesizer" received ($BW_SPEECH_LOG)
  events = AT-SPI events from the program logged by listen.py (focus, names, text, windows)
"""
import json
import os
import re
import subprocess
import sys
import time
from collections import deque

import pyatspi

OUT = os.environ["BW_OUT"]
PID = int(os.environ["BW_PID"])
DEBUG = os.path.join(OUT, "orca-debug.log")
SPEECH = os.path.join(OUT, "speech.log")
EVENTS = os.path.join(OUT, "events.log")
steps = []

# The town's streets (junction -> {direction: next junction}) and, per destination, the direction
# the man faces and the junctions he may start from, to find a shortest way by keys.
N, E, S, W = 1, 2, 3, 4
STREETS = {1: {E: 2, S: 6}, 2: {E: 3, S: 7, W: 1}, 3: {E: 4, S: 8, W: 2}, 4: {E: 5, S: 9, W: 3},
           5: {S: 10, W: 4}, 6: {N: 1, E: 7, S: 11}, 7: {N: 2, E: 8, W: 6}, 8: {N: 3, S: 13, W: 7},
           9: {N: 4, E: 10, S: 14}, 10: {N: 5, S: 15, W: 9}, 11: {N: 6, E: 12, S: 16},
           12: {E: 13, S: 17, W: 11}, 13: {N: 8, E: 14, S: 18, W: 12}, 14: {N: 9, E: 15, W: 13},
           15: {N: 10, W: 14}, 16: {N: 11, E: 17}, 17: {N: 12, E: 18, W: 16}, 18: {N: 13, W: 17}}
PLACES = ["campsite", "railway station", "filling station", "post office", "harbour", "bank", "carpark",
          "hotel", "hospital", "bridge", "church", "townhall", "tourist office", "stadium", "school",
          "castle", "park", "police station"]
ROUTES = {1: (N, [7, 8, 13, 14]), 2: (N, [6, 11, 18, 17]), 3: (E, [7, 6, 11, 16]), 4: (N, [8, 7, 6, 11]),
          5: (N, [9, 14, 13, 18]), 6: (W, [12, 13, 14, 9]), 7: (W, [3, 4, 15, 10]), 8: (W, [14, 5, 10, None]),
          9: (E, [3, 2, 7, 6]), 10: (E, [4, 3, 2, 7]), 11: (W, [7, 2, 3, 4]), 12: (W, [18, 15, 10, 5]),
          13: (W, [3, 4, 5, None]), 14: (E, [4, 3, 2, 1]), 15: (E, [9, 4, 3, 2]), 16: (W, [12, 13, 8, 3]),
          17: (W, [13, 14, 15, 4]), 18: (E, [12, 11, 6, 1])}
MOVES = {"left": lambda f: 4 if f == 1 else f - 1, "right": lambda f: 1 if f == 4 else f + 1, "straight": lambda f: f}
LABEL = {"left": "Turn left", "right": "Turn right", "straight": "Go straight on"}


def route(start, facing, dest):
    q, seen = deque([(start, facing, [])]), {(start, facing)}
    while q:
        j, f, path = q.popleft()
        if j == dest and path:
            return path
        for m, turn in MOVES.items():
            nf = turn(f)
            nj = STREETS[j].get(nf)
            if nj and (nj, nf) not in seen:
                seen.add((nj, nf))
                q.append((nj, nf, path + [m]))
    return None


# ---------------------------------------------------------------- observation (AT-SPI, read only)
def app():
    for _ in range(100):
        for a in pyatspi.Registry.getDesktop(0):
            try:
                if a is not None and a.get_process_id() == PID:
                    return a
            except Exception:
                pass
        time.sleep(0.2)
    raise SystemExit("program not on the accessibility bus")


def walk(node, out, depth=0):
    if node is None or depth > 40:
        return
    out.append(node)
    try:
        for c in node:
            walk(c, out, depth + 1)
    except Exception:
        pass


def states(n):
    try:
        n.clear_cache()
    except Exception:
        pass
    try:
        s = n.getState()
        return {pyatspi.stateToString(x) for x in s.getStates()}
    except Exception:
        return set()


def find(role=None, name=None, need=("showing",)):
    res, nodes = [], []
    walk(app(), nodes)
    for n in nodes:
        try:
            if role and n.getRoleName() != role:
                continue
            if name is not None and (n.name or "") != name:
                continue
            if not set(need) <= states(n):
                continue
            res.append(n)
        except Exception:
            pass
    return res


def focused():
    for n in find(need=("focused",)):
        try:
            return n.getRoleName(), n.name or "", sorted(states(n) & {"checked", "enabled", "focusable", "showing"})
        except Exception:
            pass
    return None, None, []


def label_texts():
    """The texts showing in labels and speech bubbles (notifications)."""
    out = []
    for n in find("label") + find("notification"):
        try:
            if n.name:
                out.append(n.name)
        except Exception:
            pass
    return out


def wait_until(pred, timeout):
    end = time.time() + timeout
    while time.time() < end:
        try:
            if pred():
                return True
        except Exception:
            pass
        time.sleep(0.2)
    return False


# ---------------------------------------------------------------- logs
def size(p):
    try:
        return os.path.getsize(p)
    except OSError:
        return 0


def read_from(p, off):
    try:
        with open(p, "rb") as f:
            f.seek(off)
            return f.read().decode("utf-8", "replace")
    except OSError:
        return ""


SPEECH_RE = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\w+)? ?\{", re.S)


def orca_said(chunk):
    return [s.replace("\n", " / ") for s in SPEECH_RE.findall(chunk)]


def spoken(chunk):
    return [l.split(" | ", 1)[1].strip() for l in chunk.splitlines() if " | " in l]


def interesting_events(chunk):
    res = []
    for l in chunk.splitlines():
        p = l.split("\t")
        if len(p) < 6:
            continue
        typ, d1, data, role, name = p[1], p[2], p[3], p[4], p[5]
        if typ == "focus:" or typ == "window:activate":
            res.append(f"{typ} {role} {name}")
        elif typ == "object:property-change:accessible-name" and role in ("label", "dialog", "filler", "text"):
            res.append(f"name-change {role} {name}")
        elif typ.startswith("object:text-changed") and role in ("label", "text"):
            res.append(f"{typ.split(':')[-1]} {role} {data}")
        elif typ == "object:state-changed:checked":
            res.append(f"checked={d1} {role} {name}")
        elif typ == "object:state-changed:showing" and role in ("label", "dialog", "notification", "alert") and d1 == "1":
            res.append(f"shown {role} {name}")
        elif typ == "object:announcement":
            res.append(f"announcement {data}")
    return res


def settle(t0, minimum, maximum, quiet=0.9):
    """Wait at least `minimum` s, then until Orca's speech log has been still for `quiet` s."""
    last_size, last_change = size(DEBUG), time.time()
    while True:
        time.sleep(0.15)
        now = time.time()
        s = size(DEBUG)
        if s != last_size:
            last_size, last_change = s, now
        if now - t0 >= maximum:
            return
        if now - t0 >= minimum and now - last_change >= quiet:
            return


def step(title, keys=(), typed=None, minimum=1.0, maximum=6.0, note=""):
    """Press keys (or type text), wait until Orca is quiet, note the focus. The speech of the step is
    taken afterwards from the timestamped logs by report.py (Orca's debug file is written late)."""
    e0 = size(EVENTS)
    t0 = time.time()
    for k in keys:
        subprocess.run(["xdotool", "key", "--clearmodifiers", k], check=False)
        time.sleep(0.12)
    if typed:
        subprocess.run(["xdotool", "type", "--delay", "80", typed], check=False)
    settle(t0, minimum, maximum)
    time.sleep(0.3)  # let speech-dispatcher's module finish writing
    role, name, st = focused()
    rec = {"step": len(steps), "title": title, "keys": list(keys) + ([f"type:{typed}"] if typed else []),
           "t0": t0, "t1": time.time(), "focus": [role, name, st],
           "events": interesting_events(read_from(EVENTS, e0)), "note": note}
    steps.append(rec)
    print(f"[{rec['step']}] {title}: focus={role}/{name!r}", flush=True)
    return rec


def remark(text):
    """An observation made over AT-SPI (not something Orca said), kept with the steps."""
    steps[-1]["note"] = (steps[-1]["note"] + " " + text).strip()


def tab_to(name, role="push button", limit=14, key="Tab"):
    """Press Tab (or key) until the control named `name` has the focus; each press is a step."""
    for _ in range(limit):
        r, n, _ = focused()
        if n == name and (role is None or r == role):
            return True
        step(f"{key} towards {name!r}", [key], minimum=0.8, maximum=4)
    r, n, _ = focused()
    return n == name


def cycle(title, key="Tab", limit=18):
    """Press key until the focus comes back to where it started (one full round of the tab chain)."""
    r0, n0, _ = focused()
    seen = []
    for i in range(limit):
        rec = step(f"{title}: {key} #{i + 1}", [key], minimum=0.9, maximum=4)
        f = (rec["focus"][0], rec["focus"][1])
        seen.append(f)
        if f == (r0, n0) or (i > 0 and f == seen[0]):
            break
    return seen


def flat_review(title, lines=12):
    """Orca's flat review (desktop layout, NumLock off): KP 7 (KP_Home) to the top line, then
    KP 9 (KP_Page_Up) line by line; Orca speaks each line it lands on."""
    for i in range(lines):
        step(f"{title}: flat review previous line (KP 7) #{i + 1}", ["KP_Home"], minimum=0.8, maximum=3)
    for i in range(lines):
        step(f"{title}: flat review next line (KP 9) #{i + 1}", ["KP_Page_Up"], minimum=0.8, maximum=3)


def main():
    # ---- start-up and the menu
    t_start = time.time()
    wait_until(lambda: find("push button", "In Town"), 25)
    wait_until(lambda: "Brightwick" in read_from(SPEECH, 0), 10)
    time.sleep(2.0)
    role, name, st = focused()
    steps.append({"step": 0, "title": "start-up: everything said before any key", "keys": [], "t0": 0,
                  "t1": time.time(), "focus": [role, name, st], "events": [], "note": ""})

    cycle("menu", "Tab")
    step("menu: Shift+Tab", ["shift+Tab"])
    step("menu: Shift+Tab", ["shift+Tab"])
    tab_to("In Town")
    step("menu: Orca Where Am I (KP_Enter) on In Town", ["KP_Enter"], minimum=1.5)

    # ---- In Town screen
    step("Enter on In Town", ["Return"], minimum=2.5, maximum=8)
    if not find("push button", "Start"):
        step("Space on In Town (Enter did nothing)", ["space"], minimum=2.5, maximum=8)
    cycle("In Town screen", "Tab", limit=14)
    tab_to("Start")

    # ---- mode selector, first opening: arrows, Space, Tab to OK, Enter
    step("Enter on Start", ["Return"], minimum=2.0, maximum=8)
    step("mode selector: Down", ["Down"])
    step("mode selector: Up", ["Up"])
    step("mode selector: Up", ["Up"])
    step("mode selector: Down", ["Down"])
    step("mode selector: Space (choose)", ["space"])
    tab_to("OK", limit=4)
    step("Enter on OK (easy game starts)", ["Return"], minimum=4.0, maximum=9)

    # ---- easy game
    q = [t for t in label_texts() if "the way to the" in t]
    remark(f"[AT-SPI] question label showing: {q}")
    flat_review("easy game, question showing", lines=11)
    dest = None
    if q:
        m = re.search(r"the way to the (.+?)(, please\?|\.)\s*$", q[0].replace("\n", " ").strip())
        if m and m.group(1) in PLACES:
            dest = PLACES.index(m.group(1)) + 1
    path = None
    if dest:
        facing, starts = ROUTES[dest]
        path = route(starts[3], facing, dest)  # MinMoves is 5 by default
        remark(f"[route] destination {dest} ({PLACES[dest - 1]}), shortest way {path}")
    for i, mv in enumerate(path or []):
        wait_until(lambda: any("enabled" in states(b) for b in find("push button", LABEL[mv])), 15)
        tab_to(LABEL[mv], limit=10)
        step(f"move {i + 1}: Space on {LABEL[mv]!r}", ["space"], minimum=1.5, maximum=5)
        # the man walks; wait until a move button is enabled again or the arrival sentence shows
        wait_until(lambda: any("enabled" in states(b) for n in LABEL.values() for b in find("push button", n))
                   or any("There's the" in t for t in label_texts()), 20)
        step(f"move {i + 1}: after the walk (no key)", [], minimum=1.0, maximum=4)
    step("arrival, verdict and 'Same again?' (no key, 9 s)", [], minimum=9.0, maximum=12)
    remark(f"[AT-SPI] labels showing: {[t for t in label_texts() if not t.startswith('the ')]}")
    step("Orca Where Am I (KP_Enter) with the focus on Yes", ["KP_Enter"], minimum=1.5)
    for n in find(need=()):
        try:
            if n.name in ("Same again?", "Yes", "No") or (n.getRoleName() == "frame" and n.parent.getRoleName() != "application"):
                remark(f"[AT-SPI] {n.getRoleName()} {n.name!r} states: {','.join(sorted(states(n)))}")
        except Exception:
            pass
    step("'Same again?': flat review current line (KP 8)", ["KP_Up"], minimum=1.2)
    for i in range(10):
        step(f"'Same again?': flat review next line (KP 9) #{i + 1}", ["KP_Page_Up"], minimum=1.0, maximum=3)
    tab_to("No", limit=4)
    step("Enter on No", ["Return"], minimum=1.5)

    # ---- mode selector again, the harder game, a command that is not understood
    tab_to("Start", limit=12)
    step("Enter on Start (second time)", ["Return"], minimum=2.0, maximum=8)
    step("Shift+Tab back to the options", ["shift+Tab"])
    step("Down (to the harder game)", ["Down"])
    tab_to("OK", limit=4)
    step("Enter on OK (harder game starts)", ["Return"], minimum=4.0, maximum=9)
    remark(f"[AT-SPI] labels showing: {[t for t in label_texts() if not t.startswith('the ')]}")
    step("type a command that is not understood", [], typed="hello there", minimum=1.5)
    step("Enter in the command box", ["Return"], minimum=3.0, maximum=9)
    remark(f"[AT-SPI] labels showing: {[t for t in label_texts() if not t.startswith('the ') and ':' not in t]}")
    step("Orca Where Am I (KP_Enter) in the message box", ["KP_Enter"], minimum=1.5)
    step("message box: flat review current line (KP 8)", ["KP_Up"], minimum=1.2)
    step("message box: flat review previous line (KP 7)", ["KP_Home"], minimum=1.2)
    step("message box: flat review previous line (KP 7)", ["KP_Home"], minimum=1.2)
    step("Enter on the message box's OK", ["Return"], minimum=2.0)
    for t in find("text"):
        try:
            remark(f"[AT-SPI] command box text: {t.queryText().getText(0, -1)!r}")
        except Exception as ex:
            remark(f"[AT-SPI] command box text unreadable: {ex}")
    tab_to("Stop", limit=8)
    step("Enter on Stop", ["Return"], minimum=1.5)
    tab_to("Menu", limit=8)
    step("Enter on Menu", ["Return"], minimum=2.5)


def run(play):
    """Runs a game's driver `play` and keeps its steps for report.py, however it ends."""
    try:
        play()
    finally:
        json.dump(steps, open(os.path.join(OUT, "steps.json"), "w"), indent=1)


def open_game(title):
    """From the menu to the game's screen by Tab and Enter, waiting for the start-up speech."""
    wait_until(lambda: find("push button", title), 25)
    wait_until(lambda: "Brightwick" in read_from(SPEECH, 0), 10)
    time.sleep(2.0)
    role, name, st = focused()
    steps.append({"step": 0, "title": "start-up: everything said before any key", "keys": [], "t0": 0,
                  "t1": time.time(), "focus": [role, name, st], "events": [], "note": ""})
    tab_to(title, limit=14)
    step(f"Enter on {title}", ["Return"], minimum=2.5, maximum=8)
    # A game for two asks for the players' names on its first visit.
    if focused()[1] == "Player 1 Name:":
        step("options: type the first name", [], typed="Anna", minimum=0.8, maximum=3)
        tab_to("Player 2 Name:", role="text", limit=4)
        step("options: type the second name", [], typed="Bob", minimum=0.8, maximum=3)
        tab_to("OK", limit=8)
        step("options: Enter on OK", ["Return"], minimum=1.5, maximum=5)
    wait_until(lambda: find("push button", "Start"), 20)


def start_game(mode_downs=0):
    """"Start", then the mode `mode_downs` places below the easy game (where the selector of a
    fresh program puts the focus), chosen by arrows and Space, then OK."""
    tab_to("Start", limit=14)
    step("Enter on Start", ["Return"], minimum=2.0, maximum=8)
    for _ in range(mode_downs):
        step("mode selector: Down", ["Down"], minimum=0.6, maximum=3)
    step("mode selector: Space (choose)", ["space"], minimum=0.6, maximum=3)
    tab_to("OK", limit=4)
    step("Enter on OK (the game starts)", ["Return"], minimum=3.0, maximum=9)


def same_again_no():
    """Waits for "Same again?" and answers No by keys."""
    wait_until(lambda: find("push button", "Yes"), 60)
    step("'Same again?' (no key)", [], minimum=2.0, maximum=6)
    tab_to("No", limit=4)
    step("Enter on No", ["Return"], minimum=1.5)


if __name__ == "__main__":
    run(main)
