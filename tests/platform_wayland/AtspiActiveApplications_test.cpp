#include "assistant/QyroSelectionService.h"
#include "platform/linux/AtspiAccessibility.h"
#include "platform/linux/AtspiActiveApplications.h"
#include "platform/linux/WlrForeignToplevelSource.h"
#include "support/AccessibilityStatus.h"

#include "../assistant/AssistantTestSupport.h"
#include "Eventually.h"
#include "HeadlessSway.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::testing;

namespace {

TEST(AtspiActiveApplications, AnAccessibleNameNamesTheDesktopsApplicationIdButForCaseSpacesAndDomain) {
    struct Case {
        const char* name;
        const char* appId;
        bool same;
    };
    const Case cases[] = {
        {"mousepad", "mousepad", true},
        {"Mousepad", "org.xfce.mousepad", true},
        {"Text Editor", "org.gnome.TextEditor", true},
        {"featherpad", "featherpad.desktop", true},
        {"kate", "org.kde.kwrite", false},
        {"mousepad", "org.xfce", false},
        {"", "mousepad", false},
        {"mousepad", "", false},
        {"pad", "mousepad", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            AtspiActiveApplications::namesApplication(QString::fromUtf8(c.name), QString::fromUtf8(c.appId)),
            c.same)
            << c.name << " / " << c.appId;
}

// The accessibility bus of a Sway session, switched on as a screen reader's settings switch it on.
class AccessibilityBus {
public:
    explicit AccessibilityBus(const QString& sessionBus) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), sessionBus);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path()); // its socket goes there
        env.remove(QStringLiteral("AT_SPI_BUS_ADDRESS"));
        env.remove(QStringLiteral("DISPLAY"));
        launcher_.setProcessEnvironment(env);
        launcher_.setProcessChannelMode(QProcess::ForwardedChannels);
        launcher_.start(QStringLiteral("/usr/libexec/at-spi-bus-launcher"),
                        {QStringLiteral("--launch-immediately")});
        session_ = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(sessionBus, name_));
        if (!QTest::qWaitFor(
                [&] { return session_->interface()->isServiceRegistered("org.a11y.Bus").value(); }, 10000)) {
            problem_ = QStringLiteral("the accessibility bus launcher never came");
            return;
        }
        if (!switchAccessibilityOn(*session_))
            problem_ = QStringLiteral("the accessibility bus could not be switched on");
    }
    ~AccessibilityBus() {
        session_.reset();
        QDBusConnection::disconnectFromBus(name_);
        launcher_.terminate();
        if (!launcher_.waitForFinished(5000)) {
            ADD_FAILURE() << "the accessibility bus launcher did not end on SIGTERM";
            launcher_.kill();
            launcher_.waitForFinished(3000);
        }
    }
    bool ok() const { return problem_.isEmpty(); }
    QString problem() const { return problem_; }
    QDBusConnection session() const { return *session_; }

private:
    QTemporaryDir runtime_;
    QProcess launcher_;
    QString name_ = QStringLiteral("atspi-active-test-session");
    std::unique_ptr<QDBusConnection> session_;
    QString problem_;
};

// What an accessible application's environment says: the bridge on, GTK without a settings daemon.
QProcessEnvironment accessibleClient(const QString& home) {
    QProcessEnvironment env;
    env.insert(QStringLiteral("GNOME_ACCESSIBILITY"), QStringLiteral("1"));
    env.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("0"));
    env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    env.insert(QStringLiteral("GDK_BACKEND"), QStringLiteral("wayland"));
    env.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    return env;
}

// A virtual keyboard of the session while it lives (a headless Sway has none, so no window would get
// the keyboard focus): wtype types `text`, then waits; ended with the test.
class VirtualKeyboard {
public:
    VirtualKeyboard(HeadlessSway& sway, const QString& text = {}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), sway.waylandSocket());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), sway.clientRuntime());
        wtype_.setProcessEnvironment(env);
        QStringList arguments;
        if (!text.isEmpty()) arguments << text;
        wtype_.start(QStringLiteral("wtype"), arguments << QStringLiteral("-s") << QStringLiteral("120000"));
        started_ = wtype_.waitForStarted(5000);
    }
    ~VirtualKeyboard() {
        wtype_.terminate();
        if (!wtype_.waitForFinished(5000)) {
            ADD_FAILURE() << "wtype did not end on SIGTERM";
            wtype_.kill();
            wtype_.waitForFinished(3000);
        }
    }
    bool started() const { return started_; }

private:
    QProcess wtype_;
    bool started_ = false;
};

// A Sway session with its accessibility bus on, its toplevel list and the program's accessibility reader.
class SwayAccessibility : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(sway.ok()) << sway.problem().toStdString();
        bus = std::make_unique<AccessibilityBus>(sway.busAddress());
        ASSERT_TRUE(bus->ok()) << bus->problem().toStdString();
        source = WlrForeignToplevelSource::connect(sway.waylandSocket().toLocal8Bit());
        ASSERT_TRUE(source);
        accessibility = std::make_unique<AtspiAccessibility>(bus->session());
        ASSERT_TRUE(accessibility->isTrusted());
    }
    QProcess& startEditor() {
        return sway.startProgram(QStringLiteral("mousepad"), {QStringLiteral("--disable-server")},
                                 accessibleClient(home.path()));
    }
    std::optional<qint32> processOf(const QString& appId) {
        return accessibility->activeApplicationProcess(appId, QString());
    }

    HeadlessSway sway;
    std::unique_ptr<AccessibilityBus> bus;
    QTemporaryDir home;
    std::unique_ptr<WlrForeignToplevelSource> source;
    std::unique_ptr<AtspiAccessibility> accessibility;
};

// In a real Sway session, where the toplevel list names no process: the application in front is found
// on the accessibility bus by the id the desktop gives, and of two instances the one whose window the
// bus saw activated last.
TEST_F(SwayAccessibility, TheApplicationInFrontIsFoundOnTheAccessibilityBusByItsId) {

    QProcess& first = startEditor();
    EVENTUALLY(source->current() && !source->current()->appId.isEmpty());
    const QString appId = source->current()->appId;
    EXPECT_EQ(source->current()->pid, 0);
    EVENTUALLY(processOf(appId) == qint32(first.processId()));

    // A second instance: which of the two is in front only their windows' activation can tell, and
    // without a keyboard no window is activated.
    QProcess& second = startEditor();
    EVENTUALLY(sway.windowCountOf(appId) == 2);
    // Once the bus knows both, it cannot tell which: nothing, rather than a guess.
    EVENTUALLY(processOf(appId) == std::nullopt);
    VirtualKeyboard keyboard(sway);
    ASSERT_TRUE(keyboard.started());
    EVENTUALLY(processOf(appId) == qint32(second.processId()));
    ASSERT_TRUE(sway.swaymsg(QStringLiteral("[pid=%1] focus").arg(first.processId())));
    EVENTUALLY(processOf(appId) == qint32(first.processId()));
    ASSERT_TRUE(sway.swaymsg(QStringLiteral("[pid=%1] focus").arg(second.processId())));
    EVENTUALLY(processOf(appId) == qint32(second.processId()));
    EXPECT_EQ(processOf(QStringLiteral("featherpad")), std::nullopt)
        << "an application not on the bus was found";

    // An application whose accessible name is not its id is found by its window's title, as the
    // toplevel list gives it; a title no window of the bus has finds nothing.
    const QString title = source->currentTitle();
    EXPECT_FALSE(title.isEmpty()) << "the toplevel list gave no title";
    const QString renamed = QStringLiteral("org.example.Renamed");
    EVENTUALLY(accessibility->activeApplicationProcess(renamed, title) == qint32(second.processId()));
    EXPECT_EQ(accessibility->activeApplicationProcess(renamed, QStringLiteral("Another Window")),
              std::nullopt);
    EXPECT_EQ(accessibility->activeApplicationProcess(renamed, QString()), std::nullopt);

    // An instance that quits is forgotten: the other one is the application of that id.
    second.terminate();
    ASSERT_TRUE(second.waitForFinished(5000));
    EVENTUALLY(processOf(appId) == qint32(first.processId()));
}

// The capture that gave up in a Wayland Sway session for want of a process id: with the process the
// bus names, the editor's selection is read.
TEST_F(SwayAccessibility, ASelectionInANativeEditorIsCapturedThoughTheDesktopNamesNoProcess) {
    QProcess& editor = startEditor();
    EVENTUALLY(source->current() && !source->current()->appId.isEmpty());
    const QString appId = source->current()->appId;
    // The keyboard stays while the test reads: without one, no window of the session is active.
    VirtualKeyboard keyboard(sway, QStringLiteral("the quick brown fox"));
    ASSERT_TRUE(keyboard.started());
    EVENTUALLY(processOf(appId) == qint32(editor.processId()));

    // "brown fox" selected through accessibility, in the text the editor shows.
    accessibility->setTimeout({}, 2.0f);
    const AccessibilityElement app = accessibility->applicationElement(qint32(editor.processId()));
    std::optional<AccessibilityElement> field;
    QString text;
    EVENTUALLY([&] {
        const auto focused = accessibility->attribute(app, QStringLiteral("AXFocusedUIElement"));
        const auto* element = focused.value ? std::get_if<AccessibilityElement>(&*focused.value) : nullptr;
        if (!element) return false;
        field = *element;
        const auto value = accessibility->attribute(*field, QStringLiteral("AXValue"));
        const auto* shown = value.value ? std::get_if<QString>(&*value.value) : nullptr;
        text = shown ? *shown : QString();
        return text.contains(QLatin1String("brown fox"));
    }());
    const QString fieldService = field->address.section(QLatin1Char('|'), 0, 0);
    const QString fieldPath = field->address.section(QLatin1Char('|'), 1);
    QDBusMessage ask =
        QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress");
    const QString address = bus->session().call(ask, QDBus::Block, 5000).arguments().value(0).toString();
    {
        QDBusConnection a11y =
            QDBusConnection::connectToBus(address, QStringLiteral("atspi-active-test-a11y"));
        QDBusMessage select = QDBusMessage::createMethodCall(
            fieldService, fieldPath, QStringLiteral("org.a11y.atspi.Text"), QStringLiteral("AddSelection"));
        const int start = int(text.indexOf(QLatin1String("brown fox")));
        select << start << start + 9;
        const QDBusMessage selected = a11y.call(select, QDBus::Block, 5000);
        ASSERT_EQ(selected.type(), QDBusMessage::ReplyMessage) << selected.errorMessage().toStdString();
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("atspi-active-test-a11y"));

    QyroSelectionService service(
        *accessibility, [] { return 0.0; }, qint32(QCoreApplication::applicationPid()));
    const QyroSelectionApplication application{*processOf(appId), appId, std::nullopt};
    QString captured;
    // A capture may come before the editor answers the selection's change: asked again until it does.
    EVENTUALLY([&] {
        const auto result = velmora::test::await(service.capture(application, QPointF(), {}));
        const auto* snapshot = result.value ? std::get_if<QyroSelectionSnapshot>(&*result.value) : nullptr;
        captured = snapshot ? snapshot->text : QString();
        return captured == QLatin1String("brown fox");
    }());
    EXPECT_EQ(captured, QStringLiteral("brown fox"));
}

} // namespace
