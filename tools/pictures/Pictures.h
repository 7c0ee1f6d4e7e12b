#pragma once

#include <QImage>
#include <array>

// The game's pictures, drawn in the colours of the 16-colour palette only.

// 256 glyphs of 8 x 12 in code page 850; the glyph of code c at x = 8 (c - 1).
QImage makeGlyphStrip();

// Four rating pictures of 200 x 64 side by side: "Péssimo!", "Regular!", "Bom!", "Ótimo!".
QImage makeRatingStrip();

// The clue notepad, 208 x 240.
QImage makeNotepad();

// 32 x 32 program icon.
QImage makeIcon();

// 32 x 32 hand pointer, hot spot (12, 1); magenta marks the transparent pixels.
QImage makeHandCursor();

// The five 640 x 480 pictures of the show, in the order shown.
std::array<QImage, 5> makeShowPictures();
