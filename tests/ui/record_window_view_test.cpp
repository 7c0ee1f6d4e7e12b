/*
 * Checks the window that takes a player's name after a finished game: its layout, the saving of
 * the name and what follows its closing. Each test opens it through finishIn with a number of
 * minutes. The tests with 7 and 12 minutes find the name box open for typing, the one with 600
 * finds it read-only, with only the time announced.
 */
#include "GameViewTest.h"
#include "qt/Form2View.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace pq {
namespace {

class RecordWindowView : public test::GameViewTest {
protected:
    // The record-time window as the finish opens it, for a game of the given minutes.
    Form2View* finishIn(int minutes) {
        // The minutes go into the state before the form is loaded and shown, so that either step
        // finds the time of this game. They must fit 16 bits.
        desktop.dispatch([this, minutes] {
            game.state.MinutesTaken = static_cast<std::int16_t>(minutes);
            game.load(game.form2);
            game.show(game.form2);
        });
        // An ASSERT can only be used in a function returning void, and this one returns the view;
        // a failed wait is therefore recorded and the test goes on.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&views.form2));
        return &views.form2;
    }

    // Each character typed as a key press carrying its text, as the window system sends it.
    static void type(QWidget* widget, const QString& text) {
        for (const QChar c : text) {
            // The key is unknown on purpose: the box has only the text to go by.
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }

    // Gives an empty string when the file does not exist, so a comparison with expected bytes
    // fails rather than throws.
    std::string savedBytes() const {
        std::ifstream in(folder.path / "game.sav", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST_F(RecordWindowView, StandsAtItsPlaceWithItsControlsAndTheFocusInTheNameBox) {
    Form2View* view = finishIn(12);
    EXPECT_EQ(view->windowTitle(), QStringLiteral("                  Recorde de Tempo "));
    EXPECT_EQ(view->geometry(), QRect(113, 186, 334, 134));
    EXPECT_EQ(view->minimumSize(), view->maximumSize()) << "a fixed dialog frame";
    EXPECT_FALSE(view->windowIcon().isNull());
    EXPECT_EQ(view->nameBox()->geometry(), QRect(40, 32, 177, 19));
    EXPECT_EQ(view->minutesBox()->geometry(), QRect(224, 32, 65, 19));
    EXPECT_EQ(view->continueButton()->text(), QStringLiteral("&Continuar"));
    EXPECT_EQ(view->quitButton()->text(), QStringLiteral("&Sair"));
    EXPECT_TRUE(view->nameBox()->hasFocus());
    EXPECT_TRUE(view->nameBox()->font().bold());
    EXPECT_EQ(view->nameBox()->maxLength(), 32);
    // The alignment may carry a vertical flag too, so only the horizontal bit is compared.
    EXPECT_EQ(view->minutesBox()->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    EXPECT_EQ(view->messageLine()->text(), QStringLiteral("Meus Parabéns!!!  Digite seu nome."));
    EXPECT_EQ(view->minutesBox()->text(), QStringLiteral("12"));
    EXPECT_FALSE(view->continueButton()->isEnabled());
    // The main window stays disabled while this one is open.
    EXPECT_FALSE(game.form1.enabled);
}

TEST_F(RecordWindowView, TypingSavesTheNameKeystrokeByKeystrokeAndRefusesWhatItCannotStore) {
    Form2View* view = finishIn(7);
    type(view->nameBox(), QStringLiteral("José"));
    // é takes a single byte, E9, so the name fills four bytes and the fifth is a padding space.
    // The file is read right after the last key, with Continue not yet pressed.
    EXPECT_EQ(savedBytes().substr(0, 5), "Jos\xE9 ");
    EXPECT_TRUE(view->continueButton()->isEnabled());

    type(view->nameBox(), QStringLiteral("Ω"));
    EXPECT_EQ(view->nameBox()->text(), QStringLiteral("José")) << "not in Windows-1252";
    // Four characters are in the box already, so 28 of these 40 fit within the limit of 32 and the
    // rest are refused. The saved field must hold the same 32.
    type(view->nameBox(), QString(40, QLatin1Char('x')));
    EXPECT_EQ(view->nameBox()->text().size(), 32);
    EXPECT_EQ(savedBytes().substr(0, 32), "Jos\xE9" + std::string(28, 'x'));
}

TEST_F(RecordWindowView, ClosingTheWindowGivesAFreshMainWindow) {
    Form2View* view = finishIn(600);
    EXPECT_TRUE(view->nameBox()->isReadOnly());
    EXPECT_EQ(view->messageLine()->text(), QStringLiteral("Seu tempo: 600 minutos!"));
    view->close();
    EXPECT_FALSE(view->isVisible());
    EXPECT_TRUE(views.form1.isVisible());
    EXPECT_TRUE(views.form1.isEnabled());
    // The main form was loaded anew rather than merely enabled again.
    EXPECT_EQ(game.form1.instance, 2u);
}

} // namespace
} // namespace pq
