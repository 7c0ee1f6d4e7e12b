#pragma once

// A ready board of ten words placed straight into the game state, with the main window as the
// generator leaves it, so that play can be driven key by key.
//
//   word 0 across (4, 15) CANETA    word 5 across (3, 2)  SOL
//   word 1 down   (5, 12) BOLA      word 6 across (10, 2) MAR
//   word 2 down   (7, 15) ELA       word 7 down   (18, 3) RIO
//   word 3 down   (8, 13) PATO      word 8 across (3, 22) LUA
//   word 4 across (10, 5) MACA      word 9 down   (15, 18) CEU
//
// Word 1 ends on word 0's A, word 2 starts on its E and word 3 crosses its T in its third cell.
// Word 4 is shown as MAÇÃ (code page 850: 128 and 199).

#include "generation_fixture.h"
#include "support/Scripted.h"

#include "core/Game.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace pq::test {

struct Placement {
    int column;
    int row;
    bool down;
    std::string answer;
    std::string letters;
};

inline const std::vector<Placement>& placements() {
    static const std::vector<Placement> words{
        {4, 15, false, "CANETA", "CANETA"},   {5, 12, true, "BOLA", "BOLA"},
        {7, 15, true, "ELA", "ELA"},          {8, 13, true, "PATO", "PATO"},
        {10, 5, false, "MACA", "MA\x80\xC7"}, {3, 2, false, "SOL", "SOL"},
        {10, 2, false, "MAR", "MAR"},         {18, 3, true, "RIO", "RIO"},
        {3, 22, false, "LUA", "LUA"},         {15, 18, true, "CEU", "CEU"},
    };
    return words;
}

// A rating strip whose pixels tell where they came from: rows 0 to 9 hold the column's x in
// binary, black for a one, and the other rows a pattern that moves with x.
inline Picture syntheticRatingStrip() {
    Picture strip(800, 64, colour::white);
    for (int x = 0; x < 800; ++x) {
        for (int bit = 0; bit < 10; ++bit) {
            strip.at(x, bit) = ((x >> bit) & 1) != 0 ? colour::black : colour::white;
        }
        for (int y = 10; y < 64; ++y) {
            strip.at(x, y) = static_cast<std::uint8_t>((x + 5 * y) % 16);
        }
    }
    return strip;
}

class PlayTest : public ::testing::Test {
public:
    ScriptedDesktop desktop;
    ScriptedClock clock;
    ScriptedRandom random;
    Game game{
        desktop, clock, random, {syntheticGlyphStrip(), syntheticRatingStrip()}, "/nonexistent"};
    GameState& s = game.state;
    Form1& form1 = game.form1;

    void SetUp() override { game.start(); }

    void placeWords() {
        s.clearGrids();
        for (int k = 0; k < wordCount; ++k) {
            const Placement& p = placements()[static_cast<std::size_t>(k)];
            s.WordText[k] = p.answer;
            s.WordLetters[k] = p.letters;
            for (int set = 1; set <= 3; ++set) {
                s.WordClues[k][set] = "PISTA " + std::to_string(set);
            }
            s.WordDown[k] = p.down ? 1 : 0;
            s.WordColumn[k] = static_cast<std::int16_t>(p.column);
            s.WordRow[k] = static_cast<std::int16_t>(p.row);
            s.WordPending[k] = true;
            const int length = static_cast<int>(p.letters.size());
            for (int m = -1; m <= length; ++m) {
                std::uint8_t& cell = p.down ? s.SolutionGrid[p.row + m][p.column]
                                            : s.SolutionGrid[p.row][p.column + m];
                cell =
                    m < 0 || m == length ? boundaryMark : static_cast<std::uint8_t>(p.letters[m]);
            }
        }
    }

    // The main window as the generator's closing steps leave it.
    void makeBoardReady() {
        placeWords();
        form1.Command2.visible = false;
        form1.Command1.enabled = true;
        for (int k = 0; k < wordCount; ++k) {
            form1.Label1[k].enabled = true;
            form1.Label2[k].bold = true;
        }
        form1.Image2.enabled = true;
        form1.Timer1.enabled = true;
        form1.surface.setPersistentDrawing(false);
        s.CursorColumn = 0;
        s.CursorRow = 0;
        s.ClueSet = 0;
        s.StartTime = clock.now;
        game.ShowClues();
    }

    // Returns the key code as the handler leaves it.
    std::int16_t press(int code) {
        auto key = static_cast<std::int16_t>(code);
        form1.Form_KeyPress(key);
        return key;
    }

    void type(const std::string& keys) {
        for (const char key : keys) {
            press(static_cast<std::uint8_t>(key));
        }
    }

    void select(int k) { press('0' + k); }

    void solve(int k) {
        select(k);
        type(s.WordText[k].substr(s.TypedLetters.size()));
    }

    void keyDown(int code, int shift) {
        auto key = static_cast<std::int16_t>(code);
        auto state = static_cast<std::int16_t>(shift);
        form1.Form_KeyDown(key, state);
    }

    std::pair<int, int> cursor() const { return {s.CursorColumn, s.CursorRow}; }

    const Picture& screen() const { return form1.surface.screenImage(); }
    const Picture& persistent() const { return form1.surface.persistentImage(); }

    // The code of the strip's glyph that stands in the cell, or 0 when the cell's glyph
    // rectangle holds anything else.
    int glyphAt(const Picture& picture, int column, int row) const {
        const int x = 16 * (column + 1);
        const int y = 16 * (row + 3);
        int cellNumber = 0;
        for (int dx = 0; dx < 8; ++dx) {
            const std::uint8_t pixel = picture.at(x + dx, y);
            if (pixel != colour::black && pixel != colour::white) {
                return 0;
            }
            cellNumber |= (pixel == colour::black ? 1 : 0) << dx;
        }
        const Picture& strip = game.pictures.glyphStrip;
        for (int dy = 0; dy < 12; ++dy) {
            for (int dx = 0; dx < 8; ++dx) {
                if (picture.at(x + dx, y + dy) != strip.at(8 * cellNumber + dx, dy)) {
                    return 0;
                }
            }
        }
        return cellNumber + 1;
    }

    // The glyphs of a word's cells, as codes.
    std::vector<int> wordGlyphs(const Picture& picture, int k) const {
        const Placement& p = placements()[static_cast<std::size_t>(k)];
        std::vector<int> codes;
        for (std::size_t m = 0; m < p.letters.size(); ++m) {
            const int offset = static_cast<int>(m);
            codes.push_back(p.down ? glyphAt(picture, p.column, p.row + offset)
                                   : glyphAt(picture, p.column + offset, p.row));
        }
        return codes;
    }

    std::string playerLetters(int k) const {
        const Placement& p = placements()[static_cast<std::size_t>(k)];
        std::string letters;
        for (std::size_t m = 0; m < p.letters.size(); ++m) {
            const int offset = static_cast<int>(m);
            letters.push_back(static_cast<char>(p.down ? s.PlayerGrid[p.row + offset][p.column]
                                                       : s.PlayerGrid[p.row][p.column + offset]));
        }
        return letters;
    }
};

// The codes of a word's letters as the board shows them.
inline std::vector<int> codesOf(const std::string& letters) {
    std::vector<int> codes;
    for (const char c : letters) {
        codes.push_back(static_cast<std::uint8_t>(c));
    }
    return codes;
}

inline std::vector<int> blanks(std::size_t n) {
    return std::vector<int>(n, 32);
}

} // namespace pq::test
