#pragma once

#include "core/Forms.h"
#include "core/GameState.h"
#include "core/Picture.h"
#include "core/Platform.h"
#include "core/RecordFile.h"
#include "core/Surface.h"
#include "core/WordFile.h"

#include <cstdint>
#include <filesystem>
#include <functional>

namespace pq {

// The pictures the routines paint from.
struct GamePictures {
    Picture glyphStrip;  // 256 glyphs of 8 by 12, code c at x = 8 (c - 1)
    Picture ratingStrip; // four ratings of 200 by 64 side by side
};

// The shared module: the game state, the windows, and the routines that work on them. Routines
// take no arguments: a handler sets a field of the state and calls the routine, which reads it.
class Game {
public:
    Game(Desktop& desktop, Clock& clock, Random& random, GamePictures pictures,
         std::filesystem::path programFolder);

    GameState state;
    FileTable files;
    Form1 form1{*this};
    Form2 form2{*this};
    Form4 form4{*this};
    Form5 form5{*this};

    Desktop& desktop;
    Clock& clock;
    Random& random;
    const GamePictures pictures;
    const std::filesystem::path programFolder;

    // Opens the main window, as the program does at start.
    void start();

    void load(Form& form);
    void unload(Form& form);
    void show(Form& form);
    // Unloads the window and shows it again freshly loaded, as the game brings the main window
    // back to its starting state.
    void reload(Form& form);

    // Ends the program at once: every open file is closed and no unload handler runs. The
    // caller returns straight after.
    void endProgram();
    bool ended() const { return ended_; }

    // How the generator reads each record of the open word file that it asks for, in the order it
    // asks: through the reader, from the file as it is at the attempt. A test may put a reader
    // here that logs the records asked for, a benchmark one that serves them from memory.
    std::function<ReadStatus(WordFileReader&, std::int32_t, WordFileRecord&)> wordRecordReader =
        &WordFileReader::read;

    void GenerateCrossword();
    void ShowClues();
    void HandleKey();
    void TypeLetter();
    void CheckWord();
    void FinishIfSolved();
    void BlinkCursor();
    void RevealSolutionBriefly();
    // game.sav: read when the record-time window loads, rewritten at every edit of its name.
    void CheckRecordTime();
    void SaveRecord();

    // Copies the glyph of code c out of the glyph strip into the cell (column, row) of a surface.
    void PaintGlyph(Surface& surface, std::int16_t c, std::int16_t column, std::int16_t row);
    // Copies the board image onto the main window, all but its top and left four pixels.
    void CopyBoardImage();
    // Visits every letter cell, column by column and top to bottom within a column, with the
    // cursor as the counters: a walk that runs to its end leaves the cursor at (21, 26).
    void walkBoard(const std::function<void(std::int16_t column, std::int16_t row)>& onLetterCell);

private:
    // Says once per showing of the record-time window that its file failed.
    void warnRecordFile();

    bool ended_ = false;
    bool recordFileWarned_ = false;
};

} // namespace pq
