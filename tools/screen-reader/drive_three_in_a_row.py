"""Three in a Row by keyboard only while Orca runs (see orca_driver.py for the steps and the logs).

A whole easy game to "Same again?": each turn walks the calendar by arrows to a free month,
puts it into the box with Enter, enters it, hears the statement and answers "True" or "False"
by Tab and Space. The truth of the statement is looked up in the rules' source; the first
answer is wrong on purpose, the others right, until a line or a full calendar ends the game."""
import os
import re

from orca_driver import find, label_texts, open_game, remark, run, same_again_no, start_game, states, step, \
    tab_to, wait_until

HERE = os.path.dirname(os.path.abspath(__file__))
MONTHS = ["January", "February", "March", "April", "May", "June", "July", "August", "September", "October",
          "November", "December"]
# The calendar's months in the order this driver claims them: player 2 and player 1 in turn,
# so that the player answering rightly completes the first row.
ORDER = [0, 4, 1, 5, 2, 6, 3, 7, 8, 9, 10, 11]


def free_months():
    out = []
    for n in find("push button"):
        try:
            if n.name in MONTHS:
                out.append(MONTHS.index(n.name))
        except Exception:
            pass
    return out


def bubble_texts():
    out = []
    for n in find("notification"):
        try:
            out.append(n.name or "")
        except Exception:
            pass
    return out


def play():
    open_game("Three in a Row")
    start_game()
    answered = 0
    for square in ORDER:
        if find("push button", "Yes"):
            break
        if not wait_until(lambda: any("focused" in states(n) for n in find("text", "Month")), 20):
            remark("[AT-SPI] the month box never took the focus")
            break
        if square not in free_months():
            continue
        # Tab from the box reaches January; the arrows walk on to the month wanted.
        step("Tab to the calendar", ["Tab"], minimum=0.8, maximum=3)
        row, column = divmod(square, 4)
        for _ in range(row):
            step("calendar: Down", ["Down"], minimum=0.6, maximum=3)
        for _ in range(column):
            step("calendar: Right", ["Right"], minimum=0.6, maximum=3)
        step(f"Enter on {MONTHS[square]} (into the box)", ["Return"], minimum=0.8, maximum=3)
        step("Enter in the box (the statement)", ["Return"], minimum=4.0, maximum=12)
        wait_until(lambda: find("push button", "True"), 20)
        statement = " ".join(bubble_texts())
        remark(f"[AT-SPI] bubbles: {statement!r}")
        truth = statement_truth(statement)
        say_true = truth if answered > 0 else not truth
        answered += 1
        tab_to("True" if say_true else "False", limit=4)
        step(f"Space on {'True' if say_true else 'False'}", ["space"], minimum=3.0, maximum=8)
        wait_until(lambda: find("push button", "Continue") or find("push button", "Yes"), 15)
        if find("push button", "Continue"):
            tab_to("Continue", limit=4)
            step("Space on Continue", ["space"], minimum=2.0, maximum=6)
    remark(f"[AT-SPI] labels showing: {label_texts()}")
    same_again_no()


SOURCE = open(os.path.join(HERE, "..", "..", "games", "three_in_a_row", "three_row_rules.cpp")).read()


def statement_truth(shown):
    """Whether the statement in `shown` is true, by its text in the rules' table (true when
    it cannot be found: the game goes on either way)."""
    flat = re.sub(r"\s+", " ", shown)
    for truth, text in re.findall(r'\{\d+, Topic::\w+, (true|false), "([^"]+)"', SOURCE):
        if text in flat:
            return truth == "true"
    return True


run(play)
