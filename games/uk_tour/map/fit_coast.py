#!/usr/bin/env python3
"""Fits the hand-traced coastlines (coast.txt, longitude and latitude) onto the UK Tour map.

The course's town dots stand at fixed places on the 9635 by 6705 twips map, and those places
are not a true projection of the towns. So the outlines are projected (longitude scaled by
the cosine of 53.5 degrees) and then warped by a thin-plate spline through the twelve towns:
each town lands exactly on its dot, and the coast between them bends smoothly with it.

    python3 fit_coast.py            # writes coast_twips.inc beside this script
"""
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))

# Town: (longitude, latitude) and the centre of its dot on the map, in twips.
TOWNS = {
    "Belfast": ((-5.930, 54.597), (1305 + 52.5, 1620 + 52.5)),
    "Glasgow": ((-4.251, 55.864), (2190 + 52.5, 330 + 52.5)),
    "Edinburgh": ((-3.189, 55.953), (2955 + 52.5, 240 + 52.5)),
    "Newcastle": ((-1.614, 54.978), (3945 + 52.5, 1260 + 52.5)),
    "Leeds": ((-1.549, 53.801), (4080 + 52.5, 2520 + 52.5)),
    "Manchester": ((-2.244, 53.483), (3585 + 52.5, 2835 + 52.5)),
    "Liverpool": ((-2.992, 53.408), (3120 + 52.5, 2880 + 52.5)),
    "Birmingham": ((-1.890, 52.486), (3795 + 52.5, 3870 + 52.5)),
    "Cardiff": ((-3.179, 51.481), (3000 + 52.5, 4830 + 52.5)),
    "Plymouth": ((-4.143, 50.375), (2310 + 52.5, 6030 + 52.5)),
    "Southampton": ((-1.404, 50.910), (4080 + 52.5, 5490 + 52.5)),
    "London": ((-0.128, 51.507), (5055 + 82.5, 4890 + 82.5)),
}

COS = math.cos(math.radians(53.5))


def project(lon, lat):
    return lon * COS, -lat


def kernel(r2):
    return 0.0 if r2 == 0 else 0.5 * r2 * math.log(r2)  # r^2 log r


def solve(a, b):
    """Gaussian elimination with partial pivoting."""
    n = len(a)
    m = [row[:] + [b[i]] for i, row in enumerate(a)]
    for col in range(n):
        pivot = max(range(col, n), key=lambda r: abs(m[r][col]))
        m[col], m[pivot] = m[pivot], m[col]
        for r in range(n):
            if r != col and m[r][col] != 0:
                f = m[r][col] / m[col][col]
                m[r] = [x - f * y for x, y in zip(m[r], m[col])]
    return [m[i][n] / m[i][i] for i in range(n)]


def fit():
    src = [project(*geo) for geo, _ in TOWNS.values()]
    dst = [place for _, place in TOWNS.values()]
    n = len(src)
    a = [[0.0] * (n + 3) for _ in range(n + 3)]
    for i, (xi, yi) in enumerate(src):
        for j, (xj, yj) in enumerate(src):
            a[i][j] = kernel((xi - xj) ** 2 + (yi - yj) ** 2)
        a[i][n], a[i][n + 1], a[i][n + 2] = 1.0, xi, yi
        a[n][i], a[n + 1][i], a[n + 2][i] = 1.0, xi, yi
    wx = solve(a, [p[0] for p in dst] + [0, 0, 0])
    wy = solve(a, [p[1] for p in dst] + [0, 0, 0])

    def warp(lon, lat):
        x, y = project(lon, lat)
        out = []
        for w in (wx, wy):
            v = w[n] + w[n + 1] * x + w[n + 2] * y
            for i, (xi, yi) in enumerate(src):
                v += w[i] * kernel((x - xi) ** 2 + (y - yi) ** 2)
            out.append(v)
        return out

    return warp


def read_shapes():
    shapes, labels = [], []
    with open(os.path.join(HERE, "coast.txt")) as f:
        for line in f:
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            if line.startswith("label "):
                words = line.split()
                labels.append((words[1], float(words[2]), float(words[3]), int(words[4]),
                               " ".join(words[5:])))
            elif line.startswith("shape "):
                words = line.split()
                shapes.append((" ".join(words[1:-1]), words[-1], []))
            else:
                lon, lat = map(float, line.split())
                shapes[-1][2].append((lon, lat))
    return shapes, labels


def main():
    warp = fit()
    for name, ((lon, lat), (x, y)) in TOWNS.items():
        wx, wy = warp(lon, lat)
        assert abs(wx - x) < 1 and abs(wy - y) < 1, name
    kinds = {"home": "Home", "abroad": "Abroad", "river": "River", "border": "Border"}
    lines = [
        "// Made by fit_coast.py from coast.txt: the coastlines fitted onto the map, in twips.",
        "// clang-format off",
    ]
    shapes, labels = read_shapes()
    for name, kind, points in shapes:
        coords = ", ".join("{%d, %d}" % tuple(round(v) for v in warp(lon, lat)) for lon, lat in points)
        lines.append('{"%s", ShapeKind::%s, {%s}},' % (name, kinds[kind], coords))
    lines.append("// clang-format on")
    with open(os.path.join(HERE, "coast_twips.inc"), "w") as f:
        f.write("\n".join(lines) + "\n")
    out = ["// Made by fit_coast.py from coast.txt: the names on the map, centred, in twips.",
           "// clang-format off"]
    for kind, lon, lat, size, text in labels:
        x, y = (round(v) for v in warp(lon, lat))
        text = text.replace("|", "\\n")
        out.append('{"%s", %s, %d, %d, %d},' % (text, "true" if kind == "sea" else "false", x, y, size))
    out.append("// clang-format on")
    with open(os.path.join(HERE, "labels_twips.inc"), "w") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
