#!/usr/bin/python3
"""Draws the passenger feed's portraits, assets/sprites/portraits, on a 100 by 100 sheet each."""

import subprocess
from collections import namedtuple
from pathlib import Path

FOLDER = Path(__file__).resolve().parents[2] / "assets/sprites/portraits"
PIXELS = 192
INK = "#2b2230"

PALE, FAIR, TAN, OLIVE, BROWN, DARK = "#fbdcc6", "#f4c6a0", "#e3aa7c", "#cc9262", "#a56c45", "#7d4f35"
BLACK, COFFEE, CHESTNUT, GINGER, BLOND, SILVER = "#262029", "#47302a", "#7b4a2d", "#cf6429", "#ebc161", "#dcdde3"
SKY, MINT, SUN, CORAL, LILAC, ROSE, AQUA = "#8fcbf0", "#9fdcb8", "#ffd77e", "#ff9f85", "#bfb0f0", "#f8b6cb", "#7fd6d6"
NAVY, RED, TEAL, MUSTARD, PLUM, GREEN, WHITE = "#2f4670", "#d8484a", "#1f8a8a", "#e5a02b", "#7a4590", "#3e8a57", "#f7f5f0"


def fill(path, colour, opacity=1):
    return f'<path d="{path}" fill="{colour}" opacity="{opacity}"/>'


def line(path, colour, width):
    return f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}"/>'


def dot(x, y, radius, colour, opacity=1):
    return f'<circle cx="{x}" cy="{y}" r="{radius}" fill="{colour}" opacity="{opacity}"/>'


def dots(places, radius, colour):
    return "".join(dot(x, y, radius, colour) for x, y in places)


def both_sides(shape):
    return f'{shape}<g transform="matrix(-1 0 0 1 100 0)">{shape}</g>'


def shade(colour, factor):
    """Darkens red the least, since a grey shadow makes skin look ill."""
    channels = zip(bytes.fromhex(colour[1:]), (0.6, 1.2, 1.5))
    return "#" + bytes(round(value * factor**power) for value, power in channels).hex()


# In the drawings below, HAIR, SKIN and TOP stand for the sitter's colours, SHADOW and FOLD for skin and top in shade.
PARTED = fill("M27 52C22 26 36 17 50 17S78 26 73 52C70 42 58 37 50 28C42 37 30 42 27 52", "HAIR")
SWEPT = fill("M27 52C21 26 36 16 51 16S79 27 73 52C70 44 64 38 61 30C53 39 37 42 31 43Z", "HAIR")
FRINGE = fill("M26 52C22 26 36 17 50 17S78 26 74 52L70 39Q50 35 30 39Z", "HAIR")
CROPPED = fill("M28 48C24 26 37 19 50 19S76 26 72 48L68 38Q67 31 60 31H40Q33 31 32 38Z", "HAIR")
TEMPLES = both_sides(fill("M28 48Q26.5 39 30.5 33Q34 41 30 50Z", "HAIR"))
CURLS = dots([(30, 37), (33, 28), (41, 23), (50, 22), (59, 23), (67, 28), (70, 37)], 7.5, "HAIR")
LONG = fill("M25 42C25 12 75 12 75 42C76 58 82 74 78 88H22C18 74 24 58 25 42", "HAIR")

# A hairstyle is what lies behind the head and what lies over it.
HAIR = {
    "cropped": ("", CROPPED),
    "quiff": ("", fill("M28 49C23 36 26 26 32 23C34 12 52 11 71 14Q71 19 68 22C76 28 75 39 72 49L67 33Q50 38 34 32Z", "HAIR")),
    "tousled": ("", fill("M28 49L25 33L21 31L29 25L28 18L38 18L42 11L50 16L59 11L62 18L72 19L71 25Q78 34 72 49L68 36L61 38L58 32L48 38L47 32L33 38Z", "HAIR")),
    "side parting": ("", fill("M28 49C22 30 30 23 36 22C46 13 80 15 72 49L67 35Q50 38 38 29L32 38Z", "HAIR")),
    "curls": ("", CURLS),
    "bald": ("", TEMPLES),
    "cap": ("", TEMPLES + fill("M27 37C26 10 74 10 73 37Z", "TOP") + fill("M24 38Q50 26 76 38Q77 42 72 41Q50 34 28 41Q23 42 24 38", INK) + dot(50, 25, 3.4, WHITE)),
    "beanie": ("", TEMPLES + dot(50, 12, 5, WHITE) + fill("M28 34C27 8 73 8 72 34Z", "TOP") + line("M29 35Q50 28 71 35", WHITE, 7)),
    "sun hat": ("", TEMPLES + fill("M31 32L35 16Q50 11 65 16L69 32Z", "#f3e0b0") + line("M33 28Q50 24 67 28", "TOP", 4) + line("M18 37Q50 28 82 37", "#e6cc8f", 5)),
    "turban": ("", fill("M27 49C16 22 36 9 50 9S84 22 73 49Q64 36 50 29Q36 36 27 49", "TOP") + line("M50 29Q60 22 69 20M38 28Q50 17 60 14M28 34Q36 20 47 14", "#00000030", 1.3)),
    "long": (LONG, PARTED),
    "long fringe": (LONG, FRINGE),
    "waves": (LONG + both_sides(dots([(26, 48), (23, 61), (23, 75)], 8, "HAIR")), SWEPT),
    "bob": (fill("M24 44C24 11 76 11 76 44Q81 72 68 73H32Q19 72 24 44", "HAIR"), FRINGE),
    "pixie": ("", SWEPT),
    "bun": (dot(50, 15, 9.5, "HAIR"), PARTED + line("M43 18.5Q50 16 57 18.5", "TOP", 2.6)),
    "puffs": (both_sides(dot(27, 23, 12, "HAIR")), PARTED),
    "afro": (dot(50, 40, 29, "HAIR") + both_sides(dots([(43, 16), (31, 21), (24, 32), (22, 44), (26, 56)], 9, "HAIR")), CROPPED + line("M30 33Q50 18 70 33", "TOP", 4)),
    "ponytail": (fill("M62 22C80 10 89 30 84 48Q82 62 88 70C70 70 72 50 70 40Z", "HAIR"), SWEPT + line("M68 20L73 26", "TOP", 3.2)),
    "plaits": ("", PARTED + both_sides(dots([(28, 58), (27, 65), (27, 72), (28, 79), (29, 89)], 4.6, "HAIR") + line("M26 84.5H31", WHITE, 2.6))),
    "headscarf": (fill("M23 46C22 8 78 8 77 46Q78 66 70 78Q50 98 30 78Q22 66 23 46", "HAIR"), fill("M22.5 60C18 4 82 4 77.5 60L70 56Q72 36 50 28Q28 36 30 56Z", "HAIR") + line("M33 72Q50 86 68 70M38 82Q52 89 64 81", "#00000028", 1.3)),
}

OUTFITS = {
    "t-shirt": fill("M41 76Q50 90 59 76Z", "SHADOW"),
    "stripes": line("M22 87H78M16 94H84", WHITE, 2.6) + fill("M41 76Q50 88 59 76Z", "SHADOW"),
    "collar": fill("M43 76L50 85L57 76Z", "SHADOW") + both_sides(fill("M42 74L50 84L43 89L37 78Z", WHITE)) + dot(50, 92, 1, WHITE),
    "suit": fill("M40 76L50 104L60 76L50 81Z", WHITE) + fill("M47 81H53L52 85L54 95L50 103L46 95L48 85Z", RED),
    "hoodie": line("M35 76Q50 91 65 76", "FOLD", 7) + both_sides(line("M44 86V95", WHITE, 1.4)),
    "necklace": fill("M39 76Q50 96 61 76Z", "SHADOW") + both_sides(dots([(42, 78), (44, 81), (46.7, 83), (50, 84)], 1.6, WHITE)),
    "neck pillow": both_sides(line("M50 82Q36 82 34 73", WHITE, 10)),
    "plain": "",
}

OPEN_EYE = dot(41, 48, 2.5, INK) + dot(41.8, 47.1, 0.8, "#fff")
SHUT_EYE = line("M38 48.6Q41 45.2 44 48.6", INK, 1.6)
SMILE = line("M44 60Q50 65.5 56 60", "#7c2f33", 1.8)
GRIN = fill("M42.5 59H57.5C57 68.5 43 68.5 42.5 59", "#7c2f33") + fill("M43.7 59.6H56.3L55.4 62H44.6Z", "#fff")
EXPRESSIONS = {
    "smile": both_sides(OPEN_EYE) + SMILE,
    "grin": both_sides(OPEN_EYE) + GRIN,
    "laugh": both_sides(SHUT_EYE) + GRIN,
    "serene": both_sides(SHUT_EYE) + SMILE,
    "smirk": both_sides(OPEN_EYE) + line("M45 62Q52 64 56.5 59.5", "#7c2f33", 1.8),
}

BEARD = fill("M29 50C28 82 72 82 71 50Q67 59 60 57Q50 53 40 57Q33 59 29 50", "HAIR") + fill("M41 60Q50 56 59 60Q58 68 50 68T41 60", "SKIN")
EXTRAS = {
    "glasses": both_sides(f'<circle cx="40.5" cy="48" r="6.6" fill="#ffffff38" stroke="{INK}" stroke-width="1.5"/>' + line("M50 47H47.2M34 47L29 46", INK, 1.4)),
    "frames": both_sides(line("M34 43.5H47V50Q47 53 44 53H37Q34 53 34 50ZM50 46.5H47M34 46L29 45.5", INK, 1.7)),
    "sunglasses": both_sides(fill("M32 43H48Q48 54 40 54T32 43", INK) + line("M50 45H29", INK, 1.6)) + line("M36 49L39 46M56 49L59 46", "#ffffff70", 1.2),
    "moustache": both_sides(fill("M50 56Q43 53 39 61Q46 62 50 58.5Z", "HAIR")),
    "freckles": both_sides(dots([(36, 54), (39, 55.5), (41.5, 53.6)], 0.7, "#b8683c")),
    "earrings": both_sides(line("M28 55a3.2 3.2 0 1 0 .1 0", "#ffc93c", 1.4)),
    "flower": dots([(68, 24), (72.5, 27.5), (71, 33), (65, 33), (63.5, 27.5)], 3.2, WHITE) + dot(68, 29, 2.4, MUSTARD),
    "headphones": line("M25 46C21 7 79 7 75 46", WHITE, 3.4) + both_sides(line("M25.5 46V54", WHITE, 8) + line("M22.5 47V53", "TOP", 2.6)),
    "lashes": both_sides(line("M39.2 46.8L37 45.4", INK, 1.2)),
}

Sitter = namedtuple("Sitter", "backdrop skin hair hairstyle top outfit expression extras")
BOYS = [
    Sitter(SKY, FAIR, CHESTNUT, "quiff", RED, "t-shirt", "grin", ""),
    Sitter(SUN, DARK, BLACK, "cropped", NAVY, "suit", "grin", "frames"),
    Sitter(MINT, PALE, GINGER, "tousled", TEAL, "hoodie", "smirk", "freckles"),
    Sitter(CORAL, TAN, BLACK, "side parting", NAVY, "collar", "smile", "glasses"),
    Sitter(LILAC, FAIR, SILVER, "bald", GREEN, "collar", "serene", "moustache"),
    Sitter(AQUA, OLIVE, BLACK, "turban", PLUM, "collar", "smile", "beard"),
    Sitter(SUN, TAN, COFFEE, "cap", RED, "hoodie", "laugh", ""),
    Sitter(ROSE, BROWN, BLACK, "curls", TEAL, "t-shirt", "smile", "headphones"),
    Sitter(SKY, PALE, GINGER, "beanie", GREEN, "plain", "grin", "beard"),
    Sitter(AQUA, FAIR, BLOND, "sun hat", RED, "collar", "grin", "sunglasses"),
    Sitter(MINT, DARK, BLACK, "bald", MUSTARD, "t-shirt", "grin", "beard"),
    Sitter(LILAC, TAN, BLACK, "tousled", NAVY, "neck pillow", "serene", ""),
    Sitter(CORAL, PALE, BLOND, "side parting", NAVY, "stripes", "smirk", ""),
]
GIRLS = [
    Sitter(MINT, FAIR, CHESTNUT, "long", RED, "t-shirt", "grin", "lashes"),
    Sitter(SUN, DARK, BLACK, "afro", TEAL, "necklace", "grin", "earrings lashes"),
    Sitter(SKY, PALE, GINGER, "plaits", GREEN, "t-shirt", "smile", "freckles lashes"),
    Sitter(ROSE, FAIR, BLACK, "bob", NAVY, "collar", "smile", "glasses"),
    Sitter(AQUA, OLIVE, PLUM, "headscarf", NAVY, "plain", "smile", "lashes"),
    Sitter(LILAC, PALE, BLOND, "ponytail", TEAL, "hoodie", "laugh", ""),
    Sitter(CORAL, FAIR, SILVER, "bun", PLUM, "necklace", "serene", "glasses"),
    Sitter(SKY, TAN, COFFEE, "waves", MUSTARD, "t-shirt", "grin", "flower lashes"),
    Sitter(MINT, BROWN, BLACK, "puffs", RED, "stripes", "laugh", "earrings"),
    Sitter(SUN, PALE, "#dd5c96", "pixie", NAVY, "t-shirt", "smirk", "headphones lashes"),
    Sitter(ROSE, FAIR, GINGER, "waves", WHITE, "t-shirt", "grin", "sunglasses"),
    Sitter(LILAC, OLIVE, BLACK, "long fringe", MUSTARD, "necklace", "smile", "earrings lashes"),
    Sitter(AQUA, BROWN, COFFEE, "bun", RED, "collar", "smirk", "frames earrings"),
]


def portrait(sitter):
    behind, over = HAIR[sitter.hairstyle]
    extras = sitter.extras.split()
    shoulders = fill("M14 104C14 84 28 78 42 75H58C72 78 86 84 86 104Z", "TOP")
    neck = fill("M43 64H57V76Q50 84 43 76Z", "SHADOW")
    body = shoulders + behind if sitter.hairstyle == "headscarf" else behind + shoulders + neck
    ears = "" if sitter.hairstyle == "headscarf" else both_sides(dot(28.5, 50, 4.4, "SKIN") + dot(28, 50, 2, "SHADOW"))
    layers = [
        dot(50, 50, 50, sitter.backdrop) + dot(50, 50, 41, "#fff", 0.22),
        body + OUTFITS[sitter.outfit],
        ears + fill("M29 43C29 15 71 15 71 43V50C71 79 29 79 29 50Z", "SKIN"),
        both_sides(dot(36.5, 56, 4, "#f0605a", 0.22) + line("M37.5 41.8Q41 39.8 44.5 41.4", shade(sitter.hair, 0.7), 1.5)),
        BEARD if "beard" in extras else "",
        line("M48 54Q50 56 52 54", shade(sitter.skin, 0.72), 1.5) + EXPRESSIONS[sitter.expression] + over,
        *(EXTRAS[extra] for extra in extras if extra != "beard"),
    ]
    drawing = "".join(layers)
    colours = {"HAIR": sitter.hair, "SKIN": sitter.skin, "TOP": sitter.top}
    colours |= {"SHADOW": shade(sitter.skin, 0.9), "FOLD": shade(sitter.top, 0.8)}
    for name, colour in colours.items():
        drawing = drawing.replace(name, colour)
    return drawing


def news():
    """A transmitter mast on the air."""
    waves = both_sides(line("M39 29Q32 39 39 49", WHITE, 4) + line("M29 22Q17 39 29 56", "#ffffffa0", 4))
    mast = line("M37 82L50 42L63 82M43 64H57M40 75L57 64", WHITE, 4) + dot(50, 39, 6.5, SUN)
    return dot(50, 50, 50, RED) + dot(50, 50, 41, "#fff", 0.1) + waves + mast


def write(name, drawing):
    svg = f"""<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100" stroke-linecap="round" stroke-linejoin="round">
        <clipPath id="disc"><circle cx="50" cy="50" r="49"/></clipPath><g clip-path="url(#disc)">{drawing}</g></svg>"""
    subprocess.run(["rsvg-convert", "-w", str(PIXELS), "-o", FOLDER / f"{name}.png"], input=svg.encode(), check=True)


def main():
    FOLDER.mkdir(parents=True, exist_ok=True)
    for prefix, sitters in (("boy", BOYS), ("girl", GIRLS)):
        for number, sitter in enumerate(sitters, 1):
            write(f"{prefix}{number}", portrait(sitter))
    write("news", news())


if __name__ == "__main__":
    main()
