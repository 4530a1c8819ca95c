#!/usr/bin/env python3
"""Checks data/levels/normal.json and second.json.

Parses each record with the game's own split rules and checks format (fields, types,
list lengths, cells on the grid, tutorial codes, needs) and the stored solution
(hint) geometry: endpoints, spacing, smoothness, finish zone, separation between cars,
clearance from static obstacles, moving-vehicle lanes, boss reach, thief timing,
switch-before-door, needed items on the route.

usage: check_levels.py [DATA_DIR]      (default data/levels)
exit status 1 on any error; warnings do not fail.
"""
import json
import math
import re
import struct
import sys
from pathlib import Path

DATA = Path(__file__).resolve().parents[2] / "data" / "levels"

ROWS, COLS = 26, 12

# Geometry limits the level designs keep.
CAR_HALF_LEN, CAR_HALF_WIDTH = 0.28, 0.18
BODY_GAP = 0.12        # between the car's turned body and a box, wall or raised door
HALF_SIZE = {0: 0.2, 2: 0.18, 3: 0.18}
SEP_CARS = 0.6         # between routes of different cars
CLR_STATIC = 0.45      # box, wall, decoration, raised door
CLR_PATROL = 0.6       # code 1 lane
CLR_SIDE = 0.6         # codes 7, 8 lanes
CLR_TRAIN = 0.7        # code 6 lane, lengthened below by the train's own length
TRAIN_HALF_LEN = 0.3
BOSS_REACH = 5.0
BOSS_MARGIN = 0.3
CLR_THIEF = 0.6
ITEM_ON_ROUTE = 0.15
CLR_OTHER_ITEM = 0.45
SWITCH_ON_ROUTE = 0.15
SWITCH_TO_DOOR = 2.0   # path length; doors sink in 0.5 s, the car drives 3 units/s
FINISH_HALF = 0.3
SPACING_MIN, SPACING_MAX = 0.2, 0.45
MAX_TURN_DEG = 40.0
SPEED_OUT, SPEED_BACK = 3.0, 5.0
THIEF_LEG_S = 10.0     # default timeMove of the thief
GRID_EPS = 1e-3

NORMAL_FIELDS = ["id", "tutorial", "map", "car", "rot_car", "mapcar", "mapfinish", "enemy",
                 "mapenemy", "enemymove", "itemearn", "mapitem", "mapswitch", "mapdoor", "hint"]
SECOND_FIELDS = NORMAL_FIELDS[:12] + ["item_need", "mapitem_need"] + NORMAL_FIELDS[12:]
INT_RE = re.compile(r"^-?[0-9]+$")
NUM_RE = re.compile(r"^-?[0-9]+(\.[0-9]+)?$")


def f32(v):
    return struct.unpack("f", struct.pack("f", v))[0]


def build_grid():
    # Repeated single-precision addition, as the game builds its cells.
    xs, zs = [], []
    x = f32(-1.98)
    for _ in range(COLS):
        xs.append(x)
        x = f32(x + f32(0.36))
    z = f32(4.5)
    for _ in range(ROWS):
        zs.append(z)
        z = f32(z + f32(-0.36))
    return xs, zs


GX, GZ = build_grid()


class Report:
    def __init__(self):
        self.errors, self.warnings, self.notes = [], [], []

    def err(self, where, msg):
        self.errors.append(f"{where}: {msg}")

    def warn(self, where, msg):
        self.warnings.append(f"{where}: {msg}")


def parse_int(text):
    return int(text) if INT_RE.match(text) else None


def decode(code, rep, where, single=False):
    """Map cell code -> (x, z) or None."""
    pieces = code.split(",")
    if single and len(pieces) != 1:
        rep.err(where, f"'{code}' must be one cell")
        return None
    sx = sz = 0.0
    for p in pieces:
        parts = p.split("_")
        if len(parts) != 2:
            rep.err(where, f"cell '{p}' of '{code}' is not row_col")
            return None
        r, c = parse_int(parts[0]), parse_int(parts[1])
        if r is None or c is None or not (0 <= r < ROWS and 0 <= c < COLS):
            rep.err(where, f"cell '{p}' of '{code}' is off the grid")
            return None
        sx += GX[c]
        sz += GZ[r]
    return (sx / len(pieces), sz / len(pieces))


def dist(a, b):
    return math.hypot(a[0] - b[0], a[1] - b[1])


def pt_seg(p, a, b):
    dx, dz = b[0] - a[0], b[1] - a[1]
    L2 = dx * dx + dz * dz
    if L2 == 0:
        return dist(p, a)
    t = max(0.0, min(1.0, ((p[0] - a[0]) * dx + (p[1] - a[1]) * dz) / L2))
    return dist(p, (a[0] + t * dx, a[1] + t * dz))


def seg_seg(a, b, c, d):
    def ccw(p, q, r):
        return (q[0] - p[0]) * (r[1] - p[1]) - (q[1] - p[1]) * (r[0] - p[0])
    if (ccw(a, b, c) * ccw(a, b, d) < 0) and (ccw(c, d, a) * ccw(c, d, b) < 0):
        return 0.0
    return min(pt_seg(a, c, d), pt_seg(b, c, d), pt_seg(c, a, b), pt_seg(d, a, b))


def segs(poly):
    return list(zip(poly, poly[1:])) if len(poly) > 1 else [(poly[0], poly[0])]


def poly_pt(poly, p):
    return min(pt_seg(p, a, b) for a, b in segs(poly))


def poly_poly(p1, p2):
    return min(seg_seg(a, b, c, d) for a, b in segs(p1) for c, d in segs(p2))


def arclen_at(poly, p):
    """Path length from the start to the point of poly nearest to p."""
    best, best_s, s = 1e9, 0.0, 0.0
    for a, b in segs(poly):
        d = pt_seg(p, a, b)
        L = dist(a, b)
        if d < best - 1e-9:
            dx, dz = b[0] - a[0], b[1] - a[1]
            t = 0.0 if L == 0 else max(0.0, min(1.0, ((p[0] - a[0]) * dx + (p[1] - a[1]) * dz) / (L * L)))
            best, best_s = d, s + t * L
        s += L
    return best_s


def length(poly):
    return sum(dist(a, b) for a, b in segs(poly))


def extend(a, b, e):
    L = dist(a, b)
    if L == 0:
        return a, b
    ux, uz = (b[0] - a[0]) / L, (b[1] - a[1]) / L
    return (a[0] - ux * e, a[1] - uz * e), (b[0] + ux * e, b[1] + uz * e)


def side_lane(s, e, across):
    """Segment swept by a side vehicle: from where it is placed to its far point."""
    sx, sz = s
    ex, ez = e
    if across:
        if sx < ex:
            return (sx - 3, sz), (ex + 2, ez)
        return (sx + 3, sz), (ex - 2, ez)
    if sz < ez:
        return (sx, sz - 3), (ex, ez + 3)
    return (sx, sz + 3), (ex, ez - 3)


def body_gap(route, centre, half):
    """Smallest gap between the car's body, turned along its route, and an axis-aligned
    square obstacle of half-size `half` at `centre`; negative when they overlap."""
    best = 9.0
    for a, b in segs(route):
        L = dist(a, b)
        if L == 0:
            continue
        ux, uz = (b[0] - a[0]) / L, (b[1] - a[1]) / L
        n = max(1, int(L / 0.05))
        for m in range(n + 1):
            px, pz = a[0] + (b[0] - a[0]) * m / n, a[1] + (b[1] - a[1]) * m / n
            dx, dz = centre[0] - px, centre[1] - pz
            if abs(dx) > 1.0 or abs(dz) > 1.0:
                best = min(best, 0.5)
                continue
            # Separating axes: the square's two and the car's two.
            gaps = []
            for ax, az in ((1, 0), (0, 1), (ux, uz), (-uz, ux)):
                proj = abs(dx * ax + dz * az)
                r_car = CAR_HALF_LEN * abs(ux * ax + uz * az) + CAR_HALF_WIDTH * abs(-uz * ax + ux * az)
                r_obs = half * (abs(ax) + abs(az))
                gaps.append(proj - r_car - r_obs)
            best = min(best, max(gaps))
    return best


def split_list(text, sep):
    return text.split(sep)


def check_record(rec, idx, mode, rep, info):
    where = f"{mode}[{idx}]"
    fields = SECOND_FIELDS if mode == "second" else NORMAL_FIELDS
    if list(rec.keys()) != fields:
        missing = [f for f in fields if f not in rec]
        extra = [f for f in rec if f not in fields]
        if missing or extra:
            rep.err(where, f"fields missing {missing} extra {extra}")
            return
        rep.warn(where, "fields not in declaration order")
    for f in fields:
        want = int if f in ("id", "map") else str
        if type(rec[f]) is not want:
            rep.err(where, f"field {f} must be a JSON {'integer' if want is int else 'string'}")
            return
    if rec["id"] != idx:
        rep.err(where, f"id {rec['id']} != position {idx}")

    # cars
    cars = split_list(rec["car"], ",")
    car_idx = [parse_int(c) for c in cars]
    if rec["car"] == "" or any(k is None or not 0 <= k <= 2 for k in car_idx):
        rep.err(where, f"car '{rec['car']}' must list car indices 0..2")
        return
    if len(set(car_idx)) != len(car_idx):
        rep.err(where, "a car index repeats")
    n = len(car_idx)
    for f in ("rot_car",):
        if len(split_list(rec[f], ",")) != n:
            rep.err(where, f"{f} has {len(split_list(rec[f], ','))} entries, car has {n}")
    mapcar, mapfinish = split_list(rec["mapcar"], "/"), split_list(rec["mapfinish"], "/")
    if len(mapcar) != n or len(mapfinish) != n:
        rep.err(where, f"mapcar/mapfinish lengths {len(mapcar)}/{len(mapfinish)} != {n}")
        return
    start, finish = {}, {}
    for i, k in enumerate(car_idx):
        start[k] = decode(mapcar[i], rep, f"{where}.mapcar[{i}]")
        finish[k] = decode(mapfinish[i], rep, f"{where}.mapfinish[{i}]")
    if None in start.values() or None in finish.values():
        return

    # obstacles
    enemies = []
    if rec["enemy"] != "":
        codes = [parse_int(c) for c in split_list(rec["enemy"], ",")]
        mapenemy = split_list(rec["mapenemy"], "/")
        move = split_list(rec["enemymove"], "/")
        if any(c is None or not 0 <= c <= 9 for c in codes):
            rep.err(where, f"enemy '{rec['enemy']}' has a code outside 0..9")
            return
        if len(mapenemy) != len(codes) or len(move) != len(codes):
            rep.err(where, f"enemy {len(codes)} / mapenemy {len(mapenemy)} / enemymove {len(move)}")
            return
        for i, c in enumerate(codes):
            w = f"{where}.enemy[{i}]"
            p = decode(mapenemy[i], rep, w)
            end = None
            if c in (1, 6, 7, 8):
                end = decode(move[i], rep, w + ".enemymove")
            elif c == 9:
                route = [decode(cell, rep, w + ".route", single=True) for cell in move[i].split(",")]
                end = None if None in route else route
            elif move[i] != "":
                rep.warn(w, f"enemymove entry '{move[i]}' is not read for code {c}")
            if p is None or (c in (1, 6, 7, 8, 9) and end is None):
                return
            enemies.append((c, p, end))
    elif rec["mapenemy"] != "" or rec["enemymove"] != "":
        rep.err(where, "mapenemy/enemymove given without enemy")

    keys = []
    if rec["itemearn"] != "":
        tpl = [parse_int(t) for t in split_list(rec["itemearn"], "_")]
        cells = split_list(rec["mapitem"], "/")
        if any(t is None or t not in (0, 1) for t in tpl):
            rep.err(where, f"itemearn '{rec['itemearn']}' must use key templates 0 or 1")
        if len(cells) != len(tpl):
            rep.err(where, f"itemearn {len(tpl)} / mapitem {len(cells)}")
            return
        for i, cell in enumerate(cells):
            p = decode(cell, rep, f"{where}.mapitem[{i}]")
            if p is None:
                return
            keys.append(p)
    elif rec["mapitem"] != "":
        rep.err(where, "mapitem given without itemearn")

    switches = []  # (pos, [(kind, pos)])
    if rec["mapswitch"] != "" or rec["mapdoor"] != "":
        sw = split_list(rec["mapswitch"], "/")
        dl = split_list(rec["mapdoor"], ";")
        if len(sw) != len(dl):
            rep.err(where, f"mapswitch {len(sw)} / mapdoor {len(dl)}")
            return
        for i, (s, d) in enumerate(zip(sw, dl)):
            p = decode(s, rep, f"{where}.mapswitch[{i}]")
            doors = []
            for j, entry in enumerate(d.split("/") if d != "" else []):
                parts = entry.split(".")
                kind = parse_int(parts[0]) if len(parts) == 2 else None
                if kind is None or kind < 0:
                    rep.err(where, f"door '{entry}' of switch {i} is not kind.cell")
                    return
                dp = decode(parts[1], rep, f"{where}.mapdoor[{i}][{j}]")
                if dp is None:
                    return
                doors.append((kind, dp))
            if p is None:
                return
            switches.append((p, doors))

    # tutorial
    tut = rec["tutorial"].split("_")
    placed = len(enemies) + len(keys) + len(switches)
    if tut[0] == "2":
        k = parse_int(tut[1]) if len(tut) == 3 else None
        if k is None or not NUM_RE.match(tut[2]) or not 0 <= k < placed:
            rep.err(where, f"tutorial '{rec['tutorial']}' needs 2_k_size with k < {placed}")
        else:
            # Where the zoomed object stands when the camera goes to it.
            if k < len(enemies):
                c, p, end = enemies[k]
                if c == 4:
                    p = (p[0], 0.0)  # left at its spawn point, whose board z is 0
                elif c in (7, 8):
                    p = side_lane(p, end, c == 7)[0]
            elif k < len(enemies) + len(keys):
                p = keys[k - len(enemies)]
            else:
                p = switches[k - len(enemies) - len(keys)][0]
            if abs(p[0]) > 1.98 + GRID_EPS or abs(p[1]) > 4.5 + GRID_EPS:
                rep.err(where, f"tutorial zoom target {p} is off the board")
    elif tut[0] not in ("0", "1") or len(tut) != 1:
        rep.err(where, f"tutorial '{rec['tutorial']}' unknown")

    # needs (second mode)
    needs = {}
    if mode == "second":
        ni = split_list(rec["item_need"], "/")
        nc = split_list(rec["mapitem_need"], "/")
        top = max(car_idx)
        if len(ni) != len(nc) or len(ni) < top + 1:
            rep.err(where, f"item_need {len(ni)} / mapitem_need {len(nc)} entries, need {top + 1}")
            return
        for k, (t, c) in enumerate(zip(ni, nc)):
            pieces = t.split("_")
            if "" in pieces:
                if c != "":
                    rep.err(where, f"baby {k} needs nothing but has item cells '{c}'")
                continue
            if k not in car_idx:
                rep.err(where, f"baby {k} has needs but car {k} is not in the level")
                continue
            types = [parse_int(p) for p in pieces]
            cells = c.split(",")
            if any(tp not in (0, 1, 2) for tp in types) or len(types) > 3:
                rep.err(where, f"item_need entry '{t}' must be 1..3 codes of 0, 1, 2")
                continue
            if len(set(types)) != len(types):
                rep.warn(where, f"baby {k} needs the same item twice (one icon shown)")
            if len(cells) != len(types):
                rep.err(where, f"baby {k}: {len(types)} needs but {len(cells)} cells")
                continue
            pos = [decode(cell, rep, f"{where}.mapitem_need[{k}]", single=True) for cell in cells]
            if None in pos:
                return
            needs[k] = list(zip(types, pos))

    # hints
    hint = split_list(rec["hint"], "/")
    if len(hint) < max(car_idx) + 1:
        rep.err(where, f"hint has {len(hint)} entries, needs {max(car_idx) + 1}")
        return
    routes = {}
    for k, text in enumerate(hint):
        if k not in car_idx:
            if text != "":
                rep.err(where, f"hint entry {k} given for a car not in the level")
            continue
        pts = []
        for p in text.split(","):
            xz = p.split("_")
            if len(xz) != 2 or not NUM_RE.match(xz[0]) or not NUM_RE.match(xz[1]):
                rep.err(where, f"hint {k}: bad point '{p}'")
                return
            pts.append((float(xz[0]), float(xz[1])))
        routes[k] = pts

    for k in car_idx:
        w = f"{where}.hint[{k}]"
        r = routes[k]
        if len(r) < 3:
            rep.err(w, "fewer than 3 points")
            continue
        if dist(r[0], start[k]) > 0.05:
            rep.err(w, f"starts at {r[0]}, car at {start[k]}")
        if dist(r[-1], finish[k]) > 0.011:
            rep.err(w, f"ends at {r[-1]}, finish at {finish[k]}")
        for p in r:
            if abs(p[0]) > 1.98 + GRID_EPS or abs(p[1]) > 4.5 + GRID_EPS:
                rep.err(w, f"point {p} off the grid")
        for a, b in segs(r):
            d = dist(a, b)
            if not SPACING_MIN < d <= SPACING_MAX:
                rep.err(w, f"spacing {d:.3f} between {a} and {b}")
        # Driving counts a target reached when x or z matches exactly, so a step that
        # keeps x or z would be skipped after one frame.
        for a, b in segs(r):
            if abs(a[0] - b[0]) < 0.005 or abs(a[1] - b[1]) < 0.005:
                rep.err(w, f"consecutive points {a} {b} share an x or z value")
        for a, b, c in zip(r, r[1:], r[2:]):
            v1 = (b[0] - a[0], b[1] - a[1])
            v2 = (c[0] - b[0], c[1] - b[1])
            cosang = (v1[0] * v2[0] + v1[1] * v2[1]) / (math.hypot(*v1) * math.hypot(*v2) or 1)
            ang = math.degrees(math.acos(max(-1, min(1, cosang))))
            if ang > MAX_TURN_DEG:
                rep.err(w, f"turn of {ang:.0f} deg at {b}")
        # Drawing closes the path at the first point inside the finish zone.
        f = finish[k]
        inside = [abs(p[0] - f[0]) <= FINISH_HALF and abs(p[1] - f[1]) <= FINISH_HALF for p in r]
        if not any(inside):
            rep.err(w, "never reaches its finish zone")
            continue
        first_in = inside.index(True)
        if not all(inside[first_in:]):
            rep.err(w, "leaves the finish zone after entering it")
        if k in needs:
            for t, p in needs[k]:
                d = poly_pt(r[:first_in + 1], p)
                if d > ITEM_ON_ROUTE:
                    rep.err(w, f"misses its item {t} at {p} by {d:.2f} (before the finish zone)")
        for other, lst in needs.items():
            if other == k:
                continue
            for t, p in lst:
                d = poly_pt(r, p)
                if d < CLR_OTHER_ITEM:
                    rep.err(w, f"passes baby {other}'s item {t} at {p} ({d:.2f})")

    if len(routes) != len(car_idx):
        return

    # separation
    ks = sorted(car_idx)
    for a in range(len(ks)):
        for b in range(a + 1, len(ks)):
            d = poly_poly(routes[ks[a]], routes[ks[b]])
            info["min_sep"] = min(info.get("min_sep", 9), d)
            if d < SEP_CARS:
                rep.err(where, f"routes of cars {ks[a]} and {ks[b]} come {d:.2f} apart")

    def path_time(r):
        L = length(r)
        return L / SPEED_OUT + (L / SPEED_BACK if mode == "normal" else 0.0)

    # obstacles vs routes
    for i, (c, p, end) in enumerate(enemies):
        w = f"{where}.enemy[{i}] code {c}"
        for k in ks:
            r = routes[k]
            if c in (0, 2, 3, 4):
                d = poly_pt(r, p)
                info["min_static"] = min(info.get("min_static", 9), d)
                if d < CLR_STATIC:
                    rep.err(w, f"car {k} passes {d:.2f} from it")
                elif c in HALF_SIZE:
                    g = body_gap(r, p, HALF_SIZE[c])
                    info["min_gap"] = min(info.get("min_gap", 9), g)
                    if g < BODY_GAP:
                        rep.err(w, f"car {k}'s body comes {g:.2f} from it")
            elif c == 1:
                d = poly_poly(r, [p, end])
                if d < CLR_PATROL:
                    rep.err(w, f"car {k} crosses the patrol lane ({d:.2f})")
            elif c == 6:
                a, b = extend(p, end, TRAIN_HALF_LEN)
                d = poly_poly(r, [a, b])
                if d < CLR_TRAIN:
                    rep.err(w, f"car {k} comes {d:.2f} from the train lane")
            elif c in (7, 8):
                lane = side_lane(p, end, c == 7)
                d = poly_poly(r, list(lane))
                if d < CLR_SIDE:
                    rep.err(w, f"car {k} comes {d:.2f} from the side-vehicle lane {lane}")
                alt = side_lane(p, end, c != 7)
                d2 = poly_poly(r, list(alt))
                if d2 < CLR_SIDE:
                    rep.warn(w, f"only if code {c} ran the other way: car {k} {d2:.2f} from {alt}")
            elif c == 5:
                d = poly_pt(r, p)
                if d <= BOSS_REACH + BOSS_MARGIN:
                    rep.err(w, f"car {k} comes within {d:.2f} of the boss")
            elif c == 9:
                legs = [p] + end
                early = legs[:-1]
                if len(early) >= 2 and poly_poly(r, early) < CLR_THIEF:
                    rep.err(w, f"car {k} meets the thief's early legs")
                if len(early) == 1 and poly_pt(r, early[0]) < CLR_THIEF:
                    rep.err(w, f"car {k} passes the thief's start")
                t_last = THIEF_LEG_S * (len(legs) - 2)
                if poly_poly(r, legs[-2:]) < CLR_THIEF and path_time(r) >= t_last:
                    rep.err(w, f"car {k} on the thief's last leg at its time ({path_time(r):.1f}s)")
                if path_time(r) >= t_last:
                    rep.err(w, f"car {k} needs {path_time(r):.1f}s, thief starts its last leg at {t_last}s")
        if c == 9:
            legs = [p] + end
            if not any(dist(legs[-1], finish[k]) < 0.011 for k in ks):
                rep.err(w, "thief route does not end at a finish of the level")
            for k in ks:
                if len(legs) > 2 and poly_pt(legs[:-1], finish[k]) < CLR_THIEF:
                    rep.err(w, f"thief passes finish {k} early")
        if c == 5:
            for j, (c2, p2, _) in enumerate(enemies):
                if c2 in (2, 3) and dist(p, p2) < 1.0:
                    rep.warn(w, f"wall {j} next to the boss")

    # switches and doors
    for i, (sp, doors) in enumerate(switches):
        w = f"{where}.switch[{i}]"
        pressers = [k for k in ks if poly_pt(routes[k], sp) <= SWITCH_ON_ROUTE]
        if not pressers:
            rep.err(w, "no route presses the switch")
        for j, (_, dp) in enumerate(doors):
            for k in ks:
                r = routes[k]
                d = poly_pt(r, dp)
                if d >= CLR_STATIC:
                    continue
                if k not in pressers:
                    rep.err(w, f"car {k} passes door {j} without pressing the switch")
                    continue
                gap = arclen_at(r, dp) - arclen_at(r, sp)
                if gap < SWITCH_TO_DOOR:
                    rep.err(w, f"car {k} reaches door {j} {gap:.2f} after the switch")
                info.setdefault("doors_passed", 0)
                info["doors_passed"] += 1

    info["keys_on_route"] = info.get("keys_on_route", 0) + sum(
        1 for p in keys if any(poly_pt(routes[k], p) <= 0.15 for k in ks))
    info["keys"] = info.get("keys", 0) + len(keys)
    info.setdefault("codes", set()).update(c for c, _, _ in enemies)
    info.setdefault("slots", set()).add(tuple(sorted(car_idx)))
    info.setdefault("tutorials", []).append(rec["tutorial"])
    info["switches"] = info.get("switches", 0) + len(switches)
    if 1 in [parse_int(t) for t in rec["itemearn"].split("_") if t]:
        info["key_tpl1"] = info.get("key_tpl1", 0) + 1
    for k, lst in needs.items():
        info.setdefault("need_sizes", set()).add(len(lst))
        for t, _ in lst:
            info.setdefault("need_types_by_size", set()).add((len(lst), t))
        info.setdefault("babies_per_level", set()).add(len(needs))


def check_file(path, mode, expect, rep):
    # `expect` is the record count the game's scene settings name.
    try:
        doc = json.loads(path.read_text())
    except (OSError, ValueError) as e:
        rep.err(str(path), f"cannot read: {e}")
        return {}
    if list(doc.keys()) != ["dataMap"] or not isinstance(doc["dataMap"], list):
        rep.err(str(path), "root must be {\"dataMap\": [...]}")
        return {}
    recs = doc["dataMap"]
    if len(recs) != expect:
        rep.err(str(path), f"{len(recs)} records, expected {expect}")
    info = {}
    seen = {}
    for i, rec in enumerate(recs):
        check_record(rec, i, mode, rep, info)
        body = json.dumps({k: v for k, v in rec.items() if k != "id"}, sort_keys=True)
        if body in seen:
            rep.err(f"{mode}[{i}]", f"same as record {seen[body]}")
        seen[body] = i
    return info


def main():
    data = Path(sys.argv[1]) if len(sys.argv) > 1 else DATA
    rep = Report()
    infos = {}
    for name, mode, n in (("normal.json", "normal", 40), ("second.json", "second", 18)):
        infos[mode] = check_file(data / name, mode, n, rep)
    for mode, info in infos.items():
        if not info:
            continue
        print(f"{mode}: obstacle codes {sorted(info.get('codes', []))}, keys {info.get('keys', 0)} "
              f"({info.get('keys_on_route', 0)} on a route, template 1 in {info.get('key_tpl1', 0)} records), "
              f"switches {info.get('switches', 0)}, doors passed {info.get('doors_passed', 0)}")
        print(f"  car slots {sorted(info.get('slots', []))}")
        print(f"  tutorials {info.get('tutorials')}")
        print(f"  min car separation {info.get('min_sep', 0):.2f}, min static clearance "
              f"{info.get('min_static', 9):.2f}, min body gap {info.get('min_gap', 9):.2f}")
        if mode == "second":
            print(f"  need sizes {sorted(info.get('need_sizes', []))}, (size, type) "
                  f"{sorted(info.get('need_types_by_size', []))}, babies with needs per level "
                  f"{sorted(info.get('babies_per_level', []))}")
    for w in rep.warnings:
        print("warning:", w)
    for e in rep.errors:
        print("ERROR:", e)
    print(f"{len(rep.errors)} errors, {len(rep.warnings)} warnings")
    return 1 if rep.errors else 0


if __name__ == "__main__":
    sys.exit(main())
