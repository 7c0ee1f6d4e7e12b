/*
 * Checks the conversions between UTF-8 and the two single-byte code pages, Windows-1252 and 850,
 * together with the case changes made on Windows-1252 bytes. Whole code pages are run through in
 * both directions, and tables of chosen characters pin the values that a round trip alone would
 * not prove. Text that cannot be converted has to come back as no result, not as a substitute
 * character.
 */
#include "core/Encoding.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace pq {
namespace {

std::string byteString(int code) {
    return std::string(1, static_cast<char>(code));
}

TEST(Cp1252, EveryDefinedByteComesBackFromItsCharacter) {
    // Windows-1252 gives these five bytes no character. They decode to the replacement mark, which
    // does not encode again, so they are the only bytes without a round trip.
    const std::set<int> undefined = {0x81, 0x8D, 0x8F, 0x90, 0x9D};
    for (int code = 0; code < 256; ++code) {
        const std::string utf8 = cp1252ToUtf8(byteString(code));
        if (undefined.contains(code)) {
            EXPECT_EQ(utf8, "\uFFFD") << code;
            EXPECT_FALSE(utf8ToCp1252(utf8)) << code;
        } else {
            EXPECT_EQ(utf8ToCp1252(utf8), byteString(code)) << code;
        }
    }
}

TEST(Cp1252, HighBytesAreTheWindowsCharacters) {
    const struct {
        int code;
        const char* utf8;
    } cases[] = {
        {0x80, "€"},      {0x85, "…"}, {0x8A, "Š"}, {0x93, "“"}, {0x96, "–"}, {0x9F, "Ÿ"},
        {0xA0, "\u00A0"}, {0xAA, "ª"}, {0xBA, "º"}, {0xC7, "Ç"}, {0xE3, "ã"}, {0xFF, "ÿ"},
    };
    // A round trip would also pass with two characters swapped in both directions; fixed pairs
    // rule that out.
    for (const auto& c : cases) {
        EXPECT_EQ(cp1252ToUtf8(byteString(c.code)), c.utf8) << c.code;
    }
    EXPECT_EQ(utf8ToCp1252("Órgão vital, já!"), "\xD3rg\xE3o vital, j\xE1!");
}

TEST(Cp1252, RefusesWhatItCannotEncodeOrDecode) {
    const char* cases[] = {
        "\u0175",           // ŵ
        "casa \u263A",      // a smiley after good text
        "\u0081",           // a C1 control, no Windows-1252 character
        "\uFFFD",           // the replacement mark itself
        "\xC3",             // truncated sequence
        "\xC0\x80",         // overlong NUL
        "\xE0\x80\xAF",     // overlong "/"
        "\xED\xA0\x80",     // surrogate
        "\xF4\x90\x80\x80", // above U+10FFFF
        "\x80",             // continuation byte alone
    };
    for (const char* text : cases) {
        EXPECT_FALSE(utf8ToCp1252(text)) << text;
    }
}

TEST(Cp1252, LowerCaseTurnsAccentedCapitalsToTheirSmallForms) {
    const auto lower = [](std::string_view utf8) {
        // The result is taken without a test, so the texts given here must be encodable in
        // Windows-1252.
        std::string bytes = *utf8ToCp1252(utf8);
        for (char& c : bytes) {
            // One byte is one character here, so the text can be changed in place. The cast to an
            // unsigned byte comes first because plain char may be signed, and Á, 0xC1, would then
            // be negative.
            c = static_cast<char>(cp1252ToLower(static_cast<std::uint8_t>(c)));
        }
        return cp1252ToUtf8(bytes);
    };
    EXPECT_EQ(lower("ÁRVORE DE NATAL"), "árvore de natal");
    EXPECT_EQ(lower("AÇÃO, PÃES, ÓRGÃOS, ÊXITO, ÍNDIO, ÔNIBUS, ÚTIL, À, PINGÜIM"),
              "ação, pães, órgãos, êxito, índio, ônibus, útil, à, pingüim");
    // These pairs do not share one distance: Á to á is 0x20, Š (0x8A) to š (0x9A) is 0x10, and Ÿ
    // (0x9F) to ÿ (0xFF) is 0x60.
    EXPECT_EQ(lower("ŠŒŽŸ ÆØÞÐÑÝ"), "šœžÿ æøþðñý");
    // Signs, digits, small letters and the letters without a capital stay.
    EXPECT_EQ(lower("2 + 2 = 4 × ß µ ª º é ç"), "2 + 2 = 4 × ß µ ª º é ç");
}

TEST(Cp1252, UpperCaseTurnsSmallLettersToTheirCapitals) {
    const auto upper = [](std::string_view utf8) {
        std::string bytes = *utf8ToCp1252(utf8);
        for (char& c : bytes) {
            c = static_cast<char>(cp1252ToUpper(static_cast<std::uint8_t>(c)));
        }
        return cp1252ToUtf8(bytes);
    };
    EXPECT_EQ(upper("árvore de natal"), "ÁRVORE DE NATAL");
    EXPECT_EQ(upper("ação, pães, órgãos, êxito, índio, ônibus, útil, à, pingüim"),
              "AÇÃO, PÃES, ÓRGÃOS, ÊXITO, ÍNDIO, ÔNIBUS, ÚTIL, À, PINGÜIM");
    // Taking 0x20 from ÿ (0xFF) would give ß (0xDF), so it needs its own step to Ÿ.
    EXPECT_EQ(upper("šœžÿ æøþðñý"), "ŠŒŽŸ ÆØÞÐÑÝ");
    EXPECT_EQ(upper("2 + 2 = 4 ÷ ß µ ª º É Ç"), "2 + 2 = 4 ÷ ß µ ª º É Ç");
}

// The key routine takes 65 to 90 for the letters A to Z and nothing else.
TEST(Cp1252, UpperCaseGivesAToZOnlyForTheLettersAToZ) {
    for (int code = 0; code < 256; ++code) {
        const int upper = cp1252ToUpper(static_cast<std::uint8_t>(code));
        const bool plainLetter = (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
        // An accented letter has to keep its accent: á gives Á, 0xC1, which lies outside the range
        // of A to Z.
        EXPECT_EQ(upper >= 'A' && upper <= 'Z', plainLetter) << code;
    }
}

TEST(Cp850, EveryCodeComesBackFromItsCharacter) {
    std::set<char32_t> characters;
    for (int code = 0; code < 256; ++code) {
        const char32_t c = cp850ToUnicode(static_cast<std::uint8_t>(code));
        characters.insert(c);
        EXPECT_EQ(cp850FromUnicode(c), code) << code;
    }
    // No two codes share a character, or the way back could not be unique.
    EXPECT_EQ(characters.size(), 256u);
}

TEST(Cp850, HoldsEveryPortugueseLetterInBothCases) {
    const struct {
        char32_t character;
        int code;
    } cases[] = {
        {U'Ç', 0x80}, {U'ç', 0x87}, {U'Ã', 0xC7}, {U'ã', 0xC6}, {U'Õ', 0xE5}, {U'õ', 0xE4},
        {U'Á', 0xB5}, {U'á', 0xA0}, {U'À', 0xB7}, {U'à', 0x85}, {U'Â', 0xB6}, {U'â', 0x83},
        {U'É', 0x90}, {U'é', 0x82}, {U'Ê', 0xD2}, {U'ê', 0x88}, {U'Í', 0xD6}, {U'í', 0xA1},
        {U'Ó', 0xE0}, {U'ó', 0xA2}, {U'Ô', 0xE2}, {U'ô', 0x93}, {U'Ú', 0xE9}, {U'ú', 0xA3},
        {U'Ü', 0x9A}, {U'ü', 0x81}, {U'A', 'A'},  {U'z', 'z'},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cp850FromUnicode(c.character), c.code) << c.code;
        EXPECT_EQ(cp850ToUnicode(static_cast<std::uint8_t>(c.code)), c.character) << c.code;
    }
    // Both characters exist in Windows-1252 but not in code page 850, so there is no code to give.
    EXPECT_FALSE(cp850FromUnicode(U'€'));
    EXPECT_FALSE(cp850FromUnicode(U'Ÿ'));
    // The same byte is É in Windows-1252, so the two tables cannot stand in for each other.
    EXPECT_EQ(cp850ToUnicode(0xC9), U'╔');
}

TEST(Utf8, DecodesAndEncodesEveryLength) {
    // The four characters take one, two, three and four bytes, ten in all.
    const std::u32string text = U"a\u00E7\u20AC\U0001F600";
    const std::string utf8 = "a\xC3\xA7\xE2\x82\xAC\xF0\x9F\x98\x80";
    EXPECT_EQ(decodeUtf8(utf8), text);
    EXPECT_EQ(encodeUtf8(text), utf8);
    EXPECT_EQ(decodeUtf8(""), std::u32string());
}

} // namespace
} // namespace pq
