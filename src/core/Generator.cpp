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
constexpr std::size_t firstWordShortest = 6;
constexpr std::size_t longestWord = 14;
// Across from column 16 only four cells are free, so a search from there ends only on a word
// this short.
constexpr std::size_t shortestRoom = 4;
constexpr int timeLimitSeconds = 99;
constexpr double secondsPerDay = 86400.0;
const char* const author = "Varlindo";
constexpr std::string_view readError = "Erro ao ler o arquivo de palavras";

bool blanksOnly(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

MessageRequest failure(std::string text) {
    return {std::move(text), author, MessageButtons::Ok, MessageIcon::Critical, 1};
}

// The reason, then the word file's path on a line of its own.
MessageRequest wordFileFailure(std::string_view reason, const std::filesystem::path& path) {
    return failure(std::string(reason) + ":\r" + path.string());
}

// A record is a word the board can take only when its answer and its board form have one
// length: the letters are written by the one and matched by the other.
bool sameLengths(const WordFileRecord& record) {
    return record.trimmed(1).size() == record.trimmed(2).size();
}

// Why the game cannot play this word file, if it cannot: the draws for word 0 and for the first
// record of a search repeat until a record fits, and only these records make them end. The
// check reads from both ends of records 1 to 499 and stops once it has found both kinds, so a
// list sorted by length shows them at once.
std::optional<std::string_view> wordFileProblem(Game& game, const RecordFile& file) {
    const auto length = file.length();
    if (!length) {
        return readError;
    }
    if (*length < static_cast<std::uint64_t>(wordFileRecords) * WordFileRecord::size) {
        return "O arquivo de palavras tem menos de 500 registros";
    }
    bool firstWordFound = false;
    bool shortWordFound = false;
    WordFileRecord record;
    std::int32_t low = 1;
    std::int32_t high = wordFileRecords - 1;
    while (low <= high && !(firstWordFound && shortWordFound)) {
        const bool fromBelow = low - 1 <= wordFileRecords - 1 - high;
        const std::int32_t number = fromBelow ? low++ : high--;
        if (game.wordRecordReader(file, number, record) != ReadStatus::Ok) {
            return readError;
        }
        const std::size_t answer = record.trimmed(1).size();
        firstWordFound = firstWordFound || (answer >= firstWordShortest && answer <= longestWord &&
                                            sameLengths(record));
        shortWordFound = shortWordFound || answer <= shortestRoom;
    }
    if (!firstWordFound) {
        return "O arquivo de palavras não tem palavra de 6 a 14 letras entre os registros 1 a 499";
    }
    if (!shortWordFound) {
        return "O arquivo de palavras não tem palavra de até 4 letras entre os registros 1 a 499";
    }
    return std::nullopt;
}

enum class Outcome { Placed, TimeLimit, Cancelled, ReadFailed, ProgramEnded };

// One run of the generator with its own working values: words are drawn at random from the
// word file, each record read from the file by its number when it is needed.
class Generation {
public:
    Generation(Game& game, const RecordFile& file) : game_(game), state_(game.state), file_(file) {}

    Outcome placeWords() {
        if (!placeFirstWord()) {
            return Outcome::ReadFailed;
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
    double draw() { return game_.random.next(); }

    // Records 1 to 499 with equal chances: the draw never reaches 500 and turns away 0.
    void drawRecord() {
        do {
            RecordNumber = static_cast<std::int16_t>(std::floor(draw() * RecordLimit));
        } while (RecordNumber < 1 || RecordNumber > RecordLimit);
    }

    bool readRecord() {
        return game_.wordRecordReader(file_, RecordNumber, record_) == ReadStatus::Ok;
    }

    bool placeFirstWord() {
        for (;;) {
            drawRecord();
            if (!readRecord()) {
                return false;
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
            const std::size_t length = state_.WordText[0].size();
            if (length >= firstWordShortest && length <= longestWord && sameLengths(record_)) {
                break;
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
        return true;
    }

    // The cell `offset` cells from the start of word k along its direction.
    std::uint8_t& cell(int k, int offset) {
        const int row = state_.WordRow[k] + (Direction != 0 ? offset : 0);
        const int column = state_.WordColumn[k] + (Direction != 0 ? 0 : offset);
        return state_.SolutionGrid[row][column];
    }

    // Seconds since TimeMark; a reading past midnight has started again from 0.
    int secondsElapsed() {
        double elapsed = game_.clock.secondsSinceMidnight() - TimeMark;
        if (elapsed < 0) {
            elapsed += secondsPerDay;
        }
        return static_cast<int>(std::floor(elapsed));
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
        ElapsedSeconds = secondsElapsed();
        if (ElapsedSeconds > timeLimitSeconds) {
            return Outcome::TimeLimit;
        }
        game_.desktop.yield();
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

        do {
            drawRecord();
            if (!readRecord()) {
                return Outcome::ReadFailed;
            }
        } while (record_.trimmed(1).size() > Room);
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
            if (sameLengths(record_) && crosses(k)) {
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
    const RecordFile& file_;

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
        unload(form1);
        load(form1);
        show(form1);
    };

    const std::filesystem::path path = wordFilePath(programFolder);
    state.FileNumber = files.freeFile();
    if (!files.open(state.FileNumber, path, WordFileRecord::size, RecordFile::Access::Read)) {
        std::error_code error;
        const bool missing = !std::filesystem::exists(path, error);
        backToStart(
            wordFileFailure(missing ? "Arquivo de palavras não encontrado" : readError, path));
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
