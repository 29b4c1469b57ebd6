"""Measures the real game, JVM and window included, on a private X display: size, start, idle CPU and memory, beside a
word game that Debian ships, measured the same way."""

import ctypes
import os
import re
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
PEER = "/usr/games/tanglet"
SETTLE_SECONDS = 4
IDLE_SECONDS = 10
NEXT = (384, 120)
# The two upper buttons of the menu's column, which take turns to be the challenge.
MODE_BUTTONS = [(384, 672), (384, 543)]
RUN_SECONDS = 10
# The level-up's entrance lasts three seconds; what it costs while it waits for Next is measured after that.
ENTRANCE_SECONDS = 4
WAITING_SECONDS = 20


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
        self.empty = self.rows()

    def pixels(self, width=None, height=None):
        width, height = width or WIDTH * self.scale, height or HEIGHT * self.scale
        planes = ctypes.c_ulong(0xFFFFFF)
        image = self._xlib.XGetImage(self._connection, self._root, 0, 0, width, height, planes, self.ZPIXMAP)
        pixels = ctypes.string_at(image.contents.data, 4 * width * height)
        self._xlib.XDestroyImage(image)
        return pixels

    def rows(self):
        """Every 32nd row: enough to see any window, and quick enough to look every few milliseconds."""
        width = WIDTH * self.scale
        rows = []
        for y in range(0, HEIGHT * self.scale, 32):
            image = self._xlib.XGetImage(
                self._connection, self._root, 0, y, width, 1, ctypes.c_ulong(0xFFFFFF), self.ZPIXMAP
            )
            rows.append(ctypes.string_at(image.contents.data, 4 * width))
            self._xlib.XDestroyImage(image)
        return b"".join(rows)

    def wait_for_content(self, shown):
        """Until the screen shows something, or is empty again. Windows are made without a background, so the first
        thing shown is what the program drew."""
        deadline = time.monotonic() + 30
        while (self.rows() != self.empty) != shown:
            if time.monotonic() > deadline:
                sys.exit("a window did not come or go")
            time.sleep(0.002)


def cpu_seconds(process):
    """By thread, to the nanosecond."""
    times = {}
    for task in Path(f"/proc/{process.pid}/task").iterdir():
        try:
            times[task.name] = int((task / "schedstat").read_text().split()[0]) / 1e9
        except FileNotFoundError:  # it ended meanwhile
            pass
    return times


def cpu_since(before, process):
    """What the threads that run now took since then. One that ended meanwhile, as SDL's sound thread does once the
    device closes, loses only what it took after the first look, rather than all it had taken before. A thread that
    took less than one of the same number had is new, and counts whole."""
    total = 0
    for task, seconds in cpu_seconds(process).items():
        earlier = before.get(task, 0)
        total += seconds - earlier if seconds >= earlier else seconds
    return total


def resident_mib(process, field="VmRSS"):
    """What the process holds now, or at its peak (VmHWM)."""
    lines = Path(f"/proc/{process.pid}/status").read_text().splitlines()
    return next(int(line.split()[1]) for line in lines if line.startswith(field + ":")) / 1024


class Program:
    """One process, started in one of two ways: the game, or the word game beside it."""

    def __init__(self, name, launch):
        self.name = name
        self.launch = launch
        self.starts = []
        self.still = None


def measure_size(prefix):
    size = sum(path.lstat().st_size for path in prefix.rglob("*") if not path.is_dir())
    print(f"installed size                 {size / 2**20:.1f} MiB")


def time_start(program, camera):
    camera.wait_for_content(shown=False)
    start = time.monotonic()
    process = program.launch()
    camera.wait_for_content(shown=True)
    program.starts.append((time.monotonic() - start) * 1000)
    process.terminate()
    process.wait(60)


def measure_starts(programs, camera):
    """In turns, so that the machine's other work weighs on both alike. The first start, which fills the disk cache,
    is left out."""
    for _ in range(STARTS):
        for program in programs:
            time_start(program, camera)
    for program in programs:
        program.starts = program.starts[1:]


def measure_still(process, camera):
    """CPU over seconds in which the screen is checked to be still, and the resident memory then."""
    time.sleep(SETTLE_SECONDS)
    picture = camera.pixels()
    before = cpu_seconds(process)
    for _ in range(IDLE_SECONDS):
        time.sleep(1)
        if camera.pixels() != picture:
            sys.exit("the screen is not still")
    return cpu_since(before, process) / IDLE_SECONDS, resident_mib(process)


def measure_first_screens(programs, camera):
    for program in programs:
        camera.wait_for_content(shown=False)
        process = program.launch()
        try:
            program.still = measure_still(process, camera)
        finally:
            process.kill()
            process.wait()


def print_side_by_side(programs):
    print(f"{'':31}" + "".join(f"{program.name:>18}" for program in programs))
    figures = [
        ("first content (median)", lambda p: f"{statistics.median(p.starts):.0f} ms"),
        ("  slowest", lambda p: f"{max(p.starts):.0f} ms"),
        ("resident memory, still", lambda p: f"{p.still[1]:.0f} MiB"),
        ("CPU on the still first screen", lambda p: f"{p.still[0]:.2%}"),
    ]
    for name, figure in figures:
        print(f"{name:31}" + "".join(f"{figure(program):>18}" for program in programs))


def play(game, display, at_level_up):
    """From the first run to a level-up, through the shop, and back to the main menu."""
    game.expect(PICKER)
    game.insist(lambda: display.tap(ENGLISH), "updateNotificationText")
    while "postAnalyticsScreen LevelComplete" not in game.log():
        solve_puzzle(game, display)
        time.sleep(SETTLE_SECONDS)
    time.sleep(SETTLE_SECONDS)
    at_level_up()
    display.tap(NEXT)
    game.insist(lambda: display.press("Escape"), MENU, pause=2)
    game.insist(lambda: display.tap(ADD_COINS), "postAnalyticsScreen BuyQuillo")
    game.expect(POP_UP_READY)
    display.press("Escape")


def measure_still_menu(game, camera, size):
    cpu, resident = measure_still(game.process, camera)
    print(f"CPU on a still screen          {cpu:.2%} of one core at {size}")
    print(f"resident memory, still menu    {resident:.0f} MiB at {size}")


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
    print(f"CPU during a challenge run     {cpu_since(before, game.process) / RUN_SECONDS:.1%} of one core at {size}")


def measure_level_up(game, size):
    """The level-up once its buttons have arrived, its rays turning while it waits for Next."""
    time.sleep(max(ENTRANCE_SECONDS - SETTLE_SECONDS, 0))
    before = cpu_seconds(game.process)
    time.sleep(WAITING_SECONDS)
    print(f"CPU while the level-up waits   {cpu_since(before, game.process) / WAITING_SECONDS:.1%} of one core at {size}")


def measure(home, display, wanted):
    """At the default size, and at twice its width and height, as on a screen of twice the density. Of the figures, only
    those that are wanted, by the names of the benchmarks that give them in the table."""
    size = f"{WIDTH * display.scale}x{HEIGHT * display.scale}"
    prefix = home / "installed"
    subprocess.run(["cmake", "--install", BUILD, "--prefix", prefix], check=True, stdout=subprocess.DEVNULL)
    if display.scale == 1 and wanted("installedSize"):
        measure_size(prefix)
    environment = {"HOME": home, "PATH": os.environ["PATH"], "DISPLAY": display.name, "SDL_AUDIODRIVER": "dummy"}

    def launch():
        command = [prefix / "bin/quillo", "--seed", "1", "--size", size]
        return Game(command, environment, Path(tempfile.mkdtemp(dir=home)))

    camera = Camera(display)
    if display.scale == 1 and wanted("warmStart"):
        peer_home = home / "peer"
        peer_home.mkdir()
        peer_environment = {**environment, "HOME": peer_home}
        programs = [
            Program("Tanglet", lambda: subprocess.Popen([PEER], env=peer_environment, stderr=subprocess.DEVNULL)),
            Program(f"Quillo {size}", lambda: launch().process),
        ]
        measure_starts(programs, camera)
        measure_first_screens(programs, camera)
        print_side_by_side(programs)
    if not any(wanted(name) for name in ("waitingLevelUp", "stillScreen", "residentMemory", "challengeInTheWindow")):
        return
    game = launch()
    try:
        play(game, display, lambda: measure_level_up(game, size) if wanted("waitingLevelUp") else None)
        if wanted("stillScreen") or wanted("residentMemory"):
            measure_still_menu(game, camera, size)
        if wanted("residentMemory"):
            print(f"resident memory                {resident_mib(game.process, 'VmHWM'):.0f} MiB at its peak at {size}")
        if wanted("challengeInTheWindow"):
            measure_challenge(game, display, size)
    finally:
        game.kill()


def main():
    """`--benchmark_filter=REGEX`, as for the benchmarks, measures only the figures whose names it finds."""
    chosen = [argument.split("=", 1)[1] for argument in sys.argv[1:] if argument.startswith("--benchmark_filter=")]
    pattern = re.compile(chosen[-1]) if chosen else None
    wanted = lambda name: pattern is None or pattern.search(name) is not None
    for scale in (1, 2):
        display = Display(scale=scale)
        try:
            with tempfile.TemporaryDirectory(prefix="quillo-bench-") as home:
                measure(Path(home), display, wanted)
        finally:
            display.close()


if __name__ == "__main__":
    main()
