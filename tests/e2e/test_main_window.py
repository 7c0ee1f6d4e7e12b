import unittest

from harness import GameTestCase

CYAN = (0, 255, 255)
RED = (255, 0, 0)
LIGHT_GREY = (192, 192, 192)


class StartingWindow(GameTestCase):
    def test_shows_the_starting_state(self):
        shot = self.shot()
        self.assertEqual(self.pixel(shot, 200, 300), CYAN, "board area")
        self.assertEqual(self.pixel(shot, 700, 300), CYAN, "beyond the layout")
        for y in (122, 200, 343):
            self.assertEqual(self.pixel(shot, 417, y), RED, "notepad margin at row %d" % y)
        self.assertEqual(self.pixel(shot, 1, 200), LIGHT_GREY, "outer frame")
        button = [self.pixel(shot, x, 14) for x in range(5, 55)]
        self.assertNotIn(CYAN, button, "the Start button covers its place")
        self.assertGreater(len(set(button)), 1, "the Start button shows its caption")

    def test_alt_n_does_nothing_while_new_is_disabled(self):
        before = self.window_pixels()
        self.session.key("alt+n")
        self.session.settle(0.6)
        self.assertFalse(self.session.visible("Novo"), "no question box")
        after = self.window_pixels()
        self.assertEqual(before, after)


class ClosingTheGame(GameTestCase):
    def test_close_box_brings_the_picture_show_and_five_clicks_end_it(self):
        x, y, width, _ = self.origin
        self.session.click(x + width - 10, y - 10)
        show = self.session.find_window("Form5")
        self.session.settle(0.6)
        self.assertFalse(self.session.visible(
            "Palavras Quadrilo 2.0   -   Varlindo   -   Lumarte"))
        sx, sy, _, _ = self.session.client_origin(show)
        seen = [self.session.screenshot(show).region(0, 0, 640, 480)]
        for _ in range(4):
            self.session.click(sx + 320, sy + 240)
            self.session.settle(0.5)
            self.assertIsNone(self.session.game.poll(), "still running after four clicks")
            seen.append(self.session.screenshot(show).region(0, 0, 640, 480))
        for a, b in zip(seen, seen[1:]):
            self.assertNotEqual(a, b, "each click shows the next picture")
        self.session.click(sx + 320, sy + 240)
        self.assertEqual(self.session.wait_exit(), 0)


if __name__ == "__main__":
    unittest.main()
