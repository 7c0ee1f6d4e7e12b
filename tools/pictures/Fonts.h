#pragma once

#include <QPainterPath>
#include <QRawFont>
#include <QString>
#include <cstdint>
#include <map>
#include <vector>

// Every font is read from its exact file, never looked up by family, so that no
// other font on the machine can change a picture.
namespace fontfile {

inline const QString Lat1Console = "/usr/share/consolefonts/lat1-12.psf.gz";
inline const QString Cp850Console = "/usr/share/consolefonts/cp850-8x14.psf.gz";
inline const QString SansBold = "/usr/share/fonts/opentype/urw-base35/NimbusSans-Bold.otf";
inline const QString Chancery = "/usr/share/fonts/opentype/urw-base35/Z003-MediumItalic.otf";
inline const QString SerifBold = "/usr/share/fonts/truetype/paratype/PTF75F.ttf";
inline const QString SerifItalic = "/usr/share/fonts/truetype/paratype/PTF56F.ttf";

} // namespace fontfile

// A console font in PC Screen Font format (version 1 or 2, gzip'd): one bitmap per
// glyph, rows top-down, each row padded to whole bytes, leftmost pixel in the high bit.
struct ConsoleFont {
    int width = 0;
    int height = 0;
    std::vector<std::vector<std::uint8_t>> glyphs;
    // Character to glyph index, from the font's Unicode table (PSF2 fonts only).
    std::map<char32_t, int> glyphOf;

    bool ink(int glyph, int x, int y) const;
};

ConsoleFont readConsoleFont(const QString& path);

QRawFont openFont(const QString& path, qreal pixelSize);

// The outline of a line of text with the font's kerning, baseline at y = 0.
QPainterPath textPath(const QRawFont& font, const QString& text);
