#include "platform/linux/QtPrimarySelection.h"
#include "platform/linux/X11GlobalInputMonitor.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

using namespace velmora;

namespace {

const char* const selectionChildOutput = "VELMORA_PRIMARY_SELECTION_OUT";

// An X server of these tests' own, on the first free display of :180..:184.
class SelectionXServer {
public:
    SelectionXServer() {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) {
            problem_ = QStringLiteral("Xvfb is not installed");
            return;
        }
        for (int number = 180; number <= 184; ++number) {
            if (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number))) continue;
            process_ = std::make_unique<QProcess>();
            process_->start(QStringLiteral("Xvfb"),
                            {QStringLiteral(":%1").arg(number), "-nolisten", "tcp", "-noreset", "-displayfd",
                             "1", "-screen", "0", "640x480x24"});
            process_->waitForStarted(10000);
            // Xvfb writes its number once it accepts connections, or exits when the number is taken.
            while (process_->state() == QProcess::Running && !process_->canReadLine() &&
                   process_->waitForReadyRead(10000)) {
            }
            if (process_->readLine().trimmed() == QByteArray::number(number)) {
                name_ = ":" + QByteArray::number(number);
                return;
            }
            process_->kill();
            process_->waitForFinished(5000);
        }
        problem_ = QStringLiteral("no free display among :180..:184");
    }
    ~SelectionXServer() {
        if (!process_ || name_.isEmpty()) return;
        process_->terminate();
        if (!process_->waitForFinished(5000)) process_->kill();
        process_->waitForFinished(5000);
    }
    bool ok() const { return !name_.isEmpty(); }
    const QString& problem() const { return problem_; }
    const QByteArray& name() const { return name_; }
    QProcessEnvironment environment() const {
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(name_));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("XDG_SESSION_TYPE"));
        return environment;
    }

private:
    std::unique_ptr<QProcess> process_;
    QByteArray name_;
    QString problem_;
};

bool selectionWaitUntil(const std::function<bool()>& condition,
                        std::chrono::milliseconds bound = std::chrono::seconds(5)) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

struct X11PrimarySelectionFixture : ::testing::Test {
    SelectionXServer server;
    Display* display = nullptr; // the test's own connection, for watching the selection's owner

    void SetUp() override {
        if (!server.ok()) FAIL() << server.problem().toStdString();
        display = XOpenDisplay(server.name().constData());
        ASSERT_NE(display, nullptr);
    }
    void TearDown() override {
        if (display) XCloseDisplay(display);
    }
    bool primaryOwned() { return XGetSelectionOwner(display, XA_PRIMARY) != None; }

    // Reads the primary selection through QtPrimarySelection in a process of its own whose Qt runs on
    // the test's X server (this process's Qt runs offscreen); "<none>" when it read nothing.
    QString readThroughQt() {
        QTemporaryDir folder;
        const QString output = folder.filePath(QStringLiteral("read.txt"));
        QProcess child;
        auto environment = server.environment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QString::fromLatin1(selectionChildOutput), output);
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=X11PrimarySelectionChild.ReadsThroughQt")});
        if (!child.waitForFinished(30000) || child.exitCode() != 0)
            return QStringLiteral("<child failed: %1>").arg(QString::fromUtf8(child.readAll()));
        QFile file(output);
        if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("<no output>");
        return QString::fromUtf8(file.readAll());
    }
};

// A separate X client selects text: xclip owns PRIMARY and serves it until it is stopped.
TEST_F(X11PrimarySelectionFixture, TextSelectedInAnotherClientIsReadThroughQt) {
    if (QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty()) FAIL() << "needs xclip";
    EXPECT_EQ(readThroughQt(), QStringLiteral("<none>"));

    const QString selected = QStringLiteral("Selected elsewhere \u2014 caf\u00e9\nsecond line");
    QProcess owner;
    owner.setProcessEnvironment(server.environment());
    owner.start(QStringLiteral("xclip"),
                {QStringLiteral("-quiet"), QStringLiteral("-selection"), QStringLiteral("primary"),
                 QStringLiteral("-target"), QStringLiteral("UTF8_STRING")});
    ASSERT_TRUE(owner.waitForStarted(5000));
    owner.write(selected.toUtf8());
    owner.closeWriteChannel();
    ASSERT_TRUE(selectionWaitUntil([this] { return primaryOwned(); }));

    EXPECT_EQ(readThroughQt(), selected);

    owner.terminate();
    owner.waitForFinished(5000);
    ASSERT_TRUE(selectionWaitUntil([this] { return !primaryOwned(); }));
    EXPECT_EQ(readThroughQt(), QStringLiteral("<none>"));
}

// Runs only as the child of the test above.
TEST(X11PrimarySelectionChild, ReadsThroughQt) {
    const QString output = qEnvironmentVariable(selectionChildOutput);
    if (output.isEmpty()) GTEST_SKIP() << "runs as the child of TextSelectedInAnotherClientIsReadThroughQt";
    QtPrimarySelection selection;
    ASSERT_TRUE(selection.isSupported());
    QFile file(output);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(selection.text().value_or(QStringLiteral("<none>")).toUtf8());
}

struct X11GlobalInputFixture : X11PrimarySelectionFixture {
    void run(const QStringList& arguments) {
        QProcess tool;
        tool.setProcessEnvironment(server.environment());
        tool.start(QStringLiteral("xdotool"), arguments);
        ASSERT_TRUE(tool.waitForFinished(10000));
        ASSERT_EQ(tool.exitCode(), 0) << arguments.join(' ').toStdString();
    }
};

TEST_F(X11GlobalInputFixture, LeftAndRightButtonAndKeyReleasesReachTheHandlers) {
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) FAIL() << "needs xdotool";
    X11GlobalInputMonitor monitor(server.name());
    ASSERT_TRUE(monitor.isAvailable());
    int first = 0, second = 0;
    const auto token = monitor.addMonitor([&first] { ++first; });
    const auto other = monitor.addMonitor([&second] { ++second; });
    ASSERT_NE(token, 0u);

    run({"mousemove", "--sync", "123", "45"});
    EXPECT_EQ(monitor.pointerLocation(), QPointF(123, 45));

    // Events come in order: once the left release is counted, the middle one before it would have been.
    run({"click", "2"});
    run({"click", "1"});
    ASSERT_TRUE(selectionWaitUntil([&] { return first >= 1; }));
    EXPECT_EQ(first, 1);
    run({"click", "3"});
    ASSERT_TRUE(selectionWaitUntil([&] { return first >= 2; }));
    run({"key", "a"});
    ASSERT_TRUE(selectionWaitUntil([&] { return first >= 3; }));
    EXPECT_EQ(first, 3);

    monitor.removeMonitor(other);
    run({"click", "1"});
    ASSERT_TRUE(selectionWaitUntil([&] { return first >= 4; }));
    EXPECT_EQ(second, 3); // nothing after it was removed
    monitor.removeMonitor(token);
}

TEST_F(X11GlobalInputFixture, UnderWaylandTheMonitorIsUnavailable) {
    const QByteArray previous = qgetenv("WAYLAND_DISPLAY");
    qputenv("WAYLAND_DISPLAY", "wayland-180");
    X11GlobalInputMonitor monitor(server.name());
    EXPECT_FALSE(monitor.isAvailable());
    EXPECT_EQ(monitor.addMonitor([] {}), 0u);
    EXPECT_FALSE(monitor.pointerLocation());
    if (previous.isNull())
        qunsetenv("WAYLAND_DISPLAY");
    else
        qputenv("WAYLAND_DISPLAY", previous);
}

} // namespace
