#include "support/PrivateSessionBus.h"
#include "support/StatusNotifierHost.h"
#include "support/VelmoraProcess.h"

#include <QProcess>

#include "E2eSupport.h"
#include "support/XEmbedTray.h"

using namespace velmora::testing;
using namespace std::chrono_literals;

namespace {

// The program on a private X server with the desktop's platform plugin and a session bus, started before
// any panel: neither a status-notifier host nor an X11 tray is there yet, as at many logins.
class TrayComesLaterOnX11 : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(xvfb.ok()) << xvfb.problem().toStdString();
        ASSERT_TRUE(program.ok());
        bus.start(QStringLiteral("dbus-daemon"), privateSessionBusArguments());
        ASSERT_TRUE(bus.waitForReadyRead(10'000)) << "dbus-daemon gave no address";
        address = QString::fromUtf8(bus.readLine()).trimmed();
        program.setSessionBus(address);
        program.setQtPlatform(QStringLiteral("xcb"));
        ASSERT_TRUE(program.start());
        ASSERT_TRUE(program.waitForLog(QStringLiteral("the desktop offers no system tray")))
            << "the program did not find itself without a tray";
    }
    void TearDown() override {
        program.stop();
        if (HasFailure()) std::cerr << "program log:\n" << program.log().toStdString() << std::endl;
        bus.terminate();
        bus.waitForFinished(5000);
    }

    PrivateXServer xvfb;
    QProcess bus;
    QString address;
    VelmoraProcess program;
};

// A panel that hosts only status-notifier items: the item registers with its watcher when it comes.
TEST_F(TrayComesLaterOnX11, TheItemRegistersWithAStatusNotifierWatcherThatComesLater) {
    StatusNotifierHost panel(address);
    ASSERT_TRUE(panel.ok()) << panel.problem().toStdString();
    ASSERT_TRUE(waitUntil([&] { return !panel.registeredItems().isEmpty(); }, 15000ms))
        << "the program showed no tray item when the panel came";
    ASSERT_TRUE(program.waitForLog(QStringLiteral("a system tray came")));
    EXPECT_TRUE(panel.menuEntry(QStringLiteral("Quit Velmora")).has_value()) << "the item has no menu";
}

// An XEmbed tray: the icon asks it to dock when it comes.
TEST_F(TrayComesLaterOnX11, TheIconDocksInAnXEmbedTrayThatComesLater) {
    XEmbedTray tray;
    ASSERT_TRUE(tray.ok()) << "could not take the tray selection";
    EXPECT_NE(tray.waitForDockRequest(15000ms), 0ul) << "the icon never asked the tray to dock it";
    EXPECT_TRUE(program.waitForLog(QStringLiteral("a system tray came")));
}

} // namespace
