"""Measures the real game, JVM and window included, on a private X display: size, start, idle CPU and memory."""

import ctypes
import os
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "tests/e2e"))
from display import HEIGHT, WIDTH, Display
from game import BUILD, Game, holds_within
from test_play import ADD_COINS, ENGLISH, MENU, PICKER, POP_UP_READY, solve_puzzle

STARTS = 21
SETTLE_SECONDS = 4
IDLE_SECONDS = 10
NEXT = (384, 120)
# The two upper buttons of the menu's column, which take turns to be the challenge.
MODE_BUTTONS = [(384, 672), (384, 543)]
RUN_SECONDS = 10


class XImage(ctypes.Structure):
    _fields_ = [("layout", ctypes.c_int * 4), ("data", ctypes.c_void_p)]


class Camera:
    """Reads the pixels of the display."""

    ZPIXMAP = 2

    def __init__(self, display):
        self.scale = display.scale
        self._xlib = ctypes.CDLL("libX11.so.6")
        self._xlib.XOpenDisplay.restype = self._xlib.XDefaultRootWindow.restype = ctypes.c_void_p
        self._xlib.XGetImage.restype = ctypes.POINTER(XImage)
        self._connection = ctypes.c_void_p(self._xlib.XOpenDisplay(display.name.encode()))
        self._root = ctypes.c_void_p(self._xlib.XDefaultRootWindow(self._connection))

    def pixels(self, width=None, height=None):
        width, height = width or WIDTH * self.scale, height or HEIGHT * self.scale
        planes = ctypes.c_ulong(0xFFFFFF)
        image = self._xlib.XGetImage(self._connection, self._root, 0, 0, width, height, planes, self.ZPIXMAP)
        pixels = ctypes.string_at(image.contents.data, 4 * width * height)
        self._xlib.XDestroyImage(image)
        return pixels

    def wait_for_splash(self, shown):
        """The corner is black without a window, and white on the splash."""
        deadline = time.monotonic() + 30
        while self.pixels(1, 1).startswith(b"\xff\xff\xff") != shown:
            if time.monotonic() > deadline:
                sys.exit("the game's window did not come or go")
            time.sleep(0.002)


def cpu_seconds(process):
    tasks = Path(f"/proc/{process.pid}/task").iterdir()
    return sum(int((task / "schedstat").read_text().split()[0]) for task in tasks) / 1e9


def peak_resident_mib(process):
    lines = Path(f"/proc/{process.pid}/status").read_text().splitlines()
    return next(int(line.split()[1]) for line in lines if line.startswith("VmHWM")) / 1024


def measure_size(prefix):
    size = sum(path.lstat().st_size for path in prefix.rglob("*") if not path.is_dir())
    print(f"installed size                 {size / 2**20:.1f} MiB")


def measure_start(launch, camera):
    times = []
    for _ in range(STARTS):
        camera.wait_for_splash(shown=False)
        start = time.monotonic()
        game = launch()
        camera.wait_for_splash(shown=True)
        times.append((time.monotonic() - start) * 1000)
        game.process.terminate()
        game.status()
    warm = times[1:]
    print(f"warm start to the first frame  {statistics.median(warm):.0f} ms (median; slowest {max(warm):.0f} ms)")


def play(game, display):
    """From the first run to a level-up, through the shop, and back to the main menu."""
    game.expect(PICKER)
    game.insist(lambda: display.tap(ENGLISH), "updateNotificationText")
    while "postAnalyticsScreen LevelComplete" not in game.log():
        solve_puzzle(game, display)
        time.sleep(SETTLE_SECONDS)
    time.sleep(SETTLE_SECONDS)
    display.tap(NEXT)
    game.insist(lambda: display.press("Escape"), MENU, pause=2)
    game.insist(lambda: display.tap(ADD_COINS), "postAnalyticsScreen BuyQuillo")
    game.expect(POP_UP_READY)
    display.press("Escape")


def measure_still_screen(game, camera, size):
    time.sleep(SETTLE_SECONDS)
    picture = camera.pixels()
    before = cpu_seconds(game.process)
    for _ in range(IDLE_SECONDS):
        time.sleep(1)
        if camera.pixels() != picture:
            sys.exit("the screen is not still")
    print(f"CPU on a still screen          {(cpu_seconds(game.process) - before) / IDLE_SECONDS:.1%} of one core at {size}")


def measure_challenge(game, display, size):
    """A run from the menu, its gauge draining while nobody plays."""
    for button in MODE_BUTTONS:
        display.tap(button)
        if holds_within(2, lambda: f"GameStart ENGLISH Challenge" in " ".join(game.log()[-5:])):
            break
        display.press("Escape")
        time.sleep(SETTLE_SECONDS)
    else:
        sys.exit("no challenge started")
    time.sleep(2)
    before = cpu_seconds(game.process)
    time.sleep(RUN_SECONDS)
    print(f"CPU during a challenge run     {(cpu_seconds(game.process) - before) / RUN_SECONDS:.1%} of one core at {size}")


def measure(home, display):
    """At the default size, and at twice its width and height, as on a screen of twice the density."""
    size = f"{WIDTH * display.scale}x{HEIGHT * display.scale}"
    prefix = home / "installed"
    subprocess.run(["cmake", "--install", BUILD, "--prefix", prefix], check=True, stdout=subprocess.DEVNULL)
    if display.scale == 1:
        measure_size(prefix)

    def launch():
        environment = {"HOME": home, "PATH": os.environ["PATH"], "DISPLAY": display.name, "SDL_AUDIODRIVER": "dummy"}
        command = [prefix / "bin/quillo", "--seed", "1", "--size", size]
        return Game(command, environment, Path(tempfile.mkdtemp(dir=home)))

    camera = Camera(display)
    if display.scale == 1:
        measure_start(launch, camera)
    game = launch()
    try:
        play(game, display)
        measure_still_screen(game, camera, size)
        print(f"resident memory                {peak_resident_mib(game.process):.0f} MiB at its peak at {size}")
        measure_challenge(game, display, size)
    finally:
        game.kill()


def main():
    for scale in (1, 2):
        display = Display(scale=scale)
        try:
            with tempfile.TemporaryDirectory(prefix="quillo-bench-") as home:
                measure(Path(home), display)
        finally:
            display.close()


main()
