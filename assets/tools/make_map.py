#!/usr/bin/env python3
"""Generates assets/map.svg, the Tarnovia game board.

The continents are hand-drawn outlines (roughened with value noise), then the
land is split into the 42 territories by a nearest-seed partition with a
noisy distance so the borders wander like real ones.  Borders are traced
from the raster into shared polylines, simplified and smoothed, so
neighbouring territories share exactly the same border line.

The territories themselves (numbers, names, marker points, neighbours, oil) come from
src/game/territories.txt, the table the game is built from.

Run:  python3 assets/tools/make_map.py
"""
import math
import os
import random
import sys

W, H = 750, 525
HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(os.path.dirname(HERE), "map.svg")
FONT = "Liberation Sans, Arial, DejaVu Sans, sans-serif"

# ---------------------------------------------------------------- territories
TABLE = os.path.join(os.path.dirname(os.path.dirname(HERE)), "src", "game", "territories.txt")


def read_territories(path=TABLE):
    """The territory table the game is built from: {number: (name, x, y, neighbours)}, oil fields."""
    terr, oil = {}, []
    with open(path, encoding="utf-8") as f:
        for line_number, line in enumerate(f, 1):
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            parts = line.split(None, 6)
            try:
                number, x, y, _wealth = (int(v) for v in parts[:4])
                neighbours = [int(v) for v in parts[5].split(",")]
                name = parts[6].strip()
                if parts[4] not in ("oil", "-"):
                    raise ValueError(parts[4])
            except (ValueError, IndexError):
                sys.exit("%s:%d: expected: number x y wealth oil|- neighbours name" % (path, line_number))
            terr[number] = (name, x, y, neighbours)
            if parts[4] == "oil":
                oil.append(number)
    return terr, oil


TERR, OIL = read_territories()

# Extra seed points that shape each territory (the marker point is always a seed).
SEEDS = {
    1: [(55, 55), (40, 80)],
    2: [(100, 55), (95, 95), (76, 92)],
    3: [(140, 55), (128, 100), (150, 102)],
    4: [(200, 70), (212, 100), (180, 108)],
    6: [(70, 110), (72, 148)],
    7: [(112, 118), (110, 150)],
    8: [(165, 122), (150, 152)],
    9: [(100, 180)],
    10: [(138, 199)],
    12: [(192, 204), (150, 215)],
    13: [(152, 240), (165, 275)],
    14: [(232, 228), (222, 270)],
    15: [(198, 325), (182, 280)],
    16: [],
    17: [(305, 140)],
    18: [(330, 112)],
    19: [(370, 52), (398, 40), (402, 72), (358, 90)],
    20: [(350, 108), (370, 140), (378, 131), (387, 130)],
    21: [(388, 100), (395, 121)],
    22: [(392, 143), (428, 146)],
    23: [(300, 180), (330, 195)],
    24: [(340, 165), (398, 168)],
    25: [(420, 206), (368, 208)],
    26: [(404, 240), (366, 250)],
    27: [(386, 298)],
    28: [(445, 185)],
    29: [(440, 52), (470, 48), (560, 45), (630, 45), (690, 50)],
    30: [(425, 78), (432, 116), (410, 119)],
    31: [(480, 95), (470, 125), (498, 125)],
    32: [(485, 150)],
    33: [(545, 112)],
    34: [(610, 90), (655, 88), (670, 80)],
    36: [(535, 160), (578, 150), (518, 136)],
    37: [(505, 200)],
    38: [(562, 198), (542, 172)],
    39: [],
    40: [],
    41: [(585, 300)],
    42: [(660, 300), (650, 270)],
}

# ---------------------------------------------------------------- land outlines
# (outline, allowed territories, kind) ; kind: 'land' or 'lake'
AMERICAS = [
    (28, 60), (36, 50), (50, 42), (68, 37), (88, 35), (104, 38), (118, 43), (132, 42),
    (146, 46), (156, 50), (162, 56), (158, 64), (153, 74), (154, 86), (160, 95), (170, 98), (179, 93),
    (183, 82), (180, 70), (176, 61), (184, 57), (196, 63), (208, 68), (220, 76), (230, 88), (226, 98),
    (214, 103), (220, 110), (210, 116), (196, 120), (184, 126), (174, 134), (168, 144),
    (162, 150), (160, 158), (157, 165), (152, 162), (150, 155), (140, 154), (130, 156),
    (120, 158), (114, 164), (112, 172), (116, 180), (124, 178), (130, 176), (131, 184),
    (129, 190), (136, 195), (146, 198), (156, 198), (164, 194), (176, 192), (190, 195),
    (204, 200), (218, 206), (232, 214), (244, 222), (254, 232), (250, 246), (240, 262),
    (228, 276), (218, 290), (212, 304), (206, 318), (200, 332), (194, 344), (186, 346),
    (182, 334), (178, 318), (176, 300), (172, 284), (164, 272), (150, 264), (140, 250),
    (138, 236), (146, 222), (150, 212), (146, 207), (136, 205), (124, 201), (112, 196),
    (102, 189), (92, 181), (84, 172), (78, 160), (72, 150), (66, 140), (62, 126), (62, 112),
    (66, 100), (74, 90), (82, 84), (72, 82), (58, 80), (46, 84), (34, 92), (40, 80), (30, 72),
]
EURASIA = [
    (297, 132), (299, 124), (308, 122), (318, 123), (314, 118), (322, 116), (330, 112),
    (338, 106), (344, 100), (350, 97), (351, 89), (355, 84), (359, 89), (360, 82), (352, 74),
    (354, 62), (360, 52), (368, 44), (378, 36), (390, 30), (402, 28), (414, 32), (424, 38),
    (434, 40), (446, 36), (462, 33), (480, 30), (498, 26), (506, 19), (514, 27), (530, 29),
    (550, 23), (570, 21), (590, 17), (610, 21), (630, 27), (650, 29), (670, 33), (690, 37),
    (706, 44), (713, 52), (704, 60), (694, 62), (682, 70), (676, 80), (672, 94), (664, 100),
    (660, 90), (656, 80), (640, 78), (626, 84), (614, 92), (608, 100), (604, 108), (602, 118),
    (596, 124), (600, 128), (600, 138), (594, 142), (590, 134), (582, 134), (584, 142),
    (586, 150), (582, 160), (574, 168), (566, 172), (570, 180), (566, 190), (560, 196),
    (556, 190), (553, 198), (556, 206), (559, 212), (555, 214), (548, 206), (544, 194),
    (538, 184), (530, 178), (524, 176), (520, 186), (514, 198), (508, 210), (504, 218),
    (498, 208), (492, 194), (486, 180), (480, 172), (472, 166), (462, 164), (456, 160),
    (450, 158), (452, 166), (458, 172), (462, 180), (456, 190), (446, 195), (436, 198),
    (430, 192), (424, 184), (418, 174), (414, 165), (410, 157), (406, 155), (402, 150),
    (394, 150), (388, 146), (384, 150), (378, 146), (376, 138), (370, 134), (366, 130),
    (364, 134), (368, 140), (374, 145), (377, 150), (372, 151), (366, 145), (360, 138),
    (356, 132), (350, 134), (342, 138), (334, 138), (328, 142), (324, 146), (316, 148),
    (308, 148), (302, 144), (298, 138),
]
AFRICA = [
    (294, 160), (302, 155), (314, 152), (326, 152), (338, 154), (350, 152), (358, 150),
    (362, 155), (370, 157), (378, 155), (386, 155), (396, 155), (404, 156), (409, 158),
    (405, 162), (408, 172), (414, 184), (422, 194), (430, 201), (440, 205), (451, 203),
    (444, 213), (434, 222), (427, 234), (421, 248), (415, 262), (407, 278), (398, 292),
    (388, 304), (378, 309), (370, 301), (364, 287), (360, 269), (356, 251), (352, 233),
    (349, 219), (346, 210), (336, 207), (322, 206), (310, 204), (300, 198), (292, 190),
    (288, 180), (290, 170),
]
AUSTRALIA = [
    (568, 282), (574, 270), (586, 264), (598, 258), (610, 262), (618, 256), (628, 252),
    (634, 260), (640, 262), (644, 252), (650, 256), (654, 268), (664, 278), (674, 290),
    (678, 304), (672, 318), (662, 330), (650, 334), (640, 332), (632, 326), (622, 318),
    (610, 320), (598, 318), (586, 322), (576, 318), (570, 306), (566, 294),
]

LAND = [
    (AMERICAS, range(1, 16), "land"),
    ([(176, 36), (190, 28), (206, 30), (222, 40), (226, 52), (214, 58), (198, 54), (184, 46)], [3, 4], "land"),
    ([(110, 30), (124, 22), (142, 24), (150, 32), (136, 38), (118, 38)], [2, 3], "land"),
    ([(152, 22), (168, 15), (184, 20), (172, 29), (157, 29)], [2, 3], "land"),
    ([(222, 112), (230, 107), (235, 114), (226, 119)], [4], "land"),
    ([(126, 170), (138, 167), (150, 169), (160, 173), (164, 177), (156, 180), (146, 179), (134, 176)], [11], "land"),
    ([(168, 177), (176, 175), (184, 178), (178, 182), (168, 181)], [11], "land"),
    ([(187, 180), (194, 179), (195, 183), (188, 183)], [11], "land"),
    ([(143, 182), (150, 181), (151, 185), (145, 186)], [11], "land"),
    ([(146, 160), (149, 158), (150, 163), (147, 164)], [11], "land"),
    ([(200, 184), (203, 184), (203, 188), (200, 188)], [11], "land"),
    ([(236, 28), (250, 18), (272, 12), (300, 12), (322, 18), (318, 32), (308, 46), (298, 62),
      (288, 76), (278, 84), (270, 74), (262, 58), (250, 46), (240, 38)], [5], "land"),
    ([(296, 78), (306, 73), (316, 77), (312, 84), (300, 85)], [5], "land"),
    ([(312, 86), (318, 84), (320, 92), (324, 100), (328, 106), (324, 112), (312, 113), (316, 106), (310, 100), (312, 94)], [16], "land"),
    ([(298, 98), (306, 96), (308, 104), (300, 108), (295, 104)], [16], "land"),
    (EURASIA, [17, 18, 19, 20, 21, 22, 28, 29, 30, 31, 32, 33, 34, 36, 37, 38], "land"),
    ([(363, 150), (372, 148), (370, 154), (364, 154)], [20], "land"),
    ([(350, 138), (354, 138), (354, 147), (350, 147)], [20], "land"),
    ([(452, 20), (462, 14), (471, 16), (461, 26), (454, 28)], [29], "land"),
    ([(560, 14), (576, 11), (584, 15), (570, 18)], [29], "land"),
    (AFRICA, [23, 24, 25, 26, 27], "land"),
    ([(425, 250), (433, 244), (437, 254), (431, 272), (424, 270)], [26], "land"),
    ([(510, 218), (514, 216), (516, 222), (511, 225)], [37], "land"),
    ([(586, 160), (590, 158), (590, 166), (587, 166)], [36], "land"),
    ([(570, 176), (575, 176), (575, 180), (570, 180)], [36], "land"),
    ([(628, 104), (636, 97), (643, 103), (635, 110)], [35], "land"),
    ([(630, 112), (640, 110), (648, 120), (646, 132), (636, 142), (624, 148), (618, 144), (628, 134), (630, 124)], [35], "land"),
    ([(611, 146), (618, 146), (618, 153), (612, 153)], [35], "land"),
    ([(614, 74), (620, 72), (623, 90), (617, 97)], [34], "land"),
    ([(546, 220), (554, 216), (564, 222), (574, 230), (580, 238), (574, 240), (562, 232), (550, 226)], [39], "land"),
    ([(586, 208), (598, 202), (610, 206), (614, 216), (610, 228), (598, 233), (588, 226), (584, 216)], [39], "land"),
    ([(578, 241), (590, 240), (604, 242), (612, 246), (598, 248), (584, 246)], [39], "land"),
    ([(618, 212), (627, 209), (624, 219), (631, 226), (622, 232), (618, 224)], [39], "land"),
    ([(606, 176), (612, 178), (616, 190), (610, 197), (604, 188)], [39], "land"),
    ([(616, 248), (626, 247), (626, 251), (616, 252)], [39], "land"),
    ([(640, 232), (652, 228), (664, 230), (676, 234), (690, 242), (682, 248), (668, 248), (656, 250), (646, 244), (638, 240)], [40], "land"),
    (AUSTRALIA, [41, 42], "land"),
    ([(650, 342), (658, 340), (659, 348), (651, 349)], [42], "land"),
    ([(706, 318), (714, 322), (712, 334), (706, 330)], [42], "land"),
    ([(700, 336), (708, 336), (702, 350), (694, 352)], [42], "land"),
    # inland seas
    ([(396, 126), (404, 122), (416, 121), (428, 125), (426, 132), (414, 134), (400, 133)], [], "lake"),
    ([(446, 120), (452, 117), (455, 128), (452, 140), (446, 142), (444, 132)], [], "lake"),
    ([(365, 97), (374, 92), (382, 86), (385, 76), (383, 64), (388, 61), (393, 72), (394, 84),
      (399, 90), (390, 96), (380, 100), (370, 101)], [], "lake"),
    ([(132, 112), (142, 108), (150, 112), (146, 118), (138, 116), (134, 120)], [], "lake"),
]

ANTARCTICA = [(12, 505), (60, 498), (120, 502), (170, 496), (240, 500), (310, 494), (380, 499),
              (450, 495), (520, 500), (590, 494), (660, 499), (738, 496), (738, 518), (12, 518)]

CONTINENT_OF = {}
for t in range(1, 16):
    CONTINENT_OF[t] = "NA" if t <= 11 else "SA"
for t in [16, 17, 18, 19, 20, 21, 22, 30]:
    CONTINENT_OF[t] = "EU"
for t in [23, 24, 25, 26, 27]:
    CONTINENT_OF[t] = "AF"
for t in [28, 29, 31, 32, 33, 34, 35, 36, 37, 38]:
    CONTINENT_OF[t] = "AS"
for t in [39, 40, 41, 42]:
    CONTINENT_OF[t] = "AU"

# base colours (muted mid tones: white captions stay readable)
PALETTE = {
    "NA": ["#8c7a3e", "#a08a48", "#74673a", "#978152", "#6c6131", "#9c7d3c"],
    "SA": ["#8e5a3c", "#9a6646", "#7f4f33", "#a06c4c"],
    "EU": ["#5f6a8c", "#747a9e", "#505a7c", "#6a6890", "#586c88"],
    "AF": ["#93703f", "#85633a", "#9e7b48", "#7c5c33", "#a58250"],
    "AS": ["#5c7a46", "#66854e", "#53703f", "#6e8c55", "#587444", "#4f6a3a"],
    "AU": ["#7a587a", "#9a7496", "#5e425e", "#8a6284"],
}


# ---------------------------------------------------------------- noise
class Noise:
    def __init__(self, seed):
        r = random.Random(seed)
        self.g = [[r.random() for _ in range(64)] for _ in range(64)]

    def v(self, x, y):
        xi, yi = math.floor(x), math.floor(y)
        fx, fy = x - xi, y - yi
        fx = fx * fx * (3 - 2 * fx)
        fy = fy * fy * (3 - 2 * fy)
        g = self.g
        a = g[yi % 64][xi % 64]
        b = g[yi % 64][(xi + 1) % 64]
        c = g[(yi + 1) % 64][xi % 64]
        d = g[(yi + 1) % 64][(xi + 1) % 64]
        return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy - 0.5

    def fbm(self, x, y, oct=3):
        s, amp, f = 0.0, 1.0, 1.0
        for _ in range(oct):
            s += amp * self.v(x * f, y * f)
            amp *= 0.5
            f *= 2.07
        return s


NX, NY = Noise(11), Noise(12)
CX, CY = Noise(21), Noise(22)


def roughen(poly, amp=2.6, step=1.6, scale=1 / 11.0):
    """Densify an outline and push the points about with noise for a natural coast."""
    out = []
    n = len(poly)
    for i in range(n):
        x0, y0 = poly[i]
        x1, y1 = poly[(i + 1) % n]
        d = math.hypot(x1 - x0, y1 - y0)
        k = max(1, int(d / step))
        for j in range(k):
            t = j / k
            x = x0 + (x1 - x0) * t
            y = y0 + (y1 - y0) * t
            out.append((x + amp * 2 * CX.fbm(x * scale, y * scale),
                        y + amp * 2 * CY.fbm(x * scale, y * scale)))
    return out


def scan_fill(poly, grid, value):
    n = len(poly)
    ys = [p[1] for p in poly]
    y0 = max(0, int(math.floor(min(ys))))
    y1 = min(H - 1, int(math.ceil(max(ys))))
    for y in range(y0, y1 + 1):
        yc = y + 0.5
        xs = []
        for i in range(n):
            ax, ay = poly[i]
            bx, by = poly[(i + 1) % n]
            if (ay <= yc < by) or (by <= yc < ay):
                xs.append(ax + (yc - ay) * (bx - ax) / (by - ay))
        xs.sort()
        row = grid[y]
        for i in range(0, len(xs) - 1, 2):
            a = max(0, int(math.ceil(xs[i] - 0.5)))
            b = min(W - 1, int(math.floor(xs[i + 1] - 0.5)))
            for x in range(a, b + 1):
                row[x] = value


# ---------------------------------------------------------------- raster partition
def build_labels():
    region = [[-1] * W for _ in range(H)]
    allowed = []
    for idx, (poly, allow, kind) in enumerate(LAND):
        small = len(poly) <= 6
        rp = roughen(poly, amp=1.0 if small else 2.6)
        if kind == "lake":
            scan_fill(rp, region, -1)
        else:
            allowed.append(list(allow))
            scan_fill(rp, region, len(allowed) - 1)
    seeds = {t: [(TERR[t][1], TERR[t][2])] + SEEDS.get(t, []) for t in TERR}
    lab = [[-1] * W for _ in range(H)]
    cache = {}
    for y in range(H):
        rrow = region[y]
        lrow = lab[y]
        for x in range(W):
            r = rrow[x]
            if r < 0:
                continue
            cand = cache.get(r)
            if cand is None:
                cand = [(t, sx, sy) for t in allowed[r] for (sx, sy) in seeds[t]]
                cache[r] = cand
            if len(cand) == 1:
                lrow[x] = cand[0][0]
                continue
            wx = x + 9.0 * NX.fbm(x / 23.0, y / 23.0)
            wy = y + 9.0 * NY.fbm(x / 23.0, y / 23.0)
            best, bd = -1, 1e18
            for t, sx, sy in cand:
                d = (wx - sx) ** 2 + (wy - sy) ** 2
                if d < bd:
                    bd, best = d, t
            lrow[x] = best
    # the marker point must belong to its territory: force a small disc
    for t, (name, px, py, nb) in TERR.items():
        for dy in range(-3, 4):
            for dx in range(-3, 4):
                if dx * dx + dy * dy <= 9 and lab[py + dy][px + dx] >= 0:
                    lab[py + dy][px + dx] = t
    return lab


def clean_specks(lab, min_size=6):
    """Remove tiny disconnected bits of a territory (merge into a neighbour)."""
    seen = [[False] * W for _ in range(H)]
    for y in range(H):
        for x in range(W):
            if seen[y][x]:
                continue
            t = lab[y][x]
            comp = [(x, y)]
            seen[y][x] = True
            i = 0
            while i < len(comp):
                cx, cy = comp[i]
                i += 1
                for nx, ny in ((cx + 1, cy), (cx - 1, cy), (cx, cy + 1), (cx, cy - 1)):
                    if 0 <= nx < W and 0 <= ny < H and not seen[ny][nx] and lab[ny][nx] == t:
                        seen[ny][nx] = True
                        comp.append((nx, ny))
            if len(comp) < min_size:
                # find most common different neighbour label
                counts = {}
                for cx, cy in comp:
                    for nx, ny in ((cx + 1, cy), (cx - 1, cy), (cx, cy + 1), (cx, cy - 1)):
                        if 0 <= nx < W and 0 <= ny < H and lab[ny][nx] != t:
                            counts[lab[ny][nx]] = counts.get(lab[ny][nx], 0) + 1
                if counts and not (t >= 0 and all(k == -1 for k in counts)):
                    nl = max(counts, key=counts.get)
                    if t == -1 and len(comp) >= 3:
                        continue  # keep small ponds? no: tiny lakes removed only if < 3
                    for cx, cy in comp:
                        lab[cy][cx] = nl


# ---------------------------------------------------------------- border tracing
def trace(lab):
    def L(x, y):
        if 0 <= x < W and 0 <= y < H:
            return lab[y][x]
        return -1

    adj = {}  # vertex -> list of (other vertex, labelpair)

    def add(a, b, pair):
        adj.setdefault(a, []).append((b, pair))
        adj.setdefault(b, []).append((a, pair))

    for y in range(H + 1):
        for x in range(W + 1):
            # vertical edge at x between cells (x-1,y) and (x,y), from (x,y) to (x,y+1)
            if y < H:
                a, b = L(x - 1, y), L(x, y)
                if a != b:
                    add((x, y), (x, y + 1), (min(a, b), max(a, b)))
            if x < W:
                a, b = L(x, y - 1), L(x, y)
                if a != b:
                    add((x, y), (x + 1, y), (min(a, b), max(a, b)))
    used = set()
    chains = []

    def ekey(a, b):
        return (a, b) if a < b else (b, a)

    nodes = [v for v, e in adj.items() if len(e) != 2]
    for start in nodes:
        for nb, pair in adj[start]:
            if ekey(start, nb) in used:
                continue
            pts = [start, nb]
            used.add(ekey(start, nb))
            cur, prev = nb, start
            while len(adj[cur]) == 2:
                nxt = None
                for c, p in adj[cur]:
                    if c != prev and ekey(cur, c) not in used:
                        nxt = c
                if nxt is None:
                    break
                used.add(ekey(cur, nxt))
                pts.append(nxt)
                prev, cur = cur, nxt
            chains.append((pair, pts))
    # closed loops with no node
    for v, e in adj.items():
        for nb, pair in e:
            if ekey(v, nb) in used:
                continue
            pts = [v, nb]
            used.add(ekey(v, nb))
            prev, cur = v, nb
            while cur != v:
                nxt = None
                for c, p in adj[cur]:
                    if ekey(cur, c) not in used:
                        nxt = c
                        break
                if nxt is None:
                    break
                used.add(ekey(cur, nxt))
                pts.append(nxt)
                prev, cur = cur, nxt
            chains.append((pair, pts))
    return chains


def dp(pts, eps):
    if len(pts) < 3:
        return pts[:]
    keep = [False] * len(pts)
    keep[0] = keep[-1] = True
    stack = [(0, len(pts) - 1)]
    while stack:
        i, j = stack.pop()
        ax, ay = pts[i]
        bx, by = pts[j]
        dx, dy = bx - ax, by - ay
        ln = math.hypot(dx, dy)
        best, bi = -1, -1
        for k in range(i + 1, j):
            px, py = pts[k]
            if ln == 0:
                d = math.hypot(px - ax, py - ay)
            else:
                d = abs(dx * (ay - py) - dy * (ax - px)) / ln
            if d > best:
                best, bi = d, k
        if best > eps:
            keep[bi] = True
            stack.append((i, bi))
            stack.append((bi, j))
    return [p for p, k in zip(pts, keep) if k]


def chaikin(pts, it=2, closed=False):
    for _ in range(it):
        if len(pts) < 3:
            return pts
        out = [] if closed else [pts[0]]
        n = len(pts)
        rng = range(n) if closed else range(n - 1)
        for i in rng:
            ax, ay = pts[i]
            bx, by = pts[(i + 1) % n]
            out.append((0.75 * ax + 0.25 * bx, 0.75 * ay + 0.25 * by))
            out.append((0.25 * ax + 0.75 * bx, 0.25 * ay + 0.75 * by))
        if not closed:
            out.append(pts[-1])
        pts = out
    return pts


def smooth_chain(pts):
    closed = pts[0] == pts[-1] and len(pts) > 3
    if closed:
        # split the loop in two halves so DP has fixed ends
        m = len(pts) // 2
        a = dp(pts[:m + 1], 0.75)
        b = dp(pts[m:], 0.75)
        ring = a[:-1] + b[:-1]
        return chaikin(ring, 2, closed=True) + [None]
    s = dp(pts, 0.75)
    return chaikin(s, 2)


def fmt(v):
    s = "%.1f" % v
    if s.endswith(".0"):
        s = s[:-2]
    return s


def path_of(pts, close=False):
    out = "M" + fmt(pts[0][0]) + " " + fmt(pts[0][1])
    for x, y in pts[1:]:
        out += "L" + fmt(x) + " " + fmt(y)
    if close:
        out += "Z"
    return out


def rings_for(t, schains):
    """Assemble the closed outlines of territory t from the shared chains."""
    rings = []
    open_ch = []
    for pair, pts, raw in schains:
        if t not in pair:
            continue
        if pts[-1] is None:
            rings.append(pts[:-1])
        else:
            open_ch.append((raw[0], raw[-1], pts))
    used = [False] * len(open_ch)
    by_end = {}
    for i, (a, b, p) in enumerate(open_ch):
        by_end.setdefault(a, []).append(i)
        by_end.setdefault(b, []).append(i)
    for i in range(len(open_ch)):
        if used[i]:
            continue
        used[i] = True
        a, b, p = open_ch[i]
        ring = list(p)
        start, end = a, b
        guard = 0
        while end != start and guard < 10000:
            guard += 1
            nxt = None
            for j in by_end.get(end, []):
                if not used[j]:
                    nxt = j
                    break
            if nxt is None:
                break
            used[nxt] = True
            a2, b2, p2 = open_ch[nxt]
            if a2 == end:
                ring.extend(p2[1:])
                end = b2
            else:
                ring.extend(list(reversed(p2))[1:])
                end = a2
        rings.append(ring)
    return rings


# ---------------------------------------------------------------- decoration helpers
def boxes_for_markers():
    """Rectangles the game draws over: markers and caption of every territory."""
    out = []
    for t, (name, x, y, nb) in TERR.items():
        out.append((x - 10, y, x + 10, y + 10))
        out.append((x - 28, y + 12, x + 28, y + 29))
    return out


def overlaps(r, rects, pad=0.0):
    x0, y0, x1, y1 = r
    for a0, b0, a1, b1 in rects:
        if x0 < a1 + pad and x1 > a0 - pad and y0 < b1 + pad and y1 > b0 - pad:
            return True
    return False


def mountain(x, y, s=1.0):
    h = 5.0 * s
    w = 4.0 * s
    return ('<path d="M%s %sL%s %sL%s %sZ" fill="#000" fill-opacity="0.18"/>'
            '<path d="M%s %sL%s %sL%s %s" fill="none" stroke="#2a2418" stroke-opacity="0.55" stroke-width="0.7" stroke-linejoin="round"/>'
            '<path d="M%s %sL%s %sL%s %s" fill="none" stroke="#fff" stroke-opacity="0.35" stroke-width="0.6"/>') % (
        fmt(x), fmt(y - h), fmt(x + w), fmt(y), fmt(x), fmt(y),
        fmt(x - w), fmt(y), fmt(x), fmt(y - h), fmt(x + w), fmt(y),
        fmt(x - w * 0.55), fmt(y - h * 0.45), fmt(x), fmt(y - h), fmt(x + w * 0.2), fmt(y - h * 0.75))


def tree(x, y):
    return ('<circle cx="%s" cy="%s" r="1.6" fill="#22331a" fill-opacity="0.45"/>'
            '<circle cx="%s" cy="%s" r="0.7" fill="#fff" fill-opacity="0.18"/>') % (
        fmt(x), fmt(y), fmt(x - 0.5), fmt(y - 0.5))


def oil_symbol(t, x, y):
    # a black oil drop with a highlight
    return ('<g id="oil%d" transform="translate(%s %s)">'
            '<path d="M0 -4.6C1.2 -2.6 3.1 -0.6 3.1 1.4A3.1 3.1 0 0 1 -3.1 1.4C-3.1 -0.6 -1.2 -2.6 0 -4.6Z" fill="#0a0a0a" stroke="#f0dc9a" stroke-width="0.6"/>'
            '<path d="M-1.6 1.1A1.6 1.6 0 0 0 -0.4 2.9" fill="none" stroke="#ffffff" stroke-opacity="0.75" stroke-width="0.7" stroke-linecap="round"/>'
            '</g>') % (t, fmt(x), fmt(y))


def compass(cx, cy, r):
    parts = ['<g transform="translate(%s %s)">' % (fmt(cx), fmt(cy))]
    parts.append('<circle r="%s" fill="#0d2747" fill-opacity="0.55" stroke="#d9c38a" stroke-width="0.8"/>' % fmt(r * 0.78))
    parts.append('<circle r="%s" fill="none" stroke="#d9c38a" stroke-width="0.5" stroke-dasharray="1 1.5"/>' % fmt(r * 0.66))
    for k in range(16):
        a = k * math.pi / 8
        r0 = r * 0.7
        r1 = r * (0.78 if k % 2 else 0.84)
        parts.append('<path d="M%s %sL%s %s" stroke="#d9c38a" stroke-width="0.6"/>' % (
            fmt(r0 * math.sin(a)), fmt(-r0 * math.cos(a)), fmt(r1 * math.sin(a)), fmt(-r1 * math.cos(a))))
    # eight-point star
    for k in range(8):
        a = k * math.pi / 4
        long = k % 2 == 0
        rr = r * (0.95 if long else 0.55)
        w = r * (0.16 if long else 0.12)
        tipx, tipy = rr * math.sin(a), -rr * math.cos(a)
        lx, ly = w * math.sin(a - math.pi / 2), -w * math.cos(a - math.pi / 2)
        rx, ry = -lx, -ly
        parts.append('<path d="M0 0L%s %sL%s %sZ" fill="%s"/>' % (
            fmt(lx), fmt(ly), fmt(tipx), fmt(tipy), "#f3e3b3" if long else "#c9b27a"))
        parts.append('<path d="M0 0L%s %sL%s %sZ" fill="%s"/>' % (
            fmt(rx), fmt(ry), fmt(tipx), fmt(tipy), "#8a733f" if long else "#6b5a32"))
    parts.append('<circle r="%s" fill="#d9c38a" stroke="#5a4a25" stroke-width="0.5"/>' % fmt(r * 0.08))
    parts.append('<text x="0" y="%s" font-family="%s" font-size="%s" font-weight="bold" fill="#f3e3b3" text-anchor="middle">N</text>' % (
        fmt(-r * 1.0 - 2), FONT, fmt(r * 0.42)))
    parts.append('</g>')
    return "".join(parts)


# ---------------------------------------------------------------- main
def main():
    lab = build_labels()
    clean_specks(lab)
    # checks: marker point inside
    for t, (name, x, y, nb) in TERR.items():
        if lab[y][x] != t:
            print("WARNING: point of %d not inside (found %d)" % (t, lab[y][x]))
    chains = trace(lab)
    schains = []
    border_len = {}
    for pair, pts in chains:
        sp = smooth_chain(pts)
        schains.append((pair, sp, pts))
        if pair[0] >= 0:
            border_len[pair] = border_len.get(pair, 0) + len(pts)
    # adjacency report
    want = set()
    for t, (name, x, y, nb) in TERR.items():
        for n in nb:
            want.add((min(t, n), max(t, n)))
    land_pairs = {p for p, l in border_len.items() if l >= 4}
    extra = sorted(land_pairs - want)
    lanes = sorted(want - land_pairs)
    if extra:
        print("land borders between non-neighbours:", extra)
    print("sea lanes:", lanes)

    # colour the territories so that touching ones differ
    colours = {}
    touch = {t: set() for t in TERR}
    for (a, b) in land_pairs:
        touch[a].add(b)
        touch[b].add(a)
    for t in sorted(TERR, key=lambda k: -len(touch[k])):
        pal = PALETTE[CONTINENT_OF[t]]
        used = {colours.get(n) for n in touch[t]}
        counts = {c: list(colours.values()).count(c) for c in pal}
        free = [c for c in pal if c not in used] or pal
        colours[t] = min(free, key=lambda c: (counts[c], pal.index(c)))

    # collect per-territory rings
    terr_rings = {t: rings_for(t, schains) for t in TERR}

    # boundary sample points per territory (for lane ends)
    coast_pts = {t: [] for t in TERR}
    for pair, sp, raw in schains:
        if pair[0] == -1:
            pts = [p for p in sp if p is not None]
            coast_pts[pair[1]].extend(pts[::2])

    out = []
    A = out.append
    A('<?xml version="1.0" encoding="UTF-8"?>\n')
    A('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" version="1.2" baseProfile="tiny" width="750" height="525" viewBox="0 0 750 525">\n')
    A('<title>Tarnovia world map</title>\n')
    A('<defs>\n'
      '<linearGradient id="sea" x1="0" y1="0" x2="0" y2="525" gradientUnits="userSpaceOnUse">'
      '<stop offset="0" stop-color="#1b4b7a"/><stop offset="0.45" stop-color="#174270"/><stop offset="1" stop-color="#0f2f55"/></linearGradient>\n'
      '<radialGradient id="seaglow" cx="375" cy="220" r="380" gradientUnits="userSpaceOnUse">'
      '<stop offset="0" stop-color="#3d78a8" stop-opacity="0.35"/><stop offset="1" stop-color="#3d78a8" stop-opacity="0"/></radialGradient>\n'
      '<radialGradient id="seaglow2" cx="80" cy="300" r="170" gradientUnits="userSpaceOnUse">'
      '<stop offset="0" stop-color="#2c6a9c" stop-opacity="0.35"/><stop offset="1" stop-color="#2c6a9c" stop-opacity="0"/></radialGradient>\n'
      '<radialGradient id="seaglow3" cx="500" cy="300" r="160" gradientUnits="userSpaceOnUse">'
      '<stop offset="0" stop-color="#2c6a9c" stop-opacity="0.3"/><stop offset="1" stop-color="#2c6a9c" stop-opacity="0"/></radialGradient>\n'
      '<linearGradient id="light" x1="0" y1="0" x2="750" y2="420" gradientUnits="userSpaceOnUse">'
      '<stop offset="0" stop-color="#ffffff" stop-opacity="0.10"/><stop offset="0.5" stop-color="#ffffff" stop-opacity="0"/>'
      '<stop offset="1" stop-color="#000000" stop-opacity="0.12"/></linearGradient>\n'
      '<linearGradient id="bar" x1="0" y1="425" x2="0" y2="490" gradientUnits="userSpaceOnUse">'
      '<stop offset="0" stop-color="#15171b"/><stop offset="0.5" stop-color="#0b0c0e"/><stop offset="1" stop-color="#050506"/></linearGradient>\n'
      '<linearGradient id="ice" x1="0" y1="492" x2="0" y2="520" gradientUnits="userSpaceOnUse">'
      '<stop offset="0" stop-color="#eef4f8"/><stop offset="1" stop-color="#b9c9d6"/></linearGradient>\n'
      '<linearGradient id="cart" x1="0" y1="0" x2="0" y2="1">'
      '<stop offset="0" stop-color="#f1e2b8"/><stop offset="1" stop-color="#d6bf88"/></linearGradient>\n'
      '<linearGradient id="frame" x1="0" y1="0" x2="750" y2="525" gradientUnits="userSpaceOnUse">'
      '<stop offset="0" stop-color="#4a3520"/><stop offset="0.5" stop-color="#2e2012"/><stop offset="1" stop-color="#4a3520"/></linearGradient>\n'
      '</defs>\n')
    # sea
    A('<rect x="0" y="0" width="750" height="525" fill="url(#sea)"/>\n')
    A('<rect x="0" y="0" width="750" height="525" fill="url(#seaglow)"/>\n')
    A('<rect x="0" y="0" width="750" height="525" fill="url(#seaglow2)"/>\n')
    A('<rect x="0" y="0" width="750" height="525" fill="url(#seaglow3)"/>\n')
    # graticule
    g = ['<g fill="none" stroke="#a9cbe6" stroke-opacity="0.13" stroke-width="0.6">']
    for gx in range(0, 751, 62):
        g.append('<path d="M%d 8V517"/>' % (gx + 10))
    for gy in range(40, 520, 55):
        g.append('<path d="M8 %dH742"/>' % gy)
    g.append('</g>\n')
    A("".join(g))
    # equator / tropics in dashed
    A('<path d="M8 205H742" fill="none" stroke="#c9dff0" stroke-opacity="0.22" stroke-width="0.7" stroke-dasharray="6 4"/>\n')
    # sea waves
    rw = random.Random(5)
    waves = ['<g fill="none" stroke="#9ec4e2" stroke-opacity="0.22" stroke-width="0.6" stroke-linecap="round">']
    forbidden = boxes_for_markers()
    tries = 0
    placed = 0
    while placed < 70 and tries < 4000:
        tries += 1
        x = rw.uniform(15, 735)
        y = rw.uniform(15, 415)
        ix, iy = int(x), int(y)
        ok = True
        for dy in range(-9, 10, 3):
            for dx in range(-12, 13, 3):
                xx, yy = ix + dx, iy + dy
                if 0 <= xx < W and 0 <= yy < H and lab[yy][xx] >= 0:
                    ok = False
        if not ok:
            continue
        if overlaps((x - 6, y - 3, x + 6, y + 3), forbidden):
            continue
        waves.append('<path d="M%s %sq2 -1.6 4 0t4 0"/>' % (fmt(x - 4), fmt(y)))
        placed += 1
    waves.append('</g>\n')
    A("".join(waves))

    # shallow-water halo around all coasts
    allpath = []
    for t in TERR:
        for ring in terr_rings[t]:
            allpath.append(path_of(ring, True))
    coast_d = []
    inner_d = []
    for pair, sp, raw in schains:
        closed = sp[-1] is None
        pts = sp[:-1] if closed else sp
        (coast_d if pair[0] == -1 else inner_d).append(path_of(pts, closed))
    # One path per coast: a single huge outline with wide translucent strokes is very slow to draw.
    A('<defs><g id="coastline">%s</g></defs>\n' % "".join('<path d="%s"/>' % d for d in coast_d))
    A('<g fill="none" stroke-linejoin="round">')
    A('<use xlink:href="#coastline" stroke="#6fb0d8" stroke-opacity="0.16" stroke-width="9"/>\n')
    A('<use xlink:href="#coastline" stroke="#86c2e4" stroke-opacity="0.22" stroke-width="5"/>\n')
    A('<use xlink:href="#coastline" stroke="#a8d6ef" stroke-opacity="0.3" stroke-width="2.2"/>\n')
    A('</g>\n')

    # Antarctica (decoration)
    ant = roughen(ANTARCTICA, amp=3.0)
    ant = [(x, min(y, 518)) for x, y in ant]
    A('<path d="%s" fill="none" stroke="#a8d6ef" stroke-opacity="0.3" stroke-width="4"/>\n' % path_of(ant, True))
    A('<path d="%s" fill="url(#ice)" stroke="#5d7486" stroke-width="0.8"/>\n' % path_of(ant, True))

    # sea lanes (drawn under the land so only the sea part shows)
    # (id, path data); the ids let the map test find each lane with its two territories
    lane_paths = []
    for a, b in lanes:
        if (a, b) == (1, 29):
            continue
        pa = coast_pts[a]
        pb = coast_pts[b]

        def crossing(p, q):
            # lead the lane a little into the land on both sides, along the crossing
            dist = math.hypot(p[0] - q[0], p[1] - q[1])
            over = max(4.0, (16.0 - dist) / 2.0)

            def into(pt, other):
                vx, vy = pt[0] - other[0], pt[1] - other[1]
                ln = math.hypot(vx, vy) or 1
                return (pt[0] + vx / ln * over, pt[1] + vy / ln * over)
            return dist, into(p, q), into(q, p)

        def lands_elsewhere(pt, t):
            x, y = int(pt[0]), int(pt[1])
            return 0 <= x < W and 0 <= y < H and lab[y][x] not in (t, -1)

        # The shortest crossing that does not end in a third territory: near a border the
        # shortest one can end on the far side of it and point the player at the wrong land.
        pairs = [((p[0] - q[0]) ** 2 + (p[1] - q[1]) ** 2, p, q) for p in pa for q in pb]
        pairs.sort(key=lambda c: c[0])  # stable: among equals the first found, as before
        dist, p2, q2 = crossing(pairs[0][1], pairs[0][2])
        for _, p, q in pairs:
            candidate = crossing(p, q)
            if not lands_elsewhere(candidate[1], a) and not lands_elsewhere(candidate[2], b):
                dist, p2, q2 = candidate
                break
        if dist > 30:
            # gentle curve for long lanes
            mx, my = (p2[0] + q2[0]) / 2, (p2[1] + q2[1]) / 2
            nx, ny = -(q2[1] - p2[1]), q2[0] - p2[0]
            ln = math.hypot(nx, ny) or 1
            bend = min(18, dist * 0.12)
            cx, cy = mx + nx / ln * bend, my + ny / ln * bend
            lane_paths.append(("lane%d-%d" % (a, b), "M%s %sQ%s %s %s %s" % (fmt(p2[0]), fmt(p2[1]), fmt(cx), fmt(cy), fmt(q2[0]), fmt(q2[1]))))
        else:
            lane_paths.append(("lane%d-%d" % (a, b), "M%s %sL%s %s" % (fmt(p2[0]), fmt(p2[1]), fmt(q2[0]), fmt(q2[1]))))
    # Alaska - Northern Russia: across the date line, off both edges
    ak = min(coast_pts[1], key=lambda p: p[0])
    ru = max(coast_pts[29], key=lambda p: p[0])
    lane_paths.append(("lane1-29a", "M%s %sQ%s %s 13 %s" % (fmt(ak[0] + 3), fmt(ak[1]), fmt((ak[0] + 13) / 2), fmt(ak[1] - 6), fmt(ak[1] - 4))))
    lane_paths.append(("lane1-29b", "M%s %sQ%s %s 737 %s" % (fmt(ru[0] - 3), fmt(ru[1]), fmt((ru[0] + 737) / 2), fmt(ru[1] - 6), fmt(ru[1] - 4))))
    arrow_y_l = ak[1] - 4
    arrow_y_r = ru[1] - 4

    # territories
    A('<g stroke="none" fill-rule="evenodd">\n')
    for t in TERR:
        cont = CONTINENT_OF[t]
        pal = PALETTE[cont]
        col = colours[t]
        d = "".join(path_of(r, True) for r in terr_rings[t])
        A('<defs><path id="t%d" d="%s"/></defs><use xlink:href="#t%d" fill="%s"/>\n' % (t, d, t, col))
    A('</g>\n')
    # the marker point each territory was drawn around, for the map test (draws nothing)
    A('<g>' + "".join('<g id="marker%d" transform="translate(%d %d)"/>' % (t, TERR[t][1], TERR[t][2]) for t in TERR) + '</g>\n')
    # lighting overlay over all land
    A('<g fill="url(#light)" fill-rule="evenodd">' + "".join('<use xlink:href="#t%d"/>' % t for t in TERR) + '</g>\n')

    # terrain decoration: mountains and forests away from the markers
    rng = random.Random(3)
    deco = []
    ranges = [  # (x0,y0,x1,y1, count, kind)
        (60, 92, 80, 150, 8, "m"), (86, 40, 104, 60, 3, "m"), (140, 230, 152, 320, 7, "m"),
        (345, 118, 362, 124, 2, "m"), (495, 135, 560, 150, 6, "m"), (430, 120, 446, 140, 2, "m"),
        (400, 40, 420, 60, 2, "t"), (100, 95, 160, 110, 5, "t"), (180, 215, 240, 240, 7, "t"),
        (355, 205, 395, 225, 5, "t"), (560, 60, 640, 90, 8, "t"), (440, 70, 500, 90, 5, "t"),
    ]
    for x0, y0, x1, y1, cnt, kind in ranges:
        k = 0
        tries = 0
        while k < cnt and tries < 200:
            tries += 1
            x = rng.uniform(x0, x1)
            y = rng.uniform(y0, y1)
            if lab[int(y)][int(x)] < 0 or lab[int(y) - 5][int(x)] < 0:
                continue
            if overlaps((x - 5, y - 6, x + 5, y + 1), forbidden, pad=1):
                continue
            if overlaps((x - 5, y - 6, x + 5, y + 1), [(TERR[t][1] - 9, TERR[t][2] - 14, TERR[t][1] + 9, TERR[t][2]) for t in TERR], pad=1):
                continue
            deco.append(mountain(x, y, 0.9) if kind == "m" else tree(x, y))
            k += 1
    A("".join(deco) + "\n")

    # borders
    A('<defs><path id="borders" d="%s"/></defs>\n' % "".join(inner_d))
    A('<g fill="none" stroke-linejoin="round">')
    A('<use xlink:href="#borders" stroke="#1a140c" stroke-opacity="0.9" stroke-width="1.1"/>')
    A('<use xlink:href="#borders" stroke="#e7d7a8" stroke-opacity="0.22" stroke-width="0.5"/>')
    A('<use xlink:href="#coastline" stroke="#0e1620" stroke-width="1.0"/>')
    A('</g>\n')

    # sea lanes on top of the land so that short crossings stay visible
    A('<g fill="none" stroke="#0b1a2a" stroke-opacity="0.45" stroke-width="2.6" stroke-linecap="round">' + ''.join('<path d="%s"/>' % d for _, d in lane_paths) + '</g>\n')
    A('<g fill="none" stroke="#e4f1fb" stroke-opacity="0.85" stroke-width="1.1" stroke-dasharray="3 2.2" stroke-linecap="round">'
      + ''.join('<path id="%s" d="%s"/>' % lane for lane in lane_paths) + '</g>\n')

    # sea names
    def label(x, y, text, size=8.5, spacing=None, op=0.55):
        return ('<text x="%s" y="%s" font-family="%s" font-size="%s" font-style="italic" fill="#cfe3f3" fill-opacity="%s" text-anchor="middle">%s</text>\n'
                % (fmt(x), fmt(y), FONT, fmt(size), fmt(op), text))
    A(label(265, 150, "NORTH", 7.5) + label(265, 159, "ATLANTIC", 7.5))
    A(label(262, 292, "SOUTH", 7.5) + label(262, 301, "ATLANTIC", 7.5))
    A(label(40, 200, "NORTH", 7.5) + label(40, 209, "PACIFIC", 7.5))
    A(label(700, 175, "PACIFIC", 7.5) + label(700, 184, "OCEAN", 7.5))
    A(label(480, 252, "INDIAN", 7.5) + label(480, 261, "OCEAN", 7.5))
    A(label(540, 385, "SOUTHERN  OCEAN", 7))

    # compass rose in the south Atlantic
    A(compass(285, 365, 26) + "\n")

    # title cartouche in the south Pacific
    cx, cy = 82, 372
    A('<g transform="translate(%d %d)">' % (cx, cy))
    A('<path d="M-62 -26H62L68 -20V20L62 26H-62L-68 20V-20Z" fill="#0c1a2c" fill-opacity="0.5"/>')
    A('<path d="M-60 -24H60L66 -18V18L60 24H-60L-66 18V-18Z" fill="url(#cart)" stroke="#5a4320" stroke-width="1.2"/>')
    A('<path d="M-56 -20H56L61 -15V15L56 20H-56L-61 15V-15Z" fill="none" stroke="#8a6a34" stroke-width="0.7"/>')
    A('<text x="0" y="6" font-family="%s" font-size="22" font-weight="bold" fill="#5a1a12" text-anchor="middle" letter-spacing="2">TARNOVIA</text>' % FONT)
    A('<path d="M-44 11H44" stroke="#8a6a34" stroke-width="0.7"/>')
    A('<text x="0" y="18" font-family="%s" font-size="6" fill="#4a3820" text-anchor="middle" letter-spacing="1">THE WORLD AT WAR</text>' % FONT)
    A('<text x="0" y="-12" font-family="%s" font-size="5.5" fill="#4a3820" text-anchor="middle" letter-spacing="1">MAP OF THE</text>' % FONT)
    for sx in (-1, 1):
        A('<path d="M%d 11L%d 8.5L%d 11L%d 13.5Z" fill="#8a2a1a"/>' % (sx * 46, sx * 50, sx * 54, sx * 50))
    A('</g>\n')

    # edge arrows for the Alaska / Russia lane
    A('<g fill="#e4f1fb" fill-opacity="0.9">')
    A('<path d="M11 %sL17 %sL17 %sZ"/>' % (fmt(arrow_y_l), fmt(arrow_y_l - 3), fmt(arrow_y_l + 3)))
    A('<path d="M739 %sL733 %sL733 %sZ"/>' % (fmt(arrow_y_r), fmt(arrow_y_r - 3), fmt(arrow_y_r + 3)))
    A('</g>')
    A('<text x="13" y="%s" font-family="%s" font-size="6.5" font-weight="bold" fill="#e4f1fb" fill-opacity="0.9">29</text>' % (fmt(arrow_y_l - 5), FONT))
    A('<text x="737" y="%s" font-family="%s" font-size="6.5" font-weight="bold" fill="#e4f1fb" fill-opacity="0.9" text-anchor="end">1</text>\n' % (fmt(arrow_y_r - 5), FONT))

    # oil and number badges
    badges = []
    taken = list(forbidden)
    numrects = []
    markers = [(TERR[t][1] - 10, TERR[t][2], TERR[t][1] + 10, TERR[t][2] + 10) for t in TERR]
    core = [(TERR[t][1] - 12, TERR[t][2] + 13, TERR[t][1] + 12, TERR[t][2] + 27) for t in TERR]
    for t, (name, x, y, nb) in TERR.items():
        w = 8.5 if t < 10 else 13.5
        best = None
        for bx10 in range(-300, 301, 10):
            for by10 in range(-240, 101, 10):
                bx = x + bx10 / 10.0 - w / 2
                by = y + by10 / 10.0 - 5
                r = (bx, by, bx + w, by + 10)
                if overlaps(r, markers, pad=0.5) or overlaps(r, core, pad=0.5) or overlaps(r, numrects, pad=1.5):
                    continue
                # a badge must stay near its own point, and prefer "just above"
                cx, cy = bx + w / 2, by + 5
                own = math.hypot(cx - x, cy - y)
                if any(math.hypot(cx - TERR[o][1], cy - TERR[o][2]) < own * 1.05 for o in TERR if o != t):
                    continue
                cost = math.hypot(cx - x, (cy - (y - 6.5)) * 1.3)
                if overlaps(r, forbidden, pad=0.5):
                    cost += 12
                if best is None or cost < best[0]:
                    best = (cost, r)
        if best is None:
            print("WARNING: no free badge place for", t)
            best = (0, (x - w / 2, y - 11.5, x + w / 2, y - 1.5))
        chosen = best[1]
        numrects.append(chosen)
        bx, by, bx2, by2 = chosen
        badges.append('<g id="badge%d"><path d="M%s %sH%sA2.5 2.5 0 0 1 %s %sV%sA2.5 2.5 0 0 1 %s %sH%sA2.5 2.5 0 0 1 %s %sV%sA2.5 2.5 0 0 1 %s %sZ" fill="#120e08" fill-opacity="0.82" stroke="#e2c878" stroke-opacity="0.7" stroke-width="0.5"/>' % (
            t, fmt(bx + 2.5), fmt(by), fmt(bx2 - 2.5), fmt(bx2), fmt(by + 2.5), fmt(by2 - 2.5), fmt(bx2 - 2.5), fmt(by2),
            fmt(bx + 2.5), fmt(bx), fmt(by2 - 2.5), fmt(by + 2.5), fmt(bx + 2.5), fmt(by)))
        badges.append('<text x="%s" y="%s" font-family="%s" font-size="8.5" font-weight="bold" fill="#f6e7b4" text-anchor="middle">%d</text></g>' % (
            fmt((bx + bx2) / 2), fmt(by2 - 2.2), FONT, t))
    A('<g>' + "".join(badges) + '</g>\n')
    oils = []
    for t in OIL:
        x, y = TERR[t][1], TERR[t][2]
        bx, by, bx2, by2 = numrects[t - 1]
        best = None
        for ox10 in range(-250, 251, 10):
            for oy10 in range(-200, 201, 10):
                ox, oy = x + ox10 / 10.0, y + oy10 / 10.0
                r = (ox - 3.5, oy - 5, ox + 3.5, oy + 5)
                if overlaps(r, forbidden, pad=0.5) or overlaps(r, numrects, pad=1):
                    continue
                cost = math.hypot(ox - (bx2 + 5), oy - (by + 5))
                if lab[int(oy)][int(ox)] != t:
                    cost += 15
                if any(math.hypot(ox - TERR[o][1], oy - TERR[o][2]) < math.hypot(ox - x, oy - y) for o in TERR if o != t):
                    continue
                if best is None or cost < best[0]:
                    best = (cost, ox, oy, r)
        if best is None:
            print("WARNING: no oil place for", t)
            continue
        oils.append(oil_symbol(t, best[1], best[2]))
        numrects.append(best[3])
    A("".join(oils) + "\n")

    # command bar
    A('<rect x="8" y="425" width="734" height="65" fill="url(#bar)"/>\n')
    A('<path d="M8 425.5H742M8 489.5H742" stroke="#8a7340" stroke-width="1"/>\n')
    A('<path d="M8 427.5H742" stroke="#ffffff" stroke-opacity="0.06" stroke-width="1"/>\n')

    # frame
    A('<path d="M0 0H750V525H0ZM8 8V517H742V8Z" fill="url(#frame)" fill-rule="evenodd"/>\n')
    A('<rect x="1.5" y="1.5" width="747" height="522" fill="none" stroke="#c8a85a" stroke-width="1"/>\n')
    A('<rect x="7.5" y="7.5" width="735" height="510" fill="none" stroke="#d8bb6a" stroke-width="1"/>\n')
    # degree ticks (alternating bands like an old chart)
    ticks = ['<g fill="#e9dcb5">']
    for i, x in enumerate(range(8, 742, 20)):
        if i % 2 == 0:
            ticks.append('<rect x="%d" y="3.5" width="10" height="2.5"/>' % (x + 5))
            ticks.append('<rect x="%d" y="519" width="10" height="2.5"/>' % (x + 5))
    for i, y in enumerate(range(8, 517, 20)):
        if i % 2 == 0:
            ticks.append('<rect x="3.5" y="%d" width="2.5" height="10"/>' % (y + 5))
            ticks.append('<rect x="744" y="%d" width="2.5" height="10"/>' % (y + 5))
    ticks.append('</g>\n')
    A("".join(ticks))
    for (x, y) in ((4, 4), (746, 4), (4, 521), (746, 521)):
        A('<circle cx="%d" cy="%d" r="3" fill="#d8bb6a" stroke="#3a2a14" stroke-width="0.6"/>' % (x, y))
    A('\n</svg>\n')
    with open(OUT, "w") as f:
        f.write("".join(out))
    print("wrote", OUT, sum(len(s) for s in out), "bytes")
    # debug dump of badge positions
    if "--debug" in sys.argv:
        for t in TERR:
            print(t, numrects[t - 1])


if __name__ == "__main__":
    main()
