/*
 * Copies glyphs and the board picture from prepared images onto a surface, and visits the cells
 * where the solution has a letter.
 */
#include "core/Game.h"

namespace pq {

namespace {

constexpr int glyphWidth = 8;
constexpr int glyphHeight = 12;
// The board image's top and left four pixels stay where they are when it is copied.
constexpr int boardCopyOrigin = 4;

} // namespace

void Game::PaintGlyph(Surface& surface, std::int16_t c, std::int16_t column, std::int16_t row) {
    // Cells lie 16 pixels apart, so column 1, row 1 starts at 32, 64. The strip begins with code
    // 1: code 65 is cut from x = 512.
    surface.copy(pictures.glyphStrip, glyphWidth * (c - 1), 0, glyphWidth, glyphHeight,
                 16 * (column + 1), 16 * (row + 3));
}

void Game::CopyBoardImage() {
    const Picture& image = form1.boardImage.persistentImage();
    form1.surface.copy(image, boardCopyOrigin, boardCopyOrigin, image.width - boardCopyOrigin,
                       image.height - boardCopyOrigin, boardCopyOrigin, boardCopyOrigin);
}

void Game::walkBoard(
    const std::function<void(std::int16_t column, std::int16_t row)>& onLetterCell) {
    // The walk steps the shared cursor itself and leaves it at column 21, row 26, so a caller that
    // needs the cursor must set it afterwards.
    for (state.CursorColumn = 1; state.CursorColumn <= 20; ++state.CursorColumn) {
        for (state.CursorRow = 1; state.CursorRow <= 25; ++state.CursorRow) {
            if (isLetterCell(state.SolutionGrid[state.CursorRow][state.CursorColumn])) {
                onLetterCell(state.CursorColumn, state.CursorRow);
            }
        }
    }
}

} // namespace pq
