"""Runs the built game on its own X server and drives it as a player would.

Each Session starts Xvfb on a free display (-displayfd) with openbox, copies the game and its
word file into a folder of its own, starts it there, and offers key presses and clicks through
xdotool and the screen's pixels through xwd.
"""

import os
import shutil
import struct
import subprocess
import tempfile
import time
import unittest

GAME = os.environ.get("PQ_GAME", "")
WORD_FILE = os.environ.get("PQ_WORD_FILE", "")
MAIN_CAPTION = "Palavras Quadrilo 2.0   -   Varlindo   -   Lumarte"
CYAN = (0, 255, 255)



class Screenshot:
    """The whole screen as read by xwd, pixel by pixel."""

    def __init__(self, data):
        header_size, = struct.unpack(">I", data[:4])
        fields = struct.unpack(">25I", data[:100])
        self.width, self.height = fields[4], fields[5]
        byte_order, bits_per_pixel, bytes_per_line = fields[7], fields[11], fields[12]
        ncolors = fields[19]
        if bits_per_pixel not in (24, 32):
            raise RuntimeError("unexpected xwd depth %d" % bits_per_pixel)
        self._order = "<" if byte_order == 0 else ">"
        self._bytes = bits_per_pixel // 8
        self._masks = fields[14:17]
        self._stride = bytes_per_line
        self._pixels = data[header_size + ncolors * 12:]

    def pixel(self, x, y):
        at = y * self._stride + x * self._bytes
        value = int.from_bytes(self._pixels[at:at + self._bytes],
                               "little" if self._order == "<" else "big")
        return tuple(_channel(value, mask) for mask in self._masks)

    def region(self, x, y, w, h):
        return [[self.pixel(x + i, y + j) for i in range(w)] for j in range(h)]


def _channel(value, mask):
    shift = (mask & -mask).bit_length() - 1
    return (value & mask) >> shift


class Session:
    def __init__(self, width=1024, height=768):
        self.folder = tempfile.mkdtemp(prefix="pq-e2e-")
        self._xvfb = None
        self._wm = None
        self.game = None
        self._log = None
        try:
            self._start_x(width, height)
        except BaseException:
            self.close()
            raise

    def _start_x(self, width, height):
        read_fd, write_fd = os.pipe()
        self._xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "%dx%dx24" % (width, height),
             "-nolisten", "tcp", "-noreset"],
            pass_fds=[write_fd], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        number = b""
        with os.fdopen(read_fd, "rb") as pipe:
            while not number.endswith(b"\n"):
                chunk = pipe.read(1)
                if not chunk:
                    raise RuntimeError("Xvfb did not start")
                number += chunk
        self.env = dict(os.environ, DISPLAY=":" + number.decode().strip())
        self.env.pop("QT_QPA_PLATFORM", None)
        # openbox as a player gets it: its own default configuration, not one of this machine's
        # users.
        wm_env = dict(self.env, XDG_CONFIG_HOME=os.path.join(self.folder, "config"))
        self._wm = subprocess.Popen(["openbox"], env=wm_env,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.wait_for(lambda: "window id" in self._run(
            ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], check=False), "openbox")

    def _run(self, args, check=True):
        result = subprocess.run(args, env=self.env, capture_output=True, text=True, timeout=30)
        if check and result.returncode != 0:
            raise RuntimeError("%s failed: %s" % (args[0], result.stderr))
        return result.stdout

    def wait_for(self, condition, what, timeout=20.0):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            value = condition()
            if value:
                return value
            time.sleep(0.05)
        raise AssertionError("timed out waiting for " + what)

    def start_game(self):
        shutil.copy(GAME, os.path.join(self.folder, "palavras-quadrilo"))
        shutil.copy(WORD_FILE, os.path.join(self.folder, "Quadrilo"))
        # A file, not a pipe: nobody reads the game's messages while it runs.
        self._log = open(os.path.join(self.folder, "game.log"), "wb")
        self.game = subprocess.Popen([os.path.join(self.folder, "palavras-quadrilo")],
                                     cwd=self.folder, env=self.env,
                                     stdout=self._log, stderr=subprocess.STDOUT)

    def find_window(self, caption, timeout=20.0):
        def search():
            out = self._run(["xdotool", "search", "--onlyvisible", "--name",
                             "^%s$" % caption], check=False).split()
            return out[0] if out else None
        return self.wait_for(search, "window " + repr(caption), timeout)

    def visible(self, caption):
        return bool(self._run(["xdotool", "search", "--onlyvisible", "--name",
                               "^%s$" % caption], check=False).split())

    def client_origin(self, window):
        """The top left corner of a window's client area on the screen."""
        info = self._run(["xwininfo", "-id", window])
        values = {}
        for line in info.splitlines():
            if ":" in line:
                key, _, value = line.strip().partition(":")
                values[key] = value.strip()
        return (int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]),
                int(values["Width"]), int(values["Height"]))

    def settle(self, seconds=0.4):
        time.sleep(seconds)

    def key(self, *keys):
        self._run(["xdotool", "key", "--delay", "60"] + list(keys))

    def click(self, x, y):
        # --sync would wait for a move that never comes when the pointer is already there.
        self._run(["xdotool", "mousemove", str(x), str(y), "sleep", "0.1", "click", "1"])

    def screenshot(self):
        # xwd can fail while a window is being mapped or unmapped; the next try sees it settled.
        for _ in range(20):
            result = subprocess.run(["xwd", "-root", "-silent"], env=self.env,
                                    capture_output=True, timeout=30)
            if result.returncode == 0:
                return Screenshot(result.stdout)
            time.sleep(0.05)
        raise RuntimeError("xwd failed: " + result.stderr.decode(errors="replace"))

    def wait_exit(self, timeout=10.0):
        return self.game.wait(timeout=timeout)

    def close(self):
        for process in (self.game, self._wm, self._xvfb):
            if process and process.poll() is None:
                process.kill()
                process.wait()
        if self._log:
            self._log.close()
        shutil.rmtree(self.folder, ignore_errors=True)


class GameTestCase(unittest.TestCase):
    """A test with its own X server and a running game; the main window is found first."""

    def setUp(self):
        if not GAME or not WORD_FILE:
            self.fail("PQ_GAME and PQ_WORD_FILE must name the built game and its word file")
        self.session = Session()
        self.addCleanup(self.session.close)
        self.session.start_game()
        self.main = self.session.find_window(MAIN_CAPTION)
        self.origin = self.session.wait_for(self._painted_origin, "the main window's first paint")
        self.session.settle(0.3)

    def _painted_origin(self):
        # The window manager may still be placing the window: take its place once it shows
        # the window's cyan inside its client area and has stayed put for a moment.
        origin = self.session.client_origin(self.main)
        shot = self.session.screenshot()
        inside = origin[0] + 200, origin[1] + 300
        if inside[0] >= shot.width or inside[1] >= shot.height or shot.pixel(*inside) != CYAN:
            return None
        time.sleep(0.2)
        return origin if self.session.client_origin(self.main) == origin else None

    def at(self, x, y):
        """A point of the main window's client area, on the screen."""
        return self.origin[0] + x, self.origin[1] + y

    def pixel(self, shot, x, y):
        return shot.pixel(*self.at(x, y))
