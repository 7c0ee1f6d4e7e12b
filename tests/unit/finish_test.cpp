/*
 * Plays the last move of a game at a chosen clock reading and checks what the finish leaves: the
 * minutes taken, the rating picture, the stopped timer and the record time window. The start time
 * and the pending words are written straight into the state, so only word 4 has to be solved. The
 * picture is read from the window's persistent image. One test leaves a second word pending and
 * checks that nothing of this happens.
 */
#include "play_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace pq {
namespace {

class Finish : public test::PlayTest {
protected:
    // Every word but word 4 (MACA) is solved; the game started at StartTime.
    void lastWordLeft(double startTime) {
        makeBoardReady();
        // This comes after the board is made ready, and word 4 is set again afterwards, so that
        // solving it empties the list.
        s.WordPending.fill(false);
        s.WordPending[4] = true;
        s.StartTime = startTime;
    }

    void solveTheLastWordAt(double clockReading) {
        // The clock has to be set before the word is solved, since the finish takes its time
        // during that call.
        clock.now = clockReading;
        solve(4);
    }

    // Whether the window's persistent image holds exactly the rating picture cut from the strip
    // at x, and the cyan background all around it.
    ::testing::AssertionResult showsRating(int x) const {
        const Picture& strip = game.pictures.ratingStrip;
        // Both loops go one pixel beyond the 200 by 64 picture on every side, so a picture that is
        // too large or out of place shows up in the border.
        for (int dy = -1; dy <= 64; ++dy) {
            for (int dx = -1; dx <= 200; ++dx) {
                const bool inside = dx >= 0 && dx < 200 && dy >= 0 && dy < 64;
                // The strip is read only inside the picture; outside it dx and dy may lie beyond
                // the part that belongs to this rating.
                const std::uint8_t expected = inside ? strip.at(x + dx, dy) : colour::cyan;
                if (persistent().at(392 + dx, 360 + dy) != expected) {
                    return ::testing::AssertionFailure()
                           << "pixel (" << 392 + dx << ", " << 360 + dy << ")";
                }
            }
        }
        return ::testing::AssertionSuccess();
    }
};

struct RatingCase {
    const char* name;
    double seconds;
    int minutes;
    int x;
};

class RatingBracket : public Finish, public ::testing::WithParamInterface<RatingCase> {};

TEST_P(RatingBracket, ChoosesThePictureByTheWholeMinutes) {
    const RatingCase& c = GetParam();
    lastWordLeft(36000.0);
    solveTheLastWordAt(36000.0 + c.seconds);

    // The seconds of a minute not completed are dropped: 359 / 60 gives 5 and still the picture at
    // 600, while 360 / 60 gives 6 and the one at 400.
    EXPECT_EQ(s.MinutesTaken, c.minutes);
    EXPECT_TRUE(showsRating(c.x));
    EXPECT_FALSE(form1.Command1.enabled);
    EXPECT_FALSE(form1.Timer1.enabled);
    EXPECT_FALSE(form1.surface.persistentDrawing());
}

INSTANTIATE_TEST_SUITE_P(Times, RatingBracket,
                         ::testing::Values(RatingCase{"FortySeconds", 40, 0, 600},
                                           RatingCase{"FiveMinutesFiftyNine", 359, 5, 600},
                                           RatingCase{"SixMinutes", 360, 6, 400},
                                           RatingCase{"TenMinutesFiftyNine", 659, 10, 400},
                                           RatingCase{"ElevenMinutes", 660, 11, 200},
                                           RatingCase{"TwentyMinutesFiftyNine", 1259, 20, 200},
                                           RatingCase{"TwentyOneMinutes", 1260, 21, 0},
                                           RatingCase{"TwoHours", 7200, 120, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Finish, AGameAcrossMidnightCountsTheMinutesReallyPlayed) {
    lastWordLeft(23 * 3600 + 58 * 60);
    // From 23:58, 86280 seconds, to 00:03, 180 seconds, the difference is negative; a day of 86400
    // seconds added makes 300 seconds, or 5 minutes.
    solveTheLastWordAt(3 * 60);
    EXPECT_EQ(s.MinutesTaken, 5);
    EXPECT_TRUE(showsRating(600));
}

TEST_F(Finish, TheRatingSurvivesARepaintOfTheWindow) {
    lastWordLeft(36000.0);
    solveTheLastWordAt(36100.0);
    form1.surface.refresh();
    form1.surface.restore({0, 0, Form1::surfaceWidth, Form1::surfaceHeight});
    // The picture has to be in the persistent image, from which the window is painted again.
    EXPECT_EQ(screen().pixels, persistent().pixels);
    EXPECT_TRUE(showsRating(600));
}

TEST_F(Finish, OpensTheRecordTimeWindowOverTheDisabledMainWindow) {
    lastWordLeft(36000.0);
    solveTheLastWordAt(36100.0);
    EXPECT_TRUE(game.form2.loaded);
    EXPECT_TRUE(game.form2.visible);
    EXPECT_FALSE(form1.enabled);
    EXPECT_EQ(desktop.shown.back(), &game.form2);
}

TEST_F(Finish, ChecksThatLeaveAWordPendingDoNotFinish) {
    lastWordLeft(36000.0);
    s.WordPending[5] = true;
    // A value that 100 seconds of play cannot give, so any write to it would show.
    s.MinutesTaken = 77;
    solveTheLastWordAt(36100.0);
    ASSERT_FALSE(s.WordPending[4]);
    select(5);
    // Word 5 is SOL, so this full but wrong answer runs a check that also leaves the word pending.
    type("SOX");
    ASSERT_EQ(desktop.messages.size(), 1u);

    EXPECT_EQ(s.MinutesTaken, 77);
    EXPECT_FALSE(game.form2.loaded);
    EXPECT_TRUE(form1.Command1.enabled);
    EXPECT_TRUE(form1.Timer1.enabled);
    for (int dy = 0; dy < 64; ++dy) {
        for (int dx = 0; dx < 200; ++dx) {
            ASSERT_EQ(persistent().at(392 + dx, 360 + dy), colour::cyan);
        }
    }
}

} // namespace
} // namespace pq
