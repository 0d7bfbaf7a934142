"""At the Shops by keys alone under Orca: an easy shopping list to "Same again?".

The shopping list is read from its entries and the street from its accessible description
(where the man is and the two shops in view), both only observed over AT-SPI. The man is walked
by the arrow keys to each shop's door and in; at the first counter the driver first asks for
something on the list that this shop does not sell (a wrong request: points taken away), asks
Orca's Where Am I in the empty request box, then asks for what is on the list.

Where Am I (KP_Enter) is not asked under "Same again?": the key reaches the program too, and
Enter on the focused "Yes" starts a new game there. So the game is ended by Tab to "No"."""
import re

from orca_driver import *

SHOPS = {1: "Stationer", 2: "Baker", 3: "Clothes", 4: "Chemist", 5: "Fruit Shop", 6: "Butcher", 7: "Shoe Shop",
         8: "Sports Shop", 9: "Florist", 10: "Fishmonger"}
GOODS = {"notebook": 1, "pencils": 1, "pens": 1, "roast beef": 6, "ham": 6, "pork chops": 6, "cream cakes": 2,
         "bread": 2, "tarts": 2, "shoes": 7, "sandals": 7, "boots": 7, "jeans": 3, "shirt": 3, "jacket": 3,
         "tennis balls": 8, "football": 8, "tennis racket": 8, "toothpaste": 4, "toothbrush": 4, "plasters": 4,
         "daffodils": 9, "rose": 9, "flowerpots": 9, "melon": 5, "grapes": 5, "apples": 5, "haddock": 10,
         "prawns": 10, "cod": 10}
STREET = "The street"


def shop_of(caption):
    for noun in sorted(GOODS, key=len, reverse=True):
        if caption.endswith(noun):
            return GOODS[noun]
    return None


def section_in_view():
    m = re.search(r"On the left the (.+?), on the right", description(STREET))
    for shop, name in SHOPS.items():
        if m and m.group(1) == name:
            return shop - 1
    return None


def shopping_list():
    return [t for t in texts(("label",)) if shop_of(t) and not t.startswith("There you are")]


def press(title, key):
    return step(title, [key], minimum=0.3, maximum=0.6)


def walk_to(shop):
    target = SHOPS[shop]
    section = (shop - 1) % 5
    here = section_in_view()
    right = here is None or (section - here) % 5 <= (here - section) % 5
    if here == section:  # from the middle or the other shop's door, towards this one's
        right = shop > 5
    press(f"{'Right' if right else 'Left'} arrow: towards the {target}", "Right" if right else "Left")
    found = wait_until(lambda: f"at the door of the {target}." in description(STREET), 120)
    press(f"Up arrow at the door of the {target}", "Up")
    remark(f"[AT-SPI] street: {description(STREET)!r} (door found: {found})")
    wait_until(lambda: "at the counter" in description(STREET), 10)
    wait("at the counter: the greeting (no key)", 2.0)


def ask(request):
    wait_until(lambda: focused()[1] == "Your request" and "enabled" in focused()[2], 8)
    step(f"type {request!r}", [], typed=request, minimum=0.8, maximum=8)
    step("Enter in the request box", ["Return"], minimum=3.5, maximum=9)


def leave():
    press("Down arrow: out of the shop", "Down")
    wait_until(lambda: "at the door of" in description(STREET) or "in front of" in description(STREET), 10)


def main():
    open_game("At the Shops", 0)
    items = shopping_list()
    remark(f"[AT-SPI] list: {items}; street: {description(STREET)!r}")
    first = True
    for caption in items:
        shop = shop_of(caption)
        walk_to(shop)
        if first:
            elsewhere = [c for c in items if shop_of(c) != shop]
            ask(f"I'd like {elsewhere[0]}, please." if elsewhere else "I'd like a melon, please.")
            wait_until(lambda: focused()[1] == "Your request" and "enabled" in focused()[2], 8)
            where_am_i("the request box, empty again")
            first = False
        ask(f"I'd like {caption}, please.")
        if find(name="Same again?"):
            break
        if shopping_list():
            leave()
    wait("the end of the shopping (no key)", 5.0)
    found = wait_until(lambda: showing("alert", "Same again?") or find(name="Same again?"), 60)
    remark(f"[AT-SPI] 'Same again?' showing: {found}")
    tab_to("No", limit=4)
    step("Enter on No", ["Return"], minimum=1.5)


run(main)
