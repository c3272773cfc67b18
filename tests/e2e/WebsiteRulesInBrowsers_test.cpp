#include "support/AccessibleDesktop.h"
#include "support/LoopbackHttpServer.h"
#include "support/VelmoraProcess.h"

#include "core/PersistenceController.h"
#include "input_sources/PrivateBus.h"

#include <QDirIterator>
#include <QTemporaryDir>

#include "E2eSupport.h"

using namespace velmora;
using namespace velmora::testing;
using namespace std::chrono_literals;

namespace {

// xdotool's output, the Qt event loop running meanwhile (the page server answers on it).
QString xdotoolOutput(const QStringList& arguments) {
    QProcess process;
    process.start("xdotool", arguments);
    if (!process.waitForStarted(3000)) return {};
    waitUntil([&] { return process.state() == QProcess::NotRunning; }, 10s);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// Every file under the folder that holds the text.
QStringList filesHolding(const QString& folder, const QByteArray& text) {
    QStringList holding;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text)) holding << file.fileName();
    }
    return holding;
}

// The program binary on a private X server with a US and a German group, beside a real browser on a
// desktop with the accessibility bus; pages served on loopback under several host names. A website rule
// gives de.localhost German; en.localhost has none, so the default (US) holds there.
class WebsiteRulesInBrowsers : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(xvfb.ok()) << xvfb.problem().toStdString();
        setKeyboardLayouts("us,de");
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(bus.ok()) << bus.problem().toStdString();
        ASSERT_TRUE(home.isValid() && program.ok());
        desktop = std::make_unique<AccessibleDesktop>(bus.address(), home.path());
        ASSERT_TRUE(desktop->ok()) << desktop->problem().toStdString();
        ASSERT_TRUE(pages.isListening());
        for (const char* page : {"german", "english", "private"}) {
            const QByteArray html = "<html><head><title>" + QByteArray(page) +
                                    " page</title></head><body><p>text</p><input type=text></body></html>";
            pages.setResponse("/" + QByteArray(page), {200, {{"Content-Type", "text/html"}}, html});
        }
        client = std::make_unique<X11TestClient>();
        ASSERT_TRUE(client->ok());
        storeRules();
        program.setSessionBus(bus.address());
        ASSERT_TRUE(program.start());
        ASSERT_TRUE(program.waitForLog("Input sources: XKB groups of the X display"));
        ASSERT_TRUE(program.waitForLog("Loaded 0 keyboard mappings"));
    }
    void TearDown() override {
        AccessibleDesktop::stop(browser.get());
        program.stop();
        if (HasFailure()) std::cerr << "program log:\n" << program.log().toStdString() << std::endl;
    }
    void storeRules() {
        PersistenceController persistence(program.storePath());
        ASSERT_EQ(persistence.loadOutcome(), StoreLoadOutcome::Loaded);
        for (const char* domain : {"de.localhost", "secret.localhost"}) {
            WebInputMapping rule;
            rule.domain = QString::fromLatin1(domain);
            rule.sourceID = "xkb:de";
            persistence.viewContext().insert(rule);
        }
        persistence.viewContext().save();
    }
    QString url(const QString& host, const QString& page) const {
        return QStringLiteral("http://%1:%2/%3").arg(host).arg(pages.port()).arg(page);
    }
    QStringList windows() const {
        return xdotoolOutput({"search", "--onlyvisible", "--class", launch.windowClass})
            .split('\n', Qt::SkipEmptyParts);
    }
    QString title(const QString& window) const { return xdotoolOutput({"getwindowname", window}); }
    // The browser's window that is not among `known`, once it is shown.
    QString newWindow(const QStringList& known) const {
        QString found;
        waitUntil(
            [&] {
                for (const QString& w : windows())
                    if (!known.contains(w)) found = w;
                return !found.isEmpty();
            },
            20s);
        return found;
    }
    bool titleHas(const QString& window, const QString& text) const {
        return waitUntil([&] { return title(window).contains(text); }, 20s);
    }
    void activate(const QString& window) { xdotool({"windowactivate", "--sync", window}); }
    void keys(const QString& keys) { xdotool({"key", "--clearmodifiers", keys}); }
    // Asks the running browser for a window on the address; whether the asking process ended well.
    bool openWindow(const QStringList& arguments) {
        auto asking = desktop->start(launch.program, arguments);
        const bool ended = waitUntil([&] { return asking->state() == QProcess::NotRunning; }, 20s);
        if (!ended) AccessibleDesktop::stop(asking.get());
        return ended && asking->exitCode() == 0;
    }
    // Whether the window comes to show the page and the group follows; what it shows when not.
    bool shows(const QString& window, const QString& page, int group) const {
        const bool shown = titleHas(window, page);
        const bool followed = shown && groupBecomes(group);
        if (!followed)
            std::cout << "window " << window.toStdString() << " shows \"" << title(window).toStdString()
                      << "\", group " << serverGroup(client->display()) << std::endl;
        return followed;
    }
    bool groupBecomes(int group) const {
        return waitUntil([&] { return serverGroup(client->display()) == group; }, 5s);
    }

    // Launches the browser with a window of two tabs (German shown, English behind it), opens a
    // second window on the English page, then switches tabs and windows ten times round.
    void followTabsAndWindows(BrowserLaunch how) {
        launch = std::move(how);
        browser = desktop->start(launch.program, launch.arguments);
        ASSERT_TRUE(desktop->ok()) << desktop->problem().toStdString();
        const QString first = newWindow({});
        ASSERT_FALSE(first.isEmpty()) << "no browser window was shown";
        ASSERT_TRUE(titleHas(first, "german page")) << title(first).toStdString();
        activate(first);
        ASSERT_TRUE(groupBecomes(1)) << "the German page's rule was not applied";
        ASSERT_TRUE(openWindow(launch.newWindow(url("en.localhost", "english"))));
        const QString second = newWindow({first});
        ASSERT_FALSE(second.isEmpty()) << "the second window was not shown";
        ASSERT_TRUE(titleHas(second, "english page")) << title(second).toStdString();

        int tabToDefault = 0, tabToRule = 0, windowToDefault = 0, windowToRule = 0;
        constexpr int rounds = 10;
        for (int i = 0; i < rounds; ++i) {
            activate(second);
            windowToDefault += groupBecomes(0);
            activate(first);
            windowToRule += groupBecomes(1);
            keys("ctrl+Tab"); // the English tab
            tabToDefault += shows(first, "english page", 0);
            keys("ctrl+Tab"); // back to the German one
            tabToRule += shows(first, "german page", 1);
        }
        EXPECT_EQ(tabToDefault, rounds) << "tab switches to a site without a rule";
        EXPECT_EQ(tabToRule, rounds) << "tab switches to the site with a rule";
        EXPECT_EQ(windowToDefault, rounds) << "window switches to a site without a rule";
        EXPECT_EQ(windowToRule, rounds) << "window switches to the site with a rule";
        std::cout << launch.program.toStdString() << ": tab switches " << tabToDefault + tabToRule << " of "
                  << 2 * rounds << ", window switches " << windowToDefault + windowToRule << " of "
                  << 2 * rounds << std::endl;

        // A private window on a host under the rule's domain: the rule holds, the host is kept nowhere.
        activate(second);
        ASSERT_TRUE(groupBecomes(0));
        ASSERT_TRUE(openWindow(launch.privateWindow(url("a.secret.localhost", "private"))));
        const QString hidden = newWindow({first, second});
        ASSERT_FALSE(hidden.isEmpty()) << "the private window was not shown";
        ASSERT_TRUE(titleHas(hidden, "private page")) << title(hidden).toStdString();
        EXPECT_TRUE(groupBecomes(1)) << "the rule was not applied in the private window";
        activate(second);
        EXPECT_TRUE(groupBecomes(0));
        program.stop();
        EXPECT_FALSE(program.log().contains("a.secret")) << "the private window's host is in the log";
        EXPECT_EQ(filesHolding(program.folder(), "a.secret.localhost"), QStringList{});
        EXPECT_EQ(filesHolding(program.runtimePath(), "a.secret.localhost"), QStringList{});
    }

    PrivateXServer xvfb{"1280x800x24"};
    PrivateBus bus;
    QTemporaryDir home;
    VelmoraProcess program;
    std::unique_ptr<AccessibleDesktop> desktop;
    velmora::test::LoopbackHttpServer pages;
    std::unique_ptr<X11TestClient> client;
    BrowserLaunch launch;
    std::unique_ptr<QProcess> browser;
};

TEST_F(WebsiteRulesInBrowsers, ChromiumFollowsTabsAndWindowsAndKeepsNoPrivateHost) {
    followTabsAndWindows(chromiumLaunch(home.filePath("chromium"),
                                        {url("de.localhost", "german"), url("en.localhost", "english")}));
}

TEST_F(WebsiteRulesInBrowsers, FirefoxFollowsTabsAndWindowsAndKeepsNoPrivateHost) {
    followTabsAndWindows(firefoxLaunch(home.filePath("firefox"),
                                       {url("de.localhost", "german"), url("en.localhost", "english")}));
}

} // namespace
