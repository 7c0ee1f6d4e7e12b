#include "qt/Form4View.h"

#include "fonts/GameFont.h"
#include "qt/Form1View.h"
#include "qt/QtDesktop.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QWindow>

namespace pq {

Form4View::Form4View(QtDesktop& desktop, Form4& form)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), desktop_(desktop), form_(form) {
    setWindowTitle(QStringLiteral("Form4"));
    label1_ = new QLabel(this);
    label1_->setTextFormat(Qt::PlainText);
    label1_->setAttribute(Qt::WA_TranslucentBackground);
    bar_ = new QProgressBar(this);
    bar_->setTextVisible(false);
    command1_ = new QPushButton(this);
    connect(command1_, &QPushButton::clicked, this,
            [this] { desktop_.dispatch([this] { form_.Command1_Click(); }); });
}

void Form4View::sync() {
    if (!form_.loaded || !form_.visible) {
        if (isVisible()) {
            const QRect covered = frameGeometry();
            hide();
            desktop_.form1View()->uncovered(covered);
        }
        return;
    }
    label1_->setGeometry(form_.Label1.left, form_.Label1.top, form_.Label1.width,
                         form_.Label1.height);
    label1_->setText(QString::fromStdString(form_.Label1.caption));
    const ProgressBar& bar = form_.ProgressBar1;
    bar_->setGeometry(bar.left, bar.top, bar.width, bar.height);
    bar_->setRange(bar.minimum, bar.maximum);
    bar_->setValue(bar.value);
    const Button& button = form_.Command1;
    command1_->setGeometry(button.left, button.top, button.width, button.height);
    command1_->setText(QString::fromStdString(button.caption));

    if (shownInstance_ != form_.instance || !isVisible()) {
        shownInstance_ = form_.instance;
        setGeometry(Form4::frame.left, Form4::frame.top, Form4::frame.width, Form4::frame.height);
        winId();
        if (QWindow* owner = desktop_.form1View()->windowHandle()) {
            windowHandle()->setTransientParent(owner);
        }
        show();
        raise();
        activateWindow();
        command1_->setFocus();
    }
}

void Form4View::paintEvent(QPaintEvent*) {
    // A raised frame: black outline, white inner top and left, dark grey inner right and bottom.
    QPainter painter(this);
    const int w = width();
    const int h = height();
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, w - 1, h - 1);
    painter.setPen(Qt::white);
    painter.drawLine(1, 1, w - 2, 1);
    painter.drawLine(1, 1, 1, h - 2);
    painter.setPen(QColor(128, 128, 128));
    painter.drawLine(w - 2, 1, w - 2, h - 2);
    painter.drawLine(1, h - 2, w - 2, h - 2);
}

void Form4View::closeEvent(QCloseEvent* event) {
    // Only the generator removes this window.
    event->ignore();
}

} // namespace pq
