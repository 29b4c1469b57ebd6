#!/usr/bin/env python3
"""Renders every assets/pictures/<Name>.svg to OUT_DIR/<Name>.png."""

import argparse
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

SOURCE_DIR = Path(__file__).resolve().parent.parent / "assets" / "pictures"
PIXELS_PER_DESIGN_UNIT = 2


def render(source: Path, out_dir: Path) -> None:
    target = out_dir / f"{source.stem}.png"
    subprocess.run(["rsvg-convert", f"--zoom={PIXELS_PER_DESIGN_UNIT}", f"--output={target}", source], check=True)


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out_dir", metavar="OUT_DIR", type=Path)
    out_dir = parser.parse_args().out_dir
    try:
        out_dir.mkdir(parents=True, exist_ok=True)
        with ThreadPoolExecutor() as pool:
            list(pool.map(lambda source: render(source, out_dir), sorted(SOURCE_DIR.glob("*.svg"))))
    except (OSError, subprocess.CalledProcessError) as error:
        sys.exit(f"build_pictures: {error}")


if __name__ == "__main__":
    main()
