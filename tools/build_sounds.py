#!/usr/bin/env python3
"""Synthesises every sound of assets/sounds/score.json to OUT_DIR/Sound/<name>.mp3."""

import argparse
import json
import subprocess
import sys
import tempfile
import wave
from array import array
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import synth

SOURCE_DIR = Path(__file__).resolve().parent.parent / "assets" / "sounds"
MP3_FRAME_SAMPLES = 1152


def encode(samples: list[float], target: Path, *options: str) -> None:
    with tempfile.NamedTemporaryFile(suffix=".wav") as source:
        with wave.open(source.name, "wb") as wav:
            wav.setnchannels(1)
            wav.setsampwidth(2)
            wav.setframerate(synth.SAMPLE_RATE)
            wav.writeframes(array("h", (round(sample * 32767) for sample in samples)))
        subprocess.run(["lame", "--quiet", "-b", "128", *options, source.name, target], check=True)


def build(sound: dict, instruments: dict, target: Path) -> None:
    length = round(sound["seconds"] * synth.SAMPLE_RATE)
    if not sound.get("loop"):
        encode(synth.render(sound, instruments, length), target)
        return
    # LAME pads a sound of whole frames with exactly one more, which only some decoders trim again. So a loop gives
    # up its last, silent frame and carries no trimming tag (-t): every decoder then plays the same, right length.
    length = round(length / MP3_FRAME_SAMPLES) * MP3_FRAME_SAMPLES
    encode(synth.render(sound, instruments, length)[:-MP3_FRAME_SAMPLES], target, "-t")


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out_dir", metavar="OUT_DIR", type=Path)
    sound_dir = parser.parse_args().out_dir / "Sound"
    try:
        instruments = json.loads((SOURCE_DIR / "instruments.json").read_text(encoding="utf-8"))
        score = json.loads((SOURCE_DIR / "score.json").read_text(encoding="utf-8"))
        sound_dir.mkdir(parents=True, exist_ok=True)
        with ProcessPoolExecutor() as pool:
            jobs = [pool.submit(build, sound, instruments, sound_dir / f"{name}.mp3") for name, sound in score.items()]
            for job in jobs:
                job.result()
    except (OSError, subprocess.CalledProcessError) as error:
        sys.exit(f"build_sounds: {error}")


if __name__ == "__main__":
    main()
