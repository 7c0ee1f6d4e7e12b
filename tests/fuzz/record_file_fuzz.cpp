// game.sav read when the record-time window opens and rewritten at every edit of the name, from
// whatever the file held before: absent, any bytes, or a folder of that name. The input gives
// what lies there, the minutes of the game just finished, the player's edits and how the window
// is left; the next game must then read back the record that was kept.

#include "FuzzSupport.h"

#include "core/Encoding.h"
#include "support/Scripted.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <optional>
#include <string>

namespace {

using namespace pq;
using fuzz::Bytes;
using fuzz::check;

namespace fs = std::filesystem;

// LLVMFuzzerTestOneInput casts a number from 0 to 2 straight to this type, so a further value
// needs that range widened as well.
enum class Lies { Nothing, File, Folder };

constexpr std::size_t recordLength = 34;

// The name is padded with blanks to 32 bytes, or cut there, and the minutes follow with the low
// byte first: 500 is 0x01F4, so the record ends in F4 01.
Bytes encode(std::string_view name, std::int16_t minutes) {
    Bytes bytes(name.begin(), name.end());
    bytes.resize(32, ' ');
    const auto value = static_cast<std::uint16_t>(minutes);
    bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
    return bytes;
}

Bytes encode(const RecordEntry& entry) {
    return encode(std::string_view(entry.HolderName.data(), entry.HolderName.size()),
                  entry.RecordMinutes);
}

// The record must have at least 34 bytes. A high byte of 0x80 or more gives a negative time, which
// no game can beat: FF FF reads as -1.
std::int16_t minutesOf(const Bytes& record) {
    return static_cast<std::int16_t>(record[32] | record[33] << 8);
}

const Bytes defaultRecord = encode("Varlindo", 500);

// The game is built from the desktop, clock and random source, so they are declared before it:
// members are made in this order and destroyed in reverse.
struct RecordWindow {
    test::ScriptedDesktop desktop;
    test::ScriptedClock clock;
    test::ScriptedRandom random;
    Game game{desktop, clock, random, fuzz::blankPictures(), fuzz::programFolder()};

    // The minutes are set before the window is shown, because opening it already decides whether
    // they beat the record.
    explicit RecordWindow(std::int16_t minutes) {
        game.start();
        game.state.MinutesTaken = minutes;
        game.show(game.form2);
    }

    int warnings() const {
        return static_cast<int>(std::count_if(
            desktop.messages.begin(), desktop.messages.end(),
            [](const MessageRequest& m) { return m.icon == MessageIcon::Exclamation; }));
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const auto lies = static_cast<Lies>(input.ConsumeIntegralInRange(0, 2));
    const auto minutes = input.ConsumeIntegralInRange<std::int16_t>(0, 1439);
    const std::string before = input.ConsumeRandomLengthString(100);

    const fs::path path = fuzz::programFolder() / "game.sav";
    // The program folder is shared by all inputs of a run, so a file or folder left by the one
    // before has to go first.
    fs::remove_all(path);
    if (lies == Lies::File) {
        fuzz::writeFile(path, Bytes(before.begin(), before.end()));
    } else if (lies == Lies::Folder) {
        fs::create_directory(path);
    }
    const Bytes initial = lies == Lies::File ? Bytes(before.begin(), before.end()) : Bytes{};

    RecordWindow window(minutes);
    Form2& form2 = window.game.form2;
    const RecordEntry& entry = window.game.state.CurrentRecord;
    // What the file now holds, or nothing when it can't be written.
    std::optional<Bytes> saved;
    // A file of 10 bytes is expected to become the 34 of the default record; one of 50 stays as it
    // is, with the 16 bytes after the record.
    if (lies != Lies::Folder) {
        saved = initial.size() >= recordLength ? initial : defaultRecord;
    }
    const Bytes standing =
        saved ? Bytes(saved->begin(), saved->begin() + recordLength) : defaultRecord;
    check(encode(entry) == standing, "the record read is the one the file holds");
    check(window.warnings() == (lies == Lies::Folder ? 1 : 0), "a warning for a folder only");
    if (saved) {
        check(fuzz::readFile(path) == *saved, "opening writes only over a short file");
    }
    // An equal time is no best: 500 against 500 leaves the box read-only. This is settled before
    // the edits, which put the new minutes into the record itself.
    const bool best = minutes < minutesOf(standing);
    check(form2.Text1.readOnly == !best, "a name to type only for a best time");
    // A standing name is compared at its full 32 bytes, trailing blanks included.
    check(form2.Text1.text ==
              (best ? std::string() : cp1252ToUtf8(std::string_view(entry.HolderName.data(), 32))),
          "the name box shows the standing name");

    // Each pass takes at least one byte, so the loop ends. If an edit takes the last one too, the
    // choice of how to leave falls to 0.
    while (input.remaining_bytes() > 1) {
        const std::string edit = input.ConsumeRandomLengthString(40);
        const std::string shown = form2.Text1.text;
        const bool taken = form2.editText1(edit);
        // The limit counts converted bytes, not UTF-8 ones: "José" is five bytes typed but four
        // saved. Text that can't be converted must be refused.
        const std::optional<std::string> bytes = utf8ToCp1252(edit);
        check(taken == (best && bytes && bytes->size() <= Form2::nameLength),
              "an edit is taken when the box can show and save exactly that");
        check(form2.Text1.text == (taken ? edit : shown), "a refused edit leaves the box");
        // An edit equal to the text on show changes nothing in the file. So an empty edit of a box
        // still empty keeps the old record, while clearing "Ana" saves 32 blanks with the new
        // minutes.
        if (taken && edit != shown && saved) {
            const Bytes record = encode(*bytes, minutes);
            std::copy(record.begin(), record.end(), saved->begin());
        }
        if (best) {
            check(form2.Command1.enabled == !form2.Text1.text.empty(), "Continuar once named");
        }
        if (saved) {
            check(fuzz::readFile(path) == *saved, "each edit is saved over the record alone");
        }
        // With a folder in the file's place the warning came at opening, and later edits must not
        // repeat it.
        check(window.warnings() <= 1, "one warning while the window shows");
    }

    switch (input.ConsumeIntegralInRange(0, 2)) {
    case 0:
        if (form2.Command1.enabled) {
            form2.Command1_Click();
            check(!form2.loaded && window.game.form1.visible, "Continuar goes back to the board");
        }
        break;
    case 1:
        if (form2.Command2.enabled) {
            form2.Command2_Click();
            check(window.game.ended(), "Sair ends the program");
        }
        break;
    default:
        break;
    }
    // This closes the window when no button was chosen or the chosen one was disabled; after
    // Continuar it is called on a window already unloaded.
    if (!window.game.ended()) {
        window.game.unload(form2);
    }
    check(fuzz::everyFileClosed(window.game.files), "game.sav closed");

    if (saved) {
        // A game too slow for any record reads back what was kept.
        RecordWindow next(1439);
        check(encode(next.game.state.CurrentRecord) ==
                  Bytes(saved->begin(), saved->begin() + recordLength),
              "the next game reads back the record kept");
        // Fuzzed bytes can hold a time above 1439, such as 2000; then even this game is a best and
        // the box is open for typing.
        check(next.game.form2.Text1.readOnly || minutesOf(*saved) > 1439, "no best time");
    }
    return 0;
}
