#!/usr/bin/python3
"""Measures how well a speech recogniser understands the packaged voices, and how long a read-back can last.

Read-backs are joined as the game joins them: overlapped, at the voice's pitch, over the cockpit's noise.
The airline names are invented, so they are in the grammar but not in the count.
"""

import random
import subprocess
import sys
import tempfile
from difflib import SequenceMatcher
from pathlib import Path

import numpy as np

from signals import ASSETS, read
from voices import AIRLINES, DIGITS, OVERLAP, PHRASES, PILOTS, VOICE_RATE, wording

LEAST_UNDERSTOOD = 0.9
LONGEST_TAKEOFF = 5.1
ROUNDS = 3
RUNWAYS = "04 04L 06R 07L 09 12 13 15R 16 22L 24R 25L 27 30 31 33L 08 26".split()
TAKEOFFS = ["cleared_for_takeoff", "cleared_immediate_takeoff"]
WITH_RUNWAY = [*TAKEOFFS, *"will_land hold_short cross line_up cleared_to_land taxiing_to returning_to_land".split()]


def runway_clips(runway):
    return ["runway"] + [{"L": "left", "R": "right"}.get(mark) or DIGITS[int(mark)] for mark in runway]


def draw_read_backs():
    chance = random.Random(1)
    for phrase in PHRASES * ROUNDS:
        runway = runway_clips(chance.choice(RUNWAYS)) if phrase in WITH_RUNWAY else []
        yield [chance.choice(AIRLINES), *(DIGITS[int(d)] for d in str(chance.randint(101, 999))), phrase, *runway]


def join(pilot, bank, clips):
    mix = np.zeros(8 * VOICE_RATE)
    lead_in = due = VOICE_RATE // 5
    for index, clip in enumerate(clips):
        samples = bank[clip] * (pilot.first_word_volume if index == 0 else 1)
        played = np.interp(np.arange(0, len(samples), pilot.pitch), np.arange(len(samples)), samples)
        mix[due : due + len(played)] += played
        due += len(samples) - round(OVERLAP * VOICE_RATE)
    mix[lead_in:due] += bank["cockpit"][: due - lead_in]
    return mix[: due + 2 * lead_in]


def grammar():
    def any_of(clips):
        return " | ".join(map(wording, clips))

    return f"""#JSGF V1.0; grammar radio;
        public <call> = ({any_of(AIRLINES)}) <digit> <digit> <digit> ({any_of(PHRASES)})
            [runway <digit> <digit> [left | right]];
        <digit> = {any_of(DIGITS)};"""


def recognise(recordings):
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        for index, samples in enumerate(recordings):
            (samples * 32767).astype(np.int16).tofile(folder / f"{index}.raw")
        (folder / "list").write_text("".join(f"{index}\n" for index in range(len(recordings))))
        (folder / "grammar").write_text(grammar())
        model = "/usr/share/pocketsphinx/model/en-us"
        options = f"""-hmm {model}/en-us -dict {model}/cmudict-en-us.dict -jsgf grammar -ctl list -hyp heard
            -adcin yes -cepdir . -cepext .raw -dither yes -seed 1 -bestpath no -logfn log"""
        subprocess.run(["pocketsphinx_batch", *options.split()], cwd=folder, check=True)
        return [line.rpartition("(")[0].split() for line in (folder / "heard").read_text().splitlines()]


def share_understood(pilot, bank):
    read_backs = list(draw_read_backs())
    right = total = 0
    for clips, heard in zip(read_backs, recognise([join(pilot, bank, clips) for clips in read_backs]), strict=True):
        said = " ".join(map(wording, clips[1:])).split()
        matched = sum(block.size for block in SequenceMatcher(None, said, heard).get_matching_blocks())
        if matched < len(said) and "--verbose" in sys.argv:
            print(f"  said {' '.join(said)!r}, heard {' '.join(heard)!r}")
        right += matched
        total += len(said)
    return right / total


def longest_takeoff(bank):
    def longest(clips):
        return max(len(bank[clip]) for clip in clips) / VOICE_RATE - OVERLAP

    return longest(AIRLINES) + 5 * longest(DIGITS) + longest(TAKEOFFS) + longest(["runway"]) + longest(["left", "right"])


def main():
    passed = True
    for pilot in PILOTS:
        bank = {path.stem: read(path, VOICE_RATE) for path in (ASSETS / pilot.folder).glob("*.ogg")}
        share, seconds = share_understood(pilot, bank), longest_takeoff(bank)
        print(f"{pilot.folder}: {share:.1%} of words understood; the longest take-off read-back lasts {seconds:.2f} s")
        passed &= share >= LEAST_UNDERSTOOD and seconds <= LONGEST_TAKEOFF
    return 0 if passed else 1


if __name__ == "__main__":
    sys.exit(main())
