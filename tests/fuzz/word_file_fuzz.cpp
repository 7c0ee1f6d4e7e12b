// The word file's reader and the checks the game makes of a word file before it generates. The
// input is the file itself; repeated up to the 500 records the game needs, it is also a file
// that passes the length check, so that the checks of the records are reached too.

#include "FuzzSupport.h"

#include "core/WordFile.h"
#include "support/Scripted.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string_view>

namespace {

using namespace pq;
using fuzz::Bytes;
using fuzz::check;

constexpr std::size_t fullLength = static_cast<std::size_t>(wordFileRecords) * WordFileRecord::size;

// Every record read gives the file's bytes when it lies wholly in the file and nothing at all
// when it does not.
void checkReader(const Bytes& bytes) {
    RecordFile file;
    check(file.open(wordFilePath(fuzz::programFolder()), WordFileRecord::size,
                    RecordFile::Access::Read),
          "a regular file opens");
    check(file.length() == bytes.size(), "length is the file's size");
    const std::size_t records = bytes.size() / WordFileRecord::size;
    const auto last = static_cast<std::int32_t>(std::min<std::size_t>(records + 1, 600));
    for (std::int32_t n = -1; n <= last; ++n) {
        WordFileRecord record;
        record.bytes.fill(0xA5);
        const WordFileRecord untouched = record;
        const ReadStatus status = readWordRecord(file, n, record);
        if (n < 1) {
            check(status == ReadStatus::Failed, "no record before the first");
            continue;
        }
        const std::size_t at = static_cast<std::size_t>(n - 1) * WordFileRecord::size;
        if (at + WordFileRecord::size > bytes.size()) {
            check(status == ReadStatus::PastEnd, "a record past the end is past the end");
            check(record.bytes == untouched.bytes, "a record past the end leaves the buffer");
            continue;
        }
        check(status == ReadStatus::Ok, "a record in the file reads");
        check(std::memcmp(record.bytes.data(), bytes.data() + at, WordFileRecord::size) == 0,
              "a record holds the file's bytes");
        for (int f = 1; f <= WordFileRecord::fieldCount; ++f) {
            const std::string_view field = record.field(f);
            const std::string_view trimmed = record.trimmed(f);
            check(field.size() == WordFileRecord::fieldWidth[f - 1], "a field has its width");
            check(field.starts_with(trimmed), "trimming keeps the start of a field");
            check(field.substr(trimmed.size()).find_first_not_of(' ') == std::string_view::npos,
                  "trimming takes blanks only");
            check(trimmed.empty() || trimmed.back() != ' ', "trimming takes every blank");
        }
    }
}

// What the game must say of a file before it generates: the first problem, or nothing.
std::optional<std::string_view> expectedProblem(const Bytes& bytes) {
    if (bytes.size() < fullLength) {
        return "O arquivo de palavras tem menos de 500 registros";
    }
    bool firstWord = false;
    bool shortWord = false;
    for (std::size_t n = 1; n < wordFileRecords; ++n) {
        const std::size_t at = (n - 1) * WordFileRecord::size;
        const auto trimmedLength = [&](std::size_t offset) {
            const std::string_view field(reinterpret_cast<const char*>(bytes.data()) + at + offset,
                                         32);
            return trimTrailingBlanks(field).size();
        };
        const std::size_t answer = trimmedLength(0);
        const std::size_t board = trimmedLength(32);
        firstWord = firstWord || (answer == board && answer >= 6 && answer <= 14);
        shortWord = shortWord || answer <= 4;
    }
    if (!firstWord) {
        return "O arquivo de palavras não tem palavra de 6 a 14 letras entre os registros 1 a 499";
    }
    if (!shortWord) {
        return "O arquivo de palavras não tem palavra de até 4 letras entre os registros 1 a 499";
    }
    return std::nullopt;
}

// Start pressed on the file: a refusal with the expected reason, or the progress window,
// where the generation is cancelled at its first chance.
void checkGameChecks(const Bytes& bytes) {
    test::ScriptedDesktop desktop;
    test::ScriptedClock clock;
    test::ScriptedRandom random;
    Game game{desktop, clock, random, fuzz::blankPictures(), fuzz::programFolder()};
    game.start();
    bool progressShown = false;
    desktop.onYield = [&] {
        progressShown = progressShown || (game.form4.loaded && game.form4.visible);
        game.form4.Command1_Click();
    };
    game.form1.Command2_Click();

    const std::optional<std::string_view> problem = expectedProblem(bytes);
    const auto& messages = desktop.messages;
    if (problem) {
        check(messages.size() == 1 && messages[0].text.starts_with(std::string(*problem) + ":\r"),
              "a refused file gets its reason");
        check(!game.form4.loaded && desktop.yields == 0, "refused before generating");
    } else {
        check(messages.empty(), "a sound file gets no message");
        check(progressShown, "a sound file is generated from");
    }
    check(game.form1.Command2.visible && game.form1.Command2.enabled, "back at the start");
    check(fuzz::everyFileClosed(game.files), "the word file closed");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Bytes bytes(data, data + size);
    const std::filesystem::path path = wordFilePath(fuzz::programFolder());
    fuzz::writeFile(path, bytes);
    checkReader(bytes);
    checkGameChecks(bytes);
    if (!bytes.empty() && bytes.size() < fullLength) {
        Bytes repeated;
        repeated.reserve(fullLength);
        while (repeated.size() < fullLength) {
            repeated.insert(repeated.end(), bytes.begin(),
                            bytes.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                bytes.size(), fullLength - repeated.size())));
        }
        fuzz::writeFile(path, repeated);
        checkGameChecks(repeated);
    }
    return 0;
}
