"""A whole game on the real program: words chosen by their digit and by their number label, a
wrong word and right ones, the blinking cursor, a board covered and uncovered, the rating."""

import time
import unittest

from harness import (BLACK, EVERY_LENGTH, MAIN_CAPTION, RECORD_CAPTION, WHITE,
                     GameTestCase, fixture_word_file)

LIGHT_RED = (255, 0, 0)
BLUE = (0, 0, 255)


class Play(GameTestCase):
    word_file = fixture_word_file(EVERY_LENGTH)

    def setUp(self):
        super().setUp()
        self.words = self.board_words(self.start_puzzle())
        self.assertEqual(sorted(self.words), list(range(10)), "ten words on the board")

    def cells(self, k):
        return self.word_cells(self.words[k])

    def number_label(self, k):
        column, row, down, _ = self.words[k]
        return (16 * column + 18, 16 * row + 36) if down else (16 * column + 5, 16 * row + 54)

    def solve(self, k, select_by_click=False):
        if select_by_click:
            self.session.click(*self.at(*self.number_label(k)))
            self.session.key(*["a"] * self.words[k][3])
        else:
            self.solved = self.solve_words(self.words, [k], getattr(self, "solved", set()))
        self.session.settle(0.3)

    def blank(self, glyph):
        return all(p == WHITE for row in glyph for p in row)

    def accented(self, glyph):
        """A capital with its accent: ink in the top row, where a plain capital has none."""
        return BLACK in glyph[0]

    def clue_line(self, shot, k):
        return shot.region(422, 168 + 16 * k, 161, 17)

    def struck_through_in_light_red(self, shot, k):
        """The line's text is light red, with a light red stroke across it."""
        def longest_run(row):
            best = run = 0
            for p in row:
                run = run + 1 if p == LIGHT_RED else 0
                best = max(best, run)
            return best
        return max(longest_run(row) for row in self.clue_line(shot, k)) >= 15

    def test_a_wrong_word_is_refused_and_right_ones_stay_with_their_accents(self):
        self.session.key("3")
        self.session.key(*["b"] * len(self.cells(3)))
        box = self.session.find_window("Varlindo")
        self.expect_in_front("Varlindo")
        self.assertNotEqual(set(p for row in self.session.screenshot(box).region(0, 0, 50, 50)
                                for p in row), {BLACK}, "the message box shows")
        self.session.key("Return")
        self.expect_in_front(MAIN_CAPTION)
        shot = self.shot()
        for column, row in self.cells(3):
            self.assertTrue(self.blank(self.glyph(shot, column, row)), "blank again")
        self.assertNotIn(LIGHT_RED, {p for r in self.clue_line(shot, 3) for p in r})
        self.assertTrue(any(BLACK in r for r in self.clue_line(shot, 3)), "its clue in black")

        self.solve(3, select_by_click=True)
        shot = self.shot()
        for column, row in self.cells(3):
            self.assertTrue(self.accented(self.glyph(shot, column, row)), "Ã at %s" % ((column, row),))
        self.assertTrue(self.struck_through_in_light_red(shot, 3))

    def test_the_cursor_blinks_at_the_first_open_cell(self):
        self.session.key("0")
        column, row = self.cells(0)[0]
        states = set()
        end = time.monotonic() + 1.5
        while time.monotonic() < end:
            glyph = self.glyph(self.shot(), column, row)
            mark = all(glyph[y][x] == BLACK for y in (7, 8, 9) for x in range(7))
            states.add("mark" if mark else "blank" if self.blank(glyph) else "other")
            time.sleep(0.05)
        self.assertEqual(states, {"mark", "blank"})

    def test_covering_the_board_takes_typed_letters_and_keeps_solved_ones(self):
        self.solve(1)
        self.session.key("0")
        self.session.key("a")
        # The first cell of word 0 that word 1 left open takes the letter.
        column, row = next(cell for cell in self.cells(0) if cell not in self.cells(1))
        shot = self.shot()
        typed = self.glyph(shot, column, row)
        self.assertFalse(self.blank(typed) or self.accented(typed), "the plain letter typed")
        x, y = self.at(0, 0)
        cover = self.session.start_program("xlogo", "-geometry", "400x480+%d+%d" % (x, y))
        self.session.find_window("xlogo")
        self.session.settle(0.5)
        cover.kill()
        cover.wait()
        self.session.settle(0.5)
        shot = self.shot()
        self.assertTrue(self.blank(self.glyph(shot, column, row)), "the typed letter is gone")
        for c, r in self.cells(1):
            self.assertTrue(self.accented(self.glyph(shot, c, r)), "solved letters stay")

    def test_the_tenth_word_shows_the_rating_and_opens_the_record_window(self):
        for k in range(9):
            self.solve(k)
        shot = self.shot()
        for k in range(9):
            self.assertTrue(self.struck_through_in_light_red(shot, k), "clue line %d" % k)
        self.assertNotIn(BLUE, {p for row in shot.region(392, 360, 200, 64) for p in row})
        self.solve(9)
        self.session.find_window(RECORD_CAPTION)
        self.expect_in_front(RECORD_CAPTION)
        rating = {p for row in self.shot().region(392, 360, 200, 64) for p in row}
        self.assertIn(BLUE, rating, "Ótimo! for a game of under six minutes")

    def test_a_click_beside_the_record_window_leaves_it_in_front(self):
        for k in range(10):
            self.solve(k)
        self.session.find_window(RECORD_CAPTION)
        self.session.click(*self.at(200, 300))
        self.session.settle(0.5)
        self.expect_in_front(RECORD_CAPTION)


if __name__ == "__main__":
    unittest.main()
