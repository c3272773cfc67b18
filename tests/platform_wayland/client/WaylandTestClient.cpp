// A Wayland window whose application id is the first argument (and title the second, where given): a
// stand-in for another application. A third argument "wait" holds the window back until a line comes on
// standard input.
#include <QBackingStore>
#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>

#include <cstdio>
#include <cstring>

namespace {
class Window final : public QRasterWindow {
protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(QRect(QPoint(), size()), Qt::darkCyan); }
};
} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s APP_ID [TITLE]\n", argv[0]);
        return 2;
    }
    QGuiApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QString::fromLocal8Bit(argv[1]));
    Window window;
    if (argc > 2) window.setTitle(QString::fromLocal8Bit(argv[2]));
    window.resize(200, 150);
    if (argc > 3 && std::strcmp(argv[3], "wait") == 0) {
        char line[16];
        if (!std::fgets(line, sizeof line, stdin)) return 3;
    }
    window.show();
    return app.exec();
}
