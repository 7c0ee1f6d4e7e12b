#include "qt/Form1View.h"

#include "core/Game.h"
#include "core/Palette.h"
#include "fonts/GameFont.h"
#include "qt/Assets.h"
#include "qt/Keys.h"
#include "qt/QtDesktop.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

namespace pq {

namespace {

// A rectangle outline drawn over the window, letting clicks through.
class ShapeWidget final : public QWidget {
public:
    ShapeWidget(QWidget* parent, QColor colour, int lineWidth)
        : QWidget(parent), colour_(colour), lineWidth_(lineWidth) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        for (int i = 0; i < lineWidth_; ++i) {
            painter.setPen(colour_);
            painter.drawRect(rect().adjusted(i, i, -1 - i, -1 - i));
        }
    }

private:
    QColor colour_;
    int lineWidth_;
};

// An image without a picture: only catches clicks.
class ClickSpot final : public QWidget {
public:
    using QWidget::QWidget;
    std::function<void()> clicked;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
            clicked) {
            clicked();
        }
    }
};

QLabel* makeLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setMargin(0);
    label->setIndent(0);
    return label;
}

void place(QWidget* widget, const Control& control) {
    widget->setGeometry(control.left, control.top, control.width, control.height);
    widget->setVisible(control.visible);
    widget->setEnabled(control.enabled);
}

void showLabel(QLabel* widget, const Label& label) {
    place(widget, label);
    const QString caption = QString::fromStdString(label.caption);
    if (widget->text() != caption) {
        widget->setText(caption);
    }
    QFont font = windowFont();
    font.setBold(label.bold);
    font.setStrikeOut(label.strikethrough);
    widget->setFont(font);
    QPalette palette = widget->palette();
    const QColor colour = label.foreColour ? paletteColour(*label.foreColour) : QColor(Qt::black);
    palette.setColor(QPalette::Active, QPalette::WindowText, colour);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, colour);
    widget->setPalette(palette);
}

void showButton(QPushButton* widget, const Button& button) {
    place(widget, button);
    widget->setText(QString::fromStdString(button.caption));
}

} // namespace

Form1View::Form1View(QtDesktop& desktop, Form1& form)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      desktop_(desktop), form_(form) {
    setWindowTitle(QString::fromUtf8(Form1::caption));
    setWindowIcon(programIcon());
    QPalette background = palette();
    background.setColor(QPalette::Window, paletteColour(colour::cyan));
    setPalette(background);
    setAutoFillBackground(true);

    const QCursor hand = handCursor();

    // Made from the bottom of the stacking order up, so each lies over the ones before.
    image1_ = makeLabel(this);
    image1_->setPixmap(QPixmap::fromImage(loadImage(QStringLiteral("notepad.bmp"))));
    for (int k = 0; k < 10; ++k) {
        label1_[k] = makeLabel(this);
        label1_[k]->setCursor(hand);
    }
    for (int k = 0; k < 10; ++k) {
        label2_[k] = makeLabel(this);
        label2_[k]->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    auto* spot = new ClickSpot(this);
    spot->setCursor(hand);
    spot->clicked = [this] { desktop_.dispatch([this] { form_.Image2_Click(); }); };
    image2_ = spot;
    shape1_ = new ShapeWidget(this, paletteColour(colour::lightGrey), 2);
    shape2_ = new ShapeWidget(this, Qt::black, 1);
    command1_ = new QPushButton(this);
    command2_ = new QPushButton(this);
    for (QPushButton* button : {command1_, command2_}) {
        button->setFocusPolicy(Qt::StrongFocus);
        // Enter presses the focused button, as Space does.
        button->setAutoDefault(true);
    }
    setTabOrder(command1_, command2_);

    connect(command1_, &QPushButton::clicked, this,
            [this] { desktop_.dispatch([this] { form_.Command1_Click(); }); });
    connect(command2_, &QPushButton::clicked, this,
            [this] { desktop_.dispatch([this] { form_.Command2_Click(); }); });
}

void Form1View::sync() {
    if (!form_.loaded || !form_.visible) {
        if (isVisible()) {
            hide();
        }
        return;
    }
    const bool fresh = shownInstance_ != form_.instance;
    shownInstance_ = form_.instance;

    setEnabled(form_.enabled);
    place(image1_, form_.Image1);
    for (int k = 0; k < 10; ++k) {
        showLabel(label1_[k], form_.Label1[k]);
        showLabel(label2_[k], form_.Label2[k]);
    }
    place(image2_, form_.Image2);
    place(shape1_, form_.Shape1);
    place(shape2_, form_.Shape2);
    showButton(command1_, form_.Command1);
    showButton(command2_, form_.Command2);

    if (!isVisible()) {
        // A window manager maximizes the window; without one, take the screen ourselves.
        setGeometry(screen()->availableGeometry());
        showMaximized();
    }
    if (fresh) {
        for (QPushButton* button : {command1_, command2_}) {
            if (button->isVisible() && button->isEnabled()) {
                button->setFocus();
            }
        }
    }
    form_.surface.refresh();
    if (paintedRevision_ != form_.surface.screenRevision()) {
        update();
    }
}

void Form1View::uncovered(const QRect& screenArea) {
    if (!isVisible()) {
        return;
    }
    const QPoint topLeft = mapFromGlobal(screenArea.topLeft());
    form_.surface.restore({topLeft.x(), topLeft.y(), screenArea.width(), screenArea.height()});
    update();
}

void Form1View::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintedRevision_ = form_.surface.screenRevision();
    painter.drawImage(0, 0, toImage(form_.surface.screenImage()));
}

void Form1View::closeEvent(QCloseEvent* event) {
    // The window goes through the core's unload, which brings up the picture show; a disabled
    // window (a puzzle being made) takes no input, its close box included.
    event->ignore();
    if (form_.enabled) {
        desktop_.dispatch([this] { desktop_.game().unload(form_); });
    }
}

void Form1View::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!filterInstalled_ && windowHandle()) {
        // Seen on the native window, every key reaches us before the focused control.
        windowHandle()->installEventFilter(this);
        filterInstalled_ = true;
    }
}

bool Form1View::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        if (const auto code = keyPressCode(*static_cast<QKeyEvent*>(event))) {
            emit keyPreviewed(*code);
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace pq
