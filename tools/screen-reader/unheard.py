"""unheard.py OUTDIR [GAME]: which texts a sighted learner could read during a driver's run were
never spoken by Orca without being asked (a step that is neither a flat review nor Where Am I).

The texts are those the driver saw showing in labels, bubbles and alerts after each step
(steps.json, "visible"); what Orca said is the SPEECH OUTPUT of its debug log. Texts are
compared without case, punctuation or line breaks, and a text counts as heard when it is part
of what Orca said from the step before the one after which it first showed, to the end. Writes OUTDIR/unheard.txt and
prints it."""
import json
import os
import re
import sys
import time

out = sys.argv[1]
game = sys.argv[2] if len(sys.argv) > 2 else os.path.basename(out.rstrip("/"))
steps = json.load(open(os.path.join(out, "steps.json")))


def sod(epoch):
    lt = time.localtime(epoch)
    return lt.tm_hour * 3600 + lt.tm_min * 60 + lt.tm_sec + (epoch % 1)


def norm(text):
    return " ".join(re.sub(r"[^a-z0-9']+", " ", text.lower()).split())


def asking(s):
    return "Where Am I" in s["title"] or "flat review" in s["title"]


debug = open(os.path.join(out, "orca-debug.log"), encoding="utf-8", errors="replace").read()
orca = [(int(h) * 3600 + int(m) * 60 + float(s), text) for h, m, s, text in
        re.findall(r"(\d\d):(\d\d):(\d\d\.\d+) - SPEECH OUTPUT: '(.*?)'(?: voice=\w+)? ?\[?\{'", debug, re.S)]
bounds = [0 if s["t0"] == 0 else sod(s["t0"]) for s in steps] + [10 ** 9]
said_in = []  # per step: what Orca said unasked, normalised
for i, s in enumerate(steps):
    lo, hi = bounds[i], bounds[i + 1]
    said_in.append("" if asking(s) else " ".join(norm(t) for (t0, t) in orca if lo <= t0 < hi))

first_seen = {}
for i, s in enumerate(steps):
    for t in s.get("visible", []):
        # a label of several lines may be spoken line by line
        first_seen.setdefault(t, i)

unheard, heard = [], []
for text, i in sorted(first_seen.items(), key=lambda kv: kv[1]):
    n = norm(text)
    if not n:
        continue
    # what appeared late in a step is seen only after the next one: its speech counts too
    later = " ".join(said_in[max(0, i - 1):])
    (heard if n in later else unheard).append((i, text))

lines = [f"{game}: {len(first_seen)} texts read on the screen, {len(heard)} heard unasked, "
         f"{len(unheard)} never heard unasked"]
lines += [f"  never heard (first showing at step {i}): {t.replace(chr(10), ' / ')!r}" for i, t in unheard]
open(os.path.join(out, "unheard.txt"), "w").write("\n".join(lines) + "\n")
print("\n".join(lines))
