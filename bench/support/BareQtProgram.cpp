// The floor of the start-up benchmark: a Qt widget program that connects to the display and shows
// nothing. It says "ready" once its event loop runs, as the program does, and runs until it is ended.
#include <QApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTimer::singleShot(0, [] {
        std::fputs("bare Qt program ready\n", stderr);
        std::fflush(stderr);
    });
    return QApplication::exec();
}
