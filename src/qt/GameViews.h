#pragma once

#include "qt/Form1View.h"
#include "qt/Form2View.h"
#include "qt/Form4View.h"
#include "qt/Form5View.h"

#include <array>

namespace pq {

class Form;
class Game;
class QtDesktop;

// One view for each window of a game. Made after the game and gone before it, so that no view
// outlives the window data it shows; while it exists the desktop shows the game through it.
class GameViews {
public:
    GameViews(QtDesktop& desktop, Game& game);
    ~GameViews();
    GameViews(const GameViews&) = delete;
    GameViews& operator=(const GameViews&) = delete;

    Game& game;
    Form1View form1;
    Form2View form2;
    Form4View form4;
    Form5View form5;

    QWidget* viewOf(const Form& form);
    // The windows that may lie over the main window, the show first.
    std::array<QWidget*, 3> others() { return {&form5, &form2, &form4}; }
    // Every view brought up to date with its window, the show first, so that the windows map in
    // the order in which they stack.
    void sync();

private:
    QtDesktop& desktop_;
};

} // namespace pq
