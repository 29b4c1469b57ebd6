"""A private X display, with a mouse and a keyboard."""

import ctypes
import os
import subprocess

# The game's window fills the screen, so a design point is a pixel, counted from the bottom.
WIDTH, HEIGHT = 768, 1024
# A message box that has not come by then is not coming.
BOX_PATIENCE_SECONDS = 60


class ClientMessage(ctypes.Structure):
    TYPE = 33
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("window", ctypes.c_ulong),
        ("message_type", ctypes.c_ulong),
        ("format", ctypes.c_int),
        ("data", ctypes.c_long * 24),
    ]


class Display:
    def __init__(self, size=None, scale=1):
        """A screen of that size, or else of that many pixels for each of the design's, for a game whose window is as
        much larger."""
        self.scale = scale
        size = size or (WIDTH * scale, HEIGHT * scale)
        self._server = subprocess.Popen(
            ["Xvfb", "-displayfd", "1", "-screen", "0", "{}x{}x24".format(*size), "-nolisten", "tcp", "-noreset"],
            stdout=subprocess.PIPE,
            stderr=subprocess.DEVNULL,
            text=True,
        )
        with self._server.stdout as announcement:
            self.name = f":{int(announcement.readline())}"

    def close(self):
        self._server.terminate()
        self._server.wait()

    def tap(self, point):
        self.drag([point])

    def drag(self, points):
        first, *rest = (["mousemove", x * self.scale, (HEIGHT - y) * self.scale] for x, y in points)
        self._xdotool(*first, "mousedown", 1, *(word for move in rest for word in move), "mouseup", 1)

    def click_in_window(self, x, y):
        """At a pixel of the game's window, counted from its top left corner."""
        self._xdotool("mousemove", "--window", self._window(), x, y, "click", 1)

    def answer_box(self, title, key):
        """Waits for a window of that title, such as a message box, and presses a key in it."""
        box = self._xdotool("search", "--sync", "--name", title, patience=BOX_PATIENCE_SECONDS).split()[0]
        self._xdotool("windowfocus", "--sync", box, "key", key)

    def await_box(self, title):
        self._xdotool("search", "--sync", "--name", title, patience=BOX_PATIENCE_SECONDS)

    def shows_window(self, title):
        command = ["xdotool", "search", "--name", title]
        return subprocess.run(command, env={**os.environ, "DISPLAY": self.name}, capture_output=True).returncode == 0

    def press(self, key):
        self._xdotool("windowfocus", self._window(), "key", key)

    def type(self, text):
        self._xdotool("windowfocus", self._window(), "type", "--delay", 100, text)

    def window_name(self):
        return self._xdotool("getwindowname", self._window()).rstrip("\n")

    def window_size(self):
        lines = self._xdotool("getwindowgeometry", "--shell", self._window()).split()
        geometry = dict(line.split("=") for line in lines)
        return int(geometry["WIDTH"]), int(geometry["HEIGHT"])

    def close_window(self):
        """Asks as a window manager's close button does."""
        xlib = ctypes.CDLL("libX11.so.6")
        xlib.XOpenDisplay.restype = ctypes.c_void_p
        connection = ctypes.c_void_p(xlib.XOpenDisplay(self.name.encode()))
        protocols, delete = (xlib.XInternAtom(connection, name, 0) for name in (b"WM_PROTOCOLS", b"WM_DELETE_WINDOW"))
        message = ClientMessage(type=ClientMessage.TYPE, window=self._window(), message_type=protocols, format=32)
        message.data[0] = delete
        xlib.XSendEvent(connection, ctypes.c_ulong(message.window), 0, ctypes.c_long(0), ctypes.byref(message))
        xlib.XCloseDisplay(connection)

    def _window(self):
        return int(self._xdotool("search", "--onlyvisible", "--class", "^quillo$"))

    def _xdotool(self, *words, patience=None):
        command = ["xdotool", *map(str, words)]
        return subprocess.check_output(command, env={**os.environ, "DISPLAY": self.name}, text=True, timeout=patience)
