/*
 * Each click on the image steps state.ClueSet through 1, 2, 3 and back to 1, then refills every
 * clue label in UTF-8.
 */
#include "core/ClueText.h"
#include "core/Encoding.h"
#include "core/Game.h"

namespace pq {

void Game::ShowClues() {
    state.ClueSet = static_cast<std::uint8_t>(state.ClueSet + 1);
    if (state.ClueSet > 3) {
        state.ClueSet = 1;
    }
    for (int i = 0; i < wordCount; ++i) {
        form1.Label2[i].caption = cp1252ToUtf8(shownClue(state.WordClues[i][state.ClueSet]));
    }
}

void Form1::Image2_Click() {
    game_.ShowClues();
}

} // namespace pq
