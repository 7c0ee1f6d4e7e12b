/*
 * Checks the three answers drawn from one Qt key press: the virtual key code, the shift state and
 * the typed character code. Each row of the table builds an event and gives the three results it
 * must yield, so a new key needs only a new row.
 */
#include "qt/Keys.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace pq {
namespace {

struct KeyCase {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    quint32 scanCode; // the X11 key code; 0 where the platform gives none
    QString text;
    // 0 where there is none to give, as for Backspace, which still types code 8.
    int virtualKey;
    // A bit mask: Shift 1, Ctrl 2, Alt 4, so all three together give 7.
    int shift;
    // The character's code, such as 0xE1 for á; empty when the key types nothing.
    std::optional<int> typed;
};

class KeyTranslation : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyTranslation, GivesTheOldDesktopsCodes) {
    const KeyCase& c = GetParam();
    // The two zeros are the native virtual key and native modifiers, so the answers can rest only
    // on the key, modifiers, scan code and text.
    const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.scanCode, 0, 0, c.text);
    EXPECT_EQ(virtualKeyCode(event), c.virtualKey);
    EXPECT_EQ(shiftState(event), c.shift);
    EXPECT_EQ(keyPressCode(event), c.typed);
}

constexpr Qt::KeyboardModifiers all = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;

// GoogleTest puts the row's name into the test's name, so names must be unique and hold only
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTranslation,
    ::testing::Values(
        KeyCase{"SmallLetter", Qt::Key_A, {}, 38, "a", 'A', 0, 'a'},
        KeyCase{"CtrlC", Qt::Key_C, Qt::ControlModifier, 54, "\x03", 'C', 2, 3},
        KeyCase{"CtrlCThroughQTest", Qt::Key_C, Qt::ControlModifier, 0, "c", 'C', 2, 3},
        KeyCase{"Backspace", Qt::Key_Backspace, {}, 22, "\b", 0, 0, 8},
        KeyCase{"Plus", Qt::Key_Plus, Qt::ShiftModifier, 21, "+", 0, 1, '+'},
        KeyCase{"AccentedLetter", Qt::Key_Aacute, {}, 0, QStringLiteral("á"), 0, 0, 0xE1},
        KeyCase{"NotInTheCodePage", Qt::Key_unknown, {}, 0, QStringLiteral("Ω"), 0, 0, {}},
        // With Shift held the layout turns the digit keys into signs; the key itself stays.
        KeyCase{"ShiftedOneOnAUsLayout", Qt::Key_Exclam, all, 10, "", '1', 7, {}},
        KeyCase{"ShiftedNineOnAUsLayout", Qt::Key_ParenLeft, all, 18, "", '9', 7, {}},
        KeyCase{"ShiftedOneOnAFrenchLayout", Qt::Key_1, all, 10, "", '1', 7, {}},
        KeyCase{"ZeroKey", Qt::Key_0, all, 19, "", '0', 7, {}},
        KeyCase{"DigitThroughQTest", Qt::Key_5, {}, 0, "5", '5', 0, '5'},
        KeyCase{"KeypadDigit", Qt::Key_1, Qt::KeypadModifier, 87, "1", 97, 0, '1'},
        KeyCase{"LetterFWithAll", Qt::Key_F, all, 41, "\x06", 'F', 7, {}},
        // Alt with a key presses a button or is a hidden combination: it types nothing.
        KeyCase{"AltN", Qt::Key_N, Qt::AltModifier, 57, "n", 'N', 4, {}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace pq
