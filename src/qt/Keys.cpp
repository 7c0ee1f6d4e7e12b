#include "qt/Keys.h"

#include <QStringEncoder>

namespace pq {

std::optional<int> keyPressCode(const QKeyEvent& event) {
    const int key = event.key();
    // X11 gives the control character in text() but QTest gives the letter: trust key().
    if ((event.modifiers() & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z) {
        return key - Qt::Key_A + 1;
    }
    switch (key) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    default:
        break;
    }
    const QString text = event.text();
    if (text.size() != 1) {
        return std::nullopt;
    }
    // A fresh encoder for each key: its error state would otherwise stick.
    QStringEncoder encoder("windows-1252");
    const QByteArray bytes = encoder.encode(text);
    if (encoder.hasError() || bytes.size() != 1) {
        return std::nullopt;
    }
    return static_cast<unsigned char>(bytes[0]);
}

} // namespace pq
