#include "fonts/GameFont.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    // Test discovery runs this binary without the test's environment, so default it here.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" PQ_OFFSCREEN_CONFIG);
    }
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    pq::installGameFonts();
    QApplication::setFont(pq::windowFont());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
