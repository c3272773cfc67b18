#include "assistant/QyroActivityStore.h"
#include "assistant/QyroLanguageRecognizer.h"
#include "core/PersistenceController.h"
#include "core/UserDefaults.h"
#include "core_kit/Clock.h"
#include "core_kit/Scheduler.h"
#include "platform/sim/SimClipboard.h"
#include "ui/assistant_panel/QyroSelectionPanel.h"
#include "ui/feedback/ActionFeedbackPanel.h"
#include "ui/kit/FloatingSurface.h"
#include "ui/kit/SettingsPalette.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace velmora;

namespace {

// Displays this test may use for its own X server.
constexpr int floatingFirstDisplay = 173;
constexpr int floatingLastDisplay = 180;
constexpr const char* floatingChildVariable = "VELMORA_FLOATING_CHILD"; // "composited" or "plain"
constexpr QRgb floatingBackdrop = 0xFF3C8D5A;                           // a green no window draws

bool floatingPump(const std::function<bool()>& done, int milliseconds = 5000) {
    QDeadlineTimer deadline(milliseconds);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// A service the action bar never calls: only the bar is shown.
class IdleFloatingService final : public QyroServicing {
public:
    QCoro::Task<QyroStatus> status(QString, QyroCancellation) override { co_return QyroStatus{}; }
    QCoro::Task<QyroGeneration> generate(QyroGenerateRequest request, DeltaHandler,
                                         QyroCancellation) override {
        co_return QyroGeneration{request.requestID, {}, 0, 0, 0, QyroConfirmationState::notRequired};
    }
};

bool nearBackdrop(QRgb pixel) {
    return std::abs(qRed(pixel) - qRed(floatingBackdrop)) < 40 &&
           std::abs(qGreen(pixel) - qGreen(floatingBackdrop)) < 40 &&
           std::abs(qBlue(pixel) - qBlue(floatingBackdrop)) < 40;
}

// What a floating window's corners show on the screen: outside its rounded shape the backdrop must
// show through, never the black an X server without a compositor paints for transparent pixels.
// The screen's picture is in device pixels; window frames are in the scaled desktop's units.
QPoint onPicture(const QImage& screen, QPointF point) {
    const double scale = double(screen.width()) / QGuiApplication::primaryScreen()->geometry().width();
    return QPoint(int(point.x() * scale), int(point.y() * scale));
}

void expectCornersShowTheBackdrop(const QImage& screen, const QRect& frame, const char* what) {
    const QRectF inside = QRectF(frame).adjusted(0.5, 0.5, -1, -1);
    for (const QPointF corner :
         {inside.topLeft(), inside.topRight(), inside.bottomLeft(), inside.bottomRight()}) {
        const QPoint at = onPicture(screen, corner);
        const QRgb pixel = screen.pixel(at);
        EXPECT_TRUE(nearBackdrop(pixel)) << what << " at (" << at.x() << "," << at.y() << ") shows #"
                                         << QString::number(pixel & 0xFFFFFF, 16).toStdString();
    }
}

// Runs in the child process on the private X server, with or without a compositing manager: the
// feedback pill and the selection bar over a green backdrop, taken from the screen as a user sees it.
TEST(FloatingWindowsChild, ShowWithoutBlackCorners) {
    const QString mode = qEnvironmentVariable(floatingChildVariable);
    if (mode.isEmpty()) GTEST_SKIP() << "runs only in the child process";
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    const bool composited = mode == QStringLiteral("composited");
    // The compositing manager may still be taking its selection.
    EXPECT_TRUE(floatingPump([&] { return desktopComposites() == composited; })) << mode.toStdString();

    QWidget backdrop(nullptr, Qt::FramelessWindowHint | Qt::BypassWindowManagerHint);
    QPalette palette = backdrop.palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(floatingBackdrop));
    backdrop.setPalette(palette);
    backdrop.setAutoFillBackground(true);
    backdrop.setGeometry(0, 0, 1024, 768);
    backdrop.show();
    ASSERT_TRUE(floatingPump([&] { return backdrop.windowHandle()->isExposed(); }));

    ActionFeedbackPanel pill;
    EXPECT_EQ(pill.isTranslucent(), composited);
    pill.setContent({"checkmark.circle.fill", "Copied to Clipboard"});
    pill.setFrame(QRect(320, 80, 360, 60));
    pill.orderFront();
    pill.animateVisible(true, 0);

    QTemporaryDir temp;
    UserDefaults defaults(temp.filePath("defaults.json"));
    defaults.set("qyro.provider.mode", "ownAPI");
    defaults.set("qyro.directConsentVersion", 2);
    defaults.set("qyro.provider.baseURL", "https://llm.example.com/v1");
    PersistenceController persistence(temp.filePath("Velmora.sqlite"));
    ManualClock clock;
    ManualScheduler scheduler(clock);
    QyroActionLibrary library(defaults, persistence.viewContext(), clock,
                              std::make_shared<QyroLanguageRecognizer>());
    IdleFloatingService hosted, direct;
    QyroActivityStore activity(defaults, clock);
    QyroWorkspaceModel workspace(hosted, direct, activity, clock, Scheduler::main());
    SimClipboard clipboard;
    QyroSelectionPanel bar(QyroSelectionPanel::Dependencies{
        workspace, library, defaults, clipboard, scheduler, [] { return std::nullopt; }, nullptr, {}});
    bar.present({7, 1, "Teh quick brown fox.", std::nullopt, QyroSelectionSource::selectedText}, {400, 400});
    QWidget& barWindow = *bar.window();
    ASSERT_TRUE(floatingPump([&] {
        return pill.windowHandle() && pill.windowHandle()->isExposed() && barWindow.windowHandle() &&
               barWindow.windowHandle()->isExposed();
    }));
    floatingPump([] { return false; }, 300); // the compositor draws on its next frame

    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    const QString dir = qEnvironmentVariable("VELMORA_SCREENSHOT_DIR", temp.path());
    QDir().mkpath(dir);
    const QRect area = pill.geometry().united(barWindow.geometry()).adjusted(-20, -20, 20, 20);
    const QRect shown(onPicture(screen, area.topLeft()), onPicture(screen, area.bottomRight()));
    screen.copy(shown).save(dir + "/floating-windows-" + mode + ".png");

    expectCornersShowTheBackdrop(screen, pill.geometry(), "the feedback pill's window");
    expectCornersShowTheBackdrop(screen, barWindow.geometry(), "the selection bar's window");
    // The pill and the bar themselves are drawn: their middles are not the backdrop.
    const QRect capsule = pill.capsuleRect().translated(pill.geometry().topLeft());
    EXPECT_FALSE(
        nearBackdrop(screen.pixel(onPicture(screen, QPointF(capsule.left() + 4, capsule.center().y())))));
    EXPECT_FALSE(nearBackdrop(screen.pixel(
        onPicture(screen, QPointF(barWindow.geometry().left() + 10, barWindow.geometry().center().y())))));
    bar.dismiss();
}

// The parent: a private Xvfb, the child alone on it, then again beside a compositing manager.
TEST(FloatingWindows, OpaqueWithoutACompositorTranslucentWithOne) {
    if (!qEnvironmentVariableIsEmpty(floatingChildVariable)) GTEST_SKIP();
    if (QProcess::execute(QStringLiteral("sh"),
                          {QStringLiteral("-c"), QStringLiteral("command -v Xvfb xcompmgr >/dev/null")}) != 0)
        FAIL() << "Xvfb or xcompmgr missing (scripts/install-deps --tests installs them)";
    int display = 0;
    for (int n = floatingFirstDisplay; n <= floatingLastDisplay && !display; ++n)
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

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":%1").arg(display));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // Under the leak checker: the xcb platform's D-Bus library keeps one buffer for the process's life.
    QTemporaryDir scratch;
    QFile suppressions(scratch.filePath(QStringLiteral("lsan.supp")));
    if (suppressions.open(QIODevice::WriteOnly)) suppressions.write("leak:libdbus-1.so\n");
    suppressions.close();
    env.insert(QStringLiteral("LSAN_OPTIONS"), QStringLiteral("suppressions=") + suppressions.fileName());
    auto runChild = [&](const QString& mode) {
        SCOPED_TRACE(mode.toStdString());
        QProcess child;
        QProcessEnvironment childEnv = env;
        childEnv.insert(floatingChildVariable, mode);
        child.setProcessEnvironment(childEnv);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=FloatingWindowsChild.*")});
        ASSERT_TRUE(child.waitForFinished(60000));
        const QByteArray output = child.readAll();
        EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
        EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
    };
    runChild(QStringLiteral("plain"));

    QProcess compositor;
    compositor.setProcessEnvironment(env);
    compositor.start(QStringLiteral("xcompmgr"), {});
    ASSERT_TRUE(compositor.waitForStarted());
    runChild(QStringLiteral("composited"));
    compositor.terminate();
    compositor.waitForFinished(5000);
    xvfb.terminate();
    xvfb.waitForFinished(5000);
}

} // namespace
