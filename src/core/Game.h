#pragma once

#include "core/Forms.h"
#include "core/GameState.h"
#include "core/Picture.h"
#include "core/Platform.h"
#include "core/RecordFile.h"

#include <filesystem>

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

    // Ends the program at once: every open file is closed and no unload handler runs. The
    // caller returns straight after.
    void endProgram();
    bool ended() const { return ended_; }

    void GenerateCrossword();

private:
    bool ended_ = false;
};

} // namespace pq
