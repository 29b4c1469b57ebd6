"""A small synthesiser for the recipes that assets/sounds/README.md describes. Samples are floats, mono."""

import math
import random

SAMPLE_RATE = 44100

_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
_DECAYS_TO_SILENCE = 8
_FADE_FRACTION = 0.25
_ECHO_SECONDS = (0.0297, 0.0371, 0.0411, 0.0437)
_DIFFUSION_SECONDS = (0.005, 0.0017)


def _count(seconds: float) -> int:
    return round(seconds * SAMPLE_RATE)


def _frequency(pitch: str) -> float:
    """Hertz of a pitch such as "A4" or "G#3"."""
    semitone = _SEMITONES[pitch[0]] + ("#" in pitch) + 12 * int(pitch[-1])
    return 440 * 2 ** ((semitone - 57) / 12)


def _struck(instrument: dict, hertz: float) -> list[float]:
    partials = instrument["partials"]
    bend, settle = instrument.get("bend", (0, 1))
    length = _count(_DECAYS_TO_SILENCE * max(decay for _, _, decay in partials))

    phases = []
    phase = 0.0
    for i in range(length):
        phases.append(phase)
        phase += math.tau * hertz / SAMPLE_RATE * 2 ** (bend / 12 * math.exp(-i / SAMPLE_RATE / settle))

    samples = [0.0] * length
    for multiple, gain, decay in partials:
        loss = math.exp(-1 / (decay * SAMPLE_RATE))
        for i in range(_count(_DECAYS_TO_SILENCE * decay)):
            samples[i] += gain * math.sin(multiple * phases[i])
            gain *= loss

    attack = _count(instrument["attack"])
    for i in range(attack):
        samples[i] *= math.sin(math.pi / 2 * i / attack) ** 2
    return samples


def _blown(noise: dict, hertz: float) -> list[float]:
    """Noise through a sweeping band-pass, then a low-pass that takes the hiss off."""
    chance = random.Random(0)
    length = _count(noise["seconds"])
    skew = math.log(0.5) / math.log(noise["crest"])
    low = band = smooth = 0.0
    samples = []
    for i in range(length):
        progress = i / length
        tuning = 2 * math.sin(math.pi * hertz * 2 ** (noise["octaves"] * progress) / SAMPLE_RATE)
        low += tuning * band
        band += tuning * (2 * chance.random() - 1 - low - 0.55 * band)
        smooth += tuning * (band - smooth)
        samples.append(smooth * math.sin(math.pi * progress**skew) ** 2)
    return samples


def _reverberation(dry: list[float]) -> list[float]:
    """Schroeder's room: damped echoes side by side, then all-pass filters in a row."""
    wet = [0.0] * len(dry)
    for delay in map(_count, _ECHO_SECONDS):
        line = [0.0] * delay
        damped = 0.0
        for i, sample in enumerate(dry):
            echo = line[i % delay]
            damped += 0.5 * (echo - damped)
            line[i % delay] = sample + 0.74 * damped
            wet[i] += echo / len(_ECHO_SECONDS)
    for delay in map(_count, _DIFFUSION_SECONDS):
        line = [0.0] * delay
        for i, sample in enumerate(wet):
            wet[i] = line[i % delay] - 0.6 * sample
            line[i % delay] = sample + 0.6 * wet[i]
    return wet


def render(sound: dict, instruments: dict, length: int) -> list[float]:
    """Plays a sound into `length` samples. The rhythm stretches to fit; pitches do not."""
    samples = [0.0] * length
    for start, name, pitch, gain in sound["notes"]:
        instrument = instruments[name]
        hertz = _frequency(pitch)
        note = _blown(instrument["noise"], hertz) if "noise" in instrument else _struck(instrument, hertz)
        for i, sample in zip(range(round(start / sound["seconds"] * length), length), note):
            samples[i] += gain * sample

    if "room" in sound:
        samples = [dry + sound["room"] * wet for dry, wet in zip(samples, _reverberation(samples))]

    if not sound.get("loop"):
        fade = round(length * _FADE_FRACTION)
        for i in range(fade):
            samples[-1 - i] *= math.sin(math.pi / 2 * i / fade) ** 2

    scale = 10 ** (sound["peak_db"] / 20) / max(map(abs, samples))
    return [sample * scale for sample in samples]
