#!/usr/bin/env python3
"""Generates the small pictures of Tarnovia:

  player0.svg .. player4.svg   10x10 player markers (colour + distinct figure)
  building_defense.svg         10x10 defence marker
  building_factory.svg         10x10 factory marker
  building_both.svg            10x10 factory with defence
  computer.svg                 21x21 computer-player symbol
  logo.svg                     220x100 title logo (globe with the name)
  icon.svg                     256x256 application icon
  gameover.svg                 692x381 end-of-game picture

The globes reuse the continent outlines of the board (make_map.py).

Run:  python3 assets/tools/make_pictures.py
"""
import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.dirname(HERE)
sys.path.insert(0, HERE)
import make_map  # noqa: E402

FONT = "Liberation Sans, Arial, DejaVu Sans, sans-serif"


def fmt(v):
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def save(name, body, w, h, vw=None, vh=None):
    vw = vw if vw is not None else w
    vh = vh if vh is not None else h
    svg = ('<?xml version="1.0" encoding="UTF-8"?>\n'
           '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
           'version="1.2" baseProfile="tiny" width="%s" height="%s" viewBox="0 0 %s %s">\n%s\n</svg>\n'
           % (fmt(w), fmt(h), fmt(vw), fmt(vh), body))
    with open(os.path.join(ASSETS, name), "w") as f:
        f.write(svg)
    print("wrote", name, len(svg), "bytes")


def poly_d(pts, close=True):
    d = "M" + " L".join("%s %s" % (fmt(x), fmt(y)) for x, y in pts)
    return d + ("Z" if close else "")


def star_pts(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for k in range(2 * n):
        r = r_out if k % 2 == 0 else r_in
        a = math.radians(rot + k * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


# ------------------------------------------------------------------ players
PLAYERS = [
    ("#D42020", "#ff7a6a", "star"),
    ("#F08A10", "#ffc46a", "cross"),
    ("#F2D21B", "#fff39a", "ring"),
    ("#1E7A2E", "#5cc46c", "triangle"),
    ("#7A2DB8", "#b884ea", "diamond"),
]


def make_players():
    for i, (col, light, fig) in enumerate(PLAYERS):
        dark_fig = fig == "ring"  # yellow needs a dark figure
        fg = "#2b2100" if dark_fig else "#ffffff"
        edge = "#000000" if dark_fig else "#1a0a00"
        b = ['<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="10" gradientUnits="userSpaceOnUse">'
             '<stop offset="0" stop-color="%s"/><stop offset="0.55" stop-color="%s"/><stop offset="1" stop-color="%s"/>'
             '</linearGradient></defs>' % (light, col, col)]
        b.append('<rect x="0.45" y="0.45" width="9.1" height="9.1" rx="1.6" fill="url(#g)" stroke="#111111" stroke-width="0.9"/>')
        if fig == "star":
            d = poly_d(star_pts(5, 5.35, 3.7, 1.55))
            b.append('<path d="%s" fill="%s" stroke="%s" stroke-width="0.35" stroke-linejoin="round" stroke-opacity="0.6"/>' % (d, fg, edge))
        elif fig == "cross":
            d = "M4 1.8H6V4H8.2V6H6V8.2H4V6H1.8V4H4Z"
            b.append('<path d="%s" fill="%s" stroke="%s" stroke-width="0.35" stroke-opacity="0.6"/>' % (d, fg, edge))
        elif fig == "ring":
            b.append('<circle cx="5" cy="5" r="2.7" fill="none" stroke="%s" stroke-width="1.5"/>' % fg)
            b.append('<circle cx="5" cy="5" r="0.8" fill="%s"/>' % fg)
        elif fig == "triangle":
            d = "M5 1.7L8.4 7.9H1.6Z"
            b.append('<path d="%s" fill="%s" stroke="%s" stroke-width="0.35" stroke-linejoin="round" stroke-opacity="0.6"/>' % (d, fg, edge))
        elif fig == "diamond":
            d = "M5 1.4L8.4 5L5 8.6L1.6 5Z"
            b.append('<path d="%s" fill="%s" stroke="%s" stroke-width="0.35" stroke-linejoin="round" stroke-opacity="0.6"/>' % (d, fg, edge))
        save("player%d.svg" % i, "".join(b), 10, 10)


# ------------------------------------------------------------------ buildings
TILE = ('<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="10" gradientUnits="userSpaceOnUse">'
        '<stop offset="0" stop-color="#3a3d42"/><stop offset="1" stop-color="#15171a"/></linearGradient></defs>'
        '<rect x="0.45" y="0.45" width="9.1" height="9.1" rx="1.4" fill="url(#g)" stroke="#000000" stroke-width="0.9"/>'
        '<rect x="1.1" y="1.1" width="7.8" height="7.8" rx="0.9" fill="none" stroke="#ffffff" stroke-opacity="0.18" stroke-width="0.4"/>')

SHIELD = "M5 1.5L8.3 2.7V5C8.3 7 6.8 8.2 5 8.9C3.2 8.2 1.7 7 1.7 5V2.7Z"
FACTORY = "M1.4 8.6V5.1L3.3 4V5.1L5.2 4V5.1L6.4 4.4V1.6H7.9V8.6Z"


def make_buildings():
    b = TILE
    b += '<path d="%s" fill="#8fb4d9" stroke="#e8f2fc" stroke-width="0.5" stroke-linejoin="round"/>' % SHIELD
    b += '<path d="M5 2.4V8.1M2.6 4.6H7.4" stroke="#1d3550" stroke-width="0.9"/>'
    save("building_defense.svg", b, 10, 10)

    b = TILE
    b += '<circle cx="7.3" cy="0.9" r="0.75" fill="#b8b8b8" fill-opacity="0.8"/>'
    b += '<path d="%s" fill="#e0c68a" stroke="#fff3cf" stroke-width="0.3" stroke-linejoin="round"/>' % FACTORY
    b += '<path d="M2.2 6.3H3.2V7.3H2.2ZM4 6.3H5V7.3H4Z" fill="#3a2a10"/>'
    save("building_factory.svg", b, 10, 10)

    # factory with a small shield in front
    b = TILE
    b += '<circle cx="7.3" cy="0.9" r="0.75" fill="#b8b8b8" fill-opacity="0.8"/>'
    b += '<path d="%s" fill="#e0c68a" stroke="#fff3cf" stroke-width="0.3" stroke-linejoin="round"/>' % FACTORY
    b += '<path d="M2.2 6.3H3.2V7.3H2.2Z" fill="#3a2a10"/>'
    b += ('<g transform="translate(4.15 3.7) scale(0.62)">'
          '<path d="%s" fill="#8fb4d9" stroke="#0d1822" stroke-width="1.3" stroke-linejoin="round"/>'
          '<path d="%s" fill="#8fb4d9" stroke="#e8f2fc" stroke-width="0.6" stroke-linejoin="round"/>'
          '<path d="M5 2.4V8.1M2.6 4.6H7.4" stroke="#1d3550" stroke-width="1.1"/></g>') % (SHIELD, SHIELD)
    save("building_both.svg", b, 10, 10)


# ------------------------------------------------------------------ computer
def make_computer():
    b = ['<defs>'
         '<linearGradient id="case" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#e4e6ea"/><stop offset="1" stop-color="#9da3ab"/></linearGradient>'
         '<linearGradient id="scr" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#4fa3e0"/><stop offset="1" stop-color="#123c6e"/></linearGradient>'
         '</defs>']
    b.append('<rect x="2.5" y="1.5" width="16" height="11.5" rx="1.3" fill="url(#case)" stroke="#2a2d32" stroke-width="0.8"/>')
    b.append('<rect x="4" y="3" width="13" height="8.2" rx="0.5" fill="url(#scr)" stroke="#1a1d22" stroke-width="0.5"/>')
    b.append('<path d="M5 4.2L9 4.2L5 7.6Z" fill="#ffffff" fill-opacity="0.3"/>')
    b.append('<path d="M8.5 13H12.5L13.2 15H7.8Z" fill="#8a9099" stroke="#2a2d32" stroke-width="0.5" stroke-linejoin="round"/>')
    b.append('<path d="M1.8 16.2H19.2L20.3 19.6H0.7Z" fill="url(#case)" stroke="#2a2d32" stroke-width="0.7" stroke-linejoin="round"/>')
    keys = []
    for row, (y, x0, x1) in enumerate(((17.0, 3.0, 18.0), (18.3, 2.5, 18.6))):
        n = 8
        w = (x1 - x0) / n
        for k in range(n):
            keys.append('<rect x="%s" y="%s" width="%s" height="0.8" fill="#4a4f57"/>' % (fmt(x0 + k * w + 0.2), fmt(y), fmt(w - 0.4)))
    b.append("".join(keys))
    save("computer.svg", "".join(b), 21, 21)


# ------------------------------------------------------------------ globe
def continent_outlines():
    outs = []
    for poly, allow, kind in make_map.LAND:
        if kind != "land":
            continue
        outs.append(make_map.roughen(poly, amp=1.0 if len(poly) <= 6 else 2.6, step=3.0))
    return outs


def map_to_lonlat(x, y):
    lon = (x - 375.0) / 750.0 * 360.0
    lat = (205.0 - y) * 0.43
    return math.radians(lon), math.radians(max(-89.0, min(89.0, lat)))


def ortho(lon, lat, lon0, lat0):
    dl = lon - lon0
    x = math.cos(lat) * math.sin(dl)
    y = math.cos(lat0) * math.sin(lat) - math.sin(lat0) * math.cos(lat) * math.cos(dl)
    c = math.sin(lat0) * math.sin(lat) + math.cos(lat0) * math.cos(lat) * math.cos(dl)
    return x, -y, c


def globe(cx, cy, r, lon0_deg, lat0_deg, pid, land_cols=("#5f8a45", "#8a7a3e")):
    lon0, lat0 = math.radians(lon0_deg), math.radians(lat0_deg)
    out = []
    out.append('<defs>'
               '<radialGradient id="%socean" cx="%s" cy="%s" r="%s" gradientUnits="userSpaceOnUse">'
               '<stop offset="0" stop-color="#5fb0e8"/><stop offset="0.55" stop-color="#1f5f9e"/><stop offset="1" stop-color="#0a2448"/></radialGradient>'
               '<radialGradient id="%sshade" cx="%s" cy="%s" r="%s" gradientUnits="userSpaceOnUse">'
               '<stop offset="0" stop-color="#ffffff" stop-opacity="0.28"/><stop offset="0.45" stop-color="#ffffff" stop-opacity="0"/>'
               '<stop offset="0.8" stop-color="#000010" stop-opacity="0.25"/><stop offset="1" stop-color="#000010" stop-opacity="0.6"/></radialGradient>'
               '<radialGradient id="%satmo" cx="%s" cy="%s" r="%s" gradientUnits="userSpaceOnUse">'
               '<stop offset="0.88" stop-color="#7fd0ff" stop-opacity="0"/><stop offset="0.94" stop-color="#7fd0ff" stop-opacity="0.45"/>'
               '<stop offset="1" stop-color="#7fd0ff" stop-opacity="0"/></radialGradient>'
               '</defs>' % (
                   pid, fmt(cx - 0.35 * r), fmt(cy - 0.35 * r), fmt(1.45 * r),
                   pid, fmt(cx - 0.3 * r), fmt(cy - 0.35 * r), fmt(1.4 * r),
                   pid, fmt(cx), fmt(cy), fmt(r * 1.12)))
    out.append('<circle cx="%s" cy="%s" r="%s" fill="url(#%satmo)"/>' % (fmt(cx), fmt(cy), fmt(r * 1.12), pid))
    out.append('<circle cx="%s" cy="%s" r="%s" fill="url(#%socean)"/>' % (fmt(cx), fmt(cy), fmt(r), pid))
    # graticule
    grat = []

    def visible_runs(points):
        # the parts of a line of the graticule on the near side of the globe
        seg = []
        for lon_d, lat_d in points:
            x, y, c = ortho(math.radians(lon_d), math.radians(lat_d), lon0, lat0)
            if c > 0:
                seg.append((cx + r * x, cy + r * y))
            else:
                if len(seg) > 1:
                    grat.append(poly_d(seg, False))
                seg = []
        if len(seg) > 1:
            grat.append(poly_d(seg, False))

    for lon_d in range(-180, 180, 30):
        visible_runs([(lon_d, lat_d) for lat_d in range(-90, 91, 5)])
    for lat_d in range(-60, 61, 30):
        visible_runs([(lon_d, lat_d) for lon_d in range(-180, 181, 5)])
    out.append('<path d="%s" fill="none" stroke="#bfe6ff" stroke-opacity="0.22" stroke-width="%s"/>' % ("".join(grat), fmt(r * 0.008)))
    # land
    land = []
    for k, poly in enumerate(continent_outlines()):
        pts = []
        vis = 0
        for x, y in poly:
            lon, lat = map_to_lonlat(x, y)
            px, py, c = ortho(lon, lat, lon0, lat0)
            if c > 0:
                vis += 1
            else:
                ln = math.hypot(px, py) or 1.0
                px, py = px / ln, py / ln
            pts.append((cx + r * px, cy + r * py))
        if vis < 2:
            continue
        land.append(poly_d(pts))
    out.append('<path d="%s" fill="%s" stroke="#1c2a12" stroke-width="%s" stroke-linejoin="round"/>' % (
        "".join(land), land_cols[0], fmt(r * 0.012)))
    out.append('<circle cx="%s" cy="%s" r="%s" fill="url(#%sshade)"/>' % (fmt(cx), fmt(cy), fmt(r), pid))
    out.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#ffffff" fill-opacity="0.16" transform="rotate(-35 %s %s)"/>' % (
        fmt(cx - 0.42 * r), fmt(cy - 0.48 * r), fmt(0.32 * r), fmt(0.16 * r), fmt(cx - 0.42 * r), fmt(cy - 0.48 * r)))
    out.append('<circle cx="%s" cy="%s" r="%s" fill="none" stroke="#9fdcff" stroke-opacity="0.55" stroke-width="%s"/>' % (
        fmt(cx), fmt(cy), fmt(r), fmt(r * 0.02)))
    return "".join(out)


GOLD_TEXT_DEFS = ('<linearGradient id="%s" x1="0" y1="%s" x2="0" y2="%s" gradientUnits="userSpaceOnUse">'
                  '<stop offset="0" stop-color="#fff4c2"/><stop offset="0.45" stop-color="#f2c44e"/>'
                  '<stop offset="0.55" stop-color="#c98a1c"/><stop offset="1" stop-color="#f6d774"/></linearGradient>')


def make_logo():
    b = []
    b.append('<defs>' + GOLD_TEXT_DEFS % ("gold", 46, 78) + '</defs>')
    b.append('<rect x="0" y="0" width="220" height="100" fill="#000000"/>')
    b.append(globe(110, 50, 47, -25, 22, "lg"))
    t = 'x="110" y="74" font-family="%s" font-size="35" font-weight="bold" text-anchor="middle" letter-spacing="1"' % FONT
    b.append('<text %s fill="#000000" fill-opacity="0.6" stroke="#000000" stroke-opacity="0.6" stroke-width="7" stroke-linejoin="round" transform="translate(1.5 2)">TARNOVIA</text>' % t)
    b.append('<text %s fill="#2a1600" stroke="#2a1600" stroke-width="4" stroke-linejoin="round">TARNOVIA</text>' % t)
    b.append('<text %s fill="url(#gold)" stroke="#fff3c0" stroke-width="0.6">TARNOVIA</text>' % t)
    save("logo.svg", "".join(b), 220, 100)


def sword(x0, y0, x1, y1, s):
    """A sword from hilt (x0,y0) to tip (x1,y1), drawn with simple shapes."""
    ang = math.degrees(math.atan2(y1 - y0, x1 - x0))
    ln = math.hypot(x1 - x0, y1 - y0)
    w = 5.5 * s
    g = ['<g transform="translate(%s %s) rotate(%s)">' % (fmt(x0), fmt(y0), fmt(ang))]
    blade0 = 0.22 * ln
    g.append('<path d="M%s %sL%s %sL%s 0L%s %sL%s %sZ" fill="url(#blade)" stroke="#2a2f36" stroke-width="%s" stroke-linejoin="round"/>' % (
        fmt(blade0), fmt(-w / 2), fmt(ln - 2.2 * w), fmt(-w / 2), fmt(ln), fmt(ln - 2.2 * w), fmt(w / 2), fmt(blade0), fmt(w / 2), fmt(1.2 * s)))
    g.append('<path d="M%s 0H%s" stroke="#ffffff" stroke-opacity="0.55" stroke-width="%s"/>' % (fmt(blade0 + 3 * s), fmt(ln - 3 * w), fmt(1.0 * s)))
    # cross guard
    g.append('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="#d9a93a" stroke="#4a3208" stroke-width="%s"/>' % (
        fmt(blade0 - 3 * s), fmt(-3.2 * w), fmt(6 * s), fmt(6.4 * w), fmt(2 * s), fmt(1.1 * s)))
    # grip and pommel
    g.append('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="#5a2e14" stroke="#2a1406" stroke-width="%s"/>' % (
        fmt(3 * s), fmt(-w * 0.55), fmt(blade0 - 6 * s), fmt(w * 1.1), fmt(1.5 * s), fmt(1.0 * s)))
    g.append('<circle cx="%s" cy="0" r="%s" fill="#d9a93a" stroke="#4a3208" stroke-width="%s"/>' % (fmt(2 * s), fmt(4.2 * s), fmt(1.1 * s)))
    g.append('</g>')
    return "".join(g)


def make_icon():
    b = ['<defs><linearGradient id="blade" x1="0" y1="-4" x2="0" y2="4" gradientUnits="userSpaceOnUse">'
         '<stop offset="0" stop-color="#f4f7fa"/><stop offset="0.5" stop-color="#c3ccd6"/><stop offset="1" stop-color="#7d8894"/></linearGradient>'
         '<linearGradient id="flag" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#e23a2a"/><stop offset="1" stop-color="#a8160e"/></linearGradient>'
         '</defs>']
    # crossed swords behind the globe
    b.append(sword(20, 240, 238, 22, 2.2))
    b.append(sword(236, 240, 18, 22, 2.2))
    b.append(globe(128, 136, 84, 15, 25, "ic"))
    # flag planted on top
    b.append('<path d="M150 62L152 10" stroke="#3a2a14" stroke-width="4.5" stroke-linecap="round"/>')
    b.append('<path d="M152 12C170 4 184 22 204 14L200 46C182 54 168 36 151 44Z" fill="url(#flag)" stroke="#4a0a04" stroke-width="2" stroke-linejoin="round"/>')
    b.append('<path d="%s" fill="#ffe9a0"/>' % poly_d(star_pts(176, 29.5, 8.5, 3.6, rot=-80)))
    b.append('<circle cx="152" cy="9" r="4" fill="#e0b040" stroke="#4a3208" stroke-width="1.2"/>')
    save("icon.svg", "".join(b), 256, 256)


def make_gameover():
    W, H = 692, 381
    rng = random.Random(77)
    b = ['<defs>'
         '<linearGradient id="sky" x1="0" y1="0" x2="0" y2="381" gradientUnits="userSpaceOnUse">'
         '<stop offset="0" stop-color="#050308"/><stop offset="0.55" stop-color="#1c0806"/><stop offset="1" stop-color="#3a1206"/></linearGradient>'
         '<radialGradient id="glow" cx="346" cy="250" r="330" gradientUnits="userSpaceOnUse">'
         '<stop offset="0" stop-color="#ff8a20" stop-opacity="0.55"/><stop offset="0.4" stop-color="#b8300c" stop-opacity="0.3"/>'
         '<stop offset="1" stop-color="#b8300c" stop-opacity="0"/></radialGradient>'
         '<radialGradient id="capglow" cx="0.5" cy="0.5" r="0.5">'
         '<stop offset="0" stop-color="#ff9030" stop-opacity="0.5"/><stop offset="1" stop-color="#ff9030" stop-opacity="0"/></radialGradient>'
         '<radialGradient id="fire" cx="0" cy="0" r="1">'
         '<stop offset="0" stop-color="#fff6c0"/><stop offset="0.35" stop-color="#ffb030"/><stop offset="0.75" stop-color="#c2400e"/>'
         '<stop offset="1" stop-color="#5a1a08"/></radialGradient>'
         '<radialGradient id="smoke" cx="0.4" cy="0.35" r="0.7">'
         '<stop offset="0" stop-color="#8a5a40"/><stop offset="0.6" stop-color="#4a2a1e"/><stop offset="1" stop-color="#1e100c"/></radialGradient>'
         '<linearGradient id="stem" x1="0" y1="0" x2="1" y2="0">'
         '<stop offset="0" stop-color="#3a1a10"/><stop offset="0.45" stop-color="#ffb040"/><stop offset="0.55" stop-color="#ffd070"/>'
         '<stop offset="1" stop-color="#3a1a10"/></linearGradient>'
         '<linearGradient id="earth" x1="0" y1="300" x2="0" y2="381" gradientUnits="userSpaceOnUse">'
         '<stop offset="0" stop-color="#1a3a5a"/><stop offset="1" stop-color="#050d18"/></linearGradient>'
         '<linearGradient id="txt" x1="0" y1="150" x2="0" y2="235" gradientUnits="userSpaceOnUse">'
         '<stop offset="0" stop-color="#fff7d6"/><stop offset="0.45" stop-color="#ffd050"/><stop offset="0.55" stop-color="#e0601a"/>'
         '<stop offset="1" stop-color="#ffb040"/></linearGradient>'
         '</defs>']
    b.append('<rect x="0" y="0" width="%d" height="%d" fill="url(#sky)"/>' % (W, H))
    stars = []
    for _ in range(120):
        x, y = rng.uniform(0, W), rng.uniform(0, 200)
        stars.append('<circle cx="%s" cy="%s" r="%s" fill="#ffffff" fill-opacity="%s"/>' % (
            fmt(x), fmt(y), fmt(rng.uniform(0.3, 1.1)), fmt(rng.uniform(0.2, 0.8))))
    b.append("".join(stars))
    b.append('<rect x="0" y="0" width="%d" height="%d" fill="url(#glow)"/>' % (W, H))
    # mushroom cloud: stem
    b.append('<ellipse cx="346" cy="120" rx="200" ry="110" fill="url(#capglow)"/>')
    b.append('<path d="M322 318C330 270 334 230 332 150L360 150C358 230 362 270 370 318Z" fill="url(#stem)" fill-opacity="0.95"/>')
    # ring around the stem
    b.append('<ellipse cx="346" cy="215" rx="60" ry="12" fill="none" stroke="#d07030" stroke-opacity="0.6" stroke-width="6"/>')
    # cap: clusters of billows, dark outside, fiery inside
    b.append('<ellipse cx="346" cy="140" rx="112" ry="26" fill="#120604" fill-opacity="0.8"/>')
    billows = []
    for k in range(70):
        a = rng.uniform(0, 2 * math.pi)
        rr = math.sqrt(rng.uniform(0.2, 1.0))
        x = 346 + math.cos(a) * 122 * rr
        y = 108 + math.sin(a) * 44 * rr
        billows.append((y, x, rng.uniform(14, 28)))
    billows.sort()
    for y, x, r in billows:
        b.append('<circle cx="%s" cy="%s" r="%s" fill="url(#smoke)" fill-opacity="0.92"/>' % (fmt(x), fmt(y), fmt(r)))
    for k in range(30):
        a = rng.uniform(0, 2 * math.pi)
        rr = math.sqrt(rng.uniform(0.0, 1.0)) * 0.7
        x = 346 + math.cos(a) * 95 * rr
        y = 124 + math.sin(a) * 28 * rr
        r = rng.uniform(12, 22)
        b.append('<g transform="translate(%s %s) scale(%s)"><circle r="1" fill="url(#fire)" fill-opacity="0.7"/></g>' % (fmt(x), fmt(y), fmt(r)))
    # ground fireball at the foot
    for k in range(16):
        x = 346 + rng.uniform(-130, 130)
        y = 314 + rng.uniform(-16, 4)
        r = rng.uniform(18, 34) * (1 - abs(x - 346) / 200)
        b.append('<g transform="translate(%s %s) scale(%s)"><circle r="1" fill="url(#smoke)"/></g>' % (fmt(x), fmt(y), fmt(r)))
    for k in range(8):
        x = 346 + rng.uniform(-60, 60)
        y = 314 + rng.uniform(-10, 2)
        r = rng.uniform(14, 24)
        b.append('<g transform="translate(%s %s) scale(%s)"><circle r="1" fill="url(#fire)" fill-opacity="0.85"/></g>' % (fmt(x), fmt(y), fmt(r)))
    # curved horizon of the Earth
    b.append('<path d="M0 381V330Q346 292 692 330V381Z" fill="url(#earth)"/>')
    b.append('<path d="M0 330Q346 292 692 330" fill="none" stroke="#ff9a40" stroke-opacity="0.7" stroke-width="2"/>')
    # city silhouettes on the horizon
    sil = []
    x = 0.0
    while x < W:
        w = rng.uniform(6, 16)
        base = 330 - 19 * (1 - ((x + w / 2 - 346) / 346) ** 2)
        if abs(x - 346) > 120:
            h = rng.uniform(4, 16)
            sil.append('<rect x="%s" y="%s" width="%s" height="%s"/>' % (fmt(x), fmt(base - h + 0.5), fmt(w), fmt(h + 1)))
        x += w + rng.uniform(0, 4)
    b.append('<g fill="#050608">' + "".join(sil) + '</g>')
    # lettering
    t = 'x="346" y="232" font-family="%s" font-size="92" font-weight="bold" text-anchor="middle" letter-spacing="4"' % FONT
    b.append('<text %s fill="#000000" fill-opacity="0.65" stroke="#000000" stroke-opacity="0.65" stroke-width="14" stroke-linejoin="round" transform="translate(4 5)">GAME OVER</text>' % t)
    b.append('<text %s fill="#200600" stroke="#200600" stroke-width="9" stroke-linejoin="round">GAME OVER</text>' % t)
    b.append('<text %s fill="url(#txt)" stroke="#fff2c0" stroke-width="1.2" stroke-linejoin="round">GAME OVER</text>' % t)
    b.append('<text x="346" y="268" font-family="%s" font-size="17" font-weight="bold" fill="#f0d8a8" text-anchor="middle" letter-spacing="6">THE WAR IS DECIDED</text>' % FONT)
    # frame
    b.append('<rect x="1.5" y="1.5" width="689" height="378" fill="none" stroke="#c8a85a" stroke-width="3"/>')
    b.append('<rect x="6.5" y="6.5" width="679" height="368" fill="none" stroke="#c8a85a" stroke-opacity="0.5" stroke-width="1"/>')
    save("gameover.svg", "".join(b), W, H)


if __name__ == "__main__":
    make_players()
    make_buildings()
    make_computer()
    make_logo()
    make_icon()
    make_gameover()
