"""Measures the real game, JVM and window included, on a private X display: start, idle CPU, memory and size."""

import ctypes
import os
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "tests/e2e"))
from display import Display
from game import BUILD

STARTS = 11
SETTLE_SECONDS = 6
IDLE_SECONDS = 10


class Corner:
    """Watches one pixel of the display: black without a window, white on the splash."""

    ZPIXMAP = 2

    def __init__(self, display):
        self._xlib = ctypes.CDLL("libX11.so.6")
        for function in (self._xlib.XOpenDisplay, self._xlib.XDefaultRootWindow, self._xlib.XGetImage):
            function.restype = ctypes.c_void_p
        self._connection = ctypes.c_void_p(self._xlib.XOpenDisplay(display.name.encode()))
        self._root = ctypes.c_void_p(self._xlib.XDefaultRootWindow(self._connection))

    def wait_until(self, white):
        deadline = time.monotonic() + 30
        while self._is_white() != white:
            if time.monotonic() > deadline:
                sys.exit("the game's window did not come or go")
            time.sleep(0.002)

    def _is_white(self):
        planes = ctypes.c_ulong(0xFFFFFF)
        image = ctypes.c_void_p(self._xlib.XGetImage(self._connection, self._root, 20, 20, 1, 1, planes, self.ZPIXMAP))
        pixel = self._xlib.XGetPixel(image, 0, 0)
        self._xlib.XDestroyImage(image)
        return pixel & 0xFFFFFF == 0xFFFFFF


def cpu_seconds(process):
    tasks = Path(f"/proc/{process.pid}/task").iterdir()
    return sum(int((task / "schedstat").read_text().split()[0]) for task in tasks) / 1e9


def peak_resident_mib(process):
    lines = Path(f"/proc/{process.pid}/status").read_text().splitlines()
    return next(int(line.split()[1]) for line in lines if line.startswith("VmHWM")) / 1024


def stop(process):
    process.terminate()
    process.wait()


def measure_start(launch, corner):
    times = []
    for _ in range(STARTS):
        corner.wait_until(white=False)
        start = time.monotonic()
        game = launch()
        corner.wait_until(white=True)
        times.append((time.monotonic() - start) * 1000)
        stop(game)
    warm = times[1:]
    print(f"warm start to the first frame  {statistics.median(warm):.0f} ms (median; slowest {max(warm):.0f} ms)")


def measure_still_screen(launch):
    """The first run comes to rest on the language picker."""
    game = launch()
    time.sleep(SETTLE_SECONDS)
    before = cpu_seconds(game)
    time.sleep(IDLE_SECONDS)
    print(f"CPU on a still screen          {(cpu_seconds(game) - before) / IDLE_SECONDS:.1%} of one core")
    print(f"resident memory                {peak_resident_mib(game):.0f} MiB at its peak")
    stop(game)


def main():
    display = Display()
    try:
        with tempfile.TemporaryDirectory(prefix="quillo-bench-") as home:
            prefix = Path(home, "installed")
            subprocess.run(["cmake", "--install", BUILD, "--prefix", prefix], check=True, stdout=subprocess.DEVNULL)
            size = sum(path.lstat().st_size for path in prefix.rglob("*") if not path.is_dir())
            print(f"installed size                 {size / 2**20:.1f} MiB")

            def launch():
                environment = {"HOME": home, "PATH": os.environ["PATH"], "DISPLAY": display.name}
                return subprocess.Popen([prefix / "bin/quillo"], env={**environment, "SDL_AUDIODRIVER": "dummy"})

            measure_start(launch, Corner(display))
            measure_still_screen(launch)
    finally:
        display.close()


main()
