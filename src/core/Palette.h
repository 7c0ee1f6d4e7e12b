#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace pq {

// Colours are indices of the standard 16-colour VGA palette, the palette every drawing of the
// game speaks: 1 is dark blue, 4 dark red, 12 red, 14 yellow, 15 white.
struct Rgb {
    std::uint8_t r, g, b;
    friend bool operator==(Rgb, Rgb) = default;
};

inline constexpr std::array<Rgb, 16> vgaPalette{{
    {0, 0, 0},
    {0, 0, 128},
    {0, 128, 0},
    {0, 128, 128},
    {128, 0, 0},
    {128, 0, 128},
    {128, 128, 0},
    {192, 192, 192},
    {128, 128, 128},
    {0, 0, 255},
    {0, 255, 0},
    {0, 255, 255},
    {255, 0, 0},
    {255, 0, 255},
    {255, 255, 0},
    {255, 255, 255},
}};

namespace colour {
inline constexpr std::uint8_t black = 0;
inline constexpr std::uint8_t lightGrey = 7;
inline constexpr std::uint8_t darkGrey = 8;
inline constexpr std::uint8_t cyan = 11;
inline constexpr std::uint8_t lightRed = 12;
inline constexpr std::uint8_t white = 15;
} // namespace colour

constexpr std::optional<std::uint8_t> vgaIndexOf(Rgb rgb) {
    for (std::size_t i = 0; i < vgaPalette.size(); ++i) {
        if (vgaPalette[i] == rgb) {
            return static_cast<std::uint8_t>(i);
        }
    }
    return std::nullopt;
}

} // namespace pq
