// Ten thousand games in a row on the shipped word file, each played to its end through the key
// routine as a player would, on a clock that runs on through midnight: no game hangs, each ends
// finished or at the time limit, game.sav always holds the record the game keeps, and the
// process does not grow from the first thousand games to the last.

#include "core/Encoding.h"
#include "core/Game.h"
#include "core/SystemPlatform.h"
#include "support/Scripted.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <malloc.h>
#include <numeric>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace pq {
namespace {

namespace fs = std::filesystem;

constexpr int games = 10000;
constexpr int thousand = 1000;
constexpr double secondsPerDay = test::DayClock::secondsPerDay;
// Each reading moves the clock on, so a generation that finds no place for a word reaches the
// time limit after some ten thousand attempts.
constexpr double secondsPerReading = 0.01;
// More keys than any game of ten words can take, mistakes included.
constexpr int keysPerGameAtMost = 3000;

struct Memory {
    long peakKiB = 0;          // resident, since the last resetPeak
    std::size_t heapBytes = 0; // handed out by malloc and not freed
};

Memory memory() {
    std::ifstream status("/proc/self/status");
    Memory m;
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmHWM:")) {
            m.peakKiB = std::stol(line.substr(6));
        }
    }
    m.heapBytes = mallinfo2().uordblks;
    return m;
}

// The peak resident size starts again from the present size.
void resetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

std::vector<std::uint8_t> readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::uint8_t> recordBytes(const RecordEntry& entry) {
    std::vector<std::uint8_t> bytes(entry.HolderName.begin(), entry.HolderName.end());
    const auto minutes = static_cast<std::uint16_t>(entry.RecordMinutes);
    bytes.push_back(static_cast<std::uint8_t>(minutes & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(minutes >> 8));
    return bytes;
}

class Soak : public ::testing::Test {
protected:
    test::TemporaryFolder folder;
    test::ScriptedDesktop desktop;
    test::DayClock clock;
    MersenneRandom random;
    Game game{desktop,
              clock,
              random,
              {Picture(2048, 12, colour::white), Picture(800, 64, colour::white)},
              folder.path};
    std::mt19937 player{20240611};
    int keys = 0;
    int finished = 0;
    int timeLimits = 0;
    int wrongWords = 0;
    int recordsTyped = 0;
    int midnightWhileMade = 0;
    int midnightWhilePlayed = 0;

    void SetUp() override {
        clock.step = secondsPerReading;
        fs::copy_file(PQ_WORD_FILE, folder.path / wordFileName);
        game.start();
    }

    fs::path recordFile() const { return folder.path / "game.sav"; }

    bool chance(int percent) { return std::uniform_int_distribution(0, 99)(player) < percent; }

    // The player takes from no time at all to a long pause over a key.
    void think() {
        if (chance(1)) {
            clock.advance(std::uniform_real_distribution(60.0, 600.0)(player));
        } else {
            clock.advance(std::uniform_real_distribution(0.0, 3.0)(player));
        }
    }

    void press(int code) {
        if (++keys > keysPerGameAtMost) {
            throw std::runtime_error("a game that never ends");
        }
        think();
        auto key = static_cast<std::int16_t>(code);
        game.form1.Form_KeyPress(key);
        if (game.form1.Timer1.enabled && chance(30)) {
            game.form1.Timer1_Timer();
        }
    }

    void pressLetter(char capital) { press(chance(50) ? capital : capital - 'A' + 'a'); }

    // Types word k from the letter the cursor stands on; a mistake puts one wrong letter in,
    // unless the letters left to type all come from solved words. Returns whether it did.
    bool typeWord(int k, bool mistake) {
        const GameState& s = game.state;
        const std::string& answer = s.WordText[k];
        const std::size_t wrongAt =
            std::uniform_int_distribution<std::size_t>(0, answer.size() - 1)(player);
        bool typedWrong = false;
        while (s.SelectedWord == k) {
            if (s.TypedLetters.size() >= answer.size()) {
                throw std::runtime_error("the cursor ran past the word's end");
            }
            const std::size_t at = s.TypedLetters.size();
            char letter = answer[at];
            if (mistake && at >= wrongAt) {
                letter = static_cast<char>('A' + (letter - 'A' + 1) % 26);
                mistake = false;
                typedWrong = true;
            }
            pressLetter(letter);
        }
        return typedWrong;
    }

    void solve(int k) {
        const GameState& s = game.state;
        if (chance(5)) {
            // Begun, left for another word, and begun again later.
            press('0' + k);
            if (s.SelectedWord == k && s.TypedLetters.size() + 1 < s.WordText[k].size()) {
                pressLetter(s.WordText[k][s.TypedLetters.size()]);
            }
        }
        if (chance(5)) {
            press('+');
        }
        while (s.WordPending[k]) {
            const std::size_t messages = desktop.messages.size();
            press('0' + k);
            if (typeWord(k, chance(3))) {
                ++wrongWords;
                ASSERT_EQ(desktop.messages.size(), messages + 1);
                EXPECT_EQ(desktop.messages.back().text, "Palavra Incorreta!\r\rTente Novamente.");
            }
        }
    }

    // A new best time gets a name typed a letter at a time, or typed and taken away again and
    // the window closed, as Continuar then stays disabled; a standing one is only continued.
    void answerRecordWindow() {
        Form2& form2 = game.form2;
        if (!form2.Text1.readOnly) {
            ++recordsTyped;
            const std::string name = chance(50) ? "Jogador " + std::to_string(finished) : "José";
            for (std::size_t n = 1; n <= name.size(); ++n) {
                form2.editText1(name.substr(0, n));
            }
            if (chance(20)) {
                form2.editText1("");
                EXPECT_FALSE(form2.Command1.enabled);
                expectSaved(recordFile());
                game.unload(form2);
                return;
            }
        }
        ASSERT_TRUE(form2.Command1.enabled);
        expectSaved(recordFile());
        form2.Command1_Click();
    }

    void expectSaved(const fs::path& path) {
        const std::vector<std::uint8_t> bytes = readAll(path);
        ASSERT_GE(bytes.size(), 34u);
        EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 34),
                  recordBytes(game.state.CurrentRecord));
    }

    // Half the games start just before midnight, so that it passes while the puzzle is made or
    // played; the others at any time of day.
    void startAtSomeTime() {
        double before = std::uniform_real_distribution(0.0, secondsPerDay)(player);
        switch (std::uniform_int_distribution(0, 3)(player)) {
        case 0:
            before = std::uniform_real_distribution(0.0, 3.0)(player);
            break;
        case 1:
            before = std::uniform_real_distribution(0.0, 600.0)(player);
            break;
        }
        clock.timeOfDay = secondsPerDay - before;
    }

    void playOneGame(int number) {
        desktop.messages.clear();
        desktop.shown.clear();
        keys = 0;
        // Now and then the record is lost, or cut short, between two games.
        if (number % 50 == 0) {
            fs::remove(recordFile());
        } else if (number % 50 == 25 && fs::exists(recordFile())) {
            fs::resize_file(recordFile(), 10);
        }
        startAtSomeTime();
        const int midnights = clock.midnights;
        ASSERT_TRUE(game.form1.Command2.visible);
        game.form1.Command2_Click();
        EXPECT_EQ(game.files.freeFile(), FileTable::firstNumber) << "the word file closed";
        if (game.form1.Command2.visible) {
            ++timeLimits;
            ASSERT_EQ(desktop.messages.size(), 1u);
            EXPECT_EQ(desktop.messages[0].text, "Impossível Gerar Cruzada!\r\rTente Novamente.");
            return;
        }
        const double start = clock.lastReading;
        const int midnightsMade = clock.midnights;
        midnightWhileMade += midnightsMade > midnights ? 1 : 0;

        std::vector<int> order(wordCount);
        std::iota(order.begin(), order.end(), 0);
        std::shuffle(order.begin(), order.end(), player);
        for (const int k : order) {
            solve(k);
            if (HasFatalFailure()) {
                return;
            }
        }
        ASSERT_TRUE(game.form2.loaded && game.form2.visible) << "the record window after the game";
        const double seconds = clock.lastReading - start;
        EXPECT_EQ(game.state.MinutesTaken, static_cast<std::int16_t>(seconds / 60))
            << "a game of " << seconds << " seconds";
        midnightWhilePlayed += clock.midnights > midnightsMade ? 1 : 0;
        answerRecordWindow();
        EXPECT_FALSE(game.form2.loaded);
        EXPECT_EQ(game.files.freeFile(), FileTable::firstNumber) << "game.sav closed";
        for (const MessageRequest& message : desktop.messages) {
            EXPECT_NE(message.icon, MessageIcon::Exclamation) << message.text;
        }
        ++finished;
    }
};

TEST_F(Soak, TenThousandGamesInARowEndAndKeepTheProcessFlat) {
    Memory firstThousand;
    for (int number = 1; number <= games; ++number) {
        if (number == games - thousand + 1) {
            resetPeak();
        }
        playOneGame(number);
        if (HasFatalFailure()) {
            FAIL() << "in game " << number;
        }
        if (number == thousand) {
            firstThousand = memory();
        }
    }
    const Memory lastThousand = memory();
    std::printf("%d games: %d finished, %d at the time limit, %d wrong words, %d best times "
                "named, midnight passed in %d while made and %d while played\npeak resident size: "
                "%ld KiB over the first thousand, %ld KiB over the "
                "last\nheap in use: %zu bytes after the first thousand, %zu after the last\n",
                games, finished, timeLimits, wrongWords, recordsTyped, midnightWhileMade,
                midnightWhilePlayed, firstThousand.peakKiB, lastThousand.peakKiB,
                firstThousand.heapBytes, lastThousand.heapBytes);
    EXPECT_EQ(finished + timeLimits, games);
    // The shipped word file stalls some 0.6 times in 10,000 generations (bench/dead_ends).
    EXPECT_LE(timeLimits, 3);
    EXPECT_GT(midnightWhileMade, 0);
    EXPECT_GT(midnightWhilePlayed, 0);
    // The game holds the same things after every game, give or take the length of a few
    // texts; a byte kept for each game would be nine thousand more.
    EXPECT_LE(lastThousand.heapBytes, firstThousand.heapBytes + 4096);
    // Pages the allocator has not handed back may come and go.
    EXPECT_LE(lastThousand.peakKiB, firstThousand.peakKiB + 256);
}

} // namespace
} // namespace pq
