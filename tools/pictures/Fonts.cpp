/*
 * Reads console fonts into per-glyph bitmaps and lays out text from outline fonts as one path.
 * Console files are unpacked whole into memory, recognised by their first bytes and cut into
 * glyphs; the Unicode table comes last, because its reader stops at the number of glyphs already
 * stored. Problems found on the way are thrown as std::runtime_error.
 */
#include "Fonts.h"

#include <QFile>
#include <stdexcept>
#include <zlib.h>

namespace {

[[noreturn]] void fail(const QString& message) {
    throw std::runtime_error(message.toStdString());
}

void requireFile(const QString& path) {
    if (!QFile::exists(path)) {
        fail(QString("font file %1 is missing; scripts/install-deps.sh installs it").arg(path));
    }
}

std::vector<std::uint8_t> gunzip(const QString& path) {
    requireFile(path);
    gzFile file = gzopen(QFile::encodeName(path).constData(), "rb");
    if (file == nullptr) {
        fail(QString("cannot open %1").arg(path));
    }
    std::vector<std::uint8_t> data;
    std::uint8_t buffer[16384];
    int count = 0;
    // gzread gives 0 at the end and a negative value on error, so the last count tells the two
    // apart after the loop.
    while ((count = gzread(file, buffer, sizeof buffer)) > 0) {
        data.insert(data.end(), buffer, buffer + count);
    }
    // Closed before the check, since fail throws and would leave the handle open.
    gzclose(file);
    if (count < 0) {
        fail(QString("cannot decompress %1").arg(path));
    }
    return data;
}

// Little-endian: bytes 72 b5 4a 86 give 0x864ab572. The caller must ensure that at + 3 lies inside
// data.
std::uint32_t read32(const std::vector<std::uint8_t>& data, std::size_t at) {
    return std::uint32_t(data[at]) | std::uint32_t(data[at + 1]) << 8 |
           std::uint32_t(data[at + 2]) << 16 | std::uint32_t(data[at + 3]) << 24;
}

void readGlyphs(ConsoleFont& font, const std::vector<std::uint8_t>& data, std::size_t at,
                std::size_t count, std::size_t glyphBytes, const QString& path) {
    if (at + count * glyphBytes > data.size()) {
        fail(QString("%1 is truncated").arg(path));
    }
    for (std::size_t i = 0; i < count; ++i) {
        const auto* begin = data.data() + at + i * glyphBytes;
        font.glyphs.emplace_back(begin, begin + glyphBytes);
    }
}

// The PSF2 Unicode table: per glyph, UTF-8 characters, then sequences after 0xFE
// (ignored here), ended by 0xFF.
void readUnicodeTable(ConsoleFont& font, const std::vector<std::uint8_t>& data, std::size_t at) {
    // A table that ends early is no error; the remaining glyphs just get no characters.
    for (int glyph = 0; glyph < int(font.glyphs.size()) && at < data.size(); ++glyph) {
        std::size_t end = at;
        while (end < data.size() && data[end] != 0xff) {
            ++end;
        }
        std::size_t single = at;
        while (single < end && data[single] != 0xfe) {
            ++single;
        }
        const QString characters = QString::fromUtf8(
            reinterpret_cast<const char*>(data.data() + at), qsizetype(single - at));
        for (char32_t c : characters.toUcs4()) {
            // The first glyph to claim a character keeps it. The entry 41 FE 41 CC 81 FF maps only
            // U+0041.
            font.glyphOf.try_emplace(c, glyph);
        }
        at = end + 1;
    }
}

} // namespace

// Nothing is range-checked here. With width 12 a row takes 2 bytes, so pixel (9, 1) is bit 6 of
// byte 3.
bool ConsoleFont::ink(int glyph, int x, int y) const {
    const int rowBytes = (width + 7) / 8;
    const std::uint8_t bits = glyphs[std::size_t(glyph)][std::size_t(y * rowBytes + x / 8)];
    return (bits >> (7 - x % 8)) & 1;
}

ConsoleFont readConsoleFont(const QString& path) {
    const std::vector<std::uint8_t> data = gunzip(path);
    ConsoleFont font;
    if (data.size() >= 32 && read32(data, 0) == 0x864ab572) {
        const std::uint32_t headerSize = read32(data, 8);
        const std::uint32_t flags = read32(data, 12);
        const std::uint32_t count = read32(data, 16);
        const std::uint32_t glyphBytes = read32(data, 20);
        font.height = int(read32(data, 24));
        font.width = int(read32(data, 28));
        readGlyphs(font, data, headerSize, count, glyphBytes, path);
        if (flags & 1) {
            // Widened first, as the product of two 32-bit values could wrap.
            readUnicodeTable(font, data, headerSize + std::size_t(count) * glyphBytes);
        }
    } else if (data.size() >= 4 && data[0] == 0x36 && data[1] == 0x04) {
        font.width = 8;
        font.height = data[3];
        // Glyphs are 8 pixels wide here, one byte per row, so the height is also the glyph's size
        // in bytes. glyphOf stays empty and glyphs must be found by index.
        readGlyphs(font, data, 4, (data[2] & 1) ? 512 : 256, data[3], path);
    } else {
        fail(QString("%1 is not a PC Screen Font").arg(path));
    }
    return font;
}

QRawFont openFont(const QString& path, qreal pixelSize) {
    requireFile(path);
    QRawFont font(path, pixelSize, QFont::PreferNoHinting);
    if (!font.isValid()) {
        fail(QString("cannot load the font %1").arg(path));
    }
    return font;
}

QPainterPath textPath(const QRawFont& font, const QString& text) {
    const QList<quint32> glyphs = font.glyphIndexesForString(text);
    const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances);
    QPainterPath path;
    // Where neighbouring glyphs overlap, the odd-even rule would leave holes.
    path.setFillRule(Qt::WindingFill);
    QPointF pen;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        path.addPath(font.pathForGlyph(glyphs[i]).translated(pen));
        pen += advances[i];
    }
    return path;
}
