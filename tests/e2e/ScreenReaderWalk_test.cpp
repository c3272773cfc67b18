#include "support/AccessibilityStatus.h"
#include "support/PrivateSessionBus.h"
#include "support/VelmoraProcess.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <iostream>

#include "E2eSupport.h"

using namespace velmora;
using namespace velmora::testing;
using namespace std::chrono_literals;

namespace {

// The settings window of the program on a private X server, with a session bus and the accessibility bus
// a desktop session has, walked by a screen reader (an AT-SPI client): every page 20 rounds, the whole
// tree read before and after each switch. Each switch builds the new page and drops the old one, the
// moment a reader's counts go stale.
TEST(ScreenReaderWalk, EveryPageTwentyRoundsLeavesTheProgramRunning) {
    PrivateXServer xvfb(QStringLiteral("1280x900x24"));
    ASSERT_TRUE(xvfb.ok()) << xvfb.problem().toStdString();
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", home.filePath("run"));
    QDir(home.path()).mkpath("run");
    QFile::setPermissions(home.filePath("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcess bus;
    bus.setProcessEnvironment(env);
    bus.start(QStringLiteral("dbus-daemon"), privateSessionBusArguments());
    ASSERT_TRUE(bus.waitForReadyRead(10'000)) << "dbus-daemon gave no address";
    const QString address = QString::fromUtf8(bus.readLine()).trimmed();
    env.insert("DBUS_SESSION_BUS_ADDRESS", address);
    env.remove("AT_SPI_BUS_ADDRESS");
    QProcess launcher;
    launcher.setProcessEnvironment(env);
    launcher.start(QStringLiteral("/usr/libexec/at-spi-bus-launcher"),
                   {QStringLiteral("--launch-immediately")});
    const auto stopAll = qScopeGuard([&] {
        for (QProcess* helper : {&launcher, &bus}) {
            helper->terminate();
            if (!helper->waitForFinished(5000)) helper->kill();
            helper->waitForFinished(5000);
        }
    });
    {
        QDBusConnection session =
            QDBusConnection::connectToBus(address, QStringLiteral("screen-reader-walk"));
        ASSERT_TRUE(
            waitUntil([&] { return session.interface()->isServiceRegistered("org.a11y.Bus").value(); }, 20s))
            << "at-spi-bus-launcher did not come up";
        ASSERT_TRUE(switchAccessibilityOn(session, 25000));
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("screen-reader-walk"));

    VelmoraProcess program;
    ASSERT_TRUE(program.ok());
    // Onboarding done and no tray: the settings window opens at start.
    program.writeDefaults(QJsonObject{{"onboardingCompleted", true}});
    program.setQtPlatform(QStringLiteral("xcb"));
    program.setSessionBus(address);
    program.setEnvironmentVariable("GNOME_ACCESSIBILITY", "1");
    program.setEnvironmentVariable("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    ASSERT_TRUE(program.start());
    ASSERT_TRUE(program.waitForLog(QStringLiteral("Velmora ready")));

    QProcess reader;
    reader.setProcessEnvironment(env);
    reader.setProcessChannelMode(QProcess::MergedChannels);
    reader.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(VELMORA_SCREEN_READER_WALK), QString::number(program.processId()),
                  QStringLiteral("20"), QStringLiteral("Keyboard,Mouse,Input Sources,Qyro,General,Mouse")});
    ASSERT_TRUE(reader.waitForStarted(10'000)) << "needs python3 with pyatspi (python3-pyatspi)";
    const bool walked = waitUntil([&] { return reader.state() == QProcess::NotRunning; }, 240s);
    if (!walked) reader.kill();
    reader.waitForFinished(5000);
    const QString said = QString::fromUtf8(reader.readAll());
    EXPECT_TRUE(walked) << "the walk did not end in time; it read:\n" << said.toStdString();
    EXPECT_EQ(reader.exitCode(), 0) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("walked 20 rounds"))) << said.toStdString();
    EXPECT_TRUE(program.logCount(QStringLiteral("Velmora quitting")) == 0 && program.processId() > 0);
    program.stop(); // fails the test when the program is gone (a crash) or does not end cleanly
    if (HasFailure()) std::cerr << "program log:\n" << program.log().toStdString() << std::endl;
}

} // namespace
