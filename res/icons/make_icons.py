#!/usr/bin/env python3
"""Build Pelorin's .ico files from the plain-text pixel maps next to this script.

Usage:
    python3 res/icons/make_icons.py                 # rewrite program.ico, question.ico
    python3 res/icons/make_icons.py --preview DIR   # also write 8x PNG previews into DIR

Pixel map format (one file per icon image):
    # comment
    bpp 4                 4 (fixed VGA palette) or 8 (VGA in 0..15, extras below)
    key . transparent     '.' is always transparent; listed only for readers
    key K 0               character K = palette index 0
    key s 16 #90B090      8bpp only: index 16 gets the colour #90B090
    pixels                every following line is one row, one character per pixel

The program icon also holds the sizes today's Windows shows (16, 20, 24, 32, 40, 48,
64 and 256 px) in 32-bit colour with an alpha channel: 16 px from program-16-256.txt,
the others drawn from the shapes in program_shapes() on a 32-unit grid that follows
program-32.txt. Windows XP reads only bitmaps, and only at the sizes it shows (16, 32
and 48 px), so those stay bitmaps; every other size is stored as PNG, which Windows
Vista and later read, at a fraction of a bitmap's bytes.
They come after the pixel maps' images, which keep their order.

Only the standard library is used, so the build needs nothing beyond python3, and
the output depends on nothing but this script and the text files (byte-identical on
every run).
"""
import math
import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

# Resource order inside each .ico matters to the exe's test, so it is fixed here:
# pixel maps by name, a pixel map in 32-bit colour as (name, 32), sizes drawn from
# program_shapes() by number. At 16 px the hand-drawn map reads better than the shapes.
ICONS = {
    "program.ico": ["program-32.txt", "program-16.txt", "program-16-256.txt",
                    ("program-16-256.txt", 32), 20, 24, 32, 40, 48, 64, 256],
    "question.ico": ["question-32.txt"],
}
BITMAP_SIZES = (16, 32, 48)  # what XP reads; drawn sizes other than these are stored as PNG

# The Windows 16-colour VGA palette, in the order 4bpp DIBs expect.
VGA = [
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
]


def load(name):
    """Return (bpp, palette, rows) where rows hold palette indices or None."""
    bpp, keys, extra, rows = None, {}, {}, []
    in_pixels = False
    with open(os.path.join(HERE, name), encoding="ascii") as f:
        for line in f.read().splitlines():
            words = line.split()
            if in_pixels:
                if words:
                    rows.append(line.rstrip())
            elif not words or words[0].startswith("#"):
                continue
            elif words[0] == "bpp":
                bpp = int(words[1])
            elif words[0] == "key" and words[2] != "transparent":
                keys[words[1]] = int(words[2])
                if len(words) > 3 and words[3].startswith("#"):
                    extra[int(words[2])] = int(words[3][1:], 16)
            elif words[0] == "pixels":
                in_pixels = True
    size = len(rows)
    if bpp not in (4, 8) or size % 8 or any(len(r) != size for r in rows):
        sys.exit(f"{name}: need bpp 4/8 and a square block, 8n pixels wide")
    # 4bpp images must stay on the fixed VGA colours; only 8bpp ones add shades.
    if any(i >= 1 << bpp for i in keys.values()) or (extra and bpp == 4) \
            or any(i < 16 for i in extra):
        sys.exit(f"{name}: colour index out of range for {bpp}bpp")
    palette = VGA + [extra.get(i, 0) for i in range(16, 1 << bpp)]
    try:
        pixels = [[None if c == "." else keys[c] for c in r] for r in rows]
    except KeyError as e:
        sys.exit(f"{name}: character {e} has no key line")
    return bpp, palette, pixels


def pad4(data):
    return data + b"\0" * (-len(data) % 4)


def dib(bpp, palette, pixels):
    """One icon image: BITMAPINFOHEADER, palette, XOR bitmap, AND mask."""
    size = len(pixels)
    xor, mask = b"", b""
    for row in reversed(pixels):  # DIBs are stored bottom-up
        # Transparent pixels must be black in the XOR part so that AND+XOR leaves
        # the screen untouched.
        idx = [0 if p is None else p for p in row]
        if bpp == 4:
            xor += pad4(bytes(idx[i] << 4 | idx[i + 1] for i in range(0, size, 2)))
        else:
            xor += pad4(bytes(idx))
        bits = "".join("1" if p is None else "0" for p in row)
        mask += pad4(int(bits, 2).to_bytes(size // 8, "big"))
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, bpp, 0,
                         len(xor) + len(mask), 0, 0, 0, 0)
    quads = b"".join(struct.pack("<BBBB", c & 255, c >> 8 & 255, c >> 16, 0)
                     for c in palette)
    return header + quads + xor + mask


def dib32(pixels):
    """A 32-bit image with alpha: BITMAPINFOHEADER, BGRA rows, AND mask."""
    size = len(pixels)
    xor, mask = b"", b""
    for row in reversed(pixels):
        xor += b"".join(struct.pack("<BBBB", c & 255, c >> 8 & 255, c >> 16 & 255, a)
                        for c, a in row)
        bits = "".join("1" if a == 0 else "0" for _, a in row)
        bits += "0" * (-size % 8)  # rows fill whole bytes from the left
        mask += pad4(int(bits, 2).to_bytes(len(bits) // 8, "big"))
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 32, 0,
                         len(xor) + len(mask), 0, 0, 0, 0)
    return header + xor + mask


def png_bytes(width, height, rgba_rows):
    """A PNG of 8-bit RGBA rows. Every row is left unfiltered: the icon's flat areas and hard
    edges compress best so, better than with any of PNG's row filters; zlib at level 9 with its
    defaults gives the same bytes on every run."""
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data)))
    raw = b"".join(b"\0" + bytes(r) for r in rgba_rows)
    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def rgba_rows(pixels):
    return [[v for c, a in row for v in (c >> 16, c >> 8 & 255, c & 255, a)] for row in pixels]


def image(source):
    """(blob, size, colour count byte, bit count) of one entry of ICONS."""
    if isinstance(source, str):
        bpp, palette, pixels = load(source)
        return dib(bpp, palette, pixels), len(pixels), 16 if bpp == 4 else 0, bpp
    if isinstance(source, tuple):
        _, palette, pixels = load(source[0])
        rows = [[(0, 0) if p is None else (palette[p], 255) for p in row] for row in pixels]
        return dib32(rows), len(rows), 0, 32
    pixels = render(program_shapes(), source)
    if source not in BITMAP_SIZES:
        return png_bytes(source, source, rgba_rows(pixels)), source, 0, 32
    return dib32(pixels), source, 0, 32


def ico(images):
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for blob, size, colours, bpp in images:
        out += struct.pack("<BBBBHHII", size % 256, size % 256, colours, 0,
                           1, bpp, len(blob), offset)
        offset += len(blob)
    return out + b"".join(blob for blob, _, _, _ in images)


# ---- Shapes, and drawing them at any size ----

def rounded_rect(x0, y0, x1, y1, r, steps=6):
    """A rectangle with rounded corners as a polygon, clockwise on screen."""
    points = []
    for cx, cy, start in ((x1 - r, y0 + r, -90), (x1 - r, y1 - r, 0),
                          (x0 + r, y1 - r, 90), (x0 + r, y0 + r, 180)):
        for i in range(steps + 1):
            angle = math.radians(start + 90 * i / steps)
            points.append((cx + r * math.cos(angle), cy + r * math.sin(angle)))
    return points


def stroke(path, width):
    """The outline of a thick line along the points of path, with square ends."""
    half = width / 2
    left, right = [], []
    for i, (x, y) in enumerate(path):
        ax, ay = path[max(i - 1, 0)]
        bx, by = path[min(i + 1, len(path) - 1)]
        dx, dy = bx - ax, by - ay
        length = math.hypot(dx, dy)
        nx, ny = -dy / length * half, dx / length * half
        left.append((x + nx, y + ny))
        right.append((x - nx, y - ny))
    return left + right[::-1]


def curve(p0, p1, p2, steps=16):
    """Points along the quadratic Bezier curve from p0 to p2 pulled towards p1."""
    return [((1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * p1[0] + t * t * p2[0],
             (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * p1[1] + t * t * p2[1])
            for t in (i / steps for i in range(steps + 1))]


def program_shapes():
    """The program icon: a handheld with a red arrow swooping into its screen from the
    lower left, as (colour, polygon) pairs painted in order on a 32 x 32 grid."""
    black, shadow, body, light = 0x000000, 0x3C3C46, 0x5E5E6A, 0x8E8E9A
    screen, screen_shade = 0xA8BC9E, 0x82967A
    red, dark_red, bright_red = 0xE8201A, 0x9C0C0A, 0xFF5C48
    shaft = curve((3.6, 28.5), (3.6, 13.2), (17.0, 13.2))
    shapes = [
        (black, rounded_rect(9.0, 1.0, 31.0, 31.0, 2.5)),
        (shadow, rounded_rect(10.0, 2.0, 30.0, 30.0, 1.7)),
        (light, rounded_rect(10.0, 2.0, 29.0, 29.0, 1.7)),
        (body, rounded_rect(11.0, 3.0, 29.0, 29.0, 1.2)),
        (black, rounded_rect(12.0, 4.0, 28.0, 21.0, 0.8)),
        (screen_shade, [(13.0, 5.0), (27.0, 5.0), (27.0, 20.0), (13.0, 20.0)]),
        (screen, [(14.0, 6.0), (27.0, 6.0), (27.0, 20.0), (14.0, 20.0)]),
    ]
    for left in (11.0, 15.0, 22.0, 26.0):  # the four application buttons
        shapes.append((black, rounded_rect(left, 23.0, left + 3.0, 26.0, 0.8)))
        shapes.append((light, [(left + 1, 24.0), (left + 2, 24.0), (left + 2, 25.0),
                               (left + 1, 25.0)]))
    shapes.append((black, rounded_rect(19.0, 22.0, 21.0, 27.0, 0.8)))  # scroll button
    head = [(15.6, 6.8), (23.4, 13.2), (15.6, 19.6)]
    head_inner = [(16.8, 9.3), (21.4, 13.2), (16.8, 17.1)]
    shapes += [
        (black, stroke(shaft, 5.2)),
        (black, [(15.0, 5.4), (25.0, 13.2), (15.0, 21.0)]),
        (dark_red, stroke(shaft, 3.4)),
        (red, stroke([(x - 0.5, y - 0.5) for x, y in shaft], 2.2)),
        (dark_red, head),
        (red, head_inner),
        (bright_red, stroke([(x - 0.9, y - 0.9) for x, y in shaft[6:]], 0.7)),
    ]
    return shapes


def render(shapes, size, samples=8):
    """Paints the shapes at size x size pixels, each pixel covered by samples x samples
    points: rows of (colour, alpha)."""
    scale = size / 32
    rgb = [[[0.0, 0.0, 0.0] for _ in range(size)] for _ in range(size)]
    alpha = [[0.0] * size for _ in range(size)]
    for colour, polygon in shapes:
        cover = coverage([(x * scale, y * scale) for x, y in polygon], size, samples)
        parts = (colour >> 16, colour >> 8 & 255, colour & 255)
        for y in range(size):
            for x in range(size):
                c = cover[y][x]
                if c:
                    # Painted over what is there, premultiplied by coverage.
                    rgb[y][x] = [v * (1 - c) + p * c for v, p in zip(rgb[y][x], parts)]
                    alpha[y][x] = alpha[y][x] * (1 - c) + c
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            a = alpha[y][x]
            r, g, b = (round(v / a) if a else 0 for v in rgb[y][x])
            row.append(((min(r, 255) << 16) | (min(g, 255) << 8) | min(b, 255), round(a * 255)))
        rows.append(row)
    return rows


def coverage(polygon, size, samples):
    """The share of each pixel inside the polygon (even-odd rule), from samples rows of
    spans a pixel, each span counted to its exact horizontal extent."""
    cover = [[0.0] * size for _ in range(size)]
    edges = list(zip(polygon, polygon[1:] + polygon[:1]))
    weight = 1 / samples
    for sy in range(size * samples):
        y = (sy + 0.5) / samples
        xs = sorted(x0 + (y - y0) * (x1 - x0) / (y1 - y0)
                    for (x0, y0), (x1, y1) in edges if (y0 <= y) != (y1 <= y))
        row = cover[sy // samples]
        for start, end in zip(xs[::2], xs[1::2]):
            start, end = max(start, 0.0), min(end, float(size))
            for x in range(int(start), min(int(math.ceil(end)), size)):
                row[x] += weight * (min(end, x + 1) - max(start, x))
    return [[min(c, 1.0) for c in row] for row in cover]


def png(path, width, height, rgb_rows):
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data)))
    raw = b"".join(b"\0" + bytes(r) for r in rgb_rows)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n"
                + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def preview(path, palette, pixels):
    """8x view next to 2x and 1x copies, on a light checkerboard so that
    transparency shows and the real-size look can be judged too."""
    size, gap = len(pixels), 8
    scales = [(8, 0), (2, 8 * size + gap), (1, 10 * size + 2 * gap)]
    width, height = 11 * size + 3 * gap, 8 * size
    rows = []
    for oy in range(height):
        line = []
        for ox in range(width):
            c = 0xE8E8E8 if (ox // 4 + oy // 4) % 2 else 0xFFFFFF
            for zoom, left in scales:
                x, y = (ox - left) // zoom, oy // zoom
                if 0 <= x < size and y < size and pixels[y][x] is not None:
                    c = palette[pixels[y][x]]
            line += [c >> 16, c >> 8 & 255, c & 255]
        rows.append(line)
    png(path, width, height, rows)


def main():
    args = sys.argv[1:]
    preview_dir = None
    if args[:1] == ["--preview"] and len(args) == 2:
        preview_dir = args[1]
        os.makedirs(preview_dir, exist_ok=True)
    elif args:
        sys.exit(__doc__)
    for ico_name, sources in ICONS.items():
        with open(os.path.join(HERE, ico_name), "wb") as f:
            f.write(ico([image(src) for src in sources]))
        if not preview_dir:
            continue
        for src in sources:
            if isinstance(src, tuple):
                continue  # the same picture as its pixel map's
            if isinstance(src, str):
                _, palette, pixels = load(src)
                preview(os.path.join(preview_dir, src[:-4] + ".png"), palette, pixels)
            else:
                # Drawn at its size, enlarged so that the pixels show, transparency kept.
                zoom = max(1, 128 // src)
                rows = [[p for p in row for _ in range(zoom)]
                        for row in render(program_shapes(), src) for _ in range(zoom)]
                with open(os.path.join(preview_dir, "program-%d-rgba.png" % src), "wb") as f:
                    f.write(png_bytes(src * zoom, src * zoom, rgba_rows(rows)))

if __name__ == "__main__":
    main()
