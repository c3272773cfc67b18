/*
 * Runs the page and the switching service against a real ibus-daemon instead of scripted sources.
 * SetUp() starts the X server and session bus and points the environment at temporary folders;
 * startIBus() then launches the daemon with the given engines and builds selector, service and
 * page services on its connection. That order is fixed, because the daemon takes its environment
 * from this process. TearDown() takes the chain apart from the page down to the daemon.
 */
#include "ui/input_sources/InputSourcesPageFixture.h"

#include "input_sources/PrivateBus.h"
#include "platform/linux/IBusInputSourceSelector.h"
#include "support/IBusSession.h"
#include "support/VisibleLabels.h"

#include <QDBusConnection>
#include <QTemporaryDir>

// Xlib's macros last.
#include "support/X11TestClient.h"

namespace velmora::inputsourcespagetest {
namespace {

using testing::IBusSession;
using testing::PrivateBus;
using testing::PrivateXServer;
using testing::visibleLabelTexts;
using testing::waitUntil;

// Sets the test's own environment for a scope: the selector's gsettings runs read it.
class ScopedVariable {
public:
    // The old value is read in the initialiser list, before the body overwrites it.
    ScopedVariable(const char* name, const QString& value) : name_(name), previous_(qgetenv(name)) {
        qputenv(name, value.toUtf8());
    }
    ~ScopedVariable() { qputenv(name_, previous_); }

private:
    // Only the pointer is kept, so the name must outlive the scope; the fixture passes string
    // literals.
    const char* name_;
    QByteArray previous_;
};

// The Input Sources page over Debian 12's ibus-daemon (1.5.27, with ibus-hangul) on a private X server
// and session bus, the engines set up with gsettings as IBus's own setup tool does.
class InputSourcesPageOnIBus : public test::DispatcherFixture {
protected:
    PrivateXServer xvfb;
    PrivateBus bus;
    QTemporaryDir home;
    // Filled with emplace(), which builds each one in place: a temporary's destructor would put
    // the old value back at once. They are declared after the folders they name and before the
    // IBus objects, so they outlive the daemon.
    std::optional<ScopedVariable> config, runtime, userHome, session;
    std::unique_ptr<IBusSession> ibus;
    std::unique_ptr<IBusInputSourceSelector> selector;
    SettingsStore settings{defaults};
    ConfigurationService configuration;
    std::unique_ptr<InputSourceService> service;
    // Fills the selector argument of FakeInputSourcesServices, whose sourcesChanged signal is
    // therefore tied to this one and not to the IBus selector.
    SimInputSourceSelector unused;
    std::unique_ptr<FakeInputSourcesServices> services;
    SettingsDraftCoordinator drafts;
    std::unique_ptr<InputSourcesPage> page;

    void SetUp() override {
        // A fatal failure here skips the test body, but TearDown() still runs.
        ASSERT_TRUE(xvfb.ok()) << xvfb.problem().toStdString();
        ASSERT_TRUE(bus.ok()) << bus.problem().toStdString();
        for (const char* folder : {"config", "runtime", "home"})
            ASSERT_TRUE(QDir().mkpath(home.filePath(folder)));
        // The XDG rules require the runtime folder to be accessible to its owner alone.
        QFile::setPermissions(home.filePath("runtime"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        config.emplace("XDG_CONFIG_HOME", home.filePath("config"));
        runtime.emplace("XDG_RUNTIME_DIR", home.filePath("runtime"));
        userHome.emplace("HOME", home.filePath("home"));
        session.emplace("DBUS_SESSION_BUS_ADDRESS", bus.address());
    }
    void TearDown() override {
        // Users go before what they use: page, services, service, selector, then the named bus
        // connection, and the daemon last. Resetting an empty pointer does nothing, so this also
        // works when startIBus() failed halfway or was never reached.
        page.reset();
        services.reset();
        service.reset();
        selector.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("velmora-ibus"));
        ibus.reset();
    }
    void startIBus(const QStringList& engines, bool panel = true) {
        // The environment is copied here, so the variables set in SetUp() must already be in
        // place. A failed assertion leaves only this method, which is why the tests check
        // HasFatalFailure() after calling it.
        ibus = std::make_unique<IBusSession>(QProcessEnvironment::systemEnvironment(), engines, panel);
        ASSERT_TRUE(ibus->ok()) << ibus->problem().toStdString();
        // As the program finds it: the address file the daemon wrote for this display.
        const auto connection = IBusInputSourceSelector::connectToDaemon();
        ASSERT_TRUE(connection.has_value()) << "the daemon's address file was not found";
        selector = std::make_unique<IBusInputSourceSelector>(*connection);
        ASSERT_TRUE(selector->isAvailable());
        // No bundle ID counts as a browser and there are no AppProperty entries, so only switching
        // between sources is exercised.
        service = std::make_unique<InputSourceService>(InputSourceService::Dependencies{
            *selector, context, configuration, clock, scheduler, [](const QString&) { return false; },
            [] { return std::vector<AppProperty>{}; }, [] { return QStringLiteral("en"); }});
        services =
            std::make_unique<FakeInputSourcesServices>(context, settings, *service, unused, *dispatcher);
    }
    void openPage() {
        page = std::make_unique<InputSourcesPage>(*services, drafts);
        page->resize(1100, 700);
        page->show();
        // Borrowed as a static method; this fixture doesn't derive from InputSourcesPageTest.
        InputSourcesPageTest::settle();
    }
    QWidget* row(const QString& id) const {
        // The source id is part of the object name, so ibus:hangul is looked up as
        // sourceRow-ibus:hangul.
        for (auto* widget : page->findChildren<QWidget*>(QStringLiteral("sourceRow-") + id))
            if (widget->isVisibleTo(page.get())) return widget;
        return nullptr;
    }
};

TEST_F(InputSourcesPageOnIBus, ListsTheEnginesSetUpInItsSettingsAndSwitchesBetweenThem) {
    startIBus({"xkb:us::eng", "hangul"});
    ASSERT_FALSE(HasFatalFailure());
    // The panel makes the first engine the current one once it runs.
    ASSERT_TRUE(waitUntil([&] { return selector->currentSourceID() == "xkb:us::eng"; },
                          std::chrono::milliseconds(10000)));
    const auto sources = selector->keyboardInputSources();
    // Exactly the engines set up, in the order given. An xkb engine keeps its name as id, while
    // hangul gets the prefix ibus: and is listed as an input mode.
    ASSERT_EQ(sources.size(), 2u);
    EXPECT_EQ(sources[0].id, "xkb:us::eng");
    EXPECT_EQ(sources[0].name, "English (US)");
    EXPECT_EQ(sources[1].id, "ibus:hangul");
    EXPECT_EQ(sources[1].name, "Hangul");
    EXPECT_EQ(sources[1].type, keyboardInputModeType);

    openPage();
    EXPECT_TRUE(row("xkb:us::eng"));
    EXPECT_TRUE(row("ibus:hangul"));
    EXPECT_FALSE(visibleLabelTexts(*page).contains("No installed input sources"));

    int notices = 0;
    // Registered before the switch, so the notice it causes can't be missed.
    selector->observeSourcesChanged([&] { ++notices; });
    EXPECT_TRUE(service->switchToSource("ibus:hangul"));
    EXPECT_EQ(selector->currentSourceID(), "ibus:hangul");
    // The current source is already right when the switch returns, but the signal arrives over the
    // bus later and needs the event loop, hence the wait.
    EXPECT_TRUE(waitUntil([&] { return notices > 0; }, std::chrono::milliseconds(5000)))
        << "the daemon's GlobalEngineChanged was not heard";
    EXPECT_TRUE(service->switchToSource("xkb:us::eng"));
    EXPECT_EQ(selector->currentSourceID(), "xkb:us::eng");
    // Installed with ibus but not set up by the user: not offered, not selected.
    EXPECT_FALSE(service->switchToSource("xkb:de::ger"));
    // A refused switch must leave the current engine alone.
    EXPECT_EQ(selector->currentSourceID(), "xkb:us::eng");
}

TEST_F(InputSourcesPageOnIBus, WithoutItsPanelTheDaemonHasNoCurrentEngineButListsAndSwitches) {
    startIBus({"xkb:us::eng", "hangul"}, false);
    ASSERT_FALSE(HasFatalFailure());
    // No wait is needed, unlike with the panel: nothing here picks a first engine, so having none
    // is the lasting state.
    EXPECT_EQ(selector->currentSourceID(), std::nullopt);
    EXPECT_EQ(selector->keyboardInputSources().size(), 2u);
    // Goes straight to the selector, past the service; 0 is its result for a successful selection,
    // and from then on there is a current engine.
    EXPECT_EQ(selector->select("ibus:hangul"), 0);
    EXPECT_EQ(selector->currentSourceID(), "ibus:hangul");
}

TEST_F(InputSourcesPageOnIBus, SettingsNamingNoInstalledEngineAreShownAsSuchNotAsNoSources) {
    startIBus({"mozc-jp"}, false); // not installed here
    ASSERT_FALSE(HasFatalFailure());
    openPage();
    // The two messages must not be confused: one says that no sources are installed, the other
    // that IBus answers but names no usable engine, which is the case here.
    const QStringList texts = visibleLabelTexts(*page);
    EXPECT_FALSE(texts.contains("No installed input sources"));
    EXPECT_TRUE(texts.contains(
        "IBus runs, but it gives neither the engines set up in its settings nor its active engines."))
        << texts.join(" | ").toStdString();
}

} // namespace
} // namespace velmora::inputsourcespagetest
