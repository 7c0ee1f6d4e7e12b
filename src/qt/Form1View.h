#pragma once

#include "core/Forms.h"

#include <QImage>
#include <QWidget>
#include <array>
#include <cstdint>

class QLabel;
class QPushButton;

namespace pq {

class QtDesktop;

// Shows the main window: the board surface painted under its controls, every control at its
// place. It decides nothing: input goes to the core's handlers through the desktop.
class Form1View final : public QWidget {
    Q_OBJECT
public:
    Form1View(QtDesktop& desktop, Form1& form);

    void sync();
    // A window of ours that covered this area (screen coordinates) has gone.
    void uncovered(const QRect& screenArea);

    QPushButton* command1() const { return command1_; }
    QPushButton* command2() const { return command2_; }
    QLabel* wordNumber(int k) const { return label1_[k]; }
    QLabel* clueLine(int k) const { return label2_[k]; }
    QWidget* cornerSpot() const { return image2_; }
    QLabel* notepad() const { return image1_; }

signals:
    // Every key press the window sees, before its focused control does (the core's key code).
    void keyPreviewed(int code);

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void fillScreen();

    QtDesktop& desktop_;
    Form1& form_;
    QImage screen_;
    std::uint32_t shownInstance_ = 0;
    std::uint64_t paintedRevision_ = 0;
    bool filterInstalled_ = false;

    QLabel* image1_;
    std::array<QLabel*, 10> label1_{};
    std::array<QLabel*, 10> label2_{};
    QWidget* image2_;
    QWidget* shape1_;
    QWidget* shape2_;
    QPushButton* command1_;
    QPushButton* command2_;
};

} // namespace pq
