// The pictures as the game relies on them: the 4-bit BMP format read byte by byte,
// the one palette, and the pixels that the game copies or draws over.

#include "support/TemporaryFolder.h"

#include <QImage>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Components are int, so both the bytes of a file and the ints of qRed, qGreen and qBlue fit in
// brace initialisation without narrowing. The memberwise == also gives != to the EXPECT macros.
struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

constexpr Rgb Black{0, 0, 0}, DarkRed{128, 0, 0}, DarkGreen{0, 128, 0}, DarkYellow{128, 128, 0},
    DarkBlue{0, 0, 128}, DarkMagenta{128, 0, 128}, DarkCyan{0, 128, 128}, LightGrey{192, 192, 192},
    Grey{128, 128, 128}, Red{255, 0, 0}, Green{0, 255, 0}, Yellow{255, 255, 0}, Blue{0, 0, 255},
    Magenta{255, 0, 255}, Cyan{0, 255, 255}, White{255, 255, 255};

// The order is the rule here: position i must match palette entry i in every file, so entry 7 is
// light grey and entry 8 the darker grey.
constexpr std::array<Rgb, 16> WindowsPalette = {
    Black, DarkRed, DarkGreen, DarkYellow, DarkBlue, DarkMagenta, DarkCyan, LightGrey,
    Grey,  Red,     Green,     Yellow,     Blue,     Magenta,     Cyan,     White,
};

std::filesystem::path assetsDir() {
    return PQ_ASSETS_DIR;
}

// A file that can't be opened gives an empty vector, not an error; callers notice it through the
// size or through the range check of at().
std::vector<std::uint8_t> readBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Reads size bytes, at most 4, as a little-endian number by starting from the highest byte. The
// bytes 118, 0, 0, 0 give 0, 0, 0 and then 118. Reading past the end throws from at().
std::uint32_t le(const std::vector<std::uint8_t>& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = value << 8 | bytes.at(at + std::size_t(i));
    }
    return value;
}

// A 4-bit BMP read straight from its bytes; rows are bottom-up in the file.
struct Picture {
    std::vector<std::uint8_t> bytes;
    int width = 0;
    int height = 0;

    explicit Picture(const std::string& name) : bytes(readBytes(assetsDir() / name)) {
        // The height field takes bytes 22 to 25, so 26 bytes are the least that hold both sizes.
        // Anything shorter stays 0 x 0 instead of throwing in the constructor, and the size check
        // of the format test reports it.
        if (bytes.size() >= 26) {
            width = int(le(bytes, 18, 4));
            height = int(le(bytes, 22, 4));
        }
    }
    Rgb paletteEntry(int i) const {
        // The palette follows the 14-byte file header and the 40-byte info header, with 4 bytes an
        // entry in the order blue, green, red, reserved. Entry 9 starts at byte 90 and its red is
        // byte 92.
        const std::size_t at = 54 + 4 * std::size_t(i);
        return {bytes.at(at + 2), bytes.at(at + 1), bytes.at(at)};
    }
    // Returns the palette index, 0 to 15, of a pixel counted from the top left. x and y must lie
    // inside the picture: at() guards only the end of the bytes, so an x beyond the width can read
    // padding or another row.
    int index(int x, int y) const {
        // Eight pixels fill 4 bytes, and each row is padded to a multiple of 4 bytes. A width of
        // 208 gives 26 * 4 = 104 bytes.
        const std::size_t rowBytes = (std::size_t(width) + 7) / 8 * 4;
        const std::size_t row = std::size_t(height - 1 - y);
        // Pixels start at 118 = 54 + 16 * 4, straight after the full palette. Each byte holds two
        // pixels, the even x in the high half and the odd x in the low half.
        const std::uint8_t pair = bytes.at(118 + row * rowBytes + std::size_t(x) / 2);
        return x % 2 == 0 ? pair >> 4 : pair & 15;
    }
    Rgb at(int x, int y) const { return paletteEntry(index(x, y)); }
};

// Loads each picture once per process and hands out the same object afterwards. Tests may keep the
// reference while other pictures load, because inserting into a std::map doesn't move its
// elements.
const Picture& picture(const std::string& name) {
    static std::map<std::string, Picture> loaded;
    auto found = loaded.find(name);
    if (found == loaded.end()) {
        found = loaded.emplace(name, Picture(name)).first;
    }
    return found->second;
}

// Both corners are included: columns 0 to 207 and rows 0 to 4 cover 208 * 5 = 1040 pixels. A
// reversed range counts 0.
template <typename Test> int countIn(const Picture& p, int x0, int y0, int x1, int y1, Test test) {
    int count = 0;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            count += test(p.at(x, y)) ? 1 : 0;
        }
    }
    return count;
}

int countColour(const Picture& p, int x0, int y0, int x1, int y1, Rgb colour) {
    return countIn(p, x0, y0, x1, y1, [&](Rgb c) { return c == colour; });
}

// ---------------------------------------------------------------------------------
// File format of all ten pictures.

struct FileCase {
    const char* name;
    int width;
    int height;
};

// This table drives the parameterised format tests and also the comparison of the remade files, so
// a picture added here is covered by both.
const FileCase Files[] = {
    {"glyphs.bmp", 2048, 12}, {"ratings.bmp", 800, 64}, {"notepad.bmp", 208, 240},
    {"icon.bmp", 32, 32},     {"cursor.bmp", 32, 32},   {"show-1.bmp", 640, 480},
    {"show-2.bmp", 640, 480}, {"show-3.bmp", 640, 480}, {"show-4.bmp", 640, 480},
    {"show-5.bmp", 640, 480},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FileCase; otherwise a failing case is shown as raw bytes.
void PrintTo(const FileCase& c, std::ostream* out) {
    *out << c.name;
}

class PictureFile : public testing::TestWithParam<FileCase> {};

TEST_P(PictureFile, IsAnUncompressedFourBitBmpWithTheWindowsPalette) {
    const FileCase& c = GetParam();
    const Picture& p = picture(c.name);
    const std::vector<std::uint8_t>& b = p.bytes;
    // The same padding rule as in Picture::index, but worked out from the expected size and not
    // from the header. For 640 x 480 it is 320 * 480 = 153600.
    const std::size_t pixelBytes = (std::size_t(c.width) + 7) / 8 * 4 * std::size_t(c.height);
    // This has to be an ASSERT and come first: the b[...] accesses below aren't range-checked and
    // rely on the full length.
    ASSERT_EQ(b.size(), 118 + pixelBytes);
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(le(b, 2, 4), b.size()) << "file size field";
    EXPECT_EQ(le(b, 10, 4), 118u) << "pixel offset";
    EXPECT_EQ(le(b, 14, 4), 40u) << "BITMAPINFOHEADER";
    EXPECT_EQ(p.width, c.width);
    EXPECT_EQ(p.height, c.height) << "positive height: rows bottom-up";
    EXPECT_EQ(le(b, 26, 2), 1u) << "planes";
    EXPECT_EQ(le(b, 28, 2), 4u) << "bits per pixel";
    EXPECT_EQ(le(b, 30, 4), 0u) << "BI_RGB";
    EXPECT_EQ(le(b, 34, 4), pixelBytes) << "image size";
    // Only an upper limit, since a BMP may store 0 here to mean the full 16 colours. The loop
    // below checks all 16 entries in either case.
    EXPECT_LE(le(b, 46, 4), 16u) << "colours used";
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(p.paletteEntry(i), WindowsPalette[std::size_t(i)]) << "palette entry " << i;
        EXPECT_EQ(b[54 + 4 * std::size_t(i) + 3], 0) << "reserved byte of entry " << i;
    }
}

// Compares two independent decoders, Qt's and the Picture struct, so a mistake in the arithmetic
// of Picture can't go unnoticed in the other tests.
TEST_P(PictureFile, QtReadsTheSamePixels) {
    const FileCase& c = GetParam();
    const Picture& p = picture(c.name);
    const QImage image((assetsDir() / c.name).string().c_str());
    ASSERT_FALSE(image.isNull());
    ASSERT_EQ(image.size(), QSize(c.width, c.height));
    // Differences are counted and checked once, so a bad 640 x 480 picture gives one failure and
    // not up to 307200.
    int differing = 0;
    for (int y = 0; y < c.height; ++y) {
        for (int x = 0; x < c.width; ++x) {
            const QRgb q = image.pixel(x, y);
            differing += Rgb{qRed(q), qGreen(q), qBlue(q)} == p.at(x, y) ? 0 : 1;
        }
    }
    EXPECT_EQ(differing, 0);
}

INSTANTIATE_TEST_SUITE_P(All, PictureFile, testing::ValuesIn(Files),
                         [](const testing::TestParamInfo<FileCase>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // extension and the hyphen go: "show-1.bmp" becomes "show1". The
                             // results must also stay unique.
                             std::string name = info.param.name;
                             name.erase(name.find('.'));
                             std::erase(name, '-');
                             return name;
                         });

TEST(ShowPictures, AreFiveDifferentFilesOf153718Bytes) {
    std::set<std::string> distinct;
    for (int i = 1; i <= 5; ++i) {
        const Picture& p = picture("show-" + std::to_string(i) + ".bmp");
        // 118 bytes of headers and palette plus 480 rows of 320 bytes.
        EXPECT_EQ(p.bytes.size(), 153718u) << "show-" << i;
        // The whole content is the key, so two identical files leave the set with fewer than five
        // entries.
        distinct.emplace(p.bytes.begin(), p.bytes.end());
    }
    EXPECT_EQ(distinct.size(), 5u);
}

// ---------------------------------------------------------------------------------
// Glyph strip: the glyph of code c at x = 8 (c - 1), 8 x 12.

const Picture& glyphs() {
    return picture("glyphs.bmp");
}

// The cell as 12 rows of 8 characters: '#' black, 'r' dark red, '.' white, '?' other.
std::vector<std::string> cell(int code) {
    std::vector<std::string> rows;
    for (int y = 0; y < 12; ++y) {
        std::string row;
        for (int x = 0; x < 8; ++x) {
            const Rgb c = glyphs().at(8 * (code - 1) + x, y);
            row += c == Black ? '#' : c == DarkRed ? 'r' : c == White ? '.' : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

// Counts every pixel that isn't white, so the dark red glyph of code 9 counts as ink too.
int inkCount(int code) {
    int count = 0;
    for (const std::string& row : cell(code)) {
        count += int(std::count_if(row.begin(), row.end(), [](char c) { return c != '.'; }));
    }
    return count;
}

// Portuguese accented capitals and small letters, in code page 850.
constexpr int AccentedCodes[] = {181, 183, 182, 199, 144, 210, 214, 224, 226, 229, 233, 128,
                                 160, 133, 131, 198, 130, 136, 161, 162, 147, 228, 163, 135};
// The first eleven entries of AccentedCodes, whose marks sit above the letter. Code 128 is left
// out because its cedilla hangs below.
constexpr int AccentedCapitals[] = {181, 183, 182, 199, 144, 210, 214, 224, 226, 229, 233};
// Runs parallel to AccentedCodes: entry i is the plain letter of accented code i, so both arrays
// must change together.
constexpr int PlainLetterOf[] = {'A', 'A', 'A', 'A', 'E', 'E', 'I', 'O', 'O', 'O', 'U', 'C',
                                 'a', 'a', 'a', 'a', 'e', 'e', 'i', 'o', 'o', 'o', 'u', 'c'};

TEST(GlyphStrip, BlankCellsAreAllWhite) {
    for (int code : {10, 13, 32, 255, 256}) {
        // The cell of a code runs from 8 (code - 1) to 8 code - 1, and 96 is all of its 8 x 12
        // pixels. Code 256 covers the last columns, 2040 to 2047.
        EXPECT_EQ(countColour(glyphs(), 8 * (code - 1), 0, 8 * code - 1, 11, White), 96)
            << "code " << code;
    }
}

TEST(GlyphStrip, EveryOtherCodeHasAGlyph) {
    for (int code = 1; code <= 254; ++code) {
        if (code != 10 && code != 13 && code != 32) {
            EXPECT_GT(inkCount(code), 0) << "code " << code;
        }
    }
}

TEST(GlyphStrip, OnlyCode9IsColouredAndItIsADarkRedQuestionMark) {
    for (int code = 1; code <= 256; ++code) {
        for (const std::string& row : cell(code)) {
            EXPECT_EQ(row.find('?'), std::string::npos) << "code " << code << ": " << row;
            if (code != 9) {
                EXPECT_EQ(row.find('r'), std::string::npos) << "code " << code << ": " << row;
            }
        }
    }
    // Recolouring the black question mark and comparing whole cells proves that code 9 has the
    // same shape in the same position, not merely the right colour.
    std::vector<std::string> question = cell('?');
    for (std::string& row : question) {
        std::replace(row.begin(), row.end(), '#', 'r');
    }
    EXPECT_EQ(cell(9), question);
}

TEST(GlyphStrip, CursorMarkIsABarInColumns0To6Rows7To9) {
    const std::vector<std::string> expected = {
        "........", "........", "........", "........", "........", "........",
        "........", "#######.", "#######.", "#######.", "........", "........",
    };
    EXPECT_EQ(cell(22), expected);
}

TEST(GlyphStrip, Code155HoldsTheCentSignOfCode189) {
    EXPECT_GT(inkCount(189), 0);
    EXPECT_EQ(cell(155), cell(189));
}

// The free column keeps a gap of at least one pixel between neighbouring characters drawn 8 pixels
// apart.
TEST(GlyphStrip, DigitsAndLettersLeaveColumn7White) {
    std::string codes = "0123456789";
    for (char c = 'A'; c <= 'Z'; ++c) {
        codes += c;
        codes += char(c - 'A' + 'a');
    }
    for (char c : codes) {
        for (const std::string& row : cell(c)) {
            EXPECT_EQ(row[7], '.') << "'" << c << "'";
        }
    }
}

TEST(GlyphStrip, CapitalsStandInRows1To9AndColumns0To6) {
    for (int c = 'A'; c <= 'Z'; ++c) {
        // Q alone may go one row lower than the other capitals, to row 10.
        const int lastRow = c == 'Q' ? 10 : 9;
        const std::vector<std::string> rows = cell(c);
        for (int y = 0; y < 12; ++y) {
            const bool allowed = y >= 1 && y <= lastRow;
            for (int x = 0; x < 8; ++x) {
                if (rows[std::size_t(y)][std::size_t(x)] == '#') {
                    EXPECT_TRUE(allowed && x <= 6) << char(c) << " at (" << x << ", " << y << ")";
                }
            }
        }
        // The loop above only forbids ink outside the box; these two checks make each capital use
        // its full height, from row 1 to row 9.
        EXPECT_NE(rows[1].find('#'), std::string::npos) << char(c) << " reaches row 1";
        EXPECT_NE(rows[9].find('#'), std::string::npos) << char(c) << " reaches row 9";
    }
}

TEST(GlyphStrip, StrokesAreTwoPixelsWide) {
    // The stems of I, L, T, l and 1: two black pixels side by side on every row.
    for (int c : {'I', 'L', 'T', 'l', '1'}) {
        for (int y = 3; y <= 8; ++y) {
            const std::string row = cell(c)[std::size_t(y)];
            EXPECT_NE(row.find("##"), std::string::npos) << char(c) << " row " << y << ": " << row;
        }
    }
}

TEST(GlyphStrip, LettersAToZAreAllDifferent) {
    // Capitals and small letters go into separate sets, so a small letter may share its shape with
    // a capital, but no two letters of one case may match.
    std::set<std::vector<std::string>> capitals;
    std::set<std::vector<std::string>> smalls;
    for (int c = 'A'; c <= 'Z'; ++c) {
        capitals.insert(cell(c));
        smalls.insert(cell(c - 'A' + 'a'));
    }
    EXPECT_EQ(capitals.size(), 26u);
    EXPECT_EQ(smalls.size(), 26u);
}

// Looks only for black. A cell without any gives 12, one past the last row, so a blank accented
// glyph fails the "higher than the plain letter" check.
int topInkRow(int code) {
    const std::vector<std::string> rows = cell(code);
    for (int y = 0; y < 12; ++y) {
        if (rows[std::size_t(y)].find('#') != std::string::npos) {
            return y;
        }
    }
    return 12;
}

// The counterpart from below: without black it gives -1, so a blank glyph fails the "lower than
// the plain letter" check as well.
int bottomInkRow(int code) {
    const std::vector<std::string> rows = cell(code);
    for (int y = 11; y >= 0; --y) {
        if (rows[std::size_t(y)].find('#') != std::string::npos) {
            return y;
        }
    }
    return -1;
}

TEST(GlyphStrip, PortugueseAccentedLettersAreDistinctAndCarryTheirMark) {
    std::set<std::vector<std::string>> seen;
    for (std::size_t i = 0; i < std::size(AccentedCodes); ++i) {
        const int code = AccentedCodes[i];
        const int plain = PlainLetterOf[i];
        EXPECT_TRUE(seen.insert(cell(code)).second) << "code " << code << " repeats a glyph";
        // The mark is recognised by how far it reaches compared with the plain letter: a cedilla
        // must go lower, any other accent higher.
        if (plain == 'C' || plain == 'c') {
            EXPECT_GT(bottomInkRow(code), bottomInkRow(plain)) << "cedilla of code " << code;
        } else {
            EXPECT_LT(topInkRow(code), topInkRow(plain)) << "accent of code " << code;
        }
        for (const std::string& row : cell(code)) {
            EXPECT_EQ(row[7], '.') << "code " << code;
        }
    }
    // Plain capitals begin in row 1, so row 0 is the only room above them and the accent has to
    // use it.
    for (int code : AccentedCapitals) {
        EXPECT_EQ(topInkRow(code), 0) << "accent of code " << code;
    }
}

// ---------------------------------------------------------------------------------
// Rating strip: four pictures of 200 x 64.

struct RatingCase {
    // The word is also used as the test name, so it must be unique and keep to plain letters. All
    // box edges are inclusive and counted from the left of the rating's own 200-pixel picture, not
    // of the strip.
    const char* word;
    Rgb fill;
    int burstLeft, burstTop, burstRight, burstBottom;
    int wordLeft, wordTop, wordRight, wordBottom;
};

const RatingCase Ratings[] = {
    {"Pessimo", Yellow, 9, 1, 177, 61, 27, 17, 153, 38},
    {"Regular", Red, 12, 1, 179, 61, 39, 19, 154, 46},
    {"Bom", Green, 24, 1, 174, 63, 48, 16, 149, 46},
    {"Otimo", Blue, 11, 0, 191, 63, 37, 10, 167, 49},
};

// The parameter is an index, not a RatingCase, because it also gives the picture's place in the
// strip: picture i starts at x = 200 i.
class RatingPicture : public testing::TestWithParam<int> {};

TEST_P(RatingPicture, BurstFillsItsBoxOnCyanInItsFillColour) {
    const RatingCase& r = Ratings[GetParam()];
    const Picture& p = picture("ratings.bmp");
    const int left = 200 * GetParam();
    // The starting values lie outside the picture, so if no pixel qualifies they remain and the
    // box checks fail.
    int minX = 999, minY = 999, maxX = -1, maxY = -1;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 200; ++x) {
            if (!(p.at(left + x, y) == Cyan)) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
    }
    EXPECT_EQ(minX, r.burstLeft);
    EXPECT_EQ(maxX, r.burstRight);
    EXPECT_EQ(minY, r.burstTop);
    EXPECT_EQ(maxY, r.burstBottom);

    const int area = 200 * 64;
    const int fill = countColour(p, left, 0, left + 199, 63, r.fill);
    const int black = countColour(p, left, 0, left + 199, 63, Black);
    const int cyan = countColour(p, left, 0, left + 199, 63, Cyan);
    EXPECT_GT(fill, area / 4) << "fill colour";
    // The three counts adding up to all 12800 pixels proves that no other colour occurs.
    EXPECT_EQ(fill + black + cyan, area) << "only fill, black outline and word, and cyan";
    for (const RatingCase& other : Ratings) {
        if (!(other.fill == r.fill)) {
            EXPECT_EQ(countColour(p, left, 0, left + 199, 63, other.fill), 0);
        }
    }
    // No speck of cyan is shut in by the outline: all of it reaches the picture's edge.
    std::vector<bool> reached(200 * 64, false);
    // The flood starts from all four edges, because a burst may cut the cyan into separate parts:
    // the last one spans rows 0 to 63 and so divides left from right.
    std::vector<std::pair<int, int>> pending;
    for (int x = 0; x < 200; ++x) {
        pending.insert(pending.end(), {{x, 0}, {x, 63}});
    }
    for (int y = 0; y < 64; ++y) {
        pending.insert(pending.end(), {{0, y}, {199, y}});
    }
    while (!pending.empty()) {
        // Copied before pop_back, which would leave a reference to the last element dangling.
        const auto [x, y] = pending.back();
        pending.pop_back();
        // The bounds are tested before the index is used: x = 200 in row y would otherwise stand
        // for column 0 of row y + 1. The reached test ends the loop, as each pixel spreads only
        // once.
        if (x < 0 || x >= 200 || y < 0 || y >= 64 || reached[std::size_t(y * 200 + x)] ||
            !(p.at(left + x, y) == Cyan)) {
            continue;
        }
        reached[std::size_t(y * 200 + x)] = true;
        pending.insert(pending.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
    }
    EXPECT_EQ(std::count(reached.begin(), reached.end(), true), cyan);

    // The fill behind the word: left and right of it, on its middle row.
    const int middle = (r.wordTop + r.wordBottom) / 2;
    EXPECT_EQ(p.at(left + r.wordLeft - 3, middle), r.fill);
    EXPECT_EQ(p.at(left + r.wordRight + 3, middle), r.fill);
}

TEST_P(RatingPicture, WordInkFillsExactlyItsBoxClearOfTheOutline) {
    const RatingCase& r = Ratings[GetParam()];
    const Picture& p = picture("ratings.bmp");
    const int left = 200 * GetParam();
    // The outline is the black that touches the cyan outside; the rest of the black,
    // inside the fill, is the word.
    std::vector<bool> outside(200 * 64, false);
    // One corner is enough here, since this flood also passes through black and can follow the
    // outline from one patch of cyan to the next.
    std::vector<std::pair<int, int>> pending{{0, 0}};
    while (!pending.empty()) {
        const auto [x, y] = pending.back();
        pending.pop_back();
        if (x < 0 || x >= 200 || y < 0 || y >= 64 || outside[std::size_t(y * 200 + x)]) {
            continue;
        }
        const Rgb c = p.at(left + x, y);
        // The fill colour stops the flood, which keeps it away from the word. If a letter touched
        // the outline it would be swallowed as outside, and the word's box would come out wrong.
        if (!(c == Cyan || c == Black)) {
            continue;
        }
        outside[std::size_t(y * 200 + x)] = true;
        pending.insert(pending.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
    }
    int minX = 999, minY = 999, maxX = -1, maxY = -1, ink = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 200; ++x) {
            if (p.at(left + x, y) == Black && !outside[std::size_t(y * 200 + x)]) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
                ++ink;
            }
        }
    }
    EXPECT_EQ(minX, r.wordLeft);
    EXPECT_EQ(maxX, r.wordRight);
    EXPECT_EQ(minY, r.wordTop);
    EXPECT_EQ(maxY, r.wordBottom);
    const int area = (r.wordRight - r.wordLeft + 1) * (r.wordBottom - r.wordTop + 1);
    // For the first rating the box is 127 x 22 = 2794 pixels, so more than 558 of them must be
    // ink.
    EXPECT_GT(ink, area / 5) << "bold letters";
}

INSTANTIATE_TEST_SUITE_P(Four, RatingPicture, testing::Range(0, 4),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(Ratings[info.param].word);
                         });

// ---------------------------------------------------------------------------------
// Notepad, 208 x 240.

const Picture& notepad() {
    return picture("notepad.bmp");
}

// One line every 16 rows, the same spacing as the clue lines.
constexpr int RulingRows[] = {39, 55, 71, 87, 103, 119, 135, 151, 167, 183, 199, 215};

bool isRulingRow(int y) {
    return std::find(std::begin(RulingRows), std::end(RulingRows), y) != std::end(RulingRows);
}

TEST(Notepad, TopAndBottomRowsAndCornersAreCyan) {
    EXPECT_EQ(countColour(notepad(), 0, 0, 207, 4, Cyan), 208 * 5);
    EXPECT_EQ(countColour(notepad(), 0, 235, 207, 239, Cyan), 208 * 5);
    // Only the first element names its type; the type of the whole list is deduced from it, and
    // the bare pairs that follow can't supply it.
    for (auto [x, y] : {std::pair{0, 5}, {0, 234}, {1, 120}, {0, 120}}) {
        EXPECT_EQ(notepad().at(x, y), Cyan) << x << ", " << y;
    }
}

TEST(Notepad, MarginLineIsRedInColumn41FromRow12To233) {
    for (int y = 12; y <= 233; ++y) {
        EXPECT_EQ(notepad().at(41, y), Red) << "row " << y;
    }
    // These four checks fix the ends of the line and its width of one pixel, which the loop alone
    // would not.
    EXPECT_NE(notepad().at(41, 11), Red);
    EXPECT_NE(notepad().at(41, 234), Red);
    EXPECT_NE(notepad().at(40, 100), Red);
    EXPECT_NE(notepad().at(42, 100), Red);
}

TEST(Notepad, RulingRowsAreCyanFromColumn22To206) {
    for (int y : RulingRows) {
        for (int x = 22; x <= 206; ++x) {
            // The margin line is drawn over the ruling, so column 41 stays red where they cross.
            EXPECT_EQ(notepad().at(x, y), x == 41 ? Red : Cyan) << x << ", " << y;
        }
        EXPECT_NE(notepad().at(207, y), Cyan) << "the page's right edge, row " << y;
    }
}

TEST(Notepad, ClueLinesLieOnPlainWhitePaper) {
    // The game writes clue line i from column 46 at rows 58 + 16 i to 74 + 16 i.
    for (int y = 58; y <= 74 + 16 * 9; ++y) {
        if (!isRulingRow(y)) {
            EXPECT_EQ(countColour(notepad(), 46, y, 206, y, White), 161) << "row " << y;
        }
    }
}

TEST(Notepad, EachDigitIsFilledWithItsWordColour) {
    const Rgb colours[10] = {DarkBlue, DarkGreen, DarkRed, DarkMagenta, DarkYellow,
                             Blue,     Green,     Red,     Magenta,     Yellow};
    for (int k = 0; k < 10; ++k) {
        // Digit k stands in columns 30 to 39 and eleven rows: 58 to 68 for digit 0, 202 to 212 for
        // digit 9.
        const int top = 58 + 16 * k;
        const int bottom = 68 + 16 * k;
        EXPECT_GE(countColour(notepad(), 30, top, 39, bottom, colours[k]), 12) << "digit " << k;
        EXPECT_GE(countColour(notepad(), 30, top, 39, bottom, Black), 12) << "edge of " << k;
        // A highlight is a white pixel with the digit's colour directly to its right or below it,
        // which tells it from the white paper around. It looks one pixel beyond the box, still
        // inside the picture.
        const auto lit = [&](int x, int y) {
            return notepad().at(x, y) == White &&
                   (notepad().at(x + 1, y) == colours[k] || notepad().at(x, y + 1) == colours[k]);
        };
        int highlights = 0;
        for (int y = top; y <= bottom; ++y) {
            for (int x = 30; x <= 39; ++x) {
                highlights += lit(x, y) ? 1 : 0;
            }
        }
        EXPECT_GE(highlights, 1) << "highlight of " << k;
        for (int other = 0; other < 10; ++other) {
            if (other != k) {
                EXPECT_EQ(countColour(notepad(), 30, top, 39, bottom, colours[other]), 0)
                    << "digit " << k << " holds the colour of " << other;
            }
        }
        // Nothing of the digit strays outside its box, towards the clue or the ruling.
        EXPECT_EQ(countColour(notepad(), 30, top - 2, 40, top - 1, colours[k]), 0);
        // The two rows below the box end just above the ruling: for digit 0 they are 69 and 70,
        // and the line is at 71.
        EXPECT_EQ(countColour(notepad(), 30, bottom + 1, 40, bottom + 2, colours[k]), 0);
    }
}

TEST(Notepad, HeadingAndFoldedCornerAreInPlace) {
    const auto ink = [](Rgb c) { return c == Black; };
    EXPECT_GT(countIn(notepad(), 70, 13, 159, 38, ink), 300) << "\"Pistas\"";
    // The empty strips on both sides show that the ink counted above belongs to the heading alone
    // and stays within columns 70 to 159.
    EXPECT_EQ(countIn(notepad(), 60, 11, 69, 38, ink), 0) << "left of the heading";
    EXPECT_EQ(countIn(notepad(), 160, 11, 180, 38, ink), 0) << "right of the heading";
    EXPECT_GT(countColour(notepad(), 187, 11, 207, 34, LightGrey), 10) << "the curl's shadow";
    EXPECT_EQ(countColour(notepad(), 198, 13, 203, 13, Black), 6) << "bar of the \"+\"";
    // The bar crosses the stem in row 13 and supplies two of these pixels, so at least three must
    // come from the other rows.
    EXPECT_GE(countColour(notepad(), 200, 11, 201, 15, Black), 5) << "stem of the \"+\"";
}

// ---------------------------------------------------------------------------------
// Icon and hand cursor.

TEST(Icon, IsAGridOfWhiteCellsWithBlackLinesOnCyan) {
    const Picture& p = picture("icon.bmp");
    const int white = countColour(p, 0, 0, 31, 31, White);
    const int black = countColour(p, 0, 0, 31, 31, Black);
    const int cyan = countColour(p, 0, 0, 31, 31, Cyan);
    // As the counts add up to the whole icon, no fourth colour is present.
    EXPECT_EQ(white + black + cyan, 32 * 32);
    EXPECT_GT(white, 100);
    EXPECT_GT(black, 100);
    EXPECT_GT(cyan, 100);
    for (auto [x, y] : {std::pair{0, 0}, {31, 0}, {0, 31}, {31, 31}}) {
        EXPECT_EQ(p.at(x, y), Cyan);
    }
}

TEST(HandCursor, ForefingerTipIsTheTopmostPixelAtTheHotSpot) {
    const Picture& p = picture("cursor.bmp");
    EXPECT_EQ(p.at(12, 1), Black);
    // With row 0 entirely magenta, the black pixel at (12, 1) lies in the first row that holds any
    // of the hand.
    EXPECT_EQ(countColour(p, 0, 0, 31, 0, Magenta), 32) << "nothing above the tip";
    EXPECT_EQ(p.at(12, 2), White);
    for (auto [x, y] : {std::pair{0, 0}, {31, 0}, {0, 31}, {31, 31}}) {
        EXPECT_EQ(p.at(x, y), Magenta) << "transparent corner";
    }
}

TEST(HandCursor, IsAWhiteHandWithBlackOutlineGreyShadingAndBlueCuff) {
    const Picture& p = picture("cursor.bmp");
    EXPECT_GT(countColour(p, 0, 0, 31, 31, White), 150);
    EXPECT_GT(countColour(p, 0, 0, 31, 31, Black), 60);
    EXPECT_GT(countColour(p, 0, 0, 31, 31, Grey), 10);
    EXPECT_GT(countColour(p, 0, 20, 31, 31, Blue), 20) << "cuff at the bottom";
    // Every opaque pixel at the edge of the hand is black: white never touches the
    // transparent area, so the hand shows on any background.
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // Black may border on magenta, and magenta is the background itself, so only the inner
            // colours need their neighbours checked.
            if (p.at(x, y) == Magenta || p.at(x, y) == Black) {
                continue;
            }
            for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int nx = x + dx;
                const int ny = y + dy;
                // Neighbours beyond the picture are skipped, and diagonal ones aren't looked at,
                // so touching magenta at a corner is allowed.
                if (nx >= 0 && nx < 32 && ny >= 0 && ny < 32) {
                    EXPECT_FALSE(p.at(nx, ny) == Magenta) << x << ", " << y;
                }
            }
        }
    }
}

// ---------------------------------------------------------------------------------
// The tool.

TEST(PictureTool, RemakesTheCommittedFilesByteForByte) {
    // Must live to the end of the test, because out below is a reference to its path.
    const pq::test::TemporaryFolder folder;
    const std::filesystem::path& out = folder.path;
    // Both paths are quoted so that spaces in them don't split the command; the output folder is
    // the tool's only argument.
    const std::string command =
        std::string("\"") + PQ_MAKE_PICTURES + "\" \"" + out.string() + "\"";
    // An ASSERT, since comparing files means nothing when the tool didn't finish successfully.
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    for (const FileCase& c : Files) {
        // The comparison is wrapped in EXPECT_TRUE so that a failure gives the file's name and not
        // a listing of its bytes.
        EXPECT_TRUE(readBytes(out / c.name) == readBytes(assetsDir() / c.name)) << c.name;
    }
}

} // namespace
