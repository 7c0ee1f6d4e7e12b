#pragma once

// The code pages at the edge of the core. The word file and the record file hold single-byte
// text: clues and names in Windows-1252, the board form of a word in code page 850 (the code
// page of the glyph strip). Text becomes UTF-8 only where it leaves the core for a widget or a
// maintainer's tool.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pq {

// The replacement for a byte that Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D),
// so that a damaged file shows a visible mark instead of an invisible control character.
inline constexpr char32_t replacementCharacter = U'\uFFFD';

// Every byte gives one character; the five undefined bytes give replacementCharacter.
std::string cp1252ToUtf8(std::string_view text);
// Nothing when the UTF-8 is malformed or a character has no Windows-1252 byte.
std::optional<std::string> utf8ToCp1252(std::string_view text);
// A to Z and the accented capitals to their small forms; every other byte unchanged.
std::uint8_t cp1252ToLower(std::uint8_t code);
// a to z and the accented small letters that have a capital to their capitals; every other
// byte unchanged.
std::uint8_t cp1252ToUpper(std::uint8_t code);

// Code page 850 in full: 0 to 127 are ASCII, 128 to 255 the DOS Latin-1 letters, signs and box
// drawing.
std::optional<std::uint8_t> cp850FromUnicode(char32_t character);
char32_t cp850ToUnicode(std::uint8_t code);

// Strict UTF-8: nothing for overlong forms, surrogates, code points above U+10FFFF or a
// truncated sequence.
std::optional<std::u32string> decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

} // namespace pq
