#include "qt/QtDesktop.h"

#include "core/Game.h"
#include "qt/Bindings.h"
#include "qt/GameViews.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <utility>
#include <vector>
#include <xcb/xcb.h>

namespace pq {

QtDesktop::QtDesktop() {
    // A click on a window of ours that is not in front (the disabled main window under the
    // progress window, say) gives it the keyboard: hand it back.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* window) {
        staleFocus_ = nullptr;
        const QWidget* window_ = front();
        if (window && window_ && window != window_->windowHandle()) {
            bringFrontForwardSoon();
        }
    });
}

QtDesktop::~QtDesktop() = default;

void QtDesktop::attach(GameViews* views) {
    views_ = views;
    if (views_) {
        views_->form1.windowHandle()->installEventFilter(this);
        for (QWidget* view : views_->others()) {
            view->windowHandle()->installEventFilter(this);
        }
    }
}

void QtDesktop::dispatch(const std::function<void()>& handler) {
    if (!views_ || views_->game.ended()) {
        return;
    }
    handler();
    sync();
}

void QtDesktop::onClick(QAbstractButton& button, const Form& form, const Control& control,
                        std::function<void()> handler) {
    connect(&button, &QAbstractButton::clicked, &button,
            [this, &form, &control, handler = std::move(handler)] {
                if (raisesEvents(form, control)) {
                    dispatch(handler);
                }
            });
}

void QtDesktop::sync() {
    if (!views_ || views_->game.ended()) {
        return;
    }
    // What our other windows cover of the main window, to give back what they leave.
    std::vector<std::pair<QWidget*, QRect>> covering;
    for (QWidget* view : views_->others()) {
        covering.emplace_back(view, view->isVisible() ? view->frameGeometry() : QRect());
    }
    views_->sync();
    for (const auto& [view, area] : covering) {
        if (!area.isNull() && !view->isVisible()) {
            views_->form1.uncovered(area);
        }
    }
    bringFrontForward();
}

void QtDesktop::windowShown(Form& form) {
    shownOrder_.erase(std::remove(shownOrder_.begin(), shownOrder_.end(), &form),
                      shownOrder_.end());
    shownOrder_.push_back(&form);
}

QWidget* QtDesktop::front() const {
    if (box_) {
        return box_;
    }
    for (auto form = shownOrder_.rbegin(); form != shownOrder_.rend(); ++form) {
        QWidget* view = views_ ? views_->viewOf(**form) : nullptr;
        if (view && view->isVisible()) {
            return view;
        }
    }
    return views_ ? &views_->form1 : nullptr;
}

void QtDesktop::bringFrontForward(bool raise) {
    QWidget* window = front();
    if (!window || !window->isVisible() || views_->game.ended()) {
        return;
    }
    if (raise || window != raised_) {
        raised_ = window;
        window->raise();
    }
    QWindow* focus = QGuiApplication::focusWindow();
    if (focus == window->windowHandle()) {
        return;
    }
    if (focus && !focus->isVisible()) {
        // Once for each window seen holding the focus after it has gone.
        if (focus != staleFocus_) {
            staleFocus_ = focus;
            takeKeyboard(*window);
        }
    } else {
        window->activateWindow();
    }
}

void QtDesktop::takeKeyboard(QWidget& window) {
    // Qt sends keys to the window it last saw take the focus. A window that was mapped and hidden
    // again at once (the progress window of a quick puzzle, on a busy machine) can take it after
    // it has gone, while the X focus is back on the front window: no focus event comes, and the
    // keys would go nowhere. Moving the X focus away and back tells Qt where it is.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (QGuiApplication::platformName() == QLatin1String("xcb") && connection) {
        xcb_set_input_focus(connection, XCB_INPUT_FOCUS_POINTER_ROOT, XCB_INPUT_FOCUS_POINTER_ROOT,
                            XCB_CURRENT_TIME);
        xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT,
                            static_cast<xcb_window_t>(window.winId()), XCB_CURRENT_TIME);
        xcb_flush(connection);
    } else {
        window.activateWindow();
    }
}

void QtDesktop::bringFrontForwardSoon() {
    if (!forwardPending_) {
        forwardPending_ = true;
        QTimer::singleShot(0, this, [this] {
            forwardPending_ = false;
            bringFrontForward(true);
        });
    }
}

bool QtDesktop::eventFilter(QObject* watched, QEvent* event) {
    // Another of our windows mapped by the window manager may now lie over the front one.
    if (event->type() == QEvent::Expose && front() && watched != front()->windowHandle() &&
        static_cast<QWindow*>(watched)->isExposed()) {
        bringFrontForwardSoon();
    }
    return QObject::eventFilter(watched, event);
}

MessageAnswer QtDesktop::messageBox(const MessageRequest& request) {
    sync();
    QMessageBox box;
    box.setWindowTitle(QString::fromStdString(request.title));
    box.setTextFormat(Qt::PlainText);
    box.setText(QString::fromStdString(request.text).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    switch (request.icon) {
    case MessageIcon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case MessageIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case MessageIcon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case MessageIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    }
    QPushButton* first = nullptr;
    QPushButton* second = nullptr;
    if (request.buttons == MessageButtons::YesNo) {
        first = box.addButton(QStringLiteral("Sim"), QMessageBox::YesRole);
        second = box.addButton(QStringLiteral("Não"), QMessageBox::NoRole);
    } else {
        first = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        box.setEscapeButton(first);
    }
    box.setDefaultButton(request.defaultButton == 2 && second ? second : first);

    // The box belongs to the window in front; the window manager keeps it over that window. It
    // is not that window's child, which might be disabled and would disable the box too.
    QWidget* owner = front();
    box.winId();
    if (owner && owner->isVisible()) {
        box.windowHandle()->setTransientParent(owner->windowHandle());
    }
    box_ = &box;
    box.exec();
    box_ = nullptr;
    if (views_) {
        views_->form1.uncovered(box.frameGeometry());
    }
    bringFrontForward();
    if (request.buttons == MessageButtons::Ok) {
        return MessageAnswer::Ok;
    }
    return box.clickedButton() == first ? MessageAnswer::Yes : MessageAnswer::No;
}

void QtDesktop::yield() {
    sync();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtDesktop::paintNow() {
    if (views_) {
        views_->form1.paintNow();
    }
}

void QtDesktop::endProgram() {
    if (views_) {
        views_->form1.hide();
        for (QWidget* view : views_->others()) {
            view->hide();
        }
    }
    QCoreApplication::exit(0);
}

} // namespace pq
