#include "core/Game.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace pq {

namespace {

constexpr std::array<std::uint8_t, wordCount> wordColours{1, 2, 4, 5, 6, 9, 10, 12, 13, 14};
constexpr std::int16_t firstWordRow = 15;
constexpr std::int16_t firstWordColumn = 4;
constexpr int timeLimitSeconds = 99;
constexpr double secondsPerDay = 86400.0;
// A draw that keeps missing looks at the clock this often, and yields at most this often.
constexpr int drawsBetweenLooks = 1000;
constexpr double secondsBetweenYields = 0.1;
constexpr std::string_view readError = "Erro ao ler o arquivo de palavras";
constexpr std::string_view notFound = "Arquivo de palavras não encontrado";

bool blanksOnly(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

MessageRequest failure(std::string text) {
    return {std::move(text), messageTitle, MessageButtons::Ok, MessageIcon::Critical, 1};
}

// The reason, then the word file's path on a line of its own.
MessageRequest wordFileFailure(std::string_view reason, const std::filesystem::path& path) {
    return failure(std::string(reason) + ":\r" + path.string());
}

bool placeable(const WordFileRecord& record) {
    return pq::placeable(record.trimmed(1).size(), record.trimmed(2).size());
}

// Why the game cannot play this word file, if it cannot.
std::optional<std::string_view> wordFileProblem(Game& game, const RecordFile& file) {
    const auto length = file.length();
    if (!length) {
        return readError;
    }
    if (*length < static_cast<std::uint64_t>(wordFileRecords) * WordFileRecord::size) {
        return "O arquivo de palavras tem menos de 500 registros";
    }
    WordFileReader reader(file);
    WordFileRecord record;
    const auto problem = findDrawProblem([&](std::int32_t n) -> std::optional<RecordLengths> {
        if (game.wordRecordReader(reader, n, record) != ReadStatus::Ok) {
            return std::nullopt;
        }
        return RecordLengths{record.trimmed(1).size(), record.trimmed(2).size()};
    });
    if (!problem) {
        return std::nullopt;
    }
    switch (*problem) {
    case DrawProblem::Unreadable:
        return readError;
    case DrawProblem::NoFirstWord:
        return "O arquivo de palavras não tem palavra de 6 a 14 letras entre os registros 1 a 499";
    case DrawProblem::NoShortWord:
        return "O arquivo de palavras não tem palavra de até 4 letras entre os registros 1 a 499";
    }
    return readError;
}

enum class Outcome { Placed, TimeLimit, Cancelled, ReadFailed, ProgramEnded };

// One run of the generator with its own working values: words are drawn at random from the
// word file, each record read by its number when it is needed.
class Generation {
public:
    Generation(Game& game, const RecordFile& file)
        : game_(game), state_(game.state), reader_(file) {}

    Outcome placeWords() {
        if (const auto outcome = placeFirstWord()) {
            return *outcome;
        }
        for (int k = 1; k < wordCount; ++k) {
            std::optional<Outcome> outcome;
            while (!outcome) {
                outcome = attempt(k);
            }
            if (*outcome != Outcome::Placed) {
                return *outcome;
            }
        }
        return Outcome::Placed;
    }

private:
    // A loop of draws that keeps missing: on a sound file none misses for long, but records that
    // change under the generator could make it miss for ever.
    struct Redraws {
        std::optional<double> mark;
        std::optional<double> lastYield;
        int misses = 0;
    };

    double draw() { return game_.random.next(); }

    // Records 1 to 499 with equal chances: the draw never reaches 500 and turns away 0.
    void drawRecord() {
        do {
            RecordNumber = static_cast<std::int16_t>(std::floor(draw() * RecordLimit));
        } while (RecordNumber < 1 || RecordNumber > RecordLimit);
    }

    bool readRecord() {
        return game_.wordRecordReader(reader_, RecordNumber, record_) == ReadStatus::Ok;
    }

    // Records read before a yield may have changed in it.
    void yieldToEvents() {
        reader_.drop();
        game_.desktop.yield();
    }

    // Seconds from mark to now; a reading past midnight has started again from 0.
    static double since(double mark, double now) {
        const double elapsed = now - mark;
        return elapsed < 0 ? elapsed + secondsPerDay : elapsed;
    }

    static int wholeSeconds(double mark, double now) {
        return static_cast<int>(std::floor(since(mark, now)));
    }

    // Every so many misses the loop reads the clock, which takes no random number, so the draws
    // stay those of a sound file: it gives up at the time limit and yields now and then, so that
    // a cancel is seen.
    std::optional<Outcome> missed(Redraws& loop) {
        if (++loop.misses % drawsBetweenLooks != 0) {
            return std::nullopt;
        }
        const double now = game_.clock.secondsSinceMidnight();
        const double mark = loop.mark.value_or(now);
        const double lastYield = loop.lastYield.value_or(now);
        loop.mark = mark;
        loop.lastYield = lastYield;
        if (wholeSeconds(mark, now) > timeLimitSeconds) {
            return Outcome::TimeLimit;
        }
        if (since(lastYield, now) >= secondsBetweenYields) {
            loop.lastYield = now;
            yieldToEvents();
            if (game_.ended()) {
                return Outcome::ProgramEnded;
            }
            if (state_.CancelRequested) {
                return Outcome::Cancelled;
            }
        }
        return std::nullopt;
    }

    // Nothing once word 0 lies in row 15.
    std::optional<Outcome> placeFirstWord() {
        Redraws redraws;
        for (;;) {
            drawRecord();
            if (!readRecord()) {
                return Outcome::ReadFailed;
            }
            state_.WordPending[0] = true;
            state_.WordText[0] = record_.trimmed(1);
            state_.WordLetters[0] = record_.trimmed(2);
            for (int set = 1; set <= 3; ++set) {
                state_.WordClues[0][set] = record_.trimmed(2 + set);
            }
            state_.WordRecord[0] = RecordNumber;
            state_.WordDown[0] = 0;
            state_.WordRow[0] = firstWordRow;
            state_.WordColumn[0] = firstWordColumn;
            if (fitsFirstWord(state_.WordText[0].size(), state_.WordLetters[0].size())) {
                break;
            }
            if (const auto outcome = missed(redraws)) {
                return outcome;
            }
        }
        auto& row = state_.SolutionGrid[firstWordRow];
        const std::string& letters = state_.WordLetters[0];
        for (std::size_t m = 0; m < letters.size(); ++m) {
            row[firstWordColumn + m] = static_cast<std::uint8_t>(letters[m]);
        }
        row[firstWordColumn - 1] = boundaryMark;
        row[firstWordColumn + state_.WordText[0].size()] = boundaryMark;
        TimeMark = game_.clock.secondsSinceMidnight() - 1.0;
        return std::nullopt;
    }

    // The cell `offset` cells from the start of word k along its direction.
    std::uint8_t& cell(int k, int offset) {
        const int row = state_.WordRow[k] + (Direction != 0 ? offset : 0);
        const int column = state_.WordColumn[k] + (Direction != 0 ? 0 : offset);
        return state_.SolutionGrid[row][column];
    }

    // One try of a direction and a start for word k: nothing when the generator should try
    // again with a new one.
    std::optional<Outcome> attempt(int k) {
        Direction = draw() > 0.5 ? 1 : 0;
        state_.WordRow[k] = static_cast<std::int16_t>(std::floor(draw() * 21));
        state_.WordColumn[k] = static_cast<std::int16_t>(std::floor(draw() * 17));
        if (state_.WordRow[k] < 2 || state_.WordColumn[k] < 3) {
            return std::nullopt;
        }
        ElapsedSeconds = wholeSeconds(TimeMark, game_.clock.secondsSinceMidnight());
        if (ElapsedSeconds > timeLimitSeconds) {
            return Outcome::TimeLimit;
        }
        yieldToEvents();
        // The program may have ended while it yielded: its files are closed and its windows gone.
        if (game_.ended()) {
            return Outcome::ProgramEnded;
        }
        game_.form4.ProgressBar1.value = ElapsedSeconds;
        if (state_.CancelRequested) {
            return Outcome::Cancelled;
        }

        const int free = Direction != 0 ? 25 - state_.WordRow[k] : 20 - state_.WordColumn[k];
        Room = std::min(static_cast<std::size_t>(free), longestWord);
        if (cell(k, -1) != blankCell) {
            return std::nullopt;
        }
        Pattern.clear();
        for (std::size_t i = 0; i < Room; ++i) {
            Pattern.push_back(static_cast<char>(cell(k, static_cast<int>(i))));
        }

        Redraws redraws{TimeMark, std::nullopt};
        for (;;) {
            drawRecord();
            if (!readRecord()) {
                return Outcome::ReadFailed;
            }
            if (record_.trimmed(1).size() <= Room) {
                break;
            }
            if (const auto outcome = missed(redraws)) {
                return outcome;
            }
        }
        Room = record_.trimmed(1).size();
        Pattern.resize(Room);
        if (blanksOnly(Pattern)) {
            return std::nullopt;
        }
        return scan(k);
    }

    bool inUse() const {
        const auto& records = state_.WordRecord;
        return std::find(records.begin(), records.end(), RecordNumber) != records.end();
    }

    // Upward from the record drawn, for one with the target length that agrees with the line.
    // Each shorter record lowers the target by one.
    std::optional<Outcome> scan(int k) {
        for (;; ++RecordNumber) {
            if (RecordNumber > RecordLimit) {
                return std::nullopt;
            }
            if (inUse()) {
                continue;
            }
            if (!readRecord()) {
                return Outcome::ReadFailed;
            }
            Candidate = record_.trimmed(2);
            if (Candidate.size() > Pattern.size()) {
                continue;
            }
            if (Candidate.size() < Pattern.size()) {
                --Room;
                if (Room == 0) {
                    return std::nullopt;
                }
                Pattern.resize(Room);
                if (blanksOnly(Pattern)) {
                    return std::nullopt;
                }
                continue;
            }
            // Most records of the target length fail the crossing test, which is the cheaper.
            if (crosses(k) && placeable(record_)) {
                accept(k);
                return Outcome::Placed;
            }
        }
    }

    bool crosses(int k) {
        const std::size_t length = Pattern.size();
        if (cell(k, static_cast<int>(length)) != blankCell) {
            return false;
        }
        for (std::size_t i = 0; i < length; ++i) {
            if (Pattern[i] != ' ' && Pattern[i] != Candidate[i]) {
                return false;
            }
        }
        return true;
    }

    void accept(int k) {
        state_.WordText[k] = record_.trimmed(1);
        state_.WordLetters[k] = Candidate;
        for (int set = 1; set <= 3; ++set) {
            state_.WordClues[k][set] = record_.trimmed(2 + set);
        }
        state_.WordPending[k] = true;
        state_.WordDown[k] = Direction;
        const int length = static_cast<int>(state_.WordText[k].size());
        for (int m = 0; m < length; ++m) {
            cell(k, m) = static_cast<std::uint8_t>(state_.WordLetters[k][m]);
        }
        cell(k, -1) = boundaryMark;
        cell(k, length) = boundaryMark;
        state_.WordRecord[k] = RecordNumber;
    }

    Game& game_;
    GameState& state_;
    WordFileReader reader_;

    const std::int16_t RecordLimit = wordFileRecords;
    std::int16_t RecordNumber = 0;
    std::uint8_t Direction = 0;
    std::size_t Room = 0;
    std::string Pattern;
    std::string Candidate;
    double TimeMark = 0.0;
    int ElapsedSeconds = 0;
    WordFileRecord record_;
};

} // namespace

void Game::GenerateCrossword() {
    state.WordColour = wordColours;
    random.seed(clock.secondsSinceMidnight());

    // Every way out but success closes the file and brings the main window back as it starts.
    auto backToStart = [this](const std::optional<MessageRequest>& message) {
        if (message) {
            desktop.messageBox(*message);
        }
        files.close(state.FileNumber);
        unload(form4);
        reload(form1);
    };

    const std::filesystem::path path = wordFilePath(programFolder);
    state.FileNumber = files.freeFile();
    if (!files.open(state.FileNumber, path, WordFileRecord::size, RecordFile::Access::Read)) {
        // A folder or a pipe of that name is no word file either.
        std::error_code error;
        const bool missing = !std::filesystem::is_regular_file(path, error);
        backToStart(wordFileFailure(missing ? notFound : readError, path));
        return;
    }
    const RecordFile& file = *files.file(state.FileNumber);
    if (const auto problem = wordFileProblem(*this, file)) {
        backToStart(wordFileFailure(*problem, path));
        return;
    }

    load(form4);
    form1.enabled = false;
    state.CancelRequested = false;
    show(form4);
    form1.surface.boxOutline(500, 460, 601, 470, colour::black);
    form1.surface.fillBox(501, 461, 600, 469, colour::white);
    state.clearGrids();

    switch (Generation(*this, file).placeWords()) {
    case Outcome::Placed:
        break;
    case Outcome::TimeLimit:
        backToStart(failure("Impossível Gerar Cruzada!\r\rTente Novamente."));
        return;
    case Outcome::Cancelled:
        backToStart(std::nullopt);
        return;
    case Outcome::ReadFailed:
        backToStart(wordFileFailure(readError, path));
        return;
    case Outcome::ProgramEnded:
        return;
    }

    form1.surface.setPersistentDrawing(true);
    form1.Command2.visible = false;
    form4.ProgressBar1.value = 100;
    Surface& board = form1.boardImage;
    walkBoard([&board](std::int16_t c, std::int16_t r) {
        board.boxOutline(16 * c + 10, 16 * r + 45, 16 * c + 26, 16 * r + 61, colour::black);
        board.fillBox(16 * c + 11, 16 * r + 46, 16 * c + 25, 16 * r + 60, colour::white);
    });
    for (int k = 0; k < wordCount; ++k) {
        state.CursorColumn = state.WordColumn[k];
        state.CursorRow = state.WordRow[k];
        const int c = state.CursorColumn;
        const int r = state.CursorRow;
        Label& label = form1.Label1[k];
        const std::string digit(1, static_cast<char>('0' + k));
        if (state.WordDown[k] != 0) {
            label.left = 16 * c + 11;
            label.top = 16 * r + 29;
            label.caption = " " + digit;
            board.boxOutline(16 * c + 11, 16 * r + 41, 16 * c + 25, 16 * r + 44, colour::lightGrey);
            board.fillBox(16 * c + 12, 16 * r + 42, 16 * c + 24, 16 * r + 43, state.WordColour[k]);
        } else {
            label.left = 16 * c - 2;
            label.top = 16 * r + 47;
            label.caption = digit;
            board.boxOutline(16 * c + 6, 16 * r + 46, 16 * c + 9, 16 * r + 60, colour::lightGrey);
            board.fillBox(16 * c + 7, 16 * r + 47, 16 * c + 8, 16 * r + 59, state.WordColour[k]);
        }
    }
    CopyBoardImage();
    files.close(state.FileNumber);
    for (int k = 0; k < wordCount; ++k) {
        form1.Label1[k].enabled = true;
        form1.Label2[k].bold = true;
        form1.Label1[k].bold = true;
    }
    form1.Image2.enabled = true;
    state.ClueSet = 0;
    state.CursorColumn = 0;
    state.CursorRow = 0;
    form1.enabled = true;
    form1.surface.setPersistentDrawing(false);
    form1.Timer1.enabled = true;
    unload(form4);
    state.StartTime = clock.secondsSinceMidnight();
    ShowClues();
}

} // namespace pq
