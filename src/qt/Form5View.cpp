#include "qt/Form5View.h"

#include "core/Game.h"
#include "qt/Assets.h"
#include "qt/QtDesktop.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace pq {

Form5View::Form5View(QtDesktop& desktop, Game& game, Form5& form)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), desktop_(desktop), game_(game),
      form_(form) {
    setWindowTitle(QStringLiteral("Form5"));
}

void Form5View::sync() {
    if (!form_.loaded || !form_.visible) {
        hide();
        return;
    }
    if (shownPicture_ != form_.picture) {
        shownPicture_ = form_.picture;
        update();
    }
    if (!isVisible()) {
        // Read only once the show is first needed, so that start-up does not pay for it.
        if (pictures_[0].isNull()) {
            for (int i = 0; i < Form5::pictureCount; ++i) {
                pictures_[i] = loadImage(QStringLiteral("show-%1.bmp").arg(i + 1));
            }
        }
        setGeometry(screen()->geometry());
        showMaximized();
    }
}

void Form5View::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, pictures_[form_.picture]);
}

void Form5View::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

void Form5View::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) {
        desktop_.dispatch([this] { form_.Form_Click(); });
    }
}

// The second press of a double click arrives as a double-click event, which the show ignores,
// so a double click moves it on by one picture.
void Form5View::mouseDoubleClickEvent(QMouseEvent*) {
    pressed_ = false;
}

void Form5View::closeEvent(QCloseEvent* event) {
    // Nothing else could end the program once the show is in front.
    event->ignore();
    desktop_.dispatch([this] { game_.endProgram(); });
}

} // namespace pq
