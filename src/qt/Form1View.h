#pragma once

#include "core/Forms.h"
#include "qt/Bindings.h"

#include <QImage>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <optional>

class QPainter;
class QPushButton;

namespace pq {

class Game;
class QtDesktop;

// An image without a picture: it only catches clicks.
class ClickSpot final : public QWidget {
public:
    using QWidget::QWidget;
    std::function<void()> clicked;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A label that takes clicks: a word number. A disabled label raises none.
class NumberLabel final : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void()> clicked;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// Shows the main window: the board surface and the layout's frames painted under its controls,
// every control at its place. It decides nothing: input goes to the core's handlers through the
// desktop. While the core has the window disabled, it refuses input and looks the same, as the
// old window system's disabled windows did; a control disabled itself is greyed.
class Form1View final : public QWidget {
    Q_OBJECT
public:
    Form1View(QtDesktop& desktop, Game& game, Form1& form);

    void sync();
    // What the core painted reaches the screen now, before any other event is handled.
    void paintNow();
    // A window that covered this area (screen coordinates) has gone: the screen shows again
    // what the persistent image holds there.
    void uncovered(const QRect& screenArea);

    QPushButton* command1() const { return command1_.widget(); }
    QPushButton* command2() const { return command2_.widget(); }
    NumberLabel* wordNumber(int k) const { return label1_[k].widget(); }
    QLabel* clueLine(int k) const { return label2_[k].widget(); }
    QWidget* cornerSpot() const { return image2_.widget(); }
    ImageView* notepad() const { return image1_.widget(); }
    const QTimer& blinkTimer() const { return timer1_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void restore(const QRect& area);
    // Brings what changed of the core's screen image to the picture painted, and asks for its
    // repaint.
    void showScreenChanges();
    std::optional<QRect> convertScreenChanges();
    void putBackWhereMaximized();
    // Every key the window sees, before its focused control; true when the core cancelled it.
    bool keyPressed(const QKeyEvent& event);
    // Input to a window the core disabled, which goes no further.
    bool refusesInput(const QEvent& event) const;
    // The two frames of the layout, drawn under the controls.
    void paintFrames(QPainter& painter) const;

    QtDesktop& desktop_;
    Game& game_;
    Form1& form_;
    std::uint32_t shownInstance_ = 0;
    // The core's screen image in the screen's format, kept up to date where it changes.
    QImage screen_;
    // Where the window manager maximized the window, once its size is fixed there.
    std::optional<QRect> maximizedArea_;
    bool putBack_ = false;

    QTimer timer1_;
    Bound<ImageView, Area> image1_;
    std::array<Bound<NumberLabel, Label>, 10> label1_;
    std::array<Bound<QLabel, Label>, 10> label2_;
    Bound<ClickSpot, Area> image2_;
    Bound<QPushButton, Button> command1_;
    Bound<QPushButton, Button> command2_;
};

} // namespace pq
