// A whole generation from a fuzzed word file, then a game played on the board it makes. The
// input is the file's records, repeated up to the 500 the game needs, and its last byte the
// seconds to midnight at the start. The clock moves on a second at each reading, so a file on
// which no puzzle can be made ends at the time limit after some hundred attempts.

#include "FuzzSupport.h"

#include "core/SystemPlatform.h"
#include "core/WordFile.h"
#include "support/Scripted.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>

namespace {

using namespace pq;
using fuzz::Bytes;
using fuzz::check;

constexpr std::size_t fullLength = static_cast<std::size_t>(wordFileRecords) * WordFileRecord::size;

struct Cell {
    int column;
    int row;
};

Cell cellOf(const GameState& s, int k, int offset) {
    return s.WordDown[k] != 0 ? Cell{s.WordColumn[k], s.WordRow[k] + offset}
                              : Cell{s.WordColumn[k] + offset, s.WordRow[k]};
}

bool onBoard(Cell c) {
    return c.row >= 1 && c.row <= 25 && c.column >= 1 && c.column <= 20;
}

// The solution grid is exactly the ten words of the table laid in order, each with its
// boundary marks inside the board, each after the first crossing an earlier one, and nothing
// in the margins.
void checkBoard(const GameState& s) {
    Board laid;
    for (auto& row : laid) {
        row.fill(blankCell);
    }
    for (int k = 0; k < wordCount; ++k) {
        const std::string& letters = s.WordLetters[k];
        const int length = static_cast<int>(s.WordText[k].size());
        check(letters.size() == s.WordText[k].size(), "a word's two forms have one length");
        check(length >= 1 && length <= 14, "a word has 1 to 14 letters");
        check(s.WordDown[k] <= 1, "a word runs across or down");
        check(s.WordRecord[k] >= 1 && s.WordRecord[k] <= wordFileRecords, "a word has a record");
        check(std::count(s.WordRecord.begin(), s.WordRecord.end(), s.WordRecord[k]) == 1,
              "a record gives one word");
        if (k == 0) {
            check(s.WordDown[0] == 0 && s.WordRow[0] == 15 && s.WordColumn[0] == 4 && length >= 6 &&
                      s.WordRecord[0] < wordFileRecords,
                  "word 0 lies across row 15 from column 4");
        } else {
            check(s.WordRow[k] >= 2 && s.WordRow[k] <= 20 && s.WordColumn[k] >= 3 &&
                      s.WordColumn[k] <= 16,
                  "a word starts in rows 2 to 20, columns 3 to 16");
        }
        const Cell before = cellOf(s, k, -1);
        const Cell after = cellOf(s, k, length);
        check(onBoard(before) && onBoard(after), "a word's boundary marks lie on the board");
        bool crosses = false;
        for (int m = 0; m < length; ++m) {
            const Cell c = cellOf(s, k, m);
            const std::uint8_t under = laid[c.row][c.column];
            const auto letter = static_cast<std::uint8_t>(letters[m]);
            check(under == blankCell || under == letter, "a word agrees with what it crosses");
            crosses = crosses || under != blankCell;
        }
        if (k > 0) {
            check(crosses, "a word crosses an earlier one");
            check(laid[before.row][before.column] == blankCell &&
                      laid[after.row][after.column] == blankCell,
                  "a word neither touches nor overlaps another end to end");
        }
        for (int m = 0; m < length; ++m) {
            const Cell c = cellOf(s, k, m);
            laid[c.row][c.column] = static_cast<std::uint8_t>(letters[m]);
        }
        laid[before.row][before.column] = boundaryMark;
        laid[after.row][after.column] = boundaryMark;
    }
    check(laid == s.SolutionGrid, "the grid holds the words of the table and nothing else");
    for (const auto& row : s.PlayerGrid) {
        check(std::all_of(row.begin(), row.end(),
                          [](std::uint8_t c) { return c == emptyPlayerCell; }),
              "the player's grid starts empty");
    }
}

// Every word typed from its answer as the keys give it; a word whose answer holds what no key
// types stays unsolved.
void play(Game& game) {
    GameState& s = game.state;
    for (int k = 0; k < wordCount; ++k) {
        auto digit = static_cast<std::int16_t>('0' + k);
        game.form1.Form_KeyPress(digit);
        const std::string answer = s.WordText[k];
        for (std::size_t m = 0; m <= answer.size() && s.SelectedWord == k; ++m) {
            const std::size_t at = s.TypedLetters.size();
            auto key = static_cast<std::int16_t>(
                at < answer.size() ? static_cast<std::uint8_t>(answer[at]) : 'A');
            game.form1.Form_KeyPress(key);
            if (game.form1.Timer1.enabled) {
                game.form1.Timer1_Timer();
            }
        }
        if (game.form2.loaded) {
            break;
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const int secondsToMidnight = input.ConsumeIntegral<std::uint8_t>();
    const Bytes records = input.ConsumeRemainingBytes<std::uint8_t>();
    if (records.empty()) {
        return 0;
    }
    Bytes file;
    file.reserve(fullLength);
    while (file.size() < fullLength) {
        const std::size_t n = std::min(records.size(), fullLength - file.size());
        file.insert(file.end(), records.begin(), records.begin() + static_cast<std::ptrdiff_t>(n));
    }
    fuzz::writeFile(wordFilePath(fuzz::programFolder()), file);
    std::filesystem::remove(fuzz::programFolder() / "game.sav");

    test::ScriptedDesktop desktop;
    test::DayClock clock;
    clock.timeOfDay = test::DayClock::secondsPerDay - secondsToMidnight;
    clock.step = 1.0;
    MersenneRandom random;
    Game game{desktop, clock, random, fuzz::blankPictures(), fuzz::programFolder()};
    game.start();
    game.form1.Command2_Click();

    check(fuzz::everyFileClosed(game.files), "the word file closed at the end");
    check(!game.form4.loaded, "the progress window gone");
    if (game.form1.Command2.visible) {
        check(desktop.messages.size() == 1, "a puzzle not made says why");
        if (desktop.messages[0].text.starts_with("Impossível Gerar Cruzada!")) {
            // The seed, the first word and then more than 99 seconds of attempts.
            check(clock.readings > 100, "the time limit strikes only once it has passed");
        }
        return 0;
    }
    check(desktop.messages.empty(), "a puzzle made says nothing");
    check(game.form1.enabled && game.form1.Timer1.enabled, "the board is ready to play");
    checkBoard(game.state);
    play(game);
    if (game.form2.loaded) {
        game.form2.editText1("Fuzz");
        game.form2.Command1_Click();
    }
    check(fuzz::everyFileClosed(game.files), "every file closed after the game");
    return 0;
}
