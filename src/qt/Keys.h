#pragma once

#include <QKeyEvent>
#include <optional>

namespace pq {

// The character code (Windows-1252) that a key press types, as the game's key handler takes it:
// Ctrl with a letter gives 1 to 26, Backspace 8, Enter 13, Esc 27. Nothing for a key that types
// no character the code page has (a lone Shift, a function key, a character outside it), and
// nothing with Alt held: Alt with a key presses a button or is a hidden combination.
std::optional<int> keyPressCode(const QKeyEvent& event);

// The key of a key press as the old desktop named it: 65 to 90 for the letters, 48 to 57 for
// the digit keys of the main keyboard whatever Shift and the layout make of them, 96 to 105 for
// the keypad digits; 0 for any other key.
int virtualKeyCode(const QKeyEvent& event);

// 1 for Shift, 2 for Ctrl and 4 for Alt, added up.
int shiftState(const QKeyEvent& event);

} // namespace pq
