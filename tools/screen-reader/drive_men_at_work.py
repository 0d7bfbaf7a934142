"""Men at Work by keyboard only while Orca runs (see orca_driver.py for the steps and the logs).

A whole easy game to "Same again?": player 2 takes boxes 13, 5, 17 and 10 (a chain from the
bottom to the top) answering rightly, player 1 answers wrongly on boxes 1, 2 and 3 in between.
The right answer is found from the question over AT-SPI and the occupation table of the rules'
source; the answer is chosen by Down and confirmed by Enter."""
import os
import re

from orca_driver import (find, label_texts, open_game, remark, run, same_again_no, start_game, states,
                         step, wait_until)

HERE = os.path.dirname(os.path.abspath(__file__))
RULES = os.path.join(HERE, "..", "..", "games", "men_at_work", "work_rules.cpp")
OCCUPATIONS = {does: name for name, does in re.findall(r'\{"([a-z ]+)", "([a-z ]+)"\}', open(RULES).read())}
WINNER_BOXES = [13, 5, 17, 10]
LOSER_BOXES = [1, 2, 3]


def question():
    for n in find("label"):
        try:
            if (n.name or "").startswith("What do you call"):
                return n.name
        except Exception:
            pass
    return ""


def options():
    out = []
    for n in find("radio button"):
        try:
            out.append(n.name or "")
        except Exception:
            pass
    return out


def turn(box, right):
    wait_until(lambda: any("focused" in states(n) for n in find("text", "Box number")), 20)
    step(f"box {box}: type the number", [], typed=str(box), minimum=0.8, maximum=3)
    step(f"box {box}: Enter", ["Return"], minimum=3.0, maximum=8)
    q = question()
    m = re.search(r"who (.+)\?$", q)
    name = OCCUPATIONS.get(m.group(1), "") if m else ""
    offered = options()
    remark(f"[AT-SPI] question {q!r}, answers {offered}, right: {name!r}")
    target = next((i for i, o in enumerate(offered) if re.search(rf"\b{re.escape(name)}\.$", o)), 0) if name else 0
    if not right:
        target = (target + 1) % max(len(offered), 1)
    for i in range(target + 1):
        step(f"box {box}: Down to answer {i + 1}", ["Down"], minimum=0.8, maximum=4)
    step(f"box {box}: Enter ({'right' if right else 'wrong'})", ["Return"], minimum=2.5, maximum=8)
    wait_until(lambda: find("push button", "Next") or find("push button", "Yes"), 15)


def play():
    open_game("Men at Work")
    start_game()
    winners = list(WINNER_BOXES)
    losers = list(LOSER_BOXES)
    # Player 2 (the second name) starts a fresh program's first game.
    while winners:
        turn(winners.pop(0), True)
        if not winners:
            break
        step("after the reply: Space on Next", ["space"], minimum=2.0, maximum=6)
        turn(losers.pop(0), False)
        step("after the reply: Space on Next", ["space"], minimum=2.0, maximum=6)
    remark(f"[AT-SPI] labels showing: {label_texts()}")
    same_again_no()


run(play)
