"""What every game's keyboard-only driver shares: observing the program over AT-SPI (never
pressing anything through it), pressing keys with xdotool, and recording each step's keys,
focus, the program's AT-SPI events and the texts a sighted learner could read then, for
report.py and unheard.py.

A driver script does `from orca_driver import *`, defines main() and ends with run(main).
"""
import json
import os
import re
import subprocess
import time

import pyatspi

OUT = os.environ["BW_OUT"]
PID = int(os.environ["BW_PID"])
DEBUG = os.path.join(OUT, "orca-debug.log")
SPEECH = os.path.join(OUT, "speech.log")
EVENTS = os.path.join(OUT, "events.log")
steps = []

# Roles whose names are texts a sighted learner reads on the screen.
READ_ROLES = ("label", "notification", "alert", "static")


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
        return {pyatspi.stateToString(x) for x in n.getState().getStates()}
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


def texts(roles=READ_ROLES):
    """The texts showing in labels, bubbles and alerts."""
    out = []
    for n in find():
        try:
            if n.getRoleName() in roles and n.name and n.name.strip():
                out.append(n.name.strip())
        except Exception:
            pass
    return out


def label_texts():
    """The texts showing in labels and speech bubbles (notifications), as they are."""
    out = []
    for n in find("label") + find("notification"):
        try:
            if n.name:
                out.append(n.name)
        except Exception:
            pass
    return out


def description(name):
    """The accessible description of the showing control named `name` (a board or scene)."""
    for n in find(name=name):
        try:
            return n.description or ""
        except Exception:
            pass
    return ""


def showing(role, name):
    return bool(find(role, name))


def enabled(role, name):
    return any("enabled" in states(n) for n in find(role, name))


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


def settle(t0, minimum, maximum, quiet=0.9):
    """Wait at least `minimum` s, then until Orca's debug log has been still for `quiet` s."""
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


def interesting_events(chunk):
    """The program's AT-SPI events worth a line of the transcript, from listen.py's log."""
    res = []
    for line in chunk.splitlines():
        p = line.split("\t")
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


# ---------------------------------------------------------------- keys
def step(title, keys=(), typed=None, minimum=1.0, maximum=6.0, note=""):
    """Press keys (or type text), wait until Orca is quiet, note the focus and what shows.
    The speech of the step is joined to it afterwards by timestamp (report.py)."""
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
           "events": interesting_events(read_from(EVENTS, e0)), "note": note, "visible": texts()}
    steps.append(rec)
    print(f"[{rec['step']}] {title}: focus={role}/{name!r}", flush=True)
    return rec


def wait(title, seconds):
    """No key: let the game go on for `seconds` and record what was said meanwhile."""
    return step(title, [], minimum=seconds, maximum=seconds + 4)


def remark(text):
    """An observation made over AT-SPI (not something Orca said), kept with the last step."""
    steps[-1]["note"] = (steps[-1]["note"] + " " + text).strip()


def tab_to(name, role="push button", limit=14, key="Tab"):
    """Press Tab (or `key`) until the control named `name` has the focus."""
    for _ in range(limit):
        r, n, _ = focused()
        if n == name and (role is None or r == role):
            return True
        step(f"{key} towards {name!r}", [key], minimum=0.8, maximum=4)
    r, n, _ = focused()
    return n == name


def cycle(title, key="Tab", limit=18):
    """Press key until the focus comes back to where it started (one round of the tab chain)."""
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
    KP 9 (KP_Page_Up) line by line; Orca speaks each line it lands on. Asking, so not counted
    as heard unasked."""
    for i in range(lines):
        step(f"{title}: flat review previous line (KP 7) #{i + 1}", ["KP_Home"], minimum=0.8, maximum=3)
    for i in range(lines):
        step(f"{title}: flat review next line (KP 9) #{i + 1}", ["KP_Page_Up"], minimum=0.8, maximum=3)


def where_am_i(title):
    """Orca's Where Am I (KP_Enter): asking, so not counted as heard unasked."""
    return step(f"{title}: Orca Where Am I (KP_Enter)", ["KP_Enter"], minimum=1.5)


def orca_running():
    """Whether Orca got going (it refuses to start beside another Orca of the same user)."""
    text = read_from(os.path.join(OUT, "orca.stdout"), 0)
    return "Another screen reader" not in text


def open_game(caption, mode_downs=None):
    """From the menu: Tab to the game's button, Enter (and the players' names of a game for
    two), then, unless `mode_downs` is None, start_game(mode_downs)."""
    wait_until(lambda: find("push button", caption), 25)
    wait_until(lambda: "Brightwick" in read_from(SPEECH, 0), 10)
    time.sleep(2.0)
    if not orca_running():
        raise SystemExit("Orca did not start: another Orca runs for this user")
    steps.append({"step": 0, "title": "start-up: everything said before any key", "keys": [], "t0": 0,
                  "t1": time.time(), "focus": list(focused()), "events": [], "note": "", "visible": texts()})
    tab_to(caption, limit=14)
    step(f"Enter on {caption}", ["Return"], minimum=2.5, maximum=8)
    if focused()[1] == "Player 1 Name:":  # a game for two asks the players' names first
        step("type the first player's name", [], typed="Anna", minimum=0.8)
        tab_to("Player 2 Name:", role="text", limit=4)
        step("type the second player's name", [], typed="Ben", minimum=0.8)
        tab_to("OK", limit=10)
        step("Enter on OK (the names)", ["Return"], minimum=2.0, maximum=6)
    wait_until(lambda: find("push button", "Start"), 20)
    if mode_downs is not None:
        start_game(mode_downs)


def start_game(mode_downs=0):
    """Tab to "Start", Enter; in the mode selector back to the options, to the easy game, Down
    `mode_downs` times, Space, Tab to "OK", Enter."""
    tab_to("Start", limit=14)
    step("Enter on Start", ["Return"], minimum=2.0, maximum=8)
    for _ in range(4):
        if focused()[0] == "radio button":
            break
        step("mode selector: Shift+Tab towards the options", ["shift+Tab"], minimum=0.8, maximum=4)
    # The options stand top to bottom: the third (if any), the easy game, the harder game.
    for _ in range(4):
        name = focused()[1]
        if name == "Play the easy game":
            break
        key = "Up" if name == "Play the harder game" else "Down"
        step(f"mode selector: {key} towards the easy game", [key], minimum=0.6, maximum=3)
    for _ in range(mode_downs):
        step("mode selector: Down", ["Down"])
    step("mode selector: Space (choose)", ["space"])
    tab_to("OK", limit=4)
    step("Enter on OK (the game starts)", ["Return"], minimum=3.0, maximum=9)


def same_again_no(title="'Same again?'"):
    """Waits for "Same again?" and answers No by keys."""
    found = wait_until(lambda: showing("alert", "Same again?") or find(name="Same again?"), 60)
    step(f"{title} shows (no key)", [], minimum=2.0, maximum=6)
    remark(f"[AT-SPI] 'Same again?' showing: {found}")
    where_am_i(title)
    tab_to("No", limit=4)
    step("Enter on No", ["Return"], minimum=1.5)


def run(main):
    try:
        main()
    finally:
        json.dump(steps, open(os.path.join(OUT, "steps.json"), "w"), indent=1)
