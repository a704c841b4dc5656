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

Only the standard library is used, so the build needs nothing beyond python3, and
the output depends on nothing but the text files (byte-identical on every run).
"""
import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

# Resource order inside each .ico matters to the exe's test, so it is fixed here.
ICONS = {
    "program.ico": ["program-32.txt", "program-16.txt", "program-16-256.txt"],
    "question.ico": ["question-32.txt"],
}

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


def ico(images):
    blobs = [dib(*im) for im in images]
    out = struct.pack("<HHH", 0, 1, len(blobs))
    offset = 6 + 16 * len(blobs)
    for (bpp, _, pixels), blob in zip(images, blobs):
        size = len(pixels)
        out += struct.pack("<BBBBHHII", size, size, 16 if bpp == 4 else 0, 0,
                           1, bpp, len(blob), offset)
        offset += len(blob)
    return out + b"".join(blobs)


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
        images = [load(s) for s in sources]
        with open(os.path.join(HERE, ico_name), "wb") as f:
            f.write(ico(images))
        if preview_dir:
            for src, (_, palette, pixels) in zip(sources, images):
                preview(os.path.join(preview_dir, src[:-4] + ".png"), palette, pixels)


if __name__ == "__main__":
    main()
