#pragma once

#include <QImage>
#include <QString>
#include <cstdint>
#include <vector>

// An uncompressed 4-bit Windows bitmap (BITMAPINFOHEADER, 16-entry palette, rows
// bottom-up) of a picture drawn in palette colours only. Throws on any other colour,
// so a stray antialiased pixel cannot slip into a file.
std::vector<std::uint8_t> encodeBmp4(const QImage& picture, const QString& name);

void writeFile(const QString& path, const std::vector<std::uint8_t>& bytes);
