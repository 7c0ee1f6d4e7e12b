#pragma once

#include "core/Platform.h"

#include <QObject>
#include <functional>
#include <vector>

class QAbstractButton;
class QWidget;
class QWindow;

namespace pq {

class Form;
class GameViews;
struct Control;

// The desktop the core runs on, and the one place that knows about windows as the window
// manager sees them: which of ours is in front and has the keyboard (the one the core showed
// last, over the ones it disables), which window a message box belongs to, and which covered
// area of the main window to give back from its persistent image.
class QtDesktop final : public QObject, public Desktop {
    Q_OBJECT
public:
    QtDesktop();
    ~QtDesktop() override;

    // Runs a handler of the core, then shows what it changed.
    void dispatch(const std::function<void()>& handler);
    // Dispatches the control's click handler at each click of its button that the core lets
    // through: none while the control or its window is hidden or disabled there, whatever route
    // Qt took (an access key seen by another of our windows, the delayed click of an access key
    // pressed before the window was disabled).
    void onClick(QAbstractButton& button, const Form& form, const Control& control,
                 std::function<void()> handler);
    void sync();

    GameViews* views() const { return views_; }

    MessageAnswer messageBox(const MessageRequest& request) override;
    void yield() override;
    void windowShown(Form& form) override;
    void paintNow() override;
    void endProgram() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class GameViews;
    void attach(GameViews* views);

    // The window that should be in front with the keyboard: an open message box, else the
    // window shown last that is still on screen.
    QWidget* front() const;
    // Once the window manager has mapped our windows it may have stacked or focused another:
    // put the front window back on top with the keyboard.
    void bringFrontForward(bool raise = false);
    void bringFrontForwardSoon();
    void takeKeyboard(QWidget& window);

    GameViews* views_ = nullptr;
    std::vector<const Form*> shownOrder_;
    QWidget* box_ = nullptr;
    QWidget* raised_ = nullptr;
    QWindow* staleFocus_ = nullptr;
    bool forwardPending_ = false;
};

} // namespace pq
