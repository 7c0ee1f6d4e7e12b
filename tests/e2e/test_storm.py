"""A storm of random keys and clicks over every window of the real program, with game.sav
present, absent and a folder of that name in turn: the program never crashes and never stops
answering, and game.sav, whenever it is a file, holds a record the game can read.

The storm is seeded and prints its seed; PQ_STORM_SEED=N replays the input of storm N (what the
program makes of it still depends on timing). When the player leaves with "Sair" or at the
picture show's last click, the program is started again; at the end of each state of game.sav it
is killed, as by a power cut, and game.sav must still be sound.
"""

import os
import random
import shutil
import subprocess
import sys
import time
import unittest

from harness import (EVERY_LENGTH, GAME, MAIN_CAPTION, WORD_FILE, Session,
                     WindowManagerMessages, fixture_word_file)

ACTIONS_PER_STATE = 1000
STATES = ("present", "absent", "folder")
BATCH = 25
# What the program may take to answer once it has been sent a batch, beside the five seconds
# that each Shift+Ctrl+Alt+F holds it on purpose.
ANSWER_SECONDS = 10.0
REVEAL_SECONDS = 5.0
RECORD_LENGTH = 34
DEFAULT_MINUTES = 500

LETTERS = [chr(c) for c in range(ord("a"), ord("z") + 1)]
KEYS = (LETTERS + [c.upper() for c in LETTERS] + [str(d) for d in range(10)] +
        ["KP_%d" % d for d in range(10)] +
        ["plus", "minus", "space", "Return", "KP_Enter", "Escape", "BackSpace", "Tab",
         "shift+Tab", "Delete", "Left", "Right", "Home", "End", "aacute", "eacute", "ccedilla",
         "atilde", "Atilde", "otilde", "acircumflex", "Ecircumflex", "exclam", "at", "comma",
         "period", "apostrophe", "EuroSign", "alt+i", "alt+n", "alt+c", "alt+s", "alt+Tab",
         "ctrl+a", "ctrl+c", "ctrl+v", "ctrl+z", "ctrl+h", "ctrl+m", "shift+Return", "F1"] +
        # The physical digit keys 1 to 9 with Shift, Ctrl and Alt: words 1 to 9 counted solved.
        ["shift+ctrl+alt+%d" % keycode for keycode in range(10, 19)])
# Holds the program for five seconds on purpose, so it comes seldom.
REVEAL = "shift+ctrl+alt+f"
CLOSE = "close box"


def record_problem(data):
    """What is wrong with the bytes of game.sav as the game reads them, if anything: a record
    is 34 bytes or more, a Windows-1252 name without control characters and the minutes of a
    game, or the 500 of the record nobody has beaten."""
    if len(data) < RECORD_LENGTH:
        return "%d bytes" % len(data)
    name, minutes = data[:32], int.from_bytes(data[32:34], "little", signed=True)
    if not 0 <= minutes <= DEFAULT_MINUTES:
        return "%d minutes" % minutes
    try:
        text = name.decode("cp1252")
    except UnicodeDecodeError:
        return "a name that is not Windows-1252: %r" % name
    if not text.isprintable():
        return "a name with control characters: %r" % name
    return None


class Storm(unittest.TestCase):
    def setUp(self):
        if not GAME or not WORD_FILE:
            self.fail("PQ_GAME and PQ_WORD_FILE must name the built game and its word file")
        self.seed = int(os.environ.get("PQ_STORM_SEED") or
                        random.SystemRandom().randrange(10 ** 9))
        print("storm seed %d (PQ_STORM_SEED=%d replays it)" % (self.seed, self.seed),
              file=sys.stderr)
        self.rng = random.Random(self.seed)
        self.session = Session()
        self.addCleanup(self.session.close)
        self.wm = WindowManagerMessages(self.session.env["DISPLAY"])
        self.addCleanup(self.wm.close)
        self.record = self.session.path("game.sav")
        self.runs = []

    def fail_storm(self, what):
        log = ""
        if self.session.game:
            with open(self.session.path("game.log"), "rb") as f:
                log = f.read().decode(errors="replace")[-4000:]
            log = self.session.sanitizer_report() or log
        self.fail("storm seed %d, run %d (%s): %s\n%s" % (
            self.seed, len(self.runs), self.runs[-1] if self.runs else "-", what, log))

    def lay_record(self, state):
        shutil.rmtree(self.record, ignore_errors=True)
        if os.path.exists(self.record):
            os.remove(self.record)
        if state == "present":
            with open(self.record, "wb") as f:
                f.write(b"Ana".ljust(32) + self.rng.randrange(30).to_bytes(2, "little") +
                        b"tail" * self.rng.randrange(2))
        elif state == "folder":
            os.mkdir(self.record)

    def start_run(self, state):
        """The program again, on a word file whose words a storm can solve (every answer a run
        of A) or, now and then, on the shipped one."""
        shipped = self.rng.random() < 0.25
        self.runs.append("game.sav %s, %s word file" % (state, "shipped" if shipped else "fixture"))
        self.session.start_game(None if shipped else fixture_word_file(EVERY_LENGTH))
        self.main = int(self.session.find_window(MAIN_CAPTION, timeout=60))

    def visible_windows(self):
        """The client areas of the program's windows on show, message boxes included."""
        ids = self.session._run(["xdotool", "search", "--onlyvisible", "--pid",
                                 str(self.session.game.pid)], check=False).split()
        areas = []
        for window in ids:
            try:
                x, y, w, h = self.session.client_origin(window)
            except (RuntimeError, KeyError):
                continue  # gone since the search
            if w >= 10 and h >= 10:
                areas.append((int(window), x, y, w, h))
        return areas

    def answering(self, timeout):
        """Whether the program answers a ping at one of its windows, the main window first, or
        ends: its windows go before the process does."""
        windows = [self.main] + [int(w) for w in self.session._run(
            ["xdotool", "search", "--pid", str(self.session.game.pid)], check=False).split()]
        end = time.monotonic() + timeout
        for window in windows:
            if self.wm.answers(window, max(0.5, end - time.monotonic())):
                return True
        try:
            self.session.game.wait(max(0.5, end - time.monotonic()))
            return True
        except subprocess.TimeoutExpired:
            return False

    def click(self, areas):
        window, x, y, w, h = self.rng.choice(areas)
        if window == self.main and self.rng.random() < 0.7:
            # Where the main window's controls lie: buttons, board, notepad and its corner.
            w, h = min(w, 640), min(h, 480)
        return ["mousemove", str(x + self.rng.randrange(w)), str(y + self.rng.randrange(h)),
                "click", "--delay", "20", "--repeat", "2" if self.rng.random() < 0.05 else "1",
                "1"]

    def batch(self):
        """One batch: xdotool commands, with the close boxes between them."""
        areas = self.visible_windows()
        parts, command = [], []
        for _ in range(BATCH):
            roll = self.rng.random()
            if roll < 0.2 and areas:
                command += self.click(areas)
            elif roll < 0.35:
                # A word chosen by its digit and typed with the fixture's only letter: fourteen
                # of them end any word, fewer may leave it unfinished.
                command += ["key", "--delay", "5", str(self.rng.randrange(10))] + \
                    ["a"] * (14 if self.rng.random() < 0.5 else self.rng.randrange(1, 14))
            elif roll < 0.4:
                command += ["key", "alt+i"]
            elif roll < 0.415:
                parts += [command, CLOSE]
                command = []
            elif roll < 0.416:
                command += ["key", REVEAL]
            else:
                command += ["key", "--delay", "5", self.rng.choice(KEYS)]
        return parts + [command]

    def send(self, parts):
        """Sends a batch; returns how many seconds the program may take to answer it."""
        reveals = 0
        for part in parts:
            if part == CLOSE:
                window = self.session.active_window()
                if window:
                    self.wm.close_box(window)
            elif part:
                self.session._run(["xdotool"] + part, check=False)
                reveals += part.count(REVEAL)
        return ANSWER_SECONDS + REVEAL_SECONDS * reveals

    def check_record_file(self):
        """game.sav, when it is a file, holds a record; one just made may still be empty for
        an instant, until the game writes its first record."""
        for _ in range(10):
            if not os.path.isfile(self.record):
                return
            with open(self.record, "rb") as f:
                problem = record_problem(f.read())
            if problem is None:
                return
            time.sleep(0.1)
        self.fail_storm("game.sav holds " + problem)

    def ended(self, code):
        if code != 0:
            self.fail_storm("the program ended with %d" % code)
        report = self.session.sanitizer_report()
        if report:
            self.fail_storm("the sanitizers reported:\n" + report)
        self.check_record_file()

    def storm(self, state):
        self.lay_record(state)
        self.start_run(state)
        done = 0
        while done < ACTIONS_PER_STATE:
            timeout = self.send(self.batch())
            done += BATCH
            code = self.session.game.poll()
            if code is None and not self.answering(timeout):
                code = self.session.game.poll()
                if code is None:
                    self.fail_storm("the program stopped answering")
            if code is not None:
                self.ended(code)
                self.start_run(state)
            self.check_record_file()
        report = self.session.sanitizer_report()
        if report:
            self.fail_storm("the sanitizers reported:\n" + report)
        self.session.game.kill()
        self.session.game.wait()
        self.check_record_file()

    def test_random_keys_and_clicks_leave_the_program_alive_and_game_sav_sound(self):
        for state in STATES:
            self.storm(state)
        print("%d actions in %d runs" % (ACTIONS_PER_STATE * len(STATES), len(self.runs)),
              file=sys.stderr)


if __name__ == "__main__":
    unittest.main()
