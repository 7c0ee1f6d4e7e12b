// A press of "&Iniciar" through the real Qt desktop, on Qt's offscreen platform: from the click
// on the button until the board is painted on the main window, with the seeds of the
// generation benchmark.

#include "core/Game.h"
#include "core/SystemPlatform.h"
#include "fonts/GameFont.h"
#include "qt/Assets.h"
#include "qt/GameViews.h"
#include "qt/QtDesktop.h"
#include "trials.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <vector>

namespace {

using namespace pq;

// Far beyond any generation that places its words: one that takes this long is a dead end,
// which the benchmark cancels and leaves out.
constexpr std::chrono::milliseconds deadEndTime{1000};

QtMessageHandler defaultHandler = nullptr;

// The offscreen platform cannot raise a window and says so at every show of the progress
// window; a real desktop raises it in silence.
void withoutRaiseWarnings(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
    if (message != QLatin1String("This plugin does not support raise()")) {
        defaultHandler(type, context, message);
    }
}

void startPress(benchmark::State& state) {
    QtDesktop desktop;
    bench::StillClock clock;
    MersenneRandom random;
    Game game(
        desktop, clock, random,
        {loadPicture(QStringLiteral("glyphs.bmp")), loadPicture(QStringLiteral("ratings.bmp"))},
        PQ_WORD_FILE_FOLDER);
    GameViews views(desktop, game);
    desktop.dispatch([&game] { game.start(); });
    if (!QTest::qWaitForWindowExposed(&views.form1)) {
        state.SkipWithError("the main window never showed");
        return;
    }
    QTimer deadEnd;
    deadEnd.setSingleShot(true);
    QObject::connect(&deadEnd, &QTimer::timeout, [&game] { game.form4.Command1_Click(); });

    std::vector<double> milliseconds;
    int deadEnds = 0;
    std::uint64_t seed = 0;
    for (auto _ : state) {
        clock.setSeed(seed++);
        deadEnd.start(deadEndTime);
        const auto start = std::chrono::steady_clock::now();
        QTest::mouseClick(views.form1.command2(), Qt::LeftButton);
        // The board reaches the window at its next paint.
        QCoreApplication::processEvents();
        const auto end = std::chrono::steady_clock::now();
        deadEnd.stop();
        if (game.form1.Command2.visible) {
            ++deadEnds;
        } else {
            milliseconds.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        }
        // A new puzzle, as after the player's "&Novo".
        desktop.dispatch([&game] {
            game.unload(game.form1);
            game.load(game.form1);
            game.show(game.form1);
        });
        QCoreApplication::processEvents();
    }
    state.counters["ms_p50"] = bench::percentile(milliseconds, 0.5);
    state.counters["ms_p99"] = bench::percentile(milliseconds, 0.99);
    state.counters["dead_ends"] = deadEnds;
}

BENCHMARK(startPress)->Iterations(bench::timedSeeds)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    defaultHandler = qInstallMessageHandler(withoutRaiseWarnings);
    installGameFonts();
    QApplication::setFont(windowFont());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
