"""A small notation for music, and its performance on General MIDI instruments.

Everything is in 4/4 and timed in beats. A melody reads "A4:.5 D5:1.5 r:2 | ...": pitch (or r, a rest) and length,
bar by bar. A harmony reads "D | A/C# | Em7 A7 | ...": the chords of a bar share it equally.
"""

import random
import re
import struct
import subprocess
import tempfile
from dataclasses import dataclass
from pathlib import Path

import numpy as np

from signals import RATE

SOUND_FONT = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3"
BAR = 4
TICKS = 480
DRUM_CHANNEL = 9
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
QUALITIES = {
    "": (0, 4, 7),
    "m": (0, 3, 7),
    "7": (0, 4, 7, 10),
    "m6": (0, 3, 7, 9),
    "m7": (0, 3, 7, 10),
    "maj7": (0, 4, 7, 11),
    "sus4": (0, 5, 7),
    "add9": (0, 2, 4, 7),
    # The ninths leave their root to the bass.
    "m9": (3, 7, 10, 2),
    "maj9": (4, 7, 11, 2),
    "9sus4": (5, 7, 10, 2),
}


def pitch_class(name):
    return (SEMITONES[name[0]] + name.count("#") - name.count("b")) % 12


def pitch(name):
    return pitch_class(name[:-1]) + 12 * (int(name[-1]) + 1)


def at_or_above(note, lowest):
    return lowest + (note - lowest) % 12


@dataclass
class Chord:
    start: float
    length: float
    tones: list
    bass: int

    def voicing(self, lowest):
        """Keeping every chord within one octave moves each voice by the smallest step."""
        return sorted(at_or_above(tone, pitch(lowest)) for tone in self.tones)

    def strokes(self, rhythm):
        """Yields the marks of a one-bar rhythm ("x--x..x.": - holds, . rests) that fall on this chord."""
        step = BAR / len(rhythm)
        for stroke in re.finditer(r"[^.-]-*", rhythm):
            delay = stroke.start() * step - self.start % BAR
            if 0 <= delay < self.length:
                yield stroke[0][0], self.start + delay, min(len(stroke[0]) * step, self.length - delay)


def harmony(text, start):
    chords = []
    for bar, names in enumerate(map(str.split, text.split("|"))):
        for index, name in enumerate(names):
            root, quality, bass = re.fullmatch(r"([A-G][#b]?)([^/]*)/?(.*)", name).groups()
            tones = [pitch_class(root) + interval for interval in QUALITIES[quality]]
            length = BAR / len(names)
            chords.append(Chord(start + bar * BAR + index * length, length, tones, pitch_class(bass or root)))
    return chords


class Player:
    """One instrument, played a little unevenly, as by hand."""

    def __init__(self, channel, program, volume, pan, reverb):
        self.channel = channel
        self.chance = random.Random(channel)
        controls = {7: volume, 10: 64 + pan, 91: reverb}
        self.events = [(0, bytes([0xC0 | channel, program]))]
        self.events += [(0, bytes([0xB0 | channel, control, value])) for control, value in controls.items()]

    def note(self, key, start, length, force):
        force += self.chance.randint(-5, 5) + (4 if start % 2 == 0 else 0)
        self.events.append((start + self.chance.uniform(0.002, 0.016), bytes([0x90 | self.channel, key, force])))
        self.events.append((start + length * 0.96, bytes([0x80 | self.channel, key, 0])))

    def melody(self, text, start, force, octave=0):
        for bar in text.split("|"):
            notes = [(name, float(length)) for name, length in (note.split(":") for note in bar.split())]
            assert sum(length for _, length in notes) == BAR, f"not a whole bar: {bar}"
            for name, length in notes:
                if name != "r":
                    self.note(pitch(name) + 12 * octave, start, length, force)
                start += length

    def hold(self, chords, lowest, force):
        for chord in chords:
            for key in chord.voicing(lowest):
                self.note(key, chord.start, chord.length, force)

    def strum(self, chords, rhythm, lowest, force):
        """v is a stroke down the strings, ^ a lighter one back up."""
        for chord in chords:
            for mark, start, length in chord.strokes(rhythm):
                up = mark == "^"
                for string, key in enumerate(sorted(chord.voicing(lowest), reverse=up)):
                    self.note(key, start + 0.018 * string, length - 0.018 * string, force - 14 * up)

    def arpeggio(self, chords, rhythm, lowest, force):
        """A digit picks that note of the chord, counting up from `lowest`; it rings for a beat at most."""
        for chord in chords:
            keys = chord.voicing(lowest)
            for mark, start, length in chord.strokes(rhythm):
                octave, index = divmod(int(mark), len(keys))
                ring = min(max(length, 1), chord.start + chord.length - start)
                self.note(keys[index] + 12 * octave, start, ring, force)

    def bass(self, chords, rhythm, force):
        """1 is the chord's bass note, 8 its octave, 5 its fifth."""
        for chord in chords:
            for mark, start, length in chord.strokes(rhythm):
                key = at_or_above(chord.bass, pitch("G1")) + {"1": 0, "5": 7, "8": 12}[mark]
                self.note(key, start, length, force)

    def beat(self, chords, rhythms, force):
        """Plays each drum's rhythm for as long as the chords last. X is an accent."""
        for chord in chords:
            for key, rhythm in rhythms.items():
                for mark, start, length in chord.strokes(rhythm):
                    self.note(key, start, length, force if mark == "X" else force - 26)


class Score:
    def __init__(self, tempo):
        self.tempo = tempo
        self.players = []
        self.end = 0

    def player(self, program, volume, pan=0, reverb=60):
        channel = len(self.players)
        return self._seat(Player(channel + (channel >= DRUM_CHANNEL), program, volume, pan, reverb))

    def drums(self, volume):
        return self._seat(Player(DRUM_CHANNEL, 0, volume, 0, 35))

    def section(self, text):
        """Appends bars with these chords; gives their first beat and the chords."""
        start = self.end
        self.end += BAR * len(text.split("|"))
        return start, harmony(text, start)

    def seconds(self):
        return self.end * 60 / self.tempo

    def perform(self, ring_out):
        """The stereo recording, lasting `ring_out` seconds past the last bar."""
        with tempfile.TemporaryDirectory() as folder:
            midi, raw = Path(folder, "score.mid"), Path(folder, "score.raw")
            midi.write_bytes(self._midi(self.end + ring_out * self.tempo / 60 + 1))
            options = f"""-niq -g 0.5 -r {RATE} -T raw -O float -o synth.reverb.room-size=0.7 -o synth.reverb.damp=0.4
                -o synth.reverb.level=0.7 -o synth.reverb.width=0.9 -o synth.dynamic-sample-loading=1"""
            subprocess.run(["fluidsynth", *options.split(), "-F", raw, SOUND_FONT, midi], check=True)
            samples = np.fromfile(raw, np.float32).reshape(-1, 2).astype(float)
        return samples[: round((self.seconds() + ring_out) * RATE)]

    def _seat(self, player):
        self.players.append(player)
        return player

    def _midi(self, last_beat):
        events = [(0, b"\xff\x51\x03" + (60_000_000 // self.tempo).to_bytes(3, "big")), (last_beat, b"\xff\x2f\x00")]
        events += [event for player in self.players for event in player.events]
        track, now = bytearray(), 0
        for beat, message in sorted(events, key=lambda event: event[0]):
            wait = round(beat * TICKS) - now
            now += wait
            track += bytes([0x80 | wait >> 14, 0x80 | wait >> 7 & 0x7F, wait & 0x7F]) + message
        return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, TICKS, b"MTrk", len(track)) + track
