#pragma once

#include "core/Game.h"
#include "core/Platform.h"

#include <QObject>
#include <QWidget>
#include <functional>
#include <memory>

namespace pq {

class Form1View;
class Form4View;
class Form5View;

// The desktop the core runs on: it owns one view per window, brings them up to date after every
// handler, and turns the core's requests into Qt windows and message boxes.
class QtDesktop final : public QObject, public Desktop {
    Q_OBJECT
public:
    QtDesktop();
    ~QtDesktop() override;

    // The game can only be made once the desktop exists; the views are made with it.
    void attach(Game& game);
    Game& game() { return *game_; }

    // Runs a handler of the core, then shows what it changed.
    void dispatch(const std::function<void()>& handler);
    void sync();

    Form1View* form1View() { return form1View_.get(); }
    Form4View* form4View() { return form4View_.get(); }
    Form5View* form5View() { return form5View_.get(); }

    MessageAnswer messageBox(const MessageRequest& request) override;
    void yield() override;
    void windowShown(Form& form) override;
    void paintNow() override;
    void endProgram() override;

private:
    QWidget* viewOf(Form& form);

    Game* game_ = nullptr;
    std::unique_ptr<Form1View> form1View_;
    std::unique_ptr<Form4View> form4View_;
    std::unique_ptr<Form5View> form5View_;
};

} // namespace pq
