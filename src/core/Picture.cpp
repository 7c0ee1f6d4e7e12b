/*
 * Turns the bytes of a bitmap file into a picture of palette indices. The header, the palette and
 * the space for the pixel rows are checked in that order before any pixel is read, so the loops at
 * the end need no bounds checks on the input.
 */
#include "core/Picture.h"

#include "core/Palette.h"

#include <array>

namespace pq {

namespace {

std::uint32_t le32(std::span<const std::uint8_t> b, std::size_t at) {
    // The top byte is widened to unsigned first, because shifting a promoted int by 24 could reach
    // its sign bit.
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t{b[at + 3]} << 24);
}

std::uint16_t le16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

} // namespace

std::optional<Picture> decodeBmp4(std::span<const std::uint8_t> bytes) {
    constexpr std::size_t fileHeader = 14;
    if (bytes.size() < fileHeader + 40 || bytes[0] != 'B' || bytes[1] != 'M') {
        return std::nullopt;
    }
    const std::uint32_t pixelOffset = le32(bytes, 10);
    const std::uint32_t infoSize = le32(bytes, 14);
    const auto width = static_cast<std::int32_t>(le32(bytes, 18));
    const auto height = static_cast<std::int32_t>(le32(bytes, 22));
    const std::uint16_t bitCount = le16(bytes, 28);
    const std::uint32_t compression = le32(bytes, 30);
    if (infoSize < 40 || bitCount != 4 || compression != 0 || width <= 0 || height == 0 ||
        width > 65536 || height > 65536 || height < -65536) {
        return std::nullopt;
    }
    std::uint32_t colours = le32(bytes, 46);
    // A count of 0 stands for the full 16 colours in this format.
    if (colours == 0 || colours > 16) {
        colours = 16;
    }
    const std::size_t paletteAt = fileHeader + infoSize;
    if (bytes.size() < paletteAt + colours * 4) {
        return std::nullopt;
    }
    std::array<std::uint8_t, 16> map{};
    for (std::uint32_t i = 0; i < colours; ++i) {
        const std::size_t at = paletteAt + i * 4;
        // Palette entries are stored as blue, green, red and a spare byte, hence the reversed
        // order.
        const auto index = vgaIndexOf({bytes[at + 2], bytes[at + 1], bytes[at]});
        if (!index) {
            return std::nullopt;
        }
        map[i] = *index;
    }

    const bool bottomUp = height > 0;
    const int rows = bottomUp ? height : -height;
    // Rows are padded to whole 4-byte units: 9 pixels need 36 bits and so take 8 bytes.
    const std::size_t stride = ((static_cast<std::size_t>(width) * 4 + 31) / 32) * 4;
    // The offset is compared first, since the unsigned subtraction would wrap if it lay past the
    // end.
    if (pixelOffset > bytes.size() || bytes.size() - pixelOffset < stride * rows) {
        return std::nullopt;
    }
    Picture picture(width, rows, 0);
    for (int row = 0; row < rows; ++row) {
        const std::size_t line = pixelOffset + stride * row;
        const int y = bottomUp ? rows - 1 - row : row;
        for (int x = 0; x < width; ++x) {
            const std::uint8_t pair = bytes[line + x / 2];
            // The left pixel of a pair is in the high half of the byte.
            const std::uint8_t value = (x % 2 == 0) ? (pair >> 4) : (pair & 0x0f);
            // A value beyond the stored palette has no entry in map and would otherwise pass as
            // index 0.
            if (value >= colours) {
                return std::nullopt;
            }
            picture.at(x, y) = map[value];
        }
    }
    return picture;
}

} // namespace pq
