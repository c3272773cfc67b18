#include "ClippedText.h"
#include "KitGallery.h"
#include "ui/settings/FakeSettingsServices.h"

#include "core_kit/Clock.h"
#include "ui/kit/SettingsPalette.h"
#include "ui/kit/SettingsSmallButton.h"
#include "ui/settings/GeneralPage.h"
#include "ui/settings/SettingsDraftCoordinator.h"
#include "ui/settings/SettingsShellView.h"
#include "ui/settings/SettingsWindow.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velmora;
using velmora::testing::FakeSettingsServices;

namespace {

// The screenshot run: every page of the window on sample data, light and dark, and the kit gallery.
// scripts/screenshots runs it under a private X server into build/screenshots; as a plain test it
// writes into a temporary folder and checks the pictures are real.
class Screenshots : public ::testing::Test, protected velmora::testing::ScreenshotRun {
protected:
    void SetUp() override {
        startScreenshots();
        SettingsTheme::shared().setForcedReduceMotion(true);
        services.autoSwitches = 12;
        services.appRules = 3;
        services.webRules = 2;
        services.mice = {{0x046D, 0xC52B}};
        services.keyboardActions = {QStringLiteral("keyboardShortcut")};
        services.inputMonitoring = false;
        // As a real machine names itself: long enough to need the whole width of the Support rows.
        services.os = QStringLiteral("Debian GNU/Linux 12 (bookworm), Linux 6.1.0-28-amd64 x86_64");
        services.device = QStringLiteral("LENOVO ThinkPad X1 Carbon Gen 11 (21HMCTO1WW)");
        services.build = QStringLiteral("1.4.2+git20261227.ce36d81f");
    }
    void TearDown() override {
        SettingsTheme::shared().setForcedScheme(std::nullopt);
        SettingsTheme::shared().setForcedReduceMotion(std::nullopt);
    }

    ManualClock clock;
    ManualScheduler scheduler{clock};
    FakeSettingsServices services{scheduler};
    SettingsDraftCoordinator drafts;
};

TEST_F(Screenshots, EveryPageInLightAndDarkAndTheKitGallery) {
    for (ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        SettingsTheme::shared().setForcedScheme(scheme);
        const QString suffix = scheme == ColorScheme::light ? "light" : "dark";
        for (SettingsPage page : allSettingsPages) {
            services.page = toString(page);
            SettingsWindow window(services, drafts, services.defaults);
            window.resize(SettingsWindow::contentWidth,
                          SettingsWindow::contentHeight + SettingsWindow::toolbarHeight);
            window.show();
            if (page != SettingsPage::general) {
                save(window, toString(page) + "-" + suffix);
                continue;
            }
            auto* general = window.findChild<GeneralPage*>();
            ASSERT_NE(general, nullptr);
            const std::vector<std::pair<GeneralSettingsCategory, QString>> categories = {
                {GeneralSettingsCategory::general, "general"},
                {GeneralSettingsCategory::permissions, "permissions"},
                {GeneralSettingsCategory::about, "about"},
                {GeneralSettingsCategory::support, "support"}};
            for (const auto& [category, name] : categories) {
                general->selectCategory(category);
                save(window, "general-" + name + "-" + suffix);
            }
            general->setSupportInspector(SupportInspector::weChat);
            save(window, "general-support-wechat-" + suffix);
            // A Wayland session without the GlobalShortcuts portal, its frontmost source working.
            services.shortcuts = DesktopServiceState{
                false,
                QStringLiteral("This desktop offers no GlobalShortcuts portal: hot keys are unavailable.")};
            services.frontmost = DesktopServiceState{
                true, QStringLiteral("Followed through the wlroots foreign-toplevel protocol.")};
            general->setSupportInspector(std::nullopt);
            general->selectCategory(GeneralSettingsCategory::general);
            general->refresh();
            QCoreApplication::processEvents(); // laid out, so the scroll range is known
            for (auto* scroll : general->findChildren<QScrollArea*>()) // the section ends the column
                if (scroll->isVisible())
                    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
            save(window, "general-wayland-" + suffix);
            services.shortcuts.reset();
            services.frontmost.reset();
        }
        std::unique_ptr<QWidget> gallery(velmora::testing::makeKitGallery());
        gallery->show();
        save(*gallery, "kit-gallery-" + suffix);
        // The focus ring of a control reached with Tab.
        QApplication::setActiveWindow(gallery.get());
        auto* focused = gallery->findChild<SettingsSmallButton*>();
        ASSERT_TRUE(focused);
        focused->setFocus(Qt::TabFocusReason);
        save(*gallery, "kit-gallery-focus-" + suffix);

        // The toolkit's own surfaces in the kit's colours: a pop-up menu and a message box.
        QMenu menu;
        for (const char* entry : {"System Default", "English", "Deutsch"})
            menu.addAction(QString::fromLatin1(entry))->setCheckable(true);
        menu.actions().constFirst()->setChecked(true);
        menu.popup(QPoint(0, 0));
        save(menu, "menu-" + suffix);
        menu.hide();
        QMessageBox box(QMessageBox::Information, QStringLiteral("Velmora"),
                        QStringLiteral("Hide Menu Bar Icon?"), QMessageBox::Cancel | QMessageBox::Ok);
        box.setInformativeText(
            QStringLiteral("Velmora will continue running. Start Velmora again (from the "
                           "application menu or a terminal) to open this window and restore "
                           "the icon."));
        box.show();
        save(box, "alert-" + suffix);
        box.hide();
    }
    // placeholders, General categories, WeChat, Wayland, gallery with and without focus, menu, message box
    EXPECT_EQ(written, 2 * (4 + 4 + 1 + 1 + 2 + 2));
}

} // namespace
