// The yardstick for the game's start-up: a bare Qt Widgets program with one maximized window.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare-window"));
    window.showMaximized();
    return QApplication::exec();
}
