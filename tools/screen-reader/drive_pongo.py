"""Pongo by keyboard only while Orca runs (see orca_driver.py for the steps and the logs).

A whole easy game to "Same again?": the aching part is found from what the answer box says of
the figure (its accessible description, read over AT-SPI) and the rules' source; the first
answer is wrong on purpose, the others right; each is typed and entered."""
import os
import re

from orca_driver import find, label_texts, open_game, remark, run, same_again_no, start_game, states, step, wait_until

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = open(os.path.join(HERE, "..", "..", "games", "pongo", "pongo_rules.cpp")).read()
WORDS = re.findall(r'\{"([a-z]+)",\s+\w+,\s+\w+,\s+(?:true|false)\}', SOURCE)  # words 1..20
PLACES = re.findall(r'^\s+"(the [^"]+)",$', SOURCE.split("Places = {", 1)[1].split("};", 1)[0], re.M)
PART_OF_PLACE = {place: WORDS[i] for i, place in enumerate(PLACES)}  # places of parts 1..14


def answer_box():
    for n in find("text"):
        try:
            if (n.name or "").startswith("His ...") and "focused" in states(n):
                return n
        except Exception:
            pass
    return None


def play():
    open_game("Pongo")
    start_game()
    for q in range(5):
        if not wait_until(lambda: answer_box() is not None, 30):
            remark("[AT-SPI] no answer box with the focus")
            break
        box = answer_box()
        described = box.description or ""
        m = re.search(r"Flashing: (.+)\.$", described)
        word = PART_OF_PLACE.get(m.group(1), "") if m else ""
        typed = word if q > 0 else ("nose" if word != "nose" else "ear")
        remark(f"[AT-SPI] the box says {described!r}; the part is {word!r}")
        step(f"question {q + 1}: type {typed!r} ({'right' if typed == word else 'wrong'})", [], typed=typed,
             minimum=0.8, maximum=4)
        step(f"question {q + 1}: Enter", ["Return"], minimum=3.0, maximum=9)
    remark(f"[AT-SPI] labels showing: {label_texts()}")
    same_again_no()


run(play)
