#pragma once

#include "WordList.h"

#include <optional>
#include <string>

namespace pq::wordlist {

// The width of a clue line's text in the bold clue font, measured with the game's own font
// files so that a clue that fits here fits in the game. Needs a QGuiApplication. Nothing, with
// the reason in error, when a font file is missing.
std::optional<ClueWidth> gameClueWidth(std::string& error);

} // namespace pq::wordlist
