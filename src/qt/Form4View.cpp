/*
 * Shows the core's Form4, a label, a progress bar and one button, in a frameless window. sync()
 * copies the form's state into them, and the button's click goes to the form through the desktop.
 * QtDesktop::yield() syncs and then processes events, so its caller can move the bar and let a
 * click in during long work.
 */
#include "qt/Form4View.h"

#include "qt/Assets.h"
#include "qt/QtDesktop.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>

namespace pq {

namespace {

QLabel* plainLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

QProgressBar* textlessBar(QWidget* parent) {
    auto* bar = new QProgressBar(parent);
    bar->setTextVisible(false);
    return bar;
}

QPushButton* autoDefaultButton(QWidget* parent) {
    auto* button = new QPushButton(parent);
    // Enter presses the focused button, as Space does.
    button->setAutoDefault(true);
    return button;
}

} // namespace

Form4View::Form4View(QtDesktop& desktop, Form4& form)
    : QWidget(nullptr, Qt::Dialog | Qt::FramelessWindowHint), desktop_(desktop), form_(form),
      label1_(plainLabel(this)), bar_(textlessBar(this)), command1_(autoDefaultButton(this)) {
    setWindowTitle(QStringLiteral("Form4"));
    desktop_.onClick(*command1_.widget(), form_, form_.Command1,
                     [this] { form_.Command1_Click(); });
}

void Form4View::sync() {
    if (!form_.loaded || !form_.visible) {
        hide();
        return;
    }
    label1_.sync(form_.Label1);
    bar_.sync(form_.ProgressBar1);
    command1_.sync(form_.Command1);
    // Placing and focusing happen only when the window appears or the instance changes; the syncs
    // in between just refresh the controls.
    if (shownInstance_ != form_.instance || !isVisible()) {
        shownInstance_ = form_.instance;
        setGeometry(Form4::frame.left, Form4::frame.top, Form4::frame.width, Form4::frame.height);
        show();
        command1_.widget()->setFocus();
    }
}

void Form4View::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const Area& shape = form_.Shape1;
    painter.setPen(Qt::black);
    painter.drawRect(shape.left, shape.top, shape.width - 1, shape.height - 1);
    // Line2 is drawn last, so it lies on top wherever the lines meet.
    for (const Line& line : {form_.Line1, form_.Line3, form_.Line4, form_.Line2}) {
        painter.setPen(paletteColour(line.colour));
        painter.drawLine(line.x1, line.y1, line.x2, line.y2);
    }
}

// Nothing is dispatched here, so a close request leaves the form untouched; sync() hides the
// window once the form is unloaded or invisible.
void Form4View::closeEvent(QCloseEvent* event) {
    // Only the generator removes this window.
    event->ignore();
}

} // namespace pq
