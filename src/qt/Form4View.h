#pragma once

#include "core/Forms.h"

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

namespace pq {

class QtDesktop;

// The progress window that stands over the main window while a puzzle is made.
class Form4View final : public QWidget {
    Q_OBJECT
public:
    Form4View(QtDesktop& desktop, Form4& form);

    void sync();

    QProgressBar* progressBar() const { return bar_; }
    QPushButton* cancelButton() const { return command1_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QtDesktop& desktop_;
    Form4& form_;
    std::uint32_t shownInstance_ = 0;
    QLabel* label1_;
    QProgressBar* bar_;
    QPushButton* command1_;
};

} // namespace pq
