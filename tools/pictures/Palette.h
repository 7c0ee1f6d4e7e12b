/*
 * Names sixteen opaque colours and numbers them by their place in one array, which indexOf
 * searches to turn a colour back into its number.
 */
#pragma once

#include <QColor>
#include <array>
#include <optional>

// The standard Windows 16-colour palette in its standard order. Every picture is
// drawn with these colours only and written with this palette.
namespace palette {

inline constexpr QRgb Black = 0xff000000;
inline constexpr QRgb DarkRed = 0xff800000;
inline constexpr QRgb DarkGreen = 0xff008000;
inline constexpr QRgb DarkYellow = 0xff808000;
inline constexpr QRgb DarkBlue = 0xff000080;
inline constexpr QRgb DarkMagenta = 0xff800080;
inline constexpr QRgb DarkCyan = 0xff008080;
inline constexpr QRgb LightGrey = 0xffc0c0c0;
inline constexpr QRgb Grey = 0xff808080;
inline constexpr QRgb Red = 0xffff0000;
inline constexpr QRgb Green = 0xff00ff00;
inline constexpr QRgb Yellow = 0xffffff00;
inline constexpr QRgb Blue = 0xff0000ff;
inline constexpr QRgb Magenta = 0xffff00ff;
inline constexpr QRgb Cyan = 0xff00ffff;
inline constexpr QRgb White = 0xffffffff;

// The position is the palette index, so reordering changes what indexOf returns: LightGrey is 7
// and Grey 8.
inline constexpr std::array<QRgb, 16> Colours = {
    Black, DarkRed, DarkGreen, DarkYellow, DarkBlue, DarkMagenta, DarkCyan, LightGrey,
    Grey,  Red,     Green,     Yellow,     Blue,     Magenta,     Cyan,     White,
};

// Alpha is ignored, so 0x00ff0000 matches Red and gives 9. Only exact matches count; 0xff810000
// gives no index rather than the nearest colour.
inline std::optional<int> indexOf(QRgb colour) {
    for (int i = 0; i < int(Colours.size()); ++i) {
        if (Colours[i] == (colour | 0xff000000)) {
            return i;
        }
    }
    return std::nullopt;
}

} // namespace palette
