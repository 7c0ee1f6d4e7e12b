#include "core/Encoding.h"
#include "core/Game.h"

namespace pq {

void Game::ShowClues() {
    state.ClueSet = static_cast<std::uint8_t>(state.ClueSet + 1);
    if (state.ClueSet > 3) {
        state.ClueSet = 1;
    }
    for (int i = 0; i < wordCount; ++i) {
        // The first character as stored, so a clue may start in either case; the rest small.
        std::string clue = state.WordClues[i][state.ClueSet];
        for (std::size_t j = 1; j < clue.size(); ++j) {
            clue[j] = static_cast<char>(cp1252ToLower(static_cast<std::uint8_t>(clue[j])));
        }
        form1.Label2[i].caption = cp1252ToUtf8(clue);
    }
}

void Form1::Image2_Click() {
    game_.ShowClues();
}

} // namespace pq
