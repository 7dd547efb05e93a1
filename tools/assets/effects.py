#!/usr/bin/python3
"""Synthesises the noises in assets/sounds: engines, tyres, the crash and the rain. The chimes are in music.py."""

import numpy as np

from signals import RATE, Noise, band, faded, rms, with_peak, write


def strike(t, start, attack, decay):
    """The envelope of something hit at `start`."""
    since = np.maximum(t - start, 0)
    return (1 - np.exp(-since / attack)) * np.exp(-since / decay)


def tone(hertz):
    """A sine that follows a frequency given for each sample."""
    return np.sin(2 * np.pi * np.cumsum(hertz) / RATE)


def outdoors(samples, seed, seconds, share):
    """Adds the dull echo of a wide field."""
    noise = Noise(seed, seconds)
    response = noise.band(60, 1400) * strike(noise.t, 0.06, 0.04, seconds / 6)
    size = len(samples) + len(response)
    echo = np.fft.irfft(np.fft.rfft(samples, size) * np.fft.rfft(response, size), size)[: len(samples)]
    return samples + share * echo * rms(samples) / rms(echo)


def engine_jet():
    """Idling at pitch 1. The game doubles the pitch for take-off, so the whine sits low enough to stay pleasant."""
    noise = Noise(1, 6)
    rumble = noise.band(35, 170) * noise.flutter(9, 0.15)
    roar = noise.band(110, 520, order=1) * noise.flutter(22, 0.1)
    fan = sum(noise.whistle(146 * n, 1.2) / n for n in range(1, 7))
    whine = noise.whistle(1310, 5) + 0.55 * noise.whistle(1965, 8) + 0.3 * noise.whistle(2620, 14)
    return with_peak(band(0.8 * rumble + roar + 0.18 * fan + 0.2 * whine, 30, 3000), 0.7)


def engine_propeller():
    """Two propellers slightly out of step. Each makes a whole number of beats in the loop."""
    noise = Noise(2, 6)

    def blades(hertz):
        phase = 2 * np.pi * hertz * noise.t + 0.12 * noise.band(1, 7)
        buzz = sum(np.sin(n * phase + 0.35 * n * n) / n**0.85 for n in range(1, 26))
        chop = noise.band(250, 1500) * ((1 + np.cos(phase)) / 2) ** 4
        return buzz + 0.7 * chop + 0.25 * np.sin(phase / 2)

    drone = blades(54) + 0.45 * blades(55) + 0.25 * noise.band(60, 500)
    return with_peak(band(drone, 45, 1300, order=1), 0.55)


def rain():
    def ear(seed):
        noise = Noise(seed, 12)
        wash = noise.band(500, 5000, order=1) * noise.flutter(0.5, 0.1)
        patter = 0.55 * noise.crackle(500, 1200, 6000) + 0.3 * noise.crackle(45, 500, 1800)
        return band(wash + patter + 0.45 * noise.band(70, 400), 40, 7500)

    return with_peak(np.tanh(np.column_stack([ear(3), ear(4)]) / 5), 0.6)


def explosion():
    """A crack, the blast, the fuel going up, then wreckage and fire."""
    noise = Noise(5, 5.5)
    t = noise.t
    crack = noise.band(300, 6000, order=1) * strike(t, 0, 0.001, 0.07)
    thump = tone(34 + 90 * np.exp(-t / 0.09)) * strike(t, 0, 0.003, 0.45)
    blast = noise.band(70, 900) * (strike(t, 0, 0.005, 0.4) + 0.8 * strike(t, 0.36, 0.03, 0.6))
    rumble = noise.band(30, 220) * noise.flutter(10, 0.35) * strike(t, 0.05, 0.15, 1.3)
    fire = noise.crackle(70, 700, 4500) * strike(t, 0.3, 0.4, 1.3)
    wreckage = np.zeros_like(t)
    for start in noise.chance.uniform(0.6, 2.8, 14):
        lowest = noise.chance.uniform(280, 900)
        ring = sum(np.sin(2 * np.pi * lowest * mode * t) / mode for mode in (1, 1.59, 2.76, 3.93))
        wreckage += ring * strike(t, start, 0.001, 0.06) / (1 + start)
    mix = 1.3 * crack + 2 * thump + 1.3 * blast * noise.flutter(35, 0.25) + rumble + 0.14 * fire + 0.2 * wreckage
    return with_peak(faded(np.tanh(outdoors(mix, 6, 2.5, 0.35) / 2.5), 0.001, 1.5), 0.5)


def touchdown():
    """Each main gear chirps in turn. The game plays it very softly, so it is recorded hot."""
    noise = Noise(7, 1.3)
    t = noise.t

    def tyre(start, hertz):
        squeal = hertz * (1 + 0.25 * np.exp(-np.maximum(t - start, 0) / 0.06) + 0.025 * noise.band(20, 160))
        rubber = tone(squeal) + 0.5 * tone(2 * squeal) + 0.2 * tone(3 * squeal) + 0.45 * noise.band(700, 4000)
        return rubber * strike(t, start, 0.012, 0.085) + 0.7 * noise.band(45, 170) * strike(t, start, 0.004, 0.1)

    mix = tyre(0, 1040) + 0.85 * tyre(0.19, 930) + 0.1 * noise.band(80, 700) * strike(t, 0.1, 0.1, 0.4)
    return with_peak(faded(np.tanh(1.6 * outdoors(mix, 8, 1, 0.2)), 0.001, 0.4), 0.75)


def reverser():
    """The roar swells once the nose is down, holds, and dies away with the speed."""
    noise = Noise(9, 7)
    t = noise.t
    power = np.interp(t, [0, 0.5, 1.9, 3.6, 7], [0.05, 0.2, 1, 0.9, 0])
    power = np.sin(power * np.pi / 2) ** 2
    roar = noise.band(45, 380) * noise.flutter(14, 0.2) + 0.55 * power * noise.band(300, 1300) * noise.flutter(30, 0.15)
    spool = 900 + 850 * power + 6 * noise.band(5, 60)
    whine = tone(spool) + 0.4 * tone(1.5 * spool)
    return with_peak(faded(outdoors((roar + 0.07 * whine) * power, 10, 2, 0.3), 0.2, 1), 0.3)


def main():
    for loop in (engine_jet, engine_propeller, rain):
        write(f"sounds/{loop.__name__}", loop(), quality=6)
    for effect in (explosion, touchdown, reverser):
        write(f"sounds/{effect.__name__}", effect())


if __name__ == "__main__":
    main()
