/*
 * Turns a source text or a finished word file into entries, checks both by the same rules and
 * packs entries into fixed-size records. parseSource derives the answer and board form from each
 * word, while readWordFile takes them as stored, so some checks can fail only for files. Both
 * paths meet in checked(), which runs checkEntries and sorts the problems. A part that fails to
 * encode is flagged on its entry, and later checks pass over it. buildWordFile checks nothing, so
 * its caller has to look at the problems first.
 */
#include "WordList.h"

#include "core/ClueText.h"
#include "core/Encoding.h"
#include "core/RecordFile.h"
#include "core/WordFile.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <utility>

namespace pq::wordlist {

namespace {

constexpr char separator = '|';

// The letter A to Z that a Latin letter is written with, accents and case aside.
std::optional<char> baseLetter(char32_t c) {
    if (c >= 'a' && c <= 'z') {
        return static_cast<char>(c - 'a' + 'A');
    }
    if (c >= 'A' && c <= 'Z') {
        return static_cast<char>(c);
    }
    // U+00C0 to U+00FF; '-' where the letter is none of A to Z with an accent.
    constexpr std::string_view latin1 = "AAAAAA-CEEEEIIII-NOOOOO--UUUUY--"
                                        "AAAAAA-CEEEEIIII-NOOOOO--UUUUY-Y";
    // Example: ç is 0xE7, index 39, which gives C; × is 0xD7, index 23, and gives nothing.
    if (c >= 0xC0 && c <= 0xFF && latin1[c - 0xC0] != '-') {
        return latin1[c - 0xC0];
    }
    return std::nullopt;
}

// first is 0xC0 for capitals or 0xE0 for small letters; the gap skips × at 0xD7 and ÷ at 0xF7. ß
// and ÿ, at 0xDF and 0xFF, fall just outside, since neither has its other case 0x20 away.
bool isLatin1Accented(char32_t c, char32_t first) {
    return c >= first && c <= first + 0x1E && c != first + 0x17;
}

bool isCapital(char32_t c) {
    return (c >= 'A' && c <= 'Z') || isLatin1Accented(c, 0xC0);
}

char32_t toCapital(char32_t c) {
    if ((c >= 'a' && c <= 'z') || isLatin1Accented(c, 0xE0)) {
        return c - 0x20;
    }
    return c == 0xFF ? U'\u0178' : c;
}

// Undoes toCapital, so that entryFromRecord can get the small-letter word back from the board
// form: Ç, 0xC7, becomes ç, 0xE7.
char32_t toSmall(char32_t c) {
    if (isCapital(c)) {
        return c + 0x20;
    }
    return c == 0x178 ? U'\u00FF' : c;
}

// Text for a message: control characters as \xNN, so a stray byte shows where it stands.
std::string printable(std::u32string_view text) {
    std::string out;
    for (const char32_t c : text) {
        if (c < 32 || c == 0x7F) {
            constexpr std::string_view hex = "0123456789ABCDEF";
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 0xF];
        } else {
            out += encodeUtf8(std::u32string(1, c));
        }
    }
    return out;
}

std::string inQuotes(std::u32string_view text) {
    std::string out = "\"";
    out += printable(text);
    out += '"';
    return out;
}

std::string inQuotes(std::string_view utf8) {
    return inQuotes(decodeUtf8(utf8).value_or(std::u32string()));
}

std::string fromCp1252(std::string_view bytes) {
    return inQuotes(cp1252ToUtf8(bytes));
}

// Board bytes need their own decoding: byte 128 is Ç in code page 850 but the euro sign in
// Windows-1252.
std::string fromCp850(std::string_view bytes) {
    std::u32string text;
    for (const char byte : bytes) {
        text += cp850ToUnicode(static_cast<std::uint8_t>(byte));
    }
    return inQuotes(text);
}

std::string_view trimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Keeps empty parts: "a||b" gives three, and a bar at the end adds an empty last one. The views
// point into the line's text and must not outlive it.
std::vector<std::string_view> split(std::string_view line) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t bar = line.find(separator, start);
        parts.push_back(trimBlanks(line.substr(start, bar - start)));
        if (bar == std::string_view::npos) {
            return parts;
        }
        start = bar + 1;
    }
}

// Windows-1252 bytes without a character: a file that holds one was not written as text.
bool undefinedInCp1252(std::uint8_t byte) {
    return byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
}

std::string clueName(int k) {
    return "clue " + std::to_string(k + 1);
}

// Appends to a list owned by the caller, which has to outlive it. The entry's place and order are
// copied at once, so the entry may be moved afterwards.
class Reporter {
public:
    explicit Reporter(std::vector<Problem>& problems) : problems_(problems) {}
    void operator()(const Entry& entry, std::string rule, std::string message) {
        problems_.push_back({entry.where, std::move(rule), std::move(message), entry.order});
    }
    void whole(std::string_view listName, std::string rule, std::string message) {
        problems_.push_back(
            {std::string(listName), std::move(rule), std::move(message), wholeList});
    }

private:
    std::vector<Problem>& problems_;
};

// Each good character adds one letter to answer and one to board, so the two stay in step: ação
// gives ACAO and the board bytes 65, 128, 199, 79. A bad character is left out of both and makes
// the word unusable, but the loop goes on so that the others are reported too.
void parseWord(std::string_view text, Entry& entry, Reporter& report) {
    // Dereferenced unchecked: parseSource has already decoded the whole line, and a cut at an
    // ASCII bar can't split a UTF-8 sequence.
    const std::u32string word = *decodeUtf8(text);
    entry.word = std::string(text);
    bool capitalReported = false;
    for (const char32_t c : word) {
        const std::string letter = inQuotes(encodeUtf8(std::u32string(1, c)));
        // Capitals are reported once a word and leave it usable, since the answer and board come
        // out the same.
        if (isCapital(c) && !capitalReported) {
            report(entry, "word",
                   inQuotes(text) + " is written with capitals; write it in small letters, as the "
                                    "dictionary lists it");
            capitalReported = true;
        }
        const std::optional<char> base = baseLetter(c);
        if (!base) {
            report(entry, "answer letters",
                   letter + " in " + inQuotes(text) + " gives no letter A to Z for the answer");
            entry.wordUsable = false;
            continue;
        }
        // ÿ passes the first test but fails here: it folds to Y, yet Ÿ has no code in code page
        // 850.
        const std::optional<std::uint8_t> capital = cp850FromUnicode(toCapital(c));
        if (!capital) {
            report(entry, "encoding",
                   letter + " in " + inQuotes(text) + " has no capital in code page 850");
            entry.wordUsable = false;
            continue;
        }
        entry.answer += *base;
        entry.board += static_cast<char>(*capital);
    }
}

// Converts the clue in one go and looks at single characters only when that fails, to name the
// first culprit. The clue then stays empty in the entry, and clueUsable keeps it from being
// reported as an empty clue as well.
void parseClue(std::string_view text, int k, Entry& entry, Reporter& report) {
    if (const std::optional<std::string> bytes = utf8ToCp1252(text)) {
        entry.clues[k] = *bytes;
        return;
    }
    entry.clueUsable[k] = false;
    const std::u32string characters = decodeUtf8(text).value_or(std::u32string());
    for (const char32_t c : characters) {
        const std::string character = encodeUtf8(std::u32string(1, c));
        if (!utf8ToCp1252(character)) {
            report(entry, "encoding",
                   clueName(k) + " holds " + inQuotes(character) +
                       ", which Windows-1252 can't encode");
            return;
        }
    }
}

// Folds the clue to A to Z, with a blank for any other character, then compares word by word. For
// ACAO, "Boa ação!" becomes "BOA ACAO " and matches, while "Reação" becomes "REACAO" and doesn't.
// The answer must not be empty, or two blanks in a row would match it.
bool containsWholeWord(std::string_view clue, std::string_view answer) {
    std::string folded;
    const std::u32string characters = decodeUtf8(cp1252ToUtf8(clue)).value_or(std::u32string());
    for (const char32_t c : characters) {
        folded += baseLetter(c).value_or(' ');
    }
    std::size_t start = 0;
    while (start < folded.size()) {
        const std::size_t end = std::min(folded.find(' ', start), folded.size());
        if (std::string_view(folded).substr(start, end - start) == answer) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

void checkWord(const Entry& e, const Checks& checks, Reporter& report) {
    const std::size_t letters = e.answer.size();
    if (letters > longestAnswer) {
        report(e, "too long",
               "the answer " + fromCp1252(e.answer) + " has " + std::to_string(letters) +
                   " letters; the game never uses one longer than " +
                   std::to_string(longestAnswer));
    } else if (letters < shortestAnswer) {
        report(e, "too short",
               "the answer " + fromCp1252(e.answer) + " has " + std::to_string(letters) +
                   " letters; a word needs " + std::to_string(shortestAnswer) + " to " +
                   std::to_string(longestAnswer));
    }
    // Goes false when the fields can't be compared letter by letter. This keeps answer[i] below in
    // range and spares a broken field a second report.
    bool fieldsAgree = true;
    if (e.answer.size() != e.board.size()) {
        report(e, "field lengths",
               "field 1 " + fromCp1252(e.answer) + " has " + std::to_string(e.answer.size()) +
                   " characters and field 2 " + fromCp850(e.board) + " has " +
                   std::to_string(e.board.size()));
        fieldsAgree = false;
    }
    const auto notTypable =
        std::find_if(e.answer.begin(), e.answer.end(), [](char c) { return c < 'A' || c > 'Z'; });
    if (notTypable != e.answer.end()) {
        report(e, "answer letters",
               "field 1 " + fromCp1252(e.answer) + " holds " +
                   fromCp1252(std::string(1, *notTypable)) +
                   "; the player can type only the capitals A to Z");
        fieldsAgree = false;
    }
    for (std::size_t i = 0; i < e.board.size(); ++i) {
        // The cast matters where char is signed: accented letters have codes from 128 up, which
        // would turn negative and be reported as too low.
        const auto code = static_cast<std::uint8_t>(e.board[i]);
        if (code <= 64) {
            report(e, "board letters",
                   "field 2 " + fromCp850(e.board) + " holds code " + std::to_string(code) +
                       " at letter " + std::to_string(i + 1) + ", which makes no letter cell");
            fieldsAgree = false;
            break;
        }
    }
    if (fieldsAgree) {
        for (std::size_t i = 0; i < e.board.size(); ++i) {
            const char32_t c = cp850ToUnicode(static_cast<std::uint8_t>(e.board[i]));
            if (baseLetter(c) != e.answer[i]) {
                report(e, "answer",
                       "field 1 " + fromCp1252(e.answer) + " is not field 2 " + fromCp850(e.board) +
                           " without its accents");
                break;
            }
        }
    }
    // For a word file this word was made from the board form, so accents count: ACAO in field 2
    // looks up "acao", not "ação".
    if (!checks.dictionary.contains(e.word)) {
        report(e, "dictionary", inQuotes(e.word) + " is not a word of the dictionary");
    }
}

// A clue can raise several kinds of problem, but at most one of each kind. An empty clue gets that
// report alone.
void checkClues(const Entry& e, const Checks& checks, Reporter& report) {
    for (int k = 0; k < clueCount; ++k) {
        if (!e.clueUsable[k]) {
            continue;
        }
        const std::string& clue = e.clues[k];
        const std::string name = clueName(k);
        if (clue.empty()) {
            report(e, "empty clue", name + " is empty");
            continue;
        }
        if (clue.size() > clueBytes) {
            report(e, "clue bytes",
                   name + " " + fromCp1252(clue) + " has " + std::to_string(clue.size()) +
                       " bytes in Windows-1252; its field holds " + std::to_string(clueBytes));
        }
        for (const char byte : clue) {
            const auto code = static_cast<std::uint8_t>(byte);
            if (code < 32 || code == 0x7F) {
                report(e, "clue text",
                       name + " " + fromCp1252(clue) + " holds the control code " +
                           std::to_string(code));
                break;
            }
            if (undefinedInCp1252(code)) {
                report(e, "clue text",
                       name + " holds the byte " + std::to_string(code) +
                           ", which Windows-1252 leaves undefined");
                break;
            }
            if (byte == '<' || byte == '>' || byte == '&') {
                report(e, "clue text",
                       name + " " + fromCp1252(clue) + " holds \"" + std::string(1, byte) +
                           "\"; keep clues to plain words and signs");
                break;
            }
        }
        // Width and sameness are judged on the text as shown, while bytes and control codes are
        // tested on the clue as stored.
        const std::string shown = cp1252ToUtf8(shownClue(clue));
        const int width = checks.clueWidth(shown);
        if (width > checks.clueLineWidth) {
            report(e, "clue width",
                   name + " " + inQuotes(shown) + " is " + std::to_string(width) +
                       " px wide in the clue font; its line holds " +
                       std::to_string(checks.clueLineWidth));
        }
        // An unusable word's answer lacks letters, so a match would mean nothing.
        if (e.wordUsable && !e.answer.empty() && containsWholeWord(clue, e.answer)) {
            report(e, "own answer", name + " " + inQuotes(shown) + " holds the answer");
        }
        for (int j = 0; j < k; ++j) {
            if (e.clueUsable[j] && shownClue(e.clues[j]) == shownClue(clue)) {
                report(e, "clues",
                       name + " reads the same as " + clueName(j) + ": " + inQuotes(shown));
                break;
            }
        }
    }
}

// Crossings are matched on field 2 while the player's letters come from field 1, so one board
// letter must stand for one answer letter throughout the file.
class BoardLetters {
public:
    // Ties each board letter to the answer letter of its first use and reports a later entry that
    // disagrees, once per entry. A and Ã may both stand for A, but one board letter may not stand
    // for two answer letters. As the first use stands, one bad early record can make many later
    // ones report.
    void check(const Entry& e, Reporter& report) {
        const std::size_t n = std::min(e.answer.size(), e.board.size());
        for (std::size_t i = 0; i < n; ++i) {
            const auto code = static_cast<std::uint8_t>(e.board[i]);
            const auto [seen, added] = first_.try_emplace(code, e.answer[i], e.where);
            if (!added && seen->second.first != e.answer[i]) {
                report(e, "crossings",
                       "the board letter " + fromCp850(e.board.substr(i, 1)) + " stands for " +
                           std::string(1, e.answer[i]) + " here but for " +
                           std::string(1, seen->second.first) + " at " + seen->second.second);
                return;
            }
        }
    }

private:
    std::map<std::uint8_t, std::pair<char, std::string>> first_;
};

void checkDrawable(const std::vector<Entry>& entries, std::string_view listName, Reporter& report) {
    // A record whose word can't be encoded, or one the list lacks, counts as fitting nowhere.
    constexpr RecordLengths fitsNowhere{longestWord + 1, longestWord + 1};
    // Records count from 1 but entries from 0. A number past the end of a short list gets lengths
    // too, not an empty result.
    const auto problem = findDrawProblem([&](std::int32_t n) -> std::optional<RecordLengths> {
        const auto i = static_cast<std::size_t>(n - 1);
        if (i >= entries.size() || !entries[i].wordUsable) {
            return fitsNowhere;
        }
        return RecordLengths{entries[i].answer.size(), entries[i].board.size()};
    });
    if (problem == DrawProblem::NoFirstWord) {
        report.whole(
            listName, "word 0 and short words",
            "no record among 1 to 499 has an answer of 6 to 14 letters, which word 0 needs");
    } else if (problem == DrawProblem::NoShortWord) {
        report.whole(listName, "word 0 and short words",
                     "no record among 1 to 499 has an answer of at most 4 letters, which a word "
                     "across from column 16 needs");
    }
}

// Fields count from 1 here: 1 is the answer, 2 the board form, 3 to 5 the clues. The usable flags
// stay true, as these bytes are already encoded.
Entry entryFromRecord(const WordFileRecord& record, std::string where, std::size_t number) {
    Entry e;
    e.where = std::move(where);
    e.order = number;
    e.answer = record.trimmed(1);
    e.board = record.trimmed(2);
    for (int k = 0; k < clueCount; ++k) {
        e.clues[k] = record.trimmed(3 + k);
    }
    // The record holds no small-letter form, so it is worked out from the board form, which still
    // has the accents.
    std::u32string word;
    for (const char byte : e.board) {
        word += toSmall(cp850ToUnicode(static_cast<std::uint8_t>(byte)));
    }
    e.word = encodeUtf8(word);
    return e;
}

} // namespace

std::string format(const Problem& problem) {
    return problem.where + ": " + problem.rule + ": " + problem.message;
}

// Lines are stored byte for byte and looked up by exact match, so a carriage return or blank at a
// line's end becomes part of the word.
std::optional<Dictionary> loadDictionary(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    Dictionary words;
    for (std::string line; std::getline(in, line);) {
        words.insert(std::move(line));
    }
    return words;
}

// Each line that isn't blank or a comment counts as a record, even one that is then refused and
// gives no entry. An entry with an unusable word or clue is kept, so that its other parts are
// still checked.
Parsed parseSource(std::string_view text, std::string_view sourceName) {
    Parsed parsed;
    Reporter report(parsed.problems);
    std::size_t records = 0;
    Entry firstUnread;
    std::size_t lineNumber = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Counted before blank lines and comments are skipped, so the number is the line's true
        // place in the source.
        ++lineNumber;
        if (trimBlanks(line).empty() || line.front() == '#') {
            continue;
        }
        Entry entry;
        entry.where = std::string(sourceName) + ":" + std::to_string(lineNumber);
        entry.order = lineNumber;
        // Copied while it holds only its place and order, which is all the "records" report needs.
        // That report then sorts at the 501st record, the first one the game won't read.
        if (++records == recordCount + 1) {
            firstUnread = entry;
        }
        if (!decodeUtf8(line)) {
            report(entry, "encoding", "the line is not valid UTF-8");
            continue;
        }
        const std::vector<std::string_view> parts = split(line);
        if (parts.size() != 1 + clueCount) {
            report(entry, "clues",
                   std::to_string(parts.size() - 1) +
                       " clues; a record is \"palavra | pista 1 | pista 2 | pista 3\"");
            continue;
        }
        parseWord(parts[0], entry, report);
        for (int k = 0; k < clueCount; ++k) {
            parseClue(parts[1 + k], k, entry, report);
        }
        parsed.entries.push_back(std::move(entry));
    }
    if (records < recordCount) {
        report.whole(sourceName, "records",
                     "the list holds " + std::to_string(records) + " records; the game reads " +
                         std::to_string(recordCount));
    } else if (records > recordCount) {
        report(firstUnread, "records",
               "the list holds " + std::to_string(records) +
                   " records; the game reads only the first " + std::to_string(recordCount));
    }
    return parsed;
}

// Stops at the first record that can't be read and returns those before it. Records past 500 are
// ignored without a problem, unlike extra lines in a source.
Parsed readWordFile(const std::filesystem::path& path, std::string_view fileName) {
    Parsed parsed;
    Reporter report(parsed.problems);
    RecordFile file;
    if (!file.open(path, WordFileRecord::size, RecordFile::Access::Read)) {
        report.whole(fileName, "records", "the file can't be opened");
        return parsed;
    }
    // The division drops a partial record at the end: with 512-byte records, 255999 bytes count as
    // 499. A length that can't be found counts as 0.
    const std::uint64_t records = file.length().value_or(0) / WordFileRecord::size;
    if (records < recordCount) {
        report.whole(fileName, "records",
                     "the file holds " + std::to_string(records) +
                         " whole records; the game reads " + std::to_string(recordCount));
    }
    const auto readable = static_cast<std::int32_t>(std::min<std::uint64_t>(records, recordCount));
    for (std::int32_t n = 1; n <= readable; ++n) {
        WordFileRecord record;
        const std::string where = std::string(fileName) + ": record " + std::to_string(n);
        if (readWordRecord(file, n, record) != ReadStatus::Ok) {
            report.whole(where, "records", "the record can't be read");
            return parsed;
        }
        parsed.entries.push_back(entryFromRecord(record, where, static_cast<std::size_t>(n)));
    }
    return parsed;
}

// The answers and board letters seen so far carry over from entry to entry, so file order decides
// which of two clashing entries is reported: the later one, naming the earlier.
std::vector<Problem> checkEntries(const std::vector<Entry>& entries, std::string_view listName,
                                  const Checks& checks) {
    std::vector<Problem> problems;
    Reporter report(problems);
    std::map<std::string, const Entry*> answers;
    BoardLetters boardLetters;
    for (const Entry& e : entries) {
        // An unusable word stays out of the duplicate and crossing checks too, since its shortened
        // answer could match another word's by chance. Its clues are still checked.
        if (e.wordUsable) {
            checkWord(e, checks, report);
            // The map points into entries, which must not change during the loop. The first entry
            // is kept, so a third word with the same answer is reported against the first, not the
            // second.
            const auto [earlier, added] = answers.try_emplace(e.answer, &e);
            if (!added) {
                report(e, "duplicate",
                       inQuotes(e.word) + " gives the answer " + fromCp1252(e.answer) + ", as " +
                           inQuotes(earlier->second->word) + " does at " + earlier->second->where);
            }
            boardLetters.check(e, report);
        }
        checkClues(e, checks, report);
    }
    checkDrawable(entries, listName, report);
    return problems;
}

namespace {

Parsed checked(Parsed parsed, std::string_view listName, const Checks& checks) {
    const std::vector<Problem> found = checkEntries(parsed.entries, listName, checks);
    parsed.problems.insert(parsed.problems.end(), found.begin(), found.end());
    // Stable, so at one line the parse problems stay ahead of those from checkEntries. Problems of
    // the whole list carry the largest order and end up last.
    std::stable_sort(parsed.problems.begin(), parsed.problems.end(),
                     [](const Problem& a, const Problem& b) { return a.order < b.order; });
    return parsed;
}

} // namespace

Parsed checkSource(std::string_view text, std::string_view sourceName, const Checks& checks) {
    return checked(parseSource(text, sourceName), sourceName, checks);
}

Parsed checkWordFile(const std::filesystem::path& path, std::string_view fileName,
                     const Checks& checks) {
    return checked(readWordFile(path, fileName), fileName, checks);
}

// Entry i starts at byte i times the record size, with nothing between records: entry 2 starts at
// byte 1024. The blanks that fill the buffer serve as padding wherever no field is copied.
std::vector<std::uint8_t> buildWordFile(const std::vector<Entry>& entries) {
    std::vector<std::uint8_t> bytes(entries.size() * WordFileRecord::size, ' ');
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        // The order has to match fieldWidth and fieldOffset, which are indexed from 0, while
        // trimmed() above counts from 1.
        const std::array<const std::string*, 5> fields = {&e.answer, &e.board, &e.clues[0],
                                                          &e.clues[1], &e.clues[2]};
        for (std::size_t f = 0; f < fields.size(); ++f) {
            const std::size_t width = WordFileRecord::fieldWidth[f];
            // Cuts a longer text at its field's width, so it can't run into the next field.
            const std::size_t n = std::min(fields[f]->size(), width);
            std::copy_n(fields[f]->begin(), n,
                        bytes.begin() + i * WordFileRecord::size + WordFileRecord::fieldOffset[f]);
        }
    }
    return bytes;
}

} // namespace pq::wordlist
