#!/usr/bin/env python3
"""Writes the sprites' drawings (content/art/<kind>/<name>.svg). Each drawing's view box is
the sprite's size in hundredths of a world unit, so the picture fills the sprite's box;
the body of each covers the hit circle at its centre, but for the shield and the magnet's
ring, laid over the plane, and the gift's light, laid over the opened box, which leave
their middle clear. Run from anywhere; it rewrites
the files.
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

def ink(c):
    """A table colour (rrggbb) as an SVG ink: without its # the reader draws it grey."""
    return c if c.startswith("#") else "#" + c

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

# A gradient's box is given in percent: the SVG reader takes a bare 0.5 as half a unit of
# the drawing, and the shape would show only the gradient's last colour.
def lin(id_, a, b, vertical=True):
    x2, y2 = ("0%", "100%") if vertical else ("100%", "0%")
    return ('<linearGradient id="%s" x1="0%%" y1="0%%" x2="%s" y2="%s"><stop offset="0" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></linearGradient>' % (id_, x2, y2, a, b))

def rad(id_, a, b, cx=0.4, cy=0.35):
    return ('<radialGradient id="%s" cx="%g%%" cy="%g%%" r="70%%"><stop offset="0" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></radialGradient>' % (id_, cx * 100, cy * 100, a, b))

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
    d = "<defs>%s</defs>" % rad("s", "#fffbe0", ink(c), 0.45, 0.4)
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
            W * i / n + W / n * 0.1, H * 0.1, W / n * 0.8, H * 0.8, H * 0.3, ink(colour))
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
        pts(blob(rnd, w / 2, h / 2, min(w, h) * 0.55, 11, 0.3)), ink(c), shade(col, 0.55), w * 0.04)
    for _ in range(3):
        d += '<polygon points="%s" fill="%s"/>' % (pts(blob(rnd, w * (0.3 + 0.4 * rnd.random()), h * (0.35 + 0.3 * rnd.random()), min(w, h) * 0.14, 7, 0.4)),
                                                   shade(col, 1.35))
    return svg(w, h, d)

def heart(w, h, c):
    col = parse(c)
    d = "<defs>%s</defs>" % rad("h", shade(col, 1.5), ink(c), 0.35, 0.3)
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

# ---- the title's free-coin gift and the result's first-clear badge
def bow(w, h, cx, cy, gold, dark):
    """Two loops and their tails tied in a knot at (cx, cy)."""
    d = ""
    for side in (-1, 1):
        d += '<path d="M%g %g L%g %g L%g %g Z" fill="%s" stroke="%s" stroke-width="%g" stroke-linejoin="round"/>' % (
            cx, cy, cx + side * w * 0.13, cy + h * 0.2, cx + side * w * 0.04, cy + h * 0.18, gold, dark, w * 0.012)
        d += ('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="url(#bw)" stroke="%s" stroke-width="%g" '
              'transform="rotate(%g %g %g)"/>') % (cx + side * w * 0.12, cy - h * 0.06, w * 0.13, h * 0.075, dark, w * 0.015,
                                                  side * -25, cx + side * w * 0.12, cy - h * 0.06)
        d += '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s" transform="rotate(%g %g %g)"/>' % (
            cx + side * w * 0.12, cy - h * 0.06, w * 0.05, h * 0.025, dark, side * -25, cx + side * w * 0.12, cy - h * 0.06)
    d += '<circle cx="%g" cy="%g" r="%g" fill="%s" stroke="%s" stroke-width="%g"/>' % (cx, cy - h * 0.02, w * 0.05, gold, dark, w * 0.012)
    return d

GIFT_RED, GIFT_GOLD, GIFT_DARK = (210, 50, 70), "#ffd24a", "#8a5a00"

def gift_body(w, h, top):
    """The box's body from `top` down, a ribbon down its front."""
    red = GIFT_RED
    d = '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="url(#bx)" stroke="%s" stroke-width="%g"/>' % (
        w * 0.16, top, w * 0.68, h * 0.94 - top, w * 0.03, shade(red, 0.45), w * 0.015)
    d += '<rect x="%g" y="%g" width="%g" height="%g" fill="url(#rb)" stroke="%s" stroke-width="%g"/>' % (
        w * 0.44, top, w * 0.12, h * 0.94 - top, GIFT_DARK, w * 0.008)
    d += '<rect x="%g" y="%g" width="%g" height="%g" fill="%s" opacity="0.35"/>' % (w * 0.19, top + h * 0.03, w * 0.05, h * 0.94 - top - h * 0.07, "#ffffff")
    return d

def gift_defs():
    red = GIFT_RED
    return "<defs>%s%s%s</defs>" % (lin("bx", shade(red, 1.35), shade(red, 0.75), vertical=False),
                                     lin("rb", "#fff3b0", "#e0a020", vertical=False), rad("bw", "#fff6c0", "#e8a418", 0.4, 0.35))

def gift_lid(w, h, y):
    red = GIFT_RED
    d = '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="url(#bx)" stroke="%s" stroke-width="%g"/>' % (
        w * 0.12, y, w * 0.76, h * 0.13, w * 0.025, shade(red, 0.45), w * 0.015)
    d += '<rect x="%g" y="%g" width="%g" height="%g" fill="url(#rb)" stroke="%s" stroke-width="%g"/>' % (
        w * 0.44, y, w * 0.12, h * 0.13, GIFT_DARK, w * 0.008)
    return d

def gift_box(w, h, c):
    """The gift shut: a red box, its lid, a gold ribbon round it and a bow on top."""
    d = gift_defs() + gift_body(w, h, h * 0.45) + gift_lid(w, h, h * 0.34)
    d += bow(w, h, w / 2, h * 0.3, GIFT_GOLD, GIFT_DARK)
    return svg(w, h, d)

def gift_box_open(w, h, c):
    """The gift opened: its lid thrown back, light and coins pouring out of it."""
    d = gift_defs()
    d = d.replace("</defs>", rgrad("lt", [(0, "#ffffff", 1), (0.35, "#fff4a0", 0.8), (1, "#ffd24a", 0)], 0.5, 1, 0.9) + "</defs>")
    # the light fanning out of the opening
    d += '<polygon points="%s" fill="url(#lt)"/>' % pts([(w * 0.2, h * 0.47), (w * 0.02, h * 0.02), (w * 0.98, h * 0.02), (w * 0.8, h * 0.47)])
    for x, y, r in ((0.56, 0.24, 0.085), (0.4, 0.32, 0.07), (0.73, 0.31, 0.075), (0.5, 0.1, 0.06), (0.68, 0.13, 0.065)):
        d += '<circle cx="%g" cy="%g" r="%g" fill="#ffd700" stroke="#a86a00" stroke-width="%g"/>' % (w * x, h * y, w * r, w * 0.012)
        d += '<rect x="%g" y="%g" width="%g" height="%g" fill="#a86a00"/>' % (w * (x - r * 0.15), h * y - w * r * 0.5, w * r * 0.3, w * r)
        d += '<circle cx="%g" cy="%g" r="%g" fill="#ffffff" opacity="0.8"/>' % (w * (x - r * 0.4), h * y - w * r * 0.4, w * r * 0.22)
    for x, y in ((0.2, 0.14), (0.8, 0.16), (0.5, 0.36)):
        d += '<polygon points="%s" fill="#ffffff"/>' % pts(ray_star(w * x, h * y, w * 0.012, w * 0.05, 4, 0, 0.35))
    d += gift_body(w, h, h * 0.47)
    # the lid, tossed up to the left, its bow still on it
    d += '<g transform="translate(%g %g) rotate(-24) scale(0.62) translate(%g %g)">%s</g>' % (
        w * 0.2, h * 0.22, -w * 0.5, -h * 0.36, gift_lid(w, h, h * 0.36) + bow(w, h, w / 2, h * 0.32, GIFT_GOLD, GIFT_DARK))
    return svg(w, h, d)

def gift_shine(w, h, c):
    """The coins' light over the opened gift: gold rays and a glowing ring round it, the
    middle clear so the box and its coins show through."""
    cx, cy, r = w / 2, h / 2, min(w, h) / 2
    d = "<defs>%s%s</defs>" % (
        rgrad("ring", [(0, "#fff2a0", 0), (0.55, "#fff2a0", 0), (0.78, "#ffe070", 0.55), (1, "#ffc830", 0)], user=True, cx=cx, cy=cy, r=r),
        rgrad("ry", [(0, "#fffbe0", 0), (0.5, "#fffbe0", 0), (0.62, "#fff6c0", 0.95), (0.9, "#ffd84a", 0.85), (1, "#ffb400", 0.6)],
              user=True, cx=cx, cy=cy, r=r))
    d += '<circle cx="%g" cy="%g" r="%g" fill="url(#ring)"/>' % (cx, cy, r)
    d += '<polygon points="%s" fill="url(#ry)"/>' % pts(ray_star(cx, cy, r * 0.5, r * 0.99, 12, 0, 0.07))
    for k in range(6):
        a = 2 * math.pi * (k + 0.5) / 6
        d += '<polygon points="%s" fill="#ffffff"/>' % pts(ray_star(cx + math.cos(a) * r * 0.72, cy + math.sin(a) * r * 0.72, r * 0.02, r * 0.09, 4, 0, 0.35))
    return svg(w, h, d)

# A finger pointing down at what to press (the tutorial's helps).
def finger(w, h, c):
    d = "<defs>%s</defs>" % lin("fg", "#ffe9cf", "#f0b98a", vertical=False)
    ink_ = "#7a4a24"
    # the hand from above, its forefinger reaching down to the bottom edge
    d += '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="url(#fg)" stroke="%s" stroke-width="%g"/>' % (
        w * 0.2, h * 0.06, w * 0.62, h * 0.46, w * 0.14, ink_, w * 0.04)
    d += '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="url(#fg)" stroke="%s" stroke-width="%g"/>' % (
        w * 0.39, h * 0.3, w * 0.22, h * 0.66, w * 0.11, ink_, w * 0.04)
    for x in (0.24, 0.62):
        d += '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="url(#fg)" stroke="%s" stroke-width="%g"/>' % (
            w * x, h * 0.34, w * 0.16, h * 0.3, w * 0.08, ink_, w * 0.035)
    d += '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#ffffff" opacity="0.6"/>' % (w * 0.5, h * 0.86, w * 0.06, h * 0.05)
    d += '<rect x="%g" y="%g" width="%g" height="%g" fill="#3c8cdc" stroke="%s" stroke-width="%g"/>' % (
        w * 0.22, h * 0.0, w * 0.58, h * 0.1, ink_, w * 0.03)
    return svg(w, h, d)

def first_clear(w, h, c):
    """The result's mark of a first clear won before (its row greyed, no bonus this time):
    a silver rosette stamped with a tick, two grey ribbon tails under it."""
    cx, cy, r = w / 2, h * 0.42, min(w, h) * 0.4
    rim = "#3c3c46"
    d = "<defs>%s</defs>" % rad("fc", "#f4f4f8", "#8c8c96", 0.4, 0.35)
    for side in (-1, 1):
        d += '<polygon points="%s" fill="%s" stroke="%s" stroke-width="%g" stroke-linejoin="round"/>' % (
            pts([(cx + side * w * 0.06, cy), (cx + side * w * 0.34, h * 0.98), (cx + side * w * 0.2, h * 0.88),
                 (cx + side * w * 0.06, h * 0.98)]), "#7a7a86" if side < 0 else "#9a9aa6", rim, w * 0.03)
    d += '<polygon points="%s" fill="url(#fc)" stroke="%s" stroke-width="%g" stroke-linejoin="round"/>' % (
        pts(ray_star(cx, cy, r * 0.86, r, 14, 0, 0.11)), rim, w * 0.03)
    d += '<circle cx="%g" cy="%g" r="%g" fill="none" stroke="%s" stroke-width="%g"/>' % (cx, cy, r * 0.68, rim, w * 0.025)
    d += '<path d="M%g %g L%g %g L%g %g" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round" stroke-linejoin="round"/>' % (
        cx - r * 0.38, cy + r * 0.02, cx - r * 0.08, cy + r * 0.32, cx + r * 0.42, cy - r * 0.3, "#ffffff", w * 0.1)
    d += '<path d="M%g %g L%g %g L%g %g" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round" stroke-linejoin="round"/>' % (
        cx - r * 0.38, cy + r * 0.02, cx - r * 0.08, cy + r * 0.32, cx + r * 0.42, cy - r * 0.3, "#50505a", w * 0.05)
    return svg(w, h, d)

# ---- beams: the glow across a beam's width, laid along its line from end to end (the
# picture is stretched along the segment, so it does not change down its length).
BEAMS = {"enemy_beam": ("#ff5a1e", "#ffb060", "#fff6e6"), "boss_beam": ("#e628b4", "#ff90e6", "#fff0fa")}

def beam(name, w, h):
    edge, glow_, core = BEAMS[name]
    spec = [(0, edge, 0), (0.12, edge, 0.25), (0.3, glow_, 0.7), (0.42, core, 1), (0.58, core, 1), (0.7, glow_, 0.7),
            (0.88, edge, 0.25), (1, edge, 0)]
    d = "<defs>%s</defs>" % lgrad("bm", spec, 0, 0, 1, 0)
    d += '<rect x="0" y="0" width="%g" height="%g" fill="url(#bm)"/>' % (w, h)
    d += '<rect x="%g" y="0" width="%g" height="%g" fill="#ffffff"/>' % (w * 0.46, w * 0.08, h)
    return svg(w, h, d)

# ---- light: glows, flashes, rings and fields. What is see-through light fades out by its
# stops' opacity, so it lightens what is under it; the painter adds only the sprite's tint.
def stops(spec):
    return "".join('<stop offset="%g" stop-color="%s" stop-opacity="%g"/>' % s for s in spec)

def rgrad(id_, spec, cx=0.5, cy=0.5, r=0.5, user=False):
    """A radial gradient over the shape's box, or with `user` in the drawing's own units
    (one light shared by several shapes)."""
    if user:
        return '<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%g" cy="%g" r="%g">%s</radialGradient>' % (
            id_, cx, cy, r, stops(spec))
    return '<radialGradient id="%s" cx="%g%%" cy="%g%%" r="%g%%">%s</radialGradient>' % (id_, cx * 100, cy * 100, r * 100, stops(spec))

def lgrad(id_, spec, x1=0, y1=0, x2=0, y2=1):
    return '<linearGradient id="%s" x1="%g%%" y1="%g%%" x2="%g%%" y2="%g%%">%s</linearGradient>' % (
        id_, x1 * 100, y1 * 100, x2 * 100, y2 * 100, stops(spec))

def light_of(c, k=1.45):
    return shade(parse(c), k)

def glow(w, h, c, core="#ffffff", mid=None, hot=0.95, spread=0.5, edge=0.0):
    """A soft light: white-hot at the middle, the colour around it, gone at the rim."""
    mid = mid or light_of(c, 1.3)
    c = ink(c)
    return rgrad("gl", [(0, core, hot), (0.22, mid, min(1, hot * 0.85)), (spread, c, 0.45), (1, c, edge)])

def ray_star(cx, cy, r_in, r_out, n, turn=0.0, thin=0.12):
    p = []
    for i in range(n):
        a = 2 * math.pi * i / n + turn
        for da, rr in ((-thin, r_in), (0, r_out), (thin, r_in)):
            p.append((cx + math.cos(a + da) * rr, cy + math.sin(a + da) * rr))
    return p

def charge(w, h, c, rays=6, ring=True):
    """A charge gathering at a muzzle: a white core, its colour round it, sparks coming in."""
    cx, cy, r = w / 2, h / 2, min(w, h) / 2
    col = light_of(c, 1.2)
    d = "<defs>%s%s</defs>" % (glow(w, h, c, spread=0.55), rgrad("st", [(0, "#ffffff", 0.9), (1, col, 0)]))
    d += '<circle cx="%g" cy="%g" r="%g" fill="url(#gl)"/>' % (cx, cy, r)
    d += '<polygon points="%s" fill="url(#st)"/>' % pts(ray_star(cx, cy, r * 0.2, r * 0.98, rays, math.pi / rays, 0.16))
    if ring:
        d += '<circle cx="%g" cy="%g" r="%g" fill="none" stroke="%s" stroke-width="%g" stroke-opacity="0.55"/>' % (
            cx, cy, r * 0.68, col, max(1, r * 0.07))
    for i in range(rays):
        a = 2 * math.pi * i / rays
        d += '<circle cx="%g" cy="%g" r="%g" fill="#ffffff" fill-opacity="0.8"/>' % (
            cx + math.cos(a) * r * 0.8, cy + math.sin(a) * r * 0.8, max(0.8, r * 0.06))
    d += '<circle cx="%g" cy="%g" r="%g" fill="#ffffff"/>' % (cx, cy, r * 0.18)
    return svg(w, h, d)

def halo(w, h, c, spokes=16):
    """A boss's halo: a ring of light round the body with spokes, faint inside."""
    cx, cy, r = w / 2, h / 2, min(w, h) / 2
    col, pale = light_of(c, 1.0), light_of(c, 1.5)
    d = "<defs>%s%s</defs>" % (
        rgrad("h", [(0, pale, 0.6), (0.45, col, 0.3), (0.72, pale, 0.75), (0.82, col, 0.4), (1, col, 0)]),
        rgrad("s", [(0, pale, 0), (0.5, pale, 0.2), (0.8, "#ffffff", 0.55), (1, pale, 0)]))
    d += '<polygon points="%s" fill="url(#s)"/>' % pts(ray_star(cx, cy, r * 0.5, r, spokes, 0, 0.05))
    d += '<circle cx="%g" cy="%g" r="%g" fill="url(#h)"/>' % (cx, cy, r)
    d += '<circle cx="%g" cy="%g" r="%g" fill="none" stroke="#ffffff" stroke-width="%g" stroke-opacity="0.6"/>' % (
        cx, cy, r * 0.72, r * 0.025)
    for i in range(spokes // 2):
        a = 2 * math.pi * i / (spokes // 2) + math.pi / spokes
        d += '<circle cx="%g" cy="%g" r="%g" fill="#ffffff" fill-opacity="0.75"/>' % (
            cx + math.cos(a) * r * 0.72, cy + math.sin(a) * r * 0.72, r * 0.035)
    return svg(w, h, d)

def sun_glow(w, h, c):
    """A big glow behind a boss: a corona with long soft rays."""
    cx, cy, r = w / 2, h / 2, min(w, h) / 2
    col = light_of(c, 1.0)
    d = "<defs>%s%s</defs>" % (glow(w, h, col, mid=light_of(c, 1.4), hot=0.9, spread=0.45),
                               rgrad("r", [(0, "#ffffff", 0.7), (0.6, col, 0.3), (1, col, 0)]))
    d += '<polygon points="%s" fill="url(#r)"/>' % pts(ray_star(cx, cy, r * 0.35, r, 12, 0, 0.09))
    d += '<polygon points="%s" fill="url(#r)"/>' % pts(ray_star(cx, cy, r * 0.3, r * 0.75, 12, math.pi / 12, 0.07))
    d += '<circle cx="%g" cy="%g" r="%g" fill="url(#gl)"/>' % (cx, cy, r)
    return svg(w, h, d)

def core_glow(w, h, c):
    """The last boss's core lit up: rings of its light pulsing out from a white heart."""
    cx, cy, r = w / 2, h / 2, min(w, h) / 2
    col, pale = light_of(c, 1.0), light_of(c, 1.4)
    d = "<defs>%s</defs>" % glow(w, h, col, mid=pale, spread=0.4)
    d += '<circle cx="%g" cy="%g" r="%g" fill="url(#gl)"/>' % (cx, cy, r)
    for k, o in ((0.5, 0.6), (0.7, 0.4), (0.88, 0.22)):
        d += '<circle cx="%g" cy="%g" r="%g" fill="none" stroke="%s" stroke-width="%g" stroke-opacity="%g"/>' % (
            cx, cy, r * k, pale, r * 0.04, o)
    d += '<polygon points="%s" fill="#ffffff" fill-opacity="0.85"/>' % pts(ray_star(cx, cy, r * 0.1, r * 0.42, 4, 0, 0.3))
    d += '<circle cx="%g" cy="%g" r="%g" fill="#ffffff"/>' % (cx, cy, r * 0.12)
    return svg(w, h, d)

def bomb_flash(w, h):
    """The bomb's flash over the field: a white burst, uneven rays and a soft shock ring."""
    rnd = random.Random("bomb_flash")
    cx, cy, r = w / 2, h / 2, min(w, h) / 2
    d = "<defs>%s%s%s</defs>" % (
        rgrad("f", [(0, "#ffffff", 0.95), (0.25, "#fffbe6", 0.8), (0.55, "#ffe6a0", 0.4), (0.85, "#ffc864", 0.12), (1, "#ffc864", 0)]),
        rgrad("r", [(0, "#ffffff", 0.8), (0.6, "#fff0c0", 0.3), (1, "#fff0c0", 0)], cx, cy, r, user=True),
        rgrad("w", [(0, "#fff6d2", 0), (0.72, "#fff6d2", 0), (0.82, "#ffffff", 0.4), (0.92, "#fff6d2", 0)]))
    for i in range(11):
        a = 2 * math.pi * (i + rnd.random() * 0.6) / 11
        far, half = r * (0.6 + 0.4 * rnd.random()), 0.04 + 0.05 * rnd.random()
        d += '<polygon points="%s" fill="url(#r)"/>' % pts([(cx, cy), (cx + math.cos(a - half) * far, cy + math.sin(a - half) * far),
                                                            (cx + math.cos(a + half) * far, cy + math.sin(a + half) * far)])
    d += '<circle cx="%g" cy="%g" r="%g" fill="url(#f)"/>' % (cx, cy, r)
    d += '<circle cx="%g" cy="%g" r="%g" fill="url(#w)"/>' % (cx, cy, r)
    return svg(w, h, d)

def bomb_column(w, h):
    """Plane 25's bomb: a column of light up the plane's line, brightest at its heart."""
    d = "<defs>%s%s</defs>" % (
        lgrad("c", [(0, "#ffc864", 0), (0.2, "#ffe6a0", 0.35), (0.38, "#fff6d2", 0.75), (0.5, "#ffffff", 0.95),
                    (0.62, "#fff6d2", 0.75), (0.8, "#ffe6a0", 0.35), (1, "#ffc864", 0)], 0, 0, 1, 0),
        lgrad("e", [(0, "#ffffff", 0), (0.04, "#ffffff", 1), (0.96, "#ffffff", 1), (1, "#ffffff", 0)]))
    d += '<rect x="0" y="0" width="%g" height="%g" fill="url(#c)"/>' % (w, h)
    d += '<rect x="%g" y="0" width="%g" height="%g" rx="%g" fill="#ffffff" fill-opacity="0.7"/>' % (w * 0.42, w * 0.16, h, w * 0.08)
    # rings of force climbing the column
    n = 12
    for i in range(n):
        y = h * (i + 0.5) / n
        d += '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="none" stroke="#fff6d2" stroke-width="%g" stroke-opacity="0.4"/>' % (
            w / 2, y, w * 0.42, w * 0.12, w * 0.04)
    return svg(w, h, d)

def ring_field(w, h, c, clear=True):
    """A ring of light that a plane sits inside (the magnet's pull): clear in the middle so
    the plane shows, rings and field lines toward the middle."""
    cx, cy, r = w / 2, h / 2, min(w, h) / 2
    col, pale = light_of(c, 1.0), light_of(c, 1.5)
    d = "<defs>%s</defs>" % rgrad("m", [(0, col, 0), (0.45, col, 0.05), (0.78, pale, 0.35), (0.9, "#ffffff", 0.7), (1, col, 0)])
    d += '<circle cx="%g" cy="%g" r="%g" fill="url(#m)"/>' % (cx, cy, r)
    for k, o in ((0.62, 0.45), (0.46, 0.3)):
        d += '<circle cx="%g" cy="%g" r="%g" fill="none" stroke="%s" stroke-width="%g" stroke-opacity="%g" stroke-dasharray="%g %g"/>' % (
            cx, cy, r * k, pale, r * 0.03, o, r * 0.12, r * 0.1)
    # arrows pointing in: coins are drawn toward the plane
    for i in range(8):
        a = 2 * math.pi * i / 8 + math.pi / 8
        ux, uy = math.cos(a), math.sin(a)
        tip = (cx + ux * r * 0.7, cy + uy * r * 0.7)
        l = (cx + ux * r * 0.8 - uy * r * 0.06, cy + uy * r * 0.8 + ux * r * 0.06)
        rr = (cx + ux * r * 0.8 + uy * r * 0.06, cy + uy * r * 0.8 - ux * r * 0.06)
        d += '<polygon points="%s" fill="#ffffff" fill-opacity="0.75"/>' % pts([tip, l, rr])
    return svg(w, h, d)

def shield_bubble(w, h, c):
    """The plane's shield: a translucent bubble, clear at the middle, its rim lit, a shine on top."""
    cx, cy, r = w / 2, h / 2, min(w, h) / 2
    col, pale = light_of(c, 1.0), light_of(c, 1.4)
    d = "<defs>%s%s</defs>" % (
        rgrad("b", [(0, col, 0.08), (0.6, col, 0.16), (0.86, pale, 0.5), (0.95, "#ffffff", 0.85), (1, pale, 0.2)]),
        rgrad("s", [(0, "#ffffff", 0.8), (1, "#ffffff", 0)]))
    d += '<circle cx="%g" cy="%g" r="%g" fill="url(#b)"/>' % (cx, cy, r * 0.98)
    # a faint honeycomb on the skin, only toward the rim
    for i in range(12):
        a = 2 * math.pi * i / 12
        x, y = cx + math.cos(a) * r * 0.8, cy + math.sin(a) * r * 0.8
        hexp = [(x + r * 0.09 * math.cos(b), y + r * 0.09 * math.sin(b)) for b in [k * math.pi / 3 + a for k in range(6)]]
        d += '<polygon points="%s" fill="none" stroke="%s" stroke-width="%g" stroke-opacity="0.35"/>' % (pts(hexp), pale, r * 0.02)
    d += '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="url(#s)" transform="rotate(-35 %g %g)"/>' % (
        cx - r * 0.38, cy - r * 0.45, r * 0.32, r * 0.14, cx - r * 0.38, cy - r * 0.45)
    d += '<path d="M%g %g A%g %g 0 0 0 %g %g" fill="none" stroke="#ffffff" stroke-width="%g" stroke-opacity="0.5" stroke-linecap="round"/>' % (
        cx + r * 0.55, cy + r * 0.6, r * 0.82, r * 0.82, cx + r * 0.8, cy + r * 0.2, r * 0.05)
    return svg(w, h, d)

def hangar_ring(w, h, c):
    """The upgrade mark under the hangar's plane: a lit pad with arrows climbing round it."""
    cx, cy, r = w / 2, h / 2, min(w, h) / 2
    d = "<defs>%s</defs>" % rgrad("p", [(0, "#ffffff", 0.6), (0.5, "#fff6c8", 0.3), (0.8, "#ffe678", 0.55), (0.9, "#ffffff", 0.8), (1, "#ffe678", 0)])
    d += '<circle cx="%g" cy="%g" r="%g" fill="url(#p)"/>' % (cx, cy, r)
    d += '<circle cx="%g" cy="%g" r="%g" fill="none" stroke="#ffffff" stroke-width="%g" stroke-opacity="0.5" stroke-dasharray="%g %g"/>' % (
        cx, cy, r * 0.62, r * 0.03, r * 0.16, r * 0.1)
    for i in range(6):
        a = 2 * math.pi * i / 6 - math.pi / 2
        x, y = cx + math.cos(a) * r * 0.78, cy + math.sin(a) * r * 0.78
        s = r * 0.09
        d += '<polygon points="%s" fill="#fff0a0" fill-opacity="0.9"/>' % pts([(x, y - s), (x + s, y + s * 0.3), (x + s * 0.35, y + s * 0.3),
                                                                               (x + s * 0.35, y + s), (x - s * 0.35, y + s), (x - s * 0.35, y + s * 0.3), (x - s, y + s * 0.3)])
    return svg(w, h, d)

def wing_light(w, h, c):
    """The wing buff: two swept wings of gold light from the plane's middle."""
    cx, cy = w / 2, h / 2
    col, pale = light_of(c, 1.0), light_of(c, 1.5)
    d = "<defs>%s%s</defs>" % (lgrad("l", [(0, col, 0), (0.55, pale, 0.7), (1, "#ffffff", 0.95)], 0, 0, 1, 0),
                               lgrad("r", [(0, "#ffffff", 0.95), (0.45, pale, 0.7), (1, col, 0)], 0, 0, 1, 0))
    for side, g in ((-1, "l"), (1, "r")):
        x = lambda k: cx + side * w * k
        body = [(x(0.02), cy - h * 0.18), (x(0.25), cy - h * 0.42), (x(0.5), cy - h * 0.46), (x(0.49), cy - h * 0.2),
                (x(0.36), cy + h * 0.05), (x(0.42), cy + h * 0.12), (x(0.24), cy + h * 0.22), (x(0.3), cy + h * 0.3),
                (x(0.1), cy + h * 0.34), (x(0.02), cy + h * 0.3)]
        d += '<polygon points="%s" fill="url(#%s)" stroke="#ffffff" stroke-width="%g" stroke-opacity="0.5" stroke-linejoin="round"/>' % (
            pts(body), g, h * 0.03)
        for k in (0.18, 0.32):
            d += '<path d="M%g %g L%g %g" stroke="#ffffff" stroke-width="%g" stroke-opacity="0.55"/>' % (
                x(0.04), cy, x(k + 0.14), cy - h * 0.3, h * 0.03)
    d += '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#ffffff" fill-opacity="0.9"/>' % (cx, cy, w * 0.05, h * 0.3)
    return svg(w, h, d)

def slow_field(w, h, c):
    """Plane 16's slowing field: a faint dome of its colour, a lit rim, ripples, and a clock's
    hands at the middle where the field was set down."""
    cx, cy, r = w / 2, h / 2, min(w, h) / 2
    col, pale = light_of(c, 1.0), light_of(c, 1.5)
    d = "<defs>%s%s</defs>" % (
        rgrad("f", [(0, pale, 0.3), (0.6, col, 0.16), (0.9, pale, 0.4), (0.97, "#ffffff", 0.7), (1, pale, 0)]),
        rgrad("c", [(0, "#ffffff", 0.95), (0.6, pale, 0.75), (1, pale, 0)]))
    d += '<circle cx="%g" cy="%g" r="%g" fill="url(#f)"/>' % (cx, cy, r)
    for k in (0.35, 0.55, 0.75):
        d += '<circle cx="%g" cy="%g" r="%g" fill="none" stroke="%s" stroke-width="%g" stroke-opacity="0.3" stroke-dasharray="%g %g"/>' % (
            cx, cy, r * k, pale, r * 0.012, r * 0.08, r * 0.05)
    d += '<circle cx="%g" cy="%g" r="%g" fill="url(#c)"/>' % (cx, cy, r * 0.16)
    d += '<circle cx="%g" cy="%g" r="%g" fill="none" stroke="#ffffff" stroke-width="%g" stroke-opacity="0.8"/>' % (cx, cy, r * 0.11, r * 0.015)
    d += '<path d="M%g %g L%g %g L%g %g" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round" stroke-linejoin="round"/>' % (
        cx, cy - r * 0.08, cx, cy, cx + r * 0.06, cy + r * 0.03, shade(parse(c), 0.5), r * 0.018)
    return svg(w, h, d)

def red_warning(w, h, c):
    """The zapper's end: a red glow pulsing round it."""
    cx, cy, r = w / 2, h / 2, min(w, h) / 2
    d = "<defs>%s</defs>" % rgrad("g", [(0, "#ffd2d2", 0.75), (0.35, "#ff5050", 0.6), (0.7, "#ff2828", 0.35), (1, "#ff2828", 0)])
    d += '<circle cx="%g" cy="%g" r="%g" fill="url(#g)"/>' % (cx, cy, r)
    d += '<circle cx="%g" cy="%g" r="%g" fill="none" stroke="#ff7878" stroke-width="%g" stroke-opacity="0.7"/>' % (cx, cy, r * 0.72, r * 0.06)
    d += '<circle cx="%g" cy="%g" r="%g" fill="none" stroke="#ffb4b4" stroke-width="%g" stroke-opacity="0.45"/>' % (cx, cy, r * 0.9, r * 0.03)
    return svg(w, h, d)

def cancel_pop(w, h, c):
    """An enemy shot wiped out: a cyan pop, a ring and a four-point glint."""
    cx, cy, r = w / 2, h / 2, min(w, h) / 2
    col = light_of(c, 1.0)
    d = "<defs>%s</defs>" % rgrad("p", [(0, "#ffffff", 1), (0.35, col, 0.7), (1, col, 0)])
    d += '<circle cx="%g" cy="%g" r="%g" fill="url(#p)"/>' % (cx, cy, r)
    d += '<circle cx="%g" cy="%g" r="%g" fill="none" stroke="%s" stroke-width="%g" stroke-opacity="0.8"/>' % (cx, cy, r * 0.75, col, r * 0.12)
    d += '<polygon points="%s" fill="#ffffff"/>' % pts(ray_star(cx, cy, r * 0.12, r * 0.95, 4, 0, 0.35))
    return svg(w, h, d)

def cancel_shot(w, h, c):
    """The cancelling shot: a cool orb with a bright heart inside a turning ring."""
    cx, cy, r = w / 2, h / 2, min(w, h) / 2
    col, dark = light_of(c, 1.0), shade(parse(c), 0.45)
    d = "<defs>%s%s</defs>" % (rgrad("o", [(0, "#ffffff", 1), (0.45, col, 0.95), (0.8, hue(parse(c), 0.05, 0.8, 0.55), 0.8), (1, col, 0.2)]),
                               rgrad("h", [(0, col, 0.5), (1, col, 0)]))
    d += '<circle cx="%g" cy="%g" r="%g" fill="url(#h)"/>' % (cx, cy, r)
    d += '<circle cx="%g" cy="%g" r="%g" fill="url(#o)" stroke="%s" stroke-width="%g"/>' % (cx, cy, r * 0.62, dark, r * 0.06)
    for i in range(3):
        a = 2 * math.pi * i / 3
        d += '<path d="M%g %g A%g %g 0 0 1 %g %g" fill="none" stroke="#ffffff" stroke-width="%g" stroke-linecap="round" stroke-opacity="0.85"/>' % (
            cx + math.cos(a) * r * 0.82, cy + math.sin(a) * r * 0.82, r * 0.82, r * 0.82,
            cx + math.cos(a + 1.2) * r * 0.82, cy + math.sin(a + 1.2) * r * 0.82, r * 0.1)
    return svg(w, h, d)

def bounce_hit(w, h, c):
    """The bouncing shot after it glanced off: a white-hot ball with a flash round it."""
    cx, cy, r = w / 2, h / 2, min(w, h) / 2
    d = "<defs>%s</defs>" % rgrad("b", [(0, "#ffffff", 1), (0.5, "#dcf0ff", 0.95), (0.75, "#78c8ff", 0.6), (1, "#78c8ff", 0)])
    d += '<polygon points="%s" fill="#c8ecff" fill-opacity="0.7"/>' % pts(ray_star(cx, cy, r * 0.35, r, 8, 0, 0.2))
    d += '<circle cx="%g" cy="%g" r="%g" fill="url(#b)"/>' % (cx, cy, r * 0.8)
    d += '<circle cx="%g" cy="%g" r="%g" fill="#ffffff"/>' % (cx, cy, r * 0.3)
    return svg(w, h, d)

def rain(w, h, c):
    """The title's rain over the planet: a thin veil and slanted streaks."""
    rnd = random.Random("rain")
    col, pale = light_of(c, 1.0), light_of(c, 1.4)
    d = "<defs>%s%s</defs>" % (
        rgrad("v", [(0, col, 0.14), (0.7, col, 0.08), (1, col, 0)]),
        lgrad("s", [(0, pale, 0), (1, "#ffffff", 0.85)]))
    d += '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="url(#v)"/>' % (w / 2, h / 2, w / 2, h / 2)
    dx, dy = -0.25, 1.0
    streaks = [(w / 2 + 0.25 * 30, h / 2 - 30, 36)]  # one through the middle, lit there
    for _ in range(110):
        x, y = rnd.random() * w, rnd.random() * h
        if ((x - w / 2) / (w / 2)) ** 2 + ((y - h / 2) / (h / 2)) ** 2 > 0.9: continue
        streaks.append((x, y, 14 + rnd.random() * 26))
    for x, y, l in streaks:
        d += '<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="url(#s)" stroke-width="4" stroke-linecap="round"/>' % (
            x, y, x + dx * l, y + dy * l)
    return svg(w, h, d)

# ---- fire and explosions
def flame_path(x, base, fw, fh, lean):
    """A tongue of flame standing on `base`, `fw` wide and `fh` tall, its tip leaning."""
    tx, ty = x + lean, base - fh
    return ("M%.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (
        x - fw / 2, base, x - fw * 0.6, base - fh * 0.45, tx - fw * 0.15, ty + fh * 0.35, tx, ty,
        tx + fw * 0.2, ty + fh * 0.4, x + fw * 0.65, base - fh * 0.4, x + fw / 2, base,
        x, base + fw * 0.3, x - fw / 2, base))

def fire(name, w, h, c):
    """A part on fire: a bed of embers glowing on the wreck, tongues of flame of every size
    leaning with the draught, hotter ones inside, and smoke drifting off their tips."""
    rnd = random.Random(name)
    col = parse(c)
    outer, inner = hexc(*col), light_of(c, 1.55)
    deep = shade(col, 0.6)
    d = "<defs>%s%s%s%s</defs>" % (
        rgrad("g", [(0, inner, 0.8), (0.5, outer, 0.45), (1, outer, 0)]),
        lgrad("o", [(0, deep, 0), (0.4, outer, 0.85), (0.8, inner, 0.95), (1, outer, 0.6)]),
        lgrad("i", [(0, "#ffdc64", 0), (0.45, "#ffe68c", 0.9), (1, "#fffae6", 1)]),
        rgrad("k", [(0, "#3c3232", 0.4), (1, "#3c3232", 0)]))
    for _ in range(4):
        d += '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="url(#k)"/>' % (
            w * (0.2 + 0.6 * rnd.random()), h * (0.1 + 0.2 * rnd.random()), h * (0.12 + 0.08 * rnd.random()))
    d += '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="url(#g)"/>' % (w / 2, h * 0.66, w / 2, h * 0.34)
    lean = (rnd.random() - 0.5) * w * 0.1
    tongues = []
    for i in range(9):
        x = w * (0.12 + 0.76 * rnd.random())
        edge = 1 - abs(x - w / 2) / (w / 2)  # taller toward the middle
        base = h * (0.7 + 0.2 * rnd.random())
        fh = h * (0.25 + 0.45 * edge) * (0.7 + 0.5 * rnd.random())
        tongues.append((base - fh, x, base, w * (0.1 + 0.1 * rnd.random()), fh))
    for _, x, base, fw, fh in sorted(tongues):
        d += '<path d="%s" fill="url(#o)"/>' % flame_path(x, base, fw, fh, lean + (rnd.random() - 0.5) * fw)
    for _, x, base, fw, fh in sorted(tongues)[2::2]:
        d += '<path d="%s" fill="url(#i)"/>' % flame_path(x, base - fh * 0.05, fw * 0.5, fh * 0.55, lean * 0.5)
    for _ in range(6):
        d += '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#fff0b4" fill-opacity="0.85"/>' % (
            w * (0.15 + 0.7 * rnd.random()), h * (0.2 + 0.4 * rnd.random()), min(w, h) * 0.012)
    return svg(w, h, d)

def lobes(rnd, cx, cy, r, n, k=0.3):
    p = []
    for i in range(n * 2):
        a = 2 * math.pi * i / (n * 2)
        rr = r * (1 if i % 2 == 0 else 1 - k) * (0.9 + 0.2 * rnd.random())
        p.append((cx + math.cos(a) * rr, cy + math.sin(a) * rr))
    return p

def big_blast(name, w, h, boss=False):
    """A big explosion: a ring of smoke, fireballs round a white-hot heart; the boss's has
    a shock ring, more fireballs and debris thrown out."""
    rnd = random.Random(name)
    cx, cy, r = w / 2, h / 2, min(w, h) / 2
    d = "<defs>%s%s%s%s</defs>" % (
        rgrad("x", [(0, "#ffffff", 1), (0.3, "#fff6b4", 1), (0.7, "#ffa028", 1), (1, "#e65014", 1)]),
        rgrad("o", [(0, "#ffc850", 0.6), (0.6, "#ff7828", 0.3), (1, "#ff5014", 0)]),
        rgrad("k", [(0, "#50372d", 0.8), (0.7, "#3c2823", 0.5), (1, "#3c2823", 0)]),
        rgrad("w", [(0, "#fff0c8", 0), (0.8, "#fff0c8", 0), (0.9, "#fffae6", 0.6), (1, "#fff0c8", 0)]))
    d += '<circle cx="%g" cy="%g" r="%g" fill="url(#o)"/>' % (cx, cy, r)
    if boss:
        d += '<circle cx="%g" cy="%g" r="%g" fill="url(#w)"/>' % (cx, cy, r)
        for i in range(18):
            a = 2 * math.pi * i / 18 + rnd.random() * 0.3
            r0 = r * (0.6 + 0.2 * rnd.random())
            r1 = r0 + r * (0.06 + 0.08 * rnd.random())
            d += '<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="#ffdc8c" stroke-width="%.1f" stroke-linecap="round"/>' % (
                cx + math.cos(a) * r0, cy + math.sin(a) * r0, cx + math.cos(a) * r1, cy + math.sin(a) * r1, r * 0.025)
    balls, far, size = (8, 0.48, 0.3) if boss else (5, 0.42, 0.3)
    for i in range(balls):
        a = 2 * math.pi * i / balls + rnd.random() * 0.4
        bx, by = cx + math.cos(a) * r * (far + 0.08), cy + math.sin(a) * r * (far + 0.08)
        d += '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="url(#k)"/>' % (bx, by, r * size * 1.1)
    for i in range(balls):
        a = 2 * math.pi * i / balls + rnd.random() * 0.4 + 0.3
        k = far * (0.7 + 0.3 * rnd.random())
        bx, by = cx + math.cos(a) * r * k, cy + math.sin(a) * r * k
        d += '<polygon points="%s" fill="#ff6e1e" stroke="#c83c0a" stroke-width="%g" stroke-linejoin="round"/>' % (
            pts(lobes(rnd, bx, by, r * size * (0.8 + 0.3 * rnd.random()), 6)), r * 0.02)
        d += '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#ffb43c"/>' % (bx, by, r * size * 0.5)
    d += '<polygon points="%s" fill="url(#x)"/>' % pts(lobes(rnd, cx, cy, r * (0.55 if boss else 0.5), 8, 0.22))
    d += '<circle cx="%g" cy="%g" r="%g" fill="#ffffff"/>' % (cx, cy, r * (0.2 if boss else 0.16))
    return svg(w, h, d)

def missile_hit(w, h, c):
    """A missile's hit: an orange burst with a puff of smoke round it."""
    rnd = random.Random("mhit")
    cx, cy, r = w / 2, h / 2, min(w, h) / 2
    d = "<defs>%s%s</defs>" % (rgrad("b", [(0, "#ffffff", 1), (0.45, "#ffdc8c", 1), (1, "#ff8c28", 1)]),
                               rgrad("k", [(0, "#5a463c", 0), (0.65, "#5a463c", 0.5), (1, "#5a463c", 0)]))
    d += '<circle cx="%g" cy="%g" r="%g" fill="url(#k)"/>' % (cx, cy, r)
    d += '<polygon points="%s" fill="url(#b)" stroke="#c8500f" stroke-width="%g" stroke-linejoin="round"/>' % (
        pts(lobes(rnd, cx, cy, r * 0.82, 6, 0.5)), r * 0.06)
    d += '<circle cx="%g" cy="%g" r="%g" fill="#fffae6"/>' % (cx, cy, r * 0.25)
    return svg(w, h, d)

# ---- bombs as objects
def rocket(w, h, c):
    """A bomb rocket, nose up: a white body with a red nose, fins, and its flame below."""
    cx = w / 2
    col = parse(c)
    bw = w * 0.5
    d = "<defs>%s%s</defs>" % (lgrad("b", [(0, "#ffffff", 1), (0.6, "#dcdce6", 1), (1, "#8c8ca0", 1)], 0, 0, 1, 0),
                               lgrad("f", [(0, "#ffffff", 1), (0.4, light_of(c, 1.3), 0.95), (1, hexc(*col), 0)]))
    d += '<path d="M%g %g Q%g %g %g %g Q%g %g %g %g Z" fill="url(#f)"/>' % (
        cx - bw * 0.45, h * 0.72, cx, h * 1.05, cx + bw * 0.45, h * 0.72, cx, h * 0.78, cx - bw * 0.45, h * 0.72)
    d += '<polygon points="%s" fill="%s"/>' % (pts([(cx - bw / 2, h * 0.5), (0.3, h * 0.74), (0.3, h * 0.8), (cx - bw / 2, h * 0.72)]), "#c83232")
    d += '<polygon points="%s" fill="%s"/>' % (pts([(cx + bw / 2, h * 0.5), (w - 0.3, h * 0.74), (w - 0.3, h * 0.8), (cx + bw / 2, h * 0.72)]), "#c83232")
    d += '<path d="M%g %g Q%g %g %g %g L%g %g L%g %g L%g %g Q%g %g %g %g Z" fill="url(#b)" stroke="#50505f" stroke-width="%g"/>' % (
        cx, h * 0.02, cx + bw * 0.55, h * 0.12, cx + bw / 2, h * 0.3, cx + bw / 2, h * 0.74, cx - bw / 2, h * 0.74,
        cx - bw / 2, h * 0.3, cx - bw * 0.55, h * 0.12, cx, h * 0.02, w * 0.06)
    d += '<path d="M%g %g Q%g %g %g %g L%g %g Q%g %g %g %g Z" fill="#dc3c3c"/>' % (
        cx, h * 0.03, cx + bw * 0.5, h * 0.12, cx + bw * 0.46, h * 0.22, cx - bw * 0.46, h * 0.22, cx - bw * 0.5, h * 0.12, cx, h * 0.03)
    d += '<rect x="%g" y="%g" width="%g" height="%g" fill="%s"/>' % (cx - bw / 2, h * 0.45, bw, h * 0.05, hexc(*col))
    return svg(w, h, d)

def shell(w, h, c):
    """Plane 9's bomb shell, nose up: a dark casing with a lit band, fins and a hot trail."""
    cx = w / 2
    col = parse(c)
    bw = w * 0.46
    d = "<defs>%s%s%s</defs>" % (
        lgrad("b", [(0, "#8c96a0", 1), (0.35, "#dce1e6", 1), (1, "#3c4650", 1)], 0, 0, 1, 0),
        lgrad("t", [(0, "#ffffff", 1), (0.35, light_of(c, 1.3), 0.9), (1, hexc(*col), 0)]),
        rgrad("g", [(0, light_of(c, 1.4), 0.45), (1, hexc(*col), 0)]))
    d += '<circle cx="%g" cy="%g" r="%g" fill="url(#g)"/>' % (cx, h / 2, w / 2)
    d += '<path d="M%g %g Q%g %g %g %g Q%g %g %g %g Z" fill="url(#t)"/>' % (
        cx - bw * 0.3, h * 0.8, cx, h * 1.02, cx + bw * 0.3, h * 0.8, cx, h * 0.84, cx - bw * 0.3, h * 0.8)
    for s in (-1, 1):
        d += '<polygon points="%s" fill="#505a64" stroke="#283038" stroke-width="%g" stroke-linejoin="round"/>' % (
            pts([(cx + s * bw * 0.35, h * 0.62), (cx + s * bw * 0.85, h * 0.78), (cx + s * bw * 0.8, h * 0.86), (cx + s * bw * 0.3, h * 0.82)]), w * 0.02)
    d += '<path d="M%g %g C%g %g %g %g %g %g L%g %g Q%g %g %g %g L%g %g C%g %g %g %g %g %g Z" fill="url(#b)" stroke="#283038" stroke-width="%g"/>' % (
        cx, h * 0.06, cx + bw * 0.35, h * 0.1, cx + bw / 2, h * 0.26, cx + bw / 2, h * 0.4,
        cx + bw * 0.42, h * 0.76, cx, h * 0.84, cx - bw * 0.42, h * 0.76,
        cx - bw / 2, h * 0.4, cx - bw / 2, h * 0.26, cx - bw * 0.35, h * 0.1, cx, h * 0.06, w * 0.025)
    d += '<rect x="%g" y="%g" width="%g" height="%g" fill="%s"/>' % (cx - bw / 2, h * 0.42, bw, h * 0.08, hexc(*col))
    d += '<rect x="%g" y="%g" width="%g" height="%g" fill="#ffe6b4"/>' % (cx - bw / 2, h * 0.445, bw, h * 0.02)
    d += '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#ffffff" fill-opacity="0.6"/>' % (cx - bw * 0.2, h * 0.24, bw * 0.08, h * 0.1)
    return svg(w, h, d)

def energy_bomb(w, h, c):
    """The bomb bullet: a round mine of light, a metal ring holding a hot core, its glow out."""
    cx, cy, r = w / 2, h / 2, min(w, h) / 2
    col = parse(c)
    d = "<defs>%s%s</defs>" % (rgrad("g", [(0, "#ffffff", 0.8), (0.55, light_of(c, 1.1), 0.4), (1, hexc(*col), 0)]),
                               rgrad("c", [(0, "#ffffff", 1), (0.5, "#fffad2", 1), (1, shade(col, 0.95), 1)]))
    d += '<circle cx="%g" cy="%g" r="%g" fill="url(#g)"/>' % (cx, cy, r)
    for i in range(4):
        a = 2 * math.pi * i / 4 + math.pi / 4
        d += '<circle cx="%g" cy="%g" r="%g" fill="#46505a" stroke="#1e2328" stroke-width="%g"/>' % (
            cx + math.cos(a) * r * 0.62, cy + math.sin(a) * r * 0.62, r * 0.12, r * 0.03)
    d += '<circle cx="%g" cy="%g" r="%g" fill="url(#c)" stroke="#505a64" stroke-width="%g"/>' % (cx, cy, r * 0.5, r * 0.12)
    d += '<circle cx="%g" cy="%g" r="%g" fill="#ffffff" fill-opacity="0.9"/>' % (cx - r * 0.15, cy - r * 0.15, r * 0.12)
    return svg(w, h, d)

# ---- the skills' objects
def hp_bar(w, h, c):
    """The sub-boss's life bar: a dark frame, the green gauge with its shine, notches."""
    col = parse(c)
    d = "<defs>%s</defs>" % lgrad("g", [(0, light_of(c, 1.5), 1), (0.45, hexc(*col), 1), (1, shade(col, 0.55), 1)])
    d += '<rect x="0.5" y="0.5" width="%g" height="%g" rx="%g" fill="#1e1e28" stroke="#000000" stroke-width="1"/>' % (w - 1, h - 1, h * 0.4)
    d += '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="url(#g)"/>' % (h * 0.2, h * 0.2, w - h * 0.4, h * 0.6, h * 0.25)
    d += '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="#ffffff" fill-opacity="0.45"/>' % (h * 0.4, h * 0.25, w - h * 0.8, h * 0.15, h * 0.07)
    for i in range(1, 10):
        d += '<rect x="%g" y="%g" width="%g" height="%g" fill="#1e1e28" fill-opacity="0.6"/>' % (w * i / 10 - 0.75, h * 0.2, 1.5, h * 0.6)
    return svg(w, h, d)

def guardian(w, h, c):
    """Plane 8's guard (and plane 5's, tinted): a bar of force between two emitters."""
    col = parse(c)
    pale = light_of(c, 1.2)
    e = h * 0.5
    d = "<defs>%s%s</defs>" % (
        lgrad("f", [(0, pale, 0.35), (0.3, "#ffffff", 0.9), (0.5, "#ffffff", 1), (0.7, "#ffffff", 0.9), (1, pale, 0.35)]),
        lgrad("m", [(0, "#f0f0ff", 1), (1, "#787896", 1)]))
    d += '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="url(#f)" stroke="%s" stroke-width="%g"/>' % (
        e, h * 0.18, w - 2 * e, h * 0.64, h * 0.3, pale, h * 0.06)
    # a honeycomb of force along the bar
    n = int((w - 2 * e) / (h * 0.45))
    for i in range(n):
        x = e + (i + 0.5) * (w - 2 * e) / n
        hexp = [(x + h * 0.18 * math.cos(b), h / 2 + h * 0.18 * math.sin(b)) for b in [k * math.pi / 3 for k in range(6)]]
        d += '<polygon points="%s" fill="none" stroke="%s" stroke-width="%g" stroke-opacity="0.6"/>' % (pts(hexp), shade(col, 0.7), h * 0.04)
    for x in (e, w - e):
        d += '<circle cx="%g" cy="%g" r="%g" fill="url(#m)" stroke="#3c3c50" stroke-width="%g"/>' % (x, h / 2, e * 0.92, h * 0.06)
        d += '<circle cx="%g" cy="%g" r="%g" fill="#ffffff"/>' % (x, h / 2, e * 0.38)
    return svg(w, h, d)

def across(outline, y):
    """Where a row at height y crosses a closed outline, left to right."""
    xs = []
    for (x0, y0), (x1, y1) in zip(outline, outline[1:] + outline[:1]):
        if (y0 <= y < y1) or (y1 <= y < y0):
            xs.append(x0 + (y - y0) * (x1 - x0) / (y1 - y0))
    return sorted(xs)

def decoy(w, h, c):
    """Plane 22's decoy: a plane's hologram for the enemies to shoot at, nose up, in its
    colour with a lit outline and scan lines."""
    col = parse(c)
    pale, dark = light_of(c, 1.5), shade(col, 0.5)
    cx = w / 2
    half = [(cx, h * 0.02), (cx - w * 0.1, h * 0.25), (cx - w * 0.12, h * 0.42), (cx - w * 0.48, h * 0.78),
            (cx - w * 0.48, h * 0.9), (cx - w * 0.14, h * 0.82), (cx - w * 0.2, h * 0.97), (cx - w * 0.06, h * 0.94)]
    outline = mirror(half, w)
    d = "<defs>%s%s</defs>" % (lgrad("h", [(0, pale, 0.9), (1, hexc(*col), 0.6)]),
                               rgrad("g", [(0, pale, 0.35), (1, pale, 0)]))
    d += '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="url(#g)"/>' % (cx, h * 0.55, w / 2, h / 2)
    d += '<polygon points="%s" fill="url(#h)" stroke="#ffffff" stroke-width="%g" stroke-opacity="0.9" stroke-linejoin="round"/>' % (pts(outline), w * 0.03)
    for i in range(8):
        y = h * (0.15 + 0.1 * i)
        xs = across(outline, y)
        for x0, x1 in zip(xs[0::2], xs[1::2]):
            d += '<line x1="%.1f" y1="%g" x2="%.1f" y2="%g" stroke="%s" stroke-width="%g" stroke-opacity="0.45"/>' % (
                x0 + w * 0.03, y, x1 - w * 0.03, y, dark, h * 0.015)
    d += '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#ffffff" fill-opacity="0.85"/>' % (cx, h * 0.32, w * 0.05, h * 0.08)
    return svg(w, h, d)

LIGHTS = {
    "boss_laser_charge": lambda w, h, c: charge(w, h, c, 6),
    "enemy_beam_charge": lambda w, h, c: charge(w, h, c, 5),
    "charge_glow": lambda w, h, c: charge(w, h, c, 8),
    "boss_11_1_halo": halo,
    "boss_7_5_glow": sun_glow,
    "fx_core_glow": core_glow,
    "bomb_flash": lambda w, h, c: bomb_flash(w, h),
    "bomb_column": lambda w, h, c: bomb_column(w, h),
    "magnet_ring": ring_field,
    "shield": shield_bubble,
    "hangar_ring": hangar_ring,
    "buff_wing": wing_light,
    "skill_field": slow_field,
    "skill_red": red_warning,
    "fx_cancel": cancel_pop,
    "title_rain": rain,
}
FIRES = {"fx_ship_fire", "fx_deck_fire", "fx_frame_fire"}
OBJECTS = {
    "bomb_rocket": rocket,
    "bomb_shell": shell,
    "bomb_projectile": energy_bomb,
    "boss_5_5_hp": hp_bar,
    "skill_guardian": guardian,
    "skill_dron22": decoy,
    "shot_cancel": cancel_shot,
    "shot_bounce_hit": bounce_hit,
    "fx_mhit": missile_hit,
}
KIND = {"bomb_rocket": "shots", "bomb_shell": "shots", "bomb_projectile": "shots", "shot_cancel": "shots",
        "shot_bounce_hit": "shots", "bomb_column": "effects", "bomb_flash": "effects", "boss_5_5_hp": "bosses",
        "boss_11_1_halo": "bosses", "boss_7_5_glow": "bosses", "boss_laser_charge": "bosses", "fx_core_glow": "bosses",
        "enemy_beam_charge": "enemies", "skill_guardian": "drones", "skill_dron22": "drones", "skill_field": "effects",
        "skill_red": "effects", "title_rain": "ui", "hangar_ring": "ui"}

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
        elif name == "gift_box": write("ui", name, gift_box(W, H, c))
        elif name == "gift_box_open": write("ui", name, gift_box_open(W, H, c))
        elif name == "gift_shine": write("ui", name, gift_shine(W, H, c))
        elif name == "icon_first_clear": write("ui", name, first_clear(W, H, c))
        elif name == "icon_finger": write("ui", name, finger(W, H, c))
        elif name == "enemy_beam": write("enemies", name, beam(name, W, H))
        elif name == "boss_beam": write("bosses", name, beam(name, W, H))
        elif name.startswith("ground_block"):
            write("grounds", name, ground(name[len("ground_block_"):] if name != "ground_block" else "1_1", W, H))
        elif name == "ground_low": write("grounds", name, ground("1_1", W, H))
        elif name.startswith("ground_stripe"): write("grounds", name, stripe(name, W, H, c))
        elif name == "fx_explosion": write("effects", name, explosion(W, H))
        elif name == "fx_hit": write("effects", name, spark(W, H))
        elif name == "muzzle_flash": write("effects", name, muzzle(W, H))
        elif name == "title_planet": write("ui", name, planet(W, H))
        elif name.startswith("title_land_"): write("ui", name, land(name, W, H, c))
        elif name in LIGHTS: write(KIND.get(name, "effects"), name, LIGHTS[name](W, H, c))
        elif name in FIRES: write("effects", name, fire(name, W, H, c))
        elif name in OBJECTS: write(KIND.get(name, "effects"), name, OBJECTS[name](W, H, c))
        elif name == "fx_explosion_big": write("effects", name, big_blast(name, W, H))
        elif name == "fx_boss_explosion": write("effects", name, big_blast(name, W, H, boss=True))
        elif name.startswith("enemy_") and name not in ("enemy_beam_charge",): write("enemies", name, craft(name, shape, W, H, c, "enemies"))
        elif name.startswith("boss_") and not name.endswith(("_hp", "_glow", "_halo", "_charge")): write("bosses", name, craft(name, shape, W, H, c, "bosses"))
        elif name.startswith("dron_") or name in ("drone", "pet", "skill_escort", "skill_dron15", "skill_dron21", "side_pod", "special_pod"):
            write("drones", name, craft(name, shape, W, H, c, "drones"))

if __name__ == "__main__":
    main()
