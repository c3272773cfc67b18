#include "support/LoopbackHttpServer.h"
#include "support/PrivateSessionBus.h"
#include "support/VelmoraProcess.h"

#include "app/AppDelegate.h"
#include "assistant/QyroProviderSettings.h"
#include "assistant_module/SecretServiceKeychain.h"
#include "core/ApplicationChoices.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSaveFile>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <qcoro/qcorotask.h>

#include <algorithm>
#include <iostream>

#include <poll.h>
#include <thread>

#include "E2eSupport.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

using namespace velmora;
using namespace velmora::testing;

namespace {

const QString editorText = QStringLiteral("Hello wrold text");

// A browser's tree, slow on a busy machine, is looked at patiently for up to about 11 s after the click
// before the program gives up: the test waits longer than the program does.
constexpr std::chrono::milliseconds browserBarWait{20'000};

// A child process of this program on the test's buses and X server.
class Child {
public:
    Child(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment) {
        process_.setProcessEnvironment(environment);
        process_.setProcessChannelMode(QProcess::MergedChannels);
        process_.start(program, arguments);
    }
    ~Child() {
        if (process_.state() == QProcess::NotRunning) return;
        process_.terminate();
        if (!process_.waitForFinished(5000)) process_.kill();
        process_.waitForFinished(5000);
    }
    QProcess& process() { return process_; }
    // Everything it printed so far.
    const QString& output() {
        output_ += QString::fromUtf8(process_.readAll());
        return output_;
    }

private:
    QProcess process_;
    QString output_;
};

bool nameOnBus(const QString& address, const QString& name) {
    const QString connection = QStringLiteral("e2e-bus-look");
    bool registered = false;
    {
        QDBusConnection bus = QDBusConnection::connectToBus(address, connection);
        registered = bus.isConnected() && bus.interface()->isServiceRegistered(name).value();
    }
    QDBusConnection::disconnectFromBus(connection);
    return registered;
}

// The program on a private X server with a private session bus: AT-SPI's bus launcher and registry,
// gnome-keyring holding the own endpoint's key, a Qt editor with a selection, and the endpoint on
// loopback.
class AssistantPanelRun : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(xvfb.ok()) << xvfb.problem().toStdString();
        ASSERT_TRUE(hasXdotool()) << "needs xdotool";
        ASSERT_NO_FATAL_FAILURE(startBus());
        environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DBUS_SESSION_BUS_ADDRESS", address);
        environment.remove("AT_SPI_BUS_ADDRESS");
        environment.insert("XDG_DATA_HOME", home.filePath("data"));
        environment.insert("XDG_RUNTIME_DIR", home.filePath("run"));
        QDir(home.path()).mkpath("data");
        QDir(home.path()).mkpath("run");
        QFile::setPermissions(home.filePath("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        ASSERT_NO_FATAL_FAILURE(startBusServices());

        Child store(
            QCoreApplication::applicationFilePath(),
            {"--gtest_also_run_disabled_tests", "--gtest_filter=AssistantPanelHelpers.DISABLED_StoreKey"},
            environment);
        ASSERT_TRUE(store.process().waitForFinished(60'000));
        ASSERT_EQ(store.process().exitCode(), 0) << store.output().toStdString();

        client = std::make_unique<X11TestClient>();
        ASSERT_TRUE(client->ok());
        ASSERT_TRUE(program.ok());
    }
    // A session bus at a fixed address (no guid in it), so that one started again after it died is
    // where the first was, as the desktop's own bus (/run/user/<uid>/bus) is.
    void startBus() {
        QFile::remove(home.filePath("bus"));
        address = QStringLiteral("unix:path=") + home.filePath("bus");
        bus.setProcessChannelMode(QProcess::SeparateChannels);
        bus.start("dbus-daemon", privateSessionBusArguments() << QStringLiteral("--address=") + address);
        ASSERT_TRUE(bus.waitForReadyRead(10'000)) << "dbus-daemon did not start";
    }
    // The keyring holding the endpoint's key and the accessibility bus, on the session bus.
    void startBusServices() {
        keyring = std::make_unique<Child>("gnome-keyring-daemon",
                                          QStringList{"--unlock", "--foreground", "--components=secrets"},
                                          environment);
        keyring->process().write("e2e-password");
        keyring->process().closeWriteChannel();
        ASSERT_TRUE(waitUntil([&] { return nameOnBus(address, "org.freedesktop.secrets"); },
                              std::chrono::milliseconds(20'000)))
            << keyring->output().toStdString();
        // The desktop's accessibility bus, as a session has it: its own bus, announced on the session
        // bus, with the registry on it.
        registry = std::make_unique<Child>("/usr/libexec/at-spi-bus-launcher",
                                           QStringList{"--launch-immediately"}, environment);
        ASSERT_TRUE(
            waitUntil([&] { return nameOnBus(address, "org.a11y.Bus"); }, std::chrono::milliseconds(20'000)))
            << registry->output().toStdString();
    }
    void TearDown() override {
        program.stop();
        if (HasFailure()) {
            std::cerr << "program log:\n" << program.log().toStdString() << std::endl;
            if (editor) std::cerr << "editor:\n" << editor->output().toStdString() << std::endl;
        }
        editor.reset();
        registry.reset();
        keyring.reset();
        bus.terminate();
        bus.waitForFinished(5000);
    }

    // What a window manager does when the user switches windows.
    void activate(Window w) const {
        Display* d = client->display();
        unsigned long value = w;
        XChangeProperty(d, DefaultRootWindow(d), XInternAtom(d, "_NET_ACTIVE_WINDOW", False), XA_WINDOW, 32,
                        PropModeReplace, reinterpret_cast<unsigned char*>(&value), 1);
        XSync(d, False);
    }
    struct ShownWindow {
        Window id;
        QRect frame;
    };
    // The program's mapped top-level windows, by their process property.
    std::vector<ShownWindow> programWindows() const { return windowsOf(program.processId()); }
    std::vector<ShownWindow> windowsOf(qint64 processId) const {
        Display* d = client->display();
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        std::vector<ShownWindow> found;
        X11ErrorTrap trap(d); // a browser's windows come and go while they are looked at
        if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count)) return found;
        const Atom pidAtom = XInternAtom(d, "_NET_WM_PID", False);
        for (unsigned i = 0; i < count; ++i) {
            XWindowAttributes attributes{};
            if (!XGetWindowAttributes(d, children[i], &attributes) || attributes.map_state != IsViewable)
                continue;
            Atom type = 0;
            int format = 0;
            unsigned long items = 0, after = 0;
            unsigned char* data = nullptr;
            if (XGetWindowProperty(d, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items,
                                   &after, &data) == Success &&
                data && items == 1) {
                const long pid = *reinterpret_cast<long*>(data);
                if (pid == processId)
                    found.push_back({children[i],
                                     QRect(attributes.x, attributes.y, attributes.width, attributes.height)});
            }
            if (data) XFree(data);
        }
        if (children) XFree(children);
        return found;
    }
    std::optional<ShownWindow> panelOfHeight(int height) const {
        for (const ShownWindow& window : programWindows())
            if (window.frame.height() == height) return window;
        return std::nullopt;
    }
    // What a window manager does when the focused window goes away: the window that had the keyboard
    // before gets it back. Watches `display`, which selected the root's structure events beforehand.
    static bool refocusWhenUnmapped(Display* display, Window gone, Window back, int seconds = 10) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (std::chrono::steady_clock::now() < deadline) {
            while (XPending(display)) {
                XEvent event;
                XNextEvent(display, &event);
                if (event.type == UnmapNotify && event.xunmap.window == gone) {
                    XSetInputFocus(display, back, RevertToParent, CurrentTime);
                    XSync(display, False);
                    return true;
                }
            }
            pollfd ready{ConnectionNumber(display), POLLIN, 0};
            poll(&ready, 1, 10);
        }
        return false;
    }
    void polishSelection(bool loginLaunch, const QByteArray& stream, bool plainEditor, bool* cardWentAway);
    void startProgram(bool loginLaunch, const QJsonObject& moreDefaults = {});
    void pickTenWordsOnAPage(const QString& browserProgram, const QStringList& arguments, int pageTop);
    void pickAWordAfterAnEmojiTenTimes(const QString& browserProgram, const QStringList& arguments,
                                       int pageTop);
    void replaceTenWordsInAnEditor(const QString& editorProgram, const QStringList& arguments,
                                   const QProcessEnvironment& editorEnvironment, const QString& file);
    void openInBrowser(const QString& browserProgram, const QStringList& arguments, const QString& pagePath,
                       std::unique_ptr<Child>& browser, std::optional<ShownWindow>& window);
    QStringList chromiumArguments() const {
        return {"--no-sandbox",           "--force-renderer-accessibility",
                "--password-store=basic", "--user-data-dir=" + home.filePath("chromium"),
                "--no-first-run",         "--window-position=0,0",
                "--window-size=640,480"};
    }
    // Starts the editor child with its selection (a plain-text one, or one that takes rich text) and
    // brings its window to the front.
    Window startEditor(bool plain = false);
    // The user lets go of a key with the pointer over the editor's selection: the action bar, once shown.
    std::optional<ShownWindow> barOverTheSelection() {
        xdotool({"mousemove", "120", "60"});
        xdotool({"key", "shift"});
        std::optional<ShownWindow> bar;
        waitUntil([&] { return (bar = panelOfHeight(36)).has_value(); }, std::chrono::milliseconds(10'000));
        return bar;
    }
    // Clicks the bar's first pinned action, Polish; the body of the request it sent.
    QByteArray runFirstAction(const ShownWindow& bar);
    // Clicks Polish on the bar, as often in one launch: the body of the new request it sent (empty when
    // none came) and the result card once it opened.
    std::optional<ShownWindow> polishIntoACard(const ShownWindow& bar, QByteArray& body);
    // Clicks Replace once the card's answer has ended: whether the card went away, the keyboard then
    // given back to `back` as a window manager would.
    bool replaceFromCard(const ShownWindow& card, Window back);
    // What the X clipboard holds, as another client reads it.
    QString clipboardText() const {
        QProcess clip;
        clip.setProcessEnvironment(environment);
        clip.start("xclip", {"-o", "-selection", "clipboard"});
        clip.waitForFinished(3000);
        return QString::fromUtf8(clip.readAllStandardOutput());
    }
    void clickAt(int x, int y) {
        xdotool({"mousemove", QString::number(x), QString::number(y)});
        xdotool({"click", "1"});
    }

    PrivateXServer xvfb{QStringLiteral("640x480x24")};
    QTemporaryDir home;
    QProcess bus;
    QString address;
    QProcessEnvironment environment;
    std::unique_ptr<Child> keyring;
    std::unique_ptr<Child> registry;
    std::unique_ptr<Child> editor;
    int editorBusyMs = 0; // how long the editor is busy when a key comes, before it handles it
    std::unique_ptr<X11TestClient> client;
    test::LoopbackHttpServer server;
    VelmoraProcess program;
};

void AssistantPanelRun::startProgram(bool loginLaunch, const QJsonObject& moreDefaults) {
    program.setSessionBus(address);
    // Started at login no settings window opens, as on most days; a plain launch opens it.
    if (loginLaunch) program.setArguments({QString::fromLatin1(AppDelegate::loginItemArgument)});
    program.setQtPlatform("xcb");
    const QByteArray previousBus = qgetenv("AT_SPI_BUS_ADDRESS");
    qunsetenv("AT_SPI_BUS_ADDRESS"); // found through the session bus, as in a session
    // A returning user: no first-run window to take the keyboard when the panel lets go of it.
    QJsonObject defaults{{"onboardingCompleted", true},
                         {"qyro.provider.mode", "ownAPI"},
                         {"qyro.directConsentVersion", 2},
                         {"qyro.provider.baseURL", server.baseUrl() + "/v1"},
                         {"qyro.provider.model", "local-model"}};
    for (auto it = moreDefaults.begin(); it != moreDefaults.end(); ++it)
        defaults.insert(it.key(), it.value());
    program.writeDefaults(defaults);
    const bool started = program.start();
    if (!previousBus.isNull()) qputenv("AT_SPI_BUS_ADDRESS", previousBus);
    ASSERT_TRUE(started);
    ASSERT_TRUE(program.waitForLog("qyro-selection: monitor started"));
    ASSERT_TRUE(program.waitForLog("Velmora ready"));
}

QByteArray AssistantPanelRun::runFirstAction(const ShownWindow& bar) {
    clickAt(bar.frame.x() + 6 + 3 + 16 + 1 + 10, bar.frame.y() + 18);
    if (!waitUntil([&] { return !server.requestsTo("/v1/chat/completions").isEmpty(); },
                   std::chrono::milliseconds(10'000)))
        return {};
    return server.requestsTo("/v1/chat/completions").first().body;
}

std::optional<AssistantPanelRun::ShownWindow> AssistantPanelRun::polishIntoACard(const ShownWindow& bar,
                                                                                 QByteArray& body) {
    const qsizetype before = server.requestsTo("/v1/chat/completions").size();
    clickAt(bar.frame.x() + 6 + 3 + 16 + 1 + 10, bar.frame.y() + 18);
    body.clear();
    if (!waitUntil([&] { return server.requestsTo("/v1/chat/completions").size() > before; },
                   std::chrono::milliseconds(10'000)))
        return std::nullopt;
    body = server.requestsTo("/v1/chat/completions").last().body;
    std::optional<ShownWindow> card;
    waitUntil([&] { return (card = panelOfHeight(232)).has_value(); }, std::chrono::milliseconds(10'000));
    return card;
}

bool AssistantPanelRun::replaceFromCard(const ShownWindow& card, Window back) {
    settle(*client, std::chrono::milliseconds(300)); // the answer's end has arrived
    Display* watch = XOpenDisplay(nullptr);
    if (!watch) return false;
    XSelectInput(watch, DefaultRootWindow(watch), SubstructureNotifyMask);
    XSync(watch, False);
    bool refocused = false;
    std::thread manager([&] { refocused = refocusWhenUnmapped(watch, card.id, back, 5); });
    clickAt(card.frame.x() + 82, card.frame.y() + 6 + 220 - 13); // Replace, in the footer
    manager.join();
    XCloseDisplay(watch);
    return refocused;
}

Window AssistantPanelRun::startEditor(bool plain) {
    QProcessEnvironment editorEnvironment = environment;
    if (plain) editorEnvironment.insert("E2E_PLAIN_EDITOR", "1");
    if (editorBusyMs > 0) editorEnvironment.insert("E2E_EDITOR_BUSY_MS", QString::number(editorBusyMs));
    editorEnvironment.insert("QT_QPA_PLATFORM", "xcb");
    editorEnvironment.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    editor = std::make_unique<Child>(QCoreApplication::applicationFilePath(),
                                     QStringList{"--gtest_also_run_disabled_tests",
                                                 "--gtest_filter=AssistantPanelHelpers.DISABLED_Editor"},
                                     editorEnvironment);
    if (!waitUntil([&] { return editor->output().contains("window "); }, std::chrono::milliseconds(20'000))) {
        ADD_FAILURE() << editor->output().toStdString();
        return 0;
    }
    const QString line = editor->output().section("window ", 1).section('\n', 0, 0).trimmed();
    const auto editorWindow = static_cast<Window>(line.toULongLong());
    activate(editorWindow);
    return editorWindow;
}

// The endpoint's whole answer: one text and its end.
QByteArray completeStream(const QByteArray& jsonText) {
    return "data: {\"choices\":[{\"index\":0,\"delta\":{\"content\":" + jsonText +
           "},\"finish_reason\":\"stop\"}]}\n\ndata: [DONE]\n\n";
}

// Runs a selection through the program up to the click on Replace, with the endpoint answering
// `stream`; whether the result card went away after the click.
void AssistantPanelRun::polishSelection(bool loginLaunch, const QByteArray& stream, bool plainEditor,
                                        bool* cardWentAway) {
    server.setResponse("/v1/chat/completions", {200, {{"Content-Type", "text/event-stream"}}, stream});
    const Window editorWindow = startEditor(plainEditor);
    ASSERT_NE(editorWindow, Window(0));

    ASSERT_NO_FATAL_FAILURE(startProgram(loginLaunch));

    const std::optional<ShownWindow> bar = barOverTheSelection();
    ASSERT_TRUE(bar) << "the action bar did not appear";

    const QByteArray body = runFirstAction(*bar);
    EXPECT_TRUE(body.contains("\"content\":\"wrold\"")) << body.toStdString();

    std::optional<ShownWindow> card;
    ASSERT_TRUE(
        waitUntil([&] { return (card = panelOfHeight(232)).has_value(); }, std::chrono::milliseconds(10'000)))
        << "the result card did not open";
    settle(*client, std::chrono::milliseconds(300)); // the answer's end has arrived
    Display* watch = XOpenDisplay(nullptr);
    ASSERT_TRUE(watch);
    XSelectInput(watch, DefaultRootWindow(watch), SubstructureNotifyMask);
    XSync(watch, False);
    // Alongside the click, as a window manager would react.
    bool refocused = false;
    std::thread manager([&] { refocused = refocusWhenUnmapped(watch, card->id, editorWindow, 5); });
    clickAt(card->frame.x() + 82, card->frame.y() + 6 + 220 - 13); // Replace, in the footer
    manager.join();
    XCloseDisplay(watch);
    *cardWentAway = refocused;
}

TEST_F(AssistantPanelRun, ASelectionInAQtEditorIsPolishedAndReplacedThroughTheProgram) {
    bool cardWentAway = false;
    ASSERT_NO_FATAL_FAILURE(polishSelection(true, completeStream("\"world\""), false, &cardWentAway));
    EXPECT_TRUE(cardWentAway) << "the panel did not go away";
    EXPECT_TRUE(waitUntil([&] { return editor->output().contains("text Hello world text"); },
                          std::chrono::milliseconds(10'000)))
        << "the result did not replace the selection";
    // The paste gives the clipboard back a moment after its keystroke; the program is not ended before.
    EXPECT_TRUE(waitUntil([&] { return clipboardText() != "world"; }, std::chrono::milliseconds(10'000)))
        << "the clipboard still holds the pasted result";
}

// The session bus killed under the program and started again, as a desktop's bus may be: the keyring and
// the accessibility bus end with it and start again on the new bus, and the editor (whose toolkit stays
// on the bus it lost) is started again. Its selection is read through the accessibility bus that the
// program finds anew, and reaches the endpoint.
TEST_F(AssistantPanelRun, ASelectionIsReadAgainOnceTheSessionBusCameBack) {
    server.setResponse("/v1/chat/completions",
                       {200, {{"Content-Type", "text/event-stream"}}, completeStream("\"world\"")});
    ASSERT_NO_FATAL_FAILURE(startProgram(true));

    registry.reset();
    keyring.reset();
    bus.kill();
    bus.waitForFinished(5000);
    ASSERT_TRUE(program.waitForLog("Session bus: the connection was lost"));
    ASSERT_NO_FATAL_FAILURE(startBus());
    ASSERT_TRUE(program.waitForLog("Session bus: connected again"));
    ASSERT_TRUE(program.waitForLog("Accessibility: the accessibility bus is looked up again"));
    ASSERT_NO_FATAL_FAILURE(startBusServices());

    const Window editorWindow = startEditor();
    ASSERT_NE(editorWindow, Window(0));
    const std::optional<ShownWindow> bar = barOverTheSelection();
    ASSERT_TRUE(bar) << "the action bar did not appear";
    const QByteArray body = runFirstAction(*bar);
    EXPECT_TRUE(body.contains("\"content\":\"wrold\"")) << body.toStdString();
}

// An editor busy when the paste keystroke comes asks for the clipboard late: it still gets the result, and
// the user's clipboard comes back after that.
TEST_F(AssistantPanelRun, ABusyEditorStillGetsTheResultItReadsLate) {
    editorBusyMs = 400;
    bool cardWentAway = false;
    ASSERT_NO_FATAL_FAILURE(polishSelection(true, completeStream("\"world\""), true, &cardWentAway));
    EXPECT_TRUE(cardWentAway) << "the panel did not go away";
    EXPECT_TRUE(waitUntil([&] { return editor->output().contains("text Hello world text"); },
                          std::chrono::milliseconds(10'000)))
        << "the editor holds: " << editor->output().toStdString();
    EXPECT_TRUE(waitUntil([&] { return clipboardText() != "world"; }, std::chrono::milliseconds(10'000)))
        << "the clipboard still holds the pasted result";
}

// The stream breaks after the first words: what arrived is shown, but it never takes the place of
// the user's text.
TEST_F(AssistantPanelRun, ACutResultIsNeverReplacedAndTheEditorKeepsItsText) {
    bool cardWentAway = true;
    ASSERT_NO_FATAL_FAILURE(
        polishSelection(true,
                        "data: {\"choices\":[{\"index\":0,\"delta\":{\"content\":\"world, "
                        "whe\"},\"finish_reason\":null}]}\n\n",
                        false, &cardWentAway));
    EXPECT_FALSE(cardWentAway) << "Replace was taken for a cut result";
    EXPECT_TRUE(panelOfHeight(232).has_value()) << "the card with the cut result stays";
    settle(*client, std::chrono::milliseconds(1000));
    EXPECT_FALSE(editor->output().contains("text "))
        << "the editor's text changed: " << editor->output().toStdString();
}

// A plain-text editor takes the plain text from the clipboard: the result's Markdown marks stay out.
TEST_F(AssistantPanelRun, AMarkdownResultArrivesInAPlainTextEditorWithoutItsMarks) {
    bool cardWentAway = false;
    ASSERT_NO_FATAL_FAILURE(
        polishSelection(true, completeStream("\"**world** `now`\""), true, &cardWentAway));
    EXPECT_TRUE(cardWentAway) << "the panel did not go away";
    EXPECT_TRUE(waitUntil([&] { return editor->output().contains("text Hello world now text"); },
                          std::chrono::milliseconds(10'000)))
        << "the editor holds: " << editor->output().toStdString();
    EXPECT_FALSE(editor->output().contains("**")) << editor->output().toStdString();
    // The paste gives the clipboard back a moment after its keystroke; the program is not ended before.
    EXPECT_TRUE(
        waitUntil([&] { return !clipboardText().contains("world now"); }, std::chrono::milliseconds(10'000)))
        << "the clipboard still holds the pasted result";
}

// An application excluded from the selection menu by picking its installed entry: its windows, named
// by their X11 class (not the entry's id), never get the bar; renamed to another application they do.
TEST_F(AssistantPanelRun, AnApplicationExcludedThroughItsInstalledEntryNeverGetsTheBar) {
    server.setResponse("/v1/chat/completions",
                       {200, {{"Content-Type", "text/event-stream"}}, completeStream("\"world\"")});
    const QString applications = QFileInfo(QFileInfo(program.storePath()).absolutePath()).absolutePath() +
                                 QStringLiteral("/applications");
    ASSERT_TRUE(QDir().mkpath(applications));
    QFile entry(applications + QStringLiteral("/org.example.Writer.desktop"));
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    entry.write("[Desktop Entry]\nType=Application\nName=Writer\nExec=writer\nStartupWMClass=WriterWindow\n");
    entry.close();
    QString excluded;
    const ApplicationIdentity identity(DesktopEntryIndex({QFileInfo(applications).absolutePath()}), {});
    for (const ApplicationChoice& choice : applicationChoices({}, identity))
        if (choice.name == QLatin1String("Writer")) excluded = choice.bundleID;
    ASSERT_FALSE(excluded.isEmpty()) << "the chooser does not offer the installed Writer";

    const Window editorWindow = startEditor();
    ASSERT_NE(editorWindow, Window(0));
    auto nameEditor = [&](const char* className) {
        QByteArray instance("writer"), klass(className);
        XClassHint hint{instance.data(), klass.data()};
        XSetClassHint(client->display(), editorWindow, &hint);
        XSync(client->display(), False);
    };
    nameEditor("WriterWindow");
    ASSERT_NO_FATAL_FAILURE(startProgram(
        true, QJsonObject{
                  {"qyro.excludedApps",
                   QString::fromUtf8(QJsonDocument(QJsonArray{excluded}).toJson(QJsonDocument::Compact))}}));
    xdotool({"mousemove", "120", "60"});
    xdotool({"key", "shift"});
    EXPECT_FALSE(waitUntil([&] { return panelOfHeight(36).has_value(); }, std::chrono::milliseconds(2'000)))
        << "the bar opened in an excluded application";

    nameEditor("OtherEditor");
    xdotool({"key", "shift"});
    EXPECT_TRUE(waitUntil([&] { return panelOfHeight(36).has_value(); }, std::chrono::milliseconds(10'000)))
        << "the bar did not open in an application that is not excluded";
}

// xterm offers no text through accessibility: only the primary selection carries what the user
// picked there.
TEST_F(AssistantPanelRun, AWordPickedInXtermReachesTheEndpointThroughThePrimarySelection) {
    server.setResponse("/v1/chat/completions",
                       {200,
                        {{"Content-Type", "text/event-stream"}},
                        "data: {\"choices\":[{\"index\":0,\"delta\":{\"content\":\"world\"},"
                        "\"finish_reason\":\"stop\"}]}\n\ndata: [DONE]\n\n"});
    // Started first: a selection already there when it starts is not a new one.
    ASSERT_NO_FATAL_FAILURE(startProgram(true));

    const QString shown = home.filePath("shown");
    Child terminal(
        "xterm",
        {"-geometry", "40x4+0+0", "-fn", "fixed", "-e", "sh", "-c",
         QStringLiteral("printf '%1\\n'; : > '%2'; stty raw -echo; exec dd bs=1 of='%2.in' 2>/dev/null")
             .arg(editorText, shown)},
        environment);
    std::vector<ShownWindow> windows;
    ASSERT_TRUE(waitUntil(
        [&] {
            windows = windowsOf(terminal.process().processId());
            return !windows.empty() && QFile::exists(shown);
        },
        std::chrono::milliseconds(20'000)))
        << terminal.output().toStdString();
    activate(windows.front().id);

    // The fixed font's cells are 6 by 13 pixels inside a border of 2: the middle of the second word.
    const QPoint word(2 + 6 * 8 + 3, 2 + 6);
    xdotool({"mousemove", QString::number(word.x()), QString::number(word.y())});
    xdotool({"click", "--repeat", "2", "--delay", "80", "1"});
    std::optional<ShownWindow> bar;
    ASSERT_TRUE(
        waitUntil([&] { return (bar = panelOfHeight(36)).has_value(); }, std::chrono::milliseconds(10'000)))
        << "the action bar did not appear";
    EXPECT_TRUE(bar->frame.adjusted(-40, -40, 40, 40).contains(word))
        << "the bar opened away from the selection";

    const QByteArray body = runFirstAction(*bar);
    EXPECT_TRUE(body.contains("\"content\":\"wrold\"")) << body.toStdString();
    std::optional<ShownWindow> card;
    ASSERT_TRUE(
        waitUntil([&] { return (card = panelOfHeight(232)).has_value(); }, std::chrono::milliseconds(10'000)))
        << "the result card did not open";

    // Replace would send a paste keystroke xterm takes as a character: it is off, and a click on it
    // leaves the card up, so the click on Copy after it still lands there.
    clickAt(card->frame.x() + 82, card->frame.y() + 6 + 220 - 13);
    clickAt(card->frame.x() + 6 + 6 + 10, card->frame.y() + 6 + 220 - 13);
    QString copied;
    EXPECT_TRUE(waitUntil(
        [&] {
            copied = clipboardText();
            return copied == "world";
        },
        std::chrono::milliseconds(10'000)))
        << "copied: " << copied.toStdString();
    EXPECT_TRUE(panelOfHeight(232).has_value());
    QFile typed(shown + ".in");
    ASSERT_TRUE(typed.open(QIODevice::ReadOnly));
    EXPECT_EQ(typed.readAll(), QByteArray()) << "keys reached the terminal";
}

// A plain launch opens the settings window; the editor started after it lies on top, and a selection
// let go of with the pointer over the covered window still gets the bar.
// A quit while the program reads the primary selection from an owner that does not answer (a browser
// busy building its accessible tree): the read gives way, and the program ends at once.
TEST_F(AssistantPanelRun, AQuitWhileTheSelectionsOwnerDoesNotAnswerEndsAtOnce) {
    const Window editorWindow = startEditor();
    ASSERT_NE(editorWindow, Window(0));
    ASSERT_NO_FATAL_FAILURE(startProgram(true));
    Display* owner = XOpenDisplay(nullptr);
    ASSERT_TRUE(owner);
    const Window held = XCreateSimpleWindow(owner, DefaultRootWindow(owner), 0, 0, 1, 1, 0, 0, 0);
    XSetSelectionOwner(owner, XA_PRIMARY, held, CurrentTime);
    XSync(owner, False);
    xdotool({"mousemove", "120", "60"});
    xdotool({"key", "shift"});
    const bool asked = waitUntil(
        [&] {
            while (XPending(owner)) {
                XEvent event;
                XNextEvent(owner, &event);
                if (event.type == SelectionRequest) return true;
            }
            return false;
        },
        std::chrono::milliseconds(10'000));
    EXPECT_TRUE(asked) << "the capture never asked for the primary selection";
    QElapsedTimer quit;
    quit.start();
    program.stop(std::chrono::milliseconds(2500)); // fails when it overstays
    std::cout << "ended " << quit.elapsed() << " ms after SIGTERM, the owner still silent" << std::endl;
    XCloseDisplay(owner);
}

TEST_F(AssistantPanelRun, ASettingsWindowCoveredByTheEditorDoesNotBlockTheBar) {
    server.setResponse("/v1/chat/completions",
                       {200, {{"Content-Type", "text/event-stream"}}, completeStream("\"world\"")});
    ASSERT_NO_FATAL_FAILURE(startProgram(false));
    std::vector<ShownWindow> settings;
    ASSERT_TRUE(waitUntil(
        [&] {
            settings = programWindows();
            return !settings.empty();
        },
        std::chrono::milliseconds(20'000)))
        << "no settings window opened";
    const QRect covered = settings.front().frame & QRect(0, 0, 640, 480);
    ASSERT_FALSE(covered.isEmpty());
    ASSERT_NE(startEditor(), Window(0));
    settle(*client, std::chrono::milliseconds(500)); // the editor is shown, above the settings window

    xdotool({"mousemove", QString::number(covered.center().x()), QString::number(covered.center().y())});
    xdotool({"key", "shift"});
    std::optional<ShownWindow> bar;
    ASSERT_TRUE(
        waitUntil([&] { return (bar = panelOfHeight(36)).has_value(); }, std::chrono::milliseconds(10'000)))
        << "the covered settings window took the release";
    const QByteArray body = runFirstAction(*bar);
    EXPECT_TRUE(body.contains("\"content\":\"wrold\"")) << body.toStdString();
}

// Without consent the error card says to agree in the settings; the settings window a second launch
// then opens takes the keyboard, and the card makes way for it instead of floating above it.
TEST_F(AssistantPanelRun, TheConsentCardMakesWayForTheSettingsWindowItSendsTheUserTo) {
    ASSERT_NE(startEditor(), Window(0));
    ASSERT_NO_FATAL_FAILURE(startProgram(true, {{"qyro.directConsentVersion", 0}}));
    xdotool({"mousemove", "120", "60"});
    xdotool({"key", "shift"});
    std::optional<ShownWindow> bar;
    ASSERT_TRUE(
        waitUntil([&] { return (bar = panelOfHeight(36)).has_value(); }, std::chrono::milliseconds(10'000)))
        << "the action bar did not appear";
    clickAt(bar->frame.x() + 6 + 3 + 16 + 1 + 10, bar->frame.y() + 18); // Polish
    ASSERT_TRUE(waitUntil([&] { return panelOfHeight(52).has_value(); }, std::chrono::milliseconds(10'000)))
        << "the consent card did not open";

    const VelmoraProcess::SecondLaunch again = program.launchAgain();
    ASSERT_TRUE(again.finished && again.exitCode == 0) << again.output.toStdString();
    EXPECT_TRUE(waitUntil(
        [&] {
            for (const ShownWindow& window : programWindows())
                if (window.frame.height() > 300) return true;
            return false;
        },
        std::chrono::milliseconds(20'000)))
        << "no settings window opened";
    EXPECT_TRUE(waitUntil([&] { return !panelOfHeight(52); }, std::chrono::milliseconds(10'000)))
        << "the consent card stayed above the settings window";
    EXPECT_TRUE(server.requestsTo("/v1/chat/completions").isEmpty()) << "text left without consent";
}

// The time from letting go of the key that made a selection to the bar on screen, through the program,
// ten times in one launch: measured from before xdotool is started (so a little over the true figure),
// the bar looked for every 20 ms at most.
TEST_F(AssistantPanelRun, ReleaseToBarTime) {
    ASSERT_NE(startEditor(), Window(0));
    ASSERT_NO_FATAL_FAILURE(startProgram(true));
    std::vector<double> figures;
    for (int attempt = 0; attempt < 10; ++attempt) {
        SCOPED_TRACE(attempt);
        clickAt(300, 200); // the caret to the end of the line: no selection, the bar goes
        ASSERT_TRUE(waitUntil([&] { return !panelOfHeight(36); }, std::chrono::milliseconds(10'000)));
        settle(*client, std::chrono::milliseconds(700)); // the click's evaluation has ended
        xdotool({"mousemove", "120", "300"});
        const auto released = std::chrono::steady_clock::now();
        xdotool({"key", "shift+Home"});
        ASSERT_TRUE(
            waitUntil([&] { return panelOfHeight(36).has_value(); }, std::chrono::milliseconds(10'000)))
            << "the action bar did not appear";
        figures.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - released).count());
    }
    std::sort(figures.begin(), figures.end());
    std::cout << "release to bar (ms), 10 tries: min " << figures.front() << ", median "
              << (figures[4] + figures[5]) / 2 << ", max " << figures.back() << std::endl;
    EXPECT_LT(figures.back(), 1000.0);
}

// The editor's document: ten lines, each ending in a misspelt word of its own.
QString tenLineDocument(int replaced) {
    QString text;
    for (int i = 0; i < 10; ++i)
        text += QStringLiteral("Line %1 caf\u00e9 %2\n")
                    .arg(i)
                    .arg((i < replaced ? "world" : "wrold") + QString::number(i));
    return text;
}

// An editor on `file`, started with `arguments`: ten tries in one launch, each picking
// the last word of the next line from the keyboard. The request carries exactly that word, Replace puts
// the endpoint's answer in its place, and the file the editor then saves holds exactly the lines
// replaced so far.
void AssistantPanelRun::replaceTenWordsInAnEditor(const QString& editorProgram, const QStringList& arguments,
                                                  const QProcessEnvironment& editorEnvironment,
                                                  const QString& file) {
    ASSERT_NO_FATAL_FAILURE(startProgram(true));
    editor = std::make_unique<Child>(editorProgram, arguments, editorEnvironment);
    std::optional<ShownWindow> window;
    ASSERT_TRUE(waitUntil(
        [&] {
            for (const ShownWindow& shown : windowsOf(editor->process().processId()))
                if (shown.frame.width() > 100) window = shown;
            return window.has_value();
        },
        std::chrono::milliseconds(30'000)))
        << editor->output().toStdString();
    activate(window->id);
    XSetInputFocus(client->display(), window->id, RevertToParent, CurrentTime);
    XSync(client->display(), False);
    settle(*client, std::chrono::milliseconds(1000)); // the document is shown and published
    auto saved = [&] {
        QFile back(file);
        return back.open(QIODevice::ReadOnly) ? QString::fromUtf8(back.readAll()) : QString();
    };
    int exact = 0;
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        const QByteArray word = "wrold" + QByteArray::number(i);
        server.setResponse("/v1/chat/completions",
                           {200,
                            {{"Content-Type", "text/event-stream"}},
                            completeStream("\"world" + QByteArray::number(i) + "\"")});
        xdotool({"mousemove", QString::number(window->frame.center().x()),
                 QString::number(window->frame.center().y())});
        QStringList keys{"key", "ctrl+Home"};
        for (int down = 0; down < i; ++down)
            keys << "Down";
        xdotool(keys << "End"
                     << "ctrl+shift+Left");
        std::optional<ShownWindow> bar;
        ASSERT_TRUE(waitUntil([&] { return (bar = panelOfHeight(36)).has_value(); },
                              std::chrono::milliseconds(10'000)))
            << "the action bar did not appear";
        QByteArray body;
        const std::optional<ShownWindow> card = polishIntoACard(*bar, body);
        EXPECT_TRUE(body.contains("\"content\":\"" + word + "\"")) << body.toStdString();
        ASSERT_TRUE(card) << "the result card did not open";
        ASSERT_TRUE(replaceFromCard(*card, window->id)) << "the card did not go away after Replace";
        // The paste keystroke selects nothing: no bar comes back over the text it replaced (it would
        // offer that text, gone from the document, and Replace it over the next selection).
        EXPECT_FALSE(
            waitUntil([&] { return panelOfHeight(36).has_value(); }, std::chrono::milliseconds(1000)))
            << "the bar came back after Replace";
        // The user's clipboard is given back after the paste; the next try's keys come after that.
        ASSERT_TRUE(waitUntil([&] { return clipboardText() != "world" + QString::number(i); },
                              std::chrono::milliseconds(10'000)))
            << "the clipboard still holds the pasted result";
        ASSERT_TRUE(waitUntil([&] { return !panelOfHeight(36); }, std::chrono::milliseconds(10'000)));
        const QString expected = tenLineDocument(i + 1);
        QString document;
        EXPECT_TRUE(waitUntil(
            [&] {
                xdotool({"key", "ctrl+s"});
                settle(*client, std::chrono::milliseconds(200));
                return (document = saved()) == expected;
            },
            std::chrono::milliseconds(10'000)))
            << "the editor saved:\n"
            << document.toStdString();
        if (body.contains("\"content\":\"" + word + "\"") && document == expected) ++exact;
    }
    std::cout << editorProgram.toStdString() << ": words sent and replaced exactly: " << exact << " of 10"
              << std::endl;
}

// Xfce's GTK editor, with its settings in memory so none of a desktop's reach it.
TEST_F(AssistantPanelRun, TenWordsPickedInMousepadAreSentAndReplacedExactly) {
    QFile document(home.filePath("mousepad.txt"));
    ASSERT_TRUE(document.open(QIODevice::WriteOnly));
    document.write(tenLineDocument(0).toUtf8());
    document.close();
    QProcessEnvironment editorEnvironment = environment;
    editorEnvironment.insert("GSETTINGS_BACKEND", "memory");
    editorEnvironment.insert("XDG_CONFIG_HOME", home.filePath("config"));
    replaceTenWordsInAnEditor("mousepad", {"--disable-server", document.fileName()}, editorEnvironment,
                              document.fileName());
}

// The Qt editor, with the file it loads and saves on Ctrl+S.
TEST_F(AssistantPanelRun, TenWordsPickedInAQtEditorAreSentAndReplacedExactly) {
    QFile document(home.filePath("qt-editor.txt"));
    ASSERT_TRUE(document.open(QIODevice::WriteOnly));
    document.write(tenLineDocument(0).toUtf8());
    document.close();
    QProcessEnvironment editorEnvironment = environment;
    editorEnvironment.insert("E2E_PLAIN_EDITOR", "1");
    editorEnvironment.insert("E2E_EDITOR_FILE", document.fileName());
    editorEnvironment.insert("QT_QPA_PLATFORM", "xcb");
    editorEnvironment.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    replaceTenWordsInAnEditor(
        QCoreApplication::applicationFilePath(),
        {"--gtest_also_run_disabled_tests", "--gtest_filter=AssistantPanelHelpers.DISABLED_Editor"},
        editorEnvironment, document.fileName());
}

// Starts the browser on the page and brings its window to the front once the page has had time to be
// laid out and published to accessibility.
void AssistantPanelRun::openInBrowser(const QString& browserProgram, const QStringList& arguments,
                                      const QString& pagePath, std::unique_ptr<Child>& browser,
                                      std::optional<ShownWindow>& window) {
    QProcessEnvironment browserEnvironment = environment;
    browserEnvironment.insert("GNOME_ACCESSIBILITY", "1");
    browser = std::make_unique<Child>(browserProgram,
                                      arguments + QStringList{QUrl::fromLocalFile(pagePath).toString()},
                                      browserEnvironment);
    ASSERT_TRUE(waitUntil(
        [&] {
            for (const ShownWindow& shown : windowsOf(browser->process().processId()))
                if (shown.frame.width() > 100) window = shown;
            return window.has_value();
        },
        std::chrono::milliseconds(60'000)))
        << browser->output().toStdString();
    activate(window->id);
    settle(*client, std::chrono::milliseconds(3000)); // the page is laid out and its tree published
}

// A word picked on a web page reaches the endpoint as the word: the page's document, which stands for
// its paragraphs by placeholder characters, is never what is read. One launch of
// the browser (`program`, `arguments` before the page), ten tries; `pageTop`: how far below the
// window's top the page starts, under the browser's own bars.
void AssistantPanelRun::pickTenWordsOnAPage(const QString& browserProgram, const QStringList& arguments,
                                            int pageTop) {
    server.setResponse("/v1/chat/completions",
                       {200, {{"Content-Type", "text/event-stream"}}, completeStream("\"polished\"")});
    ASSERT_NO_FATAL_FAILURE(startProgram(true));
    QByteArray html = "<!doctype html><meta charset=utf-8><title>velmora-page</title><body style='margin:0'>";
    for (int i = 0; i < 10; ++i)
        html += QStringLiteral("<p style='position:absolute;left:20px;top:%1px;margin:0;font-size:20px'>"
                               "Word%2 caf\u00e9 and more</p>")
                    .arg(10 + 30 * i)
                    .arg(i)
                    .toUtf8();
    QFile page(home.filePath("page.html"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write(html + "</body>");
    page.close();
    std::unique_ptr<Child> browser;
    std::optional<ShownWindow> window;
    ASSERT_NO_FATAL_FAILURE(openInBrowser(browserProgram, arguments, page.fileName(), browser, window));
    int exact = 0;
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        const QPoint word(window->frame.x() + 20 + 25, window->frame.y() + pageTop + 10 + 30 * i + 12);
        xdotool({"mousemove", QString::number(word.x()), QString::number(word.y())});
        xdotool({"click", "--repeat", "2", "--delay", "80", "1"});
        std::optional<ShownWindow> bar;
        ASSERT_TRUE(waitUntil([&] { return (bar = panelOfHeight(36)).has_value(); }, browserBarWait))
            << "the action bar did not appear";
        const qsizetype before = server.requestsTo("/v1/chat/completions").size();
        clickAt(bar->frame.x() + 6 + 3 + 16 + 1 + 10, bar->frame.y() + 18);
        ASSERT_TRUE(waitUntil([&] { return server.requestsTo("/v1/chat/completions").size() > before; },
                              std::chrono::milliseconds(10'000)));
        const QByteArray body = server.requestsTo("/v1/chat/completions").last().body;
        const QByteArray expected = "\"content\":\"Word" + QByteArray::number(i) + "\"";
        EXPECT_TRUE(body.contains(expected)) << body.toStdString();
        EXPECT_FALSE(body.contains("\xEF\xBF\xBC") || body.contains("\\ufffc")) << body.toStdString();
        if (body.contains(expected)) ++exact;
        std::optional<ShownWindow> card;
        ASSERT_TRUE(waitUntil([&] { return (card = panelOfHeight(232)).has_value(); },
                              std::chrono::milliseconds(10'000)))
            << "the result card did not open";
        settle(*client, std::chrono::milliseconds(300));
        clickAt(card->frame.right() - 6 - 6 - 8, card->frame.y() + 6 + 13); // the card's close button
        ASSERT_TRUE(waitUntil([&] { return !panelOfHeight(232); }, std::chrono::milliseconds(10'000)));
        settle(*client, std::chrono::milliseconds(500));
    }
    std::cout << browserProgram.toStdString() << ": words sent exactly from the page: " << exact << " of 10"
              << std::endl;
}

// The first word is picked on a Firefox just started: on a busy machine it answers the first looks
// late, while it builds its page's tree, and the bar still comes.
TEST_F(AssistantPanelRun, AWordPickedOnAFirefoxPageReachesTheEndpointExactly) {
    QDir(home.path()).mkpath("firefox");
    pickTenWordsOnAPage(
        "firefox-esr",
        {"-profile", home.filePath("firefox"), "-no-remote", "--width", "640", "--height", "480"}, 85);
}

// The name a window shows in its title bar, as a window manager reads it.
QString windowTitle(Display* display, Window window) {
    X11ErrorTrap trap(display);
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    QString title;
    if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False), 0, 4096, False,
                           XInternAtom(display, "UTF8_STRING", False), &type, &format, &items, &after,
                           &data) == Success &&
        data)
        title = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(items));
    if (data) XFree(data);
    return title;
}

// The text the user asked about, as the request to the endpoint carries it.
QString requestedText(const QByteArray& body) {
    const QJsonArray messages = QJsonDocument::fromJson(body).object().value("messages").toArray();
    return messages.isEmpty() ? QString() : messages.last().toObject().value("content").toString();
}

// A selection dragged over three paragraphs of an editable page in Firefox, whose document stands for
// each paragraph by a placeholder: the request carries the three paragraphs' text exactly, and Replace
// puts the result in place of all three. The page shows its paragraphs in its title after each edit,
// so what the browser holds is read back from it. One launch, ten tries, the page loaded afresh for each.
//
// Disabled: the first selection in a Firefox just started now holds, but beside a build on its two
// processors a selection made on the page loaded again is sometimes found unavailable (4 runs in 7
// here), which is not explained yet.
TEST_F(AssistantPanelRun, DISABLED_ASelectionOverThreeParagraphsOfAFirefoxPageIsSentAndReplacedWhole) {
    server.setResponse("/v1/chat/completions",
                       {200, {{"Content-Type", "text/event-stream"}}, completeStream("\"polished\"")});
    ASSERT_NO_FATAL_FAILURE(startProgram(true));
    QByteArray html = "<!doctype html><meta charset=utf-8><title>velmora-paragraphs</title>"
                      "<body style='margin:0'><div id=e contenteditable "
                      "style='padding:0 20px;font:20px sans-serif;line-height:30px'>";
    for (int i = 0; i < 5; ++i)
        html += QStringLiteral("<p style='margin:0'>Word%1 caf\u00e9 and more</p>").arg(i).toUtf8();
    html += "</div><script>e.addEventListener('input', () => document.title = 'T:' + "
            "e.innerText.trim().replace(/\\n+/g, '|'))</script>";
    QFile page(home.filePath("paragraphs.html"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write(html);
    page.close();
    QDir(home.path()).mkpath("firefox");
    std::unique_ptr<Child> browser;
    std::optional<ShownWindow> window;
    ASSERT_NO_FATAL_FAILURE(openInBrowser(
        "firefox-esr",
        {"-profile", home.filePath("firefox"), "-no-remote", "--width", "640", "--height", "480"},
        page.fileName(), browser, window));
    const int pageTop = window->frame.y() + 85;
    const QString selected = QStringLiteral("Word1 caf\u00e9 and more\n\nWord2 caf\u00e9 and more\n\n"
                                            "Word3 caf\u00e9 and more");
    const QString replaced = QStringLiteral("T:Word0 caf\u00e9 and more|polished|Word4 caf\u00e9 and more");
    int exact = 0;
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        if (i > 0) {
            xdotool({"key", "F5"});
            ASSERT_TRUE(
                waitUntil([&] { return windowTitle(client->display(), window->id).startsWith("velmora-"); },
                          std::chrono::milliseconds(20'000)))
                << "the page did not load again";
            settle(*client, std::chrono::milliseconds(1000)); // laid out and published again
        }
        // From the left of the second paragraph to beyond the end of the fourth.
        xdotool({"mousemove", QString::number(window->frame.x() + 8), QString::number(pageTop + 30 + 15)});
        xdotool({"mousedown", "1"});
        xdotool({"mousemove", QString::number(window->frame.x() + 300), QString::number(pageTop + 60 + 15)});
        xdotool({"mousemove", QString::number(window->frame.x() + 600), QString::number(pageTop + 90 + 15)});
        xdotool({"mouseup", "1"});
        std::optional<ShownWindow> bar;
        ASSERT_TRUE(waitUntil([&] { return (bar = panelOfHeight(36)).has_value(); }, browserBarWait))
            << "the action bar did not appear";
        QByteArray body;
        const std::optional<ShownWindow> card = polishIntoACard(*bar, body);
        const QString sent = requestedText(body);
        EXPECT_EQ(sent, selected);
        ASSERT_TRUE(card) << "the result card did not open";
        ASSERT_TRUE(replaceFromCard(*card, window->id))
            << "Replace was not offered for the paragraphs read through accessibility";
        QString title;
        EXPECT_TRUE(waitUntil(
            [&] { return (title = windowTitle(client->display(), window->id)).startsWith(replaced); },
            std::chrono::milliseconds(10'000)))
            << "the page holds: " << title.toStdString();
        ASSERT_TRUE(
            waitUntil([&] { return clipboardText() != "polished"; }, std::chrono::milliseconds(10'000)))
            << "the clipboard still holds the pasted result";
        if (sent == selected && title.startsWith(replaced)) ++exact;
    }
    std::cout << "firefox-esr: three paragraphs sent and replaced exactly: " << exact << " of 10"
              << std::endl;
}

// Chromium's page starts lower: below its bars, the one about --no-sandbox.
TEST_F(AssistantPanelRun, AWordPickedOnAChromiumPageReachesTheEndpointExactly) {
    pickTenWordsOnAPage("chromium", chromiumArguments(), 143);
}

// A word after an emoji in a textarea reaches the endpoint exactly: no character off, no mark the
// browser inserts after the emoji. One launch, ten tries, each card closed again.
void AssistantPanelRun::pickAWordAfterAnEmojiTenTimes(const QString& browserProgram,
                                                      const QStringList& arguments, int pageTop) {
    server.setResponse("/v1/chat/completions",
                       {200, {{"Content-Type", "text/event-stream"}}, completeStream("\"polished\"")});
    ASSERT_NO_FATAL_FAILURE(startProgram(true));
    QFile page(home.filePath("textarea.html"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write(QStringLiteral("<!doctype html><meta charset=utf-8><title>velmora-textarea</title>"
                              "<body style='margin:0'><textarea style='position:absolute;left:20px;top:20px;"
                              "width:500px;height:100px;font:30px monospace;padding:0;border:0'>"
                              "\U0001F600 line \U0001F600 end</textarea></body>")
                   .toUtf8());
    page.close();
    std::unique_ptr<Child> browser;
    std::optional<ShownWindow> window;
    ASSERT_NO_FATAL_FAILURE(openInBrowser(browserProgram, arguments, page.fileName(), browser, window));
    // Monospace at 30 pixels: cells of about 18; the emoji takes two, "line" the fourth to seventh.
    const QPoint word(window->frame.x() + 20 + 18 * 5, window->frame.y() + pageTop + 20 + 18);
    int exact = 0;
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        xdotool({"mousemove", QString::number(word.x()), QString::number(word.y())});
        xdotool({"click", "--repeat", "2", "--delay", "80", "1"});
        std::optional<ShownWindow> bar;
        ASSERT_TRUE(waitUntil([&] { return (bar = panelOfHeight(36)).has_value(); }, browserBarWait))
            << "the action bar did not appear";
        const qsizetype before = server.requestsTo("/v1/chat/completions").size();
        clickAt(bar->frame.x() + 6 + 3 + 16 + 1 + 10, bar->frame.y() + 18);
        ASSERT_TRUE(waitUntil([&] { return server.requestsTo("/v1/chat/completions").size() > before; },
                              std::chrono::milliseconds(10'000)));
        const QByteArray body = server.requestsTo("/v1/chat/completions").last().body;
        EXPECT_TRUE(body.contains("\"content\":\"line\"")) << body.toStdString();
        if (body.contains("\"content\":\"line\"")) ++exact;
        std::optional<ShownWindow> card;
        ASSERT_TRUE(waitUntil([&] { return (card = panelOfHeight(232)).has_value(); },
                              std::chrono::milliseconds(10'000)))
            << "the result card did not open";
        settle(*client, std::chrono::milliseconds(300));
        clickAt(card->frame.right() - 6 - 6 - 8, card->frame.y() + 6 + 13); // the card's close button
        ASSERT_TRUE(waitUntil([&] { return !panelOfHeight(232); }, std::chrono::milliseconds(10'000)));
        settle(*client, std::chrono::milliseconds(500));
    }
    std::cout << browserProgram.toStdString() << ": the word after an emoji sent exactly: " << exact
              << " of 10" << std::endl;
}

TEST_F(AssistantPanelRun, AWordAfterAnEmojiInAChromiumTextareaReachesTheEndpointExactly) {
    pickAWordAfterAnEmojiTenTimes("chromium", chromiumArguments(), 143);
}

TEST_F(AssistantPanelRun, AWordAfterAnEmojiInAFirefoxTextareaReachesTheEndpointExactly) {
    QDir(home.path()).mkpath("firefox");
    pickAWordAfterAnEmojiTenTimes(
        "firefox-esr",
        {"-profile", home.filePath("firefox"), "-no-remote", "--width", "640", "--height", "480"}, 85);
}

// Chromium puts the text of a password field it selects into the primary selection. The field itself is
// refused; the plain click on the page after it must neither bring up the bar nor let the text reach the
// endpoint. One browser launch, ten tries.
TEST_F(AssistantPanelRun, APasswordSelectedInChromiumIsNeverOfferedAfterAPlainClick) {
    server.setResponse("/v1/chat/completions",
                       {200, {{"Content-Type", "text/event-stream"}}, completeStream("\"polished\"")});
    ASSERT_NO_FATAL_FAILURE(startProgram(true));
    const QString secret = QStringLiteral("hunter2-secret");
    QFile page(home.filePath("login.html"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<!doctype html><title>velmora-login</title><body style='margin:0'>"
               "<input type=password value='" +
               secret.toUtf8() +
               "' style='position:absolute;left:20px;top:20px;width:300px;height:200px;font-size:20px'>"
               "</body>");
    page.close();
    std::unique_ptr<Child> browser;
    std::optional<ShownWindow> window;
    ASSERT_NO_FATAL_FAILURE(openInBrowser("chromium", chromiumArguments(), page.fileName(), browser, window));
    auto primaryText = [&] {
        QProcess clip;
        clip.setProcessEnvironment(environment);
        clip.start("xclip", {"-o", "-selection", "primary"});
        clip.waitForFinished(3000);
        return QString::fromUtf8(clip.readAllStandardOutput());
    };
    // The page starts below Chromium's bars and the bar about --no-sandbox, 143 pixels in all.
    const QPoint field(window->frame.x() + 150, window->frame.y() + 143 + 120);
    const QPoint empty(window->frame.x() + 500, window->frame.bottom() - 20);
    int keptBack = 0;
    for (int attempt = 0; attempt < 10; ++attempt) {
        SCOPED_TRACE(attempt);
        xdotool({"mousemove", QString::number(field.x()), QString::number(field.y())});
        xdotool({"click", "--repeat", "3", "--delay", "80", "1"});
        ASSERT_TRUE(waitUntil([&] { return primaryText() == secret; }, std::chrono::milliseconds(10'000)))
            << "the password never reached the primary selection: " << primaryText().toStdString();
        settle(*client, std::chrono::milliseconds(800)); // the capture of the field has ended
        clickAt(empty.x(), empty.y());
        std::optional<ShownWindow> bar;
        waitUntil([&] { return (bar = panelOfHeight(36)).has_value(); }, std::chrono::milliseconds(1500));
        EXPECT_FALSE(bar) << "the bar came up after the password";
        if (bar) runFirstAction(*bar); // what the user would do next: nothing may be sent
        EXPECT_TRUE(server.requestsTo("/v1/chat/completions").isEmpty());
        EXPECT_EQ(primaryText(), secret) << "the plain click changed the primary selection";
        if (!bar && server.requestsTo("/v1/chat/completions").isEmpty()) ++keptBack;
    }
    EXPECT_TRUE(program.waitForLog("result=secureInput", std::chrono::milliseconds(1000)))
        << "the field itself was never refused";
    std::cout << "password kept back after a plain click: " << keptBack << " of 10" << std::endl;
}

// Run by the tests above in children of their own.
TEST(AssistantPanelHelpers, DISABLED_StoreKey) {
    SecretServiceKeychain keychain;
    ASSERT_TRUE(QCoro::waitFor(QyroKeychain::standard().saveKey(keychain, "sk-e2e")));
}

TEST(AssistantPanelHelpers, DISABLED_Editor) {
    QTextEdit edit;
    edit.setAcceptRichText(!qEnvironmentVariableIsSet("E2E_PLAIN_EDITOR"));
    edit.setGeometry(0, 0, 640, 480);
    // On a file: its text, saved back on Ctrl+S. Otherwise the one line with its misspelt word selected.
    const QString file = qEnvironmentVariable("E2E_EDITOR_FILE");
    QShortcut save(QKeySequence::Save, &edit);
    if (!file.isEmpty()) {
        QFile loaded(file);
        if (!loaded.open(QIODevice::ReadOnly)) FAIL() << "cannot read " << file.toStdString();
        edit.setPlainText(QString::fromUtf8(loaded.readAll()));
        QObject::connect(&save, &QShortcut::activated, [&] {
            QSaveFile saving(file);
            if (!saving.open(QIODevice::WriteOnly)) return;
            saving.write(edit.toPlainText().toUtf8());
            saving.commit();
        });
    } else {
        edit.setPlainText(editorText);
        QTextCursor cursor = edit.textCursor();
        cursor.setPosition(6);
        cursor.setPosition(11, QTextCursor::KeepAnchor);
        edit.setTextCursor(cursor);
    }
    QObject::connect(&edit, &QTextEdit::textChanged,
                     [&] { std::cout << "text " << edit.toPlainText().toStdString() << std::endl; });
    // An application busy when the paste keystroke comes: it reads the clipboard only once it gets to it.
    struct Busy final : QObject {
        const unsigned long ms = qEnvironmentVariableIntValue("E2E_EDITOR_BUSY_MS");
        bool eventFilter(QObject*, QEvent* event) override {
            if (ms > 0 && event->type() == QEvent::Type(6)) QThread::msleep(ms); // a key press
            return false;
        }
    } busy;
    edit.installEventFilter(&busy);
    edit.show();
    edit.activateWindow();
    edit.setFocus();
    std::cout << "window " << edit.winId() << std::endl;
    QTimer::singleShot(file.isEmpty() ? 120'000 : 300'000, qApp, &QCoreApplication::quit);
    QApplication::exec();
}

} // namespace
