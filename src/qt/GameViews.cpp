#include "qt/GameViews.h"

#include "core/Game.h"
#include "qt/QtDesktop.h"

#include <QWindow>

namespace pq {

GameViews::GameViews(QtDesktop& desktop, Game& game_)
    : game(game_), form1(desktop, game_, game_.form1), form2(desktop, game_, game_.form2),
      form4(desktop, game_.form4), form5(desktop, game_, game_.form5), desktop_(desktop) {
    // Native windows from the start, so that the desktop can watch and relate them.
    form1.winId();
    for (QWidget* view : others()) {
        view->winId();
    }
    // The progress and record-time windows are dialogs of the main window: the window manager
    // keeps them above it.
    form2.windowHandle()->setTransientParent(form1.windowHandle());
    form4.windowHandle()->setTransientParent(form1.windowHandle());
    desktop_.attach(this);
}

GameViews::~GameViews() {
    desktop_.attach(nullptr);
}

QWidget* GameViews::viewOf(const Form& form) {
    if (&form == &game.form1) {
        return &form1;
    }
    if (&form == &game.form2) {
        return &form2;
    }
    if (&form == &game.form4) {
        return &form4;
    }
    return &form5;
}

void GameViews::sync() {
    form5.sync();
    form1.sync();
    form2.sync();
    form4.sync();
}

} // namespace pq
