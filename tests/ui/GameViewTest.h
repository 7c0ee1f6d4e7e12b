/*
 * Builds the whole game for one test: a Qt desktop, a scripted clock and draws, a temporary folder
 * and the views tied to the game. SetUp starts the game and returns once its main window is
 * exposed.
 */
#pragma once

#include "core/Game.h"
#include "qt/Assets.h"
#include "qt/Form1View.h"
#include "qt/GameViews.h"
#include "qt/QtDesktop.h"
#include "support/Scripted.h"
#include "support/TemporaryFolder.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace pq::test {

// The game on the Qt desktop, started as the program starts it, with scripted time and draws.
class GameViewTest : public ::testing::Test {
protected:
    // Built in this order and destroyed in reverse: game takes the four members above it, and
    // views takes desktop and game.
    TemporaryFolder folder;
    QtDesktop desktop;
    ScriptedClock clock;
    ScriptedRandom random;
    Game game{
        desktop,
        clock,
        random,
        {loadPicture(QStringLiteral("glyphs.bmp")), loadPicture(QStringLiteral("ratings.bmp"))},
        folder.path};

    GameViews views{desktop, game};

    void SetUp() override {
        desktop.dispatch([this] { game.start(); });
        view()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view()));
    }
    void TearDown() override {
        // Runs before the members are destroyed.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            w->hide();
        }
    }

    Form1View* view() { return &views.form1; }
};

} // namespace pq::test
