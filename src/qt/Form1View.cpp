#include "qt/Form1View.h"

#include "core/Game.h"
#include "core/Palette.h"
#include "qt/Assets.h"
#include "qt/Keys.h"
#include "qt/QtDesktop.h"

#include <QCloseEvent>
#include <QExposeEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

namespace pq {

namespace {

template <class L = QLabel> L* makeLabel(QWidget* parent) {
    auto* label = new L(parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setMargin(0);
    label->setIndent(0);
    return label;
}

QPushButton* makeButton(QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setFocusPolicy(Qt::StrongFocus);
    // Enter presses the focused button, as Space does.
    button->setAutoDefault(true);
    return button;
}

// What the window system says is newly visible of a window. Qt keeps the region only behind a
// call it has marked as old, since widgets repaint from their backing store; this window wants
// the region itself, to repaint it from the persistent image as the old window system did.
QRegion exposedRegion(const QExposeEvent& event) {
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    return event.region();
    QT_WARNING_POP
}

} // namespace

void ClickSpot::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        clicked) {
        clicked();
    }
}

void NumberLabel::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void NumberLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        clicked) {
        clicked();
    }
}

Form1View::Form1View(QtDesktop& desktop, Game& game, Form1& form)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      desktop_(desktop), game_(game), form_(form) {
    setWindowTitle(QString::fromUtf8(Form1::caption));
    setWindowIcon(programIcon());
    QPalette background = palette();
    background.setColor(QPalette::Window, paletteColour(colour::cyan));
    setPalette(background);
    // The window paints all of itself: the surface, and cyan beyond it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    screen_ = QImage(form.surface.width(), form.surface.height(), QImage::Format_RGB32);
    screen_.fill(paletteColour(colour::cyan));

    const QCursor hand = handCursor();

    // Made from the bottom of the stacking order up, so each lies over the ones before.
    image1_ = Bound<ImageView, Area>(new ImageView(this, loadImage(QStringLiteral("notepad.bmp"))));
    for (int k = 0; k < 10; ++k) {
        auto* label = makeLabel<NumberLabel>(this);
        label->setCursor(hand);
        label->clicked = [this, k] {
            if (raisesEvents(form_, form_.Label1[k])) {
                desktop_.dispatch([this, k] { form_.Label1_Click(k); });
            }
        };
        label1_[k] = Bound<NumberLabel, Label>(label);
    }
    for (auto& label : label2_) {
        label = Bound<QLabel, Label>(makeLabel(this));
        label.widget()->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    auto* spot = new ClickSpot(this);
    spot->setCursor(hand);
    spot->clicked = [this] {
        if (raisesEvents(form_, form_.Image2)) {
            desktop_.dispatch([this] { form_.Image2_Click(); });
        }
    };
    image2_ = Bound<ClickSpot, Area>(spot);
    command1_ = Bound<QPushButton, Button>(makeButton(this));
    command2_ = Bound<QPushButton, Button>(makeButton(this));
    setTabOrder(command1(), command2());

    desktop_.onClick(*command1(), form_, form_.Command1, [this] { form_.Command1_Click(); });
    desktop_.onClick(*command2(), form_, form_.Command2, [this] { form_.Command2_Click(); });
    connect(&timer1_, &QTimer::timeout, this,
            [this] { desktop_.dispatch([this] { form_.Timer1_Timer(); }); });

    // Seen on the native window, every key reaches us before the focused control.
    winId();
    windowHandle()->installEventFilter(this);
}

void Form1View::sync() {
    if (!form_.loaded || !form_.visible) {
        hide();
        return;
    }
    const bool fresh = shownInstance_ != form_.instance;
    shownInstance_ = form_.instance;

    image1_.sync(form_.Image1);
    for (int k = 0; k < 10; ++k) {
        label1_[k].sync(form_.Label1[k]);
        label2_[k].sync(form_.Label2[k]);
    }
    image2_.sync(form_.Image2);
    command1_.sync(form_.Command1);
    command2_.sync(form_.Command2);
    if (!form_.Timer1.enabled) {
        timer1_.stop();
    } else if (!timer1_.isActive() || timer1_.interval() != form_.Timer1.intervalMs) {
        timer1_.start(form_.Timer1.intervalMs);
    }

    if (!isVisible()) {
        // A window manager maximizes the window; without one, take the screen ourselves.
        setGeometry(screen()->availableGeometry());
        showMaximized();
    }
    if (fresh) {
        for (QPushButton* button : {command1(), command2()}) {
            if (button->isVisible() && button->isEnabled()) {
                button->setFocus();
            }
        }
    }
    form_.surface.refresh();
    showScreenChanges();
}

void Form1View::uncovered(const QRect& screenArea) {
    if (isVisible()) {
        restore(QRect(mapFromGlobal(screenArea.topLeft()), screenArea.size()));
    }
}

void Form1View::restore(const QRect& area) {
    form_.surface.restore({area.left(), area.top(), area.width(), area.height()});
    showScreenChanges();
}

void Form1View::paintNow() {
    if (const std::optional<QRect> changed = convertScreenChanges()) {
        repaint(*changed);
    }
}

void Form1View::showScreenChanges() {
    if (const std::optional<QRect> changed = convertScreenChanges()) {
        update(*changed);
    }
}

std::optional<QRect> Form1View::convertScreenChanges() {
    const std::optional<Rect> changed = form_.surface.takeScreenChanges();
    if (!changed) {
        return std::nullopt;
    }
    static const std::array<QRgb, vgaPalette.size()> rgb = [] {
        std::array<QRgb, vgaPalette.size()> table{};
        for (std::size_t i = 0; i < table.size(); ++i) {
            table[i] = qRgb(vgaPalette[i].r, vgaPalette[i].g, vgaPalette[i].b);
        }
        return table;
    }();
    const Picture& screen = form_.surface.screenImage();
    for (int y = changed->top; y < changed->top + changed->height; ++y) {
        const std::uint8_t* from =
            screen.pixels.data() + static_cast<std::ptrdiff_t>(screen.width) * y;
        auto* to = reinterpret_cast<QRgb*>(screen_.scanLine(y));
        for (int x = changed->left; x < changed->left + changed->width; ++x) {
            to[x] = rgb[from[x]];
        }
    }
    return QRect(changed->left, changed->top, changed->width, changed->height);
}

void Form1View::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRegion asked = event->region();
    const QRect picture = screen_.rect();
    for (const QRect& area : asked.intersected(picture)) {
        painter.drawImage(area.topLeft(), screen_, area);
    }
    // Beyond the layout the window is plain cyan.
    for (const QRect& area : asked.subtracted(picture)) {
        painter.fillRect(area, paletteColour(colour::cyan));
    }
    paintFrames(painter);
}

void Form1View::paintFrames(QPainter& painter) const {
    const auto frame = [&painter](const Area& shape, const QColor& colour, int lineWidth) {
        if (!shape.visible) {
            return;
        }
        painter.setPen(colour);
        const QRect outline(shape.left, shape.top, shape.width, shape.height);
        for (int i = 0; i < lineWidth; ++i) {
            painter.drawRect(outline.adjusted(i, i, -1 - i, -1 - i));
        }
    };
    frame(form_.Shape2, Qt::black, 1);
    frame(form_.Shape1, paletteColour(colour::lightGrey), 2);
}

void Form1View::closeEvent(QCloseEvent* event) {
    // The window goes through the core's unload, which brings up the picture show; a disabled
    // window (a puzzle being made) takes no input, its close box included.
    event->ignore();
    if (form_.enabled) {
        desktop_.dispatch([this] { game_.unload(form_); });
    }
}

bool Form1View::eventFilter(QObject* watched, QEvent* event) {
    if (refusesInput(*event)) {
        // Accepted, a shortcut override keeps the key from pressing a button by its access key.
        event->accept();
        return true;
    }
    switch (event->type()) {
    case QEvent::KeyPress:
        if (keyPressed(*static_cast<QKeyEvent*>(event))) {
            return true;
        }
        break;
    case QEvent::Expose:
        if (windowHandle()->isExposed()) {
            if (!maximizedArea_) {
                // The window manager has given the window its maximized size before mapping
                // it: keep that size, as a window with a fixed border does.
                maximizedArea_ = geometry();
                setFixedSize(size());
            } else {
                for (const QRect& area : exposedRegion(*static_cast<QExposeEvent*>(event))) {
                    restore(area);
                }
            }
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

bool Form1View::refusesInput(const QEvent& event) const {
    if (form_.enabled) {
        return false;
    }
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::Enter:
    case QEvent::Leave:
        return true;
    default:
        return false;
    }
}

bool Form1View::keyPressed(const QKeyEvent& event) {
    if (!form_.loaded) {
        return false;
    }
    bool cancelled = false;
    desktop_.dispatch([this, &event, &cancelled] {
        auto keyCode = static_cast<std::int16_t>(virtualKeyCode(event));
        auto shift = static_cast<std::int16_t>(shiftState(event));
        form_.Form_KeyDown(keyCode, shift);
        if (const std::optional<int> code = keyPressCode(event); code && form_.loaded) {
            auto keyAscii = static_cast<std::int16_t>(*code);
            form_.Form_KeyPress(keyAscii);
            cancelled = keyAscii == 0;
        }
    });
    return cancelled;
}

void Form1View::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    putBackWhereMaximized();
}

void Form1View::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        putBackWhereMaximized();
    }
}

void Form1View::putBackWhereMaximized() {
    // A window manager that cannot maximize a window of fixed size restores it, to where it lay
    // before: put it back once where it was maximized. The move and the change of state may come
    // in either order.
    if (!maximizedArea_ || putBack_) {
        return;
    }
    if (isMaximized()) {
        // The move to the maximized place may come after the first expose.
        maximizedArea_ = geometry();
    } else if (geometry() != *maximizedArea_) {
        putBack_ = true;
        setGeometry(*maximizedArea_);
    }
}

} // namespace pq
