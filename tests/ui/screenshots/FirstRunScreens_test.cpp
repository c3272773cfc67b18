/*
 * Takes the pictures of the feedback overlay, the onboarding window in its different states and
 * the diagnostics view, each in light and dark. Small host classes answer what the views ask from
 * plain fields, and their actions do nothing, so no permission is requested and no app restarted.
 * For onboarding, the test sets the host's fields, calls evaluate() on the coordinator and then
 * saves the window that shows it. The coordinators and windows share a manual scheduler whose
 * clock the test does not advance.
 */
#include "ClippedText.h"

#include "core_kit/Clock.h"
#include "core_kit/Scheduler.h"
#include "keyboard/HIDRawEventSource.h"
#include "ui/diagnostics/DiagnosticsCenterView.h"
#include "ui/feedback/ActionFeedbackPanel.h"
#include "ui/kit/KitBasics.h"
#include "ui/kit/SettingsPalette.h"
#include "ui/onboarding/OnboardingWindow.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace velmora;

namespace {

// The grants the screens are taken under; the steps' buttons are not pressed.
struct ScreenshotOnboardingHost final : OnboardingHost {
    // The test sets the first three between pictures, and the overrides below read them afresh on
    // each call. `done` stays false, because setOnboardingCompleted() drops its argument.
    bool ax = false, im = false, hook = false, done = false;
    bool accessibilityEnabled() override { return ax; }
    bool inputMonitoringEnabled() override { return im; }
    bool hookProbe() override { return hook; }
    bool onboardingCompleted() override { return done; }
    void setOnboardingCompleted(bool) override {}
    void requestAccessibility() override {}
    void requestInputMonitoring() override {}
    void restartApp() override {}
    void closePopover() override {}
    // `road` starts out as access refused with the X11 message; the test replaces it where the
    // mice should count as reachable.
    PermissionStatus mouseAccess() override { return road; }
    // As the X11 road says it.
    PermissionStatus road{false,
                          QStringLiteral("Mouse buttons work only over windows of this X11 session, and "
                                         "smooth scrolling is off. Velmora cannot read your mice "
                                         "directly yet. Log out and in again so that the access "
                                         "Velmora installed applies.")};
};

// Two mice; the export is not run.
class ScreenshotCenterHost final : public DiagnosticsCenterHost {
public:
    explicit ScreenshotCenterHost(std::vector<MouseDevice> devices) : devices_(std::move(devices)) {}
    std::vector<MouseDevice> connectedDevices() override { return devices_; }
    DiagnosticsExportRunner::Request makeExportRequest() override { return {}; }
    void revealArchive(const QString&) override {}
    // Runs the work at once on the calling thread, so its effect is there when the call returns
    // and needs no turn of the event loop.
    void postToMain(std::function<void()> work) override { work(); }

private:
    std::vector<MouseDevice> devices_;
};

// The overlay, each onboarding step and the Diagnostics Center, light and dark, for scripts/screenshots.
class ScreenshotsFirstRun : public ::testing::Test, protected velmora::testing::ScreenshotRun {
protected:
    void SetUp() override {
        // Samples more densely than the default of 7: a column 280 px wide gives 94 samples in a
        // row instead of 40. `prefix` stays empty, so the files start with the names given below.
        colourStep = 3;
        startScreenshots();
        SettingsTheme::shared().setForcedReduceMotion(true);
    }
    void TearDown() override {
        SettingsTheme::shared().setForcedScheme(std::nullopt);
        SettingsTheme::shared().setForcedReduceMotion(std::nullopt);
    }

    // Declared before the scheduler, which is built on it.
    ManualClock clock;
    ManualScheduler scheduler{clock};
};

TEST_F(ScreenshotsFirstRun, OverlayOnboardingStepsAndDiagnosticsCenter) {
    for (ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        // Set before anything is built, so the widgets of this pass start out in its scheme. They
        // all live inside the loop body and are made anew for the next one.
        SettingsTheme::shared().setForcedScheme(scheme);
        const QString suffix = scheme == ColorScheme::light ? "light" : "dark";

        // The overlay over a plain backdrop, as it shows above other windows.
        ActionFeedbackPanel panel;
        panel.setContent({"checkmark.circle.fill", "Copied to Clipboard"});
        panel.animateVisible(true, 0);
        QImage overlay(panel.size(), QImage::Format_ARGB32_Premultiplied);
        // The backdrop is painted first. Rendering with DrawChildren alone leaves out the panel's
        // window background, which could otherwise cover it.
        overlay.fill(SettingsPalette::system(SystemColor::underPageBackground, scheme));
        {
            // The inner block ends the painter before the image is saved.
            QPainter painter(&overlay);
            panel.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
        }
        // This picture is composed by hand, so it goes to saveImage(): it gets the colour check
        // but not the text and control checks of save().
        saveImage(overlay, "feedback-overlay-" + suffix);

        // Every onboarding step.
        ScreenshotOnboardingHost grants;
        OnboardingCoordinator flow(grants, scheduler);
        // Gives the coordinator a state before the window is built on it.
        flow.evaluate();
        OnboardingWindow window(flow, scheduler);
        window.show();
        // Each row grants one thing more, in the order accessibility, input monitoring, hook. One
        // coordinator goes through all four, so by the last row it has seen grants missing, unlike
        // the first launches below.
        const std::vector<std::pair<std::array<bool, 3>, QString>> steps = {
            {{false, false, false}, "accessibility"},
            {{true, false, false}, "input-monitoring"},
            {{true, true, false}, "restart"},
            {{true, true, true}, "welcome-back"}};
        for (const auto& [granted, name] : steps) {
            // These are plain fields that notify nobody, so evaluate() has to follow each change
            // before the picture is taken.
            std::tie(grants.ax, grants.im, grants.hook) = std::tuple(granted[0], granted[1], granted[2]);
            flow.evaluate();
            save(window, "onboarding-" + name + "-" + suffix);
        }
        // A first launch whose access was granted before: no step counter, nobody welcomed back.
        ScreenshotOnboardingHost granted;
        granted.ax = granted.im = granted.hook = true;
        // Access without a message, so the X11 notice from the default value does not apply here.
        granted.road = {true, {}};
        OnboardingCoordinator firstLaunch(granted, scheduler);
        firstLaunch.evaluate();
        OnboardingWindow firstWindow(firstLaunch, scheduler);
        firstWindow.show();
        save(firstWindow, "onboarding-first-launch-" + suffix);
        // A first launch that reaches the mice only through X11: welcomed, with what is missing.
        ScreenshotOnboardingHost x11Road;
        // `road` keeps its default, which is the only difference from the host above.
        x11Road.ax = x11Road.im = x11Road.hook = true;
        OnboardingCoordinator x11Launch(x11Road, scheduler);
        x11Launch.evaluate();
        OnboardingWindow x11Window(x11Launch, scheduler);
        x11Window.show();
        save(x11Window, "onboarding-first-launch-x11-" + suffix);

        // The Diagnostics Center as the support inspector shows it, with devices and live lines.
        std::vector<MouseDevice> devices(2);
        devices[0].id = "r";
        devices[0].vendorID = 0x046D;
        devices[0].deviceName = "MX Anywhere 3";
        devices[0].transportTypeRaw = "usbReceiver";
        devices[1].id = "w";
        devices[1].vendorID = 0x046D;
        devices[1].deviceName = "G502";
        devices[1].transportTypeRaw = "usbWired";
        devices[1].profileSource = "hidpp";
        // The profile has to exist before its model can be set through it.
        devices[1].profile = MouseProfile{};
        devices[1].profile->model = "G502 HERO";
        // In the inspector column's background, as the General page shows it.
        FilledArea column(PaletteColor::pageBackground);
        auto* columnLayout = new QVBoxLayout(&column);
        columnLayout->setContentsMargins(0, 0, 0, 0);
        auto* center = new DiagnosticsCenterView(std::make_unique<ScreenshotCenterHost>(devices), {}, [] {});
        // Adding the view to the layout makes the column its parent, so it is deleted with the
        // column at the end of the pass.
        columnLayout->addWidget(center);
        // A fixed moment, so the lines carry the same times on every run: 9:41:07.120, then .200
        // and .420 after the added 80 and 300 ms.
        const QDateTime t(QDate(2024, 5, 1), QTime(9, 41, 7, 120));
        center->handleRawEvent({t, "MX", 9, 4, 1});
        center->handleRawEvent({t.addMSecs(80), "MX", 9, 4, 0});
        center->handleRawEvent({t.addMSecs(300), "MX", 0xFF00, 0x00C3, 1});
        column.resize(280, 560);
        column.show();
        save(column, "diagnostics-center-" + suffix);
    }
    // One overlay, four onboarding steps, two first launches and one diagnostics picture make 8
    // for each scheme, 16 in all.
    EXPECT_EQ(written, 2 * (1 + 4 + 2 + 1));
}

} // namespace
