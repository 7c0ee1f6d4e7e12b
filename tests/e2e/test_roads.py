"""Every road back to the starting window, and the progress window over the disabled main
window, as a player meets them under openbox."""

import os
import unittest

from harness import (EVERY_LENGTH, MAIN_CAPTION, GameTestCase, fixture_word_file)

# Word 0 fits, and the only short word crosses nothing: no second word ever finds a place, so
# the progress window stays up until the time limit or a cancel.
NO_SECOND_WORD = fixture_word_file({
    1: ("ABCDEFGH", b"ABCDEFGH", ("PRIMEIRA", "SEGUNDA", "TERCEIRA")),
    2: ("QQQ", b"QQQ", ("UM", "DOIS", "TRES")),
})


class BackToTheStart(GameTestCase):
    def setUp(self):
        super().setUp()
        self.starting = self.window_pixels()

    def expect_starting_window(self):
        """The main window in front with the keyboard, as it starts, and Alt+I working."""
        self.expect_in_front(MAIN_CAPTION)
        self.session.wait_for(lambda: self.window_pixels() == self.starting,
                              "the starting window's pixels", timeout=5)
        self.assertEqual(self.session.stacking()[-2:], ["Form5", MAIN_CAPTION],
                         "the show lies behind the main window")
        self.start_puzzle()

    def test_a_failed_start(self):
        os.rename(self.session.path("Quadrilo"), self.session.path("elsewhere"))
        self.session.key("alt+i")
        self.session.find_window("Varlindo")
        self.expect_in_front("Varlindo")
        self.session.key("Return")
        os.rename(self.session.path("elsewhere"), self.session.path("Quadrilo"))
        self.expect_starting_window()

    def test_yes_to_new(self):
        self.start_puzzle()
        self.session.key("alt+n")
        self.session.find_window("Novo")
        self.expect_in_front("Novo")
        self.session.key("Left", "Return")
        self.expect_starting_window()

    def test_a_second_yes_to_new(self):
        for _ in range(2):
            self.start_puzzle()
            self.session.key("alt+n")
            self.session.find_window("Novo")
            self.session.key("Left", "Return")
            self.expect_in_front(MAIN_CAPTION)
        self.expect_starting_window()


class DuringALongGeneration(GameTestCase):
    word_file = NO_SECOND_WORD

    def test_cancel(self):
        self.session.key("alt+i")
        self.session.find_window("Form4")
        self.expect_in_front("Form4")
        self.session.key("alt+c")
        self.session.wait_for(lambda: not self.session.visible("Form4"), "the cancel")
        self.expect_in_front(MAIN_CAPTION)
        self.session.key("alt+i")
        self.session.find_window("Form4")

    def test_a_click_on_the_disabled_main_window_leaves_the_progress_window_on_top(self):
        self.session.key("alt+i")
        self.session.find_window("Form4")
        self.expect_in_front("Form4")
        self.session.click(*self.at(200, 300))
        self.session.settle(0.5)
        self.expect_in_front("Form4")
        self.session.key("alt+c")
        self.session.wait_for(lambda: not self.session.visible("Form4"), "Alt+C to cancel")

    def test_the_disabled_main_window_shows_its_pictures_unchanged(self):
        before = self.shot()
        self.session.key("alt+i")
        self.session.find_window("Form4")
        self.session.settle(0.5)
        during = self.shot()
        px, py, pw, ph = self.session.client_origin(self.session.find_window("Form4"))
        # The notepad, less what the progress window covers of it.
        for y in range(110, 350):
            for x in range(376, 584):
                sx, sy = self.at(x, y)
                if px <= sx < px + pw and py <= sy < py + ph:
                    continue
                self.assertEqual(during.pixel(x, y), before.pixel(x, y),
                                 "notepad pixel (%d, %d)" % (x, y))


class TheTimeLimit(GameTestCase):
    word_file = NO_SECOND_WORD

    def test_the_time_limit_message_leads_back_to_the_start(self):
        starting = self.window_pixels()
        self.session.key("alt+i")
        self.session.find_window("Form4")
        box = self.session.find_window("Varlindo", timeout=130)
        self.expect_in_front("Varlindo")
        self.assertTrue(self.session.visible("Form4"), "the progress window under the message")
        self.session.key("Return")
        self.expect_in_front(MAIN_CAPTION)
        self.session.wait_for(lambda: self.window_pixels() == starting,
                              "the starting window's pixels", timeout=5)
        del box


class APuzzleIsPlaced(GameTestCase):
    word_file = fixture_word_file(EVERY_LENGTH)

    def test_the_board_after_a_reload(self):
        self.start_puzzle()
        self.expect_in_front(MAIN_CAPTION)


if __name__ == "__main__":
    unittest.main()
