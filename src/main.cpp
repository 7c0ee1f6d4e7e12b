/*
 * Builds the application, its fonts, the platform services, the game and its views, then runs the
 * event loop until the program is told to quit.
 */
#include "core/Game.h"
#include "core/ProgramFolder.h"
#include "core/SystemPlatform.h"
#include "fonts/GameFont.h"
#include "qt/Assets.h"
#include "qt/GameViews.h"
#include "qt/QtDesktop.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The main window hides while the picture show stays: the game ends the program itself.
    QApplication::setQuitOnLastWindowClosed(false);

    const QString fontProblem = pq::installGameFonts();
    // A font problem is only reported; the program goes on.
    if (!fontProblem.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(fontProblem));
    }
    QApplication::setFont(pq::windowFont());

    // Locals are destroyed in reverse order, so the views go before the game, and the game before
    // the desktop, clock and random source it was given.
    pq::QtDesktop desktop;
    pq::SystemClock clock;
    pq::MersenneRandom random;
    pq::Game game(desktop, clock, random,
                  {pq::loadPicture(QStringLiteral("glyphs.bmp")),
                   pq::loadPicture(QStringLiteral("ratings.bmp"))},
                  pq::programFolder());
    pq::GameViews views(desktop, game);
    desktop.dispatch([&game] { game.start(); });
    return QApplication::exec();
}
