"""The hidden Shift+Ctrl+Alt keys on the real program."""

import time
import unittest

from harness import BLACK, EVERY_LENGTH, RECORD_CAPTION, GameTestCase, fixture_word_file

YELLOW = (255, 255, 0)


class HiddenKeys(GameTestCase):
    word_file = fixture_word_file(EVERY_LENGTH)

    def setUp(self):
        super().setUp()
        self.words = self.board_words(self.start_puzzle())

    def letters_shown(self, shot):
        """The cells whose glyph holds ink, of every word on the board."""
        return {cell for k in range(10) for cell in self.word_cells(self.words[k])
                if any(BLACK in row for row in self.glyph(shot, *cell))}

    def test_f_shows_the_whole_solution_for_five_seconds(self):
        solved = self.solve_words(self.words, [0])
        self.session.settle(0.5)
        every = {cell for k in range(10) for cell in self.word_cells(self.words[k])}
        self.session.key("shift+ctrl+alt+f")
        started = time.monotonic()
        self.session.settle(0.5)
        self.assertEqual(self.letters_shown(self.shot()), every, "every letter during the wait")
        self.session.wait_for(lambda: self.letters_shown(self.shot()) == solved,
                              "only the solved letters after the wait", timeout=10)
        self.assertGreaterEqual(time.monotonic() - started, 4.5)

    def test_a_digit_counts_words_1_to_9_solved_and_moves_the_start_back(self):
        # The physical 1 key, whatever Shift makes of it.
        self.session.key("shift+ctrl+alt+10")
        self.session.settle(0.3)
        self.assertFalse(self.session.visible(RECORD_CAPTION), "nothing shows yet")
        self.solve_words(self.words, [0])
        self.session.find_window(RECORD_CAPTION)
        rating = {p for row in self.shot().region(392, 360, 200, 64) for p in row}
        self.assertIn(YELLOW, rating, "Péssimo! for 49 minutes")
        self.session.key("x")

        def minutes():
            with open(self.session.path("game.sav"), "rb") as f:
                saved = f.read()
            return int.from_bytes(saved[32:34], "little") if saved[:1] == b"x" else None
        self.assertGreaterEqual(self.session.wait_for(minutes, "the saved record", timeout=5), 49)


if __name__ == "__main__":
    unittest.main()
