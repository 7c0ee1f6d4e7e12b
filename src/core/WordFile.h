#pragma once

// The word file `Quadrilo`: no header, 512-byte records, record n at byte (n - 1) * 512. A
// record holds one word in two forms and its three clues, each field fixed-width, padded on
// the right with blanks (code 32), with no terminator:
//
//   field 1, bytes   0 to  31: the answer the player types, capitals A to Z
//   field 2, bytes  32 to  63: the word as the board shows it, one byte a cell: glyph codes of
//                              code page 850, so accented capitals show on the board
//   field 3, bytes  64 to  95: the clue of clue set 1, Windows-1252 text
//   field 4, bytes  96 to 127: the clue of clue set 2
//   field 5, bytes 128 to 159: the clue of clue set 3
//   field 6, bytes 160 to 511: never read
//
// The answer and the board form are two fields because the player types plain letters while
// the board shows the accents: crossings are matched on field 2, a word is judged on field 1.

#include "core/RecordFile.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pq {

struct WordFileRecord {
    static constexpr std::size_t size = 512;
    static constexpr int fieldCount = 6;
    static constexpr std::array<std::size_t, fieldCount> fieldOffset = {0, 32, 64, 96, 128, 160};
    static constexpr std::array<std::size_t, fieldCount> fieldWidth = {32, 32, 32, 32, 32, 352};

    std::array<std::uint8_t, size> bytes{};

    // Field n (1 to 6) as it stands, padding included; empty for any other n.
    std::string_view field(int n) const;
    // Field n without its trailing blanks (code 32 only); leading blanks, tabs and code 0 stay.
    std::string_view trimmed(int n) const;
};

// The text without its trailing blanks (code 32 only).
std::string_view trimTrailingBlanks(std::string_view text);

ReadStatus readWordRecord(const RecordFile& file, std::int32_t recordNumber,
                          WordFileRecord& record);

// The open word file as the generator reads it. A scan asks for record after record, and a
// system call for each cost most of a generation; but between two of the generator's yields no
// other code of the program runs, so a read that follows on from the record asked for before
// takes the stretch after it with one call, and the records of that stretch are served from it.
// The generator drops the stretch at every yield, so that each attempt sees the file as it now
// is.
class WordFileReader {
public:
    // Measured on the shipped list: shorter stretches cost more calls, longer ones gain nothing
    // and copy more records that a scan stops short of.
    static constexpr std::int32_t stretchRecords = 32;

    explicit WordFileReader(const RecordFile& file);

    ReadStatus read(std::int32_t recordNumber, WordFileRecord& record);
    void drop();

private:
    const RecordFile& file_;
    std::vector<std::uint8_t> stretch_;
    std::int32_t first_ = 0;
    std::int32_t count_ = 0;
    std::optional<std::int32_t> lastAsked_;
};

inline constexpr const char* wordFileName = "Quadrilo";
// The records the game draws from: 1 to wordFileRecords.
inline constexpr std::int32_t wordFileRecords = 500;

std::filesystem::path wordFilePath(const std::filesystem::path& programFolder);

// What the generator asks of a record, which the word tool holds a list to.
inline constexpr std::size_t firstWordShortest = 6;
inline constexpr std::size_t longestWord = 14;
// Across from column 16 only four cells are free.
inline constexpr std::size_t acrossFromColumn16 = 4;

// A record is a word the board can take only when its answer and its board form have one
// length: the letters are written by the one and matched by the other.
constexpr bool placeable(std::size_t answerLength, std::size_t boardLength) {
    return answerLength == boardLength;
}

constexpr bool fitsFirstWord(std::size_t answerLength, std::size_t boardLength) {
    return placeable(answerLength, boardLength) && answerLength >= firstWordShortest &&
           answerLength <= longestWord;
}

// Why the draws for word 0 and for the first record of a search would never end on a file:
// they repeat until a record of 1 to 499 fits, so that range must hold a word 0 and a word
// short enough for every start.
enum class DrawProblem { Unreadable, NoFirstWord, NoShortWord };

struct RecordLengths {
    std::size_t answer = 0;
    std::size_t board = 0;
};

// lengthsOf gives the trimmed lengths of fields 1 and 2 of record n, nothing when it can't be
// read. Records are looked at from both ends of 1 to 499, and the search stops once both kinds
// are found, so a list sorted by length costs two reads.
std::optional<DrawProblem>
findDrawProblem(const std::function<std::optional<RecordLengths>(std::int32_t)>& lengthsOf);

} // namespace pq
