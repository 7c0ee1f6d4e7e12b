#include "core/Game.h"

namespace pq {

namespace {

constexpr std::int16_t cursorMark = 22;
constexpr std::int16_t blankGlyph = 32;

} // namespace

void Form1::Timer1_Timer() {
    game_.BlinkCursor();
}

// The cursor rests only on cells still to type, so the blank glyph is what the cell shows
// without its mark.
void Game::BlinkCursor() {
    if (!isLetterCell(state.SolutionGrid[state.CursorRow][state.CursorColumn])) {
        return;
    }
    if (state.BlinkOn) {
        PaintGlyph(form1.surface, blankGlyph, state.CursorColumn, state.CursorRow);
        state.BlinkOn = false;
    } else {
        PaintGlyph(form1.surface, cursorMark, state.CursorColumn, state.CursorRow);
        state.BlinkOn = true;
    }
}

} // namespace pq
