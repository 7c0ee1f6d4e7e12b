/*
 * Drives Form2, the window that shows the best time and takes the name of a player who beats it,
 * inside a whole Game with scripted desktop, clock and random source. A test usually puts a
 * game.sav in place, calls finish() with the minutes taken, edits the name through editText1 and
 * leaves by a button or by unloading the window. Results are read from the controls, the game
 * state, the messages the desktop collected and the raw bytes of game.sav. The helpers open
 * game.sav separately from the game, so they see what has reached the file even while the window
 * holds it open.
 */
#include "core/Game.h"
#include "support/Scripted.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

namespace pq {
namespace {

namespace fs = std::filesystem;

using test::ScriptedClock;
using test::ScriptedDesktop;
using test::ScriptedRandom;
using Bytes = std::vector<std::uint8_t>;

// Record 1 as game.sav holds it: the name's bytes padded with blanks to 32, then the minutes
// little-endian.
Bytes record(std::string_view name, std::int16_t minutes) {
    Bytes bytes(34, ' ');
    for (std::size_t i = 0; i < name.size(); ++i) {
        // A name of up to 32 bytes is expected. Bytes 33 and 34 of a longer one would be
        // overwritten by the minutes, and at() throws beyond that.
        bytes.at(i) = static_cast<std::uint8_t>(name[i]);
    }
    // Going through the unsigned type keeps negative minutes in two's complement: -5 becomes
    // 0xFFFB and is stored as FB FF.
    const auto value = static_cast<std::uint16_t>(minutes);
    bytes[32] = static_cast<std::uint8_t>(value & 0xFF);
    bytes[33] = static_cast<std::uint8_t>(value >> 8);
    return bytes;
}

Bytes operator+(Bytes head, const Bytes& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// The record a game starts with when the file holds none: 499 minutes beat it, 500 do not.
const Bytes defaultRecord = record("Varlindo", 500);

std::string padded(std::string name) {
    // Counts bytes, not characters. "José" takes five bytes in UTF-8 and would get one blank too
    // few, so that case adds its 28 blanks itself.
    name.resize(32, ' ');
    return name;
}

// Makes every write to a regular file fail, as a full disk does, for as long as it lives.
class WritesFail {
public:
    WritesFail() {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // A write over the size limit raises SIGXFSZ, which ends the process by default. With the
        // signal ignored the write just returns an error, so this has to come before the limit is
        // set.
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit none = saved_;
        // Lowering the soft limit alone leaves the hard limit in place, so the destructor can
        // raise it again without special rights.
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~WritesFail() {
        // The limit goes back first, so no write can meet the old signal handler while the limit
        // is still 0.
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, signal_);
    }
    // A copy would put the saved limit and handler back a second time, possibly in the middle of
    // another object's life.
    WritesFail(const WritesFail&) = delete;
    WritesFail& operator=(const WritesFail&) = delete;

private:
    rlimit saved_{};
    void (*signal_)(int) = nullptr;
};

class RecordTime : public ::testing::Test {
protected:
    // Members are built in the order they are declared: the folder and the scripted parts must
    // exist before the game that is given them, and form refers into game.
    test::TemporaryFolder folder;
    ScriptedDesktop desktop;
    ScriptedClock clock;
    ScriptedRandom random;
    Game game{desktop, clock, random, {}, folder.path};
    Form2& form{game.form2};

    void SetUp() override { game.start(); }

    fs::path savePath() const { return folder.path / "game.sav"; }

    void writeFile(const Bytes& bytes) {
        std::ofstream(savePath(), std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }

    Bytes fileBytes() const {
        std::ifstream in(savePath(), std::ios::binary);
        // A missing file gives no bytes, the same as an empty one.
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }

    // The end of a game as the finish leaves it.
    void finish(std::int16_t minutes) {
        // Set before the window loads, because the window compares these minutes with the stored
        // record.
        game.state.MinutesTaken = minutes;
        game.load(form);
        game.show(form);
    }

    // Types the text a character at a time, as the player does.
    void type(const std::string& text) {
        // Starts from what the box already holds, so typing "Bo" and later "b" gives "Bob". The
        // text is split by bytes and therefore has to be ASCII: an accented letter would arrive
        // first as half a UTF-8 sequence. Tests with accents hand the whole text to editText1.
        std::string typed = form.Text1.text;
        for (const char c : text) {
            typed += c;
            ASSERT_TRUE(form.editText1(typed)) << typed;
        }
    }

    void expectButtons(bool enabled) {
        EXPECT_EQ(form.Command1.enabled, enabled);
        EXPECT_EQ(form.Command2.enabled, enabled);
    }

    bool fileOpen() { return game.files.file(game.state.FileNumber) != nullptr; }
};

TEST_F(RecordTime, LoadsOverADisabledMainWindowWithTheNameBoxReadOnlyUntilBeaten) {
    // Takes the lowest free file number before the window opens, so the window has to find another
    // for game.sav.
    const std::int16_t taken = game.files.freeFile();
    ASSERT_TRUE(game.files.open(taken, "/proc/self/exe", 1, RecordFile::Access::Read));
    finish(500);

    EXPECT_TRUE(form.loaded);
    EXPECT_TRUE(form.visible);
    EXPECT_EQ(desktop.shown.back(), &form);
    EXPECT_FALSE(game.form1.enabled);
    EXPECT_TRUE(form.Text1.bold);
    EXPECT_TRUE(form.Text2.bold);
    EXPECT_TRUE(form.Label3.bold);
    EXPECT_TRUE(form.Text1.readOnly);
    EXPECT_TRUE(form.Text2.readOnly);
    EXPECT_EQ(form.Text1.maxLength, 32u);
    EXPECT_NE(game.state.FileNumber, taken);
    EXPECT_TRUE(fileOpen()) << "open while the window is up";
    EXPECT_TRUE(desktop.messages.empty());
}

// The state of game.sav before the window opens, the minutes of the game just finished, and the
// exact bytes expected while the window is up.
struct FileCase {
    const char* name;
    std::optional<Bytes> before; // none: no file
    std::int16_t minutes;
    Bytes after;
};

class RecordFileOnOpening : public RecordTime, public ::testing::WithParamInterface<FileCase> {};

TEST_P(RecordFileOnOpening, HoldsARecordAndNothingElseChanges) {
    if (GetParam().before) {
        writeFile(*GetParam().before);
    }
    finish(GetParam().minutes);
    EXPECT_EQ(fileBytes(), GetParam().after);
    EXPECT_TRUE(desktop.messages.empty());
}

// Fewer than 34 bytes count as no record and are replaced by the default: 33 bytes of X leave no
// trace. The default is written even when 499 minutes beat it, since the new name waits for a
// keystroke. Bytes after the first 34 are not touched.
INSTANTIATE_TEST_SUITE_P(
    Files, RecordFileOnOpening,
    ::testing::Values(
        FileCase{"MissingIsCreatedWithTheDefault", std::nullopt, 600, defaultRecord},
        FileCase{"MissingBeatenIsCreatedWithTheDefault", std::nullopt, 499, defaultRecord},
        FileCase{"Empty", Bytes{}, 600, defaultRecord},
        FileCase{"OneByteHoldsNoRecord", Bytes{'X'}, 600, defaultRecord},
        FileCase{"ThirtyThreeBytesHoldNoRecord", Bytes(33, 'X'), 600, defaultRecord},
        FileCase{"StandingIsOnlyRead", record("Ana", 7), 9, record("Ana", 7)},
        FileCase{"BeatenIsNotWrittenBeforeAKeystroke", record("Ana", 7), 3, record("Ana", 7)},
        FileCase{"TailIsLeftAlone", record("Ana", 7) + Bytes{1, 2, 3, 4, 5}, 9,
                 record("Ana", 7) + Bytes{1, 2, 3, 4, 5}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecordTime, DefaultMinutesAreStoredLittleEndian) {
    finish(600);
    const Bytes bytes = fileBytes();
    ASSERT_EQ(bytes.size(), 34u);
    // Spelled out by hand because the other tests build their expected bytes with record(), and an
    // error in that helper could hide there: 500 is 0x01F4, low byte first.
    EXPECT_EQ(bytes[32], 0xF4);
    EXPECT_EQ(bytes[33], 0x01);
}

// The beaten flag settles whether the name box takes typing, whether the buttons start disabled
// and whether a keystroke reaches the file.
struct FaceCase {
    const char* name;
    Bytes stored;
    std::int16_t minutes;
    bool beaten;
    std::string text1;
    std::string text2;
    std::string label3;
};

class Face : public RecordTime, public ::testing::WithParamInterface<FaceCase> {};

TEST_P(Face, ShowsTheRecordOrAsksForAName) {
    const FaceCase& c = GetParam();
    writeFile(c.stored);
    finish(c.minutes);

    EXPECT_EQ(form.Text1.text, c.text1);
    EXPECT_EQ(form.Text1.readOnly, !c.beaten);
    EXPECT_EQ(form.Text2.text, c.text2);
    EXPECT_EQ(form.Label3.caption, c.label3);
    // With a standing record there is nothing to enter and the buttons work at once; after a
    // beaten one they wait for a name.
    expectButtons(!c.beaten);
    EXPECT_EQ(fileBytes(), c.stored);
    EXPECT_EQ(form.editText1(form.Text1.text + "x"), c.beaten) << "typing into a standing name";
    // A beaten record shows an empty box, so the added letter makes the name "x". With a standing
    // record the edit is refused and the file keeps its bytes.
    EXPECT_EQ(fileBytes(), c.beaten ? record("x", c.minutes) : c.stored);
}

const std::string congratulation = "Meus Parabéns!!!  Digite seu nome.";

// A record is beaten by fewer minutes, not by equal ones: 499 beats 500 and 0 beats 1, but 0 does
// not beat -5. Text2 shows the better time, the new one if the record fell. The caption uses
// "minuto" for 0 and 1 and "minutos" from 2 on.
INSTANTIATE_TEST_SUITE_P(
    Records, Face,
    ::testing::Values(
        FaceCase{"DefaultBeatenByOneMinute", defaultRecord, 499, true, "", "499", congratulation},
        FaceCase{"EqualMinutesDoNotBeatIt", defaultRecord, 500, false, padded("Varlindo"), "500",
                 "Seu tempo: 500 minutos!"},
        FaceCase{"ZeroMinutes", record("Ana", 0), 0, false, padded("Ana"), "0",
                 "Seu tempo: 0 minuto!"},
        FaceCase{"OneMinute", record("Ana", 1), 1, false, padded("Ana"), "1",
                 "Seu tempo: 1 minuto!"},
        FaceCase{"TwoMinutes", record("Ana", 1), 2, false, padded("Ana"), "1",
                 "Seu tempo: 2 minutos!"},
        FaceCase{"NothingBeatsANegativeRecord", record("Ana", -5), 0, false, padded("Ana"), "-5",
                 "Seu tempo: 0 minuto!"},
        FaceCase{"ZeroMinutesBeatOne", record("Ana", 1), 0, true, "", "0", congratulation},
        FaceCase{"AccentedNameFromWindows1252", record("Jos\xE9", 10), 12, false,
                 "José" + std::string(28, ' '), "10", "Seu tempo: 12 minutos!"},
        FaceCase{"FullNameWithNoBlanks", record(std::string(32, 'Z'), 10), 12, false,
                 std::string(32, 'Z'), "10", "Seu tempo: 12 minutos!"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecordTime, EachKeystrokeWritesTheNameWithTheNewMinutes) {
    const Bytes tail = {9, 9};
    writeFile(record("Ana", 7) + tail);
    finish(3);
    expectButtons(false);

    const std::vector<std::string> edits = {"A", "AB", "ABC"};
    for (const std::string& text : edits) {
        ASSERT_TRUE(form.editText1(text));
        // Each edit rewrites the whole 34-byte record, blanks included, and the two bytes behind
        // it must survive every time.
        EXPECT_EQ(fileBytes(), record(text, 3) + tail) << text;
        expectButtons(true);
    }
    EXPECT_EQ(game.state.CurrentRecord.RecordMinutes, 3);
    // HolderName is read with an explicit length of 32, as the blanks belong to it and no
    // terminator is relied on.
    EXPECT_EQ(std::string(game.state.CurrentRecord.HolderName.data(), 32), padded("ABC"));
}

TEST_F(RecordTime, ErasingTheNameWritesBlanksAndDisablesTheButtons) {
    finish(42);
    type("Bo");
    ASSERT_TRUE(form.editText1("B"));
    // An empty box is still written: the file gets 32 blanks with the new minutes, not the last
    // name typed.
    ASSERT_TRUE(form.editText1(""));
    EXPECT_EQ(fileBytes(), record("", 42));
    expectButtons(false);
    type("C");
    EXPECT_EQ(fileBytes(), record("C", 42));
    expectButtons(true);
}

struct NameCase {
    const char* name;
    std::string typed; // UTF-8
    Bytes stored;
};

class TypedName : public RecordTime, public ::testing::WithParamInterface<NameCase> {};

TEST_P(TypedName, IsStoredAsTypedAndEnablesTheButtons) {
    finish(42);
    ASSERT_TRUE(form.editText1(GetParam().typed));
    EXPECT_EQ(fileBytes(), GetParam().stored);
    EXPECT_EQ(form.Text1.text, GetParam().typed);
    expectButtons(true);
}

// Three blanks leave the same bytes in the file as an empty box, yet they enable the buttons,
// because the typed text is not empty. The euro sign is three bytes in UTF-8 and one, 0x80, in the
// file. Thirty-two accented letters take 64 bytes in UTF-8 and still fit, since the limit counts
// characters.
INSTANTIATE_TEST_SUITE_P(Names, TypedName,
                         ::testing::Values(NameCase{"BlanksOnly", "   ", record("", 42)},
                                           NameCase{"LeadingBlanks", "  Zé", record("  Z\xE9", 42)},
                                           NameCase{"Accented", "José", record("Jos\xE9", 42)},
                                           NameCase{"EuroSignOfWindows1252", "€",
                                                    record("\x80", 42)},
                                           NameCase{"ThirtyTwoAccentedLetters",
                                                    [] {
                                                        std::string s;
                                                        for (int i = 0; i < 32; ++i) {
                                                            s += "é";
                                                        }
                                                        return s;
                                                    }(),
                                                    record(std::string(32, '\xE9'), 42)}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RefusedCase {
    const char* name;
    std::string edit; // UTF-8, appended to "Ana"
};

class RefusedEdit : public RecordTime, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedEdit, LeavesTheBoxAndTheFileAsTheyWere) {
    finish(42);
    type("Ana");
    const Bytes before = fileBytes();
    EXPECT_FALSE(form.editText1("Ana" + GetParam().edit));
    EXPECT_EQ(form.Text1.text, "Ana");
    EXPECT_EQ(fileBytes(), before);
}

// Each edit holds something Windows-1252 has no byte for, or is not valid UTF-8. The decomposed
// accent is an "e" followed by a separate combining mark: the "e" alone could be stored, but the
// edit is refused as a whole.
INSTANTIATE_TEST_SUITE_P(Edits, RefusedEdit,
                         ::testing::Values(RefusedCase{"GreekLetter", "Ω"},
                                           RefusedCase{"Emoji", "😀"},
                                           RefusedCase{"DecomposedAccent", "e\xCC\x81"},
                                           RefusedCase{"MalformedUtf8", "\xFF"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecordTime, TheThirtySecondCharacterIsTakenAndTheThirtyThirdRefused) {
    finish(42);
    type(std::string(32, 'a'));
    EXPECT_EQ(fileBytes(), record(std::string(32, 'a'), 42));
    EXPECT_FALSE(form.editText1(std::string(33, 'a')));
    EXPECT_EQ(form.Text1.text, std::string(32, 'a'));
}

TEST_F(RecordTime, TheNextShowingReadsTheFileAfresh) {
    finish(7);
    type("Ana");
    form.Command1_Click();
    const Bytes tail = {'t'};
    // Puts a byte behind the record while the window is closed; the second showing must leave it
    // there.
    writeFile(fileBytes() + tail);
    // 7 minutes do not beat the 7 just stored, so the name now comes from the file, padded to 32.
    finish(7);
    EXPECT_EQ(form.Text1.text, padded("Ana"));
    EXPECT_EQ(form.Text2.text, "7");
    EXPECT_EQ(form.Label3.caption, "Seu tempo: 7 minutos!");
    EXPECT_EQ(fileBytes(), record("Ana", 7) + tail);
}

TEST_F(RecordTime, ContinueLeavesAFreshMainWindowOverThePictureShow) {
    finish(5);
    type("Ana");
    const std::uint32_t instance = game.form1.instance;
    // A hidden button and a selected word stand for a game in progress; a fresh main window must
    // have reset both.
    game.form1.Command2.visible = false;
    game.state.SelectedWord = 3;

    form.Command1_Click();

    EXPECT_FALSE(form.loaded);
    EXPECT_FALSE(form.visible);
    EXPECT_FALSE(fileOpen());
    EXPECT_EQ(game.form1.instance, instance + 2) << "reloaded twice";
    EXPECT_TRUE(game.form1.loaded);
    EXPECT_TRUE(game.form1.visible);
    EXPECT_TRUE(game.form1.enabled);
    EXPECT_TRUE(game.form1.Command2.visible);
    EXPECT_EQ(game.state.SelectedWord, noWordSelected);
    EXPECT_TRUE(game.form5.visible);
    EXPECT_EQ(desktop.shown.back(), &game.form1);
    // The picture show comes up just before the main window, which therefore lies on top.
    EXPECT_EQ(desktop.shown.end()[-2], &game.form5);
    EXPECT_FALSE(game.ended());
    EXPECT_EQ(fileBytes(), record("Ana", 5));
}

TEST_F(RecordTime, ClosingTheWindowReloadsTheMainWindowOnceAndClosesTheFile) {
    finish(5);
    type("Bia");
    const std::uint32_t instance = game.form1.instance;

    game.unload(form);

    EXPECT_FALSE(form.loaded);
    EXPECT_FALSE(fileOpen());
    // One reload here against two for Command1_Click; what the player sees afterwards is the same.
    EXPECT_EQ(game.form1.instance, instance + 1);
    EXPECT_TRUE(game.form1.visible);
    EXPECT_TRUE(game.form1.enabled);
    EXPECT_TRUE(game.form5.visible);
    EXPECT_EQ(desktop.shown.back(), &game.form1);
    EXPECT_EQ(fileBytes(), record("Bia", 5));
}

TEST_F(RecordTime, QuitEndsTheProgramWithoutThePictureShow) {
    finish(600);
    const std::uint32_t instance = game.form1.instance;
    const std::size_t shown = desktop.shown.size();

    form.Command2_Click();

    EXPECT_TRUE(game.ended());
    EXPECT_TRUE(desktop.ended);
    EXPECT_FALSE(fileOpen());
    EXPECT_EQ(game.form1.instance, instance) << "no unload on the way out";
    EXPECT_FALSE(game.form5.loaded);
    EXPECT_EQ(desktop.shown.size(), shown);
}

void expectWarning(const MessageRequest& m, const fs::path& path) {
    EXPECT_EQ(m.text, "Não foi possível ler ou gravar o melhor tempo:\r" + path.string());
    EXPECT_EQ(m.title, "Varlindo");
    EXPECT_EQ(m.buttons, MessageButtons::Ok);
    EXPECT_EQ(m.icon, MessageIcon::Exclamation);
}

// A way to make game.sav unusable: prepare puts something at its path, and writesFail asks for the
// size limit as well.
struct BrokenCase {
    const char* name;
    std::function<void(const fs::path&)> prepare;
    bool writesFail;
};

class BrokenRecordFile : public RecordTime, public ::testing::WithParamInterface<BrokenCase> {
protected:
    // The game has already started when the path is spoiled, so the trouble is first met when the
    // window loads.
    void SetUp() override {
        RecordTime::SetUp();
        GetParam().prepare(savePath());
        if (GetParam().writesFail) {
            writesFail_.emplace();
        }
    }
    // The limit and the signal handler belong to the whole process and would spoil later tests if
    // they outlived this one.
    void TearDown() override { writesFail_.reset(); }

    std::optional<WritesFail> writesFail_;
};

TEST_P(BrokenRecordFile, WarnsOnceAndTheGameGoesOnWithTheDefault) {
    finish(499);
    ASSERT_EQ(desktop.messages.size(), 1u);
    expectWarning(desktop.messages[0], savePath());
    EXPECT_TRUE(form.visible);
    // The state still holds the default after the beaten game, because the new minutes go in with
    // the first keystroke.
    EXPECT_EQ(game.state.CurrentRecord.RecordMinutes, 500);
    EXPECT_EQ(std::string(game.state.CurrentRecord.HolderName.data(), 32), padded("Varlindo"));
    EXPECT_FALSE(form.Text1.readOnly) << "499 beats the default";
    EXPECT_EQ(form.Label3.caption, congratulation);

    // These writes fail too, but the buttons come on all the same, so the player can go on.
    type("Ana");
    expectButtons(true);
    EXPECT_EQ(desktop.messages.size(), 1u) << "not at every keystroke";

    form.Command1_Click();
    EXPECT_FALSE(form.loaded);
    EXPECT_TRUE(game.form1.visible);
    EXPECT_TRUE(game.form1.enabled);

    // The name typed before was not stored and is gone with its window. The new showing falls back
    // to the default again, which 600 minutes do not beat.
    finish(600);
    ASSERT_EQ(desktop.messages.size(), 2u) << "once per showing";
    EXPECT_EQ(form.Text1.text, padded("Varlindo"));
    EXPECT_EQ(form.Text2.text, "500");
    expectButtons(true);
    form.Command2_Click();
    EXPECT_TRUE(game.ended());
}

// In the last case nothing is at the path: the default record for the new file is what cannot be
// written.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenRecordFile,
    ::testing::Values(
        BrokenCase{"FolderInItsPlace", [](const fs::path& p) { fs::create_directory(p); }, false},
        BrokenCase{"Fifo", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0666), 0); }, false},
        BrokenCase{"CannotBeWritten", [](const fs::path&) {}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecordTime, FailedKeystrokeWriteWarnsOnceAndTheNextWriteTriesAgain) {
    writeFile(record("Ana", 7));
    finish(3);
    {
        // Lives until the end of this block, so both letters of "Bo" fail to be written and the
        // "b" below succeeds.
        WritesFail full;
        type("Bo");
        EXPECT_EQ(fileBytes(), record("Ana", 7));
    }
    ASSERT_EQ(desktop.messages.size(), 1u);
    expectWarning(desktop.messages[0], savePath());
    expectButtons(true);
    type("b");
    // A single successful write is enough to catch up, as it carries the whole name and not just
    // the last letter.
    EXPECT_EQ(fileBytes(), record("Bob", 3));
    EXPECT_EQ(desktop.messages.size(), 1u);
}

} // namespace
} // namespace pq
