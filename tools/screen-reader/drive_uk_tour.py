"""UK Tour by keys alone under Orca: an easy race to London and "Same again?".

Player 1 answers every sum right (in figures) and names every town it stops on; player 2
answers wrong, so the race ends sooner and a wrong answer is heard every round. Where the bikes
stand is read from the map's accessible description, the sum from its bubble: both only
observed over AT-SPI, every action is a key."""
import re

from orca_driver import *

WORDS = {w: i for i, w in enumerate(
    "zero one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen "
    "sixteen seventeen eighteen nineteen twenty".split())}
WORDS.update({"thirty": 30, "forty": 40})
TOWNS = {4: "Glasgow", 6: "Edinburgh", 9: "Newcastle", 13: "Leeds", 15: "Manchester", 16: "Liverpool",
         20: "Birmingham", 24: "Cardiff", 29: "Plymouth", 33: "Southampton"}
MAP = "Map of Britain with the course from Belfast to London"


def number(words):
    total = 0
    for part in words.replace("-", " ").split():
        total += WORDS.get(part, 0)
    return total


def solve(question):
    m = re.search(r"What's (.+?) (plus|minus|times|divided by) (.+?)\?", question.replace("\n", " "))
    if not m:
        return None
    a, op, b = number(m.group(1)), m.group(2), number(m.group(3))
    return {"plus": a + b, "minus": a - b, "times": a * b, "divided by": a // b if b else 0}[op]


def bikes():
    """{name: square} from the map's description."""
    out = {}
    for name, where in re.findall(r"(\S[^.]*?)'s bike is (.+?)\.", description(MAP)):
        m = re.search(r"square (\d+)", where)
        out[name] = int(m.group(1)) if m else (37 if "London" in where else 0)
    return out


def question():
    for t in texts(("notification",)):
        if t.startswith("What's"):
            return t
    return ""


def turn_player():
    for t in texts(("notification",)):
        m = re.match(r"\s*(.+?) (starts|plays)\.", t)
        if m:
            return m.group(1)
    return None


def main():
    open_game("UK Tour", 0)
    players = list(bikes())
    remark(f"[AT-SPI] map: {description(MAP)!r}; players {players}")
    where_am_i("the race starts")
    last = None
    for turn in range(80):
        if find(name="Same again?"):
            break
        wait_until(lambda: focused()[1] in ("Your answer", "Throw the dice", "OK, next player", "OK, this town")
                   or focused()[0] == "radio button" or find(name="Same again?"), 20)
        role, name, _ = focused()
        if find(name="Same again?"):
            break
        if name == "Your answer":
            q, who = question(), turn_player()
            right = solve(q)
            first = bool(players) and who == players[0]
            answer = right if first else (right or 0) + 1
            remark(f"[AT-SPI] {who!r} asked {q!r}, answering {answer}")
            step(f"type the answer {answer} ({'right' if first else 'wrong'})", [], typed=str(answer), minimum=0.8)
            step("Enter in the answer box", ["Return"], minimum=2.5, maximum=8)
        elif name == "Throw the dice":
            step("Enter on 'Throw the dice'", ["Return"], minimum=1.0, maximum=3)
            wait_until(lambda: focused()[1] not in (None, "", "Throw the dice"), 20)
            wait("the dice rolls and the bike moves (no key)", 1.0)
            remark(f"[AT-SPI] map: {description(MAP)!r}")
        elif role == "radio button":
            where = bikes()
            who = players[0] if players else None
            town = TOWNS.get(where.get(who, -1))
            remark(f"[AT-SPI] {who} on square {where.get(who)}: naming {town}")
            for _ in range(12):
                if focused()[1] == town:
                    break
                step("Down among the towns", ["Down"], minimum=0.6, maximum=3)
            step("Space on the town", ["space"], minimum=0.6, maximum=3)
            tab_to("OK, this town", limit=4)
            step("Enter on 'OK, this town'", ["Return"], minimum=2.0, maximum=6)
        elif name in ("OK, next player", "OK, this town"):
            step(f"Enter on {name!r}", ["Return"], minimum=2.0, maximum=6)
        else:
            if last == (role, name):
                step("nothing to do: waiting (no key)", [], minimum=2.0, maximum=5)
            last = (role, name)
    same_again_no()


run(main)
