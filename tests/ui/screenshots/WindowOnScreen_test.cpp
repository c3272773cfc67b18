#include "ClippedText.h"
#include "ui/settings/FakeSettingsServices.h"

#include "core_kit/Clock.h"
#include "ui/settings/SettingsDraftCoordinator.h"
#include "ui/settings/SettingsShellView.h"
#include "ui/settings/SettingsWindow.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

using namespace velmora;
using velmora::testing::FakeSettingsServices;

namespace {

// The window as it first opens on the screen it is given, every page: it fits the screen, and no
// control reaches past its page or the screen. Run at 100 % on the test screen, and by CTest at 200 %
// on a 1920x1080 screen (WindowAtTwiceTheScale), where the default frame is taller than the screen.
class WindowOnScreen : public ::testing::Test, protected velmora::testing::ScreenshotRun {
protected:
    void SetUp() override { startScreenshots(); }
    ManualClock clock;
    ManualScheduler scheduler{clock};
    FakeSettingsServices services{scheduler};
    SettingsDraftCoordinator drafts;
};

TEST_F(WindowOnScreen, TheFirstFrameFitsTheScreenAndEveryPageStaysInIt) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_TRUE(screen);
    const QRect available = screen->availableGeometry();
    const QString scale = QString::number(qRound(screen->devicePixelRatio() * 100));
    for (SettingsPage page : allSettingsPages) {
        SCOPED_TRACE(toString(page).toStdString());
        services.page = toString(page);
        SettingsWindow window(services, drafts, services.defaults);
        window.show();
        QCoreApplication::processEvents();
        EXPECT_LE(window.width(), available.width()) << "at " << scale.toStdString() << " %";
        EXPECT_LE(window.height(), available.height()) << "at " << scale.toStdString() << " %";
        EXPECT_LE(window.minimumHeight(), available.height());
        // A screen narrower than the pages' least width (the plain test screen, 800 px) cannot hold
        // them whole; the window still fits it.
        if (available.width() >= SettingsWindow::contentWidth) {
            const QRect onScreen(available.topLeft() - window.mapToGlobal(QPoint()), available.size());
            const QStringList outside = velmora::testing::controlsOutsideTheirPage(window, onScreen);
            EXPECT_TRUE(outside.isEmpty()) << outside.join('\n').toStdString();
        }
        saveImage(window.grab().toImage(), QStringLiteral("window-%1-at-%2").arg(toString(page), scale), 0);
    }
}

} // namespace
