#!/usr/bin/env python3
"""Draws the mascot's face and its mouth and eye overlays as 8-bit palette BMP files.

Only the Python standard library is used, so the pictures can be drawn again on any
machine:  python3 resources/face/generate_face.py [--preview sheet.png]

The face window draws FACE00 and then pastes one mouth or eye picture over it at a fixed
place, without transparency. Every overlay is therefore cut out of a whole face drawn with
that mouth or those eyes: whatever lies under the rectangle (cheeks, chin, chalk grain) is
the same pixel for pixel as in FACE00, and only the feature itself changes.

Shapes are signed-distance functions sampled 4 x 4 times per pixel. The result is reduced
to one shared palette of at most 256 colours by median cut, without dithering, so a pixel
that is the same colour in two pictures gets the same index in both.
"""

import argparse
import math
import os
import struct
import zlib

SIZE = 128
SAMPLES = 4  # per axis

# Where the face window pastes each overlay, and its size: (x, y, width, height).
OVERLAYS = {
    "MOUTH_A": (45, 90, 30, 30),
    "MOUTH_I": (45, 90, 40, 25),
    "MOUTH_U": (50, 88, 25, 25),
    "MOUTH_E": (46, 87, 32, 25),
    "MOUTH_O": (50, 90, 25, 25),
    "MOUTH_N": (52, 90, 25, 25),
    "EYE_OPEN": (35, 56, 54, 15),
    "EYE_CLOSE": (35, 56, 54, 15),
}

# Colours (r, g, b) in 0..1.
def rgb(hex_text):
    v = int(hex_text, 16)
    return ((v >> 16) / 255.0, ((v >> 8) & 0xFF) / 255.0, (v & 0xFF) / 255.0)


BOARD = rgb("1E5B3C")
DUST = rgb("CFE3D3")
SKIN = rgb("FFE9C9")
SKIN_SHADE = rgb("F6D3AA")
CHALK = rgb("FFFDF4")
HAIR = rgb("FFD75E")
HAIR_EDGE = rgb("F2B632")
LEAF = rgb("B5EA7C")
LEAF_EDGE = rgb("F4FFE8")
CHEEK = rgb("FF9AA8")
INK = rgb("3A2A3C")
MOUTH = rgb("9C2F45")
TONGUE = rgb("FF7F93")
TEETH = rgb("FFFFFF")
SHINE = rgb("FFFFFF")

# The face: a round head a little below the middle, so the sprout fits above it.
HEAD_C = (64.0, 68.0)
HEAD_R = 54.0
# Features are centred on one vertical line so the mouth does not jump from side to side.
MOUTH_X = 63.5
EYE_Y = 63.5
EYE_L = (49.0, EYE_Y)
EYE_R = (76.0, EYE_Y)


# ------------------------------------------------------------------ noise

def hash01(x, y, seed):
    """A repeatable value in [0, 1) for one pixel: the chalk grain."""
    h = (x * 374761393 + y * 668265263 + seed * 2246822519) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    h ^= h >> 16
    return (h & 0xFFFF) / 65536.0


# ------------------------------------------------------------------ shapes
# Each shape is f(x, y) -> signed distance (negative inside).

def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def ellipse(cx, cy, rx, ry):
    # The implicit function divided by its gradient: close to the true distance near the
    # edge, which is where it matters for edges and outlines.
    def f(x, y):
        px, py = (x - cx) / rx, (y - cy) / ry
        k0 = math.hypot(px, py)
        k1 = math.hypot(px / rx, py / ry)
        if k1 == 0.0:
            return -min(rx, ry)
        return k0 * (k0 - 1.0) / k1

    return f


def segment(ax, ay, bx, by, half_width):
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy

    def f(x, y):
        t = ((x - ax) * dx + (y - ay) * dy) / length2
        t = max(0.0, min(1.0, t))
        return math.hypot(x - (ax + t * dx), y - (ay + t * dy)) - half_width

    return f


def arc(cx, cy, r, start_deg, end_deg, half_width):
    """A stroke along a circle from start to end angle (degrees, y pointing down)."""
    a0, a1 = math.radians(start_deg), math.radians(end_deg)
    ends = [(cx + r * math.cos(a), cy + r * math.sin(a)) for a in (a0, a1)]

    sweep = a1 - a0

    def f(x, y):
        a = (math.atan2(y - cy, x - cx) - a0) % (2 * math.pi)
        if a <= sweep:
            d = abs(math.hypot(x - cx, y - cy) - r)
        else:
            d = min(math.hypot(x - ex, y - ey) for ex, ey in ends)
        return d - half_width

    return f


def polyline(points, half_width):
    parts = [segment(ax, ay, bx, by, half_width)
             for (ax, ay), (bx, by) in zip(points, points[1:])]
    return lambda x, y: min(p(x, y) for p in parts)


def leaf(ax, ay, bx, by, width):
    """A pointed leaf from (ax, ay) to (bx, by): the lens where two circles overlap."""
    length = math.hypot(bx - ax, by - ay)
    nx, ny = -(by - ay) / length, (bx - ax) / length
    r = ((length / 2) ** 2 + (width / 2) ** 2) / width
    h = r - width / 2
    mx, my = (ax + bx) / 2, (ay + by) / 2
    return intersect(circle(mx + nx * h, my + ny * h, r), circle(mx - nx * h, my - ny * h, r))


def sprout():
    """A little sprout growing from the crown: a stem and two leaves."""
    stem = arc(60.0, 17.0, 5.0, -60, 5, 1.1)
    return union(stem, leaf(63.0, 12.0, 53.0, 5.0, 6.5), leaf(63.5, 12.0, 75.0, 4.0, 7.0))


def intersect(*shapes):
    return lambda x, y: max(s(x, y) for s in shapes)


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def subtract(a, b):
    return lambda x, y: max(a(x, y), -b(x, y))


def below(y0):
    return lambda x, y: y0 - y


def above(y0):
    return lambda x, y: y - y0


def grow(shape, amount):
    return lambda x, y: shape(x, y) - amount


# ------------------------------------------------------------------ layers
# A layer: (shape, colour, style, bounding box). The style makes the chalk: "fill" is solid,
# "chalk" lets some grain of the board through, "soft" is a blush that fades at its edge.

class Layer:
    def __init__(self, shape, colour, box, style="fill", seed=1, opacity=1.0):
        self.shape = shape
        self.colour = colour
        self.box = box  # x0, y0, x1, y1 in pixels
        self.style = style
        self.seed = seed
        self.opacity = opacity


def head_layers():
    hx, hy = HEAD_C
    head = circle(hx, hy, HEAD_R)
    box = (hx - HEAD_R - 3, hy - HEAD_R - 3, hx + HEAD_R + 3, hy + HEAD_R + 3)
    layers = [
        # A sprout on the crown, drawn before the head so the head hides the stem's root.
        Layer(grow(sprout(), 0.9), LEAF_EDGE, (48, 0, 80, 24), "chalk", seed=7),
        Layer(sprout(), LEAF, (48, 0, 80, 24), "chalk", seed=9),
        Layer(head, SKIN, box),
        # A soft shade along the lower left edge gives the round head some body.
        Layer(subtract(head, circle(hx + 7.0, hy - 8.0, HEAD_R - 2.0)), SKIN_SHADE, box),
        # The chalk outline.
        Layer(lambda x, y: abs(head(x, y)) - 1.6, CHALK, box, "chalk", seed=3),
        # Hair: a fringe of three soft bumps across the top of the head.
        Layer(intersect(union(circle(44.0, 20.0, 13.0), circle(64.0, 15.0, 13.5),
                              circle(84.0, 20.0, 13.0)), grow(head, -1.0)),
              HAIR, box, "fill"),
        Layer(intersect(lambda x, y: abs(union(circle(44.0, 20.0, 13.0),
                                               circle(64.0, 15.0, 13.5),
                                               circle(84.0, 20.0, 13.0))(x, y)) - 0.9,
                        grow(head, -1.0), below(24.0)),
              HAIR_EDGE, box, "chalk", seed=11),
        # Cheeks.
        Layer(ellipse(33.0, 86.0, 9.0, 6.0), CHEEK, (20, 76, 46, 96), "soft", opacity=0.75),
        Layer(ellipse(95.0, 86.0, 9.0, 6.0), CHEEK, (82, 76, 108, 96), "soft", opacity=0.75),
        # Eyebrows: short friendly arcs, outside the eye picture so they stay while blinking.
        Layer(arc(EYE_L[0] - 1.0, 60.0, 12.0, 240, 300, 1.1), INK, (38, 44, 60, 54), "chalk", 5),
        Layer(arc(EYE_R[0] + 1.0, 60.0, 12.0, 240, 300, 1.1), INK, (66, 44, 88, 54), "chalk", 5),
    ]
    return layers


def eyes_open():
    layers = []
    for (ex, ey) in (EYE_L, EYE_R):
        box = (ex - 9, ey - 9, ex + 9, ey + 9)
        layers.append(Layer(ellipse(ex, ey, 6.0, 6.5), INK, box))
        layers.append(Layer(circle(ex + 1.9, ey - 2.6, 2.2), SHINE, box))
        layers.append(Layer(circle(ex - 2.1, ey + 2.8, 1.0), SHINE, box))
    return layers


def eyes_closed():
    layers = []
    for (ex, ey) in (EYE_L, EYE_R):
        box = (ex - 10, ey - 9, ex + 10, ey + 9)
        # A smiling closed eye: the lower half of a small circle.
        layers.append(Layer(arc(ex, ey - 3.0, 6.0, 20, 160, 1.5), INK, box))
    return layers


def lips(shape, box):
    """A mouth opening: dark inside with a thin ink rim."""
    return [Layer(grow(shape, 0.9), INK, box), Layer(shape, MOUTH, box)]


def mouth_layers(name):
    mx = MOUTH_X
    if name == "BASE":
        # A closed, contented smile: the face's own mouth when no shape is pasted over it.
        return [Layer(arc(mx, 91.0, 11.0, 40, 140, 1.6), INK, (50, 92, 78, 106))]
    if name == "MOUTH_N":
        return [Layer(arc(mx, 94.0, 8.5, 55, 125, 1.5), INK, (52, 96, 76, 106))]
    if name == "MOUTH_A":
        box = (48, 91, 79, 118)
        shape = intersect(ellipse(mx, 98.0, 9.5, 15.0), below(96.0))
        tongue = intersect(ellipse(mx, 112.0, 7.0, 5.0), grow(shape, -0.5))
        return lips(shape, box) + [Layer(tongue, TONGUE, box)]
    if name == "MOUTH_I":
        box = (46, 92, 82, 110)
        shape = intersect(ellipse(mx, 96.0, 15.0, 9.5), below(97.0))
        teeth = intersect(shape, above(101.0))
        return lips(shape, box) + [Layer(teeth, TEETH, box)]
    if name == "MOUTH_E":
        box = (47, 92, 80, 111)
        shape = ellipse(mx, 101.0, 12.0, 6.5)
        teeth = intersect(shape, above(99.0))
        tongue = intersect(ellipse(mx, 107.0, 7.0, 3.5), grow(shape, -0.5))
        return lips(shape, box) + [Layer(teeth, TEETH, box), Layer(tongue, TONGUE, box)]
    if name == "MOUTH_U":
        box = (52, 92, 75, 110)
        shape = ellipse(mx, 101.0, 4.3, 4.8)
        return [Layer(ellipse(mx, 101.0, 7.2, 7.0), CHEEK, box, "soft", opacity=0.8),
                Layer(grow(shape, 1.4), INK, box), Layer(shape, MOUTH, box)]
    if name == "MOUTH_O":
        box = (52, 90, 75, 114)
        shape = ellipse(mx, 102.0, 7.5, 9.5)
        tongue = intersect(ellipse(mx, 109.0, 5.0, 3.5), grow(shape, -0.5))
        return lips(shape, box) + [Layer(tongue, TONGUE, box)]
    raise ValueError(name)


# ------------------------------------------------------------------ rendering

def background(x, y):
    n = hash01(x, y, 17)
    if n > 0.985:
        t = 0.35
    elif n > 0.95:
        t = 0.12
    else:
        t = 0.03 * n
    return mix(BOARD, DUST, t)


def mix(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t)


def coverage(shape, x, y):
    # Far from the edge the whole pixel is in or out; only edge pixels are sampled.
    d = shape(x + 0.5, y + 0.5)
    if d > 0.75:
        return 0.0
    if d < -0.75:
        return 1.0
    step = 1.0 / SAMPLES
    inside = 0
    for sy in range(SAMPLES):
        py = y + (sy + 0.5) * step
        for sx in range(SAMPLES):
            if shape(x + (sx + 0.5) * step, py) <= 0.0:
                inside += 1
    return inside / (SAMPLES * SAMPLES)


def render(layers, region):
    """The colours of the pixels of region (x, y, w, h), row by row."""
    rx, ry, rw, rh = region
    out = []
    for y in range(ry, ry + rh):
        row = []
        for x in range(rx, rx + rw):
            colour = background(x, y)
            for layer in layers:
                x0, y0, x1, y1 = layer.box
                if x + 1 < x0 or x > x1 or y + 1 < y0 or y > y1:
                    continue
                c = coverage(layer.shape, x, y)
                if c == 0.0:
                    continue
                grain = hash01(x, y, layer.seed)
                if layer.style == "chalk":
                    c *= 0.55 if grain < 0.12 else 0.8 + 0.2 * grain
                elif layer.style == "soft":
                    edge = -layer.shape(x + 0.5, y + 0.5) / 4.0
                    c *= max(0.0, min(1.0, edge))
                c *= layer.opacity
                colour = mix(colour, layer.colour, c)
            # A faint grain over everything keeps the chalk look in the flat areas.
            g = (hash01(x, y, 29) - 0.5) * 0.035
            row.append(tuple(max(0.0, min(1.0, v + g)) for v in colour))
        out.append(row)
    return out


def face_layers(mouth="BASE", eyes="open"):
    return head_layers() + (eyes_open() if eyes == "open" else eyes_closed()) + mouth_layers(mouth)


# ------------------------------------------------------------------ palette

def to_bytes(colour):
    return tuple(int(round(v * 255.0)) for v in colour)


def median_cut(colours, limit):
    """colours: {rgb: count}. Returns at most limit representative colours."""
    boxes = [list(colours.items())]
    while len(boxes) < limit:
        best, best_range, best_axis = None, -1, 0
        for i, box in enumerate(boxes):
            if len(box) < 2:
                continue
            for axis in range(3):
                values = [c[axis] for c, _ in box]
                spread = (max(values) - min(values)) * sum(n for _, n in box) ** 0.5
                if spread > best_range:
                    best, best_range, best_axis = i, spread, axis
        if best is None:
            break
        box = sorted(boxes.pop(best), key=lambda item: item[0][best_axis])
        total = sum(n for _, n in box)
        running, cut = 0, 1
        for j, (_, n) in enumerate(box):
            running += n
            if running >= total / 2:
                cut = max(1, min(len(box) - 1, j + 1))
                break
        boxes.extend([box[:cut], box[cut:]])
    palette = []
    for box in boxes:
        total = sum(n for _, n in box)
        palette.append(tuple(int(round(sum(c[a] * n for c, n in box) / total)) for a in range(3)))
    return palette


def nearest(palette, colour, cache):
    found = cache.get(colour)
    if found is None:
        r, g, b = colour
        found = min(range(len(palette)), key=lambda i: (palette[i][0] - r) ** 2 * 3 +
                    (palette[i][1] - g) ** 2 * 4 + (palette[i][2] - b) ** 2 * 2)
        cache[colour] = found
    return found


# ------------------------------------------------------------------ files

def write_bmp(path, palette, rows):
    """An uncompressed 8-bit palette BMP, bottom-up, rows padded to four bytes."""
    height, width = len(rows), len(rows[0])
    stride = (width + 3) & ~3
    colours = 256
    pixels = bytearray()
    for row in reversed(rows):
        pixels += bytes(row) + bytes(stride - width)
    table = bytearray()
    for i in range(colours):
        r, g, b = palette[i] if i < len(palette) else (0, 0, 0)
        table += bytes((b, g, r, 0))
    offset = 14 + 40 + len(table)
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 8, 0, len(pixels), 3780, 3780,
                       colours, 0)
    with open(path, "wb") as f:
        f.write(header + info + table + pixels)


def write_png(path, rows):
    """rows of (r, g, b) bytes; for the preview sheet only."""
    height, width = len(rows), len(rows[0])
    raw = bytearray()
    for row in rows:
        raw.append(0)
        for r, g, b in row:
            raw += bytes((r, g, b))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    ihdr = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) +
                chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def preview(path, palette, base, overlays, scale=3):
    """Every state of the face side by side: the base, each mouth, the closed eyes."""
    states = [("FACE00", None)] + [(name, overlays[name]) for name in
                                   ("MOUTH_N", "MOUTH_A", "MOUTH_E", "MOUTH_I", "MOUTH_U",
                                    "MOUTH_O", "EYE_CLOSE")]
    sheet_w = len(states) * (SIZE * scale + 8)
    sheet = [[(40, 40, 40)] * sheet_w for _ in range(SIZE * scale)]
    for k, (name, rows) in enumerate(states):
        picture = [row[:] for row in base]
        if rows is not None:
            x0, y0, _, _ = OVERLAYS[name]
            for dy, row in enumerate(rows):
                for dx, index in enumerate(row):
                    picture[y0 + dy][x0 + dx] = index
        for y in range(SIZE * scale):
            for x in range(SIZE * scale):
                sheet[y][k * (SIZE * scale + 8) + x] = palette[picture[y // scale][x // scale]]
    write_png(path, sheet)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.dirname(os.path.abspath(__file__)),
                        help="folder for the BMP files (default: beside this script)")
    parser.add_argument("--preview", help="also write every state of the face to this PNG")
    args = parser.parse_args()

    full = (0, 0, SIZE, SIZE)
    pictures = {"FACE00": render(face_layers(), full)}
    for name, region in OVERLAYS.items():
        if name.startswith("MOUTH_"):
            layers = face_layers(mouth=name)
        else:
            layers = face_layers(eyes="open" if name == "EYE_OPEN" else "closed")
        pictures[name] = render(layers, region)

    counts = {}
    for rows in pictures.values():
        for row in rows:
            for colour in row:
                key = to_bytes(colour)
                counts[key] = counts.get(key, 0) + 1
    palette = median_cut(counts, 256)
    cache = {}
    indexed = {name: [[nearest(palette, to_bytes(c), cache) for c in row] for row in rows]
               for name, rows in pictures.items()}

    for name, rows in indexed.items():
        write_bmp(os.path.join(args.out, name + ".bmp"), palette, rows)
    if args.preview:
        preview(args.preview, palette, indexed["FACE00"], indexed)


if __name__ == "__main__":
    main()
