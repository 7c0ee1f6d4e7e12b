"""Runs the built game on its own X server and drives it as a player would.

Each Session starts Xvfb on a free display (-displayfd) with openbox, copies the game and its
word file (or a fixture word file) into a folder of its own, starts it there, and offers key
presses and clicks through xdotool, the screen's pixels through xwd and the window manager's
stacking and focus through xprop.
"""

import ctypes
import ctypes.util
import os
import re
import select
import shutil
import struct
import subprocess
import tempfile
import time
import unittest

GAME = os.environ.get("PQ_GAME", "")
WORD_FILE = os.environ.get("PQ_WORD_FILE", "")
MAIN_CAPTION = "Palavras Quadrilo 2.0   -   Varlindo   -   Lumarte"
RECORD_CAPTION = "                  Recorde de Tempo "
CYAN = (0, 255, 255)
WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
# What AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer print first, in the
# sanitizer build.
SANITIZER_REPORT = re.compile(r"ERROR: \w+Sanitizer|runtime error:")
WORD_COLOURS = [(0, 0, 128), (0, 128, 0), (128, 0, 0), (128, 0, 128), (128, 128, 0),
                (0, 0, 255), (0, 255, 0), (255, 0, 0), (255, 0, 255), (255, 255, 0)]


def fixture_word_file(records):
    """A word file of 500 records: records maps a number to (answer, board form in code page
    850 bytes, three clues); every other record holds a 20-letter word that fits nowhere."""
    out = bytearray()
    for number in range(1, 501):
        answer, board, clues = records.get(number, ("Z" * 20, b"Z" * 20, ("X", "Y", "W")))
        record = answer.encode("ascii").ljust(32) + board.ljust(32)
        for clue in clues:
            record += clue.encode("cp1252").ljust(32)
        out += record.ljust(512)
    return bytes(out)


# Words of one letter repeated, one of each length from 3 to 14, shown on the board as Ã (code
# page 850, 199): every crossing agrees, so a puzzle is placed at once, and the answer of a word
# is told by its length on the board.
A_TILDE = 199
EVERY_LENGTH = {length - 2: ("A" * length, bytes([A_TILDE]) * length,
                             ("PISTA %d" % length, "OUTRA %d" % length, "MAIS %d" % length))
                for length in range(3, 15)}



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
        self._others = []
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

    def path(self, name):
        return os.path.join(self.folder, name)

    def start_game(self, word_file=None):
        """Starts the game beside the shipped word file, or beside word_file's bytes."""
        # A new file, not the old one written over: an earlier run's process may still be
        # leaving it.
        if os.path.exists(self.path("palavras-quadrilo")):
            os.remove(self.path("palavras-quadrilo"))
        shutil.copy(GAME, self.path("palavras-quadrilo"))
        if word_file is None:
            shutil.copy(WORD_FILE, self.path("Quadrilo"))
        else:
            with open(self.path("Quadrilo"), "wb") as f:
                f.write(word_file)
        # A file, not a pipe: nobody reads the game's messages while it runs.
        if self._log:
            self._log.close()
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

    def window_name(self, window):
        out = self._run(["xprop", "-id", str(window), "WM_NAME"], check=False)
        return out.partition(" = ")[2].strip().strip('"') if " = " in out else None

    def stacking(self):
        """Our windows' captions as the window manager stacks them, bottom first."""
        out = self._run(["xprop", "-root", "_NET_CLIENT_LIST_STACKING"], check=False)
        ids = out.partition("#")[2].split(",") if "#" in out else []
        return [self.window_name(int(i.strip(), 16)) for i in ids if i.strip()]

    def active(self):
        """The caption of the window that has the keyboard."""
        window = self.active_window()
        return self.window_name(window) if window else None

    def active_window(self):
        """The id of the window that has the keyboard, or None."""
        out = self._run(["xprop", "-root", "_NET_ACTIVE_WINDOW"], check=False)
        ids = out.partition("#")[2].split(",")
        window = int(ids[0].strip(), 16) if ids and ids[0].strip() else 0
        return window or None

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
        # --sync would wait for a move that never comes when the pointer is already there: wait
        # for the pointer to be there, then give the window under it a moment to see it come.
        self._run(["xdotool", "mousemove", str(x), str(y)])
        self.wait_for(lambda: "X=%d\nY=%d\n" % (x, y) in self._run(
            ["xdotool", "getmouselocation", "--shell"]), "the pointer at %d, %d" % (x, y))
        time.sleep(0.15)
        self._run(["xdotool", "click", "1"])

    def screenshot(self, window="root"):
        """The screen, or one window by its id: a root capture shows message boxes black under
        Xvfb here."""
        which = ["-root"] if window == "root" else ["-id", str(window)]
        # xwd can fail while a window is being mapped or unmapped; the next try sees it settled.
        for _ in range(20):
            result = subprocess.run(["xwd", "-silent"] + which, env=self.env,
                                    capture_output=True, timeout=30)
            if result.returncode == 0:
                return Screenshot(result.stdout)
            time.sleep(0.05)
        raise RuntimeError("xwd failed: " + result.stderr.decode(errors="replace"))

    def start_program(self, *args):
        """Another program on the same screen, gone with the session."""
        process = subprocess.Popen(list(args), env=self.env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        self._others.append(process)
        return process

    def wait_exit(self, timeout=10.0):
        return self.game.wait(timeout=timeout)

    def sanitizer_report(self):
        """The report of a sanitizer in the game's output so far, if it printed one."""
        if not self._log:
            return None
        with open(self._log.name, "rb") as f:
            output = f.read().decode(errors="replace")
        match = SANITIZER_REPORT.search(output)
        return output[match.start():] if match else None

    def close(self):
        for process in self._others + [self.game, self._wm, self._xvfb]:
            if process and process.poll() is None:
                process.kill()
                process.wait()
        if self._log:
            self._log.close()
        shutil.rmtree(self.folder, ignore_errors=True)


class _ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("l", ctypes.c_long * 5)]


class _Event(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("client", _ClientMessage), ("pad", ctypes.c_long * 24)]


_ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)


class WindowManagerMessages:
    """What a window manager asks of a window, sent as it sends it: the close box
    (_NET_CLOSE_WINDOW) and the ping (_NET_WM_PING) that tells a window that stopped answering."""

    CLIENT_MESSAGE = 33
    STRUCTURE_NOTIFY = 1 << 17
    SUBSTRUCTURE_NOTIFY = 1 << 19
    SUBSTRUCTURE_REDIRECT = 1 << 20

    def __init__(self, display):
        self._x = ctypes.CDLL(ctypes.util.find_library("X11"))
        self._x.XOpenDisplay.restype = ctypes.c_void_p
        self._x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self._x.XInternAtom.restype = ctypes.c_ulong
        self._x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        self._x.XDefaultRootWindow.restype = ctypes.c_ulong
        self._x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self._x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                       ctypes.c_long, ctypes.POINTER(_Event)]
        self._x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        self._x.XFlush.argtypes = [ctypes.c_void_p]
        self._x.XPending.argtypes = [ctypes.c_void_p]
        self._x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(_Event)]
        self._x.XConnectionNumber.argtypes = [ctypes.c_void_p]
        self._x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self._x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        # A window may go between its search and a message to it: Xlib's default handler would
        # end this process.
        self._failed = False
        self._on_error = _ERROR_HANDLER(self._error)
        self._x.XSetErrorHandler(self._on_error)
        self._display = self._x.XOpenDisplay(display.encode())
        if not self._display:
            raise RuntimeError("cannot open display " + display)
        self._root = self._x.XDefaultRootWindow(self._display)
        # Qt sends its answer to a ping to the root window for those that watch its structure.
        self._x.XSelectInput(self._display, self._root, self.STRUCTURE_NOTIFY)
        self._stamp = 0

    def _error(self, display, error):
        self._failed = True
        return 0

    def _atom(self, name):
        return self._x.XInternAtom(self._display, name.encode(), 0)

    def _send(self, to, window, message_type, values, mask):
        event = _Event()
        event.client.type = self.CLIENT_MESSAGE
        event.client.window = window
        event.client.message_type = message_type
        event.client.format = 32
        for i, value in enumerate(values):
            event.client.l[i] = value
        self._x.XSendEvent(self._display, to, 0, mask, ctypes.byref(event))
        self._x.XFlush(self._display)

    def close_box(self, window):
        """A click on the window's close box, as a pager asks it of the window manager."""
        self._send(self._root, window, self._atom("_NET_CLOSE_WINDOW"), [0, 2],
                   self.SUBSTRUCTURE_NOTIFY | self.SUBSTRUCTURE_REDIRECT)

    def answers(self, window, timeout):
        """Whether the window's program answers a ping within timeout seconds; False at once
        for a window that is gone."""
        self._stamp += 1
        ping = self._atom("_NET_WM_PING")
        self._failed = False
        self._send(window, window, self._atom("WM_PROTOCOLS"), [ping, self._stamp, window], 0)
        self._x.XSync(self._display, 0)
        if self._failed:
            return False
        end = time.monotonic() + timeout
        event = _Event()
        while True:
            while self._x.XPending(self._display):
                self._x.XNextEvent(self._display, ctypes.byref(event))
                if (event.type == self.CLIENT_MESSAGE and event.client.l[0] == ping and
                        event.client.l[1] == self._stamp and event.client.l[2] == window):
                    return True
            left = end - time.monotonic()
            if left <= 0:
                return False
            select.select([self._x.XConnectionNumber(self._display)], [], [], left)

    def close(self):
        if self._display:
            self._x.XCloseDisplay(self._display)
            self._display = None


class GameTestCase(unittest.TestCase):
    """A test with its own X server and a running game; the main window is found first."""

    # The bytes of the word file beside the game; None for the shipped one.
    word_file = None

    def setUp(self):
        if not GAME or not WORD_FILE:
            self.fail("PQ_GAME and PQ_WORD_FILE must name the built game and its word file")
        self.session = Session()
        self.addCleanup(self.session.close)
        self.addCleanup(self.expect_no_sanitizer_report)
        self.session.start_game(self.word_file)
        self.find_main_window()

    def expect_no_sanitizer_report(self):
        report = self.session.sanitizer_report()
        if report:
            self.fail("the game's sanitizers reported:\n" + report)

    def find_main_window(self):
        self.main = self.session.find_window(MAIN_CAPTION)
        self.origin = self.session.wait_for(self._painted_origin, "the main window's first paint")
        self.session.settle(0.3)

    def _painted_origin(self):
        # The window manager may still be placing the window: take its place once it shows
        # the window's cyan inside its client area and has stayed put for a moment.
        origin = self.session.client_origin(self.main)
        if self.shot().pixel(200, 300) != CYAN:
            return None
        time.sleep(0.5)
        return origin if self.session.client_origin(self.main) == origin else None

    def shot(self):
        """The main window's client area, captured by its own id: under Xvfb here a root capture
        shows a window black once it has been raised over another that fills the screen."""
        return self.session.screenshot(self.main)

    def at(self, x, y):
        """A point of the main window's client area, on the screen."""
        return self.origin[0] + x, self.origin[1] + y

    def pixel(self, shot, x, y):
        """A pixel of a capture of the main window, at a point of its client area."""
        return shot.pixel(x, y)

    def window_pixels(self, shot=None, width=640, height=480):
        """The main window's layout as rows of pixels."""
        return (shot or self.shot()).region(0, 0, width, height)

    def expect_in_front(self, caption):
        """caption is on top of the stacking order and has the keyboard."""
        self.session.wait_for(
            lambda: self.session.stacking()[-1:] == [caption] and self.session.active() == caption,
            "%r in front with the keyboard" % caption, timeout=10)

    def start_puzzle(self):
        """Alt+I, then the ready board: the progress window gone and word 0's first box."""
        self.session.key("alt+i")

        def board_ready():
            if self.session.visible("Form4"):
                return None
            shot = self.shot()
            return shot if self.pixel(shot, 74, 290) == BLACK else None
        self.session.wait_for(board_ready, "the board")
        self.expect_in_front(MAIN_CAPTION)
        self.session.settle(0.3)
        return self.shot()

    def board_words(self, shot):
        """Each word's number, first cell, direction and length, read off the board: its bar
        in its colour before the first cell, then its boxes up to the first cell with none."""
        words = {}
        for y in range(40, 460):
            for x in range(4, 362):
                colour = self.pixel(shot, x, y)
                if colour in WORD_COLOURS and WORD_COLOURS.index(colour) not in words:
                    k = WORD_COLOURS.index(colour)
                    down = self.pixel(shot, x + 2, y) == colour
                    column, row = ((x - 12) // 16, (y - 42) // 16) if down else \
                        ((x - 7) // 16, (y - 47) // 16)
                    length = 0
                    while self.has_box(shot, column + (0 if down else length),
                                       row + (length if down else 0)):
                        length += 1
                    words[k] = (column, row, down, length)
        return words

    @staticmethod
    def word_cells(word):
        column, row, down, length = word
        return [(column, row + i) if down else (column + i, row) for i in range(length)]

    def solve_words(self, words, numbers, solved=None):
        """Types each word of a board of repeated letters (EVERY_LENGTH) by its digit: a letter
        for each of its cells that no word solved before holds. Returns the solved cells."""
        solved = set() if solved is None else solved
        for k in numbers:
            open_cells = [c for c in self.word_cells(words[k]) if c not in solved]
            self.session.key(str(k), *["a"] * len(open_cells))
            solved.update(self.word_cells(words[k]))
        return solved

    def has_box(self, shot, column, row):
        return self.pixel(shot, 16 * column + 10, 16 * row + 53) == BLACK and \
            self.pixel(shot, 16 * column + 11, 16 * row + 53) == WHITE

    def glyph(self, shot, column, row):
        """The 8 by 12 pixels of a cell's glyph, as rows."""
        return shot.region(16 * column + 16, 16 * row + 48, 8, 12)
