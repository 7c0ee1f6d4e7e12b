/*
 * Checks the progress window of the crossword generator and what a message box leaves behind on
 * the main window's surface. The progress window only passes on a wish: Cancel sets a flag in the
 * game's state, and the window stays until the core takes it away. The message box test compares
 * the surface's screen image inside and outside the area the box covered.
 */
#include "GameViewTest.h"
#include "qt/Form4View.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace pq {
namespace {

using SecondaryWindows = test::GameViewTest;

TEST_F(SecondaryWindows, ProgressWindowStandsAtItsPlaceWithTheFocusOnCancel) {
    desktop.dispatch([this] {
        game.load(game.form4);
        game.show(game.form4);
        // Set after the form is shown and with no sync call in the test, yet the bar must read 42.
        game.form4.ProgressBar1.value = 42;
    });
    Form4View* view = (&views.form4);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
    EXPECT_EQ(view->geometry(), QRect(144, 227, 291, 106));
    EXPECT_TRUE(view->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(view->cancelButton()->geometry(), QRect(104, 64, 81, 25));
    EXPECT_EQ(view->cancelButton()->text(), QStringLiteral("&Cancelar"));
    EXPECT_TRUE(view->cancelButton()->hasFocus());
    EXPECT_EQ(view->progressBar()->geometry(), QRect(8, 40, 273, 17));
    EXPECT_EQ(view->progressBar()->maximum(), 100);
    EXPECT_EQ(view->progressBar()->value(), 42);
    const auto labels = view->findChildren<QLabel*>();
    // An ASSERT, because the lines below read the first label.
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels[0]->geometry(), QRect(7, 16, 273, 17));
    EXPECT_EQ(labels[0]->text(), QStringLiteral("Gerando a cruzada ..."));

    // The window is 291 by 106 and draws its own border: a black outer line, then white at the
    // left and top and grey at the right and bottom, which makes it look raised. Columns 0 and 290
    // are the outer line; columns 1 and 289 and rows 1 and 104 lie just inside it.
    const QImage frame = view->grab().toImage();
    EXPECT_EQ(QColor(frame.pixel(0, 50)), QColor(Qt::black));
    EXPECT_EQ(QColor(frame.pixel(1, 50)), QColor(Qt::white));
    EXPECT_EQ(QColor(frame.pixel(150, 1)), QColor(Qt::white));
    EXPECT_EQ(QColor(frame.pixel(289, 50)), QColor(128, 128, 128));
    EXPECT_EQ(QColor(frame.pixel(150, 104)), QColor(128, 128, 128));
    EXPECT_EQ(QColor(frame.pixel(290, 50)), QColor(Qt::black));

    QTest::mouseClick(view->cancelButton(), Qt::LeftButton);
    // A second click must be harmless: the flag stays set and the window stays open.
    QTest::mouseClick(view->cancelButton(), Qt::LeftButton);
    EXPECT_TRUE(game.state.CancelRequested);
    EXPECT_TRUE(view->isVisible()) << "a click only asks the generator to stop";
}

TEST_F(SecondaryWindows, EnterSpaceAndAltCEachPressCancel) {
    desktop.dispatch([this] {
        game.load(game.form4);
        game.show(game.form4);
    });
    Form4View* view = (&views.form4);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
    const std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys = {
        {Qt::Key_Return, Qt::NoModifier},
        {Qt::Key_Enter, Qt::KeypadModifier},
        {Qt::Key_Space, Qt::NoModifier},
        {Qt::Key_C, Qt::AltModifier},
    };
    for (const auto& [key, modifiers] : keys) {
        // Cleared each time, so that a key cannot pass on the strength of the one before it.
        game.state.CancelRequested = false;
        QTest::keyClick(view->cancelButton(), key, modifiers);
        // An access key clicks its button only after Qt's press animation, about 100 ms later.
        QTest::qWait(150);
        EXPECT_TRUE(game.state.CancelRequested)
            << QKeySequence(key | modifiers).toString().toStdString();
    }
}

TEST_F(SecondaryWindows, AClosedMessageBoxGivesBackWhatThePersistentImageHolds) {
    Surface& surface = game.form1.surface;
    // White goes into both images and, with persistent drawing then turned off, black goes over
    // the screen image only. From here the two differ at each pixel, so the colour found later
    // tells which image it came from.
    surface.fillBox(0, 0, 639, 479, colour::white);
    surface.refresh();
    surface.setPersistentDrawing(false);
    surface.fillBox(0, 0, 639, 479, colour::black);

    QRect covered;
    // Queued first, since messageBox returns only when the box has been answered.
    QTimer::singleShot(0, [&covered] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        EXPECT_EQ(box->text(), QStringLiteral("Palavra\n\nIncorreta!"));
        // Noted before the click, while the box still stands; the frame is included and the
        // coordinates are the screen's.
        covered = box->frameGeometry();
        // The box may have its own button in place of Qt's standard Ok; then its first button is
        // pressed.
        box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)->click()
                                     : box->buttons().first()->click();
    });
    // Each carriage return in the core's text must appear as a line feed in the box.
    desktop.messageBox(
        {"Palavra\r\rIncorreta!", "Varlindo", MessageButtons::Ok, MessageIcon::Information, 1});

    // Moves the rectangle from screen to window coordinates, where the surface's pixels are
    // counted.
    const QRect local((&views.form1)->mapFromGlobal(covered.topLeft()), covered.size());
    // Without an overlap there would be no covered pixel to check.
    ASSERT_TRUE(local.intersects(QRect(0, 0, 640, 480)));
    const QRect inside = local.intersected(QRect(0, 0, 640, 480));
    const Picture& screen = surface.screenImage();
    EXPECT_EQ(screen.at(inside.center().x(), inside.center().y()), colour::white);
    EXPECT_EQ(screen.at(inside.left(), inside.top()), colour::white);
    // The nearest pixel the box did not cover: one to the left if there is room, so 199 for a box
    // starting at 200, or else one to the right. It must still be black, which shows that only the
    // covered part was given back.
    const QPoint outside = inside.left() > 0 ? QPoint(inside.left() - 1, inside.top())
                                             : QPoint(inside.right() + 1, inside.top());
    EXPECT_EQ(screen.at(outside.x(), outside.y()), colour::black);
}

} // namespace
} // namespace pq
