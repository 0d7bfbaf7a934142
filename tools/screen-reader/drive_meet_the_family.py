"""Meet the Family by keys alone under Orca: an easy game to "Same again?".

The driver types questions ("Are they your mother and your father?") and keeps only the pairs of
people that agree with every answer Peter gave (read from his bubble over AT-SPI), asking the
first of them each time; so it hears wrong and partly right answers and, mostly, a win."""
import itertools
import re

from orca_driver import *

PEOPLE = ["grandmother", "grandfather", "mother", "father", "aunt", "uncle", "sister", "brother", "cousin",
          "friend"]


def score_of(bubble):
    if bubble.startswith("Bad luck"):
        return 0
    if bubble.startswith("One is correct"):
        return 1
    if bubble.startswith("Well done"):
        return 2
    return None


def bubble():
    # Peter's bubble, not the window's announcer (a notification too, saying what the photos show)
    for t in texts(("notification",)):
        if score_of(t) is not None or t.startswith(("Who", "I win")):
            return t
    return ""


def main():
    open_game("Meet the Family", 0)
    remark(f"[AT-SPI] the photos: {description('The photos')!r}")
    pairs = list(itertools.combinations(range(10), 2))
    for q in range(6):
        if not wait_until(lambda: focused()[1] == "Your question" and "enabled" in focused()[2], 15):
            break
        a, b = pairs[0] if pairs else (0, 1)
        text = f"Are they your {PEOPLE[a]} and your {PEOPLE[b]}"
        step(f"type question {q + 1}", [], typed=text, minimum=0.8, maximum=6)
        step("Enter in the question box", ["Return"], minimum=2.5, maximum=8)
        said = bubble()
        score = score_of(said)
        remark(f"[AT-SPI] Peter: {said!r}")
        if score is not None and score < 2 and wait_until(lambda: focused()[1] == "Your question" and "enabled" in focused()[2], 6):
            remark(f"[AT-SPI] the box says: {description('Your question')!r}")
        if score == 2 or find(name="Same again?"):
            break
        if score is not None:
            pairs = [p for p in pairs if len({a, b} & set(p)) == score]
    wait("the photos turned round and the verdict (no key)", 5.0)
    remark(f"[AT-SPI] the photos: {description('The photos')!r}")
    same_again_no()


run(main)
