"""Through the Window by keys alone under Orca: an easy round and "Same again?".

While the blind is up the room's accessible description says where each thing stands (observed
over AT-SPI); the driver types those places into the answer boxes, all right but the last,
which gets a wrong place, so both the praise of right answers and the report are heard."""
from orca_driver import *

ROOM = "The room through the window"


def main():
    open_game("Through the Window", 0)
    wait_until(lambda: description(ROOM), 15)
    room = description(ROOM)
    wait("the blind goes up (no key)", 2.0)
    remark(f"[AT-SPI] room: {room!r}")
    sentences = [s.strip() for s in room.split(".") if s.strip()]
    wait_until(lambda: focused()[0] == "text", 40)
    wait("the blind is down and the questions show (no key)", 2.0)
    for i in range(len(sentences)):
        role, name, _ = focused()
        if role != "text":
            break
        place = next((s[len(name):].strip() for s in sentences if name and s.startswith(name)), "in the box")
        if i == len(sentences) - 1:
            place = "on the chair" if place != "on the chair" else "under the table"
        step(f"type {place!r} after {name!r}", [], typed=place, minimum=0.8)
        step("Enter in the answer box", ["Return"], minimum=1.5, maximum=6)
    wait("the check and the report (no key)", 8.0)
    same_again_no()


run(main)
