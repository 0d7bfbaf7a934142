"""Pongo by keyboard only while Orca runs (see orca_driver.py for the steps and the logs).

A whole easy game to "Same again?": the aching part is found from what the answer box says of
the figure (its accessible description, read over AT-SPI) and the rules' source; the first
answer is wrong on purpose, chosen from the word list by Down in the answer box, the others
right and typed; each is entered. Then "See the words" by the keys."""
import os
import re

from orca_driver import (find, focused, label_texts, open_game, remark, run, same_again_no, start_game, states,
                         step, tab_to, wait_until)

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


def box_text():
    box = answer_box()
    try:
        return box.queryText().getText(0, -1) if box else ""
    except Exception:
        return ""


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
        remark(f"[AT-SPI] the box says {described!r}; the part is {word!r}")
        if q == 0:
            # The first answer, wrong, chosen from the word list by Down in the box.
            downs = 1 if word != "mouth" else 2
            for i in range(downs):
                step(f"question 1: Down in the box (the word list) #{i + 1}", ["Down"], minimum=0.8, maximum=4)
            remark(f"[AT-SPI] the box holds {box_text()!r} (wrong)")
        else:
            step(f"question {q + 1}: type {word!r} (right)", [], typed=word, minimum=0.8, maximum=4)
        step(f"question {q + 1}: Enter", ["Return"], minimum=3.0, maximum=9)
    remark(f"[AT-SPI] labels showing: {label_texts()}")
    same_again_no()
    see_the_words()


def see_the_words():
    """"See the words" by keys: Tab to the figure's parts, then the arrow keys from part to part,
    each label read out as it shows; then "Stop"."""
    tab_to("Start", limit=14)
    step("Enter on Start", ["Return"], minimum=2.0, maximum=8)
    for _ in range(4):
        if focused()[0] == "radio button":
            break
        step("mode selector: Shift+Tab towards the options", ["shift+Tab"], minimum=0.8, maximum=4)
    for _ in range(4):
        if "See the words" in (focused()[1] or ""):
            break
        step("mode selector: Up towards 'See the words'", ["Up"], minimum=0.6, maximum=3)
    step("mode selector: Space (choose)", ["space"])
    tab_to("OK", limit=4)
    step("Enter on OK ('See the words')", ["Return"], minimum=2.0, maximum=6)
    for _ in range(8):
        if (focused()[1] or "").startswith("his "):
            break
        step("Tab towards the figure's parts", ["Tab"], minimum=0.8, maximum=4)
    for key in ("Right", "Right", "Right", "Left"):
        step(f"the figure: {key}", [key], minimum=1.5, maximum=4)
    tab_to("Stop", limit=30)
    step("Enter on Stop", ["Return"], minimum=1.5)


run(play)
