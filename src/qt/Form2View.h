/*
 * Mirrors one core form in Qt widgets: sync() brings the bound widgets up to date and shows or
 * hides the window. The desktop, game and form are held by reference and must outlive the view.
 */
#pragma once

#include "core/Forms.h"
#include "qt/Bindings.h"

#include <QWidget>
#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;

namespace pq {

class Game;
class QtDesktop;

// The record-time window: a fixed dialog of the main window, over it while it is disabled.
class Form2View final : public QWidget {
    Q_OBJECT
public:
    Form2View(QtDesktop& desktop, Game& game, Form2& form);

    void sync();

    QLineEdit* nameBox() const { return text1_.widget(); }
    QLineEdit* minutesBox() const { return text2_.widget(); }
    QLabel* messageLine() const { return label3_.widget(); }
    QPushButton* continueButton() const { return command1_.widget(); }
    QPushButton* quitButton() const { return command2_.widget(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QtDesktop& desktop_;
    Game& game_;
    Form2& form_;
    // The form instance last put on screen. Hiding leaves it as it is, so sync() also tests
    // isVisible() to show the same instance again.
    std::uint32_t shownInstance_ = 0;
    Bound<QLineEdit, TextBox> text1_;
    Bound<QLineEdit, TextBox> text2_;
    Bound<QLabel, Label> label1_;
    Bound<QLabel, Label> label2_;
    Bound<QLabel, Label> label3_;
    Bound<QPushButton, Button> command1_;
    Bound<QPushButton, Button> command2_;
};

} // namespace pq
