#include "qt/GameViews.h"

#include "core/Game.h"
#include "qt/QtDesktop.h"

#include <QWindow>

namespace pq {

GameViews::GameViews(QtDesktop& desktop, Game& game_)
    : game(game_), form1(desktop, game_, game_.form1), form4(desktop, game_.form4),
      form5(desktop, game_, game_.form5), desktop_(desktop) {
    // Native windows from the start, so that the desktop can watch and relate them.
    for (QWidget* view : {static_cast<QWidget*>(&form1), static_cast<QWidget*>(&form4),
                          static_cast<QWidget*>(&form5)}) {
        view->winId();
    }
    // The progress window is a dialog of the main window: the window manager keeps it above.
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
    if (&form == &game.form4) {
        return &form4;
    }
    return &form5;
}

void GameViews::sync() {
    form5.sync();
    form1.sync();
    form4.sync();
}

} // namespace pq
