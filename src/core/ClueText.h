#pragma once

#include <string>
#include <string_view>

namespace pq {

// A clue as its line shows it, still in Windows-1252: the first character as stored, so a clue
// may start in either case, and the rest in small letters.
std::string shownClue(std::string_view cp1252);

} // namespace pq
