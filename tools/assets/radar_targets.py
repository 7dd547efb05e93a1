#!/usr/bin/python3
"""Draws the radars' six aircraft symbols into assets/sprites. Most of a target's square is air."""

import subprocess
from pathlib import Path

FOLDER = Path(__file__).resolve().parents[2] / "assets/sprites"
PIXELS = 200
COLOURS = {"Red": "#ff5247", "Blue": "#4d9bff", "Orange": "#ffa023",
           "White": "#ffffff", "Green": "#3dff70", "Yellow": "#fff02e"}

# The right half from nose to tail, nose up, about the aircraft's middle.
HALF = [(0, -14), (1.5, -12.8), (2.2, -10), (2.2, -4), (13.5, 3), (13.5, 6), (2.2, 2.6), (1.8, 9), (5.6, 12),
        (5.6, 14), (0, 12.6)]
OUTLINE = " ".join(f"{x},{y}" for x, y in HALF + [(-x, y) for x, y in reversed(HALF)])

for name, colour in COLOURS.items():
    svg = f"""<svg xmlns="http://www.w3.org/2000/svg" viewBox="-57 -57 114 114">
      <polygon points="{OUTLINE}" fill="none" stroke="#07101b" stroke-width="3.4" stroke-linejoin="round" opacity="0.85"/>
      <polygon points="{OUTLINE}" fill="{colour}" stroke="{colour}" stroke-width="0.7" stroke-linejoin="round"/>
    </svg>"""
    subprocess.run(["rsvg-convert", "-w", str(PIXELS), "-o", FOLDER / f"radarAircraft{name}.png"],
                   input=svg.encode(), check=True)
