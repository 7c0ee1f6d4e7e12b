#include "qt/Form4View.h"

#include "qt/Assets.h"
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
    // Enter presses the focused button, as Space does.
    command1_->setAutoDefault(true);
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
    QPainter painter(this);
    const Area& shape = form_.Shape1;
    painter.setPen(Qt::black);
    painter.drawRect(shape.left, shape.top, shape.width - 1, shape.height - 1);
    for (const Line& line : {form_.Line1, form_.Line3, form_.Line4, form_.Line2}) {
        painter.setPen(paletteColour(line.colour));
        painter.drawLine(line.x1, line.y1, line.x2, line.y2);
    }
}

void Form4View::closeEvent(QCloseEvent* event) {
    // Only the generator removes this window.
    event->ignore();
}

} // namespace pq
