"""In Town by keyboard only while Orca runs (the shared steps and logs are orca_driver's).

The menu's and the screen's tab chains, the mode selector by arrows and Space, a whole easy game
found by the shortest way, "Same again?", a harder game with a command that is not understood,
Orca's flat review and Where Am I. AT-SPI is used only to observe (the focus, the man's question,
whether the move buttons are enabled again), never to press anything.
"""
import re
from collections import deque

from orca_driver import *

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


def longer_way(start, facing, dest, shortest):
    """A way that leaves the shortest one at the first junction where another move still leads
    to the destination: that move is the wrong answer."""
    j, f = start, facing
    for k, taken in enumerate(shortest):
        for mv, turn in MOVES.items():
            if mv == taken:
                continue
            nf = turn(f)
            nj = STREETS[j].get(nf)
            rest = route(nj, nf, dest) if nj and nj != dest else None
            if rest is not None and k + 1 + len(rest) > len(shortest):
                return shortest[:k] + [mv] + rest
        f = MOVES[taken](f)
        j = STREETS[j][f]
    return None


def easy_game(detour, review=False):
    """Guides the man by the move buttons: the quickest way, or first one move that leaves it (a
    wrong answer: the verdict says it was not the quickest way) and then the quickest way on."""
    q = [t for t in label_texts() if "the way to the" in t]
    remark(f"[AT-SPI] question label showing: {q}")
    if review:
        flat_review("easy game, question showing", lines=11)
    dest = None
    if q:
        m = re.search(r"the way to the (.+?)(, please\?|\.)\s*$", q[0].replace("\n", " ").strip())
        if m and m.group(1) in PLACES:
            dest = PLACES.index(m.group(1)) + 1
    path = None
    if dest:
        facing, starts = ROUTES[dest]
        start = starts[3]  # MinMoves is 5 by default
        path = route(start, facing, dest)
        if detour and path:
            path = longer_way(start, facing, dest, path) or path
        remark(f"[route] destination {dest} ({PLACES[dest - 1]}), way {path} ({len(path or [])} moves)")
    for i, mv in enumerate(path or []):
        wait_until(lambda: any("enabled" in states(b) for b in find("push button", LABEL[mv])), 15)
        tab_to(LABEL[mv], limit=10)
        step(f"move {i + 1}: Space on {LABEL[mv]!r}", ["space"], minimum=1.5, maximum=5)
        # the man walks; wait until a move button is enabled again or the arrival sentence shows
        wait_until(lambda: any("enabled" in states(b) for n in LABEL.values() for b in find("push button", n))
                   or any("There's the" in t for t in label_texts()), 20)
        step(f"move {i + 1}: after the walk (no key)", [], minimum=1.0, maximum=4)


def main():
    # ---- start-up and the menu
    t_start = time.time()
    wait_until(lambda: find("push button", "In Town"), 25)
    wait_until(lambda: "Brightwick" in read_from(SPEECH, 0), 10)
    time.sleep(2.0)
    role, name, st = focused()
    steps.append({"step": 0, "title": "start-up: everything said before any key", "keys": [], "t0": 0,
                  "t1": time.time(), "focus": [role, name, st], "events": [], "note": "", "visible": texts()})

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
    # The plan's places by the arrow keys, as the pointer names them.
    if tab_to("The town plan", role=None, limit=14):
        for i in range(3):
            step(f"the plan: Right #{i + 1}", ["Right"], minimum=1.0, maximum=4)
        step("the plan: Left", ["Left"], minimum=1.0, maximum=4)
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

    # ---- easy game: the quickest way, then "Same again?" Yes and a way with a wrong turn
    easy_game(detour=False, review=True)
    step("arrival, verdict and 'Same again?' (no key, 9 s)", [], minimum=9.0, maximum=12)
    remark(f"[AT-SPI] labels showing: {[t for t in label_texts() if not t.startswith('the ')]}")
    tab_to("Yes", limit=4)
    step("Enter on Yes (the same again)", ["Return"], minimum=4.0, maximum=9)
    easy_game(detour=True)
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



if __name__ == "__main__":
    run(main)
