#pragma once

// The word list: its readable source (assets/words/palavras.txt) and the word file built from
// it, with every check the game relies on. The source holds one record a line,
//
//   palavra | Primeira pista | Segunda pista | Terceira pista
//
// in UTF-8, the word in small letters as the dictionary lists it. Blank lines and lines that
// start with "#" make no record. From the word come the answer the player types (capitals A to
// Z, no accents: ação gives ACAO) and the board form (capitals with their accents in code page
// 850: AÇÃO), so that a board letter always stands for one answer letter.

#include "core/WordFile.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace pq::wordlist {

inline constexpr std::size_t recordCount = 500;
inline constexpr std::size_t shortestAnswer = 3;
inline constexpr std::size_t longestAnswer = longestWord;
inline constexpr std::size_t clueBytes = 32;
inline constexpr int clueCount = 3;

// One record in the bytes the word file holds.
struct Entry {
    std::string where;                        // "SOURCE:LINE" or "FILE: record N", for messages
    std::size_t order = 0;                    // the line or record number
    std::string word;                         // UTF-8, small letters, for the dictionary
    std::string answer;                       // field 1
    std::string board;                        // field 2, code page 850
    std::array<std::string, clueCount> clues; // fields 3 to 5, Windows-1252
    // A part that could not be encoded is reported once and left out of the other checks.
    bool wordUsable = true;
    std::array<bool, clueCount> clueUsable{true, true, true};
};

// Problems of the whole list sort after those of its records.
inline constexpr std::size_t wholeList = SIZE_MAX;

struct Problem {
    std::string where;
    // What a problem breaks, its label in the report:
    //   records                 the list or file holds 500 records, each readable
    //   encoding                the source is UTF-8, and each character has a byte in its field's
    //                           code page
    //   word                    the word is written in small letters
    //   dictionary              the word is in the dictionary
    //   duplicate               no two words give one answer
    //   too short, too long     the answer has 3 to 14 letters; the game places none longer
    //   field lengths           the answer (field 1) and the board form (field 2) have one length,
    //                           as letters are written by the one and matched by the other
    //   answer letters          the answer holds only the capitals A to Z that the player types
    //   board letters           every character of the board form makes a letter cell (above 64)
    //   answer                  the answer is the board form without its accents
    //   crossings               one board letter stands for one answer letter in the whole file,
    //                           as crossings are matched on the board form
    //   word 0 and short words  records 1 to 499, the ones drawn, hold an answer of 6 to 14
    //                           letters for word 0 and one of at most 4 for a word across from
    //                           column 16
    //   clues                   a record has three clues, no two of which read the same
    //   empty clue              no clue is empty
    //   clue bytes              a clue fits its 32-byte field in Windows-1252
    //   clue text               a clue holds no control code, undefined byte, "<", ">" or "&"
    //   clue width              a clue, as the game shows it, fits its line in the clue font
    //   own answer              no clue holds its answer as a whole word
    std::string rule;
    std::string message;
    std::size_t order = wholeList; // the line or record number, for the report's order
};

std::string format(const Problem& problem);

using Dictionary = std::unordered_set<std::string>;
// Width in pixels of a clue line's text (UTF-8) in the game's clue font.
using ClueWidth = std::function<int(std::string_view text)>;

struct Checks {
    const Dictionary& dictionary;
    ClueWidth clueWidth;
    int clueLineWidth = 0;
};

// Every line of a dictionary file; nothing when it can't be read.
std::optional<Dictionary> loadDictionary(const std::filesystem::path& path);

struct Parsed {
    std::vector<Entry> entries;
    std::vector<Problem> problems;
};

// The records of a source text, and the problems of lines that can't give a whole record.
Parsed parseSource(std::string_view text, std::string_view sourceName);
// The records 1 to 500 of a word file; a short file gives what it holds and a "records"
// problem.
Parsed readWordFile(const std::filesystem::path& path, std::string_view fileName);

// The content rules of the word file, on records in file order. listName labels the problems
// that belong to no single record.
std::vector<Problem> checkEntries(const std::vector<Entry>& entries, std::string_view listName,
                                  const Checks& checks);

// Everything above at once, the problems in line or record order: what the tool reports.
Parsed checkSource(std::string_view text, std::string_view sourceName, const Checks& checks);
Parsed checkWordFile(const std::filesystem::path& path, std::string_view fileName,
                     const Checks& checks);

// The word file: one 512-byte record per entry, fields padded with blanks, field 6 blank.
std::vector<std::uint8_t> buildWordFile(const std::vector<Entry>& entries);

} // namespace pq::wordlist
