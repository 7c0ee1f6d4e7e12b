#pragma once

#include <QKeyEvent>
#include <optional>

namespace pq {

// The character code (Windows-1252) that a key press types, as the game's key handler takes it:
// Ctrl with a letter gives 1 to 26, Backspace 8, Enter 13, Esc 27. Nothing for a key that types
// no character the code page has (a lone Shift, a function key, a character outside it).
std::optional<int> keyPressCode(const QKeyEvent& event);

} // namespace pq
