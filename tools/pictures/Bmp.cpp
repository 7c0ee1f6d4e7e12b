/*
 * Turns a picture into the bytes of a 16-colour bitmap and writes bytes to a file. encodeBmp4 lays
 * down the headers, then the palette, then the pixel rows, looking up each pixel in the same
 * palette; the finished bytes can go to writeFile. Both functions report failure with
 * std::runtime_error.
 */
#include "Bmp.h"

#include "Palette.h"

#include <QFile>
#include <stdexcept>

namespace {

constexpr std::uint32_t FileHeaderSize = 14;
constexpr std::uint32_t InfoHeaderSize = 40;
// 14 + 40 + 64 = 118 bytes come before the first pixel row.
constexpr std::uint32_t PixelOffset = FileHeaderSize + InfoHeaderSize + 16 * 4;
// 96 dots per inch, what a Windows screen reports.
constexpr std::uint32_t PixelsPerMetre = 3780;

// Low byte first, as bitmap files store their numbers; put32 relies on this for the order of its
// two halves.
void put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(std::uint8_t(value));
    out.push_back(std::uint8_t(value >> 8));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    put16(out, value & 0xffff);
    put16(out, value >> 16);
}

} // namespace

std::vector<std::uint8_t> encodeBmp4(const QImage& picture, const QString& name) {
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const auto width = std::uint32_t(image.width());
    const auto height = std::uint32_t(image.height());
    // Two pixels share a byte and each row is padded to a multiple of 4 bytes. A width of 9 gives
    // 16 / 8 * 4 = 8 bytes, of which 5 hold pixels.
    const std::uint32_t rowBytes = (width + 7) / 8 * 4;
    const std::uint32_t pixelBytes = rowBytes * height;

    std::vector<std::uint8_t> out;
    out.reserve(PixelOffset + pixelBytes);
    out.push_back('B');
    out.push_back('M');
    put32(out, PixelOffset + pixelBytes);
    put32(out, 0);
    put32(out, PixelOffset);

    put32(out, InfoHeaderSize);
    put32(out, width);
    // A positive height tells readers that the bottom row comes first, so it must agree with the
    // row loop below.
    put32(out, height);
    put16(out, 1);
    put16(out, 4);
    put32(out, 0);
    put32(out, pixelBytes);
    put32(out, PixelsPerMetre);
    put32(out, PixelsPerMetre);
    put32(out, 16);
    put32(out, 0);

    for (QRgb colour : palette::Colours) {
        out.push_back(std::uint8_t(qBlue(colour)));
        out.push_back(std::uint8_t(qGreen(colour)));
        out.push_back(std::uint8_t(qRed(colour)));
        out.push_back(0);
    }

    for (int y = int(height) - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(rowBytes, 0);
        for (int x = 0; x < int(width); ++x) {
            const auto index = palette::indexOf(image.pixel(x, y));
            if (!index) {
                throw std::runtime_error(QString("%1: pixel (%2, %3) has colour #%4, not in the "
                                                 "16-colour palette")
                                             .arg(name)
                                             .arg(x)
                                             .arg(y)
                                             .arg(image.pixel(x, y) & 0xffffff, 6, 16, QChar('0'))
                                             .toStdString());
            }
            // The left pixel of a pair takes the high four bits: indexes 10 and 3 give 0xA3. The
            // row starts as zeros, so the two halves can be joined with OR.
            row[std::size_t(x / 2)] |= std::uint8_t(x % 2 == 0 ? *index << 4 : *index);
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

void writeFile(const QString& path, const std::vector<std::uint8_t>& bytes) {
    QFile file(path);
    // A write that stores fewer bytes than asked counts as a failure too.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size())) !=
            qint64(bytes.size())) {
        throw std::runtime_error(
            QString("cannot write %1: %2").arg(path, file.errorString()).toStdString());
    }
}
