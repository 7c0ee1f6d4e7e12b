import unittest

from harness import BLACK, CYAN, WHITE, WORD_COLOURS, GameTestCase


class Generation(GameTestCase):
    def clue_line(self, shot, k):
        return shot.region(422, 168 + 16 * k, 161, 17)

    def test_alt_i_builds_the_board_markers_and_first_clues(self):
        shot = self.start_puzzle()
        # Word 0 lies across row 15 from column 4: its first box, its bar and its number.
        self.assertEqual(self.pixel(shot, 74, 290), BLACK, "box outline of (4, 15)")
        self.assertEqual(self.pixel(shot, 80, 293), WHITE, "empty box interior, no letter")
        self.assertEqual(self.pixel(shot, 71, 293), WORD_COLOURS[0], "word 0's bar")
        number = shot.region(62, 287, 8, 15)
        self.assertTrue(any(p not in (CYAN, WHITE) for row in number for p in row),
                        "word 0's number beside its first cell")

        board = set()
        for y in range(40, 460):
            for x in range(4, 362):
                board.add(self.pixel(shot, x, y))
        for k, colour in enumerate(WORD_COLOURS):
            self.assertIn(colour, board, "the bar of word %d" % k)

        for k in range(10):
            line = self.clue_line(shot, k)
            self.assertTrue(any(p == BLACK for row in line for p in row),
                            "clue line %d shows text" % k)

        self.session.key("alt+n")
        self.session.find_window("Novo", timeout=5)
        self.session.key("Escape")

    def test_the_notepad_corner_turns_the_clue_set(self):
        shot = self.start_puzzle()
        first = [self.clue_line(shot, k) for k in range(10)]
        self.session.click(*self.at(572, 132))
        self.session.settle(0.5)
        second = [self.clue_line(self.shot(), k) for k in range(10)]
        self.assertNotEqual(first, second)
        for _ in range(2):
            self.session.click(*self.at(572, 132))
            self.session.settle(0.5)
        third_turn = [self.clue_line(self.shot(), k) for k in range(10)]
        self.assertEqual(first, third_turn, "three turns bring the first set back")


if __name__ == "__main__":
    unittest.main()
