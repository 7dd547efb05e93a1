#!/usr/bin/python3
"""Records the three pilots: assets/voices1 to voices3, one clip a word or phrase. Run check_voices.py afterwards."""

import subprocess
import tempfile
from dataclasses import dataclass

import numpy as np

from signals import Noise, band, faded, read, rms, write

VOICE_RATE = 16000
OVERLAP = 0.15  # The game starts a word this long before the last one ends, so each clip ends in as much silence.
RADIO = "gain -6 highpass 300 lowpass 3400"
DIGIT_SECONDS = (0.32, 0.38)  # A number is easiest to catch when its digits come at an even pace.
LOUDNESS = 0.13
CEILING = 0.56  # Leaves room to raise the airline words; see Pilot.first_word_volume.


@dataclass
class Pilot:
    folder: str
    speaker: str
    word_stretch: float  # A word said alone is drawled, so it needs more hurrying than a phrase.
    phrase_stretch: float
    cockpit_hum: int
    pitch: float  # As the game plays the voice.
    first_word_volume: float  # As the game plays the airline word, which is recorded to come out level with the rest.


PILOTS = [
    Pilot("voices1", "rms", 0.74, 0.80, 110, 1.03, 0.6),
    Pilot("voices2", "awb", 0.84, 0.86, 92, 1.0, 0.7),
    Pilot("voices3", "slt", 0.78, 0.88, 128, 1.0, 1.15),
]

DIGITS = "zero one two three four five six seven eight nine".split()
RUNWAY_WORDS = ["runway", "left", "right"]
AIRLINES = """starburst slamjet bluestar budget bigjet future_jet buzz steamer_flight steel_flight iron_flight
    copper_flight nightmare fire_flight""".split()
SPARE_WORDS = "ten november yankee jet pacific atlantic prairie star_voyager cougar viper voodoo bam".split()
PHRASES = """request_taxi taxiing_to will _is hold_short line_up right_turn left_turn cleared_for_takeoff
    cleared_immediate_takeoff cleared_to_land speed_up slow_down going_around hold_overhead will_land cross
    ready_for_departure engine_failure hydraulic_failure losing_control birdstrike medical_emergency engine_fire
    fire_on_board returning_to_land terrorist_hijack roger expedite_off abort_takeoff thank_you
    on_the_pushback""".split()

# What a pilot says, where that is more than the clip's name.
WORDING = {
    "slamjet": "slam jet",
    "bluestar": "blue star",
    "bigjet": "big jet",
    "starburst": "star burst",
    "request_taxi": "requesting taxi",
    "hold_short": "holding short",
    "line_up": "lining up",
    "cross": "crossing",
    "speed_up": "speeding up",
    "slow_down": "slowing down",
    "birdstrike": "bird strike",
    "abort_takeoff": "aborting takeoff",
    "on_the_pushback": "on the push back",
}


def wording(clip):
    return WORDING.get(clip, clip.replace("_", " ").strip())


def speak(pilot, text, stretch):
    with tempfile.NamedTemporaryFile(suffix=".wav") as wav:
        command = ["flite", "-voice", pilot.speaker, "--setf", f"duration_stretch={stretch}", "-t", text]
        subprocess.run([*command, "-o", wav.name], check=True)
        return read(wav.name, VOICE_RATE, effects=RADIO)


def trimmed(samples):
    """Cuts the silence at both ends, gently enough to keep the f of "four" and the s of "six"."""
    window = VOICE_RATE // 100
    level = np.sqrt(np.convolve(samples**2, np.ones(window) / window, "same"))
    sounding = np.flatnonzero(level > level.max() * 0.012)
    return faded(samples[max(sounding[0] - window, 0) : sounding[-1] + window], 0.004, 0.012, VOICE_RATE)


def record(pilot, clip):
    text = wording(clip)
    stretch = pilot.phrase_stretch if " " in text else pilot.word_stretch
    samples = trimmed(speak(pilot, text, stretch))
    if clip in DIGITS:
        seconds = len(samples) / VOICE_RATE
        samples = trimmed(speak(pilot, text, stretch * np.clip(seconds, *DIGIT_SECONDS) / seconds))
    samples = CEILING * np.tanh(samples * LOUDNESS / rms(samples) / CEILING)
    if clip in AIRLINES:
        samples /= pilot.first_word_volume
    return np.concatenate([samples, np.zeros(round(OVERLAP * VOICE_RATE))])


def cockpit(pilot):
    """The microphone's key, then slipstream, engines and the 400 Hz supply, for longer than any read-back."""
    noise = Noise(pilot.cockpit_hum, 7, VOICE_RATE)
    engines = sum(noise.whistle(pilot.cockpit_hum * n, 1.5) / n for n in range(2, 9))
    supply = noise.whistle(400, 0.4) + 0.4 * noise.whistle(1200, 0.4)
    cabin = noise.band(200, 900, order=1) * noise.flutter(6, 0.08) + 0.7 * engines + 0.2 * supply
    key = 7 * noise.band(900, 3000) * np.exp(-noise.t / 0.014)
    return faded(0.011 * band(cabin + key, 300, 3400, VOICE_RATE), 0.001, 0.3, VOICE_RATE)


def main():
    for pilot in PILOTS:
        write(f"{pilot.folder}/cockpit", cockpit(pilot), VOICE_RATE)
        for clip in DIGITS + RUNWAY_WORDS + AIRLINES + SPARE_WORDS + PHRASES:
            write(f"{pilot.folder}/{clip}", record(pilot, clip), VOICE_RATE, quality=6)


if __name__ == "__main__":
    main()
