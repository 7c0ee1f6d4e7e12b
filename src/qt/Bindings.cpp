/*
 * Copies the state of the core's controls onto Qt widgets. The overload for each kind of control
 * first applies place, visibility and enabled state through the plain QWidget one, then sets what
 * is its own. Nothing is carried back from a widget to its control here.
 */
#include "qt/Bindings.h"

#include "fonts/GameFont.h"
#include "qt/Assets.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <utility>

namespace pq {

void present(QWidget& widget, const Control& control) {
    widget.setGeometry(control.left, control.top, control.width, control.height);
    widget.setVisible(control.visible);
    widget.setEnabled(control.enabled);
}

void present(QLabel& widget, const Label& label) {
    // The cast selects the base overload; without it this function would call itself without end.
    present(static_cast<QWidget&>(widget), label);
    widget.setText(QString::fromStdString(label.caption));
    // Starting from a new windowFont() clears any bold or strikeout set by an earlier call.
    QFont font = windowFont();
    font.setBold(label.bold);
    font.setStrikeOut(label.strikethrough);
    widget.setFont(font);
    // A label disabled itself keeps the style's greyed text.
    QPalette palette = widget.palette();
    const QColor colour = label.foreColour ? paletteColour(*label.foreColour) : QColor(Qt::black);
    // Both groups are set, or the text could change colour when the window loses focus.
    palette.setColor(QPalette::Active, QPalette::WindowText, colour);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, colour);
    widget.setPalette(palette);
}

void present(QPushButton& widget, const Button& button) {
    present(static_cast<QWidget&>(widget), button);
    widget.setText(QString::fromStdString(button.caption));
}

void present(QProgressBar& widget, const ProgressBar& bar) {
    present(static_cast<QWidget&>(widget), bar);
    // The range comes first, because QProgressBar ignores a value outside its current range.
    widget.setRange(bar.minimum, bar.maximum);
    widget.setValue(bar.value);
}

void present(QLineEdit& widget, const TextBox& box) {
    present(static_cast<QWidget&>(widget), box);
    const QString text = QString::fromStdString(box.text);
    // Setting the same text again would move the player's cursor to the end.
    if (widget.text() != text) {
        widget.setText(text);
    }
    widget.setReadOnly(box.readOnly);
    widget.setMaxLength(box.maxLength ? static_cast<int>(*box.maxLength) : 32767);
    QFont font = windowFont();
    font.setBold(box.bold);
    widget.setFont(font);
    // AlignCenter centres both ways, so the left case adds AlignVCenter to keep the text at the
    // same height.
    widget.setAlignment(box.alignment == TextAlignment::Centre ? Qt::AlignCenter
                                                               : Qt::AlignLeft | Qt::AlignVCenter);
}

ImageView::ImageView(QWidget* parent, QImage image) : QWidget(parent), image_(std::move(image)) {}

// Nothing is scaled: an image larger than the widget is cut off at the right and bottom.
void ImageView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
}

} // namespace pq
