#pragma once

#include "core/Forms.h"
#include "qt/Bindings.h"

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

namespace pq {

class QtDesktop;

// The progress window that stands over the main window while a puzzle is made. It is a
// dialog of the main window, so the window manager keeps it above the main window.
class Form4View final : public QWidget {
    Q_OBJECT
public:
    Form4View(QtDesktop& desktop, Form4& form);

    void sync();

    QProgressBar* progressBar() const { return bar_.widget(); }
    QPushButton* cancelButton() const { return command1_.widget(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QtDesktop& desktop_;
    Form4& form_;
    std::uint32_t shownInstance_ = 0;
    Bound<QLabel, Label> label1_;
    Bound<QProgressBar, ProgressBar> bar_;
    Bound<QPushButton, Button> command1_;
};

} // namespace pq
