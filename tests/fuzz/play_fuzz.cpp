// Any sequence of what a player can do to the windows, from the first window to the end of the
// program: keys, the hidden Shift+Ctrl+Alt keys, clicks on the word numbers, the notepad's
// corner and the buttons, the blink timer, the record-time window and the close boxes. Only
// what the desktop lets through reaches a window: input to a window that is enabled and on
// show. The word file's answers are runs of A, so the player's A finishes any word. Whatever
// the order, a selected word keeps the cursor on one of its cells and every index stays on the
// board.

#include "FuzzSupport.h"

#include "core/SystemPlatform.h"
#include "core/WordFile.h"
#include "support/Scripted.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <string>

namespace {

using namespace pq;
using fuzz::Bytes;
using fuzz::check;

// One record of each length from 3 to 14, a run of A shown as Ã; the others fit nowhere.
Bytes wordFile() {
    Bytes file;
    for (int n = 1; n <= wordFileRecords; ++n) {
        const int length = n <= 12 ? n + 2 : 20;
        const std::string answer(static_cast<std::size_t>(length), n <= 12 ? 'A' : 'Z');
        const std::string board(static_cast<std::size_t>(length), n <= 12 ? '\xC7' : 'Z');
        std::string record;
        for (const std::string& field :
             {answer, board, std::string("PISTA"), std::string("OUTRA"), std::string("MAIS")}) {
            record += field;
            record.resize(record.size() + 32 - field.size(), ' ');
        }
        record.resize(WordFileRecord::size, ' ');
        file.insert(file.end(), record.begin(), record.end());
    }
    return file;
}

bool takesInput(const Form& form) {
    return form.loaded && form.visible && form.enabled;
}

// The cursor of a selected word rests on one of the word's cells.
void checkCursor(const GameState& s) {
    check(s.SelectedWord <= noWordSelected, "a selected word is one of the ten or none");
    check(s.CursorColumn >= 0 && s.CursorColumn < boardColumns && s.CursorRow >= 0 &&
              s.CursorRow < boardRows,
          "the cursor stays on the board");
    if (s.SelectedWord == noWordSelected) {
        return;
    }
    const int k = s.SelectedWord;
    const int along =
        s.WordDown[k] != 0 ? s.CursorRow - s.WordRow[k] : s.CursorColumn - s.WordColumn[k];
    const int across =
        s.WordDown[k] != 0 ? s.CursorColumn - s.WordColumn[k] : s.CursorRow - s.WordRow[k];
    check(across == 0 && along >= 0 && along < static_cast<int>(s.WordText[k].size()),
          "the cursor of a selected word lies on the word");
}

constexpr std::array<std::int16_t, 10> hiddenKeys{70, 49, 50, 51, 52, 53, 54, 55, 56, 57};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Bytes file = wordFile();
    fuzz::writeFile(wordFilePath(fuzz::programFolder()), file);
    std::filesystem::remove(fuzz::programFolder() / "game.sav");

    FuzzedDataProvider input(data, size);
    test::ScriptedDesktop desktop;
    test::DayClock clock;
    clock.timeOfDay = 86000.0;
    clock.step = 1.0;
    MersenneRandom random;
    Game game{desktop, clock, random, fuzz::blankPictures(), fuzz::programFolder()};
    game.start();

    Form1& form1 = game.form1;
    Form2& form2 = game.form2;
    while (input.remaining_bytes() > 0 && !game.ended()) {
        clock.advance(input.ConsumeIntegralInRange<int>(0, 120));
        switch (input.ConsumeIntegralInRange<int>(0, 11)) {
        case 0:
        case 1:
            if (takesInput(form1)) {
                auto key = static_cast<std::int16_t>(input.ConsumeIntegral<std::uint8_t>());
                form1.Form_KeyPress(key);
            }
            break;
        case 2:
            for (int n = input.ConsumeIntegralInRange<int>(1, 15); n > 0 && takesInput(form1);
                 --n) {
                std::int16_t key = 'a';
                form1.Form_KeyPress(key);
            }
            break;
        case 3:
            if (takesInput(form1)) {
                std::int16_t key = input.PickValueInArray(hiddenKeys);
                std::int16_t shift = 7;
                form1.Form_KeyDown(key, shift);
            }
            break;
        case 4: {
            const int k = input.ConsumeIntegralInRange<int>(0, wordCount - 1);
            if (takesInput(form1) && form1.Label1[k].enabled) {
                form1.Label1_Click(k);
            }
            break;
        }
        case 5:
            if (form1.loaded && form1.Timer1.enabled) {
                form1.Timer1_Timer();
            }
            break;
        case 6:
            if (takesInput(form1) && form1.Command2.visible && form1.Command2.enabled) {
                form1.Command2_Click();
            }
            break;
        case 7:
            desktop.answers.push_back(input.ConsumeBool() ? MessageAnswer::Yes : MessageAnswer::No);
            if (takesInput(form1) && form1.Command1.visible && form1.Command1.enabled) {
                form1.Command1_Click();
            }
            desktop.answers.clear();
            break;
        case 8:
            if (takesInput(form1) && form1.Image2.enabled) {
                form1.Image2_Click();
            }
            break;
        case 9:
            if (takesInput(form2)) {
                form2.editText1(input.ConsumeBool() ? "Ana" : "");
            }
            break;
        case 10:
            if (takesInput(form2)) {
                switch (input.ConsumeIntegralInRange<int>(0, 2)) {
                case 0:
                    if (form2.Command1.enabled) {
                        form2.Command1_Click();
                    }
                    break;
                case 1:
                    if (form2.Command2.enabled) {
                        form2.Command2_Click();
                    }
                    break;
                default:
                    game.unload(form2);
                    break;
                }
            }
            break;
        default:
            if (takesInput(form1)) {
                game.unload(form1);
            } else if (takesInput(game.form5)) {
                game.form5.Form_Click();
            }
            break;
        }
        checkCursor(game.state);
    }
    check(game.ended() || fuzz::everyFileClosed(game.files) || game.form2.loaded,
          "no file stays open between two inputs");
    return 0;
}
