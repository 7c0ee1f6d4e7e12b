"""The record-time window on the real program: a best time kept in game.sav as it is typed,
the standing record in the next run, "&Continuar" and "&Sair"."""

import os
import unittest

from harness import EVERY_LENGTH, MAIN_CAPTION, RECORD_CAPTION, GameTestCase, fixture_word_file


class RecordTime(GameTestCase):
    word_file = fixture_word_file(EVERY_LENGTH)

    def finish_a_game(self):
        self.solve_words(self.board_words(self.start_puzzle()), range(10))
        self.session.find_window(RECORD_CAPTION)
        self.expect_in_front(RECORD_CAPTION)

    def saved(self):
        with open(self.session.path("game.sav"), "rb") as f:
            return f.read()

    def test_a_new_best_time_is_kept_as_it_is_typed_then_continue(self):
        self.finish_a_game()
        self.assertEqual(self.saved(), b"Varlindo".ljust(32) + bytes([0xF4, 0x01]),
                         "the default entry, not written over before the first key")
        self.session.key("J", "o", "s", "eacute")
        self.session.wait_for(lambda: self.saved() == b"Jos\xe9".ljust(32) + b"\x00\x00",
                              "José in Windows-1252 with 0 minutes", timeout=5)
        self.session.key("alt+c")
        self.session.wait_for(lambda: not self.session.visible(RECORD_CAPTION), "Form2 gone")
        self.expect_in_front(MAIN_CAPTION)
        self.start_puzzle()

    def test_the_next_run_shows_the_standing_record_and_sair_ends_at_once(self):
        with open(self.session.path("game.sav"), "wb") as f:
            f.write(b"Ana".ljust(32) + bytes([0, 0]) + b"tail")
        self.finish_a_game()
        self.session.key("x", "y")
        self.session.settle(0.3)
        self.assertEqual(self.saved(), b"Ana".ljust(32) + bytes([0, 0]) + b"tail",
                         "a standing record is only read")
        self.session.key("alt+s")
        self.assertEqual(self.session.wait_exit(), 0)
        self.assertFalse(os.path.exists(self.session.path("core")))


class ARecordFileThatCannotBeWritten(GameTestCase):
    word_file = fixture_word_file(EVERY_LENGTH)

    def test_a_folder_named_game_sav_gives_a_warning_and_the_window_still_works(self):
        os.mkdir(self.session.path("game.sav"))
        self.solve_words(self.board_words(self.start_puzzle()), range(10))
        self.session.find_window("Varlindo")
        self.session.key("Return")
        self.session.find_window(RECORD_CAPTION)
        self.expect_in_front(RECORD_CAPTION)
        self.session.key("B", "o")
        self.session.key("alt+c")
        self.expect_in_front(MAIN_CAPTION)


if __name__ == "__main__":
    unittest.main()
