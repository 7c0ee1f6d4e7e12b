/*
 * Converts text between UTF-8 and Windows-1252 and single characters to and from code page 850,
 * with Unicode code points as the middle step, and changes letter case within Windows-1252. Input
 * in UTF-8 is taken whole or not at all: one malformed sequence, or one character without a
 * Windows-1252 code, yields nothing rather than a partial text. Output in UTF-8 is built one code
 * point at a time by a shared helper. The functions keep no state beyond the constant tables, so
 * they can be called in any order.
 */
#include "core/Encoding.h"

#include <array>

namespace pq {

namespace {

// Rows of eight codes, from 0x80 on.
// clang-format off
constexpr std::array<char32_t, 32> cp1252High = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,
};

// Entry i belongs to code 0x80 + i, and both directions read this table, so moving an entry
// changes both.
constexpr std::array<char32_t, 128> cp850High = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0,
    0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE,
    0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,
};
// clang-format on

char32_t cp1252ToUnicode(std::uint8_t code) {
    // Outside 0x80 to 0x9F a Windows-1252 code equals its code point. The five unassigned codes
    // inside come out as U+FFFD.
    if (code >= 0x80 && code < 0xA0) {
        return cp1252High[code - 0x80];
    }
    return code;
}

std::optional<std::uint8_t> cp1252FromUnicode(char32_t character) {
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) {
        return static_cast<std::uint8_t>(character);
    }
    // The table marks its unassigned codes with this character, so the search below would
    // otherwise match the first of them and return 0x81.
    if (character == replacementCharacter) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < cp1252High.size(); ++i) {
        if (cp1252High[i] == character) {
            return static_cast<std::uint8_t>(0x80 + i);
        }
    }
    return std::nullopt;
}

// The code point's size picks one to four bytes, with six bits in each byte after the lead: U+20AC
// becomes E2 82 AC. Callers must pass a valid code point, as no range or surrogate check is made
// here.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

std::string cp1252ToUtf8(std::string_view text) {
    std::string out;
    // A lower bound only: a code above 0x7F grows to two or three bytes.
    out.reserve(text.size());
    for (const char byte : text) {
        appendUtf8(out, cp1252ToUnicode(static_cast<std::uint8_t>(byte)));
    }
    return out;
}

std::optional<std::string> utf8ToCp1252(std::string_view text) {
    const std::optional<std::u32string> characters = decodeUtf8(text);
    if (!characters) {
        return std::nullopt;
    }
    std::string out;
    out.reserve(characters->size());
    for (const char32_t c : *characters) {
        const std::optional<std::uint8_t> code = cp1252FromUnicode(c);
        if (!code) {
            return std::nullopt;
        }
        out += static_cast<char>(*code);
    }
    return out;
}

std::uint8_t cp1252ToLower(std::uint8_t code) {
    // 0xD7 is the multiplication sign amid the capitals, and 0xDF, the sharp s, has no capital in
    // this code page, so the range ends at 0xDE.
    if ((code >= 'A' && code <= 'Z') || (code >= 0xC0 && code <= 0xDE && code != 0xD7)) {
        return static_cast<std::uint8_t>(code + 0x20);
    }
    switch (code) {
    case 0x8A: // Š
    case 0x8C: // Œ
    case 0x8E: // Ž
        return static_cast<std::uint8_t>(code + 0x10);
    // This pair lies 0x60 apart, so neither offset above fits it.
    case 0x9F: // Ÿ
        return 0xFF;
    default:
        return code;
    }
}

std::uint8_t cp1252ToUpper(std::uint8_t code) {
    // 0xF7 is the division sign, and 0xFF is left to the switch because its capital is 0x9F, not
    // 0xDF.
    if ((code >= 'a' && code <= 'z') || (code >= 0xE0 && code <= 0xFE && code != 0xF7)) {
        return static_cast<std::uint8_t>(code - 0x20);
    }
    switch (code) {
    case 0x9A: // š
    case 0x9C: // œ
    case 0x9E: // ž
        return static_cast<std::uint8_t>(code - 0x10);
    case 0xFF: // ÿ
        return 0x9F;
    default:
        return code;
    }
}

std::optional<std::uint8_t> cp850FromUnicode(char32_t character) {
    if (character < 0x80) {
        return static_cast<std::uint8_t>(character);
    }
    for (std::size_t i = 0; i < cp850High.size(); ++i) {
        if (cp850High[i] == character) {
            return static_cast<std::uint8_t>(0x80 + i);
        }
    }
    return std::nullopt;
}

char32_t cp850ToUnicode(std::uint8_t code) {
    return code < 0x80 ? code : cp850High[code - 0x80];
}

std::optional<std::u32string> decodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<std::uint8_t>(text[i]);
        std::size_t extra = 0;
        char32_t c = 0;
        // The smallest code point that needs a sequence of this length, used below to refuse
        // overlong forms.
        char32_t least = 0;
        if (lead < 0x80) {
            c = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            c = lead & 0x1F;
            least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            c = lead & 0x0F;
            least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            c = lead & 0x07;
            least = 0x10000;
        } else {
            // A continuation byte without a lead, or a byte from 0xF8 up, cannot start a
            // character.
            return std::nullopt;
        }
        // The bytes left include the lead, so they must exceed extra: E2 82 at the end leaves 2
        // where 3 are needed. This keeps the loop below inside the text.
        if (text.size() - i <= extra) {
            return std::nullopt;
        }
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<std::uint8_t>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return std::nullopt;
            }
            c = (c << 6) | (next & 0x3F);
        }
        // Refuses overlong forms such as C0 80, which decodes to 0 though two bytes start at 0x80,
        // as well as surrogates and values past the end of Unicode.
        if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            return std::nullopt;
        }
        out += c;
        i += extra + 1;
    }
    return out;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char32_t c : text) {
        appendUtf8(out, c);
    }
    return out;
}

} // namespace pq
