"""Stop, Thief! by keys alone under Orca: an easy robbery to "Same again?".

While the screen is up the robbers' accessible descriptions say what they wear (observed over
AT-SPI); at the police station the driver types each colour, one of them wrong, and asks Orca's
Where Am I in the first question's empty box.

Where Am I (KP_Enter) is not asked under "Same again?": the key reaches the program too, and
Enter on the focused "Yes" starts a new robbery there. So the game is ended by Tab to "No"."""
import re

from orca_driver import *


def colours():
    said = {}
    for figure in ("The man robber", "The woman robber"):
        for garment, colour in re.findall(r"(\w+ \w+) (?:was|were) (\w+)\.", description(figure)):
            said[garment.lower()] = colour
    return said


def main():
    open_game("Stop, Thief!", 0)
    tab_to("OK", limit=6)
    step("Enter on OK at the bank (the screen rises)", ["Return"], minimum=4.0, maximum=8)
    wait_until(lambda: description("The man robber"), 10)
    worn = colours()
    remark(f"[AT-SPI] the robbers wear: {worn}")
    wait("the viewing time (no key)", 12.0)
    wait_until(lambda: focused()[1] == "OK", 30)
    step("Enter on OK at the police station", ["Return"], minimum=3.0, maximum=8)
    for k in range(10):
        wait_until(lambda: focused()[0] == "text", 15)
        role, name, _ = focused()
        m = re.match(r"What colour (?:was|were) (\w+ \w+)\?", name or "")
        garment = m.group(1).lower() if m else ""
        colour = worn.get(garment, "red")
        if k == 0:
            where_am_i("the first question's box")
        if k == 2:
            colour = "white" if colour != "white" else "black"
        step(f"type {colour!r} for {garment!r}", [], typed=colour, minimum=0.6)
        step("Enter in the answer box", ["Return"], minimum=1.5, maximum=6)
    wait("the robbers shown again and the score (no key)", 8.0)
    found = wait_until(lambda: showing("alert", "Same again?") or find(name="Same again?"), 60)
    step("'Same again?' shows (no key)", [], minimum=2.0, maximum=6)
    remark(f"[AT-SPI] 'Same again?' showing: {found}")
    tab_to("No", limit=4)
    step("Enter on No", ["Return"], minimum=1.5)


run(main)
