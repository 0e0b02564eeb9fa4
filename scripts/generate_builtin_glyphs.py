#!/usr/bin/env python3
"""Generates ui/platform/builtin_glyphs.cpp, the stroke font's built-in glyph
table, from the glyph shapes below; optionally renders every glyph into a PPM
sheet for checking them by eye.

    scripts/generate_builtin_glyphs.py                 # rewrite the table
    scripts/generate_builtin_glyphs.py --sheet g.ppm   # also draw the sheet

Shapes are written in font units of a 70-unit cell: capitals and digits 0 … 70
high, small letters 50, descenders down to -20, most glyphs between x = 10 and
50 and wide ones between 5 and 55. Curves are octagonal with 10-unit corners.
A shape is a list of strokes separated by "|"; each stroke is a list of
"x,y" points, the first one a pen move and the others pen draws.
"""

import argparse
import os
import sys

CAPITAL = {
    "A": "10,0 40,70 50,0 | 20,20 50,20",
    "B": "10,35 40,35 50,25 50,10 40,0 10,0 10,70 40,70 50,60 50,45 40,35",
    "C": "50,60 40,70 20,70 10,60 10,10 20,0 40,0 50,10",
    "D": "10,0 10,70 35,70 50,55 50,15 35,0 10,0",
    "E": "50,70 10,70 10,0 50,0 | 10,35 40,35",
    "F": "50,70 10,70 10,0 | 10,35 40,35",
    "G": "50,60 40,70 20,70 10,60 10,10 20,0 40,0 50,10 50,30 30,30",
    "H": "10,0 10,70 | 50,0 50,70 | 10,35 50,35",
    "I": "20,70 40,70 | 30,70 30,0 | 20,0 40,0",
    "J": "50,70 50,10 40,0 20,0 10,10 10,20",
    "K": "10,0 10,70 | 50,70 10,30 | 25,45 50,0",
    # the stem sits near the middle so that the stroke of the Polish letter
    # crosses it
    "L": "20,70 20,0 50,0",
    "M": "10,0 10,70 30,35 50,70 50,0",
    "N": "10,0 10,70 50,0 50,70",
    "O": "20,0 40,0 50,10 50,60 40,70 20,70 10,60 10,10 20,0",
    "P": "10,0 10,70 40,70 50,60 50,45 40,35 10,35",
    "Q": "20,0 40,0 50,10 50,60 40,70 20,70 10,60 10,10 20,0 | 35,15 55,-5",
    "R": "10,0 10,70 40,70 50,60 50,45 40,35 10,35 | 30,35 50,0",
    "S": "50,60 40,70 20,70 10,60 10,45 50,25 50,10 40,0 20,0 10,10",
    "T": "10,70 50,70 | 30,70 30,0",
    "U": "10,70 10,10 20,0 40,0 50,10 50,70",
    "V": "10,70 30,0 50,70",
    "W": "5,70 15,0 30,45 45,0 55,70",
    "X": "10,70 50,0 | 10,0 50,70",
    "Y": "10,70 30,35 50,70 | 30,35 30,0",
    "Z": "10,70 50,70 10,0 50,0",
}

SMALL = {
    "a": "15,50 40,50 50,40 50,0 | 50,30 20,30 10,20 10,10 20,0 50,0",
    "b": "10,70 10,0 40,0 50,10 50,40 40,50 10,50",
    "c": "50,40 40,50 20,50 10,40 10,10 20,0 40,0 50,10",
    "d": "50,70 50,0 20,0 10,10 10,40 20,50 50,50",
    "e": "10,25 50,25 50,40 40,50 20,50 10,40 10,10 20,0 45,0",
    "f": "50,70 35,70 25,60 25,0 | 10,50 45,50",
    "g": "50,0 20,0 10,10 10,40 20,50 50,50 50,-10 40,-20 15,-20",
    "h": "10,70 10,0 | 10,40 20,50 40,50 50,40 50,0",
    "i": "20,50 30,50 30,0 | 20,0 40,0 | 30,62 30,70",
    "j": "25,50 35,50 35,-10 25,-20 10,-20 | 35,62 35,70",
    "k": "10,70 10,0 | 45,50 10,20 | 22,30 50,0",
    # the stem at x = 30 is crossed by the stroke of the Polish letter
    "l": "20,70 30,70 30,10 40,0",
    "m": "10,0 10,50 | 10,40 20,50 30,40 30,0 | 30,40 40,50 50,40 50,0",
    "n": "10,0 10,50 | 10,40 20,50 40,50 50,40 50,0",
    "o": "20,0 40,0 50,10 50,40 40,50 20,50 10,40 10,10 20,0",
    "p": "10,-20 10,50 40,50 50,40 50,10 40,0 10,0",
    "q": "50,-20 50,50 20,50 10,40 10,10 20,0 50,0",
    "r": "10,0 10,50 | 10,40 20,50 45,50",
    "s": "50,40 40,50 20,50 10,40 10,30 50,20 50,10 40,0 20,0 10,10",
    "t": "25,70 25,10 35,0 45,0 | 10,50 45,50",
    "u": "10,50 10,10 20,0 40,0 50,10 | 50,50 50,0",
    "v": "10,50 30,0 50,50",
    "w": "5,50 15,0 30,35 45,0 55,50",
    "x": "10,50 50,0 | 10,0 50,50",
    "y": "10,50 30,0 | 50,50 22,-20 10,-20",
    "z": "10,50 50,50 10,0 50,0",
}

DOT = "30,0 30,10 40,10 40,0 30,0"

OTHER = {
    " ": "",
    "!": "35,70 35,25 | " + DOT,
    '"': "20,70 20,55 | 40,70 40,55",
    "#": "20,10 20,60 | 40,10 40,60 | 10,25 50,25 | 10,45 50,45",
    "$": "50,55 40,65 20,65 10,55 10,45 50,25 50,15 40,5 20,5 10,15 | 30,75 30,-5",
    "%": "10,0 50,70 | 10,70 10,55 20,55 20,70 10,70 | 40,0 40,15 50,15 50,0 40,0",
    "&": "50,0 15,50 15,60 25,70 35,60 35,50 10,25 10,10 20,0 35,0 50,20",
    "'": "30,70 30,55",
    "(": "40,75 25,55 25,15 40,-5",
    ")": "20,75 35,55 35,15 20,-5",
    "*": "30,60 30,20 | 15,50 45,30 | 15,30 45,50",
    "+": "30,55 30,15 | 10,35 50,35",
    ",": "40,0 30,0 30,10 40,10 40,0 30,-10",
    "-": "15,35 45,35",
    ".": DOT,
    "/": "10,0 50,70",
    "0": "20,0 40,0 50,10 50,60 40,70 20,70 10,60 10,10 20,0 | 10,10 50,60",
    "1": "15,55 30,70 30,0 | 15,0 45,0",
    "2": "10,60 20,70 40,70 50,60 50,45 10,0 50,0",
    "3": "10,70 50,70 25,40 40,40 50,30 50,10 40,0 20,0 10,10",
    "4": "40,0 40,70 10,20 50,20",
    "5": "50,70 10,70 10,40 40,40 50,30 50,10 40,0 20,0 10,10",
    "6": "45,70 15,40 10,30 10,10 20,0 40,0 50,10 50,30 40,40 15,40",
    "7": "10,70 50,70 20,0",
    "8": "20,35 10,45 10,60 20,70 40,70 50,60 50,45 40,35 20,35 10,25 10,10 20,0 40,0 50,10 "
         "50,25 40,35",
    "9": "15,0 45,30 50,40 50,60 40,70 20,70 10,60 10,40 20,30 45,30",
    ":": "30,30 30,40 40,40 40,30 30,30 | " + DOT,
    ";": "30,30 30,40 40,40 40,30 30,30 | 40,0 30,0 30,10 40,10 40,0 30,-10",
    "<": "50,60 10,35 50,10",
    "=": "10,45 50,45 | 10,25 50,25",
    ">": "10,60 50,35 10,10",
    "?": "10,60 20,70 40,70 50,60 50,45 35,30 35,20 | " + DOT,
    "@": "40,25 30,25 25,30 25,40 30,45 40,45 40,20 50,20 55,30 55,55 45,65 15,65 5,55 5,15 15,5 "
         "45,5",
    "[": "40,75 25,75 25,-5 40,-5",
    "\\": "10,70 50,0",
    "]": "20,75 35,75 35,-5 20,-5",
    "^": "15,50 30,70 45,50",
    # starts on the right edge so that underscores in a row join up
    "_": "70,-10 0,-10",
    "`": "25,70 35,60",
    "|": "30,70 30,0",
}

BREVE_CAPITAL = "20,85 25,80 35,80 40,85"
BREVE_SMALL = "20,65 25,60 35,60 40,65"

# Code page 866 Cyrillic, capitals 128 … 159.
CYRILLIC_CAPITAL = [
    ("А", CAPITAL["A"]),
    ("Б", "50,70 10,70 10,0 40,0 50,10 50,30 40,40 10,40"),
    ("В", CAPITAL["B"]),
    ("Г", "50,70 10,70 10,0"),
    ("Д", "5,-15 5,0 55,0 55,-15 | 10,0 20,70 45,70 45,0"),
    ("Е", CAPITAL["E"]),
    ("Ж", "30,0 30,70 | 5,70 30,35 55,70 | 5,0 30,35 55,0"),
    ("З", "10,60 20,70 40,70 50,60 50,45 40,35 25,35 | 40,35 50,25 50,10 40,0 20,0 10,10"),
    ("И", "10,70 10,0 50,70 50,0"),
    ("Й", "10,70 10,0 50,70 50,0 | " + BREVE_CAPITAL),
    ("К", CAPITAL["K"]),
    ("Л", "10,0 25,70 50,70 50,0"),
    ("М", CAPITAL["M"]),
    ("Н", CAPITAL["H"]),
    ("О", CAPITAL["O"]),
    ("П", "10,0 10,70 50,70 50,0"),
    ("Р", CAPITAL["P"]),
    ("С", CAPITAL["C"]),
    ("Т", CAPITAL["T"]),
    ("У", "10,70 30,30 | 50,70 15,0"),
    ("Ф", "30,0 30,70 | 20,60 40,60 55,50 55,30 40,20 20,20 5,30 5,50 20,60"),
    ("Х", CAPITAL["X"]),
    ("Ц", "10,70 10,0 55,0 55,-15 | 45,70 45,0"),
    ("Ч", "10,70 10,45 20,35 50,35 | 50,70 50,0"),
    ("Ш", "5,70 5,0 55,0 55,70 | 30,70 30,0"),
    ("Щ", "5,70 5,0 58,0 58,-15 | 28,70 28,0 | 50,70 50,0"),
    ("Ъ", "5,70 15,70 15,0 45,0 55,10 55,30 45,40 15,40"),
    ("Ы", "5,70 5,0 30,0 40,10 40,30 30,40 5,40 | 55,70 55,0"),
    ("Ь", "10,70 10,0 40,0 50,10 50,30 40,40 10,40"),
    ("Э", "10,60 20,70 40,70 50,60 50,10 40,0 20,0 10,10 | 20,35 50,35"),
    ("Ю", "5,0 5,70 | 5,35 20,35 | 30,0 45,0 55,10 55,60 45,70 30,70 20,60 20,10 30,0"),
    ("Я", "50,0 50,70 20,70 10,60 10,45 20,35 50,35 | 35,35 10,0"),
]

# Code page 866 Cyrillic, small letters 160 … 175 and 224 … 239.
CYRILLIC_SMALL = [
    ("а", SMALL["a"]),
    ("б", "50,70 20,70 10,60 10,10 20,0 40,0 50,10 50,30 40,40 10,40"),
    ("в", "10,25 40,25 50,17 50,8 42,0 10,0 10,50 38,50 46,42 46,33 38,25"),
    ("г", "45,50 10,50 10,0"),
    ("д", "5,-15 5,0 55,0 55,-15 | 12,0 22,50 45,50 45,0"),
    ("е", SMALL["e"]),
    ("ж", "30,0 30,50 | 5,50 30,25 55,50 | 5,0 30,25 55,0"),
    ("з", "10,45 15,50 45,50 50,45 50,30 45,25 25,25 | 45,25 50,20 50,5 45,0 15,0 10,5"),
    ("и", "10,50 10,0 50,50 50,0"),
    ("й", "10,50 10,0 50,50 50,0 | " + BREVE_SMALL),
    ("к", "10,0 10,50 | 45,50 10,20 | 22,30 50,0"),
    ("л", "10,0 22,50 50,50 50,0"),
    ("м", "10,0 10,50 30,20 50,50 50,0"),
    ("н", "10,0 10,50 | 50,0 50,50 | 10,25 50,25"),
    ("о", SMALL["o"]),
    ("п", "10,0 10,50 50,50 50,0"),
    ("р", SMALL["p"]),
    ("с", SMALL["c"]),
    ("т", "10,50 50,50 | 30,50 30,0"),
    ("у", SMALL["y"]),
    ("ф", "30,-20 30,70 | 20,50 10,40 10,10 20,0 40,0 50,10 50,40 40,50 20,50"),
    ("х", SMALL["x"]),
    ("ц", "10,50 10,0 55,0 55,-15 | 45,50 45,0"),
    ("ч", "10,50 10,35 20,25 50,25 | 50,50 50,0"),
    ("ш", "5,50 5,0 55,0 55,50 | 30,50 30,0"),
    ("щ", "5,50 5,0 58,0 58,-15 | 28,50 28,0 | 50,50 50,0"),
    ("ъ", "5,50 15,50 15,0 45,0 55,8 55,22 45,30 15,30"),
    ("ы", "5,50 5,0 30,0 40,8 40,22 30,30 5,30 | 55,50 55,0"),
    ("ь", "10,50 10,0 40,0 50,8 50,22 40,30 10,30"),
    ("э", "10,42 18,50 42,50 50,42 50,8 42,0 18,0 10,8 | 22,25 50,25"),
    ("ю", "5,0 5,50 | 5,25 20,25 | 30,0 45,0 55,10 55,40 45,50 30,50 20,40 20,10 30,0"),
    ("я", "50,0 50,50 20,50 10,42 10,33 18,25 50,25 | 35,25 10,0"),
]

YO = [
    ("Ё", CAPITAL["E"] + " | 20,78 20,84 | 40,78 40,84"),
    ("ё", SMALL["e"] + " | 20,60 20,66 | 40,60 40,66"),
]

# Greek at 176 … 223: capitals Α … Ω, then small letters α … ω.
GREEK_CAPITAL = [
    ("Α", CAPITAL["A"]),
    ("Β", CAPITAL["B"]),
    ("Γ", "50,70 10,70 10,0"),
    ("Δ", "10,0 30,70 50,0 10,0"),
    ("Ε", CAPITAL["E"]),
    ("Ζ", CAPITAL["Z"]),
    ("Η", CAPITAL["H"]),
    ("Θ", CAPITAL["O"] + " | 20,35 40,35"),
    ("Ι", CAPITAL["I"]),
    ("Κ", CAPITAL["K"]),
    ("Λ", "10,0 30,70 50,0"),
    ("Μ", CAPITAL["M"]),
    ("Ν", CAPITAL["N"]),
    ("Ξ", "10,70 50,70 | 15,35 45,35 | 10,0 50,0"),
    ("Ο", CAPITAL["O"]),
    ("Π", "10,0 10,70 50,70 50,0"),
    ("Ρ", CAPITAL["P"]),
    ("Σ", "50,70 10,70 30,35 10,0 50,0"),
    ("Τ", CAPITAL["T"]),
    ("Υ", CAPITAL["Y"]),
    ("Φ", "30,0 30,70 | 20,60 40,60 55,50 55,30 40,20 20,20 5,30 5,50 20,60"),
    ("Χ", CAPITAL["X"]),
    ("Ψ", "30,0 30,70 | 5,70 5,45 15,35 45,35 55,45 55,70"),
    ("Ω", "5,0 20,0 20,10 10,20 10,55 25,70 35,70 50,55 50,20 40,10 40,0 55,0"),
]

GREEK_SMALL = [
    ("α", "50,50 35,10 25,0 15,0 10,10 10,40 15,50 25,50 35,40 45,0 50,0"),
    ("β", "10,-20 10,60 20,70 35,70 45,60 45,45 30,37 50,25 50,10 40,0 20,0 10,10"),
    ("γ", "10,50 30,0 30,-20 | 50,50 30,0"),
    ("δ", "45,70 20,70 15,65 40,45 50,35 50,10 40,0 20,0 10,10 10,35 20,45 40,45"),
    ("ε", "50,50 20,50 10,40 10,35 20,25 40,25 | 20,25 10,15 10,10 20,0 50,0"),
    ("ζ", "15,70 45,70 10,25 10,10 20,5 40,5 45,0 45,-10 35,-20"),
    ("η", "10,50 10,0 | 10,40 20,50 40,50 50,40 50,-20"),
    ("θ", "25,0 35,0 45,10 45,60 35,70 25,70 15,60 15,10 25,0 | 15,35 45,35"),
    ("ι", "25,50 25,10 35,0 40,0"),
    ("κ", "15,50 15,0 | 45,50 15,22 | 25,30 45,0"),
    ("λ", "10,0 34,38 | 50,0 20,70 10,70"),
    ("μ", "10,-20 10,50 | 50,50 50,10 40,0 20,0 10,10"),
    ("ν", "10,50 25,0 45,30 50,50"),
    ("ξ", "45,70 20,70 15,62 20,55 40,55 | 20,55 10,42 10,20 20,10 40,10 45,0 45,-10 38,-20"),
    ("ο", SMALL["o"]),
    ("π", "5,50 55,50 | 20,50 20,0 | 40,50 40,5 45,0"),
    ("ρ", "10,-20 10,40 20,50 40,50 50,40 50,10 40,0 10,0"),
    ("σ", "55,50 20,50 10,40 10,10 20,0 40,0 50,10 50,40 40,50"),
    ("τ", "5,50 50,50 | 25,50 25,5 30,0 40,0"),
    ("υ", "10,50 10,10 20,0 40,0 50,10 50,50"),
    ("φ", "30,-20 30,55 | 20,50 10,40 10,10 20,0 40,0 50,10 50,40 40,50 20,50"),
    ("χ", "10,50 50,-20 | 10,-20 50,50"),
    ("ψ", "30,-20 30,55 | 5,50 5,15 15,5 45,5 55,15 55,50"),
    ("ω", "15,50 5,40 5,10 15,0 22,0 30,10 38,0 45,0 55,10 55,40 45,50"),
]

TABLE_BYTE_LIMIT = 3479
POINT_LIMIT = 1532


def glyph_shapes():
    """Returns [(code, name, shape)] in code order."""
    shapes = []
    for code in range(32, 123):
        ch = chr(code)
        shape = CAPITAL.get(ch) or SMALL.get(ch) or OTHER.get(ch)
        if shape is None:
            sys.exit("no shape for code %d" % code)
        shapes.append((code, ch, shape))
    shapes.append((124, "|", OTHER["|"]))
    cyrillic = CYRILLIC_CAPITAL + CYRILLIC_SMALL
    for offset, (name, shape) in enumerate(cyrillic[:48]):
        shapes.append((128 + offset, name, shape))
    for offset, (name, shape) in enumerate(GREEK_CAPITAL + GREEK_SMALL):
        shapes.append((176 + offset, name, shape))
    for offset, (name, shape) in enumerate(cyrillic[48:] + YO):
        shapes.append((224 + offset, name, shape))
    shapes.sort()
    return shapes


def parse(shape):
    """Points [(x, y, move)] of a shape."""
    points = []
    for stroke in shape.split("|"):
        coords = stroke.split()
        for i, pair in enumerate(coords):
            x, y = (int(v) for v in pair.split(","))
            points.append((x, y, i == 0))
    return points


def encode(code, name, points):
    out = [code, 255]
    for x, y, move in points:
        if not -128 <= y <= 127 or y == -1:
            sys.exit("%s: y = %d cannot be stored" % (name, y))
        if move:
            if not 2 <= x <= 128:
                sys.exit("%s: a move to x = %d cannot be stored" % (name, x))
            out += [256 - x, y & 0xFF]
        else:
            if not 0 <= x <= 127:
                sys.exit("%s: a draw to x = %d cannot be stored" % (name, x))
            out += [x, y & 0xFF]
    return out


def write_table(path, shapes):
    lines = []
    total_points = 0
    for code, name, shape in shapes:
        points = parse(shape)
        total_points += len(points)
        data = encode(code, name, points)
        text = ", ".join(str(b) for b in data)
        label = {" ": "blank", "\\": "backslash"}.get(name, name)
        lines.append("    // %d %s\n    %s," % (code, label, text))
    lines.append("    255, 255,")
    size = sum(2 + 2 * len(parse(s)) for _, _, s in shapes) + 2
    if size > TABLE_BYTE_LIMIT:
        sys.exit("table of %d bytes exceeds %d" % (size, TABLE_BYTE_LIMIT))
    body = "\n".join(lines)
    text = f"""// Built-in glyph table of the stroke font, generated by
// scripts/generate_builtin_glyphs.py (edit the shapes there, not here).
#include "ui/platform/builtin_glyphs.h"

#include <array>

namespace platform {{
namespace {{

// {len(shapes)} glyphs, {total_points} points, {size} bytes.
// clang-format off
constexpr std::array<std::uint8_t, {size}> kTable = {{
{body}
}};
// clang-format on

}}  // namespace

std::span<const std::uint8_t> BuiltinGlyphs() {{ return kTable; }}

}}  // namespace platform
"""
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    return total_points, size


def render_sheet(path, shapes, columns=16, scale=1):
    cell_w, cell_h = 90 * scale, 130 * scale
    rows = (len(shapes) + columns - 1) // columns
    width, height = columns * cell_w, rows * cell_h
    image = bytearray([255] * (width * height * 3))

    def plot(x, y, colour):
        if 0 <= x < width and 0 <= y < height:
            i = (y * width + x) * 3
            image[i:i + 3] = bytes(colour)

    def line(x0, y0, x1, y1, colour):
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err = dx + dy
        while True:
            plot(x0, y0, colour)
            if x0 == x1 and y0 == y1:
                break
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    for index, (code, name, shape) in enumerate(shapes):
        ox = (index % columns) * cell_w + 10 * scale
        base = (index // columns) * cell_h + 100 * scale

        def to_px(x, y):
            return ox + x * scale, base - y * scale

        grey = (200, 200, 200)
        for gy in (0, 50, 70):
            line(*to_px(0, gy), *to_px(70, gy), grey)
        line(*to_px(0, -20), *to_px(0, 90), grey)
        line(*to_px(70, -20), *to_px(70, 90), grey)
        previous = None
        for x, y, move in parse(shape):
            if not move and previous is not None:
                line(*to_px(*previous), *to_px(x, y), (0, 0, 0))
            previous = (x, y)
    with open(path, "wb") as f:
        f.write(b"P6\n%d %d\n255\n" % (width, height))
        f.write(bytes(image))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--sheet", help="also draw every glyph into this PPM file")
    parser.add_argument("--scale", type=int, default=1)
    parser.add_argument("--output", default=os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "ui", "platform", "builtin_glyphs.cpp"))
    args = parser.parse_args()
    shapes = glyph_shapes()
    points, size = write_table(args.output, shapes)
    print("%d glyphs, %d points, %d bytes" % (len(shapes), points, size))
    if points > POINT_LIMIT:
        print("warning: more than %d points" % POINT_LIMIT)
    if args.sheet:
        render_sheet(args.sheet, shapes, scale=args.scale)


if __name__ == "__main__":
    main()
