#!/usr/bin/python3
"""The game's music: the menu tune, the shift's tune and the five chimes."""

import numpy as np

from score import Score
from signals import RATE, faded, with_peak, write

# General MIDI's instruments and drums.
PIANO, ELECTRIC_PIANO, CELESTA, GLOCKENSPIEL, VIBRAPHONE, MARIMBA = 0, 4, 8, 9, 11, 12
NYLON_GUITAR, STEEL_GUITAR, DOUBLE_BASS, BASS_GUITAR = 24, 25, 32, 33
HARP, TIMPANI, STRINGS, SLOW_STRINGS, TRUMPET, HORN, FLUTE, WARM_PAD = 46, 47, 48, 49, 56, 60, 73, 89
KICK, RIM, SNARE, CLAP, HAT, LOW_TOM, HIGH_TOM, CRASH, RIDE, TAMBOURINE, SHAKER = 36, 37, 38, 39, 42, 45, 48, 49, 51, 54, 82


class MenuTune(Score):
    """Bright and on the move, in D: a verse, a climb, a chorus, and an ending that lifts off through B flat and C."""

    VERSE_CHORDS = "D | A/C# | Bm7 | F#m7 | G | D/F# |"
    VERSE = """r:.5 A4:.5 D5:.5 E5:.5 F#5:1.5 A5:.5 | E5:1.5 C#5:.5 A4:2 | r:.5 B4:.5 D5:.5 E5:.5 F#5:1.5 B5:.5 |
        A5:1.5 F#5:.5 E5:2 | r:.5 G5:.5 G5:.5 A5:.5 B5:1 A5:.5 G5:.5 | A5:1.5 F#5:.5 D5:2 |"""
    VERSE_ASKS = ("Em7 | Asus4 A", "E5:1 F#5:.5 G5:1 F#5:.5 D5:1 | E5:3 r:1")
    VERSE_ANSWERS = ("Em7 A7 | D", "E5:1 G5:.5 F#5:.5 E5:1 C#5:1 | D5:3 r:1")
    CLIMB_CHORDS = "Em7 | F#m7 | G | A | Bm7 | E7 | G | Asus4 A"
    CLIMB = """B4:1.5 E5:1.5 G5:1 | F#5:1.5 E5:1.5 C#5:1 | D5:1.5 G5:1.5 B5:1 | A5:1.5 G5:.5 E5:2 |
        F#5:1.5 B5:1.5 A5:1 | G#5:1.5 E5:1.5 B5:1 | B5:2 A5:1 G5:1 | A5:3 r:1"""
    CHORUS_CHORDS = "G | A | F#m7 | Bm7 | Em7 | A7 | D | D7"
    CHORUS = """B5:1.5 A5:.5 B5:1 D6:1 | C#6:1.5 B5:.5 A5:1 E5:1 | A5:1.5 F#5:.5 A5:1 C#6:1 | B5:1.5 A5:.5 F#5:2 |
        G5:1.5 F#5:.5 G5:1 B5:1 | A5:1.5 G5:.5 E5:1 G5:1 | F#5:1.5 E5:.5 D5:2 | r:1 D5:1 F#5:1 A5:1"""
    DESCANT = "D4:2 G4:2 | E4:4 | C#4:2 E4:2 | D4:4 | B3:2 D4:2 | C#4:4 | D4:2 A3:2 | C4:4"

    def __init__(self):
        super().__init__(tempo=114)
        self.lead = self.player(PIANO, 127, pan=6)
        self.piano = self.player(PIANO, 84, pan=-22)
        self.guitar = self.player(STEEL_GUITAR, 76, pan=34, reverb=45)
        self.flute = self.player(FLUTE, 80, pan=-8, reverb=80)
        self.bells = self.player(GLOCKENSPIEL, 100, pan=24, reverb=90)
        self.strings = self.player(STRINGS, 68, pan=-30, reverb=95)
        self.horn = self.player(HORN, 78, pan=18, reverb=90)
        self.low = self.player(BASS_GUITAR, 78, reverb=8)
        self.kit = self.drums(88)

        self.intro()
        self.verse(self.VERSE_ASKS, full=False)
        self.verse(self.VERSE_ANSWERS, full=True)
        self.climb()
        self.chorus(last=False)
        self.interlude()
        self.climb()
        self.chorus(last=False)
        self.chorus(last=True)
        self.coda()

    def intro(self):
        start, chords = self.section("Dadd9 | Gadd9/D | Dadd9 | Asus4 A")
        self.piano.arpeggio(chords, "03243524", "A3", 76)
        self.strings.hold(chords, "F#3", 58)
        self.bells.melody("A5:1.5 D6:1.5 E6:1 | D6:4 | A5:1.5 D6:1.5 F#6:1 | E6:4", start, 76)
        self.low.bass(chords, "1---", 66)
        self.kit.beat(chords[2:], {SHAKER: "XxXxXxXx"}, 66)

    def verse(self, ending, full):
        start, chords = self.section(self.VERSE_CHORDS + ending[0])
        self.lead.melody(self.VERSE + ending[1], start, 90)
        self.guitar.strum(chords, "v-v^-^v^", "G3", 70)
        self.low.bass(chords, "1--11-.1", 82)
        self.kit.beat(chords, {KICK: "X..xX...", RIM: "..X...X.", SHAKER: "XxXxXxXx"}, 76)
        if full:
            self.flute.melody(self.VERSE + ending[1], start, 74)
            self.piano.arpeggio(chords, "02132413", "A3", 62)
            self.kit.beat(chords, {HAT: "xXxXxXxX"}, 62)

    def climb(self):
        start, chords = self.section(self.CLIMB_CHORDS)
        self.flute.melody(self.CLIMB, start, 88)
        self.horn.melody(self.CLIMB, start, 70, octave=-1)
        self.piano.strum(chords, "v--vv-^-", "A3", 70)
        for step, chord in enumerate(chords):
            self.strings.hold([chord], "F#3", 54 + 4 * step)
        self.low.bass(chords, "11111111", 76)
        self.kit.beat(chords[:-1], {KICK: "XXXX", HAT: "xXxXxXxX"}, 74)
        self.kit.beat(chords[-1:], {SNARE: "........Xx.x....", HIGH_TOM: "............Xx..", LOW_TOM: "..............XX"}, 86)

    def chorus(self, last):
        start, chords = self.section(self.CHORUS_CHORDS)
        self.lead.melody(self.CHORUS, start, 94)
        self.lead.melody(self.CHORUS, start, 78, octave=-1)
        self.bells.melody(self.CHORUS, start, 66)
        self.horn.melody(self.DESCANT, start, 80)
        self.strings.hold(chords, "A3", 74)
        self.guitar.strum(chords, "v-v^-^v^", "G3", 80)
        self.low.bass(chords, "1--11-81", 88)
        self.kit.note(CRASH, start, 2, 74)
        self.kit.beat(chords, {KICK: "X..xX...", SNARE: ".X.X", HAT: "XxXxXxXx"}, 82)
        if last:
            self.flute.melody(self.CHORUS, start, 86)
            self.kit.beat(chords, {CLAP: ".X.X", TAMBOURINE: "xXxXxXxX"}, 68)

    def interlude(self):
        chords_ending, melody_ending = self.VERSE_ANSWERS
        start, chords = self.section(self.VERSE_CHORDS + chords_ending)
        self.bells.melody(self.VERSE + melody_ending, start, 80)
        self.lead.melody(self.VERSE + melody_ending, start, 68)
        self.guitar.arpeggio(chords, "02132413", "G3", 76)
        self.strings.hold(chords, "F#3", 54)
        self.low.bass(chords, "1-1-", 68)

    def coda(self):
        start, chords = self.section("Bb | C | Dadd9 | Dadd9")
        lift = "Bb5:1.5 F5:1.5 Bb5:1 | C6:1.5 G5:1.5 C6:1 | D6:4"
        for player in (self.lead, self.flute, self.bells):
            player.melody(lift, start, 88)
        self.horn.melody(lift, start, 84, octave=-2)
        self.guitar.strum(chords[:2], "v--v--v-", "G3", 84)
        self.low.bass(chords[:2], "1--1--1-", 90)
        self.kit.beat(chords[:2], {KICK: "X..X..X.", SNARE: "...X..Xx", RIDE: "XXXX"}, 82)
        home = chords[2]
        self.piano.arpeggio([home], "0123456789------", "D4", 74)
        self.kit.note(CRASH, home.start, 4, 80)
        self.low.bass([home], "1---", 88)
        home.length = 6
        self.strings.hold([home], "A3", 76)


class ShiftTune(Score):
    """Unhurried, in F, and sparse where the pilots speak. Its last chord leads back to its first."""

    CALM_CHORDS = "Fmaj9 | Am7 | Bbmaj9 | C9sus4 | Dm9 | Am7 | Gm9 | C9sus4"
    CALM = """r:1 A4:.5 C5:.5 G5:2 | E5:3 r:1 | r:1 D5:.5 F5:.5 A5:1 F5:1 | G5:3 r:1 |
        r:1 F5:.5 E5:.5 D5:1 A4:1 | C5:3 r:1 | r:1 Bb4:.5 D5:.5 F5:1 A4:1 | G4:3 r:1"""
    REPLY = """r:2 C5:1 A4:1 | G4:1.5 E4:2.5 | r:2 F4:1 A4:1 | Bb4:1.5 G4:2.5 |
        r:1 A4:1 C5:1 E5:1 | C5:1.5 G4:2.5 | r:1 A4:1 Bb4:1 D5:1 | C5:3 r:1"""
    CLOUD_CHORDS = "Bbmaj9 | Am7 | Gm9 | Fmaj9 | Ebmaj9 | Dm9 | Dbmaj9 | C9sus4"
    CLOUD = """F5:1.5 D5:.5 C5:2 | r:1 E5:1 C5:1 G4:1 | D5:1.5 Bb4:.5 A4:2 | r:1 C5:1 A4:1 E4:1 |
        G4:1.5 Bb4:.5 D5:2 | r:1 E5:1 C5:1 A4:1 | Ab4:1.5 C5:.5 Eb5:2 | D5:3 r:1"""

    def __init__(self):
        super().__init__(tempo=80)
        self.keys = self.player(ELECTRIC_PIANO, 76, pan=-20, reverb=75)
        self.pad = self.player(WARM_PAD, 52, pan=10, reverb=110)
        self.low = self.player(DOUBLE_BASS, 78, reverb=15)
        self.guitar = self.player(NYLON_GUITAR, 88, pan=30, reverb=75)
        vibes = self.player(VIBRAPHONE, 120, pan=14, reverb=100)
        piano = self.player(PIANO, 127, pan=-6, reverb=100)
        self.kit = self.drums(70)

        self.eight_bars(self.CALM_CHORDS, moving=False)
        vibes.melody(self.CALM, self.eight_bars(self.CALM_CHORDS, moving=False), 62)
        piano.melody(self.REPLY, self.eight_bars(self.CALM_CHORDS, moving=True), 60)
        vibes.melody(self.CLOUD, self.eight_bars(self.CLOUD_CHORDS, moving=True), 62)
        piano.melody(self.CALM, self.eight_bars(self.CALM_CHORDS, moving=True), 58)
        self.guitar.melody(self.CLOUD, self.eight_bars(self.CLOUD_CHORDS, moving=False), 68, octave=-1)

    def eight_bars(self, text, moving):
        start, chords = self.section(text)
        self.keys.strum(chords, "v--^----", "G3", 56)
        self.pad.hold(chords, "E3", 52)
        self.low.bass(chords, "1--15--." if moving else "1-----5-", 66)
        if moving:
            self.guitar.arpeggio(chords, ".02.1.32", "E3", 52)
            self.kit.beat(chords, {KICK: "X..xx...", RIM: "..x..x..", SHAKER: "xxXxxxXx"}, 62)
        return start


def success():
    score = Score(tempo=150)
    start, chords = score.section("Bb C | D")
    fanfare = "F4:.5 Bb4:.5 D5:1 G4:.5 C5:.5 E5:1 | F#5:4"
    score.player(TRUMPET, 92, pan=12).melody(fanfare, start, 92)
    score.player(GLOCKENSPIEL, 70, pan=30).melody(fanfare, start, 84, octave=1)
    score.player(HORN, 96, pan=-20).hold(chords, "F3", 90)
    score.player(STRINGS, 84, pan=-30).hold(chords, "D4", 88)
    score.player(TIMPANI, 110).melody("Bb2:2 C3:1 C3:.5 C3:.5 | D3:4", start, 100)
    score.drums(80).note(CRASH, chords[-1].start, 4, 84)
    return score


def failure():
    score = Score(tempo=120)
    start, chords = score.section("Gm6 A7 | Dm")
    score.player(HORN, 110, pan=10).melody("Bb4:1 G4:1 E4:1 C#4:1 | D4:4", start, 88)
    score.player(SLOW_STRINGS, 96, pan=-20).hold(chords, "D3", 86)
    score.player(PIANO, 100).bass(chords, "1-1-", 84)
    score.player(TIMPANI, 100).melody("G2:2 A2:2 | D2:4", start, 90)
    return score


def chime(tempo, melody, *programs):
    score = Score(tempo)
    start, _ = score.section("D")
    for index, program in enumerate(programs):
        score.player(program, 100 - 14 * index, pan=20 * index - 10).melody(melody, start, 96)
    return score


def looped(score):
    """What still rings after the last bar is laid over the first, so that the end runs into the start."""
    samples, tail = np.split(score.perform(ring_out=6), [round(score.seconds() * RATE)])
    samples[: len(tail)] += tail
    return samples


def once(score, ring_out):
    return faded(score.perform(ring_out), 0.001, ring_out)


def main():
    write("positively-motivating", with_peak(once(MenuTune(), 2), 0.8))
    write("sounds/shift-music", with_peak(looped(ShiftTune()), 0.22))
    # Each peak allows for the volume at which the game plays the clip.
    chimes = {
        "success": (success(), 0.5),
        "failure": (failure(), 0.4),
        "notification": (chime(170, "A4:.5 E5:3.5", VIBRAPHONE, MARIMBA, ELECTRIC_PIANO), 0.85),
        "achievement": (chime(130, "D5:.25 F#5:.25 A5:.25 D6:.5 A5:.25 F#6:2.5", CELESTA, HARP, GLOCKENSPIEL), 0.9),
        "tweet": (chime(240, "B5:.35 D6:.4 G6:3.25", MARIMBA, CELESTA), 0.7),
    }
    for name, (score, peak) in chimes.items():
        write(f"sounds/{name}", with_peak(once(score, 1), peak))


if __name__ == "__main__":
    main()
