#include "qt/Keys.h"

#include <QStringEncoder>

namespace pq {

namespace {

// X11 key codes of the digit keys 1 to 9 and 0 of the main keyboard, the same on every layout.
constexpr quint32 digitOneKeyCode = 10;
constexpr quint32 digitZeroKeyCode = 19;

} // namespace

std::optional<int> keyPressCode(const QKeyEvent& event) {
    if (event.modifiers() & Qt::AltModifier) {
        return std::nullopt;
    }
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

int virtualKeyCode(const QKeyEvent& event) {
    const int key = event.key();
    if (event.modifiers() & Qt::KeypadModifier) {
        return key >= Qt::Key_0 && key <= Qt::Key_9 ? 96 + (key - Qt::Key_0) : 0;
    }
    // With Shift held, key() is what the layout puts on the digit key ('!' for 1 on a US
    // layout): the physical key says which digit it is.
    const quint32 scanCode = event.nativeScanCode();
    if (scanCode >= digitOneKeyCode && scanCode < digitZeroKeyCode) {
        return '1' + static_cast<int>(scanCode - digitOneKeyCode);
    }
    if (scanCode == digitZeroKeyCode) {
        return '0';
    }
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z)) {
        return key;
    }
    return 0;
}

int shiftState(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    return ((modifiers & Qt::ShiftModifier) ? 1 : 0) + ((modifiers & Qt::ControlModifier) ? 2 : 0) +
           ((modifiers & Qt::AltModifier) ? 4 : 0);
}

} // namespace pq
