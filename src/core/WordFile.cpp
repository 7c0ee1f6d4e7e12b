/*
 * Cuts fixed-width fields out of word records, reads records through a read-ahead buffer, and
 * tests whether a word file can satisfy the generator's draws. The views that field() and
 * trimmed() return point into the record's own bytes, so they must not be used once that record is
 * gone, and they show new text once it is read into again.
 */
#include "core/WordFile.h"

#include <algorithm>
#include <cstring>
#include <span>

namespace pq {

std::string_view WordFileRecord::field(int n) const {
    if (n < 1 || n > fieldCount) {
        return {};
    }
    const auto index = static_cast<std::size_t>(n - 1);
    return {reinterpret_cast<const char*>(bytes.data()) + fieldOffset[index], fieldWidth[index]};
}

std::string_view WordFileRecord::trimmed(int n) const {
    return trimTrailingBlanks(field(n));
}

std::string_view trimTrailingBlanks(std::string_view text) {
    // A field is mostly padding, and the generator trims one for each record it tries: the
    // blanks go eight at a time.
    constexpr std::uint64_t eightBlanks = 0x2020202020202020;
    std::size_t end = text.size();
    // For a 5-letter word in a 32-byte field, three steps take end from 32 to 8; the next eight
    // bytes hold letters, so the loop below goes on bytewise from 8 to 5.
    while (end >= sizeof eightBlanks) {
        std::uint64_t word = 0;
        // memcpy because the text may start at any address; byte order does not matter, as all
        // eight bytes compared are the same.
        std::memcpy(&word, text.data() + end - sizeof word, sizeof word);
        if (word != eightBlanks) {
            break;
        }
        end -= sizeof word;
    }
    while (end > 0 && text[end - 1] == ' ') {
        --end;
    }
    return text.substr(0, end);
}

ReadStatus readWordRecord(const RecordFile& file, std::int32_t recordNumber,
                          WordFileRecord& record) {
    return file.read(recordNumber, record.bytes);
}

WordFileReader::WordFileReader(const RecordFile& file)
    : file_(file), stretch_(static_cast<std::size_t>(stretchRecords) * WordFileRecord::size) {}

ReadStatus WordFileReader::read(std::int32_t recordNumber, WordFileRecord& record) {
    const bool followsOn = lastAsked_ && recordNumber == *lastAsked_ + 1;
    // Noted even when the buffer serves the request, so that the read after a stretch's last
    // record still follows on. Asked for 10, 11, 12 and so on, the file gives record 10 alone,
    // then 11 to 42 in one call, then a stretch from 43.
    lastAsked_ = recordNumber;
    if (recordNumber < first_ || recordNumber >= first_ + count_) {
        // Records past the last one the game draws from are never scanned.
        const std::int32_t wanted =
            followsOn ? std::clamp(wordFileRecords - recordNumber + 1, 1, stretchRecords) : 1;
        std::size_t whole = 0;
        const ReadStatus status = file_.readRun(
            recordNumber,
            std::span(stretch_).first(static_cast<std::size_t>(wanted) * WordFileRecord::size),
            whole);
        first_ = recordNumber;
        count_ = static_cast<std::int32_t>(whole);
        // With at least one whole record the one asked for is there, and status may speak of a
        // later one, so it is not passed on. With none, the buffer counts as empty and the next
        // request goes to the file again.
        if (count_ == 0) {
            return status;
        }
    }
    const auto at = stretch_.begin() +
                    static_cast<std::ptrdiff_t>(recordNumber - first_) * WordFileRecord::size;
    std::copy(at, at + WordFileRecord::size, record.bytes.begin());
    return ReadStatus::Ok;
}

void WordFileReader::drop() {
    count_ = 0;
    lastAsked_.reset();
}

std::filesystem::path wordFilePath(const std::filesystem::path& programFolder) {
    return programFolder / wordFileName;
}

std::optional<DrawProblem>
findDrawProblem(const std::function<std::optional<RecordLengths>(std::int32_t)>& lengthsOf) {
    bool firstWordFound = false;
    bool shortWordFound = false;
    std::int32_t low = 1;
    std::int32_t high = wordFileRecords - 1;
    while (low <= high && !(firstWordFound && shortWordFound)) {
        // Takes the end from which fewer records have been read, the low one on a tie: 1, 499, 2,
        // 498 and so on.
        const bool fromBelow = low - 1 <= wordFileRecords - 1 - high;
        const std::int32_t number = fromBelow ? low++ : high--;
        const std::optional<RecordLengths> lengths = lengthsOf(number);
        if (!lengths) {
            return DrawProblem::Unreadable;
        }
        firstWordFound = firstWordFound || fitsFirstWord(lengths->answer, lengths->board);
        shortWordFound = shortWordFound || lengths->answer <= acrossFromColumn16;
    }
    if (!firstWordFound) {
        return DrawProblem::NoFirstWord;
    }
    if (!shortWordFound) {
        return DrawProblem::NoShortWord;
    }
    return std::nullopt;
}

} // namespace pq
