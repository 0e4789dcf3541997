#!/usr/bin/env python3
"""Writes the sprites' drawings (content/art/<kind>/<name>.svg). Each drawing's view box is
the sprite's size in hundredths of a world unit, so the picture fills the sprite's box;
the body of each covers the hit circle at its centre. Run from anywhere; it rewrites the files.
Usage: draw.py <sprite table>, the table as `name shape width height rrggbbaa` lines, as
`ZV_ART_TABLE=<table> build/dev/tests/test_app --gtest_filter=ArtContent.*` writes it."""
import colorsys, math, os, sys

HERE = os.path.dirname(os.path.abspath(__file__))

# The enemy bullets' inks: (rim, core). A dark rim reads on light grounds, a light core on
# dark ones; content/Looks.h keeps the same table for the contrast test.
ENEMY_INKS = {
    "shot_enemy": ("#5a0a14", "#fff0dc"),
    "shot_enemy_big": ("#500a0a", "#ffe6c8"),
    "shot_enemy_slow": ("#5a2300", "#fff5c8"),
    "shot_enemy_fast": ("#500a3c", "#ffe6f5"),
    "shot_enemy_missile": ("#503200", "#fffae6"),
}

def hexc(r, g, b):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in (r, g, b))

def parse(c):
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))

def shade(c, k):
    r, g, b = c
    if k >= 1:
        return hexc(r + (255 - r) * (k - 1), g + (255 - g) * (k - 1), b + (255 - b) * (k - 1))
    return hexc(r * k, g * k, b * k)

def hue(c, turn, sat=None, light=None):
    h, l, s = colorsys.rgb_to_hls(*(v / 255 for v in c))
    h = (h + turn) % 1
    if sat is not None: s = sat
    if light is not None: l = light
    return hexc(*(v * 255 for v in colorsys.hls_to_rgb(h, l, s)))

def svg(w, h, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s</svg>\n'
            % (w, h, w, h, body))

def lin(id_, a, b, vertical=True):
    x2, y2 = ("0", "1") if vertical else ("1", "0")
    return ('<linearGradient id="%s" x1="0" y1="0" x2="%s" y2="%s"><stop offset="0" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></linearGradient>' % (id_, x2, y2, a, b))

def rad(id_, a, b, cx=0.4, cy=0.35):
    return ('<radialGradient id="%s" cx="%g" cy="%g" r="0.7"><stop offset="0" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></radialGradient>' % (id_, cx, cy, a, b))

def pts(p):
    return " ".join("%.1f,%.1f" % q for q in p)

def mirror(half, w):
    """A left half (outline from the nose down) mirrored into a whole outline."""
    return half + [(w - x, y) for x, y in reversed(half)]

# ---- planes: each its own silhouette from a few choices, and its own colours
def plane(n, tint):
    W, H = 90, 100
    c = parse(tint)
    main, dark, light = shade(c, 1.0), shade(c, 0.55), shade(c, 1.45)
    accent = hue(c, 0.5 if n % 2 else 0.33, 0.85, 0.55)
    kind = (n - 1) % 6
    fw = 9 + (n * 5) % 8          # half the fuselage's width
    span = 38 + (n * 7) % 8       # half the wing span
    root_y = 36 + (n * 3) % 10
    sweep = [-6, 10, 22, 0, 16, 6][kind]
    chord = 22 + (n * 11) % 10
    cx = W / 2
    if kind == 0:   # delta
        half = [(cx, 2), (cx - fw * 0.6, 14), (cx - fw, 22), (cx - span, 82), (cx - fw, 86), (cx - fw * 0.8, 98)]
    elif kind == 1:  # swept wing with a tail
        half = [(cx, 2), (cx - fw * 0.7, 22), (cx - fw, root_y), (cx - span, root_y + sweep + 14),
                (cx - span, root_y + sweep + 22), (cx - fw, root_y + chord + 6), (cx - fw * 0.9, 78),
                (cx - 22, 92), (cx - 20, 98), (cx - fw * 0.5, 96)]
    elif kind == 2:  # forward-reaching arrow
        half = [(cx, 0), (cx - fw * 0.5, 16), (cx - fw, 30), (cx - span, root_y + 6), (cx - span + 6, root_y + 24),
                (cx - fw, 64), (cx - 24, 90), (cx - 14, 98), (cx - fw * 0.4, 90)]
    elif kind == 3:  # straight wings, twin tails
        half = [(cx, 4), (cx - fw * 0.8, 18), (cx - fw, root_y), (cx - span, root_y + 2), (cx - span, root_y + 20),
                (cx - fw, root_y + 22), (cx - fw, 80), (cx - 26, 84), (cx - 26, 97), (cx - fw * 0.6, 95)]
    elif kind == 4:  # bat wing
        half = [(cx, 3), (cx - fw * 0.6, 18), (cx - fw, 34), (cx - span, 30 + sweep), (cx - span + 4, 70),
                (cx - span + 12, 62), (cx - 24, 78), (cx - 18, 70), (cx - fw, 88), (cx - fw * 0.5, 98)]
    else:            # canards and a broad wing
        half = [(cx, 1), (cx - fw * 0.6, 14), (cx - 24, 24), (cx - 24, 30), (cx - fw, 32), (cx - span, 60 + sweep * 0.5),
                (cx - span, 72), (cx - fw, 70), (cx - fw, 86), (cx - 18, 96), (cx - fw * 0.5, 94)]
    outline = mirror(half, W)
    defs = lin("b", light, shade(c, 0.8), vertical=False) + rad("g", "#e6f8ff", "#10284a", 0.35, 0.3) + rad("f", "#fffbe0", "#ff8a20", 0.5, 0.3)
    body = "<defs>%s</defs>" % defs
    engines = 2 if n % 3 == 0 else 1
    for i in range(engines):
        ex = cx if engines == 1 else cx + (i * 2 - 1) * fw * 0.55
        body += '<ellipse cx="%.1f" cy="96" rx="%.1f" ry="5" fill="url(#f)"/>' % (ex, 5 if engines == 1 else 4)
    body += '<polygon points="%s" fill="url(#b)" stroke="%s" stroke-width="2" stroke-linejoin="round"/>' % (pts(outline), dark)
    # the fuselage's spine and a stripe in the plane's second colour
    body += '<path d="M%.1f 10 L%.1f 88 L%.1f 88 Z" fill="%s" opacity="0.5"/>' % (cx, cx - fw * 0.45, cx + fw * 0.45, light)
    body += '<rect x="%.1f" y="%d" width="%.1f" height="5" fill="%s"/>' % (cx - fw, root_y + 8, fw * 2, accent)
    tipy = max(y for x, y in half[2:4]) if kind in (1, 3) else root_y + 20
    body += '<circle cx="%.1f" cy="%.1f" r="3" fill="%s"/><circle cx="%.1f" cy="%.1f" r="3" fill="%s"/>' % (
        cx - span + 5, min(tipy, 90), accent, cx + span - 5, min(tipy, 90), accent)
    body += '<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="url(#g)" stroke="%s" stroke-width="1.5"/>' % (
        cx, 26 + (n % 4) * 2, max(4.5, fw * 0.5), 9 + n % 3, dark)
    return svg(W, H, body)

# ---- shots and bullets
def player_shot(w, h, c):
    col = parse(c)
    core = "#ffffff"
    glow = hue(col, 0, None, 0.62) if False else c
    # cool: pushed toward cyan/blue whatever the table says
    cool = hue(col, 0, 0.9, 0.6) if col[2] > col[0] else "#7fdcff"
    d = "<defs>%s</defs>" % lin("s", "#ffffff", cool, vertical=False)
    rx = w / 2
    d += '<rect x="0.5" y="0.5" width="%g" height="%g" rx="%g" fill="%s" opacity="0.55"/>' % (w - 1, h - 1, rx, cool)
    d += '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s"/>' % (w * 0.25, h * 0.06, w * 0.5, h * 0.88, w * 0.25, core)
    return svg(w, h, d)

def enemy_bullet(name, w, h):
    rim, core = ENEMY_INKS[name]
    warm = {"shot_enemy": "#ff4a5a", "shot_enemy_big": "#ff3c28", "shot_enemy_slow": "#ff8c28",
            "shot_enemy_fast": "#ff46b4", "shot_enemy_missile": "#ffb428"}[name]
    s = max(1.5, min(w, h) * 0.12)
    d = "<defs>%s</defs>" % rad("c", core, warm, 0.5, 0.45)
    if name == "shot_enemy_missile":
        d += '<path d="M%g %g L%g %g Q%g %g %g %g Z" fill="url(#c)" stroke="%s" stroke-width="%g" stroke-linejoin="round"/>' % (
            w / 2, s, w - s, h - s, w / 2, h * 0.8, s, h - s, rim, s)
        d += '<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (w / 2, h * 0.55, w * 0.18, core)
    else:
        d += '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="url(#c)" stroke="%s" stroke-width="%g"/>' % (
            w / 2, h / 2, w / 2 - s / 2, h / 2 - s / 2, rim, s)
        d += '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s"/>' % (w / 2, h / 2, w * 0.2, h * 0.2, core)
    return svg(w, h, d)

def coin(w, h, c, silver=False):
    base = parse(c)
    light, dark = ("#ffffff", "#8a8a99") if silver else ("#fff6a8", "#a86a00")
    r = w / 2
    d = "<defs>%s</defs>" % rad("c", light, shade(base, 0.95), 0.35, 0.3)
    d += '<circle cx="%g" cy="%g" r="%g" fill="url(#c)" stroke="%s" stroke-width="%g"/>' % (r, r, r * 0.9, dark, r * 0.16)
    d += '<circle cx="%g" cy="%g" r="%g" fill="none" stroke="%s" stroke-width="%g" opacity="0.7"/>' % (r, r, r * 0.55, dark, r * 0.1)
    d += '<rect x="%g" y="%g" width="%g" height="%g" fill="%s" opacity="0.8"/>' % (r * 0.86, r * 0.55, r * 0.28, r * 0.9, dark)
    d += '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#ffffff" opacity="0.85" transform="rotate(-35 %g %g)"/>' % (
        r * 0.62, r * 0.5, r * 0.28, r * 0.12, r * 0.62, r * 0.5)
    return svg(w, h, d)

def star(w, h, c):
    cx, cy, R, r = w / 2, h * 0.54, w * 0.48, w * 0.2
    p = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = R if i % 2 == 0 else r
        p.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    d = "<defs>%s</defs>" % rad("s", "#fffbe0", c, 0.45, 0.4)
    d += '<polygon points="%s" fill="url(#s)" stroke="%s" stroke-width="%g" stroke-linejoin="round"/>' % (pts(p), shade(parse(c), 0.55), w * 0.04)
    return svg(w, h, d)

def medal(w, h, c, big):
    col = parse(c)
    cx, cy = w / 2, h / 2
    d = "<defs>%s</defs>" % rad("m", shade(col, 1.6), shade(col, 0.8))
    d += '<polygon points="%s" fill="url(#m)" stroke="%s" stroke-width="%g"/>' % (
        pts([(cx, h * 0.04), (w * 0.96, cy), (cx, h * 0.96), (w * 0.04, cy)]), shade(col, 0.4), w * 0.06)
    d += '<text x="%g" y="%g" font-size="%g" text-anchor="middle" fill="#ffffff">P</text>' % (cx, cy + h * 0.14, h * 0.4) if False else ""
    d += '<path d="M%g %g h%g v%g h%g v%g h%g Z" fill="#ffffff" opacity="0.9"/>' % (
        w * 0.4, h * 0.3, w * 0.2, h * 0.15, w * 0.15, h * 0.18, -w * 0.35) if not big else ""
    if big:
        d += '<circle cx="%g" cy="%g" r="%g" fill="#ffffff" opacity="0.9"/>' % (cx, cy, w * 0.16)
    return svg(w, h, d)

def item_coin(w, h, c):
    d = "<defs>%s</defs>" % lin("b", "#fff3a0", "#c88200")
    d += '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="url(#b)" stroke="#7a4a00" stroke-width="%g"/>' % (
        w * 0.06, h * 0.06, w * 0.88, h * 0.88, w * 0.18, w * 0.06)
    d += '<circle cx="%g" cy="%g" r="%g" fill="#ffd700" stroke="#a86a00" stroke-width="%g"/>' % (w / 2, h / 2, w * 0.26, w * 0.05)
    d += '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#ffffff" opacity="0.8"/>' % (w * 0.38, h * 0.36, w * 0.08, h * 0.05)
    return svg(w, h, d)

# ---- enemies, bosses, drones: from the table's shape and colour, each with its body
def craft(name, shape, w, h, c, kind):
    col = parse(c)
    main, dark, light = shade(col, 1.0), shade(col, 0.45), shade(col, 1.5)
    eye = "#ffe85a" if kind == "enemies" else "#ff3c5a"
    seed = sum(map(ord, name))
    sw = max(1.5, min(w, h) * 0.05)
    d = "<defs>%s%s</defs>" % (rad("b", light, shade(col, 0.75)), rad("e", "#ffffff", eye, 0.5, 0.4))
    cx, cy = w / 2, h / 2
    if shape == 1:  # round: a disc with plates and a glowing eye
        d += '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="url(#b)" stroke="%s" stroke-width="%g"/>' % (cx, cy, cx - sw, cy - sw, dark, sw)
        n = 4 + seed % 5
        for i in range(n):
            a = 2 * math.pi * i / n + seed
            d += '<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (cx + math.cos(a) * w * 0.33, cy + math.sin(a) * h * 0.33, min(w, h) * 0.06, dark)
        d += '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="none" stroke="%s" stroke-width="%g" opacity="0.6"/>' % (cx, cy, w * 0.26, h * 0.26, light, sw)
        d += '<circle cx="%g" cy="%g" r="%g" fill="url(#e)"/>' % (cx, cy, min(w, h) * 0.14)
    elif shape == 2:  # pointed: a craft nose down toward the player
        tip = [(cx, h - sw), (sw, sw * 2), (cx, h * 0.28), (w - sw, sw * 2)]
        if seed % 2:
            tip = [(cx, h - sw), (w * 0.18, h * 0.35), (sw, sw), (cx, h * 0.2), (w - sw, sw), (w * 0.82, h * 0.35)]
        d += '<polygon points="%s" fill="url(#b)" stroke="%s" stroke-width="%g" stroke-linejoin="round"/>' % (pts(tip), dark, sw)
        d += '<path d="M%g %g L%g %g L%g %g Z" fill="%s" opacity="0.6"/>' % (cx, h * 0.85, cx - w * 0.1, h * 0.35, cx + w * 0.1, h * 0.35, light)
        d += '<circle cx="%g" cy="%g" r="%g" fill="url(#e)"/>' % (cx, h * 0.5, min(w, h) * 0.12)
    else:  # boxy: an armoured hull with guns and vents
        r = min(w, h) * 0.14
        d += '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="url(#b)" stroke="%s" stroke-width="%g"/>' % (
            sw / 2, sw / 2, w - sw, h - sw, r, dark, sw)
        d += '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s" opacity="0.5"/>' % (
            w * 0.18, h * 0.18, w * 0.64, h * 0.64, r * 0.6, light)
        vents = 2 + seed % 3
        for i in range(vents):
            x = w * (0.25 + 0.5 * i / max(1, vents - 1))
            d += '<rect x="%g" y="%g" width="%g" height="%g" fill="%s"/>' % (x - w * 0.03, h * 0.72, w * 0.06, h * 0.16, dark)
        d += '<circle cx="%g" cy="%g" r="%g" fill="url(#e)"/>' % (cx, cy * 0.9, min(w, h) * 0.16)
    return svg(int(round(w)), int(round(h)), d)

# ---- grounds: each stage's scrolling strip. Flat, opaque inks only (the contrast test
# measures the enemy bullets against every colour a ground file names), and nothing crosses
# the top or bottom edge except bands that leave where they came in, so block follows block.
import random

def blob(rnd, cx, cy, r, n=9, rough=0.35):
    p = []
    for i in range(n):
        a = 2 * math.pi * i / n
        rr = r * (1 - rough / 2 + rough * rnd.random())
        p.append((cx + math.cos(a) * rr, cy + math.sin(a) * rr * 0.8))
    return p

def band(rnd, W, H, x0, amp, width, steps=8):
    """A meandering band from the top to the bottom, leaving at the x it came in."""
    xs = [x0] + [x0 + amp * (rnd.random() * 2 - 1) for _ in range(steps - 1)] + [x0]
    left = [(x - width / 2, H * i / steps) for i, x in enumerate(xs)]
    right = [(x + width / 2, H * i / steps) for i, x in reversed(list(enumerate(xs)))]
    return left + right

# stage key: (base, [(feature, colour, count, size)]) - features: blob, isle (sand then land),
# wave, dot, rect, band, crater, ring
GROUNDS = {
    "1_1": ("#1e5a6e", [("wave", "#3c8296", 90, 70), ("wave", "#8cc8d2", 30, 40)]),
    "1_2": ("#2d6e78", [("wave", "#4b8c96", 60, 60), ("coast", "#d2c896", 1, 420), ("coastland", "#4e8a4a", 1, 300),
                        ("dot", "#3a6e36", 30, 40)]),
    "1_3": ("#23647d", [("wave", "#418aa0", 70, 60), ("isle", "#d8cc98", 6, 170), ("dot", "#2e6a3a", 20, 34)]),
    "1_4": ("#375564", [("wave", "#4f7180", 50, 60), ("pier", "#96968c", 5, 0), ("ship", "#c8c8be", 7, 0)]),
    "1_5": ("#1e465f", [("wave", "#34607a", 60, 60), ("pad", "#78828c", 4, 230), ("dot", "#e6d25a", 24, 12)]),
    "2": ("#46698a", [("blob", "#5f86a6", 14, 160), ("blob", "#dfeaf2", 16, 110), ("dot", "#f5fbff", 40, 14)]),
    "3": ("#967846", [("wave", "#aa8c55", 80, 110), ("blob", "#7c6236", 12, 70), ("dot", "#be9e64", 40, 18)]),
    "4": ("#325f37", [("band", "#2e6e8c", 1, 120), ("dot", "#24502a", 140, 60), ("dot", "#4a8048", 110, 45)]),
    "5": ("#502d28", [("band", "#dc5a28", 1, 70), ("crater", "#32201c", 10, 110), ("dot", "#f0a040", 30, 12)]),
    "6": ("#1e5f64", [("blob", "#2c7c7c", 20, 120), ("blob", "#e07878", 20, 40), ("dot", "#f0d26e", 40, 16)]),
    "7": ("#786e3c", [("rect", "#8c8048", 26, 200), ("rect", "#5e5a30", 14, 160), ("dot", "#a09450", 30, 20)]),
    "8": ("#28506e", [("blob", "#4a7898", 14, 190), ("blob", "#d2ebf5", 12, 120)]),
    "9": ("#14142d", [("rect", "#22224a", 40, 140), ("dot", "#e6cc6a", 90, 8), ("dot", "#8ca0e6", 40, 6)]),
    "10": ("#2d1e4b", [("blob", "#4a2e78", 10, 300), ("blob", "#7a4ab4", 8, 140), ("dot", "#f0e6ff", 90, 6)]),
    "11": ("#788296", [("rect", "#8a94a8", 30, 260), ("rect", "#5a6478", 20, 120), ("dot", "#f0dc96", 40, 10)]),
    "12": ("#806c59", [("band", "#5e4a3a", 1, 160), ("wave", "#957e66", 50, 140), ("crater", "#64503e", 8, 60)]),
    "13": ("#5f696c", [("crater", "#4a5356", 18, 120), ("blob", "#7a8488", 12, 80), ("dot", "#a0afb4", 40, 12)]),
}

def ground(key, W, H):
    base, layers = GROUNDS[key]
    rnd = random.Random(key)
    m = 40  # kept off the top and bottom edges
    d = '<rect x="0" y="0" width="%d" height="%d" fill="%s"/>' % (W, H, base)
    def y(r=0):
        return m + r + rnd.random() * (H - 2 * (m + r))
    for kind, c, n, size in layers:
        for _ in range(n):
            x = rnd.random() * W
            if kind == "wave":
                yy = y(10)
                d += '<path d="M%.0f %.0f q%.0f %.0f %.0f 0" fill="none" stroke="%s" stroke-width="%.0f" stroke-linecap="round"/>' % (
                    x - size, yy, size, -size * 0.35, size * 2, c, max(6, size * 0.12))
            elif kind == "dot":
                d += '<circle cx="%.0f" cy="%.0f" r="%.0f" fill="%s"/>' % (x, y(size), size * (0.6 + 0.4 * rnd.random()), c)
            elif kind == "blob":
                r = size * (0.6 + 0.6 * rnd.random())
                d += '<polygon points="%s" fill="%s"/>' % (pts(blob(rnd, x, y(r), r)), c)
            elif kind == "isle":
                r = size * (0.7 + 0.5 * rnd.random())
                cx, cy = rnd.random() * (W - 2 * r) + r, y(r)
                d += '<polygon points="%s" fill="%s"/>' % (pts(blob(rnd, cx, cy, r)), c)
                d += '<polygon points="%s" fill="#4c8a4a"/>' % pts(blob(rnd, cx, cy, r * 0.7))
            elif kind == "coast":
                d += '<polygon points="%s" fill="%s"/>' % (pts(band(rnd, W, H, W, size / 2, size * 2)), c)
            elif kind == "coastland":
                d += '<polygon points="%s" fill="%s"/>' % (pts(band(rnd, W, H, W, size / 3, size * 2)), c)
            elif kind == "band":
                d += '<polygon points="%s" fill="%s"/>' % (pts(band(rnd, W, H, W * (0.3 + 0.4 * rnd.random()), W * 0.18, size)), c)
            elif kind == "rect":
                w, h = size * (0.5 + rnd.random()), size * (0.4 + rnd.random())
                d += '<rect x="%.0f" y="%.0f" width="%.0f" height="%.0f" fill="%s"/>' % (x - w / 2, y(h / 2) - h / 2, w, h, c)
            elif kind == "crater":
                r = size * (0.5 + 0.7 * rnd.random())
                yy = y(r)
                d += '<circle cx="%.0f" cy="%.0f" r="%.0f" fill="%s"/>' % (x, yy, r, c)
                d += '<circle cx="%.0f" cy="%.0f" r="%.0f" fill="%s"/>' % (x + r * 0.15, yy + r * 0.15, r * 0.7, base)
            elif kind == "pier":
                yy = y(60)
                d += '<rect x="0" y="%.0f" width="%.0f" height="60" fill="%s"/>' % (yy, W * (0.25 + 0.3 * rnd.random()), c)
            elif kind == "ship":
                yy, w = y(120), 60 + 40 * rnd.random()
                d += '<path d="M%.0f %.0f h%.0f v%.0f l%.0f %.0f l%.0f %.0f Z" fill="%s"/>' % (
                    x - w / 2, yy - w, w, w * 1.6, -w / 2, w * 0.6, -w / 2, -w * 0.6, c)
            elif kind == "pad":
                r = size
                cx, yy = W * (0.2 + 0.6 * rnd.random()), y(r)
                hexp = [(cx + r * math.cos(a), yy + r * math.sin(a)) for a in [i * math.pi / 3 for i in range(6)]]
                d += '<polygon points="%s" fill="%s"/><circle cx="%.0f" cy="%.0f" r="%.0f" fill="#5a646e"/>' % (
                    pts(hexp), c, cx, yy, r * 0.45)
    return svg(W, H, d)

def stripe(key, W, H, colour):
    """The cross stripe of a ground: a row of dashes in the stripe's ink, with a darker edge."""
    c = parse(colour)
    d = '<rect x="0" y="%g" width="%d" height="%g" fill="%s"/>' % (H * 0.3, W, H * 0.4, shade(c, 0.7))
    n = 16
    for i in range(n):
        d += '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s"/>' % (
            W * i / n + W / n * 0.1, H * 0.1, W / n * 0.8, H * 0.8, H * 0.3, colour)
    return svg(W, H, d)

# ---- effects: the explosion's fireball, the hit's spark and the gun's muzzle flash
def explosion(w, h):
    cx, cy = w / 2, h / 2
    p = []
    for i in range(16):
        a = 2 * math.pi * i / 16
        rr = (0.48 if i % 2 == 0 else 0.32) * w
        p.append((cx + math.cos(a) * rr, cy + math.sin(a) * rr))
    d = "<defs>%s</defs>" % rad("x", "#ffffff", "#ff7a1a", 0.5, 0.5)
    d += '<polygon points="%s" fill="#ff5a14" stroke="#b42d0a" stroke-width="%g" stroke-linejoin="round"/>' % (pts(p), w * 0.03)
    d += '<circle cx="%g" cy="%g" r="%g" fill="url(#x)"/>' % (cx, cy, w * 0.33)
    d += '<circle cx="%g" cy="%g" r="%g" fill="#fff6b4"/>' % (cx, cy, w * 0.14)
    return svg(w, h, d)

def spark(w, h):
    cx, cy = w / 2, h / 2
    p = []
    for i in range(8):
        a = 2 * math.pi * i / 8 + math.pi / 8
        rr = (0.5 if i % 2 == 0 else 0.2) * w
        p.append((cx + math.cos(a) * rr, cy + math.sin(a) * rr))
    d = "<defs>%s</defs>" % rad("s", "#ffffff", "#ffd23c", 0.5, 0.5)
    d += '<polygon points="%s" fill="url(#s)"/>' % pts(p)
    d += '<circle cx="%g" cy="%g" r="%g" fill="#ffffff"/>' % (cx, cy, w * 0.18)
    return svg(w, h, d)

def muzzle(w, h):
    cx = w / 2
    d = "<defs>%s</defs>" % rad("m", "#ffffff", "#ffb428", 0.5, 0.6)
    d += '<path d="M%g %g Q%g %g %g %g Q%g %g %g %g Z" fill="url(#m)"/>' % (
        cx, 0, w * 1.05, h * 0.75, cx, h, -w * 0.05, h * 0.75, cx, 0)
    d += '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#ffffff"/>' % (cx, h * 0.62, w * 0.2, h * 0.24)
    return svg(w, h, d)

# ---- the title's planet and each stage's land on it
def planet(w, h):
    r = w / 2
    d = "<defs>%s%s</defs>" % (rad("p", "#9ad8ff", "#2a64a0", 0.38, 0.32), rad("a", "#ffffff", "#5ab4ff", 0.5, 0.5))
    d += '<circle cx="%g" cy="%g" r="%g" fill="#5ab4ff" opacity="0.35"/>' % (r, r, r)
    d += '<circle cx="%g" cy="%g" r="%g" fill="url(#p)" stroke="#0c2846" stroke-width="%g"/>' % (r, r, r * 0.94, r * 0.03)
    rnd = random.Random("planet")
    for _ in range(7):
        d += '<polygon points="%s" fill="#ffffff" opacity="0.25"/>' % pts(blob(rnd, r + (rnd.random() - 0.5) * r, r + (rnd.random() - 0.5) * r, r * 0.2, 8, 0.6))
    d += '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#ffffff" opacity="0.35" transform="rotate(-30 %g %g)"/>' % (
        r * 0.62, r * 0.5, r * 0.3, r * 0.14, r * 0.62, r * 0.5)
    return svg(w, h, d)

def land(name, w, h, c):
    col = parse(c)
    rnd = random.Random(name)
    d = '<polygon points="%s" fill="%s" stroke="%s" stroke-width="%g" stroke-linejoin="round"/>' % (
        pts(blob(rnd, w / 2, h / 2, min(w, h) * 0.55, 11, 0.3)), c, shade(col, 0.55), w * 0.04)
    for _ in range(3):
        d += '<polygon points="%s" fill="%s"/>' % (pts(blob(rnd, w * (0.3 + 0.4 * rnd.random()), h * (0.35 + 0.3 * rnd.random()), min(w, h) * 0.14, 7, 0.4)),
                                                   shade(col, 1.35))
    return svg(w, h, d)

def heart(w, h, c):
    col = parse(c)
    d = "<defs>%s</defs>" % rad("h", shade(col, 1.5), c, 0.35, 0.3)
    d += ('<path d="M%g %g C%g %g %g %g %g %g C%g %g %g %g %g %g C%g %g %g %g %g %g C%g %g %g %g %g %g Z" fill="url(#h)" '
          'stroke="%s" stroke-width="%g" stroke-linejoin="round"/>') % (
        w / 2, h * 0.92, w * 0.2, h * 0.7, w * 0.04, h * 0.5, w * 0.06, h * 0.32,
        w * 0.08, h * 0.1, w * 0.4, h * 0.06, w / 2, h * 0.26,
        w * 0.6, h * 0.06, w * 0.92, h * 0.1, w * 0.94, h * 0.32,
        w * 0.96, h * 0.5, w * 0.8, h * 0.7, w / 2, h * 0.92, shade(col, 0.5), w * 0.05)
    d += '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#ffffff" opacity="0.7" transform="rotate(-30 %g %g)"/>' % (
        w * 0.3, h * 0.3, w * 0.1, h * 0.06, w * 0.3, h * 0.3)
    return svg(w, h, d)

def store_bag(w, h, c):
    col = parse(c)
    d = "<defs>%s</defs>" % lin("b", shade(col, 1.5), shade(col, 0.8))
    d += '<path d="M%g %g a%g %g 0 0 1 %g 0" fill="none" stroke="%s" stroke-width="%g"/>' % (
        w * 0.32, h * 0.34, w * 0.18, h * 0.2, w * 0.36, shade(col, 0.45), w * 0.07)
    d += '<path d="M%g %g L%g %g L%g %g L%g %g Z" fill="url(#b)" stroke="%s" stroke-width="%g" stroke-linejoin="round"/>' % (
        w * 0.14, h * 0.32, w * 0.86, h * 0.32, w * 0.94, h * 0.94, w * 0.06, h * 0.94, shade(col, 0.45), w * 0.05)
    d += '<circle cx="%g" cy="%g" r="%g" fill="#ffd700" stroke="#a86a00" stroke-width="%g"/>' % (w / 2, h * 0.62, w * 0.17, w * 0.04)
    d += '<rect x="%g" y="%g" width="%g" height="%g" fill="#a86a00"/>' % (w * 0.47, h * 0.53, w * 0.06, h * 0.18)
    return svg(w, h, d)

def write(kind, name, text):
    os.makedirs(os.path.join(HERE, kind), exist_ok=True)
    with open(os.path.join(HERE, kind, name + ".svg"), "w") as f:
        f.write(text)

PLANE_TINTS = ["5ac8ff", "ff8c5a", "8cff8c", "ffdc5a", "c88cff", "ff78b4", "78ffe6", "e6e6e6", "ffb43c", "a0c8ff",
               "ff5a5a", "beff5a", "5a8cff", "ffffa0", "b4785a", "78b4a0", "ffa0ff", "8c8cff", "c8ffc8", "ffc8c8",
               "64dc78", "dc64dc", "fad282", "82d2fa", "f0783c", "fffafa"]

PLAYER_SHOTS = {"shot_player", "shot_player_power", "shot_pass", "shot_dron", "shot_pod", "shot_trail", "preview_shot",
                "skill_dron_shot", "skill_gun", "special_needle", "skill_lance13", "special_lance", "player_missile",
                "player_missile_aimed", "player_rocket", "special_missile", "shot_bounce", "shot_orbit", "shot_pulse",
                "shot_spin", "skill_shot2", "skill_shot7", "skill_saw", "skill_zapper", "special_orb", "special_core"}
COINS = {"coin", "coin_big", "title_coin", "coin_symbol"}

def main():
    for n, t in enumerate(PLANE_TINTS, 1):
        write("planes", "plane_%02d" % n, plane(n, t))
    write("planes", "title_plane", plane(1, "5ac8ff"))
    write("planes", "plane", plane(1, "5ac8ff"))
    for line in open(sys.argv[1]):
        f = line.split()
        if len(f) != 5: continue
        name, shape, w, h, c = f[0], int(f[1]), float(f[2]) * 100, float(f[3]) * 100, f[4][:6]
        W, H = max(4, int(round(w))), max(4, int(round(h)))
        if name in ENEMY_INKS: write("shots", name, enemy_bullet(name, W, H))
        elif name in PLAYER_SHOTS: write("shots", name, player_shot(W, H, c))
        elif name in COINS: write("items", name, coin(W, H, c))
        elif name == "coin_silver": write("items", name, coin(W, H, c, silver=True))
        elif name == "item_coin": write("items", name, item_coin(W, H, c))
        elif name in ("item_medal", "item_supermedal"): write("items", name, medal(W, H, c, name == "item_supermedal"))
        elif name == "star": write("ui", name, star(W, H, c))
        elif name == "icon_heart": write("ui", name, heart(W, H, c))
        elif name == "icon_store": write("ui", name, store_bag(W, H, c))
        elif name.startswith("ground_block"):
            write("grounds", name, ground(name[len("ground_block_"):] if name != "ground_block" else "1_1", W, H))
        elif name == "ground_low": write("grounds", name, ground("1_1", W, H))
        elif name.startswith("ground_stripe"): write("grounds", name, stripe(name, W, H, c))
        elif name == "fx_explosion": write("effects", name, explosion(W, H))
        elif name == "fx_hit": write("effects", name, spark(W, H))
        elif name == "muzzle_flash": write("effects", name, muzzle(W, H))
        elif name == "title_planet": write("ui", name, planet(W, H))
        elif name.startswith("title_land_"): write("ui", name, land(name, W, H, c))
        elif name.startswith("enemy_") and name not in ("enemy_beam_charge",): write("enemies", name, craft(name, shape, W, H, c, "enemies"))
        elif name.startswith("boss_") and not name.endswith(("_hp", "_glow", "_halo", "_charge")): write("bosses", name, craft(name, shape, W, H, c, "bosses"))
        elif name.startswith("dron_") or name in ("drone", "pet", "skill_escort", "skill_dron15", "skill_dron21", "side_pod", "special_pod"):
            write("drones", name, craft(name, shape, W, H, c, "drones"))

if __name__ == "__main__":
    main()
