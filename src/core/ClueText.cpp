/*
 * Lowers each Windows-1252 byte of a clue after the first, so an empty clue stays empty.
 */
#include "core/ClueText.h"

#include "core/Encoding.h"

#include <cstdint>

namespace pq {

std::string shownClue(std::string_view cp1252) {
    std::string shown(cp1252);
    for (std::size_t i = 1; i < shown.size(); ++i) {
        shown[i] = static_cast<char>(cp1252ToLower(static_cast<std::uint8_t>(shown[i])));
    }
    return shown;
}

} // namespace pq
