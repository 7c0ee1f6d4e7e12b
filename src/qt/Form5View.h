#pragma once

#include "core/Forms.h"

#include <QImage>
#include <QWidget>
#include <array>

namespace pq {

class Game;
class QtDesktop;

// The picture show: full screen, no frame, one picture at its natural size from the top left.
class Form5View final : public QWidget {
    Q_OBJECT
public:
    Form5View(QtDesktop& desktop, Game& game, Form5& form);

    void sync();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QtDesktop& desktop_;
    Game& game_;
    Form5& form_;
    // A click is a press and a release on the window.
    bool pressed_ = false;
    std::array<QImage, Form5::pictureCount> pictures_;
    int shownPicture_ = -1;
};

} // namespace pq
