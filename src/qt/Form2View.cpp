/*
 * Shows the core's Form2 as a dialog and carries the player's input back to it. State goes from
 * the form into the widgets in sync(); typing and clicks go the other way through the desktop's
 * dispatch, which runs a handler and then syncs the views. The frame and lines are no widgets:
 * paintEvent draws them straight from the form.
 */
#include "qt/Form2View.h"

#include "core/Game.h"
#include "qt/Assets.h"
#include "qt/QtDesktop.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace pq {

namespace {

QLabel* plainLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// Qt turns auto-default on by itself only for buttons in a QDialog, and this window is a plain
// QWidget.
QPushButton* autoDefaultButton(QWidget* parent) {
    auto* button = new QPushButton(parent);
    // Enter presses the focused button, as Space does; neither is the window's default.
    button->setAutoDefault(true);
    return button;
}

} // namespace

Form2View::Form2View(QtDesktop& desktop, Game& game, Form2& form)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      desktop_(desktop), game_(game), form_(form), text1_(new QLineEdit(this)),
      text2_(new QLineEdit(this)), label1_(plainLabel(this)), label2_(plainLabel(this)),
      label3_(plainLabel(this)), command1_(autoDefaultButton(this)),
      command2_(autoDefaultButton(this)) {
    setWindowTitle(QString::fromUtf8(Form2::caption));
    setWindowIcon(programIcon());
    setTabOrder(nameBox(), minutesBox());
    setTabOrder(minutesBox(), continueButton());
    setTabOrder(continueButton(), quitButton());

    // textEdited comes only from the player's typing, so the setText below does not call this
    // handler again.
    connect(nameBox(), &QLineEdit::textEdited, this, [this](const QString& text) {
        desktop_.dispatch([this, text] {
            if (!form_.editText1(text.toStdString())) {
                // Refused: the box shows what is stored.
                const int cursor = nameBox()->cursorPosition();
                // setText moves the cursor to the end, so its place was read first. With "Ana"
                // stored, a refused fourth letter at the end leaves the cursor at 4, and it goes
                // back to 3.
                nameBox()->setText(QString::fromStdString(form_.Text1.text));
                nameBox()->setCursorPosition(qMax(0, cursor - 1));
            }
        });
    });
    desktop_.onClick(*continueButton(), form_, form_.Command1, [this] { form_.Command1_Click(); });
    desktop_.onClick(*quitButton(), form_, form_.Command2, [this] { form_.Command2_Click(); });
}

void Form2View::sync() {
    if (!form_.loaded || !form_.visible) {
        hide();
        return;
    }
    text1_.sync(form_.Text1);
    text2_.sync(form_.Text2);
    label1_.sync(form_.Label1);
    label2_.sync(form_.Label2);
    label3_.sync(form_.Label3);
    command1_.sync(form_.Command1);
    command2_.sync(form_.Command2);
    // A sync follows each dispatched handler, so a window already up for the same instance keeps
    // its place and focus; a new instance starts again in the name box.
    if (shownInstance_ != form_.instance || !isVisible()) {
        shownInstance_ = form_.instance;
        const Rect& area = Form2::clientArea;
        setGeometry(area.left, area.top, area.width, area.height);
        // A fixed dialog frame: the window can't be resized.
        setFixedSize(area.width, area.height);
        show();
        nameBox()->setFocus();
    }
}

void Form2View::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const Area& shape = form_.Shape1;
    painter.setPen(Qt::black);
    // An outline drawn with a one-pixel pen covers one pixel more than the width given: 99 fills a
    // shape 100 wide.
    painter.drawRect(shape.left, shape.top, shape.width - 1, shape.height - 1);
    for (const Line& line : {form_.Line1, form_.Line2}) {
        painter.setPen(paletteColour(line.colour));
        painter.drawLine(line.x1, line.y1, line.x2, line.y2);
    }
}

void Form2View::closeEvent(QCloseEvent* event) {
    // The window goes through the core's unload, which brings a fresh main window.
    event->ignore();
    desktop_.dispatch([this] { game_.unload(form_); });
}

} // namespace pq
