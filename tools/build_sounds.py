#!/usr/bin/env python3
"""Synthesises every sound of assets/sounds/score.json to OUT_DIR/Sound/<name>.mp3."""

import argparse
import json
import struct
import subprocess
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import synth

SOURCE_DIR = Path(__file__).resolve().parent.parent / "assets" / "sounds"
MP3_FRAME_SAMPLES = 1152


def encode(samples: list[float], target: Path, *options: str) -> None:
    pcm = struct.pack(f"<{len(samples)}h", *(round(sample * 32767) for sample in samples))
    kilohertz = str(synth.SAMPLE_RATE / 1000)
    raw_mono = ["-r", "-s", kilohertz, "--bitwidth", "16", "--signed", "--little-endian", "-m", "m"]
    subprocess.run(["lame", "--quiet", *raw_mono, "-b", "128", *options, "-", target], input=pcm, check=True)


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
