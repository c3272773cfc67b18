/*
 * Walks the settings window's home page through its sub-pages on prepared data and hands each
 * state to save(), which writes a picture and checks it. SetUp fills the store, the library and
 * the defaults, then registers a factory that builds the page on the fixture's own model, so the
 * tests can wait on that model directly. Each test makes a window, finds the page inside it, waits
 * for the status and steps through the states. TearDown replaces the factory and lifts the forced
 * theme values, because both outlive the fixture. Each test ends by comparing the pictures written
 * with the number its loops should give.
 */
#include "ClippedText.h"
#include "support/LoopbackHttpServer.h"
#include "ui/assistant/HomePageWorld.h"
#include "ui/assistant/SymbolPickerButton.h"

#include "app/AppTranslations.h"
#include "ui/settings/SettingsShellView.h"
#include "ui/settings/SettingsWindow.h"

#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velmora;
using velmora::testing::CannedHostedService;
using velmora::testing::HomePageWorld;
using velmora::testing::pumpUntil;

namespace {

// The assistant page in the settings window on sample data: every sub-page, the action editor and
// both providers, light and dark. Written where scripts/screenshots says, else into a temporary folder.
class ScreenshotsAssistantPage : public ::testing::Test,
                                 public HomePageWorld,
                                 protected velmora::testing::ScreenshotRun {
protected:
    void SetUp() override {
        // Leads each file name: "overview-light" is written as assistant-overview-light.png.
        prefix = QStringLiteral("assistant-");
        startScreenshots();
        SettingsTheme::shared().setForcedReduceMotion(true);
        // A QLocale made without arguments now means US English, so what is formatted through it
        // does not follow the machine's settings.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // The entries lie two hours, one hour and ten minutes back from now (7200, 3600 and 600
        // s), so their age is the same on every run although their clock times differ.
        const QDateTime now = QDateTime::currentDateTimeUtc();
        // Three different outcomes, and none of them is confirmationPending, which the first test
        // filters by later.
        store.record({QUuid::createUuid(), now.addSecs(-7200), "translate", 14, 1.6, std::nullopt,
                      QyroActivity::Outcome::success});
        store.record({QUuid::createUuid(), now.addSecs(-3600), "proofread", std::nullopt, 0.4, 429,
                      QyroActivity::Outcome::failed});
        store.record({QUuid::createUuid(), now.addSecs(-600), "summarize", std::nullopt, 3.2, std::nullopt,
                      QyroActivity::Outcome::cancelled});
        // The id is written out instead of generated because the first test selects this action by
        // the same string.
        library.saveCustomAction(QyroCustomAction{"C0FFEE00-0000-4000-8000-000000000001", "Friendly reply",
                                                  "Answer warmly and briefly, in the sender's language.",
                                                  std::nullopt, "envelope"});
        defaults.set(HomeView::hostedConsentKey, 2);
        services.accessibility = false;
        services.page = toString(SettingsPage::home);
        // The factory ignores its arguments and captures `this`: the page gets the fixture's
        // services, drafts, environment and model. It must be registered before a window builds
        // the page, and must not stay registered once the fixture is gone.
        SettingsShellView::registerPage(
            SettingsPage::home, [this](SettingsServices&, SettingsDraftCoordinator&) {
                return new HomeView(services, drafts, environment(), QyroCategory::overview, &model);
            });
    }
    void TearDown() override {
        // This factory captures nothing and works from its arguments alone, so it stays valid
        // after the fixture is destroyed.
        SettingsShellView::registerPage(
            SettingsPage::home, [](SettingsServices& s, SettingsDraftCoordinator& d) {
                return new HomeView(s, d, HomeEnvironment::program(s.settings().defaults()));
            });
        SettingsTheme::shared().setForcedScheme(std::nullopt);
        SettingsTheme::shared().setForcedReduceMotion(std::nullopt);
    }

    CannedHostedService hosted;
    CannedHostedService direct;
    velmora::test::LoopbackHttpServer server;
    // Members are built in the order they are declared: the model is handed both services and this
    // store, so it comes last and is destroyed first.
    QyroActivityStore store{defaults, Clock::system()};
    QyroWorkspaceModel model{hosted, direct, store, Clock::system(), Scheduler::main()};
};

TEST_F(ScreenshotsAssistantPage, EverySubPageAndTheEditorInLightAndDark) {
    for (ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        SettingsTheme::shared().setForcedScheme(scheme);
        const QString suffix = scheme == ColorScheme::light ? "light" : "dark";
        // The light pass leaves the page on the own API provider, so the mode is set back before
        // the dark pass builds its window.
        defaults.set(QyroProviderSettings::modeKey, QStringLiteral("hosted"));
        SettingsWindow window(services, drafts, services.defaults);
        window.resize(SettingsWindow::contentWidth + 120,
                      SettingsWindow::contentHeight + SettingsWindow::toolbarHeight + 100);
        window.show();
        auto* home = window.findChild<HomeView*>();
        // Ends the test here if the page was not built; the calls below would go through a null
        // pointer.
        ASSERT_NE(home, nullptr);
        // Runs the event loop until the model has a status, so the first picture does not depend
        // on how soon it arrives. The model lives through both passes, so the second wait may end
        // at once.
        ASSERT_TRUE(pumpUntil([&] { return model.status().has_value(); }));

        // Overview after a quick test.
        home->findChild<QPlainTextEdit*>("quickTestInput")
            ->setPlainText("A few details still need to be sorted out.");
        home->runQuickTest();
        // Both the page's flag and the model's must be clear, or the picture could catch the test
        // still running.
        ASSERT_TRUE(pumpUntil([&] { return !home->isQuickTestRunning() && !model.isGenerating(); }));
        save(window, "overview-" + suffix);

        home->selectCategory(QyroCategory::actions);
        home->selectAction("translate");
        save(window, "actions-" + suffix);
        home->selectAction("C0FFEE00-0000-4000-8000-000000000001");
        save(window, "action-editor-" + suffix);
        auto* picker = window.findChild<SymbolPickerButton*>("actionSymbol");
        ASSERT_NE(picker, nullptr);
        // The popup is saved as a root of its own, so it gets its own picture and checks. It is
        // hidden again before the window's next picture.
        picker->click();
        save(*picker->popup(), "symbol-picker-" + suffix);
        picker->popup()->hide();
        home->startNewAction();
        save(window, "action-editor-new-" + suffix);

        home->selectCategory(QyroCategory::service);
        save(window, "service-hosted-" + suffix);
        home->selectProvider(QyroProviderMode::ownAPI);
        auto* base = home->findChild<QLineEdit*>("baseURL");
        ASSERT_NE(base, nullptr);
        home->setBaseURL("https://api.example.com/v1");
        home->setModel("example-model");
        home->refresh();
        save(window, "service-own-api-" + suffix);
        // A key the endpoint refuses: its own words under the test button.
        server.setJsonResponse(
            "/v1/models", 401,
            R"({"error":{"message":"Incorrect API key provided: sk-wr****ng.","code":"invalid_api_key"}})");
        // The answer above is set for /v1/models and this base ends in /v1, so a request for
        // `models` below the base meets the 401.
        home->setBaseURL(server.baseUrl() + "/v1");
        home->setKeyDraft("sk-wrong");
        home->testConnection();
        // Any result ends this wait, a refusal included.
        ASSERT_TRUE(pumpUntil([&] { return home->state().connectionTest.has_value(); }));
        save(window, "service-connection-refused-" + suffix);

        home->selectCategory(QyroCategory::activity);
        save(window, "activity-" + suffix);
        home->setActivityFilter(QyroActivity::Outcome::confirmationPending);
        save(window, "activity-filtered-" + suffix);
        home->setActivityFilter(std::nullopt);
    }
    // Ten pictures for each scheme, 20 in all. A picture that could not be written is not counted,
    // so it fails here too.
    EXPECT_EQ(written, 2 * 10);
}

// Each sub-page in every language.
TEST_F(ScreenshotsAssistantPage, EverySubPageInEveryLanguage) {
    SettingsTheme::shared().setForcedScheme(ColorScheme::light);
    defaults.set(QyroProviderSettings::modeKey, QStringLiteral("hosted"));
    const QStringList languages = velmora::testing::screenshotLanguages();
    for (const QString& language : languages) {
        // Installed before the window is built, so texts set during construction are already
        // translated. Being declared first, it is also destroyed after the window, at the end of
        // each language's turn.
        AppTranslations translations;
        ASSERT_TRUE(translations.install(language)) << language.toStdString();
        SettingsWindow window(services, drafts, services.defaults);
        // The size the window opens with: longer words must fit there.
        window.resize(SettingsWindow::contentWidth, SettingsWindow::minimumFrameHeight);
        window.show();
        auto* home = window.findChild<HomeView*>();
        ASSERT_NE(home, nullptr);
        ASSERT_TRUE(pumpUntil([&] { return model.status().has_value(); }));
        // The language code takes the place of the scheme in the name, as in
        // assistant-overview-de.png.
        save(window, "overview-" + language);
        home->selectCategory(QyroCategory::actions);
        home->selectAction("translate");
        save(window, "actions-" + language);
        home->selectCategory(QyroCategory::service);
        save(window, "service-hosted-" + language);
        home->selectCategory(QyroCategory::activity);
        save(window, "activity-" + language);
        home->selectCategory(QyroCategory::overview);
    }
    // Four pictures per language: the eight default languages give 32, a choice of three gives 12.
    EXPECT_EQ(written, 4 * languages.size());
}

} // namespace
