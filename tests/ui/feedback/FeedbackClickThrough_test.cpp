#include "ui/feedback/ActionFeedbackPanel.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QMouseEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

using namespace velmora;

namespace {

// Displays this test may use for its own X server.
constexpr int clickFirstDisplay = 165;
constexpr int clickLastDisplay = 172;
constexpr const char* clickChildVariable = "VELMORA_FEEDBACK_CLICK_CHILD";

// A plain window that counts the button presses it gets.
class ClickCounter : public QWidget {
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

bool clickWaitFor(const std::function<bool()>& condition, int milliseconds = 3000) {
    QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (condition()) return true;
    }
    return condition();
}

// A real click through the X server at a screen position (XTEST, like a user's click).
bool clickAt(QPoint position) {
    return QProcess::execute(QStringLiteral("xdotool"),
                             {QStringLiteral("mousemove"), QString::number(position.x()),
                              QString::number(position.y()), QStringLiteral("click"), QStringLiteral("1")}) ==
           0;
}

// Runs in the child process, on the private X server: a window under the overlay's place gets the
// click made there; the same place covered by an ordinary frameless window does not (the control).
TEST(FeedbackClickThroughChild, ClickReachesTheWindowBelow) {
    if (qEnvironmentVariableIsEmpty(clickChildVariable)) GTEST_SKIP() << "runs only in the child process";
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    ClickCounter below;
    below.setGeometry(200, 200, 600, 400);
    below.show();
    ASSERT_TRUE(clickWaitFor([&] { return below.isVisible() && below.windowHandle()->isExposed(); }));

    ActionFeedbackPanel panel;
    panel.setContent({"checkmark.circle.fill", "Copied"});
    panel.setFrame(QRect(320, 300, 360, 60));
    panel.orderFront();
    panel.animateVisible(true, 0);
    ASSERT_TRUE(clickWaitFor([&] { return panel.windowHandle() && panel.windowHandle()->isExposed(); }));
    clickWaitFor([] { return false; }, 200);

    const QPoint onCapsule = panel.geometry().topLeft() + panel.capsuleRect().center();
    ASSERT_TRUE(clickAt(onCapsule));
    EXPECT_TRUE(clickWaitFor([&] { return below.presses == 1; })) << "the click passed through the overlay";
    EXPECT_NE(QGuiApplication::focusWindow(), panel.windowHandle()) << "the overlay never takes focus";

    // The control: an ordinary frameless tool window at the same place takes the click itself.
    ClickCounter cover;
    cover.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                         Qt::BypassWindowManagerHint);
    cover.setGeometry(panel.geometry());
    panel.orderOut();
    cover.show();
    ASSERT_TRUE(clickWaitFor([&] { return cover.windowHandle() && cover.windowHandle()->isExposed(); }));
    clickWaitFor([] { return false; }, 200);
    ASSERT_TRUE(clickAt(onCapsule));
    EXPECT_TRUE(clickWaitFor([&] { return cover.presses == 1; }));
    EXPECT_EQ(below.presses, 1);
}

// The parent: starts a private Xvfb on one of this test's displays and runs the child under it.
TEST(FeedbackClickThrough, AClickAtTheOverlayReachesTheWindowUnderIt) {
    if (!qEnvironmentVariableIsEmpty(clickChildVariable)) GTEST_SKIP();
    if (QProcess::execute(QStringLiteral("sh"),
                          {QStringLiteral("-c"), QStringLiteral("command -v Xvfb xdotool >/dev/null")}) != 0)
        FAIL() << "Xvfb or xdotool missing";
    int display = 0;
    for (int n = clickFirstDisplay; n <= clickLastDisplay && !display; ++n)
        if (!QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)) &&
            !QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)))
            display = n;
    ASSERT_NE(display, 0) << "no free display";
    QProcess xvfb;
    xvfb.start(QStringLiteral("Xvfb"),
               {QStringLiteral(":%1").arg(display), QStringLiteral("-screen"), QStringLiteral("0"),
                QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    ASSERT_TRUE(xvfb.waitForStarted());
    const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(display);
    QDeadlineTimer ready(5000);
    while (!QFile::exists(socket) && !ready.hasExpired())
        QThread::msleep(20); // the server's socket appears when it is ready; nothing to await on
    ASSERT_TRUE(QFile::exists(socket));

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":%1").arg(display));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(clickChildVariable, QStringLiteral("1"));
    // Under the leak checker: the xcb platform's D-Bus library keeps one buffer for the process's life.
    QTemporaryDir scratch;
    QFile suppressions(scratch.filePath(QStringLiteral("lsan.supp")));
    if (suppressions.open(QIODevice::WriteOnly)) suppressions.write("leak:libdbus-1.so\n");
    suppressions.close();
    env.insert(QStringLiteral("LSAN_OPTIONS"), QStringLiteral("suppressions=") + suppressions.fileName());
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=FeedbackClickThroughChild.*")});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QByteArray output = child.readAll();
    xvfb.terminate();
    xvfb.waitForFinished(5000);
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}

} // namespace
