// The game through the real Qt desktop, on Qt's offscreen platform, each figure from the input
// until the window is painted: a press of "&Iniciar" until the board is ready, with the seeds of
// the generation benchmark; and a key press of play: a selection (which repaints every word
// cell), a letter, and the last letter of a word with its check.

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
#include <QWindow>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace pq;

// Far beyond any generation that places its words: one that takes this long is a dead end,
// which the benchmark cancels and leaves out.
constexpr std::chrono::milliseconds deadEndTime{1000};

QtMessageHandler defaultHandler = nullptr;

// The offscreen platform cannot raise a window or give it size hints and says so at every show;
// a real desktop does both in silence.
void withoutPlatformWarnings(QtMsgType type, const QMessageLogContext& context,
                             const QString& message) {
    if (!message.startsWith(QLatin1String("This plugin does not support"))) {
        defaultHandler(type, context, message);
    }
}

// A game on the Qt desktop with the shipped word file, its main window on screen.
class DesktopGame {
public:
    DesktopGame()
        : game_(desktop_, clock_, random_,
                {loadPicture(QStringLiteral("glyphs.bmp")),
                 loadPicture(QStringLiteral("ratings.bmp"))},
                PQ_WORD_FILE_FOLDER),
          views_(desktop_, game_) {
        desktop_.dispatch([this] { game_.start(); });
        deadEnd_.setSingleShot(true);
        QObject::connect(&deadEnd_, &QTimer::timeout, [this] { game_.form4.Command1_Click(); });
    }

    bool shown() { return QTest::qWaitForWindowExposed(&views_.form1); }
    Game& game() { return game_; }

    // Milliseconds from the click on "&Iniciar" until the board is painted; nothing for a dead
    // end.
    std::optional<double> start(std::uint64_t seed) {
        clock_.setSeed(seed);
        deadEnd_.start(deadEndTime);
        const double milliseconds =
            timed([this] { QTest::mouseClick(views_.form1.command2(), Qt::LeftButton); });
        deadEnd_.stop();
        if (game_.form1.Command2.visible) {
            return std::nullopt;
        }
        return milliseconds;
    }

    // Milliseconds from a key press on the main window until it is painted.
    double press(Qt::Key key) {
        return timed([this, key] { QTest::keyClick(views_.form1.windowHandle(), key); });
    }

    // A new puzzle, as after the player's "&Novo".
    void reload() {
        desktop_.dispatch([this] { game_.reload(game_.form1); });
        QCoreApplication::processEvents();
    }

private:
    template <class Input> double timed(Input input) {
        const auto start = std::chrono::steady_clock::now();
        input();
        // What the input changed reaches the window at its next paint.
        QCoreApplication::processEvents();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count();
    }

    QtDesktop desktop_;
    bench::StillClock clock_;
    MersenneRandom random_;
    Game game_;
    GameViews views_;
    QTimer deadEnd_;
};

void report(benchmark::State& state, const std::string& name, const std::vector<double>& ms) {
    state.counters[name + "_ms_p50"] = bench::percentile(ms, 0.5);
    state.counters[name + "_ms_p99"] = bench::percentile(ms, 0.99);
}

void startPress(benchmark::State& state) {
    DesktopGame desktop;
    if (!desktop.shown()) {
        state.SkipWithError("the main window never showed");
        return;
    }
    std::vector<double> milliseconds;
    int deadEnds = 0;
    std::uint64_t seed = 0;
    for (auto _ : state) {
        if (const auto ms = desktop.start(seed++)) {
            milliseconds.push_back(*ms);
        } else {
            ++deadEnds;
        }
        desktop.reload();
    }
    report(state, "start", milliseconds);
    state.counters["dead_ends"] = deadEnds;
}

// One iteration is one board: word 0 selected by its digit, typed right letter by letter.
void keyPress(benchmark::State& state) {
    DesktopGame desktop;
    if (!desktop.shown()) {
        state.SkipWithError("the main window never showed");
        return;
    }
    std::vector<double> selection;
    std::vector<double> letter;
    std::vector<double> lastLetter;
    std::uint64_t seed = 0;
    for (auto _ : state) {
        while (!desktop.start(seed++)) {
            desktop.reload();
        }
        selection.push_back(desktop.press(Qt::Key_0));
        const std::string& answer = desktop.game().state.WordText[0];
        for (std::size_t i = 0; i < answer.size(); ++i) {
            const double ms = desktop.press(static_cast<Qt::Key>(Qt::Key_A + (answer[i] - 'A')));
            (i + 1 < answer.size() ? letter : lastLetter).push_back(ms);
        }
        desktop.reload();
    }
    report(state, "selection", selection);
    report(state, "letter", letter);
    report(state, "last_letter", lastLetter);
}

BENCHMARK(startPress)->Iterations(bench::timedSeeds)->Unit(benchmark::kMillisecond);
BENCHMARK(keyPress)->Iterations(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    defaultHandler = qInstallMessageHandler(withoutPlatformWarnings);
    installGameFonts();
    QApplication::setFont(windowFont());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
