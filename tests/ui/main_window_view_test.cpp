/*
 * Drives the main window and the picture show that follows it, and checks both directions of the
 * link with the core. Clicks, keys and closes must reach the game's state, and changes to the form
 * data must reach the widgets. A test that changes a form directly calls desktop.sync() before it
 * looks at a widget or sends input, since the widgets follow the data only from then on.
 */
#include "GameViewTest.h"
#include "qt/Form5View.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

namespace pq {
namespace {

using MainWindowView = test::GameViewTest;

// One control and what the loaded window must show of it. The widget is found through a function,
// so a row can be written before the view is asked for anything.
struct Expected {
    const char* name;
    std::function<QWidget*(Form1View*)> widget;
    QRect geometry;
    bool visible;
    bool enabled;
};

// Command1 and Command2 share one rectangle, and Image2 lies wholly inside Image1, so equal or
// overlapping places in this table are intended.
TEST_F(MainWindowView, ShowsEveryControlAtItsPlaceWhenLoaded) {
    std::vector<Expected> controls = {
        {"Command2", [](Form1View* v) { return v->command2(); }, {3, 2, 54, 25}, true, true},
        {"Command1", [](Form1View* v) { return v->command1(); }, {3, 2, 54, 25}, true, false},
        {"Image2", [](Form1View* v) { return v->cornerSpot(); }, {560, 120, 25, 25}, true, false},
        {"Image1", [](Form1View* v) { return v->notepad(); }, {376, 110, 208, 240}, true, true},
    };
    // Both columns move down 16 pixels a row: at k = 9 the word number stands at y = 160 and its
    // clue line at y = 312. Clue lines are 17 high, so neighbours overlap by one pixel.
    for (int k = 0; k < 10; ++k) {
        controls.push_back({"Label1",
                            [k](Form1View* v) { return v->wordNumber(k); },
                            {24, 16 + 16 * k, 15, 15},
                            true,
                            false});
        controls.push_back({"Label2",
                            [k](Form1View* v) { return v->clueLine(k); },
                            {422, 168 + 16 * k, 161, 17},
                            true,
                            true});
    }
    for (const Expected& c : controls) {
        QWidget* w = c.widget(view());
        EXPECT_EQ(w->geometry(), c.geometry) << c.name;
        EXPECT_EQ(w->isVisible(), c.visible) << c.name;
        EXPECT_EQ(w->isEnabled(), c.enabled) << c.name;
    }
    EXPECT_EQ(view()->command2()->text(), QStringLiteral("&Iniciar"));
    EXPECT_EQ(view()->command1()->text(), QStringLiteral("&Novo"));
    EXPECT_EQ(view()->notepad()->image().size(), QSize(208, 240));
}

TEST_F(MainWindowView, StartButtonLiesOverNewAndHoldsTheFocus) {
    // The point lies inside the rectangle both buttons share, so childAt tells which of them is on
    // top.
    EXPECT_EQ(view()->childAt(30, 14), view()->command2());
    EXPECT_TRUE(view()->command2()->hasFocus());
}

TEST_F(MainWindowView, TheWindowHasItsCaptionIconAndFillsTheScreen) {
    EXPECT_EQ(view()->windowTitle(),
              QStringLiteral("Palavras Quadrilo 2.0   -   Varlindo   -   Lumarte"));
    EXPECT_FALSE(view()->windowIcon().isNull());
    EXPECT_TRUE(view()->isMaximized());
    // The window fills the area left free by the desktop, while the picture show takes the whole
    // screen.
    EXPECT_EQ(view()->geometry(), view()->screen()->availableGeometry());
    EXPECT_FALSE(view()->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(view()->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(view()->palette().color(QPalette::Window), QColor(0, 255, 255));
}

TEST_F(MainWindowView, LabelsShowTheirTextPlainly) {
    game.form1.Label2[0].caption = "<b>Negrito</b> & cia";
    desktop.sync();
    // Left to itself a QLabel guesses whether its text is rich, and the tags here would vanish
    // into bold type.
    EXPECT_EQ(view()->clueLine(0)->textFormat(), Qt::PlainText);
    EXPECT_EQ(view()->clueLine(0)->text(), QStringLiteral("<b>Negrito</b> & cia"));
}

// The board as the generator leaves it: Start hidden, New in front with the focus.
void boardReady(Game& game, QtDesktop& desktop) {
    game.form1.Command2.visible = false;
    game.form1.Command1.enabled = true;
    for (Label& label : game.form1.Label1) {
        label.enabled = true;
        label.caption.assign(1, '7');
    }
    // The first set, so that the Plus key in the next test has one to move on to.
    game.state.ClueSet = 1;
    desktop.sync();
}

// The window must offer each key to the core first and pass it to the button afterwards, unless
// the core cancels it. The spy on the button proves the order: by the time it sees C, word 3 is
// already selected.
TEST_F(MainWindowView, KeysReachTheCoreBeforeTheFocusedButton) {
    boardReady(game, desktop);
    view()->command1()->setFocus();
    // What the focused button sees of each key, with the core's selection at that moment.
    std::vector<std::pair<int, int>> seen;
    struct ButtonSpy : QObject {
        std::function<void(int)> onKey;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::KeyPress) {
                onKey(static_cast<QKeyEvent*>(e)->key());
            }
            // False lets the event go on to the button, so the spy watches without changing the
            // outcome.
            return false;
        }
    } spy;
    spy.onKey = [&](int key) {
        // QTest sends a press of the Control key itself before the C, which would add an entry of
        // its own.
        if (key != Qt::Key_Control) {
            seen.emplace_back(key, game.state.SelectedWord);
        }
    };
    view()->command1()->installEventFilter(&spy);

    // Sent to the native window rather than to the button, so that each key travels the full route
    // to the focused widget.
    QTest::keyClick(view()->windowHandle(), Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(view()->windowHandle(), Qt::Key_Backspace);
    QTest::keyClick(view()->windowHandle(), Qt::Key_Plus);

    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{Qt::Key_C, 3}, {Qt::Key_Plus, 3}}))
        << "Ctrl+C selects word 3 first; Backspace is cancelled";
    // Started at 1 by boardReady and raised once by Plus.
    EXPECT_EQ(game.state.ClueSet, 2);
}

TEST_F(MainWindowView, AClickOnAWordNumberSelectsItsWord) {
    boardReady(game, desktop);
    QTest::mouseClick(view()->wordNumber(7), Qt::LeftButton);
    EXPECT_EQ(game.state.SelectedWord, 7);
    // The click on word 4 must leave the earlier choice of 7 standing; with nothing selected
    // beforehand, a click that reached the wrong word would be harder to tell.
    game.form1.Label1[4].enabled = false;
    desktop.sync();
    QTest::mouseClick(view()->wordNumber(4), Qt::LeftButton);
    EXPECT_EQ(game.state.SelectedWord, 7) << "a disabled label raises no click";
}

TEST_F(MainWindowView, TheBlinkTimerRunsWhileItsDataSaysSo) {
    const QTimer* timer = &view()->blinkTimer();
    EXPECT_FALSE(timer->isActive());
    game.form1.Timer1.enabled = true;
    desktop.sync();
    EXPECT_TRUE(timer->isActive());
    // In milliseconds.
    EXPECT_EQ(timer->interval(), 400);
    game.form1.Timer1.enabled = false;
    desktop.sync();
    EXPECT_FALSE(timer->isActive());
}

TEST_F(MainWindowView, AltNDoesNothingWhileNewIsDisabled) {
    QTest::keyClick(view()->windowHandle(), Qt::Key_N, Qt::AltModifier);
    // Qt answers a button's access key with an animated click, which comes about 100 ms after the
    // key. Checking at once would pass even if the question were on its way.
    QTest::qWait(150);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(game.form1.loaded);
    // A new game loads the form again and raises this count, so 1 means the first window is still
    // the one in use.
    EXPECT_EQ(game.form1.instance, 1u);
}

TEST_F(MainWindowView, ClosingTheWindowBringsThePictureShow) {
    view()->close();
    EXPECT_FALSE(view()->isVisible());
    EXPECT_TRUE((&views.form5)->isVisible());
    EXPECT_FALSE((&views.form5)->windowFlags() & Qt::WindowTitleHint);
    // The full screen, not just its available part.
    EXPECT_EQ((&views.form5)->geometry(), (&views.form5)->screen()->geometry());
}

// The old window system greyed only what was disabled itself: a disabled window refuses input
// and looks the same.
TEST_F(MainWindowView, ADisabledWindowRefusesInputAndKeepsItsLook) {
    boardReady(game, desktop);
    // Text is where Qt's greying would show, so the picture holds an ordinary and a bold clue
    // beside the enabled word numbers.
    game.form1.Label2[0].caption = "Uma pista";
    game.form1.Label2[0].bold = true;
    desktop.sync();
    // Taken before the window is disabled, as the standard for the second picture.
    const QImage enabled = view()->grab(QRect(0, 0, 640, 480)).toImage();
    game.form1.enabled = false;
    desktop.sync();

    QTest::keyClick(view()->windowHandle(), Qt::Key_3);
    QTest::keyClick(view()->windowHandle(), Qt::Key_N, Qt::AltModifier);
    // The click goes to the native window, so the label's centre is given in the window's
    // coordinates and not in the label's own.
    const QPoint label = view()->wordNumber(5)->geometry().center();
    QTest::mouseClick(view()->windowHandle(), Qt::LeftButton, {}, label);
    // Long enough for the delayed click of Alt+N to arrive, had it been accepted.
    QTest::qWait(150);
    EXPECT_EQ(game.state.SelectedWord, noWordSelected);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no New question";

    const QImage disabled = view()->grab(QRect(0, 0, 640, 480)).toImage();
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
            if (disabled.pixel(x, y) != enabled.pixel(x, y)) {
                ADD_FAILURE() << "first difference at " << x << ", " << y;
                // One differing pixel settles the matter; going on could report up to 307200 of
                // them.
                return;
            }
        }
    }
}

// Qt may still click a button the core has disabled: an access key pressed just before, whose
// click comes a moment later, or one seen by another of our windows.
TEST_F(MainWindowView, NoRouteClicksAControlOfADisabledWindow) {
    boardReady(game, desktop);
    bool asked = false;
    // A question would run its own event loop and hold the test until answered. This timer fires
    // inside that loop, notes the box and closes it, so that the test fails instead of hanging.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&asked] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            asked = true;
            box->close();
        }
    });
    closer.start(50);
    // Pressed while the window is still enabled; its click falls due about 100 ms later, when the
    // form is already disabled.
    view()->command1()->animateClick();
    game.form1.enabled = false;
    desktop.sync();
    // This and the next call bring no mouse or key event, so refusing input at the window is not
    // enough to stop them.
    view()->command1()->click();
    view()->wordNumber(5)->clicked();
    // Outlasts the animated click and leaves the closer time to find a box.
    QTest::qWait(200);
    EXPECT_FALSE(asked) << "no New question";
    EXPECT_EQ(game.state.SelectedWord, noWordSelected);

    // Now the window accepts input again and only the one label refuses, so the window's own state
    // cannot be what stops the click.
    game.form1.enabled = true;
    game.form1.Label1[5].enabled = false;
    desktop.sync();
    view()->wordNumber(5)->clicked();
    EXPECT_EQ(game.state.SelectedWord, noWordSelected) << "nor a disabled word number";
}

// The solution reveal paints and then waits without handling any event.
TEST_F(MainWindowView, PaintNowShowsWhatTheCorePaintedAtOnce) {
    Surface& surface = game.form1.surface;
    // With persistent drawing off the box goes to the screen image alone, and that is what must
    // appear.
    surface.setPersistentDrawing(false);
    // Both corners are included, so the box is 8 by 12 pixels, just the part grabbed below. Pixel
    // (3, 5) of the grab is (103, 105) in the window.
    surface.fillBox(100, 100, 107, 111, colour::black);
    desktop.paintNow();
    // No event is handled between the painting and this check, as in the reveal itself.
    EXPECT_EQ(QColor(view()->grab(QRect(100, 100, 8, 12)).toImage().pixel(3, 5)),
              QColor(Qt::black));
}

TEST_F(MainWindowView, ADisabledWindowIgnoresItsCloseBox) {
    game.form1.enabled = false;
    desktop.sync();
    view()->close();
    EXPECT_TRUE(game.form1.loaded);
    EXPECT_TRUE(view()->isVisible());
    // Closing the main window normally loads the show, so this stays false only if the close was
    // refused early enough.
    EXPECT_FALSE(game.form5.loaded);
}

TEST_F(MainWindowView, NewAnsweredYesGivesAFreshWindowOverTheShow) {
    game.form1.Command1.enabled = true;
    desktop.sync();
    // Queued before the click, because the click does not return until the question is answered.
    // The timer fires within the box's own event loop and presses its Yes button there.
    QTimer::singleShot(0, [] {
        auto* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        for (auto* button : box->findChildren<QPushButton*>()) {
            if (button->text() == QStringLiteral("Sim")) {
                button->click();
            }
        }
    });
    QTest::mouseClick(view()->command1(), Qt::LeftButton);
    // The show was brought up as the old window went, and the new main window stands along with
    // it.
    EXPECT_TRUE(view()->isVisible());
    EXPECT_TRUE((&views.form5)->isVisible());
    // The form was loaded a second time, so New is disabled again, as after the first start.
    EXPECT_EQ(game.form1.instance, 2u);
    EXPECT_FALSE(view()->command1()->isEnabled());
}

TEST_F(MainWindowView, ADoubleClickMovesTheShowOnByOnePicture) {
    view()->close();
    Form5View* show = (&views.form5);
    // The window system's order: press, release, then the second press as a double click.
    const QPointF at(100, 100);
    QTest::mouseClick(show, Qt::LeftButton, {}, at.toPoint());
    // The second press is built by hand so that it arrives as a double click and not as another
    // plain press. sendEvent delivers it before returning, so the index can be read straight after
    // the release.
    QMouseEvent second(QEvent::MouseButtonDblClick, at, show->mapToGlobal(at), Qt::LeftButton,
                       Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(show, &second);
    QTest::mouseRelease(show, Qt::LeftButton, {}, at.toPoint());
    EXPECT_EQ(game.state.PictureIndex, 1);
}

TEST_F(MainWindowView, TheShowKeepsItsPictureAtNaturalSizeOnALargerScreen) {
    view()->close();
    Form5View* show = (&views.form5);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(show));
    const QImage shot = show->grab().toImage();
    const QImage first = loadImage(QStringLiteral("show-1.bmp"));
    // The picture is 640 by 480. Its first and last pixels must match the file unscaled, while
    // column 640 and row 480, the first beyond it, already show the background.
    EXPECT_EQ(shot.pixel(0, 0), first.pixel(0, 0));
    EXPECT_EQ(shot.pixel(639, 479), first.pixel(639, 479));
    const QRgb background = show->palette().color(QPalette::Window).rgb();
    EXPECT_EQ(shot.pixel(640, 100), background);
    EXPECT_EQ(shot.pixel(100, 480), background);
    // The last pixel of a 1024 by 768 screen.
    EXPECT_EQ(shot.pixel(1023, 767), background);
}

} // namespace
} // namespace pq
