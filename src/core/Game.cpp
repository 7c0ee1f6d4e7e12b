/*
 * Takes the windows through loading, showing, unloading and the program's end. Their handlers call
 * back into these methods, so the order of flags and calls matters. Once ended_ is set, load, show
 * and unload do nothing.
 */
#include "core/Game.h"

#include <utility>

namespace pq {

Game::Game(Desktop& desktop_, Clock& clock_, Random& random_, GamePictures pictures_,
           std::filesystem::path programFolder_)
    : desktop(desktop_), clock(clock_), random(random_), pictures(std::move(pictures_)),
      programFolder(std::move(programFolder_)) {
    form1.design();
    form2.design();
    form4.design();
    form5.design();
}

void Game::start() {
    load(form1);
    show(form1);
}

void Game::load(Form& form) {
    if (form.loaded || ended_) {
        return;
    }
    form.design();
    // Set before Form_Load, so that a nested load of this window returns at once.
    form.loaded = true;
    form.visible = false;
    form.enabled = true;
    ++form.instance;
    form.Form_Load();
}

void Game::unload(Form& form) {
    if (!form.loaded || ended_) {
        return;
    }
    form.Form_Unload();
    form.loaded = false;
    form.visible = false;
}

void Game::show(Form& form) {
    load(form);
    if (ended_) {
        return;
    }
    form.visible = true;
    desktop.windowShown(form);
}

void Game::reload(Form& form) {
    unload(form);
    load(form);
    show(form);
}

void Game::endProgram() {
    if (ended_) {
        return;
    }
    files.closeAll();
    // Set before the desktop is told, so that a nested call returns at once.
    ended_ = true;
    desktop.endProgram();
}

} // namespace pq
