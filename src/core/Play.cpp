/*
 * Carries a key press or a label click through to the end of the game. Both handlers leave the key
 * in the shared state and call HandleKey, which selects a word or passes a letter to TypeLetter.
 * Once the cursor reaches the boundary mark after the word, CheckWord compares the typed letters
 * with the answer, and FinishIfSolved ends the game when no word is pending. The selected word,
 * the cursor and the typed letters in the state must stay in step throughout.
 */
#include "core/Encoding.h"
#include "core/Game.h"

#include <algorithm>
#include <cmath>

namespace pq {

namespace {

constexpr std::int16_t backspace = 8;
constexpr std::int16_t plusSign = 43;
constexpr std::uint8_t blankGlyph = 32;
constexpr double secondsPerDay = 86400.0;
constexpr int ratingWidth = 200;
constexpr int ratingHeight = 64;
constexpr int ratingLeft = 392;
constexpr int ratingTop = 360;

void advanceCursor(GameState& state) {
    if (state.WordDown[state.SelectedWord] != 0) {
        ++state.CursorRow;
    } else {
        ++state.CursorColumn;
    }
}

// True once the cursor has passed the selected word's last cell.
bool atBoundaryMark(const GameState& state) {
    return state.SolutionGrid[state.CursorRow][state.CursorColumn] == boundaryMark;
}

// A solved cell shows the solution's letter, which may carry an accent the player did not type.
std::uint8_t repaintGlyph(const GameState& state, std::int16_t column, std::int16_t row) {
    return isLetterCell(state.PlayerGrid[row][column]) ? state.SolutionGrid[row][column]
                                                       : blankGlyph;
}

// Gives the left edge of one 200-pixel picture in the rating strip. The limits are inclusive: 5
// minutes give 600, 6 give 400 and 21 give 0.
int ratingX(std::int16_t minutes) {
    if (minutes <= 5) {
        return 600;
    }
    if (minutes <= 10) {
        return 400;
    }
    if (minutes <= 20) {
        return 200;
    }
    return 0;
}

} // namespace

void Form1::Form_KeyPress(std::int16_t& KeyAscii) {
    if (KeyAscii == backspace) {
        KeyAscii = 0;
        return;
    }
    if (Command2.visible) {
        return;
    }
    GameState& state = game_.state;
    state.CurrentKey = cp1252ToUpper(static_cast<std::uint8_t>(KeyAscii));
    // Digit characters become the numbers 0 to 9, the form in which Label1_Click passes its index:
    // '7' (55) becomes 7.
    if (state.CurrentKey >= '0' && state.CurrentKey <= '9') {
        state.CurrentKey = static_cast<std::int16_t>(state.CurrentKey - '0');
    }
    game_.HandleKey();
}

void Form1::Label1_Click(int Index) {
    game_.state.CurrentKey = static_cast<std::int16_t>(Index);
    game_.HandleKey();
}

void Game::HandleKey() {
    state.BlinkOn = false;
    const std::int16_t key = state.CurrentKey;
    if (key >= 0 && key <= 9) {
        state.SelectedWord = static_cast<std::uint8_t>(key);
        state.TypedLetters.clear();
        // Every open cell of the board goes blank, so letters typed into a word left unfinished
        // and a cursor mark anywhere disappear.
        walkBoard([this](std::int16_t column, std::int16_t row) {
            PaintGlyph(form1.surface, repaintGlyph(state, column, row), column, row);
        });
        // This must follow the repaint, because walkBoard moves the same cursor fields.
        state.CursorColumn = state.WordColumn[key];
        state.CursorRow = state.WordRow[key];
        // CurrentKey still holds the word's number here. The flag makes TypeLetter skip storing
        // and painting it, and go straight to taking over letters already solved.
        state.JustSelected = true;
        TypeLetter();
    } else if (key >= 'A' && key <= 'Z') {
        if (state.SelectedWord < noWordSelected) {
            TypeLetter();
        }
    } else if (key == plusSign) {
        ShowClues();
    }
}

// Called once on selection and once for each letter. It leaves the cursor on the next cell without
// a solved letter, or hands over to CheckWord at the word's end. A word whose cells were all
// filled by crossing words is therefore checked as soon as it is selected.
void Game::TypeLetter() {
    if (state.JustSelected) {
        state.JustSelected = false;
    } else {
        state.TypedLetters += static_cast<char>(state.CurrentKey);
        PaintGlyph(form1.surface, state.CurrentKey, state.CursorColumn, state.CursorRow);
        // The mark is tested after every step, before the next cell is read as part of the word.
        advanceCursor(state);
        if (atBoundaryMark(state)) {
            CheckWord();
            return;
        }
    }
    // Letters of solved crossing words are already on the board: they are taken over as they
    // stand.
    while (isLetterCell(state.PlayerGrid[state.CursorRow][state.CursorColumn])) {
        state.TypedLetters +=
            static_cast<char>(state.PlayerGrid[state.CursorRow][state.CursorColumn]);
        advanceCursor(state);
        if (atBoundaryMark(state)) {
            CheckWord();
            return;
        }
    }
}

void Game::CheckWord() {
    const std::uint8_t k = state.SelectedWord;
    if (state.TypedLetters == state.WordText[k]) {
        Label& line = form1.Label2[k];
        line.foreColour = colour::lightRed;
        line.strikethrough = true;
        state.WordPending[k] = false;
        // The letters as typed, not the board's accented forms: a crossing word takes them
        // over and is compared with its own answer.
        state.CursorColumn = state.WordColumn[k];
        state.CursorRow = state.WordRow[k];
        for (const char letter : state.TypedLetters) {
            state.PlayerGrid[state.CursorRow][state.CursorColumn] =
                static_cast<std::uint8_t>(letter);
            advanceCursor(state);
        }
    } else {
        desktop.messageBox({"Palavra Incorreta!\r\rTente Novamente.", messageTitle,
                            MessageButtons::Ok, MessageIcon::Information, 1});
    }

    // The board image is repainted from PlayerGrid and then copied to the window, so the letters
    // of a wrong answer disappear and a right one shows with its accents.
    form1.surface.setPersistentDrawing(true);
    walkBoard([this](std::int16_t column, std::int16_t row) {
        PaintGlyph(form1.boardImage, repaintGlyph(state, column, row), column, row);
    });
    CopyBoardImage();
    // Right or wrong, the selection ends here, and HandleKey ignores letters until a word is
    // chosen again.
    state.SelectedWord = noWordSelected;
    form1.surface.setPersistentDrawing(false);
    FinishIfSolved();
}

void Game::FinishIfSolved() {
    if (std::count(state.WordPending.begin(), state.WordPending.end(), true) != 0) {
        return;
    }
    double elapsed = clock.secondsSinceMidnight() - state.StartTime;
    // The clock has started again from 0 at midnight.
    if (elapsed < 0) {
        // A start at 86340 and an end at 60 give -86280, which becomes 120 seconds.
        elapsed += secondsPerDay;
    }
    // Part minutes are dropped, so 359 seconds count as 5 minutes. CheckRecordTime compares this
    // value with the record, so it must be set before that runs.
    state.MinutesTaken = static_cast<std::int16_t>(std::trunc(elapsed / 60));
    if (state.MinutesTaken < 0) {
        state.MinutesTaken = static_cast<std::int16_t>(-state.MinutesTaken);
    }
    const int x = ratingX(state.MinutesTaken);
    form1.Command1.enabled = false;
    form1.Timer1.enabled = false;
    form1.surface.setPersistentDrawing(true);
    form1.surface.copy(pictures.ratingStrip, x, 0, ratingWidth, ratingHeight, ratingLeft,
                       ratingTop);
    form1.surface.setPersistentDrawing(false);
    load(form2);
    show(form2);
}

} // namespace pq
