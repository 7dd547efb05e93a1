"""What the sound scripts share. A signal is a numpy array of samples in -1..1, with a column a channel if stereo."""

import subprocess
from pathlib import Path

import numpy as np

ASSETS = Path(__file__).resolve().parents[2] / "assets"
RATE = 44100


def raw_format(rate, channels):
    return ["-t", "f32", "-r", str(rate), "-c", str(channels)]


def sox(arguments, samples=None):
    """Runs sox repeatably, so that making an asset again gives the same bytes."""
    data = None if samples is None else samples.astype(np.float32).tobytes()
    done = subprocess.run(["sox", "-R", *map(str, arguments)], input=data, stdout=subprocess.PIPE, check=True)
    return np.frombuffer(done.stdout, np.float32).astype(float)


def read(path, rate=RATE, channels=1, effects=""):
    samples = sox([path, *raw_format(rate, channels), "-", *effects.split()])
    return samples if channels == 1 else samples.reshape(-1, channels)


def write(name, samples, rate=RATE, quality=4):
    """Stores the signal as the packaged clip of that resource name."""
    path = ASSETS / f"{name}.ogg"
    path.parent.mkdir(parents=True, exist_ok=True)
    channels = 1 if samples.ndim == 1 else samples.shape[1]
    sox([*raw_format(rate, channels), "-", "-C", quality, "--comment", "", path], samples)


def times(seconds, rate=RATE):
    return np.arange(round(seconds * rate)) / rate


def rms(samples):
    return np.sqrt(np.mean(samples**2))


def with_peak(samples, peak):
    return samples * peak / np.abs(samples).max()


def faded(samples, fade_in, fade_out, rate=RATE):
    at = np.arange(len(samples)) / rate
    gain = np.clip(at / fade_in, 0, 1) * np.clip((at[-1] - at) / fade_out, 0, 1)
    return (samples.T * gain).T


def band(samples, low, high, rate=RATE, order=2):
    """Keeps low..high Hz. It works on the whole spectrum at once, so what loops still loops."""
    hertz = np.fft.rfftfreq(len(samples), 1 / rate) + 1e-3
    gain = 1 / np.sqrt((1 + (low / hertz) ** (2 * order)) * (1 + (hertz / high) ** (2 * order)))
    return np.fft.irfft(np.fft.rfft(samples) * gain, len(samples))


class Noise:
    """Seeded noises of one length. Each has unit power and loops without a seam."""

    def __init__(self, seed, seconds, rate=RATE):
        self.chance = np.random.default_rng(seed)
        self.rate = rate
        self.t = times(seconds, rate)

    def band(self, low, high, order=2):
        return self._unit(self.chance.normal(size=len(self.t)), low, high, order)

    def whistle(self, hertz, width):
        """A tone that wavers as a turbine's does."""
        spectrum = np.fft.rfft(self.chance.normal(size=len(self.t)))
        offsets = np.fft.rfftfreq(len(self.t), 1 / self.rate) - hertz
        samples = np.fft.irfft(spectrum * np.exp(-((offsets / width) ** 2)), len(self.t))
        return samples / rms(samples)

    def crackle(self, per_second, low, high):
        hits = self.chance.random(len(self.t)) < per_second / self.rate
        return self._unit(hits * self.chance.normal(size=len(self.t)), low, high, 2)

    def flutter(self, hertz, depth):
        """A gain that wanders around 1."""
        return np.exp(depth * self.band(hertz / 8, hertz, order=4))

    def _unit(self, samples, low, high, order):
        samples = band(samples, low, high, self.rate, order)
        return samples / rms(samples)
