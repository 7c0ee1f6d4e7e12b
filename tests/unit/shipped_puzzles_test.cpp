// The puzzles that the shipped word file gives for fixed seeds, with the records the generator
// reads on the way, held as one digest: a change that makes generation faster must leave every
// board, every word's place and every read as it was.

#include "core/Game.h"
#include "core/SystemPlatform.h"
#include "support/Scripted.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace pq {
namespace {

// FNV-1a over the boards, the word tables and the records read of every seed. It changes when
// the word list changes: then recompute it with the new list (the test prints what it got) and
// put that here.
constexpr std::uint64_t shippedPuzzlesDigest = 0xe2ffc15706b95a67;

constexpr int seeds = 50;
// A board on which some word finds no place would keep the generator trying for ever under a
// clock that stands still; such a seed is cancelled and fails the test.
constexpr int yieldsBeforeGivingUp = 100000;

class Digest {
public:
    void add(std::uint64_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            hash_ = (hash_ ^ ((value >> (8 * i)) & 0xff)) * 1099511628211u;
        }
    }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 14695981039346656037u;
};

TEST(ShippedWordFile, GivesTheSamePuzzlesWithTheSameReadsForFixedSeeds) {
    test::ScriptedDesktop desktop;
    test::ScriptedClock clock;
    MersenneRandom random;
    Game game{desktop, clock, random, {}, PQ_WORD_FILE_FOLDER};
    std::vector<std::int32_t> reads;
    game.wordRecordReader = [&reads](WordFileReader& reader, std::int32_t n,
                                     WordFileRecord& record) {
        reads.push_back(n);
        return reader.read(n, record);
    };
    desktop.onYield = [&] {
        if (desktop.yields > yieldsBeforeGivingUp) {
            game.form4.Command1_Click();
        }
    };
    game.start();

    Digest digest;
    // One game played on and on, so that each generation also meets the word table the one
    // before left.
    for (int seed = 0; seed < seeds; ++seed) {
        reads.clear();
        desktop.yields = 0;
        clock.now = 3600.0 + 0.125 * seed;
        game.form1.Command2_Click();
        ASSERT_FALSE(game.form1.Command2.visible) << "seed " << seed << " placed no puzzle";

        const GameState& s = game.state;
        for (const auto& row : s.SolutionGrid) {
            for (const std::uint8_t cell : row) {
                digest.add(cell, 1);
            }
        }
        for (int k = 0; k < wordCount; ++k) {
            digest.add(static_cast<std::uint16_t>(s.WordRecord[k]), 2);
            digest.add(static_cast<std::uint16_t>(s.WordRow[k]), 2);
            digest.add(static_cast<std::uint16_t>(s.WordColumn[k]), 2);
            digest.add(s.WordDown[k], 1);
        }
        digest.add(reads.size(), 4);
        for (const std::int32_t n : reads) {
            digest.add(static_cast<std::uint32_t>(n), 4);
        }

        desktop.answers.push_back(MessageAnswer::Yes);
        game.form1.Command1_Click();
    }
    EXPECT_EQ(digest.value(), shippedPuzzlesDigest) << std::hex << "0x" << digest.value();
}

} // namespace
} // namespace pq
