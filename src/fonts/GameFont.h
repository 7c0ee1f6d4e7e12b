#pragma once

#include <QFont>
#include <QString>

namespace pq {

// The game sets its window font itself, from the exact font files, so that a clue line that fits
// here fits on every machine: a missing family would otherwise fall back silently to a wider one.
// Returns an empty string on success, else a message naming the missing file.
QString installGameFonts();

// The application font: the captions of buttons, labels and messages.
QFont windowFont();

// The font of a clue line once the board is ready (bold) and of the word numbers.
QFont clueFont();

// Width in pixels of a clue line on the notepad.
inline constexpr int clueLineWidth = 161;

} // namespace pq
