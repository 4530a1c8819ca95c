#!/usr/bin/env python3
"""Writes data/levels/normal.json and second.json from the designs below.

A route is a centripetal Catmull-Rom curve through: car start, the via points, finish;
each piece between two control points is resampled at about STEP spacing, so every
control point (item cells included) lies exactly on the route.

usage: build_levels.py [DATA_DIR]                  write both files (default data/levels)
       build_levels.py --show normal|second N...   print levels as a grid of characters:
           digits obstacle codes, = vehicle lanes, ~ thief walk, K key, S switch, D door,
           m/n/t milk/snack/cat, A/B/C car 0/1/2, a/b/c its finish, o/u/v its route
"""
import json
import math
import sys
from pathlib import Path

DATA = Path(__file__).resolve().parents[2] / "data" / "levels"

STEP = 0.3


def cell(code):
    pieces = code.split(",")
    xs = [-1.98 + 0.36 * int(p.split("_")[1]) for p in pieces]
    zs = [4.5 - 0.36 * int(p.split("_")[0]) for p in pieces]
    return (sum(xs) / len(xs), sum(zs) / len(zs))


def pt(v):
    return cell(v) if isinstance(v, str) else v


def catmull(p0, p1, p2, p3, t):
    def tj(ti, a, b):
        return ti + max(math.hypot(b[0] - a[0], b[1] - a[1]), 1e-6) ** 0.5
    t0 = 0.0
    t1 = tj(t0, p0, p1)
    t2 = tj(t1, p1, p2)
    t3 = tj(t2, p2, p3)
    u = t1 + (t2 - t1) * t

    def lerp(a, b, ta, tb):
        w = (u - ta) / (tb - ta)
        return (a[0] + (b[0] - a[0]) * w, a[1] + (b[1] - a[1]) * w)
    a1 = lerp(p0, p1, t0, t1)
    a2 = lerp(p1, p2, t1, t2)
    a3 = lerp(p2, p3, t2, t3)
    b1 = lerp(a1, a2, t0, t2)
    b2 = lerp(a2, a3, t1, t3)
    return lerp(b1, b2, t1, t2)


def route(points):
    P = [pt(p) for p in points]
    ext = [(2 * P[0][0] - P[1][0], 2 * P[0][1] - P[1][1])] + P + \
          [(2 * P[-1][0] - P[-2][0], 2 * P[-1][1] - P[-2][1])]
    out = [P[0]]
    for i in range(len(P) - 1):
        fine = [catmull(ext[i], ext[i + 1], ext[i + 2], ext[i + 3], k / 200) for k in range(201)]
        acc = [0.0]
        for a, b in zip(fine, fine[1:]):
            acc.append(acc[-1] + math.hypot(b[0] - a[0], b[1] - a[1]))
        L = acc[-1]
        n = max(1, round(L / STEP))
        j = 0
        for m in range(1, n):
            target = L * m / n
            while acc[j + 1] < target:
                j += 1
            w = (target - acc[j]) / (acc[j + 1] - acc[j])
            a, b = fine[j], fine[j + 1]
            out.append((a[0] + (b[0] - a[0]) * w, a[1] + (b[1] - a[1]) * w))
        out.append(P[i + 1])
    return out


def num(v):
    s = f"{v:.2f}"
    return "0.00" if s == "-0.00" else s


def unshared(pts):
    """Rounds to 2 decimals and moves interior points by 0.01 so that no two consecutive
    points share an x or a z (the driving code's reached test compares them exactly)."""
    r = [[round(x, 2), round(z, 2)] for x, z in pts]
    nudged = 0
    for i in range(1, len(r) - 1):
        for axis in (0, 1):
            v = r[i][axis]
            if v not in (r[i - 1][axis], r[i + 1][axis]):
                continue
            toward = 1 if r[i + 1][axis] >= r[i - 1][axis] else -1
            for d in (0.01 * toward, -0.01 * toward, 0.02 * toward, -0.02 * toward):
                c = round(v + d, 2)
                if c not in (r[i - 1][axis], r[i + 1][axis]):
                    r[i][axis] = c
                    nudged += 1
                    break
    unshared.count += nudged
    return r


unshared.count = 0


def hint_text(routes):
    top = max(routes)
    return "/".join(",".join(f"{num(x)}_{num(z)}" for x, z in unshared(routes[k]))
                    if k in routes else "" for k in range(top + 1))


def record(i, lv, second):
    cars = lv["cars"]  # list of (k, start, finish, via)
    enemies = lv.get("enemy", [])  # (code, cell, move)
    keys = lv.get("keys", [])  # (tpl, cell)
    switches = lv.get("switch", [])  # (cell, [(kind, cell)])
    rec = {
        "id": i,
        "tutorial": lv.get("tut", "0"),
        "map": 0,
        "car": ",".join(str(c[0]) for c in cars),
        "rot_car": ",".join("0" for _ in cars),
        "mapcar": "/".join(c[1] for c in cars),
        "mapfinish": "/".join(c[2] for c in cars),
        "enemy": ",".join(str(e[0]) for e in enemies),
        "mapenemy": "/".join(e[1] for e in enemies),
        "enemymove": "/".join(e[2] for e in enemies),
        "itemearn": "_".join(str(k[0]) for k in keys),
        "mapitem": "/".join(k[1] for k in keys),
    }
    if second:
        needs = lv.get("needs", {})  # k -> [(type, cell)]
        top = max(c[0] for c in cars)
        rec["item_need"] = "/".join("_".join(str(t) for t, _ in needs.get(k, []))
                                    for k in range(top + 1))
        rec["mapitem_need"] = "/".join(",".join(c for _, c in needs.get(k, []))
                                       for k in range(top + 1))
    rec["mapswitch"] = "/".join(s[0] for s in switches)
    rec["mapdoor"] = ";".join("/".join(f"{kind}.{c}" for kind, c in s[1]) for s in switches)
    rec["hint"] = hint_text({c[0]: route([c[1]] + c[3] + [c[2]]) for c in cars})
    return rec


def dump(records, path):
    lines = ["{", '  "dataMap": [']
    groups = [["id", "tutorial", "map"], ["car", "rot_car", "mapcar", "mapfinish"],
              ["enemy", "mapenemy", "enemymove"], ["itemearn", "mapitem"],
              ["item_need", "mapitem_need"], ["mapswitch", "mapdoor"], ["hint"]]
    for n, rec in enumerate(records):
        body = []
        for g in groups:
            parts = [f"{json.dumps(k)}: {json.dumps(rec[k])}" for k in g if k in rec]
            if parts:
                body.append("      " + ", ".join(parts))
        lines.append("    {")
        lines.append(",\n".join(body))
        lines.append("    }" + ("," if n + 1 < len(records) else ""))
    lines += ["  ]", "}"]
    text = "\n".join(lines) + "\n"
    json.loads(text)
    path.write_text(text)


def row(j, cols, code):
    return [(code, f"{j}_{i}", "") for i in cols]


def col(i, rows, code):
    return [(code, f"{j}_{i}", "") for j in rows]


# ---------------------------------------------------------------- normal mode
NORMAL = [
    # 0: one car, straight up
    dict(tut="1", cars=[(0, "20_5", "6_6", [])]),
    # 1: two cars side by side
    dict(tut="1", cars=[(0, "20_3", "6_2", []), (1, "20_8", "6_9", [])]),
    # 2: a box in the way
    dict(tut="2_0_3.5", enemy=[(0, "12_6", "")],
         cars=[(1, "21_6", "4_6", [(0.0, -1.7), (-0.62, 0.18), (0.0, 2.0)])]),
    # 3: a short wall in the middle, one car round each end
    dict(tut="2_0_3.5", enemy=row(12, range(4, 8), 2),
         cars=[(0, "21_4", "4_4", [(-0.9, -1.6), (-1.4, 0.18), (-0.9, 1.9)]),
               (2, "21_7", "4_7", [(0.9, -1.6), (1.4, 0.18), (0.9, 1.9)])]),
    # 4: two offset walls make a zig-zag
    dict(tut="2_0_3.5", enemy=row(16, [3, 0, 1, 2, 4, 5, 6], 3) + row(8, range(5, 12), 2),
         cars=[(2, "23_2", "2_9", [(0.2, -2.9), (1.2, -1.26), (0.0, 0.2),
                                   (-1.2, 1.62), (0.1, 3.1)])]),
    # 5: a patrolling animal on the left; the left car swings round its lane
    dict(tut="2_0_3.5", enemy=[(1, "10_0", "10_5")],
         cars=[(1, "22_1", "3_3", [(-1.0, -1.9), (0.4, -0.2), (0.65, 1.3), (-0.1, 2.7)]),
               (0, "22_10", "3_9", [])]),
    # 6: decorations between three cars
    dict(tut="2_0_3.5", enemy=[(4, "12_3,13_3", ""), (4, "12_8,13_8", "")],
         cars=[(0, "22_2", "3_1", [(-1.6, -1.4), (-1.62, 0.0), (-1.5, 1.6)]),
               (2, "22_6", "3_5", [(0.1, -1.2), (0.0, 0.0), (-0.1, 1.6)]),
               (1, "22_9", "3_10", [(1.6, -1.4), (1.62, 0.0), (1.5, 1.6)])]),
    # 7: a road across the middle: each car stays on its own side
    dict(tut="2_0_3.5", enemy=[(7, "12_9", "12_11")],
         cars=[(0, "9_1", "3_6", [(-1.0, 2.0), (-0.5, 3.0)]),
               (1, "16_7", "23_1", [(0.2, -2.2), (-0.9, -3.1)])]),
    # 8: a vertical road from the top; the car drives round its lower end
    dict(tut="2_0_3.5", enemy=[(8, "9_6", "10_6")],
         cars=[(1, "3_2", "3_9", [(-1.3, 1.0), (-1.1, -2.6), (0.18, -3.5), (1.4, -2.6),
                                  (1.4, 1.0)])]),
    # 9: a train shuttles on the left; the left car goes round the train's end
    dict(tut="2_0_3.5", enemy=[(6, "7_0", "7_5")],
         cars=[(1, "22_3", "2_2", [(-0.6, -1.0), (0.75, 1.1), (0.6, 2.9), (-0.4, 3.6)]),
               (2, "22_10", "4_10", [(1.7, -0.6), (1.8, 1.6)])]),
    # 10: the boss sleeps at the top; stay low, round the box
    dict(tut="2_0_3.5", enemy=[(5, "0_5,0_6", ""), (0, "20_5", "")],
         cars=[(2, "24_1", "15_9", [(-1.3, -2.9), (-0.4, -1.6), (0.5, -1.5)])]),
    # 11: a thief walks to the middle baby; get there first
    dict(tut="2_0_3.5", enemy=[(9, "1_0", "1_4,5_4,8_6")],
         cars=[(0, "22_6", "8_6", [(0.4, -1.0)]), (1, "22_10", "9_10", [(1.4, -1.0)])]),
    # 12: keys on both routes
    dict(tut="2_0_3.5", keys=[(0, "12_2"), (0, "8_9")],
         cars=[(1, "21_2", "4_3", [(-1.6, -1.4), "12_2", (-1.4, 1.8)]),
               (2, "21_9", "4_8", [(1.4, -1.4), (1.5, 0.3), "8_9"])]),
    # 13: a switch lowers the gate in a wall
    dict(tut="2_10_3.5", enemy=row(12, range(0, 5), 2) + row(12, range(7, 12), 2),
         switch=[("20_5,20_6", [(0, "12_5"), (0, "12_6")])],
         cars=[(0, "24_5", "3_6", []),
               (2, "2_10", "9_9", [(1.7, 2.4)])]),
    # 14: boxes on both sides of a long wall, a key each
    dict(enemy=col(6, range(8, 18), 3) + [(0, "12_2", ""), (0, "10_8", "")],
         keys=[(0, "6_2"), (0, "18_10")],
         cars=[(0, "23_1", "2_4", [(-0.8, -2.0), (-0.62, 0.18), "6_2"]),
               (1, "23_10", "2_8", ["18_10", (1.7, 0.4), (1.3, 2.4)])]),
    # 15: animal at the top left, half road from the right: cross on the left
    dict(enemy=[(1, "5_0", "5_3"), (7, "13_11", "13_11")],
         keys=[(0, "13_2,13_3"), (0, "5_9")],
         cars=[(0, "23_9", "4_6", [(0.3, -2.5), "13_2,13_3", (-0.6, 1.4)]),
               (2, "2_9", "9_9", [(1.1, 3.25), "5_9", (1.35, 2.0)])]),
    # 16: train at the bottom right, road on the left edge, wall in the middle
    dict(enemy=[(6, "19_8", "19_11"), (8, "5_0", "5_0")] + row(12, range(4, 9), 2),
         cars=[(0, "22_1", "8_2", [(-1.3, -1.6), (-1.3, 0.18)]),
               (1, "24_10", "14_10", [(0.5, -3.9), (-0.25, -2.7), (0.2, -1.3), (1.0, -0.6)]),
               (2, "1_10", "9_10", [(1.8, 2.7)])]),
    # 17: a thief crosses the bottom towards the right baby; boxes and keys on the way down
    dict(enemy=[(9, "25_0", "25_11,21_11,16_9"), (0, "9_9", "")],
         keys=[(0, "6_2"), (0, "13_8")],
         cars=[(2, "3_9", "16_9", [(0.7, 2.2), (0.55, 1.0), "13_8"]),
               (1, "3_2", "17_2", ["6_2", (-1.5, 0.3)])]),
    # 18: the boss waits at the bottom; walls and a decoration up top
    dict(enemy=[(5, "25_5,25_6", "")] + row(6, range(4, 8), 2) + [(4, "12_5,13_6", "")],
         keys=[(1, "8_1"), (0, "8_10")],
         cars=[(0, "10_1", "2_4", ["8_1", (-1.35, 2.6)]),
               (2, "10_10", "2_7", ["8_10", (1.35, 2.6)])]),
    # 19: gate and switch, an animal above it, keys for the side cars
    dict(enemy=row(13, range(0, 8), 3) + row(13, range(10, 12), 2) + [(1, "7_11", "7_8")],
         switch=[("20_8,20_9", [(0, "13_8"), (0, "13_9")])],
         keys=[(0, "20_1"), (0, "2_8")],
         cars=[(0, "24_8", "3_2", [(1.0, -3.5), "20_8,20_9", (1.08, -0.18), (0.75, 1.0),
                                   (-0.35, 2.2)]),
               (1, "24_2", "17_1", [(-1.4, -3.5), "20_1"]),
               (2, "1_6", "4_10", ["2_8", (1.4, 3.5)])]),
    # 20: an animal guards the left; the left car swings out round two boxes
    dict(enemy=[(1, "10_0", "10_4"), (0, "12_8", ""), (0, "17_4", "")],
         cars=[(0, "22_1", "3_2", [(-1.5, -1.9), (-1.1, -0.6), (0.3, 0.6), (0.2, 1.8),
                                   (-0.5, 2.8)]),
               (2, "22_10", "3_9", [(1.6, -1.0), (1.6, 1.2)])]),
    # 21: a train at the top right and a road down the left edge: thread between them
    dict(enemy=[(6, "6_7", "6_11"), (8, "12_0", "12_0")], keys=[(0, "16_3")],
         cars=[(0, "23_2", "2_3", [(-0.9, -2.0), "16_3", (-0.8, 0.2), (-0.85, 2.0)]),
               (1, "23_9", "10_10", [(1.4, -1.5)])]),
    # 22: two thieves, one for each baby: both cars are home before either thief
    dict(enemy=[(9, "0_0", "0_4,5_4,8_3"), (9, "0_11", "0_7,5_7,8_8")],
         cars=[(1, "23_2", "8_3", [(-1.2, -1.0), (-0.95, 0.4)]),
               (2, "23_9", "8_8", [(1.2, -1.0), (0.95, 0.4)])]),
    # 23: the boss naps in the bottom corner; go the long way round the hedge, up high
    dict(enemy=[(5, "25_0", "")] + row(7, range(0, 9), 3), keys=[(0, "4_6")],
         cars=[(2, "2_1", "10_3", [(-0.9, 3.3), "4_6", (1.2, 3.0), (1.6, 2.1), (1.2, 1.0),
                                   (0.2, 0.85)])]),
    # 24: a hedge across the board: one car opens its gate, the other fetches a key above it
    dict(enemy=row(16, range(0, 2), 3) + row(16, range(5, 12), 3), keys=[(0, "6_10")],
         switch=[("21_8", [(0, "16_2"), (0, "16_3"), (0, "16_4")])],
         cars=[(0, "24_6", "4_2", [(0.7, -3.75), "21_8", (0.6, -2.4), (-0.4, -2.1), (-0.9, -1.7),
                                   (-0.9, -0.7), (-1.2, 1.5)]),
               (1, "2_8", "11_9", [(1.3, 3.2), "6_10", (1.5, 1.3)])]),
    # 25: two side roads split the board: every car keeps to its own part
    dict(enemy=[(8, "20_0", "16_0"), (7, "5_7", "5_11"), (0, "16_6", "")],
         cars=[(1, "1_1", "1_10", [(-0.5, 3.85), (0.8, 3.85)]),
               (0, "24_3", "8_5", [(-0.6, -3.0), (-0.6, -1.0), (-0.5, 0.5)]),
               (2, "24_9", "9_10", [(1.3, -2.5), (1.5, -0.5)])]),
    # 26: two gates in two walls, the switches on the way
    dict(enemy=row(17, [0] + list(range(4, 12)), 2) + row(8, list(range(0, 8)) + [11], 2),
         switch=[("21_6", [(0, "17_1"), (0, "17_2"), (0, "17_3")]),
                 ("13_4,13_5", [(0, "8_8"), (0, "8_9"), (0, "8_10")])],
         cars=[(1, "24_9", "3_6", [(0.9, -3.5), "21_6", (-0.6, -2.6), (-1.2, -2.1),
                                   (-1.26, -1.62), (-1.1, -0.9), "13_4,13_5", (0.6, 0.4),
                                   (1.2, 1.0), (1.26, 1.62), (1.2, 2.3), (0.8, 3.0)])]),
    # 27: three hedges make a switchback, a key on every turn
    dict(enemy=row(18, range(0, 8), 3) + row(12, range(4, 12), 3) + row(6, range(0, 8), 3),
         keys=[(0, "21_9"), (0, "15_2"), (0, "9_9")],
         cars=[(0, "24_2", "2_9", [(0.3, -3.9), "21_9", (1.55, -2.2), (1.0, -1.4), "15_2",
                                   (-1.6, -0.2), (-1.25, 0.7), "9_9", (1.55, 2.0),
                                   (1.1, 3.0)])]),
    # 28: a short train in the middle, parked toys beside it, three cars round it
    dict(enemy=[(6, "13_5", "13_6"), (4, "12_3,13_3", ""), (4, "12_8,13_8", "")],
         keys=[(0, "19_1"), (1, "19_10")],
         cars=[(0, "24_1", "3_1", [(-1.5, -3.0), "19_1", (-1.62, 0.0), (-1.5, 2.0)]),
               (1, "2_5", "8_6", [(-0.1, 2.9)]),
               (2, "24_10", "3_10", [(1.5, -3.0), "19_10", (1.62, 0.0), (1.5, 2.0)])]),
    # 29: the boss sleeps at the top; a thief comes for the lower baby
    dict(enemy=[(5, "0_5,0_6", ""), (9, "16_0", "20_0,20_3,22_4")],
         cars=[(0, "24_10", "22_4", [(0.9, -4.1), (-0.1, -3.8)]),
               (2, "17_10", "20_8", [(1.55, -2.2)])]),
    # 30: a road across the bottom and an animal at the top: three cars, three strips
    dict(enemy=[(7, "19_8", "19_11"), (1, "4_6", "4_11"), (0, "24_6", "")],
         keys=[(0, "11_6"), (1, "9_9")],
         cars=[(0, "15_2", "2_3", [(-0.6, -0.4), "11_6", (-0.1, 1.5), (-0.7, 2.9)]),
               (1, "15_9", "7_9", [(1.55, 0.0), "9_9"]),
               (2, "24_10", "24_1", [(1.0, -3.7), (0.18, -3.5), (-0.7, -3.7)])]),
    # 31: a gate on the left and a train on the right behind it
    dict(enemy=row(14, [0] + list(range(4, 12)), 3) + [(6, "4_9", "9_9")],
         keys=[(0, "9_3")],
         switch=[("20_7", [(0, "14_1"), (0, "14_2"), (0, "14_3")])],
         cars=[(2, "24_9", "3_4", [(0.8, -3.4), "20_7", (-0.4, -2.0), (-1.1, -1.3),
                                   (-1.26, -0.54), (-1.2, 0.4), "9_3", (-0.5, 2.4)]),
               (0, "24_2", "19_1", [(-1.45, -3.2)])]),
    # 32: three lanes between hedges; the left car slips through a gap into the middle
    dict(enemy=col(3, list(range(5, 10)) + list(range(14, 22)), 3) + col(8, range(4, 22), 3),
         keys=[(0, "6_1"), (0, "15_10"), (0, "7_10")],
         cars=[(0, "23_1", "2_5,2_6", [(-1.5, -2.0), (-1.5, -0.3), (-0.9, 0.36), (-0.3, 1.0),
                                       (0.0, 2.5)]),
               (1, "3_1", "8_1", ["6_1"]),
               (2, "23_10", "3_10", ["15_10", "7_10"])]),
    # 33: the thief's marked walk folds across the board: keep off it and be home first
    dict(enemy=[(9, "5_0", "5_8,14_8,14_2,20_2")], keys=[(0, "17_6"), (0, "1_4")],
         cars=[(0, "2_10", "20_2", [(1.6, 2.0), (1.65, 0.0), (1.5, -1.3), "17_6"]),
               (1, "3_1", "3_7", ["1_4"])]),
    # 34: the boss watches from the top corner; slalom between boxes down low
    dict(enemy=[(5, "0_0", ""), (0, "21_7", ""), (0, "17_10", ""), (0, "22_4", "")],
         cars=[(0, "24_2", "15_4", [(-1.3, -3.0), (-0.8, -1.8)]),
               (2, "24_9", "12_10", [(1.5, -3.0), (0.6, -2.0), (0.6, -1.0), (1.3, -0.4)])]),
    # 35: through the gate and round the animal's walk
    dict(enemy=row(10, list(range(0, 5)) + list(range(8, 12)), 2) + [(1, "5_0", "5_5")],
         keys=[(0, "17_10")],
         switch=[("18_2", [(0, "10_5"), (0, "10_6"), (0, "10_7")])],
         cars=[(1, "24_1", "2_9", [(-1.5, -3.0), "18_2", (-0.8, -1.0), (-0.1, 0.0),
                                   (0.18, 0.9), (0.5, 1.7), (1.1, 2.6)]),
               (2, "24_10", "13_10", ["17_10"])]),
    # 36: press the switch, pass the gate, stay clear of the train on top
    dict(enemy=row(13, list(range(0, 8)) + [11], 2) + [(6, "7_0", "7_4")],
         keys=[(0, "9_9")],
         switch=[("19_5", [(0, "13_8"), (0, "13_9"), (0, "13_10")])],
         cars=[(0, "24_3", "3_8", [(-0.7, -3.3), "19_5", (0.6, -1.6), (1.2, -0.9),
                                   (1.26, -0.18), (1.3, 0.6), "9_9", (1.2, 2.6)]),
               (1, "2_1", "4_6", [(-0.7, 3.6)])]),
    # 37: a narrow channel between hedges for the middle car; animals outside it
    dict(enemy=col(4, range(6, 19), 3) + col(7, range(6, 19), 3) +
         [(1, "3_0", "3_3"), (1, "22_11", "22_8")],
         keys=[(0, "16_1"), (0, "8_10")],
         cars=[(1, "23_5,23_6", "2_5,2_6", [(0.0, -2.2), (0.0, 2.5)]),
               (0, "24_1", "9_1", [(-1.5, -3.2), "16_1"]),
               (2, "1_10", "17_10", [(1.6, 2.5), "8_10"])]),
    # 38: a thief comes from the right for the top baby; a road runs along the bottom
    dict(enemy=[(7, "21_0", "21_3"), (9, "14_11", "14_8,6_8,3_8,3_6")],
         keys=[(0, "10_1")],
         cars=[(0, "18_1", "5_1", [(-1.6, -1.0), "10_1"]),
               (1, "18_5", "3_6", [(-0.35, -0.6), (-0.45, 1.2), (-0.3, 2.6)]),
               (2, "17_10", "19_7", [(1.3, -2.2)])]),
    # 39: everything at once: a gate, a train, an animal, keys and three cars
    dict(enemy=row(12, list(range(0, 8)) + [11], 3) + [(6, "16_5", "21_5"), (1, "6_0", "6_4"),
                                                        (0, "19_3", "")],
         keys=[(0, "7_10"), (1, "22_1"), (0, "3_3")],
         switch=[("19_9", [(0, "12_8"), (0, "12_9"), (0, "12_10")])],
         cars=[(2, "24_10", "3_9", [(1.5, -3.3), "19_9", (1.3, -1.2), (1.26, 0.18), (1.4, 1.2),
                                    "7_10", (1.45, 2.7)]),
               (0, "24_2", "15_1", ["22_1", (-1.65, -3.0), (-1.7, -2.2), (-1.55, -1.5)]),
               (1, "2_1", "10_2", ["3_3", (0.0, 3.0), (0.25, 2.2), (-0.3, 1.3)])]),
]

# ---------------------------------------------------------------- second mode
M, S, C = 0, 1, 2  # milk, snack, cat
SECOND = [
    # Items are placed after the opening zoom is set, so a zoom cannot name one: the first
    # levels of each item zoom on a parked toy beside it instead (a toy stands at board z 0).
    # 0: one milk on the way
    dict(tut="2_0_3.5", enemy=[(4, "12_3,13_3", "")], needs={0: [(M, "12_6")]},
         cars=[(0, "21_5", "3_7", ["12_6"])]),
    # 1: two cars; one baby wants a snack, the other milk
    dict(tut="2_0_3.5", enemy=[(4, "12_0,13_0", "")], needs={1: [(S, "12_3")], 2: [(M, "15_9")]},
         cars=[(1, "21_2", "3_4", ["12_3"]), (2, "21_9", "3_8", ["15_9"])]),
    # 2: the cat lies off to the side
    dict(tut="2_0_3.5", enemy=[(4, "12_7,13_7", "")], needs={2: [(C, "13_4")]},
         cars=[(2, "22_9", "3_9", [(0.6, -1.6), "13_4", (0.6, 2.0)])]),
    # 3: milk and snack on opposite sides
    dict(needs={0: [(M, "16_2"), (S, "8_9")]},
         cars=[(0, "22_5", "3_6", [(-0.9, -2.5), "16_2", (0.0, 0.2), "8_9"])]),
    # 4: the milk lies behind a gate; press the switch on the way to the snack
    dict(enemy=row(12, list(range(0, 8)) + [11], 3),
         switch=[("18_4", [(0, "12_8"), (0, "12_9"), (0, "12_10")])],
         needs={0: [(S, "16_8"), (M, "7_8")], 1: [(C, "6_2")]},
         cars=[(0, "23_2", "3_6", [(-1.1, -2.9), "18_4", "16_8", (1.2, -0.6), (1.26, 0.18),
                                   (1.2, 1.0), "7_8", (0.6, 2.8)]),
               (1, "2_1", "10_3", ["6_2"])]),
    # 5: snack and cat around a box
    dict(enemy=[(0, "12_8", "")], needs={2: [(S, "17_8"), (C, "8_3")]},
         cars=[(2, "23_1", "2_10", [(-0.4, -2.8), "17_8", (0.3, -0.3), "8_3", (-0.2, 3.0)])]),
    # 6: two babies, one key
    dict(keys=[(0, "17_9")], needs={1: [(M, "17_1"), (C, "7_4")], 2: [(S, "12_10")]},
         cars=[(1, "23_2", "2_3", ["17_1", (-1.2, 0.2), "7_4"]),
               (2, "23_9", "2_9", ["17_9", "12_10", (1.5, 2.2)])]),
    # 7: all three items through a zig-zag of walls
    dict(enemy=row(16, range(0, 8), 2) + row(8, range(4, 12), 2),
         needs={0: [(M, "19_6"), (S, "12_9"), (C, "6_2")]},
         cars=[(0, "24_1", "1_10", [(-0.8, -3.0), "19_6", (1.4, -1.26), "12_9",
                                    (-0.2, 0.85), (-1.0, 1.1), (-1.42, 1.62), "6_2", (0.3, 3.3)])]),
    # 8: an animal patrols the left; baby 2 needs nothing
    dict(enemy=[(1, "12_0", "12_4")], needs={0: [(S, "12_7")]},
         cars=[(0, "22_1", "3_2", [(-0.6, -2.0), "12_7", (-0.6, 2.2)]),
               (2, "22_10", "3_10", [(1.7, 0.0)])]),
    # 9: three babies, one item each; a thief walks over to the middle one
    dict(enemy=[(9, "0_0", "0_5,3_5")],
         needs={0: [(M, "12_2")], 1: [(S, "12_5")], 2: [(C, "12_9")]},
         cars=[(0, "22_1", "3_1", ["12_2"]), (1, "22_6", "3_5", ["12_5"]),
               (2, "22_10", "3_10", ["12_9"])]),
    # 10: three items past a train; the right baby wants milk
    dict(enemy=[(6, "7_7", "7_11")], needs={1: [(C, "18_3"), (S, "12_2"), (M, "6_4")],
                                            2: [(M, "17_8")]},
         cars=[(1, "23_2", "2_6", ["18_3", "12_2", "6_4"]),
               (2, "23_10", "11_10", ["17_8", (1.3, -0.6)])]),
    # 11: two babies with two needs, keys on the way
    dict(keys=[(1, "13_2"), (0, "13_9")],
         needs={0: [(S, "17_2"), (C, "9_1")], 1: [(C, "17_9"), (M, "9_10")]},
         cars=[(0, "23_1", "2_4", ["17_2", "13_2", "9_1"]),
               (1, "23_10", "2_7", ["17_9", "13_9", "9_10"])]),
    # 12: half road from the right; only the left car crosses
    dict(enemy=[(7, "12_11", "12_11")], needs={0: [(M, "17_3"), (S, "7_2")], 1: [(C, "20_7")]},
         cars=[(0, "23_4", "3_2", ["17_3", (-1.5, 0.18), "7_2"]),
               (1, "24_10", "16_8", [(1.1, -3.6), "20_7", (0.4, -1.9)]),
               (2, "2_8", "7_7", [(1.0, 2.8)])]),
    # 13: the boss sleeps at the top; one car arcs round a box down low for three items
    dict(enemy=[(5, "0_5,0_6", ""), (0, "20_6", "")],
         needs={2: [(C, "19_9"), (M, "16_6"), (S, "19_3")]},
         cars=[(2, "23_10", "23_1", ["19_9", (0.85, -1.5), "16_6", (-0.5, -1.5), "19_3"])]),
    # 14: three babies, one of them needs everything; a short hedge
    dict(enemy=[(3, "15_3", ""), (3, "15_4", "")], keys=[(0, "21_6")],
         needs={0: [(S, "19_1")], 1: [(M, "18_6"), (S, "11_8"), (C, "6_3")], 2: [(C, "7_10")]},
         cars=[(0, "23_1", "14_1", ["19_1"]),
               (1, "23_6", "2_3", ["21_6", "18_6", (0.7, -0.9), "11_8", (0.1, 1.6), "6_3"]),
               (2, "2_10", "11_10", ["7_10"])]),
    # 15: a tree in the middle, two full shopping lists
    dict(enemy=[(4, "12_6,13_6", "")],
         needs={0: [(M, "18_1"), (S, "12_3"), (C, "6_1")], 2: [(S, "16_10"), (M, "8_9")]},
         cars=[(0, "24_2", "1_3", ["18_1", "12_3", "6_1"]),
               (2, "24_9", "1_8", ["16_10", "8_9"])]),
    # 16: a road down the left edge; three babies with two needs each
    dict(enemy=[(8, "21_0", "21_0")],
         needs={0: [(C, "5_3"), (M, "8_2")], 1: [(S, "17_4"), (C, "15_5")],
                2: [(M, "16_9"), (S, "8_10")]},
         cars=[(0, "2_1", "11_2", ["5_3", "8_2"]),
               (1, "19_2", "14_7", ["17_4", "15_5"]),
               (2, "24_11", "3_9", [(1.8, -3.0), "16_9", "8_10"])]),
    # 17: three babies, three items each
    dict(enemy=[(0, "24_5,24_6", "")], keys=[(0, "10_6"), (1, "14_10")],
         needs={0: [(M, "18_2"), (S, "11_1"), (C, "5_2")],
                1: [(C, "7_6"), (M, "13_5"), (S, "18_6")],
                2: [(S, "18_9"), (C, "11_10"), (M, "5_9")]},
         cars=[(1, "2_5,2_6", "22_5,22_6", ["7_6", "10_6", "13_5", "18_6"]),
               (0, "23_1", "1_1", ["18_2", "11_1", "5_2"]),
               (2, "23_10", "1_10", ["18_9", "14_10", "11_10", "5_9"])]),
]


def show(lv, second):
    """Prints a level as text, one character per grid cell (row 0 at the top)."""
    grid = [["." for _ in range(12)] for _ in range(26)]

    def put(p, ch, keep=False):
        x, z = pt(p)
        c, r = round((x + 1.98) / 0.36), round((4.5 - z) / 0.36)
        if 0 <= r < 26 and 0 <= c < 12 and not (keep and grid[r][c] != "."):
            grid[r][c] = ch

    def lane(a, b, ch):
        a, b = pt(a), pt(b)
        n = max(1, int(math.hypot(b[0] - a[0], b[1] - a[1]) / 0.1))
        for m in range(n + 1):
            put((a[0] + (b[0] - a[0]) * m / n, a[1] + (b[1] - a[1]) * m / n), ch, True)

    for code, at, move in lv.get("enemy", []):
        if code in (1, 6):
            lane(at, move, "=")
        elif code in (7, 8):
            (sx, sz), (ex, ez) = pt(at), pt(move)
            if code == 7:
                lane((sx - 3 if sx < ex else sx + 3, sz), (ex + 2 if sx < ex else ex - 2, ez), "=")
            else:
                lane((sx, sz - 3 if sz < ez else sz + 3), (ex, ez + 3 if sz < ez else ez - 3), "=")
        elif code == 9:
            legs = [at] + move.split(",")
            for a, b in zip(legs, legs[1:]):
                lane(a, b, "~")
    for k, start, finish, via in lv["cars"]:
        for p in route([start] + via + [finish]):
            put(p, "ouv"[k], True)
    for code, at, move in lv.get("enemy", []):
        put(at, str(code))
    for _, at in lv.get("keys", []):
        put(at, "K")
    for at, doors in lv.get("switch", []):
        put(at, "S")
        for _, d in doors:
            put(d, "D")
    for k, lst in lv.get("needs", {}).items():
        for t, at in lst:
            put(at, "mnt"[t])
    for k, start, finish, _ in lv["cars"]:
        put(start, "ABC"[k])
        put(finish, "abc"[k])
    print("   " + "".join(str(i % 10) for i in range(12)))
    for r, line in enumerate(grid):
        print(f"{r:2d} " + "".join(line))


def main():
    if len(sys.argv) > 2 and sys.argv[1] == "--show":
        second = sys.argv[2] == "second"
        for i in sys.argv[3:]:
            print(f"{sys.argv[2]}[{i}]")
            show((SECOND if second else NORMAL)[int(i)], second)
        return
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else DATA
    dump([record(i, lv, False) for i, lv in enumerate(NORMAL)], out / "normal.json")
    dump([record(i, lv, True) for i, lv in enumerate(SECOND)], out / "second.json")
    print(f"{unshared.count} points moved by 0.01 to keep x and z changing")


if __name__ == "__main__":
    main()
