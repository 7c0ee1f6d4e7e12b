#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace pq {

inline constexpr int wordCount = 10;
inline constexpr std::uint8_t noWordSelected = 10;

// A board of 20 columns by 25 rows with a margin of one cell on every side, indexed
// [row][column] as the old program did, written (column, row) everywhere else.
// Cells are bytes: in the solution grid a blank (32) is free, 1 is a word boundary and a code
// above 64 is a letter of a word (the board form of the word, code page 850); in the player's
// grid 11 is empty and a code above 64 is a letter of a word solved, as the player typed it.
inline constexpr int boardRows = 27;
inline constexpr int boardColumns = 22;
using Board = std::array<std::array<std::uint8_t, boardColumns>, boardRows>;

inline constexpr std::uint8_t blankCell = 32;
inline constexpr std::uint8_t boundaryMark = 1;
inline constexpr std::uint8_t emptyPlayerCell = 11;

constexpr bool isLetterCell(std::uint8_t code) {
    return code > 64;
}

// The one record of the record file: the best time and who made it.
struct RecordEntry {
    std::array<char, 32> HolderName{};
    std::int16_t RecordMinutes = 0;
};

// Everything that passes between the windows' handlers and the game's routines. It is created
// once, before the main window loads, and is never reset as a whole: each routine sets what it
// needs, so values outlive the reloads of the main window.
struct GameState {
    Board SolutionGrid{};
    Board PlayerGrid{};

    // The word table, indexed by word number 0 to 9. Texts are the word file's bytes.
    std::array<bool, wordCount> WordPending{};
    std::array<std::string, wordCount> WordText;
    std::array<std::string, wordCount> WordLetters;
    std::array<std::array<std::string, 4>, wordCount> WordClues; // clue sets 1 to 3; 0 unused
    std::array<std::int16_t, wordCount> WordRecord{};
    std::array<std::uint8_t, wordCount> WordDown{};
    std::array<std::int16_t, wordCount> WordRow{};
    std::array<std::int16_t, wordCount> WordColumn{};
    std::array<std::uint8_t, wordCount> WordColour{};

    std::int16_t FileNumber = 0;
    std::int16_t CurrentKey = 0;
    bool JustSelected = false;
    std::uint8_t SelectedWord = 0;
    bool BlinkOn = false;
    std::int16_t CursorColumn = 0;
    std::int16_t CursorRow = 0;
    double StartTime = 0.0;
    bool CancelRequested = false;
    std::int16_t PictureIndex = 0;
    RecordEntry CurrentRecord{};
    std::int16_t MinutesTaken = 0;
    std::string TypedLetters;
    std::uint8_t ClueSet = 0;

    // The grids start cleared, so that no routine ever reads a cell that holds nothing.
    GameState() { clearGrids(); }

    void clearGrids() {
        for (auto& row : SolutionGrid) {
            row.fill(blankCell);
        }
        for (auto& row : PlayerGrid) {
            row.fill(emptyPlayerCell);
        }
    }
};

} // namespace pq
