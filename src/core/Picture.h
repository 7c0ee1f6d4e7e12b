#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace pq {

// A picture of palette indices (see Palette.h), one byte a pixel, rows top to bottom.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    Picture() = default;
    Picture(int w, int h, std::uint8_t fill)
        : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, fill) {}

    std::uint8_t at(int x, int y) const { return pixels[index(x, y)]; }
    std::uint8_t& at(int x, int y) { return pixels[index(x, y)]; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }
};

// Decodes an uncompressed 4-bit Windows bitmap whose palette holds only colours of the VGA
// palette. Anything else (another depth, compression, a foreign colour, a short file) gives
// nothing rather than a half-read picture.
std::optional<Picture> decodeBmp4(std::span<const std::uint8_t> bytes);

} // namespace pq
