#include <QGuiApplication>

#include <gtest/gtest.h>

// Clue widths are measured with Qt's font metrics, which need an application; the build lists
// the tests on a machine without a display.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
