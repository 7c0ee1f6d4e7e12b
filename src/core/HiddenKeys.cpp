#include "core/Game.h"

#include <chrono>
#include <thread>

namespace pq {

namespace {

constexpr std::int16_t allShiftKeys = 7; // Shift + Ctrl + Alt
constexpr std::int16_t keyF = 70;
constexpr std::int16_t key1 = 49;
constexpr std::int16_t key9 = 57;
constexpr std::int16_t blankGlyph = 32;
constexpr double revealSeconds = 5.0;
constexpr double secondsPerDay = 86400.0;

} // namespace

void Form1::Form_KeyDown(std::int16_t& KeyCode, std::int16_t& Shift) {
    if (Shift != allShiftKeys) {
        return;
    }
    if (KeyCode == keyF) {
        game_.RevealSolutionBriefly();
        return;
    }
    if (KeyCode >= key1 && KeyCode <= key9) {
        // The key code itself, not its digit, moves the start: 49 to 57 minutes back.
        for (int k = 1; k < wordCount; ++k) {
            game_.state.WordPending[k] = false;
            game_.state.StartTime = game_.clock.secondsSinceMidnight() - 60.0 * KeyCode;
        }
    }
}

void Game::RevealSolutionBriefly() {
    state.SelectedWord = noWordSelected;
    Surface& window = form1.surface;
    walkBoard([this, &window](std::int16_t column, std::int16_t row) {
        PaintGlyph(window, state.SolutionGrid[row][column], column, row);
    });
    // The wait handles no event, so letters drawn straight to the screen must be shown now;
    // with persistent drawing on, nothing may show before the handler returns.
    if (!window.persistentDrawing()) {
        desktop.paintNow();
    }

    const double start = clock.secondsSinceMidnight();
    const double end = start + revealSeconds;
    for (;;) {
        double now = clock.secondsSinceMidnight();
        // The clock has started again from 0 at midnight.
        if (now < start) {
            now += secondsPerDay;
        }
        if (now >= end) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    walkBoard([this, &window](std::int16_t column, std::int16_t row) {
        if (!isLetterCell(state.PlayerGrid[row][column])) {
            PaintGlyph(window, blankGlyph, column, row);
        }
    });
}

} // namespace pq
