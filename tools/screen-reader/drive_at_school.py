"""At School by keyboard only while Orca runs (see orca_driver.py for the steps and the logs).

A whole easy game to "Same again?": each question is answered "yes" and "no" in turn (so
some answers are right and some wrong) and "Continue" is pressed by Space, until three lives
are lost to mistakes or to the monster; then the champion's name is typed, and "Points" is
reached by Shift+Tab once on the way."""
from orca_driver import find, label_texts, open_game, remark, run, same_again_no, start_game, states, step, wait_until


def focused_box(prefix):
    for n in find("text"):
        try:
            if (n.name or "").startswith(prefix) and "focused" in states(n):
                return n
        except Exception:
            pass
    return None


def play():
    open_game("At School")
    start_game()
    for q in range(40):
        if not wait_until(lambda: focused_box("Your answer") or focused_box("Your name")
                          or find("push button", "Continue") or find("push button", "Yes"), 60):
            remark("[AT-SPI] nothing to answer")
            break
        if focused_box("Your name") or find("push button", "Yes"):
            break
        if find("push button", "Continue"):  # a life lost to the monster
            step("Space on Continue", ["space"], minimum=2.0, maximum=8)
            continue
        typed = "yes" if q % 2 == 0 else "no"
        step(f"question {q + 1}: type {typed!r}", [], typed=typed, minimum=0.8, maximum=3)
        step(f"question {q + 1}: Enter", ["Return"], minimum=2.5, maximum=8)
        wait_until(lambda: find("push button", "Continue") or focused_box("Your name")
                   or find("push button", "Yes"), 12)
        if q == 1 and find("push button", "Continue"):
            # "Points" comes just before "Continue" in the tab chain.
            step("Shift+Tab to the score", ["shift+Tab"], minimum=1.0, maximum=4)
            step("Tab back to Continue", ["Tab"], minimum=1.0, maximum=4)
        if find("push button", "Continue"):
            step("Space on Continue", ["space"], minimum=2.0, maximum=8)
    if wait_until(lambda: focused_box("Your name"), 20):
        step("type the champion's name", [], typed="Sam", minimum=0.8, maximum=3)
        step("Enter the name", ["Return"], minimum=2.0, maximum=6)
    remark(f"[AT-SPI] labels showing: {label_texts()}")
    same_again_no()


run(play)
