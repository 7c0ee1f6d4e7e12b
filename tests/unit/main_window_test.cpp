/*
 * Checks how the main window starts, reloads and closes, and how the picture show takes its place,
 * by calling the event handlers directly and reading the game's fields afterwards. Each test gets
 * its own Game, already started in SetUp, with message boxes answered from desktop.answers and
 * window showings logged in order in desktop.shown. An answer has to be queued before the click
 * that asks for it. PictureShow reuses the same fixture and adds clicks on the second window,
 * which appears once the main one is reloaded or unloaded.
 */
#include "core/Game.h"
#include "support/Scripted.h"

#include <gtest/gtest.h>

namespace pq {
namespace {

using test::ScriptedClock;
using test::ScriptedDesktop;
using test::ScriptedRandom;

// Members are initialised in the order they are declared, so the three scripted objects must stay
// above game, whose constructor is given them.
class MainWindow : public ::testing::Test {
protected:
    ScriptedDesktop desktop;
    ScriptedClock clock;
    ScriptedRandom random;
    Game game{desktop, clock, random, {}, "/nonexistent"};

    void SetUp() override { game.start(); }

    // Used both after the first start and after New is answered Yes, so a check belongs here only
    // if a reload restores it too.
    void expectStartingState() {
        const Form1& f = game.form1;
        EXPECT_TRUE(f.loaded);
        EXPECT_TRUE(f.visible);
        EXPECT_TRUE(f.enabled);
        for (const Label& label : f.Label1) {
            EXPECT_FALSE(label.enabled);
            EXPECT_EQ(label.caption, "");
        }
        EXPECT_FALSE(f.Image2.enabled);
        EXPECT_FALSE(f.Command1.enabled);
        EXPECT_TRUE(f.Command1.visible);
        EXPECT_TRUE(f.Command2.enabled);
        EXPECT_TRUE(f.Command2.visible);
        EXPECT_EQ(f.Command2.caption, "&Iniciar");
        EXPECT_EQ(f.Command1.caption, "&Novo");
        EXPECT_FALSE(f.Timer1.enabled);
        EXPECT_EQ(f.Timer1.intervalMs, 400);
        EXPECT_TRUE(f.surface.persistentDrawing());
        EXPECT_EQ(game.state.SelectedWord, noWordSelected);
    }

    // The start leaves Command1 disabled, so it is enabled first, as it would be on a finished
    // board. The answer is queued before the click because the handler asks its question during
    // the call.
    void pressNew(MessageAnswer answer) {
        desktop.answers.push_back(answer);
        game.form1.Command1.enabled = true;
        game.form1.Command1_Click();
    }
};

TEST_F(MainWindow, StartsInItsStartingStateWithNothingElseOpen) {
    expectStartingState();
    EXPECT_FALSE(game.form5.loaded);
    EXPECT_FALSE(game.form4.loaded);
    ASSERT_EQ(desktop.shown.size(), 1u);
    EXPECT_EQ(desktop.shown[0], &game.form1);
}

TEST_F(MainWindow, GridsStartCleared) {
    for (int row = 0; row < boardRows; ++row) {
        for (int column = 0; column < boardColumns; ++column) {
            EXPECT_EQ(game.state.SolutionGrid[row][column], blankCell);
            EXPECT_EQ(game.state.PlayerGrid[row][column], emptyPlayerCell);
        }
    }
}

TEST_F(MainWindow, NewAsksItsQuestionWithNoAsDefault) {
    pressNew(MessageAnswer::No);
    ASSERT_EQ(desktop.messages.size(), 1u);
    const MessageRequest& box = desktop.messages[0];
    EXPECT_EQ(box.text, "Gerar uma nova Cruzada?");
    EXPECT_EQ(box.title, "Novo");
    EXPECT_EQ(box.buttons, MessageButtons::YesNo);
    EXPECT_EQ(box.icon, MessageIcon::Question);
    EXPECT_EQ(box.defaultButton, 2);
}

TEST_F(MainWindow, NewAnsweredNoChangesNothing) {
    game.form1.Label2[3].caption = "Uma pista";
    game.state.SelectedWord = 4;
    // A reload would give the window another instance number, so an equal number shows that the
    // same window is still there, even if its fields happened to match.
    const std::uint32_t instance = game.form1.instance;
    pressNew(MessageAnswer::No);
    EXPECT_EQ(game.form1.instance, instance);
    EXPECT_EQ(game.form1.Label2[3].caption, "Uma pista");
    EXPECT_EQ(game.state.SelectedWord, 4);
    EXPECT_FALSE(game.form5.loaded);
}

TEST_F(MainWindow, NewAnsweredYesReloadsOverThePictureShowAndKeepsTheGameState) {
    game.form1.Label2[3].caption = "Uma pista";
    // The box covers 10 to 20 both ways, so the pixel at (15, 15) checked below is cyan again only
    // if the reload also renewed the drawing.
    game.form1.surface.fillBox(10, 10, 20, 20, 0);
    // Unlike the state fields set after it, the selected word does not survive:
    // expectStartingState wants noWordSelected again.
    game.state.SelectedWord = 4;
    game.state.WordRecord[2] = 77;
    game.state.StartTime = 1234.5;
    game.state.SolutionGrid[15][4] = 'A';
    game.state.ClueSet = 2;

    pressNew(MessageAnswer::Yes);

    expectStartingState();
    EXPECT_EQ(game.form1.Label2[3].caption, "");
    EXPECT_EQ(game.form1.surface.persistentImage().at(15, 15), colour::cyan);
    EXPECT_EQ(game.state.WordRecord[2], 77);
    EXPECT_EQ(game.state.StartTime, 1234.5);
    EXPECT_EQ(game.state.SolutionGrid[15][4], 'A');
    EXPECT_EQ(game.state.ClueSet, 2);
    EXPECT_TRUE(game.form5.loaded);
    EXPECT_TRUE(game.form5.visible);
    // One showing comes from the start and two from the reload: the picture show first, then the
    // main window over it.
    ASSERT_GE(desktop.shown.size(), 3u);
    EXPECT_EQ(desktop.shown.end()[-2], &game.form5);
    EXPECT_EQ(desktop.shown.back(), &game.form1);
}

TEST_F(MainWindow, ClosingTheWindowLeavesThePictureShowInFront) {
    game.unload(game.form1);
    EXPECT_FALSE(game.form1.loaded);
    EXPECT_FALSE(game.form1.visible);
    EXPECT_TRUE(game.form5.visible);
    EXPECT_EQ(desktop.shown.back(), &game.form5);
    EXPECT_FALSE(game.ended());
}

class PictureShow : public MainWindow {
protected:
    void click(int times) {
        for (int i = 0; i < times; ++i) {
            game.form5.Form_Click();
        }
    }
};

TEST_F(PictureShow, LoadsOnceAcrossReloadsAndKeepsItsPlace) {
    pressNew(MessageAnswer::Yes);
    click(2);
    pressNew(MessageAnswer::Yes);
    pressNew(MessageAnswer::Yes);
    EXPECT_EQ(game.form5.instance, 1u);
    EXPECT_EQ(game.state.PictureIndex, 2);
    EXPECT_EQ(game.form5.picture, 2);
}

TEST_F(PictureShow, StepsThroughFivePicturesAndEndsAtTheFifthClick) {
    game.unload(game.form1);
    EXPECT_EQ(game.form5.picture, 0);
    EXPECT_EQ(game.state.PictureIndex, 0);
    for (int clickNumber = 1; clickNumber <= 4; ++clickNumber) {
        click(1);
        EXPECT_EQ(game.form5.picture, clickNumber);
        EXPECT_EQ(game.state.PictureIndex, clickNumber);
        EXPECT_FALSE(desktop.ended);
    }
    click(1);
    EXPECT_TRUE(desktop.ended);
    EXPECT_TRUE(game.ended());
    EXPECT_EQ(game.form5.picture, 4);
}

TEST_F(PictureShow, EndingRunsNoUnloadAndClosesEveryFile) {
    const std::int16_t number = game.files.freeFile();
    ASSERT_TRUE(game.files.open(number, "/proc/self/exe", 512, RecordFile::Access::Read));
    // Unloading brings up the picture show, and loading again leaves both windows open, so the
    // exit has a loaded main window that it could wrongly unload.
    game.unload(game.form1);
    game.load(game.form1);
    game.show(game.form1);
    game.state.PictureIndex = 4;
    const std::size_t shownBefore = desktop.shown.size();

    game.form5.Form_Click();

    EXPECT_TRUE(game.ended());
    EXPECT_EQ(game.files.file(number), nullptr);
    EXPECT_TRUE(game.form1.loaded) << "no unload on the way out";
    // Unloading the main window would have shown the picture show once more, so an unchanged count
    // also speaks against an unload.
    EXPECT_EQ(desktop.shown.size(), shownBefore);
}

} // namespace
} // namespace pq
